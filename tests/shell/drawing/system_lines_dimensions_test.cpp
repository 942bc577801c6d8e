// The system lines and the end plate's dimensions of the joint drawing:
// pixel tables of an example position, the switches that add or leave out
// a dimension, the meeting point of a haunch's construction line, and the
// hidden edges of a diagonal frame corner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

// The lines of width 2 drawn in the system-line style.
Px_Lines System_Lines(const Px_Lines &lines) {
  Px_Lines out;
  bool system = false;
  for (const std::string &l : lines) {
    if (l.compare(0, 5, "pxSLn") == 0) system = Numbers(l)[0] == 5;
    if (system && l.compare(0, 6, "pxTkLn") == 0 && Numbers(l)[4] == 2) out.push_back(l);
  }
  return out;
}

bool Has_Text(const Px_Lines &lines, const std::string &quoted) {
  for (const std::string &l : lines)
    if (l.compare(0, 6, "pxText") == 0 && l.find(quoted) != std::string::npos) return true;
  return false;
}

// POS1 (column 330 deep, beam cut 500 deep, end plate 15 thick projecting
// 85 above and 15 below, rows e_o 50, p 85, 80, 320, no free column end)
// fitted into 290 x 500 takes s = 0.4; x_R = 10 + px(330) = 142 and
// y_T = 10 + px(250) = 110 (h_c/2 + h_po above the beam).
TEST_F(JointScreenTest, ExamplePositionOneShowsItsAxesAndEndPlateChain) {
  Read_Fixture("../../../examples/POS1_01.INP", 153);
  ASSERT_EQ(Draw(0, 0, 290, 500, 0.0, &model->Geometry), 392);
  EXPECT_DOUBLE_EQ(Joint_Drawing.s, 0.4);
  EXPECT_EQ(Joint_Drawing.side[0].x_R, 142);
  EXPECT_EQ(Joint_Drawing.side[0].y_T, 110);
  // Column axis at x_R - px(165) = 76 from y0 + 10 down to y1 - 10 = 382;
  // beam axis at y_T + px(250) = 210 from the column axis past the plate
  // (148) by px(L_d = 330) = 132 to 280.
  EXPECT_EQ(System_Lines(lines), (Px_Lines{"pxTkLn 76 10 76 382 2", "pxTkLn 76 210 280 210 2"}));
  // Column A at x0 + 10 + px(W = 675) - 70 = 210, column B 30 px further.
  // Column A's labels stand left of it, towards the beam (x 210 - 4 - their
  // width: "hpo" 20 px, "hpu" 21 px), column B's right of it; labels keep 2
  // clear rows from the flanges (110 to 116, 304 to 310); where their span
  // leaves no room
  // they take the nearest clear place around it: past the ticks ("p1-2"
  // above the flange, "eu" beside its own span).
  const char *expected[] = {
      "pxTkLn 200 76 220 76 1", "pxTkLn 200 110 220 110 1", "pxTkLn 210 76 210 110 1",
      "pxText 186 96 \"hpo\" 3", "pxTkLn 200 310 220 310 1", "pxTkLn 200 316 220 316 1",
      "pxTkLn 210 310 210 316 1",
      // hpu spans 6 px, too short for its label: below its lower tick, 316 + 12.
      "pxText 185 328 \"hpu\" 3", "pxTkLn 240 76 240 96 1", "pxText 244 89 \"eo\" 2",
      "pxTkLn 240 96 240 130 1", "pxText 254 104 \"p1-2\" 4", "pxTkLn 240 130 240 162 1",
      "pxText 244 149 \"p2-3\" 4", "pxTkLn 240 162 240 290 1", "pxText 244 229 \"p3-4\" 4",
      "pxTkLn 230 290 250 290 1", "pxTkLn 230 316 250 316 1", "pxTkLn 240 290 240 316 1",
      "pxText 254 300 \"eu\" 2",
      // tp: ticks at x_R and x_R + px(15) from Y_E + 10 to Y_E + 30 (Y_E 316);
      // without a haunch length beside it "tp" leaves the column for the free
      // side, 2 px clear of the outer end circle (148 + 2): 153.
      "pxTkLn 142 326 142 346 1", "pxTkLn 148 326 148 346 1", "pxTkLn 142 336 148 336 1",
      "pxText 153 334 \"tp\" 2"};
  for (const char *l : expected) EXPECT_TRUE(Has_Line(l)) << l;
  EXPECT_FALSE(Has_Text(lines, "\"e'1\""));
}

TEST_F(JointScreenTest, TensionPlateChainStartsAtTheLowerProjection) {
  Read_Fixture("../../../examples/POS1_01.INP", 153);
  model->Geometry.Tension_Strap = 1;
  ASSERT_GT(Draw(0, 0, 290, 500, 0.0, &model->Geometry), 0);
  EXPECT_FALSE(Has_Text(lines, "\"hpo\""));
  const Px_Lines texts = Px_Calls(lines, {"pxText"});
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "pxText 185 328 \"hpu\" 3"); // below its short span, left of column A
}

TEST_F(JointScreenTest, BeamOffsetIsDimensionedOnlyBetweenTwoBeams) {
  const struct {
    double d;
    int sides;
    bool drawn;
  } cases[] = {{-20.0, SIDES_BOTH, true},
               {20.0, SIDES_BOTH, true},
               {0.05, SIDES_BOTH, false},
               {3.0, SIDES_RIGHT, false}};
  const std::string delta = std::string("\"") + '\xA3' + "v\"";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d);
    Read_Fixture("twosided_153_01.INP");
    Joint_Geometry_Block *g = &model->Geometry;
    g->Beam_Top_Offset = c.d;
    g->Sides = c.sides;
    ASSERT_GT(Draw(0, 0, 900, 600, 0.0, g), 0);
    ASSERT_EQ(Has_Text(lines, delta), c.drawn);
    if (!c.drawn) continue;
    // The dimension line runs from y_T by px(d), upward for d < 0, at
    // x_R - R(0.4 * h_c * s).
    const Joint_Drawing_Side_Values &v = Joint_Drawing.side[0];
    const int X = v.x_R - Round_To_Int(0.4 * Joint_Drawing.h_c * Joint_Drawing.s);
    const int Y2 = v.y_T + Round_To_Int(Joint_Drawing.s * c.d);
    EXPECT_TRUE(Has_Line("pxTkLn " + std::to_string(X) + " " + std::to_string(v.y_T) + " " +
                         std::to_string(X) + " " + std::to_string(Y2) + " 1"));
    if (c.d < 0) {
      EXPECT_LT(Y2, v.y_T);
    }
  }
}

TEST_F(JointScreenTest, ColumnAxisOfTwoBeamsAtOneLevelIsDrawnOnce) {
  Read_Fixture("twosided_153_01.INP");
  ASSERT_GT(Draw(0, 0, 900, 600, 0.0, &model->Geometry), 0);
  int vertical = 0;
  for (const std::string &l : System_Lines(lines)) {
    const std::vector<long> n = Numbers(l);
    if (n[0] == n[2]) ++vertical;
  }
  EXPECT_EQ(vertical, 1);
  // Both beams keep their own axis.
  EXPECT_EQ(System_Lines(lines).size(), 3u);
}

// A variant-2 frame corner whose haunch differs from the beam: the haunch's
// construction line runs from the column axis to its meeting point with the
// beam axis. Parallel lines, or a scale so small that both directions round
// to 0 px, have no meeting point: nothing runs to the screen corner (0, 0).
TEST_F(JointScreenTest, HaunchConstructionLineNeedsAMeetingPoint) {
  const struct {
    double beam_angle, haunch_angle, scale;
    bool meets;
  } cases[] = {{0.0, 10.0, 0.0, true},     // meeting below the haunch
               {45.0, 0.0, 0.0, false},    // (100s, -100s) both: parallel
               {0.0, 10.0, 0.004, false}}; // R(100 * 0.004) = 0: no direction
  for (const auto &c : cases) {
    SCOPED_TRACE(c.beam_angle + c.scale);
    Read_Fixture("framecorner_headplate_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &side = g->Side[0];
    side.Haunch_Present = 1;
    side.Haunch_Length = 500;
    side.Beam_Inclined = c.beam_angle != 0.0;
    side.Beam_Angle = c.beam_angle;
    side.Haunch_Angle = c.haunch_angle;
    ASSERT_GT(Draw(100, 100, 1000, 800, c.scale, g), 0);
    for (const std::string &l : Px_Calls(lines, {"pxTkLn"})) {
      const std::vector<long> n = Numbers(l);
      EXPECT_FALSE((n[0] == 0 && n[1] == 0) || (n[2] == 0 && n[3] == 0)) << l;
    }
    // The column axis's top point starts the construction line when it meets.
    const Px_Lines axes = System_Lines(lines);
    ASSERT_FALSE(axes.empty());
    const std::vector<long> axis = Numbers(axes[0]);
    int from_axis_top = 0;
    for (const std::string &l : axes) {
      const std::vector<long> n = Numbers(l);
      if (n[0] == axis[0] && n[1] == axis[1] && n[2] != axis[0]) ++from_axis_top;
    }
    EXPECT_EQ(from_axis_top, c.meets ? 1 : 0);
  }
}

// The left side's haunch line leans towards the left beam: from the axis
// top (x_c, y_top) along (-R(tan 40° · 100 s), -R(100 s)) = (-42, -50) at
// s 0.5 to the horizontal beam axis, so it ends left of the column axis on
// that axis's level, 42 px across for every 50 px up.
TEST_F(JointScreenTest, LeftHaunchConstructionLineLeansToItsBeam) {
  Read_Fixture("framecorner_left_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  g->Variant = VARIANT_HORIZONTAL;
  Connection_Side &side = g->Side[1];
  side.Haunch_Present = 1;
  side.Haunch_Length = 500;
  side.Beam_Inclined = 0;
  side.Beam_Angle = 0;
  side.Haunch_Angle = 10;
  ASSERT_GT(Draw(100, 100, 1400, 1000, 0.5, g), 0);
  const Px_Lines axes = System_Lines(lines);
  ASSERT_GE(axes.size(), 2u);
  const std::vector<long> axis = Numbers(axes[0]), haunch = Numbers(axes[1]);
  ASSERT_EQ(axis[0], axis[2]); // the column axis, upright
  ASSERT_EQ(haunch[0], axis[0]);
  ASSERT_EQ(haunch[1], axis[1]);
  const long across = axis[0] - haunch[2], up = haunch[1] - haunch[3];
  EXPECT_GT(across, 0);
  EXPECT_GT(up, 0);
  EXPECT_NEAR(across * 50.0 / up, 42.0, 1.0);
  // The meeting point lies on the beam axis: y_T + R(s·z_b).
  EXPECT_EQ(haunch[3], Joint_Drawing.side[1].y_T + Round_To_Int(0.5 * side.Beam.z_s));
}

// sketch_diagonal_corner (column 270, beam 270 welded at 45 deg) in
// 600 x 500: the frame fits it at s = 1.065701 with x_R = 302, y_T = 10 and
// y1 = 496 (40 px below the fit); px(270) = R(287.74) = 288.
TEST_F(JointScreenTest, DiagonalCornerShowsItsHiddenEdgesDashed) {
  Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
  ASSERT_EQ(Draw(0, 0, 600, 500, 0.0, &model->Geometry), 496);
  ASSERT_EQ(Joint_Drawing.side[0].x_R, 302);
  ASSERT_EQ(Joint_Drawing.side[0].y_T, 10);
  Px_Lines dashed;
  bool on = false;
  for (const std::string &l : lines) {
    if (l.compare(0, 5, "pxSLn") == 0) on = Numbers(l)[0] == 2;
    if (on && l.compare(0, 6, "pxTkLn") == 0) dashed.push_back(l);
  }
  EXPECT_EQ(dashed, (Px_Lines{
                        // Column face at x_R from the beam's underside (10 + 288) to y1 - 10.
                        "pxTkLn 302 298 302 486 1",
                        // Far face at x_R - 288 up to the underside less tan 45 * px(270).
                        "pxTkLn 14 486 14 10 1",
                        // Top and bottom edges from across the column to px(L_d = 270) out.
                        "pxTkLn 14 10 590 10 1",
                        "pxTkLn 302 298 590 298 1",
                    }));
}

TEST_F(JointScreenTest, SpliceDrawsBothBeamAxesAndItsLayer) {
  Read_Fixture("splice_layer_161_01.INP", 161);
  ASSERT_GT(Draw(0, 0, 900, 600, 0.0, &model->Geometry), 0);
  const Px_Lines axes = System_Lines(lines);
  ASSERT_EQ(axes.size(), 2u);
  for (const std::string &l : axes) {
    const std::vector<long> n = Numbers(l);
    EXPECT_EQ(n[1], n[3]) << l; // horizontal, no column axis
  }
  EXPECT_TRUE(Has_Text(lines, "\"le\""));
  EXPECT_TRUE(Has_Text(lines, "\"te\""));
}

} // namespace
