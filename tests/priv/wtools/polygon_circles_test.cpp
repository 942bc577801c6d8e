/*
 * Compares the circle routines with fixed expected values, mostly for a circle of radius 5 at the
 * origin. Tables hold one row per geometric situation, and the row's inputs are streamed into the
 * failure messages. The routines report a count or class as the result and write points through
 * output arrays, so the tests also pin what happens to those arrays on a miss. The polyline test
 * passes the same two pointers from call to call and compares the allocation count at the end.
 */
#include "priv/wtools/polygon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "priv/wtools/tamo.h"

namespace {

// A circle inside the other gives the smaller circle's area, with its diameter as both depth and
// chord. Circles touching from outside, as at d = 2, still give result 1 with zero sizes. Swapped
// radii must give equal values.
TEST(PolygonCircles, OverlapOfTwoCircles) {
  struct Case {
    double r1, r2, d;
    int result;
    double area, depth, chord;
  } cases[] = {
      {1, 1, 1, 1, 1.2284, 1, 1.7321},
      {1, 1, 2, 1, 0, 0, 0},
      {1, 1, 3, 0, 0, 0, 0},
      {2, 1, 0.5, 1, M_PI, 2, 2},
      {1, 2, 0.5, 1, M_PI, 2, 2},
      {1, 5, 2, 1, M_PI, 2, 2},
      {3, 1, 2.5, 1, 2.4445, 1.15, 1.8735},
      {1, 3, 2.5, 1, 2.4445, 1.15, 1.8735},
      {2, 2, 0, 1, 4 * M_PI, 4, 4},
  };
  for (const Case &c : cases) {
    // Starting at -1 shows that the zeros expected for separate circles are really written.
    double area = -1, depth = -1, chord = -1;
    EXPECT_EQ(Calc_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.result)
        << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(area, c.area, 1e-4) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(depth, c.depth, 1e-3) << c.r1 << " " << c.r2 << " " << c.d;
    // For radii 3 and 1 at distance 2.5 the chord lies (6.25 + 9 - 1) / 5 = 2.85 from the larger
    // centre, so its length is 2 * sqrt(9 - 8.1225) = 1.8735.
    EXPECT_NEAR(chord, c.chord, 1e-4) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_DOUBLE_EQ(Calc_Circle_Overlap_Area(c.r1, c.r2, c.d), area);
  }
  // Two unit circles one radius apart: the lens is 2 pi / 3 - sqrt(3) / 2.
  EXPECT_NEAR(Calc_Circle_Overlap_Area(1, 1, 1), 2 * M_PI / 3 - std::sqrt(3.0) / 2, 1e-12);
}

TEST(PolygonCircles, PointAgainstCircle) {
  // The result is 2 on the circle, 1 inside and 0 outside.
  EXPECT_EQ(Classify_Point_Circle(3, 4, 5, 0, 0), 2);
  EXPECT_EQ(Classify_Point_Circle(1, 1, 5, 0, 0), 1);
  EXPECT_EQ(Classify_Point_Circle(10, 0, 5, 0, 0), 0);
  // The offset (3, -3.999996) is about 3e-6 short of the radius, which still counts as on the
  // circle.
  EXPECT_EQ(Classify_Point_Circle(11, 3.000004, 5, 8, 7), 2);
  EXPECT_EQ(Classify_Point_Circle(11, 7, 5, 8, 7), 1);
}

// Crossings come in the direction from the first given point to the second, so swapping the points
// swaps the outputs. A tangent returns 1 but fills both slots with the same point. The last row
// hits (0, 5) beyond its second point because the line has no ends.
TEST(PolygonCircles, LineAgainstCircle) {
  struct Case {
    double x0, y0, x1, y1;
    int result;
    double ax, ay, bx, by;
  } cases[] = {
      {-10, 0, 10, 0, 2, -5, 0, 5, 0}, {10, 0, -10, 0, 2, 5, 0, -5, 0},
      {-10, 5, 10, 5, 1, 0, 5, 0, 5},  {3, -10, 3, 10, 2, 3, -4, 3, 4},
      {3, 10, 3, -10, 2, 3, 4, 3, -4}, {-6, -1, -5, 0, 2, -5, 0, 0, 5},
  };
  for (const Case &c : cases) {
    const double lx[2] = {c.x0, c.x1}, ly[2] = {c.y0, c.y1};
    double ox[2], oy[2];
    // The output arrays start uninitialized, so a wrong count must end the test before they are
    // read.
    ASSERT_EQ(Intersect_Line_Circle(0, 0, 5, lx, ly, ox, oy), c.result) << c.x0 << " " << c.y0;
    EXPECT_NEAR(ox[0], c.ax, 1e-9) << c.x0 << " " << c.y0;
    EXPECT_NEAR(oy[0], c.ay, 1e-9) << c.x0 << " " << c.y0;
    EXPECT_NEAR(ox[1], c.bx, 1e-9) << c.x0 << " " << c.y0;
    EXPECT_NEAR(oy[1], c.by, 1e-9) << c.x0 << " " << c.y0;
  }
  const double lx[2] = {-10, 10}, ly[2] = {6, 6};
  double ox[2] = {7, 7}, oy[2] = {7, 7};
  EXPECT_EQ(Intersect_Line_Circle(0, 0, 5, lx, ly, ox, oy), 0);
  EXPECT_EQ(ox[0], 7.0); // untouched
  EXPECT_EQ(oy[1], 7.0);
}

// With the strict setting, an end on the circle counts in the row from 5 to 10, whose other end is
// outside, but not in the rows whose other end is the centre. A tangent segment gives 0 in both
// modes, although the same tangent as a line gives 1.
TEST(PolygonCircles, SegmentAgainstCircle) {
  struct Case {
    double x0, y0, x1, y1;
    int strict, touching; // touch_ok 0 / 1
    double first_x;
  } cases[] = {
      {-10, 0, 10, 0, 2, 2, -5}, {0, 0, 10, 0, 1, 1, 5}, {-5, 0, 0, 0, 0, 1, -5},
      {0, 0, 5, 0, 0, 1, 5},     {5, 0, 10, 0, 1, 1, 5}, {-5, 0, 5, 0, 0, 2, -5},
      {-10, 5, 10, 5, 0, 0, 0},  {6, 0, 10, 0, 0, 0, 0}, {-1, 0, 1, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    const double sx[2] = {c.x0, c.x1}, sy[2] = {c.y0, c.y1};
    double ox[2] = {9, 9}, oy[2] = {9, 9};
    EXPECT_EQ(Intersect_Segment_Circle(0, 0, 5, sx, sy, 0, ox, oy), c.strict)
        << c.x0 << " " << c.x1;
    // Unlike the line routine, which leaves its outputs alone on a miss, this one resets them to
    // zero.
    if (c.strict == 0) {
      EXPECT_EQ(ox[0], 0.0);
    } // outputs cleared
    EXPECT_EQ(Intersect_Segment_Circle_All(0, 0, 5, sx, sy, ox, oy), c.touching)
        << c.x0 << " " << c.x1;
    if (c.touching > 0) {
      EXPECT_NEAR(ox[0], c.first_x, 1e-9) << c.x0 << " " << c.x1;
    }
    EXPECT_EQ(Intersect_Segment_Circle(0, 0, 5, sx, sy, 1, ox, oy), c.touching);
  }
}

TEST(PolygonCircles, RayAgainstCircle) {
  double ox[2], oy[2];
  const double rx[2] = {0, 1}, ry[2] = {0, 0};
  ASSERT_EQ(Intersect_Ray_Circle(20, 0, 5, rx, ry, ox, oy), 2);
  EXPECT_NEAR(ox[0], 15.0, 1e-9);
  EXPECT_NEAR(ox[1], 25.0, 1e-9);
  // The full line would hit the circle, but it lies behind the ray's start.
  const double back_x[2] = {0, -1}, back_y[2] = {0, 0};
  EXPECT_EQ(Intersect_Ray_Circle(20, 0, 5, back_x, back_y, ox, oy), 0);
  // Far on the negative side the ray still reaches the circle.
  const double nx[2] = {-5e6, -5e6 - 1}, ny[2] = {0, 0};
  ASSERT_EQ(Intersect_Ray_Circle(-8e6, 0, 1, nx, ny, ox, oy), 2);
  // The ray runs towards negative x, so the nearer crossing, at the larger x, comes first.
  EXPECT_NEAR(ox[0], -8e6 + 1, 1e-3);
  EXPECT_NEAR(ox[1], -8e6 - 1, 1e-3);
}

TEST(PolygonCircles, PolylineAgainstCircle) {
  int before = Get_Alloc_Count();
  const double x[3] = {-10, 10, 10}, y[3] = {0, 0, 10};
  double *ox = nullptr, *oy = nullptr;
  int n = Intersect_Polyline_Circle(3, x, y, 0, 0, 5, &ox, &oy);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(ox[0], -5.0, 1e-9);
  EXPECT_NEAR(ox[1], 5.0, 1e-9);
  EXPECT_NEAR(oy[1], 0.0, 1e-9);
  // A vertex on the circle comes from both of its segments.
  const double vx[3] = {0, 5, 10}, vy[3] = {0, 0, 0};
  n = Intersect_Polyline_Circle(3, vx, vy, 0, 0, 5, &ox, &oy);
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(ox[1], 5.0, 1e-9);
  // One point forms no segment. The call must also give up the arrays from the call before and
  // null both pointers, or the allocation count below would not balance.
  EXPECT_EQ(Intersect_Polyline_Circle(1, x, y, 0, 0, 5, &ox, &oy), 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(oy, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before);

  // Seven chords of two crossings each: the fixed variant stops above 9.
  double zx[8], zy[8];
  for (int i = 0; i < 8; ++i) {
    zx[i] = i % 2 ? 10 : -10;
    zy[i] = -3.5 + i;
  }
  // Here the count goes 8 to 10 on the fifth chord and stops. A count of 9 could still gain two
  // points, which is why there are 11 slots.
  double fx[11], fy[11];
  EXPECT_EQ(Intersect_Polyline_Circle_Fixed(8, zx, zy, 0, 0, 5, fx, fy), 10);
  n = Intersect_Polyline_Circle(8, zx, zy, 0, 0, 5, &ox, &oy);
  EXPECT_EQ(n, 14);
  Finish_Point_Arrays(0, &ox, &oy);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

} // namespace
