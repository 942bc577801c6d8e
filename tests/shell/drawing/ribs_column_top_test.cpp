// The triangular ribs at the beam end and the variant-2 parts at the column
// top (head plate and its welds, T-joint haunches, ribs at the column faces),
// from the px calls of whole drawings at a given scale: x_R and y_T then lie
// 10 px inside the rectangle's corner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

std::string Fill_Line(std::initializer_list<int> xy) {
  std::string s = "pxFill " + std::to_string(xy.size() / 2);
  for (int v : xy) s += " " + std::to_string(v);
  return s;
}

std::string Line_Of(int x1, int y1, int x2, int y2) {
  return "pxTkLn " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
         " " + std::to_string(y2) + " 1";
}

class RibsColumnTopTest : public JointScreenTest {
protected:
  // The fills recorded while the colour was current, in their order.
  Px_Lines Fills_In(int colour) const {
    Px_Lines kept;
    int current = -1;
    for (const std::string &l : lines) {
      if (l.compare(0, 6, "pxFgc ") == 0) current = std::stoi(l.substr(6));
      if (l.compare(0, 7, "pxFill ") == 0 && current == colour) kept.push_back(l);
    }
    return kept;
  }
  // The figure's fill in the colour and right after it the outline's
  // segments in their order (colour calls between them aside).
  void Expect_Figure(int colour, const std::string &fill, const std::vector<std::string> &outline) {
    const Px_Lines shapes = Px_Calls(lines, {"pxFill", "pxTkLn"});
    size_t i = 0;
    while (i < shapes.size() && shapes[i] != fill) ++i;
    ASSERT_LT(i, shapes.size()) << "missing " << fill;
    bool in_colour = false;
    for (const std::string &l : Fills_In(colour)) in_colour |= l == fill;
    EXPECT_TRUE(in_colour) << fill;
    for (size_t j = 0; j < outline.size(); ++j) {
      ASSERT_LT(i + 1 + j, shapes.size());
      EXPECT_EQ(shapes[i + 1 + j], outline[j]);
    }
  }
  // A rib of corners R0..R3: light grey fill, outline R0-R1-R2-R3-R0.
  void Expect_Rib(const int *x, const int *y) {
    Expect_Figure(UI_Palette.UI_Light_Grey,
                  Fill_Line({x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]}),
                  {Line_Of(x[0], y[0], x[1], y[1]), Line_Of(x[1], y[1], x[2], y[2]),
                   Line_Of(x[2], y[2], x[3], y[3]), Line_Of(x[3], y[3], x[0], y[0])});
  }
};

// The ribs of the plain joint at 2 px/mm, drawn from (600, 300): x_R 610,
// the beam end X_e = 610 + px(20) = 650 (left side 570), Y_t 310 and
// Y_b = 310 + px(300) = 910; l_R 100 mm is 200 px. The default cut-out of
// a = 4 mm is 2.1213·4 = 8.485 mm, px 16.97 -> 17.
struct End_Rib_Case {
  const char *what;
  int sides, position;
  double b_R, c_R, a_1, a_3, h_po;
  std::vector<std::vector<int>> ribs; // x0..x3, y0..y3 in drawing order
};

TEST_F(RibsColumnTopTest, BeamEndRibsStandOnTheEndPlateOrTheColumnFace) {
  const End_Rib_Case cases[] = {
      {"top rib, 8.49 mm cut-out",
       SIDES_RIGHT,
       RIB_TOP,
       0,
       0,
       4,
       4,
       50,
       {{650, 650, 850, 667, 293, 110, 310, 310}}},
      // a_1 = t_f,o = 10.7: full penetration, no cut-out: R0 = R3.
      {"sharp corner",
       SIDES_RIGHT,
       RIB_TOP,
       0,
       0,
       10.7,
       4,
       50,
       {{650, 650, 850, 650, 310, 110, 310, 310}}},
      // c_R 12 given, b_R 60 (120 px).
      {"given cut-out and length",
       SIDES_RIGHT,
       RIB_TOP,
       60,
       12,
       4,
       4,
       50,
       {{650, 650, 770, 674, 286, 110, 310, 310}}},
      // No projection above the top flange: the rib starts px(t_p) = 40
      // nearer the column.
      {"flush end plate",
       SIDES_RIGHT,
       RIB_TOP,
       0,
       0,
       4,
       4,
       0,
       {{610, 610, 810, 627, 293, 110, 310, 310}}},
      {"bottom rib",
       SIDES_RIGHT,
       RIB_BOTTOM,
       0,
       0,
       4,
       4,
       50,
       {{650, 650, 850, 667, 927, 1110, 910, 910}}},
      // The bottom flange's weld of 12 mm > t_f,u: no cut-out below.
      {"symmetric, top first",
       SIDES_RIGHT,
       RIB_BOTH,
       0,
       0,
       4,
       12,
       50,
       {{650, 650, 850, 667, 293, 110, 310, 310}, {650, 650, 850, 650, 910, 1110, 910, 910}}},
      {"left side mirrored",
       SIDES_LEFT,
       RIB_TOP,
       0,
       0,
       4,
       4,
       50,
       {{570, 570, 370, 553, 293, 110, 310, 310}}},
  };
  for (const End_Rib_Case &t : cases) {
    SCOPED_TRACE(t.what);
    Joint_Geometry_Block *g = Plain_Joint();
    g->Sides = t.sides;
    for (Connection_Side &c : g->Side) {
      c.Rib = 1;
      c.Rib_Position = t.position;
      c.Rib_Plate.l = 100;
      c.Rib_Plate.b = t.b_R;
      c.Rib_Cut_Out = t.c_R;
      c.Weld_Flange_Top.a = t.a_1;
      c.Weld_Flange_Bottom.a = t.a_3;
      c.End_Plate_Overhang_Top = t.h_po;
    }
    ASSERT_GT(Draw(600, 300, 1500, 1300, 2.0, g), 0);
    const Px_Lines ribs = Fills_In(UI_Palette.UI_Light_Grey);
    ASSERT_EQ(ribs.size(), t.ribs.size());
    for (size_t i = 0; i < ribs.size(); ++i) {
      const std::vector<int> &r = t.ribs[i];
      const int x[4] = {r[0], r[1], r[2], r[3]}, y[4] = {r[4], r[5], r[6], r[7]};
      EXPECT_EQ(ribs[i], Fill_Line({x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]}));
      Expect_Rib(x, y);
    }
  }
}

// The left frame corner of variant 2 at 1 px/mm from (600, 300): x_R 610,
// the column (h_c 290) to its right, the beam end's corners T and U where
// the beam's web area leaves them; t_f,o = t_f,u = 12.7 mm (13 px), the
// head plate 15 mm thick, its welds a_z,f 6 mm: legs px(√2·6) = 9.
class CornerHeadPlateTest : public RibsColumnTopTest {
protected:
  Joint_Geometry_Block *Corner() {
    Read_Fixture("framecorner_left_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    g->Head_Plate_Thickness = 15;
    g->Head_Plate_Effective = 1;
    g->Tension_Strap = 0;
    g->Strap_Length = 470;
    g->Tension_Plate_Weld_Flange = 6;
    // The end plate's welds under the beam and the tension plate's rows are
    // figures of their own: left out here.
    for (Connection_Side &c : g->Side)
      c.Weld_Flange_Top.a = g->Column.Profile.t_fo, c.Weld_Flange_Bottom.a = g->Column.Profile.t_fu;
    g->Strap_Row_Count = 0;
    return g;
  }
  void Draw_Corner(Joint_Geometry_Block *g) {
    ASSERT_GT(Draw(600, 300, 1500, 1300, 1.0, g), 0);
    const Joint_Drawing_Beam_End &b = Joint_Drawing.end[SIDE_LEFT];
    ASSERT_TRUE(b.drawn);
    T_x = b.T_x, T_y = b.T_y, U_x = b.U_x, U_y = b.U_y;
  }
  Px_Lines Welds() const { return Px_Calls(lines, {"pxFill 3"}); }
  int T_x = 0, T_y = 0, U_x = 0, U_y = 0;
};

TEST_F(CornerHeadPlateTest, TensionPlateEndsItsLengthBelowTheFlangeWithTwoUpperWelds) {
  Joint_Geometry_Block *g = Corner();
  g->Tension_Strap = 1;
  g->Side[SIDE_LEFT].Strap_Mode = STRAP_MODE_HORIZONTAL_STRAP; // cut vertically
  Draw_Corner(g);
  // Left side: the plate lies px(t_k) = 15 right of T; it ends px(l_z) =
  // 470 below the flange's underside T_y + 13.
  const int x4 = T_x, y4 = T_y + 13, x7 = U_x, y7 = y4 + 470;
  Expect_Figure(UI_Palette.UI_Light_Blue, Fill_Line({x4, y4, x4 + 15, y4, x7 + 15, y7, x7, y7}),
                {Line_Of(x4, y4, x4 + 15, y4), Line_Of(x4 + 15, y4, x7 + 15, y7),
                 Line_Of(x7 + 15, y7, x7, y7), Line_Of(x4, y4, x7, y7)});
  // The right side's 90° and -90° mirror to 0° (right and up) and 180°
  // (left and down).
  EXPECT_EQ(Welds(), (Px_Lines{Fill_Line({x4, y4, x4 + 9, y4, x4, y4 - 9}),
                               Fill_Line({x4, y4, x4 - 9, y4, x4, y4 + 9})}));
  for (const std::string &w : Welds()) {
    bool grey = false;
    for (const std::string &l : Fills_In(UI_Palette.UI_Dark_Grey)) grey |= l == w;
    EXPECT_TRUE(grey) << w;
  }
  EXPECT_EQ(Joint_Drawing.weld_fill, UI_Palette.UI_Dark_Grey);
}

TEST_F(CornerHeadPlateTest, PlatePerpendicularToTheBeamHasWeldsAtBothEnds) {
  Joint_Geometry_Block *g = Corner();
  g->Side[SIDE_LEFT].Strap_Mode = 2;
  Draw_Corner(g);
  // β = 0: P4 = T + (0, 13), P7 = U - (0, 13), the plate px(t_k) right.
  const int x4 = T_x, y4 = T_y + 13, x7 = U_x, y7 = U_y - 13;
  Expect_Figure(UI_Palette.UI_Light_Blue, Fill_Line({x4, y4, x4 + 15, y4, x7 + 15, y7, x7, y7}),
                {Line_Of(x4, y4, x4 + 15, y4), Line_Of(x4 + 15, y4, x7 + 15, y7),
                 Line_Of(x7 + 15, y7, x7, y7), Line_Of(x4, y4, x7, y7)});
  // At P7 the right side's 180° and 360° mirror to -90° (down and right)
  // and 90° (up and left).
  EXPECT_EQ(Welds(), (Px_Lines{Fill_Line({x4, y4, x4 + 9, y4, x4, y4 - 9}),
                               Fill_Line({x4, y4, x4 - 9, y4, x4, y4 + 9}),
                               Fill_Line({x7, y7, x7, y7 + 9, x7 + 9, y7}),
                               Fill_Line({x7, y7, x7, y7 - 9, x7 - 9, y7})}));
}

TEST_F(CornerHeadPlateTest, ThinPlateOrFullPenetrationWeldsLeaveTheirFigureOut) {
  {
    SCOPED_TRACE("t_k 0.1: no head plate");
    Joint_Geometry_Block *g = Corner();
    g->Head_Plate_Thickness = 0.1;
    Draw_Corner(g);
    const std::string corner = "pxFill 4 " + std::to_string(T_x) + " " + std::to_string(T_y + 13);
    for (const std::string &l : Px_Calls(lines, {"pxFill"})) EXPECT_NE(l.rfind(corner, 0), 0u) << l;
    EXPECT_TRUE(Welds().empty());
    EXPECT_EQ(Joint_Drawing.weld_fill, UI_Palette.UI_Black);
  }
  {
    SCOPED_TRACE("a_z,f = t_k: the plate without welds");
    Joint_Geometry_Block *g = Corner();
    g->Tension_Plate_Weld_Flange = 15;
    Draw_Corner(g);
    const int x4 = T_x, y4 = T_y + 13, y7 = U_y - 13;
    EXPECT_TRUE(Has_Line(Fill_Line({x4, y4, x4 + 15, y4, U_x + 15, y7, U_x, y7})));
    EXPECT_TRUE(Welds().empty());
  }
  {
    SCOPED_TRACE("neither effective nor a tension plate: no welds");
    Joint_Geometry_Block *g = Corner();
    g->Head_Plate_Effective = 0;
    Draw_Corner(g);
    EXPECT_TRUE(Welds().empty());
  }
}

// The right T-joint of variant 2 at 1 px/mm from (600, 300): x_R 610, the
// column's far face x_L = 610 - px(290) = 320, the column head 360 below
// y_T 310 and a further px(t_p) = 25 where the end plate projects (80 mm
// at both faces).
TEST_F(RibsColumnTopTest, TeeHaunchesLieUnderTheBeamAtBothColumnFaces) {
  Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Connection_Side &c = g->Side[SIDE_RIGHT];
  c.Haunch_Present = 1;
  c.Haunch_Length = 200;
  c.Haunch_Angle = 20;
  c.Haunch_Flange_Thickness = 10;
  c.Rib = 1; // the haunches take the ribs' place
  // No stiffeners, whose plates share the ribs' grey.
  g->Column.Transverse_Stiffeners = 0;
  c.Transverse_Stiffeners = 0;
  // h_h = 200·tan 20° = 72.79 mm (73 px); the flange's cuts 10 / sin 20° =
  // 29.24 (29 px) along the beam and 10 / cos 20° = 10.64 (11 px) down the
  // column face.
  ASSERT_GT(Draw(600, 300, 1500, 1300, 1.0, g), 0);
  const int y = 310 + 360 + 25;
  EXPECT_EQ(Fills_In(UI_Palette.UI_Pale_Blue).size() >= 2, true);
  Expect_Figure(UI_Palette.UI_Pale_Blue, Fill_Line({610, y, 610, y + 73, 810, y}), {});
  Expect_Figure(
      UI_Palette.UI_Light_Blue, Fill_Line({610, y + 73, 810, y, 781, y, 610, y + 62}),
      {Line_Of(781, y, 610, y + 62), Line_Of(610, y + 73, 810, y), Line_Of(610, y, 610, y + 73)});
  Expect_Figure(UI_Palette.UI_Pale_Blue, Fill_Line({320, y, 320, y + 73, 120, y}), {});
  Expect_Figure(
      UI_Palette.UI_Light_Blue, Fill_Line({320, y + 73, 120, y, 149, y, 320, y + 62}),
      {Line_Of(149, y, 320, y + 62), Line_Of(320, y + 73, 120, y), Line_Of(320, y, 320, y + 73)});
  // Right haunch first.
  const Px_Lines fills = Px_Calls(lines, {"pxFill"});
  size_t right = 0, left = 0;
  for (size_t i = 0; i < fills.size(); ++i) {
    if (fills[i] == Fill_Line({610, y, 610, y + 73, 810, y})) right = i + 1;
    if (fills[i] == Fill_Line({320, y, 320, y + 73, 120, y})) left = i + 1;
  }
  EXPECT_LT(right, left);
  EXPECT_TRUE(Fills_In(UI_Palette.UI_Light_Grey).empty());

  // Without a haunch flange: the two triangles and their outlines alone.
  c.Haunch_Flange_Thickness = 0;
  ASSERT_GT(Draw(600, 300, 1500, 1300, 1.0, g), 0);
  Expect_Figure(UI_Palette.UI_Pale_Blue, Fill_Line({610, y, 610, y + 73, 810, y}),
                {Line_Of(610, y + 73, 810, y), Line_Of(610, y, 610, y + 73)});
  Expect_Figure(UI_Palette.UI_Pale_Blue, Fill_Line({320, y, 320, y + 73, 120, y}),
                {Line_Of(320, y + 73, 120, y), Line_Of(320, y, 320, y + 73)});
  EXPECT_FALSE(Has_Line(Fill_Line({610, y + 73, 810, y, 810, y, 610, y + 73})));
  for (const std::string &l : Fills_In(UI_Palette.UI_Light_Blue))
    EXPECT_EQ(l.find(" 610 " + std::to_string(y + 73) + " 810 "), std::string::npos) << l;
}

TEST_F(RibsColumnTopTest, TeeHaunchWithoutDepthOrDivisorLeavesItsFigureOut) {
  Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Connection_Side &c = g->Side[SIDE_RIGHT];
  c.Haunch_Present = 1;
  c.Haunch_Length = 200;
  c.Haunch_Flange_Thickness = 10;
  const int y = 310 + 360 + 25;
  {
    SCOPED_TRACE("haunch angle equal to the beam angle: depth 0, no figure");
    c.Haunch_Angle = 0;
    ASSERT_GT(Draw(600, 300, 1500, 1300, 1.0, g), 0);
    for (const std::string &l : Px_Calls(lines, {"pxFill 3"}))
      EXPECT_NE(l.rfind("pxFill 3 610 " + std::to_string(y), 0), 0u) << l;
  }
  {
    // α_b = -10°, α_v = 0: depth 200·tan 10° = 35.27 (35 px), but the
    // flange's cut t_f,v / sin α_v has no divisor: the triangle alone.
    SCOPED_TRACE("haunch angle 0: no haunch flange");
    c.Beam_Inclined = 1;
    c.Beam_Angle = -10;
    c.Haunch_Angle = 0;
    ASSERT_GT(Draw(600, 300, 1500, 1300, 1.0, g), 0);
    Expect_Figure(UI_Palette.UI_Pale_Blue, Fill_Line({610, y, 610, y + 35, 810, y}),
                  {Line_Of(610, y + 35, 810, y), Line_Of(610, y, 610, y + 35)});
    for (const std::string &l : Fills_In(UI_Palette.UI_Light_Blue))
      EXPECT_EQ(l.rfind("pxFill 4 610 " + std::to_string(y + 35), 0), std::string::npos) << l;
  }
}

// Ribs at the column faces: l_R 150 along the beam's underside, b_R 100
// down the face; a_1 = a_3 = 7 mm < 12.7 gives the cut-out 14.85 mm (15 px).
struct Face_Rib_Case {
  const char *what;
  const char *fixture;
  int side, position;
  double h_po;                        // the end plate's projection at x_L
  std::vector<std::vector<int>> ribs; // x0..x3, y0..y3 in drawing order
};

TEST_F(RibsColumnTopTest, VariantTwoRibsStandOnTheColumnFaces) {
  // T-joint: x_L 320, x_R 610, column head 670, 695 below a projection.
  // Left frame corner: mirrored, x_L = 610 + 290 = 900 its right face.
  const Face_Rib_Case cases[] = {
      {"tee position 1: x_L only",
       "pages_tjoint_horizontal_154_01.INP",
       SIDE_RIGHT,
       RIB_TOP,
       80,
       {{320, 320, 170, 305, 710, 795, 695, 695}}},
      {"tee position 2: x_R only",
       "pages_tjoint_horizontal_154_01.INP",
       SIDE_RIGHT,
       RIB_BOTTOM,
       80,
       {{610, 610, 760, 625, 710, 795, 695, 695}}},
      {"tee both, no projection at x_L",
       "pages_tjoint_horizontal_154_01.INP",
       SIDE_RIGHT,
       RIB_BOTH,
       0,
       {{320, 320, 170, 305, 685, 770, 670, 670}, {610, 610, 760, 625, 710, 795, 695, 695}}},
      {"left corner position 1",
       "framecorner_left_154_01.INP",
       SIDE_LEFT,
       RIB_TOP,
       80,
       {{900, 900, 1050, 915, 710, 795, 695, 695}}},
      {"left corner position 2",
       "framecorner_left_154_01.INP",
       SIDE_LEFT,
       RIB_BOTTOM,
       80,
       {{610, 610, 460, 595, 710, 795, 695, 695}}},
  };
  for (const Face_Rib_Case &t : cases) {
    SCOPED_TRACE(t.what);
    Read_Fixture(t.fixture, 154);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &c = g->Side[t.side];
    c.Rib = 1;
    c.Rib_Position = t.position;
    c.Rib_Plate.l = 150;
    c.Rib_Plate.b = 100;
    c.Rib_Cut_Out = 0;
    c.End_Plate_Overhang_Top = t.h_po;
    ASSERT_GT(Draw(600, 300, 1500, 1300, 1.0, g), 0);
    // Only these ribs: none at the beam end.
    const Px_Lines ribs = Fills_In(UI_Palette.UI_Light_Grey);
    ASSERT_EQ(ribs.size(), t.ribs.size());
    for (size_t i = 0; i < ribs.size(); ++i) {
      const std::vector<int> &r = t.ribs[i];
      const int x[4] = {r[0], r[1], r[2], r[3]}, y[4] = {r[4], r[5], r[6], r[7]};
      EXPECT_EQ(ribs[i], Fill_Line({x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]}));
      Expect_Rib(x, y);
    }
  }
}

} // namespace
