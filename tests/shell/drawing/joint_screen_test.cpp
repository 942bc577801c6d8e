// The joint drawing's frame and its column and beam blocks, from the px
// calls they make: the fit, the profile check, the refused rectangles and a
// sweep over every fixture joint.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "platform/orvantwin/zekframe.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

TEST_F(JointScreenTest, GivenScaleStartsAtTheMarginAndDrawsTheColumnToScale) {
  // HE 280 A at 0.285 px/mm: 270 mm are 77 px, the 13 mm flanges 4 px; the
  // reference lines lie 10 px inside the rectangle.
  Joint_Geometry_Block *g = Plain_Joint();
  EXPECT_EQ(Draw(100, 100, 700, 500, 0.285, g), 400);
  EXPECT_TRUE(Has_Line("pxRect 100 100 700 500"));
  EXPECT_TRUE(Has_Line("pxFill 4 110 110 110 490 33 490 33 110"));
  EXPECT_TRUE(Has_Line("pxRect 106 110 110 490")); // near flange t_u
  EXPECT_TRUE(Has_Line("pxRect 33 110 37 490"));   // far flange t_o
  // A column that runs on has no top line.
  for (const std::string &l : Px_Calls(lines, {"pxTkLn"})) EXPECT_NE(l, "pxTkLn 110 110 33 110 1");
}

TEST_F(JointScreenTest, ThickFlangeIsTheLeftOneOnEitherSide) {
  Joint_Geometry_Block *g = Plain_Joint();
  g->Column.Profile.t_fo = 30;
  Draw(100, 100, 700, 500, 0.285, g);
  EXPECT_TRUE(Has_Line("pxRect 33 110 42 490")); // t_o 30 mm = 9 px on the left
  g->Sides = SIDES_LEFT;
  Draw(100, 100, 700, 500, 0.285, g);
  // Left side: the column lies right of x_R, its near (left) flange is t_o.
  EXPECT_TRUE(Has_Line("pxRect 110 110 119 490"));
  EXPECT_TRUE(Has_Line("pxRect 183 110 187 490"));
}

// The fits of the extent pass: the result is the used height.
struct Fit_Case {
  const char *what;
  int x1, y1;
  int sides, drawing_sides;
  double angle, rib, offset;
  int expected;
};

TEST_F(JointScreenTest, FitFollowsTheExtentOfTheJoint) {
  const Fit_Case cases[] = {
      // W 560, H 670 at 1 px/mm.
      {"plain", 580, 690, SIDES_RIGHT, 2, 0, 0, 0, 690},
      // Narrower in proportion: x1 keeps, y1 comes up (s 0.5).
      {"tall rectangle", 300, 1000, SIDES_RIGHT, 2, 0, 0, 0, 355},
      // Wider rectangle: y1 stays.
      {"wide rectangle", 2000, 690, SIDES_RIGHT, 2, 0, 0, 0, 690},
      // Ribs l_R 300, b_R 150: W 740, H 950.
      {"ribs", 760, 3000, SIDES_RIGHT, 2, 0, 300, 0, 970},
      // +40°: T 226.56, B 276.56; -40°: B 226.56; ±20° changes nothing.
      {"+40", 580, 3000, SIDES_RIGHT, 2, 40, 0, 0, 823},
      {"-40", 580, 3000, SIDES_RIGHT, 2, -40, 0, 0, 732},
      {"+20", 580, 3000, SIDES_RIGHT, 2, 20, 0, 0, 690},
      {"-20", 580, 3000, SIDES_RIGHT, 2, -20, 0, 0, 690},
      // Both sides: W 850; d +50 makes the drawing 50 mm taller.
      {"d +50", 870, 3000, SIDES_BOTH, 2, 0, 0, 50, 740},
      {"d -50", 870, 3000, SIDES_BOTH, 2, 0, 0, -50, 740},
      {"side 0 of two keeps the room", 870, 3000, SIDES_BOTH, 0, 0, 0, 0, 690},
  };
  for (const Fit_Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Plain_Joint();
    g->Sides = c.sides;
    g->Beam_Top_Offset = c.offset;
    for (Connection_Side &s : g->Side) {
      s.Beam_Inclined = c.angle != 0;
      s.Beam_Angle = c.angle;
      s.Rib = c.rib > 0;
      s.Rib_Position = RIB_BOTH;
      s.Rib_Plate.l = c.rib;
      s.Rib_Plate.b = c.rib / 2;
    }
    Set_Joint_Drawing_Mode(1, c.drawing_sides);
    EXPECT_EQ(Draw(0, 0, c.x1, c.y1, 0.0, g), c.expected);
  }
}

TEST_F(JointScreenTest, DiagonalCornerGrowsFortyPixelsBelowTheFit) {
  // The diagonal corner fits the full height of 600 x 400 and returns 440,
  // the background 440 high, below the rectangle.
  Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  ASSERT_EQ(g->Variant, VARIANT_DIAGONAL);
  EXPECT_EQ(Draw(0, 0, 600, 400, 0.0, g), 440);
  const Px_Lines rects = Px_Calls(lines, {"pxRect"});
  ASSERT_FALSE(rects.empty());
  const std::vector<long> box = Numbers(rects[0]);
  ASSERT_EQ(box.size(), 4u);
  EXPECT_EQ(box[1], 0);
  EXPECT_EQ(box[3], 440);
  EXPECT_LT(box[2], 600); // height-bound: x1 came in
}

TEST_F(JointScreenTest, PlainJointSitsInItsRectangle) {
  // X0 270 mm at 1 px/mm: the right column face at 280, the far face at 10;
  // the column reaches from the top margin to the bottom margin.
  Joint_Geometry_Block *g = Plain_Joint();
  EXPECT_EQ(Draw(0, 0, 580, 690, 0.0, g), 690);
  EXPECT_TRUE(Has_Line("pxRect 0 0 580 690"));
  EXPECT_TRUE(Has_Line("pxFill 4 280 10 280 680 10 680 10 10"));
  // The beam starts at the end plate's outer face, 20 px right of the column.
  EXPECT_TRUE(Has_Line("pxTkLn 300 195 300 495 1"));
}

TEST_F(JointScreenTest, SideZeroOfTwoLeavesTheLeftRoomEmpty) {
  Joint_Geometry_Block *g = Plain_Joint();
  g->Sides = SIDES_BOTH;
  Set_Joint_Drawing_Mode(1, 0);
  ASSERT_EQ(Draw(0, 0, 870, 3000, 0.0, g), 690);
  // Right face at 10 + 290 + 270 = 570, left face at 300: nothing of the
  // left beam left of it.
  EXPECT_TRUE(Has_Line("pxFill 4 570 10 570 680 300 680 300 10"));
  for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn"})) {
    const std::vector<long> n = Numbers(l);
    const size_t first = l.compare(0, 6, "pxFill") == 0 ? 1 : 0;
    for (size_t i = first; i + 1 < n.size(); i += 2) EXPECT_GE(n[i], 300) << l;
  }
}

TEST_F(JointScreenTest, LeftBeamOfTwoLiesLowerByTheOffset) {
  Joint_Geometry_Block *g = Plain_Joint();
  g->Sides = SIDES_BOTH;
  g->Beam_Top_Offset = 50;
  ASSERT_EQ(Draw(0, 0, 870, 3000, 0.0, g), 740);
  // Right beam top at 10 + 185, the left one 50 px lower; the beam end lines
  // stand at the end plates' outer faces (590 right, 280 left).
  EXPECT_TRUE(Has_Line("pxTkLn 590 195 590 495 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 280 245 280 545 1"));
}

TEST_F(JointScreenTest, TubeColumnCannotBeDrawn) {
  Joint_Geometry_Block *g = Plain_Joint();
  Profile_Record &p = g->Column.Profile;
  p.type = PROFILE_TYPE_TUBE;
  p.profile_class = PROFILE_CLASS_CATALOGUE;
  std::memset(p.name, ' ', PROFILE_NAME_SIZE - 1);
  p.name[PROFILE_NAME_SIZE - 1] = 0;
  std::memcpy(p.name, "RO 219.1x10", 11);
  EXPECT_EQ(Draw(0, 0, 600, 400, 0.0, g), 0);
  EXPECT_TRUE(Has_Line(Px_Fgc(UI_Palette.UI_Red)));
  const Px_Lines texts = Px_Calls(lines, {"pxBTxt"});
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].compare(0, 56, "pxBTxt 0 0 600 400 \"Der Anschluss kann mit diesem Profil"), 0)
      << texts[0];
  EXPECT_NE(texts[0].find(" 60 192"), std::string::npos);
  EXPECT_EQ(texts[1], "pxBTxt 0 40 600 400 \"RO 219.1x10\" -1 192");
  EXPECT_TRUE(Px_Calls(lines, {"pxRect", "pxFill", "pxTkLn"}).empty());
}

TEST_F(JointScreenTest, TooSmallDrawingOrRectangleDrawsNothing) {
  Joint_Geometry_Block *g = Plain_Joint();
  // Rectangles of 20 px or less across leave no room inside the margins.
  EXPECT_EQ(Draw(0, 0, 20, 400, 0.0, g), 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Draw(0, 0, 400, 15, 0.0, g), 0);
  EXPECT_TRUE(lines.empty());
  // W below 1 mm: a 0.4 mm column with a welded beam of its length.
  g->Column.Profile.h = 0.4;
  g->Side[0].Connection_Kind = CONNECTION_WELDED;
  g->Side[0].Beam.h = g->Side[0].Connection_Section.h = 0.4;
  g->Side[0].Weld_Flange_Bottom.a = 0;
  EXPECT_EQ(Draw(0, 0, 600, 400, 0.0, g), 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(JointScreenTest, HaunchOfNoDepthHasNoFigure) {
  // Haunch angle equal to the beam angle: depth 0, so no haunch triangle;
  // the beam still ends in its long cut.
  Joint_Geometry_Block *g = Plain_Joint();
  Connection_Side &c = g->Side[0];
  c.Haunch_Present = 1;
  c.Haunch_Length = 300;
  c.Haunch_Angle = 0;
  c.Haunch_Flange_Thickness = 10;
  EXPECT_GT(Draw(0, 0, 900, 700, 0.0, g), 0);
  EXPECT_TRUE(Px_Calls(lines, {"pxFill 3"}).empty());
  for (const std::string &l : Px_Calls(lines, {"pxFill"}))
    EXPECT_EQ(l.find("pxFill 3 "), std::string::npos);
}

TEST_F(JointScreenTest, InclinedBottomFlangeIsThickerAtTheRightBeamEnd) {
  // 3 px/mm, t_f,u = t_f,u' = 13.7, α_b 10°: 13.7 / cos 10° gives 42 px at
  // the right beam's end, the plain 13.7 gives 41 px at the left one's. The
  // beams end at the end plates' faces, 60 px off the column faces; the
  // vertical depth 300 / cos 10° is 914 px below the top reference 10.
  Joint_Geometry_Block *g = Plain_Joint();
  g->Sides = SIDES_BOTH;
  for (Connection_Side &c : g->Side) {
    c.Beam_Inclined = 1;
    c.Beam_Angle = 10;
    c.Beam.t_fu = c.Connection_Section.t_fu = 13.7;
  }
  Draw(0, 0, 900, 900, 3.0, g);
  EXPECT_TRUE(Has_Line("pxTkLn 70 924 70 882 1"));
  EXPECT_TRUE(Has_Line("pxTkLn -860 924 -860 883 1"));
}

// Every fixture joint in both modes and each side selection: every
// coordinate inside the used rectangle, the geometry untouched.
// The 270/300 joint at 1 px/mm in (400, 100, 1000, 800): x_R 410, y_T 110;
// stiffeners 10 mm thick, flange to flange (244 mm from x 397 to 153), welds
// a 5 (leg 7), upper one 5 mm below the beam's top edge, d_st 290.
Joint_Geometry_Block *Stiffened(Joint_Geometry_Block *g) {
  Column_Part &c = g->Column;
  c.Web_Plate_Count = 0;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 10;
  c.Transverse_Stiffener.l = 0;
  c.Stiffener_Weld_Flange = 5;
  c.Upper_Stiffener_Line = 5;
  c.Stiffener_Distance = 290;
  c.Stiffeners_Full_Depth = 0;
  c.Stiffener_Distance_Top = c.Stiffener_Distance_Bottom = 0;
  for (Connection_Side &s : g->Side) s.Connection_Stiffeners = 0;
  return g;
}

// Pixel levels of the stiffeners drawn: the near end's outline x 397 from
// y + 5 to y - 5.
std::vector<int> Stiffener_Levels(const Px_Lines &lines, int x0 = 397) {
  std::vector<int> levels;
  for (const std::string &l : Px_Calls(lines, {"pxTkLn"})) {
    const std::vector<long> n = Numbers(l);
    if (n.size() == 5 && n[0] == x0 && n[2] == x0 && n[1] - n[3] == 10)
      levels.push_back(int((n[1] + n[3]) / 2));
  }
  return levels;
}

TEST_F(JointScreenTest, ColumnWebStiffenersLieAtTheirLevelsWithTheirWelds) {
  Joint_Geometry_Block *g = Stiffened(Plain_Joint());
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_EQ(Stiffener_Levels(lines), (std::vector<int>{115, 405}));
  // Edge-on plate from the right flange's inner face across the clear web.
  EXPECT_TRUE(Has_Line("pxTkLn 153 120 397 120 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 397 110 153 110 1"));
  // Near welds below and above, leg 7; no far welds unless full length.
  EXPECT_TRUE(Has_Line("pxFill 3 397 120 390 120 397 127"));
  EXPECT_TRUE(Has_Line("pxFill 3 397 110 397 103 390 110"));
  for (const std::string &l : Px_Calls(lines, {"pxFill"}))
    EXPECT_EQ(l.find("pxFill 3 153 "), std::string::npos);
  g->Column.Stiffeners_Full_Depth = 1;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 3 153 120 153 127 160 120"));
  EXPECT_TRUE(Has_Line("pxFill 3 153 110 160 110 153 103"));
}

TEST_F(JointScreenTest, StiffenerKindZeroDrawsNoStiffener) {
  Joint_Geometry_Block *g = Stiffened(Plain_Joint());
  g->Column.Transverse_Stiffeners = 0;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Stiffener_Levels(lines).empty());
  EXPECT_FALSE(Has_Line("pxFgc " + std::to_string(UI_Palette.UI_Light_Grey)));
}

TEST_F(JointScreenTest, StiffenerEdgeCasesFromTheirLevels) {
  struct Case {
    const char *what;
    double d_st, a, l, z;
    std::vector<int> levels;
  } cases[] = {
      {"d_st rounds to 0 px: the first stiffener alone", 0.4, 5, 0, -1, {115}},
      {"full penetration: plates without fillets", 290, 10, 0, -1, {115, 405}},
      {"intermediate stiffener above the lower one", 290, 5, 0, 100, {115, 215, 405}},
      // The step after the intermediate stiffener would be 0 or negative:
      // it and the regular one are drawn directly, two at most.
      {"intermediate stiffener at the lower one", 290, 5, 0, 290, {115, 405, 405}},
      {"intermediate stiffener just within the lower one", 290, 5, 0, 295, {115, 410, 405}},
      {"intermediate stiffener below the lower one", 290, 5, 0, 400, {115, 405}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Stiffened(Plain_Joint());
    g->Column.Stiffener_Distance = c.d_st;
    g->Column.Stiffener_Weld_Flange = c.a;
    if (c.z >= 0) {
      g->Side[0].Connection_Stiffeners = 1;
      g->Side[0].Intermediate_Stiffener_Distance = c.z;
      g->Side[0].Intermediate_Stiffener_Length = 0;
      g->Side[0].Intermediate_Stiffener_Thickness = 0;
    }
    Draw(400, 100, 1000, 800, 1.0, g);
    EXPECT_EQ(Stiffener_Levels(lines), c.levels);
    if (c.a >= 10) {
      EXPECT_FALSE(Has_Line("pxFill 3 397 120 390 120 397 127"));
    }
  }
}

TEST_F(JointScreenTest, VariantOneCornerHasNoFirstStiffener) {
  Joint_Geometry_Block *g = Stiffened(Plain_Joint());
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = 1;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_EQ(Stiffener_Levels(lines), (std::vector<int>{405}));
}

TEST_F(JointScreenTest, ColumnWebPlateLiesInsideItsWeldBand) {
  // 10 mm plate, a_s 5: a band of px(7.07) = 7 all round. The plate 180 wide
  // (inside the roots: 244 - 2 * 24) and 280 long is centred on the web
  // (x 410 - 13 - 122 = 275) between the stiffener levels 5 and 295
  // (y 110 + 3 + 148 = 261, rounded halves).
  Joint_Geometry_Block *g = Stiffened(Plain_Joint());
  g->Column.Transverse_Stiffeners = 0;
  g->Column.Web_Plate_Count = 1;
  g->Column.Web_Plate.t = 10;
  g->Column.Web_Plate.b = 180;
  g->Column.Web_Plate.l = 280;
  g->Column.Web_Plate_Weld = 5;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 178 114 178 408 372 408 372 114"));
  EXPECT_TRUE(Has_Line("pxFill 4 185 121 185 401 365 401 365 121"));
  // Full penetration: no band outside the plate.
  g->Column.Web_Plate_Weld = 10;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 185 121 185 401 365 401 365 121"));
  EXPECT_FALSE(Has_Line("pxFill 4 178 114 178 408 372 408 372 114"));
  // A plate across the whole clear web (244): the band fills it, the plate is
  // 2w narrower; with stiffeners also 2w shorter.
  g->Column.Web_Plate_Weld = 5;
  g->Column.Web_Plate.b = 244;
  g->Column.Transverse_Stiffeners = 1;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 153 121 153 401 397 401 397 121"));
  EXPECT_TRUE(Has_Line("pxFill 4 160 128 160 394 390 394 390 128"));
  // 4 mm narrower than the clear web: the plate keeps its width (half 120).
  g->Column.Web_Plate.b = 240;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 153 121 153 401 397 401 397 121"));
  EXPECT_TRUE(Has_Line("pxFill 4 155 128 155 394 395 394 395 128"));
}

TEST_F(JointScreenTest, EveryFixtureDrawsInsideItsRectangle) {
  const char *names[] = {
      "coverplate_165_01.INP",
      "driver_corner_splice_154_01.INP",
      "driver_twosided_equilibrium_153_01.INP",
      "endplate_153_01.INP",
      "endplate_ipe500_153_01.INP",
      "flangeangles_153_01.INP",
      "framecorner_154_01.INP",
      "framecorner_left_154_01.INP",
      "many_combinations_153_01.INP",
      "pages_left_153_01.INP",
      "pages_splice_four_bolts_153_01.INP",
      "pages_tjoint_horizontal_154_01.INP",
      "sketch_corner_splice_154_01.INP",
      "sketch_coverplate_165_01.INP",
      "sketch_coverplate_unequal_165_01.INP",
      "sketch_diagonal_corner_154_01.INP",
      "sketch_splice_161_01.INP",
      "sketch_stiffened_153_01.INP",
      "sketch_twosided_153_01.INP",
      "splice_layer_161_01.INP",
      "twosided_153_01.INP",
      "welded_153_01.INP",
      "welded_node_153_01.INP",
      "welded_stiffened_153_01.INP",
  };
  for (const char *name : names) {
    const std::string n = name;
    const int application = std::stoi(n.substr(n.size() - 10, 3));
    Read_Fixture(name, application);
    Joint_Geometry_Block *g = &model->Geometry;
    std::vector<unsigned char> before(sizeof *g);
    std::memcpy(before.data(), g, sizeof *g);
    for (int mode = 0; mode <= 1; ++mode)
      for (int sides = 0; sides <= 2; ++sides) {
        SCOPED_TRACE(n + " mode " + std::to_string(mode) + " sides " + std::to_string(sides));
        Set_Joint_Drawing_Mode(mode, sides);
        const int height = Draw(50, 40, 950, 640, 0.0, g);
        ASSERT_GT(height, 0);
        const Px_Lines rect = Px_Calls(lines, {"pxRect"});
        ASSERT_FALSE(rect.empty());
        const std::vector<long> box = Numbers(rect[0]);
        ASSERT_EQ(box.size(), 4u);
        EXPECT_EQ(box[3] - box[1], height);
        for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn", "pxRect"})) {
          std::vector<long> v = Numbers(l);
          size_t first = 0, count = v.size();
          if (l.compare(0, 6, "pxFill") == 0) first = 1;
          if (l.compare(0, 6, "pxTkLn") == 0) count = 4;
          for (size_t i = first; i + 1 < count; i += 2) {
            EXPECT_GE(v[i], box[0]) << l;
            EXPECT_LE(v[i], box[2]) << l;
            EXPECT_GE(v[i + 1], box[1]) << l;
            EXPECT_LE(v[i + 1], box[3]) << l;
          }
        }
        EXPECT_EQ(std::memcmp(before.data(), g, sizeof *g), 0);
      }
  }
}

} // namespace
