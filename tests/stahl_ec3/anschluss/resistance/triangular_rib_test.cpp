// Extra capacity of a triangular rib: the plate edges and the welds by hand,
// the 20 % limit of the 2005 rules, welds that govern, ribs that cannot
// contribute and the silent run.
#include "stahl_ec3/anschluss/resistance/triangular_rib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/plate.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;

// Rib 10 x 100 x 100 S235, corner cut 20, γM0 1.0, γM2 1.25: l_w = b_1 =
// l_1 = 80, e_l = 60, e_b = 73.33. At the column F_1 = 80·10·235/(1 +
// 3·(60/73.33)²)^½ = 108.39 kN, H_1 = 88.68, S_1 = 140.05; at the beam H_2
// = 188/(1 + 3·(73.33/60)²)^½ = 80.30 kN, F_2 = 98.14, S_2 = 126.81: the
// beam edge governs. Welds: f_vw,d = 360/√3/(0.8·1.25) = 207.85 N/mm²,
// S_w = 2·f_vw,d·a·80 = 133.02 kN for a = 4, 99.77 kN for a = 3.
const double F_2 = 98.14294, H_2 = 80.29877, S_2 = 126.80666;
const double FVW = 360.0 / std::sqrt(3.0) / (0.8 * 1.25);

class TriangularRibTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    saved_governs_ = Weld_Governs;
    Weld_Governs = 0;
    Init_Plate_Record(&rib);
    rib.t = 10;
    rib.b = 100;
    rib.l = 100;
  }
  void TearDown() override {
    Weld_Governs = saved_governs_;
    JointTest::TearDown();
  }
  double Run(double a, double F_c_f_Rd, FILE *document, int detail, double c_R = 20) {
    return Calc_Triangular_Rib_Capacity(&rib, &delta_V, document, c_R, a, 0.0, 1.0, 1.25, F_c_f_Rd,
                                        detail);
  }
  Plate_Record rib;
  double delta_V = -7;

private:
  int saved_governs_ = 0;
};

// The 2005 rules limit the extra capacity to 20 % of the flange's own
// resistance; the newer rules add the rib's F in full.
TEST_F(TriangularRibTest, PlateEdgeGovernsAndTheRuleEditionLimitsIt) {
  struct Case {
    int version;
    double F_c_f_Rd, delta_F;
    bool limited;
  } cases[] = {
      {0, 400 * KN, 80.0 * KN, true},
      {0, 500 * KN, F_2 * KN, false},
      {1, 400 * KN, F_2 * KN, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version * 1000 + c.F_c_f_Rd / KN);
    Set_EC3_NAD_Version(c.version);
    Restart();
    delta_V = -7;
    EXPECT_NEAR(Run(4, c.F_c_f_Rd, stream, 1), c.delta_F, 0.01);
    EXPECT_NEAR(delta_V, H_2 * KN, 0.01);
    EXPECT_EQ(Weld_Governs, 0);
    EXPECT_EQ(Has("> 20%"), c.limited) << Text();
    if (c.limited)
      EXPECT_TRUE(Has("Zusatztragfähigkeit durch eine Dreieckrippe úF╬\\c,f,Rd╬r = 98.14 kN > "
                      "20%╬/.╬rF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = 80.00 kN,  úV╬\\Rd╬r = 80.30 kN\n"))
          << Text();
    else
      EXPECT_TRUE(Has("Zusatztragfähigkeit durch eine Dreieckrippe úF╬\\c,f,Rd╬r = 98.14 kN,  "
                      "úV╬\\Rd╬r = 80.30 kN\n"))
          << Text();
  }
}

TEST_F(TriangularRibTest, DetailTwoListing) {
  EXPECT_NEAR(Run(4, 400 * KN, stream, 2), 80.0 * KN, 0.01);
  EXPECT_TRUE(Has("F╬\\1╬r = 108.39 kN,  H╬\\1╬r = 88.68 kN  ê  S╬\\1╬r = 140.05 kN\n"));
  EXPECT_TRUE(Has("F╬\\2╬r = 98.14 kN,  H╬\\2╬r = 80.30 kN  ê  S╬\\2╬r = 126.81 kN\n"));
  EXPECT_TRUE(Has("S╬\\w╬r = 2╬/.╬rF╬\\w,Rd╬r╬/.╬rl╬\\w╬r = 133.02 kN,  "
                  "l╬\\w╬r = min(b╬\\R╬r,l╬\\R╬r)-c╬\\R╬r = 80.0 mm\n"));
  EXPECT_TRUE(
      Has("Maximal zulässige Schnittgrößen F = 98.14 kN,  H = 80.30 kN,  S = 126.81 kN \n"));
  EXPECT_TRUE(Has("Nachweise für F = 98.14 kN:\n"));
  Expect_Golden(Bytes(), "anschluss/triangular_rib_detail2.txt");
}

// Same results and the same global flag without a document.
TEST_F(TriangularRibTest, SilentRunGivesTheDocumentedResults) {
  for (double a : {0.0, 3.0, 4.0}) {
    SCOPED_TRACE(a);
    Weld_Governs = 0;
    Restart();
    const double documented = Run(a, 400 * KN, stream, 2);
    const double V_documented = delta_V;
    const int governs_documented = Weld_Governs;
    Weld_Governs = 0;
    delta_V = -7;
    EXPECT_EQ(Run(a, 400 * KN, nullptr, 2), documented);
    EXPECT_EQ(delta_V, V_documented);
    EXPECT_EQ(Weld_Governs, governs_documented);
  }
}

// Weaker welds scale F and H down to S_w and set the global flag; a weld as
// strong as the plate (within 0.01 N) governs as well.
TEST_F(TriangularRibTest, WeldsGovernUpToEqualStrength) {
  Set_EC3_NAD_Version(1);
  EXPECT_NEAR(Run(3, 400 * KN, stream, 2), F_2 * 99.76613 / S_2 * KN, 0.01);
  EXPECT_NEAR(delta_V, H_2 * 99.76613 / S_2 * KN, 0.01);
  EXPECT_EQ(Weld_Governs, 1);
  EXPECT_TRUE(Has("Maximal zulässige Schnittgrößen F = 77.21 kN,  H = 63.18 kN,  S = 99.77 kN " +
                  std::string(Verdict_Violet_Mark()) + "\n"))
      << Text();

  Weld_Governs = 0;
  const double a_equal = S_2 * KN / (2.0 * FVW * 80.0);
  EXPECT_NEAR(Run(a_equal, 400 * KN, nullptr, 0), F_2 * KN, 0.01);
  EXPECT_EQ(Weld_Governs, 1);
}

// Without a weld the welds never govern and the connection check verifies
// only the rib's sections.
TEST_F(TriangularRibTest, NoWeldThroat) {
  EXPECT_NEAR(Run(0, 600 * KN, stream, 2), F_2 * KN, 0.01);
  EXPECT_NEAR(delta_V, H_2 * KN, 0.01);
  EXPECT_EQ(Weld_Governs, 0);
  EXPECT_FALSE(Has("S╬\\w╬r")) << Text();
  EXPECT_FALSE(Has("Schweißn")) << Text();
  EXPECT_TRUE(Has("Querschnitt an der Stütze")) << Text();
}

// A corner cut that takes the whole rib: nothing, not even the output.
TEST_F(TriangularRibTest, NoWeldLengthLeavesEverythingUntouched) {
  rib.b = rib.l = 50;
  EXPECT_EQ(Run(4, 400 * KN, stream, 2, 50), 0.0);
  EXPECT_EQ(delta_V, -7);
  EXPECT_EQ(Bytes(), "");
}

// A rib without thickness carries nothing. A rib wider than long (120 x 80):
// its plate edges allow F = 99.74 kN, H = 57.54 kN, but the connection check
// loads the section at the beam with (H² + 3·F²)^½ = 208.6 kN over l_1 =
// 60 mm, 141.0 kN: U = 1.48. Both are ineffective at any level.
TEST_F(TriangularRibTest, IneffectiveRibs) {
  const std::string line = "Tragfähigkeit überschritten  ê  Dreieckrippe unwirksam " +
                           std::string(Verdict_Violet_Mark());
  struct Case {
    double t, b, l;
  } cases[] = {{0.0, 100, 100}, {10.0, 120, 80}};
  for (const Case &c : cases) {
    for (int detail : {0, 2}) {
      SCOPED_TRACE(testing::Message() << c.t << " " << c.b << " " << c.l << " level " << detail);
      rib.t = c.t;
      rib.b = c.b;
      rib.l = c.l;
      Restart();
      delta_V = -7;
      EXPECT_EQ(Run(4, 400 * KN, stream, detail), 0.0);
      EXPECT_EQ(delta_V, 0.0);
      EXPECT_TRUE(Has(line)) << Text();
      EXPECT_FALSE(Has("Zusatztragfähigkeit")) << Text();
    }
  }
}

} // namespace
