// Warping ordinates of a line, warping values of an integral block, the
// warping integrals with their normalisation over the parts, the warping
// stage, and the shear centre and warping constant of whole sections.
#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A result tree built by hand over the model's lines (in model order, grouped
// by part): set-2 integrals and open torsion constants in closed form for
// straight walls of constant thickness, one forward shear entry per line.
struct Hand_Tree {
  DWQB_Result_Record root, all;
  DWQB_Result_Record parts[3];
  DWQB_Line_Result results[8];
  DWQB_Result_Record *root_children[3];
  DWQB_Result_Record *all_children[8];
  DWQB_Shear_Entry shear[8];
  DWQB_Line *lines[8];
  int count;
};

void Build_Hand_Tree(Hand_Tree *h, const int *part_of, int parts) {
  memset(h, 0, sizeof(*h));
  h->root.kind = h->all.kind = DWQB_Result_Group;
  h->root.count = parts;
  h->root.children = h->root_children;
  h->all.children = h->all_children;
  h->all.shear = h->shear;
  int n = 0;
  for (DWQB_Line *line = DWQB_Model_State.first_line; line != nullptr; line = line->next, n++) {
    h->lines[n] = line;
    DWQB_Node *a = line->start, *b = line->end;
    Init_DWQB_Line_Geometry(a->y, a->z, b->y, b->z, 0.0, line->t1, line->t2, 0.001,
                            &line->geometry);
    double L = line->geometry.length, t = line->t1;
    line->length = L;
    DWQB_Line_Result *r = &h->results[n];
    r->head.kind = DWQB_Result_Line;
    r->head.count = 1;
    r->head.line = line;
    r->head.shear = &h->shear[n];
    double A = t * L, ym = (a->y + b->y) / 2, zm = (a->z + b->z) / 2;
    double dy = b->y - a->y, dz = b->z - a->z;
    double *v = r->head.integrals.v;
    v[DWQB_I2_A] = A;
    v[DWQB_I2_Y] = A * ym;
    v[DWQB_I2_Z] = A * zm;
    v[DWQB_I2_YY] = A * (ym * ym + dy * dy / 12);
    v[DWQB_I2_YZ] = A * (ym * zm + dy * dz / 12);
    v[DWQB_I2_ZZ] = A * (zm * zm + dz * dz / 12);
    v[DWQB_I_IT_OPEN] = L * t * t * t / 3;
    r->tail.w2 = a->y * dz - a->z * dy; // sectorial increment about the origin
    line->result = r;
    h->all_children[n] = &r->head;
    h->shear[n].line = line;
    h->shear[n].flags = DWQB_Shear_Forward;
  }
  h->count = n;
  h->all.count = h->all.shear_count = n;
  for (int p = 0, first = 0; p < parts; p++) {
    int last = first;
    while (last < n && part_of[last] == p) last++;
    DWQB_Result_Record *part = &h->parts[p];
    part->kind = DWQB_Result_Group;
    part->count = part->shear_count = last - first;
    part->children = &h->all_children[first];
    part->shear = &h->shear[first];
    h->shear[first].flags |= DWQB_Shear_First;
    h->root_children[p] = part;
    first = last;
  }
  Sum_DWQB_Result_Group(&h->root);
  DWQB_Model_State.results.root = &h->root;
  DWQB_Model_State.results.all_lines = &h->all;
}

// Makes the ordinates of a chain of lines continuous from w at its start.
void Chain_Ordinates(Hand_Tree *h, int first, int last, double w) {
  for (int i = first; i <= last; i++) {
    DWQB_Line_Tail *tail = &h->results[i].tail;
    double increment = tail->w2 - tail->w1;
    tail->w1 = w;
    tail->w2 = w + increment;
    w = tail->w2;
  }
}

// Handbook values of a channel of centre-line height hs and flange width b.
double Channel_E(double hs, double b, double tw, double tf) {
  return 3 * b * b * tf / (6 * b * tf + hs * tw);
}
double Channel_Iw(double hs, double b, double tw, double tf) {
  return tf * b * b * b * hs * hs / 12 * (3 * b * tf + 2 * hs * tw) / (6 * b * tf + hs * tw);
}

class DwqbWarpingTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_DWQB_Model();
    saved_results = DWQB_Model_State.results;
    saved_warping = DWQB_Model_State.warping;
    saved_part_values = DWQB_Model_State.stress_part_values;
    DWQB_Model_State.warping = nullptr;
    DWQB_Model_State.stress_part_values = nullptr;
    memset(&DWQB_Model_State.warping_values, 0, sizeof(DWQB_Warping_Values));
  }
  void TearDown() override {
    for (DWQB_Line *line = DWQB_Model_State.first_line; line != nullptr; line = line->next)
      line->result = nullptr;
    DWQB_Model_State.results = saved_results;
    DWQB_Model_State.warping = saved_warping;
    DWQB_Model_State.stress_part_values = saved_part_values;
    Reset_DWQB_Model();
  }
  const double *Warping() const { return DWQB_Model_State.warping_values.v; }

  DWQB_Result_Buffer saved_results;
  DWQB_Warping_Values *saved_warping;
  DWQB_Part_Values *saved_part_values;
};

// ---------------------------------------------------------------- ordinates

using DwqbWarpingLine = DwqbWarpingTest;

TEST_F(DwqbWarpingLine, StraightSweptTermIsLinearAndZeroThroughOrigin) {
  DWQB_Line line;
  memset(&line, 0, sizeof(line));
  line.t1 = line.t2 = 1.0;
  const double es[] = {-1.0, -0.3, 0.0, 0.55, 1.0};
  Init_DWQB_Line_Geometry(-2, -4, 3, 6, 0, 1, 1, 0.001, &line.geometry);
  for (double e : es) EXPECT_NEAR(Calc_DWQB_Line_Warping_At(&line, e), 0.0, 1e-12) << e;
  // (1, 5) -> (7, 2): y1 dz - z1 dy = 1 * (-3) - 5 * 6 = -33 over the line.
  Init_DWQB_Line_Geometry(1, 5, 7, 2, 0, 1, 1, 0.001, &line.geometry);
  for (double e : es) EXPECT_NEAR(Calc_DWQB_Line_Warping_At(&line, e), -33 * (e + 1) / 2, 1e-12);
}

TEST_F(DwqbWarpingLine, ArcSweptTermIsTheSweptAreaOfTheCentreLine) {
  // Twice the area swept from the origin, by the trapezoid rule on a fine
  // polygon of the centre line, for arcs bulging either way.
  const double sagittas[] = {2.5, -1.5};
  for (double sagitta : sagittas) {
    DWQB_Line line;
    memset(&line, 0, sizeof(line));
    line.t1 = line.t2 = 1.0;
    Init_DWQB_Line_Geometry(3, 1, -2, 6, sagitta, 1, 1, 0.001, &line.geometry);
    ASSERT_GE(line.geometry.segments, 1);
    double swept = 0.0, y0, z0;
    Get_DWQB_Line_Geometry_Point(-1.0, 0.0, &line.geometry, &y0, &z0);
    const int n = 20000;
    for (int k = 1; k <= n; k++) {
      double e = -1.0 + 2.0 * k / n, y, z;
      Get_DWQB_Line_Geometry_Point(e, 0.0, &line.geometry, &y, &z);
      swept += y0 * z - z0 * y;
      y0 = y;
      z0 = z;
      if (k % 5000 == 0) {
        EXPECT_NEAR(Calc_DWQB_Line_Warping_At(&line, e), swept, 1e-6) << e;
      }
    }
  }
}

TEST_F(DwqbWarpingLine, CellFlowLowersOrdinateByIntegralOfDsOverT) {
  // A wall along z = 0 (swept term 0) tapering from t = 1 to t = 3 over
  // L = 8: integral of ds/t to e is L/(t2 - t1) ln(t(e)/t1).
  DWQB_Line line;
  memset(&line, 0, sizeof(line));
  DWQB_Line_Result result;
  memset(&result, 0, sizeof(result));
  line.t1 = 1.0;
  line.t2 = 3.0;
  line.result = &result;
  Init_DWQB_Line_Geometry(0, 0, 8, 0, 0, 1, 3, 0.001, &line.geometry);
  result.tail.w1 = 2.0;
  result.tail.qC = 0.5;
  const double es[] = {-1.0, -0.5, 0.2, 1.0};
  for (double e : es) {
    double t = 1.0 + (e + 1.0);
    double expected = 2.0 - 0.5 * 8.0 / 2.0 * std::log(t);
    EXPECT_NEAR(Calc_DWQB_Line_Warping_At(&line, e), expected, 1e-5) << e;
  }
}

// ---------------------------------------------------------------- point values

using DwqbWarpingPointValues = DwqbWarpingTest;

// The wall (0, 5) -> (10, 5), t = 2: at e = 0, w = 3 - 25 = -22, y = 5, and
// F3 runs from 1 to 3 (2 at the middle).
struct Point_Line {
  DWQB_Line line;
  DWQB_Line_Result result;
};

void Build_Point_Line(Point_Line *p) {
  memset(p, 0, sizeof(*p));
  p->line.t1 = p->line.t2 = 2.0;
  p->line.result = &p->result;
  Init_DWQB_Line_Geometry(0, 5, 10, 5, 0, 2, 2, 0.001, &p->line.geometry);
  p->result.tail.w1 = 3.0;
  p->result.tail.F3[0] = 1.0;
  p->result.tail.F3[1] = 3.0;
}

TEST_F(DwqbWarpingPointValues, PoleOfEachMode) {
  Point_Line p;
  Build_Point_Line(&p);
  DWQB_Part_Values pv;
  memset(&pv, 0, sizeof(pv));
  pv.yc = 4.0;
  pv.zc = 1.0;
  DWQB_Model_State.stress_part_values = &pv;
  DWQB_Model_State.warping_values.v[0] = 2.0;
  DWQB_Model_State.warping_values.v[1] = -1.0;
  struct Case {
    int mode;
    double Y0, Z0, Y, Z;
  } cases[] = {{0, 2, -1, 2, -1}, {1, 1, 0, 5, 1}, {2, 1, 0, 3, -1}};
  for (const Case &c : cases) {
    double out[5];
    ASSERT_EQ(Get_DWQB_Line_Point_Values(&p.line, c.mode, out, 0.0, c.Y0, c.Z0, 0), 1);
    EXPECT_DOUBLE_EQ(out[1], c.Y) << c.mode;
    EXPECT_DOUBLE_EQ(out[2], c.Z) << c.mode;
    EXPECT_NEAR(out[0], -22 + c.Y * (0 - 5) + c.Z * (5 - 0), 1e-12) << c.mode;
    EXPECT_NEAR(out[3], 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(out[4], 0.5);
  }
}

TEST_F(DwqbWarpingPointValues, NormalisedDividesByWarpingConstant) {
  Point_Line p;
  Build_Point_Line(&p);
  DWQB_Model_State.warping_values.v[0] = 2.0;
  DWQB_Model_State.warping_values.v[1] = -1.0;
  DWQB_Model_State.warping_values.v[4] = 4.0;
  double out[5];
  Get_DWQB_Line_Point_Values(&p.line, 0, out, 0.0, 7.0, 7.0, 1);
  EXPECT_NEAR(out[0], (-22 - 10 - 5) / 4.0, 1e-12);
  EXPECT_DOUBLE_EQ(out[1], 2.0);
  EXPECT_DOUBLE_EQ(out[2], -1.0);
  EXPECT_NEAR(out[3], 1.0, 1e-12); // q3 / t
  EXPECT_DOUBLE_EQ(out[4], 0.5);
}

TEST_F(DwqbWarpingPointValues, NormalisedWithoutWarpingConstantWritesStressOnly) {
  Point_Line p;
  Build_Point_Line(&p);
  double out[5] = {-7, -7, -7, -7, -7};
  Get_DWQB_Line_Point_Values(&p.line, 2, out, 0.0, 0.0, 0.0, 1);
  EXPECT_EQ(out[0], -7);
  EXPECT_EQ(out[1], -7);
  EXPECT_EQ(out[2], -7);
  EXPECT_NEAR(out[3], 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(out[4], 0.5);
}

// ---------------------------------------------------------------- warping values

using DwqbWarpingValues = DwqbWarpingTest;

TEST_F(DwqbWarpingValues, EmptyBlockGivesZeros) {
  DWQB_Area_Integrals block;
  memset(&block, 0, sizeof(block));
  block.v[DWQB_I_WW] = 5.0;
  DWQB_Warping_Values w;
  memset(&w, 0x55, sizeof(w));
  Calc_DWQB_Warping_Values(&block, &w);
  for (double value : w.v) EXPECT_EQ(value, 0.0);
}

TEST_F(DwqbWarpingValues, DegenerateTensorGivesCentroidAndNoWarpingConstant) {
  // One horizontal wall (-5, 2) -> (5, 2), t = 1: about its centroid (0, 2)
  // the wall's ordinate is w = -2 y + const, a principal moment is 0.
  DWQB_Area_Integrals block;
  memset(&block, 0, sizeof(block));
  double *v = block.v;
  double A = 10.0;
  v[DWQB_I2_A] = A;
  v[DWQB_I2_Z] = 2 * A;
  v[DWQB_I2_YY] = A * 100 / 12;
  v[DWQB_I2_ZZ] = 4 * A;
  v[DWQB_I_WY] = -2 * v[DWQB_I2_YY];
  v[DWQB_I_WW] = 4 * v[DWQB_I2_YY];
  v[DWQB_I_IT_OPEN] = 10.0 / 3;
  v[DWQB_I_WMIN] = -3.0;
  v[DWQB_I_WMAX] = 4.0;
  DWQB_Warping_Values w;
  Calc_DWQB_Warping_Values(&block, &w);
  EXPECT_DOUBLE_EQ(w.v[0], 0.0);
  EXPECT_DOUBLE_EQ(w.v[1], 2.0);
  EXPECT_EQ(w.v[4], 0.0);
  EXPECT_EQ(w.v[2], -3.0);
  EXPECT_EQ(w.v[3], 4.0);
}

// ---------------------------------------------------------------- integrals and normalisation

using DwqbWarpingIntegrals = DwqbWarpingTest;

const double Hs = 20, B = 10, Tw = 1, Tf = 1.5;

TEST_F(DwqbWarpingIntegrals, SinglePartChannelShearCentreAndZeroMean) {
  Build_DWQB_Channel(Hs, B, Tw, Tf);
  Hand_Tree h;
  const int part_of[] = {0, 0, 0};
  Build_Hand_Tree(&h, part_of, 1);
  Chain_Ordinates(&h, 0, 2, 0.0);
  double increments[3];
  for (int i = 0; i < 3; i++) increments[i] = h.results[i].tail.w2 - h.results[i].tail.w1;

  ASSERT_EQ(Calc_DWQB_Warping_Integrals(), 1);

  double e = Channel_E(Hs, B, Tw, Tf), Iw = Channel_Iw(Hs, B, Tw, Tf);
  EXPECT_NEAR(Warping()[0], -e, 1e-9);
  EXPECT_NEAR(Warping()[1], 0.0, 1e-9);
  EXPECT_NEAR(Warping()[4], Iw, 1e-7 * Iw);
  // Zero mean over the part and the root; every pole at the part centroid
  // (y = b^2 tf / (2 b tf + hs tw) = 3); the increments are kept.
  EXPECT_NEAR(h.parts[0].integrals.v[DWQB_I_W], 0.0, 1e-9);
  EXPECT_NEAR(h.root.integrals.v[DWQB_I_W], 0.0, 1e-9);
  double mean = 0.0;
  for (int i = 0; i < 3; i++) {
    const DWQB_Line_Tail &tail = h.results[i].tail;
    EXPECT_NEAR(tail.yP, 3.0, 1e-12);
    EXPECT_NEAR(tail.zP, 0.0, 1e-12);
    EXPECT_NEAR(tail.w2 - tail.w1, increments[i], 1e-9);
    mean += h.results[i].head.integrals.v[DWQB_I_W];
  }
  EXPECT_NEAR(mean, 0.0, 1e-9);
  // Symmetric ordinates: the two flange tips are opposite.
  EXPECT_NEAR(h.results[0].tail.w1, -h.results[2].tail.w2, 1e-9);
}

TEST_F(DwqbWarpingIntegrals, BelowThresholdThereIsNoWarpingConstant) {
  // The channel's block with a torsion constant so large that its warping
  // constant falls under 1e-6 A' IT: W[4] = 0, W[5] the correction alone.
  Build_DWQB_Channel(Hs, B, Tw, Tf);
  Hand_Tree h;
  const int part_of[] = {0, 0, 0};
  Build_Hand_Tree(&h, part_of, 1);
  Chain_Ordinates(&h, 0, 2, 0.0);
  Calc_DWQB_Warping_Integrals();
  DWQB_Warping_Values normal;
  Calc_DWQB_Warping_Values(&h.root.integrals, &normal);
  ASSERT_GT(normal.v[4], 0.0);
  DWQB_Area_Integrals block = h.root.integrals;
  block.v[DWQB_I_IT_OPEN] = 2.0 * normal.v[4] / (1e-6 * block.v[DWQB_I2_A]);
  DWQB_Warping_Values w;
  Calc_DWQB_Warping_Values(&block, &w);
  EXPECT_EQ(w.v[4], 0.0);
  EXPECT_NEAR(w.v[5], normal.v[5] - normal.v[4], 1e-9 * normal.v[4]);
  EXPECT_EQ(w.v[0], normal.v[0]);
}

// Two separate walls: the top one (-5, 5) -> (5, 5), t = 1, and either a
// parallel one (1, -5) -> (7, -5), t = 2, off to the side, or an upright one
// (8, -6) -> (8, 4), t = 2.
void Build_Separate_Walls(bool upright) {
  Add_DWQB_Node(1, -5, 5);
  Add_DWQB_Node(2, 5, 5);
  Add_DWQB_Node(3, upright ? 8 : 1, upright ? -6 : -5);
  Add_DWQB_Node(4, upright ? 8 : 7, upright ? 4 : -5);
  Add_DWQB_Line_Uniform(1, 1, 2, 1.0);
  Add_DWQB_Line_Uniform(2, 3, 4, 2.0);
}

// Parallel walls: the shear centre divides their distance in the ratio of
// their moments I = t b^3 / 12, and Iw = h^2 I1 I2 / (I1 + I2).
const double I_Top = 1.0 * 1000 / 12, I_Bottom = 2.0 * 216 / 12;
const double Parallel_zM = 5 * (I_Top - I_Bottom) / (I_Top + I_Bottom);
const double Parallel_Iw = 100 * I_Top * I_Bottom / (I_Top + I_Bottom);

TEST_F(DwqbWarpingIntegrals, TwoSeparateWallsShareOnePole) {
  Build_Separate_Walls(false);
  Hand_Tree h;
  const int part_of[] = {0, 1};
  Build_Hand_Tree(&h, part_of, 2);
  ASSERT_EQ(Calc_DWQB_Warping_Integrals(), 1);
  EXPECT_NEAR(Warping()[1], Parallel_zM, 1e-9);
  EXPECT_NEAR(Warping()[4], Parallel_Iw, 1e-6 * Parallel_Iw);
  // Every pole label is the root centroid (10 at (0, 5), 12 at (4, -5)),
  // and each wall has zero mean about the common pole.
  double yr = 48.0 / 22, zr = -10.0 / 22;
  double yM = Warping()[0], zM = Warping()[1];
  for (int i = 0; i < 2; i++) {
    EXPECT_NEAR(h.results[i].tail.yP, yr, 1e-12);
    EXPECT_NEAR(h.results[i].tail.zP, zr, 1e-12);
    const double *v = h.parts[i].integrals.v;
    double mean = v[DWQB_I_W] + yM * (zr * v[DWQB_I2_A] - v[DWQB_I2_Z]) +
                  zM * (v[DWQB_I2_Y] - yr * v[DWQB_I2_A]);
    EXPECT_NEAR(mean, 0.0, 1e-8) << i;
  }
  double root_w = h.root.integrals.v[DWQB_I_W];
  EXPECT_NEAR(root_w, h.parts[0].integrals.v[DWQB_I_W] + h.parts[1].integrals.v[DWQB_I_W], 1e-9);
}

// ---------------------------------------------------------------- warping stage

using DwqbWarpingStage = DwqbWarpingTest;

TEST_F(DwqbWarpingStage, ChannelWarpingShearFlow) {
  // Chain tip (1) -> web -> tip (4). About the shear centre the flange tip
  // ordinate is -(b - e) hs/2 and the junction's e hs/2, so the sectorial
  // moment at the top junction is tf b hs (2e - b) / 4, q3 = -S / Iw, and
  // the flow closes to 0 at the far tip.
  Build_DWQB_Channel(Hs, B, Tw, Tf);
  Hand_Tree h;
  const int part_of[] = {0, 0, 0};
  Build_Hand_Tree(&h, part_of, 1);
  Chain_Ordinates(&h, 0, 2, 0.0);
  Calc_DWQB_Warping_Integrals();
  ASSERT_EQ(Calc_DWQB_Warping_Stage(), 1);
  double e = Channel_E(Hs, B, Tw, Tf), Iw = Channel_Iw(Hs, B, Tw, Tf);
  double S = Tf * B * Hs * (2 * e - B) / 4;
  const DWQB_Line_Tail &top = h.results[0].tail;
  const DWQB_Line_Tail &web = h.results[1].tail;
  const DWQB_Line_Tail &bottom = h.results[2].tail;
  EXPECT_NEAR(top.F3[0], 0.0, 1e-12);
  EXPECT_NEAR(top.F3[1], -S / Iw, 1e-9);
  EXPECT_NEAR(web.F3[0], -S / Iw, 1e-9);
  EXPECT_NEAR(web.F3[1], -S / Iw, 1e-9); // antisymmetric ordinate over the web
  EXPECT_NEAR(bottom.F3[1], 0.0, 1e-9);
  // Parabolic in the flange: the sectorial moment of a linear ordinate.
  double w_tip = -(B - e) * Hs / 2, w_junction = e * Hs / 2;
  double u = 0.2; // s = -0.6
  double running = Tf * B * u * (w_tip + (w_junction - w_tip) * u / 2);
  EXPECT_NEAR(top.F3[2], -(running - u * S) / Iw, 1e-9);
  // Extreme ordinates about the shear centre and unchanged values.
  EXPECT_NEAR(Warping()[2], w_tip, 1e-9);
  EXPECT_NEAR(Warping()[3], -w_tip, 1e-9);
  EXPECT_NEAR(Warping()[0], -e, 1e-9);
  EXPECT_NEAR(Warping()[4], Iw, 1e-7 * Iw);
  // The flow gives no resultant in y or z.
  EXPECT_NEAR(h.root.integrals.v[DWQB_I_Q3_TY], 0.0, 1e-9);
  EXPECT_NEAR(h.root.integrals.v[DWQB_I_Q3_TZ], 0.0, 1e-9);
}

TEST_F(DwqbWarpingStage, CellCountOfRecord) {
  DWQB_Result_Record record;
  memset(&record, 0, sizeof(record));
  record.cell_count = 3;
  EXPECT_EQ(Get_DWQB_Result_Cell_Count(&record), 3);
  EXPECT_EQ(Get_DWQB_Result_Cell_Count(nullptr), 0);
}

// ---------------------------------------------------------------- whole sections

class DwqbWarpingSection : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }
  const double *Warping() const { return DWQB_Model_State.warping_values.v; }
};

TEST_F(DwqbWarpingSection, ISectionWarpingConstant) {
  Build_DWQB_I_Section(Hs, B, Tw, Tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  double Iw = Tf * B * B * B * Hs * Hs / 24;
  EXPECT_NEAR(Warping()[4], Iw, 1e-6 * Iw);
  EXPECT_NEAR(Warping()[0], 0.0, 1e-9);
  EXPECT_NEAR(Warping()[1], 0.0, 1e-9);
  // Ordinates about the shear centre reach +-b hs / 4 at the flange tips.
  EXPECT_NEAR(Warping()[2], -B * Hs / 4, 1e-9);
  EXPECT_NEAR(Warping()[3], B * Hs / 4, 1e-9);
}

TEST_F(DwqbWarpingSection, ChannelShearCentreAndWarpingConstant) {
  Build_DWQB_Channel(Hs, B, Tw, Tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  double e = Channel_E(Hs, B, Tw, Tf), Iw = Channel_Iw(Hs, B, Tw, Tf);
  EXPECT_NEAR(Warping()[0], -e, 1e-6);
  EXPECT_NEAR(Warping()[1], 0.0, 1e-9);
  EXPECT_NEAR(Warping()[4], Iw, 1e-6 * Iw);
  // The warping shear flow closes at both flange tips.
  for (int i = 1; i <= 3; i += 2) {
    const DWQB_Line *line = Find_DWQB_Line(i);
    ASSERT_NE(line->result, nullptr);
    double tip = line->start->use_count == 1 ? line->result->tail.F3[0] : line->result->tail.F3[1];
    EXPECT_NEAR(tip, 0.0, 1e-9) << i;
  }
}

TEST_F(DwqbWarpingSection, AngleAndTubeHaveNoWarpingConstant) {
  Build_DWQB_Angle(12, 8, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Warping()[4], 0.0);
  EXPECT_NEAR(Warping()[0], 0.0, 1e-6); // the legs' intersection
  EXPECT_NEAR(Warping()[1], 0.0, 1e-6);

  Reset_DWQB_Model();
  Build_DWQB_Circular_Tube(10, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Warping()[4], 0.0);
  EXPECT_NEAR(Warping()[0], 0.0, 1e-6);
  EXPECT_NEAR(Warping()[1], 0.0, 1e-6);
}

TEST_F(DwqbWarpingSection, SingleWallShearCentreIsItsCentroid) {
  Build_DWQB_Single_Wall(2, 1, 12, 1, 1.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Warping()[0], 7.0, 1e-9);
  EXPECT_NEAR(Warping()[1], 1.0, 1e-9);
  EXPECT_EQ(Warping()[4], 0.0);
}

TEST_F(DwqbWarpingSection, TwoSeparateWalls) {
  Build_Separate_Walls(false);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_NE(DWQB_Model_State.results.root, nullptr);
  EXPECT_EQ(DWQB_Model_State.results.root->count, 2);
  EXPECT_NEAR(Warping()[1], Parallel_zM, 1e-9);
  EXPECT_NEAR(Warping()[4], Parallel_Iw, 1e-6 * Parallel_Iw);

  // Crossing wall lines: the shear centre is their intersection and the
  // walls do not warp about it.
  Reset_DWQB_Model();
  Build_Separate_Walls(true);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Warping()[0], 8.0, 1e-9);
  EXPECT_NEAR(Warping()[1], 5.0, 1e-9);
  EXPECT_EQ(Warping()[4], 0.0);
}

TEST_F(DwqbWarpingSection, RectangularTubeWarpingConstantAndCompatibleFlow) {
  // Box of uniform t: Iw = t b^2 h^2 (b - h)^2 / (24 (b + h)); the warping
  // shear flow closes around the cell (sum of q3/t ds over its walls 0).
  const double b = 20, h = 10, t = 0.5;
  Build_DWQB_RHS(b, h, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  double Iw = t * b * b * h * h * (b - h) * (b - h) / (24 * (b + h));
  EXPECT_NEAR(Warping()[4], Iw, 1e-6 * Iw);
  EXPECT_NEAR(Warping()[0], 0.0, 1e-9);
  EXPECT_NEAR(Warping()[1], 0.0, 1e-9);
  double sum = 0.0, scale = 0.0;
  for (int id = 1; id <= 4; id++) {
    const DWQB_Line *line = Find_DWQB_Line(id);
    ASSERT_NE(line->result, nullptr);
    sum += line->result->tail.q3_t;
    scale += std::fabs(line->result->tail.q3_t);
  }
  EXPECT_GT(scale, 0.0);
  EXPECT_NEAR(sum, 0.0, 1e-9 * scale);
}

TEST_F(DwqbWarpingSection, DividedTubeFlowCompatibleInBothCells) {
  // Left cell: walls 1, 7, 5, 6 counter-clockwise; right cell: 2, 3, 4 and
  // wall 7 against its direction.
  Build_DWQB_Divided_Tube(30, 10, 0.5, 0.8);
  ASSERT_EQ(Calc_DWQB(), 0);
  double q[8] = {0}, scale = 0.0;
  for (int id = 1; id <= 7; id++) {
    const DWQB_Line *line = Find_DWQB_Line(id);
    ASSERT_NE(line->result, nullptr);
    q[id] = line->result->tail.q3_t;
    scale += std::fabs(q[id]);
  }
  EXPECT_GT(scale, 0.0);
  EXPECT_NEAR(q[1] + q[7] + q[5] + q[6], 0.0, 1e-9 * scale);
  EXPECT_NEAR(q[2] + q[3] + q[4] - q[7], 0.0, 1e-9 * scale);
  EXPECT_GT(Warping()[4], 0.0);
}

TEST_F(DwqbWarpingSection, SeparateChannelsFlowClosesAtEveryFreeEnd) {
  // Two different channels apart: each part's warping shear flow is that of
  // the channel alone and vanishes at its flange tips.
  const double dy[2] = {0, 30}, dz[2] = {0, 25}, hs[2] = {Hs, 14}, b[2] = {B, 6};
  for (int c = 0; c < 2; c++) {
    Add_DWQB_Node(4 * c + 1, dy[c] + b[c], dz[c] + hs[c] / 2);
    Add_DWQB_Node(4 * c + 2, dy[c], dz[c] + hs[c] / 2);
    Add_DWQB_Node(4 * c + 3, dy[c], dz[c] - hs[c] / 2);
    Add_DWQB_Node(4 * c + 4, dy[c] + b[c], dz[c] - hs[c] / 2);
    Add_DWQB_Line_Uniform(3 * c + 1, 4 * c + 1, 4 * c + 2, Tf);
    Add_DWQB_Line_Uniform(3 * c + 2, 4 * c + 2, 4 * c + 3, Tw);
    Add_DWQB_Line_Uniform(3 * c + 3, 4 * c + 3, 4 * c + 4, Tf);
  }
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(DWQB_Model_State.results.root->count, 2);
  for (int id = 1; id <= 6; id++) {
    if (id % 3 == 2) continue;
    int c = (id - 1) / 3;
    double e = Channel_E(hs[c], b[c], Tw, Tf), Iw = Channel_Iw(hs[c], b[c], Tw, Tf);
    double junction = std::fabs(Tf * b[c] * hs[c] * (2 * e - b[c]) / 4 / Iw);
    const DWQB_Line *line = Find_DWQB_Line(id);
    ASSERT_NE(line->result, nullptr);
    const double *F3 = line->result->tail.F3;
    double tip = line->start->use_count == 1 ? F3[0] : F3[1];
    double inner = line->start->use_count == 1 ? F3[1] : F3[0];
    EXPECT_NEAR(tip, 0.0, 1e-9) << id;
    EXPECT_NEAR(std::fabs(inner), junction, 1e-9) << id;
  }
}

} // namespace
