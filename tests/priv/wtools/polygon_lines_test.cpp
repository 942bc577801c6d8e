/*
 * Checks the line and angle helpers declared in polygon.h against results worked out by hand. Most
 * tests send a table of cases through one function and print the inputs of a case that fails.
 * Functions that overwrite their coordinates get local arrays, so the tests share no state and can
 * run in any order. The tables also fix what happens at the limits: lines of no length, infinite
 * angles and differences just inside a rounding tolerance.
 */
#include "priv/wtools/polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PolygonLines, SnappedAngle) {
  // The last two rows hold a component of 0.000009 that must count as zero. Unsnapped, 0.000009 /
  // 5 would give an angle of 1.8e-6, far outside the 1e-12 allowed below. Equal points give 3 * pi
  // / 2, the same as straight down.
  struct Case {
    double dx, dy, angle;
  } cases[] = {{1, 0, 0.0},           {0, 1, M_PI / 2},        {-1, 0, M_PI},
               {0, -1, 3 * M_PI / 2}, {1, -1, 7 * M_PI / 4},   {0, 0, 3 * M_PI / 2},
               {5, 0.000009, 0.0},    {-0.000009, 3, M_PI / 2}};
  for (const Case &c : cases) {
    EXPECT_NEAR(Line_Angle_Snapped(2, 3, 2 + c.dx, 3 + c.dy), c.angle, 1e-12)
        << c.dx << " " << c.dy;
  }
}

TEST(PolygonLines, ProjectionOnLines) {
  double x[3] = {5, 0, -3};
  double y[3] = {5, 10, 1};
  Project_Points_On_Line(3, x, y, 0, 2, 10, 2); // horizontal at y = 2
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i], 2.0, 1e-12);
  EXPECT_NEAR(x[0], 5.0, 1e-12);
  EXPECT_NEAR(x[2], -3.0, 1e-12);
  double u[1] = {4}, v[1] = {0};
  // The foot of (4, 0) is (4 * 3 + 0 * 3) / 18 = 2/3 of the way to (3, 3), which is (2, 2).
  Project_Points_On_Line(1, u, v, 0, 0, 3, 3); // the diagonal
  EXPECT_NEAR(u[0], 2.0, 1e-12);
  EXPECT_NEAR(v[0], 2.0, 1e-12);
  double p[1] = {7}, q[1] = {-4};
  // A vertical line has no finite slope: x moves onto the line and y is kept, even at -4, outside
  // the two given points.
  Project_Points_On_Line(1, p, q, 1, 0, 1, 9); // vertical at x = 1
  EXPECT_NEAR(p[0], 1.0, 1e-12);
  EXPECT_NEAR(q[0], -4.0, 1e-12);
}

TEST(PolygonLines, AngleBetweenLines) {
  struct Case {
    double ux, uy, vx, vy, angle;
  } cases[] = {{1, 0, -1, 0, M_PI},
               {1, 0, 0, 3, M_PI / 2},
               {2, 2, 5, 0, M_PI / 4},
               {1, 0, 1, 0, 0.0},
               {3, 3, 3, 3, 0.0},
               {0.1, 0.3, -0.1, -0.3, M_PI},
               {1e-3, 7e-3, 2e-3, 14e-3, 0.0}};
  for (const Case &c : cases) {
    // The two lines start at different points, (1, 1) and (-2, 5), so a result that depended on
    // position and not only on direction would fail.
    double a = Angle_Between_Lines(1, 1, 1 + c.ux, 1 + c.uy, -2, 5, -2 + c.vx, 5 + c.vy);
    EXPECT_FALSE(std::isnan(a)) << c.ux << " " << c.uy << " " << c.vx << " " << c.vy;
    // Near a cosine of 1 or -1 a rounding error of 1e-16 already turns the angle by about 1.5e-8,
    // so the tolerance is wider here than in the other tests.
    EXPECT_NEAR(a, c.angle, 1e-7) << c.ux << " " << c.uy << " " << c.vx << " " << c.vy;
  }
  // Parallel directions whose rounded cosine passes 1 still give an angle.
  for (double k = 0.1; k < 20; k += 0.7) {
    EXPECT_FALSE(std::isnan(Angle_Between_Lines(0, 0, 0.1 * k, 0.3 * k, 0, 0, 0.3, 0.9))) << k;
    EXPECT_FALSE(std::isnan(Angle_Between_Lines(0, 0, 0.1 * k, 0.3 * k, 0, 0, -0.3, -0.9))) << k;
  }
  // A direction of no length encloses no angle.
  EXPECT_EQ(Angle_Between_Lines(2, 2, 2, 2, 0, 0, 1, 0), 0.0);
  EXPECT_EQ(Angle_Between_Lines(0, 0, 1, 0, 4, 4, 4, 4), 0.0);
}

TEST(PolygonLines, BisectAngles) {
  // The result halves the smaller of the two arcs. For 300 and 10 the plain mean is 155, but the
  // angles lie 290 apart, so the opposite direction 155 + 180 = 335 is expected. Negative input is
  // first brought into one turn: -370 becomes 350, which with 30 gives 10.
  struct Case {
    double a1, a2, mid;
  } cases[] = {{10, 80, 45}, {10, 350, 0},   {-10, 30, 10},  {300, 10, 335},    {80, 10, 45},
               {0, 180, 90}, {-370, 30, 10}, {-720, 90, 45}, {-3600010, 30, 10}};
  for (const Case &c : cases) EXPECT_NEAR(Bisect_Angles_Deg(c.a1, c.a2), c.mid, 1e-6) << c.a1;
  EXPECT_NEAR(Bisect_Angles_Rad(0.1, 6.2), (0.1 + 6.2) / 2 - M_PI, 1e-12);
  EXPECT_NEAR(Bisect_Angles_Rad(0.1, 6.2), 0.0084, 1e-4);
}

TEST(PolygonLines, NormalizeAngle) {
  EXPECT_NEAR(Normalize_Angle_Rad(-1), 2 * M_PI - 1, 1e-12);
  EXPECT_NEAR(Normalize_Angle_Rad(-1), 5.283185, 1e-6);
  // A tiny negative angle comes back unchanged, so a result is not strictly guaranteed to be at
  // least 0.
  EXPECT_EQ(Normalize_Angle_Rad(-0.00001), -0.00001);
  EXPECT_EQ(Normalize_Angle_Rad(9.0), 9.0); // larger angles stay
  // Two whole turns are needed here: -3 * pi + 4 * pi = pi.
  EXPECT_NEAR(Normalize_Angle_Rad(-3 * M_PI), M_PI, 1e-9);
}

TEST(PolygonLines, HugeNegativeAnglesEnd) {
  // Whole turns no longer change such values: counting turns would never end.
  double a = Normalize_Angle_Rad(-1e20);
  EXPECT_GE(a, 0.0);
  EXPECT_LT(a, 2 * M_PI);
  double b = Bisect_Angles_Deg(-1e20, -1e19);
  EXPECT_GE(b, 0.0);
  EXPECT_LT(b, 360.0);
  // Infinity has no remainder within a turn, so the answer is NaN; the call must still return.
  EXPECT_TRUE(std::isnan(Normalize_Angle_Rad(-INFINITY)));
  EXPECT_TRUE(std::isnan(Bisect_Angles_Deg(-INFINITY, 0)));
}

TEST(PolygonLines, PointsAlongLines) {
  // The distance is measured from the first point, or from the second when from_second is 1. (3,
  // 4) has length 5, so 10 reaches (6, 8) from the origin and (9, 12) from the second point. A
  // negative distance goes backwards.
  struct Case {
    double x2, y2, distance;
    int from_second;
    double x, y;
  } cases[] = {{3, 4, 10, 0, 6, 8},
               {3, 4, 10, 1, 9, 12},
               {0, -4, 2, 0, 0, -2},
               {-4, 0, 1, 1, -5, 0},
               {0, 4, -1, 0, 0, -1}};
  for (const Case &c : cases) {
    double x, y;
    Point_Along_Line(0, 0, c.x2, c.y2, c.distance, c.from_second, &x, &y);
    EXPECT_NEAR(x, c.x, 1e-12) << c.x2 << " " << c.y2;
    EXPECT_NEAR(y, c.y, 1e-12) << c.x2 << " " << c.y2;
  }
  // A positive distance starts at the first point, a negative one at the second and runs back: -2
  // gives (3 - 1.2, 4 - 1.6) = (1.8, 2.4). The return value is 1 once the point passes the far
  // end; exactly 5, the full length, still gives 0.
  struct Signed {
    double distance, x, y;
    int beyond;
  } signed_cases[] = {
      {2, 1.2, 1.6, 0}, {-2, 1.8, 2.4, 0}, {6, 3.6, 4.8, 1}, {-6, -0.6, -0.8, 1}, {5, 3, 4, 0}};
  for (const Signed &c : signed_cases) {
    double x, y;
    EXPECT_EQ(Point_At_Signed_Distance(0, 0, 3, 4, c.distance, &x, &y), c.beyond) << c.distance;
    EXPECT_NEAR(x, c.x, 1e-12) << c.distance;
    EXPECT_NEAR(y, c.y, 1e-12) << c.distance;
  }
}

TEST(PolygonLines, PointOnLine) {
  struct Case {
    double x1, y1, x2, y2, x, y;
    // The difference is judged at this many decimals: 0.001 vanishes at 2 but counts at 5. The
    // line has no ends, so (-20, -20) lies on the diagonal through (0, 0) and (10, 10).
    int decimals, on;
  } cases[] = {
      {0, 0, 10, 10, 5, 5.001, 2, 1},
      {0, 0, 10, 10, 5, 5.001, 5, 0},
      {0, 0, 10, 10, -20, -20, 5, 1},
      {0, 1, 10, 1, 3, 1.2, 0, 1},
      {4, 4, 4, 4, 9, 4, 5, 1}, // equal points: only the ordinate counts
      {4, 4, 4, 4, 4, 5, 5, 0},
      // A vertical line holds the points of its abscissa, above and below.
      {3, 0, 3, 10, 3, 5, 5, 1},
      {3, 0, 3, 10, 3, -50, 5, 1},
      {3, 0, 3, 10, 3.001, 5, 2, 1},
      {3, 0, 3, 10, 3.001, 5, 5, 0},
      {-3, 10, -3, 0, -3, 4, 5, 1},
      {3, 0, 3, 10, 4, 5, 5, 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Test_Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.x, c.y, c.decimals), c.on)
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << " " << c.x << " " << c.y;
  }
}

TEST(PolygonLines, OffsetSegmentAndExtent) {
  double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
  // The segment moves to the left of its direction; heading along +x, that is +y.
  Offset_Segment(&x1, &y1, &x2, &y2, 2);
  EXPECT_NEAR(x1, 0.0, 1e-12);
  EXPECT_NEAR(y1, 2.0, 1e-12);
  EXPECT_NEAR(x2, 10.0, 1e-12);
  EXPECT_NEAR(y2, 2.0, 1e-12);
  double a = 0, b = 0, c = 0, d = 5; // upwards: the left is -x
  Offset_Segment(&a, &b, &c, &d, 1);
  EXPECT_NEAR(a, -1.0, 1e-12);
  EXPECT_NEAR(c, -1.0, 1e-12);
  EXPECT_NEAR(d, 5.0, 1e-12);
  double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
  // Seen along 45 degrees the square measures its diagonal, 10 * sqrt(2).
  EXPECT_NEAR(Polygon_Extent_In_Direction(4, x, y, M_PI / 4), 14.142136, 1e-6);
  EXPECT_NEAR(Polygon_Extent_In_Direction(4, x, y, 0), 10.0, 1e-12);
  // Without points the result is a huge number and not 0, so an empty outline has to be ruled out
  // before the extent is used.
  EXPECT_EQ(Polygon_Extent_In_Direction(0, x, y, 0), 2e100);
}

TEST(PolygonLines, Distances) {
  struct Case {
    // The segment runs from (0, 0) to (10, 0). Beside it both distances agree; past an end the
    // segment measures to that end, so (-3, 4) is 4 from the line but 5 from (0, 0).
    double px, py, dline, dsegment;
  } cases[] = {{-3, 4, 4, 5}, {5, 5, 5, 5}, {13, -4, 4, 5}, {7, 0, 0, 0}, {20, 0, 0, 10}};
  for (const Case &c : cases) {
    EXPECT_NEAR(Distance_Point_Line(c.px, c.py, 0, 0, 10, 0), c.dline, 1e-12) << c.px;
    EXPECT_NEAR(Distance_Point_Segment(c.px, c.py, 0, 0, 10, 0), c.dsegment, 1e-12) << c.px;
  }
  EXPECT_NEAR(Distance_Point_Line(0, 0, 1, 0, 2, 1), std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(Distance_Point_Line(7, 3, 2, 0, 2, 9), 5.0, 1e-12);
  EXPECT_DOUBLE_EQ(Distance_Point_Segment(4, 5, 1, 1, 1, 1), 5.0); // segment of no length
}

} // namespace
