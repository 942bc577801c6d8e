// Section values of the thin-walled model: classic area and second-moment
// steps, principal axes, plastic axes and moduli, the general path's
// section-values record and the shared integration routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

namespace {

const double Pi = 3.14159265358979323846;

class DwqbValuesModel : public ::testing::Test {
protected:
  void SetUp() override {
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
    Reset_DWQB_Model();
    DWQB_Model_State.work_flags = 0;
    DWQB_Model_State.work_exact_rect = 0;
  }
  void TearDown() override {
    Reset_DWQB_Model();
    DWQB_Model_State.work_flags = 0;
    DWQB_Model_State.work_exact_rect = 0;
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }
  double *v() { return DWQB_Model_State.section.values.v; }
  void Run_Classic_Steps(int exact_rect, int flags) {
    DWQB_Model_State.work_exact_rect = exact_rect;
    DWQB_Model_State.work_flags = flags;
    Calc_DWQB_Area_Step();
    Calc_DWQB_Second_Moments();
  }
};

// ------------------------------------------------------------ classic path

// A flat bar b x t as one horizontal wall, away from the origin.
TEST_F(DwqbValuesModel, DwqbValuesClassicFlatBarExactRectangle) {
  const double b = 10, t = 0.5;
  Build_DWQB_Single_Wall(2, 3, 12, 3, t);
  Run_Classic_Steps(1, 0);
  EXPECT_NEAR(v()[DWQB_V_A], b * t, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_YC], 7.0, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_ZC], 3.0, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_AYC], 35.0, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_AZC], 15.0, 1e-12);
  EXPECT_NEAR(DWQB_Model_State.work_A, b * t, 1e-12);
  DWQB_Line *line = Find_DWQB_Line(1);
  EXPECT_NEAR(line->length, b, 1e-12);
  EXPECT_NEAR(line->tL, b * t, 1e-12);

  EXPECT_DOUBLE_EQ(v()[DWQB_V_ALPHA], 0.0);
  const double Iu = b * t * t * t / 12, Iv = t * b * b * b / 12;
  EXPECT_NEAR(v()[DWQB_V_IU], Iu, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IV], Iv, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IY], Iu, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IZ], Iv, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IYZ], 0.0, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IY0], Iu + b * t * 3 * 3, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IZ0], Iv + b * t * 7 * 7, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IYZ0], b * t * 7 * 3, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IUV], Iu + Iv, 1e-9);
  // Elastic moduli over the rectangle's corners: b t^2 / 6 and t b^2 / 6,
  // signed by the side.
  EXPECT_NEAR(v()[DWQB_V_WU_VMAX], b * t * t / 6, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WU_VMIN], -b * t * t / 6, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WV_UMAX], t * b * b / 6, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WV_UMIN], -t * b * b / 6, 1e-9);
  // The thin-walled work moments stay the line sums.
  EXPECT_NEAR(DWQB_Model_State.work_Iy, 0.0, 1e-9);
  EXPECT_NEAR(DWQB_Model_State.work_Iz, Iv, 1e-9);
  EXPECT_EQ(DWQB_Model_State.status, DWQB_Status_Ok);
  // Extents of the wall rectangle and the largest thickness.
  EXPECT_NEAR(v()[DWQB_V_YMIN], 2.0, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_YMAX], 12.0, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_ZMIN], 2.75, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_ZMAX], 3.25, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_TMAX], t, 1e-12);
}

TEST_F(DwqbValuesModel, DwqbValuesClassicFlatBarThinWalledIsSingular) {
  const double b = 10, t = 0.5;
  Build_DWQB_Single_Wall(-5, 0, 5, 0, t);
  Run_Classic_Steps(0, 0);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_ALPHA], 0.0);
  EXPECT_NEAR(v()[DWQB_V_IU], 0.0, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IV], t * b * b * b / 12, 1e-9);
  EXPECT_EQ(DWQB_Model_State.status, DWQB_Status_Singular);
  // No extent across the centre line: the guarded modulus is 0.
  EXPECT_DOUBLE_EQ(v()[DWQB_V_WU_VMAX], 0.0);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_WU_VMIN], 0.0);
  EXPECT_NEAR(v()[DWQB_V_WV_UMAX], t * b * b / 6, 1e-9);
  // A centroid at the origin is published as exactly 0.
  EXPECT_EQ(v()[DWQB_V_YC], 0.0);
  EXPECT_EQ(v()[DWQB_V_AYC], 0.0);
}

// Equal-leg angle a x a: Iy = Iz = 5 a^3 t / 24, Iyz = -a^3 t / 8 about the
// centroid (a/4, a/4); principal values a^3 t / 3 and a^3 t / 12.
TEST_F(DwqbValuesModel, DwqbValuesClassicEqualLegAngle) {
  const double a = 10, t = 0.5;
  Build_DWQB_Angle(a, a, t);
  Run_Classic_Steps(0, 0);
  EXPECT_NEAR(v()[DWQB_V_YC], a / 4, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_ZC], a / 4, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IY], 5 * a * a * a * t / 24, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IYZ], -a * a * a * t / 8, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_ALPHA], Pi / 4, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IU], a * a * a * t / 3, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IV], a * a * a * t / 12, 1e-9);
  EXPECT_EQ(DWQB_Model_State.status, DWQB_Status_Ok);
  // Mirrored about the z axis: the other diagonal, Iu still the larger.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, a);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, -a, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, t);
  Add_DWQB_Line_Uniform(2, 2, 3, t);
  Run_Classic_Steps(0, 0);
  EXPECT_NEAR(v()[DWQB_V_ALPHA], -Pi / 4, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IU], a * a * a * t / 3, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IV], a * a * a * t / 12, 1e-9);
  // The u axis is the angle's axis of symmetry: the integral of
  // v (u^2 + v^2) vanishes, that of u (u^2 + v^2) does not.
  EXPECT_NEAR(v()[DWQB_V_RU], 0.0, 1e-9);
  EXPECT_GT(std::fabs(v()[DWQB_V_RV]), 0.1);
}

// A channel: the asymmetry integral about the web axis by hand. Centroid
// yc = b^2 tf / A; u = y - yc, v = z; r = integral of u (u^2 + v^2) dA / Iv.
TEST_F(DwqbValuesModel, DwqbValuesClassicChannelAsymmetry) {
  const double hs = 20, b = 10, tw = 1, tf = 1;
  Build_DWQB_Channel(hs, b, tw, tf);
  Run_Classic_Steps(0, 0);
  const double A = 2 * b * tf + hs * tw;
  const double yc = b * b * tf / A;
  EXPECT_NEAR(v()[DWQB_V_YC], yc, 1e-12);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_ALPHA], 0.0);
  const double Iv = 2 * tf * (std::pow(b - yc, 3) + std::pow(yc, 3)) / 3 + hs * tw * yc * yc;
  EXPECT_NEAR(v()[DWQB_V_IV], Iv, 1e-9);
  // Flanges: u from -yc to b - yc at v = +-hs/2; web: u = -yc, v over hs.
  double flange = 2 * tf *
                  ((std::pow(b - yc, 4) - std::pow(yc, 4)) / 4 +
                   hs * hs / 4 * (std::pow(b - yc, 2) - yc * yc) / 2);
  double web = tw * (-yc) * (hs * yc * yc + hs * hs * hs / 12);
  EXPECT_NEAR(v()[DWQB_V_RV], (flange + web) / Iv, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_RU], 0.0, 1e-9);
}

// Given area, centroid and principal values are published unchanged and the
// second moments derived from them; they also decide the status.
TEST_F(DwqbValuesModel, DwqbValuesClassicGivenValues) {
  Build_DWQB_Single_Wall(-5, 0, 5, 0, 0.5);
  const double A = 7, yc = 1, zc = 2, al = 0.3, Iu = 50, Iv = 20;
  v()[DWQB_V_A] = A;
  v()[DWQB_V_YC] = yc;
  v()[DWQB_V_ZC] = zc;
  v()[DWQB_V_ALPHA] = al;
  v()[DWQB_V_IU] = Iu;
  v()[DWQB_V_IV] = Iv;
  for (int k = 0; k < 4; k++) v()[DWQB_V_WU_VMAX + k] = 11 + k;
  Run_Classic_Steps(1, DWQB_Flag_Given_Area);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_A], A);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_YC], yc);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_ZC], zc);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_AYC], A * yc);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_AZC], A * zc);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_ALPHA], al);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IU], Iu);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IV], Iv);
  const double c = std::cos(al), s = std::sin(al);
  const double Iy = Iu * c * c + Iv * s * s, Iz = Iu * s * s + Iv * c * c;
  const double Iyz = (Iv - Iu) * s * c;
  EXPECT_NEAR(v()[DWQB_V_IY], Iy, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IZ], Iz, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IYZ], Iyz, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IY0], Iy + A * zc * zc, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IZ0], Iz + A * yc * yc, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IYZ0], Iyz + A * yc * zc, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IUV], Iu + Iv, 1e-12);
  for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(v()[DWQB_V_WU_VMAX + k], 11 + k);
  // The work values are the computed ones.
  EXPECT_NEAR(DWQB_Model_State.work_A, 5.0, 1e-12);
  EXPECT_NEAR(DWQB_Model_State.work_yc, 0.0, 1e-12);
  EXPECT_EQ(DWQB_Model_State.status, DWQB_Status_Ok);

  // Without angle and centroid the principal values are the axis values.
  v()[DWQB_V_YC] = v()[DWQB_V_ZC] = v()[DWQB_V_ALPHA] = 0;
  Run_Classic_Steps(1, DWQB_Flag_Given_Area);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IY], Iu);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IY0], Iu);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IZ], Iv);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IZ0], Iv);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IYZ], 0.0);
  EXPECT_DOUBLE_EQ(v()[DWQB_V_IYZ0], 0.0);
}

// ------------------------------------------------------------ principal axes

struct Axes_Case {
  double Iy, Iz, Iyz;
  double alpha, Iu, Iv;
};

// Area values of a centre-line block, with its centroid shifted to (2, 3):
// the principal angle stays in [-pi/4, pi/4]; beyond it the moments change
// places and the angle moves by pi/2.
TEST(DwqbValuesAreaValues, PrincipalAxesAndExchangeRule) {
  const double r2 = std::sqrt(2.0);
  const Axes_Case cases[] = {
      {3, 1, 0, 0, 3, 1},
      {3, 1, 1e-7, 0, 3, 1}, // coupling below the tolerance
      {3, 1, -1, Pi / 8, 2 + r2, 2 - r2},
      {1, 3, -1, -Pi / 8, 2 - r2, 2 + r2}, // exchanged
      {1, 3, 1, Pi / 8, 2 - r2, 2 + r2},   // exchanged the other way
      {2, 2, -1, Pi / 4, 3, 1},            // exactly pi/4: not exchanged
      {2, 2, 1, -Pi / 4, 3, 1},
  };
  for (const Axes_Case &k : cases) {
    const double A = 2, yc = 2, zc = 3;
    DWQB_Area_Integrals block;
    memset(&block, 0, sizeof block);
    block.v[DWQB_I2_A] = A;
    block.v[DWQB_I2_Y] = A * yc;
    block.v[DWQB_I2_Z] = A * zc;
    block.v[DWQB_I2_ZZ] = k.Iy + A * zc * zc;
    block.v[DWQB_I2_YY] = k.Iz + A * yc * yc;
    block.v[DWQB_I2_YZ] = k.Iyz + A * yc * zc;
    block.v[DWQB_I1_A] = 99; // the outline set is not read
    DWQB_Area_Values out;
    Calc_DWQB_Area_Values(&block, &out);
    SCOPED_TRACE(testing::Message() << k.Iy << " " << k.Iz << " " << k.Iyz);
    EXPECT_DOUBLE_EQ(out.v[0], A);
    EXPECT_NEAR(out.v[1], yc, 1e-14);
    EXPECT_NEAR(out.v[2], zc, 1e-14);
    EXPECT_DOUBLE_EQ(out.v[3], A * yc);
    EXPECT_DOUBLE_EQ(out.v[4], A * zc);
    EXPECT_DOUBLE_EQ(out.v[5], k.Iy + A * zc * zc);
    EXPECT_NEAR(out.v[8], k.Iy, 1e-12);
    EXPECT_NEAR(out.v[9], k.Iz, 1e-12);
    EXPECT_NEAR(out.v[10], k.Iyz, 1e-12);
    EXPECT_NEAR(out.v[11], k.alpha, 1e-12);
    EXPECT_NEAR(out.v[12], k.Iu, 1e-12);
    EXPECT_NEAR(out.v[13], k.Iv, 1e-12);
    // Iu is the moment about the axis at alpha: Iy c^2 + Iz s^2 - 2 Iyz s c.
    double c = std::cos(out.v[11]), s = std::sin(out.v[11]);
    EXPECT_NEAR(out.v[12], k.Iy * c * c + k.Iz * s * s - 2 * k.Iyz * s * c, 1e-9);
  }
}

TEST(DwqbValuesAreaValues, WithoutAreaTheRawMomentsAreUsed) {
  DWQB_Area_Integrals block;
  memset(&block, 0, sizeof block);
  block.v[DWQB_I2_Y] = 5;
  block.v[DWQB_I2_ZZ] = 4;
  block.v[DWQB_I2_YY] = 9;
  DWQB_Area_Values out;
  memset(&out, 0x55, sizeof out);
  Calc_DWQB_Area_Values(&block, &out);
  EXPECT_EQ(out.v[1], 0.0);
  EXPECT_EQ(out.v[2], 0.0);
  EXPECT_EQ(out.v[3], 5.0);
  EXPECT_EQ(out.v[8], 4.0);
  EXPECT_EQ(out.v[9], 9.0);
  EXPECT_EQ(out.v[11], 0.0);
  EXPECT_EQ(out.v[12], 4.0);
  EXPECT_EQ(out.v[13], 9.0);
  Calc_DWQB_Area_Values(&block, nullptr); // nothing to fill
}

// ------------------------------------------------------------ plastic moduli

// I-section in centre-line terms: Wpl,y = b tf hs + tw hs^2 / 4 and
// Wpl,z = tf b^2 / 2 (the web lies on the axis).
TEST_F(DwqbValuesModel, DwqbValuesPlasticSymmetricISection) {
  const double hs = 30, b = 20, tw = 1, tf = 1.5;
  Build_DWQB_I_Section(hs, b, tw, tf);
  Calc_DWQB_Area_Step();
  Calc_DWQB_Plastic_Moduli(v()[DWQB_V_A], 0, 0);
  EXPECT_EQ(v()[DWQB_V_YPL], 0.0);
  EXPECT_EQ(v()[DWQB_V_ZPL], 0.0);
  EXPECT_NEAR(v()[DWQB_V_WPL_Y], b * tf * hs + tw * hs * hs / 4, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WPL_Z], tf * b * b / 2, 1e-9);
}

// Channel: the web's thickness band holds the vertical plastic axis. With
// flanges of area 2 b tf and the web band: upper - lower = 2 tf (b - 2p) +
// hs (tw - 2p) = 0, p = (2 tf b + hs tw) / (4 tf + 2 hs) for p < tw / 2.
TEST_F(DwqbValuesModel, DwqbValuesPlasticChannelAxisInWebBand) {
  const double hs = 20, b = 10, tw = 1, tf = 1;
  Build_DWQB_Channel(hs, b, tw, tf);
  Calc_DWQB_Area_Step();
  const double A = v()[DWQB_V_A];
  Calc_DWQB_Plastic_Moduli(A, v()[DWQB_V_YC], v()[DWQB_V_ZC]);
  // 2 tf (b - p) + hs (tw/2 - p) - 2 tf p - hs (p + tw/2) = 2 tf b - (4 tf + 2 hs) p
  const double p_exact = 2 * tf * b / (4 * tf + 2 * hs);
  ASSERT_LT(p_exact, tw / 2);
  // |imbalance| < 1e-4 A with slope 4 tf + 2 hs.
  EXPECT_NEAR(v()[DWQB_V_YPL], p_exact, 1e-4 * A / (4 * tf + 2 * hs));
  EXPECT_NEAR(v()[DWQB_V_ZPL], 0.0, 1e-9);
  const double pp = v()[DWQB_V_YPL];
  // Centre line cut at y = p: web wholly below, flanges cut.
  const double Wz = tw * hs * pp + 2 * tf * (pp * pp + (b - pp) * (b - pp)) / 2;
  EXPECT_NEAR(v()[DWQB_V_WPL_Z], Wz, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WPL_Y], 2 * b * tf * hs / 2 + tw * hs * hs / 4, 1e-9);
}

// Curved walls count along their arcs: a thin tube has Wpl = 4 r^2 t about
// both axes, with the plastic axes through its centre.
TEST_F(DwqbValuesModel, DwqbValuesPlasticCircularTube) {
  const double r = 15, t = 0.5;
  Build_DWQB_Circular_Tube(r, t);
  Calc_DWQB_Plastic_Moduli(2 * Pi * r * t, 0, 0);
  EXPECT_NEAR(v()[DWQB_V_YPL], 0.0, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_ZPL], 0.0, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WPL_Y], 4 * r * r * t, 0.005 * 4 * r * r * t);
  EXPECT_NEAR(v()[DWQB_V_WPL_Z], 4 * r * r * t, 0.005 * 4 * r * r * t);
}

// A half circle over the y axis, both nodes at z = 0: the horizontal axis
// that halves the arc lies where asin(q / r) = pi / 4, above both nodes.
TEST_F(DwqbValuesModel, DwqbValuesPlasticHalfCircleAxisAboveItsNodes) {
  const double r = 10, t = 0.2;
  Add_DWQB_Node(1, r, 0);
  Add_DWQB_Node(2, -r, 0);
  double props[9] = {t, t, -r, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, props);
  Calc_DWQB_Plastic_Moduli(Pi * r * t, 0, 2 * r / Pi);
  EXPECT_NEAR(v()[DWQB_V_ZPL], r * std::sqrt(0.5), 0.005 * r);
}

TEST_F(DwqbValuesModel, DwqbValuesPlasticWithoutLines) {
  v()[DWQB_V_WPL_Y] = v()[DWQB_V_WPL_Z] = 5;
  Calc_DWQB_Plastic_Moduli(0, 0, 0);
  EXPECT_EQ(v()[DWQB_V_WPL_Y], 0.0);
  EXPECT_EQ(v()[DWQB_V_WPL_Z], 0.0);
}

// ------------------------------------------------------------ regularised inverse

TEST(DwqbValuesRegularise, RegularTensorIsKept) {
  double Iy = 4, Iz = 1, Iyz = 0.5, d = 0;
  // Principal values 2.5 +- sqrt(2.5): product Iy Iz - Iyz^2 = 3.75.
  EXPECT_EQ(Regularise_DWQB_Inertia(&Iy, &Iz, &Iyz, 1e-6, &d), 1);
  EXPECT_EQ(Iy, 4.0);
  EXPECT_EQ(Iz, 1.0);
  EXPECT_EQ(Iyz, 0.5);
  EXPECT_NEAR(d, 1 / 3.75, 1e-14);
  // No area: the product itself.
  Iy = Iz = Iyz = 0;
  EXPECT_EQ(Regularise_DWQB_Inertia(&Iy, &Iz, &Iyz, 1e-6, &d), 1);
  EXPECT_EQ(d, 0.0);
}

// One straight wall has a zero principal moment: it is lifted to 1e-6 of the
// other and the tensor rebuilt in the input axes.
TEST_F(DwqbValuesModel, DwqbValuesRegulariseSingleLine) {
  Build_DWQB_Single_Wall(-5, 0, 5, 0, 0.5);
  Run_Classic_Steps(0, 0);
  double Iy = DWQB_Model_State.work_Iy, Iz = DWQB_Model_State.work_Iz;
  double Iyz = DWQB_Model_State.work_Iyz, d = 0;
  const double I = 0.5 * 1000 / 12;
  EXPECT_EQ(Regularise_DWQB_Inertia(&Iy, &Iz, &Iyz, 1e-6, &d), 0);
  EXPECT_TRUE(std::isfinite(d));
  EXPECT_NEAR(d, 1 / (I * I * 1e-6), 1e-6 / (I * I * 1e-6));
  EXPECT_NEAR(Iy, 1e-6 * I, 1e-12);
  EXPECT_NEAR(Iz, I, 1e-9);
  EXPECT_NEAR(Iyz, 0.0, 1e-9);

  // Inclined at 30 degrees, where rounding leaves the small principal value
  // slightly negative: the rebuilt tensor keeps its axes and is positive
  // definite with the principal values I and 1e-6 I.
  const double c = std::cos(Pi / 6), s = std::sin(Pi / 6);
  Iy = I * s * s, Iz = I * c * c, Iyz = I * s * c;
  EXPECT_EQ(Regularise_DWQB_Inertia(&Iy, &Iz, &Iyz, 1e-6, &d), 0);
  EXPECT_NEAR(Iy + Iz, I * (1 + 1e-6), 1e-9);
  EXPECT_NEAR(Iy * Iz - Iyz * Iyz, I * I * 1e-6, 1e-9);
  EXPECT_NEAR(Iyz, I * s * c, 1e-4);
  EXPECT_NEAR(d * (Iy * Iz - Iyz * Iyz), 1.0, 1e-6);
}

// ------------------------------------------------------------ triangle moments

// Ten outline integrals in block order: y^a z^b.
const int Powers[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                           {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};

void Add_Polygon(DWQB_Area_Integrals *block, const double (*p)[2], int n) {
  for (int i = 0; i < n; i++) {
    int j = (i + 1) % n;
    Add_Triangle_Moments(block, i == 0, p[i][0], p[i][1], p[j][0], p[j][1]);
  }
}

// Rectangle [1, 3] x [-1, 2] counter-clockwise: the integral of y^a z^b is
// (3^(a+1) - 1) / (a + 1) * (2^(b+1) - (-1)^(b+1)) / (b + 1).
TEST(DwqbValuesTriangles, RectangleOutline) {
  const double p[4][2] = {{1, -1}, {3, -1}, {3, 2}, {1, 2}};
  DWQB_Area_Integrals block;
  memset(&block, 0, sizeof block);
  Add_Polygon(&block, p, 4);
  for (int k = 0; k < 10; k++) {
    int a = Powers[k][0], b = Powers[k][1];
    double expected = (std::pow(3.0, a + 1) - 1) / (a + 1) *
                      (std::pow(2.0, b + 1) - std::pow(-1.0, b + 1)) / (b + 1);
    EXPECT_NEAR(block.v[DWQB_I1_A + k], expected, 1e-12) << "y^" << a << " z^" << b;
  }
  EXPECT_EQ(block.v[DWQB_I_YMIN], 1.0);
  EXPECT_EQ(block.v[DWQB_I_YMAX], 3.0);
  EXPECT_EQ(block.v[DWQB_I_ZMIN], -1.0);
  EXPECT_EQ(block.v[DWQB_I_ZMAX], 2.0);

  // Clockwise the integrals change sign.
  const double q[4][2] = {{1, -1}, {1, 2}, {3, 2}, {3, -1}};
  DWQB_Area_Integrals back;
  memset(&back, 0, sizeof back);
  Add_Polygon(&back, q, 4);
  for (int k = 0; k < 10; k++) EXPECT_NEAR(back.v[k], -block.v[k], 1e-12);
}

// Triangle (1, 0), (3, 1), (0, 2), area 5/2: its integrals by the triangle
// map P0 + s (P1 - P0) + t (P2 - P0) integrated in exact fractions.
TEST(DwqbValuesTriangles, TriangleOutline) {
  const double p[3][2] = {{1, 0}, {3, 1}, {0, 2}};
  const double expected[10] = {5.0 / 2,   10.0 / 3, 5.0 / 2, 65.0 / 12, 25.0 / 8,
                               35.0 / 12, 10.0,     5.0,     10.0 / 3,  15.0 / 4};
  DWQB_Area_Integrals block;
  memset(&block, 0, sizeof block);
  block.v[DWQB_I_YMIN] = -50; // the first chord resets the extents
  Add_Polygon(&block, p, 3);
  for (int k = 0; k < 10; k++) EXPECT_NEAR(block.v[k], expected[k], 1e-12) << k;
  EXPECT_EQ(block.v[DWQB_I_YMIN], 0.0);
  EXPECT_EQ(block.v[DWQB_I_YMAX], 3.0);
  EXPECT_EQ(block.v[DWQB_I_ZMIN], 0.0);
  EXPECT_EQ(block.v[DWQB_I_ZMAX], 2.0);
}

// Single moments of the triangle (origin, P1, P2) against the closed forms
// D/(k+1)(k+2) sum z1^j z2^(k-j), D/6 (y1 + y2), D/12 (y1^2 + y1 y2 + y2^2).
TEST(DwqbValuesTriangles, SingleMoments) {
  const double y1 = 2, z1 = -1, y2 = 0.5, z2 = 3, D = y1 * z2 - y2 * z1;
  EXPECT_NEAR(Calc_Triangle_Moment_Z(0, y1, z1, y2, z2), D / 2, 1e-14);
  EXPECT_NEAR(Calc_Triangle_Moment_Z(1, y1, z1, y2, z2), D / 6 * (z1 + z2), 1e-14);
  EXPECT_NEAR(Calc_Triangle_Moment_Z(2, y1, z1, y2, z2), D / 12 * (z1 * z1 + z1 * z2 + z2 * z2),
              1e-13);
  EXPECT_NEAR(Calc_Triangle_Moment_Z(3, y1, z1, y2, z2),
              D / 20 * (z1 * z1 * z1 + z1 * z1 * z2 + z1 * z2 * z2 + z2 * z2 * z2), 1e-13);
  EXPECT_NEAR(Calc_Triangle_Moment_YZ(0, y1, z1, y2, z2), D / 6 * (y1 + y2), 1e-14);
  EXPECT_NEAR(Calc_Triangle_Moment_YZ(1, y1, z1, y2, z2),
              D / 24 * (2 * y1 * z1 + y1 * z2 + y2 * z1 + 2 * y2 * z2), 1e-13);
  EXPECT_NEAR(Calc_Triangle_Moment_YY(0, y1, z1, y2, z2), D / 12 * (y1 * y1 + y1 * y2 + y2 * y2),
              1e-13);
  EXPECT_NEAR(Calc_Triangle_Moment_Y3(y1, z1, y2, z2),
              D / 20 * (y1 * y1 * y1 + y1 * y1 * y2 + y1 * y2 * y2 + y2 * y2 * y2), 1e-13);
  // A chord through the origin encloses nothing.
  EXPECT_EQ(Calc_Triangle_Moment_YY(1, 1, 1, 2, 2), 0.0);
}

// ------------------------------------------------------------ rectangle moments

// Wall (0, 0) -> (4, 3), L = 5, t = 1: along xi, across eta, integrals
// xi^2 = L^3 t / 3, eta^2 = L t^3 / 12; y = 0.8 xi - 0.6 eta, z = 0.6 xi + 0.8 eta.
TEST(DwqbValuesRectangle, InclinedRectangle) {
  double zz, yy, yz;
  const double xx = 125.0 / 3, ee = 5.0 / 12;
  Calc_Line_Rectangle_Moments(0, 4, 0, 3, 1, &zz, &yy, &yz);
  EXPECT_NEAR(zz, 12 * (0.36 * xx + 0.64 * ee), 1e-10);
  EXPECT_NEAR(yy, 12 * (0.64 * xx + 0.36 * ee), 1e-10);
  EXPECT_NEAR(yz, 12 * (0.48 * xx - 0.48 * ee), 1e-10);
  // Reversed wall: the same rectangle.
  double zz2, yy2, yz2;
  Calc_Line_Rectangle_Moments(4, 0, 3, 0, 1, &zz2, &yy2, &yz2);
  EXPECT_NEAR(zz2, zz, 1e-10);
  EXPECT_NEAR(yy2, yy, 1e-10);
  EXPECT_NEAR(yz2, yz, 1e-10);
  // Moved by (1, 2): parallel axes with A = 5 and the shift of the centroid
  // (2, 1.5) -> (3, 3.5).
  double zz3, yy3, yz3;
  Calc_Line_Rectangle_Moments(1, 5, 2, 5, 1, &zz3, &yy3, &yz3);
  EXPECT_NEAR(zz3, zz + 12 * 5 * (3.5 * 3.5 - 1.5 * 1.5), 1e-9);
  EXPECT_NEAR(yy3, yy + 12 * 5 * (3.0 * 3.0 - 2.0 * 2.0), 1e-9);
  EXPECT_NEAR(yz3, yz + 12 * 5 * (3.0 * 3.5 - 2.0 * 1.5), 1e-9);
  Calc_Line_Rectangle_Moments(1, 1, 2, 2, 1, &zz3, &yy3, &yz3);
  EXPECT_EQ(zz3, 0.0);
  EXPECT_EQ(yy3, 0.0);
  EXPECT_EQ(yz3, 0.0);
}

// ------------------------------------------------------------ line integrals

// Reference: composite Simpson over e' of t(e') f(y, z) |dP/de'| with the
// geometry's own point map (L / 2 per unit of e').
void Numeric_Line_Integrals(const DWQB_Line *line, double e, double *r) {
  const int n = 4000;
  for (int k = 0; k < 6; k++) r[k] = 0;
  double h = (e + 1) / n;
  for (int i = 0; i <= n; i++) {
    double ei = -1 + i * h;
    double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    double y, z;
    Get_DWQB_Line_Geometry_Point(ei, 0, &line->geometry, &y, &z);
    double t = (line->t1 + line->t2) / 2 + (line->t2 - line->t1) / 2 * ei;
    double f = w * h / 3 * t * line->geometry.length / 2;
    r[0] += f;
    r[1] += f * y;
    r[2] += f * z;
    r[3] += f * y * y;
    r[4] += f * z * z;
    r[5] += f * y * z;
  }
}

void Expect_Line_Integrals(const DWQB_Line *line, double e) {
  double r[6], n[6];
  Integrate_DWQB_Line(line, e, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
  Numeric_Line_Integrals(line, e, n);
  for (int k = 0; k < 6; k++)
    EXPECT_NEAR(r[k], n[k], 1e-9 * (1 + std::fabs(n[k]))) << "e " << e << " integral " << k;
}

TEST_F(DwqbValuesModel, DwqbValuesLineIntegralsTaperedStraight) {
  Add_DWQB_Node(1, 1, 2);
  Add_DWQB_Node(2, 7, 10);
  double props[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};
  DWQB_Line *line = Add_DWQB_Line(1, 0, 1, 2, props);
  for (double e : {1.0, 0.0, -0.5}) Expect_Line_Integrals(line, e);
  // The whole line by hand: A = 20, centroid at e = 1/6 (t = 2 + e).
  double A, Sy, Sz;
  Integrate_DWQB_Line(line, 1, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
  EXPECT_NEAR(A, 20, 1e-12);
  EXPECT_NEAR(Sy / A, 4 + 3.0 / 6, 1e-12);
  EXPECT_NEAR(Sz / A, 6 + 4.0 / 6, 1e-12);
  // From the start to the start: nothing.
  Integrate_DWQB_Line(line, -1, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
  EXPECT_EQ(A, 0.0);
  EXPECT_EQ(Sy, 0.0);
}

TEST_F(DwqbValuesModel, DwqbValuesLineIntegralsArc) {
  // Half circle of radius 5 over the top, tapered 0.5 -> 1.5.
  Add_DWQB_Node(1, 5, 1);
  Add_DWQB_Node(2, -5, 1);
  double props[9] = {0.5, 1.5, -5, 0, 0, 0, 0, 0, 0};
  DWQB_Line *line = Add_DWQB_Line(1, 0, 1, 2, props);
  ASSERT_GE(line->geometry.segments, 1);
  for (double e : {1.0, 0.0, 0.3}) Expect_Line_Integrals(line, e);
  // Uniform half circle by hand: A = pi r t, centroid 2 r / pi above the
  // chord, integral of z'^2 = pi r^3 t / 2 about the centre.
  const double r = 5, t = 1;
  double props_u[9] = {t, t, -r, 0, 0, 0, 0, 0, 0};
  DWQB_Line *half = Add_DWQB_Line(2, 0, 1, 2, props_u);
  double A, Sy, Sz, Syy, Szz, Syz;
  Integrate_DWQB_Line(half, 1, &A, &Sy, &Sz, &Syy, &Szz, &Syz);
  EXPECT_NEAR(A, Pi * r * t, 1e-12);
  EXPECT_NEAR(Sy, 0.0, 1e-12);
  EXPECT_NEAR(Sz / A, 1 + 2 * r / Pi, 1e-12);
  EXPECT_NEAR(Syy, Pi * r * r * r * t / 2, 1e-10);
  EXPECT_NEAR(Szz - 2 * Sz + A, Pi * r * r * r * t / 2, 1e-10);
  EXPECT_NEAR(Syz, 0.0, 1e-10);
  // A flat arc, and a stretch short enough for the small-angle series.
  Add_DWQB_Node(3, 0, 0);
  Add_DWQB_Node(4, 10, 0);
  double props_f[9] = {1, 2, 0.05, 0, 0, 0, 0, 0, 0};
  DWQB_Line *flat = Add_DWQB_Line(3, 0, 3, 4, props_f);
  ASSERT_GE(flat->geometry.segments, 1);
  for (double e : {1.0, 0.0}) Expect_Line_Integrals(flat, e);
  // Stretches so short that the small-angle series stands in, down to none:
  // finite, with the area and the moments of a stretch at the start point
  // (coordinates near the arc's far centre cost digits in both results).
  const double scale = 1 + std::fabs(flat->geometry.R);
  for (double e : {-1 + 1e-7, -1.0}) {
    double r[6], n[6];
    Integrate_DWQB_Line(flat, e, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
    Numeric_Line_Integrals(flat, e, n);
    for (int k = 0; k < 6; k++) ASSERT_TRUE(std::isfinite(r[k])) << e << " " << k;
    EXPECT_NEAR(r[0], n[0], 1e-9 * n[0]);
    for (int k = 1; k < 3; k++) EXPECT_NEAR(r[k], n[k], 1e-12 * n[0] * scale) << e << " " << k;
    for (int k = 3; k < 6; k++)
      EXPECT_NEAR(r[k], n[k], 1e-12 * n[0] * scale * scale) << e << " " << k;
  }
}

// ------------------------------------------------------------ section values record

class DwqbValuesFill : public ::testing::Test {
protected:
  void SetUp() override {
    memset(&root, 0, sizeof root);
    memset(&pv, 0, sizeof pv);
    memset(&wv, 0, sizeof wv);
    root.kind = DWQB_Result_Group;
    root.count = 2;
    root.cell_count = 1;
    double *I = root.integrals.v;
    I[DWQB_I_YMIN] = -4, I[DWQB_I_YMAX] = 6, I[DWQB_I_ZMIN] = -1, I[DWQB_I_ZMAX] = 9;
    I[DWQB_I_PERIM_OUT] = 30, I[DWQB_I_PERIM_IN] = 12;
    I[DWQB_I_IT_OPEN] = 3, I[DWQB_I_IT_CELLS] = 5;
    I[DWQB_I_Q1Q1] = 2, I[DWQB_I_Q1Q2] = 0.25, I[DWQB_I_Q2Q2] = 4;
    pv.A = 10, pv.yc = 1, pv.zc = 4, pv.alpha = 0.3;
    pv.Szz = 500, pv.Syy = 150, pv.Syz = 30;
    pv.Iy = 340, pv.Iz = 140, pv.Iyz = -10;
    pv.I_xi = 360, pv.I_eta = 120;
    pv.r_xi = 0.7, pv.r_eta = -0.4;
    pv.dy_min = -5, pv.dy_max = 5, pv.dz_min = -5, pv.dz_max = 5;
    pv.t_min = 0.5, pv.t_max = 1.5;
    pv.Wy_min = -68, pv.Wy_max = 60, pv.Wz_min = -28, pv.Wz_max = 35;
    pv.xi_min = -6, pv.xi_max = 4, pv.eta_min = -3, pv.eta_max = 8;
    pv.Wxi_min = -120, pv.Wxi_max = 45, pv.Weta_min = -20, pv.Weta_max = 30;
    wv.v[0] = 1, wv.v[1] = 2, wv.v[2] = -8, wv.v[3] = 10;
    wv.v[4] = 400, wv.v[5] = 420, wv.v[6] = 7, wv.v[7] = -6, wv.v[8] = 0.9;
  }
  DWQB_Result_Record root;
  DWQB_Part_Values pv;
  DWQB_Warping_Values wv;
};

TEST_F(DwqbValuesFill, DwqbValuesFillDerivedFields) {
  DWQB_Section_Values s;
  memset(&s, 0x7f, sizeof s);
  ASSERT_EQ(Fill_DWQB_Section_Values(&s, &root, &pv, &wv), 1);
  EXPECT_EQ(s.parts, 2);
  EXPECT_EQ(s.cells, 1);
  EXPECT_EQ(s.ymin, -4.0);
  EXPECT_EQ(s.zmax, 9.0);
  EXPECT_EQ(s.width_y, 10.0);
  EXPECT_EQ(s.height_z, 10.0);
  EXPECT_EQ(s.width_u, 10.0);
  EXPECT_EQ(s.height_v, 11.0);
  EXPECT_EQ(s.umin, -6.0);
  EXPECT_EQ(s.vmax, 8.0);
  EXPECT_EQ(s.tmin, 0.5);
  EXPECT_EQ(s.tmax, 1.5);
  EXPECT_EQ(s.perim, 42.0);
  EXPECT_EQ(s.Iy0, 500.0);
  EXPECT_EQ(s.Iz0, 150.0);
  EXPECT_EQ(s.Iyz0, 30.0);
  EXPECT_NEAR(s.iy, std::sqrt(34.0), 1e-12);
  EXPECT_NEAR(s.iz, std::sqrt(14.0), 1e-12);
  EXPECT_NEAR(s.iyz, 1.0, 1e-12);
  // Moduli as magnitudes, the smaller of each pair.
  EXPECT_EQ(s.Wy_min, 68.0);
  EXPECT_EQ(s.Wy_max, 60.0);
  EXPECT_EQ(s.Wy, 60.0);
  EXPECT_EQ(s.Wz, 28.0);
  EXPECT_EQ(s.Wu_min, 120.0);
  EXPECT_EQ(s.Wu, 45.0);
  EXPECT_EQ(s.Wv, 20.0);
  EXPECT_EQ(s.Ip, 480.0);
  EXPECT_NEAR(s.iu, 6.0, 1e-12);
  EXPECT_NEAR(s.ip, std::sqrt(48.0), 1e-12);
  // Shear centre (1, 2) about the centroid (1, 4), then turned into the
  // principal axes.
  const double c = std::cos(0.3), sn = std::sin(0.3);
  const double uM = 0 * c - 2 * sn, vM = -2 * c - 0 * sn;
  EXPECT_EQ(s.yM, 1.0);
  EXPECT_EQ(s.zM, 2.0);
  EXPECT_EQ(s.yM2, 0.0);
  EXPECT_EQ(s.zM2, -2.0);
  EXPECT_NEAR(s.uM, uM, 1e-14);
  EXPECT_NEAR(s.vM, vM, 1e-14);
  const double IpM = 480 + 10 * (0 + 4); // |M - S|^2 does not change by turning
  EXPECT_NEAR(s.IpM, IpM, 1e-12);
  EXPECT_NEAR(s.iM, std::sqrt(IpM / 10), 1e-12);
  EXPECT_NEAR(s.iw, std::sqrt(400 / IpM), 1e-12);
  EXPECT_EQ(s.Iw, 400.0);
  EXPECT_EQ(s.Iw_c, 420.0);
  EXPECT_EQ(s.Iwz, 7.0);
  EXPECT_EQ(s.Iwy, -6.0);
  EXPECT_EQ(s.Ww1, 50.0);
  EXPECT_EQ(s.Ww2, 40.0);
  EXPECT_EQ(s.Ww, 40.0);
  EXPECT_EQ(s.IT, 8.0);
  EXPECT_EQ(s.IT_cells, 5.0);
  // Shear coefficients and areas.
  EXPECT_EQ(s.ky, 2.0);
  EXPECT_EQ(s.kz, 4.0);
  EXPECT_EQ(s.kyz, 0.25);
  EXPECT_EQ(s.Avy, 5.0);
  EXPECT_EQ(s.Avz, 2.5);
  const double ku = 2 * c * c + 4 * sn * sn + 2 * 0.25 * sn * c;
  const double kv = 2 * sn * sn + 4 * c * c - 2 * 0.25 * sn * c;
  EXPECT_NEAR(s.ku, ku, 1e-14);
  EXPECT_NEAR(s.kv, kv, 1e-14);
  EXPECT_NEAR(s.Avu, 10 / ku, 1e-13);
  EXPECT_NEAR(s.Avv, 10 / kv, 1e-13);
  EXPECT_NEAR(s.beta_v, 0.7 - 2 * uM, 1e-14);
  EXPECT_NEAR(s.beta_u, -0.4 - 2 * vM, 1e-14);
  EXPECT_EQ(s.wr2, 0.9);
}

TEST_F(DwqbValuesFill, DwqbValuesFillGuardedDivisions) {
  pv.A = 0.0005; // reciprocal taken as 0
  root.integrals.v[DWQB_I_Q1Q1] = 0;
  root.integrals.v[DWQB_I_Q2Q2] = 0;
  root.integrals.v[DWQB_I_Q1Q2] = 0;
  wv.v[2] = 0; // no smallest ordinate
  DWQB_Section_Values s;
  ASSERT_EQ(Fill_DWQB_Section_Values(&s, &root, &pv, &wv), 1);
  EXPECT_EQ(s.iy, 0.0);
  EXPECT_EQ(s.iu, 0.0);
  EXPECT_EQ(s.iM, 0.0);
  EXPECT_EQ(s.Avy, 0.0005);
  EXPECT_EQ(s.Avz, 0.0005);
  EXPECT_EQ(s.Avu, 0.0005);
  EXPECT_EQ(s.Avv, 0.0005);
  EXPECT_EQ(s.Ww1, 0.0);
  EXPECT_EQ(s.Ww2, 40.0);
  EXPECT_EQ(s.Ww, 0.0);
  // No polar moment: no warping radius.
  memset(&pv, 0, sizeof pv);
  ASSERT_EQ(Fill_DWQB_Section_Values(&s, &root, &pv, &wv), 1);
  EXPECT_EQ(s.IpM, 0.0);
  EXPECT_EQ(s.iw, 0.0);
  // Without a result tree nothing is filled.
  EXPECT_EQ(Fill_DWQB_Section_Values(&s, nullptr, &pv, &wv), 0);
  EXPECT_EQ(s.A, 0.0);
}

// ------------------------------------------------------------ whole analysis

// Classic path, thin-walled sums: I-section Iy = b tf hs^2 / 2 + tw hs^3 / 12.
TEST_F(DwqbValuesModel, DwqbValuesAnalysisClassicISection) {
  const double hs = 30, b = 20, tw = 1, tf = 1.5;
  Build_DWQB_I_Section(hs, b, tw, tf);
  EXPECT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(v()[DWQB_V_A], 2 * b * tf + hs * tw, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IY], b * tf * hs * hs / 2 + tw * hs * hs * hs / 12, 1e-8);
  EXPECT_NEAR(v()[DWQB_V_IZ], 2 * tf * b * b * b / 12, 1e-8);
  EXPECT_NEAR(v()[DWQB_V_IU], v()[DWQB_V_IY], 1e-8);
  EXPECT_NEAR(v()[DWQB_V_WPL_Y], b * tf * hs + tw * hs * hs / 4, 1e-8);
  EXPECT_NEAR(v()[DWQB_V_WPL_Z], tf * b * b / 2, 1e-8);
}

// General path with exact rectangles: a flat bar b x t from its outline.
TEST_F(DwqbValuesModel, DwqbValuesAnalysisGeneralFlatBar) {
  Set_DWQB_Extended_Mode(1);
  Set_DWQB_Exact_Rect_Mode(1);
  const double b = 12, t = 0.8;
  Build_DWQB_Single_Wall(-b / 2, 0, b / 2, 0, t);
  EXPECT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(v()[DWQB_V_A], b * t, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_ALPHA], 0.0, 1e-12);
  EXPECT_NEAR(v()[DWQB_V_IU], b * t * t * t / 12, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_IV], t * b * b * b / 12, 1e-8);
  EXPECT_NEAR(v()[DWQB_V_WU_VMAX], b * t * t / 6, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WV_UMAX], t * b * b / 6, 1e-8);
  EXPECT_NEAR(v()[DWQB_V_WPL_Z], t * b * b / 4, 1e-8);
  const DWQB_Section_Values &s = DWQB_Model_State.section_values;
  EXPECT_NEAR(s.A, b * t, 1e-9);
  EXPECT_NEAR(s.width_y, b, 1e-9);
  EXPECT_NEAR(s.height_z, t, 1e-9);
  EXPECT_NEAR(s.perim, 2 * (b + t), 1e-9);
  EXPECT_NEAR(s.iv, b / std::sqrt(12.0), 1e-9);
}

// General path: I-section of rectangles, A = 2 b tf + (hs - tf) tw and
// Iy = (b (hs + tf)^3 - (b - tw) (hs - tf)^3) / 12.
TEST_F(DwqbValuesModel, DwqbValuesAnalysisGeneralISection) {
  Set_DWQB_Extended_Mode(1);
  Set_DWQB_Exact_Rect_Mode(1);
  const double hs = 30, b = 20, tw = 1, tf = 1.5;
  Build_DWQB_I_Section(hs, b, tw, tf);
  EXPECT_EQ(Calc_DWQB(), 0);
  const double h = hs + tf, hw = hs - tf;
  EXPECT_NEAR(v()[DWQB_V_A], 2 * b * tf + hw * tw, 1e-8);
  EXPECT_NEAR(v()[DWQB_V_IY], (b * h * h * h - (b - tw) * hw * hw * hw) / 12, 1e-6);
  EXPECT_NEAR(v()[DWQB_V_IZ], (2 * tf * b * b * b + hw * tw * tw * tw) / 12, 1e-6);
  EXPECT_NEAR(v()[DWQB_V_YPL], 0.0, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_ZPL], 0.0, 1e-9);
  EXPECT_NEAR(v()[DWQB_V_WPL_Y], b * tf * hs + tw * hs * hs / 4, 1e-8);
  EXPECT_NEAR(v()[DWQB_V_WPL_Z], tf * b * b / 2, 1e-8);
}

} // namespace
