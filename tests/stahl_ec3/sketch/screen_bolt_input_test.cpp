// The fastener side view of the bolted-connection and T-stub pages, checked
// by the polygons and lines it hands to the GUI library (scale 1 px per mm).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "material/bolt.h"
#include "px_record_test_util.h"
#include "stahl_ec3/sketch/screen_input_sketch.h"

namespace {

using Bolt_Input_Sketch_Test = Px_Record_Test;

// Shank 16, washer 30 x 3, head 10, nut 13, corners 24.
Bolt_Record Hex_Bolt() {
  // The braces set the fields not named below to zero, so Countersunk, Threaded_Hole and
  // Anchor_Plate are off unless a later builder turns them on.
  Bolt_Record b{};
  b.Kind = 0;
  b.d = 16;
  b.d_p = 30;
  b.t_p = 3;
  b.t_k = 10;
  b.t_m = 13;
  b.e = 24;
  b.Washers = 2;
  return b;
}

Bolt_Record Countersunk_Bolt() {
  // The two washers of the hexagon bolt stay in the record, so the countersunk case also shows
  // that they are not drawn.
  Bolt_Record b = Hex_Bolt();
  b.Countersunk = 1;
  b.t_ks = 5;
  b.t_ms = 4;
  b.d_m = 28;
  return b;
}

Bolt_Record Rivet(int countersunk) {
  Bolt_Record b{};
  b.Kind = 1;
  b.d0 = 17;
  b.Countersunk = countersunk;
  // A zero head depth is a case of its own: the upper trapezoid is still filled but has no height,
  // with its four points at y = 90, and the shank keeps its full width up to there.
  b.t_ks = 0;
  b.t_ms = 4;
  return b;
}

Bolt_Record Pin() {
  Bolt_Record b{};
  b.Kind = 3;
  // The diameter of 20 is the one size a pin needs here; it gives the sides x = 90 and x = 110.
  b.Pin_Diameter = 20;
  return b;
}

Bolt_Record Anchor_Bolt() {
  Bolt_Record b = Hex_Bolt();
  b.Kind = 4;
  b.Washers = 1;
  b.Threaded_Hole = 1;
  // The shank ends at 100 + 50 = 150, and the anchor plate of 40 by 6 is drawn from there down to
  // 156.
  b.Engagement_Length = 50;
  b.Anchor_Plate = 1;
  b.d_h = 40;
  b.t_h = 6;
  return b;
}

struct Fastener_Case {
  const char *what;
  Bolt_Record bolt;
  int t1, t2, t3, t4;
  // The expected polygons in drawing order, each with its point count and then x y pairs. The
  // order matters, because a later fill covers an earlier one.
  Px_Lines fills;
};

TEST_F(Bolt_Input_Sketch_Test, Fastener_Pieces) {
  // With the reference line at y = 100, t1 = 10 puts the upper plate face at 90 and t2 = 12 the
  // lower one at 112. The washers of 3 then end at 87 and 115. With t2 = 0 the shank still has six
  // points, but its chamfer points fall together at y = 100.
  const Fastener_Case cases[] = {
      {"bolt: shank with thread end, washers, nut, head",
       Hex_Bolt(),
       10,
       12,
       0,
       0,
       {"pxFill 6 92 87 92 133 94 135 106 135 108 133 108 87",
        "pxFill 4 85 112 85 115 115 115 115 112", "pxFill 4 85 87 85 90 115 90 115 87",
        "pxFill 8 88 125 88 116 90 115 110 115 112 116 112 125 110 126 90 126",
        "pxFill 8 88 87 88 79 90 77 110 77 112 79 112 87 110 87 90 87"}},
      {"bolt without second plate: no chamfer, lower washer or nut",
       Hex_Bolt(),
       10,
       0,
       0,
       0,
       {"pxFill 6 92 87 92 100 92 100 108 100 108 100 108 87", "pxFill 4 85 87 85 90 115 90 115 87",
        "pxFill 8 88 87 88 79 90 77 110 77 112 79 112 87 110 87 90 87"}},
      {"countersunk head and nut: wide at the outer faces, no washers",
       Countersunk_Bolt(),
       10,
       12,
       0,
       0,
       {"pxFill 6 92 90 92 112 92 112 108 112 108 112 108 90",
        "pxFill 4 92 108 86 112 114 112 108 108", "pxFill 4 86 90 92 95 108 95 114 90"}},
      {"anchor bolt: nut on top, shank to the hole depth, anchor plate",
       Anchor_Bolt(),
       10,
       20,
       0,
       0,
       {"pxFill 8 92 75 92 150 92 150 108 150 108 150 108 75 106 73 94 73",
        "pxFill 4 80 150 80 156 120 156 120 150",
        "pxFill 8 88 89 88 82 90 81 110 81 112 82 112 89 110 90 90 90"}},
      {"countersunk rivet with t_k,s 0: full shank at the top, flat trapezoid",
       Rivet(1),
       10,
       12,
       0,
       0,
       {"pxFill 4 92 90 92 108 108 108 108 90", "pxFill 4 89 90 92 90 108 90 111 90",
        "pxFill 4 89 112 92 108 108 108 111 112"}},
      {"pin symmetric about the reference line",
       Pin(),
       10,
       8,
       0,
       2,
       {"pxFill 8 90 75 90 125 93 128 107 128 110 125 110 75 107 72 93 72"}},
  };
  for (const Fastener_Case &c : cases) {
    // The whole drawing is recorded and then cut down to the fills, so colours and outlines do not
    // affect this comparison.
    const Px_Lines all =
        Record_Px([&] { Draw_Bolt_Input_Sketch(100, 100, 1.0, &c.bolt, c.t1, c.t2, c.t3, c.t4); });
    EXPECT_EQ(c.fills, Px_Calls(all, {"pxFill"})) << c.what;
  }
}

TEST_F(Bolt_Input_Sketch_Test, Colours_And_Shank_Outline) {
  const Bolt_Record bolt = Hex_Bolt();
  const Px_Lines all =
      Record_Px([&] { Draw_Bolt_Input_Sketch(100, 100, 1.0, &bolt, 10, 12, 0, 0); });
  // Shank in the fastener colour with all six edges, then the washer.
  const Px_Lines head(all.begin(), all.begin() + 10);
  EXPECT_EQ(
      (Px_Lines{Px_Fgc(UI_Palette.UI_Pale_Green),
                "pxFill 6 92 87 92 133 94 135 106 135 108 133 108 87", Px_Fgc(UI_Palette.UI_Black),
                "pxTkLn 92 87 92 133 1", "pxTkLn 92 133 94 135 1", "pxTkLn 94 135 106 135 1",
                "pxTkLn 106 135 108 133 1", "pxTkLn 108 133 108 87 1", "pxTkLn 108 87 92 87 1",
                Px_Fgc(FOUND_COLOUR)}),
      head);
  EXPECT_EQ(Px_Fgc(UI_Palette.UI_Pink), all[10]);
  EXPECT_EQ(Px_Fgc(FOUND_COLOUR), all.back());
  // Without a second plate only the two long sides are outlined.
  const Px_Lines lines = Px_Calls(
      Record_Px([&] { Draw_Bolt_Input_Sketch(100, 100, 1.0, &bolt, 10, 0, 0, 0); }), {"pxTkLn"});
  // The range below reads three entries, so a shorter list must stop the test here.
  ASSERT_GE(lines.size(), 3u);
  // The third line already belongs to the washer, which shows that no end line of the shank comes
  // between.
  EXPECT_EQ((Px_Lines{"pxTkLn 92 87 92 100 1", "pxTkLn 108 100 108 87 1", "pxTkLn 85 87 85 90 1"}),
            Px_Lines(lines.begin(), lines.begin() + 3));
}

TEST_F(Bolt_Input_Sketch_Test, Rivet_Half_Discs_And_Dimension) {
  const Bolt_Record rivet = Rivet(0);
  const Px_Lines all =
      Record_Px([&] { Draw_Bolt_Input_Sketch(100, 100, 1.0, &rivet, 10, 12, 0, 0); });
  const Px_Lines fills = Px_Calls(all, {"pxFill"});
  // One shank and two half discs; the checks below index all three.
  ASSERT_EQ(3u, fills.size());
  EXPECT_EQ("pxFill 4 92 90 92 112 108 112 108 90", fills[0]);
  // Radius 0.7 d0 = 11 about the shank ends: up from the top, down from the bottom.
  EXPECT_EQ(0u, fills[1].find("pxFill 17 111 90 "));
  // The tops of the discs lie 11 beyond the shank ends: 90 - 11 = 79 and 112 + 11 = 123. The
  // product 0.7 * 17 = 11.9 loses its fraction.
  EXPECT_NE(std::string::npos, fills[1].find(" 100 79 "));
  EXPECT_EQ(0u, fills[2].find("pxFill 17 89 112 "));
  EXPECT_NE(std::string::npos, fills[2].find(" 100 123 "));
  const Px_Lines lines = Px_Calls(all, {"pxTkLn"});
  // These lines are looked up one by one, so their order is left open. They are the shank sides,
  // the flat parts of the disc bases beside the shank and the dimension line at y = 85.
  for (const char *line :
       {"pxTkLn 92 90 92 112 1", "pxTkLn 108 90 108 112 1", "pxTkLn 92 90 89 90 1",
        "pxTkLn 108 90 111 90 1", "pxTkLn 92 112 89 112 1", "pxTkLn 108 112 111 112 1",
        "pxTkLn 92 85 108 85 1"})
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), line)) << line;
  EXPECT_EQ((Px_Lines{"pxText 94 83 \"d0\" 2"}), Px_Calls(all, {"pxText"}));
}

TEST_F(Bolt_Input_Sketch_Test, Hexagon_Edges_And_Chamfer_Lines) {
  // From the lower end at 126 the heights go up by a chamfer of 1, a body of 9 and another chamfer
  // of 1, to 125, 116 and 115. The inner edge lines stand at 100 - 24 / 4 = 94 and at 106.
  const Px_Lines lines =
      Px_Calls(Record_Px([] { Draw_Hex_Side_View(100, 126, 9, 1, 1, 24, 5); }), {"pxTkLn"});
  ASSERT_EQ(18u, lines.size()) << "eight edges, two edge lines, four short lines at each end";
  EXPECT_EQ(
      (Px_Lines{"pxTkLn 94 125 94 116 1", "pxTkLn 94 116 92 115 1", "pxTkLn 94 116 96 115 1",
                "pxTkLn 94 125 92 126 1", "pxTkLn 94 125 96 126 1", "pxTkLn 106 125 106 116 1"}),
      Px_Lines(lines.begin() + 8, lines.begin() + 14));
  // With a chamfer height of 0 at the lower end its four short lines are missing: 18 - 4 = 14.
  EXPECT_EQ(
      14u,
      Px_Calls(Record_Px([] { Draw_Hex_Side_View(100, 87, 8, 2, 0, 24, 5); }), {"pxTkLn"}).size());
  // Unknown kinds and a missing record draw nothing.
  Bolt_Record other = Hex_Bolt();
  other.Kind = 7;
  // The recording must be empty, so not even a colour may be set.
  EXPECT_EQ(Px_Lines{}, Record_Px([&] {
              Draw_Bolt_Input_Sketch(100, 100, 1.0, &other, 10, 12, 0, 0);
              Draw_Bolt_Input_Sketch(100, 100, 1.0, nullptr, 10, 12, 0, 0);
            }));
}

} // namespace
