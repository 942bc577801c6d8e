// Scrollable view areas: the slot table, the item list of each area, its
// content size and the drawing of the items.
#include "widgets/viewarea.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "widgets/textbox.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zekalloc.h"

// The four edges of a rectangle in a colour and line style; the style goes
// back to solid afterwards.
void Draw_View_Area_Outline(int x1, int y1, int x2, int y2, int colour, unsigned int style) {
  // The foreground colour stays changed on return. Draw_Scrollable_View_Area saves and restores it
  // around the whole drawing.
  pxFgc(colour);
  pxSLn(style);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  pxSLn(ZEK_LINE_SOLID);
}

namespace {

// The area number handed to callers is the index in this table. A handle of -1 marks a free slot,
// whereas static storage starts with 0, so Prepare_Table has to run before a handle is tested.
Scrollable_View_Area Areas[SCROLLABLE_VIEW_AREA_COUNT];
int Table_Ready = 0;
// Looked up when the first area is created or reserved, and copied into each new area.
int Default_Background = 0;

int Grey_Colour = 0;
int Black_Colour = 0;
int White_Colour = 0;
int Colours_Ready = 0;

// Style flags that callers pack into the font word. They are taken out before the word is used to
// select a font.
const int STYLE_BITS = ZEK_STYLE_BOLD | ZEK_STYLE_SHADED | ZEK_STYLE_FAINT;

// Marks every slot free the first time the table is used.
void Prepare_Table() {
  // A second pass would wipe areas in use without freeing their items.
  if (Table_Ready) return;
  for (Scrollable_View_Area &a : Areas) {
    std::memset(&a, 0, sizeof a);
    a.handle = -1;
  }
  Table_Ready = 1;
}

// Gives the item a text of its own, so the caller may reuse or free its string. Null stays null,
// and failing memory aborts the program.
char *Copy_Text(const char *text) {
  if (!text) return nullptr;
  char *copy = Zek_Strdup(__FILE__, __LINE__, "view item text", text);
  if (!copy) Abort_Out_Of_Memory();
  return copy;
}

// The content size can only grow while items are added; Free_Items puts it back to 0.
void Grow_Width(Scrollable_View_Area *a, int w) {
  a->content_width = std::max(a->content_width, w);
}
void Grow_Height(Scrollable_View_Area *a, int h) {
  a->content_height = std::max(a->content_height, h);
}

// A new item of that kind at the end of the area's list.
Scrollable_View_Item *Append_Item(Scrollable_View_Area *a, int kind) {
  // Zeroed memory matters here: Free_Item, the drawing and the enabled test rely on pointers that
  // were not set being null.
  Scrollable_View_Item *item = static_cast<Scrollable_View_Item *>(
      Zek_Calloc(__FILE__, __LINE__, "view item", 1, sizeof(Scrollable_View_Item)));
  if (!item) Abort_Out_Of_Memory();
  item->kind = kind;
  if (a->last_item)
    a->last_item->next = item;
  else
    a->first_item = item;
  // List order is drawing order, so later items paint over earlier ones. The setters for options
  // of an item also work on last_item.
  a->last_item = item;
  return item;
}

// Decides by kind which pointers the item owns. Variables, enabled flags, choice entries, images
// and user data belong to the caller and are left alone.
void Free_Item(Scrollable_View_Item *item) {
  switch (item->kind) {
  case SVI_TEXT:
  case SVI_PICTURE:
  case SVI_CHECK_BOX:
  case SVI_RADIO_BUTTON:
  case SVI_CLICK_AREA:
  case SVI_PICTURE_CHOICE:
    Zek_Free(__FILE__, __LINE__, "view item text", item->text);
    break;
  case SVI_FLOAT_FIELD:
    Zek_Free(__FILE__, __LINE__, "view item text", item->text);
    Zek_Free(__FILE__, __LINE__, "view item text", item->text2);
    Zek_Free(__FILE__, __LINE__, "view item bounds", item->bounds);
    break;
  case SVI_PICTURE_BUTTON:
  case SVI_ROTATED_TEXT:
  case SVI_OPTION_TEXT:
    Zek_Free(__FILE__, __LINE__, "view item text", item->text);
    Zek_Free(__FILE__, __LINE__, "view item text", item->text2);
    break;
  // The text of a text field is the caller's own buffer and must not be freed here; just the
  // second text is a copy.
  case SVI_TEXT_FIELD:
    Zek_Free(__FILE__, __LINE__, "view item text", item->text2);
    break;
  // The buffer belongs to the caller here too, while the edit state was created with the item.
  case SVI_TEXT_BOX:
    Free_Text_Box_Edit_State(item->edit_state);
    break;
  default:
    break;
  }
  Zek_Free(__FILE__, __LINE__, "view item", item);
}

void Free_Items(Scrollable_View_Area *a) {
  Scrollable_View_Item *item = a->first_item;
  while (item) {
    // Read before the item is freed, since the link lies inside it.
    Scrollable_View_Item *next = item->next;
    Free_Item(item);
    item = next;
  }
  a->first_item = a->last_item = nullptr;
  a->content_width = a->content_height = 0;
}

// Width of the text in the font (style bits removed already).
int Text_Width_In_Font(const char *text, int font) {
  if (!text) return 0;
  // Throughout this code Pop_RFont selects the font and Push_RFont follows when the work is done;
  // the two calls have to stay paired in this order.
  Pop_RFont(font);
  const int w = Get_Text_Width(text);
  Push_RFont();
  return w;
}

// 7 becomes 8, and 8 stays 8. Drawing and hit boxes of fields use the same rounding, so their
// edges agree.
int Round_Up_Even(int v) {
  return v + (v & 1);
}

void Prepare_Colours() {
  // The lookup waits for the first drawing and then happens once for all areas.
  if (Colours_Ready) return;
  Grey_Colour = Nearest_RGB_Color(190, 190, 190);
  Black_Colour = Nearest_RGB_Color(0, 0, 0);
  White_Colour = Nearest_RGB_Color(255, 255, 255);
  Colours_Ready = 1;
}

// Glyphs of 12 x 12 pixels, 'X' set.
const char *const Check_Frame_Glyph[12] = {
    "XXXXXXXXXXXX", "X..........X", "X..........X", "X..........X", "X..........X", "X..........X",
    "X..........X", "X..........X", "X..........X", "X..........X", "X..........X", "XXXXXXXXXXXX"};
const char *const Check_Tick_Glyph[12] = {
    "............", "............", ".........X..", "........XX..", ".......XX...", "..X...XX....",
    "..XX.XX.....", "...XXX......", "....X.......", "............", "............", "............"};
const char *const Radio_Ring_Glyph[12] = {
    "....XXXX....", "..XX....XX..", ".X........X.", ".X........X.", "X..........X", "X..........X",
    "X..........X", "X..........X", ".X........X.", ".X........X.", "..XX....XX..", "....XXXX...."};
const char *const Radio_Inside_Glyph[12] = {
    "............", "....XXXX....", "..XXXXXXXX..", "..XXXXXXXX..", ".XXXXXXXXXX.", ".XXXXXXXXXX.",
    ".XXXXXXXXXX.", ".XXXXXXXXXX.", "..XXXXXXXX..", "..XXXXXXXX..", "....XXXX....", "............"};
const char *const Radio_Dot_Glyph[12] = {
    "............", "............", "............", ".....XX.....", "....XXXX....", "....XXXX....",
    "....XXXX....", "....XXXX....", ".....XX.....", "............", "............", "............"};
const char *const Down_Arrow_Glyph[12] = {
    "............", "............", "............", "............", "..XXXXXXXX..", "...XXXXXX...",
    "....XXXX....", ".....XX.....", "............", "............", "............", "............"};

void Draw_Glyph(const char *const glyph[12], int x, int y, int colour) {
  pxFgc(colour);
  // Dots outside the 'X' marks are left untouched, which lets glyphs be laid over one another,
  // such as a tick inside its frame.
  for (int j = 0; j < 12; j++)
    for (int i = 0; i < 12; i++)
      if (glyph[j][i] == 'X') pxDot(x + i, y + j);
}

void Draw_Dotted_Frame(int x1, int y1, int x2, int y2, int colour) {
  Draw_View_Area_Outline(x1, y1, x2, y2, colour, ZEK_LINE_PATTERN_DOTS);
}

// Text in a colour, drawn a second time 1 px to the right when bold.
void Draw_Label(int x, int y, const char *text, int colour, int bold) {
  pxFgc(colour);
  pxText(x, y, text, -1);
  if (bold) pxText(x + 1, y, text, -1);
}

// A rotated text: the library draws upright text only, so a text turned by
// 90 or 270 degrees is set one character a line, upwards or downwards.
void Draw_Rotated_Label(int x, int y, const char *text, int colour, int bold, int rotation) {
  if (!text) return;
  // 256 and 1024 are the codes Add_Rotated_Text_to_Scrollable_View_Area stores for 90 and 270
  // degrees. Other codes are drawn as a plain label.
  if (rotation != 256 && rotation != 1024) {
    Draw_Label(x, y, text, colour, bold);
    return;
  }
  // With a font height of 12, the third character lies 24 px below the start for 1024 and 24 px
  // above it for 256.
  const int step = rotation == 1024 ? RFONT_HEIGHT : -RFONT_HEIGHT;
  pxFgc(colour);
  for (int k = 0; text[k]; k++) {
    pxText(x, y + k * step, text + k, 1);
    if (bold) pxText(x + 1, y + k * step, text + k, 1);
  }
}

int Mix_Colour(int background, int colour, double share_background) {
  int br, bg, bb, cr, cg, cb;
  pxQCR(background, &br, &bg, &bb);
  pxQCR(colour, &cr, &cg, &cb);
  // Mixes each channel linearly and cuts off the fraction: black on white with a background share
  // of 0.65 gives 165 for each channel.
  const double t = 1.0 - share_background;
  return Nearest_RGB_Color(static_cast<int>(share_background * br + t * cr),
                           static_cast<int>(share_background * bg + t * cg),
                           static_cast<int>(share_background * bb + t * cb));
}

void Key_RGB(int colour, int *r, int *g, int *b) {
  pxQCR(colour, r, g, b);
}

// Screen bounding box of an item other than a text, for skipping hidden items.
void Item_Screen_Box(const Scrollable_View_Item *item, int ox, int oy, int *bx1, int *by1, int *bx2,
                     int *by2) {
  // The box has to enclose what Draw_Item paints for the kind. If it were too small, an item
  // partly inside the window would disappear at the edge.
  const int x = ox + item->x1, y = oy + item->y1;
  switch (item->kind) {
  case SVI_CHECK_BOX:
  case SVI_RADIO_BUTTON:
    *bx1 = x - 21;
    *by1 = y - 13;
    *bx2 = x + Text_Width_In_Font(item->text, item->font) + 2;
    *by2 = y + 5;
    return;
  // These fields are as wide as the text they show, so the box follows the current value. The 18
  // px added for a choice field make room for its arrow.
  case SVI_FLOAT_FIELD:
  case SVI_TEXT_FIELD:
  case SVI_CHOICE_FIELD: {
    char shown[256];
    int w = item->kind == SVI_CHOICE_FIELD ? item->x2 + 18 : 0;
    if (item->kind != SVI_CHOICE_FIELD) {
      Format_Scrollable_View_Field_Text(item, shown, sizeof shown);
      w = Text_Width_In_Font(shown, item->font);
    }
    *bx1 = x - 7;
    *by1 = y - 13;
    *bx2 = x + Round_Up_Even(w) + 8;
    *by2 = y + 5;
    return;
  }
  // Same width and height as W and H in Draw_Picture_Choice; the two places have to change
  // together.
  case SVI_PICTURE_CHOICE:
    *bx1 = x;
    *by1 = y;
    *bx2 = x + Round_Up_Even(item->x2) + 20;
    *by2 = y + (item->y2 | 1) + 5;
    return;
  // Takes minimum and maximum because a line or rectangle may be given with its corners in any
  // order.
  default:
    *bx1 = std::min(x, ox + item->x2);
    *by1 = std::min(y, oy + item->y2);
    *bx2 = std::max(x, ox + item->x2);
    *by2 = std::max(y, oy + item->y2);
    return;
  }
}

void Draw_Field_Box(const Scrollable_View_Item *item, int x, int y) {
  char shown[256];
  Format_Scrollable_View_Field_Text(item, shown, sizeof shown);
  const int enabled = Is_Scrollable_View_Item_Enabled(item);
  Pop_RFont(item->font);
  // The frame adapts to the text shown now, so a field can change its width from one drawing to
  // the next.
  const int w = Round_Up_Even(Get_Text_Width(shown));
  // A disabled field gets no white ground; the area's background shows through behind grey text.
  if (enabled) {
    pxFgc(White_Colour);
    pxRect(x - 6, y - 13, x + w + 6, y + 5);
  }
  Draw_Label(x, y, shown, enabled ? item->colour : Grey_Colour, item->mode);
  Push_RFont();
  Draw_Dotted_Frame(x - 7, y - 13, x + w + 7, y + 5, enabled ? Black_Colour : Grey_Colour);
}

void Draw_Choice_Field(const Scrollable_View_Item *item, int x, int y) {
  const int enabled = Is_Scrollable_View_Item_Enabled(item);
  // Unlike the other fields, the width was fixed at creation from a number of characters.
  const int w = Round_Up_Even(item->x2);
  if (enabled) {
    pxFgc(White_Colour);
    pxRect(x - 6, y - 13, x + w + 24, y + 5);
  }
  const int count = item->extra;
  const int current = item->variable ? *item->variable : 0;
  // The creation call forces the index into range, but the caller's variable may have changed
  // since, so it is tested again before the entry is read.
  if (item->entries && current >= 0 && current < count && item->entries[current].text) {
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // Clips a long entry before the arrow. The minimum keeps the clip from reaching beyond the
    // right edge already in force.
    pxView(vx1, vy1, std::min(vx2, x + w + 6), vy2);
    Pop_RFont(item->font);
    Draw_Label(x, y, item->entries[current].text, item->entries[current].colour, 0);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
  }
  Draw_Dotted_Frame(x - 7, y - 13, x + w + 25, y + 5, enabled ? Black_Colour : Grey_Colour);
  Draw_Glyph(Down_Arrow_Glyph, x + w + 10, y - 10, enabled ? Black_Colour : Grey_Colour);
}

void Draw_Picture_Choice(const Scrollable_View_Item *item, int x, int y) {
  const int enabled = Is_Scrollable_View_Item_Enabled(item);
  const int pw = item->x2, ph = item->y2;
  // The added pixels make room for the frame and the arrow to the right of the picture. A picture
  // 40 wide and 20 high gives W = 60 and H = 26.
  const int W = Round_Up_Even(pw) + 20, H = (ph | 1) + 5;
  if (enabled) {
    pxFgc(White_Colour);
    pxRect(x, y, x + W, y + H);
  }
  Draw_Dotted_Frame(x, y, x + W, y + H, enabled ? Black_Colour : Grey_Colour);
  Draw_Glyph(Down_Arrow_Glyph, x + W - 15, y + 3, enabled ? Black_Colour : Grey_Colour);
  const int current = item->variable ? *item->variable : 0;
  if (item->text && pw > 0 && ph > 0) {
    // The bitmap has one row per entry, with enabled pictures in the left column and disabled ones
    // to the right. For 40 x 20 pictures, entry 2 disabled is cut from 40, 40 to 79, 59.
    const int sx = enabled ? 0 : pw, sy = current * ph;
    pxDrawPartialTransparentDIB(item->text, sx, sy, sx + pw - 1, sy + ph - 1, x + 3, y + 3,
                                x + 3 + pw - 1, y + 3 + ph - 1, ZEK_DIB_COPY, -1, 255, 255, 255);
  }
}

void Draw_Item(const Scrollable_View_Area *a, const Scrollable_View_Item *item, int ox, int oy) {
  // ox and oy are the screen position of the content origin with scrolling already taken off, so
  // item coordinates are simply added.
  const int x = ox + item->x1, y = oy + item->y1;
  const int enabled = Is_Scrollable_View_Item_Enabled(item);
  switch (item->kind) {
  case SVI_TEXT: {
    Pop_RFont(item->font);
    // A text has no second corner, and x2 carries its style instead.
    const int style = item->x2;
    if (style == SVA_STYLE_SHADED_2 || style == SVA_STYLE_SHADED_3) {
      // The pale copy goes first, 1 px to the right, and the text is then drawn over it. Style 3
      // takes 0.9 of the background and is therefore fainter than style 2 with 0.65.
      pxFgc(Mix_Colour(a->background, item->colour, style == SVA_STYLE_SHADED_2 ? 0.65 : 0.9));
      pxText(x + 1, y, item->text, -1);
    }
    Draw_Label(x, y, item->text, item->colour, style == SVA_STYLE_BOLD);
    Push_RFont();
    break;
  }
  case SVI_LINE:
    pxFgc(item->colour);
    pxLine(x, y, ox + item->x2, oy + item->y2);
    break;
  case SVI_PICTURE: {
    int r, g, b;
    // For pictures the colour member is the key colour, split into the three channels the library
    // call takes.
    Key_RGB(item->colour, &r, &g, &b);
    pxDrawTransparentDIB(item->text, x, y, ox + item->x2, oy + item->y2, ZEK_DIB_STRETCH, -1, r, g,
                         b);
    break;
  }
  case SVI_DRAW_FUNCTION:
    if (item->draw_function)
      item->draw_function(x, y, ox + item->x2, oy + item->y2, item->user_data);
    break;
  case SVI_CHECK_BOX:
  case SVI_RADIO_BUTTON: {
    const int colour = enabled ? item->colour : Grey_Colour;
    if (item->text) {
      Pop_RFont(item->font);
      Draw_Label(x, y, item->text, colour, item->mode);
      Push_RFont();
    }
    const int mark = enabled ? Black_Colour : Grey_Colour;
    if (item->kind == SVI_CHECK_BOX) {
      pxFgc(White_Colour);
      // Fills exactly the inside of the 12 x 12 frame, which covers x - 20 to x - 9 and y - 10 to
      // y + 1.
      pxRect(x - 19, y - 9, x - 10, y);
      Draw_Glyph(Check_Frame_Glyph, x - 20, y - 10, mark);
      if (item->variable && *item->variable) Draw_Glyph(Check_Tick_Glyph, x - 20, y - 10, mark);
    } else {
      // The white inside must come before the dot, since it covers the same pixels.
      Draw_Glyph(Radio_Inside_Glyph, x - 21, y - 10, White_Colour);
      Draw_Glyph(Radio_Ring_Glyph, x - 21, y - 10, mark);
      // Buttons that share a variable act as a group: the dot appears on the one whose value the
      // variable holds.
      if (item->variable && *item->variable == item->value)
        Draw_Glyph(Radio_Dot_Glyph, x - 21, y - 10, mark);
    }
    break;
  }
  case SVI_FLOAT_FIELD:
  case SVI_TEXT_FIELD:
    Draw_Field_Box(item, x, y);
    break;
  case SVI_BOX:
    pxFgc(item->colour);
    pxRect(x, y, ox + item->x2, oy + item->y2);
    break;
  case SVI_TREE_IMAGE:
    Draw_TreeViewImage(item->image, x, y, ox + item->x2, oy + item->y2, item->colour);
    break;
  case SVI_CHOICE_FIELD:
    Draw_Choice_Field(item, x, y);
    break;
  case SVI_PICTURE_CHOICE:
    Draw_Picture_Choice(item, x, y);
    break;
  case SVI_PICTURE_BUTTON: {
    const int w = item->x2 - item->x1, h = item->y2 - item->y1;
    // The columns lie the other way round than for a picture choice: the disabled picture is on
    // the left, the enabled one w px to the right. The mode member holds the top row in the
    // bitmap.
    const int sx = enabled ? w : 0, sy = item->mode;
    int r, g, b;
    Key_RGB(item->colour, &r, &g, &b);
    if (w > 0 && h > 0)
      pxDrawPartialTransparentDIB(item->text, sx, sy, sx + w - 1, sy + h - 1, x, y, x + w - 1,
                                  y + h - 1, ZEK_DIB_COPY, -1, r, g, b);
    break;
  }
  case SVI_TEXT_BOX:
    // The drawing call takes a changeable item, whereas the list is walked as const here.
    Draw_Text_Box_Content(const_cast<Scrollable_View_Item *>(item), x, y, ox + item->x2,
                          oy + item->y2);
    break;
  case SVI_MASK: {
    // The mask is the caller's record and is read at each drawing, so it has to outlive the item.
    const View_Area_Mask *mask = static_cast<const View_Area_Mask *>(item->user_data);
    pxFgc(item->colour);
    if (mask) pxMask(x, y, ox + item->x2, oy + item->y2, mask->bits, mask->mode);
    break;
  }
  case SVI_ROTATED_TEXT:
    Pop_RFont(item->font);
    Draw_Rotated_Label(x, y, item->text, item->colour, item->mode, item->extra);
    Push_RFont();
    break;
  case SVI_OPTION_TEXT:
    Pop_RFont(item->font);
    Draw_Label(x, y, item->text, item->colour, item->mode);
    Push_RFont();
    // The frame marks the option whose value the target variable holds now. For this kind y2
    // carries the colour of that frame.
    if (item->target && *item->target == item->value)
      Draw_View_Area_Outline(x - 2, y - 10, ox + item->x2 + 4, y + 2, item->y2, ZEK_LINE_SOLID);
    break;
  default: // click areas and markers draw nothing
    break;
  }
}

} // namespace

// The public functions reach an area through this test, so a number out of range, including the -1
// of a failed creation, or one of a free slot has no effect there. A reserved slot does pass.
Scrollable_View_Area *Get_Scrollable_View_Area(int area) {
  Prepare_Table();
  if (area < 0 || area >= SCROLLABLE_VIEW_AREA_COUNT) return nullptr;
  if (Areas[area].handle == -1) return nullptr;
  return &Areas[area];
}

namespace {
// Puts the area on the sheet as a scrollable area with its sliders; the
// sliders take their 17 px from the requested rectangle.
void Place_Area_On_Sheet(Scrollable_View_Area *a, int slot, int x1, int y1, int x2, int y2,
                         int with_hslider, int with_vslider) {
  a->x1 = x1;
  a->y1 = y1;
  // With a vertical slider, a requested right edge of 300 leaves the area 283. A horizontal slider
  // shortens the bottom edge in the same way.
  a->x2 = with_vslider ? x2 - 17 : x2;
  a->y2 = with_hslider ? y2 - 17 : y2;
  a->activity = 1;
  // The slot number travels as the user data pointer, and the callback turns it back into an area
  // number.
  a->handle = Add_Scrollable_Area_to_PS(a->x1, a->y1, a->x2, a->y2, 1, 0, 10, 10,
                                        Redraw_Scrollable_View_Area_Callback,
                                        reinterpret_cast<void *>(static_cast<intptr_t>(slot)), 1);
  // 0 stands for no slider; the later functions test these members before they use them.
  a->vslider = 0;
  a->hslider = 0;
  if (with_vslider) {
    a->vslider = Add_VSlider_to_Scrollable_Area(a->handle, 5, 10, -1, 0);
    Set_VSlider_Speed(a->vslider, 0.1, 0);
  }
  if (with_hslider) {
    a->hslider = Add_HSlider_to_Scrollable_Area(a->handle, 5, 10, -1, 0);
    Set_HSlider_Speed(a->hslider, 0.1, 0);
  }
}
} // namespace

int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int with_hslider,
                                int with_vslider) {
  static int first_call_done = 0;
  Prepare_Table();
  // Needs the GUI library, so it waits for the first creation. Prepare_Defaults holds the same
  // steps for reserved areas under a flag of its own.
  if (!first_call_done) {
    Read_Scrollable_View_Area_Settings();
    Default_Background = Nearest_RGB_Color(255, 251, 240);
    first_call_done = 1;
  }
  int slot = -1;
  // Takes the lowest free slot. A number is used again after its area was removed, so callers must
  // forget it then.
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++)
    if (Areas[i].handle == -1) {
      slot = i;
      break;
    }
  if (slot < 0) {
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    std::fflush(stdout);
    return -1;
  }
  Scrollable_View_Area *a = &Areas[slot];
  // Clears the options, item pointers and scroll position left by an earlier user of the slot. Its
  // items were freed when that area was removed.
  std::memset(a, 0, sizeof *a);
  a->background = Default_Background;
  a->frame_flag = 1;
  Place_Area_On_Sheet(a, slot, x1, y1, x2, y2, with_hslider, with_vslider);
  return slot;
}

int Set_Scrollable_View_Area_Background(int area, int colour) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return -1;
  // Takes effect at the next drawing; nothing is redrawn here.
  a->background = colour;
  return colour;
}

int Get_Scrollable_View_Area_Background(int area) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  return a ? a->background : -1;
}

void Set_Scrollable_View_Area_Frameflag(int area, int flag) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // Kept here as well as in the library, because Draw_Scrollable_View_Area draws the sunken frame
  // itself.
  a->frame_flag = flag;
  Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Add_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font_and_style,
                                      int colour, int align) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // An item has one style, and the later tests win: bold and shaded together give the shaded style
  // 2.
  int style = SVA_STYLE_PLAIN;
  if (font_and_style & ZEK_STYLE_BOLD) style = SVA_STYLE_BOLD;
  if (font_and_style & ZEK_STYLE_FAINT) style = SVA_STYLE_SHADED_3;
  if (font_and_style & ZEK_STYLE_SHADED) style = SVA_STYLE_SHADED_2;
  Scrollable_View_Item *item = Append_Item(a, SVI_TEXT);
  item->font = font_and_style & ~STYLE_BITS;
  item->colour = colour;
  item->x2 = style;
  item->extra = align;
  item->text = Copy_Text(text);
  const int w = Text_Width_In_Font(text, item->font);
  // Alignment 1 makes x the right edge. With x = 200 and a text 60 px wide, the item starts at 140
  // and the content grows to at least 210.
  if (align == 1) x -= w;
  item->x1 = x;
  item->y1 = y;
  Grow_Width(a, x + w + 10);
  Grow_Height(a, y + 10);
}

namespace {

// Rectangle items that grow the content by 10 px beyond their corners.
Scrollable_View_Item *Add_Rect_Item(Scrollable_View_Area *a, int kind, int x1, int y1, int x2,
                                    int y2, int margin) {
  Scrollable_View_Item *item = Append_Item(a, kind);
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  // The margin is 10 px for lines, pictures, tree images and draw functions, and 0 for boxes and
  // picture buttons. The corners themselves stay in the caller's order.
  Grow_Width(a, std::max(x1, x2) + margin);
  Grow_Height(a, std::max(y1, y2) + margin);
  return item;
}

// Font of a labelled item: style bits removed, the bold bit kept in mode.
void Set_Label_Font(Scrollable_View_Item *item, int font) {
  item->mode = (font & ZEK_STYLE_BOLD) ? 1 : 0;
  item->font = font & ~STYLE_BITS;
}

// The option setters change the item added last, so they must follow its Add call directly. If
// another kind came in between, they do nothing.
Scrollable_View_Item *Last_Item_Of_Kind(int area, int kind) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || !a->last_item || a->last_item->kind != kind) return nullptr;
  return a->last_item;
}

} // namespace

void Add_Line_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Add_Rect_Item(a, SVI_LINE, x1, y1, x2, y2, 10)->colour = colour;
}

void Add_Picture_to_Scrollable_View_Area(int area, const char *bitmap_file, int x1, int y1, int x2,
                                         int y2, int key_colour) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Add_Rect_Item(a, SVI_PICTURE, x1, y1, x2, y2, 10);
  item->colour = key_colour;
  item->text = Copy_Text(bitmap_file);
}

void Add_Tree_Image_to_Scrollable_View_Area(int area, const Tree_View_Image *image, int x1, int y1,
                                            int x2, int y2, int colour) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Add_Rect_Item(a, SVI_TREE_IMAGE, x1, y1, x2, y2, 10);
  item->colour = colour;
  // The image is not copied and must stay valid as long as the item exists.
  item->image = image;
}

void Add_Draw_Function_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2,
                                               void *user_data,
                                               Scrollable_View_Draw_Function draw_function) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Add_Rect_Item(a, SVI_DRAW_FUNCTION, x1, y1, x2, y2, 10);
  // Stored as given and not freed with the item. The polygon drawing compares this pointer to find
  // out whether its record is still in use.
  item->user_data = user_data;
  item->draw_function = draw_function;
}

void Add_Check_Box_to_Scrollable_View_Area(int area, int x, int y, const char *label, int font,
                                           int colour, int *variable, int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_CHECK_BOX);
  item->x1 = x;
  item->y1 = y;
  Set_Label_Font(item, font);
  item->colour = colour;
  item->text = Copy_Text(label);
  // The variable and the enabled flag are read through these pointers at each drawing, so they
  // have to live as long as the item. A change shows at the next redraw.
  item->variable = variable;
  item->enabled = enabled;
  Grow_Width(a, x + Text_Width_In_Font(label, item->font) + 10);
  Grow_Height(a, y + 10);
}

void Add_Radio_Button_to_Scrollable_View_Area(int area, int x, int y, const char *label, int font,
                                              int colour, int value, int *variable, int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // Layout, font and ownership are those of a check box, so the item is built as one and then
  // changes its kind. This relies on it being the last item of the area.
  Add_Check_Box_to_Scrollable_View_Area(area, x, y, label, font, colour, variable, enabled);
  a->last_item->kind = SVI_RADIO_BUTTON;
  a->last_item->value = value;
}

void Add_Click_Area_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int value,
                                            int *target) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // Draws nothing itself. The cursor shape goes into extra, and the hint into the text, font,
  // colour and mode members.
  Scrollable_View_Item *item = Append_Item(a, SVI_CLICK_AREA);
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->value = value;
  item->target = target;
  Grow_Width(a, x2 + 10);
  Grow_Height(a, y1 + 10);
}

void Set_Click_Area_Cursor(int area, int cursor_shape) {
  Scrollable_View_Item *item = Last_Item_Of_Kind(area, SVI_CLICK_AREA);
  if (item) item->extra = cursor_shape;
}

void Set_Click_Area_Hint(int area, const char *text, int font, int colour, int flag) {
  Scrollable_View_Item *item = Last_Item_Of_Kind(area, SVI_CLICK_AREA);
  if (!item) return;
  // A second hint replaces the first, which would otherwise be lost.
  Zek_Free(__FILE__, __LINE__, "view item text", item->text);
  item->text = Copy_Text(text);
  item->font = font;
  item->colour = colour;
  item->mode = flag;
}

void Add_Float_Field_to_Scrollable_View_Area(int area, int x, int y, double *value,
                                             const char *format, int font, int colour,
                                             int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_FLOAT_FIELD);
  item->x1 = x;
  item->y1 = y;
  // Points at the caller's number, which is formatted anew at each drawing; the format string is
  // copied.
  item->number = value;
  item->text = Copy_Text(format);
  Set_Label_Font(item, font);
  item->font &= ~ZEK_RFONT_BIT;
  item->colour = colour;
  item->enabled = enabled;
  char probe[256];
  // The shown length is that of a formatted zero: "%8.2f" gives 8 characters. The format must take
  // exactly one double. A failed call returns a negative number and leads to length 0.
  const int n = format ? std::snprintf(probe, sizeof probe, format, 0.0) : 0;
  item->y2 = std::max(0, n);
  // The content covers the whole formatted value, not only its shown part.
  char formatted[256] = "";
  if (format && value) std::snprintf(formatted, sizeof formatted, format, *value);
  Grow_Width(a, x + Text_Width_In_Font(formatted, item->font) + 10);
  Grow_Height(a, y + 10);
}

void Add_Text_Field_to_Scrollable_View_Area(int area, int x, int y, char *buffer, int font,
                                            int colour, int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_TEXT_FIELD);
  item->x1 = x;
  item->y1 = y;
  // Not copied: the field shows the caller's buffer as it stands at each drawing, so the buffer
  // must outlive the item.
  item->text = buffer;
  Set_Label_Font(item, font);
  item->font &= ~ZEK_RFONT_BIT;
  item->colour = colour;
  item->enabled = enabled;
  const int length = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  // The length found now is the upper limit in Set_Text_Field_Shown_Length, while y2 is the number
  // of characters shown.
  item->extra = length;
  item->y2 = length;
  Grow_Width(a, x + Text_Width_In_Font(buffer, item->font) + 10);
  Grow_Height(a, y + 10);
}

void Set_Text_Field_Shown_Length(int area, int n) {
  Scrollable_View_Item *item = Last_Item_Of_Kind(area, SVI_TEXT_FIELD);
  // Can shorten the shown part but not lengthen it beyond the text at creation: 30 for a text of
  // 20 stays 20.
  if (item) item->y2 = std::min(n, item->extra);
}

void Add_Choice_Field_to_Scrollable_View_Area(int area, int x, int y,
                                              const Scrollable_View_Choice_Entry *entries, int font,
                                              int width_in_characters, int count, int *current,
                                              int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_CHOICE_FIELD);
  item->x1 = x;
  item->y1 = y;
  // The entries are read at each drawing and are not copied, so the array has to stay in place.
  item->entries = entries;
  item->font = font & ~STYLE_BITS;
  // The width is measured in the fixed font, whatever font the entries use. At 8 px per character,
  // 20 characters make 160 px.
  Pop_RFont(ZEK_FONT_FIXED);
  item->x2 = width_in_characters * (RFONT_WIDTH + RFONT_SPACING);
  Push_RFont();
  item->extra = count;
  item->variable = current;
  item->enabled = enabled;
  // Writes through to the caller's variable: an index outside the entries becomes 0.
  if (current && (*current < 0 || *current >= count)) *current = 0;
  Grow_Width(a, x + item->x2 + 10);
  Grow_Height(a, y + 10);
}

void Add_Picture_Choice_to_Scrollable_View_Area(int area, int x, int y, const char *bitmap_file,
                                                int width, int height, int count, int reserved,
                                                int *current, int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_PICTURE_CHOICE);
  item->x1 = x;
  item->y1 = y;
  item->text = Copy_Text(bitmap_file);
  item->x2 = width;
  item->y2 = height;
  item->extra = count;
  item->mode = reserved;
  item->variable = current;
  item->enabled = enabled;
  if (current && (*current < 0 || *current >= count)) *current = 0;
  // 20 px for frame and arrow, 1 px for the rounding to an even width and 10 px margin make 31. In
  // height, up to 6 px for the frame and 10 px margin make 16.
  Grow_Width(a, x + width + 31);
  Grow_Height(a, y + height + 16);
}

namespace {
void Set_Bounds(int area, const char *name, double low, double high, int whole) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || !a->last_item || a->last_item->kind != SVI_FLOAT_FIELD) return;
  Scrollable_View_Item *item = a->last_item;
  // A second call for the same field writes over the first record instead of allocating another.
  if (!item->bounds) {
    item->bounds = static_cast<Scrollable_View_Value_Bounds *>(Zek_Calloc(
        __FILE__, __LINE__, "view item bounds", 1, sizeof(Scrollable_View_Value_Bounds)));
    if (!item->bounds) Abort_Out_Of_Memory();
  }
  // Cuts a long name to the room in the record; null becomes an empty name.
  std::snprintf(item->bounds->name, sizeof item->bounds->name, "%s", name ? name : "");
  item->bounds->low = low;
  item->bounds->high = high;
  item->bounds->whole = whole;
}
} // namespace

void Set_Item_Value_Bounds(int area, const char *name, double low, double high) {
  Set_Bounds(area, name, low, high, 0);
}

void Set_Item_Count_Bounds(int area, const char *name, double low, double high) {
  Set_Bounds(area, name, low, high, 1);
}

void Set_Item_Change_Function(int area, Scrollable_View_Change_Function function) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || !a->last_item) return;
  // Text fields, buttons and the remaining kinds ignore the function without notice.
  switch (a->last_item->kind) {
  case SVI_CHECK_BOX:
  case SVI_RADIO_BUTTON:
  case SVI_FLOAT_FIELD:
  case SVI_CHOICE_FIELD:
  case SVI_PICTURE_CHOICE:
    a->last_item->change_function = function;
    break;
  default:
    break;
  }
}

void Add_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Add_Rect_Item(a, SVI_BOX, x1, y1, x2, y2, 0)->colour = colour;
}

void Add_Picture_Button_to_Scrollable_View_Area(int area, int x, int y, int w, int h,
                                                const char *bitmap_file, int row_y, int key_colour,
                                                int cursor_shape, const char *hint_text, int value,
                                                int *target, int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Add_Rect_Item(a, SVI_PICTURE_BUTTON, x, y, x + w, y + h, 0);
  item->text = Copy_Text(bitmap_file);
  // The row is the top of the button's pictures in the bitmap; the width and height of the cut-out
  // follow from the item's corners.
  item->mode = row_y;
  item->colour = key_colour;
  item->extra = cursor_shape;
  item->text2 = Copy_Text(hint_text);
  item->value = value;
  item->target = target;
  item->enabled = enabled;
}

void Add_Text_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, char *buffer,
                                          int max_length, int text_colour, int background_colour,
                                          int framed, int *enabled) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_TEXT_BOX);
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->text = buffer;
  item->colour = text_colour;
  item->mode = background_colour;
  item->extra = framed;
  item->enabled = enabled;
  // The edit state works with the caller's buffer, which must stay valid until the item is freed.
  // The colours are set afterwards, as the state has its own members for them.
  item->edit_state = Create_Text_Box_Edit_State(item, buffer, max_length);
  if (!item->edit_state) Abort_Out_Of_Memory();
  item->edit_state->text_colour = text_colour;
  item->edit_state->background = background_colour;
  Grow_Width(a, x2 + 4);
  Grow_Height(a, y2 + 4);
}

// To be called after the items were added, because it passes the grown content size to the
// library. Clear, add and finish rebuild a page at its old scroll position.
void Finish_Scrollable_View_Area(int area) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
  Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
  // Read back after setting, so that the stored position is the one the library really uses.
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  // The slider is active when the content exceeds the window: with a height of 300, content of 301
  // activates it and content of 300 does not.
  if (a->vslider) Change_Activity_PS(a->vslider, a->y2 - a->y1 < a->content_height ? 1 : -1);
  if (a->hslider) Change_Activity_PS(a->hslider, a->x2 - a->x1 < a->content_width ? 1 : -1);
  Change_Activity_PS(a->handle, 1);
}

void Clear_Scrollable_View_Area(int area) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // The position has to be fetched while it is still wanted, so that Finish_Scrollable_View_Area
  // can set it again for the new content.
  if (a->activity) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  Free_Items(a);
}

void Remove_Scrollable_View_Area(int area) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Clear_Scrollable_View_Area(area);
  // Frees the slot for the next creation. No library call takes the scrollable area off the sheet
  // here; the comment editor undefines the whole sheet right afterwards.
  a->handle = -1;
}

void Set_Scrollable_View_Area_Activity(int area, int state) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  // Nothing is passed on when the state is unchanged. Drawing takes place in state 1 alone.
  if (!a || a->activity == state) return;
  a->activity = state;
  if (a->vslider) Change_Activity_PS(a->vslider, state);
  if (a->hslider) Change_Activity_PS(a->hslider, state);
  Change_Activity_PS(a->handle, state);
}

void Get_Scrollable_View_Area_Scroll_Pos(int area, int *x, int *y) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (a) Inquire_Scrollable_Area_PS(a->handle, x, y);
}

void Get_Scrollable_View_Area_Size(int area, int *width, int *height) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // The difference of the edges: an area from 5 to 105 gives 100.
  if (width) *width = a->x2 - a->x1;
  if (height) *height = a->y2 - a->y1;
}

void Get_Scrollable_View_Area_Origin(int area, int *x, int *y) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  int dx = 0, dy = 0;
  // The stored corners do not follow a moved sheet, so the distance it was moved is added here.
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  if (x) *x = dx + a->x1;
  if (y) *y = dy + a->y1;
}

int Get_Text_Width(const char *text) {
  if (!text) return 0;
  int extent[2] = {0, 0};
  // The library reports the left and right edge of the text, and their difference is the width.
  pxQTxX(text, static_cast<int>(std::strlen(text)), 0, 0, extent, 0);
  return extent[1] - extent[0];
}

void Clamp_Scrollable_View_Area_Scroll(int area, int *dx, int *dy) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  // Turns the wished step into the possible one and stores the new position. With 500 px of
  // content in a 200 px window the limit is 300; at position 280 a step of 50 becomes 20. An axis
  // without slider keeps its step.
  if (a->hslider && dx) {
    const int limit = std::max(0, a->content_width - (a->x2 - a->x1));
    const int x = std::clamp(a->scroll_x + *dx, 0, limit);
    *dx = x - a->scroll_x;
    a->scroll_x = x;
  }
  if (a->vslider && dy) {
    const int limit = std::max(0, a->content_height - (a->y2 - a->y1));
    const int y = std::clamp(a->scroll_y + *dy, 0, limit);
    *dy = y - a->scroll_y;
    a->scroll_y = y;
  }
}

int Is_Scrollable_View_Item_Enabled(const Scrollable_View_Item *item) {
  // An item without an enabled pointer counts as enabled.
  return !item->enabled || *item->enabled != 0;
}

int Format_Scrollable_View_Field_Text(const Scrollable_View_Item *item, char *out, int size) {
  if (size <= 0) return 0;
  out[0] = 0;
  int n = 0;
  if (item->kind == SVI_FLOAT_FIELD && item->text && item->number) {
    n = std::snprintf(out, static_cast<size_t>(size), item->text, *item->number);
    // The call returns the length the whole text would have had, which may exceed the buffer, or a
    // negative number on failure. Both must be brought into range before n is used as an index.
    n = std::clamp(n, 0, size - 1);
  } else if (item->kind == SVI_TEXT_FIELD && item->text) {
    n = std::min(static_cast<int>(std::strlen(item->text)), size - 1);
    std::memcpy(out, item->text, static_cast<size_t>(n));
    out[n] = 0;
  }
  // For the field kinds y2 is the number of characters to show; a longer text is cut there and the
  // cut length is returned.
  const int shown = std::max(0, item->y2);
  if (n > shown) n = shown;
  out[n] = 0;
  return n;
}

void Draw_Scrollable_View_Area(int area, int scroll_x, int scroll_y, int x1, int y1, int x2,
                               int y2) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  // An area that is reserved but not yet placed has activity 0 and is skipped here as well.
  if (!a || a->activity != 1) return;
  Prepare_Colours();
  const int saved_colour = pxQFgc(nullptr);
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  if (a->frame_flag) {
    // The library clips the callback to the window; the frame lies outside.
    pxView(x1 - 2, y1 - 2, x2 + 2, y2 + 2);
    Draw_Funny_Area_to_PS(ZEK_FUNNY_SUNKEN, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
  }
  pxView(x1, y1, x2, y2);
  // The previous buffer mode is kept and put back at the end, as are the colour and the clipping
  // window.
  const int saved_buffer = pxBuff(ZEK_BUFF_BEGIN);
  pxFgc(a->background);
  pxRect(x1, y1, x2, y2);
  // With the window at 100 and a scroll position of 30 the origin is 70, so an item at 50 appears
  // at 120.
  const int ox = x1 - scroll_x, oy = y1 - scroll_y;
  for (const Scrollable_View_Item *item = a->first_item; item; item = item->next) {
    if (item->kind == SVI_TEXT) {
      const int tx = ox + item->x1, ty = oy + item->y1;
      // A text is judged by its anchor alone, which spares measuring it. The 12 px below the
      // window keep a line whose upper part still reaches in.
      if (ty < y1 || ty > y2 + 12 || tx > x2) continue;
    } else {
      int bx1, by1, bx2, by2;
      Item_Screen_Box(item, ox, oy, &bx1, &by1, &bx2, &by2);
      // The comparisons are strict, so an item that just touches the edge is still drawn.
      if (bx2 < x1 || bx1 > x2 || by2 < y1 || by1 > y2) continue;
    }
    Draw_Item(a, item, ox, oy);
  }
  pxBuff(saved_buffer);
  pxFgc(saved_colour);
  pxView(vx1, vy1, vx2, vy2);
}

void Redraw_Scrollable_View_Area_Callback(int scroll_x, int scroll_y, int x1, int y1, int x2,
                                          int y2, void *user_data) {
  // Reverses the cast made in Place_Area_On_Sheet.
  Draw_Scrollable_View_Area(static_cast<int>(reinterpret_cast<intptr_t>(user_data)), scroll_x,
                            scroll_y, x1, y1, x2, y2);
}

// ---- Two-step creation, reshaping and scroll fractions ----

namespace {

void Prepare_Defaults() {
  static int done = 0;
  if (done) return;
  // Same steps as in Create_Scrollable_View_Area, for programs that reserve their areas first.
  Read_Scrollable_View_Area_Settings();
  Default_Background = Nearest_RGB_Color(255, 251, 240);
  done = 1;
}

// Pointer into the table for a slot number, in use or not; null outside.
Scrollable_View_Area *Slot_Record(int area) {
  Prepare_Table();
  if (area < 0 || area >= SCROLLABLE_VIEW_AREA_COUNT) return nullptr;
  return &Areas[area];
}

int Scroll_Range(int content, int low, int high) {
  // How far the content can be scrolled: 500 px in a window from 100 to 300 give 300. Content that
  // fits gives 0.
  return std::max(0, content - (high - low));
}

} // namespace

int Reserve_Scrollable_View_Area(void) {
  Prepare_Table();
  Prepare_Defaults();
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) {
    Scrollable_View_Area *a = &Areas[i];
    if (a->handle != -1) continue;
    std::memset(a, 0, sizeof *a);
    a->background = Default_Background;
    a->frame_flag = 1;
    // Keeps the slot from being handed out again and lets items be added before the area is on a
    // sheet. Place_Scrollable_View_Area accepts just this handle.
    a->handle = SVA_RESERVED_HANDLE;
    return i;
  }
  std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
  std::fflush(stdout);
  return -1;
}

void Place_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int with_hslider,
                                int with_vslider) {
  Scrollable_View_Area *a = Slot_Record(area);
  // An area can be placed once, since placing replaces the reserved handle. Items added before are
  // kept.
  if (!a || a->handle != SVA_RESERVED_HANDLE) return;
  Place_Area_On_Sheet(a, area, x1, y1, x2, y2, with_hslider, with_vslider);
}

void Remove_All_Scrollable_View_Areas(void) {
  Prepare_Table();
  for (Scrollable_View_Area &a : Areas) {
    if (a.handle == -1) continue;
    // A reserved slot has no library area to ask.
    if (a.activity && a.handle != SVA_RESERVED_HANDLE)
      Inquire_Scrollable_Area_PS(a.handle, &a.scroll_x, &a.scroll_y);
    Free_Items(&a);
    a.handle = -1;
  }
}

void Reshape_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || a->handle == SVA_RESERVED_HANDLE) return;
  Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  // The new corners come in screen coordinates but are stored without the sheet's displacement:
  // 140 on a sheet moved by 40 is kept as 100. Get_Scrollable_View_Area_Origin adds it again.
  a->x1 = x1 - dx;
  a->y1 = y1 - dy;
  a->x2 = x2 - dx;
  a->y2 = y2 - dy;
}

void Update_Scrollable_View_Area_Scroll_Pos(int area) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || a->handle == SVA_RESERVED_HANDLE) return;
  // The fraction functions work with the stored position, so this brings it up to date after the
  // user has scrolled.
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

void Get_Scrollable_View_Area_Content_Size(int area, int *width, int *height) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  if (width) *width = a->content_width;
  if (height) *height = a->content_height;
}

void Set_View_Area_Scroll_Fraction(int area, double fx, double fy) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // A negative fraction leaves the axis as it is, and one above 1 counts as 1. With a range of
  // 300, 0.5 gives 150. The position is stored here and reaches the library in
  // Finish_Scrollable_View_Area.
  if (fx >= 0 && a->hslider)
    a->scroll_x =
        static_cast<int>(Scroll_Range(a->content_width, a->x1, a->x2) * std::min(fx, 1.0));
  if (fy >= 0 && a->vslider)
    a->scroll_y =
        static_cast<int>(Scroll_Range(a->content_height, a->y1, a->y2) * std::min(fy, 1.0));
}

void Get_View_Area_Scroll_Fraction(int area, double *fx, double *fy) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  double x = 0, y = 0;
  if (a) {
    const int rx = a->content_width - (a->x2 - a->x1), ry = a->content_height - (a->y2 - a->y1);
    // The test for a positive range also prevents a division by 0 when the content fits exactly.
    // Without an area or slider the result stays 0.
    if (a->hslider && rx > 0) x = static_cast<double>(a->scroll_x) / rx;
    if (a->vslider && ry > 0) y = static_cast<double>(a->scroll_y) / ry;
  }
  if (fx) *fx = x;
  if (fy) *fy = y;
}

// ---- Event options ----

void Set_View_Area_Escape_Key(int area, int value, int *target) {
  // Value and target are stored as a pair, and a later call replaces both. The target is the
  // caller's variable.
  if (Scrollable_View_Area *a = Get_Scrollable_View_Area(area)) a->escape_key = {value, target};
}
void Set_View_Area_Enter_Key(int area, int value, int *target) {
  if (Scrollable_View_Area *a = Get_Scrollable_View_Area(area)) a->enter_key = {value, target};
}
void Set_View_Area_Help_Key(int area, int value, int *target) {
  if (Scrollable_View_Area *a = Get_Scrollable_View_Area(area)) a->help_key = {value, target};
}
void Set_View_Area_Key_Events(int area, int flag) {
  if (Scrollable_View_Area *a = Get_Scrollable_View_Area(area)) a->key_events = flag;
}
void Set_View_Area_Wide_Events(int area, int flag) {
  if (Scrollable_View_Area *a = Get_Scrollable_View_Area(area)) a->wide_events = flag;
}
void Set_View_Area_Stop_Flag(int area, int *flag) {
  if (Scrollable_View_Area *a = Get_Scrollable_View_Area(area)) a->stop_flag = flag;
}
void Set_View_Area_Event_Rect(int area, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // A separate flag is needed because a cleared record has all four coordinates at 0, which could
  // also be given on purpose.
  a->event_rect = 1;
  a->event_x1 = x1;
  a->event_y1 = y1;
  a->event_x2 = x2;
  a->event_y2 = y2;
}

// ---- Further items ----

Scrollable_View_Item *New_View_Area_Item(Scrollable_View_Area *a) {
  if (!a) return nullptr;
  Scrollable_View_Item *item = static_cast<Scrollable_View_Item *>(
      Zek_Calloc(__FILE__, __LINE__, "view item", 1, sizeof(Scrollable_View_Item)));
  // Unlike Append_Item, this reports failing memory to the caller with null. The item is already
  // in the list on return, with kind 0 until the caller sets one.
  if (!item) return nullptr;
  if (a->last_item)
    a->last_item->next = item;
  else
    a->first_item = item;
  a->last_item = item;
  return item;
}

void Add_Rotated_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text,
                                              int font_and_style, int colour, int angle) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_ROTATED_TEXT);
  item->mode = (font_and_style & ZEK_STYLE_BOLD) ? 1 : 0;
  item->font = font_and_style & ~ZEK_STYLE_BOLD;
  item->colour = colour;
  item->text = Copy_Text(text);
  // Translates degrees into the codes Draw_Rotated_Label tests. An angle not listed here becomes
  // 0, an upright text.
  item->extra = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
  item->x1 = item->x2 = x;
  item->y1 = item->y2 = y;
  const int w = Text_Width_In_Font(text, item->font);
  if (item->extra == 0) {
    item->x2 = x + w;
    Grow_Width(a, x + w + 10);
    Grow_Height(a, y + 10);
  } else if (item->extra == 1024) {
    // The text runs downwards, so its measured width is added to the height. At 90 degrees it runs
    // upwards from y and needs no more room below.
    item->y2 = y + w;
    Grow_Width(a, x + 10);
    Grow_Height(a, y + w + 10);
  } else {
    Grow_Width(a, x + 10);
    Grow_Height(a, y + 10);
  }
}

void Add_Mask_to_Scrollable_View_Area(int area, int x, int y, const View_Area_Mask *mask,
                                      int colour) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || !mask) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_MASK);
  item->colour = colour;
  // The cast is needed for the shared member alone; Draw_Item reads the mask as const again.
  item->user_data = const_cast<View_Area_Mask *>(mask);
  item->x1 = x;
  item->y1 = y;
  // The corner is the last pixel inside: x = 10 and width 16 give 25.
  item->x2 = x + mask->width - 1;
  item->y2 = y + mask->height - 1;
  // The last pixel plus 10 px margin; the second value takes over for a mask without width.
  Grow_Width(a, std::max(x + mask->width + 9, x + 10));
  Grow_Height(a, std::max(y + mask->height + 9, y + 10));
}

void Add_Option_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text,
                                             int font_and_style, int colour, int align,
                                             int mark_colour, int value, int *target) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  Scrollable_View_Item *item = Append_Item(a, SVI_OPTION_TEXT);
  item->mode = (font_and_style & ZEK_STYLE_BOLD) ? 1 : 0;
  item->font = font_and_style & ~ZEK_STYLE_BOLD;
  item->colour = colour;
  item->text = Copy_Text(text);
  // The item is one line of text and needs no second y, so the member holds the colour of the
  // mark.
  item->y2 = mark_colour;
  item->value = value;
  item->target = target;
  const int w = Text_Width_In_Font(text, item->font);
  if (align == 1) x -= w;
  item->x1 = x;
  item->y1 = y;
  item->x2 = x + w;
  Grow_Width(a, x + w + 10);
  Grow_Height(a, y + 10);
}

void Add_View_Area_Marker(int area, int id) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return;
  // An invisible item that serves as a cutting point, so that the part of a page after it can be
  // removed and built anew.
  Append_Item(a, SVI_MARKER)->value = id;
}

int Remove_View_Area_Items_From_Marker(int area, int id) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return 0;
  Scrollable_View_Item *before = nullptr, *item = a->first_item;
  // Stops at the first marker with this id. The marker itself and whatever follows it are removed,
  // so it has to be added again before the next part.
  while (item && !(item->kind == SVI_MARKER && item->value == id)) {
    before = item;
    item = item->next;
  }
  if (!item) return 0;
  // The list is cut before the items are freed, so neither end points at a freed item. The content
  // size keeps the extent it had grown to.
  if (before)
    before->next = nullptr;
  else
    a->first_item = nullptr;
  a->last_item = before;
  while (item) {
    Scrollable_View_Item *next = item->next;
    Free_Item(item);
    item = next;
  }
  return 0;
}

void Pin_Picture_Item(int area) {
  if (Scrollable_View_Item *item = Last_Item_Of_Kind(area, SVI_PICTURE)) item->extra = 1;
}

void Set_Toggle_Item_Pointers(int area, void *object, void *data) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || !a->last_item) return;
  Scrollable_View_Item *item = a->last_item;
  if (item->kind != SVI_CHECK_BOX && item->kind != SVI_RADIO_BUTTON) return;
  item->user_data = object;
  // Check boxes and radio buttons have no number, so the member is borrowed for an untyped
  // pointer. It must not be read as a double.
  item->number = static_cast<double *>(data);
}

void Set_Field_Second_Text(int area, const char *text) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || !a->last_item) return;
  Scrollable_View_Item *item = a->last_item;
  if (item->kind != SVI_FLOAT_FIELD && item->kind != SVI_TEXT_FIELD) return;
  // The old copy is released first, since Free_Item sees just the current one.
  Zek_Free(__FILE__, __LINE__, "view item text", item->text2);
  item->text2 = Copy_Text(text);
}

void Set_Text_Box_Proportional(int area, int flag) {
  if (Scrollable_View_Item *item = Last_Item_Of_Kind(area, SVI_TEXT_BOX))
    if (item->edit_state) item->edit_state->proportional = flag;
}

// ---- Texts ----

void Measure_Text_Box_Text(const char *text, int length, int x, int y, int extent[2], int flag) {
  const Text_Box_Edit_State *edited = Get_Active_Text_Box();
  // While a text box with fixed character steps is active, measuring is plain arithmetic: 8 px per
  // character less the 3 px gap after the last, so 10 characters give 77. This applies to
  // whichever text is passed in.
  if (edited && !edited->proportional) {
    extent[0] = 0;
    extent[1] = length > 0 ? length * 8 - 3 : 0;
    return;
  }
  pxQTxX(text, length, x, y, extent, flag);
}

int Get_Text_Pixel_Width(const char *text, int length) {
  if (!text) return 0;
  int extent[2] = {0, 0};
  // Takes the length from the caller, so the beginning of a longer text can be measured.
  pxQTxX(text, length, 0, 0, extent, 0);
  return extent[1] - extent[0];
}

int Text_Size_With_Terminator(const char *text) {
  // "abc" gives 4 and an empty text 1, while null gives 0.
  return text ? static_cast<int>(std::strlen(text)) + 1 : 0;
}

// ---- Prop-sheet drawing ----

void Draw_Caption_Area_PS(int x1, int y1, int x2, int y2, const char *text, int text_flags,
                          int frame_kind, int font, int text_colour, int back_colour) {
  const int saved_colour = pxQFgc(nullptr);
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(x1, y1, x2, y2);
  int m = 0;
  if (frame_kind > 0) {
    Draw_Funny_Area_to_PS(frame_kind, x1, y1, x2, y2, 0);
    // Thickness of the frame: 1 px for kinds 1 and 2, otherwise 2. The clipping window shrinks by
    // the same amount so that ground and text cannot paint over the frame.
    m = frame_kind <= 2 ? 1 : 2;
    pxView(x1 + m, y1 + m, x2 - m, y2 - m);
  }
  // -10000 stands for no colour: the ground is left unpainted here, and the text is left out
  // below.
  if (back_colour != -10000) {
    pxFgc(back_colour);
    pxRect(x1 + m, y1 + m, x2 - m, y2 - m);
  }
  if (text && text_colour != -10000) {
    const int left = frame_kind > 0 ? x1 + m + 3 : x1;
    const int right = frame_kind > 0 ? x2 - m - 1 : x2;
    // A negative font keeps the one in use, and the closing call must then be left out as well to
    // keep the pair balanced.
    if (font >= 0) Pop_RFont(font);
    pxFgc(text_colour);
    pxBTxt(left, y1 + m, right, y2 - m, text, static_cast<int>(std::strlen(text)), text_flags);
    if (font >= 0) Push_RFont();
  }
  pxFgc(saved_colour);
  pxView(vx1, vy1, vx2, vy2);
  pxFlsh();
}
