// Fonts and screen text: measuring from the fixed metric tables, the font
// stack, the glyph table, and where pxText, pxBTxt and pxRTxt leave ink.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "common/test_util.h"
#include "frame_test_util.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/font_metrics.h"
#include "platform/orvantwin/zekfont.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

const int W = 200, H = 100;
const long WHITE = 0xFFFFFF;

int Width(const char *text, int n = -1) {
  int extent[2] = {-1, -1};
  pxQTxX(text, n, 100, 0, extent, 0);
  EXPECT_EQ(100, extent[0]);
  return extent[1] - extent[0];
}

struct Ink_Box {
  int x1, y1, x2, y2, count;
};

// Bounding box of the pixels that differ from white.
Ink_Box Ink(void) {
  Ink_Box b = {INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (Zek_Frame_Pixel(x, y) != WHITE) {
        b.x1 = std::min(b.x1, x);
        b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x);
        b.y2 = std::max(b.y2, y);
        ++b.count;
      }
  return b;
}

int Ink_In(int x1, int x2) {
  int n = 0;
  for (int y = 0; y < H; ++y)
    for (int x = x1; x <= x2; ++x) n += Zek_Frame_Pixel(x, y) != WHITE;
  return n;
}

void Clear_White(void) {
  pxSBop(ZEK_BOP_COPY);
  pxFgc(15);
  pxRect(0, 0, W - 1, H - 1);
  pxFgc(0);
}

class Text_Test : public Headless_Frame_Test<W, H> {
protected:
  void SetUp() override {
    if (!Zek_Font_Face(0, 0) || !Zek_Font_Face(0, 1)) GTEST_SKIP() << "DejaVu fonts missing";
    Headless_Frame_Test::SetUp();
    if (HasFatalFailure()) return;
    pxSLn(ZEK_LINE_SOLID);
    pxSFA(0);
    Init_RFont();
    Clear_White();
  }
};

// ---- Measuring ---------------------------------------------------------------------

TEST(Zek_Font, Page_Font_Widths_Come_From_The_Screen_Table_With_And_Without_A_Frame) {
  const char *texts[] = {"0",
                         "Stahlbau",
                         "Schraube M20 10.9",
                         "Tragfähigkeit der Stirnplatte",
                         "\xCC"
                         "x,Ed "
                         "\xF3"
                         " f"
                         "\xE0"
                         "y",
                         "WWWWWWWWWWiiiiiiiiii",
                         ""};
  Zek_Frame_Destroy();
  Init_RFont();
  std::vector<int> without;
  for (const char *t : texts) {
    const int w = Width(t);
    EXPECT_EQ(std::lround(Font_Metric_Screen_Pixel_Width(FONT_METRIC_REGULAR, t, 1000, 12.0)), w)
        << Show_Bytes(t);
    without.push_back(w);
  }
  // DejaVu Sans Condensed at 12 px: S t a h l b a u = 1170 + 722 + 1129 + 1168
  // + 512 + 1170 + 1129 + 1168 = 8168 units, 8168 * 12 / 2048 = 47.86 px;
  // the 29 characters of the third text 153.5 px, 5.3 px a character, within
  // the 6 px a character that the pages give their labels.
  EXPECT_EQ(48, without[1]);
  EXPECT_EQ(153, without[3]);
  EXPECT_LE(without[3], 29 * 6);
  ASSERT_EQ(1, Zek_Frame_Create(64, 48));
  for (size_t i = 0; i < without.size(); ++i) EXPECT_EQ(without[i], Width(texts[i])) << texts[i];
  Zek_Frame_Destroy();
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
}

TEST(Zek_Font, Widths_In_Each_Font) {
  Init_RFont();
  // the RFonts: rounded sums of their table's advances at their em sizes
  // (screen table: DejaVu Sans Condensed; list table: DejaVu Sans)
  struct Case {
    int font;
    double em;
    int metric;
    bool screen_table;
  } cases[] = {{ZEK_FONT_NORMAL, 12, FONT_METRIC_REGULAR, true},
               {ZEK_FONT_LARGE, 14, FONT_METRIC_REGULAR, false},
               {ZEK_FONT_SMALL, 8, FONT_METRIC_REGULAR, false},
               {ZEK_FONT_TEXT, 12, FONT_METRIC_REGULAR, true},
               {ZEK_FONT_TITLE, 12, FONT_METRIC_BOLD, true},
               {ZEK_FONT_LARGE_BOLD | ZEK_STYLE_BOLD, 14, FONT_METRIC_BOLD, false},
               {ZEK_FONT_HINT_FAINT, 11, FONT_METRIC_REGULAR, true}};
  for (const Case &c : cases) {
    pxSFnt(c.font);
    const double w = c.screen_table
                         ? Font_Metric_Screen_Pixel_Width(c.metric, "Knotenblech", 11, c.em)
                         : Font_Metric_Pixel_Width(c.metric, "Knotenblech", 11, c.em);
    EXPECT_EQ(std::lround(w), Width("Knotenblech")) << std::hex << c.font;
  }
  // by hand: "Knotenblech" in Condensed is 11524 units, 67.5 px at 12 px (the
  // normal font, 6.1 px a character); in Sans at 8 px (the small font)
  // 1343 + 1298 + 1253 + 803 + 1260 + 1298 + 1300 + 569 + 1260 + 1126 + 1298
  // = 12808 units, 50.0 px (4.5 px a character)
  pxSFnt(ZEK_FONT_NORMAL);
  EXPECT_EQ(68, Width("Knotenblech"));
  pxSFnt(ZEK_FONT_SMALL);
  EXPECT_EQ(50, Width("Knotenblech"));
  // fixed cells: every byte takes width + spacing
  pxSFnt(ZEK_FONT_FIXED);
  EXPECT_EQ(8 * 5, Width("iiWW."));
  pxSFnt(ZEK_FONT_FIXED_SMALL);
  EXPECT_EQ(7 * 5, Width("iiWW."));
  // n counts bytes, stops at the terminator, and n < 0 is the whole text
  EXPECT_EQ(7 * 2, Width("iiWW.", 2));
  EXPECT_EQ(7 * 5, Width("iiWW.", 50));
  EXPECT_EQ(0, Width("iiWW.", 0));
  EXPECT_EQ(0, Width(nullptr));
  pxQTxX("abc", -1, 0, 0, nullptr, 0); // no extent: nothing happens
  Init_RFont();
}

TEST(Zek_Font, Stack_Selects_And_Restores) {
  Init_RFont();
  EXPECT_EQ(15, RFONT_HEIGHT);
  EXPECT_EQ(7, RFONT_WIDTH) << "the width of X at 12 px: 1262 units of 2048, 7.4 px";
  EXPECT_EQ(0, RFONT_SPACING);
  Pop_RFont(ZEK_FONT_FIXED);
  EXPECT_EQ(14, RFONT_HEIGHT);
  EXPECT_EQ(7, RFONT_WIDTH);
  EXPECT_EQ(1, RFONT_SPACING);
  Pop_RFont(ZEK_FONT_FIXED_SMALL);
  EXPECT_EQ(12, RFONT_HEIGHT);
  EXPECT_EQ(6, RFONT_WIDTH);
  Pop_RFont(ZEK_FONT_LABEL_FAINT); // style bits are ignored: the text font
  EXPECT_EQ(14, RFONT_HEIGHT);
  EXPECT_EQ(0, RFONT_SPACING);
  Pop_RFont(0x1234); // unknown: the page font
  EXPECT_EQ(15, RFONT_HEIGHT);
  Push_RFont();
  EXPECT_EQ(14, RFONT_HEIGHT);
  Push_RFont();
  EXPECT_EQ(12, RFONT_HEIGHT);
  Push_RFont();
  EXPECT_EQ(14, RFONT_HEIGHT);
  EXPECT_EQ(7, RFONT_WIDTH);
  Push_RFont();
  EXPECT_EQ(15, RFONT_HEIGHT);
  Push_RFont(); // empty: the font stays
  EXPECT_EQ(15, RFONT_HEIGHT);

  // far deeper nesting than the stack keeps still unwinds to the start
  for (int i = 0; i < 3000; ++i) Pop_RFont(i % 2 ? ZEK_FONT_FIXED : ZEK_FONT_LARGE);
  for (int i = 0; i < 3000; ++i) Push_RFont();
  EXPECT_EQ(15, RFONT_HEIGHT);
  pxSFnt(ZEK_FONT_LARGE);
  EXPECT_EQ(17, RFONT_HEIGHT);
  Init_RFont();
  EXPECT_EQ(15, RFONT_HEIGHT);
}

TEST(Zek_Font, Glyph_Table_And_Faces) {
  EXPECT_EQ(0x41u, Zek_Glyph_Unicode('A'));
  EXPECT_EQ(0xE4u, Zek_Glyph_Unicode(static_cast<unsigned char>("ä"[0])));
  EXPECT_EQ(0xDFu, Zek_Glyph_Unicode(static_cast<unsigned char>("ß"[0])));
  EXPECT_EQ(0x03C3u, Zek_Glyph_Unicode(0xCC));
  EXPECT_EQ(0x2264u, Zek_Glyph_Unicode(LF_LESS_EQUAL));
  EXPECT_EQ(0x2302u, Zek_Glyph_Unicode(0x7F));
  if (!Zek_Font_Face(0, 0)) GTEST_SKIP() << "DejaVu fonts missing";
  cairo_font_face_t *faces[4] = {Zek_Font_Face(0, 0), Zek_Font_Face(1, 0), Zek_Font_Face(0, 1),
                                 Zek_Font_Face(1, 1)};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(nullptr, faces[i]);
    for (int j = 0; j < i; ++j) EXPECT_NE(faces[i], faces[j]);
  }
  EXPECT_EQ(faces[0], Zek_Font_Face(0, 0)) << "loaded once";
  EXPECT_NE(0u, Zek_Font_Glyph(0, 0, 0xCC));
  EXPECT_EQ(0u, Zek_Font_Glyph(0, 0, 0x01)) << "controls have no glyph";
  EXPECT_NEAR(1233.0 / 2048.0, Zek_Font_Glyph_Advance_Em(0, 1, 'W'), 1e-9) << "mono advance";
}

// ---- Drawing -----------------------------------------------------------------------

TEST_F(Text_Test, Text_Stands_On_Its_Base_Line_Within_Its_Width) {
  pxFgc(12);
  pxText(20, 50, "Hx", -1);
  const Ink_Box b = Ink();
  ASSERT_GT(b.count, 20);
  EXPECT_GE(b.x1, 20);
  EXPECT_LE(b.x1, 22);
  EXPECT_LE(b.x2, 20 + Width("Hx"));
  EXPECT_EQ(49, b.y2) << "nothing below the base line for H and x";
  EXPECT_NEAR(50 - 9, b.y1, 1) << "capital height of 12 px DejaVu";
  // antialiased, but the stems take the full colour
  bool full = false;
  for (int y = b.y1; y <= b.y2; ++y)
    for (int x = b.x1; x <= b.x2; ++x) full = full || Zek_Frame_Pixel(x, y) == 0x0000FF;
  EXPECT_TRUE(full);

  // a descender and the n of the call
  Clear_White();
  pxText(20, 50, "gH", 1);
  const Ink_Box g = Ink();
  EXPECT_GT(g.y2, 50);
  EXPECT_LT(g.x2, 20 + Width("g") + 1);
}

TEST_F(Text_Test, Symbol_Bytes_Draw_Their_Glyphs_And_Controls_Draw_Nothing) {
  const char symbols[] = {static_cast<char>(LF_LESS_EQUAL), static_cast<char>(0xCC), 0};
  pxText(20, 50, symbols, -1);
  EXPECT_GT(Ink().count, 10);
  Clear_White();
  pxText(20, 50, "\x01\x02\x1F", -1);
  EXPECT_EQ(0, Ink().count);
  pxText(20, 50, "", -1);
  pxText(20, 50, nullptr, 4);
  EXPECT_EQ(0, Ink().count);
}

TEST_F(Text_Test, Fixed_Cells_Hold_One_Byte_Each) {
  pxSFnt(ZEK_FONT_FIXED);
  pxText(40, 50, "l l\xF3W", -1);
  EXPECT_GT(Ink_In(40, 47), 0);
  EXPECT_EQ(0, Ink_In(48, 55)) << "the blank's cell";
  EXPECT_GT(Ink_In(56, 63), 0);
  EXPECT_GT(Ink_In(64, 71), 0) << "a symbol the mono face lacks comes from Sans";
  EXPECT_GT(Ink_In(72, 79), 0);
  EXPECT_EQ(0, Ink_In(0, 39));
  EXPECT_EQ(0, Ink_In(80, W - 1));
}

TEST_F(Text_Test, Placement_By_Flags) {
  const char *t = "HHHH";
  const int w = Width(t);
  struct Case {
    int flags;
    int x1, y1, x2, y2;
    int left, right; // expected ink columns (-1: not checked)
    int top, bottom; // expected ink rows (-1: not checked)
    const char *what;
  } cases[] = {
      {ZEK_TEXT_LABEL, 30, 60, 30, 60, 30, -1, -1, 59, "label at a point"},
      {ZEK_TEXT_RIGHT_BASE, 150, 60, 150, 60, -1, 150, -1, 59, "ends at the point"},
      {ZEK_TEXT_RIGHT_TOP, 150, 20, 150, 20, -1, 150, 20, -1, "hangs below the point"},
      {ZEK_ALIGN_CODE + ZEK_ALIGN_LEFT + ZEK_ALIGN_TOP, 10, 10, 100, 80, 10, -1, 10, -1,
       "code 225: below y1"},
      {ZEK_ALIGN_CODE + ZEK_ALIGN_RIGHT + ZEK_ALIGN_BASELINE, 10, 10, 100, 80, -1, 100, -1, 79,
       "code 220: base line on y2"},
      {ZEK_ALIGN_CODE + ZEK_ALIGN_LEFT + ZEK_ALIGN_BOTTOM, 10, 10, 100, 80, 10, -1, -1, 77,
       "code 201: above y2"},
  };
  for (const Case &c : cases) {
    Clear_White();
    pxBTxt(c.x1, c.y1, c.x2, c.y2, t, -1, c.flags);
    const Ink_Box b = Ink();
    ASSERT_GT(b.count, 0) << c.what;
    if (c.left >= 0) {
      EXPECT_NEAR(c.left + 1, b.x1, 1) << c.what;
    }
    if (c.right >= 0) {
      EXPECT_NEAR(c.right - 1, b.x2, 1) << c.what;
    }
    if (c.top >= 0) {
      EXPECT_NEAR(c.top + 2, b.y1, 2) << c.what;
    }
    if (c.bottom >= 0) {
      EXPECT_NEAR(c.bottom, b.y2, 1) << c.what;
    }
    EXPECT_NEAR(w, b.x2 - b.x1 + 1, 3) << c.what;
  }
  // centred in a box and on a point: ink centre on the centre
  for (int flags : {static_cast<int>(ZEK_TEXT_CENTRED), static_cast<int>(ZEK_ALIGN_CENTRED)}) {
    Clear_White();
    pxBTxt(20, 10, 120, 70, t, -1, flags);
    Ink_Box b = Ink();
    EXPECT_NEAR(70, (b.x1 + b.x2) / 2.0, 1.5) << flags;
    EXPECT_NEAR(40, (b.y1 + b.y2) / 2.0, 1.5) << flags;
    Clear_White();
    pxRTxt(100, 50, "8", 1, flags);
    b = Ink();
    EXPECT_NEAR(100, (b.x1 + b.x2) / 2.0, 1.5) << flags;
    EXPECT_NEAR(50, (b.y1 + b.y2) / 2.0, 1.5) << flags;
  }
}

} // namespace
