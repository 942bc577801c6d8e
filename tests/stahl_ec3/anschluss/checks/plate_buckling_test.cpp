// Plate buckling values of one unstiffened plate: critical stresses, rho,
// effective widths with column-like interaction, shear buckling.
#include "stahl_ec3/anschluss/checks/plate_buckling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Compares plate buckling functions with known numbers along the chain they form: critical stress,
// rho and effective width for normal stress, then tau_cr, chi_w and the resistance of web plus
// flanges for shear. Make_Plate supplies the plates, with f_y = 355 unless a test passes another
// value. A call with nullptr as document only calculates; with the fixture's stream it also writes
// German text, which is matched by fragments or against golden files. eta and the NAD version
// reach the functions through shared settings, not arguments, so they must be set before the call
// that depends on them.
Plate_Record Make_Plate(double t, double b, double l, double fy = 355.0) {
  Plate_Record p;
  Init_Steel_Material_Record(&p.material);
  p.material.design_fy = fy;
  p.t = t;
  p.b = b;
  p.l = l;
  return p;
}

// sigma_E of t = 10, b = 500 with E = 210000, nu = 0.3.
const double SIGMA_E_10_500 = 75.92;

class PlateBucklingTest : public JointTest {
protected:
  // Writes into the shared NAD record, so the value holds for later calls until it is set again.
  void Set_Eta(double eta) { Get_NAD_EC3_Record()->ec3_8.eta = eta; }
};

// sigma_cr / sigma_E isolates k_sigma. psi is the smaller stress over the larger compression,
// whichever edge carries it: -200 and 100 give psi = -2 and k_sigma = 5.98 (1 + 2)² = 53.82. For
// outstands the order of the stresses matters as well: 100/0 gives 1.70, but 0/100 gives 0.57.
TEST_F(PlateBucklingTest, BucklingFactorByStressRatio) {
  Plate_Record p = Make_Plate(10, 500, 1000);
  struct Case {
    int two_sided;
    double sigma1, sigma2, psi, k_sigma;
  } cases[] = {
      {1, 100, 100, 1.0, 4.00},
      {1, 100, 0, 0.0, 7.81},
      {1, 100, -100, -1.0, 23.92},
      {1, -200, 100, -2.0, 53.82},
      {1, 100, -400, -4.0, 23.92}, // constant below psi = -3,
                                   // not 5.98 * 25
      {1, 100, 50, 0.5, 8.2 / 1.55},
      {0, 100, 100, 1.0, 0.578 / 1.34},
      {0, 100, 0, 0.0, 1.70},
      {0, 100, -100, -1.0, 23.8},
      {0, 0, 100, 0.0, 0.57}, // largest compression at the free edge
      {0, -100, 100, -1.0, 0.85},
      {0, 50, 100, 0.5, 0.50},
      {0, -400, 100, -4.0, 1.83},
  };
  for (const Case &c : cases) {
    // 99 is no possible result here, so a call that leaves psi unwritten fails the comparison.
    double psi = 99.0;
    double sigma_cr =
        Calc_Plate_Critical_Stress(&p, c.two_sided, &psi, c.sigma1, c.sigma2, nullptr, 0);
    EXPECT_NEAR(psi, c.psi, 1e-9) << c.two_sided << " " << c.sigma1 << " " << c.sigma2;
    EXPECT_NEAR(sigma_cr / SIGMA_E_10_500, c.k_sigma, 0.01)
        << c.two_sided << " " << c.sigma1 << " " << c.sigma2;
  }
  // sigma_E itself: k = 4 at psi = 1.
  EXPECT_NEAR(Calc_Plate_Critical_Stress(&p, 1, nullptr, 80, 80, nullptr, 0), 4 * 75.92, 0.05);
}

// Two zero stresses give psi = 0 and a finite critical stress, not 0/0.
TEST_F(PlateBucklingTest, ZeroStressesGiveRatioZero) {
  Plate_Record p = Make_Plate(10, 500, 1000);
  double psi = 99.0;
  double sigma_cr = Calc_Plate_Critical_Stress(&p, 1, &psi, 0.0, 0.0, stream, 2);
  EXPECT_EQ(psi, 0.0);
  // psi = 0 selects k_sigma = 7.81, hence 7.81 * 75.92 = 592.9 N/mm².
  EXPECT_NEAR(sigma_cr, 7.81 * SIGMA_E_10_500, 0.1);
  EXPECT_TRUE(Has("© = ╠╬\\2╬r/╠╬\\1╬r = 0.000  ê  Beulwert k╬\\╠╬r = 7.81\n"));
  EXPECT_EQ(Bytes().find("nan"), std::string::npos);
}

// Internal plates follow (lambda_p - 0.055 (3 + psi)) / lambda_p²: 0.7 with psi = 1 gives (0.7 -
// 0.22) / 0.49 = 0.9796. Outstands follow (lambda_p - 0.188) / lambda_p², so 1.0 gives 0.812. The
// values 0.673 and 0.748 sit at the limits up to which rho stays 1, and lambda_p = 0 must not lead
// to a division by zero.
TEST_F(PlateBucklingTest, ReductionFactorRho) {
  struct Case {
    double lambda_p, psi;
    int internal;
    double rho;
  } cases[] = {
      {1.0, 1.0, 1, 0.780}, {1.2, -1.0, 1, 0.757}, {0.673, 1.0, 1, 1.0}, {0.7, 1.0, 1, 0.9796},
      {1.0, 1.0, 0, 0.812}, {0.748, 1.0, 0, 1.0},  {0.0, 1.0, 1, 1.0},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Calc_Plate_Rho(c.lambda_p, c.psi, c.internal, nullptr, 0), c.rho, 0.001)
        << c.lambda_p << " " << c.internal;

  Calc_Plate_Rho(0.748, 1.0, 0, stream, 1);
  EXPECT_TRUE(Has("Abminderungsfaktor für ┼╬\\p╬r ¾ 0.748:  ╦ = 1\n"));
  Calc_Plate_Rho(1.0, 1.0, 1, stream, 1);
  EXPECT_TRUE(Has("für ┼╬\\p╬r > 0.5 + (0.085-0.055╬/.╬r©)╬/1/2╬r = 0.673:  ╦ = "
                  "(┼╬\\p╬r-0.055╬/.╬r(3+©))/┼╬\\p╬r² = 0.780 ¾ 1\n"));
}

// Web 6 x 1000 of S355 in pure bending.
TEST_F(PlateBucklingTest, EffectiveWidthOfWebInBending) {
  Plate_Record web = Make_Plate(6, 1000, 2000);
  double psi = 0;
  // sigma_E is 6.833 N/mm² for 6 x 1000, and 23.92 * 6.833 = 163.44.
  EXPECT_NEAR(Calc_Plate_Critical_Stress(&web, 1, &psi, 100, -100, nullptr, 0), 163.44, 0.01);
  EXPECT_NEAR(Calc_Plate_Rho(sqrt(355.0 / 163.44), -1.0, 1, nullptr, 0), 0.628, 0.001);

  double b_e1 = 0, b_t = 0;
  double b_c =
      Calc_Compression_Plate_Effective_Width(&web, 1, 100, -100, 0, 1.0, &b_e1, &b_t, nullptr, 0);
  // Only the compressed half of the web is reduced: 0.628 * 500 = 313.9. The tension half stays
  // whole and comes back as b_t.
  EXPECT_NEAR(b_c, 313.9, 0.1);
  EXPECT_NEAR(b_e1, 125.6, 0.1); // the lower limit 0.4 b_c,eff governs
  EXPECT_NEAR(b_c - b_e1, 188.4, 0.1);
  EXPECT_NEAR(b_t, 500.0, 0.01);

  double b_e1_doc = 0, b_t_doc = 0;
  double b_c_doc = Calc_Compression_Plate_Effective_Width(&web, 1, 100, -100, 0, 1.0, &b_e1_doc,
                                                          &b_t_doc, stream, 2);
  // Exact equality is intended: writing the document must not change a single result.
  EXPECT_EQ(b_c_doc, b_c);
  EXPECT_EQ(b_e1_doc, b_e1);
  EXPECT_EQ(b_t_doc, b_t);
  Expect_Golden(Text(), "anschluss/plate_buckling_web_bending.txt");
}

TEST_F(PlateBucklingTest, EffectiveWidthEdgeDistribution) {
  Plate_Record p = Make_Plate(10, 500, 1000);
  // b_t starts at -1 so that the expected 0 proves it was written.
  double b_e1 = 0, b_t = -1;
  // Uniform compression: rho = 0.7367 at lambda_p = 1.0812, b_e1 = half.
  double b_c =
      Calc_Compression_Plate_Effective_Width(&p, 1, 100, 100, 0, 1.0, &b_e1, &b_t, nullptr, 0);
  EXPECT_NEAR(b_c, 0.7367 * 500, 0.1);
  EXPECT_NEAR(b_e1, b_c / 2, 1e-9);
  EXPECT_EQ(b_t, 0.0);
  // Outstand: b_e1 is the whole effective width.
  b_c = Calc_Compression_Plate_Effective_Width(&p, 0, 100, 100, 0, 1.0, &b_e1, &b_t, nullptr, 0);
  EXPECT_EQ(b_e1, b_c);
  // gamma_M0 of 0 guards the slenderness: lambda_p = 0, rho = 1.
  EXPECT_NEAR(
      Calc_Compression_Plate_Effective_Width(&p, 1, 100, 100, 0, 0.0, &b_e1, &b_t, nullptr, 0),
      500.0, 1e-9);
}

// A largest stress of 0.0005 still counts as no compression. The full width is then returned as
// b_e1 with b_t = 0, even though the column-like flag is set, and no buckling factor is
// documented.
TEST_F(PlateBucklingTest, TensionPlateKeepsFullWidth) {
  Plate_Record p = Make_Plate(10, 500, 1000);
  const double stresses[][2] = {{0, 0}, {-50, 0.0005}, {-10, -80}};
  for (const auto &s : stresses) {
    // Without a restart, the "Zugblech" line of the first pass would satisfy the later ones.
    Restart();
    double b_e1 = 0, b_t = -1;
    EXPECT_EQ(
        Calc_Compression_Plate_Effective_Width(&p, 1, s[0], s[1], 1, 1.0, &b_e1, &b_t, stream, 2),
        500.0);
    EXPECT_EQ(b_e1, 500.0);
    EXPECT_EQ(b_t, 0.0);
    EXPECT_TRUE(Has("Zugblech:  b = 500.0 mm"));
    EXPECT_FALSE(Has("Beulwert"));
  }
}

// Column-like interaction: r = sigma_cr,p / sigma_cr,c = 4 a² / b² for a
// uniformly compressed two-sided plate.
TEST_F(PlateBucklingTest, ColumnLikeInteraction) {
  // The weight between chi_c and rho is xi (2 - xi) with xi = r - 1 held within 0 and 1. r = 1.5
  // gives xi = 0.5 and weight 0.75; r = 0.64 is held at 0, leaving chi_c alone, and r = 64 at 1,
  // leaving rho.
  struct Case {
    double a, b_c_eff;
  } cases[] = {
      {500 * sqrt(0.375), 320.47}, // r = 1.5: chi_c 0.3537 + 0.75 (rho 0.7367 - chi_c)
      {200, 297.85},               // r = 0.64: chi_c = 0.5957 (lambda_c 0.9067)
      {2000, 0.7367 * 500},        // r = 64: plate-like rho
  };
  for (const Case &c : cases) {
    Plate_Record p = Make_Plate(10, 500, c.a);
    double b_e1, b_t;
    EXPECT_NEAR(
        Calc_Compression_Plate_Effective_Width(&p, 1, 100, 100, 1, 1.0, &b_e1, &b_t, nullptr, 0),
        c.b_c_eff, 0.05)
        << c.a;
  }
  Plate_Record p = Make_Plate(10, 500, 500 * sqrt(0.375));
  double b_e1, b_t;
  Calc_Compression_Plate_Effective_Width(&p, 1, 100, 100, 1, 1.0, &b_e1, &b_t, stream, 2);
  EXPECT_TRUE(Has(" = 0.641 mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = 0.500, 0 ¾ Ð ¾ 1\n"));
  // c/t = 50 > 42 eps = 34.2: class 4, the slenderness line shows the area factor.
  EXPECT_TRUE(Has("Schlankheitsgrad ┼ = (A╬\\eff╬r/A╬\\p╬r)╬/1/2╬r"));
  // The documented call has to put the indentation back to zero, or later output would be shifted.
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), 0.0);
  Expect_Golden(Text(), "anschluss/plate_buckling_column_like.txt");
  // Without the flag the plate-like rho stays.
  EXPECT_NEAR(
      Calc_Compression_Plate_Effective_Width(&p, 1, 100, 100, 0, 1.0, &b_e1, &b_t, nullptr, 0),
      0.7367 * 500, 0.05);
}

TEST_F(PlateBucklingTest, ShearBucklingTauCr) {
  // The formula changes between a/b = 1.001 and 1.002, not exactly at 1: a/b = 1.001 still takes 4
  // + 5.34/(a/b)². The two formulas differ there by about 0.003, so the tolerance of 0.001 tells
  // them apart.
  struct Case {
    double a, k_tau;
  } cases[] = {
      {2000, 6.34},
      {1001, 4 + 5.34 / (1.001 * 1.001)},
      {1002, 5.34 + 4 / (1.002 * 1.002)},
      {500, 25.36},
  };
  const double sigma_E = 12.1468; // web 8 x 1000
  for (const Case &c : cases) {
    Plate_Record web = Make_Plate(8, 1000, c.a);
    EXPECT_NEAR(Calc_Shear_Buckling_Tau_cr(&web, nullptr, 0) / sigma_E, c.k_tau, 0.001) << c.a;
  }
  Plate_Record web = Make_Plate(8, 1000, 2000);
  EXPECT_NEAR(Calc_Shear_Buckling_Tau_cr(&web, nullptr, 0), 77.01, 0.01);
}

TEST_F(PlateBucklingTest, ShearBucklingChiW) {
  // With eta = 1.2 the plateau ends at 0.83/1.2 = 0.692, just above 0.69. Then 0.83/lambda_w
  // applies, up to 1.08 for rigid end posts, which is why 1.079 is tested. Beyond that, 1.632
  // gives 1.37/(0.7 + 1.632) = 0.5876 if rigid, otherwise 0.83/1.632 = 0.5086.
  struct Case {
    double eta, lambda_w;
    int rigid;
    double chi_w;
  } cases[] = {
      {1.2, 0.69, 1, 1.2},     {1.0, 0.83, 1, 1.0},     {1.2, 0.80, 1, 0.83 / 0.80},
      {1.2, 1.079, 1, 0.7692}, {1.2, 1.632, 1, 0.5876}, {1.2, 1.632, 0, 0.5086},
  };
  for (const Case &c : cases) {
    Set_Eta(c.eta);
    EXPECT_NEAR(Calc_Shear_Buckling_Chi_w(c.lambda_w, c.rigid, nullptr, 0), c.chi_w, 0.0005)
        << c.eta << " " << c.lambda_w << " " << c.rigid;
  }
}

// Web 8 x 1000, a = 2000, S355, eta 1.2, flanges 300 x 20 S355, gamma_M1 1.
class ShearResistanceTest : public PlateBucklingTest {
protected:
  void SetUp() override {
    PlateBucklingTest::SetUp();
    Set_Eta(1.2);
    web = Make_Plate(8, 1000, 2000);
    flange = Make_Plate(20, 300, 2000);
  }
  // Uses the same plate for both flanges; V_bw may be null when the web part is not wanted.
  double Resistance(double N_Ed, double M_Ed, double *V_bw, FILE *document, int level) {
    return Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, N_Ed, M_Ed, 1.0, 1.0, V_bw,
                                          document, level);
  }
  Plate_Record web, flange;
  // Flange area times f_y times the distance between flange centres, 1000 + 20 mm.
  const double M_f_k = 300 * 20 * 355.0 * 1020; // 2172.6 kNm
  const double N_squash = 2 * 300 * 20 * 355.0;
};

TEST_F(ShearResistanceTest, WebAndFlangeContributions) {
  double V_bw = 0;
  EXPECT_NEAR(Resistance(0, 0, &V_bw, nullptr, 0) * 0.001, 1041.1, 0.1);
  EXPECT_NEAR(V_bw * 0.001, 963.4, 0.1);

  // The flange part shrinks by 1 - (M_Ed/M_f,Rd)², so half the moment leaves 0.75 of 77.74 kN. An
  // axial force at half the squash load halves M_f,Rd first, so a quarter of the moment gives the
  // same 0.75.
  struct Case {
    double N_Ed, M_Ed, V_bf_kN;
  } cases[] = {
      {0, 0.5 * 2172.6e6, 77.74 * 0.75},
      {0, 2172.6e6, 0.0},                     // M_Ed at M_f,Rd: no flange part
      {0.5 * 2 * 300 * 20 * 355.0, 0, 77.74}, // f_N,f = 0.5, M_Ed = 0
      {0.5 * 2 * 300 * 20 * 355.0, 0.25 * 2172.6e6, 77.74 * 0.75},
      {1.01 * 2 * 300 * 20 * 355.0, 0, 0.0}, // above the squash load
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Resistance(c.N_Ed, c.M_Ed, nullptr, nullptr, 0) * 0.001, 963.4 + c.V_bf_kN, 0.1)
        << c.N_Ed << " " << c.M_Ed;

  // The weaker flange governs: 300 x 10 with b_f' = 30 eps t_f + t_w = 252.1,
  // c = 2000 (0.25 + 1.6 * 252.1 * 10² / (8 * 1000²)) = 510.1 mm, V_bf = 17.54 kN.
  Plate_Record thin = Make_Plate(10, 300, 2000);
  EXPECT_NEAR(
      Calc_Shear_Buckling_Resistance(&web, &flange, &thin, 1, 0, 0, 1.0, 1.0, nullptr, nullptr, 0) *
          0.001,
      963.4 + 17.54, 0.1);
  Calc_Shear_Buckling_Resistance(&web, &flange, &thin, 1, 0, 0, 1.0, 1.0, nullptr, stream, 2);
  EXPECT_TRUE(Has(" = 17.54 kN  (Flansch 2 maßgeb.)\n"));
}

TEST_F(ShearResistanceTest, SameResultsWithDocumentAndGolden) {
  double V_bw = 0, V_bw_doc = 0;
  double V_b = Resistance(0, 0, &V_bw, nullptr, 0);
  EXPECT_EQ(Resistance(0, 0, &V_bw_doc, stream, 2), V_b);
  EXPECT_EQ(V_bw_doc, V_bw);
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), 0.0);
  Expect_Golden(Text(), "anschluss/plate_buckling_shear_resistance.txt");

  Restart();
  Resistance(0, M_f_k, nullptr, stream, 1);
  EXPECT_TRUE(Has("M╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n"));
}

TEST_F(ShearResistanceTest, UpperLimitCutsSum) {
  // Both webs are stocky enough for chi_w = eta = 1.2, so the web alone reaches the limit eta f_yw
  // h_w t_w / √3 and the flanges add nothing: 1.2 * 355 * 1000 * 20 / √3 = 4919 kN. With eta = 1
  // in the limit, the last case falls to 500 * 1000 * 25 / √3 = 7216.9 kN, below its own V_bw.
  struct Case {
    int version;
    double t_w, f_yw, V_bw_kN, V_b_kN;
  } cases[] = {
      {0, 20, 355, 4919.0, 4919.0},
      {0, 25, 500, 8660.3, 8660.3},
      {1, 25, 500, 8660.3, 7216.9}, // high-strength web under the newer rules: eta = 1
  };
  for (const Case &c : cases) {
    Set_EC3_NAD_Version(c.version);
    // Replaces the fixture's web, which Resistance reads; the flanges stay 300 x 20.
    web = Make_Plate(c.t_w, 1000, 2000, c.f_yw);
    double V_bw = 0;
    Restart();
    EXPECT_NEAR(Resistance(0, 0, &V_bw, stream, 2) * 0.001, c.V_b_kN, 0.1) << c.version;
    EXPECT_NEAR(V_bw * 0.001, c.V_bw_kN, 0.1) << c.version;
    EXPECT_TRUE(Has("lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = ")) << c.version;
  }
}

} // namespace
