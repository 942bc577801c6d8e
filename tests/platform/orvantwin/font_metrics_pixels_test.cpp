#include "platform/orvantwin/font_metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(FontMetricPixelWidth, SumsTheFirstBytesAtTheGivenSize) {
  // S 1300 + t 803 + a 1255 + h 1298 + l 569 = 5225 units of 2048.
  EXPECT_EQ(Font_Metric_Pixel_Width(FONT_METRIC_REGULAR, "Stahl", 5, SCREEN_FONT_EM_PIXELS),
            5225.0 * 12 / 2048);
  EXPECT_EQ(Font_Metric_Pixel_Width(FONT_METRIC_REGULAR, "Stahl", 2, 2048), 2103.0);
  // The count stops at the end of the text.
  EXPECT_EQ(Font_Metric_Pixel_Width(FONT_METRIC_REGULAR, "St", 50, 2048), 2103.0);
  EXPECT_EQ(Font_Metric_Pixel_Width(FONT_METRIC_BOLD, "S", 1, 2048), 1475.0);
  EXPECT_EQ(Font_Metric_Pixel_Width(FONT_METRIC_REGULAR, nullptr, 3, 12), 0.0);
  EXPECT_EQ(Font_Metric_Pixel_Width(FONT_METRIC_REGULAR, "abc", 0, 12), 0.0);
}

} // namespace
