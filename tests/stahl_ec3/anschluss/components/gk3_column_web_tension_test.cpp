// The column web in transverse tension: effective widths and resistances by
// hand (EN 1993-1-8 6.2.6.3), stiffeners, web plates, the beam-flange weld,
// PREPARE's corrections and findings, the detail levels and the silent run.
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
const int GRADE_S355 = 2;
const int GRADE_S460 = 7;

// f_vw,d of S235 under the 2005 rules: 360/(√3·0.8·1.25) N/mm².
const double F_VW_S235 = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);

class Gk3ColumnWebTensionTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Fill();
  }
  void TearDown() override {
    Weld_Governs = 0;
    JointTest::TearDown();
  }
  void Fill() {
    Set_EC3_NAD_Version(0);
    Weld_Governs = 0;
    Init_Gk3_Column_Web_Tension(&web);
    // Welded joint at an HE 340 A S235 column (d_c 243, t_wc 9.5, t_fc 15
    // rounded, r 21), beam flange 10 mm with a_b = 7: b_eff = 10 + 2√2·7 +
    // 5·(15 + 21) = 209.80 mm, F = 209.80·9.5·235 = 468.38 kN.
    web.gamma_M0 = 1.0;
    web.gamma_M2 = 1.25;
    web.d_c = 243;
    web.t_wc = 9.5;
    web.A_vc = 4495;
    web.beta = -1;
    web.t_fb = 10;
    web.a_b = 7;
    web.t_fc = 15;
    web.s_c = 21;
  }
  int Run(FILE *document, int detail) {
    EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, document, 0, nullptr), 0);
    return Compute_Gk3_Column_Web_Tension(&web, document, detail);
  }
  void Add_Full_Stiffener(double a_st) {
    web.Stiffeners_Present = 1;
    web.Stiffener_Plate.t = 10;
    web.Stiffener_Plate.b = 100;
    web.a_st = a_st;
  }
  void Add_Web_Plates(int count, double t_s, double b_s, double a_s) {
    web.Web_Plate_Count = count;
    web.Web_Plate.t = t_s;
    web.Web_Plate.b = b_s;
    web.a_s = a_s;
  }

  Gk3_Column_Web_Tension_Record web;
};

TEST_F(Gk3ColumnWebTensionTest, InitSetsTheDefaults) {
  web.F_t_wc_Rd = 5;
  Init_Gk3_Column_Web_Tension(&web);
  EXPECT_EQ(web.genormt, 1);
  EXPECT_EQ(web.Welds_Checked, 1);
  EXPECT_EQ(web.Weld_Method, 1);
  EXPECT_EQ(web.Column_Profile.profile_class, PROFILE_CLASS_CATALOGUE);
  EXPECT_EQ(web.Web_Material.E, 210000.0);
  EXPECT_EQ(web.Stiffener_Plate.material.E, 210000.0);
  EXPECT_EQ(web.d_c, 0.0);
  EXPECT_EQ(web.F_t_wc_Rd, 0.0);
  Init_Gk3_Column_Web_Tension(nullptr);
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(nullptr, stream, 0, nullptr), 0);
}

// b_eff,t,wc of a welded joint: t_fb = 10, t_fc = 15, s_c = 21; the spread
// is cut at a near column end (u = √2·a_b = 7.07 for a_b = 5).
TEST_F(Gk3ColumnWebTensionTest, EffectiveWidthOfAWeldedJoint) {
  struct Case {
    double a_b, end, b_eff;
    const char *ending;
  };
  const Case cases[] = {
      {5, 0, 204.142,
       " = t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\b╬r + 5╬/.╬r(t╬\\fc╬r+s╬\\c╬r) = 204.1 mm\n"},
      {10, 0, 190.0, " = t╬\\fb╬r + 5╬/.╬r(t╬\\fc╬r+s╬\\c╬r) = 190.0 mm\n"}, // butt weld
      {5, 5, 107.071, " = 107.1 mm (Stützenende)\n"},   // 10 + √2·5 + 2.5·36
      {5, 20, 114.142, " = 114.1 mm (Stützenende)\n"},  // 10 + 2√2·5 + 2.5·36
      {5, 60, 151.642, " = 151.6 mm (Stützenende)\n"},  // + 5·15 + 2.5·21
      {5, 100, 204.142, " = 204.1 mm (Stützenende)\n"}, // past the spread
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a_b * 1000 + c.end);
    Restart();
    const double b = Calc_Gk3_Effective_Web_Width(0, stream, 2, 0, 10, c.a_b, 15, 21, c.end);
    EXPECT_NEAR(b, c.b_eff, 0.001);
    EXPECT_EQ(Text(), std::string("wirksame Breite des Stegs für Querzug b╬\\eff,t,wc╬r") +
                          std::string(c.ending))
        << Show_Bytes(Text());
    EXPECT_NEAR(Calc_Gk3_Effective_Web_Width(0, nullptr, 2, 0, 10, c.a_b, 15, 21, c.end), c.b_eff,
                0.001);
  }
}

TEST_F(Gk3ColumnWebTensionTest, BoltedJointTakesTheWidthOfGk4AndNoStiffeners) {
  web.Bolted = 1;
  web.l_eff_Gk4 = 150;
  Add_Full_Stiffener(7);
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_EQ(web.Stiffeners_Present, 0);
  EXPECT_DOUBLE_EQ(web.b_eff_t_wc, 150.0);
  EXPECT_NEAR(web.F_t_wc_Rd / KN, 334.875, 0.01); // 150·9.5·235
  EXPECT_TRUE(Has("b╬\\eff,t,wc╬r = 150.0 mm  (l╬\\eff╬r aus Gk 4)\n")) << Show_Bytes(Text());
  EXPECT_FALSE(Has("Quersteifen"));
  EXPECT_FALSE(Has("Nachweis der Schweißnähte"));
}

// β outside [0, 2]: ω = 1 with the note; β = 1: ω1 = 1/√(1 + 1.3·(b·t/A)²)
// = 0.89244 with A_vc = 4495.
TEST_F(Gk3ColumnWebTensionTest, OmegaOnlyForBetaInsideTheRange) {
  struct Case {
    double beta, F;
    bool note;
  };
  const Case cases[] = {{2.5, 468.38, true}, {-1, 468.38, true}, {1, 418.00, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.beta);
    Restart();
    web.beta = c.beta;
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_NEAR(web.b_eff_t_wc, 209.80, 0.01);
    EXPECT_NEAR(web.F_t_wc_Rd / KN, c.F, 0.01);
    EXPECT_EQ(Has("Der lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht berücksichtigt, "
                  "d.h. ð = 1."),
              c.note);
  }
}

// Each configuration gives the same width, resistance and status silently
// and at every level, and the list indent comes back.
TEST_F(Gk3ColumnWebTensionTest, SilentRunEqualsEveryDetailLevel) {
  struct Case {
    const char *name;
    int config;
    double b_eff, F;
    int status;
  };
  const Case cases[] = {
      {"unstiffened", 0, 209.80, 468.38, 0},
      {"full stiffener", 1, 209.80, 492.33, 0}, // 209.5·10·235 > 468.38
      {"butt web plates", 2, 209.80, 936.75, 0},
      {"bolted with omega", 3, 150.0, 314.93, 0},
      {"weld fails", 4, 0.0, 0.0, 1},
  };
  for (const Case &c : cases) {
    for (int detail : {-1, 0, 1, 2}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(detail));
      Restart();
      Fill();
      if (c.config == 1) Add_Full_Stiffener(7);
      if (c.config == 2) {
        web.Welds_Checked = 0;
        Add_Web_Plates(2, 9.5, 0, 9.5);
      }
      if (c.config == 3) {
        // x = 150·9.5/4495 = 0.31702, ω1 = 0.94045: 0.94045·334.875 kN.
        web.Bolted = 1;
        web.l_eff_Gk4 = 150;
        web.beta = 1;
      }
      if (c.config == 4) web.a_b = 5.3174; // U = 1.01
      FILE *document = detail < 0 ? nullptr : stream;
      EXPECT_EQ(Run(document, detail < 0 ? 2 : detail), c.status);
      EXPECT_NEAR(web.b_eff_t_wc, c.b_eff, 0.01);
      EXPECT_NEAR(web.F_t_wc_Rd / KN, c.F, 0.01);
      EXPECT_EQ(Get_OLI_Indent(), 0.0);
      if (detail < 0) {
        EXPECT_TRUE(Bytes().empty());
      }
      // A second COMPUTE on the prepared record gives the same.
      const double F = web.F_t_wc_Rd;
      EXPECT_EQ(Compute_Gk3_Column_Web_Tension(&web, nullptr, 2), c.status);
      EXPECT_EQ(web.F_t_wc_Rd, F);
    }
  }
}

// F_Ed/F_Rd = 9.5·235/(2·f_vw,d·a_b), independent of the width.
TEST_F(Gk3ColumnWebTensionTest, BeamFlangeWeldPassesUpTo1001) {
  struct Case {
    double a_b;
    int status;
    const char *line;
  };
  const Case cases[] = {
      {9.5 * 235 / (2 * F_VW_S235 * 1.0005), 0, "F╬\\Ed╬r/F╬\\Rd╬r = 1.000  ¾  1\n"},
      {9.5 * 235 / (2 * F_VW_S235 * 1.01), 1,
       "F╬\\Ed╬r/F╬\\Rd╬r = 1.010  >  1  ê  Kontrolle nicht zulässig "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.status);
    Restart();
    web.a_b = c.a_b;
    EXPECT_EQ(Run(stream, 2), c.status);
    EXPECT_TRUE(Has(c.line)) << Show_Bytes(Text());
    if (c.status == 0) {
      EXPECT_NEAR(web.b_eff_t_wc, 10 + 2 * std::sqrt(2.0) * c.a_b + 180, 0.001);
    } else {
      EXPECT_EQ(web.b_eff_t_wc, 0.0);
      EXPECT_TRUE(Has("Tragfähigkeit nicht ermittelbar "));
    }
  }
  // At level 0 only the failing check writes its line.
  Restart();
  EXPECT_EQ(Run(stream, 0), 1);
  EXPECT_TRUE(Has("Nachweis der Schweißnähte: U╬\\w╬r = 1.010 > 1  ê  Kontrolle nicht zulässig"))
      << Show_Bytes(Text());
}

// A weld whose strength cannot be determined (the strength refuses a
// missing beta_w) cannot carry the flange: the check fails instead of
// passing with U = -1.
TEST_F(Gk3ColumnWebTensionTest, BeamFlangeWeldWithoutResistanceFails) {
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, nullptr, 0, nullptr), 0);
  web.Web_Material.beta_w = 0;
  EXPECT_EQ(Compute_Gk3_Column_Web_Tension(&web, stream, 2), 1);
  EXPECT_EQ(web.b_eff_t_wc, 0.0);
  EXPECT_TRUE(Has("Kontrolle nicht zulässig")) << Show_Bytes(Text());
}

// A full-depth stiffener 2 x 100 x 10 S235: F_st = (2·100 + 9.5)·10·235 =
// 492.33 kN; its welds 2·f_vw,d·a_st·l_eff = 435.44 kN for a_st = 5 limit
// it, and then the unstiffened 468.38 kN governs.
TEST_F(Gk3ColumnWebTensionTest, FullStiffenerAgainstTheUnstiffenedWeb) {
  struct Case {
    double a_st, F_st, F;
    int weld_governs;
  };
  const double F_st = 209.5 * 10 * 235 / KN;
  const double F_w = 2 * F_VW_S235 * 5 * 209.5 / KN;
  const Case cases[] = {{7, F_st, F_st, 0}, {5, F_w, 468.38, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a_st);
    Restart();
    Weld_Governs = 0;
    Add_Full_Stiffener(c.a_st);
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_NEAR(web.F_t_wc_Rd / KN, c.F, 0.01);
    EXPECT_EQ(Weld_Governs, c.weld_governs);
    char line[160];
    snprintf(line, sizeof line,
             "ausgesteift F╬\\t,wc,Rd╬r = %.2lf kN  %s  nicht ausgesteift F╬\\t,wc,Rd╬r = 468.38 "
             "kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN\n",
             c.F_st, c.F_st > 468.38 ? ">" : "<", c.F);
    EXPECT_TRUE(Has(line)) << Show_Bytes(Text());
  }
}

// A failed beam-flange weld keeps the width when the stiffener carries.
TEST_F(Gk3ColumnWebTensionTest, FailedFlangeWeldKeepsTheStiffenedResistance) {
  Add_Full_Stiffener(7);
  web.a_b = 5.3174; // U = 1.01
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_TRUE(Has("Kontrolle nicht zulässig"));
  EXPECT_NEAR(web.b_eff_t_wc, 10 + 2 * std::sqrt(2.0) * 5.3174 + 180, 0.001);
  EXPECT_NEAR(web.F_t_wc_Rd / KN, 492.33, 0.01);
}

// c = 1.5·s_c = 31.5: a partial stiffener up to 2·31.5 - 0.1 is ineffective.
TEST_F(Gk3ColumnWebTensionTest, ShortPartialStiffenerIsIneffective) {
  Add_Full_Stiffener(7);
  web.Stiffener_Plate.l = 62.9;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_TRUE(Has("Länge der Stegsteifen l╬\\st╬r < 63.0 mm: Stegsteifen nicht wirksam !\n"))
      << Show_Bytes(Text());
  EXPECT_NEAR(web.F_t_wc_Rd / KN, 468.38, 0.01);
}

// 2005 rules: butt welds t_w = t_wc + 0.5·n_s·t_s; fillet welds with
// a_s = t_s/√2 t_wc + 0.4·t_s (S355) or + 0.3·t_s (S460); a thinner fillet
// adds nothing.
TEST_F(Gk3ColumnWebTensionTest, WebPlatesRaiseTheWebThickness) {
  struct Case {
    int n_s, grade;
    double t_s, a_s, t_w, f_y;
    const char *line;
  };
  const double fillet = 10 / std::sqrt(2.0);
  const Case cases[] = {
      {1, 0, 9.5, 9.5, 14.25, 235, "t╬\\wc╬r+0.5╬/.╬rn╬\\s╬r╬/.╬rt╬\\s╬r = 14.2 mm\n"},
      {2, 0, 9.5, 9.5, 19.0, 235, "t╬\\wc╬r+0.5╬/.╬rn╬\\s╬r╬/.╬rt╬\\s╬r = 19.0 mm\n"},
      {1, GRADE_S355, 10, fillet, 13.5, 355,
       "umlaufende Kehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = 7.1 mm: wirksame Stegdicke "
       "t╬\\w,eff╬r = t╬\\wc╬r+0.4╬/.╬rt╬\\s╬r = 13.5 mm  für S355\n"},
      {1, GRADE_S460, 10, fillet, 12.5, 460, "t╬\\wc╬r+0.3╬/.╬rt╬\\s╬r = 12.5 mm  für S460 N/NL\n"},
      {1, GRADE_S355, 10, 5, 9.5, 355,
       "(a╬\\s╬r < t╬\\s╬r/2╬/1/2╬r  ê  Verstärkung nicht wirksam)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t_w);
    Restart();
    web.Welds_Checked = 0;
    web.Web_Material.grade = c.grade;
    Add_Web_Plates(c.n_s, c.t_s, 0, c.a_s);
    EXPECT_EQ(Run(stream, 2), 0);
    EXPECT_NEAR(web.F_t_wc_Rd / KN, 209.799 * c.t_w * c.f_y / KN, 0.01);
    EXPECT_TRUE(Has(c.line)) << Show_Bytes(Text());
  }
}

// The welds of a contact plate (l_eff = b_eff = 209.80 mm) limit a plate
// that raises the web: a_s = t_s/√2 = 6.72 gives t_w = 9.5 + 0.4·9.5 =
// 13.3 mm, F = 655.72 kN against 1·f_vw,d·a_s·l_eff = 292.91 kN. A plate
// whose fillet is too thin (a_s = 5) adds nothing, and its welds do not
// lower the bare web's 468.38 kN.
TEST_F(Gk3ColumnWebTensionTest, ContactPlateWeldsLimitOnlyAnEffectivePlate) {
  struct Case {
    double a_s, F;
    int weld_governs;
  };
  const double fillet = 9.5 / std::sqrt(2.0);
  const Case cases[] = {{fillet, F_VW_S235 * fillet * 209.799 / KN, 1}, {5, 468.38, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a_s);
    Restart();
    Fill();
    Add_Web_Plates(1, 9.5, 0, c.a_s);
    for (int detail : {-1, 0, 2}) {
      Weld_Governs = 0;
      EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail), 0);
      EXPECT_NEAR(web.F_t_wc_Rd / KN, c.F, 0.01);
      EXPECT_EQ(Weld_Governs, c.weld_governs);
    }
    EXPECT_EQ(Has("Schweißnahttragfähigkeit 1"), c.weld_governs == 1) << Show_Bytes(Text());
  }
}

// Newer rules, plates welded to the flanges: two plates add 2·ΔF with
// b_s,eff = 10 + 2√2·7 + 5·(15 + √2·4) = 133.08 mm, ΔF = 235·8·133.08 =
// 250.20 kN; one plate is not admitted and is ignored.
TEST_F(Gk3ColumnWebTensionTest, NewerRulesPlatesWeldedToTheFlanges) {
  Set_EC3_NAD_Version(1);
  web.Welds_Checked = 0;
  Add_Web_Plates(2, 8, 300, 4);
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_DOUBLE_EQ(web.Web_Plate.b, 243 + 2 * 21.0); // between the flanges
  EXPECT_NEAR(web.F_t_wc_Rd / KN, 468.38 + 2 * 250.20, 0.02);
  EXPECT_TRUE(Has("F╬\\t,wc,Rd╬r+2╬/.╬rúF╬\\t,w,Rd╬r = 968.77 kN\n")) << Show_Bytes(Text());

  Restart();
  Add_Web_Plates(1, 8, 300, 4);
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(web.F_t_wc_Rd / KN, 468.38, 0.01);
  EXPECT_TRUE(Has("Stegblech wird nicht berücksichtigt  "));
}

TEST_F(Gk3ColumnWebTensionTest, PrepareCorrectsAndReports) {
  // Missing dimensions of a welded joint.
  web.t_fb = 0;
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, stream, 0, nullptr), 1);
  Fill();
  web.Bolted = 1;
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, stream, 0, nullptr), 1); // no l_eff of Gk 4
  // A throat beyond the flange is the butt weld; web-plate defaults.
  Fill();
  web.a_b = 12;
  Add_Web_Plates(1, 0, 0, 20);
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, stream, 0, nullptr), 0);
  EXPECT_EQ(web.a_b, 10.0);
  EXPECT_EQ(web.Web_Plate.t, 9.5);
  EXPECT_EQ(web.Web_Plate.b, 243.0);
  EXPECT_EQ(web.a_s, 9.5);
  // Welded web plates without γM2.
  web.gamma_M2 = 0;
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, stream, 0, nullptr), 1);
  // A stiffener without thickness is reported with its prefix.
  Fill();
  Restart();
  Add_Full_Stiffener(5);
  web.Stiffener_Plate.t = 0;
  web.Stiffener_Plate.l = 400;
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has("Stegsteifen: ")) << Show_Bytes(Text());
  EXPECT_EQ(web.Stiffener_Plate.l, 285.0); // h_w = d_c + 2·s_c
  // A user steel without modulus is reported for the column web.
  Fill();
  Restart();
  web.Web_Material.user_defined = 1;
  web.Web_Material.fy1 = web.Web_Material.fy2 = web.Web_Material.fy3 = 235;
  web.Web_Material.fu1 = web.Web_Material.fu2 = web.Web_Material.fu3 = 360;
  web.Web_Material.E = 0;
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has("Stützensteg: E-Modul E = 0.0 N/mm²")) << Show_Bytes(Text());
}

// The column values come from the profile: HE 340 A-like rolled section.
TEST_F(Gk3ColumnWebTensionTest, PrepareTakesTheColumnProfile) {
  web.Profiles_Given = 1;
  Set_I_Profile(&web.Column_Profile, 330, 300, 9.5, 16.5, 27);
  web.d_c = web.t_wc = web.t_fc = web.s_c = web.A_vc = 0;
  Add_Full_Stiffener(7);
  web.Stiffener_Plate.b = 0;
  EXPECT_EQ(Prepare_Gk3_Column_Web_Tension(&web, stream, 0, nullptr), 0);
  EXPECT_NEAR(web.d_c, 330 - 2 * 16.5 - 2 * 27, 0.001);
  EXPECT_EQ(web.t_wc, 9.5);
  EXPECT_EQ(web.t_fc, 16.5);
  EXPECT_EQ(web.s_c, 27.0);
  EXPECT_GT(web.A_vc, 4400.0);
  EXPECT_NEAR(web.Stiffener_Plate.b, (300 - 9.5) / 2, 0.001);
  EXPECT_EQ(web.Web_Material.design_fy, 235.0);
}

// A partial stiffener of 200 mm: l_min = 0.5·F/(t_wc·τ_Rd) + c with
// F = 235·9.5·285 = 636.26 kN is 278.3 mm, so the force is reduced until
// l_min = l_st: F = (200 - 31.5)·2·9.5·235/√3 = 434.37 kN. The rib
// connection may reduce it further; the unstiffened web then governs.
TEST_F(Gk3ColumnWebTensionTest, PartialStiffenerAnchorsAReducedForce) {
  Add_Full_Stiffener(7);
  web.Stiffener_Plate.l = 200;
  EXPECT_EQ(Run(stream, 2), 0);
  char line[96];
  snprintf(line, sizeof line, "Nachweis für F╬\\t,Ed╬r = %.2lf kN\n",
           (200 - 31.5) * 2 * 9.5 * 235 / std::sqrt(3.0) / KN);
  EXPECT_TRUE(Has(line)) << Show_Bytes(Text());
  EXPECT_TRUE(Has("Tragfähigkeit der Stegsteifen"));
  EXPECT_TRUE(Has("Tragfähigkeit eines ausgesteiften Stützenstegs mit Querzug╬r F╬\\t,fc,Rd╬r"));
  EXPECT_FALSE(Has("nicht wirksam"));
  EXPECT_TRUE(
      Has("  <  nicht ausgesteift F╬\\t,wc,Rd╬r = 468.38 kN  ê  F╬\\t,wc,Rd╬r = 468.38 kN"));
  EXPECT_NEAR(web.F_t_wc_Rd / KN, 468.38, 0.01);
}

TEST_F(Gk3ColumnWebTensionTest, FullStiffenerGolden) {
  Add_Full_Stiffener(5);
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk3_column_web_tension_stiffener_detail2.txt");
}

TEST_F(Gk3ColumnWebTensionTest, ContactWebPlateGolden) {
  web.Web_Material.grade = GRADE_S355;
  Add_Web_Plates(1, 10, 0, 10 / std::sqrt(2.0));
  web.beta = 1;
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk3_column_web_tension_web_plate_detail2.txt");
}

} // namespace
