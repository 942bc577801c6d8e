// The runner's set-up of component 15 (separating layer: characteristic
// forces, effective area, the edition without calculation, the bolt count)
// and component 19 (flange welds: which passes run, the welded-through butt
// weld, the sketch margins), through Compute_Basic_Component on fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/runner/component_runner.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

class RunnerGk15Gk19Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_headings_ = OLI_Headings;
    saved_level_ = Heading_Level;
    Heading_Level = 2;
  }
  void TearDown() override {
    OLI_Headings = saved_headings_;
    Heading_Level = saved_level_;
    JointTest::TearDown();
  }
  void Load(const char *fixture) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(fixture));
    results.reset(new Combination_Result{});
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), 0);
  }
  Side_Result *R() { return &results->Side[SIDE_RIGHT]; }
  Connection_Side &S() { return model->Geometry.Side[SIDE_RIGHT]; }
  int Run(int component, FILE *document, int detail, int sketch = 0) {
    return Compute_Basic_Component(component, model, SIDE_RIGHT, results.get(), document, detail,
                                   sketch);
  }
  // Silent and listed runs at levels 0, 1, 2 from the same block leave the
  // same block and status; the silent status.
  int Expect_Same_Block_Listed_And_Silent(int component) {
    std::unique_ptr<Side_Result> prepared(new Side_Result(*R()));
    const int silent = Run(component, nullptr, 0);
    std::unique_ptr<Side_Result> quiet(new Side_Result(*R()));
    for (int detail : {0, 1, 2}) {
      Restart();
      *R() = *prepared;
      EXPECT_EQ(Run(component, stream, detail, 1), silent) << detail;
      EXPECT_EQ(memcmp(R(), quiet.get(), sizeof(Side_Result)), 0) << detail;
    }
    return silent;
  }
  // The window of the first sketch graphic: x1, x2, y1, y2 in page cm.
  bool Sketch_Window(double w[4]) {
    const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";
    const std::string bytes = Bytes();
    const size_t at = bytes.find(head);
    if (at == std::string::npos) return false;
    return sscanf(bytes.c_str() + at + head.size(), "%lf %lf %lf %lf", &w[0], &w[1], &w[2],
                  &w[3]) == 4;
  }

  std::unique_ptr<Combination_Result> results;

private:
  Heading_State saved_headings_;
  int saved_level_ = 0;
};

// ---------------------------------------------------------------- Gk 15

// The end-plate fixture (IPE 400, end plate 20 x 220 x 510 with h_p,o 90
// and h_p,u 20, bottom flange weld a = 8) with a layer 10 x 200 x 490 of
// the first approval edition under N_d 100 kN, M_d 50 kNm, V_d 80 kN.
class RunnerGk15Test : public RunnerGk15Gk19Test {
protected:
  void SetUp() override {
    RunnerGk15Gk19Test::SetUp();
    ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
    S().Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
    S().Thermal_Layer_Plate.t = 10;
    S().Thermal_Layer_Plate.b = 200;
    S().Thermal_Layer_Plate.l = 490;
    S().Thermal_Layer_Safety = 1.0;
    S().Thermal_Layer_Edge = 10;
    R()->N_d = 100e3;
    R()->M_d = 50e6;
    R()->V_d = 80e3;
  }
};

TEST_F(RunnerGk15Test, CharacteristicForcesAboutTheLayerAxis) {
  Run(15, stream, 2);
  // N_k = 100/1.4 = 71.43 kN; M_k = (50 + 80·0.010/2)/1.4 = 36.00 kNm.
  // z_c = 200 - 13.5/2 = 193.25 and z_se = (510 - 20 - 6.75 - 193.25) +
  // (490 - 510)/2 = 280, so the layer axis lies e = 280 - 245 = 35 mm above
  // the system axis: M = 36.00 + 0.035·71.43 = 38.50 kNm.
  EXPECT_TRUE(Has("bzgl. der Trennschichtachse (e = 35.0 mm) N = 71.43 kN,  M = 38.50 kNm\n"))
      << Text();
}

TEST_F(RunnerGk15Test, ShearTermFollowsTheCutAngle) {
  // At 60° the shear term doubles: M_k = (50 + 80·0.010)/1.4 = 36.29 kNm,
  // M = 36.29 + 2.50 = 38.79 kNm.
  R()->Side_Copy.Axis_Angle = 60;
  Run(15, stream, 2);
  EXPECT_TRUE(Has("N = 71.43 kN,  M = 38.79 kNm\n")) << Text();
}

TEST_F(RunnerGk15Test, ResistanceFromTheEffectiveArea) {
  // A 5 mm layer: its shape factor lies above 4, so σ_m,zul takes the cap
  // of 30 N/mm² of the first edition.
  S().Thermal_Layer_Plate.t = 5;
  R()->V_d = 0; // no bolt verification
  EXPECT_EQ(Expect_Same_Block_Listed_And_Silent(15), 0);
  // g = 2^1/2·8 + 1.25·20 + 5/2 = 38.81 mm; the layer projects ü_b =
  // 490 + 200 - (280 + 400) = 10 mm below the beam: b_eff = 13.5 + 38.81 +
  // 10 = 62.31 mm, A_eff = 200·62.31 = 12462.7 mm².
  const double b_eff = 13.5 + (sqrt(2.0) * 8 + 25 + 2.5) + 10;
  EXPECT_NEAR(R()->Components.A_eff, 200 * b_eff, 0.1);
  EXPECT_NEAR(R()->Components.F_c_e_Rd, 200 * b_eff * 30.0, 1.0) << Text();
  EXPECT_NE(R()->Computed_Components & Component_Bit(15), 0);
  EXPECT_GT(R()->Components.Layer_Utilisation, 0.0);
}

TEST_F(RunnerGk15Test, EditionWithoutCalculationLeavesTheResults) {
  // N_k and M_k stay 0; the bolt preload keeps the data check satisfied.
  S().Thermal_Layer = 3;
  S().Bolt_Preload = 100e3;
  EXPECT_EQ(Run(15, stream, 2), 0);
  EXPECT_FALSE(Has("charakteristische Schnittgrößen"));
  EXPECT_EQ(R()->Components.F_c_e_Rd, 0.0);
  EXPECT_EQ(R()->Components.Layer_Utilisation, 0.0);
  EXPECT_EQ(R()->Computed_Components & Component_Bit(15), 0);
}

TEST_F(RunnerGk15Test, PreconditionsAndBoltCount) {
  struct Case {
    int kind, layer, bolts, status;
    bool data_check;
  } cases[] = {
      {CONNECTION_END_PLATE, THERMAL_LAYER_NONE, 2, 0, false},
      {CONNECTION_WELDED, THERMAL_LAYER_APPROVAL_2016, 2, 0, false},
      {CONNECTION_END_PLATE, THERMAL_LAYER_APPROVAL_2016, 3, 1, true},
      {CONNECTION_END_PLATE, THERMAL_LAYER_APPROVAL_2029, 1, 1, true},
  };
  for (const Case &c : cases) {
    Restart();
    S().Connection_Kind = c.kind;
    S().Thermal_Layer = c.layer;
    S().Bolts_Per_Row = c.bolts;
    EXPECT_EQ(Run(15, stream, 2), c.status) << c.kind << c.layer << c.bolts;
    EXPECT_EQ(Has("Fehler beim Datencheck (Anzahl Schrauben je Reihe)"), c.data_check);
    EXPECT_FALSE(Has("Trennschichtachse"));
    EXPECT_EQ(R()->Computed_Components & Component_Bit(15), 0);
  }
}

// ---------------------------------------------------------------- Gk 19

TEST_F(RunnerGk15Gk19Test, WithoutFlangeWeldsNothingIsComputed) {
  // The end plate's welds meet it at 90°: nothing to verify, silently.
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP"));
  EXPECT_EQ(Run(19, stream, 2), 0);
  EXPECT_FALSE(Has("Trägerflansch mit"));
  EXPECT_EQ(R()->Computed_Components & Component_Bit(19), 0);

  Restart();
  R()->Flange_Weld_Top.a = R()->Flange_Weld_Bottom.a = 0;
  EXPECT_EQ(Run(19, stream, 2), 0);
  EXPECT_TRUE(Has("keine Schweißnähte vorhanden: Berechnung nicht durchgeführt")) << Text();
}

// The haunched frame corner: no upper flange weld, the lower one (a = 7)
// meets the end plate at 100°, the haunch flange is inclined by 10°.
TEST_F(RunnerGk15Gk19Test, OnlyTheInclinedCompressionFlangeIsVerified) {
  ASSERT_NO_FATAL_FAILURE(Load("framecorner_154_01.INP"));
  model->Weld_Method = WELD_METHOD_SIMPLIFIED;
  EXPECT_EQ(Expect_Same_Block_Listed_And_Silent(19), 0);
  EXPECT_FALSE(Has("Trägerflansch mit Zug"));
  EXPECT_TRUE(Has("Trägerflansch mit Druck"));
  EXPECT_TRUE(Has("Berechnung mit dem vereinfachten Verfahren"));
  // l_w = b + 2·c_f = 170 + 2·63 = 296 mm.
  EXPECT_TRUE(Has("Nahtlänge l╬\\w╬r = b╬\\f╬r + 2╬/.╬rc╬\\f╬r = 296.0 mm,  Winkel ┌ = 100.0°\n"))
      << Text();
  EXPECT_NE(R()->Computed_Components & Component_Bit(19), 0);
  EXPECT_EQ(R()->Components.F_w_Rd_Tension_Flange, 0.0);
  // S235 beam and end plate: f_vw,d = 360/(3^1/2·0.8·1.25) = 207.8 N/mm²,
  // F_w,Rd = 207.8·7·296 = 430.6 kN.
  const double f_vw_d = 360.0 / (sqrt(3.0) * 0.8 * 1.25);
  EXPECT_NEAR(R()->Components.F_w_Rd_Compression_Flange, f_vw_d * 7 * 296, 10.0);
}

TEST_F(RunnerGk15Gk19Test, WeldedThroughButtWeldTakesTheInclinedFlange) {
  ASSERT_NO_FATAL_FAILURE(Load("framecorner_154_01.INP"));
  Weld_Record &w = R()->Flange_Weld_Bottom;
  w.type = WELD_BUTT;
  w.full_penetration = 1;
  const double t_b = R()->Side_Copy.Connection_Section.t_fu;
  const double a = t_b * cos(10.0 * PI / 180.0);
  // The directional method is asked for (model 0): a welded-through butt
  // weld is still computed by the simplified method, and its value counts.
  for (int method : {WELD_METHOD_DIRECTIONAL, WELD_METHOD_SIMPLIFIED}) {
    Restart();
    model->Weld_Method = method;
    R()->Components.F_w_Rd_Compression_Flange = 0;
    EXPECT_EQ(Run(19, stream, 2), 0) << method;
    // l_w = b without the outstands; the butt weld carries f_sw,d =
    // 0.9·f_u/γM2 = 0.9·360/1.25 = 259.2 N/mm² over a = t_b·cos 10°.
    EXPECT_TRUE(Has("Nahtlänge l╬\\w╬r = b╬\\f╬r = 170.0 mm")) << Text();
    EXPECT_NEAR(R()->Components.F_w_Rd_Compression_Flange, 0.9 * 360.0 / 1.25 * a * 170, 10.0)
        << method;
  }
}

TEST_F(RunnerGk15Gk19Test, SketchMarginsOfAWeldedSpliceAndOfOtherJoints) {
  ASSERT_NO_FATAL_FAILURE(Load("welded_153_01.INP"));
  R()->Flange_Weld_Bottom.opening_angle = 80;
  double w[4];
  // A welded beam-to-column joint: 0.6 below the sketch.
  EXPECT_EQ(Run(19, stream, 2, 1), 0);
  ASSERT_TRUE(Sketch_Window(w)) << Text();
  EXPECT_NEAR(w[3], -(0.6 + 0.2), 1e-6);
  // A welded splice: 9 cm beside the sketch and none below.
  Restart();
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Run(19, stream, 2, 1), 0);
  ASSERT_TRUE(Sketch_Window(w)) << Text();
  EXPECT_NEAR(w[3], -0.2, 1e-6);
  EXPECT_GT(w[1] - w[0], 9.0 + 2 * 0.6 + 0.4);
  EXPECT_FALSE(Has("In der Skizze sind nur die wesentlichen"));
}

} // namespace
