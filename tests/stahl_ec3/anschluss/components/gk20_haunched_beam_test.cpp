// The haunched beam in compression: the haunch flange at the column on the
// deepened section (over cos α_v), the beam web at the haunch toe (over
// sin α_v), the welds of the haunch flange, the geometric conditions of the
// haunch, the detail levels and the silent run. Values by hand (EN 1993-1-8
// 6.2.6.2, 6.2.6.7).
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
const double F_VW_D_S235 = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);

class Gk20Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Use_NAD("EC-Standardparameter");
    Weld_Governs = 0;
    EC3_Condition_Pending = 0;
    Fill();
  }
  void Fill() {
    Init_Gk20_Haunched_Beam_Compression(&g);
    // Beam 400 x 180, t_w 8.6, t_f 13.5, r 21; haunch 180 x 12 flange, web
    // 10, welds a = 5 (s_v = √2·5), 600 long at 30°; S235, γM0 = γM1 = 1.
    g.gamma_M0 = 1.0;
    g.gamma_M1 = 1.0;
    g.gamma_M2 = 1.25;
    g.h_b = 400;
    g.b_fb = 180;
    g.t_wb = 8.6;
    g.t_fb = 13.5;
    g.s_b = 21;
    g.t_wv = 10;
    g.b_fv = 180;
    g.t_fv = 12;
    g.s_v = std::sqrt(2.0) * 5;
    g.L_v = 600;
    g.alpha_v = 30;
    g.Haunch_Flange_Class = 1;
  }
  void TearDown() override {
    Weld_Governs = 0;
    EC3_Condition_Pending = 0;
    JointTest::TearDown();
  }
  int Run(FILE *document, int detail, int additional_info = 0) {
    const int prepared =
        Prepare_Gk20_Haunched_Beam_Compression(&g, document, additional_info, nullptr);
    EXPECT_EQ(prepared, 0);
    return Compute_Gk20_Haunched_Beam_Compression(&g, document, detail);
  }

  Gk20_Haunched_Beam_Compression_Record g;
};

// The beam web at the toe, 2005 rules: s_s = 12/sin 30° = 24 mm, b_eff =
// 24 + 5·(13.5 + 21) = 196.5 mm; A_vc = 42.70 cm² gives ω = 0.9115; λ̄p =
// 0.932·(196.5·331·235/(210000·8.6²))^½ = 0.9246, ρ = 0.8476:
// F_c,wc,Rd = 0.9115·0.8476·196.5·8.6·235 = 306.8 kN, on the haunch flange
// 306.8/sin 30° = 613.6 kN.
const double F_WEB = 306.8e3;

TEST_F(Gk20Test, InitDefaults) {
  g.L_v = 3;
  g.F_c_v_Rd = 4;
  Init_Gk20_Haunched_Beam_Compression(&g);
  EXPECT_EQ(g.genormt, 1);
  EXPECT_EQ(g.Check_Conditions, 1);
  EXPECT_EQ(g.Weld_Method, 1);
  EXPECT_EQ(g.L_v, 0.0);
  EXPECT_EQ(g.F_c_v_Rd, 0.0);
  EXPECT_EQ(g.Beam_Profile.profile_class, PROFILE_CLASS_CATALOGUE);
  EXPECT_EQ(g.Haunch_Profile.profile_class, PROFILE_CLASS_CATALOGUE);
  Init_Gk20_Haunched_Beam_Compression(nullptr);
  EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(nullptr, stream, 0, nullptr), 0);
  EXPECT_EQ(Compute_Gk20_Haunched_Beam_Compression(nullptr, stream, 2), 1);
}

// Newer rules, class 1: both flanges only, t_f = 12/cos 30° = 13.86 mm,
// F_c,f,Rd = b_fv·t_f·f_y = 180·13.86·235 = 586.3 kN, over cos 30°:
// 180·12·235/cos²30° = 676.80 kN.
TEST_F(Gk20Test, HaunchFlangeOnTheDeepenedSection) {
  Set_EC3_NAD_Version(1);
  g.Check_Haunch_Flange = 1;
  g.V_Ed_v = 500e3; // the web does not count: no shear reduction
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_EQ(g.V_Ed_v, 0.0);
  EXPECT_NEAR(g.F_c_f_Rd_v / KN, 676.80, 0.01);
  EXPECT_NEAR(g.F_c_v_Rd / KN, 676.80, 0.01);
  EXPECT_EQ(g.F_c_w_Rd_b, 0.0);
  const std::string text = Text();
  EXPECT_NE(text.find("t╬\\f,v╬r/cos(║╬\\v╬r) = 13.9 mm"), std::string::npos) << Show_Bytes(text);
  EXPECT_NE(text.find("F╬\\c,f,Rd╬r/cos(║╬\\v╬r) = 676.80 kN"), std::string::npos);
  // h = 400 + 600·tan 30° = 746.4 mm
  EXPECT_NE(text.find("h╬\\b╬r+h╬\\v╬r = 746.4 mm"), std::string::npos);
}

TEST_F(Gk20Test, BeamWebUnderTheHaunchToe) {
  g.Check_Beam_Web = 1;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(g.F_c_w_Rd_b / KN, F_WEB / KN, 0.5);
  EXPECT_NEAR(g.F_c_v_Rd, 2 * g.F_c_w_Rd_b, 0.01);
  EXPECT_EQ(g.F_c_f_Rd_v, 0.0);
  EXPECT_TRUE(Has("196.5 mm")) << Show_Bytes(Text());
}

// 2005 rules without annex variant, class 1: W_pl of the whole deepened
// section (h = 746.4 > 600) with 0.2·t_w = 1.72 mm: 180·13.86·732.55 +
// 1.72·718.7²/4 = 2049.2 cm³ (welds aside), F_c,f,Rd/cos 30° =
// 2049.2e3·235/732.55/cos 30° = 759.1 kN.
TEST_F(Gk20Test, DeepHaunchTakesAFifthOfTheWeb) {
  g.Check_Haunch_Flange = 1;
  EXPECT_EQ(Run(nullptr, 2), 0);
  const double t_f = 12 / std::cos(M_PI / 6), h = 400 + 600 * std::tan(M_PI / 6);
  const double W = 180 * t_f * (h - t_f) + 1.72 * (h - 2 * t_f) * (h - 2 * t_f) / 4;
  EXPECT_NEAR(g.F_c_f_Rd_v / (W * 235 / (h - t_f) / std::cos(M_PI / 6)), 1.0, 0.002);
}

// Both checks: the smaller governs; none: 0.
TEST_F(Gk20Test, TotalIsTheSmallerOfTheChecks) {
  Set_EC3_NAD_Version(1);
  g.Check_Haunch_Flange = 1;
  g.Check_Beam_Web = 1;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(g.F_c_f_Rd_v / KN, 676.80, 0.01);
  EXPECT_NEAR(g.F_c_v_Rd, std::fmin(g.F_c_f_Rd_v, 2 * g.F_c_w_Rd_b), 0.01);
  EXPECT_TRUE(Has("min(F╬\\c,f,Rd╬r,F╬\\c,w,Rd╬r/sin(║╬\\v╬r))")) << Show_Bytes(Text());

  g.Check_Haunch_Flange = 0;
  g.Check_Beam_Web = 0;
  EXPECT_EQ(Run(nullptr, 2), 0);
  EXPECT_EQ(g.F_c_v_Rd, 0.0);
}

TEST_F(Gk20Test, EveryLevelAndTheSilentRunAgree) {
  g.Check_Haunch_Flange = 1;
  g.Check_Beam_Web = 1;
  g.Welds_Present = 1;
  g.a_f = 5;
  g.V_Ed_v = 200e3;
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    Weld_Governs = 0;
    EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
    // Welds 2·f_vw,d·5·l_w, l_w = (2·180 - 10 - 2·7.07)/2 = 167.93 mm:
    // 349.03 kN below the beam web's 613.6 kN.
    EXPECT_NEAR(g.F_c_v_Rd / KN, 2 * F_VW_D_S235 * 5 * 167.929 / KN, 0.01);
    EXPECT_EQ(Weld_Governs, 1);
    EXPECT_NEAR(g.F_c_w_Rd_b / KN, F_WEB / KN, 0.5);
    if (detail < 0) {
      EXPECT_TRUE(Bytes().empty());
      continue;
    }
    EXPECT_TRUE(Has("F╬\\c,v,Rd╬r / max U = 349.03 kN")) << Show_Bytes(Text());
    EXPECT_FALSE(Has("Widerstand <") || Has("Widerstand ="));
  }
}

// The weld check's input error (no weld length left beside roots of
// s_v = 175: (360 - 10 - 350)/2 = 0) is no verified weld; a weld that
// carries next to nothing leaves the resistance.
TEST_F(Gk20Test, WeldInputErrorFailsAndAnUnloadedWeldKeeps) {
  g.Check_Beam_Web = 1;
  g.Welds_Present = 1;
  g.a_f = 5;
  g.s_v = 175;
  EXPECT_EQ(Run(stream, 2), 1);
  EXPECT_LT(g.F_c_v_Rd, -1.0);
  EXPECT_TRUE(Has("Widerstand < 0")) << Show_Bytes(Text());
  EXPECT_EQ(Weld_Governs, 0);

  Restart();
  g.s_v = std::sqrt(2.0) * 5;
  g.Contact_Share = 1.0;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(g.F_c_v_Rd, 2 * g.F_c_w_Rd_b, 0.01);
  EXPECT_EQ(Weld_Governs, 0);
}

// The angle: 50° breaks the condition (a note, PREPARE succeeds); a
// negative angle is turned positive, and below -0.01° it is an input error.
TEST_F(Gk20Test, AngleConditionAndSign) {
  g.alpha_v = 50;
  EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, stream, 0, nullptr), 0);
  EXPECT_TRUE(Has("Trägerflansch ║╬\\v╬r = 50.0° > 45°  ")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("EC 3-Bedingung !!"));
  EXPECT_EQ(EC3_Condition_Pending, 1);

  struct Case {
    double given, taken;
    int status;
  } cases[] = {{-20, 20, 1}, {-0.02, 0.02, 1}, {-0.005, 0.005, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.given);
    g.alpha_v = c.given;
    EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, nullptr, 0, nullptr), c.status);
    EXPECT_EQ(g.alpha_v, c.taken);
  }
}

// Kept conditions print only with the additional information; thinner or
// narrower haunch parts are notes.
TEST_F(Gk20Test, GeometricConditions) {
  g.t_fv = 14;
  EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, stream, 0, nullptr), 0);
  EXPECT_TRUE(Bytes().empty());
  EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, stream, 1, nullptr), 0);
  EXPECT_EQ(EC3_Condition_Pending, 0);
  const std::string kept = Text();
  EXPECT_NE(kept.find("t╬\\wv╬r = 10.0 mm > Trägerstegdicke t╬\\wb╬r = 8.6 mm  "),
            std::string::npos)
      << Show_Bytes(kept);
  EXPECT_EQ(kept.find("EC 3-Bedingung"), std::string::npos);

  Restart();
  g.t_fv = 10;
  g.b_fv = 150;
  Set_EC3_NAD_Version(1);
  EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, stream, 0, nullptr), 0);
  const std::string broken = Text();
  EXPECT_NE(broken.find("t╬\\fv╬r = 10.0 mm < Trägerflanschdicke t╬\\fb╬r = 13.5 mm"),
            std::string::npos)
      << Show_Bytes(broken);
  EXPECT_NE(broken.find("b╬\\fv╬r = 150.0 mm < Trägerflanschbreite"), std::string::npos);
  EXPECT_EQ(broken.find("Stegblechdicke"), std::string::npos);
  EXPECT_EQ(EC3_Condition_Pending, 1);
}

TEST_F(Gk20Test, PrepareFindings) {
  struct Case {
    const char *name;
    void (*change)(Gk20_Haunched_Beam_Compression_Record *);
  } cases[] = {
      {"t_wv", [](Gk20_Haunched_Beam_Compression_Record *r) { r->t_wv = 0; }},
      {"b_fv", [](Gk20_Haunched_Beam_Compression_Record *r) { r->b_fv = 0.005; }},
      {"t_fv", [](Gk20_Haunched_Beam_Compression_Record *r) { r->t_fv = 0; }},
      {"t_wb", [](Gk20_Haunched_Beam_Compression_Record *r) { r->t_wb = 0; }},
      {"b_fb", [](Gk20_Haunched_Beam_Compression_Record *r) { r->b_fb = 0; }},
      {"L_v", [](Gk20_Haunched_Beam_Compression_Record *r) { r->L_v = 0; }},
      {"class",
       [](Gk20_Haunched_Beam_Compression_Record *r) {
         r->Check_Haunch_Flange = 1;
         r->Haunch_Flange_Class = 0;
       }},
      {"h_b",
       [](Gk20_Haunched_Beam_Compression_Record *r) {
         r->Check_Beam_Web = 1;
         r->h_b = 0;
       }},
      {"stiffener",
       [](Gk20_Haunched_Beam_Compression_Record *r) {
         r->Check_Beam_Web = 1;
         r->Stiffeners_Present = 1;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fill();
    c.change(&g);
    EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, stream, 0, nullptr), 1);
  }
}

// Stiffeners at the toe: the notch 1.5·s_b = 31.5 shortens l_st to
// h_wb - 31.5 = 341.5 mm; a missing width becomes the outstand
// (180 - 8.6)/2 = 85.7 mm.
TEST_F(Gk20Test, StiffenerCorrections) {
  g.Check_Beam_Web = 1;
  g.Stiffeners_Present = 1;
  g.Stiffener_Plate.t = 10;
  g.Stiffener_Plate.l = 360;
  EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, nullptr, 0, nullptr), 0);
  EXPECT_NEAR(g.Stiffener_Plate.l, 341.5, 1e-9);
  EXPECT_NEAR(g.Stiffener_Plate.b, 85.7, 1e-9);
  g.Stiffener_Plate.l = 373;
  EXPECT_EQ(Prepare_Gk20_Haunched_Beam_Compression(&g, nullptr, 0, nullptr), 0);
  EXPECT_NEAR(g.Stiffener_Plate.l, 373.0, 1e-9);
}

// German annex (variant word set), classes 1, 2: the flange alone, at most
// 42·t_f·ε wide; S355, t_f 10: b_max = 42·10·0.8136 = 341.7 mm.
// F_c,f,Rd = b·t_f·f_y: 300·10·355 = 1065.00 kN, 341.7·10·355 = 1213.11 kN.
TEST_F(Gk20Test, AnnexVariantLimitsTheFlangeWidth) {
  Use_NAD("Deutschland");
  g.Check_Haunch_Flange = 1;
  g.Haunch_Material.grade = 2; // S355
  g.alpha_v = 0;
  g.t_fv = 10;
  g.s_v = 85; // a wide root keeps the outstand class 3
  struct Case {
    double b_fv, F;
  } cases[] = {{300, 1065.00}, {400, 42 * 10 * std::sqrt(235.0 / 355.0) * 10 * 355 / KN}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.b_fv);
    Restart();
    g.b_fv = c.b_fv;
    g.V_Ed_v = 100e3;
    EXPECT_EQ(Run(stream, 2), 0);
    EXPECT_EQ(g.V_Ed_v, 0.0);
    EXPECT_NEAR(g.F_c_v_Rd / KN, c.F, 0.01);
    EXPECT_TRUE(Has("max b╬\\f,v╬r = 42")) << Show_Bytes(Text());
    EXPECT_EQ(Has("  ê  b╬\\f,v╬r = 341.7 mm"), c.b_fv > 350);
  }
}

// A haunch flange of class 4 by its own c/t fails before anything is
// computed; a compression zone of class 4 leaves component 7 nothing.
TEST_F(Gk20Test, ClassFourFails) {
  g.Check_Haunch_Flange = 1;
  g.b_fv = 400; // c/t = (390 - 14.1)/2/12 = 15.7 > 14
  EXPECT_EQ(Run(stream, 2), 1);
  EXPECT_TRUE(Has("4 > 3")) << Show_Bytes(Text());
  EXPECT_TRUE(Has("nicht ok"));
  EXPECT_EQ(g.F_c_v_Rd, 0.0);

  Restart();
  g.b_fv = 180;
  g.Haunch_Flange_Class = 4;
  EXPECT_EQ(Run(stream, 2), 1);
  EXPECT_EQ(g.F_c_v_Rd, 0.0);
  EXPECT_TRUE(Has("Widerstand = 0")) << Show_Bytes(Text());
}

TEST_F(Gk20Test, FullDerivationGolden) {
  g.Check_Haunch_Flange = 1;
  g.Check_Beam_Web = 1;
  g.Welds_Present = 1;
  g.a_f = 5;
  g.Contact_Share = 0.3;
  g.V_Ed_v = 200e3;
  EXPECT_EQ(Run(stream, 2, 1), 0);
  Expect_Golden(Bytes(), "anschluss/gk20_haunched_beam_detail2.txt");
}

} // namespace
