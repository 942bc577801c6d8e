// The output list as the viewer reads it: a sequence of blocks (paragraphs
// with their properties, tables, graphic blocks, the contents entry and the
// layout records), parsed from the text the program writes.
#ifndef OLIVIEW_OLIMODEL_H
#define OLIVIEW_OLIMODEL_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Unit codes of distances in the paragraph records: 1 centimetres; 2
// character units (horizontally the width of the digit 0 of the normal
// font, vertically its line height); 4 points.
enum { OLI_UNIT_CM = 1, OLI_UNIT_CHAR = 2, OLI_UNIT_POINT = 4 };
enum { OLI_MODEL_MAX_TABS = 100 };
enum { OLI_GRAFIC_SIZE_PER_CM2 = 1710 };

struct Oli_Distance {
  int unit; // OLI_UNIT_*
  double value;
};

// Tab setting of a paragraph: none, explicit stops, or one regular width.
// A tab record that states no stops ("0x0 0") gives OLI_TABS_STOPS, count 0.
enum { OLI_TABS_NONE = 0, OLI_TABS_STOPS = 1, OLI_TABS_WIDTH = 2 };
struct Oli_Tab_Setting {
  int mode;
  int count; // stops in use
  Oli_Distance stop[OLI_MODEL_MAX_TABS];
  Oli_Distance width;
};

// Properties of one paragraph record.
struct Oli_Para_Style {
  unsigned int flags; // the record's flag word as written
  int font_size;      // class: 3 smaller, 4 normal, 5 larger
  Oli_Distance space_before;
  Oli_Distance left_indent;
  Oli_Distance right_indent;
  Oli_Distance second_space;
  Oli_Tab_Setting tabs;
  double scale;
  int first_int, second_int;
};

// One record of a graphic block: its code, the numbers in order as written
// (every number read is finite), and its framed text («...», without the
// frame bytes) or, for code 27, the symbol name (after the font folder
// "%FONT%\", without ".ocm"); code 34 the name of the mask drawn at its
// point; code 38 keeps the count, the pattern lengths and the 0; code 18 the
// count and the points (which may stand on the lines after the count).
struct Oli_Grafic_Record {
  int code;
  int line; // line number in the file
  std::vector<double> numbers;
  std::string text;
};

enum Oli_Block_Kind {
  OLI_BLOCK_PARA = 1, // paragraph: style and text lines
  OLI_BLOCK_TABLE,    // "#SHOWTABLE" ... "#END_OF_TEXT"
  OLI_BLOCK_GRAFIC,   // "#SHOWGRAFIC" ... " -1"
  OLI_BLOCK_CONTENTS, // "#CONTENTS" and its text (the position)
  OLI_BLOCK_NEWPAGE,  // the text line "#NEWPAGE"
  OLI_BLOCK_RESERVE,  // value: height in cm
  OLI_BLOCK_YPOS,     // mode, value: distance in cm
  OLI_BLOCK_STOREY,   // mode: slot
  OLI_BLOCK_RESTOREY, // mode: slot
  OLI_BLOCK_MARGINS,  // mode, value: left cm, value2: right cm
  OLI_BLOCK_PUSH_MARGINS,
  OLI_BLOCK_POP_MARGINS, // flags
  OLI_BLOCK_FLAGS,       // flags
  OLI_BLOCK_BOOKMARK,    // mode: style (16 opens a group, 0 entry, 17 closes), text
  OLI_BLOCK_CONVERSION,  // flags: how the following texts are converted (no effect on the page)
  OLI_BLOCK_LAYOUT,      // flags: the page layout code (no effect on the page)
  // flags: mode word; value, value2: left chars and font size in pt;
  // value3, value4: right chars and font size in pt
  OLI_BLOCK_MARGINS_CHAR,
  OLI_BLOCK_RESET_MAX_MARGIN,
  // "#SETYPOS": mode word, value: distance in cm (olilayout.h)
  OLI_BLOCK_SET_YPOS,
  // "#SETMARGINS": mode word, value: left cm, value2: right cm
  OLI_BLOCK_SET_MARGINS
};

struct Oli_Block {
  int kind;
  int line; // line number in the file where the block starts

  // OLI_BLOCK_PARA: the text lines without their leading blank, and the
  // space that follows the block (end-of-text record with bit 0x1000).
  Oli_Para_Style style;
  std::vector<std::string> lines;
  Oli_Distance space_after;

  // OLI_BLOCK_TABLE: the three title counts and their lines, the column line
  // (header line count, unit-line flag, tab count and any further numbers
  // of that line), the tab positions in character units, and the rows
  // (header lines first) without their leading blank. column_line keeps
  // every number of that line as written: [0] header lines, [1] unit-line
  // flag, [2] and [3] the two -1, [4] the tab count when present, then the
  // addition (" 0 0 0 0 0 0 0 2"). A single-text block closed by " 0 0 0 0"
  // keeps those zeros there and has no rows.
  int title_count[3];
  std::vector<std::string> titles;
  std::vector<int> column_line;
  std::vector<double> table_tabs;
  std::vector<std::string> rows;

  // OLI_BLOCK_GRAFIC: caption flags and lines, the window as written (x1,
  // x2, y1, y2 in cm on paper) and the records in order. A head that ends
  // with a size in place of -1 gives the drawing's area on paper in units of
  // 1/OLI_GRAFIC_SIZE_PER_CM2 cm²: its window is then in units of its own,
  // scaled uniformly to that area; grafic_size is -1 otherwise.
  int caption_flag[6];
  std::string caption[6];
  double window[4];
  double grafic_size;
  std::vector<Oli_Grafic_Record> records;

  // Layout records and the contents entry.
  int mode;
  double value;
  double value2;
  double value3;
  double value4;
  unsigned int flags;
  std::string text;
};

struct Oli_Document {
  std::vector<Oli_Block> blocks;
  int problems; // damaged or unknown records reported while reading
};

void Init_Oli_Para_Style(Oli_Para_Style *style);
// Parses the bytes of an output list. Damaged or unknown records are
// reported on the report stream (each kind once, with its line number) and
// skipped; what can be read is kept. Returns the number of problems (every
// damaged record counts, also those of a kind already shown). A list that
// ends after a complete text line, table row or graphic record is a list
// still being written: its last block is kept without a problem.
int Parse_OLI_Document(const char *bytes, size_t size, Oli_Document *doc, FILE *report);
// Reads and parses a file; -1 when it cannot be read.
int Read_OLI_Document(const char *path, Oli_Document *doc, FILE *report);

// The same reading one block at a time, so that a list of any length is read
// in the room of its largest block: only the lines of the block being read
// are held. The problems are reported as by Parse_OLI_Document, in the same
// order. A file reader reads the file as it goes; null when the file cannot
// be opened (said on the report stream). A bytes reader reads bytes that
// stay in place until it is closed.
struct Oli_Block_Reader;
Oli_Block_Reader *Open_OLI_File_Reader(const char *path, FILE *report);
Oli_Block_Reader *Open_OLI_Bytes_Reader(const char *bytes, size_t size, FILE *report);
// A second reader of the same list from its start, reporting on report;
// null when the file can no longer be opened. The first must stay open
// while the second reads.
Oli_Block_Reader *Reopen_OLI_Reader(const Oli_Block_Reader *first, FILE *report);
// 1 with the next block in *block, 0 after the last one, -1 when the file
// could not be read to its end.
int Read_OLI_Block(Oli_Block_Reader *reader, Oli_Block *block);
// The problems counted so far.
int OLI_Reader_Problems(const Oli_Block_Reader *reader);
// The most lines of the list the reader has held at one time.
size_t OLI_Reader_Most_Lines(const Oli_Block_Reader *reader);
void Close_OLI_Block_Reader(Oli_Block_Reader *reader);

// Text for a problem line: at most limit bytes, every byte but printable
// ASCII (and the quote and backslash) as \xNN, "..." after a cut.
std::string Oli_Shown_Text(const std::string &text, size_t limit);

#endif
