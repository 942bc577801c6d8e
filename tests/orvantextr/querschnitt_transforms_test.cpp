// Placements, strain planes and force records: copies, transforms and their
// inverses, value records, initial strains and node bounds.
#include "orvantextr/querschnitt_transforms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orvantextr/querschnitt_integration.h"

namespace {

// Checks the section geometry helpers in two ways: against numbers worked by hand, and by round
// trips in which a transform followed by its inverse must give back the start. Positions follow
// one convention throughout, a shift first and then a turn into the rotated axes, and forces,
// strain planes and node bounds are tested against it. Two settings live outside the tests, the
// result scale and the calculation mode, and the tests that change them put them back so that the
// test order does not matter.
const double Pi = 3.14159265358979323846;

TEST(QuerschnittTransforms, PlacementCopyAndInverse) {
  struct Case {
    Querschnitt_Placement in;
    int flags;
    Querschnitt_Placement out;
  } cases[] = {
      {{0, 0, 0.3}, 1, {0, 0, -0.3}},
      {{0, 0, 0.3}, 0, {0, 0, 0.3}},
      {{2, 3, 0}, 1, {-2, -3, 0}},
      // (dy cos + dz sin, dy sin - dz cos) at 90°: (-3, 2 - 0)
      {{2, 3, Pi / 2}, 1, {-3, 2, -Pi / 2}},
  };
  for (const Case &c : cases) {
    Querschnitt_Placement p = c.in;
    // Source and target are the same record, so each input must be read before its field is
    // overwritten. In the 90° case, storing ys = -3 first would turn zs into -3 instead of 2.
    ASSERT_EQ(Copy_Placement(&p, &p, c.flags), 1); // in place
    EXPECT_NEAR(p.ys, c.out.ys, 1e-12);
    EXPECT_NEAR(p.zs, c.out.zs, 1e-12);
    EXPECT_NEAR(p.angle, c.out.angle, 1e-12);
  }
  // The inverse undoes the placement of a node (y, z) -> (y', z').
  const Querschnitt_Placement p = {0.4, -1.2, 0.7};
  Querschnitt_Placement q;
  Copy_Placement(&p, &q, 1);
  // Shift first, then turn. The inverse shift is therefore the image of the old origin, (-(dy c +
  // dz s), dy s - dz c), and not simply (-dy, -dz).
  auto place = [](const Querschnitt_Placement &pl, double y, double z, double *yo, double *zo) {
    double c = cos(pl.angle), s = sin(pl.angle);
    *yo = c * (y - pl.ys) + s * (z - pl.zs);
    *zo = c * (z - pl.zs) - s * (y - pl.ys);
  };
  double y1, z1, y2, z2;
  place(p, 1.5, 2.5, &y1, &z1);
  place(q, y1, z1, &y2, &z2);
  EXPECT_NEAR(y2, 1.5, 1e-12);
  EXPECT_NEAR(z2, 2.5, 1e-12);
  EXPECT_EQ(Copy_Placement(nullptr, &q, 0), 0);
}

TEST(QuerschnittTransforms, ForcesThereAndBack) {
  const Section_Forces start = {-300, 20, -5, 1.5};
  struct Case {
    double dy, dz, phi;
    int flags;
  } cases[] = {{0.1, -0.2, 0.0, 0}, {0.1, -0.2, 0.6, 0}, {-0.3, 0.05, 2.0, 1}, {0, 0, -1.1, 0}};
  for (const Case &c : cases) {
    Section_Forces f = start;
    ASSERT_EQ(Transform_Forces_To_Placement(&f, c.dy, c.dz, c.phi, &f, c.flags), 1);
    // Both directions get the same flags, so the case with flag 1 must also cancel out.
    ASSERT_EQ(Transform_Forces_From_Placement(&f, c.dy, c.dz, c.phi, &f, c.flags), 1);
    EXPECT_NEAR(f.N, start.N, 1e-9);
    EXPECT_NEAR(f.My, start.My, 1e-9);
    EXPECT_NEAR(f.Mz, start.Mz, 1e-9);
    // W is compared exactly: neither direction may alter it, not even by rounding.
    EXPECT_EQ(f.W, start.W);
  }
  // By hand: shift only, My' = My - dz N, Mz' = Mz + dy N.
  Section_Forces f;
  Transform_Forces_To_Placement(&start, 0.1, -0.2, 0.0, &f, 0);
  EXPECT_NEAR(f.My, 20 - 60, 1e-12);
  EXPECT_NEAR(f.Mz, -5 - 30, 1e-12);
  // A quarter turn: My'' = Mz', Mz'' = -My'.
  Transform_Forces_To_Placement(&start, 0.0, 0.0, Pi / 2, &f, 0);
  EXPECT_NEAR(f.My, -5, 1e-12);
  EXPECT_NEAR(f.Mz, -20, 1e-12);
  Querschnitt_Placement p = {0.1, -0.2, 0.6};
  Section_Forces g;
  Transform_Forces_To_Placement(&start, 0.1, -0.2, 0.6, &f, 1);
  Transform_Forces_To_Placement_By_Record(&start, &p, &g, 1);
  // Exact equality: the record variant must do the same arithmetic as the one with separate
  // arguments.
  EXPECT_EQ(f.My, g.My);
  Transform_Forces_From_Placement_By_Record(&g, &p, &g, 1);
  EXPECT_NEAR(g.My, start.My, 1e-9);
  EXPECT_EQ(Transform_Forces_To_Placement_By_Record(&start, nullptr, &g, 0), 0);
}

TEST(QuerschnittTransforms, StrainPlaneShiftAndTurn) {
  // The strain at a point is the same in both systems.
  const Strain_Plane plane = {0.4, -1.0, 0.02, 0.0};
  const double dy = 3.0, dz = -2.0, phi = 0.25;
  Strain_Plane moved;
  // eps0 becomes the strain at the new origin: -1.0 + 0.02 (3 cos 0.4 - 2 sin 0.4) = -0.9603. The
  // curvature stays and the angle drops by phi.
  ASSERT_EQ(Transform_Strain_Plane(&plane, dy, dz, phi, &moved, 0), 1);
  EXPECT_NEAR(moved.angle, 0.4 - 0.25, 1e-15);
  const double y = 7.0, z = 5.0;
  const double c = cos(phi), s = sin(phi);
  const double yl = c * (y - dy) + s * (z - dz), zl = c * (z - dz) - s * (y - dy);
  double e_global, e_local;
  Calc_Strain_At_Point(nullptr, &plane, y, z, &e_global);
  Calc_Strain_At_Point(nullptr, &moved, yl, zl, &e_local);
  EXPECT_NEAR(e_local, e_global, 1e-12);
  EXPECT_NEAR(e_global, -1.0 + 0.02 * (7 * cos(0.4) + 5 * sin(0.4)), 1e-15);
  // The inverse flag takes it back; the angle is not brought into a range.
  Querschnitt_Placement p = {dy, dz, phi};
  Strain_Plane back;
  Transform_Strain_Plane_By_Placement(&moved, &p, &back, 1);
  EXPECT_NEAR(back.eps0, plane.eps0, 1e-12);
  EXPECT_NEAR(back.angle, plane.angle, 1e-15);
  Strain_Plane negative = {0.1, 0, 1, 0};
  Transform_Strain_Plane(&negative, 0, 0, 0.3, &negative, 0);
  EXPECT_NEAR(negative.angle, -0.2, 1e-15);
}

TEST(QuerschnittTransforms, PolarPlanes) {
  // The expected plane is -s (a + b y + c z) in polar form. For {0.5, 3, 4, 1} that is -0.5 - 3y -
  // 4z: eps0 -0.5, curvature 5, angle atan2(-4, -3) + 2 pi = 4.069. With b = c = 0 no direction
  // exists and the angle is 0.
  struct Case {
    double a, b, c, s;
    Strain_Plane out;
  } cases[] = {
      {1, 0, 0, 2, {0, -2, 0, 0}},
      {0, 0, 1, -1, {Pi / 2, 0, 1, 0}},
      {0, 0, 1, 1, {3 * Pi / 2, 0, 1, 0}}, // negative angle moved into [0, 2pi)
      {0.5, 3, 4, 1, {atan2(-4.0, -3.0) + 2 * Pi, -0.5, 5, 0}},
  };
  for (const Case &c : cases) {
    Strain_Plane out;
    ASSERT_EQ(Make_Polar_Strain_Plane(c.a, c.b, c.c, c.s, &out), 1);
    EXPECT_NEAR(out.angle, c.out.angle, 1e-15);
    EXPECT_EQ(out.eps0, c.out.eps0);
    EXPECT_NEAR(out.curvature, c.out.curvature, 1e-15);
    EXPECT_EQ(out.d, 0.0);
  }
}

TEST(QuerschnittTransforms, ValueRecordsAndResultScale) {
  double a[4] = {1, 2, 3, 4};
  const double b[4] = {2, 0.5, -1, 0};
  // Filled with nines so that the zeros below prove the record was written; a null operand counts
  // as zeros.
  double out[4] = {9, 9, 9, 9};
  EXPECT_EQ(Add_Value_Records(nullptr, nullptr, out), 1);
  for (double v : out) EXPECT_EQ(v, 0.0);
  Add_Value_Records(a, nullptr, out);
  EXPECT_EQ(out[3], 4.0);
  Add_Value_Records(a, b, a); // in place
  EXPECT_EQ(a[0], 3.0);
  EXPECT_EQ(a[2], 2.0);
  EXPECT_EQ(Add_Value_Records(a, b, nullptr), 0);
  // The product replaces the first record: {3, 2.5, 2, 4} times b gives {6, 1.25, -2, 0}.
  Multiply_Value_Records(a, b);
  EXPECT_EQ(a[0], 6.0);
  EXPECT_EQ(a[1], 1.25);
  EXPECT_EQ(a[3], 0.0);

  double r[4] = {1, 1, 1, 1};
  // A null scale means factor 1 for every component.
  Set_Querschnitt_Result_Scale(nullptr);
  EXPECT_EQ(Apply_Resultant_Scale(r), 1);
  EXPECT_EQ(r[1], 1.0);
  const double scale[4] = {1000, 0.5, 2, 1};
  Set_Querschnitt_Result_Scale(scale);
  Apply_Resultant_Scale(r);
  EXPECT_EQ(r[0], 1000.0);
  EXPECT_EQ(r[1], 0.5);
  // The scale outlasts the call, so it is cleared here for the tests that follow.
  Set_Querschnitt_Result_Scale(nullptr);
  EXPECT_EQ(Apply_Resultant_Scale(nullptr), 0);
}

TEST(QuerschnittTransforms, InitialStrainNeedsModeAndActivePlane) {
  // The mode is shared state. Only EXPECT checks follow, which do not leave the test on failure,
  // so the restore at the end is still reached.
  const int saved = Get_Querschnitt_Calc_Mode();
  const Initial_Strain_Plane active = {1, 2, 3, Initial_Strain_Plane_Active};
  const Initial_Strain_Plane inactive = {1, 2, 3, 0};
  Set_Querschnitt_Calc_Mode(0x10000);
  EXPECT_EQ(Eval_Initial_Strain(&active, 1, 1), 6.0);
  // 1 + 2 y + 3 z at (-1, 0.5): 1 - 2 + 1.5 = 0.5.
  EXPECT_EQ(Eval_Initial_Strain(&active, -1, 0.5), 0.5);
  EXPECT_EQ(Eval_Initial_Strain(&inactive, 1, 1), 0.0);
  EXPECT_EQ(Eval_Initial_Strain(nullptr, 1, 1), 0.0);
  Set_Querschnitt_Calc_Mode(0);
  EXPECT_EQ(Eval_Initial_Strain(&active, 1, 1), 0.0);
  Set_Querschnitt_Calc_Mode(saved);
}

TEST(QuerschnittTransforms, NodeBounds) {
  Querschnitt *s = New_Querschnitt(1, 0);
  // Sentinel values, to show that a section without nodes leaves the bounds alone although the
  // call returns 1.
  double b[4] = {7, 7, 7, 7};
  EXPECT_EQ(Calc_Querschnittsknoten_Bounds(s, b, 0), 1);
  EXPECT_EQ(b[0], 7.0); // no nodes: unchanged
  const double yz[3][2] = {{1, 2}, {-3, 0.5}, {2, -4}};
  for (const auto &p : yz) Add_Querschnittsknoten(s, New_Querschnittsknoten(0, p[0], p[1]));
  Set_Querschnitt_Placement(s, 1.0, 0.0, 0.0, 0);
  Prepare_Querschnitt(s, 0);
  // Flag 0 gives the bounds of the nodes' own coordinates, in the order y min, y max, z min, z
  // max; the placement has no effect.
  Calc_Querschnittsknoten_Bounds(s, b, 0);
  EXPECT_EQ(b[0], -3.0);
  EXPECT_EQ(b[1], 2.0);
  EXPECT_EQ(b[2], -4.0);
  EXPECT_EQ(b[3], 2.0);
  // Flag 1 gives the placed coordinates: with ys = 1 and no turn, y from -3 to 2 becomes -4 to 1.
  Calc_Querschnittsknoten_Bounds(s, b, 1);
  EXPECT_EQ(b[0], -4.0);
  EXPECT_EQ(b[1], 1.0);
  EXPECT_EQ(Calc_Querschnittsknoten_Bounds(nullptr, b, 0), 0);
  Free_Querschnitt(s);
}

} // namespace
