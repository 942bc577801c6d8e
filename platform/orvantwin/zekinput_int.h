// Inside our GUI library: the short-edit engine shared by the sheet's float
// fields, the number formatting that both use, and the layout of the
// special-character table. Not for the program.
#ifndef ORVANTWIN_ZEKINPUT_INT_H
#define ORVANTWIN_ZEKINPUT_INT_H

// Writes value with the printf format into out (size bytes, always
// terminated). A format that is not exactly one double conversion
// (flags, width, precision and one of f F e E g G, besides literal text and
// "%%") is replaced by "%g", so that a bad format never reads a wrong
// argument. Returns the length written.
int Zek_Format_Double(char *out, int size, const char *format, double value);

// Reads text as a number: blanks around it, a decimal comma instead of the
// point, no other characters. 1 and *value on success, else 0.
int Zek_Parse_Double(const char *text, double *value);

// Short_Edit_Float with the editable and shown lengths of the field it
// edits (edit_length characters at most; shown_length cells of the box).
int Zek_Short_Edit_Float_Sized(int x, int y, const char *format, double *value, int edit_length,
                               int shown_length);

// Geometry of a short-edit box whose top left corner is (x, y) and which
// shows shown_length cells of the fixed face: the text starts 8 px right of
// x with its base line 14 px below y; the box is 20 px high.
enum { ZEK_EDIT_TEXT_DX = 8, ZEK_EDIT_BASE_DY = 14, ZEK_EDIT_BOX_HEIGHT = 20 };

// The special-character table: COLUMNS x ROWS cells of CELL px for the
// codes 32 .. 255 row by row, the first cell PAD px inside the table's top
// left corner, which lies at the pointer unless the table must move to fit
// on the screen; below the cells a line shows the code under the pointer.
enum {
  ZEK_CHAR_TABLE_FIRST = 32,
  ZEK_CHAR_TABLE_COLUMNS = 16,
  ZEK_CHAR_TABLE_ROWS = 14,
  ZEK_CHAR_TABLE_CELL = 18,
  ZEK_CHAR_TABLE_PAD = 4,
  ZEK_CHAR_TABLE_STATUS = 18,
  ZEK_CHAR_TABLE_WIDTH = 2 * ZEK_CHAR_TABLE_PAD + ZEK_CHAR_TABLE_COLUMNS * ZEK_CHAR_TABLE_CELL,
  ZEK_CHAR_TABLE_HEIGHT =
      2 * ZEK_CHAR_TABLE_PAD + ZEK_CHAR_TABLE_ROWS * ZEK_CHAR_TABLE_CELL + ZEK_CHAR_TABLE_STATUS
};

// Rows of a menu: ZEK_MENU_ROW px each, the first ZEK_MENU_PAD px below the
// popup's top, which lies at the given point unless it must move to fit.
enum { ZEK_MENU_ROW = 19, ZEK_MENU_PAD = 3 };

#endif
