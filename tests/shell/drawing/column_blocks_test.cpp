// The column blocks of the joint drawing from the px calls they make: the
// stiffener at the haunch of variant-2 joints, the plates at the column head
// of variant-1 joints, the diagonal stiffener, the two-sided transverse
// stiffeners and the hanging web plate.
//
// Every table is at 1 px/mm in the rectangle (400, 100, 1000, 800): the right
// side's reference line x_R lies at 410, its top reference y_T at 110. The
// joint is the 270/300/20/50 end-plate joint: column flanges 13, so the near
// flange's inner face lies at 397 and the far one's 244 mm (the clear web)
// further, at 153.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "shell/drawing/joint_drawing_state.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

using Triangle = std::array<long, 6>;

// A weld triangle's apex and its two leg ends, the legs in either order.
Triangle Tri(long x, long y, long x1, long y1, long x2, long y2) {
  return {x, y, x1, y1, x2, y2};
}

bool Same_Triangle(const std::vector<long> &n, const Triangle &t) {
  if (n.size() != 7 || n[0] != 3 || n[1] != t[0] || n[2] != t[1]) return false;
  return (n[3] == t[2] && n[4] == t[3] && n[5] == t[4] && n[6] == t[5]) ||
         (n[3] == t[4] && n[4] == t[5] && n[5] == t[2] && n[6] == t[3]);
}

// How many filled triangles the drawing holds of this one.
int Count_Triangle(const Px_Lines &lines, const Triangle &t) {
  int count = 0;
  for (const std::string &l : Px_Calls(lines, {"pxFill"}))
    if (Same_Triangle(Numbers(l), t)) ++count;
  return count;
}

// Filled triangles whose apex is the point.
int Triangles_At(const Px_Lines &lines, long x, long y) {
  int count = 0;
  for (const std::string &l : Px_Calls(lines, {"pxFill"})) {
    const std::vector<long> n = Numbers(l);
    if (n.size() == 7 && n[0] == 3 && n[1] == x && n[2] == y) ++count;
  }
  return count;
}

// The 4-point fills drawn in a colour, those lying above y_max alone when
// it is given (the column head's, without the lower stiffener's).
Px_Lines Quads_In(const Px_Lines &lines, int colour, long y_max = 100000) {
  Px_Lines kept;
  for (const std::string &l : Fills_In(lines, colour)) {
    if (l.compare(0, 9, "pxFill 4 ") != 0) continue;
    const std::vector<long> n = Numbers(l);
    bool above = true;
    for (size_t i = 2; i < n.size(); i += 2) above = above && n[i] <= y_max;
    if (above) kept.push_back(l);
  }
  return kept;
}

// An axis-parallel rectangle among the 4-point fills (a stiffener edge-on).
bool Is_Rectangle(const std::vector<long> &n) {
  return n.size() == 9 && n[1] == n[3] && n[5] == n[7] && n[2] == n[8] && n[4] == n[6];
}

// Centre levels of the edge-on stiffeners t_st = 10 thick whose outline
// starts at x: the near end of a stiffener drawn from x (397 for the right
// side's pass, 153 for the left one's of a two-sided joint).
std::vector<int> Bar_Levels(const Px_Lines &lines, int x) {
  std::vector<int> levels;
  for (const std::string &l : Px_Calls(lines, {"pxTkLn"})) {
    const std::vector<long> n = Numbers(l);
    if (n.size() == 5 && n[0] == x && n[2] == x && n[1] - n[3] == 10)
      levels.push_back(int((n[1] + n[3]) / 2));
  }
  return levels;
}

// No recorded coordinate runs off to the pixel range's ends.
void Expect_Sane_Coordinates(const Px_Lines &lines) {
  for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn", "pxRect"})) {
    const std::vector<long> n = Numbers(l);
    for (long v : n) EXPECT_LT(std::labs(v), 100000) << l;
  }
}

class ColumnBlocksTest : public JointScreenTest {
protected:
  // Column stiffeners 10 thick flange to flange with welds a 5 (leg 7), the
  // upper one 5 below the beam's top edge, d_st 290; no web plate, no head
  // plate, no tension sheet.
  Joint_Geometry_Block *Stiffened_Joint() {
    Joint_Geometry_Block *g = Stiffened(Plain_Joint());
    g->Column.Diagonal_Stiffeners = 0;
    g->Head_Plate_Thickness = 0;
    g->Head_Plate_Effective = g->Tension_Strap = 0;
    Init_Plate_Record(&g->Tension_Plate);
    g->Tension_Plate_Weld_Flange = 0;
    g->Beam_Top_Offset = 0;
    return g;
  }
  Joint_Geometry_Block *Corner_1() {
    Joint_Geometry_Block *g = Stiffened_Joint();
    g->Configuration = JOINT_FRAME_CORNER;
    g->Variant = VARIANT_VERTICAL;
    return g;
  }
  void Draw_It(Joint_Geometry_Block *g) { Draw(400, 100, 1000, 800, 1.0, g); }
};

// ---- Stiffener at the haunch of variant-2 joints ----

// A T-joint of variant 2 with a 400 mm haunch at 15° under a horizontal beam
// (haunch flange 10): the haunch depth 400·tan 15° = 107.18 (107 px) below
// the beam (300) and its end plate (20), less half the flange's vertical
// thickness R(5.18) = 5: the bar's centre at 110 + 300 + 107 - 5 + 20 = 532,
// its faces at 527 and 537.
class HaunchStiffenerTest : public ColumnBlocksTest {
protected:
  Joint_Geometry_Block *T_Joint_2() {
    Joint_Geometry_Block *g = Stiffened_Joint();
    g->Configuration = JOINT_T_JOINT;
    g->Variant = VARIANT_HORIZONTAL;
    for (Connection_Side &s : g->Side) {
      s.Haunch_Present = 1;
      s.Haunch_Length = 400;
      s.Haunch_Angle = 15;
      s.Haunch_Flange_Thickness = 10;
    }
    return g;
  }
};

TEST_F(HaunchStiffenerTest, BarAtTheHaunchFlangesMiddleWithItsWelds) {
  Joint_Geometry_Block *g = T_Joint_2();
  Draw_It(g);
  EXPECT_EQ(Bar_Levels(lines, 397), (std::vector<int>{532}));
  EXPECT_TRUE(Has_Line("pxTkLn 397 527 153 527 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 153 537 397 537 1"));
  // Near welds below and above, leg px(7.07) = 7; none at the far flange.
  EXPECT_EQ(Count_Triangle(lines, Tri(397, 537, 390, 537, 397, 544)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(397, 527, 397, 520, 390, 527)), 1);
  EXPECT_EQ(Triangles_At(lines, 153, 537) + Triangles_At(lines, 153, 527), 0);
  // The full-length flag adds the two far welds.
  g->Column.Stiffeners_Full_Depth = 1;
  Draw_It(g);
  EXPECT_EQ(Count_Triangle(lines, Tri(153, 537, 153, 544, 160, 537)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(153, 527, 160, 527, 153, 520)), 1);
  // A full-penetration weld: the bar alone.
  g->Column.Stiffener_Weld_Flange = 10;
  Draw_It(g);
  EXPECT_EQ(Bar_Levels(lines, 397), (std::vector<int>{532}));
  EXPECT_EQ(Triangles_At(lines, 397, 537) + Triangles_At(lines, 153, 537), 0);
}

TEST_F(HaunchStiffenerTest, NoHaunchOrNoStiffenerDrawsNoBar) {
  Joint_Geometry_Block *g = T_Joint_2();
  g->Side[0].Haunch_Present = 0;
  Draw_It(g);
  EXPECT_TRUE(Bar_Levels(lines, 397).empty());
  EXPECT_TRUE(Bar_Levels(lines, 153).empty());
  g = T_Joint_2();
  g->Column.Transverse_Stiffeners = 0;
  Draw_It(g);
  EXPECT_TRUE(Bar_Levels(lines, 397).empty());
  // Other configurations keep their stiffener pair instead.
  g = T_Joint_2();
  g->Configuration = JOINT_BEAM_TO_COLUMN;
  Draw_It(g);
  EXPECT_EQ(Bar_Levels(lines, 397), (std::vector<int>{115, 405}));
}

TEST_F(HaunchStiffenerTest, BothSidesDrawTheBarOnceTheLeftAloneMirrored) {
  // Both sides: the left side's reference line lies at 410 - 270 = 140, its
  // near flange's inner face at 153; a second bar would repeat both edges.
  Joint_Geometry_Block *g = T_Joint_2();
  g->Sides = SIDES_BOTH;
  Set_Joint_Drawing_Mode(1, 2);
  Draw_It(g);
  EXPECT_EQ(Bar_Levels(lines, 397), (std::vector<int>{532}));
  EXPECT_TRUE(Bar_Levels(lines, 153).empty());
  // The left side alone: the bar from its near end at 153, welds mirrored.
  Set_Joint_Drawing_Mode(1, 1);
  Draw_It(g);
  EXPECT_TRUE(Has_Line("pxTkLn 153 537 153 527 1"));
  EXPECT_EQ(Count_Triangle(lines, Tri(153, 537, 153, 544, 160, 537)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(153, 527, 160, 527, 153, 520)), 1);
  EXPECT_EQ(Triangles_At(lines, 397, 537), 0);
}

// ---- Plates at the column head of variant-1 joints ----

TEST_F(ColumnBlocksTest, TensionFlangePlateTakesTwoTopWeldsWhenThePlateHardlyProjects) {
  // Stiffener 12 thick, a_st,f 5, top row 20 below the plate's top: with an
  // 8 mm projection the bar (397..153, 110..122) starts at the beam's top
  // edge and takes two welds of leg px(12) at its top corners.
  Joint_Geometry_Block *g = Corner_1();
  g->Column.Transverse_Stiffener.t = 12;
  g->Side[0].Edge_Eo = 20;
  g->Side[0].End_Plate_Overhang_Top = 8;
  Draw_It(g);
  EXPECT_EQ(Quads_In(lines, UI_Palette.UI_Light_Grey, 200),
            (Px_Lines{"pxFill 4 397 110 397 122 153 122 153 110"}));
  EXPECT_EQ(Count_Triangle(lines, Tri(397, 110, 385, 110, 397, 122)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(153, 110, 153, 122, 165, 110)), 1);
  EXPECT_EQ(Triangles_At(lines, 397, 122) + Triangles_At(lines, 153, 122), 0);
  // A 12 mm projection exceeds 2·a_st,f: the four corner welds of leg
  // px(7.07) = 7 against the flanges.
  g->Side[0].End_Plate_Overhang_Top = 12;
  Draw_It(g);
  EXPECT_EQ(Count_Triangle(lines, Tri(153, 122, 153, 129, 160, 122)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(397, 110, 397, 103, 390, 110)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(397, 122, 390, 122, 397, 129)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(153, 110, 160, 110, 153, 103)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(397, 110, 385, 110, 397, 122)), 0);
  // A full-penetration weld draws the bar without triangles.
  g->Column.Stiffener_Weld_Flange = 12;
  Draw_It(g);
  EXPECT_EQ(Quads_In(lines, UI_Palette.UI_Light_Grey, 200).size(), 1u);
  EXPECT_EQ(Triangles_At(lines, 397, 110) + Triangles_At(lines, 153, 110), 0);
}

TEST_F(ColumnBlocksTest, TensionFlangePlateIsCentredOnTheFlangeBelowAProjectingRow) {
  // Top row 20 below a plate projecting 50: the 10 mm bar is centred on the
  // 10.7 mm top flange, its lower edge at 110 + R(10.35) = 120. The left
  // side alone mirrors it into 423..667.
  Joint_Geometry_Block *g = Corner_1();
  g->Side[0].Edge_Eo = g->Side[1].Edge_Eo = 20;
  Draw_It(g);
  EXPECT_EQ(Quads_In(lines, UI_Palette.UI_Light_Grey, 200),
            (Px_Lines{"pxFill 4 397 110 397 120 153 120 153 110"}));
  EXPECT_EQ(Count_Triangle(lines, Tri(397, 120, 390, 120, 397, 127)), 1);
  g->Sides = SIDES_LEFT;
  Draw_It(g);
  EXPECT_EQ(Quads_In(lines, UI_Palette.UI_Light_Grey, 200),
            (Px_Lines{"pxFill 4 423 110 423 120 667 120 667 110"}));
  EXPECT_EQ(Count_Triangle(lines, Tri(423, 120, 430, 120, 423, 127)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(667, 110, 660, 110, 667, 103)), 1);
}

TEST_F(ColumnBlocksTest, HeadPlateBandAndTensionPlateBarByKindOfHeadPlate) {
  // A 15 mm head plate under a plate projecting 50: the column top lies at
  // 110 - 50 + 15 = 75 and the band fills the clear web from there 15 up.
  // As a tension plate 100 long it lies on the column top at 60 and covers
  // 100 px from the far flange's inner face.
  const std::string band = "pxFill 4 397 75 397 60 153 60 153 75";
  const std::string strap = "pxFill 4 253 60 253 45 153 45 153 60";
  struct Case {
    const char *what;
    int t_joint, effective, tension_plate;
    std::string band;
    bool bar;
  } cases[] = {
      {"corner, effective: the head plate in the bar's place", 0, 1, 0, band, false},
      {"corner, neither: bar and band", 0, 0, 0, band, true},
      {"corner, tension plate: 100 mm next to the far flange", 0, 0, 1, strap, false},
      // The T-joint's column top is the beam's top edge.
      {"T-joint, effective", 1, 1, 0, "pxFill 4 397 110 397 95 153 95 153 110", false},
      {"T-joint, neither: the bar alone", 1, 0, 0, "", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Corner_1();
    if (c.t_joint) g->Configuration = JOINT_T_JOINT;
    g->Head_Plate_Thickness = 15;
    g->Head_Plate_Effective = c.effective;
    g->Tension_Strap = c.tension_plate;
    g->Tension_Plate.l = 100;
    Draw_It(g);
    const Px_Lines blue = Quads_In(lines, UI_Palette.UI_Light_Blue);
    if (c.band.empty()) {
      for (const std::string &l : blue) EXPECT_NE(Numbers(l)[1], 397) << l;
    } else {
      EXPECT_EQ(std::count(blue.begin(), blue.end(), c.band), 1);
    }
    EXPECT_EQ(Quads_In(lines, UI_Palette.UI_Light_Grey, 200).size(), c.bar ? 1u : 0u);
  }
}

TEST_F(ColumnBlocksTest, WeldedCornersTopFlangeBandWithTheTensionSheetsWelds) {
  // The band runs from the near face 410 to the far flange's inner face
  // 410 - 257 = 153; without a sheet it is the 10.7 mm flange (11 px) and
  // has no welds, an 8 mm sheet makes it 8 px with welds of leg px(√2·a_z,f)
  // below it: two at the far flange, one at the near flange (397) unless
  // the throat reaches the 13 mm flange.
  struct Case {
    const char *what;
    double sheet, a;
    std::string band;
    std::vector<Triangle> welds;
    bool near;
  } cases[] = {
      {"no sheet", 0, 6, "pxFill 4 410 110 410 121 153 121 153 110", {}, false},
      {"sheet, a 6: leg 9",
       8,
       6,
       "pxFill 4 410 110 410 118 153 118 153 110",
       {Tri(153, 118, 153, 127, 162, 118), Tri(153, 118, 153, 109, 144, 118),
        Tri(397, 118, 388, 118, 397, 127)},
       true},
      {"sheet, a 15: leg 21, the far welds alone",
       8,
       15,
       "pxFill 4 410 110 410 118 153 118 153 110",
       {Tri(153, 118, 153, 139, 174, 118), Tri(153, 118, 153, 97, 132, 118)},
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Corner_1();
    g->Column.Transverse_Stiffeners = 0;
    g->Side[0].Connection_Kind = CONNECTION_WELDED;
    g->Tension_Plate.t = c.sheet;
    g->Tension_Plate_Weld_Flange = c.a;
    Draw_It(g);
    EXPECT_EQ(Quads_In(lines, UI_Palette.UI_Light_Blue).front(), c.band);
    for (const Triangle &t : c.welds) EXPECT_EQ(Count_Triangle(lines, t), 1);
    const int y = c.sheet > 0 ? 118 : 121;
    EXPECT_EQ(Triangles_At(lines, 153, y), c.sheet > 0 ? 2 : 0);
    EXPECT_EQ(Triangles_At(lines, 397, y), c.near ? 1 : 0);
  }
}

// ---- Diagonal stiffener ----

// A variant-1 corner with transverse and diagonal stiffeners (kind 2): the
// lower stiffener at 405 (Y), so the band runs from Y_l = 405 - 5 = 400 up
// to Y_u = 405 - 290 + px(5) = 120 below the upper stiffener; 10 mm thick
// (h = 5) at α_d = atan(280/244) = 48.93°: h/sin α_d = 6.63 (7 px),
// h/cos α_d = 7.61 (8 px). The welds a 5 take legs px(5/cos(opening/2)).
class DiagonalStiffenerTest : public ColumnBlocksTest {
protected:
  Joint_Geometry_Block *Diagonal(int type) {
    Joint_Geometry_Block *g = Corner_1();
    Column_Part &c = g->Column;
    c.Transverse_Stiffeners = 2;
    c.Diagonal_Stiffeners = 1;
    c.Diagonal_Type = type;
    c.Diagonal_Stiffener.t = 10;
    c.Diagonal_Weld_Flange = 5;
    c.Diagonal_Angle = std::atan2(280.0, 244.0) * 180.0 / 3.14159265358979323846;
    return g;
  }
  // The band: the light grey 4-point fill inside the web panel.
  Px_Lines Bands() {
    Px_Lines kept;
    for (const std::string &l : Quads_In(lines, UI_Palette.UI_Light_Grey)) {
      const std::vector<long> n = Numbers(l);
      if (!Is_Rectangle(n)) kept.push_back(l);
    }
    return kept;
  }
};

TEST_F(DiagonalStiffenerTest, TypeOneAndTypeTwoAreMirrorImagesOnAHorizontalBeam) {
  // "Typ 1" from the far flange at the top to the near flange at the bottom,
  // "Typ 2" the other way: each the other's mirror about x = 275.
  struct Case {
    int type;
    std::string band;
    std::vector<Triangle> welds;
  } cases[] = {
      {DIAGONAL_TYPE_1,
       "pxFill 4 160 120 153 128 390 400 397 392",
       {Tri(153, 128, 153, 133, 156, 132), Tri(160, 120, 164, 125, 166, 120),
        Tri(397, 392, 397, 387, 394, 388), Tri(390, 400, 384, 400, 386, 395)}},
      {DIAGONAL_TYPE_2,
       "pxFill 4 390 120 397 128 160 400 153 392",
       {Tri(397, 128, 397, 133, 394, 132), Tri(390, 120, 384, 120, 386, 125),
        Tri(153, 392, 153, 387, 156, 388), Tri(160, 400, 166, 400, 164, 395)}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    Draw_It(Diagonal(c.type));
    EXPECT_EQ(Bands(), (Px_Lines{c.band}));
    for (const Triangle &t : c.welds) EXPECT_EQ(Count_Triangle(lines, t), 1);
    EXPECT_EQ(Joint_Drawing.weld_fill, UI_Palette.UI_Dark_Grey);
  }
}

TEST_F(DiagonalStiffenerTest, LeftSideIsTheMirrorOfTheRight) {
  // The left side alone: reference line 410, stiffeners from 423 to 667; the
  // band and its welds are the right side's mirrored through x = 410.
  Joint_Geometry_Block *g = Diagonal(DIAGONAL_TYPE_1);
  g->Sides = SIDES_LEFT;
  Draw_It(g);
  EXPECT_EQ(Bands(), (Px_Lines{"pxFill 4 660 120 667 128 430 400 423 392"}));
  EXPECT_EQ(Count_Triangle(lines, Tri(667, 128, 667, 133, 664, 132)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(660, 120, 656, 125, 654, 120)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(423, 392, 423, 387, 426, 388)), 1);
  EXPECT_EQ(Count_Triangle(lines, Tri(430, 400, 436, 400, 434, 395)), 1);
}

TEST_F(DiagonalStiffenerTest, BandAloneOrNothing) {
  // A throat of the plate's thickness is a full-penetration weld, 0 none:
  // the band without triangles at its corners.
  for (double a : {10.0, 0.0}) {
    SCOPED_TRACE(a);
    Joint_Geometry_Block *g = Diagonal(DIAGONAL_TYPE_1);
    g->Column.Diagonal_Weld_Flange = a;
    Draw_It(g);
    EXPECT_EQ(Bands().size(), 1u);
    EXPECT_EQ(Triangles_At(lines, 153, 128) + Triangles_At(lines, 160, 120) +
                  Triangles_At(lines, 397, 392) + Triangles_At(lines, 390, 400),
              0);
  }
  // Stiffener kind 0 or 1, the flag cleared, or a joint other than a
  // variant-1 corner: no diagonal.
  for (int variant : {0, 1, 2, 3}) {
    SCOPED_TRACE(variant);
    Joint_Geometry_Block *g = Diagonal(DIAGONAL_TYPE_1);
    if (variant == 0) g->Column.Transverse_Stiffeners = 0;
    if (variant == 1) g->Column.Transverse_Stiffeners = 1;
    if (variant == 2) g->Column.Diagonal_Stiffeners = 0;
    if (variant == 3) g->Configuration = JOINT_BEAM_TO_COLUMN;
    Draw_It(g);
    EXPECT_TRUE(Bands().empty());
    EXPECT_EQ(Triangles_At(lines, 153, 128), 0);
  }
}

TEST_F(DiagonalStiffenerTest, VanishingDivisorLeavesTheBandOut) {
  // A vertical or horizontal diagonal (cos α_d or sin α_d 0), and a corner
  // cosine of 0 (β = -α_d for "Typ 1", β = α_d for "Typ 2"): no band, no
  // welds and no coordinate at the ends of the pixel range.
  struct Case {
    const char *what;
    int type;
    double alpha, beta;
  } cases[] = {
      {"vertical", DIAGONAL_TYPE_1, 90, 0},
      {"horizontal", DIAGONAL_TYPE_2, 0, 0},
      {"Typ 1 corner", DIAGONAL_TYPE_1, 30, -30},
      {"Typ 2 corner", DIAGONAL_TYPE_2, 30, 30},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Diagonal(c.type);
    g->Column.Diagonal_Angle = c.alpha;
    g->Side[0].Beam_Inclined = c.beta != 0;
    g->Side[0].Beam_Angle = c.beta;
    Draw_It(g);
    Expect_Sane_Coordinates(lines);
    int bands = 0, welds = 0;
    for (const std::string &l : Quads_In(lines, UI_Palette.UI_Light_Grey)) {
      const std::vector<long> n = Numbers(l);
      if (!Is_Rectangle(n) && n[1] >= 140 && n[1] <= 410 && n[2] > 125 && n[2] < 395) ++bands;
    }
    for (const std::string &l : Px_Calls(lines, {"pxFill 3"})) {
      const std::vector<long> n = Numbers(l);
      if (n[1] > 153 && n[1] < 397 && n[2] > 125 && n[2] < 395) ++welds;
    }
    EXPECT_EQ(bands, 0);
    EXPECT_EQ(welds, 0);
  }
}

// ---- Two-sided transverse stiffeners ----

TEST_F(ColumnBlocksTest, TwoSidedJointAddsStiffenersAtTheInnerBeamFlanges) {
  // d_stu 240 and d_sto 60 below the upper level 115, drawn after the pair
  // in this order; with both sides shown once (by the right pass), with the
  // left side alone by it, welds mirrored at its near end 153.
  struct Case {
    const char *what;
    int drawing_sides;
    double top, bottom;
    std::vector<int> right, left;
  } cases[] = {
      {"both sides", 2, 60, 240, {115, 405, 355, 175}, {}},
      {"left side alone", 1, 60, 240, {}, {115, 405, 355, 175}},
      {"distances below one pixel", 2, 0.4, 0.4, {115, 405}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Stiffened_Joint();
    g->Sides = SIDES_BOTH;
    g->Column.Stiffener_Distance_Top = c.top;
    g->Column.Stiffener_Distance_Bottom = c.bottom;
    Set_Joint_Drawing_Mode(1, c.drawing_sides);
    Draw_It(g);
    EXPECT_EQ(Bar_Levels(lines, 397), c.right);
    EXPECT_EQ(Bar_Levels(lines, 153), c.left);
    // Near welds: at 397 on the right pass, at 153 on the left one.
    if (c.drawing_sides == 2) {
      EXPECT_EQ(Count_Triangle(lines, Tri(397, 360, 390, 360, 397, 367)), c.bottom > 1 ? 1 : 0);
      EXPECT_EQ(Count_Triangle(lines, Tri(397, 170, 397, 163, 390, 170)), c.top > 1 ? 1 : 0);
    } else {
      EXPECT_EQ(Count_Triangle(lines, Tri(153, 360, 153, 367, 160, 360)), 1);
      EXPECT_EQ(Count_Triangle(lines, Tri(153, 170, 160, 170, 153, 163)), 1);
      EXPECT_EQ(Triangles_At(lines, 397, 360), 0);
    }
  }
  // One-sided joints have no such stiffeners.
  Joint_Geometry_Block *g = Stiffened_Joint();
  g->Column.Stiffener_Distance_Top = 60;
  g->Column.Stiffener_Distance_Bottom = 240;
  Draw_It(g);
  EXPECT_EQ(Bar_Levels(lines, 397), (std::vector<int>{115, 405}));
}

// ---- Hanging web plate of variant-1 joints ----

TEST_F(ColumnBlocksTest, VariantOneWebPlateHangsFromTheBeamsTopEdge) {
  // 10 mm plate 180 wide, a_s 5 (band px(7.07) = 7), centred on the web at
  // 410 - 13 - 122 = 275: band 178..372, plate 185..365. The band starts at
  // the beam's top edge, lowered by a head plate or a tension sheet; the
  // plate 7 lower runs over 300 - 7.07 (293 px), the band 7 further.
  struct Case {
    const char *what;
    int t_joint;
    double head_plate, sheet;
    int top;
  } cases[] = {
      {"corner", 0, 0, 0, 110},
      {"T-joint", 1, 0, 0, 110},
      {"corner under a 15 mm head plate", 0, 15, 0, 125},
      {"corner under an 8 mm tension sheet", 0, 0, 8, 118},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Corner_1();
    if (c.t_joint) g->Configuration = JOINT_T_JOINT;
    g->Column.Transverse_Stiffeners = 0;
    g->Column.Web_Plate_Count = 1;
    g->Column.Web_Plate.t = 10;
    g->Column.Web_Plate.b = 180;
    g->Column.Web_Plate.l = 280;
    g->Column.Web_Plate_Weld = 5;
    g->Head_Plate_Thickness = c.head_plate;
    g->Tension_Plate.t = c.sheet;
    Draw_It(g);
    const int t = c.top;
    const std::string band = "pxFill 4 178 " + std::to_string(t) + " 178 " +
                             std::to_string(t + 307) + " 372 " + std::to_string(t + 307) + " 372 " +
                             std::to_string(t);
    const std::string plate = "pxFill 4 185 " + std::to_string(t + 7) + " 185 " +
                              std::to_string(t + 300) + " 365 " + std::to_string(t + 300) +
                              " 365 " + std::to_string(t + 7);
    EXPECT_TRUE(Has_Line(band)) << band;
    EXPECT_TRUE(Has_Line(plate)) << plate;
  }
}

} // namespace
