// The section line network: setters and use counts, loading into the
// thin-walled model (general path switched on by the network itself), the
// sampled outlines and their extents, and the release of empty networks.
#include <cmath>

#include <gtest/gtest.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"
#include "stahl_ec3/catalogue/section_line_network.h"

namespace {

// Extended mode off, as in a process that never opened the catalogue.
class SectionLineNetwork : public DWQB_Mode_Test {
protected:
  SectionLineNetwork() : DWQB_Mode_Test(0) {}
};

int Model_Node_Count() {
  int n = 0;
  for (DWQB_Node *node = DWQB_Model_State.first_node; node; node = node->next) n++;
  return n;
}

TEST_F(SectionLineNetwork, SettersCheckIndicesAndCountLineEnds) {
  Section_Line_Network *net = New_Section_Line_Network(3, 2);
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->y_min, 0.0);
  EXPECT_EQ(Set_Section_Line_Network_Node(nullptr, 0, 1, 2), 0);
  EXPECT_EQ(Set_Section_Line_Network_Node(net, -1, 1, 2), 0);
  EXPECT_EQ(Set_Section_Line_Network_Node(net, 3, 1, 2), 0);
  EXPECT_EQ(Set_Section_Line_Network_Node(net, 2, 7, 8), 1);
  EXPECT_EQ(net->nodes[2]->y, 7.0);
  EXPECT_EQ(net->nodes[2]->z, 8.0);
  EXPECT_EQ(Set_Section_Line_Network_Line(nullptr, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Line_Network_Line(net, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Line_Network_Line(net, 0, -1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Line_Network_Line(net, 0, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(net->nodes[0]->use_count + net->nodes[1]->use_count, 0);
  // Setting a line again counts its ends again and keeps the old counts.
  EXPECT_EQ(Set_Section_Line_Network_Line(net, 0, 0, 1, 0.5, 2, 3, 10, 20, 1, 2, 3, 4), 1);
  EXPECT_EQ(Set_Section_Line_Network_Line(net, 0, 0, 2, 0.5, 2, 3, 10, 20, 1, 2, 3, 4), 1);
  EXPECT_EQ(net->nodes[0]->use_count, 2);
  EXPECT_EQ(net->nodes[1]->use_count, 1);
  EXPECT_EQ(net->nodes[2]->use_count, 1);
  // A line from a node to itself counts twice.
  EXPECT_EQ(Set_Section_Line_Network_Line(net, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(net->nodes[1]->use_count, 3);
  const Section_Network_Line *l = net->lines[0];
  EXPECT_EQ(l->end_node, 2);
  EXPECT_EQ(l->sagitta, 0.5);
  EXPECT_EQ(l->t_start, 2.0);
  EXPECT_EQ(l->t_end, 3.0);
  EXPECT_EQ(l->angle_start, 10.0);
  EXPECT_EQ(l->angle_end, 20.0);
  EXPECT_EQ(l->radius[1], 2.0);
  EXPECT_EQ(l->radius[2], 3.0);
  EXPECT_EQ(Free_Section_Line_Network(net), 0);
}

TEST_F(SectionLineNetwork, FreesNullAndEmptyNetworks) {
  EXPECT_EQ(Free_Section_Line_Network(nullptr), 0);
  for (int nodes : {0, 2})
    for (int lines : {0, 1}) {
      if (nodes > 0 && lines > 0) continue;
      Section_Line_Network *net = New_Section_Line_Network(nodes, lines);
      ASSERT_NE(net, nullptr);
      EXPECT_EQ(net->node_count, nodes);
      EXPECT_EQ(net->line_count, lines);
      EXPECT_EQ(Free_Section_Line_Network(net), 0);
    }
}

TEST_F(SectionLineNetwork, LoadsRadiansAndSwapsTheMiddleRadii) {
  Section_Line_Network *net = New_Section_Line_Network(3, 1);
  Set_Section_Line_Network_Node(net, 0, 0, 0);
  Set_Section_Line_Network_Node(net, 1, 0, 100);
  Set_Section_Line_Network_Node(net, 2, 50, 50); // no line uses it
  Set_Section_Line_Network_Line(net, 0, 0, 1, 0, 10, 12, 30, -45, 1, 2, 3, 4);
  Load_Section_Line_Network_Model(net);
  EXPECT_EQ(DWQB_Model_State.extended_mode, 1);
  EXPECT_EQ(Model_Node_Count(), 2);
  DWQB_Line *line = Find_DWQB_Line(0);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->t1, 10.0);
  EXPECT_EQ(line->t2, 12.0);
  EXPECT_NEAR(line->rot1, 30 * 3.14159265358979323846 / 180, 1e-15);
  EXPECT_NEAR(line->rot2, -45 * 3.14159265358979323846 / 180, 1e-15);
  EXPECT_EQ(line->fillet[0], 1.0);
  EXPECT_EQ(line->fillet[1], 3.0);
  EXPECT_EQ(line->fillet[2], 2.0);
  EXPECT_EQ(line->fillet[3], 4.0);
  Free_Section_Line_Network(net);
}

TEST_F(SectionLineNetwork, OutlineOfAPlateAndItsExtents) {
  Section_Line_Network *net = New_Section_Line_Network(2, 1);
  Set_Section_Line_Network_Node(net, 0, 0, 0);
  Set_Section_Line_Network_Node(net, 1, 0, 100);
  Set_Section_Line_Network_Line(net, 0, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0);
  for (int pass = 0; pass < 2; pass++) { // a second computation replaces the arrays
    Calc_Section_Line_Network_Outlines(net);
    const Section_Network_Line *l = net->lines[0];
    ASSERT_GE(l->outline_count, 4);
    ASSERT_NE(l->outline_y, nullptr);
    EXPECT_NEAR(net->y_min, -5.0, 1e-9);
    EXPECT_NEAR(net->y_max, 5.0, 1e-9);
    EXPECT_NEAR(net->z_min, 0.0, 1e-9);
    EXPECT_NEAR(net->z_max, 100.0, 1e-9);
    // Every point lies on the rectangle's boundary.
    for (int i = 0; i < l->outline_count; i++) {
      double y = l->outline_y[i], z = l->outline_z[i];
      bool on_side = std::fabs(std::fabs(y) - 5.0) < 1e-9 && z > -1e-9 && z < 100 + 1e-9;
      bool on_end = (std::fabs(z) < 1e-9 || std::fabs(z - 100) < 1e-9) && std::fabs(y) < 5 + 1e-9;
      EXPECT_TRUE(on_side || on_end) << i << ": " << y << ", " << z;
    }
  }
  Free_Section_Line_Network(net);
}

TEST_F(SectionLineNetwork, ArcSidesAreSampledByTwiceTheirChords) {
  // A half circle of centreline radius 50: its side edges are arcs.
  Section_Line_Network *net = New_Section_Line_Network(2, 1);
  Set_Section_Line_Network_Node(net, 0, 50, 0);
  Set_Section_Line_Network_Node(net, 1, -50, 0);
  Set_Section_Line_Network_Line(net, 0, 0, 1, 50, 4, 4, 0, 0, 0, 0, 0, 0);
  Calc_Section_Line_Network_Outlines(net);
  const DWQB_Outline_Piece *pieces = Get_DWQB_Line_Outline(0);
  ASSERT_NE(pieces, nullptr);
  ASSERT_TRUE(pieces[2].flags & DWQB_Piece_Curved);
  ASSERT_GE(pieces[2].segments, 2);
  const Section_Network_Line *l = net->lines[0];
  EXPECT_GE(l->outline_count, 2 * pieces[2].segments + 2 * pieces[7].segments);
  // Every point lies on one of the two faces, radius 48 or 52, or on an
  // end face at z = 0.
  for (int i = 0; i < l->outline_count; i++) {
    double r = std::hypot(l->outline_y[i], l->outline_z[i]);
    bool on_face = std::fabs(r - 48) < 1e-6 || std::fabs(r - 52) < 1e-6;
    bool on_end = std::fabs(l->outline_z[i]) < 1e-9 && r > 48 - 1e-9 && r < 52 + 1e-9;
    EXPECT_TRUE(on_face || on_end) << i << ": " << r;
  }
  // Left of the direction -y is -z: the arc bulges downwards.
  EXPECT_NEAR(net->z_min, -52.0, 1e-6);
  EXPECT_NEAR(net->z_max, 0.0, 1e-9);
  EXPECT_NEAR(net->y_min, -52.0, 1e-6);
  EXPECT_NEAR(net->y_max, 52.0, 1e-6);
  Free_Section_Line_Network(net);
}

TEST_F(SectionLineNetwork, FailingModelLeavesNoOutlineAndKeepsExtents) {
  Section_Line_Network *net = New_Section_Line_Network(2, 1);
  Set_Section_Line_Network_Node(net, 0, 3, 3);
  Set_Section_Line_Network_Node(net, 1, 3, 3); // a line of length 0
  Set_Section_Line_Network_Line(net, 0, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0);
  net->y_min = -1;
  net->y_max = 1;
  net->z_min = -2;
  net->z_max = 2;
  Calc_Section_Line_Network_Outlines(net);
  EXPECT_EQ(net->lines[0]->outline_count, 0);
  EXPECT_EQ(net->lines[0]->outline_y, nullptr);
  EXPECT_EQ(net->y_min, -1.0);
  EXPECT_EQ(net->z_max, 2.0);
  Free_Section_Line_Network(net);
}

} // namespace
