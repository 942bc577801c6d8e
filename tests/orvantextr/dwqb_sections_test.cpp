// Section values of whole thin-walled sections through the general path,
// against closed forms worked out by hand from the dimensions.
//
// Area, centroid and second moments are integrated over the real outline,
// which with sharp corners is a union of rectangles: those are compared
// exactly. Torsion, shear centre and warping follow thin-walled theory on the
// centre lines and are compared within 0.5 %.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

namespace {

// Axis-parallel rectangle [y1, y2] x [z1, z2]; sign -1 cuts a hole.
struct Rect {
  double y1, y2, z1, z2;
  double sign;
};

// Area and second moments of a union of rectangles.
struct Rect_Values {
  double A, yc, zc;
  double Iy0, Iz0, Iyz0; // int z2, int y2, int yz about the input axes
  double Iy, Iz, Iyz;    // about the centroid
  double alpha, Iu, Iv;  // principal axes, |alpha| <= pi/4
};

Rect_Values Rectangles(const std::vector<Rect> &rects) {
  Rect_Values r{};
  double Sy = 0, Sz = 0;
  for (const Rect &q : rects) {
    double dy = q.y2 - q.y1, dz = q.z2 - q.z1;
    r.A += q.sign * dy * dz;
    Sy += q.sign * dz * (q.y2 * q.y2 - q.y1 * q.y1) / 2;
    Sz += q.sign * dy * (q.z2 * q.z2 - q.z1 * q.z1) / 2;
    r.Iz0 += q.sign * dz * (pow(q.y2, 3) - pow(q.y1, 3)) / 3;
    r.Iy0 += q.sign * dy * (pow(q.z2, 3) - pow(q.z1, 3)) / 3;
    r.Iyz0 += q.sign * (q.y2 * q.y2 - q.y1 * q.y1) * (q.z2 * q.z2 - q.z1 * q.z1) / 4;
  }
  r.yc = Sy / r.A;
  r.zc = Sz / r.A;
  r.Iy = r.Iy0 - r.A * r.zc * r.zc;
  r.Iz = r.Iz0 - r.A * r.yc * r.yc;
  r.Iyz = r.Iyz0 - r.A * r.yc * r.zc;
  // tan 2 alpha = -2 Iyz / (Iy - Iz); Iu the larger while Iy > Iz.
  r.alpha = atan2(-2 * r.Iyz, r.Iy - r.Iz) / 2;
  double mean = (r.Iy + r.Iz) / 2, rad = hypot((r.Iy - r.Iz) / 2, r.Iyz);
  r.Iu = mean + rad;
  r.Iv = mean - rad;
  if (r.alpha > M_PI / 4) {
    r.alpha -= M_PI / 2;
    std::swap(r.Iu, r.Iv);
  } else if (r.alpha < -M_PI / 4) {
    r.alpha += M_PI / 2;
    std::swap(r.Iu, r.Iv);
  }
  return r;
}

// Asymmetry integral of a section with alpha = 0: int u (u^2 + v^2) dA with
// u = y - yc, v = z - zc; per rectangle int u^3 = dz [u^4] / 4 and
// int u v^2 = [u^2] / 2 [v^3] / 3.
double Asymmetry_U(const std::vector<Rect> &rects, double yc, double zc) {
  double sum = 0;
  for (const Rect &q : rects) {
    double u1 = q.y1 - yc, u2 = q.y2 - yc, v1 = q.z1 - zc, v2 = q.z2 - zc;
    sum += q.sign * ((v2 - v1) * (pow(u2, 4) - pow(u1, 4)) / 4 +
                     (u2 * u2 - u1 * u1) / 2 * (pow(v2, 3) - pow(v1, 3)) / 3);
  }
  return sum;
}

class DwqbSectionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  static const double *Values() { return DWQB_Model_State.section.values.v; }

  // Area, centroid, second moments and principal axes against the outline;
  // L is a length of the section for the absolute tolerance of zero values.
  static void Expect_Outline_Values(const Rect_Values &r, double L, double rel = 1e-6) {
    const double *v = Values();
    double I = fabs(r.Iu) + fabs(r.Iv);
    EXPECT_NEAR(v[DWQB_V_A], r.A, rel * r.A);
    EXPECT_NEAR(v[DWQB_V_YC], r.yc, rel * L);
    EXPECT_NEAR(v[DWQB_V_ZC], r.zc, rel * L);
    EXPECT_NEAR(v[DWQB_V_AYC], r.A * r.yc, rel * r.A * L);
    EXPECT_NEAR(v[DWQB_V_AZC], r.A * r.zc, rel * r.A * L);
    double I0 = fabs(r.Iy0) + fabs(r.Iz0);
    EXPECT_NEAR(v[DWQB_V_IY0], r.Iy0, rel * I0);
    EXPECT_NEAR(v[DWQB_V_IZ0], r.Iz0, rel * I0);
    EXPECT_NEAR(v[DWQB_V_IYZ0], r.Iyz0, rel * I0);
    EXPECT_NEAR(v[DWQB_V_IY], r.Iy, rel * I);
    EXPECT_NEAR(v[DWQB_V_IZ], r.Iz, rel * I);
    EXPECT_NEAR(v[DWQB_V_IYZ], r.Iyz, rel * I);
    EXPECT_NEAR(v[DWQB_V_ALPHA], r.alpha, 1e-5);
    EXPECT_NEAR(v[DWQB_V_IU], r.Iu, rel * I);
    EXPECT_NEAR(v[DWQB_V_IV], r.Iv, rel * I);
    EXPECT_NEAR(v[DWQB_V_IUV], r.Iu + r.Iv, rel * I);
    EXPECT_NEAR(v[DWQB_V_IP_A], (r.Iu + r.Iv) / r.A, rel * I / r.A);
  }

  static void Expect_Rel(double actual, double expected, const char *what, double rel = 0.005) {
    EXPECT_NEAR(actual, expected, rel * fabs(expected)) << what;
  }
};

TEST_F(DwqbSectionsTest, ISection) {
  // Centre-line height hs, flange width b, t / b = 1/30.
  const double hs = 30, b = 15, tw = 0.5, tf = 0.5;
  Build_DWQB_I_Section(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  // Two flanges over the full width, the web between them.
  Rect_Values r = Rectangles({{-b / 2, b / 2, hs / 2 - tf / 2, hs / 2 + tf / 2, 1},
                              {-b / 2, b / 2, -hs / 2 - tf / 2, -hs / 2 + tf / 2, 1},
                              {-tw / 2, tw / 2, -hs / 2 + tf / 2, hs / 2 - tf / 2, 1}});
  Expect_Outline_Values(r, hs);
  const double *v = Values();
  EXPECT_NEAR(v[DWQB_V_ALPHA], 0.0, 1e-12);
  EXPECT_NEAR(v[DWQB_V_YM], 0.0, 1e-6 * hs);
  EXPECT_NEAR(v[DWQB_V_ZM], 0.0, 1e-6 * hs);
  // IT = sum t^3 L / 3 over the centre lines.
  Expect_Rel(v[DWQB_V_IT], (2 * b * pow(tf, 3) + hs * pow(tw, 3)) / 3, "IT");
  // Iw = tf b^3 hs^2 / 24.
  Expect_Rel(v[DWQB_V_IW], tf * pow(b, 3) * hs * hs / 24, "Iw");
  // Outline extents and the thickest wall.
  EXPECT_NEAR(v[DWQB_V_YMIN], -b / 2, 1e-9);
  EXPECT_NEAR(v[DWQB_V_YMAX], b / 2, 1e-9);
  EXPECT_NEAR(v[DWQB_V_ZMIN], -hs / 2 - tf / 2, 1e-9);
  EXPECT_NEAR(v[DWQB_V_ZMAX], hs / 2 + tf / 2, 1e-9);
  EXPECT_DOUBLE_EQ(v[DWQB_V_TMAX], tf);
  EXPECT_EQ(DWQB_Model_State.section.cells, 0);
}

TEST_F(DwqbSectionsTest, Channel) {
  // Web on y = 0, flanges of centre-line width b towards +y.
  const double hs = 30, b = 15, tw = 0.5, tf = 0.5;
  Build_DWQB_Channel(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  // The web over the full height, the flanges from its inner face to the tips.
  std::vector<Rect> rects = {{-tw / 2, tw / 2, -hs / 2 - tf / 2, hs / 2 + tf / 2, 1},
                             {tw / 2, b, hs / 2 - tf / 2, hs / 2 + tf / 2, 1},
                             {tw / 2, b, -hs / 2 - tf / 2, -hs / 2 + tf / 2, 1}};
  Rect_Values r = Rectangles(rects);
  Expect_Outline_Values(r, hs);
  const double *v = Values();
  // Symmetric about the u axis: [20] = int v (u2 + v2) dA / Iu vanishes,
  // [21] = int u (u2 + v2) dA / Iv does not.
  EXPECT_NEAR(v[DWQB_V_RU], 0.0, 1e-6 * b);
  EXPECT_NEAR(v[DWQB_V_RV], Asymmetry_U(rects, r.yc, r.zc) / r.Iv, 1e-6 * b);
  // Shear centre behind the web: e = 3 b^2 tf / (6 b tf + hs tw).
  double e = 3 * b * b * tf / (6 * b * tf + hs * tw);
  EXPECT_NEAR(v[DWQB_V_YM], -e, 0.005 * e);
  EXPECT_NEAR(v[DWQB_V_ZM], 0.0, 1e-6 * hs);
  Expect_Rel(v[DWQB_V_IT], (2 * b * pow(tf, 3) + hs * pow(tw, 3)) / 3, "IT");
  // Iw = tf b^3 hs^2 / 12 (3 b tf + 2 hs tw) / (6 b tf + hs tw).
  double Iw = tf * pow(b, 3) * hs * hs / 12 * (3 * b * tf + 2 * hs * tw) / (6 * b * tf + hs * tw);
  Expect_Rel(v[DWQB_V_IW], Iw, "Iw");
}

TEST_F(DwqbSectionsTest, UnequalAngle) {
  // Legs a along z and b along y meeting at the origin; the principal axes
  // are turned.
  const double a = 15, b = 12, t = 0.4;
  Build_DWQB_Angle(a, b, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  // The vertical leg with the outer corner, the horizontal leg beside it.
  Rect_Values r = Rectangles({{-t / 2, t / 2, -t / 2, a, 1}, {t / 2, b, -t / 2, t / 2, 1}});
  ASSERT_GT(fabs(r.alpha), 0.1);
  Expect_Outline_Values(r, a);
  const double *v = Values();
  // Both legs' flows pass through the corner: the shear centre.
  EXPECT_NEAR(v[DWQB_V_YM], 0.0, 0.005 * t);
  EXPECT_NEAR(v[DWQB_V_ZM], 0.0, 0.005 * t);
  Expect_Rel(v[DWQB_V_IT], (a + b) * pow(t, 3) / 3, "IT");
  // No warping of the centre line; the handbook's thickness term
  // t^3 (a^3 + b^3) / 36 bounds what remains.
  EXPECT_NEAR(v[DWQB_V_IW], 0.0, 0.005 * pow(t, 3) * (pow(a, 3) + pow(b, 3)) / 36);
}

TEST_F(DwqbSectionsTest, RectangularHollowSection) {
  const double b = 20, h = 30, t = 2.0 / 3.0;
  Build_DWQB_RHS(b, h, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  Rect_Values r = Rectangles({{-(b + t) / 2, (b + t) / 2, -(h + t) / 2, (h + t) / 2, 1},
                              {-(b - t) / 2, (b - t) / 2, -(h - t) / 2, (h - t) / 2, -1}});
  Expect_Outline_Values(r, h);
  const double *v = Values();
  EXPECT_NEAR(v[DWQB_V_YM], 0.0, 1e-6 * h);
  EXPECT_NEAR(v[DWQB_V_ZM], 0.0, 1e-6 * h);
  // Bredt: 4 Am^2 / (sum L / t) = 2 t b^2 h^2 / (b + h), plus the open walls'
  // sum t^3 L / 3.
  double IT = 2 * t * b * b * h * h / (b + h) + 2 * (b + h) * pow(t, 3) / 3;
  Expect_Rel(v[DWQB_V_IT], IT, "IT");
  // Iw = t b^2 h^2 (h - b)^2 / (24 (b + h)).
  Expect_Rel(v[DWQB_V_IW], t * b * b * h * h * (h - b) * (h - b) / (24 * (b + h)), "Iw");
  // Unit torsion stress of the cell: 1 / (2 Am t) all round.
  Expect_Rel(v[DWQB_V_TORS_MIN], 1 / (2 * b * h * t), "tors min");
  Expect_Rel(v[DWQB_V_TORS_MAX], 1 / (2 * b * h * t), "tors max");
  EXPECT_EQ(DWQB_Model_State.section.cells, 1);
}

TEST_F(DwqbSectionsTest, CircularTube) {
  const double r = 15, t = 0.5;
  Build_DWQB_Circular_Tube(r, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double *v = Values();
  // The outline's arcs are integrated as chords: within 0.5 %.
  double ro = r + t / 2, ri = r - t / 2;
  double A = M_PI * (ro * ro - ri * ri);
  double I = M_PI / 4 * (pow(ro, 4) - pow(ri, 4));
  Expect_Rel(v[DWQB_V_A], A, "A");
  EXPECT_NEAR(v[DWQB_V_YC], 0.0, 1e-6 * r);
  EXPECT_NEAR(v[DWQB_V_ZC], 0.0, 1e-6 * r);
  Expect_Rel(v[DWQB_V_IY], I, "Iy");
  Expect_Rel(v[DWQB_V_IZ], I, "Iz");
  EXPECT_NEAR(v[DWQB_V_IYZ], 0.0, 1e-6 * I);
  Expect_Rel(v[DWQB_V_IU], I, "Iu");
  Expect_Rel(v[DWQB_V_IV], I, "Iv");
  EXPECT_NEAR(v[DWQB_V_YM], 0.0, 0.005 * t);
  EXPECT_NEAR(v[DWQB_V_ZM], 0.0, 0.005 * t);
  // Bredt: 4 (pi r^2)^2 / (2 pi r / t) = 2 pi r^3 t, plus 2 pi r t^3 / 3.
  Expect_Rel(v[DWQB_V_IT], 2 * M_PI * pow(r, 3) * t + 2 * M_PI * r * pow(t, 3) / 3, "IT");
  // A circular tube does not warp.
  EXPECT_NEAR(v[DWQB_V_IW], 0.0, 0.005 * I * t * t);
  EXPECT_EQ(DWQB_Model_State.section.cells, 1);
}

// Tube b x h with a middle wall at y = ym: left cell of width w1 = ym + b/2,
// right cell of width w2 = b/2 - ym.
void Build_Off_Centre_Divided_Tube(double b, double h, double ym, double t, double t_mid) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, -h / 2);
  Add_DWQB_Node(2, ym, -h / 2);
  Add_DWQB_Node(3, b / 2, -h / 2);
  Add_DWQB_Node(4, b / 2, h / 2);
  Add_DWQB_Node(5, ym, h / 2);
  Add_DWQB_Node(6, -b / 2, h / 2);
  Add_DWQB_Line_Uniform(1, 1, 2, t);
  Add_DWQB_Line_Uniform(2, 2, 3, t);
  Add_DWQB_Line_Uniform(3, 3, 4, t);
  Add_DWQB_Line_Uniform(4, 4, 5, t);
  Add_DWQB_Line_Uniform(5, 5, 6, t);
  Add_DWQB_Line_Uniform(6, 6, 1, t);
  Add_DWQB_Line_Uniform(7, 2, 5, t_mid);
}

// Torsion constant of the two-cell tube: with G theta = 1 the cell flows
// solve  d11 q1 - d12 q2 = 2 A1,  -d12 q1 + d22 q2 = 2 A2  (d = sum ds / t
// round a cell, d12 over the middle wall); IT = 2 (A1 q1 + A2 q2) plus the
// open walls' sum t^3 L / 3.
double Two_Cell_IT(double b, double h, double ym, double t, double tm) {
  double w1 = ym + b / 2, w2 = b / 2 - ym;
  double A1 = w1 * h, A2 = w2 * h;
  double d12 = h / tm;
  double d11 = (2 * w1 + h) / t + d12, d22 = (2 * w2 + h) / t + d12;
  double det = d11 * d22 - d12 * d12;
  double q1 = (2 * A1 * d22 + 2 * A2 * d12) / det;
  double q2 = (2 * A2 * d11 + 2 * A1 * d12) / det;
  double open = (2 * b + 2 * h) * pow(t, 3) / 3 + h * pow(tm, 3) / 3;
  return 2 * (A1 * q1 + A2 * q2) + open;
}

TEST_F(DwqbSectionsTest, DividedTube) {
  const double b = 30, h = 20, t = 2.0 / 3.0, tm = 1.0;
  Build_DWQB_Divided_Tube(b, h, t, tm);
  ASSERT_EQ(Calc_DWQB(), 0);
  // Outer rectangle less the two cells.
  Rect_Values r = Rectangles({{-(b + t) / 2, (b + t) / 2, -(h + t) / 2, (h + t) / 2, 1},
                              {-(b - t) / 2, -tm / 2, -(h - t) / 2, (h - t) / 2, -1},
                              {tm / 2, (b - t) / 2, -(h - t) / 2, (h - t) / 2, -1}});
  Expect_Outline_Values(r, b);
  const double *v = Values();
  EXPECT_NEAR(v[DWQB_V_YM], 0.0, 1e-6 * b);
  EXPECT_NEAR(v[DWQB_V_ZM], 0.0, 1e-6 * b);
  // Symmetric cells: the middle wall carries no torsion flow.
  Expect_Rel(v[DWQB_V_IT], Two_Cell_IT(b, h, 0, t, tm), "IT");
  EXPECT_EQ(DWQB_Model_State.section.cells, 2);

  // Off-centre middle wall: the middle wall carries q1 - q2.
  const double ym = 5;
  Build_Off_Centre_Divided_Tube(b, h, ym, t, tm);
  ASSERT_EQ(Calc_DWQB(), 0);
  r = Rectangles({{-(b + t) / 2, (b + t) / 2, -(h + t) / 2, (h + t) / 2, 1},
                  {-(b - t) / 2, ym - tm / 2, -(h - t) / 2, (h - t) / 2, -1},
                  {ym + tm / 2, (b - t) / 2, -(h - t) / 2, (h - t) / 2, -1}});
  Expect_Outline_Values(r, b);
  Expect_Rel(v[DWQB_V_IT], Two_Cell_IT(b, h, ym, t, tm), "IT");
  EXPECT_EQ(DWQB_Model_State.section.cells, 2);
}

} // namespace
