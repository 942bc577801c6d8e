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

// The derived fields from hand-made result records: shear centre (5, -1)
// with the centroid at (2, 3) lies (3, -4) off it, so I_M = I_p + A 25
// whatever the principal angle.
TEST(DwqbSectionValuesFill, DerivedFieldsByHand) {
  DWQB_Result_Record root = {};
  root.count = 1;
  double *I = root.integrals.v;
  I[DWQB_I_YMIN] = -1;
  I[DWQB_I_YMAX] = 6;
  I[DWQB_I_ZMIN] = -2;
  I[DWQB_I_ZMAX] = 9;
  I[DWQB_I_PERIM_OUT] = 30;
  I[DWQB_I_PERIM_IN] = 4;
  I[DWQB_I_IT_OPEN] = 1.5;
  I[DWQB_I_IT_CELLS] = 2.5;
  I[DWQB_I_Q1Q1] = 1.2;
  I[DWQB_I_Q1Q2] = 0.1;
  I[DWQB_I_Q2Q2] = 2.0;
  DWQB_Part_Values p = {};
  p.A = 20;
  p.yc = 2;
  p.zc = 3;
  p.alpha = 0.3;
  p.Iy = 100;
  p.Iz = 50;
  p.Iyz = 10;
  p.I_xi = 120;
  p.I_eta = 30;
  p.r_xi = 0.4;
  p.r_eta = -0.2;
  p.Wy_min = -25;
  p.Wy_max = 20;
  p.Wz_min = -10;
  p.Wz_max = 12.5;
  p.xi_min = -3;
  p.xi_max = 4;
  p.eta_min = -5;
  p.eta_max = 6;
  p.Wxi_min = -24;
  p.Wxi_max = 20;
  p.Weta_min = -6;
  p.Weta_max = 7.5;
  // y_M, z_M, w_min, w_max, I_w, I_w0, A_w1, A_w2, r_w
  DWQB_Warping_Values w = {{5, -1, 0, 4, 80, 90, 3, 4, 0.7}};
  DWQB_Section_Values v;
  ASSERT_EQ(Fill_DWQB_Section_Values(&v, &root, &p, &w), 1);

  const double ca = std::cos(0.3), sa = std::sin(0.3);
  const double eta = 3 * ca - 4 * sa, zeta = -3 * sa - 4 * ca;
  EXPECT_DOUBLE_EQ(v.width_y, 7);
  EXPECT_DOUBLE_EQ(v.height_z, 11);
  EXPECT_DOUBLE_EQ(v.width_u, 7);
  EXPECT_DOUBLE_EQ(v.height_v, 11);
  EXPECT_DOUBLE_EQ(v.perim, 34);
  EXPECT_DOUBLE_EQ(v.iy, std::sqrt(5.0));
  EXPECT_DOUBLE_EQ(v.iyz, std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(v.Wy_min, 25);
  EXPECT_DOUBLE_EQ(v.Wy, 20);
  EXPECT_DOUBLE_EQ(v.Wz, 10);
  EXPECT_DOUBLE_EQ(v.Ip, 150);
  EXPECT_DOUBLE_EQ(v.Wu, 20);
  EXPECT_DOUBLE_EQ(v.Wv, 6);
  EXPECT_DOUBLE_EQ(v.yM, 5);
  EXPECT_DOUBLE_EQ(v.zM, -1);
  EXPECT_DOUBLE_EQ(v.yM2, 3);
  EXPECT_DOUBLE_EQ(v.zM2, -4);
  EXPECT_NEAR(v.uM, eta, 1e-14);
  EXPECT_NEAR(v.vM, zeta, 1e-14);
  EXPECT_NEAR(v.IpM, 650, 1e-12);
  EXPECT_NEAR(v.iM, std::sqrt(650.0 / 20), 1e-14);
  EXPECT_NEAR(v.iw, std::sqrt(80.0 / 650), 1e-14);
  EXPECT_DOUBLE_EQ(v.Iw, 80);
  EXPECT_DOUBLE_EQ(v.Iw_c, 90);
  EXPECT_DOUBLE_EQ(v.Iwz, 3);
  EXPECT_DOUBLE_EQ(v.Iwy, 4);
  // w_min = 0: its modulus and the smaller one are 0.
  EXPECT_EQ(v.Ww1, 0.0);
  EXPECT_DOUBLE_EQ(v.Ww2, 20);
  EXPECT_EQ(v.Ww, 0.0);
  EXPECT_DOUBLE_EQ(v.IT, 4);
  EXPECT_DOUBLE_EQ(v.Avy, 20 / 1.2);
  EXPECT_DOUBLE_EQ(v.Avz, 10);
  const double k1 = 1.2 * ca * ca + 2.0 * sa * sa + 0.2 * sa * ca;
  const double k2 = 1.2 * sa * sa + 2.0 * ca * ca - 0.2 * sa * ca;
  EXPECT_NEAR(v.ku, k1, 1e-14);
  EXPECT_NEAR(v.kv, k2, 1e-14);
  EXPECT_NEAR(v.Avu, 20 / k1, 1e-12);
  EXPECT_NEAR(v.beta_v, 0.4 - 2 * eta, 1e-14);
  EXPECT_NEAR(v.beta_u, -0.2 - 2 * zeta, 1e-14);
  EXPECT_DOUBLE_EQ(v.wr2, 0.7);
}

// |A| <= 0.001: radii and i_M are 0; shear coefficients 0 give the area
// itself as shear areas.
TEST(DwqbSectionValuesFill, TinyAreaHasNoRadii) {
  DWQB_Result_Record root = {};
  DWQB_Part_Values p = {};
  p.A = 0.0005;
  p.Iy = p.Iz = p.Iyz = p.I_xi = p.I_eta = 1e-6;
  DWQB_Warping_Values w = {{1, 1, 0, 0, 0, 0, 0, 0, 0}};
  DWQB_Section_Values v;
  ASSERT_EQ(Fill_DWQB_Section_Values(&v, &root, &p, &w), 1);
  const double radii[] = {v.iy, v.iz, v.iyz, v.iu, v.iv, v.ip, v.iM};
  for (double r : radii) EXPECT_EQ(r, 0.0);
  const double areas[] = {v.Avy, v.Avz, v.Avu, v.Avv};
  for (double a : areas) EXPECT_EQ(a, 0.0005);
  EXPECT_EQ(v.iw, 0.0); // I_w = 0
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
