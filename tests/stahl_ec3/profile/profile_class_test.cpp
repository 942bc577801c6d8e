/*
 * Checks the epsilon factor, the c/t class of webs, flanges, tubes and angle legs, and the plate
 * and stiffener checks, by returned numbers and by the German text written to a stream. Many cases
 * use fy = 235 for steel or f0 = 250 for aluminium, where epsilon is 1 and a ratio can be held
 * against the limit directly. The rule edition and the line prefix are globals, so the fixture
 * saves them before a test and puts them back afterwards. Text gathers in one stream over a test,
 * so a later search also sees earlier output. Limits are worked back from the utilisation, since
 * the classification returns only a class.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

// Stress and modulus are in N/mm². The fields not set here stay zero, so a test that depends on
// another field must set it itself.
Steel_Material_Record Steel(double fy, double E = 210000.0) {
  Steel_Material_Record m;
  memset(&m, 0, sizeof m);
  m.kind = STEEL_KIND_LIST;
  m.design_fy = fy;
  m.E = E;
  return m;
}

// The 0.2 % proof stress f0 travels in design_fy, the same field that holds fy for steel. class_b
// = 0 picks buckling class A, 1 picks class B.
Steel_Material_Record Aluminium(double f0, int class_b) {
  Steel_Material_Record m = Steel(f0, 70000.0);
  m.kind = STEEL_KIND_ALUMINIUM;
  m.buckling_class_b = class_b;
  return m;
}

// Restores the rule edition after each test.
class ProfileClassTest : public Oli_Writer_Test {
protected:
  // The globals are saved after the base set-up and restored before the base tear-down, so the two
  // fixtures nest. The saved prefix has room for 63 characters and its terminator.
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    saved_version = EC3_NAD_Version;
    strcpy(saved_prefix, Line_Prefix);
  }
  void TearDown() override {
    EC3_NAD_Version = saved_version;
    strcpy(Line_Prefix, saved_prefix);
    Oli_Writer_Test::TearDown();
  }
  // Searches all text written since the test began, not just that of the last call, and reading
  // does not use it up. An expected string therefore has to differ from what earlier calls in the
  // same test wrote. On a miss the failure shows the whole stream.
  bool Has(const std::string &text) {
    std::string bytes = Bytes();
    bool found = bytes.find(text) != std::string::npos;
    if (!found) ADD_FAILURE() << "missing " << Show_Bytes(text) << "\nin " << Show_Bytes(bytes);
    return found;
  }
  int saved_version = 0;
  char saved_prefix[64] = "";
};

// The limit of a class read back through the utilisation: ratio / U.
double Limit_Of(const Steel_Material_Record &m, int kind, double alpha, int reference_class) {
  // Starts negative so that a call that leaves U alone reads as limit 0. A class without a limit,
  // such as class 1 of an angle leg, also ends at 0 because its utilisation is 0. Example: ratio
  // 10 against limit 33 gives U = 0.303, and 10 / U is 33 again.
  double U = -1.0;
  Calc_Part_CT_Class(&m, kind, 1, 10.0, alpha, 0.0, 1.0, reference_class, &U, NULL, 0, NULL);
  return U > 0.0 ? 10.0 / U : 0.0;
}

} // namespace

TEST_F(ProfileClassTest, EpsilonValuesAndText) {
  EXPECT_DOUBLE_EQ(Calc_Epsilon(235.0, 210000.0, NULL), 1.0);
  EXPECT_NEAR(Calc_Epsilon(355.0, 210000.0, NULL), 0.813617, 1e-6);
  EXPECT_NEAR(Calc_Epsilon(275.0, 200000.0, NULL), sqrt(235.0 / 275.0 * 200000.0 / 210000.0),
              1e-12);
  // A modulus of 0 counts as 210000, so a material without E still gets the usual epsilon.
  EXPECT_DOUBLE_EQ(Calc_Epsilon(355.0, 0.0, NULL), Calc_Epsilon(355.0, 210000.0, NULL));
  // A yield stress of practically zero gives epsilon 0 and writes nothing, instead of dividing by
  // it.
  EXPECT_EQ(Calc_Epsilon(0.0005, 210000.0, stream), 0.0);
  EXPECT_EQ(Bytes(), "");

  Calc_Epsilon(355.0, 210000.0, stream);
  EXPECT_TRUE(Has("¥ = (235/355)╬/0.5╬r = 0.814"));
  Calc_Epsilon(235.0, 210000.0, stream);
  EXPECT_TRUE(Has("¥ = (235/235)╬/0.5╬r = 1.000"));
  Calc_Epsilon(275.0, 200000.0, stream);
  EXPECT_TRUE(Has(std::string("¥ = (235/275") + Mult_Dot + "200000/210000)╬/0.5╬r = 0.902"));
  // Above 2350 N/mm² the factor 235/fy is left out of the text.
  Calc_Epsilon(3000.0, 210000.0, stream);
  // The leading 0.902 is the end of the previous call's output. Finding it directly before the
  // epsilon sign proves that no factor was written in between, so the order of these calls
  // matters. The value still contains the yield stress: sqrt(235/3000) = 0.280.
  EXPECT_TRUE(Has("0.902¥ = 0.280"));
  Calc_Epsilon(3000.0, 200000.0, stream);
  // Only the modulus factor is printed, yet the result covers both: 0.280 * sqrt(200000/210000) =
  // 0.273.
  EXPECT_TRUE(Has("0.280¥ = (200000/210000)╬/0.5╬r = 0.273"));
}

// Whole rolled sections, c/t from the catalogue dimensions: web
// c = h - 2 t_f - 2 r, flange outstand c = (b - t_w - 2 r) / 2.
TEST_F(ProfileClassTest, RolledSectionsInCompressionAndBending) {
  // The edition matters for webs in compression. IPE 300 has c/t = 248.6 / 7.1 = 35.01, which is
  // class 2 under the older limit 38 but class 3 under the newer 34. HE 300 A in S355 has 208 /
  // 8.5 = 24.47, below 33 * 0.814 = 26.9 but above 28 * 0.814 = 22.8, so it moves from class 1 to
  // 2.
  struct Row {
    const char *name;
    double h, b, t_w, t_f, r, fy;
    int edition;
    int web_compression, web_bending, flange; // flange in uniform compression
  } rows[] = {
      {"IPE300 S235", 300, 150, 7.1, 10.7, 15, 235, 0, 2, 1, 1},
      {"IPE300 S235", 300, 150, 7.1, 10.7, 15, 235, 1, 3, 1, 1},
      {"HE300A S355", 290, 300, 8.5, 14.0, 27, 355, 0, 1, 1, 3},
      {"HE300A S355", 290, 300, 8.5, 14.0, 27, 355, 1, 2, 1, 3},
      {"IPE600 S355", 600, 220, 12.0, 19.0, 24, 355, 0, 4, 1, 1},
      {"IPE600 S355", 600, 220, 12.0, 19.0, 24, 355, 1, 4, 1, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::string(row.name) + (row.edition ? " newer" : " 2005"));
    EC3_NAD_Version = row.edition;
    Steel_Material_Record m = Steel(row.fy);
    double web = (row.h - 2 * row.t_f - 2 * row.r) / row.t_w;
    double flange = (row.b - row.t_w - 2 * row.r) / 2 / row.t_f;
    // An alpha of 1000 stands for uniform compression, while 0.5 means that half the depth is
    // compressed, which is pure bending. Sigma 0 keeps the class 3 limit as tabulated, and
    // reference class 0 asks for no utilisation.
    int web_c =
        Calc_Part_CT_Class(&m, CT_PART_INTERNAL, 0, web, 1000.0, 0, 1, 0, NULL, NULL, 0, NULL);
    int web_b = Calc_Part_CT_Class(&m, CT_PART_INTERNAL, 0, web, 0.5, 0, 1, 0, NULL, NULL, 0, NULL);
    int fl =
        Calc_Part_CT_Class(&m, CT_PART_OUTSTAND, 0, flange, 1000.0, 0, 1, 0, NULL, NULL, 0, NULL);
    EXPECT_EQ(web_c, row.web_compression);
    EXPECT_EQ(web_b, row.web_bending);
    EXPECT_EQ(fl, row.flange);
  }
}

// The stress ratio follows from alpha as psi = 1 - 1/alpha, so 0.75 gives -1/3 and 0.4 gives -1.5.
// A negative alpha on an outstand puts the compression at the supported edge. Pure bending, psi =
// -1, already belongs to the steeper class 3 formula: the older edition gives 62 * 2 = 124 there,
// not 126 / (2 - 1) = 126, and the newer one gives 60.5 * 2 = 121.
TEST_F(ProfileClassTest, SteelLimitsByKindStressAndEdition) {
  Steel_Material_Record m = Steel(235.0);
  struct Row {
    int kind;
    double alpha;
    int edition;
    double lim1, lim2, lim3;
  } rows[] = {
      {CT_PART_INTERNAL, 1000.0, 0, 33, 38, 42},
      {CT_PART_INTERNAL, 1000.0, 1, 28, 34, 38},
      {CT_PART_INTERNAL, 0.5, 0, 72, 83, 124},
      {CT_PART_INTERNAL, 0.5, 1, 72, 83, 121},
      // alpha 0.75: psi = -1/3
      {CT_PART_INTERNAL, 0.75, 0, 396 / 8.75, 456 / 8.75, 126 / (2 - 1.0 / 3)},
      {CT_PART_INTERNAL, 0.75, 1, 126 / 3.125, 188 / (6.53 * 0.75 - 1),
       38 / (0.608 - 0.343 / 3 + 0.049 / 9)},
      // alpha 0.4: psi = -1.5
      {CT_PART_INTERNAL, 0.4, 0, 90, 103.75, 62 * 2.5 * sqrt(1.5)},
      {CT_PART_INTERNAL, 0.4, 1, 90, 103.75, 151.25},
      // alpha 0.2: psi = -4 held at -3, lim1/lim2 keep growing
      {CT_PART_INTERNAL, 0.2, 0, 180, 207.5, 62 * 4 * sqrt(3.0)},
      {CT_PART_INTERNAL, 0.2, 1, 180, 207.5, 242},
      {CT_PART_OUTSTAND, 1000.0, 0, 9, 10, 14},
      // tip compressed, psi = -1: k_sigma = 0.85
      {CT_PART_OUTSTAND, 0.5, 0, 18, 20, 21 * sqrt(0.85)},
      // compressed at the supported edge, psi = -1: k_sigma = 23.8
      {CT_PART_OUTSTAND, -0.5, 0, 9 / (0.5 * sqrt(0.5)), 10 / (0.5 * sqrt(0.5)), 21 * sqrt(23.8)},
      {CT_PART_CHS, 1000.0, 0, 50, 70, 90},
      {CT_PART_CHS, 0.5, 0, 50, 70, 90},
      {CT_PART_CHS, 0.5, 1, 50, 70, 140},
      {CT_PART_CHS, 0.75, 1, 50, 70, 2520 / (23 - 5.0 / 3)},
      {CT_PART_ANGLE_LEG, 1000.0, 0, 0, 0, 15},
      {CT_PART_ANGLE_MEAN, 1000.0, 1, 0, 0, 11.5},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << row.kind << " alpha " << row.alpha << " edition " << row.edition);
    EC3_NAD_Version = row.edition;
    EXPECT_NEAR(Limit_Of(m, row.kind, row.alpha, 1), row.lim1, 1e-9);
    EXPECT_NEAR(Limit_Of(m, row.kind, row.alpha, 2), row.lim2, 1e-9);
    EXPECT_NEAR(Limit_Of(m, row.kind, row.alpha, 3), row.lim3, 1e-9);
    // A reference class above 3 is measured against the class 3 limit, because class 4 has none of
    // its own.
    EXPECT_NEAR(Limit_Of(m, row.kind, row.alpha, 7), row.lim3, 1e-9);
  }
}

TEST_F(ProfileClassTest, ClassBoundariesAreInclusiveAndScaleWithEpsilon) {
  Steel_Material_Record s235 = Steel(235.0);
  struct Row {
    double ratio;
    int cls;
  } rows[] = {{33.0, 1}, {33.01, 2}, {38.0, 2}, {38.01, 3}, {42.0, 3}, {42.01, 4}};
  for (const Row &row : rows)
    EXPECT_EQ(Calc_Part_CT_Class(&s235, CT_PART_INTERNAL, 0, row.ratio, 1000.0, 0, 1, 0, NULL, NULL,
                                 0, NULL),
              row.cls)
        << row.ratio;
  // d/t of a tube is measured in units of epsilon squared: 50 * 235/355.
  Steel_Material_Record s355 = Steel(355.0);
  // For S355 this is 0.662, so the tube limits 50 and 90 become 33.10 and 59.58. Using epsilon
  // unsquared would give 40.7 for the first, and the ratio just above 33.10 would wrongly stay in
  // class 1.
  double eps2 = 235.0 / 355.0;
  EXPECT_EQ(Calc_Part_CT_Class(&s355, CT_PART_CHS, 0, 50 * eps2 - 0.01, 1000.0, 0, 1, 0, NULL, NULL,
                               0, NULL),
            1);
  EXPECT_EQ(Calc_Part_CT_Class(&s355, CT_PART_CHS, 0, 50 * eps2 + 0.01, 1000.0, 0, 1, 0, NULL, NULL,
                               0, NULL),
            2);
  EXPECT_EQ(Calc_Part_CT_Class(&s355, CT_PART_CHS, 0, 90 * eps2 + 0.01, 1000.0, 0, 1, 0, NULL, NULL,
                               0, NULL),
            4);
  // Angles are class 3 or 4 only.
  EXPECT_EQ(
      Calc_Part_CT_Class(&s235, CT_PART_ANGLE_LEG, 0, 5.0, 1000.0, 0, 1, 0, NULL, NULL, 0, NULL),
      3);
  EXPECT_EQ(
      Calc_Part_CT_Class(&s235, CT_PART_ANGLE_MEAN, 0, 11.6, 1000.0, 0, 1, 0, NULL, NULL, 0, NULL),
      4);
}

// No yield stress, no ratio, or no compressed share leaves nothing to classify. An alpha within
// about a hundredth of zero counts as no compression, and a negative alpha has no meaning for a
// part held at both edges.
TEST_F(ProfileClassTest, NotClassifiedGivesClassZeroAndNoUtilisation) {
  Steel_Material_Record s235 = Steel(235.0);
  Steel_Material_Record no_fy = Steel(0.0);
  struct Row {
    const Steel_Material_Record *m;
    int kind;
    double ratio, alpha;
  } rows[] = {
      {&no_fy, CT_PART_INTERNAL, 30.0, 1000.0}, {&s235, CT_PART_INTERNAL, 0.0, 1000.0},
      {&s235, CT_PART_INTERNAL, 30.0, 0.005},   {&s235, CT_PART_INTERNAL, 30.0, -0.5},
      {&s235, CT_PART_OUTSTAND, 30.0, -0.005},
  };
  for (const Row &row : rows) {
    // Preset to a value the call has to overwrite, so the zero below shows that U was really
    // written.
    double U = 5.0;
    EXPECT_EQ(Calc_Part_CT_Class(row.m, row.kind, 0, row.ratio, row.alpha, 0, 1, 1, &U, stream, 2,
                                 "Steg"),
              0);
    EXPECT_EQ(U, 0.0);
  }
  EXPECT_EQ(Bytes(), "");
}

TEST_F(ProfileClassTest, UtilisationJustAboveOneIsOne) {
  Steel_Material_Record m = Steel(235.0);
  double U = 0;
  // An excess of half a thousandth is pulled back to exactly 1, one of two thousandths is not. The
  // class does not share this tolerance: 33.01 is class 2 although its excess is only 0.3
  // thousandths. U = 1 is therefore no proof that the reference class is reached.
  Calc_Part_CT_Class(&m, CT_PART_INTERNAL, 0, 33.0 * 1.0005, 1000.0, 0, 1, 1, &U, NULL, 0, NULL);
  EXPECT_EQ(U, 1.0);
  Calc_Part_CT_Class(&m, CT_PART_INTERNAL, 0, 33.0 * 1.002, 1000.0, 0, 1, 1, &U, NULL, 0, NULL);
  EXPECT_NEAR(U, 1.002, 1e-12);
  // No reference class: no utilisation.
  Calc_Part_CT_Class(&m, CT_PART_INTERNAL, 0, 20.0, 1000.0, 0, 1, 0, &U, NULL, 0, NULL);
  EXPECT_EQ(U, 0.0);
}

// The enlargement is r = sqrt(fy / gamma / sigma), applied to the class 3 limit when the
// compressive stress stays below yield. It can turn class 4 into class 3 and leaves the limits of
// classes 1 and 2 alone.
TEST_F(ProfileClassTest, LowStressEnlargesClassThreeLimitOfSteelOnly) {
  Steel_Material_Record m = Steel(235.0);
  // sigma = 235/1.44: r = sqrt(1.44) = 1.2, lim3 = 14 * 1.2 = 16.8.
  double sigma = 235.0 / 1.44;
  EXPECT_EQ(Calc_Part_CT_Class(&m, CT_PART_OUTSTAND, 0, 16.0, 1000.0, 0, 1, 0, NULL, NULL, 0, NULL),
            4);
  EXPECT_EQ(
      Calc_Part_CT_Class(&m, CT_PART_OUTSTAND, 0, 16.0, 1000.0, sigma, 1, 0, NULL, NULL, 0, NULL),
      3);
  // The helper passes sigma 0, which means that no stress is known, so the limit stays at 14.
  EXPECT_NEAR(Limit_Of(m, CT_PART_OUTSTAND, 1000.0, 3), 14.0, 1e-9);
  // Tension or no partial factor: never enlarged.
  EXPECT_EQ(
      Calc_Part_CT_Class(&m, CT_PART_OUTSTAND, 0, 16.0, 1000.0, -sigma, 1, 0, NULL, NULL, 0, NULL),
      4);
  EXPECT_EQ(
      Calc_Part_CT_Class(&m, CT_PART_OUTSTAND, 0, 16.0, 1000.0, sigma, 0, 0, NULL, NULL, 0, NULL),
      4);
  // Stress at yield: r = 1, nothing changes.
  EXPECT_EQ(
      Calc_Part_CT_Class(&m, CT_PART_OUTSTAND, 0, 14.5, 1000.0, 235.0, 1, 0, NULL, NULL, 0, NULL),
      4);
  // A tube takes r without the root: sigma = fy/2 doubles 90 to 180.
  EXPECT_EQ(Calc_Part_CT_Class(&m, CT_PART_CHS, 0, 170.0, 1000.0, 117.5, 1, 0, NULL, NULL, 0, NULL),
            3);
  EXPECT_EQ(Calc_Part_CT_Class(&m, CT_PART_CHS, 0, 181.0, 1000.0, 117.5, 1, 0, NULL, NULL, 0, NULL),
            4);
  // Aluminium outstand, class A unwelded: lim3 = 6, never enlarged.
  Steel_Material_Record al = Aluminium(250.0, 0);
  // The stress of 10 would give r = sqrt(250 / 10) = 5 and a limit of 30 if the steel rule were
  // applied, so class 4 shows that it is not.
  EXPECT_EQ(
      Calc_Part_CT_Class(&al, CT_PART_OUTSTAND, 1, 6.5, 1000.0, 10.0, 1, 0, NULL, NULL, 0, NULL),
      4);
}

// Aluminium compares beta = eta * c/t with its limits. Eta is 0.7 + 0.3 psi down to psi = -1 and
// 0.8 / (1 - psi) below that, with psi held at -3. Alpha 0.2 would mean psi = -4, but the bound
// gives eta = 0.8 / 4 = 0.2, so c/t 50 counts as 10 against the limit 11. In uniform compression
// the class 1 limit is raised to that of class 2, so a part there goes from class 1 straight to
// class 3.
TEST_F(ProfileClassTest, AluminiumLimitsAndEta) {
  struct Row {
    int class_b, unwelded, kind;
    double ratio, alpha;
    int cls;
    double U1; // eta * beta / lim1
  } rows[] = {
      // compression: lim1 = lim2
      {0, 1, CT_PART_INTERNAL, 16.0, 1000.0, 1, 1.0},
      {0, 1, CT_PART_INTERNAL, 16.5, 1000.0, 3, 16.5 / 16},
      {0, 0, CT_PART_INTERNAL, 18.5, 1000.0, 4, 18.5 / 13},
      {1, 1, CT_PART_INTERNAL, 18.5, 1000.0, 4, 18.5 / 16.5},
      // bending, eta 0.4: beta 20 between 16 and 22
      {0, 1, CT_PART_INTERNAL, 50.0, 0.5, 3, 20.0 / 11},
      {1, 0, CT_PART_INTERNAL, 30.0, 0.5, 2, 12.0 / 10},
      // alpha 0.75: psi -1/3, eta 0.6
      {0, 1, CT_PART_INTERNAL, 20.0, 0.75, 2, 12.0 / 11},
      // alpha 0.2: psi -3, eta 0.8/4 = 0.2
      {0, 1, CT_PART_INTERNAL, 50.0, 0.2, 1, 10.0 / 11},
      {1, 1, CT_PART_OUTSTAND, 5.0, 1000.0, 3, 5.0 / 4.5},
      {0, 0, CT_PART_OUTSTAND, 5.5, 1000.0, 4, 5.5 / 4},
      // tip compressed: eta stays 1
      {1, 0, CT_PART_OUTSTAND, 3.2, 0.5, 2, 3.2 / 3},
      // compressed at the supported edge, psi -1: eta 0.4
      {1, 0, CT_PART_OUTSTAND, 10.0, -0.5, 3, 4.0 / 3},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "class_b " << row.class_b << " unwelded " << row.unwelded << " kind "
                 << row.kind << " ratio " << row.ratio << " alpha " << row.alpha);
    // At f0 = 250 epsilon is 1, so the tabulated limits apply unscaled.
    Steel_Material_Record al = Aluminium(250.0, row.class_b);
    double U = 0;
    EXPECT_EQ(Calc_Part_CT_Class(&al, row.kind, row.unwelded, row.ratio, row.alpha, 0, 1, 1, &U,
                                 NULL, 0, NULL),
              row.cls);
    EXPECT_NEAR(U, row.U1, 1e-9);
  }
  // epsilon = sqrt(250/f0): f0 = 160 gives 1.25, so c/t 20 counts as 16.
  Steel_Material_Record al160 = Aluminium(160.0, 0);
  EXPECT_EQ(
      Calc_Part_CT_Class(&al160, CT_PART_INTERNAL, 1, 20.0, 1000.0, 0, 1, 0, NULL, NULL, 0, NULL),
      1);
  // Tubes and angles of aluminium use the steel limits.
  Steel_Material_Record al250 = Aluminium(250.0, 0);
  // The limit 15 is the steel one, but epsilon is the aluminium value, here 1. The steel epsilon
  // with E = 70000 would be 0.56 and lower the limit to 8.4, making this class 4.
  EXPECT_EQ(
      Calc_Part_CT_Class(&al250, CT_PART_ANGLE_LEG, 1, 15.0, 1000.0, 0, 1, 0, NULL, NULL, 0, NULL),
      3);
}

// The writer starts every line of running text with one blank.
TEST_F(ProfileClassTest, FullTextOfCompressedWeb) {
  // The prefix shifts the whole block: the detail lines below start with five blanks, against
  // three in the tests that set no prefix.
  strcpy(Line_Prefix, "  ");
  Steel_Material_Record m = Steel(235.0);
  double U = 0;
  // IPE 300 web, c/t = 248.6/7.1 = 35.01, class 2 under 38.
  int cls = Calc_Part_CT_Class(&m, CT_PART_INTERNAL, 0, 248.6 / 7.1, 1000.0, 0, 1, 2, &U, stream, 2,
                               "Steg");
  EXPECT_EQ(cls, 2);
  std::string dot = Mult_Dot;
  EXPECT_TRUE(Has(
      "  Steg\n     Q-Klasse 2 für ║ = 1.000,  c/t = 35.01 (beidseitig gestützt) < 38.00" + dot +
      "¥ = 38.00\n     Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.921,  max c/t = 38.00" + dot +
      "¥ = 38.00"));
}

TEST_F(ProfileClassTest, TextFormsOfBendingTubesAndAluminium) {
  std::string dot = Mult_Dot;
  Steel_Material_Record s235 = Steel(235.0);
  // The ratio sits exactly on the limit, which changes the comparison sign in the text from the
  // plain less-than used for ratios below it. Without a label no heading is needed.
  Calc_Part_CT_Class(&s235, CT_PART_INTERNAL, 0, 72.0, 0.5, 0, 1, 0, NULL, stream, 2, NULL);
  EXPECT_TRUE(
      Has("Q-Klasse 1 für c/t = 72.00 (beidseitig gestützt, Biegung) ¾ 72.00" + dot + "¥ = 72.00"));

  Steel_Material_Record s355 = Steel(355.0);
  // d/t 40 at epsilon² = 0.662: beta 60.43, class 2 under 70.
  Calc_Part_CT_Class(&s355, CT_PART_CHS, 0, 40.0, 1000.0, 0, 1, 0, NULL, stream, 2, NULL);
  EXPECT_TRUE(
      Has("Q-Klasse 2 für c/t = 40.00 (runder Hohlquerschnitt) < 70.00" + dot + "¥² = 46.34"));

  Steel_Material_Record al = Aluminium(250.0, 0);
  double U = 0;
  // The number after the stream sets how much is written. Level 1 puts label, class and
  // utilisation on one line; level 2 adds the comparison with the limit. Here beta = 0.4 * 50 = 20
  // against 11 gives 1.818.
  Calc_Part_CT_Class(&al, CT_PART_INTERNAL, 1, 50.0, 0.5, 0, 1, 1, &U, stream, 1, "Steg");
  EXPECT_TRUE(Has("Steg (ungeschweißt): Q-Klasse 3,  Ausnutzung U╬\\c/t╬r = 1.818"));
  Calc_Part_CT_Class(&al, CT_PART_INTERNAL, 0, 30.0, 0.5, 0, 1, 0, NULL, stream, 2, "Steg");
  EXPECT_TRUE(Has("Steg (geschweißt)\n   Q-Klasse 2 für 0.40" + dot +
                  "c/t = 12.00 (beidseitig gestützt, Biegung) < 13.00" + dot + "¥ = 13.00"));
}

TEST_F(ProfileClassTest, StressTextReplacesMaximumRatioAtClassThree) {
  Steel_Material_Record m = Steel(235.0);
  std::string dot = Mult_Dot;
  double U = 0;
  // The stress raises the class 3 limit from 14 to 1.2 * 14 = 16.8, and the utilisation uses the
  // raised value: 12.6 / 16.8 = 0.75.
  Calc_Part_CT_Class(&m, CT_PART_OUTSTAND, 0, 12.6, 1000.0, 235.0 / 1.44, 1, 3, &U, stream, 2,
                     NULL);
  EXPECT_NEAR(U, 0.75, 1e-12);
  std::string bytes = Bytes();
  EXPECT_TRUE(Has("\n   ╠╬\\com,Ed╬r = 163.19 N/mm²:  max c/t = 1.20" + dot + "14.00" + dot +
                  "¥ = 16.80" + dot +
                  "¥ = 16.80\n   Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.750"));
  // The derivation line already states the maximum ratio, so it must not appear a second time
  // after the utilisation.
  EXPECT_EQ(bytes.find(",  max c/t = 16.80"), std::string::npos);

  // A tube: the limit and its value in mm/mm are in units of epsilon squared,
  // 180 * 235/355 = 119.15.
  Steel_Material_Record s355 = Steel(355.0);
  // 177.5 is half of 355, so the tube limit doubles to 180 epsilon squared, and 100 stays below
  // 119.15. Unenlarged it would be 59.58 and the tube class 4.
  EXPECT_EQ(
      Calc_Part_CT_Class(&s355, CT_PART_CHS, 0, 100.0, 1000.0, 177.5, 1, 3, &U, stream, 2, NULL),
      3);
  EXPECT_TRUE(Has("max c/t = 2.00" + dot + "90.00" + dot + "¥² = 180.00" + dot + "¥² = 119.15"));
}

TEST_F(ProfileClassTest, PlatePartInUniformCompression) {
  Steel_Material_Record m = Steel(235.0);
  // A missing width or thickness means there is no plate: class 0 and no text, rather than a
  // division by zero.
  EXPECT_EQ(Classify_Plate_Part(CT_PART_INTERNAL, 200.0, 0.0, &m, 1000.0, 1.0, stream, 2), 0);
  EXPECT_EQ(Classify_Plate_Part(CT_PART_INTERNAL, 0.0, 10.0, &m, 1000.0, 1.0, stream, 2), 0);
  EXPECT_EQ(Bytes(), "");
  // The argument after the material is the compressive force, not alpha. With force 0 the class 3
  // limit is not enlarged.
  EXPECT_EQ(Classify_Plate_Part(CT_PART_INTERNAL, 330.0, 10.0, &m, 0.0, 1.0, NULL, 0), 1);
  EXPECT_EQ(Classify_Plate_Part(CT_PART_OUTSTAND, 150.0, 10.0, &m, 0.0, 1.0, NULL, 0), 4);
  // N = c t fy/1.44 lifts the class-3 limit to 16.8.
  EXPECT_EQ(
      Classify_Plate_Part(CT_PART_OUTSTAND, 150.0, 10.0, &m, 1500.0 * 235.0 / 1.44, 1.0, NULL, 0),
      3);
}

TEST_F(ProfileClassTest, StiffenerBuckling) {
  Steel_Material_Record m = Steel(235.0);
  // Returns 1 when the stiffener, treated as an outstand, falls into class 4, otherwise 0. At 10
  // mm thickness, 150 exceeds the limit of 14 and 140 just meets it. A stiffener without width
  // passes.
  EXPECT_EQ(Check_Stiffener_Class(150.0, 10.0, &m, 0.0, 1.0, NULL, 2), 1);
  EXPECT_EQ(Check_Stiffener_Class(140.0, 10.0, &m, 0.0, 1.0, NULL, 2), 0);
  EXPECT_EQ(Check_Stiffener_Class(0.0, 10.0, &m, 0.0, 1.0, NULL, 2), 0);
  EXPECT_EQ(Bytes(), "");

  // The failing comparison is the same at both text levels, so it is built once: the red
  // greater-than sign and the highest class allowed, 3.
  std::string red = std::string(" ") + Markup_Red_On() + "╬H>╬r" + Markup_Color_Off() + " 3  ";
  EXPECT_EQ(Check_Stiffener_Class(150.0, 10.0, &m, 0.0, 1.0, stream, 1), 1);
  EXPECT_TRUE(Has("Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 4,  Q-Klasse 4" + red +
                  Verdict_Not_Ok() + "\n"));
  EXPECT_EQ(Check_Stiffener_Class(80.0, 10.0, &m, 0.0, 1.0, stream, 1), 0);
  EXPECT_TRUE(Has("Q-Klasse 1,  Q-Klasse 1 ¾ 3  " + std::string(Verdict_Ok_Violet()) + "\n"));
  // Level 0 drops the condition sentence and gives one short line with class and verdict. Its
  // wording differs from level 1, so the search cannot match the earlier output.
  EXPECT_EQ(Check_Stiffener_Class(80.0, 10.0, &m, 0.0, 1.0, stream, 0), 0);
  EXPECT_TRUE(Has("Q-Klasse der Steifen 1  " + std::string(Verdict_Ok_Violet()) + "\n"));
  EXPECT_EQ(Check_Stiffener_Class(150.0, 10.0, &m, 0.0, 1.0, stream, 0), 1);
  EXPECT_TRUE(Has("Q-Klasse der Steifen 4" + red + Verdict_Not_Ok() + "\n"));
}
