// Governing resistance of the basic components (row sums with groups and
// bolt limit, bolt shear, bearing) and the shear utilisations of a side.
// Values by hand from EN 1993-1-8 6.2.7.2 and Table 3.4.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/checks/governing_resistance.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

// Forces in the cases are in N. Results are divided by KN so that the expected values can be
// written in kN.
const double KN = 1000.0;

// The row sum is F_Rd = Σ F_i·h_i / z, the equivalent force at the lever arm z. Without any
// reduction the three rows give (180·400 + 160·300 + 120·200)/350 = 411.43 kN.
TEST(RowSumResistance, GroupsLimitsAndLeverArm) {
  // Rows run from the largest lever arm down. The group resistance is used up in this order, so in
  // a group the row further down is the one that is reduced.
  const double h[3] = {400.0, 300.0, 200.0};
  const double F[3] = {180 * KN, 160 * KN, 120 * KN};
  const int pair[3] = {1, 1, 0};
  const int single[3] = {1, 0, 0};
  struct Case {
    const int *group;
    double G, limit, z, expected_kN;
  } cases[] = {
      {pair, 280 * KN, 0.0, 350.0, 360.0},         // row 2 keeps 100 kN of the group
      {pair, 0.0, 0.0, 350.0, 411.4286},           // group resistance 0: plain sum
      {single, 100 * KN, 0.0, 350.0, 411.4286},    // a group of one row: plain sum
      {pair, 280 * KN, 150 * KN, 350.0, 351.4286}, // (150·400 + 130·300 + 120·200)/350
      {pair, 280 * KN, 0.0, 0.001, 0.0},           // no division by z <= 0.001
      {pair, 280 * KN, 0.0, 0.0, 0.0},
  };
  // The bolt limit acts on each row before the group is applied. In the fourth case row 1 drops
  // from 180 to 150 kN, which leaves row 2 with 280 - 150 = 130 kN instead of 100 kN.
  for (const Case &c : cases) {
    double reduced[3] = {};
    const double F_Rd = Calc_Row_Sum_Resistance(F, h, c.group, 3, c.G, c.limit, c.z, reduced);
    EXPECT_NEAR(F_Rd / KN, c.expected_kN, 0.001) << "G " << c.G << " L " << c.limit << " z " << c.z;
  }
  // The output array holds the row forces after the reduction, not multiplied by h/z. Row 3 lies
  // outside the group and keeps its full 120 kN.
  double reduced[3] = {};
  Calc_Row_Sum_Resistance(F, h, pair, 3, 280 * KN, 0.0, 350.0, reduced);
  EXPECT_DOUBLE_EQ(reduced[0], 180 * KN);
  EXPECT_DOUBLE_EQ(reduced[1], 100 * KN);
  EXPECT_DOUBLE_EQ(reduced[2], 120 * KN);
}

TEST(RowSumResistance, CountBeyondTwentyRowsStaysInTheArrays) {
  double F[RESULT_ROWS], h[RESULT_ROWS], reduced[RESULT_ROWS];
  int group[RESULT_ROWS] = {};
  // Each row adds 10·100/100 = 10 kN to the sum, so the result shows directly how many rows were
  // counted.
  for (int i = 0; i < RESULT_ROWS; i++) F[i] = 10 * KN, h[i] = 100.0;
  // 20 rows of 10 kN at 100 mm over z = 100 mm: 200 kN, whatever the count says
  EXPECT_NEAR(Calc_Row_Sum_Resistance(F, h, group, 50, 0.0, 0.0, 100.0, reduced) / KN, 200.0, 1e-9);
  // A negative count is treated as no rows and gives exactly 0.
  EXPECT_EQ(Calc_Row_Sum_Resistance(F, h, group, -3, 0.0, 0.0, 100.0, reduced), 0.0);
}

// Starts from an end-plate joint read from an input file, then fixes the options the resistances
// depend on and empties the component results, so that each test enters only the values it needs.
class GoverningResistanceTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // A fatal failure inside the helper returns only from the helper. The macro passes it on, so
    // that SetUp does not go on with a model that was not read.
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
    Set_EC3_NAD_Version(0);
    Joint_Geometry_Block &g = model->Geometry;
    g.Configuration = JOINT_BEAM_TO_COLUMN;
    g.Elastic_Bolt_Forces = 0;
    g.Simplified_Shear = 0;
    g.Side[0].Connection_Kind = CONNECTION_END_PLATE;
    g.Side[0].Bolts_Per_Row = 2;
    r = Side_Result{};
    Prepare_Side_Result(model, 0, 0, &r, 0);
    // Reset after Prepare_Side_Result, so that neither component values nor computed bits from the
    // preparation can enter the hand values.
    r.Components = Side_Component_Results{};
    r.Computed_Components = 0;
    r.Flange_Load_Case = LOAD_CASE_BENDING;
    for (int i = 0; i < RESULT_ROWS; i++) r.h_r[i] = 0.0, r.Components.End_Plate_Group_Rows[i] = 0;
    // Line_Prefix is shared state outside the fixture. It is emptied so that no leftover prefix
    // appears in the compared text.
    Line_Prefix[0] = '\0';
  }
  // Component k has bit k - 1, for example bit 18 for component 19. k must be at least 1.
  void Set_Bit(int k) { r.Computed_Components |= 1u << (k - 1); }
  // One end-plate tension row of 360 kN at the lever arm h = z.
  double One_Row_At_z() {
    // Placing the row at h = z makes h/z = 1, so the row sum equals the row force and the expected
    // values need no lever arm. This holds only if moving the row from 400 mm to z leaves z
    // unchanged, which the second call checks.
    r.n_t = r.n_r = 1;
    r.h_r[0] = 400.0;
    const double z = Calc_Inner_Lever_Arm(&model->Geometry, 0, &r, nullptr, nullptr, nullptr, 0);
    r.h_r[0] = z;
    EXPECT_NEAR(Calc_Inner_Lever_Arm(&model->Geometry, 0, &r, nullptr, nullptr, nullptr, 0), z,
                1e-9);
    r.Components.F_t_ep_Rd_Row[0] = 360 * KN;
    r.Components.F_t_Rd_Bolt_Row = 352.8 * KN;
    return z;
  }
  Side_Result r;
};

TEST_F(GoverningResistanceTest, EndPlateRowSumWithBoltLimit) {
  // A lever arm close to 0 would give the resistance 0 and hide the bolt limit tested below.
  ASSERT_GT(One_Row_At_z(), 1.0);
  EXPECT_EQ(Print_Governing_Resistance(5, 0, model, 0, &r, stream, 0), 0.0); // bit not set
  EXPECT_EQ(Bytes(), "");
  Set_Bit(5);
  // With two bolts the limit is 0.95·352.8 = 335.16 kN, with four bolts the full 352.8 kN. Both
  // lie below the row's 360 kN and govern; a bolt resistance of 0 switches the limit off.
  struct Case {
    int bolts;
    double F_t_Rd_kN, expected_kN;
    const char *line;
  } cases[] = {
      {2, 352.8, 335.16, "F╬\\Rd╬r = ▓F╬\\t,ep,Rd,i╬r = 335.2 kN"},
      {4, 352.8, 352.8, "F╬\\Rd╬r = ▓F╬\\t,ep,Rd,i╬r = 352.8 kN"},
      {2, 0.0, 360.0, "F╬\\Rd╬r = ▓F╬\\t,ep,Rd,i╬r = 360.0 kN"}, // no bolt limit
  };
  for (const Case &c : cases) {
    Restart();
    model->Geometry.Side[0].Bolts_Per_Row = c.bolts;
    r.Components.F_t_Rd_Bolt_Row = c.F_t_Rd_kN * KN;
    // Number 51 returns the same row sum as 5, although only the bit of component 5 is set.
    EXPECT_NEAR(Print_Governing_Resistance(51, 0, model, 0, &r, nullptr, 0) / KN, c.expected_kN,
                1e-6);
    EXPECT_NEAR(Print_Governing_Resistance(5, 0, model, 0, &r, stream, 0) / KN, c.expected_kN,
                1e-6);
    EXPECT_TRUE(Has(c.line)) << c.bolts << " bolts: " << Text();
  }
  EXPECT_EQ(Print_Governing_Resistance(5, 1, model, 0, &r, stream, 0), 0.0); // no index 1
}

TEST_F(GoverningResistanceTest, EndPlateGroupWritesMinAndDetail) {
  Set_Bit(5);
  r.n_t = 2;
  r.h_r[0] = r.h_r[1] = 400.0;
  const double z = Calc_Inner_Lever_Arm(&model->Geometry, 0, &r, nullptr, nullptr, nullptr, 0);
  ASSERT_GT(z, 1.0);
  r.h_r[0] = r.h_r[1] = z; // both rows at h = z
  ASSERT_NEAR(Calc_Inner_Lever_Arm(&model->Geometry, 0, &r, nullptr, nullptr, nullptr, 0), z, 1e-9);
  // Group resistance 300 kN: row 1 takes 200 kN and leaves 100 of the 150 kN for row 2. The bolt
  // row resistance is still 0 from SetUp, so no bolt limit interferes.
  r.Components.F_t_ep_Rd_Row[0] = 200 * KN;
  r.Components.F_t_ep_Rd_Row[1] = 150 * KN;
  r.Components.End_Plate_Group_Rows[0] = r.Components.End_Plate_Group_Rows[1] = 1;
  r.Components.F_t_ep_Rd = 300 * KN;
  EXPECT_NEAR(Print_Governing_Resistance(5, 0, model, 0, &r, stream, 1) / KN, 300.0, 1e-6);
  EXPECT_TRUE(Has("Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n")) << Text();
  EXPECT_TRUE(Has("(▓F╬\\Rd,i╬r = 300.0 kN): F╬\\Rd,2╬r = 100.00 kN")) << Text();
  EXPECT_TRUE(Has("F╬\\Rd╬r = min(▓F╬\\t,ep,Rd,i╬r, F╬\\t,ep,Rd╬r) = 300.0 kN")) << Text();
  // A group resistance of 0: the plain sum without "min("
  Restart();
  r.Components.F_t_ep_Rd = 0.0;
  EXPECT_NEAR(Print_Governing_Resistance(5, 0, model, 0, &r, stream, 1) / KN, 350.0, 1e-6);
  EXPECT_FALSE(Has("min(")) << Text();
  EXPECT_FALSE(Has("Gruppentragfähigkeit")) << Text();
}

TEST_F(GoverningResistanceTest, BoltShearAndBearing) {
  Connection_Side &s = model->Geometry.Side[0];
  const int n = s.Row_Count;
  // The bearing values below go into rows n - 2 and n - 1, so the side needs at least two rows.
  ASSERT_GE(n, 2);
  Set_Bit(11);
  Set_Bit(12);
  r.n_v = 2;
  for (int i = 0; i < RESULT_ROWS; i++) r.Shear_Bolts_Row[i] = 2, r.Components.F_b_Rd_Row[i] = 0;
  r.Components.F_v_Rd_Bolt_Row = 200 * KN;
  // The shear rows are counted from the last row upwards. With n_v = 2 exactly these two rows
  // enter component 12: (300 + 260)/2 = 280 kN.
  r.Components.F_b_Rd_Row[n - 2] = 300 * KN;
  r.Components.F_b_Rd_Row[n - 1] = 260 * KN;
  // Σ F_v,Rd·n_r/b / m = (200 + 200)/2
  EXPECT_NEAR(Print_Governing_Resistance(11, 0, model, 0, &r, stream, 0) / KN, 200.0, 1e-6);
  EXPECT_TRUE(Has("F╬\\Rd╬r = ▓F╬\\v,Rd╬r/2 = 200.0 kN (ohne Abscheren mit Zug)")) << Text();
  Restart();
  model->Geometry.Simplified_Shear = 1;
  // (1-1/1.4)·k·F_v,Rd/b with k = 4 bolts: 0.2857·4·200/2 = 114.3 kN
  EXPECT_NEAR(Print_Governing_Resistance(11, 0, model, 0, &r, stream, 0) / KN, 114.2857, 1e-3);
  EXPECT_TRUE(Has("F╬\\Rd╬r = (1-1/1.4)")) << Text();
  EXPECT_FALSE(Has("ohne Abscheren")) << Text();
  Restart();
  EXPECT_NEAR(Print_Governing_Resistance(12, 0, model, 0, &r, stream, 0) / KN, 280.0, 1e-6);
  EXPECT_TRUE(Has("F╬\\Rd╬r = ▓F╬\\b,Rd╬r/2 = 280.0 kN")) << Text();
  r.V_ep_Rd = 410 * KN;
  r.V_bw_Rd = 390 * KN;
  // Indices 1 and 2 of component 12 return the side's V_ep_Rd and V_bw_Rd instead of the bearing
  // average.
  EXPECT_NEAR(Print_Governing_Resistance(12, 1, model, 0, &r, nullptr, 0) / KN, 410.0, 1e-6);
  EXPECT_NEAR(Print_Governing_Resistance(12, 2, model, 0, &r, nullptr, 0) / KN, 390.0, 1e-6);
  // counts beyond the side's rows stay within them: all n rows shear, 20 rows in tension
  model->Geometry.Simplified_Shear = 0;
  // The divisor becomes n as well. Shear stays at 200 kN because each row adds 200 kN, while the
  // bearing sum stays at 560 kN because the other rows hold 0.
  r.n_v = 99;
  EXPECT_NEAR(Print_Governing_Resistance(11, 0, model, 0, &r, nullptr, 0) / KN, 200.0, 1e-6);
  EXPECT_NEAR(Print_Governing_Resistance(12, 0, model, 0, &r, nullptr, 0) / KN, 560.0 / n, 1e-6);
  Set_Bit(10);
  r.n_t = 99;
  r.Components.F_t_Rd_Bolt_Row = 352.8 * KN;
  for (int i = 0; i < RESULT_ROWS; i++) r.Tension_Bolts_Row[i] = 2;
  // Component 10 is a plain sum over the rows without lever arms, each row with two bolts giving
  // 0.95·352.8 = 335.16 kN.
  EXPECT_NEAR(Print_Governing_Resistance(10, 0, model, 0, &r, nullptr, 0) / KN, 20 * 335.16, 1e-6);
  // The average over zero rows must come out as 0, not as a division by zero.
  r.n_v = 0; // no shear rows
  EXPECT_EQ(Print_Governing_Resistance(11, 0, model, 0, &r, nullptr, 0), 0.0);
  EXPECT_EQ(Print_Governing_Resistance(12, 0, model, 0, &r, nullptr, 0), 0.0);
}

TEST_F(GoverningResistanceTest, SimpleComponentsAndUnknownNumbers) {
  Side_Component_Results &c = r.Components;
  c.F_c_wc_Rd_Lower = 500 * KN, c.F_c_wc_Rd_Upper = 450 * KN;
  c.F_c_fb_Rd_Lower = 700 * KN, c.F_c_fb_Rd_Upper = 650 * KN, c.V_pl_Rd_Beam = 600 * KN;
  c.F_t_Rd_Plate = 800 * KN, c.F_c_Rd_Plate = 750 * KN;
  c.F_w_Rd_Web = 300 * KN, c.F_w_Rd_Tension_Flange = 310 * KN;
  c.F_w_Rd_Compression_Flange = 320 * KN;
  c.F_t_Rd_Cleat = 400 * KN, c.F_t_Rd_Bolt_Row = 352.8 * KN;
  // Components 13 and 21 get no bit and -1 has none, so these cases of the table expect 0.
  for (int k : {2, 6, 7, 9, 19}) Set_Bit(k);
  // The index selects the part of a component: for 2 it is lower then upper, for 7 lower, beam
  // shear, then upper. Component 6 is the smaller of the cleat's 400 kN and the bolt limit
  // 0.95·352.8 = 335.16 kN.
  struct Case {
    int k, index;
    double kN;
  } cases[] = {{2, 0, 500},  {2, 1, 450},    {2, 2, 0},   {7, 0, 700},  {7, 1, 600},
               {7, 2, 650},  {9, 0, 800},    {9, 1, 750}, {19, 0, 300}, {19, 1, 310},
               {19, 2, 320}, {6, 0, 335.16}, {13, 0, 0},  {21, 0, 0},   {-1, 0, 0}};
  for (const Case &t : cases)
    EXPECT_NEAR(Print_Governing_Resistance(t.k, t.index, model, 0, &r, nullptr, 0) / KN, t.kN, 1e-6)
        << "component " << t.k << " index " << t.index;
  Print_Governing_Resistance(6, 0, model, 0, &r, stream, 0);
  EXPECT_TRUE(Has("F╬\\Rd╬r = F╬\\t,fa,Rd╬r = 335.2 kN (¾ 0.95")) << Text();
}

class ShearUtilisationTest : public JointTest {};

TEST_F(ShearUtilisationTest, StoresAndWritesEachCheck) {
  Line_Prefix[0] = '\0';
  Side_Result r{};
  r.V_wp_Rd_Joint = 400 * KN;
  r.V_pl_Rd_Joint = 500 * KN;
  r.V_bw_Rd = 200 * KN;
  r.V_ep_Rd = 100 * KN;
  r.V_cf_Rd = 0.0; // no check
  // Copied before the first call, so that the runs with and without a document start from the same
  // state and must store the same utilisations.
  Side_Result silent = r;
  // V_c,w,Ed 400.2 kN: 1.0005 -> 1.000 and ok; V_Ed = 0 skips the member check
  Print_Shear_Utilisations(&silent, nullptr, nullptr, 0.0, 400.2 * KN, 110 * KN, 2);
  Print_Shear_Utilisations(&r, nullptr, stream, 0.0, 400.2 * KN, 110 * KN, 2);
  for (const Side_Result *x : {&silent, &r}) {
    // 400.2/400 = 1.0005 is stored as exactly 1, not merely printed that way. The web shear of 110
    // kN gives 110/200 = 0.55 and 110/100 = 1.1, which stays above 1 and fails.
    EXPECT_DOUBLE_EQ(x->U_wp, 1.0);
    EXPECT_EQ(x->U_pl, 0.0);
    EXPECT_NEAR(x->U_bw, 0.55, 1e-12);
    EXPECT_NEAR(x->U_ep, 1.1, 1e-12);
    EXPECT_EQ(x->U_cf, 0.0);
  }
  const std::string ok = Verdict_Ok(), not_ok = Verdict_Not_Ok();
  EXPECT_TRUE(Has("╬HSchubtragfähigkeit des Stützenstegs\n")) << Text();
  EXPECT_TRUE(Has(std::string("V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = 1.000  ") + Relation_Sign_LE(1.0f, 1.0f) +
                  "  1  " + ok + "\n"))
      << Text();
  EXPECT_TRUE(Has("╬HSchubtragfähigkeit des Trägerstegs\n")) << Text();
  EXPECT_TRUE(Has(std::string("V╬\\b,w,Ed╬r/V╬\\ep,Rd╬r = 1.100  >  1  ") + not_ok)) << Text();
  EXPECT_FALSE(Has("V╬\\Ed╬r/V╬\\pl,Rd╬r")) << Text();
  EXPECT_FALSE(Has("cf,Rd")) << Text();
  // level 0: no headings, the member word of a column splice
  Restart();
  Side_Result again = r;
  // Only the member shear is given here: 250/500 = 0.5. The ratio is still written at level 0.
  Print_Shear_Utilisations(&again, "Stützen", stream, 250 * KN, 0.0, 0.0, 0);
  EXPECT_NEAR(again.U_pl, 0.5, 1e-12);
  EXPECT_FALSE(Has("╬HSchubtragfähigkeit")) << Text();
  EXPECT_TRUE(Has("V╬\\Ed╬r/V╬\\pl,Rd╬r = 0.500")) << Text();
}

} // namespace
