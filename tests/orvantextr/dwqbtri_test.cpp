// Triangle mesh of the wall outlines: stations and triangles of a straight
// wall, refinement, walls of kind 1, and an I-section with and without
// fillets whose triangles tile the section and whose nodes are stress points.
#include "orvantextr/dwqbtri.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orvantextr/dwqb_test_util.h"
#include "zeklib/zekalloc.h"

namespace {

const double Pi = 3.14159265358979323846;

class DwqbtriTest : public ::testing::Test {
protected:
  DWQB_Outline_Triangulation *tri = nullptr;

  void SetUp() override {
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Free_DWQB_Outline_Triangulation(tri);
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  void Compute() {
    ASSERT_EQ(Calc_DWQB(), 0);
    ASSERT_EQ(Export_DWQB_Model_Table(), 0);
  }

  // The report's reference systems: N at the centroid, principal axes, pole
  // at the shear centre.
  void Mesh(const DWQB_Tri_Options *options = nullptr) {
    tri = Calc_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, options);
    ASSERT_NE(tri, nullptr);
  }

  double Signed_Area(const DWQB_Tri_Triangle &t) {
    const DWQB_Tri_Node &a = tri->nodes[t.nodes[0]];
    const DWQB_Tri_Node &b = tri->nodes[t.nodes[1]];
    const DWQB_Tri_Node &c = tri->nodes[t.nodes[2]];
    return ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
  }

  // Sum of the triangle areas; every triangle runs counter-clockwise and
  // belongs to the wall of its nodes.
  double Mesh_Area() {
    double sum = 0;
    for (int32_t k = 0; k < tri->triangle_count; k++) {
      const DWQB_Tri_Triangle &t = tri->triangles[k];
      EXPECT_EQ(t.number, k);
      for (int j = 0; j < 3; j++) {
        EXPECT_GE(t.nodes[j], 0);
        EXPECT_LT(t.nodes[j], tri->node_count);
        EXPECT_EQ(tri->nodes[t.nodes[j]].line_id, t.line_id) << k;
      }
      double a = Signed_Area(t);
      EXPECT_GT(a, -1e-12) << "triangle " << k;
      sum += a;
    }
    return sum;
  }
};

// A straight wall from (0, 0) to (100, 0), thickness 10: eleven stations of
// three nodes, ten steps of four triangles.
TEST_F(DwqbtriTest, StraightWallStations) {
  const double t = 10, L = 100, A = L * t;
  Build_DWQB_Single_Wall(0, 0, L, 0, t);
  Compute();
  Mesh();
  ASSERT_EQ(tri->node_count, 33);
  ASSERT_EQ(tri->triangle_count, 40);
  EXPECT_NEAR(Mesh_Area(), A, 1e-9);

  const double Iy = L * t * t * t / 12, Iz = t * L * L * L / 12;
  double IT = DWQB_Model_State.results.root->integrals.v[DWQB_I_IT_OPEN];
  int seen[11][3] = {};
  for (int32_t k = 0; k < tri->node_count; k++) {
    const DWQB_Tri_Node &n = tri->nodes[k];
    EXPECT_EQ(n.number, k);
    EXPECT_EQ(n.line_index, 0);
    EXPECT_EQ(n.line_id, 1);
    int station = (int)lround(n.y / 10);
    ASSERT_NEAR(n.y, 10.0 * station, 1e-9);
    int side = (int)lround(n.z / 5) + 1; // right edge z = -5, middle, left edge
    ASSERT_NEAR(n.z, 5.0 * (side - 1), 1e-9);
    seen[station][side]++;
    EXPECT_NEAR(n.s, -1 + 0.2 * station, 1e-9);
    EXPECT_NEAR(n.o, side - 1.0, 1e-9);
    EXPECT_NEAR(n.c_N, 1 / A, 1e-12);
    EXPECT_NEAR(n.c_My, n.z / Iy, 1e-12);
    EXPECT_NEAR(n.c_Mz, -(n.y - L / 2) / Iz, 1e-12);
    // St. Venant stress t / IT at the faces, none on the middle surface.
    EXPECT_NEAR(n.c_T, -n.o * t / IT, 1e-12);
    EXPECT_NEAR(n.c_Vz, 0.0, 1e-12);
  }
  for (auto &station : seen)
    for (int count : station) EXPECT_EQ(count, 1);
  // The start node is a free end: no shear flow.
  EXPECT_NEAR(tri->nodes[1].c_Vy, 0.0, 1e-12);
}

TEST_F(DwqbtriTest, RefinementOrders) {
  Build_DWQB_Single_Wall(0, 0, 100, 0, 10);
  Compute();
  // Order 2: each of the 40 triangles becomes four over six new nodes; order
  // 3: nine over ten.
  const int orders[2][3] = {{2, 33 + 40 * 6, 160}, {3, 33 + 40 * 10, 360}};
  for (const auto &c : orders) {
    DWQB_Tri_Options options = {10, 20, 1, 10, c[0], 0};
    Mesh(&options);
    EXPECT_EQ(tri->node_count, c[1]) << c[0];
    EXPECT_EQ(tri->triangle_count, c[2]) << c[0];
    EXPECT_NEAR(Mesh_Area(), 1000.0, 1e-9) << c[0];
    for (int32_t k = 0; k < tri->node_count; k++) EXPECT_NEAR(tri->nodes[k].c_N, 1e-3, 1e-12);
    Free_DWQB_Outline_Triangulation(tri);
    tri = nullptr;
  }
  // Fewer flank stations: five steps.
  DWQB_Tri_Options coarse = {5, 20, 1, 10, 1, 0};
  Mesh(&coarse);
  EXPECT_EQ(tri->node_count, 18);
  EXPECT_EQ(tri->triangle_count, 20);
}

TEST_F(DwqbtriTest, RefinedTriangleNodes) {
  tri = static_cast<DWQB_Outline_Triangulation *>(
      Zek_Calloc(__FILE__, __LINE__, "test", 1, sizeof(DWQB_Outline_Triangulation)));
  ASSERT_NE(tri, nullptr);
  DWQB_Outline_Triangulation &t = *tri;
  Build_DWQB_Single_Wall(0, 0, 100, 0, 10);
  Compute();
  DWQB_Line *line = Find_DWQB_Line(1);
  int a = Add_DWQB_Tri_Node_At_Position(&t, 0, 1, line, -1, -1);
  int b = Add_DWQB_Tri_Node_At_Position(&t, 0, 1, line, 1, -1);
  int c = Add_DWQB_Tri_Node_At_Position(&t, 0, 1, line, 1, 1);
  ASSERT_EQ(c, 2);
  EXPECT_NEAR(t.nodes[b].y, 100, 1e-9);
  EXPECT_NEAR(t.nodes[b].z, -5, 1e-9);
  EXPECT_NEAR(t.nodes[c].z, 5, 1e-9);
  ASSERT_EQ(Add_DWQB_Tri_Refined_Triangle(&t, 0, 1, a, b, c, 3), 1);
  ASSERT_EQ(t.node_count, 13);
  ASSERT_EQ(t.triangle_count, 9);
  // Node 5 of the sub-mesh is the centroid of the corners.
  EXPECT_NEAR(t.nodes[3 + 5].y, 200.0 / 3, 1e-9);
  EXPECT_NEAR(t.nodes[3 + 5].z, -5.0 / 3, 1e-9);
  EXPECT_EQ(t.node_capacity, 20);
  EXPECT_EQ(t.triangle_capacity, 20);
}

// A wall added with kind 1 is meshed only on request and has no normal stress.
TEST_F(DwqbtriTest, WallOfKindOne) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 100, 0);
  Add_DWQB_Node(3, 100, 50);
  Add_DWQB_Line_Uniform(1, 1, 2, 10);
  double props[9] = {4, 4, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(2, 1, 2, 3, props);
  Compute();
  Mesh();
  EXPECT_EQ(tri->node_count, 33);
  EXPECT_EQ(tri->triangle_count, 40);
  for (int32_t k = 0; k < tri->node_count; k++) EXPECT_EQ(tri->nodes[k].line_id, 1);
  Free_DWQB_Outline_Triangulation(tri);

  DWQB_Tri_Options all = {10, 20, 1, 10, 1, 1};
  Mesh(&all);
  EXPECT_EQ(tri->node_count, 66);
  EXPECT_EQ(tri->triangle_count, 80);
  double area_2 = 0;
  for (int32_t k = 0; k < tri->triangle_count; k++)
    if (tri->triangles[k].line_id == 2) {
      EXPECT_EQ(tri->triangles[k].line_index, 1);
      area_2 += Signed_Area(tri->triangles[k]);
    }
  EXPECT_NEAR(area_2, 50.0 * 4, 1e-9);
  for (int32_t k = 0; k < tri->node_count; k++)
    if (tri->nodes[k].line_id == 2) {
      EXPECT_EQ(tri->nodes[k].c_N, 0.0);
    }
}

TEST_F(DwqbtriTest, NoneWithoutExtendedAnalysis) {
  Build_DWQB_Single_Wall(0, 0, 100, 0, 10);
  Compute();
  Set_DWQB_Extended_Mode(0);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr), nullptr);
  Free_DWQB_Outline_Triangulation(nullptr);
}

TEST_F(DwqbtriTest, MissingWallFails) {
  Build_DWQB_Single_Wall(0, 0, 100, 0, 10);
  Compute();
  DWQB_Model_State.section.table.line_ids[0] = 99;
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr), nullptr);
}

// I-section: the triangles tile the outline, every node carries N / A and
// sigma = My z / Iy.
TEST_F(DwqbtriTest, ISectionTilesTheSection) {
  const double hs = 20, b = 10, tw = 0.6, tf = 1.0;
  Build_DWQB_I_Section(hs, b, tw, tf);
  Compute();
  Mesh();
  const double A = 2 * b * tf + (hs - tf) * tw;
  EXPECT_NEAR(Mesh_Area(), A, 1e-9);
  const double hw = hs - tf;
  const double Iy = 2 * (b * tf * tf * tf / 12 + b * tf * hs * hs / 4) + tw * hw * hw * hw / 12;
  int lines[6] = {};
  for (int32_t k = 0; k < tri->node_count; k++) {
    const DWQB_Tri_Node &n = tri->nodes[k];
    EXPECT_NEAR(n.c_N, 1 / A, 1e-12);
    EXPECT_NEAR(n.c_My, n.z / Iy, 1e-9);
    ASSERT_GE(n.line_id, 1);
    ASSERT_LE(n.line_id, 5);
    EXPECT_EQ(n.line_index, n.line_id - 1);
    lines[n.line_id]++;
    // Every node lies on its wall's outline or inside it.
    EXPECT_LE(fabs(n.o), 1.0);
  }
  for (int id = 1; id <= 5; id++) EXPECT_EQ(lines[id], 33) << id;
  EXPECT_EQ(tri->triangle_count, 5 * 40);
}

// I-section with fillets of radius r at the four web-flange corners: the
// fillet strips follow the arcs; a flank on the far side has no fillet.
TEST_F(DwqbtriTest, ISectionWithFillets) {
  const double hs = 20, b = 10, tw = 0.6, tf = 1.0, r = 1.5;
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, hs / 2);
  Add_DWQB_Node(2, 0, hs / 2);
  Add_DWQB_Node(3, b / 2, hs / 2);
  Add_DWQB_Node(4, -b / 2, -hs / 2);
  Add_DWQB_Node(5, 0, -hs / 2);
  Add_DWQB_Node(6, b / 2, -hs / 2);
  // Fillets: start left, start right, end left, end right.
  const double f1[9] = {tf, tf, 0, 0, 0, 0, 0, 0, r};
  const double f2[9] = {tf, tf, 0, 0, 0, 0, r, 0, 0};
  const double f3[9] = {tw, tw, 0, 0, 0, r, r, r, r};
  const double f4[9] = {tf, tf, 0, 0, 0, 0, 0, r, 0};
  const double f5[9] = {tf, tf, 0, 0, 0, r, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, f1);
  Add_DWQB_Line(2, 0, 2, 3, f2);
  Add_DWQB_Line(3, 0, 2, 5, f3);
  Add_DWQB_Line(4, 0, 4, 5, f4);
  Add_DWQB_Line(5, 0, 5, 6, f5);
  Compute();
  ASSERT_TRUE(Is_DWQB_Piece_Present(&Find_DWQB_Line(1)->outline[3]));
  ASSERT_FALSE(Is_DWQB_Piece_Present(&Find_DWQB_Line(1)->outline[6]));
  Mesh();
  // Chords of ten steps over each fillet half lose a little of the arc.
  const double A = 2 * b * tf + (hs - tf) * tw + 4 * r * r * (1 - Pi / 4);
  EXPECT_NEAR(Mesh_Area(), A, 0.01);
  EXPECT_NEAR(Mesh_Area(), DWQB_Model_State.section.values.v[DWQB_V_A], 0.01);
  for (int32_t k = 0; k < tri->node_count; k++) EXPECT_NEAR(tri->nodes[k].c_N, 1 / A, 1e-3 / A);
  // The nodes of a fillet lie on its arc about the fillet centre.
  const double cy = tw / 2 + r, cz = hs / 2 - tf / 2 - r; // corner of flange 2 and web
  int on_arc = 0;
  for (int32_t k = 0; k < tri->node_count; k++) {
    const DWQB_Tri_Node &n = tri->nodes[k];
    if (n.y < tw / 2 - 1e-9 || n.y > cy + 1e-9 || n.z < cz - 1e-9 || n.z > hs / 2 - tf / 2 + 1e-9)
      continue;
    if (fabs(hypot(n.y - cy, n.z - cz) - r) < 1e-6) on_arc++;
  }
  EXPECT_GE(on_arc, 11);
}

// Circular tube: curved flanks give as many steps as their segments (at most
// 20, at least 10); the mesh of chords approaches the ring's area.
TEST_F(DwqbtriTest, CircularTubeCurvedFlanks) {
  const double r = 10, t = 0.4;
  Build_DWQB_Circular_Tube(r, t);
  Compute();
  Mesh();
  const DWQB_Outline_Piece &flank = Find_DWQB_Line(1)->outline[7];
  ASSERT_NE(flank.flags & DWQB_Piece_Curved, 0);
  int32_t steps = flank.segments < 20 ? flank.segments : 20;
  if (steps < 10) steps = 10;
  EXPECT_EQ(tri->node_count, 2 * 3 * (steps + 1));
  EXPECT_EQ(tri->triangle_count, 2 * 4 * steps);
  // Each chord over the angle 2 phi = pi / steps cuts the segment of the
  // outer arc and adds the one of the inner arc.
  double d = Pi / steps;
  double ro = r + t / 2, ri = r - t / 2;
  double chords = steps * (ro * ro - ri * ri) * sin(d) / 2;
  EXPECT_NEAR(Mesh_Area(), 2 * chords, 1e-9);
  for (int32_t k = 0; k < tri->node_count; k++) {
    const DWQB_Tri_Node &n = tri->nodes[k];
    double radius = hypot(n.y, n.z);
    // The walls run counter-clockwise: their left edge is the inner one.
    EXPECT_NEAR(radius, r - n.o * t / 2, 1e-6) << k;
  }
}

} // namespace
