#include "zeklib/zekgeom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RoundToDecimals, HalvesRoundTowardsPlusInfinity) {
  EXPECT_EQ(Round_To_Decimals(2.375, 2), 2.38);
  EXPECT_EQ(Round_To_Decimals(-2.375, 2), -2.37);
  EXPECT_EQ(Round_To_Decimals(1.0, 0), 1.0);
  EXPECT_EQ(Round_To_Decimals(2.5, 0), 3.0);
  EXPECT_EQ(Round_To_Decimals(-2.5, 0), -2.0);
}

TEST(RoundToDecimals, AboveThirteenDecimalsGoesThroughThePrintedForm) {
  EXPECT_EQ(Round_To_Decimals(1.234567890123456789, 15), 1.234567890123457);
  // The small nudge lifts a half that the binary value holds just below.
  EXPECT_EQ(Round_To_Decimals(1.5e-14, 14), 2e-14);
  // Large values need more room than a fixed buffer would give.
  EXPECT_EQ(Round_To_Decimals(1e300, 20), 1e300);
}

TEST(FindMinMaxIndex, FirstOnTiesAndZeroForFewerThanTwo) {
  const double v[] = {3.0, 1.0, 1.0, 3.0, 2.0};
  EXPECT_EQ(Find_MinMax_Index(5, v, 0), 1);
  EXPECT_EQ(Find_MinMax_Index(5, v, 1), 0);
  const double w[] = {5.0, -1.0, 7.0};
  EXPECT_EQ(Find_MinMax_Index(3, w, 0), 1);
  EXPECT_EQ(Find_MinMax_Index(3, w, 1), 2);
  EXPECT_EQ(Find_MinMax_Index(1, w + 1, 1), 0);
  EXPECT_EQ(Find_MinMax_Index(0, w, 0), 0);
}

TEST(InterpolateOnSegment, OnOffAndVerticalSegments) {
  struct Case {
    double x1, y1, x2, y2, x;
    double y;
    int result;
  } const cases[] = {
      {0, 0, 10, 20, 5, 10, 1},
      {0, 0, 10, 20, 0, 0, 1},
      {0, 0, 10, 20, 12, 24, 0},
      {0, 0, 10, 20, -1, -2, 0},
      // Just beyond the end, within the tolerance relative to the result.
      {0, 0, 10, 20, 10.00001, 20.00002, 1},
      // Vertical segment at its own x: the middle.
      {5, 1, 5, 3, 5, 2, 1},
      // A single point: the result rises with x.
      {5, 1, 5, 1, 7, 3, 0},
      // Vertical segment elsewhere: no value.
      {5, 1, 5, 3, 7, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "x1=" << c.x1 << " x2=" << c.x2 << " x=" << c.x);
    double y = -99.0;
    EXPECT_EQ(Interpolate_On_Segment(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.result);
    EXPECT_NEAR(y, c.y, 1e-9);
    double y2 = -99.0;
    EXPECT_EQ(Interpolate_On_Segment_2(c.x1, c.y1, c.x2, c.y2, c.x, &y2), c.result);
    EXPECT_EQ(y2, y);
  }
}

TEST(IntersectLines, CrossingAndParallel) {
  double x = -1.0;
  double y = -1.0;
  // y = x + 1 and y = 3 - x cross at (1, 2).
  EXPECT_EQ(Intersect_Lines(0, 1, 1, 2, 0, 3, 1, 2, &x, &y), 0);
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
  // The x-axis and the vertical x = 3.
  EXPECT_EQ(Intersect_Lines(0, 0, 1, 0, 3, -1, 3, 1, &x, &y), 0);
  EXPECT_NEAR(x, 3.0, 1e-12);
  EXPECT_NEAR(y, 0.0, 1e-12);
  x = y = -1.0;
  EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 2, 3, &x, &y), 1);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
}

TEST(LineAngle, QuadrantsAndVerticals) {
  EXPECT_NEAR(Line_Angle(0, 0, 1, -1), -M_PI / 4, 1e-12);
  EXPECT_NEAR(Line_Angle(0, 0, -1, 0), M_PI, 1e-12);
  EXPECT_NEAR(Line_Angle(0, 0, -1, -1), 5 * M_PI / 4, 1e-12);
  EXPECT_NEAR(Line_Angle(0, 0, 0, 1), M_PI / 2, 1e-12);
  EXPECT_NEAR(Line_Angle(0, 0, 0, -1), 3 * M_PI / 2, 1e-12);
  EXPECT_NEAR(Line_Angle(0, 0, 0, 0), 3 * M_PI / 2, 1e-12);
  // Below the threshold of 1e-5 in x the line counts as vertical.
  EXPECT_NEAR(Line_Angle(0, 0, 5e-6, 1), M_PI / 2, 1e-12);
}

TEST(TransformPoints, LocalFrameAndRoundTrip) {
  // A frame at (1, 2) turned by 90 degrees, scale 2.
  double x[] = {1.0, 3.0, -4.5};
  double y[] = {3.0, 2.0, 0.25};
  Transform_Points_To_Local(x, y, 3, 1.0, 2.0, M_PI / 2, 2.0);
  EXPECT_NEAR(x[0], 2.0, 1e-12); // (0, 1) along the frame's x axis
  EXPECT_NEAR(y[0], 0.0, 1e-12);
  EXPECT_NEAR(x[1], 0.0, 1e-12); // (2, 0) against the frame's y axis
  EXPECT_NEAR(y[1], -4.0, 1e-12);
  Transform_Points_To_Global(x, y, 3, 1.0, 2.0, M_PI / 2, 2.0);
  EXPECT_NEAR(x[0], 1.0, 1e-12);
  EXPECT_NEAR(y[0], 3.0, 1e-12);
  EXPECT_NEAR(x[1], 3.0, 1e-12);
  EXPECT_NEAR(y[1], 2.0, 1e-12);
  EXPECT_NEAR(x[2], -4.5, 1e-12);
  EXPECT_NEAR(y[2], 0.25, 1e-12);
}

TEST(CalcDrawingScale, StepsFixedAndMissingSizes) {
  struct Case {
    double w, h, aw, ah;
    int fixed;
    double scale;
  } const cases[] = {
      {12.3, 0, 100, 100, 0, 100.0 / 15},
      {12.3, 0, 100, 100, 1, 100.0 / 13},
      {31, 0, 100, 100, 0, 100.0 / 35},
      {0, 31, 100, 100, 0, 100.0 / 35},
      {3, 4.5, 100, 100, 0, 100.0 / 5},
      {6, 0, 100, 100, 0, 100.0 / 10},
      {0.5, 0, 100, 100, 0, 100.0},
      {250, 0, 100, 100, 0, 100.0 / 250},
      // The larger need wins.
      {10, 40, 100, 200, 0, 100.0 / 20},
      // A missing available size does not count.
      {500, 12.3, 0.5, 100, 0, 100.0 / 15},
      // Nothing available: the scale stays 1:1, also when fixed.
      {50, 50, 0, 0, 0, 100.0},
      {50, 50, 0, 0, 1, 100.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.w << " " << c.h << " " << c.aw << " " << c.ah << " " << c.fixed);
    EXPECT_NEAR(Calc_Drawing_Scale(c.w, c.h, c.aw, c.ah, c.fixed), c.scale, 1e-12);
  }
}

void Expect_Points(const double *x, const double *y, const double (*expected)[2], int n) {
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(x[i], expected[i][0], 1e-12);
    EXPECT_NEAR(y[i], expected[i][1], 1e-12);
  }
}

TEST(OffsetPolygon, SquaresInBothDirections) {
  double x[] = {0, 1, 1, 0};
  double y[] = {0, 0, 1, 1};
  ASSERT_EQ(Offset_Polygon(4, x, y, 0.1), 0);
  const double ccw[][2] = {{-0.1, -0.1}, {1.1, -0.1}, {1.1, 1.1}, {-0.1, 1.1}};
  Expect_Points(x, y, ccw, 4);

  double cx[] = {0, 0, 1, 1};
  double cy[] = {0, 1, 1, 0};
  ASSERT_EQ(Offset_Polygon(4, cx, cy, 0.1), 0);
  const double cw[][2] = {{-0.1, -0.1}, {-0.1, 1.1}, {1.1, 1.1}, {1.1, -0.1}};
  Expect_Points(cx, cy, cw, 4);

  // A negative distance moves inwards.
  double ix[] = {0, 2, 2, 0};
  double iy[] = {0, 0, 2, 2};
  ASSERT_EQ(Offset_Polygon(4, ix, iy, -0.5), 0);
  const double in[][2] = {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}};
  Expect_Points(ix, iy, in, 4);
}

TEST(OffsetPolygon, PointsOnAnEdgeAndRepeatedPoints) {
  // A point in the middle of the bottom edge moves along the normal; the
  // repeated corner moves with its twin.
  double x[] = {0, 1, 2, 2, 2, 0};
  double y[] = {0, 0, 0, 2, 2, 2};
  ASSERT_EQ(Offset_Polygon(6, x, y, 0.1), 0);
  const double expected[][2] = {{-0.1, -0.1}, {1.0, -0.1}, {2.1, -0.1},
                                {2.1, 2.1},   {2.1, 2.1},  {-0.1, 2.1}};
  Expect_Points(x, y, expected, 6);
}

TEST(OffsetPolygon, UnchangedCases) {
  // No area: collinear points.
  double x[] = {0, 1, 2};
  double y[] = {0, 1, 2};
  EXPECT_EQ(Offset_Polygon(3, x, y, 0.1), 1);
  EXPECT_EQ(x[1], 1.0);
  EXPECT_EQ(y[1], 1.0);
  // A spike: the vertex at (1, 1) has both neighbours at (0, 1).
  double sx[] = {0, 2, 2, 0, 0, 1, 0};
  double sy[] = {0, 0, 2, 2, 1, 1, 1};
  const double before[][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}, {1, 1}, {0, 1}};
  EXPECT_EQ(Offset_Polygon(7, sx, sy, 0.1), 1);
  Expect_Points(sx, sy, before, 7);
  // Nothing to do.
  EXPECT_EQ(Offset_Polygon(0, x, y, 0.1), 0);
}

} // namespace

// Brent's steps on x^2 - 2 over [1, 2] converge to sqrt(2) in a few steps;
// far from a root the step falls back to the bracket's midpoint.
TEST(BrentNextPoint, ConvergesOnASquareRoot) {
  auto f = [](double x) { return x * x - 2.0; };
  double a = 1.0, fa = f(a), b = 2.0, fb = f(b), c = a, fc = fa;
  double d = b - a, e = d;
  int steps = 0;
  for (; steps < 50; steps++) {
    if ((fb > 0.0) == (fc > 0.0)) {
      c = a, fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    double tol = 1e-14, xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol || fb == 0.0) break;
    double next = Brent_Next_Point(a, fa, b, fb, c, fc, xm, tol, &d, &e);
    a = b, fa = fb;
    b = next, fb = f(b);
  }
  EXPECT_NEAR(b, std::sqrt(2.0), 1e-13);
  EXPECT_LT(steps, 12);
}

TEST(BrentNextPoint, BisectsWhenTheLastStepWasTooSmall) {
  double d = 1.0, e = 0.0; // the step before was below the tolerance
  double x = Brent_Next_Point(1.0, -1.0, 2.0, 2.0, 1.0, -1.0, -0.5, 1e-6, &d, &e);
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(d, -0.5);
  EXPECT_DOUBLE_EQ(e, -0.5);
}
