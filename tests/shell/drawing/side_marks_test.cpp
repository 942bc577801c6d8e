// The side pass's last marks: the beam-angle mark, the dimensions of flange
// angles and of a welded haunch, the tension plate of a welded variant-2
// corner, and the system points. All at 1 px/mm in (400, 200, 1400, 1200),
// where x_R = 410 and y_T = 210, unless a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

const std::string Alpha_B = "\"\xBA"
                            "b\"",
                  Alpha_V = "\"\xBA"
                            "v\"";

// The dots drawn in a colour: the pxMask calls after its pxFgc.
Px_Lines Dots_In(const Px_Lines &lines, int colour) {
  Px_Lines dots;
  std::string current;
  for (const std::string &l : lines) {
    if (l.compare(0, 6, "pxFgc ") == 0) current = l;
    if (l.compare(0, 6, "pxMask") == 0 && current == Px_Fgc(colour)) dots.push_back(l);
  }
  return dots;
}

// The recorded call of a dot centred on (x, y).
std::string Dot(int x, int y) {
  return "pxMask " + std::to_string(x - 2) + " " + std::to_string(y - 2) + " " +
         std::to_string(x + 2) + " " + std::to_string(y + 2) + " 70 F8 F8 F8 70 1";
}

// The texts of the recorded pxText calls, in order.
std::vector<std::string> Texts(const Px_Lines &lines) {
  std::vector<std::string> t;
  for (const std::string &l : Px_Calls(lines, {"pxText"})) {
    const size_t a = l.find('"'), b = l.rfind('"');
    t.push_back(l.substr(a + 1, b - a - 1));
  }
  return t;
}

bool Has_Text(const Px_Lines &lines, const std::string &text) {
  for (const std::string &t : Texts(lines))
    if (t == text) return true;
  return false;
}

class SideMarksTest : public JointScreenTest {
protected:
  int Draw_At_One(Joint_Geometry_Block *g) { return Draw(400, 200, 1400, 1200, 1.0, g); }
  // A plain 300-deep beam (z_s 150) on a column 300 deep (z_s 150).
  void Plain_Sections(Joint_Geometry_Block *g) {
    Set_I_Profile(&g->Column.Profile, 300, 300, 11, 19, 27);
    g->Column.Profile.z_s = 150;
    for (Connection_Side &c : g->Side) {
      Set_I_Profile(&c.Beam, 300, 150, 7.1, 10.7, 15);
      c.Beam.z_s = 150;
      Copy_Profile_Record(&c.Beam, &c.Connection_Section);
      c.Haunch_Present = 0;
      c.Beam_Inclined = 0;
      c.Beam_Angle = 0;
      c.Axis_Angle = 0;
      c.Edge_E1_Column = 0;
      c.Rib = 0;
    }
  }
};

// The beam-angle mark of an end plate starts at the plate's outer face
// (x_R + px(20) = 430 on the right, 390 on the left); rising, it stands on
// the top flange's underside (y_T + px(10.7) = 221) with the label 2 px
// above and on the left side 13 px further left; falling, on the top edge
// with the label below and no shift. A welded side starts at x_R and never
// shifts.
TEST_F(SideMarksTest, BeamAngleMarkOfAnInclinedBeam) {
  const struct {
    int kind, sides;
    double angle;
    const char *line, *text;
  } cases[] = {
      {CONNECTION_END_PLATE, SIDES_RIGHT, 5.0, "pxTkLn 430 221 450 221 1", "pxText 452 219 "},
      {CONNECTION_END_PLATE, SIDES_LEFT, 5.0, "pxTkLn 390 221 370 221 1", "pxText 355 219 "},
      {CONNECTION_END_PLATE, SIDES_RIGHT, -5.0, "pxTkLn 430 210 450 210 1", "pxText 452 212 "},
      {CONNECTION_END_PLATE, SIDES_LEFT, -5.0, "pxTkLn 390 210 370 210 1", "pxText 368 212 "},
      {CONNECTION_WELDED, SIDES_LEFT, 5.0, "pxTkLn 410 221 390 221 1", "pxText 388 219 "},
      {CONNECTION_WELDED, SIDES_RIGHT, -5.0, "pxTkLn 410 210 430 210 1", "pxText 432 212 "},
  };
  for (const auto &t : cases) {
    SCOPED_TRACE(std::to_string(t.kind) + " " + std::to_string(t.sides) + " " +
                 std::to_string(t.angle));
    Joint_Geometry_Block *g = Plain_Joint();
    g->Sides = t.sides;
    for (Connection_Side &c : g->Side) {
      c.Connection_Kind = t.kind;
      c.Beam_Inclined = 1;
      c.Beam_Angle = t.angle;
    }
    ASSERT_GT(Draw_At_One(g), 0);
    EXPECT_TRUE(Has_Line(t.line));
    EXPECT_TRUE(Has_Line(t.text + Alpha_B + " 2"));
  }
  // A horizontal beam, and one inclined by 0.1° or less, get no mark.
  for (double angle : {0.0, 0.1}) {
    Joint_Geometry_Block *g = Plain_Joint();
    g->Side[0].Beam_Inclined = 1;
    g->Side[0].Beam_Angle = angle;
    ASSERT_GT(Draw_At_One(g), 0);
    EXPECT_FALSE(Has_Text(lines, "\xBA"
                                 "b"))
        << angle;
  }
}

// The flange-angle dimensions: angles 100 long on the beam (t_1 10), column
// leg b_2 100 (t_2 10), bolt heads 13, e_o 40, gauge 10, three bolts in the
// flange leg at e_t 25 and p_t 30, beam 300 deep.
class FlangeAngleMarksTest : public SideMarksTest {
protected:
  Joint_Geometry_Block *Angles(int sides, double e_1) {
    Read_Fixture("flangeangles_153_01.INP");
    Joint_Geometry_Block *g = &model->Geometry;
    Plain_Sections(g);
    g->Sides = sides;
    for (Connection_Side &c : g->Side) {
      c.Connection_Kind = CONNECTION_FLANGE_ANGLES;
      c.Angle = g->Side[0].Angle;
      c.Angle.h = 100, c.Angle.t_w = 10, c.Angle.b_fo = 100, c.Angle.t_fo = 10;
      c.Bolt.t_k = 13;
      c.Edge_Eo = 40;
      c.Edge_E1_Column = e_1;
      c.Angle_Gap = 10;
      c.Flange_Rows = 3;
      c.Flange_Row_Edge = 25;
      c.Flange_Row_Spacing = 30;
    }
    return g;
  }
};

TEST_F(FlangeAngleMarksTest, RightSideTable) {
  ASSERT_GT(Draw_At_One(Angles(SIDES_RIGHT, 30)), 0);
  // x_A = 410 + 10 + 13 + 40 = 473; the column leg's upper end
  // Y_0 = 210 - 100 = 110. e'1 from Y_1 = 110 + 40 - 30 = 120 down 30 px;
  // then x_A = 503 for eo from 110 down 40 px. Y_g = 210 + 300 + 100 = 610:
  // the gauge 20 px below it, ticks from 620 to 640, "ga" at 410 + 15.
  // The outermost bolt x_e = 410 + 100 - 25 = 485, the spacing from 455.
  // The legs' corners: column leg (420, 110), flange leg (510, 200); the
  // captions 1 px above the ends of their pointers (2 clear rows), "Schenkel
  // 1" also 7 px right, the nearest place clear of what is drawn.
  const char *expected[] = {
      "pxTkLn 463 120 483 120 1",        "pxTkLn 463 150 483 150 1",
      "pxTkLn 473 120 473 150 1",        "pxText 477 138 \"e'1\" 3",
      "pxTkLn 493 110 513 110 1",        "pxTkLn 493 150 513 150 1",
      "pxTkLn 503 110 503 150 1",        "pxText 507 133 \"eo\" 2",
      "pxTkLn 410 620 410 640 1",        "pxTkLn 420 620 420 640 1",
      "pxTkLn 410 630 420 630 1",        "pxText 425 628 \"ga\" 2",
      "pxTkLn 455 600 455 620 1",        "pxTkLn 485 600 485 620 1",
      "pxTkLn 455 610 485 610 1",        "pxText 464 606 \"pt\" 2", // descender: 610 - 4
      "pxTkLn 510 600 510 620 1",        "pxTkLn 485 610 510 610 1",
      "pxText 491 608 \"et\" 2",         "pxTkLn 420 110 430 95 1",
      "pxText 430 92 \"Schenkel 2\" 10", "pxTkLn 510 200 520 185 1",
      "pxText 507 182 \"Schenkel 1\" 10"};
  for (const char *l : expected) EXPECT_TRUE(Has_Line(l)) << l;
  // Three bolts: one spacing and the end distance only.
  const std::vector<std::string> t = Texts(lines);
  EXPECT_EQ(std::count(t.begin(), t.end(), "pt"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "et"), 1);
}

TEST_F(FlangeAngleMarksTest, LeftSideWithAFreeColumnEnd) {
  ASSERT_GT(Draw_At_One(Angles(SIDES_LEFT, 30)), 0);
  // x_A = 410 - 63 = 347 for e'1; eo 30 px to its right, nearer the column
  // (its label 5 px up, the nearest place clear of what is drawn).
  EXPECT_TRUE(Has_Line("pxTkLn 347 120 347 150 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 377 110 377 150 1"));
  EXPECT_TRUE(Has_Line("pxText 381 128 \"eo\" 2"));
  // Mirrored: gauge to 400, "ga" at 410 - 15 moved 13 px left to the
  // nearest place clear of what is drawn, bolts from x_e = 335 outwards,
  // captions at x - 70 and x - 50.
  EXPECT_TRUE(Has_Line("pxTkLn 410 630 400 630 1"));
  EXPECT_TRUE(Has_Line("pxText 382 628 \"ga\" 2"));
  EXPECT_TRUE(Has_Line("pxTkLn 365 610 335 610 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 335 610 310 610 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 400 110 390 95 1"));
  EXPECT_TRUE(Has_Line("pxText 330 92 \"Schenkel 2\" 10"));
  EXPECT_TRUE(Has_Line("pxText 254 182 \"Schenkel 1\" 10"));
}

TEST_F(FlangeAngleMarksTest, LabelsFollowTheColumnEndAndTheBoltCount) {
  const struct {
    double e_1;
    int rows;
    std::vector<std::string> labels;
  } cases[] = {
      {30, 3, {"e'1", "eo", "ga", "pt", "et", "Schenkel 2", "Schenkel 1"}},
      {0.1, 2, {"eo", "ga", "pt", "et", "Schenkel 2", "Schenkel 1"}},
      {0, 1, {"eo", "ga", "et", "Schenkel 2", "Schenkel 1"}},
      {0, 0, {"eo", "ga", "Schenkel 2", "Schenkel 1"}},
  };
  for (const auto &c : cases) {
    Joint_Geometry_Block *g = Angles(SIDES_RIGHT, c.e_1);
    g->Side[0].Flange_Rows = c.rows;
    ASSERT_GT(Draw_At_One(g), 0);
    EXPECT_EQ(Texts(lines), c.labels) << c.e_1 << " " << c.rows;
  }
}

// A welded haunch 200 long at 45° under a horizontal 300-deep beam: h_v 200.
// Y_L = 210 + 300 + 20 = 530; Lv from 410 to 610 (label at 510 - 6); the
// angle mark at x_m = 410 + 60 and y_m = 530 - 20 - 60 = 450; hv at
// x_h = 630 from 510 up to 310.
TEST_F(SideMarksTest, WeldedHaunchDimensions) {
  const struct {
    double L_v, alpha_v;
    bool drawn;
  } cases[] = {{200, 45, true}, {0.1, 45, false}, {200, 0, false}};
  for (const auto &t : cases) {
    SCOPED_TRACE(std::to_string(t.L_v) + " " + std::to_string(t.alpha_v));
    Read_Fixture("welded_153_01.INP");
    Joint_Geometry_Block *g = &model->Geometry;
    Plain_Sections(g);
    Connection_Side &c = g->Side[0];
    c.Haunch_Present = 1;
    c.Haunch_Length = t.L_v;
    c.Haunch_Angle = t.alpha_v;
    ASSERT_GT(Draw_At_One(g), 0);
    const std::vector<std::string> labels = Texts(lines);
    EXPECT_EQ(Has_Text(lines, "Lv"), t.drawn);
    EXPECT_EQ(Has_Text(lines, "\xBA"
                              "v"),
              t.drawn);
    EXPECT_EQ(Has_Text(lines, "hv"), t.drawn);
    if (!t.drawn) continue;
    const char *expected[] = {
        "pxTkLn 410 520 410 540 1", "pxTkLn 610 520 610 540 1", "pxTkLn 410 530 610 530 1",
        "pxText 504 528 \"Lv\" 2",  "pxTkLn 470 450 490 450 1", "pxTkLn 620 510 640 510 1",
        "pxTkLn 620 310 640 310 1", "pxTkLn 630 510 630 310 1", "pxText 634 413 \"hv\" 2"};
    for (const char *l : expected) EXPECT_TRUE(Has_Line(l)) << l;
    EXPECT_TRUE(Has_Line("pxText 492 448 " + Alpha_V + " 2"));
  }
}

// A welded variant-2 corner with a 20 mm plate at the beam's tension flange
// on the column's far face: x_z = 410 - 290 = 120, y_z = 210 + 150 (half the beam), the plate's
// thickness to 140.
TEST_F(SideMarksTest, TensionPlateOfAWeldedVariantTwoCorner) {
  Read_Fixture("framecorner_headplate_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Plain_Sections(g);
  Set_I_Profile(&g->Column.Profile, 290, 300, 8.5, 14, 27);
  g->Column.Profile.z_s = 145;
  g->Side[0].Connection_Kind = CONNECTION_WELDED;
  g->Tension_Plate.t = 20;
  ASSERT_GT(Draw_At_One(g), 0);
  ASSERT_TRUE(Joint_Drawing.side[0].tension_present);
  ASSERT_DOUBLE_EQ(Joint_Drawing.side[0].tension_plate.t, 20.0);
  EXPECT_TRUE(Has_Line("pxTkLn 120 350 120 370 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 140 350 140 370 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 120 360 140 360 1"));
  EXPECT_TRUE(Has_Line("pxText 124 358 \"tz\" 2"));
}

// The welded beam-to-column joint (beam 300, z_b 150; column 300, c_c 150;
// stiffeners 8 below the top edge and 284 apart): blue at P = (410, 360),
// blue on the column's system line x = 410 - 300 + 150 = 260 at 210 + 292
// and 210 + 8, red at the node (260, 360).
TEST_F(SideMarksTest, SystemPointsOfAWeldedBeamToColumnJoint) {
  Read_Fixture("welded_stiffened_153_01.INP");
  Joint_Geometry_Block *g = &model->Geometry;
  Plain_Sections(g);
  g->Column.Upper_Stiffener_Line = 8;
  g->Column.Stiffener_Distance = 284;
  ASSERT_GT(Draw_At_One(g), 0);
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Blue),
            (Px_Lines{Dot(410, 360), Dot(260, 502), Dot(260, 218)}));
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Red), Px_Lines{Dot(260, 360)});
  // The dots are the side pass's last figures.
  EXPECT_EQ(lines.back(), Px_Fgc(UI_Palette.UI_Black));
  EXPECT_EQ(lines[lines.size() - 2], Dot(260, 360));
}

// An inclined end-plate joint at tan β = 0.1 (beam angle and axis 5.71°):
// blue moves down by px(20 · 0.1) = 2, red the same and then by
// px(150 · 0.1) = 15 on its way to the column axis.
TEST_F(SideMarksTest, SystemPointsFollowTheThirdAngle) {
  Joint_Geometry_Block *g = Plain_Joint();
  Plain_Sections(g);
  g->Column.Upper_Stiffener_Line = 8;
  g->Column.Stiffener_Distance = 284;
  Connection_Side &c = g->Side[0];
  c.Axis_Angle = std::atan(0.1) / Drawing_Deg;
  ASSERT_GT(Draw_At_One(g), 0);
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Blue)[0], Dot(410, 362));
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Red), Px_Lines{Dot(260, 377)});
}

// A T-joint of variant 1 has only the lower stiffener's dot on the column
// axis; its column 300 deep with c_c 150 puts it at x 260.
TEST_F(SideMarksTest, VariantOneTJointShowsOnlyTheLowerColumnDot) {
  Read_Fixture("tjoint_headplate_webplate_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Plain_Sections(g);
  g->Sides = SIDES_RIGHT;
  g->Column.Upper_Stiffener_Line = 8;
  g->Column.Stiffener_Distance = 284;
  ASSERT_GT(Draw_At_One(g), 0);
  const Px_Lines blue = Dots_In(lines, UI_Palette.UI_Blue);
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_EQ(blue[1], Dot(260, 502));
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Red), Px_Lines{Dot(260, 360)});
}

// A welded beam splice: both dots at P = (410, 210 + 150).
TEST_F(SideMarksTest, WeldedSpliceHasBothDotsAtP) {
  Read_Fixture("sketch_splice_161_01.INP", 161);
  Joint_Geometry_Block *g = &model->Geometry;
  Plain_Sections(g);
  for (Connection_Side &c : g->Side) c.Connection_Kind = CONNECTION_WELDED;
  g->Intermediate_Plate.t = 0;
  ASSERT_GT(Draw_At_One(g), 0);
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Blue), Px_Lines{Dot(410, 360)});
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Red), Px_Lines{Dot(410, 360)});
}

// A cover-plate splice moves P down by the top outer plate, its outer filler
// when that lies at beam A (negative), and the step between the top edges.
TEST_F(SideMarksTest, CoverPlateSpliceMovesPByThePlatesAndTheStep) {
  for (const char *name : {"coverplate_165_01.INP", "sketch_coverplate_unequal_165_01.INP"}) {
    SCOPED_TRACE(name);
    Read_Fixture(name, 165);
    Joint_Geometry_Block *g = &model->Geometry;
    ASSERT_GT(Draw_At_One(g), 0);
    const Cover_Splice_Values &cv = Joint_Drawing.cover;
    ASSERT_GT(cv.t_1, 0.001);
    int y = 210 + Round_To_Int(Joint_Drawing.side[0].centroid_depth) + Round_To_Int(cv.t_1) +
            Round_To_Int(cv.v_1);
    if (cv.u_1o < -0.001) y += Round_To_Int(-cv.u_1o);
    EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Blue), Px_Lines{Dot(410, y)});
    EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Red), Px_Lines{Dot(410, y)});
  }
}

// Variant-2 corners (column HE 300 A: 290 deep, flanges 14, c_c 145; beam
// 300, z_b 150): without a haunch the blue dot stands on the centre line of
// the column flange under the beam, x_R - 7, and red on the column axis at
// 410 - 145 = 265. With a haunch of another slope the blue dot is the
// system lines' point G on the connection face (the beam's own centroid,
// 210 + 150 on x_R) and red the top of the column axis, where the haunch's
// construction line leaves it.
TEST_F(SideMarksTest, VariantTwoCornerDots) {
  Read_Fixture("framecorner_headplate_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Plain_Sections(g);
  Set_I_Profile(&g->Column.Profile, 290, 300, 8.5, 14, 27);
  g->Column.Profile.z_s = 145;
  ASSERT_GT(Draw_At_One(g), 0);
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Blue), Px_Lines{Dot(403, 360)});
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Red), Px_Lines{Dot(265, 360)});

  Connection_Side &c = g->Side[0];
  c.Haunch_Present = 1;
  c.Haunch_Length = 200;
  c.Haunch_Angle = 30;
  ASSERT_GT(Draw_At_One(g), 0);
  ASSERT_TRUE(Joint_Drawing.side[0].face_point_set);
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Blue), Px_Lines{Dot(410, 360)});
  // The column axis runs up to y_T + px(the beam's depth in the vertical cut
  // there, offset by the end plate).
  const int y_top = 210 + Round_To_Int(Calc_Beam_Cut_Depth(&c, c.End_Plate.t));
  EXPECT_TRUE(Has_Line("pxTkLn 265 " + std::to_string(y_top) + " 265 " +
                       std::to_string(Joint_Drawing.y1 - 10) + " 2"));
  EXPECT_EQ(Dots_In(lines, UI_Palette.UI_Red), Px_Lines{Dot(265, y_top)});
}

} // namespace
