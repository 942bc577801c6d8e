// The flange welds of welded connections and the plates of a diagonal frame
// corner, from the px calls they make at a given scale: 1 px/mm from (400, 100) puts x_R at 410 and
// y_T at 110. Expected pixels follow the weld rule by hand: leg R(a / cos(φ/2)), corners P +
// R(leg·cos), P - R(leg·sin) of the two leg directions, R(x) = sign(x)·trunc(|x| + 5/9).
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

// The fills drawn in a colour with n corners (the pxFill calls after its
// pxFgc).
Px_Lines Fills_In(const Px_Lines &lines, int colour, int n) {
  Px_Lines fills;
  std::string current;
  const std::string head = "pxFill " + std::to_string(n) + " ";
  for (const std::string &l : lines) {
    if (l.compare(0, 6, "pxFgc ") == 0) current = l;
    if (l.compare(0, head.size(), head) == 0 && current == Px_Fgc(colour)) fills.push_back(l);
  }
  return fills;
}

// The weld triangles, in drawing order.
Px_Lines Welds(const Px_Lines &lines) {
  return Fills_In(lines, UI_Palette.UI_Dark_Grey, 3);
}

// Fills mirrored about the vertical x = m.
Px_Lines Mirrored(const Px_Lines &welds, int m) {
  Px_Lines out;
  for (const std::string &w : welds) {
    const std::vector<long> n = Numbers(w);
    std::string l = "pxFill " + std::to_string(n[0]);
    for (size_t i = 1; i + 1 < n.size(); i += 2)
      l += " " + std::to_string(2 * m - n[i]) + " " + std::to_string(n[i + 1]);
    out.push_back(l);
  }
  return out;
}

class FlangeWeldsTest : public JointScreenTest {
protected:
  // The 270/300 joint welded (beam flanges 10.7, column flanges 13), throats
  // a_o 5 and a_u 6, without haunch, ribs or stiffeners; the connection
  // section derived by the beam's data check.
  Joint_Geometry_Block *Welded(int configuration = JOINT_BEAM_TO_COLUMN, int variant = 0) {
    Joint_Geometry_Block *g = Plain_Joint();
    g->Configuration = configuration;
    g->Variant = variant;
    g->Intermediate_Plate.t = 0;
    g->Head_Plate_Thickness = 0;
    g->Tension_Strap = 0;
    g->Tension_Plate.t = 0;
    for (Connection_Side &c : g->Side) {
      c.Connection_Kind = CONNECTION_WELDED;
      c.Weld_Flange_Top.a = 5;
      c.Weld_Flange_Bottom.a = 6;
      c.Haunch_Length = 0;
      c.Haunch_Flange_Thickness = 0;
      c.Haunch_Angle = 0;
      c.Haunch_Both_Sides = 0;
      c.Transverse_Stiffeners = 0;
      c.Diagonal_Stiffeners = 0;
      c.Web_Plate_Count = 0;
      c.Splice_End_Plate = 0;
      c.Thermal_Layer = 0;
    }
    return g;
  }
  // The beam's connection section as the data check derives it.
  void Derive(Joint_Geometry_Block *g, int k) {
    Connection_Side &c = g->Side[k];
    c.Haunch_Angle = c.Haunch_Present ? c.Haunch_Angle : c.Beam_Angle;
    Check_Beam_Data(&c, 0, 0, &g->Column, nullptr, 0, 0);
  }
  void Incline(Joint_Geometry_Block *g, int k, double angle) {
    g->Side[k].Beam_Inclined = 1;
    g->Side[k].Beam_Angle = angle;
    Derive(g, k);
  }
  // Every recorded coordinate is a screen coordinate.
  void Expect_Finite() const {
    for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn"}))
      for (long v : Numbers(l)) EXPECT_LT(std::labs(v), 100000) << l;
  }
};

// Right side, straight beam: above the top flange (0°, 90°) and under it
// (270°, 90°) at y_T and y_T + R(10.7) = 121, leg R(5·√2) = 7; under the
// bottom flange at 110 + 300 = 410 and above it at 410 - 11 = 399, leg
// R(6·√2 = 8.49) = 9. A throat of 12 (or exactly 10.7) on the 10.7 flange is
// a full-penetration weld, 0.002 less is drawn; 0.05 draws its leg of 0.
TEST_F(FlangeWeldsTest, UprightWeldsStandAtTheFlangesUnlessFullPenetration) {
  const char *bottom[] = {"pxFill 3 410 410 410 419 419 410", "pxFill 3 410 399 419 399 410 390"};
  struct Case {
    double a_o;
    std::vector<std::string> top;
  } cases[] = {
      {5, {"pxFill 3 410 110 417 110 410 103", "pxFill 3 410 121 410 128 417 121"}},
      {12, {}},
      {10.7, {}},
      // leg R(10.698·√2 = 15.13) = 15.
      {10.698, {"pxFill 3 410 110 425 110 410 95", "pxFill 3 410 121 410 136 425 121"}},
      {0.05, {"pxFill 3 410 110 410 110 410 110", "pxFill 3 410 121 410 121 410 121"}},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.a_o);
    Joint_Geometry_Block *g = Welded();
    g->Side[0].Weld_Flange_Top.a = t.a_o;
    Draw(400, 100, 1300, 700, 1.0, g);
    Px_Lines expected = t.top;
    expected.insert(expected.end(), std::begin(bottom), std::end(bottom));
    EXPECT_EQ(Welds(lines), expected);
  }
}

// A right beam rising 10° (vertical depth R(300/cos 10°) = 305, flanges
// R(10.7/cos 10°) = 11): the top flange's upper weld opens 80° from 10° (leg
// R(5/cos 40°) = 7: (417, 109), (410, 103)), its lower one 100° from 270°
// (leg R(5/cos 50°) = 8: (410, 129), (418, 120)); the bottom flange at 415
// and 404 with the legs R(6/cos 50°) = 9 and R(6/cos 40°) = 8. The left
// side draws the mirror image of each weld about its x_R.
TEST_F(FlangeWeldsTest, InclinedBeamOpensItsWeldsByTheAngleAndTheLeftSideMirrors) {
  const Px_Lines right = {"pxFill 3 410 110 417 109 410 103", "pxFill 3 410 121 410 129 418 120",
                          "pxFill 3 410 415 410 424 419 413", "pxFill 3 410 404 418 403 410 396"};
  Joint_Geometry_Block *g = Welded();
  Incline(g, 0, 10);
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines), right);

  g = Welded();
  g->Sides = SIDES_LEFT;
  Incline(g, 1, 10);
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines), Mirrored(right, 410));
}

// T-joints of variant 1 weld only the bottom flange; frame corners of
// variant 1 put one triangle of the top flange's thickness over the column's
// corner first (180°, 90°, leg R(10.7) = 11), whatever the throat.
TEST_F(FlangeWeldsTest, VariantOneJointsWeldTheBottomFlangeAndCoverTheCorner) {
  const std::string under = "pxFill 3 410 410 410 419 419 410",
                    above = "pxFill 3 410 399 419 399 410 390";
  Joint_Geometry_Block *g = Welded(JOINT_T_JOINT, VARIANT_VERTICAL);
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines), (Px_Lines{under, above}));

  g = Welded(JOINT_FRAME_CORNER, VARIANT_VERTICAL);
  g->Side[0].Weld_Flange_Top.a = 12;
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines), (Px_Lines{"pxFill 3 410 110 399 110 410 121", under, above}));
}

// A haunch of 200 at 20° with a 10 mm flange takes the bottom pair at its
// angle: the section is 300 + R(200·tan 20° = 72.79) deep (110 + 373 = 483)
// and its bottom flange R(10/cos 20°) = 11; under it 270° + 110°, leg
// R(6/cos 55° = 10.46) = 11, above it 20° + 70°, leg R(6/cos 35°) = 7. A throat
// of 10 is a full-penetration weld on the 10 mm haunch flange although it
// is thinner than the beam's 10.7 mm flange.
TEST_F(FlangeWeldsTest, HaunchFlangeCarriesTheBottomWeldsAtItsAngle) {
  Joint_Geometry_Block *g = Welded();
  Connection_Side &c = g->Side[0];
  c.Haunch_Present = 1;
  c.Haunch_Length = 200;
  c.Haunch_Angle = 20;
  c.Haunch_Flange_Thickness = 10;
  c.Haunch_Flange_Width = 150;
  c.Haunch_Web_Thickness = 7.1;
  Derive(g, 0);
  ASSERT_NEAR(c.Connection_Section.h, 372.79, 0.01);
  Draw(400, 100, 1300, 800, 1.0, g);
  // under: (410, 494), 380° = 20°: (410 + R(10.34), 483 - R(3.76)) = (420, 479);
  // above (410, 472): (410 + R(6.58), 472 - R(2.39)), 90°: (410, 465).
  EXPECT_EQ(Welds(lines),
            (Px_Lines{"pxFill 3 410 110 417 110 410 103", "pxFill 3 410 121 410 128 417 121",
                      "pxFill 3 410 483 410 494 420 479", "pxFill 3 410 472 417 470 410 465"}));
  c.Weld_Flange_Bottom.a = 10;
  Draw(400, 100, 1300, 800, 1.0, g);
  EXPECT_EQ(Welds(lines).size(), 2u);
}

// Welded beam splice at x_R 410: V welds at the top (apex 110, legs
// R(12) = 12 down and to either side) even with a throat above the flange,
// at the bottom (apex 410, legs 6 up and to either side).
TEST_F(FlangeWeldsTest, SpliceDrawsVWeldsWhateverTheThroat) {
  Joint_Geometry_Block *g = Welded(JOINT_BEAM_SPLICE);
  g->Side[0].Weld_Flange_Top.a = 12;
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines),
            (Px_Lines{"pxFill 3 410 110 410 122 422 110", "pxFill 3 410 110 410 122 398 110",
                      "pxFill 3 410 410 416 410 410 404", "pxFill 3 410 410 404 410 410 404"}));
}

// With a 12 mm intermediate plate 400 long projecting 50 above the beams:
// the plate from 404 to 416 and from 60 to 460, then the upright welds at
// its right face and their mirror images at its left face, eight in all.
TEST_F(FlangeWeldsTest, SpliceWithIntermediatePlateWeldsBothFacesOfThePlate) {
  Joint_Geometry_Block *g = Welded(JOINT_BEAM_SPLICE);
  g->Intermediate_Plate.t = 12;
  g->Intermediate_Plate.l = 400;
  g->Intermediate_Overhang_Top = 50;
  Draw(400, 100, 1300, 700, 1.0, g);
  const Px_Lines plate = Fills_In(lines, UI_Palette.UI_Grey_Blue, 4);
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(plate[0], "pxFill 4 404 60 404 460 416 460 416 60");
  for (const char *edge : {"pxTkLn 404 60 404 460 1", "pxTkLn 404 460 416 460 1",
                           "pxTkLn 416 460 416 60 1", "pxTkLn 416 60 404 60 1"})
    EXPECT_TRUE(Has_Line(edge)) << edge;
  const Px_Lines right = {"pxFill 3 416 110 423 110 416 103", "pxFill 3 416 121 416 128 423 121",
                          "pxFill 3 416 410 416 419 425 410", "pxFill 3 416 399 425 399 416 390"};
  Px_Lines expected = right;
  for (const std::string &w : Mirrored(right, 410)) expected.push_back(w);
  EXPECT_EQ(Welds(lines), expected);
}

// A beam over the column head (T-joint of variant 2, column 140 to 410,
// flanges 13): all four welds hang under the bottom flange at 410, a_o 5 at
// the far flange (leg 7), a_u 6 at the near flange (leg 9); a frame corner
// of variant 2 keeps the near pair. At 10° they follow the inclined
// underside: 415 at the near face, R(270·tan 10°) = 48 lower at the far
// face, R(13·tan 10°) = 2 up and down at the flanges' inner faces.
TEST_F(FlangeWeldsTest, BeamOnTheColumnHeadWeldsToBothColumnFlanges) {
  const Px_Lines flat = {"pxFill 3 140 410 133 410 140 417", "pxFill 3 153 410 153 417 160 410",
                         "pxFill 3 410 410 410 419 419 410", "pxFill 3 397 410 397 419 388 410"};
  Joint_Geometry_Block *g = Welded(JOINT_T_JOINT, VARIANT_HORIZONTAL);
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines), flat);

  g = Welded(JOINT_FRAME_CORNER, VARIANT_HORIZONTAL);
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines), (Px_Lines{flat[2], flat[3]}));

  // Far face 190° + 80° (leg 7), far flange 270° + 100° (leg 8), near face
  // 270° + 100° (leg R(6/cos 50°) = 9), near flange 270° - 80° (leg
  // R(6/cos 40°) = 8).
  g = Welded(JOINT_T_JOINT, VARIANT_HORIZONTAL);
  Incline(g, 0, 10);
  Draw(400, 100, 1300, 700, 1.0, g);
  EXPECT_EQ(Welds(lines),
            (Px_Lines{"pxFill 3 140 463 133 464 140 470", "pxFill 3 153 461 153 469 161 460",
                      "pxFill 3 410 415 410 424 419 413", "pxFill 3 397 417 397 425 389 418"}));
}

// T-joint of variant 2 with haunches 200 long at 20°, flanges 10: at x_R 610
// the far haunch ends at 610 - 270 - 200 = 140, the near one at 810; the
// welds sit on the beam's underside 110 + 300 = 410, legs R(5/cos 10°) = 5
// and R(6/cos 10°) = 6, the flanges' other faces R(10/sin 20°) = 29 inside.
// A flat haunch flange (α_v 0 under a falling beam) has no other face: its
// two welds are left out instead of running to infinity.
TEST_F(FlangeWeldsTest, TeeHaunchesAreWeldedAtTheirOuterEnds) {
  Joint_Geometry_Block *g = Welded(JOINT_T_JOINT, VARIANT_HORIZONTAL);
  Connection_Side &c = g->Side[0];
  c.Haunch_Present = 1;
  c.Haunch_Length = 200;
  c.Haunch_Angle = 20;
  c.Haunch_Flange_Thickness = 10;
  Draw(600, 100, 1500, 700, 1.0, g);
  // 340°: (R(4.70), -R(-1.71)) = (5, 2); 200°: (R(-5.64), -R(-2.05)) = (-6, 2).
  EXPECT_EQ(Welds(lines),
            (Px_Lines{"pxFill 3 140 410 145 410 145 412", "pxFill 3 169 410 174 410 174 412",
                      "pxFill 3 810 410 804 410 804 412", "pxFill 3 781 410 775 410 775 412"}));

  c.Haunch_Angle = 0;
  c.Beam_Inclined = 1;
  c.Beam_Angle = -10;
  Draw(600, 100, 1500, 700, 1.0, g);
  EXPECT_EQ(Welds(lines),
            (Px_Lines{"pxFill 3 140 410 145 410 145 410", "pxFill 3 810 410 804 410 804 410"}));
  Expect_Finite();
}

class DiagonalCornerPlatesTest : public JointScreenTest {
protected:
  // The welded diagonal corner: column and beam 270 deep (flanges 13), the
  // plane at θ 45° through the beam's bottom at the near face, a 12 mm
  // intermediate plate 387.84 long projecting 0 above and 6 below; throats
  // a_o 5, a_u 4.
  Joint_Geometry_Block *Corner() {
    Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
    Joint_Geometry_Block *g = &model->Geometry;
    g->Side[0].Weld_Flange_Top.a = 5;
    return g;
  }
  // Every recorded coordinate is a screen coordinate.
  void Expect_Finite() const {
    for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn"}))
      for (long v : Numbers(l)) EXPECT_LT(std::labs(v), 100000) << l;
  }
  int Count_Line(const std::string &line) const {
    int n = 0;
    for (const std::string &l : lines) n += l == line;
    return n;
  }
};

// P0 = (410 - 270, 110 + 270 - R(270·tan 45°) = 110), along(387.84) = (274,
// 274) to P3 = (414, 384); half the plate (6) across: (4, -4) to the beam's
// side, (-4, 4) to the column's. The halves leave the plane's edge undrawn.
// Beam welds (β 45°, t/tan β = 6): the top face's leg 5/cos 67.5° = 13.07
// exceeds ü + 6, so it takes leg 5 from 0° opening -45° at P1 + along(6) =
// (148, 110); under the top flange at P1 + along(0) + along(18.38) +
// along(6) = (161, 123), -45° + 45°, leg R(5.41) = 5; the bottom face at P2
// (ü_u - t/tan β = 0) in its other form, leg 4 from 135° back to 0°; above
// the bottom flange at P2 - (4, 4) - (13, 13) + (4, 4) = (405, 367), 0° +
// 135°, leg R(4/cos 67.5° = 10.45) = 11. Column welds on the plate's
// underside y = 119 + trunc((x - 140)·tan 45°) (tan 45° a hair below 1):
// the far face's leg 13.07 exceeds ü + t·tan θ = 6: leg 5 from 315° to
// 270°; the far flange's inner face at (153, 131), 270° + 45°; the near face
// at x_n = 140 + 274 - 4 = 410 (y 388) in its other form, leg 4 from 270°
// to 135°; the near flange's inner face (397, 375), 135° + 135°, leg 11.
// The same corner on the left draws the mirror image about x_R.
TEST_F(DiagonalCornerPlatesTest, IntermediatePlateHalvesAndTheirWelds) {
  Joint_Geometry_Block *g = Corner();
  Draw(400, 100, 1300, 800, 1.0, g);
  const Px_Lines plates = {"pxFill 4 140 110 144 106 418 380 414 384",
                           "pxFill 4 140 110 136 114 410 388 414 384"};
  EXPECT_EQ(Fills_In(lines, UI_Palette.UI_Grey_Blue, 4), plates);
  for (const char *edge :
       {"pxTkLn 140 110 144 106 1", "pxTkLn 144 106 418 380 1", "pxTkLn 418 380 414 384 1",
        "pxTkLn 140 110 136 114 1", "pxTkLn 136 114 410 388 1", "pxTkLn 410 388 414 384 1"})
    EXPECT_TRUE(Has_Line(edge)) << edge;
  EXPECT_FALSE(Has_Line("pxTkLn 414 384 140 110 1"));
  const Px_Lines welds = {"pxFill 3 148 110 153 110 152 114", "pxFill 3 161 123 165 127 166 123",
                          "pxFill 3 418 380 415 377 422 380", "pxFill 3 405 367 416 367 397 359",
                          "pxFill 3 140 119 144 123 140 124", "pxFill 3 153 131 153 136 157 135",
                          "pxFill 3 410 388 410 392 407 385", "pxFill 3 397 375 389 367 397 386"};
  EXPECT_EQ(Welds(lines), welds);

  g = Corner();
  g->Sides = SIDES_LEFT;
  g->Side[1] = g->Side[0];
  Draw(400, 100, 1300, 800, 1.0, g);
  EXPECT_EQ(Fills_In(lines, UI_Palette.UI_Grey_Blue, 4), Mirrored(plates, 410));
  EXPECT_EQ(Welds(lines), Mirrored(welds, 410));
}

// An end-plate side draws its two end plates whatever the intermediate
// plate says, each closed along the plane: t 15, l 400, projections 20 and
// 30. P0 = (140 - R(14.14), 110 - R(14.14)) = (126, 96), along(400) = (283,
// 283), across R(10.61) = 11. A welded side with an intermediate plate of
// 0.1 mm draws nothing here.
TEST_F(DiagonalCornerPlatesTest, EndPlatesAreClosedAndAThinPlateDrawsNothing) {
  Joint_Geometry_Block *g = Corner();
  Connection_Side &c = g->Side[0];
  c.Connection_Kind = CONNECTION_END_PLATE;
  c.End_Plate.t = 15;
  c.End_Plate.l = 400;
  c.End_Plate_Overhang_Top = 20;
  c.End_Plate_Overhang_Bottom = 30;
  Draw(400, 100, 1300, 800, 1.0, g);
  EXPECT_EQ(Fills_In(lines, UI_Palette.UI_Grey_Blue, 4),
            (Px_Lines{"pxFill 4 126 96 137 85 420 368 409 379",
                      "pxFill 4 126 96 115 107 398 390 409 379"}));
  EXPECT_EQ(Count_Line("pxTkLn 409 379 126 96 1"), 2);
  EXPECT_EQ(Welds(lines).size(), 8u);

  g = Corner();
  g->Intermediate_Plate.t = 0.1;
  Draw(400, 100, 1300, 800, 1.0, g);
  EXPECT_TRUE(Fills_In(lines, UI_Palette.UI_Grey_Blue, 4).empty());
  EXPECT_TRUE(Welds(lines).empty());
}

// A throat equal to the flange's thickness (13) leaves that flange's two
// welds out: a_o 13 takes the beam's top flange pair and the column's far
// flange pair, the bottom and near pairs stay.
TEST_F(DiagonalCornerPlatesTest, ThroatOfTheFlangeThicknessLeavesItsPairOut) {
  Joint_Geometry_Block *g = Corner();
  g->Side[0].Weld_Flange_Top.a = 13;
  Draw(400, 100, 1300, 800, 1.0, g);
  EXPECT_EQ(Welds(lines),
            (Px_Lines{"pxFill 3 418 380 415 377 422 380", "pxFill 3 405 367 416 367 397 359",
                      "pxFill 3 410 388 410 392 407 385", "pxFill 3 397 375 389 367 397 386"}));
}

// With the plane along the beam (β = θ + α of 0 or 180°) t/tan β, t_fo/sin β
// and the legs over cos((π - β)/2) or cos(β/2) have no value: the plates and
// the column's welds stay, the beam's four welds are left out, and no
// coordinate runs off the screen.
TEST_F(DiagonalCornerPlatesTest, PlaneAlongTheBeamLeavesTheBeamWeldsOut) {
  for (double theta : {45.0, 135.0}) {
    SCOPED_TRACE(theta);
    Joint_Geometry_Block *g = Corner();
    Connection_Side &c = g->Side[0];
    c.Connection_Angle = theta;
    c.Beam_Inclined = 1;
    c.Beam_Angle = theta == 45.0 ? -45.0 : 45.0;
    Draw(400, 100, 1300, 800, 1.0, g);
    EXPECT_EQ(Fills_In(lines, UI_Palette.UI_Grey_Blue, 4).size(), 2u);
    EXPECT_EQ(Welds(lines).size(), 4u);
    Expect_Finite();
  }
}
} // namespace
