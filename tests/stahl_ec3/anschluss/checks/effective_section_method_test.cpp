// Effective cross-section method of a web panel: hand values of EN 1993-1-5
// for a welded I section with a slender web.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/checks/effective_section_method.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double PI = 3.14159265358979323846;
const double E = 210000.0, NU = 0.3, FY = 235.0;
const double GM0 = 1.0, GM1 = 1.1;

// Welded I section: web h_w x t_w, equal flanges b x t_f, fillet throats a.
Profile_Record Welded(double h_w, double t_w, double b, double t_f, double a) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = PROFILE_TYPE_I;
  p.h = h_w + 2.0 * t_f;
  p.t_w = t_w;
  p.b_fo = p.b_fu = b;
  p.t_fo = p.t_fu = t_f;
  p.rolled = 0;
  p.a_o = p.a_u = a;
  EXPECT_EQ(0, Check_Profile_Record(&p, nullptr, 0, nullptr));
  return p;
}

double Sigma_E(double t, double b) {
  return PI * PI * E * t * t / (12.0 * (1.0 - NU * NU) * b * b);
}

// V_bw,Rd of a web h_w x t with the panel length a and a rigid end post
// (EN 1993-1-5 5.2, 5.3, Table 5.1; eta of the national annex, 1 without).
double V_bw(double t, double h_w, double a) {
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  const double eta = nad && nad->ec3_8.eta >= 0.001 ? nad->ec3_8.eta : 1.0;
  const double alpha = a / h_w;
  const double k_tau = alpha > 1.0 ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha);
  const double lambda_w = 0.76 * std::sqrt(FY / (k_tau * Sigma_E(t, h_w)));
  double chi = eta;
  if (lambda_w >= 1.08)
    chi = 1.37 / (0.7 + lambda_w);
  else if (lambda_w >= 0.83 / eta)
    chi = 0.83 / lambda_w;
  return chi * FY * h_w * t / (std::sqrt(3.0) * GM1);
}

class EffectiveSectionMethod : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    panel = Welded(600.0, 5.0, 200.0, 15.0, 4.0);
  }
  // Runs the check without and with a document; both must agree in result,
  // utilisation and the restored profile.
  int Run(Profile_Record *p, int web_plates, int class_flag, double t_s, double b_s, double a,
          double N, double M, double V, int shear_flag, double *U, int level = 2) {
    Profile_Record before;
    memcpy(&before, p, sizeof before);
    double silent = -5.0;
    const int r0 =
        Check_Buckling_Effective_Sections(p, web_plates, class_flag, t_s, b_s, a, N, M, V, GM0, GM1,
                                          shear_flag, &silent, nullptr, level, 0);
    EXPECT_EQ(0, memcmp(&before, p, sizeof before));
    const int r1 = Check_Buckling_Effective_Sections(p, web_plates, class_flag, t_s, b_s, a, N, M,
                                                     V, GM0, GM1, shear_flag, U, stream, level, 1);
    EXPECT_EQ(0, memcmp(&before, p, sizeof before));
    EXPECT_EQ(r0, r1);
    EXPECT_EQ(silent, *U);
    return r1;
  }
  Profile_Record panel;
};

TEST_F(EffectiveSectionMethod, NoCompressionNoShearMeansNoBuckling) {
  double U = -5.0;
  EXPECT_EQ(0, Run(&panel, 0, 1, 0, 0, 1200.0, -500e3, 0.0, 0.0, 1, &U));
  EXPECT_EQ(0.0, U);
  EXPECT_TRUE(Has("keine Beulgefahr"));
  EXPECT_FALSE(Has("Plattenbeulen"));
}

// Only shear: U_b = V / V_b,Rd; a bending moment beyond M_f,Rd leaves no
// flange contribution, so V_b,Rd = V_bw,Rd.
TEST_F(EffectiveSectionMethod, ShearOnlyGivesShearBucklingUtilisation) {
  const double V = 150e3;
  double U = 0.0;
  EXPECT_EQ(0, Run(&panel, 0, 0, 0, 0, 1200.0, 0.0, 500e6, V, 1, &U));
  EXPECT_NEAR(V / V_bw(5.0, 600.0, 1200.0), U, 1e-6);
  EXPECT_FALSE(Has("Plattenbeulen"));
  EXPECT_FALSE(Has("Interaktion"));
}

// Web plates thicken the web for shear by t_s; under the newer rules a
// single plate wider than the clear web depth d (588.7 mm) is ignored.
TEST_F(EffectiveSectionMethod, WebPlateThicknessForShearByRuleSet) {
  struct Case {
    int version, plates;
    double b_s, t;
  } cases[] = {{0, 1, 700.0, 10.0}, {1, 1, 700.0, 5.0}, {1, 1, 500.0, 10.0}, {1, 2, 700.0, 10.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version * 10 + c.plates);
    Set_EC3_NAD_Version(c.version);
    const double V = 150e3;
    double U = 0.0;
    EXPECT_EQ(0, Run(&panel, c.plates, 0, 5.0, c.b_s, 1200.0, 0.0, 500e6, V, 1, &U));
    EXPECT_NEAR(V / V_bw(c.t, 600.0, 1200.0), U, 1e-6);
  }
}

// Uniform compression: compact flanges stay fully effective, the web
// (psi = 1, k_sigma = 4) loses (1 - rho) d in its middle.
TEST_F(EffectiveSectionMethod, UniformCompressionOnEffectiveArea) {
  const double N = 1000e3;
  double U = 0.0;
  EXPECT_EQ(0, Run(&panel, 0, 1, 0, 0, 1200.0, N, 0.0, 0.0, 0, &U));
  const double d = 600.0 - 2.0 * std::sqrt(2.0) * 4.0;
  const double lambda_p = std::sqrt(FY / (4.0 * Sigma_E(5.0, d)));
  const double rho = (lambda_p - 0.055 * 4.0) / (lambda_p * lambda_p);
  ASSERT_LT(rho, 1.0);
  const double A_eff = panel.A - 5.0 * (1.0 - rho) * d;
  EXPECT_NEAR(N / (A_eff * FY / GM0), U, 1e-4);
  EXPECT_TRUE(Has("A\xCE\\eff\xCEr"));
  EXPECT_TRUE(Has("flanschinduziertes Stegbeulen"));
}

// h_w/t_w = 500 above 0.55 E/f_y (A_w/A_fc)^1/2 = 260.7: failure with U_b = 0
// from plate buckling; the shear check still runs.
TEST_F(EffectiveSectionMethod, FlangeInducedBucklingFails) {
  Profile_Record p = Welded(1500.0, 3.0, 400.0, 40.0, 3.0);
  double U = -5.0;
  EXPECT_EQ(1, Run(&p, 0, 1, 0, 0, 3000.0, 2000e3, 0.0, 0.0, 0, &U));
  EXPECT_EQ(0.0, U);
  EXPECT_TRUE(Has("flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden"));
  EXPECT_FALSE(Has("Traglasten bezogen"));

  Restart();
  const double V = 100e3;
  EXPECT_EQ(1, Run(&p, 0, 1, 0, 0, 3000.0, 2000e3, 0.0, V, 1, &U));
  EXPECT_GT(U, 0.0);
  EXPECT_TRUE(Has("Schubbeulen"));
  EXPECT_FALSE(Has("Interaktion"));
}

// Bending with shear: eta_3 of the web up to 0.501 needs no interaction;
// above, U = eta_1 + (1 - eta_1,lim) (2 eta_3 - 1)^m. Older rules: m = 2 and
// M_pl,Rd; newer rules: m = (eta_1,lim + 0.2)^15 + 1 and M_eff,Rd (here the
// elastic moment, the web being fully effective). Compact flanges, web
// class 3, M_f,Rd of the full flanges.
TEST_F(EffectiveSectionMethod, BendingShearInteraction) {
  const double M = 450e6;
  const double V_bw_Rd = V_bw(5.0, 600.0, 1200.0);
  Profile_Record plastic = panel;
  const int previous = Set_Plastic_Moduli_Switch(1);
  Check_Profile_Record(&plastic, nullptr, 0, nullptr);
  Set_Plastic_Moduli_Switch(previous);
  const double M_pl = plastic.W_pl_y * FY / GM0;
  const double M_el = panel.I_y / (panel.h - panel.z_s) * FY / GM0;
  const double M_f = 200.0 * 15.0 * (630.0 - 15.0) * FY / GM0;
  const double eta_1 = M / M_el;

  struct Case {
    int version;
    double eta_3;
    bool interaction;
  } cases[] = {{0, 0.501, false}, {0, 0.95, true}, {1, 0.501, false}, {1, 0.95, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version * 10 + c.eta_3);
    Set_EC3_NAD_Version(c.version);
    Restart();
    double U = 0.0;
    EXPECT_EQ(0, Run(&panel, 0, 1, 0, 0, 1200.0, 0.0, M, c.eta_3 * V_bw_Rd, 1, &U));
    const double M_x = c.version ? M_el : M_pl;
    const double lim = M_f / M_x;
    ASSERT_GT(M / M_x, lim);
    const double m = c.version ? std::pow(lim + 0.2, 15.0) + 1.0 : 2.0;
    const double u_int = M / M_x + (1.0 - lim) * std::pow(2.0 * c.eta_3 - 1.0, m);
    const double expected = std::max(eta_1, c.eta_3);
    EXPECT_NEAR(c.interaction ? std::max(u_int, expected) : expected, U, 1e-4);
    if (c.interaction) {
      EXPECT_GT(u_int, expected);
    }
    EXPECT_EQ(c.interaction, Has("Interaktion\n"));
    EXPECT_EQ(!c.interaction, Has("nicht erforderlich, da"));
  }
}

namespace {

// eta_1 = N / N_Rd on the uniformly compressed panel: above 1 by less than
// 0.001 counts as 1 and "ok", above 1.001 it fails.
TEST_F(EffectiveSectionMethod, EffectiveSectionUtilisationNearOne) {
  const double d = 600.0 - 2.0 * std::sqrt(2.0) * 4.0;
  const double lambda_p = std::sqrt(FY / (4.0 * Sigma_E(5.0, d)));
  const double rho = (lambda_p - 0.055 * 4.0) / (lambda_p * lambda_p);
  const double N_Rd = (panel.A - 5.0 * (1.0 - rho) * d) * FY / GM0;
  struct Case {
    double ratio, U;
    const char *verdict;
  } cases[] = {{1.0005, 1.0, "1.000  \xF3  1  "}, {1.002, 1.002, "1.002  >  1  "}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.ratio);
    Restart();
    double U = 0.0;
    EXPECT_EQ(0, Run(&panel, 0, 1, 0, 0, 1200.0, c.ratio * N_Rd, 0.0, 0.0, 0, &U));
    EXPECT_NEAR(c.U, U, 1e-6);
    EXPECT_TRUE(Has(std::string(c.verdict) + (c.U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok())));
  }
}

// The class of the section selects k of the flange-induced check: a compact
// web (c/t = 28.9) is class 1 with k = 0.3, the slender one class 4 with 0.55.
TEST_F(EffectiveSectionMethod, FlangeInducedFactorByClass) {
  struct Case {
    double h_w, t_w;
    const char *k;
  } cases[] = {{300.0, 10.0, "mit k = 0.30 für Q-Klasse 1"},
               {600.0, 5.0, "mit k = 0.55 für Q-Klasse 4"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    Restart();
    Profile_Record p = Welded(c.h_w, c.t_w, 200.0, 15.0, 4.0);
    double U = 0.0;
    EXPECT_EQ(0, Run(&p, 0, 1, 0, 0, 1200.0, 500e3, 0.0, 0.0, 0, &U));
    EXPECT_TRUE(Has(c.k));
  }
}

} // namespace

std::vector<std::string> Lines_Of(const std::string &bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int Count_Equal(const std::vector<std::string> &lines, const std::string &line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Dimension texts of the graphic: records " 10 ... «text»".
std::vector<std::string> Dimension_Texts(const std::vector<std::string> &lines) {
  std::vector<std::string> texts;
  for (const std::string &l : lines) {
    const size_t open = l.find("\xAE"), close = l.rfind("\xAF");
    if (l.compare(0, 4, " 10 ") == 0 && open != std::string::npos && close > open)
      texts.push_back(l.substr(open + 1, close - open - 1));
  }
  return texts;
}

// A line record across the web (x = -t_w/2 to t_w/2) at the depth y, cm.
bool Has_Web_Edge(const std::vector<std::string> &lines, double half_web, double y) {
  for (const std::string &l : lines) {
    double x1, y1, x2, y2;
    if (sscanf(l.c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 &&
        std::fabs(std::fabs(x1) - half_web) < 1e-5 && std::fabs(x1 + x2) < 1e-5 &&
        std::fabs(y1 - y) < 1e-4 && std::fabs(y2 - y) < 1e-4)
      return true;
  }
  return false;
}

// Uniform compression: the sketch (h = 630 mm in a 5 cm field: 1/126 cm
// per mm) shows the web's ineffective zone between b_e1 = ρ·d/2 below the
// top root and above the bottom root, the centroid at h/2 = 315 mm and no
// zone distances; the text stands beside it and the full width returns for
// the verification line.
TEST_F(EffectiveSectionMethod, SketchOfEffectiveSection) {
  double U = 0.0;
  EXPECT_EQ(0, Run(&panel, 0, 1, 0, 0, 1200.0, 1000e3, 0.0, 0.0, 0, &U));
  const std::string bytes = Bytes();
  const std::vector<std::string> lines = Lines_Of(bytes);
  EXPECT_EQ(Count_Equal(lines, "#SHOWGRAFIC"), 1);
  EXPECT_EQ(Count_Equal(lines, " 30"), Count_Equal(lines, " 31"));
  EXPECT_EQ(Count_Equal(lines, " 52"), Count_Equal(lines, " 53"));
  EXPECT_EQ(bytes.find("nan"), std::string::npos);
  EXPECT_EQ(bytes.find("inf"), std::string::npos);
  const size_t graphic = bytes.find("#SHOWGRAFIC"), close = bytes.find("\n -1\n", graphic);
  const size_t beside = bytes.find("Traglasten bezogen"), pop = bytes.find("#POPMARGINS");
  const size_t verification = bytes.find("Nachweis: N");
  ASSERT_NE(graphic, std::string::npos);
  EXPECT_LT(close, beside);
  EXPECT_LT(bytes.find("#PUSHMARGINS"), beside);
  EXPECT_LT(beside, pop);
  EXPECT_LT(pop, verification);
  EXPECT_LT(bytes.find("#YPOS\n4 0\n", pop), verification);

  const double k = 1.0 / 126.0, r = std::sqrt(2.0) * 4.0, d = 600.0 - 2.0 * r;
  const double lambda_p = std::sqrt(FY / (4.0 * Sigma_E(5.0, d)));
  const double b_e1 = 0.5 * d * (lambda_p - 0.055 * 4.0) / (lambda_p * lambda_p);
  EXPECT_TRUE(Has_Web_Edge(lines, 2.5 * k, (15.0 + r + b_e1) * k)) << bytes;
  EXPECT_TRUE(Has_Web_Edge(lines, 2.5 * k, (615.0 - r - b_e1) * k)) << bytes;
  EXPECT_EQ(Dimension_Texts(lines), std::vector<std::string>{"315"});
  EXPECT_TRUE(Has("\xAEz\xAF") && Has("\xAEy\xAF"));
}

// Bending of a slender web (d/t_w = 297) moves the centroid towards the
// tension flange, away from the ineffective zone in the compressed part:
// the distances from both flanges to the zone are added.
TEST_F(EffectiveSectionMethod, SketchShowsZoneDistancesWhenCentroidMoves) {
  Profile_Record p = Welded(1200.0, 4.0, 300.0, 20.0, 4.0);
  double U = 0.0;
  EXPECT_EQ(0, Run(&p, 0, 1, 0, 0, 1200.0, 0.0, 1000e6, 0.0, 0, &U));
  EXPECT_FALSE(Has("= 620.0 mm")) << Bytes(); // centroid off the middle
  EXPECT_EQ(Dimension_Texts(Lines_Of(Bytes())).size(), 3u) << Bytes();
}

// No sketch at level 0 or with the switch off; the results and the
// verification line are the same as with the sketch.
TEST_F(EffectiveSectionMethod, SketchLeavesResultsUnchanged) {
  double sketched = 0.0;
  EXPECT_EQ(0, Check_Buckling_Effective_Sections(&panel, 0, 1, 0, 0, 1200.0, 1000e3, 0.0, 0.0, GM0,
                                                 GM1, 0, &sketched, stream, 2, 1));
  const std::string with = Bytes();
  const std::string tail = with.substr(with.find("Nachweis: N"));
  const struct { int level, sketch; } cases[] = {{2, 0}, {0, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.level);
    Restart();
    double U = -5.0;
    EXPECT_EQ(0, Check_Buckling_Effective_Sections(&panel, 0, 1, 0, 0, 1200.0, 1000e3, 0.0, 0.0,
                                                   GM0, GM1, 0, &U, stream, c.level, c.sketch));
    EXPECT_EQ(U, sketched);
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(bytes.find("MARGINS"), std::string::npos);
    if (c.level == 2) {
      EXPECT_EQ(bytes.substr(bytes.find("Nachweis: N")), tail);
    }
  }
}

} // namespace
