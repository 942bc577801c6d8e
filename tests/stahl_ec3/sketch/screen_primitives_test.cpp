// The screen drawing primitives and bolts, checked against the px calls they
// make: the corners, the order of the pieces and the colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "px_record_test_util.h"
#include "stahl_ec3/sketch/screen_sketch.h"

namespace {

// Angles passed to the primitives are in radians. Screen y grows downward, so a positive angle
// turns counter-clockwise as seen on the screen.
const double PI = 3.14159265358979323846;

using Primitive_Test = Px_Record_Test;

// Builds one recorded fill call. The text after the name is the number of points, then x and y of
// each point in drawing order, so an expected value fixes the starting corner and the winding as
// well as the shape.
std::string Fill(const char *points) {
  return std::string("pxFill ") + points;
}

// The arguments after the corners are fill colour, line width and line colour. The walk goes from
// (x1, y1) down to y2, across to x2, up again and back, and the edges follow the same order as the
// filled points. The colour is put back between fill and outline as well as at the end, so a
// change that merges the two steps fails here even if the picture stays the same.
TEST_F(Primitive_Test, Rectangle_Filled_Then_Outlined_In_Corner_Order) {
  const Px_Lines expected = {Px_Fgc(7),
                             Fill("4 10 20 10 40 50 40 50 20"),
                             Px_Fgc(FOUND_COLOUR),
                             Px_Fgc(9),
                             "pxTkLn 10 20 10 40 2",
                             "pxTkLn 10 40 50 40 2",
                             "pxTkLn 50 40 50 20 2",
                             "pxTkLn 50 20 10 20 2",
                             Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(expected, Record_Px([] { Draw_Screen_Rectangle(10, 20, 50, 40, 7, 2, 9); }));
  // The two records taken off are the colour set before the edges and the one restored after them.
  // What is left must be the four edges alone.
  EXPECT_EQ(4u, Record_Px([] { Draw_Screen_Rectangle(10, 20, 50, 40, -1, 1, 9); }).size() - 2)
      << "no fill, only the four edges";
  // A negative width drops the edges even though a valid line colour is given.
  EXPECT_EQ(Px_Lines{}, Px_Calls(Record_Px([] { Draw_Screen_Rectangle(10, 20, 50, 40, 7, -1, 9); }),
                                 {"pxTkLn"}));
}

TEST_F(Primitive_Test, Line_Polygon_And_Quad) {
  // Here the line colour comes before the width: 3 is the colour and 5 the thickness at the end of
  // the recorded line.
  EXPECT_EQ((Px_Lines{Px_Fgc(3), "pxTkLn 1 2 3 4 5", Px_Fgc(FOUND_COLOUR)}),
            Record_Px([] { Draw_Screen_Line(1, 2, 3, 4, 3, 5); }));
  // A negative colour or a negative width stops the line before anything is recorded, so not even
  // a colour change may appear.
  EXPECT_EQ(Px_Lines{}, Record_Px([] {
              Draw_Screen_Line(1, 2, 3, 4, -1, 5);
              Draw_Screen_Line(1, 2, 3, 4, 3, -1);
            }));
  // The polygon goes straight from the fill colour to the line colour and restores once at the
  // end, unlike the rectangle. Its last edge runs from the last point back to the first.
  int xs[3] = {0, 10, 5}, ys[3] = {0, 0, 8};
  EXPECT_EQ((Px_Lines{Px_Fgc(2), Fill("3 0 0 10 0 5 8"), Px_Fgc(4), "pxTkLn 0 0 10 0 1",
                      "pxTkLn 10 0 5 8 1", "pxTkLn 5 8 0 0 1", Px_Fgc(FOUND_COLOUR)}),
            Record_Px([&] { Draw_Screen_Polygon(3, xs, ys, 2, 1, 4); }));
  // A negative line colour suppresses the outline although the width is valid. The found colour
  // still has to be restored after the fill.
  int qx[4] = {0, 10, 10, 0}, qy[4] = {0, 0, 5, 5};
  EXPECT_EQ((Px_Lines{Px_Fgc(2), Fill("4 0 0 10 0 10 5 0 5"), Px_Fgc(FOUND_COLOUR)}),
            Record_Px([&] { Draw_Screen_Quad(qx, qy, 2, 1, -1); }));
}

// The arguments are centre, width, height and angle. The first corner is the lower right one
// before turning. At PI / 6 its offset (20, 10) becomes 20 * 0.866 + 10 * 0.5 = 22.3 across and 10
// * 0.866 - 20 * 0.5 = -1.3 down, which rounds to (122, 49).
TEST_F(Primitive_Test, Rotated_Rectangle) {
  const struct {
    double angle;
    const char *corners;
  } cases[] = {{0.0, "4 120 60 120 40 80 40 80 60"},
               {PI / 6.0, "4 122 49 112 31 78 51 88 69"},
               // a quarter turn takes the fixed values: exactly axis-parallel
               {PI / 2.0 + 0.0005, "4 110 30 90 30 90 70 110 70"}};
  for (const auto &c : cases)
    EXPECT_EQ(Px_Lines{Fill(c.corners)}, Px_Calls(Record_Px([&] {
                                                    Draw_Screen_Rotated_Rectangle(100, 50, 40, 20,
                                                                                  c.angle, 7, 1, 9);
                                                  }),
                                                  {"pxFill"}))
        << c.angle;
}

// The points are changed in place. For a quarter turn an offset (dx, dy) from the centre becomes
// (dy, -dx): (20, 10) turns into (10, -20), which gives (110, 30).
TEST_F(Primitive_Test, Rotating_Points_About_A_Centre) {
  int xs[2] = {110, 120}, ys[2] = {50, 60};
  Rotate_Screen_Points(xs, ys, 2, 100, 50, PI / 2.0);
  EXPECT_EQ(100, xs[0]);
  EXPECT_EQ(40, ys[0]);
  EXPECT_EQ(110, xs[1]);
  EXPECT_EQ(30, ys[1]);
  int x = 110, y = 50;
  Rotate_Screen_Point(&x, &y, 100, 50, PI);
  EXPECT_EQ(90, x);
  EXPECT_EQ(50, y);
  // This turn starts from the (90, 50) left by the half turn before it, so the two calls cannot be
  // swapped or separated.
  Rotate_Screen_Point(&x, &y, 100, 50, 1.5 * PI);
  EXPECT_EQ(100, x); // left of the centre, a three-quarter turn: above it
  EXPECT_EQ(40, y);
}

// A weld triangle is its corner plus two points one leg length away, the first at the start angle
// and the second at the start angle plus the opening angle. With start 0 and opening PI / 2 the
// legs run right to (120, 50) and up to (100, 30). Both legs are drawn outward from the corner
// before the hypotenuse.
TEST_F(Primitive_Test, Weld_Triangles) {
  const Px_Lines quarter = {Px_Fgc(7),
                            Fill("3 100 50 120 50 100 30"),
                            Px_Fgc(9),
                            "pxTkLn 100 50 120 50 1",
                            "pxTkLn 100 50 100 30 1",
                            "pxTkLn 120 50 100 30 1",
                            Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(quarter,
            Record_Px([] { Draw_Screen_Weld_Triangle(100, 50, 20, 0.0, PI / 2, 7, 1, 9); }));
  // Position 0 of the fillet weld must give the very same calls as the general triangle with a
  // right angle starting at 0.
  EXPECT_EQ(quarter, Record_Px([] { Draw_Screen_Fillet_Weld(100, 50, 20, 0, 7, 1, 9); }));
  // The fillet position counts quarter turns of the start angle: 2 starts to the left, so its legs
  // end at (80, 50) and (100, 70). Positions with an empty list must fill nothing, which covers 4
  // and -1 for the general fillet and 1 for the lower one. In the first row a leg of 20 at 45
  // degrees spans 14 px each way.
  const struct {
    std::function<void()> draw;
    Px_Lines fill;
  } cases[] = {
      {[] { Draw_Screen_Weld_Triangle(100, 50, 20, PI / 4, PI / 2, 7, 1, 9); },
       {Fill("3 100 50 114 36 86 36")}},
      {[] { Draw_Screen_Fillet_Weld(100, 50, 20, 2, 7, 1, 9); }, {Fill("3 100 50 80 50 100 70")}},
      {[] { Draw_Screen_Fillet_Weld(100, 50, 20, 4, 7, 1, 9); }, {}},
      {[] { Draw_Screen_Fillet_Weld(100, 50, 20, -1, 7, 1, 9); }, {}},
      {[] { Draw_Screen_Lower_Fillet_Weld(100, 50, 20, 3, 7, 1, 9); },
       {Fill("3 100 50 100 70 120 50")}},
      {[] { Draw_Screen_Lower_Fillet_Weld(100, 50, 20, 1, 7, 1, 9); }, {}},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    EXPECT_EQ(cases[i].fill, Px_Calls(Record_Px(cases[i].draw), {"pxFill"})) << i;
}

// The five-argument overload takes a side instead of angles: 1 puts the horizontal leg on the
// left, 0 on the right. The hypotenuse is drawn twice, and the black line has to come last to
// cover the one in the fill colour. For the flange pair, the widths 40 and 30 count from the web
// axis, not from the web face: 100 - 40 = 60 and 100 + 30 = 130, while the inner ends lie half the
// web, 5, from the axis.
TEST_F(Primitive_Test, Page_Weld_Triangle_And_Flange_Pair) {
  // Legs up and to the left, edged in the fill colour, hypotenuse black.
  EXPECT_EQ((Px_Lines{Px_Fgc(7), Fill("3 100 50 100 30 80 50"), Px_Fgc(7), "pxTkLn 100 50 100 30 1",
                      "pxTkLn 100 50 80 50 1", "pxTkLn 100 30 80 50 1", Px_Fgc(FOUND_COLOUR),
                      Px_Fgc(UI_Palette.UI_Black), "pxTkLn 80 50 100 30 1", Px_Fgc(FOUND_COLOUR)}),
            Record_Px([] { Draw_Screen_Weld_Triangle(100, 50, 20, 1, 7); }));
  EXPECT_EQ((Px_Lines{Fill("3 100 50 120 50 100 30")}),
            Px_Calls(Record_Px([] { Draw_Screen_Weld_Triangle(100, 50, 20, 0, 7); }), {"pxFill"}));
  // Web 10 wide at x 100: flanges 60..95 and 105..130, 8 high below y 40.
  EXPECT_EQ(
      (Px_Lines{Fill("4 60 40 60 48 95 48 95 40"), Fill("4 105 40 105 48 130 48 130 40")}),
      Px_Calls(Record_Px([] { Draw_Screen_Flange_Pair(100, 40, 10, 40, 30, 8, 7); }), {"pxFill"}));
  // With a flange height of 0 nothing at all is recorded, not even a colour change.
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Draw_Screen_Flange_Pair(100, 40, 10, 40, 30, 0, 7); }));
}

// Circles are drawn as 16-sided polygons. Point k lies at k * 22.5 degrees from straight below, so
// point 1 is at 100 + 10 * sin = 104 and 50 + 10 * cos = 59. The hexagon uses the same start and
// direction with steps of 60 degrees. A radius of zero or less draws nothing.
TEST_F(Primitive_Test, Circle_And_Hexagon_Polygons) {
  const Px_Lines circle =
      Px_Calls(Record_Px([] { Draw_Screen_Circle_Polygon(100, 50, 10, 7, 1, 9); }), {"pxFill"});
  // Stops the test before circle[0] is read from an empty list.
  ASSERT_EQ(1u, circle.size());
  // Straight below the centre first, then counter-clockwise as seen.
  EXPECT_EQ(0u, circle[0].rfind("pxFill 16 100 60 104 59 107 57 109 54 110 50 109 46 ", 0))
      << circle[0];
  // The spaces around the numbers keep the search from matching part of a longer number.
  EXPECT_NE(std::string::npos, circle[0].find(" 100 40 96 41 ")) << "point 8 above the centre";
  EXPECT_NE(std::string::npos, circle[0].find(" 90 50 ")) << "point 12 left of it";
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Draw_Screen_Circle_Polygon(100, 50, 0, 7, 1, 9); }));

  EXPECT_EQ(Px_Lines{Fill("6 100 60 109 55 109 45 100 40 91 45 91 55")},
            Px_Calls(Record_Px([] { Draw_Screen_Hexagon(100, 50, 10, 7, 1, 9); }), {"pxFill"}));
  EXPECT_EQ(Px_Lines{}, Record_Px([] { Draw_Screen_Hexagon(100, 50, -3, 7, 1, 9); }));
}

// The triangle turns about its first point. Flag 0 puts the right angle at the third point below
// the start, flag 1 level with the start at the far end. For the quarter turn the offset (-20, 10)
// becomes (10, 20), hence (110, 70).
TEST_F(Primitive_Test, Rotated_Triangle_With_Either_Right_Angle_Corner) {
  const struct {
    double angle;
    int flag;
    const char *corners;
  } cases[] = {{0.0, 0, "3 100 50 80 60 100 60"},
               {0.0, 1, "3 100 50 80 60 80 50"},
               {PI / 2.0, 0, "3 100 50 110 70 110 50"}};
  for (const auto &c : cases) {
    const Px_Lines got =
        Record_Px([&] { Draw_Screen_Rotated_Triangle(100, 50, 20, 10, c.angle, c.flag, 7, 9); });
    EXPECT_EQ(Px_Lines{Fill(c.corners)}, Px_Calls(got, {"pxFill"})) << c.angle << c.flag;
    EXPECT_EQ(3u, Px_Calls(got, {"pxTkLn"}).size());
  }
  // The colours are passed on untested.
  EXPECT_EQ((Px_Lines{Px_Fgc(-1), Px_Fgc(-1), Px_Fgc(FOUND_COLOUR)}),
            Px_Calls(Record_Px([] { Draw_Screen_Rotated_Triangle(100, 50, 20, 10, 0, 0, -1, -1); }),
                     {"pxFgc"}));
}

// The washer is a 16-sided polygon painted first, the hexagon is painted over it, and a hole
// outline of 16 more edges comes last. The hole radius and the hole colour together decide which
// outline is black and which is grey.
TEST_F(Primitive_Test, Bolt_Plan_Outline_Colours) {
  const int black = UI_Palette.UI_Black, grey = UI_Palette.UI_Dark_Grey;
  const int fill = UI_Palette.UI_Silver;
  // No hole: washer black, hexagon grey.
  Px_Lines got = Record_Px([&] { Draw_Screen_Bolt_Plan(100, 50, 0, 12, 18, fill, black); });
  EXPECT_EQ(2u, Px_Calls(got, {"pxFill"}).size());
  EXPECT_EQ(16u + 6u, Px_Calls(got, {"pxTkLn"}).size());
  EXPECT_EQ((Px_Lines{Px_Fgc(fill), Px_Fgc(black), Px_Fgc(FOUND_COLOUR), Px_Fgc(fill), Px_Fgc(grey),
                      Px_Fgc(FOUND_COLOUR)}),
            Px_Calls(got, {"pxFgc"}));
  // Without a hole the line style must not be touched.
  EXPECT_EQ(Px_Lines{}, Px_Calls(got, {"pxSLn"}));

  // A hole: washer grey, hexagon black, the hole dashed and unfilled.
  got = Record_Px([&] { Draw_Screen_Bolt_Plan(100, 50, 9, 12, 18, fill, black); });
  EXPECT_EQ(2u, Px_Calls(got, {"pxFill"}).size());
  EXPECT_EQ(
      (Px_Lines{Px_Fgc(fill), Px_Fgc(grey), Px_Fgc(FOUND_COLOUR), Px_Fgc(fill), Px_Fgc(black),
                Px_Fgc(FOUND_COLOUR), "pxSLn 4", Px_Fgc(black), Px_Fgc(FOUND_COLOUR), "pxSLn 0"}),
      Px_Calls(got, {"pxFgc", "pxSLn"}));
  // Keeping only the line calls gives fixed positions: 0 to 15 washer, 16 to 21 hexagon, 22
  // onwards the hole.
  const Px_Lines lines = Px_Calls(got, {"pxTkLn"});
  ASSERT_EQ(16u + 6u + 16u, lines.size());
  EXPECT_EQ("pxTkLn 100 59 103 58 1", lines[22]) << "the hole of radius 9 starts below the centre";

  // A negative hole colour: both outlines grey.
  got = Record_Px([&] { Draw_Screen_Bolt_Plan(100, 50, 9, 12, 18, fill, -1); });
  // The style is still switched to 4 and back to 0 and the colour restored, but no colour is set
  // for the hole.
  EXPECT_EQ((Px_Lines{Px_Fgc(fill), Px_Fgc(grey), Px_Fgc(FOUND_COLOUR), Px_Fgc(fill), Px_Fgc(grey),
                      Px_Fgc(FOUND_COLOUR), "pxSLn 4", Px_Fgc(FOUND_COLOUR), "pxSLn 0"}),
            Px_Calls(got, {"pxFgc", "pxSLn"}));
}

// r 8, w 14, k 10, m 12, t1 3, t2 5, s 18: head 8 + 4, nut 1 + 8 + 1, end 6 + 2,
// chamfers cutting 2 off each side.
void Bolt(int x1, int y1, int x2, int y2, int direction) {
  // Direction 0 has the head on the left, 1 above, 2 on the right and 3 below. The two points are
  // the ends of the clamped length, and the last three values are fill colour, line width and line
  // colour.
  Draw_Screen_Bolt_Elevation(x1, y1, x2, y2, 8, 14, 10, 12, 3, 5, 18, direction, 7, 1, 9);
}

// With the clamped length from 100 to 200, the shank runs from 100 - t1 = 97 to 200 + t2 = 205,
// and the bolt end starts m further on, at 217. Half widths are 8 for the shank, 14 for head and
// nut and 18 for the washers. The order matters because later pieces paint over earlier ones: the
// nut comes last and covers part of the shank.
TEST_F(Primitive_Test, Bolt_Elevation_Vertical_Head_Above) {
  const Px_Lines expected = {
      "pxRect 92 97 108 205",                                        // shank
      Fill("4 82 97 82 100 118 100 118 97"),                         // washer under the head
      Fill("8 86 97 86 89 88 85 112 85 114 89 114 97 112 97 88 97"), // head
      Fill("4 82 200 82 205 118 205 118 200"),                       // washer under the nut
      Fill("6 92 217 92 223 94 225 106 225 108 223 108 217"),        // bolt end
      Fill("8 86 216 86 208 88 207 112 207 114 208 114 216 112 217 88 217")}; // nut
  const Px_Lines got = Record_Px([] { Bolt(100, 100, 100, 200, 1); });
  // Only the shank is recorded as pxRect. Filtering both names together keeps the shank's place in
  // the painting order under test.
  EXPECT_EQ(expected, Px_Calls(got, {"pxRect", "pxFill"}));
  // The shank's long edges in the line colour.
  EXPECT_EQ("pxTkLn 92 97 92 205 1", Px_Calls(got, {"pxTkLn"})[0]);
  EXPECT_EQ("pxTkLn 108 97 108 205 1", Px_Calls(got, {"pxTkLn"})[1]);
}

// The washer thicknesses change sides with the head, so the shank now runs from 100 - t2 = 95 to
// 200 + t1 = 203. Head and nut are not exact reflections of the head-above case; take their points
// from this list, not by mirroring.
TEST_F(Primitive_Test, Bolt_Elevation_Vertical_Head_Below) {
  // Head from y2 + t1 - k/5 to y2 + t1 + k, nut on its washer above y1, the
  // end from y1 - t2 - m upwards.
  const Px_Lines expected = {"pxRect 92 95 108 203",
                             Fill("4 82 200 82 203 118 203 118 200"),
                             Fill("8 86 201 86 209 88 213 112 213 114 209 114 201 112 201 88 201"),
                             Fill("4 82 95 82 100 118 100 118 95"),
                             Fill("6 92 83 92 77 94 75 106 75 108 77 108 83"),
                             Fill("8 86 86 86 94 88 95 112 95 114 94 114 86 112 85 88 85")};
  EXPECT_EQ(expected,
            Px_Calls(Record_Px([] { Bolt(100, 100, 100, 200, 3); }), {"pxRect", "pxFill"}));
}

// In the horizontal cases the pieces are laid inward from x1 and x2, whereas the vertical bolt
// reaches beyond its two points. The washers fill 100 to 103 and 195 to 200, and the shank spans
// what is left between them.
TEST_F(Primitive_Test, Bolt_Elevation_Horizontal_Head_Left) {
  const Px_Lines expected = {
      "pxRect 103 192 195 208",
      Fill("4 100 182 100 218 103 218 103 182"),
      Fill("8 103 186 111 186 115 188 115 212 111 214 103 214 103 212 103 188"),
      Fill("4 195 182 195 218 200 218 200 182"),
      Fill("6 183 192 177 192 175 194 175 206 177 208 183 208"),
      Fill("8 184 186 192 186 193 188 193 212 192 214 184 214 183 212 183 188")};
  EXPECT_EQ(expected,
            Px_Calls(Record_Px([] { Bolt(100, 200, 200, 200, 0); }), {"pxRect", "pxFill"}));
}

// Shank, washers and bolt end mirror the head-left case about x = 150, but head and nut sit 2 px
// further right than a reflection would put them: the head covers 187 to 199, not 185 to 197.
TEST_F(Primitive_Test, Bolt_Elevation_Horizontal_Head_Right) {
  const Px_Lines expected = {
      "pxRect 105 192 197 208",
      Fill("4 197 182 197 218 200 218 200 182"),
      Fill("8 199 186 191 186 187 188 187 212 191 214 199 214 199 212 199 188"),
      Fill("4 100 182 100 218 105 218 105 182"),
      Fill("6 117 192 123 192 125 194 125 206 123 208 117 208"),
      Fill("8 114 186 106 186 105 188 105 212 106 214 114 214 115 212 115 188")};
  EXPECT_EQ(expected,
            Px_Calls(Record_Px([] { Bolt(100, 200, 200, 200, 2); }), {"pxRect", "pxFill"}));
  // A direction outside 0 to 3 paints no piece.
  EXPECT_EQ(Px_Lines{},
            Px_Calls(Record_Px([] { Bolt(100, 200, 200, 200, 4); }), {"pxRect", "pxFill"}));
}

TEST_F(Primitive_Test, Bolt_Elevation_Colours_And_Washers) {
  // Width negative: head, nut and end outlined in the fill colour; washers
  // keep width 1 in the line colour.
  Px_Lines got = Record_Px(
      [] { Draw_Screen_Bolt_Elevation(100, 100, 100, 200, 8, 14, 10, 12, 3, 5, 18, 1, 7, -1, 9); });
  const Px_Lines fgc = Px_Calls(got, {"pxFgc"});
  // Shank, head, end and nut set the fill colour twice, for the area and for the edges, and then
  // restore. Each washer follows the rectangle pattern of fill, restore, line, restore. The single
  // restore at the end belongs to the bolt as a whole.
  EXPECT_EQ((Px_Lines{Px_Fgc(7),
                      Px_Fgc(7),
                      Px_Fgc(FOUND_COLOUR), // shank
                      Px_Fgc(7),
                      Px_Fgc(FOUND_COLOUR),
                      Px_Fgc(9),
                      Px_Fgc(FOUND_COLOUR), // washer
                      Px_Fgc(7),
                      Px_Fgc(7),
                      Px_Fgc(FOUND_COLOUR), // head
                      Px_Fgc(7),
                      Px_Fgc(FOUND_COLOUR),
                      Px_Fgc(9),
                      Px_Fgc(FOUND_COLOUR), // washer
                      Px_Fgc(7),
                      Px_Fgc(7),
                      Px_Fgc(FOUND_COLOUR), // end
                      Px_Fgc(7),
                      Px_Fgc(7),
                      Px_Fgc(FOUND_COLOUR), // nut
                      Px_Fgc(FOUND_COLOUR)}),
            fgc);
  // No washers: no washer rectangles.
  got = Record_Px(
      [] { Draw_Screen_Bolt_Elevation(100, 100, 100, 200, 8, 14, 10, 12, 0, 0, 18, 1, 7, 1, 9); });
  const Px_Lines fills = Px_Calls(got, {"pxFill"});
  // The three fills are head, end and nut, as the shank is a pxRect. The first one having 8 points
  // shows that no 4-point washer precedes the head.
  ASSERT_EQ(3u, fills.size());
  EXPECT_EQ(0u, fills[0].rfind("pxFill 8 ", 0));
  // A negative fill leaves the shank unfilled instead of painting it in the
  // window colour; its edges are still drawn.
  got = Record_Px(
      [] { Draw_Screen_Bolt_Elevation(100, 100, 100, 200, 8, 14, 10, 12, 3, 5, 18, 1, -1, 1, 9); });
  EXPECT_EQ(Px_Lines{}, Px_Calls(got, {"pxRect", "pxFill"}));
  EXPECT_EQ("pxTkLn 92 97 92 205 1", Px_Calls(got, {"pxTkLn"})[0]);
}

void Inclined(double angle) {
  // One point under the head and a clamped length of 100 replace the two end points. The sizes are
  // the same as in Bolt, so the results can be compared.
  Draw_Screen_Bolt_Elevation_Inclined(200, 200, 100, 8, 14, 10, 12, 3, 5, 18, angle, 7, 1, 9);
}

// The head side of the shank is at 200 + t1 = 203 and the far side at 200 - 100 - t2 = 95. The
// shank is a 4-point fill here, not a pxRect, because it has to turn with the angle.
TEST_F(Primitive_Test, Inclined_Bolt_At_Angle_0) {
  // The axis runs toward -x from the face under the head at x = 200; the nut
  // sits on its washer at 95, the end starts m = 12 further on.
  const Px_Lines expected = {
      Fill("4 203 192 95 192 95 208 203 208"),
      Fill("4 200 182 203 182 203 218 200 218"),
      Fill("8 203 186 211 186 215 188 215 212 211 214 203 214 203 212 203 188"),
      Fill("4 95 182 100 182 100 218 95 218"),
      Fill("6 83 192 77 192 75 194 75 206 77 208 83 208"),
      Fill("8 86 186 94 186 95 188 95 212 94 214 86 214 85 212 85 188")};
  const Px_Lines got = Record_Px([] { Inclined(0.0); });
  EXPECT_EQ(expected, Px_Calls(got, {"pxFill"}));
  const Px_Lines lines = Px_Calls(got, {"pxTkLn"});
  // Guards the two indexed reads below. The long edges follow the outline around, so the second
  // runs back from 95 to 203.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ("pxTkLn 203 192 95 192 1", lines[0]);
  EXPECT_EQ("pxTkLn 95 208 203 208 1", lines[1]);
}

// Each expected point is the angle 0 point turned about (200, 200): the shank corner (203, 192)
// has the offset (3, -8), which becomes (-8, -3) and so (192, 197).
TEST_F(Primitive_Test, Inclined_Bolt_At_A_Quarter_Turn_Points_Its_Head_Up) {
  const Px_Lines expected = {
      Fill("4 192 197 192 305 208 305 208 197"),
      Fill("4 182 200 182 197 218 197 218 200"),
      Fill("8 186 197 186 189 188 185 212 185 214 189 214 197 212 197 188 197"),
      Fill("4 182 305 182 300 218 300 218 305"),
      Fill("6 192 317 192 323 194 325 206 325 208 323 208 317"),
      Fill("8 186 314 186 306 188 305 212 305 214 306 214 314 212 315 188 315")};
  EXPECT_EQ(expected, Px_Calls(Record_Px([] { Inclined(PI / 2.0); }), {"pxFill"}));
}

TEST_F(Primitive_Test, Every_Primitive_Leaves_The_Colour_As_Found) {
  int xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 5, 5};
  // Eight points serve both the hexagon and the octagon call; the shape drawn does not matter
  // here, only the colour left behind.
  int hx[8] = {0, 1, 2, 3, 4, 5, 6, 7}, hy[8] = {0, 2, 4, 6, 8, 6, 4, 2};
  const std::function<void()> draws[] = {
      [] { Draw_Screen_Line(1, 2, 3, 4, 3, 1); },
      [] { Draw_Screen_Rectangle(10, 20, 50, 40, 7, 1, 9); },
      [&] { Draw_Screen_Polygon(4, xs, ys, 7, 1, 9); },
      [&] { Draw_Screen_Quad(xs, ys, 7, 1, 9); },
      [] { Draw_Screen_Rotated_Rectangle(100, 50, 40, 20, 0.5, 7, 1, 9); },
      [] { Draw_Screen_Weld_Triangle(100, 50, 20, 0.3, 1.0, 7, 1, 9); },
      [] { Draw_Screen_Fillet_Weld(100, 50, 20, 1, 7, 1, 9); },
      [] { Draw_Screen_Lower_Fillet_Weld(100, 50, 20, 2, 7, 1, 9); },
      [] { Draw_Screen_Circle_Polygon(100, 50, 10, 7, 1, 9); },
      [] { Draw_Screen_Hexagon(100, 50, 10, 7, 1, 9); },
      [&] { Draw_Screen_Hexagon_Points(hx, hy, 7, 1, 9); },
      [&] { Draw_Screen_Octagon_Points(hx, hy, 7, 9); },
      [] { Draw_Screen_Rotated_Triangle(100, 50, 20, 10, 0.4, 0, 7, 9); },
      [] { Draw_Screen_Bolt_Plan(100, 50, 9, 12, 18, 7, 0); },
      [] { Bolt(100, 100, 100, 200, 1); },
      [] { Inclined(0.7); },
  };
  for (size_t i = 0; i < sizeof draws / sizeof draws[0]; ++i) {
    // Set anew before each draw, so that a primitive leaving a wrong colour fails under its own
    // index and does not affect the next one.
    pxFgc(FOUND_COLOUR);
    draws[i]();
    EXPECT_EQ(FOUND_COLOUR, pxQFgc(nullptr)) << i;
  }
}

} // namespace
