// The runner's set-up of Gk 12 (plate in bearing): the end-plate and
// column-flange passes per shear row with the end distances and spacings of
// the shear direction, the runner's block tearing of the 2005 rules, the
// four-bolt rows and the two legs of flange angles.
//
// Hand values under the 2005 rules (EC3_NAD_Version 0) for the end-plate
// fixture: M24 10.9 (d0 = 26), e_2 = 50, p_2 = 120, S355 with f_u = 490,
// γM2 = 1.25: k1 = 2.5 and, without distances in the force direction,
// α_b = 1, so a row of two bolts carries 2·2.5·490·24·t/1.25: 893.76 kN in
// the column flange (t = 19), 940.8 kN in the end plate (t = 20).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double KN = 1000.0;
const double COLUMN_ROW = 893.76; // kN, see above
const double PLATE_ROW = 940.8;

class RunnerGk12Test : public JointTest {
protected:
  // The fixture's right side as the driver prepares it for combination 1,
  // under the 2005 rules. A fixture is read once; later loads restore its
  // geometry.
  void Load(const char *name) {
    if (loaded_ != name) {
      if (!loaded_.empty()) {
        Free_Joint_Model(model);
      }
      Read_Fixture(name);
      loaded_ = name;
      geometry_ = model->Geometry;
    }
    model->Geometry = geometry_;
    *results = Combination_Result{};
    Prepare_Side_Result(model, 0, 0, &R(), 0);
    EC3_NAD_Version = 0;
  }
  Side_Result &R() { return results->Side[0]; }
  Connection_Side &S() { return model->Geometry.Side[0]; }
  double Row(int r) { return R().Components.F_b_Rd_Row[r] / KN; }

  int Run(FILE *document, int detail) {
    Component_Run run;
    Init_Component_Run(&run, 12, model, 0, results.get(), document, detail, 0);
    return Run_Gk12_Plate_Bearing(&run);
  }
  bool In_Text(const std::string &text) { return Text().find(text) != std::string::npos; }
  int Bit() { return (R().Computed_Components >> 11) & 1; }
  int Count(const std::string &text) {
    const std::string bytes = Bytes();
    int n = 0;
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) n++;
    return n;
  }

  std::unique_ptr<Combination_Result> results = std::make_unique<Combination_Result>();

private:
  std::string loaded_;
  Joint_Geometry_Block geometry_{};
};

// The sign of V_d chooses e1 and p1 of both passes. V_d > 0: the end plate
// takes e_o = 45 at the first row (α = 45/78) and the spacing to the row
// above, the column flange the spacing to the row below (none below the
// last row). V_d < 0: the end plate takes the spacing below, the column
// flange that of rows r+1, r+2; a stale value behind the last spacing is
// never read (row 3 of row 2 would give α = 40/78 - 1/4, 234.9 kN).
TEST_F(RunnerGk12Test, EndPlateRowsByShearDirection) {
  const double p90 = 2 * 2.5 * (90.0 / 78 - 0.25) * 490 * 24 / 1.25; // per mm of t
  struct Case {
    double V_d;
    double rows[4];
  } cases[] = {
      {0.0, {COLUMN_ROW, COLUMN_ROW, COLUMN_ROW, COLUMN_ROW}},
      {50e3, {PLATE_ROW * 45 / 78, p90 * 19 / KN, p90 * 20 / KN, COLUMN_ROW}},
      {-50e3, {p90 * 19 / KN, p90 * 20 / KN, COLUMN_ROW, COLUMN_ROW}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.V_d);
    Load("endplate_153_01.INP");
    R().V_d = c.V_d;
    R().p_rows[3] = 40.0;
    EXPECT_EQ(Run(nullptr, 0), 0);
    for (int r = 0; r < 4; r++) EXPECT_NEAR(Row(r), c.rows[r], 0.05) << r;
    EXPECT_EQ(Bit(), 1);
  }
}

// A single shear row at the bottom whose overhang exceeds e_u' = 85 takes
// e1 = e_u' with V_d < 0; the 2005 rules add the three block-tearing forms
// of the end plate (l_nv = 144, t_p = 20): V_eff = 1327.2, 1170.4 and
// 1317.1 kN. The newer rules and the switch No_Block_Tearing leave them out.
TEST_F(RunnerGk12Test, BlockTearingOfSingleBottomRow) {
  struct Case {
    int version, no_block_tearing, forms;
  } cases[] = {{0, 0, 3}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.no_block_tearing);
    Restart();
    Load("endplate_153_01.INP");
    EC3_NAD_Version = c.version;
    model->Geometry.No_Block_Tearing = c.no_block_tearing;
    R().n_v = 1;
    R().h_pu = 100.0;
    R().V_d = -50e3;
    EXPECT_EQ(Run(stream, 1), 0);
    // The component's own block tearing of the newer rules has no colon.
    EXPECT_EQ(Has("Blockversagen von Schraubengruppen\n"), c.version == 1 && !c.no_block_tearing);
    EXPECT_EQ(Count("Blockversagen von Schraubengruppen:\n"), c.forms > 0);
    if (c.version == 0) {
      EXPECT_EQ(Count("Versagensform "), c.forms);
    }
    EXPECT_EQ(
        Has("Lochleibungstragfähigkeit einschl. Blockversagen:  min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r)"),
        c.forms > 0);
    EXPECT_EQ(Row(0), 0.0);
    if (c.version == 0) {
      EXPECT_NEAR(Row(3), COLUMN_ROW, 0.05);
      EXPECT_EQ(Has("= 1327.24 kN"), c.forms > 0);
      EXPECT_EQ(Has("= 1170.44 kN"), c.forms > 0);
      EXPECT_EQ(Has("= 1317.12 kN"), c.forms > 0);
    }
  }
}

// A beam splice runs only the end-plate pass.
TEST_F(RunnerGk12Test, BeamSpliceEndPlateOnly) {
  Load("endplate_153_01.INP");
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Run(stream, 2), 0);
  for (int r = 0; r < 4; r++) EXPECT_NEAR(Row(r), PLATE_ROW, 0.05) << r;
  EXPECT_FALSE(Has("Stützenflansch"));
  EXPECT_FALSE(Has("Stirnblech"));
}

// Four bolts per row (e_2 = 32, w_2 = 100, b_p = 364: p2 = 100): a full
// row has k1 = 2.8·32/26 - 1.7 at its outer bolts and 2.5 inside; the
// inner pair of a two-bolt row stands at e_2 + w_2 = 132 with n_s2 = 2.
TEST_F(RunnerGk12Test, FourBoltRowWithInnerPair) {
  Load("endplate_153_01.INP");
  S().Bolts_Per_Row = 4;
  S().Edge_E2 = 32.0;
  S().Bolt_Spacing_W2 = 100.0;
  S().End_Plate.b = 364.0;
  for (int r = 0; r < 4; r++) {
    R().Shear_Bolts_Row[r] = 4;
    R().Row_Inner_Pair[r] = 0;
  }
  R().Shear_Bolts_Row[1] = 2;
  R().Row_Inner_Pair[1] = 1;
  R().Shear_Bolts_Row[2] = 0;
  EXPECT_EQ(Run(stream, 0), 0);
  const double per_bolt = 490.0 * 24 * 19 / 1.25 / KN, k_a = 2.8 * 32 / 26 - 1.7;
  EXPECT_NEAR(Row(0), (2 * k_a + 2 * 2.5) * per_bolt, 0.05);
  EXPECT_NEAR(Row(1), 2 * 2.5 * per_bolt, 0.05);
  EXPECT_EQ(Row(2), 0.0); // no shear bolts: passed over
  EXPECT_TRUE(Has("Lochleibungstragfähigkeit (je Schraubenreihe)\n"));
  EXPECT_TRUE(Has("▓F╬\\b,Rd,2╬r = 893.76 kN\n"));
  EXPECT_FALSE(Has("▓F╬\\b,Rd,3╬r"));
}

// Preconditions: no shear rows on an end plate, a bolt count below 1.
TEST_F(RunnerGk12Test, Preconditions) {
  struct Case {
    int n_v, bolts, status;
    const char *text;
  } cases[] = {
      {0, 2, 0, "keine Schrauben zur Querkraftübertragung vorhanden: Berechnung nicht"},
      {4, 0, 1, "Fehler beim Datencheck (Anzahl Schrauben je Reihe)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Restart();
    Load("endplate_153_01.INP");
    R().n_v = c.n_v;
    S().Bolts_Per_Row = c.bolts;
    EXPECT_EQ(Run(stream, 1), c.status);
    EXPECT_TRUE(Has(c.text)) << Text();
    EXPECT_EQ(R().Computed_Components, 0);
    EXPECT_EQ(Row(0), 0.0);
  }
}

// Flange angles (M20 10.9, d0 = 22, e_2 = 35, b_a = 180: p2 = 110, k1 =
// 2.5): the leg at the column flange in the angle (t 12 x f_y 235 below
// the column's 19 x 235), 2·2.5·360·20·12/1.25 = 345.6 kN; the leg at the
// beam flange with e1 = e_t = 40 (α = 40/66): 209.45 kN.
TEST_F(RunnerGk12Test, FlangeAngleLegs) {
  for (int flange_rows : {0, 2}) {
    SCOPED_TRACE(flange_rows);
    Restart();
    Load("flangeangles_153_01.INP");
    S().Flange_Rows = flange_rows;
    const double indent = Get_OLI_Indent();
    EXPECT_EQ(Run(stream, 0), 0);
    EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);
    EXPECT_NEAR(R().Components.F_b_Rd_Column / KN, 345.6, 0.05);
    EXPECT_NEAR(R().Components.F_b_Rd_Beam / KN, flange_rows ? 209.45 : 0.0, 0.05);
    EXPECT_EQ(Bit(), 1);
    EXPECT_TRUE(
        In_Text("Schenkel am Stützenflansch:\n"
                "Lochleibungstragfähigkeit einer Schraubenreihe:  ▓F╬\\b,Rd╬r = 345.6 kN\n"));
    EXPECT_EQ(In_Text("Schenkel am Trägerflansch:\n"
                      "Lochleibungstragfähigkeit einer Schraubenreihe:  ▓F╬\\b,Rd╬r = 209.5 kN\n"),
              flange_rows > 0);
  }
}

// A failing PREPARE of the beam-flange leg gives status 1 and leaves its
// value unwritten; the column-flange leg stands.
TEST_F(RunnerGk12Test, FlangeAngleBeamLegFailure) {
  Load("flangeangles_153_01.INP");
  S().Flange_Bolt.Kind = BOLT_KIND_PIN; // a pin without its diameter
  S().Flange_Bolt.Pin_Diameter = 0.0;
  EXPECT_EQ(Run(stream, 1), 1);
  EXPECT_NEAR(R().Components.F_b_Rd_Column / KN, 345.6, 0.05);
  EXPECT_EQ(R().Components.F_b_Rd_Beam, 0.0);
  EXPECT_EQ(Count("Fehler beim Datencheck"), 1);
}

// Silent and documented runs leave the same side block and status.
TEST_F(RunnerGk12Test, SilentAndDocumentedRunsAgree) {
  for (const char *fixture :
       {"endplate_153_01.INP", "framecorner_154_01.INP", "flangeangles_153_01.INP"}) {
    for (double V_d : {50e3, -50e3}) {
      Load(fixture);
      R().V_d = V_d;
      R().h_pu = 100.0;
      const Side_Result start = R();
      const int silent = Run(nullptr, 0);
      const Side_Result expected = R();
      for (int detail : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << fixture << " V_d " << V_d << " level " << detail);
        Restart();
        R() = start;
        EXPECT_EQ(Run(stream, detail), silent);
        EXPECT_EQ(memcmp(&R(), &expected, sizeof expected), 0);
      }
    }
  }
}

// The documented end-plate rows at level 2 with the runner's block tearing.
TEST_F(RunnerGk12Test, EndPlateOutputLevel2) {
  Load("endplate_153_01.INP");
  R().n_v = 2;
  R().h_pu = 100.0;
  R().V_d = -50e3;
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Text(), "anschluss/component_runner_gk12_level2.txt");
}

} // namespace
