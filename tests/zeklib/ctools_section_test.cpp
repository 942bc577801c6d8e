// Section values of polygons: the unit square both ways round, a rectangle,
// an equal-leg angle and the empty polygon, all worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zeklib/ctools.h"

namespace {

struct Polygon {
  std::vector<double> y, z;
  int n() const { return static_cast<int>(y.size()); }
};

Polygon Reversed(Polygon p) {
  return {std::vector<double>(p.y.rbegin(), p.y.rend()),
          std::vector<double>(p.z.rbegin(), p.z.rend())};
}

Polygon Shifted(Polygon p, double dy, double dz) {
  for (double &v : p.y) v += dy;
  for (double &v : p.z) v += dz;
  return p;
}

const Polygon Unit_Square = {{0, 1, 1, 0}, {0, 0, 1, 1}};
// Legs 2 long and 1 thick, counter-clockwise: area 3, centroid (5/6, 5/6),
// Iy = Iz = 11/12 and Iyz = -1/3 about the centroid (two rectangles with
// Steiner terms), so the principal moments are 11/12 ± 1/3.
const Polygon Angle_L = {{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}};

TEST(PolygonSection, UnitSquareBothWaysRound) {
  struct Case {
    Polygon p;
    double sign;
  };
  const Case cases[] = {{Unit_Square, 1.0}, {Reversed(Unit_Square), -1.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sign);
    const double *y = c.p.y.data(), *z = c.p.z.data();
    EXPECT_DOUBLE_EQ(Calc_Polygon_Area(4, y, z), 1.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(4, y, z), 4.0);
    const Polygon_Centroid_Pair centroid = Calc_Polygon_Centroid(4, y, z);
    EXPECT_DOUBLE_EQ(centroid.y, 0.5);
    EXPECT_DOUBLE_EQ(centroid.z, 0.5);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_Sy(4, y, z), 0.5 * c.sign);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_Sz(4, y, z), 0.5 * c.sign);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Iy(4, y, z), c.sign / 3.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Iz(4, y, z), c.sign / 3.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Iyz(4, y, z), c.sign / 4.0);
  }
}

TEST(PolygonSection, EquivalentRectangles) {
  struct Case {
    const char *name;
    Polygon p;
    double angle, b, h;
  };
  // Rectangle 2 wide, 4 high: Iy / Iz = 4, so (h / b)² = 4 with b h = 8.
  // Square: equal moments, no product of area: angle 0, b = h = 1.
  // Angle: equal moments and Iyz < 0: -pi/4, (h / b)² = (5/4) / (7/12).
  const double l_h = sqrt(sqrt(15.0 / 7.0) * 3.0);
  const Polygon rectangle = {{0, 2, 2, 0}, {0, 0, 4, 4}};
  const Case cases[] = {
      {"rectangle", rectangle, 0.0, 2.0, 4.0},
      {"rectangle clockwise", Reversed(rectangle), 0.0, 2.0, 4.0},
      {"square", Unit_Square, 0.0, 1.0, 1.0},
      {"square shifted", Shifted(Unit_Square, 0.1, 0.7), 0.0, 1.0, 1.0},
      {"angle", Angle_L, -M_PI / 4.0, 3.0 / l_h, l_h},
      {"angle shifted", Shifted(Angle_L, 0.1, 0.3), -M_PI / 4.0, 3.0 / l_h, l_h},
      {"angle clockwise", Reversed(Shifted(Angle_L, 0.7, 0.1)), -M_PI / 4.0, 3.0 / l_h, l_h},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Polygon p = c.p;
    double b = 0, h = 0, angle = 1;
    EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(p.n(), p.y.data(), p.z.data(), &b, &h, &angle), 0);
    EXPECT_NEAR(angle, c.angle, 1e-12);
    EXPECT_NEAR(b, c.b, 1e-12);
    EXPECT_NEAR(h, c.h, 1e-12);
    // The points stay shifted to the centroid.
    const Polygon_Centroid_Pair centroid = Calc_Polygon_Centroid(p.n(), p.y.data(), p.z.data());
    EXPECT_NEAR(centroid.y, 0.0, 1e-12);
    EXPECT_NEAR(centroid.z, 0.0, 1e-12);
  }
}

TEST(PolygonSection, EmptyPolygon) {
  double yc = 0, zc = 0, b = 0, h = 0, angle = 0;
  EXPECT_EQ(Calc_Polygon_Centroid_Arrays(0, nullptr, nullptr, &yc, &zc), 0);
  EXPECT_TRUE(std::isnan(yc) && std::isnan(zc));
  EXPECT_EQ(Calc_Polygon_Area(0, nullptr, nullptr), 0.0);
  EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(0, nullptr, nullptr, &b, &h, &angle), 0);
  EXPECT_TRUE(std::isnan(b) && std::isnan(h) && std::isnan(angle));
}

} // namespace
