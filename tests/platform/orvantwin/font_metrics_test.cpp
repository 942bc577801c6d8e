#include "platform/orvantwin/font_metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(FontMetrics, DejaVuUnits) {
  EXPECT_EQ(Font_Metric_Units_Per_Em(), 2048);
  EXPECT_EQ(Font_Metric_Width(FONT_METRIC_REGULAR, '0'), 1303);
  EXPECT_EQ(Font_Metric_Width(FONT_METRIC_BOLD, '0'), 1425);
  EXPECT_EQ(Font_Metric_Width(FONT_METRIC_REGULAR, ' '), 651);
  EXPECT_EQ(Font_Metric_Width(FONT_METRIC_REGULAR, 'M'), 1767);
  EXPECT_EQ(Font_Metric_Width(FONT_METRIC_BOLD, 'M'), 2038);
  for (int font = 0; font < 2; ++font)
    for (unsigned char d = '1'; d <= '9'; ++d)
      EXPECT_EQ(Font_Metric_Width(font, d), Font_Metric_Width(font, '0')) << font << " " << d;
}

TEST(FontMetrics, ControlsHaveNoWidth) {
  for (int font = 0; font < 2; ++font) {
    for (int b = 0; b < 0x20; ++b) EXPECT_EQ(Font_Metric_Width(font, b), 0) << b;
    EXPECT_EQ(Font_Metric_Width(font, 0x7F), 0);
  }
  EXPECT_EQ(Font_Metric_Width(2, '0'), 0);
  EXPECT_EQ(Font_Metric_Width(-1, '0'), 0);
}

TEST(FontMetrics, CodePage850Letters) {
  // Accented letters share the advance of their base letter in DejaVu.
  const struct {
    unsigned char byte;
    char base;
  } letters[] = {{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'},
                 {0x99, 'O'}, {0x9A, 'U'}, {0x82, 'e'}, {0x90, 'E'}};
  for (const auto &l : letters)
    for (int font = 0; font < 2; ++font)
      EXPECT_EQ(Font_Metric_Width(font, l.byte), Font_Metric_Width(font, l.base))
          << std::hex << int(l.byte);
}

TEST(FontMetrics, ListFontSymbolsTakeTheSymbolWidths) {
  // Regular advances of the symbol glyphs (sigma, tau, per mille, Delta,
  // less or equal, greater or equal) in DejaVu Sans.
  const struct {
    unsigned char byte;
    int width;
  } symbols[] = {{0xCC, 1298}, {0xD6, 1233}, {0x89, 2748},
                 {0xA3, 1401}, {0xF3, 1716}, {0xF2, 1716}};
  for (const auto &s : symbols)
    EXPECT_EQ(Font_Metric_Width(FONT_METRIC_REGULAR, s.byte), s.width) << std::hex << int(s.byte);
  // 0xD6 is I with acute in code page 850, far narrower than tau.
  EXPECT_NE(Font_Metric_Width(FONT_METRIC_REGULAR, 0xD6),
            Font_Metric_Width(FONT_METRIC_REGULAR, 'I'));
  for (unsigned char b : {0xCC, 0xD6, 0xBE, 0x89, 0xBA, 0xA3, 0xF3, 0xF2})
    EXPECT_GT(Font_Metric_Width(FONT_METRIC_BOLD, b), 0) << std::hex << int(b);
}

} // namespace
