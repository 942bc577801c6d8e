// Tabbed lines, the symbol legend and the literature list of the output
// list. Cells and lines given as texts are written as they stand, so that a
// '%' in a symbol or a source never reaches a format.
#include "stahl_ec3/olilist/woliwrt_lists.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "zeklib/zekgeom.h"

// Writes rows of tabbed cells, a symbol legend and a numbered literature list to the output list.
// A begin call sets the tab stops, each cell call then prints one cell and moves on to the next
// column, and End_Tabbed_Lines closes the paragraph and resets the state. Legend entries and
// sources are collected first and printed on request; a legend reference enters its source in the
// literature list and shows the number it got. All of this is global state, so there is one open
// paragraph, one legend and one source list at a time.
int Tab_Column_Count = 0;
int Tab_Column = -1;
int Tab_Lines_Open = 0;
int Tab_End_Pending = 0;
int Tab_First_Untabbed = 0;
double Tab_Stops_2[2] = {0.0, 0.0};
double Tab_Stops_3[3] = {0.0, 0.0, 0.0};

// Entries below Legend_Count are valid. Removing entries just lowers the count and leaves the old
// texts in place.
Legend_Entry Legend_Entries[LEGEND_ENTRIES_MAX];
int Legend_Count = 0;

char Literature_Entries[LITERATURE_ENTRIES_MAX][LITERATURE_TEXT_SIZE];
int Literature_Count = 0;

namespace {

enum { COMPARISON_MAX = 199, CHECK_CELL_MAX = 299 };
// One value of a comparison cell: both with their bold marks, the sign and
// the blanks fit the shorter cell.
enum { COMPARISON_VALUE_MAX = (COMPARISON_MAX - 16) / 2 };
enum { LEGEND_LINE_MAX = 159, LEGEND_LINES_MAX = 50, LEGEND_LINE_CUT = 3 };
const char TAB_MARK[] = "╬t";
const char LEGEND_DASH[] = "╬r - ";
const char LEGEND_END[] = "╬r";
const char LEGEND_GAP[] = "     ";
const double LINE_HEIGHT = 0.38;

// The stops in force for the open tabbed lines, set again when a begin
// while open ends the paragraph that still carries the old ones.
double Active_Stops[TAB_STOPS_MAX];
int Active_Stop_Count = 0;
// Starts at 0, so a reset without a mark empties the legend.
int Legend_Mark = 0;

// vsnprintf into out; an empty text for a missing format or a failure.
void Format_Args(char *out, size_t size, const char *format, va_list args) {
  // Written first, so out needs room for at least one byte. A longer result is cut to size - 1
  // characters. The argument list is used up afterwards.
  out[0] = '\0';
  if (format && vsnprintf(out, size, format, args) < 0) out[0] = '\0';
}

void Format_Text(char *out, size_t size, const char *format, ...) {
  va_list args;
  va_start(args, format);
  Format_Args(out, size, format, args);
  va_end(args);
}

void Apply_Active_Stops(void) {
  Set_OLI_Tabs(2, nullptr, Active_Stops, Active_Stop_Count);
}

void Clear_Tab_State(void) {
  Tab_Column_Count = 0;
  Tab_Column = -1;
  Tab_Lines_Open = 0;
  Tab_End_Pending = 0;
  Tab_First_Untabbed = 0;
  Active_Stop_Count = 0;
}

// Third cell of a comparison: a, the sign and b, bold when not ok.
void Comparison_Cell(char *out, size_t size, const char *format_a, double a, int sign,
                     const char *format_b, double b, int bold, const char *note) {
  // Each value is formatted into a bounded buffer of its own, so an overlong first value is cut
  // and cannot push out the sign or the second value.
  char value_a[COMPARISON_VALUE_MAX + 1], value_b[COMPARISON_VALUE_MAX + 1];
  Format_Text(value_a, sizeof value_a, format_a, a);
  Format_Text(value_b, sizeof value_b, format_b, b);
  const char *mark = bold ? "╬b" : "";
  // With "%.2f", 1.05, '>', 1.00, bold and the note "n.g." this gives "╬b1.05╬b > ╬b1.00╬b  n.g.";
  // without bold the marks and the note are left out.
  snprintf(out, size, "%s%s%s %c %s%s%s%s%s", mark, value_a, mark, sign, mark, value_b, mark,
           bold ? "  " : "", bold && note ? note : "");
}

} // namespace

// ---- Tabbed lines ---------------------------------------------------------

void Begin_Tabbed_Lines(int count, const double *positions) {
  Set_OLI_Font_Size(Tab_Font_Class);
  Tab_Column_Count = count;
  // Without columns or positions the lines count as closed, and later cells print nothing.
  if (count <= 0 || !positions) {
    Tab_Lines_Open = 0;
    return;
  }
  if (count > TAB_STOPS_MAX) count = TAB_STOPS_MAX;
  // Rounded to two decimals, so a first stop of 0.004 also counts as the margin.
  if (Round_To_Decimals(positions[0], 2) != 0.0) {
    Active_Stop_Count = count;
    memcpy(Active_Stops, positions, sizeof(double) * count);
    Tab_First_Untabbed = 0;
  } else {
    // Positions 0, 5, 9 set the two stops 5 and 9 but still make three columns, the first of which
    // is printed without a tab mark. A single column at the margin leaves no stop to copy.
    Active_Stop_Count = count - 1;
    if (Active_Stop_Count > 0) memcpy(Active_Stops, positions + 1, sizeof(double) * (count - 1));
    Tab_First_Untabbed = 1;
  }
  Apply_Active_Stops();
  // No document is at hand here to end the open paragraph, so that is left to the next cell.
  // Counting restarts at the first column even if the last row was not complete.
  if (Tab_Lines_Open) Tab_End_Pending = 1;
  Tab_Lines_Open = 1;
  Tab_Column = 0;
}

// Begin_Tabbed_Lines copies the stops, so a later change to Tab_Stops_2 has no effect until the
// next begin.
void Begin_Tabbed_Lines_2(double p1, double p2) {
  Tab_Stops_2[0] = p1;
  Tab_Stops_2[1] = p2;
  Begin_Tabbed_Lines(2, Tab_Stops_2);
}

void Begin_Tabbed_Lines_3(double p1, double p2, double p3) {
  Tab_Stops_3[0] = p1;
  Tab_Stops_3[1] = p2;
  Tab_Stops_3[2] = p3;
  Begin_Tabbed_Lines(3, Tab_Stops_3);
}

void Print_Tabbed_Cell_Text(FILE *document, const char *text) {
  if (!document || !Tab_Lines_Open || Tab_Column_Count <= 0) return;
  if (Tab_End_Pending) {
    // The paragraph of the lines begun before ends here; its end resets the
    // stops, so the new ones are set again.
    End_OLI_Text(document);
    Apply_Active_Stops();
    Tab_End_Pending = 0;
  }
  Set_OLI_Font_Size(Tab_Font_Class);
  // Room for 254 characters, the line break added in the last column and the terminator.
  char cell[TAB_CELL_MAX + 2];
  Copy_Text_Bounded(cell, text ? text : "", TAB_CELL_MAX + 1);
  const int last = Tab_Column + 1 == Tab_Column_Count;
  if (last) strcat(cell, "\n");
  if (Tab_Column == 0 && Tab_First_Untabbed)
    Print_OLI_Text(document, "%s", cell);
  else
    Print_OLI_Text(document, "%s%s", TAB_MARK, cell);
  // With three columns the column runs 0, 1, 2 and back to 0, so rows follow one another without a
  // call to start them.
  Tab_Column = last ? 0 : Tab_Column + 1;
}

void Print_Tabbed_Cell(FILE *document, const char *format, ...) {
  if (!document || !Tab_Lines_Open) return;
  char cell[TAB_CELL_MAX + 1];
  va_list args;
  va_start(args, format);
  Format_Args(cell, sizeof cell, format, args);
  va_end(args);
  Print_Tabbed_Cell_Text(document, cell);
}

// Meant for three columns with the next cell in the first one; with another count the cells would
// run across the row ends.
void Print_Tabbed_Row3(FILE *document, const char *cell1, const char *cell2, const char *format,
                       ...) {
  char cell[TAB_CELL_MAX + 1];
  va_list args;
  va_start(args, format);
  Format_Args(cell, sizeof cell, format, args);
  va_end(args);
  Print_Tabbed_Cell_Text(document, cell1);
  Print_Tabbed_Cell_Text(document, cell2);
  Print_Tabbed_Cell_Text(document, cell);
}

void Print_Tabbed_Comparison(FILE *document, const char *cell1, const char *cell2,
                             const char *format_a, double a, int sign, const char *format_b,
                             double b) {
  char cell[COMPARISON_MAX + 1];
  Comparison_Cell(cell, sizeof cell, format_a, a, sign, format_b, b, 0, nullptr);
  Print_Tabbed_Cell_Text(document, cell1);
  Print_Tabbed_Cell_Text(document, cell2);
  Print_Tabbed_Cell_Text(document, cell);
}

void Print_Tabbed_Check(FILE *document, const char *cell1, const char *cell2, const char *format_a,
                        double a, int sign, const char *format_b, double b, int ok,
                        const char *note) {
  if (ok) {
    Print_Tabbed_Comparison(document, cell1, cell2, format_a, a, sign, format_b, b);
    return;
  }
  char cell[CHECK_CELL_MAX + 1];
  Comparison_Cell(cell, sizeof cell, format_a, a, sign, format_b, b, 1, note);
  Print_Tabbed_Cell_Text(document, cell1);
  Print_Tabbed_Cell_Text(document, cell2);
  Print_Tabbed_Cell_Text(document, cell);
  // The cells above check this themselves, but the calls below would change spacing and indent
  // even when no row was printed.
  if (!document || !Tab_Lines_Open) return;
  // A bold "!!" one line up at the right edge, beside the row.
  const double indent = Get_OLI_Indent();
  // The row has already ended with a line break, so a negative space of one line brings the mark
  // back up beside it. The indent is put back afterwards for the text that follows.
  Add_OLI_Space_Before(-LINE_HEIGHT);
  Set_OLI_Indent(OLI_Page_Width);
  Print_OLI_Text(document, "╬b!!\n");
  Set_OLI_Indent(indent);
}

void Add_OLI_Space_Lines(FILE *document, double lines) {
  (void)document;
  Add_OLI_Space_Before(lines * LINE_HEIGHT);
}

// Also drops a pending end, so lines begun again without a cell leave nothing behind. The stops
// are gone, and further cells need a new begin.
void End_Tabbed_Lines(FILE *document) {
  End_OLI_Text(document);
  Clear_Tab_State();
}

// ---- Symbol legend --------------------------------------------------------

void Clear_Legend(void) {
  Legend_Count = 0;
}

namespace {

// Shared by all ways of adding an entry. The joint text uses the whole symbol, while the symbol
// field keeps 25 characters; the length returned is that of the joint text after its cut to 235.
int Add_Legend_Entry_Args(const char *symbol, const char *format, va_list args) {
  if (!symbol) symbol = "";
  if (Legend_Count >= LEGEND_ENTRIES_MAX) return 0;
  for (int i = 0; i < Legend_Count; ++i) {
    // Compares as many characters as are stored, so symbols that differ after the 25th count as
    // the same and the first explanation stays.
    if (strncmp(Legend_Entries[i].symbol, symbol, LEGEND_SYMBOL_SIZE - 1) == 0) return 0;
  }
  Legend_Entry *entry = &Legend_Entries[Legend_Count];
  Format_Args(entry->shown, sizeof entry->shown, format, args);
  std::string text = symbol;
  text += LEGEND_DASH;
  text += entry->shown;
  text += LEGEND_END;
  Copy_Text_Bounded(entry->text, text.c_str(), sizeof entry->text);
  Copy_Text_Bounded(entry->symbol, symbol, sizeof entry->symbol);
  Copy_Text_Bounded(entry->explanation, format ? format : "", sizeof entry->explanation);
  ++Legend_Count;
  return static_cast<int>(strlen(entry->text));
}

} // namespace

int Add_Legend_Entry(const char *symbol, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const int length = Add_Legend_Entry_Args(symbol, format, args);
  va_end(args);
  return length;
}

namespace {

// Add_Legend_Entry with the arguments given here, the explanation not a
// literal.
int Add_Legend_Entry_With(const char *symbol, const char *explanation, ...) {
  va_list args;
  va_start(args, explanation);
  const int length = Add_Legend_Entry_Args(symbol, explanation, args);
  va_end(args);
  return length;
}

} // namespace

// The value goes into both texts: "M%d" and "Moment %d" with 3 give the symbol "M3" and the
// explanation "Moment 3".
int Add_Legend_Entry_Format(const char *symbol_format, const char *explanation, int value) {
  char symbol[LEGEND_TEXT_SIZE];
  Format_Text(symbol, sizeof symbol, symbol_format, value);
  return Add_Legend_Entry_With(symbol, explanation, value);
}

// The explanation is formatted twice, first with the entry number and then with the literature
// text. A place for that text is therefore written "%%s": "[%d] %%s" with number 2 becomes "[2]
// %s" and then "[2] " followed by the source. The source is listed even when the symbol turns out
// to be in the legend already.
int Add_Legend_Reference(const char *symbol_format, const char *reference_format,
                         const char *literature) {
  char symbol[LEGEND_TEXT_SIZE], explanation[LEGEND_TEXT_SIZE];
  Format_Text(symbol, sizeof symbol, symbol_format);
  const int number = Add_Literature(literature);
  Format_Text(explanation, sizeof explanation, reference_format, number);
  return Add_Legend_Entry_With(symbol, explanation, literature);
}

// As in Add_Legend_Reference, but the second formatting gets the value before the literature:
// "[%d] Fall %%d, %%s" with number 1 and value 2 becomes "[1] Fall %d, %s" and then "[1] Fall 2, "
// and the source.
int Add_Legend_Reference_Format(const char *symbol_format, const char *reference_format, int value,
                                const char *literature) {
  char symbol[LEGEND_TEXT_SIZE], explanation[LEGEND_TEXT_SIZE];
  Format_Text(symbol, sizeof symbol, symbol_format, value);
  const int number = Add_Literature(literature);
  Format_Text(explanation, sizeof explanation, reference_format, number);
  return Add_Legend_Entry_With(symbol, explanation, value, literature);
}

int Get_Legend_Count(void) {
  return Legend_Count;
}

// There is a single mark; a second call replaces the first.
void Mark_Legend(void) {
  Legend_Mark = Legend_Count;
}

void Reset_Legend_To_Mark(void) {
  Legend_Count = Legend_Mark;
}

// Removes the entries added last: 3 of 5 leaves 2, and 9 of 5 leaves none. The upper limit keeps
// the count within the array for a negative argument.
void Drop_Legend_Entries(int count) {
  Legend_Count -= count;
  if (Legend_Count < 0) Legend_Count = 0;
  if (Legend_Count > LEGEND_ENTRIES_MAX) Legend_Count = LEGEND_ENTRIES_MAX;
}

namespace {

// Runs through the tabbed cells, so tabbed lines still open are ended by the first cell and their
// state is cleared at the end; the caller has to begin its own anew.
void Write_Legend_Table(FILE *document) {
  float widest = 0.0f;
  for (int i = 0; i < Legend_Count; ++i) {
    const float width = MT_String_Length(Legend_Entries[i].symbol);
    if (width > widest) widest = width;
  }
  const int font_class = Tab_Font_Class;
  // Set before the begin, which already takes the font size from it, and restored at the end
  // because other tabbed lines share it.
  Tab_Font_Class = 3;
  Begin_Tabbed_Lines_2(0.0, widest + 1.0);
  for (int i = 0; i < Legend_Count; ++i) {
    Print_Tabbed_Cell_Text(document, Legend_Entries[i].symbol);
    Print_Tabbed_Cell_Text(document, Legend_Entries[i].shown);
  }
  End_Tabbed_Lines(document);
  Tab_Font_Class = font_class;
}

// Joint texts side by side in lines of small text as far as the margin
// leaves room; a text too long for a line stands alone, cut to the line.
void Write_Legend_Lines(FILE *document) {
  // Small text is reckoned at 160 characters over the full page width: a width of 20 with a margin
  // of 2 leaves 144.
  const double room = (OLI_Page_Width - OLI_Left_Margin) * 160.0 / OLI_Page_Width;
  const int fit = static_cast<int>(room < 0.0 ? -std::floor(-room + 0.5) : std::floor(room + 0.5));
  char lines[LEGEND_LINES_MAX][LEGEND_LINE_MAX + 1];
  int line_count = 0, count = 0;
  size_t used = 0;
  for (int i = 0; i < Legend_Count; ++i) {
    const char *text = Legend_Entries[i].text;
    const size_t length = strlen(text);
    const size_t room_needed = length + strlen(LEGEND_GAP);
    const int counted = static_cast<int>(length) + 4;
    // A line must fit both the page and its buffer. With room for 144, texts of 60 characters
    // count 64 each, so two share a line and the third opens a new one. A text too long for either
    // limit is still placed on the fresh line.
    if (line_count == 0 || count + counted > fit || used + room_needed > LEGEND_LINE_MAX) {
      // Entries that would need a line beyond the 50th are left out.
      if (line_count == LEGEND_LINES_MAX) break;
      lines[line_count++][0] = '\0';
      count = 0;
      used = 0;
    }
    char *line = lines[line_count - 1];
    snprintf(line + used, LEGEND_LINE_MAX + 1 - used, "%s%s", text, LEGEND_GAP);
    // Measured anew because snprintf returns the length before the cut, which would put the next
    // write outside the line.
    used = strlen(line);
    count += counted;
  }
  for (int i = 0; i < line_count; ++i) {
    size_t length = strlen(lines[i]);
    // A line that was not cut ends with the five blanks of the gap; three go and two remain.
    length = length > LEGEND_LINE_CUT ? length - LEGEND_LINE_CUT : 0;
    // A cut must not leave the markup byte without its letter.
    if (length > 0 && lines[i][length - 1] == OLI_MARKUP) --length;
    lines[i][length] = '\0';
    Print_Small_Note(document, "%s", lines[i]);
  }
  OLI_setYPositionCM(document, 1, 0.4f);
}

} // namespace

// Any mode other than 1 gives the compact lines. The entries stay, so the same legend can be
// printed again until it is cleared.
void Write_Legend(FILE *document, int mode) {
  if (!document || Legend_Count <= 0) return;
  if (mode == 1)
    Write_Legend_Table(document);
  else
    Write_Legend_Lines(document);
}

void Print_Legend(FILE *document) {
  Write_Legend(document, 0);
}

void Print_Legend_Table(FILE *document) {
  Write_Legend(document, 1);
}

// ---- Literature -----------------------------------------------------------

void Clear_Literature(void) {
  // Numbering starts again at 1, while numbers already written into legend explanations stay as
  // they are.
  Literature_Count = 0;
}

int Add_Literature(const char *text) {
  if (!text) return 0;
  // Compared as stored, so that a long text cited twice is one entry.
  char entry[LITERATURE_TEXT_SIZE];
  Copy_Text_Bounded(entry, text, sizeof entry);
  for (int i = 0; i < Literature_Count; ++i) {
    // The number is the position in the list plus one, the same as Print_Literature_List prints.
    // The search comes before the test for a full list, so a known source keeps its number even
    // then.
    if (strcmp(Literature_Entries[i], entry) == 0) return i + 1;
  }
  if (Literature_Count >= LITERATURE_ENTRIES_MAX) return 0;
  memcpy(Literature_Entries[Literature_Count], entry, sizeof entry);
  return ++Literature_Count;
}

void Print_Literature_List(FILE *document) {
  if (!document || Literature_Count <= 0) return;
  // Asks for the heading and all entries at once: five entries make 8 * 0.286 = 2.288.
  OLI_reserveSpaceCM(document, static_cast<float>((Literature_Count + 3) * 0.286));
  Fprintf_Checked(document, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
  Fprintf_Checked(document, "0 0 -1 -1\n");
  Fprintf_Checked(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 1, -0.8f);
  OLI_setConvertionFlags(document, 1);
  // The number announced here must match the lines the loop writes, one for each entry.
  Fprintf_Checked(document, "#SHOWTABLE\n 0 0 %d\n", Literature_Count);
  for (int i = 0; i < Literature_Count; ++i)
    Fprintf_Checked(document, "  [%d] %s\n", i + 1, Literature_Entries[i]);
  Fprintf_Checked(document, "0 0 -1 -1\n");
  Fprintf_Checked(document, "#END_OF_TEXT\n");
  OLI_setConvertionFlags(document, 0);
}
