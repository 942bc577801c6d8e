// Editable tables: rows, icons, the column menu and the fill dialog.
#include "widgets/edittable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

Edit_Table Tables[EDIT_TABLE_SLOTS];

// What the icons' click areas write: the row (from 1) to delete or
// duplicate and the column (from 1) clicked; 0 = none. A click area stores
// an int, so the row and column are found from their numbers when handled.
struct Table_Clicks {
  int delete_row;
  int duplicate_row;
  int column;
};
Table_Clicks Clicks[EDIT_TABLE_SLOTS];

const int HINT_FONT = 0x41006;
const int ICON_CURSOR = 18;

// Colours of the five groups (set up by Init_Table_Colors_1 to _5).
int Table_Row_Colour, Table_Number_Colour, Table_Black, Table_Icon_Colour, Table_Delete_Colour,
    Table_Grey, Table_Black_Index, Table_White_Index, Table_Red_Index;

Edit_Table *Slot(int table) {
  if (table < 0 || table >= EDIT_TABLE_SLOTS || !Tables[table].in_use) return nullptr;
  return &Tables[table];
}

// ---- Icons ------------------------------------------------------------------

enum { ICON_MAX_BYTES = 5, ICON_HEIGHT = 16 };
struct Icon {
  unsigned char bits[ICON_HEIGHT * ICON_MAX_BYTES];
  Tree_View_Image image;
};
Icon Delete_Icon, Duplicate_Icon, Append_Icon, Column_Icon;

void Icon_Begin(Icon &icon, int width) {
  std::memset(icon.bits, 0, sizeof icon.bits);
  icon.image.width = width;
  icon.image.height = ICON_HEIGHT;
  icon.image.rows = icon.bits;
}

void Icon_Set(Icon &icon, int x, int y) {
  if (x < 0 || x >= icon.image.width || y < 0 || y >= ICON_HEIGHT) return;
  const int per_row = (icon.image.width + 7) / 8;
  icon.bits[y * per_row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

void Icon_Rect(Icon &icon, int x1, int y1, int x2, int y2, int filled) {
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++)
      if (filled || y == y1 || y == y2 || x == x1 || x == x2) Icon_Set(icon, x, y);
}

// Delete: a cross; duplicate: two overlapping sheets; append: a plus beside
// a row; column: a small down arrow under a bar.
void Make_Icons(void) {
  static int made = 0;
  if (made) return;
  made = 1;
  Icon_Begin(Delete_Icon, 14);
  for (int i = 0; i < 10; i++) {
    for (int t = 0; t < 2; t++) {
      Icon_Set(Delete_Icon, 2 + i + t, 3 + i);
      Icon_Set(Delete_Icon, 11 - i + t, 3 + i);
    }
  }
  Icon_Begin(Duplicate_Icon, 18);
  Icon_Rect(Duplicate_Icon, 2, 2, 11, 10, 0);
  Icon_Rect(Duplicate_Icon, 6, 5, 15, 13, 1);
  Icon_Rect(Duplicate_Icon, 7, 6, 14, 12, 0);
  Icon_Begin(Append_Icon, 35);
  Icon_Rect(Append_Icon, 2, 7, 10, 8, 1);
  Icon_Rect(Append_Icon, 5, 4, 7, 11, 1);
  Icon_Rect(Append_Icon, 14, 4, 32, 11, 0);
  Icon_Begin(Column_Icon, 28);
  Icon_Rect(Column_Icon, 4, 3, 23, 4, 1);
  for (int i = 0; i < 6; i++) Icon_Rect(Column_Icon, 9 + i, 7 + i, 18 - i, 7 + i, 1);
}

// ---- Rows -------------------------------------------------------------------

// A new row node holding a copy of the record; null without memory.
Edit_Table_Row *New_Row(const Edit_Table &t, const void *record) {
  Edit_Table_Row *node = static_cast<Edit_Table_Row *>(std::malloc(sizeof(Edit_Table_Row)));
  if (!node) return nullptr;
  const size_t size = t.row_size > 0 ? static_cast<size_t>(t.row_size) : 1;
  node->record = std::malloc(size);
  if (!node->record) {
    std::free(node);
    return nullptr;
  }
  if (record && t.row_size > 0)
    std::memcpy(node->record, record, size);
  else
    std::memset(node->record, 0, size);
  node->previous = node->next = nullptr;
  return node;
}

void Free_Row(Edit_Table_Row *node) {
  if (!node) return;
  std::free(node->record);
  std::free(node);
}

// Links the node in after the given one (null: at the front).
void Link_After(Edit_Table &t, Edit_Table_Row *after, Edit_Table_Row *node) {
  node->previous = after;
  node->next = after ? after->next : t.first_row;
  if (node->next)
    node->next->previous = node;
  else
    t.last_row = node;
  if (after)
    after->next = node;
  else
    t.first_row = node;
  t.row_count++;
}

void Unlink(Edit_Table &t, Edit_Table_Row *node) {
  if (node->previous)
    node->previous->next = node->next;
  else
    t.first_row = node->next;
  if (node->next)
    node->next->previous = node->previous;
  else
    t.last_row = node->previous;
  if (t.row_cursor == node) t.row_cursor = node->next;
  t.row_count--;
}

Edit_Table_Row *Row_Number(const Edit_Table &t, int number) {
  Edit_Table_Row *node = t.first_row;
  for (int i = 1; node && i < number; i++) node = node->next;
  return number >= 1 ? node : nullptr;
}

Edit_Table_Column *Column_Number(const Edit_Table &t, int number) {
  Edit_Table_Column *column = t.first_column;
  for (int i = 1; column && i < number; i++) column = column->next;
  return number >= 1 ? column : nullptr;
}

// The column's double in a row record, read and written bytewise so that
// any offset the caller gives is safe.
double Get_Value(const Edit_Table_Row *node, const Edit_Table_Column *c) {
  double v;
  std::memcpy(&v, static_cast<const char *>(node->record) + c->value_offset, sizeof v);
  return v;
}
void Set_Value(Edit_Table_Row *node, const Edit_Table_Column *c, double v) {
  std::memcpy(static_cast<char *>(node->record) + c->value_offset, &v, sizeof v);
}

// A column's double lies wholly inside the row record.
int Column_Fits(const Edit_Table &t, const Edit_Table_Column *c) {
  return c && c->value_offset >= 0 &&
         c->value_offset + static_cast<int>(sizeof(double)) <= t.row_size;
}

void Wait_Button_Released(void) {
  while (M_LEFT) {
    ZekMessage message;
    InitZekMessage(&message);
    if (GetZekMessage(ZEK_MSG_BUTTON_UP | ZEK_MSG_FRAME, &message) == ZEK_MSG_FRAME) break;
  }
}

// The table's screen band: its width, from its top (25 px higher with
// column icons) down to the end of its rows and the append row.
int In_Band(const Edit_Table &t, int x, int y) {
  int ox = 0, oy = 0, sx = 0, sy = 0;
  Get_Scrollable_View_Area_Origin(t.owner_area, &ox, &oy);
  Get_Scrollable_View_Area_Scroll_Pos(t.owner_area, &sx, &sy);
  const int rows = t.row_count + (t.append_icon.shown ? 1 : 0);
  const int x1 = ox + t.left_x - sx, x2 = ox + t.right_x - sx;
  const int y1 = oy + t.top_y - (t.first_column ? 25 : 0) - sy;
  const int y2 = oy + t.top_y + rows * t.row_height - sy;
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

int Width_In_Font(const char *text, int font) {
  Pop_RFont(font);
  const int width = Get_Text_Width(text);
  Push_RFont();
  return width;
}

// Edits the enabled number or text field at the screen point, hit as a
// click would hit it, with the library's short edit; 1 when a field was
// there. The view area's own click handling needs a button that is down,
// so the field a key moved to is edited here.
int Edit_Field_At(int area, int mx, int my) {
  Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return 0;
  int ox = 0, oy = 0, sx = 0, sy = 0, width = 0, height = 0;
  Get_Scrollable_View_Area_Origin(area, &ox, &oy);
  Get_Scrollable_View_Area_Scroll_Pos(area, &sx, &sy);
  Get_Scrollable_View_Area_Size(area, &width, &height);
  const int cx = mx - ox + sx, cy = my - oy + sy;
  for (Scrollable_View_Item *it = a->first_item; it; it = it->next) {
    if (it->kind != SVI_FLOAT_FIELD && it->kind != SVI_TEXT_FIELD) continue;
    if (!Is_Scrollable_View_Item_Enabled(it)) continue;
    if (it->y1 < sy + 12 || it->y1 + 2 >= sy + height) continue;
    int w;
    if (it->kind == SVI_FLOAT_FIELD) {
      char shown[128];
      Format_Scrollable_View_Field_Text(it, shown, sizeof shown);
      w = Width_In_Font(shown, it->font);
    } else {
      w = it->y2 * (Width_In_Font("X", it->font) + 1);
    }
    if (cx < it->x1 - 6 || cx > it->x1 + w + 6 || cy < it->y1 - 13 || cy > it->y1 + 5) continue;
    const int x = ox + it->x1 - sx, y = oy + it->y1 - sy;
    while (hitkey() != -1) getkey();
    if (it->kind == SVI_FLOAT_FIELD) {
      Edit_Scrollable_View_Number_Field(area, it, x, y);
      if (it->change_function) it->change_function(0, it->number);
    } else if (it->text) {
      const int editable = it->extra > 0 ? it->extra : 0;
      const int shown = it->y2 > 0 ? it->y2 : editable;
      std::vector<char> work(static_cast<size_t>(editable > shown ? editable : shown) + 1, 0);
      std::memcpy(work.data(), it->text,
                  std::strlen(it->text) < static_cast<size_t>(editable)
                      ? std::strlen(it->text)
                      : static_cast<size_t>(editable));
      if (shown < editable) Set_Short_Edit_Text_Scrollmode(editable);
      Short_Edit_Text(x - 8, y - 14, work.data(), shown, 0);
      work[static_cast<size_t>(editable)] = 0;
      std::memcpy(it->text, work.data(), std::strlen(work.data()) + 1);
    }
    Draw_Scrollable_View_Area(area, sx, sy, ox, oy, ox + width, oy + height);
    pxFlsh();
    return 1;
  }
  return 0;
}

// ---- Fill dialog ------------------------------------------------------------

enum { FILL_WIDTH = 326, FILL_HEIGHT = 238 };
enum { FILL_CANCEL = 1, FILL_OK = 2, FILL_AREA = 3 };
int Fill_X = -1, Fill_Y = -1;
// The dialog's values while it runs; the change functions keep the rows in
// order.
int Fill_Choice;
double Fill_First, Fill_Last, Fill_Start, Fill_Increment;

void First_Row_Changed(int, double *value) {
  if (value && *value > Fill_Last) Fill_Last = *value;
}
void Last_Row_Changed(int, double *value) {
  if (value && *value < Fill_First) Fill_First = *value;
}

void Build_Fill_Page(int area, const char *format, int *section_enabled, int *always) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  Clear_Scrollable_View_Area(area);
  Add_Text_to_Scrollable_View_Area(area, 10, 22, "anwenden auf", ZEK_FONT_NORMAL, black, 0);
  Add_Radio_Button_to_Scrollable_View_Area(area, 150, 22, "gesamte Spalte", ZEK_FONT_NORMAL, black,
                                           1, &Fill_Choice, always);
  Add_Radio_Button_to_Scrollable_View_Area(area, 150, 42, "Zeilenausschnitt", ZEK_FONT_NORMAL,
                                           black, 2, &Fill_Choice, always);
  Add_Text_to_Scrollable_View_Area(area, 10, 70, "erste Zeile", ZEK_FONT_NORMAL, black, 0);
  Add_Float_Field_to_Scrollable_View_Area(area, 150, 70, &Fill_First, "%5.0f", ZEK_FONT_NORMAL,
                                          black, section_enabled);
  Set_Item_Change_Function(area, First_Row_Changed);
  Add_Text_to_Scrollable_View_Area(area, 10, 92, "letzte Zeile", ZEK_FONT_NORMAL, black, 0);
  Add_Float_Field_to_Scrollable_View_Area(area, 150, 92, &Fill_Last, "%5.0f", ZEK_FONT_NORMAL,
                                          black, section_enabled);
  Set_Item_Change_Function(area, Last_Row_Changed);
  Add_Text_to_Scrollable_View_Area(area, 10, 114, "Startwert", ZEK_FONT_NORMAL, black, 0);
  Add_Text_to_Scrollable_View_Area(area, 10, 128, "(für erste Zeile)", ZEK_FONT_NORMAL, black, 0);
  Add_Float_Field_to_Scrollable_View_Area(area, 150, 114, &Fill_Start, format, ZEK_FONT_NORMAL,
                                          black, always);
  Add_Text_to_Scrollable_View_Area(area, 10, 148, "Inkrement", ZEK_FONT_NORMAL, black, 0);
  Add_Text_to_Scrollable_View_Area(area, 10, 162, "(Zuwachs für jede weitere Zeile)",
                                   ZEK_FONT_NORMAL, black, 0);
  Add_Float_Field_to_Scrollable_View_Area(area, 150, 148, &Fill_Increment, format, ZEK_FONT_NORMAL,
                                          black, always);
  Finish_Scrollable_View_Area(area);
}

// A typed row number as an int, limited so that any typed value converts.
int Row_Number_Of(double value) {
  if (!(value >= 0)) return 0;
  if (value > 1e9) return 1000000000;
  return static_cast<int>(value);
}

// Runs "Tabellenspalte belegen" for the column and fills it on OK.
void Run_Fill_Dialog(int table, int column) {
  Edit_Table *t = Slot(table);
  Edit_Table_Column *c = t ? Column_Number(*t, column + 1) : nullptr;
  if (!c) return;
  if (Fill_X < 0) {
    Fill_X = (NPIXEL_X - FILL_WIDTH) / 2;
    Fill_Y = (NPIXEL_Y - FILL_HEIGHT) / 2;
  }
  Fill_Choice = 1;
  Fill_First = 1;
  Fill_Last = 1000;
  Fill_Start = 1;
  Fill_Increment = 0;
  int x1 = Fill_X, y1 = Fill_Y, x2 = Fill_X + FILL_WIDTH - 1, y2 = Fill_Y + FILL_HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 12, ZEK_SHEET_MODAL))
    return;
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Set_Windows_Break_Button(FILL_CANCEL);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  const int area =
      Create_Scrollable_View_Area(x1 + 8, y1 + 28, x1 + FILL_WIDTH - 8, y1 + 196, 0, 0);
  Add_Escape_Area_to_PS(x1 + 8, y1 + 28, x1 + FILL_WIDTH - 8, y1 + 196, 1, FILL_AREA);
  Set_Escape_Area_to_MouseMoveEvent(1);
  Add_Single_Button_to_PS(x1 + 12, y1 + 202, ZEK_BUTTON_PUSH, FILL_CANCEL, 0, SYMBOLIC_BREAK_RASTER,
                          0);
  Add_Help_to_PS(x1 + FILL_WIDTH / 2 - 18, y1 + 202, nullptr);
  Add_Single_Button_to_PS(x1 + FILL_WIDTH - 52, y1 + 202, ZEK_BUTTON_PUSH, FILL_OK, 0,
                          SYMBOLIC_OK_RASTER, 0);
  int always = 1;
  int section = 0;
  Activate_Prop_Sheet();
  int code;
  for (;;) {
    section = Fill_Choice == 2;
    Build_Fill_Page(area, c->format, &section, &always);
    code = Edit_Prop_Sheet();
    if (code == FILL_AREA) {
      Handle_Scrollable_View_Area_Event(area);
      continue;
    }
    if (code == FILL_OK || code == FILL_CANCEL) break;
    if (code == ZEK_EDIT_NO_SHEET || getkeymask() == ZEK_KEYMASK_STOP) {
      code = FILL_CANCEL;
      break;
    }
  }
  Remove_Scrollable_View_Area(area);
  Fill_X = x1 + moved_x;
  Fill_Y = y1 + moved_y;
  Undefine_Prop_Sheet();
  if (code != FILL_OK) return;
  if (Fill_Choice == 2)
    Fill_Edit_Table_Column(table, column, Row_Number_Of(Fill_First), Row_Number_Of(Fill_Last),
                           Fill_Start, Fill_Increment);
  else
    Fill_Edit_Table_Column(table, column, 1, t->row_count, Fill_Start, Fill_Increment);
}

// ---- Column menu ------------------------------------------------------------

// The table and column of the running menu.
int Menu_Table = -1;
int Menu_Column = -1;

void Sort_Ascending(const char *) {
  Sort_Edit_Table_Column(Menu_Table, Menu_Column, 0);
}
void Sort_Descending(const char *) {
  Sort_Edit_Table_Column(Menu_Table, Menu_Column, 1);
}
void Fill_Column(const char *) {
  Run_Fill_Dialog(Menu_Table, Menu_Column);
}

void Run_Column_Menu(int table, int column) {
  Edit_Table *t = Slot(table);
  Edit_Table_Column *c = t ? Column_Number(*t, column + 1) : nullptr;
  if (!c) return;
  static const Menue_Entry sort_entries[] = {{"aufsteigend", "_ASC", 1, nullptr, Sort_Ascending},
                                             {"absteigend", "_DESC", 1, nullptr, Sort_Descending},
                                             {nullptr, nullptr, 0, nullptr, nullptr}};
  const Menue_Entry entries[] = {{"Spalte sortieren", "_SORT", c->sortable, sort_entries, nullptr},
                                 {"Spalte belegen", "_FILL", c->fillable, nullptr, Fill_Column},
                                 {nullptr, nullptr, 0, nullptr, nullptr}};
  Menu_Table = table;
  Menu_Column = column;
  Menue_Manager(M_XPOS, M_YPOS, entries);
  Menu_Table = Menu_Column = -1;
}

} // namespace

// ---- Interface ----------------------------------------------------------------

int Create_Edit_Table(int owner_area, int top_y, int left_x, int right_x, int row_height,
                      int row_size, Edit_Table_Row_Draw_Function row_draw_function) {
  Ensure_Table_Colors_1();
  Ensure_Table_Colors_2();
  Ensure_Table_Colors_3();
  Ensure_Table_Colors_4();
  Init_Table_Colors_5();
  for (int i = 0; i < EDIT_TABLE_SLOTS; i++) {
    if (Tables[i].in_use) continue;
    Edit_Table &t = Tables[i];
    t = Edit_Table{};
    t.in_use = 1;
    t.owner_area = owner_area;
    t.top_y = top_y;
    t.left_x = left_x;
    t.right_x = right_x;
    t.row_height = row_height;
    t.row_size = row_size > 0 ? row_size : 0;
    t.row_draw = row_draw_function;
    Clicks[i] = Table_Clicks{};
    return i;
  }
  return -1;
}

void Set_Edit_Table_Button(int table, int kind, int dx, int dy) {
  Edit_Table *t = Slot(table);
  if (!t) return;
  Edit_Table_Icon *icon = nullptr;
  switch (kind) {
  case EDIT_TABLE_DELETE_ICON:
    icon = &t->delete_icon;
    break;
  case EDIT_TABLE_DUPLICATE_ICON:
    icon = &t->duplicate_icon;
    break;
  case EDIT_TABLE_APPEND_ICON:
    icon = &t->append_icon;
    break;
  case EDIT_TABLE_ROW_NUMBER:
    icon = &t->row_number;
    break;
  default:
    return;
  }
  icon->shown = 1;
  icon->dx = dx;
  icon->dy = dy;
}

void Set_Edit_Table_Max_Rows(int table, int max_rows) {
  Edit_Table *t = Slot(table);
  if (t) t->row_limit = max_rows > 0 ? max_rows : 0;
}

void Set_Edit_Table_Template_Row(int table, const void *row) {
  Edit_Table *t = Slot(table);
  if (!t || !row) return;
  if (!t->template_row)
    t->template_row = New_Row(*t, row);
  else if (t->row_size > 0)
    std::memcpy(t->template_row->record, row, t->row_size);
}

void Append_Edit_Table_Row(int table, const void *row) {
  Edit_Table *t = Slot(table);
  if (!t) return;
  Edit_Table_Row *node = New_Row(*t, row);
  if (node) Link_After(*t, t->last_row, node);
}

Edit_Table_Column *Add_Edit_Table_Column(int table, int x, int y, int spare, int flags,
                                         const char *format, int value_offset) {
  Edit_Table *t = Slot(table);
  if (!t) return nullptr;
  Edit_Table_Column *c = static_cast<Edit_Table_Column *>(std::calloc(1, sizeof *c));
  if (!c) return nullptr;
  std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.6f");
  c->x = x;
  c->y = y;
  c->spare = spare;
  c->value_offset = value_offset;
  c->sortable = (flags & EDIT_TABLE_COLUMN_SORTABLE) != 0;
  c->fillable = (flags & EDIT_TABLE_COLUMN_FILLABLE) != 0;
  if (t->last_column)
    t->last_column->next = c;
  else
    t->first_column = c;
  t->last_column = c;
  return c;
}

void Move_Edit_Table(int table, int y, int x) {
  Edit_Table *t = Slot(table);
  if (!t) return;
  const int dx = x - t->left_x, dy = y - t->top_y;
  t->top_y = y;
  t->left_x = x;
  t->right_x += dx;
  for (Edit_Table_Column *c = t->first_column; c; c = c->next) {
    c->x += dx;
    c->y += dy;
  }
}

void Clear_Edit_Table_Rows(int table) {
  Edit_Table *t = Slot(table);
  if (!t) return;
  for (Edit_Table_Row *row = t->first_row; row;) {
    Edit_Table_Row *next = row->next;
    Free_Row(row);
    t->row_count--;
    row = next;
  }
  t->first_row = t->last_row = t->row_cursor = nullptr;
  t->row_to_delete = t->row_to_duplicate = nullptr;
}

int Find_Edit_Table_Row_Number(int table, const void *record) {
  Edit_Table *t = Slot(table);
  if (!t || !record) return 0;
  int n = 1;
  for (Edit_Table_Row *row = t->first_row; row; row = row->next, n++)
    if (row->record == record) return n;
  return 0;
}

void Free_Edit_Tables_Of_Owner(int owner_area) {
  for (int i = 0; i < EDIT_TABLE_SLOTS; i++)
    if (Tables[i].in_use && Tables[i].owner_area == owner_area) Free_Edit_Table(i);
}

namespace {

// The colour groups of the tables: rows, lines and icons, the delete mark,
// inactive parts; each looked up once.
int Colour_Group_Ready[5];

int Group_Ready_Or(int group, int (*init)(void)) {
  return Colour_Group_Ready[group] ? 1 : init();
}

} // namespace

int Init_Table_Colors_1(void) {
  Table_Row_Colour = Nearest_RGB_Color(232, 232, 232);
  Table_Number_Colour = Nearest_RGB_Color(130, 130, 130);
  Colour_Group_Ready[0] = 1;
  return Table_Number_Colour;
}

int Init_Table_Colors_2(void) {
  Table_Black = Nearest_RGB_Color(0, 0, 0);
  Table_Icon_Colour = Nearest_RGB_Color(60, 60, 60);
  Colour_Group_Ready[1] = 1;
  return Table_Icon_Colour;
}

int Init_Table_Colors_3(void) {
  Table_Delete_Colour = Nearest_RGB_Color(200, 0, 0);
  Colour_Group_Ready[2] = 1;
  return Table_Delete_Colour;
}

int Init_Table_Colors_4(void) {
  Table_Grey = Nearest_RGB_Color(170, 170, 170);
  Colour_Group_Ready[3] = 1;
  return Table_Grey;
}

int Ensure_Table_Colors_1(void) {
  return Group_Ready_Or(0, Init_Table_Colors_1);
}
int Ensure_Table_Colors_2(void) {
  return Group_Ready_Or(1, Init_Table_Colors_2);
}
int Ensure_Table_Colors_3(void) {
  return Group_Ready_Or(2, Init_Table_Colors_3);
}
int Ensure_Table_Colors_4(void) {
  return Group_Ready_Or(3, Init_Table_Colors_4);
}

int Init_Table_Colors_5(void) {
  if (Colour_Group_Ready[4]) return 1;
  Table_Black_Index = Nearest_Color_Index(0, 0, 0);
  Table_White_Index = Nearest_Color_Index(255, 255, 255);
  Table_Red_Index = Nearest_Color_Index(255, 0, 0);
  Colour_Group_Ready[4] = 1;
  return Table_Red_Index;
}

void Draw_Edit_Table(int table) {
  Edit_Table *t = Slot(table);
  if (!t) return;
  Make_Icons();
  Table_Clicks &clicks = Clicks[table];
  const int area = t->owner_area;
  Ensure_Table_Colors_1();
  Ensure_Table_Colors_2();
  Ensure_Table_Colors_3();
  Ensure_Table_Colors_4();
  const int row_colour = Table_Row_Colour;
  const int number_colour = Table_Number_Colour;
  const int black = Table_Black;
  const int icon_colour = Table_Icon_Colour;
  const int delete_colour = Table_Delete_Colour;
  const int grey = Table_Grey;
  const int limit_reached = t->row_limit > 0 && t->row_count >= t->row_limit;
  int y = t->top_y;
  int number = 1;
  for (Edit_Table_Row *row = t->first_row; row; row = row->next, number++, y += t->row_height) {
    Add_Box_to_Scrollable_View_Area(area, t->left_x, number == 1 ? y - 6 : y, t->right_x,
                                    y + t->row_height, row_colour);
    if (t->row_draw) t->row_draw(1, area, t->left_x, y, row->record);
    if (t->delete_icon.shown) {
      const int x1 = t->left_x + t->delete_icon.dx, y1 = y + t->delete_icon.dy;
      Add_Tree_Image_to_Scrollable_View_Area(area, &Delete_Icon.image, x1, y1, x1 + 14, y1 + 16,
                                             delete_colour);
      Add_Click_Area_to_Scrollable_View_Area(area, x1, y1, x1 + 14, y1 + 16, number,
                                             &clicks.delete_row);
      Set_Click_Area_Cursor(area, ICON_CURSOR);
      Set_Click_Area_Hint(area, "Zeile löschen", HINT_FONT, black, 0);
    }
    if (t->duplicate_icon.shown) {
      const int x1 = t->left_x + t->duplicate_icon.dx, y1 = y + t->duplicate_icon.dy;
      Add_Tree_Image_to_Scrollable_View_Area(area, &Duplicate_Icon.image, x1, y1, x1 + 18, y1 + 16,
                                             limit_reached ? grey : icon_colour);
      if (!limit_reached) {
        Add_Click_Area_to_Scrollable_View_Area(area, x1, y1, x1 + 18, y1 + 16, number,
                                               &clicks.duplicate_row);
        Set_Click_Area_Cursor(area, ICON_CURSOR);
        Set_Click_Area_Hint(area, "Zeile duplizieren", HINT_FONT, black, 0);
      }
    }
    if (t->row_number.shown) {
      char text[16];
      std::snprintf(text, sizeof text, "%d:", number);
      Add_Text_to_Scrollable_View_Area(area, t->left_x + t->row_number.dx, y + t->row_number.dy,
                                       text, ZEK_FONT_NORMAL, number_colour, 1);
    }
  }
  if (t->append_icon.shown && !limit_reached) {
    Add_Box_to_Scrollable_View_Area(area, t->left_x, y, t->right_x, y + t->row_height - 5,
                                    row_colour);
    const int x1 = t->left_x + t->append_icon.dx, y1 = y + t->append_icon.dy;
    Add_Tree_Image_to_Scrollable_View_Area(area, &Append_Icon.image, x1, y1, x1 + 35, y1 + 16,
                                           icon_colour);
    Add_Click_Area_to_Scrollable_View_Area(area, x1, y1, x1 + 35, y1 + 16, 1, &t->append_requested);
    Set_Click_Area_Cursor(area, ICON_CURSOR);
    Set_Click_Area_Hint(area, "neue Zeile anfügen", HINT_FONT, black, 0);
  }
  int column = 1;
  for (Edit_Table_Column *c = t->first_column; c; c = c->next, column++) {
    Add_Tree_Image_to_Scrollable_View_Area(area, &Column_Icon.image, c->x - 14, c->y - 8, c->x + 14,
                                           c->y + 8, icon_colour);
    Add_Click_Area_to_Scrollable_View_Area(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, column,
                                           &clicks.column);
    Set_Click_Area_Cursor(area, ICON_CURSOR);
  }
}

int Handle_Edit_Table_Mouse(int table) {
  Edit_Table *t = Slot(table);
  if (!t) return 0;
  Table_Clicks &clicks = Clicks[table];
  const int area = t->owner_area;
  if (!M_LEFT) {
    Wait_Scrollable_View_Area_Event(area);
    if (!M_LEFT) return 0;
  }
  if (!In_Band(*t, M_XPOS, M_YPOS)) return 0;
  LAST_SHEET_EDIT_KEY = 0;
  if (!Handle_Scrollable_View_Area_Event(area)) {
    Wait_Button_Released();
    return 1;
  }
  if (clicks.delete_row) {
    t->row_to_delete = Row_Number(*t, clicks.delete_row);
    clicks.delete_row = 0;
    if (t->row_to_delete) {
      Unlink(*t, t->row_to_delete);
      Free_Row(t->row_to_delete);
    }
    t->row_to_delete = nullptr;
    return 2;
  }
  if (clicks.duplicate_row) {
    t->row_to_duplicate = Row_Number(*t, clicks.duplicate_row);
    clicks.duplicate_row = 0;
    Edit_Table_Row *row = t->row_to_duplicate;
    t->row_to_duplicate = nullptr;
    if (!row) return 1;
    Edit_Table_Row *copy = New_Row(*t, row->record);
    if (!copy) return 1;
    Link_After(*t, row, copy);
    return 2;
  }
  if (t->append_requested) {
    t->append_requested = 0;
    Edit_Table_Row *copy = New_Row(*t, t->template_row ? t->template_row->record : nullptr);
    if (!copy) return 1;
    Link_After(*t, t->last_row, copy);
    return 2;
  }
  if (clicks.column) {
    t->column_clicked = Column_Number(*t, clicks.column);
    const int column = clicks.column - 1;
    clicks.column = 0;
    if (t->column_clicked) Run_Column_Menu(table, column);
    t->column_clicked = nullptr;
    Finish_Scrollable_View_Area(area);
    return 1;
  }
  // An edit ended with Up or Down goes on in the same place one row higher
  // or lower; the area scrolls one row first when that place would leave
  // the window.
  int x = M_XPOS, y = M_YPOS;
  for (int key = LAST_SHEET_EDIT_KEY; key == ZEK_KEY_UP || key == ZEK_KEY_DOWN;
       key = LAST_SHEET_EDIT_KEY) {
    int ox = 0, oy = 0, sx = 0, sy = 0, width = 0, height = 0;
    Get_Scrollable_View_Area_Origin(area, &ox, &oy);
    Get_Scrollable_View_Area_Scroll_Pos(area, &sx, &sy);
    Get_Scrollable_View_Area_Size(area, &width, &height);
    y += key == ZEK_KEY_DOWN ? t->row_height : -t->row_height;
    int scroll = 0;
    if (key == ZEK_KEY_UP && y < oy + 9 && sy > 0) scroll = -t->row_height;
    if (key == ZEK_KEY_DOWN && y > oy + height - t->row_height + 10) scroll = t->row_height;
    if (scroll) {
      int dx = 0;
      Clamp_Scrollable_View_Area_Scroll(area, &dx, &scroll);
      Finish_Scrollable_View_Area(area);
      y -= scroll;
    }
    if (!In_Band(*t, x, y)) break;
    LAST_SHEET_EDIT_KEY = 0;
    if (!Edit_Field_At(area, x, y)) break;
  }
  return 1;
}

void *First_Edit_Table_Row(int table) {
  Edit_Table *t = Slot(table);
  if (!t) return nullptr;
  t->row_cursor = t->first_row;
  return t->row_cursor ? t->row_cursor->record : nullptr;
}

void *Next_Edit_Table_Row(int table) {
  Edit_Table *t = Slot(table);
  if (!t || !t->row_cursor) return nullptr;
  t->row_cursor = t->row_cursor->next;
  return t->row_cursor ? t->row_cursor->record : nullptr;
}

int Edit_Table_Row_Count(int table) {
  Edit_Table *t = Slot(table);
  return t ? t->row_count : 0;
}

void Free_Edit_Table(int table) {
  Edit_Table *t = Slot(table);
  if (!t) return;
  for (Edit_Table_Row *row = t->first_row; row;) {
    Edit_Table_Row *next = row->next;
    Free_Row(row);
    row = next;
  }
  Free_Row(t->template_row);
  for (Edit_Table_Column *c = t->first_column; c;) {
    Edit_Table_Column *next = c->next;
    std::free(c);
    c = next;
  }
  *t = Edit_Table{};
  Clicks[table] = Table_Clicks{};
}

int Sort_Edit_Table_Column(int table, int column, int descending) {
  Edit_Table *t = Slot(table);
  Edit_Table_Column *c = t ? Column_Number(*t, column + 1) : nullptr;
  if (!t || !Column_Fits(*t, c)) return 0;
  void *work = std::malloc(static_cast<size_t>(t->row_size));
  if (!work) return 0;
  // Exchange sort on the records; the row nodes keep their places.
  for (Edit_Table_Row *a = t->first_row; a; a = a->next) {
    for (Edit_Table_Row *b = a->next; b; b = b->next) {
      const double va = Get_Value(a, c), vb = Get_Value(b, c);
      if (descending ? vb > va : vb < va) {
        std::memcpy(work, a->record, t->row_size);
        std::memcpy(a->record, b->record, t->row_size);
        std::memcpy(b->record, work, t->row_size);
      }
    }
  }
  std::free(work);
  return 1;
}

void Fill_Edit_Table_Column(int table, int column, int first_row, int last_row, double start,
                            double increment) {
  Edit_Table *t = Slot(table);
  Edit_Table_Column *c = t ? Column_Number(*t, column + 1) : nullptr;
  if (!t || !Column_Fits(*t, c)) return;
  int number = 1, k = 0;
  for (Edit_Table_Row *row = t->first_row; row && number <= last_row; row = row->next, number++) {
    if (number < first_row) continue;
    Set_Value(row, c, start + k * increment);
    k++;
  }
}

const Edit_Table *Edit_Table_Slot(int table) {
  return Slot(table);
}
