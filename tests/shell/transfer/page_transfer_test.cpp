// The page transfer at the model's level: unpacking and packing, and the
// redraw of the joint picture, leave every fixture joint as its data file
// has it; the uniform bolt stands in page units in between; the component
// check boxes follow the bit set and back; a packing purges empty
// combinations and ends with the silent data check; the first unpacking of
// a run decides whether the beams of a cover-plate splice are the same,
// and the reset after an import lets the next unpacking decide again.
#include "shell/transfer/page_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_screen.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/shell/transfer/transfer_test_fixture.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/viewarea.h"

namespace {

const std::string Fixture_Folder = TRELIX_SOURCE_DIR "/tests/fixtures/joints/";

// Every joint file below the fixture folder, by its path from there, with
// the product mode its name tells (153 for the older versions), and the
// example positions in the modes they are run in.
std::vector<std::pair<std::string, int>> All_Fixture_Joints() {
  std::vector<std::pair<std::string, int>> joints = {{"../../../examples/POS1_01.INP", 153},
                                                     {"../../../examples/POS2_01.INP", 153},
                                                     {"../../../examples/POS3_01.INP", 153},
                                                     {"../../../examples/POS4_01.INP", 154},
                                                     {"../../../examples/POS5_01.INP", 165}};
  const std::regex mode("_(15[34]|16[15])[_.]");
  for (const auto &entry : std::filesystem::recursive_directory_iterator(Fixture_Folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".INP") continue;
    const std::string name = entry.path().lexically_relative(Fixture_Folder).string();
    std::smatch match;
    const int application = std::regex_search(name, match, mode) ? std::stoi(match[1]) : 153;
    joints.emplace_back(name, application);
  }
  std::sort(joints.begin(), joints.end());
  return joints;
}

class PageTransferTest : public Transfer_Test {};

TEST_F(PageTransferTest, UnpackingAndPackingKeepEveryFixtureJoint) {
  const auto joints = All_Fixture_Joints();
  ASSERT_GE(joints.size(), 35u);
  for (const auto &[name, application] : joints) {
    // Once as the first joint of a run, once after the joint before it.
    for (int fresh = 1; fresh >= 0; fresh--) {
      if (fresh) Reset_Page_Markers();
      ASSERT_NO_FATAL_FAILURE(Read_Fixture(name.c_str(), application));
      const std::string before = Joint_Bytes();
      // Three edit cycles, as the loop runs them.
      for (int cycle = 0; cycle < 3; cycle++) {
        Joint_Model_To_Pages(model);
        Pages_To_Joint_Model(model);
      }
      EXPECT_EQ(Joint_Bytes(), before) << name << (fresh ? " first" : " after another");
    }
  }
}

TEST_F(PageTransferTest, RedrawsOfThePictureKeepEveryFixtureJoint) {
  for (const auto &[name, application] : All_Fixture_Joints()) {
    Reset_Page_Markers();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(name.c_str(), application));
    const std::string before = Joint_Bytes();
    Joint_Model_To_Pages(model);
    // The callback packs, draws and unpacks: the model stays unpacked.
    Draw_Joint_Picture(700, 60, 1000, 500, &model->Geometry);
    Draw_Joint_Picture(700, 60, 1000, 500, &model->Geometry);
    Pages_To_Joint_Model(model);
    EXPECT_EQ(Joint_Bytes(), before) << name;
  }
}

// The picture on a page: a draw item over its rectangle on the geometry;
// each redraw draws in page mode 1 with the sides of the joint and leaves
// the geometry unpacked.
TEST_F(PageTransferTest, JointPictureIsADrawItemThatRedrawsPackedAndUnpacks) {
  ASSERT_TRUE(Modal_Test_Start());
  Init_Prop_Sheets();
  ASSERT_GT(Define_Prop_Sheet(0, 0, 1024, 768, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
  const int area = Create_Scrollable_View_Area(10, 40, 1010, 760, 0, 0);
  ASSERT_GE(area, 0);

  ASSERT_NO_FATAL_FAILURE(Read_Unpacked("twosided_153_01.INP"));
  Connection_Side &right = Geometry().Right_Side();
  const double a_s_cm2 = right.Bolt.A_s;
  Set_Joint_Drawing_Mode(0, SIDES_RIGHT);
  Add_Joint_Picture(area, 700, 60, 1000, 500, &model->Geometry);
  // Adding draws nothing yet.
  EXPECT_EQ(Joint_Drawing_Mode, 0);
  const Scrollable_View_Item *item = Get_Scrollable_View_Area(area)->first_item;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->kind, SVI_DRAW_FUNCTION);
  EXPECT_EQ(item->x1, 700);
  EXPECT_EQ(item->y1, 60);
  EXPECT_EQ(item->x2, 1000);
  EXPECT_EQ(item->y2, 500);
  EXPECT_EQ(item->user_data, &model->Geometry);
  EXPECT_EQ(item->draw_function, &Draw_Joint_Picture);
  EXPECT_EQ(item->next, nullptr);

  // A typed stiffener thickness goes through the packing's data check.
  Geometry().Column.Transverse_Stiffener.t = 1.0;
  Page_State.Column_Stiffeners_On = 1;
  Joint_Picture_Height = -1;
  const Px_Lines lines = Record_Px(
      [&] { item->draw_function(item->x1, item->y1, item->x2, item->y2, item->user_data); });
  EXPECT_EQ(Joint_Drawing_Mode, 1);
  EXPECT_EQ(Joint_Drawing_Sides, SIDES_BOTH);
  // The two-sided joint is wider than the rectangle in proportion: the
  // picture keeps its width and the kept height is the background's.
  const Px_Lines rects = Px_Calls(lines, {"pxRect"});
  ASSERT_FALSE(rects.empty());
  EXPECT_GT(Joint_Picture_Height, 20);
  EXPECT_LT(Joint_Picture_Height, 440);
  EXPECT_EQ(rects[0], "pxRect 700 60 1000 " + std::to_string(60 + Joint_Picture_Height));
  EXPECT_EQ(Geometry().Column.Transverse_Stiffener.t, 2.5);
  EXPECT_DOUBLE_EQ(right.Bolt.A_s, a_s_cm2);

  Remove_Scrollable_View_Area(area);
  Exit_Prop_Sheets();
  Modal_Test_Finish();
}

TEST_F(PageTransferTest, UniformBoltStandsInPageUnitsBetweenUnpackingAndPacking) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_ipe500_153_01.INP"));
  const Bolt_Record packed = model->Bolt;
  ASSERT_GT(packed.A_s, 100.0); // mm²
  model->Bolt.F_pC_Given = 123400.0;
  Joint_Model_To_Pages(model);
  EXPECT_DOUBLE_EQ(model->Bolt.A, packed.A * 0.01);
  EXPECT_DOUBLE_EQ(model->Bolt.A_s, packed.A_s * 0.01);
  EXPECT_DOUBLE_EQ(model->Bolt.F_pC_Given, 123.4);
  // Back in mm² and N; the areas are the size table's again (the file
  // keeps six decimals of them).
  Pages_To_Joint_Model(model);
  EXPECT_NEAR(model->Bolt.A, packed.A, 1e-6);
  EXPECT_NEAR(model->Bolt.A_s, packed.A_s, 1e-6);
  EXPECT_NEAR(model->Bolt.F_pC_Given, 123400.0, 1e-6);
}

TEST_F(PageTransferTest, ComponentCheckBoxesFollowTheBitSetAndBack) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  // Components 2, 11, 15 and 20, and bit 13 of no component.
  model->Component_Set =
      Component_Bit(2) | Component_Bit(11) | Component_Bit(15) | Component_Bit(20) | (1u << 13);
  Joint_Model_To_Pages(model);
  // The boxes in the page's order 1 to 12, 19, 20, 15.
  const int expected[COMPONENT_CATALOGUE_SIZE] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
    EXPECT_EQ(Component_Selection_Flags[i], expected[i]) << "box " << i;
  // Boxes 1 and 19 ticked, 11 cleared: the set holds what the boxes say.
  Component_Selection_Flags[0] = 1;
  Component_Selection_Flags[10] = 0;
  Component_Selection_Flags[12] = 1;
  Pages_To_Joint_Model(model);
  EXPECT_EQ(model->Component_Set, Component_Bit(1) | Component_Bit(2) | Component_Bit(19) |
                                      Component_Bit(20) | Component_Bit(15));
}

TEST_F(PageTransferTest, PackingPurgesEmptyCombinationsAndChecksTheJoint) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  Load_Table &loads = model->Loads;
  ASSERT_EQ(loads.Count, 3);
  Load_Combination *input = Load_Table_Input_Array(&loads);
  ASSERT_NE(input, nullptr);
  const Load_Combination third = input[2];
  for (double &v : input[1].Values) v = 0.0;
  // Values that the data check corrects: a group reference of 1 means all
  // groups, a negative contact share none.
  model->Geometry.Group_Reference = 1;
  model->Geometry.Right_Side().Contact_Share = -0.5;
  Joint_Model_To_Pages(model);
  Pages_To_Joint_Model(model);
  ASSERT_EQ(loads.Count, 2);
  input = Load_Table_Input_Array(&loads);
  EXPECT_STREQ(input[1].Name, third.Name);
  EXPECT_EQ(input[1].Values[LOAD_M_B1], third.Values[LOAD_M_B1]);
  EXPECT_EQ(model->Geometry.Group_Reference, GROUP_REFERENCE_ALL);
  EXPECT_EQ(model->Geometry.Right_Side().Contact_Share, 0.0);
}

// The first unpacking of a run decides the same-beam flag once; the reset
// after an import makes the next unpacking decide it again.
TEST_F(PageTransferTest, FirstUnpackingDecidesWhetherTheBeamsAreTheSame) {
  const struct {
    const char *first, *second;
    int application, after_first, after_second, after_reset;
  } runs[] = {
      // Two equal HE 280 A: the flag stays set after unequal beams are read;
      // the reset decides for those.
      {"coverplate_165_01.INP", "sketch_coverplate_unequal_165_01.INP", 165, 1, 1, 0},
      {"sketch_coverplate_unequal_165_01.INP", "coverplate_165_01.INP", 165, 0, 0, 1},
      // A joint of another kind first settles the question as "no".
      {"endplate_153_01.INP", "coverplate_165_01.INP", 153, 0, 0, 1},
  };
  for (const auto &r : runs) {
    Reset_Page_Markers();
    ASSERT_NO_FATAL_FAILURE(Read_Unpacked(r.first, r.application));
    EXPECT_EQ(Same_Beam_Flag, r.after_first) << r.first;
    Pages_To_Joint_Model(model);
    ASSERT_NO_FATAL_FAILURE(Read_Unpacked(r.second, 165));
    EXPECT_EQ(Same_Beam_Flag, r.after_second) << r.first << ", " << r.second;
    Pages_To_Joint_Model(model);
    Reset_Page_Markers();
    EXPECT_EQ(Same_Beam_Flag, 0);
    Joint_Model_To_Pages(model);
    EXPECT_EQ(Same_Beam_Flag, r.after_reset) << r.second << " after the reset";
    Pages_To_Joint_Model(model);
  }
}

} // namespace
