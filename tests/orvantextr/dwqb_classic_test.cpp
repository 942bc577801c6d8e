// Classic analysis path of the thin-walled model: statical-moment walk, unit
// shear flows, closed cells, torsion constant, shear centre and warping.
#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"
#include "zeklib/zekalloc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const int Sy = 0, Qw = 5, Qz = 3, Qy = 4;

double Length(const DWQB_Line *line) {
  return std::hypot(line->end->y - line->start->y, line->end->z - line->start->z);
}

// Simpson integral of a line table over the line, scaled by 1/t when asked.
double Integral(const DWQB_Line *line, int table, bool over_t) {
  const double *f = line->table[table];
  double s = f[0] + f[10];
  for (int k = 1; k < 10; k++) s += (k % 2 ? 4.0 : 2.0) * f[k];
  return Length(line) / 30.0 * s / (over_t ? line->t_mean : 1.0);
}

// Force resultant (y, z) of a unit flow table over all lines.
void Resultant(int table, double *fy, double *fz) {
  *fy = *fz = 0.0;
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    double q = Integral(line, table, false), L = Length(line);
    *fy += q * (line->end->y - line->start->y) / L;
    *fz += q * (line->end->z - line->start->z) / L;
  }
}

// Sum of signed integrals of q/t over the lines of a loop (line id, sign).
double Loop_Integral(int table, const int (*loop)[2], int count) {
  double s = 0.0;
  for (int i = 0; i < count; i++)
    s += loop[i][1] * Integral(Find_DWQB_Line(loop[i][0]), table, true);
  return s;
}

// How a test reaches the classic shear-flow step.
enum Route {
  Direct,           // cycle search and thin-walled work values prepared here
  Driver,           // Calc_DWQB, both mode switches off
  Driver_Exact_Rect // Calc_DWQB with the exact-rectangle switch on
};

class DwqbClassicTest : public testing::TestWithParam<Route> {
protected:
  void SetUp() override {
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }
  void TearDown() override {
    DWQB_Model &m = DWQB_Model_State;
    Free_DWQB_Cycle_Buffers();
    Zek_Free(__FILE__, __LINE__, "classic_matrix", m.classic_matrix);
    m.classic_matrix = nullptr;
    m.classic_matrix_capacity = 0;
    m.work_flags = 0;
    memset(&m.saved, 0, sizeof(m.saved));
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  // Sets the given table flags (and given values already in the section
  // record) and runs the classic path by the test's route.
  static void Analyse(int32_t flags = 0) {
    DWQB_Model &m = DWQB_Model_State;
    m.section.table.flags = flags;
    if (GetParam() != Direct) {
      Set_DWQB_Exact_Rect_Mode(GetParam() == Driver_Exact_Rect);
      int status = Calc_DWQB();
      ASSERT_TRUE(status == 0 || status == DWQB_Status_Singular) << status;
      return;
    }
    m.work_flags = flags;
    m.saved = m.section.values;
    double A = 0, Ay = 0, Az = 0;
    for (DWQB_Line *line = m.first_line; line; line = line->next) {
      line->length = Length(line);
      line->tL = line->t_mean * line->length;
      A += line->tL;
      Ay += line->tL * (line->start->y + line->end->y) / 2;
      Az += line->tL * (line->start->z + line->end->z) / 2;
    }
    m.work_A = A;
    m.work_yc = Ay / A;
    m.work_zc = Az / A;
    double Iy = 0, Iz = 0, Iyz = 0;
    for (DWQB_Line *line = m.first_line; line; line = line->next) {
      double y1 = line->start->y - m.work_yc, z1 = line->start->z - m.work_zc;
      double y2 = line->end->y - m.work_yc, z2 = line->end->z - m.work_zc;
      Iy += line->tL * (z1 * z1 + z1 * z2 + z2 * z2) / 3;
      Iz += line->tL * (y1 * y1 + y1 * y2 + y2 * y2) / 3;
      Iyz += line->tL * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6;
    }
    m.work_Iy = Iy;
    m.work_Iz = Iz;
    m.work_Iyz = Iyz;
    double *v = m.section.values.v;
    v[DWQB_V_A] = A;
    v[DWQB_V_IU] = Iy;
    v[DWQB_V_IV] = Iz;
    Find_DWQB_Cycles();
    Calc_DWQB_Classic_Shear_Flows();
  }

  static double V(int index) { return DWQB_Model_State.section.values.v[index]; }
};

INSTANTIATE_TEST_SUITE_P(Routes, DwqbClassicTest,
                         testing::Values(Direct, Driver, Driver_Exact_Rect));

// I-section: one open part, flows vanish at the four flange tips, resultants
// of the unit flows are the unit shear forces (the flows' sign convention
// gives -1 along the axis), IT and Iw by hand.
TEST_P(DwqbClassicTest, ISectionOpenFlowsTorsionAndWarping) {
  const double hs = 30, b = 20, tw = 1, tf = 2;
  Build_DWQB_I_Section(hs, b, tw, tf);
  Analyse();
  EXPECT_EQ(DWQB_Model_State.last_cycle, -1);

  // Free ends: line 1 and 4 start, lines 2 and 5 end at a flange tip.
  const int tips[4][2] = {{1, 0}, {2, 10}, {4, 0}, {5, 10}};
  for (const auto &tip : tips) {
    const DWQB_Line *line = Find_DWQB_Line(tip[0]);
    EXPECT_NEAR(line->table[Qz][tip[1]], 0.0, 1e-12) << tip[0];
    EXPECT_NEAR(line->table[Qy][tip[1]], 0.0, 1e-12) << tip[0];
  }
  double fy, fz;
  Resultant(Qz, &fy, &fz);
  EXPECT_NEAR(fz, -1.0, 1e-9);
  EXPECT_NEAR(fy, 0.0, 1e-9);
  // Over the web alone (run downwards) the flow integrates to the unit force.
  EXPECT_NEAR(Integral(Find_DWQB_Line(3), Qz, false), 1.0, 1e-9);
  Resultant(Qy, &fy, &fz);
  EXPECT_NEAR(fy, -1.0, 1e-9);
  EXPECT_NEAR(fz, 0.0, 1e-9);

  EXPECT_NEAR(V(DWQB_V_IT), 2 * tf * tf * tf * b / 3 + tw * tw * tw * hs / 3, 1e-9);
  EXPECT_NEAR(V(DWQB_V_YM), 0.0, 1e-9);
  EXPECT_NEAR(V(DWQB_V_ZM), 0.0, 1e-9);
  const double Iw = tf * b * b * b * hs * hs / 24;
  EXPECT_NEAR(V(DWQB_V_IW), Iw, 1e-6 * Iw);
  EXPECT_NEAR(V(DWQB_V_IW_CORR), Iw, 1e-6 * Iw);
  EXPECT_NEAR(V(DWQB_V_WMIN), -b * hs / 4, 1e-9);
  EXPECT_NEAR(V(DWQB_V_WMAX), b * hs / 4, 1e-9);
  EXPECT_NEAR(V(DWQB_V_TORS_MIN), 0.0, 1e-12);
  EXPECT_NEAR(V(DWQB_V_TORS_MAX), 0.0, 1e-12);
  // Largest web flow at the centroid: S = b tf hs/2 + tw hs^2/8 over Iy.
  const double Iy = b * tf * hs * hs / 2 + tw * hs * hs * hs / 12;
  const double q_web = (b * tf * hs / 2 + tw * hs * hs / 8) / Iy;
  EXPECT_NEAR(V(DWQB_V_FLOW_MIN), q_web, 1e-9);
  EXPECT_NEAR(V(DWQB_V_TAU_MIN), q_web / tw, 1e-9);
  // Smallest: the flange flow of Vy at the web, -(tf b^2 / 8) / (tf b^3 / 6).
  EXPECT_NEAR(V(DWQB_V_FLOW_MAX), -3 / (4 * b), 1e-9);
  EXPECT_NEAR(V(DWQB_V_TAU_MAX), -3 / (4 * b * tf), 1e-9);
  // The sectorial statical moment is balanced at the tip the walk ends at.
  EXPECT_NEAR(Find_DWQB_Line(5)->table[Qw][10], 0.0, 1e-9);
  EXPECT_EQ(DWQB_Model_State.cycles[0], nullptr);
}

// Channel: shear centre e = 3 b^2 tf / (6 b tf + hs tw) behind the web and
// Iw = tf b^3 hs^2 / 12 (3 b tf + 2 hs tw) / (6 b tf + hs tw).
TEST_P(DwqbClassicTest, ChannelShearCentreAndWarpingConstant) {
  const double hs = 20, b = 8, tw = 0.8, tf = 1.2;
  Build_DWQB_Channel(hs, b, tw, tf);
  Analyse();
  const double e = 3 * b * b * tf / (6 * b * tf + hs * tw);
  EXPECT_NEAR(V(DWQB_V_YM), -e, 1e-9);
  EXPECT_NEAR(V(DWQB_V_ZM), 0.0, 1e-9);
  const double Iw =
      tf * b * b * b * hs * hs / 12 * (3 * b * tf + 2 * hs * tw) / (6 * b * tf + hs * tw);
  EXPECT_NEAR(V(DWQB_V_IW), Iw, 1e-6 * Iw);
  EXPECT_NEAR(V(DWQB_V_IT), (2 * b * tf * tf * tf + hs * tw * tw * tw) / 3, 1e-9);
  double fy, fz;
  Resultant(Qz, &fy, &fz);
  EXPECT_NEAR(fz, -1.0, 1e-9);
}

// Rectangular hollow section: one cell; Bredt's term in IT, closed-loop
// condition of all three flows, uniform cell torsion flow, box warping
// constant t b^2 h^2 (b - h)^2 / (24 (b + h)).
TEST_P(DwqbClassicTest, RectangularHollowSectionOneCell) {
  const double b = 20, h = 10, t = 1;
  Build_DWQB_RHS(b, h, t);
  Analyse();
  const double open = 2 * (b + h) * t * t * t / 3;
  const double two_A = 2 * b * h, ds_t = 2 * (b + h) / t;
  EXPECT_NEAR(V(DWQB_V_IT), open + two_A * two_A / ds_t, 1e-9);

  const int loop[4][2] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
  for (int table : {Qz, Qy, Qw}) EXPECT_NEAR(Loop_Integral(table, loop, 4), 0.0, 1e-9) << table;
  // The walk cuts the cell at node 3; after the cell correction the flows
  // are symmetric again and vanish in the middle of the walls they cross.
  EXPECT_NEAR(Find_DWQB_Line(1)->table[Qz][5], 0.0, 1e-12);
  EXPECT_NEAR(Find_DWQB_Line(3)->table[Qz][5], 0.0, 1e-12);
  EXPECT_NEAR(Find_DWQB_Line(2)->table[Qy][5], 0.0, 1e-12);
  EXPECT_NEAR(Find_DWQB_Line(4)->table[Qy][5], 0.0, 1e-12);
  double fy, fz;
  Resultant(Qz, &fy, &fz);
  EXPECT_NEAR(fz, -1.0, 1e-9);
  EXPECT_NEAR(fy, 0.0, 1e-9);
  EXPECT_NEAR(V(DWQB_V_YM), 0.0, 1e-9);
  EXPECT_NEAR(V(DWQB_V_ZM), 0.0, 1e-9);

  // Per unit torsional moment: q = (2A / ds_t) / IT on every wall, the same
  // circulation sense as the walls.
  const double qT = two_A / ds_t / V(DWQB_V_IT);
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next)
    EXPECT_NEAR(std::fabs(line->qT), qT, 1e-12) << line->id;
  EXPECT_NEAR(Find_DWQB_Line(1)->qT, Find_DWQB_Line(3)->qT, 1e-12);
  EXPECT_NEAR(V(DWQB_V_TORS_MAX) - V(DWQB_V_TORS_MIN), 0.0, 1e-12);

  const double Iw = t * b * b * h * h * (b - h) * (b - h) / (24 * (b + h));
  EXPECT_NEAR(V(DWQB_V_IW), Iw, 1e-6 * Iw);
  EXPECT_EQ(DWQB_Model_State.last_cycle, -1);
}

// Two cells sharing a web: by symmetry the shared web carries no torsion
// flow, so the cells' term is Bredt's of the outer box; a wrong sign of the
// coupling term would change it. Both cells satisfy the closed-loop condition.
TEST_P(DwqbClassicTest, TwoCellsSharingAWeb) {
  const double b = 40, h = 20, t = 1, t_mid = 2;
  Build_DWQB_Divided_Tube(b, h, t, t_mid);
  Analyse();
  const double open = (2 * b + 2 * h) * t * t * t / 3 + h * t_mid * t_mid * t_mid / 3;
  const double two_A = 2 * b * h, ds_t = 2 * (b + h) / t;
  EXPECT_NEAR(V(DWQB_V_IT), open + two_A * two_A / ds_t, 1e-6);
  EXPECT_NEAR(Find_DWQB_Line(7)->qT, 0.0, 1e-12);

  const int left[4][2] = {{1, 1}, {7, 1}, {5, 1}, {6, 1}};
  const int right[4][2] = {{2, 1}, {3, 1}, {4, 1}, {7, -1}};
  for (int table : {Qz, Qy, Qw}) {
    EXPECT_NEAR(Loop_Integral(table, left, 4), 0.0, 1e-9) << table;
    EXPECT_NEAR(Loop_Integral(table, right, 4), 0.0, 1e-9) << table;
  }
  double fy, fz;
  Resultant(Qy, &fy, &fz);
  EXPECT_NEAR(fy, -1.0, 1e-9);
}

// A given warping constant (flag bit 3) scales the ordinates by
// sqrt(Iw_g / Iw); without the flag the given value is ignored.
TEST_P(DwqbClassicTest, GivenWarpingConstantScalesOrdinates) {
  const double hs = 30, b = 20, tw = 1, tf = 2;
  const double Iw = tf * b * b * b * hs * hs / 24;
  for (int32_t flags : {0, (int)DWQB_Flag_Given_Iw}) {
    SCOPED_TRACE(flags);
    Build_DWQB_I_Section(hs, b, tw, tf);
    DWQB_Model_State.section.values.v[DWQB_V_IW] = 4 * Iw;
    Analyse(flags);
    const double f = flags ? 2.0 : 1.0;
    EXPECT_NEAR(V(DWQB_V_IW), f * f * Iw, 1e-6 * Iw);
    EXPECT_NEAR(V(DWQB_V_IW_CORR), f * f * Iw, 1e-6 * Iw);
    EXPECT_NEAR(V(DWQB_V_WMAX), f * b * hs / 4, 1e-9);
    EXPECT_NEAR(std::fabs(Find_DWQB_Line(1)->w_start), f * b * hs / 4, 1e-9);
    EXPECT_NEAR(std::fabs(Find_DWQB_Line(5)->w_end), f * b * hs / 4, 1e-9);
  }
}

// A given torsion constant (flag bit 2) above 0 is kept.
TEST_P(DwqbClassicTest, GivenTorsionConstantKept) {
  Build_DWQB_RHS(20, 10, 1);
  DWQB_Model_State.section.values.v[DWQB_V_IT] = 1234.5;
  Analyse(DWQB_Flag_Given_IT);
  EXPECT_DOUBLE_EQ(V(DWQB_V_IT), 1234.5);
}

// A single wall: the thin-walled Iz is 0 and is regularised; the shear
// coefficient of the rectangle is 6/5 (Simpson on the quartic q^2).
TEST_P(DwqbClassicTest, SingleWallShearCoefficient) {
  Build_DWQB_Single_Wall(0, -10, 0, 10, 1);
  Analyse();
  EXPECT_NEAR(V(DWQB_V_SHEAR_Z), 1.2, 2e-3);
  EXPECT_NEAR(V(DWQB_V_IT), 20.0 / 3, 1e-12);
  double fy, fz;
  Resultant(Qz, &fy, &fz);
  EXPECT_NEAR(fz, -1.0, 1e-9);
}

// A tube whose bottom wall is doubled by a second wall between the same two
// nodes: the two parallel walls act as one of twice the thickness, so the
// cell term is (2A)^2 / (L/2t + 3L/t) and both bottom walls carry the same
// flow.
TEST_P(DwqbClassicTest, DoubledWallBetweenTheSameNodes) {
  const double a = 10, t = 1;
  Build_DWQB_RHS(a, a, t);
  Add_DWQB_Line_Uniform(5, 1, 2, t);
  Analyse();
  const double two_A = 2 * a * a, ds_t = a / (2 * t) + 3 * a / t;
  EXPECT_NEAR(V(DWQB_V_IT), 5 * a * t * t * t / 3 + two_A * two_A / ds_t, 1e-9);
  const DWQB_Line *bottom = Find_DWQB_Line(1), *twin = Find_DWQB_Line(5);
  for (int k = 0; k < 11; k++) {
    EXPECT_NEAR(bottom->table[Qz][k], twin->table[Qz][k], 1e-12) << k;
    EXPECT_NEAR(bottom->table[Qy][k], twin->table[Qy][k], 1e-12) << k;
  }
  EXPECT_NEAR(bottom->qT, twin->qT, 1e-12);
  double fy, fz;
  Resultant(Qz, &fy, &fz);
  EXPECT_NEAR(fz, -1.0, 1e-9);
}

class DwqbClassicWalkTest : public testing::Test {
protected:
  void TearDown() override {
    Free_DWQB_Cycle_Buffers();
    Reset_DWQB_Model();
  }
  static void Prepare_Counters() {
    DWQB_Model &m = DWQB_Model_State;
    for (DWQB_Node *node = m.first_node; node; node = node->next) node->work = node->use_count;
    for (int32_t i = 0; i < m.tree_capacity && m.tree[i].node; i++)
      m.tree[i].remaining = m.tree[i].n_parents;
  }
};

// Without a free end the walk starts at the node of the tree record with a
// second parent, on the line that closed its cycle; once used, no start is
// left. A free end (counter 1) is preferred to a cut.
TEST_F(DwqbClassicWalkTest, StartNodeAtClosingLineWithoutFreeEnd) {
  Build_DWQB_RHS(20, 10, 1);
  Find_DWQB_Cycles();
  Prepare_Counters();
  DWQB_Line *closing = nullptr;
  DWQB_Node *node = Find_DWQB_Walk_Start_Node(&closing);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->id, 3);
  ASSERT_NE(closing, nullptr);
  EXPECT_EQ(closing->id, 3);
  EXPECT_EQ(Find_DWQB_Walk_Start_Node(&closing), nullptr);
  EXPECT_EQ(closing, nullptr);

  Prepare_Counters();
  Find_DWQB_Line(4)->start->work = 1; // node 4 behaves as a free end
  node = Find_DWQB_Walk_Start_Node(&closing);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->id, 4);
  EXPECT_EQ(closing, nullptr);
}

// The full walk of a tube cuts at the start node: both walls leaving node 3
// start with zero statical moment.
TEST_F(DwqbClassicWalkTest, TubeWalkStartsWithZeroAtTheCut) {
  Build_DWQB_RHS(20, 10, 1);
  DWQB_Model_State.section.table.flags = 0;
  Set_DWQB_Extended_Mode(0);
  Set_DWQB_Exact_Rect_Mode(0);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Find_DWQB_Line(3)->table[Sy][0], 0.0);
  EXPECT_EQ(Find_DWQB_Line(2)->table[Sy][10], 0.0);
  // Line 3 (z = 5 about the centroid, length 20, t 1) accumulates 100.
  EXPECT_NEAR(Find_DWQB_Line(3)->table[Sy][10], 100.0, 1e-9);
  Zek_Free(__FILE__, __LINE__, "classic_matrix", DWQB_Model_State.classic_matrix);
  DWQB_Model_State.classic_matrix = nullptr;
  DWQB_Model_State.classic_matrix_capacity = 0;
}

// Cell lines: each cell runs once through each of its walls; with a partner
// only the shared web comes back, with the product of both directions.
// Cells of the same sense run through the shared web in opposite directions.
TEST_F(DwqbClassicWalkTest, CellLinesAndNegativeCouplingOfSharedWeb) {
  Build_DWQB_Divided_Tube(40, 20, 1, 2);
  Find_DWQB_Cycles();
  DWQB_Model &m = DWQB_Model_State;
  ASSERT_EQ(m.last_cycle, 1);
  double two_A[2];
  for (int i = 0; i < 2; i++) {
    m.cell_current = i;
    m.cell_partner = -1;
    m.cell_item = nullptr;
    int sign, count = 0;
    two_A[i] = 0;
    for (DWQB_Line *line = Next_DWQB_Cell_Line(&sign); line; line = Next_DWQB_Cell_Line(&sign)) {
      two_A[i] += sign * (line->start->y * line->end->z - line->end->y * line->start->z);
      count++;
    }
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(std::fabs(two_A[i]), 2 * 20 * 20, 1e-9);
  }
  m.cell_current = 0;
  m.cell_partner = 1;
  m.cell_item = nullptr;
  int sign;
  DWQB_Line *shared = Next_DWQB_Cell_Line(&sign);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->id, 7);
  EXPECT_EQ(sign, two_A[0] * two_A[1] > 0 ? -1 : 1);
  EXPECT_EQ(Next_DWQB_Cell_Line(&sign), nullptr);
}

} // namespace
