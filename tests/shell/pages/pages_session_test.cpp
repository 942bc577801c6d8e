// The joint input pages in trelix itself, as a process on a copy of a
// position with an event script: the clicks go to the items where the
// pages built in-process on the same joint put them; the data file saved
// holds the edits, and the frames of the pages are compared with their
// reference images.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "shell/main/main_window.h"
#include "shell/main/registers/register_pages.h"
#include "shell/main/registers/settings_requests.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/shell/main/files/position_fixture.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "zeklib/zekmode.h"

namespace {

using main_window_layout::Click;
using main_window_layout::Command;
using main_window_layout::Point;
using main_window_layout::Tab;
using position_fixture::Examples;
using position_fixture::Joints;

// The page area of the main window.
const int AREA_X1 = 9, AREA_Y1 = 55, AREA_X2 = 1010, AREA_Y2 = 754;

class PagesSessionTest : public position_fixture::Position_Test {
protected:
  void SetUp() override {
    Position_Test::SetUp();
    ASSERT_TRUE(Modal_Test_Start());
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, 1);
    ASSERT_GE(area, 0);
    Init_UI_Palette();
    Reset_Profile_Panel_State();
    Page_State = Joint_Page_State{};
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test_Finish();
    Free_Joint_Model(&Current_Joint_Model);
    Reset_Profile_Panel_State();
    Position_Test::TearDown();
  }
  // The position as the program starts with it: read, one edit cycle.
  void Open(const std::string &file) {
    ASSERT_NO_FATAL_FAILURE(Start_With(file));
    Cycle();
  }
  void Cycle() {
    Joint_Model *m = &Current_Joint_Model;
    Pages_To_Joint_Model(m);
    Derive_Joint_Model(m);
    Joint_Model_To_Pages(m);
    Apply_Settings_Page_Requests(m);
  }
  void Build(Register_Page_Builder builder) {
    Clear_Scrollable_View_Area(area);
    builder(area, 0, 0, 1023, 767);
    Finish_Scrollable_View_Area(area);
  }
  // Where a click hits the item bound to the variable on the screen (the
  // page unscrolled): a little into a label or a field.
  Point Screen_Point(const void *variable) const {
    for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area)->first_item; i;
         i = i->next) {
      const bool bound =
          (i->kind == SVI_FLOAT_FIELD && i->number == variable) ||
          ((i->kind == SVI_CHECK_BOX || i->kind == SVI_RADIO_BUTTON) && i->variable == variable);
      if (bound) return {AREA_X1 + i->x1 + 8, AREA_Y1 + i->y1 - 4};
    }
    return {-1, -1};
  }
  int area = -1;
};

// Register 2: the column's stiffeners switched on and their thickness
// typed; register 3: one bolt row more; saved and ended. The data file
// read back holds the three edits.
TEST_F(PagesSessionTest, EditsOfRegisters2And3AreSaved) {
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP"));
  Joint_Model *m = &Current_Joint_Model;
  ASSERT_EQ(m->Geometry.Column.Transverse_Stiffeners, 0);
  const int rows = m->Geometry.Right_Side().Row_Count;
  ASSERT_LT(rows, JOINT_MAX_ROWS);

  Build(Build_Page_Column);
  const Point stiffeners = Screen_Point(&Page_State.Column_Stiffeners_On);
  ASSERT_GT(stiffeners.x, AREA_X1);
  Page_State.Column_Stiffeners_On = 1;
  Cycle();
  Build(Build_Page_Column);
  const Point thickness = Screen_Point(&m->Geometry.Column.Transverse_Stiffener.t);
  ASSERT_GT(thickness.x, AREA_X1);
  ASSERT_LT(thickness.y, AREA_Y2 - 20);
  Build(Build_Page_Connection_Right);
  const Point row_count = Screen_Point(&Page_State.Bolt_Rows[SIDE_RIGHT]);
  ASSERT_GT(row_count.x, AREA_X1);
  ASSERT_LT(row_count.y, AREA_Y2 - 20);

  // A field's edit drops the keys pending when it opens: the typed text
  // comes after a pause.
  main_window_run::Position_Run pos(Examples, "POS1", 153);
  const std::string script = Click(Tab(1)) + Click(stiffeners) + Click(thickness) +
                             "wait 20\ntext \"12\"\nkey Down\n" + Click(Tab(2)) + Click(row_count) +
                             "wait 20\ntext \"" + std::to_string(rows + 1) + "\"\nkey Down\n" +
                             Command(TOOLBAR_SAVE) + main_window_layout::End_Without_Saving();
  const trelix_process::Run_Result r = pos.Run(script);
  EXPECT_EQ(r.exit_code, 1) << r.err;

  Joint_Model *saved = new Joint_Model{};
  Init_Joint_Model(saved);
  FILE *file = fopen(pos.File("_01.INP").c_str(), "r");
  ASSERT_NE(file, nullptr);
  const int refresh = Refresh_Mode;
  Refresh_Mode = 1;
  EXPECT_EQ(Read_Joint_Data(file, saved), JOINT_READ_OK);
  Refresh_Mode = refresh;
  fclose(file);
  EXPECT_EQ(saved->Geometry.Column.Transverse_Stiffeners, 1);
  EXPECT_DOUBLE_EQ(saved->Geometry.Column.Transverse_Stiffener.t, 12.0);
  EXPECT_EQ(saved->Geometry.Right_Side().Row_Count, rows + 1);
  Free_Joint_Model(saved);
  delete saved;
}

// One bolt row more on register 3 and Tab, which moves the edit on to the
// next field, then one press on "sichern": the press that ends the edit
// saves, and the data file holds the new row count.
TEST_F(PagesSessionTest, OnePressOnSaveAfterARowCountAndTabSaves) {
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP"));
  const int rows = Current_Joint_Model.Geometry.Right_Side().Row_Count;
  ASSERT_EQ(rows, 4);
  Build(Build_Page_Connection_Right);
  const Point row_count = Screen_Point(&Page_State.Bolt_Rows[SIDE_RIGHT]);
  ASSERT_GT(row_count.x, AREA_X1);

  main_window_run::Position_Run pos(Examples, "POS1", 153);
  const trelix_process::Run_Result r =
      pos.Run(Click(Tab(2)) + Click(row_count) + "wait 20\ntext \"5\"\nkey Tab\nwait 20\n" +
              Command(TOOLBAR_SAVE) + main_window_layout::End_Without_Saving());
  EXPECT_EQ(r.exit_code, 1) << r.err;
  // Saved once; the list built at the end checks the fifth row.
  EXPECT_EQ(r.err.find("Der aktuelle Datenzustand wurde gesichert.\n"), 0u) << r.err;
  EXPECT_EQ(r.err.find("gesichert", 50), std::string::npos) << r.err;
  main_window_run::Use_Model_Of(pos.File("_01.INP"), [](const Joint_Model &saved) {
    EXPECT_EQ(saved.Geometry.Right_Side().Row_Count, 5);
  });
}

// Register 2: a click into the column's profile name (blank-padded to 39
// characters, 26 shown) marks the name, and the edit box shows it on the
// mark's blue with nothing of its padding; End, six Backspaces and the new
// name, then Tab, make the column that profile in the data file saved. A
// name the catalogue does not know keeps the profile.
TEST_F(PagesSessionTest, TheProfileNameIsEditedWithoutItsPadding) {
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP"));
  const Profile_Record &column = Current_Joint_Model.Geometry.Column.Profile;
  ASSERT_EQ(std::string(column.name), "HE340A" + std::string(33, ' '));
  ASSERT_DOUBLE_EQ(column.h, 330.0);
  Build(Build_Page_Column);
  const Scrollable_View_Item *field = nullptr;
  for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area)->first_item; i; i = i->next)
    if (i->kind == SVI_TEXT_FIELD && i->text == column.name) field = i;
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->y2, 26);
  const Point name = {AREA_X1 + field->x1 + 8, AREA_Y1 + field->y1 - 4};
  // The edit's text starts at the field's x; its mark runs from 11 px above
  // the base line, one cell of the fixed face (8 px) a character.
  const int text_x = AREA_X1 + field->x1, mark_y = AREA_Y1 + field->y1 - 11;

  std::string backspaces;
  for (int k = 0; k < 6; k++) backspaces += "key Backspace\n";
  const struct {
    const char *typed;
    std::string saved;
    double h;
  } cases[] = {{"HE300A", "HE300A", 290.0}, {"HX999", "HE340A", 330.0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    main_window_run::Position_Run pos(Examples, "POS1", 153);
    const std::string png = pos.Png("marked.png");
    const trelix_process::Run_Result r =
        pos.Run(Click(Tab(1)) + Click(name) + "wait 20\npng " + png + "\nkey End\n" + backspaces +
                "text \"" + c.typed + "\"\nkey Tab\nwait 20\n" + Command(TOOLBAR_SAVE) +
                main_window_layout::End_Without_Saving());
    EXPECT_EQ(r.exit_code, 1) << r.err;
    main_window_run::Use_Model_Of(pos.File("_01.INP"), [&](const Joint_Model &saved) {
      const Profile_Record &p = saved.Geometry.Column.Profile;
      EXPECT_EQ(std::string(p.name), c.saved + std::string(39 - c.saved.size(), ' '));
      EXPECT_DOUBLE_EQ(p.h, c.h);
    });
    // Marked: the six cells of "HE340A", white letters on blue; the box
    // white behind them.
    const std::string blue = std::to_string(0x005096) + ",";
    EXPECT_EQ(Png_Region(png, text_x, mark_y, text_x, mark_y), blue);
    EXPECT_EQ(Png_Region(png, text_x + 47, mark_y, text_x + 47, mark_y), blue);
    EXPECT_EQ(Png_Region(png, text_x + 48, mark_y, text_x + 48, mark_y),
              std::to_string(0xFFFFFF) + ",");
    const std::string letters = Png_Region(png, text_x, mark_y + 3, text_x + 47, mark_y + 11);
    EXPECT_NE(letters.find(std::to_string(0xFFFFFF) + ","), std::string::npos);
  }
}

// The intermediate stiffeners of a one-sided joint with column stiffeners
// vanish, on register 2 and in the model, as soon as both sides are
// present ("beidseitig" on the settings page).
TEST_F(PagesSessionTest, IntermediateStiffenersVanishWithBothSides) {
  ASSERT_NO_FATAL_FAILURE(Open(Joints + "sketch_stiffened_153_01.INP"));
  Joint_Model *m = &Current_Joint_Model;
  ASSERT_EQ(m->Geometry.Sides, SIDES_RIGHT);
  ASSERT_EQ(m->Geometry.Column.Transverse_Stiffeners, 1);
  m->Geometry.Right_Side().Connection_Stiffeners = 1;
  Build(Build_Page_Column);
  EXPECT_NE(Screen_Point(&m->Geometry.Right_Side().Connection_Stiffeners).x, -1);
  Cycle();
  EXPECT_EQ(m->Geometry.Right_Side().Connection_Stiffeners, 1);

  // The edit cycle's data check clears the switch; the page's build clears
  // it as well when it comes back.
  m->Geometry.Sides = SIDES_BOTH;
  Cycle();
  EXPECT_EQ(m->Geometry.Right_Side().Connection_Stiffeners, 0);
  m->Geometry.Right_Side().Connection_Stiffeners = 1;
  m->Geometry.Left_Side().Connection_Stiffeners = 1;
  Build(Build_Page_Column);
  EXPECT_EQ(Screen_Point(&m->Geometry.Right_Side().Connection_Stiffeners).x, -1);
  EXPECT_EQ(Screen_Point(&m->Geometry.Left_Side().Connection_Stiffeners).x, -1);
  EXPECT_EQ(m->Geometry.Right_Side().Connection_Stiffeners, 0);
  EXPECT_EQ(m->Geometry.Left_Side().Connection_Stiffeners, 0);
}

// The connection pages as trelix shows them: register 3 of POS1 (end
// plate) and POS4 (welded frame corner), register 6 of POS2 (the left
// side of two flush end plates) and register 3 of mode 161 (end-plate
// splice with thermal layer).
TEST(PagesSessionImages, ConnectionPagesLookAsTheirReferenceImages) {
  const struct {
    std::string folder, base;
    int application, tab;
    const char *golden;
  } pages[] = {
      {Examples, "POS1", 153, 2, "shell/pages/connection_pos1_register3.png"},
      {Examples, "POS4", 154, 2, "shell/pages/connection_pos4_register3.png"},
      {Examples, "POS2", 153, 3, "shell/pages/connection_pos2_register6.png"},
      {Joints, "splice_layer_161", 161, 1, "shell/pages/connection_161_register3.png"},
  };
  for (const auto &p : pages) {
    SCOPED_TRACE(p.base);
    main_window_run::Position_Run pos(p.folder, p.base, p.application);
    const std::string png = pos.Png("page.png");
    const trelix_process::Run_Result r =
        pos.Run(Click(Tab(p.tab)) + "png " + png + "\n" + main_window_layout::End_Without_Saving());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Expect_Png_Golden(png, p.golden);
  }
}

} // namespace
