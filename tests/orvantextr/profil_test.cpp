// Closed-form section values: rectangle torsion series, solid bars and the
// parametric thin-walled shapes, against values worked out by hand.
#include "orvantextr/profil.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Pins the section formulas in three layers: the torsion of a rectangle, the solid bars that
// return 17 doubles, and the parametric shapes that fill a record with flags. The torsion function
// is checked first against independent table factors, because the solid rectangle test then takes
// its expected It and Wt from that same function. Parametric results are compared by index with
// one shared constant table, and the record's flags must name just the groups that were computed.
// The remaining tests feed zero, negative, null and unsupported input and expect zeros or finite
// numbers.
const double kPi = 3.14159265358979323846;

TEST(RectangleTorsion, SeriesAgainstTableValues) {
  // It = k1 * a^3 * b and Wt = k2 * a^2 * b for the ratios 1, 2 and 10.
  struct Case {
    // One tolerance serves both It and Wt. It differs per row because the table factors are
    // rounded to three or four digits and then scaled by the sides.
    double a, b, it, wt, tol;
  } cases[] = {
      {1.0, 1.0, 0.1406, 0.2082, 2e-4},
      {1.0, 2.0, 0.458, 0.492, 2e-3},
      {2.0, 1.0, 0.458, 0.492, 2e-3},
      {1.0, 10.0, 3.123, 3.123, 5e-3},
      {2.0, 2.0, 0.1406 * 16.0, 0.2082 * 8.0, 3e-3},
  };
  for (const Case &c : cases) {
    // Starts at a value no row expects, so an output that is never written fails the comparison.
    double it = -1.0;
    double wt = Calc_Rectangle_Torsion(c.a, c.b, &it);
    EXPECT_NEAR(it, c.it, c.tol) << c.a << " x " << c.b;
    EXPECT_NEAR(wt, c.wt, c.tol) << c.a << " x " << c.b;
  }
  // Without an output for It the modulus is still returned.
  EXPECT_NEAR(Calc_Rectangle_Torsion(1.0, 1.0, nullptr), 0.2082, 2e-4);
}

// Both results must be exactly 0, the It output included, so a caller that ignores the return
// value does not read a stale number.
TEST(RectangleTorsion, NonPositiveSideGivesZero) {
  const double sides[][2] = {{0.0, 1.0}, {1.0, 0.0}, {-1.0, 2.0}, {0.0, 0.0}};
  for (const auto &s : sides) {
    double it = -1.0;
    EXPECT_EQ(Calc_Rectangle_Torsion(s[0], s[1], &it), 0.0);
    EXPECT_EQ(it, 0.0);
  }
}

// At a ratio of 1000 the hyperbolic terms of the usual torsion series have arguments near 1571,
// while a double cosh overflows at about 710. Evaluated directly they would give infinity or NaN.
// The expected It is about 333.12.
TEST(RectangleTorsion, VeryLongRectangleStaysFinite) {
  double it = 0.0;
  double wt = Calc_Rectangle_Torsion(1.0, 1000.0, &it);
  // Thin-strip limit: It -> b t^3 / 3 (1 - 0.63 t / b), Wt -> It / t.
  EXPECT_NEAR(it, 1000.0 / 3.0 * (1.0 - 0.630 / 1000.0), 1e-3);
  // The thickness is 1, so It / t equals It and the two results can be compared directly.
  EXPECT_NEAR(wt, it, 1e-3);
}

// Fixes the order of the 17 values, which callers address by index. A valid call returns 0 here,
// whereas Calc_Parametric_Section_Values returns 1 for success.
TEST(SimpleSection, SolidRectangle) {
  const float dims[2] = {2.0f, 4.0f}; // width 2, height 4
  double s[17];
  EXPECT_EQ(Calc_Simple_Section_Values(SIMPLE_SECTION_RECTANGLE, dims, s, 17), 0);
  double it = 0.0, wt = Calc_Rectangle_Torsion(2.0, 4.0, &it);
  // Traced for b = 2, h = 4: area 8, moduli b h^2 / 6 = 32/6 and h b^2 / 6 = 8/3 with both signs,
  // shear areas 2/3 * 8 = 16/3, moments b h^3 / 12 = 32/3 and h b^3 / 12 = 8/3. Entry 12 is half
  // the height, 13 and 14 are minus and plus half the width, and 16 is the full height.
  const double expected[17] = {8.0,       wt,        32.0 / 6.0, -32.0 / 6.0, 8.0 / 3.0, -8.0 / 3.0,
                               16.0 / 3., 16.0 / 3., 32.0 / 3.0, 8.0 / 3.0,   it,        0.0,
                               2.0,       -1.0,      1.0,        0.0,         4.0};
  // For It and Wt this proves only that they land in the right slots, since the expected values
  // come from the same function. The two checks below tie them to the table factors.
  for (int k = 0; k < 17; ++k) EXPECT_NEAR(s[k], expected[k], 1e-12) << "value " << k;
  // 1 x 2 rectangle scaled by 2: It by 16, Wt by 8.
  EXPECT_NEAR(it, 0.458 * 16.0, 0.03);
  EXPECT_NEAR(wt, 0.492 * 8.0, 0.02);
}

// The shear area is 3/4 of the area for the solid bar but 1/2 for the tube. With diameter 4 and
// bore 2 the area is pi * (4 - 1) = 3 pi, the shear area 1.5 pi and the moment pi / 4 * (16 - 1) =
// 15 pi / 4.
TEST(SimpleSection, SolidAndHollowCircle) {
  struct Case {
    // Both are diameters; a bore of 0 means a solid bar.
    float d, bore;
    double a, i, shear, r;
  } cases[] = {
      {2.0f, 0.0f, kPi, kPi / 4.0, 0.75 * kPi, 1.0},
      {4.0f, 2.0f, 3.0 * kPi, 15.0 * kPi / 4.0, 1.5 * kPi, 2.0},
  };
  for (const Case &c : cases) {
    const float dims[2] = {c.d, c.bore};
    double s[17];
    Calc_Simple_Section_Values(SIMPLE_SECTION_CIRCLE, dims, s, 17);
    EXPECT_NEAR(s[0], c.a, 1e-12);
    EXPECT_NEAR(s[8], c.i, 1e-12);
    EXPECT_NEAR(s[9], c.i, 1e-12);
    // For a circular section the torsion constant is the polar moment, the sum of the two equal
    // bending moments.
    EXPECT_NEAR(s[10], 2.0 * c.i, 1e-12);
    EXPECT_NEAR(s[1], 2.0 * c.i / c.r, 1e-12);
    EXPECT_NEAR(s[6], c.shear, 1e-12);
    EXPECT_NEAR(s[7], c.shear, 1e-12);
    EXPECT_NEAR(s[2], c.i / c.r, 1e-12);
    EXPECT_NEAR(s[3], -c.i / c.r, 1e-12);
    EXPECT_NEAR(s[4], c.i / c.r, 1e-12);
    EXPECT_NEAR(s[5], -c.i / c.r, 1e-12);
    EXPECT_EQ(s[11], 0.0);
    EXPECT_EQ(s[12], c.r);
    EXPECT_EQ(s[13], -c.r);
    EXPECT_EQ(s[14], c.r);
    EXPECT_EQ(s[15], 0.0);
    EXPECT_EQ(s[16], c.d);
  }
}

TEST(SimpleSection, WritesOnlyTheValuesAskedFor) {
  const float dims[2] = {2.0f, 4.0f};
  double s[17];
  // The filler must differ from any real result of this rectangle, otherwise an unwanted write
  // could go unnoticed.
  for (double &v : s) v = -7.0;
  Calc_Simple_Section_Values(SIMPLE_SECTION_RECTANGLE, dims, s, 3);
  EXPECT_EQ(s[0], 8.0);
  EXPECT_NEAR(s[2], 32.0 / 6.0, 1e-12);
  for (int k = 3; k < 17; ++k) EXPECT_EQ(s[k], -7.0) << "value " << k;
}

// A side or radius of 0 puts 0 / 0 into moduli formed as moment over edge distance, so these cases
// need their own handling in the calculation.
TEST(SimpleSection, DegenerateInputsGiveZerosNotNaN) {
  struct Case {
    int type;
    float d0, d1;
  } cases[] = {{SIMPLE_SECTION_RECTANGLE, 0.0f, 4.0f},
               {SIMPLE_SECTION_RECTANGLE, 2.0f, 0.0f},
               {SIMPLE_SECTION_CIRCLE, 0.0f, 0.0f},
               {2, 3.0f, 3.0f}};
  for (const Case &c : cases) {
    const float dims[2] = {c.d0, c.d1};
    double s[17];
    for (double &v : s) v = -7.0;
    Calc_Simple_Section_Values(c.type, dims, s, 17);
    // The filler -7 is finite too, so this check alone would accept untouched entries. The exact
    // zeros for area, modulus and It below also prove that those were written.
    for (int k = 0; k < 17; ++k) EXPECT_TRUE(std::isfinite(s[k])) << c.type << " value " << k;
    EXPECT_EQ(s[0], 0.0) << c.type;
    EXPECT_EQ(s[2], 0.0) << c.type;
    EXPECT_EQ(s[10], 0.0) << c.type;
  }
  // Unknown type and null dimensions leave the output cleared.
  double s[17];
  for (double &v : s) v = -7.0;
  Calc_Simple_Section_Values(SIMPLE_SECTION_RECTANGLE, nullptr, s, 17);
  for (int k = 0; k < 17; ++k) EXPECT_EQ(s[k], 0.0);
}

// One row of the shape table. The centroid offsets yc and zc count from the middle of the bounding
// box: in the T the centroid lies 64 / 24 = 8/3 below the top and the middle at 5, which gives the
// 7/3 of its row.
struct Expected_Shape {
  const char *name;
  int code;
  float dims[6];
  // Record values 0 to 12: b, h, A, yc, zc, It, alpha, I1, I2 and the four moduli.
  double values[13];
};

// Worked out by hand (the angle and Z by polygon integration of the outline).
const Expected_Shape kShapes[] = {
    {"I",
     PARAMETRIC_SHAPE_I,
     {20, 10, 1, 2},
     {10, 20, 56, 0, 0, 54.903342692, 0, 10784.0 / 3.0, 1004.0 / 3.0, 10784.0 / 30.0,
      -10784.0 / 30.0, 1004.0 / 15.0, -1004.0 / 15.0}},
    {"T",
     PARAMETRIC_SHAPE_T,
     {10, 8, 1, 2},
     {8, 10, 24, 0, -7.0 / 3.0, 22.013338013, 0, 544.0 / 3.0, 86, 24.727272727, -68.0, 21.5,
      -21.5}},
    {"channel",
     PARAMETRIC_SHAPE_CHANNEL,
     {10, 5, 1, 1},
     {5, 10, 18, 8.0 / 9.0, 0, 6.076365583, 0, 246, 39.277777778, 49.2, -49.2, 24.379310345,
      -11.590163934}},
    {"RHS",
     PARAMETRIC_SHAPE_RHS,
     {10, 6, 0.5, 1},
     {6, 10, 20, 0, 0, 208.531914894, 0, 860.0 / 3.0, 290.0 / 3.0, 172.0 / 3.0, -172.0 / 3.0,
      290.0 / 9.0, -290.0 / 9.0}},
    {"angle",
     PARAMETRIC_SHAPE_ANGLE,
     {10, 5, 1, 1},
     {5, 10, 14, -9.0 / 7.0, 9.0 / 7.0, 4.599849458, -0.250311794, 149.741904654, 15.805714394,
      33.009881018, -23.431560628, 5.276682777, -7.539118035}},
    {"Z",
     PARAMETRIC_SHAPE_Z,
     {10, 9, 1, 1},
     {9, 10, 18, 0, 0, 6.076365583, -0.386526556, 282.630031425, 24.869968575, 44.666928033,
      -44.666928033, 9.349211031, -9.349211031}},
    // Wide Z: the principal moments are swapped to keep the angle within 45 degrees.
    {"wide Z",
     PARAMETRIC_SHAPE_Z,
     {4, 20, 1, 1},
     {20, 4, 23, 0, 0, 7.743032249, 0.225711640, 15.309114268, 701.274219065, 7.427389744,
      -7.427389744, 68.793172110, -68.793172110}},
    {"CHS",
     PARAMETRIC_SHAPE_CHS,
     {10, 10, 1, 0},
     {10, 10, 9 * kPi, 0, 0, 184.5 * kPi, 0, 92.25 * kPi, 92.25 * kPi, 18.45 * kPi, -18.45 * kPi,
      18.45 * kPi, -18.45 * kPi}},
    {"Q22",
     PARAMETRIC_SHAPE_Q22,
     {20, 2, 1, 1, 10, 6},
     {10, 20, 43, 0, -114.5 / 43.0, 32.595675252, 0, 2277.443798450, 2233.0 / 12.0, 179.853229262,
      -310.396460644, 2233.0 / 60.0, -2233.0 / 60.0}},
};

TEST(ParametricSection, GeometryAndTorsionOfEveryShape) {
  for (const Expected_Shape &e : kShapes) {
    Parametric_Section_Record rec;
    // A failed call ends the whole test here, so the remaining shapes are not checked either.
    ASSERT_EQ(Calc_Parametric_Section_Values(e.code, e.dims,
                                             PARAMETRIC_GEOMETRY | PARAMETRIC_TORSION, &rec),
              1)
        << e.name;
    EXPECT_EQ(rec.flags, PARAMETRIC_GEOMETRY | PARAMETRIC_TORSION) << e.name;
    // The tolerance is relative for large values and absolute near zero: about 3.6e-3 for a moment
    // of 3595, but 1e-6 for an angle of 0.
    for (int k = 0; k < 13; ++k)
      EXPECT_NEAR(rec.values[k], e.values[k], 1e-6 * (1.0 + std::fabs(e.values[k])))
          << e.name << " value " << k;
    for (int k = 13; k < 16; ++k) EXPECT_EQ(rec.values[k], 0.0) << e.name;
  }
}

// One record is reused for three calls without clearing it in between, so each call must reset
// what the previous one left.
TEST(ParametricSection, FlagsSelectWhatIsComputed) {
  const float dims[4] = {20, 10, 1, 2};
  Parametric_Section_Record rec;
  EXPECT_EQ(Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_I, dims, PARAMETRIC_TORSION, &rec), 1);
  EXPECT_EQ(rec.flags, PARAMETRIC_TORSION);
  EXPECT_NEAR(rec.values[5], 54.903342692, 1e-6);
  EXPECT_EQ(rec.values[2], 0.0);
  EXPECT_EQ(Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_I, dims, PARAMETRIC_GEOMETRY, &rec), 1);
  EXPECT_EQ(rec.flags, PARAMETRIC_GEOMETRY);
  // The preceding call stored 54.9 in this slot; a calculation that only adds its own group would
  // still show it.
  EXPECT_EQ(rec.values[5], 0.0);
  EXPECT_EQ(rec.values[2], 56.0);
  // Warping and plastic moduli are accepted but have no formula here.
  EXPECT_EQ(Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_I, dims,
                                           PARAMETRIC_WARPING | PARAMETRIC_PLASTIC, &rec),
            1);
  // The call returned 1 although nothing was computed. Whether a group is present can only be read
  // from the flags, not from the return value.
  EXPECT_EQ(rec.flags, 0);
  for (double v : rec.values) EXPECT_EQ(v, 0.0);
}

TEST(ParametricSection, ZeroThicknessesStayFinite) {
  // I without flanges: D = 0, only the web strip h tw^3 / 3 is left.
  const float no_flange[4] = {20, 10, 1, 0};
  Parametric_Section_Record rec;
  Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_I, no_flange, PARAMETRIC_TORSION, &rec);
  EXPECT_NEAR(rec.values[5], 20.0 / 3.0, 1e-12);
  // Q22 with a bottom flange of thickness 0 drops that fillet term.
  const float q22[6] = {20, 2, 0, 1, 10, 6};
  Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_Q22, q22, PARAMETRIC_TORSION, &rec);
  // Web 18 * 1^3, top flange (10 - 0.63 * 2) * 2^3 = 8.74 * 8, and a fillet circle of diameter
  // (2^2 + 1^2 / 4) / 2 = 2.125. The sum is about 30.785.
  EXPECT_NEAR(rec.values[5], (18.0 + 8.74 * 8.0) / 3.0 + 0.0725 * std::pow(2.125, 4), 1e-9);
  // All dimensions 0: nothing divides by zero.
  const int codes[] = {1, 2, 3, 4, 5, 6, 7, 13};
  const float zero[6] = {};
  for (int code : codes) {
    // The return value 1 says that the code has a formula, not that the dimensions describe a real
    // section.
    EXPECT_EQ(
        Calc_Parametric_Section_Values(code, zero, PARAMETRIC_GEOMETRY | PARAMETRIC_TORSION, &rec),
        1);
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(std::isfinite(rec.values[k])) << code << " " << k;
    EXPECT_EQ(rec.values[2], 0.0) << code;
  }
  // Rectangular hollow section whose torsion denominator vanishes.
  const float rhs[4] = {10, 6, 0, 0};
  Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_RHS, rhs, PARAMETRIC_TORSION, &rec);
  EXPECT_EQ(rec.values[5], 0.0);
}

// All dimensions are positive here, so the refusal can only come from the code. Together with the
// list in the zero-dimension test this covers the codes 0 to 14.
TEST(ParametricSection, CodesWithoutFormulaReturnZeroAndClearRecord) {
  const float dims[8] = {20, 10, 1, 2, 5, 5, 1, 1};
  const int codes[] = {0, 8, 9, 10, 11, 12, 14, 99, -1};
  for (int code : codes) {
    Parametric_Section_Record rec;
    // Fills the record with a nonzero pattern, so the zeros below prove that a refused call clears
    // it instead of leaving it alone.
    std::memset(&rec, 0x5a, sizeof(rec));
    EXPECT_EQ(
        Calc_Parametric_Section_Values(code, dims, PARAMETRIC_GEOMETRY | PARAMETRIC_TORSION, &rec),
        0)
        << code;
    EXPECT_EQ(rec.flags, 0) << code;
    for (double v : rec.values) EXPECT_EQ(v, 0.0) << code;
  }
  Parametric_Section_Record rec;
  std::memset(&rec, 0x5a, sizeof(rec));
  EXPECT_EQ(Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_I, nullptr, PARAMETRIC_GEOMETRY, &rec),
            0);
  EXPECT_EQ(rec.flags, 0);
  EXPECT_EQ(rec.values[2], 0.0);
  // With no record there is nothing to clear; the call must just return 0 without writing.
  EXPECT_EQ(Calc_Parametric_Section_Values(PARAMETRIC_SHAPE_I, dims, PARAMETRIC_GEOMETRY, nullptr),
            0);
}

} // namespace
