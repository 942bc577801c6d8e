// The runner's set-up of the column web in transverse tension (3) and the
// beam web in tension (8) per bolt row and group: the fields filled from the
// T-stub components 4 and 5, the group reduction, the rows in the end-plate
// overhangs and the preconditions. Resistances by hand from EN 1993-1-8
// 6.2.6.3 and 6.2.6.8 with ω = 1 (β = 0): F = b_eff·t_w·f_y/γM0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "tests/stahl_ec3/anschluss/common/resistance_test_util.h"

namespace {

const double KN = 1000.0;
const double TOL = 0.1 * KN;
// HE 300 B (t_w 11) and IPE 400 (t_w 8.6) of S355 at γM0 = 1.0: the web
// resistance per mm of effective width.
const double COLUMN_WEB = 11.0 * 355.0;
const double BEAM_WEB = 8.6 * 355.0;
const double SENTINEL = 12.345 * KN;

class WebTensionRunnerTest : public ResistanceTest {
protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    Set_EC3_NAD_Version(0);
    ASSERT_NO_FATAL_FAILURE(Read_Right_Side("endplate_153_01.INP"));
    Plain_End_Plate();
  }

  // The extended end plate (row 1 in the upper overhang) with three tension
  // rows of two bolts, no groups, no weld limit, β = 0 and no component yet.
  void Plain_End_Plate() {
    Joint_Geometry_Block &g = model->Geometry;
    model->Safety_Factors.gamma_M0 = 1.0;
    model->Safety_Factors.gamma_M2 = 1.25;
    model->Weld_Method = 1;
    g.Rows_Individually = 0;
    g.Auto_Bolt_Groups = 0;
    g.Group_Reference = GROUP_REFERENCE_GOVERNING;
    g.Local_Weld_Resistance = 0;
    Side().Bolts_Per_Row = 2;
    Side_Result &r = *result;
    r.Components = Side_Component_Results{};
    r.Computed_Components = 0;
    r.beta_j = 0.0;
    r.n_t = 3;
    r.n_r = 4;
    r.h_po = 90;
    r.e_o = 45;
    r.h_pu = 20;
    r.e_u = 85;
    for (int i = 0; i < RESULT_ROWS; ++i) {
      r.Tension_Bolts_Row[i] = 2;
      r.Row_Inner_Pair[i] = 0;
      r.Components.F_t_fc_Rd_Row[i] = r.Components.F_t_ep_Rd_Row[i] = 1e6 * KN;
    }
  }
  void Computed(int k) { result->Computed_Components |= Component_Bit(k); }
  int Has_Bit(int k) const { return (result->Computed_Components & Component_Bit(k)) != 0; }

  // The handler of component 3 or 8 as the runner calls it, without sketch.
  int Run(int component, FILE *document = nullptr, int detail = 0) {
    Component_Run run;
    Init_Component_Run(&run, component, model, SIDE_RIGHT, nullptr, document, detail, 0);
    run.result = result.get();
    return component == 3 ? Run_Gk3_Column_Web_Tension(&run) : Run_Gk8_Beam_Web_Tension(&run);
  }
  Side_Component_Results &C() { return result->Components; }
};

TEST_F(WebTensionRunnerTest, ColumnWebPerRowFromColumnFlangeLengthsThenOneGroup) {
  Computed(4);
  C().l_eff_Row[0] = 200;
  C().l_eff_Row[1] = 0.001; // no length: the row keeps its value
  C().l_eff_Row[2] = 150;
  C().F_t_wc_Rd_Row[1] = SENTINEL;
  C().b_eff_Gk4 = 300;
  EXPECT_EQ(Run(3), 0);
  EXPECT_NEAR(C().F_t_wc_Rd_Row[0], 200 * COLUMN_WEB, TOL);
  EXPECT_EQ(C().F_t_wc_Rd_Row[1], SENTINEL);
  EXPECT_NEAR(C().F_t_wc_Rd_Row[2], 150 * COLUMN_WEB, TOL);
  EXPECT_NEAR(C().F_t_wc_Rd, 300 * COLUMN_WEB, TOL);
  EXPECT_NEAR(C().F_t_wc_Rd_Group[0], 300 * COLUMN_WEB, TOL);
  EXPECT_TRUE(Has_Bit(3));

  // A group without a Gk 4 length runs no COMPUTE and takes the record's
  // last value, that of row 3.
  C().b_eff_Gk4 = 0.001;
  EXPECT_EQ(Run(3), 0);
  EXPECT_NEAR(C().F_t_wc_Rd, 150 * COLUMN_WEB, TOL);
  EXPECT_NEAR(C().F_t_wc_Rd_Group[0], 150 * COLUMN_WEB, TOL);
}

TEST_F(WebTensionRunnerTest, ComponentMissingForTheEffectiveWidths) {
  struct Case {
    int component, source;
  } cases[] = {{3, 4}, {8, 5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.component);
    Plain_End_Plate();
    C().l_eff_Row[0] = C().l_eff_Row_Gk5[0] = 200;
    EXPECT_EQ(Run(c.component, stream, 2), 0);
    EXPECT_FALSE(Has_Bit(c.component));
    EXPECT_EQ(C().F_t_wc_Rd_Row[0] + C().F_t_wb_Rd_Row[0], 0.0);
  }
  // No tension row: nothing to compute.
  Restart();
  Computed(4);
  result->n_t = 0;
  EXPECT_EQ(Run(3, stream, 1), 0);
  EXPECT_TRUE(
      Has("keine Schrauben zur Zugkraftübertragung vorhanden: Berechnung nicht durchgeführt"));
  EXPECT_FALSE(Has_Bit(3));
}

// Method 1: the rows of the groups are reduced by the excess of the smaller
// row values of Gk 3 and Gk 4 over the group value, from the last row up.
TEST_F(WebTensionRunnerTest, GroupsReduceTheRowsFromTheLastRowUpwards) {
  struct Case {
    const char *name;
    double group_1_2, group_1_3; // kN, 0 no group
    double row_3_gk4;            // kN
    double rows[3];              // kN
  } cases[] = {
      {"one group of three rows", 0, 240, 100, {100, 100, 40}},
      {"row 3 down to 0, then row 2", 0, 150, 100, {100, 50, 0}},
      {"nested groups, each meets its own excess", 180, 240, 100, {100, 80, 60}},
      {"the smaller value of Gk 4 counts", 0, 240, 70, {100, 100, 40}},
      {"no excess", 0, 320, 100, {100, 100, 100}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Plain_End_Plate();
    model->Geometry.Auto_Bolt_Groups = 1;
    model->Geometry.Group_Reference = 1;
    Computed(4);
    for (int i = 0; i < 3; ++i) {
      C().l_eff_Row[i] = 100 * KN / COLUMN_WEB;
      C().F_t_fc_Rd_Row[i] = 100 * KN;
      C().Column_Group_First[i] = C().Column_Group_Last[i] = -1;
    }
    C().F_t_fc_Rd_Row[2] = c.row_3_gk4 * KN;
    if (c.group_1_2 > 0) {
      C().l_eff_Group[0] = c.group_1_2 * KN / COLUMN_WEB;
      C().Column_Group_First[0] = 0;
      C().Column_Group_Last[0] = 1;
    }
    C().l_eff_Group[1] = c.group_1_3 * KN / COLUMN_WEB;
    C().Column_Group_First[1] = 0;
    C().Column_Group_Last[1] = 2;
    EXPECT_EQ(Run(3), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(C().F_t_wc_Rd_Row[i], c.rows[i] * KN, TOL) << i;
    EXPECT_NEAR(C().F_t_wc_Rd_Group[1], c.group_1_3 * KN, TOL);
    EXPECT_NEAR(C().F_t_wc_Rd, c.group_1_3 * KN, TOL);
  }
}

TEST_F(WebTensionRunnerTest, ExplicitGroupsKeepTheRowsAndSkipAbsentGroups) {
  model->Geometry.Auto_Bolt_Groups = 1;
  model->Geometry.Group_Reference = GROUP_REFERENCE_ALL;
  Computed(4);
  for (int i = 0; i < 3; ++i) C().l_eff_Row[i] = 100;
  C().l_eff_Group[0] = 150; // rows 1-2
  C().Column_Group_First[0] = 0;
  C().Column_Group_Last[0] = 1;
  C().l_eff_Group[1] = 250; // absent: no first row
  C().Column_Group_First[1] = -1;
  C().Column_Group_Last[1] = 2;
  C().F_t_wc_Rd_Group[1] = SENTINEL;
  EXPECT_EQ(Run(3), 0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(C().F_t_wc_Rd_Row[i], 100 * COLUMN_WEB, TOL) << i;
  EXPECT_NEAR(C().F_t_wc_Rd_Group[0], 150 * COLUMN_WEB, TOL);
  EXPECT_EQ(C().F_t_wc_Rd_Group[1], SENTINEL);
  EXPECT_NEAR(C().F_t_wc_Rd, 150 * COLUMN_WEB, TOL);
}

// Four-bolt rows form groups only when every tension row counts the same
// pair of two bolts.
TEST_F(WebTensionRunnerTest, FourBoltRowsFormGroupsOnlyWithOnePairOfTwo) {
  struct Case {
    const char *name;
    int bolts[3], inner[3];
    bool group;
  } cases[] = {
      {"two and four tension bolts", {2, 4, 2}, {0, 0, 0}, false},
      {"pairs of two, mixed inner pairs", {2, 2, 2}, {1, 0, 1}, false},
      {"inner pairs of two, a row without bolts", {2, 0, 2}, {1, 0, 1}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Plain_End_Plate();
    Side().Bolts_Per_Row = 4;
    Computed(4);
    for (int i = 0; i < 3; ++i) {
      C().l_eff_Row[i] = 100;
      result->Tension_Bolts_Row[i] = c.bolts[i];
      result->Row_Inner_Pair[i] = c.inner[i];
    }
    C().b_eff_Gk4 = 300;
    C().F_t_wc_Rd = SENTINEL;
    EXPECT_EQ(Run(3), 0);
    EXPECT_NEAR(C().F_t_wc_Rd, c.group ? 300 * COLUMN_WEB : SENTINEL, TOL);
    EXPECT_NEAR(C().F_t_wc_Rd_Row[2], 100 * COLUMN_WEB, TOL);
  }
}

TEST_F(WebTensionRunnerTest, BeamWebLeavesOutTheRowsInTheEndPlateOverhangs) {
  Computed(5);
  C().l_eff_Row_Gk5[0] = 150; // upper overhang (h_po 90 > e_o 45)
  C().l_eff_Row_Gk5[1] = 200;
  C().l_eff_Row_Gk5[2] = 180;
  C().l_eff_Group_Gk5 = 380;
  EXPECT_EQ(Run(8), 0);
  EXPECT_EQ(C().F_t_wb_Rd_Row[0], 0.0);
  EXPECT_NEAR(C().F_t_wb_Rd_Row[1], 200 * BEAM_WEB, TOL);
  EXPECT_NEAR(C().F_t_wb_Rd_Row[2], 180 * BEAM_WEB, TOL);
  EXPECT_NEAR(C().F_t_wb_Rd, 380 * BEAM_WEB, TOL);
  EXPECT_NEAR(C().F_t_wb_Rd_Group[0], 380 * BEAM_WEB, TOL);
  EXPECT_TRUE(Has_Bit(8));

  // Two rows, one in each overhang: no row in the beam web.
  Plain_End_Plate();
  Computed(5);
  result->n_t = result->n_r = 2;
  result->h_pu = 100;
  C().l_eff_Row_Gk5[0] = 150;
  C().l_eff_Row_Gk5[1] = 150;
  C().l_eff_Group_Gk5 = 300;
  EXPECT_EQ(Run(8, stream, 1), 0);
  EXPECT_TRUE(Has("keine Schraubenreihe zwischen den Trägerflanschen vorhanden\n"));
  EXPECT_EQ(C().F_t_wb_Rd_Row[0] + C().F_t_wb_Rd_Row[1] + C().F_t_wb_Rd, 0.0);
  EXPECT_TRUE(Has_Bit(8));
}

// The web weld limits the beam web only as a fillet weld: 2·f_vw,d·a·b_eff
// with f_vw,d = f_u/(√3·β_w·γM2) (S355: 490, 0.9); a full-penetration butt
// weld (type 2, welded through) is not checked.
TEST_F(WebTensionRunnerTest, BeamWebLimitedByAFilletWebWeld) {
  model->Geometry.Local_Weld_Resistance = 1;
  const double f_vw_d = 490.0 / (std::sqrt(3.0) * 0.9 * 1.25);
  struct Case {
    int butt;
    double F;
  } cases[] = {{0, 2 * f_vw_d * 5 * 200}, {1, 200 * BEAM_WEB}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.butt);
    Plain_End_Plate();
    model->Geometry.Local_Weld_Resistance = 1;
    Weld_Governs = 0;
    Computed(5);
    result->n_t = 2;
    C().l_eff_Row_Gk5[1] = 200;
    result->Web_Weld.a = 5;
    result->Web_Weld.type = c.butt ? WELD_BUTT : WELD_FILLET;
    result->Web_Weld.full_penetration = c.butt;
    EXPECT_EQ(Run(8), 0);
    EXPECT_NEAR(C().F_t_wb_Rd_Row[1], c.F, TOL);
    EXPECT_EQ(Weld_Governs, c.butt ? 0 : 1);
  }
}

TEST_F(WebTensionRunnerTest, SilentAndDocumentedRunsLeaveTheSameResults) {
  model->Geometry.Auto_Bolt_Groups = 1;
  model->Geometry.Group_Reference = 1;
  Computed(4);
  Computed(5);
  for (int i = 0; i < 3; ++i) {
    C().l_eff_Row[i] = C().l_eff_Row_Gk5[i] = 100;
    C().Column_Group_First[i] = C().End_Plate_Group_First[i] = -1;
    C().Column_Group_Last[i] = C().End_Plate_Group_Last[i] = -1;
  }
  C().l_eff_Group[1] = 250;
  C().l_eff_Groups_Gk5[0] = 150;
  C().Column_Group_First[1] = 0;
  C().Column_Group_Last[1] = 2;
  C().End_Plate_Group_First[0] = 1;
  C().End_Plate_Group_Last[0] = 2;
  for (int component : {3, 8}) {
    SCOPED_TRACE(component);
    EXPECT_EQ(Expect_Same_Result_With_And_Without_Document(
                  [&](FILE *document, int detail) { return Run(component, document, detail); }),
              0);
  }
  EXPECT_NEAR(C().F_t_wc_Rd_Row[2], 50 * COLUMN_WEB, TOL);
  EXPECT_NEAR(C().F_t_wb_Rd_Row[2], 50 * BEAM_WEB, TOL);
  EXPECT_TRUE(Has("Tragfähigkeit eines Trägerstegs mit Zug (einschl. Schraubengruppen, mit Gk 5, "
                  "je Schraubenreihe):\n"));
}

TEST_F(WebTensionRunnerTest, WeldedAndFlangeAngleSidesComputeOnce) {
  // Welded IPE 500 on HE 300 B, S235, flange weld a 10: b_eff = t_fb + 2√2·a
  // + 5·(t_fc + s_c) = 16 + 28.28 + 5·(19 + 27).
  ASSERT_NO_FATAL_FAILURE(Read_Right_Side("welded_153_01.INP"));
  Plain_End_Plate();
  result->Column_End_Distance = 0;
  const double b_eff = 16 + 2 * std::sqrt(2.0) * 10 + 5 * (19 + 27);
  EXPECT_EQ(Run(3), 0);
  EXPECT_NEAR(C().b_eff_t_wc, b_eff, 0.05);
  EXPECT_NEAR(C().F_t_wc_Rd, b_eff * 11 * 235, TOL);
  EXPECT_TRUE(Has_Bit(3));

  // Flange angles (S235): the column-flange row's Gk 4 length only.
  ASSERT_NO_FATAL_FAILURE(Read_Right_Side("flangeangles_153_01.INP"));
  Plain_End_Plate();
  Computed(4);
  C().l_eff_Row[0] = 180;
  C().F_t_wc_Rd_Row[0] = SENTINEL;
  EXPECT_EQ(Run(3), 0);
  EXPECT_NEAR(C().F_t_wc_Rd, 180 * 11 * 235, TOL);
  EXPECT_EQ(C().F_t_wc_Rd_Row[0], SENTINEL);
}

} // namespace
