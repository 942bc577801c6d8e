// Table columns of the output list: the column record with its defaults,
// one cell of a row formatted to the column's width (with the marker values
// that stand for no number), the search for extreme rows, the width of
// marked-up text and the remarks whose marks are attached to cells.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/woliwrt_table.h"
#include "zeklib/zekgeom.h"

// Sets up the column records of a table and turns one value of a column into a cell of text.
// Format_Table_Cell goes by the kind of the column: text, single characters, bar layouts, row
// numbers or doubles, the last with marker values shown as short texts. Cells are laid out for the
// column width plus one blank, and markup has to be kept out of that width. The remarks live in
// one process-wide list and must be added before the cells are formatted, since the widest mark
// sets the room that a cell gives up at the left and gets back at the right.
int Table_Column_Capacity = 0;

namespace {

// Declared as char so that comparing it with the bytes of a text works whether char is signed or
// not.
const char MARKUP_LEAD = '\xCE';
// A bar text holds two counts of any size, a diameter and its markup.
enum { REMARK_STEP = 5, BAR_TEXT_SIZE = 64, TEXT_CELL_LIMIT = 999 };
// Bar diameters in mm by their index in a bar layout.
const double BAR_DIAMETERS[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
// Follows the table, so the index test in Bar_Text covers a diameter added at the end. An
// insertion further up would shift the indices that the layouts hold.
enum { BAR_DIAMETER_COUNT = sizeof BAR_DIAMETERS / sizeof BAR_DIAMETERS[0] };

// The count tells how many entries are filled, the capacity how many fit before the array has to
// grow.
Table_Remark *Remarks = nullptr;
int Remark_Count = 0;
int Remark_Capacity = 0;

struct Marker {
  double value;
  const char *text; // with its trailing blank where the cell keeps one
};
// The trailing blanks take part in the right alignment and so shift a text to the left: in a width
// of 8, "n.e. " gets three blanks in front and "auto" four.
const Marker MARKERS[] = {
    {TABLE_MARK_MINUS_INFINITE, "-\xEC  "},
    {TABLE_MARK_INFINITE, " \xEC  "},
    {TABLE_MARK_NOT_DETERMINED, "n.e. "},
    {TABLE_MARK_AUTO, "auto"},
    {TABLE_MARK_NONE, "---"},
    {TABLE_MARK_EMPTY, "    "},
};

int Is_Kind(const char *kind, const char *name) {
  // Tests just the beginning, so a kind may carry further text behind the name.
  return strncmp(kind, name, strlen(name)) == 0;
}

// Appends text to out (out_size bytes) as far as it fits.
void Append(char *out, size_t out_size, const char *text) {
  size_t used = strlen(out);
  if (used + 1 >= out_size) return;
  snprintf(out + used, out_size - used, "%s", text);
}

void Append_Blanks(char *out, size_t out_size, int count) {
  size_t used = strlen(out);
  while (count-- > 0 && used + 1 < out_size) out[used++] = ' ';
  out[used] = '\0';
}

// width blanks with text ending at the right end (text longer: text alone).
void Right_Aligned(char *out, size_t out_size, int width, const char *text) {
  out[0] = '\0';
  // A text longer than the width makes the count negative, which adds no blanks.
  Append_Blanks(out, out_size, width - static_cast<int>(strlen(text)));
  Append(out, out_size, text);
}

int Bar_Text(const int *layout, char *out, size_t out_size) {
  // A row is three ints. {4, 0, 5} shows four bars of 16 mm, the entry at index 5; a count of 0
  // gives an empty text and a negative one dashes.
  const int bars = layout[0], per_bundle = layout[1], index = layout[2];
  out[0] = '\0';
  if (bars == 0) return 0;
  if (bars < 0) return snprintf(out, out_size, "---  ");
  // An unknown diameter index shows no diameter.
  const double diameter = index >= 0 && index < BAR_DIAMETER_COUNT ? BAR_DIAMETERS[index] : 0.0;
  if (per_bundle < 2)
    return snprintf(out, out_size, " ╬b%s%d %s %.0f╬r", "╬u", bars, "\x8C", diameter);
  return snprintf(out, out_size, " ╬b%s%d %s %.0f %der Bnd.╬r", "╬u", bars, "\x8C", diameter,
                  per_bundle);
}

// Bytes of the markup escapes (the lead byte with its letter, colour
// escapes up to their closing brace): they take no room in the list.
int Markup_Bytes(const char *text) {
  int count = 0;
  for (const char *p = text; *p; ++p) {
    if (*p != MARKUP_LEAD) continue;
    // The start stays on the lead byte, so the distance to the last byte of the escape plus one is
    // its length: 2 for a letter, more for a colour in braces.
    const char *start = p++;
    if (*p == '{') {
      while (*p && *p != '}') ++p;
    }
    // The text ended inside an escape; stopping here keeps the loop from stepping over the
    // terminating zero.
    if (!*p) {
      count += static_cast<int>(p - start);
      break;
    }
    count += static_cast<int>(p - start) + 1;
  }
  return count;
}

void Text_Cell(const char *data, int row, int column_width, int width, int decimals, char *out,
               size_t out_size) {
  // The texts lie as records of fixed length, the larger of the two numbers. A full record may
  // have no terminating zero, hence strnlen and the precision in the format below.
  const int cell_size = width > decimals ? width : decimals;
  char cell[TABLE_CELL_SIZE + 8];
  if (cell_size < 1) {
    cell[0] = '\0';
  } else {
    const char *text = data + static_cast<size_t>(row) * cell_size;
    const size_t length = strnlen(text, static_cast<size_t>(cell_size));
    if (length > TEXT_CELL_LIMIT) {
      snprintf(cell, sizeof cell, "?????");
    } else {
      // Two blanks and n characters make up the column width plus one: a width of 10 gives 2 + 9 =
      // 11.
      int n = width < decimals ? decimals - 1 : column_width - 1;
      if (n < 0) n = 0;
      if (n > TABLE_CELL_SIZE - 4) n = TABLE_CELL_SIZE - 4;
      snprintf(cell, sizeof cell, "  %-*.*s", n, static_cast<int>(length), text);
      // Keep the cell's width when n cut nothing: pad to n characters.
      if (static_cast<int>(length) > n) cell[2 + n] = '\0';
    }
  }
  // Markup bytes do not print: a blank for each.
  for (int extra = Markup_Bytes(cell); extra > 0; --extra) {
    size_t used = strlen(cell);
    if (used + 1 >= sizeof cell) break;
    cell[used] = ' ';
    cell[used + 1] = '\0';
  }
  if (width < decimals) {
    // The cell was laid out for the longer record and is now shortened to the column. With
    // decimals 20 and a column width of 12 a cell without markup has 21 characters and loses 8,
    // which leaves 13.
    const int cut = decimals - column_width;
    const int used = static_cast<int>(strlen(cell));
    if (cut > 0) cell[cut < used ? used - cut : 0] = '\0';
  }
  out[0] = '\0';
  Append(out, out_size, cell);
}

int Is_Marker_Value(double value, const char **text) {
  for (const Marker &m : MARKERS) {
    // Compared after rounding to two decimals, so a mark that picked up a tiny calculation error
    // is still recognised.
    if (Round_To_Decimals(value - m.value, 2) == 0.0) {
      if (text) *text = m.text;
      return 1;
    }
  }
  return 0;
}

} // namespace

// The text of a marker value, or null for a number.
const char *Table_Marker_Text(double value) {
  const char *text = nullptr;
  return Is_Marker_Value(value, &text) ? text : nullptr;
}

Table_Column *Alloc_Table_Columns(int count, Table_Column **columns) {
  // The records are set back to their defaults, even those filled before, so a table is sized
  // first and described afterwards. The pointer passed in must be null or come from an earlier
  // call, and copies of the old pointer are void once the array has moved.
  if (count < 1) count = 1;
  *columns = static_cast<Table_Column *>(
      Realloc_Or_Exit(*columns, static_cast<size_t>(count) * sizeof(Table_Column), 1));
  for (int i = 0; i < count; ++i) {
    Table_Column *c = &(*columns)[i];
    memset(c, 0, sizeof *c);
    snprintf(c->Column_Title, sizeof c->Column_Title, "Nr");
    snprintf(c->Kind_Unit, sizeof c->Kind_Unit, "ZZ");
    c->Width = 4;
    c->Stride = -1;
    c->Factor = 1.0;
    c->Tab_Stop = 1;
  }
  // One number for the whole process: it describes the array that was sized last.
  Table_Column_Capacity = count;
  return *columns;
}

int Is_Numeric_Column(const Table_Column *column) {
  const char *kind = column->Kind_Unit;
  if (Is_Kind(kind, "TXT") || Is_Kind(kind, "CHAR") || Is_Kind(kind, "GEW")) return 0;
  // Row numbers are excluded by an exact match, the kinds above by their beginning.
  return strcmp(kind, "ZZ") != 0;
}

int Get_Visible_Text_Width(const char *text) {
  if (!text) return 0;
  int raised = 0, lowered = 0, marked = 0;
  for (const char *p = text; *p; ++p) {
    if (*p == MARKUP_LEAD && p[1]) {
      ++p;
      if (*p == '/')
        raised = 1;
      else if (*p == '\\')
        lowered = 1;
      else if (*p == 'r')
        raised = lowered = 0;
      else if (*p == '{') {
        while (p[1] && *p != '}') ++p;
      }
      continue;
    }
    marked += raised || lowered;
  }
  // Raised and lowered characters count as 0.8 of a normal one. Twelve of them take off 2.4, cut
  // to 2.
  return static_cast<int>(MT_String_Length(text) - static_cast<int>(marked * 0.19999999999999996));
}

int Find_Shown_Extreme_Row(int mode, int count, const double *values, const int *shown) {
  if (count <= 0 || !values || mode < 0 || mode > 3) return -1;
  // The start values lie beyond ordinary numbers; -1 in mode 2 is enough, because an absolute
  // value of 0 already exceeds it.
  double best = mode == 0 ? -1e100 : mode == 2 ? -1.0 : 1e100;
  int row = -1;
  for (int i = 0; i < count; ++i) {
    if (shown && !shown[i]) continue;
    const double v = values[i];
    // These four marks stand for no value and are passed over, while the two infinite marks take
    // part like numbers. The test is exact, unlike the rounded one in Is_Marker_Value.
    if (v == TABLE_MARK_NOT_DETERMINED || v == TABLE_MARK_NONE || v == TABLE_MARK_AUTO ||
        v == TABLE_MARK_EMPTY)
      continue;
    const double a = fabs(v);
    // Strict comparisons keep the first of equal rows. For the values 3, -7, 5 the modes 0 to 3
    // give the rows 2, 1, 1 and 0.
    const int better = mode == 0   ? v > best
                       : mode == 1 ? v < best
                       : mode == 2 ? a > best
                                   : a < best;
    if (better) {
      best = mode < 2 ? v : a;
      row = i;
    }
  }
  return row;
}

void Format_Table_Cell(const char *kind, const void *data, int row, int column_width, int width,
                       int decimals, double factor, int underline, int bold, char *out,
                       size_t out_size, const int *remark_id) {
  if (!out || out_size == 0) return;
  out[0] = '\0';
  if (!kind || row < 0) return;
  // Row numbers need no data, so "ZZ" goes on with a null pointer.
  if (!data && strcmp(kind, "ZZ") != 0) {
    // A column without values shows an empty cell.
    Append_Blanks(out, out_size, column_width + 1);
    return;
  }
  int number_kind = 0;
  char cell[TABLE_CELL_SIZE];
  cell[0] = '\0';
  if (Is_Kind(kind, "TXT")) {
    Text_Cell(static_cast<const char *>(data), row, column_width, width, decimals, out, out_size);
  } else if (Is_Kind(kind, "CHAR")) {
    char chars[TABLE_CELL_SIZE];
    int w = column_width < 0 ? 0 : column_width;
    if (w > TABLE_CELL_SIZE - 2) w = TABLE_CELL_SIZE - 2;
    memset(chars, ' ', static_cast<size_t>(w));
    chars[w] = '\0';
    // One byte per row, placed in the middle: at width 5 it stands at index 2.
    if (w > 0) chars[w / 2] = static_cast<const char *>(data)[row];
    snprintf(out, out_size, " %s", chars);
  } else if (Is_Kind(kind, "GEW")) {
    char bars[BAR_TEXT_SIZE];
    Bar_Text(static_cast<const int *>(data) + 3 * static_cast<size_t>(row), bars, sizeof bars);
    // The padding goes by the visible width, since strlen would count markup that takes no room in
    // the list. A text too wide for the column is written without padding.
    const int visible = Get_Visible_Text_Width(bars);
    if (visible <= column_width) Append_Blanks(out, out_size, column_width - visible + 1);
    Append(out, out_size, bars);
  } else {
    number_kind = 1;
    const char *marker = nullptr;
    if (strcmp(kind, "ZZ") == 0) {
      // For this kind decimals is the number of the first row: 0 or 1 starts at 1, while 5 shows
      // row 0 as 5.
      snprintf(cell, sizeof cell, "%s",
               formatNumber(row + (decimals > 1 ? decimals : 1), FORMAT_NUMBER_INTEGER,
                            column_width, 0, 0));
    } else {
      const double value = static_cast<const double *>(data)[row];
      // Marks are looked up before the factor is applied, as a scaled mark would no longer match.
      if (Is_Marker_Value(value, &marker)) {
        Right_Aligned(cell, sizeof cell, column_width, marker);
      } else if (strstr(kind, "cm╬/2") && value > -1e-8 && value < 1e-8) {
        // For this unit a value of practically zero shows as a dash in the middle of the cell, not
        // as digits.
        Append_Blanks(cell, sizeof cell, column_width);
        if (column_width > 0) cell[column_width / 2] = '-';
      } else {
        snprintf(cell, sizeof cell, "%s",
                 formatNumber(value * factor,
                              decimals == 0 ? FORMAT_NUMBER_INTEGER : FORMAT_NUMBER_FIXED,
                              column_width, 0, decimals));
      }
    }
    // A remark mark takes the room of the column's widening at the left.
    if (remark_id && Remark_Count > 0) {
      int widest = 0;
      for (int i = 0; i < Remark_Count; ++i) {
        const int w = static_cast<int>(MT_String_Length(Remarks[i].Mark));
        if (w > widest) widest = w;
      }
      const size_t length = strlen(cell);
      const size_t cut =
          static_cast<size_t>(widest) < length ? static_cast<size_t>(widest) : length;
      // The room of the widest mark goes at the left and comes back at the end as mark plus
      // blanks, so the columns stay aligned. With a widest mark of 2, a cell of 10 characters
      // keeps its last 8. Source and target overlap, hence memmove; the + 1 carries the
      // terminating zero.
      memmove(cell, cell + cut, length - cut + 1);
    }
    // Underlining wins over bold when both are set. A marker text is not underlined but can still
    // be bold.
    if (underline && !marker)
      snprintf(out, out_size, " ╬u%s╬r", cell);
    else if (bold)
      snprintf(out, out_size, " ╬b%s╬r", cell);
    else
      snprintf(out, out_size, " %s", cell);
  }
  if (!remark_id) return;
  // An id that is not in the list leaves the mark empty; the blanks at the end then fill the whole
  // room, so the row still lines up.
  const char *mark = "";
  for (int i = 0; i < Remark_Count; ++i) {
    if (Remarks[i].Id == *remark_id) {
      // Counts formatted cells, so formatting the same cell twice counts twice.
      ++Remarks[i].Use_Count;
      mark = Remarks[i].Mark;
      break;
    }
  }
  char raised[TABLE_REMARK_MARK_SIZE + 8];
  snprintf(raised, sizeof raised, "╬/%s╬r", mark);
  Append(out, out_size, raised);
  if (Remark_Count == 0) return;
  int widest = 0;
  for (int i = 0; i < Remark_Count; ++i) {
    const int w = static_cast<int>(MT_String_Length(Remarks[i].Mark));
    if (w > widest) widest = w;
  }
  (void)number_kind;
  Append_Blanks(out, out_size, widest - static_cast<int>(MT_String_Length(mark)));
}

int Add_Table_Remark(int id, const char *mark, const char *text) {
  if (!mark) mark = "";
  if (!text) text = "";
  char cut_mark[TABLE_REMARK_MARK_SIZE];
  // The stored marks are cut to this size, so the new one is cut before it is compared; a long
  // mark would otherwise not match its own entry.
  Copy_Text_Bounded(cut_mark, mark, sizeof cut_mark);
  for (int i = 0; i < Remark_Count; ++i) {
    // The first entry that matches decides: 0 for the same mark, -1 for the same id under another
    // mark.
    if (strcmp(Remarks[i].Mark, cut_mark) == 0) return 0;
    if (Remarks[i].Id == id) return -1;
  }
  if (Remark_Count >= Remark_Capacity) {
    Remark_Capacity += REMARK_STEP;
    // Growing can move the array, so a pointer from Get_Table_Remark holds only until the next
    // addition.
    Remarks = static_cast<Table_Remark *>(
        Realloc_Or_Exit(Remarks, static_cast<size_t>(Remark_Capacity) * sizeof(Table_Remark), 0));
  }
  Table_Remark *r = &Remarks[Remark_Count++];
  memset(r, 0, sizeof *r);
  r->Id = id;
  Copy_Text_Bounded(r->Mark, cut_mark, sizeof r->Mark);
  Copy_Text_Bounded(r->Text, text, sizeof r->Text);
  // The new count is also the position of the remark counted from 1, while Get_Table_Remark counts
  // from 0.
  return Remark_Count;
}

int Get_Table_Remark_Count(void) {
  return Remark_Count;
}

const Table_Remark *Get_Table_Remark(int index) {
  return index >= 0 && index < Remark_Count ? &Remarks[index] : nullptr;
}

void Clear_Table_Remarks(void) {
  Mem_Free_Null(reinterpret_cast<void **>(&Remarks));
  // The capacity must return to 0 together with the pointer, or the next Add_Table_Remark would
  // write an entry without allocating.
  Remark_Count = Remark_Capacity = 0;
}
