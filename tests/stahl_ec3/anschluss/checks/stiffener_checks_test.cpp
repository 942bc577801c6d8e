// Stiffener checks of a welded side at an HE 300 B column with transverse
// stiffeners t = 12 at the flanges of an IPE 360: flange centres
// z = 360 - 12.7 = 347.3 mm, so M_d = 100 kNm alone gives
// N_R,t = N_R,c = 100e6/347.3 N = 287.94 kN.
#include "stahl_ec3/anschluss/checks/stiffener_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double Z = 347.3;

class StiffenerChecksTest : public JointTest {
protected:
  std::unique_ptr<Combination_Result> result{new Combination_Result()};
  Side_Result &Side() { return result->Side[0]; }

  void SetUp() override {
    JointTest::SetUp();
    saved_level_ = Heading_Level;
    Heading_Level = 2;
  }
  void TearDown() override {
    Heading_Level = saved_level_;
    JointTest::TearDown();
  }

  void Load(double M_d, int mirrored = 0) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_stiffened_153_01.INP"));
    Column_Part &c = model->Geometry.Column;
    ASSERT_EQ(c.Transverse_Stiffeners, 1);
    Connection_Side &s = model->Geometry.Right_Side();
    ASSERT_EQ(s.Connection_Kind, CONNECTION_WELDED);
    const Steel_Material_Record steel = s.Beam.material;
    Set_I_Profile(&s.Beam, 360, 170, 8, 12.7, 18);
    s.Beam.material = steel;
    c.Transverse_Stiffener.t = 12;
    c.Stiffeners_Full_Depth = 1;
    c.Stiffener_Distance = Z;
    model->Stiffener_Check = 1;
    model->Safety_Factors.gamma_M0 = 1.0;
    model->Safety_Factors.gamma_M2 = 1.25;
    Prepare_Side_Result(model, 0, 0, &Side(), mirrored);
    Side().Side_Copy.Beam = s.Beam;
    Side().Side_Copy.Connection_Section = s.Beam;
    Side().Side_Copy.Connection_Section.z_s = 180; // symmetric section
    Side().N_d = Side().V_d = 0.0;
    Side().M_d = M_d;
    Side().U_st = Side().U = result->U = 0.0;
  }

  // An intermediate stiffener 10 mm thick at distance d_st,z.
  void Add_Intermediate(double d_st_z) {
    Connection_Side &s = model->Geometry.Right_Side();
    s.Connection_Stiffeners = 1;
    s.Intermediate_Stiffener_Distance = d_st_z;
    s.Intermediate_Stiffener_Thickness = 10;
    s.Intermediate_Stiffener_Length = 0;
  }

  // A triangular rib 10 x 100 x 100 with a 4 mm weld at the compression
  // flange.
  void Add_Rib() {
    Side().Rib_Present_R = 1;
    Side().Rib_Kind = 2;
    Plate_Record &p = model->Geometry.Right_Side().Rib_Plate;
    Init_Plate_Record(&p);
    p.material = model->Geometry.Column.Profile.material;
    p.t = 10;
    p.b = 100;
    p.l = 100;
    model->Geometry.Right_Side().Rib_Weld = 4;
  }

  int Run(FILE *document, int level) {
    return Check_Stiffeners(model, 0, result.get(), 0, document, level);
  }

  // The check at the level with the document, then silently on the
  // starting result: equal results and status.
  int Run_Both(int level) {
    std::unique_ptr<Combination_Result> start(new Combination_Result(*result));
    const int documented = Run(stream, level);
    std::unique_ptr<Combination_Result> documented_result(new Combination_Result(*result));
    *result = *start;
    const int silent = Run(nullptr, level);
    EXPECT_EQ(documented, silent);
    EXPECT_EQ(0, memcmp(documented_result.get(), result.get(), sizeof *result));
    EXPECT_EQ(Lever_Arm_Approximate, 0);
    return documented;
  }

  int saved_level_ = 0;
};

TEST_F(StiffenerChecksTest, FlangeForcesLoadBothStiffeners) {
  ASSERT_NO_FATAL_FAILURE(Load(100e6));
  EXPECT_EQ(Run_Both(2), 0);
  const std::string text = Text();
  EXPECT_NE(text.find("Nachweis der Stegsteifen"), std::string::npos) << Bytes();
  EXPECT_TRUE(Has("N\xCE\\R,t\xCEr = N\xCE\\t\xCEr / z = 287.94 kN")) << Bytes();
  EXPECT_TRUE(Has("N\xCE\\R,c\xCEr = N\xCE\\c\xCEr / z = 287.94 kN")) << Bytes();
  EXPECT_TRUE(Has("F\xCE\\c,Ed\xCEr = N\xCE\\R,c\xCEr = 287.94 kN\n")) << Bytes();
  EXPECT_TRUE(Has("F\xCE\\t,Ed\xCEr = N\xCE\\R,t\xCEr = 287.94 kN\n")) << Bytes();
  EXPECT_TRUE(Has("Drucksteife (unten)")) << Bytes();
  EXPECT_TRUE(Has("Zugsteife (oben)")) << Bytes();
  EXPECT_GT(Side().U_st, 0.001);
  EXPECT_DOUBLE_EQ(Side().U, Side().U_st);
  EXPECT_DOUBLE_EQ(result->U, Side().U_st);
}

TEST_F(StiffenerChecksTest, LevelOneOmitsDerivationAndForceSymbols) {
  ASSERT_NO_FATAL_FAILURE(Load(100e6));
  EXPECT_EQ(Run_Both(1), 0);
  EXPECT_FALSE(Has("/ z =")) << Bytes();
  EXPECT_TRUE(Has("F\xCE\\c,Ed\xCEr = 287.94 kN\n")) << Bytes();
  EXPECT_FALSE(Has("= N\xCE\\R,c\xCEr")) << Bytes();
}

TEST_F(StiffenerChecksTest, ForceOfFiveHundredthsNewtonIsKeptButNotVerified) {
  // N_R,c = 0.05 N stays above the 0.001 limit (the rib takes 20 % of it)
  // but below the 0.1 N limit of the stiffener checks.
  ASSERT_NO_FATAL_FAILURE(Load(0.05 * Z));
  Add_Rib();
  EXPECT_EQ(Run_Both(2), 0);
  EXPECT_FALSE(Has("Drucksteife (unten)")) << Bytes();
  EXPECT_FALSE(Has("Zugsteife (oben)")) << Bytes();
  EXPECT_TRUE(Has("N\xCE\\R,c\xCEr = N\xCE\\c\xCEr / z = 0.00 kN")) << Bytes();
  EXPECT_TRUE(Has("Dreieckrippe (Druck)")) << Bytes();
  EXPECT_TRUE(Has(std::string("Annahme: F\xCE\\c,Ed\xCEr = 20%") + Mult_Dot +
                  "N\xCE\\R,c\xCEr = 0.00 kN\n"))
      << Bytes();
}

TEST_F(StiffenerChecksTest, TriangularRibTakesOneFifthOfTheCompressionForce) {
  ASSERT_NO_FATAL_FAILURE(Load(100e6));
  Add_Rib();
  Run_Both(2);
  const std::string expected =
      std::string("Annahme: F\xCE\\c,Ed\xCEr = 20%") + Mult_Dot + "N\xCE\\R,c\xCEr = 57.59 kN\n";
  EXPECT_TRUE(Has(expected)) << Bytes();
  EXPECT_NE(Side().U_st, 0.0);
}

TEST_F(StiffenerChecksTest, WeldedTensionPlateInCompressionGetsBucklingCheck) {
  // N_d = 2000 kN compression: N_t = 287.94 - 2000·173.65/347.3 kN
  // = -712.06 kN at the tension flange of the welded side.
  ASSERT_NO_FATAL_FAILURE(Load(100e6));
  Side().N_d = 2000e3;
  Run_Both(1);
  EXPECT_TRUE(Has("F\xCE\\t,Ed\xCEr = -712.06 kN\n")) << Bytes();
  EXPECT_TRUE(Has(std::string("F\xCE\\t,Ed\xCEr < 0  \x88  vereinfachter Beulnachweis ") +
                  Verdict_Violet_Mark() + "\n"))
      << Bytes();
}

TEST_F(StiffenerChecksTest, IntermediateStiffenerForces) {
  struct Case {
    double d_st;   // stiffener distance of the column
    double d_st_z; // distance of the intermediate stiffener
    int mirrored;
    bool intermediate; // the intermediate stiffener takes the tension force
  };
  const Case cases[] = {
      // Within t_st of the lever arm: the whole tension force.
      {Z, Z - 5.0, 0, true},
      // No distance (unmirrored d = d_st,z = 0, mirrored d = d_st - d_st,z
      // = 0): no force, the tension stiffener keeps it all.
      {400.0, 0.0, 0, false},
      {400.0, 400.0, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.d_st_z);
    ASSERT_NO_FATAL_FAILURE(Load(100e6, c.mirrored));
    model->Geometry.Column.Stiffener_Distance = c.d_st;
    Add_Intermediate(c.d_st_z);
    Restart();
    EXPECT_EQ(Run_Both(2), 0);
    EXPECT_EQ(Has("Zwischensteife"), c.intermediate) << Bytes();
    EXPECT_EQ(Has("Zugsteife (oben)"), !c.intermediate) << Bytes();
    const char *line = c.intermediate ? "F\xCE\\z,Ed\xCEr = N\xCE\\R,z\xCEr = 287.94 kN\n"
                                      : "F\xCE\\t,Ed\xCEr = N\xCE\\R,t\xCEr = 287.94 kN\n";
    EXPECT_TRUE(Has(line)) << Bytes();
    EXPECT_GT(Side().U_st, 0.001);
  }
}

TEST_F(StiffenerChecksTest, DiagonalStiffenerByArrangement) {
  // N_d = -100 kN (tension) with M_d = 100 kNm: z_o = z_u = 173.65 mm,
  // N_t = 337.94 kN, N_c = 237.94 kN; the diagonal at 45 degrees.
  struct Case {
    int arrangement;
    const char *derivation; // "" none
    const char *then;
  };
  const Case cases[] = {
      // Type 1: N_R,dg = N_R,t/cos 45 = 477.91 kN; N_R,c = 237.94 - 337.94
      // = -100 kN is verified as a tension stiffener.
      {0,
       "Diagonalsteife (Typ 1, \xBA\xCE\\d\xCEr = 45.00\xF8): N\xCE\\R,dg\xCEr = "
       "N\xCE\\R,t\xCEr/cos(\xBA\xCE\\d\xCEr) = 477.91 kN > 0 (Druckkraft)\n",
       "F\xCE\\c,Ed\xCEr < 0  \x88  Nachweis als Zugsteife mit F\xCE\\t,Ed\xCEr = 100.00 kN "},
      // Type 2: D = (237.94 + 337.94 - 237.94)/cos 45 = 477.91 kN in
      // tension takes the whole tension stiffener force.
      {1,
       "Diagonalsteife (Typ 2, \xBA\xCE\\d\xCEr = 45.00\xF8): N\xCE\\R,dg\xCEr = "
       "(N\xCE\\R,c\xCEr+N\xCE\\t\xCEr-N\xCE\\c\xCEr)/cos(\xBA\xCE\\d\xCEr) = 477.91 kN > 0 "
       "(Zugkraft)\n",
       "Zugsteife: N\xCE\\R,t\xCEr = 0\n"},
      {2, "", "F\xCE\\t,Ed\xCEr = N\xCE\\R,t\xCEr = 337.94 kN\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arrangement);
    ASSERT_NO_FATAL_FAILURE(Load(100e6));
    Side().N_d = -100e3;
    Column_Part &col = model->Geometry.Column;
    col.Diagonal_Stiffeners = 1;
    col.Diagonal_Angle = 45;
    col.Diagonal_Type = c.arrangement;
    Init_Plate_Record(&col.Diagonal_Stiffener);
    col.Diagonal_Stiffener.material = col.Profile.material;
    col.Diagonal_Stiffener.t = 12;
    col.Diagonal_Stiffener.b = 120;
    col.Diagonal_Stiffener.l = 370;
    col.Diagonal_Weld_Flange = col.Diagonal_Weld_Web = 5;
    Restart();
    Run_Both(2);
    if (*c.derivation)
      EXPECT_TRUE(Has(c.derivation)) << Bytes();
    else
      EXPECT_FALSE(Has("Diagonalsteife")) << Bytes();
    EXPECT_TRUE(Has(c.then)) << Bytes();
  }
}

TEST_F(StiffenerChecksTest, FailureMarkerStays) {
  ASSERT_NO_FATAL_FAILURE(Load(100e6));
  Side().U_st = -1.0;
  Side().U = -1.0;
  result->U = -1.0;
  EXPECT_EQ(Run_Both(2), 1);
  EXPECT_DOUBLE_EQ(Side().U_st, -1.0);
  EXPECT_DOUBLE_EQ(Side().U, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
}

TEST_F(StiffenerChecksTest, NothingToVerifyWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(Load(100e6));
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Run_Both(2), 0);
  EXPECT_EQ(Text(), "");
  EXPECT_DOUBLE_EQ(Side().U_st, 0.0);

  ASSERT_NO_FATAL_FAILURE(Load(100e6));
  model->Geometry.Column.Transverse_Stiffeners = 0;
  Restart();
  EXPECT_EQ(Run_Both(2), 0);
  EXPECT_EQ(Text(), "");
}

// The end-plate joint with triangular ribs (IPE 400, S355, HE 300 B): its
// rib 10 x 100 x 80 with a_R 5 is the joint side's, not the side model's.
// With one tension row the lever arm of the end plate is z = h_b + h_p,o -
// e_o - t_fu/2 = 400 + 90 - 45 - 6.75 = 438.25 mm, so M_d = 100 kNm gives
// N_R,c = 228.18 kN and the rib F = 0.2·N_R,c. Rib (two-sided, the
// substitute section's clear depth 1.5·(100 + 38) - 38 = 169 > 80): r_R =
// 1.5·√2·a_3 with the 8 mm flange weld, b_1 = b_R - r_R, e_F = b_R - b_1/2,
// l_1 = l_R - r_R, e_H = l_R - l_1/3, H = F·e_F/e_H; sections in compression
// b_1·t·f_y and l_1·t·f_y, welds f_vw,d·a per face with f_vw,d = 490 /
// (√3·0.9·1.25).
TEST_F(StiffenerChecksTest, TriangularRibOfAnEndPlateSide) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("ribs_153_01.INP"));
  model->Stiffener_Check = 1;
  model->Safety_Factors.gamma_M0 = 1.0;
  model->Safety_Factors.gamma_M2 = 1.25;
  Prepare_Side_Result(model, 0, 0, &Side(), 0);
  Side().N_d = Side().V_d = 0.0;
  Side().M_d = 100e6;
  Side().n_act = 1;
  Side().U_st = Side().U = result->U = 0.0;
  ASSERT_EQ(Side().Rib_Present_R, 1);
  ASSERT_DOUBLE_EQ(Side().h_po, 90.0);
  EXPECT_EQ(Run_Both(2), 0);

  const double z = 438.25, F = 0.2 * 100e6 / z;
  const double r = 1.5 * std::sqrt(2.0) * 8.0;
  const double b_1 = 100.0 - r, e_F = 100.0 - b_1 / 2.0;
  const double l_1 = 80.0 - r, e_H = 80.0 - l_1 / 3.0;
  const double H = F * e_F / e_H;
  const double f_vw_d = 490.0 / (std::sqrt(3.0) * 0.9 * 1.25);
  const double U[] = {std::sqrt(F * F + 3.0 * H * H) / (b_1 * 10.0 * 355.0),
                      std::sqrt(H * H + 3.0 * F * F) / (l_1 * 10.0 * 355.0),
                      std::hypot(F, H) / (2.0 * b_1) / (f_vw_d * 5.0),
                      std::hypot(F, H) / (2.0 * l_1) / (f_vw_d * 5.0)};
  EXPECT_NEAR(Side().U_st, *std::max_element(U, U + 4), 0.001);
  EXPECT_TRUE(Has("N\xCE\\R,c\xCEr = N\xCE\\c\xCEr / z = 228.18 kN")) << Bytes();
  EXPECT_TRUE(Has("z = z\xCE\\eq\xCEr* = ")) << Bytes();
  EXPECT_TRUE(Has("b\xCE\\R\xCEr = b\xCE\\st\xCEr = 100.0 mm")) << Bytes();
  EXPECT_TRUE(Has("l\xCE\\R\xCEr = l\xCE\\st\xCEr = 80.0 mm")) << Bytes();
  EXPECT_TRUE(Has("t\xCE\\R\xCEr = 10.0 mm")) << Bytes();
  EXPECT_TRUE(Has("Kehlnaht mit a = 5.0 mm")) << Bytes();
  EXPECT_FALSE(Has("nicht nachweisbar")) << Bytes();
}

} // namespace

// The rib of an end-plate side: flush end plate (h_p,u = 0) keeps at least
// the section's smallest root (18 mm) as rounding; a projecting end plate
// shorter than the rib (100 mm) bounds the rib length. The default rounding
// is 1.5·√2·a_3 = 2.1213·4 = 8.5 mm.
TEST_F(StiffenerChecksTest, EndPlateRibRoundingAndLength) {
  struct Case {
    int kind;
    double h_pu, r_R;
    const char *r_text, *l_text;
  } cases[] = {
      {CONNECTION_END_PLATE, 0.0, 0.0, "r\xCE\\st\xCEr = 18.0 mm", "l\xCE\\st\xCEr = 100.0 mm"},
      {CONNECTION_END_PLATE, -5.0, 25.0, "r\xCE\\st\xCEr = 25.0 mm", "l\xCE\\st\xCEr = 100.0 mm"},
      {CONNECTION_END_PLATE, 60.0, 0.0, "r\xCE\\st\xCEr = 8.5 mm", "l\xCE\\st\xCEr = 60.0 mm"},
      {CONNECTION_END_PLATE, 150.0, 0.0, "r\xCE\\st\xCEr = 8.5 mm", "l\xCE\\st\xCEr = 100.0 mm"},
      {CONNECTION_WELDED, 0.0, 0.0, "r\xCE\\st\xCEr = 8.5 mm", "l\xCE\\st\xCEr = 100.0 mm"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.h_pu);
    ASSERT_NO_FATAL_FAILURE(Load(100e6));
    Restart();
    Add_Rib();
    Connection_Side &s = model->Geometry.Right_Side();
    s.Connection_Kind = c.kind;
    s.Rib_Cut_Out = c.r_R;
    Profile_Record &cut = Side().Side_Copy.Connection_Section;
    cut.rolled = 1;
    cut.r_o = cut.r_u = cut.r_2o = cut.r_2u = 18;
    Side().Flange_Weld_Bottom.a = 4;
    Side().h_pu = c.h_pu;
    Run_Both(2);
    const std::string text = Text();
    const size_t rib = text.find("Dreieckrippe (Druck)");
    ASSERT_NE(rib, std::string::npos) << Bytes();
    EXPECT_NE(text.find(c.r_text, rib), std::string::npos) << Bytes();
    EXPECT_NE(text.find(c.l_text, rib), std::string::npos) << Bytes();
  }
}
