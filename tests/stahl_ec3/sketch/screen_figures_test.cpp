// The curved screen symbols (moment arrow, arrow head, quarter fillet,
// circular segment) and the screen forms of the list-sketch figures, checked
// against the px calls they make.
#include <gtest/gtest.h>

#include <string>

#include "px_record_test_util.h"
#include "stahl_ec3/sketch/screen_sketch.h"

namespace {

const double PI = 3.14159265358979323846;

using Screen_Figure_Test = Px_Record_Test;

// ------------------------------------------------------- arrows

TEST_F(Screen_Figure_Test, Arrow_Head_Points_Its_Base_Along_The_Angle) {
  // The first point is the tip, and the base lies 15 px away with 5 px to each side. Screen y
  // grows downwards, so at pi/2 the base is at y = 185, above the tip.
  const struct {
    double angle;
    const char *expected;
  } cases[] = {{0.0, "pxTri 100 200 115 205 115 195"},
               {PI / 2.0, "pxTri 100 200 105 185 95 185"},
               {PI, "pxTri 100 200 85 195 85 205"}};
  for (const auto &c : cases) {
    const Px_Lines got = Record_Px([&] { Draw_Screen_Arrow_Head(100, 200, 77, c.angle); });
    EXPECT_EQ(Px_Lines{c.expected}, Px_Calls(got, {"pxTri"})) << c.angle;
  }
}

TEST_F(Screen_Figure_Test, Moment_Arrow_Head_At_Start_Or_End_With_Its_Text) {
  // Three arcs about the same centre and between the same chord ends, the second and third each
  // with one radius changed by 1. They are the same for both senses; only the head and the text
  // move.
  const Px_Lines arcs = {"pxArc 16 20 100 200 100 180 100 220 1",
                         "pxArc 17 20 100 200 100 180 100 220 1",
                         "pxArc 16 19 100 200 100 180 100 220 1"};
  // Sense 0: the head at the start (100, 180), leaning by -10 degrees.
  Px_Lines expected = arcs;
  expected.push_back("pxTri 95 179 108 186 110 176");
  expected.push_back("pxBTxt 95 179 95 179 \"M\" 1 18");
  EXPECT_EQ(expected,
            Px_Calls(Record_Px([] { Draw_Screen_Moment_Arrow(100, 200, 40, 0, "M", 0.0); }),
                     {"pxArc", "pxTri", "pxBTxt"}));
  // Sense 1: at the end (100, 220), leaning by +10 degrees, the text 3 px on.
  expected = arcs;
  expected.push_back("pxTri 95 220 110 222 108 212");
  expected.push_back("pxBTxt 98 220 98 220 \"M\" 1 18");
  EXPECT_EQ(expected,
            Px_Calls(Record_Px([] { Draw_Screen_Moment_Arrow(100, 200, 40, 1, "M", 0.0); }),
                     {"pxArc", "pxTri", "pxBTxt"}));
  // Without a text only arcs and head.
  EXPECT_EQ(0u, Px_Calls(Record_Px([] { Draw_Screen_Moment_Arrow(100, 200, 40, 1, nullptr, 0.0); }),
                         {"pxBTxt"})
                    .size());
}

TEST_F(Screen_Figure_Test, Moment_Arrow_Across_A_Vertical_Chord) {
  // Angle pi/2: s = 1, c = 0, so M = w; the chord runs from (80, 200) to (120, 200).
  const Px_Lines got = Px_Calls(
      Record_Px([] { Draw_Screen_Moment_Arrow(100, 200, 40, 1, nullptr, PI / 2.0); }), {"pxArc"});
  // The chord has turned by a quarter, so the two radii change places: 16 20 becomes 20 16.
  ASSERT_EQ(3u, got.size());
  EXPECT_EQ("pxArc 20 16 100 200 80 200 120 200 1", got[0]);
}

// ------------------------------------------------------- quarter disc

TEST_F(Screen_Figure_Test, Quarter_Disc_Fills_The_Corner_And_Outlines_It) {
  // Despite the name the filled shape is the hollow corner piece, not a convex sector. The arc is
  // centred on the opposite corner (120, 180) and curves in towards (100, 200). Its middle point
  // is 120 - 14.14 and 180 + 14.14, cut to (105, 194).
  const Px_Lines got = Record_Px([] { Draw_Screen_Quarter_Disc(100, 200, 20, 0, 5, 6); });
  // The polygon has the corner and nine arc points. The two straight edges are drawn while the
  // fill colour is still set, and black is set just for the eight arc pieces. The last argument of
  // the call is the line width.
  const Px_Lines expected = {
      Px_Fgc(5),
      "pxFill 10 100 200 120 200 116 199 112 198 108 196 105 194 103 191 101 187 100 183 100 180",
      "pxTkLn 100 200 120 200 6",
      "pxTkLn 100 200 100 180 6",
      Px_Fgc(UI_Palette.UI_Black),
      "pxTkLn 120 200 116 199 6",
      "pxTkLn 116 199 112 198 6",
      "pxTkLn 112 198 108 196 6",
      "pxTkLn 108 196 105 194 6",
      "pxTkLn 105 194 103 191 6",
      "pxTkLn 103 191 101 187 6",
      "pxTkLn 101 187 100 183 6",
      "pxTkLn 100 183 100 180 6",
      Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(expected, got);
}

TEST_F(Screen_Figure_Test, Quarter_Disc_Orientations_Start_And_End_Where_The_Table_Says) {
  // Each orientation turns the figure by a quarter, so the last edge of one is the first edge of
  // the next: right, up, left, down and right again.
  const struct {
    int orientation;
    const char *first_edge, *last_edge;
  } cases[] = {{0, "pxTkLn 100 200 120 200 1", "pxTkLn 100 200 100 180 1"},
               {1, "pxTkLn 100 200 100 180 1", "pxTkLn 100 200 80 200 1"},
               {2, "pxTkLn 100 200 80 200 1", "pxTkLn 100 200 100 220 1"},
               {3, "pxTkLn 100 200 100 220 1", "pxTkLn 100 200 120 200 1"}};
  for (const auto &c : cases) {
    // The fill colour -1 leaves out the polygon but keeps the outline.
    const Px_Lines lines =
        Px_Calls(Record_Px([&] { Draw_Screen_Quarter_Disc(100, 200, 20, c.orientation, -1, 1); }),
                 {"pxTkLn", "pxFill"});
    ASSERT_EQ(10u, lines.size()) << c.orientation; // no fill, 2 edges, 8 arc pieces
    EXPECT_EQ(c.first_edge, lines[0]) << c.orientation;
    EXPECT_EQ(c.last_edge, lines[1]) << c.orientation;
  }
  // Another orientation, or neither fill nor outline, draws nothing.
  EXPECT_EQ(0u, Px_Calls(Record_Px([] {
                           // Valid orientations are 0 to 3, so this tries the values just outside
                           // at both ends.
                           Draw_Screen_Quarter_Disc(100, 200, 20, 4, 5, 1);
                           Draw_Screen_Quarter_Disc(100, 200, 20, -1, 5, 1);
                           Draw_Screen_Quarter_Disc(100, 200, 20, 2, -1, -1);
                         }),
                         {"pxFill", "pxTkLn"})
                    .size());
}

// ------------------------------------------------------- sector

TEST_F(Screen_Figure_Test, Sector_Fills_The_Segment_And_Outlines_Only_The_Arc) {
  const Px_Lines got = Record_Px([] { Draw_Screen_Sector(100, 200, 20, 0.0, 90.0, 5, 6, 2); });
  // The angle 0 lies on the left at (80, 200) and 90 degrees at the bottom at (100, 220). The
  // centre is not among the points, so the fill is closed by the chord, which gets no line: nine
  // points but eight pieces.
  const Px_Lines expected = {Px_Fgc(5),
                             "pxFill 9 80 200 80 204 81 208 83 211 86 214 89 217 92 219 96 220 "
                             "100 220",
                             Px_Fgc(6),
                             "pxTkLn 80 200 80 204 2",
                             "pxTkLn 80 204 81 208 2",
                             "pxTkLn 81 208 83 211 2",
                             "pxTkLn 83 211 86 214 2",
                             "pxTkLn 86 214 89 217 2",
                             "pxTkLn 89 217 92 219 2",
                             "pxTkLn 92 219 96 220 2",
                             "pxTkLn 96 220 100 220 2",
                             Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(expected, got);
}

TEST_F(Screen_Figure_Test, Sector_Step_Indices) {
  // Points lie on fixed multiples of 11.25 degrees, and start and end are cut to such a step. From
  // 10 to 30 degrees, 0.89 and 2.67 become the steps 0 and 2, so three points. From -6 to 354
  // degrees, -0.53 and 31.47 become 0 and 31, so 32. A full turn from 0 runs through step 32 and
  // repeats its first point.
  const struct {
    double start, sweep;
    int points;
  } cases[] = {{10.0, 20.0, 3},   // 0, 11.25 and 22.5 degrees
               {-6.0, 360.0, 32}, // truncation towards zero: 0 to 31
               {0.0, 360.0, 33},
               {0.0, 720.0, 33}, // more than a turn draws the turn
               {0.0, 1.0, 1}};
  for (const auto &c : cases) {
    const Px_Lines fill =
        Px_Calls(Record_Px([&] { Draw_Screen_Sector(100, 200, 20, c.start, c.sweep, 5, -1, 2); }),
                 {"pxFill"});
    ASSERT_EQ(1u, fill.size()) << c.start << " " << c.sweep;
    // The name and its blank take seven characters, so the search from 7 finds the end of the
    // count. Comparing the whole number keeps 3 from matching 33.
    EXPECT_EQ("pxFill " + std::to_string(c.points), fill[0].substr(0, fill[0].find(' ', 7)))
        << c.start << " " << c.sweep;
  }
  // A sweep close to zero or a negative one ends before the first colour call.
  EXPECT_EQ(Px_Lines{}, Record_Px([] {
              Draw_Screen_Sector(100, 200, 20, 0.0, 0.0005, 5, 6, 2);
              Draw_Screen_Sector(100, 200, 20, 0.0, -90.0, 5, 6, 2);
            }));
  // One point has no arc piece; a negative outline colour leaves it out.
  EXPECT_EQ(0u, Px_Calls(Record_Px([] {
                           Draw_Screen_Sector(100, 200, 20, 0.0, 1.0, 5, 6, 2);
                           Draw_Screen_Sector(100, 200, 20, 0.0, 90.0, 5, -1, 2);
                         }),
                         {"pxTkLn"})
                    .size());
}

// ------------------------------------------------------- strip, slot, circles

TEST_F(Screen_Figure_Test, Strip_Widens_The_Segment_By_Half_The_Offsets) {
  const Px_Lines got = Record_Px([] { Draw_Screen_Strip(0, 0, 100, 0, 0, 9, 5, 1, 6); });
  // Half of the offset 9 is cut to 4, giving y = -4 and 4, while the offset 0 leaves the ends at x
  // = 0 and 100. The found colour is set twice at the end, and since the whole list is compared
  // both calls count.
  const Px_Lines expected = {Px_Fgc(5),
                             "pxFill 4 0 -4 100 -4 100 4 0 4",
                             Px_Fgc(6),
                             "pxTkLn 0 -4 100 -4 1",
                             "pxTkLn 100 -4 100 4 1",
                             "pxTkLn 100 4 0 4 1",
                             "pxTkLn 0 4 0 -4 1",
                             Px_Fgc(FOUND_COLOUR),
                             Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(expected, got);
}

TEST_F(Screen_Figure_Test, Slot_Points_Fill_And_Outline) {
  const Px_Lines got = Record_Px([] { Draw_Screen_Slot(100, 200, 20, 100, 0.0, 5, 2, 6); });
  // The half circles of radius 20 are centred at x = 150 and x = 50, 100 apart, so the slot
  // reaches from 30 to 170. Each end has nine points, in steps of 22.5 degrees.
  const std::string points = "150 220 158 219 164 214 169 208 170 200 169 192 164 186 158 181 "
                             "150 180 50 180 42 181 36 186 31 192 30 200 31 208 36 214 42 219 "
                             "50 220";
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(Px_Fgc(5), got[0]);
  EXPECT_EQ("pxFill 18 " + points, got[1]);
  const Px_Lines lines = Px_Calls(got, {"pxTkLn"});
  ASSERT_EQ(18u, lines.size());
  EXPECT_EQ("pxTkLn 150 220 158 219 2", lines[0]);
  EXPECT_EQ("pxTkLn 150 180 50 180 2", lines[8]);  // the lower tangent
  EXPECT_EQ("pxTkLn 50 220 150 220 2", lines[17]); // closing: the upper tangent
  EXPECT_EQ(Px_Fgc(FOUND_COLOUR), got.back());
}

TEST_F(Screen_Figure_Test, Slot_Turned_Upright_And_Refused_Sizes) {
  const Px_Lines fill =
      Px_Calls(Record_Px([] { Draw_Screen_Slot(100, 200, 20, 100, 90.0, 5, -1, 6); }), {"pxFill"});
  ASSERT_EQ(1u, fill.size());
  // (50, 20) turned by 90 degrees is (20, -50).
  EXPECT_EQ("pxFill 18 120 150 ", fill[0].substr(0, 18));
  // The straight part must be at least as long as the radius, and the radius at least 1; otherwise
  // the recording stays empty.
  EXPECT_EQ(Px_Lines{}, Record_Px([] {
              Draw_Screen_Slot(100, 200, 20, 10, 0.0, 5, 2, 6); // L < r
              Draw_Screen_Slot(100, 200, 0, 10, 0.0, 5, 2, 6);  // r < 1
            }));
}

TEST_F(Screen_Figure_Test, Bolt_Outline_Plan_Leaves_Out_Empty_Radii) {
  // The first of the three radii is 0 and its circle is left out. The others are the hexagon with
  // 12 and the outer circle with 20.
  const Px_Lines got = Record_Px([] { Draw_Screen_Bolt_Outline_Plan(100, 200, 0, 12, 20, 1, 6); });
  EXPECT_EQ(0u, Px_Calls(got, {"pxFill"}).size());
  const Px_Lines lines = Px_Calls(got, {"pxTkLn"});
  ASSERT_EQ(22u, lines.size()); // 16 of the outer circle, then 6 of the hexagon
  // Both figures start straight below the centre, at 200 + 20 and 200 + 12, which tells them apart
  // in the list.
  EXPECT_EQ("pxTkLn 100 220 ", lines[0].substr(0, 15));
  EXPECT_EQ("pxTkLn 100 212 ", lines[16].substr(0, 15));
  // With an inner radius of 8 its circle adds another 16 pieces: 22 + 16 = 38.
  EXPECT_EQ(38u,
            Px_Calls(Record_Px([] { Draw_Screen_Bolt_Outline_Plan(100, 200, 8, 12, 20, 1, 6); }),
                     {"pxTkLn"})
                .size());
}

TEST_F(Screen_Figure_Test, Guarded_Circle_Needs_A_Radius) {
  EXPECT_EQ(Px_Lines{}, Record_Px([] {
              Draw_Screen_Circle_Polygon_Guarded(100, 200, 0, 5, 1, 6);
              Draw_Screen_Circle_Polygon_Guarded(100, 200, -3, 5, 1, 6);
            }));
  const Px_Lines direct = Record_Px([] { Draw_Screen_Circle_Polygon(100, 200, 10, 5, 1, 6); });
  // For a positive radius the guarded form must make exactly the same calls, colours included.
  EXPECT_EQ(direct, Record_Px([] { Draw_Screen_Circle_Polygon_Guarded(100, 200, 10, 5, 1, 6); }));
  EXPECT_EQ(1u, Px_Calls(direct, {"pxFill"}).size());
}

TEST(Calc_Screen_Quarter_Ellipse_Points, Rounds_The_Points_And_Reverses) {
  // The -7 marks entries that must stay untouched, so a write beyond the requested number of
  // points shows.
  int x[4] = {-7, -7, -7, -7}, y[4] = {-7, -7, -7, -7};
  // With n points the quarter is split into n + 1 equal steps and its ends are left out, so one
  // point falls at 45 degrees.
  Calc_Screen_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 0, 1, 1);
  EXPECT_EQ(114, x[0]); // 45 degrees: 14.14 and 7.07
  EXPECT_EQ(193, y[0]);
  EXPECT_EQ(-7, x[1]);
  // Three points at 22.5, 45 and 67.5 degrees, reversed.
  Calc_Screen_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 0, 3, -1);
  const int ex[3] = {119, 114, 108}, ey[3] = {196, 193, 191};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(ex[i], x[i]) << i;
    EXPECT_EQ(ey[i], y[i]) << i;
  }
  // The first index shifts the angle: m = 1, n = 1 is the end of the quarter.
  Calc_Screen_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 1, 1, 0);
  EXPECT_EQ(120, x[0]);
  EXPECT_EQ(200, y[0]);
  x[0] = -7;
  // Zero points are allowed and write nothing, so the marker just set in x[0] must survive.
  Calc_Screen_Quarter_Ellipse_Points(100, 200, 20, 10, x, y, 0, 0, 0);
  EXPECT_EQ(-7, x[0]);
}

} // namespace
