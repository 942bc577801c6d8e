// What the national-annex editor pages and their output tables share: the
// page state, the rows and parts of a page on a scrollable view area, the
// value-or-function choice, the rule switches and the table frame.
#ifndef NAD_NAD_SHEET_H
#define NAD_NAD_SHEET_H

#include <cstdio>

// Module-level state of one Eurocode page; it lives for the whole process.
struct NAD_Sheet_State {
  int row_box_colour;   // 0 until the first drawing makes the colours
  int title_colour;     // part title bars
  int separator_colour; // separator lines
  int text_colour;      // black
  int white_key;        // transparent key of the pictures
  int heading_font;     // table head and part titles
  int normal_font;      // clauses, symbols, field texts
  int small_font;       // descriptions and symbol indices
  int editable;         // enabled variable of every input item
  int read_only;        // never written: items bound to it stay grey
  int always_one;       // enabled variable of the part check boxes
};

// Page geometry (view-area pixels).
enum {
  NAD_SHEET_LEFT = 4,
  NAD_SHEET_RIGHT = 382,
  NAD_SHEET_CLAUSE_BOX_RIGHT = 56,
  NAD_SHEET_CLAUSE_X = 10,
  NAD_SHEET_SYMBOL_X = 67,
  NAD_SHEET_CHOICE_X = 55,
  NAD_SHEET_PAIR_X = 76,
  NAD_SHEET_VALUE_X = 136,
  NAD_SHEET_TEXT_BOX_LEFT = 200,
  NAD_SHEET_TEXT_X = 206,
  NAD_SHEET_FIRST_PART_B = -10
};

// Colours packed as 0xRRGGBB.
enum {
  NAD_SHEET_ROW_RGB = 0xEAFFFB,
  NAD_SHEET_TITLE_RGB = 0xCDFEF4,
  NAD_SHEET_SEPARATOR_RGB = 0x828282
};

// Makes the colours on the first drawing (row-box colour still 0) and sets
// the three font words; sets the editable flag from the switch.
void Prepare_NAD_Sheet_State(NAD_Sheet_State *sheet, int editable, int row_rgb, int title_rgb,
                             int separator_rgb);

// One clause row: with height non-zero the clause and description boxes,
// then each non-empty text in the font word. Returns y + height.
int Add_NAD_Sheet_Row(const NAD_Sheet_State *sheet, int area, int y, int height, const char *clause,
                      const char *symbol, const char *description, int font);
// A text in the normal (small != 0: small) font word, black, left-aligned.
void Add_NAD_Sheet_Text(const NAD_Sheet_State *sheet, int area, int x, int y, const char *text,
                        int small);
// A symbol: the glyph text in the normal font at y and the index text in
// the small font at y + 2 (its leading blanks place it behind the glyph).
void Add_NAD_Sheet_Symbol(const NAD_Sheet_State *sheet, int area, int x, int y, const char *glyph,
                          const char *index);
// Description in the explanation column: one line at y, or two at y - 5 and
// y + 6 when second is non-empty.
void Add_NAD_Sheet_Description(const NAD_Sheet_State *sheet, int area, int y, const char *first,
                               const char *second);
// A value field bound to the double; enabled null means the editable flag.
void Add_NAD_Sheet_Value(const NAD_Sheet_State *sheet, int area, int x, int y, double *value,
                         const char *format, int *enabled);

// Title bar of a part at b with its check box bound to expanded; when
// expanded also the empty row, the head row and its line. Returns the y of
// the part's first rule group (b + 90) when expanded, else b + 30, the b of
// the next part.
int Add_NAD_Sheet_Part(NAD_Sheet_State *sheet, int area, int b, const char *title, int *expanded);

// A parameter that is a constant (switch 1) or the coefficient x of a
// fixed function (switch 2), in two rows at y and y + 18.
struct NAD_Function_Choice {
  const char *glyph;       // symbol over the first button, e.g. "   k"
  const char *index;       // its index text at (75, y + 2)
  const char *x_text;      // "   x" or "   x    " beside the constant
  int short_function_text; // "= Funkt. von x" at 99 instead of "= Funktion von x" at 87
  const char *format;      // value format
  const char *bitmap;      // function picture, or null
  int picture_y1, picture_y2;
};
void Add_NAD_Function_Choice(NAD_Sheet_State *sheet, int area, int y,
                             const NAD_Function_Choice *choice, int *form, double *value,
                             int *enabled);

// Clears the count switches and, when the current program's definition
// gives rule strings, sets switch k from rule position k of the Eurocode.
// Returns 1 in that case, 0 when the caller applies its own table.
int Select_NAD_Rule_Switches(int eurocode, int *switches, int count);

// Formatted text straight into the output-list stream.
void Print_NAD_Table_Text(FILE *document, const char *format, ...);
// Head block of a Eurocode's output: flags, space, the title with the set's
// name and the position below it. Nothing without document.
void Write_NAD_Output_Head(FILE *document);
// Title block of a part (the first with ", NA" and the set's name; further
// parts reserve space first and set the margins) and the table up to its
// column titles.
void Begin_NAD_Output_Table(FILE *document, int standard, int first_part);
void End_NAD_Output_Table(FILE *document);

// ---- Choices whose constant and x stand elsewhere ----
// Where a choice shows its constant (switch 1) and its x (switch 2) and in
// which format; 0 and null keep x 136 and the choice's format. A constant
// text stands at (87, y) in place of the constant's field (a limit value
// that takes no input).
struct NAD_Function_Layout {
  int constant_x;
  const char *constant_format;
  int function_x;
  const char *function_format;
  const char *constant_text;
};
// Add_NAD_Function_Choice with the layout (null: the plain one).
void Add_NAD_Function_Choice_Laid_Out(NAD_Sheet_State *sheet, int area, int y,
                                      const NAD_Function_Choice *choice,
                                      const NAD_Function_Layout *layout, int *form, double *value,
                                      int *enabled);

// ---- Pieces of the table frame for tables whose title block differs ----
// Title block of a table: the standard's designation, with ", NA" and the
// set's name when with_name is non-zero. Nothing without document.
void Write_NAD_Table_Title(FILE *document, int standard, int with_name);
// The table up to its column titles ("Kapitel", "Wert", "Bedeutung").
void Write_NAD_Table_Columns(FILE *document);
// One partial-factor row: the symbol (list markup included) cut to width
// characters, the value and the meaning.
void Print_NAD_Factor_Row(FILE *document, const char *symbol, int width, double value,
                          const char *meaning);

// ---- Section headings, column heads and rows shaded from above their text ----

// A row whose clause (x 4-56) and explanation (x 200-382) cells are shaded,
// when shade is non-zero, from y - above to y + height (a height of 1 counts
// as 2); then the non-empty texts at x 10, 67 and 206 in the font word (null
// texts are skipped). Returns y + height.
int Add_NAD_Shaded_Row(const NAD_Sheet_State *sheet, int area, int y, int height, int above,
                       int shade, const char *clause, const char *parameter,
                       const char *explanation, int font);
// Section heading at y: a band (4, y - 13)-(382, y + 6) in the title colour
// and the check box at (26, y) with the title in the heading font, bound to
// expanded and enabled by the always-one int.
void Add_NAD_Section_Heading(NAD_Sheet_State *sheet, int area, int y, const char *title,
                             int *expanded);
// The strip row (strip_y, strip_height), the column heads "Kapitel",
// "Parameter", "Erläuterung" on a 30-pixel row below it and the black line 6
// below the heads, rows shaded from `above` pixels over their y. Returns the
// y of the first content row (heads + 30).
int Add_NAD_Column_Heads(NAD_Sheet_State *sheet, int area, int strip_y, int strip_height,
                         int above);

// ---- Descriptions kept within the explanation column ----

enum { NAD_SHEET_DESCRIPTION_LINES = 6 };
// The description lines (count of them, null or empty ones skipped) in the
// small font in the explanation column: as given while each ends by x 382,
// else their words wrapped anew to that width (a word broken with "-" is
// joined again where both halves come to one line). One line stands at y,
// more from y - 5 on, 11 apart, or 10 apart when only that keeps the last
// base line room - 15 below y (room: the height free for the text, from
// the row's y). Returns the base line for a further line.
int Add_NAD_Sheet_Fitted_Description(const NAD_Sheet_State *sheet, int area, int y, int room,
                                     const char *const *lines, int count);

#endif
