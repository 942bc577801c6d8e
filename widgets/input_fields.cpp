// Editable items of the widget layer on the builder state.
#include "widgets/input_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/labels.h"
#include "widgets/message_slots.h"
#include "widgets/view_draw.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"
#include "widgets/world_draw.h"
#include "zeklib/zekgeom.h"

namespace {

// Adds number, text, choice and toggle items to the builder's current view area, at a left edge x
// and a base line y. The functions return the pixels used, so that callers can place the next item
// beside it, and 0 when there is no area. Number fields run through Decimal_Field and Number_Field
// after their value has been bound to a scale or an integer shadow where needed. Choice fields
// also need an entry table on the heap, which Choice_Tables holds until no item refers to it.
const int Bold_Style = WIDGET_STYLE_BOLD;

// Entry tables handed to choice fields, kept until their item is gone.
std::vector<Scrollable_View_Choice_Entry *> Choice_Tables;

int Area() {
  return Get_Widget_View_Area();
}

// A null pointer means active. The result is a snapshot used for colours and boxes while the item
// is being added.
int State_Of(const int *state) {
  return state ? *state : WIDGET_STATE_ACTIVE;
}

// 8 pixels per character plus 15 for the margins: 10 characters take 95 pixels. Number_Field
// starts the text 7 pixels in, inside that margin.
int Field_Width(int characters) {
  return characters * 8 + 15;
}

// Number and choice fields: grey when inactive, lightened when read-only.
int Field_Colour(int state) {
  if (state == WIDGET_STATE_READ_ONLY) return Lighten_Colour(Get_Widget_Text_Color(), 40);
  return Get_Widget_State_Color(state);
}

// The read-only box behind a field; the fill colour stays the read-only one.
void Read_Only_Background(int x, int y, int width) {
  Set_Widget_Fill_Color(Get_Widget_Read_Only_Color());
  Fill_View_Box(x, y + 5, x + width - 1, y - 13);
}

int Number_Field(int x, int y, double *value, const char *format, int width, int colour,
                 int state) {
  const int pixels = Field_Width(width);
  // The box has to be added before the field, so that it lies behind the digits.
  if (state == WIDGET_STATE_READ_ONLY) Read_Only_Background(x, y, pixels);
  Add_Float_Field_to_Scrollable_View_Area(Area(), x + 7, y, value, format,
                                          Get_Widget_Font() & WIDGET_STYLE_MASK, colour,
                                          Get_Widget_Enabled_Cell(state));
  Set_Widget_Last_Item(x, x + pixels, y - 13, y + 5, state);
  return pixels;
}

int Decimal_Field(int x, int y, double *value, int width, int decimals, int colour, int state) {
  char format[32];
  // Builds the printf format from the numbers: width 8 and decimals 2 give "%8.2f".
  std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
  return Number_Field(x, y, value, format, width, colour, state);
}

// Has the signature of a change function and ignores the first argument. The limits come from the
// Bind_Float_Limits call in Add_Density_Field, so the two belong together.
void Clamp_Density(int, double *number) {
  Clamp_Bound_Float_Value(number);
}

// The limit message: the limit is formatted first, then both texts go in
// as arguments, so a name can never act as a format.
void Report_Limit(const char *name, const char *verb, double limit, int decimals) {
  char format[32], limit_text[64];
  std::snprintf(format, sizeof format, "%%.%df", decimals);
  std::snprintf(limit_text, sizeof limit_text, format, limit);
  Output_Hint_Message_In_Mode(MESSAGE_MODE_BOX, "%s darf den Wert %s nicht %s", name, limit_text,
                              verb);
}

// The 20 pixels are the offset at which the callers put the label, to the right of the button or
// box. Without a label 13 pixels remain for the button alone.
int Toggle_Width(const char *label, int font) {
  if (!label || !*label) return 13;
  return Measure_Label_Width(label, font) + 20;
}

// Walks the item lists of all view areas, because a table may belong to an area other than the
// current one. Only choice fields are compared, by table address.
int Table_In_Use(const Scrollable_View_Choice_Entry *table) {
  for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a) {
    const Scrollable_View_Area *area = Get_Scrollable_View_Area(a);
    if (!area) continue;
    for (const Scrollable_View_Item *it = area->first_item; it; it = it->next)
      if (it->kind == SVI_CHOICE_FIELD && it->entries == table) return 1;
  }
  return 0;
}

} // namespace

int Add_Float_Field(int x, int y, double *value, int width, int decimals, int *state) {
  if (Area() < 0 || width <= 0) return 0;
  const int s = State_Of(state);
  return Decimal_Field(x, y, value, width, decimals, Field_Colour(s), s);
}

int Add_Colored_Float_Field(int x, int y, double *value, int width, int decimals, int colour,
                            int *state) {
  // The colour travels through the builder's text colour, since Field_Colour reads it there and
  // lightens it for read-only fields. It is put back so that later items keep their own colour.
  const int previous = Get_Widget_Text_Color();
  Set_Widget_Text_Color(colour);
  const int used = Add_Float_Field(x, y, value, width, decimals, state);
  Set_Widget_Text_Color(previous);
  return used;
}

int Add_Scaled_Float_Field(int x, int y, double *value, double factor, int width, int decimals,
                           int *state) {
  // Tested here as well as in Add_Float_Field, so that no scale is bound when no field will be
  // added.
  if (Area() < 0 || width <= 0) return 0;
  if (factor != 1.0) Bind_Scaled_Value(value, factor);
  return Add_Float_Field(x, y, value, width, decimals, state);
}

int Add_Checked_Float_Field(int x, int y, double *value, double factor, int width, int decimals,
                            double lower, double upper, const char *name, int *state) {
  const int used = Add_Scaled_Float_Field(x, y, value, factor, width, decimals, state);
  if (name && value) {
    // The difference is rounded to the shown decimals first, so an excess the user cannot see
    // raises no message: with 2 decimals, 10.003 against a limit of 10 gives 0. The clamp below
    // still sets the value to 10.
    if (Round_To_Decimals(*value - upper, decimals) > 0)
      Report_Limit(name, "überschreiten", upper, decimals);
    else if (Round_To_Decimals(*value - lower, decimals) < 0)
      Report_Limit(name, "unterschreiten", lower, decimals);
    *value = std::min(std::max(*value, lower), upper);
  }
  return used;
}

int Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int width,
                             int decimals, const char *unit, int *state) {
  if (Area() < 0 || width <= 0) return 0;
  int at = x;
  // Gaps of 3 pixels go in only beside a label or unit that exists. A label of 40, a field of 8
  // characters (79) and a unit of 20 give 40 + 3 + 79 + 3 + 20 = 145.
  if (label && *label) at += Add_Label(x, y, label, state) + 3;
  at += Add_Float_Field(at, y, value, width, decimals, state);
  if (unit && *unit) at += 3 + Add_Label(at + 3, y, unit, state);
  return at - x;
}

int Add_Symbol_Float_Field(int x, int y, const char *symbol, const char *index, double *value,
                           double factor, int width, int decimals, const char *unit, int *state) {
  if (Area() < 0 || width <= 0) return 0;
  int at = x;
  if (symbol && *symbol) at += Add_Symbol_Label(x, y, symbol, index, state) + 3;
  at += Add_Scaled_Float_Field(at, y, value, factor, width, decimals, state);
  if (unit && *unit) at += 3 + Add_Label(at + 3, y, unit, state);
  return at - x;
}

int Add_Density_Field(int x, int y, double *value, int *state) {
  const int area = Area();
  if (area < 0) return 0;
  const int s = State_Of(state);
  const int colour = s == WIDGET_STATE_INACTIVE ? Get_Widget_Grey_Color() : Get_Widget_Text_Color();
  // Binds the range 500 to 2200 that Clamp_Density relies on after a change.
  Bind_Float_Limits(value, 500, 2200);
  Add_Float_Field_to_Scrollable_View_Area(area, x + 7, y, value, "%8.1f",
                                          Get_Widget_Font() & WIDGET_STYLE_MASK, colour, state);
  // Names only the area and not the item, so keep it directly after the call that adds the field.
  Set_Item_Change_Function(area, Clamp_Density);
  Set_Widget_Last_Item(x, x + INPUT_DENSITY_FIELD_WIDTH, y - 13, y + 5, s);
  return INPUT_DENSITY_FIELD_WIDTH;
}

int Add_Int_Field(int x, int y, int *value, int width, int *state) {
  if (Area() < 0 || width <= 0 || !value) return 0;
  const int s = State_Of(state);
  // The number field edits a double, so the integer is represented by its shadow, shown with 0
  // decimals. The shadow is made from value, hence the null test above.
  return Decimal_Field(x, y, Bind_Int_Shadow(value), width, 0, Field_Colour(s), s);
}

int Add_Limited_Int_Field(int x, int y, int *value, int width, int lower, int upper, int *state) {
  if (Area() < 0 || width <= 0 || !value) return 0;
  double *shadow = Bind_Int_Shadow(value);
  // The limits are applied to the shadow the field shows, at the time the field is added. The
  // upper limit comes last and wins if the two cross.
  if (*shadow < lower) *shadow = lower;
  if (*shadow > upper) *shadow = upper;
  const int s = State_Of(state);
  return Decimal_Field(x, y, shadow, width, 0, Field_Colour(s), s);
}

int Add_Text_Field(int x, int y, char *buffer, int, int *state) {
  const int area = Area();
  if (area < 0) return 0;
  const int s = State_Of(state);
  const int colour = s == WIDGET_STATE_INACTIVE ? Get_Widget_Grey_Color() : Get_Widget_Text_Color();
  Add_Text_Field_to_Scrollable_View_Area(area, x + 7, y, buffer, 0, colour,
                                         Get_Widget_Enabled_Cell(s));
  // The width follows the current text: 50 measured pixels give 66, while an empty or null buffer
  // gives 13. The unnamed length argument has no effect.
  const int measured = buffer && *buffer ? Get_Text_Width(buffer) : 0;
  const int width = measured > 0 ? measured + 16 : 13;
  Set_Widget_Last_Item(x, x + width, y - 13, y + 5, s);
  return width;
}

int Add_Padded_Text_Field(int x, int y, char *buffer, int length, int *state) {
  if (Area() < 0) return 0;
  if (buffer) {
    // Longer lengths are cut to the limit: the work buffer holds no more.
    const int n = std::min(std::max(length, 0), static_cast<int>(INPUT_TEXT_FIELD_MAX_LENGTH));
    char work[INPUT_TEXT_FIELD_MAX_LENGTH + 1];
    // Pads with blanks on the right or cuts, to exactly n bytes: "Ab" with n 5 becomes "Ab" and
    // three blanks. The work buffer is needed because snprintf must not read and write the same
    // memory. The caller's buffer must hold n + 1 bytes, and a negative length empties it.
    std::snprintf(work, sizeof work, "%-*.*s", n, n, buffer);
    std::memcpy(buffer, work, static_cast<size_t>(n) + 1);
  }
  return Add_Text_Field(x, y, buffer, 0, state);
}

int Add_Text_Field_Shown(int x, int y, char *buffer, int length, int shown, int *state) {
  // The buffer is padded to its own length only; showing more characters
  // than it holds must not write beyond it.
  if (Add_Padded_Text_Field(x, y, buffer, length, state) == 0) return 0;
  Set_Text_Field_Shown_Length(Area(), shown);
  const int width = shown * 8 + 19;
  // Replaces the box that Add_Text_Field recorded from the measured text. The width now depends on
  // shown alone: 20 characters give 179 pixels.
  Set_Widget_Last_Item(x, x + width, y - 13, y + 5, State_Of(state));
  return width;
}

int Add_Radio_Button(int x, int y, const char *label, int value, int *variable, int *state) {
  const int area = Area();
  if (area < 0) return 0;
  const int s = State_Of(state);
  int font = Get_Widget_Font();
  // The chosen button is bold unless its state is 0. Toggle_Width below measures with the same
  // font, so the recorded box fits the wider bold label.
  if (variable && *variable == value && s) font |= Bold_Style;
  Add_Radio_Button_to_Scrollable_View_Area(area, x + 20, y, label ? label : "", font,
                                           Get_Widget_State_Color(s), value, variable, state);
  const int width = Toggle_Width(label, font);
  Set_Widget_Last_Item(x, x + width, y - 13, y + 5, s);
  return width;
}

int Add_Check_Box(int x, int y, const char *label, int *value, int *state) {
  const int area = Area();
  if (area < 0) return 0;
  const int s = State_Of(state);
  const int fill = Get_Widget_Fill_Color();
  // On the area's paper colour the box gets a white square behind it.
  if (fill == Nearest_RGB_Color(255, 251, 240) && s != WIDGET_STATE_INACTIVE) {
    Set_Widget_Fill_Color(Nearest_RGB_Color(255, 255, 255));
    Fill_View_Box(x, y, x + 10, y - 10);
  }
  int font = Get_Widget_Font();
  if (value && *value && s) font |= Bold_Style;
  const int colour = Get_Widget_State_Color(s);
  Add_Check_Box_to_Scrollable_View_Area(area, x + 20, y, label, font, colour, value,
                                        Get_Widget_Enabled_Cell(s));
  if (s == WIDGET_STATE_READ_ONLY)
    Add_Text_to_Scrollable_View_Area(area, x + 20, y, label ? label : "", font, colour, 0);
  // Undoes the white set for the square, so that later boxes keep the caller's fill colour.
  Set_Widget_Fill_Color(fill);
  const int width = Toggle_Width(label, font);
  Set_Widget_Last_Item(x, x + width, y - 13, y + 5, s);
  return width;
}

int Add_Choice_Field(int x, int y, const char *texts, const int colours[], int stride, int count,
                     int *current, int *state) {
  const int area = Area();
  if (area < 0 || count < 1 || stride < 2 || !texts) return 0;
  // Must run before the new table joins the list: until its item exists, the table would count as
  // unused and be freed.
  Release_Unused_Choice_Tables();
  const int s = State_Of(state);
  const int colour = Field_Colour(s);
  const int font = Get_Widget_Font() & WIDGET_STYLE_MASK;
  auto *table = static_cast<Scrollable_View_Choice_Entry *>(
      Calloc_Or_Exit(sizeof(Scrollable_View_Choice_Entry) * static_cast<size_t>(count)));
  Choice_Tables.push_back(table);
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    // The texts lie in one block, stride bytes apart, and the entries point into it. The block
    // must therefore outlive the item.
    const char *text = texts + static_cast<long>(i) * stride;
    table[i].colour = colours ? colours[i] : colour;
    table[i].text = text;
    widest = std::max(widest, Measure_Label_Width(text, Get_Widget_Font()));
  }
  // Whole characters of 8 pixels plus 33: a widest text of 50 pixels counts as 6 characters and
  // gives 81.
  const int width = 8 * (widest / 8) + 33;
  if (s == WIDGET_STATE_READ_ONLY) Read_Only_Background(x, y, width);
  Add_Choice_Field_to_Scrollable_View_Area(area, x + 7, y, table, font, widest / 8, count, current,
                                           Get_Widget_Enabled_Cell(s));
  Set_Widget_Last_Item(x, x + width, y - 13, y + 5, s);
  return width;
}

// Closes the gaps in place and keeps the order. kept never runs ahead of the entry being read, so
// no unread pointer is overwritten, and resize drops the leftover tail. Returns how many tables
// are still in use.
int Release_Unused_Choice_Tables(void) {
  size_t kept = 0;
  for (Scrollable_View_Choice_Entry *table : Choice_Tables) {
    if (Table_In_Use(table))
      Choice_Tables[kept++] = table;
    else
      Mem_Free_Null(reinterpret_cast<void **>(&table));
  }
  Choice_Tables.resize(kept);
  return static_cast<int>(kept);
}
