// Filling, clearing, lookup, description table, extents, move and cache keys
// of the thin-walled section model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

namespace {

// Exercises the thin-walled section model held in the global DWQB_Model_State. Most tests fill the
// model through the Add_ or Build_ calls and then read the node and line lists, the section record
// or the returned values directly; the section key tests work on keys of their own. Because the
// model outlives a test, the fixture resets it before and after each one. Nodes have to be added
// before the lines that name them, since a line looks up its end ids at the moment it is added.
class DwqbModel : public ::testing::Test {
protected:
  void SetUp() override { Reset_DWQB_Model(); }
  void TearDown() override {
    // The hooks struct is a local of the test body and is gone by now, so the pointer is dropped
    // before anything can follow it.
    DWQB_Model_State.plo_hooks = nullptr;
    Reset_DWQB_Model();
    // Both modes go back to 0 explicitly, so that extended mode turned on in one test cannot
    // change how a later one measures extents.
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }
};

// Walks the chain itself, so a broken next link shows up as a wrong count.
int Node_Count() {
  int n = 0;
  for (DWQB_Node *node = DWQB_Model_State.first_node; node; node = node->next) n++;
  return n;
}

int Line_Count() {
  int n = 0;
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) n++;
  return n;
}

TEST_F(DwqbModel, ClearingEmptyModelAndReusingFreedRecords) {
  Clear_DWQB_Model();
  EXPECT_EQ(DWQB_Model_State.first_node, nullptr);
  EXPECT_EQ(DWQB_Model_State.first_line, nullptr);
  EXPECT_EQ(DWQB_Model_State.status, 0);

  DWQB_Node *a = Add_DWQB_Node(1, 0, 0);
  DWQB_Node *b = Add_DWQB_Node(2, 10, 0);
  DWQB_Line *l = Add_DWQB_Line_Uniform(1, 1, 2, 1.0);
  // Fills the record with values a fresh node never has, so a field that is not initialised on
  // reuse is caught below.
  a->use_count = 7;
  a->work = 9;
  a->data[2] = 3.0;
  a->acc[1] = 4.0;
  a->flags = 5;
  Clear_DWQB_Model();
  EXPECT_EQ(DWQB_Model_State.first_node, nullptr);
  EXPECT_EQ(DWQB_Model_State.last_node, nullptr);
  EXPECT_EQ(DWQB_Model_State.first_line, nullptr);
  EXPECT_EQ(DWQB_Model_State.last_line, nullptr);

  // The freed records come back, and nothing of the old contents remains.
  DWQB_Node *a2 = Add_DWQB_Node(11, 1, 2);
  DWQB_Node *b2 = Add_DWQB_Node(12, 3, 4);
  DWQB_Line *l2 = Add_DWQB_Line_Uniform(5, 11, 12, 2.0);
  // Equal addresses show that the records were reused, and in their old order: the first node of
  // the cleared model is the first one handed out again.
  EXPECT_EQ(a2, a);
  EXPECT_EQ(b2, b);
  EXPECT_EQ(l2, l);
  EXPECT_EQ(a2->id, 11);
  // Neither 7 nor 8: the count restarted at 0 and the new line l2 added one.
  EXPECT_EQ(a2->use_count, 1);
  EXPECT_EQ(a2->work, 0);
  EXPECT_EQ(a2->data[2], 0.0);
  EXPECT_EQ(a2->acc[1], 0.0);
  EXPECT_EQ(a2->flags, 0);
  EXPECT_EQ(a2->prev, nullptr);
  EXPECT_EQ(a2->next, b2);
  EXPECT_EQ(b2->prev, a2);
  EXPECT_EQ(b2->next, nullptr);
  EXPECT_EQ(DWQB_Model_State.last_node, b2);
  EXPECT_EQ(l2->start, a2);
  EXPECT_EQ(l2->end, b2);
  EXPECT_EQ(l2->next, nullptr);
  EXPECT_EQ(Node_Count(), 2);
  EXPECT_EQ(Line_Count(), 1);
}

TEST_F(DwqbModel, ClearKeepsSectionRecordResetRewritesIt) {
  DWQB_Section_Record &s = DWQB_Model_State.section;
  // After a reset the name is a single blank, not an empty string, and the idents are -1 rather
  // than 0.
  EXPECT_STREQ(s.table.name, " ");
  for (int i = 0; i < 3; i++) EXPECT_EQ(s.table.ident[i], -1);

  // The build comes before the fields are written, which leaves Clear as the one call between
  // writing and checking them.
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  strcpy(s.table.name, "HEA 200");
  s.table.flags = DWQB_Flag_Given_IT;
  s.cells = 2;
  s.values.v[DWQB_V_A] = 53.8;
  s.table.node_ids[0] = 42;
  Clear_DWQB_Model();
  EXPECT_STREQ(s.table.name, "HEA 200");
  EXPECT_EQ(s.table.flags, DWQB_Flag_Given_IT);
  EXPECT_EQ(s.values.v[DWQB_V_A], 53.8);

  s.table.line_count = 3;
  s.table.node_count = 4;
  Reset_DWQB_Model();
  EXPECT_STREQ(s.table.name, " ");
  EXPECT_EQ(s.table.flags, 0);
  // With the counts at 0, whatever the arrays still hold is stale. Readers have to go by the
  // counts, not by the array contents.
  EXPECT_EQ(s.table.line_count, 0);
  EXPECT_EQ(s.table.node_count, 0);
  EXPECT_EQ(s.cells, 0);
  for (int i = 0; i < DWQB_Value_Count; i++) EXPECT_EQ(s.values.v[i], 0.0) << i;
  EXPECT_EQ(s.table.node_ids[0], 42); // the description arrays keep their contents
}

struct Release_Log {
  int calls;
  void *handle;
  void *user;
};

// Shared by the hook and the test, so the test sets it back to zero before use.
Release_Log release_log;

void Log_Release(void *handle, void *user) {
  release_log.calls++;
  release_log.handle = handle;
  release_log.user = user;
}

TEST_F(DwqbModel, ClearReleasesPlasticHandleThroughHook) {
  int handle = 0, user = 0;
  DWQB_PLO_Hooks hooks = {nullptr, nullptr, Log_Release, &user};
  release_log = {0, nullptr, nullptr};
  DWQB_Model_State.plo_hooks = &hooks;
  // The address of a local is enough as a handle, because Log_Release records it without reading
  // through it.
  DWQB_Model_State.plastic_handle = &handle;
  DWQB_Model_State.plastic_flags = 3;
  Clear_DWQB_Model();
  EXPECT_EQ(release_log.calls, 1);
  EXPECT_EQ(release_log.handle, &handle);
  EXPECT_EQ(release_log.user, &user);
  EXPECT_EQ(DWQB_Model_State.plastic_handle, nullptr);
  EXPECT_EQ(DWQB_Model_State.plastic_flags, 0);

  // No handle: the hook is not called; no release function: nothing breaks.
  Clear_DWQB_Model();
  // Still 1, because the first Clear set the handle to null; this is what keeps a handle from
  // being released twice.
  EXPECT_EQ(release_log.calls, 1);
  // The hooks stay installed but have no release function; Clear then just drops the handle.
  hooks.release = nullptr;
  DWQB_Model_State.plastic_handle = &handle;
  Clear_DWQB_Model();
  EXPECT_EQ(DWQB_Model_State.plastic_handle, nullptr);
  EXPECT_EQ(DWQB_Model_State.plastic_sections[0], nullptr);
  EXPECT_EQ(DWQB_Model_State.plastic_sections[1], nullptr);
}

TEST_F(DwqbModel, LineBeforeItsNodesGivesStatus6UntilClear) {
  DWQB_Line *early = Add_DWQB_Line_Uniform(1, 1, 2, 1.0);
  EXPECT_EQ(DWQB_Model_State.status, 6);
  EXPECT_EQ(early->start, nullptr);
  EXPECT_EQ(early->end, nullptr);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  DWQB_Line *good = Add_DWQB_Line_Uniform(2, 1, 2, 1.0);
  EXPECT_EQ(good->start->id, 1);
  // The error sticks: a later line with both ends found does not set the status back to 0.
  EXPECT_EQ(DWQB_Model_State.status, 6);
  // The line without ends stays in the list, so code that walks the lines must expect null start
  // and end pointers.
  EXPECT_EQ(Line_Count(), 2);

  // One missing end is enough; the found end is still attached and counted.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  DWQB_Line *half = Add_DWQB_Line_Uniform(1, 1, 9, 1.0);
  EXPECT_EQ(DWQB_Model_State.status, 6);
  EXPECT_EQ(half->start, DWQB_Model_State.first_node);
  EXPECT_EQ(half->end, nullptr);
  EXPECT_EQ(half->start->use_count, 1);
  Clear_DWQB_Model();
  EXPECT_EQ(DWQB_Model_State.status, 0);
}

TEST_F(DwqbModel, LineRecordFromProperties) {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 20);
  // Entries 0 and 1 become t1 and t2, 3 and 4 become rot1 and rot2, and 5 to 8 become the four
  // fillets. Entry 2 is not checked here.
  double props[9] = {4, 6, 0, 0.1, 0.2, 1, 2, 3, 4};
  DWQB_Line *line = Add_DWQB_Line(7, 1, 1, 2, props);
  EXPECT_EQ(line->id, 7);
  EXPECT_EQ(line->kind, 1);
  EXPECT_EQ(line->t1, 4.0);
  EXPECT_EQ(line->t2, 6.0);
  EXPECT_EQ(line->t_mean, 5.0);
  EXPECT_EQ(line->rot1, 0.1);
  EXPECT_EQ(line->rot2, 0.2);
  for (int i = 0; i < 4; i++) EXPECT_EQ(line->fillet[i], i + 1.0);
  EXPECT_EQ(line->result, nullptr);
  EXPECT_EQ(line->part, nullptr);
  // Adding a line computes its geometry at once but leaves its outline pieces marked empty.
  for (int i = 0; i < DWQB_Outline_Pieces; i++)
    EXPECT_EQ(line->outline[i].flags, DWQB_Piece_Empty) << i;
  EXPECT_DOUBLE_EQ(line->geometry.length, 20.0);
  // The half thickness is 4/2 = 2 at the start and 6/2 = 3 at the end. hm is their mean, 2.5, and
  // hd the deviation from it, 0.5, so the ends are hm - hd and hm + hd.
  EXPECT_DOUBLE_EQ(line->geometry.hm, 2.5);
  EXPECT_DOUBLE_EQ(line->geometry.hd, 0.5);

  // Null properties are accepted: the thicknesses and fillets become 0 and the status stays 0.
  DWQB_Line *bare = Add_DWQB_Line(8, 0, 1, 2, nullptr);
  EXPECT_EQ(bare->t_mean, 0.0);
  EXPECT_EQ(bare->t1, 0.0);
  EXPECT_EQ(bare->t2, 0.0);
  EXPECT_EQ(bare->fillet[3], 0.0);
  EXPECT_EQ(DWQB_Model_State.status, 0);

  // The ids are given as 2, 1 to show that the direction of the line is kept and not sorted by id.
  DWQB_Line *uniform = Add_DWQB_Line_Uniform(9, 2, 1, 1.5);
  EXPECT_EQ(uniform->kind, 0);
  EXPECT_EQ(uniform->t1, 1.5);
  EXPECT_EQ(uniform->t2, 1.5);
  EXPECT_EQ(uniform->t_mean, 1.5);
  EXPECT_EQ(uniform->rot1, 0.0);
  EXPECT_EQ(uniform->start->id, 2);
}

TEST_F(DwqbModel, UseCountsOfLoopsAndDuplicateIds) {
  DWQB_Node *a = Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Line_Uniform(1, 1, 1, 1.0);
  // Both ends of the line are the same node, and each end counts once.
  EXPECT_EQ(a->use_count, 2);

  Reset_DWQB_Model();
  DWQB_Node *first = Add_DWQB_Node(5, 0, 0);
  DWQB_Node *other = Add_DWQB_Node(6, 10, 0);
  DWQB_Node *last = Add_DWQB_Node(5, 0, 10);
  DWQB_Line *line = Add_DWQB_Line_Uniform(1, 5, 6, 1.0);
  // Of two nodes with id 5 the one added later becomes the start.
  EXPECT_EQ(line->start, last);
  EXPECT_EQ(line->end, other);
  // Every node with a matching id is counted, although only the last match is attached. With
  // duplicate ids a count of 1 therefore does not prove that a line points to the node.
  EXPECT_EQ(first->use_count, 1);
  EXPECT_EQ(last->use_count, 1);
  EXPECT_EQ(other->use_count, 1);
  EXPECT_DOUBLE_EQ(line->geometry.z1, 10.0); // geometry from the node that was kept
}

TEST_F(DwqbModel, ExportSmallTable) {
  Add_DWQB_Node(10, 1.5, -2.25);
  Add_DWQB_Node(20, 3, 4);
  Add_DWQB_Node(30, -7, 0.1);
  Add_DWQB_Line_Uniform(100, 30, 10, 1.2);
  double props[9] = {1, 2, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(200, 0, 20, 30, props);
  const DWQB_Model_Table &t = DWQB_Model_State.section.table;
  EXPECT_EQ(Export_DWQB_Model_Table(), 0);
  EXPECT_EQ(t.node_count, 3);
  EXPECT_EQ(t.line_count, 2);
  const int ids[3] = {10, 20, 30};
  // The table stores single precision, so the expected values are float literals and can be
  // compared exactly, even for 0.1.
  const float ys[3] = {1.5f, 3.0f, -7.0f};
  const float zs[3] = {-2.25f, 4.0f, 0.1f};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(t.node_ids[i], ids[i]);
    EXPECT_EQ(t.node_y[i], ys[i]);
    EXPECT_EQ(t.node_z[i], zs[i]);
  }
  EXPECT_EQ(t.line_ids[0], 100);
  EXPECT_EQ(t.line_start[0], 2);
  EXPECT_EQ(t.line_end[0], 0);
  EXPECT_EQ(t.line_t[0], 1.2f);
  EXPECT_EQ(t.line_ids[1], 200);
  EXPECT_EQ(t.line_start[1], 1);
  EXPECT_EQ(t.line_end[1], 2);
  // The table has one thickness per line, the mean: (1 + 2) / 2 = 1.5.
  EXPECT_EQ(t.line_t[1], 1.5f);
  // The export leaves the position of each node in its work field, which is overwritten by the
  // next export.
  EXPECT_EQ(DWQB_Model_State.last_node->work, 2);

  // A line without its end node is written with -1.
  Add_DWQB_Line_Uniform(300, 10, 99, 1.0);
  // A missing end node is not an overflow, so the result is still 0. The second export starts
  // over: 3 lines, not 2 + 3.
  EXPECT_EQ(Export_DWQB_Model_Table(), 0);
  EXPECT_EQ(t.line_count, 3);
  EXPECT_EQ(t.line_start[2], 0);
  EXPECT_EQ(t.line_end[2], -1);
}

TEST_F(DwqbModel, ExportTableOverflow) {
  const DWQB_Model_Table &t = DWQB_Model_State.section.table;
  for (int i = 0; i < 101; i++) Add_DWQB_Node(i + 1, i, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, 1.0);
  // The result 1 reports that something did not fit; the entries that did fit are still written.
  EXPECT_EQ(Export_DWQB_Model_Table(), 1);
  EXPECT_EQ(t.node_count, 100);
  // When the nodes overflow, no lines are written, even though both ends of this one are in the
  // table.
  EXPECT_EQ(t.line_count, 0);
  EXPECT_EQ(t.node_ids[99], 100);
  // The 101st node still gets its position, 100, which is one past the last table entry.
  EXPECT_EQ(DWQB_Model_State.last_node->work, 100);

  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  for (int j = 0; j < 101; j++) Add_DWQB_Line_Uniform(j + 1, 1, 2, 1.0);
  // Here the nodes fit, so they are complete and the first 100 lines are kept.
  EXPECT_EQ(Export_DWQB_Model_Table(), 1);
  EXPECT_EQ(t.node_count, 2);
  EXPECT_EQ(t.line_count, 100);
  EXPECT_EQ(t.line_ids[99], 100);
  EXPECT_EQ(t.line_end[99], 1);

  // Exactly 100 of each still fits.
  Reset_DWQB_Model();
  for (int i = 0; i < 100; i++) Add_DWQB_Node(i + 1, i, 0);
  // The lines form a closed ring. For j = 99 the end id is 100 % 100 + 1 = 1, so the last line
  // returns to the first node, position 0.
  for (int j = 0; j < 100; j++) Add_DWQB_Line_Uniform(j + 1, j + 1, (j + 1) % 100 + 1, 1.0);
  EXPECT_EQ(Export_DWQB_Model_Table(), 0);
  EXPECT_EQ(t.node_count, 100);
  EXPECT_EQ(t.line_count, 100);
  EXPECT_EQ(t.line_end[99], 0);
}

TEST_F(DwqbModel, LineLookupAndCache) {
  Build_DWQB_I_Section(20, 10, 0.5, 1);
  DWQB_Line *web = Find_DWQB_Line(3);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->id, 3);
  EXPECT_EQ(web->start->id, 2);
  // A successful lookup remembers its line, and the next call asks for the same id to go through
  // that cache.
  EXPECT_EQ(DWQB_Model_State.cache_line, web);
  EXPECT_EQ(Find_DWQB_Line(3), web);
  // The outline is the array inside the line record, not a copy, so it is valid only as long as
  // the line is.
  EXPECT_EQ(Get_DWQB_Line_Outline(3), web->outline);
  EXPECT_EQ(Get_DWQB_Line_Outline(5), Find_DWQB_Line(5)->outline);
  EXPECT_EQ(Find_DWQB_Line(6), nullptr);
  EXPECT_EQ(Get_DWQB_Line_Outline(6), nullptr);
  // A lookup that found nothing must not spoil later lookups of an existing line.
  EXPECT_EQ(Find_DWQB_Line(3), web);

  // After clearing the cached record sits on the free list: it must not be found.
  Clear_DWQB_Model();
  EXPECT_EQ(Find_DWQB_Line(3), nullptr);
  EXPECT_EQ(Get_DWQB_Line_Outline(3), nullptr);
}

TEST_F(DwqbModel, MoveShiftsThenTurnsAndRebuildsGeometry) {
  Add_DWQB_Node(1, 1, 0);
  Add_DWQB_Node(2, 1, 5);
  Add_DWQB_Line_Uniform(1, 1, 2, 2.0);
  EXPECT_EQ(Move_DWQB_Model(1, 0, M_PI / 2), 1);
  DWQB_Node *a = DWQB_Model_State.first_node;
  DWQB_Node *b = a->next;
  // (1, 0) + (1, 0) = (2, 0), turned by 90 degrees: (0, 2).
  EXPECT_NEAR(a->y, 0.0, 1e-12);
  EXPECT_NEAR(a->z, 2.0, 1e-12);
  // (1, 5) + (1, 0) = (2, 5), turned by 90 degrees: (-5, 2). Turning before shifting would give
  // (-4, 1) instead.
  EXPECT_NEAR(b->y, -5.0, 1e-12);
  EXPECT_NEAR(b->z, 2.0, 1e-12);
  const DWQB_Line_Geometry &g = DWQB_Model_State.first_line->geometry;
  EXPECT_NEAR(g.y1, 0.0, 1e-12);
  EXPECT_NEAR(g.z1, 2.0, 1e-12);
  EXPECT_NEAR(g.y2, -5.0, 1e-12);
  EXPECT_NEAR(g.z2, 2.0, 1e-12);
  EXPECT_NEAR(g.length, 5.0, 1e-12);
  // The wall now runs from (0, 2) to (-5, 2), straight along negative y.
  EXPECT_NEAR(g.cos_a, -1.0, 1e-12);
  EXPECT_NEAR(g.hm, 1.0, 1e-12);
  EXPECT_EQ(g.tolerance, 0.001);
}

TEST_F(DwqbModel, MoveKeepsArcSagitta) {
  // The first line is a half circle from (10, 0) to (-10, 0), so its sagitta equals the radius in
  // size.
  Build_DWQB_Circular_Tube(10, 1);
  Move_DWQB_Model(5, 0, 0);
  const DWQB_Line_Geometry &g = DWQB_Model_State.first_line->geometry;
  EXPECT_NEAR(g.y1, 15.0, 1e-12);
  EXPECT_NEAR(g.y2, -5.0, 1e-12);
  // The sagitta is relative to the chord and must survive the rebuild unchanged; without it the
  // arc would become a straight wall.
  EXPECT_NEAR(g.sagitta, -10.0, 1e-12);
  // Only the size of R is checked, not its sign.
  EXPECT_NEAR(std::fabs(g.R), 10.0, 1e-9);
  EXPECT_NEAR(g.ym, 5.0, 1e-9); // circle centre moved with the nodes
  EXPECT_NEAR(g.zm, 0.0, 1e-9);
}

struct Extents_Case {
  double y1, z1, y2, z2, t;
  double ymin, zmin, ymax, zmax;
};

TEST_F(DwqbModel, ClassicExtentsOfWallRectangles) {
  const Extents_Case cases[] = {
      {0, 0, 100, 0, 10, 0, -5, 100, 5},  // horizontal wall
      {0, 0, 0, 50, 4, -2, 0, 2, 50},     // vertical wall
      {0, 0, 30, 40, 10, -4, -3, 34, 43}, // 3-4-5 slope: widened by 5*0.8 and 5*0.6
      {2, 3, 2, 3, 6, -1, 0, 5, 6},       // length 0: half thickness both ways
  };
  for (const Extents_Case &c : cases) {
    // There is no clear between the cases: each build starts a new model, otherwise the boxes
    // would grow into one another.
    Build_DWQB_Single_Wall(c.y1, c.z1, c.y2, c.z2, c.t);
    double ymin, zmin, ymax, zmax;
    // The result 1 means the box was measured from the walls, 0 that stored values were used.
    EXPECT_EQ(Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax), 1);
    EXPECT_NEAR(ymin, c.ymin, 1e-6);
    EXPECT_NEAR(zmin, c.zmin, 1e-6);
    EXPECT_NEAR(ymax, c.ymax, 1e-6);
    EXPECT_NEAR(zmax, c.zmax, 1e-6);
  }

  // I-section 20 x 10, flanges 1, web 0.5: flanges decide both directions.
  Build_DWQB_I_Section(20, 10, 0.5, 1);
  double ymin, zmin, ymax, zmax;
  EXPECT_EQ(Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax), 1);
  EXPECT_NEAR(ymin, -5, 1e-9);
  EXPECT_NEAR(ymax, 5, 1e-9);
  // The depth of 20 is measured between the flange centre lines at z = -10 and 10; half a flange
  // thickness, 0.5, comes on top.
  EXPECT_NEAR(zmin, -10.5, 1e-9);
  EXPECT_NEAR(zmax, 10.5, 1e-9);
}

TEST_F(DwqbModel, StoredExtentsWinWhenValid) {
  Build_DWQB_Single_Wall(0, 0, 100, 0, 10);
  double *v = DWQB_Model_State.section.values.v;
  // Chosen to differ from the wall's own box (0 to 100, -5 to 5), so the source of the result can
  // be told apart.
  v[DWQB_V_YMIN] = -1;
  v[DWQB_V_YMAX] = 2;
  v[DWQB_V_ZMIN] = -3;
  v[DWQB_V_ZMAX] = 4;
  double ymin, zmin, ymax, zmax;
  EXPECT_EQ(Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax), 0);
  EXPECT_EQ(ymin, -1);
  EXPECT_EQ(ymax, 2);
  EXPECT_EQ(zmin, -3);
  EXPECT_EQ(zmax, 4);

  // A flat stored box is not valid: the walls are measured.
  v[DWQB_V_ZMAX] = -3;
  EXPECT_EQ(Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax), 1);
  EXPECT_NEAR(zmax, 5, 1e-9);
  EXPECT_NEAR(ymax, 100, 1e-9);
}

TEST_F(DwqbModel, GeneralPathExtentsFromOutlines) {
  Set_DWQB_Extended_Mode(1);
  // Starting from 9 shows that the zeros for an empty model are really written.
  double ymin = 9, zmin = 9, ymax = 9, zmax = 9;
  EXPECT_EQ(Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax), 1);
  EXPECT_EQ(ymin, 0);
  EXPECT_EQ(zmin, 0);
  EXPECT_EQ(ymax, 0);
  EXPECT_EQ(zmax, 0);

  Build_DWQB_Single_Wall(0, 0, 100, 0, 10);
  EXPECT_EQ(Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax), 1);
  EXPECT_NEAR(ymin, 0, 1e-9);
  EXPECT_NEAR(ymax, 100, 1e-9);
  EXPECT_NEAR(zmin, -5, 1e-9);
  EXPECT_NEAR(zmax, 5, 1e-9);

  // A circular tube of radius 10, thickness 1: the outer circle has radius 10.5.
  Build_DWQB_Circular_Tube(10, 1);
  EXPECT_EQ(Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax), 1);
  EXPECT_NEAR(ymin, -10.5, 1e-6);
  EXPECT_NEAR(ymax, 10.5, 1e-6);
  EXPECT_NEAR(zmin, -10.5, 1e-6);
  EXPECT_NEAR(zmax, 10.5, 1e-6);
}

// A key with the given fixed code and variable bytes (none when empty).
DWQB_Section_Key Make_Key(int32_t code, const std::vector<unsigned char> &bytes) {
  DWQB_Section_Key key;
  // Zeroing the whole struct makes unset fields, and the bytes of the name after its terminator,
  // equal in all keys.
  memset(&key, 0, sizeof(key));
  key.fixed.code = code;
  strcpy(key.fixed.name, "IPE 200");
  key.fixed.length = (int32_t)bytes.size();
  if (!bytes.empty()) {
    // The caller owns this buffer and has to hand the key to Free_DWQB_Section_Key.
    key.data = static_cast<unsigned char *>(malloc(bytes.size()));
    memcpy(key.data, bytes.data(), bytes.size());
    key.capacity = (int32_t)bytes.size();
  }
  return key;
}

// Reduces a comparison result to -1, 0 or 1, for the cases where only the sign matters and not the
// size.
int Sign(int x) {
  return (x > 0) - (x < 0);
}

TEST_F(DwqbModel, SectionKeyComparison) {
  DWQB_Section_Key a = Make_Key(1, {1, 2, 3});
  DWQB_Section_Key b = Make_Key(1, {1, 2, 3});
  DWQB_Section_Key c = Make_Key(1, {1, 2, 4});
  DWQB_Section_Key d = Make_Key(2, {0, 0, 0});
  DWQB_Section_Key e = Make_Key(1, {});
  DWQB_Section_Key f = Make_Key(1, {});

  EXPECT_EQ(Compare_DWQB_Section_Key(nullptr, nullptr), 0);
  // A null key sorts below an existing one, and two null keys are equal.
  EXPECT_EQ(Compare_DWQB_Section_Key(nullptr, &a), -1);
  EXPECT_EQ(Compare_DWQB_Section_Key(&a, nullptr), 1);
  EXPECT_EQ(Compare_DWQB_Section_Key(&a, &b), 0);
  EXPECT_EQ(Sign(Compare_DWQB_Section_Key(&a, &c)), -1);
  EXPECT_EQ(Sign(Compare_DWQB_Section_Key(&c, &a)), 1);
  // The fixed part decides before the data (d's data are smaller).
  EXPECT_NE(Compare_DWQB_Section_Key(&a, &d), 0);
  // Which of the two codes sorts first is left open; swapping the arguments just has to flip the
  // sign.
  EXPECT_EQ(Sign(Compare_DWQB_Section_Key(&d, &a)), -Sign(Compare_DWQB_Section_Key(&a, &d)));
  EXPECT_EQ(Compare_DWQB_Section_Key(&e, &f), 0);
  f.fixed.mirror = 1;
  EXPECT_NE(Compare_DWQB_Section_Key(&e, &f), 0);

  // Equal fixed parts with a length but missing data: absent below present.
  unsigned char *kept = b.data;
  b.data = nullptr;
  EXPECT_EQ(Compare_DWQB_Section_Key(&b, &a), -1);
  EXPECT_EQ(Compare_DWQB_Section_Key(&a, &b), 1);
  // A plain struct copy made while the data pointer is null, so g owns nothing and is not in the
  // list of keys to free.
  DWQB_Section_Key g = b;
  EXPECT_EQ(Compare_DWQB_Section_Key(&b, &g), 0);
  b.data = kept;

  for (DWQB_Section_Key *k : {&a, &b, &c, &d, &e, &f}) Free_DWQB_Section_Key(k);
  // Free sets the pointer to null, which is what makes the second free harmless.
  EXPECT_EQ(a.data, nullptr);
  Free_DWQB_Section_Key(&a); // a second free does nothing
  Free_DWQB_Section_Key(nullptr);
}

TEST_F(DwqbModel, SectionKeyCopyGrowsBuffer) {
  DWQB_Section_Key source = Make_Key(7, {9, 8, 7, 6, 5});
  DWQB_Section_Key small = Make_Key(3, {1, 2});
  DWQB_Section_Key empty = Make_Key(0, {});

  EXPECT_EQ(Copy_DWQB_Section_Key(nullptr, &source), 0);
  EXPECT_EQ(Copy_DWQB_Section_Key(&small, nullptr), 0);
  // A refused copy leaves the target as it was.
  EXPECT_EQ(small.fixed.code, 3);

  EXPECT_EQ(Copy_DWQB_Section_Key(&small, &source), 1);
  // The buffer grows from 2 to the 5 bytes needed.
  EXPECT_EQ(small.capacity, 5);
  EXPECT_EQ(small.fixed.code, 7);
  EXPECT_EQ(small.fixed.length, 5);
  EXPECT_EQ(Compare_DWQB_Section_Key(&small, &source), 0);
  EXPECT_EQ(small.data[4], 5);

  // A shorter key fits the grown buffer: the capacity stays.
  DWQB_Section_Key shorter = Make_Key(4, {42});
  unsigned char *buffer = small.data;
  EXPECT_EQ(Copy_DWQB_Section_Key(&small, &shorter), 1);
  // The same address shows that nothing was reallocated. Only the first fixed.length bytes now
  // belong to the key; the other four are spare room.
  EXPECT_EQ(small.data, buffer);
  EXPECT_EQ(small.capacity, 5);
  EXPECT_EQ(small.fixed.length, 1);
  EXPECT_EQ(small.data[0], 42);
  // Equal although the capacities are 5 and 1: the capacity takes no part in the comparison.
  EXPECT_EQ(Compare_DWQB_Section_Key(&small, &shorter), 0);

  // Into a key without buffer; and an empty source copies only the fixed part.
  EXPECT_EQ(Copy_DWQB_Section_Key(&empty, &source), 1);
  EXPECT_EQ(empty.capacity, 5);
  EXPECT_EQ(Compare_DWQB_Section_Key(&empty, &source), 0);
  DWQB_Section_Key none = Make_Key(11, {});
  EXPECT_EQ(Copy_DWQB_Section_Key(&empty, &none), 1);
  EXPECT_EQ(empty.fixed.code, 11);
  EXPECT_EQ(empty.fixed.length, 0);
  // The buffer is kept for later copies even though the key now has no data, so it still has to be
  // freed.
  EXPECT_EQ(empty.capacity, 5);

  for (DWQB_Section_Key *k : {&source, &small, &empty, &shorter, &none}) Free_DWQB_Section_Key(k);
}

} // namespace
