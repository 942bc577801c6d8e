// The upright end plate and its flange welds, from the calls the block makes
// when run alone after a drawing at 0.5 px/mm from (90, 90): x_R = y_T = 100.
// Expected pixels by hand: px(L) = R(0.5·L), R(x) = sign(x)·trunc(|x| + 5/9);
// a weld's corners lie at P + (R(leg·cos), -R(leg·sin)) of its two leg
// directions, legs R(0.5·a / cos(φ/2)) or R(0.5·a).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

std::string Plate(int x_i, int x_e, int y_o, int y_u) {
  return "pxFill 4 " + std::to_string(x_i) + " " + std::to_string(y_o) + " " + std::to_string(x_e) +
         " " + std::to_string(y_o) + " " + std::to_string(x_e) + " " + std::to_string(y_u) + " " +
         std::to_string(x_i) + " " + std::to_string(y_u);
}

// Fills mirrored about the vertical x = m.
Px_Lines Mirrored(const Px_Lines &fills, int m) {
  Px_Lines out;
  for (const std::string &f : fills) {
    const std::vector<long> n = Numbers(f);
    std::string l = "pxFill " + std::to_string(n[0]);
    for (size_t i = 1; i + 1 < n.size(); i += 2)
      l += " " + std::to_string(2 * m - n[i]) + " " + std::to_string(n[i + 1]);
    out.push_back(l);
  }
  return out;
}

// A fill's corners, whatever their order.
std::set<std::pair<long, long>> Corners(const std::string &fill) {
  const std::vector<long> n = Numbers(fill);
  std::set<std::pair<long, long>> c;
  for (size_t i = 1; i + 1 < n.size(); i += 2) c.insert({n[i], n[i + 1]});
  return c;
}

// The right side's welds of the base joint (a_o 7, a_u 4, flanges 10.7,
// h_po = h_pu = 50, h_a 300, x_e 110, y_b 250): 1a leg R(3.5·√2) = 5 from
// 0 opening 90°; 2 at y_T + R(5.35) = 105, leg 5, from 270°; 3a leg
// R(2·√2) = 3 from 270°; 4 at y_b - 5, leg 3, from 0.
const std::string W_1a = "pxFill 3 110 100 115 100 110 95";
const std::string W_2 = "pxFill 3 110 105 110 110 115 105";
const std::string W_3a = "pxFill 3 110 250 110 253 113 250";
const std::string W_4 = "pxFill 3 110 245 113 245 110 242";

class UprightEndPlateTest : public JointScreenTest {
protected:
  // The end-plate joint with the plate 20 x 400, projecting 50 above and
  // below the 300 beam (flanges 10.7), throats a_o 7 and a_u 4.
  Joint_Geometry_Block *Joint(int sides = SIDES_RIGHT) {
    Joint_Geometry_Block *g = Plain_Joint();
    g->Sides = sides;
    g->Intermediate_Plate.t = 0;
    for (Connection_Side &c : g->Side) {
      c.End_Plate.t = 20;
      c.End_Plate.l = 400;
      c.Weld_Flange_Top.a = 7;
      c.Weld_Flange_Bottom.a = 4;
      c.Thermal_Layer = THERMAL_LAYER_NONE;
      c.Haunch_Length = 0;
      c.Haunch_Angle = 0;
      c.Haunch_Flange_Thickness = 0;
      c.Haunch_Both_Sides = 0;
      c.Filler_Plate_Present = 0;
    }
    return g;
  }
  // A haunch of angle alpha_v (flange t_f,v 10) under the horizontal beam.
  static void Haunch(Connection_Side &c, double alpha_v, int both = 0) {
    c.Haunch_Present = 1;
    c.Haunch_Length = 300;
    c.Haunch_Angle = alpha_v;
    c.Haunch_Flange_Thickness = 10;
    c.Haunch_Both_Sides = both;
  }
  // Draws the joint, then records side k's pass of this block alone.
  void Draw_Block(Joint_Geometry_Block *g, int k = 0) {
    ASSERT_GT(Draw(90, 90, 800, 600, 0.5, g), 0);
    block = Record_Px([&] { Draw_Upright_End_Plate(k); });
  }
  Px_Lines Plates() const { return Fills_In(block, UI_Palette.UI_Grey_Blue); }
  Px_Lines Welds() const { return Fills_In(block, UI_Palette.UI_Dark_Grey); }
  Px_Lines block;
};

TEST_F(UprightEndPlateTest, RightSideDrawsThePlateAndFourWelds) {
  Draw_Block(Joint());
  // Plate from x_R to x_R + px(20), y_T - px(50) down px(400), filled, then
  // outlined edge by edge in black.
  EXPECT_EQ(block[0], Px_Fgc(UI_Palette.UI_Grey_Blue));
  EXPECT_EQ(block[1], Plate(100, 110, 75, 275));
  EXPECT_EQ(block[2], Px_Fgc(UI_Palette.UI_Black));
  EXPECT_EQ(Px_Lines(block.begin() + 3, block.begin() + 7),
            (Px_Lines{"pxTkLn 100 75 110 75 1", "pxTkLn 110 75 110 275 1",
                      "pxTkLn 110 275 100 275 1", "pxTkLn 100 275 100 75 1"}));
  EXPECT_EQ(Welds(), (Px_Lines{W_1a, W_2, W_3a, W_4}));
  EXPECT_EQ(block.back(), Px_Fgc(UI_Palette.UI_Black));
}

TEST_F(UprightEndPlateTest, LeftSideIsTheMirrorImage) {
  Draw_Block(Joint(SIDES_LEFT), 1);
  EXPECT_EQ(Plates(), (Px_Lines{Plate(100, 90, 75, 275)}));
  // Each weld mirrored about the vertical through its apex at x 90.
  EXPECT_EQ(Welds(), Mirrored({W_1a, W_2, W_3a, W_4}, 100));
}

TEST_F(UprightEndPlateTest, ProjectionsAndThroatsChooseTheWelds) {
  struct Case {
    const char *what;
    double h_po, h_pu, a_o;
    int y_o; // plate top
    Px_Lines welds;
  };
  const Case cases[] = {
      // The fillet's leg 9.9 does not fit into 2 mm: the triangle in the
      // flange's end, leg px(7) = 4, down and along the flange.
      {"h_po 2", 2, 50, 7, 99, {"pxFill 3 110 100 110 104 114 100", W_2, W_3a, W_4}},
      // The plate stops px(-5) = -3 below the top edge: the fillet on its
      // edge, up and back over the plate; it still reaches above the
      // flange's underside (-5 > -10.7).
      {"h_po -5", -5, 50, 7, 103, {"pxFill 3 110 103 110 99 106 103", W_2, W_3a, W_4}},
      // Below the flange's underside: the edge fillet only.
      {"h_po -20", -20, 50, 7, 110, {"pxFill 3 110 110 110 106 106 110", W_3a, W_4}},
      // At the bottom flange: the edge fillet 10 px above y_b, leg 2, down
      // and back; nothing at the flange's upper face.
      {"h_pu -20", 50, -20, 7, 75, {W_1a, W_2, "pxFill 3 110 240 110 242 108 240"}},
      // A throat below 0.1 mm is absent, not a weld of leg 0.
      {"a_o 0", 50, 50, 0, 75, {W_3a, W_4}},
      // A throat of the flange's thickness is a full-penetration weld.
      {"a_o = t_fo", 50, 50, 10.7, 75, {W_3a, W_4}},
      // 0.002 mm less: both fillets, legs R(0.5·10.698·√2) = 8.
      {"a_o = t_fo - 0.002",
       50,
       50,
       10.698,
       75,
       {"pxFill 3 110 100 118 100 110 92", "pxFill 3 110 105 110 113 118 105", W_3a, W_4}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Joint();
    Connection_Side &s = g->Side[0];
    s.End_Plate_Overhang_Top = c.h_po;
    s.End_Plate_Overhang_Bottom = c.h_pu;
    s.Weld_Flange_Top.a = c.a_o;
    Draw_Block(g);
    EXPECT_EQ(Plates(), (Px_Lines{Plate(100, 110, c.y_o, c.y_o + 200)}));
    EXPECT_EQ(Welds(), c.welds);
  }
}

TEST_F(UprightEndPlateTest, InclinedBeamAndHaunchesOpenTheWelds) {
  struct Case {
    const char *what;
    double beam_angle;
    int haunch;
    double haunch_angle;
    int both;
    double a_u, t_fv;
    Px_Lines welds;
  };
  const Case cases[] = {
      // 10°: 1a from 10° opening 80°, leg R(3.5 / cos 40°) = R(4.57) = 5; 2
      // opening 100°, leg R(3.5 / cos 50°) = R(5.445) = 6; 3a opening 100°,
      // leg R(2 / cos 50°) = 3; 4 from 10°, leg R(2 / cos 40°) = 3.
      {"beam 10°",
       10,
       0,
       0,
       0,
       4,
       10,
       {"pxFill 3 110 100 115 99 110 95", "pxFill 3 110 105 110 111 116 104",
        "pxFill 3 110 250 110 253 113 249", "pxFill 3 110 245 113 244 110 242"}},
      // Haunch 20°, steeper than 18°: 3b at y_b, leg px(4) = 2, from 20°
      // opening 70°; 4 R(0.5·10 / cos 20°) = 5 above, leg R(2 / cos 35°) = 2.
      {"haunch 20°",
       0,
       1,
       20,
       0,
       4,
       10,
       {W_1a, W_2, "pxFill 3 110 250 112 249 110 248", "pxFill 3 110 245 112 244 110 243"}},
      // Haunch 10°: the fillet 3a fits (leg R(2 / cos 50°) = 3, opening 100°);
      // 4 R(0.5·10 / cos 10°) = 5 above, leg R(2 / cos 40°) = 3.
      {"haunch 10°",
       0,
       1,
       10,
       0,
       4,
       10,
       {W_1a, W_2, "pxFill 3 110 250 110 253 113 249", "pxFill 3 110 245 113 244 110 242"}},
      // The haunch along the beam: the bottom pair as without a haunch,
      // tested against t_fu 10.7, not against t_f,v 3.
      {"haunch at the beam angle", 0, 1, 0, 0, 4, 3, {W_1a, W_2, W_3a, W_4}},
      // Haunches at both flanges, 20°: the top pair at the upper haunch's
      // flange: 1b from 270° opening 70°, leg px(7) = 4; 2 at y_T + 5, leg
      // R(3.5 / cos 35°) = 4.
      {"haunches at both flanges 20°",
       0,
       1,
       20,
       1,
       4,
       10,
       {"pxFill 3 110 100 110 104 114 101", "pxFill 3 110 105 110 109 114 106",
        "pxFill 3 110 250 112 249 110 248", "pxFill 3 110 245 112 244 110 243"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Joint();
    Connection_Side &s = g->Side[0];
    s.Beam_Inclined = c.beam_angle != 0;
    s.Beam_Angle = c.beam_angle;
    if (c.haunch) Haunch(s, c.haunch_angle, c.both);
    s.Haunch_Flange_Thickness = c.t_fv;
    s.Weld_Flange_Bottom.a = c.a_u;
    Draw_Block(g);
    EXPECT_EQ(Welds(), c.welds);
  }
}

TEST_F(UprightEndPlateTest, LeftBottomWeldsAreTheTrianglesFromNinetyDegrees) {
  // The left side's triangles in the bottom flange's end and above it are
  // those the primitive draws from π/2 with opening π/2 - δ.
  Joint_Geometry_Block *g = Joint(SIDES_LEFT);
  Haunch(g->Side[1], 20);
  Draw_Block(g, 1);
  const Px_Lines welds = Welds();
  ASSERT_EQ(welds.size(), 4u);
  const double d = 20 * Pi / 180;
  const Px_Lines expected =
      Fills_In(Record_Px([&] {
                 Draw_Screen_Weld_Triangle(90, 250, 2, Pi / 2, Pi / 2 - d, 0, 1, 0);
                 Draw_Screen_Weld_Triangle(90, 245, 2, Pi / 2, Pi / 2 - d, 0, 1, 0);
               }),
               0);
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(Corners(welds[2]), Corners(expected[0]));
  EXPECT_EQ(Corners(welds[3]), Corners(expected[1]));
  // Which are the right side's (x 112 of 110) mirrored.
  EXPECT_EQ(Corners(welds[2]), (std::set<std::pair<long, long>>{{90, 250}, {88, 249}, {90, 248}}));
}

TEST_F(UprightEndPlateTest, SpliceMirrorsThePlatesAboutTheLayer) {
  // The layer of 20 mm puts both inner faces R(0.5·20 / 2) = 5 px off the
  // splice line; the separating plate fills that gap and the bolts run from
  // outer face to outer face.
  Joint_Geometry_Block *g = Joint();
  g->Configuration = JOINT_BEAM_SPLICE;
  Connection_Side &s = g->Side[0];
  s.Thermal_Layer = THERMAL_LAYER_APPROVAL_2029;
  s.Thermal_Layer_Plate.t = 20;
  s.Thermal_Layer_Plate.l = 300;
  s.Thermal_Layer_Edge = 20;
  Draw_Block(g);
  EXPECT_EQ(Plates(), (Px_Lines{Plate(105, 115, 75, 275), Plate(95, 85, 75, 275)}));
  const Px_Lines right = {"pxFill 3 115 100 120 100 115 95", "pxFill 3 115 105 115 110 120 105",
                          "pxFill 3 115 250 115 253 118 250", "pxFill 3 115 245 118 245 115 242"};
  Px_Lines expected = right;
  for (const std::string &w : Mirrored(right, 100)) expected.push_back(w);
  EXPECT_EQ(Welds(), expected);

  const Px_Lines layer = Fills_In(Record_Px([] { Draw_Separating_Plate(0); }), UI_Palette.UI_Peach);
  ASSERT_EQ(layer.size(), 1u);
  std::set<long> layer_x;
  for (const auto &p : Corners(layer[0])) layer_x.insert(p.first);
  EXPECT_EQ(layer_x, (std::set<long>{95, 105}));
  std::set<long> bolt_x;
  const Px_Lines rows = Record_Px([] { Draw_End_Plate_Bolt_Rows(0); });
  for (const std::string &r : Px_Calls(Fills_In(rows, UI_Palette.UI_Mint), {"pxFill"}))
    for (const auto &p : Corners(r)) bolt_x.insert(p.first);
  std::string current;
  for (const std::string &l : rows) {
    if (l.compare(0, 6, "pxFgc ") == 0) current = l;
    if (l.compare(0, 7, "pxRect ") == 0 && current == Px_Fgc(UI_Palette.UI_Mint)) {
      const std::vector<long> n = Numbers(l);
      bolt_x.insert(n[0]), bolt_x.insert(n[2]);
    }
  }
  EXPECT_TRUE(bolt_x.count(115)) << "head side on the right plate";
  EXPECT_TRUE(bolt_x.count(85)) << "nut side on the left plate";

  // Without the layer the plates touch at the splice line, whatever the
  // intermediate plate holds.
  g = Joint();
  g->Configuration = JOINT_BEAM_SPLICE;
  g->Intermediate_Plate.t = 12;
  g->Side[0].Thermal_Layer_Plate.t = 20;
  Draw_Block(g);
  EXPECT_EQ(Plates(), (Px_Lines{Plate(100, 110, 75, 275), Plate(100, 90, 75, 275)}));
  EXPECT_EQ(Welds().size(), 8u);
}

TEST_F(UprightEndPlateTest, OnlyUprightPlatesOfEndPlateSides) {
  // A beam-to-column end plate carrying a layer still starts at x_R.
  Joint_Geometry_Block *g = Joint();
  g->Side[0].Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  g->Side[0].Thermal_Layer_Plate.t = 20;
  Draw_Block(g);
  EXPECT_EQ(Plates(), (Px_Lines{Plate(100, 110, 75, 275)}));
  // Frame corners of the horizontal and the diagonal variant have plates of
  // their own; a welded side has none.
  for (int variant : {VARIANT_HORIZONTAL, VARIANT_DIAGONAL}) {
    g = Joint();
    g->Configuration = JOINT_FRAME_CORNER;
    g->Variant = variant;
    Draw_Block(g);
    EXPECT_TRUE(block.empty()) << variant;
  }
  g = Joint();
  g->Side[0].Connection_Kind = CONNECTION_WELDED;
  Draw_Block(g);
  EXPECT_TRUE(block.empty());
  // A frame corner of the vertical variant has its upright plate.
  g = Joint();
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_VERTICAL;
  Draw_Block(g);
  EXPECT_EQ(Plates(), (Px_Lines{Plate(100, 110, 75, 275)}));
}

} // namespace
