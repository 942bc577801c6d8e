// Prop sheets: the element table and the stack of sheets, registers,
// buttons, help buttons and escape areas, the Edit_Prop_Sheet loop that
// hands the user's input to the elements, and message boxes drawn as small
// sheets when a window shows the frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zeksheet_int.h"

namespace {

// Geometry of the look.
enum {
  TITLE_INSET = 3, // the title bar starts this far inside a framed sheet
  TITLE_HEIGHT = 20,
  SHADOW_WIDTH = 4, // shadow right of and below a sheet
  BUTTON_BORDER = 2,
  CLOSE_WIDTH = 16,
  CLOSE_HEIGHT = 14,
  TAB_LIFT = 2, // unselected tabs start this far below the selected one
  MAX_RASTER_SIDE = 4096,
  MAX_COMMENT = 255,
  PERIODIC_MS = 250
};

const int TITLE_BAR_COLOUR = ZEK_COLOR_RGB(98, 116, 144);
const int TITLE_TEXT_COLOUR = ZEK_COLOR_RGB(255, 255, 255);
const int TOOLTIP_COLOUR = ZEK_COLOR_RGB(255, 255, 225);
const int BLACK = ZEK_COLOR_RGB(0, 0, 0);

struct Rect {
  int x1, y1, x2, y2;
};

bool Inside(const Rect &r, int x, int y) {
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

Rect Moved(const Rect &r, int dx, int dy) {
  return {r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy};
}

struct Sheet {
  int serial; // unique in the process
  Rect rect;  // at definition
  int dx, dy; // dragged since then
  int framed, shadow, kind;
  std::string title;
  int activated;
  Rect kept; // the screen kept under the sheet and its shadow, now
  int *disp_x, *disp_y;
  int click_outside_code;
  int break_code; // close box of the title bar
  int float_auto;
  Zek_Sometimes_Function sometimes;
  std::vector<Zek_Element *> elements;
};

struct Button {
  Button_Raster raster;        // the caller's picture; its bits stay the caller's
  const Button_Raster *source; // tells the library's OK and break pictures
  std::string label;           // text buttons of the message boxes
  std::string comment;
  std::string topic;
  int has_topic;
  int key;
  int action; // 1: the default button
  int framed;
  int pressed;
  std::vector<unsigned int> snap; // the pixels taken as its picture
  int snap_w, snap_h;
};

struct Register {
  int bar_height;
  int selected; // id of the selected member
};

struct Member {
  int register_handle;
};

struct Key_Settings {
  int break_key, ok_key, help_key, jump_key;
};

std::vector<Sheet *> Sheets;
int Next_Serial = 1;
int Next_Handle = 1;
int Next_No_Frame = 0;
int Base_Set = 0;
Rect Base = {0, 0, 0, 0};
const int *Return_Flag = nullptr;
int In_Sometimes = 0;

// Elements removed while an edit runs are freed when the outermost edit has
// ended, since an element's own loop may still be running.
int Edit_Depth = 0;
std::vector<Zek_Element *> Retired;

// The hover comment on the screen.
int Tip_Shown = 0;
int Tip_Button = 0;
Rect Tip_Rect = {0, 0, 0, 0};

// The message box of Show_Message, until Quit_Message.
int Note_Shown = 0;
Rect Note_Kept = {0, 0, 0, 0};

Sheet *Top(void) {
  return Sheets.empty() ? nullptr : Sheets.back();
}

Sheet *Live_Sheet(int serial) {
  for (Sheet *s : Sheets)
    if (s->serial == serial) return s;
  return nullptr;
}

Sheet *Sheet_Of(const Zek_Element *e) {
  if (!e || e->sheet < 1 || e->sheet > static_cast<int>(Sheets.size())) return nullptr;
  return Sheets[static_cast<size_t>(e->sheet - 1)];
}

Rect Sheet_Rect(const Sheet *s) {
  return Moved(s->rect, s->dx, s->dy);
}

Rect Screen_Rect(const Zek_Element *e) {
  const Sheet *s = Sheet_Of(e);
  Rect r = {e->x1, e->y1, e->x2, e->y2};
  return s ? Moved(r, s->dx, s->dy) : r;
}

// Elements draw only while their sheet is shown and on top.
bool Shown(const Zek_Element *e) {
  const Sheet *s = Sheet_Of(e);
  return s && s == Top() && s->activated && e->state != 0;
}

void Normalise(int *a, int *b) {
  if (*a > *b) std::swap(*a, *b);
}

int Flag_Pending(void) {
  return Return_Flag && *Return_Flag == 1;
}

// The loops that follow a held button (buttons, the title bar, the close
// box): what is drawn so far goes to the screen and the message starts
// empty; each turn takes the next release, move or frame change.
void Begin_Hold(ZekMessage *m) {
  pxFlsh();
  InitZekMessage(m);
}
int Next_Hold_Message(ZekMessage *m) {
  return GetZekMessage(ZEK_MSG_BUTTON_UP | ZEK_MSG_MOUSE_MOVE | ZEK_MSG_FRAME, m);
}
// 1 when such a loop has to give up: the return flag was set, or the
// program asked to stop.
int Hold_Given_Up(void) {
  return Flag_Pending() || getkeymask() == ZEK_KEYMASK_STOP;
}

void Free_Element(Zek_Element *e) {
  if (e->ops && e->ops->destroy) e->ops->destroy(e);
  delete e;
}

void Retire_Element(Zek_Element *e) {
  e->sheet = 0;
  e->state = 0;
  if (Edit_Depth > 0)
    Retired.push_back(e);
  else
    Free_Element(e);
}

void Free_Retired(void) {
  std::vector<Zek_Element *> list;
  list.swap(Retired);
  for (Zek_Element *e : list) Free_Element(e);
}

// The end of the process: every sheet left and every retired element is
// freed, nothing drawn. A program may end from inside an edit (its close
// box, the end of the event script, a callback that ends it); the loops
// that could still use a retired element then never resume.
void Free_Sheets_At_Exit(void) {
  for (Sheet *s : Sheets) {
    for (Zek_Element *e : s->elements) Free_Element(e);
    delete s;
  }
  Sheets.clear();
  Free_Retired();
}

// Registered with the first sheet, so that it runs before the table's own
// vectors go.
void Free_Sheets_At_Exit_Once(void) {
  static int registered = 0;
  if (registered) return;
  registered = 1;
  atexit(Free_Sheets_At_Exit);
}

// ---- Look of the sheet ------------------------------------------------------

Rect Title_Bar(const Sheet *s) {
  const Rect r = Sheet_Rect(s);
  return {r.x1 + TITLE_INSET, r.y1 + TITLE_INSET, r.x2 - TITLE_INSET,
          r.y1 + TITLE_INSET + TITLE_HEIGHT - 1};
}

Rect Close_Box(const Sheet *s) {
  const Rect bar = Title_Bar(s);
  const int top = bar.y1 + (TITLE_HEIGHT - CLOSE_HEIGHT) / 2;
  return {bar.x2 - 2 - CLOSE_WIDTH + 1, top, bar.x2 - 2, top + CLOSE_HEIGHT - 1};
}

bool Has_Close_Box(const Sheet *s) {
  return s->framed && s->break_code != 0;
}

void Draw_Close_Box(const Sheet *s, int pressed) {
  const Rect r = Close_Box(s);
  Zek_Sheet_Fill(r.x1, r.y1, r.x2, r.y2, ZEK_ENV_WINDOW);
  Zek_Sheet_Edges(r.x1, r.y1, r.x2, r.y2, pressed ? ZEK_EDGE_SUNKEN : ZEK_EDGE_RAISED);
  const Button_Raster &p = Zek_Close_Raster;
  const int shift = pressed ? 1 : 0;
  Zek_Sheet_Bits(r.x1 + (CLOSE_WIDTH - p.width) / 2 + shift,
                 r.y1 + (CLOSE_HEIGHT - p.height) / 2 + shift, p.width, p.height, p.bytes_per_row,
                 p.bits, ZEK_ENV_TEXT);
}

void Draw_Title_Bar(const Sheet *s);

void Draw_Sheet(const Sheet *s) {
  const Rect r = Sheet_Rect(s);
  Zek_Sheet_Fill(r.x1, r.y1, r.x2, r.y2, ZEK_ENV_WINDOW);
  if (s->shadow) {
    Zek_Sheet_Fill(r.x2 + 1, r.y1 + SHADOW_WIDTH, r.x2 + SHADOW_WIDTH, r.y2 + SHADOW_WIDTH,
                   ZEK_ENV_EDGE_SHADOW);
    Zek_Sheet_Fill(r.x1 + SHADOW_WIDTH, r.y2 + 1, r.x2, r.y2 + SHADOW_WIDTH, ZEK_ENV_EDGE_SHADOW);
  }
  if (!s->framed) return;
  Zek_Sheet_Edges(r.x1, r.y1, r.x2, r.y2, ZEK_EDGE_RAISED);
  Draw_Title_Bar(s);
}

void Draw_Title_Bar(const Sheet *s) {
  const Rect bar = Title_Bar(s);
  Zek_Sheet_Fill(bar.x1, bar.y1, bar.x2, bar.y2, TITLE_BAR_COLOUR);
  // The title's capitals sit in the middle of the bar.
  Zek_Sheet_Text(bar.x1 + 5, bar.y1 + 14, s->title.c_str(), ZEK_FONT_TITLE, TITLE_TEXT_COLOUR,
                 bar.x1, bar.y1, Has_Close_Box(s) ? Close_Box(s).x1 - 3 : bar.x2 - 2, bar.y2);
  if (Has_Close_Box(s)) Draw_Close_Box(s, 0);
}

// ---- Buttons ------------------------------------------------------------------

Button *Button_Of(Zek_Element *e) {
  return e && (e->kind == ZEK_EL_BUTTON || e->kind == ZEK_EL_HELP) ? static_cast<Button *>(e->data)
                                                                   : nullptr;
}

void Draw_Picture(const Button *b, int x, int y, int state) {
  const Button_Raster &p = b->raster;
  if (!p.bits) return;
  if (state < 0) {
    // Greyed: the picture engraved, lit below right.
    Zek_Sheet_Bits(x + 1, y + 1, p.width, p.height, p.bytes_per_row, p.bits, ZEK_ENV_EDGE_LIGHT);
    Zek_Sheet_Bits(x, y, p.width, p.height, p.bytes_per_row, p.bits, ZEK_ENV_TEXT_INACTIVE);
    return;
  }
  Zek_Sheet_Bits(x, y, p.width, p.height, p.bytes_per_row, p.bits, ZEK_ENV_TEXT);
}

void Draw_Snap(const Button *b, const Rect &r, int pressed) {
  const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
  if (w != b->snap_w || h != b->snap_h) return;
  if (!pressed) {
    Zek_Sheet_Write_Pixels(r.x1, r.y1, r.x2, r.y2, b->snap.data());
    return;
  }
  // Pressed: the picture one pixel down and right.
  std::vector<unsigned int> shifted(b->snap.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      shifted[static_cast<size_t>(y * w + x)] =
          b->snap[static_cast<size_t>(std::max(y - 1, 0) * w + std::max(x - 1, 0))];
  Zek_Sheet_Write_Pixels(r.x1, r.y1, r.x2, r.y2, shifted.data());
}

void Draw_Button(Zek_Element *e) {
  Button *b = Button_Of(e);
  if (!b) return;
  const Rect r = Screen_Rect(e);
  const int shift = b->pressed ? 1 : 0;
  if (!b->snap.empty())
    Draw_Snap(b, r, b->pressed);
  else
    Zek_Sheet_Fill(r.x1, r.y1, r.x2, r.y2, ZEK_ENV_WINDOW);
  if (b->snap.empty()) {
    Draw_Picture(b, r.x1 + BUTTON_BORDER + shift, r.y1 + BUTTON_BORDER + shift, e->state);
    if (!b->label.empty()) {
      const int w = Zek_Sheet_Text_Width(b->label.c_str(), ZEK_FONT_NORMAL);
      const int x = (r.x1 + r.x2 + 1 - w) / 2 + shift;
      const int y = (r.y1 + r.y2) / 2 + 5 + shift;
      if (e->state < 0)
        Zek_Sheet_Text(x + 1, y + 1, b->label.c_str(), ZEK_FONT_NORMAL, ZEK_ENV_EDGE_LIGHT, r.x1,
                       r.y1, r.x2, r.y2);
      Zek_Sheet_Text(x, y, b->label.c_str(), ZEK_FONT_NORMAL,
                     e->state < 0 ? ZEK_ENV_TEXT_INACTIVE : ZEK_ENV_TEXT, r.x1, r.y1, r.x2, r.y2);
    }
  }
  if (!b->framed) return;
  Rect edge = r;
  if (b->action) {
    // The default button: a dark outline around its edges.
    Zek_Sheet_Fill(r.x1, r.y1, r.x2, r.y1, BLACK);
    Zek_Sheet_Fill(r.x1, r.y2, r.x2, r.y2, BLACK);
    Zek_Sheet_Fill(r.x1, r.y1, r.x1, r.y2, BLACK);
    Zek_Sheet_Fill(r.x2, r.y1, r.x2, r.y2, BLACK);
    edge = {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1};
  }
  Zek_Sheet_Edges(edge.x1, edge.y1, edge.x2, edge.y2,
                  b->pressed ? ZEK_EDGE_SUNKEN : ZEK_EDGE_RAISED);
}

void Destroy_Button(Zek_Element *e) {
  delete static_cast<Button *>(e->data);
  e->data = nullptr;
}

// What pressing the button does once it is released over it.
int Act_Button(Zek_Element *e, int *code) {
  Button *b = Button_Of(e);
  if (!b) return 0;
  if (e->kind == ZEK_EL_HELP) {
    Helpview(b->has_topic ? b->topic.c_str() : nullptr);
    return 0;
  }
  *code = e->code;
  return 1;
}

// Follows the held left button: the button shows pressed while the pointer
// is over it; releasing it there presses it.
int Press_Button(Zek_Element *e, int x, int y, int button, int *code) {
  (void)x;
  (void)y;
  Button *b = Button_Of(e);
  if (!b || button != 1) return 0;
  const int handle = e->handle;
  b->pressed = 1;
  Draw_Button(e);
  ZekMessage m;
  Begin_Hold(&m);
  for (;;) {
    const int kind = Next_Hold_Message(&m);
    e = Zek_Find_Element(handle);
    if (!e) return 0;
    b = Button_Of(e);
    const int over = Inside(Screen_Rect(e), m.x, m.y) ? 1 : 0;
    if (Hold_Given_Up()) {
      b->pressed = 0;
      if (Shown(e)) Draw_Button(e);
      return 0;
    }
    if (kind == ZEK_MSG_MOUSE_MOVE && over != b->pressed) {
      b->pressed = over;
      if (Shown(e)) Draw_Button(e);
      pxFlsh();
    }
    if (kind == ZEK_MSG_BUTTON_UP && m.button == 1) {
      b->pressed = 0;
      if (Shown(e)) Draw_Button(e);
      pxFlsh();
      return over ? Act_Button(e, code) : 0;
    }
  }
}

// A button pressed by a key: it shows pressed for a moment.
int Key_Button(Zek_Element *e, int *code) {
  Button *b = Button_Of(e);
  if (!b) return 0;
  b->pressed = 1;
  Draw_Button(e);
  pxFlsh();
  b->pressed = 0;
  Draw_Button(e);
  pxFlsh();
  return Act_Button(e, code);
}

const Zek_Element_Ops Button_Ops = {Draw_Button, Press_Button, nullptr, nullptr, Destroy_Button};

int New_Button(int kind, int x, int y, const Button_Raster *raster, int code, int key) {
  Button *b = new Button();
  if (raster) b->raster = *raster;
  b->source = raster;
  b->raster.width = std::min(std::max(b->raster.width, 0), static_cast<int>(MAX_RASTER_SIDE));
  b->raster.height = std::min(std::max(b->raster.height, 0), static_cast<int>(MAX_RASTER_SIDE));
  b->key = key;
  b->framed = 1;
  const int w = b->raster.width, h = b->raster.height;
  const int handle = Zek_Add_Element(kind, x, y, x + w + 2 * BUTTON_BORDER - 1,
                                     y + h + 2 * BUTTON_BORDER - 1, 1, code, &Button_Ops, b);
  if (!handle) delete b;
  return handle;
}

// The text buttons of the message boxes.
int New_Text_Button(int x, int y, int width, int height, const char *label, int code, int key) {
  Button_Raster blank = {width - 2 * BUTTON_BORDER, height - 2 * BUTTON_BORDER, 0, nullptr};
  const int handle = New_Button(ZEK_EL_BUTTON, x, y, &blank, code, key);
  Button *b = Button_Of(Zek_Find_Element(handle));
  if (b) {
    b->source = nullptr;
    b->label = label;
    // Trailing blanks widen the button but are not part of the shown text.
    b->label.erase(b->label.find_last_not_of(' ') + 1);
  }
  return handle;
}

// ---- Hover comments ---------------------------------------------------------------

void Hide_Tip(void) {
  if (!Tip_Shown) return;
  Restore_Screen_Rectangle(Tip_Rect.x1, Tip_Rect.y1, Tip_Rect.x2, Tip_Rect.y2);
  Tip_Shown = 0;
  Tip_Button = 0;
  pxFlsh();
}

void Show_Tip(Zek_Element *e, int x, int y) {
  Button *b = Button_Of(e);
  if (!b || b->comment.empty()) return;
  const int w = Zek_Sheet_Text_Width(b->comment.c_str(), ZEK_FONT_HINT) + 8;
  const int h = 18;
  int x1 = x + 10, y1 = y + 20;
  if (x1 + w > NPIXEL_X) x1 = std::max(0, NPIXEL_X - w);
  if (y1 + h > NPIXEL_Y) y1 = std::max(0, y - h - 4);
  Tip_Rect = {x1, y1, x1 + w - 1, y1 + h - 1};
  Save_Screen_Rectangle(Tip_Rect.x1, Tip_Rect.y1, Tip_Rect.x2, Tip_Rect.y2);
  Zek_Sheet_Fill(Tip_Rect.x1, Tip_Rect.y1, Tip_Rect.x2, Tip_Rect.y2, BLACK);
  Zek_Sheet_Fill(Tip_Rect.x1 + 1, Tip_Rect.y1 + 1, Tip_Rect.x2 - 1, Tip_Rect.y2 - 1,
                 TOOLTIP_COLOUR);
  Zek_Sheet_Text(Tip_Rect.x1 + 4, Tip_Rect.y1 + 13, b->comment.c_str(), ZEK_FONT_HINT, ZEK_ENV_TEXT,
                 Tip_Rect.x1, Tip_Rect.y1, Tip_Rect.x2, Tip_Rect.y2);
  Tip_Shown = 1;
  Tip_Button = e->handle;
  pxFlsh();
}

// ---- Registers -------------------------------------------------------------------

Register *Register_Of(Zek_Element *e) {
  return e && e->kind == ZEK_EL_REGISTER ? static_cast<Register *>(e->data) : nullptr;
}

// A tab shows while it and its register are not hidden and it has a width.
bool Tab_Visible(const Zek_Element *m) {
  if (m->state == 0 || m->x2 <= m->x1) return false;
  const Zek_Element *owner =
      Zek_Find_Element(static_cast<const Member *>(m->data)->register_handle);
  return owner && owner->state != 0;
}

// One tab: its outline only, so that a picture the program drew into the
// tab row shows through. The selected tab stands higher and opens into the
// page below it.
void Draw_Tab(const Rect &m, int page_top, int selected, int state) {
  // Take away both looks' outlines first.
  Zek_Sheet_Fill(m.x1, m.y1, m.x2, m.y1 + TAB_LIFT + 1, ZEK_ENV_WINDOW);
  Zek_Sheet_Fill(m.x1, m.y1, m.x1 + 1, page_top - 1, ZEK_ENV_WINDOW);
  Zek_Sheet_Fill(m.x2 - 1, m.y1, m.x2, page_top - 1, ZEK_ENV_WINDOW);
  const int top = selected ? m.y1 : m.y1 + TAB_LIFT;
  const int bottom = selected ? page_top + 1 : page_top - 1;
  const int light = state < 0 ? ZEK_ENV_EDGE_SHADOW : ZEK_ENV_EDGE_LIGHT;
  const int dark = state < 0 ? ZEK_ENV_EDGE_SHADOW : ZEK_ENV_EDGE_DARK;
  Zek_Sheet_Fill(m.x1 + 2, top, m.x2 - 2, top, light);
  Zek_Sheet_Fill(m.x1 + 1, top + 1, m.x1 + 1, top + 1, light);
  Zek_Sheet_Fill(m.x1, top + 2, m.x1, bottom, light);
  Zek_Sheet_Fill(m.x2 - 1, top + 1, m.x2 - 1, bottom, ZEK_ENV_EDGE_SHADOW);
  Zek_Sheet_Fill(m.x2, top + 2, m.x2, bottom, dark);
  if (selected) Zek_Sheet_Fill(m.x1 + 1, page_top, m.x2 - 2, page_top + 1, ZEK_ENV_WINDOW);
}

void Draw_Register_Handle(int handle) {
  Zek_Element *e = Zek_Find_Element(handle);
  Register *reg = Register_Of(e);
  if (!reg || !Shown(e)) return;
  const Rect r = Screen_Rect(e);
  const int page_top = r.y1 + reg->bar_height;
  Zek_Sheet_Edges(r.x1, page_top, r.x2, r.y2, ZEK_EDGE_RAISED);
  const Sheet *s = Sheet_Of(e);
  const Zek_Element *chosen = nullptr;
  for (const Zek_Element *m : s->elements) {
    if (m->kind != ZEK_EL_MEMBER || !Tab_Visible(m)) continue;
    if (static_cast<const Member *>(m->data)->register_handle != handle) continue;
    if (m->code == reg->selected && !chosen) {
      chosen = m;
      continue;
    }
    Draw_Tab(Screen_Rect(m), page_top, 0, m->state);
  }
  // The selected tab last, over its neighbours' edges.
  if (chosen) Draw_Tab(Screen_Rect(chosen), page_top, 1, chosen->state);
}

void Draw_Register(Zek_Element *e) {
  Draw_Register_Handle(e->handle);
}

void Destroy_Register(Zek_Element *e) {
  delete static_cast<Register *>(e->data);
  e->data = nullptr;
}

void Draw_Member(Zek_Element *e) {
  Draw_Register_Handle(static_cast<Member *>(e->data)->register_handle);
}

int Press_Member(Zek_Element *e, int x, int y, int button, int *code) {
  (void)x;
  (void)y;
  if (button != 1 || !Tab_Visible(e)) return 0;
  const int owner = static_cast<Member *>(e->data)->register_handle;
  Register *reg = Register_Of(Zek_Find_Element(owner));
  if (reg) reg->selected = e->code;
  Draw_Register_Handle(owner);
  pxFlsh();
  *code = e->code;
  return 1;
}

void Destroy_Member(Zek_Element *e) {
  delete static_cast<Member *>(e->data);
  e->data = nullptr;
}

const Zek_Element_Ops Register_Ops = {Draw_Register, nullptr, nullptr, nullptr, Destroy_Register};
const Zek_Element_Ops Member_Ops = {Draw_Member, Press_Member, nullptr, nullptr, Destroy_Member};

// ---- Escape areas ------------------------------------------------------------------

int Press_Escape(Zek_Element *e, int x, int y, int button, int *code) {
  (void)x;
  (void)y;
  (void)button;
  *code = e->code;
  return 1;
}

int Move_Escape(Zek_Element *e, int x, int y, int *code) {
  (void)x;
  (void)y;
  if (!e->mouse_move_events) return 0;
  *code = e->code;
  return 1;
}

int Wheel_Escape(Zek_Element *e, int notches, int *code) {
  (void)notches;
  *code = e->code;
  return 1;
}

const Zek_Element_Ops Escape_Ops = {nullptr, Press_Escape, Move_Escape, Wheel_Escape, nullptr};

// ---- Dispatch ------------------------------------------------------------------------

// The visible elements under the pointer, topmost first: the visible
// controls before the invisible escape areas, each group the element added
// last first, so that a catch-all escape area never hides a button.
std::vector<int> Elements_At(const Sheet *s, int x, int y) {
  std::vector<int> found;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = s->elements.size(); i-- > 0;) {
      const Zek_Element *e = s->elements[i];
      if (e->state == 0 || (e->kind == ZEK_EL_ESCAPE) != (pass == 1)) continue;
      if (e->kind == ZEK_EL_MEMBER && !Tab_Visible(e)) continue;
      if (Inside(Screen_Rect(e), x, y)) found.push_back(e->handle);
    }
  return found;
}

// A press goes to the topmost element with a press operation; an inactive
// one takes it and does nothing. -1 when no element took it.
int Element_Press(const Sheet *s, int x, int y, int button, int *code) {
  for (int handle : Elements_At(s, x, y)) {
    Zek_Element *e = Zek_Find_Element(handle);
    if (!e || !e->ops || !e->ops->press) continue;
    if (e->state < 0) return 0;
    int c = 0;
    const int ends = e->ops->press(e, x, y, button, &c);
    if (ends && c != 0) {
      *code = c;
      return 1;
    }
    return 0;
  }
  return -1;
}

int Element_Move(const Sheet *s, int x, int y, int *code) {
  for (int handle : Elements_At(s, x, y)) {
    Zek_Element *e = Zek_Find_Element(handle);
    if (!e || e->state != 1 || !e->ops || !e->ops->move) continue;
    int c = 0;
    if (e->ops->move(e, x, y, &c) && c != 0) {
      *code = c;
      return 1;
    }
  }
  return 0;
}

int Element_Wheel(const Sheet *s, int x, int y, int notches, int *code) {
  for (int handle : Elements_At(s, x, y)) {
    Zek_Element *e = Zek_Find_Element(handle);
    if (!e || !e->ops || !e->ops->wheel) continue;
    if (e->state < 0) return 0;
    int c = 0;
    if (!e->ops->wheel(e, notches, &c) || c == 0) return 0;
    *code = c;
    return 1;
  }
  return 0;
}

void Update_Tip(const Sheet *s, int x, int y) {
  int over = 0;
  for (int handle : Elements_At(s, x, y)) {
    Zek_Element *e = Zek_Find_Element(handle);
    Button *b = Button_Of(e);
    if (b && e->state == 1) over = b->comment.empty() ? 0 : handle;
    if (b) break;
  }
  if (over == Tip_Button && Tip_Shown) return;
  Hide_Tip();
  if (over) Show_Tip(Zek_Find_Element(over), x, y);
}

// The displacement clamped so that the sheet stays in the screen base (no
// further out where it lies outside already).
void Limit_Offset(const Sheet *s, int *ox, int *oy) {
  int bx1 = 0, by1 = 0, bx2 = NPIXEL_X - 1, by2 = NPIXEL_Y - 1;
  if (Base_Set) bx1 = Base.x1, by1 = Base.y1, bx2 = Base.x2, by2 = Base.y2;
  const Rect r = Sheet_Rect(s);
  const int lx = std::min(bx1 - r.x1, 0), hx = std::max(bx2 - r.x2, 0);
  const int ly = std::min(by1 - r.y1, 0), hy = std::max(by2 - r.y2, 0);
  *ox = std::min(std::max(*ox, lx), hx);
  *oy = std::min(std::max(*oy, ly), hy);
}

// Moves the top sheet's pixels by the offset and puts back the screen it
// uncovers.
void Move_Sheet(Sheet *s, int ox, int oy) {
  const Rect old = s->kept;
  const Rect now = Moved(old, ox, oy);
  const int w = old.x2 - old.x1 + 1, h = old.y2 - old.y1 + 1;
  std::vector<unsigned int> block(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::vector<unsigned int> under(block.size());
  Zek_Sheet_Read_Pixels(old.x1, old.y1, old.x2, old.y2, block.data());
  Restore_Screen_Rectangle(old.x1, old.y1, old.x2, old.y2);
  Save_Screen_Rectangle(now.x1, now.y1, now.x2, now.y2);
  if (s->shadow) {
    // The corners beside the shadow belong to the screen beneath.
    Zek_Sheet_Read_Pixels(now.x1, now.y1, now.x2, now.y2, under.data());
    const int sw = w - SHADOW_WIDTH, sh = h - SHADOW_WIDTH;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((x >= sw && y < SHADOW_WIDTH) || (y >= sh && x < SHADOW_WIDTH))
          block[static_cast<size_t>(y * w + x)] = under[static_cast<size_t>(y * w + x)];
  }
  Zek_Sheet_Write_Pixels(now.x1, now.y1, now.x2, now.y2, block.data());
  s->kept = now;
  s->dx += ox;
  s->dy += oy;
  if (s->disp_x) *s->disp_x = s->dx;
  if (s->disp_y) *s->disp_y = s->dy;
  pxFlsh();
}

// Dragging the title bar: an outline follows the pointer, the sheet moves
// there when the button is released.
void Drag_Sheet(int serial, int x, int y) {
  Sheet *s = Live_Sheet(serial);
  if (!s) return;
  Rect shown = Sheet_Rect(s);
  Zek_Sheet_Xor_Outline(shown.x1, shown.y1, shown.x2, shown.y2);
  ZekMessage m;
  Begin_Hold(&m);
  for (;;) {
    const int kind = Next_Hold_Message(&m);
    s = Live_Sheet(serial);
    if (!s || s != Top()) return;
    if (Hold_Given_Up()) {
      Zek_Sheet_Xor_Outline(shown.x1, shown.y1, shown.x2, shown.y2);
      return;
    }
    if (kind != ZEK_MSG_MOUSE_MOVE && !(kind == ZEK_MSG_BUTTON_UP && m.button == 1)) continue;
    int ox = m.x - x, oy = m.y - y;
    Limit_Offset(s, &ox, &oy);
    const Rect next = Moved(Sheet_Rect(s), ox, oy);
    if (kind == ZEK_MSG_BUTTON_UP) {
      Zek_Sheet_Xor_Outline(shown.x1, shown.y1, shown.x2, shown.y2);
      if (ox || oy) Move_Sheet(s, ox, oy);
      pxFlsh();
      return;
    }
    if (next.x1 != shown.x1 || next.y1 != shown.y1) {
      Zek_Sheet_Xor_Outline(shown.x1, shown.y1, shown.x2, shown.y2);
      shown = next;
      Zek_Sheet_Xor_Outline(shown.x1, shown.y1, shown.x2, shown.y2);
      pxFlsh();
    }
  }
}

// The close box follows the held button like a button.
int Press_Close_Box(int serial) {
  Sheet *s = Live_Sheet(serial);
  int pressed = 1;
  Draw_Close_Box(s, 1);
  ZekMessage m;
  Begin_Hold(&m);
  for (;;) {
    const int kind = Next_Hold_Message(&m);
    s = Live_Sheet(serial);
    if (!s || s != Top()) return 0;
    const int over = Inside(Close_Box(s), m.x, m.y) ? 1 : 0;
    if (Hold_Given_Up()) {
      Draw_Close_Box(s, 0);
      return 0;
    }
    if (kind == ZEK_MSG_MOUSE_MOVE && over != pressed) {
      pressed = over;
      Draw_Close_Box(s, pressed);
      pxFlsh();
    }
    if (kind == ZEK_MSG_BUTTON_UP && m.button == 1) {
      Draw_Close_Box(s, 0);
      pxFlsh();
      return over;
    }
  }
}

int Left_Press(int serial, int x, int y, int *code) {
  Sheet *s = Live_Sheet(serial);
  if (s->framed) {
    if (Has_Close_Box(s) && Inside(Close_Box(s), x, y)) {
      const int break_code = s->break_code;
      if (!Press_Close_Box(serial)) return 0;
      *code = break_code;
      return 1;
    }
    if (Inside(Title_Bar(s), x, y)) {
      Drag_Sheet(serial, x, y);
      return 0;
    }
  }
  const int taken = Element_Press(s, x, y, 1, code);
  if (taken >= 0) return taken;
  s = Live_Sheet(serial);
  if (s && !Inside(Sheet_Rect(s), x, y) && s->click_outside_code != 0) {
    *code = s->click_outside_code;
    return 1;
  }
  return 0;
}

int Setting_On(const char *name) {
  char text[21];
  int value = 0;
  return ZekGetUserString(name, text, sizeof text) && sscanf(text, "%d", &value) == 1 && value == 1;
}

// The first active button of the sheet that satisfies the test, the one
// added last first.
template <typename Test> Zek_Element *Find_Button(const Sheet *s, Test test) {
  for (size_t i = s->elements.size(); i-- > 0;) {
    Zek_Element *e = s->elements[i];
    Button *b = Button_Of(e);
    if (b && e->state == 1 && test(e, b)) return e;
  }
  return nullptr;
}

// Tab and Shift+Tab put the pointer on the next or previous button.
void Jump_To_Button(const Sheet *s, int forward) {
  std::vector<Zek_Element *> buttons;
  for (Zek_Element *e : s->elements)
    if (Button_Of(e) && e->state == 1) buttons.push_back(e);
  if (buttons.empty()) return;
  const int n = static_cast<int>(buttons.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (Inside(Screen_Rect(buttons[static_cast<size_t>(i)]), M_XPOS, M_YPOS)) at = i;
  const int next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
  const Rect r = Screen_Rect(buttons[static_cast<size_t>(next)]);
  Init_Mouse_Position((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
}

int Key_Press(int serial, int key, const Key_Settings &set, int *code) {
  Sheet *s = Live_Sheet(serial);
  Zek_Element *e = Find_Button(s, [&](Zek_Element *, Button *b) { return b->key == key; });
  if (!e && key == ZEK_KEY_ENTER) {
    // Enter confirms, never cancels: a default button that is the cancel
    // picture (the one a dialog's pointer jumps to) hands Enter to the OK
    // button, so that the user's edits are kept.
    Zek_Element *preset = Find_Button(s, [](Zek_Element *, Button *b) { return b->action == 1; });
    const int cancel_preset = preset && Button_Of(preset)->source == SYMBOLIC_BREAK_RASTER;
    if (!cancel_preset) e = preset;
    if (!e && (set.ok_key || cancel_preset))
      e = Find_Button(s, [](Zek_Element *, Button *b) { return b->source == SYMBOLIC_OK_RASTER; });
  }
  if (!e && key == ZEK_KEY_ESC) {
    if (set.break_key) {
      e = Find_Button(s,
                      [](Zek_Element *, Button *b) { return b->source == SYMBOLIC_BREAK_RASTER; });
      if (!e && s->break_code) {
        *code = s->break_code;
        return 1;
      }
    }
    // A popup goes away on Esc as on a click outside it.
    if (!e && s->kind == ZEK_SHEET_POPUP && s->click_outside_code) {
      *code = s->click_outside_code;
      return 1;
    }
  }
  if (!e && key == ZEK_KEY_F1 && set.help_key)
    e = Find_Button(s, [](Zek_Element *h, Button *) { return h->kind == ZEK_EL_HELP; });
  if (e) {
    int c = 0;
    if (Key_Button(e, &c) && c != 0) {
      *code = c;
      return 1;
    }
    return 0;
  }
  if ((key == ZEK_KEY_TAB || key == ZEK_KEY_SHIFT_TAB) && set.jump_key)
    Jump_To_Button(s, key == ZEK_KEY_TAB);
  return 0;
}

// The return flag ends the sheet before the message it came with is
// handled: a press goes back to the input for the loop that waits next.
int Return_For_Flag(int kind, const ZekMessage *m) {
  Return_Flag = nullptr;
  if (kind == ZEK_MSG_LEFT_DOWN || kind == ZEK_MSG_RIGHT_DOWN) ZekPutBackPress(m);
  return ZEK_EDIT_RETURN_FLAG;
}

int Run_Sheet(int serial) {
  Key_Settings set;
  set.break_key = Setting_On("UseSheetBreakShortKey");
  set.ok_key = Setting_On("UseSheetOkShortKey");
  set.help_key = Setting_On("UseSheetHelpShortKey");
  set.jump_key = Setting_On("UseSheetJumpShortKey");
  // The idle ticks let the return flag and the periodic function be looked
  // at; a stop request is for the loops of the elements, not for the sheet.
  const int mask = ZEK_MSG_LEFT_DOWN | ZEK_MSG_RIGHT_DOWN | ZEK_MSG_MOUSE_MOVE | ZEK_MSG_WHEEL |
                   ZEK_MSG_KEY | ZEK_MSG_TICK;
  long last_periodic = Zek_Clock_Ms();
  pxFlsh();
  ZekMessage m;
  InitZekMessage(&m);
  // A change of the frame (a new size above all, whose callback may raise
  // the flag) ends the wait, so that the sheet looks at its flag at once.
  // The wait after such a message leaves it out: a stop request of the
  // element loops would answer every wait for it at once.
  int frame = ZEK_MSG_FRAME;
  for (;;) {
    const int kind = GetZekMessage(mask | frame, &m);
    frame = kind == ZEK_MSG_FRAME ? 0 : ZEK_MSG_FRAME;
    Sheet *s = Live_Sheet(serial);
    if (!s || s != Top()) return ZEK_EDIT_NO_SHEET;
    if (Flag_Pending()) return Return_For_Flag(kind, &m);
    if (s->sometimes && !In_Sometimes && Zek_Clock_Ms() - last_periodic >= PERIODIC_MS) {
      last_periodic = Zek_Clock_Ms();
      In_Sometimes = 1;
      s->sometimes();
      In_Sometimes = 0;
      // The function may have taken the sheet away or raised the flag.
      s = Live_Sheet(serial);
      if (!s || s != Top()) return ZEK_EDIT_NO_SHEET;
      if (Flag_Pending()) return Return_For_Flag(kind, &m);
    }
    int code = 0;
    switch (kind) {
    case ZEK_MSG_LEFT_DOWN:
      Hide_Tip();
      if (Left_Press(serial, m.x, m.y, &code)) return code;
      break;
    case ZEK_MSG_RIGHT_DOWN:
      Hide_Tip();
      if (Element_Press(s, m.x, m.y, 2, &code) == 1) return code;
      break;
    case ZEK_MSG_MOUSE_MOVE:
      Update_Tip(s, m.x, m.y);
      if (Element_Move(s, m.x, m.y, &code)) return code;
      break;
    case ZEK_MSG_WHEEL:
      Hide_Tip();
      if (Element_Wheel(s, m.x, m.y, m.wheel, &code)) return code;
      // The sheet's own elements took the turn (or nothing lay there): it
      // is not left in M_SCROLL for a later loop.
      M_SCROLL = 0;
      break;
    case ZEK_MSG_KEY: {
      Hide_Tip();
      const int key = getkey();
      if (Key_Press(serial, key, set, &code)) return code;
      break;
    }
    default:
      break;
    }
  }
}

// ---- Drawn message boxes ----------------------------------------------------------

// A disc of the diameter with its top left corner at (x, y).
void Fill_Disc(int x, int y, int d, int colour) {
  const double r = d / 2.0;
  for (int row = 0; row < d; ++row) {
    const double dy = row + 0.5 - r;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    const int a = static_cast<int>(std::lround(r - half)),
              b = static_cast<int>(std::lround(r + half));
    if (b > a) Zek_Sheet_Fill(x + a, y + row, x + b - 1, y + row, colour);
  }
}

// A triangle standing on its base, or hanging from it.
void Fill_Triangle(int x, int y, int w, int h, int upward, int colour) {
  for (int row = 0; row < h; ++row) {
    const int k = upward ? row : h - 1 - row;
    const int half = (k * w) / (2 * h);
    Zek_Sheet_Fill(x + w / 2 - half, y + row, x + (w - 1) / 2 + half, y + row, colour);
  }
}

enum { SYMBOL_SIZE = 28 };

void Draw_Symbol(int kind, int x, int y) {
  const int d = SYMBOL_SIZE;
  const char *sign = nullptr;
  int sign_colour = TITLE_TEXT_COLOUR;
  switch (kind) {
  case ZEK_MESSAGE_SYMBOL_INFO:
    Fill_Disc(x, y, d, ZEK_COLOR_RGB(40, 90, 170));
    sign = "i";
    break;
  case ZEK_MESSAGE_SYMBOL_WARNING:
    Fill_Triangle(x, y + 1, d, d - 2, 1, ZEK_COLOR_RGB(240, 200, 40));
    sign = "!";
    sign_colour = BLACK;
    break;
  case ZEK_MESSAGE_SYMBOL_QUESTION:
    Fill_Disc(x, y, d, ZEK_COLOR_RGB(40, 90, 170));
    sign = "?";
    break;
  case ZEK_MESSAGE_SYMBOL_WAIT:
    // An hourglass.
    Zek_Sheet_Fill(x + 5, y + 1, x + d - 6, y + 2, ZEK_ENV_EDGE_DARK);
    Zek_Sheet_Fill(x + 5, y + d - 3, x + d - 6, y + d - 2, ZEK_ENV_EDGE_DARK);
    Fill_Triangle(x + 7, y + 3, d - 14, d / 2 - 3, 0, ZEK_COLOR_RGB(200, 160, 60));
    Fill_Triangle(x + 7, y + d / 2, d - 14, d / 2 - 3, 1, ZEK_COLOR_RGB(200, 160, 60));
    return;
  default:
    return;
  }
  const int w = Zek_Sheet_Text_Width(sign, ZEK_FONT_LARGE_BOLD);
  Zek_Sheet_Text(x + (d - w) / 2, y + d / 2 + 5, sign, ZEK_FONT_LARGE_BOLD, sign_colour, x, y,
                 x + d - 1, y + d - 1);
}

enum {
  BOX_MARGIN = 12,
  BOX_LINE = 15,
  BOX_BUTTON_W = 64,
  BOX_BUTTON_H = 25,
  BOX_MIN_WIDTH = 220,
  BOX_YES = 1,
  BOX_NO = 2
};

struct Box_Layout {
  Rect rect;
  int text_dx, top; // start of the lines: left of the box plus text_dx, top of the first
  int symbol, symbol_x, symbol_y;
};

// A box as large as its lines, centred on the screen.
Box_Layout Layout_Box(const Zek_Message_Box *box) {
  Box_Layout l;
  const int count = box->lines ? std::max(box->count, 0) : 0;
  int text_w = 0;
  for (int i = 0; i < count; ++i)
    text_w = std::max(text_w, Zek_Sheet_Text_Width(box->lines[i], ZEK_FONT_NORMAL));
  l.symbol = box->symbol >= ZEK_MESSAGE_SYMBOL_INFO && box->symbol <= ZEK_MESSAGE_SYMBOL_WAIT
                 ? box->symbol
                 : 0;
  const int sx = std::max(box->symbol_dx, 0), sy = std::max(box->symbol_dy, 0);
  l.text_dx = BOX_MARGIN + (l.symbol ? sx + SYMBOL_SIZE + 8 : 0);
  const int head = TITLE_INSET + TITLE_HEIGHT + 2;
  int text_h = count * BOX_LINE;
  if (l.symbol) text_h = std::max(text_h, sy + SYMBOL_SIZE);
  const int buttons = box->mode == ZEK_BOX_SHOW ? 0 : BOX_BUTTON_H + BOX_MARGIN;
  int w = std::max(l.text_dx + text_w + BOX_MARGIN, static_cast<int>(BOX_MIN_WIDTH));
  int h = head + BOX_MARGIN + text_h + BOX_MARGIN + buttons;
  w = std::min(w, NPIXEL_X - 2 * SHADOW_WIDTH);
  h = std::min(h, NPIXEL_Y - 2 * SHADOW_WIDTH);
  const int x1 = std::max((NPIXEL_X - w) / 2, 0), y1 = std::max((NPIXEL_Y - h) / 2, 0);
  l.rect = {x1, y1, x1 + w - 1, y1 + h - 1};
  l.top = y1 + head + BOX_MARGIN;
  l.symbol_x = x1 + BOX_MARGIN + sx;
  l.symbol_y = l.top + sy;
  return l;
}

void Draw_Box_Lines(const Zek_Message_Box *box, const Box_Layout &l) {
  const Rect &r = l.rect;
  if (l.symbol) Draw_Symbol(l.symbol, l.symbol_x, l.symbol_y);
  const int count = box->lines ? std::max(box->count, 0) : 0;
  for (int i = 0; i < count; ++i)
    Zek_Sheet_Text(r.x1 + l.text_dx, l.top + i * BOX_LINE + 11, box->lines[i], ZEK_FONT_NORMAL,
                   ZEK_ENV_TEXT, r.x1 + 2, r.y1 + 2, r.x2 - 2, r.y2 - 2);
}

// The box that waits: a sheet of its own with its buttons; its serial, 0
// without one.
int Open_Box(const Zek_Message_Box *box) {
  const Box_Layout l = Layout_Box(box);
  const Rect &r = l.rect;
  if (!Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 1, box->title, 4, ZEK_SHEET_MODAL)) return 0;
  Draw_Box_Lines(box, l);
  const int by = r.y2 - BOX_MARGIN - BOX_BUTTON_H + 1;
  if (box->mode == ZEK_BOX_QUESTION) {
    const int gap = 16, left = (r.x1 + r.x2 + 1 - 2 * BOX_BUTTON_W - gap) / 2;
    const int yes = New_Text_Button(left, by, BOX_BUTTON_W, BOX_BUTTON_H, "Ja", BOX_YES, 0);
    const int no = New_Text_Button(left + BOX_BUTTON_W + gap, by, BOX_BUTTON_W, BOX_BUTTON_H,
                                   "Nein", BOX_NO, ZEK_KEY_ESC);
    Change_Action_State_PS(box->preset ? yes : no, 1);
  } else {
    const int ok = New_Text_Button((r.x1 + r.x2 + 1 - BOX_BUTTON_W) / 2, by, BOX_BUTTON_W,
                                   BOX_BUTTON_H, "OK", BOX_YES, ZEK_KEY_ESC);
    Change_Action_State_PS(ok, 1);
  }
  Activate_Prop_Sheet();
  pxFlsh();
  const Sheet *s = Top();
  return s ? s->serial : 0;
}

void Close_Sheet(int serial) {
  Sheet *s = Live_Sheet(serial);
  if (!s) return;
  if (s == Top()) {
    Undefine_Prop_Sheet();
    pxFlsh();
    return;
  }
  // Another sheet lies over it: it goes without its screen being put back.
  for (Zek_Element *e : s->elements) Retire_Element(e);
  Sheets.erase(std::find(Sheets.begin(), Sheets.end(), s));
  delete s;
  for (size_t i = 0; i < Sheets.size(); ++i)
    for (Zek_Element *e : Sheets[i]->elements) e->sheet = static_cast<int>(i) + 1;
}

// The waiting note of Show_Message lies on the screen beside the stack of
// sheets, so that the program's sheets go on as they were.
void Quit_Note(void) {
  if (!Note_Shown) return;
  Restore_Screen_Rectangle(Note_Kept.x1, Note_Kept.y1, Note_Kept.x2, Note_Kept.y2);
  Note_Shown = 0;
  pxFlsh();
}

void Show_Note(const Zek_Message_Box *box) {
  Quit_Note();
  const Box_Layout l = Layout_Box(box);
  Sheet look = Sheet();
  look.rect = l.rect;
  look.framed = 1;
  look.shadow = 1;
  if (box->title) look.title = box->title;
  Note_Kept = {l.rect.x1, l.rect.y1, l.rect.x2 + SHADOW_WIDTH, l.rect.y2 + SHADOW_WIDTH};
  Save_Screen_Rectangle(Note_Kept.x1, Note_Kept.y1, Note_Kept.x2, Note_Kept.y2);
  Note_Shown = 1;
  Draw_Sheet(&look);
  Draw_Box_Lines(box, l);
  pxFlsh();
  Zek_Frame_To_Front();
}

// A box must be seen: drawing the program keeps off screen is shown first
// and the box goes to the screen. 1 when drawing was off screen.
int Leave_Offscreen(void) {
  const int previous = pxBuff(ZEK_BUFF_BEGIN);
  pxBuff(ZEK_BUFF_SCREEN);
  return previous == ZEK_BUFF_OFFSCREEN;
}

// Shows the box that waits and gives its answer.
int Ask_Box(const Zek_Message_Box *box) {
  const int fallback = box->mode == ZEK_BOX_QUESTION ? (box->preset ? 1 : 0) : 1;
  const int *flag = Return_Flag;
  const int serial = Open_Box(box);
  if (!serial) return -1;
  int answer = fallback;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == BOX_YES || code == BOX_NO) {
      answer = code == BOX_YES ? 1 : 0;
      break;
    }
    if (code == ZEK_EDIT_RETURN_FLAG) {
      // The flag belongs to the sheet beneath: it stays set for it.
      Return_Flag = flag;
      break;
    }
    if (code == ZEK_EDIT_NO_SHEET) break;
  }
  Close_Sheet(serial);
  return answer;
}

int Draw_Message_Box(const Zek_Message_Box *box) {
  if (!box) return -1;
  if (box->mode == ZEK_BOX_QUIT) {
    if (!Note_Shown) return -1;
    const int offscreen = Leave_Offscreen();
    Quit_Note();
    if (offscreen) pxBuff(ZEK_BUFF_BEGIN);
    return 1;
  }
  if (!Zek_Graphics_Mode() || !Zek_Frame_Surface() ||
      Zek_Active_Backend() == Zek_Headless_Backend())
    return -1;
  const int offscreen = Leave_Offscreen();
  int answer = 1;
  if (box->mode == ZEK_BOX_SHOW)
    Show_Note(box);
  else
    answer = Ask_Box(box);
  if (offscreen) pxBuff(ZEK_BUFF_BEGIN);
  return answer;
}

} // namespace

// ===== The element table ===========================================================

int Zek_Add_Element(int kind, int x1, int y1, int x2, int y2, int state, int code,
                    const Zek_Element_Ops *ops, void *data) {
  Sheet *s = Top();
  if (!s) return 0;
  Normalise(&x1, &x2);
  Normalise(&y1, &y2);
  Zek_Element *e = new Zek_Element();
  e->handle = Next_Handle++;
  e->kind = kind;
  e->sheet = static_cast<int>(Sheets.size());
  e->x1 = x1;
  e->y1 = y1;
  e->x2 = x2;
  e->y2 = y2;
  e->state = state > 0 ? 1 : state < 0 ? -1 : 0;
  e->code = code;
  e->ops = ops;
  e->data = data;
  s->elements.push_back(e);
  Zek_Redraw_Element(e);
  return e->handle;
}

Zek_Element *Zek_Find_Element(int handle) {
  if (handle <= 0) return nullptr;
  for (Sheet *s : Sheets)
    for (Zek_Element *e : s->elements)
      if (e->handle == handle) return e;
  return nullptr;
}

Zek_Element *Zek_Last_Element(int kind) {
  Sheet *s = Top();
  if (!s) return nullptr;
  for (size_t i = s->elements.size(); i-- > 0;)
    if (kind == 0 || s->elements[i]->kind == kind) return s->elements[i];
  return nullptr;
}

int Zek_Current_Sheet(void) {
  return static_cast<int>(Sheets.size());
}

void Zek_Sheet_Displacement(int *dx, int *dy) {
  const Sheet *s = Top();
  if (dx) *dx = s ? s->dx : 0;
  if (dy) *dy = s ? s->dy : 0;
}

void Zek_Redraw_Element(Zek_Element *element) {
  if (!element || !element->ops || !element->ops->draw || !Shown(element)) return;
  element->ops->draw(element);
}

int Zek_Sheet_Count(void) {
  return static_cast<int>(Sheets.size());
}

int Zek_Sheet_Float_Auto_Mode(void) {
  const Sheet *s = Top();
  return s ? s->float_auto : 0;
}

int Zek_Sheet_Return_Flag_Pending(void) {
  return Flag_Pending();
}

int Zek_Current_Sheet_Origin(int *x, int *y) {
  const Sheet *s = Top();
  if (!s) return 0;
  const Rect r = Sheet_Rect(s);
  if (x) *x = r.x1;
  if (y) *y = r.y1;
  return 1;
}

void Zek_Element_Screen_Rect(const Zek_Element *element, int *x1, int *y1, int *x2, int *y2) {
  Rect r = {0, 0, 0, 0};
  if (element) r = Screen_Rect(element);
  if (x1) *x1 = r.x1;
  if (y1) *y1 = r.y1;
  if (x2) *x2 = r.x2;
  if (y2) *y2 = r.y2;
}

void Zek_Element_Offset(const Zek_Element *element, int *dx, int *dy) {
  int x1 = element->x1, y1 = element->y1;
  Zek_Element_Screen_Rect(element, &x1, &y1, nullptr, nullptr);
  *dx = x1 - element->x1;
  *dy = y1 - element->y1;
}

Zek_Element *Zek_Find_Kind(int handle, int kind) {
  Zek_Element *e = handle > 0 ? Zek_Find_Element(handle) : nullptr;
  return e && e->kind == kind && e->data ? e : nullptr;
}

// ===== Prop sheets ==================================================================

void Init_Prop_Sheets(void) {
  Exit_Prop_Sheets();
  Zek_Message_Box_Hook = Draw_Message_Box;
}

void Exit_Prop_Sheets(void) {
  Hide_Tip();
  while (!Sheets.empty()) Undefine_Prop_Sheet();
  if (Zek_Message_Box_Hook == Draw_Message_Box) Zek_Message_Box_Hook = nullptr;
  Next_No_Frame = 0;
  Base_Set = 0;
  Return_Flag = nullptr;
  Quit_Note();
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
  Normalise(&x1, &x2);
  Normalise(&y1, &y2);
  Base = {x1, y1, x2, y2};
  Base_Set = 1;
}

void Set_NoFrameFlag_to_Next_PropSheet(void) {
  Next_No_Frame = 1;
}

int Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2) {
  if (!x1 || !y1 || !x2 || !y2) return 0;
  Rect b = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
  if (Base_Set) b = Base;
  int moved = 0;
  // One axis: the rectangle keeps its size when it fits, else it is cut to
  // the base; the corners keep their order.
  auto fit = [&](int *a, int *c, int lo, int hi) {
    int low = std::min(*a, *c), high = std::max(*a, *c);
    const int nl = low, nh = high;
    if (high - low > hi - lo) {
      low = lo;
      high = hi;
    } else if (low < lo) {
      high += lo - low;
      low = lo;
    } else if (high > hi) {
      low -= high - hi;
      high = hi;
    }
    if (low == nl && high == nh) return;
    moved = 1;
    if (*a <= *c) {
      *a = low;
      *c = high;
    } else {
      *a = high;
      *c = low;
    }
  };
  fit(x1, x2, b.x1, b.x2);
  fit(y1, y2, b.y1, b.y2);
  return moved;
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int shadow, const char *title,
                      int capacity, int kind) {
  const int no_frame = Next_No_Frame;
  Next_No_Frame = 0;
  if (!Zek_Frame_Surface()) return 0;
  Hide_Tip();
  Free_Sheets_At_Exit_Once();
  Normalise(&x1, &x2);
  Normalise(&y1, &y2);
  Sheet *s = new Sheet();
  s->serial = Next_Serial++;
  s->rect = {x1, y1, x2, y2};
  s->framed = framed && !no_frame ? 1 : 0;
  s->shadow = shadow ? 1 : 0;
  s->kind = kind;
  if (title) s->title = title;
  if (capacity > 0) s->elements.reserve(static_cast<size_t>(std::min(capacity, 4096)));
  const int extra = s->shadow ? SHADOW_WIDTH : 0;
  s->kept = {x1, y1, x2 + extra, y2 + extra};
  // The screen is kept and the sheet drawn at once, so that what the
  // program draws into it before activating it stays.
  Save_Screen_Rectangle(s->kept.x1, s->kept.y1, s->kept.x2, s->kept.y2);
  Sheets.push_back(s);
  Draw_Sheet(s);
  return static_cast<int>(Sheets.size());
}

int Activate_Prop_Sheet(void) {
  Sheet *s = Top();
  if (!s) return 0;
  s->activated = 1;
  if (Has_Close_Box(s)) Draw_Close_Box(s, 0);
  std::vector<int> handles;
  for (const Zek_Element *e : s->elements) handles.push_back(e->handle);
  for (int handle : handles) Zek_Redraw_Element(Zek_Find_Element(handle));
  pxFlsh();
  // A dialog or a box over the program's sheet is never hidden by another
  // program's window.
  if (Sheets.size() > 1) Zek_Frame_To_Front();
  return 1;
}

void Undefine_Prop_Sheet(void) {
  Sheet *s = Top();
  if (!s) return;
  Hide_Tip();
  for (Zek_Element *e : s->elements) Retire_Element(e);
  s->elements.clear();
  Restore_Screen_Rectangle(s->kept.x1, s->kept.y1, s->kept.x2, s->kept.y2);
  Sheets.pop_back();
  delete s;
  // A dialog over another sheet has gone: what is left of the click that
  // ended it is not for the sheet beneath.
  if (!Sheets.empty()) Zek_Dialog_Closed();
  // A new size of the frame that came while dialogs lay over the first
  // sheet reaches the program now.
  if (Sheets.size() <= 1) Zek_Frame_Deliver_Size();
}

int Edit_Prop_Sheet(void) {
  Sheet *s = Top();
  if (!s || !s->activated) return ZEK_EDIT_NO_SHEET;
  if (Flag_Pending()) {
    Return_Flag = nullptr;
    return ZEK_EDIT_RETURN_FLAG;
  }
  ++Edit_Depth;
  const int result = Run_Sheet(s->serial);
  Hide_Tip();
  if (--Edit_Depth == 0) Free_Retired();
  return result;
}

void Prop_Sheet_Displacement(int *x, int *y) {
  Sheet *s = Top();
  if (!s) return;
  s->disp_x = x;
  s->disp_y = y;
  if (x) *x = s->dx;
  if (y) *y = s->dy;
}

void Inquire_Prop_Sheet_Displacement(int *x, int *y) {
  Zek_Sheet_Displacement(x, y);
}

void Set_Prop_Sheet_ReturnFlag(const int *flag) {
  Return_Flag = flag;
}

void Set_ClickOutsideEvent_to_PS(int code) {
  if (Sheet *s = Top()) s->click_outside_code = code;
}

void Set_Windows_Break_Button(int code) {
  Sheet *s = Top();
  if (!s) return;
  s->break_code = code;
  if (s->framed) Draw_Title_Bar(s);
}

void Set_Windows_OK_Button(int code) {
  Sheet *s = Top();
  if (!s) return;
  const Button_Raster &p = Zek_OK_Raster;
  const int w = p.width + 2 * BUTTON_BORDER, h = p.height + 2 * BUTTON_BORDER;
  const int button = New_Button(ZEK_EL_BUTTON, s->rect.x2 - 14 - w, s->rect.y2 - 3 - h,
                                SYMBOLIC_OK_RASTER, code, 0);
  Change_Action_State_PS(button, 1);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) {
  if (Sheet *s = Top()) s->float_auto = 1;
}

void Set_CallSometimesFunc_to_PS(Zek_Sometimes_Function function) {
  if (Sheet *s = Top()) s->sometimes = function;
}

void Change_Activity_PS(int element, int state) {
  Zek_Element *e = Zek_Find_Element(element);
  if (!e) return;
  const int was = e->state;
  e->state = state > 0 ? 1 : state < 0 ? -1 : 0;
  if (Tip_Button == element && e->state != 1) Hide_Tip();
  switch (e->kind) {
  case ZEK_EL_ESCAPE:
    break;
  case ZEK_EL_MEMBER:
    Draw_Register_Handle(static_cast<Member *>(e->data)->register_handle);
    break;
  case ZEK_EL_BUTTON:
  case ZEK_EL_HELP:
    if (e->state != 0) {
      Zek_Redraw_Element(e);
    } else if (was != 0) {
      // A hidden button leaves the sheet's colour behind.
      const Sheet *s = Sheet_Of(e);
      if (s && s == Top() && s->activated) {
        const Rect r = Screen_Rect(e);
        Zek_Sheet_Fill(r.x1, r.y1, r.x2, r.y2, ZEK_ENV_WINDOW);
      }
    }
    break;
  default:
    Zek_Redraw_Element(e);
    break;
  }
}

int ActivState_of_Button_PS(int element) {
  const Zek_Element *e = Zek_Find_Element(element);
  return e ? e->state : 0;
}

// ===== Registers =====================================================================

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int bar_height) {
  Normalise(&x1, &x2);
  Normalise(&y1, &y2);
  Register *reg = new Register();
  reg->bar_height = std::min(std::max(bar_height, 4), y2 - y1);
  const int handle = Zek_Add_Element(ZEK_EL_REGISTER, x1, y1, x2, y2, 1, 0, &Register_Ops, reg);
  if (!handle) delete reg;
  return handle;
}

int Add_Member_to_Register(int register_handle, int x1, int x2, int state, int id) {
  Zek_Element *r = Zek_Find_Element(register_handle);
  Register *reg = Register_Of(r);
  if (!reg || Sheet_Of(r) != Top()) return 0;
  Normalise(&x1, &x2);
  Member *member = new Member();
  member->register_handle = register_handle;
  const int handle = Zek_Add_Element(ZEK_EL_MEMBER, x1, r->y1, x2, r->y1 + reg->bar_height - 1,
                                     state, id, &Member_Ops, member);
  if (!handle) delete member;
  return handle;
}

void Set_Selected_Register_Member(int register_handle, int id) {
  Register *reg = Register_Of(Zek_Find_Element(register_handle));
  if (!reg) return;
  reg->selected = id;
  Draw_Register_Handle(register_handle);
}

// ===== Buttons =======================================================================

int Add_Single_Button_to_PS(int x, int y, int kind, int return_code, int key,
                            const Button_Raster *raster, int flags) {
  (void)kind;
  (void)flags;
  static const Button_Raster blank = {32, 21, 0, nullptr};
  return New_Button(ZEK_EL_BUTTON, x, y, raster ? raster : &blank, return_code, key);
}

int Add_Text_Button_to_PS(int x, int y, int return_code, int key, const char *text) {
  const char *label = text ? text : "";
  const int width = Zek_Sheet_Text_Width(label, ZEK_FONT_NORMAL) + 16 + 2 * BUTTON_BORDER;
  return New_Text_Button(x, y, width, 21 + 2 * BUTTON_BORDER, label, return_code, key);
}

int Add_Help_to_PS(int x, int y, const char *topic) {
  const int handle = New_Button(ZEK_EL_HELP, x, y, &Zek_Help_Raster, 0, 0);
  Button *b = Button_Of(Zek_Find_Element(handle));
  if (b && topic) {
    b->topic = topic;
    b->has_topic = 1;
  }
  return handle;
}

void Change_Action_State_PS(int button, int state) {
  Zek_Element *e = Zek_Find_Element(button);
  Button *b = Button_Of(e);
  if (!b) return;
  b->action = state == 1 ? 1 : 0;
  Zek_Redraw_Element(e);
}

void Reset_Button_Frame(int button) {
  Zek_Element *e = Zek_Find_Element(button);
  Button *b = Button_Of(e);
  if (!b) return;
  b->framed = 0;
  Zek_Redraw_Element(e);
}

void Snap_Colored_Layout_of_Single_Button(int button) {
  Zek_Element *e = Zek_Find_Element(button);
  Button *b = Button_Of(e);
  if (!b) return;
  const Rect r = Screen_Rect(e);
  b->snap_w = r.x2 - r.x1 + 1;
  b->snap_h = r.y2 - r.y1 + 1;
  b->snap.assign(static_cast<size_t>(b->snap_w) * static_cast<size_t>(b->snap_h), 0);
  Zek_Sheet_Read_Pixels(r.x1, r.y1, r.x2, r.y2, b->snap.data());
}

void Set_Comment_to_Button_PS(int button, const char *comment) {
  Button *b = Button_Of(Zek_Find_Element(button));
  if (!b) return;
  b->comment = comment ? std::string(comment, strnlen(comment, MAX_COMMENT)) : std::string();
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
  Zek_Element *e = Zek_Find_Element(button);
  if (!Button_Of(e)) return;
  const Rect r = Screen_Rect(e);
  Init_Mouse_Position(r.x1 + dx, r.y1 + dy);
}

// ===== Escape areas ==================================================================

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code) {
  return Zek_Add_Element(ZEK_EL_ESCAPE, x1, y1, x2, y2, state, code, &Escape_Ops, nullptr);
}

void Set_Escape_Area_to_MouseMoveEvent(int on) {
  Zek_Element *e = Zek_Last_Element(ZEK_EL_ESCAPE);
  if (e) e->mouse_move_events = on ? 1 : 0;
}
