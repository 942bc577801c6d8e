// The layout of scenex's window as an engineer reads it: the joint of each
// example and of every joint fixture (in the mode of its name) as scenex
// draws it (drawing mode 0, with the face views; the input pages of the
// screen test of tests/shell/main draw mode 1), and every bracket of
// tests/fixtures/brackets through the bracket picture of application 181,
// at three window sizes. The collisions the layout check finds are held to
// the list of tests/fixtures/screen_layout/allowed.txt
// (tests/common/screen_layout.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "common/screen_layout.h"
#include "common/test_util.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "viewer/scenex.h"
#include "widgets/viewarea.h"
#include "zeklib/zekmode.h"

namespace {

using screen_layout::Found;
using screen_layout::Window_Size;
using screen_layout::Window_Sizes;

using screen_layout::Position;

const std::string Env_Dir = std::string(TRELIX_ENV_DIR);

std::string Case_Name(const testing::TestParamInfo<Position> &info) {
  return screen_layout::Test_Name(info.param);
}

class ViewerScreenLayout : public testing::TestWithParam<Position> {
protected:
  void SetUp() override {
    ZekSetQuietMode(1);
    Bracket_Product_Flag = GetParam().application == 181 ? 1 : 0;
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
  }
  void TearDown() override {
    Modal_Test_Finish();
    Free_Bracket_Record(&Current_Bracket_Record);
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
    Bracket_Product_Flag = 0;
    ZekSetQuietMode(0);
  }
  // The data file read as scenex reads it.
  void Read() {
    if (Bracket_Product_Flag) {
      ASSERT_EQ(Load_Bracket_Data_File(GetParam().file.c_str(), &Current_Bracket_Record),
                BRACKET_READ_OK);
      return;
    }
    FILE *file = fopen(GetParam().file.c_str(), "r");
    ASSERT_NE(file, nullptr) << GetParam().file;
    Refresh_Mode = 0;
    Import_Mode = 0;
    const int read = Read_Joint_Data(file, &Current_Joint_Model);
    fclose(file);
    ASSERT_EQ(read, JOINT_READ_OK) << GetParam().file;
  }
  Scoped_Env exec_{"EXEC", (Env_Dir + "/EXEC").c_str()};
  Scoped_Env data_{"DATA", (Env_Dir + "/DATA").c_str()};
  Scoped_Env dram_{"DRAM", (Env_Dir + "/DRAM").c_str()};
  Temp_Dir temp_;
  Scoped_Env temp_env_{"TEMP", temp_.path().c_str()};
  Scoped_Env no_display_{"DISPLAY", nullptr};
};

// scenex's window at each size: its picture and hint as it draws them.
TEST_P(ViewerScreenLayout, WindowHasOnlyTheListedCollisions) {
  ASSERT_NO_FATAL_FAILURE(Read());
  const std::string prefix = GetParam().name + " " + std::to_string(GetParam().application);
  std::vector<Found> found;
  for (const Window_Size &size : Window_Sizes) {
    ASSERT_TRUE(screen_layout::Start_Window(size));
    Init_Prop_Sheets();
    const int w = size.width, h = size.height;
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 20, -2), 0);
    pxFgc(GetZekColor(-1));
    pxRect(0, 0, w - 1, h - 1);
    const int area = Create_Scrollable_View_Area(4, 4, w - 5, h - 5, 0, 0);
    ASSERT_GE(area, 0);
    Set_Scrollable_View_Area_Activity(area, 1);
    const std::string screen = prefix + " " + size.name + " scenex";
    Draw_Viewer_Window(area);
    screen_layout::Check_Whole_Area(
        area, w - 5, h - 5, 4, screen + (Bracket_Product_Flag ? " bracket" : " mode 0"), &found);
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test_Finish();
  }
  screen_layout::Expect_As_Listed(prefix, " scenex ", found);
}

// scenex is built for 153, 154, 161, 165 and 181 only; the joints of 166
// are those of 153.
INSTANTIATE_TEST_SUITE_P(Positions, ViewerScreenLayout,
                         testing::ValuesIn(screen_layout::Positions(false, true)), Case_Name);

} // namespace
