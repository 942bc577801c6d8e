/*
 * Checks where lines, rays, segments and whole outlines cross, and how often an outline crosses
 * itself. The first tests cover pairs of straight pieces, including parallel and collinear ones,
 * and the later ones walk outlines edge by edge. The order of the returned points is part of what
 * is checked, as is which repeated points are dropped, and this differs between routines.
 * Allocating variants reuse the same output pointers across calls and must leave the allocation
 * count balanced, while fixed variants fill caller arrays and stop at 10 points.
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

// The count is asserted before the loop so that neither list is read past its end. A failed ASSERT
// returns from this helper only, so the calling test goes on, and the label tells which of its
// calls failed.
void Expect_Points(int n, const double *x, const double *y, const std::vector<Pt> &want,
                   const char *what) {
  ASSERT_EQ(n, static_cast<int>(want.size())) << what;
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(x[i], want[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(y[i], want[i].y, 1e-9) << what << " point " << i;
  }
}

// The edges run bottom, right, top, left. Expected point lists below follow this order, so
// reordering the corners would change them.
const double Square_X[4] = {0, 10, 10, 0};
const double Square_Y[4] = {0, 0, 10, 10};

// The two routines use opposite results: the line routine returns 0 for a crossing and 1 for
// parallel lines, while the segment routine returns 1 for a crossing. When only the extended lines
// meet, as with (0, 0)-(4, 4), the segment routine returns 0 but still writes the meeting point
// (5, 5). Parallel input writes (0, 0). Touching at an end counts as a crossing.
TEST(PolygonIntersections, TwoLinesAndSegments) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int lines, segments; // results of both routines
    double x, y;
  } cases[] = {
      {0, 0, 10, 10, 0, 10, 10, 0, 0, 1, 5, 5},      {0, 0, 10, 10, 0, 1, 10, 11, 1, 0, 0, 0},
      {5, 0, 5, 10, 0, 0, 10, 10, 0, 1, 5, 5},       {0, 0, 10, 10, 5, 0, 5, 10, 0, 1, 5, 5},
      {0, 0, 4, 4, 0, 10, 10, 0, 0, 0, 5, 5},        {0, 0, 5, 5, 0, 10, 10, 0, 0, 1, 5, 5},
      {1, 0, 1, 5, 2, 0, 2, 5, 1, 0, 0, 0},          {0, 2, 10, 2, 3, -1, 3, 1, 0, 0, 3, 2},
      {0, 2, 10, 2.000001, 0, 2, 10, 2, 1, 0, 0, 0}, // slopes within the tolerance
  };
  for (const Case &c : cases) {
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Two_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.lines)
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
    // Resetting both values keeps the line routine's output from passing as the segment routine's.
    x = y = -1;
    EXPECT_EQ(Intersect_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
              c.segments)
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
}

TEST(PolygonIntersections, RaySegment) {
  double x, y;
  // The first point is the start and the second only sets the direction, so the hit at (5, 5) may
  // lie well past (1, 1).
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 1, 0, 10, 10, 0, &x, &y), 1);
  EXPECT_NEAR(x, 5.0, 1e-9);
  EXPECT_NEAR(y, 5.0, 1e-9);
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, -1, -1, 0, 10, 10, 0, &x, &y), 0);
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 1, 0, 10, 3, 7, &x, &y), 0); // segment short of it
}

TEST(PolygonIntersections, RayReachesFarNegativeSegments) {
  // Points far on the negative side: the ray must still reach past them.
  double x, y;
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, -1, 0, -5e6, -10, -5e6, 10, &x, &y), 1);
  EXPECT_NEAR(x, -5e6, 1e-3);
  EXPECT_NEAR(y, 0.0, 1e-6);
  // This segment crosses the diagonal at -3e9 - 2.5 in both coordinates, about 1500 times farther
  // out than the ray's start.
  EXPECT_EQ(
      Intersect_Ray_Segment(-2e6, -2e6, -2e6 - 1, -2e6 - 1, -3e9, -3e9 - 5, -3e9 - 5, -3e9, &x, &y),
      1);
}

// The result is 1 for a crossing, 0 for none and 2 when the segment lies on the line. The line is
// endless: the hit at (-3, -3) is behind both of its points. A segment that stops short, such as
// (6, 4)-(9, 1), gives 0 but still reports where its extension meets the line.
TEST(PolygonIntersections, LineSegment) {
  const double lx[2] = {0, 1}, ly[2] = {0, 1};
  struct Case {
    double sx0, sy0, sx1, sy1;
    int result;
    double x, y;
  } cases[] = {{5, 5, 7, 7, 2, 0, 0},       {5, 6, 7, 8, 0, 0, 0}, {0, 10, 10, 0, 1, 5, 5},
               {-4, -2, -2, -4, 1, -3, -3}, {4, 6, 9, 1, 1, 5, 5}, {6, 4, 9, 1, 0, 5, 5}};
  for (const Case &c : cases) {
    const double sx[2] = {c.sx0, c.sx1}, sy[2] = {c.sy0, c.sy1};
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, sx, sy), c.result) << c.sx0 << " " << c.sy0;
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
  // Vertical lines have no finite slope, so lying on the line has to be told from merely being
  // parallel by x alone.
  const double vx[2] = {3, 3}, vy[2] = {0, 1}; // vertical line, vertical segments
  const double on_x[2] = {3, 3}, on_y[2] = {7, 9};
  const double off_x[2] = {4, 4}, off_y[2] = {7, 9};
  double x, y;
  EXPECT_EQ(Intersect_Line_Segment(&x, &y, vx, vy, on_x, on_y), 2);
  EXPECT_EQ(Intersect_Line_Segment(&x, &y, vx, vy, off_x, off_y), 0);
}

// The ends of the overlap are ordered by x, not y: on the falling line the low end is (2, 8) and
// the high end (5, 5). Pieces of the same line that do not meet, such as those ending at 10 and
// starting at 11, give 0.
TEST(PolygonIntersections, OverlapOfParallelSegments) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double lo_x, lo_y, hi_x, hi_y;
  } cases[] = {
      {0, 0, 10, 10, 2, 2, 5, 5, 1, 2, 2, 5, 5},     {0, 10, 10, 0, 2, 8, 5, 5, 1, 2, 5, 5, 8},
      {0, 0, 10, 10, 5, 6, 15, 16, 1, 5, 6, 10, 10}, {0, 0, 10, 10, 11, 11, 15, 15, 0, 0, 0, 0, 0},
      {0, 0, 10, 10, 0, 0, 10, 5, 0, 0, 0, 0, 0},    {0, 3, 10, 3, 4, 3, 20, 3, 1, 4, 3, 10, 3},
      {0, 3, 10, 3, 4, 3.5, 20, 3.5, 0, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    double lo_x = 0, lo_y = 0, hi_x = 0, hi_y = 0;
    int r = Overlap_Parallel_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &lo_x, &lo_y,
                                      &hi_x, &hi_y);
    EXPECT_EQ(r, c.result) << c.x3 << " " << c.y3;
    if (r != 1) continue;
    // Exact comparison is possible because the expected ends are end points from the input, not
    // computed crossings.
    EXPECT_EQ(lo_x, c.lo_x);
    EXPECT_EQ(lo_y, c.lo_y);
    EXPECT_EQ(hi_x, c.hi_x);
    EXPECT_EQ(hi_y, c.hi_y);
  }
}

TEST(PolygonIntersections, PolygonWithLine) {
  const double horizontal_x[2] = {0, 1}, horizontal_y[2] = {5, 5};
  const double diagonal_x[2] = {0, 1}, diagonal_y[2] = {0, 1};
  int before = Get_Alloc_Count();
  double *ox = nullptr, *oy = nullptr;
  int n = Intersect_Polygon_Line(4, Square_X, Square_Y, 1, horizontal_x, horizontal_y, &ox, &oy);
  Expect_Points(n, ox, oy, {{10, 5}, {0, 5}}, "horizontal");
  n = Intersect_Polygon_Line(4, Square_X, Square_Y, 1, diagonal_x, diagonal_y, &ox, &oy);
  // Bottom and right edges give (0, 0) and (10, 10). The top edge's (10, 10) repeats the point
  // stored last and is skipped, but the left edge's (0, 0) is kept because another point lies
  // between. The open outline has no left edge and so lacks that third point.
  Expect_Points(n, ox, oy, {{0, 0}, {10, 10}, {0, 0}}, "diagonal closed");
  n = Intersect_Polygon_Line(4, Square_X, Square_Y, 0, diagonal_x, diagonal_y, &ox, &oy);
  Expect_Points(n, ox, oy, {{0, 0}, {10, 10}}, "diagonal open");
  const double above_y[2] = {20, 20};
  EXPECT_EQ(Intersect_Polygon_Line(4, Square_X, Square_Y, 1, horizontal_x, above_y, &ox, &oy), 0);
  // A miss leaves null pointers and no allocation behind, so nothing has to be released after it.
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(oy, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before);
  EXPECT_EQ(Intersect_Polygon_Line(1, Square_X, Square_Y, 0, diagonal_x, diagonal_y, &ox, &oy), 0);

  double fx[10], fy[10];
  n = Intersect_Polygon_Line_Fixed(4, Square_X, Square_Y, 1, diagonal_x, diagonal_y, fx, fy);
  Expect_Points(n, fx, fy, {{0, 0}, {10, 10}, {0, 0}}, "fixed");
  // A zigzag crossing the line 14 times stops at 10 points.
  double zx[15], zy[15];
  for (int i = 0; i < 15; ++i) {
    zx[i] = i;
    zy[i] = i % 2 ? 10 : 0;
  }
  EXPECT_EQ(Intersect_Polygon_Line_Fixed(15, zx, zy, 0, horizontal_x, horizontal_y, fx, fy), 10);
  // Edge i crosses y = 5 at x = i + 0.5, so the tenth and last stored point is at 9.5. The
  // allocating variant goes on to 13.5.
  EXPECT_NEAR(fx[9], 9.5, 1e-9);
  n = Intersect_Polygon_Line(15, zx, zy, 0, horizontal_x, horizontal_y, &ox, &oy);
  EXPECT_EQ(n, 14);
  EXPECT_NEAR(ox[13], 13.5, 1e-9);
  Finish_Point_Arrays(0, &ox, &oy);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

TEST(PolygonIntersections, PolygonWithSegment) {
  int before = Get_Alloc_Count();
  double *ox = nullptr, *oy = nullptr;
  int n = Intersect_Polygon_Segment(4, Square_X, Square_Y, 1, -5, -5, 15, 15, &ox, &oy);
  // Here the neighbouring repeat of (10, 10) stays, unlike in the line routine, while the closing
  // edge's (0, 0), equal to the first point, is dropped. The fixed variant below keeps it and
  // returns four points.
  Expect_Points(n, ox, oy, {{0, 0}, {10, 10}, {10, 10}}, "closed");
  n = Intersect_Polygon_Segment(4, Square_X, Square_Y, 0, -5, -5, 15, 15, &ox, &oy);
  Expect_Points(n, ox, oy, {{0, 0}, {10, 10}, {10, 10}}, "open");
  n = Intersect_Polygon_Segment(4, Square_X, Square_Y, 1, 2, 5, 20, 5, &ox, &oy);
  Expect_Points(n, ox, oy, {{10, 5}}, "from inside");
  // A segment wholly within the square meets no edge, so being inside does not count as an
  // intersection.
  EXPECT_EQ(Intersect_Polygon_Segment(4, Square_X, Square_Y, 1, 2, 5, 8, 5, &ox, &oy), 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before);
  double fx[10], fy[10];
  n = Intersect_Polygon_Segment_Fixed(4, Square_X, Square_Y, 1, -5, -5, 15, 15, fx, fy);
  Expect_Points(n, fx, fy, {{0, 0}, {10, 10}, {10, 10}, {0, 0}}, "fixed keeps all");
}

TEST(PolygonIntersections, TwoPolygons) {
  int before = Get_Alloc_Count();
  const double bx[4] = {5, 15, 15, 5}, by[4] = {5, 5, 15, 15};
  double *ox = nullptr, *oy = nullptr;
  int n = Intersect_Polygons(4, Square_X, Square_Y, 1, 4, bx, by, 1, &ox, &oy);
  // Points follow the edges of the first outline: its right edge meets the second square at (10,
  // 5), then its top edge at (5, 10).
  Expect_Points(n, ox, oy, {{10, 5}, {5, 10}}, "squares");
  // A diamond on the square's edge midpoints: each edge of the diamond
  // yields its points in the square's edge order, so the last edge gives
  // (5, 0) before (0, 5) and only a repeat of the point stored last is skipped.
  const double dx[4] = {5, 10, 5, 0}, dy[4] = {0, 5, 10, 5};
  n = Intersect_Polygons(4, dx, dy, 1, 4, Square_X, Square_Y, 1, &ox, &oy);
  // The four diamond edges give two hits each. The second and third edges each begin with the
  // point just stored, so two of the eight are skipped and six remain.
  Expect_Points(n, ox, oy, {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}, {0, 5}}, "diamond");
  const double far_x[3] = {20, 30, 25}, far_y[3] = {0, 0, 5};
  EXPECT_EQ(Intersect_Polygons(3, far_x, far_y, 1, 4, Square_X, Square_Y, 1, &ox, &oy), 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

// Neighbouring edges share a corner, and that does not count as a crossing, so the plain square
// gives 0. In the bow tie the first and third edges cross at (5, 5), and closing it adds nothing.
TEST(PolygonIntersections, SelfCrossings) {
  EXPECT_EQ(Count_Self_Crossings(4, Square_X, Square_Y, 1), 0);
  EXPECT_EQ(Count_Self_Crossings(4, Square_X, Square_Y, 0), 0);
  const double bow_x[4] = {0, 10, 10, 0}, bow_y[4] = {0, 10, 0, 10};
  EXPECT_EQ(Count_Self_Crossings(4, bow_x, bow_y, 1), 1);
  EXPECT_EQ(Count_Self_Crossings(4, bow_x, bow_y, 0), 1);
  double px[5], py[5];
  for (int i = 0; i < 5; ++i) { // every second corner of a regular pentagon
    // Each step turns by 144 degrees, which draws a five-pointed star.
    double a = M_PI / 2 + 2 * i * 2 * M_PI / 5;
    px[i] = 10 * std::cos(a);
    py[i] = 10 * std::sin(a);
  }
  // Each star edge crosses the two edges it shares no corner with, giving 5 * 2 / 2 = 5 crossings.
  // Without the closing edge its two crossings disappear and 3 remain.
  EXPECT_EQ(Count_Self_Crossings(5, px, py, 1), 5);
  EXPECT_EQ(Count_Self_Crossings(5, px, py, 0), 3);
  EXPECT_EQ(Count_Self_Crossings(2, px, py, 0), 0);
  EXPECT_EQ(Count_Self_Crossings(1, px, py, 1), 0);
}

} // namespace
