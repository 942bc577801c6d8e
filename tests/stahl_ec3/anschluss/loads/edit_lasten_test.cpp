#include "stahl_ec3/anschluss/loads/edit_lasten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/widgets/table_page_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/edittable.h"
#include "widgets/viewarea.h"
#include "zeklib/basepath.h"

namespace {

enum { PAGE_X = 10, PAGE_Y = 20 };

struct Codes {
  int sides, corner, splice, equilibrium, t_joint;
};

// A headless page: a sheet with one view area that the tables are built on,
// and a load table of two combinations given in N and Nmm.
class LoadEditorTest : public Table_Page_Test {
protected:
  void SetUp() override {
    Table_Page_Test::SetUp();
    area = Open_Table_Page(0, 0, 1023, 767, 0, 0, 1000, 740);
    ASSERT_GE(area, 0);
    Alloc_Load_Table(&table, 2, LOAD_KIND_CUT_AXES);
    Fill(table.Cut_Axes);
    Fill(table.Node);
    Fill(table.Cut_Normal);
  }
  void TearDown() override {
    Take_Over_Load_Table(&table);
    Free_Load_Table(&table);
    Load_Page_Clear_Request = Load_Page_Info_Request = 0;
    Load_Page_Text_Import_Request = Load_Page_Member_Import_Request = 0;
    for (int i = 0; i < EDIT_TABLE_SLOTS; i++) Free_Edit_Table(i);
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Table_Page_Test::TearDown();
  }
  // Combination 1: M 200 kNm, V 150 kN at beam end 1, N -30 kN at beam end
  // 2 and values at both column ends; combination 2 empty.
  static void Fill(Load_Combination *array) {
    std::snprintf(array[0].Name, sizeof array[0].Name, "LK 1");
    const double values[LOAD_VALUE_COUNT] = {0,      200e6, 150e3, -30e3,  45e6,  12e3,
                                             -410e3, 80e6,  25e3,  -400e3, -75e6, 20e3};
    std::memcpy(array[0].Values, values, sizeof values);
  }
  // Builds the page with the table of the kind (0, 4 cut axes, 1 node, 2 cut
  // normal) and selects it; the table's index.
  int Build(int kind, const Codes &c) {
    Clear_Scrollable_View_Area(area);
    int index = -1;
    if (kind == 0 || kind == 4) {
      Create_Forces_Table_Cut_Axes(&table, c.sides, c.corner, c.splice, c.equilibrium, c.t_joint, 0,
                                   kind == 4, area, PAGE_X, PAGE_Y);
      index = Select_Forces_Table_Cut_Axes(kind == 4);
    } else if (kind == 1) {
      Create_Forces_Table_Node(&table, c.sides, c.corner, c.splice, c.equilibrium, c.t_joint, 0,
                               area, PAGE_X, PAGE_Y);
      index = Select_Forces_Table_Node();
    } else {
      Create_Forces_Table_Cut_Normal(&table, c.sides, c.corner, c.splice, c.equilibrium, c.t_joint,
                                     0, area, PAGE_X, PAGE_Y);
      index = Select_Forces_Table_Cut_Normal();
    }
    Finish_Scrollable_View_Area(area);
    return index;
  }
  std::vector<const Scrollable_View_Item *> Items(int kind) const {
    return View_Area_Items(area, kind);
  }
  std::vector<Forces_Table_Row *> Rows(int index) {
    std::vector<Forces_Table_Row *> rows;
    for (void *r = First_Edit_Table_Row(index); r; r = Next_Edit_Table_Row(index))
      rows.push_back(static_cast<Forces_Table_Row *>(r));
    return rows;
  }

  // Plays the script and lets the page handle the next left press as the
  // editing loop would pass it on.
  int Press(const std::string &script) {
    Zek_Load_Event_Script_Text(script.c_str());
    ZekMessage message;
    InitZekMessage(&message);
    while (GetZekMessage(ZEK_MSG_LEFT_DOWN, &message) != ZEK_MSG_LEFT_DOWN) {
    }
    return Handle_Load_Page_Event();
  }

  int area = -1;
  Load_Table table{};
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
};

TEST_F(LoadEditorTest, LayoutOfTheJointGivesFieldsRowHeightAndTableBand) {
  const struct {
    Codes codes;
    int fields, row_height, width;
  } cases[] = {
      {{0, 0, 0, 0, 0}, 9, 22, 1130}, // right side
      {{1, 0, 0, 0, 0}, 9, 22, 1130}, // left side
      {{2, 0, 0, 0, 0}, 12, 44, 875}, // both sides, two lines a row
      {{0, 1, 0, 0, 0}, 5, 22, 785},  // frame corner variant 1
      {{1, 2, 0, 0, 0}, 5, 22, 785},  // frame corner variant 2, left
      {{0, 3, 0, 0, 0}, 3, 22, 785},  // diagonal frame corner
      {{0, 0, 3, 0, 0}, 3, 22, 630},  // cover-plate splice
      {{1, 0, 1, 0, 0}, 3, 22, 630},  // beam splice, left
      {{0, 0, 0, 1, 0}, 6, 22, 875},  // T-joint from equilibrium
      {{1, 0, 0, 1, 0}, 3, 22, 875},  // the same, left
      {{2, 0, 0, 0, 2}, 9, 44, 875},  // T-joint with given column forces
  };
  for (const auto &c : cases) {
    const std::string what = std::to_string(c.codes.sides) + std::to_string(c.codes.corner) +
                             std::to_string(c.codes.splice) + std::to_string(c.codes.equilibrium) +
                             std::to_string(c.codes.t_joint);
    const int index = Build(1, c.codes);
    ASSERT_GE(index, 0) << what;
    const Edit_Table *t = Edit_Table_Slot(index);
    EXPECT_EQ(t->row_height, c.row_height) << what;
    EXPECT_EQ(t->top_y, PAGE_Y + (c.row_height == 44 ? 88 : 70)) << what;
    EXPECT_EQ(t->left_x, PAGE_X + 5) << what;
    EXPECT_EQ(t->right_x, PAGE_X + c.width + 10) << what;
    EXPECT_EQ(t->row_limit, 10000) << what;
    // Two rows, each with its fields and the name.
    EXPECT_EQ(Items(SVI_FLOAT_FIELD).size(), 2u * c.fields) << what;
    EXPECT_EQ(Items(SVI_TEXT_FIELD).size(), 2u) << what;
    int slots[LOAD_VALUE_COUNT];
    EXPECT_EQ(
        Forces_Table_Value_Slots(&Last_Forces_Table_Layout()->Codes, FORCES_TABLE_NODE, slots),
        c.fields)
        << what;
    Take_Over_Load_Table(&table);
  }
}

TEST_F(LoadEditorTest, FieldsStand82PixelsApartWithTheNameBehindTheFirstLine) {
  // Both sides: beam end 1 and column lower end on the first line, beam end
  // 2 and column upper end 21 px lower; the cut-axes table shows the upper
  // end's V, N, M slots as N, M, V.
  const int index = Build(0, {2, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  const std::vector<Forces_Table_Row *> rows = Rows(index);
  const auto fields = Items(SVI_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 24u);
  const int row_left = PAGE_X + 5, top = PAGE_Y + 88;
  const int slot_of_field[12] = {0, 1, 2, 6, 7, 8, 3, 4, 5, 10, 11, 9};
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(fields[i]->x1, row_left + 47 + 82 * (i % 6)) << i;
    EXPECT_EQ(fields[i]->y1 - fields[0]->y1, i < 6 ? 0 : 21) << i;
    EXPECT_EQ(fields[i]->number, &rows[0]->Values[slot_of_field[i]]) << i;
    EXPECT_STREQ(fields[i]->text, "%8.2f");
  }
  EXPECT_GT(fields[0]->y1, top);
  EXPECT_EQ(fields[12]->y1 - fields[0]->y1, 44); // the second row
  const auto names = Items(SVI_TEXT_FIELD);
  EXPECT_EQ(names[0]->x1, row_left + 47 + 82 * 6);
  EXPECT_EQ(names[0]->y1, fields[0]->y1);
  EXPECT_EQ(std::string(names[0]->text), "LK 1" + std::string(36, ' '));
  // The upper end N -400 kN, M -75 kNm, V 20 kN shown in that order.
  EXPECT_DOUBLE_EQ(*fields[9]->number, -400.0);
  EXPECT_DOUBLE_EQ(*fields[10]->number, -75.0);
  EXPECT_DOUBLE_EQ(*fields[11]->number, 20.0);
  int slots[LOAD_VALUE_COUNT];
  ASSERT_EQ(
      Forces_Table_Value_Slots(&Last_Forces_Table_Layout()->Codes, FORCES_TABLE_CUT_AXES, slots),
      12);
  EXPECT_EQ(std::vector<int>(slots, slots + 12),
            std::vector<int>(slot_of_field, slot_of_field + 12));
}

TEST_F(LoadEditorTest, PicturesFollowTheJointAndTheSignConvention) {
  const struct {
    int kind;
    Codes codes;
    const char *joint, *sign;
    int x1, y1, x2, y2;
  } cases[] = {
      {0,
       {0, 0, 0, 0, 0},
       "EC3_anschlusslasten0.bmp",
       "EC3_anschlusslasten0_pic.bmp",
       570,
       260,
       940,
       630},
      {4,
       {1, 0, 0, 0, 0},
       "EC3_anschlusslasten1.bmp",
       "EC3_anschlusslasten1_1_pic.bmp",
       570,
       260,
       940,
       630},
      {4,
       {1, 1, 0, 0, 0},
       "EC3_anschlusslasten_ecke2.bmp",
       "EC3_anschlusslasten_ecke2_3_pic.bmp",
       510,
       260,
       940,
       630},
      {0,
       {1, 3, 0, 0, 0},
       "EC3_anschlusslasten_diag.bmp",
       "EC3_anschlusslasten_diag_2_pic.bmp",
       600,
       360,
       910,
       580},
      {1,
       {1, 3, 0, 0, 0},
       "EC3_knotenlasten_diag.bmp",
       "EC3_knotenlasten_diag_2_pic.bmp",
       600,
       360,
       910,
       580},
      {1,
       {0, 2, 0, 0, 0},
       "EC3_knotenlasten_ecke2.bmp",
       "EC3_knotenlasten_ecke2_pic.bmp",
       570,
       260,
       940,
       630},
      {1,
       {0, 0, 3, 0, 0},
       "EC3_knotenlasten_stoss2.bmp",
       "EC3_knotenlasten_stoss2_pic.bmp",
       650,
       460,
       930,
       630},
      {2, {0, 0, 3, 0, 0}, "EC3_lasten_stoss.bmp", "EC3_lasten_stoss_pic.bmp", 570, 260, 940, 630},
      {4,
       {0, 0, 3, 0, 0},
       "EC3_anschlusslasten_stoss.bmp",
       "EC3_anschlusslasten_stoss_1_pic.bmp",
       570,
       260,
       940,
       630},
      {2, {0, 0, 0, 1, 0}, "EC3_lasten4.bmp", "EC3_lasten4_pic.bmp", 570, 260, 940, 630},
      {2, {2, 0, 0, 0, 1}, "EC3_lasten3.bmp", "EC3_lasten3_pic.bmp", 570, 260, 940, 630},
      {1,
       {2, 0, 0, 0, 0},
       "EC3_knotenlasten2.bmp",
       "EC3_knotenlasten2_pic.bmp",
       570,
       260,
       940,
       630},
      {2, {2, 1, 0, 0, 0}, "EC3_lasten_ecke2.bmp", "EC3_lasten_ecke2_pic.bmp", 510, 260, 940, 630},
  };
  for (const auto &c : cases) {
    ASSERT_GE(Build(c.kind, c.codes), 0) << c.joint;
    const auto pictures = Items(SVI_PICTURE);
    ASSERT_EQ(pictures.size(), 2u) << c.joint;
    EXPECT_STREQ(pictures[0]->text, c.joint);
    // The joint picture at its size (84 or 66 rows) ends clear of the first
    // row's box, which starts 6 px above the table.
    const int two_lines = c.codes.sides == 2 && !c.codes.equilibrium;
    const int table_y = PAGE_Y + (two_lines ? 88 : 70);
    EXPECT_EQ(pictures[0]->x1, PAGE_X) << c.joint;
    EXPECT_EQ(pictures[0]->y1, PAGE_Y - 2) << c.joint;
    EXPECT_EQ(pictures[0]->y2, table_y - 7) << c.joint;
    EXPECT_EQ(pictures[0]->y2 - pictures[0]->y1 + 1, two_lines ? 84 : 66) << c.joint;
    int first_box = 1 << 30;
    for (const Scrollable_View_Item *box : Items(SVI_BOX)) first_box = std::min(first_box, box->y1);
    EXPECT_EQ(first_box, table_y - 6) << c.joint;
    EXPECT_STREQ(pictures[1]->text, c.sign);
    // Both pictures are there to be drawn.
    EXPECT_EQ(pxDrawDIB(c.joint, 0, 0, 1023, 767, ZEK_DIB_COPY, 0), 1) << c.joint;
    EXPECT_EQ(pxDrawDIB(c.sign, 0, 0, 1023, 767, ZEK_DIB_COPY, 0), 1) << c.sign;
    EXPECT_EQ(
        std::vector<int>({pictures[1]->x1, pictures[1]->y1, pictures[1]->x2, pictures[1]->y2}),
        std::vector<int>({c.x1, c.y1, c.x2, c.y2}))
        << c.sign;
    Take_Over_Load_Table(&table);
  }
}

// Rows that reach the sign picture's place push it down: it stands 10 px
// below the table's last box (the append row's) at its size, and follows
// the table when a row is added to it.
TEST_F(LoadEditorTest, TheSignPictureStandsClearOfTheTable) {
  Free_Load_Table(&table);
  Alloc_Load_Table(&table, 8, LOAD_KIND_CUT_AXES);
  Fill(table.Cut_Axes);
  const auto lowest_box = [this]() {
    int y = -1;
    for (const Scrollable_View_Item *box : Items(SVI_BOX)) y = std::max(y, box->y2);
    return y;
  };
  const auto sign = [this]() {
    const auto pictures = Items(SVI_PICTURE);
    return pictures.size() == 2 ? std::vector<int>({pictures[1]->x1, pictures[1]->y1,
                                                    pictures[1]->x2, pictures[1]->y2})
                                : std::vector<int>();
  };
  // Both sides, two lines a row: the table's top at 20 + 88, eight rows of
  // 44 px and the append row's box of 39 px end at y 499.
  ASSERT_GE(Build(0, {2, 0, 0, 0, 0}), 0);
  EXPECT_EQ(lowest_box(), 499);
  EXPECT_EQ(sign(), std::vector<int>({570, 509, 940, 879}));
  ASSERT_EQ(Append_Forces_Table_Row("LK 9", nullptr), 0);
  ASSERT_GE(Build(0, {2, 0, 0, 0, 0}), 0);
  EXPECT_EQ(lowest_box(), 543);
  EXPECT_EQ(sign(), std::vector<int>({570, 553, 940, 923}));
}

TEST_F(LoadEditorTest, FileDialogExplorerButtonPictureIsThere) {
  EXPECT_EQ(pxDrawDIB("expl_but.bmp", 397, 61, 414, 78, ZEK_DIB_COPY, 0), 1);
  // Its folder is drawn from the left edge of its 18 x 18 pixels.
  EXPECT_NE(Zek_Frame_Pixel(398, 70), 0xFFFFFF);
}

TEST_F(LoadEditorTest, TakeOverStoresKilonewtonsAsNewtonsAndCopiesTheArray) {
  table.Reference_Kind = LOAD_KIND_NODE;
  const int index = Build(1, {0, 0, 0, 0, 0});
  std::vector<Forces_Table_Row *> rows = Rows(index);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_DOUBLE_EQ(rows[0]->Values[LOAD_M_B1], 200.0);
  EXPECT_DOUBLE_EQ(rows[0]->Values[LOAD_V_B1], 150.0);
  EXPECT_DOUBLE_EQ(rows[0]->Values[LOAD_N_C1], -410.0);
  // The user types M 197.5 kNm and V 12.25 kN into the second row.
  rows[1]->Values[LOAD_M_B1] = 197.5;
  rows[1]->Values[LOAD_V_B1] = 12.25;
  Take_Over_Load_Table(&table);
  EXPECT_EQ(Current_Forces_Table(), -1);
  EXPECT_EQ(Edit_Table_Slot(index), nullptr);
  ASSERT_EQ(table.Count, 2);
  EXPECT_EQ(table.Reference_Kind, LOAD_KIND_NODE);
  EXPECT_DOUBLE_EQ(table.Node[1].Values[LOAD_M_B1], 197.5e6);
  EXPECT_DOUBLE_EQ(table.Node[1].Values[LOAD_V_B1], 12250.0);
  EXPECT_NEAR(table.Node[0].Values[LOAD_M_B1], 200e6, 1e-6);
  EXPECT_NEAR(table.Node[0].Values[LOAD_N_C2], -400e3, 1e-9);
  EXPECT_EQ(std::string(table.Node[0].Name), "LK 1" + std::string(36, ' '));
  // The other arrays are byte copies of the node array.
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(std::memcmp(&table.Cut_Axes[i], &table.Node[i], sizeof(Load_Combination)), 0);
    EXPECT_EQ(std::memcmp(&table.Cut_Normal[i], &table.Node[i], sizeof(Load_Combination)), 0);
  }
  // Rebuilt from the load table the row shows the same values.
  rows = Rows(Build(1, {0, 0, 0, 0, 0}));
  EXPECT_NEAR(rows[1]->Values[LOAD_M_B1], 197.5, 1e-9);
  EXPECT_NEAR(rows[1]->Values[LOAD_V_B1], 12.25, 1e-9);
}

TEST_F(LoadEditorTest, ClicksAppendARowAndEditAValueInKilonewtons) {
  table.Reference_Kind = LOAD_KIND_NODE;
  int index = Build(1, {0, 0, 0, 0, 0});
  const Edit_Table *t = Edit_Table_Slot(index);
  // The append row below the two rows, its icon 3 px right of the left edge.
  const int append_y = t->top_y + 2 * 22;
  EXPECT_EQ(
      Press("click " + std::to_string(t->left_x + 12) + " " + std::to_string(append_y + 5) + "\n"),
      2);
  ASSERT_EQ(Forces_Table_Row_Count(), 3);
  const Forces_Table_Row *added = Rows(index)[2];
  EXPECT_EQ(std::string(added->Name), std::string(40, ' '));
  EXPECT_EQ(added->Codes.Sides, 0);
  for (double v : added->Values) EXPECT_EQ(v, 0.0);

  // V of beam end 1 in the first row: the third field, typed as 150.5 kN.
  index = Build(1, {0, 0, 0, 0, 0});
  const auto fields = Items(SVI_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 27u);
  EXPECT_EQ(fields[2]->number, &Rows(index)[0]->Values[LOAD_V_B1]);
  EXPECT_EQ(Press("click " + std::to_string(fields[2]->x1 + 20) + " " +
                  std::to_string(fields[2]->y1 - 5) +
                  "\nwait 10\ntext \"150.5\"\nclick 1010 750\n"),
            -1);
  EXPECT_DOUBLE_EQ(Rows(index)[0]->Values[LOAD_V_B1], 150.5);
  Take_Over_Load_Table(&table);
  ASSERT_EQ(table.Count, 3);
  EXPECT_DOUBLE_EQ(table.Node[0].Values[LOAD_V_B1], 150500.0);
}

TEST_F(LoadEditorTest, CutAxesTableKeepsTheUpperColumnEndAsVNM) {
  const int index = Build(4, {0, 0, 0, 0, 0});
  Forces_Table_Row *row = Rows(index)[0];
  EXPECT_DOUBLE_EQ(row->Values[LOAD_N_C2], 20.0);   // V
  EXPECT_DOUBLE_EQ(row->Values[LOAD_M_C2], -400.0); // N
  EXPECT_DOUBLE_EQ(row->Values[LOAD_V_C2], -75.0);  // M
  row->Values[LOAD_N_C2] = 33.0;                    // V typed as 33 kN
  Take_Over_Load_Table(&table);
  EXPECT_DOUBLE_EQ(table.Cut_Axes[0].Values[LOAD_V_C2], 33000.0);
  EXPECT_NEAR(table.Cut_Axes[0].Values[LOAD_N_C2], -400e3, 1e-9);
  EXPECT_NEAR(table.Cut_Axes[0].Values[LOAD_M_C2], -75e6, 1e-6);
}

TEST_F(LoadEditorTest, LeftFrameCornerShowsTheConnectedBeamFirst) {
  const Codes corner = {1, 1, 0, 0, 0};
  const int index = Build(2, corner);
  Forces_Table_Row *row = Rows(index)[0];
  // Beam end 2 of the load table (N -30, M 45, V 12) in the first columns.
  EXPECT_DOUBLE_EQ(row->Values[LOAD_N_B1], -30.0);
  EXPECT_DOUBLE_EQ(row->Values[LOAD_M_B1], 45.0);
  EXPECT_DOUBLE_EQ(row->Values[LOAD_V_B1], 12.0);
  row->Values[LOAD_N_B1] = -55.0;
  row->Values[LOAD_M_B1] = 61.0;
  row->Values[LOAD_V_B1] = 7.0;
  Take_Over_Load_Table(&table);
  EXPECT_DOUBLE_EQ(table.Cut_Normal[0].Values[LOAD_N_B2], -55e3);
  EXPECT_DOUBLE_EQ(table.Cut_Normal[0].Values[LOAD_M_B2], 61e6);
  EXPECT_DOUBLE_EQ(table.Cut_Normal[0].Values[LOAD_V_B2], 7e3);
  EXPECT_NEAR(table.Cut_Normal[0].Values[LOAD_M_B1], 200e6, 1e-6);
  row = Rows(Build(2, corner))[0];
  EXPECT_NEAR(row->Values[LOAD_N_B1], -55.0, 1e-9);
  EXPECT_NEAR(row->Values[LOAD_M_B1], 61.0, 1e-9);
}

TEST_F(LoadEditorTest, RedrawKeepsEditsAndChangedCodesStoreFirst) {
  int index = Build(1, {0, 0, 0, 0, 0});
  Rows(index)[1]->Values[LOAD_V_B1] = 99.0;
  EXPECT_EQ(Build(1, {0, 0, 0, 0, 0}), index);
  EXPECT_DOUBLE_EQ(Rows(index)[1]->Values[LOAD_V_B1], 99.0);
  // The joint changed to both sides: the edit is stored, then the table is
  // rebuilt in the new layout.
  index = Build(1, {2, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  EXPECT_EQ(Edit_Table_Slot(index)->row_height, 44);
  EXPECT_DOUBLE_EQ(table.Node[1].Values[LOAD_V_B1], 99e3);
  EXPECT_DOUBLE_EQ(table.Cut_Axes[1].Values[LOAD_V_B1], 99e3);
  EXPECT_DOUBLE_EQ(Rows(index)[1]->Values[LOAD_V_B1], 99.0);
  EXPECT_EQ(Rows(index)[1]->Codes.Sides, 2);
}

TEST_F(LoadEditorTest, ClearingLeavesOneBlankCombinationAndDeletesTheImportLog) {
  Temp_Dir dir;
  Set_Base_Path((dir.path() + "/POS1").c_str());
  char saved_suffix[FILE_SUFFIX_MAX];
  std::memcpy(saved_suffix, Input_File_Suffix, sizeof saved_suffix);
  std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_07.INP");
  ASSERT_TRUE(Write_File_Bytes(dir.file("POS1_07.EXP"), "Zek-Export-Bauteil: Rahmen\n"));

  EXPECT_EQ(Handle_Load_Page_Event(), 0); // no table yet
  const int index = Build(0, {2, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  Load_Page_Clear_Request = 1;
  EXPECT_EQ(Handle_Load_Page_Event(), -1);
  EXPECT_EQ(Load_Page_Clear_Request, 0);
  EXPECT_EQ(Forces_Table_Row_Count(), 0);
  const int cleared = Current_Forces_Table();
  ASSERT_GE(cleared, 0);
  EXPECT_EQ(Edit_Table_Slot(cleared)->row_height, 44);
  EXPECT_EQ(Edit_Table_Slot(cleared)->top_y, PAGE_Y + 88);
  FILE *log = std::fopen(dir.file("POS1_07.EXP").c_str(), "r");
  EXPECT_EQ(log, nullptr);
  if (log) std::fclose(log);

  Take_Over_Load_Table(&table);
  ASSERT_EQ(table.Count, 1);
  EXPECT_EQ(std::string(table.Cut_Axes[0].Name), std::string(40, ' '));
  for (double v : table.Cut_Axes[0].Values) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(std::memcmp(&table.Node[0], &table.Cut_Axes[0], sizeof(Load_Combination)), 0);

  std::memcpy(Input_File_Suffix, saved_suffix, sizeof saved_suffix);
  Set_Base_Path("");
}

TEST_F(LoadEditorTest, AppendedRowsStopAtTheRowLimit) {
  EXPECT_EQ(Append_Forces_Table_Row("x", nullptr), 1); // no current table
  const int index = Build(1, {0, 3, 0, 0, 0});
  ASSERT_GE(index, 0);
  const double values[LOAD_VALUE_COUNT] = {1, 2, 3};
  int appended = 0;
  while (Append_Forces_Table_Row("Wind", values) == 0 && appended < 20000) appended++;
  EXPECT_EQ(appended, 10000 - 2);
  EXPECT_EQ(Forces_Table_Row_Count(), 10000);
  const Forces_Table_Row *last = Rows(index).back();
  EXPECT_EQ(std::string(last->Name), "Wind" + std::string(36, ' '));
  EXPECT_EQ(last->Codes.Corner_Variant, 3);
  EXPECT_EQ(last->Values[LOAD_V_B1], 3.0);
  Take_Over_Load_Table(&table);
  EXPECT_EQ(table.Count, 10000);
}

TEST_F(LoadEditorTest, WithoutAFreeTableSlotThePageShowsNoTable) {
  std::vector<int> taken;
  for (int t; (t = Create_Edit_Table(area, 0, 0, 10, 10, 8, nullptr)) >= 0;) taken.push_back(t);
  EXPECT_EQ(Build(1, {0, 0, 0, 0, 0}), -1);
  EXPECT_EQ(Current_Forces_Table(), -1);
  EXPECT_EQ(Handle_Load_Page_Event(), 0);
  Take_Over_Load_Table(&table); // nothing to take over
  EXPECT_DOUBLE_EQ(table.Node[0].Values[LOAD_M_B1], 200e6);
  for (int t : taken) Free_Edit_Table(t);
}

TEST(LoadEditorFlags, FurtherCutFlagTakesPositiveValuesAsSet) {
  EXPECT_EQ(Set_Further_Cut_Flag(3), 1);
  EXPECT_EQ(Get_Further_Cut_Flag(), 1);
  EXPECT_EQ(Set_Further_Cut_Flag(-1), 0);
  EXPECT_EQ(Get_Further_Cut_Flag(), 0);
}

} // namespace
