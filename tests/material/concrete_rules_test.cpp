// Stress-strain rules of the concrete classes and the reinforcing-steel
// catalogue, checked by hand against EN 1992-1-1 (Table 3.1 and 3.1.7) and
// the tabulated DIN 1045-1 values.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "material/concrete.h"
#include "nad/nad_ec2.h"

namespace {

// Puts the concrete and steel rule functions through plain numbers, without a record or an input
// page. Many of the concrete functions take a rule set first and a class index after it, so one
// class can be compared under several rule sets. The strain functions return the strain at the
// peak and write the ultimate strain through their last argument; a check of u therefore belongs
// to the call just before it. Strains are negative and in per mille, strengths and moduli in
// N/mm².
enum { C30_37 = 9, C60_75 = 15, C90_105 = 18, EN = 4 };

// The tolerance is a ten-thousandth of the expected value; fabs keeps it positive for the negative
// strains. An expected value of 0 would demand an exact match.
void Expect_Relative(double expected, double actual, const char *what) {
  EXPECT_NEAR(expected, actual, fabs(expected) * 1e-4) << what;
}

TEST(ConcreteRules, EN1992NormalWeightClasses) {
  // Hand values: f_cm = f_ck + 8, f_ctm = 0.3 f_ck^(2/3) (2.12 ln(1 + f_cm/10)
  // above C50/60), E_cm = 22000 (f_cm/10)^0.3, ε_c1 = -0.7 f_cm^0.31,
  // ε_cu1 = -2.8 - 27((98 - f_cm)/100)^4, ε_c2 = -(2 + 0.085 (f_ck - 50)^0.53),
  // ε_cu2 = -(2.6 + 35((90 - f_ck)/100)^4), n = 1.4 + 23.4((90 - f_ck)/100)^4,
  // ε_c3 = -(1.75 + (f_ck - 50)/80).
  struct Case {
    // The two rows lie on either side of C50/60, where formulas replace the constant strains. For
    // C60/75 the exponent is n = 1.4 + 23.4·0.3^4 = 1.58954, for C30/37 it is simply 2.
    int index;
    double f_ck, f_cm, f_ctm, E_cm, eps_c1, eps_cu1, eps_c2, eps_cu2, n, eps_c3, eps_cu3;
  } cases[] = {
      {C30_37, 30, 38, 2.89647, 32836.6, -2.16188, -3.5, -2.0, -3.5, 2.0, -1.75, -3.5},
      {C60_75, 60, 68, 4.35474, 39099.9, -2.58926, -3.0187, -2.28802, -2.8835, 1.58954, -1.8875,
       -2.6},
  };
  for (const Case &c : cases) {
    // Switch 1 reads f_ck; with switch 0 the C classes give 0 and the formulas below would have no
    // strength to work on.
    const double f_ck = Get_Concrete_fck(1, c.index);
    EXPECT_DOUBLE_EQ(c.f_ck, f_ck);
    double u = 0;
    EXPECT_NEAR(c.f_cm, Calc_Concrete_fcm(EN, f_ck, 2200), 1e-9);
    EXPECT_NEAR(c.f_ctm, Calc_Concrete_Tensile_Strength(EN, c.index, f_ck, 2200, 0),
                c.f_ctm * 2e-4);
    EXPECT_NEAR(c.E_cm, Calc_Concrete_Ecm(EN, c.index, f_ck, 2200, nullptr), c.E_cm * 2e-5);
    // The call and the check of u stay in separate statements, because the order in which the
    // arguments of one call are evaluated is not fixed.
    Expect_Relative(c.eps_c1, Get_Concrete_Nonlinear_Strains(EN, c.index, f_ck, 2200, &u),
                    "eps_c1");
    EXPECT_NEAR(c.eps_cu1, u, 5e-4);
    EXPECT_NEAR(c.eps_c2, Get_Concrete_Parabola_Strains(EN, c.index, f_ck, 2200, &u), 5e-4);
    EXPECT_NEAR(c.eps_cu2, u, 5e-4);
    EXPECT_NEAR(c.n, Get_Concrete_Exponent_n(EN, c.index, f_ck), 5e-4);
    EXPECT_NEAR(c.eps_c3, Get_Concrete_Bilinear_Strains(EN, c.index, f_ck, 2200, &u), 5e-4);
    EXPECT_NEAR(c.eps_cu3, u, 5e-4);
  }
  // Table 3.1 of the standard, within half its last digit: C30/37 f_ctm 2.9,
  // E_cm 33 GPa; C60/75 f_ctm 4.4, E_cm 39 GPa, ε_cu1 3.0, ε_c2 2.3, ε_cu2 2.9.
  double u = 0;
  EXPECT_NEAR(2.9, Calc_Concrete_Tensile_Strength(EN, C30_37, 30, 2200, 0), 0.05);
  EXPECT_NEAR(33.0, Calc_Concrete_Ecm(EN, C30_37, 30, 2200, nullptr) / 1000, 0.5);
  EXPECT_NEAR(4.4, Calc_Concrete_Tensile_Strength(EN, C60_75, 60, 2200, 0), 0.05);
  EXPECT_NEAR(39.0, Calc_Concrete_Ecm(EN, C60_75, 60, 2200, nullptr) / 1000, 0.5);
  // Only the ultimate strain is wanted here, so the returned peak strain is dropped.
  Get_Concrete_Nonlinear_Strains(EN, C60_75, 60, 2200, &u);
  EXPECT_NEAR(-3.0, u, 0.05);
  EXPECT_NEAR(-2.3, Get_Concrete_Parabola_Strains(EN, C60_75, 60, 2200, &u), 0.05);
  EXPECT_NEAR(-2.9, u, 0.05);
}

TEST(ConcreteRules, MeanStrengthAndLightweight) {
  // At density 1800 a strength of 12 gains 5 instead of 8, and rule set -1 agrees with EN.
  EXPECT_DOUBLE_EQ(17.0, Calc_Concrete_fcm(EN, 12, 1800));
  EXPECT_DOUBLE_EQ(17.0, Calc_Concrete_fcm(-1, 12, 1800));
  // 16 + 5 + 0.5 + 0.5
  EXPECT_DOUBLE_EQ(22.0, Calc_Concrete_fcm(EN, 16, 1800));
  for (int rule : {1, 3, 4, -2}) EXPECT_DOUBLE_EQ(28.0, Calc_Concrete_fcm(rule, 20, 2200)) << rule;
  // Rule set 0 adds 5 where the others add 8. Below f_ck 12 nothing is added, so 10 stays 10 in
  // the next check.
  EXPECT_DOUBLE_EQ(25.0, Calc_Concrete_fcm(0, 20, 2200));
  EXPECT_DOUBLE_EQ(10.0, Calc_Concrete_fcm(EN, 10, 2200));
  // Lightweight ρ 1800: η1 = 0.4 + 0.6·1800/2200 = 0.890909; ε_cu2 = -3.5 η1.
  double u = 0;
  // Only the ultimate strain is scaled by the density factor, -3.5·0.890909 = -3.118; the peak
  // strain stays at -2.0.
  EXPECT_DOUBLE_EQ(-2.0, Get_Concrete_Parabola_Strains(EN, 7, 20, 1800, &u));
  EXPECT_NEAR(-3.5 * 0.8909091, u, 1e-6);
  // Non-linear law of lightweight concrete: ε_c1 = -f_cm/E_cm.
  const double f_cm = Calc_Concrete_fcm(EN, 20, 1800);
  const double E_cm = Calc_Concrete_Ecm(EN, 7, 20, 1800, nullptr);
  EXPECT_NEAR(-f_cm / E_cm * 1000, Get_Concrete_Nonlinear_Strains(EN, 7, 20, 1800, &u), 1e-9);
  // Peak and ultimate strain coincide: the curve has no part beyond its peak.
  EXPECT_DOUBLE_EQ(u, -f_cm / E_cm * 1000);
}

TEST(ConcreteRules, TabulatedRuleSetsAndFreeClass) {
  double u = 0;
  // The formula alone would give -(2 + 0.085·40^0.53) = -2.6005, past the ultimate strain of -2.6;
  // the expected peak strain ends exactly on it.
  EXPECT_DOUBLE_EQ(-2.6, Get_Concrete_Parabola_Strains(EN, C90_105, 90, 2200, &u));
  EXPECT_DOUBLE_EQ(-2.6, u);
  EXPECT_DOUBLE_EQ(-2.17, Get_Concrete_Parabola_Strains(1, C90_105, 90, 2200, &u));
  EXPECT_DOUBLE_EQ(-2.3, u);
  // The free class with f_ck 27 takes the C30/37 row (27 < 30 + 0.1).
  EXPECT_EQ(4, Find_Concrete_Class_By_fck(27));
  EXPECT_DOUBLE_EQ(-2.3, Get_Concrete_Nonlinear_Strains(1, 30, 27, 2200, &u));
  // The result counts from C12/15 and is thus 5 less than the class index: 4 stands for index 9,
  // and the 19 below for index 24.
  EXPECT_EQ(4, Find_Concrete_Class_By_fck(30.0004)); // C30/37 before Ö-B40
  EXPECT_EQ(19, Find_Concrete_Class_By_fck(27.8));   // exact Ö-C30/37 before the bound
}

TEST(ConcreteRules, SteelCatalogue) {
  double eps = -1;
  // f_yk is an input of Get_Steel_ftk. For 500 the results are 1.08 and 1.05 times the yield
  // strength, and the ultimate strain comes back through eps.
  EXPECT_DOUBLE_EQ(540.0, Get_Steel_ftk(4, Get_Steel_fyk(4), &eps));
  EXPECT_DOUBLE_EQ(50.0, eps);
  EXPECT_DOUBLE_EQ(525.0, Get_Steel_ftk(3, Get_Steel_fyk(3), &eps));
  EXPECT_DOUBLE_EQ(25.0, eps);
  EXPECT_DOUBLE_EQ(420.0, Get_Steel_ftk(1, 420, &eps));
  EXPECT_DOUBLE_EQ(5.0, eps);
  // Entry 13 is the free steel: f_tk equals the given f_yk and eps is not written, so the caller's
  // 7 must survive.
  eps = 7;
  EXPECT_DOUBLE_EQ(333.0, Get_Steel_ftk(13, 333, &eps));
  EXPECT_DOUBLE_EQ(7.0, eps);
  EXPECT_DOUBLE_EQ(210000.0, Get_Steel_Es(2));
  EXPECT_DOUBLE_EQ(60000.0, Get_Steel_Es(5));
  EXPECT_DOUBLE_EQ(0.0, Get_Steel_Es(13));
  EXPECT_DOUBLE_EQ(0.0, Get_Steel_fyk(13));
  EXPECT_EQ(1, Is_High_Ductility_Steel(8));
  EXPECT_EQ(0, Is_High_Ductility_Steel(7));
  EXPECT_EQ(0, Is_High_Ductility_Steel(-1));
  EXPECT_STREQ(" B500B    ", Get_Steel_Name(4, 0));
  EXPECT_STREQ(" Gitterträger", Get_Steel_Name(6, 0));
  EXPECT_EQ(11u, std::string(Get_Steel_Name(5, 0)).size());
  EXPECT_STREQ("Biegebemessung", Get_Steel_Name(13, 1));
  EXPECT_STREQ("frei", Get_Steel_Name(13, 0));
  // Past the last entry the name is an empty string and not null, so it can be compared or printed
  // directly.
  EXPECT_STREQ("", Get_Steel_Name(14, 0));
}

TEST(ConcreteRules, PartialFactors) {
  double gc = 0, gs = 0;
  // The divisor is 1.1 - 60/500 = 0.98, which raises 1.5 to about 1.5306 for f_ck 60.
  Get_Stbmat_Partial_Factors(1, 60, 0, &gc, &gs, nullptr);
  EXPECT_DOUBLE_EQ(1.5 / 0.98, gc);
  EXPECT_DOUBLE_EQ(1.15, gs);
  Get_Stbmat_Partial_Factors(EN, 30, 1, &gc, &gs, nullptr);
  EXPECT_DOUBLE_EQ(1.3, gc);
  EXPECT_DOUBLE_EQ(1.0, gs);
  // The braces zero the record, so a factor read from any entry not set here would show as 0.
  NAD_EC2_Record nad{};
  nad.gamma_c[NAD_EC2_PERSISTENT] = 1.45;
  nad.gamma_s[NAD_EC2_PERSISTENT] = 1.1;
  nad.gamma_c[NAD_EC2_ACCIDENTAL] = 1.2;
  nad.gamma_s[NAD_EC2_ACCIDENTAL] = 1.05;
  Get_Stbmat_Partial_Factors(-1, 30, 0, &gc, &gs, &nad);
  EXPECT_DOUBLE_EQ(1.45, gc);
  EXPECT_DOUBLE_EQ(1.1, gs);
  Get_Stbmat_Partial_Factors(EN, 30, 2, &gc, &gs, &nad); // rescale keeps the EN values
  EXPECT_DOUBLE_EQ(1.45, gc);
  // With situation 2 gc is an input too: the value put in is rescaled, not looked up. Without this
  // line the 1.45 of the call before would be used.
  gc = 1.5;
  Get_Stbmat_Partial_Factors(1, 60, 2, &gc, &gs, nullptr);
  EXPECT_DOUBLE_EQ(1.5 / 0.98, gc);
  Get_Stbmat_Partial_Factors(0, 30, 0, &gc, &gs, nullptr);
  EXPECT_DOUBLE_EQ(1.0, gc);
  EXPECT_DOUBLE_EQ(1.0, gs);
}

TEST(ConcreteRules, SmallRoutines) {
  // The lookup takes the first class that is strong enough: 20 goes to B25, 45 still fits index 3,
  // 45.2 moves on to index 4, and 3 ends in the lowest class.
  EXPECT_EQ(1, Find_B_Class_By_Strength(20));
  EXPECT_EQ(3, Find_B_Class_By_Strength(45));
  EXPECT_EQ(4, Find_B_Class_By_Strength(45.2));
  EXPECT_EQ(0, Find_B_Class_By_Strength(3));
  EXPECT_EQ(CONCRETE_LOOKUP_NONE, Find_Concrete_Class_By_fck(120));
  EXPECT_DOUBLE_EQ(2.6749687014126984, Select_Three_Way_Coefficient(0, 1));
  EXPECT_DOUBLE_EQ(2.5, Select_Three_Way_Coefficient(1, 1));
  EXPECT_DOUBLE_EQ(3.0, Select_Three_Way_Coefficient(1, 0));
  EXPECT_DOUBLE_EQ(0.0, Calc_Exponential_Saturation(0));
  // At 2.7 the exponent is -1, so the curve has reached 63.2 % of 40000, about 25285.
  EXPECT_NEAR(40000 * (1 - exp(-1.0)), Calc_Exponential_Saturation(2.7), 1e-9);
  // This is 1/1.05, the inverse of the step from E_cm to the tangent modulus: 23100 = 1.05·22000.
  EXPECT_DOUBLE_EQ(0.9523809523809523, Get_Ecm_Reduction_Factor(EN, 30));
  EXPECT_DOUBLE_EQ(0.8 + 0.002272727272727273 * 40, Get_Ecm_Reduction_Factor(1, 40));
  // The slope is 1/440, so f_cm 90 would give 0.8 + 90/440 = 1.0045; the factor is capped at 1.
  EXPECT_DOUBLE_EQ(1.0, Get_Ecm_Reduction_Factor(1, 90));
  EXPECT_DOUBLE_EQ(25.0, Calc_Concrete_Weight_Density(0, 0, 1800));
  EXPECT_DOUBLE_EQ(18.0, Calc_Concrete_Weight_Density(1, 1, 1800));
  EXPECT_DOUBLE_EQ(1.8 / 0.98, Get_Plain_Concrete_Factor(0, 60, 7));
  // Here the last argument is scaled, 1.2·7 = 8.4, while the case before gives 1.8/0.98 without
  // using its 7.
  EXPECT_DOUBLE_EQ(8.4, Get_Plain_Concrete_Factor(2, 30, 7));
  // k = -ε_c1·1.05·E_cm/f_cm: 2.162·1.05·32837/38/1000 = 1.962, above the bound 1.05.
  EXPECT_NEAR(2.162 * 1.05 * 32837.0 / 38000.0, Calc_Concrete_Plasticity_k(EN, 38, 32837, -2.162),
              1e-9);
  // With a modulus of 100 the formula gives only about 0.006, so the lower bound takes over.
  EXPECT_DOUBLE_EQ(1.05, Calc_Concrete_Plasticity_k(EN, 38, 100, -2.162));
  // Bond strength 1.575·0.3·30^(2/3); B25 under DIN 1045: 1.575·0.25·25^(2/3).
  EXPECT_NEAR(1.575 * 0.3 * pow(30, 2.0 / 3.0), Calc_Concrete_Bond_Strength(EN, 9, 30, 2200, 0),
              1e-9);
  // The passed strength of 20 is not used: rule set 0 takes the nominal 25 of the B class.
  EXPECT_NEAR(1.575 * 0.25 * pow(25, 2.0 / 3.0), Calc_Concrete_Bond_Strength(0, 1, 20, 2200, 0),
              1e-9);
  // Tangent modulus EN: 23100·(3.8)^0.3; DIN 1045 B35 34000.
  EXPECT_NEAR(23100 * pow(3.8, 0.3), Calc_Concrete_Ec0m(EN, 9, 30, 2200), 1e-6);
  EXPECT_DOUBLE_EQ(34000.0, Calc_Concrete_Ec0m(0, 2, 28, 2200));
  EXPECT_STREQ(" LC30/33", Get_Lightweight_Concrete_Name(9));
  EXPECT_STREQ("", Get_Lightweight_Concrete_Name(18));
}

} // namespace
