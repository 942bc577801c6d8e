// What the connection page and its welded and end-plate sections share: the
// columns of symbols, fields and units, and the lines they add.
#ifndef SHELL_PAGES_CONNECTION_PAGE_INT_H
#define SHELL_PAGES_CONNECTION_PAGE_INT_H

#include "material/plate.h"
#include "shell/pages/connection_sections.h"
#include "widgets/viewarea.h"

// The modes whose pages carry the hints and the longer labels.
int Is_Beam_Column_Mode(int mode);

// Columns right of the input start: symbol (+245), field (+275) and unit
// (+340), as the plate input puts them in its symbol-only style; 25 pixels
// further left on a cover-plate page.
int Symbol_X(const Connection_Page_Context *c);
int Field_X(const Connection_Page_Context *c);
int Unit_X(const Connection_Page_Context *c);

// Colours of the page: text by the enabled state (grey 130 when disabled),
// the units (the palette's unit colour), the brown and blue hints.
int Text_Colour(int enabled);
int Unit_Colour(int enabled);

// A text in the normal, small or bold font.
void Add_Page_Text(const Connection_Page_Context *c, int x, int y, const char *text, int colour);
void Add_Small_Text(const Connection_Page_Context *c, int x, int y, const char *text, int colour);
void Add_Bold_Text(const Connection_Page_Context *c, int x, int y, const char *text, int colour);
// A symbol with its subscript (null or empty for none) two pixels lower.
void Add_Symbol(const Connection_Page_Context *c, int x, int y, const char *symbol,
                const char *subscript, int colour);

// One line of a value: label at x (none for null), symbol with subscript,
// the number field with its format and change function (none for null),
// the unit (none for null); enabled is the field's enabled cell, and the
// texts are grey while *enabled is 0. *y moves one line step down.
void Add_Value_Line(const Connection_Page_Context *c, int x, const char *label, const char *symbol,
                    const char *subscript, double *value, const char *format,
                    Scrollable_View_Change_Function change, const char *unit, int *enabled);
// A count line "%6.0f" without a unit: a typed count below low or above
// high, or not whole, is refused with a message naming the label with its
// symbol.
void Add_Count_Line(const Connection_Page_Context *c, int x, const char *label, const char *symbol,
                    const char *subscript, double *value, Scrollable_View_Change_Function change,
                    int low, int high, int *enabled);
// The same with "%6.1f", Clamp_Not_Negative and "mm".
void Add_Length_Line(const Connection_Page_Context *c, int x, const char *label, const char *symbol,
                     const char *subscript, double *value, int *enabled);
// A read-only length line.
void Add_Shown_Length_Line(const Connection_Page_Context *c, int x, const char *label,
                           const char *symbol, const char *subscript, double *value);

// The lines of a plate: the labels "Blechdicke", "Blechbreite", "Blechlänge"
// at x for the dimensions that flags selects (PLATE_THICKNESS, PLATE_WIDTH,
// PLATE_LENGTH), their symbols and fields in the page's columns, and, with
// PLATE_MATERIAL, the steel grade input with the flags in grade_flags.
void Add_Plate_Lines(const Connection_Page_Context *c, int x, Plate_Record *plate, int flags,
                     int grade_flags, const char *subscript, int enabled);

// The small grey hint on further settings while they are off and the
// hints are shown; it takes 12 pixels.
void Add_Further_Settings_Hint(const Connection_Page_Context *c);

// The cover-plate blocks from *c->y on: the top flange there, the web and
// the bottom flange in a second column from (second_x, second_y) on, or
// below the top flange in one column for a second_x not right of c->x.
// *c->y becomes the lowest line of both columns.
void Add_Cover_Plate_Blocks(const Connection_Page_Context *c, int second_x, int second_y);

// The enabled cell of a group: 1 while the page is enabled and on is set.
int *Group_Cell(const Connection_Page_Context *c, int on);
// The cell of a read-only field (always 0).
int *Read_Only_Cell(void);

#endif
