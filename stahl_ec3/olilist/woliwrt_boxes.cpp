// Framed text boxes of the output list: the writer reserves the box's
// height, draws the frame as a small graphic, goes back to where the frame
// began and writes the lines inside it.
#include "stahl_ec3/olilist/woliwrt_boxes.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "stahl_ec3/olilist/woliwrt_lists.h"
#include "stahl_ec3/olilist/woliwrt_table.h"

// Collects lines of text in numbered boxes and later writes them into the output list inside a
// drawn frame. A reset opens a box; lines are then added one by one while the counts and the
// widest length are kept, since the frame's size is worked out from them before the lines are
// written. Printing draws the frame, returns to its start, writes the lines and closes the box, so
// the next use needs a reset. The tab positions are shared by the boxes and read both when a cell
// is measured and when it is written.
Text_Box *Text_Boxes = nullptr;
double Text_Box_Tab_1 = 0.0;
double Text_Box_Tab_2 = 50.0;
double Text_Box_Tab_3 = -1.0;

namespace {

enum { BLANK_TEST_MAX = 99, STYLE_SMALL = 4 };
const char NO_LINE[] = "?????";
const double LINE_NORMAL = 0.38, LINE_SMALL = 0.286, HALF_LINE = 0.19;
const double WIDTH_PER_UNIT = 0.18, MARGIN_STEP = 0.3;

Text_Box *Open_Box(int box) {
  if (box < 0 || box >= TEXT_BOXES || !Text_Boxes || !Text_Boxes[box].open) return nullptr;
  return &Text_Boxes[box];
}

// Blank when the first characters, up to 99 of them, are all blanks.
int Is_Blank_Line(const char *text) {
  // An empty text counts as blank too, and so does one whose first visible character comes after
  // 99 blanks.
  for (int i = 0; i < BLANK_TEST_MAX && text[i]; ++i) {
    if (text[i] != ' ') return 0;
  }
  return 1;
}

// An added line raises exactly one of the two counts, so their sum is also the index of the next
// free line.
int Line_Count(const Text_Box *b) {
  return b->blank_count + b->text_count;
}

void Write_Tabbed_Box(Text_Box *b, FILE *document) {
  // The stops are read at writing time, so no column reset of another box may come between filling
  // this box and writing it.
  const double stops[3] = {Text_Box_Tab_1, Text_Box_Tab_2, Text_Box_Tab_3};
  Begin_Tabbed_Lines(b->mode, stops);
  for (int i = 0; i < Line_Count(b); ++i) {
    if (Is_Blank_Line(b->lines[i]))
      Add_OLI_Space_Before(HALF_LINE);
    else
      Print_Tabbed_Cell_Text(document, b->lines[i]);
  }
  End_Tabbed_Lines(document);
  // Reset_Text_Box leaves the mode alone, so without this line the tabbed layout would carry over
  // to the next use of the box.
  b->mode = 1;
}

// The number is the line's index in the box, and blank or continued lines use one up as well: "a",
// "+b", "c" in style 2 come out as 0, an indented b, and 2.
void Write_Table_Line(FILE *document, int style, int number, const char *line) {
  const int continued = line[0] == '+';
  const char *text = continued ? line + 1 : line;
  // Tested behind the plus sign, so a lone "+" gives an empty line without bullet, number or
  // marks.
  if (Is_Blank_Line(text)) {
    Fprintf_Checked(document, " \n");
    return;
  }
  switch (style) {
  case 1:
    if (continued)
      Fprintf_Checked(document, "   %s\n", text);
    else
      Fprintf_Checked(document, " ╬/o╬r %s\n", text);
    break;
  case 2:
    if (continued)
      Fprintf_Checked(document, "    %s\n", text);
    else
      Fprintf_Checked(document, " %2d %s\n", number, text);
    break;
  case 3:
    if (continued)
      Fprintf_Checked(document, "     %s !\n", text);
    else
      Fprintf_Checked(document, " >>> %s !\n", text);
    break;
  default:
    Fprintf_Checked(document, " %s\n", text);
    break;
  }
}

} // namespace

void Reset_Text_Box(int box) {
  if (!Text_Boxes) {
    Text_Boxes = static_cast<Text_Box *>(Calloc_Or_Exit(sizeof(Text_Box) * TEXT_BOXES));
    for (int i = 0; i < TEXT_BOXES; ++i) Text_Boxes[i].mode = 1;
  }
  if (box < 0 || box >= TEXT_BOXES) return;
  Text_Box *b = &Text_Boxes[box];
  b->open = 1;
  // The old texts stay in the array; with both counts at 0 new lines overwrite them from the
  // start.
  b->blank_count = 0;
  b->text_count = 0;
  b->widest = 0.0;
}

void Reset_Text_Box_Two_Columns(int box, double tab1, double tab2) {
  Text_Box_Tab_1 = tab1;
  Text_Box_Tab_2 = tab2;
  // The reset comes first because it may have to create the array that the mode is then written
  // to.
  Reset_Text_Box(box);
  if (box >= 0 && box < TEXT_BOXES) Text_Boxes[box].mode = 2;
}

void Reset_Text_Box_Three_Columns(int box, double tab1, double tab2, double tab3) {
  Text_Box_Tab_1 = tab1;
  Text_Box_Tab_2 = tab2;
  Text_Box_Tab_3 = tab3;
  Reset_Text_Box(box);
  if (box >= 0 && box < TEXT_BOXES) Text_Boxes[box].mode = 3;
}

int Is_Text_Box_Open(int box) {
  return Open_Box(box) ? 1 : 0;
}

void Add_Text_Box_Line(int box, const char *format, ...) {
  Text_Box *b = Open_Box(box);
  if (!b || Line_Count(b) >= TEXT_BOX_LINES) return;
  char *line = b->lines[Line_Count(b)];
  line[0] = '\0';
  if (format) {
    va_list args;
    va_start(args, format);
    if (vsnprintf(line, TEXT_BOX_LINE_SIZE, format, args) < 0) line[0] = '\0';
    va_end(args);
  }
  if (Is_Blank_Line(line)) {
    ++b->blank_count;
    return;
  }
  const int n = ++b->text_count;
  const double length = MT_String_Length(line);
  if (b->mode == 2) {
    // The second cell reaches from its tab stop over its own length, and it alone sets the width
    // here: a stop at 50 and a length of 12.4 give 62. An odd n is a first cell and is not
    // measured.
    if (n % 2 == 0) b->widest = std::fmax(b->widest, std::trunc(length + Text_Box_Tab_2));
  } else if (b->mode == 3) {
    if (n % 3 == 0) b->widest = std::fmax(b->widest, std::trunc(length + Text_Box_Tab_3));
  } else {
    b->widest = std::fmax(b->widest, length);
  }
}

const char *Get_Text_Box_Line(int box, int line) {
  const Text_Box *b = Open_Box(box);
  if (!b || line < 0 || line >= TEXT_BOX_LINES) return NO_LINE;
  return b->lines[line];
}

int Get_Text_Box_Line_Count(int box) {
  // Works on a closed box too, as the counts stay until the next reset.
  if (box < 0 || box >= TEXT_BOXES || !Text_Boxes) return 0;
  return Line_Count(&Text_Boxes[box]);
}

void Drop_Text_Box_Lines(int box, int count) {
  if (box < 0 || box >= TEXT_BOXES || !Text_Boxes) return;
  Text_Box *b = &Text_Boxes[box];
  b->text_count -= count;
  if (b->text_count < 0) b->text_count = 0;
  // A negative count raises text_count; the cap keeps the sum within the array of lines.
  if (Line_Count(b) > TEXT_BOX_LINES) b->text_count = TEXT_BOX_LINES - b->blank_count;
}

void Print_Text_Box(FILE *document, int box, double width) {
  if (document) Print_Framed_Text_Box(document, box, 0, width);
}

void Print_Text_Box_Small(FILE *document, int box, double width) {
  if (document) Print_Framed_Text_Box(document, box, 1, width);
}

void Print_Framed_Text_Box(FILE *document, int box, int small, double width) {
  Text_Box *b = Open_Box(box);
  if (!b) return;
  if (!document) {
    b->open = 0;
    return;
  }
  const double line = small ? LINE_SMALL : LINE_NORMAL;
  const int n = b->text_count, e = b->blank_count;
  // Two cells share a row in mode 2 and three in mode 3, so the text count is divided; 0.8 of a
  // line is added for the space inside the frame. Six cells of mode 2 in normal size give (3 +
  // 0.8) * 0.38 = 1.444 cm. A blank in the tabbed modes counts as the half line that
  // Write_Tabbed_Box gives it.
  double height;
  if (b->mode == 2)
    height = (n * 0.5 + 0.8) * line + e * HALF_LINE;
  else if (b->mode == 3)
    height = (n / 3.0 + 0.8) * line + e * HALF_LINE;
  else
    height = (n + 0.8) * line + e * LINE_NORMAL;
  // A widest line of 40 units gives 40 * 0.18 = 7.2 cm.
  if (width < 0.0) width = b->widest * WIDTH_PER_UNIT;
  End_Open_OLI_Paragraph(document);
  OLI_reserveSpaceCM(document, static_cast<float>(height + 0.5));

  // Without a free index the frame is drawn all the same, and the lines
  // follow below it.
  const int index = Alloc_Position_Index(document);
  Plot_Open_Grafic_Uniform(document, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
  Plot_Rectangle_Lines(0.0, 0.0, width, height);
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
  // Goes back to the position taken before the graphic, so that the lines land inside the frame
  // and not below it.
  if (index >= 0) Restore_Position_Index(document, index);

  OLI_setYPositionCM(document, 1, static_cast<float>(HALF_LINE));
  // Kept in a local because moving the margin changes OLI_Left_Margin; the second call puts the
  // old value back.
  const double left = OLI_Left_Margin;
  Set_OLI_Left_Margin(document, left + MARGIN_STEP);
  Write_Text_Box_Lines(box, small ? STYLE_SMALL : 0, document);
  Set_OLI_Left_Margin(document, left);
  // The lines end above the frame's lower edge: what follows goes below it.
  Set_OLI_Y_Mode_Four(document);
}

void Write_Text_Box_Lines(int box, int style, FILE *document) {
  Text_Box *b = Open_Box(box);
  if (!b) return;
  if (document) {
    // The mode is tested before the style, so a tabbed box looks the same whatever style is asked
    // for.
    if (b->mode == 2 || b->mode == 3) {
      Write_Tabbed_Box(b, document);
    } else if (style >= 0 && style <= 3) {
      Fprintf_Checked(document, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
      for (int i = 0; i < Line_Count(b); ++i) Write_Table_Line(document, style, i, b->lines[i]);
      Fprintf_Checked(document, "#END_OF_TEXT\n");
    } else if (style == STYLE_SMALL) {
      for (int i = 0; i < Line_Count(b); ++i) {
        const char *line = b->lines[i];
        if (line[0] == '+') continue;
        // A blank line is an empty small note, so that it stays inside a
        // block of the list.
        Print_Small_Note(document, "%s", Is_Blank_Line(line) ? "" : line);
      }
    } else {
      for (int i = 0; i < Line_Count(b); ++i) Write_Table_Line(document, 0, i, b->lines[i]);
    }
  }
  // Closed without a document as well, so further lines are refused until the next reset.
  b->open = 0;
}
