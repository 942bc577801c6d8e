/*
 * Builds the rows, headings and dividing lines of a T-stub input page as items of a scrollable
 * view area. The two public value-line functions only work out x positions; both hand over to
 * Value_Line, which adds label, symbol, subscript, number field and unit. A colour cell travels
 * with the rows and decides the text colours. The closing functions take the y reached by the left
 * and right columns and continue from the larger one, so neither column runs into what follows.
 */
#include "stahl_ec3/anschluss/element_checks/t_stub_page_common.h"

#include "stahl_ec3/sketch/element_page_common.h"
#include "widgets/textconv.h"
#include "widgets/uipalette.h"

// A null cell counts as off, like a cell holding 0. The colour is returned as a plain number, so
// the cell must already hold its state when a text is added.
int T_Stub_Page_Text_Colour(const int *cell) {
  return cell && *cell ? UI_Palette.UI_Black : UI_Palette.UI_Dark_Grey;
}

// Differs from the text colour only while the cell is on; when off, both give the same dark grey.
int T_Stub_Page_Unit_Colour(const int *cell) {
  return cell && *cell ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Dark_Grey;
}

void Add_T_Stub_Page_Text(int area, int x, int y, const char *text, const int *cell) {
  if (!text || !*text) return;
  Add_Text_to_Scrollable_View_Area(area, x, y, text, UI_Palette.UI_Font_Normal,
                                   T_Stub_Page_Text_Colour(cell), 0);
}

void Add_T_Stub_Page_Heading(int area, int x, int y, const char *text, const int *cell) {
  if (!text || !*text) return;
  Add_Text_to_Scrollable_View_Area(area, x, y, text, UI_Palette.UI_Font_Bold,
                                   T_Stub_Page_Text_Colour(cell), 0);
}

// Either part may be null or empty. A null symbol places a lone subscript, as the area ratio row
// does for its second index.
void Add_T_Stub_Page_Symbol(int area, int x, int x_subscript, int y, const char *symbol,
                            const char *subscript, const int *cell) {
  const int colour = T_Stub_Page_Text_Colour(cell);
  if (symbol && *symbol)
    Add_Text_to_Scrollable_View_Area(area, x, y, symbol, UI_Palette.UI_Font_Normal, colour, 0);
  if (subscript && *subscript)
    Add_Text_to_Scrollable_View_Area(area, x_subscript, y + 2, subscript, UI_Palette.UI_Font_Small,
                                     colour, 0);
}

namespace {

void Value_Line(int area, int x, int x_symbol, int x_subscript, int x_field, int x_unit, int y,
                const char *label, const char *symbol, const char *subscript, double *value,
                const char *format, Scrollable_View_Change_Function change, const char *unit,
                int *cell) {
  Add_T_Stub_Page_Text(area, x, y, label, cell);
  Add_T_Stub_Page_Symbol(area, x_symbol, x_subscript, y, symbol, subscript, cell);
  // Without a value the row keeps its label, symbol and unit but gets no field.
  if (value) {
    Add_Float_Field_to_Scrollable_View_Area(area, x_field, y, value, format,
                                            UI_Palette.UI_Font_Normal, UI_Palette.UI_Black, cell);
    // The call names only the area, not the field, so it stays directly after the field is added
    // and before the unit adds another item.
    if (change) Set_Item_Change_Function(area, change);
  }
  if (unit && *unit)
    Add_Text_to_Scrollable_View_Area(area, x_unit, y, unit, UI_Palette.UI_Font_Normal,
                                     T_Stub_Page_Unit_Colour(cell), 0);
}

} // namespace

void Add_T_Stub_Page_Value_Line(int area, int x, int x_symbol, int y, const char *label,
                                const char *symbol, const char *subscript, double *value,
                                const char *format, Scrollable_View_Change_Function change,
                                const char *unit, int *cell) {
  Value_Line(area, x, x_symbol, x_symbol + 8, x_symbol + 30, x_symbol + 95, y, label, symbol,
             subscript, value, format, change, unit, cell);
}

void Add_T_Stub_Page_Value_Line_At(int area, int x, int x_symbol, int x_field, int y,
                                   const char *label, const char *symbol, const char *subscript,
                                   double *value, const char *format,
                                   Scrollable_View_Change_Function change, const char *unit,
                                   int *cell) {
  // The subscript starts 8 px after the symbol's start, or 1 px past its end if that is further
  // right. A symbol 7 px wide keeps 8; one 12 px wide moves the subscript to 13.
  int x_subscript = x_symbol + 8;
  if (symbol && *symbol) {
    const int after_symbol =
        x_symbol + Get_Text_Width_In_Font(symbol, UI_Palette.UI_Font_Normal) + 1;
    if (x_subscript < after_symbol) x_subscript = after_symbol;
  }
  Value_Line(area, x, x_symbol, x_subscript, x_field, x_field + 65, y, label, symbol, subscript,
             value, format, change, unit, cell);
}

int Close_T_Stub_Page_Upper_Block(int area, int x, int top, int left_bottom, int right_bottom,
                                  int line_step, int right_edge) {
  // With bottoms 300 and 260 and a line step of 20, the divider ends at 280, the horizontal line
  // lies at 300, and 300 is returned.
  const int bottom = left_bottom > right_bottom ? left_bottom : right_bottom;
  const int grey = UI_Palette.UI_Dark_Grey;
  Add_Line_to_Scrollable_View_Area(area, x + T_STUB_PAGE_DIVIDER, top - line_step,
                                   x + T_STUB_PAGE_DIVIDER, bottom - line_step, grey);
  Add_Line_to_Scrollable_View_Area(area, x, bottom, right_edge - 10, bottom, grey);
  return bottom;
}

void Add_T_Stub_Page_Utilisation_Lines(int area, int x_block, int symbol_offset, int *y,
                                       int line_step, int right_edge, double utilisation,
                                       int editable) {
  // A read-only page gets no utilisation rows, and *y stays put so that no gap is left. Otherwise
  // *y moves on by two line steps: from 400 with step 20, the line is at 400, the row at 420, and
  // *y ends at 440.
  if (!y || !editable) return;
  Add_Line_to_Scrollable_View_Area(area, x_block, *y, right_edge - 10, *y, UI_Palette.UI_Dark_Grey);
  *y += line_step;
  const int xs = x_block + symbol_offset;
  Add_Element_Utilisation_Row(area, x_block, xs, xs + 8, xs + 50, *y, utilisation);
  *y += line_step;
}

int Close_T_Stub_Page(int area, int x, int parameter_y, int left_bottom, int right_bottom,
                      int line_step, int editable, int *y) {
  // Both columns start at parameter_y; the divider stops one line step above the lower end,
  // because each column's y has already moved past its last row.
  const int final_y = left_bottom > right_bottom ? left_bottom : right_bottom;
  Add_Line_to_Scrollable_View_Area(area, x + T_STUB_PAGE_DIVIDER, parameter_y,
                                   x + T_STUB_PAGE_DIVIDER, final_y - line_step,
                                   UI_Palette.UI_Dark_Grey);
  Take_Item_Color_Cell(editable ? UI_Palette.UI_On : UI_Palette.UI_Off);
  if (y) *y = final_y;
  return final_y;
}
