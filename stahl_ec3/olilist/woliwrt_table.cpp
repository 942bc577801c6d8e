// The table writer of the output list: one "#SHOWTABLE" block with title
// lines, the column line with its tab stops, the header lines, the shown
// rows with their marked extremes, the sum row, and below it the used
// remarks and the caller's notes.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "stahl_ec3/olilist/woliwrt_table.h"
#include "widgets/message_slots.h"
#include "zeklib/zekgeom.h"

// Turns column records and their value arrays into the text of one table. OliTabelle copies the
// records, gathers strided values and settles the shown rows first, because the marked extremes
// are searched among those rows; the widths must then be final before headers, tab stops and cells
// are written. Sums run over all rows, shown or not. The rule rows and the key column reach it
// through the two variables here, which Print_Table_With_Options sets before its call and resets
// afterwards.
const int *Table_Rule_Rows = nullptr;
int Table_Key_Column = -1;

namespace {

enum { HEADER_LINE_MAX = 399, POSITION_MAX = 256 };
enum { FLAGS_BEFORE = 640, FLAGS_AFTER = 896 };
const char SUM_SIGN = '\xB2';
const char MARKUP_RESET[] = "╬r";

// A prefix test, so a kind may carry more text behind its name, as "TXT" does with its header
// entry.
int Is_Kind(const char *kind, const char *name) {
  return strncmp(kind, name, strlen(name)) == 0;
}

void Write(FILE *document, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The text is formatted into a bounded buffer, so an overlong piece is cut at 2047 characters. It
// then goes out through "%s", so percent signs in titles or cells are not read as formats.
void Write(FILE *document, const char *format, ...) {
  char text[TABLE_CELL_SIZE * 2];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Zek_STDIO_FCT->fprintf_fct(document, "%s", text);
}

int Round_Half_Away(double value) {
  return static_cast<int>(lround(value));
}

// Negative counts give an empty string; the cell builders rely on this when a text is wider than
// its cell.
std::string Blanks(int count) {
  return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string();
}

// One header cell of width + 1 visible characters: lead blanks, the reset
// markup, the text, blanks up to the cell's end.
std::string Header_Cell(int lead, const char *text, int cell_width) {
  // A text wider than the cell starts at the left edge and is not cut, so the columns after it
  // move to the right in that line.
  if (lead < 0) lead = 0;
  std::string cell = Blanks(lead) + MARKUP_RESET + text;
  return cell + Blanks(cell_width - lead - Get_Visible_Text_Width(text));
}

// Centred over the column; with decimals the text ends where the column's
// decimals begin when centring would end it before.
std::string Centred_Cell(const char *text, int width, int decimals) {
  const int w = Get_Visible_Text_Width(text);
  int lead = Round_Half_Away((width - w) / 2.0);
  // With width 10, 2 decimals and a text of 2, centring gives lead 4 and an end at 6, before the
  // decimals start at 8; the lead becomes 6.
  if (decimals > 0 && lead + w < width - decimals) lead = width - decimals - w;
  return Header_Cell(lead, text, width + 1);
}

std::string Title_Cell(const Table_Column &c, int width) {
  const char *title = c.Column_Title;
  if (title[0] == '-') return Header_Cell(1, title + 1, width + 1);
  // The measured width includes the "+", which is not printed, and the + 1 gives that place back.
  // The text ends at the column's right edge, with one blank left as the gap.
  if (title[0] == '+')
    return Header_Cell(width - Get_Visible_Text_Width(title) + 1, title + 1, width + 1);
  return Centred_Cell(title, width, c.Decimals);
}

const char *Unit_Entry(const Table_Column &c) {
  const char *kind = c.Kind_Unit;
  // The header entry starts after the kind and one separator, so "TXT mm" gives "mm". The length
  // test keeps a bare "TXT" from being read past its terminator.
  if (Is_Kind(kind, "TXT") || Is_Kind(kind, "GEW")) return strlen(kind) > 4 ? kind + 4 : "";
  if (Is_Kind(kind, "CHAR") || strcmp(kind, "ZZ") == 0) return "";
  return kind;
}

int Is_Continued(const Table_Column &c) {
  return strcmp(c.Group_Title, "=") == 0;
}

void Cut(std::string *line) {
  if (line->size() > HEADER_LINE_MAX) line->resize(HEADER_LINE_MAX);
}

// The column's values as one contiguous block (gathered through the
// stride); null when they are contiguous already.
void *Gather_Values(const Table_Column &c, int rows) {
  // A returned block belongs to the caller. OliTabelle puts it into its own copy of the column and
  // frees it at the end.
  if (c.Stride <= 0 || !c.Data) return nullptr;
  const char *source = static_cast<const char *>(c.Data);
  const size_t stride = static_cast<size_t>(c.Stride);
  if (Is_Kind(c.Kind_Unit, "TXT")) {
    // For text columns Decimals acts as a size too: Width 8 and Decimals 20 give 20 bytes per row
    // in the block.
    const size_t cell = static_cast<size_t>(c.Width > c.Decimals ? c.Width : c.Decimals);
    if (cell == 0) return nullptr;
    char *block = static_cast<char *>(Calloc_Or_Exit(cell * rows + 1));
    for (int i = 0; i < rows; ++i) Copy_Text_Bounded(block + cell * i, source + stride * i, cell);
    return block;
  }
  if (Is_Kind(c.Kind_Unit, "CHAR")) {
    char *block = static_cast<char *>(Calloc_Or_Exit(static_cast<size_t>(rows) + 1));
    for (int i = 0; i < rows; ++i) block[i] = source[stride * i];
    return block;
  }
  // A GEW value is three ints, which are moved together.
  if (Is_Kind(c.Kind_Unit, "GEW")) {
    int *block = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * 3 * rows));
    for (int i = 0; i < rows; ++i) memcpy(block + 3 * i, source + stride * i, sizeof(int) * 3);
    return block;
  }
  if (strcmp(c.Kind_Unit, "ZZ") == 0) return nullptr;
  double *block = static_cast<double *>(Calloc_Or_Exit(sizeof(double) * rows));
  // Copying bytes avoids reading a double through a pointer that the byte stride may leave
  // unaligned.
  for (int i = 0; i < rows; ++i) memcpy(block + i, source + stride * i, sizeof(double));
  return block;
}

// Null marks a column to be passed over in searches and sums: one that is not numeric, or one
// without data.
const double *Values(const Table_Column &c) {
  return Is_Numeric_Column(&c) ? static_cast<const double *>(c.Data) : nullptr;
}

// First row of the largest (largest != 0) or smallest value, markers included.
int First_Extreme(const double *v, int rows, int largest) {
  // Markers compete as plain numbers, so a cell at 2e100 beats ordinary values and its row is the
  // one found.
  int best = 0;
  for (int i = 1; i < rows; ++i)
    if (largest ? v[i] > v[best] : v[i] < v[best]) best = i;
  return best;
}

// Hides all rows, then brings back those that matter. Each numeric column contributes the rows of
// its largest and smallest value; TABLE_SELECT_ROWS adds the first and last row, turning points,
// sign changes and jumps at an equal key. Rows are only switched on after the start, so the
// columns' choices add up.
void Select_Rows(const Table_Column *cols, int n, int m, int flags, std::vector<int> *shown) {
  for (int &s : *shown) s = 0;
  for (int c = 0; c < n; ++c) {
    const double *v = Values(cols[c]);
    if (!v) continue;
    (*shown)[First_Extreme(v, m, 1)] = 1;
    (*shown)[First_Extreme(v, m, 0)] = 1;
  }
  if (!(flags & TABLE_SELECT_ROWS)) return;
  (*shown)[0] = (*shown)[m - 1] = 1;
  // With one or two rows the first and last are already the whole table.
  if (m < 3) return;
  const double *key = nullptr;
  int key_decimals = 0;
  // The default of -1 fails the range test and leaves key null, which turns the jump test off.
  if (Table_Key_Column >= 0 && Table_Key_Column < n) {
    key = Values(cols[Table_Key_Column]);
    key_decimals = cols[Table_Key_Column].Decimals;
  }
  for (int c = 0; c < n; ++c) {
    const double *v = Values(cols[c]);
    if (!v) continue;
    const int d = cols[c].Decimals;
    // The turning test reads three values, so j + 2 has to stay within the rows.
    for (int j = 0; j <= m - 3; ++j) {
      const double d1 = v[j + 1] - v[j], d2 = v[j + 2] - v[j + 1];
      // A turning point needs two opposite steps that are both visible at the column's decimals.
      // The values 1, 3, 2 show the middle row, while the plateau in 1, 3, 3, 2 gives none because
      // one step is 0.
      if (Round_To_Decimals(fabs(d1), d) != 0.0 && Round_To_Decimals(fabs(d2), d) != 0.0 &&
          (d1 < 0) != (d2 < 0))
        (*shown)[j + 1] = 1;
      // Both sides of a sign change are shown. Values that round to 0 have no sign here, so with 0
      // decimals -0.4 and 0.3 do not count.
      if (Round_To_Decimals(fabs(v[j]), d) != 0.0 && Round_To_Decimals(fabs(v[j + 1]), d) != 0.0 &&
          (v[j] < 0) != (v[j + 1] < 0))
        (*shown)[j] = (*shown)[j + 1] = 1;
      // Two rows with the same key but different values are a jump, such as 10 and -5 both at key
      // 2.50, and both sides are kept.
      if (key &&
          Round_To_Decimals(key[j], key_decimals) == Round_To_Decimals(key[j + 1], key_decimals) &&
          Round_To_Decimals(v[j], d) != Round_To_Decimals(v[j + 1], d))
        (*shown)[j] = (*shown)[j + 1] = 1;
    }
  }
}

// The primary and secondary rows of an underline or bold mode.
void Mode_Rows(int mode, int m, const double *v, const int *shown, int *primary, int *secondary) {
  *primary = *secondary = -1;
  // The search has mode numbers of its own; as Overall_Extreme uses them, 0 finds the largest and
  // 1 the smallest. Column mode -1 therefore marks the smallest, and a mode not listed, such as 1,
  // the largest. Mode 3 combines the rows of 2 and -2.
  switch (mode) {
  case 0:
    break;
  case 3:
    *primary = Find_Shown_Extreme_Row(3, m, v, shown);
    *secondary = Find_Shown_Extreme_Row(2, m, v, shown);
    break;
  case 2:
    *secondary = Find_Shown_Extreme_Row(2, m, v, shown);
    break;
  case -2:
    *primary = Find_Shown_Extreme_Row(3, m, v, shown);
    break;
  case -1:
    *primary = Find_Shown_Extreme_Row(1, m, v, shown);
    break;
  default:
    *secondary = Find_Shown_Extreme_Row(0, m, v, shown);
    break;
  }
}

// Neighbouring doubles near 1e100 lie more than 1e84 apart, so despite the rounding this amounts
// to a test for equality with the mark.
int Is_Mark(double value, double mark) {
  return Round_To_Decimals(value - mark, 2) == 0.0;
}

// Covers all registered remarks, whether or not this table refers to them.
int Widest_Remark_Mark(void) {
  int widest = 0;
  for (int i = 0; i < Get_Table_Remark_Count(); ++i) {
    const int w = static_cast<int>(MT_String_Length(Get_Table_Remark(i)->Mark));
    if (w > widest) widest = w;
  }
  return widest;
}

// The visible width of a number cell (markers by their text).
int Number_Width(double value, const Table_Column &c) {
  // The marker is looked up on the stored value, before Factor could change it.
  const char *marker = Table_Marker_Text(value);
  if (marker) return static_cast<int>(strlen(marker));
  const double product = value * c.Factor;
  return static_cast<int>(MT_String_Length(
      formatNumber(product, c.Decimals == 0 ? FORMAT_NUMBER_INTEGER : FORMAT_NUMBER_FIXED, c.Width,
                   0, c.Decimals)));
}

// width blanks with text ending at the right end.
std::string Right_Aligned(int width, const char *text) {
  return Blanks(width - static_cast<int>(strlen(text))) + text;
}

// The -1 defaults match no cell, since rows and columns count from 0, so an unset result marks
// nothing.
struct Governing {
  int row = -1, column = -1;
};

// The overall extreme over the numeric columns: a later column replaces the
// choice only with a strictly better value.
Governing Overall_Extreme(const Table_Column *cols, int n, int m, const int *shown, int largest) {
  Governing g;
  double best = 0.0;
  for (int c = 0; c < n; ++c) {
    const double *v = Values(cols[c]);
    if (!v) continue;
    const int row = Find_Shown_Extreme_Row(largest ? 0 : 1, m, v, shown);
    if (row < 0) continue;
    // The first hit is taken unconditionally, so the initial 0.0 never competes. Values are
    // compared as stored, without the columns' factors.
    if (g.row < 0 || (largest ? v[row] > best : v[row] < best)) {
      g.row = row;
      g.column = c;
      best = v[row];
    }
  }
  return g;
}

// Does not return. OliTabelle calls it before it has allocated anything.
void Too_Few_Columns(void) {
  Set_Message_Output_Mode(0);
  Output_Message_By_Mode(
      "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
  exit(0);
}

} // namespace

void End_Open_OLI_Paragraph(FILE *document) {
  if (document && (OLI_Writer.para_state == 2 || OLI_Writer.para_state == 3))
    End_OLI_Text(document);
}

void OliTabelle(FILE *document, int n, int m, const Table_Column *column_array,
                const int *shown_rows, const int *separator_rows, int selector, int flags,
                const int *title_counts, const char *const *title_lines, int note_count,
                const char *const *notes) {
  flags &= 0xFFFF;
  if (!document || n < 1 || m < 1 || !column_array) {
    // An empty table still writes the closing flags that a full run with TABLE_LAYOUT_FLAGS ends
    // with, so the list is left in the same state.
    if (document && (flags & TABLE_LAYOUT_FLAGS)) {
      End_Open_OLI_Paragraph(document);
      OLI_setFlags(document, FLAGS_AFTER);
    }
    return;
  }
  End_Open_OLI_Paragraph(document);
  if (n > Table_Column_Capacity) Too_Few_Columns();

  // The caller's columns, their values made contiguous.
  const int capacity = Table_Column_Capacity;
  Table_Column *cols = nullptr;
  // Allocating sets the accepted column count anew. Passing the present capacity keeps it as it
  // was; passing n would lower the limit for the next table.
  Alloc_Table_Columns(capacity, &cols);
  memcpy(cols, column_array, sizeof(Table_Column) * n);
  std::vector<void *> gathered(static_cast<size_t>(n), nullptr);
  for (int c = 0; c < n; ++c) {
    gathered[c] = Gather_Values(cols[c], m);
    // Only the copied record is redirected; the caller's column keeps its own pointer and stride.
    if (gathered[c]) cols[c].Data = gathered[c];
  }

  if (flags & TABLE_LAYOUT_896)
    OLI_setFlags(document, FLAGS_AFTER);
  else if ((flags & TABLE_LAYOUT_FLAGS) || m >= Long_Table_Rows)
    OLI_setFlags(document, FLAGS_BEFORE);

  std::vector<int> shown(static_cast<size_t>(m), 1);
  // The selection comes first and shown_rows can only hide more, so an extreme in a row the caller
  // has hidden stays hidden.
  if (flags & (TABLE_SELECT_ROWS | TABLE_SELECT_EXTREMES)) Select_Rows(cols, n, m, flags, &shown);
  if (shown_rows)
    for (int i = 0; i < m; ++i)
      if (!shown_rows[i]) shown[i] = 0;

  // Per column: widths, marked rows and totals.
  std::vector<int> width(n), min_width(n, 0), ul1(n, -1), ul2(n, -1), bd1(n, -1), bd2(n, -1);
  // Columns without a sum keep this mark, and the sum row leaves them blank.
  std::vector<double> total(n, TABLE_MARK_NONE);
  int has_sum = 0;
  for (int c = 0; c < n; ++c) {
    const double *v = Values(cols[c]);
    if (!v) continue;
    // One row stands for the whole column, and the extra 1 leaves a blank beside its number.
    if (flags & TABLE_FIT_VALUES) {
      const int row = Find_Shown_Extreme_Row(2, m, v, shown.data());
      if (row >= 0) min_width[c] = 1 + Number_Width(v[row], cols[c]);
    }
    Mode_Rows(cols[c].Underline_Mode, m, v, shown.data(), &ul1[c], &ul2[c]);
    Mode_Rows(cols[c].Bold_Mode, m, v, shown.data(), &bd1[c], &bd2[c]);
    if (cols[c].Sum_On) {
      double sum = 0.0;
      for (int i = 0; i < m; ++i) {
        const double product = v[i] * cols[c].Factor;
        // One undetermined value makes the whole total undetermined, while the marks for none and
        // empty are passed over: 2, none, 3.5 adds up to 5.5.
        if (Is_Mark(product, TABLE_MARK_NOT_DETERMINED)) {
          sum = TABLE_MARK_NOT_DETERMINED;
          break;
        }
        if (Is_Mark(product, TABLE_MARK_NONE) || Is_Mark(product, TABLE_MARK_EMPTY)) continue;
        sum += product;
      }
      total[c] = sum;
      has_sum = 1;
    }
  }
  const int widest_mark = Widest_Remark_Mark();
  for (int c = 0; c < n; ++c) {
    int w = cols[c].Width;
    if (!(flags & TABLE_HEADERS_NARROW)) {
      // From the second column on, a title needs one more place to stay apart from its neighbour.
      // Width 6 with a title of 8 gives 9.
      const int title = Get_Visible_Text_Width(cols[c].Column_Title) + (c > 0 ? 1 : 0);
      const char *unit = Unit_Entry(cols[c]);
      const int unit_width = unit[0] ? Get_Visible_Text_Width(unit) + 1 : 1;
      if (title > w) w = title;
      if (unit_width > w) w = unit_width;
    }
    if (min_width[c] > w) w = min_width[c];
    // Added after the maxima, so the room for remark marks comes on top of the widest content: 9
    // with marks of 2 gives 11.
    if (cols[c].Remark_Ids) w += widest_mark;
    width[c] = w;
  }

  // A group header wider than its columns widens each of them.
  auto widen_group = [&](int first, int last) {
    if (first < 0 || last < first) return;
    const int text = Get_Visible_Text_Width(cols[first].Group_Title) + (last - first + 1);
    // Each pass adds 1 to every column of the group. Widths 4 and 5 under a text of 12 need 12 + 2
    // = 14; the sum goes 9, 11, 13, 15 and leaves 7 and 8.
    for (;;) {
      int sum = 0;
      for (int k = first; k <= last; ++k) sum += width[k];
      if (text <= sum) break;
      for (int k = first; k <= last; ++k) ++width[k];
    }
  };
  int group = -1;
  for (int c = 0; c < n; ++c) {
    if (cols[c].Group_Title[0] && !Is_Continued(cols[c])) {
      // A group is handled once the next title begins and its end is known. The first call passes
      // -1 and returns at once.
      widen_group(group, c - 1);
      group = c;
    }
  }
  if (group >= 0) {
    // The last group covers its own column and the columns continuing it.
    int last = group;
    while (last + 1 < n && Is_Continued(cols[last + 1])) ++last;
    widen_group(group, last);
  }

  // Header lines.
  std::string group_line, title_line, unit_line;
  int group_started = 0, group_blanks = 0;
  for (int c = 0; c < n; ++c) {
    if (!group_started && cols[c].Group_Title[0]) group_started = 1;
    // Columns before the first group keep their room, so that the group
    // text stands over its own columns.
    if (!group_started) group_blanks += width[c] + 1;
    // Once groups have started, a column without a title still writes an empty cell of its own
    // width, so later group texts stay over their columns.
    if (group_started && !Is_Continued(cols[c])) {
      int span = width[c];
      // The gaps between the columns belong to the span: widths 6 and 7 give 14 and a cell of 15,
      // the same as the title cells of 7 and 8 below it.
      for (int k = c + 1; k < n && Is_Continued(cols[k]); ++k) span += 1 + width[k];
      const char *text = cols[c].Group_Title;
      group_line +=
          Header_Cell(Round_Half_Away((span - Get_Visible_Text_Width(text)) / 2.0), text, span + 1);
    }
    title_line += Title_Cell(cols[c], width[c]);
    const char *unit = Unit_Entry(cols[c]);
    unit_line += unit[0] ? Centred_Cell(unit, width[c], cols[c].Decimals) : Blanks(width[c] + 1);
  }
  group_line = Blanks(group_blanks) + group_line;
  Cut(&group_line);
  Cut(&title_line);
  Cut(&unit_line);

  if (!(flags & TABLE_NO_STEPS)) OLI_setYPositionCM(document, 1, 0.1f);
  if (title_counts && title_lines) {
    Write(document, "#SHOWTABLE\n %d %d %d\n", title_counts[0], title_counts[1], title_counts[2]);
    // title_lines must hold as many entries as the three counts add up to; a null entry gives a
    // blank line.
    const int titles = title_counts[0] + title_counts[1] + title_counts[2];
    for (int t = 0; t < titles; ++t) Write(document, " %s\n", title_lines[t] ? title_lines[t] : "");
  } else {
    Write(document, "#SHOWTABLE\n 0 0 0\n");
  }
  int stops = 0;
  // A stop belongs to the gap after its column, so the last column is left out. The positions
  // written below use the same test, which keeps their number equal to this count.
  for (int c = 0; c < n - 1; ++c) stops += cols[c].Tab_Stop != 0;
  // The first two numbers depend on the same conditions as the group line and the unit line
  // further down, so a change to one needs the other.
  Write(document, flags & TABLE_NO_UNIT_LINE ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d",
        group_started ? 2 : 1, stops);
  if (flags & TABLE_EXTRA_RECORD) Write(document, " 0 0 0 0 0 0 0 %d", 2);
  Write(document, "\n");
  // The tab line; without stops the list reads none.
  if (n > 1 && stops > 0) {
    std::vector<int> start(n, 0);
    for (int c = 1; c < n; ++c) {
      // Positions count one gap per column: widths 10, 8 and 6 start at 0, 11 and 20.
      start[c] = start[c - 1] + width[c - 1] + 1;
      if (start[c] > POSITION_MAX) start[c] = POSITION_MAX;
    }
    for (int k = 1; k < n; ++k) {
      // The stop of column k - 1 is placed at the start of column k, or at the first column of the
      // group when k continues one.
      if (!cols[k - 1].Tab_Stop) continue;
      int from = k;
      while (from > 0 && Is_Continued(cols[from])) --from;
      Write(document, " %f", static_cast<double>(start[from]));
    }
    Write(document, "\n");
  }
  if (group_started) Write(document, " %s\n", group_line.c_str());
  Write(document, " %s\n", title_line.c_str());
  if (!(flags & TABLE_NO_UNIT_LINE)) Write(document, " %s\n", unit_line.c_str());

  // Governing cells of the selector.
  const int mark_mode = selector == 999 || selector == -999 || selector == 999999;
  Governing high, low;
  if (selector > n) high = Overall_Extreme(cols, n, m, shown.data(), 1);
  if (selector < -n || selector == 9999 || selector == 999999)
    low = Overall_Extreme(cols, n, m, shown.data(), 0);

  char cell[TABLE_CELL_SIZE];
  for (int r = 0; r < m; ++r) {
    // r counts in written order and i is the data row: reversed, with 5 rows, r = 0 reads row 4.
    const int i = flags & TABLE_REVERSED ? m - 1 - r : r;
    if (!shown[i]) continue;
    if (flags & TABLE_SKIP_ZERO_ROWS) {
      int all_zero = 1;
      for (int c = 0; c < n && all_zero; ++c) {
        const double *v = Values(cols[c]);
        // The test uses the column's decimals but not its factor. Text columns have no say, so a
        // row with nothing but text counts as zero and is dropped.
        if (v && Round_To_Decimals(v[i], cols[c].Decimals) != 0.0) all_zero = 0;
      }
      if (all_zero) continue;
    }
    for (int c = 0; c < n; ++c) {
      const Table_Column &col = cols[c];
      int underline = 0, bold = col.Bold_Rows && col.Bold_Rows[i];
      // Text cells take bold from Bold_Rows only; extremes and governing values concern the other
      // kinds.
      if (!Is_Kind(col.Kind_Unit, "TXT")) {
        const int governing =
            (high.row == i && high.column == c) || (low.row == i && low.column == c);
        underline = i == ul1[c] || i == ul2[c];
        bold = bold || i == bd1[c] || i == bd2[c];
        if (governing) {
          if (mark_mode)
            bold = 1;
          else
            underline = 1;
        }
      }
      Format_Table_Cell(col.Kind_Unit, col.Data, i, width[c], col.Width, col.Decimals, col.Factor,
                        underline, bold, cell, sizeof cell,
                        col.Remark_Ids ? &col.Remark_Ids[i] : nullptr);
      Write(document, "%s", cell);
    }
    // Rule rows are looked up by written position, separator rows by data row, which matters when
    // the table is reversed.
    if (Table_Rule_Rows && Table_Rule_Rows[r]) Write(document, "\n ╬{╬L 0 -1 -1 %f %f }", 0.5, 0.5);
    if (separator_rows && separator_rows[i] && r < m - 1)
      Write(document, " ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
    Write(document, "\n");
  }

  if (has_sum) {
    int sign_set = 0;
    for (int c = 0; c < n; ++c) {
      const int w = width[c];
      std::string text;
      const char *marker = Table_Marker_Text(total[c]);
      // Tested before the marker text, so a column without a sum stays blank.
      if (Is_Mark(total[c], TABLE_MARK_NONE)) {
        text = Blanks(w);
        if (!sign_set && w > 0) {
          // The sign goes once into the first column without a total, at the second place; a ZZ
          // column or one narrower than 2 takes it at its last place. With a total in every column
          // there is none.
          const int at = strcmp(cols[c].Kind_Unit, "ZZ") == 0 || w < 2 ? w - 1 : 1;
          text[at] = SUM_SIGN;
          sign_set = 1;
        }
      } else if (marker) {
        // A total at a marker shows the marker, never its digits.
        text = Right_Aligned(w, marker);
      } else if (fabs(total[c]) >= TABLE_MARK_INFINITE) {
        text = Right_Aligned(w, total[c] < 0 ? Table_Marker_Text(TABLE_MARK_MINUS_INFINITE)
                                             : Table_Marker_Text(TABLE_MARK_INFINITE));
      } else {
        text = formatNumber(total[c],
                            cols[c].Decimals == 0 ? FORMAT_NUMBER_INTEGER : FORMAT_NUMBER_FIXED, w,
                            0, cols[c].Decimals);
      }
      Write(document, " %s", text.c_str());
    }
    Write(document, " ╬{╬L 0 -1 -1 %f %f }", 0.0, 0.0);
    Write(document, "\n");
  }
  Write(document, "#END_OF_TEXT\n");
  if (!(flags & TABLE_NO_STEPS)) OLI_setYPositionCM(document, 1, -0.4f);

  const int remarks = Get_Table_Remark_Count();
  if (remarks > 0) {
    // The space counts every registered remark, 0.858 for three, although only those in use are
    // printed, so it is an upper bound.
    OLI_reserveSpaceCM(document, static_cast<float>(remarks * 0.286));
    OLI_setYPositionCM(document, 1, -0.114f);
    for (int k = 0; k < remarks; ++k) {
      const Table_Remark *remark = Get_Table_Remark(k);
      if (remark->Use_Count > 0)
        Print_Small_Note(document, "╬/%s╬r %s", remark->Mark, remark->Text);
    }
    OLI_setYPositionCM(document, 1, 0.228f);
    OLI_setMarginsCM(document, 1, OLI_Left_Margin, OLI_Right_Margin);
  }
  if (note_count > 0 && notes) {
    OLI_reserveSpaceCM(document, static_cast<float>(note_count * 0.286));
    OLI_setYPositionCM(document, 1, -0.19f);
    // Notes pass through "%s", so percent signs in them are printed as they stand.
    for (int k = 0; k < note_count; ++k) Print_Small_Note(document, "%s", notes[k] ? notes[k] : "");
    OLI_setYPositionCM(document, 1, 0.19f);
  }

  // The blocks are freed through this list and not through the columns, whose Data may still point
  // at the caller's values.
  for (void *&block : gathered) Mem_Free_Null(&block);
  Mem_Free_Null(reinterpret_cast<void **>(&cols));
  if (flags & TABLE_LAYOUT_FLAGS) OLI_setFlags(document, FLAGS_AFTER);
}

// Shown_Rows is overwritten without being freed, so options already in use must go through
// Free_Table_Options first. With no rows it stays null, which OliTabelle takes as no restriction.
void Init_Table_Options(Table_Options *options, int rows) {
  if (!options) return;
  options->Flags = 0;
  options->Shown_Rows = nullptr;
  if (rows > 0) {
    options->Shown_Rows = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * rows));
    for (int i = 0; i < rows; ++i) options->Shown_Rows[i] = 1;
  }
  options->Separator_Rows = nullptr;
  options->Rule_Rows = nullptr;
  options->Key_Column = -1;
  options->Note_Count = 0;
  options->Notes = nullptr;
}

// Only Shown_Rows is owned; separator rows, rule rows and notes remain the caller's.
void Free_Table_Options(Table_Options *options) {
  if (options) Mem_Free_Null(reinterpret_cast<void **>(&options->Shown_Rows));
}

void Print_Table_With_Options(FILE *document, int rows, int columns,
                              const Table_Column *column_array, const Table_Options *options) {
  if (!document) return;
  Table_Options defaults;
  const Table_Options *used = options;
  if (!used) {
    Init_Table_Options(&defaults, rows);
    used = &defaults;
  }
  Table_Rule_Rows = used->Rule_Rows;
  Table_Key_Column = used->Key_Column;
  // Selector 0 leaves out the governing cells, and the null title arguments give a table without
  // title lines.
  OliTabelle(document, columns, rows, column_array, used->Shown_Rows, used->Separator_Rows, 0,
             used->Flags, nullptr, nullptr, used->Note_Count, used->Notes);
  Table_Rule_Rows = nullptr;
  Table_Key_Column = -1;
  // Only the defaults made here are released; options passed in keep their rows for further
  // tables.
  if (!options) Free_Table_Options(&defaults);
}
