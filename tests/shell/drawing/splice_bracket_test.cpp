// The end-plate splice of a welded variant-1 corner beam and the bracket's
// member, loads and dimensions, from the px calls they make at a given
// scale (x_R = x0 + 10, y_T = y0 + 10). Expected pixels follow the blocks'
// formulas by hand with the drawing's rounding R(x) = sign(x)·trunc(|x| + 5/9).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

int Count_Prefix(const Px_Lines &lines, const std::string &prefix) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string &l) {
    return l.compare(0, prefix.size(), prefix) == 0;
  }));
}

class SpliceTest : public JointScreenTest {
protected:
  // The variant-1 frame corner with a welded IPE 300 beam spliced 500 from
  // the column face: plates 20 x 400, first row 50 below their upper edge,
  // rows 90 apart, flange welds 5.
  Joint_Geometry_Block *Splice_Corner() {
    Read_Fixture("framecorner_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    EXPECT_EQ(g->Configuration, JOINT_FRAME_CORNER);
    EXPECT_EQ(g->Variant, VARIANT_VERTICAL);
    g->Sides = SIDES_RIGHT;
    g->Reserved_Geometry_Word = 0;
    for (Connection_Side &c : g->Side) {
      Set_I_Profile(&c.Beam, 300, 150, 7.1, 10.7, 15);
      Copy_Profile_Record(&c.Beam, &c.Connection_Section);
      c.Connection_Kind = CONNECTION_WELDED;
      c.Haunch_Present = 0;
      c.Haunch_Length = 500;
      c.Beam_Inclined = 0;
      c.Beam_Angle = 0;
      c.Rib = 0;
      c.Splice_End_Plate = 1;
      Init_Plate_Record(&c.Splice_Plate);
      c.Splice_Plate.t = 20, c.Splice_Plate.b = 150, c.Splice_Plate.l = 400;
      c.Splice_Edge_Eo = 50;
      c.Splice_Spacing = 90;
      c.Splice_Weld_Top = c.Splice_Weld_Bottom = 5;
      c.Filler_Plate_Present = 0;
    }
    return g;
  }
  // The shank of a bolt drawn at angle 0 from its axis point (x, y) with
  // clamp length L: the quad from x + t1 back to x - L - t2, 2 r high.
  std::string Shank(int x, int y, int L) const {
    const int *b = Joint_Drawing.side[0].bolt_px;
    const int r = b[0], t1 = b[4], t2 = b[5];
    return "pxFill 4 " + std::to_string(x + t1) + " " + std::to_string(y - r) + " " +
           std::to_string(x - L - t2) + " " + std::to_string(y - r) + " " +
           std::to_string(x - L - t2) + " " + std::to_string(y + r) + " " + std::to_string(x + t1) +
           " " + std::to_string(y + r);
  }
};

// Horizontal beam at s = 0.5 from x_R = y_T = 110: the foot F lies on the
// lower edge at (110 + R(250), 110 + R(150)) = (360, 260); t_s gives 10 px,
// l_s 200 px. Bolts at e_o R(25) and p R(45) below the upper edge of the
// second plate's outer face (380, 60), clamp R(20) = 20 px. Welds: legs
// R(2.5) = 3 outside, R(3.54) = 4 inside; A (360, 110), B = A + 2·10,
// t_fo R(5.35) = 5 down; C (360, 260), D (380, 260), t_fu 5 up.
TEST_F(SpliceTest, HorizontalSplicePlatesBoltsAndWeldsStandAtTheirPixels) {
  Joint_Geometry_Block *g = Splice_Corner();
  Draw(100, 100, 900, 900, 0.5, g);
  EXPECT_EQ(Joint_Drawing.side[0].x_R, 110);
  const Px_Lines plates = Fills_In(lines, UI_Palette.UI_Grey_Blue);
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_EQ(plates[0], "pxFill 4 360 260 370 260 370 60 360 60");
  EXPECT_EQ(plates[1], "pxFill 4 370 260 380 260 380 60 370 60");
  for (const char *l :
       {"pxTkLn 360 260 370 260 1", "pxTkLn 370 260 370 60 1", "pxTkLn 370 60 360 60 1",
        "pxTkLn 360 60 360 260 1", "pxTkLn 380 260 380 60 1", "pxTkLn 380 60 370 60 1"})
    EXPECT_TRUE(Has_Line(l)) << l;
  // The two bolts span both plates from the second plate's outer face.
  const Px_Lines bolts = Fills_In(lines, UI_Palette.UI_Mint);
  EXPECT_NE(std::find(bolts.begin(), bolts.end(), Shank(380, 85, 20)), bolts.end());
  EXPECT_NE(std::find(bolts.begin(), bolts.end(), Shank(380, 130, 20)), bolts.end());
  // Flange welds in their order: A, B, the inner two; C, D, the inner two.
  const Px_Lines welds = Fills_In(lines, UI_Palette.UI_Dark_Grey);
  const std::vector<std::string> expected = {
      "pxFill 3 360 110 357 110 360 113", "pxFill 3 380 110 380 113 383 110",
      "pxFill 3 360 115 356 115 360 119", "pxFill 3 380 115 380 119 384 115",
      "pxFill 3 360 260 360 257 357 260", "pxFill 3 380 260 383 260 380 257",
      "pxFill 3 360 255 360 251 356 255", "pxFill 3 380 255 384 255 380 251"};
  auto at = std::search(welds.begin(), welds.end(), expected.begin(), expected.end());
  EXPECT_NE(at, welds.end());
}

// Beam rising at 10°, same splice: F = (360, 110 + R(152.3) - R(44.1)) =
// (360, 218); along the beam (R(9.85), -R(1.74)) = (10, -2), up the plate
// (-R(34.7), -R(197.0)) = (-35, -197). A = (110 + R(223.9), 110 - R(39.5))
// = (334, 70), start 190°; B = A + (20, -4), start 280°; C = (360, 218).
TEST_F(SpliceTest, InclinedSpliceTurnsItsPlatesAndWeldsWithTheBeam) {
  Joint_Geometry_Block *g = Splice_Corner();
  g->Side[0].Beam_Inclined = 1;
  g->Side[0].Beam_Angle = 10;
  Draw(100, 100, 900, 900, 0.5, g);
  const Px_Lines plates = Fills_In(lines, UI_Palette.UI_Grey_Blue);
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_EQ(plates[0], "pxFill 4 360 218 370 216 335 19 325 21");
  EXPECT_EQ(plates[1], "pxFill 4 370 216 380 214 345 17 335 19");
  for (const char *l : {"pxFill 3 334 70 331 71 335 73", "pxFill 3 354 66 355 69 357 65",
                        "pxFill 3 335 75 331 76 336 79", "pxFill 3 360 218 359 215 357 219",
                        "pxFill 3 380 214 383 213 379 211"})
    EXPECT_TRUE(Has_Line(l)) << l;
}

// The cases that draw fewer figures: one bolt at p <= 0.1, no top-flange
// weld at a_1 = 0 or a_1 = t_fo, four at t_fo - 0.5 (legs R(5.1) = 5 and
// R(7.21) = 7).
TEST_F(SpliceTest, SpacingAndThroatsDecideTheBoltsAndWelds) {
  const struct {
    double p, a_1;
    int bolts, top_welds;
    const char *weld_A, *weld_A_inner; // with the leg of a_1 = t_fo - 0.5
  } cases[] = {
      {0.1, 5, 1, 4, nullptr, nullptr},
      {0.0, 5, 1, 4, nullptr, nullptr},
      // R(0.1) = 0: the second bolt lies on the first.
      {0.2, 5, 2, 4, nullptr, nullptr},
      {90, 0, 2, 0, nullptr, nullptr},
      {90, 10.7, 2, 0, nullptr, nullptr},
      {90, 10.2, 2, 4, "pxFill 3 360 110 355 110 360 115", "pxFill 3 360 115 353 115 360 122"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("p " + std::to_string(c.p) + " a_1 " + std::to_string(c.a_1));
    Joint_Geometry_Block *g = Splice_Corner();
    g->Side[0].Splice_Spacing = c.p;
    g->Side[0].Splice_Weld_Top = c.a_1;
    Draw(100, 100, 900, 900, 0.5, g);
    const Px_Lines bolts = Fills_In(lines, UI_Palette.UI_Mint);
    EXPECT_EQ(std::count(bolts.begin(), bolts.end(), Shank(380, 85, 20)) +
                  std::count(bolts.begin(), bolts.end(), Shank(380, 130, 20)),
              c.bolts);
    const Px_Lines welds = Fills_In(lines, UI_Palette.UI_Dark_Grey);
    int top = 0, bottom = 0;
    for (const char *apex :
         {"pxFill 3 360 110 ", "pxFill 3 380 110 ", "pxFill 3 360 115 ", "pxFill 3 380 115 "})
      top += Count_Prefix(welds, apex);
    for (const char *apex :
         {"pxFill 3 360 260 ", "pxFill 3 380 260 ", "pxFill 3 360 255 ", "pxFill 3 380 255 "})
      bottom += Count_Prefix(welds, apex);
    EXPECT_EQ(top, c.top_welds);
    EXPECT_EQ(bottom, 4); // the bottom flange keeps its welds
    if (c.weld_A) {
      EXPECT_TRUE(Has_Line(c.weld_A));
    }
    if (c.weld_A_inner) {
      EXPECT_TRUE(Has_Line(c.weld_A_inner));
    }
  }
}

// The clamp length takes the filler plate: R(20) + R(6) = 26 px.
TEST_F(SpliceTest, FillerPlateLengthensTheBolts) {
  Joint_Geometry_Block *g = Splice_Corner();
  g->Side[0].Filler_Plate_Present = 1;
  g->Side[0].Filler_Plate.t = 12;
  Draw(100, 100, 900, 900, 0.5, g);
  const Px_Lines bolts = Fills_In(lines, UI_Palette.UI_Mint);
  EXPECT_NE(std::find(bolts.begin(), bolts.end(), Shank(380, 85, 26)), bolts.end());
}

// The left side of a two-sided corner: x_R = 110 - R(145) = -35, the plates
// mirrored to (-185 .. -205); its bolts start at the first plate's upper
// inner corner (-185, 60) and run outward across both plates.
TEST_F(SpliceTest, LeftSideMirrorsThePlatesAndStartsItsBoltsInside) {
  Joint_Geometry_Block *g = Splice_Corner();
  g->Sides = SIDES_BOTH;
  Draw(100, 100, 900, 900, 0.5, g);
  ASSERT_EQ(Joint_Drawing.side[1].x_R, 110 - Drawing_Px(g->Column.Profile.h));
  const int x = Joint_Drawing.side[1].x_R;
  const Px_Lines plates = Fills_In(lines, UI_Palette.UI_Grey_Blue);
  ASSERT_EQ(plates.size(), 4u);
  auto quad = [](int a, int b) {
    return "pxFill 4 " + std::to_string(a) + " 260 " + std::to_string(b) + " 260 " +
           std::to_string(b) + " 60 " + std::to_string(a) + " 60";
  };
  EXPECT_EQ(plates[2], quad(x - 250, x - 260));
  EXPECT_EQ(plates[3], quad(x - 260, x - 270));
  const Px_Lines bolts = Fills_In(lines, UI_Palette.UI_Mint);
  EXPECT_NE(std::find(bolts.begin(), bolts.end(), Shank(x - 250, 85, 20)), bolts.end());
  EXPECT_NE(std::find(bolts.begin(), bolts.end(), Shank(x - 250, 130, 20)), bolts.end());
  // The weld at A mirrored: from (x - 250, 110) right along the top edge and down.
  EXPECT_TRUE(Has_Line("pxFill 3 " + std::to_string(x - 250) + " 110 " + std::to_string(x - 247) +
                       " 110 " + std::to_string(x - 250) + " 113"));
}

// Only a welded variant-1 corner beam has the splice, whatever the switch.
TEST_F(SpliceTest, OtherJointsDrawNoSpliceEvenWithTheSwitchOn) {
  const struct {
    const char *name;
    int configuration, variant, kind;
  } cases[] = {
      {"welded beam-to-column", JOINT_BEAM_TO_COLUMN, VARIANT_VERTICAL, CONNECTION_WELDED},
      {"corner variant 2", JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, CONNECTION_WELDED},
      {"corner variant 3", JOINT_FRAME_CORNER, VARIANT_DIAGONAL, CONNECTION_WELDED},
      {"T-joint", JOINT_T_JOINT, VARIANT_VERTICAL, CONNECTION_WELDED},
      {"corner with end plate", JOINT_FRAME_CORNER, VARIANT_VERTICAL, CONNECTION_END_PLATE},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Joint_Geometry_Block *g = Splice_Corner();
    g->Configuration = c.configuration;
    g->Variant = c.variant;
    g->Side[0].Connection_Kind = c.kind;
    g->Side[0].End_Plate.t = 20;
    Draw(100, 100, 900, 900, 0.5, g);
    EXPECT_FALSE(Has_Line("pxFill 4 360 260 370 260 370 60 360 60"));
    EXPECT_FALSE(Has_Line("pxFill 4 370 260 380 260 380 60 370 60"));
    EXPECT_FALSE(Has_Line(Shank(380, 85, 20)));
    EXPECT_FALSE(Has_Line("pxFill 3 360 110 357 110 360 113"));
  }
}

} // namespace

namespace {

// Index of the first recorded call equal to the line, else -1.
long Index_Of(const Px_Lines &lines, const std::string &line) {
  auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

class BracketTest : public JointScreenTest {
protected:
  // The example position 1 (a 500 deep beam on a 15 mm end plate, right
  // side) as scenex's bracket reader hands it on: the bracket flag set, the
  // bracket 300 long. The member an IPE 300 (300/150/7.1/10.7, r 15) with
  // a load rib as bearing plate (10 thick, 278.6 long, (100 - 7.1) / 2 wide).
  void SetUp() override {
    JointScreenTest::SetUp();
    Set_I_Profile(&member, 300, 150, 7.1, 10.7, 15);
    Init_Plate_Record(&plate);
    plate.t = 10, plate.l = 278.6, plate.b = 46.45;
  }
  Joint_Geometry_Block *Bracket() {
    Read_Fixture("../../../examples/POS1_01.INP", 153);
    Joint_Geometry_Block *g = &model->Geometry;
    EXPECT_EQ(g->Configuration, JOINT_BEAM_TO_COLUMN);
    EXPECT_EQ(g->Side[0].Connection_Kind, CONNECTION_END_PLATE);
    g->Reserved_Geometry_Word = 1;
    g->Side[0].Haunch_Length = 300;
    return g;
  }
  Profile_Record member;
  Plate_Record plate;
};

// s = 0.5 from x_R = 110, y_T = 210: the reference face x_r = 110 + R(7.5)
// = 118, the load point P = (118 + R(100), 210) = (218, 210), the arrows
// R(0.3·300·0.5) = 45 px long (half 22). HEd centred R(25) above P, FEd
// 45 above P. Δa at y_T - 30; Δh at x_h = 228 from 210 up to 185; ss from
// M = (218 - R(25), 210 + 30) to M + (50, 0).
TEST_F(BracketTest, MemberArrowsAndDimensionsStandAtTheirPixels) {
  Joint_Geometry_Block *g = Bracket();
  Set_Joint_Drawing_Side(0, 200, 50, &member, &plate, 100, 0);
  Draw(100, 200, 1500, 1500, 0.5, g);
  ASSERT_EQ(Joint_Drawing.side[0].x_R, 110);
  ASSERT_EQ(Joint_Drawing.side[0].y_T, 210);
  // The arrows in dark red, horizontal load first, then back to black.
  const long red = Index_Of(lines, Px_Fgc(UI_Palette.UI_Dark_Red));
  const long horizontal = Index_Of(lines, "pxTkLn 196 185 240 185 2");
  const long vertical = Index_Of(lines, "pxTkLn 218 187 218 143 2");
  ASSERT_GE(red, 0);
  EXPECT_GT(horizontal, red);
  EXPECT_GT(vertical, horizontal);
  EXPECT_EQ(lines[vertical + 3], Px_Fgc(UI_Palette.UI_Black)) << lines[vertical + 2];
  EXPECT_TRUE(Has_Line("pxText 167 193 \"HEd\" 3"));
  // FEd beside its head (189, 192) would meet HEd at (167, 193): it stands
  // above the horizontal arrow's head (185 - 5) instead, 180 - 3.
  EXPECT_TRUE(Has_Line("pxText 189 177 \"FEd\" 3"));
  // Δa: extension lines from y_T - 40 to y_T - 20, the dimension between.
  const std::vector<std::string> dimensions = {
      "pxTkLn 118 170 118 190 1", "pxTkLn 218 170 218 190 1", "pxTkLn 118 180 218 180 1",
      "pxText 162 178 \"\xA3"
      "a\" 2",
      "pxTkLn 218 210 238 210 1", "pxTkLn 218 185 238 185 1", "pxTkLn 228 210 228 185 1",
      "pxTkLn 193 230 193 250 1", "pxTkLn 243 230 243 250 1", "pxTkLn 193 240 243 240 1",
      // ss 6 px left of its middle,
      // the nearest place clear of
      // what is drawn.
      "pxText 206 238 \"ss\" 2"};
  // All after the arrows (the labels with their lines once the drawing is
  // done).
  for (const std::string &l : dimensions)
    EXPECT_NE(std::find(lines.begin() + vertical, lines.end(), l), lines.end()) << l;
  // Δh would meet the member's web line at 237 wherever it stood on its
  // span, and finds no clear place around it: it is left out.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &l) {
                            return l.compare(0, 8, "pxText ") == 0 &&
                                   l.find("\"\xA3"
                                          "h\"") != std::string::npos;
                          }),
            0);
  // The member: web centred on P, its top R(150) above it, 2·R(37.5) wide,
  // before the arrows; its bearing plate drawn as its stiffener.
  int x_min = INT_MAX, x_max = INT_MIN, y_min = INT_MAX, y_max = INT_MIN;
  long last = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, 6, "pxFill") || i > static_cast<size_t>(red)) continue;
    const std::vector<long> n = Numbers(lines[i]);
    bool above = true;
    for (size_t j = 2; j < n.size(); j += 2) above = above && n[j] <= 210;
    if (!above) continue;
    for (size_t j = 1; j + 1 < n.size(); j += 2) {
      x_min = std::min<int>(x_min, n[j]), x_max = std::max<int>(x_max, n[j]);
      y_min = std::min<int>(y_min, n[j + 1]), y_max = std::max<int>(y_max, n[j + 1]);
    }
    last = static_cast<long>(i);
  }
  EXPECT_EQ(x_min, 180);
  EXPECT_EQ(x_max, 256);
  EXPECT_EQ(y_min, 60);
  EXPECT_EQ(y_max, 210);
  EXPECT_LT(last, red);
  EXPECT_FALSE(Fills_In(lines, UI_Palette.UI_Pale_Grey).empty());
}

// The options and the member decide what else is drawn. Without a member
// the arrows take 0.3·500 (R(75) px, half 37): FEd from (218, 172) to
// (218, 98), HEd from 181 to 255 at y 185; a bearing length e = 0 and a
// height b = 0.2 (0 px at the scale 0.5) are dimensions of no length and
// draw nothing.
TEST_F(BracketTest, OptionMemberAndPlateDecideArrowsLabelsAndDimensions) {
  const std::string delta_h = "\"\xA3"
                              "h\" 2";
  const struct {
    const char *name;
    int with_member, with_plate, option;
    double b, e;
    const char *vertical, *horizontal; // arrow shafts, or none
    int labels, h_dimension, ss, stiffener;
  } cases[] = {
      {"option with member", 1, 1, 1, 50, 100, nullptr, nullptr, 0, 1, 1, 1},
      {"member without plate", 1, 0, 0, 50, 100, "pxTkLn 218 187 218 143 2",
       "pxTkLn 196 185 240 185 2", 1, 1, 0, 0},
      {"no member", 0, 0, 0, 50, 0, "pxTkLn 218 172 218 98 2", "pxTkLn 181 185 255 185 2", 1, 1, 0,
       0},
      {"option without member", 0, 0, 1, 50, 0, "pxTkLn 218 172 218 98 2", nullptr, 0, 1, 0, 0},
      {"b 0.1", 1, 1, 0, 0.1, 100, "pxTkLn 218 187 218 143 2", "pxTkLn 196 210 240 210 2", 1, 0, 1,
       1},
      {"b 0.2", 1, 1, 0, 0.2, 100, "pxTkLn 218 187 218 143 2", "pxTkLn 196 210 240 210 2", 1, 0, 1,
       1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Joint_Geometry_Block *g = Bracket();
    Set_Joint_Drawing_Side(0, 200, c.b, c.with_member ? &member : nullptr,
                           c.with_plate ? &plate : nullptr, c.e, c.option);
    Draw(100, 200, 1500, 1500, 0.5, g);
    EXPECT_EQ(Index_Of(lines, Px_Fgc(UI_Palette.UI_Dark_Red)) >= 0, c.vertical != nullptr);
    if (c.vertical) {
      EXPECT_TRUE(Has_Line(c.vertical));
    }
    if (c.horizontal) {
      EXPECT_TRUE(Has_Line(c.horizontal));
    }
    if (!c.horizontal) {
      EXPECT_EQ(Count_Prefix(Px_Calls(lines, {"pxTkLn"}), "pxTkLn 196 185"), 0);
    }
    int labels = 0, h_dimension = 0, ss = 0;
    for (const std::string &l : Px_Calls(lines, {"pxText"})) {
      labels += l.find("\"FEd\"") != std::string::npos || l.find("\"HEd\"") != std::string::npos;
      h_dimension += l.find(delta_h) != std::string::npos;
      ss += l.find("\"ss\"") != std::string::npos;
    }
    EXPECT_EQ(labels, c.labels ? 2 : 0);
    EXPECT_EQ(h_dimension, c.h_dimension);
    EXPECT_EQ(ss, c.ss);
    EXPECT_TRUE(Has_Line("pxTkLn 118 180 218 180 1")); // Δa in every case
    EXPECT_EQ(Has_Line("pxTkLn 228 210 228 185 1"), c.b > 1);
    EXPECT_FALSE(Has_Line("pxTkLn 228 210 228 210 1"));
    if (c.e == 0) {
      EXPECT_FALSE(Has_Line("pxTkLn 218 230 218 250 1"));
      EXPECT_FALSE(Has_Line("pxTkLn 218 240 218 240 1"));
    }
    EXPECT_EQ(Fills_In(lines, UI_Palette.UI_Pale_Grey).empty(), c.stiffener == 0);
  }
  // Without the bracket flag nothing of it.
  Joint_Geometry_Block *g = Bracket();
  g->Reserved_Geometry_Word = 0;
  Set_Joint_Drawing_Side(0, 200, 50, &member, &plate, 100, 0);
  Draw(100, 200, 1500, 1500, 0.5, g);
  EXPECT_EQ(Index_Of(lines, Px_Fgc(UI_Palette.UI_Dark_Red)), -1);
  // The end plate's own dimensions stay; none of the bracket's labels.
  for (const std::string &l : Px_Calls(lines, {"pxText", "pxRTxt", "pxBTxt"}))
    for (const char *label : {"FEd", "HEd", "ss"}) EXPECT_EQ(l.find(label), std::string::npos) << l;
}

} // namespace
