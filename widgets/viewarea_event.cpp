// Events of scrollable view areas: hover, clicks, field editing, popups and
// the hint box.
#include "widgets/viewarea_event.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "widgets/textbox.h"
#include "widgets/viewarea.h"

namespace {

const char *const SETTING_NAMES[SVA_SETTING_COUNT] = {
    "UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey", "UseSheetJumpShortKey"};
int Settings[SVA_SETTING_COUNT];
int Settings_Read = 0;

// The hint box shown last.
int Hint_Shown = 0;
int Hint_X1, Hint_Y1, Hint_X2, Hint_Y2;

// Colours, looked up once.
int Colours_Set = 0;
int Popup_Background, Popup_Highlight, Popup_Track, Arrow_Red;

void Look_Up_Colours() {
  if (Colours_Set) return;
  Popup_Background = Nearest_Color_Index(235, 255, 255);
  Popup_Highlight = Nearest_Color_Index(0, 80, 150);
  Popup_Track = Nearest_Color_Index(201, 237, 237);
  Arrow_Red = Nearest_Color_Index(255, 0, 0);
  Colours_Set = 1;
}

int Any_Setting() {
  for (int s : Settings)
    if (s) return 1;
  return 0;
}

// 1 when the pending key is one that ends a wait under the settings.
int Pending_Key_Ends_Wait() {
  int key = hitkey();
  if (key == -1) return 0;
  return (key == ZEK_KEY_ESC && Settings[SVA_SETTING_BREAK]) ||
         (key == ZEK_KEY_ENTER && Settings[SVA_SETTING_OK]) ||
         (key == ZEK_KEY_F1 && Settings[SVA_SETTING_HELP]);
}

// The area whose event wait runs, for the mask and the end test.
const Scrollable_View_Area *Waiting_Area = nullptr;
// Set when a short-key binding stored its value during the wait.
int Binding_Fired = 0;

// The wait mask; a pending key that ends nothing is left out of it, since
// the library would report the same pending key again at once. The wide
// option adds right presses, a stop flag the library's ticks.
int Hover_Mask() {
  const Scrollable_View_Area *a = Waiting_Area;
  int mask = ZEK_MASK_HOVER;
  if (a && a->wide_events) mask = (mask & ~0xF) | 10;
  if (a && a->stop_flag) mask |= ZEK_MSG_TICK;
  if (Any_Setting() || (a && a->key_events)) {
    mask |= ZEK_MSG_KEY;
    if (hitkey() != -1) mask &= ~ZEK_MSG_KEY;
  }
  return mask;
}

// Stores the value of a short-key binding for the pending key, consuming
// the key; 1 when a binding fired.
int Fire_Key_Binding(const Scrollable_View_Area *a) {
  if (!a) return 0;
  const int key = hitkey();
  const View_Area_Key_Binding *b = nullptr;
  if (key == ZEK_KEY_ESC && Settings[SVA_SETTING_BREAK]) b = &a->escape_key;
  if (key == ZEK_KEY_ENTER && Settings[SVA_SETTING_OK]) b = &a->enter_key;
  if (key == ZEK_KEY_F1 && Settings[SVA_SETTING_HELP]) b = &a->help_key;
  if (!b || !b->target) return 0;
  getkey();
  *b->target = b->value;
  Binding_Fired = 1;
  return 1;
}

// Screen rectangle of the window and the library's scroll position.
struct Area_View {
  int x1, y1, x2, y2; // window on screen
  int sx, sy;         // scroll position
  int w, h;           // window size
};

Area_View View_Of(const Scrollable_View_Area *a) {
  Area_View v;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  v.x1 = a->x1 + dx;
  v.y1 = a->y1 + dy;
  v.x2 = a->x2 + dx;
  v.y2 = a->y2 + dy;
  v.sx = a->scroll_x;
  v.sy = a->scroll_y;
  Inquire_Scrollable_Area_PS(a->handle, &v.sx, &v.sy);
  v.w = a->x2 - a->x1 + 1;
  v.h = a->y2 - a->y1 + 1;
  return v;
}

int Mouse_In(int x1, int y1, int x2, int y2) {
  return M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 && M_YPOS <= y2;
}

void Redraw(int area, const Scrollable_View_Area *a) {
  if (a->activity != 1) return;
  Area_View v = View_Of(a);
  Draw_Scrollable_View_Area(area, v.sx, v.sy, v.x1, v.y1, v.x2, v.y2);
  pxFlsh();
}

// Waits until the left button is up.
void Wait_Left_Release() {
  ZekMessage m;
  InitZekMessage(&m);
  while (M_LEFT) {
    int type = GetZekMessage(ZEK_MSG_BUTTON_UP | ZEK_MSG_MOUSE_MOVE | ZEK_MSG_FRAME, &m);
    if (type == ZEK_MSG_FRAME || getkeymask() == ZEK_KEYMASK_STOP) break;
  }
}

// Picture k of a picture button's row (disabled, normal, hover, pressed)
// drawn into its rectangle.
void Draw_Button_Picture(const Scrollable_View_Item *it, const Area_View &v, int k) {
  int w = it->x2 - it->x1, h = it->y2 - it->y1;
  int tx = v.x1 + it->x1 - v.sx, ty = v.y1 + it->y1 - v.sy;
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(v.x1, v.y1, v.x2, v.y2);
  int r, g, b;
  pxQCR(it->colour, &r, &g, &b);
  pxDrawPartialTransparentDIB(it->text, k * w, it->mode, k * w + w - 1, it->mode + h - 1, tx, ty,
                              tx + w - 1, ty + h - 1, ZEK_DIB_COPY, -1, r, g, b);
  pxView(vx1, vy1, vx2, vy2);
  pxFlsh();
}

// The sliders are active while the content is larger than the window.
void Update_Sliders(const Scrollable_View_Area *a) {
  if (a->vslider) Change_Activity_PS(a->vslider, a->y2 - a->y1 < a->content_height ? 1 : -1);
  if (a->hslider) Change_Activity_PS(a->hslider, a->x2 - a->x1 < a->content_width ? 1 : -1);
}

int Is_Field(const Scrollable_View_Item *it) {
  return it->kind == SVI_FLOAT_FIELD || it->kind == SVI_TEXT_FIELD ||
         it->kind == SVI_CHOICE_FIELD || it->kind == SVI_PICTURE_CHOICE;
}

// Width of a field for hitting and scrolling.
int Field_Width(const Scrollable_View_Item *it) {
  char shown[256];
  switch (it->kind) {
  case SVI_FLOAT_FIELD: {
    Format_Scrollable_View_Field_Text(it, shown, sizeof shown);
    Pop_RFont(it->font);
    int w = Get_Text_Width(shown);
    Push_RFont();
    return w;
  }
  case SVI_TEXT_FIELD: {
    Pop_RFont(it->font);
    int w = it->y2 * (Get_Text_Width("X") + 1);
    Push_RFont();
    return w;
  }
  case SVI_CHOICE_FIELD:
    return it->x2 + 18;
  case SVI_PICTURE_CHOICE:
    return it->x2 + 20;
  }
  return 0;
}

// ---- Popups ------------------------------------------------------------------

struct Popup {
  int x1, y1, x2, y2; // frame on screen
  int row;            // row height
  int rows;           // rows shown
  int count;
  int first;
  int current;
  int bar; // 1 with a scroll bar
  // Opened because the edit moved on from the field before: the pointer is
  // not held in it, and a press beside it ends the edit and acts where it
  // lands, as a press beside a short edit does.
  int moved_on;
  const Scrollable_View_Item *item;
};

int Thumb_Length(const Popup &p) {
  int len = p.rows * (p.y2 - p.y1 + 1 - 32) / p.count;
  return len < 6 ? 6 : len;
}

int Thumb_Top(const Popup &p) {
  int track = p.y2 - p.y1 + 1 - 32;
  int range = p.count - p.rows;
  int room = track - Thumb_Length(p);
  return p.y1 + 16 + (range > 0 ? room * p.first / range : 0);
}

void Draw_Entry(const Popup &p, int k) {
  int top = p.y1 + 3 + (k - p.first) * p.row;
  int right = p.bar ? p.x2 - 16 : p.x2 - 2;
  int on = k == p.current;
  if (p.item->kind == SVI_CHOICE_FIELD) {
    pxFgc(on ? Popup_Highlight : Popup_Background);
    pxRect(p.x1 + 2, top, right, top + p.row - 1);
    const Scrollable_View_Choice_Entry &e = p.item->entries[k];
    pxFgc(on ? Popup_Background : e.colour);
    if (e.text) pxText(p.x1 + 7, top + 10, e.text, -1);
  } else {
    int w = p.item->x2, h = p.item->y2;
    pxFgc(on ? WHITE_CI : Popup_Background);
    pxRect(p.x1 + 2, top, right, top + p.row - 1);
    pxDrawPartialTransparentDIB(p.item->text, 0, k * h, w - 1, k * h + h - 1, p.x1 + 10, top + 2,
                                p.x1 + 9 + w, top + 1 + h, ZEK_DIB_COPY, -1, 255, 255, 255);
    if (on) {
      pxFgc(Popup_Highlight);
      pxSLn(ZEK_LINE_SOLID);
      for (int d = 0; d < 2; d++) {
        pxLine(p.x1 + 2 + d, top + d, right - d, top + d);
        pxLine(p.x1 + 2 + d, top + p.row - 1 - d, right - d, top + p.row - 1 - d);
        pxLine(p.x1 + 2 + d, top + d, p.x1 + 2 + d, top + p.row - 1 - d);
        pxLine(right - d, top + d, right - d, top + p.row - 1 - d);
      }
    }
  }
}

void Draw_Popup(const Popup &p) {
  pxFgc(Popup_Background);
  pxRect(p.x1, p.y1, p.x2, p.y2);
  pxFgc(BLACK_CI);
  pxSLn(ZEK_LINE_DOTTED);
  pxLine(p.x1, p.y1, p.x2, p.y1);
  pxLine(p.x2, p.y1, p.x2, p.y2);
  pxLine(p.x2, p.y2, p.x1, p.y2);
  pxLine(p.x1, p.y2, p.x1, p.y1);
  pxSLn(ZEK_LINE_SOLID);
  for (int k = p.first; k < p.first + p.rows && k < p.count; k++) Draw_Entry(p, k);
  if (p.bar) {
    int bx1 = p.x2 - 15, bx2 = p.x2 - 1;
    pxFgc(Popup_Track);
    pxRect(bx1, p.y1 + 1, bx2, p.y2 - 1);
    pxFgc(BLACK_CI);
    int cx = (bx1 + bx2) / 2;
    pxTri(cx, p.y1 + 4, bx1 + 3, p.y1 + 12, bx2 - 3, p.y1 + 12);
    pxTri(cx, p.y2 - 4, bx1 + 3, p.y2 - 12, bx2 - 3, p.y2 - 12);
    pxFgc(Popup_Highlight);
    int t = Thumb_Top(p);
    pxRect(bx1 + 2, t, bx2 - 2, t + Thumb_Length(p) - 1);
  }
  pxFlsh();
}

void Keep_Current_Visible(Popup &p) {
  if (p.current < p.first) p.first = p.current;
  if (p.current >= p.first + p.rows) p.first = p.current - p.rows + 1;
}

// The entry shown in the row under the pointer (a row of the frame's edge
// counts as its nearest entry).
int Entry_Under_Pointer(const Popup &p) {
  int k = p.first + (M_YPOS - p.y1 - 2) / p.row;
  const int last = (p.first + p.rows < p.count ? p.first + p.rows : p.count) - 1;
  if (k > last) k = last;
  if (k < p.first) k = p.first;
  return k;
}

void Scroll_Popup(Popup &p, int by) {
  int first = p.first + by;
  if (first > p.count - p.rows) first = p.count - p.rows;
  if (first < 0) first = 0;
  p.first = first;
}

// The modal loop shared by both popups: 1 and *current set when an entry
// was taken, 0 on a cancel.
int Run_Popup(Popup &p, int *current) {
  Look_Up_Colours();
  p.bar = p.rows < p.count;
  if (p.rows > p.count) p.rows = p.count;
  if (p.rows < 1) p.rows = 1;
  p.current = *current;
  if (p.current < 0 || p.current >= p.count) p.current = 0;
  int first = p.current - p.rows / 2;
  if (first < 0) first = 0;
  p.first = first < p.count - p.rows ? first : p.count - p.rows;

  int mouse_x = M_XPOS, mouse_y = M_YPOS;
  Save_Screen_Rectangle(p.x1, p.y1, p.x2, p.y2);
  if (!p.moved_on) {
    Pop_Mouse_Move_Restriction(p.x1, p.y1, p.x2, p.y2);
    msStCu(p.x1 + 10, p.y1 + 3 + (p.current - p.first) * p.row + p.row / 2);
  }
  Draw_Popup(p);

  int taken = 0, put_back = 0;
  ZekMessage m;
  InitZekMessage(&m);
  for (;;) {
    int type = GetZekMessage(ZEK_MASK_POPUP, &m);
    if (getkeymask() == ZEK_KEYMASK_STOP) break;
    if (type == ZEK_MSG_KEY) {
      int key = getkey();
      if (key == ZEK_KEY_UP || key == ZEK_KEY_DOWN) {
        int c = p.current + (key == ZEK_KEY_UP ? -1 : 1);
        if (c >= 0 && c < p.count) p.current = c;
        Keep_Current_Visible(p);
        Draw_Popup(p);
        continue;
      }
      taken = key == ZEK_KEY_ENTER;
      break;
    }
    if (type == ZEK_MSG_WHEEL) {
      int by = M_SCROLL > 0 ? -1 : 1;
      M_SCROLL = 0;
      int before = p.first;
      Scroll_Popup(p, by);
      p.current += p.first - before;
      Draw_Popup(p);
      continue;
    }
    int in_list = Mouse_In(p.x1, p.y1 + 2, p.bar ? p.x2 - 16 : p.x2, p.y2 - 2);
    if (type == ZEK_MSG_MOUSE_MOVE) {
      if (in_list) {
        const int k = Entry_Under_Pointer(p);
        if (k != p.current) {
          p.current = k;
          Draw_Popup(p);
        }
      }
      continue;
    }
    if (type == ZEK_MSG_LEFT_DOWN) {
      if (p.bar && Mouse_In(p.x2 - 15, p.y1, p.x2, p.y2)) {
        if (M_YPOS < p.y1 + 16 || M_YPOS > p.y2 - 16) {
          // An arrow: one entry now and one every 100 ms while held.
          int by = M_YPOS < p.y1 + 16 ? -1 : 1;
          while (M_LEFT) {
            Scroll_Popup(p, by);
            Draw_Popup(p);
            ZekSleep(100);
            Get_Mouse_Event();
          }
        } else if (M_YPOS < Thumb_Top(p)) {
          p.first = 0;
          Draw_Popup(p);
        } else if (M_YPOS >= Thumb_Top(p) + Thumb_Length(p)) {
          p.first = p.count - p.rows;
          Draw_Popup(p);
        } else {
          // Thumb dragged: the list follows the pointer.
          int grab = M_YPOS - Thumb_Top(p);
          int track = p.y2 - p.y1 + 1 - 32 - Thumb_Length(p);
          while (M_LEFT) {
            int t = GetZekMessage(ZEK_MASK_DRAG, &m);
            if (t == ZEK_MSG_TICK) continue;
            if (track > 0) {
              int pos = M_YPOS - grab - (p.y1 + 16);
              p.first = 0;
              Scroll_Popup(p, pos * (p.count - p.rows) / track);
              Draw_Popup(p);
            }
          }
        }
        continue;
      }
      // A press on the list takes the entry under the pointer; one beside a
      // list the user opened cancels it and goes no further, one beside a
      // list the edit moved on to ends it and acts where it lands.
      taken = Mouse_In(p.x1, p.y1, p.x2, p.y2);
      if (taken) p.current = Entry_Under_Pointer(p);
      if (!taken && p.moved_on) {
        ZekPutBackPress(&m);
        put_back = 1;
      }
      break;
    }
  }
  if (!put_back) Wait_Left_Release();
  if (!p.moved_on) {
    Push_Mouse_Move_Restriction();
    // The pointer goes back to where it was unless the user has moved it
    // off the list.
    if (Mouse_In(p.x1, p.y1, p.x2, p.y2)) msStCu(mouse_x, mouse_y);
  }
  Restore_Screen_Rectangle(p.x1, p.y1, p.x2, p.y2);
  pxFlsh();
  // The second press of a double click on an entry is not for the page; a
  // press put back is, once.
  if (!put_back) Zek_Dialog_Closed();
  if (taken) *current = p.current;
  return taken;
}

// Choice popup under or over the field at screen (x, y).
int Run_Choice_Popup(const Scrollable_View_Item *it, int x, int y, int moved_on) {
  Look_Up_Colours();
  int count = it->extra;
  if (count <= 0 || !it->entries || !it->variable) return 0;
  // The field's down arrow in red while the popup is open.
  int aw = ((it->x2 + 1) / 2) * 2;
  pxFgc(Arrow_Red);
  pxTri(x + aw + 11, y - 7, x + aw + 20, y - 7, x + aw + 15, y - 2);
  pxFlsh();
  Popup p;
  memset(&p, 0, sizeof p);
  p.item = it;
  p.moved_on = moved_on;
  p.row = 13;
  p.count = count;
  int width = ((it->x2 + 1) / 2) * 2 + 32;
  p.x1 = x - 7;
  p.x2 = p.x1 + width - 1;
  int height = count * 13 + 6;
  int below = NPIXEL_Y - y;
  p.rows = count;
  if (height < below - 30) {
    p.y1 = y + 5;
  } else if (height < y - 30) {
    p.y1 = y - height - 13;
  } else if (y > below) {
    p.rows = (y - 48) / 13;
    p.y1 = y - p.rows * 13 - 19;
  } else {
    p.rows = (below - 48) / 13;
    p.y1 = y + 5;
  }
  if (p.rows < 1) p.rows = 1;
  if (p.rows > count) p.rows = count;
  p.y2 = p.y1 + p.rows * 13 + 6 - 1;
  return Run_Popup(p, it->variable);
}

// Picture choice popup for the field at screen (x, y) in a window from
// top to bottom.
int Run_Picture_Choice_Popup(const Scrollable_View_Item *it, int top, int bottom, int x, int y,
                             int moved_on) {
  int count = it->extra;
  if (count <= 0 || !it->variable) return 0;
  Popup p;
  memset(&p, 0, sizeof p);
  p.item = it;
  p.moved_on = moved_on;
  p.row = it->y2 + 4;
  p.count = count;
  p.x1 = x;
  p.x2 = x + ((it->x2 + 1) / 2) * 2 + 20 - 1;
  int box_h = it->y2 + 5;
  int height = count * p.row + 6;
  int room_below = bottom - (y + box_h);
  int room_above = y - top;
  p.rows = count;
  if (height + 7 <= room_below) {
    p.y1 = y + box_h;
  } else if (height + 15 <= room_above) {
    p.y1 = y - height;
  } else if (room_above > room_below) {
    p.rows = (y - top - 33) / p.row;
    p.y1 = y - p.rows * p.row - 6;
  } else {
    p.rows = (room_below - 25) / p.row;
    p.y1 = y + box_h;
  }
  int screen_rows = (NPIXEL_Y - y - p.row - 10) / p.row;
  if (p.rows * 3 < count && screen_rows > p.rows) {
    p.rows = screen_rows < count / 2 ? screen_rows : count / 2;
    p.y1 = y + box_h;
  }
  if (p.rows < 1) p.rows = 1;
  if (p.rows > count) p.rows = count;
  p.y2 = p.y1 + p.rows * p.row + 6 - 1;
  return Run_Popup(p, it->variable);
}

// ---- Names and bounds of number fields -----------------------------------------

void Append_Trimmed(char *name, size_t size, const char *text, const char *separator) {
  std::string piece(text ? text : "");
  while (!piece.empty() && (piece.back() == ' ' || piece.back() == '=' || piece.back() == ':'))
    piece.pop_back();
  if (piece.empty()) return;
  const size_t used = std::strlen(name);
  std::snprintf(name + used, size - used, "%s%s", used ? separator : "", piece.c_str());
}

// The name of a number field for its messages: the one its bounds give,
// else the texts of its line: the line's first text and the symbol (with
// its subscript, 2 px lower) just left of the field.
void Field_Name(const Scrollable_View_Area *a, const Scrollable_View_Item *f, char *name,
                size_t size) {
  name[0] = '\0';
  if (f->bounds && f->bounds->name[0]) {
    std::snprintf(name, size, "%s", f->bounds->name);
    return;
  }
  const Scrollable_View_Item *first = nullptr, *nearest = nullptr, *subscript = nullptr;
  for (const Scrollable_View_Item *it = a->first_item; it; it = it->next) {
    if (it->kind != SVI_TEXT || !it->text || it->x1 >= f->x1) continue;
    const int dy = it->y1 - f->y1;
    if (dy >= -1 && dy <= 1) {
      if (!first || it->x1 < first->x1) first = it;
      if (!nearest || it->x1 > nearest->x1) nearest = it;
    }
  }
  for (const Scrollable_View_Item *it = a->first_item; it && nearest; it = it->next) {
    const int dy = it->y1 - f->y1;
    if (it->kind == SVI_TEXT && it->text && dy >= 2 && dy <= 3 && it->x1 > nearest->x1 &&
        it->x1 < f->x1 && (!subscript || it->x1 < subscript->x1))
      subscript = it;
  }
  if (first) Append_Trimmed(name, size, first->text, " ");
  if (nearest && nearest != first) Append_Trimmed(name, size, nearest->text, " ");
  if (subscript) Append_Trimmed(name, size, subscript->text, "");
}

// Edits one field (popup or short edit), clicked or moved on to from the
// field before; the library's or popup's result.
int Edit_Field(int area, Scrollable_View_Area *a, Scrollable_View_Item *it, int moved_on) {
  Area_View v = View_Of(a);
  int x = v.x1 + it->x1 - v.sx, y = v.y1 + it->y1 - v.sy;
  int result = 0;
  switch (it->kind) {
  case SVI_PICTURE_CHOICE:
    result = Run_Picture_Choice_Popup(it, v.y1, v.y2, x, y, moved_on);
    break;
  case SVI_CHOICE_FIELD:
    result = Run_Choice_Popup(it, x, y, moved_on);
    break;
  case SVI_FLOAT_FIELD:
    result = Edit_Scrollable_View_Number_Field(area, it, x, y);
    break;
  case SVI_TEXT_FIELD: {
    if (!it->text) break;
    int editable = it->extra > 0 ? it->extra : 0;
    int shown = it->y2 > 0 ? it->y2 : editable;
    // The edit may take up to the shown length when it is the larger, so
    // the work buffer has room for both; only the editable length returns.
    std::vector<char> work((editable > shown ? editable : shown) + 1, 0);
    strncpy(work.data(), it->text, editable);
    work[editable] = 0;
    if (shown < editable) Set_Short_Edit_Text_Scrollmode(editable);
    result = Short_Edit_Text(x - 8, y - 14, work.data(), shown, 0);
    work[editable] = 0;
    memcpy(it->text, work.data(), strlen(work.data()) + 1);
    break;
  }
  }
  if (it->change_function) {
    if (it->kind == SVI_FLOAT_FIELD)
      it->change_function(0, it->number);
    else if (it->kind != SVI_TEXT_FIELD && it->variable)
      it->change_function(*it->variable, nullptr);
  }
  (void)area;
  return result;
}

// Scrolls a field into view at once (no steps).
void Show_Field(int area, Scrollable_View_Area *a, const Scrollable_View_Item *it) {
  Area_View v = View_Of(a);
  int w = Field_Width(it);
  int x1 = it->x1 - 9, y1 = it->y1 - 13, x2 = it->x1 + w + 6, y2 = it->y1 + 5;
  int sx = v.sx, sy = v.sy;
  if (x1 < sx)
    sx = x1;
  else if (x2 > sx + v.w)
    sx = x2 - v.w;
  if (y1 < sy)
    sy = y1;
  else if (y2 > sy + v.h)
    sy = y2 - v.h;
  if (sx < 0) sx = 0;
  if (sy < 0) sy = 0;
  if (sx == v.sx && sy == v.sy) return;
  Set_Scrollable_Area_PS(a->handle, sx, sy);
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  Update_Sliders(a);
  Redraw(area, a);
}

// Field editing from a click: this field, then the following ones while
// the edits are confirmed.
void Edit_Fields_From(int area, Scrollable_View_Area *a, Scrollable_View_Item *it) {
  Wait_Left_Release();
  // Keys typed before the click are not for the field; those typed since
  // the press (the user types at once) are.
  Drop_Keys_Before_Last_Press();
  int result = Edit_Field(area, a, it, 0);
  while (result) {
    Redraw(area, a);
    Scrollable_View_Item *next = it->next;
    while (next && !(Is_Field(next) && Is_Scrollable_View_Item_Enabled(next))) next = next->next;
    if (!next) break;
    it = next;
    Show_Field(area, a, it);
    result = Edit_Field(area, a, it, 1);
  }
  Redraw(area, a);
}

// The click at the mouse position; the item's result.
int Handle_Click(int area, Scrollable_View_Area *a) {
  Area_View v = View_Of(a);
  int mx = M_XPOS - v.x1 + v.sx, my = M_YPOS - v.y1 + v.sy;
  for (Scrollable_View_Item *it = a->first_item; it; it = it->next) {
    int enabled = Is_Scrollable_View_Item_Enabled(it);
    switch (it->kind) {
    case SVI_CHECK_BOX:
    case SVI_RADIO_BUTTON: {
      // The label clicks as wide as it is drawn: in its own font, a bold
      // one (mode 1) twice 1 px apart.
      int right = it->x1 - 9;
      if (it->text) {
        Pop_RFont(it->font);
        right = it->x1 + Get_Text_Width(it->text) + (it->mode ? 1 : 0);
        Push_RFont();
      }
      if (!enabled || mx < it->x1 - 20 || mx > right || my < it->y1 - 10 || my > it->y1 + 2) break;
      if (!it->variable) return 0;
      if (it->kind == SVI_CHECK_BOX)
        *it->variable = 1 - (*it->variable != 0);
      else
        *it->variable = it->value;
      if (it->change_function) it->change_function(*it->variable, nullptr);
      Redraw(area, a);
      return 1;
    }
    case SVI_FLOAT_FIELD:
    case SVI_TEXT_FIELD:
    case SVI_CHOICE_FIELD: {
      int w = Field_Width(it);
      if (!enabled || mx < it->x1 - 6 || mx > it->x1 + w + 6 || my < it->y1 - 13 || my > it->y1 + 5)
        break;
      if (it->y1 - v.sy < 12 || it->y1 + 2 >= v.sy + v.h) break;
      Edit_Fields_From(area, a, it);
      return 1;
    }
    case SVI_PICTURE_CHOICE:
      if (!enabled || mx < it->x1 || mx > it->x1 + it->x2 + 20 || my < it->y1 ||
          my > it->y1 + it->y2 + 5)
        break;
      Edit_Fields_From(area, a, it);
      return 1;
    case SVI_CLICK_AREA:
      if (mx < it->x1 || mx > it->x2 || my < it->y1 || my > it->y2) break;
      if (it->target) *it->target = it->value;
      Redraw(area, a);
      return 1;
    case SVI_PICTURE_BUTTON:
      if (!enabled || mx < it->x1 || mx > it->x2 || my < it->y1 || my > it->y2) break;
      Draw_Button_Picture(it, v, 3);
      Wait_Left_Release();
      Draw_Button_Picture(it, v, 1);
      if (it->target) *it->target = it->value;
      Redraw(area, a);
      return 1;
    case SVI_OPTION_TEXT:
      // The text's line: its width, from 10 px above the base line to 2 below.
      if (!it->target || mx < it->x1 - 2 || mx > it->x2 + 4 || my < it->y1 - 10 || my > it->y1 + 2)
        break;
      *it->target = it->value;
      Redraw(area, a);
      return 1;
    case SVI_TEXT_BOX:
      if (mx < it->x1 || mx > it->x2 || my < it->y1 || my > it->y2) break;
      if (!enabled) break;
      Handle_Text_Box_Event(it, v.x1 + it->x1 - v.sx, v.y1 + it->y1 - v.sy, v.x1 + it->x2 - v.sx,
                            v.y1 + it->y2 - v.sy);
      return 0;
    }
  }
  return 0;
}

// The item under the mouse that reacts to hovering, or null.
Scrollable_View_Item *Hovered_Item(const Scrollable_View_Area *a, const Area_View &v) {
  int mx = M_XPOS - v.x1 + v.sx, my = M_YPOS - v.y1 + v.sy;
  for (Scrollable_View_Item *it = a->first_item; it; it = it->next) {
    if (mx < it->x1 || mx > it->x2 || my < it->y1 || my > it->y2) continue;
    if (it->kind == SVI_PICTURE_BUTTON && Is_Scrollable_View_Item_Enabled(it)) return it;
    if (it->kind == SVI_CLICK_AREA && (it->extra || it->text)) return it;
  }
  return nullptr;
}

// 1 when the hover wait ends here: the mouse left the window (or the
// event rectangle), a press, a stop, an ending key or the stop flag.
int Wait_Ends(const Area_View &v) {
  const Scrollable_View_Area *a = Waiting_Area;
  if (a && a->stop_flag && *a->stop_flag) return 1;
  int inside = Mouse_In(v.x1, v.y1, v.x2, v.y2);
  if (a && a->event_rect) {
    const int ox = v.x1 - v.sx, oy = v.y1 - v.sy;
    inside = Mouse_In(ox + a->event_x1, oy + a->event_y1, ox + a->event_x2, oy + a->event_y2);
  }
  if (Fire_Key_Binding(a)) return 1;
  return !inside || M_LEFT || getkeymask() == ZEK_KEYMASK_STOP || Pending_Key_Ends_Wait();
}

// A wheel turn that ends the wait scrolls the window, when it was turned
// over it, as the slider's arrows do; M_SCROLL is taken.
void Take_Wheel(Scrollable_View_Area *a, const ZekMessage &m) {
  const int notches = m.wheel != 0 ? m.wheel : M_SCROLL;
  M_SCROLL = 0;
  const Area_View v = View_Of(a);
  if (!Mouse_In(v.x1, v.y1, v.x2, v.y2)) return;
  if (Wheel_Scrollable_Area_PS(a->handle, notches))
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

void Track_Scrollable_View_Area_Hover(Scrollable_View_Area *a) {
  ZekMessage m;
  InitZekMessage(&m);
  // A new size of the frame ends the wait: the program lays its window out.
  const int frame_width = NPIXEL_X, frame_height = NPIXEL_Y;
  auto resized = [&] { return NPIXEL_X != frame_width || NPIXEL_Y != frame_height; };
  int look_first = 1;
  for (;;) {
    if (!look_first && GetZekMessage(Hover_Mask(), &m) == ZEK_MSG_WHEEL) {
      Take_Wheel(a, m);
      return;
    }
    look_first = 0;
    Area_View v = View_Of(a);
    if (resized() || Wait_Ends(v)) return;
    Scrollable_View_Item *it = Hovered_Item(a, v);
    if (!it) continue;
    int shape = it->extra, set = 0;
    if (it->kind == SVI_PICTURE_BUTTON) Draw_Button_Picture(it, v, 2);
    if (shape) {
      setMouseCursor(shape);
      set = 1;
    }
    const char *hint = it->kind == SVI_PICTURE_BUTTON ? it->text2 : it->text;
    if (hint) Show_Hint_Text(hint, 1);
    int type = 0;
    for (;;) {
      type = GetZekMessage(Hover_Mask(), &m);
      if (type == ZEK_MSG_WHEEL || resized() || Wait_Ends(v)) break;
      int mx = M_XPOS - v.x1 + v.sx, my = M_YPOS - v.y1 + v.sy;
      if (mx < it->x1 || mx > it->x2 || my < it->y1 || my > it->y2) break;
    }
    if (hint) Show_Hint_Text(nullptr, 0);
    if (it->kind == SVI_PICTURE_BUTTON) Draw_Button_Picture(it, v, 1);
    if (set) setMouseCursor(0);
    if (type == ZEK_MSG_WHEEL) Take_Wheel(a, m);
    if (type == ZEK_MSG_WHEEL || resized() || getkeymask() == ZEK_KEYMASK_STOP) return;
    look_first = 1;
  }
}

} // namespace

int Edit_Scrollable_View_Number_Field(int area, Scrollable_View_Item *item, int x, int y) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || !item || item->kind != SVI_FLOAT_FIELD || !item->number) return 0;
  char name[160];
  Field_Name(a, item, name, sizeof name);
  Set_Short_Edit_Float_Name(name);
  Short_Edit_Float_Rules rules = {};
  rules.shown = item->y2;
  if (const Scrollable_View_Value_Bounds *b = item->bounds) {
    rules.whole = b->whole;
    rules.bounded = 1;
    rules.low = b->low;
    rules.high = b->high;
  }
  Set_Short_Edit_Float_Rules(&rules);
  return Short_Edit_Float(x - 8, y - 14, item->text, item->number);
}

void Read_Scrollable_View_Area_Settings(void) {
  if (Settings_Read) return;
  Settings_Read = 1;
  for (int k = 0; k < SVA_SETTING_COUNT; k++) {
    char buffer[21] = "";
    Settings[k] = 0;
    int value = 0;
    if (ZekGetUserString(SETTING_NAMES[k], buffer, 21) && sscanf(buffer, "%d", &value) == 1)
      Settings[k] = value;
  }
}

int Get_Scrollable_View_Area_Setting(int which) {
  if (which < 0 || which >= SVA_SETTING_COUNT) return 0;
  return Settings[which];
}

void Reset_Scrollable_View_Area_Settings(void) {
  Settings_Read = 0;
  for (int &s : Settings) s = 0;
  Hint_Shown = 0;
  Colours_Set = 0;
}

int Handle_Scrollable_View_Area_Event(int area) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || a->handle == -1 || a->handle == SVA_RESERVED_HANDLE) return 0;
  Binding_Fired = 0;
  Waiting_Area = a;
  if (!M_LEFT) Track_Scrollable_View_Area_Hover(a);
  Waiting_Area = nullptr;
  if (Binding_Fired) return 1;
  if (getkeymask() == ZEK_KEYMASK_STOP) return 0;
  if (!M_LEFT) return 0;
  int result = Handle_Click(area, a);
  Wait_Left_Release();
  return result;
}

void Wait_Scrollable_View_Area_Event(int area) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || a->handle == -1 || a->handle == SVA_RESERVED_HANDLE) return;
  Waiting_Area = a;
  Track_Scrollable_View_Area_Hover(a);
  Waiting_Area = nullptr;
}

void Scroll_Scrollable_View_Area_to_Rect(int area, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a || a->handle == -1) return;
  Area_View v = View_Of(a);
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 > a->content_width) x2 = a->content_width;
  if (y2 > a->content_height) y2 = a->content_height;
  if (x1 >= v.sx && x2 <= v.sx + v.w && y1 >= v.sy && y2 <= v.sy + v.h) return;
  int tx = (x1 < v.sx || x2 - x1 >= v.w) ? x1 : x2 - v.w;
  int ty = y2 - y1 < v.h ? (y1 < v.sy ? y1 : y2 - v.h) : y1;
  int max_x = a->content_width - v.w, max_y = a->content_height - v.h;
  if (tx > max_x) tx = max_x;
  if (ty > max_y) ty = max_y;
  if (tx < 0) tx = 0;
  if (ty < 0) ty = 0;
  int start_x = v.sx, start_y = v.sy;
  for (int k = 1; k <= 10; k++) {
    Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
    Set_Scrollable_Area_PS(a->handle, start_x + k * (tx - start_x) / 10,
                           start_y + k * (ty - start_y) / 10);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    Update_Sliders(a);
    if (a->activity == 1) Change_Activity_PS(a->handle, 1);
    pxFlsh();
    if (k < 10) ZekSleep(30);
  }
}

void Show_Hint_Text(const char *text, int show) {
  if (Hint_Shown) {
    Restore_Screen_Rectangle(Hint_X1, Hint_Y1, Hint_X2, Hint_Y2);
    Hint_Shown = 0;
    pxFlsh();
  }
  if (!text || !show) return;
  Pop_RFont(ZEK_FONT_NORMAL);
  int lines = 0, widest = 0;
  for (const char *p = text;;) {
    const char *end = strchr(p, '\n');
    int n = end ? int(end - p) : int(strlen(p));
    int extent[2];
    pxQTxX(p, n, 0, 0, extent, 0);
    if (extent[1] > widest) widest = extent[1];
    lines++;
    if (!end) break;
    p = end + 1;
  }
  int w = widest + 10, h = lines * RFONT_HEIGHT + 5;
  int x1 = M_XPOS, y1 = M_YPOS + 20;
  if (x1 + w - 1 > NPIXEL_X - 1 - 9) x1 = NPIXEL_X - 1 - 9 - (w - 1);
  if (y1 + h - 1 > NPIXEL_Y - 1 - 9) y1 = NPIXEL_Y - 1 - 9 - (h - 1);
  Hint_X1 = x1;
  Hint_Y1 = y1;
  Hint_X2 = x1 + w - 1;
  Hint_Y2 = y1 + h - 1;
  Save_Screen_Rectangle(Hint_X1, Hint_Y1, Hint_X2, Hint_Y2);
  Hint_Shown = 1;
  pxFgc(WHITE_CI);
  pxRect(Hint_X1, Hint_Y1, Hint_X2, Hint_Y2);
  Draw_View_Area_Outline(Hint_X1, Hint_Y1, Hint_X2, Hint_Y2, BLACK_CI, ZEK_LINE_SOLID);
  pxFgc(BLACK_CI);
  int k = 0;
  for (const char *p = text;; k++) {
    const char *end = strchr(p, '\n');
    int n = end ? int(end - p) : int(strlen(p));
    pxText(Hint_X1 + 5, Hint_Y1 + (k + 1) * RFONT_HEIGHT, p, n);
    if (!end) break;
    p = end + 1;
  }
  Push_RFont();
  pxFlsh();
}
