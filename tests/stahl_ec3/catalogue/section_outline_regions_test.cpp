// Outline regions of line networks: the join walk on hand-filled side lists
// (also where the walk has no continuation), and whole networks through the
// thin-walled model.
#include <cstdlib>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "stahl_ec3/catalogue/section_line_builders.h"
#include "stahl_ec3/catalogue/section_line_network.h"
#include "stahl_ec3/catalogue/section_outline_regions.h"
#include "stahl_ec3/catalogue/section_polygons.h"

namespace {

typedef std::vector<std::pair<double, double>> Points;

// Owns a network for the length of a test and empties the store after it.
struct Network_Holder {
  Section_Line_Network *net;
  explicit Network_Holder(Section_Line_Network *n) : net(n) {}
  ~Network_Holder() {
    Free_Section_Line_Network(net);
    Reset_Polygon_Store();
  }
};

// Puts hand-made side lists into the store's work lists.
void Fill_Work_Lists(const std::vector<Points> &lists) {
  Reset_Polygon_Store();
  Section_Polygon_Store *s = Get_Section_Polygon_Store();
  s->work_count = (int32_t)lists.size();
  s->work_heads = (Polygon_Point **)calloc(lists.size(), sizeof(Polygon_Point *));
  for (size_t i = 0; i < lists.size(); i++) {
    Polygon_Point *tail = nullptr;
    for (const auto &yz : lists[i]) {
      Polygon_Point *p = (Polygon_Point *)calloc(1, sizeof(Polygon_Point));
      p->y = yz.first;
      p->z = yz.second;
      p->prev = tail;
      if (tail == nullptr)
        s->work_heads[i] = p;
      else
        tail->next = p;
      tail = p;
    }
  }
}

// Every point of the contour's chain, the closing point included.
Points Contour_Points(int region, int contour) {
  Points out;
  const Polygon_Contour *c = Get_Section_Polygon_Store()->regions[region].outer;
  for (int i = 0; i < contour; i++) c = c->next;
  for (const Polygon_Point *p = c->first; p != nullptr; p = p->next) out.push_back({p->y, p->z});
  return out;
}

double Contour_Area(int region, int contour) {
  const Polygon_Contour *c = Get_Section_Polygon_Store()->regions[region].outer;
  for (int i = 0; i < contour; i++) c = c->next;
  return c->area;
}

Section_Line_Network *Network(const Points &nodes, const std::vector<std::pair<int, int>> &lines,
                              double t = 2.0) {
  Section_Line_Network *net = New_Section_Line_Network((int)nodes.size(), (int)lines.size());
  for (size_t i = 0; i < nodes.size(); i++)
    Set_Section_Line_Network_Node(net, (int)i, nodes[i].first, nodes[i].second);
  for (size_t j = 0; j < lines.size(); j++)
    Set_Section_Line_Network_Line(net, (int)j, lines[j].first, lines[j].second, 0.0, t, t, 0, 0, 0,
                                  0, 0, 0);
  return net;
}

void Expect_Points(const Points &actual, const Points &expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++) {
    EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << "point " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "point " << i;
  }
}

// Three lines from node 0: the walk turns around the node by ascending
// angle, drops the point shared at the inner corners and bridges the free
// ends with straight edges.
TEST(SectionOutlineJoin, TeeOfThreeLinesBecomesOneContour) {
  Network_Holder h(Network({{0, 0}, {10, 0}, {-10, 0}, {0, 10}}, {{0, 1}, {0, 2}, {0, 3}}));
  Fill_Work_Lists({{{1, -1}, {10, -1}},
                   {{10, 1}, {1, 1}},
                   {{-1, 1}, {-10, 1}},
                   {{-10, -1}, {-1, -1}},
                   {{1, 1}, {1, 10}},
                   {{-1, 10}, {-1, 1}}});
  ASSERT_EQ(Link_Section_Line_Polygons(h.net, 0), 1);
  EXPECT_EQ(Get_Region_Contour_Point_Count(0, 0), 10);
  EXPECT_EQ(Get_Region_Hole_Count(0), 0);
  Expect_Points(Contour_Points(0, 0), {{1, -1},
                                       {10, -1},
                                       {10, 1},
                                       {1, 1},
                                       {1, 10},
                                       {-1, 10},
                                       {-1, 1},
                                       {-10, 1},
                                       {-10, -1},
                                       {-1, -1},
                                       {1, -1}});
  EXPECT_NEAR(Contour_Area(0, 0), 58.0, 1e-9);
  EXPECT_NEAR(Get_Section_Polygon_Store()->total_area, 58.0, 1e-9);
  EXPECT_EQ(Get_Section_Polygon_Store()->work_heads, nullptr);
  double y0, y1, z0, z1;
  ASSERT_EQ(Get_Polygon_Store_Extents(&y0, &y1, &z0, &z1), 1);
  EXPECT_DOUBLE_EQ(y0, -10);
  EXPECT_DOUBLE_EQ(y1, 10);
  EXPECT_DOUBLE_EQ(z0, -1);
  EXPECT_DOUBLE_EQ(z1, 10);
}

// A line from a node to itself sends both of its lists to the same next
// list, so the walk would circle through emptied lists forever; it stops
// after as many steps as there are lists and closes the chain.
TEST(SectionOutlineJoin, WalkCirclingThroughEmptyListsIsClosed) {
  Network_Holder h(Network({{0, 0}}, {{0, 0}}));
  Fill_Work_Lists({{{0, 0}, {5, 1}}, {{5, 2}, {0, 3}}});
  ASSERT_EQ(Link_Section_Line_Polygons(h.net, 0), 1);
  Expect_Points(Contour_Points(0, 0), {{0, 0}, {5, 1}, {5, 2}, {0, 3}, {0, 0}});
  EXPECT_NEAR(Contour_Area(0, 0), 10.0, 1e-9);
}

// A node whose use count misses a line end leaves the walk without the
// line it came along: the chain is closed where it stands.
TEST(SectionOutlineJoin, LineMissingAtItsNodeClosesTheChain) {
  Network_Holder h(Network({{0, 0}, {10, 0}, {20, 0}}, {{0, 1}, {1, 2}}));
  h.net->nodes[1]->use_count = 1;
  Fill_Work_Lists(
      {{{0, -1}, {10, -1}}, {{10, 1}, {0, 1}}, {{10, -1}, {20, -1}}, {{20, 1}, {10, 1}}});
  ASSERT_EQ(Link_Section_Line_Polygons(h.net, 0), 2);
  Expect_Points(Contour_Points(0, 0), {{0, -1}, {10, -1}, {10, 1}, {0, 1}, {0, -1}});
  Expect_Points(Contour_Points(1, 0), {{10, -1}, {20, -1}, {20, 1}, {10, 1}, {10, -1}});
  EXPECT_NEAR(Get_Section_Polygon_Store()->total_area, 40.0, 1e-9);
}

TEST(SectionOutlineJoin, PointsOnTheirPredecessorAreRemoved) {
  Network_Holder h(Network({{0, 0}, {10, 0}}, {{0, 1}}));
  Fill_Work_Lists({{{0, -1}, {0, -1 + 1e-6}, {10, -1}}, {{10, 1}, {10, 1}, {0, 1}}});
  ASSERT_EQ(Link_Section_Line_Polygons(h.net, 0), 1);
  Expect_Points(Contour_Points(0, 0), {{0, -1}, {10, -1}, {10, 1}, {0, 1}, {0, -1}});
}

// Whole networks through the thin-walled model, about the centroid.
struct Network_Case {
  const char *name;
  Section_Line_Network *(*make)();
  int holes;
  double outer_area, hole_area;
  double y_min, y_max, z_min, z_max;
};

Section_Line_Network *Make_Tube() {
  return New_Rectangular_Tube_Line_Network(300, 200, 10, 12);
}
Section_Line_Network *Make_Angle() {
  return New_Angle_Line_Network(100, 100, 10, 10);
}
Section_Line_Network *Make_Bar() {
  return Network({{0, 0}, {100, 0}}, {{0, 1}}, 10.0);
}

TEST(SectionOutlineRegions, NetworksGiveTheirTrueOutline) {
  // The angle's legs (y 90..100 by z 0..100, y 0..90 by z 90..100) put its
  // centroid at (1000·95 + 900·45)/1900 in both directions.
  const double angle_c = (1000 * 95.0 + 900 * 45.0) / 1900.0;
  const Network_Case cases[] = {
      {"tube", Make_Tube, 1, 60000, -49280, -100, 100, -150, 150},
      {"angle", Make_Angle, 0, 1900, 0, -angle_c, 100 - angle_c, -angle_c, 100 - angle_c},
      {"bar", Make_Bar, 0, 1000, 0, -50, 50, -5, 5},
  };
  for (const Network_Case &c : cases) {
    SCOPED_TRACE(c.name);
    Network_Holder h(c.make());
    ASSERT_EQ(Build_Section_Outline_Regions(h.net, 0), 1);
    ASSERT_EQ(Get_Region_Hole_Count(0), c.holes);
    EXPECT_NEAR(Contour_Area(0, 0), c.outer_area, 1e-6);
    EXPECT_NEAR(Get_Section_Polygon_Store()->total_area, c.outer_area + c.hole_area, 1e-6);
    double y0, y1, z0, z1;
    ASSERT_EQ(Get_Polygon_Store_Extents(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(y0, c.y_min, 1e-6);
    EXPECT_NEAR(y1, c.y_max, 1e-6);
    EXPECT_NEAR(z0, c.z_min, 1e-6);
    EXPECT_NEAR(z1, c.z_max, 1e-6);
  }
}

TEST(SectionOutlineRegions, TubeHoleIsTheInnerRectangle) {
  Network_Holder h(Make_Tube());
  ASSERT_EQ(Build_Section_Outline_Regions(h.net, 0), 1);
  EXPECT_NEAR(Contour_Area(0, 1), -49280, 1e-6);
  EXPECT_NEAR(Get_Section_Polygon_Store()->regions[0].area, 10720, 1e-6);
  double y_min = 1e9, y_max = -1e9, z_min = 1e9, z_max = -1e9;
  for (const auto &p : Contour_Points(0, 1)) {
    y_min = std::min(y_min, p.first);
    y_max = std::max(y_max, p.first);
    z_min = std::min(z_min, p.second);
    z_max = std::max(z_max, p.second);
  }
  EXPECT_NEAR(y_min, -88, 1e-6);
  EXPECT_NEAR(y_max, 88, 1e-6);
  EXPECT_NEAR(z_min, -140, 1e-6);
  EXPECT_NEAR(z_max, 140, 1e-6);
  EXPECT_EQ(Get_Section_Polygon_Store()->work_heads, nullptr);
}

// A half-circle wall of radius 50 and thickness 10: in arc mode 2 each side
// keeps three sub-arcs as bulges and the area is the exact half annulus
// π/2·(55² − 45²); chords in arc mode 0 cut some of it off.
TEST(SectionOutlineRegions, ArcModeTwoKeepsTheWallArcsAsBulges) {
  const double exact = 3.14159265358979 / 2 * (55 * 55 - 45 * 45);
  Network_Holder h(New_Section_Line_Network(2, 1));
  Set_Section_Line_Network_Node(h.net, 0, -50, 0);
  Set_Section_Line_Network_Node(h.net, 1, 50, 0);
  Set_Section_Line_Network_Line(h.net, 0, 0, 1, 50, 10, 10, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(Build_Section_Outline_Regions(h.net, 2), 1);
  int bulges = 0;
  for (const Polygon_Point *p = Get_Section_Polygon_Store()->regions[0].outer->first; p->next;
       p = p->next)
    if (p->bulge != 0.0) bulges++;
  EXPECT_EQ(bulges, 6);
  EXPECT_NEAR(Get_Section_Polygon_Store()->total_area, exact, 1e-6 * exact);
  ASSERT_EQ(Build_Section_Outline_Regions(h.net, 0), 1);
  EXPECT_LT(Get_Section_Polygon_Store()->total_area, exact - 1.0);
  EXPECT_GT(Get_Section_Polygon_Store()->total_area, 0.95 * exact);
}

TEST(SectionOutlineRegions, NetworkWithoutSectionValuesGivesNothing) {
  EXPECT_EQ(Build_Section_Outline_Regions(nullptr, 0), 0);
  // A wall of thickness 0 cannot be computed.
  Network_Holder h(Network({{0, 0}, {100, 0}}, {{0, 1}}, 0.0));
  EXPECT_EQ(Build_Section_Outline_Regions(h.net, 0), 0);
  EXPECT_EQ(Get_Polygon_Region_Count(), 0);
  EXPECT_EQ(Get_Section_Polygon_Store()->contour_count, 0);
}

} // namespace
