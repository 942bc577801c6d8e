// What the two T-stub input pages share: their columns, the colours of an
// enabled or disabled input, a value line, the lines that close the upper
// block and the page, and the utilisation lines of the load block.
// Internal to the element checks.
#ifndef STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_PAGE_COMMON_H
#define STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_PAGE_COMMON_H

#include "widgets/viewarea.h"

// Offsets from the page's x: the left column's symbol, subscript, field
// and unit; the divider and the right block.
enum {
  T_STUB_PAGE_SYMBOL = 190,
  T_STUB_PAGE_SUBSCRIPT = 198,
  T_STUB_PAGE_FIELD = 220,
  T_STUB_PAGE_UNIT = 285,
  T_STUB_PAGE_DIVIDER = 472,
  T_STUB_PAGE_RIGHT = 492
};

// Labels black while the cell is on, else grey 130; units grey 160, else
// grey 130.
int T_Stub_Page_Text_Colour(const int *cell);
int T_Stub_Page_Unit_Colour(const int *cell);

// A text in the normal font (bold for the headings), a symbol with its
// subscript in the small font two pixels lower (none for null or empty).
void Add_T_Stub_Page_Text(int area, int x, int y, const char *text, const int *cell);
void Add_T_Stub_Page_Heading(int area, int x, int y, const char *text, const int *cell);
void Add_T_Stub_Page_Symbol(int area, int x, int x_subscript, int y, const char *symbol,
                            const char *subscript, const int *cell);

// One value line at y: label at x (none for null), the symbol with its
// subscript at x_symbol and x_symbol + 8, the number field at x_symbol + 30
// with its format and change function (none for null), the unit (none for
// null) at x_symbol + 95. The left column takes x_symbol = x + 190.
void Add_T_Stub_Page_Value_Line(int area, int x, int x_symbol, int y, const char *label,
                                const char *symbol, const char *subscript, double *value,
                                const char *format, Scrollable_View_Change_Function change,
                                const char *unit, int *cell);
// The same with the field at x_field and the unit at x_field + 65 (the load
// rows: symbol +250, field +300 from the right block); a symbol wider than
// 7 pixels pushes its subscript right, clear of it.
void Add_T_Stub_Page_Value_Line_At(int area, int x, int x_symbol, int x_field, int y,
                                   const char *label, const char *symbol, const char *subscript,
                                   double *value, const char *format,
                                   Scrollable_View_Change_Function change, const char *unit,
                                   int *cell);

// The upper block's closing lines: grey 130 vertical at x + 472 from
// top - line_step to bottom - line_step, horizontal from x to
// right_edge - 10 at bottom, bottom the lower of the two columns' ends.
// Returns bottom.
int Close_T_Stub_Page_Upper_Block(int area, int x, int top, int left_bottom, int right_bottom,
                                  int line_step, int right_edge);

// With an editable page: a grey line across the right block at *y, then one
// line step lower the row of the maximum utilisation, its symbol at
// x_block + symbol_offset (subscript + 8, value + 50). *y ends one line step
// below the row.
void Add_T_Stub_Page_Utilisation_Lines(int area, int x_block, int symbol_offset, int *y,
                                       int line_step, int right_edge, double utilisation,
                                       int editable);

// The page's end: the final y is the larger of the two column ends; the
// grey vertical line at x + 472 from parameter_y to final y - line_step, one
// more enable cell with the page's editable value; the final y is stored and
// returned.
int Close_T_Stub_Page(int area, int x, int parameter_y, int left_bottom, int right_bottom,
                      int line_step, int editable, int *y);

#endif
