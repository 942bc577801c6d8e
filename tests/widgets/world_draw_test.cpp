// World drawing, text-field boxes and state texts, checked by the px calls
// they make.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "priv/wtools/tamo.h"
#include "widgets/world_draw.h"

namespace {

// The colour is set to 7 before recording starts, so that call is not among the lines, while a
// drawing that puts the old colour back shows up as a closing "pxFgc 7". The parameter is a plain
// function pointer, so only lambdas without captures fit.
std::vector<std::string> Recorded(void (*draw)()) {
  pxFgc(7);
  Zek_Px_Record_Start();
  draw();
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

std::string Colour(int code) {
  return "pxFgc " + std::to_string(code);
}

TEST(WorldDraw, TextFieldBoxes) {
  // 11 characters of 8 pixels from one pixel left of x, base line y.
  const std::vector<std::string> fill = Recorded([] { Fill_Text_Field_Box(100, 50, 11, 3); });
  // The box runs from 100 - 1 = 99 to 100 + 11 · 8 = 188 and from 3 below the base line (53) to 10
  // above it (40). No "pxFgc 7" follows, because filling leaves its colour set.
  EXPECT_EQ(fill, (std::vector<std::string>{"pxFgc 3", "pxRect 99 53 188 40"}));
  EXPECT_EQ(pxQFgc(nullptr), 3); // the fill colour stays set
  // Fractional counts are cut: 2.9 characters are 23 pixels.
  const std::vector<std::string> cut = Recorded([] { Fill_Text_Field_Box(0, 20, 2.9, 3); });
  EXPECT_EQ(cut.back(), "pxRect -1 23 23 10");
  const std::vector<std::string> clear = Recorded([] { Clear_Text_Field_Box(100, 50, 11); });
  // Clearing covers the same box as filling, but in the window colour, and it restores the colour
  // that was set before.
  EXPECT_EQ(clear, (std::vector<std::string>{Colour(GetZekColor(ZEK_ENV_WINDOW)),
                                             "pxRect 99 53 188 40", "pxFgc 7"}));
}

TEST(WorldDraw, StateTextColours) {
  struct Case {
    int state;
    int colour;
  };
  // Negative states take the inactive colour and positive ones the text colour, whether 1 or 5.
  // State 0 uses the window colour, so the text is still sent to pxText but does not stand out
  // from a window-coloured ground.
  static const Case cases[] = {
      {-1, ZEK_ENV_TEXT_INACTIVE}, {0, ZEK_ENV_WINDOW}, {1, ZEK_ENV_TEXT}, {5, ZEK_ENV_TEXT}};
  for (const Case &c : cases) {
    // The lambda cannot capture the loop's c, because Recorded takes a plain function pointer. A
    // static variable can be used without a capture, so the state is handed over through it.
    static int state;
    state = c.state;
    const std::vector<std::string> lines =
        Recorded([] { Draw_State_Text(10, 20, "1.57", ZEK_FONT_FIXED, state); });
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Pop_RFont 0", Colour(c.colour), "pxText 10 20 \"1.57\" -1",
                                        "Push_RFont", "pxFgc 7"}))
        << c.state;
  }
}

} // namespace

namespace {

// The percentage scales the lightness L by 1 + p / 100 and is not added to it. That is why black
// stays black at 40 %: 0 · 1.4 is still 0. At 0 % the colour comes back unchanged.
TEST(WorldDraw, LighteningInHls) {
  struct Case {
    int r, g, b;
    double p;
    int er, eg, eb;
  };
  // Grey 128 by 50 %: L 0.502 → 0.753, 192. Pure red (L 0.5, S 1) by 50 %:
  // L 0.75, q 1, m 0.5 → (255, 128, 128). By -100 % everything is black.
  static const Case cases[] = {{128, 128, 128, 50, 192, 192, 192},
                               {255, 0, 0, 50, 255, 128, 128},
                               {0, 0, 255, 0, 0, 0, 255},
                               {40, 80, 120, -100, 0, 0, 0},
                               {0, 0, 0, 40, 0, 0, 0}};
  for (const Case &c : cases) {
    // Lighten_RGB changes its arguments in place, so each case works on copies and its inputs stay
    // available for the failure message.
    int r = c.r, g = c.g, b = c.b;
    Lighten_RGB(&r, &g, &b, c.p);
    EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(g, c.eg);
    EXPECT_EQ(b, c.eb);
  }
  // Lighten_Colour takes and returns colour codes, not RGB parts, so the expected value also goes
  // through Nearest_RGB_Color.
  const int grey = Nearest_RGB_Color(128, 128, 128);
  EXPECT_EQ(Lighten_Colour(grey, 0), grey);
  EXPECT_EQ(Lighten_Colour(grey, 50), Nearest_RGB_Color(192, 192, 192));
}

} // namespace

namespace {

using Lines = std::vector<std::string>;

// Resets the world state, records the drawing and gives back its lines.
Lines World_Recorded(const std::function<void()> &draw) {
  // Transformation, width and style are shared state that outlives a test, so each recording
  // starts from origin 0, angle 0, scale 1, width 1 and style 0. This must come before the start
  // of recording, because setting the style makes a pxSLn call of its own. A drawing that needs
  // another transformation sets it inside its lambda. Nothing is reset afterwards.
  Set_World_Transform(0, 0, 0, 1, 1);
  Set_World_Line_Width(1);
  Set_World_Line_Style(0);
  pxFgc(7);
  Zek_Px_Record_Start();
  draw();
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

// The blank after the name is part of the comparison, so "pxLine" does not match a longer call
// name that begins the same way. A call recorded without arguments, such as "Push_RFont", is not
// found by this.
Lines Only(const Lines &lines, const std::string &name) {
  Lines out;
  for (const std::string &l : lines)
    if (l.compare(0, name.size() + 1, name + " ") == 0) out.push_back(l);
  return out;
}

TEST(WorldDraw, TransformationBothWays) {
  struct Case {
    double angle, ex, ey;
  };
  // The expected points follow x' = x cos a + y sin a and y' = y cos a - x sin a. At pi / 2 this
  // turns (3, 4) into (4, -3).
  const Case cases[] = {{0.0, 3.0, 4.0}, {M_PI / 2, 4.0, -3.0}, {M_PI, -3.0, -4.0}};
  for (const Case &c : cases) {
    Set_World_Transform(0, 0, c.angle, 1, 1);
    double x = 3, y = 4;
    Transform_Point_To_Screen(&x, &y);
    EXPECT_NEAR(x, c.ex, 1e-12) << c.angle;
    EXPECT_NEAR(y, c.ey, 1e-12) << c.angle;
  }
  // Origin (1, 2), 30°, scales 2 and -3: there and back again.
  Set_World_Transform(1, 2, M_PI / 6, 2, -3);
  double x = 7.5, y = -1.25;
  Transform_Point_To_Screen(&x, &y);
  // (1, 2) is the origin set above and lands on screen point (0, 0), so the distance in pixels
  // from it equals the length of the transformed point. This has to be checked before x and y are
  // turned back.
  EXPECT_NEAR(Get_World_Pixel_Distance(1, 2, 7.5, -1.25), std::hypot(x, y), 1e-12);
  Transform_Point_From_Screen(&x, &y);
  EXPECT_NEAR(x, 7.5, 1e-12);
  EXPECT_NEAR(y, -1.25, 1e-12);
  // The partial form only scales: 5 becomes 5 · 2 = 10 and 5 · -3 = -15, with neither the origin
  // (1, 2) nor the 30° taken into account. A null pointer leaves out that coordinate.
  double only_x = 5, only_y = 5;
  Transform_Point_To_Screen_Partial(&only_x, nullptr);
  Transform_Point_To_Screen_Partial(nullptr, &only_y);
  EXPECT_EQ(only_x, 10.0);
  EXPECT_EQ(only_y, -15.0);
  EXPECT_EQ(Get_World_Scale_X(), 2.0);
  EXPECT_EQ(Get_World_Scale_Y(), -3.0);
  // The px calls get the rounded pixels: (3, 4) at pi/2 is (4, -3).
  const Lines turned = World_Recorded([] {
    Set_World_Transform(0, 0, M_PI / 2, 1, 1);
    Draw_World_Line(3, 4, 0, 0);
  });
  EXPECT_EQ(turned, (Lines{"pxLine 4 -3 0 0"}));
  Set_World_Transform(0, 0, 0, 1, 1);
}

TEST(WorldDraw, PointsAndTheLineRule) {
  struct Case {
    int width, style;
    double x1, y1, x2, y2;
    Lines expected;
  };
  // Width 0 draws nothing and width 1 is one patterned line. Style 0 from width 2 on, and a
  // patterned line of width 4, become a single pxTkLn call. Patterned lines of width 2 and 3 are
  // built from that many parallels, shifted in y or x depending on the slope.
  const Case cases[] = {
      {0, 5, 0, 0, 10, 2, {}},
      {1, 5, 0, 0, 10, 2, {"pxLine 0 0 10 2"}},
      {2, 0, 0, 0, 10, 2, {"pxTkLn 0 0 10 2 2"}},
      {4, 5, 0, 0, 10, 2, {"pxTkLn 0 0 10 2 4"}},
      // Flat: the parallels are shifted in y by +1 and 0, each dash pattern afresh.
      {2, 5, 0, 0, 10, 2, {"pxSLn 5", "pxLine 0 1 10 3", "pxSLn 5", "pxLine 0 0 10 2"}},
      // Steep: shifted in x by +1, 0 and -1.
      {3,
       5,
       0,
       0,
       2,
       10,
       {"pxSLn 5", "pxLine 1 0 3 10", "pxSLn 5", "pxLine 0 0 2 10", "pxSLn 5", "pxLine -1 0 1 10"}},
  };
  for (const Case &c : cases) {
    const Lines lines = World_Recorded([&c] {
      Set_World_Line_Width(c.width);
      Set_World_Line_Style(c.style);
      Draw_World_Line(c.x1, c.y1, c.x2, c.y2);
    });
    // The first line comes from Set_World_Line_Style inside the lambda. Setting the width makes no
    // px call, so with width 0 this line is all that is recorded.
    Lines expected = {"pxSLn " + std::to_string(c.style)};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(lines, expected) << c.width << " " << c.style;
  }
  // This has to stand before the next World_Recorded, which would set the style back to 0.
  EXPECT_EQ(Get_World_Line_Style(), 5); // the last style set
  // Width 1: a dot; width 3: a 72-gon of radius round(1.5) = 2 about (10, 20).
  EXPECT_EQ(World_Recorded([] { Draw_World_Point(3.4, 4.6); }), (Lines{"pxDot 3 4"}));
  const Lines disc = World_Recorded([] {
    Set_World_Line_Width(3);
    Draw_World_Point(10, 20);
  });
  ASSERT_EQ(disc.size(), 1u);
  EXPECT_EQ(disc[0].compare(0, 24, "pxFill 72 12 20 12 20 12"), 0) << disc[0];
  // Corner 18 (90°) is straight below at (10, 22), corner 54 above at (10, 18).
  std::vector<int> v;
  // Splits the line at its blanks. After the last number find gives npos, so substr takes the rest
  // of the string and the loop ends.
  for (size_t at = 7; at < disc[0].size();) {
    const size_t next = disc[0].find(' ', at + 1);
    v.push_back(std::atoi(disc[0].substr(at + 1, next - at - 1).c_str()));
    at = next == std::string::npos ? disc[0].size() : next;
  }
  // 145 is one leading entry and 72 pairs, so corner k has its x at v[1 + 2k] and its y at v[2 +
  // 2k]. The corners are 5° apart, which puts corner 18 at 90° and corner 54 at 270°.
  ASSERT_EQ(v.size(), 145u);
  EXPECT_EQ(v[1 + 2 * 18], 10);
  EXPECT_EQ(v[2 + 2 * 18], 22);
  EXPECT_EQ(v[1 + 2 * 54], 10);
  EXPECT_EQ(v[2 + 2 * 54], 18);
}

TEST(WorldDraw, BandsRectanglesAndPatterns) {
  static const unsigned short stripes[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                             0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                             0x1111, 0x1111, 0x1111, 0x1111};
  // Vertical: the corners move along x by w/2; horizontal: along y.
  EXPECT_EQ(World_Recorded([] { Fill_World_Band(0, 0, 0, 10, 4, nullptr); }),
            (Lines{"pxFill 4 -2 0 -2 10 2 10 2 0"}));
  const std::string stripe_rows = "pxSUFA 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 "
                                  "1111 1111 1111 1111 1111 1111";
  // A given pattern is set before the fill and followed by pxSFA 0. With nullptr, as above,
  // neither call is made.
  EXPECT_EQ(World_Recorded([] { Fill_World_Band(0, 0, 10, 0, 4, stripes); }),
            (Lines{stripe_rows, "pxFill 4 0 2 10 2 10 -2 0 -2", "pxSFA 0"}));
  // Called directly, the pattern functions only set the pattern, and no pxSFA 0 follows. The
  // caller has to end it.
  EXPECT_EQ(World_Recorded([] { Set_Fill_Pattern_Stripes(); }), (Lines{stripe_rows}));
  EXPECT_EQ(World_Recorded([] { Set_Fill_Pattern_Dots(); }),
            (Lines{"pxSUFA 5555 0000 5555 0000 5555 0000 5555 0000 5555 0000 5555 0000 5555 "
                   "0000 5555 0000"}));
  EXPECT_EQ(World_Recorded([] { Set_Fill_Pattern_Scales(); }),
            (Lines{"pxSUFA 0810 0660 9189 6006 0810 0660 9189 6006 0810 0660 9189 6006 0810 "
                   "0660 9189 6006"}));
  // The first two numbers are the centre: x runs over 5 ± 10 / 2, from 0 to 10, and y over 5 ± 4 /
  // 2, from 3 to 7. At scale 2 below, the same rectangle covers pixels 0 to 20 and 6 to 14.
  EXPECT_EQ(World_Recorded([] { Draw_World_Rectangle_Centred(5, 5, 10, 4); }),
            (Lines{"pxLine 0 3 10 3", "pxLine 10 3 10 7", "pxLine 10 7 0 7", "pxLine 0 7 0 3"}));
  EXPECT_EQ(World_Recorded([] {
              Set_World_Transform(0, 0, 0, 2, 2);
              Fill_World_Rectangle_Centred(5, 5, 10, 4);
            }),
            (Lines{"pxRect 0 6 20 14"}));
  // Unlike the centred forms, this one takes two opposite corners.
  EXPECT_EQ(World_Recorded([] { Clear_World_Rectangle(1, 2, 3, 4); }),
            (Lines{Colour(ZEK_ENV_WINDOW), "pxRect 1 2 3 4", "pxFgc 7"}));
  // A circle is 72 lines, closed back to (xc + r, yc).
  const Lines circle = World_Recorded([] { Draw_World_Circle(0, 0, 100); });
  ASSERT_EQ(circle.size(), 72u);
  // The first step is 5°: 100 · cos 5° = 99.6 rounds to 100 and 100 · sin 5° = 8.7 to 9. The last
  // line starts at 355°, the mirror image.
  EXPECT_EQ(circle.front(), "pxLine 100 0 100 9");
  EXPECT_EQ(circle.back(), "pxLine 100 -9 100 0");
  const double px[3] = {0, 10, 0}, py[3] = {0, 0, 5};
  // The outline adds the closing line back to the first corner itself, so callers do not repeat
  // that corner. The fill passes each corner once, after the count.
  EXPECT_EQ(World_Recorded([&] { Draw_World_Polygon(3, px, py); }),
            (Lines{"pxLine 0 0 10 0", "pxLine 10 0 0 5", "pxLine 0 5 0 0"}));
  EXPECT_EQ(World_Recorded([&] { Fill_World_Polygon(3, px, py); }),
            (Lines{"pxFill 3 0 0 10 0 0 5"}));
}

TEST(WorldDraw, ArrowsAndAxes) {
  // The head is 4 long and 2 wide, so its base lies at x = 10 - 4 = 6 with corners at y = ±1. The
  // last argument chooses between a filled head and two open strokes.
  EXPECT_EQ(World_Recorded([] { Draw_World_Arrow(0, 0, 10, 0, 4, 2, 1); }),
            (Lines{"pxLine 0 0 10 0", "pxFill 3 10 0 6 -1 6 1"}));
  EXPECT_EQ(World_Recorded([] { Draw_World_Arrow(0, 0, 10, 0, 4, 2, 0); }),
            (Lines{"pxLine 0 0 10 0", "pxLine 6 -1 10 0", "pxLine 6 1 10 0"}));
  // The head is never longer than the shaft nor wider than long.
  EXPECT_EQ(World_Recorded([] { Draw_World_Arrow(0, 0, 2, 0, 4, 3, 1); }),
            (Lines{"pxLine 0 0 2 0", "pxFill 3 2 0 0 -1 0 1"}));
  // Axes to (50, 30) with heads of 10 by 8 and the labels 6 beside them.
  const Lines expected = {"pxLine 0 0 50 0",      "pxFill 3 50 0 40 -4 40 4",
                          "pxLine 0 0 0 30",      "pxFill 3 0 30 4 20 -4 20",
                          "Pop_RFont 4096",       "pxText 50 -6 \"y\" -1",
                          "Push_RFont",           "Pop_RFont 4096",
                          "pxText 6 30 \"z\" -1", "Push_RFont"};
  EXPECT_EQ(World_Recorded([] { Draw_World_Axis_Pair(0, 0, "y", "z", 50, 30, 0, 1); }), expected);
  // The Ext form takes one more number ahead of the two lengths. The 99 given here changes none of
  // the px calls.
  EXPECT_EQ(World_Recorded([] { Draw_World_Axis_Pair_Ext(0, 0, "y", "z", 99, 50, 30, 0, 1); }),
            expected);
}

TEST(WorldDraw, DimensionLine) {
  // 100 long, offset 20: the line 5 beyond both ends, extension lines from 5
  // below to 20 above, the text 10 above the middle and the raised text
  // centred just after it: 50 + (11.89 + 3.74) / 2, with the text 2 digits
  // of 12 · 0.7 · 1303/2048 and one spacing 1.2, the raised one digit at 8.4.
  const Lines lines =
      World_Recorded([] { Draw_World_Dimension_Line(2, 0, 0, 100, 0, "12", "5", 20); });
  EXPECT_EQ(lines, (Lines{"pxExpF 0.7", "pxSpac 0.1", "pxOrnt 0 0", "pxChH 12", "pxChH 8.4",
                          "pxLine -5 0 105 0", "pxLine 0 -5 0 20", "pxLine 100 -5 100 20",
                          "pxOrnt 3.14159 0", "pxChH 12", "pxGBTt 50 10 50 10 \"12\" 210",
                          "pxChH 8.4", "pxGBTt 58 20 58 20 \"5\" 210"}));
  // Mode 0 takes the y values as pixels: y 40 at scale 2 is world 20.
  const Lines pixels = World_Recorded([] {
    Set_World_Transform(0, 0, 0, 2, 2);
    Draw_World_Dimension_Line(0, 0, 40, 50, 40, nullptr, "", 20);
  });
  // The line ends 5 pixels beyond 0 and 50 · 2 = 100. The overhang is measured in pixels and does
  // not grow with the scale.
  EXPECT_EQ(Only(pixels, "pxLine").front(), "pxLine -5 40 105 40");
  // A null text and an empty one are both left out, and the lines are drawn all the same.
  EXPECT_TRUE(Only(pixels, "pxGBTt").empty());
  // A vertical line upwards: the text is turned by pi - pi/2.
  const Lines up = World_Recorded([] { Draw_World_Dimension_Line(2, 0, 0, 0, 100, "1", "", 0); });
  EXPECT_EQ(Only(up, "pxOrnt").back(), "pxOrnt 1.5708 0");
  // The text stands 10 pixels to the left of the upward line's middle, just as it stood 10 in y
  // from the horizontal line.
  EXPECT_EQ(Only(up, "pxGBTt"), (Lines{"pxGBTt -10 50 -10 50 \"1\" 210"}));
}

TEST(WorldDraw, LengthTexts) {
  struct Case {
    double length;
    Lines texts;
  };
  // Lengths below 1 are written in hundredths and those from 1 on with two decimals, with a raised
  // 5 for a remaining half hundredth. The results fit rounding to steps of 0.005: 1.2349 becomes
  // 1.235, shown as 1.23 and 5, while 1.238 becomes 1.24 with nothing raised.
  const Case cases[] = {
      {0.005, {}},
      {0.3, {"\"30\""}},
      {0.125, {"\"12\"", "\"5\""}},
      {1.0, {"\"1.00\""}},
      {1.2349, {"\"1.23\"", "\"5\""}},
      {1.238, {"\"1.24\""}},
  };
  for (const Case &c : cases) {
    const Lines lines = World_Recorded([&c] {
      Set_World_Transform(0, 0, 0, 100, 100);
      Draw_World_Length_Dimension(2, 0, 0, c.length, 0, 20);
    });
    Lines texts;
    // Cuts out the part from the first quote to the last, quotes included. The main text is
    // recorded before the raised one, so the order counts.
    for (const std::string &l : Only(lines, "pxGBTt")) {
      const size_t q = l.find('"');
      texts.push_back(l.substr(q, l.rfind('"') - q + 1));
    }
    EXPECT_EQ(texts, c.texts) << c.length;
    // A length too short for a text draws nothing at all, not even the lines or the font settings.
    if (c.texts.empty()) {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST(WorldDraw, WorldTexts) {
  // Bold is made by drawing the text a second time one pixel to the right. The point is rounded
  // first, so 3.5 gives 4 and then 5.
  EXPECT_EQ(World_Recorded([] { Draw_World_Text_Bold(3.5, 4.4, "a", 4097); }),
            (Lines{"Pop_RFont 4097", "pxText 4 4 \"a\" -1", "pxText 5 4 \"a\" -1", "Push_RFont"}));
  EXPECT_EQ(World_Recorded([] { Draw_World_Text_Opt_Bold(3, 4, "a", 4097, 0); }),
            (Lines{"Pop_RFont 4097", "pxText 3 4 \"a\" -1", "Push_RFont"}));
  // "Stahl" is 28 pixels in the page font (1170 + 722 + 1129 + 1168 + 512
  // units of 2048 at 12 px): it ends 2 pixels past the point, or at it with
  // the bold bit.
  EXPECT_EQ(World_Recorded([] { Draw_World_Text_Right(100, 10, "Stahl", ZEK_FONT_NORMAL); }),
            (Lines{"Pop_RFont 4096", "pxText 74 10 \"Stahl\" -1", "Push_RFont"}));
  EXPECT_EQ(World_Recorded([] {
              Draw_World_Text_Right(100, 10, "Stahl", ZEK_FONT_NORMAL | ZEK_STYLE_BOLD);
            })[1],
            "pxText 72 10 \"Stahl\" -1");
  // The width is 3 more than the 28 pixels of the letters, or 5 more with the bold bit. Both
  // starts above equal 105 minus this width: 105 - 31 = 74 and 105 - 33 = 72.
  EXPECT_EQ(Get_Font_Text_Width("Stahl", ZEK_FONT_NORMAL), 31);
  EXPECT_EQ(Get_Font_Text_Width("Stahl", ZEK_FONT_NORMAL | ZEK_STYLE_BOLD), 33);
  struct Case {
    int vertical, horizontal, code;
  };
  // The code is a sum. Vertical 0 gives 200, 4 gives 208 and other values 224; horizontal 1 adds
  // 4, 4 adds 2 and other values add 1. So (4, 1) is 208 + 4 = 212, and values without a meaning
  // of their own, such as 9 or -1, still get a code.
  const Case cases[] = {{0, 1, 204}, {0, 4, 202}, {0, 7, 201}, {4, 1, 212}, {4, 4, 210},
                        {4, 0, 209}, {2, 1, 228}, {9, 4, 226}, {-1, 2, 225}};
  for (const Case &c : cases) {
    const Lines lines = World_Recorded(
        [&c] { Draw_World_Text_Aligned(20, 30, "x", 4096, c.vertical, c.horizontal); });
    // The text box reaches 5 pixels to each side of the point (20, 30).
    EXPECT_EQ(lines, (Lines{"Pop_RFont 4096",
                            "pxBTxt 15 25 25 35 \"x\" -1 " + std::to_string(c.code), "Push_RFont"}))
        << c.vertical << " " << c.horizontal;
  }
}

TEST(WorldDraw, BlankRaster) {
  // The 9 is a leftover value that must not survive: none of the fields checked below may still
  // hold it.
  Button_Raster raster = {0, 0, 9, nullptr};
  EXPECT_EQ(Init_Blank_Raster(&raster, 35, 20), 0);
  EXPECT_EQ(raster.width, 35);
  EXPECT_EQ(raster.height, 20);
  EXPECT_EQ(raster.bytes_per_row, 0);
  ASSERT_NE(raster.bits, nullptr);
  // Five bytes are what 35 pixels take at one bit each: 35 / 8 rounded up.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(raster.bits[i], 0) << i;
  // The bits belong to the caller, who frees them through the pointer's address.
  Mem_Free_Null(reinterpret_cast<void **>(&raster.bits));
}

} // namespace
