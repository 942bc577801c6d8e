// Moving internal forces between two reference systems of a section and back.
#include "orvantextr/querschnittswerte_forces.h"

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

namespace {

const double START[8] = {100.0, 20.0, -30.0, 4.0, 50.0, -60.0, 7.0, 8.0};

TEST(SectionForceTransform, LeversByHand) {
  struct Case {
    double ref[8]; // y0 z0 omega alpha yN zN yM zM
    double expect[8];
  } cases[] = {
      // Nothing to move: unchanged.
      {{0, 0, 0, 0, 0, 0, 0, 0}, {100, 20, -30, 4, 50, -60, 7, 8}},
      // Torsion point 2 to the right: Mw - Vz·2 = 67, B - 2·My = -92.
      {{1, 0, 0, 0, 1, 0, 3, 0}, {100, 20, -30, 4, 50, -60, 67, -92}},
      // Torsion point 2 up: Mw + Vy·2 = 47, B - 2·Mz = 128.
      {{0, 1, 0, 0, 0, 1, 0, 3}, {100, 20, -30, 4, 50, -60, 47, 128}},
      // omega 0.5: B + 0.5·N = 58.
      {{0, 0, 0.5, 0, 0, 0, 0, 0}, {100, 20, -30, 4, 50, -60, 7, 58}},
      // N acts at (0.1, 0.2): Mz + 10 = -50, My - 20 = 30.
      {{0, 0, 0, 0, 0.1, 0.2, 0, 0}, {100, 20, -30, 4, 30, -50, 7, 8}},
  };
  for (const Case &c : cases) {
    double f[8];
    for (int i = 0; i < 8; ++i) f[i] = START[i];
    const double *r = c.ref;
    EXPECT_EQ(Transform_Section_Forces(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], f), 0);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], c.expect[i], 1e-12) << i;
    // And back to where it started.
    EXPECT_EQ(Transform_Section_Forces_Back(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], f), 0);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], START[i], 1e-12) << i;
  }
}

TEST(SectionForceTransform, QuarterTurnAndFullRoundTrip) {
  double f[8] = {0, 1, 0, 0, 1, 0, 0, 0};
  Transform_Section_Forces(0, 0, 0, M_PI / 2, 0, 0, 0, 0, f);
  EXPECT_NEAR(f[4], 0.0, 1e-15);  // My
  EXPECT_NEAR(f[5], -1.0, 1e-15); // Mz
  EXPECT_NEAR(f[1], 0.0, 1e-15);  // Vy
  EXPECT_NEAR(f[2], -1.0, 1e-15); // Vz

  // All levers at once, then back: the starting forces up to rounding.
  double g[8];
  for (int i = 0; i < 8; ++i) g[i] = START[i];
  Transform_Section_Forces(0.3, -0.2, 1.5, 0.7, 0.9, 0.4, -0.6, 1.1, g);
  EXPECT_GT(fabs(g[7] - START[7]), 1.0);
  Transform_Section_Forces_Back(0.3, -0.2, 1.5, 0.7, 0.9, 0.4, -0.6, 1.1, g);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], START[i], 1e-9) << i;
}

TEST(SectionValuesState, ResetEmptiesTheRecordButKeepsTheCacheKey) {
  Set_DWQB_Extended_Mode(1);
  Invalidate_Querschnittswerte_Cache();
  Section_Request r;
  memset(&r, 0, sizeof(r));
  r.code = 1;
  Section_Request_Dimensions d;
  memset(&d, 0, sizeof(d));
  const float dims[4] = {20, 10, 0.56f, 0.85f};
  memcpy(d.f, dims, sizeof(dims));
  const char *text = "    I-Querschnitt                       ";
  ASSERT_EQ(Calc_Querschnittswerte(nullptr, &r, text, &d, SECTION_KIND_PRINCIPAL, nullptr), 0);
  ASSERT_GT(Get_Querschnittswerte_Stress_Point_Count(), 0);
  ASSERT_GT(Get_Querschnittswerte_Element_Count(), 0);
  // A turned principal direction and stresses of an evaluation to forget.
  Querschnittswerte.cos_alpha = 0.6;
  Querschnittswerte.sin_alpha = 0.8;
  const double n_only[8] = {100, 0, 0, 0, 0, 0, 0, 0};
  Calc_Stress_Point_Extremes(n_only);
  ASSERT_GT(Get_Querschnittswerte_Extremes()->max[STRESS_SIGMA], 0.0);

  EXPECT_EQ(Reset_Querschnittswerte_State(), 0);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u);
  EXPECT_EQ(Get_Querschnittswerte_Stress_Point_Count(), 0);
  EXPECT_EQ(Get_Querschnittswerte_Element_Count(), 0);
  EXPECT_EQ(Get_Querschnittswerte_Stress_Point(0), nullptr);
  EXPECT_EQ(Get_Querschnittswerte_Element(0, nullptr, nullptr, nullptr), -2);
  EXPECT_EQ(Get_Querschnittswerte_Extremes()->max[STRESS_SIGMA], 0.0);
  EXPECT_EQ(Querschnittswerte.points[0].c_N, 0.0);
  EXPECT_EQ(Querschnittswerte.elements[0].ct, 0.0);
  EXPECT_EQ(Querschnittswerte.cos_alpha, 1.0);
  EXPECT_EQ(Querschnittswerte.sin_alpha, 0.0);

  // The key still matches: the same request finds an empty record (1) and
  // recomputes only once the cache is marked outdated.
  EXPECT_EQ(Calc_Querschnittswerte(nullptr, &r, text, &d, SECTION_KIND_PRINCIPAL, nullptr), 1);
  Invalidate_Querschnittswerte_Cache();
  EXPECT_EQ(Calc_Querschnittswerte(nullptr, &r, text, &d, SECTION_KIND_PRINCIPAL, nullptr), 0);
  EXPECT_GT(Get_Querschnittswerte_Stress_Point_Count(), 0);
  Invalidate_Querschnittswerte_Cache();
  Reset_Querschnittswerte_State();
}

} // namespace
