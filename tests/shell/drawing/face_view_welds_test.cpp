// The weld bands of scenex's face views and a variant-2 joint's column pieces,
// from the calls the block makes after a drawing in mode 0 at a given scale
// from (400, 100): the right view's centre line x_C lies px(w/2) right of
// x0 + 10, the left one's px(w/2) left of it, the top line y_F at y0 + 10.
// Expected pixels by hand: px(L) = R(s·L), R(x) = sign(x)·trunc(|x| + 5/9);
// a flange band is R(s·a / cos(φ/2)) high, φ the angle between the flange
// face and the face it is welded to (90° at a square end: R(s·a·√2)).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

// The fill of a band from (x1, y1) to (x2, y2) as the rectangle primitive
// records it.
std::string Band(int x1, int y1, int x2, int y2) {
  return "pxFill 4 " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x1) +
         " " + std::to_string(y2) + " " + std::to_string(x2) + " " + std::to_string(y2) + " " +
         std::to_string(x2) + " " + std::to_string(y1);
}

// The bands whose top and bottom lie within [y_lo, y_hi].
Px_Lines Between(const Px_Lines &bands, int y_lo, int y_hi) {
  Px_Lines kept;
  for (const std::string &b : bands) {
    const std::vector<long> n = Numbers(b);
    if (n[2] >= y_lo && n[4] <= y_hi) kept.push_back(b);
  }
  return kept;
}

// Each line with the colour it is drawn in.
Px_Lines Coloured_Lines(const Px_Lines &calls) {
  Px_Lines kept;
  std::string current;
  for (const std::string &l : calls) {
    if (l.compare(0, 6, "pxFgc ") == 0) current = l;
    if (l.compare(0, 7, "pxTkLn ") == 0) kept.push_back(current + " " + l);
  }
  return kept;
}

// A column band's upright edge at x from 495 down to 595.
std::string Edge(int colour, int x) {
  return Px_Fgc(colour) + " pxTkLn " + std::to_string(x) + " 495 " + std::to_string(x) + " 595 1";
}

class FaceViewWeldsTest : public JointScreenTest {
protected:
  // The 270/300 joint welded: rolled beam 300 x 150, web 7.1, flanges 10.7,
  // roots 15, on a column 280 wide (the view's width w 280); throats a_fo 5,
  // a_w 4, a_fu 6, no weld lengths given.
  Joint_Geometry_Block *Welded(int configuration = JOINT_BEAM_TO_COLUMN, int variant = 0) {
    Joint_Geometry_Block *g = Plain_Joint();
    g->Configuration = configuration;
    g->Variant = variant;
    g->Intermediate_Plate.t = 0;
    g->Head_Plate_Thickness = 0;
    g->Tension_Strap = 0;
    for (Connection_Side &c : g->Side) {
      c.Connection_Kind = CONNECTION_WELDED;
      c.Weld_Flange_Top.a = 5;
      c.Weld_Web.a = 4;
      c.Weld_Flange_Bottom.a = 6;
      c.Weld_Flange_Top.l_w = c.Weld_Web.l_w = c.Weld_Flange_Bottom.l_w = 0;
      c.Haunch_Both_Sides = 0;
      c.Rib = 0;
      c.Thermal_Layer = 0;
    }
    return g;
  }
  // The same beam on a 20 mm end plate b_p wide, projecting h_po above and
  // 50 below.
  Joint_Geometry_Block *End_Plate(double b_p, double h_po) {
    Joint_Geometry_Block *g = Welded();
    Connection_Side &c = g->Side[0];
    c.Connection_Kind = CONNECTION_END_PLATE;
    c.End_Plate.b = b_p;
    c.End_Plate_Overhang_Top = h_po;
    c.End_Plate_Overhang_Bottom = 50;
    c.End_Plate.l = h_po + 300 + 50;
    return g;
  }
  // Draws in mode 0 and records the weld block once more for the last face
  // view drawn (the only one of a one-sided joint).
  Px_Lines Weld_Calls(Joint_Geometry_Block *g, double scale) {
    Set_Joint_Drawing_Mode(0, 2);
    Draw(400, 100, 1400, 1000, scale, g);
    return Record_Px([] { Draw_Face_View_Welds(); });
  }
  Px_Lines Bands(Joint_Geometry_Block *g, double scale) {
    return Fills_In(Weld_Calls(g, scale), UI_Palette.UI_Grey_Blue);
  }
};

// s 2, x_C 410 + px(140) = 690, y_F 110. Top weld 5: ℓ R(14.14) 14 over
// ⌊px(150)/2⌋ = 150 either way; inner bands under the flange from px(10.7) =
// 21 down, stopping px(3.55) + px(15) = 7 + 30 = 37 from the centre line.
// Bottom weld 6: ℓ R(16.97) 17, flange face y_F + px(300) = 710.
// Web weld 4: px(4√2) = 11 wide beside px(3.55) = 7, centred on
// y_F + 21 + R(300 + 15 - 10.7 - 10.7 - 15) = 410, ⌊px(248.6)/2⌋ = 248 up
// and down.
const Px_Lines Square_Top = {Band(540, 96, 840, 110), Band(540, 131, 653, 145),
                             Band(727, 131, 840, 145)};
const Px_Lines Square_Bottom = {Band(540, 710, 840, 727), Band(540, 672, 653, 689),
                                Band(727, 672, 840, 689)};
const Px_Lines Square_Web = {Band(672, 162, 683, 658), Band(697, 162, 708, 658)};

TEST_F(FaceViewWeldsTest, SquareWeldedEndOfARolledBeam) {
  Joint_Geometry_Block *g = Welded();
  const Px_Lines bands = Bands(g, 2.0);
  ASSERT_EQ(Face_View.x_C, 690);
  ASSERT_EQ(Face_View.y_F, 110);
  Px_Lines expected = Square_Top;
  expected.insert(expected.end(), Square_Bottom.begin(), Square_Bottom.end());
  expected.insert(expected.end(), Square_Web.begin(), Square_Web.end());
  EXPECT_EQ(bands, expected);
  // Every band is outlined grey, one pixel.
  const Px_Lines calls = Weld_Calls(g, 2.0);
  EXPECT_TRUE(std::find(calls.begin(), calls.end(), Px_Fgc(UI_Palette.UI_Dark_Grey)) !=
              calls.end());
  EXPECT_EQ(Count(calls, "pxTkLn 540 96 540 110 1"), 1);
  // The mode-0 drawing runs the block: its bands stand in the whole drawing.
  Set_Joint_Drawing_Mode(0, 2);
  Draw(400, 100, 1400, 1000, 2.0, g);
  for (const std::string &b : expected) EXPECT_EQ(Count(lines, b), 1) << b;
  // Mode 1 has no face view.
  Set_Joint_Drawing_Mode(1, 2);
  Draw(400, 100, 1400, 1000, 2.0, g);
  EXPECT_EQ(Count(lines, expected[1]), 0);
}

// The top weld is drawn for 0.1 < a_fo <= t_fo - 0.001 only; the others stay.
TEST_F(FaceViewWeldsTest, TopWeldOutsideItsLimitsDrawsNoTopBand) {
  struct Case {
    double a;
    Px_Lines top;
  };
  // 10.699: ℓ R(2·10.699·√2 = 30.26) 30.
  const Case cases[] = {
      {0.1, {}},
      {10.7, {}},
      {10.699, {Band(540, 80, 840, 110), Band(540, 131, 653, 161), Band(727, 131, 840, 161)}}};
  for (const Case &c : cases) {
    Joint_Geometry_Block *g = Welded();
    g->Side[0].Weld_Flange_Top.a = c.a;
    Px_Lines expected = c.top;
    expected.insert(expected.end(), Square_Bottom.begin(), Square_Bottom.end());
    expected.insert(expected.end(), Square_Web.begin(), Square_Web.end());
    EXPECT_EQ(Bands(g, 2.0), expected) << c.a;
  }
}

// Without a weld length the bands are as wide as the end plate; the inner
// bands end 37 px from the centre line and vanish when ⌊px(b_p)/2⌋ does not
// reach beyond that.
TEST_F(FaceViewWeldsTest, EndPlateNarrowerThanTheFlange) {
  struct Case {
    double b_p;
    Px_Lines top;
  };
  const Case cases[] = {
      {100, {Band(590, 96, 790, 110), Band(590, 131, 653, 145), Band(727, 131, 790, 145)}},
      {38, {Band(652, 96, 728, 110), Band(652, 131, 653, 145), Band(727, 131, 728, 145)}},
      {37, {Band(653, 96, 727, 110)}},
      {20, {Band(670, 96, 710, 110)}}};
  for (const Case &c : cases)
    EXPECT_EQ(Between(Bands(End_Plate(c.b_p, 50), 2.0), 90, 150), c.top) << c.b_p;
  // A given length wins over the plate's width: 60 mm, 60 px either way.
  Joint_Geometry_Block *g = End_Plate(100, 50);
  g->Side[0].Weld_Flange_Top.l_w = 60;
  EXPECT_EQ(
      Between(Bands(g, 2.0), 90, 150),
      (Px_Lines{Band(630, 96, 750, 110), Band(630, 131, 653, 145), Band(727, 131, 750, 145)}));
}

// The band above the flange needs px(h_po) >= ℓ (14); the bands under it
// need the plate to reach above the flange's underside (h_po > -10.7).
TEST_F(FaceViewWeldsTest, EndPlateProjectionAboveTheBeam) {
  const Px_Lines under = {Band(540, 131, 653, 145), Band(727, 131, 840, 145)};
  struct Case {
    double h_po;
    bool above, inner;
  };
  const Case cases[] = {{0, false, true},   // flush
                        {6.5, false, true}, // px 13
                        {7, true, true},    // px 14
                        {-10.6, false, true},
                        {-11, false, false}};
  for (const Case &c : cases) {
    Px_Lines expected;
    if (c.above) expected.push_back(Square_Top[0]);
    if (c.inner) expected.insert(expected.end(), under.begin(), under.end());
    EXPECT_EQ(Between(Bands(End_Plate(150, c.h_po), 2.0), 90, 150), expected) << c.h_po;
  }
}

// A given web weld length is centred on the middle of the clear web: with a
// 20 mm bottom flange y_F + 21 + R(300 + 15 - 10.7 - 20 - 15 = 269.3) = 400,
// 10 px above the section's middle; without a length ⌊px(239.3)/2⌋ = 239.
TEST_F(FaceViewWeldsTest, WebWeldCentredOnTheClearWeb) {
  for (double l_w : {100.0, 0.0}) {
    Joint_Geometry_Block *g = Welded();
    Connection_Side &c = g->Side[0];
    c.Beam.t_fu = 20;
    Copy_Profile_Record(&c.Beam, &c.Connection_Section);
    c.Weld_Web.l_w = l_w;
    const int half = l_w > 0 ? 100 : 239;
    EXPECT_EQ(Between(Bands(g, 2.0), 150, 650), (Px_Lines{Band(672, 400 - half, 683, 400 + half),
                                                          Band(697, 400 - half, 708, 400 + half)}))
        << l_w;
  }
}

// An end plate ending 100 mm above the beam's underside: the clear web ends
// at the plate's edge (h 200, no bottom flange or root): centre
// y_F + 21 + R(200 + 15 - 10.7) = 335, ⌊px(174.3)/2⌋ = 174 either way; no
// bottom flange band, the plate does not reach it.
TEST_F(FaceViewWeldsTest, EndPlateEndingAboveTheBeamsUnderside) {
  Joint_Geometry_Block *g = End_Plate(150, 50);
  Connection_Side &c = g->Side[0];
  c.End_Plate.l = 250;
  c.End_Plate_Overhang_Bottom = -100;
  EXPECT_EQ(Between(Bands(g, 2.0), 150, 800),
            (Px_Lines{Band(672, 161, 683, 509), Band(697, 161, 708, 509)}));
}

// A welded side under a column end shows no band above the top flange when
// the column covers it: a variant-1 corner or T-joint, or a free column end
// less than ℓ (14 px) above the beam; the bands under the flange remain.
TEST_F(FaceViewWeldsTest, ColumnEndAboveAWeldedSide) {
  struct Case {
    int configuration, variant;
    double e_1;
    bool above;
  };
  const Case cases[] = {{JOINT_FRAME_CORNER, VARIANT_VERTICAL, 0, false},
                        {JOINT_T_JOINT, VARIANT_VERTICAL, 0, false},
                        {JOINT_BEAM_TO_COLUMN, 0, 6.5, false},
                        {JOINT_BEAM_TO_COLUMN, 0, 7, true}};
  for (const Case &c : cases) {
    Joint_Geometry_Block *g = Welded(c.configuration, c.variant);
    g->Side[0].Edge_E1_Column = c.e_1;
    Px_Lines expected = Square_Top;
    if (!c.above) expected.erase(expected.begin());
    EXPECT_EQ(Between(Bands(g, 2.0), 90, 150), expected)
        << c.configuration << " " << c.variant << " " << c.e_1;
  }
}

// The welded diagonal corner (270 x 280 beam, web 8, flanges 13, roots 24,
// weld lengths 130, 12 mm intermediate plate flush above and 6 below the
// beam) at s 1: x_C 550, y_F 110. At θ 45° the oblique section is 381.8 deep
// with 18.4 mm flanges; the top band's height R(5 / cos 22.5°) = 5 under the
// flange, the bottom's R(4 / cos 67.5°) = 11 above it, px(65) either way, 28
// px short of the centre line; the plate shifted by t_p / tan θ = 6 (h_po 6:
// px 6 < 13; h_pu 0 < 4) leaves no outer band. Web: 6 px bands beside
// px(4), centred on 128 + R((381.8 + 24 - 36.8 - 24)/2) = 301, 65 px either
// way. θ = 0: the faces above the flanges meet at 180° (cos 90°): those bands
// are left out; the ones under are R(5) and R(4) high, the bottom one under
// the beam (270) where the plate reaches 6 below it.
TEST_F(FaceViewWeldsTest, DiagonalCornerAngles) {
  struct Case {
    double theta;
    Px_Lines bands;
  };
  const Case cases[] = {
      {45,
       {Band(485, 128, 522, 133), Band(578, 128, 615, 133), Band(485, 463, 522, 474),
        Band(578, 463, 615, 474), Band(540, 236, 546, 366), Band(554, 236, 560, 366)}},
      {0,
       {Band(485, 123, 522, 128), Band(578, 123, 615, 128), Band(485, 380, 615, 384),
        Band(540, 180, 546, 310), Band(554, 180, 560, 310)}}};
  for (const Case &c : cases) {
    Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    g->Sides = SIDES_RIGHT;
    g->Side[0].Weld_Flange_Top.a = 5;
    g->Side[0].Connection_Angle = c.theta;
    EXPECT_EQ(Bands(g, 1.0), c.bands) << c.theta;
  }
}

// Variant-2 T-joint (IPE 360 over an HE 300 A, end plate 25 x 300, bottom
// weld 7 of 130 mm) at s 1: x_C 560, y_F 110. One band under the end plate
// at y_F + px(360) + px(25) = 495, R(7√2) = 10 high; without a length the
// smaller of b_p and b_c; a throat as thick as the flange (12.7) still
// draws, R(17.96) = 18 high.
TEST_F(FaceViewWeldsTest, VariantTwoBottomWeld) {
  struct Case {
    double a, l_w, b_p;
    Px_Lines bands;
  };
  const Case cases[] = {{7, 130, 300, {Band(495, 495, 625, 505)}},
                        {7, 0, 300, {Band(410, 495, 710, 505)}},
                        {7, 0, 200, {Band(460, 495, 660, 505)}},
                        {12.7, 130, 300, {Band(495, 495, 625, 513)}},
                        {12.8, 130, 300, {}}};
  for (const Case &c : cases) {
    Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &s = g->Side[0];
    s.Weld_Flange_Bottom.a = c.a;
    s.Weld_Flange_Bottom.l_w = c.l_w;
    s.End_Plate.b = c.b_p;
    const Px_Lines calls = Weld_Calls(g, 1.0);
    EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Grey_Blue), c.bands) << c.a << " " << c.l_w;
    // A horizontal beam shows no column between its flanges.
    EXPECT_TRUE(Fills_In(calls, UI_Palette.UI_Pale_Blue).empty());
  }
  // The haunched T-joints draw the same: a variant-2 T-joint has no haunch.
  for (const char *name :
       {"tjoint_haunch_stiffened_154_01.INP", "tjoint_haunch_webplate_154_01.INP"}) {
    Read_Fixture(name, 154);
    EXPECT_EQ(Bands(&model->Geometry, 1.0), (Px_Lines{Band(495, 495, 625, 505)})) << name;
  }
}

// Inclined 10°: the column shows between the flanges, from px(12.7) = 13
// under y_F to 13 above the section's underside, px(85) either way; the band
// under the end plate is R(7 / cos 50°) = 11 high. A column narrower than the
// bottom flange (150) is widened to it over the band value, grey outside,
// black inside (the bottom weld left out here).
TEST_F(FaceViewWeldsTest, VariantTwoTJointColumnPieces) {
  Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  g->Side[0].Beam_Inclined = 1;
  g->Side[0].Beam_Angle = 10;
  Px_Lines calls = Weld_Calls(g, 1.0);
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Grey_Blue), (Px_Lines{Band(495, 495, 625, 506)}));
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Pale_Blue), (Px_Lines{Band(475, 123, 645, 457)}));
  EXPECT_EQ(Count(calls, "pxTkLn 475 123 475 457 1"), 1);

  g->Side[0].Beam_Inclined = 0;
  g->Side[0].Beam_Angle = 0;
  g->Column.Profile.b_fu = 150;
  g->Side[0].Weld_Flange_Bottom.a = 0;
  Weld_Calls(g, 1.0);
  Joint_Drawing.side[0].band = 100;
  calls = Record_Px([] { Draw_Face_View_Welds(); });
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Pale_Blue),
            (Px_Lines{Band(475, 495, 485, 595), Band(635, 495, 645, 595)}));
  EXPECT_EQ(Coloured_Lines(calls),
            (Px_Lines{Edge(UI_Palette.UI_Dark_Grey, 475), Edge(UI_Palette.UI_Black, 485),
                      Edge(UI_Palette.UI_Dark_Grey, 645), Edge(UI_Palette.UI_Black, 635)}));
}

// Variant-2 corners on the left (framecorner_left: IPE 360 under the head of
// an HE 300 A 290 deep, x_C 410 - px(150) = 260), inclined 10°: tan 10° =
// 0.1763, px(290·tan) = 51. Welded with a 16 x 200 tension plate, weld 5:
// its bands under the top flange from y_F + 51 - px(16·tan) 3 + 13 = 171,
// R(5 / cos 50°) = 8 high, from px(85) to px(4 + 18) = 22; the column between
// the flanges from 123 to 171; the bottom weld at y_F + 360, 11 high. With
// the end plate the column reaches 123 + 51 + 360 - R(360·cos² 10°) 349 +
// R(80·sin 10°) 14 = 199.
TEST_F(FaceViewWeldsTest, VariantTwoCornerColumnPieces) {
  Read_Fixture("framecorner_left_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Connection_Side &c = g->Side[1];
  c.Beam_Inclined = 1;
  c.Beam_Angle = 10;
  Px_Lines calls = Weld_Calls(g, 1.0);
  ASSERT_EQ(Face_View.k, 1);
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Grey_Blue), (Px_Lines{Band(195, 495, 325, 506)}));
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Pale_Blue), (Px_Lines{Band(175, 123, 345, 199)}));

  c.Connection_Kind = CONNECTION_WELDED;
  g->Tension_Plate.t = 16;
  g->Tension_Plate.b = 200;
  g->Tension_Plate_Weld_Flange = 5;
  calls = Weld_Calls(g, 1.0);
  EXPECT_EQ(
      Fills_In(calls, UI_Palette.UI_Grey_Blue),
      (Px_Lines{Band(195, 470, 325, 481), Band(175, 171, 238, 179), Band(282, 171, 345, 179)}));
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Pale_Blue), (Px_Lines{Band(175, 123, 345, 171)}));
  // A tension plate weld of 0.1 mm has no bands.
  g->Tension_Plate_Weld_Flange = 0.1;
  EXPECT_EQ(Fills_In(Weld_Calls(g, 1.0), UI_Palette.UI_Grey_Blue),
            (Px_Lines{Band(195, 470, 325, 481)}));
}

// A variant-2 corner with an end plate on a 20 mm head plate (horizontal
// beam, x_C 560): the head plate's edge from y_F + 13 down to half the
// bottom flange above the underside, 110 + 360 - R(6.35) = 464, light grey
// outlined black; the bottom weld's band under the end plate.
TEST_F(FaceViewWeldsTest, VariantTwoCornerHeadPlate) {
  Read_Fixture("framecorner_headplate_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  g->Sides = SIDES_RIGHT;
  const Px_Lines calls = Weld_Calls(g, 1.0);
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Light_Grey), (Px_Lines{Band(475, 123, 645, 464)}));
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Grey_Blue), (Px_Lines{Band(495, 495, 625, 505)}));
  EXPECT_TRUE(Fills_In(calls, UI_Palette.UI_Pale_Blue).empty());
}

// A variant-2 corner with a haunch under the end plate (welded haunch 250
// long at 20°, web 10, flange 170 x 15, weld 5: root 7.07): h_v R(91), the
// haunch flange's bands above its inner face at 110 + 360 + 91 - R(15 / cos
// 20°) 16 + 25 = 570, R(7 / cos 35°) = 9 high, from px(65) to px(5 + 7.07) =
// 12; the web weld's triangles of leg R(4√2) = 6 at x_C ∓ 5, y 495.
TEST_F(FaceViewWeldsTest, VariantTwoCornerHaunch) {
  Read_Fixture("framecorner_left_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Connection_Side &c = g->Side[1];
  c.Haunch_Present = 1;
  c.Haunch_Length = 250;
  c.Haunch_Angle = 20;
  c.Haunch_Web_Thickness = 10;
  c.Haunch_Flange_Width = 170;
  c.Haunch_Flange_Thickness = 15;
  c.Haunch_Rolled = 0;
  c.Haunch_Weld = 5;
  const Px_Lines calls = Weld_Calls(g, 1.0);
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Grey_Blue),
            (Px_Lines{Band(195, 561, 248, 570), Band(272, 561, 325, 570)}));
  EXPECT_EQ(Fills_In(calls, UI_Palette.UI_Dark_Grey),
            (Px_Lines{"pxFill 3 255 495 249 495 255 501", "pxFill 3 265 495 265 501 271 495"}));
  // A flange weld as thick as the haunch's flange is not a fillet weld.
  c.Weld_Flange_Bottom.a = 15;
  EXPECT_TRUE(Fills_In(Weld_Calls(g, 1.0), UI_Palette.UI_Grey_Blue).empty());
}

// The haunched variant-1 corner (rolled IPE 360, web 8, flanges 12.7, roots
// 18, on a 25 mm end plate; welded haunch at 10°, 176.3 deep, flange 12.7
// (12.9 upright), web 8, weld 4: root 5.66; section 536.3 deep) at s 1: x_C
// 560, y_F 110. The web weld (4, 130 long) keeps its pair on the beam's own
// web, centred on 123 + R((360 + 18 - 12.7 - 12.7 - 18)/2) = 290, 65 up and
// down; a second pair on the haunch's web from the beam's underside (470) to
// the haunch flange's root, 110 + 536 - 13 - 6 = 627. The bottom weld (7, 130
// long) on the haunch's flange: R(7 / cos 40°) = 9 above 646 - 13, from
// px(65) to px(4) + px(5.66) = 10. An end plate ending 400 below the beam's
// top cuts the haunch pair there and leaves out the flange bands it does not
// reach.
TEST_F(FaceViewWeldsTest, WebWeldOfARolledBeamWithAHaunch) {
  const Px_Lines beam = {Band(550, 225, 556, 355), Band(564, 225, 570, 355)};
  Read_Fixture("framecorner_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Px_Lines expected = {Band(495, 624, 550, 633), Band(570, 624, 625, 633)};
  expected.insert(expected.end(), beam.begin(), beam.end());
  expected.insert(expected.end(), {Band(550, 470, 556, 627), Band(564, 470, 570, 627)});
  EXPECT_EQ(Bands(g, 1.0), expected);

  Connection_Side &c = g->Side[0];
  c.End_Plate.l = 420;
  c.End_Plate_Overhang_Bottom = 420 - 20 - c.Connection_Section.h;
  expected = beam;
  expected.insert(expected.end(), {Band(550, 470, 556, 510), Band(564, 470, 570, 510)});
  EXPECT_EQ(Bands(g, 1.0), expected);
}

// The haunched beam of framecorner_154 on a column with haunches at both
// flanges (checked: the section 360 + 2·h_v deep, its top flange the upper
// haunch's, 12.7 / cos α_v), top weld 5 of 130 mm, at s 1: x_C 560, y_F 110.
// α_v 10° (h_v 176.3): above the upper haunch's flange φ 100°, R(5 / cos 50°)
// = 8 high; under it φ 80°, R(5 / cos 40°) = 7 from px(12.9) = 13, 10 px
// (px(4) + px(5.66)) short of the centre line. The bottom weld's bands above
// 110 + 713 - 13. The web bands: the beam's own pair centred on 110 + 176 +
// 13 + 167, its haunches' pairs from their flanges' roots to the beam. α_v
// 20° (h_v 364): steeper than 18°, no band above; under R(5 / cos 35°) = 6
// from px(13.5) = 14.
TEST_F(FaceViewWeldsTest, HaunchesAtBothFlanges) {
  struct Case {
    double alpha_v;
    Px_Lines bands;
  };
  const Case cases[] = {
      {10,
       {Band(495, 102, 625, 110), Band(495, 123, 550, 130), Band(570, 123, 625, 130),
        Band(495, 801, 550, 810), Band(570, 801, 625, 810), Band(550, 401, 556, 531),
        Band(564, 401, 570, 531), Band(550, 646, 556, 804), Band(564, 646, 570, 804),
        Band(550, 129, 556, 286), Band(564, 129, 570, 286)}},
      {20,
       {Band(495, 124, 550, 130), Band(570, 124, 625, 130), Band(495, 1175, 550, 1184),
        Band(570, 1175, 625, 1184), Band(550, 589, 556, 719), Band(564, 589, 570, 719),
        Band(550, 834, 556, 1178), Band(564, 834, 570, 1178), Band(550, 130, 556, 474),
        Band(564, 130, 570, 474)}}};
  for (const Case &c : cases) {
    Read_Fixture("framecorner_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    g->Configuration = JOINT_BEAM_TO_COLUMN;
    Connection_Side &s = g->Side[0];
    s.Haunch_Both_Sides = 1;
    s.Haunch_Angle = c.alpha_v;
    s.Weld_Flange_Top.a = 5;
    Check_Joint_Data(g, 0, nullptr, 0, 0);
    ASSERT_EQ(s.Haunch_Both_Sides, 1);
    EXPECT_EQ(Bands(g, 1.0), c.bands) << c.alpha_v;
  }
}

} // namespace
