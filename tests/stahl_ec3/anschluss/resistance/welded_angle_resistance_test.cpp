// Tension, bending and compression resistance of a welded side and of a
// side with flange angles: the tension minimum and its governing component,
// the compression limits with their 0.001 N tolerance, the flange
// compression resistances, M_j,Rd and the axial resistances by load case.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/resistance_test_util.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double TOL = 1e-6;

class WeldedAngleResistanceTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    result.reset(new Side_Result{});
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP"));
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
  }

  // The run as the caller fills it: z = 484 mm (IPE 500 of the fixture),
  // derivation and the governing-component lines at detail level >= 1.
  Joint_Resistance_Run Run(FILE *document, int detail) {
    Joint_Resistance_Run run = Right_Side_Run(model, result.get(), document, detail, 484.0);
    run.n = 1;
    return run;
  }

  // A welded side with every tension and compression component: F_t* =
  // 550 kN (Gk 4), lowered by V_wp/β = 450 kN (Gk 1), then by F_c,f = 420 kN
  // (Gk 7); flanges min(450, 500, 420) below and min(450, 480, 700) above.
  void Set_Welded_Components() {
    Side_Component_Results &c = result->Components;
    result->Computed_Components = Component_Bits({1, 2, 3, 4, 7, 9});
    c.F_t_wc_Rd = 600e3;
    c.F_t_fc_Rd = 550e3;
    c.F_t_Rd_Plate = 580e3;
    c.V_wp_Rd = 450e3;
    result->beta_j = 1.0;
    c.F_c_wc_Rd_Lower = 500e3;
    c.F_c_wc_Rd_Upper = 480e3;
    c.F_c_fb_Rd_Lower = 420e3;
    c.F_c_fb_Rd_Upper = 700e3;
  }

  // Flange angles: F_t,Rd of the column-flange row = min(400, 300, 250) =
  // 250 kN (Gk 6), lowered to F_c,w = 200 kN (Gk 2); V_wp/β = 500 kN does
  // not limit. h_1 = 350 mm; h_r[1] is set to catch the wrong row.
  void Set_Angle_Components() {
    Side_Component_Results &c = result->Components;
    result->Computed_Components = Component_Bits({1, 2, 3, 4, 6});
    c.F_t_wc_Rd = 400e3;
    c.F_t_fc_Rd_Row[0] = 300e3;
    c.F_t_Rd_Cleat = 250e3;
    c.V_wp_Rd = 500e3;
    result->beta_j = 1.0;
    c.F_c_wc_Rd_Lower = 200e3;
    c.F_c_wc_Rd_Upper = 260e3;
    result->h_r[0] = 350.0;
    result->h_r[1] = 999.0;
  }

  std::unique_ptr<Side_Result> result;
};

TEST_F(WeldedAngleResistanceTest, WeldedSideLimitsTheTensionByTheCompressionZone) {
  struct Case {
    int load_case;
    double N_t, N_c; // kN
  };
  // Bending forms both axial resistances, a compression joint only N_j,c,
  // a tension connection only N_j,t; M_j,Rd always F_Rd·z.
  for (const Case &k :
       {Case{LOAD_CASE_BENDING, 550.0, 870.0}, Case{LOAD_CASE_COMPRESSION, 0.0, 870.0},
        Case{LOAD_CASE_TENSION, 550.0, 0.0}}) {
    SCOPED_TRACE(k.load_case);
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
    Set_Welded_Components();
    result->Flange_Load_Case = k.load_case;
    Joint_Resistance_Run run = Run(nullptr, 0);
    Calc_Welded_Bending_Resistance(&run);
    EXPECT_NEAR(result->F_t_Rd_Star, 550e3, TOL);
    EXPECT_NEAR(result->F_Rd_Welded, 420e3, TOL);
    EXPECT_NEAR(result->M_j_Rd, 420e3 * 484.0, 1e-3);
    EXPECT_NEAR(result->F_c_Rd_Lower, 420e3, TOL);
    EXPECT_NEAR(result->F_c_Rd_Upper, 450e3, TOL);
    EXPECT_NEAR(result->N_j_t_Rd, k.N_t * 1e3, TOL);
    EXPECT_NEAR(result->N_j_c_Rd, k.N_c * 1e3, TOL);
    // The tension came from Gk 4, the last compression limit from Gk 7.
    EXPECT_EQ(run.governing, (uint32_t)Component_Bits({4, 7}));
  }
}

TEST_F(WeldedAngleResistanceTest, WeldedTensionMinimumKeepsTheFirstOfEqualValues) {
  struct Case {
    double F_t_Rd_Plate;
    uint32_t governing;
  };
  // Gk 3 and Gk 9 equal: Gk 3 stays; Gk 9 lower: Gk 9.
  for (const Case &k :
       {Case{500e3, (uint32_t)Component_Bits({3})}, Case{499e3, (uint32_t)Component_Bits({9})}}) {
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
    result->Computed_Components = Component_Bits({3, 9});
    result->Components.F_t_wc_Rd = 500e3;
    result->Components.F_t_Rd_Plate = k.F_t_Rd_Plate;
    Restart();
    Joint_Resistance_Run run = Run(stream, 1);
    Calc_Welded_Bending_Resistance(&run);
    EXPECT_EQ(run.governing, k.governing);
    EXPECT_NEAR(result->F_t_Rd_Star, k.F_t_Rd_Plate, TOL);
    EXPECT_NEAR(result->M_j_Rd, k.F_t_Rd_Plate * 484.0, 1e-3);
    EXPECT_NEAR(result->F_c_Rd_Lower + result->F_c_Rd_Upper, 0.0, TOL);
  }
  // Gk 9 "not computed" takes no part even with a value, and an unlimited
  // Gk 3 (1e10) counts as no tension component.
  Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
  result->Computed_Components = Component_Bits({3});
  result->Components.F_t_wc_Rd = RESISTANCE_UNLIMITED;
  result->Components.F_t_Rd_Plate = 100e3;
  Joint_Resistance_Run run = Run(nullptr, 0);
  Calc_Welded_Bending_Resistance(&run);
  EXPECT_EQ(result->F_t_Rd_Star, 0.0);
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_EQ(run.governing, 0u);
}

TEST_F(WeldedAngleResistanceTest, CompressionLimitWithinOneThousandthNewtonLowersNothing) {
  struct Case {
    double below; // N below F_t*
    double F_Rd;
    uint32_t governing;
  };
  for (const Case &k : {Case{0.0005, 500e3, (uint32_t)Component_Bits({3})},
                        Case{0.002, 500e3 - 0.002, (uint32_t)Component_Bits({2, 3})}}) {
    SCOPED_TRACE(k.below);
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
    result->Computed_Components = Component_Bits({2, 3});
    result->Components.F_t_wc_Rd = 500e3;
    result->Components.F_c_wc_Rd_Lower = 500e3 - k.below;
    result->Components.F_c_wc_Rd_Upper = 600e3;
    Joint_Resistance_Run run = Run(nullptr, 0);
    Calc_Welded_Bending_Resistance(&run);
    EXPECT_DOUBLE_EQ(result->F_Rd_Welded, k.F_Rd);
    EXPECT_EQ(run.governing, k.governing);
    EXPECT_NEAR(result->F_c_Rd_Lower, 500e3 - k.below, TOL);
  }
}

TEST_F(WeldedAngleResistanceTest, WeldedSideWithoutTensionComponentKeepsTheFlanges) {
  Set_Welded_Components();
  result->Computed_Components = Component_Bits({1, 2, 7});
  Joint_Resistance_Run run = Run(stream, 1);
  Calc_Welded_Bending_Resistance(&run);
  EXPECT_EQ(result->F_t_Rd_Star, 0.0);
  EXPECT_EQ(result->F_Rd_Welded, 0.0);
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_EQ(result->N_j_t_Rd, 0.0);
  EXPECT_NEAR(result->N_j_c_Rd, 870e3, TOL);
  const std::string text = Text();
  EXPECT_NE(text.find("╬HTragfähigkeit der Flansche\n"), std::string::npos) << text;
  EXPECT_NE(text.find("▓F╬\\c,Rd╬/*╬r = 870.0 kN\n"), std::string::npos) << text;
  EXPECT_NE(text.find("maßgebende Grundkomponenten: 1, 2, 7\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Biegetragfähigkeit"), std::string::npos) << text;
  EXPECT_EQ(text.find("Abminderungen"), std::string::npos) << text;
}

TEST_F(WeldedAngleResistanceTest, HaunchedFlangeNamesComponentTwenty) {
  result->Side_Copy.Haunch_Present = 1;
  result->Computed_Components = Component_Bits({3, 20});
  result->Components.F_t_wc_Rd = 500e3;
  result->Components.F_c_v_Rd_Lower = 300e3;
  result->Components.F_c_v_Rd_Upper = 350e3;
  Joint_Resistance_Run run = Run(stream, 2);
  Calc_Welded_Bending_Resistance(&run);
  EXPECT_NEAR(result->F_Rd_Welded, 300e3, TOL);
  EXPECT_NEAR(result->N_j_c_Rd, 650e3, TOL);
  const std::string text = Text();
  EXPECT_NE(text.find("maßgebende Grundkomponenten: 1, 2, 20\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Gk 20: ╬tF╬\\Rd╬r = 500.0 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("Mögliches Versagen durch Grundkomponente 3, 20\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find(", 7"), std::string::npos) << text;
}

TEST_F(WeldedAngleResistanceTest, ZeroTransformationParameterLeavesGkOneOut) {
  result->Computed_Components = Component_Bits({1, 3});
  result->Components.F_t_wc_Rd = 500e3;
  result->Components.V_wp_Rd = 100e3;
  result->beta_j = 0.0;
  Joint_Resistance_Run run = Run(stream, 2);
  Calc_Welded_Bending_Resistance(&run);
  EXPECT_NEAR(result->F_Rd_Welded, 500e3, TOL);
  EXPECT_EQ(result->F_c_Rd_Lower, 0.0);
  EXPECT_EQ(result->F_c_Rd_Upper, 0.0);
  EXPECT_NE(
      Text().find("Übertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n"),
      std::string::npos)
      << Text();
}

TEST_F(WeldedAngleResistanceTest, AnglesWriteTheColumnFlangeRowAtIndexZero) {
  struct Case {
    int load_case;
    double tension_copy; // each angle, kN
    double N_t, N_c;     // kN
  };
  // The tension connection uses both angles: N_j,t,Rd twice the unlimited
  // row; a compression joint makes no copy and forms no N_j,t,Rd.
  for (const Case &k :
       {Case{LOAD_CASE_BENDING, 250.0, 500.0, 460.0}, Case{LOAD_CASE_COMPRESSION, 0.0, 0.0, 460.0},
        Case{LOAD_CASE_TENSION, 250.0, 500.0, 0.0}}) {
    SCOPED_TRACE(k.load_case);
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
    Set_Angle_Components();
    result->Flange_Load_Case = k.load_case;
    Joint_Resistance_Run run = Run(nullptr, 0);
    run.z = 350.0;
    Calc_Angle_Bending_Resistance(&run);
    EXPECT_NEAR(result->F_tr_Rd[0], 200e3, TOL);
    EXPECT_EQ(result->F_tr_Rd[1], 0.0);
    EXPECT_NEAR(result->F_tr_Rd_Tension[0], k.tension_copy * 1e3, TOL);
    EXPECT_NEAR(result->F_tr_Rd_Tension[1], k.tension_copy * 1e3, TOL);
    EXPECT_EQ(result->F_tr_Rd_Tension[2], 0.0);
    EXPECT_NEAR(result->M_j_Rd, 200e3 * 350.0, 1e-3);
    EXPECT_NEAR(result->N_j_t_Rd, k.N_t * 1e3, TOL);
    EXPECT_NEAR(result->N_j_c_Rd, k.N_c * 1e3, TOL);
    EXPECT_EQ(run.governing, (uint32_t)Component_Bits({2, 6}));
  }
  // Without a lever arm no bending resistance.
  Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
  Set_Angle_Components();
  Joint_Resistance_Run run = Run(nullptr, 0);
  run.z = 0.0;
  Calc_Angle_Bending_Resistance(&run);
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_NEAR(result->F_tr_Rd[0], 200e3, TOL);
}

TEST_F(WeldedAngleResistanceTest, SilentAndDocumentedRunsLeaveEqualResults) {
  for (int angles = 0; angles < 2; ++angles) {
    Prepare_Side_Result(model, 0, SIDE_RIGHT, result.get(), 0);
    if (angles)
      Set_Angle_Components();
    else
      Set_Welded_Components();
    const Side_Result start = *result;
    Joint_Resistance_Run silent = Run(nullptr, 2);
    angles ? Calc_Angle_Bending_Resistance(&silent) : Calc_Welded_Bending_Resistance(&silent);
    const Side_Result quiet = *result;
    *result = start;
    Restart();
    Joint_Resistance_Run documented = Run(stream, 2);
    angles ? Calc_Angle_Bending_Resistance(&documented)
           : Calc_Welded_Bending_Resistance(&documented);
    EXPECT_EQ(memcmp(&quiet, result.get(), sizeof quiet), 0) << angles;
    EXPECT_EQ(silent.governing, documented.governing);
    EXPECT_FALSE(Bytes().empty());
  }
}

TEST_F(WeldedAngleResistanceTest, WeldedDerivationAtDetailTwo) {
  Set_Welded_Components();
  Joint_Resistance_Run run = Run(stream, 2);
  Calc_Welded_Bending_Resistance(&run);
  End_OLI_Text(stream);
  Expect_Golden(Bytes(), "anschluss/welded_resistance_detail2.txt");
}

TEST_F(WeldedAngleResistanceTest, AngleDerivationAtDetailTwo) {
  Set_Angle_Components();
  Joint_Resistance_Run run = Run(stream, 2);
  run.z = 350.0;
  Calc_Angle_Bending_Resistance(&run);
  End_OLI_Text(stream);
  Expect_Golden(Bytes(), "anschluss/angle_resistance_detail2.txt");
}

} // namespace
