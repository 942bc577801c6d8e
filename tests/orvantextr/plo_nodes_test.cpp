/*
 * Checks how strains and stresses of a plastic limit state are read at the nodes of a triangulated
 * outline, both for one node and as extremes over the mesh, a group or a line. The fixture makes
 * the plastic section active through global model state, and Add then appends nodes to the mesh.
 * The strain depends on z alone, so expected values can be worked out by hand.
 */
#include "orvantextr/plo_nodes.h"

#include <cmath>

#include <gtest/gtest.h>

#include "dwqb_test_util.h"
#include "orvantextr/plo_section.h"

namespace {

// The welded I-section of the shared fixture as the plastic section of f_y
// 23.5 and E 21000 kN/cm²; bending about y with strain z/10 per mille.
class PloNodes : public ::testing::Test {
protected:
  void SetUp() override {
    // Read before the switch below, since the mode is global and TearDown has to put back the
    // value found here.
    saved_mode = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
    Build_DWQB_I_Section(29, 15, 0.7, 1.0);
    ASSERT_EQ(0, Calc_DWQB());
    DWQB_Plastic_Material m = {23.5, 21000, 0, 0, 0};
    ASSERT_NE(nullptr, Get_DWQB_Material_Querschnitt(&m));
    for (int i = 0; i < 5; i++) {
      items[i] = {};
      items[i].id = i + 1;
    }
    V = {items, 5, 5};
    R = {};
    // Angle, uniform strain, curvature per metre and twist part: at z = 10 cm the curvature of 10
    // gives 10 x 0.10 = 1 per mille.
    R.plane = {std::acos(-1.0) / 2, 0.0, 10.0, 0.0};
  }
  void TearDown() override { Set_DWQB_Extended_Mode(saved_mode); }
  void Add(int32_t group, int32_t line, double z) {
    DWQB_Tri_Node n = {};
    n.number = mesh.node_count;
    n.line_index = group;
    n.line_id = line;
    n.z = z;
    nodes[mesh.node_count++] = n;
  }
  int32_t saved_mode = 0;
  DWQB_PLO_Line_Result items[5];
  DWQB_PLO_Line_Results V;
  DWQB_PLO_Result R;
  DWQB_Tri_Node nodes[8];
  DWQB_Outline_Triangulation mesh = {0, 0, nodes, nullptr, 8, 0};
};

TEST_F(PloNodes, NodeResultFindsItsGroup) {
  Add(0, 1, 10.0);
  Add(0, 99, 10.0); // no such line in the plastic section
  double e = -1, s[3] = {-1, -1, -1};
  ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[0], &R, &V, &e, s));
  EXPECT_NEAR(1.0, e, 1e-12);
  EXPECT_NEAR(21.0, s[0], 1e-9); // elastic: E · 1 per mille
  EXPECT_NEAR(21.0, s[2], 1e-9);
  // e and s still hold the first node's values, so the zeros show that a failing call clears its
  // outputs.
  EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[1], &R, &V, &e, s));
  EXPECT_EQ(0.0, e);
  EXPECT_EQ(0.0, s[0] + s[1] + s[2]);
  EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&nodes[0], &R, nullptr, &e, s));
}

TEST_F(PloNodes, MinMaxOverAllNodesAndAFailingNode) {
  Add(0, 1, 20.0);
  Add(0, 99, 10.0); // fails, the rest still counts
  Add(0, 1, 10.0);
  Add(0, 1, 30.0);
  double lo = 0, hi = 0, smin[3], smax[3];
  testing::internal::CaptureStdout();
  int rc =
      Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(&mesh, &R, &V, &lo, &hi, smin, smax);
  EXPECT_EQ("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n",
            testing::internal::GetCapturedStdout());
  // One bad node makes the whole call return 0, yet the extremes come from the other three (1, 2
  // and 3 per mille); the failed node's zeros do not pull lo down.
  EXPECT_EQ(0, rc);
  EXPECT_NEAR(1.0, lo, 1e-12);
  EXPECT_NEAR(3.0, hi, 1e-12);
  EXPECT_NEAR(21.0, smin[0], 1e-9);
  // 3 per mille would give 63 kN/cm² elastically, so f_y caps it.
  EXPECT_NEAR(23.5, smax[0], 1e-9); // yielded
}

TEST_F(PloNodes, MinMaxOfOneGroupOrOneLine) {
  Add(4, 1, 20.0);
  Add(5, 2, 10.0);
  Add(4, 1, 30.0);
  Add(5, 3, -10.0);
  double lo = 0, hi = 0;
  ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_GROUP_PLO_Result_MinMax(&mesh, 5, &R, &V, &lo, &hi,
                                                                       nullptr, nullptr));
  EXPECT_NEAR(-1.0, lo, 1e-12);
  EXPECT_NEAR(1.0, hi, 1e-12);
  ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(&mesh, 1, &R, &V, &lo, &hi,
                                                                         nullptr, nullptr));
  EXPECT_NEAR(2.0, lo, 1e-12);
  EXPECT_NEAR(3.0, hi, 1e-12);
  // No node selected: zeros and success; missing arguments: zeros and 0.
  ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(&mesh, 7, &R, &V, &lo, &hi,
                                                                         nullptr, nullptr));
  EXPECT_EQ(0.0, lo + hi);
  hi = 5;
  EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(nullptr, &R, &V, &lo, &hi,
                                                                      nullptr, nullptr));
  EXPECT_EQ(0.0, hi);
}

TEST_F(PloNodes, FindLine) {
  // The lookup goes by id, not by index: id 3 sits at items[2].
  EXPECT_EQ(&items[2], Find_PLO_Line(&V, 3));
  EXPECT_EQ(nullptr, Find_PLO_Line(&V, 6));
  EXPECT_EQ(nullptr, Find_PLO_Line(nullptr, 1));
}

} // namespace
