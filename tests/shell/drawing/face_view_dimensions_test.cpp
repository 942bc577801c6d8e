// The face view's dimensions and a tension plate's bolts: pixel tables of
// the end plate's chains, a diagonal corner's heights, the flange angles and
// a welded variant-2 corner, the label sets each case draws, and the two
// bolts of a variant-1 corner's head plate acting as tension plate.
//
// The blocks are run on a face view laid out by hand (s 1 px/mm in
// (0, 0, 900, 800): x_C 450, y_F 150), so every expected pixel follows from
// the block's own formulas with px(L) = Round_To_Int(s·L), which rounds up
// from 4/9. Dimension texts stand (placement 0) at the line's middle less
// 3 px a character, 2 px above it, (placement 1) 4 px right of the line and
// 3 px below its middle.
#include <cmath>
#include <string>
#include <vector>

#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

std::vector<std::string> Texts(const Px_Lines &lines) {
  std::vector<std::string> texts;
  for (const std::string &l : Px_Calls(lines, {"pxText"})) {
    const size_t a = l.find('"'), b = l.rfind('"');
    texts.push_back(l.substr(a + 1, b - a - 1));
  }
  return texts;
}

// Whether the lines hold part as one unbroken run.
bool Holds_Run(const Px_Lines &lines, const Px_Lines &part) {
  if (part.empty() || part.size() > lines.size()) return false;
  for (size_t i = 0; i + part.size() <= lines.size(); ++i)
    if (std::equal(part.begin(), part.end(), lines.begin() + static_cast<long>(i))) return true;
  return false;
}

class FaceViewDimensionsTest : public JointScreenTest {
protected:
  // Draws the fixture's elevation for the frame values (scale, rectangle,
  // mode flags), then lays out side k's face view at (450, 150) with the
  // side's connection section and its end-plate projections, 300 mm wide.
  void Lay_Out(int k = 0) {
    Joint_Geometry_Block *g = &model->Geometry;
    ASSERT_GT(Draw(0, 0, 900, 800, 1.0, g), 0);
    const Connection_Side *c = &g->Side[k];
    Face_View_Side_Values &F = Face_View;
    F = Face_View_Side_Values();
    F.k = k;
    F.side = c;
    F.section = c->Connection_Section;
    F.h = c->Connection_Section.h;
    F.t_w = c->Connection_Section.t_w;
    F.b_o = c->Connection_Section.b_fo;
    F.t_fo = c->Connection_Section.t_fo;
    F.b_u = c->Connection_Section.b_fu;
    F.t_fu = c->Connection_Section.t_fu;
    F.h_po = c->End_Plate_Overhang_Top;
    F.h_pu = c->End_Plate_Overhang_Bottom;
    F.w = 300;
    F.x_C = 450;
    F.y_F = 150;
    // The view stands over the elevation drawn for the frame values: what
    // the elevation left for its labels to keep clear of is not there.
    Joint_Drawing.mark_count = 0;
  }
  Px_Lines Dimensions() {
    return Record_Px([] { Draw_Face_View_Dimensions(); });
  }
  void Expect_Lines(const Px_Lines &got, const std::vector<std::string> &expected) {
    for (const std::string &l : expected)
      EXPECT_TRUE(std::find(got.begin(), got.end(), l) != got.end()) << l;
  }
};

// POS1's plate 300 wide, e_2 40, w_2 70: x_l = 450 - 150 = 300, x_r = 600;
// the chain on y1 - 35 = 765 with extension lines 755-775, the width on
// y1 - 15 = 785 (775-795). Inner bolts at x_C ∓ (300 - 80 - 140)/2 = 410,
// 490: nothing is dimensioned between them.
TEST_F(FaceViewDimensionsTest, EndPlateChainsShowEdgeAndBoltDistancesAndWidth) {
  const std::vector<std::string> edges_and_width = {
      "pxTkLn 300 755 300 775 1", "pxTkLn 340 755 340 775 1", "pxTkLn 300 765 340 765 1",
      "pxText 314 763 \"e2\" 2", "pxTkLn 600 755 600 775 1", "pxTkLn 560 755 560 775 1",
      "pxTkLn 600 765 560 765 1", "pxText 574 763 \"e2\" 2", "pxTkLn 300 775 300 795 1",
      "pxTkLn 600 775 600 795 1", "pxTkLn 300 785 600 785 1",
      // The descender of "p" keeps off its line: base line 785 - 4.
      "pxText 444 781 \"bp\" 2"};
  const struct {
    int bolts_per_row;
    std::vector<std::string> texts;
  } cases[] = {{2, {"e2", "e2", "bp"}}, {4, {"e2", "w2", "e2", "w2", "bp"}}};
  for (const auto &t : cases) {
    SCOPED_TRACE(t.bolts_per_row);
    Read_Fixture("pos1_four_bolts_153_01.INP", 153);
    Connection_Side &c = model->Geometry.Side[0];
    ASSERT_DOUBLE_EQ(c.End_Plate.b, 300);
    ASSERT_DOUBLE_EQ(c.Edge_E2, 40);
    ASSERT_DOUBLE_EQ(c.Bolt_Spacing_W2, 70);
    c.Bolts_Per_Row = t.bolts_per_row;
    Lay_Out();
    const Px_Lines got = Dimensions();
    EXPECT_EQ(Texts(got), t.texts);
    Expect_Lines(got, edges_and_width);
    // w2 from the edge bolt inwards on both sides, one new extension line
    // each (x_l + 40 + 70 = 410, x_r - 40 - 70 = 490).
    const bool four = t.bolts_per_row == 4;
    const std::vector<std::string> w2 = {"pxTkLn 410 755 410 775 1", "pxTkLn 340 765 410 765 1",
                                         "pxText 369 763 \"w2\" 2",  "pxTkLn 490 755 490 775 1",
                                         "pxTkLn 560 765 490 765 1", "pxText 519 763 \"w2\" 2"};
    for (const std::string &l : w2)
      EXPECT_EQ(std::count(got.begin(), got.end(), l), four ? 1 : 0) << l;
    // The extension line where e2 and w2 meet stands once.
    for (const char *l : {"pxTkLn 340 755 340 775 1", "pxTkLn 560 755 560 775 1"})
      EXPECT_EQ(std::count(got.begin(), got.end(), l), 1) << l;
    // Nothing spans the two inner bolts.
    EXPECT_EQ(std::count(got.begin(), got.end(), "pxTkLn 410 765 490 765 1"), 0);
  }
}

// A diagonal corner with an end plate 340 wide (wider than the column's
// and the section's flanges): x_e = 450 - 170 = 280. The face view's
// projections (already shifted by the mitre) h_po 60, h_pu 20 below the
// section's 400: the plate's top at 90, the section's foot at 550. e_o 40,
// rows 100, 80 apart.
TEST_F(FaceViewDimensionsTest, DiagonalCornerChainsTheHeightsOfItsEndPlate) {
  const struct {
    int rows;
    std::vector<std::string> heights;
  } cases[] = {{1, {"hpo", "hpu", "eo"}},
               {3, {"hpo", "hpu", "eo", "p1-2", "p2-3"}},
               // A count beyond the arrays' room draws their 20 rows only.
               {99, {}}};
  for (const auto &t : cases) {
    SCOPED_TRACE(t.rows);
    Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
    Connection_Side &c = model->Geometry.Side[0];
    c.Connection_Kind = CONNECTION_END_PLATE;
    c.End_Plate.b = 340;
    c.Edge_Eo = 40;
    c.Row_Count = t.rows;
    for (double &p : c.Row_Spacing) p = 10;
    c.Row_Spacing[0] = 100, c.Row_Spacing[1] = 80;
    Lay_Out();
    ASSERT_EQ(Joint_Drawing.corner_3, 1);
    Joint_Drawing.b_u = 300;
    Face_View.h = 400, Face_View.b_o = Face_View.b_u = 200;
    Face_View.h_po = 60, Face_View.h_pu = 20;
    const Px_Lines got = Dimensions();
    std::vector<std::string> texts = Texts(got);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
              (std::vector<std::string>{"e2", "e2", "bp"}));
    texts.erase(texts.begin(), texts.begin() + 3);
    if (t.rows == 99) {
      // The 20 rows' spacings on the line at 220: after p1-2 and p2-3 (to
      // y 310) the 17 of 10 mm (10 px), whose labels find no clear place
      // beside ticks 10 px apart and may be left out.
      int spacings = 0;
      for (int y = 310; y < 310 + 17 * 10; y += 10)
        spacings +=
            Count(got, "pxTkLn 220 " + std::to_string(y) + " 220 " + std::to_string(y + 10) + " 1");
      EXPECT_EQ(spacings, 17);
      ASSERT_GE(texts.size(), 3u);
      EXPECT_LE(texts.size(), 3u + 19u);
      EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
                (std::vector<std::string>{"hpo", "hpu", "eo"}));
      continue;
    }
    EXPECT_EQ(texts, t.heights);
    Expect_Lines(got, {// hpo: extension lines 240-260, the line at 250.
                       "pxTkLn 240 90 260 90 1", "pxTkLn 240 150 260 150 1",
                       "pxTkLn 250 90 250 150 1", "pxText 254 123 \"hpo\" 3",
                       // hpu from Y_B = 150 + 400 over 20.
                       "pxTkLn 240 550 260 550 1", "pxTkLn 240 570 260 570 1",
                       "pxTkLn 250 550 250 570 1", "pxText 254 563 \"hpu\" 3",
                       // eo: extension lines 210-230, the line at 220.
                       "pxTkLn 210 90 230 90 1", "pxTkLn 210 130 230 130 1",
                       "pxTkLn 220 90 220 130 1", "pxText 224 113 \"eo\" 2"});
    if (t.rows == 3)
      Expect_Lines(got, {"pxTkLn 210 230 230 230 1", "pxTkLn 220 130 220 230 1",
                         "pxText 224 183 \"p1-2\" 4", "pxTkLn 210 310 230 310 1",
                         "pxTkLn 220 230 220 310 1", "pxText 224 273 \"p2-3\" 4"});
  }
}

// The flange-angle fixture: angles 180 long with e_2 35, the leg at the
// column 90 wide, IPE 300: Y_a = 150 + 300 + 90 = 540, x_l = 360; the edge
// distances on Y_a + 20 (ticks 550-570), the length on Y_a + 40 (570-590).
TEST_F(FaceViewDimensionsTest, FlangeAnglesShowEdgeDistancesAndLengthBelowTheBottomAngle) {
  Read_Fixture("flangeangles_153_01.INP");
  Connection_Side &c = model->Geometry.Side[0];
  ASSERT_EQ(c.Connection_Kind, CONNECTION_FLANGE_ANGLES);
  ASSERT_DOUBLE_EQ(c.Angle_Length, 180);
  ASSERT_DOUBLE_EQ(c.Edge_E2, 35);
  c.Angle.b_fo = 90;
  Lay_Out();
  Face_View.h = 300;
  const Px_Lines got = Dimensions();
  EXPECT_EQ(Texts(got), (std::vector<std::string>{"e2", "e2", "ba"}));
  Expect_Lines(got,
               {"pxTkLn 360 550 360 570 1", "pxTkLn 395 550 395 570 1", "pxTkLn 360 560 395 560 1",
                "pxText 371 558 \"e2\" 2",
                // x_q = 450 + 90 - 35.
                "pxTkLn 505 550 505 570 1", "pxTkLn 540 550 540 570 1", "pxTkLn 505 560 540 560 1",
                "pxText 516 558 \"e2\" 2", "pxTkLn 360 570 360 590 1", "pxTkLn 540 570 540 590 1",
                "pxTkLn 360 580 540 580 1", "pxText 444 578 \"ba\" 2"});
}

// A welded variant-2 corner: section 360 deep, tension plate 240 wide
// across the section's middle (Y_m = 150 + 180). With a haunch (web 8,
// flange 180 x 12, L_v 200 at α_v 45° on a level beam: h_v 200): Y_w =
// 510 + 100, Y_v = 710, x_e = 450 - 150 = 300.
TEST_F(FaceViewDimensionsTest, WeldedHorizontalCornerShowsTensionPlateAndHaunch) {
  for (int haunch : {0, 1}) {
    SCOPED_TRACE(haunch);
    Read_Fixture("framecorner_headplate_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &c = g->Side[0];
    c.Connection_Kind = CONNECTION_WELDED;
    c.Haunch_Length = 200;
    c.Haunch_Web_Thickness = 8;
    c.Haunch_Flange_Width = 180;
    c.Haunch_Flange_Thickness = 12;
    Lay_Out();
    ASSERT_EQ(Joint_Drawing.corner_2, 1);
    Face_View.tension_plate.b = 240;
    Face_View.h = 360;
    Face_View.haunch = haunch;
    Face_View.alpha_b = 0;
    Face_View.alpha_v = 45 * Drawing_Deg;
    const Px_Lines got = Dimensions();
    Expect_Lines(got, {"pxTkLn 330 320 330 340 1", "pxTkLn 570 320 570 340 1",
                       "pxTkLn 330 330 570 330 1", "pxText 444 328 \"bz\" 2"});
    if (!haunch) {
      EXPECT_EQ(Texts(got), (std::vector<std::string>{"bz"}));
      continue;
    }
    EXPECT_EQ(Texts(got), (std::vector<std::string>{"bz", "tw,v", "bf,v", "tf,v"}));
    Expect_Lines(
        got,
        {"pxTkLn 446 600 446 620 1", "pxTkLn 454 600 454 620 1", "pxTkLn 446 610 454 610 1",
         "pxText 438 596 \"tw,v\" 4" /* wider than its 8 px: above the ticks, 610 - 10 - 1 - 3 */,
         "pxTkLn 360 720 360 740 1", "pxTkLn 540 720 540 740 1", "pxTkLn 360 730 540 730 1",
         "pxText 438 726 \"bf,v\" 4" /* the comma's descender: 730 - 4 */,
         "pxTkLn 260 698 280 698 1", "pxTkLn 260 710 280 710 1", "pxTkLn 270 698 270 710 1",
         "pxText 282 707 \"tf,v\" 4" /* 12 px between ticks: past them, 270 + 12 */});
  }
}

// Connections the block has nothing for: a welded side that is no
// variant-2 corner, a cover-plate splice.
TEST_F(FaceViewDimensionsTest, OtherConnectionsDrawNoDimensions) {
  const struct {
    const char *fixture;
    int version;
  } cases[] = {{"welded_153_01.INP", 153}, {"coverplate_165_01.INP", 165}};
  for (const auto &t : cases) {
    SCOPED_TRACE(t.fixture);
    Read_Fixture(t.fixture, t.version);
    Lay_Out();
    EXPECT_TRUE(Texts(Dimensions()).empty());
  }
}

// The strap corner's head plate 20 thick, 300 wide, its bolts e_z2 60 from
// the edges: x 600 - 60 = 540 and 300 + 60 = 360, shanks from y_F - 20 to
// y_F + px(t_fo 12.7) = 163. Y_e = 150 - px(20 / cos α_b) - k'; the strap's
// own bolt (head 15) when sized, else the side's (head 17); at α_b 30°
// px(23.09) = 23.
TEST_F(FaceViewDimensionsTest, TensionPlateBoltsStandWithTheirEdgeDistances) {
  const struct {
    bool strap_bolt;
    double alpha_deg;
    int Y_e;
  } cases[] = {{true, 0, 115}, {false, 0, 113}, {true, 30, 112}};
  for (const auto &t : cases) {
    SCOPED_TRACE(t.Y_e);
    Read_Fixture("framecorner_strap_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    ASSERT_TRUE(g->Tension_Strap);
    g->Head_Plate_Thickness = 20;
    g->Strap_Width = 300;
    g->Strap_Edge_E2 = 60;
    g->Side[0].Bolt.t_k = 17;
    g->Strap_Bolt = g->Side[0].Bolt;
    g->Strap_Bolt.t_k = 15;
    if (!t.strap_bolt) g->Strap_Bolt.d = 0;
    Lay_Out();
    ASSERT_EQ(Joint_Drawing.corner_1, 1);
    Face_View.t_fo = 12.7;
    Face_View.alpha_b = t.alpha_deg * Drawing_Deg;
    const Px_Lines got = Record_Px([] { Draw_Face_View_Tension_Plate_Bolts(); });
    EXPECT_EQ(Texts(got), (std::vector<std::string>{"ez2", "ez2"}));
    int b[7];
    Bolt_Pixel_Sizes(t.strap_bolt ? g->Strap_Bolt : g->Side[0].Bolt, b);
    ASSERT_EQ(b[2], t.strap_bolt ? 15 : 17);
    for (int x : {540, 360}) {
      const Px_Lines bolt = Record_Px([&] {
        Draw_Screen_Bolt_Elevation(x, 130, x, 163, b[0], b[1], b[2], b[3], b[4], b[5], b[6], 1,
                                   UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
      });
      EXPECT_TRUE(Holds_Run(got, bolt)) << x;
    }
    const int Y = t.Y_e;
    auto L = [](int x1, int y1, int x2, int y2) {
      return "pxTkLn " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
             " " + std::to_string(y2) + " 1";
    };
    Expect_Lines(got, {L(600, Y - 20, 600, Y), L(540, Y - 20, 540, Y), L(600, Y - 10, 540, Y - 10),
                       "pxText 561 " + std::to_string(Y - 12) + " \"ez2\" 3",
                       L(300, Y - 20, 300, Y), L(360, Y - 20, 360, Y), L(360, Y - 10, 300, Y - 10),
                       "pxText 321 " + std::to_string(Y - 12) + " \"ez2\" 3"});
  }
}

// Only a variant-1 corner whose head plate (thicker than 0.1 mm, with
// rows) acts as tension plate, on an end-plate side, has these bolts.
TEST_F(FaceViewDimensionsTest, TensionPlateBoltsOnlyInAStrapCornerOfVariantOne) {
  const struct {
    const char *fixture;
    int strap, kind;
    double t_k;
    int rows;
  } cases[] = {{"framecorner_headplate_154_01.INP", -1, -1, -1, -1},        // effective head plate
               {"framecorner_strap_horizontal_154_01.INP", -1, -1, -1, -1}, // variant 2
               {"framecorner_strap_154_01.INP", 0, -1, -1, -1},
               {"framecorner_strap_154_01.INP", -1, CONNECTION_WELDED, -1, -1},
               {"framecorner_strap_154_01.INP", -1, -1, 0.1, -1},
               {"framecorner_strap_154_01.INP", -1, -1, -1, 0}};
  for (const auto &t : cases) {
    SCOPED_TRACE(std::string(t.fixture) + " " + std::to_string(t.strap) + " " +
                 std::to_string(t.kind));
    Read_Fixture(t.fixture, 154);
    Joint_Geometry_Block *g = &model->Geometry;
    if (t.strap >= 0) g->Tension_Strap = t.strap;
    if (t.kind >= 0) g->Side[0].Connection_Kind = t.kind;
    if (t.t_k >= 0) g->Head_Plate_Thickness = t.t_k;
    if (t.rows >= 0) g->Strap_Row_Count = t.rows;
    Lay_Out();
    EXPECT_TRUE(Record_Px([] { Draw_Face_View_Tension_Plate_Bolts(); }).empty());
  }
}

// The face-view pass runs both blocks with the values it lays out: at
// 0.5 px/mm in (0, 0, 900, 600) without the fit, the right view centred on
// x_C = 10 + px(w / 2) = 85 (w 300) with its top line y_F = 10. Mode 1
// draws no face view.
//  - POS1 with four bolts: x_l 10, e_2 20, w_2 35, x_r 160; chain on 565,
//    width on 585.
//  - Flange angles (IPE 300, leg at the column 90, length 180, e_2 35):
//    Y_a = 10 + 150 + 45, x_l = 85 - 45 = 40, px(17.5) = 18, x_q = 112.
//  - Welded variant-2 corner: the column's tension plate 300 wide across
//    Y_m = 10 + px(180) = 100.
//  - Strap corner: head plate 20 thick, b_k 170 (half px(85) = 43), e_z2 50
//    (25), the strap's M24 with head 15 (8): bolts at 128 - 25 = 103 and
//    42 + 25 = 67 from y_F - 10 to y_F + px(12.7) = 16, Y_e = 10 - 10 - 8.
TEST_F(FaceViewDimensionsTest, FaceViewPassDrawsTheDimensionsOfItsConnection) {
  const struct {
    const char *fixture;
    int version, kind;
    std::vector<std::string> lines;
  } cases[] = {{"pos1_four_bolts_153_01.INP",
                153,
                -1,
                {"pxText 14 553 \"e2\" 2", "pxText 41 563 \"w2\" 2", "pxText 144 553 \"e2\" 2",
                 "pxText 116 563 \"w2\" 2", "pxTkLn 10 585 160 585 1",
                 "pxText 79 581 \"bp\" 2" /* descender: 585 - 4 */}},
               {"flangeangles_153_01.INP",
                153,
                -1,
                // e2 (14 px) cannot stand clear of the end circles 18 px
                // apart, nor above or below its ticks beside the angle and
                // "ba"'s line: each takes the nearest clear place around its
                // dimension.
                {"pxTkLn 40 225 58 225 1", "pxText 68 222 \"e2\" 2", "pxTkLn 112 225 130 225 1",
                 "pxText 133 213 \"e2\" 2", "pxTkLn 40 245 130 245 1", "pxText 79 243 \"ba\" 2"}},
               {"framecorner_headplate_154_01.INP",
                154,
                CONNECTION_WELDED,
                {"pxTkLn 10 100 160 100 1", "pxText 90 98 \"bz\" 2"}},
               {"framecorner_strap_154_01.INP",
                154,
                -1,
                {"pxTkLn 128 -18 103 -18 1", "pxText 106 -31 \"ez2\" 3", "pxTkLn 67 -18 42 -18 1",
                 "pxText 45 -31 \"ez2\" 3"}}};
  for (const auto &t : cases)
    for (int mode : {0, 1}) {
      SCOPED_TRACE(std::string(t.fixture) + " mode " + std::to_string(mode));
      Read_Fixture(t.fixture, t.version);
      Joint_Geometry_Block *g = &model->Geometry;
      if (t.kind >= 0) g->Side[0].Connection_Kind = t.kind;
      Set_Joint_Drawing_Mode(mode, 2);
      ASSERT_GT(Draw(0, 0, 900, 600, 0.5, g), 0);
      for (const std::string &l : t.lines) EXPECT_EQ(Count(lines, l), mode == 0 ? 1 : 0) << l;
    }
  // The strap corner's two bolts through head plate and beam flange.
  Read_Fixture("framecorner_strap_154_01.INP", 154);
  Set_Joint_Drawing_Mode(0, 2);
  ASSERT_GT(Draw(0, 0, 900, 600, 0.5, &model->Geometry), 0);
  int b[7];
  Bolt_Pixel_Sizes(model->Geometry.Strap_Bolt, b);
  for (int x : {103, 67}) {
    const Px_Lines bolt = Record_Px([&] {
      Draw_Screen_Bolt_Elevation(x, 0, x, 16, b[0], b[1], b[2], b[3], b[4], b[5], b[6], 1,
                                 UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
    });
    EXPECT_TRUE(Holds_Run(lines, bolt)) << x;
  }
}

} // namespace
