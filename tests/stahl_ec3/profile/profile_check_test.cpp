#include "stahl_ec3/profile/profile_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_catalogue_fill.h"
#include "stahl_ec3/profile/profile_model.h"

namespace {

// A record with the given class and type, material reset to the default grade.
Profile_Record Make_Profile(int profile_class, int type) {
  Profile_Record p;
  Init_Profile_Record(&p);
  Reset_Steel_Material_Record(&p.material);
  p.profile_class = profile_class;
  p.type = type;
  return p;
}

Profile_Record Welded_I(double b_fo, double t_fo, double b_fu, double t_fu) {
  Profile_Record p = Make_Profile(0, 4);
  p.h = 300;
  p.t_w = 8;
  p.b_fo = b_fo;
  p.t_fo = t_fo;
  p.b_fu = b_fu;
  p.t_fu = t_fu;
  p.rolled = 0;
  return p;
}

std::string Check_Into_Document(Profile_Record *p, int *result, const char *prefix = "") {
  FILE *doc = tmpfile();
  *result = Check_Profile_Record(p, doc, 0, prefix);
  std::string text = Stream_Bytes(doc);
  fclose(doc);
  return text;
}

// The finding is the last line written, after the list's own head lines.
bool Ends_With(const std::string &text, const std::string &tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(ProfileCheck, NothingToDoLeavesRecordUnchanged) {
  EXPECT_EQ(Check_Profile_Record(nullptr, nullptr, 0, nullptr), 0);
  Profile_Record p = Make_Profile(2, 4);
  p.h = 1; // would fail the I rules
  Profile_Record before = p;
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, nullptr), 0);
  EXPECT_EQ(memcmp(&p, &before, sizeof p), 0);
  Profile_Record none = Make_Profile(0, 0);
  none.h = -5;
  EXPECT_EQ(Check_Profile_Record(&none, nullptr, 0, nullptr), 0);
  EXPECT_EQ(none.h, -5);
}

TEST(ProfileCheck, CatalogueNameNeedsThreeCharacters) {
  Profile_Record p = Make_Profile(1, 4);
  snprintf(p.name, sizeof p.name, "%s", " I P ");
  int result = -1;
  std::string text = Check_Into_Document(&p, &result, "Stütze: ");
  EXPECT_EQ(result, 1);
  EXPECT_PRED2(Ends_With, text,
               std::string("Stütze: Fehler bei der Profilauswahl ") + Verdict_Red_Mark() + "\n");
  // Three characters pass the name test; the dimensions then decide.
  Profile_Record q = Make_Profile(1, 4);
  snprintf(q.name, sizeof q.name, "%s", "IPE 80");
  q.h = 80, q.t_w = 3.8, q.b_fo = q.b_fu = 46, q.t_fo = q.t_fu = 5.2, q.rolled = 1;
  EXPECT_EQ(Check_Profile_Record(&q, nullptr, 0, ""), 0);
}

TEST(ProfileCheck, IShapeTakesMissingFlangeThicknessAndWebWidth) {
  Profile_Record p = Welded_I(4, 0, 200, 12);
  p.t_w = 6;
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(p.t_fo, 12);
  EXPECT_DOUBLE_EQ(p.b_fo, 6);
  Profile_Record both = Welded_I(200, 0, 200, 0);
  int result = -1;
  std::string text = Check_Into_Document(&both, &result);
  EXPECT_EQ(result, 1);
  EXPECT_PRED2(Ends_With, text,
               std::string("Fehler bei der Querschnittsbeschreibung ") + Verdict_Red_Mark() + "\n");
}

TEST(ProfileCheck, TypeRulesClearForeignFields) {
  Profile_Record flat = Make_Profile(0, 1);
  flat.h = 100, flat.t_w = 10, flat.rolled = 0, flat.a_o = 4, flat.r_o = 5, flat.b_fo = 50;
  flat.weld_kind_o = 2;
  EXPECT_EQ(Check_Profile_Record(&flat, nullptr, 0, ""), 0);
  EXPECT_EQ(flat.rolled, 1);
  EXPECT_EQ(flat.a_o, 0);
  EXPECT_EQ(flat.r_o, 0);
  EXPECT_EQ(flat.b_fo, 0);
  EXPECT_EQ(flat.weld_kind_o, 0);
  EXPECT_DOUBLE_EQ(flat.A, 1000);

  Profile_Record rhs = Make_Profile(0, 8);
  rhs.h = 200, rhs.t_w = 8, rhs.b_fo = 100, rhs.t_fo = 8, rhs.r_o = 12, rhs.r_2o = 4;
  rhs.rolled = 1, rhs.hot_formed = 1;
  EXPECT_EQ(Check_Profile_Record(&rhs, nullptr, 0, ""), 0);
  EXPECT_EQ(rhs.b_fu, 100);
  EXPECT_EQ(rhs.t_fu, 8);
  EXPECT_EQ(rhs.r_u, 12);
  EXPECT_EQ(rhs.r_2u, 4);
  EXPECT_EQ(rhs.hot_formed, 1); // parametric keeps the flag
  EXPECT_EQ(rhs.symmetric, 1);

  Profile_Record angle = Make_Profile(0, 3);
  angle.h = 120, angle.t_w = 10, angle.b_fo = 120, angle.t_fo = 10, angle.rolled = 1;
  angle.r_2o = 15, angle.r_2u = 20, angle.b_fu = 99, angle.hot_formed = 1;
  EXPECT_EQ(Check_Profile_Record(&angle, nullptr, 0, ""), 0);
  EXPECT_EQ(angle.r_2o, 10);
  EXPECT_EQ(angle.r_2u, 10);
  EXPECT_EQ(angle.b_fu, 0);
  EXPECT_EQ(angle.hot_formed, 0);
  EXPECT_EQ(angle.I_w, 0);

  Profile_Record unknown = Make_Profile(0, 18);
  unknown.h = 100, unknown.t_w = 10;
  EXPECT_EQ(Check_Profile_Record(&unknown, nullptr, 0, ""), 1);
}

TEST(ProfileCheck, FilletThroatsAreFittedToThePlates) {
  struct Case {
    double a_o, t_w, t_fo, expected;
    bool line;
  } cases[] = {
      {2, 8, 12, 3, true},     {0.005, 8, 12, 0.005, false}, {20, 8, 12, 8, false},
      {20, 14, 12, 12, false}, {5, 8, 12, 5, false},
  };
  for (const Case &c : cases) {
    Profile_Record p = Welded_I(200, c.t_fo, 200, 12);
    p.t_w = c.t_w;
    p.a_o = c.a_o;
    int result = -1;
    std::string text = Check_Into_Document(&p, &result, "S: ");
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(p.a_o, c.expected) << c.a_o;
    std::string line = "S: wirksame Nahtdicke a\xCE\\o\xCEr < 3.0 mm, wird auf a\xCE\\o\xCEr = 3.0 "
                       "mm gesetzt.\n";
    if (c.line)
      EXPECT_PRED2(Ends_With, text, line);
    else
      EXPECT_EQ(text.find("Nahtdicke"), std::string::npos) << c.a_o;
  }
  Profile_Record bottom = Welded_I(200, 12, 200, 12);
  bottom.a_u = 1;
  bottom.weld_kind_o = 2;
  int result = -1;
  std::string text = Check_Into_Document(&bottom, &result);
  EXPECT_DOUBLE_EQ(bottom.a_o, 4); // butt weld: half the web
  EXPECT_DOUBLE_EQ(bottom.a_u, 3);
  EXPECT_PRED2(Ends_With, text,
               "wirksame Nahtdicke a\xCE\\u\xCEr < 3.0 mm, wird auf a\xCE\\u\xCEr = 3.0 mm "
               "gesetzt\n");
  EXPECT_EQ(bottom.symmetric, 0);
}

TEST(ProfileCheck, BoxGirderHeightAgainstFlangeDifference) {
  Profile_Record p = Make_Profile(0, 16);
  p.t_w = 10, p.b_fo = 300, p.t_fo = 15, p.b_fu = 200, p.t_fu = 15, p.rolled = 1, p.r_o = 5;
  p.a_o = 5;
  p.h = 250;
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 1);
  EXPECT_EQ(p.rolled, 0); // corrections stay after the error
  EXPECT_EQ(p.a_o, 0);
  p.h = 300;
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
  p.overhang_o = 151;
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 1);
}

TEST(ProfileCheck, TrapezoidWidthsAreFitted) {
  Profile_Record p = Make_Profile(0, 17);
  p.b_fo = 5, p.t_w = 10, p.t_fo = 10, p.h = 100, p.b_fu = 200;
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
  EXPECT_NEAR(p.b_fu, 105, 1e-9);
  EXPECT_NEAR(p.b_fo, 12.803, 0.001);
  Profile_Record q = Make_Profile(0, 17);
  q.b_fo = 20, q.t_w = 10, q.t_fo = 10, q.h = 100, q.b_fu = 200;
  EXPECT_EQ(Check_Profile_Record(&q, nullptr, 0, ""), 0);
  EXPECT_NEAR(q.b_fu, 120, 1e-9);
  EXPECT_NEAR(q.b_fo, 20, 1e-9);
}

TEST(ProfileCheck, CatalogueTubeHotFormedFromName) {
  const char *names[] = {"RO 101.6x5 (k)", "RO 101.6x5 (w)"};
  for (int i = 0; i < 2; ++i) {
    Profile_Record p = Make_Profile(1, 9);
    snprintf(p.name, sizeof p.name, "%s", names[i]);
    p.h = 101.6, p.t_w = 5, p.hot_formed = 1 - i;
    EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.hot_formed, i) << names[i];
  }
}

TEST(ProfileCheckPresets, FlatAndCataloguePresets) {
  Profile_Record flat;
  Init_Profile_Flat_100x10(&flat);
  EXPECT_EQ(flat.profile_class, 0);
  EXPECT_EQ(flat.type, 1);
  EXPECT_DOUBLE_EQ(flat.A, 1000);
  EXPECT_NEAR(flat.I_y, 10 * 100.0 * 100 * 100 / 12, 1e-6);
  EXPECT_GT(flat.material.design_fy, 0);
  // Derived values of the check: clear depth, perimeter and shear areas.
  EXPECT_DOUBLE_EQ(flat.d_w, 100);
  EXPECT_DOUBLE_EQ(flat.U, 220);
  EXPECT_DOUBLE_EQ(flat.A_vz, 1000);
  EXPECT_DOUBLE_EQ(flat.A_vy, 1000);

  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Temp_Dir exec;
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  Reset_Profile_Catalogue_State();
  struct Case {
    void (*init)(Profile_Record *);
    int type;
    const char *name;
    double h, b, t_w, t_f;
  } cases[] = {
      {Init_Profile_HE280A, 5, "HE280A", 270, 280, 8, 13},
      {Init_Profile_IPE200, 4, "IPE200", 200, 100, 5.6, 8.5},
      {Init_Profile_L120x10, 3, "L120X10", 120, 120, 10, 10},
      {Init_Profile_Half_IPE200, 11, "1/2IPE200", 100, 100, 5.6, 8.5},
  };
  for (const Case &c : cases) {
    Profile_Record p;
    c.init(&p);
    EXPECT_EQ(p.profile_class, 1) << c.name;
    EXPECT_EQ(p.type, c.type) << c.name;
    EXPECT_STREQ(p.name, c.name);
    EXPECT_NEAR(p.h, c.h, 0.01) << c.name;
    EXPECT_NEAR(p.b_fo, c.b, 0.01) << c.name;
    EXPECT_NEAR(p.t_w, c.t_w, 0.01) << c.name;
    EXPECT_NEAR(p.t_fo, c.t_f, 0.01) << c.name;
    EXPECT_GT(p.A, 0) << c.name;
  }
  Profile_Record he;
  Init_Profile_HE280A(&he);
  EXPECT_NEAR(he.A, 9726, 30);         // 97.26 cm²
  EXPECT_NEAR(he.I_y, 136.7e6, 0.7e6); // 13670 cm⁴
  EXPECT_EQ(he.symmetric, 1);
  // EN 1993-1-1 6.2.6(3)a: A - 2 b t_f + (t_w + 2 r) t_f = 3174 mm²; r = 24.
  EXPECT_NEAR(he.A_vz, 3174, 10);
  EXPECT_NEAR(he.d_w, 270 - 2 * 13 - 2 * 24, 0.01);
  EXPECT_NEAR(he.c_fo, (280 - 8 - 2 * 24) / 2.0, 0.01);
  Profile_Record half;
  Init_Profile_Half_IPE200(&half);
  EXPECT_NEAR(half.A, 2848 / 2.0, 10); // half of IPE 200's 28.48 cm²
  Reset_Profile_Catalogue_State();
}

TEST(ProfileCheckCatalogue, SectionValuesAgreeWithTheTables) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Temp_Dir exec;
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  Reset_Profile_Catalogue_State();
  // Published values (cm², cm⁴, cm³) of the rolled sections; the closed forms
  // of the check replace the catalogue's area and second moments.
  struct Case {
    int type;
    const char *name;
    double A, I_y, I_z, W_pl_y, W_pl_z;
  } cases[] = {
      {4, "IPE300", 53.81, 8356, 603.8, 628.4, 125.2},
      {5, "HE300B", 149.1, 25170, 8563, 1869, 870.1},
      {5, "HE280A", 97.26, 13670, 4763, 1112, 518.1},
      {3, "L120X10", 23.2, 313, 313, 0, 0},
  };
  Set_Plastic_Moduli_Switch(1);
  for (const Case &c : cases) {
    Profile_Record p = Make_Profile(1, c.type);
    Catalogue_Profile_Lookup lookup;
    p.manager = Open_Profile_Catalogue(&lookup);
    snprintf(p.name, sizeof p.name, "%s", c.name);
    Lookup_Catalogue_Profile(&lookup, p.name);
    Fill_Profile_From_Catalogue(&lookup, &p);
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0) << c.name;
    EXPECT_NEAR(p.A / 100, c.A, 0.002 * c.A) << c.name;
    EXPECT_NEAR(p.I_y / 1e4, c.I_y, 0.002 * c.I_y) << c.name;
    EXPECT_NEAR(p.I_z / 1e4, c.I_z, 0.002 * c.I_z) << c.name;
    if (c.W_pl_y > 0) {
      EXPECT_NEAR(p.W_pl_y / 1e3, c.W_pl_y, 0.002 * c.W_pl_y) << c.name;
    }
    if (c.W_pl_z > 0) {
      EXPECT_NEAR(p.W_pl_z / 1e3, c.W_pl_z, 0.002 * c.W_pl_z) << c.name;
    }
  }
  Set_Plastic_Moduli_Switch(0);
  Reset_Profile_Catalogue_State();
}

namespace {

// A catalogue profile filled from the built-in catalogue, not yet checked.
Profile_Record Catalogue_Profile(int type, const char *name) {
  Profile_Record p = Make_Profile(1, type);
  Catalogue_Profile_Lookup lookup;
  p.manager = Open_Profile_Catalogue(&lookup);
  snprintf(p.name, sizeof p.name, "%s", name);
  Lookup_Catalogue_Profile(&lookup, p.name);
  Fill_Profile_From_Catalogue(&lookup, &p);
  return p;
}

struct CatalogueTorsionTest : ::testing::Test {
  void SetUp() override { Reset_Profile_Catalogue_State(); }
  void TearDown() override { Reset_Profile_Catalogue_State(); }
  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
};

} // namespace

// Torsion and warping constants of checked rolled I and H sections against
// the published section tables (cm⁴, 10³ cm⁶). Each I_w agrees with
// I_z (h - t_f)² / 4, e.g. HE 300 M: 19400 * 30.1² / 4 = 4394e3.
TEST_F(CatalogueTorsionTest, RolledIAndHSectionsAgreeWithTheTables) {
  struct Case {
    int type;
    const char *name;
    double I_T, I_w;
  } cases[] = {
      {4, "IPE200", 6.98, 12.99},  {4, "IPE300", 20.12, 125.9}, {5, "HE200A", 20.98, 108.0},
      {5, "HE280A", 62.10, 785.4}, {5, "HE200B", 59.28, 171.1}, {5, "HE300B", 185.0, 1688},
      {5, "HE200M", 259.4, 346.3}, {5, "HE300M", 1408, 4386},
  };
  for (const Case &c : cases) {
    Profile_Record p = Catalogue_Profile(c.type, c.name);
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0) << c.name;
    EXPECT_NEAR(p.I_T / 1e4, c.I_T, 0.04 * c.I_T) << c.name;
    EXPECT_NEAR(p.I_w / 1e9, c.I_w, 0.02 * c.I_w) << c.name;
    // A second check keeps what the first gave.
    Profile_Record again = p;
    ASSERT_EQ(Check_Profile_Record(&again, nullptr, 0, ""), 0) << c.name;
    EXPECT_DOUBLE_EQ(again.I_T, p.I_T) << c.name;
    EXPECT_DOUBLE_EQ(again.I_w, p.I_w) << c.name;
  }
  // The half section cut from IPE 200 at mid-height: half its I_T.
  Profile_Record half = Catalogue_Profile(15, "1/2IPE200");
  ASSERT_EQ(Check_Profile_Record(&half, nullptr, 0, ""), 0);
  EXPECT_NEAR(half.I_T / 1e4, 6.98 / 2, 0.04 * 6.98 / 2);
}

// The catalogue's warping constant is kept where the line model differs
// (UPN 200 with sloped flanges: tables 9.07e3 cm⁶, line model about 10.5e3);
// a catalogue record that holds none takes the model's.
TEST_F(CatalogueTorsionTest, WarpingConstantFromCatalogueOrModel) {
  Profile_Record upn = Catalogue_Profile(6, "UPN200");
  ASSERT_EQ(Check_Profile_Record(&upn, nullptr, 0, ""), 0);
  EXPECT_NEAR(upn.I_w / 1e9, 9.07, 0.02 * 9.07);

  // A record read from a data file holds no warping constant: the check asks
  // the catalogue (the model would give about 10.5e3 cm⁶ for the UPN 200).
  Profile_Record read = Catalogue_Profile(6, "UPN200");
  read.I_w = 0;
  ASSERT_EQ(Check_Profile_Record(&read, nullptr, 0, ""), 0);
  EXPECT_NEAR(read.I_w / 1e9, 9.07, 0.02 * 9.07);
  Profile_Record ipe = Catalogue_Profile(4, "IPE200");
  ipe.I_w = 0;
  ASSERT_EQ(Check_Profile_Record(&ipe, nullptr, 0, ""), 0);
  EXPECT_NEAR(ipe.I_w / 1e9, 12.99, 0.02 * 12.99);
}

// Closed sections keep the closed-cell torsion constant of the model:
// CHS 101.6 x 5: I_T = 2 I = pi/32 (101.6⁴ - 91.6⁴) = 354.9 cm⁴; SHS 100 x 100
// x 10 hot-finished (corner radii 15 and 10): I_T = t³ p / 3 + 4 A_h² t / p =
// 761.1 cm⁴ with p = 338.5 mm and A_h = 7966 mm² on the mid-line.
TEST_F(CatalogueTorsionTest, HollowSectionsKeepTheirTorsionConstant) {
  struct Case {
    int type;
    const char *name;
    double I_T, tolerance;
  } cases[] = {{9, "RO101.6X5", 354.9, 0.02}, {8, "QRO100X100X10", 761.1, 0.025}};
  for (const Case &c : cases) {
    Profile_Record p = Catalogue_Profile(c.type, c.name);
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0) << c.name;
    EXPECT_NEAR(p.I_T / 1e4, c.I_T, c.tolerance * c.I_T) << c.name;
    EXPECT_NEAR(p.I_w, 0.0, 1e-6) << c.name;
  }
}

// A parametric welded I gets the closed form of its warping constant,
// I_z,flanges (h - t_f)² / 4 = t_f b³ (h - t_f)² / 24 for equal flanges.
TEST(ProfileCheck, ParametricIGetsWarpingConstant) {
  Profile_Record p = Welded_I(200, 12, 200, 12);
  EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
  const double Iw = 12 * 200.0 * 200 * 200 * (300 - 12) * (300 - 12) / 24;
  EXPECT_NEAR(p.I_w, Iw, 0.005 * Iw);
}

// The section values of a profile met again come from the memo: the same
// record as a first check, and a changed profile is computed anew, also
// after more distinct profiles than the memo holds.
TEST(ProfileCheck, RepeatedChecksGiveTheSameValues) {
  Profile_Record first = Welded_I(200, 12, 200, 12);
  ASSERT_EQ(Check_Profile_Record(&first, nullptr, 0, ""), 0);
  // Welded I 300 x 200 x 12, web 8: A = 2·200·12 + 276·8 = 7 008 mm².
  EXPECT_NEAR(first.A, 2 * 200 * 12 + 276 * 8, 0.5);
  for (int round = 0; round < 2; round++) {
    for (int k = 0; k < 20; k++) {
      Profile_Record other = Welded_I(150 + k, 10, 150 + k, 10);
      ASSERT_EQ(Check_Profile_Record(&other, nullptr, 0, ""), 0);
      EXPECT_NEAR(other.A, 2 * (150 + k) * 10 + 280 * 8, 0.5) << "flange width " << 150 + k;
    }
    Profile_Record again = Welded_I(200, 12, 200, 12);
    ASSERT_EQ(Check_Profile_Record(&again, nullptr, 0, ""), 0);
    EXPECT_EQ(memcmp(&again, &first, sizeof first), 0) << "round " << round;
    Profile_Record repeated = Welded_I(200, 12, 200, 12);
    ASSERT_EQ(Check_Profile_Record(&repeated, nullptr, 0, ""), 0);
    EXPECT_EQ(memcmp(&repeated, &first, sizeof first), 0) << "round " << round;
  }
  Profile_Record thicker = Welded_I(200, 14, 200, 14);
  ASSERT_EQ(Check_Profile_Record(&thicker, nullptr, 0, ""), 0);
  EXPECT_NEAR(thicker.A, 2 * 200 * 14 + 272 * 8, 0.5);
  EXPECT_GT(thicker.I_y, first.I_y);
}

namespace {

// A rolled hollow section 200 x 100 x 8 with corner radii 12 outside and 8
// inside.
Profile_Record Rolled_RHS() {
  Profile_Record p = Make_Profile(0, PROFILE_TYPE_RHS);
  p.h = 200;
  p.b_fo = 100;
  p.t_w = p.t_fo = 8;
  p.rolled = 1;
  p.r_o = 12;
  p.r_2o = 8;
  return p;
}

// The record after a silent check and after a check with a document.
void Check_Both_Ways(const Profile_Record &given, Profile_Record *silent, Profile_Record *listed) {
  *silent = given;
  ASSERT_EQ(Check_Profile_Record(silent, nullptr, 0, ""), 0);
  *listed = given;
  int result = -1;
  Check_Into_Document(listed, &result);
  ASSERT_EQ(result, 0);
}

struct Switch_Guard {
  int version = EC3_NAD_Version;
  int plastic = Plastic_Moduli_Switch;
  ~Switch_Guard() {
    Set_EC3_NAD_Version(version);
    Set_Plastic_Moduli_Switch(plastic);
  }
};

} // namespace

// Silent checks of records met before take what the check made of them; a
// check with a document always runs. Interleaved records each get the bytes
// of their own full check, in every round.
TEST(ProfileCheck, SilentChecksMetAgainGiveTheBytesOfAFullCheck) {
  const Profile_Record given[] = {Welded_I(200, 12, 200, 12), Rolled_RHS(),
                                  Welded_I(180, 10, 220, 14)};
  for (int round = 0; round < 3; round++) {
    for (const Profile_Record &g : given) {
      Profile_Record silent, listed;
      Check_Both_Ways(g, &silent, &listed);
      EXPECT_EQ(memcmp(&silent, &listed, sizeof silent), 0) << "round " << round;
    }
  }
  // Welded I 300 x 180/220 x 10/14, web 8: A = 1800 + 3080 + 276·8.
  Profile_Record unequal = given[2];
  ASSERT_EQ(Check_Profile_Record(&unequal, nullptr, 0, ""), 0);
  EXPECT_NEAR(unequal.A, 180 * 10 + 220 * 14 + 276 * 8, 0.5);
}

// A record met again under another rule edition or plastic moduli switch is
// checked anew: the clear widths of a rolled hollow section count the
// corner as t under the newer rules and as twice the inner radius before.
TEST(ProfileCheck, SilentChecksFollowTheRuleEditionAndThePlasticSwitch) {
  Switch_Guard guard;
  struct Case {
    int version;
    double c, d_w;
  } cases[] = {{1, 100 - 3 * 8, 200 - 3 * 8},
               {0, 100 - 2 * 8 - 2 * 8, 200 - 2 * 8 - 2 * 8},
               {1, 100 - 3 * 8, 200 - 3 * 8}};
  for (const Case &c : cases) {
    Set_EC3_NAD_Version(c.version);
    Profile_Record p = Rolled_RHS();
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(p.c_fo, c.c) << "edition " << c.version;
    EXPECT_DOUBLE_EQ(p.d_w, c.d_w) << "edition " << c.version;
  }
  // W_pl,y of the welded I 300 x 200 x 12, web 8: 2·200·12·144 + 8·276²/4.
  const double W_pl = 2 * 200 * 12 * 144.0 + 8 * 276.0 * 276.0 / 4;
  for (int plastic : {0, 1, 0, 1}) {
    Set_Plastic_Moduli_Switch(plastic);
    Profile_Record p = Welded_I(200, 12, 200, 12);
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
    if (plastic)
      EXPECT_NEAR(p.W_pl_y, W_pl, 0.001 * W_pl);
    else
      EXPECT_EQ(p.W_pl_y, 0.0);
  }
}
