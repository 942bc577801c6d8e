// Screen box and progress bars: levels, the drawn segments, the delay and
// the screen put back under the boxes.
#include "widgets/progressbar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

// Drives the progress bar and screen box widgets on a test frame and checks them in two ways: by
// the recorded list of drawing calls, and by comparing frame regions before opening and after
// closing. Each test starts on a frame painted in one colour, so a region comparison shows
// whatever a box leaves behind. The bar levels live in global state shared by the tests, so
// tear-down closes them all before the base class ends its part.
class ProgressBarTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    pxFgc(ZEK_COLOR_RGB(20, 140, 60));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  void TearDown() override {
    for (int i = 0; i < PROGRESS_BAR_LEVELS; i++) Close_Progress_Bar(i);
    Modal_Test::TearDown();
  }
  // Only the calls of this one update are returned; a new recording does not carry over the
  // previous one, so an update that draws nothing gives an empty list.
  static std::vector<std::string> Record_Set(int level, double fraction) {
    Zek_Px_Record_Start();
    Set_Progress_Bar(level, fraction);
    Zek_Px_Record_Stop();
    return Zek_Px_Recorded();
  }
};

// The recorder logs the palette index, not the RGB values, so expected colours go through the same
// nearest-colour lookup.
std::string Fgc(int r, int g, int b) {
  return "pxFgc " + std::to_string(Nearest_Color_Index(r, g, b));
}

TEST_F(ProgressBarTest, SixLevelsThenMinusOne) {
  for (int i = 0; i < PROGRESS_BAR_LEVELS; i++)
    EXPECT_EQ(Open_Progress_Bar(10, 10 + 20 * i, 50, 0), i);
  EXPECT_EQ(Open_Progress_Bar(10, 200, 50, 0), -1);
  Close_Progress_Bar(3);
  // Level 3 is the only free one here, so it must be handed out again.
  EXPECT_EQ(Open_Progress_Bar(10, 200, 50, 0), 3);
  // Bad levels are ignored.
  Set_Progress_Bar(6, 0.5);
  Set_Progress_Bar(-1, 0.5);
  Set_Progress_Bar_Delay(9, 1);
  Close_Progress_Bar(99);
}

TEST_F(ProgressBarTest, FractionsAreLimitedAndSegmentsDrawnOrCleared) {
  const int level = Open_Progress_Bar(100, 200, 50, 0);
  ASSERT_EQ(level, 0);
  const std::vector<std::string> full = Record_Set(level, 1.5);
  const std::vector<std::string> shade = {
      Fgc(32, 96, 192),   Fgc(0, 127, 207), Fgc(113, 175, 229), Fgc(166, 202, 240),
      Fgc(113, 175, 229), Fgc(0, 127, 207), Fgc(32, 96, 192),   Fgc(32, 64, 128)};
  std::vector<std::string> expected;
  // One colour and one line per pixel row, y 200 to 207; the fraction 1.5 is limited to 1, so each
  // line runs the full 50 pixels, x 100 to 150.
  for (int k = 0; k < 8; k++) {
    expected.push_back(shade[k]);
    expected.push_back("pxLine 100 " + std::to_string(200 + k) + " 150 " + std::to_string(200 + k));
  }
  expected.push_back(Fgc(0, 0, 0));
  expected.push_back("pxLine 150 200 150 207");
  expected.push_back("pxFlsh");
  EXPECT_EQ(full, expected);
  EXPECT_EQ(Progress_Bars[level].drawn, 50);

  // The same length again draws nothing.
  EXPECT_TRUE(Record_Set(level, 1.0).empty());
  // Below 0: the bar is cleared to length 0.
  EXPECT_EQ(Record_Set(level, -0.2),
            (std::vector<std::string>{Fgc(235, 245, 225), "pxRect 100 200 150 207", Fgc(0, 0, 0),
                                      "pxLine 100 200 100 207", "pxFlsh"}));
  EXPECT_EQ(Progress_Bars[level].drawn, 0);
  // 0.3 of 50 is 15: from 0 to 15.
  const std::vector<std::string> part = Record_Set(level, 0.3);
  // Eight colour and line pairs, then the black colour, the end line and the flush: 16 + 3 = 19.
  // Index 17 is therefore the end line.
  ASSERT_EQ(part.size(), 19u);
  EXPECT_EQ(part[1], "pxLine 100 200 115 200");
  EXPECT_EQ(part[17], "pxLine 115 200 115 207");
}

TEST_F(ProgressBarTest, DelayWaitsWithoutBusyLoop) {
  const int level = Open_Progress_Bar(100, 200, 50, 0);
  Set_Progress_Bar_Delay(level, 0.08);
  const std::clock_t cpu = std::clock();
  const auto start = std::chrono::steady_clock::now();
  Set_Progress_Bar(level, 0.5);
  const auto wall = std::chrono::steady_clock::now() - start;
  const double cpu_seconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
  EXPECT_GE(wall, std::chrono::milliseconds(80));
  // Waiting 0.08 s in a spinning loop would use about that much processor time; half of it
  // separates a sleep from a spin.
  EXPECT_LT(cpu_seconds, 0.04);
  // Unchanged length: no wait either.
  const auto again = std::chrono::steady_clock::now();
  Set_Progress_Bar(level, 0.5);
  EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(40));
}

TEST_F(ProgressBarTest, BoxesPutTheScreenBackAlsoWhenNested) {
  // The region must enclose both boxes: the outer spans 90 to 220 by 190 to 228, the inner, with
  // the same margins, 110 to 240 by 205 to 243.
  const std::string before = Frame_Region(50, 150, 260, 260);
  const int outer = Open_Progress_Bar(100, 200, 100, 1);
  EXPECT_EQ(Screen_Box_Rect.x1, 90);
  EXPECT_EQ(Screen_Box_Rect.y1, 190);
  EXPECT_EQ(Screen_Box_Rect.x2, 220);
  EXPECT_EQ(Screen_Box_Rect.y2, 228);
  Set_Progress_Bar(outer, 0.5);
  const int inner = Open_Progress_Bar(120, 215, 100, 1);
  Set_Progress_Bar(inner, 0.7);
  EXPECT_NE(Frame_Region(50, 150, 260, 260), before);
  // The boxes overlap, so they are closed in reverse order: what lay under the inner one includes
  // part of the outer.
  Close_Progress_Bar(inner);
  Close_Progress_Bar(outer);
  EXPECT_EQ(Frame_Region(50, 150, 260, 260), before);

  // Without a box the bar's frame is filled with the window colour.
  const int bare = Open_Progress_Bar(300, 300, 40, 0);
  Zek_Px_Record_Start();
  Close_Progress_Bar(bare);
  Zek_Px_Record_Stop();
  EXPECT_EQ(Zek_Px_Recorded(),
            (std::vector<std::string>{"pxFgc " + std::to_string(GetZekColor(ZEK_ENV_WINDOW)),
                                      "pxRect 299 299 341 308"}));

  // The screen box.
  const std::string under = Frame_Region(500, 500, 560, 540);
  Open_Screen_Box(500, 500, 560, 540);
  // Without this check, a box that drew nothing would pass the comparison after closing.
  EXPECT_NE(Frame_Region(500, 500, 560, 540), under);
  Close_Screen_Box();
  EXPECT_EQ(Frame_Region(500, 500, 560, 540), under);
}

} // namespace
