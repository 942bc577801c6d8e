// Stress-strain laws: shape functions and their slopes, the segments that the
// preparation builds for each law family, evaluation with the strain and
// stress reduction, and the built-in laws.
#include "orvantextr/spannungsdehnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A line record on the stack with the given type word and parameters.
struct Line {
  Spannungsdehnungslinie line;
  Line(int type, const double *params) {
    // Zeroing the whole record first gives the fields that are not set below, among them the
    // segment table and its count, a known start value.
    memset(&line, 0, sizeof(line));
    line.type = type;
    // The copy length is that of the record's own array, so the pointer must cover at least that
    // many doubles; a shorter array would be read past its end.
    memcpy(line.params, params, sizeof(line.params));
    line.linked_factor = -1.0;
  }
  double Stress(double e) const {
    // The start value -1 differs from the stress 0 that many tests expect, so an evaluation that
    // writes nothing cannot pass for a zero result.
    double sigma = -1.0, tangent = -1.0;
    Calc_Law_Stress(&line, e, &sigma, &tangent);
    return sigma;
  }
  double Tangent(double e) const {
    double sigma = -1.0, tangent = -1.0;
    Calc_Law_Stress(&line, e, &sigma, &tangent);
    return tangent;
  }
  // Reads the table without a bounds check, so the index must lie within the segment array; it may
  // exceed segment_count, as the rebuild test does with slot 3.
  const Law_Segment &Seg(int i) const { return line.segments[i]; }
};

struct Params {
  // The zero initializer covers the parameters that Make_Params does not take, such as the tension
  // ratios and the pre-strain values; tests that need those set them afterwards.
  double p[Law_Param_Count] = {};
};

// Values are stored through the index constants because the argument order is not the array order:
// in the array another slot lies between the limit strain and the exponent, and it stays 0 here.
Params Make_Params(double bD, double bZ, double eD, double eZ, double eu, double n, double Eh) {
  Params params;
  params.p[Law_BetaD] = bD;
  params.p[Law_BetaZ] = bZ;
  params.p[Law_EpsD] = eD;
  params.p[Law_EpsZ] = eZ;
  params.p[Law_Epsu] = eu;
  params.p[Law_Exponent] = n;
  params.p[Law_Steigung] = Eh;
  return params;
}

// The law function sits in the bits from 24 upwards of the type word and is combined by OR with
// the typ in the low bits: 2 | Fkt(5) is 0x05000002.
int Fkt(int fkt) {
  return fkt << 24;
}

class SpannungsdehnungTest : public ::testing::Test {
protected:
  // The reduction factors are shared by the whole program, not kept in the line. Resetting them
  // here also covers a test that stops at a failed ASSERT, which would otherwise hand scaled
  // strains and stresses to the next test.
  void TearDown() override { Reset_Law_Reduction(); }
};

// ---------------------------------------------------------------- shapes

TEST(SpannungsdehnungShape, ValuesByType) {
  // The expected numbers follow from closed forms. Type 3 is 1 - (1 - x)^k, so k = 0.5 at x = 0.75
  // gives 1 - sqrt(0.25) = 0.5. Type 4 is x(k - x)/(1 + (k - 2)x), type 5 is 3x/(x³ + 2), and type
  // 6 is 1 - sqrt(1 - x²), which gives 0.2 at x = 0.6 with slope 0.6/0.8 = 0.75. Types 3 to 6 stay
  // at 1 with slope 0 from x = 1 on.
  struct Case {
    int type;
    double k, x, f, slope;
  } cases[] = {
      {-1, 2.0, 0.5, 0.0, 0.0},
      {0, 2.0, 0.5, 0.0, 0.0},
      {1, 0.0, 0.5, 0.5, 1.0},
      {1, 0.0, 1.5, 1.5, 1.0}, // not limited at 1
      {2, 0.0, 0.5, 0.75, 1.0},
      {2, 0.0, 1.5, 0.75, -1.0}, // not limited at 1: falls again
      {3, 2.0, 0.5, 0.75, 1.0},
      {3, 0.5, 0.75, 0.5, 1.0},
      {3, 2.0, 1.0, 1.0, 0.0},
      {3, 2.0, 3.0, 1.0, 0.0},
      {4, 2.0, 0.5, 0.75, 1.0}, // k = 2 is the parabola
      {4, 3.0, 0.5, 0.5 * 2.5 / 1.5, (3.0 - 0.5 * (0.5 + 2.0)) / (1.5 * 1.5)},
      {4, 3.0, 1.0, 1.0, 0.0},
      {4, 3.0, 2.0, 1.0, 0.0},
      {5, 0.0, 0.5, 1.5 / 2.125, 6.0 * 0.875 / (2.125 * 2.125)},
      {5, 0.0, 1.0, 1.0, 0.0},
      {5, 0.0, 4.0, 1.0, 0.0},
      {6, 0.0, 0.6, 0.2, 0.75},
      {6, 0.0, 1.0, 1.0, 0.0},
      {6, 0.0, 1.5, 1.0, 0.0},
      {17, 2.0, 0.5, 0.75, 1.0}, // an unknown type is the power shape
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " k " << c.k << " x " << c.x);
    EXPECT_NEAR(Calc_Stress_Strain_Shape(c.type, c.k, c.x), c.f, 1e-12);
    EXPECT_NEAR(Calc_Stress_Strain_Shape_Slope(c.type, c.k, c.x), c.slope, 1e-12);
  }
}

TEST(SpannungsdehnungShape, SlopeMatchesFiniteDifference) {
  const int types[] = {1, 2, 3, 4, 5, 6};
  const double ks[] = {1.4, 2.0, 3.5};
  // The points stay below 1, where types 3 to 6 change to their constant value and the slope of
  // type 6 grows without bound. The negative point checks that value and slope also agree to the
  // left of the origin.
  const double xs[] = {-0.4, 0.05, 0.3, 0.55, 0.8, 0.95};
  const double h = 1e-6;
  for (int type : types)
    for (double k : ks)
      for (double x : xs) {
        SCOPED_TRACE(::testing::Message() << "type " << type << " k " << k << " x " << x);
        // The central difference needs x - h and x + h on the same branch; with h = 1e-6 even the
        // largest point, 0.95, keeps well clear of 1.
        double fd =
            (Calc_Stress_Strain_Shape(type, k, x + h) - Calc_Stress_Strain_Shape(type, k, x - h)) /
            (2.0 * h);
        // The tolerance grows with the slope: type 6 at 0.95 has a slope of about 3.04, so about
        // 4e-6 is allowed there.
        EXPECT_NEAR(Calc_Stress_Strain_Shape_Slope(type, k, x), fd, 1e-6 * (1.0 + fabs(fd)));
      }
}

TEST(SpannungsdehnungShape, SegmentValueAppliesReferenceScaleAndFactor) {
  Law_Segment segment = Make_Law_Segment();
  EXPECT_EQ(segment.type, -1);
  EXPECT_EQ(segment.s, 1.0);
  // Non-zero start values prove that a segment of type -1 actively writes zeros instead of leaving
  // the outputs alone.
  double sigma = 5.0, tangent = 5.0;
  EXPECT_EQ(Calc_Stress_Strain_Value(&segment, 2.0, 1.0, &sigma, &tangent), 1);
  EXPECT_EQ(sigma, 0.0);
  EXPECT_EQ(tangent, 0.0);

  // Parabola -100·x(2 - x) with x = (e - 1)/-2, times 0.5.
  segment.reference = 1.0;
  // The scale is the reciprocal of the segment's strain length, here 1/-2, and its sign turns the
  // direction so that x grows as the strain falls below the reference.
  segment.s = -0.5;
  segment.sigma0 = 10.0;
  segment.dsigma = -100.0;
  segment.type = 2;
  // The second argument is the factor 0.5 and the third the strain 0. This gives x = (0 -
  // 1)·(-0.5) = 0.5, shape value 0.75 and slope 1, hence a stress of 0.5·(10 - 75) = -32.5.
  EXPECT_EQ(Calc_Stress_Strain_Value(&segment, 0.5, 0.0, &sigma, &tangent), 1);
  EXPECT_NEAR(sigma, 0.5 * (10.0 - 100.0 * 0.75), 1e-12);
  // The chain rule brings the scale into the tangent: 0.5·(-100)·(-0.5)·1 = 25.
  EXPECT_NEAR(tangent, 0.5 * (-100.0) * (-0.5) * 1.0, 1e-12);
  // Both output pointers may be null; the return value still comes back.
  EXPECT_EQ(Calc_Stress_Strain_Value(&segment, 1.0, 0.0, nullptr, nullptr), 1);
}

// ---------------------------------------------------------------- families

TEST_F(SpannungsdehnungTest, BilinearLawPreparesFiveSegments) {
  double p[Law_Param_Count];
  // The strength goes in as 360 and comes out as a stress of 360000, while the two moduli keep
  // their numbers because the strains are in per mille.
  ASSERT_EQ(Make_Bilinear_Law_Params(210000.0, 360.0, 20.0, 2100.0, p), 1);
  Line law(2, p);
  ASSERT_EQ(Prepare_Spannungsdehnungslinie(&law.line, nullptr), 1);
  const double epsy = (360000.0 - 20.0 * 2100.0) / (210000.0 - 2100.0);
  const double fy = 210000.0 * epsy;

  ASSERT_EQ(law.line.segment_count, 5);
  const double uppers[5] = {-20.0, -epsy, epsy, 20.0, Law_Open_End};
  // Type 0 is a constant stress and type 1 a straight line, so the table reads plateau, hardening,
  // elastic, hardening, plateau.
  const int types[5] = {0, 1, 1, 1, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(law.Seg(i).upper, uppers[i], 1e-12) << i;
    EXPECT_EQ(law.Seg(i).type, types[i]) << i;
  }
  struct Point {
    double e, sigma, tangent;
  } points[] = {
      {-30.0, -360000.0, 0.0},
      {-20.0, -360000.0, 0.0}, // a boundary belongs to the segment below it
      {-10.0, -fy + 2100.0 * (-10.0 + epsy), 2100.0},
      {-epsy, -fy, 2100.0},
      {1.0, 210000.0, 210000.0},
      {10.0, fy + 2100.0 * (10.0 - epsy), 2100.0},
      {20.0, 360000.0, 2100.0},
      {25.0, 360000.0, 0.0},
  };
  for (const Point &pt : points) {
    SCOPED_TRACE(pt.e);
    EXPECT_NEAR(law.Stress(pt.e), pt.sigma, 1e-6);
    EXPECT_NEAR(law.Tangent(pt.e), pt.tangent, 1e-9);
  }
  // Continuous at every boundary.
  for (int i = 0; i < 4; ++i) {
    double u = law.Seg(i).upper;
    // Over a step of 1e-9 the steepest branch changes the stress by 210000·1e-9 = 0.00021, so the
    // tolerance of 0.001 accepts slope but would reveal a jump.
    EXPECT_NEAR(law.Stress(u), law.Stress(u + 1e-9), 1e-3) << i;
  }
}

TEST_F(SpannungsdehnungTest, RigidPlasticHasTwoSegmentsAndAJump) {
  // The exponent 10000 acts as a marker for rigid-plastic behaviour and not as a power; it takes
  // precedence over the law functions tried below, and the 20000 used further down selects the
  // same shape.
  Params params = Make_Params(100.0, 50.0, -1.0, 1.0, 5.0, 10000.0, 0.0);
  for (int fkt : {0, 5, 8}) {
    SCOPED_TRACE(fkt);
    Line law(2 | Fkt(fkt), params.p);
    ASSERT_EQ(Prepare_Spannungsdehnungslinie(&law.line, nullptr), 1);
    ASSERT_EQ(law.line.segment_count, 2);
    EXPECT_EQ(law.Seg(0).upper, 0.0);
    // The jump is stored with the segment below the step, as upper stress minus lower stress: 50 -
    // (-100) = 150.
    EXPECT_EQ(law.Seg(0).stress_jump, 150.0);
    EXPECT_EQ(law.Seg(1).upper, Law_Open_End);
    EXPECT_EQ(law.Stress(-1e6), -100.0);
    // Strain 0 is the upper end of the compression segment and belongs to it, so the stress is
    // still -100 and changes to 50 only above 0.
    EXPECT_EQ(law.Stress(0.0), -100.0);
    EXPECT_EQ(law.Stress(1e-9), 50.0);
    EXPECT_EQ(law.Stress(1e6), 50.0);
    EXPECT_EQ(law.Tangent(-1.0), 0.0);
  }
  // Without a tensile strength the tension side carries nothing.
  Params no_tension = Make_Params(100.0, 0.0, -1.0, 1.0, 5.0, 20000.0, 0.0);
  Line law(1, no_tension.p);
  Prepare_Spannungsdehnungslinie(&law.line, nullptr);
  ASSERT_EQ(law.line.segment_count, 2);
  EXPECT_EQ(law.Seg(1).type, -1);
  EXPECT_EQ(law.Stress(3.0), 0.0);
}

TEST_F(SpannungsdehnungTest, ConcreteParabolaRectangle) {
  Spannungsdehnungslinie *b25 = Find_Builtin_Spannungsdehnungslinie("B25");
  ASSERT_NE(b25, nullptr);
  // Type and parameters are copied into a local record, so preparing it leaves the shared built-in
  // entry unchanged.
  Line law(b25->type, b25->params);
  ASSERT_EQ(Prepare_Spannungsdehnungslinie(&law.line, nullptr), 1);
  ASSERT_EQ(law.line.segment_count, 3);
  EXPECT_EQ(law.Seg(0).upper, -2.0);
  EXPECT_EQ(law.Seg(0).type, 0);
  EXPECT_EQ(law.Seg(1).upper, 0.0);
  // An exponent of exactly 2 is built as the parabola, type 2; other exponents such as 1.75 lead
  // to the general power curve, type 3.
  EXPECT_EQ(law.Seg(1).type, 2);
  EXPECT_EQ(law.Seg(2).upper, Law_Open_End);
  EXPECT_EQ(law.Seg(2).type, -1);

  EXPECT_NEAR(law.Stress(-1.0), -17500.0 * 0.75, 1e-9);
  EXPECT_NEAR(law.Tangent(-1.0), 8750.0, 1e-9); // -17500 · (2 - 2x) · (1/-2) at x = 0.5
  EXPECT_NEAR(law.Tangent(0.0), 17500.0, 1e-9);
  EXPECT_NEAR(law.Stress(-2.0), -17500.0, 1e-9);
  // The strain -2 itself belongs to the constant segment, whose tangent is 0 anyway. Stepping
  // 1e-12 above it checks that the parabola also arrives with zero slope.
  EXPECT_NEAR(law.Tangent(-2.0 + 1e-12), 0.0, 1e-6);
  EXPECT_EQ(law.Stress(-3.0), -17500.0);
  // The limit strain -3.5 does not end the law: the strength holds at it and below it, so the
  // constant pieces on both sides form one segment.
  EXPECT_EQ(law.Stress(-3.5), -17500.0);
  EXPECT_EQ(law.Stress(-10.0), -17500.0);
  EXPECT_EQ(law.Stress(0.5), 0.0);
  EXPECT_EQ(law.Stress(1e30), 0.0);

  // A high-strength concrete uses the power curve of its exponent.
  Spannungsdehnungslinie *c55 = Find_Builtin_Spannungsdehnungslinie("C55/67");
  ASSERT_NE(c55, nullptr);
  Line power(c55->type, c55->params);
  Prepare_Spannungsdehnungslinie(&power.line, nullptr);
  EXPECT_EQ(power.Seg(1).type, 3);
  // The strain -1.1 is half of epsD = -2.2, so x = 0.5 and the stress is 1 - 0.5^1.75, about
  // 0.703, of the strength.
  EXPECT_NEAR(power.Stress(-1.1), -55000.0 * (1.0 - pow(0.5, 1.75)), 1e-6);
  EXPECT_NEAR(power.Stress(-2.5), -55000.0, 1e-9);
  EXPECT_NEAR(power.Stress(-4.0), -55000.0, 1e-9);
}

TEST_F(SpannungsdehnungTest, CompressionBranchByLawFunction) {
  // bD 20000 at eD -2, limit -3.5, exponent 2, one-sided.
  Params params = Make_Params(20000.0, 0.0, -2.0, 0.0, -3.5, 2.0, 0.0);
  struct Case {
    int fkt;
    int type;
    double at_minus1;
    double at_minus3;
    double below_limit;
  } cases[] = {
      // fkt 1: rational with k = 2 equals the parabola
      {1, 4, -15000.0, -20000.0, -20000.0},
      // fkt 2: cubic rational 3x/(x³ + 2) at x = 0.5
      {2, 5, -20000.0 * 1.5 / 2.125, -20000.0, -20000.0},
      // fkt 4: cubic rational, then linear to 0 at the limit, nothing below
      {4, 5, -20000.0 * 1.5 / 2.125, -20000.0 * (1.0 - 1.0 / 1.5), 0.0},
      // fkt 3: the rational branch stays at -bD beyond eD
      {3, 4, -15000.0, -20000.0, -20000.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fkt);
    Line law(1 | Fkt(c.fkt), params.p);
    Prepare_Spannungsdehnungslinie(&law.line, nullptr);
    // The ascending branch is found by a strain inside it, because its index depends on how many
    // segments the law function puts below it.
    int ascending = Find_Law_Segment(&law.line, -1.0);
    ASSERT_GE(ascending, 0);
    EXPECT_EQ(law.Seg(ascending).type, c.type);
    EXPECT_NEAR(law.Stress(-1.0), c.at_minus1, 1e-9);
    EXPECT_NEAR(law.Stress(-3.0), c.at_minus3, 1e-9);
    EXPECT_NEAR(law.Stress(-5.0), c.below_limit, 1e-9);
    EXPECT_EQ(law.Stress(1.0), 0.0);
  }
  // Hardening beyond eD with steigung 1000 continues below the limit.
  Params hardening = Make_Params(20000.0, 0.0, -2.0, 0.0, -3.5, 2.0, 1000.0);
  Line law(1, hardening.p);
  Prepare_Spannungsdehnungslinie(&law.line, nullptr);
  EXPECT_NEAR(law.Stress(-3.0), -21000.0, 1e-9);
  EXPECT_NEAR(law.Stress(-3.5), -21500.0, 1e-9);
  EXPECT_NEAR(law.Stress(-5.0), -21500.0, 1e-9);
  // Exponent 0: the ascending branch carries no stress.
  Params zero = Make_Params(20000.0, 0.0, -2.0, 0.0, -3.5, 0.0, 0.0);
  Line none(1, zero.p);
  Prepare_Spannungsdehnungslinie(&none.line, nullptr);
  EXPECT_EQ(none.Stress(-1.0), 0.0);
  EXPECT_EQ(none.Stress(-3.0), -20000.0);
}

TEST_F(SpannungsdehnungTest, OneSidedTensionCutOffAndRatios) {
  // Concrete with bZ 2000 up to eZ 0.1.
  Params params = Make_Params(20000.0, 2000.0, -2.0, 0.1, -3.5, 2.0, 0.0);
  {
    Line law(1, params.p);
    Prepare_Spannungsdehnungslinie(&law.line, nullptr);
    // A lookup exactly at the cut-off strain returns the segment that ends there, which is also
    // the one that records the drop.
    int i = Find_Law_Segment(&law.line, 0.1);
    ASSERT_GE(i, 0);
    EXPECT_EQ(law.Seg(i).upper, 0.1);
    // The drop from 2000 to nothing is recorded as 0 - 2000, so the sign tells a loss of stress
    // from a gain.
    EXPECT_EQ(law.Seg(i).stress_jump, -2000.0);
    EXPECT_NEAR(law.Stress(0.05), 1000.0, 1e-9);
    EXPECT_NEAR(law.Tangent(0.05), 20000.0, 1e-9);
    EXPECT_NEAR(law.Stress(0.1), 2000.0, 1e-9);
    EXPECT_EQ(law.Stress(0.1 + 1e-9), 0.0);
    EXPECT_EQ(law.Stress(100.0), 0.0);
  }
  struct Case {
    // The first ratio is the share of bZ that remains: 0.5·2000 = 1000. The second sets the length
    // of the descent as a multiple of eZ: with 1 it runs from 0.1 to 0.2, so 0.15 lies halfway at
    // 1500, and with 0 the stress drops at once.
    int fkt;
    double r1, r2;
    double at_015, at_1;
  } cases[] = {
      {8, 0.5, 0.0, 1000.0, 1000.0}, // jump down to half the strength
      {8, 0.5, 1.0, 1500.0, 1000.0}, // linear from 2000 at 0.1 to 1000 at 0.2
      {9, 0.0, 0.0, 2000.0, 2000.0}, // linear, then the strength is kept
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fkt << " " << c.r1 << " " << c.r2);
    // Each case starts from a fresh copy, so its ratios do not reach the next case or the block
    // after the loop.
    Params q = params;
    q.p[Law_Tension_Ratio1] = c.r1;
    q.p[Law_Tension_Ratio2] = c.r2;
    Line law(1 | Fkt(c.fkt), q.p);
    Prepare_Spannungsdehnungslinie(&law.line, nullptr);
    EXPECT_NEAR(law.Stress(0.05), 1000.0, 1e-9);
    EXPECT_NEAR(law.Stress(0.15), c.at_015, 1e-9);
    EXPECT_NEAR(law.Stress(1.0), c.at_1, 1e-9);
  }
  {
    Params q = params;
    q.p[Law_Tension_Ratio1] = 0.5;
    Line law(1 | Fkt(8), q.p);
    Prepare_Spannungsdehnungslinie(&law.line, nullptr);
    int i = Find_Law_Segment(&law.line, 0.1);
    // With half the strength left, the recorded jump is only the lost part, 1000 - 2000 = -1000.
    EXPECT_EQ(law.Seg(i).stress_jump, -1000.0);
  }
}

TEST_F(SpannungsdehnungTest, Fkt7TensionStartsWithCompressionModulus) {
  // Compression tangent at 0: 20000·2/2 = 20000; bZ/eZ = 40000, so k = 0.5.
  Params params = Make_Params(20000.0, 2000.0, -2.0, 0.05, -3.5, 2.0, 0.0);
  Line law(1 | Fkt(7), params.p);
  Prepare_Spannungsdehnungslinie(&law.line, nullptr);
  int i = Find_Law_Segment(&law.line, 0.025);
  ASSERT_GE(i, 0);
  EXPECT_EQ(law.Seg(i).type, 3);
  // The power curve starts with slope k·bZ/eZ = k·40000; matching the compression tangent of 20000
  // fixes k at 0.5.
  EXPECT_NEAR(law.Seg(i).k, 0.5, 1e-12);
  // The two tangents come from different segments: strain 0 belongs to the compression parabola
  // and 1e-12 to the tension curve. Equal values therefore prove that the slope does not break at
  // the origin.
  EXPECT_NEAR(law.Tangent(1e-12), law.Tangent(0.0), 1e-3);
  EXPECT_NEAR(law.Tangent(0.0), 20000.0, 1e-9);
  // At half of eZ the shape is 1 - sqrt(0.5), about 0.293. With k below 1 the curve lies under the
  // straight line and steepens towards eZ.
  EXPECT_NEAR(law.Stress(0.025), 2000.0 * (1.0 - sqrt(0.5)), 1e-9);
  EXPECT_NEAR(law.Stress(0.05), 2000.0, 1e-9);
  EXPECT_NEAR(law.Stress(1.0), 2000.0, 1e-9);
}

TEST_F(SpannungsdehnungTest, OneSidedAndTwoSidedDifferInTension) {
  // The same steel parameters read one-sided (cut-off) and two-sided (plateau).
  Params params = Make_Params(500000.0, 500000.0, -2.5, 2.5, 25.0, 1.0, 0.0);
  Params negative = params;
  // With typ 0 the sign of the limit strain decides: a negative value makes the law one-sided, a
  // positive one two-sided. With typ 1 or 2 the law type is stated outright, and the positive
  // limit of 25 does not make the first line two-sided.
  negative.p[Law_Epsu] = -25.0;
  Line one(1, params.p), two(2, params.p), by_sign_one(0, negative.p), by_sign_two(0, params.p);
  for (Line *law : {&one, &two, &by_sign_one, &by_sign_two})
    Prepare_Spannungsdehnungslinie(&law->line, nullptr);
  EXPECT_NEAR(one.Stress(1.0), 200000.0, 1e-6);
  EXPECT_NEAR(two.Stress(1.0), 200000.0, 1e-6);
  EXPECT_EQ(one.Stress(3.0), 0.0);
  EXPECT_EQ(by_sign_one.Stress(3.0), 0.0);
  EXPECT_EQ(two.Stress(3.0), 500000.0);
  EXPECT_EQ(by_sign_two.Stress(3.0), 500000.0);
  EXPECT_EQ(two.Stress(1e6), 500000.0);
  EXPECT_EQ(two.Stress(-1e6), -500000.0);
  // Two-sided steel: constant, linear, constant after merging.
  ASSERT_EQ(two.line.segment_count, 3);
  EXPECT_EQ(two.Seg(0).upper, -2.5);
  EXPECT_EQ(two.Seg(1).upper, 2.5);
  EXPECT_EQ(two.Seg(2).upper, Law_Open_End);
}

TEST_F(SpannungsdehnungTest, UnrecordedStepIsNotMergedAway) {
  // epsD = epsZ = 0 without the rigid-plastic exponent: constant -100 up to 0,
  // then constant +50; no jump is recorded there, yet the two must stay apart.
  Params params = Make_Params(100.0, 50.0, 0.0, 0.0, 5.0, 1.0, 0.0);
  Line law(2, params.p);
  Prepare_Spannungsdehnungslinie(&law.line, nullptr);
  EXPECT_EQ(law.Stress(-1.0), -100.0);
  // The strains -6 and 6 lie beyond the limit of 5, so the plateaus must carry on there unchanged
  // as well.
  EXPECT_EQ(law.Stress(-6.0), -100.0);
  EXPECT_EQ(law.Stress(1.0), 50.0);
  EXPECT_EQ(law.Stress(6.0), 50.0);
}

TEST_F(SpannungsdehnungTest, ResidualStiffnessBeyondTheLimits) {
  Spannungsdehnungslinie *steel = Find_Builtin_Spannungsdehnungslinie("BSt 500 S");
  ASSERT_NE(steel, nullptr);
  // The residual stiffness is the factor times the sum of both strengths over the sum of both
  // yield strains: 0.001·1000000/4.762, about 210 of stress per unit of strain.
  const double R = 0.001 * 1e6 / (2.0 * 2.381);
  struct Case {
    int flags;
    double factor;
    int count;
    double at_minus6, at_6;
  } cases[] = {
      {0, 0.001, 3, -500000.0, 500000.0},                              // bit 0 not set
      {Law_Residual_Stiffness, 0.0, 3, -500000.0, 500000.0},           // no factor
      {Law_Residual_Stiffness, 0.001, 5, -500000.0 - R, 500000.0 + R}, //
      {Law_Residual_Stiffness | Law_Residual_Not_One_Sided, 0.001, 5, -500000.0 - R,
       500000.0 + R}, // still two-sided
      {Law_Residual_Stiffness | Law_Residual_Not_Two_Sided, 0.001, 3, -500000.0, 500000.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.flags << " " << c.factor);
    Line law(steel->type, steel->params);
    // Options decide what the preparation builds, so they must be passed with that call; the
    // evaluation afterwards only reads the finished table.
    Law_Options options = {c.flags, 0, c.factor};
    Prepare_Spannungsdehnungslinie(&law.line, &options);
    EXPECT_EQ(law.line.segment_count, c.count);
    // The extra stress starts at the limit strain 5, not at yield, so strain -6 is one unit beyond
    // it and adds exactly one R. The check at 4 below lies inside the limit and must show the
    // plain strength.
    EXPECT_NEAR(law.Stress(-6.0), c.at_minus6, 1e-6);
    EXPECT_NEAR(law.Stress(6.0), c.at_6, 1e-6);
    EXPECT_NEAR(law.Stress(4.0), 500000.0, 1e-6);
  }
  // A one-sided concrete gets the stiffness below its limit strain only.
  Spannungsdehnungslinie *b25 = Find_Builtin_Spannungsdehnungslinie("B25");
  Line concrete(b25->type, b25->params);
  Law_Options options = {Law_Residual_Stiffness, 0, 0.01};
  Prepare_Spannungsdehnungslinie(&concrete.line, &options);
  // With no tension side only the compression values enter: 0.01·17500/2 = 87.5. Strain -4.5 is
  // one unit below the limit -3.5, which gives -17587.5.
  const double Rc = 0.01 * 17500.0 / 2.0;
  EXPECT_NEAR(concrete.Stress(-4.5), -17500.0 - Rc, 1e-9);
  EXPECT_NEAR(concrete.Tangent(-4.5), Rc, 1e-9);
  EXPECT_NEAR(concrete.Stress(-3.0), -17500.0, 1e-9);
  Law_Options excluded = {Law_Residual_Stiffness | Law_Residual_Not_One_Sided, 0, 0.01};
  Prepare_Spannungsdehnungslinie(&concrete.line, &excluded);
  EXPECT_NEAR(concrete.Stress(-4.5), -17500.0, 1e-9);
}

TEST_F(SpannungsdehnungTest, CircularTransitionLaws) {
  // E 200000, fy 400000 (ey 2), su 500000 at em 4 (k = 2·200000/100000 = 4),
  // plateau to eZ 10, limit 20.
  Params params = Make_Params(500000.0, 400000.0, 4.0, 10.0, 20.0, 0.0, 200000.0);
  Line f6(2 | Fkt(6), params.p), f5(2 | Fkt(5), params.p);
  Prepare_Spannungsdehnungslinie(&f6.line, nullptr);
  Prepare_Spannungsdehnungslinie(&f5.line, nullptr);
  // The two elastic pieces of equal slope merge.
  EXPECT_EQ(f6.line.segment_count, 9);
  for (Line *law : {&f6, &f5}) {
    EXPECT_NEAR(law->Stress(1.0), 200000.0, 1e-6);
    EXPECT_NEAR(law->Stress(-2.0), -400000.0, 1e-6);
    EXPECT_NEAR(law->Stress(2.0 + 1e-12), 400000.0, 1e-3);
    EXPECT_NEAR(law->Tangent(-2.0), 200000.0, 1e-3);
    // The arc joins the elastic slope at ey and the plateau with zero slope at em.
    EXPECT_NEAR(law->Tangent(-2.0 - 1e-9), 200000.0, 1.0);
    // Tangents are taken 1e-9 inside the arc because the boundary strain itself belongs to the
    // segment below. The arc curves away from its end slope at once, hence the wide tolerance of
    // 1.
    EXPECT_NEAR(law->Tangent(2.0 + 1e-9), 200000.0, 1.0);
    EXPECT_NEAR(law->Stress(4.0), 500000.0, 1e-6);
    EXPECT_NEAR(law->Tangent(4.0 - 1e-9), 0.0, 1.0);
    EXPECT_NEAR(law->Stress(-3.0), -law->Stress(3.0), 1e-6);
    EXPECT_GT(law->Stress(3.0), 400000.0);
    EXPECT_LT(law->Stress(3.0), 500000.0);
    EXPECT_NEAR(law->Stress(7.0), 500000.0, 1e-6);
  }
  // fkt 6 falls linearly to 0 at the limit, fkt 5 keeps the strength.
  EXPECT_NEAR(f6.Stress(15.0), 250000.0, 1e-6);
  EXPECT_NEAR(f6.Stress(-15.0), -250000.0, 1e-6);
  EXPECT_EQ(f6.Stress(25.0), 0.0);
  EXPECT_EQ(f6.Stress(-25.0), 0.0);
  EXPECT_NEAR(f5.Stress(15.0), 500000.0, 1e-6);
  EXPECT_NEAR(f5.Stress(25.0), 500000.0, 1e-6);
  EXPECT_NEAR(f5.Stress(-25.0), -500000.0, 1e-6);

  // A negative exponent lowers the strengths by 50000: the table is full.
  Params lowered = params;
  lowered.p[Law_Exponent] = -50000.0;
  Line low(2 | Fkt(6), lowered.p);
  Prepare_Spannungsdehnungslinie(&low.line, nullptr);
  // The count reaches the array size, so a further segment in this law family would need a larger
  // Law_Segment_Max.
  EXPECT_EQ(low.line.segment_count, Law_Segment_Max);
  EXPECT_NEAR(low.Stress(-2.0), -350000.0, 1e-6);
  // The lowered compression yield stress 400000 - 50000 = 350000 is still reached at strain 2, so
  // the elastic slope there falls to 175000.
  EXPECT_NEAR(low.Tangent(-1.0), 175000.0, 1e-9);
  EXPECT_NEAR(low.Stress(-7.0), -450000.0, 1e-6);
}

TEST_F(SpannungsdehnungTest, PrestrainPlaneAndMissingLine) {
  Params params = Make_Params(100.0, 100.0, -1.0, 1.0, 5.0, 1.0, 0.0);
  params.p[Law_EpsV] = 0.5;
  params.p[Law_Prestrain_Curvature] = 0.01;
  params.p[Law_Prestrain_Angle] = 0.3;
  Line law(2, params.p);
  ASSERT_EQ(Prepare_Spannungsdehnungslinie(&law.line, nullptr), 1);
  EXPECT_EQ(law.line.prestrain_plane.angle, 0.3);
  EXPECT_EQ(law.line.prestrain_plane.eps0, 0.5);
  EXPECT_EQ(law.line.prestrain_plane.curvature, 0.01);
  EXPECT_EQ(law.line.prestrain_plane.d, 0.0);
  Law_Options ignore = {Law_Ignore_Prestrain, 0, 0.0};
  // The same record is prepared again on purpose: the plane left by the first call must be
  // overwritten with zeros, not merely skipped.
  ASSERT_EQ(Prepare_Spannungsdehnungslinie(&law.line, &ignore), 1);
  EXPECT_EQ(law.line.prestrain_plane.eps0, 0.0);
  EXPECT_EQ(law.line.prestrain_plane.curvature, 0.0);
  EXPECT_EQ(law.line.prestrain_plane.angle, 0.0);
  // The pre-strain does not shift the law itself.
  EXPECT_NEAR(law.Stress(0.5), 50.0, 1e-12);
  EXPECT_EQ(Prepare_Spannungsdehnungslinie(nullptr, nullptr), 0);
}

TEST_F(SpannungsdehnungTest, RebuildClearsTheOldTable) {
  Spannungsdehnungslinie *b25 = Find_Builtin_Spannungsdehnungslinie("B25");
  Line law(b25->type, b25->params);
  Law_Options options = {Law_Residual_Stiffness, 0, 0.01};
  Prepare_Spannungsdehnungslinie(&law.line, &options);
  // The count has to be saved before the second preparation, which overwrites the table; the
  // fourth segment is the residual stiffness below the limit.
  int with_R = law.line.segment_count;
  Prepare_Spannungsdehnungslinie(&law.line, nullptr);
  EXPECT_EQ(law.line.segment_count, 3);
  EXPECT_EQ(with_R, 4);
  // Slot 3 was in use in the longer table. It must return to the empty state, type -1 and upper
  // end 0, so that no old segment remains behind the new count.
  EXPECT_EQ(law.Seg(3).type, -1);
  EXPECT_EQ(law.Seg(3).upper, 0.0);
}

// ---------------------------------------------------------------- lookup, reduction

TEST_F(SpannungsdehnungTest, LookupAboveTheLastSegmentCarriesNoStress) {
  Params params;
  Line law(1, params.p);
  // The table is written by hand and not prepared, because the prepared laws tested here end with
  // Law_Open_End and would never let a strain fall above the last segment.
  law.line.segment_count = 1;
  law.line.segments[0] = Make_Law_Segment();
  law.line.segments[0].upper = 1.0;
  law.line.segments[0].type = 0;
  law.line.segments[0].sigma0 = 7.0;
  EXPECT_EQ(Find_Law_Segment(&law.line, 1.0), 0);
  EXPECT_EQ(Find_Law_Segment(&law.line, 1.5), -1);
  // The first segment has no lower bound, so a strain far below still finds it and gets the
  // constant 7.
  EXPECT_EQ(law.Stress(-100.0), 7.0);
  EXPECT_EQ(law.Stress(1.5), 0.0);
  EXPECT_EQ(law.Tangent(1.5), 0.0);
  EXPECT_EQ(Find_Law_Segment(nullptr, 0.0), -1);
  double sigma = 3.0;
  // Without a line the function returns -1 as for a failed lookup, yet it still clears the stress
  // and accepts the null tangent.
  EXPECT_EQ(Calc_Law_Stress(nullptr, 0.0, &sigma, nullptr), -1);
  EXPECT_EQ(sigma, 0.0);
}

TEST_F(SpannungsdehnungTest, StrainAndStressReduction) {
  Spannungsdehnungslinie *b25 = Find_Builtin_Spannungsdehnungslinie("B25");
  Line law(b25->type, b25->params);
  Prepare_Spannungsdehnungslinie(&law.line, nullptr);
  // A strain factor of 0 is refused with return value 0, and the settings keep their former
  // values; the upper strain lookup further down divides by this factor.
  EXPECT_EQ(Set_Law_Reduction(0.0, 1.0), 0);
  EXPECT_EQ(Law_Reduction_Settings.strain_factor, 1.0);
  // The factors act at evaluation, so the table prepared above stays valid and needs no rebuild.
  ASSERT_EQ(Set_Law_Reduction(0.5, 0.8), 1);
  // Strain -2 is read as -1 on the parabola, the stress scaled by 0.8, the
  // tangent by both factors.
  EXPECT_NEAR(law.Stress(-2.0), 0.8 * -13125.0, 1e-9);
  EXPECT_NEAR(law.Tangent(-2.0), 0.8 * 0.5 * 8750.0, 1e-9);
  EXPECT_NEAR(law.Stress(-6.0), 0.8 * -17500.0, 1e-9);
  // The lookup runs on the reduced strain: -4 reduces to the boundary -2.
  EXPECT_EQ(Calc_Law_Stress(&law.line, -5.0, nullptr, nullptr), 0);
  EXPECT_EQ(Calc_Law_Stress(&law.line, -4.0, nullptr, nullptr), 0);
  // Strain -3.9 reduces to -1.95, just inside the parabola, while -5 reduces to -2.5 on the
  // plateau.
  EXPECT_EQ(Calc_Law_Stress(&law.line, -3.9, nullptr, nullptr), 1);
  EXPECT_EQ(Calc_Law_Stress(&law.line, 0.1, nullptr, nullptr), 2);
  // Segment boundaries in unreduced strain.
  EXPECT_NEAR(Get_Law_Segment_Upper_Strain(&law.line, 0), -4.0, 1e-12);
  // The open end is returned as it is and not divided by the factor; an index past the last
  // segment also yields it.
  EXPECT_EQ(Get_Law_Segment_Upper_Strain(&law.line, 2), Law_Open_End);
  EXPECT_EQ(Get_Law_Segment_Upper_Strain(&law.line, 3), Law_Open_End);
  Reset_Law_Reduction();
  EXPECT_NEAR(law.Stress(-1.0), -13125.0, 1e-9);
}

// ---------------------------------------------------------------- built-in laws

TEST(SpannungsdehnungBuiltin, TableEntries) {
  struct Row {
    const char *name;
    int id, typ;
    // For the steels the yield strain is strength over modulus, rounded: 500000/210000 gives 2.381
    // and 500000/200000 gives 2.5 for the last two rows. Steels store a positive limit strain,
    // concretes a negative one.
    double bD, bZ, eD, eZ, eu, n;
  } rows[] = {
      {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
      {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
      {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
      {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
      {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
      {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
      {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
      {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
      {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
      {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
      {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
      {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
      {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
      {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
      {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
      {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
      {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
      {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
      {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
      {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
      {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
      {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
      {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
      {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
      {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
  };
  // This must stop the test on a mismatch, because the loop below indexes rows by the built-in
  // count and would run past a shorter array.
  ASSERT_EQ(sizeof(rows) / sizeof(rows[0]), (size_t)Builtin_Law_Count);
  for (int i = 0; i < Builtin_Law_Count; ++i) {
    const Row &row = rows[i];
    SCOPED_TRACE(row.name);
    Spannungsdehnungslinie *line = Find_Builtin_Spannungsdehnungslinie(row.name);
    ASSERT_NE(line, nullptr);
    // The pointers themselves are compared: lookup by name and by index must hand out the same
    // record, not equal copies.
    EXPECT_EQ(line, Get_Builtin_Spannungsdehnungslinie(i));
    EXPECT_STREQ(line->name, row.name);
    EXPECT_EQ(Get_Element_Id(&line->header), row.id);
    EXPECT_EQ(Get_Element_Refcount(&line->header), 1);
    EXPECT_EQ(line->header.kind, &Element_Kinds[Kind_Spannungsdehnungslinie]);
    EXPECT_EQ(Get_Law_Typ(line->type), row.typ);
    EXPECT_EQ(Get_Law_Fkt(line->type), 0);
    // Law_Extern shares the type word with typ and law function, so tests that copy the type of a
    // built-in law carry this bit along, and the preparation has to ignore it when it chooses the
    // shape.
    EXPECT_NE(line->type & Law_Extern, 0);
    EXPECT_EQ(line->linked, nullptr);
    // The list follows the array order, with 0 in the slot before the exponent; the slots after
    // the exponent are filled with zeros by the initializer and are checked too.
    const double expected[Law_Param_Count] = {row.bD, row.bZ, row.eD, row.eZ, row.eu, 0, row.n};
    for (int j = 0; j < Law_Param_Count; ++j) EXPECT_EQ(line->params[j], expected[j]) << j;
  }
  // Names must match exactly, including upper case and trailing blanks.
  EXPECT_EQ(Find_Builtin_Spannungsdehnungslinie("b25"), nullptr);
  EXPECT_EQ(Find_Builtin_Spannungsdehnungslinie("B25 "), nullptr);
  EXPECT_EQ(Find_Builtin_Spannungsdehnungslinie(nullptr), nullptr);
  EXPECT_EQ(Get_Builtin_Spannungsdehnungslinie(-1), nullptr);
  EXPECT_EQ(Get_Builtin_Spannungsdehnungslinie(Builtin_Law_Count), nullptr);
}

TEST(SpannungsdehnungBuiltin, PreparedShapes) {
  // Every concrete: nothing in tension, its strength from epsD to epsu and
  // below; every steel: elastic to epsZ, plastic in both directions.
  for (int i = 0; i < Builtin_Law_Count; ++i) {
    const Spannungsdehnungslinie *builtin = Get_Builtin_Spannungsdehnungslinie(i);
    SCOPED_TRACE(builtin->name);
    Line law(builtin->type, builtin->params);
    ASSERT_EQ(Prepare_Spannungsdehnungslinie(&law.line, nullptr), 1);
    const double *p = builtin->params;
    // The count of three also holds where epsD equals epsu, as in C90/105 with -2.6 for both: the
    // plateau between them has no length and leaves no segment behind.
    EXPECT_EQ(law.line.segment_count, 3);
    EXPECT_NEAR(law.Stress(p[Law_EpsD]), -p[Law_BetaD], 1e-6);
    // fabs brings both sign conventions of the limit strain to the compression side, and the extra
    // 1 moves the point beyond the limit.
    EXPECT_NEAR(law.Stress(-fabs(p[Law_Epsu]) - 1.0), -p[Law_BetaD], 1e-6);
    EXPECT_EQ(law.Stress(0.0), 0.0);
    if (Get_Law_Typ(builtin->type) == 1) {
      EXPECT_EQ(law.Stress(1.0), 0.0);
      // A straight branch would give exactly half the strength at half of epsD. Even the flattest
      // exponent in the table, 1.4, gives 1 - 0.5^1.4, about 0.62, so the strict comparison holds.
      EXPECT_LT(law.Stress(p[Law_EpsD] / 2.0), -p[Law_BetaD] / 2.0); // concave ascending branch
    } else {
      EXPECT_NEAR(law.Stress(p[Law_EpsZ] / 2.0), p[Law_BetaZ] / 2.0, 1e-6);
      EXPECT_NEAR(law.Stress(p[Law_Epsu]), p[Law_BetaZ], 1e-6);
      EXPECT_NEAR(law.Stress(p[Law_Epsu] + 1.0), p[Law_BetaZ], 1e-6);
    }
  }
}

} // namespace
