// Moving internal forces between two reference systems of a section and back.
#include "orvantextr/querschnittswerte_forces.h"

#include <cmath>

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

} // namespace
