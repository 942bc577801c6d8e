// The layout of scenex's window as an engineer reads it: the joint of each
// example and of every joint fixture (in the mode of its name) as scenex
// draws it (drawing mode 0, with the face views; the input pages of the
// screen test of tests/shell/main draw mode 1), and every bracket of
// tests/fixtures/brackets through the bracket picture of application 181,
// swept over the sizes of screen_layout::Sweep_Sizes, each joint read once
// for all of them. The collisions the layout check finds are held to the
// list of tests/fixtures/screen_layout/allowed.txt
// (tests/common/screen_layout.h).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/png_compare.h"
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

using screen_layout::Position;

const std::string Env_Dir = std::string(TRELIX_ENV_DIR);

std::string Case_Name(const testing::TestParamInfo<Position> &info) {
  return screen_layout::Test_Name(info.param);
}

// scenex's environment, and a position read as scenex_<mode> reads it.
class Viewer_Window_Test : public testing::Test {
protected:
  void SetUp() override {
    ZekSetQuietMode(1);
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
  // The data file read in the position's mode: a frame corner or T-joint
  // read in another mode is another joint.
  void Read(const Position &p) {
    application_.reset(
        new Scoped_Env("ZEK_APPLICATION_NUMBER", std::to_string(p.application).c_str()));
    Bracket_Product_Flag = p.application == 181 ? 1 : 0;
    if (Bracket_Product_Flag) {
      ASSERT_EQ(Load_Bracket_Data_File(p.file.c_str(), &Current_Bracket_Record), BRACKET_READ_OK);
      return;
    }
    FILE *file = fopen(p.file.c_str(), "r");
    ASSERT_NE(file, nullptr) << p.file;
    Refresh_Mode = 0;
    Import_Mode = 0;
    const int read = Read_Joint_Data(file, &Current_Joint_Model);
    fclose(file);
    ASSERT_EQ(read, JOINT_READ_OK) << p.file;
  }
  // scenex's window at the size, its picture and hint as it draws them,
  // checked whole into found as "<prefix> <size> scenex mode 0" (a
  // bracket: "... scenex bracket").
  void Check_Window(const Window_Size &size, const std::string &prefix, std::vector<Found> *found) {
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
        area, w - 5, h - 5, 4, screen + (Bracket_Product_Flag ? " bracket" : " mode 0"), found);
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test_Finish();
  }
  Scoped_Env exec_{"EXEC", (Env_Dir + "/EXEC").c_str()};
  Scoped_Env data_{"DATA", (Env_Dir + "/DATA").c_str()};
  Scoped_Env dram_{"DRAM", (Env_Dir + "/DRAM").c_str()};
  Temp_Dir temp_;
  Scoped_Env temp_env_{"TEMP", temp_.path().c_str()};
  Scoped_Env no_display_{"DISPLAY", nullptr};
  std::unique_ptr<Scoped_Env> application_;
};

class ViewerScreenLayout : public Viewer_Window_Test,
                           public testing::WithParamInterface<Position> {};

// scenex's window at each size of the sweep: its picture and hint as it
// draws them.
TEST_P(ViewerScreenLayout, WindowHasOnlyTheListedCollisions) {
  ASSERT_NO_FATAL_FAILURE(Read(GetParam()));
  const std::string prefix = GetParam().name + " " + std::to_string(GetParam().application);
  std::vector<Found> found;
  for (const Window_Size &size : screen_layout::Sweep_Sizes)
    ASSERT_NO_FATAL_FAILURE(Check_Window(size, prefix, &found));
  screen_layout::Expect_As_Listed(prefix, " scenex ", found);
}

// scenex is built for 153, 154, 161, 165 and 181 only; the joints of 166
// are those of 153.
INSTANTIATE_TEST_SUITE_P(Positions, ViewerScreenLayout,
                         testing::ValuesIn(screen_layout::Positions(false, true)), Case_Name);

// The haunched T-joint of mode 154 is one whose beam runs across the column
// top (variant 2), as scenex_154 shows it, with the chain of its rows along
// the plate: read in mode 153 it became a beam-to-column joint.
TEST_F(Viewer_Window_Test, ReadsEachPositionInTheModeOfItsName) {
  for (const Position &p : screen_layout::Positions(false, false))
    if (p.name == "tjoint_haunch_stiffened") {
      ASSERT_NO_FATAL_FAILURE(Read(p));
      EXPECT_EQ(Current_Joint_Model.Geometry.Configuration, JOINT_T_JOINT);
      EXPECT_EQ(Current_Joint_Model.Geometry.Variant, VARIANT_HORIZONTAL);
      std::vector<Found> found;
      ASSERT_NO_FATAL_FAILURE(Check_Window({1024, 768, "1024x768"}, p.name, &found));
      const auto &items = screen_layout::Screen_Items()[p.name + " 1024x768 scenex mode 0"];
      EXPECT_EQ(items.count("text \"p2-3\""), 1u);
      EXPECT_EQ(items.count("text \"tp\""), 0u);
      return;
    }
  FAIL() << "no fixture tjoint_haunch_stiffened";
}

// scenex's window at sizes between the round ones as it looks: POS1 and the
// frame corner with a head plate at 500 x 400, the haunched T-joint at
// 640 x 1024; each screen also holds the layout check's list.
TEST_F(Viewer_Window_Test, LooksAsItsReferenceImagesAtOddSizes) {
  const struct {
    Position position;
    Window_Size size;
    const char *golden;
  } cases[] = {
      {{screen_layout::Examples + "POS1_01.INP", "POS1", 153},
       {500, 400, "500x400"},
       "viewer/scenex_pos1_500x400.png"},
      {{screen_layout::Joints + "framecorner_headplate_154_01.INP", "framecorner_headplate", 154},
       {500, 400, "500x400"},
       "viewer/scenex_framecorner_headplate_500x400.png"},
      {{screen_layout::Joints + "tjoint_haunch_stiffened_154_01.INP", "tjoint_haunch_stiffened",
        154},
       {640, 1024, "640x1024"},
       "viewer/scenex_tjoint_haunch_stiffened_640x1024.png"},
  };
  Temp_Dir dir;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.golden);
    // The mode of the last case is put back before the next one's is set.
    application_.reset();
    Free_Joint_Model(&Current_Joint_Model);
    Init_Joint_Model(&Current_Joint_Model);
    ASSERT_NO_FATAL_FAILURE(Read(c.position));
    const std::string prefix = c.position.name + " " + std::to_string(c.position.application);
    const Scoped_Env png_dir("SCREEN_LAYOUT_PNG_DIR", dir.path().c_str());
    std::vector<Found> found;
    ASSERT_NO_FATAL_FAILURE(Check_Window(c.size, prefix, &found));
    screen_layout::Expect_As_Listed(prefix + " " + c.size.name, " scenex ", found);
    Expect_Png_Golden(screen_layout::Png_Path(prefix + " " + c.size.name + " scenex mode 0"),
                      c.golden);
  }
}

// A line of the list that names a text its screen does not draw fails, and
// says so; a line whose collision is gone fails as no longer occurring.
TEST_F(Viewer_Window_Test, AListedCollisionOfATextNotDrawnFails) {
  const Position p = {screen_layout::Examples + "POS1_01.INP", "POS1", 153};
  ASSERT_NO_FATAL_FAILURE(Read(p));
  std::vector<Found> found;
  ASSERT_NO_FATAL_FAILURE(Check_Window({800, 600, "800x600"}, "listcheck 153", &found));
  Temp_Dir dir;
  const Scoped_Env no_report("SCREEN_LAYOUT_REPORT_DIR", nullptr);
  std::string lines;
  for (const Found &f : found) lines += f.screen + " | " + f.key + "\n";
  const std::string screen = "listcheck 153 800x600 scenex mode 0 | ";
  const struct {
    const char *line, *says;
  } cases[] = {
      {"text \"tq\" x line pxLine 0,0,0", "names what the screen does not draw (text \"tq\")"},
      {"text \"hpo\" x own text \"tq\"", "names what the screen does not draw (text \"tq\")"},
      {"text \"hpo\" x text \"eo\"", "listed collision no longer occurs"},
  };
  for (const auto &c : cases) {
    const std::string list = dir.file("allowed.txt");
    ASSERT_TRUE(Write_File_Bytes(list, lines + screen + c.line + "\n"));
    EXPECT_NONFATAL_FAILURE(
        screen_layout::Expect_As_Listed("listcheck 153", " scenex ", found, list), c.says);
  }
}

} // namespace
