// Result-tree walks, group sums, extremes sampling and line point values of
// the thin-walled model, on small result trees built by hand.
#include "orvantextr/dwqb.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Root of two parts: part 0 holds line records 0 and 1, part 1 holds line
// record 2; every line record has its own shear entry in its part's slice.
struct Hand_Tree {
  DWQB_Result_Record root;
  DWQB_Result_Record parts[2];
  DWQB_Line_Result lines[3];
  // The pointer arrays sit beside the records they point at, so the whole tree is one object
  // without heap memory. Its addresses are wired in SetUp, so a copied Hand_Tree would still point
  // into the first one.
  DWQB_Result_Record *root_children[2];
  // Shared by both parts: part 0 uses slots 0 and 1, part 1 starts at slot 2. The shear array is
  // sliced the same way.
  DWQB_Result_Record *line_children[3];
  DWQB_Shear_Entry shear[3];
};

// Builds a triangle of three walls and hangs the hand tree on the global model state. Since that
// state outlives the fixture while the tree is a member of it, TearDown has to detach each pointer
// into the tree again.
class DwqbResultTest : public ::testing::Test {
protected:
  Hand_Tree tree;
  // Null from the start, because a failed ASSERT in SetUp still leads to TearDown, which skips the
  // walls that were not created.
  DWQB_Line *wall[3] = {nullptr, nullptr, nullptr};
  DWQB_Part_Values values;

  void SetUp() override {
    // The model is global, so the build starts from a reset and the ids 1 to 3 can be used anew in
    // each test.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    Add_DWQB_Node(3, 4, 2);
    wall[0] = Add_DWQB_Line_Uniform(1, 1, 2, 1.0);
    wall[1] = Add_DWQB_Line_Uniform(2, 2, 3, 1.0);
    // Runs from node 3 back to node 1 and so closes the triangle.
    wall[2] = Add_DWQB_Line_Uniform(3, 3, 1, 1.0);
    ASSERT_NE(wall[0], nullptr);
    ASSERT_NE(wall[1], nullptr);
    ASSERT_NE(wall[2], nullptr);
    // Must come before the wiring below, as it would wipe the pointers. It also leaves the
    // integrals and flows at 0, so a test sets just the values it cares about.
    memset(&tree, 0, sizeof(tree));
    memset(&values, 0, sizeof(values));
    tree.root.kind = DWQB_Result_Group;
    tree.root.count = 2;
    tree.root.children = tree.root_children;
    for (int p = 0; p < 2; p++) {
      tree.root_children[p] = &tree.parts[p];
      tree.parts[p].kind = DWQB_Result_Group;
    }
    tree.parts[0].count = 2;
    tree.parts[0].children = tree.line_children;
    tree.parts[0].shear_count = 2;
    tree.parts[0].shear = tree.shear;
    tree.parts[1].count = 1;
    tree.parts[1].children = tree.line_children + 2;
    tree.parts[1].shear_count = 1;
    tree.parts[1].shear = tree.shear + 2;
    for (int i = 0; i < 3; i++) {
      DWQB_Result_Record *head = &tree.lines[i].head;
      head->kind = DWQB_Result_Line;
      head->count = 1;
      head->line = wall[i];
      head->shear = &tree.shear[i];
      tree.line_children[i] = head;
      tree.shear[i].flags = DWQB_Shear_Forward;
      tree.shear[i].line = wall[i];
      // Line and record refer to each other: head.line leads from the tree to the wall, and result
      // leads from the wall to its flows. Code that starts from a shear entry needs this second
      // link.
      wall[i]->result = &tree.lines[i];
    }
    DWQB_Model_State.results.root = &tree.root;
    // Tests that need part values point this at the fixture's own values; the others run with
    // none.
    DWQB_Model_State.stress_part_values = nullptr;
  }

  void TearDown() override {
    // Detach before the reset, so that neither the reset nor a later test can follow a pointer
    // into this fixture's tree.
    DWQB_Model_State.results.root = nullptr;
    DWQB_Model_State.stress_part_values = nullptr;
    for (int i = 0; i < 3; i++) {
      if (wall[i] != nullptr) wall[i]->result = nullptr;
    }
    Reset_DWQB_Model();
  }

  DWQB_Line_Tail &Tail(int i) { return tree.lines[i].tail; }
  // Works for groups and lines alike, since a line result begins with the same record type in its
  // head.
  double *Block(DWQB_Result_Record *record) { return record->integrals.v; }
};

// ---------------------------------------------------------------- walks

// Call log of the walk; each callback checks that it got its own user word.
std::string walk_log;
// The callbacks are free functions and cannot reach the fixture, so SetUp stores the address of
// the current tree here.
Hand_Tree *walk_tree = nullptr;
// Only the addresses matter. Slot 0 belongs to start and end, 1 to part and end_part, 2 to line
// and 3 to shear.
int user_tokens[4];
int stop_at_line = 0; // id of the line whose callback returns 0

std::string Name_Part(DWQB_Result_Record *part) {
  for (int p = 0; p < 2; p++) {
    if (part == &walk_tree->parts[p]) return std::to_string(p);
  }
  return "?";
}

// A wrong user word is written into the log, for example as "!u2", so the later comparison of the
// whole log fails and shows at which callback it happened.
void Check_User(void *user, int index) {
  if (user != &user_tokens[index]) walk_log += "!u" + std::to_string(index);
}

int Log_Start(DWQB_Result_Record *root, void *user) {
  Check_User(user, 0);
  walk_log += root == &walk_tree->root ? "S " : "S? ";
  return 1;
}
int Log_Part(DWQB_Result_Record *part, void *user) {
  Check_User(user, 1);
  walk_log += "P" + Name_Part(part) + " ";
  return 1;
}
int Log_Line(DWQB_Line *line, int32_t kind, void *user) {
  Check_User(user, 2);
  walk_log += "L" + std::to_string(line->id) + "k" + std::to_string(kind) + " ";
  // Returning 0 asks the walk to stop; the id was logged first, so the stopping line still appears
  // in the log.
  return line->id == stop_at_line ? 0 : 1;
}
int Log_Shear(DWQB_Shear_Entry *entry, void *user) {
  Check_User(user, 3);
  walk_log += "Q" + std::to_string(entry->line->id) + " ";
  return 1;
}
// Shares user slot 1 with Log_Part, as Log_End shares slot 0 with Log_Start.
int Log_End_Part(DWQB_Result_Record *part, void *user) {
  Check_User(user, 1);
  walk_log += "E" + Name_Part(part) + " ";
  return 1;
}
int Log_End(DWQB_Result_Record *root, void *user) {
  Check_User(user, 0);
  walk_log += root == &walk_tree->root ? "X" : "X?";
  return 1;
}
// Return value of Verdict_End, set by a test to see how the walk passes it on. SetUp puts it back
// to 1.
int End_Verdict = 1;
int Verdict_End(DWQB_Result_Record *root, void *) {
  walk_log += root == &walk_tree->root ? "X" : "X?";
  return End_Verdict;
}
int Refuse_End_Part(DWQB_Result_Record *, void *) {
  walk_log += "e";
  return 0;
}

class DwqbResultWalk : public DwqbResultTest {
protected:
  DWQB_Result_Visitor visitor;
  void SetUp() override {
    DwqbResultTest::SetUp();
    walk_log.clear();
    walk_tree = &tree;
    stop_at_line = 0;
    End_Verdict = 1;
    // Zeroed callbacks count as not set, so each test enables just the steps it wants. The user
    // words are filled in regardless.
    memset(&visitor, 0, sizeof(visitor));
    for (int i = 0; i < 4; i++) visitor.user[i] = &user_tokens[i];
  }
  void Full_Visitor() {
    visitor.start = Log_Start;
    visitor.part = Log_Part;
    visitor.line = Log_Line;
    visitor.shear = Log_Shear;
    visitor.end_part = Log_End_Part;
    visitor.end = Log_End;
  }
};

TEST_F(DwqbResultWalk, FullVisitorSeesPartsLinesAndEntriesInOrder) {
  Full_Visitor();
  // A no-stress line is still visited, and the callback learns its state from the kind alone.
  tree.lines[1].head.kind = DWQB_Result_Line_No_Stress;
  // The shear order of part 0 is the reverse of its line order.
  tree.shear[0].line = wall[1];
  tree.shear[1].line = wall[0];
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 1);
  // Within a part the lines come first in child order, then the shear entries in slice order, then
  // the part's end. The swapped entries give "Q2 Q1" after "L1 L2", which shows that the two
  // orders are independent.
  EXPECT_EQ(walk_log, "S P0 L1k1 L2k2 Q2 Q1 E0 P1 L3k1 Q3 E1 X");
}

TEST_F(DwqbResultWalk, LineCallbackStopsBeforeSecondPartEnds) {
  Full_Visitor();
  stop_at_line = 3;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 0);
  EXPECT_EQ(walk_log, "S P0 L1k1 L2k1 Q1 Q2 E0 P1 L3k1 ");
}

TEST_F(DwqbResultWalk, OnlyEndCallbackGivesItsVerdict) {
  // With no part, line or shear callback set, the walk still reaches the end step, and its answer
  // becomes the result.
  visitor.end = Verdict_End;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 1);
  EXPECT_EQ(walk_log, "X");
  walk_log.clear();
  End_Verdict = 0;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 0);
  EXPECT_EQ(walk_log, "X");
  walk_log.clear();
  // A nonzero verdict is reduced to 1 and not handed through as 7.
  End_Verdict = 7;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 1);
}

TEST_F(DwqbResultWalk, BadTreesGiveZero) {
  visitor.end = Verdict_End;
  DWQB_Model_State.results.root = nullptr;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 0);
  DWQB_Model_State.results.root = &tree.root;
  // A root of the wrong kind is refused before the end callback runs, which is why the log stays
  // empty here.
  tree.root.kind = DWQB_Result_Line;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 0);
  EXPECT_EQ(walk_log, "");
  tree.root.kind = DWQB_Result_Group;

  // A child that is not a group only matters when the parts are walked.
  tree.parts[1].kind = DWQB_Result_Line;
  // Just the end callback is set, so the children are not inspected and the wrong kind of part 1
  // goes unnoticed.
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 1);
  visitor.part = Log_Part;
  walk_log.clear();
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 0);
  // Part 0 was walked before the bad child was met, so a failed walk may already have had effects.
  // The end callback is not reached. A null child behaves the same way below.
  EXPECT_EQ(walk_log, "P0 ");
  tree.parts[1].kind = DWQB_Result_Group;
  tree.root_children[1] = nullptr;
  walk_log.clear();
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 0);
  EXPECT_EQ(walk_log, "P0 ");
}

TEST_F(DwqbResultWalk, PartWalkSkipsRootStepsAndEndPartDecides) {
  Full_Visitor();
  // The start and end callbacks are set but not called, so the log has neither S nor X.
  EXPECT_EQ(Walk_DWQB_Part(&tree.parts[1], &visitor), 1);
  EXPECT_EQ(walk_log, "P1 L3k1 Q3 E1 ");

  visitor.end_part = Refuse_End_Part;
  walk_log.clear();
  // The part's lines and entries have all been visited by the time end_part refuses; its 0 becomes
  // the result of the part walk.
  EXPECT_EQ(Walk_DWQB_Part(&tree.parts[0], &visitor), 0);
  EXPECT_EQ(walk_log, "P0 L1k1 L2k1 Q1 Q2 e");

  walk_log.clear();
  EXPECT_EQ(Walk_DWQB_Part(nullptr, &visitor), 0);
  // A line record is refused by its kind, before a callback is called.
  EXPECT_EQ(Walk_DWQB_Part(&tree.lines[0].head, &visitor), 0);
  EXPECT_EQ(walk_log, "");
}

TEST_F(DwqbResultWalk, ScaleCellFlowOverEveryShearEntry) {
  for (int i = 0; i < 3; i++) Tail(i).qT = 0.4 * (i + 1);
  double factor = 2.5;
  // The scaling function has the signature of a shear callback and takes its factor from the user
  // word, so it can be hung into a walk directly.
  visitor.shear = Scale_DWQB_Line_Cell_Flow;
  for (int i = 0; i < 4; i++) visitor.user[i] = &factor;
  EXPECT_EQ(Walk_DWQB_Result(&visitor), 1);
  // 0.4 * 2.5 = 1, so each line was scaled exactly once. Two entries for one line would scale it
  // twice, to 2.5 here.
  EXPECT_DOUBLE_EQ(Tail(0).qT, 1.0);
  EXPECT_DOUBLE_EQ(Tail(1).qT, 2.0);
  EXPECT_DOUBLE_EQ(Tail(2).qT, 3.0);

  // A missing entry, line, result or factor changes nothing and does not stop a walk.
  DWQB_Shear_Entry lone = {DWQB_Shear_Forward, nullptr};
  EXPECT_EQ(Scale_DWQB_Line_Cell_Flow(nullptr, &factor), 1);
  EXPECT_EQ(Scale_DWQB_Line_Cell_Flow(&lone, &factor), 1);
  EXPECT_EQ(Scale_DWQB_Line_Cell_Flow(&tree.shear[0], nullptr), 1);
  wall[0]->result = nullptr;
  EXPECT_EQ(Scale_DWQB_Line_Cell_Flow(&tree.shear[0], &factor), 1);
  EXPECT_DOUBLE_EQ(Tail(0).qT, 1.0);
}

TEST(DwqbResultCompareInt, SortsAscendingAcrossTheWholeRange) {
  // The extremes catch a comparison by plain 32-bit subtraction: 5 - INT32_MIN does not fit and
  // would turn the order round. The repeated -3 covers equal values.
  int32_t v[7] = {5, INT32_MIN, -3, INT32_MAX, 0, -3, INT32_MIN + 1};
  qsort(v, 7, sizeof(int32_t), Compare_Int);
  int32_t expected[7] = {INT32_MIN, INT32_MIN + 1, -3, -3, 0, 5, INT32_MAX};
  for (int i = 0; i < 7; i++) EXPECT_EQ(v[i], expected[i]) << i;
  int32_t a = 7, b = 3;
  // For these values the result is the difference itself, 7 - 3 = 4, not just a sign.
  EXPECT_EQ(Compare_Int(&a, &b), 4);
  EXPECT_EQ(Compare_Int(&b, &a), -4);
}

// ---------------------------------------------------------------- group sums

class DwqbResultSum : public DwqbResultTest {
protected:
  // Line i gets values 100*(i+1) + k in every slot k, so sums are readable.
  void Fill_Lines() {
    for (int i = 0; i < 3; i++) {
      double *v = Block(&tree.lines[i].head);
      for (int k = 0; k < DWQB_Integral_Count; k++) v[k] = 100.0 * (i + 1) + k;
    }
  }
};

TEST_F(DwqbResultSum, TwoLevelTreeByHand) {
  Fill_Lines();
  // Splits the slots into two families: the I1 sums and the extents leave this line out, while the
  // I2 sums still include it.
  tree.lines[1].head.kind = DWQB_Result_Line_No_Stress;
  // Line 2 carries no stress: its extents must not widen anything.
  double *l1 = Block(&tree.lines[0].head);
  double *l2 = Block(&tree.lines[1].head);
  double *l3 = Block(&tree.lines[2].head);
  l1[DWQB_I_YMIN] = -1;
  l1[DWQB_I_YMAX] = 2;
  l1[DWQB_I_ZMIN] = 0;
  l1[DWQB_I_ZMAX] = 1;
  l1[DWQB_I_TMIN] = 0.8;
  l1[DWQB_I_TMAX] = 1.0;
  l2[DWQB_I_YMIN] = -50;
  l2[DWQB_I_YMAX] = 50;
  l2[DWQB_I_ZMIN] = -50;
  l2[DWQB_I_ZMAX] = 50;
  l2[DWQB_I_TMIN] = 0.01;
  l2[DWQB_I_TMAX] = 9;
  l3[DWQB_I_YMIN] = 1;
  l3[DWQB_I_YMAX] = 3;
  l3[DWQB_I_ZMIN] = -2;
  l3[DWQB_I_ZMAX] = 0.5;
  l3[DWQB_I_TMIN] = 0.5;
  l3[DWQB_I_TMAX] = 1.2;
  // Old contents of the groups are cleared.
  for (int k = 0; k < DWQB_Integral_Count; k++) {
    Block(&tree.root)[k] = -7;
    Block(&tree.parts[0])[k] = -7;
    Block(&tree.parts[1])[k] = -7;
  }

  // One call on the root also fills the parts, which the root then adds up.
  Sum_DWQB_Result_Group(&tree.root);

  double *p0 = Block(&tree.parts[0]);
  double *p1 = Block(&tree.parts[1]);
  double *r = Block(&tree.root);
  for (int k = DWQB_I1_A; k <= DWQB_I1_ZZZ; k++) {
    EXPECT_DOUBLE_EQ(p0[k], 100 + k) << k;
    EXPECT_DOUBLE_EQ(p1[k], 300 + k) << k;
    EXPECT_DOUBLE_EQ(r[k], 400 + 2 * k) << k;
  }
  const int summed[] = {DWQB_I2_A,      DWQB_I2_Y,      DWQB_I2_YY,       DWQB_I2_ZZZ,
                        DWQB_I_IT_OPEN, DWQB_I_FURTHER, DWQB_I_PERIM_OUT, DWQB_I_PERIM_IN};
  for (int k : summed) {
    EXPECT_DOUBLE_EQ(p0[k], 300 + 2 * k) << k;
    EXPECT_DOUBLE_EQ(p1[k], 300 + k) << k;
    EXPECT_DOUBLE_EQ(r[k], 600 + 3 * k) << k;
  }
  // Not summed: the warping extremes, the stage values and the cell torsion term.
  const int untouched[] = {DWQB_I_WMIN, DWQB_I_WMAX, DWQB_I_W, DWQB_I_WZZ, 40, DWQB_I_IT_CELLS};
  for (int k : untouched) {
    // The lines hold nonzero values in these slots and the groups held -7, so a 0 shows both that
    // the slot was cleared and that nothing was added.
    EXPECT_EQ(p0[k], 0.0) << k;
    EXPECT_EQ(r[k], 0.0) << k;
  }
  // Part 0 takes line 1's extents only; the root widens them by line 3.
  EXPECT_DOUBLE_EQ(p0[DWQB_I_YMIN], -1);
  EXPECT_DOUBLE_EQ(p0[DWQB_I_YMAX], 2);
  EXPECT_DOUBLE_EQ(p0[DWQB_I_TMIN], 0.8);
  EXPECT_DOUBLE_EQ(p0[DWQB_I_TMAX], 1.0);
  EXPECT_DOUBLE_EQ(r[DWQB_I_YMIN], -1);
  EXPECT_DOUBLE_EQ(r[DWQB_I_YMAX], 3);
  EXPECT_DOUBLE_EQ(r[DWQB_I_ZMIN], -2);
  EXPECT_DOUBLE_EQ(r[DWQB_I_ZMAX], 1);
  EXPECT_DOUBLE_EQ(r[DWQB_I_TMIN], 0.5);
  EXPECT_DOUBLE_EQ(r[DWQB_I_TMAX], 1.2);
}

TEST_F(DwqbResultSum, GroupOfNoStressLinesGetsOnlyCentreLineValues) {
  Fill_Lines();
  tree.lines[0].head.kind = DWQB_Result_Line_No_Stress;
  tree.lines[1].head.kind = DWQB_Result_Line_No_Stress;
  Sum_DWQB_Result_Group(&tree.parts[0]);
  double *p0 = Block(&tree.parts[0]);
  // With no line that carries stress, the extents end up as 0 and not as some large start value of
  // the search.
  for (int k = DWQB_I1_A; k <= DWQB_I_TMAX; k++) EXPECT_EQ(p0[k], 0.0) << k;
  for (int k = DWQB_I2_A; k <= DWQB_I2_ZZZ; k++) EXPECT_DOUBLE_EQ(p0[k], 300 + 2 * k) << k;
  EXPECT_DOUBLE_EQ(p0[DWQB_I_IT_OPEN], 300 + 2 * DWQB_I_IT_OPEN);
  EXPECT_DOUBLE_EQ(p0[DWQB_I_PERIM_OUT], 300 + 2 * DWQB_I_PERIM_OUT);
  EXPECT_DOUBLE_EQ(p0[DWQB_I_PERIM_IN], 300 + 2 * DWQB_I_PERIM_IN);

  // The root sees part 0 as a group (kind 3): its zero extents count.
  Sum_DWQB_Result_Group(&tree.root);
  double *r = Block(&tree.root);
  EXPECT_DOUBLE_EQ(r[DWQB_I1_A], 300);
  EXPECT_DOUBLE_EQ(r[DWQB_I_YMIN], 0.0);
  EXPECT_DOUBLE_EQ(r[DWQB_I_YMAX], 300 + DWQB_I_YMAX);
}

TEST_F(DwqbResultSum, WarpingAddsWithoutClearing) {
  Fill_Lines();
  for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++) {
    Block(&tree.root)[k] = 1;
    Block(&tree.parts[0])[k] = 10;
    Block(&tree.parts[1])[k] = 20;
  }
  Block(&tree.root)[DWQB_I2_A] = 5; // outside the warping set: untouched
  // Unlike the group sum this adds to what the groups already hold, so a second call would count
  // the lines again.
  Sum_DWQB_Result_Warping(&tree.root);
  for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++) {
    EXPECT_DOUBLE_EQ(Block(&tree.parts[0])[k], 10 + 300 + 2 * k) << k;
    EXPECT_DOUBLE_EQ(Block(&tree.parts[1])[k], 20 + 300 + k) << k;
    // The root adds the finished parts, old contents included: 1 + (10 + 300 + 2k) + (20 + 300 +
    // k).
    EXPECT_DOUBLE_EQ(Block(&tree.root)[k], 1 + 30 + 600 + 3 * k) << k;
  }
  EXPECT_DOUBLE_EQ(Block(&tree.root)[DWQB_I2_A], 5);
  // The lines hold a nonzero value in this slot, so the 0 shows that the sum leaves it alone.
  EXPECT_DOUBLE_EQ(Block(&tree.root)[DWQB_I_TY_Q1], 0);
}

// ----------------------------------------------------------------
// interpolation

// Straight course plus the deviations at -0.6, -0.2, 0.2, 0.6.
TEST(DwqbResultInterpolate, HitsEndsAndInnerPoints) {
  const double d[4] = {0.3, -1.5, 2.25, 0.7};
  const double a = 2, b = -6;
  // At the ends the deviations have no weight, so the end values come out unchanged.
  EXPECT_DOUBLE_EQ(Interpolate_DWQB_Line_Function(d, a, b, -1.0), a);
  EXPECT_DOUBLE_EQ(Interpolate_DWQB_Line_Function(d, a, b, 1.0), b);
  const double at[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int i = 0; i < 4; i++) {
    // At -0.6 the straight part is (1.6 * 2 + 0.4 * -6) / 2 = 0.4, and the deviation 0.3 lifts the
    // value to 0.7.
    double straight = ((1 - at[i]) * a + (1 + at[i]) * b) / 2;
    EXPECT_NEAR(Interpolate_DWQB_Line_Function(d, a, b, at[i]), straight + d[i], 1e-12) << i;
  }
  // Without deviations the course is straight everywhere.
  const double none[4] = {0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(Interpolate_DWQB_Line_Function(none, a, b, 0.5), -4.0);
}

// Two ends and four inner points are six conditions, which fix a polynomial of degree five. The
// interpolation must therefore return the quintic between the points too.
TEST(DwqbResultInterpolate, ReproducesQuinticExactly) {
  auto p = [](double e) {
    return 1.5 - 2 * e + 0.5 * e * e + 3 * pow(e, 3) - pow(e, 4) + 2.5 * pow(e, 5);
  };
  const double at[4] = {-0.6, -0.2, 0.2, 0.6};
  double a = p(-1), b = p(1), d[4];
  // The function expects deviations from the chord between the end values, not the values
  // themselves.
  for (int i = 0; i < 4; i++) d[i] = p(at[i]) - ((1 - at[i]) * a + (1 + at[i]) * b) / 2;
  for (double e = -1.0; e <= 1.0001; e += 0.125) {
    EXPECT_NEAR(Interpolate_DWQB_Line_Function(d, a, b, e), p(e), 1e-12) << e;
  }
}

// ---------------------------------------------------------------- point values

class DwqbResultPoint : public DwqbResultTest {
protected:
  DWQB_Line *line = nullptr;
  void SetUp() override {
    DwqbResultTest::SetUp();
    // A tapered wall, t from 1 to 3, length 10, with linear unit flows:
    // q1 from 2 to 4, q2 from -1 to 1 (plus 0.5 at e = 0.2), qT 0.5.
    const double props[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};
    // The first two properties are the thicknesses at the two ends.
    line = Add_DWQB_Line(4, 0, 1, 3, props);
    ASSERT_NE(line, nullptr);
    // Set by hand, so the expected torsion values do not depend on the node coordinates.
    line->length = 10;
    // The new wall borrows the record of wall 0, so Tail(0) holds its flows, while the tree's
    // head.line still names wall 0.
    line->result = &tree.lines[0];
    DWQB_Line_Tail &t = Tail(0);
    t.F1[0] = 2;
    t.F1[1] = 4;
    t.F2[0] = -1;
    t.F2[1] = 1;
    // Slots 0 and 1 are the end values; the inner deviations start at slot 2, so slot 4 is the
    // point 0.2.
    t.F2[4] = 0.5;
    t.qT = 0.5;
    Block(&tree.lines[0].head)[DWQB_I_IT_OPEN] = 5;
    Block(&tree.root)[DWQB_I_IT_OPEN] = 20;
    Block(&tree.root)[DWQB_I_IT_CELLS] = 30;
    values.alpha = 0.3;
    DWQB_Model_State.stress_part_values = &values;
  }
  void TearDown() override {
    // This wall is not in the wall array, so the base TearDown would not detach it; it must be
    // done before the model is reset there.
    if (line != nullptr) line->result = nullptr;
    DwqbResultTest::TearDown();
  }
};

TEST_F(DwqbResultPoint, PlainValues) {
  double out[5];
  // e = 0.2: t = 2.2, q1 = 3.2, q2 = 0.2 + 0.5.
  EXPECT_EQ(Get_DWQB_Line_Shear_Values(line, 0.2, 0.0, 0, 0, out), 1);
  EXPECT_NEAR(out[0], 3.2, 1e-12);
  EXPECT_NEAR(out[1], 0.7, 1e-12);
  EXPECT_DOUBLE_EQ(out[2], 0.5);
  // The line's own open term over the tree's total times the length: 5 / ((20 + 30) * 10) = 0.01.
  EXPECT_DOUBLE_EQ(out[3], 5.0 / (50.0 * 10.0));
  EXPECT_NEAR(out[4], 1 / 2.2, 1e-12);
}

TEST_F(DwqbResultPoint, AngleTurnAndPrincipalFlag) {
  struct Case {
    double angle;
    int32_t principal;
    double theta; // the turn expected
  } cases[] = {{M_PI / 2, 0, M_PI / 2}, {0.2, 0, 0.2}, {0.2, 1, 0.5}, {0.0, 1, 0.3}};
  for (const Case &c : cases) {
    double out[5];
    // e = 0: q1 = 3, q2 = 0 + 0.5 * the inner-point weight at 0 (0.5859375).
    double q1 = 3, q2 = 0.5 * 0.5859375;
    EXPECT_EQ(Get_DWQB_Line_Shear_Values(line, 0.0, c.angle, c.principal, 0, out), 1);
    EXPECT_NEAR(out[0], q1 * cos(c.theta) + q2 * sin(c.theta), 1e-12) << c.angle;
    EXPECT_NEAR(out[1], -q1 * sin(c.theta) + q2 * cos(c.theta), 1e-12) << c.angle;
    // Only the pair q1, q2 is turned like a vector; the cell flow stays as it is.
    EXPECT_DOUBLE_EQ(out[2], 0.5);
  }
}

TEST_F(DwqbResultPoint, StressFlagDividesByThickness) {
  double out[5];
  // e = -0.5: t = 1.5, q1 = 2.5, q2 = -0.5 + 0.5 * l(-0.5) with the
  // Lagrange weight of the point 0.2 on the nodes -1, -0.6, -0.2, 0.2, 0.6, 1.
  const double nodes[5] = {-1, -0.6, -0.2, 0.6, 1};
  double l = 1;
  for (double n : nodes) l *= (-0.5 - n) / (0.2 - n);
  EXPECT_EQ(Get_DWQB_Line_Shear_Values(line, -0.5, 0.0, 0, 1, out), 1);
  EXPECT_NEAR(out[0], 2.5 / 1.5, 1e-12);
  EXPECT_NEAR(out[1], (-0.5 + 0.5 * l) / 1.5, 1e-12);
  EXPECT_NEAR(out[2], 0.5 / 1.5, 1e-12);
  // In stress mode this slot changes its formula to thickness over the tree's total, 1.5 / (20 +
  // 30), and the length drops out.
  EXPECT_NEAR(out[3], 1.5 / 50.0, 1e-12); // surface stress of the open walls
  EXPECT_NEAR(out[4], 1 / 1.5, 1e-12);
}

TEST_F(DwqbResultPoint, TorsionValueNeedsTreeConstantAndLength) {
  double out[5];
  Block(&tree.root)[DWQB_I_IT_OPEN] = 0;
  Block(&tree.root)[DWQB_I_IT_CELLS] = 0;
  Get_DWQB_Line_Shear_Values(line, 0.0, 0.0, 0, 0, out);
  // Without a torsion constant in the tree the value is 0 and not a division by zero, in both
  // modes.
  EXPECT_EQ(out[3], 0.0);
  Get_DWQB_Line_Shear_Values(line, 0.0, 0.0, 0, 1, out);
  EXPECT_EQ(out[3], 0.0);

  Block(&tree.root)[DWQB_I_IT_CELLS] = 25;
  line->length = 0;
  Get_DWQB_Line_Shear_Values(line, 0.0, 0.0, 0, 0, out);
  EXPECT_EQ(out[3], 0.0);
  Get_DWQB_Line_Shear_Values(line, 0.0, 0.0, 0, 1, out);
  // A length of 0 spoils the flow form only. The stress form is t over the constant, here t = 2 at
  // the middle and 0 + 25 below.
  EXPECT_DOUBLE_EQ(out[3], 2.0 / 25.0);

  line->length = 10;
  DWQB_Model_State.results.root = nullptr;
  Get_DWQB_Line_Shear_Values(line, 0.0, 0.0, 0, 0, out);
  EXPECT_EQ(out[3], 0.0);
  // Without a tree only the torsion value is lost; the flows come from the line's own result.
  EXPECT_NEAR(out[0], 3.0, 1e-12);
}

TEST_F(DwqbResultPoint, ZeroThicknessGivesNoStress) {
  const double props[9] = {0, 2, 0, 0, 0, 0, 0, 0, 0};
  DWQB_Line *thin = Add_DWQB_Line(5, 0, 2, 3, props);
  ASSERT_NE(thin, nullptr);
  thin->length = 2;
  thin->result = &tree.lines[2];
  Tail(2).F1[0] = 4;
  Tail(2).F1[1] = 4;
  double out[5];
  // At e = -1 the thickness is exactly 0, so the flow of 4 has no stress. The result is 0 and the
  // call still reports 1.
  EXPECT_EQ(Get_DWQB_Line_Shear_Values(thin, -1.0, 0.0, 0, 1, out), 1);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[4], 0.0);
  EXPECT_TRUE(std::isfinite(out[1]));
  // Not covered by TearDown, which clears only the three walls of the fixture.
  thin->result = nullptr;
}

// ---------------------------------------------------------------- extremes

class DwqbResultExtremes : public DwqbResultTest {
protected:
  void SetUp() override {
    DwqbResultTest::SetUp();
    // Two walls of part 0 with linear flows; part 1 is emptied.
    tree.parts[1].count = 0;
    tree.parts[1].shear_count = 0;
    wall[0]->length = 4;
    wall[1]->length = 2;
    // Twice the thickness of wall 0, so flow mode and stress mode give different extremes.
    wall[1]->t1 = wall[1]->t2 = 2;
    Tail(0).F1[0] = -2;
    Tail(0).F1[1] = 4;
    Tail(0).F2[0] = 1;
    Tail(0).F2[1] = 1;
    Tail(0).qT = 0.25;
    Tail(1).F1[0] = 1;
    Tail(1).F1[1] = 3;
    Tail(1).F2[0] = -5;
    Tail(1).F2[1] = 0;
    Tail(1).qT = -0.5;
    Block(&tree.lines[0].head)[DWQB_I_IT_OPEN] = 1;
    Block(&tree.lines[1].head)[DWQB_I_IT_OPEN] = 2;
    Block(&tree.root)[DWQB_I_IT_OPEN] = 10;
    values.alpha = 0.3;
    DWQB_Model_State.stress_part_values = &values;
  }
  void Expect(const double *got, const double *want, const char *what) {
    for (int i = 0; i < 5; i++) EXPECT_NEAR(got[i], want[i], 1e-12) << what << " " << i;
  }
};

TEST_F(DwqbResultExtremes, TwoLinesByHand) {
  double lo[5], hi[5];
  EXPECT_EQ(Calc_DWQB_Point_Value_Extremes(0, 5, lo, 0.0, hi, 0), 1);
  // Each of the five values has its own minimum, possibly from different lines: -2 from wall 0, -5
  // from wall 1. The fourth is 1 / (10 * 4) for wall 0 against 2 / (10 * 2) for wall 1.
  const double lo_flow[5] = {-2, -5, -0.5, 1.0 / 40, 0.5};
  const double hi_flow[5] = {4, 1, 0.25, 2.0 / 20, 1};
  Expect(lo, lo_flow, "flow min");
  Expect(hi, hi_flow, "flow max");

  EXPECT_EQ(Calc_DWQB_Point_Value_Extremes(0, 5, lo, 0.0, hi, 1), 1);
  // Wall 1 is divided by its thickness 2, so -5 becomes -2.5 and -0.5 becomes -0.25. The fourth
  // value is now thickness over 10.
  const double lo_stress[5] = {-2, -2.5, -0.25, 0.1, 0.5};
  const double hi_stress[5] = {4, 1, 0.25, 0.2, 1};
  Expect(lo, lo_stress, "stress min");
  Expect(hi, hi_stress, "stress max");

  // A quarter turn maps (q1, q2) to (q2, -q1); mode 1 adds the principal angle.
  const double lo_turn[5] = {-5, -4, -0.5, 1.0 / 40, 0.5};
  // q2 runs from -5 to 1 and takes the first place; -q1 runs from -4 to 2 and takes the second.
  const double hi_turn[5] = {1, 2, 0.25, 2.0 / 20, 1};
  EXPECT_EQ(Calc_DWQB_Point_Value_Extremes(0, 3, lo, M_PI / 2, hi, 0), 1);
  Expect(lo, lo_turn, "turn min");
  Expect(hi, hi_turn, "turn max");
  // Alpha is 0.3, so the angle given is smaller by that much and the total is again a quarter
  // turn.
  EXPECT_EQ(Calc_DWQB_Point_Value_Extremes(1, 3, lo, M_PI / 2 - 0.3, hi, 0), 1);
  Expect(lo, lo_turn, "principal min");
  Expect(hi, hi_turn, "principal max");
}

TEST_F(DwqbResultExtremes, FewerThanTwoPointsSampleEleven) {
  // Line 1 alone with a bump at e = 0.2 only: its Lagrange weight peaks at
  // 1 there and dips to its minimum of the 11-point grid at e = 0.8.
  tree.parts[0].count = 1;
  memset(Tail(0).F1, 0, sizeof(Tail(0).F1));
  Tail(0).F1[4] = 1;
  const double nodes[5] = {-1, -0.6, -0.2, 0.6, 1};
  double dip = 1;
  for (double n : nodes) dip *= (0.8 - n) / (0.2 - n);
  // Counts below 2 fall back to 11 points, a step of 0.2 that hits both 0.2 and 0.8. The dip there
  // is -0.1008 / 0.12288, about -0.82.
  for (int32_t n : {1, 0, -4, 11}) {
    double lo[5], hi[5];
    EXPECT_EQ(Calc_DWQB_Point_Value_Extremes(0, n, lo, 0.0, hi, 0), 1);
    EXPECT_NEAR(hi[0], 1.0, 1e-12) << n;
    EXPECT_NEAR(lo[0], dip, 1e-12) << n;
  }
  // Two points see only the ends, where the function is 0.
  double lo[5], hi[5];
  Calc_DWQB_Point_Value_Extremes(0, 2, lo, 0.0, hi, 0);
  EXPECT_NEAR(hi[0], 0.0, 1e-12);
  EXPECT_NEAR(lo[0], 0.0, 1e-12);
}

TEST_F(DwqbResultExtremes, NoResultTreeGivesZeros) {
  DWQB_Model_State.results.root = nullptr;
  // Filled with 9 to show that the outputs are really written, and that no start value of the
  // search is left in them.
  double lo[5] = {9, 9, 9, 9, 9}, hi[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(Calc_DWQB_Point_Value_Extremes(0, 11, lo, 0.0, hi, 1), 1);
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(lo[i], 0.0);
    EXPECT_EQ(hi[i], 0.0);
  }
  // Missing outputs are simply not written.
  EXPECT_EQ(Calc_DWQB_Point_Value_Extremes(0, 11, nullptr, 0.0, nullptr, 0), 1);
}

// ---------------------------------------------------------------- normal
// stress

TEST_F(DwqbResultTest, NormalStressCoefficients) {
  // The 9s show that zeros are written when there are no part values, not that the array is left
  // alone.
  double out[3] = {9, 9, 9};
  Calc_DWQB_Normal_Stress_Coefficients(out, 1, 2); // no part values
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
  Calc_DWQB_Normal_Stress_Coefficients(nullptr, 1, 2);

  values.A = 10;
  values.yc = 1;
  values.zc = 2;
  values.alpha = M_PI / 6;
  values.I_xi = 100;
  values.I_eta = 50;
  DWQB_Model_State.stress_part_values = &values;
  // The point is the centre (yc, zc) itself, so both bending terms vanish and 1 / A = 0.1 remains.
  Calc_DWQB_Normal_Stress_Coefficients(out, 1, 2);
  EXPECT_DOUBLE_EQ(out[0], 0.1);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);

  // (4, 6): dy = 3, dz = 4; u = 3 cos 30 + 4 sin 30, v = 4 cos 30 - 3 sin 30.
  Calc_DWQB_Normal_Stress_Coefficients(out, 4, 6);
  double u = 1.5 * sqrt(3.0) + 2, v = 2 * sqrt(3.0) - 1.5;
  EXPECT_DOUBLE_EQ(out[0], 0.1);
  EXPECT_NEAR(out[1], v / 100, 1e-14);
  // The sign is negative for the eta term and positive for the xi term; u goes with I_eta and v
  // with I_xi.
  EXPECT_NEAR(out[2], -u / 50, 1e-14);

  values.alpha = 0;
  Calc_DWQB_Normal_Stress_Coefficients(out, 4, 6);
  // Without rotation v is dz = 4 and u is dy = 3.
  EXPECT_NEAR(out[1], 4.0 / 100, 1e-14);
  EXPECT_NEAR(out[2], -3.0 / 50, 1e-14);

  // A zero area or moment gives a zero coefficient instead of an infinite one, for each of the
  // three divisors.
  values.A = 0;
  values.I_xi = 0;
  values.I_eta = 0;
  out[0] = out[1] = out[2] = 9;
  Calc_DWQB_Normal_Stress_Coefficients(out, 4, 6);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
}

} // namespace
