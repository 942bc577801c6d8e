#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/orvantwin.h"

namespace {

TEST(FormatNumber, TheThreeForms) {
  struct Case {
    double value;
    int flags, width, reserved, decimals;
    const char *text;
  } cases[] = {
      {3.14159, FORMAT_NUMBER_FIXED, 6, 2, 2, "  3.14"},
      {-0.5, FORMAT_NUMBER_FIXED, 6, 2, 2, " -0.50"},
      {1234.5678, FORMAT_NUMBER_FIXED, 4, 0, 1, "1234.6"}, // wider than asked
      {7.0, FORMAT_NUMBER_INTEGER, 3, 0, 0, "  7"},
      {10.6, FORMAT_NUMBER_INTEGER, 4, 0, 3, "  11"},
      {1.35, FORMAT_NUMBER_COMPACT, 20, 5, 2, "1.35"},
      {1.5, FORMAT_NUMBER_COMPACT, 20, 5, 2, "1.5"},
      {2.0, FORMAT_NUMBER_COMPACT, 20, 5, 2, "2"},
      {-0.001, FORMAT_NUMBER_COMPACT, 20, 5, 2, "0"},
      {100.0, FORMAT_NUMBER_COMPACT, 20, 5, 0, "100"},
      {2.5, 7, 5, 0, 1, "  2.5"}, // an unknown flag value: the fixed form
  };
  for (const Case &c : cases) {
    EXPECT_EQ(std::string(formatNumber(c.value, c.flags, c.width, c.reserved, c.decimals)), c.text)
        << c.value << " " << c.flags;
  }
}

TEST(FormatNumber, RotatingBuffersAndBounds) {
  const char *first = formatNumber(1.0, FORMAT_NUMBER_FIXED, 4, 0, 1);
  const char *second = formatNumber(2.0, FORMAT_NUMBER_FIXED, 4, 0, 1);
  EXPECT_STREQ(first, " 1.0");
  EXPECT_STREQ(second, " 2.0");
  // A huge value or width is cut to the buffer, never written past it.
  std::string huge = formatNumber(1e120, FORMAT_NUMBER_FIXED, 1000, 0, 40);
  EXPECT_EQ(huge.size(), static_cast<size_t>(FORMAT_NUMBER_SIZE - 1));
  EXPECT_EQ(huge.find_first_not_of("0123456789"), 120u); // the point, then the cut decimals
}

} // namespace
