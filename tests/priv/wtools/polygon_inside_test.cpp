/*
 * Checks point-in-polygon classification, the length of one outline inside another, the sampled
 * overlap estimate and minimum distances between outlines. Most tests use the shared 10 by 10
 * square, whose expected values can be worked out by simple arithmetic. Border points, outlines
 * too small to enclose anything and empty inputs have their own expected results. The length and
 * distance tests also require the allocation count to return to its starting value.
 */
#include "priv/wtools/polygon.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "priv/wtools/tamo.h"

namespace {

// The first corner is not repeated at the end. Routines that treat the outline as closed add the
// edge from (0, 10) back to (0, 0) themselves.
const double Square_X[4] = {0, 10, 10, 0};
const double Square_Y[4] = {0, 0, 10, 10};

// The result is 1 inside, 0 outside and 2 on the border. The border is a band of about 1e-5 on
// both sides: x = 10.000009 and 9.999991 give 2, while 10.000011 gives 0 and 9.999989 gives 1.
TEST(PolygonInside, PointInSquare) {
  struct Case {
    double px, py;
    int result;
  } cases[] = {{5, 5, 1},        {15, 5, 0},        {-5, 5, 0},       {5, -1, 0},
               {5, 11, 0},       {10, 5, 2},        {0, 0, 2},        {5, 0, 2},
               {10, 10, 2},      {10.000009, 5, 2}, {9.999991, 5, 2}, {10.000011, 5, 0},
               {9.999989, 5, 1}, {1, 9, 1},         {0, 5, 2},        {7, 10.000009, 2}};
  for (const Case &c : cases)
    EXPECT_EQ(Point_In_Polygon(4, Square_X, Square_Y, c.px, c.py), c.result) << c.px << " " << c.py;
}

TEST(PolygonInside, PointInOtherOutlines) {
  // In this L-shaped outline (7, 7) is within the bounding box but in the cut-out corner, while
  // (4, 7) and (5, 4) lie on the two edges of the cut.
  const double lx[6] = {0, 10, 10, 4, 4, 0}, ly[6] = {0, 0, 4, 4, 10, 10};
  struct Case {
    double px, py;
    int result;
  } l_cases[] = {{7, 7, 0}, {2, 7, 1}, {7, 2, 1}, {4, 7, 2}, {5, 4, 2}};
  for (const Case &c : l_cases)
    EXPECT_EQ(Point_In_Polygon(6, lx, ly, c.px, c.py), c.result) << c.px << " " << c.py;
  const double nx[4] = {-10, -2, -2, -10}, ny[4] = {-10, -10, -2, -2};
  EXPECT_EQ(Point_In_Polygon(4, nx, ny, -5, -5), 1);
  EXPECT_EQ(Point_In_Polygon(4, nx, ny, 0, 0), 0);
  // Vertices on all five rays from (1, 1): no attempt decides.
  const double rx[6] = {0, 10, 10, 10, 10, 0};
  const double on_rays[6] = {0, 0, 6.896552, 6.931818, 10, 10};
  const double off_rays[6] = {0, 0, 6.8966, 6.9318, 10, 10};
  // An undecided point is reported as 0, although (1, 1) lies within this outline. Moving the two
  // middle vertices by less than 0.0001 frees a ray and gives 1.
  EXPECT_EQ(Point_In_Polygon(6, rx, on_rays, 1, 1), 0);
  EXPECT_EQ(Point_In_Polygon(6, rx, off_rays, 1, 1), 1);
}

TEST(PolygonInside, PointInPolygonInputChecks) {
  // A null array or a count of zero gives -1, so callers can tell bad input from a point outside.
  // Two points are accepted but enclose nothing, so even a point on one of them gives 0.
  EXPECT_EQ(Point_In_Polygon(4, nullptr, Square_Y, 1, 1), -1);
  EXPECT_EQ(Point_In_Polygon(0, Square_X, Square_Y, 1, 1), -1);
  EXPECT_EQ(Point_In_Polygon(2, Square_X, Square_Y, 0, 0), 0);
}

TEST(PolygonInside, OutlineLengthInside) {
  const double bx[4] = {5, 15, 15, 5}, by[4] = {5, 5, 15, 15};
  const double sx[4] = {2, 4, 4, 2}, sy[4] = {2, 2, 4, 4};
  const double fx[4] = {20, 30, 30, 20}, fy[4] = {0, 0, 10, 10};
  int before = Get_Alloc_Count();
  // The length is measured on the first outline within the second: 5 along the right edge from
  // (10, 5) and 5 along the top to (5, 10).
  EXPECT_NEAR(Calc_Outline_Length_Inside(4, Square_X, Square_Y, 4, bx, by), 10.0, 1e-9);
  // An outline running along the other's border counts in full, hence the whole perimeter of 40.
  EXPECT_NEAR(Calc_Outline_Length_Inside(4, Square_X, Square_Y, 4, Square_X, Square_Y), 40.0, 1e-9);
  EXPECT_NEAR(Calc_Outline_Length_Inside(4, sx, sy, 4, Square_X, Square_Y), 8.0, 1e-9);
  EXPECT_NEAR(Calc_Outline_Length_Inside(4, fx, fy, 4, Square_X, Square_Y), 0.0, 1e-9);
  EXPECT_EQ(Calc_Outline_Length_Inside(4, Square_X, Square_Y, 0, bx, by), 0.0);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

TEST(PolygonInside, OutlineLengthPairsCrossingsAlongTheEdge) {
  // A U-shaped B: the edge from (1, 5) to (9, 5) runs inside for 2 + 2,
  // and the notch between x = 3 and x = 7 lies outside.
  const double ux[8] = {0, 10, 10, 7, 7, 3, 3, 0}, uy[8] = {0, 0, 10, 10, 3, 3, 10, 10};
  const double ex[2] = {1, 9}, ey[2] = {5, 5}; // both directions of the edge
  EXPECT_NEAR(Calc_Outline_Length_Inside(2, ex, ey, 8, ux, uy), 8.0, 1e-9);
  // The rectangle (1, 1)-(9, 5): perimeter 24 less the 4 in the notch.
  const double rx[4] = {1, 9, 9, 1}, ry[4] = {5, 5, 1, 1};
  // The bottom edge at y = 1 passes below the notch floor at y = 3 and loses nothing, so only the
  // top edge is shortened.
  EXPECT_NEAR(Calc_Outline_Length_Inside(4, rx, ry, 8, ux, uy), 20.0, 1e-9);
}

TEST(PolygonInside, OverlapEstimate) {
  const double bx[4] = {5, 15, 15, 5}, by[4] = {5, 5, 15, 15};
  double area, width, height;
  EXPECT_EQ(Estimate_Polygon_Overlap(4, Square_X, Square_Y, 4, bx, by, &area, &width, &height), 1);
  // The common bounding box is 15 wide and split into 100 steps of 0.15. Samples at cell centres
  // run from 33.5 * 0.15 = 5.025 to 66.5 * 0.15 = 9.975, which is 34 per axis. The estimate is
  // therefore 26.01, where the exact overlap is 25.
  EXPECT_NEAR(area, 34 * 34 * 0.15 * 0.15, 1e-9);
  EXPECT_NEAR(area, 26.01, 1e-9);
  EXPECT_NEAR(width, 33 * 0.15, 1e-9); // between the outermost sample points
  EXPECT_NEAR(height, 33 * 0.15, 1e-9);
  EXPECT_NEAR(Estimate_Polygon_Overlap_Area(4, Square_X, Square_Y, 4, bx, by), 26.01, 1e-9);
  // A wide box: 100 rows and 200 columns over (0, 0)-(40, 10).
  const double wx[4] = {0, 40, 40, 0}, wy[4] = {0, 0, 10, 10};
  EXPECT_EQ(Estimate_Polygon_Overlap(4, wx, wy, 4, Square_X, Square_Y, &area, &width, &height), 1);
  EXPECT_NEAR(area, 50 * 100 * 0.2 * 0.1, 1e-9);
  EXPECT_NEAR(width, 49 * 0.2, 1e-9);
  EXPECT_NEAR(height, 99 * 0.1, 1e-9);
  // Disjoint squares: no sample counts.
  const double fx[4] = {20, 30, 30, 20};
  EXPECT_EQ(
      Estimate_Polygon_Overlap(4, Square_X, Square_Y, 4, fx, Square_Y, &area, &width, &height), 0);
  EXPECT_EQ(area, 0.0);
  // Width and height are meaningful only with result 1; without a counted sample they hold this
  // large negative value, not zero.
  EXPECT_EQ(width, -2e100);
  EXPECT_EQ(height, -2e100);
  EXPECT_EQ(Estimate_Polygon_Overlap_Area(4, Square_X, Square_Y, 4, fx, Square_Y), 0.0);
}

TEST(PolygonInside, OverlapOfFlatBoxesIsZero) {
  // Outlines without height or width span no grid: no division by zero.
  const double hx[3] = {0, 5, 10}, hy[3] = {2, 2, 2};
  const double vx[3] = {3, 3, 3}, vy[3] = {0, 5, 10};
  const double px[1] = {4}, py[1] = {4};
  struct Case {
    const double *ax, *ay, *bx, *by;
    // The last row passes valid pointers with a count of zero, so an empty outline must end in the
    // same results as a flat one.
    int na, nb;
  } cases[] = {{hx, hy, hx, hy, 3, 3},
               {vx, vy, vx, vy, 3, 3},
               {px, py, px, py, 1, 1},
               {hx, hy, hx, hy, 0, 0}};
  for (const Case &c : cases) {
    double area = 1, width = 1, height = 1;
    EXPECT_EQ(Estimate_Polygon_Overlap(c.na, c.ax, c.ay, c.nb, c.bx, c.by, &area, &width, &height),
              0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    EXPECT_EQ(Estimate_Polygon_Overlap_Area(c.na, c.ax, c.ay, c.nb, c.bx, c.by), 0.0);
  }
}

TEST(PolygonInside, MinimumDistances) {
  int before = Get_Alloc_Count();
  const double sx[2] = {15, 20}, sy[2] = {5, 5};
  EXPECT_NEAR(Min_Distance_Polygons(4, Square_X, Square_Y, 1, 2, sx, sy, 0), 5.0, 1e-12);
  const double ax[2] = {0, 10}, ay[2] = {0, 10}, bx[2] = {0, 10}, by[2] = {10, 0};
  // These two diagonals cross at (5, 5), yet the result is not zero: it is the distance from an
  // end point to the other segment, 10 / sqrt(2).
  EXPECT_NEAR(Min_Distance_Polygons(2, ax, ay, 0, 2, bx, by, 0), std::sqrt(50.0), 1e-12);
  // The closing edge counts only for a closed outline.
  const double tx[3] = {0, 10, 10}, ty[3] = {0, 0, 10};
  const double qx[1] = {3}, qy[1] = {5};
  // The closing edge from (10, 10) to (0, 0) passes sqrt(2) from (3, 5). Left open, the nearest
  // edge is the bottom one, 5 away.
  EXPECT_NEAR(Min_Distance_Polygons(3, tx, ty, 1, 1, qx, qy, 0), std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(Min_Distance_Polygons(3, tx, ty, 0, 1, qx, qy, 0), 5.0, 1e-12);
  // Two single points have no edge to measure against, so DBL_MAX comes back even though they
  // coincide.
  EXPECT_EQ(Min_Distance_Polygons(1, qx, qy, 0, 1, qx, qy, 0), DBL_MAX);
  EXPECT_EQ(Get_Alloc_Count(), before);
  const Point_Pair a[2] = {{0, 0}, {10, 0}}, b[1] = {{4, 3}};
  EXPECT_NEAR(Min_Distance_Point_Lists(a, 2, 0, b, 1, 0), 3.0, 1e-12);
}

} // namespace
