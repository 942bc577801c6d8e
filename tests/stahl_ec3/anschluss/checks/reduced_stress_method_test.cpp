// Reduced stress method: the field check on the web plate 8 x 1000, a = 2000,
// S355, E = 210000, nu = 0.3 (sigma_E = pi^2 E t^2 / (12 (1 - nu^2) b^2) =
// 12.147 N/mm^2, k_tau = 5.34 + 4/2^2 = 6.34, tau_cr = 77.01 N/mm^2; in
// bending psi = -1, k_sigma = 23.92, sigma_cr,p = 290.56 N/mm^2), gamma_M1 =
// 1.0, eta = 1.2; and the web panel of a welded I 1040 x 300 x 8 x 20.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "material/plate.h"
#include "material/stbmat.h"
#include "nad/nad_ec3.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/checks/reduced_stress_method.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

void Set_S355(Steel_Material_Record *m) {
  Init_Steel_Material_Record(m);
  m->user_defined = 1;
  m->fy1 = m->fy2 = m->fy3 = 355.0;
  m->fu1 = m->fu2 = m->fu3 = 490.0;
  m->design_fy = 355.0;
  m->design_fu = 490.0;
}

class ReducedStressTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    Init_Plate_Record(&web);
    Set_S355(&web.material);
    web.t = 8.0;
    web.b = 1000.0;
    web.l = 2000.0;
  }
  // U with the document at the level; the silent run must agree bit for bit.
  double Run(double s1, double s2, double tau, int level = 2) {
    Plate_Record copy = web;
    const double silent =
        Check_Reduced_Stress_Method(&copy, 1000.0, 1, s1, s2, tau, 1.0, nullptr, level);
    const double u = Check_Reduced_Stress_Method(&web, 1000.0, 1, s1, s2, tau, 1.0, stream, level);
    EXPECT_EQ(std::memcmp(&silent, &u, sizeof u), 0);
    return u;
  }
  Plate_Record web;
};

TEST_F(ReducedStressTest, PureShearUsesTheShearSlenderness) {
  ASSERT_NE(Get_NAD_EC3_Record(), nullptr);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Record()->ec3_8.eta, 1.2);
  // alpha_ult = 355/(sqrt3 100) = 2.050, alpha_cr = 77.01/100: lambda_p =
  // 1.631 >= 1.08, chi_w = 1.37/(0.7 + 1.631) = 0.588, tau_Rd = 208.6.
  const double u = Run(0.0, 0.0, 100.0);
  EXPECT_NEAR(u, 0.8303, 0.0005);
  EXPECT_TRUE(Has("(║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = 1.631\n"));
  EXPECT_TRUE(Has("Í╬\\Rd╬r = ╝╬\\w╬r"));
  EXPECT_TRUE(Has(" = 208.6 N/mm²\n"));
  EXPECT_TRUE(Has("Nachweis: 3╬/1/2╬r"));
  EXPECT_TRUE(
      Has(std::string(" = 0.830  ") + Relation_Sign_LE(0.83f, 1.0f) + "  1  " + Verdict_Ok()));
  EXPECT_FALSE(Has("╬_Interaktion"));
}

TEST_F(ReducedStressTest, BendingKeepsItsSlendernessAtSmallStresses) {
  // psi = -1: alpha_cr = sigma_cr,p/sigma_Ed, so lambda_p = (f_y/290.56)^1/2
  // = 1.105 at every stress, rho = (1.105 - 0.055 2)/1.105^2 = 0.8147,
  // sigma_Rd = 289.2; U = sigma_Ed/sigma_Rd, not squared.
  struct Case {
    double sigma, U;
  } cases[] = {{150.0, 0.5187}, {5.0, 0.01729}, {0.5, 0.001729}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sigma);
    Restart();
    EXPECT_NEAR(Run(-c.sigma, c.sigma, 0.0), c.U, 0.0002);
    EXPECT_TRUE(Has("(║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = 1.105\n"));
    EXPECT_TRUE(Has(" = 289.2 N/mm²\n"));
    EXPECT_TRUE(Has("Nachweis: ╠╬\\Ed╬r/╠╬\\Rd╬r = "));
  }
}

TEST_F(ReducedStressTest, NormalAndShearStressInteract) {
  // sigma +-100, tau 50: alpha_ult = 1/((100/355)^2 + 3 (50/355)^2)^1/2 =
  // 2.684; 1/alpha_cr = ((100/290.56)^2 + (50/77.01)^2)^1/2: alpha_cr =
  // 1.361, lambda_p = 1.404; rho = 0.6563, chi_w = 1.37/2.104 = 0.6511;
  // U = (100/233.0)^2 + 3 (50/231.1)^2 = 0.3246.
  EXPECT_NEAR(Run(-100.0, 100.0, 50.0), 0.3246, 0.0005);
  EXPECT_TRUE(Has("╬_Plattenbeulen\n"));
  EXPECT_TRUE(Has("╬_Schubbeulen\n"));
  EXPECT_TRUE(Has("╬_Interaktion\n"));
  EXPECT_TRUE(Has("║╬\\ult╬r = 1 / ((╠╬\\Ed╬r/f╬\\y╬r)²+3"));
  EXPECT_TRUE(Has(" = 1.361\n"));
  EXPECT_TRUE(Has("(║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = 1.404\n"));
  EXPECT_TRUE(Has("Nachweis: (╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3"));
}

TEST_F(ReducedStressTest, TensionFieldAndRoundingOfTheUtilisation) {
  EXPECT_EQ(Run(-50.0, -20.0, 0.0, 1), 0.0);
  EXPECT_TRUE(Has("Zugblech: a = 2000.0 mm, b = 1000.0 mm, ╠╬\\1╬r = -50.00 N/mm², ╠╬\\2╬r = "
                  "-20.00 N/mm²\n"));
  EXPECT_TRUE(Has("Beulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n"));
  EXPECT_FALSE(Has("Nachweis"));

  // In pure shear lambda_p does not depend on tau: tau = 1.0005 tau_Rd/sqrt3
  // = 120.502 gives U = 1.0005, counted as 1 with "ok".
  Restart();
  EXPECT_EQ(Run(0.0, 0.0, 120.502), 1.0);
  EXPECT_TRUE(
      Has(std::string(" = 1.000  ") + Relation_Sign_LE(1.0f, 1.0f) + "  1  " + Verdict_Ok()));
  // Twice that fails.
  Restart();
  EXPECT_NEAR(Run(0.0, 0.0, 241.0), 2.001, 0.002);
  EXPECT_TRUE(Has(Verdict_Not_Ok()));
}

// Web panel of a welded I 1040 x 300 x 8 x 20 without weld throats: d = h_w
// = 1000, so the web plate is the field above.
class ReducedStressPanelTest : public ReducedStressTest {
protected:
  void SetUp() override {
    ReducedStressTest::SetUp();
    Init_Profile_Record(&p);
    p.profile_class = PROFILE_CLASS_PARAMETRIC;
    p.type = PROFILE_TYPE_I;
    p.h = 1040.0;
    p.b_fo = p.b_fu = 300.0;
    p.t_w = 8.0;
    p.t_fo = p.t_fu = 20.0;
    p.rolled = 0;
    Set_S355(&p.material);
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, nullptr), 0);
    p.material.design_fy = 355.0;
    ASSERT_NEAR(p.d_w, 1000.0, 1e-9);
    ASSERT_NEAR(p.z_s, 520.0, 1e-9);
    ASSERT_GT(p.A_vz, 0.0);
  }
  // U_b with the document; the silent run agrees bit for bit and both leave
  // the profile as it was.
  double Run_Panel(int n_s, int class_flag, int shear_flag, double t_s, double b_s, double N,
                   double M, double V, int level = 2) {
    const Profile_Record before = p;
    double silent = -5.0, u = -5.0;
    EXPECT_EQ(Check_Buckling_Reduced_Stresses(&p, n_s, class_flag, t_s, b_s, 2000.0, N, M, V, 1.0,
                                              1.0, shear_flag, &silent, nullptr, level),
              0);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    EXPECT_EQ(Check_Buckling_Reduced_Stresses(&p, n_s, class_flag, t_s, b_s, 2000.0, N, M, V, 1.0,
                                              1.0, shear_flag, &u, stream, level),
              0);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    EXPECT_EQ(std::memcmp(&silent, &u, sizeof u), 0);
    return u;
  }
  Profile_Record p;
};

TEST_F(ReducedStressPanelTest, ShearAndBendingOfThePanelWeb) {
  // Mean shear stress |V|/A_v = 100; the class flag unset drops the
  // bending stresses.
  EXPECT_NEAR(Run_Panel(0, 0, 1, 0, 0, 0.0, 0.2 * p.I_y, -100.0 * p.A_vz), 0.8303, 0.0005);
  EXPECT_TRUE(Has("╬HMethode der reduzierten Spannungen\n"));
  EXPECT_TRUE(Has("Annahme: Schubverzerrungen"));
  // Web edges at 500 mm from the centroid: M = 0.3 I_y gives -+150; the
  // shear flag unset drops the shear.
  Restart();
  EXPECT_NEAR(Run_Panel(0, 1, 0, 0, 0, 0.0, 0.3 * p.I_y, 50.0 * p.A_vz), 0.5187, 0.0002);
  EXPECT_TRUE(Has("╠╬\\1╬r = -150.00 N/mm², ╠╬\\2╬r = 150.00 N/mm²"));
}

TEST_F(ReducedStressPanelTest, NothingToVerify) {
  // Pure tension: no buckling at the flange centres.
  EXPECT_EQ(Run_Panel(0, 1, 1, 0, 0, -1.0e6, 0.0, 0.0), 0.0);
  EXPECT_TRUE(Has("keine Beulgefahr"));
  // sigma_u = -5.05 + 0.01 510 > 0 at the bottom flange centre, but the
  // bottom web edge gets -5.05 + 0.01 500 < 0: no method lines.
  Restart();
  EXPECT_EQ(Run_Panel(0, 1, 1, 0, 0, -5.05 * p.A, 0.01 * p.I_y, 0.0), 0.0);
  EXPECT_FALSE(Has("keine Beulgefahr"));
  EXPECT_FALSE(Has("Beulspannungen"));
}

TEST_F(ReducedStressPanelTest, WebPlatesThickenTheWeb) {
  // Two plates of 6 mm: t_w = 8 + 0.5 2 6 = 14.
  Run_Panel(2, 0, 1, 6.0, 900.0, 0.0, 0.0, 100.0 * p.A_vz);
  EXPECT_TRUE(
      Has("Anordnung von 2 Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = 14.0 mm"));
  EXPECT_TRUE(Has("t = 14.0 mm"));
  // Under the newer rules one plate wider than d is ignored; under the older
  // ones it counts (t_s 0 takes t_w: 8 + 4 = 12).
  struct Case {
    int version;
    const char *text;
  } cases[] = {{1, "t = 8.0 mm"}, {0, "t = 12.0 mm"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Set_EC3_NAD_Version(c.version);
    Restart();
    Run_Panel(1, 0, 1, 0.0, 1200.0, 0.0, 0.0, 100.0 * p.A_vz);
    EXPECT_TRUE(Has(c.text));
    EXPECT_EQ(Has("Anordnung von 1 Stegblech"), c.version == 0);
  }
}

} // namespace
