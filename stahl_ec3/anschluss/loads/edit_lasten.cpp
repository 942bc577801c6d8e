// The load editor of the internal-forces page: the three table kinds with
// their pictures, the row layouts per joint, the store into the load table,
// the take-over and the page's events.
#include "stahl_ec3/anschluss/loads/edit_lasten.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/export_info.h"
#include "shell/buttons/question_dialog.h"
#include "widgets/edittable.h"
#include "widgets/viewarea.h"
#include "zeklib/zekalloc.h"

int Load_Page_Clear_Request = 0;
int Load_Page_Member_Import_Request = 0;
int Load_Page_Info_Request = 0;
int Load_Page_Text_Import_Request = 0;

namespace {

const char Source[] = "c:/src/stahl_ec3/anschluss/edit_lasten";

enum {
  FIELD_PITCH = 82,     // pixels between two number fields
  FIELD_LEFT = 47,      // first field right of the row's left edge
  FIELD_BASE_LINE = 15, // base line of the first line below the row's top
  SECOND_LINE = 21      // a second line starts this much lower
};

// Per table kind: the widget's table (-1 none) and the layout it was built with.
int Table_Index[FORCES_TABLE_KINDS] = {-1, -1, -1, -1};
Forces_Table_Layout Table_Layout[FORCES_TABLE_KINDS];
int Current_Kind = -1; // kind of the current table, -1 none
Forces_Table_Layout Last_Layout;
int Further_Cut_Flag = 0;
// The value fields are always editable.
int Value_Fields_Enabled[FORCES_TABLE_KINDS] = {1, 1, 1, 1};

int Same_Codes(const Forces_Table_Codes &a, const Forces_Table_Codes &b) {
  return a.Sides == b.Sides && a.Corner_Variant == b.Corner_Variant &&
         a.Splice_Mode == b.Splice_Mode && a.Equilibrium == b.Equilibrium &&
         a.T_Joint_Variant == b.T_Joint_Variant && a.Reserved == b.Reserved;
}

int Table_Width(const Forces_Table_Codes &c) {
  if (c.Corner_Variant) return 785;
  if (c.Equilibrium || c.T_Joint_Variant) return 875;
  if (c.Splice_Mode) return 630;
  if (c.Sides == 2) return 875;
  return 1130;
}

int Two_Line_Rows(const Forces_Table_Codes &c) {
  return !c.Equilibrium && (c.Sides == 2 || c.T_Joint_Variant);
}
int Row_Height(const Forces_Table_Codes &c) {
  return Two_Line_Rows(c) ? 44 : 22;
}
int Top_Offset(const Forces_Table_Codes &c) {
  return Two_Line_Rows(c) ? 88 : 70;
}

// Beam ends of a frame corner connected on the left change places in the
// rows, so that the first columns show the connected beam.
int Beams_Exchanged(const Forces_Table_Codes &c) {
  return c.Corner_Variant && c.Sides == 1;
}

int Is_Cut_Axes(int kind) {
  return kind == FORCES_TABLE_CUT_AXES || kind == FORCES_TABLE_CUT_AXES_STATICS;
}

// The row slots of the fields in the order shown, and how many of them stand
// on the first line.
int Row_Fields(const Forces_Table_Codes &c, int kind, int slots[LOAD_VALUE_COUNT],
               int *first_line) {
  static const int B1[3] = {LOAD_N_B1, LOAD_M_B1, LOAD_V_B1};
  static const int B2[3] = {LOAD_N_B2, LOAD_M_B2, LOAD_V_B2};
  static const int C1[3] = {LOAD_N_C1, LOAD_M_C1, LOAD_V_C1};
  // The cut-axes tables keep the column upper end as V, N, M.
  static const int C2[3] = {LOAD_N_C2, LOAD_M_C2, LOAD_V_C2};
  static const int C2_Cut_Axes[3] = {LOAD_M_C2, LOAD_V_C2, LOAD_N_C2};
  const int *c2 = Is_Cut_Axes(kind) ? C2_Cut_Axes : C2;
  const int *groups[4] = {nullptr, nullptr, nullptr, nullptr};
  int line_groups = 0; // groups on the first line
  int n = 0;
  if (c.Corner_Variant == 3) {
    groups[0] = B1;
  } else if (c.Corner_Variant) {
    // Beam end 1 N, M, V and beam end 2 M, V.
    for (int i = 0; i < 3; i++) slots[n++] = B1[i];
    slots[n++] = LOAD_M_B2;
    slots[n++] = LOAD_V_B2;
    *first_line = n;
    return n;
  } else if (c.Equilibrium) {
    groups[0] = c.Sides == 1 ? B2 : B1;
    if (c.Sides != 1) groups[1] = B2;
  } else if (c.T_Joint_Variant) {
    if (c.Sides == 1) {
      groups[0] = B2;
    } else {
      groups[0] = B1;
      groups[1] = C1;
      groups[2] = B2;
      line_groups = 2;
    }
  } else if (c.Splice_Mode) {
    groups[0] = c.Sides == 1 ? B2 : B1;
  } else if (c.Sides == 2) {
    groups[0] = B1;
    groups[1] = C1;
    groups[2] = B2;
    groups[3] = c2;
    line_groups = 2;
  } else {
    groups[0] = c.Sides == 1 ? B2 : B1;
    groups[1] = C1;
    groups[2] = c2;
  }
  *first_line = 0;
  for (int g = 0; g < 4 && groups[g]; g++) {
    for (int i = 0; i < 3; i++) slots[n++] = groups[g][i];
    if (g + 1 == line_groups) *first_line = n;
  }
  if (!line_groups) *first_line = n;
  return n;
}

// Name of 40 characters, padded with blanks; a longer one is cut.
void Pad_Name(char *target, const char *name) {
  int n = 0;
  if (name)
    for (; n < FORCES_ROW_NAME_LENGTH && name[n]; n++) target[n] = name[n];
  for (; n < FORCES_ROW_NAME_LENGTH; n++) target[n] = ' ';
  std::memset(target + FORCES_ROW_NAME_LENGTH, 0, LOAD_NAME_SIZE - FORCES_ROW_NAME_LENGTH);
}

int Is_Moment_Slot(int slot) {
  return slot % 3 == 1;
}

// Load table (N, Nmm) to row (kN, kNm) and back.
void Combination_To_Row(const Load_Combination &lc, const Forces_Table_Codes &c, int kind,
                        Forces_Table_Row *row) {
  std::memset(row, 0, sizeof *row);
  Pad_Name(row->Name, lc.Name);
  row->Codes = c;
  for (int i = 0; i < LOAD_VALUE_COUNT; i++)
    row->Values[i] = Is_Moment_Slot(i) ? lc.Values[i] / 1000000.0 : lc.Values[i] * 0.001;
  if (Beams_Exchanged(c))
    for (int i = 0; i < 3; i++) {
      const double v = row->Values[LOAD_N_B1 + i];
      row->Values[LOAD_N_B1 + i] = row->Values[LOAD_N_B2 + i];
      row->Values[LOAD_N_B2 + i] = v;
    }
  if (Is_Cut_Axes(kind)) {
    const double n = row->Values[LOAD_N_C2], m = row->Values[LOAD_M_C2], v = row->Values[LOAD_V_C2];
    row->Values[LOAD_N_C2] = v;
    row->Values[LOAD_M_C2] = n;
    row->Values[LOAD_V_C2] = m;
  }
}

void Row_To_Combination(const Forces_Table_Row &row, int kind, Load_Combination *lc) {
  double v[LOAD_VALUE_COUNT];
  std::memcpy(v, row.Values, sizeof v);
  if (Is_Cut_Axes(kind)) {
    const double sv = v[LOAD_N_C2], sn = v[LOAD_M_C2], sm = v[LOAD_V_C2];
    v[LOAD_N_C2] = sn;
    v[LOAD_M_C2] = sm;
    v[LOAD_V_C2] = sv;
  }
  if (Beams_Exchanged(row.Codes))
    for (int i = 0; i < 3; i++) {
      const double t = v[LOAD_N_B1 + i];
      v[LOAD_N_B1 + i] = v[LOAD_N_B2 + i];
      v[LOAD_N_B2 + i] = t;
    }
  Pad_Name(lc->Name, row.Name);
  for (int i = 0; i < LOAD_VALUE_COUNT; i++)
    lc->Values[i] = Is_Moment_Slot(i) ? v[i] * 1000000.0 : v[i] * 1000.0;
}

Load_Combination **Array_Of_Kind(Load_Table *table, int kind) {
  if (kind == FORCES_TABLE_NODE) return &table->Node;
  if (kind == FORCES_TABLE_CUT_NORMAL) return &table->Cut_Normal;
  return &table->Cut_Axes;
}

int Array_Number(int kind) {
  if (kind == FORCES_TABLE_NODE) return LOAD_ARRAY_NODE;
  if (kind == FORCES_TABLE_CUT_NORMAL) return LOAD_ARRAY_CUT_NORMAL;
  return LOAD_ARRAY_CUT_AXES;
}

// Table -> array of its kind; an empty table gives one blank combination.
// The other two arrays become copies, so that all three keep the table's
// count.
void Store_Forces_Table(Load_Table *table, int kind) {
  const int index = Table_Index[kind];
  if (!table || index < 0) return;
  const int rows = Edit_Table_Row_Count(index);
  const int count = rows > 1 ? rows : 1;
  Load_Combination **array = Array_Of_Kind(table, kind);
  Zek_Free(Source, __LINE__, "Load_Combination", *array);
  *array = nullptr;
  Load_Combination *stored = static_cast<Load_Combination *>(Zek_Calloc(
      Source, __LINE__, "Load_Combination", static_cast<size_t>(count), sizeof(Load_Combination)));
  if (!stored) Abort_Out_Of_Memory();
  for (int i = 0; i < count; i++) Pad_Name(stored[i].Name, nullptr);
  int i = 0;
  for (void *r = First_Edit_Table_Row(index); r && i < count; r = Next_Edit_Table_Row(index), i++)
    Row_To_Combination(*static_cast<const Forces_Table_Row *>(r), kind, &stored[i]);
  *array = stored;
  table->Count = count;
  const int source = Array_Number(kind);
  for (int target = LOAD_ARRAY_CUT_AXES; target <= LOAD_ARRAY_CUT_NORMAL; target++)
    if (target != source) Copy_Load_Table_Array(table, source, target);
}

void Free_Forces_Table(int kind) {
  Free_Edit_Table(Table_Index[kind]);
  Table_Index[kind] = -1;
  if (Current_Kind == kind) Current_Kind = -1;
}

void Draw_Forces_Row(int kind, int area, int x, int y, void *record) {
  Forces_Table_Row *row = static_cast<Forces_Table_Row *>(record);
  int slots[LOAD_VALUE_COUNT];
  int first_line = 0;
  const int n = Row_Fields(row->Codes, kind, slots, &first_line);
  const int colour = Nearest_RGB_Color(4, 2, 252);
  int *enabled = &Value_Fields_Enabled[kind];
  for (int i = 0; i < n; i++) {
    const int column = i < first_line ? i : i - first_line;
    const int line_y = y + FIELD_BASE_LINE + (i < first_line ? 0 : SECOND_LINE);
    Add_Float_Field_to_Scrollable_View_Area(area, x + FIELD_LEFT + FIELD_PITCH * column, line_y,
                                            &row->Values[slots[i]], "%8.2f", ZEK_FONT_NORMAL,
                                            colour, enabled);
  }
  Add_Text_Field_to_Scrollable_View_Area(area, x + FIELD_LEFT + FIELD_PITCH * first_line,
                                         y + FIELD_BASE_LINE, row->Name, ZEK_FONT_NORMAL,
                                         Nearest_RGB_Color(0, 0, 0), enabled);
}

void Draw_Forces_Row_Cut_Axes(int mode, int area, int x, int y, void *row) {
  if (mode == 1) Draw_Forces_Row(FORCES_TABLE_CUT_AXES, area, x, y, row);
}
void Draw_Forces_Row_Cut_Axes_Statics(int mode, int area, int x, int y, void *row) {
  if (mode == 1) Draw_Forces_Row(FORCES_TABLE_CUT_AXES_STATICS, area, x, y, row);
}
void Draw_Forces_Row_Node(int mode, int area, int x, int y, void *row) {
  if (mode == 1) Draw_Forces_Row(FORCES_TABLE_NODE, area, x, y, row);
}
void Draw_Forces_Row_Cut_Normal(int mode, int area, int x, int y, void *row) {
  if (mode == 1) Draw_Forces_Row(FORCES_TABLE_CUT_NORMAL, area, x, y, row);
}

Edit_Table_Row_Draw_Function Row_Draw_Of(int kind) {
  switch (kind) {
  case FORCES_TABLE_CUT_AXES_STATICS:
    return Draw_Forces_Row_Cut_Axes_Statics;
  case FORCES_TABLE_NODE:
    return Draw_Forces_Row_Node;
  case FORCES_TABLE_CUT_NORMAL:
    return Draw_Forces_Row_Cut_Normal;
  default:
    return Draw_Forces_Row_Cut_Axes;
  }
}

// Steps of the build without pictures and rows: the empty table with its
// buttons, template and limit; remembers the layout. The table's top is
// layout.Y.
void Create_Empty_Forces_Table(const Forces_Table_Layout &layout) {
  const Forces_Table_Codes &c = layout.Codes;
  const int index =
      Create_Edit_Table(layout.Area, layout.Y, layout.X + 5, layout.X + Table_Width(c) + 10,
                        Row_Height(c), sizeof(Forces_Table_Row), Row_Draw_Of(layout.Kind));
  Table_Index[layout.Kind] = index;
  if (index < 0) return;
  Forces_Table_Row template_row;
  std::memset(&template_row, 0, sizeof template_row);
  Pad_Name(template_row.Name, nullptr);
  template_row.Codes = c;
  Set_Edit_Table_Template_Row(index, &template_row);
  // The row number ends 2 px left of the row (not 3): a one-digit number
  // then keeps two clear pixels from the page area's sunken frame.
  Set_Edit_Table_Button(index, EDIT_TABLE_ROW_NUMBER, -2, 10);
  Set_Edit_Table_Button(index, EDIT_TABLE_DELETE_ICON, 0, -2);
  Set_Edit_Table_Button(index, EDIT_TABLE_DUPLICATE_ICON, 19, -2);
  Set_Edit_Table_Button(index, EDIT_TABLE_APPEND_ICON, 3, -2);
  Set_Edit_Table_Max_Rows(index, FORCES_TABLE_MAX_ROWS);
  Table_Layout[layout.Kind] = layout;
  Last_Layout = layout;
}

// Picture names and the sign picture's rectangle of a table kind.
struct Forces_Pictures {
  const char *joint;
  const char *sign;
  int x1, y1, x2, y2;
};

Forces_Pictures Pictures_Of(const Forces_Table_Codes &c, int kind) {
  Forces_Pictures p = {nullptr, nullptr, 570, 260, 940, 630};
  const int left = c.Sides == 1;
  const int statics = kind == FORCES_TABLE_CUT_AXES_STATICS;
  const char *stem = nullptr; // case suffix of the names
  if (c.Corner_Variant == 3) {
    stem = "_diag";
    p.x1 = 600, p.y1 = 360, p.x2 = 910, p.y2 = 580;
  } else if (c.Corner_Variant) {
    stem = "_ecke2";
    if (kind != FORCES_TABLE_NODE) p.x1 = 510;
  } else if (c.Splice_Mode == 3 && kind == FORCES_TABLE_NODE) {
    stem = "_stoss2";
    p.x1 = 650, p.y1 = 460, p.x2 = 930, p.y2 = 630;
  } else if (c.Splice_Mode) {
    stem = "_stoss";
  } else if (c.Equilibrium) {
    stem = "4";
  } else if (c.T_Joint_Variant) {
    stem = "3";
  } else if (c.Sides == 2) {
    stem = "2";
  } else if (left) {
    stem = "1";
  } else {
    stem = "0";
  }
  const char *base = Is_Cut_Axes(kind)           ? "EC3_anschlusslasten"
                     : kind == FORCES_TABLE_NODE ? "EC3_knotenlasten"
                                                 : "EC3_lasten";
  // Frame corners have own sign pictures for the left side: _2 (and _3 for
  // the statics convention of the cut-axes table).
  const char *sign_suffix = "";
  if (c.Corner_Variant && left)
    sign_suffix = statics ? "_3" : "_2";
  else if (statics)
    sign_suffix = "_1";
  static char joint[64], sign[64];
  std::snprintf(joint, sizeof joint, "%s%s.bmp", base, stem);
  std::snprintf(sign, sizeof sign, "%s%s%s_pic.bmp", base, stem, sign_suffix);
  p.joint = joint;
  p.sign = sign;
  return p;
}

// The rows the table of the kind shows once built: those it keeps for the
// same joint, else the combinations of its array (none without a table).
int Rows_To_Show(int kind, Load_Table *table, const Forces_Table_Codes &codes) {
  if (!table) return 0;
  const int index = Table_Index[kind];
  if (index >= 0 && Edit_Table_Slot(index) && Same_Codes(Table_Layout[kind].Codes, codes))
    return Edit_Table_Row_Count(index);
  if (!*Array_Of_Kind(table, kind)) return 0;
  return table->Count < FORCES_TABLE_MAX_ROWS ? table->Count : FORCES_TABLE_MAX_ROWS;
}

// The lowest row of the table's boxes: the first row's box starts 6 px
// above the table's top, and below the rows the append row's box ends 5 px
// short of a row (none at the row limit).
int Table_Bottom(const Forces_Table_Codes &codes, int table_y, int rows) {
  const int h = Row_Height(codes);
  return table_y + rows * h + (rows < FORCES_TABLE_MAX_ROWS ? h - 5 : 0);
}

void Build_Forces_Table(int kind, Load_Table *table, const Forces_Table_Codes &codes, int area,
                        int x, int y) {
  const int w = Table_Width(codes);
  const int table_y = y + Top_Offset(codes);
  Forces_Pictures p = Pictures_Of(codes, kind);
  const int key = Nearest_RGB_Color(255, 251, 240);
  // The joint picture's last row is its rule under the headings: it ends
  // clear of the first row's box, which starts 6 px above the table.
  Add_Picture_to_Scrollable_View_Area(area, p.joint, x, y - 2, x + w, table_y - 7, key);
  // The sign picture keeps its place unless the table's rows reach it; then
  // it stands 10 px below the table, at its size.
  const int clear = Table_Bottom(codes, table_y, Rows_To_Show(kind, table, codes)) + 10;
  if (table && clear > p.y1 && x + w + 10 >= p.x1) {
    p.y2 += clear - p.y1;
    p.y1 = clear;
  }
  Add_Picture_to_Scrollable_View_Area(area, p.sign, p.x1, p.y1, p.x2, p.y2, key);
  if (!table) return;
  Forces_Table_Layout layout;
  layout.Codes = codes;
  layout.Kind = kind;
  layout.Area = area;
  layout.X = x;
  layout.Y = table_y;
  if (Table_Index[kind] >= 0 && Edit_Table_Slot(Table_Index[kind])) {
    // Same joint: the table keeps edits that are not taken over yet.
    if (Same_Codes(Table_Layout[kind].Codes, codes)) {
      Last_Layout = Table_Layout[kind];
      return;
    }
    Store_Forces_Table(table, kind);
  }
  if (Table_Index[kind] >= 0) Free_Forces_Table(kind);
  Create_Empty_Forces_Table(layout);
  const int index = Table_Index[kind];
  if (index < 0) return;
  const Load_Combination *array = *Array_Of_Kind(table, kind);
  const int count = table->Count < FORCES_TABLE_MAX_ROWS ? table->Count : FORCES_TABLE_MAX_ROWS;
  for (int i = 0; array && i < count; i++) {
    Forces_Table_Row row;
    Combination_To_Row(array[i], codes, kind, &row);
    Append_Edit_Table_Row(index, &row);
  }
}

Forces_Table_Codes Make_Codes(int sides, int corner_variant, int splice_mode, int equilibrium,
                              int t_joint_variant, int reserved) {
  Forces_Table_Codes c;
  c.Sides = sides;
  c.Corner_Variant = corner_variant;
  c.Splice_Mode = splice_mode;
  c.Equilibrium = equilibrium;
  c.T_Joint_Variant = t_joint_variant;
  c.Reserved = reserved;
  return c;
}

int Select_Forces_Table(int kind) {
  const int index = Table_Index[kind];
  if (index < 0) return index;
  Draw_Edit_Table(index);
  Current_Kind = kind;
  return index;
}

// Lines of the import log shown in the info dialog.
int Export_Info_Height(void) {
  const int height = 18 * Count_Export_Info_Lines() + 44;
  return height >= 499 ? height : 544;
}

int Handle_Cut_Axes_Table_Event(int index) {
  const int result = Handle_Edit_Table_Mouse(index);
  return result != 1 ? result : -1;
}

} // namespace

void Create_Forces_Table_Cut_Axes(Load_Table *table, int sides, int corner_variant, int splice_mode,
                                  int equilibrium, int t_joint_variant, int reserved, int statics,
                                  int area, int x, int y) {
  Build_Forces_Table(
      statics ? FORCES_TABLE_CUT_AXES_STATICS : FORCES_TABLE_CUT_AXES, table,
      Make_Codes(sides, corner_variant, splice_mode, equilibrium, t_joint_variant, reserved), area,
      x, y);
}

void Create_Forces_Table_Node(Load_Table *table, int sides, int corner_variant, int splice_mode,
                              int equilibrium, int t_joint_variant, int reserved, int area, int x,
                              int y) {
  Build_Forces_Table(
      FORCES_TABLE_NODE, table,
      Make_Codes(sides, corner_variant, splice_mode, equilibrium, t_joint_variant, reserved), area,
      x, y);
}

void Create_Forces_Table_Cut_Normal(Load_Table *table, int sides, int corner_variant,
                                    int splice_mode, int equilibrium, int t_joint_variant,
                                    int reserved, int area, int x, int y) {
  Build_Forces_Table(
      FORCES_TABLE_CUT_NORMAL, table,
      Make_Codes(sides, corner_variant, splice_mode, equilibrium, t_joint_variant, reserved), area,
      x, y);
}

int Select_Forces_Table_Cut_Axes(int statics) {
  return Select_Forces_Table(statics ? FORCES_TABLE_CUT_AXES_STATICS : FORCES_TABLE_CUT_AXES);
}
int Select_Forces_Table_Node(void) {
  return Select_Forces_Table(FORCES_TABLE_NODE);
}
int Select_Forces_Table_Cut_Normal(void) {
  return Select_Forces_Table(FORCES_TABLE_CUT_NORMAL);
}

int Set_Further_Cut_Flag(int value) {
  Further_Cut_Flag = value > 0 ? 1 : 0;
  return Further_Cut_Flag;
}
int Get_Further_Cut_Flag(void) {
  return Further_Cut_Flag;
}

int Handle_Load_Page_Event(void) {
  if (Current_Kind < 0 || Table_Index[Current_Kind] < 0) return 0;
  const int kind = Current_Kind;
  if (Load_Page_Clear_Request) {
    const Forces_Table_Layout layout = Table_Layout[kind];
    Free_Forces_Table(kind);
    Create_Empty_Forces_Table(layout);
    if (Table_Index[kind] >= 0) Current_Kind = kind;
    Open_Export_Info_File(1, 0);
    Load_Page_Clear_Request = 0;
    return -1;
  }
  if (Load_Page_Member_Import_Request) {
    Import_Member_Export();
    Load_Page_Member_Import_Request = 0;
    return -1;
  }
  if (Load_Page_Info_Request) {
    Ask_Question_Dialog(-1, 700, Export_Info_Height(), nullptr, nullptr, Draw_Export_Info_Text);
    Load_Page_Info_Request = 0;
    return -1;
  }
  if (Load_Page_Text_Import_Request) {
    Import_Load_Text_File();
    Load_Page_Text_Import_Request = 0;
    return -1;
  }
  return Handle_Cut_Axes_Table_Event(Table_Index[kind]);
}

void Take_Over_Load_Table(Load_Table *table) {
  if (!table || Current_Kind < 0 || Table_Index[Current_Kind] < 0) return;
  const int kind = Current_Kind;
  Store_Forces_Table(table, kind);
  Free_Forces_Table(kind);
}

int Current_Forces_Table(void) {
  return Current_Kind >= 0 ? Table_Index[Current_Kind] : -1;
}

const Forces_Table_Layout *Last_Forces_Table_Layout(void) {
  return &Last_Layout;
}

int Forces_Table_Value_Slots(const Forces_Table_Codes *codes, int kind,
                             int slots[LOAD_VALUE_COUNT]) {
  if (!codes || !slots) return 0;
  int first_line = 0;
  return Row_Fields(*codes, kind, slots, &first_line);
}

int Append_Forces_Table_Row(const char *name, const double values[LOAD_VALUE_COUNT]) {
  const int index = Current_Forces_Table();
  if (index < 0 || Edit_Table_Row_Count(index) >= FORCES_TABLE_MAX_ROWS) return 1;
  Forces_Table_Row row;
  std::memset(&row, 0, sizeof row);
  Pad_Name(row.Name, name);
  if (values) std::memcpy(row.Values, values, sizeof row.Values);
  row.Codes = Table_Layout[Current_Kind].Codes;
  Append_Edit_Table_Row(index, &row);
  return 0;
}

int Forces_Table_Row_Count(void) {
  const int index = Current_Forces_Table();
  return index >= 0 ? Edit_Table_Row_Count(index) : 0;
}
