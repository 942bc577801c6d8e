// Shear flows of parts and closed cells: the cell solvers, the line rule, the
// cells buffer and cell walk, the cell equations and the whole stage.
#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "zeklib/zekalloc.h"

namespace {

// ---------------------------------------------------------------- solvers

TEST(DwqbShearSolver, SolvesThreeRightHandSidesOfASymmetricSystem) {
  // M x = b with x1 = (1, 2, 3), x2 = (-1, 0, 1), x3 = (0.5, 0.5, 0.5).
  const double M[9] = {4, -1, 0, -1, 4, -1, 0, -1, 4};
  double matrix[9];
  memcpy(matrix, M, sizeof(matrix));
  double b1[3] = {2, 4, 10}, b2[3] = {-4, 0, 4}, b3[3] = {1.5, 1, 1.5};
  Solve_DWQB_Cell_System(matrix, b1, b2, b3, 3, 3);
  const double x1[3] = {1, 2, 3}, x2[3] = {-1, 0, 1};
  for (int i = 0; i < 3; i++) {
    EXPECT_NEAR(b1[i], x1[i], 1e-12);
    EXPECT_NEAR(b2[i], x2[i], 1e-12);
    EXPECT_NEAR(b3[i], 0.5, 1e-12);
  }
}

TEST(DwqbShearSolver, OtherModesSolveOnlyTheFirstRightHandSide) {
  double matrix[4] = {1, 2, 3, 4}; // not symmetric: elimination in row order
  double b1[2] = {5, 11}, b2[2] = {7, 8}, b3[2] = {9, 10};
  Solve_DWQB_Cell_System(matrix, b1, b2, b3, 2, 1);
  EXPECT_NEAR(b1[0], 1.0, 1e-12);
  EXPECT_NEAR(b1[1], 2.0, 1e-12);
  EXPECT_EQ(b2[0], 7.0);
  EXPECT_EQ(b2[1], 8.0);
  EXPECT_EQ(b3[0], 9.0);
  EXPECT_EQ(b3[1], 10.0);
}

TEST(DwqbShearSolver, ZeroPivotsGiveZeroComponents) {
  // A zero diagonal from the start: the row takes no part in the elimination.
  double matrix[4] = {0, 0, 0, 2};
  double b[2] = {5, 4};
  Solve_DWQB_Linear_System(matrix, b, 2);
  EXPECT_EQ(b[0], 0.0);
  EXPECT_NEAR(b[1], 2.0, 1e-12);

  // A dependent row loses its diagonal during the elimination.
  double singular[9] = {1, 1, 0, 1, 1, 0, 0, 0, 3};
  double c1[3] = {2, 2, 6}, c2[3] = {1, 1, 3}, c3[3] = {4, 4, -3};
  Solve_DWQB_Cell_System(singular, c1, c2, c3, 3, 3);
  EXPECT_EQ(c1[1], 0.0);
  EXPECT_NEAR(c1[0], 2.0, 1e-12);
  EXPECT_NEAR(c1[2], 2.0, 1e-12);
  EXPECT_EQ(c2[1], 0.0);
  EXPECT_NEAR(c2[0], 1.0, 1e-12);
  EXPECT_EQ(c3[1], 0.0);
  EXPECT_NEAR(c3[0], 4.0, 1e-12);
  EXPECT_NEAR(c3[2], -1.0, 1e-12);
}

// ---------------------------------------------------------------- line rule

struct Rule_Probe {
  int calls;
};

// e^k for k = 0 .. m-1, and a count of the points.
void Powers_Integrand(const DWQB_Line *, int m, double *out, double e, void *user) {
  static_cast<Rule_Probe *>(user)->calls++;
  double p = 1.0;
  for (int k = 0; k < m; k++) {
    out[k] = p;
    p *= e;
  }
}

TEST(DwqbShearLineRule, MeanOfPolynomialsUpToDegreeNineIsExact) {
  // segments: straight (0), one chord, three chords, and more than four
  // chords (limited to four sub-intervals).
  const struct {
    int32_t segments;
    int points;
  } cases[] = {{0, 5}, {1, 5}, {3, 15}, {8, 20}};
  for (const auto &c : cases) {
    DWQB_Line line;
    memset(&line, 0, sizeof(line));
    line.geometry.segments = c.segments;
    Rule_Probe probe = {0};
    double out[10];
    Integrate_DWQB_Line_Rule(&line, Powers_Integrand, &probe, 10, out);
    EXPECT_EQ(probe.calls, c.points) << "segments " << c.segments;
    for (int k = 0; k < 10; k++) {
      // The weights sum to 1: the rule gives the mean over e = -1 .. 1.
      double expected = (k % 2 == 0) ? 1.0 / (k + 1) : 0.0;
      EXPECT_NEAR(out[k], expected, 1e-13) << "segments " << c.segments << ", degree " << k;
    }
  }
}

// ---------------------------------------------------------------- hand-built results

// Result records of all lines of the model as one part, with its shear
// order (every line walked forwards; the first entry cut).
class DwqbShearFixture : public testing::Test {
protected:
  std::vector<DWQB_Line_Result> results;
  std::vector<DWQB_Result_Record *> children;
  std::vector<DWQB_Shear_Entry> entries;
  DWQB_Result_Record part;

  void TearDown() override {
    for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next)
      line->result = nullptr;
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  void Build_Part() {
    _Winged_Edge_Structure();
    int n = 0;
    for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) n++;
    results.assign(n, DWQB_Line_Result());
    memset(results.data(), 0, sizeof(DWQB_Line_Result) * n);
    children.assign(n, nullptr);
    entries.assign(n, DWQB_Shear_Entry());
    int i = 0;
    for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next, i++) {
      DWQB_Line_Result &r = results[i];
      r.head.kind = DWQB_Result_Line;
      r.head.count = 1;
      r.head.line = line;
      r.head.shear = &entries[i];
      r.head.integrals.v[DWQB_I2_A] = line->t_mean * line->geometry.length;
      line->result = &r;
      children[i] = &r.head;
      entries[i].flags = DWQB_Shear_Forward | (i == 0 ? DWQB_Shear_Cut | DWQB_Shear_First : 0);
      entries[i].line = line;
    }
    memset(&part, 0, sizeof(part));
    part.kind = DWQB_Result_Group;
    part.count = n;
    part.shear_count = n;
    part.children = children.data();
    part.shear = entries.data();
  }

  static DWQB_Line_Tail &Tail(int32_t id) { return Find_DWQB_Line(id)->result->tail; }
};

// ---------------------------------------------------------------- cells buffer

using DwqbShearCells = DwqbShearFixture;

TEST_F(DwqbShearCells, BufferGrowsByElevenAndKeepsTheLayout) {
  DWQB_Cells_Buffer &buffer = DWQB_Model_State.cells_buffer;
  Zek_Free(__FILE__, __LINE__, "test", buffer.entries);
  buffer.entries = nullptr;
  buffer.numbers = nullptr;
  buffer.capacity = 0;
  buffer.count = 0;

  Build_DWQB_Divided_Tube(20, 10, 1, 1);
  std::vector<DWQB_Line *> faces;
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next)
    faces.push_back(line);
  for (int i = 0; i < 13; i++) {
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(faces[i % 7], 0x10000 + i, nullptr), 1);
    EXPECT_EQ(buffer.count, i + 1);
    EXPECT_EQ(buffer.capacity, i < 12 ? 12 : 24);
    int n = buffer.count;
    // The numbers follow the entries; the matrix is n x n for the current count.
    EXPECT_EQ(static_cast<void *>(buffer.numbers),
              static_cast<void *>(buffer.entries + buffer.capacity));
    EXPECT_EQ(Get_DWQB_Cell_Matrix(), buffer.numbers);
    for (int k = 0; k < 3; k++) EXPECT_EQ(Get_DWQB_Cell_Rhs(k), buffer.numbers + n * n + k * n);
  }
  // The entries survive the growth; the whole block is writable.
  for (int i = 0; i < 13; i++) {
    EXPECT_EQ(buffer.entries[i].face, faces[i % 7]);
    EXPECT_EQ(buffer.entries[i].flags, 0x10000 + i);
  }
  for (int i = 0; i < buffer.capacity * (buffer.capacity + 3); i++) buffer.numbers[i] = 1.0;
  buffer.count = 0;
}

struct Walk_Log {
  std::vector<std::string> events;
  int stop_at_start; // the start step of this cell (1-based) returns 0
  int starts;
};

int Log_Start(DWQB_Line *face, int32_t flags, void *user) {
  Walk_Log *log = static_cast<Walk_Log *>(user);
  log->starts++;
  log->events.push_back("start " + std::to_string(face->id) + " " + std::to_string(flags & 0x30));
  return log->starts == log->stop_at_start ? 0 : 1;
}

int Log_Line(DWQB_Line *line, DWQB_Line *face, int32_t flags, void *user2) {
  Walk_Log *log = static_cast<Walk_Log *>(user2);
  // Side of the line on which the cell lies: L (left-side flags) or R.
  log->events.push_back("line " + std::to_string(line->id) +
                        ((flags & DWQB_Walk_Left) ? "L" : "R") + " of " + std::to_string(face->id));
  return 1;
}

int Log_End(DWQB_Line *face, int32_t, void *user) {
  static_cast<Walk_Log *>(user)->events.push_back("end " + std::to_string(face->id));
  return 1;
}

TEST_F(DwqbShearCells, WalkOfADividedTubeVisitsTheMiddleWallInBothCells) {
  Build_DWQB_Divided_Tube(20, 10, 1, 1);
  Build_Part();
  Walk_Log log = {{}, 0, 0};
  DWQB_Cell_Visitor visitor = {Log_Start, Log_Line, Log_End, &log, &log};
  EXPECT_EQ(Walk_DWQB_Part_Cells(&part, &visitor), 1);
  const std::vector<std::string> expected = {
      "start 1 32", "line 1L of 1", "line 5L of 1", "line 6L of 1", "line 7L of 1", "end 1",
      "start 2 32", "line 2L of 2", "line 3L of 2", "line 4L of 2", "line 7R of 2", "end 2"};
  EXPECT_EQ(log.events, expected);

  // A step that returns 0 ends the walk.
  Walk_Log stopped = {{}, 2, 0};
  DWQB_Cell_Visitor stopper = {Log_Start, Log_Line, Log_End, &stopped, &stopped};
  EXPECT_EQ(Walk_DWQB_Part_Cells(&part, &stopper), 0);
  ASSERT_EQ(stopped.events.size(), 7u);
  EXPECT_EQ(stopped.events.back(), "start 2 32");
}

TEST_F(DwqbShearCells, CollectsOneEntryPerCell) {
  const struct {
    const char *name;
    int cells;
  } cases[] = {{"I-section", 0}, {"tube", 1}, {"divided tube", 2}};
  for (const auto &c : cases) {
    if (c.cells == 0) Build_DWQB_I_Section(20, 10, 1, 1);
    if (c.cells == 1) Build_DWQB_RHS(20, 10, 1);
    if (c.cells == 2) Build_DWQB_Divided_Tube(20, 10, 1, 1);
    Build_Part();
    DWQB_Model_State.cells_buffer.count = 0;
    DWQB_Cell_Visitor collect = {REALLOC_DWQB_CELLS_BUFFER, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(Walk_DWQB_Part_Cells(&part, &collect), 1) << c.name;
    EXPECT_EQ(DWQB_Model_State.cells_buffer.count, c.cells) << c.name;
    for (int i = 0; i < DWQB_Model_State.cells_buffer.count; i++)
      EXPECT_NE(DWQB_Model_State.cells_buffer.entries[i].flags & DWQB_Face_Cell, 0) << c.name;
    for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next)
      line->result = nullptr;
  }
}

// ---------------------------------------------------------------- cell equations

using DwqbShearCellSystem = DwqbShearFixture;

TEST_F(DwqbShearCellSystem, DividedTubeCouplesTheCellsThroughTheMiddleWall) {
  // Two square cells 10 x 10 (walls t = 1, middle wall t = 2), origin at the
  // centre of the middle wall: lines of cell 1 are 1, 5, 6, 7, of cell 2 2, 3, 4, 7.
  Build_DWQB_Divided_Tube(20, 10, 1, 2);
  Build_Part();
  const double q1_t[7] = {3, -1, 2, 0.5, -2, 1, 4};
  const double q2_t[7] = {1, 1, -3, 2, 0, 0, -1};
  int i = 0;
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next, i++) {
    DWQB_Line_Tail &t = line->result->tail;
    t.ds_t = line->geometry.length / line->t_mean;
    t.q1_t = q1_t[i];
    t.q2_t = q2_t[i];
    t.F1[0] = t.F1[1] = 0.25 * i;
    t.F1[2] = 0.125; // an inner deviation: a cell flow leaves it alone
    // Sectorial increment about the origin: twice the swept triangle.
    t.w1 = 0.0;
    t.w2 = line->start->y * line->end->z - line->start->z * line->end->y;
  }
  DWQB_Cells_Buffer &buffer = DWQB_Model_State.cells_buffer;
  buffer.count = 0;
  DWQB_Cell_Visitor collect = {REALLOC_DWQB_CELLS_BUFFER, nullptr, nullptr, nullptr, nullptr};
  ASSERT_EQ(Walk_DWQB_Part_Cells(&part, &collect), 1);
  ASSERT_EQ(buffer.count, 2);
  memset(Get_DWQB_Cell_Matrix(), 0, 10 * sizeof(double));
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.line = Add_DWQB_Cell_Shear_Terms;
  ASSERT_EQ(Walk_DWQB_Part(&part, &visitor), 1);

  double *M = Get_DWQB_Cell_Matrix();
  EXPECT_DOUBLE_EQ(M[0], 35.0); // 10 + 10 + 10 + 10 / 2
  EXPECT_DOUBLE_EQ(M[3], 35.0);
  EXPECT_DOUBLE_EQ(M[1], -5.0); // -ds/t of the middle wall
  EXPECT_DOUBLE_EQ(M[2], -5.0);
  // Cell on the left side of a line: -1, on the right side: +1.
  double *b1 = Get_DWQB_Cell_Rhs(0), *b2 = Get_DWQB_Cell_Rhs(1), *b3 = Get_DWQB_Cell_Rhs(2);
  EXPECT_DOUBLE_EQ(b1[0], -(3 - 2 + 1 + 4));
  EXPECT_DOUBLE_EQ(b1[1], -(-1 + 2 + 0.5) + 4);
  EXPECT_DOUBLE_EQ(b2[0], -(1 + 0 + 0 - 1));
  EXPECT_DOUBLE_EQ(b2[1], -(1 - 3 + 2) - 1);
  EXPECT_DOUBLE_EQ(b3[0], 200.0); // twice the cell area
  EXPECT_DOUBLE_EQ(b3[1], 200.0);

  Solve_DWQB_Cell_System(M, b1, b2, b3, 2, 3);
  double x1[2] = {b1[0], b1[1]}, x3[2] = {b3[0], b3[1]};
  visitor.line = Apply_DWQB_Cell_Shear_Flows;
  ASSERT_EQ(Walk_DWQB_Part(&part, &visitor), 1);

  // The middle wall carries the difference of the two cell flows.
  DWQB_Line_Tail &mid = Tail(7);
  EXPECT_NEAR(mid.F1[0] - 1.5, x1[0] - x1[1], 1e-12);
  EXPECT_NEAR(mid.F1[1] - 1.5, x1[0] - x1[1], 1e-12);
  EXPECT_EQ(mid.F1[2], 0.125);
  EXPECT_NEAR(mid.qT, x3[0] - x3[1], 1e-12);
  // Bredt for two equal cells: x = 2A / (ds/t of the cell - ds/t of the middle wall).
  EXPECT_NEAR(x3[0], 200.0 / 30.0, 1e-12);
  EXPECT_NEAR(Tail(1).qT, 200.0 / 30.0, 1e-12);
  EXPECT_NEAR(Tail(1).qC, 200.0 / 30.0, 1e-12);

  // Compatibility in both cells: the integral of q/t ds and the warping
  // increments around each cell vanish after the correction.
  const int cell_lines[2][4] = {{1, 5, 6, 7}, {2, 3, 4, 7}};
  for (int c = 0; c < 2; c++) {
    double flow = 0.0, warping = 0.0;
    for (int id : cell_lines[c]) {
      DWQB_Line *line = Find_DWQB_Line(id);
      DWQB_Line_Tail &t = line->result->tail;
      double dir = (id == 7 && c == 1) ? -1.0 : 1.0; // counter-clockwise around the cell
      flow += dir * (q1_t[id - 1] + (t.F1[0] - 0.25 * (id - 1)) * t.ds_t);
      warping += dir * (t.w2 - t.w1);
    }
    EXPECT_NEAR(flow, 0.0, 1e-12) << "cell " << c;
    EXPECT_NEAR(warping, 0.0, 1e-10) << "cell " << c;
  }
}

TEST_F(DwqbShearCellSystem, LinesWithoutResultOrCellAddNothing) {
  Build_DWQB_I_Section(20, 10, 1, 1);
  Build_Part();
  DWQB_Model_State.cells_buffer.count = 0;
  ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(Find_DWQB_Line(1), DWQB_Face_Cell | 0x20, nullptr), 1);
  double *M = Get_DWQB_Cell_Matrix();
  M[0] = M[1] = M[2] = M[3] = 0.0;
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    line->result->tail.ds_t = 7.0;
    EXPECT_EQ(Add_DWQB_Cell_Shear_Terms(line, 1, nullptr), 1);
  }
  DWQB_Line *web = Find_DWQB_Line(3);
  web->result = nullptr;
  EXPECT_EQ(Add_DWQB_Cell_Shear_Terms(web, 1, nullptr), 1);
  EXPECT_EQ(Apply_DWQB_Cell_Shear_Flows(web, 1, nullptr), 1);
  for (int k = 0; k < 4; k++) EXPECT_EQ(M[k], 0.0);
}

// ---------------------------------------------------------------- continuity pass

using DwqbShearWarping = DwqbShearFixture;

TEST_F(DwqbShearWarping, TubeKeepsTheJumpAtTheCut) {
  Build_DWQB_RHS(20, 10, 1);
  Build_Part();
  const double w[4][2] = {{1, 4}, {10, 12}, {-3, -6}, {0, 5}};
  for (int id = 1; id <= 4; id++) {
    Tail(id).w1 = w[id - 1][0];
    Tail(id).w2 = w[id - 1][1];
  }
  testing::internal::CaptureStdout();
  _Calc_Part_Warping(&part);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // The cut entry 1 is fixed at its end node 2 with its own w2; the chain
  // follows; node 1 keeps the jump between line 4's end and line 1's start.
  EXPECT_DOUBLE_EQ(Tail(1).w1, 1.0);
  EXPECT_DOUBLE_EQ(Tail(1).w2, 4.0);
  EXPECT_DOUBLE_EQ(Tail(2).w1, 4.0);
  EXPECT_DOUBLE_EQ(Tail(2).w2, 6.0);
  EXPECT_DOUBLE_EQ(Tail(3).w1, 6.0);
  EXPECT_DOUBLE_EQ(Tail(3).w2, 3.0);
  EXPECT_DOUBLE_EQ(Tail(4).w1, 3.0);
  EXPECT_DOUBLE_EQ(Tail(4).w2, 8.0);
  for (const DWQB_Shear_Entry &entry : entries) EXPECT_NE(entry.flags & DWQB_Shear_Scratch, 0);
}

TEST_F(DwqbShearWarping, OpenSectionBecomesContinuousFromEitherDirection) {
  // I-section: chains from the free ends; line 2 (2-3) and line 5 (5-6) are
  // walked backwards from their free ends.
  Build_DWQB_I_Section(20, 10, 1, 1);
  Build_Part();
  const int32_t flags[5] = {
      DWQB_Shear_Forward | DWQB_Shear_Cut, DWQB_Shear_Backward | DWQB_Shear_Cut, DWQB_Shear_Forward,
      DWQB_Shear_Forward | DWQB_Shear_Cut, DWQB_Shear_Backward | DWQB_Shear_Cut};
  for (int i = 0; i < 5; i++) {
    entries[i].flags = flags[i];
    Tail(i + 1).w1 = 10.0 * i;
    Tail(i + 1).w2 = 10.0 * i + (i + 1);
  }
  testing::internal::CaptureStdout();
  _Calc_Part_Warping(&part);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Node 2 is fixed by line 1's end (1); line 2 leaves it, line 3 runs to node 5.
  EXPECT_DOUBLE_EQ(Tail(1).w2, 1.0);
  EXPECT_DOUBLE_EQ(Tail(2).w1, 1.0);
  EXPECT_DOUBLE_EQ(Tail(2).w2, 3.0);
  EXPECT_DOUBLE_EQ(Tail(3).w1, 1.0);
  EXPECT_DOUBLE_EQ(Tail(3).w2, 4.0);
  EXPECT_DOUBLE_EQ(Tail(4).w2, 4.0);
  EXPECT_DOUBLE_EQ(Tail(4).w1, 0.0);
  EXPECT_DOUBLE_EQ(Tail(5).w1, 4.0);
  EXPECT_DOUBLE_EQ(Tail(5).w2, 9.0);
}

TEST_F(DwqbShearWarping, UnreachedEntriesAreReported) {
  // Two separate walls in one part record: the second is never reached.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 3, 4, 1);
  Build_Part();
  entries[0].flags = DWQB_Shear_Forward;
  entries[1].flags = DWQB_Shear_Forward;
  Tail(2).w1 = 2.0;
  Tail(2).w2 = 3.0;
  testing::internal::CaptureStdout();
  _Calc_Part_Warping(&part);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "_Calc_Part_Warping: mlines(=1) != nlines(=2)\n");
  EXPECT_DOUBLE_EQ(Tail(2).w1, 2.0);
  EXPECT_DOUBLE_EQ(Tail(2).w2, 3.0);
}

// ---------------------------------------------------------------- flows of a part

using DwqbShearFlow = DwqbShearFixture;

TEST_F(DwqbShearFlow, LineIntegrandsOfAStraightLine) {
  // Line from (1, 0) to (4, 4): L = 5, t = 0.5; q1 = 2, q2 = 2 + e, qT = 1.5.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 1, 0);
  Add_DWQB_Node(2, 4, 4);
  Add_DWQB_Line_Uniform(1, 1, 2, 0.5);
  Build_Part();
  DWQB_Line_Tail &t = Tail(1);
  t.F1[0] = t.F1[1] = 2.0;
  t.F2[0] = 1.0;
  t.F2[1] = 3.0;
  t.qT = 1.5;
  double v[11];
  Integrate_DWQB_Line_Rule(
      Find_DWQB_Line(1),
      [](const DWQB_Line *line, int m, double *out, double e, void *) {
        Calc_DWQB_Line_Flow_Integrands(line, m, out, e);
      },
      nullptr, 11, v);
  // Integrals along the line: q/t ds, ds/t, the force components q dy and
  // q dz, qT times twice the swept area, and q q'/t ds.
  const double expected[11] = {20, 20, 10, 6, 6, 8, 8, 6, 40, 10 * (4 + 1.0 / 3), 40};
  for (int k = 0; k < 11; k++) EXPECT_NEAR(v[k], expected[k], 1e-12) << "integrand " << k;

  double few[11];
  for (double &x : few) x = -99.0;
  Calc_DWQB_Line_Flow_Integrands(Find_DWQB_Line(1), 3, few, 0.0);
  EXPECT_NEAR(few[2], 10.0, 1e-12);
  EXPECT_EQ(few[3], -99.0);
}

// Open statical moments of a straight constant-thickness line walked
// forwards from the entering values (Sxi, Seta), about the origin: start,
// end, and the deviations from the straight course at e = -0.6 .. 0.6.
void Fill_Open_Moments(DWQB_Line *line, double *S_xi, double *S_eta) {
  DWQB_Line_Tail &t = line->result->tail;
  double a = line->t_mean * line->geometry.length;
  double y1 = line->start->y, z1 = line->start->z, y2 = line->end->y, z2 = line->end->z;
  auto S = [&](double S0, double d1, double d2, double e) {
    double u = (e + 1) / 2;
    return S0 + a * u * (d1 + (d2 - d1) * u / 2);
  };
  double *F[2] = {t.F1, t.F2};
  double S0[2] = {*S_xi, *S_eta};
  double d1[2] = {y1, z1}, d2[2] = {y2, z2};
  const double inner[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int c = 0; c < 2; c++) {
    F[c][0] = S(S0[c], d1[c], d2[c], -1);
    F[c][1] = S(S0[c], d1[c], d2[c], 1);
    for (int k = 0; k < 4; k++) {
      double e = inner[k];
      F[c][2 + k] = S(S0[c], d1[c], d2[c], e) - ((1 - e) * F[c][0] + (1 + e) * F[c][1]) / 2;
    }
  }
  *S_xi = F[0][1];
  *S_eta = F[1][1];
}

TEST_F(DwqbShearFlow, TubeFlowsAreClosedByTheCell) {
  // 20 x 10 tube, t = 1, cut open at node 1: Iy = 3500/3, Iz = 10000/3.
  Build_DWQB_RHS(20, 10, 1);
  Build_Part();
  double S_xi = 0.0, S_eta = 0.0;
  for (int id = 1; id <= 4; id++) {
    DWQB_Line *line = Find_DWQB_Line(id);
    Fill_Open_Moments(line, &S_xi, &S_eta);
    line->result->tail.w1 = 0.0;
    line->result->tail.w2 = line->start->y * line->end->z - line->start->z * line->end->y;
  }
  part.integrals.v[DWQB_I2_A] = 60.0;
  const double Iy = 3500.0 / 3, Iz = 10000.0 / 3;
  DWQB_Part_Walk_Context context;
  memset(&context, 0, sizeof(context));
  context.section.Iy = context.part.Iy = Iy;
  context.section.Iz = context.part.Iz = Iz;
  context.part.I_xi = Iy;
  context.part.I_eta = Iz;
  context.cells = 2; // running count of the parts before
  // Left-overs of an earlier part in the cells buffer must not count.
  DWQB_Model_State.cells_buffer.count = 0;
  ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0, nullptr), 1);
  int32_t capacity = DWQB_Model_State.cells_buffer.capacity;
  for (int32_t i = 0; i < capacity * (capacity + 3); i++)
    DWQB_Model_State.cells_buffer.numbers[i] = 1000.0;
  EXPECT_EQ(Calc_DWQB_Part_Shear_Flows_Step(&part, &context), 1);

  EXPECT_EQ(part.cell_count, 1);
  EXPECT_EQ(context.cells, 3);
  // Vy: no flow at the middle of the walls parallel to z, S = 50 and 100
  // at the corners and the middle of the walls parallel to y; Vz likewise.
  auto q1 = [](int32_t id, double e) {
    const DWQB_Line_Tail &t = Tail(id);
    return Interpolate_DWQB_Line_Function(t.F1 + 2, t.F1[0], t.F1[1], e);
  };
  auto q2 = [](int32_t id, double e) {
    const DWQB_Line_Tail &t = Tail(id);
    return Interpolate_DWQB_Line_Function(t.F2 + 2, t.F2[0], t.F2[1], e);
  };
  const struct {
    int32_t id;
    double e, q1, q2;
  } points[] = {
      {1, -1, 50 / Iz, -50 / Iy},  {1, 0, 100 / Iz, 0},   {1, 1, 50 / Iz, 50 / Iy},
      {2, -1, 50 / Iz, 50 / Iy},   {2, 0, 0, 62.5 / Iy},  {2, 1, -50 / Iz, 50 / Iy},
      {3, -1, -50 / Iz, 50 / Iy},  {3, 0, -100 / Iz, 0},  {3, 1, -50 / Iz, -50 / Iy},
      {4, -1, -50 / Iz, -50 / Iy}, {4, 0, 0, -62.5 / Iy}, {4, 1, 50 / Iz, -50 / Iy},
  };
  for (const auto &p : points) {
    EXPECT_NEAR(q1(p.id, p.e), p.q1, 1e-12) << "line " << p.id << " e " << p.e;
    EXPECT_NEAR(q2(p.id, p.e), p.q2, 1e-12) << "line " << p.id << " e " << p.e;
  }
  // Around the cell the integral of q/t ds vanishes; ds/t is the wall's L/t.
  double q1_sum = 0.0, q2_sum = 0.0;
  for (int id = 1; id <= 4; id++) {
    q1_sum += Tail(id).q1_t;
    q2_sum += Tail(id).q2_t;
    EXPECT_NEAR(Tail(id).ds_t, Find_DWQB_Line(id)->geometry.length, 1e-12);
    // Bredt: unit-twist flow 2A / (ds/t) = 400 / 60 on every wall.
    EXPECT_NEAR(Tail(id).qT, 400.0 / 60, 1e-12);
  }
  EXPECT_NEAR(q1_sum, 0.0, 1e-12);
  EXPECT_NEAR(q2_sum, 0.0, 1e-12);
  // Warping: swept increments 100 less the cell flow times ds/t, continuous
  // around the whole tube (the cut closes).
  EXPECT_NEAR(Tail(1).w2 - Tail(1).w1, 100 - 400.0 / 60 * 20, 1e-10);
  EXPECT_NEAR(Tail(2).w2 - Tail(2).w1, 100 - 400.0 / 60 * 10, 1e-10);
  for (int id = 1; id <= 4; id++)
    EXPECT_NEAR(Tail(id).w2, Tail(id % 4 + 1).w1, 1e-10) << "line " << id;

  // Unit forces, Bredt's torsion term and the shear-coefficient integrals.
  const double *P = part.integrals.v;
  EXPECT_NEAR(P[DWQB_I_TY_Q1], 1.0, 1e-12);
  EXPECT_NEAR(P[DWQB_I_TZ_Q2], 1.0, 1e-12);
  EXPECT_NEAR(P[DWQB_I_TY_Q2], 0.0, 1e-12);
  EXPECT_NEAR(P[DWQB_I_TZ_Q1], 0.0, 1e-12);
  EXPECT_NEAR(P[DWQB_I_IT_CELLS], 160000.0 / 60, 1e-9);
  EXPECT_NEAR(P[DWQB_I_Q1Q1], 60 * 0.0273, 1e-12);
  EXPECT_NEAR(P[DWQB_I_Q2Q2], 60 * 183.0 / 2450, 1e-12);
  EXPECT_NEAR(P[DWQB_I_Q1Q2], 0.0, 1e-12);
  EXPECT_NEAR(context.flow_moments[0], 1.0, 1e-12);
  EXPECT_NEAR(context.quadratic[0], 0.0273, 1e-12);
  EXPECT_NEAR(context.cell_torsion, 160000.0 / 60, 1e-9);
  // A line's block: wall 1 carries half of Vy and a quarter of the torsion.
  const double *B = Find_DWQB_Line(1)->result->head.integrals.v;
  EXPECT_NEAR(B[DWQB_I_TY_Q1], 0.5, 1e-12);
  EXPECT_NEAR(B[DWQB_I_IT_CELLS], 400.0 / 60 * 100, 1e-9);
}

// ---------------------------------------------------------------- whole analysis

class DwqbShearAnalysis : public testing::Test {
protected:
  void SetUp() override {
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  static int Run() {
    testing::internal::CaptureStdout();
    int status = Calc_DWQB();
    testing::internal::GetCapturedStdout();
    return status;
  }

  static const DWQB_Line_Tail &Tail(int32_t id) { return Find_DWQB_Line(id)->result->tail; }
  static const double *Block(int32_t id) { return Find_DWQB_Line(id)->result->head.integrals.v; }
  static double Q1(int32_t id, double e) {
    const DWQB_Line_Tail &t = Tail(id);
    return Interpolate_DWQB_Line_Function(t.F1 + 2, t.F1[0], t.F1[1], e);
  }
  static double Q2(int32_t id, double e) {
    const DWQB_Line_Tail &t = Tail(id);
    return Interpolate_DWQB_Line_Function(t.F2 + 2, t.F2[0], t.F2[1], e);
  }
};

TEST_F(DwqbShearAnalysis, OpenISectionHasOpenFlowsOnly) {
  // Thin walls: the centre-line statical moments and the outline's second
  // moments agree to the order of t^2 / h^2.
  Build_DWQB_I_Section(20, 10, 0.1, 0.1);
  ASSERT_EQ(Run(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->cell_count, 0);
  ASSERT_EQ(root->count, 1);
  EXPECT_EQ(root->children[0]->cell_count, 0);
  for (int32_t id = 1; id <= 5; id++) {
    ASSERT_NE(Find_DWQB_Line(id)->result, nullptr);
    EXPECT_EQ(Tail(id).qT, 0.0) << "line " << id;
    EXPECT_EQ(Block(id)[DWQB_I_IT_CELLS], 0.0) << "line " << id;
  }
  // No flow at the free flange ends (nodes 1, 3, 4, 6).
  EXPECT_NEAR(Q2(1, -1), 0.0, 1e-12);
  EXPECT_NEAR(Q2(2, 1), 0.0, 1e-12);
  EXPECT_NEAR(Q2(4, -1), 0.0, 1e-12);
  EXPECT_NEAR(Q2(5, 1), 0.0, 1e-12);
  EXPECT_NEAR(Q1(1, -1), 0.0, 1e-12);
  // The web carries the unit shear force in z, the flanges the one in y.
  EXPECT_NEAR(Block(3)[DWQB_I_TZ_Q2], 1.0, 2e-3);
  EXPECT_NEAR(root->integrals.v[DWQB_I_TZ_Q2], 1.0, 2e-3);
  EXPECT_NEAR(root->integrals.v[DWQB_I_TY_Q1], 1.0, 2e-3);
  EXPECT_NEAR(Block(3)[DWQB_I_TY_Q1], 0.0, 1e-12);
  // Web flow at the neutral axis: (b tf hs/2 + tw (hs/2)^2 / 2) / Iy, Iy of the centre line.
  double Iy = 0.1 * 20 * 20 * 20 / 12 + 2 * 10 * 0.1 * 100;
  EXPECT_NEAR(std::fabs(Q2(3, 0)), (10 * 0.1 * 10 + 0.1 * 100 / 2) / Iy, 2e-3 * 15 / Iy);
}

TEST_F(DwqbShearAnalysis, TubeFlowIsContinuousSymmetricAndCompatible) {
  Build_DWQB_RHS(20, 10, 0.2);
  ASSERT_EQ(Run(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->cell_count, 1);
  double sum1 = 0.0, sum2 = 0.0;
  for (int32_t id = 1; id <= 4; id++) {
    ASSERT_NE(Find_DWQB_Line(id)->result, nullptr);
    int32_t next = id % 4 + 1;
    // Continuous at every corner, the corner of the cut included.
    EXPECT_NEAR(Tail(id).F1[1], Tail(next).F1[0], 1e-12) << "node after line " << id;
    EXPECT_NEAR(Tail(id).F2[1], Tail(next).F2[0], 1e-12) << "node after line " << id;
    sum1 += Tail(id).q1_t;
    sum2 += Tail(id).q2_t;
    EXPECT_NEAR(Tail(id).ds_t, Find_DWQB_Line(id)->geometry.length / 0.2, 1e-9);
  }
  // The integral of q/t around the cell vanishes (all walls counter-clockwise).
  EXPECT_NEAR(sum1, 0.0, 1e-12);
  EXPECT_NEAR(sum2, 0.0, 1e-12);
  // Vy runs parallel to walls 1 and 3: symmetric in each, opposite in the
  // two, and nothing at the middle of walls 2 and 4.
  for (double e : {0.3, 0.7, 1.0}) {
    EXPECT_NEAR(Q1(1, e), Q1(1, -e), 1e-12);
    EXPECT_NEAR(Q1(3, -e), -Q1(1, e), 1e-12);
  }
  EXPECT_NEAR(Q1(2, 0), 0.0, 1e-12);
  EXPECT_NEAR(Q1(4, 0), 0.0, 1e-12);
  // Corner and middle values of wall 1 by the thin-walled closed form.
  double Iz = 2 * 0.2 * 20 * 20 * 20 / 12 + 2 * 0.2 * 10 * 100;
  EXPECT_NEAR(Q1(1, -1), 0.2 * 50 / Iz, 2e-3 * 0.2 * 50 / Iz);
  EXPECT_NEAR(Q1(1, 0), 0.2 * 100 / Iz, 2e-3 * 0.2 * 100 / Iz);
  // Bredt: the torsion term of the cell is (2A)^2 / (ds/t).
  EXPECT_NEAR(root->integrals.v[DWQB_I_IT_CELLS], 400.0 * 400.0 / 300.0, 1e-9);
  EXPECT_NEAR(Tail(1).qT, Tail(2).qT, 1e-15);
}

// Tube 24 x 10 divided off the middle: cells 14 x 10 and 10 x 10.
void Build_Uneven_Divided_Tube() {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -14, -5);
  Add_DWQB_Node(2, 0, -5);
  Add_DWQB_Node(3, 10, -5);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Node(5, 0, 5);
  Add_DWQB_Node(6, -14, 5);
  for (int32_t id = 1; id <= 6; id++) Add_DWQB_Line_Uniform(id, id, id % 6 + 1, 0.2);
  Add_DWQB_Line_Uniform(7, 2, 5, 0.2);
}

TEST_F(DwqbShearAnalysis, DividedTubeMiddleWallCarriesTheDifference) {
  Build_Uneven_Divided_Tube();
  ASSERT_EQ(Run(), 0);
  const DWQB_Result_Record *root = DWQB_Model_State.results.root;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->cell_count, 2);
  for (int32_t id = 1; id <= 7; id++) ASSERT_NE(Find_DWQB_Line(id)->result, nullptr);
  // Cell flows: line 1 runs round the left cell, line 2 round the right one.
  double x_left = Tail(1).qC, x_right = Tail(2).qC;
  EXPECT_GT(x_left, x_right);
  EXPECT_NEAR(Tail(7).qC, x_left - x_right, 1e-12);
  EXPECT_NEAR(Tail(7).qT, Tail(1).qT - Tail(2).qT, 1e-15);
  // Unit twist: 48 x_l + ... with ds/t = L / 0.2: [240, -50; -50, 200] x = [280, 200].
  double det = 240.0 * 200.0 - 50.0 * 50.0;
  EXPECT_NEAR(x_left, (280.0 * 200.0 + 50.0 * 200.0) / det, 1e-9);
  EXPECT_NEAR(x_right, (240.0 * 200.0 + 50.0 * 280.0) / det, 1e-9);
  EXPECT_NEAR(root->integrals.v[DWQB_I_IT_CELLS], 280.0 * x_left + 200.0 * x_right, 1e-8);
  // Both cells compatible: the integrals of q/t ds around them vanish.
  double left = Tail(1).q1_t + Tail(5).q1_t + Tail(6).q1_t + Tail(7).q1_t;
  double right = Tail(2).q1_t + Tail(3).q1_t + Tail(4).q1_t - Tail(7).q1_t;
  EXPECT_NEAR(left, 0.0, 1e-12);
  EXPECT_NEAR(right, 0.0, 1e-12);
  // Flows balance at the nodes of the middle wall (node 2: 1 in, 2 and 7 out).
  EXPECT_NEAR(Tail(1).F2[1], Tail(2).F2[0] + Tail(7).F2[0], 1e-12);
  EXPECT_NEAR(Tail(1).F1[1], Tail(2).F1[0] + Tail(7).F1[0], 1e-12);
}

} // namespace
