// The parameter report of a bracket on the new-bracket defaults: the
// stored default of the web plates, the bolt rows, the profile refusal,
// the two-sided offsets and the guarded tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/konsole/konsole_parameters.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/common/test_util.h"
#include "tests/stahl_ec3/konsole/bracket_fixture.h"

namespace {

// Runs Print_Bracket_Parameters on a bracket read from a fixture and checks both the text it
// writes and the values it stores back into the record. A test changes fields of the bracket,
// takes the text from Report and searches it with Has. The global EC3_Condition_Pending is shared
// with the code under test, so SetUp saves and zeroes it after the read and TearDown puts the
// saved value back.
class BracketParameterTest : public BracketTest {
protected:
  void SetUp() override {
    BracketTest::SetUp();
    ASSERT_EQ(Read_Fixture_Bracket("new_bracket_181.tmp"), 0);
    saved_pending_ = EC3_Condition_Pending;
    EC3_Condition_Pending = 0;
  }
  void TearDown() override {
    EC3_Condition_Pending = saved_pending_;
    BracketTest::TearDown();
  }
  // A wrong return value is reported with EXPECT, so the text still comes back and the later
  // checks run as well.
  std::string Report(int expected_result = 0) {
    FILE *document = tmpfile();
    EXPECT_EQ(Print_Bracket_Parameters(bracket, document, 1), expected_result);
    const std::string text = Stream_Bytes(document);
    fclose(document);
    return text;
  }
  bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
  }

private:
  int saved_pending_ = 0;
};

TEST_F(BracketParameterTest, WebPlateLengthDefaultIsStored) {
  Bracket_Column_Part &c = bracket->Geometry.Column;
  c.Web_Plate_Count = 2;
  c.Web_Plate.t = 10.0;
  c.Web_Plate.l = 0.0;
  c.a_s = 4.0;
  c.Stiffeners = 1;
  c.d_st = 250.0;
  c.Stiffener.t = 10.0;
  const std::string text = Report();
  // The length 0 asked for the default: 250 less the weld share 2·√2·4 = 11.31 and less 5 gives
  // 233.69, written back into the record.
  EXPECT_NEAR(c.Web_Plate.l, 250.0 - 2.0 * sqrt(2.0) * 4.0 - 5.0, 1e-9);
  EXPECT_TRUE(Has(text, "Verstärkung des Profils durch 2 Stegbleche")) << text;
  EXPECT_TRUE(Has(text, "Schweißnahtdicke a╬\\s╬r = 4.0 mm\n"));
  // A throat as thick as the plate takes no share.
  c.Web_Plate_Count = 1;
  // The first report left 233.69 here. Without the reset to 0 no default would be derived again,
  // and the expected 245 = 250 - 5 could not appear.
  c.Web_Plate.l = 0.0;
  c.a_s = 10.0;
  EXPECT_TRUE(Has(Report(), "durch 1 Stegblech:"));
  EXPECT_NEAR(c.Web_Plate.l, 245.0, 1e-9);
}

TEST_F(BracketParameterTest, BoltRowsAndSlipClass) {
  Bracket_Side &s = bracket->Geometry.Side[BRACKET_RIGHT];
  s.Connection_Kind = BRACKET_END_PLATE;
  s.Row_Count = 5;
  // Five rows have four distances; p[i] lies between rows i+1 and i+2, so p[0] = 70 is printed as
  // 1-2 and p[3] = 100 as 4-5.
  for (int i = 0; i < 4; i++) s.p[i] = 70.0 + 10.0 * i;
  s.Bolts.Friction_Grip = 1;
  s.Slip_Class = 4;
  std::string text = Report();
  EXPECT_TRUE(Has(text, "5 Schraubenreihen mit je 2 Schrauben\n")) << text;
  EXPECT_TRUE(Has(text, "voneinander  p╬\\1-2╬r = 70.0 mm,  p╬\\2-3╬r = 80.0 mm,  p╬\\3-4╬r = "
                        "90.0 mm\n   p╬\\4-5╬r = 100.0 mm\n"))
      << text;
  EXPECT_TRUE(Has(text, "Gleitflächenklasse C (Reibungszahl ã = 0.35)\n"));
  // Classes outside the table and row counts beyond the 20 distances.
  for (int k : {-1, 5, 1000}) {
    s.Slip_Class = k;
    EXPECT_FALSE(Has(Report(), "Gleitflächenklasse")) << k;
  }
  // Forty rows would need 39 distances. The printed list has to end with the twentieth, p[19],
  // whose label is 20-21.
  s.Row_Count = 40;
  text = Report();
  EXPECT_TRUE(Has(text, "p╬\\20-21╬r")) << text;
  EXPECT_FALSE(Has(text, "p╬\\21-22╬r"));
}

TEST_F(BracketParameterTest, ColumnThatIsNoIProfileIsRefused) {
  bracket->Geometry.Column.Profile.type = PROFILE_TYPE_RHS;
  EXPECT_TRUE(Has(Report(1), "Es sind nur Doppel-T-Profile zugelassen!"));
}

TEST_F(BracketParameterTest, TwoSidedOffsetOfTheSystemLines) {
  Bracket_Geometry &g = bracket->Geometry;
  g.Sides_Mode = BRACKET_SIDES_BOTH;
  bracket->Options[BRACKET_OPTION_CONNECTION_CHECK] = 1;
  const double depth = std::max(g.Side[0].Cut_Section.h, g.Side[1].Cut_Section.h);
  ASSERT_GT(depth, 100.0);
  // An offset of 5 % of the larger section depth is reported without a condition, while the 10 %
  // used further down raises the pending flag.
  g.System_Offset = 0.05 * depth;
  std::string text = Report();
  char line[128];
  snprintf(line, sizeof line, "(rechts-links) beträgt ú = %.1lf mm.\n", 0.05 * depth);
  EXPECT_TRUE(Has(text, line)) << text;
  EXPECT_EQ(EC3_Condition_Pending, 0);
  EXPECT_TRUE(Has(text, "╬HAnschluss rechts\n"));
  EXPECT_TRUE(Has(text, "╬HAnschluss links\n"));

  g.System_Offset = 0.10 * depth;
  text = Report();
  snprintf(line, sizeof line, "ú = %.1lf mm != 0", 0.10 * depth);
  EXPECT_TRUE(Has(text, std::string("treffen sich nicht in einem Punkt (") + Mark_Text_Red(line) +
                            ").  " + Verdict_EC3_Condition() + "\n"))
      << text;
  EXPECT_EQ(EC3_Condition_Pending, 1);
}

TEST_F(BracketParameterTest, NothingWithoutDocument) {
  // With a document this profile gives the result 1, so the 0 shows that a null document ends the
  // call before the refusal.
  bracket->Geometry.Column.Profile.type = PROFILE_TYPE_RHS;
  EXPECT_EQ(Print_Bracket_Parameters(bracket, nullptr, 1), 0);
}

} // namespace
