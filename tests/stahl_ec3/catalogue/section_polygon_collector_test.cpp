// The polygon collector: closing and orienting contours, breaking arcs into
// chords, assembling regions with holes, the failure paths and the
// ready-made circle.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "stahl_ec3/catalogue/section_polygon_collector.h"
#include "zeklib/ctools.h"

namespace {

const double PI = 3.14159265358979323846;

struct Corner {
  double y, z, bulge;
};

void Add_Contour(const std::vector<Corner> &corners, int orientation) {
  Begin_Polygon_Collector_Contour();
  for (const Corner &c : corners)
    ASSERT_NE(Add_Polygon_Collector_Point(c.y, c.z, c.bulge), nullptr);
  Close_Polygon_Collector_Contour(orientation);
}

std::vector<Corner> Chain_Of(const Polygon_Contour &c) {
  std::vector<Corner> out;
  for (const Polygon_Point *p = c.first; p; p = p->next) out.push_back({p->y, p->z, p->bulge});
  return out;
}

class PolygonCollectorTest : public ::testing::Test {
protected:
  void TearDown() override { Reset_Polygon_Store(); }
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
};

// A half disc of radius 1 above the y axis: an arc from (1, 0) to (-1, 0)
// bulging to the right of its direction, then the diameter back.
TEST_F(PolygonCollectorTest, HalfCircleIsBrokenIntoChordsByArcMode) {
  struct {
    int mode, inserted;
  } cases[] = {{0, 13}, {1, 31}, {2, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(Init_Polygon_Collector(1, c.mode), 1);
    Add_Contour({{1, 0, -1}, {-1, 0, 0}}, 1);
    EXPECT_EQ(st->current_contour, -1);
    const Polygon_Contour &slot = st->contours[0];
    EXPECT_EQ(slot.point_count, 2 + c.inserted);
    // The area is the exact half disc, whatever the chords.
    EXPECT_NEAR(slot.area, 1.570796327, 1e-9);
    std::vector<Corner> chain = Chain_Of(slot);
    ASSERT_EQ((int)chain.size(), 3 + c.inserted);
    EXPECT_EQ(chain.front().y, 1.0);
    EXPECT_EQ(chain[c.inserted + 1].y, -1.0);
    if (c.mode == 2) {
      EXPECT_EQ(chain[0].bulge, -1.0);
      continue;
    }
    EXPECT_EQ(chain[0].bulge, 0.0);
    // Evenly spaced anticlockwise, slightly outside the arc.
    const double delta = PI / (c.inserted + 1);
    const double g = (delta / std::sin(delta) - 1.0) / 2.0 + 1.0;
    for (int k = 1; k <= c.inserted; k++) {
      EXPECT_NEAR(chain[k].y, g * std::cos(k * delta), 1e-9) << k;
      EXPECT_NEAR(chain[k].z, g * std::sin(k * delta), 1e-9) << k;
      EXPECT_EQ(chain[k].bulge, 0.0);
    }
  }
}

// An arc that has no finite chord, radius or angle (an undefined or infinite
// bulge, a corner out at 1e300) gives no points: its edge stays as it is, so
// the square keeps its four edges and no undefined point joins the chain.
TEST_F(PolygonCollectorTest, ArcWithoutFiniteGeometryStaysAsItIs) {
  struct {
    double far_y, bulge;
  } cases[] = {{10, NAN}, {10, INFINITY}, {1e300, 1.0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.bulge);
    ASSERT_EQ(Init_Polygon_Collector(1, 0), 1);
    Add_Contour({{0, 0, 0}, {c.far_y, 0, c.bulge}, {10, 10, 0}, {0, 10, 0}}, 0);
    EXPECT_EQ(st->contours[0].point_count, 4);
    std::vector<Corner> chain = Chain_Of(st->contours[0]);
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(chain[1].y, c.far_y);
    EXPECT_EQ(chain[2].y, 10.0);
  }
}

TEST_F(PolygonCollectorTest, OrientationReversesAndMovesBulgesWithTheirEdges) {
  // A clockwise square, each edge with a bulge of its own.
  const std::vector<Corner> cw = {{0, 0, 0.1}, {0, 10, 0.2}, {10, 10, 0.3}, {10, 0, 0.4}};
  ASSERT_EQ(Init_Polygon_Collector(3, 2), 1);
  Add_Contour(cw, 1);
  Add_Contour(cw, 0);
  Add_Contour({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, -1);

  std::vector<Corner> rev = Chain_Of(st->contours[0]);
  const std::vector<Corner> want = {
      {0, 0, -0.4}, {10, 0, -0.3}, {10, 10, -0.2}, {0, 10, -0.1}, {0, 0, -0.1}};
  ASSERT_EQ(rev.size(), want.size());
  for (size_t k = 0; k < want.size(); k++) {
    EXPECT_EQ(rev[k].y, want[k].y) << k;
    EXPECT_EQ(rev[k].z, want[k].z) << k;
    EXPECT_EQ(rev[k].bulge, want[k].bulge) << k;
  }
  EXPECT_EQ(st->contours[0].point_count, 4);
  // Positive bulges on a clockwise square bulge outwards: about 2/3 L s
  // each, 100 + 6.67 in all; the reversed chain gives the same area.
  EXPECT_GT(st->contours[0].area, 0.0);
  EXPECT_NEAR(st->contours[0].area, 100.0 + 2.0 / 3.0 * 10.0 * 1.0, 0.01);
  EXPECT_NEAR(Calc_Polygon_Chain_Area(st->contours[0].first), st->contours[0].area, 1e-12);
  EXPECT_EQ(st->contours[0].first->prev, nullptr);
  EXPECT_EQ(st->contours[0].first->next->prev, st->contours[0].first);

  // Orientation 0 keeps the direction and the negative area.
  std::vector<Corner> kept = Chain_Of(st->contours[1]);
  EXPECT_EQ(kept[1].z, 10.0);
  EXPECT_EQ(kept[0].bulge, 0.1);
  EXPECT_NEAR(st->contours[1].area, -st->contours[0].area, 1e-12);
  // An anticlockwise square asked for clockwise.
  EXPECT_DOUBLE_EQ(st->contours[2].area, -100.0);
  EXPECT_EQ(st->contours[2].first->y, 0.0);
  EXPECT_EQ(st->contours[2].first->next->z, 10.0);
}

TEST_F(PolygonCollectorTest, RectangularTubeByHand) {
  ASSERT_EQ(Init_Polygon_Collector(3, 0), 1);
  Add_Contour({{-100, -150, 0}, {100, -150, 0}, {100, 150, 0}, {-100, 150, 0}}, 1);
  Add_Contour({{-88, -140, 0}, {-88, 140, 0}, {88, 140, 0}, {88, -140, 0}}, -1);
  Add_Contour({{300, 0, 0}, {300, 10, 0}, {310, 10, 0}, {310, 0, 0}}, -1); // outside: ignored
  ASSERT_EQ(Assemble_Polygon_Collector_Regions(), 1);
  EXPECT_EQ(st->work_heads, nullptr);
  EXPECT_EQ(st->work_count, 3);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_DOUBLE_EQ(st->regions[0].outer->area, 60000.0);
  EXPECT_DOUBLE_EQ(st->regions[0].outer->next->area, -49280.0);
  EXPECT_DOUBLE_EQ(st->regions[0].area, 10720.0);
  EXPECT_DOUBLE_EQ(st->total_area, 10720.0);
  double e[4];
  ASSERT_EQ(Get_Polygon_Store_Extents(&e[0], &e[1], &e[2], &e[3]), 1);
  EXPECT_EQ(e[0], -100.0);
  EXPECT_EQ(e[1], 310.0); // the stray hole widens the extents
  EXPECT_EQ(e[2], -150.0);
  EXPECT_EQ(e[3], 150.0);

  // Section values of outer minus hole: 200·300³/12 − 176·280³/12 and
  // 300·200³/12 − 280·176³/12.
  double iy = 0, iz = 0;
  for (int c = 0; c <= 1; c++) {
    const int n = Get_Region_Contour_Point_Count(0, c);
    ASSERT_EQ(n, 4);
    std::vector<double> y(n), z(n);
    double b;
    for (int k = 0; k < n; k++) ASSERT_EQ(Get_Region_Contour_Point(0, c, k, &y[k], &z[k], &b), 1);
    iy += Calc_Polygon_Inertia_Iy(n, y.data(), z.data());
    iz += Calc_Polygon_Inertia_Iz(n, y.data(), z.data());
  }
  EXPECT_NEAR(iy, 1.280373e8, 50.0);
  EXPECT_NEAR(iz, 7.279189e7, 50.0);
  EXPECT_NEAR(iy, 450e6 - 176.0 * 280 * 280 * 280 / 12.0, 1e-3);
  EXPECT_NEAR(iz, 200e6 - 280.0 * 176 * 176 * 176 / 12.0, 1e-3);
}

TEST_F(PolygonCollectorTest, NothingHappensWithoutAnOpenContour) {
  ASSERT_EQ(Init_Polygon_Collector(2, 0), 1);
  EXPECT_EQ(Add_Polygon_Collector_Point(1, 2, 0), nullptr); // index 0
  Close_Polygon_Collector_Contour(1);
  EXPECT_EQ(st->current_contour, 0);
  Begin_Polygon_Collector_Contour();
  Close_Polygon_Collector_Contour(1); // empty: the slot stays without points
  EXPECT_EQ(st->current_contour, 1);
  EXPECT_EQ(st->contours[0].first, nullptr);
  // Contour 2 is given but never closed; a third is above the count.
  Begin_Polygon_Collector_Contour();
  EXPECT_NE(Add_Polygon_Collector_Point(0, 0, 0), nullptr);
  EXPECT_NE(Add_Polygon_Collector_Point(1, 0, 0), nullptr);
  Begin_Polygon_Collector_Contour();
  EXPECT_EQ(st->current_contour, 3);
  EXPECT_EQ(Add_Polygon_Collector_Point(0, 0, 0), nullptr);
  Close_Polygon_Collector_Contour(1);
  // No positive contour: no region (the open list is freed by the reset).
  EXPECT_EQ(Assemble_Polygon_Collector_Regions(), 0);
  EXPECT_EQ(Get_Polygon_Region_Count(), 0);

  ASSERT_EQ(Init_Polygon_Collector(0, 0), 1);
  EXPECT_EQ(Assemble_Polygon_Collector_Regions(), 0);
}

TEST_F(PolygonCollectorTest, OpenContourIsFreedWhenRegionsAreAssembled) {
  ASSERT_EQ(Init_Polygon_Collector(2, 0), 1);
  Add_Contour({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1);
  Begin_Polygon_Collector_Contour();
  EXPECT_NE(Add_Polygon_Collector_Point(5, 5, 0), nullptr);
  ASSERT_EQ(Assemble_Polygon_Collector_Regions(), 1);
  EXPECT_DOUBLE_EQ(st->total_area, 0.5);
  // The leak sanitizer reports the open list's point if it was lost.
}

TEST_F(PolygonCollectorTest, CircleByArcMode) {
  struct {
    int mode, points;
  } cases[] = {{0, 24}, {1, 60}, {2, 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mode);
    Make_Circle_Region(20.0, c.mode);
    ASSERT_EQ(Get_Polygon_Region_Count(), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 0);
    EXPECT_EQ(Get_Region_Contour_Point_Count(0, 0), c.points);
    EXPECT_DOUBLE_EQ(st->regions[0].area, 400.0 * 0.785398);
    EXPECT_DOUBLE_EQ(st->total_area, 400.0 * 0.785398);
    EXPECT_DOUBLE_EQ(st->contours[0].area, 400.0 * 0.785398);
    double y, z, b;
    ASSERT_EQ(Get_Region_Contour_Point(0, 0, 0, &y, &z, &b), 1);
    EXPECT_EQ(y, 10.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(b, c.mode == 2 ? -10.0 : 0.0);
    if (c.mode == 2) {
      ASSERT_EQ(Get_Region_Contour_Point(0, 0, 1, &y, &z, &b), 1);
      EXPECT_NEAR(y, -10.0, 1e-8); // half a turn on
      EXPECT_NEAR(z, 0.0, 1e-8);
      // Two half circles bulging out to the right: the full disc.
      EXPECT_NEAR(Calc_Polygon_Chain_Area(st->contours[0].first), PI * 100.0, 1e-6);
    } else {
      // A quarter turn on: (0, r).
      ASSERT_EQ(Get_Region_Contour_Point(0, 0, c.points / 4, &y, &z, &b), 1);
      EXPECT_NEAR(y, 0.0, 1e-8);
      EXPECT_NEAR(z, 10.0, 1e-8);
    }
    EXPECT_EQ(Get_Region_Contour_Point(0, 0, c.points, &y, &z, &b), 0);
    double e[4];
    ASSERT_EQ(Get_Polygon_Store_Extents(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_EQ(e[0], -10.0);
    EXPECT_EQ(e[1], 10.0);
    EXPECT_EQ(e[2], -10.0);
    EXPECT_EQ(e[3], 10.0);
  }
}

} // namespace
