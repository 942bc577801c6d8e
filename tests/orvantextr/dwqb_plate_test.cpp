// Plate elements (collinear chains between supports, their widths with and
// without fillets, the exported plate table) and the stress-point grid of
// the description table's lines on the classic and the general path.
#include "orvantextr/dwqb.h"

#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

class DwqbTest : public ::testing::Test {
protected:
  void TearDown() override {
    Reset_DWQB_Model();
    DWQB_Model_State.work_flags = 0;
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }
};

class DwqbPlate : public DwqbTest {};
class DwqbPlateEndToEnd : public DwqbTest {
protected:
  void SetUp() override {
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
};
class DwqbGrid : public DwqbTest {};
class DwqbGridEndToEnd : public DwqbPlateEndToEnd {};

// Line with fillet values (start left, start right, end left, end right).
DWQB_Line *Add_Filleted_Line(int id, int start, int end, double t, double sl, double sr, double el,
                             double er) {
  double props[9] = {t, t, 0, 0, 0, sl, sr, el, er};
  return Add_DWQB_Line(id, 0, start, end, props);
}

void Build_Outlines() {
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
}

// I-section whose web is split at mid-height by node 7 and whose upper web
// half runs upwards: lines 1 (1-2), 2 (2-3) top flange, 3 (7-2) upper web
// (t_up), 4 (7-5) lower web (t_low), 5 (4-5), 6 (5-6) bottom flange.
void Build_Split_Web_I(double hs, double b, double t_up, double t_low, double tf) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, hs / 2);
  Add_DWQB_Node(2, 0, hs / 2);
  Add_DWQB_Node(3, b / 2, hs / 2);
  Add_DWQB_Node(4, -b / 2, -hs / 2);
  Add_DWQB_Node(5, 0, -hs / 2);
  Add_DWQB_Node(6, b / 2, -hs / 2);
  Add_DWQB_Node(7, 0, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, tf);
  Add_DWQB_Line_Uniform(2, 2, 3, tf);
  Add_DWQB_Line_Uniform(3, 7, 2, t_up);
  Add_DWQB_Line_Uniform(4, 7, 5, t_low);
  Add_DWQB_Line_Uniform(5, 4, 5, tf);
  Add_DWQB_Line_Uniform(6, 5, 6, tf);
}

// I-section of the shared fixture with fillets of radius r at all four
// web-to-flange corners (both walls of each corner carry the radius).
void Build_Filleted_I(double hs, double b, double tw, double tf, double r) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, hs / 2);
  Add_DWQB_Node(2, 0, hs / 2);
  Add_DWQB_Node(3, b / 2, hs / 2);
  Add_DWQB_Node(4, -b / 2, -hs / 2);
  Add_DWQB_Node(5, 0, -hs / 2);
  Add_DWQB_Node(6, b / 2, -hs / 2);
  Add_Filleted_Line(1, 1, 2, tf, 0, 0, 0, r);
  Add_Filleted_Line(2, 2, 3, tf, 0, r, 0, 0);
  Add_Filleted_Line(3, 2, 5, tw, r, r, r, r);
  Add_Filleted_Line(4, 4, 5, tf, 0, 0, r, 0);
  Add_Filleted_Line(5, 5, 6, tf, r, 0, 0, 0);
}

// Angle of the shared fixture with a fillet r in its inner corner.
void Build_Filleted_Angle(double a, double b, double t, double r) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, a);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, b, 0);
  Add_Filleted_Line(1, 1, 2, t, 0, 0, r, 0);
  Add_Filleted_Line(2, 2, 3, t, r, 0, 0, 0);
}

struct Plate_Expect {
  int line;
  int support;
  double c, t;
};

void Expect_Plates(const Plate_Expect *rows, int n, double tol = 1e-9) {
  for (int i = 0; i < n; i++) {
    const DWQB_Line *l = Find_DWQB_Line(rows[i].line);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->work[1], rows[i].support) << "line " << rows[i].line;
    EXPECT_NEAR(l->plate_a[0], rows[i].c, tol) << "line " << rows[i].line;
    EXPECT_NEAR(l->plate_a[1], rows[i].t, tol) << "line " << rows[i].line;
  }
}

// ---------------------------------------------------------------- collinear lines

TEST_F(DwqbPlate, CollinearContinuationWithinAngleModuloPi) {
  // Line 1 along +y to node 2; line 2 leaves node 2 at the given angle.
  struct Case {
    double angle;
    bool found;
  } cases[] = {{0.0, true},      {0.09, true},       {-0.09, true},       {0.11, false},
               {kPi / 2, false}, {kPi - 0.05, true}, {-kPi + 0.05, true}, {kPi - 0.15, false}};
  for (const Case &c : cases) {
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10 + 10 * cos(c.angle), 10 * sin(c.angle));
    DWQB_Line *l1 = Add_DWQB_Line_Uniform(1, 1, 2, 1);
    DWQB_Line *l2 = Add_DWQB_Line_Uniform(2, 2, 3, 1);
    DWQB_Node *n2 = l1->end;
    EXPECT_EQ(Find_DWQB_Collinear_Line(l1, l1, n2), c.found ? l2 : nullptr) << c.angle;
    // The previous line is never returned, nor a line away from the node.
    EXPECT_EQ(Find_DWQB_Collinear_Line(l1, l2, n2), nullptr) << c.angle;
    EXPECT_EQ(Find_DWQB_Collinear_Line(l1, l1, l1->start), nullptr) << c.angle;
  }
}

TEST_F(DwqbPlate, CollinearSearchTakesFirstInListOrder) {
  // Two collinear candidates at node 2: the one listed first wins.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 20, 0);
  Add_DWQB_Node(4, 10, 5);
  DWQB_Line *l1 = Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 2, 4, 1);
  DWQB_Line *l3 = Add_DWQB_Line_Uniform(3, 3, 2, 1); // reversed direction
  Add_DWQB_Line_Uniform(4, 2, 3, 1);
  EXPECT_EQ(Find_DWQB_Collinear_Line(l1, l1, l1->end), l3);
}

// ---------------------------------------------------------------- plate elements, no fillets

TEST_F(DwqbPlate, ISectionGivesFourOutstandsAndTheWeb) {
  Build_DWQB_I_Section(20, 10, 1, 2);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 5);
  // The web node has use count 3: each flange half is an outstand.
  Plate_Expect rows[] = {{1, 2, 5, 2}, {2, 1, 5, 2}, {3, 3, 20, 1}, {4, 2, 5, 2}, {5, 1, 5, 2}};
  Expect_Plates(rows, 5);
  // Element numbers are distinct and in list order.
  for (int id = 1; id <= 5; id++) EXPECT_EQ(Find_DWQB_Line(id)->work[0], id);
}

TEST_F(DwqbPlate, AngleLegsAreSupportedAtTheCorner) {
  // Use count 2 at the corner, but 90 degrees: two elements.
  Build_DWQB_Angle(8, 6, 0.5);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 2);
  Plate_Expect rows[] = {{1, 2, 8, 0.5}, {2, 1, 6, 0.5}};
  Expect_Plates(rows, 2);
}

TEST_F(DwqbPlate, SplitWebFormsOneElementOverBothHalves) {
  // Halves of 10 and 10 with thicknesses 1 and 2: c = 20, t = 30 / 20.
  Build_Split_Web_I(20, 10, 1, 2, 2);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 5);
  const DWQB_Line *up = Find_DWQB_Line(3);
  const DWQB_Line *low = Find_DWQB_Line(4);
  EXPECT_EQ(up->work[0], low->work[0]);
  // The first line in list order holds the code; the copy has it negated.
  EXPECT_EQ(up->work[1], 3);
  EXPECT_EQ(low->work[1], -3);
  for (const DWQB_Line *l : {up, low}) {
    EXPECT_DOUBLE_EQ(l->plate_a[0], 20);
    EXPECT_DOUBLE_EQ(l->plate_a[1], 1.5);
    // Grown backwards from node 7 the element starts with line 4 (list
    // position 3) at its end node 5; it ends with line 3 (position 2) at its
    // end node 2.
    EXPECT_EQ(l->work[4], 3);
    EXPECT_EQ(l->work[5], 2);
    EXPECT_EQ(l->work[2], 1);
    EXPECT_EQ(l->work[3], 1);
  }
}

TEST_F(DwqbPlate, FreeChainAndTwoChainsAtOneNode) {
  // Three collinear lines in a row: one element free at both ends (code 0).
  Reset_DWQB_Model();
  for (int i = 0; i < 4; i++) Add_DWQB_Node(i + 1, 3.0 * i, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 3, 2, 1);
  Add_DWQB_Line_Uniform(3, 3, 4, 1);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 1);
  Plate_Expect row[] = {{1, 0, 9, 1}};
  Expect_Plates(row, 1);
  EXPECT_EQ(Find_DWQB_Line(1)->work[4], 0);
  EXPECT_EQ(Find_DWQB_Line(1)->work[5], 2);

  // A cross: four lines at one node of use count 4 are four outstands.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 4, 0);
  Add_DWQB_Node(3, -4, 0);
  Add_DWQB_Node(4, 0, 4);
  Add_DWQB_Node(5, 0, -4);
  for (int i = 0; i < 4; i++) Add_DWQB_Line_Uniform(i + 1, 1, i + 2, 1);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 4);
  for (int i = 1; i <= 4; i++) EXPECT_EQ(Find_DWQB_Line(i)->work[1], 1);
}

TEST_F(DwqbPlate, ClosedRingOfCollinearPairsEndsAtCorners) {
  // RHS with every wall split in the middle: four elements, all internal.
  Reset_DWQB_Model();
  const double p[8][2] = {{-5, -3}, {0, -3}, {5, -3}, {5, 0}, {5, 3}, {0, 3}, {-5, 3}, {-5, 0}};
  for (int i = 0; i < 8; i++) Add_DWQB_Node(i + 1, p[i][0], p[i][1]);
  for (int i = 0; i < 8; i++) Add_DWQB_Line_Uniform(i + 1, i + 1, (i + 1) % 8 + 1, 0.4);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 4);
  Plate_Expect rows[] = {
      {1, 3, 10, 0.4}, {2, -3, 10, 0.4}, {3, 3, 6, 0.4}, {5, 3, 10, 0.4}, {7, 3, 6, 0.4}};
  Expect_Plates(rows, 5);
}

// ---------------------------------------------------------------- plate elements, fillets

TEST_F(DwqbPlate, FilletsShortenSupportedSidesOnTheGeneralPath) {
  const double hs = 20, b = 10, tw = 1, tf = 2, r = 1.5;
  Build_Filleted_I(hs, b, tw, tf, r);
  Build_Outlines();
  // Classic measure: centre-line lengths.
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 5);
  Plate_Expect classic[] = {{1, 2, b / 2, tf}, {3, 3, hs, tw}};
  Expect_Plates(classic, 2);
  EXPECT_EQ(Find_DWQB_Line(1)->plate_b[1], 0.0);

  // Clear widths: outstand b/2 - tw/2 - r, web hs - tf - 2r.
  EXPECT_EQ(Calc_DWQB_Plate_Elements(1, 0), 5);
  double c_out = b / 2 - tw / 2 - r, c_web = hs - tf - 2 * r;
  Plate_Expect general[] = {{1, 2, c_out, tf},
                            {2, 1, c_out, tf},
                            {3, 3, c_web, tw},
                            {4, 2, c_out, tf},
                            {5, 1, c_out, tf}};
  Expect_Plates(general, 5, 1e-6);
  const DWQB_Line *l1 = Find_DWQB_Line(1), *l2 = Find_DWQB_Line(2), *web = Find_DWQB_Line(3);
  // Line 1 is free at its start and cut at its end, line 2 the other way.
  EXPECT_DOUBLE_EQ(l1->plate_b[0], 0.0);
  EXPECT_NEAR(l1->plate_b[1], (tw / 2 + r) / (b / 2), 1e-7);
  EXPECT_NEAR(l2->plate_b[0], (tw / 2 + r) / (b / 2), 1e-7);
  EXPECT_DOUBLE_EQ(l2->plate_b[1], 0.0);
  EXPECT_NEAR(web->plate_b[0], (tf / 2 + r) / hs, 1e-7);
  EXPECT_NEAR(web->plate_b[1], (tf / 2 + r) / hs, 1e-7);
}

TEST_F(DwqbPlate, AngleLegsKeepFullLengthWithVariantOne) {
  const double a = 8, b = 6, t = 0.6, r = 0.8;
  Build_Filleted_Angle(a, b, t, r);
  Build_Outlines();
  EXPECT_EQ(Calc_DWQB_Plate_Elements(1, 0), 2);
  Plate_Expect cut[] = {{1, 2, a - t / 2 - r, t}, {2, 1, b - t / 2 - r, t}};
  Expect_Plates(cut, 2, 1e-6);
  // The outer faces run past the corner: the smaller fraction is 0.
  EXPECT_EQ(Calc_DWQB_Plate_Elements(1, 1), 2);
  Plate_Expect full[] = {{1, 2, a, t}, {2, 1, b, t}};
  Expect_Plates(full, 2, 1e-9);
  EXPECT_DOUBLE_EQ(Find_DWQB_Line(1)->plate_b[1], 0.0);
  EXPECT_DOUBLE_EQ(Find_DWQB_Line(2)->plate_b[0], 0.0);
}

TEST_F(DwqbPlate, TaperedOuterLineLosesItsNearThickness) {
  // A tapered outstand (t 2 at the web, 1 at the tip) cut by a fraction Q
  // of its length L: sum L t loses Q L (t_near (2 - Q) + t_far Q) / 2.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 10);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 10, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  double props[9] = {2, 1, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(2, 0, 2, 3, props);
  Build_Outlines();
  EXPECT_EQ(Calc_DWQB_Plate_Elements(1, 0), 2);
  const DWQB_Line *l2 = Find_DWQB_Line(2);
  // Line 2's inner face meets line 1's face at y = 0.5 (line 1 has t = 1).
  double Q = 0.5 / 10, L = 10;
  double sum_Lt = L * 1.5 - Q * L * (2 * (2 - Q) + 1 * Q) / 2;
  EXPECT_NEAR(l2->plate_b[0], Q, 1e-7);
  EXPECT_NEAR(l2->plate_a[0], L - Q * L, 1e-6);
  EXPECT_NEAR(l2->plate_a[1], sum_Lt / (L - Q * L), 1e-6);
}

// ---------------------------------------------------------------- plate table

TEST_F(DwqbPlate, ExportGivesCodesRatiosAndEndPoints) {
  Build_Split_Web_I(20, 10, 1, 1, 2);
  ASSERT_EQ(Export_DWQB_Model_Table(), 0);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 5);
  ASSERT_EQ(Export_DWQB_Plate_Elements(), 0);
  const DWQB_Plate_Table &p = DWQB_Model_State.plates;
  struct Row {
    int code;
    double ratio;
    int point1, point2;
  } rows[] = {{0, 2.5, 0, 30},     // line 1: free at its start node 1 = its start
              {1, 2.5, 33, 63},    // line 2: supported at its start node 2
              {2, 20, 129, 96},    // web: from line 4's end node to line 3's end node
              {-2, 0, 0, 0},       // line 4: the web's copy
              {0, 2.5, 132, 162},  // line 5
              {1, 2.5, 165, 195}}; // line 6
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(p.code[i], rows[i].code) << i;
    EXPECT_DOUBLE_EQ(p.ratio[i], rows[i].ratio) << i;
    if (rows[i].code == -2) continue;
    EXPECT_EQ(p.point1[i], rows[i].point1) << i;
    EXPECT_EQ(p.point2[i], rows[i].point2) << i;
  }
}

TEST_F(DwqbPlate, ExportErrors) {
  // No table line: nothing to do.
  Build_DWQB_I_Section(20, 10, 1, 2);
  ASSERT_EQ(Export_DWQB_Model_Table(), 0);
  Calc_DWQB_Plate_Elements(0, 0);
  DWQB_Model_State.section.table.line_count = 0;
  EXPECT_EQ(Export_DWQB_Plate_Elements(), 0);

  // A table line the model does not have: rows before it are filled.
  DWQB_Model_State.section.table.line_count = 5;
  DWQB_Model_State.section.table.line_ids[3] = 99;
  DWQB_Model_State.plates.code[0] = 77;
  DWQB_Model_State.plates.code[3] = 77;
  EXPECT_EQ(Export_DWQB_Plate_Elements(), 11);
  EXPECT_EQ(DWQB_Model_State.plates.code[0], 0);
  EXPECT_EQ(DWQB_Model_State.plates.code[2], 2);
  EXPECT_EQ(DWQB_Model_State.plates.code[3], 77);

  // A table whose count exceeds its arrays is refused.
  DWQB_Model_State.section.table.line_count = DWQB_Table_Max + 1;
  EXPECT_EQ(Export_DWQB_Plate_Elements(), 12);

  // A model without lines.
  Reset_DWQB_Model();
  DWQB_Model_State.section.table.line_count = 1;
  EXPECT_EQ(Export_DWQB_Plate_Elements(), 11);
}

// ---------------------------------------------------------------- grid, classic path

// Single wall (0, 0)-(10, 0), t = 1, with hand-set section values and line
// results: A 10, centroid (5, 0), Iu 2, Iv 80, IT 4, Iw 50; qy = k, qz = 2k,
// qw = 3k at station k, qT 0.5, w from -2 to 6.
void Build_Hand_Wall(double alpha) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  DWQB_Line *l = Find_DWQB_Line(1);
  l->length = 10;
  l->qT = 0.5;
  l->w_start = -2;
  l->w_end = 6;
  for (int k = 0; k <= 10; k++) {
    l->table[4][k] = k;
    l->table[3][k] = 2 * k;
    l->table[5][k] = 3 * k;
  }
  double *v = DWQB_Model_State.section.values.v;
  v[DWQB_V_A] = 10;
  v[DWQB_V_YC] = 5;
  v[DWQB_V_ZC] = 0;
  v[DWQB_V_ALPHA] = alpha;
  v[DWQB_V_IU] = 2;
  v[DWQB_V_IV] = 80;
  v[DWQB_V_IT] = 4;
  v[DWQB_V_IW] = 50;
  v[DWQB_V_YM] = 1;
  v[DWQB_V_ZM] = -1;
  ASSERT_EQ(Export_DWQB_Model_Table(), 0);
}

TEST_F(DwqbGrid, ClassicSingleWallByHand) {
  Build_Hand_Wall(0);
  ASSERT_EQ(Calc_DWQB_Stress_Grid(), 0);
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  EXPECT_EQ(g.lines, 1);
  EXPECT_EQ(g.stations, 11);
  EXPECT_EQ(g.points, 33);
  EXPECT_DOUBLE_EQ(g.yc, 5);
  EXPECT_DOUBLE_EQ(g.yM, 1);
  EXPECT_DOUBLE_EQ(g.zM, -1);
  EXPECT_DOUBLE_EQ(g.cos_a, 1);
  EXPECT_DOUBLE_EQ(g.qT[0], 0.5);
  EXPECT_DOUBLE_EQ(g.ws[0], -2);
  EXPECT_DOUBLE_EQ(g.we[0], 6);
  const double face_z[3] = {0, 0.5, -0.5};
  for (int k = 0; k <= 10; k++) {
    EXPECT_DOUBLE_EQ(g.q1[k], -k);
    EXPECT_DOUBLE_EQ(g.q2[k], -2 * k);
    EXPECT_DOUBLE_EQ(g.qw[k], -3 * k);
    double w = -2 + 0.8 * k;
    for (int m = 0; m < 3; m++) {
      int i = 3 * k + m;
      EXPECT_NEAR(g.y[i], k, 1e-12) << i;
      EXPECT_NEAR(g.z[i], face_z[m], 1e-12) << i;
      EXPECT_NEAR(g.w[i], w, 1e-12) << i;
      EXPECT_DOUBLE_EQ(g.t[i], 1) << i;
      EXPECT_DOUBLE_EQ(g.sN[i], 0.1) << i;
      EXPECT_NEAR(g.sMu[i], face_z[m] / 2, 1e-12) << i;
      EXPECT_NEAR(g.sMv[i], -(k - 5) / 80.0, 1e-12) << i;
      EXPECT_NEAR(g.tV1[i], -k, 1e-12) << i;
      EXPECT_NEAR(g.tV2[i], -2 * k, 1e-12) << i;
      // qT / t, less t / IT on face 1 and more on face 2.
      const double tT[3] = {0.5, 0.25, 0.75};
      EXPECT_NEAR(g.tT[i], tT[m], 1e-12) << i;
      EXPECT_NEAR(g.sB[i], w / 50, 1e-12) << i;
      EXPECT_NEAR(g.tTw[i], -3 * k, 1e-12) << i;
    }
  }
}

TEST_F(DwqbGrid, ClassicPrincipalAxesTurnBendingAndShear) {
  // Principal angle 90 degrees: u along z, v along -y.
  Build_Hand_Wall(kPi / 2);
  ASSERT_EQ(Calc_DWQB_Stress_Grid(), 0);
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  for (int k = 0; k <= 10; k += 5) {
    int face1 = 3 * k + 1;
    EXPECT_NEAR(g.sMu[face1], -(k - 5) / 2.0, 1e-12);
    EXPECT_NEAR(g.sMv[face1], -0.5 / 80, 1e-12);
    // tV1 = q2, tV2 = -q1 at cos 0, sin 1.
    EXPECT_NEAR(g.tV1[face1], -2 * k, 1e-12);
    EXPECT_NEAR(g.tV2[face1], k, 1e-12);
  }
}

TEST_F(DwqbGrid, ZeroDivisorsGiveZeroStresses) {
  Build_Hand_Wall(0);
  double *v = DWQB_Model_State.section.values.v;
  v[DWQB_V_A] = v[DWQB_V_IU] = v[DWQB_V_IV] = v[DWQB_V_IT] = 0;
  v[DWQB_V_IW] = 1e-11;
  DWQB_Model_State.section.table.line_t[0] = 0;
  ASSERT_EQ(Calc_DWQB_Stress_Grid(), 0);
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  for (int i = 0; i < 33; i++) {
    EXPECT_EQ(g.sN[i], 0.0);
    EXPECT_EQ(g.sMu[i], 0.0);
    EXPECT_EQ(g.sMv[i], 0.0);
    EXPECT_EQ(g.tV1[i], 0.0);
    EXPECT_EQ(g.tT[i], 0.0);
    EXPECT_EQ(g.sB[i], 0.0);
    EXPECT_EQ(g.tTw[i], 0.0);
  }
}

TEST_F(DwqbGrid, TableCountOutsideTheGridIsRefused) {
  for (int count : {-1, DWQB_Grid_Lines + 1, 100000}) {
    Build_Hand_Wall(0);
    ASSERT_EQ(Calc_DWQB_Stress_Grid(), 0);
    DWQB_Model_State.section.table.line_count = count;
    EXPECT_EQ(Calc_DWQB_Stress_Grid(), 12) << count;
    EXPECT_EQ(DWQB_Model_State.grid.lines, 0) << count;
    EXPECT_EQ(DWQB_Model_State.grid.stations, 0) << count;
    EXPECT_EQ(DWQB_Model_State.grid.points, 0) << count;
  }
}

TEST_F(DwqbGrid, MissingTableLineEndsTheFill) {
  Build_DWQB_I_Section(20, 10, 1, 2);
  ASSERT_EQ(Export_DWQB_Model_Table(), 0);
  DWQB_Model_State.section.table.line_ids[2] = 42;
  EXPECT_EQ(Calc_DWQB_Stress_Grid(), 10);
  // Lines before it are filled: line 2 ends at node 3 (5, 10).
  EXPECT_NEAR(DWQB_Model_State.grid.y[33 + 30], 5, 1e-6);
  EXPECT_NEAR(DWQB_Model_State.grid.z[33 + 30], 10, 1e-6);
}

// Ladder of 100 nodes and 148 walls: bottom chain 1-50 at z = 0 (walls 1 to
// 49), top chain 51-100 at z = 5 (walls 50 to 98), rungs i -> 50 + i (walls
// 99 to 148); node i at y = i - 1 in both chains.
void Build_Ladder() {
  Reset_DWQB_Model();
  for (int i = 1; i <= 50; i++) Add_DWQB_Node(i, i - 1, 0);
  for (int i = 1; i <= 50; i++) Add_DWQB_Node(50 + i, i - 1, 5);
  int id = 1;
  for (int i = 1; i < 50; i++) Add_DWQB_Line_Uniform(id++, i, i + 1, 0.5);
  for (int i = 1; i < 50; i++) Add_DWQB_Line_Uniform(id++, 50 + i, 51 + i, 0.5);
  for (int i = 1; i <= 50; i++) Add_DWQB_Line_Uniform(id++, i, 50 + i, 0.5);
}

void Expect_Ladder_Grid() {
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  EXPECT_EQ(g.lines, 100);
  EXPECT_EQ(g.stations, DWQB_Grid_Stations);
  EXPECT_EQ(g.points, DWQB_Grid_Points);
  // Table line 100 is the second rung, (1, 0) to (1, 5).
  EXPECT_NEAR(g.y[DWQB_Grid_Points - 3], 1, 1e-6);
  EXPECT_NEAR(g.z[DWQB_Grid_Points - 3], 5, 1e-6);
  EXPECT_NEAR(g.y[DWQB_Grid_Points - 33], 1, 1e-6);
  EXPECT_NEAR(g.z[DWQB_Grid_Points - 33], 0, 1e-6);
  EXPECT_NEAR(g.y[DWQB_Grid_Points - 1], 1.25, 1e-6);
}

TEST_F(DwqbGrid, MoreThanHundredLinesFillTheFirstHundred) {
  Build_Ladder();
  EXPECT_EQ(Export_DWQB_Model_Table(), 1);
  EXPECT_EQ(DWQB_Model_State.section.table.line_count, 100);
  ASSERT_EQ(Calc_DWQB_Stress_Grid(), 0);
  Expect_Ladder_Grid();

  // Every wall ends at nodes of use count 2 or 3 without a collinear
  // continuation there, or at a rung: all 148 are internal elements.
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 148);
  EXPECT_EQ(Export_DWQB_Plate_Elements(), 0);
  EXPECT_EQ(DWQB_Model_State.plates.code[0], 2);
  EXPECT_DOUBLE_EQ(DWQB_Model_State.plates.ratio[0], 2);
  EXPECT_EQ(DWQB_Model_State.plates.code[99], 2);
  EXPECT_DOUBLE_EQ(DWQB_Model_State.plates.ratio[99], 10);
}

// ---------------------------------------------------------------- end to end

// Runs the analysis and the readers of the section-values routine.
void Analyse() {
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(Export_DWQB_Model_Table(), 0);
  ASSERT_EQ(Calc_DWQB_Stress_Grid(), 0);
  ASSERT_EQ(Export_DWQB_Plate_Elements(), 0);
}

TEST_F(DwqbGrid, ClassicPathISectionShear) {
  // Extended mode off: thin-walled I, hs 20, b 10, tw 1, tf 2.
  Build_DWQB_I_Section(20, 10, 1, 2);
  Analyse();
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  const double A = 2 * 10 * 2 + 20 * 1;
  const double Iy = 20.0 * 20 * 20 / 12 + 2 * 20 * 100.0;
  for (int i = 0; i < g.points; i++) EXPECT_NEAR(g.sN[i], 1 / A, 1e-12) << i;
  // Top flange tip (line 1, station 0): no shear flow.
  EXPECT_NEAR(g.tV1[0], 0, 1e-9);
  EXPECT_NEAR(g.tV2[0], 0, 1e-9);
  // Web middle (line 3, station 5): |tau| = S / (I tw), S = 200 + 50.
  EXPECT_NEAR(fabs(g.tV2[66 + 15]), 250 / Iy, 1e-9);
  EXPECT_NEAR(g.tV1[66 + 15], 0, 1e-9);
  // Bending about the strong axis: z / Iy on the flange faces.
  EXPECT_NEAR(fabs(g.sMu[1]), 11 / Iy, 1e-9);
  // Plates on the classic path: centre-line widths.
  EXPECT_EQ(DWQB_Model_State.plates.code[2], 2);
  EXPECT_DOUBLE_EQ(DWQB_Model_State.plates.ratio[2], 20);
  EXPECT_DOUBLE_EQ(DWQB_Model_State.plates.ratio[0], 2.5);
}

TEST_F(DwqbGridEndToEnd, SingleWallPointsAndNormalStresses) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  Analyse();
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  ASSERT_EQ(g.lines, 1);
  const double Iu = 10.0 / 12, Iv = 1000.0 / 12;
  const double face_z[3] = {0, 0.5, -0.5};
  for (int k = 0; k <= 10; k++) {
    for (int m = 0; m < 3; m++) {
      int i = 3 * k + m;
      EXPECT_NEAR(g.y[i], k, 1e-9) << i;
      EXPECT_NEAR(g.z[i], face_z[m], 1e-9) << i;
      EXPECT_NEAR(g.t[i], 1, 1e-12) << i;
      EXPECT_NEAR(g.sN[i], 0.1, 1e-12) << i;
      EXPECT_NEAR(g.sMu[i], face_z[m] / Iu, 1e-9) << i;
      EXPECT_NEAR(g.sMv[i], -(k - 5) / Iv, 1e-9) << i;
    }
    // Open-wall torsion only: the faces carry -+ t / IT.
    double IT = DWQB_Model_State.section.values.v[DWQB_V_IT];
    EXPECT_NEAR(g.tT[3 * k], 0, 1e-12);
    EXPECT_NEAR(g.tT[3 * k + 1], -1 / IT, 1e-9);
    EXPECT_NEAR(g.tT[3 * k + 2], 1 / IT, 1e-9);
  }
  // A wall free at both ends is no plate element of the table.
  EXPECT_EQ(DWQB_Model_State.plates.code[0], -2);
}

TEST_F(DwqbGridEndToEnd, FacePointsFollowTheOutlineFillet) {
  // Wall (0, 0)-(10, 0), t 2, rounded with r 0.5 at its end on the left
  // edge: the fillet runs from (9.5, 1) on the edge to (10, 0.5) on the end
  // face, so face 1 ends on the end face and face 2 at the sharp corner.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_Filleted_Line(1, 1, 2, 2, 0, 0, 0.5, 0);
  Analyse();
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  struct Row {
    int index;
    double y, z;
  } rows[] = {{31, 10, 0.5}, {32, 10, -1}, {28, 9, 1}, {29, 9, -1}, {1, 0, 1}, {2, 0, -1}};
  for (const Row &r : rows) {
    EXPECT_NEAR(g.y[r.index], r.y, 1e-7) << r.index;
    EXPECT_NEAR(g.z[r.index], r.z, 1e-7) << r.index;
  }
}

TEST_F(DwqbGridEndToEnd, GivenSectionValuesDriveTheStresses) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  double *v = DWQB_Model_State.section.values.v;
  DWQB_Model_State.section.table.flags = DWQB_Flag_Given_Area | DWQB_Flag_Given_IT;
  v[DWQB_V_A] = 20;
  v[DWQB_V_YC] = 4;
  v[DWQB_V_ZC] = 0;
  v[DWQB_V_ALPHA] = 0;
  v[DWQB_V_IU] = 4;
  v[DWQB_V_IV] = 100;
  v[DWQB_V_IT] = 8;
  Analyse();
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  EXPECT_NEAR(g.sN[0], 1 / 20.0, 1e-12);
  EXPECT_NEAR(g.sMu[1], 0.5 / 4, 1e-12);
  EXPECT_NEAR(g.sMv[0], 4 / 100.0, 1e-12);
  EXPECT_NEAR(g.tT[2], 1 / 8.0, 1e-12);
  // The computed values are back in place for the stress routines.
  ASSERT_NE(DWQB_Model_State.stress_part_values, nullptr);
  EXPECT_NEAR(DWQB_Model_State.stress_part_values->A, 10, 1e-9);
}

TEST_F(DwqbPlateEndToEnd, ISectionWithFillets) {
  const double hs = 20, b = 10, tw = 1, tf = 2, r = 1.5;
  Build_Filleted_I(hs, b, tw, tf, r);
  Analyse();
  const DWQB_Plate_Table &p = DWQB_Model_State.plates;
  const int codes[5] = {0, 1, 2, 0, 1};
  for (int i = 0; i < 5; i++) EXPECT_EQ(p.code[i], codes[i]) << i;
  EXPECT_NEAR(p.ratio[0], (b / 2 - tw / 2 - r) / tf, 1e-6);
  EXPECT_NEAR(p.ratio[2], (hs - tf - 2 * r) / tw, 1e-6);
  EXPECT_NEAR(p.frac1[2], (tf / 2 + r) / hs, 1e-7);
  EXPECT_EQ(p.point1[2], 66);
  EXPECT_EQ(p.point2[2], 96);
}

TEST_F(DwqbPlateEndToEnd, AngleMeasuredOverWholeLegs) {
  const double a = 8, b = 6, t = 0.6, r = 0.8;
  Build_Filleted_Angle(a, b, t, r);
  Analyse();
  const DWQB_Plate_Table &p = DWQB_Model_State.plates;
  EXPECT_EQ(p.code[0], 0);
  EXPECT_EQ(p.code[1], 1);
  EXPECT_NEAR(p.ratio[0], a / t, 1e-9);
  EXPECT_NEAR(p.ratio[1], b / t, 1e-9);
}

TEST_F(DwqbPlateEndToEnd, LineWithoutNormalStressIsNoElement) {
  // A channel with a kind-1 lip line at the top flange tip.
  Build_DWQB_Channel(20, 8, 1, 1.5);
  Add_DWQB_Node(5, 8, 7);
  double props[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(4, 1, 1, 5, props);
  Analyse();
  EXPECT_EQ(Find_DWQB_Line(4)->work[1], -2);
  EXPECT_EQ(DWQB_Model_State.plates.code[3], -2);
  // The lip still supports the top flange at node 1 (use count 2, not
  // collinear): the top flange is internal, the bottom one an outstand.
  EXPECT_EQ(DWQB_Model_State.plates.code[0], 2);
  EXPECT_EQ(DWQB_Model_State.plates.code[1], 2);
  EXPECT_EQ(DWQB_Model_State.plates.code[2], 1);
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  for (int i = 0; i < 33; i++) EXPECT_EQ(g.sN[99 + i], 0.0) << i;
}

TEST_F(DwqbGridEndToEnd, MoreThanHundredLinesFillTheFirstHundred) {
  Build_Ladder();
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Export_DWQB_Model_Table(), 1);
  ASSERT_EQ(Calc_DWQB_Stress_Grid(), 0);
  Expect_Ladder_Grid();
  EXPECT_EQ(Export_DWQB_Plate_Elements(), 0);
}

} // namespace
