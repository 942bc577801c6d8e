// Rounding to pixels, snapping of unit values and the screen symbols, checked
// against the px calls they make.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "px_record_test_util.h"
#include "stahl_ec3/sketch/screen_sketch.h"

namespace {

const double PI = 3.14159265358979323846;

using Symbol_Test = Px_Record_Test;

std::string Fill(const char *points) {
  return std::string("pxFill ") + points;
}

TEST(Round_To_Int, Rounds_Away_From_Zero_From_Four_Ninths_On) {
  const struct {
    double x;
    int expected;
  } cases[] = {{2.44, 2},
               {2.45, 3},
               {0.5, 1},
               {-0.5, -1},
               {-0.3, 0},
               {7.999, 8},
               {-2.45, -3},
               {2.0 + 4.0 / 9.0 - 0.01, 2},
               {2.0 + 4.0 / 9.0, 3},
               {0.0, 0},
               {-0.44, 0},
               {-0.45, -1},
               {1234.4, 1234},
               {1234.45, 1235}};
  for (const auto &c : cases) EXPECT_EQ(c.expected, Round_To_Int(c.x)) << c.x;
}

// Pixel values stay within the limit (2^20), so that the drawings' sums of
// them cannot overflow; NaN gives 0. Inside the limit nothing changes.
TEST(Screen_Pixel_Limit, Rounding_Truncation_And_Runs_Stay_Within_It) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const int L = SCREEN_PIXEL_LIMIT;
  ASSERT_EQ(L, 1048576);
  const struct {
    double x;
    int rounded, cut;
  } cases[] = {{nan, 0, 0},
               {1e300, L, L},
               {-inf, -L, -L},
               {inf, L, L},
               {1048575.4, 1048575, 1048575},
               {1048575.5, L, 1048575},
               {-1048575.9, -L, -1048575},
               {1048576.0, L, L},
               {-2e6, -L, -L},
               {-0.9, -1, 0},
               {2.7, 3, 2}};
  for (const auto &c : cases) {
    EXPECT_EQ(c.rounded, Round_To_Int(c.x)) << c.x;
    EXPECT_EQ(c.cut, Trunc_To_Pixel(c.x)) << c.x;
  }
  // The k-th place of a run of steps: the largest bolt group's run of
  // the largest steps ends at the limit instead of beyond the int range.
  EXPECT_EQ(25, Step_Pixel(10, 3, 5));
  EXPECT_EQ(-5, Step_Pixel(-5, 0, INT_MAX));
  EXPECT_EQ(L, Step_Pixel(0, 1998, L));
  EXPECT_EQ(-L, Step_Pixel(100, 1998, -L));
  EXPECT_EQ(L, Step_Pixel(L, 1, L));
  EXPECT_EQ(L - 1, Step_Pixel(-L + 1, 2, L - 1));
}

TEST(Snap_Unit_Value, Snaps_Within_A_Thousandth_Of_Zero_And_One) {
  const struct {
    double x, expected;
  } cases[] = {{0.0005, 0.0}, {-0.0009, 0.0},   {-0.9992, -1.0},    {1.0009, 1.0},  {0.9991, 1.0},
               {0.5, 0.5},    {0.0011, 0.0011}, {-0.9985, -0.9985}, {6.1e-17, 0.0}, {1.2, 1.2}};
  for (const auto &c : cases) EXPECT_EQ(c.expected, Snap_Unit_Value(c.x)) << c.x;
}

TEST_F(Symbol_Test, Regular_Octagon_Corners_Filled_Then_Outlined) {
  const Px_Lines got = Record_Px([] { Draw_Screen_Regular_Polygon(100, 50, 20, 8, 7, 2, 9); });
  const Px_Lines expected = {Px_Fgc(7),
                             Fill("8 120 50 114 64 100 70 85 64 80 50 85 35 100 30 114 35"),
                             Px_Fgc(9),
                             "pxTkLn 120 50 114 64 2",
                             "pxTkLn 114 64 100 70 2",
                             "pxTkLn 100 70 85 64 2",
                             "pxTkLn 85 64 80 50 2",
                             "pxTkLn 80 50 85 35 2",
                             "pxTkLn 85 35 100 30 2",
                             "pxTkLn 100 30 114 35 2",
                             "pxTkLn 114 35 120 50 2",
                             Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(expected, got);
}

TEST_F(Symbol_Test, Regular_Polygon_Leaves_Out_What_Is_Negative_Or_Too_Many) {
  EXPECT_EQ(Px_Lines{}, Px_Calls(Record_Px([] {
                                   Draw_Screen_Regular_Polygon(100, 50, 20, 8, -1, -1, 9);
                                   Draw_Screen_Regular_Polygon(100, 50, 20, 8, -1, 1, -1);
                                 }),
                                 {"pxFill", "pxTkLn"}));
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Draw_Screen_Regular_Polygon(100, 50, 20, 65, 7, 1, 9); }));
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Draw_Screen_Regular_Polygon(100, 50, 20, 0, 7, 1, 9); }));
  // 64 corners still fit the buffer.
  const Px_Lines fills = Px_Calls(
      Record_Px([] { Draw_Screen_Regular_Polygon(100, 50, 20, 64, 7, -1, 9); }), {"pxFill"});
  ASSERT_EQ(1u, fills.size());
  EXPECT_EQ(0u, fills[0].rfind("pxFill 64 120 50 ", 0));
}

TEST_F(Symbol_Test, Ring_Of_Six_Fills_Fourteen_Points_With_A_Seam) {
  const Px_Lines got = Record_Px([] { Draw_Screen_Ring_Polygon(100, 50, 20, 10, 6, 7, 1, 9); });
  // (109, 32): corner 5 at 5 times the corner angle has a cosine just below 0.5.
  const std::string fill = Fill("14 120 50 110 67 90 67 80 50 89 32 109 32 120 50 110 50 105 41 "
                                "95 41 90 50 95 58 105 58 110 50");
  const Px_Lines expected = {
      Px_Fgc(7), fill, Px_Fgc(9),
      // outer loop
      "pxTkLn 120 50 110 67 1", "pxTkLn 110 67 90 67 1", "pxTkLn 90 67 80 50 1",
      "pxTkLn 80 50 89 32 1", "pxTkLn 89 32 109 32 1", "pxTkLn 109 32 120 50 1",
      // inner loop, then its closing edge of length 0
      "pxTkLn 110 50 105 41 1", "pxTkLn 105 41 95 41 1", "pxTkLn 95 41 90 50 1",
      "pxTkLn 90 50 95 58 1", "pxTkLn 95 58 105 58 1", "pxTkLn 105 58 110 50 1",
      "pxTkLn 110 50 110 50 1", Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(expected, got);
}

TEST_F(Symbol_Test, Ring_Without_A_Hole_Fills_The_Outer_Polygon_Only) {
  const std::string outer = Fill("6 120 50 110 67 90 67 80 50 89 32 109 32");
  for (int inner : {0, 20, 25, -10}) {
    const Px_Lines got =
        Record_Px([&] { Draw_Screen_Ring_Polygon(100, 50, 20, inner, 6, 7, 1, 9); });
    EXPECT_EQ(Px_Lines{outer}, Px_Calls(got, {"pxFill"})) << inner;
    EXPECT_EQ(6u, Px_Calls(got, {"pxTkLn"}).size()) << inner;
  }
  // Both radii negative, the inner one nearer 0: a ring as well.
  const Px_Lines negative = Px_Calls(
      Record_Px([] { Draw_Screen_Ring_Polygon(100, 50, -20, -10, 6, 7, -1, 9); }), {"pxFill"});
  ASSERT_EQ(1u, negative.size());
  EXPECT_EQ(0u, negative[0].rfind("pxFill 14 ", 0));
  // 64 corners make the longest ring, 130 points.
  const Px_Lines big = Px_Calls(
      Record_Px([] { Draw_Screen_Ring_Polygon(100, 50, 40, 30, 64, 7, -1, 9); }), {"pxFill"});
  ASSERT_EQ(1u, big.size());
  EXPECT_EQ(0u, big[0].rfind("pxFill 130 140 50 ", 0));
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Draw_Screen_Ring_Polygon(100, 50, 20, 10, 65, 7, 1, 9); }));
}

TEST_F(Symbol_Test, Filled_Rectangle) {
  EXPECT_EQ((Px_Lines{Px_Fgc(5), Fill("4 10 20 10 40 50 40 50 20"), Px_Fgc(FOUND_COLOUR)}),
            Record_Px([] { Fill_Screen_Rectangle(10, 20, 50, 40, 5); }));
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Fill_Screen_Rectangle(10, 20, 50, 40, -1); }));
}

TEST_F(Symbol_Test, Label_Styles_And_Right_Alignment) {
  const struct {
    int font_kind, style, x;
  } cases[] = {{0, 4096, 54}, {1, 4098, 68}, {2, 4097, 44}, {7, 4096, 54}};
  for (const auto &c : cases) {
    const Px_Lines got = Record_Px(
        [&] { Draw_Screen_Label(100, 30, "Stirnbl", 1, UI_Palette.UI_Blue, c.font_kind); });
    const std::string at = std::to_string(c.x) + " 30 " + std::to_string(c.x) + " 30";
    const Px_Lines expected = {Px_Fgc(UI_Palette.UI_Blue), "Pop_RFont " + std::to_string(c.style),
                               "pxBTxt " + at + " \"Stirnbl\" 7 17", "Push_RFont",
                               Px_Fgc(FOUND_COLOUR)};
    EXPECT_EQ(expected, got) << c.font_kind;
  }
  // Any other alignment value starts at x; a negative colour keeps the current one.
  EXPECT_EQ((Px_Lines{"Pop_RFont 4098", "pxBTxt 100 30 100 30 \"unten\" 5 17", "Push_RFont",
                      Px_Fgc(FOUND_COLOUR)}),
            Record_Px([] { Draw_Screen_Label(100, 30, "unten", 2, -1, 1); }));
}

TEST_F(Symbol_Test, Labelled_Arrow_Head_At_Either_End) {
  EXPECT_EQ(
      (Px_Lines{"pxTkLn 80 50 120 50 2", "pxTri 125 50 110 55 110 45", "pxText 127 58 \"N\" 1"}),
      Record_Px([] { Draw_Screen_Labelled_Arrow(100, 50, 40, 0, "N", 0.0); }));
  // Turned by pi: the same shaft, the head moves to the start.
  EXPECT_EQ((Px_Lines{"pxTkLn 80 50 120 50 2", "pxTri 75 50 90 55 90 45", "pxText 67 58 \"N\" 1"}),
            Record_Px([] { Draw_Screen_Labelled_Arrow(100, 50, 40, 0, "N", PI); }));
  // Upwards: the shaft runs from below to above the point.
  EXPECT_EQ(
      (Px_Lines{"pxTkLn 100 70 100 30 2", "pxTri 100 25 105 40 95 40", "pxText 102 25 \"HEd\" 3"}),
      Record_Px([] { Draw_Screen_Labelled_Arrow(100, 50, 40, 0, "HEd", PI / 2.0); }));
  // 3 pi / 2 is taken as pi / 2 with the head at the start; the text ends
  // left of the apex, 8 px a character and 5 px more for the sine.
  EXPECT_EQ(
      (Px_Lines{"pxTkLn 100 70 100 30 2", "pxTri 100 75 105 60 95 60", "pxText 71 75 \"FEd\" 3"}),
      Record_Px([] { Draw_Screen_Labelled_Arrow(100, 50, 40, 0, "FEd", 1.5 * PI); }));
  // No text, no label; the arrows set no colour.
  EXPECT_EQ((Px_Lines{"pxTkLn 80 50 120 50 2", "pxTri 75 50 90 55 90 45"}),
            Record_Px([] { Draw_Screen_Labelled_Arrow(100, 50, 40, 1, nullptr, 0.0); }));
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Draw_Screen_Labelled_Arrow(100, 50, 40, 0, "N", NAN); }));
}

TEST_F(Symbol_Test, Axis_Arrow_Head_Beyond_The_Far_End) {
  EXPECT_EQ((Px_Lines{"pxTkLn 55 50 100 50 2", "pxTri 50 50 65 55 65 45", "pxText 42 50 \"y\" 1"}),
            Record_Px([] { Draw_Screen_Axis_Arrow(100, 50, 45, "y", 0.0); }));
  EXPECT_EQ(
      (Px_Lines{"pxTkLn 100 95 100 50 2", "pxTri 100 100 105 85 95 85", "pxText 100 108 \"z\" 1"}),
      Record_Px([] { Draw_Screen_Axis_Arrow(100, 50, 45, "z", PI / 2.0); }));
  EXPECT_EQ((Px_Lines{"pxTkLn 55 50 100 50 2", "pxTri 50 50 65 55 65 45"}),
            Record_Px([] { Draw_Screen_Axis_Arrow(100, 50, 45, nullptr, 0.0); }));
}

TEST_F(Symbol_Test, Dimension_Line_Ends_And_Text_Places) {
  const std::string black = Px_Fgc(UI_Palette.UI_Black), white = Px_Fgc(UI_Palette.UI_White);
  const Px_Lines got = Record_Px([] { Draw_Screen_Dimension_Line(10, 20, 110, 20, "250", 0); });
  const Px_Lines expected = {black,
                             "pxSFnt 4096",
                             "pxTkLn 10 20 110 20 1",
                             white,
                             "pxMask 8 18 12 22 70 F8 F8 F8 70 1",
                             black,
                             "pxCrcl 10 20 2",
                             white,
                             "pxMask 108 18 112 22 70 F8 F8 F8 70 1",
                             black,
                             "pxCrcl 110 20 2",
                             "pxText 51 18 \"250\" 3"};
  EXPECT_EQ(expected, got);
  EXPECT_EQ(UI_Palette.UI_Black, pxQFgc(nullptr)) << "left at black";

  const struct {
    int placement;
    Px_Lines text;
  } cases[] = {{1, {"pxText 14 23 \"250\" 3"}}, {2, {"pxText 51 30 \"250\" 3"}}, {3, {}}, {-1, {}}};
  for (const auto &c : cases)
    EXPECT_EQ(c.text, Px_Calls(Record_Px([&] {
                                 Draw_Screen_Dimension_Line(10, 20, 110, 20, "250", c.placement);
                               }),
                               {"pxText"}))
        << c.placement;
}

// A chain's label between ticks of 20 px: descenders kept off the line, a
// label wider than its dimension above the ticks, a label on a short
// vertical one beyond the end it names or past the ticks; a dimension of no
// length draws nothing.
TEST_F(Symbol_Test, Chain_Dimension_Labels_Clear_Their_Ticks) {
  const struct {
    int x1, y1, x2, y2;
    const char *text;
    int placement, escape;
    Px_Lines text_line;
  } cases[] = {
      {10, 20, 110, 20, "250", 0, DIMENSION_LABEL_BESIDE, {"pxText 51 18 \"250\" 3"}},
      {10, 20, 110, 20, "bp", 0, DIMENSION_LABEL_BESIDE, {"pxText 54 16 \"bp\" 2"}},
      {10, 20, 18, 20, "tw,v", 0, DIMENSION_LABEL_BESIDE, {"pxText 2 6 \"tw,v\" 4"}},
      {10, 20, 10, 80, "eo", 1, DIMENSION_LABEL_BEYOND_FIRST, {"pxText 14 53 \"eo\" 2"}},
      {10, 20, 10, 26, "hpo", 1, DIMENSION_LABEL_BEYOND_FIRST, {"pxText 14 15 \"hpo\" 3"}},
      {10, 20, 10, 26, "hpu", 1, DIMENSION_LABEL_BEYOND_SECOND, {"pxText 14 38 \"hpu\" 3"}},
      {10, 26, 10, 20, "hpu", 1, DIMENSION_LABEL_BEYOND_FIRST, {"pxText 14 38 \"hpu\" 3"}},
      {10, 20, 10, 26, "le", 1, DIMENSION_LABEL_BESIDE, {"pxText 22 26 \"le\" 2"}},
      {10, 20, 10, 20, "hpo", 1, DIMENSION_LABEL_BEYOND_FIRST, {}},
  };
  for (const auto &c : cases) {
    const Px_Lines got = Record_Px([&] {
      Draw_Screen_Chain_Dimension(c.x1, c.y1, c.x2, c.y2, c.text, c.placement, c.escape);
    });
    EXPECT_EQ(c.text_line, Px_Calls(got, {"pxText"})) << c.text << " " << c.y2;
    if (c.text_line.empty()) {
      EXPECT_TRUE(got.empty()) << "nothing of a dimension of no length";
    }
  }
  EXPECT_TRUE(Record_Px([] { Draw_Screen_Dimension_Line(30, 40, 30, 40, "e", 1); }).empty());
  // Rows 45 to 55 to keep clear: "eo" (rows 43 to 53 at its middle, its box
  // with the base-line row) moves up the least, 12 px, to end 3 rows above
  // them; on a span with no room beside its line it takes the nearest
  // clear place past its top tick, clear of the rows above the band.
  const Screen_Label_Bands flange = {1, {45}, {55}, nullptr, 0, 0, {}};
  EXPECT_EQ((Px_Lines{"pxText 14 41 \"eo\" 2"}),
            Px_Calls(Record_Px([&] {
                       Draw_Screen_Chain_Dimension_Clear_Of(10, 20, 10, 80, "eo", 1, 0, &flange);
                     }),
                     {"pxText"}));
  EXPECT_EQ((Px_Lines{"pxText 15 35 \"eo\" 2"}),
            Px_Calls(Record_Px([&] {
                       Draw_Screen_Chain_Dimension_Clear_Of(10, 38, 10, 62, "eo", 1, 0, &flange);
                     }),
                     {"pxText"}));
}

// With marks of what is drawn around it, a chain's label keeps 2 clear
// pixels from them: the least shift along its line, then the other side of
// it, then beyond its first end; one that cannot fit between its ticks and
// finds no clear place is left out. Its own ticks and line are no marks.
TEST_F(Symbol_Test, Chain_Labels_Keep_Clear_Of_Marks) {
  const auto text_of = [](int x1, int y1, int x2, int y2, const char *label, int placement,
                          const std::vector<Screen_Label_Mark> &marks, int escape = 0) {
    const Screen_Label_Bands keep_clear = {0,  {}, {}, marks.data(), static_cast<int>(marks.size()),
                                           0, {}};
    return Px_Calls(Record_Px([&] {
                      Draw_Screen_Chain_Dimension_Clear_Of(x1, y1, x2, y2, label, placement, escape,
                                                           &keep_clear);
                    }),
                    {"pxText"});
  };
  // "eo" (13 px) on 10..110 at y 50, its own ticks marked: centred at 54.
  const std::vector<Screen_Label_Mark> ticks = {
      {10, 40, 10, 60, 1}, {110, 40, 110, 60, 1}, {10, 50, 110, 50, 1}};
  EXPECT_EQ((Px_Lines{"pxText 54 48 \"eo\" 2"}), text_of(10, 50, 110, 50, "eo", 0, ticks));
  // A nut's box from x 40 to 70 down to row 45: the least shift right, to
  // 2 clear pixels beyond it (x 73).
  std::vector<Screen_Label_Mark> nut = ticks;
  nut.push_back({40, 20, 70, 45, 0});
  EXPECT_EQ((Px_Lines{"pxText 73 48 \"eo\" 2"}), text_of(10, 50, 110, 50, "eo", 0, nut));
  // A nut over the whole span: below the line, its top row 4 below it
  // (clear of the end circles).
  nut.back() = {5, 20, 115, 45, 0};
  EXPECT_EQ((Px_Lines{"pxText 54 64 \"eo\" 2"}), text_of(10, 50, 110, 50, "eo", 0, nut));
  // On a span of 14 px with lines above and below the ticks: beyond the
  // first end, 2 px off its tick; with the first end blocked too, beyond
  // the second; with both, left out.
  std::vector<Screen_Label_Mark> tight = {{0, 35, 200, 35, 1}, {0, 66, 200, 66, 1}};
  EXPECT_EQ((Px_Lines{"pxText 83 48 \"eo\" 2"}), text_of(98, 50, 112, 50, "eo", 0, tight));
  tight.push_back({80, 44, 90, 52, 0});
  EXPECT_EQ((Px_Lines{"pxText 115 48 \"eo\" 2"}), text_of(98, 50, 112, 50, "eo", 0, tight));
  tight.push_back({114, 44, 130, 52, 0});
  EXPECT_EQ(Px_Lines{}, text_of(98, 50, 112, 50, "eo", 0, tight));
  // Beside a vertical line: a flange line across its middle rows moves the
  // label along the span the least, 6 rows up to end 2 clear rows above it
  // (its box counts its base-line row).
  const std::vector<Screen_Label_Mark> flange = {{0, 50, 200, 50, 1}};
  EXPECT_EQ((Px_Lines{"pxText 14 47 \"eo\" 2"}), text_of(10, 20, 10, 80, "eo", 1, flange));
  // Past the ticks of a short one: a line 40 px long through its end is no
  // tick, the label moves 5 rows up off it; its own tick is passed over.
  const std::vector<Screen_Label_Mark> long_line = {{0, 26, 40, 26, 1}};
  EXPECT_EQ((Px_Lines{"pxText 22 21 \"hpo\" 3"}),
            text_of(10, 20, 10, 26, "hpo", 1, long_line, DIMENSION_LABEL_BESIDE));
  const std::vector<Screen_Label_Mark> own_tick = {{0, 26, 20, 26, 1}};
  EXPECT_EQ((Px_Lines{"pxText 22 26 \"hpo\" 3"}),
            text_of(10, 20, 10, 26, "hpo", 1, own_tick, DIMENSION_LABEL_BESIDE));
}

TEST_F(Symbol_Test, Dimension_Line_Without_White_Paints_No_Discs) {
  UI_Palette.UI_White = -1;
  const Px_Lines got = Record_Px([] { Draw_Screen_Dimension_Line(10, 20, 10, 80, nullptr, 1); });
  const std::string black = Px_Fgc(UI_Palette.UI_Black);
  EXPECT_EQ(
      (Px_Lines{black, "pxSFnt 4096", "pxTkLn 10 20 10 80 1", "pxCrcl 10 20 2", "pxCrcl 10 80 2"}),
      got);
  Init_UI_Palette();
}

TEST_F(Symbol_Test, Every_Symbol_Leaves_The_Colour_As_Found) {
  const std::function<void()> draws[] = {
      [] { Draw_Screen_Regular_Polygon(100, 50, 20, 8, 7, 1, 9); },
      [] { Draw_Screen_Ring_Polygon(100, 50, 20, 10, 6, 7, 1, 9); },
      [] { Fill_Screen_Rectangle(1, 2, 3, 4, 7); },
      [] { Draw_Screen_Label(100, 30, "oben", 1, 4, 1); },
      [] { Draw_Screen_Labelled_Arrow(100, 50, 40, 0, "N", 0.3); },
      [] { Draw_Screen_Axis_Arrow(100, 50, 45, "y", 2.0); },
  };
  for (const auto &draw : draws) {
    pxFgc(FOUND_COLOUR);
    draw();
    EXPECT_EQ(FOUND_COLOUR, pxQFgc(nullptr));
  }
}

} // namespace
