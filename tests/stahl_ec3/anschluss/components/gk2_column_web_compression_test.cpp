// The column web in transverse compression: HE 340 A S235 under an end plate
// and an IPE 500 flange by hand (EN 1993-1-8 6.2.6.2), the effective widths
// of the three connection kinds, k_wc, omega, web plates, full-height and
// short stiffeners (EN 1993-1-5 6 and 9) with their welds, PREPARE
// corrections, the detail levels and the silent run.
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
const double SQRT2 = 1.4142135623730951;

class Gk2ColumnWebCompressionTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Fill();
  }
  // The record of the end-plate case, 2005 rules, no weld governing.
  void Fill() {
    Set_EC3_NAD_Version(0);
    Weld_Governs = 0;
    Init_Gk2_Column_Web_Compression(&web);
    // HE 340 A S235 (h 330, t_w 9.5, t_f 16.5, r 27): d_c = 243, A_vc =
    // 44.95 cm²; end plate t_p = 20 (s_p = 40), IPE 500 flange t_fb = 16,
    // a_p = 8.
    web.gamma_M0 = 1.0;
    web.gamma_M1 = 1.0;
    web.gamma_M2 = 1.25;
    web.d_c = 243;
    web.t_wc = 9.5;
    web.t_fc = 16.5;
    web.s_c = 27;
    web.A_vc = 4495;
    web.beta = 1;
    web.Connection_Kind = GK2_END_PLATE;
    web.t_fb = 16;
    web.a_b = 8;
    web.s_p = 40;
  }
  void TearDown() override {
    Weld_Governs = 0;
    JointTest::TearDown();
  }
  // PREPARE (expected usable) and COMPUTE with the document (or none).
  int Run(FILE *document, int detail) {
    EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(&web, document, 0, nullptr), 0);
    return Compute_Gk2_Column_Web_Compression(&web, document, detail);
  }
  // Full-height stiffeners 100 x 12 S235 at d_st = 2·h_wc.
  void Add_Stiffeners(double b, double t) {
    web.Stiffeners_Present = 1;
    web.Stiffener_Plate.b = b;
    web.Stiffener_Plate.t = t;
    web.d_st = 594;
  }

  Gk2_Column_Web_Compression_Record web;
};

TEST_F(Gk2ColumnWebCompressionTest, InitSetsTheDefaults) {
  web.d_c = 5;
  web.F_c_wc_Rd = 7;
  Init_Gk2_Column_Web_Compression(&web);
  EXPECT_EQ(web.genormt, 1);
  EXPECT_EQ(web.Weld_Method, 1);
  EXPECT_EQ(web.d_c, 0.0);
  EXPECT_EQ(web.F_c_wc_Rd, 0.0);
  EXPECT_EQ(web.Column_Profile.profile_class, 1);
  EXPECT_EQ(web.Web_Material.E, 210000.0);
  EXPECT_EQ(web.Stiffener_Plate.material.E, 210000.0);
  Init_Gk2_Column_Web_Compression(nullptr);
  EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(nullptr, stream, 0, nullptr), 0);
  EXPECT_EQ(Compute_Gk2_Column_Web_Compression(nullptr, stream, 2), 1);
}

// b_eff = 16 + 2√2·8 + 5·(16.5 + 27) + 40 = 296.1 mm; x = 296.1·9.5/4495,
// ω1 = 1/√(1 + 1.3x²) = 0.814; λp = 0.932·√(296.1·243·235/(210000·9.5²))
// = 0.880, ρ = (0.880 - 0.2)/0.880² = 0.878. F0 = 0.814·296.1·9.5·235 =
// 538.1 kN, F = 538.1·0.878/γM1 = 472.4 kN (429.5 for γM1 = 1.1); β = 0
// leaves ω = 1: 661.0·0.878 = 580.3 kN. Every level and no document agree.
TEST_F(Gk2ColumnWebCompressionTest, EndPlateOnHE340AAtEveryLevel) {
  struct Case {
    double beta, gamma_M1, F;
  };
  const Case cases[] = {{1, 1.0, 472.4}, {1, 1.1, 429.5}, {0, 1.0, 580.3}};
  for (const Case &c : cases) {
    for (int detail : {-1, 0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << c.beta << " " << c.gamma_M1 << " " << detail);
      Restart();
      Fill();
      web.beta = c.beta;
      web.gamma_M1 = c.gamma_M1;
      EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
      EXPECT_NEAR(web.b_eff_c_wc, 296.13, 0.01);
      EXPECT_NEAR(web.F_c_wc_Rd / KN, c.F, 0.1);
      if (detail < 0) {
        EXPECT_TRUE(Bytes().empty());
        continue;
      }
      char line[32];
      snprintf(line, sizeof line, "%.2lf kN", web.F_c_wc_Rd / KN);
      EXPECT_TRUE(Has(line)) << Show_Bytes(Text());
      EXPECT_EQ(Has("296.1 mm"), detail >= 1);
      EXPECT_EQ(Has("Widerstand"), false);
      EXPECT_EQ(Has("(maßgebend)"), true);
    }
  }
}

TEST_F(Gk2ColumnWebCompressionTest, EndPlateGolden) {
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk2_end_plate_detail2.txt");
}

// Welded flange t_fb 10, a_b 5 on t_fc 15, s_c 18: c = 7.07 + 82.5,
// b = 10 + 2c = 189.1 mm; e' = 20 mm: 10 + c + 20 = 119.6 mm; a weld as thick
// as the flange drops the weld term: 10 + 5·33 = 175 mm. The angle cleat
// t_a 10, r_a 12: 2·10 + 0.6·12 + 5·33 = 192.2 mm. Other kinds give 0 and
// status 1 without a line.
TEST_F(Gk2ColumnWebCompressionTest, EffectiveWidthOfEachKind) {
  struct Case {
    int kind;
    double t_fb, a_b, e_end, b_eff;
  };
  const Case cases[] = {
      {GK2_WELDED_FLANGE, 10, 5, 0, 189.14}, {GK2_WELDED_FLANGE, 10, 5, 20, 119.57},
      {GK2_WELDED_FLANGE, 10, 10, 0, 175.0}, {GK2_WELDED_FLANGE, 10, 12, 0, 175.0},
      {GK2_FLANGE_CLEAT, 10, 12, 20, 192.2}, {5, 10, 5, 0, 0.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.a_b << " " << c.e_end);
    Restart();
    web.Connection_Kind = c.kind;
    web.t_fb = c.t_fb;
    web.a_b = c.a_b;
    web.e_end = c.e_end;
    web.t_fc = 15;
    web.s_c = 18;
    EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(&web, stream, 0, nullptr), 0);
    if (c.kind == GK2_WELDED_FLANGE) {
      EXPECT_EQ(web.a_b, std::min(c.a_b, c.t_fb));
    }
    if (c.kind == GK2_FLANGE_CLEAT) {
      EXPECT_EQ(web.e_end, 0.0);
    }
    const int status = Compute_Gk2_Column_Web_Compression(&web, stream, 2);
    EXPECT_NEAR(web.b_eff_c_wc, c.b_eff, 0.01);
    EXPECT_EQ(status, c.b_eff > 0 ? 0 : 1);
    if (c.b_eff == 0) {
      EXPECT_FALSE(Has("Widerstand"));
    }
  }
}

// k_wc = 1 up to σ = 0.7·f_y; 1.7 - 1.0 = 0.7 at σ = f_y; 0 with the red
// marker above 1.7·f_y, which leaves no resistance (status 1). β = 0 gives
// ω = 1: F = k·661.05·0.878 kN.
TEST_F(Gk2ColumnWebCompressionTest, LongitudinalStressReducesTheResistance) {
  web.beta = 0;
  const double F_1 = 296.127 * 9.5 * 235 * 0.8780 / KN;
  struct Case {
    double sigma, k;
  };
  const Case cases[] = {{-50, 1.0}, {0, 1.0}, {0.7 * 235, 1.0}, {235, 0.7}, {1.8 * 235, 0.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sigma);
    for (int detail : {-1, 0, 1, 2}) {
      SCOPED_TRACE(detail);
      Restart();
      web.sigma_com_Ed = c.sigma;
      const int status = Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail);
      EXPECT_NEAR(web.F_c_wc_Rd / KN, c.k * F_1, 0.2);
      EXPECT_EQ(status, c.k > 0 ? 0 : 1);
      if (detail < 0) continue;
      EXPECT_EQ(Has(Verdict_Red_Mark()), c.k == 0 && detail >= 1);
      EXPECT_EQ(Has("Widerstand = 0"), c.k == 0);
    }
  }
}

// β outside [0, 2]: ω = 1 and the note at level >= 1 only.
TEST_F(Gk2ColumnWebCompressionTest, OmegaIsNotAppliedOutsideTheRange) {
  for (double beta : {2.5, -1.0}) {
    for (int detail : {0, 1}) {
      SCOPED_TRACE(testing::Message() << beta << " " << detail);
      Restart();
      web.beta = beta;
      EXPECT_EQ(Run(stream, detail), 0);
      EXPECT_NEAR(web.F_c_wc_Rd / KN, 580.3, 0.1);
      EXPECT_EQ(Has("wird nicht berücksichtigt, d.h. ð = 1."), detail >= 1);
    }
  }
}

// 2005 rules: a web plate 1.5·t_wc thick counts with t_wc: t_w,eff = 14.25 mm
// for one plate, 19 mm for two; A' = A_vc + b_s·t_wc. With β = 0 and
// λp = 0.880·9.5/t_w,eff ≤ 0.72 no buckling reduction: F = 296.1·t·235.
TEST_F(Gk2ColumnWebCompressionTest, WebPlatesInContactThickenTheWeb) {
  web.beta = 0;
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    Restart();
    web.Web_Plate_Count = n;
    web.Web_Plate.t = 1.5 * 9.5;
    const int status = Run(stream, 2);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(web.Web_Plate.b, 243.0);
    const double t_eff = 9.5 * (1 + 0.5 * n);
    EXPECT_NEAR(web.F_c_wc_Rd / KN, 296.127 * t_eff * 235 / KN, 0.1);
    EXPECT_TRUE(Has("t╬\\s╬r = t╬\\wc╬r = 9.5 mm"));
  }
}

// Web plates in contact limited by their welds: a_s 4, simplified method,
// f_vw,d = 360/(√3·0.8·1.25) = 207.8 N/mm² along l_eff = b_eff: 2 plates
// give 2·207.8·4·296.1 = 492.3 kN < 721.7 kN (t_w,eff = 19 mm, β = 0).
TEST_F(Gk2ColumnWebCompressionTest, WebPlateWeldsLimitInContact) {
  web.beta = 0;
  web.Web_Plate_Count = 2;
  web.Web_Plate.t = 10;
  web.a_s = 4;
  web.Welds_Counted = 1;
  EXPECT_EQ(Run(stream, 1), 0);
  const double f_vw = 360 / (std::sqrt(3.0) * 0.8 * 1.25);
  EXPECT_NEAR(web.F_c_wc_Rd / KN, 2 * f_vw * 4 * 296.127 / KN, 0.1);
  EXPECT_EQ(Weld_Governs, 1);
  EXPECT_TRUE(Has(Verdict_Violet_Mark()));
}

// Newer rules, plates welded to the flanges (b_s = h_wc = 297 mm): one plate
// is not counted; two add 2·ΔF of one plate computed as a welded web of its
// own: d = 297 - √2·4, b_p = 16 + 2·(√2·8 + 2.5·(16.5 + 4/√2)) and ρ of the
// newer rules, β = 0.
TEST_F(Gk2ColumnWebCompressionTest, NewerRulesPlatesWithoutContact) {
  Set_EC3_NAD_Version(1);
  web.beta = 0;
  web.A_vc = 297 * 9.5;
  EXPECT_EQ(Run(nullptr, 0), 0);
  const double bare = web.F_c_wc_Rd;
  // The unplated web: λp = 0.880 > 0.673, ρ = (0.880 - 0.22)/0.880².
  const double lp = 0.932 * std::sqrt(296.127 * 243 * 235 / (210000 * 9.5 * 9.5));
  EXPECT_NEAR(bare / KN, 296.127 * 9.5 * 235 * (lp - 0.22) / (lp * lp) / KN, 0.05);

  web.Web_Plate_Count = 1;
  web.Web_Plate.t = 8;
  web.Web_Plate.b = 400;
  web.a_s = 4;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_EQ(web.Web_Plate.b, 297.0);
  EXPECT_NEAR(web.F_c_wc_Rd, bare, 0.01);
  EXPECT_TRUE(Has(", 2 Stegbleche erforderlich"));
  EXPECT_TRUE(Has("Stegblech wird nicht berücksichtigt"));

  Restart();
  web.Web_Plate_Count = 2;
  EXPECT_EQ(Run(stream, 1), 0);
  const double d = 297 - SQRT2 * 4;
  const double b_p = 16 + 2 * (SQRT2 * 8 + 2.5 * (16.5 + 4 / SQRT2));
  const double lp_p = 0.932 * std::sqrt(b_p * d * 235 / (210000 * 8.0 * 8.0));
  const double delta_F = (lp_p - 0.22) / (lp_p * lp_p) * b_p * 8 * 235;
  EXPECT_NEAR(web.F_c_wc_Rd / KN, (bare + 2 * delta_F) / KN, 0.05);
  EXPECT_TRUE(Has("Vergrößung der Tragfähigkeit durch Stegbleche"));
}

// Full-height stiffeners 100 x 12 S235: A_st = (200 + 9.5)·12 = 2514 mm²,
// I_st = 209.5³·12/12, i = 60.5 mm, λ = 297/(60.5·93.9) = 0.052 < 0.2:
// χ = 1, F = 2514·235 = 590.8 kN above the unstiffened 472.4 kN.
// I_st,min: d_st = 2·h_wc gives 0.75·297·9.5³ = 19.10 cm⁴, d_st = h_wc
// 1.5·(297·9.5)³/297² = 38.20 cm⁴.
TEST_F(Gk2ColumnWebCompressionTest, FullHeightStiffenersRaiseTheResistance) {
  struct Case {
    double d_st;
    const char *form;
  };
  const Case cases[] = {{594, "a/h╬\\wc╬r = 2.00 ‗ 2╬/1/2╬r"},
                        {297, "a/h╬\\wc╬r = 1.00 < 2╬/1/2╬r"}};
  const char *values[] = {"19.10 cm╬/4╬r", "38.20 cm╬/4╬r"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].d_st);
    Restart();
    Fill();
    Add_Stiffeners(100, 12);
    web.d_st = cases[i].d_st;
    web.Stiffener_Plate.l = 400;
    EXPECT_EQ(Run(stream, 2), 0);
    EXPECT_EQ(web.Stiffener_Plate.l, 297.0);
    EXPECT_NEAR(web.F_c_wc_Rd / KN, 590.79, 0.01);
    EXPECT_TRUE(Has(cases[i].form)) << Show_Bytes(Text());
    EXPECT_TRUE(Has(values[i]));
    EXPECT_TRUE(Has("keine Abminderung"));
    EXPECT_TRUE(Has("(Tragfähigkeit mit Quersteifen)"));
  }
}

TEST_F(Gk2ColumnWebCompressionTest, FullHeightStiffenersGolden) {
  Add_Stiffeners(100, 12);
  web.Welds_Counted = 1;
  web.a_st = 4;
  web.Contact_Share = 0.7;
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk2_stiffeners_detail2.txt");
}

// Torsional buckling with I_p about the welded edge: 130 x 10 S235 gives
// I_T/I_p = (130·10³/3)/(130·10³/12 + 10·130³/3) = 0.00591 < 5.3·235/210000
// = 0.00593: not effective, the unstiffened 472.4 kN stands. 100 x 12 gives
// 0.0143 and passes.
TEST_F(Gk2ColumnWebCompressionTest, TorsionalBucklingTakesThePolarMomentAboutTheEdge) {
  Add_Stiffeners(130, 10);
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(web.F_c_wc_Rd / KN, 472.4, 0.1);
  EXPECT_TRUE(Has("0.00591 < 0.00593")) << Show_Bytes(Text());
  EXPECT_TRUE(Has(" ê Quersteifen nicht wirksam !"));
  EXPECT_FALSE(Has("Biegeknicken"));
}

// Stiffeners that fail a requirement leave the unstiffened 472.4 kN: class 4
// (c/t = 200/10 > 14ε) stops before the stiffness check; 20 x 2 has I_st =
// 49.5³·2/12 = 2.02 cm⁴ < I_st,min = 0.75·297·9.5³ = 19.10 cm⁴.
TEST_F(Gk2ColumnWebCompressionTest, StiffenersFailingARequirementAreNotEffective) {
  struct Case {
    double b, t;
    bool stiffness_checked;
  };
  const Case cases[] = {{200, 10, false}, {20, 2, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.b);
    Restart();
    Fill();
    Add_Stiffeners(c.b, c.t);
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_NEAR(web.F_c_wc_Rd / KN, 472.4, 0.1);
    EXPECT_TRUE(Has("Quersteifen nicht wirksam !")) << Show_Bytes(Text());
    EXPECT_EQ(Has("Mindestanforderung an das Trägheitsmoment"), c.stiffness_checked);
    EXPECT_FALSE(Has("Drillknicken"));
  }
}

// PREPARE reports the plate checks with their prefixes and status 1.
TEST_F(Gk2ColumnWebCompressionTest, PrepareReportsPlateFindingsWithPrefix) {
  Add_Stiffeners(100, 0);
  EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(&web, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has("Stegsteifen: ")) << Show_Bytes(Text());
}

// Stiffener welds a_st 4 (simplified): l_w = 2·(100 - 1.5·27) = 119 mm,
// F_w = 2·207.8·4·119 = 197.9 kN against the stiffened 590.8 kN. The welds
// carry the share not transferred by contact: F_w/(1 - share). Share 0.2:
// 247.4 kN governs and the unstiffened 472.4 kN stands; 0.7: 659.6 kN does
// not limit; from 0.999 on the welds do not limit at all.
TEST_F(Gk2ColumnWebCompressionTest, StiffenerWeldsCarryWhatContactDoesNot) {
  const double F_w = 360 / (std::sqrt(3.0) * 0.8 * 1.25) * 2 * 4 * 119;
  EXPECT_NEAR(F_w / KN, 197.9, 0.1);
  struct Case {
    double share, F;
    int weld_governs;
  };
  const Case cases[] = {{0, 472.4, 1},   {0.2, 472.4, 1},   {0.5, 472.4, 1},
                        {0.7, 590.8, 0}, {0.999, 590.8, 0}, {1.0, 590.8, 0}};
  for (const Case &c : cases) {
    for (int detail : {-1, 2}) {
      SCOPED_TRACE(testing::Message() << c.share << " " << detail);
      Restart();
      Fill();
      Add_Stiffeners(100, 12);
      web.Welds_Counted = 1;
      web.a_st = 4;
      web.Contact_Share = c.share;
      EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
      EXPECT_NEAR(web.F_c_wc_Rd / KN, c.F, 0.1);
      EXPECT_EQ(Weld_Governs, c.weld_governs);
    }
  }
}

// Short stiffeners under a welded flange (b_eff = 189.1 mm, s_c 18, h_wc =
// 279 mm, l_st 220, d_st 2000: k_F = 6 + 2·(279/2000)²). The web thickness
// is chosen so that λF = √(189.1·t·235/(0.9·k_F·E·t³/279)) = 0.49 (F = F0 =
// 189.1·t·235, no ρ) or 0.51 (the unstiffened min(F0, ρ·F0) stands).
TEST_F(Gk2ColumnWebCompressionTest, ShortStiffenersAgainstPatchLoading) {
  const double k_F = 6 + 2 * (279.0 / 2000) * (279.0 / 2000);
  const double b_eff = 10 + 2 * (SQRT2 * 5 + 2.5 * 33);
  for (double lambda_F : {0.49, 0.51}) {
    SCOPED_TRACE(lambda_F);
    Restart();
    Fill();
    web.Connection_Kind = GK2_WELDED_FLANGE;
    web.t_fb = 10;
    web.a_b = 5;
    web.t_fc = 15;
    web.s_c = 18;
    web.beta = 0;
    const double t = std::sqrt(b_eff * 235 * 279 / (0.9 * k_F * 210000)) / lambda_F;
    web.t_wc = t;
    Add_Stiffeners(100, 12);
    web.Stiffener_Plate.l = 220;
    web.d_st = 2000;
    EXPECT_EQ(Run(stream, 2), 0);
    const double F0 = b_eff * t * 235;
    const double lp = 0.932 * std::sqrt(b_eff * 243 * 235 / (210000 * t * t));
    const double rho = lp > 0.72 ? (lp - 0.2) / (lp * lp) : 1.0;
    ASSERT_LT(rho, 0.99);
    EXPECT_NEAR(web.F_c_wc_Rd / KN, (lambda_F < 0.5 ? F0 : rho * F0) / KN, 0.05);
    EXPECT_EQ(Has("Stegbeulen nicht relevant"), lambda_F < 0.5) << Show_Bytes(Text());
  }
}

// A stiffener no longer than 2·max(s_c, c_st) is not effective.
TEST_F(Gk2ColumnWebCompressionTest, TooShortStiffenersAreNotEffective) {
  Add_Stiffeners(100, 12);
  web.Stiffener_Plate.l = 50;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(web.F_c_wc_Rd / KN, 472.4, 0.1);
  EXPECT_TRUE(Has("l╬\\st╬r < 54.0 mm: Stegsteifen nicht wirksam !"));
}

// PREPARE takes the column from the profile: HE 340 A gives d_c 243,
// t_wc 9.5, t_fc 16.5, s_c 27 and A_vc = 44.95 cm² (2005 rules), the
// stiffener width capped at (300 - 9.5)/2.
TEST_F(Gk2ColumnWebCompressionTest, PrepareTakesTheColumnFromTheProfile) {
  Init_Gk2_Column_Web_Compression(&web);
  web.gamma_M0 = web.gamma_M1 = 1.0;
  web.beta = 1;
  web.Connection_Kind = GK2_END_PLATE;
  web.t_fb = 16;
  web.a_b = 8;
  web.s_p = 40;
  web.Profile_Given = 1;
  Set_I_Profile(&web.Column_Profile, 330, 300, 9.5, 16.5, 27);
  web.Stiffeners_Present = 1;
  web.Stiffener_Plate.t = 12;
  web.d_st = 594;
  EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(&web, nullptr, 0, nullptr), 0);
  EXPECT_NEAR(web.d_c, 243.0, 1e-9);
  EXPECT_EQ(web.t_wc, 9.5);
  EXPECT_EQ(web.t_fc, 16.5);
  EXPECT_EQ(web.s_c, 27.0);
  EXPECT_NEAR(web.A_vc / 100, 44.95, 0.01);
  EXPECT_NEAR(web.Stiffener_Plate.b, 145.25, 1e-9);
  EXPECT_EQ(web.Web_Material.design_fy, 235.0);
}

// Missing dimensions give status 1 without a line of their own.
TEST_F(Gk2ColumnWebCompressionTest, PrepareRefusesMissingDimensions) {
  double Gk2_Column_Web_Compression_Record::*fields[] = {
      &Gk2_Column_Web_Compression_Record::d_c,  &Gk2_Column_Web_Compression_Record::t_wc,
      &Gk2_Column_Web_Compression_Record::A_vc, &Gk2_Column_Web_Compression_Record::t_fb,
      &Gk2_Column_Web_Compression_Record::t_fc, &Gk2_Column_Web_Compression_Record::s_p};
  for (auto field : fields) {
    Restart();
    Fill();
    web.*field = 0.005;
    EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(&web, stream, 0, nullptr), 1);
    EXPECT_TRUE(Text().empty()) << Show_Bytes(Text());
  }
  Fill();
  web.Connection_Kind = GK2_WELDED_FLANGE;
  web.s_p = 0;
  EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(&web, stream, 0, nullptr), 0);
  Add_Stiffeners(100, 12);
  web.d_st = 0;
  EXPECT_EQ(Prepare_Gk2_Column_Web_Compression(&web, stream, 0, nullptr), 1);
}

// Contact_Share: below 0 becomes 0, above 1 becomes 1; the newer rules cap
// it at 0.9 under a national annex with a variant (Deutschland), not under
// the EC standard set.
TEST_F(Gk2ColumnWebCompressionTest, PrepareBoundsTheContactShare) {
  struct Case {
    int version;
    const char *nad;
    double given, share;
  };
  const Case cases[] = {
      {0, "Deutschland", 1.2, 1.0},          {0, "Deutschland", -0.1, 0.0},
      {0, "EC-Standardparameter", 0.5, 0.5}, {1, "EC-Standardparameter", 1.2, 1.0},
      {1, "Deutschland", 1.2, 0.9},          {1, "Deutschland", 0.8, 0.8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.nad << " " << c.given);
    Use_NAD(c.nad);
    Set_EC3_NAD_Version(c.version);
    web.Contact_Share = c.given;
    Prepare_Gk2_Column_Web_Compression(&web, nullptr, 0, nullptr);
    EXPECT_EQ(web.Contact_Share, c.share);
  }
}

// Without partial factors no resistance is formed: status 1, not infinity.
TEST_F(Gk2ColumnWebCompressionTest, MissingPartialFactorsGiveNoResistance) {
  web.gamma_M1 = 0;
  EXPECT_EQ(Run(stream, 1), 1);
  EXPECT_EQ(web.F_c_wc_Rd, 0.0);
  EXPECT_TRUE(Has("Widerstand = 0"));
}

} // namespace
