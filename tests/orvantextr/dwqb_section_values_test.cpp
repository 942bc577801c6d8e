// The public getter of the model's section values: refusals, the cleared
// record without results, and the computed values where the caller's given
// replacement values enter the model's own published copy.
#include <cstring>

#include <gtest/gtest.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

namespace {

class DwqbSectionValuesTest : public DWQB_Mode_Test {
protected:
  DwqbSectionValuesTest() : DWQB_Mode_Test(1) {}
};

TEST_F(DwqbSectionValuesTest, NullOrNoResultsGiveZeroAndAClearedRecord) {
  EXPECT_EQ(Get_DWQB_Section_Values(nullptr), 0);
  DWQB_Model &m = DWQB_Model_State;
  DWQB_Result_Record *root = m.results.root;
  DWQB_Part_Values *part = m.publish_part_values;
  m.results.root = nullptr;
  m.publish_part_values = nullptr;
  DWQB_Section_Values v;
  memset(&v, 0x5a, sizeof v);
  EXPECT_EQ(Get_DWQB_Section_Values(&v), 0);
  DWQB_Section_Values zero;
  memset(&zero, 0, sizeof zero);
  EXPECT_EQ(memcmp(&v, &zero, sizeof v), 0);
  m.results.root = root;
  m.publish_part_values = part;
}

TEST_F(DwqbSectionValuesTest, GivesTheComputedValuesNotTheGivenOnes) {
  // Centre-line I 30 x 15, walls 0.5: flanges 15 x 0.5, web 29.5 x 0.5.
  Build_DWQB_I_Section(30, 15, 0.5, 0.5);
  DWQB_Section_Record &s = DWQB_Model_State.section;
  s.table.flags = DWQB_Flag_Given_Area | DWQB_Flag_Given_IT;
  s.values.v[DWQB_V_A] = 40;
  s.values.v[DWQB_V_IT] = 3.5;
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_DOUBLE_EQ(DWQB_Model_State.section_values.A, 40.0);
  DWQB_Section_Values v;
  ASSERT_EQ(Get_DWQB_Section_Values(&v), 1);
  EXPECT_NEAR(v.A, 2 * 15 * 0.5 + 29.5 * 0.5, 1e-9);
  EXPECT_NE(v.IT, 3.5);
  EXPECT_GT(v.IT, 0.0);
  EXPECT_EQ(v.parts, 1);
  EXPECT_EQ(v.cells, 0);
  // Doubly symmetric: principal axes along y and z, shear centre at the
  // centroid.
  EXPECT_NEAR(v.alpha, 0.0, 1e-12);
  EXPECT_NEAR(v.yM - v.yc, 0.0, 1e-9);
  EXPECT_NEAR(v.zM - v.zc, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(v.IT, v.IT_open + v.IT_cells);
}

// A failed analysis leaves the earlier results in the model: the getter
// must not hand them out.
TEST_F(DwqbSectionValuesTest, FailedAnalysisGivesNoValues) {
  Build_DWQB_I_Section(30, 15, 0.5, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Section_Values v;
  ASSERT_EQ(Get_DWQB_Section_Values(&v), 1);
  Build_DWQB_Single_Wall(0, 0, 0, 0, 1.0); // zero length
  ASSERT_NE(Calc_DWQB(), 0);
  EXPECT_EQ(Get_DWQB_Section_Values(&v), 0);
  EXPECT_EQ(v.A, 0.0);
}

} // namespace
