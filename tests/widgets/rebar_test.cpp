// Reinforcing bars: diameters, counts and areas by hand, the counts that
// cannot be computed, the bounded search, and the bar-area sheet played
// headless on a 1024 x 768 screen (sheet at (403, 219)-(620, 548)).
#include "widgets/rebar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/orvantwin/modal_test_util.h"

namespace {

TEST(RebarDiameters, NextSmallerAndCentreDistance) {
  const double cases[][2] = {{0.020, 0.016}, {0.0201, 0.020}, {0.006, -1},
                             {0.007, 0.006}, {0.5, 0.032},    {0.032, 0.028}};
  for (const auto &c : cases) EXPECT_DOUBLE_EQ(Get_Next_Smaller_Bar_Diameter(c[0]), c[1]) << c[0];
  EXPECT_DOUBLE_EQ(Calc_Bar_Centre_Distance(0.03, 0.01, 1, 0.02), 0.05);
  EXPECT_DOUBLE_EQ(Calc_Bar_Centre_Distance(0.03, 0.01, 2, 0.02), 0.06);
}

TEST(RebarCounts, CountsAreasAndSpacingsByHand) {
  EXPECT_EQ(Calc_Bar_Count(3.14159e-4, 0.02), 1);
  EXPECT_EQ(Calc_Bar_Count(3.15e-4, 0.02), 2);
  // 10 cm² less 3.14 cm² given, in pairs of 20 mm bars: 6.86 / 6.28 -> 2 pairs.
  EXPECT_EQ(Calc_Bar_Count_For_Rest(10e-4, 0.02, -2, 3.14e-4), 2);
  EXPECT_DOUBLE_EQ(Calc_Bars_Area(2, 0.010), 0.000157);
  EXPECT_DOUBLE_EQ(Calc_Bars_Area(3, 0.012), 0.000339);
  EXPECT_NEAR(Calc_Bundle_Area(2, 3, 0.02), 2 * 3 * M_PI / 4 * 4e-4, 1e-15);
  EXPECT_EQ(Calc_Bundle_Area(-1, 2, 0.02), 0);
  EXPECT_EQ(Calc_Bundle_Area(1, -2, 0.02), 0);
  // 10 mm every 0.15 m: 5.236 cm²/m; rounded to half units of 0.01 cm²/m·100.
  EXPECT_DOUBLE_EQ(Calc_Bar_Area_Per_Length(0.15, 0.010), 0.000524);
  EXPECT_EQ(Calc_Bar_Area_Per_Length(1e-9, 0.010), 0);
  EXPECT_NEAR(Calc_Bar_Area_Per_Length_Rounded(0.15, 0.010), 0.0, 1e-12);    // c = 0.0524
  EXPECT_NEAR(Calc_Bar_Area_Per_Length_Rounded(0.001, 0.010), 0.075, 1e-12); // c = 7.854
  EXPECT_NEAR(Calc_Bar_Area_Per_Length_Rounded(0.002, 0.010), 0.035, 1e-12); // c = 3.927
  EXPECT_NEAR(Calc_Bar_Area_Per_Length_Rounded(0.0025, 0.010), 0.03, 1e-12); // c = 3.1416
  EXPECT_EQ(Calc_Bar_Count_For_Spacing(1.0, 0.25), 5);
  EXPECT_EQ(Calc_Bar_Count_For_Spacing(0.1, 0.25), 2);
  // 0.5 m less 20 mm and two covers of 0.03: 0.42 m in steps of 0.12 -> 3.
  EXPECT_EQ(Calc_Bar_Gaps_In_Width(0.5, 0.03, 0.10, 0.02), 3);
  EXPECT_EQ(Calc_Bar_Gaps_In_Width(0.1, 0.03, 0.10, 0.02), 0);
  EXPECT_DOUBLE_EQ(Calc_Bar_Spacing(5, 1.0), 0.25);
  EXPECT_EQ(Calc_Bar_Spacing(1, 1.0), 1e100);
  EXPECT_DOUBLE_EQ(Calc_Bar_Spacing_On_Circle(4, 0.1), 2 * 0.1 * std::sin(M_PI / 4));
  EXPECT_EQ(Calc_Bar_Spacing_On_Circle(0, 0.1), 1e100);
  EXPECT_EQ(Calc_Bar_Count_On_Circle(0.14, 0.1), 4); // 4.05 truncated
}

TEST(RebarCounts, CountsThatCannotBeComputedAreZero) {
  EXPECT_EQ(Calc_Bar_Count(3e-4, 0), 0);
  EXPECT_EQ(Calc_Bar_Count(0, 0), 0);
  EXPECT_EQ(Calc_Bar_Count_For_Rest(3e-4, 0.02, 0, 0), 0);
  EXPECT_EQ(Calc_Bar_Count_For_Rest(3e-4, 0, 2, 0), 0);
  EXPECT_EQ(Calc_Bar_Count_On_Circle(0.3, 0.1), 0); // the sine would be 1.5
  EXPECT_EQ(Calc_Bar_Count_On_Circle(0, 0.1), 0);
  EXPECT_EQ(Calc_Bar_Count_On_Circle(0.1, 0), 0);
  EXPECT_EQ(Calc_Bar_Count_For_Spacing(1.0, 0), 2);
  EXPECT_EQ(Calc_Bar_Gaps_In_Width(0.5, 0.03, -0.02, 0.02), 0);
}

TEST(RebarSearch, DiameterIndexAndBoundedCountSearch) {
  // 3 bars of 12 mm give 3.39 cm², 14 mm 4.62 cm².
  EXPECT_EQ(Find_Bar_Diameter_Index(4e-4, 3, 1), 4);
  EXPECT_EQ(Find_Bar_Diameter_Index(3.39e-4, 3, 1), 3);
  EXPECT_EQ(Find_Bar_Diameter_Index(1, 3, 1), -1);
  int count = -5, position = -5;
  // From 2 bars of 16 to 25 mm: 2 x 16 mm = 4.02 cm² covers 4 cm².
  EXPECT_EQ(Find_Bar_Count_And_Diameter(4e-4, 2, 5, 7, 1, &count, &position), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(position, 5);
  // 20 cm² from 2 bars of 10-12 mm: 18 x 12 mm = 20.36 cm², 17 x 12 = 19.23.
  EXPECT_EQ(Find_Bar_Count_And_Diameter(20e-4, 2, 2, 3, 1, &count, &position), 1);
  EXPECT_EQ(count, 18);
  EXPECT_EQ(position, 3);
  // A multiplier of 0 never fits: the search stops with nothing found.
  EXPECT_EQ(Find_Bar_Count_And_Diameter(1e-4, 1, 0, 9, 0, &count, &position), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(Find_Bar_Count_And_Diameter(1e-4, 1, 5, 4, 1, &count, &position), 0);
}

class BarAreaSheet : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  // The count field of a row: top at 219 + 42 + 25 row, from x 416.
  static std::string Type_Count(int row, int count) {
    const std::string at = "421 " + std::to_string(219 + 42 + 25 * row + 8);
    return "press " + at + "\nrelease " + at + "\nwait 20\ntext \"" + std::to_string(count) +
           "\"\nkey Enter\nwait 20\n";
  }
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  }
};

TEST_F(BarAreaSheet, TwoOfTenAndThreeOfTwelveMillimetres) {
  const std::string accept = Click(582 + 16, 521 + 10), cancel = Click(415 + 16, 520 + 10);
  Zek_Load_Event_Script_Text((Type_Count(2, 2) + Type_Count(3, 3) + accept).c_str());
  EXPECT_NEAR(Edit_Bar_Area_Sheet(), 0.000496, 1e-12);
  EXPECT_STREQ(Get_Bar_Area_Sheet_Text(2), "  1.57 cm\xFD");
  EXPECT_STREQ(Get_Bar_Area_Sheet_Text(3), "  3.39 cm\xFD");
  EXPECT_STREQ(Get_Bar_Area_Sheet_Text(0), "  0.00 cm\xFD");
  EXPECT_STREQ(Get_Bar_Area_Sheet_Text(9), "  4.96 cm\xFD");
  // The counts are kept for the next call; cancel gives -1.
  Zek_Load_Event_Script_Text(cancel.c_str());
  EXPECT_EQ(Edit_Bar_Area_Sheet(), -1);
  EXPECT_STREQ(Get_Bar_Area_Sheet_Text(9), "  4.96 cm\xFD");
}

} // namespace
