// The web splice of one beam: shear only, bending of the beam web, the bolt
// forces of a small group by hand, the packing on the side of the face step,
// the middle of the bolt pattern, and the refused or failing patterns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// The default splice of two HE 280 A (h 270, t_w 8, t_f 13, r 24, S235):
// web plates 2 x 8 x 190, per beam 3 x 3 bolts M16 10.9 (d0 18), e1 30,
// p1 60, e2 30, p2 65, w1 100; the web centre on the beam axis (e_w 0).
class CoverPlateWebSplice : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Read_Fixture("coverplate_165_01.INP", 165);
    result.reset(new Combination_Result());
  }
  Cover_Plate_Bolt_Group &Group(int right) {
    return right ? model->Geometry.Cover_Web.Right_Bolts : model->Geometry.Cover_Web.Left_Bolts;
  }
  Side_Result &Side(int right) { return result->Side[right]; }
  int Run(int right, double N, double M, double V, FILE *document) {
    return Check_Cover_Plate_Web_Splice(&model->Geometry, result.get(), 1.0, 1.25, right, N, M, V,
                                        0.0, document, 2, 1, 0, 0);
  }
  std::unique_ptr<Combination_Result> result;
};

} // namespace

// 2 x 2 bolts (y = -50, -110; z = 30, 95) under V = 100 kN at y = 0: the
// centroid (-80, 62.5) takes V and M = 100 kN * 80 mm; I_p = 4*(30² + 32.5²)
// = 7825 mm². Bolt 1 (next to the joint, top): T_y = 8e6*32.5/7825 =
// 33.23 kN, T_z = 25 + 8e6*30/7825 = 55.67 kN, T = 64.83 kN; the two far
// bolts take T = (5.67² + 33.23²)^1/2 = 33.71 kN.
TEST_F(CoverPlateWebSplice, ShearOnlyRunsTheComponentsForShearAndTheBoltForcesFromV) {
  Group(1).n_1 = 2;
  Group(1).n_2 = 2;
  EXPECT_EQ(0, Run(1, 0.0, 0.0, 100e3, stream));
  const Side_Result &s = Side(1);
  // No stress check of the beam web: component 9 in shear on 8 x 190,
  // V_Rd = 1520*235/sqrt(3) = 206.23 kN; each plate carries half.
  EXPECT_EQ(0.0, s.U_sigma_x_web);
  EXPECT_EQ(0.0, s.U_sigma_v_web);
  EXPECT_FALSE(Has("maximale Normal"));
  EXPECT_FALSE(Has("Zug (Netto)"));
  EXPECT_TRUE(Has("╬_Schub╬r\n"));
  EXPECT_NEAR(100.0 / 206.23, s.U_stress_web, 1e-4);
  EXPECT_NEAR(50.0 / 206.23, s.U_web_Plates, 1e-4);
  EXPECT_TRUE(Has("V╬\\Rd╬r/f╬\\a╬r = 206.23 kN"));
  // Two shear planes of M16 10.9 in the shank: 2*0.6*1000*201.06/1.25.
  EXPECT_TRUE(Has("╬tF╬\\Ed╬r = T╬\\1╬r = 64.83 kN  <  F╬\\v,Rd╬r = 193.02 kN"));
  EXPECT_NEAR(64.833 / 193.02, s.U_web_Bolt_Shear, 1e-4);
  // Bearing of the 8 mm plate at an end or edge distance of 30 mm under the
  // active rules: alpha = 30/18, F_b,Rd = alpha*360*16*8/1.25 = 61.44 kN.
  // Every bolt carries |T_y| = 33.23 kN; the outer row (bolt 3) sits at e1.
  EXPECT_TRUE(Has("|T╬\\y,3╬r| = 33.23 kN  <  F╬\\b,Rd╬r = 61.44 kN"));
  EXPECT_TRUE(Has("|T╬\\z,1╬r| = 55.67 kN  <  F╬\\b,Rd╬r = 61.44 kN"));
  EXPECT_NEAR(55.67 / 61.44, s.U_web_Bolt_Bearing, 1e-4);
  // The middle of the pattern: half the sum of all four bolt forces.
  // Against the gross plastic shear of the web 8 x 190 under the active
  // rules, f_y*A/(1.27*sqrt(3)) = 162.39 kN (the net section 8 x 154 holds
  // more), which is also that of two plates.
  EXPECT_TRUE(Has("/2 = 98.54 kN"));
  EXPECT_NEAR(98.54 / 162.39, s.U_web_Further, 1e-4);
  EXPECT_EQ(0.0, s.U_max);
}

// M_y,w = 20 kNm: the elastic check of the web 244 x 8 at the end of the
// root, sigma = 20e6 / (8*244³/12) * (135 - 24 - 13) = 202.38 N/mm².
TEST_F(CoverPlateWebSplice, BendingChecksTheBeamWebStresses) {
  EXPECT_EQ(0, Run(1, 0.0, 20e6, 0.0, stream));
  const Side_Result &s = Side(1);
  EXPECT_NEAR(202.38 / 235.0, s.U_sigma_x_web, 1e-4);
  EXPECT_EQ(0.0, s.U_tau_web);
  EXPECT_NEAR(202.38 / 235.0, s.U_stress_web, 1e-4);
  EXPECT_TRUE(Has("╬_Biegung╬r\n"));
  EXPECT_TRUE(Has("spannung:  ╠╬\\x╬r = N/A+M/W = 202.38 N/mm²\n"));
  EXPECT_TRUE(Has("Lochabzug wird berücksichtigt."));
  EXPECT_GT(s.U_web_Plates, 0.0);
}

// N_w = 200 kN in tension under the 2005 rules: component 9 on the net
// width 190 - 3*18 = 136 mm, N_u,Rd = 0.9*136*8*360/1.25 = 282.01 kN below
// N_pl,Rd = 190*8*235 = 357.20 kN; each plate carries half.
TEST_F(CoverPlateWebSplice, TensionUsesTheNetWidthOfTheHoles) {
  Set_EC3_NAD_Version(0);
  EXPECT_EQ(0, Run(1, 200e3, 0.0, 0.0, stream));
  EXPECT_TRUE(Has("╬_Zug (Netto)╬r"));
  EXPECT_NEAR(200.0 / 282.01, Side(1).U_stress_web, 1e-4);
  EXPECT_NEAR(100.0 / 282.01, Side(1).U_web_Plates, 1e-4);
  EXPECT_TRUE(Has("F╬\\t,Rd╬r/f╬\\a╬r = 282.01 kN"));
}

TEST_F(CoverPlateWebSplice, OneBoltRowSkipsTheMiddleOfThePattern) {
  Group(1).n_1 = 1;
  EXPECT_EQ(0, Run(1, 0.0, 0.0, 100e3, stream));
  EXPECT_FALSE(Has("Mitte des Schraubenbilds"));
  EXPECT_EQ(0.0, Side(1).U_web_Further);
  EXPECT_GT(Side(1).U_web_Bolt_Shear, 0.0);
}

// A positive outer face step of 10 mm lies on the right beam: its shear
// check gets the packing, beta_p = 9*16 / (8*16 + 3*10) = 0.9114, the left
// beam's does not.
TEST_F(CoverPlateWebSplice, PositiveFaceStepPacksOnlyTheRightBeam) {
  model->Geometry.Cover_Web.Outer_Face_Step = 10.0;
  EXPECT_EQ(0, Run(1, 0.0, 0.0, 100e3, nullptr));
  EXPECT_EQ(0, Run(0, 0.0, 0.0, 100e3, nullptr));
  // Both 3 x 3 groups carry the same largest force.
  EXPECT_NEAR(Side(0).U_web_Bolt_Shear / 0.91139, Side(1).U_web_Bolt_Shear, 1e-4);
  EXPECT_NEAR(29.42 / 193.02, Side(0).U_web_Bolt_Shear, 1e-4);
}

// The counts come from the data file: a pattern beyond 1999 bolts (also
// one whose count overflows an int) is refused before anything is filled.
TEST_F(CoverPlateWebSplice, TooManyBoltsAreRefused) {
  const struct { int n_1, n_2; } cases[] = {{2000, 1}, {45, 45}, {1, 2000}, {100000, 100000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.n_1 << " x " << c.n_2);
    Restart();
    result.reset(new Combination_Result());
    Group(0).n_1 = c.n_1;
    Group(0).n_2 = c.n_2;
    EXPECT_EQ(1, Run(0, 0.0, 0.0, 100e3, stream));
    EXPECT_TRUE(Has(std::string("Max. Anzahl Schrauben überschritten ") + Verdict_Red_Mark()));
    EXPECT_EQ(-1.0, Side(0).U_max);
    EXPECT_EQ(0.0, Side(0).U_web_Bolt_Shear);
    EXPECT_EQ(0.0, Side(0).U_stress_web);
  }
}

TEST_F(CoverPlateWebSplice, TheLargestPatternIsChecked) {
  Group(0).n_1 = 1999;
  Group(0).n_2 = 1;
  EXPECT_EQ(0, Run(0, 0.0, 0.0, 10e3, nullptr));
  EXPECT_GT(Side(0).U_web_Bolt_Shear, 0.0);
  EXPECT_EQ(0.0, Side(0).U_max);
}

TEST_F(CoverPlateWebSplice, NoBoltsIsADataError) {
  Group(0).n_1 = 0;
  EXPECT_EQ(1, Run(0, 0.0, 0.0, 100e3, stream));
  EXPECT_FALSE(Has("Max. Anzahl Schrauben"));
  EXPECT_EQ(-1.0, Side(0).U_max);
}

// Web plates without height leave no shear resistance in the middle of the
// pattern: the beam fails instead of a division by it.
TEST_F(CoverPlateWebSplice, NoShearResistanceInTheMiddleFailsTheBeam) {
  model->Geometry.Cover_Web.Outer_Plate.b = 0.0;
  EXPECT_EQ(1, Run(0, 0.0, 0.0, 100e3, stream));
  EXPECT_EQ(-1.0, Side(0).U_max);
  EXPECT_EQ(0.0, Side(0).U_web_Further);
  EXPECT_TRUE(Has("Minimale Schubtragfähigkeit:  min V╬\\Rd╬r = min("));
  EXPECT_FALSE(Has("╬tmax V╬\\Ed╬r"));
}
