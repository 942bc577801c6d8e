// Web panel buckling check of a joint side: the column panel length
// between the stiffeners, the haunched-beam panel dimensions, which panels
// are verified, the refused panels without length, the sticky maxima and the
// hand-over to both buckling methods.
#include "stahl_ec3/anschluss/checks/web_panel_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "stahl_ec3/anschluss/checks/effective_section_method.h"
#include "stahl_ec3/anschluss/checks/reduced_stress_method.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_values.h"
#include "tests/stahl_ec3/anschluss/common/check_test_util.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

class WebPanelBucklingTest : public JointTest {
protected:
  std::unique_ptr<Combination_Result> result{new Combination_Result()};
  Side_Result &Side() { return result->Side[0]; }
  int saved_nad_version_ = 0;

  void SetUp() override {
    JointTest::SetUp();
    saved_nad_version_ = EC3_NAD_Version;
  }
  void TearDown() override {
    EC3_NAD_Version = saved_nad_version_;
    JointTest::TearDown();
  }

  // HE 300 B column (h 300, t_w 11, t_f 19, S235) with stiffeners t = 12 at
  // the flanges of a welded IPE 360, a_st = 347.3: a = 347.3 - (12 + 12)/2.
  void Load_Stiffened_Welded() {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_stiffened_153_01.INP"));
    Column_Part &c = model->Geometry.Column;
    ASSERT_DOUBLE_EQ(c.Profile.h, 300.0);
    ASSERT_DOUBLE_EQ(c.Profile.t_fu, 19.0);
    ASSERT_EQ(model->Geometry.Right_Side().Connection_Kind, CONNECTION_WELDED);
    Connection_Side &s = model->Geometry.Right_Side();
    const Steel_Material_Record steel = s.Beam.material;
    Set_I_Profile(&s.Beam, 360, 170, 8, 12.7, 18);
    s.Beam.material = steel;
    c.Transverse_Stiffeners = 1;
    c.Transverse_Stiffener.t = 12;
    c.Stiffeners_Full_Depth = 1;
    c.Diagonal_Stiffeners = 0;
    c.Stiffener_Distance = 347.3;
    model->Buckling_Check = 1;
    model->Buckling_Method = BUCKLING_REDUCED_STRESSES;
    model->Stiffener_Check = 1;
    Prepare_Side_Result(model, 0, 0, &Side(), 0);
    Side().N_c = Side().M_c = Side().V_c = 0.0;
  }

  // A column web of 4 mm: h_w/t_w = 262/4 exceeds 72 ε/η, the shear flag
  // sends the panel to the method.
  void Make_Column_Web_Slender() {
    model->Geometry.Column.Profile.t_w = 4.0;
    Side().V_c = 200e3;
  }

  // A welded haunch on the side's beam copy: IPE 360 beam, the section at
  // the connection with web depth h_wv (t_w,v = 4, slender), L_v = 1000.
  void Set_Haunch(double h_wv, double alpha_b, double alpha_v, int inclined) {
    Connection_Side &s = Side().Side_Copy;
    s.Beam.rolled = 0;
    s.Haunch_Present = 1;
    s.Haunch_Length = 1000.0;
    s.Beam_Angle = alpha_b;
    s.Haunch_Angle = alpha_v;
    s.Beam_Inclined = inclined;
    s.Transverse_Stiffeners = 1;
    s.Beam_Stiffeners_Full_Depth = 1;
    Profile_Record &v = s.Connection_Section;
    v = s.Beam;
    v.rolled = 0;
    v.t_w = 4.0;
    v.t_fu = 15.0;
    v.h = h_wv + v.t_fo + v.t_fu;
    Calc_Profile_Closed_Form_Values(&v);
    model->Additional_Checks = 1;
  }

  int Run(FILE *document, int level) {
    return Check_Web_Panel_Buckling(model, 0, result.get(), document, level);
  }

  void Expect_Silent_Equal(int level) {
    Expect_Silent_Equals_Documented(result.get(), stream, level,
                                    [this](FILE *document, int l) { return Run(document, l); });
  }
};

TEST_F(WebPanelBucklingTest, ColumnPanelLength) {
  struct Case {
    const char *name;
    int inclined, follow, mirrored;
    double alpha;
    double a;
  };
  // Not following: A_0 = 347.3 + 9.5 T - (12 + 12/cos α)/2, A_1 = A_0 - 262 T;
  // following: both are 347.3 - 12/cos α.
  const Case cases[] = {
      {"horizontal beam", 0, 1, 0, 0.0, 335.3},
      {"10.001 degrees takes the smaller", 1, 0, 0, 10.001, 290.6803},
      {"10.1 degrees takes the larger", 1, 0, 0, 10.1, 336.8978},
      {"stiffeners follow the slope", 1, 1, 0, 20.0, 334.5299},
      {"mirrored side: the stiffeners stay level", 1, 1, 1, 10.1, 336.8978},
  };
  ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    model->Geometry.Column.Stiffeners_Follow_Beam_Slope = c.follow;
    Side().Side_Copy.Beam_Inclined = c.inclined;
    Side().Side_Copy.Beam_Angle = c.alpha;
    Side().Mirrored = c.mirrored;
    EXPECT_NEAR(Calc_Column_Panel_Length(model, 0, &Side()), c.a, 1e-3);
  }
}

TEST_F(WebPanelBucklingTest, BeamPanelDimensions) {
  struct Case {
    const char *name;
    double h_wv, alpha_b, alpha_v;
    int inclined;
    double a, h_p, phi;
  };
  // h_wb = 360 - 2·12.7 = 334.6, L_v = 1000.
  const Case cases[] = {
      // Small haunch angle: the smaller length and depth.
      {"flat haunch", 572.3, 0.0, 5.0, 0, 1000.0, 334.6, -13.3711},
      // |α_v - α_b| above 10.001°: a_1 = 1000/cos 15°, the larger depth.
      {"steep haunch", 572.3, 0.0, 15.0, 0, 1035.2762, 572.3, -13.3711},
      // Inclined beam of 12°: L = 1000 - sin 12°·12.7, a_2 = L/cos 12° + tan 12°·237.7.
      {"inclined beam", 572.3, 12.0, 12.0, 1, 1070.1658, 334.6, -11.8833},
      {"no skew", 334.6, 0.0, 0.0, 0, 1000.0, 334.6, 0.0},
  };
  ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Haunch(c.h_wv, c.alpha_b, c.alpha_v, c.inclined);
    double a = 0, h_p = 0, phi = 99;
    Calc_Beam_Panel_Dimensions(&Side(), &a, &h_p, &phi);
    EXPECT_NEAR(a, c.a, 1e-3);
    EXPECT_NEAR(h_p, c.h_p, 1e-3);
    EXPECT_NEAR(phi, c.phi, 1e-3);
  }
}

TEST_F(WebPanelBucklingTest, StockyColumnNeedsNoMethod) {
  ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
  Side().U_sc = 0.25;
  Side().U = 0.5;
  result->U = 0.6;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(Has("Beulnachweis")) << Bytes();
  EXPECT_TRUE(Has("╬HStützensteg\n")) << Bytes();
  EXPECT_TRUE(Has("Anforderungen an die Steifen: s. Nachweis der Stegsteifen\n")) << Bytes();
  EXPECT_DOUBLE_EQ(Side().U_sc, 0.25);
  EXPECT_DOUBLE_EQ(Side().U, 0.5);
  EXPECT_DOUBLE_EQ(result->U, 0.6);
  EXPECT_EQ(Lever_Arm_Approximate, 0);
}

TEST_F(WebPanelBucklingTest, PanelsThatAreNotVerified) {
  struct Case {
    const char *name;
    int configuration, transverse, full_depth, diagonal;
    int haunch, rolled, beam_stiffened;
    int status;
    const char *text;   // expected, or "" for an empty document
    const char *absent; // must not appear
  };
  const Case cases[] = {
      {"beam splice without haunch", JOINT_BEAM_SPLICE, 1, 1, 0, 0, 0, 0, 0, "", nullptr},
      {"diagonal stiffeners", JOINT_BEAM_TO_COLUMN, 1, 0, 1, 0, 0, 0, 0,
       "Kraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich",
       "kein Nachweis"},
      {"no stiffeners", JOINT_BEAM_TO_COLUMN, 0, 1, 0, 0, 0, 0, 1,
       "keine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ", nullptr},
      {"haunch without ribs", JOINT_BEAM_TO_COLUMN, 1, 1, 1, 1, 0, 0, 0,
       "Nachweis wird nicht geführt", "kein Nachweis"},
      {"rolled haunched beam", JOINT_BEAM_TO_COLUMN, 1, 1, 1, 1, 1, 0, 0, "Stützensteg", "Träger"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
    Make_Column_Web_Slender();
    Column_Part &col = model->Geometry.Column;
    model->Geometry.Configuration = c.configuration;
    col.Transverse_Stiffeners = c.transverse;
    col.Stiffeners_Full_Depth = c.full_depth;
    col.Diagonal_Stiffeners = c.diagonal;
    if (c.haunch) {
      Set_Haunch(572.3, 0, 5, 0);
      Side().Side_Copy.Beam.rolled = c.rolled;
      Side().Side_Copy.Transverse_Stiffeners = c.beam_stiffened;
    }
    Side().U = 0.5;
    result->U = 0.5;
    Restart();
    EXPECT_EQ(Run(stream, 1), c.status);
    if (*c.text)
      EXPECT_TRUE(Has(c.text)) << Bytes();
    else
      EXPECT_EQ(Bytes(), "");
    if (c.absent) {
      EXPECT_FALSE(Has(c.absent)) << Bytes();
    }
    if (c.status) {
      EXPECT_TRUE(Has("kein Nachweis möglich")) << Bytes();
    }
    EXPECT_DOUBLE_EQ(Side().U_sc, 0.0);
    EXPECT_DOUBLE_EQ(Side().U, 0.5);
    EXPECT_DOUBLE_EQ(result->U, 0.5);
    EXPECT_EQ(Run(nullptr, 1), c.status);
    EXPECT_EQ(Lever_Arm_Approximate, 0);
  }
}

// A panel without length used to reach the methods (k_τ divides by a; a
// negative a gave a negative resistance and a silent pass): it is refused.
TEST_F(WebPanelBucklingTest, PanelWithoutLengthIsRefused) {
  struct Case {
    const char *name;
    int haunch;
    double a_st, L_v;
  };
  const Case cases[] = {
      {"no stiffener distance", 0, 0.0, 0.0},
      {"stiffeners closer than their thickness", 0, 11.0, 0.0},
      {"haunch without length", 1, 347.3, 0.0},
  };
  for (int method : {BUCKLING_REDUCED_STRESSES, BUCKLING_EFFECTIVE_AREAS}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
      model->Buckling_Method = method;
      model->Geometry.Column.Stiffener_Distance = c.a_st;
      if (c.haunch) {
        Set_Haunch(572.3, 0, 0, 0);
        Side().Side_Copy.Haunch_Length = c.L_v;
      } else {
        Make_Column_Web_Slender();
      }
      Side().U = 0.5;
      result->U = 0.7;
      Restart();
      EXPECT_EQ(Run(stream, 2), 1);
      EXPECT_TRUE(Has("kein Nachweis möglich")) << Bytes();
      EXPECT_DOUBLE_EQ(Side().U_sc, -1.0);
      EXPECT_DOUBLE_EQ(Side().U, -1.0);
      EXPECT_DOUBLE_EQ(result->U, -1.0);
      // A later run keeps the markers.
      EXPECT_EQ(Run(nullptr, 1), 1);
      EXPECT_DOUBLE_EQ(result->U, -1.0);
    }
  }
}

TEST_F(WebPanelBucklingTest, EndPlateLeverArmInsideStiffener) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  Column_Part &c = model->Geometry.Column;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 12;
  c.Stiffeners_Full_Depth = 1;
  c.Diagonal_Stiffeners = 0;
  c.Profile.t_w = 3.0;
  model->Buckling_Method = BUCKLING_REDUCED_STRESSES;
  Prepare_Side_Result(model, 0, 0, &Side(), 0);
  ASSERT_EQ(model->Geometry.Right_Side().Connection_Kind, CONNECTION_END_PLATE);
  // One tension row whose bolts sit 4 mm above the centre of the compression
  // flange: z = h + h_po - e_o - t_fu/2 = 4 mm lies inside the stiffener
  // (t_c/2 = 6 mm), a = -2 mm.
  const Profile_Record &b = Side().Side_Copy.Connection_Section;
  Side().n_act = Side().n_r = Side().n_t = 1;
  Side().h_pu = 0.0;
  Side().e_o = b.h + Side().h_po - b.t_fu / 2.0 - 4.0;
  EXPECT_NEAR(Calc_Column_Panel_Length(model, 0, &Side()), -2.0, 1e-9);
  Side().V_c = 100e3;
  EXPECT_EQ(Run(nullptr, 1), 1);
  EXPECT_DOUBLE_EQ(Side().U_sc, -1.0);
  EXPECT_DOUBLE_EQ(result->U, -1.0);
}

TEST_F(WebPanelBucklingTest, SkewNoteOfTheBeamPanel) {
  struct Case {
    const char *name;
    double h_wv;
    int method, nad_version;
    bool note;
  };
  // φ = atan((h_wv - 334.6)/1000): 17.55° for 650.86, 17.7° for 653.74.
  const Case cases[] = {
      {"between 17.5 and 17.6 degrees", 650.86, BUCKLING_EFFECTIVE_AREAS, 1, false},
      {"above 17.6 degrees", 653.74, BUCKLING_EFFECTIVE_AREAS, 1, true},
      {"older rule set", 653.74, BUCKLING_EFFECTIVE_AREAS, 0, false},
      {"reduced stresses", 653.74, BUCKLING_REDUCED_STRESSES, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
    model->Buckling_Method = c.method;
    EC3_NAD_Version = c.nad_version;
    Set_Haunch(c.h_wv, 0, 5, 0);
    Side().V_d = -100e3; // the beam panel takes -V_d
    Restart();
    Run(stream, 2);
    EXPECT_EQ(Has("Nicht rechteckiges Beulfeld mit Ñ = 17.70° > 17.5°"), c.note) << Bytes();
    EXPECT_TRUE(Has("╬HTräger")) << Bytes();
    // The panel is verified in every case.
    EXPECT_GT(Side().U_sc, 0.0) << Bytes();
  }
}

// The method receives the column panel: a = 335.3, the column forces and
// the web plates; the buckling utilisation raises the maxima.
TEST_F(WebPanelBucklingTest, MethodsReceiveTheColumnPanel) {
  for (int method : {BUCKLING_REDUCED_STRESSES, BUCKLING_EFFECTIVE_AREAS}) {
    SCOPED_TRACE(method);
    ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
    Make_Column_Web_Slender();
    model->Buckling_Method = method;
    Side().N_c = 150e3;
    Side().M_c = 20e6;
    Side().U = 0.01;
    result->U = 0.02;
    EXPECT_EQ(Run(nullptr, 1), 0);
    Profile_Record p = model->Geometry.Column.Profile;
    const Column_Part &c = model->Geometry.Column;
    const Safety_Factor_Record &f = model->Safety_Factors;
    double U = 0.0;
    if (method == BUCKLING_REDUCED_STRESSES)
      Check_Buckling_Reduced_Stresses(&p, c.Web_Plate_Count, 1, c.Web_Plate.t, c.Web_Plate.b, 335.3,
                                      150e3, 20e6, 200e3, f.gamma_M0, f.gamma_M1, 1, &U, nullptr,
                                      1);
    else
      Check_Buckling_Effective_Sections(&p, c.Web_Plate_Count, 1, c.Web_Plate.t, c.Web_Plate.b,
                                        335.3, 150e3, 20e6, 200e3, f.gamma_M0, f.gamma_M1, 1, &U,
                                        nullptr, 1, 0);
    EXPECT_GT(U, 0.02);
    EXPECT_NEAR(Side().U_sc, U, 1e-9);
    EXPECT_DOUBLE_EQ(Side().U, U);
    EXPECT_DOUBLE_EQ(result->U, U);
  }
}

TEST_F(WebPanelBucklingTest, SilentAndDocumentedRunsAgree) {
  for (int method : {BUCKLING_REDUCED_STRESSES, BUCKLING_EFFECTIVE_AREAS}) {
    SCOPED_TRACE(method);
    ASSERT_NO_FATAL_FAILURE(Load_Stiffened_Welded());
    Make_Column_Web_Slender();
    Set_Haunch(653.74, 0, 5, 0);
    model->Buckling_Method = method;
    Side().V_d = -100e3; // the beam panel takes -V_d
    Side().M_c = 30e6;
    for (int level = 0; level <= 2; ++level) Expect_Silent_Equal(level);
  }
}

} // namespace
