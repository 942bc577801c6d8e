/*
 * Checks clipping, moving vertices and parallel offsets, mostly on a 10 x 10 square whose results
 * are easy to work out. Clipping fills arrays reached through pointers, Finish_Point_Arrays gives
 * them back, and the allocation count shows whether that balances. The offset functions overwrite
 * their input instead, so cases are copied before the call. Expect_Points compares vertex by
 * vertex, while Signed_Area checks shape and direction independently of the tested code.
 */
#include "priv/wtools/polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "priv/wtools/tamo.h"

namespace {

struct Pt {
  double x, y;
};

void Expect_Points(int n, const double *x, const double *y, const std::vector<Pt> &want,
                   double tolerance, const char *what) {
  // A wrong count leaves this helper at once, so the loop cannot read past the end of want; the
  // calling test carries on.
  ASSERT_EQ(n, static_cast<int>(want.size())) << what;
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(x[i], want[i].x, tolerance) << what << " point " << i;
    EXPECT_NEAR(y[i], want[i].y, tolerance) << what << " point " << i;
  }
}

double Signed_Area(int n, const double *x, const double *y) {
  double sum = 0.0;
  // Shoelace sum, with the modulo closing the outline. For the square the terms are 0, 100, 100
  // and 0, half of which is 100. Counter-clockwise order gives a positive area, clockwise a
  // negative one.
  for (int i = 0; i < n; ++i) sum += x[i] * y[(i + 1) % n] - y[i] * x[(i + 1) % n];
  return 0.5 * sum;
}

const double Square_X[4] = {0, 10, 10, 0};
const double Square_Y[4] = {0, 0, 10, 10};

TEST(PolygonOffset, ClipSquareByHalfPlanes) {
  // The side to the left of the directed line is kept, so swapping its two points keeps the other
  // half. The return value only tells whether the outline was crossed: 0 can mean that all points
  // stay or that none do, and the count decides. A line through vertices repeats them, as the
  // diagonal does with (10, 10) and (0, 0).
  struct Case {
    double x0, y0, x1, y1;
    int crossed;
    std::vector<Pt> points;
  } cases[] = {
      {0, 5, 10, 5, 1, {{10, 5}, {10, 10}, {0, 10}, {0, 5}}},
      {10, 5, 0, 5, 1, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}},
      {0, 20, 10, 20, 0, {}},
      {0, -20, 10, -20, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {0, 0, 10, 10, 1, {{0, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}}},
  };
  int before = Get_Alloc_Count();
  for (const Case &c : cases) {
    const double lx[2] = {c.x0, c.x1}, ly[2] = {c.y0, c.y1};
    // Starting at -1 makes a count that was never written show up as a failure.
    int n = -1;
    double *ox = nullptr, *oy = nullptr;
    EXPECT_EQ(Clip_Polygon_Half_Plane(4, Square_X, Square_Y, lx, ly, &n, &ox, &oy), c.crossed);
    Expect_Points(n, ox, oy, c.points, 1e-9, "clip");
    EXPECT_NE(ox, nullptr); // room for 8 points, handed back as it is
    // A final count of 0 gives both arrays back; the allocation check after the loop relies on it.
    Finish_Point_Arrays(0, &ox, &oy);
  }
  EXPECT_EQ(Get_Alloc_Count(), before);
  int n = -1;
  double *ox = nullptr, *oy = nullptr;
  const double lx[2] = {0, 1}, ly[2] = {0, 0};
  EXPECT_EQ(Clip_Polygon_Half_Plane(0, Square_X, Square_Y, lx, ly, &n, &ox, &oy), 0);
  EXPECT_EQ(n, 0);
}

// Clips the square by the half-planes of the counter-clockwise outline b.
int Clip_By_Polygon(int nb, const double *bx, const double *by, std::vector<double> &x,
                    std::vector<double> &y) {
  int n = 4;
  x.assign(Square_X, Square_X + 4);
  y.assign(Square_Y, Square_Y + 4);
  double *ox = nullptr, *oy = nullptr;
  // Once nothing is left there is no outline to clip, and the loop ends early.
  for (int i = 0; i < nb && n > 0; ++i) {
    const double lx[2] = {bx[i], bx[(i + 1) % nb]}, ly[2] = {by[i], by[(i + 1) % nb]};
    Clip_Polygon_Half_Plane(n, x.data(), y.data(), lx, ly, &n, &ox, &oy);
    // Copying the result back lets the next pass read from the vectors while ox and oy are filled
    // anew.
    x.assign(ox, ox + n);
    y.assign(oy, oy + n);
  }
  Finish_Point_Arrays(0, &ox, &oy);
  // Edges that run through a vertex cut earlier leave repeated points. The diamond shows it: its
  // second edge starts at (10, 5), where the first one has just cut the square.
  return Remove_Duplicate_Vertices(n, x.data(), y.data());
}

TEST(PolygonOffset, ClippedByAnotherSquareGivesTheOverlap) {
  struct Case {
    const char *name;
    std::vector<double> bx, by;
    double area;
    std::vector<Pt> overlap; // in order, from any start
  } cases[] = {
      {"corner", {5, 15, 15, 5}, {5, 5, 15, 15}, 25, {{10, 5}, {10, 10}, {5, 10}, {5, 5}}},
      {"diamond", {5, 10, 5, 0}, {0, 5, 10, 5}, 50, {{5, 0}, {10, 5}, {5, 10}, {0, 5}}},
      {"inside", {2, 4, 4, 2}, {2, 2, 4, 4}, 4, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}},
      {"shared edge", {5, 10, 10, 5}, {5, 5, 10, 10}, 25, {{5, 5}, {10, 5}, {10, 10}, {5, 10}}},
      {"around", {-5, 15, 15, -5}, {-5, -5, 15, 15}, 100, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
  };
  for (const Case &c : cases) {
    std::vector<double> x, y;
    int n = Clip_By_Polygon(4, c.bx.data(), c.by.data(), x, y);
    ASSERT_EQ(n, 4) << c.name;
    EXPECT_NEAR(Signed_Area(n, x.data(), y.data()), c.area, 1e-9) << c.name;
    // The vertex that comes first depends on the cuts, so the start is searched for and the rest
    // compared in cyclic order from there.
    int start = -1;
    for (int i = 0; i < n; ++i)
      if (std::fabs(x[i] - c.overlap[0].x) < 1e-9 && std::fabs(y[i] - c.overlap[0].y) < 1e-9)
        start = i;
    // Without a match start would stay -1 and the index below would be negative.
    ASSERT_GE(start, 0) << c.name;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(x[(start + i) % n], c.overlap[i].x, 1e-9) << c.name << " " << i;
      EXPECT_NEAR(y[(start + i) % n], c.overlap[i].y, 1e-9) << c.name << " " << i;
    }
  }
  // Disjoint squares leave nothing.
  const double fx[4] = {20, 30, 30, 20}, fy[4] = {0, 0, 10, 10};
  std::vector<double> x, y;
  EXPECT_EQ(Clip_By_Polygon(4, fx, fy, x, y), 0);
}

TEST(PolygonOffset, VerticesAlongBisectors) {
  const double r = std::sqrt(0.5);
  // The sign of the distance does not matter: both values move the vertices outwards. Each vertex
  // travels the distance itself along its bisector, so a corner of the square shifts by sqrt(0.5)
  // in x and in y, and the sides move by less than 1.
  for (double d : {1.0, -1.0}) {
    double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    EXPECT_EQ(Offset_Polygon_Vertices(4, x, y, d), 0);
    Expect_Points(4, x, y, {{-r, -r}, {10 + r, -r}, {10 + r, 10 + r}, {-r, 10 + r}}, 1e-9,
                  "square");
  }
  double x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
  Offset_Polygon_Vertices(3, x, y, 1);
  // The corner at (10, 0) has 45 degrees, so its bisector is 22.5 degrees, or pi / 8, off the x
  // axis.
  const double c = std::cos(M_PI / 8), s = std::sin(M_PI / 8);
  Expect_Points(3, x, y, {{-r, -r}, {10 + c, -s}, {-s, 10 + c}}, 1e-9, "triangle");
  EXPECT_NEAR(x[1], 10.9239, 1e-4);
  EXPECT_NEAR(y[1], -0.3827, 1e-4);
  // Clockwise the vertices still move outwards.
  double cx[4] = {0, 0, 10, 10}, cy[4] = {0, 10, 10, 0};
  Offset_Polygon_Vertices(4, cx, cy, 2);
  EXPECT_NEAR(cx[0], -2 * r, 1e-9);
  EXPECT_NEAR(cy[1], 10 + 2 * r, 1e-9);
}

TEST(PolygonOffset, ParallelOffsets) {
  struct Case {
    const char *name;
    std::vector<double> x, y;
    // A negative count marks an open line, whose ends move at right angles to their only edge: (0,
    // 0) goes to (0, 1) and not to (1, 1). Two points give the same result with either sign.
    int count;
    // Positive moves to the left of the direction of travel, which is inwards for
    // counter-clockwise outlines and outwards for clockwise ones. In the triangle the long side x
    // + y = 10 becomes x + y = 10 - sqrt(2), which meets y = 1 at x = 9 - sqrt(2). A distance of
    // 0.000001 moves nothing, since a real shift would exceed the 1e-9 allowed.
    double distance;
    std::vector<Pt> want;
  } cases[] = {
      {"ccw square in", {0, 10, 10, 0}, {0, 0, 10, 10}, 4, 1, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}},
      {"ccw square out",
       {0, 10, 10, 0},
       {0, 0, 10, 10},
       4,
       -1,
       {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}},
      {"cw square", {0, 0, 10, 10}, {0, 10, 10, 0}, 4, 1, {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}}},
      {"open square", {0, 10, 10, 0}, {0, 0, 10, 10}, -4, 1, {{0, 1}, {9, 1}, {9, 9}, {0, 9}}},
      {"triangle",
       {0, 10, 0},
       {0, 0, 10},
       3,
       1,
       {{1, 1}, {9 - std::sqrt(2.0), 1}, {1, 9 - std::sqrt(2.0)}}},
      {"open corner", {0, 10, 10}, {0, 0, 10}, -3, 1, {{0, 1}, {9, 1}, {9, 10}}},
      {"two points", {0, 10}, {0, 0}, 2, 1, {{0, 1}, {10, 1}}},
      {"two points open", {0, 10}, {0, 0}, -2, 1, {{0, 1}, {10, 1}}},
      {"collinear vertex",
       {0, 5, 10, 10, 0},
       {0, 0, 0, 10, 10},
       5,
       1,
       {{1, 1}, {5, 1}, {9, 1}, {9, 9}, {1, 9}}},
      {"tiny distance",
       {0, 10, 10, 0},
       {0, 0, 10, 10},
       4,
       0.000001,
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {"one point", {3}, {4}, 1, 1, {{3, 4}}},
  };
  for (const Case &c : cases) {
    std::vector<double> x = c.x, y = c.y;
    Offset_Polyline_Parallel(x.data(), y.data(), c.count, c.distance);
    Expect_Points(static_cast<int>(x.size()), x.data(), y.data(), c.want, 1e-9, c.name);
  }
  EXPECT_NEAR(9 - std::sqrt(2.0), 7.5858, 1e-4);
  // More than 99 points stay as they are.
  std::vector<double> x(100), y(100);
  for (int i = 0; i < 100; ++i) {
    x[i] = std::cos(i * 2 * M_PI / 100);
    y[i] = std::sin(i * 2 * M_PI / 100);
  }
  std::vector<double> x0 = x, y0 = y;
  Offset_Polyline_Parallel(x.data(), y.data(), 100, 0.1);
  // Exact comparison, because the points must not be touched at all.
  EXPECT_EQ(x, x0);
  EXPECT_EQ(y, y0);
  Offset_Polyline_Parallel(x.data(), y.data(), 99, 0.1); // 99 points move
  EXPECT_LT(x[0], 1.0);
}

TEST(PolygonOffset, OffsetSquaresOfKnownArea) {
  // The 10 x 10 square offset by 1 inwards and outwards: areas 64 and 144.
  for (double d : {1.0, -1.0}) {
    double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    Offset_Polyline_Parallel(x, y, 4, d);
    EXPECT_NEAR(Signed_Area(4, x, y), d > 0 ? 64.0 : 144.0, 1e-9);
  }
  // A rotated square keeps its angles: side 10 - 2 = 8 again.
  const double c = std::cos(0.3), s = std::sin(0.3);
  double x[4], y[4];
  for (int i = 0; i < 4; ++i) {
    // Turned by 0.3 and shifted by (3, -2), so no side is parallel to an axis and the general case
    // is used.
    x[i] = 3 + Square_X[i] * c - Square_Y[i] * s;
    y[i] = -2 + Square_X[i] * s + Square_Y[i] * c;
  }
  Offset_Polyline_Parallel(x, y, 4, 1);
  EXPECT_NEAR(Signed_Area(4, x, y), 64.0, 1e-9);
}

} // namespace
