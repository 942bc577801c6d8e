// The joint-model record: its two sides, the layout the copies and the data
// file rely on, the component bits and the shared joint fixture.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <type_traits>

#include "material/safety.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Offsets of consecutive fields in the order they must follow.
void Expect_Ascending(const size_t *offsets, size_t count, const char *what) {
  for (size_t i = 1; i < count; ++i)
    EXPECT_LT(offsets[i - 1], offsets[i]) << what << ": field " << i << " out of order";
}

} // namespace

// Side k of a joint is the record right after the right side: the left side
// is side 1, there is no side 2.
TEST(JointModelRecord, TwoSidesRightThenLeft) {
  static Joint_Geometry_Block block;
  EXPECT_EQ(sizeof block.Side / sizeof block.Side[0], 2u);
  EXPECT_EQ(&block.Right_Side() + 1, &block.Left_Side());
  EXPECT_EQ(&block.Right_Side(), Get_Connection_Side(&block, SIDE_RIGHT));
  EXPECT_EQ(&block.Left_Side(), Get_Connection_Side(&block, SIDE_LEFT));
  EXPECT_EQ(Get_Connection_Side(&block, 2), nullptr);
  EXPECT_EQ(Get_Connection_Side(&block, -1), nullptr);
  EXPECT_EQ(Get_Connection_Side(static_cast<Joint_Geometry_Block *>(nullptr), 0), nullptr);
}

// Sides 0 right only, 1 left only, 2 both; any other code names no side.
TEST(JointModelRecord, PresentSidesFollowTheSidesCode) {
  static Joint_Geometry_Block block;
  const struct {
    int sides;
    int right, left;
  } cases[] = {{SIDES_RIGHT, 1, 0}, {SIDES_LEFT, 0, 1}, {SIDES_BOTH, 1, 1}, {3, 0, 0}, {-1, 0, 0}};
  for (const auto &c : cases) {
    block.Sides = c.sides;
    EXPECT_EQ(Is_Side_Present(&block, SIDE_RIGHT), c.right) << "Sides " << c.sides;
    EXPECT_EQ(Is_Side_Present(&block, SIDE_LEFT), c.left) << "Sides " << c.sides;
    EXPECT_EQ(Is_Side_Present(&block, 2), 0) << "Sides " << c.sides;
  }
  EXPECT_EQ(Is_Side_Present(nullptr, SIDE_RIGHT), 0);
}

// The model holds the geometry block between the options and the loads; the
// block runs from Configuration to Calculation_State.
TEST(JointModelRecord, GeometryBlockInItsPlace) {
  const size_t model[] = {
      offsetof(Joint_Model, Rule_Edition),   offsetof(Joint_Model, Further_Settings),
      offsetof(Joint_Model, Safety_Factors), offsetof(Joint_Model, Material),
      offsetof(Joint_Model, Bolt),           offsetof(Joint_Model, Component_Set),
      offsetof(Joint_Model, Show_Graphics),  offsetof(Joint_Model, Geometry),
      offsetof(Joint_Model, Loads),          offsetof(Joint_Model, Output),
      offsetof(Joint_Model, Results),        offsetof(Joint_Model, Result_Extremes)};
  Expect_Ascending(model, sizeof model / sizeof model[0], "Joint_Model");
  EXPECT_EQ(offsetof(Joint_Model, Rule_Edition), 0u);

  const size_t block[] = {offsetof(Joint_Geometry_Block, Configuration),
                          offsetof(Joint_Geometry_Block, Reserved_Geometry_Word),
                          offsetof(Joint_Geometry_Block, Sides),
                          offsetof(Joint_Geometry_Block, Beam_Top_Offset),
                          offsetof(Joint_Geometry_Block, Variant),
                          offsetof(Joint_Geometry_Block, Column),
                          offsetof(Joint_Geometry_Block, Side),
                          offsetof(Joint_Geometry_Block, Intermediate_Plate),
                          offsetof(Joint_Geometry_Block, Tension_Plate),
                          offsetof(Joint_Geometry_Block, Strap_Row_Spacing),
                          offsetof(Joint_Geometry_Block, Strap_Bolt),
                          offsetof(Joint_Geometry_Block, Cover_Top),
                          offsetof(Joint_Geometry_Block, Cover_Web),
                          offsetof(Joint_Geometry_Block, Cover_Bottom),
                          offsetof(Joint_Geometry_Block, Rows_Individually),
                          offsetof(Joint_Geometry_Block, L_Stub_Reduction),
                          offsetof(Joint_Geometry_Block, Uniform_Steel_In_Effect),
                          offsetof(Joint_Geometry_Block, Calculation_State)};
  Expect_Ascending(block, sizeof block / sizeof block[0], "Joint_Geometry_Block");
  EXPECT_EQ(offsetof(Joint_Geometry_Block, Configuration), 0u);
  // Nothing follows Calculation_State but padding.
  EXPECT_LE(sizeof(Joint_Geometry_Block),
            offsetof(Joint_Geometry_Block, Calculation_State) + alignof(Joint_Geometry_Block));
}

// The beam part heads a side: Beam first, Diagonal_Angle last before the
// connection; the eight haunch doubles and the six splice doubles are runs
// that the copies take as they are.
TEST(JointModelRecord, SideBeamPartFirst) {
  EXPECT_EQ(offsetof(Connection_Side, Beam), 0u);
  EXPECT_LT(offsetof(Connection_Side, Connection_Section),
            offsetof(Connection_Side, Diagonal_Angle));
  EXPECT_LT(offsetof(Connection_Side, Diagonal_Angle), offsetof(Connection_Side, Connection_Kind));
  EXPECT_EQ(offsetof(Connection_Side, Haunch_Root_Radius) - offsetof(Connection_Side, Beam_Angle),
            7 * sizeof(double));
  EXPECT_EQ(offsetof(Connection_Side, Splice_Weld_Bottom) -
                offsetof(Connection_Side, Splice_Edge_E2),
            5 * sizeof(double));
}

// Row arrays hold 20 entries: spacings, bolts and kinds of a side's rows and
// the spacings of the strap rows.
TEST(JointModelRecord, RowArraysOfTwenty) {
  static Joint_Geometry_Block block;
  const Connection_Side &side = block.Right_Side();
  EXPECT_EQ(sizeof side.Row_Spacing / sizeof(double), 20u);
  EXPECT_EQ(sizeof side.Row_Bolts / sizeof(int32_t), 20u);
  EXPECT_EQ(sizeof side.Row_Kind / sizeof(int32_t), 20u);
  EXPECT_EQ(sizeof block.Strap_Row_Spacing / sizeof(double), 20u);
  // Text fields inside the nested records keep their fixed widths.
  EXPECT_EQ(sizeof side.Beam.name, 40u);
  EXPECT_EQ(sizeof side.End_Plate.material.name, 26u);
}

// The results hang off the model as a pointer; the model, owner of its load
// arrays and remarks, is never copied by assignment, while the geometry
// block and a side are plain records the copy functions fill.
TEST(JointModelRecord, OwnershipAndPlainParts) {
  EXPECT_TRUE((std::is_same<decltype(Joint_Model::Results), Combination_Result *>::value));
  EXPECT_FALSE(std::is_copy_constructible<Joint_Model>::value);
  EXPECT_FALSE(std::is_copy_assignable<Joint_Model>::value);
  EXPECT_TRUE(std::is_standard_layout<Joint_Model>::value);
  EXPECT_TRUE(std::is_trivially_copyable<Joint_Geometry_Block>::value);
  EXPECT_TRUE(std::is_trivially_copyable<Connection_Side>::value);
  EXPECT_TRUE(std::is_trivially_copyable<Column_Part>::value);
  // A zeroed model has no loads, no remarks and no results.
  static Joint_Model zeroed;
  EXPECT_EQ(zeroed.Results, nullptr);
  EXPECT_EQ(zeroed.Loads.Cut_Axes, nullptr);
  EXPECT_EQ(zeroed.Output.remarks, nullptr);
}

// The default set 790271 holds every component but 9 and 15; the settings
// page lists 1 to 12, 19, 20, 15.
TEST(JointModelRecord, ComponentBits) {
  uint32_t set = 0;
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 19, 20}) set |= Component_Bit(id);
  EXPECT_EQ(set, 790271u);
  EXPECT_EQ(set, COMPONENT_SET_DEFAULT);
  EXPECT_EQ(Component_Bit(COMPONENT_PLATE_TENSION_COMPRESSION) & COMPONENT_SET_DEFAULT, 0u);
  EXPECT_EQ(Component_Bit(COMPONENT_THERMAL_LAYER) & COMPONENT_SET_DEFAULT, 0u);
  EXPECT_EQ(Component_Bit(COMPONENT_HAUNCHED_BEAM), 1u << 19);
  EXPECT_EQ(Component_Bit(0), 0u);
  EXPECT_EQ(Component_Bit(33), 0u);

  const int page[COMPONENT_PAGE_COUNT] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
  uint32_t all = 0;
  for (int i = 0; i < COMPONENT_PAGE_COUNT; ++i) {
    EXPECT_EQ(Component_Page_Order[i], page[i]) << "place " << i;
    all |= Component_Bit(Component_Page_Order[i]);
  }
  EXPECT_EQ(all, COMPONENT_SET_DEFAULT | Component_Bit(9) | Component_Bit(15));
}

// The three process-wide models are separate records.
TEST(JointModelRecord, ThreeInstances) {
  EXPECT_NE(&Current_Joint_Model, &Working_Joint_Model);
  EXPECT_NE(&Working_Joint_Model, &Column_Splice_Model);
  EXPECT_NE(&Current_Joint_Model, &Column_Splice_Model);
}

// The fixture: a cleared model, product mode 153 until changed, catalogue
// profiles from DATA (HE 280 A: h 270, b 280, t_w 8, t_f 13) and the annex
// sets of DATA.
TEST_F(JointTest, FixtureEnvironment) {
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Geometry.Sides, 0);
  EXPECT_EQ(model->Loads.Count, 0);
  EXPECT_EQ(CurOb_Application_Number(), 153);
  Use_Application(165);
  EXPECT_EQ(CurOb_Application_Number(), 165);
  ASSERT_NE(getenv("DATA"), nullptr);

  Profile_Record column;
  Init_Profile_HE280A(&column);
  EXPECT_NEAR(column.h, 270, 0.01);
  EXPECT_NEAR(column.b_fo, 280, 0.01);
  EXPECT_NEAR(column.t_w, 8, 0.01);
  EXPECT_NEAR(column.t_fo, 13, 0.01);

  // γM0 1.0, γM1 1.1, γM2 1.25 of the German annex.
  Use_NAD("Deutschland");
  Safety_Factor_Record factors;
  Init_Safety_Factor_Record(&factors);
  factors.Standardised = 1;
  Update_Safety_Factor_Record(&factors);
  EXPECT_NEAR(factors.gamma_M0, 1.0, 1e-9);
  EXPECT_NEAR(factors.gamma_M1, 1.1, 1e-9);
  EXPECT_NEAR(factors.gamma_M2, 1.25, 1e-9);
}
