// Graphic text: extents under the state from the metric table, the record
// lines, and that the orientation and the alignment place the ink.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

const int W = 120, H = 120;

// Digits of DejaVu Sans advance 1303 of 2048 units.
const double DIGIT_EM = 1303.0 / 2048.0;

struct Gtext_Test : public Headless_Frame_Test<W, H> {
  void SetUp() override {
    Headless_Frame_Test::SetUp();
    if (HasFatalFailure()) return;
    pxSBop(ZEK_BOP_COPY);
    pxView(0, 0, W - 1, H - 1);
    pxFgc(15);
    pxRect(0, 0, W - 1, H - 1);
    pxFgc(0);
    pxChH(12.0);
    pxExpF(1.0);
    pxSpac(0.0);
    pxOrnt(M_PI, 0.0);
  }
  void TearDown() override {
    Zek_Px_Record_Stop();
    Headless_Frame_Test::TearDown();
  }
  // Bounding box of the non-white pixels; x1 > x2 when there are none.
  void Ink_Box(int *x1, int *y1, int *x2, int *y2) {
    *x1 = *y1 = 1000;
    *x2 = *y2 = -1;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (Zek_Frame_Pixel(x, y) != 0xFFFFFF) {
          *x1 = std::min(*x1, x);
          *x2 = std::max(*x2, x);
          *y1 = std::min(*y1, y);
          *y2 = std::max(*y2, y);
        }
  }
};

TEST_F(Gtext_Test, ExtentsFollowHeightExpansionAndSpacing) {
  struct Case {
    double height, expansion, spacing;
    const char *text;
    double width;
  };
  // Spacing is a fraction of the height after every character but the last.
  const Case cases[] = {{12.0, 1.0, 0.0, "12", 2 * 12 * DIGIT_EM},
                        {12.0, 0.7, 0.1, "12", 2 * 12 * 0.7 * DIGIT_EM + 1.2},
                        {8.4, 0.7, 0.1, "5", 8.4 * 0.7 * DIGIT_EM},
                        {12.0, 0.7, 0.1, "", 0.0},
                        {12.0, 0.7, 0.1, nullptr, 0.0}};
  for (const Case &c : cases) {
    pxChH(c.height);
    pxExpF(c.expansion);
    pxSpac(c.spacing);
    double extent[2] = {-1, -1};
    pxQGTX(c.text, extent);
    EXPECT_NEAR(extent[0] + extent[1], c.width, 1e-9) << (c.text ? c.text : "null");
    EXPECT_EQ(extent[0], 0.0);
  }
}

TEST_F(Gtext_Test, StateAndTextAreRecorded) {
  Zek_Px_Record_Start();
  pxExpF(0.7);
  pxSpac(0.1);
  pxChH(8.4);
  pxOrnt(M_PI / 2, 0);
  double extent[2];
  pxQGTX("30", extent);
  pxGBTt(40, 50, 40, 50, "30", ZEK_ALIGN_CENTRED);
  Zek_Px_Record_Stop();
  EXPECT_EQ(Zek_Px_Recorded(),
            (std::vector<std::string>{"pxExpF 0.7", "pxSpac 0.1", "pxChH 8.4", "pxOrnt 1.5708 0",
                                      "pxGBTt 40 50 40 50 \"30\" 210"}));
}

TEST_F(Gtext_Test, OrientationTurnsTheInkAboutTheCentre) {
  // Orientation pi: ordinary text, centred on (60, 60), wider than high.
  pxChH(20.0);
  pxGBTt(60, 60, 60, 60, "1234", ZEK_ALIGN_CENTRED);
  int x1, y1, x2, y2;
  Ink_Box(&x1, &y1, &x2, &y2);
  ASSERT_LE(x1, x2);
  const double width = 4 * 20 * DIGIT_EM; // 50.9 px
  EXPECT_NEAR((x1 + x2) / 2.0, 60.0, 2.0);
  EXPECT_NEAR((y1 + y2) / 2.0, 60.0, 2.0);
  EXPECT_NEAR(x2 - x1, width, 4.0);
  EXPECT_LT(y2 - y1, 20);
  // pi/2: the base line runs up the screen (y-up angle pi/2), still centred.
  pxFgc(15);
  pxRect(0, 0, W - 1, H - 1);
  pxFgc(0);
  pxOrnt(M_PI / 2, 0);
  pxGBTt(60, 60, 60, 60, "1234", ZEK_ALIGN_CENTRED);
  Ink_Box(&x1, &y1, &x2, &y2);
  ASSERT_LE(x1, x2);
  EXPECT_NEAR((x1 + x2) / 2.0, 60.0, 2.0);
  EXPECT_NEAR((y1 + y2) / 2.0, 60.0, 2.0);
  EXPECT_NEAR(y2 - y1, width, 4.0);
  EXPECT_LT(x2 - x1, 20);
}

TEST_F(Gtext_Test, AlignmentAndEmptyTexts) {
  // Code 217: starts at x1 with its base line on y2.
  pxChH(20.0);
  pxGBTt(10, 40, 10, 40, "1234", 217);
  int x1, y1, x2, y2;
  Ink_Box(&x1, &y1, &x2, &y2);
  ASSERT_LE(x1, x2);
  EXPECT_NEAR(x1, 10, 3);
  EXPECT_LE(y2, 41);
  EXPECT_GE(y2, 38);
  // Nothing for empty or null texts or a zero height.
  pxFgc(15);
  pxRect(0, 0, W - 1, H - 1);
  pxFgc(0);
  pxGBTt(60, 60, 60, 60, "", ZEK_ALIGN_CENTRED);
  pxGBTt(60, 60, 60, 60, nullptr, ZEK_ALIGN_CENTRED);
  pxChH(0.0);
  pxGBTt(60, 60, 60, 60, "12", ZEK_ALIGN_CENTRED);
  Ink_Box(&x1, &y1, &x2, &y2);
  EXPECT_GT(x1, x2);
}

} // namespace
