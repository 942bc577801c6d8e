// The beam's web stiffeners in the joint drawing, from the px calls at a
// given scale: x_R = x0 + 10 and y_T = y0 + 10, px(L) = Round_To_Int(s * L),
// which rounds a fraction of 0.4444 and more up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/drawing/joint_drawing_state.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

class BeamStiffenerTest : public JointScreenTest {
protected:
  // The side's stiffeners: kind 1, t_st, a_st,f, stored length, nothing else.
  static void Set_Stiffeners(Connection_Side *c, double t, double a, double l) {
    c->Transverse_Stiffeners = 1;
    c->Transverse_Stiffener.t = t;
    c->Transverse_Stiffener.l = l;
    c->Stiffener_Weld_Flange = a;
    c->Beam_Stiffeners_Full_Depth = 0;
    c->Diagonal_Stiffeners = 0;
    c->Rib = 0;
    c->Beam_Inclined = 0;
    c->Beam_Angle = 0;
    Copy_Profile_Record(&c->Beam, &c->Connection_Section);
  }
  // The variant-2 T-joint: IPE 360 (flanges 12.7) over an HE 300 A
  // (290 deep, flanges 14), a 20 mm end plate, no haunch.
  Joint_Geometry_Block *T_Joint(double t, double a, double l) {
    Read_Fixture("pages_tjoint_horizontal_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &c = g->Side[0];
    Set_Stiffeners(&c, t, a, l);
    c.Haunch_Present = 0;
    c.Connection_Kind = CONNECTION_END_PLATE;
    c.End_Plate.t = 20;
    return g;
  }
  // The left frame corner of variant 2 with a horizontal IPE 360 on an
  // HE 300 A, end plate, no head plate, stiffeners parallel to the column.
  Joint_Geometry_Block *Left_Corner(double t, double a) {
    Read_Fixture("framecorner_left_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &c = g->Side[1];
    Set_Stiffeners(&c, t, a, 0);
    c.Haunch_Present = 0;
    c.Connection_Kind = CONNECTION_END_PLATE;
    c.Strap_Mode = 0;
    g->Head_Plate_Thickness = 0;
    g->Head_Plate_Effective = 0;
    g->Tension_Strap = 0;
    return g;
  }
  // The stiffener fills: pxFill 4 right after the light grey is set.
  std::vector<std::vector<long>> Stiffener_Fills() const {
    std::vector<std::vector<long>> fills;
    const std::string grey = "pxFgc " + std::to_string(UI_Palette.UI_Light_Grey);
    for (size_t i = 1; i < lines.size(); ++i)
      if (lines[i - 1] == grey && lines[i].compare(0, 9, "pxFill 4 ") == 0)
        fills.push_back(Numbers(lines[i]));
    return fills;
  }
  // Pixel x of the middle of a fill's four corners.
  static double Middle_X(const std::vector<long> &n) {
    long lo = n[1], hi = n[1];
    for (size_t i = 1; i < n.size(); i += 2) lo = std::min(lo, n[i]), hi = std::max(hi, n[i]);
    return (lo + hi) / 2.0;
  }
  bool Any_Coordinate_Beyond(long limit) const {
    for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn"})) {
      const std::vector<long> n = Numbers(l);
      for (size_t i = 0; i < n.size(); ++i)
        if (std::labs(n[i]) > limit) return true;
    }
    return false;
  }
};

TEST_F(BeamStiffenerTest, TJointStiffenersStandOverBothColumnFaces) {
  // s = 1, x_R 110, y_T 110, x_L = 110 - 290 = -180; t_st 10, half 5.
  // Feet: y = 110 + 360 - px(12.7) = 457 (the end plate's two terms cancel
  // at β = 0), x = -180 + px(7) = -173 and 110 - px(7) = 103. Flange to
  // flange l = 360 - 2 * 12.7 = 334.6, px 335: the upper ends at 122.
  // Welds at β = 0 are right-angled, leg px(√2 * 4) = px(5.66) = 6.
  struct Case {
    const char *what;
    double a, l;
    bool welds, upper_line;
  } cases[] = {
      {"flange to flange with welds", 4, 0, true, false},
      {"full-penetration throat a_st,f = t_st", 10, 0, false, false},
      {"stored length 200 has its upper end line", 4, 200, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = T_Joint(10, c.a, c.l);
    Draw(100, 100, 800, 700, 1.0, g);
    const int top = c.l > 0 ? 457 - 200 : 122;
    const std::string t = std::to_string(top);
    EXPECT_TRUE(Has_Line("pxFill 4 -178 457 -168 457 -168 " + t + " -178 " + t));
    EXPECT_TRUE(Has_Line("pxFill 4 98 457 108 457 108 " + t + " 98 " + t));
    EXPECT_TRUE(Has_Line("pxTkLn 108 457 108 " + t + " 1"));
    EXPECT_TRUE(Has_Line("pxTkLn 98 457 98 " + t + " 1"));
    EXPECT_EQ(Has_Line("pxTkLn 108 " + t + " 98 " + t + " 1"), c.upper_line);
    EXPECT_EQ(Has_Line("pxTkLn -168 " + t + " -178 " + t + " 1"), c.upper_line);
    // Right stiffener's welds at Q1, Q0, Q3, Q2.
    const std::string welds[] = {
        "pxFill 3 108 457 114 457 108 451", "pxFill 3 98 457 98 451 92 457",
        "pxFill 3 98 " + t + " 92 " + t + " 98 " + std::to_string(top + 6),
        "pxFill 3 108 " + t + " 108 " + std::to_string(top + 6) + " 114 " + t};
    for (const std::string &w : welds) EXPECT_EQ(Has_Line(w), c.welds) << w;
    EXPECT_EQ(Joint_Drawing.weld_fill, c.welds ? UI_Palette.UI_Dark_Grey : UI_Palette.UI_Black);
  }
}

TEST_F(BeamStiffenerTest, StiffenerKindZeroDrawsNothing) {
  Joint_Geometry_Block *g = T_Joint(10, 4, 0);
  g->Side[0].Transverse_Stiffeners = 0;
  Draw(100, 100, 800, 700, 1.0, g);
  EXPECT_TRUE(Stiffener_Fills().empty());
  EXPECT_FALSE(Has_Line("pxFill 4 98 457 108 457 108 122 98 122"));
  EXPECT_EQ(Joint_Drawing.weld_fill, UI_Palette.UI_Black);
}

TEST_F(BeamStiffenerTest, HaunchEndStiffenerWeldsItsTopOnlyAtFullLength) {
  // The variant-1 corner: haunch 10° over 1000 mm, flange 12.7, IPE 360,
  // s = 1. From P1 the foot lies 1000 along and px(12.7) = 13 up; the
  // haunch flange moves it back by px(12.7 / (2 sin 10°)) = px(36.57) = 37;
  // a welded beam also forward by px(12.7 / sin 10° * cos 10°) = px(72.03)
  // = 72 (its two y terms cancel). t_st 10, l 334.6 = 335 px, welds leg 6.
  struct Case {
    const char *what;
    int rolled, full;
    int shift;
  } cases[] = {
      {"rolled beam, lower welds only", 1, 0, 0},
      {"rolled beam, full length: four welds", 1, 1, 0},
      {"welded beam", 0, 0, 72},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Read_Fixture("framecorner_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    Connection_Side &r = g->Side[0];
    Set_Stiffeners(&r, 10, 4, 0);
    r.Beam.rolled = c.rolled;
    r.Beam_Stiffeners_Full_Depth = c.full;
    Draw(100, 100, 1800, 900, 1.0, g);
    const Joint_Drawing_Beam_End &b = Joint_Drawing.end[0];
    const int F_x = b.P_x[1] + 1000 - 37 + c.shift, F_y = b.P_y[1] - 13;
    auto P = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    EXPECT_TRUE(Has_Line("pxFill 4 " + P(F_x - 5, F_y) + " " + P(F_x + 5, F_y) + " " +
                         P(F_x + 5, F_y - 335) + " " + P(F_x - 5, F_y - 335)));
    EXPECT_TRUE(Has_Line("pxFill 3 " + P(F_x + 5, F_y) + " " + P(F_x + 11, F_y) + " " +
                         P(F_x + 5, F_y - 6)));
    EXPECT_TRUE(Has_Line("pxFill 3 " + P(F_x - 5, F_y) + " " + P(F_x - 5, F_y - 6) + " " +
                         P(F_x - 11, F_y)));
    EXPECT_EQ(Has_Line("pxFill 3 " + P(F_x - 5, F_y - 335) + " " + P(F_x - 11, F_y - 335) + " " +
                       P(F_x - 5, F_y - 329)),
              c.full == 1);
    EXPECT_EQ(Has_Line("pxFill 3 " + P(F_x + 5, F_y - 335) + " " + P(F_x + 5, F_y - 329) + " " +
                       P(F_x + 11, F_y - 335)),
              c.full == 1);
  }
}

TEST_F(BeamStiffenerTest, LeftCornerStiffenersStandOverTheirOwnColumnFlanges) {
  // Column flanges 14.1 (drawn left) and 15.3 (drawn right) at 3.25 px/mm:
  // the column spans x 110 to 110 + px(290) = 1053. The outer stiffener is
  // centred px(7.65) = 25 inside the right face (1028), the inner one
  // px(7.05) = 23 inside the left face (133); t_st 8 is ±13 px.
  for (int orientation : {0, 2}) {
    SCOPED_TRACE(orientation);
    Joint_Geometry_Block *g = Left_Corner(8, 0);
    g->Column.Profile.t_fo = 14.1;
    g->Column.Profile.t_fu = 15.3;
    g->Side[1].Strap_Mode = orientation;
    Draw(100, 100, 1500, 1500, 3.25, g);
    const std::vector<std::vector<long>> fills = Stiffener_Fills();
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(Middle_X(fills[0]), 1028);
    EXPECT_EQ(Middle_X(fills[1]), 133);
    EXPECT_EQ(fills[0][1] - fills[0][3], 26); // Q0 and Q1 across the thickness
  }
}

TEST_F(BeamStiffenerTest, TensionPlateHeadPlateLeavesOnlyTheInnerStiffener) {
  Joint_Geometry_Block *g = Left_Corner(8, 0);
  g->Column.Profile.t_fo = 14.1;
  g->Head_Plate_Thickness = 15;
  g->Tension_Strap = 1;
  Draw(100, 100, 1500, 1500, 3.25, g);
  std::vector<std::vector<long>> fills = Stiffener_Fills();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(Middle_X(fills[0]), 133);
  // An effective head plate stands there too; one that is neither does not.
  g->Tension_Strap = 0;
  g->Head_Plate_Effective = 1;
  Draw(100, 100, 1500, 1500, 3.25, g);
  EXPECT_EQ(Stiffener_Fills().size(), 1u);
  g->Head_Plate_Effective = 0;
  Draw(100, 100, 1500, 1500, 3.25, g);
  EXPECT_EQ(Stiffener_Fills().size(), 2u);
}

TEST_F(BeamStiffenerTest, DiagonalRunsBetweenTheCornersOfItsType) {
  // Left corner at s = 1: x_R 110, column right face x_L 400, t_st 8 (4 px
  // a half), flanges 14 and 12.7, l' 334.6 = 335 px. Outer (hanging)
  // stiffener at 393: Q1 (389, 458), Q2 (389, 123); inner (standing) at
  // 117: Q0 (121, 457), Q3 (121, 122); both faces vertical. t_dg 10 at
  // α_dg 40°: px(10 / (2 sin 40°)) = px(7.78) = 8 along the flanges,
  // px(10 / (2 cos 40°)) = px(6.53) = 7 along the faces. Welds a_dg,f 4:
  // legs px(4 / cos 25°) and px(4 / cos 20°), both 4 px.
  struct Case {
    const char *what;
    int type;
    std::vector<std::string> expected;
  } cases[] = {
      {"type 1 (printed Typ 2): outer Q1 to inner Q3",
       DIAGONAL_TYPE_2,
       {"pxFill 4 381 458 121 129 129 122 389 451", "pxFill 3 389 451 386 448 389 447",
        "pxFill 3 381 458 377 458 378 455", "pxFill 3 121 129 124 132 121 133",
        "pxFill 3 129 122 133 122 132 125"}},
      {"type 0 (printed Typ 1): outer Q2 to inner Q0",
       DIAGONAL_TYPE_1,
       {"pxFill 4 381 123 121 450 129 457 389 130", "pxFill 3 389 130 386 133 389 134",
        "pxFill 3 381 123 378 126 377 123", "pxFill 3 121 450 124 447 121 446",
        "pxFill 3 129 457 132 454 133 457"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Left_Corner(8, 0);
    Connection_Side &l = g->Side[1];
    l.Transverse_Stiffeners = 2;
    l.Diagonal_Stiffeners = 1;
    l.Diagonal_Type = c.type;
    l.Diagonal_Stiffener.t = 10;
    l.Diagonal_Weld_Flange = 4;
    l.Diagonal_Angle = 40;
    Draw(100, 100, 800, 700, 1.0, g);
    EXPECT_TRUE(Has_Line("pxFill 4 397 458 389 458 389 123 397 123")); // outer
    EXPECT_TRUE(Has_Line("pxFill 4 121 457 113 457 113 122 121 122")); // inner
    for (const std::string &e : c.expected) EXPECT_TRUE(Has_Line(e)) << e;
    // A full-penetration diagonal has no welds.
    l.Diagonal_Weld_Flange = 10;
    Draw(100, 100, 800, 700, 1.0, g);
    EXPECT_TRUE(Has_Line(c.expected[0]));
    for (size_t i = 1; i < c.expected.size(); ++i) EXPECT_FALSE(Has_Line(c.expected[i]));
  }
}

TEST_F(BeamStiffenerTest, BracketStiffenerHangsUnderTheLoadPoint) {
  // The 270/300/20/50 joint as a bracket at s = 1, load point a = 100: the
  // stiffener's outer face at 110 + 100 + 20 + px(4) = 234, below the top
  // flange (110 + px(10.7) = 121), 300 - 21.4 = 278.6 = 279 px down to the
  // bottom flange. Upper welds always (leg 6), lower ones at full length.
  Joint_Geometry_Block *g = Plain_Joint();
  g->Reserved_Geometry_Word = 1;
  Bracket_Side_Drawing.side[0].a = 100;
  Set_Stiffeners(&g->Side[0], 8, 4, 0);
  Draw(100, 100, 900, 700, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 226 400 234 400 234 121 226 121"));
  EXPECT_TRUE(Has_Line("pxFill 3 234 121 234 127 240 121"));
  EXPECT_TRUE(Has_Line("pxFill 3 226 121 226 127 220 121"));
  EXPECT_FALSE(Has_Line("pxFill 3 234 400 234 394 240 400"));
  g->Side[0].Beam_Stiffeners_Full_Depth = 1;
  Draw(100, 100, 900, 700, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 3 234 400 234 394 240 400"));
  EXPECT_TRUE(Has_Line("pxFill 3 226 400 226 394 220 400"));
  Bracket_Side_Drawing.side[0].a = 0;
}

TEST_F(BeamStiffenerTest, VanishingDivisorsLeaveTheirFigureOut) {
  // Each case makes one divisor 0 (or 1e-7): the figure it sizes is left
  // out; no coordinate runs off to the integer range.
  struct Case {
    const char *what;
    int fixture; // 0 variant-1 corner with haunch, 1 T-joint, 2 left corner
    double haunch_angle, diagonal_angle;
    int orientation;
    size_t fills; // stiffener plates and bands drawn
  } cases[] = {
      {"sin(alpha_v - beta) at the haunch end", 0, 1e-5, 0, 0, 0},
      {"sin alpha_v of a T-joint's haunch flange", 1, 1e-5, 0, 0, 0},
      {"sin gamma of a flat diagonal", 2, 0, 0, 0, 2},
      {"cos alpha_dg of an upright diagonal at vertical faces", 2, 0, 90, 0, 2},
      {"cos gamma of an upright diagonal at perpendicular faces", 2, 0, 90, 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g;
    if (c.fixture == 0) {
      Read_Fixture("framecorner_154_01.INP", 154);
      g = &model->Geometry;
      Set_Stiffeners(&g->Side[0], 10, 4, 0);
      g->Side[0].Haunch_Angle = c.haunch_angle;
      g->Column.Transverse_Stiffeners = 0; // its plates are grey too
    } else if (c.fixture == 1) {
      g = T_Joint(10, 4, 0);
      g->Side[0].Haunch_Present = 1;
      g->Side[0].Haunch_Angle = c.haunch_angle;
      g->Side[0].Haunch_Length = 300;
      g->Side[0].Haunch_Flange_Thickness = 12;
      g->Column.Transverse_Stiffeners = 0; // the column's haunch stiffener is grey too
    } else {
      g = Left_Corner(8, 4);
      Connection_Side &l = g->Side[1];
      l.Strap_Mode = c.orientation;
      l.Transverse_Stiffeners = 2;
      l.Diagonal_Stiffeners = 1;
      l.Diagonal_Type = DIAGONAL_TYPE_2;
      l.Diagonal_Stiffener.t = 10;
      l.Diagonal_Weld_Flange = 4;
      l.Diagonal_Angle = c.diagonal_angle;
    }
    Draw(100, 100, 1800, 900, 1.0, g);
    EXPECT_EQ(Stiffener_Fills().size(), c.fills);
    EXPECT_FALSE(Any_Coordinate_Beyond(100000));
  }
}

TEST_F(BeamStiffenerTest, StiffenedFixturesDrawInsideTheirRectangles) {
  // Every joint kind with stiffeners and a diagonal at both sides, fitted.
  const char *names[] = {
      "framecorner_154_01.INP",
      "framecorner_left_154_01.INP",
      "pages_tjoint_horizontal_154_01.INP",
      "twosided_153_01.INP",
      "sketch_diagonal_corner_154_01.INP",
      "splice_layer_161_01.INP",
  };
  for (const char *name : names) {
    for (int orientation = 0; orientation <= 2; ++orientation) {
      SCOPED_TRACE(std::string(name) + " orientation " + std::to_string(orientation));
      const std::string n = name;
      Read_Fixture(name, std::stoi(n.substr(n.size() - 10, 3)));
      Joint_Geometry_Block *g = &model->Geometry;
      for (Connection_Side &c : g->Side) {
        c.Transverse_Stiffeners = 2;
        c.Transverse_Stiffener.t = 10;
        c.Stiffener_Weld_Flange = 4;
        c.Beam_Stiffeners_Full_Depth = 1;
        c.Diagonal_Stiffeners = 1;
        c.Diagonal_Stiffener.t = 10;
        c.Diagonal_Weld_Flange = 4;
        c.Diagonal_Angle = 45;
        c.Strap_Mode = orientation;
      }
      for (int sides = 0; sides <= 2; ++sides) {
        Set_Joint_Drawing_Mode(1, sides);
        ASSERT_GT(Draw(50, 40, 950, 640, 0.0, g), 0);
        EXPECT_FALSE(Any_Coordinate_Beyond(5000));
      }
    }
  }
}

} // namespace
