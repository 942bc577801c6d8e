// Reals from outside input: only finite numbers are taken.
#include "zeklib/zekscan.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "text_file_test_util.h"

namespace {

TEST(ZekScanReal, TakesFiniteNumbersOnly) {
  const struct {
    const char *input;
    int ok;
    double value; // what the variable holds afterwards (it starts at -7)
  } cases[] = {
      {" 1.5 rest", 1, 1.5}, {"-2.5E-003", 1, -0.0025}, {"1.7976931348623157e308", 1, DBL_MAX},
      {"1e-999", 1, 0.0}, // below the range: as small as a double gets
      {"nan", 0, -7},        {"-NaN", 0, -7},           {"nan(123)", 0, -7},
      {"inf", 0, -7},        {"-Infinity", 0, -7},      {"1e999", 0, -7},
      {"-1e999", 0, -7},     {"0x1p2000", 0, -7},       {"abc", 0, -7},
      {"", 0, -7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.input);
    Text_File in(c.input);
    // No accepted case expects -7, so a refused input that still wrote to its target would show.
    double value = -7;
    EXPECT_EQ(Scan_Finite_Real(in.file, &value), c.ok);
    EXPECT_EQ(value, c.value);
  }
  Text_File in("3");
  EXPECT_EQ(Scan_Finite_Real(nullptr, nullptr), 0);
  EXPECT_EQ(Scan_Finite_Real(in.file, nullptr), 0);
  EXPECT_EQ(in.Rest(), "3"); // nothing read without a target
}

TEST(ZekScanReal, AllFiniteChecksEveryValue) {
  const double nan = std::nan("");
  EXPECT_EQ(All_Finite({}), 1);
  EXPECT_EQ(All_Finite({1.0, -DBL_MAX, 0.0}), 1);
  // The NaN stands last and the infinity of the next check first, so a test of only one end of the
  // list would not pass both.
  EXPECT_EQ(All_Finite({1.0, 2.0, nan}), 0);
  EXPECT_EQ(All_Finite({-HUGE_VAL, 2.0}), 0);

  const double reals[] = {1, 2, HUGE_VAL};
  // The count bounds the check: with 2 the infinity at index 2 is not looked at and the result is
  // 1, with 3 it is reached and the result is 0.
  EXPECT_EQ(All_Finite_Reals(reals, 2), 1);
  EXPECT_EQ(All_Finite_Reals(reals, 3), 0);
  // No values at all count as finite, even behind a null pointer; a null pointer with a count of 1
  // is refused.
  EXPECT_EQ(All_Finite_Reals(nullptr, 0), 1);
  EXPECT_EQ(All_Finite_Reals(nullptr, 1), 0);

  const float floats[] = {FLT_MAX, std::nanf("")};
  EXPECT_EQ(All_Finite_Floats(floats, 1), 1);
  EXPECT_EQ(All_Finite_Floats(floats, 2), 0);
  EXPECT_EQ(All_Finite_Floats(nullptr, 0), 1);
}

} // namespace
