// Tables of the output list: columns described by records, cells formatted
// to fixed widths with marker values, remarks, the table writer OliTabelle,
// the transposed table and the load-combination factor table.
#ifndef STAHL_EC3_OLILIST_WOLIWRT_TABLE_H
#define STAHL_EC3_OLILIST_WOLIWRT_TABLE_H

#include <cstddef>
#include <cstdio>

// Values that are marks, not numbers.
#define TABLE_MARK_MINUS_INFINITE (-1e100)
#define TABLE_MARK_INFINITE 1e100
#define TABLE_MARK_NOT_DETERMINED 2e100
#define TABLE_MARK_AUTO 3e100
#define TABLE_MARK_NONE (-2e100)
#define TABLE_MARK_EMPTY (-3e100)

enum {
  TABLE_GROUP_TITLE_SIZE = 100,
  TABLE_COLUMN_TITLE_SIZE = 75,
  TABLE_KIND_SIZE = 45,
  TABLE_REMARK_MARK_SIZE = 10,
  TABLE_REMARK_TEXT_SIZE = 200,
  TABLE_CELL_SIZE = 1024
};

struct Table_Column {
  char Group_Title[TABLE_GROUP_TITLE_SIZE];   // "=" continues the group before
  char Column_Title[TABLE_COLUMN_TITLE_SIZE]; // "-" left, "+" right aligned
  char Kind_Unit[TABLE_KIND_SIZE];            // "TXT", "CHAR", "GEW", "ZZ" or a unit
  int Width;
  int Decimals;
  const void *Data;
  int Stride; // bytes between values when above 0
  double Factor;
  int Underline_Mode;
  int Bold_Mode;
  const int *Bold_Rows;
  int Sum_On;
  const int *Remark_Ids;
  int Tab_Stop;
};

// Reallocates *columns to count records with the defaults; the count is the
// capacity OliTabelle accepts. Returns the array.
Table_Column *Alloc_Table_Columns(int count, Table_Column **columns);
int Is_Numeric_Column(const Table_Column *column);
int Get_Visible_Text_Width(const char *text);
// Index of the extreme value among the shown rows, -1 for none.
int Find_Shown_Extreme_Row(int mode, int count, const double *values, const int *shown);
// The cell text of one row into out (out_size bytes).
void Format_Table_Cell(const char *kind, const void *data, int row, int column_width, int width,
                       int decimals, double factor, int underline, int bold, char *out,
                       size_t out_size, const int *remark_id);
// The new number of remarks, 0 for a mark already present, -1 for an id
// present with another mark.
int Add_Table_Remark(int id, const char *mark, const char *text);
int Get_Table_Remark_Count(void);
void Clear_Table_Remarks(void);
// One registered remark; Get_Table_Remark gives entry index or null.
struct Table_Remark {
  int Id;
  char Mark[TABLE_REMARK_MARK_SIZE];
  char Text[TABLE_REMARK_TEXT_SIZE];
  int Use_Count;
};
const Table_Remark *Get_Table_Remark(int index);
// Columns accepted by OliTabelle: the count of the last Alloc_Table_Columns.
extern int Table_Column_Capacity;
// The cell text of a marker value, or null for a number.
const char *Table_Marker_Text(double value);

// ---- OliTabelle ---------------------------------------------------------
enum {
  TABLE_NO_UNIT_LINE = 0x001,
  TABLE_SKIP_ZERO_ROWS = 0x002,
  TABLE_NO_STEPS = 0x004,
  TABLE_EXTRA_RECORD = 0x008,
  TABLE_SELECT_ROWS = 0x010,
  TABLE_FIT_VALUES = 0x020,
  TABLE_LAYOUT_FLAGS = 0x040,
  TABLE_HEADERS_NARROW = 0x080,
  TABLE_SELECT_EXTREMES = 0x100,
  TABLE_REVERSED = 0x200,
  TABLE_LAYOUT_896 = 0x400
};

// Ends the paragraph of running text that is open, so that a block written
// next (a table, a framed box) does not stand inside it; nothing when none
// is open (the paragraph properties stay as they are).
void End_Open_OLI_Paragraph(FILE *document);

void OliTabelle(FILE *document, int columns, int rows, const Table_Column *column_array,
                const int *shown_rows, const int *separator_rows, int selector, int flags,
                const int *title_counts, const char *const *title_lines, int note_count,
                const char *const *notes);

struct Table_Options {
  int Flags;
  int *Shown_Rows; // owned, one per row
  const int *Separator_Rows;
  const int *Rule_Rows;
  int Key_Column;
  int Note_Count;
  const char *const *Notes;
};
extern const int *Table_Rule_Rows;
extern int Table_Key_Column;
void Init_Table_Options(Table_Options *options, int rows);
void Free_Table_Options(Table_Options *options);
void Print_Table_With_Options(FILE *document, int rows, int columns,
                              const Table_Column *column_array, const Table_Options *options);

// ---- Transposed table and factor table ------------------------------------
enum { TRANSPOSED_NAME_SIZE = 45, TRANSPOSED_KIND_SIZE = 15 };
struct Transposed_Row {
  char Name[TRANSPOSED_NAME_SIZE];
  char Kind_Unit[TRANSPOSED_KIND_SIZE];
  int Width;
  int Decimals;
  const void *Data;
  double Factor;
};
void Print_Transposed_Table(FILE *document, int quantities, int values, const Transposed_Row *rows);

struct Factor_Combination {
  char *Name; // owned, or null
  int Situation;
  double *Factors_A; // owned, one per case
  double *Factors_B; // owned, one per case
};
struct Factor_Table {
  int Extra_Record;
  int Hide_Names;
  int Hide_Situations;
  int Case_Count;
  int *Case_Numbers; // owned; -1 leaves a case out
  int Combination_Count;
  Factor_Combination *Combinations; // owned
  const char *(*Situation_Name)(int situation);
  const char *(*Case_Name)(int index);
};
extern int Factor_Text_Count; // -1 before the first factor table
void Init_Factor_Table(int cases, int combinations, Factor_Table *table);
void Free_Factor_Table(Factor_Table *table);
const char *Get_Factor_Text(int combination);
void Print_Factor_Table(FILE *document, Factor_Table *table);

#endif
