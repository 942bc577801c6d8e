// The layout of the screens as an engineer reads them: every register page
// of the product mode, built in-process as the main window builds it (read,
// the first edit cycle with its requests, the results page after the
// calculation), for the examples and every joint of tests/fixtures/joints
// at three window sizes, the pages' joint picture swept over the sizes of
// screen_layout::Sweep_Sizes, and the print-control dialog once per mode. The
// collisions the layout check finds on them are held to the list of
// tests/fixtures/screen_layout/allowed.txt (tests/common/screen_layout.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/screen_layout.h"
#include "common/test_util.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "shell/main/main_window.h"
#include "shell/main/registers/register_pages.h"
#include "shell/main/registers/settings_requests.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "stahl_ec3/print_dialog/oliprops_dialog.h"
#include "tests/shell/main/files/position_fixture.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

using screen_layout::Found;
using screen_layout::Window_Size;
using screen_layout::Window_Sizes;

using screen_layout::Position;

// The registers of the tabs of a product mode, as the main window lays
// them out (application 166 has the tabs of every other number).
std::vector<int> Registers_Of(int application) {
  switch (application) {
  case 153:
  case 154:
    return {1, 2, 3, 6, 4, 5};
  case 161:
  case 165:
    return {1, 3, 4, 5};
  default:
    return {1, 2, 3, 4, 5};
  }
}

std::string Case_Name(const testing::TestParamInfo<Position> &info) {
  return screen_layout::Test_Name(info.param);
}

// A position read in its mode, its register pages built in the main
// window's page area.
class Screen_Test : public position_fixture::Position_Test {
protected:
  void SetUp() override {
    Position_Test::SetUp();
    setenv("ZEK_APPLICATION_NUMBER", std::to_string(position_.application).c_str(), 1);
    Set_Thermal_Layer_Approvals(position_.application);
    Free_Joint_Model(&Current_Joint_Model);
    Init_NAD_Module();
    Reset_Act_Buttons();
    prefix_ = position_.name + " " + std::to_string(position_.application);
  }
  void TearDown() override {
    Take_Over_Load_Table(&Current_Joint_Model.Loads);
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
    Reset_Act_Buttons();
    Reset_NAD_Module();
    Modal_Test_Finish();
    Position_Test::TearDown();
  }
  // The position read as the program starts with it: the data file, the
  // first edit cycle with the requests of the settings page.
  void Open_Position() {
    ASSERT_NO_FATAL_FAILURE(Start_With(position_.file));
    Joint_Model *model = &Current_Joint_Model;
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
    Apply_Settings_Page_Requests(model);
    Normalise_Load_Table_Kind(model);
  }
  // The page area of the main window at the size, in its sheet; -1 when it
  // cannot be made.
  int Open_Page_Area(const Window_Size &size) {
    if (!screen_layout::Start_Window(size)) return -1;
    Init_Prop_Sheets();
    Init_UI_Palette();
    const int w = size.width, h = size.height;
    Set_Prop_Sheet_Screen_Base(2, 2, w - 10, h - 10);
    Set_NoFrameFlag_to_Next_PropSheet();
    if (Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 120, ZEK_SHEET_MODAL) <= 0) return -1;
    const int area = Create_Scrollable_View_Area(9, 55, w - 14, h - 14, 1, 1);
    if (area >= 0) Set_Scrollable_View_Area_Activity(area, 1);
    return area;
  }
  void Close_Page_Area(int area) {
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test_Finish();
  }
  void Build_Register(int area, int r, const Window_Size &size) {
    Clear_Scrollable_View_Area(area);
    Register_Page_Builder_Of(r)(area, 0, 0, size.width - 1, size.height - 1);
    Finish_Scrollable_View_Area(area);
  }
  // The registers' pages in the main window's page area at each size.
  void Check_Pages(const std::vector<int> &registers) {
    for (const Window_Size &size : Window_Sizes) {
      const int area = Open_Page_Area(size);
      ASSERT_GE(area, 0);
      const int w = size.width, h = size.height;
      for (int r : registers) {
        Build_Register(area, r, size);
        screen_layout::Check_Whole_Area(
            area, w - 14, h - 14, 14, prefix_ + " " + size.name + " register " + std::to_string(r),
            &found_);
      }
      Close_Page_Area(area);
    }
  }
  Position position_;
  std::string prefix_;
  std::vector<Found> found_;
};

class ScreenLayout : public Screen_Test, public testing::WithParamInterface<Position> {
protected:
  ScreenLayout() { position_ = GetParam(); }
};

// Every register page of the mode, the results page after the calculation
// that its tab runs.
TEST_P(ScreenLayout, RegisterPagesHaveOnlyTheListedCollisions) {
  ASSERT_NO_FATAL_FAILURE(Open_Position());
  std::vector<int> registers = Registers_Of(GetParam().application);
  registers.erase(std::remove(registers.begin(), registers.end(), REGISTER_RESULTS),
                  registers.end());
  ASSERT_NO_FATAL_FAILURE(Check_Pages(registers));
  Joint_Model *model = &Current_Joint_Model;
  Pages_To_Joint_Model(model);
  Run_Joint_Verification(model, nullptr);
  Joint_Model_To_Pages(model);
  ASSERT_NO_FATAL_FAILURE(Check_Pages({REGISTER_RESULTS}));
  screen_layout::Expect_As_Listed(prefix_, " register ", found_);
}

// The joint picture of the input pages (drawing mode 1, as the pages draw
// it from their values) fitted into a window of each size of the sweep,
// from 10 px inside its view area.
TEST_P(ScreenLayout, JointPictureHasOnlyTheListedCollisions) {
  ASSERT_NO_FATAL_FAILURE(Open_Position());
  for (const Window_Size &size : screen_layout::Sweep_Sizes) {
    ASSERT_TRUE(screen_layout::Start_Window(size));
    Init_Prop_Sheets();
    Init_UI_Palette();
    const int w = size.width, h = size.height;
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 20, -2), 0);
    const int area = Create_Scrollable_View_Area(4, 4, w - 5, h - 5, 0, 0);
    ASSERT_GE(area, 0);
    Set_Scrollable_View_Area_Activity(area, 1);
    int width = 0, height = 0;
    Get_Scrollable_View_Area_Size(area, &width, &height);
    Clear_Scrollable_View_Area(area);
    Add_Joint_Picture(area, 10, 10, width - 10, height - 10, &Current_Joint_Model.Geometry);
    Finish_Scrollable_View_Area(area);
    screen_layout::Check_Whole_Area(area, w - 5, h - 5, 4, prefix_ + " " + size.name + " picture",
                                    &found_);
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test_Finish();
  }
  screen_layout::Expect_As_Listed(prefix_, " picture", found_);
}

// The examples and joint fixtures, the 153 ones in mode 166 too, which
// shows the pages of 153 with the three-choice end.
INSTANTIATE_TEST_SUITE_P(Positions, ScreenLayout,
                         testing::ValuesIn(screen_layout::Positions(true, false)), Case_Name);

// The forces page of POS2 (both sides, two lines a row) at 1024 x 768, the
// whole page as it scrolls: the sign-convention picture stands below the
// table, the joint picture's rule just above the table's box.
class ForcesPageImage : public Screen_Test {
protected:
  ForcesPageImage() { position_ = {screen_layout::Examples + "POS2_01.INP", "POS2", 153}; }
};

TEST_F(ForcesPageImage, OfPOS2LooksAsItsReferenceImage) {
  ASSERT_NO_FATAL_FAILURE(Open_Position());
  const Window_Size size = {1024, 768, "1024x768"};
  const int area = Open_Page_Area(size);
  ASSERT_GE(area, 0);
  Build_Register(area, REGISTER_INTERNAL_FORCES, size);
  screen_layout::Record_Whole_Area(area, 1024 - 14, 768 - 14, 14);
  Temp_Dir dir;
  const std::string png = dir.file("forces.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  Expect_Png_Golden(png, "shell/main/forces_pos2_1024x768.png");
  ASSERT_EQ(Zek_Frame_Resize(1024, 768), 1);
  Close_Page_Area(area);
}

// The print-control dialog ("Ausdrucksteuerung") of each mode at each
// window size, showing the output properties of the mode's first
// position, opened once in its process as the toolbar opens it, and closed.
struct Dialog_Case {
  int application;
  Window_Size size;
};

void PrintTo(const Dialog_Case &c, std::ostream *out) {
  *out << c.application << " " << c.size.name;
}

std::vector<Dialog_Case> Dialog_Cases() {
  std::vector<Dialog_Case> cases;
  for (int application : {153, 154, 161, 165, 166})
    for (const Window_Size &size : Window_Sizes) cases.push_back({application, size});
  return cases;
}

class PrintDialogLayout : public position_fixture::Position_Test,
                          public testing::WithParamInterface<Dialog_Case> {
protected:
  void TearDown() override {
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
    Reset_NAD_Module();
    Modal_Test_Finish();
    Position_Test::TearDown();
  }
};

TEST_P(PrintDialogLayout, HasOnlyTheListedCollisions) {
  const int application = GetParam().application;
  setenv("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  std::string position;
  for (const Position &c : screen_layout::Positions(true, false))
    if (c.application == application) {
      position = c.name;
      ASSERT_NO_FATAL_FAILURE(Start_With(c.file));
      break;
    }
  ASSERT_FALSE(position.empty());
  ASSERT_TRUE(screen_layout::Start_Window(GetParam().size));
  Init_Prop_Sheets();
  Init_UI_Palette();
  // Its OK button, 40 px left of and 29 px above the lower right corner of
  // the 369 x 584 sheet centred on the screen.
  const int w = GetParam().size.width, h = GetParam().size.height;
  const int ok_x = (w - 369) / 2 + 368 - 30, ok_y = (h - 584) / 2 + 583 - 19;
  const std::string prefix =
      "Ausdrucksteuerung " + std::to_string(application) + " " + GetParam().size.name;
  const std::string png = screen_layout::Png_Path(prefix + " " + position);
  Zek_Load_Event_Script_Text(((png.empty() ? "" : "png " + png + "\n") + "click " +
                              std::to_string(ok_x) + " " + std::to_string(ok_y) + "\n")
                                 .c_str());
  Zek_Px_Record_Start();
  Edit_Output_Properties(&Current_Joint_Model.Output);
  Zek_Px_Record_Stop();
  Exit_Prop_Sheets();
  std::vector<Found> found;
  screen_layout::Collect(prefix + " " + position, &found, false);
  screen_layout::Expect_As_Listed(prefix, " ", found);
}

std::string Dialog_Case_Name(const testing::TestParamInfo<Dialog_Case> &info) {
  return std::to_string(info.param.application) + "_" + info.param.size.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, PrintDialogLayout, testing::ValuesIn(Dialog_Cases()),
                         Dialog_Case_Name);

// Every screen the list names is one that a screen test checks (a page, a
// dialog, scenex's window), so that no line can outlive its screen.
TEST(ScreenLayoutList, NamesOnlyCheckedScreens) {
  std::set<std::string> screens;
  for (const Window_Size &size : Window_Sizes) {
    const std::string at = std::string(" ") + size.name + " ";
    for (const Position &p : screen_layout::Positions(true, false))
      for (int r : Registers_Of(p.application))
        screens.insert(p.name + " " + std::to_string(p.application) + at + "register " +
                       std::to_string(r));

    for (const Dialog_Case &d : Dialog_Cases())
      for (const Position &p : screen_layout::Positions(true, false))
        if (p.application == d.application) {
          screens.insert("Ausdrucksteuerung " + std::to_string(d.application) + " " + d.size.name +
                         " " + p.name);
          break;
        }
  }
  for (const Window_Size &size : screen_layout::Sweep_Sizes) {
    const std::string at = std::string(" ") + size.name + " ";
    for (const Position &p : screen_layout::Positions(false, true))
      screens.insert(p.name + " " + std::to_string(p.application) + at +
                     (p.application == 181 ? "scenex bracket" : "scenex mode 0"));
  }
  for (const Window_Size &size : screen_layout::Sweep_Sizes)
    for (const Position &p : screen_layout::Positions(true, false))
      screens.insert(p.name + " " + std::to_string(p.application) + " " + size.name + " picture");
  const auto allowed = screen_layout::Allowed_Collisions();
  EXPECT_FALSE(Read_File_Bytes(screen_layout::Allowed_File).empty());
  for (const auto &entry : allowed)
    EXPECT_EQ(screens.count(entry.first), 1u)
        << "no test checks the screen of: " << entry.first << " | " << entry.second;
}

} // namespace
