// Bending, tension and compression resistance of an end-plate side: the
// rows individually, the bolt limitation, the groups, the compression zone,
// the proportional limit under both rule editions, M_j,Rd, N_j and the
// interaction mode, with the shared output helpers. Values by hand from
// EN 1993-1-8 6.2.7.2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/anschluss/resistance/mnv_interaction.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/resistance_test_util.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double KN = 1000.0;
const double TOL = 0.1 * KN; // ±0.1 kN

class BoltRowTensionTest : public ResistanceTest {
protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
    Reset_Side();
  }

  // The fixture's right side of the first combination without any
  // component value, the options of a plain end plate, the 2005 rules and
  // a fresh document: each case sets what it needs.
  void Reset_Side() {
    Restart();
    Set_EC3_NAD_Version(0);
    Tension_Components_Listed = 1;
    interaction = 0;
    z = 450.0;
    Joint_Geometry_Block &g = model->Geometry;
    g.Configuration = JOINT_BEAM_TO_COLUMN;
    g.Rows_Individually = 0;
    g.Auto_Bolt_Groups = 0;
    g.Group_Reference = GROUP_REFERENCE_GOVERNING;
    g.Limit_Bolt_Resistance = 0;
    g.Right_Side().Connection_Kind = CONNECTION_END_PLATE;
    g.Right_Side().Bolts_Per_Row = 2;
    model->Calculation_Scope = SCOPE_COMPLETE;
    model->Output.intermediate_results = 1;
    Side_Result &r = *result;
    r = Side_Result{};
    Prepare_Side_Result(model, 0, SIDE_RIGHT, &r, 0);
    r.Components = Side_Component_Results{};
    r.Computed_Components = 0;
    r.Flange_Load_Case = LOAD_CASE_BENDING;
    r.Side_Copy.Haunch_Present = 0;
    r.beta_j = 1.0;
    for (int i = 0; i < RESULT_ROWS; i++) {
      r.Tension_Bolts_Row[i] = 2;
      r.h_r[i] = 0.0;
    }
  }

  // Three tension rows at the given lever arms (mm).
  void Rows(double h_1, double h_2, double h_3) {
    result->n_t = result->n_r = 3;
    result->h_r[0] = h_1;
    result->h_r[1] = h_2;
    result->h_r[2] = h_3;
  }
  // Row values of component k (kN) for the three rows; 0 = none.
  void Component_Rows(int k, double a, double b, double c) {
    Side_Component_Results &c_ = result->Components;
    double *values = k == 3   ? c_.F_t_wc_Rd_Row
                     : k == 4 ? c_.F_t_fc_Rd_Row
                     : k == 5 ? c_.F_t_ep_Rd_Row
                              : c_.F_t_wb_Rd_Row;
    values[0] = a * KN;
    values[1] = b * KN;
    values[2] = c * KN;
    Computed(k);
  }
  void Computed(int k) { result->Computed_Components |= Component_Bit(k); }

  // The extended end plate worked by hand: three rows at 400/300/210 mm, the
  // column group of rows 1-3 and the end-plate group of rows 2-3, the web
  // panel 600 kN with β = 1, the column web 620 kN, the beam flange 900 kN.
  void Extended_End_Plate() {
    Rows(400, 300, 210);
    Component_Rows(3, 300, 320, 320);
    Component_Rows(4, 280, 260, 300);
    Component_Rows(5, 210, 270, 290);
    Component_Rows(8, 0, 400, 420);
    Side_Component_Results &c = result->Components;
    c.F_t_wc_Rd = 800 * KN;
    c.F_t_fc_Rd = 650 * KN;
    c.Column_Group_Rows[0] = c.Column_Group_Rows[1] = c.Column_Group_Rows[2] = 1;
    c.F_t_ep_Rd = 480 * KN;
    c.F_t_wb_Rd = 700 * KN;
    c.End_Plate_Group_Rows[1] = c.End_Plate_Group_Rows[2] = 1;
    c.V_wp_Rd = 600 * KN;
    c.F_c_wc_Rd_Lower = c.F_c_wc_Rd_Upper = 620 * KN;
    c.F_c_fb_Rd_Lower = c.F_c_fb_Rd_Upper = 900 * KN;
    Computed(1);
    Computed(2);
    Computed(7);
  }
  // Gk 5 rows 290/280/250 at 400/300/200 mm and Gk 10 with 300 kN per row of
  // two bolts (lim = 285 kN); nothing else.
  void Proportional_Joint() {
    Rows(400, 300, 200);
    Component_Rows(5, 290, 280, 250);
    result->Components.F_t_Rd_Bolt_Row = 300 * KN;
    Computed(10);
  }

  Joint_Resistance_Run Make_Run(FILE *document, int detail) {
    Joint_Resistance_Run run;
    Init_Joint_Resistance_Run(&run, model, SIDE_RIGHT, result.get(), document, detail);
    run.interaction = interaction;
    run.z = z;
    return run;
  }
  // Runs the step on the prepared side; the run afterwards.
  Joint_Resistance_Run Run(FILE *document = nullptr, int detail = 2) {
    Joint_Resistance_Run run = Make_Run(document, detail);
    Calc_End_Plate_Bending_Resistance(&run);
    return run;
  }
  // A silent run and documented runs at every level from the same side
  // leave byte-equal results; the silent result stays in *result.
  void Expect_Silent_Equals_Documented() {
    Expect_Same_Result_With_And_Without_Document(
        [this](FILE *document, int detail) { return Run(document, detail).status; });
  }
  double F(int row) const { return result->F_tr_Rd[row]; }

  int interaction = 0;
  double z = 450.0;
};

TEST_F(BoltRowTensionTest, ExtendedEndPlateRowsGroupsAndCompressionZone) {
  Extended_End_Plate();
  Joint_Resistance_Run run = Run();
  // Rows individually 210 (Gk 5), 260 (Gk 4), 290 (Gk 5); the column group
  // leaves 650 - 470 = 180 for row 3, the compression zone 600 - 470 = 130.
  EXPECT_NEAR(F(0), 210 * KN, TOL);
  EXPECT_NEAR(F(1), 260 * KN, TOL);
  EXPECT_NEAR(F(2), 130 * KN, TOL);
  // The tension copy comes before the compression limits.
  EXPECT_NEAR(result->F_tr_Rd_Tension[2], 180 * KN, TOL);
  EXPECT_NEAR(result->N_j_t_Rd, 650 * KN, TOL);
  EXPECT_NEAR(result->N_j_c_Rd, 1200 * KN, TOL);
  EXPECT_NEAR(result->F_c_Rd_Lower, 600 * KN, TOL);
  EXPECT_NEAR(result->F_c_Rd_Upper, 600 * KN, TOL);
  // 210·0.4 + 260·0.3 + 130·0.21
  EXPECT_NEAR(result->M_j_Rd, 189.3e6, 0.1e6);
  EXPECT_EQ(run.governing, Component_Bits({1, 4, 5}));
  EXPECT_EQ(run.status, 0);
  for (int i = 0; i < 3; i++) EXPECT_EQ(run.lim_F_t_Rd[i], 0.0);

  Expect_Silent_Equals_Documented();
  EXPECT_TRUE(Has("Mögliches Versagen durch Grundkomponente 1, 4, 5\n"));
  EXPECT_TRUE(Has("M╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r" + std::string(Mult_Dot) + "h╬\\r╬r) = 189.3 kNm\n"));
  EXPECT_TRUE(Has("N╬\\j,t,Rd╬r = ▓F╬\\tr,Rd╬/*╬r = 650.0 kN\n"));
  EXPECT_TRUE(Has("N╬\\j,c,Rd╬r = ▓F╬\\c,Rd╬/*╬r = 1200.0 kN\n"));
  Expect_Golden(Bytes(), "anschluss/bolt_row_tension_detail2.txt");
}

TEST_F(BoltRowTensionTest, ResultLinesAtDetailLevelsZeroAndOne) {
  Extended_End_Plate();
  Run(stream, 0);
  EXPECT_TRUE(Has("Reihe  3 (h╬\\r╬r = 210.0 mm): ╬tF╬\\tr,Rd╬r = 130.0 kN\n"));
  EXPECT_TRUE(Has("Biegetragfähigkeit\n M╬\\j,Rd╬r"));
  EXPECT_FALSE(Has("Abminderungen"));
  EXPECT_FALSE(Has("Mögliches Versagen"));
  Restart();
  Run(stream, 1);
  // Level 1: only the row values of each reduction, no Σ lines.
  EXPECT_TRUE(Has("╬HAbminderungen nach EC 3-1-8, 6.2.7.2(7)\n"));
  EXPECT_TRUE(Has("Reihe 3: ╬tF╬\\tr,Rd╬r = 130.0 kN\n"));
  EXPECT_FALSE(Has("▓F╬\\tr,Rd╬r = 470.0 kN"));
  EXPECT_TRUE(Has("╬HTragfähigkeit je Schraubenreihe╬r (Zug)\n"));
  EXPECT_TRUE(Has("╬t▓F╬\\tr,Rd╬/*╬r = 650.0 kN\n"));
  // Without intermediate results the reductions are not shown.
  Restart();
  model->Output.intermediate_results = 0;
  Run(stream, 2);
  EXPECT_FALSE(Has("Abminderungen"));
  EXPECT_TRUE(Has("Mögliches Versagen durch Grundkomponente 1, 4, 5\n"));
}

TEST_F(BoltRowTensionTest, NewerRulesPrintTheAnnexClauses) {
  Extended_End_Plate();
  Set_EC3_NAD_Version(1);
  Run(stream, 2);
  EXPECT_NEAR(F(2), 130 * KN, TOL);
  EXPECT_TRUE(Has("B.3.2.2(6) für Schraubenreihen einzeln betrachtet\n"));
  EXPECT_TRUE(Has("B.3.2.2(8) für Schraubenreihen als Teil einer Gruppe (Stütze)\n"));
  EXPECT_TRUE(Has("B.3.2.2(7)\n"));
  EXPECT_FALSE(Has("6.2.7.2"));
}

TEST_F(BoltRowTensionTest, ProportionalLimitUnderBothRuleEditions) {
  struct Case {
    int version;
    double row_3, M_j_Rd;
    const char *clause;
  };
  // Row 1 (290 kN) exceeds lim = 0.95·2/2·300 = 285 kN. The 2005 rules set
  // every lower row to 290·h_r/400 (217.5, 145) and repeat; the newer rules
  // lower only row 2 and go on from there: 217.5 <= 285 keeps row 3.
  const Case cases[] = {{0, 145.0, 210.25e6, "6.2.7.2(9)"}, {1, 250.0, 231.25e6, "B.3.2.2(9)"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Reset_Side();
    Set_EC3_NAD_Version(c.version);
    Proportional_Joint();
    Joint_Resistance_Run run = Run();
    EXPECT_NEAR(F(0), 290 * KN, TOL);
    EXPECT_NEAR(F(1), 217.5 * KN, TOL);
    EXPECT_NEAR(F(2), c.row_3 * KN, TOL);
    EXPECT_NEAR(run.lim_F_t_Rd[0], 285 * KN, 1e-6);
    EXPECT_NEAR(result->M_j_Rd, c.M_j_Rd, 0.01e6);
    EXPECT_EQ(run.governing, Component_Bits({5, 10}));
    // The tension resistance is that before the proportional limit.
    EXPECT_NEAR(result->N_j_t_Rd, (290 + 280 + 250) * KN, TOL);
    Expect_Silent_Equals_Documented();
    EXPECT_TRUE(Has(std::string("╬HKontrolle nach EC 3-1-8, ") + c.clause + "\n"));
    EXPECT_EQ(Has("Kontrolle der Tragfähigkeiten (Wiederholung):\n"), c.version == 0);
  }
}

TEST_F(BoltRowTensionTest, ProportionalLimitLines) {
  Proportional_Joint();
  Run(stream, 2);
  const std::string dot = Mult_Dot;
  EXPECT_TRUE(Has("Reihe 1: ╬tF╬\\tx,Rd╬r = 290.0 kN,  h╬\\x╬r = 400.0 mm\n"));
  EXPECT_TRUE(
      Has("für alle Reihen r>x gilt:  F╬\\tr,Rd╬r ¾ F╬\\tx,Rd╬r" + dot + "h╬\\r╬r/h╬\\x╬r\n"));
  EXPECT_TRUE(
      Has("F╬\\t3,Rd╬r = 145.0 kN = F╬\\tx,Rd╬r" + dot + "h╬\\3╬r/h╬\\x╬r,  h╬\\3╬r = 200.0 mm\n"));
  Reset_Side();
  Set_EC3_NAD_Version(1);
  Proportional_Joint();
  Run(stream, 2);
  EXPECT_TRUE(
      Has("F╬\\t2,Rd╬r = 217.5 kN = F╬\\tx,Rd╬r" + dot + "h╬\\2╬r/h╬\\x╬r,  h╬\\2╬r = 300.0 mm\n"));
  EXPECT_TRUE(Has("Reihe 2: ╬tF╬\\tx,Rd╬r = 217.5 kN,  h╬\\x╬r = 300.0 mm  ê  F╬\\tx,Rd╬r ¾ "
                  "lim F╬\\tx,Rd╬r = 285.0 kN,  keine Abminderung\n"));
}

TEST_F(BoltRowTensionTest, ProportionalLimitNeedsALeverArmAndABoltLimit) {
  // Row 1 without a lever arm cannot give the triangle: nothing is divided
  // by h_1 = 0 and the rows keep their values.
  Proportional_Joint();
  result->h_r[0] = 0.0;
  Run(stream, 2);
  EXPECT_NEAR(F(0), 290 * KN, TOL);
  EXPECT_NEAR(F(1), 280 * KN, TOL);
  EXPECT_NEAR(F(2), 250 * KN, TOL);
  EXPECT_FALSE(Has("Reihe 1: ╬tF╬\\tx,Rd╬r"));

  // No bolts per row: no bolt limit, no proportional limit, no division.
  for (int limit : {0, 1}) {
    SCOPED_TRACE(limit);
    Reset_Side();
    Proportional_Joint();
    model->Geometry.Right_Side().Bolts_Per_Row = 0;
    model->Geometry.Limit_Bolt_Resistance = limit;
    Joint_Resistance_Run run = Run();
    EXPECT_EQ(run.lim_F_t_Rd[0], 0.0);
    EXPECT_NEAR(F(0), 290 * KN, TOL);
    EXPECT_NEAR(F(1), 280 * KN, TOL);
    EXPECT_NEAR(F(2), 250 * KN, TOL);
    EXPECT_EQ(run.governing, Component_Bits({5}));
  }
  // With the bolts alone and no bolt count the rows have no resistance.
  Reset_Side();
  Rows(400, 300, 200);
  result->Components.F_t_Rd_Bolt_Row = 300 * KN;
  Computed(10);
  model->Geometry.Right_Side().Bolts_Per_Row = 0;
  Run();
  for (int i = 0; i < 3; i++) EXPECT_EQ(F(i), 0.0);
  EXPECT_EQ(result->M_j_Rd, 0.0);
}

TEST_F(BoltRowTensionTest, BoltLimitationLowersToTheBoltsResistance) {
  // lim = 285 kN; row 1 above, row 2 within 0.1 N of the limit, row 3 below.
  Rows(400, 300, 200);
  Component_Rows(5, 290, 285.00005, 200);
  result->Components.F_t_Rd_Bolt_Row = 300 * KN;
  Computed(10);
  model->Geometry.Limit_Bolt_Resistance = 1;
  Joint_Resistance_Run run = Run(stream, 2);
  EXPECT_NEAR(F(0), 285 * KN, 1e-6);
  EXPECT_NEAR(F(1), 285 * KN, 1e-6);
  EXPECT_NEAR(F(2), 200 * KN, 1e-6);
  EXPECT_EQ(run.governing, Component_Bits({5, 10}));
  EXPECT_TRUE(Has("Reihe 1: ╬tF╬\\tr,Rd╬r = 290.0 kN  >  lim F╬\\t,Rd╬r = 285.0 kN  ê  "
                  "F╬\\tr,Rd╬r = 285.0 kN\n"));
  EXPECT_TRUE(Has("Reihe 2: ╬tF╬\\tr,Rd╬r = 285.0 kN  =  lim F╬\\t,Rd╬r = 285.0 kN\n"));
  EXPECT_TRUE(Has("Reihe 3: ╬tF╬\\tr,Rd╬r = 200.0 kN  <  lim F╬\\t,Rd╬r = 285.0 kN\n"));
  EXPECT_TRUE(Has("maßgebende Grundkomponenten: 3, 4, 5, 8, 10\n"));
  // The bolt limitation replaces the proportional limit.
  EXPECT_FALSE(Has("Kontrolle nach EC 3-1-8"));
}

TEST_F(BoltRowTensionTest, RowsIndividually) {
  // Equal values: the earlier component governs. A row without any value
  // ends with 0. The bolts alone give lim F_t,Rd.
  Rows(400, 300, 200);
  Component_Rows(3, 250, 0, 0);
  Component_Rows(4, 250, 0, 0);
  Joint_Resistance_Run run = Run();
  EXPECT_NEAR(F(0), 250 * KN, 1e-6);
  EXPECT_EQ(F(1), 0.0);
  EXPECT_EQ(F(2), 0.0);
  EXPECT_EQ(run.governing, Component_Bits({3}));
  EXPECT_NEAR(result->M_j_Rd, 100e6, 1.0);

  Reset_Side();
  Rows(400, 300, 200);
  result->Tension_Bolts_Row[2] = 4;
  result->Components.F_t_Rd_Bolt_Row = 200 * KN;
  Computed(10);
  run = Run(stream, 2);
  // 0.95·2/2·200 = 190, with four bolts 380; then the proportional limit
  // finds no row above its bolts.
  EXPECT_NEAR(F(0), 190 * KN, 1e-6);
  EXPECT_NEAR(F(1), 190 * KN, 1e-6);
  EXPECT_NEAR(F(2), 380 * KN, 1e-6);
  EXPECT_EQ(run.governing, Component_Bits({10}));
  EXPECT_TRUE(Has("╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) der Schraubenreihen\n"));
}

TEST_F(BoltRowTensionTest, GroupReductions) {
  // One group per side over rows 1-3, 300 kN on 200/200/200: row 2 takes
  // 100, row 3 max(0, 300 - 300) = 0.
  Rows(400, 300, 200);
  Component_Rows(4, 200, 200, 200);
  Side_Component_Results &c = result->Components;
  c.F_t_fc_Rd = 300 * KN;
  c.Column_Group_Rows[0] = c.Column_Group_Rows[1] = c.Column_Group_Rows[2] = 1;
  Run(stream, 2);
  EXPECT_NEAR(F(0), 200 * KN, 1e-6);
  EXPECT_NEAR(F(1), 100 * KN, 1e-6);
  EXPECT_EQ(F(2), 0.0);
  EXPECT_TRUE(Has("Reihe 3: ╬t▓F╬\\tr,Rd╬r = 300.0 kN  (Reihen 1 bis 2)\n"));

  // The same rows flagged, but the group values of each row apply when the
  // groups are not those of the governing group.
  Reset_Side();
  Rows(400, 300, 200);
  Component_Rows(5, 200, 200, 200);
  result->Components.F_t_ep_Rd = 300 * KN;
  for (int i = 0; i < 3; i++) result->Components.End_Plate_Group_Rows[i] = 1;
  result->Components.F_t_ep_Rd_Group[1] = 350 * KN;
  result->Components.F_t_ep_Rd_Group[2] = 500 * KN;
  model->Geometry.Group_Reference = GROUP_REFERENCE_ALL;
  Run();
  EXPECT_NEAR(F(1), 150 * KN, 1e-6);
  EXPECT_NEAR(F(2), 150 * KN, 1e-6);

  // Explicit groups: rows 1-2 under 300 kN, rows 2-3 under 250 kN.
  Reset_Side();
  Rows(400, 300, 200);
  Component_Rows(4, 200, 200, 200);
  model->Geometry.Auto_Bolt_Groups = 1;
  model->Geometry.Group_Reference = GROUP_REFERENCE_ALL;
  Side_Component_Results &e = result->Components;
  e.F_t_fc_Rd_Group[0] = 300 * KN;
  e.Column_Group_First[0] = 0;
  e.Column_Group_Last[0] = 1;
  e.F_t_fc_Rd_Group[1] = 250 * KN;
  e.Column_Group_First[1] = 1;
  e.Column_Group_Last[1] = 2;
  Restart();
  Joint_Resistance_Run run = Run(stream, 2);
  EXPECT_NEAR(F(0), 200 * KN, 1e-6);
  EXPECT_NEAR(F(1), 100 * KN, 1e-6);
  EXPECT_NEAR(F(2), 150 * KN, 1e-6);
  EXPECT_EQ(run.governing, Component_Bits({4}));
  EXPECT_TRUE(Has("╬HGruppe 2\n"));
  EXPECT_TRUE(Has("Reihe 3: ╬t▓F╬\\tr,Rd╬r = 100.0 kN  (aus Reihe 2)\n"));

  // Group values per row already in the rows, or a single tension row:
  // no group step.
  for (int variant : {0, 1}) {
    SCOPED_TRACE(variant);
    Reset_Side();
    Rows(400, 300, 200);
    Component_Rows(4, 200, 200, 200);
    result->Components.F_t_fc_Rd = 300 * KN;
    for (int i = 0; i < 3; i++) result->Components.Column_Group_Rows[i] = 1;
    if (variant == 0) {
      model->Geometry.Auto_Bolt_Groups = 1;
      model->Geometry.Group_Reference = 1;
    } else {
      result->n_t = 1;
      result->n_r = 3;
      model->Geometry.Rows_Individually = 1;
    }
    Run();
    EXPECT_NEAR(F(1), 200 * KN, 1e-6);
    EXPECT_NEAR(F(2), 200 * KN, 1e-6);
  }
}

TEST_F(BoltRowTensionTest, CompressionZoneLimits) {
  struct Case {
    const char *name;
    double beta, V_wp, row_1, row_2;
    double expect_1, expect_2, F_c_Lower;
  };
  const Case cases[] = {
      // V_wp/β = 400 takes row 1 down to 400, row 2 gets max(0, 400 - 400).
      {"web panel", 1.0, 400, 500, 200, 400, 0, 400},
      // β = 0: the web panel neither limits the rows nor the flanges.
      {"beta zero", 0.0, 400, 500, 200, 500, 200, 0},
      // ΔF less than 0.001 N below the row lowers nothing.
      {"tolerance", 1.0, 500, 500.0000005, 0, 500.0000005, 0, 500},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Side();
    Rows(400, 300, 200);
    Component_Rows(5, c.row_1, c.row_2, 0);
    result->beta_j = c.beta;
    result->Components.V_wp_Rd = c.V_wp * KN;
    Computed(1);
    Run(stream, 2);
    EXPECT_NEAR(F(0), c.expect_1 * KN, 1e-6);
    EXPECT_NEAR(F(1), c.expect_2 * KN, 1e-6);
    EXPECT_NEAR(result->F_c_Rd_Lower, c.F_c_Lower * KN, 1e-6);
    EXPECT_NEAR(result->F_c_Rd_Upper, c.F_c_Lower * KN, 1e-6);
    EXPECT_EQ(Has("Übertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n"),
              c.beta == 0.0);
  }
}

TEST_F(BoltRowTensionTest, CompressionZoneLines) {
  Rows(400, 300, 200);
  Component_Rows(5, 500, 200, 0);
  result->Components.V_wp_Rd = 400 * KN;
  Computed(1);
  Run(stream, 2);
  EXPECT_TRUE(Has("Reihe 2: ╬t▓F╬\\tr,Rd╬r = 400.0 kN  (Reihe 1)\n"));
  EXPECT_TRUE(Has(std::string("╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r = "
                              "0.0 kN╬tF╬\\tr,Rd╬r = 200.0 kN  ") +
                  Relation_Sign_Upper_Limit(2, 1) + "  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = 0.0 kN\n"));
  EXPECT_TRUE(Has("maßgebende Grundkomponenten: 1, 2, 7\n"));
  // A haunched beam splice names Gk 20 and the separating layer.
  Reset_Side();
  Rows(400, 300, 200);
  Component_Rows(5, 500, 200, 0);
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  result->Side_Copy.Haunch_Present = 1;
  result->Components.F_c_e_Rd = 450 * KN;
  Computed(15);
  Run(stream, 2);
  EXPECT_NEAR(F(0), 450 * KN, 1e-6);
  EXPECT_EQ(F(1), 0.0);
  EXPECT_TRUE(Has("maßgebende Grundkomponente: 20, 15\n"));
  EXPECT_TRUE(Has("maßgebende Grundkomponenten: 5, 8\n"));
}

TEST_F(BoltRowTensionTest, NegativeLeverArmAddsNothingToTheMoment) {
  Rows(400, 300, -50);
  Component_Rows(5, 200, 200, 200);
  Run(stream, 2);
  EXPECT_NEAR(result->M_j_Rd, 140e6, 1.0);
  EXPECT_TRUE(Has(" = 140.0 kNm  für h╬\\r╬r ‗ 0\n"));
  // Without a lever arm of the joint no moment at all.
  Reset_Side();
  Rows(400, 300, 200);
  Component_Rows(5, 200, 200, 200);
  z = 0.0;
  Run();
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_NEAR(result->N_j_t_Rd, 600 * KN, 1e-6);
}

TEST_F(BoltRowTensionTest, AxialResistancesByLoadCase) {
  struct Case {
    int load_case;
    double N_t, N_c;
    bool flanges_printed;
  };
  // Rows 200/100/0 (tension 300), flanges 350 + 250. A value not formed
  // keeps what it held (-1).
  const Case cases[] = {{LOAD_CASE_BENDING, 300, 600, true},
                        {LOAD_CASE_COMPRESSION, -1e-3, 600, true},
                        {LOAD_CASE_TENSION, 300, -1e-3, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.load_case);
    Reset_Side();
    Rows(400, 300, 200);
    Component_Rows(5, 200, 100, 0);
    Side_Component_Results &k = result->Components;
    k.F_c_fb_Rd_Lower = 350 * KN;
    k.F_c_fb_Rd_Upper = 250 * KN;
    Computed(7);
    result->Flange_Load_Case = c.load_case;
    result->N_j_t_Rd = result->N_j_c_Rd = -1.0;
    for (int i = 0; i < 3; i++) result->F_tr_Rd_Tension[i] = -7.0;
    Run(stream, 1);
    EXPECT_NEAR(result->N_j_t_Rd, c.N_t * KN, 1e-6);
    EXPECT_NEAR(result->N_j_c_Rd, c.N_c * KN, 1e-6);
    // No tension copy for a compression joint.
    EXPECT_EQ(result->F_tr_Rd_Tension[0], c.load_case == LOAD_CASE_COMPRESSION ? -7.0 : 200 * KN);
    EXPECT_EQ(Has("Tragfähigkeit der Flansche╬r (Druck)\n"), c.flanges_printed);
  }
}

TEST_F(BoltRowTensionTest, WithoutTensionRowsOnlyTheFlangesCarry) {
  // A compression joint without tension components: stale row values do
  // not count, only the flanges carry.
  Rows(400, 300, 200);
  Component_Rows(5, 200, 100, 0);
  result->Components.F_c_fb_Rd_Lower = result->Components.F_c_fb_Rd_Upper = 300 * KN;
  Computed(7);
  result->Flange_Load_Case = LOAD_CASE_COMPRESSION;
  Tension_Components_Listed = 0;
  result->F_tr_Rd[0] = 123 * KN;
  result->M_d = 100e6;
  for (int with_interaction : {0, 1}) {
    SCOPED_TRACE(with_interaction);
    interaction = with_interaction;
    const Side_Result start = *result;
    Expect_Silent_Equals_Documented();
    EXPECT_EQ(F(0), 0.0);
    EXPECT_EQ(result->M_j_Rd, 0.0);
    EXPECT_NEAR(result->N_j_c_Rd, 600 * KN, 1e-6);
    EXPECT_TRUE(Has("╬HTragfähigkeit der Flansche\n ▓F╬\\c,Rd╬/*╬r = 600.0 kN\n"));
    EXPECT_FALSE(Has("Tragfähigkeit je Schraubenreihe"));
    EXPECT_FALSE(Has("MNV-Interaktion"));
    *result = start;
    EXPECT_EQ(Run().interaction, 0);
    *result = start;
  }
}

TEST_F(BoltRowTensionTest, InteractionReplacesTheRowAssembly) {
  Extended_End_Plate();
  result->M_d = 100e6;
  result->V_d = 50 * KN;
  model->Geometry.Right_Side().Row_Count = 3;
  result->n_v = 3;
  result->M_j_Rd = result->N_j_t_Rd = result->N_j_c_Rd = 1.0;
  interaction = 1;
  const Side_Result start = *result;
  Joint_Resistance_Run run = Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.interaction, 1);
  // Maximal resistances are not determined.
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_EQ(result->N_j_t_Rd, 0.0);
  EXPECT_EQ(result->N_j_c_Rd, 0.0);
  // The rows and flanges carry the forces of the interaction, no EC 3 limit.
  Side_Result alone = start;
  ASSERT_EQ(Calc_MNV_Interaction(&model->Geometry, SIDE_RIGHT, &alone), 0);
  for (int i = 0; i < 3; i++) EXPECT_EQ(F(i), alone.F_tr_Rd[i]);
  EXPECT_EQ(result->F_c_Rd_Lower, alone.F_c_Rd_Lower);
  EXPECT_GT(alone.F_c_Rd_Lower + alone.F_c_Rd_Upper, 0.0);
  EXPECT_EQ(run.governing, 0u);
  *result = start;
  Expect_Silent_Equals_Documented();
  EXPECT_TRUE(Has("╬HZugkraft je Schraubenreihe╬r (MNV-Interaktion)\n"));
  EXPECT_TRUE(Has("╬HDruckkraft in den Flanschen╬r (MNV-Interaktion)\n"));
  EXPECT_FALSE(Has("Tragfähigkeit je Schraubenreihe"));
  EXPECT_FALSE(Has("Biegetragfähigkeit"));
}

TEST_F(BoltRowTensionTest, FailedInteractionFallsBackToTheRows) {
  // Rows but no compression component: no distribution can carry the
  // moment, the EC 3 rows follow (210/260/180 after the groups).
  Extended_End_Plate();
  result->Computed_Components &= ~Component_Bits({1, 2, 7});
  result->M_d = 100e6;
  result->V_d = 50 * KN;
  model->Geometry.Right_Side().Row_Count = 3;
  result->n_v = 3;
  interaction = 1;
  // Forces left by the interaction are no resistances.
  result->F_c_Rd_Lower = result->F_c_Rd_Upper = 999 * KN;
  result->V_j_Rd = 999 * KN;
  const Side_Result start = *result;
  Joint_Resistance_Run run = Run(stream, 2);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.interaction, 0);
  EXPECT_TRUE(Has(std::string("MNV-Interaktion nicht erfolgreich  ê  Berechnung ohne "
                              "MNV-Interaktion ") +
                  Verdict_Violet_Mark() + "\n"));
  EXPECT_NEAR(F(0), 210 * KN, TOL);
  EXPECT_NEAR(F(1), 260 * KN, TOL);
  EXPECT_NEAR(F(2), 180 * KN, TOL);
  EXPECT_NEAR(result->M_j_Rd, 199.8e6, 0.1e6);
  EXPECT_NEAR(result->N_j_t_Rd, 650 * KN, TOL);
  EXPECT_EQ(result->N_j_c_Rd, 0.0);
  EXPECT_EQ(result->F_c_Rd_Lower, 0.0);
  EXPECT_EQ(result->V_j_Rd, 0.0);
  EXPECT_TRUE(Has("Tragfähigkeit je Schraubenreihe╬r (Biegung)\n"));
  *result = start;
  Expect_Silent_Equals_Documented();
}

TEST_F(BoltRowTensionTest, OutputHelpers) {
  Set_EC3_NAD_Version(0);
  EXPECT_STREQ(Resistance_Clause("(7)"), "6.2.7.2(7)");
  Set_EC3_NAD_Version(1);
  EXPECT_STREQ(Resistance_Clause("(6)+(8)"), "B.3.2.2(6)+(8)");

  struct Case {
    double stored, candidate, expect;
  };
  // Unset (below 0.001) takes the candidate; otherwise the smaller one; a
  // candidate without a value changes nothing.
  const Case cases[] = {{0.0, 500, 500}, {0.0005, 500, 500}, {400, 500, 400},
                        {600, 500, 500}, {600, 0.0, 600},    {0.0, 0.0, 0.0}};
  for (const Case &c : cases) {
    double stored = c.stored;
    Take_Flange_Compression(&stored, c.candidate);
    EXPECT_EQ(stored, c.expect) << c.stored << " " << c.candidate;
  }

  const int order[] = {1, 2, 3, 4, 5, 7, 8, 10, 15, 20};
  Print_Governing_Components(stream, Component_Bits({20, 10, 2}), order, 10);
  Print_Row_Limit_Comparison(stream, 300 * KN, 250 * KN, 250 * KN);
  EXPECT_EQ(Text(), std::string("Mögliches Versagen durch Grundkomponente 2, 10, 20\n"
                                "╬tF╬\\tr,Rd╬r = 300.0 kN  ") +
                        Relation_Sign_Upper_Limit(2, 1) +
                        "  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = 250.0 kN\n");
}

} // namespace
