// The section polygon store: point in polygon, arc segment areas, chain
// areas, sorting contours into regions (also nested ones), the accessors,
// the reset and the dump.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stahl_ec3/catalogue/section_polygons.h"

namespace {

struct Corner {
  double y, z, bulge;
};

// A closed heap chain through the corners (the closing point repeats the
// first), owned by the store once it sits in a contour slot.
Polygon_Point *Make_Chain(const std::vector<Corner> &corners) {
  Polygon_Point *first = nullptr, *last = nullptr;
  for (size_t i = 0; i <= corners.size(); i++) {
    const Corner &c = corners[i % corners.size()];
    Polygon_Point *p = (Polygon_Point *)calloc(1, sizeof(Polygon_Point));
    p->y = c.y;
    p->z = c.z;
    p->bulge = c.bulge;
    p->prev = last;
    if (last)
      last->next = p;
    else
      first = p;
    last = p;
  }
  return first;
}

void Free_Chain(Polygon_Point *p) {
  while (p) {
    Polygon_Point *n = p->next;
    free(p);
    p = n;
  }
}

std::vector<Corner> Box(double y0, double z0, double y1, double z1, bool clockwise) {
  if (clockwise) return {{y0, z0, 0}, {y0, z1, 0}, {y1, z1, 0}, {y1, z0, 0}};
  return {{y0, z0, 0}, {y1, z0, 0}, {y1, z1, 0}, {y0, z1, 0}};
}

// Puts the contours into the store's contour table, then sorts them.
void Fill_Store(const std::vector<std::vector<Corner>> &contours) {
  Reset_Polygon_Store();
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  st->contour_count = (int)contours.size();
  st->contours = (Polygon_Contour *)calloc(contours.size(), sizeof(Polygon_Contour));
  for (size_t i = 0; i < contours.size(); i++) {
    st->contours[i].first = Make_Chain(contours[i]);
    st->contours[i].point_count = (int)contours[i].size();
    st->contours[i].area = Calc_Polygon_Chain_Area(st->contours[i].first);
  }
  Sort_Polygon_Contours_Into_Regions();
}

class PolygonStoreTest : public ::testing::Test {
protected:
  void TearDown() override { Reset_Polygon_Store(); }
};

TEST(PolygonPointTest, SquareCases) {
  Polygon_Point *sq = Make_Chain(Box(0, 0, 10, 10, false));
  struct {
    double y, z;
    int inside;
  } cases[] = {
      {5, 5, 1},         {15, 5, 0},          {-1, 5, 0},
      {5, -1, 0},        {0.0005, 0.0005, 0}, // on a vertex within a thousandth
      {9.9995, 10.0, 0},                      // likewise at the opposite corner
      {5, 0, 1},         {10, 5, 1},          // lower and right edge
      {5, 10, 0},        {0, 5, 0},           // upper and left edge
      {0.002, 5, 1},     {5, 9.999, 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Test_Point_In_Polygon(sq, c.y, c.z), c.inside) << c.y << " " << c.z;
  EXPECT_EQ(Test_Point_In_Polygon(nullptr, 5, 5), 0);
  Free_Chain(sq);
}

// Coordinates far beyond the thousandths' range, infinite or undefined: a
// far query point lies outside, an undefined one too, and a far vertex still
// bounds the triangle that holds (5, 5).
TEST(PolygonPointTest, FarAndUndefinedCoordinates) {
  Polygon_Point *sq = Make_Chain(Box(0, 0, 10, 10, false));
  const double far_points[][2] = {{1e22, 5},      {-1e22, 5}, {5, 1e300}, {INFINITY, 5},
                                  {-INFINITY, 5}, {NAN, 5},   {5, NAN}};
  for (const auto &p : far_points) EXPECT_EQ(Test_Point_In_Polygon(sq, p[0], p[1]), 0) << p[0];
  Free_Chain(sq);
  for (double far : {1e22, 1e300, (double)INFINITY}) {
    Polygon_Point *tri = Make_Chain({{0, 0, 0}, {far, 0, 0}, {0, 10, 0}});
    EXPECT_EQ(Test_Point_In_Polygon(tri, 5, 5), 1) << far;
    EXPECT_EQ(Test_Point_In_Polygon(tri, -1, 5), 0) << far;
    EXPECT_EQ(Test_Point_In_Polygon(tri, 5, 11), 0) << far;
    Free_Chain(tri);
  }
}

TEST(PolygonArcAreaTest, HalfMinorMajorAndShortChord) {
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, 1.0), -1.570796327, 1e-12);
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, -1.0), 1.570796327, 1e-12);
  // R = 1.25, half angle arcsin(0.8), centre 0.75 from the chord.
  const double minor = 1.5625 * std::asin(0.8) - 0.75;
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, 0.5), -minor, 1e-9);
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, 0.5), -0.6989, 1e-4);
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, -0.5), 0.6989, 1e-4);
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, 2.0), -4.2098, 1e-4);
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, 2.0),
              -(3.141592654 * 1.5625 - 1.5625 * std::asin(0.8) + 0.75), 1e-9);
  // The chord's direction does not matter, only its length.
  EXPECT_NEAR(Calc_Arc_Segment_Area(1, 1, 1, 3, 0.5), -0.6989, 1e-4);
  EXPECT_EQ(Calc_Arc_Segment_Area(0, 0, 0.00009, 0, 5.0), 0.0);
  EXPECT_EQ(Calc_Arc_Segment_Area(3, 3, 3, 3, -1.0), 0.0);
}

TEST(PolygonChainAreaTest, SignAndArcs) {
  Polygon_Point *ccw = Make_Chain(Box(0, 0, 10, 20, false));
  Polygon_Point *cw = Make_Chain(Box(0, 0, 10, 20, true));
  EXPECT_DOUBLE_EQ(Calc_Polygon_Chain_Area(ccw), 200.0);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Chain_Area(cw), -200.0);
  // Two half circles of radius 1, anticlockwise with bulge -r: a full disc.
  Polygon_Point *disc = Make_Chain({{1, 0, -1}, {-1, 0, -1}});
  EXPECT_NEAR(Calc_Polygon_Chain_Area(disc), 3.141592654, 1e-9);
  EXPECT_EQ(Calc_Polygon_Chain_Area(nullptr), 0.0);
  Free_Chain(ccw);
  Free_Chain(cw);
  Free_Chain(disc);
}

TEST_F(PolygonStoreTest, RectangleWithHoleAndStrayHole) {
  Fill_Store({Box(-100, -150, 100, 150, false), Box(-88, -140, 88, 140, true),
              Box(200, 0, 210, 10, true)}); // the last lies outside every region
  ASSERT_EQ(Get_Polygon_Region_Count(), 1);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  const Section_Polygon_Store *st = Get_Section_Polygon_Store();
  EXPECT_DOUBLE_EQ(st->regions[0].area, 10720.0);
  EXPECT_DOUBLE_EQ(st->total_area, 10720.0);
  EXPECT_EQ(st->regions[0].outer->next->next, nullptr);
}

TEST_F(PolygonStoreTest, IslandInHoleTakesOnlyItsOwnHole) {
  // Outer square with a hole; inside the hole an island with a hole of its
  // own. The island's hole lies inside both outer contours.
  Fill_Store({Box(30, 30, 70, 70, true), Box(0, 0, 100, 100, false), Box(10, 10, 90, 90, true),
              Box(20, 20, 80, 80, false)});
  ASSERT_EQ(Get_Polygon_Region_Count(), 2);
  const Section_Polygon_Store *st = Get_Section_Polygon_Store();
  // Region 0 is the big square (slot 1), region 1 the island (slot 3).
  EXPECT_EQ(st->regions[0].outer, &st->contours[1]);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_EQ(st->regions[0].outer->next, &st->contours[2]);
  EXPECT_EQ(st->contours[2].next, nullptr);
  EXPECT_DOUBLE_EQ(st->regions[0].area, 10000.0 - 6400.0);
  EXPECT_EQ(Get_Region_Hole_Count(1), 1);
  EXPECT_EQ(st->regions[1].outer->next, &st->contours[0]);
  EXPECT_EQ(st->contours[0].next, nullptr);
  EXPECT_DOUBLE_EQ(st->regions[1].area, 3600.0 - 1600.0);
  EXPECT_DOUBLE_EQ(st->total_area, 3600.0 + 2000.0);
  double y = 0, z = 0, s = 0;
  ASSERT_EQ(Get_Region_Contour_Point(1, 1, 0, &y, &z, &s), 1);
  EXPECT_EQ(y, 30.0);
  EXPECT_EQ(z, 30.0);
}

TEST_F(PolygonStoreTest, HolesKeepSlotOrderAndZeroAreaIsIgnored) {
  Fill_Store({Box(0, 0, 100, 10, false), Box(60, 2, 70, 8, true), Box(5, 5, 5, 5, false),
              Box(10, 2, 20, 8, true)});
  ASSERT_EQ(Get_Polygon_Region_Count(), 1);
  EXPECT_EQ(Get_Region_Hole_Count(0), 2);
  double y = 0, z = 0, s = 0;
  ASSERT_EQ(Get_Region_Contour_Point(0, 1, 0, &y, &z, &s), 1);
  EXPECT_EQ(y, 60.0);
  ASSERT_EQ(Get_Region_Contour_Point(0, 2, 0, &y, &z, &s), 1);
  EXPECT_EQ(y, 10.0);
  EXPECT_DOUBLE_EQ(Get_Section_Polygon_Store()->regions[0].area, 1000.0 - 60.0 - 60.0);
}

TEST_F(PolygonStoreTest, AccessorsRefuseWhatDoesNotExist) {
  Fill_Store({{{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}, {0, 10, 0}}, Box(2, 2, 4, 4, true)});
  ASSERT_EQ(Get_Polygon_Region_Count(), 1);
  EXPECT_EQ(Get_Region_Contour_Point_Count(0, 0), 4);
  EXPECT_EQ(Get_Region_Contour_Point_Count(0, 1), 4);
  EXPECT_EQ(Get_Region_Contour_Point_Count(0, 2), 0);
  EXPECT_EQ(Get_Region_Contour_Point_Count(1, 0), 0);
  EXPECT_EQ(Get_Region_Contour_Point_Count(-1, 0), 0);
  EXPECT_EQ(Get_Region_Hole_Count(1), 0);
  EXPECT_EQ(Get_Region_Hole_Count(-1), 0);

  double y = -7, z = -7, s = -7;
  ASSERT_EQ(Get_Region_Contour_Point(0, 0, 1, &y, &z, &s), 1);
  EXPECT_EQ(y, 10.0);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(s, 0.5);
  ASSERT_EQ(Get_Region_Contour_Point(0, 0, 3, &y, &z, &s), 1);
  EXPECT_EQ(z, 10.0);
  y = z = s = -7;
  EXPECT_EQ(Get_Region_Contour_Point(0, 0, 4, &y, &z, &s), 0); // the closing point
  EXPECT_EQ(Get_Region_Contour_Point(0, 0, -1, &y, &z, &s), 0);
  EXPECT_EQ(Get_Region_Contour_Point(0, 0, 5, &y, &z, &s), 0);
  EXPECT_EQ(Get_Region_Contour_Point(0, 2, 0, &y, &z, &s), 0);
  EXPECT_EQ(Get_Region_Contour_Point(3, 0, 0, &y, &z, &s), 0);
  Get_Region_Contour_First_Point(0, 3, &y, &z, &s);
  EXPECT_EQ(y, -7.0);
  EXPECT_EQ(z, -7.0);
  EXPECT_EQ(s, -7.0);
  Get_Region_Contour_First_Point(0, 1, &y, &z, &s);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(z, 2.0);
}

TEST_F(PolygonStoreTest, ExtentsOnlyWithRegionsAndResetKeepsThem) {
  Reset_Polygon_Store();
  double e[4] = {1, 2, 3, 4};
  EXPECT_EQ(Get_Polygon_Store_Extents(&e[0], &e[1], &e[2], &e[3]), 0);
  EXPECT_EQ(e[0], 1.0);
  EXPECT_EQ(e[3], 4.0);
  Fill_Store({Box(0, 0, 10, 10, false)});
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  st->y_min = -1;
  st->y_max = 11;
  st->z_min = -2;
  st->z_max = 12;
  st->arc_mode = 2;
  ASSERT_EQ(Get_Polygon_Store_Extents(&e[0], &e[1], &e[2], &e[3]), 1);
  EXPECT_EQ(e[0], -1.0);
  EXPECT_EQ(e[1], 11.0);
  EXPECT_EQ(e[2], -2.0);
  EXPECT_EQ(e[3], 12.0);
  Reset_Polygon_Store();
  EXPECT_EQ(st->region_count, 0);
  EXPECT_EQ(st->contour_count, 0);
  EXPECT_EQ(st->regions, nullptr);
  EXPECT_EQ(st->contours, nullptr);
  EXPECT_EQ(st->total_area, 0.0);
  EXPECT_EQ(st->y_max, 11.0);
  EXPECT_EQ(st->arc_mode, 2);
  EXPECT_EQ(Get_Polygon_Store_Extents(&e[0], &e[1], &e[2], &e[3]), 0);
}

TEST_F(PolygonStoreTest, DumpListsTheWorkLists) {
  Reset_Polygon_Store();
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  st->work_count = 3;
  st->work_heads = (Polygon_Point **)calloc(3, sizeof(Polygon_Point *));
  st->work_heads[1] = Make_Chain({{1.5, -2.25, 0.125}});
  testing::internal::CaptureStdout();
  Print_Polygon_Work_Lists();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "---------------------------------------------------------\n"
            "TMP POLY 1:\n"
            "    ( 0) ->   1.500  -2.250 s=0.125000\n"
            "    ( 1) ->   1.500  -2.250 s=0.125000\n");
  // The reset frees the lists that never became a contour (checked by the
  // leak sanitizer when it runs).
  Reset_Polygon_Store();
  EXPECT_EQ(st->work_heads, nullptr);
  EXPECT_EQ(st->work_count, 0);
}

} // namespace
