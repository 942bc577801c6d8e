// The joint drawing's frame and its column and beam blocks, from the px
// calls they make: the fit, the profile check, the refused rectangles and a
// sweep over every fixture joint.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "shell/drawing/cover_plate_offsets.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/sketch/screen_sketch.h"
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
  // The end plate's flange welds are the only triangles.
  EXPECT_EQ(Px_Calls(lines, {"pxFill 3"}).size(),
            Px_Calls(Fills_In(lines, UI_Palette.UI_Dark_Grey), {"pxFill 3"}).size());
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
  // Every fixture joint of the folder, newer ones included.
  std::vector<std::string> names;
  for (const std::string &n : Folder_Entries(TRELIX_SOURCE_DIR "/tests/fixtures/joints"))
    if (n.size() > 10 && n.compare(n.size() - 4, 4, ".INP") == 0) names.push_back(n);
  ASSERT_GE(names.size(), 29u);
  // A member resting on the right bracket, its bearing plate, loads.
  Profile_Record member;
  Set_I_Profile(&member, 400, 180, 8.6, 13.5, 21);
  Plate_Record bearing;
  Init_Plate_Record(&bearing);
  bearing.t = 15, bearing.b = 180, bearing.l = 120;
  for (const std::string &n : names) {
    const char *name = n.c_str();
    const int application = std::stoi(n.substr(n.size() - 10, 3));
    for (int bracket = 0; bracket <= 1; ++bracket) {
      Read_Fixture(name, application);
      Joint_Geometry_Block *g = &model->Geometry;
      // scenex's bracket reader makes beam-to-column geometries only.
      if (bracket && g->Configuration != JOINT_BEAM_TO_COLUMN) continue;
      if (bracket) {
        g->Reserved_Geometry_Word = 1;
        for (Connection_Side &c : g->Side)
          if (c.Haunch_Length < 100) c.Haunch_Length = 250;
        Set_Joint_Drawing_Side(0, 180, 60, &member, &bearing, 120, 0);
        Set_Joint_Drawing_Side(1, 90, 0, nullptr, nullptr, 50, 0);
      }
      std::vector<unsigned char> before(sizeof *g);
      std::memcpy(before.data(), g, sizeof *g);
      for (int mode = 0; mode <= 1; ++mode)
        for (int sides = 0; sides <= 2; ++sides) {
          SCOPED_TRACE(n + (bracket ? " bracket" : "") + " mode " + std::to_string(mode) +
                       " sides " + std::to_string(sides));
          Set_Joint_Drawing_Mode(mode, sides);
          const int height = Draw(50, 40, 950, 640, 0.0, g);
          ASSERT_GT(height, 0);
          Expect_Inside_Background(height);
          EXPECT_EQ(std::memcmp(before.data(), g, sizeof *g), 0);
        }
    }
  }
}

// A bracket of 300 mm on a 20 mm end plate at a 270 mm column: W = 20 +
// 300 + 270 = 590, H = 185 + 300 + 185 = 670. The upright chains beside the
// bracket's end take 20 px more on the right (their ticks end 20 px beyond
// it), so 630 px across fit at 1 px/mm with the chains inside.
TEST_F(JointScreenTest, BracketReachesItsLengthAndCarriesItsMember) {
  Joint_Geometry_Block *g = Plain_Joint();
  g->Reserved_Geometry_Word = 1;
  g->Side[0].Haunch_Length = 300;
  g->Side[0].Weld_Flange_Top.a = 5;
  EXPECT_EQ(Draw(0, 0, 630, 3000, 0.0, g), 690);
  EXPECT_TRUE(Has_Line("pxRect 0 0 630 690"));
  Expect_Inside_Background(690);
  EXPECT_NEAR(Joint_Drawing.side[0].L_d, 300.0, 1e-9);
  EXPECT_EQ(Joint_Drawing.side[0].band, 0.0);
  EXPECT_NEAR(Joint_Drawing.side[0].gap, 150.0, 1e-9);
  // A member 600 deep on the bracket raises T to 600: H = 1085.
  Profile_Record member;
  Set_I_Profile(&member, 600, 220, 12, 19, 24);
  Set_Joint_Drawing_Side(0, 150, 40, &member, nullptr, 100, 0);
  EXPECT_EQ(Draw(0, 0, 630, 3000, 0.0, g), 1105);
  EXPECT_NEAR(Joint_Drawing.side[0].top, 600.0, 1e-9);
  // The left side's chains end their ticks 40 px beyond the bracket's end:
  // 630 + 20 px fit at 1 px/mm, the reference line at 10 + 40 + (320 - 0).
  g->Sides = SIDES_LEFT;
  g->Side[1].Haunch_Length = 300;
  g->Side[1].Weld_Flange_Top.a = 5;
  EXPECT_EQ(Draw(0, 0, 650, 3000, 0.0, g), 690);
  EXPECT_TRUE(Has_Line("pxRect 0 0 650 690"));
  EXPECT_EQ(Joint_Drawing.side[1].x_R, 370);
  Expect_Inside_Background(690);
  // A welded bracket keeps the whole rectangle: W 570 fits 590 px.
  g->Sides = SIDES_RIGHT;
  g->Side[0].Connection_Kind = CONNECTION_WELDED;
  Set_Joint_Drawing_Side(0, 150, 40, nullptr, nullptr, 100, 0);
  g->Side[0].Weld_Flange_Bottom.a = 0;
  EXPECT_EQ(Draw(0, 0, 590, 3000, 0.0, g), 20 + 135 + 300 + 135);
  EXPECT_TRUE(Has_Line("pxRect 0 0 590 590"));
  // The weld throat sets the drawn length of a very short bracket.
  g->Side[0].Haunch_Length = 2;
  g->Side[0].Weld_Flange_Top.a = 4;
  Draw(0, 0, 590, 3000, 0.0, g);
  EXPECT_NEAR(Joint_Drawing.side[0].L_d, 4.0 * std::sqrt(2.0), 1e-9);
  // Without the bracket flag the same rectangle is used in full.
  g->Reserved_Geometry_Word = 0;
  g->Side[0].Connection_Kind = CONNECTION_END_PLATE;
  Draw(0, 0, 630, 3000, 0.0, g);
  EXPECT_TRUE(Has_Line("pxRect 0 0 630 " + std::to_string(20 + Round_To_Int(670 * 610 / 560.0))));
}

TEST_F(JointScreenTest, BracketSideStoresItsLoadByTheRules) {
  Profile_Record member;
  Set_I_Profile(&member, 400, 180, 8.6, 13.5, 21);
  Plate_Record plate;
  Init_Plate_Record(&plate);
  const struct {
    const char *what;
    const Profile_Record *member;
    const Plate_Record *plate;
    const Plate_Record *stored_plate;
    double stored_e;
  } cases[] = {
      {"member and plate: all kept", &member, &plate, &plate, 80},
      {"no member: no plate, e kept", nullptr, &plate, nullptr, 80},
      {"member without plate: e 0", &member, nullptr, nullptr, 0},
      {"neither: e kept", nullptr, nullptr, nullptr, 80},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(Set_Joint_Drawing_Side(side, 120 + side, 30, c.member, c.plate, 80, side), 0);
      const Bracket_Side_Values &v = Bracket_Side_Drawing.side[side];
      EXPECT_EQ(v.a, 120 + side);
      EXPECT_EQ(v.b, 30);
      EXPECT_EQ(v.member, c.member);
      EXPECT_EQ(v.plate, c.stored_plate);
      EXPECT_EQ(v.e, c.stored_e);
      // One option for both sides: the last call's.
      EXPECT_EQ(Bracket_Side_Drawing.option, side);
    }
  }
  // A side outside 0-1 stores nothing.
  EXPECT_EQ(Set_Joint_Drawing_Side(2, 1, 1, &member, &plate, 1, 0), 1);
  EXPECT_EQ(Set_Joint_Drawing_Side(-1, 1, 1, &member, &plate, 1, 0), 1);
  EXPECT_EQ(Bracket_Side_Drawing.side[1].a, 121);
  EXPECT_EQ(Bracket_Side_Drawing.option, 1);
}

// Beam A (side 0) 300 deep with its centroid 150 below its top, beam B 270
// deep, centroid 135; outer plates 600 (top), 400 (web), 500 (bottom) long.
// The face steps of the plates as the data check derives them from the
// beams and the splice offset.
void Derive_Face_Steps(Joint_Geometry_Block *g) {
  const double d = g->Splice_Top_Offset;
  const Profile_Record *A = &g->Side[0].Beam, *B = &g->Side[1].Beam;
  Check_Cover_Plate_Widths(&g->Cover_Top, A, B, d, 0.0, g->Beam_Gap, COVER_PLATE_TOP_FLANGE,
                           nullptr, 0, 0, "");
  Check_Cover_Plate_Widths(&g->Cover_Web, A, B, d, g->Web_Cover_Offset, g->Beam_Gap,
                           COVER_PLATE_WEB, nullptr, 0, 0, "");
  Check_Cover_Plate_Widths(&g->Cover_Bottom, A, B, d, 0.0, g->Beam_Gap, COVER_PLATE_BOTTOM_FLANGE,
                           nullptr, 0, 0, "");
}

Joint_Geometry_Block *Cover_Splice(Joint_Geometry_Block *g) {
  g->Configuration = JOINT_BEAM_SPLICE;
  g->Sides = SIDES_RIGHT;
  Set_I_Profile(&g->Side[0].Beam, 300, 150, 7.1, 10.7, 15);
  Set_I_Profile(&g->Side[1].Beam, 270, 135, 6.6, 10.2, 15);
  g->Side[0].Beam.z_s = 150;
  g->Side[1].Beam.z_s = 135;
  for (Connection_Side &c : g->Side) {
    Copy_Profile_Record(&c.Beam, &c.Connection_Section);
    c.Connection_Kind = CONNECTION_COVER_PLATES;
    c.Beam_Inclined = 0, c.Haunch_Present = 0, c.Rib = 0;
  }
  g->Beam_Centred = 0;
  g->Splice_Top_Offset = 10;
  g->Beam_Gap = 10;
  g->Web_Cover_Position = WEB_COVER_BY_OFFSET;
  g->Web_Cover_Offset = 20;
  Cover_Plate_Set *sets[] = {&g->Cover_Top, &g->Cover_Web, &g->Cover_Bottom};
  const double t[] = {12, 8, 15}, l[] = {600, 400, 500};
  for (int i = 0; i < 3; ++i) {
    sets[i]->Present = 1;
    sets[i]->Inner_Plates = 0;
    sets[i]->Outer_Plate.t = t[i];
    sets[i]->Outer_Plate.b = 200;
    sets[i]->Outer_Plate.l = l[i];
  }
  Derive_Face_Steps(g);
  return g;
}

TEST_F(JointScreenTest, CoverPlateSpliceSizesFromItsPlatesAndOffsets) {
  Read_Fixture("coverplate_165_01.INP", 165);
  Joint_Geometry_Block *g = Cover_Splice(&model->Geometry);
  // v_1 = 150 + 10 - 135 = 25; centred beams: 15.
  EXPECT_NEAR(Calc_Splice_Top_Edge_Step(g), 25.0, 1e-9);
  g->Beam_Centred = 1;
  EXPECT_NEAR(Calc_Splice_Top_Edge_Step(g), 15.0, 1e-9);
  g->Beam_Centred = 0;
  // L_d = 0.75 * 600 = 450 over h 300; W = 2 * (450 + 5) = 910.
  // u_1o = v_1 = 25, u_2o = (300 - 150) - (270 - 135) - 10 = 5.
  // T = 0; D = max(25 + 270 + 5 + 25, 300) = 325; B = 12 + 15 = 27. The
  // M16 flange bolts (washers 4 at both ends, head 10, nut 14.8) stand out
  // 4 + 1.2·10 = 16 above the top plate and 4 + 1.5·14.8 + 0.15·16 = 28.6
  // below the bottom plate.
  Draw(0, 0, 930, 5000, 0.0, g);
  const Joint_Drawing_Side_Values &v = Joint_Drawing.side[0];
  EXPECT_NEAR(v.L_d, 450.0, 1e-9);
  EXPECT_NEAR(v.reach, 910.0, 1e-9);
  EXPECT_NEAR(v.top, 16.0, 1e-9);
  EXPECT_NEAR(v.depth, 325.0, 1e-9);
  EXPECT_NEAR(v.bottom, 27.0 + 28.6, 1e-9);
  EXPECT_NEAR(Joint_Drawing.cover.u_2o, 5.0, 1e-9);
  // v_2 = c_B + g_w - g_o = 135 + 20 - 10.
  EXPECT_NEAR(Joint_Drawing.cover.v_2, 145.0, 1e-9);
  EXPECT_EQ(Joint_Drawing.s, 1.0);
  // Without the top plates and g_o = -40: v_1 = -25, so T = 25; L_d =
  // 0.75 * 500 = 375; u_2o = 150 - 135 + 40 = 55; D = max(270 + 55 - 25,
  // 300) = 300; B = 15 + 28.6.
  g->Cover_Top.Present = 0;
  g->Splice_Top_Offset = -40;
  Derive_Face_Steps(g);
  Draw(0, 0, 930, 5000, 0.0, g);
  EXPECT_NEAR(v.L_d, 375.0, 1e-9);
  EXPECT_NEAR(v.top, 25.0, 1e-9);
  EXPECT_NEAR(v.depth, 300.0, 1e-9);
  EXPECT_NEAR(v.bottom, 15.0 + 28.6, 1e-9);
  // A top plate of 0.05 mm counts as absent for the top band, but its
  // bolts stand on it; negative packings lie at beam A and widen the lower
  // band.
  g->Cover_Top.Present = 1;
  g->Cover_Top.Outer_Plate.t = 0.05;
  Derive_Face_Steps(g);
  Draw(0, 0, 930, 5000, 0.0, g);
  EXPECT_NEAR(v.top, 25.0 + 16.0, 1e-9);
  EXPECT_NEAR(v.bottom, 0.05 + 15 + 25 + 28.6, 1e-9);
}

TEST_F(JointScreenTest, SeparatingLayerWidensAnEndPlateSplice) {
  // Beam 300 deep, end plates 20 thick: t_p + stub = 320 per end; a layer of
  // 20 mm adds 10: W = 660 at 1 px/mm, H = 50 + 300 + 50, plus the splice's
  // 40 px below.
  Joint_Geometry_Block *g = Plain_Joint();
  g->Configuration = JOINT_BEAM_SPLICE;
  g->Intermediate_Plate.t = 0;
  Connection_Side &c = g->Side[0];
  c.Thermal_Layer = THERMAL_LAYER_APPROVAL_2029;
  c.Thermal_Layer_Plate.t = 20;
  EXPECT_EQ(Draw(0, 0, 680, 3000, 0.0, g), 460);
  EXPECT_NEAR(Joint_Drawing.side[0].reach, 660.0, 1e-9);
  EXPECT_EQ(Joint_Drawing.side[0].x_R, 10 + 330);
  // Switched off, the layer's thickness takes no room.
  c.Thermal_Layer = THERMAL_LAYER_NONE;
  Draw(0, 0, 680, 3000, 0.0, g);
  EXPECT_NEAR(Joint_Drawing.side[0].reach, 640.0, 1e-9);
}

// Frame corners and T-joints of variant 2 with the 270/300/20/50 joint at
// ±20°: sin 0.34202, cos 0.93969, tan 0.36397; h_b' = 300 / cos = 319.253,
// t_p / cos = 21.284, L_d = h_c = 270.
TEST_F(JointScreenTest, VariantTwoInclinedBeamsSizeTheirBands) {
  const struct {
    const char *what;
    int configuration, kind;
    double angle, r, o, T, D, B;
  } cases[] = {
      // r = 100 cos + 270 + 340 sin, o = 50 cos + 320 sin, T = tan 270,
      // B = 135 + 320 sin.
      {"corner, end plate, rising", JOINT_FRAME_CORNER, CONNECTION_END_PLATE, 20, 480.256, 156.431,
       98.272, 340.537, 244.446},
      // T = tan 270 + 50 sin - 300 sin tan; B = max(135 - 50 sin,
      // tan 540 - 300 sin tan - 21.284).
      {"corner, end plate, falling", JOINT_FRAME_CORNER, CONNECTION_END_PLATE, -20, 363.969, 46.985,
       78.027, 340.537, 137.915},
      // B = 135 + 13 / cos (+ 270 sin rising).
      {"corner, welded, rising", JOINT_FRAME_CORNER, CONNECTION_WELDED, 20, 270, 0, 98.272, 319.253,
       241.180},
      {"corner, welded, falling", JOINT_FRAME_CORNER, CONNECTION_WELDED, -20, 270, 0, 98.272,
       319.253, 148.834},
      // T = tan 270 (+ tan 270 falling); B = max(135, tan 540 - 21.284) ±
      // 50 sin.
      {"T-joint, rising", JOINT_T_JOINT, CONNECTION_END_PLATE, 20, 540, 270, 98.272, 340.537,
       192.361},
      {"T-joint, falling", JOINT_T_JOINT, CONNECTION_END_PLATE, -20, 540, 270, 196.544, 340.537,
       158.159},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Plain_Joint();
    g->Configuration = c.configuration;
    g->Variant = VARIANT_HORIZONTAL;
    g->Head_Plate_Thickness = 0;
    g->Tension_Plate.t = 0;
    for (Connection_Side &s : g->Side) {
      s.Connection_Kind = c.kind;
      s.Beam_Inclined = 1;
      s.Beam_Angle = c.angle;
      s.Connection_Section.h = 300 / std::cos(c.angle * 3.14159265358979323846 / 180);
      // A welded side keeps no end plate; a horizontal end plate spans its
      // two projections and the column along the beam.
      if (c.kind == CONNECTION_WELDED) s.End_Plate.t = s.End_Plate_Overhang_Top = 0;
      s.End_Plate.l = 100 + 270 / std::cos(c.angle * 3.14159265358979323846 / 180);
    }
    const int height = Draw(0, 0, 900, 900, 0.0, g);
    const Joint_Drawing_Side_Values &v = Joint_Drawing.side[0];
    EXPECT_NEAR(v.reach, c.r, 0.001);
    EXPECT_NEAR(v.outer, c.o, 0.001);
    EXPECT_NEAR(v.top, c.T, 0.001);
    EXPECT_NEAR(v.depth, c.D, 0.001);
    EXPECT_NEAR(v.bottom, c.B, 0.001);
    Expect_Inside_Background(height);
  }
}

// Combinations the table leaves open: everything drawn stays inside.
TEST_F(JointScreenTest, InclinedBeamsWithRibsHaunchesOrBracketStayInside) {
  const struct {
    const char *what;
    int configuration, variant, kind, bracket, haunch, ribs;
  } cases[] = {
      {"T-joint 2 with haunch", JOINT_T_JOINT, VARIANT_HORIZONTAL, CONNECTION_END_PLATE, 0, 1, 0},
      {"T-joint 2 with ribs", JOINT_T_JOINT, VARIANT_HORIZONTAL, CONNECTION_END_PLATE, 0, 0, 1},
      {"corner 2 with ribs", JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, CONNECTION_END_PLATE, 0, 0, 1},
      {"corner 2 with haunch", JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, CONNECTION_END_PLATE, 0, 1,
       0},
      {"bracket on an end plate", JOINT_BEAM_TO_COLUMN, VARIANT_VERTICAL, CONNECTION_END_PLATE, 1,
       0, 0},
      {"welded bracket", JOINT_BEAM_TO_COLUMN, VARIANT_VERTICAL, CONNECTION_WELDED, 1, 0, 0},
  };
  Profile_Record member;
  Set_I_Profile(&member, 400, 180, 8.6, 13.5, 21);
  for (const auto &c : cases)
    for (double angle : {25.0, -25.0}) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(angle));
      Joint_Geometry_Block *g = Plain_Joint();
      g->Configuration = c.configuration;
      g->Variant = c.variant;
      g->Reserved_Geometry_Word = c.bracket;
      g->Head_Plate_Thickness = 0;
      g->Tension_Plate.t = 0;
      Set_Joint_Drawing_Side(0, 200, 80, &member, nullptr, 0, 0);
      Connection_Side &s = g->Side[0];
      s.Connection_Kind = c.kind;
      s.Beam_Inclined = 1;
      s.Beam_Angle = angle;
      s.Connection_Section.h = 300 / std::cos(angle * 3.14159265358979323846 / 180);
      s.Haunch_Present = c.haunch;
      s.Haunch_Length = c.bracket ? 350 : 400;
      // A horizontal end plate spans its projections and the column, in a
      // haunched T-joint also both haunches (as the data check derives it).
      const double cos_a = std::cos(angle * 3.14159265358979323846 / 180);
      if (c.variant == VARIANT_HORIZONTAL) s.End_Plate.l = 100 + 270 / cos_a;
      if (c.configuration == JOINT_T_JOINT && c.haunch)
        s.End_Plate.l += 2 * s.Haunch_Length / cos_a;
      s.Haunch_Angle = angle - 15;
      s.Haunch_Flange_Thickness = 10;
      s.Rib = c.ribs;
      s.Rib_Position = RIB_BOTH;
      s.Rib_Plate.l = 300, s.Rib_Plate.b = 150, s.Rib_Plate.t = 10;
      g->Side[1] = s;
      for (int mode = 0; mode <= 1; ++mode) {
        Set_Joint_Drawing_Mode(mode, 2);
        const int height = Draw(0, 0, 900, 600, 0.0, g);
        ASSERT_GT(height, 0);
        Expect_Inside_Background(height);
      }
    }
}

// scenex's face views: the 270/300/20/50 joint, column flanges 280 wide,
// beam flanges 150, gap g = 135. W of the elevation 560 (one side) or 850
// (both sides, the left side's reference room 290).
TEST_F(JointScreenTest, FaceViewsWidenTheDrawingBySideAndKind) {
  const struct {
    const char *what;
    int sides, drawing_sides, kind;
    double w, elevation_W, left_room;
    int right, left;
  } cases[] = {
      {"end plate 300 wide, right", SIDES_RIGHT, 2, CONNECTION_END_PLATE, 300, 560, 0, 1, 0},
      {"end plate, left only", SIDES_LEFT, 2, CONNECTION_END_PLATE, 300, 560, 290, 0, 1},
      {"end plate, both, both drawn", SIDES_BOTH, 2, CONNECTION_END_PLATE, 300, 850, 290, 1, 1},
      {"end plate, both, right drawn", SIDES_BOTH, 0, CONNECTION_END_PLATE, 300, 850, 290, 1, 0},
      {"end plate, both, left drawn", SIDES_BOTH, 1, CONNECTION_END_PLATE, 300, 850, 290, 0, 1},
      // Welded: the column's flange width 280 governs.
      {"welded, right", SIDES_RIGHT, 2, CONNECTION_WELDED, 280, 540, 0, 1, 0},
      // Flange angles 320 long.
      {"flange angles, right", SIDES_RIGHT, 2, CONNECTION_FLANGE_ANGLES, 320, 540, 0, 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Plain_Joint();
    g->Sides = c.sides;
    for (Connection_Side &s : g->Side) {
      s.Connection_Kind = c.kind;
      s.End_Plate.b = 300;
      s.Angle_Length = 320;
      s.Angle.h = 90;
      s.Angle_Gap = 0;
      s.Weld_Flange_Bottom.a = 0;
    }
    const double elevation_W = c.kind == CONNECTION_FLANGE_ANGLES ? 540 : c.elevation_W;
    const double added = (c.right + c.left) * (c.w + 135);
    const double W = elevation_W + added;
    const double X0 = (c.sides == SIDES_RIGHT ? 270 : c.left_room + (c.sides == SIDES_BOTH) * 270) +
                      c.left * (c.w + 135);
    // Mode 1: no face view, the right view's region starts at W.
    Set_Joint_Drawing_Mode(1, c.drawing_sides);
    Draw(0, 0, Round_To_Int(elevation_W) + 20, 9000, 0.0, g);
    EXPECT_EQ(Joint_Drawing.s, 1.0);
    EXPECT_EQ(Joint_Drawing.face_left_width, 0.0);
    EXPECT_NEAR(Joint_Drawing.face_right_start, elevation_W, 1e-9);
    // Mode 0 at 1 px/mm: the rectangle W + 20 wide.
    Set_Joint_Drawing_Mode(0, c.drawing_sides);
    Draw(0, 0, Round_To_Int(W) + 20, 9000, 0.0, g);
    EXPECT_EQ(Joint_Drawing.s, 1.0);
    EXPECT_NEAR(Joint_Drawing.face_left_width, c.left * c.w, 1e-9);
    EXPECT_NEAR(Joint_Drawing.face_right_start, W - c.right * c.w, 1e-9);
    const int k = c.sides == SIDES_LEFT ? 1 : 0;
    const int shift = c.sides == SIDES_BOTH && k == 1 ? 270 : 0;
    EXPECT_EQ(Joint_Drawing.side[k].x_R, 10 + Round_To_Int(X0) - shift);
  }
}

TEST_F(JointScreenTest, FaceViewOfSplicesTakesPlatesBetweenTheBeams) {
  // A welded splice with a 350 wide intermediate plate: 350 over the 150
  // flanges and the 150 wide end plate of the centre element.
  Joint_Geometry_Block *g = Plain_Joint();
  g->Configuration = JOINT_BEAM_SPLICE;
  g->Side[0].Connection_Kind = CONNECTION_WELDED;
  g->Side[0].End_Plate.b = 150;
  g->Intermediate_Plate.t = 10;
  g->Intermediate_Plate.b = 350;
  Set_Joint_Drawing_Mode(0, 2);
  Draw(0, 0, 900, 900, 0.0, g);
  EXPECT_NEAR(Joint_Drawing.face_left_width, 0.0, 1e-9);
  // W = 2 * (300 + 5) + 350 + 150.
  EXPECT_NEAR(Joint_Drawing.face_right_start, 610.0 + 150.0, 1e-9);
  // A plate of 0.1 mm counts as absent.
  g->Intermediate_Plate.t = 0.1;
  Draw(0, 0, 900, 900, 0.0, g);
  EXPECT_NEAR(Joint_Drawing.face_right_start, 600.0 + 150.0, 1e-9);
  // Cover plates: the web package 2 (f_W + t_W) + t_w = 2 (0.25 + 8) +
  // 7.1 = 23.6 stays under beam B's flanges of 135 and A's of 150.
  Read_Fixture("coverplate_165_01.INP", 165);
  g = Cover_Splice(&model->Geometry);
  g->Side[1].Beam.b_fo = 160;
  Draw(0, 0, 900, 900, 0.0, g);
  EXPECT_NEAR(Joint_Drawing.cover.f_w, 0.25, 1e-9);
  // W = 910 + 160 + 450 / 2 (the gap of the original L_d 300 / 2 = 150).
  EXPECT_NEAR(Joint_Drawing.face_right_start, 910.0 + 150.0, 1e-9);
}

TEST_F(JointScreenTest, BoltPixelSizesFollowTheScale) {
  // d 20, e 36, k 13, m 16, washer 4 x 37: at 1 px/mm 10, 18, 13, 16, 4
  // (two washers), 4, 19 (18.5 rounds away from 0); at 0.5 px/mm 5, 9, 7
  // (6.5), 8, 2, 2, 9 (9.25).
  Joint_Geometry_Block *g = Plain_Joint();
  Bolt_Record &b = g->Side[0].Bolt;
  b.d = 20, b.e = 36, b.t_k = 13, b.t_m = 16, b.t_p = 4, b.d_p = 37, b.Washers = 2;
  Draw(0, 0, 900, 900, 1.0, g);
  EXPECT_EQ(std::vector<int>(Joint_Drawing.side[0].bolt_px, Joint_Drawing.side[0].bolt_px + 7),
            (std::vector<int>{10, 18, 13, 16, 4, 4, 19}));
  b.Washers = 1;
  Draw(0, 0, 900, 900, 0.5, g);
  EXPECT_EQ(std::vector<int>(Joint_Drawing.side[0].bolt_px, Joint_Drawing.side[0].bolt_px + 7),
            (std::vector<int>{5, 9, 7, 8, 0, 2, 9}));
}

TEST_F(JointScreenTest, HeadPlateDecidesTheTensionFlangePlate) {
  // A variant-1 corner with column stiffeners: the tension-flange plate is
  // the stiffener (welds 5), a head plate neither effective nor a tension
  // plate keeps it but its throats count 0; an effective one takes its
  // place with its own welds.
  Joint_Geometry_Block *g = Plain_Joint();
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_VERTICAL;
  g->Column.Transverse_Stiffeners = 1;
  g->Column.Transverse_Stiffener.t = 10;
  g->Column.Stiffener_Weld_Flange = 5;
  g->Column.Stiffener_Weld_Web = 4;
  g->Side[0].Edge_Eo = 30; // inside the end plate's projection: own welds
  g->Tension_Plate_Weld_Flange = 6;
  g->Tension_Plate_Weld_Web = 7;
  g->Tension_Strap = 0;
  const struct {
    const char *what;
    double t_k;
    int effective;
    double t, a_f, a_w;
  } cases[] = {
      {"no head plate", 0, 0, 10, 5, 4},
      {"head plate neither effective nor tension plate", 12, 0, 10, 0, 0},
      {"head plate of 0.1 mm", 0.1, 0, 10, 5, 4},
      {"effective head plate", 12, 1, 12, 6, 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    g->Head_Plate_Thickness = c.t_k;
    g->Head_Plate_Effective = c.effective;
    Draw(0, 0, 900, 900, 0.0, g);
    const Joint_Drawing_Side_Values &v = Joint_Drawing.side[0];
    EXPECT_EQ(v.tension_present, 1);
    EXPECT_NEAR(v.tension_plate.t, c.t, 1e-9);
    EXPECT_NEAR(v.tension_weld_flange, c.a_f, 1e-9);
    EXPECT_NEAR(v.tension_weld_web, c.a_w, 1e-9);
  }
  // A diagonal corner has no flange-level plates.
  g->Variant = VARIANT_DIAGONAL;
  g->Head_Plate_Thickness = 0;
  Draw(0, 0, 900, 900, 0.0, g);
  EXPECT_EQ(Joint_Drawing.side[0].tension_plate.t, 0.0);
}

TEST_F(JointScreenTest, CentroidDepthLeavesTheHaunchOutInVariantTwoCorners) {
  // Beam 300 with its centroid 150 below the top, haunch 300 long at 10°:
  // with the haunch 150 + tan 5° (300 - 150 / cos 5° sin 5°) = 175.10; a
  // variant-2 corner counts the beam alone: 150.
  Joint_Geometry_Block *g = Plain_Joint();
  g->Configuration = JOINT_FRAME_CORNER;
  for (Connection_Side &s : g->Side) {
    s.Beam.z_s = 150;
    s.Haunch_Present = 1;
    s.Haunch_Both_Sides = 0;
    s.Haunch_Length = 300;
    s.Haunch_Angle = 10;
  }
  g->Variant = VARIANT_VERTICAL;
  Draw(0, 0, 900, 900, 0.0, g);
  EXPECT_NEAR(Joint_Drawing.side[0].centroid_depth, 175.10, 0.01);
  g->Variant = VARIANT_HORIZONTAL;
  Draw(0, 0, 900, 900, 0.0, g);
  EXPECT_NEAR(Joint_Drawing.side[0].centroid_depth, 150.0, 1e-9);
}

// The 270/300/20/50 joint as a diagonal corner on a 225 deep column: the
// mitre at 90° - atan(225 / 300) = 53.13° (cos 0.6, tan 4/3). The face
// view's oblique section is 300 / 0.6 = 500 deep, the plate's projections
// shift by 20 / tan θ = 15 to 65 above and 35 below: 600 in all against the
// elevation's T 0.7071 * 50 + 0.6 * 40 = 59.36, D 300 + 35.36, B 112.5,
// 507.21 in all. In a rectangle that binds the height at 1 px/mm: the top
// raised by 65 - 59.36, y_F = 10 + 65, the plate from 10 to 75 + 500 + 35 =
// 610, the result 20 + 600 + 40.
TEST_F(JointScreenTest, DiagonalFaceViewTakesItsObliqueDepthAndChainRoom) {
  Joint_Geometry_Block *g = Plain_Joint();
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_DIAGONAL;
  Set_I_Profile(&g->Column.Profile, 225, 280, 8, 13, 24);
  // The plate 50 + 50 + 300 / cos φ long, φ = atan(225 / 300), as the
  // joint check sizes it.
  for (Connection_Side &c : g->Side) {
    c.Connection_Angle = 90.0 - std::atan2(225.0, 300.0) / Drawing_Deg;
    c.End_Plate.b = 260;
    c.End_Plate.l = 50 + 50 + 375;
  }
  Set_Joint_Drawing_Mode(0, 2);
  EXPECT_EQ(Draw(0, 0, 3000, 620, 0.0, g), 660);
  EXPECT_NEAR(Joint_Drawing.s, 1.0, 1e-9);
  // "hpo" and "hpu" 30 px left of the right view (x_e), which stands the
  // gap of 112.5 mm beyond the elevation: room enough, none added.
  const std::string x_e = std::to_string(10 + Round_To_Int(Joint_Drawing.face_right_start));
  const std::string x_30 = std::to_string(std::stoi(x_e) - 30);
  const std::string x_40 = std::to_string(std::stoi(x_e) - 40),
                    x_20 = std::to_string(std::stoi(x_e) - 20);
  EXPECT_TRUE(Has_Line("pxTkLn " + x_40 + " 10 " + x_20 + " 10 1"));
  EXPECT_TRUE(Has_Line("pxTkLn " + x_40 + " 75 " + x_20 + " 75 1"));
  EXPECT_TRUE(Has_Line("pxTkLn " + x_40 + " 610 " + x_20 + " 610 1"));
  Expect_Inside_Background(660);
  // The left view (280 wide, the column's flanges) stands 70 mm right of
  // the margin: x_e = 10 + 70, its "eo" chain's ticks from 10 to 30, the
  // "hpo" chain's from 40 to 60.
  g->Sides = SIDES_LEFT;
  EXPECT_EQ(Draw(0, 0, 3000, 620, 0.0, g), 660);
  EXPECT_NEAR(Joint_Drawing.face_left_width, 70.0 + 280.0, 1e-9);
  EXPECT_TRUE(Has_Line("pxTkLn 10 10 30 10 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 40 10 60 10 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 40 75 60 75 1"));
  Expect_Inside_Background(660);
  // Mode 1 has no face view: the elevation's 507.21 fills the 600 px.
  Set_Joint_Drawing_Mode(1, 2);
  EXPECT_EQ(Draw(0, 0, 3000, 620, 0.0, g), 660);
  EXPECT_NEAR(Joint_Drawing.s, 600.0 / 507.21, 1e-4);
}

// At a mitre of 90° the column's far top runs to infinity (tan θ): the
// column is left out, the rest drawn at finite coordinates.
TEST_F(JointScreenTest, UprightMitreLeavesTheColumnOut) {
  Joint_Geometry_Block *g = Plain_Joint();
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_DIAGONAL;
  for (Connection_Side &c : g->Side) c.Connection_Angle = 90;
  for (int mode = 0; mode <= 1; ++mode) {
    Set_Joint_Drawing_Mode(mode, 2);
    Draw(400, 100, 1000, 800, 1.0, g);
    // The column's flange lines at x_R 410 and 410 - 270 = 140.
    for (const std::string &l : Px_Calls(lines, {"pxTkLn"})) {
      const std::vector<long> v = Numbers(l);
      EXPECT_FALSE(v[0] == 140 && v[2] == 140) << l;
      for (long n : v) EXPECT_LT(std::labs(n), 100000) << l;
    }
    EXPECT_TRUE(Fills_In(lines, UI_Palette.UI_Pale_Blue).empty() ||
                Fills_In(lines, UI_Palette.UI_Pale_Blue)[0] != "pxFill 4 410 110 410 790 140 790");
  }
}

// Figures partly of a fixed pixel size get their room in the fit: the
// topmost, lowest or outermost point of each stands on the margin's line,
// 10 px inside the rectangle, where it governs the drawing's size.
TEST_F(JointScreenTest, PixelFiguresReachTheMarginAndNoFurther) {
  // The highest and lowest y and the rightmost x of the recorded lines.
  auto bounds = [&](int *top, int *bottom, int *right) {
    *top = INT_MAX, *bottom = INT_MIN, *right = INT_MIN;
    for (const std::string &l : Px_Calls(lines, {"pxTkLn"})) {
      const std::vector<long> v = Numbers(l);
      *top = std::min<int>(*top, std::min(v[1], v[3]));
      *bottom = std::max<int>(*bottom, std::max(v[1], v[3]));
      *right = std::max<int>(*right, std::max(v[0], v[2]));
    }
  };
  int top, bottom, right;
  // A variant-1 strap corner's face view: the "ez2" extension lines rise
  // 20 px above the head-plate bolts' heads, t_k / cos α_b + k above y_F.
  Read_Fixture("framecorner_strap_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Set_Joint_Drawing_Mode(0, 2);
  const int height = Draw(50, 40, 950, 640, 0.0, g);
  bounds(&top, &bottom, &right);
  EXPECT_EQ(top, 40 + 10);
  Expect_Inside_Background(height);
  // A welded bracket with a haunch of 250 at 12° under the level beam: "hv"
  // stands 20 px beyond the haunch's end, its ticks 10 px further, and
  // binds the width; without loads the "Δa" chain's ticks stand 40 px above
  // the top line and the load arrow 0.45 of the beam's depth: the top.
  Read_Fixture("welded_153_01.INP");
  g = &model->Geometry;
  g->Reserved_Geometry_Word = 1;
  g->Sides = SIDES_RIGHT;
  for (Connection_Side &c : g->Side) {
    c.Haunch_Present = 1, c.Haunch_Length = 250, c.Haunch_Angle = 12;
    c.Beam_Inclined = 0, c.Beam_Angle = 0;
  }
  Check_Joint_Data(g, 0, nullptr, 0, 0);
  Set_Joint_Drawing_Mode(1, 2);
  const int wide = Draw(50, 40, 950, 3000, 0.0, g);
  bounds(&top, &bottom, &right);
  const Joint_Drawing_Side_Values &v = Joint_Drawing.side[0];
  const Connection_Side &c = g->Side[0];
  const std::string x_hv = std::to_string(v.x_R + Drawing_Px(250) + 30);
  const std::string y_hv = std::to_string(v.y_T + Drawing_Px(c.Connection_Section.h));
  EXPECT_TRUE(Has_Line("pxTkLn " + std::to_string(v.x_R + Drawing_Px(250) + 10) + " " + y_hv + " " +
                       x_hv + " " + y_hv + " 1"));
  EXPECT_EQ(right, 950 - 10);
  EXPECT_EQ(top, 40 + 10);
  Expect_Inside_Background(wide);
  // As a splice, low and wide: the height binds, "Lv"'s ticks end on the
  // lower margin, 20 + 10 px below the section, not clamped above it.
  g->Reserved_Geometry_Word = 0;
  g->Configuration = JOINT_BEAM_SPLICE;
  Check_Joint_Data(g, 0, nullptr, 0, 0);
  const int low = Draw(50, 40, 3000, 340, 0.0, g);
  const Joint_Drawing_Side_Values &w = Joint_Drawing.side[0];
  const int Y_L = w.y_T + Drawing_Px(c.Connection_Section.h) + 20;
  const std::string x_R = std::to_string(w.x_R);
  EXPECT_TRUE(Has_Line("pxTkLn " + x_R + " " + std::to_string(Y_L - 10) + " " + x_R + " " +
                       std::to_string(Y_L + 10) + " 1"));
  EXPECT_EQ(Y_L + 10, 40 + low - 10);
  Expect_Inside_Background(low);
}

} // namespace
