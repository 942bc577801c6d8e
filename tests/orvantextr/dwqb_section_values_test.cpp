// The public getter of the model's section values: refusals, the cleared
// record without results, and the computed values where the caller's given
// replacement values enter the model's own published copy.
#include <cmath>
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

// Clearing the model drops the results of its lines: no values, and a walk
// of the results finds none (they referred to lines now free).
TEST_F(DwqbSectionValuesTest, ClearedModelHasNoResults) {
  Build_DWQB_I_Section(30, 15, 0.5, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_NE(DWQB_Model_State.results.root, nullptr);
  Reset_DWQB_Model();
  EXPECT_EQ(DWQB_Model_State.results.root, nullptr);
  DWQB_Section_Values v;
  EXPECT_EQ(Get_DWQB_Section_Values(&v), 0);
  EXPECT_EQ(v.A, 0.0);
}

// An unequal angle with its corner at the origin: the shear centre sits at
// the corner, the centroid well off it, so I_M exceeds I_p by A times the
// squared distance between the two.
TEST_F(DwqbSectionValuesTest, AngleShearCentreIsTakenAboutTheCentroid) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 12, 0);
  Add_DWQB_Node(3, 0, 8);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 1, 3, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Section_Values v;
  ASSERT_EQ(Get_DWQB_Section_Values(&v), 1);
  EXPECT_NEAR(v.yM, 0.0, 0.05);
  EXPECT_NEAR(v.zM, 0.0, 0.05);
  ASSERT_GT(v.yc, 2.0);
  ASSERT_GT(v.zc, 1.0);
  EXPECT_DOUBLE_EQ(v.yM2, v.yM - v.yc);
  EXPECT_DOUBLE_EQ(v.zM2, v.zM - v.zc);
  const double d2 = (v.yM - v.yc) * (v.yM - v.yc) + (v.zM - v.zc) * (v.zM - v.zc);
  EXPECT_NEAR(v.IpM - v.Ip, v.A * d2, 1e-9 * v.IpM);
  EXPECT_NEAR(v.uM * v.uM + v.vM * v.vM, d2, 1e-9 * d2);
  EXPECT_NEAR(v.iM, std::sqrt(v.IpM / v.A), 1e-12 * v.iM);
  EXPECT_NEAR(v.iw, std::sqrt(std::fabs(v.Iw / v.IpM)), 1e-12);
  const double ca = std::cos(v.alpha), sa = std::sin(v.alpha);
  const double eta = (v.yM - v.yc) * ca + (v.zM - v.zc) * sa;
  const double zeta = (v.zM - v.zc) * ca - (v.yM - v.yc) * sa;
  const DWQB_Part_Values *p = DWQB_Model_State.publish_part_values;
  EXPECT_NEAR(v.beta_v, p->r_xi - 2 * eta, 1e-9);
  EXPECT_NEAR(v.beta_u, p->r_eta - 2 * zeta, 1e-9);
}

// A doubly symmetric I placed off the origin: principal axes along y and z,
// the shear centre at the centroid, so the Wagner terms vanish; open, no cells.
TEST_F(DwqbSectionValuesTest, ShiftedDoublySymmetricSection) {
  Build_DWQB_I_Section(30, 15, 0.5, 0.5);
  Move_DWQB_Model(7, 5, 0);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Section_Values v;
  ASSERT_EQ(Get_DWQB_Section_Values(&v), 1);
  EXPECT_NEAR(v.yc, 7, 1e-9);
  EXPECT_NEAR(v.zc, 5, 1e-9);
  EXPECT_NEAR(v.alpha, 0.0, 1e-12);
  EXPECT_NEAR(v.Iu, v.Iy, 1e-9 * v.Iy);
  EXPECT_NEAR(v.Iv, v.Iz, 1e-9 * v.Iy);
  EXPECT_NEAR(v.uM, 0.0, 1e-9);
  EXPECT_NEAR(v.vM, 0.0, 1e-9);
  EXPECT_NEAR(v.IpM, v.Ip, 1e-9 * v.Ip);
  EXPECT_NEAR(v.beta_u, 0.0, 1e-9);
  EXPECT_NEAR(v.beta_v, 0.0, 1e-9);
  EXPECT_EQ(v.cells, 0);
  EXPECT_EQ(v.IT_cells, 0.0);
  EXPECT_EQ(v.perim_in, 0.0);
  EXPECT_EQ(v.IT, v.IT_open);
}

} // namespace
