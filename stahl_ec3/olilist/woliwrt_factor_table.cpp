// The transposed value table (one line per quantity, its values side by
// side) and the table of load-combination factors, whose texts list every
// load case with its factors.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/woliwrt_table.h"

// Prints two kinds of table to the output list. The transposed table measures every cell in a
// first pass, derives the column positions from the widest ones, and then writes its rows on that
// grid. A factor table is set up by Init_Factor_Table, filled in by the caller, printed and later
// released by Free_Factor_Table. Printing also stores the combination texts in a buffer shared by
// the whole file, where Get_Factor_Text finds them until the next factor table replaces them.
int Factor_Text_Count = -1;

namespace {

// The limits serve both the bytes of a text slot and the width of its column. A slot of 75 bytes
// holds 74 bytes of text and the terminator.
enum { FACTOR_SLOT_MIN = 10, FACTOR_SLOT_MAX = 75 };
enum { NAME_CELL_SIZE = 30 };
enum { FACTOR_TABLE_COLUMNS = 7 };
enum { LONG_FACTOR_TABLE = 10 };
enum { LAYOUT_FLAGS_LONG = 640, LAYOUT_FLAGS_NORMAL = 896 };
// Taken off before rounding up, so that a drawn length of 7.00003 stays 7 units and does not
// become 8.
const double GRID_TOLERANCE = 1e-4;

const char UNKNOWN_TEXT[] = "???";
const char RAISED_DOT[] = "╬/.╬r";
const char ROW_RULE[] = " ╬{╬L 0 -1 -1 %f %f }";

// The factor texts of the last factor table, Factor_Text_Count slots of
// Factor_Slot_Size bytes.
char *Factor_Texts = nullptr;
int Factor_Slot_Size = 0;

int Limit(int value, int low, int high) {
  return value < low ? low : value > high ? high : value;
}

// Printed characters of a text: markup escapes and colour escapes print
// nothing.
int Printed_Count(const char *text) {
  int printed = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    if (*p == static_cast<unsigned char>(OLI_MARKUP)) {
      // A markup byte at the very end has no letter to skip; stepping over one would carry p past
      // the terminator.
      if (!p[1]) break;
      if (p[1] == '{') {
        while (p[1] && p[1] != '}') ++p; // colour escape up to its brace
        // A colour escape without its closing brace swallows the rest of the text, so the count
        // ends here.
        if (!p[1]) break;
      }
      ++p;
      continue;
    }
    ++printed;
  }
  return printed;
}

// Width of a text in a table row. The list sets the words of a row on a
// grid of one character unit per printed character, so a text needs at
// least that many units, and more where its letters are wider.
int Grid_Width(const char *text) {
  const int drawn = static_cast<int>(std::ceil(MT_String_Length(text) - GRID_TOLERANCE));
  return std::max(Printed_Count(text), drawn);
}

// The text padded with blanks to width printed characters, so that what
// follows starts at that place of the grid.
std::string Padded(const std::string &text, int width) {
  // The blanks are counted against printed characters, not bytes: "╬bN╬r" prints one character and
  // gets two blanks for a width of 3. A text already wide enough comes back unchanged.
  std::string out = text;
  for (int shown = Printed_Count(text.c_str()); shown < width; ++shown) out += ' ';
  return out;
}

// Compares the first three characters, so a longer kind that begins with GEW counts too. Such rows
// are printed underlined and without a unit.
int Is_Bar_Row(const Transposed_Row &row) {
  return strncmp(row.Kind_Unit, "GEW", 3) == 0;
}

// Shared by the measuring and the writing pass, so that both see the same text apart from width
// and underline. The buffer out must hold TABLE_CELL_SIZE bytes.
void Format_Cell(const Transposed_Row &row, int value, int column_width, int underline, char *out) {
  Format_Table_Cell(row.Kind_Unit, row.Data, value, column_width, row.Width, row.Decimals,
                    row.Factor, underline, 0, out, TABLE_CELL_SIZE, nullptr);
}

const char *Format_Factor(double value) {
  return formatNumber(value, FORMAT_NUMBER_COMPACT, 20, 5, 2);
}

// The factors of one combination: equal factors of several cases share
// one term with the case names in parentheses, terms joined by "+".
std::string Build_Factor_Text(const Factor_Table *table, const Factor_Combination *combination) {
  // With case numbers 1, 2, 3 and all factors 1 the result is "Lf1+Lf2+Lf3". If cases 2 and 3
  // share a first factor of 1.5, they become one term: the factor, a raised dot and "(Lf2+Lf3)".
  // Missing arrays or no cases give an empty text.
  std::string text;
  const int cases = table->Case_Count;
  if (cases < 1 || !table->Case_Numbers || !combination->Factors_A || !combination->Factors_B)
    return text;
  const double *a = combination->Factors_A, *b = combination->Factors_B;
  const int *numbers = table->Case_Numbers;
  // 0 means not yet printed, 1 the first case of a term, and 2 + k a case that joined the term of
  // case k. Group marks start at 2 and so never collide with the 1.
  std::vector<int> taken(static_cast<size_t>(cases), 0);
  for (int k = 0; k < cases; ++k) {
    // A case drops out when either factor is zero or its number is -1.
    if (taken[k] || b[k] == 0.0 || a[k] == 0.0 || numbers[k] == -1) continue;
    taken[k] = 1;
    int members = 1;
    for (int j = k + 1; j < cases; ++j) {
      // The factors are compared exactly. A zero needs no test of its own here, since a[k] and
      // b[k] are known to be nonzero.
      if (!taken[j] && numbers[j] != -1 && a[j] == a[k] && b[j] == b[k]) {
        taken[j] = 2 + k; // marks the group of k
        ++members;
      }
    }
    if (a[k] != 1.0) (text += Format_Factor(a[k])) += RAISED_DOT;
    if (b[k] != 1.0) (text += Format_Factor(b[k])) += RAISED_DOT;
    // Parentheses are needed just where a printed factor applies to several cases; with both
    // factors 1 the plain sum says the same.
    const int bracketed = members > 1 && !(a[k] == 1.0 && b[k] == 1.0);
    if (bracketed) text += "(";
    for (int j = k; j < cases; ++j) {
      if (j != k && taken[j] != 2 + k) continue;
      if (table->Case_Name) {
        // The callback gets the 0-based index of the case, while the fallback below prints the
        // number stored for it.
        const char *name = table->Case_Name(j);
        text += name ? name : "";
      } else {
        text += "Lf" + std::to_string(numbers[j]);
      }
      text += "+";
    }
    // The loop has run at least for j == k and ended each name with "+", so there is a last
    // character to remove.
    text.pop_back();
    if (bracketed) text += ")";
    text += "+";
  }
  // The text stays empty when every case was left out, and pop_back on an empty string is
  // undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

// Text cells of cell_size bytes, one per combination, cut to one byte
// less; the widest visible text plus one is the column width.
char *Build_Name_Cells(const Factor_Table *table, int situations, int *width) {
  const int count = table->Combination_Count;
  char *cells = static_cast<char *>(Calloc_Or_Exit(static_cast<size_t>(count) * NAME_CELL_SIZE));
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    const Factor_Combination &combination = table->Combinations[i];
    const char *text = nullptr;
    if (situations)
      text = table->Situation_Name ? table->Situation_Name(combination.Situation) : nullptr;
    else
      text = combination.Name;
    char *cell = cells + static_cast<size_t>(i) * NAME_CELL_SIZE;
    Copy_Text_Bounded(cell, text ? text : UNKNOWN_TEXT, NAME_CELL_SIZE);
    // Measured after the cut, so that a long name does not widen the column beyond what is shown.
    const int shown = Grid_Width(cell);
    if (shown > widest) widest = shown;
  }
  *width = widest + 1;
  return cells;
}

void Set_Text_Column(Table_Column *column, const char *title, int width, int cell_size,
                     const char *cells) {
  Copy_Text_Bounded(column->Column_Title, title, sizeof column->Column_Title);
  Copy_Text_Bounded(column->Kind_Unit, "TXT", sizeof column->Kind_Unit);
  // The cells are read cell_size bytes apart only while the width does not
  // exceed the cell size, so wide letters must not widen the column more.
  column->Width = width < cell_size ? width : cell_size;
  // For a TXT column this field carries the distance between cells in bytes. The column keeps just
  // the pointer, so the cells must live until the table is printed.
  column->Decimals = cell_size;
  column->Data = cells;
}

} // namespace

void Print_Transposed_Table(FILE *document, int quantities, int values,
                            const Transposed_Row *rows) {
  if (!document || !rows || quantities < 1 || values < 1) return;
  char cell[TABLE_CELL_SIZE];
  // Widest name, unit and value over all rows; one common value width keeps the columns of
  // different quantities aligned.
  int names = 0, units = 0, cells = 0;
  for (int q = 0; q < quantities; ++q) {
    const Transposed_Row &row = rows[q];
    names = std::max(names, Grid_Width(row.Name));
    units = std::max(units, Grid_Width(row.Kind_Unit));
    for (int v = 0; v < values; ++v) {
      Format_Cell(row, v, row.Width, 0, cell);
      cells = std::max(cells, Grid_Width(cell));
    }
  }

  OLI_setYPositionCM(document, 1, 0.1f);
  // The last number announces the positions that follow: one after the names, one at the first
  // value and values - 1 between the values. Widths 8, 4 and 6 with three values give 9, 15, 22
  // and 29, four positions for values + 1.
  Zek_STDIO_FCT->fprintf_fct(document, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", values + 1);
  double position = names + 1;
  Zek_STDIO_FCT->fprintf_fct(document, " %f", position);
  // The 3 stands for the blanks in the row formats below: one on each side of the name and one
  // before the unit.
  position = names + units + 3;
  Zek_STDIO_FCT->fprintf_fct(document, " %f", position);
  for (int v = 1; v < values; ++v) {
    position += cells + 1;
    Zek_STDIO_FCT->fprintf_fct(document, " %f", position);
  }
  Zek_STDIO_FCT->fprintf_fct(document, "\n");

  for (int q = 0; q < quantities; ++q) {
    const Transposed_Row &row = rows[q];
    const int bars = Is_Bar_Row(row);
    // The marks are added after measuring; they print nothing, so Padded still fills the name to
    // the same width.
    const std::string name = std::string(bars ? "╬u╬b" : "╬b") + row.Name + (bars ? "╬r╬u" : "╬r");
    Zek_STDIO_FCT->fprintf_fct(document, " %s ", Padded(name, names).c_str());
    // A bar row shows no unit but is still padded to the full unit width, so its values start
    // where those of the other rows do.
    const std::string unit = bars ? std::string() : std::string(row.Kind_Unit) + "╬r";
    Zek_STDIO_FCT->fprintf_fct(document, " %s", Padded(unit, units).c_str());
    for (int v = 0; v < values; ++v) {
      Format_Cell(row, v, cells, bars, cell);
      Zek_STDIO_FCT->fprintf_fct(document, "%s", cell);
    }
    // The rule belongs to the line of the row above it, hence before the line break, and the last
    // row gets none.
    if (q < quantities - 1) Zek_STDIO_FCT->fprintf_fct(document, ROW_RULE, 1.0, 1.0);
    Zek_STDIO_FCT->fprintf_fct(document, "\n");
  }
  Zek_STDIO_FCT->fprintf_fct(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 1, -0.4f);
}

// Overwrites the pointers in the table without releasing them, so a table already set up goes
// through Free_Factor_Table first. The defaults hide the name column, show the situations and
// number the cases from 1.
void Init_Factor_Table(int cases, int combinations, Factor_Table *table) {
  if (!table) return;
  // A negative count would turn into a huge size in the unsigned products below.
  if (cases < 0) cases = 0;
  if (combinations < 0) combinations = 0;
  table->Extra_Record = 0;
  table->Hide_Names = 1;
  table->Hide_Situations = 0;
  table->Case_Count = cases;
  table->Case_Numbers = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * cases));
  for (int k = 0; k < cases; ++k) table->Case_Numbers[k] = k + 1;
  table->Combination_Count = combinations;
  table->Combinations =
      static_cast<Factor_Combination *>(Calloc_Or_Exit(sizeof(Factor_Combination) * combinations));
  for (int i = 0; i < combinations; ++i) {
    Factor_Combination &combination = table->Combinations[i];
    combination.Name = nullptr;
    combination.Situation = 0;
    combination.Factors_A = static_cast<double *>(Calloc_Or_Exit(sizeof(double) * cases));
    combination.Factors_B = static_cast<double *>(Calloc_Or_Exit(sizeof(double) * cases));
    for (int k = 0; k < cases; ++k) combination.Factors_A[k] = combination.Factors_B[k] = 1.0;
  }
  table->Situation_Name = nullptr;
  table->Case_Name = nullptr;
}

// Releases what the table points to, not the table itself. Name is released as well, so a caller
// must set it to heap memory that the table may own. The factor texts are separate and remain
// readable afterwards.
void Free_Factor_Table(Factor_Table *table) {
  if (!table) return;
  Mem_Free_Null(reinterpret_cast<void **>(&table->Case_Numbers));
  if (table->Combinations) {
    for (int i = 0; i < table->Combination_Count; ++i) {
      Factor_Combination &combination = table->Combinations[i];
      Mem_Free_Null(reinterpret_cast<void **>(&combination.Name));
      Mem_Free_Null(reinterpret_cast<void **>(&combination.Factors_B));
      Mem_Free_Null(reinterpret_cast<void **>(&combination.Factors_A));
    }
  }
  Mem_Free_Null(reinterpret_cast<void **>(&table->Combinations));
  table->Case_Count = 0;
  table->Combination_Count = 0;
  table->Situation_Name = nullptr;
  table->Case_Name = nullptr;
}

// The index is 0-based. The pointer leads into the shared buffer, which the next
// Print_Factor_Table may move, so it must not be kept across that call.
const char *Get_Factor_Text(int combination) {
  if (!Factor_Texts || combination < 0 || combination >= Factor_Text_Count) return UNKNOWN_TEXT;
  return Factor_Texts + static_cast<size_t>(combination) * Factor_Slot_Size;
}

// Without a document the function still rebuilds the factor texts for Get_Factor_Text and then
// returns.
void Print_Factor_Table(FILE *document, Factor_Table *table) {
  if (!table) return;
  const int count = table->Combinations ? table->Combination_Count : 0;

  // First pass: the slot size and the width of the text column.
  int longest = 0, widest = 0;
  for (int i = 0; i < count; ++i) {
    const std::string text = Build_Factor_Text(table, &table->Combinations[i]);
    longest = std::max(longest, static_cast<int>(text.size()));
    widest = std::max(widest, Grid_Width(text.c_str()));
  }
  // Bytes including markup set the slot, while printed width sets the column. A longest text of 20
  // bytes gives a slot of 21, one of 4 gives 10, and one of 120 gives 75 and is cut to 74.
  const int slot = Limit(longest + 1, FACTOR_SLOT_MIN, FACTOR_SLOT_MAX);
  const int text_width = Limit(widest + 1, FACTOR_SLOT_MIN, FACTOR_SLOT_MAX);
  // At least one slot is requested, so that the size is never zero.
  const size_t bytes = static_cast<size_t>(count > 0 ? count : 1) * slot;
  Factor_Texts = static_cast<char *>(Realloc_Or_Exit(Factor_Texts, bytes, 1));
  Factor_Slot_Size = slot;
  Factor_Text_Count = count;
  for (int i = 0; i < count; ++i)
    Copy_Text_Bounded(Factor_Texts + static_cast<size_t>(i) * slot,
                      Build_Factor_Text(table, &table->Combinations[i]).c_str(),
                      static_cast<size_t>(slot));
  if (!document) return;

  int name_width = 0, situation_width = 0;
  // A hidden column leaves its pointer null, which also decides below whether the column is added.
  char *names = table->Hide_Names ? nullptr : Build_Name_Cells(table, 0, &name_width);
  char *situations =
      table->Hide_Situations ? nullptr : Build_Name_Cells(table, 1, &situation_width);

  if (count > LONG_FACTOR_TABLE) OLI_setFlags(document, LAYOUT_FLAGS_LONG);
  Table_Column *columns = nullptr;
  Alloc_Table_Columns(FACTOR_TABLE_COLUMNS, &columns);
  int used = 0;
  Table_Column *number = &columns[used++];
  Copy_Text_Bounded(number->Column_Title, "LK", sizeof number->Column_Title);
  Copy_Text_Bounded(number->Kind_Unit, "ZZ", sizeof number->Kind_Unit);
  number->Width = 3;
  number->Decimals = 0;
  if (names) Set_Text_Column(&columns[used++], "Bezeichnung", name_width, NAME_CELL_SIZE, names);
  if (situations)
    Set_Text_Column(&columns[used++], "Bemessungssit.", situation_width, NAME_CELL_SIZE,
                    situations);
  Set_Text_Column(&columns[used++], "Faktorisierung", text_width, slot, Factor_Texts);

  OliTabelle(document, used, count, columns, nullptr, nullptr, 0,
             table->Extra_Record ? TABLE_NO_UNIT_LINE | TABLE_EXTRA_RECORD : TABLE_NO_UNIT_LINE,
             nullptr, nullptr, 0, nullptr);
  OLI_setFlags(document, LAYOUT_FLAGS_NORMAL);

  // The columns point into the name and situation cells, so these are released after OliTabelle
  // has run. Factor_Texts stays.
  Mem_Free_Null(reinterpret_cast<void **>(&columns));
  Mem_Free_Null(reinterpret_cast<void **>(&situations));
  Mem_Free_Null(reinterpret_cast<void **>(&names));
}
