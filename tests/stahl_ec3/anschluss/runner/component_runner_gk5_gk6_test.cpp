// The runner's set-up of the end plate in bending (component 5) and the
// flange cleat (component 6) on the fixture joints: the rows and groups of
// an extended end plate, the row in the lower overhang of the plate turned
// over, the haunch as intermediate stiffener, the counter plate of a splice
// with separating layer, and the preconditions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const int GK5_BIT = 1 << 4;
const int GK6_BIT = 1 << 5;

// The extension row of the end-plate fixture (h_p,o 90, e_o 45, fillet weld
// a_f 8): m_x = 90 - 45 - 0.8·√2·8.
const double M_X_ENDPLATE = 45.0 - 0.8 * std::sqrt(2.0) * 8.0;

class Gk5Gk6RunnerTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    combination.reset(new Combination_Result{});
  }
  void Load(const char *name, int mirrored, int application = 153) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(name, application));
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), mirrored);
  }
  Joint_Geometry_Block *G() { return &model->Geometry; }
  Connection_Side *S() { return &model->Geometry.Right_Side(); }
  Side_Result *R() { return &combination->Side[SIDE_RIGHT]; }
  // The handler of component 5 or 6 as the runner calls it.
  int Run(int component, FILE *document, int detail) {
    Component_Run run;
    Init_Component_Run(&run, component, model, SIDE_RIGHT, combination.get(), document, detail, 0);
    return component == 5 ? Run_Gk5_End_Plate(&run) : Run_Gk6_Flange_Cleat(&run);
  }
  // The first number after key in the printed text, NAN when absent.
  double Number_After(const std::string &key) {
    const std::string text = Text();
    const size_t at = text.find(key);
    if (at == std::string::npos) return NAN;
    return std::strtod(text.c_str() + at + key.size(), nullptr);
  }
  std::unique_ptr<Combination_Result> combination;
};

TEST_F(Gk5Gk6RunnerTest, ExtendedEndPlateFillsRowsAndGroupAfterTheOverhangRow) {
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP", 0));
  G()->Rows_Individually = 1;
  G()->Auto_Bolt_Groups = 0;
  ASSERT_EQ(R()->n_r, 4);
  R()->n_t = 3; // the tension zone of the first three rows
  const int status = Run(5, stream, 1);
  EXPECT_EQ(status, 0);
  const Side_Component_Results &c = R()->Components;
  EXPECT_EQ(R()->Computed_Components, GK5_BIT);
  for (int i = 0; i < 4; i++) {
    EXPECT_GT(c.F_t_ep_Rd_Row[i], 0.0) << i;
    EXPECT_EQ(c.Row_Bolt_Count_Gk5[i], 2) << i;
  }
  // Extension row: m_x, and l_eff = 0.5·b_p = 110 governs Table 6.6 (the
  // circular patterns give at least π·m_x + 2e = 212.9).
  EXPECT_NEAR(c.m_Row_Gk5[0], M_X_ENDPLATE, 1e-9);
  EXPECT_NEAR(c.l_eff_Min_Row_Gk5[0], 110.0, 1e-9);
  // One group of the tension rows below the top flange: rows 2 and 3.
  EXPECT_GT(c.F_t_ep_Rd, 0.1);
  EXPECT_EQ(c.End_Plate_Group_First[0], 1);
  EXPECT_EQ(c.End_Plate_Group_Last[0], 2);
  EXPECT_EQ(c.F_t_ep_Rd_Group[0], c.F_t_ep_Rd);
  EXPECT_EQ(c.End_Plate_Group_First[1], -1);
  // The first row lies in the upper overhang (h_p,o 90 > e_o 45): the flags
  // of the group start at the second row.
  const int32_t flags[RESULT_ROWS] = {0, 1, 1};
  for (int i = 0; i < RESULT_ROWS; i++) EXPECT_EQ(c.End_Plate_Group_Rows[i], flags[i]) << i;
  // h_p,u 20 < e_u 85: no row in the lower overhang.
  EXPECT_FALSE(Has("unteren Stirnblechüberstand"));
}

TEST_F(Gk5Gk6RunnerTest, RowInLowerOverhangIsComputedOnThePlateTurnedOver) {
  // The end-plate fixture mirrored: the extended part lies below, its row
  // is the last one (h_p,u 90 > e_u 45).
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP", 0));
  G()->Rows_Individually = 1;
  ASSERT_EQ(Run(5, nullptr, 0), 0);
  const Side_Component_Results upright = R()->Components;

  Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), 1);
  ASSERT_EQ(R()->n_r, 4);
  ASSERT_GT(R()->h_pu, R()->e_u);
  EXPECT_EQ(Run(5, stream, 1), 0);
  EXPECT_TRUE(Has("╬HSchraubenreihe im unteren Stirnblechüberstand:\n"));
  const Side_Component_Results &c = R()->Components;
  EXPECT_EQ(R()->Computed_Components, GK5_BIT);
  // The turned plate gives the row the values of the upright extension row.
  EXPECT_NEAR(c.m_Row_Gk5[3], M_X_ENDPLATE, 1e-9);
  EXPECT_NEAR(c.l_eff_Min_Row_Gk5[3], 110.0, 1e-9);
  EXPECT_NEAR(c.F_t_ep_Rd_Row[3], upright.F_t_ep_Rd_Row[0], 1e-6);
  EXPECT_NEAR(c.l_eff_Row_Gk5[3], upright.l_eff_Row_Gk5[0], 1e-9);
  EXPECT_EQ(c.Row_Bolt_Count_Gk5[3], 2);
}

TEST_F(Gk5Gk6RunnerTest, SingleRowInLowerOverhangIsComputedWithoutDataCheckFailure) {
  // Only the row of the extension, mirrored: no row is left for the plate
  // between the flanges, the turned plate computes it alone.
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP", 0));
  G()->Rows_Individually = 1;
  S()->Row_Count = 1;
  Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), 1);
  ASSERT_EQ(R()->n_r, 1);
  EXPECT_EQ(Run(5, stream, 1), 0);
  EXPECT_FALSE(Has("Fehler beim Datencheck"));
  const Side_Component_Results &c = R()->Components;
  EXPECT_EQ(R()->Computed_Components, GK5_BIT);
  EXPECT_GT(c.F_t_ep_Rd_Row[0], 0.0);
  EXPECT_NEAR(c.m_Row_Gk5[0], M_X_ENDPLATE, 1e-9);
  EXPECT_NEAR(c.l_eff_Min_Row_Gk5[0], 110.0, 1e-9);
}

TEST_F(Gk5Gk6RunnerTest, SilentAndDocumentedRunsLeaveTheSameResults) {
  struct Case {
    const char *fixture;
    int application, component, mirrored;
  } cases[] = {
      {"endplate_153_01.INP", 153, 5, 1},
      {"framecorner_154_01.INP", 154, 5, 0},
      {"flangeangles_153_01.INP", 153, 6, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.fixture);
    ASSERT_NO_FATAL_FAILURE(Load(k.fixture, k.mirrored, k.application));
    G()->Rows_Individually = 1;
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), k.mirrored);
    const int silent = Run(k.component, nullptr, 0);
    const Side_Result reference = *R();
    EXPECT_NE(reference.Computed_Components, 0);
    for (int detail = 0; detail <= 2; detail++) {
      Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), k.mirrored);
      EXPECT_EQ(Run(k.component, stream, detail), silent) << detail;
      EXPECT_EQ(std::memcmp(R(), &reference, sizeof reference), 0) << detail;
    }
  }
}

TEST_F(Gk5Gk6RunnerTest, NoTensionRowIsOnlyReported) {
  ASSERT_NO_FATAL_FAILURE(Load("endplate_153_01.INP", 0));
  R()->n_t = 0;
  R()->n_r = 0;
  const Side_Result before = *R();
  EXPECT_EQ(Run(5, stream, 1), 0);
  EXPECT_TRUE(Has("keine Schrauben zur Zugkraftübertragung vorhanden: Berechnung nicht "
                  "durchgeführt"));
  EXPECT_EQ(std::memcmp(R(), &before, sizeof before), 0);
}

TEST_F(Gk5Gk6RunnerTest, BoltsPerRowOutsideTheComponentFailTheDataCheck) {
  struct Case {
    const char *fixture;
    int component, bolts;
  } cases[] = {
      {"endplate_153_01.INP", 5, 3},
      {"endplate_153_01.INP", 5, 0},
      {"flangeangles_153_01.INP", 6, 4},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.component * 10 + k.bolts);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Load(k.fixture, 0));
    S()->Bolts_Per_Row = k.bolts;
    const Side_Result before = *R();
    EXPECT_EQ(Run(k.component, stream, 1), 1);
    EXPECT_TRUE(Has("Fehler beim Datencheck (Anzahl Schrauben je Reihe)"));
    EXPECT_EQ(std::memcmp(R(), &before, sizeof before), 0);
  }
}

TEST_F(Gk5Gk6RunnerTest, HaunchOfRolledBeamActsAsIntermediateStiffener) {
  // IPE 360 with a haunch below, end plate 25 x 240, h_p,o 20, rows at 70,
  // 170, 300 and 490 mm, e_2 60. The beam's lower flange (t 12.7) becomes
  // a stiffener 360 - 12.7 = 347.3 mm below the centre of the top flange,
  // at 20 + 6.35 + 347.3 = 373.65 mm. Row 3 at 300 mm: m_2 = 373.65 - 300 -
  // 12.7/2 = 67.3 mm (a_st 0), below 2·m = 2·((240 - 8)/2 - 60 - 0.8·√2·4).
  ASSERT_NO_FATAL_FAILURE(Load("framecorner_154_01.INP", 0, 154));
  G()->Rows_Individually = 1;
  G()->Auto_Bolt_Groups = 0;
  R()->n_t = 4;
  ASSERT_TRUE(R()->Side_Copy.Haunch_Present);
  ASSERT_TRUE(R()->Side_Copy.Beam.rolled);
  EXPECT_EQ(Run(5, stream, 2), 0);
  const Side_Component_Results &c = R()->Components;
  EXPECT_NEAR(c.m_2_Row_Gk5[2], 67.3, 1e-6);
  // Row 2 at 170 mm lies 143.65 mm above the stiffener, more than 2·m.
  EXPECT_EQ(c.m_2_Row_Gk5[1], 0.0);
  // h_p,o 20 < e_o 70: the group begins with the first row; the stiffener
  // ends it above the fourth row.
  const int32_t flags[RESULT_ROWS] = {1, 1, 1};
  for (int i = 0; i < RESULT_ROWS; i++) EXPECT_EQ(c.End_Plate_Group_Rows[i], flags[i]) << i;
}

TEST_F(Gk5Gk6RunnerTest, SeparatingLayerThickensTheCounterPlateOfTheSplice) {
  // The bolts through the layer are not preloaded (no large key width), and
  // they clamp the end plate (20 mm) with the counter plate t_fc = 20 + t_e
  // 10 mm: t_ges = 50 mm, against 40 mm in the splice without layer.
  ASSERT_NO_FATAL_FAILURE(Load("splice_layer_161_01.INP", 0, 161));
  ASSERT_GT(S()->Thermal_Layer, 0);
  ASSERT_DOUBLE_EQ(S()->Thermal_Layer_Plate.t, 10.0);
  ASSERT_EQ(S()->Bolt.Large_Key_Width, 1);
  EXPECT_EQ(Run(5, stream, 2), 0);
  EXPECT_FALSE(Has("vorgespannten Schrauben"));
  EXPECT_DOUBLE_EQ(Number_After("t╬\\ges╬r = "), 50.0);

  Restart();
  S()->Thermal_Layer = THERMAL_LAYER_NONE;
  S()->Bolt.Large_Key_Width = 0;
  Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), 0);
  EXPECT_EQ(Run(5, stream, 2), 0);
  EXPECT_DOUBLE_EQ(Number_After("t╬\\ges╬r = "), 40.0);
}

TEST_F(Gk5Gk6RunnerTest, FlangeCleatTakesTheAngleLegOnTheColumn) {
  // L 150 x 90 x 12 with the 90 mm leg on the column flange, e_1 = 40 mm,
  // b_a 180, gap 5 mm > 0.4·t = 4.8 mm: l_eff = 0.5·b_a = 90 mm and
  // m = l_1a - t_2a + t_1a/2 - e_1 = 90 - 12 + 6 - 40 = 44 mm.
  ASSERT_NO_FATAL_FAILURE(Load("flangeangles_153_01.INP", 0));
  EXPECT_EQ(Run(6, stream, 2), 0);
  EXPECT_EQ(R()->Computed_Components, GK6_BIT);
  EXPECT_GT(R()->Components.F_t_Rd_Cleat, 0.0);
  EXPECT_TRUE(Has("= 0.5╬/.╬rb╬\\a╬r = 90.0 mm"));
  EXPECT_DOUBLE_EQ(Number_After("-e╬\\1╬r = "), 44.0);
}

} // namespace
