// The load editor of the internal-forces page: one editable table per
// reference point of the load table, shown in kN and kNm, and the imports
// from a text file and from a member export that append rows to it.
#ifndef STAHL_EC3_ANSCHLUSS_LOADS_EDIT_LASTEN_H
#define STAHL_EC3_ANSCHLUSS_LOADS_EDIT_LASTEN_H

#include <cstdint>
#include <cstdio>

#include "stahl_ec3/anschluss/loads/last_anschluss.h"

enum {
  FORCES_ROW_NAME_LENGTH = 40, // names are padded with blanks to this length
  FORCES_TABLE_MAX_ROWS = LOAD_COUNT_MAX
};

// Layout codes a table is built with, derived from the joint by the page.
struct Forces_Table_Codes {
  int32_t Sides;           // connected sides: 0 right, 1 left, 2 both
  int32_t Corner_Variant;  // frame corners 1, 2, 3 (diagonal), else 0
  int32_t Splice_Mode;     // 1 beam splice, 3 cover-plate splice mode, else 0
  int32_t Equilibrium;     // 1: T-joint whose column forces come from equilibrium
  int32_t T_Joint_Variant; // the T-joint's variant when its column forces are given
  int32_t Reserved;        // always 0
};

// Row of all three tables. Values in kN and kNm in the order of
// Load_Combination; the cut-axes tables keep the column upper end as V, N, M.
struct Forces_Table_Row {
  char Name[LOAD_NAME_SIZE];
  double Values[LOAD_VALUE_COUNT];
  Forces_Table_Codes Codes;
};

// Limits shown by the explanation dialogs of both imports.
struct Import_Info {
  int32_t Cut_Count;        // 1 for the text import
  int32_t Values_Per_Row;   // values per combination
  int32_t Max_Combinations; // 10000
};

// Table kinds of the page.
enum {
  FORCES_TABLE_CUT_AXES = 0,         // reference kind 0
  FORCES_TABLE_CUT_AXES_STATICS = 1, // reference kind 4
  FORCES_TABLE_NODE = 2,
  FORCES_TABLE_CUT_NORMAL = 3,
  FORCES_TABLE_KINDS = 4
};

// The table built last: what the imports and "Tabelle löschen" work with.
struct Forces_Table_Layout {
  Forces_Table_Codes Codes;
  int32_t Kind; // FORCES_TABLE_*
  int32_t Area; // view area
  int32_t X, Y; // Y: the table's top
};

// Builders of the tables with their pictures; select draws the table and
// makes it current, returning its index (negative: no table).
void Create_Forces_Table_Cut_Axes(Load_Table *table, int sides, int corner_variant, int splice_mode,
                                  int equilibrium, int t_joint_variant, int reserved, int statics,
                                  int area, int x, int y);
void Create_Forces_Table_Node(Load_Table *table, int sides, int corner_variant, int splice_mode,
                              int equilibrium, int t_joint_variant, int reserved, int area, int x,
                              int y);
void Create_Forces_Table_Cut_Normal(Load_Table *table, int sides, int corner_variant,
                                    int splice_mode, int equilibrium, int t_joint_variant,
                                    int reserved, int area, int x, int y);
int Select_Forces_Table_Cut_Axes(int statics);
int Select_Forces_Table_Node(void);
int Select_Forces_Table_Cut_Normal(void);

int Set_Further_Cut_Flag(int value);
int Get_Further_Cut_Flag(void);

// Flags of the page's buttons, set by their act buttons (Part of the page).
extern int Load_Page_Clear_Request;         // "Tabelle löschen"
extern int Load_Page_Member_Import_Request; // member-export import
extern int Load_Page_Info_Request;          // import log
extern int Load_Page_Text_Import_Request;   // text-file import

// 0: not handled; else handled, redraw the page.
int Handle_Load_Page_Event(void);
// Stores the current table into its array, copies it into the other two
// arrays and frees the table; nothing without a current table.
void Take_Over_Load_Table(Load_Table *table);

// For the imports: the current table's index (-1 none) and the layout of the
// table built last.
int Current_Forces_Table(void);
const Forces_Table_Layout *Last_Forces_Table_Layout(void);
// Values per combination of a layout and the row slot of each value in
// Forces_Table_Row::Values, in the order the table shows them (and the text
// import reads them); the count is returned, at most LOAD_VALUE_COUNT.
int Forces_Table_Value_Slots(const Forces_Table_Codes *codes, int kind,
                             int slots[LOAD_VALUE_COUNT]);
// Appends one row (name padded to 40 blanks, codes of the layout) to the
// current table; 1 when the row limit is reached and nothing was appended.
int Append_Forces_Table_Row(const char *name, const double values[LOAD_VALUE_COUNT]);
// Rows of the current table (0 without one).
int Forces_Table_Row_Count(void);

// Imports into the current table.
void Import_Load_Text_File(void);
void Import_Member_Export(void);

// Keyword reader: n values a combination from the block of the key letter.
int Read_Keyword_Values(FILE *file, double *values, int n, int stride, int max_total, char *names,
                        int name_size, char key, int *rows);
// How the last Read_Keyword_Values ended. The errors (KEYWORD_ERROR_*)
// leave rows 0: a file is taken as a whole or not at all.
enum {
  KEYWORD_END_FILE = 0,    // end of the file
  KEYWORD_END_CONTROL = 1, // a control line after the block began
  KEYWORD_END_TOKEN = 2,   // a token that is no (finite) number
  KEYWORD_END_LIMIT = 3,   // no room for another combination
  KEYWORD_ERROR_LINE = 4,  // a line longer than KEYWORD_LINE_MAX bytes
  KEYWORD_ERROR_NUL = 5,   // a NUL byte: no text file
  KEYWORD_ERROR_READ = 6,  // the stream reported an error
  KEYWORD_ERROR_SIZE = 7,  // more than KEYWORD_FILE_MAX bytes
  KEYWORD_NO_FILE = 8      // no file, or n out of range
};
enum {
  KEYWORD_LINE_MAX = 65536,           // bytes of one line without its line end
  KEYWORD_FILE_MAX = 64 * 1024 * 1024 // bytes read from the start position
};
struct Keyword_Read_Report {
  int32_t End;            // KEYWORD_END_* or KEYWORD_ERROR_*
  int32_t Line;           // line of the end or the error (1 the first read); 0 at the file's end
  int32_t Pending_Values; // values of an incomplete last combination, not taken
  int32_t More_Data;      // KEYWORD_END_LIMIT: 1 when the block holds further numbers
  char Token[24];         // KEYWORD_END_TOKEN: the start of the token
};
const Keyword_Read_Report *Last_Keyword_Read_Report(void);
// Through the file dialog; 0 when no file was opened (rows 0).
int Read_Keyword_File(double *values, int *rows, int n, int stride, int max_rows, char *names,
                      int name_size, char key);
// The file dialog: mode 0 reading (a regular file that is no link), 1
// writing (a save stream of zeklib/zeksave.h on a new temporary beside the
// file, which the writer ends with Commit_Save_Stream); null on cancel or
// when the file cannot be opened.
FILE *Open_File_Dialog(int mode);

// Drawing callbacks of the import dialogs.
void Draw_Text_Import_Info(int area, int x, int *y, void *info);
void Draw_Member_Import_Info(int area, int x, int *y, void *info);
void Draw_Axis_Check_Info(int area, int x, int *y, void *result);
void Draw_Spatial_Import_Info(int area, int x, int *y, void *data);

#endif
