// The layout of the screens as an engineer reads them: every register page
// of the product mode, built in-process as the main window builds it (read,
// the first edit cycle with its requests, the results page after the
// calculation), for the examples and every joint of tests/fixtures/joints
// at three window sizes, and the print-control dialog once per mode. The
// collisions the layout check finds on them are held to the list of
// tests/fixtures/screen_layout/allowed.txt (tests/common/screen_layout.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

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

// A position in a product mode: a joint file and the name of its screens.
struct Screen_Case {
  std::string file, name;
  int application;
};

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

// The examples in their modes, then every joint fixture in the mode of its
// name ("<name>_<mode>_01.INP"); the 153 ones again in mode 166, which
// shows the pages of 153 with the three-choice end.
std::vector<Screen_Case> Screen_Cases() {
  std::vector<Screen_Case> cases;
  const int example_modes[] = {153, 153, 153, 154, 165};
  for (int k = 0; k < 5; k++) {
    const std::string name = "POS" + std::to_string(k + 1);
    cases.push_back({position_fixture::Examples + name + "_01.INP", name, example_modes[k]});
  }
  for (const std::string &entry : Folder_Entries(position_fixture::Joints)) {
    const size_t tail = entry.rfind("_01.INP");
    if (tail == std::string::npos || tail + 7 != entry.size() || tail < 5) continue;
    const std::string mode = entry.substr(tail - 3, 3);
    if (entry[tail - 4] != '_' || !std::all_of(mode.begin(), mode.end(), ::isdigit)) continue;
    cases.push_back({position_fixture::Joints + entry, entry.substr(0, tail - 4), std::stoi(mode)});
  }
  const size_t count = cases.size();
  for (size_t i = 0; i < count; i++)
    if (cases[i].application == 153) cases.push_back({cases[i].file, cases[i].name, 166});
  return cases;
}

// The case as gtest names it in its messages and test list.
void PrintTo(const Screen_Case &c, std::ostream *out) {
  *out << c.name << " " << c.application;
}

std::string Case_Name(const testing::TestParamInfo<Screen_Case> &info) {
  std::string name = info.param.name + "_" + std::to_string(info.param.application);
  for (char &c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class ScreenLayout : public position_fixture::Position_Test,
                     public testing::WithParamInterface<Screen_Case> {
protected:
  void SetUp() override {
    Position_Test::SetUp();
    setenv("ZEK_APPLICATION_NUMBER", std::to_string(GetParam().application).c_str(), 1);
    Set_Thermal_Layer_Approvals(GetParam().application);
    Free_Joint_Model(&Current_Joint_Model);
    Init_NAD_Module();
    Reset_Act_Buttons();
    prefix_ = GetParam().name + " " + std::to_string(GetParam().application);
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
    ASSERT_NO_FATAL_FAILURE(Start_With(GetParam().file));
    Joint_Model *model = &Current_Joint_Model;
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
    Apply_Settings_Page_Requests(model);
    Normalise_Load_Table_Kind(model);
  }
  // The registers' pages in the main window's page area at each size.
  void Check_Pages(const std::vector<int> &registers) {
    for (const Window_Size &size : Window_Sizes) {
      ASSERT_TRUE(screen_layout::Start_Window(size));
      Init_Prop_Sheets();
      Init_UI_Palette();
      const int w = size.width, h = size.height;
      Set_Prop_Sheet_Screen_Base(2, 2, w - 10, h - 10);
      Set_NoFrameFlag_to_Next_PropSheet();
      ASSERT_GT(Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 120, ZEK_SHEET_MODAL), 0);
      const int area = Create_Scrollable_View_Area(9, 55, w - 14, h - 14, 1, 1);
      ASSERT_GE(area, 0);
      Set_Scrollable_View_Area_Activity(area, 1);
      for (int r : registers) {
        Clear_Scrollable_View_Area(area);
        Register_Page_Builder_Of(r)(area, 0, 0, w - 1, h - 1);
        Finish_Scrollable_View_Area(area);
        screen_layout::Check_Whole_Area(
            area, w - 14, h - 14, 14, prefix_ + " " + size.name + " register " + std::to_string(r),
            &found_);
      }
      Remove_Scrollable_View_Area(area);
      Undefine_Prop_Sheet();
      Exit_Prop_Sheets();
      Modal_Test_Finish();
    }
  }
  std::string prefix_;
  std::vector<Found> found_;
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

INSTANTIATE_TEST_SUITE_P(Positions, ScreenLayout, testing::ValuesIn(Screen_Cases()), Case_Name);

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
  for (const Screen_Case &c : Screen_Cases())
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

} // namespace
