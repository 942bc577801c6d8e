// Text boxes of the output list: lines collected first and written later
// inside a frame. A box holds one column of lines, or two or three tabbed
// columns given cell by cell; a line beginning with "+" continues the line
// before it.
#ifndef STAHL_EC3_OLILIST_WOLIWRT_BOXES_H
#define STAHL_EC3_OLILIST_WOLIWRT_BOXES_H

#include <cstdio>

enum { TEXT_BOXES = 11, TEXT_BOX_LINES = 100, TEXT_BOX_LINE_SIZE = 300 };

struct Text_Box {
  int open;
  int mode; // 1 one column, 2 two and 3 three tabbed columns
  char lines[TEXT_BOX_LINES][TEXT_BOX_LINE_SIZE];
  int blank_count;
  int text_count;
  double widest; // in MT_String_Length units, with the column offset
};

// The boxes, created on the first reset of any of them; null before.
extern Text_Box *Text_Boxes;
// Column positions shared by all boxes (0, 50, -1).
extern double Text_Box_Tab_1;
extern double Text_Box_Tab_2;
extern double Text_Box_Tab_3;

void Reset_Text_Box(int box);
void Reset_Text_Box_Two_Columns(int box, double tab1, double tab2);
void Reset_Text_Box_Three_Columns(int box, double tab1, double tab2, double tab3);
int Is_Text_Box_Open(int box);
// Nothing for a box that is not open or holds 100 lines; cut to 299.
void Add_Text_Box_Line(int box, const char *format, ...) __attribute__((format(printf, 2, 3)));
// "?????" for a box that is not open or a line outside 0..99.
const char *Get_Text_Box_Line(int box, int line);
int Get_Text_Box_Line_Count(int box);
void Drop_Text_Box_Lines(int box, int count);
// A negative width frames the widest line. The box is closed afterwards.
void Print_Text_Box(FILE *document, int box, double width);
void Print_Text_Box_Small(FILE *document, int box, double width);
void Print_Framed_Text_Box(FILE *document, int box, int small, double width);
// Styles 0 to 3 for a table of lines (plain, bulleted, numbered from 0,
// marked), 4 for small notes. Closes the box.
void Write_Text_Box_Lines(int box, int style, FILE *document);

#endif
