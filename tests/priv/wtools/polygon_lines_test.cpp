#include "priv/wtools/polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PolygonLines, SnappedAngle) {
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
  Project_Points_On_Line(1, u, v, 0, 0, 3, 3); // the diagonal
  EXPECT_NEAR(u[0], 2.0, 1e-12);
  EXPECT_NEAR(v[0], 2.0, 1e-12);
  double p[1] = {7}, q[1] = {-4};
  Project_Points_On_Line(1, p, q, 1, 0, 1, 9); // vertical at x = 1
  EXPECT_NEAR(p[0], 1.0, 1e-12);
  EXPECT_NEAR(q[0], -4.0, 1e-12);
}

} // namespace
