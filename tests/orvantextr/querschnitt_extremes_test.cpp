// Strain extremes, the plane through two fibre strains, limit-plane
// extremes and derivatives, tension and compression resultants and the
// mean pre-strain plane, on small sections worked by hand.
#include "orvantextr/querschnitt_extremes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_rect_util.h"
#include "orvantextr/querschnitt_state.h"

namespace {

const double E_Steel = 235000.0 / 1.11905;

TEST(QuerschnittExtremes, PlaneExtremesAndFibrePlane) {
  Querschnitt *s = New_Querschnitt(1, 0);
  Spannungsdehnungslinie *concrete = Add_Concrete_Law(s, 1);
  Add_Rectangle(s, concrete, -100, 100, -10, 10);
  Strain_Extent e;
  const Strain_Plane unit = {0.0, 0.0, 1.0, 0.0};
  ASSERT_EQ(Calc_Strain_Plane_Extremes(s, &unit, &e), 1);
  EXPECT_NEAR(e.one_sided_min, -100, 1e-9);
  EXPECT_NEAR(e.one_sided_max, 100, 1e-9);
  // No two-sided group: that pair takes the one-sided values.
  EXPECT_NEAR(e.two_sided_min, -100, 1e-9);
  EXPECT_NEAR(e.two_sided_max, 100, 1e-9);
  EXPECT_EQ(Calc_Strain_Plane_Extremes(nullptr, &unit, &e), 0);
  EXPECT_EQ(Calc_Strain_Plane_Extremes(s, nullptr, &e), 0);

  const double input[3] = {0.0, -3.5, 0.0};
  Strain_Plane out;
  for (int flags : {0, Fibre_First_Two_Sided, Fibre_Second_One_Sided}) {
    ASSERT_EQ(Calc_Strain_Plane_From_Fibre_Strains(s, input, flags, &out), 1);
    EXPECT_NEAR(out.eps0, -1.75, 1e-12);
    EXPECT_NEAR(out.curvature, 3.5 / 200, 1e-15);
    EXPECT_EQ(out.angle, 0.0);
  }
  // Along z the same rectangle spans -10 to 10.
  const double along_z[3] = {M_PI / 2, -3.5, 0.0};
  ASSERT_EQ(Calc_Strain_Plane_From_Fibre_Strains(s, along_z, 0, &out), 1);
  EXPECT_NEAR(out.curvature, 3.5 / 20, 1e-12);
  Free_Querschnitt(s);

  // A section without groups has no fibres: the determinant is 0.
  Querschnitt *empty = New_Querschnitt(2, 0);
  EXPECT_EQ(Calc_Strain_Plane_From_Fibre_Strains(empty, input, 0, &out), 0);
  Free_Querschnitt(empty);
}

TEST(QuerschnittExtremes, FibresFromBothLawKinds) {
  // Concrete over y in [0, 0.5], one steel bar at y = 0.45: the first fibre
  // is the concrete edge y = 0 (or the bar with flag 2), the second the bar
  // (or the concrete edge y = 0.5 with flag 0x10).
  Querschnitt *s = New_Querschnitt(1, 0);
  Add_Rectangle(s, Add_Concrete_Law(s, 1), 0.0, 0.5, -0.15, 0.15);
  Add_Point(s, Add_Steel_Law(s, 2), 0.45, 0.0, 0.001);
  struct Case {
    int flags;
    double y1, y2;
  } cases[] = {{0, 0.0, 0.45},
               {Fibre_First_Two_Sided, 0.45, 0.45},
               {Fibre_Second_One_Sided, 0.0, 0.5},
               {Fibre_First_Two_Sided | Fibre_Second_One_Sided, 0.45, 0.5}};
  const double input[3] = {0.0, -3.5, 10.0};
  for (const Case &c : cases) {
    Strain_Plane out;
    int r = Calc_Strain_Plane_From_Fibre_Strains(s, input, c.flags, &out);
    if (c.y1 == c.y2) {
      EXPECT_EQ(r, 0) << c.flags; // one fibre for both strains
      continue;
    }
    ASSERT_EQ(r, 1) << c.flags;
    EXPECT_NEAR(out.eps0 + out.curvature * c.y1, -3.5, 1e-9) << c.flags;
    EXPECT_NEAR(out.eps0 + out.curvature * c.y2, 10.0, 1e-9) << c.flags;
  }
  Free_Querschnitt(s);
}

TEST(QuerschnittExtremes, LimitPlaneExtremesAndSensitivity) {
  Querschnitt *s = New_Querschnitt(1, 0);
  Add_Rectangle(s, Add_Concrete_Law(s, 1), 0.0, 0.5, -0.15, 0.15);
  Add_Point(s, Add_Steel_Law(s, 2), 0.45, 0.0, 0.001);
  for (double t : {3.0, 12.0, 20.0, 30.0}) {
    const double param[2] = {0.0, t};
    Strain_Plane plane;
    ASSERT_EQ(Calc_Limit_Strain_Plane(s, param, &plane), 1);
    Strain_Extent e, direct;
    ASSERT_EQ(Calc_Limit_Plane_Extremes(s, param, &e), 1);
    Calc_Querschnitt_Extent(s, &plane, &direct);
    EXPECT_EQ(e.one_sided_min, direct.one_sided_min) << t;
    EXPECT_EQ(e.two_sided_max, direct.two_sided_max) << t;
    // A limit plane stays within the limits: concrete -3.5, steel 25.
    EXPECT_GE(e.one_sided_min, -3.5 - 1e-9) << t;
    EXPECT_LE(e.two_sided_max, 25 + 1e-9) << t;
  }
  // The derivatives of t: at an angle where the planes change with it, a
  // step dt along t moves eps0 and the curvature so that
  // dt/deps0·deps0 + dt/dk·dk = dt. At the angle 0 the section is symmetric,
  // eps0 and k do not change with the angle, and each derivative is the
  // inverse of its own change along t.
  const double dt = 0.0033;
  for (double angle : {0.3, 0.0}) {
    for (double t : {3.0, 12.0, 20.0, 30.0}) {
      const double param[2] = {angle, t};
      double d[4];
      ASSERT_EQ(Calc_Limit_Plane_Sensitivity(s, param, 0.0, d), 1);
      EXPECT_EQ(d[0], 0.0);
      EXPECT_EQ(d[3], 0.0);
      double again[4];
      Calc_Limit_Plane_Sensitivity(s, param, 0.0001, again);
      EXPECT_EQ(d[1], again[1]); // h = 0 is the step 0.0001
      EXPECT_EQ(d[2], again[2]);
      const double pm[2] = {angle, t - dt}, pp[2] = {angle, t + dt};
      Strain_Plane lo, hi;
      Calc_Limit_Strain_Plane(s, pm, &lo);
      Calc_Limit_Strain_Plane(s, pp, &hi);
      const double de = d[1] * (hi.eps0 - lo.eps0), dk = d[2] * (hi.curvature - lo.curvature);
      if (angle != 0.0) {
        EXPECT_NEAR(de + dk, 2 * dt, 1e-6) << t;
      } else {
        if (d[1] != 0.0) {
          EXPECT_NEAR(de, 2 * dt, 1e-9) << t;
        }
        if (d[2] != 0.0) {
          EXPECT_NEAR(dk, 2 * dt, 1e-9) << t;
        }
        EXPECT_TRUE(d[1] != 0.0 || d[2] != 0.0) << t;
      }
    }
  }
  double d[4];
  const double param[2] = {0.0, 10.0};
  EXPECT_EQ(Calc_Limit_Plane_Sensitivity(nullptr, param, 0.0, d), 0);
  EXPECT_EQ(Calc_Limit_Plane_Extremes(s, nullptr, nullptr), 0);
  Free_Querschnitt(s);
}

TEST(QuerschnittExtremes, TensionAndCompressionResultants) {
  // Concrete y in [0, 0.2] at -3 to -2 ‰ (fully at 30000 kN/m²), a bar of
  // 0.001 m² at y = 1 at 2 ‰ (yielded): strain -3 + 5·y.
  Querschnitt *s = New_Querschnitt(1, 0);
  Add_Rectangle(s, Add_Concrete_Law(s, 1), 0.0, 0.2, -0.5, 0.5);
  Add_Point(s, Add_Steel_Law(s, 2), 1.0, 0.0, 0.001);
  const Strain_Plane plane = {0.0, -3.0, 5.0, 0.0};
  double out[6];
  ASSERT_EQ(Calc_Tension_Compression_Resultants(s, &plane, 1.0, out), 1);
  const double expected[6] = {235, 1.0, 0.0, -6000, 0.1, 0.0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
  // The laws are whole again afterwards.
  double r[4];
  Calc_Querschnitt_Resultants(s, &plane, 1.0, r);
  EXPECT_NEAR(r[0], 235 - 6000, 1e-6);
  EXPECT_EQ(Calc_Tension_Compression_Resultants(s, nullptr, 1.0, out), 0);
  Free_Querschnitt(s);

  // Concrete alone in compression: no tension, zero point. At -1 ‰ the
  // parabola gives 30000·(1 - 0.5²) = 22500 kN/m².
  Querschnitt *c = New_Querschnitt(2, 0);
  Add_Rectangle(c, Add_Concrete_Law(c, 1), 0.0, 0.2, -0.5, 0.5);
  const Strain_Plane squeeze = {0.0, -1.0, 0.0, 0.0};
  ASSERT_EQ(Calc_Tension_Compression_Resultants(c, &squeeze, 1.0, out), 1);
  const double only_c[6] = {0, 0, 0, -22500 * 0.2, 0.1, 0.0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i], only_c[i], 1e-6) << i;
  Free_Querschnitt(c);
}

TEST(QuerschnittExtremes, PrestrainPlaneOfSelectedGroups) {
  // Steel rectangle y in [-1, 1], z in [-0.5, 0.5] pre-strained by
  // 0.3 + 0.2·y ‰ (elastic): A = 2E, Nv = 0.6E, Mzv = -0.2·E·(2/3).
  Querschnitt *s = New_Querschnitt(1, 0);
  Spannungsdehnungslinie *steel = Add_Steel_Law(s, 1);
  steel->params[Law_EpsV] = 0.3;
  steel->params[Law_Prestrain_Curvature] = 0.2;
  Add_Rectangle(s, steel, -1, 1, -0.5, 0.5);
  Add_Rectangle(s, Add_Concrete_Law(s, 2), 5, 6, -0.5, 0.5); // not selected below
  struct Case {
    int selection;
    double angle, eps0, curvature;
  } cases[] = {
      {0, 0, 0, 0},
      {Prestrain_One_Sided, 0, 0, 0}, // concrete without pre-strain
      {Prestrain_Two_Sided_Zero, 0, 0.3, 0.2 / 3},
      {Prestrain_Two_Sided_Set, 0, 0, 0}, // the options word of the steel group is 0
      {Prestrain_Two_Sided_Set | Prestrain_Two_Sided_Zero, 0, 0.3, 0.2 / 3},
  };
  for (const Case &c : cases) {
    Strain_Plane out = {9, 9, 9, 9};
    ASSERT_EQ(Calc_Querschnitt_Prestrain_Plane(s, c.selection, &out), 1) << c.selection;
    // The angle 0 may come back as just below 2pi.
    EXPECT_NEAR(cos(out.angle), cos(c.angle), 1e-12) << c.selection;
    EXPECT_NEAR(sin(out.angle), sin(c.angle), 1e-12) << c.selection;
    EXPECT_GE(out.angle, 0.0);
    EXPECT_NEAR(out.eps0, c.eps0, 1e-9) << c.selection;
    EXPECT_NEAR(out.curvature, c.curvature, 1e-9) << c.selection;
    EXPECT_EQ(out.d, 0.0);
  }
  // Turned pre-strain: the angle comes back.
  steel->params[Law_Prestrain_Angle] = M_PI / 2;
  Clear_Querschnitt_Flags(s, Querschnitt_Lines_Prepared);
  Strain_Plane out;
  ASSERT_EQ(Calc_Querschnitt_Prestrain_Plane(s, Prestrain_Two_Sided_Zero, &out), 1);
  EXPECT_NEAR(out.angle, M_PI / 2, 1e-9);
  EXPECT_NEAR(out.curvature, 0.2 * (2.0 / 12) / 2, 1e-9); // I_y = 2·1³/12
  EXPECT_EQ(Calc_Querschnitt_Prestrain_Plane(nullptr, 1, &out), 0);
  (void)E_Steel;
  Free_Querschnitt(s);
}

} // namespace
