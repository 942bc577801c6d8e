// The layout record of the px layer (items, glyph boxes as rasterised, the
// pixel map) and the layout check over it: texts against texts, lines,
// fills and their own dimension figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_util.h"
#include "frame_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"
#include "platform/orvantwin/zekpx_layout_check.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

const int W = 200, H = 120;
const int WHITE = 15, BLACK = 0, GREY = 7, RED = 9;

struct Layout_Check_Test : public Headless_Frame_Test<W, H> {
  void SetUp() override {
    Headless_Frame_Test::SetUp();
    if (HasFatalFailure()) return;
    pxSBop(ZEK_BOP_COPY);
    pxSLn(ZEK_LINE_SOLID);
    pxSFA(0);
    Init_RFont();
    pxView(0, 0, W - 1, H - 1);
    Zek_Px_Record_Start();
    // The ground of everything.
    pxFgc(WHITE);
    pxRect(0, 0, W - 1, H - 1);
  }
  void TearDown() override {
    Zek_Px_Record_Stop();
    Headless_Frame_Test::TearDown();
  }
  // The collisions as their keys.
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    const Zek_Layout_Record &r = Zek_Layout_Recorded();
    for (const Zek_Layout_Collision &c : Zek_Check_Layout(r))
      keys.push_back(Zek_Layout_Collision_Key(r, c));
    return keys;
  }
  static void Text(int x, int y, const char *text, int colour = BLACK) {
    pxFgc(colour);
    pxText(x, y, text, -1);
  }
  static void Line(int x1, int y1, int x2, int y2, int colour = BLACK) {
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
  }
  // The extent of the text item with these bytes.
  static Zek_Layout_Box Extent_Of(const std::string &text) {
    Zek_Layout_Box e = {0, 0, -1, -1};
    for (const Zek_Layout_Item &item : Zek_Layout_Recorded().items)
      if (item.kind == ZEK_LAYOUT_TEXT && item.text == text)
        for (const Zek_Layout_Box &g : item.glyphs) {
          if (e.x1 > e.x2) e = g;
          e = {std::min(e.x1, g.x1), std::min(e.y1, g.y1), std::max(e.x2, g.x2),
               std::max(e.y2, g.y2)};
        }
    return e;
  }
};

using Keys_List = std::vector<std::string>;

// The glyph boxes are the pixels the glyphs inked: a capital stands on the
// base line and reaches up its cap height (0.729 em of 12 px), a descender
// goes below it, a blank has none; the pixels of the map are the text's.
TEST_F(Layout_Check_Test, GlyphBoxesAreTheInkAsRasterised) {
  Text(20, 50, "H g");
  const Zek_Layout_Record &r = Zek_Layout_Recorded();
  ASSERT_EQ(r.items.size(), 2u);
  const Zek_Layout_Item &text = r.items[1];
  EXPECT_EQ(text.kind, ZEK_LAYOUT_TEXT);
  EXPECT_EQ(text.text, "H g");
  ASSERT_EQ(text.glyphs.size(), 2u);
  const Zek_Layout_Box H_box = text.glyphs[0], g_box = text.glyphs[1];
  EXPECT_EQ(H_box.y2, 49);
  EXPECT_EQ(H_box.y1, 41);
  EXPECT_GE(H_box.x1, 20);
  EXPECT_LE(H_box.x1, 22);
  EXPECT_GT(g_box.y2, 50);
  EXPECT_GT(g_box.x1, H_box.x2 + 3);
  for (const Zek_Layout_Box &b : text.glyphs)
    for (int y = b.y1; y <= b.y2; y++)
      for (int x = b.x1; x <= b.x2; x++)
        if (Zek_Frame_Pixel(x, y) == 0) {
          EXPECT_EQ(r.owner[y * W + x], 2) << x << " " << y;
        }
  EXPECT_TRUE(Keys().empty());
}

// Lines through a text and 1 px from it collide, one 2 px from it does not,
// nor one in the ground's colour.
TEST_F(Layout_Check_Test, LinesCrossingOrCrowdingATextCollide) {
  Text(20, 30, "Breite");
  const Zek_Layout_Box e = Extent_Of("Breite");
  Line(10, (e.y1 + e.y2) / 2, 90, (e.y1 + e.y2) / 2);  // through it
  Line(10, e.y2 + 2, 90, e.y2 + 2, RED);               // 1 px clear below
  Line(10, e.y1 - 3, 90, e.y1 - 3, GREY);              // 2 px clear above
  Line(e.x1 - 1, e.y1 - 5, e.x1 - 1, e.y2 + 5, WHITE); // in the ground's colour
  EXPECT_EQ(Keys(), (Keys_List{"text \"Breite\" x line pxLine 0,0,0",
                               "text \"Breite\" x line pxLine 255,0,0"}));
}

TEST_F(Layout_Check_Test, AHiddenLineOrTextChecksNothing) {
  // A line under a plate that is then filled over it, and a label on the
  // plate; a text covered whole by a later fill.
  Line(0, 60, 199, 60);
  pxFgc(GREY);
  pxRect(10, 40, 120, 80);
  Text(20, 64, "Platte");
  Text(150, 20, "weg");
  pxFgc(WHITE);
  pxRect(140, 5, 199, 30);
  EXPECT_TRUE(Keys().empty());
}

// A text on its ground (the last fill before it that holds the whole text)
// and on the edge of another fill; a fill in the ground's colour beside its
// glyphs is not seen.
TEST_F(Layout_Check_Test, FillsOtherThanTheGroundCollide) {
  pxFgc(GREY);
  const int xs[4] = {10, 100, 100, 10}, ys[4] = {10, 10, 50, 50};
  pxFill(4, xs, ys);
  Text(20, 30, "innen");
  // A box that ends 1 px beyond its text: the white page under it shows
  // around the box only.
  const Zek_Layout_Box inner = Extent_Of("innen");
  pxFgc(RED);
  pxRect(inner.x2 + 20, inner.y1 - 1, inner.x2 + 70, inner.y2 + 1);
  pxFgc(BLACK);
  pxText(inner.x2 + 21, 30, "Box", -1);
  Text(95, 70, "Kante");
  const Zek_Layout_Box e = Extent_Of("Kante");
  pxFgc(RED);
  pxRect(e.x1 + 5, e.y1 - 10, e.x2 + 10, e.y1 + 2); // a later fill over its top
  pxFgc(WHITE);
  pxRect(e.x1 - 10, e.y2 + 1, e.x1 + 3, e.y2 + 10);
  EXPECT_EQ(Keys(), (Keys_List{"text \"Kante\" x fill pxRect 255,0,0"}));
}

// A line or fill in the ground's colour under a text is not seen, but one
// drawn after it over its glyphs cuts them: the label reads cut.
TEST_F(Layout_Check_Test, TheGroundsColourDrawnOverTheGlyphsCutsThem) {
  pxFgc(GREY);
  pxRect(10, 10, 190, 110);
  Line(10, 26, 190, 26, GREY); // under both texts
  Text(20, 30, "Schnitt");
  Text(120, 30, "ganz");
  const Zek_Layout_Box cut = Extent_Of("Schnitt"), whole = Extent_Of("ganz");
  pxFgc(GREY);
  pxRect((cut.x1 + cut.x2) / 2, cut.y1 - 5, cut.x2 + 5, cut.y2 + 5); // over its right half
  pxRect(whole.x2 + 2, whole.y1 - 5, whole.x2 + 20, whole.y2 + 5);   // 1 px beside
  EXPECT_EQ(Keys(), (Keys_List{"text \"Schnitt\" x fill pxRect 192,192,192"}));
}

// Texts side by side collide with fewer than 3 clear pixels between them,
// one above the other only when they touch; a pair is reported once. A bold
// text (drawn again 1 px to the right) or a shadowed one is one item.
TEST_F(Layout_Check_Test, TextsAgainstTexts) {
  // Where a text's ink starts right of and above its origin, from a copy
  // drawn apart first (at 150, 30 + 30 k).
  int probes = 0;
  auto ink = [&probes](const char *text) {
    const int y = 30 + 30 * probes++;
    Text(150, y, text);
    const Zek_Layout_Box b = Extent_Of(text);
    return std::make_pair(b.x1 - 150, y - b.y1);
  };
  const int dh_left = ink("Dh").first, fed_left = ink("FEd").first, xx_up = ink("xx").second;
  Text(10, 20, "HEd");
  Text(Extent_Of("HEd").x2 + 3 - dh_left, 20, "Dh"); // 2 px clear beside
  Text(10, 40, "Ed");
  Text(Extent_Of("Ed").x2 + 4 - fed_left, 40, "FEd"); // 3 px clear beside
  // "unten" 1 px clear below "oben", "xx" touching "unten" from below.
  Text(60, 60, "oben");
  const int oben_up = 60 - Extent_Of("oben").y1;
  Text(60, Extent_Of("oben").y2 + 2 + oben_up, "unten");
  Text(62, Extent_Of("unten").y2 + 1 + xx_up, "xx");
  Text(10, 80, "fett");
  Text(11, 80, "fett");
  Text(101, 81, "Schatten", GREY);
  Text(100, 80, "Schatten");
  // A symbol with its index set where its advance ends, 2 px lower, in the
  // small font; the same text on the same base line runs into it.
  Text(10, 100, "h");
  Pop_RFont(ZEK_FONT_SMALL);
  Text(Zek_Layout_Recorded().items.back().end_x - 2, 102, "p,o");
  Push_RFont();
  Text(50, 100, "e");
  Text(Zek_Layout_Recorded().items.back().end_x, 100, "o");
  int texts = 0;
  for (const Zek_Layout_Item &item : Zek_Layout_Recorded().items)
    texts += item.kind == ZEK_LAYOUT_TEXT;
  EXPECT_EQ(texts, 3 + 13); // the probes, and fett and Schatten once each
  EXPECT_EQ(Keys(), (Keys_List{"text \"HEd\" x text \"Dh\"", "text \"unten\" x text \"xx\"",
                               "text \"e\" x text \"o\""}));
}

// The ground of a text beyond one fill: a cell drawn in two boxes of one
// colour holds it together (two colours do not), and a picture seen through
// where the text stands passes the ground to the fill under it (a text on
// the picture's drawn pixels still collides with them).
TEST_F(Layout_Check_Test, GroundsOfTwoBoxesAndSeenThroughPictures) {
  Text(150, 110, "Hl");
  const Zek_Layout_Box probe = Extent_Of("Hl");
  const int up = 110 - probe.y1, down = probe.y2 - 110;
  // Cells whose two boxes meet in the middle of the text.
  const int top = 30 - up, bottom = 30 + down, mid = (top + bottom) / 2;
  pxFgc(GREY);
  pxRect(10, top - 3, 100, mid);
  pxRect(10, mid - 2, 100, bottom + 5);
  Text(20, 30, "Zelle");
  pxFgc(GREY);
  pxRect(110, top - 3, 190, mid);
  pxFgc(RED);
  pxRect(110, mid - 2, 190, bottom + 5);
  Text(120, 30, "Zwei");
  // A frame picture over a grey box: set bits on its border only.
  pxFgc(GREY);
  pxRect(10, 50, 100, 80);
  const int width = 91, height = 31, row_bytes = (width + 7) / 8;
  std::vector<unsigned char> bits(static_cast<size_t>(row_bytes * height), 0);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
        bits[static_cast<size_t>(y * row_bytes + x / 8)] |=
            static_cast<unsigned char>(0x80 >> x % 8);
  pxFgc(BLACK);
  pxMask(10, 50, 100, 80, bits.data(), 1);
  Text(30, 70, "Loch");
  Text(94, 70, "Rand");
  // The frame as a bitmap drawn see-through in its hole: its rectangle is
  // its shape, as a drawn bitmap's is.
  Zek_Layout_Record record = Zek_Layout_Recorded();
  for (Zek_Layout_Item &item : record.items)
    if (item.kind == ZEK_LAYOUT_PICTURE) {
      item.shape = ZEK_SHAPE_RECT;
      item.points = {10, 50, 100, 80};
    }
  Keys_List keys;
  for (const Zek_Layout_Collision &c : Zek_Check_Layout(record))
    keys.push_back(Zek_Layout_Collision_Key(record, c));
  EXPECT_EQ(keys, (Keys_List{"text \"Zwei\" x fill pxRect 192,192,192",
                             "text \"Zwei\" x fill pxRect 255,0,0",
                             "text \"Rand\" x fill pxRect 192,192,192",
                             "text \"Rand\" x picture pxMask 0,0,0"}));
}

// A symbol's index led by blanks and drawn at the symbol's own origin pairs
// from where its ink starts, and so does an index drawn after the lines of
// its symbol's button; an index whose ink starts within the symbol does not.
TEST_F(Layout_Check_Test, IndexesLedByBlanksOrAfterTheButton) {
  Text(20, 30, "k");
  Pop_RFont(ZEK_FONT_SMALL);
  Text(20, 32, "   1");
  Push_RFont();
  Text(80, 30, "l");
  const int l_end = Zek_Layout_Recorded().items.back().end_x;
  Line(60, 22, 66, 22); // the button's mark, drawn after its label
  Pop_RFont(ZEK_FONT_SMALL);
  Text(l_end, 32, "eff");
  Push_RFont();
  Text(140, 30, "W");
  Pop_RFont(ZEK_FONT_SMALL);
  Text(140, 32, " 2");
  Push_RFont();
  EXPECT_EQ(Keys(), (Keys_List{"text \"W\" x text \" 2\""}));
}

// A dimension label's own line and ticks count only on its glyphs; another
// dimension's tick counts anywhere near the label.
TEST_F(Layout_Check_Test, OwnDimensionLineCountsOnlyOnTheGlyphs) {
  // A vertical dimension at x 50 from y 20 to 90, its ticks, its label
  // right of the line; a horizontal one whose label's descender sits on
  // its line; the tick of a next chain through the first label.
  Line(40, 20, 60, 20);
  Line(40, 90, 60, 90);
  Zek_Layout_Group_Begin();
  Line(50, 20, 50, 90);
  Text(54, 58, "hpu");
  Zek_Layout_Group_End();
  Zek_Layout_Group_Begin();
  Line(100, 60, 180, 60);
  Text(130, 58, "hpo");
  Zek_Layout_Group_End();
  const Zek_Layout_Box e = Extent_Of("hpu");
  Line(e.x1 + 3, e.y1 - 4, e.x1 + 3, e.y2 + 4, RED);
  // A label wider than its dimension from x 100 to x_end: the tick at the
  // end runs between its glyphs, across the line, 20 px long.
  Zek_Layout_Group_Begin();
  Text(100, 105, "i    i");
  const std::vector<Zek_Layout_Box> wide = Zek_Layout_Recorded().items.back().glyphs;
  ASSERT_EQ(wide.size(), 2u);
  const int x_end = (wide[0].x2 + wide[1].x1) / 2;
  Line(90, 110, x_end, 110);
  Zek_Layout_Group_End();
  Line(x_end, 100, x_end, 120);
  EXPECT_EQ(Keys(), (Keys_List{"text \"hpu\" x line pxLine 255,0,0",
                               "text \"hpo\" x own line pxLine 0,0,0"}));
}

// A label touching its own ticks or end marks (no clear pixel beside a
// glyph's side) reads run into them; one clear pixel, or a mark meeting a
// glyph's box only off its corner, keeps it apart.
TEST_F(Layout_Check_Test, OwnTicksAndMarksTouchingTheLabelCollide) {
  // Horizontal dimensions on y 60 and 100, their labels above the line and
  // the ticks across both ends drawn after them; the last one with a mark
  // of its figure off the top right corner of its last glyph.
  const auto dimension = [](const char *label, int x, int y, int clear, int corner_mark) {
    Zek_Layout_Group_Begin();
    Text(x, y - 3, label);
    const Zek_Layout_Box e = Extent_Of(label);
    const int x1 = e.x1 - 1 - clear, x2 = e.x2 + 1 + clear;
    Line(x1, y, x2, y);
    if (corner_mark) Line(e.x2 + 1, e.y1 - 1, e.x2 + 1, e.y1 - 1);
    Zek_Layout_Group_End();
    Line(x1, y - 10, x1, y + 10);
    Line(x2, y - 10, x2, y + 10);
  };
  dimension("e2", 30, 60, 0, 0);
  dimension("w2", 100, 60, 1, 0);
  dimension("ba", 30, 100, 1, 1);
  EXPECT_EQ(Keys(), (Keys_List{"text \"e2\" x own line pxLine 0,0,0",
                               "text \"e2\" x own line pxLine 0,0,0"}));
}

// Only a short segment through a dimension line's end is its tick: a flange
// line through the end counts as any other line near the label.
TEST_F(Layout_Check_Test, ALongLineThroughADimensionsEndIsNoTick) {
  // A vertical dimension from y 20 down to a flange, its label "eu" beyond
  // the lower end, 1 px below the flange.
  Zek_Layout_Group_Begin();
  Text(54, 70, "eu");
  const Zek_Layout_Box e = Extent_Of("eu");
  const int y = e.y1 - 2;
  Line(50, 20, 50, y);
  Zek_Layout_Group_End();
  Line(40, 20, 60, 20); // the tick at the upper end
  Line(0, y, 100, y);   // the flange, centred on the lower end
  EXPECT_EQ(Keys(), (Keys_List{"text \"eu\" x line pxLine 0,0,0"}));
}

// A picture is covered where a later item reaching beyond it plotted over
// its ink: a table grown over a picture hides part of it. The picture's
// transparent pixels (its key colour) may be taken, and a value set into
// it (drawn wholly inside) stands on it; items beside it do not count, nor
// what covers a mark drawn through a one-bit mask.
TEST_F(Layout_Check_Test, PicturesCoveredByLaterItems) {
  // The sign picture, 28 x 30 px in a BMP file of 24 bits a pixel (rows of
  // 84 bytes, bottom row first): its left half blue ink, its right half the
  // key colour.
  Temp_Dir dir;
  const int pw = 28, ph = 30, row = 3 * pw, size = 54 + row * ph;
  std::string bmp(static_cast<size_t>(size), '\0');
  const auto put = [&bmp](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++)
      bmp[at + static_cast<size_t>(i)] = static_cast<char>(v >> 8 * i);
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, pw, 4), put(22, ph, 4);
  put(26, 1, 2), put(28, 24, 2), put(34, static_cast<uint32_t>(row * ph), 4);
  for (int i = 0; i < pw * ph; i++)
    put(54 + 3 * static_cast<size_t>(i), i % pw < pw / 2 ? 0x0000FF : 0xC0C0C0, 3);
  const std::string file = dir.file("schild.bmp");
  ASSERT_TRUE(Write_File_Bytes(file, bmp));
  ASSERT_EQ(pxDrawTransparentDIB(file.c_str(), 100, 40, 127, 69, ZEK_DIB_COPY, -1, 192, 192, 192),
            1);
  // A table's row grown over its top, a field reaching into its transparent
  // half, a value set onto its ink, a fill beside it.
  pxFgc(GREY);
  pxRect(10, 20, 110, 45);
  pxFgc(WHITE);
  pxRect(116, 50, 140, 60);
  pxFgc(RED);
  pxRect(102, 60, 108, 66);
  pxRect(128, 20, 150, 69);
  // A mark: a disc under an end circle drawn through a mask, and a line of
  // another figure over it.
  std::vector<unsigned char> disc(5, 0xF8);
  pxFgc(WHITE);
  pxMask(20, 80, 24, 84, disc.data(), 1);
  Line(22, 70, 22, 100);
  const Zek_Layout_Record &r = Zek_Layout_Recorded();
  const std::vector<Zek_Layout_Collision> found = Zek_Check_Layout(r);
  ASSERT_EQ(found.size(), 1u);
  const std::string picture = Zek_Layout_Item_Words(r.items[static_cast<size_t>(found[0].text)]);
  EXPECT_EQ(picture, "picture " + file);
  EXPECT_EQ(Zek_Layout_Collision_Words(r, found[0]),
            picture + " (100,40)-(113,69) x fill pxRect 192,192,192 (10,20)-(110,45) at " +
                "(100,40)-(110,45)");
  Zek_Layout_Rules no_pictures;
  no_pictures.pictures = 0;
  EXPECT_TRUE(Zek_Check_Layout(r, no_pictures).empty());
}

// A second start empties the record, also when it comes inside a drawing
// call; a collision in words names both items with their boxes and where
// they meet.
TEST_F(Layout_Check_Test, StartEmptiesTheRecordAndWordsPlaceTheItems) {
  Text(10, 20, "eins");
  {
    const Zek_Layout_Scope drawing(ZEK_LAYOUT_FILL, 0, "pxRect");
    Zek_Px_Record_Start();
  }
  EXPECT_TRUE(Zek_Layout_Recorded().items.empty());
  Text(10, 20, "zwei");
  Line(0, 15, 60, 15);
  const Zek_Layout_Record &r = Zek_Layout_Recorded();
  const std::vector<Zek_Layout_Collision> found = Zek_Check_Layout(r);
  ASSERT_EQ(found.size(), 1u);
  const Zek_Layout_Box e = Extent_Of("zwei");
  EXPECT_EQ(Zek_Layout_Collision_Words(r, found[0]),
            "text \"zwei\" " + Zek_Layout_Box_Words(e) +
                " x line pxLine 0,0,0 (0,15)-(60,15) at (" + std::to_string(e.x1 - 2) + ",15)-(" +
                std::to_string(e.x2 + 2) + ",15)");
}

} // namespace
