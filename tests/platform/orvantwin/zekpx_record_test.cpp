// The recording of px calls: the lines it keeps, that only the outermost call
// of a nest is kept, that it is off by default and that it leaves the drawing
// as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

const int W = 80, H = 60;

using Lines = std::vector<std::string>;

// Stops a recording a failed test left running.
struct Record_Test : public Headless_Frame_Test<W, H> {
  void SetUp() override {
    Headless_Frame_Test::SetUp();
    if (HasFatalFailure()) return;
    pxSBop(ZEK_BOP_COPY);
    pxSLn(ZEK_LINE_SOLID);
    pxSFA(0);
    Init_RFont();
    pxView(0, 0, W - 1, H - 1);
  }
  void TearDown() override {
    Zek_Px_Record_Stop();
    Headless_Frame_Test::TearDown();
  }
};

const unsigned char Disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

// A little scene of every kind of call, the same each time.
void Draw_Scene(void) {
  pxFgc(15);
  pxRect(0, 0, W - 1, H - 1);
  pxFgc(12);
  pxTkLn(5, 5, 70, 40, 3);
  pxTkLn(5, 50, 70, 50, 1);
  const int xs[4] = {10, 30, 30, 10}, ys[4] = {10, 10, 25, 25};
  pxFill(4, xs, ys);
  pxTri(40, 10, 60, 10, 50, 25);
  pxFgc(0);
  pxMask(60, 40, 64, 44, Disc, 1);
  pxCrcl(62, 42, 2);
  pxSLn(ZEK_LINE_SHORT_DASH);
  pxLine(0, 55, 79, 55);
  pxSLn(ZEK_LINE_SOLID);
  Pop_RFont(ZEK_FONT_SMALL);
  pxBTxt(12, 45, 12, 45, "oben", 4, ZEK_TEXT_LABEL);
  Push_RFont();
  pxSFnt(ZEK_FONT_NORMAL);
  pxText(40, 35, "250", 3);
}

std::vector<long> Snapshot(void) {
  std::vector<long> all;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) all.push_back(Zek_Frame_Pixel(x, y));
  return all;
}

TEST_F(Record_Test, Keeps_Each_Call_With_Its_Arguments) {
  Zek_Px_Record_Start();
  EXPECT_EQ(1, Zek_Px_Recording());
  Draw_Scene();
  Zek_Px_Record_Stop();
  const Lines expected = {"pxFgc 15",
                          "pxRect 0 0 79 59",
                          "pxFgc 12",
                          "pxTkLn 5 5 70 40 3",
                          "pxTkLn 5 50 70 50 1", // draws through pxLine, kept once
                          "pxFill 4 10 10 30 10 30 25 10 25",
                          "pxTri 40 10 60 10 50 25", // fills through pxFill, kept once
                          "pxFgc 0",
                          "pxMask 60 40 64 44 70 F8 F8 F8 70 1",
                          "pxCrcl 62 42 2",
                          "pxSLn 4",
                          "pxLine 0 55 79 55",
                          "pxSLn 0",
                          "Pop_RFont 4098",
                          "pxBTxt 12 45 12 45 \"oben\" 4 17", // writes through pxText
                          "Push_RFont",
                          "pxSFnt 4096",
                          "pxText 40 35 \"250\" 3"};
  EXPECT_EQ(expected, Zek_Px_Recorded());
}

TEST_F(Record_Test, Off_By_Default_And_Drawing_Unchanged) {
  EXPECT_EQ(0, Zek_Px_Recording());
  Draw_Scene();
  const std::vector<long> plain = Snapshot();
  EXPECT_NE(plain.front(), plain[5 * W + 5]) << "the scene draws something";

  Zek_Px_Record_Start();
  Draw_Scene();
  Zek_Px_Record_Stop();
  EXPECT_EQ(plain, Snapshot()) << "recording leaves every pixel as it is";
  const size_t kept = Zek_Px_Recorded().size();
  EXPECT_EQ(18u, kept);

  pxLine(1, 1, 2, 2); // after the stop nothing more is kept, the list stays
  EXPECT_EQ(kept, Zek_Px_Recorded().size());
  Zek_Px_Record_Start(); // a new start empties it
  EXPECT_TRUE(Zek_Px_Recorded().empty());
}

TEST_F(Record_Test, Texts_Masks_Patterns_And_Odd_Arguments) {
  const unsigned short rows[16] = {0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
                                   0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001};
  unsigned char big[16 * 10];
  for (unsigned char &b : big) b = 0xFF;
  Zek_Px_Record_Start();
  pxText(1, 2, "abcdef", 3);   // the n bytes only
  pxText(1, 2, "HEd", -1);     // n < 0: all of it
  pxText(1, 2, nullptr, 2);    // nothing drawn, still kept
  pxRTxt(7, 8, "y", 1, 34);    // one line, not also pxBTxt
  pxFill(2, nullptr, nullptr); // refused by the library, kept as called
  pxMask(0, 0, 79, 9, big, 0); // 10 rows of 10 bytes: the first 64 are kept
  pxMask(3, 3, 1, 1, nullptr, 1);
  pxSUFA(rows);
  pxSFA(0);
  pxSBop(ZEK_BOP_XOR);
  pxSBop(ZEK_BOP_COPY);
  pxQFgc(nullptr); // queries are not kept
  Zek_Px_Record_Stop();
  const Lines &got = Zek_Px_Recorded();
  ASSERT_EQ(11u, got.size());
  EXPECT_EQ("pxText 1 2 \"abc\" 3", got[0]);
  EXPECT_EQ("pxText 1 2 \"HEd\" -1", got[1]);
  EXPECT_EQ("pxText 1 2 null 2", got[2]);
  EXPECT_EQ("pxRTxt 7 8 \"y\" 1 34", got[3]);
  EXPECT_EQ("pxFill 2 null", got[4]);
  std::string mask = "pxMask 0 0 79 9";
  for (int i = 0; i < 64; ++i) mask += " FF";
  EXPECT_EQ(mask + " ... 0", got[5]);
  EXPECT_EQ("pxMask 3 3 1 1 null 1", got[6]);
  EXPECT_EQ("pxSUFA 8000 4000 2000 1000 0800 0400 0200 0100 0080 0040 0020 0010 0008 0004 0002 "
            "0001",
            got[7]);
  EXPECT_EQ("pxSFA 0", got[8]);
  EXPECT_EQ("pxSBop 3", got[9]);
  EXPECT_EQ("pxSBop 0", got[10]);
}

// Drawing code is tested without a frame as well: the calls are kept all the
// same, though nothing is drawn.
TEST(Zek_Px_Record, Works_Without_A_Frame) {
  Zek_Px_Record_Start();
  pxFgc(3);
  pxTkLn(1, 2, 3, 4, 2);
  Zek_Px_Record_Stop();
  EXPECT_EQ((Lines{"pxFgc 3", "pxTkLn 1 2 3 4 2"}), Zek_Px_Recorded());
}

} // namespace
