// Cross-section class of whole profiles: the stress distribution of the
// plate parts, the classes of catalogue, welded, hollow, angle and Z
// sections, the checks by verification method, shear buckling and narrow
// flanges. Expected values are worked by hand from EN 1993-1-1 Table 5.2
// and the section tables.
#include "stahl_ec3/profile/profile_section_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_class.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/profile_fixture.h"

namespace {

class SectionClassTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    saved_version = EC3_NAD_Version;
    EC3_NAD_Version = 0;
    snprintf(saved_prefix, sizeof saved_prefix, "%s", Line_Prefix);
    Line_Prefix[0] = 0;
    Set_OLI_Indent(0);
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    EC3_NAD_Version = saved_version;
    snprintf(Line_Prefix, sizeof Line_Prefix, "%s", saved_prefix);
    Reset_Profile_Catalogue_State();
    Oli_Writer_Test::TearDown();
  }

  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  int saved_version = 0;
  char saved_prefix[64] = "";
};

// IPE 300 of the catalogue in S235: h 300, b 150, t_w 7.1, t_f 10.7, r 15;
// A = 53.81 cm², I_y = 8356 cm⁴. d_w = 300 - 2*10.7 - 2*15 = 248.6 mm,
// c_f = (150 - 7.1)/2 - 15 = 56.45 mm.
Profile_Record IPE300() {
  Profile_Record p;
  Init_Catalogue_Profile(&p, PROFILE_TYPE_I, "IPE300");
  return p;
}

Profile_Record Checked(Profile_Record p) {
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
  return p;
}

struct Distribution {
  double alpha[3], sigma[3];
};

Distribution Distribute(const Profile_Record &p, double N, double My, double Mz) {
  Distribution d;
  Calc_Part_Stress_Distribution(&p, &d.alpha[0], &d.alpha[1], N, My, Mz, &d.alpha[2], &d.sigma[0],
                                &d.sigma[1], &d.sigma[2], nullptr);
  return d;
}

} // namespace

// 2005 rules, M_y only: the web is in pure bending, positive M_y compresses
// the bottom flange (z points down), the top flange is in tension.
// sigma = M_y z / I_y: flange centres z = 150 - 5.35 = 144.65, web ends
// z = 124.3 (I_y = 8356 cm⁴).
TEST_F(SectionClassTest, IPE300InBendingAboutY) {
  Profile_Record p = IPE300();
  ASSERT_NEAR(p.I_y, 8356e4, 0.001 * 8356e4);
  ASSERT_NEAR(p.d_w, 248.6, 1e-4); // catalogue values are stored as floats
  ASSERT_NEAR(p.c_fo, 56.45, 1e-4);

  Distribution d = Distribute(p, 0.0, 1e8, 0.0);
  EXPECT_EQ(d.alpha[0], 0.0);
  EXPECT_EQ(d.alpha[1], 1000.0);
  EXPECT_NEAR(d.alpha[2], 0.5, 1e-12);
  EXPECT_NEAR(d.sigma[0], -173.1, 0.2);
  EXPECT_NEAR(d.sigma[1], 173.1, 0.2);
  EXPECT_NEAR(d.sigma[2], 148.8, 0.2);
  // Hogging: the flanges change roles.
  d = Distribute(p, 0.0, -1e8, 0.0);
  EXPECT_EQ(d.alpha[0], 1000.0);
  EXPECT_EQ(d.alpha[1], 0.0);
  EXPECT_NEAR(d.alpha[2], 0.5, 1e-12);

  // M_z alone: the outstands on one side are compressed from root (y =
  // 3.55 + 15) to tip (y = 75) with a gradient, alpha = 75/(75 - 18.55); the
  // web lies on the neutral line.
  d = Distribute(p, 0.0, 0.0, 1e6);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(d.alpha[i], 75.0 / (75.0 - 18.55), 1e-4) << i;
    EXPECT_NEAR(d.sigma[i], 1e6 * 75.0 / p.I_z, 1e-9) << i;
  }
  EXPECT_EQ(d.alpha[2], 0.0);

  // Flange c/t = 56.45/10.7 = 5.28 <= 9, web 248.6/7.1 = 35.01 <= 72: class 1;
  // the unloaded flange is not classified. U against class 2: 5.28/10.
  int c[3] = {9, 9, 9};
  double U = -1.0;
  EXPECT_EQ(Calc_Cross_Section_Class(&p, 0.0, 1e8, 0.0, 1.0, 0, 0, &c[0], &c[1], &c[2], 2, &U,
                                     nullptr, 0, nullptr),
            1);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], 1);
  EXPECT_EQ(c[2], 1);
  EXPECT_NEAR(U, 56.45 / 10.7 / 10.0, 1e-5);

  // By method: 'Elastisch-Plastisch' measures against class 2, 'Elastisch-
  // Elastisch' against class 3 (flange 5.28/14, web 35.01/124).
  EXPECT_NEAR(Calc_CT_Utilisation_For_Method(&p, 1, 0.0, 1e8, 0.0, 1.0, 0, 0, nullptr, 0),
              56.45 / 10.7 / 10.0, 1e-5);
  EXPECT_NEAR(Calc_CT_Utilisation_For_Method(&p, 0, 0.0, 1e8, 0.0, 1.0, 1, 0, nullptr, 0),
              56.45 / 10.7 / 14.0, 1e-5);
  EXPECT_EQ(Calc_CT_Utilisation_For_Method(&p, -1, 0.0, 1e8, 0.0, 1.0, 0, 0, nullptr, 0), 0.0);
}

TEST_F(SectionClassTest, NothingToClassify) {
  Profile_Record p = IPE300();
  // No forces, tension alone, or tension with vanishing moments: class 0, no text.
  const double forces[][3] = {{0, 0, 0}, {-2e5, 0, 0}, {0.01, 1e-4, -1e-4}, {-2e5, 1e-4, 0}};
  for (const auto &f : forces) {
    int c[3] = {9, 9, 9};
    double U = -1.0;
    EXPECT_EQ(Calc_Cross_Section_Class(&p, f[0], f[1], f[2], 1.0, 0, 0, &c[0], &c[1], &c[2], 2, &U,
                                       stream, 2, " des Trägers"),
              0);
    EXPECT_EQ(c[0] + c[1] + c[2], 0);
    EXPECT_EQ(U, 0.0);
  }
  EXPECT_EQ(Bytes(), "");
  // Tension alone leaves every part without compression.
  Distribution d = Distribute(p, -2e5, 0.0, 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.alpha[i], 0.0);
    EXPECT_EQ(d.sigma[i], 0.0);
  }
  // Tension with a little bending about z: the flanges have a gradient but
  // no compression anywhere.
  d = Distribute(p, -5e5, 0.0, 1e6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.alpha[i], 0.0) << i;
  EXPECT_EQ(Calc_Cross_Section_Class(&p, -5e5, 0.0, 1e6, 1.0, 0, 0, nullptr, nullptr, nullptr, 2,
                                     nullptr, nullptr, 0, nullptr),
            0);
  // Compression alone: every part wholly compressed at N/A.
  d = Distribute(p, 2e5, 0.0, 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.alpha[i], 1000.0);
    EXPECT_NEAR(d.sigma[i], 2e5 / 5381.2, 0.05);
  }

  // An imported section and a trapezoid need no class; type 0 gives -1 and
  // leaves the outputs alone.
  Profile_Record imported = p;
  imported.profile_class = PROFILE_CLASS_IMPORTED;
  Profile_Record trapezoid = p;
  trapezoid.type = PROFILE_TYPE_TRAPEZOID;
  Profile_Record none = p;
  none.type = PROFILE_TYPE_NONE;
  int c[3] = {9, 9, 9};
  EXPECT_EQ(Calc_Cross_Section_Class(&imported, 1e5, 1e8, 0, 1.0, 0, 0, &c[0], &c[1], &c[2], 2,
                                     nullptr, nullptr, 0, nullptr),
            0);
  EXPECT_EQ(c[0] + c[1] + c[2], 0);
  EXPECT_EQ(Calc_Cross_Section_Class(&trapezoid, 1e5, 1e8, 0, 1.0, 0, 0, nullptr, nullptr, nullptr,
                                     2, nullptr, nullptr, 0, nullptr),
            0);
  c[0] = c[1] = c[2] = 9;
  EXPECT_EQ(Calc_Cross_Section_Class(&none, 1e5, 1e8, 0, 1.0, 0, 0, &c[0], &c[1], &c[2], 2, nullptr,
                                     nullptr, 0, nullptr),
            -1);
  EXPECT_EQ(c[0] + c[1] + c[2], 27);
}

// Round bar d = 40: always class 1, from the web slot. Its stresses: I_y =
// pi d^4/64 = 125664 mm⁴, M = 1 kNm gives +-1e6*20/I_y = 159.15 N/mm².
TEST_F(SectionClassTest, RoundBarIsClassOne) {
  Profile_Record r = Checked(Parametric_Profile(PROFILE_TYPE_ROUND, 40, 0, 0, 0, 0, 0));
  Distribution d = Distribute(r, 0.0, 0.6e6, 0.8e6); // resultant 1 kNm
  EXPECT_NEAR(d.alpha[2], 0.5, 1e-12);
  EXPECT_NEAR(d.sigma[2], 159.15, 0.01);
  d = Distribute(r, 1e5, 1e6, 0.0); // sigma_0 = 79.58: -238.73 / +79.58
  EXPECT_NEAR(d.alpha[2], 238.73 / (238.73 + 79.58), 1e-4);
  EXPECT_NEAR(d.sigma[2], 238.73, 0.01);

  int c[3] = {9, 9, 9};
  double U = -1.0;
  EXPECT_EQ(Calc_Cross_Section_Class(&r, 1e4, 1e6, 0.0, 1.0, 0, 0, &c[0], &c[1], &c[2], 3, &U,
                                     stream, 2, ""),
            1);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 1);
  EXPECT_EQ(U, 0.0);
  // The heading's line is ended with the class.
  EXPECT_EQ(Text(),
            "Querschnittsklasse (¥ = 1.000),  c/t-Ausnutzung bzgl. Q-Klasse 3: Q-Klasse 1\n");
}

// Z 200: web d_w/t_w = 180/4.5 = 40, flange c/t = 60/10 = 6. Taken as wholly
// compressed in every load case, the web is class 3 (38 < 40 <= 42), where
// bending alone would give class 1.
TEST_F(SectionClassTest, ZSectionIsClassifiedCompressed) {
  Profile_Record z = Parametric_Profile(PROFILE_TYPE_Z, 200, 4.5, 124.5, 10, 0, 0);
  z.rolled = 1;
  z = Checked(z);
  ASSERT_NEAR(z.d_w, 180.0, 1e-9);
  ASSERT_NEAR(z.c_fo, 60.0, 1e-9);
  const double forces[][3] = {{0, 2e7, 0}, {0, 0, -5e6}, {-1e5, 2e7, 0}};
  for (const auto &f : forces) {
    int c[3] = {9, 9, 9};
    EXPECT_EQ(Calc_Cross_Section_Class(&z, f[0], f[1], f[2], 1.0, 0, 0, &c[0], &c[1], &c[2], 0,
                                       nullptr, nullptr, 0, nullptr),
              3);
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 3);
  }
  // The part texts show the compression limits.
  Calc_Cross_Section_Class(&z, 0, 2e7, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, stream,
                           2, nullptr);
  EXPECT_NE(Text().find("Steg\n  Q-Klasse 3 für ║ = 1.000,  c/t = 40.00 (beidseitig gestützt) < "
                        "42.00"),
            std::string::npos)
      << Show_Bytes(Text());
}

// Equal angle 120 x 8 without radii: c/t = 112/8 = 14 in both legs, class 3
// in compression (<= 14). Both legs wholly compressed: the angle conditions
// decide, h/t = 15 <= 15 (class 3) and (h + b)/2t = 15 > 11.5 (class 4).
TEST_F(SectionClassTest, CompressedAngleEndsThroughConditions) {
  Profile_Record l = Parametric_Profile(PROFILE_TYPE_ANGLE, 120, 8, 120, 8, 0, 0);
  l.rolled = 0;
  l = Checked(l);
  ASSERT_NEAR(l.c_fo, 112.0, 1e-9);
  ASSERT_NEAR(l.d_w, 112.0, 1e-9);
  int c[3] = {9, 9, 9};
  EXPECT_EQ(Calc_Cross_Section_Class(&l, 1e5, 0, 0, 1.0, 1, 0, &c[0], &c[1], &c[2], 3, nullptr,
                                     stream, 1, ""),
            4);
  EXPECT_EQ(c[0], 3);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 4);
  EXPECT_EQ(Text(), "Schenkel 2: Q-Klasse 3,  Ausnutzung U╬\\c/t╬r = 1.000\n"
                    "Schenkel 1: Q-Klasse 3,  Ausnutzung U╬\\c/t╬r = 1.000\n"
                    "L-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"
                    "Bedingung 1: Q-Klasse 3,  Ausnutzung U╬\\c/t╬r = 1.000\n"
                    "Bedingung 2: Q-Klasse 4,  Ausnutzung U╬\\c/t╬r = 1.304\n"
                    "Gesamt: Q-Klasse 4,  c/t-Ausnutzung U╬\\c/t╬r = 1.304  >  1  " +
                        std::string(Verdict_Not_Ok()) + "╬r  (bzgl. Querschnittsklasse 3)\n")
      << Show_Bytes(Text());

  // A stocky angle (c/t = 108/12 = 9, class 1) keeps its leg classes.
  Profile_Record stocky = Parametric_Profile(PROFILE_TYPE_ANGLE, 120, 12, 120, 12, 0, 0);
  stocky.rolled = 0;
  stocky = Checked(stocky);
  Restart();
  EXPECT_EQ(Calc_Cross_Section_Class(&stocky, 1e5, 0, 0, 1.0, 1, 0, &c[0], &c[1], &c[2], 0, nullptr,
                                     stream, 1, ""),
            1);
  EXPECT_EQ(Text().find("Bedingung"), std::string::npos);
  // The slender angle in bending has a leg in tension: no conditions.
  Restart();
  Calc_Cross_Section_Class(&l, 0, 5e6, 0, 1.0, 1, 0, &c[0], &c[1], &c[2], 0, nullptr, stream, 1,
                           "");
  EXPECT_EQ(Text().find("L-Profil auf Druck"), std::string::npos) << Show_Bytes(Text());
}

// Newer rules, welded doubly symmetric I 600 x 7 with flanges 500 x 12 (butt
// welds), S235, N = 500 kN and M_y = 700 kNm. A = 16032 mm², I_y =
// 1148.85e6 mm⁴. The web takes the plastic alpha 0.5 (1 + N/N_w), N_w =
// 576 * 7 * 235 = 947520 N: alpha = 0.763847, lim3 = 38/(0.608 + 0.343 psi +
// 0.049 psi²) = 75.00 with psi = -0.30916, d_w/t_w = 82.29: class 4. The
// flanges keep their elastic stresses: the bottom one is wholly compressed at
// 31.19 + 7e8 * 294/I_y = 210.32 N/mm², lim3 = 14 sqrt(235/210.32) = 14.80
// against c/t = 246.5/12 = 20.54: class 4; the top one is in tension.
TEST_F(SectionClassTest, NewerRulesPlasticWebAlphaKeepsSlenderPartsClassFour) {
  Profile_Record w = Parametric_Profile(PROFILE_TYPE_I, 600, 7, 500, 12, 500, 12);
  w.rolled = 0;
  w.weld_kind_o = w.weld_kind_u = 2;
  EC3_NAD_Version = 1;
  w = Checked(w);
  ASSERT_EQ(w.symmetric, 1);
  ASSERT_NEAR(w.d_w, 576.0, 1e-9);
  ASSERT_NEAR(w.c_fo, 246.5, 1e-9);
  ASSERT_NEAR(w.I_y, 1148.852736e6, 1.0);

  Distribution d = Distribute(w, 5e5, 7e8, 0.0);
  EXPECT_NEAR(d.alpha[2], 0.5 * (1.0 + 5e5 / 947520.0), 1e-12);
  EXPECT_EQ(d.sigma[2], 0.0);
  EXPECT_EQ(d.alpha[1], 1000.0);
  EXPECT_NEAR(d.sigma[1], 210.32, 0.01);
  EXPECT_EQ(d.alpha[0], 0.0);
  EXPECT_NEAR(d.sigma[0], -147.95, 0.01);

  int c[3] = {9, 9, 9};
  EXPECT_EQ(Calc_Cross_Section_Class(&w, 5e5, 7e8, 0.0, 1.0, 0, 0, &c[0], &c[1], &c[2], 0, nullptr,
                                     nullptr, 0, nullptr),
            4);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], 4);
  EXPECT_EQ(c[2], 4);

  // The web's plastic alpha: all compressed above N_w, none below -N_w.
  EXPECT_EQ(Distribute(w, 1e6, 7e8, 0.0).alpha[2], 1.0);
  EXPECT_EQ(Distribute(w, -1e6, 7e8, 0.0).alpha[2], 0.0);
  // Bending about z leaves the elastic distribution: the web's stress is
  // uniform, sigma_0 = N/A.
  d = Distribute(w, 5e5, 7e8, 1e6);
  EXPECT_NEAR(d.sigma[2], 5e5 / 16032.0 + 7e8 * 288.0 / 1148.852736e6, 0.01);
}

// Channel U 200 (b 75, t_f 11.5, t_w 8.5, r 11.5): the compressed flange
// governs under either sign of M_y, and the web's clear depth 154 mm is
// symmetric, so bending alone gives alpha 0.5.
TEST_F(SectionClassTest, ChannelFlangeTakesTheCompressedOne) {
  Profile_Record u = Parametric_Profile(PROFILE_TYPE_U, 200, 8.5, 75, 11.5, 0, 0);
  u.rolled = 1;
  u.r_o = 11.5;
  u = Checked(u);
  ASSERT_NEAR(u.c_fo, 55.0, 1e-9);
  for (double My : {2e7, -2e7}) {
    Distribution d = Distribute(u, 0.0, My, 0.0);
    EXPECT_EQ(d.alpha[0], 1000.0) << My;
    // sigma at the flange centre, z = 100 - 5.75 (I_y = 1910 cm⁴ of the
    // section tables; this model without toe radii 1969 cm⁴).
    EXPECT_NEAR(d.sigma[0], 2e7 * 94.25 / u.I_y, 1e-9) << My;
    EXPECT_NEAR(d.alpha[2], 0.5, 1e-12) << My;
    int c[3] = {9, 9, 9};
    EXPECT_EQ(Calc_Cross_Section_Class(&u, 0.0, My, 0.0, 1.0, 0, 0, &c[0], &c[1], &c[2], 0, nullptr,
                                       nullptr, 0, nullptr),
              1);
    EXPECT_EQ(c[0], 1) << My; // 55/11.5 = 4.78 <= 9
  }
}

// Welded box girder h 800, webs 10, flanges 500 x 12 with 60 mm overhangs:
// c/t = 480/12 = 40, d_w/t_w = 776/10 = 77.6, overhang 60/12 = 5. N = 1000 kN,
// M_y = 1000 kNm (A = 30400 mm², I_y = 3088.87e6 mm⁴): bottom flange
// compressed (40 > 38: class 3), webs alpha = 158.51/251.22 = 0.631 with
// lim2 = 456/(13 alpha - 1) = 63.3 and lim3 = 126/(psi + 2) = 89.0: class 3.
TEST_F(SectionClassTest, ClassChecksByMethod) {
  Profile_Record b = Parametric_Profile(PROFILE_TYPE_BOX, 800, 10, 500, 12, 500, 12);
  b.rolled = 0;
  b.overhang_o = b.overhang_u = 60;
  b = Checked(b);
  int c[3] = {9, 9, 9};
  EXPECT_EQ(Calc_Cross_Section_Class(&b, 1e6, 1e9, 0.0, 1.0, 1, 0, &c[0], &c[1], &c[2], 0, nullptr,
                                     nullptr, 0, nullptr),
            3);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], 3);
  EXPECT_EQ(c[2], 3);
  Distribution d = Distribute(b, 1e6, 1e9, 0.0);
  EXPECT_NEAR(d.alpha[2], 158.51 / 251.22, 1e-4);

  const std::string red = std::string(" ") + Markup_Red_On() + "╬H>╬r" + Markup_Color_Off() + " ";
  const std::string required =
      std::string("  ê  genauer Nachweis erforderlich ") + Verdict_Red_Mark() + "\n";
  const std::string ok = std::string("  ") + Verdict_Ok_Violet() + "\n";

  EXPECT_EQ(Check_Class_For_Method(&b, 1, 1e6, 1e9, 0.0, 1.0, 0, 0, stream, 2), 1);
  EXPECT_EQ(Text(), "Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2\n"
                    "Q-Klasse des Profils 3" +
                        red + "2" + required);
  Restart();
  EXPECT_EQ(Check_Class_For_Method(&b, 0, 1e6, 1e9, 0.0, 1.0, 0, 0, stream, 1), 0);
  EXPECT_EQ(Text(), "Q-Klasse des Profils 3 ¾ 3" + ok);
  Restart();
  EXPECT_EQ(Check_Web_Plate_Class_For_Method(&b, 1, 1e6, 1e9, 0.0, 1.0, stream, 1), 1);
  EXPECT_EQ(Text(), "Plattenbeulen: Q-Klasse des Stegblechs 3" + red + "2" + required);
  Restart();
  EXPECT_EQ(Check_Profile_Class_For_Method(&b, 0, 1e6, 1e9, 0.0, 1.0, stream, 1), 0);
  EXPECT_EQ(Text(), "Plattenbeulen: Q-Klasse des Profils 3 ¾ 3" + ok);
  // No forces: class 0, the plate-buckling check stays silent; a negative
  // method checks nothing.
  Restart();
  EXPECT_EQ(Check_Profile_Class_For_Method(&b, 1, 0.0, 0.0, 0.0, 1.0, stream, 1), 0);
  EXPECT_EQ(Check_Class_For_Method(&b, -1, 1e6, 1e9, 0.0, 1.0, 0, 0, stream, 2), 0);
  EXPECT_EQ(Check_Web_Plate_Class_For_Method(&b, -1, 1e6, 1e9, 0.0, 1.0, stream, 2), 0);
  EXPECT_EQ(Bytes(), "");
  // Without a document only the result.
  EXPECT_EQ(Check_Profile_Class_For_Method(&b, 1, 1e6, 1e9, 0.0, 1.0, nullptr, 2), 1);
}

// The standard-E flag computes epsilon with E = 210000 and gives the
// material its own E back: E = 200000 alone gives sqrt(200/210) = 0.976.
TEST_F(SectionClassTest, StandardEFlagRestoresTheMaterialsE) {
  Profile_Record p = IPE300();
  p.material.E = 200000.0;
  Calc_Cross_Section_Class(&p, 0.0, 1e8, 0.0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr,
                           stream, 2, "");
  EXPECT_EQ(Text().substr(0, 31), "Querschnittsklasse (¥ = 0.976)\n");
  Restart();
  Calc_Cross_Section_Class(&p, 0.0, 1e8, 0.0, 1.0, 0, 1, nullptr, nullptr, nullptr, 0, nullptr,
                           stream, 2, "");
  EXPECT_EQ(Text().substr(0, 31), "Querschnittsklasse (¥ = 1.000)\n");
  EXPECT_EQ(p.material.E, 200000.0);
  // Also on the early returns.
  Profile_Record none = p;
  none.type = PROFILE_TYPE_NONE;
  Calc_Cross_Section_Class(&none, 0.0, 1e8, 0.0, 1.0, 0, 1, nullptr, nullptr, nullptr, 0, nullptr,
                           nullptr, 0, nullptr);
  EXPECT_EQ(none.material.E, 200000.0);
  EXPECT_EQ(Check_Class_For_Method(&p, 1, 0.0, 1e8, 0.0, 1.0, 0, 1, nullptr, 0), 0);
  EXPECT_EQ(p.material.E, 200000.0);
}

class ShearBucklingTest : public SectionClassTest {
protected:
  void SetUp() override {
    SectionClassTest::SetUp();
    Reset_NAD_Module();
  }
  void TearDown() override {
    Reset_NAD_Module();
    SectionClassTest::TearDown();
  }
};

// limit = 72 eps/eta: S235 with eta 1.2 gives 60, S355 (eps 0.8136) with
// eta 1.2 gives 48.82 and with eta 1.0 58.58.
TEST_F(ShearBucklingTest, LimitAndTexts) {
  NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  ASSERT_NE(nad, nullptr);
  nad->ec3_8.eta = 1.2;
  const double boundary = 72.0 * Calc_Epsilon(235.0, 210000.0, nullptr) / 1.2 + 0.001;
  struct Case {
    double h_p, t_p, f_y, eta;
    int result;
  } cases[] = {
      {boundary, 1.0, 235, 1.2, 0}, {60.0011, 1.0, 235, 1.2, 1}, {600, 10, 235, 1.2, 0},
      {100, 0, 235, 1.2, 1},        {500, 10, 355, 1.2, 1},      {500, 10, 355, 1.0, 0},
  };
  for (const Case &c : cases) {
    nad->ec3_8.eta = c.eta;
    EXPECT_EQ(Check_Shear_Buckling(c.h_p, c.t_p, c.f_y, 210000.0, nullptr, 0), c.result)
        << c.h_p << " / " << c.t_p << " fy " << c.f_y << " eta " << c.eta;
  }

  nad->ec3_8.eta = 1.2;
  EXPECT_EQ(Check_Shear_Buckling(600, 10, 235, 210000, stream, 2), 0);
  EXPECT_EQ(Text(), std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 60.00 ¾ 72") + Mult_Dot +
                        "¥/┴ = 60.00,  h╬\\p╬r = 600.0 mm,  t╬\\p╬r = 10.0 mm  " +
                        Verdict_Ok_Violet() + "\n");
  Restart();
  EXPECT_EQ(Check_Shear_Buckling(500, 10, 355, 210000, stream, 1), 1);
  EXPECT_EQ(Text(), std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 50.00 ") + Markup_Red_On() +
                        "╬H>╬r" + Markup_Color_Off() + " 72" + Mult_Dot +
                        "¥/┴ = 48.82  ê  genauer Nachweis erforderlich " + Verdict_Red_Mark() +
                        "\n");
}

TEST_F(SectionClassTest, FlangeTooNarrow) {
  EXPECT_EQ(Is_Profile_Flange_Too_Narrow(nullptr), 0);
  Profile_Record catalogue = IPE300();
  EXPECT_EQ(Is_Profile_Flange_Too_Narrow(&catalogue), 0);
  // Web 10 mm: a fillet weld a = 5 needs 10 + 2 sqrt(2) 5 = 24.14 mm, and two
  // web thicknesses more: 44.14 mm.
  struct Case {
    int type, rolled, weld_kind_o;
    double b_fo, b_fu, r, a;
    int result;
  } cases[] = {
      {PROFILE_TYPE_I, 0, 0, 40, 100, 0, 5, 1},  {PROFILE_TYPE_I, 0, 0, 44.2, 44.2, 0, 5, 0},
      {PROFILE_TYPE_I, 0, 2, 40, 100, 0, 5, 0},  {PROFILE_TYPE_H, 0, 0, 100, 44.1, 0, 5, 1},
      {PROFILE_TYPE_W, 1, 0, 45, 100, 10, 0, 1}, {PROFILE_TYPE_W, 1, 0, 50, 50, 10, 0, 0},
      {PROFILE_TYPE_T, 0, 0, 40, 0, 0, 5, 0},    {PROFILE_TYPE_BOX, 0, 0, 40, 40, 0, 5, 0},
  };
  for (const Case &c : cases) {
    Profile_Record p = Parametric_Profile(c.type, 300, 10, c.b_fo, 10, c.b_fu, 10);
    p.rolled = c.rolled;
    p.weld_kind_o = c.weld_kind_o;
    p.r_o = p.r_u = c.r;
    p.a_o = p.a_u = c.a;
    EXPECT_EQ(Is_Profile_Flange_Too_Narrow(&p), c.result)
        << "type " << c.type << " b " << c.b_fo << "/" << c.b_fu;
  }
}

// The printed class texts at detail 1 and 2 (reference class 3, with the
// enlarged class-3 limits of the stresses below f_y).
TEST_F(SectionClassTest, PrintedTextsGolden) {
  Profile_Record p = IPE300();
  for (int detail : {1, 2})
    Calc_Cross_Section_Class(&p, 3e5, 1e8, 0.0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr,
                             stream, detail, " des Trägers");
  Expect_Golden(Bytes(), "stahl_ec3/section_class_ipe300.oli");

  Restart();
  Profile_Record b = Parametric_Profile(PROFILE_TYPE_BOX, 800, 10, 500, 12, 500, 12);
  b.rolled = 0;
  b.overhang_o = b.overhang_u = 60;
  b = Checked(b);
  for (int detail : {1, 2})
    Calc_Cross_Section_Class(&b, 1e6, 1e9, 0.0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr,
                             stream, detail, "");
  Expect_Golden(Bytes(), "stahl_ec3/section_class_box.oli");
}
