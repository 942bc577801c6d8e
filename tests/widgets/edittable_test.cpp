/*
 * Plays scripted clicks, text and keys against an edit table in a view area and compares the
 * records afterwards. The left press is taken from the message loop and handed to the table, whose
 * handler uses up the rest of the script while a field, menu or dialog is open. Its result is 2
 * when a row was added or removed, 1 when the press was used otherwise and 0 when it missed. The
 * drawn items show the rows as of the last drawing, so a test redraws after a 2 before it clicks
 * again.
 */
#include "widgets/edittable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "tests/widgets/table_page_test_util.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

struct Row {
  double a;
  double b;
};

// Row layout: field a at x + 80, field b at x + 250, base line y + 15.
void Draw_Row(int mode, int area, int x, int y, void *record) {
  // Draws in mode 1 only. The fields get the addresses of the record's members, so typed values
  // land in the record itself, and fields drawn for a deleted row must not be used again.
  if (mode != 1) return;
  Row *row = static_cast<Row *>(record);
  Add_Float_Field_to_Scrollable_View_Area(area, x + 80, y + 15, &row->a, "%8.2f", ZEK_FONT_NORMAL,
                                          Nearest_RGB_Color(0, 0, 0), nullptr);
  Add_Float_Field_to_Scrollable_View_Area(area, x + 250, y + 15, &row->b, "%8.2f", ZEK_FONT_NORMAL,
                                          Nearest_RGB_Color(0, 0, 0), nullptr);
}

const int TOP = 30, ROW_H = 20;

// A page with a view area (window 600 x 130 px, vertical slider) holding a
// table: delete icon at dx 20, duplicate at dx 40, append at dx 20, row
// numbers, one sortable and fillable column whose icon is centred at
// (120, 12).
class EditTableTest : public Table_Page_Test {
protected:
  void SetUp() override {
    Table_Page_Test::SetUp();
    area_ = Open_Table_Page(0, 0, 700, 300, 20, 20, 637, 150);
    ASSERT_GE(area_, 0);
    table_ = Create_Edit_Table(area_, TOP, 0, 500, ROW_H, sizeof(Row), Draw_Row);
    ASSERT_GE(table_, 0);
    Set_Edit_Table_Button(table_, EDIT_TABLE_DELETE_ICON, 20, 2);
    Set_Edit_Table_Button(table_, EDIT_TABLE_DUPLICATE_ICON, 40, 2);
    Set_Edit_Table_Button(table_, EDIT_TABLE_APPEND_ICON, 20, 2);
    Set_Edit_Table_Button(table_, EDIT_TABLE_ROW_NUMBER, 15, 15);
    Add_Edit_Table_Column(table_, 120, 12, 0,
                          EDIT_TABLE_COLUMN_SORTABLE | EDIT_TABLE_COLUMN_FILLABLE, "%8.2f",
                          offsetof(Row, a));
    // No test adds 99 by hand, so a 99 in column a shows that the row was made from this template.
    const Row blank = {99, 0};
    Set_Edit_Table_Template_Row(table_, &blank);
  }
  // Frees all slots, not only table_, because some tests create further tables or replace this
  // one. The base class goes last, in reverse to SetUp.
  void TearDown() override {
    for (int i = 0; i < EDIT_TABLE_SLOTS; i++) Free_Edit_Table(i);
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Table_Page_Test::TearDown();
  }
  void Add_Rows(const std::vector<Row> &rows) {
    for (const Row &r : rows) Append_Edit_Table_Row(table_, &r);
  }
  void Rebuild() {
    Clear_Scrollable_View_Area(area_);
    Draw_Edit_Table(table_);
    Finish_Scrollable_View_Area(area_);
  }
  // Next takes only the table, so the table itself remembers the place of the walk. The rows are
  // copied out, and later clicks cannot change what a test compares.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (void *r = First_Edit_Table_Row(table_); r; r = Next_Edit_Table_Row(table_))
      rows.push_back(*static_cast<Row *>(r));
    return rows;
  }
  std::vector<double> Column_A() {
    std::vector<double> values;
    for (const Row &r : Rows()) values.push_back(r.a);
    return values;
  }
  // Screen point of a content point of the area.
  std::string At(int x, int y) {
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_Scrollable_View_Area_Origin(area_, &ox, &oy);
    Get_Scrollable_View_Area_Scroll_Pos(area_, &sx, &sy);
    // The scroll position is read while the script is being built, so the point fits only clicks
    // that happen before the area scrolls further.
    return std::to_string(ox + x - sx) + " " + std::to_string(oy + y - sy);
  }
  // Takes the next left press as the sheet would report it, and lets the
  // table handle it.
  int Press() {
    ZekMessage message;
    InitZekMessage(&message);
    // Other messages are dropped until the press arrives, so the loaded script has to contain one.
    // What follows the press is left for the handler.
    while (GetZekMessage(ZEK_MSG_LEFT_DOWN, &message) != ZEK_MSG_LEFT_DOWN) {
    }
    return Handle_Edit_Table_Mouse(table_);
  }
  int Click(int x, int y) {
    Zek_Load_Event_Script_Text(("click " + At(x, y) + "\n").c_str());
    return Press();
  }
  int area_ = -1;
  int table_ = -1;
};

// Middle of a row counted from 0: Row_Y(1) = 30 + 20 + 10 = 60. Called with the row count, it
// points at the append row below the rows.
int Row_Y(int row) {
  return TOP + row * ROW_H + 10;
}

TEST_F(EditTableTest, IconsDeleteDuplicateAndAppendRows) {
  Add_Rows({{1, 0}, {2, 0}, {3, 0}});
  Rebuild();
  EXPECT_EQ(Click(27, Row_Y(1)), 2); // delete row 2
  EXPECT_EQ(Column_A(), (std::vector<double>{1, 3}));
  Rebuild();
  EXPECT_EQ(Click(49, Row_Y(1)), 2); // duplicate the last row
  EXPECT_EQ(Column_A(), (std::vector<double>{1, 3, 3}));
  const Edit_Table *t = Edit_Table_Slot(table_);
  ASSERT_NE(t, nullptr);
  // The duplicate needs a record of its own; with a shared one, an edit would change both rows.
  EXPECT_NE(t->last_row->record, t->last_row->previous->record);
  Rebuild();
  EXPECT_EQ(Click(37, Row_Y(3)), 2); // append row under the rows
  EXPECT_EQ(Column_A(), (std::vector<double>{1, 3, 3, 99}));
  EXPECT_EQ(Edit_Table_Row_Count(table_), 4);
  Rebuild();
  EXPECT_EQ(Click(600, Row_Y(0)), 0); // right of the table
  EXPECT_EQ(Edit_Table_Row_Count(table_), 4);
}

// The pointer to the last row has to go with the only row, or the append that follows would build
// on a released one. Without rows the append icon sits in row 0.
TEST_F(EditTableTest, DeletingTheOnlyRowLeavesAnEmptyTableWithItsAppendRow) {
  Add_Rows({{5, 0}});
  Rebuild();
  EXPECT_EQ(Click(27, Row_Y(0)), 2);
  EXPECT_EQ(Edit_Table_Row_Count(table_), 0);
  EXPECT_EQ(First_Edit_Table_Row(table_), nullptr);
  EXPECT_EQ(Edit_Table_Slot(table_)->last_row, nullptr);
  Rebuild();
  EXPECT_EQ(Click(37, Row_Y(0)), 2);
  EXPECT_EQ(Column_A(), (std::vector<double>{99}));
}

TEST_F(EditTableTest, AtTheRowLimitDuplicateIsGreyedAndNoAppendRow) {
  Set_Edit_Table_Max_Rows(table_, 10000);
  std::vector<Row> rows(10000, Row{1, 2});
  Add_Rows(rows);
  Rebuild();
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area_);
  ASSERT_NE(a, nullptr);
  const int grey = Nearest_RGB_Color(170, 170, 170);
  int greyed = 0, duplicate_clicks = 0, append_clicks = 0, boxes = 0;
  const Edit_Table *t = Edit_Table_Slot(table_);
  // Checks the items because only the first few rows are in the window. A greyed duplicate icon is
  // known by its colour and its width of 18, a live one by a click area starting at x 40, and the
  // append row by its target.
  for (const Scrollable_View_Item *it = a->first_item; it; it = it->next) {
    if (it->kind == SVI_TREE_IMAGE && it->colour == grey && it->x2 - it->x1 == 18) greyed++;
    if (it->kind == SVI_CLICK_AREA && it->x1 == 40) duplicate_clicks++;
    if (it->kind == SVI_CLICK_AREA && it->target == &t->append_requested) append_clicks++;
    if (it->kind == SVI_BOX) boxes++;
  }
  EXPECT_EQ(greyed, 10000);
  EXPECT_EQ(duplicate_clicks, 0);
  EXPECT_EQ(append_clicks, 0);
  EXPECT_EQ(boxes, 10000);
  EXPECT_EQ(Click(49, Row_Y(0)), 1); // the greyed icon does nothing
  EXPECT_EQ(Edit_Table_Row_Count(table_), 10000);

  // One row below the limit: duplicating works again.
  Rebuild();
  EXPECT_EQ(Click(27, Row_Y(0)), 2);
  Rebuild();
  EXPECT_EQ(Click(49, Row_Y(0)), 2);
  EXPECT_EQ(Edit_Table_Row_Count(table_), 10000);
}

// Row index 5 spans y 130 to 150, just below the 130 px window, so Down has to scroll by one row
// height, 20, to show it whole. The last click, at (690, 290), is on the page but outside the area
// and ends the edit.
TEST_F(EditTableTest, DownInTheLastVisibleRowScrollsOneRowAndEditsTheNextRow) {
  Add_Rows({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
  Rebuild();
  // Row 5 is the last one whose field lies wholly in the 130 px window.
  const std::string script = "click " + At(90, Row_Y(4)) +
                             "\nwait 10\ntext \"41\"\nkey Down\nwait 10\ntext \"51\"\n"
                             "click 690 290\n";
  Zek_Load_Event_Script_Text(script.c_str());
  EXPECT_EQ(Press(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{0, 1, 2, 3, 41, 51, 6, 7}));
  int sx = -1, sy = -1;
  Get_Scrollable_View_Area_Scroll_Pos(area_, &sx, &sy);
  EXPECT_EQ(sy, ROW_H);
}

// Row index 2 is entered twice: the second text replaces the first, so 20 becomes 21 and is not
// extended. Index 1 gets its 10 in between.
TEST_F(EditTableTest, UpAndDownInsideTheWindowMoveWithoutScrolling) {
  Add_Rows({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
  Rebuild();
  const std::string script = "click " + At(90, Row_Y(2)) +
                             "\nwait 10\ntext \"20\"\nkey Up\nwait 10\ntext \"10\"\nkey Down\n"
                             "wait 10\ntext \"21\"\nclick 690 290\n";
  Zek_Load_Event_Script_Text(script.c_str());
  EXPECT_EQ(Press(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{0, 10, 21, 3, 4, 5, 6}));
  int sx = -1, sy = -1;
  Get_Scrollable_View_Area_Scroll_Pos(area_, &sx, &sy);
  EXPECT_EQ(sy, 0);
}

TEST_F(EditTableTest, TypedTextThatIsNoNumberKeepsTheOldValue) {
  struct Case {
    const char *typed;
    double expected;
  };
  const Case cases[] = {{"abc", 2.5}, {"1.2.3", 2.5}, {"12.75", 12.75}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    // Empties the table through the delete icon of row 0. The first row is fetched anew each time
    // because the previous one has just been deleted, and the redraw puts the next row under the
    // same click point.
    for (void *r = First_Edit_Table_Row(table_); r; r = First_Edit_Table_Row(table_))
      Click(27, Row_Y(0)), Rebuild();
    Add_Rows({{2.5, 0}});
    Rebuild();
    const std::string script =
        "click " + At(90, Row_Y(0)) + "\nwait 10\ntext \"" + c.typed + "\"\nclick 690 290\n";
    Zek_Load_Event_Script_Text(script.c_str());
    EXPECT_EQ(Press(), 1);
    EXPECT_EQ(Column_A(), (std::vector<double>{c.expected}));
  }
}

TEST_F(EditTableTest, ColumnMenuSortsWholeRowsAscendingAndDescending) {
  struct Case {
    const char *keys;
    std::vector<double> a, b;
  };
  // Down and Right lead to the ascending entry, one more Down to descending. Field b differs in
  // all four rows, 30 and 31 for the two threes, so it shows whether the records moved whole.
  const Case cases[] = {
      {"key Down\nkey Right\nkey Enter\n", {1, 2, 3, 3}, {10, 20, 30, 31}},
      {"key Down\nkey Right\nkey Down\nkey Enter\n", {3, 3, 2, 1}, {30, 31, 20, 10}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keys);
    Free_Edit_Table(table_);
    table_ = Create_Edit_Table(area_, TOP, 0, 500, ROW_H, sizeof(Row), Draw_Row);
    Add_Edit_Table_Column(table_, 120, 12, 0, EDIT_TABLE_COLUMN_SORTABLE, "%8.2f",
                          offsetof(Row, a));
    Add_Rows({{3, 30}, {1, 10}, {3, 31}, {2, 20}});
    Rebuild();
    const std::string script = "click " + At(120, 12) + "\nwait 10\n" + c.keys;
    Zek_Load_Event_Script_Text(script.c_str());
    EXPECT_EQ(Press(), 1);
    std::vector<double> a, b;
    for (const Row &r : Rows()) a.push_back(r.a), b.push_back(r.b);
    EXPECT_EQ(a, c.a);
    // Equal values may come in either order; the records stay whole.
    if (c.a[0] == 3)
      std::sort(b.begin(), b.begin() + 2);
    else
      std::sort(b.begin() + 2, b.end());
    EXPECT_EQ(b, c.b);
  }
}

// The second menu entry opens the dialog; the script then enters first row 3, last row 5, start 10
// and step 2. Rows count from 1 there, so indices 2 to 4 get 10, 12 and 14. The dialog clicks are
// absolute and must follow any change of its layout or the screen size.
TEST_F(EditTableTest, FillDialogWritesASeriesIntoARowSection) {
  Add_Rows({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  Rebuild();
  // The dialog opens at the screen centre: sheet (349, 265), its view area
  // at (357, 293); "Zeilenausschnitt" at (150, 42) and the first number
  // field at (150, 70) in the area; OK at (623, 467).
  const std::string script = "click " + At(120, 12) +
                             "\nwait 10\nkey Down\nkey Down\nkey Enter\nwait 10\n"
                             "click 497 332\nwait 10\nclick 515 358\nwait 10\n"
                             "text \"3\"\nkey Enter\nwait 10\ntext \"5\"\nkey Enter\nwait 10\n"
                             "text \"10\"\nkey Enter\nwait 10\ntext \"2\"\nkey Enter\nwait 10\n"
                             "click 639 479\n";
  Zek_Load_Event_Script_Text(script.c_str());
  EXPECT_EQ(Press(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{0, 0, 10, 12, 14, 0}));
}

TEST_F(EditTableTest, FillWholeColumnAndSectionsBeyondTheRows) {
  Add_Rows({{0, 7}, {0, 7}, {0, 7}});
  Fill_Edit_Table_Column(table_, 0, 1, Edit_Table_Row_Count(table_), 1.5, 0.5);
  EXPECT_EQ(Column_A(), (std::vector<double>{1.5, 2, 2.5}));
  // An end beyond the last row is cut there, and the series starts with the section, not the
  // table: row 2 gets -1 and row 3 gets -2.
  Fill_Edit_Table_Column(table_, 0, 2, 1000, -1, -1);
  EXPECT_EQ(Column_A(), (std::vector<double>{1.5, -1, -2}));
  Fill_Edit_Table_Column(table_, 5, 1, 3, 9, 9); // no such column
  EXPECT_EQ(Column_A(), (std::vector<double>{1.5, -1, -2}));
  for (const Row &r : Rows()) EXPECT_EQ(r.b, 7);
}

// Creating a table works here without an open area. All slots are freed first because the expected
// numbers start at 0, and again at the end so that later tests find room.
TEST(EditTableSlots, FullTableAndInvalidNumbers) {
  for (int i = 0; i < EDIT_TABLE_SLOTS; i++) Free_Edit_Table(i);
  for (int i = 0; i < EDIT_TABLE_SLOTS; i++)
    EXPECT_EQ(Create_Edit_Table(0, 0, 0, 10, 10, 8, nullptr), i);
  EXPECT_EQ(Create_Edit_Table(0, 0, 0, 10, 10, 8, nullptr), -1);
  Free_Edit_Table(7);
  EXPECT_EQ(Create_Edit_Table(0, 0, 0, 10, 10, 8, nullptr), 7);
  const double v = 1;
  Append_Edit_Table_Row(-1, &v);
  Append_Edit_Table_Row(EDIT_TABLE_SLOTS, &v);
  EXPECT_EQ(Edit_Table_Row_Count(-1), 0);
  EXPECT_EQ(First_Edit_Table_Row(55), nullptr);
  EXPECT_EQ(Handle_Edit_Table_Mouse(99), 0);
  for (int i = 0; i < EDIT_TABLE_SLOTS; i++) Free_Edit_Table(i);
  EXPECT_EQ(Edit_Table_Slot(0), nullptr);
}

// Columns shift by the same difference as the table: top 30 to 35 takes y from 12 to 17, left 0 to
// 10 takes x from 120 to 130 and from 200 to 210. spare is not a coordinate and keeps its 4.
TEST_F(EditTableTest, MoveShiftsColumnsAndKeepsTheWidth) {
  Edit_Table_Column *second =
      Add_Edit_Table_Column(table_, 200, 12, 4, 0, nullptr, offsetof(Row, a));
  ASSERT_NE(second, nullptr);
  const Edit_Table *t = Edit_Table_Slot(table_);
  const int width = t->right_x - t->left_x;
  Move_Edit_Table(table_, TOP + 5, 10);
  EXPECT_EQ(t->top_y, TOP + 5);
  EXPECT_EQ(t->left_x, 10);
  EXPECT_EQ(t->right_x - t->left_x, width);
  EXPECT_EQ(t->first_column->x, 130);
  EXPECT_EQ(t->first_column->y, 17);
  EXPECT_EQ(second->x, 210);
  EXPECT_EQ(second->y, 17);
  EXPECT_EQ(second->spare, 4);
  Move_Edit_Table(99, 0, 0); // no such table
  Move_Edit_Table(table_ + 1, 0, 0);
  EXPECT_EQ(t->left_x, 10);
}

TEST_F(EditTableTest, ColumnOptionsAndFormats) {
  struct Case {
    int options;
    const char *format;
    int sortable, fillable;
    const char *stored;
  };
  // The options are bits: 1 sortable, 2 fillable, 3 both. A null format selects %14.6f.
  const Case cases[] = {{3, nullptr, 1, 1, "%14.6f"},
                        {0, "%5.1f", 0, 0, "%5.1f"},
                        {1, "%8.3e", 1, 0, "%8.3e"},
                        {2, "%40.20fxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0, 1,
                         "%40.20fxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}}; // 35 characters kept
  for (const Case &c : cases) {
    Edit_Table_Column *col = Add_Edit_Table_Column(table_, 1, 2, 0, c.options, c.format, 0);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->sortable, c.sortable) << c.options;
    EXPECT_EQ(col->fillable, c.fillable) << c.options;
    EXPECT_STREQ(col->format, c.stored);
    EXPECT_EQ(Edit_Table_Slot(table_)->last_column, col);
  }
  EXPECT_EQ(Add_Edit_Table_Column(54, 1, 2, 0, 3, nullptr, 0), nullptr); // not in use
  EXPECT_EQ(Add_Edit_Table_Column(55, 1, 2, 0, 3, nullptr, 0), nullptr);
}

TEST_F(EditTableTest, RowLookupClearingAndFreeingByOwner) {
  Add_Rows({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  void *third = nullptr;
  int n = 0;
  for (void *row = First_Edit_Table_Row(table_); row; row = Next_Edit_Table_Row(table_))
    if (++n == 3) third = row;
  EXPECT_EQ(Find_Edit_Table_Row_Number(table_, third), 3);
  EXPECT_EQ(Find_Edit_Table_Row_Number(table_, First_Edit_Table_Row(table_)), 1);
  // Equal in value to the third row but not part of the list: the lookup goes by address. Its 0
  // cannot be mistaken for a row, as numbers start at 1.
  Row outside = {3, 0};
  EXPECT_EQ(Find_Edit_Table_Row_Number(table_, &outside), 0);
  EXPECT_EQ(Find_Edit_Table_Row_Number(table_, nullptr), 0);
  EXPECT_EQ(Find_Edit_Table_Row_Number(77, third), 0);

  // Drops the rows only; the template and the columns stay, so the table can be filled again
  // without a new setup.
  Clear_Edit_Table_Rows(table_);
  EXPECT_EQ(Edit_Table_Row_Count(table_), 0);
  EXPECT_EQ(First_Edit_Table_Row(table_), nullptr);
  const Edit_Table *t = Edit_Table_Slot(table_);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t->template_row, nullptr);
  EXPECT_NE(t->first_column, nullptr);
  // Appending after clearing works on the emptied list.
  Add_Rows({{5, 0}});
  EXPECT_EQ(Edit_Table_Row_Count(table_), 1);

  // Two more tables, one of another owner.
  const int same = Create_Edit_Table(area_, TOP, 0, 500, ROW_H, sizeof(Row), Draw_Row);
  const int other = Create_Edit_Table(area_ + 1, TOP, 0, 500, ROW_H, sizeof(Row), Draw_Row);
  ASSERT_GE(same, 0);
  ASSERT_GE(other, 0);
  // Goes by the area number given at creation: both tables of area_ are freed, the one of area_ +
  // 1 stays until TearDown.
  Free_Edit_Tables_Of_Owner(area_);
  EXPECT_EQ(Edit_Table_Slot(table_), nullptr);
  EXPECT_EQ(Edit_Table_Slot(same), nullptr);
  EXPECT_NE(Edit_Table_Slot(other), nullptr);
}

TEST_F(EditTableTest, ColourGroupsAreSetUpOnce) {
  // The table creation has set all five groups up.
  EXPECT_EQ(Ensure_Table_Colors_1(), 1);
  EXPECT_EQ(Ensure_Table_Colors_2(), 1);
  EXPECT_EQ(Ensure_Table_Colors_3(), 1);
  EXPECT_EQ(Ensure_Table_Colors_4(), 1);
  EXPECT_EQ(Init_Table_Colors_5(), 1);
  // This one answers with a colour index, the nearest to RGB (200, 0, 0).
  EXPECT_EQ(Init_Table_Colors_3(), Nearest_RGB_Color(200, 0, 0));
}

} // namespace
