// Winged-edge links, faces, parts and the cycle search of the thin-walled model.
#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

const int32_t Face_Bits = DWQB_Face_Cell | DWQB_Face_Outline;
// Side flags of walks started on a left side (1 + 8 + 32) and a right side (2 + 4 + 16),
// and of a right side passed by a walk started on a left side (2 + 4 + 32).
const int32_t Left_Walk = 41;
const int32_t Right_Walk = 22;
const int32_t Right_In_Left_Walk = 38;

class DwqbTopologyTest : public testing::Test {
protected:
  // Other suites leave released cycle items on the free list.
  void SetUp() override { Free_DWQB_Cycle_Buffers(); }
  void TearDown() override {
    Free_DWQB_Cycle_Buffers();
    Reset_DWQB_Model();
  }

  // Runs the structure and returns what it printed.
  static std::string Run_Structure() {
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    return testing::internal::GetCapturedStdout();
  }

  static std::string Run_Cycles() {
    testing::internal::CaptureStdout();
    Find_DWQB_Cycles();
    return testing::internal::GetCapturedStdout();
  }

  static DWQB_Line *Line(int32_t id) { return Find_DWQB_Line(id); }
};

// ---------------------------------------------------------------- faces and parts

TEST_F(DwqbTopologyTest, SingleWallIsOneOutlineFaceWithoutLinks) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  EXPECT_EQ(Run_Structure(), "");
  DWQB_Line *wall = Line(1);
  EXPECT_EQ(wall->part, wall);
  // One walk passes both sides: started on the left, turned round at the end.
  EXPECT_EQ(wall->left_face, wall);
  EXPECT_EQ(wall->right_face, wall);
  EXPECT_EQ(wall->left_flags, Left_Walk | DWQB_Face_Outline);
  EXPECT_EQ(wall->right_flags, Right_In_Left_Walk | DWQB_Face_Outline);
  EXPECT_EQ(wall->start_next, nullptr);
  EXPECT_EQ(wall->start_prev, nullptr);
  EXPECT_EQ(wall->end_prev, nullptr);
  EXPECT_EQ(wall->end_next, nullptr);
}

TEST_F(DwqbTopologyTest, RectangularTubeHasInnerCellAndOuterOutline) {
  Build_DWQB_RHS(20, 10, 1);
  EXPECT_EQ(Run_Structure(), "");
  DWQB_Line *first = Line(1);
  for (int32_t id = 1; id <= 4; id++) {
    SCOPED_TRACE(id);
    DWQB_Line *wall = Line(id);
    EXPECT_EQ(wall->part, first);
    // Walls run counter-clockwise: the inside is on their left.
    EXPECT_EQ(wall->left_flags, Left_Walk | DWQB_Face_Cell);
    EXPECT_EQ(wall->right_flags, Right_Walk | DWQB_Face_Outline);
    EXPECT_EQ(wall->left_face, first);
    EXPECT_EQ(wall->right_face, first);
  }
  // At node 2 line 1 arrives (outgoing angle pi) and line 2 leaves upwards (pi/2).
  EXPECT_EQ(Line(1)->end_prev, Line(2));
  EXPECT_EQ(Line(1)->end_next, Line(2));
  EXPECT_EQ(Line(2)->start_next, Line(1));
}

TEST_F(DwqbTopologyTest, DividedTubeHasTwoCellsAndOneOutline) {
  Build_DWQB_Divided_Tube(20, 10, 1, 0.5);
  EXPECT_EQ(Run_Structure(), "");
  for (int32_t id = 1; id <= 6; id++) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Line(id)->part, Line(1));
    EXPECT_EQ(Line(id)->left_flags & Face_Bits, DWQB_Face_Cell);
    EXPECT_EQ(Line(id)->right_flags & Face_Bits, DWQB_Face_Outline);
    EXPECT_EQ(Line(id)->right_face, Line(1));
  }
  // The left cell (walls 1, 7, 5, 6) is walked from wall 1, the right cell
  // (2, 3, 4 and the right side of 7) from wall 2.
  for (int32_t id : {1, 5, 6}) EXPECT_EQ(Line(id)->left_face, Line(1)) << id;
  for (int32_t id : {2, 3, 4}) EXPECT_EQ(Line(id)->left_face, Line(2)) << id;
  DWQB_Line *middle = Line(7);
  EXPECT_EQ(middle->left_face, Line(1));
  EXPECT_EQ(middle->right_face, Line(2));
  EXPECT_EQ(middle->left_flags, Left_Walk | DWQB_Face_Cell);
  EXPECT_EQ(middle->right_flags, Right_In_Left_Walk | DWQB_Face_Cell);
}

TEST_F(DwqbTopologyTest, ISectionLinksAroundWebNodeFollowAngles) {
  Build_DWQB_I_Section(20, 10, 0.5, 1);
  EXPECT_EQ(Run_Structure(), "");
  for (int32_t id = 1; id <= 5; id++) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Line(id)->part, Line(1));
    EXPECT_EQ(Line(id)->left_flags & Face_Bits, DWQB_Face_Outline);
    EXPECT_EQ(Line(id)->right_flags & Face_Bits, DWQB_Face_Outline);
    EXPECT_EQ(Line(id)->left_face, Line(1));
    EXPECT_EQ(Line(id)->right_face, Line(1));
  }
  // Node 2: line 2 leaves at 0, line 1 at pi, the web (line 3) at 3 pi / 2.
  DWQB_Line *l1 = Line(1), *l2 = Line(2), *l3 = Line(3);
  EXPECT_EQ(l2->start_next, l1);
  EXPECT_EQ(l2->start_prev, l3);
  EXPECT_EQ(l1->end_prev, l2);
  EXPECT_EQ(l1->end_next, l3);
  EXPECT_EQ(l3->start_next, l2);
  EXPECT_EQ(l3->start_prev, l1);
  // Node 5 at the bottom: line 5 at 0, the web arriving from above at pi / 2, line 4 at pi.
  DWQB_Line *l4 = Line(4), *l5 = Line(5);
  EXPECT_EQ(l3->end_prev, l5);
  EXPECT_EQ(l3->end_next, l4);
  EXPECT_EQ(l5->start_next, l3);
  EXPECT_EQ(l4->end_prev, l3);
  // The flange tips carry a single wall each and get no links.
  EXPECT_EQ(l1->start_next, nullptr);
  EXPECT_EQ(l1->start_prev, nullptr);
  EXPECT_EQ(l2->end_prev, nullptr);
  EXPECT_EQ(l2->end_next, nullptr);
  EXPECT_EQ(l4->start_next, nullptr);
  EXPECT_EQ(l5->end_next, nullptr);
}

TEST_F(DwqbTopologyTest, SeparateWallsFormTwoParts) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 3, 4, 1);
  EXPECT_EQ(Run_Structure(), "");
  EXPECT_EQ(Line(1)->part, Line(1));
  EXPECT_EQ(Line(2)->part, Line(2));
  EXPECT_EQ(Line(2)->left_face, Line(2));
  EXPECT_EQ(Line(2)->right_flags & Face_Bits, DWQB_Face_Outline);
}

TEST_F(DwqbTopologyTest, PartGrowsOverLinesListedOutOfOrder) {
  // Line 1 and line 3 meet only through line 2, which comes last in the list.
  Reset_DWQB_Model();
  for (int32_t id = 1; id <= 4; id++) Add_DWQB_Node(id, 10.0 * id, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(3, 3, 4, 1);
  Add_DWQB_Line_Uniform(2, 2, 3, 1);
  EXPECT_EQ(Run_Structure(), "");
  EXPECT_EQ(Line(1)->part, Line(1));
  EXPECT_EQ(Line(2)->part, Line(1));
  EXPECT_EQ(Line(3)->part, Line(1));
}

TEST_F(DwqbTopologyTest, CircularTubeCellIsFoundFromArcAreas) {
  // Two half circles: their chords enclose no area, only the arcs do.
  Build_DWQB_Circular_Tube(10, 1);
  EXPECT_EQ(Run_Structure(), "");
  for (int32_t id = 1; id <= 2; id++) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Line(id)->left_flags & Face_Bits, DWQB_Face_Cell);
    EXPECT_EQ(Line(id)->right_flags & Face_Bits, DWQB_Face_Outline);
  }
}

// An arc that leaves its node with a tangent far from its chord is sorted by
// the tangent: walls A (to +y, angle 0), B (to -y, angle pi) and the arc C
// whose chord points to +z but which leaves at about 217 degrees.
TEST_F(DwqbTopologyTest, ArcIsSortedByItsTangentAtTheNode) {
  struct Case {
    const char *name;
    bool arc_starts_at_node;
  };
  for (const Case &c : {Case{"arc leaves the node", true}, Case{"arc ends at the node", false}}) {
    SCOPED_TRACE(c.name);
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, -10, 0);
    Add_DWQB_Node(4, 0, 10);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 1, 3, 1);
    double props[9] = {1, 1, c.arc_starts_at_node ? 10.0 : -10.0, 0, 0, 0, 0, 0, 0};
    if (c.arc_starts_at_node)
      Add_DWQB_Line(3, 0, 1, 4, props);
    else
      Add_DWQB_Line(3, 0, 4, 1, props);
    Run_Structure();
    DWQB_Line *a = Line(1), *b = Line(2), *arc = Line(3);
    EXPECT_EQ(a->start_next, b);
    EXPECT_EQ(a->start_prev, arc);
    EXPECT_EQ(b->start_next, arc);
    EXPECT_EQ(b->start_prev, a);
    if (c.arc_starts_at_node) {
      EXPECT_EQ(arc->start_next, a);
      EXPECT_EQ(arc->start_prev, b);
    } else {
      EXPECT_EQ(arc->end_next, a);
      EXPECT_EQ(arc->end_prev, b);
    }
  }
}

TEST_F(DwqbTopologyTest, EulerCheckReportsWallsCrossingWithoutNode) {
  // A square with both diagonals: with a node where they cross the network
  // is plane (four cells); without it the faces do not fit.
  struct Case {
    bool centre_node;
    const char *printed;
  };
  const Case cases[] = {
      {true, ""},
      {false, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = "
              "4 + 1 - 6 - 1 = -2 != 0\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.centre_node);
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 2, 0);
    Add_DWQB_Node(3, 2, 2);
    Add_DWQB_Node(4, 0, 2);
    Add_DWQB_Line_Uniform(1, 1, 2, 0.1);
    Add_DWQB_Line_Uniform(2, 2, 3, 0.1);
    Add_DWQB_Line_Uniform(3, 3, 4, 0.1);
    Add_DWQB_Line_Uniform(4, 4, 1, 0.1);
    if (c.centre_node) {
      Add_DWQB_Node(5, 1, 1);
      for (int32_t corner = 1; corner <= 4; corner++)
        Add_DWQB_Line_Uniform(4 + corner, corner, 5, 0.1);
    } else {
      Add_DWQB_Line_Uniform(5, 1, 3, 0.1);
      Add_DWQB_Line_Uniform(6, 2, 4, 0.1);
    }
    EXPECT_EQ(Run_Structure(), c.printed);
    if (c.centre_node) {
      for (int32_t id = 1; id <= 4; id++) {
        EXPECT_EQ(Line(id)->left_flags & Face_Bits, DWQB_Face_Cell) << id;
        EXPECT_EQ(Line(id)->right_flags & Face_Bits, DWQB_Face_Outline) << id;
      }
    }
  }
}

// ---------------------------------------------------------------- cycles

// The items of one cycle as (a, b) node ids and line ids; checks that the
// chain is closed and every item is bound to a wall joining its nodes.
std::set<int32_t> Cycle_Line_Ids(int32_t cycle) {
  std::set<int32_t> ids;
  DWQB_Cycle_Item *first = DWQB_Model_State.cycles[cycle];
  EXPECT_NE(first, nullptr);
  if (first == nullptr) return ids;
  EXPECT_EQ(first->prev, nullptr);
  DWQB_Cycle_Item *item = first;
  for (; item != nullptr; item = item->next) {
    EXPECT_NE(item->line, nullptr);
    if (item->line == nullptr) continue;
    bool joins = (item->line->start == item->a && item->line->end == item->b) ||
                 (item->line->start == item->b && item->line->end == item->a);
    EXPECT_TRUE(joins) << "line " << item->line->id;
    ids.insert(item->line->id);
    if (item->next != nullptr) {
      EXPECT_EQ(item->next->prev, item);
      EXPECT_EQ(item->next->a, item->b) << "chain broken after line " << item->line->id;
    } else {
      EXPECT_EQ(item->b, first->a) << "chain not closed";
    }
  }
  return ids;
}

int Count_Cycle_Items(int32_t cycle) {
  int count = 0;
  for (DWQB_Cycle_Item *item = DWQB_Model_State.cycles[cycle]; item != nullptr; item = item->next)
    count++;
  return count;
}

int Count_Free_Items() {
  int count = 0;
  for (DWQB_Cycle_Item *item = DWQB_Model_State.free_items; item != nullptr; item = item->next)
    count++;
  return count;
}

TEST_F(DwqbTopologyTest, CyclesOfTubeIsOneCycleOfItsFourWalls) {
  Build_DWQB_RHS(20, 10, 1);
  EXPECT_EQ(Run_Cycles(), "");
  EXPECT_EQ(DWQB_Model_State.section.cells, 1);
  EXPECT_EQ(DWQB_Model_State.last_cycle, 0);
  EXPECT_EQ(Count_Cycle_Items(0), 4);
  EXPECT_EQ(Cycle_Line_Ids(0), (std::set<int32_t>{1, 2, 3, 4}));
  // Node 3 is reached from node 2 first and closed from node 4.
  DWQB_Tree_Record *tree = DWQB_Model_State.tree;
  EXPECT_EQ(tree[0].node->id, 1);
  EXPECT_EQ(tree[3].node->id, 3);
  EXPECT_EQ(tree[3].n_parents, 2);
  EXPECT_EQ(tree[3].parents[0]->node->id, 2);
  EXPECT_EQ(tree[3].parents[1]->node->id, 4);
}

TEST_F(DwqbTopologyTest, CyclesOfDividedTubeAreItsTwoCells) {
  Build_DWQB_Divided_Tube(20, 10, 1, 0.5);
  EXPECT_EQ(Run_Cycles(), "");
  EXPECT_EQ(DWQB_Model_State.section.cells, 2);
  EXPECT_EQ(DWQB_Model_State.last_cycle, 1);
  EXPECT_EQ(Cycle_Line_Ids(0), (std::set<int32_t>{1, 5, 6, 7}));
  EXPECT_EQ(Cycle_Line_Ids(1), (std::set<int32_t>{2, 3, 4, 7}));
  EXPECT_EQ(Count_Cycle_Items(0), 4);
  EXPECT_EQ(Count_Cycle_Items(1), 4);
}

TEST_F(DwqbTopologyTest, CyclesOfOpenOrSplitNetworks) {
  Build_DWQB_I_Section(20, 10, 0.5, 1);
  EXPECT_EQ(Run_Cycles(), "");
  EXPECT_EQ(DWQB_Model_State.section.cells, 0);
  EXPECT_EQ(DWQB_Model_State.last_cycle, -1);

  // A node the spanning tree never reaches ends the search with -1.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 3, 4, 1);
  Run_Cycles();
  EXPECT_EQ(DWQB_Model_State.section.cells, -1);
}

TEST_F(DwqbTopologyTest, ReleasedCycleItemsAreReused) {
  Build_DWQB_Divided_Tube(20, 10, 1, 0.5);
  Run_Cycles();
  Release_DWQB_Cycles();
  EXPECT_EQ(DWQB_Model_State.last_cycle, -1);
  EXPECT_EQ(DWQB_Model_State.cycles[0], nullptr);
  EXPECT_EQ(DWQB_Model_State.cycles[1], nullptr);
  EXPECT_EQ(Count_Free_Items(), 8);
  // A second search takes its items from the free list instead of allocating.
  Build_DWQB_RHS(20, 10, 1);
  Run_Cycles();
  EXPECT_EQ(Count_Free_Items(), 4);
  // A search without a release in between returns the old items first.
  Run_Cycles();
  EXPECT_EQ(Count_Free_Items(), 4);
  EXPECT_EQ(DWQB_Model_State.section.cells, 1);
}

// A ladder of n cells: bottom nodes 1 .. n+1 at z = 0, top nodes n+2 .. 2n+2
// at z = 1, rails and rungs.
void Build_Ladder(int32_t cells) {
  Reset_DWQB_Model();
  int32_t top = cells + 1;
  for (int32_t i = 0; i <= cells; i++) Add_DWQB_Node(1 + i, i, 0);
  for (int32_t i = 0; i <= cells; i++) Add_DWQB_Node(1 + top + i, i, 1);
  int32_t id = 1;
  for (int32_t i = 0; i < cells; i++) {
    Add_DWQB_Line_Uniform(id++, 1 + i, 2 + i, 0.1);
    Add_DWQB_Line_Uniform(id++, 1 + top + i, 2 + top + i, 0.1);
  }
  for (int32_t i = 0; i <= cells; i++) Add_DWQB_Line_Uniform(id++, 1 + i, 1 + top + i, 0.1);
}

// A centre node 1 with walls to nodes 2 .. n+1.
void Build_Star(int32_t walls) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  for (int32_t i = 0; i < walls; i++) {
    Add_DWQB_Node(2 + i, 10 * std::cos(0.1 * i), 10 * std::sin(0.1 * i));
    Add_DWQB_Line_Uniform(1 + i, 1, 2 + i, 0.1);
  }
}

// Node 1 with two children 2 and 3; together they reach n middle nodes
// (from 4 on, half of them each), and every middle node has a wall to the
// last node n + 4, which collects n parents.
void Build_Fan_In(int32_t middles) {
  Reset_DWQB_Model();
  int32_t sink = 4 + middles;
  for (int32_t id = 1; id <= sink; id++) Add_DWQB_Node(id, id, id % 3);
  int32_t line = 1;
  Add_DWQB_Line_Uniform(line++, 1, 2, 0.1);
  Add_DWQB_Line_Uniform(line++, 1, 3, 0.1);
  for (int32_t i = 0; i < middles; i++) Add_DWQB_Line_Uniform(line++, i % 2 ? 3 : 2, 4 + i, 0.1);
  for (int32_t i = 0; i < middles; i++) Add_DWQB_Line_Uniform(line++, 4 + i, sink, 0.1);
}

TEST_F(DwqbTopologyTest, CycleSearchStopsBeforeItsTablesOverflow) {
  struct Case {
    const char *name;
    void (*build)(int32_t);
    int32_t size;
    int32_t cells;
    const char *printed;
  };
  const Case cases[] = {
      {"ladder of 100 cells", Build_Ladder, 100, 100, ""},
      {"ladder of 101 cells", Build_Ladder, 101, -3, "Find_DWQB_Cycles: zu viele Zellen\n"},
      {"star of 50 walls", Build_Star, 50, 0, ""},
      {"star of 51 walls", Build_Star, 51, -3,
       "Find_DWQB_Cycles: zu viele Verzweigungen an Knoten 1\n"},
      {"node reached by 50 walls", Build_Fan_In, 50, 49, ""},
      {"node reached by 51 walls", Build_Fan_In, 51, -3,
       "Find_DWQB_Cycles: zu viele Verzweigungen an Knoten 55\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.build(c.size);
    EXPECT_EQ(Run_Cycles(), c.printed);
    EXPECT_EQ(DWQB_Model_State.section.cells, c.cells);
    if (c.cells > 0) {
      EXPECT_EQ(DWQB_Model_State.last_cycle, c.cells - 1);
      // The last cycle closes a square of the ladder, or joins two middle
      // nodes of the same side through their common parent.
      EXPECT_EQ(Count_Cycle_Items(c.cells - 1), 4);
    }
    Release_DWQB_Cycles();
  }
}

} // namespace
