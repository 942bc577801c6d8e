// Editable tables: a list of equal-sized row records that the caller draws
// row by row into a scrollable view area, with icons to delete, duplicate
// and append rows, row numbers and a column menu (sort, fill with a series).
#ifndef WIDGETS_EDITTABLE_H
#define WIDGETS_EDITTABLE_H

// Number of table slots.
enum { EDIT_TABLE_SLOTS = 55 };

// Kinds of Set_Edit_Table_Button.
enum {
  EDIT_TABLE_DELETE_ICON = 1,
  EDIT_TABLE_DUPLICATE_ICON = 2,
  EDIT_TABLE_APPEND_ICON = 3,
  EDIT_TABLE_ROW_NUMBER = 4
};

// Flags of Add_Edit_Table_Column.
enum { EDIT_TABLE_COLUMN_SORTABLE = 1, EDIT_TABLE_COLUMN_FILLABLE = 2 };

// Called for every row at each drawing with mode 1: adds the row's items to
// the view area; (x, y) is the row's left x and top y in content pixels.
typedef void (*Edit_Table_Row_Draw_Function)(int mode, int area, int x, int y, void *row);

// One row: the owned row record and its neighbours.
struct Edit_Table_Row {
  void *record;
  Edit_Table_Row *previous;
  Edit_Table_Row *next;
};

struct Edit_Table_Column {
  char format[36]; // printf format of the column's values
  int x, y;        // centre of the header icon, content pixels
  int spare;
  int value_offset; // byte offset of the column's double in the row record
  int sortable;
  int fillable;
  Edit_Table_Column *next;
};

// Shown flag and offset of an icon or of the row number.
struct Edit_Table_Icon {
  int shown;
  int dx, dy;
};

struct Edit_Table {
  int in_use;
  int owner_area;
  int spare;
  int row_count;
  int row_size;
  int top_y, left_x, right_x, row_height;
  int append_requested;
  int row_limit;
  Edit_Table_Icon delete_icon;
  Edit_Table_Icon duplicate_icon;
  Edit_Table_Icon append_icon;
  Edit_Table_Icon row_number;
  Edit_Table_Row *row_to_delete;
  Edit_Table_Row *row_to_duplicate;
  Edit_Table_Row_Draw_Function row_draw;
  Edit_Table_Column *first_column;
  Edit_Table_Column *last_column;
  Edit_Table_Column *column_clicked;
  Edit_Table_Row *template_row;
  Edit_Table_Row *first_row;
  Edit_Table_Row *last_row;
  Edit_Table_Row *row_cursor;
};

// Table number or -1 when all slots are in use.
int Create_Edit_Table(int owner_area, int top_y, int left_x, int right_x, int row_height,
                      int row_size, Edit_Table_Row_Draw_Function row_draw_function);
void Set_Edit_Table_Button(int table, int kind, int dx, int dy);
// 0: no limit.
void Set_Edit_Table_Max_Rows(int table, int max_rows);
void Set_Edit_Table_Template_Row(int table, const void *row);
void Append_Edit_Table_Row(int table, const void *row);
// format null: "%14.6f". The new column, or null for a table not in use or
// without memory.
Edit_Table_Column *Add_Edit_Table_Column(int table, int x, int y, int spare, int flags,
                                         const char *format, int value_offset);
// Moves the table's top to y and its left edge to x; the right edge and the
// column buttons move with it.
void Move_Edit_Table(int table, int y, int x);
// Frees every row; the template row and the columns stay.
void Clear_Edit_Table_Rows(int table);
// 1-based position of the row holding that record; 0 when it is none.
int Find_Edit_Table_Row_Number(int table, const void *record);
// Frees every table of that owner area.
void Free_Edit_Tables_Of_Owner(int owner_area);
// The colour groups of the tables: each Init sets its group up and returns
// its last colour; each Ensure returns 1 when the group is ready already.
int Init_Table_Colors_1(void);
int Init_Table_Colors_2(void);
int Init_Table_Colors_3(void);
int Init_Table_Colors_4(void);
int Ensure_Table_Colors_1(void);
int Ensure_Table_Colors_2(void);
int Ensure_Table_Colors_3(void);
int Ensure_Table_Colors_4(void);
// Black, white and red as colour indices; the red index, or 1 once set up.
int Init_Table_Colors_5(void);
// Adds the table's items to its view area, between clearing and finishing it.
void Draw_Edit_Table(int table);
// 0 nothing for the table, 1 values may have changed, 2 rows were added or
// removed (the page rebuilds the table).
int Handle_Edit_Table_Mouse(int table);
void *First_Edit_Table_Row(int table);
void *Next_Edit_Table_Row(int table);
int Edit_Table_Row_Count(int table);
void Free_Edit_Table(int table);

// The column menu's actions, also for callers that sort or fill without the
// menu. Sorting: descending 0 ascending, 1 descending; 1 done, 0 not (no
// memory, no such column). Filling writes start + k * increment into the
// rows numbered (from 1) first_row to last_row, k counting from 0 there.
int Sort_Edit_Table_Column(int table, int column, int descending);
void Fill_Edit_Table_Column(int table, int column, int first_row, int last_row, double start,
                            double increment);

// The table's slot record (tests and diagnostics); null for a free slot.
const Edit_Table *Edit_Table_Slot(int table);

#endif
