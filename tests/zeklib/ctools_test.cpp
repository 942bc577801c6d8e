/*
 * Checks plane geometry and small numeric helpers against values that can be worked out by hand.
 * The polygon tests go through two helpers: Intersect calls the clipping function with guarded
 * output arrays, and Expect_Polygon compares the vertices in order. Meanings of the result differ
 * and must not be mixed up: Intersect_Segments, Intersect_Circles and Solve_Quadratic give 0 for
 * success, whereas the yes/no tests and the interpolation give 1.
 */
#include "zeklib/ctools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A square of side 10, counter-clockwise, with the first point not repeated at the end.
const double Square_X[4] = {0, 10, 10, 0};
const double Square_Y[4] = {0, 0, 10, 10};

struct Point_Case {
  double px, py;
  int expected;
};

TEST(CtoolsPointInPolygon, InsideOutsideAndBoundaryBand) {
  // Points up to about 0.01 outside still count as inside: 10.005 is accepted on both axes at
  // once, 10.02 is not.
  const Point_Case cases[] = {
      {5, 5, 1},          {15, 5, 0},    {5, 0, 1},     {0, 3, 1},     {10.005, 10.005, 1},
      {-0.005, 0.005, 1}, {10.02, 5, 0}, {5, 10.02, 0}, {5, 9.999, 1},
  };
  for (const Point_Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.px << ", " << c.py);
    EXPECT_EQ(ctools::Point_In_Polygon(4, Square_X, Square_Y, c.px, c.py), c.expected);
  }
  // With a count of 0 the point is outside, although the arrays hold a square around it.
  EXPECT_EQ(ctools::Point_In_Polygon(0, Square_X, Square_Y, 5, 5), 0);
  // On a sloping edge: a boundary point counts only with a tolerance.
  const double tx[3] = {0, 10, 0}, ty[3] = {0, 0, 10};
  EXPECT_EQ(Point_In_Polygon_Tol(3, tx, ty, 5, 5, 0.01), 1);
  EXPECT_EQ(Point_In_Polygon_Tol(3, tx, ty, 5, 5, -1), 0);
  EXPECT_EQ(Point_In_Polygon_Tol(3, tx, ty, 2, 2, 0.01), 1);
  // The point lies 2 / sqrt(2) = 1.41 beyond the edge x + y = 10, far more than the tolerance.
  EXPECT_EQ(Point_In_Polygon_Tol(3, tx, ty, 6, 6, 0.01), 0);
}

TEST(CtoolsSegments, CollinearInsideAndCrossing) {
  EXPECT_EQ(Points_Collinear(0, 0, 2, 2, 5, 5, 0.001), 1);
  // The point is 0.1 above the line y = x, about 0.07 away from it; in the next case the deviation
  // of 0.0005 stays below the tolerance of 0.001.
  EXPECT_EQ(Points_Collinear(0, 0, 2, 2, 5, 5.1, 0.001), 0);
  EXPECT_EQ(Points_Collinear(0, 1, 4, 1, 9, 1.0005, 0.001), 1);
  // A vertical line has no finite slope. The third point may also lie outside the other two, as -7
  // does here.
  EXPECT_EQ(Points_Collinear(3, 0, 3, 4, 3, -7, 0.001), 1);
  // Three equal points define no line and count as not collinear.
  EXPECT_EQ(Points_Collinear(1, 1, 1, 1, 1, 1, 0.001), 0);

  EXPECT_EQ(Point_Inside_Segment(0, 0, 4, 4, 2, 2, 0.001), 1);
  EXPECT_EQ(Point_Inside_Segment(0, 0, 4, 4, 5, 5, 0.001), 0);
  // The ends do not belong to the inside: this point is closer to the start than the tolerance.
  EXPECT_EQ(Point_Inside_Segment(0, 0, 4, 4, 0.0005, 0.0005, 0.001), 0);
  EXPECT_EQ(Point_Inside_Segment(0, 0, 0, 4, 0, 3, 0.001), 1);
  EXPECT_EQ(Point_Inside_Segment(0, 0, 4, 0, 3, 0.01, 0.001), 0);

  EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
  // The two lines meet at (1.5, 1.5), within the first segment but before the second one begins at
  // x = 2.
  EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 3, 0, 2, 1), 0);
  EXPECT_EQ(Segments_Cross(0, 0, 1, 0, 1, 0, 1, 1), 0); // touching ends
  EXPECT_EQ(Segments_Cross(0, 0, 2, 0, 0, 1, 2, 1), 0); // parallel
}

// c holds both ends of the first segment, then both of the second, as x, y pairs. The result is 0
// for a meeting point, 1 for parallel and -1 when the lines meet outside a segment.
struct Intersection_Case {
  double c[8];
  int result;
  double x, y;
};

TEST(CtoolsIntersectSegments, MeetParallelOutside) {
  // Unlike Segments_Cross, touching counts here: the same end-to-end pair gives a point at (1, 0).
  // Vertical segments appear on either side because they have no finite slope.
  const Intersection_Case cases[] = {
      {{0, 0, 2, 2, 0, 2, 2, 0}, 0, 1, 1},  {{0, 0, 2, 0, 0, 1, 2, 1}, 1, 0, 0},
      {{0, 0, 1, 1, 3, 0, 2, 1}, -1, 0, 0}, {{0, 0, 1, 0, 1, 0, 1, 1}, 0, 1, 0}, // end to end
      {{1, -1, 1, 1, 0, 0, 2, 0}, 0, 1, 0}, {{0, 0, 2, 0, 1, -1, 1, 1}, 0, 1, 0},
      {{1, 5, 1, 7, 0, 0, 2, 0}, -1, 0, 0},
  };
  for (const Intersection_Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.c[0] << " " << c.c[1] << " " << c.c[4] << " " << c.c[5]);
    // Neither 0 nor a right answer, so the cases without a meeting point prove that the outputs
    // are set to 0.
    double x = 9, y = 9;
    EXPECT_EQ(ctools::Intersect_Segments(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6],
                                         c.c[7], &x, &y),
              c.result);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(CtoolsIntersectCircles, PicksTheSide) {
  double x = 0, y = 0;
  // The centres are 8 apart, so the points lie at x = 4 and y = ±sqrt(25 - 16) = ±3. The flag
  // selects the side: 1 gives +3 and 0 gives -3.
  EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
  EXPECT_NEAR(x, 4, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
  EXPECT_NEAR(x, 4, 1e-12);
  EXPECT_NEAR(y, -3, 1e-12);
  EXPECT_EQ(Intersect_Circles(0, 0, 1, 2, 0, 1, 1, &x, &y), 0); // touching
  EXPECT_NEAR(x, 1, 1e-12);
  // The tolerance is wider because y comes from the root of a difference near 0, and a root
  // enlarges rounding errors: 1e-16 becomes 1e-8.
  EXPECT_NEAR(y, 0, 1e-6);
  // Circles too far apart, and below them circles with the same centre, have no point to return
  // and give 1.
  EXPECT_EQ(Intersect_Circles(0, 0, 1, 5, 0, 1, 1, &x, &y), 1);
  EXPECT_EQ(Intersect_Circles(1, 1, 1, 1, 1, 2, 1, nullptr, nullptr), 1);
  // The outputs may be null even when there is a point, so the call can serve as a mere test.
  EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 1, nullptr, nullptr), 0);
}

TEST(CtoolsDistances, PerpendicularOrNearestEnd) {
  EXPECT_DOUBLE_EQ(ctools::Distance_Point_Segment(0, 0, 10, 0, 5, 3), 3);
  // The foot of the perpendicular falls before the start, so the distance to the end point counts:
  // sqrt(9 + 16) = 5.
  EXPECT_DOUBLE_EQ(ctools::Distance_Point_Segment(0, 0, 10, 0, -3, 4), 5);
  EXPECT_DOUBLE_EQ(ctools::Distance_Point_Segment(0, 0, 10, 0, 13, 4), 5);
  // 6 * 8 - 8 * 6 = 0 puts the foot exactly on the start, where both rules give 10.
  EXPECT_DOUBLE_EQ(ctools::Distance_Point_Segment(0, 0, 6, 8, 8, -6), 10);
  // A segment of length 0 has no direction and is treated as a point.
  EXPECT_DOUBLE_EQ(ctools::Distance_Point_Segment(2, 2, 2, 2, 5, 6), 5);
  EXPECT_DOUBLE_EQ(ctools::Point_Distance(1, 1, 4, 5), 5);
  EXPECT_EQ(ctools::Point_Distance(1, 1, 1, 1), 0);
  double a = 1, b = 2;
  ctools::Swap_Doubles(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(CtoolsPolygonProperties, SameForBothOrientations) {
  const double x[4] = {1, 5, 5, 1}, y[4] = {1, 1, 3, 3};
  const double rx[4] = {1, 1, 5, 5}, ry[4] = {1, 3, 3, 1};
  // The same rectangle of 4 by 2 in both directions. The area has to come out positive each time,
  // and the centroid must not change its sign with the direction.
  for (const double *px : {x, rx}) {
    const double *py = px == x ? y : ry;
    double cx, cy, area, perimeter;
    Polygon_Properties(4, px, py, &cx, &cy, &area, &perimeter);
    EXPECT_DOUBLE_EQ(area, 8);
    EXPECT_DOUBLE_EQ(cx, 3);
    EXPECT_DOUBLE_EQ(cy, 2);
    EXPECT_DOUBLE_EQ(perimeter, 12);
  }
  double area = 1;
  // Each output is optional; the null ones are skipped.
  Polygon_Properties(4, x, y, nullptr, nullptr, &area, nullptr);
  EXPECT_DOUBLE_EQ(area, 8);
  // A degenerate polygon has no centroid.
  const double lx[2] = {0, 3}, ly[2] = {0, 4};
  double cx = 9, cy = 9, perimeter = 0;
  // Two points enclose nothing, so the centroid is set to 0 instead of dividing by the area. The
  // perimeter counts the way there and back, 5 + 5.
  Polygon_Properties(2, lx, ly, &cx, &cy, &area, &perimeter);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_DOUBLE_EQ(perimeter, 10);
}

struct Polygon {
  std::vector<double> x, y;
};

// Runs the clipping with arrays one element longer than the capacity, all filled with 7, so that a
// write past the end or an entry not cleared is noticed. The arrays are then shortened to the
// reported count.
Polygon Intersect(const Polygon &a, const Polygon &b, int capacity = 20) {
  Polygon out{std::vector<double>(capacity + 1, 7.0), std::vector<double>(capacity + 1, 7.0)};
  int count = -1;
  ctools::Intersect_Polygons(a.x.data(), a.y.data(), static_cast<int>(a.x.size()), b.x.data(),
                             b.y.data(), static_cast<int>(b.x.size()), out.x.data(), out.y.data(),
                             &count, capacity);
  EXPECT_GE(count, 0);
  // Nothing past the capacity is written; the rest of it is cleared.
  EXPECT_EQ(out.x[capacity], 7.0);
  for (int i = count; i < capacity; ++i) EXPECT_EQ(out.x[i], 0.0);
  // An EXPECT does not stop the function, so a negative count has to be caught here before it
  // turns into a huge size.
  out.x.resize(count < 0 ? 0 : count);
  out.y.resize(count < 0 ? 0 : count);
  return out;
}

// The comparison is by position, so the start vertex and the direction are part of what is
// expected. The sizes come first because the loop indexes both polygons.
void Expect_Polygon(const Polygon &p, const Polygon &expected) {
  ASSERT_EQ(p.x.size(), expected.x.size());
  for (size_t i = 0; i < p.x.size(); ++i) {
    EXPECT_NEAR(p.x[i], expected.x[i], 1e-9) << i;
    EXPECT_NEAR(p.y[i], expected.y[i], 1e-9) << i;
  }
}

TEST(CtoolsIntersectPolygons, InnerPolygonClockwise) {
  Polygon square{{0, 10, 10, 0}, {0, 0, 10, 10}};
  Polygon clockwise{{0, 10, 10, 0}, {10, 10, 0, 0}};
  // Counter-clockwise input comes back clockwise, beginning with its last vertex: here (0, 10),
  // (10, 10), (10, 0), (0, 0).
  Expect_Polygon(Intersect(square, square), clockwise);
  Polygon inner{{2, 4, 4, 2}, {2, 2, 4, 4}};
  Polygon inner_clockwise{{2, 4, 4, 2}, {4, 4, 2, 2}};
  Expect_Polygon(Intersect(square, inner), inner_clockwise);
  Expect_Polygon(Intersect(inner, square), inner_clockwise);
  // Capacity 1: the start vertex alone.
  Expect_Polygon(Intersect(square, inner, 1), Polygon{{2}, {4}});
}

TEST(CtoolsIntersectPolygons, OverlapFollowsBothOutlines) {
  Polygon a{{0, 10, 10, 0}, {0, 0, 10, 10}};
  Polygon b{{5, 15, 15, 5}, {5, 5, 15, 15}};
  Polygon p = Intersect(a, b);
  // The shared part is the square from 5 to 10 on both axes, so its area is 25 and its centroid
  // (7.5, 7.5). The start vertex is left open here.
  ASSERT_EQ(p.x.size(), 4u);
  double cx, cy, area, perimeter;
  Polygon_Properties(4, p.x.data(), p.y.data(), &cx, &cy, &area, &perimeter);
  EXPECT_NEAR(area, 25, 1e-9);
  EXPECT_NEAR(cx, 7.5, 1e-9);
  EXPECT_NEAR(cy, 7.5, 1e-9);
  // Clockwise: the shoelace sum is negative.
  double s = 0;
  // prev trails i by one and starts at the last vertex, which closes the outline. The sum is twice
  // the signed area, here -50.
  for (int i = 0, prev = 3; i < 4; prev = i++) s += p.x[prev] * p.y[i] - p.y[prev] * p.x[i];
  EXPECT_LT(s, 0);
  // A cross: no vertex of either lies in the other.
  Polygon wide{{-10, 10, 10, -10}, {-1, -1, 1, 1}};
  Polygon tall{{-1, 1, 1, -1}, {-10, -10, 10, 10}};
  EXPECT_TRUE(Intersect(wide, tall).x.empty());
  EXPECT_TRUE(Intersect(a, Polygon{{20, 30, 30}, {0, 0, 5}}).x.empty());
}

// A vertex within the tolerance outside counts as inside, and the edge
// leaving from it meets no edge of the other polygon: the outline ends with
// the points walked so far.
TEST(CtoolsIntersectPolygons, WalkWithoutExitEdgeEnds) {
  // The tip at y = 10.005 is 0.005 above the square and so within the tolerance. The spike is
  // already clockwise, so its vertices keep their order.
  Polygon a{{0, 10, 10, 0}, {0, 0, 10, 10}};
  Polygon spike{{5, 5, 6}, {5, 10.005, 20}};
  Expect_Polygon(Intersect(spike, a), Polygon{{5, 5}, {5, 10.005}});
}

TEST(CtoolsInterpolate, BetweenTwoLines) {
  // Curve 1 at p 0: y = x; curve 2 at p 10: y = 2x; x = 2 at p 5 gives 3.
  double x = 2, y = 0;
  // The arguments are p, x range and y range of curve 1, the same for curve 2, then the wanted p.
  // The curves give 2 and 4, and halfway between them lies 3. The last flag selects the direction:
  // 1 looks up y for x, 0 looks up x for y.
  EXPECT_EQ(Interpolate_Between_Two_Segments(0, 0, 4, 0, 4, 10, 0, 4, 0, 8, 5, &y, &x, 1), 1);
  EXPECT_DOUBLE_EQ(y, 3);
  // The other way round: y = 4 gives x 4 and 2, at p 5: 3.
  y = 4;
  EXPECT_EQ(Interpolate_Between_Two_Segments(0, 0, 4, 0, 4, 10, 0, 4, 0, 8, 5, &y, &x, 0), 1);
  EXPECT_DOUBLE_EQ(x, 3);
  // Outside p1..p2: written, but 0.
  x = 2;
  // The line through both curves is continued: 2 + (4 - 2) * 20 / 10 = 6. The caller learns from
  // the 0 that the value is extrapolated.
  EXPECT_EQ(Interpolate_Between_Two_Segments(0, 0, 4, 0, 4, 10, 0, 4, 0, 8, 20, &y, &x, 1), 0);
  EXPECT_DOUBLE_EQ(y, 6);
  // The argument off a segment: nothing written.
  x = 5, y = -1;
  // x = 5 lies beyond the range 0..4 of both segments, so y keeps its marker. A result of 0
  // therefore does not tell whether y was written.
  EXPECT_EQ(Interpolate_Between_Two_Segments(0, 0, 4, 0, 4, 10, 0, 4, 0, 8, 5, &y, &x, 1), 0);
  EXPECT_EQ(y, -1);
  // Equal parameters: the mean.
  x = 2;
  // Interpolating would divide by p2 - p1 = 0, so the values 2 and 4 are averaged.
  EXPECT_EQ(Interpolate_Between_Two_Segments(3, 0, 4, 0, 4, 3, 0, 4, 0, 8, 3, &y, &x, 1), 1);
  EXPECT_DOUBLE_EQ(y, 3);
}

TEST(CtoolsNumbers, SimpsonQuadraticRoundSign) {
  const double parabola[5] = {0, 0.25, 1, 2.25, 4}; // x^2 on 0..2
  // Step 0.5 gives 0.5 / 3 * (0 + 4 * 0.25 + 2 * 1 + 4 * 2.25 + 4) = 8/3, which is exact for a
  // parabola.
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 5, parabola), 8.0 / 3.0);
  const double four[4] = {1, 1, 1, 1000};
  // Simpson's rule needs an odd number of values, so the last of four is dropped and 1000 has no
  // effect. The other three span the whole interval: 1 / 3 * (1 + 4 + 1) = 2.
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 4, four), 2);
  const double two[2] = {1, 3};
  // Two values fall back to the trapezoid, 2 * (1 + 3) / 2 = 4.
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 2, two), 4);
  EXPECT_EQ(Integrate_Simpson(0, 2, 1, two), 0);
  EXPECT_EQ(Integrate_Simpson(1, 1, 5, parabola), 0);
  EXPECT_EQ(Integrate_Simpson(0, 2, 0, parabola), 0);

  double x1 = 9, x2 = 9;
  // The arguments are p and q of x² + px + q = 0, and the larger root comes first.
  EXPECT_EQ(Solve_Quadratic(-3, 2, &x1, &x2), 0);
  EXPECT_DOUBLE_EQ(x1, 2);
  EXPECT_DOUBLE_EQ(x2, 1);
  // x² + 1 has no real root: the result is 1 and both outputs are set to 0.
  EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 0);

  // Each row is value, step, expected. Rounding away from zero begins at 0.45 of a step, not at
  // one half: 0.45 gives 1 and 0.44 gives 0. A step of 0 acts like a step of 1, so 2.5 becomes 3.
  const double rounding[][3] = {{0.45, 1, 1},  {-1.44, 1, -1}, {0.44, 1, 0},      {1.3, 0.5, 1.5},
                                {1.2, 0.5, 1}, {2.5, 0, 3},    {-0.2, 0.1, -0.2}, {0, 1, 0}};
  for (const auto &r : rounding) EXPECT_NEAR(Round_To_Step(r[0], r[1]), r[2], 1e-12) << r[0];

  // Values close to 0 count as 0: the limit lies between 1e-7 and 1e-5.
  EXPECT_EQ(Sign_With_Tolerance(-1e-5), -1);
  EXPECT_EQ(Sign_With_Tolerance(1e-7), 0);
  EXPECT_EQ(Sign_With_Tolerance(2), 1);
  EXPECT_EQ(Stub_Return_One(), 1);
  EXPECT_EQ(Stub_Return_Zero(), 0);
}

} // namespace
