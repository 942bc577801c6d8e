// Point values along the walls of the thin-walled model and their extremes:
// on a hand-built result of one wall and on analysed sections.
#include "orvantextr/dwqb_line_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dwqb_test_util.h"

namespace {

// One wall of length 10 from (0, 0) to (10, 0), t from 1 to 3, with its own
// hand-built result: q_a = 3 + e, q_b = 1, q_T = 0.5, I_T,line = 4 of the
// section's I_T = 6 + 2.
class DwqbHandLineTest : public DWQB_Mode_Test {
protected:
  DwqbHandLineTest() : DWQB_Mode_Test(0) {}
  DWQB_Result_Record root, part;
  DWQB_Result_Record *root_children[1] = {&part};
  DWQB_Result_Record *part_children[1] = {nullptr};
  DWQB_Line_Result result;
  DWQB_Part_Values values;
  DWQB_Warping_Values warping;
  DWQB_Line *line = nullptr;
  DWQB_Result_Record *saved_root = nullptr;

  void SetUp() override {
    DWQB_Mode_Test::SetUp();
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    const double props[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};
    line = Add_DWQB_Line(1, 0, 1, 2, props);
    ASSERT_NE(line, nullptr);
    line->length = 10;
    memset(&root, 0, sizeof(root));
    memset(&part, 0, sizeof(part));
    memset(&result, 0, sizeof(result));
    memset(&values, 0, sizeof(values));
    memset(&warping, 0, sizeof(warping));
    root.kind = part.kind = DWQB_Result_Group;
    root.count = part.count = 1;
    root.children = root_children;
    part.children = part_children;
    part_children[0] = &result.head;
    root.integrals.v[DWQB_I_IT_OPEN] = 6;
    root.integrals.v[DWQB_I_IT_CELLS] = 2;
    result.head.kind = DWQB_Result_Line;
    result.head.count = 1;
    result.head.line = line;
    result.head.integrals.v[DWQB_I_IT_OPEN] = 4;
    double F1[6] = {2, 4, 0, 0, 0, 0}, F2[6] = {1, 1, 0, 0, 0, 0};
    memcpy(result.tail.F1, F1, sizeof(F1));
    memcpy(result.tail.F2, F2, sizeof(F2));
    result.tail.qT = 0.5;
    line->result = &result;
    saved_root = DWQB_Model_State.results.root;
    DWQB_Model_State.results.root = &root;
    DWQB_Model_State.stress_part_values = &values;
    DWQB_Model_State.warping = &warping;
  }
  void TearDown() override {
    line->result = nullptr;
    DWQB_Model_State.results.root = saved_root;
    DWQB_Model_State.stress_part_values = nullptr;
    DWQB_Model_State.warping = nullptr;
    DWQB_Mode_Test::TearDown();
  }
};

void Expect_Values(const double *got, const double *want) {
  for (int k = 0; k < 5; k++) EXPECT_NEAR(got[k], want[k], 1e-12) << "value " << k;
}

TEST_F(DwqbHandLineTest, ShearFlowsAndStressesAtAPoint) {
  const double pi = acos(-1.0);
  struct Case {
    const char *name;
    int stress;
    double e;
    int32_t system;
    double angle, alpha; // principal angle of the section
    double want[5];
  } cases[] = {
      // t(0) = 2; open-wall flow 4 / (8 * 10).
      {"flows in input axes", 0, 0, 0, 0, 0.3, {3, 1, 0.5, 0.05, 0.5}},
      {"flows turned a quarter", 0, 0, 0, pi / 2, 0, {1, -3, 0.5, 0.05, 0.5}},
      {"principal angle added", 0, 0, 1, 0, pi / 2, {1, -3, 0.5, 0.05, 0.5}},
      {"principal angle plus angle", 0, 0, 1, pi / 4, pi / 4, {1, -3, 0.5, 0.05, 0.5}},
      // t(1) = 3: flows over t; open-wall stress t / I_T.
      {"stresses at the end", 1, 1, 0, 0, 0, {4.0 / 3, 1.0 / 3, 0.5 / 3, 3.0 / 8, 1.0 / 3}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    values.alpha = c.alpha;
    DWQB_Shear_Values out;
    int r = c.stress ? Get_DWQB_Line_Shear_Stresses(line, c.e, c.system, c.angle, &out)
                     : Get_DWQB_Line_Shear_Flows(line, c.e, c.system, c.angle, &out);
    ASSERT_EQ(r, 1);
    Expect_Values(out.v, c.want);
  }
}

TEST_F(DwqbHandLineTest, ZeroThicknessAndMissingArguments) {
  line->t1 = 0; // t(-1) = 0
  DWQB_Shear_Values out;
  ASSERT_EQ(Get_DWQB_Line_Shear_Stresses(line, -1, 0, 0, &out), 1);
  const double zeros[5] = {0, 0, 0, 0, 0};
  Expect_Values(out.v, zeros);
  // The flows stay; only 1/t is 0.
  ASSERT_EQ(Get_DWQB_Line_Shear_Flows(line, -1, 0, 0, &out), 1);
  const double flows[5] = {2, 1, 0.5, 0.05, 0};
  Expect_Values(out.v, flows);

  memset(&out, 0x5a, sizeof(out));
  EXPECT_EQ(Get_DWQB_Line_Shear_Flows(nullptr, 0, 0, 0, &out), 0);
  Expect_Values(out.v, zeros);
  DWQB_Line_Warping_Values w;
  memset(&w, 0x5a, sizeof(w));
  EXPECT_EQ(Get_DWQB_Line_Warping_Normalised(nullptr, 0, &w), 0);
  Expect_Values(w.v, zeros);
  EXPECT_EQ(Get_DWQB_Line_Shear_Stresses(line, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(Get_DWQB_Line_Warping_About_Pole(line, 0, 0, 0, 0, nullptr), 0);
}

TEST_F(DwqbHandLineTest, NormalisedWarpingWithoutAPole) {
  // S_w = 2 at both ends; t(0) = 2.
  double F3[6] = {2, 2, 0, 0, 0, 0};
  memcpy(result.tail.F3, F3, sizeof(F3));
  warping.v[0] = 1; // shear centre (1, 2)
  warping.v[1] = 2;
  for (int without_record = 0; without_record < 2; without_record++) {
    SCOPED_TRACE(without_record ? "no shear-centre record" : "I_w = 0");
    DWQB_Model_State.warping = without_record ? nullptr : &warping;
    DWQB_Line_Warping_Values w;
    ASSERT_EQ(Get_DWQB_Line_Warping_Normalised(line, 0, &w), 1);
    const double want[5] = {0, 0, 0, 1, 0.5};
    Expect_Values(w.v, want);
  }
}

TEST_F(DwqbHandLineTest, ExtremesSampleElevenPointsBelowTwo) {
  // q_a through 0 at the ends and the inner points but 1 at e = -0.2.
  double F1[6] = {0, 0, 0, 1, 0, 0};
  memcpy(result.tail.F1, F1, sizeof(F1));
  struct Case {
    int32_t n;
    double max_qa;
  } cases[] = {{0, 1}, {1, 1}, {11, 1}, {2, 0}, {6, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    DWQB_Shear_Values lo, hi;
    ASSERT_EQ(Calc_DWQB_Shear_Flow_Extremes(0, 0, c.n, &lo, &hi), 1);
    EXPECT_NEAR(hi.v[0], c.max_qa, 1e-12);
    EXPECT_NEAR(lo.v[4], 1.0 / 3, 1e-12); // 1/t at the thick end
    EXPECT_NEAR(hi.v[4], 1.0, 1e-12);
  }
  DWQB_Shear_Values lo, hi;
  ASSERT_EQ(Calc_DWQB_Shear_Stress_Extremes(0, 0, 2, &lo, &hi), 1);
  EXPECT_NEAR(lo.v[1], 1.0 / 3, 1e-12); // q_b / t
  EXPECT_NEAR(hi.v[1], 1.0, 1e-12);
  EXPECT_NEAR(lo.v[3], 1.0 / 8, 1e-12); // t / I_T
  EXPECT_NEAR(hi.v[3], 3.0 / 8, 1e-12);
}

TEST_F(DwqbHandLineTest, ExtremesStayZeroWithoutAModel) {
  DWQB_Model_State.results.root = nullptr;
  DWQB_Shear_Values lo, hi;
  memset(&lo, 0x5a, sizeof(lo));
  memset(&hi, 0x5a, sizeof(hi));
  ASSERT_EQ(Calc_DWQB_Shear_Flow_Extremes(0, 0, 5, &lo, &hi), 1);
  const double zeros[5] = {0, 0, 0, 0, 0};
  Expect_Values(lo.v, zeros);
  Expect_Values(hi.v, zeros);
  DWQB_Line_Warping_Values wlo, whi;
  memset(&wlo, 0x5a, sizeof(wlo));
  memset(&whi, 0x5a, sizeof(whi));
  ASSERT_EQ(Calc_DWQB_Warping_Extremes(0, 0, 0, 5, &wlo, &whi), 1);
  Expect_Values(wlo.v, zeros);
  Expect_Values(whi.v, zeros);
  EXPECT_EQ(Calc_DWQB_Warping_Extremes_Normalised(0, 0, 0, 5, nullptr, nullptr), 1);
}

// Analysed sections in the general path.
class DwqbLineValuesTest : public DWQB_Mode_Test {
protected:
  DwqbLineValuesTest() : DWQB_Mode_Test(1) {}
};

// I-section 30 x 20 (centre line), flanges 1, web 0.5: about the shear
// centre (the origin) w = -y z, so |w| = 150 at the flange tips, and
// I_w = 2 * 20^3 / 12 * 15^2 = 300000.
TEST_F(DwqbLineValuesTest, WarpingExtremesOfAnISection) {
  Build_DWQB_I_Section(30, 20, 0.5, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  struct Case {
    const char *name;
    int32_t system;
    double yP, zP;
    double w_max; // over the section; the least is -w_max
  } cases[] = {
      {"about the origin", 0, 0, 0, 150},
      {"about the shear centre", 2, 0, 0, 150},
      {"about the centroid", 1, 0, 0, 150},
      // The top flange passes through the pole: the bottom flange 30 away.
      {"about the top flange's middle", 0, 0, 15, 300},
      {"shear centre shifted", 2, 0, 15, 300},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DWQB_Line_Warping_Values lo, hi;
    ASSERT_EQ(Calc_DWQB_Warping_Extremes(c.system, c.yP, c.zP, 3, &lo, &hi), 1);
    EXPECT_NEAR(hi.v[0], c.w_max, 1e-6);
    EXPECT_NEAR(lo.v[0], -c.w_max, 1e-6);
    EXPECT_NEAR(lo.v[1], c.yP, 1e-9); // the pole is the same for every point
    EXPECT_NEAR(hi.v[1], c.yP, 1e-9);
    EXPECT_NEAR(lo.v[2], c.zP, 1e-9);
    EXPECT_NEAR(hi.v[2], c.zP, 1e-9);
  }
  DWQB_Line_Warping_Values lo, hi;
  ASSERT_EQ(Calc_DWQB_Warping_Extremes_Normalised(0, 99, 99, 1, &lo, &hi), 1);
  EXPECT_NEAR(hi.v[0], 150.0 / 300000, 150.0 / 300000 * 0.005);
  EXPECT_NEAR(lo.v[0], -150.0 / 300000, 150.0 / 300000 * 0.005);
  EXPECT_NEAR(hi.v[1], 0, 1e-9);
  EXPECT_NEAR(hi.v[2], 0, 1e-9);
  // One point: the pole form and the normalised form of the same ordinate.
  DWQB_Line_Warping_Values about, unit;
  DWQB_Line *tip = Find_DWQB_Line(1); // (-10, 15) to (0, 15)
  ASSERT_EQ(Get_DWQB_Line_Warping_About_Pole(tip, -1, 2, 0, 0, &about), 1);
  ASSERT_EQ(Get_DWQB_Line_Warping_Normalised(tip, -1, &unit), 1);
  EXPECT_NEAR(about.v[0], 150, 1e-6);
  EXPECT_NEAR(unit.v[0] * DWQB_Model_State.warping->v[4], 150, 1e-6);
  EXPECT_NEAR(about.v[4], 1.0, 1e-12);
}

// A flat wall b = 10, t = 1 at the angle theta through the origin: A = 10,
// I_1 = 10 / 12 along the wall, I_2 = 1000 / 12 across it; at the corners
// c1 = +-0.5 / I_1 = +-0.6 and c2 = -+5 / I_2 = -+0.06.
void Build_Flat_Wall(double theta) {
  double c = cos(theta), s = sin(theta);
  Build_DWQB_Single_Wall(-5 * c, -5 * s, 5 * c, 5 * s, 1);
}

TEST_F(DwqbLineValuesTest, OutlineStressExtremesOfAFlatWall) {
  const double pi = acos(-1.0);
  const double a30 = pi / 6;
  const double turned = 0.6 * cos(a30) + 0.06 * sin(a30); // corners mix both
  const double turned2 = 0.06 * cos(a30) + 0.6 * sin(a30);
  struct Case {
    const char *name;
    double theta;
    int32_t point_system;
    double yL, zL;
    int32_t angle_system;
    double beta;
    double lo[3], hi[3];
  } cases[] = {
      {"centroid load, input axes", 0, 0, 0, 0, 0, 0, {0.1, -0.6, -0.06}, {0.1, 0.6, 0.06}},
      {"centroid load, principal axes", 0, 1, 0, 0, 1, 0, {0.1, -0.6, -0.06}, {0.1, 0.6, 0.06}},
      // 0.1 - zeta_L c1: 0.1 -+ 0.3 at the faces.
      {"load on the top face", 0, 0, 0, 0.5, 0, 0, {-0.2, -0.6, -0.06}, {0.4, 0.6, 0.06}},
      {"load at the wall's end", 0, 1, 5, 0, 0, 0, {-0.2, -0.6, -0.06}, {0.4, 0.6, 0.06}},
      {"moment axes turned a quarter", 0, 0, 0, 0, 0, pi / 2, {0.1, -0.06, -0.6}, {0.1, 0.06, 0.6}},
      {"turned wall, principal axes", a30, 2, 0, 0, 1, 0, {0.1, -0.6, -0.06}, {0.1, 0.6, 0.06}},
      {"turned wall, input axes",
       a30,
       0,
       0,
       0,
       0,
       0,
       {0.1, -turned, -turned2},
       {0.1, turned, turned2}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Build_Flat_Wall(c.theta);
    ASSERT_EQ(Calc_DWQB(), 0);
    double lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_Outline_Stress_Extremes(c.point_system, c.yL, c.zL, c.angle_system, c.beta,
                                                lo, hi),
              1);
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(lo[k], c.lo[k], 1e-9) << k;
      EXPECT_NEAR(hi[k], c.hi[k], 1e-9) << k;
    }
  }
}

// T-section, flange 10 x 1 on z = 0, web 10 x 1 downwards: c1 reaches
// further below the centroid than above it, so a quarter turn of the moment
// axes shows its sense: c1' = c2 and c2' = -c1.
TEST_F(DwqbLineValuesTest, QuarterTurnOfTheMomentAxesOfATee) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -5, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 5, 0);
  Add_DWQB_Node(4, 0, -10);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  Add_DWQB_Line_Uniform(2, 2, 3, 1);
  Add_DWQB_Line_Uniform(3, 2, 4, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_NEAR(DWQB_Model_State.stress_part_values->alpha, 0, 1e-12);
  double lo[3], hi[3], tlo[3], thi[3];
  ASSERT_EQ(Calc_DWQB_Outline_Stress_Extremes(1, 0, 0, 0, 0, lo, hi), 1);
  ASSERT_EQ(Calc_DWQB_Outline_Stress_Extremes(1, 0, 0, 0, acos(-1.0) / 2, tlo, thi), 1);
  EXPECT_GT(fabs(lo[1]) - fabs(hi[1]), 0.01);
  EXPECT_NEAR(tlo[0], lo[0], 1e-12);
  EXPECT_NEAR(thi[0], hi[0], 1e-12);
  EXPECT_NEAR(tlo[1], lo[2], 1e-12);
  EXPECT_NEAR(thi[1], hi[2], 1e-12);
  EXPECT_NEAR(tlo[2], -hi[1], 1e-12);
  EXPECT_NEAR(thi[2], -lo[1], 1e-12);
}

} // namespace
