// Loads on the throat of a weld: forces per unit length from the section
// forces of plate 2, the throat stresses and the resultant force per unit
// length, checked against hand calculations to EN 1993-1-8, 4.5.3.
#include "weld_connection_fixture.h"

namespace {

const double SIN45 = 0.70710678118654752;

class WeldThroatTest : public WeldConnectionTest {
protected:
  void SetUp() override {
    WeldConnectionTest::SetUp();
    c.l_eff = 200.0;
  }
  // The three forces per length in kN/m.
  void Expect_Forces(double sigma, double tau_perp, double tau_par) {
    EXPECT_NEAR(0.001 * c.F_Ed_sigma_perp, sigma, 0.01);
    EXPECT_NEAR(0.001 * c.F_Ed_tau_perp, tau_perp, 0.01);
    EXPECT_NEAR(0.001 * c.F_Ed_tau_par, tau_par, 0.01);
  }
};

// Each of two fillet welds takes N/2: F_N = 50 kN / 200 mm, at α = 45°.
TEST_F(WeldThroatTest, TwoSidedFilletWeld) {
  c.N_Ed = 100000.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  Expect_Forces(250.0 * SIN45, 250.0 * SIN45, 0.0);
  EXPECT_NEAR(0.001 * c.F_Ed_sigma_perp, 176.78, 0.005);
  std::string text = Text();
  EXPECT_NE(text.find("je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 50.00 kN\n"), std::string::npos);
  EXPECT_NE(text.find("Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n"),
            std::string::npos);
  EXPECT_NE(text.find("F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 250.00 kN/m\n"), std::string::npos);
  EXPECT_NE(text.find("Kräfte (║ = 45.00°):\n"), std::string::npos);
  EXPECT_NE(text.find("F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) = 176.78 kN/m\n"),
            std::string::npos);
  EXPECT_NE(text.find("F╬\\Ed╬r(Í╬\\p╬r) = 0\n"), std::string::npos);

  // The summary of level 1 and nothing at level 0.
  New_Document();
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 1), 0);
  EXPECT_EQ(Text(), "Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(╠╬\\s╬r) = 176.78 kN/m, "
                    "F╬\\Ed╬r(Í╬\\s╬r) = 176.78 kN/m\n");
  New_Document();
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 0), 0);
  EXPECT_EQ(Text(), "");
}

// The moment about the normal of a two-sided weld: per weld M/2 over
// l²/6, i.e. 6·1 kNm / (200 mm)² = 150 kN/m; the moment about the weld
// axis is a couple of the welds at the lever arm t2.
TEST_F(WeldThroatTest, MomentsOnTwoSidedWeld) {
  c.M_s_Ed = 2000.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 0);
  Expect_Forces(150.0 * SIN45, 150.0 * SIN45, 0.0);

  c.M_s_Ed = 0.0;
  c.M_p_Ed = 500.0; // 0.5 kNm / 10 mm = 50 kN per weld
  c.V_p_Ed = 40000.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  Expect_Forces(250.0 * SIN45, 250.0 * SIN45, 100.0);
  EXPECT_TRUE(Text_Has("F╬\\N,Ed╬r = M╬\\p,Ed╬r/t╬\\2╬r / l╬\\eff╬r = 250.00 kN/m\n"));
  EXPECT_TRUE(Text_Has("F╬\\Vp,Ed╬r = V╬\\p,Ed╬r / l╬\\eff╬r = 100.00 kN/m\n"));

  // A moment without lever arm cannot be carried.
  c.plate_2.t = 0.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 1);
  Expect_Forces(0.0, 0.0, 0.0);
}

// A fully penetrated butt weld in line: α = 90°, F(σ⊥) = F_N, F(τ⊥) = -F_Vs.
TEST_F(WeldThroatTest, FullButtWeldInLine) {
  c.weld.type = WELD_BUTT;
  c.weld.full_penetration = 1;
  c.weld.opening_angle = 0.0;
  c.l_eff = 100.0;
  c.N_Ed = 100000.0;
  c.V_s_Ed = 20000.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 0);
  Expect_Forces(1000.0, -200.0, 0.0);

  // N + 6 M / t2 over the section, 6 M_s / l² across it.
  c.V_s_Ed = 0.0;
  c.M_p_Ed = 100.0; // 6·100 kNmm / 10 mm = 60 kN
  c.M_s_Ed = 500.0; // 6·500 kNmm / 100 mm = 30 kN
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  Expect_Forces((100.0 + 60.0 + 30.0) * 1000.0 / 100.0, 0.0, 0.0);
  EXPECT_TRUE(Text_Has("F╬\\N,Ed╬r = (N╬\\Ed╬r + M╬\\p,Ed╬r╬/.╬r6/t╬\\2╬r + "
                       "M╬\\s,Ed╬r╬/.╬r6/l╬\\eff╬r) / l╬\\eff╬r = 1900.00 kN/m\n"));
  EXPECT_FALSE(Text_Has("Wurzelpunkt"));
}

// One side of a two-sided weld: N/2 and the couple M_p/t2 with its sign.
TEST_F(WeldThroatTest, OneSideOfTwoSidedWeld) {
  c.N_Ed = 100000.0;
  c.M_p_Ed = 1000.0;
  c.l_eff = 100.0;
  c.sides = WELD_SIDE_LEFT;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  Expect_Forces(1500.0 * SIN45, 1500.0 * SIN45, 0.0);
  EXPECT_TRUE(Text_Has("zweiseitige Naht, nur eine Seite wird betrachtet\n"));
  EXPECT_TRUE(Text_Has("F╬\\N,Ed╬r = (N╬\\Ed╬r/2 + M╬\\p,Ed╬r/t╬\\2╬r) / l╬\\eff╬r = 1500.00 "
                       "kN/m\n"));
  New_Document();
  c.sides = WELD_SIDE_RIGHT;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  Expect_Forces(500.0 * SIN45, 500.0 * SIN45, 0.0);
  EXPECT_TRUE(Text_Has("(N╬\\Ed╬r/2 - M╬\\p,Ed╬r/t╬\\2╬r) / l╬\\eff╬r = 500.00 kN/m\n"));
}

// A one-sided weld: the eccentricity t2/2 of N adds ΔM/a while it puts
// the root in tension.
TEST_F(WeldThroatTest, EccentricOneSidedWeld) {
  c.sides = WELD_SIDE_LEFT;
  c.options = WELD_OPTION_ECCENTRIC;
  c.weld.a = 5.0;
  c.l_eff = 100.0;
  c.N_Ed = 100000.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  // N' = 100 kN + 0.5 kNm / 5 mm = 200 kN.
  Expect_Forces(2000.0 * SIN45, 2000.0 * SIN45, 0.0);
  EXPECT_TRUE(Text_Has("Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - "
                       "M╬\\p,Ed╬r = 0.50 kNm\n"));
  EXPECT_TRUE(Text_Has("F╬\\N,Ed╬r = (N╬\\Ed╬r + úM╬\\p,Ed╬r/a) / l╬\\eff╬r = 2000.00 kN/m\n"));

  New_Document();
  c.N_Ed = -100000.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  Expect_Forces(1000.0 * SIN45, 1000.0 * SIN45, 0.0);
  EXPECT_TRUE(Text_Has("Moment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der "
                       "Nahtwurzel)\n"));

  // M_p alone: ΔM = +M_p on the right, -M_p on the left.
  c.N_Ed = 0.0;
  c.M_p_Ed = 200.0;
  c.sides = WELD_SIDE_RIGHT;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 0);
  Expect_Forces(400.0 * SIN45, 400.0 * SIN45, 0.0);
  c.sides = WELD_SIDE_LEFT;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 0);
  Expect_Forces(0.0, 0.0, 0.0);

  // Tension at the root of a weld without throat cannot be determined.
  c.sides = WELD_SIDE_RIGHT;
  c.weld.a = 0.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 1);
}

// Slot and plug welds carry shear only; the summary lists τ∥ first.
TEST_F(WeldThroatTest, SlotWeldCarriesShearOnly) {
  c.weld.type = WELD_SLOT;
  c.sides = WELD_SIDE_LEFT;
  c.l_eff = 100.0;
  c.N_Ed = 50000.0;
  c.M_s_Ed = 1000.0;
  c.V_p_Ed = 20000.0;
  c.V_s_Ed = 10000.0;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 1), 0);
  Expect_Forces(0.0, 100.0, 200.0);
  EXPECT_EQ(Text(), "Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(Í╬\\p╬r) = 200.00 kN/m, "
                    "F╬\\Ed╬r(Í╬\\s╬r) = 100.00 kN/m\n");
  New_Document();
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, 2), 0);
  EXPECT_TRUE(Text_Has("Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"
                       "F╬\\Ed╬r(Í╬\\p╬r) = F╬\\Vp,Ed╬r = 200.00 kN/m\n"
                       "F╬\\Ed╬r(Í╬\\s╬r) = F╬\\Vs,Ed╬r = 100.00 kN/m\n"));
  EXPECT_FALSE(Text_Has("Wurzelpunkt"));
}

TEST_F(WeldThroatTest, NoEffectiveLength) {
  c.N_Ed = 100000.0;
  c.F_Ed_sigma_perp = c.F_Ed_tau_perp = c.F_Ed_tau_par = 5.0;
  c.l_eff = 0.0;
  for (int detail = 0; detail <= 2; detail++) {
    New_Document();
    EXPECT_EQ(Calc_Weld_Throat_Forces(&c, document, detail), 1);
    Expect_Forces(0.0, 0.0, 0.0);
    EXPECT_TRUE(Text_Has(std::string("wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar ") +
                         Verdict_Red_Mark()));
    EXPECT_EQ(Text_Has("Bemessungswerte der auf die wirksame Nahtfläche"), detail >= 2);
  }
  c.sigma_perp_Ed = 7.0;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c, nullptr, 0), 1);
  EXPECT_DOUBLE_EQ(c.sigma_perp_Ed, 0.0);
  c.F_w_Ed = 7.0;
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, nullptr, 0), 1);
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 0.0);
}

// Stresses are the forces per length over the throat.
TEST_F(WeldThroatTest, ThroatStresses) {
  c.N_Ed = 100000.0;
  c.V_p_Ed = 80000.0; // 40 kN per weld over 200 mm
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c, document, 2), 0);
  EXPECT_NEAR(c.sigma_perp_Ed, 250.0 * SIN45 / 4.0, 1e-9);
  EXPECT_NEAR(c.tau_perp_Ed, 250.0 * SIN45 / 4.0, 1e-9);
  EXPECT_NEAR(c.tau_par_Ed, 200.0 / 4.0, 1e-9);
  EXPECT_TRUE(Text_Has("Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"
                       "╠╬\\s╬r = F╬\\Ed╬r(╠╬\\s╬r)/a = 44.2 N/mm², Í╬\\s╬r = "
                       "F╬\\Ed╬r(Í╬\\s╬r)/a = 44.2 N/mm², Í╬\\p╬r = F╬\\Ed╬r(Í╬\\p╬r)/a = 50.0 "
                       "N/mm²\n"));
  New_Document();
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c, document, 1), 0);
  EXPECT_TRUE(Text_Has("Spannungen auf der wirksamen Nahtfläche:  ╠╬\\s╬r = 44.2 N/mm², "
                       "Í╬\\s╬r = 44.2 N/mm², Í╬\\p╬r = 50.0 N/mm²\n"));

  // Given forces per length; given stresses stay as they are.
  New_Document();
  c.load_input = WELD_LOAD_FORCES;
  c.F_Ed_sigma_perp = 120000.0;
  c.F_Ed_tau_perp = 0.0;
  c.F_Ed_tau_par = -80000.0;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c, document, 2), 0);
  EXPECT_DOUBLE_EQ(c.sigma_perp_Ed, 30.0);
  EXPECT_DOUBLE_EQ(c.tau_perp_Ed, 0.0);
  EXPECT_DOUBLE_EQ(c.tau_par_Ed, 20.0);
  EXPECT_TRUE(Text_Has("bezogene Nahtkräfte: F╬\\Ed╬r(╠╬\\s╬r) = F╬\\Ed╬r(╠╬\\s╬r)/l╬\\eff╬r = "
                       "120.00 kN/m, F╬\\Ed╬r(Í╬\\p╬r) = F╬\\Ed╬r(Í╬\\p╬r)/l╬\\eff╬r = -80.00 "
                       "kN/m\n"));
  EXPECT_TRUE(Text_Has(" Í╬\\s╬r = 0, "));
  c.load_input = WELD_LOAD_STRESSES;
  c.sigma_perp_Ed = 11.0;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(c.sigma_perp_Ed, 11.0);

  // Forces on a weld without throat.
  c.load_input = WELD_LOAD_FORCES;
  c.weld.a = 0.0;
  for (int detail = 0; detail <= 2; detail++) {
    New_Document();
    EXPECT_EQ(Calc_Weld_Throat_Stresses(&c, document, detail), 1);
    EXPECT_DOUBLE_EQ(c.sigma_perp_Ed, 0.0);
    EXPECT_TRUE(Text_Has(std::string("wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar ") +
                         Verdict_Red_Mark()));
  }
  c.F_Ed_sigma_perp = c.F_Ed_tau_par = 0.0;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c, nullptr, 0), 0);
}

TEST_F(WeldThroatTest, ResultantForce) {
  // Section forces: (176.78² + 176.78²)^1/2 = 250 kN/m.
  c.N_Ed = 100000.0;
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, document, 2), 0);
  EXPECT_NEAR(c.F_w_Ed, 250000.0, 1e-6);
  EXPECT_NEAR(c.sigma_w_Ed, 62.5, 1e-9);
  EXPECT_NEAR(c.F_w_Ed_given, 250000.0, 1e-6);
  EXPECT_TRUE(Text_Has("Bemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden "
                       "Kraft:\nF╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\s╬r)² + "
                       "F╬\\Ed╬r(Í╬\\s╬r)²)╬/1/2╬r = 250.00 kN/m\n"));
  New_Document();
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, document, 1), 0);
  EXPECT_TRUE(Text_Has("resultierende Nahtkraft: F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\s╬r)² + "
                       "F╬\\Ed╬r(Í╬\\s╬r)²)╬/1/2╬r = 250.00 kN/m\n"));

  // A given force per length.
  New_Document();
  c.load_input = WELD_LOAD_FORCES;
  c.F_w_Ed_given = 300000.0;
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, document, 1), 0);
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 300000.0);
  EXPECT_DOUBLE_EQ(c.sigma_w_Ed, 75.0);
  EXPECT_EQ(Text(), "Nahtkraft F╬\\w,Ed╬r = 300.00 kN/m\n");

  // A given stress.
  New_Document();
  c.load_input = WELD_LOAD_STRESSES;
  c.sigma_w_Ed = 50.0;
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, document, 1), 0);
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 200000.0);
  EXPECT_DOUBLE_EQ(c.F_w_Ed_given, 200000.0);
  EXPECT_EQ(Text(), "resultierende Nahtkraft F╬\\w,Ed╬r = ╠╬\\w,Ed╬r╬/.╬ra = 200.00 kN/m\n");

  // Without throat.
  c.weld.a = 0.0;
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, nullptr, 0), 1);
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 0.0);
  c.load_input = WELD_LOAD_FORCES;
  New_Document();
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, document, 0), 1);
  EXPECT_TRUE(Text_Has("wirksame Nahtdicke = 0  ê  Kraft nicht wirksam"));
  c.load_input = WELD_LOAD_SECTION_FORCES;
  New_Document();
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, document, 0), 1);
  EXPECT_TRUE(Text_Has("wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar"));
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 0.0);

  // Any other load input does nothing.
  c.load_input = 7;
  c.F_w_Ed = 3.0;
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(c.F_w_Ed, 3.0);
}

} // namespace
