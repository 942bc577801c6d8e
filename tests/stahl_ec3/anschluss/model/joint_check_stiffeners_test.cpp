// Data check of the stiffener positions: column stiffener lines of one- and
// two-sided joints and frame corners, the stiffeners at the beam flanges,
// intermediate stiffeners lying on each other and their distances, the
// column web-plate length and the beam stiffener distances.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double DEG = 0.017453292519943295;
// Catalogue dimensions are stored in single precision.
const double TOL = 1e-4;
const int BOTH_FLANGES = STIFFENER_AT_TOP_FLANGE | STIFFENER_AT_BOTTOM_FLANGE;

class StiffenerPositions : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    g = &model->Geometry;
    Init_Joint_Geometry(g);
    g->Configuration = JOINT_BEAM_TO_COLUMN;
    g->Sides = SIDES_RIGHT;
    // HE 300 B: h 300, t_f 19, depth between the flanges 262.
    Init_Catalogue_Profile(&g->Column.Profile, PROFILE_TYPE_H, "HE300B");
    Column().Transverse_Stiffener.t = 10.0;
  }

  Column_Part &Column() { return g->Column; }
  Connection_Side &Side(int k) { return g->Side[k]; }
  // A horizontal beam without haunch, its own section in the connection.
  void Beam(int k, const char *name, int kind = CONNECTION_WELDED) {
    Connection_Side &side = Side(k);
    Init_Catalogue_Profile(&side.Beam, PROFILE_TYPE_I, name);
    Copy_Profile_Record(&side.Beam, &side.Connection_Section);
    side.Beam_Angle = side.Haunch_Angle = 0.0;
    side.Beam_Inclined = side.Haunch_Present = 0;
    side.Connection_Kind = kind;
    side.End_Plate.t = 20.0;
  }
  // The section of an IPE 300 inclined by alpha degrees in the vertical cut.
  void Incline(int k, double alpha) {
    Connection_Side &side = Side(k);
    const double c = cos(alpha * DEG);
    side.Beam_Angle = side.Haunch_Angle = alpha;
    side.Beam_Inclined = 1;
    side.Connection_Section.h = 300.0 / c;
    side.Connection_Section.t_fo = side.Connection_Section.t_fu = 10.7 / c;
  }
  int Check(FILE *document = nullptr, int detail = 0, int messages = 0) {
    Init_Joint_Check_Run(&run, g, 0, document, detail, messages);
    return Check_Stiffener_Positions(&run);
  }

  Joint_Geometry_Block *g = nullptr;
  Joint_Check_Run run;
};

} // namespace

// One-sided beam-to-column joint with an IPE 300 (t_f 10.7): the stiffeners
// lie at the flange centres, 300 - 10.7 = 289.3 apart, the upper one 5.35
// below the top; a negative end-plate overhang thickens the flange.
TEST_F(StiffenerPositions, OneSidedBeamToColumnJoint) {
  const struct {
    int sides, kind, stiffeners;
    double h_po, d_st, upper, offset_right, offset_left;
    int bits;
  } cases[] = {
      {SIDES_RIGHT, CONNECTION_WELDED, 1, 0.0, 289.3, 5.35, 0.0, -5.35, BOTH_FLANGES},
      {SIDES_RIGHT, CONNECTION_WELDED, 0, 0.0, 289.3, 5.35, 0.0, -5.35, 0},
      {SIDES_RIGHT, CONNECTION_END_PLATE, 1, 80.0, 289.3, 5.35, 0.0, -5.35, BOTH_FLANGES},
      // (10.7 + 20)/2 = 15.35 at the top
      {SIDES_RIGHT, CONNECTION_END_PLATE, 1, -20.0, 279.3, 15.35, 0.0, -15.35, BOTH_FLANGES},
      // a left side alone: the right record has no beam
      {SIDES_LEFT, CONNECTION_WELDED, 1, 0.0, 289.3, 5.35, -5.35, 0.0, BOTH_FLANGES},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "sides " << c.sides << " kind " << c.kind << " h_po " << c.h_po);
    g->Sides = c.sides;
    const int k = c.sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT;
    Init_Connection_Side(&Side(1 - k));
    Beam(k, "IPE300", c.kind);
    Side(k).End_Plate_Overhang_Top = c.h_po;
    Side(k).End_Plate_Overhang_Bottom = 20.0;
    Column().Transverse_Stiffeners = c.stiffeners;
    EXPECT_EQ(Check(), 0);
    EXPECT_NEAR(Column().Stiffener_Distance, c.d_st, TOL);
    EXPECT_NEAR(Column().Upper_Stiffener_Line, c.upper, TOL);
    EXPECT_NEAR(Column().Stiffener_Offset_Right, c.offset_right, TOL);
    EXPECT_NEAR(Column().Stiffener_Offset_Left, c.offset_left, TOL);
    EXPECT_EQ(Side(k).Stiffener_At_Flanges, c.bits);
    EXPECT_EQ(Side(1 - k).Stiffener_At_Flanges, 0);
  }
}

// IPE 300 on the right, IPE 200 (t_f 8.5) on the left, full-depth column
// stiffeners of 10 mm. Flange lines right 5.35 / 294.65, left 4.25 / 195.75
// (plus the offset d of the left beam). With the option the inner flanges
// get stiffeners unless they lie within 3·10 of the outer ones.
TEST_F(StiffenerPositions, TwoSidedJointsWithBeamsOfDifferentDepth) {
  const struct {
    int configuration, option, full_depth;
    double d;
    double d_st, upper, offset_right, offset_left, d_sto, d_stu;
    int bits_right, bits_left;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, 1, 1, 0.0, 290.4, 4.25, 1.1, 0.0, 0.0, 191.5, BOTH_FLANGES, 1},
      {JOINT_BEAM_TO_COLUMN, 1, 1, 50.0, 289.3, 5.35, 0.0, 48.9, 48.9, 240.4, BOTH_FLANGES, 0},
      {JOINT_T_JOINT, 1, 1, 50.0, 289.3, 5.35, 0.0, 48.9, 0.0, 240.4, BOTH_FLANGES, 0},
      // without the option both offsets are the smaller one
      {JOINT_BEAM_TO_COLUMN, 0, 1, 0.0, 290.4, 4.25, 0.0, 0.0, 0.0, 0.0, BOTH_FLANGES, 1},
      {JOINT_BEAM_TO_COLUMN, 1, 0, 0.0, 290.4, 4.25, 1.1, 0.0, 0.0, 0.0, BOTH_FLANGES, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "configuration " << c.configuration << " option " << c.option
                                    << " full depth " << c.full_depth << " d " << c.d);
    g->Configuration = c.configuration;
    g->Sides = SIDES_BOTH;
    g->Beam_Top_Offset = c.d;
    Beam(SIDE_RIGHT, "IPE300");
    Beam(SIDE_LEFT, "IPE200");
    Column().Transverse_Stiffeners = 1;
    Column().Stiffener_Option = c.option;
    Column().Stiffeners_Full_Depth = c.full_depth;
    EXPECT_EQ(Check(), 0);
    EXPECT_NEAR(Column().Stiffener_Distance, c.d_st, TOL);
    EXPECT_NEAR(Column().Upper_Stiffener_Line, c.upper, TOL);
    EXPECT_NEAR(Column().Stiffener_Offset_Right, c.offset_right, TOL);
    EXPECT_NEAR(Column().Stiffener_Offset_Left, c.offset_left, TOL);
    EXPECT_NEAR(Column().Stiffener_Distance_Top, c.d_sto, TOL);
    EXPECT_NEAR(Column().Stiffener_Distance_Bottom, c.d_stu, TOL);
    EXPECT_EQ(Side(SIDE_RIGHT).Stiffener_At_Flanges, c.bits_right);
    EXPECT_EQ(Side(SIDE_LEFT).Stiffener_At_Flanges, c.bits_left);
  }
}

// An intermediate stiffener marks the flange it lies at: the left one is
// measured from the right beam's upper line (5.35), the left lines are
// 54.25 and 245.75.
TEST_F(StiffenerPositions, IntermediateStiffenersAtTheBeamFlanges) {
  const struct {
    double d_stz;
    int bits_left;
  } cases[] = {
      {48.9, STIFFENER_AT_TOP_FLANGE}, {240.4, STIFFENER_AT_BOTTOM_FLANGE}, {140.0, 0}, {60.0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "d_stz " << c.d_stz);
    g->Configuration = JOINT_T_JOINT;
    g->Sides = SIDES_BOTH;
    g->Beam_Top_Offset = 50.0;
    Beam(SIDE_RIGHT, "IPE300");
    Beam(SIDE_LEFT, "IPE200");
    Column().Transverse_Stiffeners = 1;
    Side(SIDE_LEFT).Connection_Stiffeners = 1;
    Side(SIDE_LEFT).Intermediate_Stiffener_Distance = c.d_stz;
    Check();
    EXPECT_EQ(Side(SIDE_LEFT).Stiffener_At_Flanges, c.bits_left);
  }
}

// Intermediate stiffeners keep 3·t away from the ends of d_st and from the
// inner stiffeners (one-sided IPE 300: d_st 289.3; two-sided with d 50:
// d_sto 48.9, d_stu 240.4); t is their own thickness or the column's.
TEST_F(StiffenerPositions, IntermediateStiffenerDistances) {
  const struct {
    int sides;
    double t_stz, t_st, d_stz, expected;
  } cases[] = {
      {SIDES_RIGHT, 10.0, 10.0, 10.0, 30.0},   {SIDES_RIGHT, 10.0, 10.0, 30.0, 30.0},
      {SIDES_RIGHT, 10.0, 10.0, 150.0, 150.0}, {SIDES_RIGHT, 10.0, 10.0, 270.0, 259.3},
      {SIDES_RIGHT, 0.0, 12.0, 10.0, 36.0},    {SIDES_BOTH, 10.0, 10.0, 60.0, 78.9},
      {SIDES_BOTH, 10.0, 10.0, 230.0, 210.4},  {SIDES_BOTH, 10.0, 10.0, 150.0, 150.0},
      {SIDES_BOTH, 10.0, 10.0, 20.0, 30.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "sides " << c.sides << " t_stz " << c.t_stz << " d_stz " << c.d_stz);
    g->Configuration = JOINT_BEAM_TO_COLUMN;
    g->Sides = c.sides;
    g->Beam_Top_Offset = c.sides == SIDES_BOTH ? 50.0 : 0.0;
    Beam(SIDE_RIGHT, "IPE300");
    Beam(SIDE_LEFT, "IPE200");
    Column().Transverse_Stiffeners = 1;
    Column().Transverse_Stiffener.t = c.t_st;
    Column().Stiffeners_Full_Depth = 1;
    Column().Stiffener_Option = 1;
    Connection_Side &right = Side(SIDE_RIGHT);
    right.Connection_Stiffeners = 1;
    right.Intermediate_Stiffener_Thickness = c.t_stz;
    right.Intermediate_Stiffener_Distance = c.d_stz;
    Check();
    EXPECT_NEAR(right.Intermediate_Stiffener_Distance, c.expected, TOL);
  }
  // T-joints have no stiffener at the inner top flange: 60 stays.
  g->Configuration = JOINT_T_JOINT;
  Side(SIDE_RIGHT).Intermediate_Stiffener_Distance = 60.0;
  Check();
  EXPECT_NEAR(Column().Stiffener_Distance_Top, 0.0, TOL);
  EXPECT_NEAR(Side(SIDE_RIGHT).Intermediate_Stiffener_Distance, 60.0, TOL);
}

// Intermediate stiffeners of both sides at one height (within the larger
// thickness) must fit the 262 mm between the column flanges together.
TEST_F(StiffenerPositions, IntermediateStiffenersLyingOnEachOther) {
  const char *text = "Zwischensteifen an Träger rechts und links liegen übereinander!";
  const struct {
    double d_right, d_left, l_right, l_left, t_left;
    bool error;
  } cases[] = {
      {100.0, 100.0, 100.0, 100.0, 10.0, false}, // 200 fit
      {100.0, 100.0, 150.0, 150.0, 10.0, true},  // 300 do not
      {100.0, 100.0, 0.0, 100.0, 10.0, true},    // no length: over the whole web
      {100.0, 111.0, 150.0, 150.0, 10.0, false}, // 11 apart
      {100.0, 109.0, 150.0, 150.0, 10.0, true},  // 9 apart
      {100.0, 111.0, 150.0, 150.0, 12.0, true},  // the thicker one counts
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "d " << c.d_right << "/" << c.d_left << " l " << c.l_right << "/" << c.l_left);
    Restart();
    ZekClearMessageLog();
    g->Sides = SIDES_BOTH;
    Beam(SIDE_RIGHT, "IPE300");
    Beam(SIDE_LEFT, "IPE300");
    const double d[] = {c.d_right, c.d_left}, l[] = {c.l_right, c.l_left};
    const double t[] = {10.0, c.t_left};
    for (int k = 0; k < SIDE_COUNT; ++k) {
      Side(k).Intermediate_Stiffeners = 1;
      Side(k).Intermediate_Stiffener_Distance = d[k];
      Side(k).Intermediate_Stiffener_Length = l[k];
      Side(k).Intermediate_Stiffener_Thickness = t[k];
    }
    EXPECT_EQ(Check(stream, 1, 1), c.error ? 1 : 0);
    EXPECT_EQ(run.Error, c.error ? 1 : 0);
    EXPECT_EQ(Text(), c.error ? std::string(text) + "\n" : "");
    EXPECT_STREQ(ZekGetMessageLog(), c.error ? text : "");
  }
  // One side without intermediate stiffeners: nothing to compare.
  Side(SIDE_LEFT).Intermediate_Stiffeners = 0;
  EXPECT_EQ(Check(), 0);
}

// Frame corner of variant 1, IPE 300 with end plate (h_po 20, e_o 70) on
// HE 300 B with stiffeners: the stiffener lines by head plate, tension
// plate and strap.
TEST_F(StiffenerPositions, FrameCornerOfVariantOne) {
  const struct {
    int kind, head_plate, strap;
    double t_z, d_st, upper;
  } cases[] = {
      {CONNECTION_END_PLATE, 0, 0, 0.0, 289.3, 5.35},
      // y = 15 - 5.35 - 20 = -10.35
      {CONNECTION_END_PLATE, 1, 0, 0.0, 299.65, -5.0},
      // the tension plate's centre: 289.3 + 5.35 - 10, 10
      {CONNECTION_END_PLATE, 0, 0, 20.0, 284.65, 10.0},
      {CONNECTION_WELDED, 0, 0, 20.0, 284.65, 10.0},
      {CONNECTION_END_PLATE, 1, 1, 0.0, 294.65, 0.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " head plate " << c.head_plate
                                    << " strap " << c.strap << " t_z " << c.t_z);
    g->Configuration = JOINT_FRAME_CORNER;
    g->Variant = VARIANT_VERTICAL;
    Beam(SIDE_RIGHT, "IPE300", c.kind);
    Side(SIDE_RIGHT).End_Plate_Overhang_Top = 20.0;
    Side(SIDE_RIGHT).Edge_Eo = 70.0;
    g->Head_Plate_Effective = c.head_plate;
    g->Head_Plate_Thickness = 15.0;
    g->Tension_Strap = c.strap;
    g->Tension_Plate.t = c.t_z;
    Column().Transverse_Stiffeners = 1;
    EXPECT_EQ(Check(), 0);
    EXPECT_NEAR(Column().Stiffener_Distance, c.d_st, TOL);
    EXPECT_NEAR(Column().Upper_Stiffener_Line, c.upper, TOL);
    EXPECT_EQ(Side(SIDE_RIGHT).Stiffener_At_Flanges, BOTH_FLANGES);
    EXPECT_EQ(Column().Stiffener_Offset_Left, 0.0);
    EXPECT_EQ(Column().Diagonal_Stiffeners, 0);
  }
  // A first row inside the overhang leaves the tension plate out.
  Side(SIDE_RIGHT).Edge_Eo = 15.0;
  g->Tension_Plate.t = 20.0;
  g->Head_Plate_Effective = 0;
  g->Tension_Strap = 0;
  Check();
  EXPECT_NEAR(Column().Stiffener_Distance, 289.3, TOL);
}

// An IPE 300 at 10° (section 304.628 deep, flange 10.865): the lines follow
// the slope over the column flange t_fc 19 by tan 10°·19 = 3.350.
TEST_F(StiffenerPositions, FrameCornerWithInclinedBeam) {
  const struct {
    int follow, inclined_terms;
    double d_st, upper;
  } cases[] = {
      {1, 0, 290.4127, 8.7827},
      {0, 0, 293.7629, 5.4326},
      {0, 1, 297.1131, 5.4326},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "follow " << c.follow << " terms " << c.inclined_terms);
    g->Configuration = JOINT_FRAME_CORNER;
    g->Variant = VARIANT_VERTICAL;
    Beam(SIDE_RIGHT, "IPE300", CONNECTION_END_PLATE);
    Incline(SIDE_RIGHT, 10.0);
    Column().Stiffeners_Follow_Beam_Slope = c.follow;
    Column().Inclined_Stiffener_Terms = c.inclined_terms;
    Check();
    EXPECT_NEAR(Column().Stiffener_Distance, c.d_st, TOL);
    EXPECT_NEAR(Column().Upper_Stiffener_Line, c.upper, TOL);
  }
}

// Diagonal stiffener of the column between the stiffener lines: g = 262,
// v = d_st less half the stiffener (7.5) and half the plate at the beam.
TEST_F(StiffenerPositions, FrameCornerDiagonalStiffener) {
  const struct {
    int kind, word;
    double t_z, angle, length;
  } cases[] = {
      {CONNECTION_END_PLATE, 2, 0.0, 46.313844, 379.321091}, // v = 289.3 - 7.5 - 7.5
      {CONNECTION_WELDED, 2, 20.0, 45.557619, 374.183274},   // v = 284.65 - 7.5 - 10
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    g->Configuration = JOINT_FRAME_CORNER;
    g->Variant = VARIANT_VERTICAL;
    Beam(SIDE_RIGHT, "IPE300", c.kind);
    Side(SIDE_RIGHT).End_Plate_Overhang_Top = 20.0;
    Side(SIDE_RIGHT).Edge_Eo = 70.0;
    g->Tension_Plate.t = c.t_z;
    Column().Transverse_Stiffeners = c.word;
    Column().Transverse_Stiffener.t = 15.0;
    Check();
    EXPECT_EQ(Column().Diagonal_Stiffeners, 1);
    EXPECT_NEAR(Column().Diagonal_Angle, c.angle, TOL);
    EXPECT_NEAR(Column().Diagonal_Stiffener.l, c.length, TOL);
  }
  // Transverse stiffeners only: no diagonal.
  Column().Transverse_Stiffeners = 1;
  Check();
  EXPECT_EQ(Column().Diagonal_Stiffeners, 0);
}

// The web plate covers at least the depth of the connected beams (no column
// stiffeners): IPE 300 alone 300, with an IPE 200 300 (d 0 or 50) and 350
// (the left beam 50 higher). Without a length the mean length is shown at
// detail level 2.
TEST_F(StiffenerPositions, ColumnWebPlateLength) {
  const char *line = "(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n";
  const struct {
    int sides;
    double d, given, expected_length;
    int detail;
    double shown;
  } cases[] = {
      {SIDES_RIGHT, 0.0, 200.0, 300.0, 2, 0.0},  {SIDES_RIGHT, 0.0, 400.0, 400.0, 2, 0.0},
      {SIDES_RIGHT, 0.0, 0.0, 0.0, 2, 300.0},    {SIDES_RIGHT, 0.0, 0.0, 0.0, 1, 0.0},
      {SIDES_BOTH, 50.0, 0.0, 0.0, 2, 300.0},    {SIDES_BOTH, -50.0, 0.0, 0.0, 2, 350.0},
      {SIDES_BOTH, -50.0, 320.0, 350.0, 2, 0.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "sides " << c.sides << " d " << c.d << " given " << c.given);
    Restart();
    g->Sides = c.sides;
    g->Beam_Top_Offset = c.d;
    Beam(SIDE_RIGHT, "IPE300");
    Beam(SIDE_LEFT, "IPE200");
    Column().Web_Plate_Count = 1;
    Column().Web_Plate.l = c.given;
    Check(stream, c.detail);
    EXPECT_NEAR(Column().Web_Plate.l, c.expected_length, TOL);
    char expected[128] = "";
    if (c.shown > 0.0) snprintf(expected, sizeof expected, line, c.shown);
    EXPECT_EQ(Text(), expected);
  }
}

// Beam stiffeners at the column flanges (HE 300 B: h_c 300, both flanges
// 19; IPE 300 with t_fu 10.7).
TEST_F(StiffenerPositions, BeamStiffenerDistance) {
  const struct {
    int configuration, variant, kind;
    double alpha_b, alpha_v, L_v;
    int head_plate, strap_mode;
    double t_z, expected;
  } cases[] = {
      // h_c - t_b/2 - (t_a/2)/c
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_WELDED, 0.0, 0.0, 0.0, 0, 0, 0.0, 281.0},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_WELDED, 10.0, 10.0, 0.0, 0, 0, 0.0, 280.853447},
      {JOINT_T_JOINT, 1, CONNECTION_END_PLATE, 0.0, 0.0, 0.0, 0, 0, 0.0, 281.0},
      // frame corners: v = 290.5 and the corrections
      {JOINT_FRAME_CORNER, 1, CONNECTION_WELDED, 0.0, 0.0, 0.0, 0, 0, 0.0, 290.5},
      {JOINT_FRAME_CORNER, 1, CONNECTION_WELDED, 0.0, 0.0, 0.0, 0, 0, 20.0, 280.5},
      {JOINT_FRAME_CORNER, 1, CONNECTION_WELDED, 10.0, 10.0, 0.0, 0, 2, 0.0, 288.613301},
      {JOINT_FRAME_CORNER, 1, CONNECTION_END_PLATE, 0.0, 0.0, 0.0, 0, 0, 0.0, 281.0},
      {JOINT_FRAME_CORNER, 1, CONNECTION_END_PLATE, 0.0, 0.0, 0.0, 1, 0, 0.0, 310.5},
      {JOINT_FRAME_CORNER, 1, CONNECTION_END_PLATE, 0.0, 0.0, 0.0, 1, 1, 0.0, 295.5},
      // horizontal: across the column, with a haunch of 500 at 20°
      {JOINT_FRAME_CORNER, 2, CONNECTION_WELDED, 0.0, 0.0, 0.0, 0, 0, 0.0, 290.5},
      {JOINT_FRAME_CORNER, 2, CONNECTION_WELDED, 0.0, 20.0, 500.0, 0, 0, 0.0, 785.380978},
      {JOINT_FRAME_CORNER, 2, CONNECTION_END_PLATE, 0.0, 20.0, 500.0, 0, 0, 0.0, 830.830526},
      {JOINT_T_JOINT, 2, CONNECTION_END_PLATE, 0.0, 20.0, 500.0, 0, 0, 0.0, 1270.761956},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "configuration " << c.configuration << " variant "
                                    << c.variant << " kind " << c.kind << " alpha " << c.alpha_b
                                    << "/" << c.alpha_v << " expected " << c.expected);
    g->Configuration = c.configuration;
    g->Variant = c.variant;
    g->Sides = SIDES_RIGHT;
    Beam(SIDE_RIGHT, "IPE300", c.kind);
    Connection_Side &side = Side(SIDE_RIGHT);
    if (c.alpha_b != 0.0) Incline(SIDE_RIGHT, c.alpha_b);
    side.Haunch_Angle = c.alpha_v;
    side.Haunch_Length = c.L_v;
    side.Haunch_Present = fabs(c.alpha_v - c.alpha_b) > 0.1;
    side.Haunch_Flange_Thickness = 10.0;
    side.End_Plate_Overhang_Top = 20.0;
    side.Strap_Mode = c.strap_mode;
    g->Head_Plate_Effective = c.head_plate;
    g->Head_Plate_Thickness = 15.0;
    g->Tension_Plate.t = c.t_z;
    Check();
    EXPECT_NEAR(side.Stiffener_Distance, c.expected, TOL);
  }
}

// The beam of a horizontal frame corner with diagonal stiffeners (word 2):
// g = 300 - 2·10.7 = 278.6 against v = 290.5 less half its 10 mm stiffener.
TEST_F(StiffenerPositions, BeamDiagonalOfHorizontalFrameCorner) {
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_HORIZONTAL;
  Beam(SIDE_RIGHT, "IPE300");
  Connection_Side &side = Side(SIDE_RIGHT);
  side.Transverse_Stiffeners = 2;
  side.Transverse_Stiffener.t = 10.0;
  Check();
  EXPECT_EQ(side.Diagonal_Stiffeners, 1);
  EXPECT_NEAR(side.Diagonal_Angle, 44.299200, TOL);
  EXPECT_NEAR(side.Diagonal_Stiffener.l, 398.908774, TOL);

  // Flange angles and transverse stiffeners alone have none.
  side.Transverse_Stiffeners = 1;
  Check();
  EXPECT_EQ(side.Diagonal_Stiffeners, 0);
  side.Transverse_Stiffeners = 2;
  side.Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Check();
  EXPECT_EQ(side.Diagonal_Stiffeners, 0);
}

// A beam splice has no column: its positions are not touched, the beam
// stiffener distance is 0.
TEST_F(StiffenerPositions, BeamSpliceHasNoColumnPositions) {
  g->Configuration = JOINT_BEAM_SPLICE;
  Beam(SIDE_RIGHT, "IPE300", CONNECTION_END_PLATE);
  Column().Stiffener_Distance = 99.0;
  Column().Upper_Stiffener_Line = 9.0;
  Side(SIDE_RIGHT).Stiffener_Distance = 123.0;
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Column().Stiffener_Distance, 99.0);
  EXPECT_EQ(Column().Upper_Stiffener_Line, 9.0);
  EXPECT_EQ(Side(SIDE_RIGHT).Stiffener_Distance, 0.0);
}

// Joints without derived positions (frame corners of variant 2) leave the
// column lines at 0.
TEST_F(StiffenerPositions, HorizontalFrameCornerHasNoColumnLines) {
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_HORIZONTAL;
  Beam(SIDE_RIGHT, "IPE300");
  Column().Transverse_Stiffeners = 1;
  Column().Stiffener_Distance = 99.0;
  Column().Stiffener_Offset_Right = 4.0;
  Side(SIDE_RIGHT).Stiffener_At_Flanges = BOTH_FLANGES;
  Check();
  EXPECT_EQ(Column().Stiffener_Distance, 0.0);
  EXPECT_EQ(Column().Stiffener_Offset_Right, 0.0);
  EXPECT_EQ(Side(SIDE_RIGHT).Stiffener_At_Flanges, 0);
}
