// Picture items, picture buttons, text buttons and the hover effects.
#include "widgets/picture_items.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "widgets/kraftor.h"
#include "widgets/labels.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

// Adds pictures, click areas and labels to a scrollable view area and then runs the mouse-over
// effects on them. An adder records the rectangle it placed with Set_Widget_Last_Item, and
// Set_Item_Hover_Help works on that last item, so help has to be attached before the next item is
// added. Help boxes and rollover buttons collect in two fixed tables whose fill counts live in the
// shared Widget_Builder_State. Update_Hover_Effects compares the mouse with these tables on each
// pass and notes in Shown what it has drawn, so that a later pass can put the screen back.
const char Import_Buttons_Bitmap[] = "import_but.bmp";
const char Member_Family_Bitmap[] = "import_fam.bmp";

namespace {

const int Hand_Cursor = ZEK_CURSOR_HAND;

// Both tables are valid only up to hover_help_count and text_button_count in the builder state;
// slots past the count may hold entries of an earlier page.
Hover_Help_Entry Help_Entries[HOVER_HELP_CAPACITY];
Text_Button_Entry Button_Entries[TEXT_BUTTON_CAPACITY];
// Off at start. While it is 0 the rollover and text button adders place nothing at all, so it has
// to be set before a page with such buttons is built.
int Hover_Registered = 0;

// What the hover pass shows: the screen rectangles it saved.
struct Hover_Shown {
  // The corners hx1 to hy2 mean something only while help_shown is 1, and rx1 to ry2 only while
  // rollover_shown is 1. They are screen coordinates, unlike those in the entries.
  int help_shown;
  int hx1, hy1, hx2, hy2;
  int rollover_shown;
  int rx1, ry1, rx2, ry2;
  // Index into Button_Entries of the button whose rollover was drawn last, -1 before the first
  // one. It is kept after the rollover goes, so rollover_shown decides whether it counts.
  int last_button;
};
Hover_Shown Shown = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};

// Enabled cells of buttons that take a copy of their state; they must
// outlive the items, so they come from a ring.
enum { ENABLED_COPIES = 256 };
int Enabled_Copies[ENABLED_COPIES];
int Next_Copy = 0;

// Hands out a cell holding a snapshot of value; later changes of the caller's variable don't reach
// it. After index 255 the ring starts again at 0, so a cell stays untouched only until 256 more
// copies have been taken.
int *Enabled_Copy(int value) {
  int *cell = &Enabled_Copies[Next_Copy];
  Next_Copy = (Next_Copy + 1) % ENABLED_COPIES;
  *cell = value;
  return cell;
}

int White() {
  return Nearest_Color_Index(255, 255, 255);
}

// Turns an anchor point into the top left corner. Coordinates and sizes are cut to whole pixels
// first. With x = 100 and width = 35, right alignment gives 65, centring gives 100 - 17 = 83, and
// another mode leaves 100. The modes are compared as whole values, not as bit flags, so they can't
// be combined.
void Place(double x, double y, double width, double height, int vertical_mode, int horizontal_mode,
           int *x1, int *y1) {
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  int left = static_cast<int>(x), top = static_cast<int>(y);
  if (horizontal_mode == PICTURE_ALIGN_RIGHT)
    left -= w;
  else if (horizontal_mode == PICTURE_ALIGN_CENTRE)
    left -= w / 2;
  if (vertical_mode == PICTURE_ALIGN_BOTTOM)
    top -= h;
  else if (vertical_mode == PICTURE_ALIGN_CENTRE)
    top -= h / 2;
  *x1 = left;
  *y1 = top;
}

// Text buttons are 18 pixels high and centre on (width - 1) / 2.
void Place_Text_Button(int x, int y, int width, int vertical_mode, int horizontal_mode, int *x1,
                       int *y1) {
  *x1 = x;
  if (horizontal_mode == PICTURE_ALIGN_RIGHT)
    *x1 = x - width;
  else if (horizontal_mode == PICTURE_ALIGN_CENTRE)
    *x1 = x - (width - 1) / 2;
  *y1 = y;
  if (vertical_mode == PICTURE_ALIGN_BOTTOM)
    *y1 = y - TEXT_BUTTON_HEIGHT;
  else if (vertical_mode == PICTURE_ALIGN_CENTRE)
    *y1 = y - TEXT_BUTTON_HEIGHT / 2;
}

// Adds the click area and at once gives it the hand cursor; the active picture and text buttons
// here come through this helper so that they look alike under the mouse.
void Add_Click(int area, int x1, int y1, int x2, int y2, int value, int *target) {
  Add_Click_Area_to_Scrollable_View_Area(area, x1, y1, x2, y2, value, target);
  Set_Click_Area_Cursor(area, Hand_Cursor);
}

// Takes the next free slot, or returns null once 100 are in use; callers then go without the hover
// effect but keep the visible button. The slot is cleared because it may be reused, and an empty
// label is what tells the hover pass to draw no text. The current escape area is noted, as the
// pass skips entries whose area isn't active.
Text_Button_Entry *New_Text_Button(void) {
  Widget_Builder_State *s = Get_Widget_Builder_State();
  if (s->text_button_count >= TEXT_BUTTON_CAPACITY) return nullptr;
  Text_Button_Entry *entry = &Button_Entries[s->text_button_count++];
  memset(entry, 0, sizeof *entry);
  entry->escape_area = s->escape_area;
  return entry;
}

// The label of a text button centred in its width, 14 pixels below the top.
void Centre_Label(const char *label, int x1, int y1, int width, int *lx, int *ly) {
  // Pop_RFont comes before the measuring and Push_RFont after it; the hover pass uses the same
  // order and the same font 0 for the label, so the centring fits there too. For x1 = 10, width =
  // 100 and a measured 40 the label starts at 10 + (99 - 43) / 2 = 38. A measured width of 0
  // starts it at the middle, 59.
  Pop_RFont(0);
  const int measured = Get_Text_Width(label);
  Push_RFont();
  *lx = measured > 0 ? x1 + ((width - 1) - (measured + 3)) / 2 : x1 + (width - 1) / 2;
  *ly = y1 + 14;
}

void Frame(int area, int x1, int y1, int x2, int y2, int colour) {
  Add_Line_to_Scrollable_View_Area(area, x1, y1, x2, y1, colour);
  Add_Line_to_Scrollable_View_Area(area, x2, y1, x2, y2, colour);
  Add_Line_to_Scrollable_View_Area(area, x2, y2, x1, y2, colour);
  Add_Line_to_Scrollable_View_Area(area, x1, y2, x1, y1, colour);
}

// Strictly inside: the border pixels don't count. An item from 10 to 45 is hit from 11 to 44. Note
// the order of the arguments, both x before both y.
int Contains(int x1, int x2, int y1, int y2, int x, int y) {
  return x > x1 && x < x2 && y > y1 && y < y2;
}

// The item's view-area coordinates on the screen differ by this much.
void Screen_Offset(int *dx, int *dy) {
  const Widget_Builder_State *s = Get_Widget_Builder_State();
  int scroll_x = 0, scroll_y = 0;
  Get_Scrollable_View_Area_Scroll_Pos(s->view_area, &scroll_x, &scroll_y);
  *dx = (s->scroll_x ? *s->scroll_x : 0) + s->origin_x1 - scroll_x;
  *dy = (s->scroll_y ? *s->scroll_y : 0) + s->origin_y1 - scroll_y;
}

void Draw_Label_Text(int x, int y, const char *text) {
  pxText(x, y, text, -1);
}

} // namespace

void Set_Hover_Effects_Registered(int flag) {
  Hover_Registered = flag ? 1 : 0;
}

int Get_Hover_Effects_Registered(void) {
  return Hover_Registered;
}

// Null for an index outside the filled part. The pointer leads into the static table, so its
// contents change when the slot is filled again.
const Hover_Help_Entry *Get_Hover_Help_Entry(int index) {
  const Widget_Builder_State *s = Get_Widget_Builder_State();
  return index >= 0 && index < s->hover_help_count ? &Help_Entries[index] : nullptr;
}

const Text_Button_Entry *Get_Text_Button_Entry(int index) {
  const Widget_Builder_State *s = Get_Widget_Builder_State();
  return index >= 0 && index < s->text_button_count ? &Button_Entries[index] : nullptr;
}

// Activity hangs on the pointer state, not on the value behind it: a cell holding 0 still makes a
// clickable item. Height comes before width here, while Place takes them the other way round.
int Add_Picture_Click_Area(int area, double x, double y, double height, double width,
                           int vertical_mode, int horizontal_mode, const char *picture,
                           const char *inactive_picture, int key_colour, int value, int *target,
                           int *state) {
  int x1, y1;
  Place(x, y, width, height, vertical_mode, horizontal_mode, &x1, &y1);
  const int x2 = x1 + static_cast<int>(width), y2 = y1 + static_cast<int>(height);
  if (state) {
    // A missing picture doesn't stop the click area, so an active item can be an invisible hot
    // spot.
    if (picture) Add_Picture_to_Scrollable_View_Area(area, picture, x1, y1, x2, y2, key_colour);
    Add_Click(area, x1, y1, x2, y2, value, target);
  } else if (inactive_picture) {
    Add_Picture_to_Scrollable_View_Area(area, inactive_picture, x1, y1, x2, y2, key_colour);
  }
  // The last argument tells whether help may be attached; an inactive item is recorded with 0 and
  // gets none.
  Set_Widget_Last_Item(x1, x2, y1, y2, state != nullptr);
  return static_cast<int>(width);
}

namespace {

// The 12 x 12 picture of a picture radio button or check box at (x, y - 10),
// left of its hidden box: one of four by enabled and marked (none drawn when
// that one is null). The width the button takes.
int Add_Marker_Picture(int area, int x, int y, int on, int marked, const char *marked_on,
                       const char *unmarked_on, const char *marked_off, const char *unmarked_off,
                       int *state) {
  // The choice is made once, when the item is added, from the values at that moment. For x = 100,
  // y = 50 the picture covers 100 to 112 and 40 to 52.
  const char *picture =
      on ? (marked ? marked_on : unmarked_on) : (marked ? marked_off : unmarked_off);
  if (picture)
    Add_Picture_to_Scrollable_View_Area(area, picture, x, y - 10, x + 12, y + 2, White());
  Set_Widget_Last_Item(x, x + 12, y - 10, y + 2, state != nullptr);
  // The same 20 pixels by which the callers shift the real button to the right.
  return 20;
}

} // namespace

// The real radio button, with an empty label, does the work at x + 20; the picture at x only
// mirrors its state. A null state and a state of 0 both show an inactive picture, and a null
// variable counts as not selected.
int Add_Picture_Radio_Button(int area, double x, double y, int value, int *variable,
                             const char *selected, const char *unselected,
                             const char *selected_inactive, const char *unselected_inactive,
                             int *state) {
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  const int on = state && *state;
  Add_Radio_Button_to_Scrollable_View_Area(area, ix + 20, iy, "", Get_Widget_Font(), White(), value,
                                           variable, state);
  return Add_Marker_Picture(area, ix, iy, on, variable && *variable == value, selected, unselected,
                            selected_inactive, unselected_inactive, state);
}

// Built like the radio button, but a nonzero *value counts as checked and a null value as
// unchecked.
int Add_Picture_Check_Box(int area, double x, double y, int *value, const char *checked,
                          const char *unchecked, const char *checked_inactive,
                          const char *unchecked_inactive, int *state) {
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  const int on = state && *state;
  Add_Check_Box_to_Scrollable_View_Area(area, ix + 20, iy, "", Get_Widget_Font(), White(), value,
                                        state);
  return Add_Marker_Picture(area, ix, iy, on, value && *value, checked, unchecked, checked_inactive,
                            unchecked_inactive, state);
}

// Adds nothing and returns 0 without a view area. A null state leaves the label in its enabled
// look.
int Add_Delete_Loads_Button(int x, int y, const char *hint, int value, int *target, int *state) {
  const int area = Get_Widget_View_Area();
  if (area < 0) return 0;
  Add_Picture_Button_to_Scrollable_View_Area(area, x, y, 51, 36, Import_Buttons_Bitmap, 36,
                                             Nearest_RGB_Color(198, 222, 228), Hand_Cursor, hint,
                                             value, target, state);
  Set_Widget_Last_Item(x, x + 51, y, y + 36, state != nullptr);
  return Add_Text_Label(x + 51, y + 12, ".... alle Lastkollektive löschen", state ? *state : 1);
}

// Lays out text, logo, text and button from left to right, with end as the running right edge. The
// button gets its own enabled cell, since it also depends on Is_Kraftor_Available, which the
// caller's state knows nothing of.
int Add_Member_Import_Button(int x, int y, const char *label, int value, int *target, int *state) {
  const int on = state ? *state : 1;
  int *enabled = Enabled_Copy(Is_Kraftor_Available() ? on : 0);
  char text[100];
  // The label is cut to 99 characters.
  snprintf(text, sizeof text, "%s", label ? label : "Lagergrößen importieren aus ");
  const int area = Get_Widget_View_Area();
  int end = x + 21;
  if (area >= 0) {
    // Each label returns its width, which moves end on. When the item is off, a text takes the
    // place of the 55 pixel logo.
    end = x + Add_Text_Label(x, y, text, on);
    if (on) {
      Add_Picture_to_Scrollable_View_Area(area, Member_Family_Bitmap, end, y - 12, end + 55, y + 2,
                                          White());
      end += 55;
    } else {
      end += Add_Text_Label(end, y, "Kelvo-", *enabled);
    }
    end += Add_Text_Label(end, y, "Programmen ...", on);
  }
  const int bx = end + 3, by = y - 23;
  Add_Picture_Button_to_Scrollable_View_Area(
      area, bx, by, 51, 33, Import_Buttons_Bitmap, 0, White(), Hand_Cursor,
      "Werte aus Zek-Bauteil\nimportieren", value, target, enabled);
  Set_Widget_Last_Item(bx, bx + 51, by, by + 33, state != nullptr);
  // The 54 are the gap of 3 and the button's 51 pixels. If the texts and the logo take 295, the
  // button starts at x + 298 and the result is 349.
  return end - x + 54;
}

// The button gets a snapshot of the state, and a null state is copied as 1, so the button is
// enabled; the item is still recorded without a state, and no hover help can be attached to it.
int Add_Ascii_Import_Button(int x, int y, const char *label, int value, int *target, int *state) {
  const int area = Get_Widget_View_Area();
  if (area < 0) return 0;
  const int on = state ? *state : 1;
  char text[160];
  snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
  const int width = Add_Text_Label(x, y, text, on);
  const int bx = x + width + 3, by = y - 16;
  Add_Picture_Button_to_Scrollable_View_Area(
      area, bx, by, 51, 36, Import_Buttons_Bitmap, 76, White(), Hand_Cursor,
      "Werte aus ASCII-Datei\nimportieren", value, target, Enabled_Copy(on));
  Set_Widget_Last_Item(bx, bx + 51, by, by + 36, state != nullptr);
  return width + 54;
}

// Here the caller's state pointer goes to the button itself, not a copy, so the cell has to live
// as long as the item.
int Add_Explorer_Button(int x, int y, int value, int *target, int *state) {
  const int area = Get_Widget_View_Area();
  if (area < 0) return 0;
  Add_Picture_Button_to_Scrollable_View_Area(
      area, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240), Hand_Cursor,
      "Aufruf Eplorer um Datei zu finden", value, target, state);
  Set_Widget_Last_Item(x, x + 38, y, y + 38, state != nullptr);
  return 38;
}

int Add_Rollover_Picture_Button(int area, double x, double y, double height, double width,
                                int vertical_mode, int horizontal_mode, const char *picture,
                                const char *inactive_picture, const char *rollover_picture,
                                const char *inactive_rollover_picture, int key_colour, int value,
                                int *target, int *state) {
  if (!Hover_Registered) return 0;
  int x1, y1;
  Place(x, y, width, height, vertical_mode, horizontal_mode, &x1, &y1);
  const int x2 = x1 + static_cast<int>(width), y2 = y1 + static_cast<int>(height);
  // As with the click area, the pointer alone selects the active or the inactive pair of pictures.
  const char *shown = state ? picture : inactive_picture;
  const char *rollover = state ? rollover_picture : inactive_rollover_picture;
  if (shown) Add_Picture_to_Scrollable_View_Area(area, shown, x1, y1, x2, y2, key_colour);
  if (state) Add_Click(area, x1, y1, x2, y2, value, target);
  if (rollover) {
    // With the table full the button still shows and can be clicked, only the rollover is missing.
    // The entry keeps the picture names as pointers, so the strings must stay valid while the
    // entry is in use.
    if (Text_Button_Entry *entry = New_Text_Button()) {
      entry->normal_picture = shown;
      entry->rollover_picture = rollover;
      entry->x1 = x1;
      entry->x2 = x2;
      entry->y1 = y1;
      entry->y2 = y2;
      entry->key_colour = key_colour;
    }
  }
  Set_Widget_Last_Item(x1, x2, y1, y2, state != nullptr);
  return static_cast<int>(width);
}

namespace {

// The common part of the framed and bitmap text buttons: frame, label,
// click area and the entry; the index of the entry or -1.
int Text_Button(int area, int x1, int y1, int width, int label_colour, int frame_colour,
                const char *label, int value, int *target, int *state, const char *normal,
                const char *rollover) {
  // Both corners belong to the button: a width of 80 at x1 = 10 ends at 89, and the 18 rows from
  // y1 = 20 end at 37.
  const int x2 = x1 + width - 1, y2 = y1 + TEXT_BUTTON_HEIGHT - 1;
  if (state) Add_Click(area, x1, y1, x2, y2, value, target);
  Frame(area, x1, y1, x2, y2, frame_colour);
  int index = -1;
  // Without a label there is a frame and perhaps a click area but no entry, so no rollover either,
  // and the result is -1.
  if (label && *label) {
    int lx, ly;
    Centre_Label(label, x1, y1, width, &lx, &ly);
    Add_Text_to_Scrollable_View_Area(area, lx, ly, label, 0, label_colour, 0);
    if (Text_Button_Entry *entry = New_Text_Button()) {
      index = static_cast<int>(entry - Button_Entries);
      entry->normal_picture = normal;
      entry->rollover_picture = rollover;
      entry->x1 = x1;
      entry->x2 = x2;
      entry->y1 = y1;
      entry->y2 = y2;
      // A negative key colour makes the hover pass take white as the transparent colour.
      entry->key_colour = -1;
      // The label is copied and cut to 99 characters, so the caller's string isn't needed for the
      // rollover.
      snprintf(entry->label, sizeof entry->label, "%s", label);
      // Bold applies to the rollover only: the label in the view area is added with style 0, and
      // the hover pass thickens that of an active button.
      entry->style = state ? WIDGET_STYLE_BOLD : 0;
      entry->label_x = lx;
      entry->label_y = ly;
      entry->label_colour = label_colour;
    }
  }
  Set_Widget_Last_Item(x1, x2, y1, y2, state != nullptr);
  return index;
}

} // namespace

int Add_Framed_Text_Button(int area, int x, int y, int width, int vertical_mode,
                           int horizontal_mode, int label_colour, int frame_colour, int unused,
                           const char *label, int value, int *target, int *state) {
  (void)unused;
  if (!Hover_Registered) return 0;
  int x1, y1;
  Place_Text_Button(x, y, width, vertical_mode, horizontal_mode, &x1, &y1);
  // An inactive button overrides both of the caller's colours with greys.
  if (!state) {
    frame_colour = Nearest_RGB_Color(196, 196, 196);
    label_colour = Get_Widget_Grey_Color();
  }
  // With no pictures the rollover consists of the label alone, drawn again over the button. The
  // entry index is dropped, as this function returns the width.
  Text_Button(area, x1, y1, width, label_colour, frame_colour, label, value, target, state, nullptr,
              nullptr);
  return width;
}

int Add_Bitmap_Text_Button(int area, int x, int y, int width, int vertical_mode,
                           int horizontal_mode, const char *label, int value, int *target,
                           int *state) {
  // -1 and not 0, because 0 is a valid entry index.
  if (!Hover_Registered) return -1;
  int x1, y1;
  Place_Text_Button(x, y, width, vertical_mode, horizontal_mode, &x1, &y1);
  const int x2 = x1 + width - 1, y2 = y1 + TEXT_BUTTON_HEIGHT - 1;
  if (state) {
    Add_Picture_to_Scrollable_View_Area(area, "textbuttonbg.bmp", x1, y1, x2, y2, -1);
    return Text_Button(area, x1, y1, width, Nearest_Color_Index(0, 0, 0),
                       Nearest_RGB_Color(144, 144, 144), label, value, target, state,
                       "TextButtonBg.bmp", "TextButtonBg_ro.bmp");
  }
  Add_Picture_to_Scrollable_View_Area(area, "TextButtonBgInaktive.bmp", x1, y1, x2, y2, -1);
  return Text_Button(area, x1, y1, width, Get_Widget_Grey_Color(), Nearest_RGB_Color(196, 196, 196),
                     label, value, target, state, "TextButtonBgInaktive.bmp",
                     "TextButtonBgInaktive_ro.bmp");
}

// Copies the text into the entry, so the caller may release it afterwards. It quietly does nothing
// when the effects are off, the last item is inactive, the text is null or the table is full.
void Set_Item_Hover_Help(const char *text, int below, int horizontal_mode) {
  Widget_Builder_State *s = Get_Widget_Builder_State();
  if (!Hover_Registered || !s->last_state || !text) return;
  if (s->hover_help_count >= HOVER_HELP_CAPACITY) return;
  Hover_Help_Entry *entry = &Help_Entries[s->hover_help_count++];
  memset(entry, 0, sizeof *entry);
  entry->escape_area = s->escape_area;
  // The corners are put in ascending order because Contains can't hit a rectangle whose x1 is
  // greater than its x2.
  entry->x1 = s->last_x1 < s->last_x2 ? s->last_x1 : s->last_x2;
  entry->x2 = s->last_x1 < s->last_x2 ? s->last_x2 : s->last_x1;
  entry->y1 = s->last_y1 < s->last_y2 ? s->last_y1 : s->last_y2;
  entry->y2 = s->last_y1 < s->last_y2 ? s->last_y2 : s->last_y1;
  entry->below = below;
  entry->horizontal_mode = horizontal_mode;
  // Lines end at line feeds; a longer line goes on in the next one.
  const char *at = text;
  // A line holds up to 99 bytes: 120 without a line feed become 99 and 21. Two line feeds in a row
  // give an empty line. A feed right after a full line is swallowed below, so it adds no empty
  // one. Text beyond the fifth line is dropped.
  while (*at && entry->line_count < HOVER_HELP_LINES) {
    int n = 0;
    while (at[n] && at[n] != '\n' && n < HOVER_HELP_LINE_CHARS) ++n;
    memcpy(entry->lines[entry->line_count], at, n);
    entry->lines[entry->line_count++][n] = '\0';
    at += n;
    if (*at == '\n') ++at;
  }
  int widest = 0;
  // Measured in the font that the hover pass draws with, otherwise the box wouldn't fit its text.
  Pop_RFont(WIDGET_FONT_NORMAL);
  for (int i = 0; i < entry->line_count; ++i) {
    const int width = Get_Text_Width(entry->lines[i]);
    if (width > widest) widest = width;
  }
  Push_RFont();
  // Three pixels to the left of the text and six to spare on the right, 12 pixels for each line
  // and 6 over. A widest line of 80 and three lines give a box of 89 x 42.
  entry->box_width = widest + 3 + 6;
  entry->box_height = entry->line_count * 12 + 6;
}

// Help box and rollover are handled one after the other and independently, so both can be up at
// once. Each is drawn when the mouse enters, left alone while it stays, and taken down when a pass
// finds no entry under it.
void Update_Hover_Effects(void) {
  const Widget_Builder_State *s = Get_Widget_Builder_State();
  if (s->view_area < 0 || s->origin_x1 == -1000) {
    // No page to watch: take down what is shown.
    if (Shown.help_shown) Restore_Screen_Rectangle(Shown.hx1, Shown.hy1, Shown.hx2, Shown.hy2);
    if (Shown.rollover_shown) Restore_Screen_Rectangle(Shown.rx1, Shown.ry1, Shown.rx2, Shown.ry2);
    Shown.help_shown = Shown.rollover_shown = 0;
    return;
  }
  int dx, dy, mx = 0, my = 0;
  Screen_Offset(&dx, &dy);
  msStat(&mx, &my, nullptr);
  // The mouse is moved into view-area coordinates, so the entries can be compared as they were
  // stored.
  const int vx = mx - dx, vy = my - dy;

  int inside = 0;
  for (int i = 0; i < s->hover_help_count && !inside; ++i) {
    const Hover_Help_Entry *e = &Help_Entries[i];
    // Entries whose escape area isn't in state 1 are passed over as if they weren't there.
    if (ActivState_of_Button_PS(e->escape_area) != 1) continue;
    if (!Contains(e->x1, e->x2, e->y1, e->y2, vx, vy)) continue;
    inside = 1;
    // A box that is up stays as it is, without flicker; the next one is drawn only after a pass
    // has found the mouse outside and taken the old one down.
    if (Shown.help_shown) break;
    // For an item from 100 to 140 with dx = 50 the centre is 170. A box 89 wide then starts at
    // 170, or at 81 in the mode that ends it at the centre. Vertically it keeps 5 pixels away from
    // the item.
    const int centre = (e->x1 + e->x2) / 2 + dx;
    const int left =
        e->horizontal_mode == HOVER_BOX_ENDS_AT_CENTRE ? centre - e->box_width : centre;
    const int top = e->below ? e->y2 + dy + 5 : e->y1 + dy - 5 - e->box_height;
    // Sets the help half and carries the rollover half over unchanged. The list is evaluated in
    // full before the assignment, so reading Shown inside it is fine.
    Shown = {1,
             left,
             top,
             left + e->box_width - 1,
             top + e->box_height - 1,
             Shown.rollover_shown,
             Shown.rx1,
             Shown.ry1,
             Shown.rx2,
             Shown.ry2,
             Shown.last_button};
    // Has to come before any drawing, since these pixels are what is put back when the box goes.
    Save_Screen_Rectangle(Shown.hx1, Shown.hy1, Shown.hx2, Shown.hy2);
    pxFgc(White());
    pxRect(Shown.hx1, Shown.hy1, Shown.hx2, Shown.hy2);
    pxFgc(Nearest_RGB_Color(64, 64, 64));
    pxLine(Shown.hx1, Shown.hy1, Shown.hx2, Shown.hy1);
    pxLine(Shown.hx2, Shown.hy1, Shown.hx2, Shown.hy2);
    pxLine(Shown.hx2, Shown.hy2, Shown.hx1, Shown.hy2);
    pxLine(Shown.hx1, Shown.hy2, Shown.hx1, Shown.hy1);
    Pop_RFont(WIDGET_FONT_NORMAL);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    for (int line = 0; line < e->line_count; ++line)
      Draw_Label_Text(left + 3, top + 12 + 12 * line, e->lines[line]);
    Push_RFont();
  }
  if (!inside && Shown.help_shown) {
    Restore_Screen_Rectangle(Shown.hx1, Shown.hy1, Shown.hx2, Shown.hy2);
    Shown.help_shown = 0;
  }

  // The second search starts afresh; a hit among the help entries says nothing about the text
  // buttons.
  inside = 0;
  for (int i = 0; i < s->text_button_count && !inside; ++i) {
    const Text_Button_Entry *e = &Button_Entries[i];
    if (ActivState_of_Button_PS(e->escape_area) != 1) continue;
    if (!Contains(e->x1, e->x2, e->y1, e->y2, vx, vy)) continue;
    inside = 1;
    if (Shown.rollover_shown) break;
    Shown.rollover_shown = 1;
    // The index is remembered because the mouse is no longer over the button when its normal
    // picture is needed.
    Shown.last_button = i;
    Shown.rx1 = e->x1 + dx;
    Shown.ry1 = e->y1 + dy;
    Shown.rx2 = e->x2 + dx;
    Shown.ry2 = e->y2 + dy;
    Save_Screen_Rectangle(Shown.rx1, Shown.ry1, Shown.rx2, Shown.ry2);
    if (e->rollover_picture) {
      int r = 255, g = 255, b = 255;
      if (e->key_colour >= 0) pxQCR(e->key_colour, &r, &g, &b);
      pxDrawTransparentDIB(e->rollover_picture, Shown.rx1, Shown.ry1, Shown.rx2, Shown.ry2,
                           ZEK_DIB_STRETCH, -1, r, g, b);
    }
    // The rollover picture is stretched over the whole button and would hide the label, so the
    // label is drawn after it. Bold is made by drawing the text a second time one pixel to the
    // right.
    if (e->label[0]) {
      Pop_RFont(0);
      pxFgc(e->label_colour);
      Draw_Label_Text(e->label_x + dx, e->label_y + dy, e->label);
      if (e->style & WIDGET_STYLE_BOLD)
        Draw_Label_Text(e->label_x + dx + 1, e->label_y + dy, e->label);
      Push_RFont();
    }
  }
  if (!inside && Shown.rollover_shown) {
    // The count may have shrunk since the rollover was drawn, for instance when a page is built
    // anew, so the remembered index is checked before it is used.
    const Text_Button_Entry *e = Shown.last_button >= 0 && Shown.last_button < s->text_button_count
                                     ? &Button_Entries[Shown.last_button]
                                     : nullptr;
    if (e && e->normal_picture) {
      Restore_Screen_Rectangle(Shown.rx1, Shown.ry1, Shown.rx2, Shown.ry2);
      pxDrawTransparentDIB(e->normal_picture, Shown.rx1, Shown.ry1, Shown.rx2, Shown.ry2,
                           ZEK_DIB_STRETCH, -1, 255, 255, 255);
    } else {
      Restore_Screen_Rectangle(Shown.rx1, Shown.ry1, Shown.rx2, Shown.ry2);
    }
    Shown.rollover_shown = 0;
  }
}
