// The flange angles of an angle-bolted side and the beam web plate over the
// column head of variant-2 joints, from the px calls they make.
//
// Every table is at 1 px/mm in the rectangle (400, 100, 1400, 1000): the
// right side's reference line x_R lies at 410, its top reference y_T at 110.
// Pixels are px(L) = Round_To_Int(L), which rounds up from .4444.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

using Quad = std::array<long, 8>;

Px_Lines Shapes(const Px_Lines &lines) {
  return Px_Calls(lines, {"pxFill", "pxTkLn", "pxRect"});
}

// The fills, lines and rectangles of the expected primitive call appear in
// the drawing one after the other.
bool Contains_Run(const Px_Lines &drawing, const Px_Lines &expected) {
  const Px_Lines d = Shapes(drawing), e = Shapes(expected);
  if (e.empty() || e.size() > d.size()) return false;
  for (size_t i = 0; i + e.size() <= d.size(); ++i) {
    size_t j = 0;
    while (j < e.size() && d[i + j] == e[j]) ++j;
    if (j == e.size()) return true;
  }
  return false;
}

// The 4-point fills made in a colour.
std::vector<Quad> Quads_In(const Px_Lines &lines, int colour) {
  std::vector<Quad> kept;
  const std::string pen = Px_Fgc(colour);
  bool current = false;
  for (const std::string &l : lines) {
    if (l.compare(0, 6, "pxFgc ") == 0) current = l == pen;
    if (!current || l.compare(0, 9, "pxFill 4 ") != 0) continue;
    const std::vector<long> n = Numbers(l);
    Quad q;
    for (int i = 0; i < 8; ++i) q[i] = n[i + 1];
    kept.push_back(q);
  }
  return kept;
}

// A fill in the colour with every one of the points among its corners.
bool Fill_Has_Corners(const Px_Lines &lines, int colour,
                      const std::vector<std::pair<long, long>> &points) {
  const std::string pen = Px_Fgc(colour);
  bool current = false;
  for (const std::string &l : lines) {
    if (l.compare(0, 6, "pxFgc ") == 0) current = l == pen;
    if (!current || l.compare(0, 7, "pxFill ") != 0) continue;
    const std::vector<long> n = Numbers(l);
    bool all = true;
    for (const auto &p : points) {
      bool found = false;
      for (size_t i = 1; i + 1 < n.size(); i += 2)
        found = found || (n[i] == p.first && n[i + 1] == p.second);
      all = all && found;
    }
    if (all) return true;
  }
  return false;
}

class AnglesWebPlateTest : public JointScreenTest {
protected:
  // HE 300 B column (flanges 19), IPE 300 beam (flanges 10.7 -> 11 px),
  // L 150 x 90 x 12 angles: beam leg l_a 150, column leg b_a 90, both 12
  // thick; e_1 40, two beam-flange bolts at e_t 40, p_t 60. Column bolts
  // M20 with two washers: sizes (10, 18, 13, 18, 4, 4, 19); the flange bolts
  // made M16 with e 27.7: (8, 14, 13, 18, 4, 4, 19).
  Joint_Geometry_Block *Angle_Joint() {
    Read_Fixture("flangeangles_153_01.INP", 153);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &c = g->Side[0];
    c.Flange_Bolt.d = 16;
    c.Flange_Bolt.e = 27.7;
    c.Filler_Plate_Present = 0;
    return g;
  }
  static Px_Lines Bolt(int x1, int y1, int x2, int y2, std::array<int, 7> p, int direction) {
    return Record_Px([&] {
      Draw_Screen_Bolt_Elevation(x1, y1, x2, y2, p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                                 direction, UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
    });
  }
  static constexpr std::array<int, 7> Column_Bolt{10, 18, 13, 18, 4, 4, 19};
  static constexpr std::array<int, 7> Flange_Bolt{8, 14, 13, 18, 4, 4, 19};
};

// Right side: upper heel at (410, 110), lower at (410, 410). Column bolts at
// 110 - 90 + 40 = 60 and 410 + 90 - 40 = 460 from the leg's face 422 to the
// flange's inner face 410 - 19 = 391; beam-flange bolts at 410 + 150 - 40 =
// 520 and 460, from 98 to 121 above and from 399 to 422 below.
TEST_F(AnglesWebPlateTest, RightSideAnglesAndBolts) {
  Joint_Geometry_Block *g = Angle_Joint();
  Draw(400, 100, 1400, 1000, 1.0, g);
  const int blue = UI_Palette.UI_Grey_Blue;
  EXPECT_TRUE(Fill_Has_Corners(lines, blue, {{410, 110}, {560, 110}, {410, 20}}));
  EXPECT_TRUE(Fill_Has_Corners(lines, blue, {{410, 410}, {560, 410}, {410, 500}}));
  EXPECT_TRUE(Contains_Run(lines, Bolt(422, 60, 391, 60, Column_Bolt, 0)));
  EXPECT_TRUE(Contains_Run(lines, Bolt(422, 460, 391, 460, Column_Bolt, 0)));
  for (int x : {520, 460}) {
    EXPECT_TRUE(Contains_Run(lines, Bolt(x, 98, x, 121, Flange_Bolt, 1))) << x;
    EXPECT_TRUE(Contains_Run(lines, Bolt(x, 399, x, 422, Flange_Bolt, 1))) << x;
  }
  EXPECT_FALSE(Contains_Run(lines, Bolt(400, 98, 400, 121, Flange_Bolt, 1)));
  EXPECT_TRUE(Quads_In(lines, UI_Palette.UI_Light_Grey).empty());
}

// A backing plate 10 x 80 lies behind the flange from 391 to 381, 40 above and
// below each bolt, and the bolt runs through it; one of 0.1 mm is left out.
// Without beam-flange rows only the column bolts stay.
TEST_F(AnglesWebPlateTest, BackingPlatesAndMissingFlangeRows) {
  Joint_Geometry_Block *g = Angle_Joint();
  Connection_Side &c = g->Side[0];
  c.Filler_Plate_Present = 1;
  c.Filler_Plate.t = 10;
  c.Filler_Plate.l = 80;
  c.Flange_Rows = 0;
  Draw(400, 100, 1400, 1000, 1.0, g);
  for (int y : {60, 460}) {
    const Px_Lines plate = Record_Px([&] {
      Draw_Screen_Rectangle(391, y - 40, 381, y + 40, UI_Palette.UI_Light_Grey, 1,
                            UI_Palette.UI_Dark_Grey);
    });
    EXPECT_TRUE(Contains_Run(lines, plate)) << y;
    EXPECT_TRUE(Contains_Run(lines, Bolt(422, y, 381, y, Column_Bolt, 0))) << y;
  }
  for (int x : {520, 460}) EXPECT_FALSE(Contains_Run(lines, Bolt(x, 98, x, 121, Flange_Bolt, 1)));

  c.Filler_Plate.t = 0.1;
  Draw(400, 100, 1400, 1000, 1.0, g);
  EXPECT_TRUE(Quads_In(lines, UI_Palette.UI_Light_Grey).empty());
  EXPECT_TRUE(Contains_Run(lines, Bolt(422, 60, 391, 60, Column_Bolt, 0)));
}

// The left side mirrors the figure about its reference line x_L: legs to
// the left, the column bolt from the flange's inner face x_L + 19 to the leg's
// face x_L - 12 with its head on the right (direction 2), the flange bolts at
// x_L - 110 and x_L - 50.
TEST_F(AnglesWebPlateTest, LeftSideIsTheMirror) {
  Joint_Geometry_Block *g = Angle_Joint();
  g->Side[1] = g->Side[0];
  g->Sides = SIDES_LEFT;
  Draw(400, 100, 1400, 1000, 1.0, g);
  const int x = Joint_Drawing.side[1].x_R, y = Joint_Drawing.side[1].y_T;
  ASSERT_EQ(Joint_Drawing.side[1].d_x, -1);
  const int blue = UI_Palette.UI_Grey_Blue;
  EXPECT_TRUE(Fill_Has_Corners(lines, blue, {{x, y}, {x - 150, y}, {x, y - 90}}));
  EXPECT_TRUE(Fill_Has_Corners(lines, blue, {{x, y + 300}, {x - 150, y + 300}, {x, y + 390}}));
  EXPECT_TRUE(Contains_Run(lines, Bolt(x + 19, y - 50, x - 12, y - 50, Column_Bolt, 2)));
  EXPECT_TRUE(Contains_Run(lines, Bolt(x + 19, y + 350, x - 12, y + 350, Column_Bolt, 2)));
  for (int xb : {x - 110, x - 50}) {
    EXPECT_TRUE(Contains_Run(lines, Bolt(xb, y - 12, xb, y + 11, Flange_Bolt, 1))) << xb;
    EXPECT_TRUE(Contains_Run(lines, Bolt(xb, y + 289, xb, y + 312, Flange_Bolt, 1))) << xb;
  }
}

class BeamWebPlateTest : public JointScreenTest {
protected:
  // Plate 10 thick, b_s 250 across the beam, l_s 200 along it, a_s 4: the
  // band px(4·√2 = 5.66) = 6 wide. HE 300 A-like column 290 deep with
  // flanges 14, beam 360 deep (t_fu 12.7, r 18, d 298.6): the plate's centre
  // Y = 12.7 + 18 + 149.3 = 180 above the underside.
  void Web_Plate(Connection_Side &c, double a_s = 4) {
    c.Web_Plate_Count = 1;
    c.Web_Plate.t = 10;
    c.Web_Plate.b = 250;
    c.Web_Plate.l = 200;
    c.Web_Plate_Weld = a_s;
  }
  // framecorner_154_01 turned to variant 2 without haunch, head plate or
  // stiffeners; d_b 276.
  Joint_Geometry_Block *Corner() {
    Read_Fixture("framecorner_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    g->Variant = VARIANT_HORIZONTAL;
    g->Head_Plate_Thickness = 0;
    g->Head_Plate_Effective = g->Tension_Strap = 0;
    Init_Plate_Record(&g->Tension_Plate);
    Connection_Side &c = g->Side[0];
    c.Haunch_Present = 0;
    Copy_Profile_Record(&c.Beam, &c.Connection_Section);
    c.Transverse_Stiffeners = 0;
    c.Stiffener_Distance = 276;
    Web_Plate(c);
    return g;
  }
  std::vector<Quad> Band() const { return Quads_In(lines, UI_Palette.UI_Dark_Grey); }
  std::vector<Quad> Plate() const { return Quads_In(lines, UI_Palette.UI_Grey_Blue); }
  // The plate's outline edge by edge.
  bool Outlined(const Quad &q) const {
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      const std::string l = "pxTkLn " + std::to_string(q[2 * i]) + " " +
                            std::to_string(q[2 * i + 1]) + " " + std::to_string(q[2 * j]) + " " +
                            std::to_string(q[2 * j + 1]) + " 1";
      if (!Has_Line(l)) return false;
    }
    return true;
  }
  static bool Has(const std::vector<Quad> &qs, const Quad &q) {
    for (const Quad &x : qs)
      if (x == q) return true;
    return false;
  }
};

// T-joint, horizontal end-plate beam: centre 145 left of x_R (the middle of
// the 290 column) and 180 above the underside 470, i.e. (265, 290); the end
// plate lifts it by px(25) - px(25) = 0. Corners ±100 along, ±125 across,
// the band 6 further out.
TEST_F(BeamWebPlateTest, TJointOverTheColumnMiddle) {
  Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Web_Plate(g->Side[0]);
  Draw(400, 100, 1400, 1000, 1.0, g);
  const Quad plate{365, 165, 365, 415, 165, 415, 165, 165};
  EXPECT_TRUE(Has(Plate(), plate));
  EXPECT_TRUE(Outlined(plate));
  EXPECT_TRUE(Has(Band(), Quad{371, 159, 371, 421, 159, 421, 159, 159}));

  // A near flange of 20 moves the middle of the clear width (from x_R: 20 +
  // (290 - 14 - 20)/2 = 148) to 262.
  g->Column.Profile.t_fu = 20;
  Draw(400, 100, 1400, 1000, 1.0, g);
  EXPECT_TRUE(Has(Plate(), Quad{362, 165, 362, 415, 162, 415, 162, 165}));
  g->Column.Profile.t_fu = 14;

  // A throat equal to the plate's thickness, or below 0.001, shows no band.
  for (double a : {10.0, 0.0005}) {
    g->Side[0].Web_Plate_Weld = a;
    Draw(400, 100, 1400, 1000, 1.0, g);
    EXPECT_TRUE(Has(Plate(), plate)) << a;
    EXPECT_FALSE(Has(Band(), Quad{371, 159, 371, 421, 159, 421, 159, 159})) << a;
  }
  // Without web plates, or in variant 1, nothing.
  g->Side[0].Web_Plate_Weld = 4;
  g->Variant = VARIANT_VERTICAL;
  Draw(400, 100, 1400, 1000, 1.0, g);
  EXPECT_FALSE(Has(Plate(), plate));
  g->Variant = VARIANT_HORIZONTAL;
  g->Side[0].Web_Plate_Count = 0;
  Draw(400, 100, 1400, 1000, 1.0, g);
  EXPECT_FALSE(Has(Plate(), plate));
}

// Frame corner, no stiffeners: between the flanges (14 each) with d_b 276,
// D = 290 - 14 - (276 - 14)/2 = 145, centre (265, 290); band B0..B3 from
// the +x upper corner. With d_b 0 the centre falls at D = 283, x 127: the
// band would pass the beam end L = 410 - (290 + 20) = 100 (end-plate
// projection 20) by 79, so it slides to 100 .. 312. The head plate of 40 of
// a welded corner at the tension flange stands in for the far flange:
// D = 290 - 27 - (276 - 27)/2 = 138.5 -> 139, the centre at 271.
TEST_F(BeamWebPlateTest, FrameCornerBetweenFlangesOrTensionPlate) {
  Joint_Geometry_Block *g = Corner();
  Draw(400, 100, 1400, 1000, 1.0, g);
  ASSERT_EQ(Joint_Drawing.side[0].tension_present, 0);
  EXPECT_TRUE(Has(Band(), Quad{371, 159, 159, 159, 159, 421, 371, 421}));
  EXPECT_TRUE(Has(Plate(), Quad{365, 165, 165, 165, 165, 415, 365, 415}));
  EXPECT_TRUE(Outlined(Quad{365, 165, 165, 165, 165, 415, 365, 415}));

  g->Side[0].Stiffener_Distance = 0;
  Draw(400, 100, 1400, 1000, 1.0, g);
  EXPECT_TRUE(Has(Band(), Quad{312, 159, 100, 159, 100, 421, 312, 421}));
  EXPECT_TRUE(Has(Plate(), Quad{306, 165, 106, 165, 106, 415, 306, 415}));

  g->Side[0].Stiffener_Distance = 276;
  g->Side[0].Connection_Kind = CONNECTION_WELDED;
  g->Tension_Plate.t = 40;
  Draw(400, 100, 1400, 1000, 1.0, g);
  ASSERT_NE(Joint_Drawing.side[0].tension_present, 0);
  ASSERT_DOUBLE_EQ(Joint_Drawing.side[0].tension_plate.t, 40);
  EXPECT_TRUE(Has(Band(), Quad{377, 159, 165, 159, 165, 421, 377, 421}));
  EXPECT_TRUE(Has(Plate(), Quad{371, 165, 171, 165, 171, 415, 371, 415}));
}

// Frame corner, beam inclined 10°, stiffeners 12 thick d_b 276 apart:
// D = 290 - 13 - (276·cos 10° - 12)/2 = 147.10 -> 147; x_c = 410 - 147,
// y_c = y_T + 360 + px(147.1·tan 10°) - px(180 / cos 10°) = y_T + 360 + 26 -
// 183. Vertical stiffeners: a parallelogram with vertical short sides.
// Perpendicular ones (orientation 2): the centre moved by (-px(180 sin 10°),
// px(180 tan 10° sin 10°)) = (-31, 6) and the short sides turned by
// w = 125 + 5.66: (∓px(w sin cos), ±px(w sin²)) = (∓22, ±4).
TEST_F(BeamWebPlateTest, FrameCornerInclinedBetweenStiffeners) {
  Joint_Geometry_Block *g = Corner();
  Connection_Side &c = g->Side[0];
  c.Beam_Inclined = 1;
  c.Beam_Angle = 10;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 12;
  c.Strap_Mode = 0;
  Draw(400, 100, 1400, 1000, 1.0, g);
  int x = Joint_Drawing.side[0].x_R, y = Joint_Drawing.side[0].y_T;
  auto at = [&](Quad q) {
    for (int i = 0; i < 8; i += 2) q[i] += x, q[i + 1] += y;
    return q;
  };
  EXPECT_TRUE(Has(Band(), at({-42, 54, -251, 91, -251, 353, -42, 316})));
  EXPECT_TRUE(Has(Plate(), at({-48, 61, -245, 96, -245, 346, -48, 311})));

  c.Strap_Mode = 2;
  Draw(400, 100, 1400, 1000, 1.0, g);
  x = Joint_Drawing.side[0].x_R, y = Joint_Drawing.side[0].y_T;
  EXPECT_TRUE(Has(Band(), at({-95, 64, -304, 101, -260, 355, -51, 318})));
  EXPECT_TRUE(Has(Plate(), at({-100, 71, -297, 106, -255, 348, -58, 313})));
}

// The same corner with a haunch: the inner stiffener stands square to the
// beam, so D takes t_2·cos α: D = 277 - (276 cos 10° - (12 + 11.82)/2)/2 =
// 147.05, centre (-147, 203) as above. On the centre line the plate reaches
// X = (200 + 149.3·tan 10°)/2 = 113.16 either way: px 113 across, px 20 in
// height. Its side at the inner stiffener is square to the beam (±px(125 sin
// 10°) = 22, ±px(125 cos 10°) = 123); the side at an upright outer
// stiffener stays upright, ±px(125 / cos 10°) = 127. With an end plate and
// upright stiffeners the inner side lies (12 + 125/cos 10°)·sin 10° = 24.13
// nearer the far face: (-px(23.76), px(4.19)) = (-24, 4). Orientation 2
// turns both sides square and moves the centre by (-31, 6). The band takes
// c = 5.66 more on every side: px(c cos) = 6, px(c sin) = 1, w + c across
// gives 23 and 129 (square) or 133 (upright).
TEST_F(BeamWebPlateTest, HaunchedFrameCornerBetweenStiffeners) {
  Joint_Geometry_Block *g = Corner();
  Connection_Side &c = g->Side[0];
  c.Haunch_Present = 1;
  c.Haunch_Length = 400;
  c.Haunch_Angle = 20;
  c.Beam_Inclined = 1;
  c.Beam_Angle = 10;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 12;
  struct Case {
    int kind, orientation;
    Quad plate;
  } cases[] = {
      {CONNECTION_END_PLATE, 0, {-80, 64, -260, 96, -260, 350, -36, 310}},
      {CONNECTION_WELDED, 0, {-56, 60, -260, 96, -260, 350, -12, 306}},
      {CONNECTION_END_PLATE, 2, {-87, 66, -313, 106, -269, 352, -43, 312}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.kind * 10 + k.orientation);
    c.Connection_Kind = k.kind;
    c.Strap_Mode = k.orientation;
    Draw(400, 100, 1400, 1000, 1.0, g);
    // The welded corner's plate at the tension flange (14) stands for the
    // outer stiffener: D = 276 - (271.81 - 12.91)/2 = 146.55, the same
    // pixels; the end plate's (12) is as thick as the stiffener.
    ASSERT_DOUBLE_EQ(Joint_Drawing.side[0].tension_plate.t, k.kind == CONNECTION_WELDED ? 14 : 12);
    const int x = Joint_Drawing.side[0].x_R, y = Joint_Drawing.side[0].y_T;
    auto at = [&](Quad q) {
      for (int i = 0; i < 8; i += 2) q[i] += x, q[i + 1] += y;
      return q;
    };
    EXPECT_TRUE(Has(Plate(), at(k.plate)));
    EXPECT_TRUE(Outlined(at(k.plate)));
    if (k.kind == CONNECTION_END_PLATE && k.orientation == 0){
      EXPECT_TRUE(Has(Band(), at({-75, 57, -266, 91, -266, 357, -29, 315})));
    }
    if (k.orientation == 2) {
      EXPECT_TRUE(Has(Band(), at({-82, 59, -320, 101, -274, 359, -36, 317})));
    }
  }
}

} // namespace
