/*
 * Compares plate stresses and their utilisations with values worked out by hand. Plate forces and
 * a thickness in cm go through the stress calculation, which fills an array of slots with face
 * stresses, extremes and the positions of those extremes, from -1 at the bottom face to 1 at the
 * top. The comparison stress can peak inside the plate, so it is also checked against a
 * brute-force scan. The later tests take such loads on to the limits of the steel grade and call
 * the functions with arguments missing.
 */
#include "orvantextr/plate_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const int32_t S235 = (1 << 16) | 0; // fy 235 N/mm² up to 40 mm

// EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and so fit
// only void functions.
Plate_Stresses Stresses_Of(const Plate_Forces &f, double t) {
  Plate_Stresses s;
  EXPECT_EQ(Calc_Plate_Stresses(&f, &s, t), 1);
  return s;
}

TEST(PlateStresses, MembraneAndBendingOnTheFaces) {
  // t = 1 cm: n_x 200 kN/m gives 20 MN/m², m_x 1 kNm/m gives 6/t² = 60 MN/m².
  Plate_Stresses s = Stresses_Of({200, 0, 0, 0, 0, 1, 0, 0}, 1.0);
  // The faces get 20 + 60 = 80 and 20 - 60 = -40, from which the extremes below follow.
  EXPECT_DOUBLE_EQ(s.slot[PS_TOP_SX], 80.0);
  EXPECT_DOUBLE_EQ(s.slot[PS_BOTTOM_SX], -40.0);
  EXPECT_DOUBLE_EQ(s.slot[PS_MAX_S1], 80.0);
  EXPECT_EQ(s.slot[PS_POS_MAX_S1], 1.0);
  EXPECT_DOUBLE_EQ(s.slot[PS_MIN_S2], -40.0);
  EXPECT_EQ(s.slot[PS_POS_MIN_S2], -1.0);
  EXPECT_DOUBLE_EQ(s.slot[PS_MAX_SHEAR], 40.0); // R of the top face
  EXPECT_EQ(s.slot[PS_POS_MAX_SHEAR], 1.0);
  EXPECT_DOUBLE_EQ(s.slot[PS_MAX_SV], 80.0);
  EXPECT_EQ(s.slot[PS_POS_MAX_SV], 1.0);
  EXPECT_DOUBLE_EQ(s.slot[PS_MAX_ABS], 80.0);
  EXPECT_EQ(s.slot[PS_POS_MAX_ABS], 1.0);
}

TEST(PlateStresses, TransverseShearPeaksAtMidPlane) {
  Plate_Stresses s = Stresses_Of({0, 0, 0, 100, 0, 0, 0, 0}, 1.0);
  // 1.5 * 100 kN/m over 1 cm gives 15 MN/m². The parabola 1 - z² is zero at both faces, and no
  // other stress moves the peak off mid-plane.
  EXPECT_DOUBLE_EQ(s.slot[PS_TXZ], 15.0);
  EXPECT_NEAR(s.slot[PS_MAX_SV], 25.98, 0.005); // √3 · 15
  EXPECT_NEAR(s.slot[PS_POS_MAX_SV], 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(s.slot[PS_MAX_SHEAR], 15.0);
  EXPECT_EQ(s.slot[PS_POS_MAX_SHEAR], 0.0);
}

TEST(PlateStresses, PureInPlaneShear) {
  Plate_Stresses s = Stresses_Of({0, 0, 10, 0, 0, 0, 0, 0}, 1.0);
  for (int face : {PS_BOTTOM_SX, PS_TOP_SX}) {
    // Both faces share one slot layout behind their SX slot. With a shear stress of 1 alone the
    // principal stresses are 1 and -1, the radius 1 and the direction 45 degrees.
    EXPECT_DOUBLE_EQ(s.slot[face + 2], 1.0);
    EXPECT_DOUBLE_EQ(s.slot[face + 3], 1.0);
    EXPECT_DOUBLE_EQ(s.slot[face + 4], -1.0);
    EXPECT_DOUBLE_EQ(s.slot[face + 5], 1.0);
    EXPECT_DOUBLE_EQ(s.slot[face + 6], 45.0);
  }
}

TEST(PlateStresses, ZeroThicknessGivesZeroStresses) {
  Plate_Stresses s = Stresses_Of({200, 50, 10, 100, 30, 1, 2, 3}, 0.0);
  for (int i = 0; i <= PS_MAX_SV; ++i) EXPECT_EQ(s.slot[i], 0.0) << "slot " << i;
}

// σ_v through the thickness by a fine scan, independent of the cubic's roots.
double Scanned_Max_Sv(const Plate_Forces &f, double t) {
  // a turns kN/m over cm into MN/m², b is 6/t² in the same units, and c is the 1.5-fold peak of
  // the shear parabola. For t = 1.2 they are about 0.0833, 41.67 and 0.125.
  double a = 0.1 / t, b = 0.6 / (t * t) * 100.0, c = 1.5 * a;
  double best = 0.0;
  for (int i = 0; i <= 200000; ++i) {
    double z = -1.0 + i * 1e-5;
    double sx = a * f.n_x + b * f.m_x * z, sy = a * f.n_y + b * f.m_y * z;
    double txy = a * f.n_xy + b * f.m_xy * z;
    double txz = c * f.v_x * (1 - z * z), tyz = c * f.v_y * (1 - z * z);
    double v = sx * sx + sy * sy - sx * sy + 3 * (txy * txy + txz * txz + tyz * tyz);
    if (v > best) best = v;
  }
  return std::sqrt(best);
}

TEST(PlateStresses, ComparisonStressMatchesAScanThroughTheThickness) {
  const Plate_Forces cases[] = {
      {50, 0, 0, 300, 0, 0.2, 0, 0},      // interior maximum off mid-plane
      {0, 0, 0, 200, 150, 0.1, -0.05, 0}, // shear with weak bending
      {-100, 40, 20, 80, -60, 0.5, 0.3, 0.2}, {0, 0, 30, 250, 0, 0, 0, 0.1}, // twisting moment
      {300, 0, 0, 10, 0, 2.0, 0, 0}, // bending dominates: a face wins
  };
  for (const Plate_Forces &f : cases) {
    // With t = 1 a wrong power of the thickness would go unnoticed; 1.2 exposes it.
    Plate_Stresses s = Stresses_Of(f, 1.2);
    EXPECT_NEAR(s.slot[PS_MAX_SV], Scanned_Max_Sv(f, 1.2), 1e-4) << f.n_x << " " << f.v_x;
    EXPECT_LE(std::fabs(s.slot[PS_POS_MAX_SV]), 1.0);
  }
}

TEST(PlateCheck, UtilisationsOfS235) {
  Plate_Check_Input in = {};
  in.t = 1.0;
  in.flags = Plate_Check_Principal | Plate_Check_Shear | Plate_Check_Comparison;
  in.grade = S235;
  in.gamma_M = 1.0;
  Plate_Forces f = {200, 0, 0, 0, 0, 1, 0, 0};
  Plate_Stresses s;
  Plate_Utilisation u;
  ASSERT_EQ(Check_Plate_Stresses(&in, &f, &s, &u), 1);
  EXPECT_DOUBLE_EQ(u.slot[PU_COMPRESSION], 40.0 / 235.0);
  EXPECT_DOUBLE_EQ(u.slot[PU_TENSION], 80.0 / 235.0);
  EXPECT_NEAR(u.slot[PU_SHEAR], 40.0 * std::sqrt(3.0) / 235.0, 1e-12);
  EXPECT_DOUBLE_EQ(u.slot[PU_COMPARISON], 80.0 / 235.0);
  // The comparison stress only ties with tension: tension keeps the lead.
  EXPECT_DOUBLE_EQ(u.slot[PU_MAX], 80.0 / 235.0);
  EXPECT_DOUBLE_EQ(u.slot[PU_MAX_NORMAL], 80.0 / 235.0);
  EXPECT_EQ(u.slot[PU_POS_MAX], 1.0);
}

TEST(PlateCheck, FlagsAndZeroPartialFactor) {
  // 200 kN/m on 1 cm is 20 MN/m² of tension through the whole thickness, so the compression check
  // finds nothing, and gamma_M = 0 yields utilisations of 0 instead of a division by zero.
  Plate_Forces tension_only = {200, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    int32_t flags;
    double gamma_M;
    double u_c, u_t, u_max;
  } cases[] = {
      {Plate_Check_Compression, 1.0, 0, 0, 0},
      {Plate_Check_Tension, 1.0, 0, 20.0 / 235.0, 20.0 / 235.0},
      {Plate_Check_Principal | Plate_Check_Comparison, 0.0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    Plate_Check_Input in = {};
    in.t = 1.0;
    in.flags = c.flags;
    in.grade = S235;
    in.gamma_M = c.gamma_M;
    Plate_Stresses s;
    Plate_Utilisation u;
    ASSERT_EQ(Check_Plate_Stresses(&in, &tension_only, &s, &u), 1);
    EXPECT_DOUBLE_EQ(u.slot[PU_COMPRESSION], c.u_c) << c.flags;
    EXPECT_DOUBLE_EQ(u.slot[PU_TENSION], c.u_t) << c.flags;
    EXPECT_DOUBLE_EQ(u.slot[PU_MAX], c.u_max) << c.flags;
    EXPECT_EQ(u.slot[PU_COMPARISON], 0.0);
  }
}

TEST(PlateCheck, MissingArgumentsGiveZero) {
  Plate_Check_Input in = {};
  Plate_Forces f = {};
  Plate_Stresses s;
  Plate_Utilisation u;
  Plate_Design_Strengths limits = {};
  EXPECT_EQ(Check_Plate_Stresses(nullptr, &f, &s, &u), 0);
  EXPECT_EQ(Check_Plate_Stresses(&in, &f, &s, nullptr), 0);
  EXPECT_EQ(Calc_Plate_Stresses_For(&in, nullptr, &s), 0);
  EXPECT_EQ(Calc_Plate_Utilisation(4, &limits, nullptr, &u), 0);
}

} // namespace
