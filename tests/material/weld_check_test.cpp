// Strengths of a connection's weld and the check of welded connections:
// fillet welds at both angles, butt and plug welds, filler plates, the
// utilisation and verdict rules, calculation errors and the output lists.
// Expected values by hand from EN 1993-1-8, 4.5.3 (γM2 = 1.25).
#include "weld_connection_fixture.h"

namespace {

const double SQRT3 = 1.7320508075688772;
// f_vw,d of S235 (f_u 360, β_w 0.8) and S355 (f_u 490, β_w 0.9), N/mm².
const double FVW_S235 = 360.0 / SQRT3 / (0.8 * 1.25);
const double FVW_S355 = 490.0 / SQRT3 / (0.9 * 1.25);

class WeldCheckTest : public WeldConnectionTest {
protected:
  int Check(int detail, FILE *doc) { return Check_Welded_Connection(&c, doc, detail, 0, "w"); }
  int Check(int detail = 1) { return Check(detail, document); }
  // Simplified method with a given force per length of u times F_w,Rd.
  void Given_Utilisation(double u, double F_w_Rd) {
    c.load_input = WELD_LOAD_FORCES;
    c.F_w_Ed_given = u * F_w_Rd;
  }
  std::string Utilisation(double u, bool ok) {
    char text[64];
    snprintf(text, sizeof text, "U╬\\w╬r = %.3lf  %s  1  ", u, u < 1.0 ? "<" : u > 1.0 ? ">" : "¾");
    return text + std::string(ok ? Verdict_Ok() : Verdict_Not_Ok());
  }
};

// ---- Strengths of the connection's weld ----------------------------------

TEST_F(WeldCheckTest, ShearStrengthAndSimplifiedResistance) {
  Make_Weld_Connection(&c, WELD_FILLET, 4.0, 200.0, 10.0, 10.0, WELD_TEST_S355, &safety);
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, document), 0);
  EXPECT_NEAR(c.fvw_d, FVW_S355, 1e-9);
  EXPECT_NEAR(c.fvw_d, 251.5, 0.05);
  EXPECT_EQ(Text(), "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / "
                    "(╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 251.5 N/mm²,  ╗╬\\w╬r = 0.90,  f╬\\u╬r = "
                    "490.0 N/mm² (Blech 1)\n");
  New_Document();
  EXPECT_EQ(Calc_Fillet_Weld_Resistance_Simplified(&c, document, 1), 0);
  EXPECT_NEAR(0.001 * c.F_w_Rd, 1005.87, 0.01);
  EXPECT_EQ(Text(), "Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1005.87 "
                    "kN/m,  f╬\\vw,d╬r = 251.5 N/mm²\n");

  // The weaker plate governs.
  Make_Test_Plate(&c.plate_2, 10.0, WELD_TEST_S235);
  New_Document();
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, document), 0);
  EXPECT_NEAR(c.fvw_d, FVW_S235, 1e-9);
  EXPECT_TRUE(Text_Has("╗╬\\w╬r = 0.80,  f╬\\u╬r = 360.0 N/mm² (Blech 2)\n"));

  // A fully penetrated butt weld: 0.9 f_u t / γM2.
  c.weld.type = WELD_BUTT;
  c.weld.full_penetration = 1;
  c.weld.a = 10.0;
  New_Document();
  EXPECT_EQ(Calc_Weld_Resistance_Simplified(&c, document, 2), 0);
  EXPECT_NEAR(0.001 * c.F_w_Rd, 0.9 * 360.0 * 10.0 / 1.25, 1e-9);
  EXPECT_EQ(Text(), "Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = 0.9╬/.╬rf╬\\u╬r╬/.╬rt/"
                    "└╬\\M2╬r = 2592.00 kN/m,  f╬\\u╬r = 360.0 N/mm² (Blech 2)\n");

  // Slot welds get no resistance of their own here.
  c.weld.type = WELD_SLOT;
  c.F_w_Rd = 5.0;
  EXPECT_EQ(Calc_Weld_Resistance_Simplified(&c, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);
}

// Plate 1 of 50 mm under the German annex: its first-band f_u counts for
// the strength, its design f_u decides which plate governs.
TEST_F(WeldCheckTest, ThickPlateUnderGermanAnnex) {
  Make_Weld_Connection(&c, WELD_FILLET, 4.0, 200.0, 50.0, 10.0, WELD_TEST_S355, &safety);
  EXPECT_DOUBLE_EQ(c.plate_1.material.design_fu, 470.0);
  Get_NAD_EC3_Record()->variant = 1;
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, nullptr), 0);
  EXPECT_NEAR(c.fvw_d, FVW_S355, 1e-9);
  Get_NAD_EC3_Record()->variant = 0;
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, nullptr), 0);
  EXPECT_NEAR(c.fvw_d, 470.0 / SQRT3 / (0.9 * 1.25), 1e-9);
}

// S690 of 50 mm (f_y 630, f_u 710) under the newer rules with a matched
// filler: f_u,mod = 0.25 f_u + 0.75 f_u,FM and β_w of the filler.
TEST_F(WeldCheckTest, HighStrengthPlateWithMatchedFiller) {
  EC3_NAD_Version = 1;
  Make_Weld_Connection(&c, WELD_FILLET, 4.0, 200.0, 50.0, 50.0, WELD_TEST_S690, &safety);
  ASSERT_DOUBLE_EQ(c.plate_1.material.design_fu, 710.0);
  c.weld.high_strength_filler = 1;
  c.weld.filler_metal_index = 2; // G69, 770 N/mm², β_w 1.09
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, document), 0);
  const double fu_mod = 0.25 * 710.0 + 577.5;
  EXPECT_NEAR(c.fvw_d, fu_mod / SQRT3 / (1.09 * 1.25), 1e-9);
  EXPECT_EQ(Text(), "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u,mod╬r/3╬/1/2╬r) / "
                    "(╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 319.9 N/mm²,  ╗╬\\w╬r = 1.09\n"
                    "  f╬\\u,mod╬r = 0.25╬/.╬rf╬\\u╬r+0.75╬/.╬rf╬\\u,FM╬r = 755.0 N/mm²,  "
                    "f╬\\u,FM╬r = 770.0 N/mm²,  f╬\\u╬r = 710.0 N/mm²\n");

  // A user filler of 800 N/mm²: β_w by its strength.
  c.weld.user_filler_strength = 1;
  c.weld.fu_FM = 800.0;
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, nullptr), 0);
  EXPECT_NEAR(c.fvw_d, (0.25 * 710.0 + 600.0) / SQRT3 / (1.19 * 1.25), 1e-9);

  // Directional method: the same f_u,mod and β_w.
  c.options = WELD_OPTION_DIRECTIONAL;
  c.verify = 0;
  EXPECT_EQ(Check_Fillet_Weld_Resistance(&c, nullptr, 0, ""), 0);
  EXPECT_NEAR(c.f1w_d, 777.5 / (1.19 * 1.25), 1e-9);
  EXPECT_NEAR(c.f2w_d, 0.9 * 777.5 / 1.25, 1e-9);

  // Fully penetrated butt weld: 0.85 (0.9 f_u) + 0.15 f_u,FM.
  c.weld.type = WELD_BUTT;
  c.weld.full_penetration = 1;
  c.weld.a = 50.0;
  EXPECT_EQ(Calc_Butt_Weld_Resistance_Simplified(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_w_Rd, (0.765 * 710.0 + 0.15 * 800.0) * 50.0 * 1000.0 / 1.25, 1e-6);

  // The 2005 rules know no high-strength plates.
  EC3_NAD_Version = 0;
  c.weld.type = WELD_FILLET;
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, nullptr), 0);
  EXPECT_NEAR(c.fvw_d, 710.0 / SQRT3 / (1.1 * 1.25), 1e-9);
}

// A vanishing β_w or γM2 gives an error line and no strength.
TEST_F(WeldCheckTest, VanishingFactorsGiveNoStrength) {
  c.plate_1.material.beta_w = 0.0;
  EXPECT_EQ(Calc_Connection_Weld_Shear_Strength(&c, document), 1);
  EXPECT_DOUBLE_EQ(c.fvw_d, 0.0);
  EXPECT_TRUE(Text_Has("Korrelationsbeiwert ╗╬\\w╬r = 0.00 ¾ 0  ê  keine Schweißnahtfestigkeit"));
  EXPECT_EQ(Calc_Fillet_Weld_Resistance_Simplified(&c, nullptr, 0), 1);
  EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);

  c.plate_1.material.beta_w = 0.8;
  safety.gamma_M2 = 0.0;
  New_Document();
  EXPECT_EQ(Calc_Fillet_Weld_Resistance_Simplified(&c, document, 0), 1);
  EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);
  EXPECT_TRUE(Text_Has("Teilsicherheitsbeiwert └╬\\M2╬r = 0.00 ¾ 0  ê  keine "
                       "Schweißnahtfestigkeit"));
  c.weld.type = WELD_BUTT;
  c.weld.full_penetration = 1;
  EXPECT_EQ(Calc_Butt_Weld_Resistance_Simplified(&c, nullptr, 0), 1);
  EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);
}

// In the check a missing strength is a calculation error, never a pass.
TEST_F(WeldCheckTest, VanishingFactorsFailTheCheck) {
  struct Case {
    int type, options;
    double beta_w, gamma_M2;
  } cases[] = {
      {WELD_FILLET, 0, 0.0, 1.25},
      {WELD_FILLET, WELD_OPTION_DIRECTIONAL, 0.0, 1.25},
      {WELD_FILLET, WELD_OPTION_DIRECTIONAL, 0.8, 0.0},
      {WELD_BUTT, 0, 0.8, 0.0},
      {WELD_PLUG, 0, 0.0, 1.25},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.type * 100 + k.options);
    New_Document();
    safety = Test_Safety_Factors();
    Make_Weld_Connection(&c, k.type, 4.0, 200.0, 10.0, 10.0, WELD_TEST_S235, &safety);
    c.options = k.options | WELD_OPTION_NO_RECORD_CHECK;
    c.plate_1.material.beta_w = c.plate_2.material.beta_w = k.beta_w;
    safety.gamma_M2 = k.gamma_M2;
    c.weld.full_penetration = 1;
    c.weld.d = c.weld.l = 20.0;
    if (k.type == WELD_PLUG) c.weld.a = 10.0;
    c.N_Ed = 50000.0;
    c.V_p_Ed = 20000.0;
    EXPECT_EQ(Check(1), 1);
    EXPECT_EQ(c.status, WELD_STATUS_FAILED | WELD_STATUS_CALCULATION);
    EXPECT_DOUBLE_EQ(c.U, -1.0);
    EXPECT_TRUE(Text_Has("keine Schweißnahtfestigkeit"));
    EXPECT_TRUE(Text_Has(Verdict_Capacity_Not_Assured()));
    EXPECT_FALSE(Text_Has(Verdict_Proof_Ok()));
  }
}

// ---- Fillet welds --------------------------------------------------------

// θ = 60° from both sides: checked at 60° (α 30°) and 120° (α 60°). At
// α = 30° σ⊥ = F/2, τ⊥ = √3 F/2 per throat, σ_1 = F (1/4 + 9/4)^1/2.
TEST_F(WeldCheckTest, SkewTwoSidedFilletWeldAtBothAngles) {
  c.options = WELD_OPTION_DIRECTIONAL;
  c.weld.opening_angle = 60.0;
  c.N_Ed = 100000.0;
  EXPECT_EQ(Check(1), 0);
  const double F = 250.0 / 4.0; // N/mm² on the throat
  EXPECT_NEAR(c.U, F * sqrt(0.25 + 3.0 * 0.75) / 360.0, 1e-9);
  EXPECT_DOUBLE_EQ(c.weld.opening_angle, 60.0);
  EXPECT_DOUBLE_EQ(c.weld.a, 4.0);
  std::string text = Text();
  size_t first = text.find("Schweißnahtwinkel ┌ = 60.0°:\n");
  size_t second = text.find("Schweißnahtwinkel ┌ = 120.0°:\n");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  // The last check is that at 120°: condition 2 with σ⊥ = √3 F/2.
  EXPECT_NEAR(c.sigma_2_w_Ed, F * SQRT3 / 2.0, 1e-9);
  EXPECT_EQ(Text_Count("Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / "
                       "(╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 360.0 N/mm²\n"),
            2u);
  EXPECT_EQ(Text_Count("Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / "
                       "└╬\\M2╬r = 259.2 N/mm²\n"),
            2u);

  // At 90° one check and no angle lines.
  New_Document();
  c.weld.opening_angle = 90.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_FALSE(Text_Has("Schweißnahtwinkel"));
  EXPECT_EQ(Text_Count("(Bed.1)"), 1u);
  EXPECT_NEAR(c.U, F * sqrt(2.0) / 360.0, 1e-9);
}

// 1 < U < 1.001 counts as 1 and passes; 1.002 does not.
TEST_F(WeldCheckTest, UtilisationJustAboveOne) {
  const double F_w_Rd = FVW_S235 * 4.0 * 1000.0;
  Given_Utilisation(1.0005, F_w_Rd);
  EXPECT_EQ(Check(1), 0);
  EXPECT_DOUBLE_EQ(c.U, 1.0);
  EXPECT_TRUE(Text_Has(Utilisation(1.0, true)));
  EXPECT_TRUE(
      Text_Has(std::string("maximale Ausnutzung U╬\\max╬r = 1.000  ¾  1  ") + Verdict_Ok()));
  EXPECT_TRUE(Text_Has(Verdict_Proof_Ok()));

  New_Document();
  Given_Utilisation(1.002, F_w_Rd);
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(c.U, 1.002, 1e-9);
  EXPECT_TRUE(Text_Has(Utilisation(1.002, false)));
  EXPECT_TRUE(Text_Has("nicht ok !!"));
  EXPECT_TRUE(Text_Has(Verdict_Capacity_Not_Assured()));
  EXPECT_FALSE(Text_Has(Verdict_Proof_Ok()));

  // No markers in the utilisation line with option 0x40.
  New_Document();
  c.options = WELD_OPTION_NO_MARKERS;
  EXPECT_EQ(Check(0), 0);
  EXPECT_TRUE(Text_Has("U╬\\w╬r = 1.002  >  1\n"));
}

// Resistances only: the short lines of level 0.
TEST_F(WeldCheckTest, ResistancesWithoutLoads) {
  c.verify = 0;
  c.N_Ed = 100000.0;
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(Text(), "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = 831.38 kN/m\n");
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 0.0);
  EXPECT_DOUBLE_EQ(c.U, 0.0);
  New_Document();
  c.options = WELD_OPTION_DIRECTIONAL;
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(Text(), "Tragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = 360.0 N/mm², "
                    "f╬\\2w,d╬r = 259.2 N/mm²\n");
}

TEST_F(WeldCheckTest, ErrorsOfTheLoads) {
  // A negative given force.
  c.load_input = WELD_LOAD_FORCES;
  c.F_w_Ed_given = -1000.0;
  EXPECT_EQ(Check(0), 1);
  EXPECT_EQ(c.status, WELD_STATUS_FAILED | WELD_STATUS_CALCULATION);
  EXPECT_DOUBLE_EQ(c.U, -1.0);
  EXPECT_TRUE(Text_Has(std::string("╬HFehler╬r: F╬\\w,Ed╬r < 0 ") + Verdict_Red_Mark()));
  // Section forces on a weld without effective length.
  New_Document();
  c.load_input = WELD_LOAD_SECTION_FORCES;
  c.N_Ed = 10000.0;
  c.skip_input_check = 1;
  c.l_eff = 0.0;
  for (int directional = 0; directional <= 1; directional++) {
    c.options = directional ? WELD_OPTION_DIRECTIONAL : 0;
    EXPECT_EQ(Check(0), 1);
    EXPECT_EQ(c.status, WELD_STATUS_FAILED | WELD_STATUS_CALCULATION);
    EXPECT_DOUBLE_EQ(c.U, -1.0);
  }
  // The verdict only.
  New_Document();
  c.skip_input_check = 0;
  c.options = WELD_OPTION_VERDICT_ONLY;
  EXPECT_EQ(Check(1), 0);
  EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);
  EXPECT_EQ(Text(), std::string("╬B") + Verdict_Proof_Ok() + "\n");
}

// ---- Butt welds ----------------------------------------------------------

TEST_F(WeldCheckTest, FullButtWeldCheckedOnceAtTheOtherAngle) {
  Make_Weld_Connection(&c, WELD_BUTT, 0.0, 200.0, 10.0, 10.0, WELD_TEST_S235, &safety);
  c.weld.full_penetration = 1;
  c.weld.opening_angle = 60.0;
  c.N_Ed = 100000.0;
  EXPECT_EQ(Check(2), 0);
  // F_N = 100 kN / 200 mm whatever the angle, F_w,Rd = 0.9 f_u t / γM2.
  EXPECT_NEAR(c.F_w_Ed, 500000.0, 1e-6);
  EXPECT_NEAR(c.F_w_Rd, 2592000.0, 1e-6);
  EXPECT_NEAR(c.U, 500.0 / 2592.0, 1e-12);
  EXPECT_EQ(Text_Count("Tragfähigkeit der Schweißnaht"), 1u);
  EXPECT_TRUE(Text_Has("(║ = 120.00°)"));
  EXPECT_FALSE(Text_Has("Schweißnahtwinkel"));
  EXPECT_DOUBLE_EQ(c.weld.opening_angle, 60.0);
  EXPECT_DOUBLE_EQ(c.weld.a, 0.0);

  // Directional method: σ = (σ⊥² + 3 τ⊥²)^1/2 on the plate thickness.
  New_Document();
  c.options = WELD_OPTION_DIRECTIONAL;
  EXPECT_EQ(Check(1), 0);
  const double s = 500.0 * sin(120.0 * M_PI / 180.0) / 10.0, t = 500.0 * 0.5 / 10.0;
  const double sigma = sqrt(s * s + 3.0 * t * t);
  EXPECT_NEAR(c.F_w_Ed, 1000.0 * sigma * 10.0, 1e-6);
  EXPECT_NEAR(c.U, sigma * 10.0 / 2592.0, 1e-12);
}

// A given force per length is verified like any other load.
TEST_F(WeldCheckTest, FullButtWeldWithGivenForcePerLength) {
  Make_Weld_Connection(&c, WELD_BUTT, 10.0, 200.0, 10.0, 10.0, WELD_TEST_S235, &safety);
  c.weld.full_penetration = 1;
  c.load_input = WELD_LOAD_FORCES;
  c.F_w_Ed_given = 1296000.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 1296000.0);
  EXPECT_NEAR(c.U, 0.5, 1e-12);
  EXPECT_TRUE(Text_Has(Utilisation(0.5, true)));

  // Overloaded: not ok, no error.
  New_Document();
  c.F_w_Ed_given = 3000000.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(c.U, 3000.0 / 2592.0, 1e-12);
  EXPECT_TRUE(Text_Has(Verdict_Capacity_Not_Assured()));

  // A given stress: F = σ t.
  c.load_input = WELD_LOAD_STRESSES;
  c.sigma_w_Ed = 100.0;
  EXPECT_EQ(Check(1, nullptr), 0);
  EXPECT_NEAR(c.U, 1000.0 / 2592.0, 1e-12);

  // A negative given force is an error.
  c.load_input = WELD_LOAD_FORCES;
  c.F_w_Ed_given = -5000.0;
  EXPECT_EQ(Check(1, nullptr), 1);
  EXPECT_EQ(c.status, WELD_STATUS_FAILED | WELD_STATUS_CALCULATION);
}

// A partial butt weld whose throats fill the plate is fully penetrated.
TEST_F(WeldCheckTest, PartialButtWeldThatFillsThePlate) {
  Make_Weld_Connection(&c, WELD_BUTT, 10.0, 200.0, 20.0, 20.0, WELD_TEST_S235, &safety);
  c.options = WELD_OPTION_NO_RECORD_CHECK;
  c.N_Ed = 100000.0;
  EXPECT_EQ(Check(2), 0);
  EXPECT_TRUE(Text_Has("Die Naht ist durchgeschweißt (a = 10.0 mm)\n"));
  EXPECT_NEAR(c.F_w_Rd, 0.9 * 360.0 * 20.0 * 1000.0 / 1.25, 1e-6);
  EXPECT_NEAR(c.F_w_Ed, 500000.0, 1e-6); // the whole N over l_eff
  EXPECT_DOUBLE_EQ(c.weld.a, 10.0);
  EXPECT_EQ(c.weld.full_penetration, 0);

  // A thinner one is a fillet-like weld: each side takes N/2 on a = 5.
  New_Document();
  c.weld.a = 5.0;
  EXPECT_EQ(Check(2), 0);
  EXPECT_FALSE(Text_Has("durchgeschweißt (a ="));
  EXPECT_NEAR(c.F_w_Rd, FVW_S235 * 5.0 * 1000.0, 1e-6);
  EXPECT_NEAR(c.F_w_Ed, 250000.0, 1e-6);
}

// ---- Plug welds ----------------------------------------------------------

// d = l = 20: A_w = π d²/4 = 314.16 mm² over the perimeter π d = 62.83 mm.
TEST_F(WeldCheckTest, PlugWeld) {
  Make_Weld_Connection(&c, WELD_PLUG, 12.0, 0.0, 12.0, 10.0, WELD_TEST_S235, &safety);
  c.weld.d = c.weld.l = 20.0;
  c.V_p_Ed = 16000.0;
  c.V_s_Ed = 12000.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(c.A_w, 314.16, 0.005);
  EXPECT_NEAR(c.F_w_Rd, 1000.0 * FVW_S235 * 314.159265 / 62.831853, 0.01);
  EXPECT_NEAR(c.F_w_Rd, 1000.0 * FVW_S235 * 5.0, 1e-6);
  // (16² + 12²)^1/2 kN = 20 kN over l_eff = l = 20 mm.
  EXPECT_NEAR(c.F_w_Ed, 1000000.0, 1e-6);
  EXPECT_NEAR(c.U, 1000.0 / (FVW_S235 * 5.0), 1e-12);
  EXPECT_TRUE(Text_Has("wirksame Schweißnahtfläche:  A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 3.14 "
                       "cm²\n"));
  EXPECT_TRUE(Text_Has("Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = "
                       "f╬\\vw,d╬r╬/.╬rA╬\\w╬r/(╔╬/.╬rd+2╬/.╬r(l-d)) = 1039.23 kN/m,  "
                       "f╬\\vw,d╬r = 207.8 N/mm²\n"));

  // A longer hole: A_w = π d²/4 + (l-d) d, perimeter π d + 2 (l-d).
  c.weld.l = 50.0;
  EXPECT_EQ(Check(0, nullptr), 0);
  const double A = M_PI * 100.0 + 30.0 * 20.0;
  EXPECT_NEAR(c.A_w, A, 1e-9);
  EXPECT_NEAR(c.F_w_Rd, 1000.0 * FVW_S235 * A / (M_PI * 20.0 + 60.0), 1e-6);
}

// A plug weld whose load cannot be determined is a calculation error.
TEST_F(WeldCheckTest, PlugWeldWithFailingResultantIsAnError) {
  Make_Weld_Connection(&c, WELD_PLUG, 12.0, 0.0, 12.0, 10.0, WELD_TEST_S235, &safety);
  c.weld.d = c.weld.l = 20.0;
  c.V_p_Ed = 16000.0;
  c.skip_input_check = 1;
  c.l_eff = 0.0;
  for (int detail = 0; detail <= 2; detail++) {
    SCOPED_TRACE(detail);
    New_Document();
    EXPECT_EQ(Check(detail), 1);
    EXPECT_EQ(c.status, WELD_STATUS_FAILED | WELD_STATUS_CALCULATION);
    EXPECT_DOUBLE_EQ(c.U, -1.0);
    EXPECT_TRUE(Text_Has("Kräfte nicht ermittelbar"));
    EXPECT_TRUE(Text_Has(Verdict_Capacity_Not_Assured()));
    EXPECT_FALSE(Text_Has(Verdict_Proof_Ok()));
    EXPECT_EQ(Check(detail, nullptr), 1);
    EXPECT_EQ(c.status, WELD_STATUS_FAILED | WELD_STATUS_CALCULATION);
    EXPECT_DOUBLE_EQ(c.U, -1.0);
  }
}

// ---- Filler plates -------------------------------------------------------

// a = 4, U = 0.5, θ = 90°: a_erf = 2 raised to 3 mm, leg a1 = 3/cos 45°.
TEST_F(WeldCheckTest, FillerPlateThickerThanTheLeg) {
  c.filler_plate = 1;
  c.t_p = 6.0;
  Given_Utilisation(0.5, FVW_S235 * 4.0 * 1000.0);
  EXPECT_EQ(Check(2), 0);
  EXPECT_EQ(c.status, 0);
  EXPECT_DOUBLE_EQ(c.a_erf, 3.0);
  EXPECT_NEAR(c.U, 0.5, 1e-12);
  EXPECT_TRUE(Text_Has("Nahtdicke a╬\\erf╬r = 2.0 mm < 3.0 mm  ê  a╬\\erf╬r = 3.0 mm\n"));
  EXPECT_TRUE(Text_Has("a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = 4.2 mm,  cos(┌/2) = 0.707\n"));
  EXPECT_TRUE(Text_Has("mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x 3.0 mm.\n"));
  // η = 3/4.
  EXPECT_TRUE(
      Text_Has(std::string("Nahtdicke a = 4.0 mm  >  a╬\\erf╬r = 3.0 mm  ") + Verdict_Ok()));
  EXPECT_TRUE(Text_Has(Verdict_Proof_Ok()));
}

// A 3 mm filler: the weld bridges it, a_erf = (a1 + t_p) cos 45° > a.
TEST_F(WeldCheckTest, FillerPlateThinnerThanTheLegFails) {
  c.filler_plate = 1;
  c.t_p = 3.0;
  Given_Utilisation(0.5, FVW_S235 * 4.0 * 1000.0);
  EXPECT_EQ(Check(1), 0);
  const double cos45 = sqrt(0.5);
  EXPECT_NEAR(c.a_erf, (3.0 / cos45 + 3.0) * cos45, 1e-9);
  EXPECT_NEAR(c.a_erf, 5.12, 0.005);
  EXPECT_EQ(c.status, WELD_STATUS_FAILED);
  EXPECT_TRUE(Text_Has("erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(┌/2) "
                       "= 5.1 mm,  a╬\\1╬r = 4.2 mm\n"));
  EXPECT_TRUE(
      Text_Has(std::string("Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 5.1 mm  ") + Verdict_Not_Ok()));
  EXPECT_TRUE(Text_Has(Verdict_Capacity_Not_Assured()));

  // Without loads the throat itself: a1 = 4/cos 45°, a_erf = a1 cos 45° + 3 cos 45°.
  New_Document();
  c.verify = 0;
  EXPECT_EQ(Check(0), 0);
  EXPECT_NEAR(c.a_erf, 4.0 + 3.0 * cos45, 1e-9);
  EXPECT_TRUE(Text_Has("a╬\\erf╬r = 6.1 mm\n"));
  // An earlier failure skips the filler plate.
  c.verify = 1;
  c.load_input = WELD_LOAD_FORCES;
  c.F_w_Ed_given = -1.0;
  EXPECT_EQ(Check(0, nullptr), 1);
  EXPECT_DOUBLE_EQ(c.a_erf, 0.0);
}

// ---- Without a document --------------------------------------------------

TEST_F(WeldCheckTest, SameResultsWithoutDocument) {
  struct Case {
    int type, options, sides, load_input, filler;
    double angle, N, Vp, Vs, Ms, given;
  } cases[] = {
      {WELD_FILLET, WELD_OPTION_DIRECTIONAL, 0, 0, 0, 60.0, 100000.0, 30000.0, 0.0, 500.0, 0.0},
      {WELD_FILLET, 0, 0, 0, 0, 90.0, 80000.0, 0.0, 30000.0, 0.0, 0.0},
      {WELD_FILLET, WELD_OPTION_ECCENTRIC, 1, 0, 0, 90.0, 90000.0, 0.0, 10000.0, 0.0, 0.0},
      {WELD_FILLET, 0, 0, 1, 1, 90.0, 0.0, 0.0, 0.0, 0.0, 600000.0},
      {WELD_BUTT, WELD_OPTION_DIRECTIONAL, 0, 0, 0, 90.0, 200000.0, 50000.0, 0.0, 0.0, 0.0},
      {WELD_PLUG, 0, 1, 0, 0, 90.0, 0.0, 16000.0, 12000.0, 0.0, 0.0},
      {WELD_SLOT, 0, 1, 0, 0, 90.0, 0.0, 60000.0, 0.0, 0.0, 0.0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.type * 100 + k.options);
    for (int detail = 0; detail <= 2; detail++) {
      Welded_Connection_Record results[2];
      int returned[2];
      for (int with = 0; with <= 1; with++) {
        New_Document();
        Make_Weld_Connection(&c, k.type, 5.0, 200.0, 12.0, 10.0, WELD_TEST_S355, &safety);
        c.options = k.options;
        c.sides = k.sides;
        c.load_input = k.load_input;
        c.filler_plate = k.filler;
        c.t_p = 4.0;
        c.weld.opening_angle = k.angle;
        c.weld.full_penetration = 1;
        c.weld.d = 48.0;
        c.weld.l = k.type == WELD_PLUG ? 48.0 : 100.0;
        if (k.type == WELD_PLUG) c.weld.a = 12.0;
        c.N_Ed = k.N;
        c.V_p_Ed = k.Vp;
        c.V_s_Ed = k.Vs;
        c.M_s_Ed = k.Ms;
        c.F_w_Ed_given = k.given;
        returned[with] = Check(detail, with ? document : nullptr);
        results[with] = c;
      }
      EXPECT_GT(Text().size(), 0u);
      EXPECT_EQ(returned[0], 0);
      EXPECT_EQ(returned[1], returned[0]);
      EXPECT_GT(results[0].U, 0.01);
      EXPECT_EQ(results[1].status, results[0].status);
      EXPECT_DOUBLE_EQ(results[1].U, results[0].U);
      EXPECT_DOUBLE_EQ(results[1].F_w_Ed, results[0].F_w_Ed);
      EXPECT_DOUBLE_EQ(results[1].F_w_Rd, results[0].F_w_Rd);
      EXPECT_DOUBLE_EQ(results[1].sigma_1_w_Ed, results[0].sigma_1_w_Ed);
      EXPECT_DOUBLE_EQ(results[1].a_erf, results[0].a_erf);
    }
  }
}

// ---- Output lists --------------------------------------------------------

TEST_F(WeldCheckTest, GoldenLists) {
  struct Case {
    const char *name;
    void (*make)(Welded_Connection_Record *, Safety_Factor_Record *);
  } cases[] = {
      {"weld_check_fillet_directional",
       [](Welded_Connection_Record *r, Safety_Factor_Record *s) {
         // Two-sided fillet weld at 60° between S355 plates.
         Make_Weld_Connection(r, WELD_FILLET, 5.0, 200.0, 12.0, 10.0, WELD_TEST_S355, s);
         r->options = WELD_OPTION_DIRECTIONAL;
         r->weld.opening_angle = 60.0;
         r->N_Ed = 150000.0;
         r->V_p_Ed = 60000.0;
         r->M_s_Ed = 1000.0;
       }},
      {"weld_check_simplified",
       [](Welded_Connection_Record *r, Safety_Factor_Record *s) {
         Make_Weld_Connection(r, WELD_FILLET, 4.0, 150.0, 10.0, 10.0, WELD_TEST_S235, s);
         r->N_Ed = 80000.0;
         r->V_s_Ed = 30000.0;
       }},
      {"weld_check_plug",
       [](Welded_Connection_Record *r, Safety_Factor_Record *s) {
         Make_Weld_Connection(r, WELD_PLUG, 12.0, 0.0, 12.0, 10.0, WELD_TEST_S235, s);
         r->weld.d = 20.0;
         r->weld.l = 30.0;
         r->V_p_Ed = 16000.0;
         r->V_s_Ed = 12000.0;
       }},
      {"weld_check_filler_failing",
       [](Welded_Connection_Record *r, Safety_Factor_Record *s) {
         Make_Weld_Connection(r, WELD_FILLET, 4.0, 200.0, 10.0, 10.0, WELD_TEST_S235, s);
         r->filler_plate = 1;
         r->t_p = 3.0;
         r->N_Ed = 150000.0;
       }},
  };
  for (const auto &k : cases) {
    for (int detail = 0; detail <= 2; detail++) {
      New_Document();
      k.make(&c, &safety);
      Check(detail);
      End_OLI_Text(document);
      Expect_Golden(Bytes(),
                    "material/" + std::string(k.name) + "_" + std::to_string(detail) + ".txt");
    }
  }
}

} // namespace
