// The runner's set-up of Gk 9 (tension flange of a welded side), Gk 10
// (bolts in tension, the plate for punching shear, the row lists) and Gk 11
// (bolts in shear, the two passes of flange angles), on the fixture joints.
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
const double PI = 3.14159265358979;
const double A_S_M24 = 352.5; // tensile stress area of M24 in the bolt table, mm²

class RunnerGk9Gk11Test : public JointTest {
protected:
  // The fixture's right side as the driver prepares it for combination 1.
  // A fixture is read once; later loads restore its geometry and factors.
  void Load(const char *name) {
    if (loaded_ != name) {
      if (!loaded_.empty()) {
        Free_Joint_Model(model);
      }
      Read_Fixture(name);
      loaded_ = name;
      geometry_ = model->Geometry;
      safety_ = model->Safety_Factors;
    }
    model->Geometry = geometry_;
    model->Safety_Factors = safety_;
    *results = Combination_Result{};
    Prepare_Side_Result(model, 0, 0, &R(), 0);
  }
  Side_Result &R() { return results->Side[0]; }
  Connection_Side &S() { return model->Geometry.Side[0]; }

  // The handler of component 9, 10 or 11 for the right side.
  int Run(int component, FILE *document, int detail) {
    Component_Run run;
    Init_Component_Run(&run, component, model, 0, results.get(), document, detail, 0);
    if (component == 9) return Run_Gk9_Plate(&run);
    if (component == 10) return Run_Gk10_Bolts_Tension(&run);
    return Run_Gk11_Bolts_Shear(&run);
  }
  int Bit(int component) { return (R().Computed_Components >> (component - 1)) & 1; }

  std::unique_ptr<Combination_Result> results = std::make_unique<Combination_Result>();

private:
  std::string loaded_;
  Joint_Geometry_Block geometry_{};
  Safety_Factor_Record safety_{};
};

// N_t,Rd = b·t·f_y/γM0 without holes; at level 0 only the runner's line.
TEST_F(RunnerGk9Gk11Test, Gk9TensionFlangeOfWeldedSide) {
  struct Case {
    double b, t, kN;
    const char *line;
  } cases[] = {
      {200.0, 16.0, 752.0, "Tragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = 752.0 kN\n"},
      {170.0, 12.7, 507.365, "Tragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = 507.4 kN\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.b);
    Restart();
    Load("welded_153_01.INP");
    model->Safety_Factors.gamma_M0 = 1.0;
    Profile_Record &flange = R().Side_Copy.Connection_Section;
    ASSERT_EQ(flange.material.design_fy, 235.0);
    flange.b_fo = c.b;
    flange.t_fo = c.t;
    EXPECT_EQ(Run(9, stream, 0), 0);
    EXPECT_NEAR(R().Components.F_t_Rd_Plate, c.kN * KN, 1.0);
    EXPECT_EQ(Bit(9), 1);
    EXPECT_EQ(Text(), c.line);
  }
}

TEST_F(RunnerGk9Gk11Test, Gk9OnBoltedSideIsNotComputed) {
  Load("endplate_153_01.INP");
  R().Components.F_t_Rd_Plate = 123.0;
  EXPECT_EQ(Run(9, stream, 1), 0);
  EXPECT_TRUE(Has("kein geschweißter Anschluss: Berechnung nicht durchgeführt"));
  EXPECT_EQ(R().Components.F_t_Rd_Plate, 123.0);
  EXPECT_EQ(R().Computed_Components, 0);
}

// M24 10.9 on the end plate: F_t,Rd = 0.9·1000·352.5/1.25 = 253.8 kN per
// bolt governs punching, two bolts a row. The level-2 punching line shows
// the thickness of the plate chosen.
TEST_F(RunnerGk9Gk11Test, Gk10PunchingPlateOfEndPlate) {
  struct Case {
    const char *name;
    int configuration;
    double t_p, f_u_p; // end plate; 0 keeps the fixture's
    const char *t_shown;
  } cases[] = {
      // column flange 19 x 490 < end plate 20 x 490
      {"column flange thinner", JOINT_BEAM_TO_COLUMN, 0.0, 0.0, "t╬\\p╬r = 19.0 mm"},
      // 19 x 490 = 20 x 465.5: equal products take the column flange
      {"equal products", JOINT_BEAM_TO_COLUMN, 20.0, 465.5, "t╬\\p╬r = 19.0 mm"},
      {"end plate thinner", JOINT_BEAM_TO_COLUMN, 12.0, 0.0, "t╬\\p╬r = 12.0 mm"},
      {"beam splice", JOINT_BEAM_SPLICE, 0.0, 0.0, "t╬\\p╬r = 20.0 mm"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Load("endplate_153_01.INP");
    model->Geometry.Configuration = c.configuration;
    if (c.t_p > 0.0) S().End_Plate.t = c.t_p;
    if (c.f_u_p > 0.0) S().End_Plate.material.design_fu = c.f_u_p;
    EXPECT_EQ(Run(10, stream, 2), 0);
    EXPECT_TRUE(Has(c.t_shown)) << Text();
    EXPECT_NEAR(R().Components.F_t_Rd_Bolt_Row, 2 * 0.9 * 1000.0 * A_S_M24 / 1.25, 100.0);
    EXPECT_EQ(Bit(10), 1);
  }
}

// Flange angles (column flange 19, angle legs 12, beam flange 10.7, all
// f_u 360): the column flange is never kept.
TEST_F(RunnerGk9Gk11Test, Gk10PunchingPlateOfFlangeAngles) {
  struct Case {
    double t_fc, t_w_angle;
    const char *t_shown;
  } cases[] = {
      {19.0, 12.0, "t╬\\p╬r = 10.7 mm"}, // column > angle > beam flange: the beam flange
      {8.0, 12.0, "t╬\\p╬r = 12.0 mm"},  // column thinnest, not above the beam flange: the angle
      {19.0, 8.0, "t╬\\p╬r = 8.0 mm"},   // the beam flange above the angle's other leg
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t_shown);
    Restart();
    Load("flangeangles_153_01.INP");
    model->Geometry.Column.Profile.t_fu = c.t_fc;
    S().Angle.t_w = c.t_w_angle;
    EXPECT_EQ(Run(10, stream, 2), 0);
    EXPECT_TRUE(Has(c.t_shown)) << Text();
  }
}

// Level 0 lists rows whose bolt count differs: k/2 of the row value, four
// items to a line; the shear rows keep the single line.
TEST_F(RunnerGk9Gk11Test, Gk10RowListAtLevelZero) {
  Load("endplate_153_01.INP");
  R().n_r = 5;
  R().Tension_Bolts_Row[1] = 1;
  R().Tension_Bolts_Row[4] = 2;
  EXPECT_EQ(Run(10, stream, 0), 0);
  EXPECT_EQ(Text(), "Zugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = 507.6 kN\n"
                    "Zugtragfähigkeiten je Reihe (Biegung):  ▓F╬\\tp,Rd,1╬r = 507.6 kN,"
                    "  ▓F╬\\tp,Rd,2╬r = 253.8 kN,  ▓F╬\\tp,Rd,3╬r = 507.6 kN,"
                    "  ▓F╬\\tp,Rd,4╬r = 507.6 kN\n"
                    "  ▓F╬\\tp,Rd,5╬r = 507.6 kN\n");
}

// Levels 1 and 2 list rows only with four bolts per row.
TEST_F(RunnerGk9Gk11Test, Gk10RowListsAboveLevelZero) {
  for (int bolts : {2, 4}) {
    SCOPED_TRACE(bolts);
    Restart();
    Load("endplate_153_01.INP");
    S().Bolts_Per_Row = bolts;
    for (int i = 0; i < 4; i++) R().Tension_Bolts_Row[i] = R().Shear_Bolts_Row[i] = bolts;
    R().Tension_Bolts_Row[1] = 2;
    R().Shear_Bolts_Row[3] = 2;
    EXPECT_EQ(Run(10, stream, 1), 0);
    const double F = R().Components.F_t_Rd_Bolt_Row;
    EXPECT_NEAR(F, bolts * 0.9 * 1000.0 * A_S_M24 / 1.25, 100.0);
    EXPECT_EQ(Has("je Reihe (Schub):"), bolts == 4);
    EXPECT_EQ(Has("je Reihe (Biegung):"), bolts == 4);
    if (bolts == 4) {
      EXPECT_TRUE(
          Has("je Reihe (Biegung):  ▓F╬\\tp,Rd,1╬r = 1015.2 kN,  ▓F╬\\tp,Rd,2╬r = 507.6 kN"));
      EXPECT_TRUE(Has("je Reihe (Schub):  ▓F╬\\tp,Rd,1╬r = 1015.2 kN,  ▓F╬\\tp,Rd,2╬r = 1015.2 kN,"
                      "  ▓F╬\\tp,Rd,3╬r = 1015.2 kN,  ▓F╬\\tp,Rd,4╬r = 507.6 kN\n"));
    }
  }
}

// Preconditions: no tension or shear rows are reported as not computed;
// a bolt count below 1 fails the data check (the row values divide by it).
TEST_F(RunnerGk9Gk11Test, Gk10Gk11Preconditions) {
  struct Case {
    int component, rows, bolts, status;
    const char *text;
  } cases[] = {
      {10, 0, 2, 0, "keine Schrauben zur Zugkraftübertragung vorhanden: Berechnung nicht"},
      {11, 0, 2, 0, "keine Schrauben zur Querkraftübertragung vorhanden: Berechnung nicht"},
      {10, 4, 0, 1, "Fehler beim Datencheck (Anzahl Schrauben je Reihe)"},
      {11, 4, 0, 1, "Fehler beim Datencheck (Anzahl Schrauben je Reihe)"},
      {11, 4, -2, 1, "Fehler beim Datencheck (Anzahl Schrauben je Reihe)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.component << " " << c.rows << " " << c.bolts);
    Restart();
    Load("endplate_153_01.INP");
    R().n_t = R().n_r = R().n_v = c.rows;
    S().Bolts_Per_Row = c.bolts;
    EXPECT_EQ(Run(c.component, stream, 1), c.status);
    EXPECT_TRUE(Has(c.text)) << Text();
    EXPECT_EQ(R().Computed_Components, 0);
    EXPECT_EQ(R().Components.F_t_Rd_Bolt_Row, 0.0);
    EXPECT_EQ(R().Components.F_v_Rd_Bolt_Row, 0.0);
  }
}

// M24 10.9 with the shank in the shear plane: 0.6·1000·452.4/1.25 per bolt.
TEST_F(RunnerGk9Gk11Test, Gk11EndPlateRow) {
  Load("endplate_153_01.INP");
  R().Shear_Bolts_Row[2] = 1;
  EXPECT_EQ(Run(11, stream, 0), 0);
  const double F_v = 0.6 * 1000.0 * PI * 24.0 * 24.0 / 4.0 / 1.25;
  EXPECT_NEAR(R().Components.F_v_Rd_Bolt_Row, 2 * F_v, 10.0);
  EXPECT_EQ(Bit(11), 1);
  EXPECT_EQ(Text(), "Abschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = 434.3 kN"
                    "  (2 Schrauben)\n");
}

// Flange angles: the column-flange pass and, with beam-flange rows, the
// beam-flange pass (M20 10.9, 0.6·1000·314.2/1.25 per bolt); the
// indentation after the component equals that before it.
TEST_F(RunnerGk9Gk11Test, Gk11FlangeAnglePasses) {
  const double F_row = 2 * 0.6 * 1000.0 * PI * 20.0 * 20.0 / 4.0 / 1.25;
  for (int flange_rows : {0, 2}) {
    for (int detail : {0, 1}) {
      SCOPED_TRACE(testing::Message() << flange_rows << " rows, level " << detail);
      Restart();
      Load("flangeangles_153_01.INP");
      S().Flange_Rows = flange_rows;
      R().Components.F_v_Rd_Bolt_Row_Beam = -5.0;
      const double indent = Get_OLI_Indent();
      EXPECT_EQ(Run(11, stream, detail), 0);
      EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);
      EXPECT_NEAR(R().Components.F_v_Rd_Bolt_Row, F_row, 10.0);
      EXPECT_NEAR(R().Components.F_v_Rd_Bolt_Row_Beam, flange_rows ? F_row : -5.0, 10.0);
      EXPECT_TRUE(
          Has(detail ? "╬HSchrauben am Stützenflansch\n" : "Schrauben am Stützenflansch:\n"));
      EXPECT_EQ(Has("Schrauben am Trägerflansch"), flange_rows > 0);
      if (detail == 0) {
        EXPECT_TRUE(Has("Abschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = 301.6 kN\n"));
      }
    }
  }
}

// A failing beam-flange pass gives status 1 and leaves its value unwritten;
// the column-flange value stands.
TEST_F(RunnerGk9Gk11Test, Gk11BeamFlangePassFailure) {
  Load("flangeangles_153_01.INP");
  // A fitted bolt cannot carry the shear on its thread.
  S().Bolt_Thread = 1;
  S().Flange_Bolt.Fitted = 1;
  EXPECT_EQ(Run(11, stream, 1), 1);
  EXPECT_GT(R().Components.F_v_Rd_Bolt_Row, 0.0);
  EXPECT_EQ(R().Components.F_v_Rd_Bolt_Row_Beam, 0.0);
  EXPECT_TRUE(Has("Fehler beim Datencheck"));
}

// Silent and documented runs leave the same side block and status.
TEST_F(RunnerGk9Gk11Test, SilentAndDocumentedRunsAgree) {
  struct Case {
    const char *fixture;
    int component;
  } cases[] = {{"welded_153_01.INP", 9},
               {"endplate_153_01.INP", 10},
               {"endplate_153_01.INP", 11},
               {"flangeangles_153_01.INP", 10},
               {"flangeangles_153_01.INP", 11}};
  for (const Case &c : cases) {
    Load(c.fixture);
    S().Bolts_Per_Row = c.component == 9 ? 2 : S().Bolts_Per_Row;
    R().Shear_Bolts_Row[1] = 1;
    const Side_Result start = R();
    const int silent = Run(c.component, nullptr, 0);
    const Side_Result expected = R();
    EXPECT_NE(memcmp(&start, &expected, sizeof expected), 0);
    for (int detail : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << c.fixture << " Gk " << c.component << " level " << detail);
      Restart();
      R() = start;
      EXPECT_EQ(Run(c.component, stream, detail), silent);
      EXPECT_EQ(memcmp(&R(), &expected, sizeof expected), 0);
    }
  }
}

} // namespace
