// Number fields of a prop sheet and their spin arrows. A field shows the
// caller's double in the fixed face; a press edits it with a short edit in
// place, an arrow click adds or takes one step. A change ends
// Edit_Prop_Sheet with ZEK_EDIT_FIELD_CHANGED.
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekinput_int.h"
#include "platform/orvantwin/zeksheet_int.h"

#include <cstring>

namespace {

const int FORMAT_SIZE = 32;
const int SPIN_WIDTH = 13;
const int FIELD_CELL = 8; // the fixed face's cell when no font is set up yet
const int FOCUS_COLOUR = ZEK_COLOR_RGB(0, 80, 150);

struct Float_Field {
  int x, y;  // start of the text and its base line, as defined
  int width; // characters shown
  char format[FORMAT_SIZE];
  int editable;
  int edit_length;
  double *value;
  int spin; // handle of the spin arrows, 0 none
};

struct Spin_Data {
  int field;
  double minimum, step, maximum;
};

// The field pressed last while fields start editing on a second press.
int Focused_Field = 0;

Float_Field *Field_Of(Zek_Element *e) {
  return static_cast<Float_Field *>(e->data);
}
Spin_Data *Spin_Of(Zek_Element *e) {
  return static_cast<Spin_Data *>(e->data);
}

int Fixed_Cell(void) {
  const int cell = Zek_Sheet_Text_Width("X", ZEK_FONT_FIXED);
  return cell > 0 ? cell : FIELD_CELL;
}

int Same_Value(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void Draw_Field(Zek_Element *e) {
  Float_Field *f = Field_Of(e);
  int dx, dy;
  Zek_Element_Offset(e, &dx, &dy);
  const int x1 = e->x1 + dx, y1 = e->y1 + dy, x2 = e->x2 + dx, y2 = e->y2 + dy;
  const int active = e->state == 1;
  Zek_Sheet_Fill(x1, y1, x2, y2, f->editable && active ? 15 : ZEK_ENV_WINDOW);
  Zek_Sheet_Edges(x1, y1, x2, y2, ZEK_EDGE_SUNKEN_THIN);
  if (e->handle == Focused_Field && active) {
    Zek_Sheet_Fill(x1 + 2, y1 + 2, x2 - 2, y1 + 2, FOCUS_COLOUR);
    Zek_Sheet_Fill(x1 + 2, y2 - 2, x2 - 2, y2 - 2, FOCUS_COLOUR);
    Zek_Sheet_Fill(x1 + 2, y1 + 2, x1 + 2, y2 - 2, FOCUS_COLOUR);
    Zek_Sheet_Fill(x2 - 2, y1 + 2, x2 - 2, y2 - 2, FOCUS_COLOUR);
  }
  if (f->value) {
    char text[128];
    const int n = Zek_Format_Double(text, sizeof text, f->format, *f->value);
    if (n > f->width) text[f->width] = '\0';
    Zek_Sheet_Text(f->x + dx, f->y + dy, text, ZEK_FONT_FIXED,
                   active ? ZEK_ENV_TEXT : ZEK_ENV_TEXT_INACTIVE, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  }
  pxFlsh();
}

int Press_Field(Zek_Element *e, int x, int y, int button, int *code) {
  (void)x;
  (void)y;
  Float_Field *f = Field_Of(e);
  if (button != 1 || e->state != 1 || !f->editable || !f->value) return 0;
  if (!Zek_Sheet_Float_Auto_Mode() && Focused_Field != e->handle) {
    // The first press marks the field, the next one edits it.
    Zek_Element *old = Zek_Find_Kind(Focused_Field, ZEK_EL_FLOAT);
    Focused_Field = e->handle;
    if (old) Zek_Redraw_Element(old);
    Zek_Redraw_Element(e);
    return 0;
  }
  int dx, dy;
  Zek_Element_Offset(e, &dx, &dy);
  const double before = *f->value;
  const int shown = f->width < 3 ? 3 : f->width;
  // The field shows width characters: a number it could not show is refused.
  Short_Edit_Float_Rules rules = {};
  rules.shown = f->width;
  Set_Short_Edit_Float_Rules(&rules);
  Zek_Short_Edit_Float_Sized(f->x + dx - ZEK_EDIT_TEXT_DX, f->y + dy - ZEK_EDIT_BASE_DY, f->format,
                             f->value, f->edit_length, shown);
  Zek_Redraw_Element(e);
  if (Same_Value(before, *f->value)) return 0;
  *code = ZEK_EDIT_FIELD_CHANGED;
  return 1;
}

void Destroy_Field(Zek_Element *e) {
  if (Focused_Field == e->handle) Focused_Field = 0;
  delete Field_Of(e);
  e->data = nullptr;
}

// Arrow glyphs, 7 x 4 pixels.
const unsigned char Up_Bits[4] = {0x10, 0x38, 0x7C, 0xFE};
const unsigned char Down_Bits[4] = {0xFE, 0x7C, 0x38, 0x10};

void Draw_Spin(Zek_Element *e) {
  Zek_Element *field = Zek_Find_Kind(Spin_Of(e)->field, ZEK_EL_FLOAT);
  int dx, dy;
  Zek_Element_Offset(e, &dx, &dy);
  const int x1 = e->x1 + dx, y1 = e->y1 + dy, x2 = e->x2 + dx, y2 = e->y2 + dy;
  const int mid = (y1 + y2) / 2;
  const int active = e->state == 1 && field && field->state == 1;
  const int colour = active ? ZEK_ENV_TEXT : ZEK_ENV_TEXT_INACTIVE;
  const int cx = (x1 + x2) / 2;
  Zek_Sheet_Fill(x1, y1, x2, y2, ZEK_ENV_WINDOW);
  Zek_Sheet_Edges(x1, y1, x2, mid, ZEK_EDGE_RAISED_THIN);
  Zek_Sheet_Edges(x1, mid + 1, x2, y2, ZEK_EDGE_RAISED_THIN);
  Zek_Sheet_Bits(cx - 3, (y1 + mid) / 2 - 1, 7, 4, 1, Up_Bits, colour);
  Zek_Sheet_Bits(cx - 3, (mid + 1 + y2) / 2 - 1, 7, 4, 1, Down_Bits, colour);
  pxFlsh();
}

int Press_Spin(Zek_Element *e, int x, int y, int button, int *code) {
  (void)x;
  Spin_Data *s = Spin_Of(e);
  Zek_Element *field = Zek_Find_Kind(s->field, ZEK_EL_FLOAT);
  if (button != 1 || e->state != 1 || !field || field->state != 1) return 0;
  Float_Field *f = Field_Of(field);
  if (!f->editable || !f->value) return 0;
  int dx, dy;
  Zek_Element_Offset(e, &dx, &dy);
  const int up = y <= (e->y1 + e->y2) / 2 + dy;
  double v = *f->value + (up ? s->step : -s->step);
  if (v > s->maximum) v = s->maximum;
  if (v < s->minimum) v = s->minimum;
  if (Same_Value(v, *f->value)) return 0;
  *f->value = v;
  Zek_Redraw_Element(field);
  *code = ZEK_EDIT_FIELD_CHANGED;
  return 1;
}

void Destroy_Spin(Zek_Element *e) {
  delete Spin_Of(e);
  e->data = nullptr;
}

const Zek_Element_Ops Field_Ops = {Draw_Field, Press_Field, nullptr, nullptr, Destroy_Field};
const Zek_Element_Ops Spin_Ops = {Draw_Spin, Press_Spin, nullptr, nullptr, Destroy_Spin};

} // namespace

int Add_Float_to_PS(int x, int y, int width, const char *format, int editable, int edit_length,
                    double *value) {
  if (!value) return 0;
  Float_Field *f = new Float_Field();
  f->x = x;
  f->y = y;
  f->width = width < 1 ? 1 : width;
  // A format too long for the field falls back to the general one.
  if (format && std::strlen(format) < sizeof f->format)
    std::strcpy(f->format, format);
  else
    std::strcpy(f->format, "%g");
  f->editable = editable ? 1 : 0;
  f->edit_length = edit_length < 1 ? f->width : edit_length;
  f->value = value;
  const int w = f->width * Fixed_Cell();
  const int handle =
      Zek_Add_Element(ZEK_EL_FLOAT, x - 6, y - 13, x + w + 5, y + 5, 1, 0, &Field_Ops, f);
  if (!handle) delete f;
  return handle;
}

void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum) {
  Zek_Element *e = Zek_Find_Kind(field, ZEK_EL_FLOAT);
  if (!e) return;
  Float_Field *f = Field_Of(e);
  Zek_Element *spin = Zek_Find_Kind(f->spin, ZEK_EL_SPIN);
  Spin_Data *s = spin ? Spin_Of(spin) : nullptr;
  const double low = minimum < maximum ? minimum : maximum;
  const double high = minimum < maximum ? maximum : minimum;
  if (!s) {
    if (e->sheet != Zek_Current_Sheet()) return;
    s = new Spin_Data();
    s->field = field;
    s->minimum = low;
    s->maximum = high;
    s->step = step < 0 ? -step : step;
    f->spin = Zek_Add_Element(ZEK_EL_SPIN, e->x2 + 2, e->y1, e->x2 + 1 + SPIN_WIDTH, e->y2, 1, 0,
                              &Spin_Ops, s);
    if (!f->spin) delete s;
    return;
  }
  s->minimum = low;
  s->maximum = high;
  s->step = step < 0 ? -step : step;
}
