// Centreline models of the profile shapes: nodes, lines, thicknesses, element
// kinds and c/t from the profile values, worked out by hand per shape.
#include "orvantextr/centreline_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "orvantextr/dwqb.h"
#include "orvantextr/querschnittswerte.h"

namespace {

// One expected line together with its plate element. The kind and c/t belong to the plate element;
// the line's own kind is expected to be 0 in every case. One t serves for both ends, as no line
// here is tapered.
struct Expected_Line {
  int start, end; // node ids
  double t;
  int kind;
  double ct;
};

// One profile and the model expected from it. Nodes and lines stand in the order in which the
// builder must create them, because ids are checked by position: entry i has id i + 1. A node is
// given as y, then z.
struct Shape_Case {
  const char *label;
  int32_t catalogue;
  const char *name;
  std::vector<std::pair<int, float>> values; // profile value index and value
  std::vector<std::pair<double, double>> nodes;
  std::vector<Expected_Line> lines;
};

// Values that a case does not list stay 0, which the builder may treat as a case of its own, as
// with the second thickness of an angle. An index must lie between 0 and 35; it is not checked
// here.
std::vector<float> Profile_Values(const Shape_Case &c) {
  std::vector<float> p(36, 0.0f);
  for (const auto &v : c.values) p[v.first] = v.second;
  return p;
}

// The model is global, so it is reset first; the ids of each case can then start at 1 again. A
// result of 0 does not prove that anything was built, since a name without a shape also returns 0.
void Build(const Shape_Case &c) {
  Reset_DWQB_Model();
  std::vector<float> p = Profile_Values(c);
  EXPECT_EQ(Build_Profile_Line_Model(c.catalogue, c.name, p.data()), 0);
}

// Model, description table and plate elements all agree with the case.
void Expect_Model(const Shape_Case &c) {
  SCOPED_TRACE(c.label);
  const DWQB_Model &m = DWQB_Model_State;
  const DWQB_Model_Table &t = m.section.table;
  // Profile values are floats, so 0.56f differs slightly from the 0.56 in the expected terms. An
  // exact comparison would fail on coordinates and ratios that are right.
  const double tol = 1e-5;
  // The counts come first and end the check when they differ, since the loops below read the table
  // by the same positions.
  ASSERT_EQ(t.node_count, (int)c.nodes.size());
  ASSERT_EQ(t.line_count, (int)c.lines.size());
  int i = 0;
  for (const DWQB_Node *n = m.first_node; n; n = n->next, i++) {
    // The linked list could be longer than the table's count says; stopping here keeps the index
    // inside the expected nodes.
    ASSERT_LT(i, (int)c.nodes.size());
    EXPECT_EQ(n->id, i + 1);
    EXPECT_NEAR(n->y, c.nodes[i].first, tol) << "node " << i + 1;
    EXPECT_NEAR(n->z, c.nodes[i].second, tol) << "node " << i + 1;
    EXPECT_NEAR(t.node_y[i], c.nodes[i].first, tol);
    EXPECT_NEAR(t.node_z[i], c.nodes[i].second, tol);
  }
  // Catches a list that ends too early, which the loop alone would accept without a failure.
  EXPECT_EQ(i, (int)c.nodes.size());
  int j = 0;
  for (const DWQB_Line *l = m.first_line; l; l = l->next, j++) {
    ASSERT_LT(j, (int)c.lines.size());
    const Expected_Line &e = c.lines[j];
    EXPECT_EQ(l->id, j + 1);
    // Both end nodes must be set before their ids are read; a null pointer here would crash the
    // test instead of failing it.
    ASSERT_TRUE(l->start && l->end) << "line " << j + 1;
    EXPECT_EQ(l->start->id, e.start) << "line " << j + 1;
    EXPECT_EQ(l->end->id, e.end) << "line " << j + 1;
    EXPECT_EQ(l->kind, 0);
    EXPECT_NEAR(l->t1, e.t, tol);
    EXPECT_NEAR(l->t2, e.t, tol);
    // The table stores node positions counted from 0, the case stores ids counted from 1. A line
    // from node 3 to node 2 stands in the table as 2 and 1.
    EXPECT_EQ(t.line_start[j], e.start - 1);
    EXPECT_EQ(t.line_end[j], e.end - 1);
    EXPECT_NEAR(t.line_t[j], e.t, tol);
    // Plate elements run parallel to the lines: element j describes line j + 1.
    EXPECT_EQ(Querschnittswerte.elements[j].kind, e.kind) << "line " << j + 1;
    EXPECT_NEAR(Querschnittswerte.elements[j].ct, e.ct, 1e-5) << "line " << j + 1;
  }
  EXPECT_EQ(j, (int)c.lines.size());
  EXPECT_EQ(Querschnittswerte.element_count, (int)c.lines.size());
  EXPECT_EQ(Querschnittswerte.simplified_model, 1);
}

// Built once, on the first call. The IPE 200 case shows how the numbers arise: the flanges are
// 0.85 thick, so their centrelines lie 0.425 inside the height of 20, at -19.575 and -0.425. A
// flange outstand is half the width less half the web and the root radius, 5 - 0.28 - 1.2 = 3.52,
// and divided by 0.85 gives about 4.14. The web keeps 20 - 1.7 - 2.4 = 15.9, which over 0.56 gives
// about 28.4.
const std::vector<Shape_Case> &Shape_Cases() {
  static const std::vector<Shape_Case> cases = {
      // IPE 200 from the catalogue: root radius 1.2 in the c/t values.
      {"I catalogue",
       1,
       "IPE200",
       {{0, 20}, {1, 10}, {2, 0.56f}, {3, 0.85f}, {25, 1.2f}},
       {{0, -19.575}, {-5, -19.575}, {-10, -19.575}, {0, -0.425}, {-5, -0.425}, {-10, -0.425}},
       {{1, 2, 0.85, 0, (5 - 0.28 - 1.2) / 0.85},
        {3, 2, 0.85, 0, (5 - 0.28 - 1.2) / 0.85},
        {2, 5, 0.56, 2, (20 - 1.7 - 2.4) / 0.56},
        {4, 5, 0.85, 0, (5 - 0.28 - 1.2) / 0.85},
        {6, 5, 0.85, 0, (5 - 0.28 - 1.2) / 0.85}}},
      // A root radius of 0.01 or less counts as none: min(tw, tf) = 0.56.
      {"I catalogue without radius",
       1,
       "IPE200",
       {{0, 20}, {1, 10}, {2, 0.56f}, {3, 0.85f}, {25, 0.01f}},
       {{0, -19.575}, {-5, -19.575}, {-10, -19.575}, {0, -0.425}, {-5, -0.425}, {-10, -0.425}},
       {{1, 2, 0.85, 0, (5 - 0.28 - 0.56) / 0.85},
        {3, 2, 0.85, 0, (5 - 0.28 - 0.56) / 0.85},
        {2, 5, 0.56, 2, (20 - 1.7 - 1.12) / 0.56},
        {4, 5, 0.85, 0, (5 - 0.28 - 0.56) / 0.85},
        {6, 5, 0.85, 0, (5 - 0.28 - 0.56) / 0.85}}},
      // A parametric I section ignores value 25.
      {"I parametric",
       0,
       "I-Querschnitt  ",
       {{0, 20}, {1, 10}, {2, 0.56f}, {3, 0.85f}, {25, 1.2f}},
       {{0, -19.575}, {-5, -19.575}, {-10, -19.575}, {0, -0.425}, {-5, -0.425}, {-10, -0.425}},
       {{1, 2, 0.85, 0, (5 - 0.28 - 0.56) / 0.85},
        {3, 2, 0.85, 0, (5 - 0.28 - 0.56) / 0.85},
        {2, 5, 0.56, 2, (20 - 1.7 - 1.12) / 0.56},
        {4, 5, 0.85, 0, (5 - 0.28 - 0.56) / 0.85},
        {6, 5, 0.85, 0, (5 - 0.28 - 0.56) / 0.85}}},
      {"Q22",
       0,
       "Q22",
       {{0, 30}, {1, 1.2f}, {2, 1.6f}, {3, 0.8f}, {4, 12}, {5, 20}},
       {{6, -29.4}, {0, -29.4}, {-6, -29.4}, {10, -0.8}, {0, -0.8}, {-10, -0.8}},
       {{1, 2, 1.2, 0, 4.0},
        {3, 2, 1.2, 0, 4.0},
        {2, 5, 0.8, 2, 32.0},
        {4, 5, 1.6, 0, 5.5},
        {6, 5, 1.6, 0, 5.5}}},
      {"T",
       0,
       "T-Querschnitt  ",
       {{0, 10}, {1, 8}, {2, 0.6f}, {3, 1.0f}},
       {{0, -9.5}, {-4, -9.5}, {-8, -9.5}, {-4, 0}},
       {{1, 2, 1.0, 0, 3.1}, {3, 2, 1.0, 0, 3.1}, {4, 2, 0.6, 0, 14.0}}},
      // A halved I section is a T section.
      {"T as 1/2I",
       0,
       "1/2IPE400",
       {{0, 10}, {1, 8}, {2, 0.6f}, {3, 1.0f}},
       {{0, -9.5}, {-4, -9.5}, {-8, -9.5}, {-4, 0}},
       {{1, 2, 1.0, 0, 3.1}, {3, 2, 1.0, 0, 3.1}, {4, 2, 0.6, 0, 14.0}}},
      {"channel",
       0,
       "U-Querschnitt  ",
       {{0, 20}, {1, 7.5f}, {2, 0.85f}, {3, 1.15f}},
       {{-7.5, -19.425}, {-0.425, -19.425}, {-0.425, -0.575}, {-7.5, -0.575}},
       {{1, 2, 1.15, 0, 6.225 / 1.15},
        {2, 3, 0.85, 2, 16.0 / 0.85},
        {3, 4, 1.15, 1, 6.225 / 1.15}}},
      {"angle",
       0,
       "L-Querschnitt  ",
       {{0, 10}, {1, 6}, {2, 1.0f}, {3, 0.8f}},
       {{-0.5, -10}, {-0.5, -0.4}, {-6, -0.4}},
       {{1, 2, 1.0, 0, 8.8}, {3, 2, 0.8, 0, 5.875}}},
      // Without a second thickness both legs are p2 thick.
      {"angle with one thickness",
       0,
       "L80x8",
       {{0, 8}, {1, 8}, {2, 1.0f}, {3, 0.0f}},
       {{-0.5, -8}, {-0.5, -0.5}, {-8, -0.5}},
       {{1, 2, 1.0, 0, 6.5}, {3, 2, 1.0, 0, 6.5}}},
      {"Z",
       0,
       "Z-Querschnitt  ",
       {{0, 16}, {1, 13}, {2, 0.8f}, {3, 1.2f}},
       {{0, -15.4}, {-6.5, -15.4}, {-6.5, -0.6}, {-13, -0.6}},
       {{1, 2, 1.2, 0, 5.3 / 1.2}, {2, 3, 0.8, 2, 15.0}, {4, 3, 1.2, 0, 5.3 / 1.2}}},
      {"rectangular hollow section",
       0,
       "M-Querschnitt  ",
       {{0, 20}, {1, 10}, {2, 0.5f}, {3, 0.8f}},
       {{-0.25, -0.4}, {-9.75, -0.4}, {-0.25, -19.6}, {-9.75, -19.6}},
       {{1, 2, 0.8, 2, 10.0}, {2, 4, 0.5, 2, 34.8}, {4, 3, 0.8, 2, 10.0}, {3, 1, 0.5, 2, 34.8}}},
      {"Q31",
       0,
       "Q31",
       {{1, 1.0f}, {2, 5}, {4, 40}, {5, 2}, {6, 2}, {7, 50}},
       {{20, -49},
        {15, -49},
        {-15, -49},
        {-20, -49},
        {20, -0.5},
        {15, -0.5},
        {-15, -0.5},
        {-20, -0.5}},
       {{5, 6, 1.0, 0, 4.5},
        {6, 7, 1.0, 2, 29.0},
        {6, 2, 1.0, 2, 47.0},
        {1, 2, 2.0, 0, 2.25},
        {2, 3, 2.0, 2, 14.5},
        {8, 7, 1.0, 0, 4.5},
        {7, 3, 1.0, 2, 47.0},
        {4, 3, 2.0, 0, 2.25}}},
      // Overhang 0 is raised to a quarter of the two webs' thickness.
      {"Q24",
       0,
       "Q24",
       {{0, 30}, {1, 1.0f}, {2, 0}, {3, 3}, {4, 40}, {5, 2}, {6, 2}, {7, 50}},
       {{20, -49},
        {19.5, -49},
        {-19.5, -49},
        {-20, -49},
        {19.5, -3},
        {-19.5, -3},
        {19.5, 0},
        {-19.5, 0}},
       {{7, 5, 1.0, 0, 2.5},
        {6, 5, 1.0, 2, 29.0},
        {5, 2, 1.0, 2, 44.5},
        {1, 2, 2.0, 0, 0.0},
        {2, 3, 2.0, 2, 14.5},
        {8, 6, 1.0, 0, 2.5},
        {6, 3, 1.0, 2, 44.5},
        {4, 3, 2.0, 0, 0.0}}},
      // Outstands from the web face: top flange outside a - p6/4, inside
      // w - a - p6/4, bottom plate m - p6/4.
      {"Q23",
       0,
       "Q23",
       {{0, 8}, {1, 1.0f}, {2, 4}, {3, 3}, {4, 40}, {5, 2}, {6, 2}, {7, 50}},
       {{20, -49},
        {16, -49},
        {-16, -49},
        {-20, -49},
        {19, -0.5},
        {16, -0.5},
        {11, -0.5},
        {-11, -0.5},
        {-16, -0.5},
        {-19, -0.5}},
       {{5, 6, 1.0, 0, 2.5},
        {7, 6, 1.0, 0, 4.5},
        {6, 2, 1.0, 0, 47.0},
        {1, 2, 2.0, 0, 1.75},
        {2, 3, 2.0, 2, 15.5},
        {10, 9, 1.0, 0, 2.5},
        {8, 9, 1.0, 0, 4.5},
        {9, 3, 1.0, 0, 47.0},
        {4, 3, 2.0, 0, 1.75}}},
  };
  return cases;
}

TEST(CentrelineModelsTest, EveryShapeGivesItsNodesLinesKindsAndRatios) {
  for (const Shape_Case &c : Shape_Cases()) {
    Build(c);
    Expect_Model(c);
  }
  // Leaves no model behind for tests that run later in the same process.
  Reset_DWQB_Model();
}

TEST(CentrelineModelsTest, CircularTubeHasSixteenLinesOnTheCentrelineCircle) {
  // Value 0 is the outer diameter 10 and value 2 the wall thickness 1, so the centreline radius is
  // 5 - 0.5 = 4.5. Nodes and lines stay empty because the expected ones are computed below.
  Shape_Case c = {"CHS", 0, "R-Querschnitt  ", {{0, 10}, {2, 1}}, {}, {}};
  Build(c);
  const DWQB_Model_Table &t = DWQB_Model_State.section.table;
  ASSERT_EQ(t.node_count, 16);
  ASSERT_EQ(t.line_count, 16);
  // Node 1 straight above the centre (-5, -5), node 5 a quarter further.
  EXPECT_NEAR(t.node_y[0], -5.0, 1e-6);
  EXPECT_NEAR(t.node_z[0], -9.5, 1e-6);
  // Sixteen nodes lie 22.5 degrees apart, so index 4 is a quarter turn and index 8 a half turn
  // from node 1.
  EXPECT_NEAR(t.node_y[4], -9.5, 1e-6);
  EXPECT_NEAR(t.node_z[4], -5.0, 1e-6);
  EXPECT_NEAR(t.node_y[8], -5.0, 1e-6);
  EXPECT_NEAR(t.node_z[8], -0.5, 1e-6);
  for (int k = 0; k < 16; k++)
    EXPECT_NEAR(std::hypot(t.node_y[k] + 5.0, t.node_z[k] + 5.0), 4.5, 1e-5) << "node " << k + 1;
  int j = 0;
  for (const DWQB_Line *l = DWQB_Model_State.first_line; l; l = l->next, j++) {
    int id = j + 1;
    int start = id <= 8 ? 10 - id : id;
    int end = id <= 8 ? 9 - id : (id == 16 ? 1 : id + 1);
    EXPECT_EQ(l->start->id, start) << "line " << id;
    EXPECT_EQ(l->end->id, end) << "line " << id;
    EXPECT_DOUBLE_EQ(l->t1, 1.0);
    // The tube's elements carry kind -1, unlike the flat plates above, and their ratio is the
    // outer diameter over the thickness, 10 / 1, not a length between two nodes.
    EXPECT_EQ(Querschnittswerte.elements[j].kind, -1);
    EXPECT_DOUBLE_EQ(Querschnittswerte.elements[j].ct, 10.0);
  }
  EXPECT_EQ(j, 16);
  Reset_DWQB_Model();
}

TEST(CentrelineModelsTest, ShapeChoiceByName) {
  struct Name_Case {
    const char *name;
    int shape;
  } cases[] = {
      {"IPE200", CENTRELINE_I},
      {"HEB300", CENTRELINE_I},
      {"SHS", CENTRELINE_I},
      {"W14x30", CENTRELINE_I},
      {"DIL20", CENTRELINE_I},
      {"DX", CENTRELINE_NONE},
      {"UPE200", CENTRELINE_CHANNEL},
      {"C200", CENTRELINE_CHANNEL},
      {"L100x10", CENTRELINE_ANGLE},
      {"Z120", CENTRELINE_Z},
      {"TPH", CENTRELINE_T},
      {"1/2IPE", CENTRELINE_T},
      {"\xAB"
       "HEA",
       CENTRELINE_T},
      {"MSH", CENTRELINE_RHS},
      {"QR100", CENTRELINE_RHS},
      {"RR100", CENTRELINE_RHS},
      {"RO100", CENTRELINE_CHS},
      {"Q23", CENTRELINE_Q23},
      {"Q24", CENTRELINE_Q24},
      {"Q31", CENTRELINE_Q31},
      {"Q22", CENTRELINE_Q22},
      {"Q10", CENTRELINE_NONE},
      {"P100", CENTRELINE_NONE},
      {"", CENTRELINE_NONE},
  };
  for (const Name_Case &c : cases) EXPECT_EQ(Get_Centreline_Shape(0, c.name), c.shape) << c.name;
  // A null name is accepted and treated like an empty one.
  EXPECT_EQ(Get_Centreline_Shape(0, nullptr), CENTRELINE_NONE);
}

TEST(CentrelineModelsTest, NameWithoutShapeAddsNothing) {
  // The values would suit a real section, so only the name keeps the builder from adding nodes and
  // lines.
  Shape_Case c = {"P", 0, "P100", {{0, 10}, {1, 10}, {2, 1}, {3, 1}}, {}, {}};
  Build(c);
  EXPECT_EQ(DWQB_Model_State.first_node, nullptr);
  EXPECT_EQ(DWQB_Model_State.first_line, nullptr);
  EXPECT_EQ(DWQB_Model_State.section.table.node_count, 0);
  EXPECT_EQ(DWQB_Model_State.section.table.line_count, 0);
  // The plate elements must be gone too; otherwise those of an earlier profile would stand beside
  // an empty model.
  EXPECT_EQ(Querschnittswerte.element_count, 0);
  Reset_DWQB_Model();
}

TEST(CentrelineModelsTest, CatalogueProfilesChooseByFamily) {
  // 'D' names an I section only as a catalogue family; flat and round bars
  // have no centreline model.
  EXPECT_EQ(Get_Centreline_Shape(1, "DX20"), CENTRELINE_I);
  // The same name without a catalogue falls under the name rules, where this 'D' name has no
  // shape.
  EXPECT_EQ(Get_Centreline_Shape(0, "DX20"), CENTRELINE_NONE);
  EXPECT_EQ(Get_Centreline_Shape(1, "FL100X10"), CENTRELINE_NONE);
  // "RRO" and "RO" lead to different shapes, rectangular and circular, so the family has to be
  // told by more than its first letter.
  EXPECT_EQ(Get_Centreline_Shape(1, "RRO100X50X5"), CENTRELINE_RHS);
  EXPECT_EQ(Get_Centreline_Shape(1, "RO101.6X5"), CENTRELINE_CHS);
  // A name of no family falls back to the name rules.
  EXPECT_EQ(Get_Centreline_Shape(1, "Q23"), CENTRELINE_Q23);
}

} // namespace
