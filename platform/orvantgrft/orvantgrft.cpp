// Layout records of the output list, written through the installed print
// table, and the width of a text from the fixed metric table.
#include "platform/orvantgrft/orvantgrft.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/orvantwin/font_metrics.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// Unsigned, because it is compared with bytes read through an unsigned pointer; in a plain char
// that is signed, 0xCE would be negative and never match. The two bookmark bytes are plain char
// for the same reason: they are compared with the characters of a std::string.
const unsigned char MARKUP_LEAD = 0xCE;
const char BOOKMARK_OPEN = '\xAE';
const char BOOKMARK_CLOSE = '\xAF';

// Folds the count returned by the print call into the status of the record writers: negative
// becomes -1, any other count, zero included, becomes 0.
int Result_Of(int written) {
  return written < 0 ? -1 : 0;
}

} // namespace

// The keyword stands on its own line and the values follow on the next. %.6g keeps six significant
// digits and drops trailing zeros, so 2.50 is written as 2.5.
int OLI_reserveSpaceCM(FILE *stream, float height) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#RESERVE\n%.6g\n", height));
}

int OLI_setYPositionCM(FILE *stream, int mode, float distance) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#YPOS\n%d %.6g\n", mode, distance));
}

int OLI_storeYPosition(FILE *stream, int slot) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#STOREY\n%d\n", slot));
}

int OLI_restoreYPosition(FILE *stream, int slot) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#RESTOREY\n%d\n", slot));
}

int OLI_setMarginsCM(FILE *stream, int mode, float left, float right) {
  if (!stream) return -1;
  return Result_Of(
      Zek_STDIO_FCT->fprintf_fct(stream, "#MARGINS\n%d %.6g %.6g\n", mode, left, right));
}

int OLI_setMarginsChar(FILE *stream, unsigned int mode, float left, float left_size, float right,
                       float right_size) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#MARGINSCHAR\n0x%x %.6g %.6g %.6g %.6g\n",
                                              mode, left, left_size, right, right_size));
}

int OLI_resetMaxMargin(FILE *stream) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#RESETMAXMARGIN\n"));
}

int OLI_pushMargins(FILE *stream) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#PUSHMARGINS\n"));
}

int OLI_popMargins(FILE *stream, unsigned int flags) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#POPMARGINS\n0x%x\n", flags));
}

int OLI_setFlags(FILE *stream, unsigned int flags) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#FLAGS\n0x%x\n", flags));
}

int OLI_setLayout(FILE *stream, unsigned int layout) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#LAYOUT\n0x%x\n", layout));
}

int OLI_setConvertionFlags(FILE *stream, unsigned int flags) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#CONVERSION\n0x%x\n", flags));
}

// A null text still writes a complete record with nothing between the frame bytes. The replacement
// works on a copy, so the caller's text stays as it was, and each bad byte becomes one blank,
// which keeps the length.
int OLI_setBookmark(FILE *stream, int style, const char *text) {
  if (!stream) return -1;
  // The closing frame byte and line ends would break the record: blanks.
  std::string shown = text ? text : "";
  for (char &c : shown)
    if (c == BOOKMARK_CLOSE || c == '\r' || c == '\n') c = ' ';
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#BOOKMARK\n%d %c%s%c\n", style,
                                              BOOKMARK_OPEN, shown.c_str(), BOOKMARK_CLOSE));
}

// The result is in widths of the digit 0, not in characters: "00" gives 2.0, and a glyph half as
// wide as 0 adds 0.5. Markup adds nothing; null or empty text gives 0.
float MT_String_Length(const char *text) {
  if (!text) return 0.0f;
  long units = 0;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
  while (*p) {
    if (*p == MARKUP_LEAD) {
      ++p;
      if (*p == '{') {
        // Colour escape: everything up to and including the closing brace.
        while (*p && *p != '}') ++p;
        // Without a closing brace the scan stops at the terminating null; stepping over it would
        // read past the text.
        if (*p) ++p;
      } else if (*p) {
        // Any other escape is the lead byte and one more. A lead byte at the very end leaves the
        // pointer on the null, which ends the outer loop.
        ++p;
      }
      continue;
    }
    units += Font_Metric_Width(FONT_METRIC_REGULAR, *p);
    ++p;
  }
  return static_cast<float>(static_cast<double>(units) /
                            Font_Metric_Width(FONT_METRIC_REGULAR, '0'));
}

// ---- Table window --------------------------------------------------------

namespace {

// Background of rows, header, frame, text and buttons of the window.
OLI_Table_Colours Table_Colours = {{15, 15, 7, 0, 7, 0, 0, 0}};

// One line of any length without its line end; false at the end of file.
bool Read_Table_Line(FILE *file, std::string *line) {
  line->clear();
  int c;
  while ((c = fgetc(file)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
  // A last line without a line end still counts; only the call after it returns false. An empty
  // line in the middle returns true with an empty string.
  if (c == EOF && line->empty()) return false;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

} // namespace

// Skips to the marker line, which must match exactly, and reads rows until the end mark or the end
// of the file. The stream stays behind the end mark, so another call looks for the next table. A
// table without rows is not null. The caller owns the result and releases it with deleteOLITable.
OLI_Table *readOLITableFromFILE(FILE *file) {
  if (!file) return nullptr;
  std::string line;
  bool found = false;
  while (Read_Table_Line(file, &line))
    if (line == "#SHOWTABLE") {
      found = true;
      break;
    }
  if (!found) return nullptr;
  // The two head lines: columns and table frame.
  for (int i = 0; i < 2; ++i)
    if (!Read_Table_Line(file, &line)) return nullptr;
  std::vector<std::string> rows;
  while (Read_Table_Line(file, &line) && line != "#END_OF_TEXT") rows.push_back(line);

  OLI_Table *table = new (std::nothrow) OLI_Table{0, nullptr};
  if (!table) return nullptr;
  // The empty parentheses set all pointers to null, and the extra element leaves a null behind the
  // last row.
  table->row = new (std::nothrow) char *[rows.size() + 1]();
  if (!table->row) {
    delete table;
    return nullptr;
  }
  for (const std::string &text : rows) {
    char *copy = new (std::nothrow) char[text.size() + 1];
    if (!copy) {
      deleteOLITable(table);
      return nullptr;
    }
    memcpy(copy, text.c_str(), text.size() + 1);
    // The count rises only once the copy is stored, so when a later allocation fails
    // deleteOLITable frees just the rows made so far.
    table->row[table->rows++] = copy;
  }
  return table;
}

// Prints the title, or a blank line for a null one, and then the rows to standard output. A null
// table returns -1 before anything is written.
int OLITablePropSheet(const char *title, int flags, const OLI_Table *table,
                      const OLI_Table_Window *window) {
  (void)flags;
  (void)window;
  if (!table) return -1;
  fprintf(stdout, "%s\n", title ? title : "");
  for (int i = 0; i < table->rows; ++i) fprintf(stdout, "%s\n", table->row[i]);
  fflush(stdout);
  return 0;
}

void deleteOLITable(OLI_Table *table) {
  if (!table) return;
  for (int i = 0; i < table->rows; ++i) delete[] table->row[i];
  delete[] table->row;
  delete table;
}

// Here 1 means success and 0 a null argument, unlike the record writers, where 0 is success. The
// colours are copied out, so changing them takes effect only through setOLITableColours.
int getOLITableColours(OLI_Table_Colours *colours) {
  if (!colours) return 0;
  *colours = Table_Colours;
  return 1;
}

int setOLITableColours(const OLI_Table_Colours *colours) {
  if (!colours) return 0;
  Table_Colours = *colours;
  return 1;
}
