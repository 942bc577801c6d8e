/*
 * Checks the centroid of outlines in both orientations against values worked out by hand, and that
 * an outline without points yields NaN.
 */
#include "priv/wtools/polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PolygonSection, CentroidOfKnownShapes) {
  double yc, zc;
  double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 1, 1};
  EXPECT_EQ(Calc_Polygon_Centroid_Arrays(4, y, z, &yc, &zc), 0);
  EXPECT_DOUBLE_EQ(yc, 0.5);
  EXPECT_DOUBLE_EQ(zc, 0.5);
  double cy[4] = {0, 0, 1, 1}, cz[4] = {0, 1, 1, 0}; // clockwise: the same point
  Calc_Polygon_Centroid_Arrays(4, cy, cz, &yc, &zc);
  EXPECT_DOUBLE_EQ(yc, 0.5);
  EXPECT_DOUBLE_EQ(zc, 0.5);
  double ty[3] = {0, 10, 0}, tz[3] = {0, 0, 10};
  Calc_Polygon_Centroid_Arrays(3, ty, tz, &yc, &zc);
  EXPECT_NEAR(yc, 10.0 / 3.0, 1e-12);
  EXPECT_NEAR(zc, 10.0 / 3.0, 1e-12);
  // L shape: 10 x 4 strip and 4 x 6 strip above its left end.
  double ly[6] = {0, 10, 10, 4, 4, 0}, lz[6] = {0, 0, 4, 4, 10, 10};
  Calc_Polygon_Centroid_Arrays(6, ly, lz, &yc, &zc);
  // Both strips are weighted by area: 40 at (5, 2) and 24 at (2, 7) give 248 / 64 = 3.875 for
  // either coordinate.
  EXPECT_NEAR(yc, (40 * 5.0 + 24 * 2.0) / 64.0, 1e-12);
  EXPECT_NEAR(zc, (40 * 2.0 + 24 * 7.0) / 64.0, 1e-12);
}

TEST(PolygonSection, CentroidWithoutPointsIsNaN) {
  // Starting from 1 shows that the call itself writes the NaN.
  double yc = 1, zc = 1;
  Calc_Polygon_Centroid_Arrays(0, nullptr, nullptr, &yc, &zc);
  EXPECT_TRUE(std::isnan(yc));
  EXPECT_TRUE(std::isnan(zc));
}

} // namespace
