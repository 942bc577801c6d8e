// The column web panel in shear: HE 340 A S235 by hand (EN 1993-1-8
// 6.2.6.1), the slenderness limit, web plates and their welds, the column
// flanges and stiffeners of both rule editions, the detail levels and the
// silent run.
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
// 0.9/√3 and the f_y of S235.
const double SHEAR = 0.9 / std::sqrt(3.0);
const double FY = 235.0;
// HE 340 A: A_vz = A - 2·b·t_f + (t_w + 2r)·t_f with A = 13347.1 mm².
const double A_VZ = 4494.85;
// M_pl,fc,Rd = 300·16.5²/4·235 of an HE 340 A flange.
const double M_FC = 300.0 * 16.5 * 16.5 / 4.0 * FY;
// The plastic shear resistance under the newer rules: A_wp = h·t_w = 330·9.5.
const double V_PL_NEW = SHEAR * FY * 330.0 * 9.5;

class Gk1ColumnWebPanelTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Weld_Governs = 0;
    Init_Gk1_Column_Web_Panel_Shear(&panel);
    // HE 340 A column, IPE 500 beam welded to it.
    panel.gamma_M0 = 1.0;
    panel.gamma_M2 = 1.25;
    panel.Profiles_Given = 1;
    Set_I_Profile(&panel.Column_Profile, 330, 300, 9.5, 16.5, 27);
    Set_I_Profile(&panel.Beam_Profile, 500, 200, 10.2, 16, 21);
  }
  int Prepare(FILE *document) {
    return Prepare_Gk1_Column_Web_Panel_Shear(&panel, document, 0, nullptr);
  }
  // PREPARE (expected to pass) and COMPUTE on a copy, with the document or
  // none at the level; the copy's result lands in *V.
  int Run(FILE *document, int detail, double *V) {
    Gk1_Column_Web_Panel_Shear_Record copy = panel;
    EXPECT_EQ(Prepare_Gk1_Column_Web_Panel_Shear(&copy, document, 0, nullptr), 0);
    const int status = Compute_Gk1_Column_Web_Panel_Shear(&copy, document, detail);
    *V = copy.V_wp_Rd;
    return status;
  }
  // Runs silently and at levels 0, 1 and 2: every run must give the same
  // result and status; returns the status, the result in *V.
  int Run_All_Levels(double *V) {
    const int status = Run(nullptr, 0, V);
    for (int detail = 0; detail <= 2; ++detail) {
      double V_doc = 0.0;
      EXPECT_EQ(Run(stream, detail, &V_doc), status) << "detail " << detail;
      EXPECT_DOUBLE_EQ(V_doc, *V) << "detail " << detail;
    }
    return status;
  }
  void Add_Stiffeners(double t_st) {
    panel.Stiffeners_Present = 1;
    panel.Stiffener_Plate.t = t_st;
  }

  Gk1_Column_Web_Panel_Shear_Record panel;
};

TEST_F(Gk1ColumnWebPanelTest, InitSetsDefaults) {
  panel.d_c = 5;
  Init_Gk1_Column_Web_Panel_Shear(&panel);
  EXPECT_EQ(panel.genormt, 1);
  EXPECT_EQ(panel.Web_Plate_Weld_Method, 1);
  EXPECT_EQ(panel.d_c, 0.0);
  EXPECT_EQ(panel.Column_Profile.profile_class, 1);
  EXPECT_EQ(panel.Beam_Profile.profile_class, 1);
  EXPECT_EQ(panel.Web_Material.E, 210000.0);
  EXPECT_EQ(panel.Stiffener_Plate.material.E, 210000.0);
  Init_Gk1_Column_Web_Panel_Shear(nullptr);
  EXPECT_EQ(Prepare_Gk1_Column_Web_Panel_Shear(nullptr, stream, 0, nullptr), 0);
}

// PREPARE hands the profile's shear area A_vz on: A_vc = 44.95 cm²,
// d_c/t_wc = 243/9.5 = 25.6 <= 69ε, V_wp,Rd = 0.9·235·4495/√3 = 548.9 kN.
TEST_F(Gk1ColumnWebPanelTest, HE340AUnreinforcedUnder2005Rules) {
  ASSERT_EQ(Prepare(nullptr), 0);
  EXPECT_NEAR(panel.A_vc, A_VZ, 0.5);
  EXPECT_NEAR(panel.d_c, 243.0, 1e-9);
  EXPECT_NEAR(panel.t_wc, 9.5, 1e-9);
  EXPECT_NEAR(panel.r_c, 27.0, 1e-9);
  EXPECT_NEAR(panel.h_b, 500.0, 1e-9);
  EXPECT_NEAR(panel.d_st, 484.0, 1e-9); // welded: h_b - t_fb
  EXPECT_NEAR(panel.f_y_fb, FY, 1e-9);
  double V = 0.0;
  EXPECT_EQ(Run_All_Levels(&V), 0);
  EXPECT_NEAR(V / KN, 548.9, 0.1);
  EXPECT_NE(Bytes().find("Schlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = 25.58"),
            std::string::npos);
  EXPECT_TRUE(Has("  ê  Verfahren anwendbar\n"));
}

// d_c/t_wc against 69ε (2005) and, with r_c = 0, against 72ε/1.2 = 60ε
// (newer rules): 0.001 above the limit still applies, 0.002 gives status 2
// with V_wp,Rd = 0.
TEST_F(Gk1ColumnWebPanelTest, SlendernessLimit) {
  struct Case {
    int version;
    double ratio;
    int status;
  } cases[] = {{0, 69.0, 0}, {0, 69.001, 0}, {0, 69.002, 2}, {1, 60.0005, 0}, {1, 60.002, 2}};
  for (const Case &c : cases) {
    Set_EC3_NAD_Version(c.version);
    Init_Gk1_Column_Web_Panel_Shear(&panel);
    panel.gamma_M0 = 1.0;
    panel.t_wc = 1.0;
    panel.d_c = c.ratio;
    panel.t_fc = 10;
    panel.b_fc = 100;
    panel.h_c = c.ratio + 20.0; // r_c = 0
    panel.A_vc = 100;
    panel.h_b = 300;
    panel.t_fb = 10;
    double V = 0.0;
    Restart();
    EXPECT_EQ(Run_All_Levels(&V), c.status) << c.version << " " << c.ratio;
    if (c.status == 2) {
      EXPECT_EQ(V, 0.0);
      EXPECT_TRUE(Has("  ê  Verfahren nicht anwendbar "));
      EXPECT_FALSE(Has("plastische Schubtragfähigkeit"));
    } else {
      EXPECT_NEAR(V, SHEAR * FY * 100.0 + (c.version ? 4.0 * 2500.0 * FY / 290.0 : 0.0), 1e-6);
    }
  }
}

// A plate 1.5·t_wc thick counts with t_wc: A = 4494.85 + 243·9.5; the
// "Stegblechdicke" line only when t_s exceeds t_wc by more than 0.1 mm.
TEST_F(Gk1ColumnWebPanelTest, WebPlateThickerThanWebCountsWithWebThickness) {
  panel.Web_Plate_Count = 1;
  for (double t_s : {14.25, 9.55}) {
    panel.Web_Plate.t = t_s;
    Restart();
    double V = 0.0;
    EXPECT_EQ(Run_All_Levels(&V), 0);
    EXPECT_NEAR(V, SHEAR * FY * (A_VZ + 243.0 * 9.5), 0.6 * SHEAR * FY);
    EXPECT_EQ(Has("Stegblechdicke t╬\\s╬r > t╬\\wc╬r"), t_s > 9.6) << t_s;
    EXPECT_TRUE(Has("Stegdicke einschl. Verstärkung t╬\\wc╬r = 19.0 mm"));
    // The full list reports it as well.
    Restart();
    Run(stream, 2, &V);
    EXPECT_EQ(Has("Stegblechdicke t╬\\s╬r > t╬\\wc╬r"), t_s > 9.6) << t_s;
  }
}

// Newer rules, two 10 mm plates without contact (b_s = h_wc = 297) and
// stiffeners: the slenderness takes t_wc + 20, the area grows by 297·20.
// One plate, or no stiffeners: the plates are ignored, status 0.
TEST_F(Gk1ColumnWebPanelTest, NewerRulesPlatesWithoutContact) {
  Set_EC3_NAD_Version(1);
  panel.Web_Plate.t = 10;
  panel.Web_Plate.b = 400;
  Add_Stiffeners(20);
  panel.Web_Plate_Count = 2;
  double V_two = 0.0, V_one = 0.0, V_none = 0.0;
  EXPECT_EQ(Run_All_Levels(&V_two), 0);
  EXPECT_TRUE(Has("h╬\\wc╬r/t╬\\wc╬r = 10.07")); // 297/29.5
  panel.Web_Plate_Count = 1;
  Restart();
  EXPECT_EQ(Run_All_Levels(&V_one), 0);
  EXPECT_TRUE(Has(", 2 Stegbleche erforderlich "));
  EXPECT_TRUE(Has("Stegblech wird nicht berücksichtigt "));
  for (int detail : {1, 2}) {
    Restart();
    Run(stream, detail, &V_one);
    EXPECT_TRUE(Has("Stegblech wird nicht berücksichtigt ")) << detail;
  }
  EXPECT_NEAR(V_two - V_one, SHEAR * FY * 297.0 * 20.0, 1e-6);
  panel.Web_Plate_Count = 2;
  panel.Stiffeners_Present = 0;
  Restart();
  EXPECT_EQ(Run_All_Levels(&V_none), 0);
  EXPECT_TRUE(Has("  ê Stegsteifen erforderlich"));
  EXPECT_NEAR(V_none, V_PL_NEW + 4.0 * M_FC / 484.0, 1e-6);
}

// f_vw,d = 360/(√3·0.8·1.25) for S235. Welds of a = 3 mm on l_eff = b_s =
// 243 mm carry less than the plate's share and reduce V_wp,Rd; welds within
// 0.01 N of the share change nothing.
TEST_F(Gk1ColumnWebPanelTest, WebPlateWeldsLimitThePlateShare) {
  const double f_vw = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
  const double A = A_VZ + 243.0 * 9.5;
  panel.Web_Plate_Count = 1;
  panel.Web_Plate.t = 9.5;
  panel.Web_Plate_Welds_Counted = 1;
  panel.a_s = 3;
  double V = 0.0;
  EXPECT_EQ(Run_All_Levels(&V), 0);
  EXPECT_EQ(Weld_Governs, 1);
  ASSERT_EQ(Prepare(nullptr), 0);
  const double V_pl = SHEAR * FY * (panel.A_vc + 243.0 * 9.5);
  const double share = V_pl * (243.0 * 9.5) / (panel.A_vc + 243.0 * 9.5);
  EXPECT_NEAR(V, V_pl - share + f_vw * 3.0 * 243.0, 1e-6);
  EXPECT_NEAR(V_pl, SHEAR * FY * A, 0.6 * SHEAR * FY);
  EXPECT_TRUE(Has("  ê  úV╬\\wp,Rd╬r = "));

  Weld_Governs = 0;
  panel.a_s = (share - 0.005) / (f_vw * 243.0);
  Restart();
  EXPECT_EQ(Run_All_Levels(&V), 0);
  EXPECT_EQ(Weld_Governs, 0);
  EXPECT_NEAR(V, V_pl, 1e-6);
  EXPECT_TRUE(Has(", nicht maßgebend)\n"));
}

// Newer rules, welded, one-sided, stiffeners in both zones: V_pl plus
// (4·M_pl,fc + min(2·M_pl,fb, 4·M_pl,st))/d_st; the flange hinges count once.
TEST_F(Gk1ColumnWebPanelTest, NewerRulesStiffenersCountTheFlangeHingesOnce) {
  Set_EC3_NAD_Version(1);
  Add_Stiffeners(16);
  const double M_fb = 200.0 * 16.0 * 16.0 / 4.0 * FY;
  const double M_st = (2.0 * 145.25 + 9.5) * 16.0 * 16.0 / 4.0 * FY;
  double V = 0.0;
  EXPECT_EQ(Run_All_Levels(&V), 0);
  EXPECT_NEAR(V, V_PL_NEW + (4.0 * M_FC + std::min(2.0 * M_fb, 4.0 * M_st)) / 484.0, 1e-6);
  EXPECT_NEAR(V / KN, 434.9, 0.1);
  EXPECT_FALSE(Has("Beitrag des Stützenflanschs"));
}

// Newer rules, bolted (h_r = 400), the stiffener factor by zone and
// distance: one stiffener in the tension zone beyond h_r adds nothing to
// 4·M_pl,fc,Rd/h_r.
TEST_F(Gk1ColumnWebPanelTest, NewerRulesBoltedStiffenerFactors) {
  Set_EC3_NAD_Version(1);
  Add_Stiffeners(16);
  panel.Bolted = 1;
  panel.h_r = 400;
  const double M_st = (2.0 * 145.25 + 9.5) * 16.0 * 16.0 / 4.0 * FY;
  struct Case {
    int zone;
    double d_st, k_st;
  } cases[] = {{1, 450, 0}, {-1, 450, 1}, {0, 450, 2}, {0, 400, 4}, {1, 400, 2}, {-1, 380, 2}};
  for (const Case &c : cases) {
    panel.Stiffener_Zone = c.zone;
    panel.d_st = c.d_st;
    double V = 0.0;
    Restart();
    EXPECT_EQ(Run_All_Levels(&V), 0);
    EXPECT_NEAR(V, V_PL_NEW + (4.0 * M_FC + c.k_st * M_st) / 400.0, 1e-6)
        << c.zone << " " << c.d_st;
  }
}

// 2005 rules: 4·M_pl,fc/d_st is limited to 2(M_pl,fc + M_pl,st)/d_st.
TEST_F(Gk1ColumnWebPanelTest, StiffenersUnder2005Rules) {
  const double V_pl = SHEAR * FY * A_VZ;
  // 8 mm: M_pl,st < M_pl,fc, the limit governs and the ">" line is written.
  Add_Stiffeners(8);
  const double M_st8 = 300.0 * 8.0 * 8.0 / 4.0 * FY;
  double V = 0.0;
  EXPECT_EQ(Run_All_Levels(&V), 0);
  EXPECT_NEAR(V, V_pl + 2.0 * (M_FC + M_st8) / 484.0, 0.6 * SHEAR * FY);
  EXPECT_TRUE(Has("  V╬\\wp,add,Rd╬r  >  2"));
  // 20 mm: the flange hinges govern.
  panel.Stiffener_Plate.t = 20;
  Restart();
  EXPECT_EQ(Run_All_Levels(&V), 0);
  EXPECT_NEAR(V, V_pl + 4.0 * M_FC / 484.0, 0.6 * SHEAR * FY);
  EXPECT_FALSE(Has("  V╬\\wp,add,Rd╬r  >  2"));
}

// PREPARE: missing values fail without text; a bolted connection needs
// h_r; the web's material errors carry the prefix "Stützensteg: ".
TEST_F(Gk1ColumnWebPanelTest, PrepareFindings) {
  panel.Bolted = 1;
  EXPECT_NE(Prepare(stream), 0);
  panel.h_r = 400;
  EXPECT_EQ(Prepare(stream), 0);
  EXPECT_EQ(Bytes(), "");

  Init_Gk1_Column_Web_Panel_Shear(&panel);
  panel.d_c = 243;
  panel.t_wc = 9.5;
  panel.h_c = 330;
  panel.t_fc = 16.5;
  panel.b_fc = 300;
  EXPECT_NE(Prepare(stream), 0); // A_vc missing
  panel.A_vc = A_VZ;
  EXPECT_EQ(Prepare(stream), 0);
  EXPECT_NEAR(panel.r_c, 27.0, 1e-9);
  panel.Web_Material.user_defined = 1;
  panel.Web_Material.fy1 = 0;
  Restart();
  EXPECT_NE(Prepare(stream), 0);
  EXPECT_TRUE(Has("Stützensteg: ")) << Show_Bytes(Text());
}

TEST_F(Gk1ColumnWebPanelTest, FullListOfPlateAndStiffeners) {
  panel.Web_Plate_Count = 1;
  panel.Web_Plate.t = 14.25;
  panel.Web_Plate_Welds_Counted = 1;
  panel.a_s = 3;
  Add_Stiffeners(8);
  double V = 0.0;
  EXPECT_EQ(Run(stream, 2, &V), 0);
  Expect_Golden(Bytes(), "anschluss/gk1_column_web_panel_full.oli");
}

} // namespace
