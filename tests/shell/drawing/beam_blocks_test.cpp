// The beam's blocks of the joint drawing from the px calls they make: the
// beam ends of the frame corners of variants 2 and 3 and of the end-plate
// splice, the band corners of each end form, the haunch flanges and their
// wedge, and the beam ends of a cover-plate splice with their packings.
// Expected pixels follow the drawing's formulas by hand with its rounding
// R(x) = sign(x)·trunc(|x| + 5/9).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

class BeamBlocksTest : public JointScreenTest {
protected:
  // The 270/300 joint as a frame corner of variant 2 (beam over the column
  // top), the beam at 10° unless said otherwise: at 1 px/mm from (400, 100)
  // x_R 410, y_T 110, x_L = 410 - 270 = 140, the vertical depth
  // R(300/cos 10°) = 305 gives P1.y 415, R(270·tan 10°) = 48.
  Joint_Geometry_Block *Corner(int variant, int kind, double angle = 10) {
    Joint_Geometry_Block *g = Plain_Joint();
    g->Configuration = JOINT_FRAME_CORNER;
    g->Variant = variant;
    g->Intermediate_Plate.t = 0;
    g->Head_Plate_Thickness = 0;
    g->Head_Plate_Effective = 0;
    g->Tension_Strap = 0;
    for (Connection_Side &c : g->Side) {
      c.Connection_Kind = kind;
      c.Beam_Inclined = angle != 0;
      c.Beam_Angle = angle;
      c.Strap_Mode = STRAP_MODE_NORMAL;
      c.Splice_End_Plate = 0;
      c.Thermal_Layer = 0;
    }
    return g;
  }
};

// Step-6 ends over the column top, right side: web area T, U, P2, P3, the
// top band T, P3, F, N (F = P3 + R(10.7) = 121), the bottom band U, P2,
// (P2.x, P2.y - 11), (U.x, U.y - R(10.7/cos 10°) = 11).
TEST_F(BeamBlocksTest, VariantTwoCornerEndsAtItsPlateOrHeadPlate) {
  struct Case {
    const char *what;
    int kind, strap_mode, tension_strap;
    double t_z;
    const char *web, *top, *bottom;
  } cases[] = {
      // t_z 20: T = (140 + 20, 110 + 48 - R(20·tan 10°) = 4), U the same
      // from 415; N = T + (0, R(10.7/cos 10°) = 11).
      {"welded, tension plate 20", CONNECTION_WELDED, 0, 0, 20,
       "pxFill 4 160 154 160 459 410 415 410 110", "pxFill 4 160 154 410 110 410 121 160 165",
       "pxFill 4 160 459 410 415 410 404 160 448"},
      // Orientation 1, head plate 15 not a tension plate: T = x_L, 110 + 48,
      // moved by ü_o 50 (-R(49.24) = -49, +R(8.68) = 9), t_p 20
      // (-R(3.47) = -4, +R(0.61) = 1) and back by t_k 15 (+15, -R(2.64) = -3).
      {"end plate, cut vertically", CONNECTION_END_PLATE, STRAP_MODE_HORIZONTAL_STRAP, 0, 0,
       "pxFill 4 102 165 102 470 410 415 410 110", "pxFill 4 102 165 410 110 410 121 102 176",
       "pxFill 4 102 470 410 415 410 404 102 459"},
      // The head plate as tension plate: T and U stay at x_L.
      {"end plate, cut vertically, tension plate", CONNECTION_END_PLATE,
       STRAP_MODE_HORIZONTAL_STRAP, 1, 0, "pxFill 4 140 158 140 463 410 415 410 110",
       "pxFill 4 140 158 410 110 410 121 140 169", "pxFill 4 140 463 410 415 410 404 140 452"},
      // Orientation 0: U = P1 moved along h_c, ü_o and t_p: (87, 473);
      // T = U - (R(300·sin 10°) = 52, R(300·cos 10°) = 295); the band's
      // N = T + (R(10.7·sin 10°) = 2, R(10.7·cos 10°) = 11).
      {"end plate, cut square to the beam", CONNECTION_END_PLATE, STRAP_MODE_NORMAL, 0, 0,
       "pxFill 4 35 178 87 473 410 415 410 110", "pxFill 4 35 178 410 110 410 121 37 189",
       "pxFill 4 87 473 410 415 410 404 87 462"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joint_Geometry_Block *g = Corner(VARIANT_HORIZONTAL, c.kind);
    g->Side[0].Strap_Mode = c.strap_mode;
    g->Tension_Strap = c.tension_strap;
    g->Head_Plate_Thickness = 15;
    g->Tension_Plate.t = c.t_z;
    // Only the side's own end plate projection counts.
    g->Side[1].End_Plate_Overhang_Top = 5;
    Draw(400, 100, 1000, 800, 1.0, g);
    EXPECT_TRUE(Has_Line(c.web)) << c.web;
    EXPECT_TRUE(Has_Line(c.top)) << c.top;
    EXPECT_TRUE(Has_Line(c.bottom)) << c.bottom;
  }
}

// The left side mirrors the ends about x_R 410 (x_L = 680); with t_f,u 29
// the vertical head-plate cut takes R(29) = 29 at U, the cut square to the
// beam R(29/cos 10°) = 30 as on the right.
TEST_F(BeamBlocksTest, LeftVerticalHeadPlateCutTakesTheSectionFlange) {
  struct Case {
    int strap_mode;
    const char *bottom;
  } cases[] = {
      {STRAP_MODE_HORIZONTAL_STRAP, "pxFill 4 680 463 410 415 410 386 680 434"},
      {STRAP_MODE_NORMAL, "pxFill 4 733 473 410 415 410 386 733 443"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.strap_mode);
    Joint_Geometry_Block *g = Corner(VARIANT_HORIZONTAL, CONNECTION_END_PLATE);
    g->Sides = SIDES_LEFT;
    g->Tension_Strap = 1;
    Connection_Side &s = g->Side[1];
    s.Strap_Mode = c.strap_mode;
    s.Beam.t_fu = s.Connection_Section.t_fu = 29;
    Draw(400, 100, 1000, 800, 1.0, g);
    EXPECT_TRUE(Has_Line(c.bottom)) << c.bottom;
    // Its inner edge line runs from that corner.
    const std::vector<long> n = Numbers(c.bottom);
    EXPECT_TRUE(
        Has_Line("pxTkLn " + std::to_string(n[7]) + " " + std::to_string(n[8]) + " 410 386 1"));
  }
}

TEST_F(BeamBlocksTest, DiagonalCornerBandFollowsTheDiagonal) {
  // θ 45°, t_p 20, β 10°: g = 20/cos 35° = 24.42, R(g·cos β) = 24:
  // T = (410 - (270 - 24), 110 + 48 - R(4.24) = 4) = (164, 154); with
  // q = 10.7/cos 35°·cos 45° = 9.24: N = (164 + 9, 154 + 11 - R(1.63) = 2).
  Joint_Geometry_Block *g = Corner(VARIANT_DIAGONAL, CONNECTION_END_PLATE);
  g->Side[0].Connection_Angle = 45;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 164 154 434 411 410 415 410 110"));
  EXPECT_TRUE(Has_Line("pxFill 4 164 154 410 110 410 121 173 163"));
  // θ + β = 0: cos(90° - θ - β) is 0, the top band is left out and
  // nothing runs off the drawing.
  g = Corner(VARIANT_DIAGONAL, CONNECTION_END_PLATE, 0);
  g->Side[0].Connection_Angle = 0;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 140 110 410 410 410 410 410 110"));
  for (const std::string &l : Fills_In(lines, UI_Palette.UI_Light_Blue))
    EXPECT_NE(l.compare(0, 16, "pxFill 4 140 110"), 0) << l;
  for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn"}))
    for (long v : Numbers(l)) EXPECT_LT(std::labs(v), 100000) << l;
}

TEST_F(BeamBlocksTest, EndPlateSpliceEndsSquareToTheBeam) {
  // Welded variant-1 corner with the splice at L_v 400: L = 0/2 + 400 at a
  // given scale, P2 = (410 + 400, 415 - R(70.53) = 71), P3 = P2 -
  // (R(52.09) = 52, R(295.4) = 295); F = P3 + (R(1.86) = 2, R(10.54) = 11).
  Joint_Geometry_Block *g = Corner(VARIANT_VERTICAL, CONNECTION_WELDED);
  g->Side[0].Splice_End_Plate = 1;
  g->Side[0].Haunch_Length = 400;
  Draw(400, 100, 1200, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 410 110 410 415 810 344 758 49"));
  EXPECT_TRUE(Has_Line("pxFill 4 410 110 758 49 760 60 410 121"));
  // Without the switch the beam ends vertically after L_d (0 here).
  g->Side[0].Splice_End_Plate = 0;
  Draw(400, 100, 1200, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 410 110 410 415 410 415 410 110"));
}

TEST_F(BeamBlocksTest, RolledAndWeldedHaunchFlangesEndDifferently) {
  // Horizontal beam, haunch L_v 300 at 20°, t_f,v 20: X_e 430, A (430, 410),
  // B 410 + R(109.2) = 519, C (730, 410), E 519 - R(20/cos 20° = 21.28) =
  // 498. Welded: D = C - (0, 21); rolled: D = C - (R(20/sin 20° = 58.5), 0).
  // The welded flange reaches 21 px into the beam, past the bottom flange's
  // inner edge 10.7 px up: the wedge D, H on D-E at that edge
  // (430 + 300·98.7/109, 498 - 109·98.7/109) = (702, 399), G (730, 399).
  struct Case {
    int rolled;
    const char *flange;
    int wedges;
  } cases[] = {
      {0, "pxFill 4 430 519 730 410 730 389 430 498", 1},
      {1, "pxFill 4 430 519 730 410 671 410 430 498", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rolled);
    Joint_Geometry_Block *g = Plain_Joint();
    Connection_Side &s = g->Side[0];
    s.Beam.rolled = c.rolled;
    s.Haunch_Present = 1;
    s.Haunch_Length = 300;
    s.Haunch_Angle = 20;
    s.Haunch_Flange_Thickness = 20;
    s.Haunch_Both_Sides = 0;
    Draw(400, 100, 1000, 800, 1.0, g);
    EXPECT_TRUE(Has_Line("pxFill 3 430 410 430 519 730 410"));
    EXPECT_TRUE(Has_Line(c.flange)) << c.flange;
    const std::vector<long> n = Numbers(c.flange);
    EXPECT_TRUE(
        Has_Line("pxTkLn " + std::to_string(n[5]) + " " + std::to_string(n[6]) + " 430 498 1"));
    EXPECT_EQ(Count(lines, "pxFill 3 730 389 702 399 730 399"), c.wedges);
    EXPECT_EQ(Count(lines, "pxTkLn 730 389 702 399 1"), c.wedges);
  }
}

TEST_F(BeamBlocksTest, WeldedBeamBandStartsAtTheUpperHaunchEnd) {
  // Haunches at both flanges (L_v 300, 20°, t_f,v 20) fitted into 745 x 799:
  // W = 270 + 20 + 135 + 300 = 725, H = 185 + 300 + 109 + 185 = 779 (the
  // haunch depth 109 below the beam), so 1 px/mm,
  // x_R 280, y_T 195; X_e 300, Y_t 195 + 109 = 304, L = 135 + 300 gives the
  // far end at 735. The welded beam's band starts at the upper haunch's tip
  // 300 px on, the rolled one's at the beam end. The upper haunch's flange
  // runs from B' (300, 195) to C' (600, 304) with E' = B' + (0, 21) and the
  // inner end D' mirrored: C' + (0, 21) welded, C' - (59, 0) rolled.
  struct Case {
    int rolled;
    const char *band, *upper_flange;
  } cases[] = {
      {0, "pxFill 4 600 304 735 304 735 315 600 315", "pxFill 4 300 195 600 304 600 325 300 216"},
      {1, "pxFill 4 300 304 735 304 735 315 300 315", "pxFill 4 300 195 600 304 541 304 300 216"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rolled);
    Joint_Geometry_Block *g = Plain_Joint();
    Connection_Side &s = g->Side[0];
    s.Beam.rolled = c.rolled;
    s.Haunch_Present = 1;
    s.Haunch_Both_Sides = 1;
    s.Haunch_Length = 300;
    s.Haunch_Angle = 20;
    s.Haunch_Flange_Thickness = 20;
    Draw(0, 0, 745, 799, 0.0, g);
    EXPECT_TRUE(Has_Line(c.band)) << c.band;
    EXPECT_TRUE(Has_Line(c.upper_flange)) << c.upper_flange;
  }
}

TEST_F(BeamBlocksTest, HaunchAtRightAnglesHasNoFigure) {
  // α_v 90°: tan α_v and 1/cos α_v run to infinity; no haunch is drawn and
  // every coordinate stays finite.
  Joint_Geometry_Block *g = Plain_Joint();
  Connection_Side &s = g->Side[0];
  s.Haunch_Present = 1;
  s.Haunch_Length = 300;
  s.Haunch_Angle = 90;
  s.Haunch_Flange_Thickness = 20;
  Draw(400, 100, 1000, 800, 1.0, g);
  // The end plate's flange welds are the only triangles.
  EXPECT_EQ(Px_Calls(lines, {"pxFill 3"}).size(),
            Px_Calls(Fills_In(lines, UI_Palette.UI_Dark_Grey), {"pxFill 3"}).size());
  for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn"}))
    for (long v : Numbers(l)) EXPECT_LT(std::labs(v), 100000) << l;
}

// Cover-plate splices at 1 px/mm from (400, 100): splice line 410, y_T 110;
// beam B (side 1) right of it, beam A (side 0) left, each L_d 0 long.
class CoverPlateEndsTest : public JointScreenTest {
protected:
  Joint_Geometry_Block *Splice(const char *name) {
    Read_Fixture(name, 165);
    return &model->Geometry;
  }
  Px_Lines Packings() const { return Fills_In(lines, UI_Palette.UI_Light_Grey); }
};

TEST_F(CoverPlateEndsTest, UnequalBeamsFittedTakeTheirPackingsAndBands) {
  // Beam A 270 deep (flanges 13), beam B 290 (flanges 14), no gap; top and
  // bottom outer plates 8 with inner plates, outer packings -10, inner +9,
  // plates 400 long. Fitted into 620 x 400: L_d = 0.75·400 = 300, W =
  // 2·300, 1 px/mm, splice line 310; y_T 26, as the flange bolts' heads
  // take 4 + 1.2·10 = 16 above the top plate. B: top 26 + 8 = 34, bottom
  // 324, far end 610; A: top 26 + 8 + 10 = 44, bottom 314, far end 10.
  Joint_Geometry_Block *g = Splice("sketch_coverplate_unequal_165_01.INP");
  Draw(0, 0, 620, 400, 0.0, g);
  // Positive inner packings at B, under its top flange and above its
  // bottom flange, to X_p = 310 + 200; negative outer ones at A.
  EXPECT_EQ(Packings(), (Px_Lines{"pxFill 4 310 48 310 57 510 57 510 48",
                                  "pxFill 4 310 310 310 301 510 301 510 310",
                                  "pxFill 4 310 44 310 34 110 34 110 44",
                                  "pxFill 4 310 314 310 324 110 324 110 314"}));
  const Px_Lines bands = Fills_In(lines, UI_Palette.UI_Light_Blue);
  EXPECT_EQ(
      bands,
      (Px_Lines{"pxFill 4 310 34 310 48 610 48 610 34", "pxFill 4 310 324 310 310 610 310 610 324",
                "pxFill 4 310 44 310 57 10 57 10 44", "pxFill 4 310 314 310 301 10 301 10 314"}));
  // B outlines its band ends, A only the inner edges; both end lines.
  EXPECT_TRUE(Has_Line("pxTkLn 310 34 310 48 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 310 48 610 48 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 310 57 10 57 1"));
  EXPECT_FALSE(Has_Line("pxTkLn 310 44 310 57 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 310 34 310 324 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 310 44 310 314 1"));
  // No top edge line of the general bands.
  EXPECT_FALSE(Has_Line("pxTkLn 610 34 310 34 1"));
}

TEST_F(CoverPlateEndsTest, PackingsLieAtTheBeamOfTheirSign) {
  // Equal 270 beams, gap 10: X_e 415 (B) and 405 (A), X_p 415 + 195 and
  // 405 - 195; top outer plate 8.
  struct Case {
    double u_1o;
    int top_B, top_A;
    Px_Lines packings;
  } cases[] = {
      {0.0, 118, 118, {}},
      {3.0, 121, 118, {"pxFill 4 415 121 415 118 610 118 610 121"}},
      {-3.0, 118, 121, {"pxFill 4 405 121 405 118 210 118 210 121"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.u_1o);
    Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
    g->Cover_Top.Outer_Face_Step = c.u_1o;
    Draw(400, 100, 1000, 800, 1.0, g);
    EXPECT_EQ(Packings(), c.packings);
    EXPECT_TRUE(Has_Line("pxTkLn 415 " + std::to_string(c.top_B) + " 415 " +
                         std::to_string(c.top_B + 270) + " 1"));
    EXPECT_TRUE(Has_Line("pxTkLn 405 " + std::to_string(c.top_A) + " 405 " +
                         std::to_string(c.top_A + 270) + " 1"));
  }
}

TEST_F(CoverPlateEndsTest, WithoutTopPlateBeamBHangsByTheTopEdgeStep) {
  // No top set: B's top lies v_1 = c_A + Δz - c_B = 135 + 30 - 145 = 20
  // below y_T, A's at y_T; no top packing even with a step given.
  Joint_Geometry_Block *g = Splice("sketch_coverplate_unequal_165_01.INP");
  g->Cover_Top.Present = 0;
  g->Beam_Centred = 0;
  g->Splice_Top_Offset = 30;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_TRUE(Has_Line("pxFill 4 410 130 410 420 410 420 410 130"));
  EXPECT_TRUE(Has_Line("pxFill 4 410 110 410 380 410 380 410 110"));
  EXPECT_TRUE(Has_Line("pxTkLn 410 130 410 420 1"));
  EXPECT_TRUE(Has_Line("pxTkLn 410 110 410 380 1"));
  for (const std::string &l : Packings()) {
    const std::vector<long> n = Numbers(l);
    EXPECT_GT(n[2], 300) << l; // only the bottom packings
  }
}

TEST_F(CoverPlateEndsTest, BeamBOfNoISectionHasNoBands) {
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  g->Side[1].Beam.type = PROFILE_TYPE_FLAT;
  Draw(400, 100, 1000, 800, 1.0, g);
  // A's bands lie left of the splice line, B's would start at 415.
  const Px_Lines bands = Fills_In(lines, UI_Palette.UI_Light_Blue);
  EXPECT_EQ(bands, (Px_Lines{"pxFill 4 405 118 405 131 405 131 405 118",
                             "pxFill 4 405 388 405 375 405 375 405 388"}));
  EXPECT_TRUE(Has_Line("pxTkLn 415 118 415 388 1"));
}

TEST_F(CoverPlateEndsTest, GapZeroDrawsBothEndLinesOnTheSpliceLine) {
  Joint_Geometry_Block *g = Splice("coverplate_165_01.INP");
  g->Beam_Gap = 0;
  Draw(400, 100, 1000, 800, 1.0, g);
  EXPECT_EQ(Count(lines, "pxTkLn 410 118 410 388 1"), 2);
}

} // namespace
