// Cross-section check at a cut by method: the hand check of stocky bars
// against hand-computed stresses, the dispatch with its refusals, warping
// notes and grade test, the library verification against EN 1993-1-1 hand
// values and section tables, the c/t check, and golden lists of HE 300 B.
#include "stahl_ec3/cut_check/cut_check_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "material/stbmat.h"
#include "orvantextr/stguete.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/profile_fixture.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Untouched = -7.0;

// The eight result slots, preset so that a slot left alone shows.
struct Slots {
  double v[8] = {Untouched, Untouched, Untouched, Untouched,
                 Untouched, Untouched, Untouched, Untouched};
  double &U_max() { return v[0]; }
  double &U() { return v[1]; }
  double &U_ct() { return v[2]; }
  double &sigma_max() { return v[3]; }
  double &sigma_min() { return v[4]; }
  double &tau() { return v[5]; }
  double &sigma_v() { return v[6]; }
  double &M_pl() { return v[7]; }
  bool All_Untouched() const {
    for (double x : v)
      if (x != Untouched) return false;
    return true;
  }
};

// Forces in the order N, M_y, M_z, V_y, V_z, T_t, T_w, B.
struct Forces {
  double f[CUT_FORCE_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0};
};

Forces Load(double N, double My, double Mz = 0, double Vy = 0, double Vz = 0, double Tt = 0,
            double Tw = 0, double B = 0) {
  Forces f;
  const double v[CUT_FORCE_COUNT] = {N, My, Mz, Vy, Vz, Tt, Tw, B};
  for (int i = 0; i < CUT_FORCE_COUNT; i++) f.f[i] = v[i];
  return f;
}

class CutCheckMethodTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Profile_Catalogue_State();
    saved_version = EC3_NAD_Version;
    Set_EC3_NAD_Version(0);
  }
  void TearDown() override {
    Set_EC3_NAD_Version(saved_version);
    Reset_Profile_Catalogue_State();
    Oli_Writer_Test::TearDown();
  }
  int Check(Profile_Record *p, int method, const Forces &f, Slots *s, FILE *doc, int detail,
            int verify = 1, bool with_ct = true) {
    const double *q = f.f;
    return Check_Cross_Section_By_Method(
        p, 1.0, verify, method, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], &s->U_max(),
        &s->U(), with_ct ? &s->U_ct() : nullptr, &s->sigma_max(), &s->sigma_min(), &s->tau(),
        &s->sigma_v(), &s->M_pl(), doc, detail);
  }

  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  int saved_version = 0;
};

// A parametric profile in S 235, checked.
Profile_Record Parametric(int type, double h, double t_w, double b = 0, double t_f = 0) {
  return Checked_Parametric_Profile(type, h, t_w, b, t_f);
}

// A catalogue profile in S 235, checked.
Profile_Record Catalogue(int type, const char *name) {
  Profile_Record p;
  Init_Catalogue_Profile(&p, type, name);
  return p;
}

bool Has(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

} // namespace

// ------------------------------------------------------ hand check of bars

// Stresses of stocky flats and round bars by hand (mm, N): sigma = N/A +
// M/W, tau = 1.5 V/A (flat) or 4/3 V/A (round) plus T/W_t.
TEST_F(CutCheckMethodTest, StockyBarsTakeTheHandFormulas) {
  const double A_round = Pi * 20 * 20, I_round = Pi * 40 * 40 * 40 * 40 / 64;
  const double Wt_round = Pi / 2 * 20 * 20 * 20;
  // Flat 50 x 20: n = 2.5 gives beta = (0.246 + 0.267) / 2, W_t = beta 50 20².
  const double Wt_flat = 0.2565 * 50 * 20 * 20;
  struct Case {
    const char *what;
    int type;
    double h, t;
    Forces f;
    double sigma_1, sigma_2, tau, sigma_v;
  } cases[] = {
      {"shear on a flat", 1, 50, 20, Load(0, 0, 0, 0, 10), 0, 0, 15.0, std::sqrt(3.0) * 15},
      // N acts with the largest shear stress: sqrt(20² + 3 15²), not max(20, 25.98).
      {"shear and tension on a flat", 1, 50, 20, Load(20, 0, 0, 0, 10), 20, 20, 15.0,
       std::sqrt(20.0 * 20 + 3 * 15.0 * 15)},
      {"M_z on a flat 40 x 10", 1, 40, 10, Load(0, 0, 0.02), 30, -30, 0, 30},
      {"N and M_y on a flat 50 x 20", 1, 50, 20, Load(-100, 0.5), -40, -160, 0, 160},
      {"torsion of a flat", 1, 50, 20, Load(0, 0, 0, 0, 0, 0.1), 0, 0, 1e5 / Wt_flat,
       std::sqrt(3.0) * 1e5 / Wt_flat},
      {"round bar bends about the resultant", 2, 40, 0, Load(0, 0, 0.5), 0.5e6 / I_round * 20,
       -0.5e6 / I_round * 20, 0, 0.5e6 / I_round * 20},
      {"round bar, resultant shear and torsion", 2, 40, 0, Load(0, 0, 0, 3, 4, 0.1), 0, 0,
       4000.0 / 3 * 5 / A_round + 1e5 / Wt_round,
       std::sqrt(3.0) * (4000.0 / 3 * 5 / A_round + 1e5 / Wt_round)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Profile_Record p = Parametric(c.type, c.h, c.t);
    Slots s;
    EXPECT_EQ(Cut_Check_Done, Check(&p, 0, c.f, &s, nullptr, 2, 1, false));
    EXPECT_NEAR(c.sigma_1, s.sigma_max(), 1e-6);
    EXPECT_NEAR(c.sigma_2, s.sigma_min(), 1e-6);
    EXPECT_NEAR(c.tau, s.tau(), 0.002 * c.tau + 1e-9);
    EXPECT_NEAR(c.sigma_v, s.sigma_v(), 0.002 * c.sigma_v + 1e-9);
    EXPECT_NEAR(c.sigma_v / 235.0, s.U(), 0.002 * s.U() + 1e-9);
    EXPECT_EQ(s.U(), s.U_max());
    EXPECT_EQ(Untouched, s.U_ct());
    EXPECT_EQ(0.0, s.M_pl());
  }
}

TEST_F(CutCheckMethodTest, HandCheckListsForcesStressesAndTheVerdict) {
  Profile_Record p = Parametric(1, 50, 20);
  Slots s;
  Check(&p, 0, Load(0, 0, 0, 0, 10), &s, stream, 2, 1, false);
  const std::string ok = Verdict_Ok();
  EXPECT_EQ("elastischer Spannungsnachweis für  V╬\\z,Ed╬r = 10.00 kN\n"
            "elastische Spannungen: min / max ╠╬\\x╬r = 0.00 / 0.00 N/mm², max Í = 15.00 N/mm²,  "
            "max ╠╬\\v╬r = 25.98 N/mm²\n"
            "zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.0 N/mm²\n"
            "Nachweis: ╬t╠╬\\v╬r = 25.98 N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U╬\\╠v╬r = "
            "0.111  <  1  " +
                ok + "\n",
            Text());
  // Detail 0: the verdict line alone; five forces break after the fourth.
  Restart();
  Check(&p, 0, Load(0, 0, 0, 0, 10), &s, stream, 0, 1, false);
  EXPECT_EQ("╠╬\\v╬r = 25.98 N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U = 0.111  <  1  " + ok + "\n",
            Text());
  Restart();
  Check(&p, 0, Load(1, 0.1, 0.01, 1, 1), &s, stream, 1, 1, false);
  EXPECT_EQ(0u, Text().find("elastischer Spannungsnachweis für  N╬\\Ed╬r = 1.00 kN, M╬\\y,Ed╬r = "
                            "0.10 kNm, V╬\\z,Ed╬r = 1.00 kN, M╬\\z,Ed╬r = 0.01 kNm\n  V╬\\y,Ed╬r "
                            "= 1.00 kN\nNachweis: ╬t"))
      << Show_Bytes(Text());
  // A round bar names no axis: the resultant moment stands in for M_y.
  Profile_Record round = Parametric(2, 40, 0);
  Restart();
  Check(&round, 0, Load(0, 0, 0.5), &s, stream, 1, 1, false);
  EXPECT_EQ(0u, Text().find("elastischer Spannungsnachweis für  M╬\\,Ed╬r = 0.50 kNm\n"));
}

TEST_F(CutCheckMethodTest, HandCheckWithClassCheckWritesTheClassFirst) {
  Profile_Record p = Parametric(1, 50, 20);
  Slots s;
  EXPECT_EQ(Cut_Check_Done, Check(&p, 0, Load(-100, 0.5, 0, 0, 10), &s, stream, 2));
  const std::string text = Text();
  ASSERT_GT(s.U_ct(), 0.001);
  EXPECT_EQ(std::max(s.U(), s.U_ct()), s.U_max());
  EXPECT_LT(text.find("c/t"), text.find("elastischer Spannungsnachweis")) << Show_Bytes(text);
  EXPECT_TRUE(Has(text, "Ausnutzungen: Tragfähigkeit U╬\\╠╬r = 0.681")) << Show_Bytes(text);
  EXPECT_TRUE(Has(text, "(bzgl. Querschnittsklasse 3)\n")) << Show_Bytes(text);
}

// ------------------------------------------------------------- dispatch

TEST_F(CutCheckMethodTest, NothingToVerify) {
  Profile_Record p = Catalogue(5, "HE300B");
  Slots s;
  // 0.009 kN lies below the threshold of N and counts as 0.
  EXPECT_EQ(0, Check(&p, 0, Load(0.009, 0.00005), &s, stream, 1));
  EXPECT_EQ(std::string("Schnittgrößen = 0: Nachweis nicht erforderlich ") + Verdict_Violet_Mark() +
                "\n",
            Text());
  EXPECT_TRUE(s.All_Untouched());
  // Without verification the section is computed all the same.
  Slots t;
  EXPECT_TRUE(Check(&p, 0, Load(0, 0), &t, nullptr, 1, 0) & Cut_Check_Done);
}

TEST_F(CutCheckMethodTest, PlasticMethodRefusesBarsHollowAndSektanSections) {
  Profile_Record sektan = Parametric(4, 300, 10, 150, 12);
  sektan.profile_class = PROFILE_CLASS_IMPORTED;
  struct Case {
    const char *what;
    Profile_Record p;
    const char *text;
  } cases[] = {
      {"flat", Parametric(1, 50, 10), "plastischer Nachweis für dieses Profil nicht möglich "},
      {"round bar", Parametric(2, 40, 0), "plastischer Nachweis für dieses Profil nicht möglich "},
      {"rectangular hollow", Parametric(8, 200, 8, 100, 8),
       "plastischer Nachweis für dieses Profil nicht möglich "},
      {"tube", Parametric(9, 168.3, 8), "plastischer Nachweis für dieses Profil nicht möglich "},
      {"Sektan", sektan, "Sektan-Profil: Nachweis nicht möglich "},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Slots s;
    EXPECT_EQ(0, Check(&c.p, 1, Load(-100, 5), &s, stream, 1));
    EXPECT_EQ(std::string(c.text) + Verdict_Red_Mark() + "\n", Text());
    EXPECT_TRUE(s.All_Untouched());
    // The elastic method verifies them (the imported section has no file here).
    if (c.p.profile_class == PROFILE_CLASS_IMPORTED) continue;
    Slots e;
    EXPECT_TRUE(Check(&c.p, 0, Load(-100, 5), &e, nullptr, 1) & Cut_Check_Done);
    EXPECT_GT(e.U(), 0.0);
  }
}

TEST_F(CutCheckMethodTest, ElasticFlatsByRatio) {
  // Ratio 5: the hand check, whose force list names the design values.
  Profile_Record stocky = Parametric(1, 50, 10);
  Slots s;
  EXPECT_EQ(Cut_Check_Done, Check(&stocky, 0, Load(0, 1), &s, stream, 1, 1, false));
  EXPECT_EQ(0u, Text().find("elastischer Spannungsnachweis für  M╬\\y,Ed╬r = 1.00 kNm\n"));
  // Flat 60 x 10 under M_y goes to the library in the thin-walled model 2,
  // under M_y and M_z in the plain model; sigma = M_y/W_y + M_z/W_z with
  // W_y = 10 60²/6 = 6000 mm³ and W_z = 60 10²/6 = 1000 mm³.
  Profile_Record slender = Parametric(1, 60, 10);
  struct Case {
    Forces f;
    int mode;
    double sigma;
  } cases[] = {{Load(0, 1), 2, 1e6 / 6000}, {Load(0, 1, 0.1), 1, 1e6 / 6000 + 1e5 / 1000}};
  for (const Case &c : cases) {
    EXPECT_EQ(c.mode, Select_Cut_Check_Section_Mode(&slender, 0, c.f.f));
    Restart();
    Slots t;
    EXPECT_TRUE(Check(&slender, 0, c.f, &t, stream, 1, 1, false) & Cut_Check_Done);
    EXPECT_EQ(0u, Text().find("elastischer Spannungsnachweis für  M╬\\y╬r = 1.00 kNm"));
    EXPECT_NEAR(c.sigma, t.sigma_max(), 1e-3 * c.sigma);
    EXPECT_NEAR(c.sigma / 235, t.U(), 1e-3);
  }
  // An upright flat under M_z alone takes model 3; the plastic method none.
  Profile_Record upright = Parametric(1, 10, 60);
  EXPECT_EQ(3, Select_Cut_Check_Section_Mode(&upright, 0, Load(0, 0, 1).f));
  EXPECT_EQ(0, Select_Cut_Check_Section_Mode(&slender, 1, Load(0, 1).f));
}

TEST_F(CutCheckMethodTest, WarpingForcesOfBarsAndHollowSectionsAreDropped) {
  Profile_Record tube = Parametric(9, 168.3, 8);
  const std::string note = "Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                           "berücksichtigt.\n";
  struct Case {
    double Tw;
    bool noted;
  } cases[] = {{0.5, true}, {0.0002, true}, {0.00009, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Tw);
    Restart();
    Slots s;
    EXPECT_TRUE(Check(&tube, 0, Load(0, 10, 0, 0, 0, 0, c.Tw), &s, stream, 1) & Cut_Check_Done);
    const std::string text = Text();
    EXPECT_EQ(c.noted ? 0u : std::string::npos, text.find(note)) << Show_Bytes(text);
    // The library gets no warping moment.
    EXPECT_FALSE(Has(text, "T╬\\ð")) << Show_Bytes(text);
  }
  // Flats and round bars are noted too; an open section keeps its forces.
  Profile_Record flat = Parametric(1, 50, 10), round = Parametric(2, 40, 0);
  Slots s;
  Restart();
  Check(&flat, 0, Load(0, 0.1, 0, 0, 0, 0, 0, 0.001), &s, stream, 1);
  EXPECT_EQ(0u, Text().find("Flachstahl: Wölbkrafttorsion"));
  Restart();
  Check(&round, 0, Load(0, 0.1, 0, 0, 0, 0, 0.01), &s, stream, 1);
  EXPECT_EQ(0u, Text().find("Rundstahl: Wölbkrafttorsion"));
  Profile_Record he = Catalogue(5, "HE300B");
  Restart();
  Check(&he, 0, Load(0, 10, 0, 0, 0, 0, 0.5), &s, stream, 1);
  EXPECT_EQ(0u, Text().find("elastischer Spannungsnachweis für  M╬\\y╬r = 10.00 kNm, "
                            "T╬\\ð╬r = 0.50 kNm\n"))
      << Show_Bytes(Text());
}

TEST_F(CutCheckMethodTest, GradeValueOffTheLibrarysStopsTheCheck) {
  Profile_Record p = Parametric(1, 60, 10);
  p.material.design_fy = 236.5; // S 235 is 235 in the library
  Slots s;
  EXPECT_EQ(Cut_Check_Grade_Mismatch, Check(&p, 0, Load(0, 1), &s, stream, 2));
  EXPECT_EQ("", Bytes());
  EXPECT_TRUE(s.All_Untouched());
  p.material.design_fy = 235.9;
  EXPECT_TRUE(Check(&p, 0, Load(0, 1), &s, nullptr, 2) & Cut_Check_Done);
}

// S 460 under the newer rules: the library gets the program's design values
// as the user grade while it runs; the flag is given back afterwards.
TEST_F(CutCheckMethodTest, HighStrengthSteelGoesAsUserGradeUnderTheNewerRules) {
  const int s460 = 7;
  ASSERT_TRUE(Is_Grade_S460(s460));
  // A stale design value of 470 N/mm² on a standard grade.
  auto Make = [&]() {
    Profile_Record p = Catalogue(5, "HE300B");
    p.material.grade = s460;
    p.material.user_defined = 0;
    Calc_Steel_Material_Design_Values(&p.material, Get_Profile_Max_Thickness(&p), nullptr, 0, "");
    p.material.design_fy = 470;
    return p;
  };
  Slots s;
  Profile_Record old_rules = Make();
  EXPECT_EQ(Cut_Check_Grade_Mismatch, Check(&old_rules, 0, Load(-100, 100), &s, nullptr, 1));

  Set_EC3_NAD_Version(1);
  // The user grade slot holds other values before.
  Profile_Record other = Parametric(1, 50, 10);
  other.material.user_defined = 1;
  other.material.design_fy = 123;
  ASSERT_NE(nullptr, Build_Profile_Section_Descriptor(&other, 0));
  Profile_Record p = Make();
  EXPECT_TRUE(Check(&p, 0, Load(-100, 100), &s, nullptr, 1) & Cut_Check_Done);
  EXPECT_EQ(0, p.material.user_defined);
  Steel_Material_Record table = p.material;
  Calc_Steel_Material_Design_Values(&table, Get_Profile_Max_Thickness(&p), nullptr, 0, "");
  EXPECT_EQ(table.design_fy, p.material.design_fy); // recomputed, and kept
  EXPECT_EQ(460.0, p.material.design_fy);
  Steel_Material_Record as_user = p.material;
  as_user.user_defined = 1;
  EXPECT_EQ(460.0, Get_StGuete_Fy(Get_Profile_Grade_Catalogue_Id(&as_user), 19.0));
  // sigma_v,Rd of the library is the user grade's 460 N/mm².
  EXPECT_NEAR(s.sigma_v() / 460.0, s.U(), 1e-9);
}

// IPE 300 elastic: sigma = N/A + M_y/W_el,y with A = 53.81 cm², W_el,y =
// 557.1 cm³ of the section tables.
TEST_F(CutCheckMethodTest, ElasticLibraryCheckOfIPE300) {
  Profile_Record p = Catalogue(4, "IPE300");
  Slots s;
  EXPECT_TRUE(Check(&p, 0, Load(-200, 50), &s, nullptr, 1) & Cut_Check_Done);
  const double sigma = 200e3 / 5381 + 50e6 / 557.1e3;
  EXPECT_NEAR(-sigma, s.sigma_min(), 0.005 * sigma);
  EXPECT_NEAR(-200e3 / 5381 + 50e6 / 557.1e3, s.sigma_max(), 0.005 * sigma);
  EXPECT_NEAR(sigma / 235, s.U(), 0.005);
  EXPECT_NEAR(s.sigma_v(), sigma, 0.005 * sigma);
  EXPECT_GE(s.U_max(), s.U());
  EXPECT_EQ(0.0, s.M_pl());
}

// HE 300 B plastic under M_y: M_pl,Rd = W_pl,y f_y = 1869 cm³ 23.5 kN/cm² =
// 439.2 kNm of the tables; the three-plate model without roots lies a few
// per cent below.
TEST_F(CutCheckMethodTest, PlasticLibraryCheckOfHE300B) {
  Profile_Record p = Catalogue(5, "HE300B");
  Slots s;
  const int flags = Check(&p, 1, Load(0, 300), &s, nullptr, 1);
  EXPECT_TRUE(flags & Cut_Check_Done);
  EXPECT_TRUE(flags & Cut_Check_Plastic_Ok);
  const double M_pl = 1869 * 23.5 / 100;
  EXPECT_NEAR(300 / M_pl, s.U(), 0.04 * 300 / M_pl);
  EXPECT_NEAR(M_pl, s.M_pl(), 0.04 * M_pl);
  EXPECT_LT(s.M_pl(), M_pl);
  // The flanges carry no bending moment of their own: no flange bending line.
  Slots d;
  Check(&p, 1, Load(0, 300), &d, stream, 2);
  const std::string table = Text();
  EXPECT_TRUE(Has(table, "Obergurt: ")) << Show_Bytes(table);
  EXPECT_FALSE(Has(table, "Gurtbiegung")) << Show_Bytes(table);
  EXPECT_FALSE(Has(table, "keine weitere Lastaufnahme")) << Show_Bytes(table);
  for (int i = 0; i < 8; i++) EXPECT_EQ(s.v[i], d.v[i]) << i;
  Restart();
  // Only computing: the limit moment line, and no utilisations.
  Slots c;
  EXPECT_TRUE(Check(&p, 1, Load(0, 300), &c, stream, 1, 0, false) & Cut_Check_Plastic_Ok);
  EXPECT_EQ("plastische Spannungen für  M╬\\y╬r = 300.00 kNm\nplastisches Grenzmoment: "
            "M╬\\pl,N,Q╬r = " +
                std::string(Format_Short_Text("%.2lf", s.M_pl())) + " kNm\n",
            Text());
  EXPECT_EQ(0.0, c.U());
  EXPECT_EQ(0.0, c.U_max());
  EXPECT_EQ(0.0, c.sigma_v());
  EXPECT_EQ(s.M_pl(), c.M_pl());
}

// A box girder has no partial-internal-forces model: under the plastic
// method the elastic checks verify it, which the caller accepts.
TEST_F(CutCheckMethodTest, PlasticMethodAcceptsAnotherProcedure) {
  Profile_Record box = Parametric(16, 400, 12, 400, 20);
  Slots s, q;
  const int flags = Check(&box, 1, Load(-1000, 200), &s, stream, 2);
  EXPECT_EQ(flags, Check(&box, 1, Load(-1000, 200), &q, nullptr, 2));
  EXPECT_TRUE(flags & Cut_Check_Done);
  EXPECT_TRUE(flags & Cut_Check_Plastic_Ok);
  const std::string text = Text();
  EXPECT_TRUE(Has(text, std::string("Der Querschnitt kann plastisch nicht nachgewiesen werden ") +
                            Verdict_Red_Mark() + "\nelastische Spannungen: "))
      << Show_Bytes(text);
  for (int i = 0; i < 8; i++) EXPECT_EQ(s.v[i], q.v[i]) << i;
  // Only computing: the flags do not depend on the document either.
  Restart();
  const int computed = Check(&box, 1, Load(-1000, 200), &s, stream, 2, 0);
  EXPECT_TRUE(computed & Cut_Check_Plastic_Ok);
  EXPECT_EQ(computed, Check(&box, 1, Load(-1000, 200), &q, nullptr, 2, 0));
}

// Golden lists of HE 300 B under both methods at detail 0, 1 and 2; the
// results are the same without a document.
TEST_F(CutCheckMethodTest, GoldenListsOfHE300B) {
  const Forces f = Load(-500, 200, 20, 5, 100, 1, 0.5, 0.2);
  const char *names[2] = {"stahl_ec3/cut_method_he300b_elastic.oli",
                          "stahl_ec3/cut_method_he300b_plastic.oli"};
  for (int method = 0; method < 2; method++) {
    SCOPED_TRACE(method);
    Restart();
    Slots silent;
    Profile_Record q = Catalogue(5, "HE300B");
    const int silent_flags = Check(&q, method, f, &silent, nullptr, 2);
    for (int detail = 0; detail <= 2; detail++) {
      Profile_Record p = Catalogue(5, "HE300B");
      Slots s;
      EXPECT_EQ(silent_flags, Check(&p, method, f, &s, stream, detail));
      for (int i = 0; i < 8; i++) EXPECT_EQ(silent.v[i], s.v[i]) << detail << " slot " << i;
      End_OLI_Text(stream);
    }
    Expect_Golden(Bytes(), names[method]);
  }
}

// -------------------------------------------------------- library directly

// With the library's own c/t check on (option w9): a box girder's outstand
// ratio is dropped, and a flat in the model whose walls meet counts each
// wall once: c/t = 60/10 against 42 epsilon (uniform compression beyond
// f_yd, so no increase of epsilon).
TEST_F(CutCheckMethodTest, LibraryCTValuesOfBoxGirdersAndFlatModels) {
  const int options[CUT_LIBRARY_OPTION_COUNT] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 1};
  Profile_Record box = Parametric(16, 400, 12, 400, 20);
  box.overhang_o = box.overhang_u = 50;
  Check_Profile_Record(&box, nullptr, 0, "");
  Slots s;
  const Section_Descriptor *d = Build_Profile_Section_Descriptor(&box, 1);
  ASSERT_NE(nullptr, d);
  int flags = Run_Library_Cross_Section_Check(
      CUT_MATERIAL_STEEL, d, options, 1.0, 1, 0, Load(-1000, 200).f, &s.U_max(), &s.U(), &s.U_ct(),
      &s.sigma_max(), &s.sigma_min(), &s.tau(), &s.sigma_v(), &s.M_pl(), stream, 2);
  EXPECT_TRUE(flags & Cut_Check_Done);
  std::string text = Text();
  EXPECT_TRUE(Has(text, "c/t-Verhältnis (bzgl. Querschnittsklasse 3):\n╬tbeidseitig gestützt: "))
      << Show_Bytes(text);
  EXPECT_FALSE(Has(text, "einseitig gestützt")) << Show_Bytes(text);
  EXPECT_FALSE(Has(text, "gesamt: ")) << Show_Bytes(text);

  Profile_Record flat = Parametric(1, 60, 10);
  d = Build_Profile_Section_Descriptor(&flat, 2);
  ASSERT_NE(nullptr, d);
  Restart();
  flags = Run_Library_Cross_Section_Check(
      CUT_MATERIAL_STEEL, d, options, 1.0, 1, 0, Load(-1000, 0).f, &s.U_max(), &s.U(), &s.U_ct(),
      &s.sigma_max(), &s.sigma_min(), &s.tau(), &s.sigma_v(), &s.M_pl(), stream, 1);
  EXPECT_TRUE(flags & Cut_Check_Done);
  EXPECT_NEAR(6.0 / 42.0, s.U_ct(), 1e-4);
  EXPECT_NEAR(1e6 / 600 / 235, s.U(), 1e-6);
}

// A request that cannot be built is not verified (the library would take
// it for a section of given values, all zero).
TEST_F(CutCheckMethodTest, LibraryWithoutSectionIsNotVerified) {
  const int options[CUT_LIBRARY_OPTION_COUNT] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  Slots s;
  EXPECT_EQ(0, Run_Library_Cross_Section_Check(CUT_MATERIAL_STEEL, nullptr, options, 1.0, 1, 0,
                                               Load(-100, 0).f, &s.U_max(), &s.U(), &s.U_ct(),
                                               &s.sigma_max(), &s.sigma_min(), &s.tau(),
                                               &s.sigma_v(), &s.M_pl(), stream, 1));
  EXPECT_EQ("elastischer Spannungsnachweis für  N = -100.00 kN\nNachweis wurde nicht geführt\n",
            Text());
  EXPECT_TRUE(s.All_Untouched());
  EXPECT_EQ(0, OLI_Writer.tabs.count); // the header's tab is given back
}

TEST_F(CutCheckMethodTest, LibrarySummaryAtDetailZero) {
  Profile_Record p = Catalogue(4, "IPE300");
  Slots s;
  Check(&p, 0, Load(-200, 50), &s, stream, 0, 1, false);
  EXPECT_EQ(std::string("U╬\\╠╬r = 0.540  <  1  ") + Verdict_Ok() + "╬r\n", Text());
}

// ---------------------------------------------------------------- c/t check

TEST_F(CutCheckMethodTest, CTCheckOfSections) {
  Profile_Record he = Catalogue(5, "HE300B");
  double U_ct = Untouched;
  // Pure tension: no compressed part, nothing written.
  EXPECT_EQ(0, Check_CT_Ratios_Of_Section(&he, 1.0, 0, Load(500, 0).f, &U_ct, stream, 2));
  EXPECT_EQ(0.0, U_ct);
  EXPECT_EQ("", Bytes());
  // Detail 1: the c/t line alone, against class 2 under the plastic method.
  EXPECT_EQ(0, Check_CT_Ratios_Of_Section(&he, 1.0, 1, Load(-500, 200).f, &U_ct, stream, 1));
  EXPECT_GT(U_ct, 0.001);
  EXPECT_EQ(
      "c/t-Nachweis: ╬tAusnutzung U╬\\c/t╬r = " + std::string(Format_Short_Text("%.3lf", U_ct)) +
          "  <  1  " + Verdict_Ok() + "╬r  (bzgl. Querschnittsklasse 2)\n",
      Text());
  // A welded I with a web of c/t = 960/6 under uniform compression sigma =
  // N/A: against 42 epsilon sqrt(235/sigma) it is class 4.
  Profile_Record slender = Parametric(4, 1000, 6, 300, 20);
  const double sigma = 500e3 / slender.A;
  Restart();
  EXPECT_EQ(0, Check_CT_Ratios_Of_Section(&slender, 1.0, 0, Load(-500, 0).f, &U_ct, stream, 2));
  EXPECT_NEAR(160 / (42 * std::sqrt(235 / sigma)), U_ct, 0.02);
  const std::string text = Text();
  EXPECT_EQ(0u, text.find("Querschnitt in Klasse 4\n")) << Show_Bytes(text);
  EXPECT_TRUE(Has(text, Verdict_Not_Ok())) << Show_Bytes(text);
  // A profile without a section fails to run; it does not read the ratios
  // of the section computed before.
  Profile_Record none = Parametric(0, 100, 10);
  Restart();
  U_ct = Untouched;
  EXPECT_EQ(1, Check_CT_Ratios_Of_Section(&none, 1.0, 0, Load(-500, 0).f, &U_ct, stream, 2));
  EXPECT_EQ(0.0, U_ct);
  EXPECT_EQ("", Bytes());
}
