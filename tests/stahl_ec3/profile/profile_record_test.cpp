/*
 * Tests the basic operations on a profile record: clearing, copying and comparing it, matching
 * names to types, and deriving root sizes, web angle and greatest thickness. Two builders supply
 * filled records, one welded and one rolled; both clear the record first and then set fields, an
 * order that must be kept because clearing wipes everything. Most tests change one field of such a
 * record, or walk a table of cases, and look at the result. The profile class is decisive
 * throughout: an imported section skips the rules that depend on type and dimensions.
 */
#include "stahl_ec3/profile/profile_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// A welded, doubly symmetric I girder with every copied field filled.
Profile_Record Welded_I() {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = PROFILE_TYPE_I;
  p.h = 400;
  p.t_w = 10;
  p.b_fo = 200;
  p.t_fo = 16;
  p.b_fu = 200;
  p.t_fu = 16;
  p.rolled = 0;
  p.a_o = 5;
  p.a_u = 5;
  // Clear web between the welds: 400 - 2 * 16 - 2 * 5 * sqrt(2) = 353.9, rounded to 354.
  p.d_w = 354;
  // Web plus flanges: 368 * 10 + 2 * 200 * 16 = 10080.
  p.A = 10080;
  p.I_y = 2.9e8;
  p.W_pl_y = 1.6e6;
  p.W_ep_y = 1.4e6;
  p.symmetric = 1;
  strcpy(p.name, "Blechtraeger");
  // A cleared record holds a name made of blanks, so a shorter text copied over it has to be
  // filled up again to keep that form.
  Pad_With_Blanks(p.name, PROFILE_NAME_SIZE);
  return p;
}

// The dimensions are the same whatever name is passed, so two records built with different names
// differ in the name alone.
Profile_Record Catalogue(const char *name) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_CATALOGUE;
  p.type = PROFILE_TYPE_H;
  p.rolled = 1;
  p.h = 300;
  p.t_w = 11;
  p.b_fo = p.b_fu = 300;
  p.t_fo = p.t_fu = 19;
  p.r_o = p.r_u = 27;
  strcpy(p.name, name);
  Pad_With_Blanks(p.name, PROFILE_NAME_SIZE);
  return p;
}

} // namespace

TEST(ProfileRecordInit, ClearsEverythingAndPadsName) {
  Profile_Record p;
  // The fill pattern makes each zero below meaningful: a field that was skipped would still show
  // 0x5A bytes.
  memset(&p, 0x5A, sizeof(p));
  Init_Profile_Record(&p);
  EXPECT_EQ(p.profile_class, 0);
  EXPECT_EQ(p.type, 0);
  EXPECT_EQ(p.h, 0.0);
  EXPECT_EQ(p.overhang_u, 0.0);
  EXPECT_EQ(p.weld_kind_u, 0);
  EXPECT_EQ(p.hot_formed, 0);
  EXPECT_EQ(p.W_ep_z, 0.0);
  EXPECT_EQ(p.symmetric, 0);
  EXPECT_EQ(p.manager, Open_Profile_Catalogue(nullptr));
  EXPECT_EQ(std::string(p.name), std::string(39, ' '));
  Steel_Material_Record fresh;
  Init_Steel_Material_Record(&fresh);
  EXPECT_TRUE(Compare_Steel_Material_Record(&p.material, &fresh));
  Init_Profile_Record(nullptr); // ignored
}

TEST(ProfileRecordTypeNames, PaddedTableAndTrimmedNames) {
  // Entries are padded to ten characters. "Rundstahl" has nine, so the accessor must trim one
  // blank, while "Hohlkasten" fills the entry completely.
  for (int t = 0; t < PROFILE_TYPE_COUNT; ++t) EXPECT_EQ(strlen(Profile_Type_Names[t]), 10u) << t;
  EXPECT_STREQ(Get_Profile_Type_Name(2), "Rundstahl");
  EXPECT_STREQ(Get_Profile_Type_Name(16), "Hohlkasten");
  // The cast is needed because plain char may be signed, and 0xAB would then compare as a negative
  // number. The next check skips this byte and compares the rest.
  EXPECT_EQ(static_cast<unsigned char>(Profile_Type_Names[15][0]), 0xAB);
  EXPECT_STREQ(Get_Profile_Type_Name(15) + 1, "I-Profil");
  // Numbers without a name give an empty string, not a null pointer.
  EXPECT_STREQ(Get_Profile_Type_Name(18), "");
  EXPECT_STREQ(Get_Profile_Type_Name(-1), "");
}

TEST(ProfileRecordCopy, CopiesProfileButNotElasticPlasticModuli) {
  Profile_Record source = Welded_I();
  source.material.grade = 2;
  source.hot_formed = 1;
  source.weld_kind_u = 2;
  source.overhang_o = 12.5;
  source.manager = 7; // taken afresh, never copied
  Profile_Record target;
  // Garbage in the target shows that the zero in W_ep_y is written by the copy and not left over.
  memset(&target, 0x33, sizeof(target));
  Copy_Profile_Record(&source, &target);
  EXPECT_EQ(target.type, PROFILE_TYPE_I);
  EXPECT_STREQ(target.name, source.name);
  EXPECT_EQ(target.overhang_o, 12.5);
  EXPECT_EQ(target.weld_kind_u, 2);
  EXPECT_EQ(target.hot_formed, 1);
  EXPECT_EQ(target.d_w, 354.0);
  EXPECT_EQ(target.W_pl_y, 1.6e6);
  EXPECT_EQ(target.symmetric, 1);
  EXPECT_EQ(target.material.grade, 2);
  EXPECT_EQ(target.W_ep_y, 0.0);
  EXPECT_EQ(target.manager, Open_Profile_Catalogue(nullptr));
  // The records count as equal although W_ep_y is 1.4e6 in one and 0 in the other, because derived
  // values take no part in the comparison.
  EXPECT_EQ(Compare_Profile_Records(&source, &target), 1);
}

TEST(ProfileRecordCopy, NoSourceGivesInitialisedTargetAndSelfCopyKeepsRecord) {
  Profile_Record target = Welded_I();
  Copy_Profile_Record(nullptr, &target);
  Profile_Record fresh;
  Init_Profile_Record(&fresh);
  // memcmp also sees padding bytes and the tail of the name, so the target has to be reset as a
  // whole and not field by field.
  EXPECT_EQ(memcmp(&target, &fresh, sizeof(fresh)), 0);

  Profile_Record same = Welded_I();
  // Clearing the target before reading the source would destroy the record here; h would come back
  // as 0.
  Copy_Profile_Record(&same, &same);
  EXPECT_EQ(same.h, 400.0);
  Copy_Profile_Record(&same, nullptr); // ignored
}

TEST(ProfileRecordCompare, FlangeWidthTolerance) {
  struct Case {
    double delta;
    int equal;
  } cases[] = {{0.0, 1}, {0.01, 1}, {-0.009, 1}, {0.02, 0}, {-0.02, 0}};
  for (const Case &c : cases) {
    Profile_Record a = Catalogue("HEB300");
    Profile_Record b = Catalogue("HEB300");
    b.b_fo += c.delta;
    EXPECT_EQ(Compare_Profile_Records(&a, &b), c.equal) << c.delta;
  }
}

TEST(ProfileRecordCompare, FieldsThatDecide) {
  const Profile_Record base = Catalogue("HEB300");
  // The copy is renewed from base before each change, so every result can be traced to a single
  // field.
  Profile_Record b = base;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 1);
  b.type = PROFILE_TYPE_I;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = Catalogue("HEA300");
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = base;
  b.overhang_u = 0.05;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = base;
  b.r_2u = 1.0; // radii count for a rolled profile
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = base;
  b.a_o = 9.0; // weld throats do not
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 1);
  b = base;
  b.hot_formed = 1;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = base;
  b.profile_class = PROFILE_CLASS_PARAMETRIC;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = base;
  // Adding one to the base grade gives a different grade whatever the default is.
  b.material.grade = base.material.grade + 1;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = base;
  b.I_y = 1.0; // derived values are not compared
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 1);
  EXPECT_EQ(Compare_Profile_Records(&base, nullptr), 0);
  // Two missing records do not count as equal.
  EXPECT_EQ(Compare_Profile_Records(nullptr, nullptr), 0);
}

TEST(ProfileRecordCompare, WeldedProfilesCompareWeldsNotRadii) {
  const Profile_Record base = Welded_I();
  Profile_Record b = base;
  b.r_o = 20.0;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 1);
  b = base;
  // The throat differs by 0.02, just beyond what the flange width test accepts.
  b.a_u = 5.02;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
  b = base;
  b.weld_kind_o = 2;
  EXPECT_EQ(Compare_Profile_Records(&base, &b), 0);
}

TEST(ProfileRecordCompare, ImportedSectionsByClassAndMaterialOnly) {
  Profile_Record a = Catalogue("Q1");
  Profile_Record b = Catalogue("Q2");
  a.profile_class = b.profile_class = PROFILE_CLASS_IMPORTED;
  b.h = 500;
  // Height, type and name all differ, yet the sections are equal: for imported ones these fields
  // are not looked at.
  b.type = PROFILE_TYPE_BOX;
  EXPECT_EQ(Compare_Profile_Records(&a, &b), 1);
  b.material.grade = a.material.grade + 1;
  EXPECT_EQ(Compare_Profile_Records(&a, &b), 0);
}

// The order of arguments matters. A family is named by one leading type: 4 also takes 5, 7, 10 and
// 13, while 12 takes 6, 9 takes 8 and 11 takes 15. A mere member such as 5 does not even match
// itself when given as the family.
TEST(ProfileRecordFamily, Table) {
  struct Case {
    int family, type, result;
  } cases[] = {{4, 4, 1},   {4, 5, 1}, {4, 7, 1},   {4, 10, 1},  {4, 13, 1},  {5, 5, 0},
               {13, 13, 0}, {4, 6, 0}, {12, 6, 1},  {12, 12, 1}, {6, 6, 0},   {9, 8, 1},
               {9, 9, 1},   {8, 8, 0}, {11, 15, 1}, {11, 11, 1}, {15, 15, 0}, {14, 14, 1},
               {3, 3, 1},   {3, 1, 0}, {0, 0, 1},   {17, 17, 1}};
  for (const Case &c : cases)
    EXPECT_EQ(Is_Profile_Of_Family(c.family, c.type), c.result) << c.family << " " << c.type;
}

TEST(ProfileRecordMatchName, SetsTypeFromName) {
  struct Case {
    const char *name;
    int type;
  } cases[] = {{"IPE200", 4},  {"HEB300", 5},  {"DIL240", 7},  {"S200", 10},  {"W360x44", 13},
               {"RR100x5", 8}, {"UPE200", 12}, {"C150x60", 6}, {"TPS80", 11}, {"1/2IPE200", 15},
               {"L80x8", 3},   {"Z100", 14},   {"RO60.3x4", 9}};
  for (const Case &c : cases) {
    Catalogue_Profile_Lookup lookup = {};
    strcpy(lookup.name, c.name);
    // Zero means that no type is set yet; the function then fills it in from the name. "1/2IPE200"
    // must give 15 and not the 4 of the name inside it.
    int32_t type = 0;
    EXPECT_EQ(Match_Profile_Type_To_Name(&lookup, &type), 1) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }
}

TEST(ProfileRecordMatchName, TestsTypeAlreadySet) {
  struct Case {
    const char *name;
    int type, result;
  } cases[] = {{"HEB300", 13, 1}, {"HEB300", 4, 1},   {"HEB300", 14, 0}, {"HEB300", 6, 0},
               {"UPE200", 6, 1},  {"UPE200", 4, 0},   {"TPS80", 15, 1},  {"L80x8", 14, 0},
               {"RR100x5", 9, 0}, {"RO60.3x4", 9, 1}, {"Z100", 14, 1}};
  for (const Case &c : cases) {
    Catalogue_Profile_Lookup lookup = {};
    strcpy(lookup.name, c.name);
    // A type that is already set is tested and left alone. HEB300 (5) agrees with 13 because both
    // belong to family 4, but RR100x5 (8) is refused for 9, although family 9 contains type 8.
    int32_t type = c.type;
    EXPECT_EQ(Match_Profile_Type_To_Name(&lookup, &type), c.result) << c.name << " " << c.type;
    EXPECT_EQ(type, c.type) << c.name;
  }
  // A name of no family changes nothing.
  Catalogue_Profile_Lookup none = {};
  strcpy(none.name, "XYZ");
  int32_t type = 0;
  EXPECT_EQ(Match_Profile_Type_To_Name(&none, &type), 0);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(Match_Profile_Type_To_Name(nullptr, &type), 0);
}

// The letters behind HE move after the number and become capitals, so "heaa200" turns into
// "HE200AA". Outer blanks go, an inner one stays. A name that does not fit the pattern completely,
// such as "heb300x", keeps even its small letters.
TEST(ProfileRecordHEName, Table) {
  struct Case {
    const char *in, *out;
  } cases[] = {{"HEB300", "HE300B"},   {"heaa200", "HE200AA"},
               {"HEA 200", "HE 200A"}, {"  hem100 ", "HE100M"},
               {"HE300B", "HE300B"},   {"IPE200", "IPE200"},
               {"HEC300", "HEC300"},   {"heb300x", "heb300x"},
               {"HE", "HE"},           {"", ""}};
  for (const Case &c : cases) {
    char name[40];
    strcpy(name, c.in);
    Normalise_HE_Profile_Name(name);
    EXPECT_STREQ(name, c.out) << c.in;
  }
  Normalise_HE_Profile_Name(nullptr);
}

TEST(ProfileRecordRootSizes, WeldedIWithoutRoomForRoots) {
  Profile_Record p = Welded_I();
  p.b_fo = 100;
  p.t_w = 10;
  p.a_o = 40; // 10 + 2 * 40 * sqrt(2) = 123 > 100
  p.a_u = 4;
  // The start value of -1 tells a written zero from an output that was left untouched.
  double top = -1, bottom = -1, top_2 = -1, bottom_2 = -1;
  Get_Profile_Root_Sizes(&p, &top, &bottom, &top_2, &bottom_2);
  EXPECT_EQ(top, 0.0);
  // A fillet weld counts with its leg, throat times sqrt(2), here 5.66. The lower flange has room
  // for it: 10 + 2 * 5.66 = 21.3, against a width of 200.
  EXPECT_NEAR(bottom, 4 * std::sqrt(2.0), 1e-12);
  EXPECT_EQ(top_2, 0.0);
  EXPECT_EQ(bottom_2, 0.0);
  p.weld_kind_u = 2; // butt weld adds nothing
  // Outputs that are not wanted may be null.
  Get_Profile_Root_Sizes(&p, nullptr, &bottom, nullptr, nullptr);
  EXPECT_EQ(bottom, 0.0);
}

TEST(ProfileRecordRootSizes, ByType) {
  struct Case {
    int type, rolled;
    double top, bottom, top_2, bottom_2;
  } cases[] = {{4, 1, 27, 21, 3, 2},
               {1, 1, 0, 0, 0, 0},
               {9, 1, 0, 0, 0, 0},
               {3, 1, 27, 0, 3, 2},
               {3, 0, 0, 0, 0, 0},
               {6, 1, 27, 0, 3, 0},
               {12, 0, 0, 0, 0, 0},
               {8, 1, 27, 21, 3, 2},
               {8, 0, 0, 0, 0, 0},
               {11, 1, 27, 0, 3, 0},
               {16, 1, 0, 0, 3, 2},
               {14, 1, 27, 21, 3, 2},
               {11, 0, 5 * std::sqrt(2.0), 0, 0, 0}};
  for (const Case &c : cases) {
    Profile_Record p = Welded_I();
    p.type = c.type;
    p.rolled = c.rolled;
    // Four different radii make a mix-up of top and bottom, or of first and second radius,
    // visible. The throats stay at 5 from the builder, which is where the welded type 11 gets its
    // 5 * sqrt(2).
    p.r_o = 27;
    p.r_u = 21;
    p.r_2o = 3;
    p.r_2u = 2;
    double v[4];
    Get_Profile_Root_Sizes(&p, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_NEAR(v[0], c.top, 1e-12) << c.type << "/" << c.rolled;
    EXPECT_NEAR(v[1], c.bottom, 1e-12) << c.type << "/" << c.rolled;
    EXPECT_NEAR(v[2], c.top_2, 1e-12) << c.type << "/" << c.rolled;
    EXPECT_NEAR(v[3], c.bottom_2, 1e-12) << c.type << "/" << c.rolled;
  }
  Profile_Record imported = Catalogue("Q1");
  imported.profile_class = PROFILE_CLASS_IMPORTED;
  double top = -1;
  // The builder sets r_o to 27, so the zero comes from the class.
  Get_Profile_Root_Sizes(&imported, &top, nullptr, nullptr, nullptr);
  EXPECT_EQ(top, 0.0);
}

TEST(ProfileRecordWebAngle, BoxAndTrapezoid) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.type = PROFILE_TYPE_TRAPEZOID;
  p.h = 100;
  p.b_fo = 100;
  // The web leans by half the difference of the widths: (300 - 100) / 2 = 100 over a height of
  // 100.
  p.b_fu = 300; // d = 100: 45 degrees
  EXPECT_NEAR(Calc_Profile_Web_Angle(&p), M_PI / 4, 1e-12);
  p.b_fu = -100; // narrower foot: negative
  EXPECT_NEAR(Calc_Profile_Web_Angle(&p), -M_PI / 4, 1e-12);
  p.b_fu = 100;
  // A difference of 0.0005 counts as none, and the result is exactly zero.
  p.b_fo = 100.0005;
  EXPECT_EQ(Calc_Profile_Web_Angle(&p), 0.0);
  p.type = PROFILE_TYPE_BOX;
  p.h = 130;
  p.t_fo = 10;
  p.t_fu = 20;
  p.b_fo = 200;
  // A box measures its web between the flanges: 130 - 10 - 20 = 100, with (400 - 200) / 2 = 100
  // sideways.
  p.b_fu = 400; // d = 100 over 100 of web
  EXPECT_NEAR(Calc_Profile_Web_Angle(&p), M_PI / 4, 1e-12);
  p.type = PROFILE_TYPE_I;
  // The widths still differ, so the zero is due to the type.
  EXPECT_EQ(Calc_Profile_Web_Angle(&p), 0.0);
  EXPECT_EQ(Calc_Profile_Web_Angle(nullptr), 0.0);
}

// Type 1 takes the smaller of h and t_w, so a strip 8 high and 30 thick gives 8. Type 2 takes h,
// and type 9 the wall alone. Types 3, 8 and 17 compare t_w with t_fo and ignore t_fu, while 4 and
// 16 take the greatest of all three.
TEST(ProfileRecordMaxThickness, ByType) {
  struct Case {
    int type;
    double h, t_w, t_fo, t_fu, result;
  } cases[] = {{1, 100, 10, 0, 0, 10},   {1, 8, 30, 0, 0, 8},      {2, 40, 0, 0, 0, 40},
               {9, 168, 8, 20, 0, 8},    {3, 80, 8, 10, 0, 10},    {8, 200, 12, 10, 30, 12},
               {17, 300, 6, 15, 40, 15}, {4, 300, 11, 19, 25, 25}, {16, 300, 30, 19, 25, 30},
               {0, 300, 11, 19, 25, 0},  {18, 300, 11, 19, 25, 0}};
  for (const Case &c : cases) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.type = c.type;
    p.h = c.h;
    p.t_w = c.t_w;
    p.t_fo = c.t_fo;
    p.t_fu = c.t_fu;
    EXPECT_EQ(Get_Profile_Max_Thickness(&p), c.result) << c.type;
  }
  Profile_Record imported = Catalogue("Q1");
  imported.profile_class = PROFILE_CLASS_IMPORTED;
  EXPECT_EQ(Get_Profile_Max_Thickness(&imported), 0.0);
}
