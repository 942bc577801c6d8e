// Analysis driver of the thin-walled model: status codes, the result buffer
// with the shear order of its parts, and the line integrals of the general
// path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"
#include "orvantextr/querschnittswerte.h"

namespace {

class DwqbAnalysisTest : public ::testing::Test {
protected:
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  static void General() {
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }

  // Topology, outlines and the result buffer of the model as the general
  // path builds them, without the later stages.
  static DWQB_Result_Record *Build_Buffer() {
    DWQB_Model &m = DWQB_Model_State;
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    int32_t parts = 0, lines = 0;
    for (DWQB_Node *node = m.first_node; node; node = node->next) node->work = node->use_count;
    for (DWQB_Line *line = m.first_line; line; line = line->next) {
      lines++;
      if (line->part == line) parts++;
    }
    _Init_Result_Buffer(parts, lines);
    return m.results.root;
  }

  struct Entry {
    int32_t line_id;
    int32_t flags;
  };

  static std::vector<Entry> Shear_Order(const DWQB_Result_Record *part) {
    std::vector<Entry> order;
    for (int32_t i = 0; i < part->shear_count; i++)
      order.push_back({part->shear[i].line->id, part->shear[i].flags & ~DWQB_Shear_Scratch});
    return order;
  }

  static void Expect_Order(const DWQB_Result_Record *part, const std::vector<Entry> &expected) {
    std::vector<Entry> order = Shear_Order(part);
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < order.size(); i++) {
      EXPECT_EQ(order[i].line_id, expected[i].line_id) << "entry " << i;
      EXPECT_EQ(order[i].flags, expected[i].flags) << "entry " << i << " line " << order[i].line_id;
    }
  }

  static const DWQB_Area_Integrals &Line_Integrals(int32_t id) {
    return Find_DWQB_Line(id)->result->head.integrals;
  }
};

// ---------------------------------------------------------------- status codes

TEST_F(DwqbAnalysisTest, StatusOfDegenerateModels) {
  Reset_DWQB_Model();
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Empty);
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1, 0);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Empty);

  // Two nodes at the same place joined by a line.
  Build_DWQB_Single_Wall(2, 3, 2, 3, 0.5);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Zero_Length);
  // The status stays until the model is cleared.
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Zero_Length);

  Build_DWQB_Single_Wall(0, 0, 10, 0, 0.0);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Zero_Thickness);

  // A line added before its nodes.
  Reset_DWQB_Model();
  Add_DWQB_Line_Uniform(1, 1, 2, 0.5);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Missing_Node);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Missing_Node);

  // The general path checks the same way.
  General();
  Build_DWQB_Single_Wall(2, 3, 2, 3, 0.5);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Zero_Length);
  Build_DWQB_Single_Wall(0, 0, 10, 0, -1.0);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Zero_Thickness);
}

TEST_F(DwqbAnalysisTest, LineLengthsAreStored) {
  Build_DWQB_Channel(30, 15, 0.5, 0.5);
  EXPECT_EQ(Calc_DWQB(), 0);
  EXPECT_DOUBLE_EQ(Find_DWQB_Line(1)->length, 15.0);
  EXPECT_DOUBLE_EQ(Find_DWQB_Line(2)->length, 30.0);
  // An arc's wall is as long as its arc.
  General();
  Build_DWQB_Circular_Tube(10, 0.5);
  EXPECT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Find_DWQB_Line(1)->length, M_PI * 10, 1e-9);
}

TEST_F(DwqbAnalysisTest, SeparateLinesAreNotConnectedOnlyOnTheClassicPath) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Line_Uniform(1, 1, 2, 0.5);
  Add_DWQB_Line_Uniform(2, 3, 4, 0.5);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Not_Connected);

  Clear_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Line_Uniform(1, 1, 2, 0.5);
  Add_DWQB_Line_Uniform(2, 3, 4, 0.5);
  General();
  EXPECT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->count, 2);
  for (int p = 0; p < 2; p++) {
    const DWQB_Result_Record *part = root->children[p];
    ASSERT_EQ(part->count, 1);
    EXPECT_EQ(part->children[0]->line->id, p + 1);
    Expect_Order(part, {{p + 1, DWQB_Shear_First | DWQB_Shear_Last | DWQB_Shear_Forward}});
  }
}

TEST_F(DwqbAnalysisTest, SingleLineOnTheClassicPathStoresSingularStatus) {
  // Thin-walled sums: the weaker principal moment of one straight line is 0.
  Build_DWQB_Single_Wall(0, 0, 10, 0, 0.5);
  EXPECT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(DWQB_Model_State.status, DWQB_Status_Singular);
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_A], 5.0, 1e-12);
  EXPECT_EQ(Calc_DWQB(), DWQB_Status_Singular);
}

TEST_F(DwqbAnalysisTest, CalcMarksTheSectionCacheStale) {
  Querschnittswerte_Cache_Key.fixed.code = 17;
  Build_DWQB_Single_Wall(2, 3, 2, 3, 0.5);
  Calc_DWQB();
  EXPECT_EQ(Querschnittswerte_Cache_Key.fixed.code, 99999);

  DWQB_Section_Key key = Make_Querschnittswerte_Key_Template();
  EXPECT_EQ(key.fixed.code, 99999);
  EXPECT_EQ(key.fixed.mirror, ' ');
  EXPECT_EQ(key.fixed.length, 0);
  EXPECT_EQ(key.data, nullptr);
  // Untouched bytes (padding included) are 0, so equal templates compare equal.
  DWQB_Section_Key other = Make_Querschnittswerte_Key_Template();
  EXPECT_EQ(Compare_DWQB_Section_Key(&key, &other), 0);
}

// ---------------------------------------------------------------- result buffer

TEST_F(DwqbAnalysisTest, ISectionIsOrderedInThreeChainsFromTheFlangeTips) {
  Build_DWQB_I_Section(30, 15, 0.5, 0.5);
  DWQB_Result_Record *root = Build_Buffer();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->kind, DWQB_Result_Group);
  ASSERT_EQ(root->count, 1);
  DWQB_Result_Record *part = root->children[0];
  EXPECT_EQ(part->kind, DWQB_Result_Group);
  ASSERT_EQ(part->count, 5);
  const int32_t F = DWQB_Shear_First, L = DWQB_Shear_Last;
  const int32_t fw = DWQB_Shear_Forward, bw = DWQB_Shear_Backward;
  Expect_Order(part, {{1, F | L | fw}, {2, F | bw}, {3, L | fw}, {4, F | fw}, {5, L | fw}});

  // Every line record refers to its line, and the line to it and its entry.
  DWQB_Result_Record *all = DWQB_Model_State.results.all_lines;
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->kind, DWQB_Result_Group);
  ASSERT_EQ(all->count, 5);
  for (int32_t i = 0; i < 5; i++) {
    DWQB_Result_Record *record = part->children[i];
    EXPECT_EQ(all->children[i], record);
    EXPECT_EQ(record->kind, DWQB_Result_Line);
    EXPECT_EQ(record->count, 1);
    ASSERT_NE(record->line, nullptr);
    EXPECT_EQ(record->line->id, i + 1);
    EXPECT_EQ(&record->line->result->head, record);
    ASSERT_NE(record->shear, nullptr);
    EXPECT_EQ(record->shear->line, record->line);
  }
  // Every entry used its nodes once: all counters are spent.
  for (DWQB_Node *node = DWQB_Model_State.first_node; node; node = node->next)
    EXPECT_EQ(node->work, 0) << "node " << node->id;

  int32_t count = 0;
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.shear = Count_DWQB_Shear_Entries;
  visitor.user[3] = &count;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 1);
  EXPECT_EQ(count, 5);
  DWQB_Shear_Entry empty = {0, nullptr};
  EXPECT_EQ(Count_DWQB_Shear_Entries(&empty, &count), 1);
  EXPECT_EQ(count, 5);
}

TEST_F(DwqbAnalysisTest, ClosedCellsAreCutOncePerCell) {
  const int32_t F = DWQB_Shear_First, L = DWQB_Shear_Last, C = DWQB_Shear_Cut;
  const int32_t fw = DWQB_Shear_Forward, bw = DWQB_Shear_Backward;

  // Every wall of the tube scores 11: the first one is cut at its start.
  Build_DWQB_RHS(20, 30, 0.5);
  DWQB_Result_Record *root = Build_Buffer();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->count, 1);
  Expect_Order(root->children[0], {{1, F | C | fw}, {2, fw}, {3, fw}, {4, L | fw}});

  // Two cells: the first cut opens the left cell; the chain from the node
  // left with counter 1 runs round it; the middle wall, whose left cell is
  // already ordered, scores worse than the right cell's walls, which are cut
  // next.
  Build_DWQB_Divided_Tube(30, 20, 0.5, 0.5);
  root = Build_Buffer();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->count, 1);
  Expect_Order(root->children[0], {{1, F | C | L | fw},
                                   {6, F | bw},
                                   {5, L | bw},
                                   {2, F | C | fw},
                                   {3, fw},
                                   {4, fw},
                                   {7, L | bw}});
}

TEST_F(DwqbAnalysisTest, BufferIsReusedForEachModel) {
  // The block and the shear entries never shrink; a smaller model after a
  // larger one is built in the same block.
  Build_DWQB_Divided_Tube(30, 20, 0.5, 0.5);
  DWQB_Result_Record *root = Build_Buffer();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->children[0]->count, 7);
  EXPECT_GE(DWQB_Model_State.results.shear_capacity, 7);
  size_t capacity = DWQB_Model_State.results.capacity;
  unsigned char *block = DWQB_Model_State.results.block;
  Build_DWQB_Angle(10, 8, 0.4);
  root = Build_Buffer();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(DWQB_Model_State.results.capacity, capacity);
  EXPECT_EQ(DWQB_Model_State.results.block, block);
  ASSERT_EQ(root->count, 1);
  EXPECT_EQ(root->children[0]->count, 2);
  EXPECT_EQ(root->children[0]->shear_count, 2);
  EXPECT_EQ(DWQB_Model_State.results.all_lines->count, 2);
  // Two separate angles: two parts in the same block.
  Clear_DWQB_Model();
  Add_DWQB_Node(1, 0, 10);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 8, 0);
  Add_DWQB_Node(4, 20, 10);
  Add_DWQB_Node(5, 20, 0);
  Add_DWQB_Node(6, 28, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, 0.4);
  Add_DWQB_Line_Uniform(2, 4, 5, 0.4);
  Add_DWQB_Line_Uniform(3, 2, 3, 0.4);
  Add_DWQB_Line_Uniform(4, 5, 6, 0.4);
  root = Build_Buffer();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->count, 2);
  // Each part lists its own lines in list order, with its own shear slice.
  EXPECT_EQ(root->children[0]->children[0]->line->id, 1);
  EXPECT_EQ(root->children[0]->children[1]->line->id, 3);
  EXPECT_EQ(root->children[1]->children[0]->line->id, 2);
  EXPECT_EQ(root->children[1]->children[1]->line->id, 4);
  EXPECT_EQ(root->children[1]->shear, root->children[0]->shear + 2);
  const int32_t F = DWQB_Shear_First, L = DWQB_Shear_Last, fw = DWQB_Shear_Forward;
  Expect_Order(root->children[0], {{1, F | fw}, {3, L | fw}});
  Expect_Order(root->children[1], {{2, F | fw}, {4, L | fw}});
}

// ---------------------------------------------------------------- line integrals

TEST_F(DwqbAnalysisTest, TaperedWallIntegrals) {
  // Wall from (0, 0) to (b, 0), thickness t1 -> t2: a trapezoid.
  const double b = 12, t1 = 0.4, t2 = 0.8;
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, b, 0);
  double props[9] = {t1, t2, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, props);
  General();
  ASSERT_EQ(Calc_DWQB(), 0);
  const double *v = Line_Integrals(1).v;
  const double tm = (t1 + t2) / 2, d = t2 - t1;
  // A = b tm; int y dA = int s t(s) ds = b^2 (t1/2 + d/3);
  // int y^3 dA = b^4 (t1/4 + d/5) (outline and centre line alike).
  EXPECT_NEAR(v[DWQB_I1_A], b * tm, 1e-9);
  EXPECT_NEAR(v[DWQB_I1_Y], b * b * (t1 / 2 + d / 3), 1e-9);
  EXPECT_NEAR(v[DWQB_I1_YYY], pow(b, 4) * (t1 / 4 + d / 5), 1e-6);
  EXPECT_NEAR(v[DWQB_I2_A], b * tm, 1e-9);
  EXPECT_NEAR(v[DWQB_I2_Y], b * b * (t1 / 2 + d / 3), 1e-9);
  EXPECT_NEAR(v[DWQB_I2_YY], pow(b, 3) * (t1 / 3 + d / 4), 1e-9);
  EXPECT_NEAR(v[DWQB_I2_YYY], pow(b, 4) * (t1 / 4 + d / 5), 1e-6);
  EXPECT_NEAR(v[DWQB_I2_ZZ], 0.0, 1e-12);
  EXPECT_NEAR(v[DWQB_I2_ZZZ], 0.0, 1e-12);
  // Outline extents and thickness extremes.
  EXPECT_NEAR(v[DWQB_I_YMIN], 0.0, 1e-12);
  EXPECT_NEAR(v[DWQB_I_YMAX], b, 1e-12);
  EXPECT_NEAR(v[DWQB_I_ZMIN], -t2 / 2, 1e-12);
  EXPECT_NEAR(v[DWQB_I_ZMAX], t2 / 2, 1e-12);
  EXPECT_DOUBLE_EQ(v[DWQB_I_TMIN], t1);
  EXPECT_DOUBLE_EQ(v[DWQB_I_TMAX], t2);
  // Two sloping edges and both end caps face the outside.
  double edge = hypot(b, d / 2);
  EXPECT_NEAR(v[DWQB_I_PERIM_OUT], 2 * edge + t1 + t2, 1e-9);
  EXPECT_NEAR(v[DWQB_I_PERIM_IN], 0.0, 1e-12);
  // Free ends add no end zones: (L/3) tm (tm^2 + d^2/4).
  EXPECT_NEAR(v[DWQB_I_IT_OPEN], b / 3 * tm * (tm * tm + d * d / 4), 1e-9);
}

TEST_F(DwqbAnalysisTest, ArcCubicsFollowTheArc) {
  // Upper half circle of radius r: y = r cos p, z = r sin p, ds = r dp, p 0..pi:
  // int z^3 dA = t r^4 4/3, int y^2 z dA = t r^4 2/3, int y^3 = int y z^2 = 0.
  const double r = 10, t = 0.5;
  General();
  Build_DWQB_Circular_Tube(r, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double *v = Line_Integrals(1).v;
  const double r4t = pow(r, 4) * t;
  EXPECT_NEAR(v[DWQB_I2_A], M_PI * r * t, 1e-9);
  EXPECT_NEAR(v[DWQB_I2_ZZZ], r4t * 4 / 3, 1e-5 * r4t);
  EXPECT_NEAR(v[DWQB_I2_YYZ], r4t * 2 / 3, 1e-5 * r4t);
  EXPECT_NEAR(v[DWQB_I2_YYY], 0.0, 1e-6 * r4t);
  EXPECT_NEAR(v[DWQB_I2_YZZ], 0.0, 1e-6 * r4t);
}

TEST_F(DwqbAnalysisTest, PerimetersOfATube) {
  // Sharp corners: outer (b + t) x (h + t), inner (b - t) x (h - t).
  const double b = 20, h = 30, t = 0.5;
  General();
  Build_DWQB_RHS(b, h, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  EXPECT_NEAR(root->integrals.v[DWQB_I_PERIM_OUT], 2 * (b + h + 2 * t), 1e-9);
  EXPECT_NEAR(root->integrals.v[DWQB_I_PERIM_IN], 2 * (b + h - 2 * t), 1e-9);
  EXPECT_NEAR(root->integrals.v[DWQB_I1_A], 2 * t * (b + h), 1e-9);
}

TEST_F(DwqbAnalysisTest, FilletsAddTheirAreaAndArcLength) {
  // I-section with root fillets of radius r on both sides of the web at both
  // flanges: each fillet adds r^2 (1 - pi/4); its arc r pi/2 replaces 2 r of
  // straight faces.
  const double hs = 30, b = 15, tw = 0.5, tf = 0.5, r = 1.5;
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, hs / 2);
  Add_DWQB_Node(2, 0, hs / 2);
  Add_DWQB_Node(3, b / 2, hs / 2);
  Add_DWQB_Node(4, -b / 2, -hs / 2);
  Add_DWQB_Node(5, 0, -hs / 2);
  Add_DWQB_Node(6, b / 2, -hs / 2);
  // Fillets: start left, start right, end left, end right.
  double top_left[9] = {tf, tf, 0, 0, 0, 0, 0, 0, r};
  double top_right[9] = {tf, tf, 0, 0, 0, 0, r, 0, 0};
  double web[9] = {tw, tw, 0, 0, 0, r, r, r, r};
  double bottom_left[9] = {tf, tf, 0, 0, 0, 0, 0, r, 0};
  double bottom_right[9] = {tf, tf, 0, 0, 0, r, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, top_left);
  Add_DWQB_Line(2, 0, 2, 3, top_right);
  Add_DWQB_Line(3, 0, 2, 5, web);
  Add_DWQB_Line(4, 0, 4, 5, bottom_left);
  Add_DWQB_Line(5, 0, 5, 6, bottom_right);
  General();
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  const double *v = root->integrals.v;
  // The arcs are integrated as chords.
  double A = 2 * b * tf + (hs - tf) * tw + 4 * r * r * (1 - M_PI / 4);
  EXPECT_NEAR(v[DWQB_I1_A], A, 1e-4 * A);
  // Each flange: outer face, two tips, inner face less web and fillets; the
  // four arcs; both web faces between the fillets.
  double perimeter = 2 * (b + 2 * tf + b - tw - 2 * r) + 2 * M_PI * r + 2 * (hs - tf - 2 * r);
  EXPECT_NEAR(v[DWQB_I_PERIM_OUT], perimeter, 1e-4 * perimeter);
  EXPECT_NEAR(v[DWQB_I_PERIM_IN], 0.0, 1e-12);
  EXPECT_NEAR(v[DWQB_I_ZMAX], hs / 2 + tf / 2, 1e-9);
  EXPECT_NEAR(v[DWQB_I2_A], 2 * b * tf + hs * tw, 1e-9);
}

TEST_F(DwqbAnalysisTest, KindOneLineHasNoOutlineShareInItsPart) {
  // Angle whose horizontal leg is listed apart.
  const double a = 10, b = 8, t = 0.4;
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, a);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, b, 0);
  double props[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, props);
  Add_DWQB_Line(2, 1, 2, 3, props);
  General();
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->count, 1);
  const DWQB_Result_Record *part = root->children[0];
  ASSERT_EQ(part->count, 2);
  EXPECT_EQ(part->children[0]->kind, DWQB_Result_Line);
  EXPECT_EQ(part->children[1]->kind, DWQB_Result_Line_No_Stress);
  EXPECT_EQ(part->shear_count, 2);
  const double *p = part->integrals.v;
  const double *l1 = Line_Integrals(1).v;
  const double *l2 = Line_Integrals(2).v;
  // Its own outline is integrated, but no perimeter is counted for it.
  EXPECT_GT(l2[DWQB_I1_A], 0.0);
  EXPECT_EQ(l2[DWQB_I_PERIM_OUT], 0.0);
  EXPECT_EQ(l2[DWQB_I_PERIM_IN], 0.0);
  // The part's set 1 and extents are those of the vertical leg alone; set 2
  // holds both legs.
  EXPECT_DOUBLE_EQ(p[DWQB_I1_A], l1[DWQB_I1_A]);
  EXPECT_DOUBLE_EQ(p[DWQB_I1_ZZ], l1[DWQB_I1_ZZ]);
  EXPECT_DOUBLE_EQ(p[DWQB_I_YMAX], l1[DWQB_I_YMAX]);
  EXPECT_NEAR(p[DWQB_I_YMAX], t / 2, 1e-9);
  EXPECT_NEAR(p[DWQB_I2_A], (a + b) * t, 1e-9);
  EXPECT_DOUBLE_EQ(p[DWQB_I_PERIM_OUT], l1[DWQB_I_PERIM_OUT]);
}

// ---------------------------------------------------------------- publishing

TEST_F(DwqbAnalysisTest, GivenValuesReplaceComputedOnes) {
  General();
  Build_DWQB_I_Section(30, 15, 0.5, 0.5);
  DWQB_Section_Record &s = DWQB_Model_State.section;
  double *v = s.values.v;
  s.table.flags = DWQB_Flag_Given_Area | DWQB_Flag_Given_IT | DWQB_Flag_Given_Iw |
                  DWQB_Flag_Given_Wpl | DWQB_Flag_Given_Shear_Centre;
  const double A = 40, yc = 1, zc = 2, alpha = 0.1, Iu = 5000, Iv = 300;
  v[DWQB_V_A] = A;
  v[DWQB_V_YC] = yc;
  v[DWQB_V_ZC] = zc;
  v[DWQB_V_ALPHA] = alpha;
  v[DWQB_V_IU] = Iu;
  v[DWQB_V_IV] = Iv;
  const double W[4] = {11, -12, 13, -14};
  for (int k = 0; k < 4; k++) v[DWQB_V_WU_VMAX + k] = W[k];
  v[DWQB_V_IT] = 3.5;
  v[DWQB_V_IW] = 70000;
  v[DWQB_V_YM] = 0.25;
  v[DWQB_V_ZM] = -0.75;
  v[DWQB_V_WR2] = 5;
  v[DWQB_V_IWZ] = 6;
  v[DWQB_V_IWY] = 7;
  v[DWQB_V_IW_CORR] = 80000;
  v[DWQB_V_WPL_Y] = 400;
  v[DWQB_V_WPL_Z] = 60;
  ASSERT_EQ(Calc_DWQB(), 0);

  EXPECT_DOUBLE_EQ(v[DWQB_V_A], A);
  EXPECT_DOUBLE_EQ(v[DWQB_V_YC], yc);
  EXPECT_DOUBLE_EQ(v[DWQB_V_ZC], zc);
  EXPECT_DOUBLE_EQ(v[DWQB_V_AYC], A * yc);
  EXPECT_DOUBLE_EQ(v[DWQB_V_AZC], A * zc);
  EXPECT_DOUBLE_EQ(v[DWQB_V_ALPHA], alpha);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IU], Iu);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IV], Iv);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IUV], Iu + Iv);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IP_A], (Iu + Iv) / A);
  // Second moments turned back from the principal axes and moved.
  double c = cos(alpha), sn = sin(alpha);
  double Iy = Iu * c * c + Iv * sn * sn, Iz = Iu * sn * sn + Iv * c * c;
  double Iyz = (Iv - Iu) * sn * c;
  EXPECT_NEAR(v[DWQB_V_IY], Iy, 1e-9);
  EXPECT_NEAR(v[DWQB_V_IZ], Iz, 1e-9);
  EXPECT_NEAR(v[DWQB_V_IYZ], Iyz, 1e-9);
  EXPECT_NEAR(v[DWQB_V_IY0], Iy + A * zc * zc, 1e-9);
  EXPECT_NEAR(v[DWQB_V_IZ0], Iz + A * yc * yc, 1e-9);
  EXPECT_NEAR(v[DWQB_V_IYZ0], Iyz + A * yc * zc, 1e-9);
  for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(v[DWQB_V_WU_VMAX + k], W[k]);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IT], 3.5);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IW], 70000);
  EXPECT_DOUBLE_EQ(v[DWQB_V_YM], 0.25);
  EXPECT_DOUBLE_EQ(v[DWQB_V_ZM], -0.75);
  EXPECT_DOUBLE_EQ(v[DWQB_V_WR2], 5);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IWZ], 6);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IWY], 7);
  EXPECT_DOUBLE_EQ(v[DWQB_V_IW_CORR], 80000);
  EXPECT_DOUBLE_EQ(v[DWQB_V_WPL_Y], 400);
  EXPECT_DOUBLE_EQ(v[DWQB_V_WPL_Z], 60);

  // Without the flags the computed values are published.
  Build_DWQB_I_Section(30, 15, 0.5, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(v[DWQB_V_A], 2 * 15 * 0.5 + 29.5 * 0.5, 1e-9);
  EXPECT_NEAR(v[DWQB_V_IT], (2 * 15 + 30) * 0.125 / 3, 1e-9);
  // Wpl,y = b tf hs + tw hs^2 / 4 on the centre lines.
  EXPECT_NEAR(v[DWQB_V_WPL_Y], 15 * 0.5 * 30 + 0.5 * 900 / 4, 1e-6);
}

TEST_F(DwqbAnalysisTest, GivenWarpingConstantRaisesItsCorrectedValue) {
  // Channel: Iwz and Iwy about the centroid are not both 0, so the corrected
  // value is the given one plus (zc - zM) Iwy + (yM - yc) Iwz when larger.
  General();
  Build_DWQB_Channel(30, 15, 0.5, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double *v = DWQB_Model_State.section.values.v;
  double shift =
      (v[DWQB_V_ZC] - v[DWQB_V_ZM]) * v[DWQB_V_IWY] + (v[DWQB_V_YM] - v[DWQB_V_YC]) * v[DWQB_V_IWZ];
  ASSERT_GT(fabs(shift), 1.0);
  for (double given : {1000.0, 1e7}) {
    Build_DWQB_Channel(30, 15, 0.5, 0.5);
    DWQB_Model_State.section.table.flags = DWQB_Flag_Given_Iw;
    DWQB_Model_State.section.values.v[DWQB_V_IW] = given;
    ASSERT_EQ(Calc_DWQB(), 0);
    EXPECT_DOUBLE_EQ(v[DWQB_V_IW], given);
    EXPECT_NEAR(v[DWQB_V_IW_CORR], fmax(given, given + shift), 1e-6 * fabs(shift)) << given;
  }
}

} // namespace
