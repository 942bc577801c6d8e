// The beam web in tension: an IPE 500 web strip S235 by hand (EN 1993-1-8
// 6.2.6.8), the web welds by both methods and as a butt weld, the
// tolerance of equal resistances, the detail levels and the silent run.
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
// S235: f_y 235, f_u 360, β_w 0.8; web 10.2 mm, b_eff,t,wb 250 mm.
const double FY = 235.0, FU = 360.0, BETA_W = 0.8, T_WB = 10.2, B_EFF = 250.0;
const double F_WEB = B_EFF * T_WB * FY; // 599.25 kN

class Gk8BeamWebTensionTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Weld_Governs = 0;
    Init_Gk8_Beam_Web_Tension(&web);
    web.gamma_M0 = 1.0;
    web.gamma_M2 = 1.25;
    web.Profiles_Given = 1;
    Set_I_Profile(&web.Beam_Profile, 500, 200, T_WB, 16, 21);
    web.b_eff_t_wb = B_EFF;
  }
  int Run(FILE *document, int detail, double *F) {
    Gk8_Beam_Web_Tension_Record copy = web;
    EXPECT_EQ(Prepare_Gk8_Beam_Web_Tension(&copy, document, 0, nullptr), 0);
    const int status = Compute_Gk8_Beam_Web_Tension(&copy, document, detail);
    *F = copy.F_t_wb_Rd;
    return status;
  }
  // Silent and at levels 0, 1, 2: the same result and status each time.
  int Run_All_Levels(double *F) {
    const int status = Run(nullptr, 0, F);
    for (int detail = 0; detail <= 2; ++detail) {
      double F_doc = 0.0;
      EXPECT_EQ(Run(stream, detail, &F_doc), status) << "detail " << detail;
      EXPECT_DOUBLE_EQ(F_doc, *F) << "detail " << detail;
    }
    return status;
  }

  Gk8_Beam_Web_Tension_Record web;
};

TEST_F(Gk8BeamWebTensionTest, InitSetsDefaults) {
  web.t_wb = 3;
  Init_Gk8_Beam_Web_Tension(&web);
  EXPECT_EQ(web.genormt, 1);
  EXPECT_EQ(web.Weld_Method, 1);
  EXPECT_EQ(web.t_wb, 0.0);
  EXPECT_EQ(web.Web_Material.E, 210000.0);
  Init_Gk8_Beam_Web_Tension(nullptr);
  EXPECT_EQ(Prepare_Gk8_Beam_Web_Tension(nullptr, stream, 0, nullptr), 0);
}

// F_t,wb,Rd = 250·10.2·235 = 599.25 kN; with f_u/γM2 = 250·10.2·360/1.25.
TEST_F(Gk8BeamWebTensionTest, WebStripResistance) {
  double F = 0.0;
  EXPECT_EQ(Run_All_Levels(&F), 0);
  EXPECT_NEAR(F, F_WEB, 1e-6);
  EXPECT_NEAR(F / KN, 599.25, 1e-6);
  EXPECT_TRUE(Has(" b╬\\eff,t,wb╬r = 250.0 mm  (l╬\\eff╬r aus Gk 5)\n"));
  EXPECT_TRUE(Has("f╬\\y,wb╬r / └╬\\M0╬r = 599.25 kN,  f╬\\y,wb╬r = 235.0 N/mm²"));
  web.Ultimate_Web_Strength = 1;
  Restart();
  EXPECT_EQ(Run_All_Levels(&F), 0);
  EXPECT_NEAR(F, B_EFF * T_WB * FU / 1.25, 1e-6);
  EXPECT_TRUE(Has(",  f╬\\u,wb╬r = 360.0 N/mm²,  └╬\\M2╬r = 1.25"));
}

// The welds: 2·f_vw,d·a·b (simplified), √2·f1w,d·a·b (directional) and
// 0.9·f_u/γM2·a·b for a = t_wb; the weaker of web and welds governs.
TEST_F(Gk8BeamWebTensionTest, WebWelds) {
  const double f_vw = FU / std::sqrt(3.0) / (BETA_W * 1.25);
  const double f_1w = FU / (BETA_W * 1.25);
  struct Case {
    int method;
    double a, F;
    bool governs;
  } cases[] = {
      {1, 4.0, 2.0 * f_vw * 4.0 * B_EFF, true},
      {2, 4.0, std::sqrt(2.0) * f_1w * 4.0 * B_EFF, true},
      {1, 6.0, F_WEB, false},  // 2·207.8·6·250 = 623.5 kN
      {1, 11.0, F_WEB, false}, // capped at t_wb: butt weld 0.9·360/1.25·10.2·250 = 661.0 kN
      {1, 0.1, F_WEB, false},  // no weld check
  };
  web.Web_Welds_Counted = 1;
  for (const Case &c : cases) {
    web.Weld_Method = c.method;
    web.a_w = c.a;
    Weld_Governs = 0;
    Restart();
    double F = 0.0;
    EXPECT_EQ(Run_All_Levels(&F), 0);
    EXPECT_NEAR(F, c.F, 1e-6) << c.method << " " << c.a;
    EXPECT_EQ(Weld_Governs, c.governs ? 1 : 0) << c.method << " " << c.a;
    EXPECT_EQ(Has("Gesamttragfähigkeit des Blechs"), c.governs);
    EXPECT_EQ(Has("Zugtragfähigkeit der Schweißnähte"), c.a > 0.1);
  }
  web.a_w = 11.0;
  Restart();
  double F = 0.0;
  Run(stream, 1, &F);
  EXPECT_TRUE(Has(" = f╬\\sw,d╬r"));
  EXPECT_TRUE(Has(" = 660.96 kN  (‗ 599.25 kN, nicht maßgebend)\n"));
  // Without γM2 there is no weld check.
  web.a_w = 4.0;
  web.gamma_M2 = 0.0;
  EXPECT_EQ(Run(nullptr, 0, &F), 0);
  EXPECT_NEAR(F, F_WEB, 1e-6);
}

// Welds 0.005 N weaker than the web count as equal: no reduction and
// Weld_Governs stays as it was.
TEST_F(Gk8BeamWebTensionTest, EqualWithinTolerance) {
  const double f_vw = FU / std::sqrt(3.0) / (BETA_W * 1.25);
  web.Web_Welds_Counted = 1;
  web.a_w = (F_WEB - 0.005) / (2.0 * f_vw * B_EFF);
  double F = 0.0;
  EXPECT_EQ(Run_All_Levels(&F), 0);
  EXPECT_DOUBLE_EQ(F, F_WEB);
  EXPECT_EQ(Weld_Governs, 0);
}

// A negative b_eff,t,wb passes PREPARE and ends in "Widerstand < 0";
// |b| < 0.01 or a missing web fails PREPARE; material errors carry "Steg: ".
TEST_F(Gk8BeamWebTensionTest, BadInput) {
  web.b_eff_t_wb = -100;
  double F = 0.0;
  EXPECT_EQ(Run_All_Levels(&F), 1);
  EXPECT_NEAR(F, -100.0 * T_WB * FY, 1e-6);
  EXPECT_TRUE(Has("Widerstand < 0 "));
  web.b_eff_t_wb = 0.005;
  EXPECT_NE(Prepare_Gk8_Beam_Web_Tension(&web, nullptr, 0, nullptr), 0);
  Init_Gk8_Beam_Web_Tension(&web);
  web.b_eff_t_wb = B_EFF;
  EXPECT_NE(Prepare_Gk8_Beam_Web_Tension(&web, nullptr, 0, nullptr), 0);
  web.t_wb = T_WB;
  EXPECT_EQ(Prepare_Gk8_Beam_Web_Tension(&web, nullptr, 0, nullptr), 0);
  web.Web_Material.user_defined = 1;
  web.Web_Material.fy1 = 0;
  Restart();
  EXPECT_NE(Prepare_Gk8_Beam_Web_Tension(&web, stream, 0, nullptr), 0);
  EXPECT_TRUE(Has("Steg: ")) << Show_Bytes(Text());
}

TEST_F(Gk8BeamWebTensionTest, FullListWithGoverningWelds) {
  web.Web_Welds_Counted = 1;
  web.a_w = 4;
  double F = 0.0;
  EXPECT_EQ(Run(stream, 2, &F), 0);
  Expect_Golden(Bytes(), "anschluss/gk8_beam_web_tension_full.oli");
}

} // namespace
