/*
 * Checks the functions that turn, mirror, round, build, resize and tidy outlines. Signed_Area
 * serves as an independent measure: its sign shows the direction and its size shows that the shape
 * survived. The Shapes table is shared but constant, so tests work on copies or on arrays of their
 * own. Several cases fix what happens without a usable area: such outlines keep their points and
 * their order.
 */
#include "priv/wtools/polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "priv/wtools/tamo.h"

namespace {

double Signed_Area(int n, const double *x, const double *y) {
  double sum = 0.0;
  // The modulo joins the last vertex to the first; clockwise order makes the sum negative.
  for (int i = 0; i < n; ++i) sum += x[i] * y[(i + 1) % n] - y[i] * x[(i + 1) % n];
  return 0.5 * sum;
}

struct Shape {
  const char *name;
  std::vector<double> x, y;
  // The L shape is the 10 x 10 square without a 6 x 6 corner, 100 - 36 = 64, and negative because
  // it is listed clockwise.
  double area; // signed, by hand
};

// Known shapes in both orientations.
const Shape Shapes[] = {
    {"ccw square", {0, 10, 10, 0}, {0, 0, 10, 10}, 100.0},
    {"cw square", {0, 0, 10, 10}, {0, 10, 10, 0}, -100.0},
    {"ccw triangle", {0, 10, 0}, {0, 0, 10}, 50.0},
    {"cw L shape", {0, 0, 4, 4, 10, 10}, {0, 10, 10, 4, 4, 0}, -64.0},
    {"ccw shifted rectangle", {-3, 5, 5, -3}, {2, 2, 6, 6}, 32.0},
};

TEST(PolygonOutline, OrientationOfKnownShapes) {
  for (const Shape &s : Shapes) {
    int n = static_cast<int>(s.x.size());
    std::vector<double> x = s.x, y = s.y;
    Orient_Polygon_CCW(n, x.data(), y.data());
    EXPECT_DOUBLE_EQ(Signed_Area(n, x.data(), y.data()), std::fabs(s.area)) << s.name;
    // Working on the result of the call before means that a real reversal happens for each shape,
    // whichever way it was listed.
    Orient_Polygon_CW(n, x.data(), y.data());
    EXPECT_DOUBLE_EQ(Signed_Area(n, x.data(), y.data()), -std::fabs(s.area)) << s.name;
    // Mirrored at any height the copy runs counter-clockwise with the same area.
    std::vector<double> mx(n), my(n);
    // A vertex at y goes to 7 - y. Mirroring swaps the direction, so a counter-clockwise source
    // has to be reversed in the copy while a clockwise one already fits.
    Copy_Polygon_Mirrored_Y(n, s.x.data(), s.y.data(), 7.0, mx.data(), my.data());
    EXPECT_DOUBLE_EQ(Signed_Area(n, mx.data(), my.data()), std::fabs(s.area)) << s.name;
    for (int i = 0; i < n; ++i) {
      bool found = false;
      // The order in the copy may differ from the source, so each mirrored vertex is looked up
      // among all source vertices.
      for (int j = 0; j < n; ++j) found |= mx[i] == s.x[j] && my[i] == 7.0 - s.y[j];
      EXPECT_TRUE(found) << s.name << " vertex " << i;
    }
  }
}

TEST(PolygonOutline, ReversalKeepsVertices) {
  double x[4] = {0, 0, 10, 10}, y[4] = {0, 10, 10, 0};
  // Direction 1 asks for counter-clockwise. The list is reversed end to end, so the former last
  // vertex (10, 0) comes first.
  Orient_Polygon(4, x, y, 1);
  const double ex[4] = {10, 10, 0, 0}, ey[4] = {0, 10, 10, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(x[i], ex[i]);
    EXPECT_EQ(y[i], ey[i]);
  }
  Orient_Polygon(4, x, y, 3); // only bit 0 counts: stays counter-clockwise
  EXPECT_EQ(x[0], 10.0);
  double px[2] = {1, 2}, py[2] = {3, 4}; // no area: order kept
  Orient_Polygon(2, px, py, 0);
  EXPECT_EQ(px[0], 1.0);
  double mx[2], my[2];
  Copy_Polygon_Mirrored_Y(2, px, py, 10, mx, my);
  EXPECT_EQ(mx[0], 1.0);
  EXPECT_EQ(my[0], 7.0);
  EXPECT_EQ(mx[1], 2.0);
  EXPECT_EQ(my[1], 6.0);
}

TEST(PolygonOutline, RoundedLocalInts) {
  // Halves round away from zero: 1.5 gives 2, -2.5 gives -3 and -0.5 gives -1, while 4.49 goes
  // down to 4.
  double x[3] = {1.5, -2.5, 4.49}, y[3] = {3.5, 4.49, -0.5};
  int ix[3], iy[3];
  Transform_Points_To_Local_Int(x, y, 3, 0, 0, 0, 1, ix, iy);
  EXPECT_EQ(ix[0], 2);
  EXPECT_EQ(iy[0], 4);
  EXPECT_EQ(ix[1], -3);
  EXPECT_EQ(iy[1], 4);
  EXPECT_EQ(ix[2], 4);
  EXPECT_EQ(iy[2], -1);
  // Shifted and turned by a quarter: (x, y) becomes (y - 1, -(x - 1)) doubled.
  double u[1] = {3.2}, v[1] = {1.0};
  // Relative to (1, 1) the point is (2.2, 0); the quarter turn makes it (0, -2.2) and the doubling
  // (0, -4.4), which rounds to -4.
  Transform_Points_To_Local_Int(u, v, 1, 1, 1, M_PI / 2, 2, ix, iy);
  EXPECT_EQ(ix[0], 0);
  EXPECT_EQ(iy[0], -4);
  EXPECT_NEAR(v[0], -4.4, 1e-12); // the doubles keep the transformed values
}

TEST(PolygonOutline, BoundsAndRectangle) {
  double a, b, c, d;
  // Without points the null arrays are not read, and the bounds come back inverted, minimum above
  // maximum. Taking the minimum and maximum with other bounds then still works.
  EXPECT_EQ(Get_Polygon_Bounds(0, nullptr, nullptr, &a, &b, &c, &d), 0);
  EXPECT_EQ(a, 1e100);
  EXPECT_EQ(b, 1e100);
  EXPECT_EQ(c, -1e100);
  EXPECT_EQ(d, -1e100);
  double x[4], y[4];
  // Width 4 and height 2 about the centre (10, 20), counter-clockwise from the lower left corner.
  Build_Rectangle_Polygon(4, 2, 10, 20, x, y);
  const double ex[4] = {8, 12, 12, 8}, ey[4] = {19, 19, 21, 21};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(x[i], ex[i]);
    EXPECT_EQ(y[i], ey[i]);
  }
  Get_Polygon_Bounds(4, x, y, &a, &b, &c, &d);
  EXPECT_EQ(a, 8.0);
  EXPECT_EQ(b, 19.0);
  EXPECT_EQ(c, 12.0);
  EXPECT_EQ(d, 21.0);
}

TEST(PolygonOutline, EqualAreaPolygons) {
  for (int n : {3, 4, 6, 17, 100}) {
    for (double r : {1.0, 2.5}) {
      std::vector<double> x(n), y(n);
      EXPECT_EQ(Build_Equal_Area_Polygon(r, 3, -2, n, x.data(), y.data()), 0);
      // The polygon has the area of a circle of radius r, so its vertices lie outside that circle.
      // The first one is level with the centre.
      EXPECT_NEAR(Signed_Area(n, x.data(), y.data()), M_PI * r * r, 1e-9) << n << " " << r;
      EXPECT_DOUBLE_EQ(y[0], -2.0);
    }
  }
  double x[4], y[4];
  Build_Equal_Area_Polygon(1, 0, 0, 4, x, y);
  // A square with circumradius R has the area 2 * R * R; setting that to pi gives R = sqrt(pi /
  // 2).
  EXPECT_NEAR(x[0], std::sqrt(M_PI / 2), 1e-12);
  EXPECT_NEAR(x[0], 1.2533, 1e-4);
}

TEST(PolygonOutline, EqualAreaNeedsThreeVertices) {
  // One or two vertices enclose nothing: no circumradius, nothing written.
  for (int n : {-1, 0, 1, 2}) {
    // The 7s are markers: a write to one of the checked elements would change them.
    double x[2] = {7, 7}, y[2] = {7, 7};
    EXPECT_EQ(Build_Equal_Area_Polygon(1, 0, 0, n, x, y), 0);
    EXPECT_EQ(x[0], 7.0) << n;
    EXPECT_EQ(x[1], 7.0) << n;
    EXPECT_EQ(y[0], 7.0) << n;
  }
}

TEST(PolygonOutline, ScaleAndGrowAboutCentroid) {
  double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
  // Each vertex moves away from the centroid by 1 in x and 2 in y, so the square becomes 12 wide
  // and 14 high.
  Grow_Polygon_About_Centroid(4, x, y, 1, 2);
  const double gx[4] = {-1, 11, 11, -1}, gy[4] = {-2, -2, 12, 12};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(x[i], gx[i]);
    EXPECT_DOUBLE_EQ(y[i], gy[i]);
  }
  // This works on the grown outline: x goes from -1 to 5 - 6 / 2 = 2 and y from -2 to 5 - 7 / 2 =
  // 1.5.
  Scale_Polygon_About_Centroid(4, x, y, 0.5); // centroid (5, 5)
  EXPECT_DOUBLE_EQ(x[0], 2.0);
  EXPECT_DOUBLE_EQ(y[0], 1.5);
  EXPECT_DOUBLE_EQ(x[2], 8.0);
  EXPECT_DOUBLE_EQ(y[2], 8.5);
  // A vertex level with the centroid stays on that axis.
  double tx[4] = {0, 5, 10, 5}, ty[4] = {5, 0, 5, 10};
  Grow_Polygon_About_Centroid(4, tx, ty, 1, 1);
  EXPECT_DOUBLE_EQ(tx[1], 5.0);
  EXPECT_DOUBLE_EQ(ty[1], -1.0);
  EXPECT_DOUBLE_EQ(tx[0], -1.0);
  EXPECT_DOUBLE_EQ(ty[0], 5.0);
}

TEST(PolygonOutline, ZeroAreaOutlineStaysUnchanged) {
  // Collinear points have no centroid; the outline must not turn into NaN.
  double x[3] = {0, 5, 10}, y[3] = {0, 5, 10};
  Scale_Polygon_About_Centroid(3, x, y, 2);
  Grow_Polygon_About_Centroid(3, x, y, 1, 1);
  Offset_Polygon_Vertices(3, x, y, 1);
  // One array serves for x and y, since the points lie on the diagonal.
  const double e[3] = {0, 5, 10};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], e[i]);
    EXPECT_EQ(y[i], e[i]);
  }
  double px[1] = {4}, py[1] = {4};
  Scale_Polygon_About_Centroid(1, px, py, 2);
  EXPECT_EQ(px[0], 4.0);
  Scale_Polygon_About_Centroid(0, nullptr, nullptr, 2);
}

TEST(PolygonOutline, RemoveReflexVertices) {
  double x[6] = {0, 10, 10, 4, 4, 0}, y[6] = {0, 0, 4, 4, 10, 10};
  // Only (4, 4), the inner corner of the counter-clockwise L, is dropped, and the later vertices
  // move up.
  EXPECT_EQ(Remove_Reflex_Vertices(6, x, y), 5);
  const double ex[5] = {0, 10, 10, 4, 0}, ey[5] = {0, 0, 4, 10, 10};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(x[i], ex[i]);
    EXPECT_EQ(y[i], ey[i]);
  }
  // Collinear vertices stay.
  double cx[4] = {0, 5, 10, 5}, cy[4] = {0, 0, 0, 5};
  EXPECT_EQ(Remove_Reflex_Vertices(4, cx, cy), 4);
  EXPECT_EQ(Remove_Reflex_Vertices(0, cx, cy), 0);
}

TEST(PolygonOutline, RemoveDuplicateVertices) {
  // The last point lies within the tolerance of the first, so it goes too: the outline is compared
  // across its closing edge.
  double x[7] = {0, 0, 10, 10, 10, 0, 0}, y[7] = {0, 0, 0, 10, 10, 10, 0.000001};
  ASSERT_EQ(Remove_Duplicate_Vertices(7, x, y), 4);
  const double ex[4] = {0, 10, 10, 0}, ey[4] = {0, 0, 10, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(x[i], ex[i]);
    EXPECT_EQ(y[i], ey[i]);
  }
  // All points equal: nothing stays and the arrays are left alone.
  double sx[3] = {1, 1.000001, 1}, sy[3] = {2, 2, 2.000002};
  // A result of 0 leaves old values in the arrays, so only the count tells that nothing remains.
  EXPECT_EQ(Remove_Duplicate_Vertices(3, sx, sy), 0);
  EXPECT_EQ(sx[1], 1.000001);
  EXPECT_EQ(sy[2], 2.000002);
  // Differences of 0.00001 count.
  double dx[2] = {1, 1.00001}, dy[2] = {0, 0};
  EXPECT_EQ(Remove_Duplicate_Vertices(2, dx, dy), 2);
}

TEST(PolygonOutline, DistanceAndReflection) {
  EXPECT_DOUBLE_EQ(Point_Distance(1, 2, 4, 6), 5.0);
  // The first value is mirrored about the second: 2 * 5 - 3 = 7.
  EXPECT_DOUBLE_EQ(Reflect_Value(3, 5), 7.0);
  EXPECT_DOUBLE_EQ(Reflect_Value(-1, 0), 1.0);
}

TEST(PolygonOutline, OrientFreesItsWorkArrays) {
  int before = Get_Alloc_Count();
  // This triangle is clockwise, so the call really has to reverse it before the allocation count
  // is compared.
  double x[3] = {0, 0, 10}, y[3] = {0, 10, 0};
  Orient_Polygon_CCW(3, x, y);
  EXPECT_EQ(x[1], 0.0);
  EXPECT_EQ(y[1], 10.0);
  EXPECT_EQ(x[0], 10.0);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

} // namespace
