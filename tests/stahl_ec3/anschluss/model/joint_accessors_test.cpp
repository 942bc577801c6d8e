// Joint-geometry accessors: flange-level plates, web-plate lengths, lever
// arms, beam depths and axes and the haunch geometry, on catalogue profiles
// (IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15; IPE 400: h 400;
// HE 300 B: h 300, b 300, t_w 11, t_f 19, r 27).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "material/stbmat.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Expected values are given to two decimals, for example 346.41 for 300/cos 30°, so the tolerance
// has to cover their rounding.
const double TOL = 0.01;
// The records hold angles in degrees, while the standard functions used for expected values take
// radians.
const double DEG = 0.017453292519943295;

Profile_Record Catalogue(int type, const char *name) {
  Profile_Record p;
  Init_Catalogue_Profile(&p, type, name);
  return p;
}

Profile_Record IPE(const char *name) {
  return Catalogue(PROFILE_TYPE_I, name);
}

Profile_Record HE300B() {
  return Catalogue(PROFILE_TYPE_H, "HE300B");
}

// Everything starts at -1, so a test can tell an output cleared to 0 from one that was never
// written.
struct Plate_Answer {
  int32_t present = -1;
  double cut_out = -1, weld_flange = -1, weld_web = -1;
  Plate_Record plate;
};

// Asks with all outputs supplied. Side 0 is the right and 1 the left side; swap 1 asks for the
// mirrored model, in which tension and compression flange change places.
Plate_Answer Tension_Plate(const Joint_Geometry_Block &g, int side, int swap) {
  Plate_Answer a;
  Find_Tension_Flange_Plate(&g, side, swap, &a.present, &a.cut_out, &a.weld_flange, &a.weld_web,
                            &a.plate);
  return a;
}

Plate_Answer Compression_Plate(const Joint_Geometry_Block &g, int side, int swap) {
  Plate_Answer a;
  Find_Compression_Flange_Plate(&g, side, swap, &a.present, &a.cut_out, &a.weld_flange, &a.weld_web,
                                &a.plate);
  return a;
}

class JointAccessors : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // Points into the model held by the base fixture, so the base SetUp has to run first. The
    // pointer owns nothing.
    g = &model->Geometry;
  }
  Connection_Side &Right() { return g->Side[SIDE_RIGHT]; }
  Connection_Side &Left() { return g->Side[SIDE_LEFT]; }
  // A side whose beam and connection section are the profile.
  void Set_Beam(Connection_Side &side, const Profile_Record &beam) {
    // Both records are set because the accessors differ in which one they read; the row levers,
    // for example, take their flange from the connection section.
    side.Beam = beam;
    side.Connection_Section = beam;
  }
  // HE 300 B column with a 15 mm transverse stiffener of open width and
  // length, welds 5 and 4 mm, cut-out 20 mm.
  void Stiffened_Column() {
    g->Column.Profile = HE300B();
    g->Column.Transverse_Stiffeners = 1;
    // Leaves width and length at 0, which the plate accessors take as not given and replace by
    // values from the profile.
    Init_Plate_Record(&g->Column.Transverse_Stiffener);
    g->Column.Transverse_Stiffener.t = 15;
    g->Column.Stiffener_Weld_Flange = 5;
    g->Column.Stiffener_Weld_Web = 4;
    g->Column.Stiffener_Cut_Out = 20;
  }

  Joint_Geometry_Block *g = nullptr;
};

// ---------------------------------------------------------------------------
// Small rules.

TEST(JointLevers, HalfFlangeThicknessCountsOnlyOffsetsBelowMinusPointOne) {
  struct Case {
    double t, b, half;
  };
  // Half the thickness, plus half the overhang when it is negative: 10/2 + 0.2/2 = 5.1 and 10/2 +
  // 4/2 = 7. An offset of exactly -0.1 and positive ones add nothing.
  const Case cases[] = {
      {10, -0.2, 5.1}, {10, -0.1, 5.0}, {10, 0, 5.0}, {10, 20, 5.0}, {10, -4, 7.0}, {0, -6, 3.0},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Calc_Half_Flange_Thickness(c.t, c.b), c.half, 1e-9) << c.t << " " << c.b;
}

TEST(JointLevers, HaunchDepthAndAngleAreInverse) {
  struct Case {
    double L_v, alpha_b, alpha_v, h_v;
  };
  // The depth is L_v·(tan alpha_v - tan alpha_b), so it turns negative when the haunch is flatter
  // than the beam.
  const Case cases[] = {
      {1000, 0, 10, 176.33},  // 1000·tan 10°
      {500, 5, 15, 90.23},    // 500·(tan 15° - tan 5°)
      {1000, 10, 0, -176.33}, // below the beam: negative depth
      {1000, 5, 5.1, 0},      // within 0.1° of the beam
      {0.1, 0, 10, 0},        // no haunch length
  };
  for (const Case &c : cases) {
    const double h_v = Calc_Haunch_Depth(c.L_v, c.alpha_b, c.alpha_v);
    EXPECT_NEAR(h_v, c.h_v, TOL) << c.L_v << " " << c.alpha_b << " " << c.alpha_v;
    // Only a real depth can be turned back into an angle. The 5.1° case returns 0, and from a
    // depth of 0 the 5.1° can no longer be recovered.
    if (c.h_v > 0.1) {
      // Uses the computed depth and not the rounded one from the table, otherwise the tolerance of
      // 1e-9 could not hold.
      EXPECT_NEAR(Calc_Haunch_Angle(c.L_v, c.alpha_b, h_v), c.alpha_v, 1e-9);
    }
  }
  EXPECT_NEAR(Calc_Haunch_Angle(1000, 0, 176.33), 10.0, 0.001);
  // A depth or a length of exactly 0.1 already counts as no haunch and gives the angle 0.
  EXPECT_EQ(Calc_Haunch_Angle(1000, 0, 0.1), 0.0);
  EXPECT_EQ(Calc_Haunch_Angle(0.1, 0, 100), 0.0);
}

TEST(JointLevers, HaunchDepthTextIsCutToTheCallersBuffer) {
  char text[200];
  std::memset(text, 'x', sizeof text);
  Calc_Haunch_Depth(1000, 0, 10, text, sizeof text);
  // The text rounds to one decimal, 176.3, although the function returns 176.33.
  EXPECT_EQ(std::string(text), "Voutenh\x94he im Anschluss h\xCE\\v\xCEr = L\xCE\\v\xCEr" +
                                   std::string(Mult_Dot) +
                                   "(tan(\xBA\xCE\\v\xCEr) - tan(\xBA\xCE\\"
                                   "b\xCEr)) = 176.3 mm");

  // A short heap buffer: the sanitizer sees any write past its end.
  std::unique_ptr<char[]> small(new char[12]);
  // Close to 90° the depth grows to about 57 million mm. The returned number must stay right even
  // though the text does not fit.
  EXPECT_NEAR(Calc_Haunch_Depth(1000, 0, 89.999, small.get(), 12), 1000 * std::tan(89.999 * DEG),
              1e-3);
  // 12 bytes leave room for 11 characters and the terminator, so the text stays a valid string
  // after the cut.
  EXPECT_EQ(std::strlen(small.get()), 11u);
  EXPECT_EQ(std::string(small.get()), "Voutenh\x94he ");

  // No depth computed: the buffer is left alone.
  std::memset(text, 'x', sizeof text);
  // With equal angles no text is produced. A caller that prints the buffer regardless has to give
  // it a content first.
  Calc_Haunch_Depth(1000, 5, 5, text, sizeof text);
  EXPECT_EQ(text[0], 'x');
}

TEST(JointLevers, MemberVerticalDepthByTypeAndAngle) {
  struct Case {
    int type, profile_class;
    double angle, depth;
  };
  // Depth along a vertical cut is h/cos of the angle, the same for rising and falling members:
  // 300/cos 60° = 600. C, RHS and imported sections give 0, so callers must be ready for a depth
  // of 0.
  const Case cases[] = {
      {PROFILE_TYPE_I, PROFILE_CLASS_CATALOGUE, 30, 300 / std::cos(30 * DEG)},
      {PROFILE_TYPE_I, PROFILE_CLASS_CATALOGUE, 0.1, 300},
      {PROFILE_TYPE_I, PROFILE_CLASS_CATALOGUE, -30, 346.41},
      {PROFILE_TYPE_FLAT, PROFILE_CLASS_PARAMETRIC, 0, 300},
      {PROFILE_TYPE_T, PROFILE_CLASS_PARAMETRIC, 0, 300},
      {PROFILE_TYPE_HALF_I, PROFILE_CLASS_PARAMETRIC, 60, 600},
      {PROFILE_TYPE_ANGLE, PROFILE_CLASS_PARAMETRIC, 0, 90}, // the leg in b_fo
      {PROFILE_TYPE_C, PROFILE_CLASS_PARAMETRIC, 30, 0},
      {PROFILE_TYPE_RHS, PROFILE_CLASS_PARAMETRIC, 0, 0},
      {PROFILE_TYPE_I, PROFILE_CLASS_IMPORTED, 0, 0},
  };
  for (const Case &c : cases) {
    // Zero-initialised, so the result can depend only on the five fields set below.
    Member_Record member{};
    member.Profile.type = c.type;
    member.Profile.profile_class = c.profile_class;
    member.Profile.h = 300;
    member.Profile.b_fo = 90;
    member.Angle = c.angle;
    EXPECT_NEAR(Calc_Member_Vertical_Depth(&member), c.depth, TOL) << c.type << " " << c.angle;
  }
  // The function is overloaded for members and connection sides, so a bare nullptr would be
  // ambiguous.
  EXPECT_EQ(Calc_Member_Vertical_Depth(static_cast<const Member_Record *>(nullptr)), 0.0);
}

TEST_F(JointAccessors, MemberVerticalDepthOfASideUsesItsBeamAndAngle) {
  Set_Beam(Right(), IPE("IPE300"));
  Right().Beam_Angle = 30;
  EXPECT_NEAR(Calc_Member_Vertical_Depth(&Right()), 346.41, TOL);
}

TEST_F(JointAccessors, FlangeCentreDistanceOfIPE300) {
  const Profile_Record ipe = IPE("IPE300");
  double upper = -1, lower = -1;
  // 300 - 10.7 = 289.3, measured between the flange centres; each part is 150 - 5.35 = 144.65.
  // With 1 as the last argument nothing is printed, with 2 the lever arm is.
  EXPECT_NEAR(Calc_Flange_Centre_Distance(&ipe, 0, 0, &upper, &lower, stream, 1), 289.3, TOL);
  EXPECT_NEAR(upper, 144.65, TOL);
  EXPECT_NEAR(lower, 144.65, TOL);
  EXPECT_EQ(Bytes(), "");

  // End plate overhangs of -20 and -10 mm count as added flange thickness.
  EXPECT_NEAR(Calc_Flange_Centre_Distance(&ipe, -20, -10, &upper, &lower, stream, 2), 274.3, TOL);
  EXPECT_NEAR(upper, 150 - 15.35, TOL);
  EXPECT_NEAR(lower, 150 - 10.35, TOL);
  EXPECT_TRUE(Has("Innerer Hebelarm z = 274.3 mm"));

  EXPECT_NEAR(Calc_Flange_Centre_Distance(&ipe, 0, 0, nullptr, nullptr, nullptr, 2), 289.3, TOL);
  // Preset to 7 to show that a missing profile clears both outputs instead of leaving old values
  // in them.
  upper = lower = 7;
  EXPECT_EQ(Calc_Flange_Centre_Distance(nullptr, 0, 0, &upper, &lower, stream, 2), 0.0);
  EXPECT_EQ(upper, 0.0);
  EXPECT_EQ(lower, 0.0);
}

TEST_F(JointAccessors, WebClearDepthLessRootsOrWeldLegs) {
  const Profile_Record heb = HE300B();
  // 300 less two flanges of 19 and two root radii of 27 gives 208.
  EXPECT_NEAR(Calc_Web_Clear_Depth(&heb, 0, 0), 208, TOL);
  EXPECT_NEAR(Calc_Web_Clear_Depth(&heb, 10, 0), 208, TOL); // leg 14.1 below the root 27
  const Profile_Record ipe = IPE("IPE300");
  EXPECT_NEAR(Calc_Web_Clear_Depth(&ipe, 0, 0), 300 - 21.4 - 30, TOL);

  // Welded I 300 x 10, flanges 200 x 20, flange welds a 5 (legs 7.07).
  Profile_Record welded{};
  welded.type = PROFILE_TYPE_I;
  welded.h = 300;
  welded.t_w = 10;
  welded.b_fo = welded.b_fu = 200;
  welded.t_fo = welded.t_fu = 20;
  welded.a_o = welded.a_u = 5;
  struct Case {
    double a, t, depth;
  };
  // A leg is the throat times the square root of 2, so 8 gives 11.31. The throat is checked
  // against the plate thickness, or against the web of 10 when that thickness is 0. A rejected
  // plate weld leaves the flange weld leg of 7.07 in force.
  const Case cases[] = {
      {0, 0, 260 - 2 * 7.0711},    {8, 12, 260 - 2 * 11.3137}, // plate weld leg governs
      {12, 12, 260 - 2 * 7.0711},  // weld thicker than T - 0.001: no leg
      {9.5, 0, 260 - 2 * 13.4350}, // plate as thick as the web (10)
      {10, 0, 260 - 2 * 7.0711},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Calc_Web_Clear_Depth(&welded, c.a, c.t), c.depth, TOL) << c.a << " " << c.t;
  EXPECT_EQ(Calc_Web_Clear_Depth(nullptr, 0, 0), 0.0);
}

// ---------------------------------------------------------------------------
// Plates at flange level.

TEST_F(JointAccessors, CompressionFlangePlateOfBeamToColumnJointDefaultsWidthAndLength) {
  Stiffened_Column();
  Set_Beam(Right(), IPE("IPE300"));
  // Without an effective head plate both flanges carry the same stiffener, so mirroring must not
  // change the answer.
  for (int swap = 0; swap < 2; ++swap) {
    const Plate_Answer a = Compression_Plate(*g, 0, swap);
    EXPECT_EQ(a.present, 1);
    EXPECT_NEAR(a.plate.t, 15, TOL);
    EXPECT_NEAR(a.plate.b, 144.5, TOL); // (300 - 11)/2
    EXPECT_NEAR(a.plate.l, 262, TOL);   // 300 - 2·19
    EXPECT_NEAR(a.cut_out, 20, TOL);
    EXPECT_NEAR(a.weld_flange, 5, TOL);
    EXPECT_NEAR(a.weld_web, 4, TOL);
    // At the tension flange the same stiffener, with its own welds.
    const Plate_Answer b = Tension_Plate(*g, 0, swap);
    EXPECT_EQ(b.present, 1);
    EXPECT_NEAR(b.plate.b, 144.5, TOL);
    EXPECT_NEAR(b.weld_flange, 5, TOL);
  }
  // Given dimensions stay.
  g->Column.Transverse_Stiffener.b = 120;
  g->Column.Transverse_Stiffener.l = 250;
  const Plate_Answer a = Compression_Plate(*g, 0, 0);
  EXPECT_NEAR(a.plate.b, 120, TOL);
  EXPECT_NEAR(a.plate.l, 250, TOL);

  g->Column.Transverse_Stiffeners = 0;
  // The helper's outputs start at -1, so the zeros below prove that an absent plate clears them.
  const Plate_Answer none = Compression_Plate(*g, 0, 0);
  EXPECT_EQ(none.present, 0);
  EXPECT_EQ(none.plate.t, 0.0);
  EXPECT_EQ(none.cut_out, 0.0);
  EXPECT_EQ(none.weld_flange, 0.0);
  EXPECT_EQ(none.weld_web, 0.0);
}

TEST_F(JointAccessors, EffectiveHeadPlateOfBeamToColumnJointSwapsWithTheStiffener) {
  Stiffened_Column();
  Set_Beam(Right(), IPE("IPE300"));
  // An effective head plate replaces the stiffener at the tension flange only. Its thickness of 20
  // against 15 shows which of the two plates was returned.
  g->Head_Plate_Effective = 1;
  g->Head_Plate_Thickness = 20;
  g->Tension_Plate_Weld_Flange = 6;
  g->Tension_Plate_Weld_Web = 7;

  const Plate_Answer tension = Tension_Plate(*g, 0, 0);
  EXPECT_EQ(tension.present, 1);
  EXPECT_NEAR(tension.plate.t, 20, TOL);
  // The head plate runs over the full flange, 300, whereas a stiffener is only one outstand wide,
  // 144.5.
  EXPECT_NEAR(tension.plate.b, 300, TOL); // the column's lower flange
  EXPECT_NEAR(tension.plate.l, 262, TOL);
  EXPECT_NEAR(tension.weld_flange, 6, TOL);
  EXPECT_NEAR(tension.weld_web, 7, TOL);
  EXPECT_EQ(tension.cut_out, 0.0);
  EXPECT_NEAR(Compression_Plate(*g, 0, 0).plate.t, 15, TOL);

  // Mirrored model: the head plate at the compression flange.
  EXPECT_NEAR(Compression_Plate(*g, 0, 1).plate.t, 20, TOL);
  EXPECT_NEAR(Compression_Plate(*g, 0, 1).plate.b, 300, TOL);
  EXPECT_NEAR(Tension_Plate(*g, 0, 1).plate.t, 15, TOL);
}

TEST_F(JointAccessors, WeldedFrameCornerAlwaysReportsTheHeadPlate) {
  Stiffened_Column();
  Set_Beam(Right(), IPE("IPE300"));
  g->Configuration = JOINT_FRAME_CORNER;
  Right().Connection_Kind = CONNECTION_WELDED;
  g->Tension_Plate_Weld_Flange = 6;

  struct Case {
    int variant, swap;
    double t, b, l;
  };
  // With no head plate given, the dimensions come from the member whose flange closes the corner.
  // Vertical: beam flange 10.7 by 150, length 300 - 19 = 281. Horizontal: column flange 19 by 300,
  // length 300 - 10.7 = 289.3.
  const Case cases[] = {
      {VARIANT_VERTICAL, 0, 10.7, 150, 281},   // beam flange; column h - t_fo
      {VARIANT_HORIZONTAL, 0, 19, 300, 289.3}, // column flange; section h - t_fo
      {VARIANT_HORIZONTAL, 1, 19, 300, 289.3},
  };
  for (const Case &c : cases) {
    g->Variant = c.variant;
    const Plate_Answer a = Tension_Plate(*g, 0, c.swap);
    EXPECT_EQ(a.present, 1) << c.variant;
    EXPECT_NEAR(a.plate.t, c.t, TOL) << c.variant;
    EXPECT_NEAR(a.plate.b, c.b, TOL) << c.variant;
    EXPECT_NEAR(a.plate.l, c.l, TOL) << c.variant;
    EXPECT_NEAR(a.weld_flange, 6, TOL);
    EXPECT_EQ(a.cut_out, 0.0);
  }
  // A given head plate keeps its thickness and width.
  g->Variant = VARIANT_VERTICAL;
  // Set only after the loop, because a given plate would override the derived thickness and width
  // tested there.
  g->Tension_Plate.t = 25;
  g->Tension_Plate.b = 180;
  EXPECT_NEAR(Tension_Plate(*g, 0, 0).plate.t, 25, TOL);
  EXPECT_NEAR(Tension_Plate(*g, 0, 0).plate.b, 180, TOL);

  // Vertical corner: mirrored, the head plate with one outstand at the
  // compression flange; otherwise the column stiffener.
  const Plate_Answer mirrored = Compression_Plate(*g, 0, 1);
  EXPECT_NEAR(mirrored.plate.t, 25, TOL);
  // On the compression side the plate counts with one outstand beside the 11 mm web, so 180
  // becomes 84.5.
  EXPECT_NEAR(mirrored.plate.b, (180 - 11) / 2.0, TOL);
  const Plate_Answer plain = Compression_Plate(*g, 0, 0);
  EXPECT_NEAR(plain.plate.t, 15, TOL);
  EXPECT_NEAR(plain.plate.b, 144.5, TOL);

  // Diagonal corner: no plates.
  g->Variant = VARIANT_DIAGONAL;
  EXPECT_EQ(Tension_Plate(*g, 0, 0).present, 0);
  EXPECT_EQ(Compression_Plate(*g, 0, 0).present, 0);
}

TEST_F(JointAccessors, HorizontalCornerUsesTheBeamStiffener) {
  Stiffened_Column();
  Set_Beam(Right(), IPE("IPE300"));
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_HORIZONTAL;
  Right().Connection_Kind = CONNECTION_END_PLATE;
  Right().Transverse_Stiffeners = 1;
  // The column stiffener of 15 mm is still in place, so a result of 12 can only come from the
  // beam.
  Right().Transverse_Stiffener.t = 12;
  Right().Stiffener_Cut_Out = 15;
  Right().Stiffener_Weld_Flange = 4;
  Right().Stiffener_Weld_Web = 3;
  for (int swap = 0; swap < 2; ++swap) {
    const Plate_Answer a = Compression_Plate(*g, 0, swap);
    EXPECT_EQ(a.present, 1);
    EXPECT_NEAR(a.plate.t, 12, TOL);
    // One outstand of the beam flange, 71.45, and the depth between the beam flanges, 278.6, with
    // the beam taking the role the column has elsewhere.
    EXPECT_NEAR(a.plate.b, (150 - 7.1) / 2, TOL);
    EXPECT_NEAR(a.plate.l, 300 - 21.4, TOL);
    EXPECT_NEAR(a.cut_out, 15, TOL);
    EXPECT_NEAR(a.weld_flange, 4, TOL);
    EXPECT_NEAR(a.weld_web, 3, TOL);
    // Without strap or head plate the tension flange has the same stiffener.
    EXPECT_NEAR(Tension_Plate(*g, 0, swap).plate.t, 12, TOL);
  }
  // With a tension strap: the strap of thickness t_k, width of the beam.
  g->Tension_Strap = 1;
  // The strap takes its thickness from the head plate field and runs over the full beam width, not
  // one outstand.
  g->Head_Plate_Thickness = 16;
  const Plate_Answer strap = Tension_Plate(*g, 0, 0);
  EXPECT_NEAR(strap.plate.t, 16, TOL);
  EXPECT_NEAR(strap.plate.b, 150, TOL);
  EXPECT_NEAR(strap.plate.l, 300 - 21.4, TOL);
}

TEST_F(JointAccessors, WeldedTJointTakesFullStrengthWeldsAtTheStiffener) {
  Stiffened_Column();
  g->Configuration = JOINT_T_JOINT;
  g->Variant = VARIANT_VERTICAL;
  g->Sides = SIDES_BOTH;
  Set_Beam(Right(), IPE("IPE300"));
  Set_Beam(Left(), IPE("IPE300"));
  Right().Connection_Kind = CONNECTION_WELDED;
  Left().Connection_Kind = CONNECTION_END_PLATE;
  Left().End_Plate_Overhang_Top = 20;

  const Plate_Answer welded = Tension_Plate(*g, 0, 0);
  EXPECT_EQ(welded.present, 1);
  EXPECT_NEAR(welded.plate.t, 15, TOL);
  // Full strength means weld sizes equal to the plate thickness of 15. The stiffener's own welds
  // of 5 and 4 and its cut-out of 20 are set aside.
  EXPECT_NEAR(welded.weld_flange, 15, TOL);
  EXPECT_NEAR(welded.weld_web, 15, TOL);
  EXPECT_EQ(welded.cut_out, 0.0);

  // End plate: full-strength welds only when the first row lies below the
  // overhang.
  struct Case {
    double e_o, weld;
  };
  // The overhang is 20. 19.9 keeps the stiffener's weld of 5, while 19.9995 already counts as
  // reaching it, so the comparison has a small tolerance below 20.
  const Case cases[] = {{19.9, 5}, {19.9995, 15}, {40, 15}};
  for (const Case &c : cases) {
    Left().Edge_Eo = c.e_o;
    EXPECT_NEAR(Tension_Plate(*g, 1, 0).weld_flange, c.weld, TOL) << c.e_o;
  }
  // Horizontal T-joint: nothing at the tension flange.
  g->Variant = VARIANT_HORIZONTAL;
  EXPECT_EQ(Tension_Plate(*g, 0, 0).present, 0);
}

TEST_F(JointAccessors, PlatesOfABeamSpliceAndGuards) {
  Stiffened_Column();
  Set_Beam(Right(), IPE("IPE300"));
  g->Configuration = JOINT_BEAM_SPLICE;
  // Plates are set on column and beam, so the zeros below come from the splice configuration and
  // not from missing plates.
  g->Column.Web_Plate_Count = 1;
  Right().Web_Plate_Count = 1;
  Right().Stiffener_Distance = 250;
  EXPECT_EQ(Tension_Plate(*g, 0, 0).present, 0);
  EXPECT_EQ(Compression_Plate(*g, 0, 1).present, 0);
  EXPECT_EQ(Calc_Side_Plate_Length(g, 0, 0, 0), 0.0);
  EXPECT_EQ(Calc_Side_Plate_Length(g, 0, 0, 1), 0.0);

  // A side outside 0-1 gives no plate, outputs cleared.
  g->Configuration = JOINT_BEAM_TO_COLUMN;
  const Plate_Answer far = Compression_Plate(*g, 2, 0);
  EXPECT_EQ(far.present, 0);
  EXPECT_EQ(far.weld_flange, 0.0);
  EXPECT_EQ(Tension_Plate(*g, -1, 0).present, 0);

  // Without presence or plate nothing is written; numbers are optional.
  double cut = -1, weld = -1;
  Plate_Record plate;
  // -3 is a thickness no accessor returns; finding it again proves that the plate was not touched.
  plate.t = -3;
  int32_t present = -1;
  // Presence and plate are required together. If either is missing, the call leaves even the
  // outputs it was given unchanged.
  Find_Compression_Flange_Plate(g, 0, 0, nullptr, &cut, &weld, nullptr, &plate);
  Find_Tension_Flange_Plate(g, 0, 0, &present, &cut, &weld, nullptr, nullptr);
  EXPECT_EQ(cut, -1.0);
  EXPECT_EQ(weld, -1.0);
  EXPECT_EQ(plate.t, -3.0);
  EXPECT_EQ(present, -1);
  Find_Compression_Flange_Plate(g, 0, 0, &present, nullptr, nullptr, nullptr, &plate);
  EXPECT_EQ(present, 1);
  EXPECT_NEAR(plate.b, 144.5, TOL);
}

// ---------------------------------------------------------------------------
// Web-plate lengths.

TEST_F(JointAccessors, ColumnWebPlateWithoutStiffenersCoversTheBeams) {
  g->Column.Profile = HE300B();
  g->Column.Web_Plate_Count = 1;
  Set_Beam(Right(), IPE("IPE300"));
  Set_Beam(Left(), IPE("IPE400"));
  struct Case {
    int sides;
    double offset, length;
  };
  // The plate has to cover both beams. Take the right beam from 0 to 300 and the left one from the
  // offset to the offset + 400: -50 spans -50 to 350 = 400, -150 spans -150 to 300 = 450, and 100
  // spans 0 to 500.
  const Case cases[] = {
      {SIDES_RIGHT, 0, 300}, {SIDES_LEFT, 0, 400},    {SIDES_BOTH, -50, 400},
      {SIDES_BOTH, 0, 400},  {SIDES_BOTH, -150, 450}, {SIDES_BOTH, 100, 500},
  };
  for (const Case &c : cases) {
    g->Sides = c.sides;
    g->Beam_Top_Offset = c.offset;
    EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), c.length, TOL) << c.sides << " " << c.offset;
  }
  g->Column.Web_Plate_Count = 0;
  EXPECT_EQ(Calc_Side_Plate_Length(g, 0, 0, 0), 0.0);
}

TEST_F(JointAccessors, ColumnWebPlateBetweenStiffeners) {
  Stiffened_Column();
  g->Column.Web_Plate_Count = 1;
  g->Column.Web_Plate_Weld = 5; // leg 7.07 on the 11 mm web
  g->Column.Stiffener_Distance = 289.3;
  Set_Beam(Right(), IPE("IPE300"));
  // d_st - 2w - 2·t_st/2
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 260.16, TOL);
  g->Tension_Strap = 1;
  // The strap takes the place of one stiffener, so only one half thickness of 7.5 is taken off and
  // the length grows to 267.66.
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 267.66, TOL);
  g->Tension_Strap = 0;
  // A weld as thick as the plate, or a plate wider than the web: no leg.
  g->Column.Web_Plate_Weld = 11;
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 274.3, TOL);
  g->Column.Web_Plate_Weld = 5;
  // Just above the clear web depth of 208, the limit for a plate that lies between the root radii.
  // Beyond it no weld leg is taken off, which gives 289.3 - 15 = 274.3.
  g->Column.Web_Plate.b = 208.02;
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 274.3, TOL);
  // Never negative.
  g->Column.Stiffener_Distance = 10;
  EXPECT_EQ(Calc_Side_Plate_Length(g, 0, 0, 0), 0.0);
  // Other modes give 0.
  EXPECT_EQ(Calc_Side_Plate_Length(g, 0, 0, 2), 0.0);
  EXPECT_EQ(Calc_Side_Plate_Length(nullptr, 0, 0, 0), 0.0);
}

TEST_F(JointAccessors, UnstiffenedFrameCornerFollowsTheBeamSlope) {
  g->Configuration = JOINT_FRAME_CORNER;
  g->Variant = VARIANT_VERTICAL;
  g->Column.Profile = HE300B();
  g->Column.Web_Plate_Count = 1;
  g->Column.Stiffeners_Follow_Beam_Slope = 1;
  Set_Beam(Right(), IPE("IPE300"));
  Right().Connection_Kind = CONNECTION_WELDED;
  // Section depth less the head plate, which takes the beam flange (10.7).
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 289.3, TOL);
  // Inclined by 10°: 300 - 10.7/cos 10° - 131·tan 10°.
  Right().Beam_Inclined = 1;
  Right().Beam_Angle = 10;
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 266.04, TOL);
  g->Column.Stiffeners_Follow_Beam_Slope = 0;
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 289.3, TOL);

  // A frame corner with both sides set answers for the right side, never a
  // third one; the left side is reached explicitly.
  g->Column.Stiffeners_Follow_Beam_Slope = 1;
  g->Sides = SIDES_BOTH;
  Set_Beam(Left(), IPE("IPE400"));
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 266.04, TOL);
  // The left beam is not inclined, so only its own flange of 13.5 comes off, even though the slope
  // flag belongs to the shared column.
  EXPECT_NEAR(Calc_Side_Plate_Length_For_Side(g, SIDE_LEFT, 0, 0, 0), 400 - 13.5, TOL);
  g->Sides = SIDES_LEFT;
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 0), 400 - 13.5, TOL);
}

TEST_F(JointAccessors, BeamWebPlateLengthTakesTheSideFromSides) {
  Set_Beam(Right(), IPE("IPE300"));
  Set_Beam(Left(), IPE("IPE400"));
  Right().Web_Plate_Count = 1;
  Left().Web_Plate_Count = 1;
  Right().Stiffener_Distance = 250;
  Left().Stiffener_Distance = 330;
  struct Case {
    int sides;
    double length;
  };
  // With both sides set the right side answers; the left plate is then reached only through the
  // call that names the side.
  const Case cases[] = {{SIDES_RIGHT, 250}, {SIDES_LEFT, 330}, {SIDES_BOTH, 250}};
  for (const Case &c : cases) {
    g->Sides = c.sides;
    EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 1), c.length, TOL) << c.sides;
  }
  EXPECT_NEAR(Calc_Side_Plate_Length_For_Side(g, SIDE_LEFT, 0, 0, 1), 330, TOL);
  // Side numbers outside 0 and 1 give 0 and must not index the side array.
  EXPECT_EQ(Calc_Side_Plate_Length_For_Side(g, 2, 0, 0, 1), 0.0);
  EXPECT_EQ(Calc_Side_Plate_Length_For_Side(g, -1, 0, 0, 1), 0.0);

  // Beam stiffeners and a column stiffener of 15 mm at the compression
  // flange; web plate weld 4 mm (leg 5.66) on the 7.1 mm web.
  g->Sides = SIDES_RIGHT;
  Stiffened_Column();
  Right().Transverse_Stiffeners = 1;
  Right().Web_Plate_Weld = 4;
  // 250 - 15 - 11.31 = 223.69. The stiffener distance alone was the answer above, when there were
  // neither stiffeners nor a weld.
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 0, 1), 250 - 15 - 2 * 5.6569, TOL);
  Right().Web_Plate_Count = 0;
  EXPECT_EQ(Calc_Side_Plate_Length(g, 0, 0, 1), 0.0);
}

TEST_F(JointAccessors, TJointWebPlateLengthStaysDefinedForAColumnWithoutDepth) {
  g->Configuration = JOINT_T_JOINT;
  g->Variant = VARIANT_VERTICAL;
  g->Sides = SIDES_BOTH;
  g->Column.Web_Plate_Count = 1;
  g->Column.Transverse_Stiffeners = 1;
  g->Column.Transverse_Stiffener.t = 10;
  g->Column.Stiffener_Distance = 300;
  Right().Connection_Kind = Left().Connection_Kind = CONNECTION_END_PLATE;
  // No profile is assigned to the column here. Dividing by a depth of 0 would give infinity for an
  // offset of 40 and NaN for an offset of 0, so both are tried.
  for (double offset : {40.0, 0.0}) {
    g->Beam_Top_Offset = offset;
    for (int swap = 0; swap < 2; ++swap) {
      const double length = Calc_Side_Plate_Length(g, 0, swap, 0);
      EXPECT_TRUE(std::isfinite(length)) << offset << " " << swap;
      EXPECT_GE(length, 0.0) << offset << " " << swap;
    }
  }
  // Between the stiffeners of the mirrored model: 300 - 2·10/2.
  EXPECT_NEAR(Calc_Side_Plate_Length(g, 0, 1, 0), 290, TOL);
}

// ---------------------------------------------------------------------------
// Lever arms and angles.

TEST_F(JointAccessors, UsesHighStrengthSteelOnlyUnderTheNewerRules) {
  Set_Beam(Right(), IPE("IPE300"));
  g->Column.Profile = HE300B();
  Right().Connection_Kind = CONNECTION_END_PLATE;
  // Grade 7 (S460 N/NL) or 0 (S235) at 10 mm under the given edition.
  auto grade = [](Steel_Material_Record *m, int index) {
    Init_Steel_Material_Record(m);
    m->grade = index;
    Calc_Steel_Material_Design_Values(m, 10, nullptr, 0, nullptr);
  };
  struct Case {
    int edition, configuration, kind;
    int beam, column, part; // grade indices
    // Expected answers to two questions: is at least one relevant part of high-strength steel, and
    // are all of them.
    int any, all;
  };
  // The connection decides which parts count. A welded joint looks at beam and column only, so a
  // plain part does not spoil "all". With flange angles the angle counts too and does. A splice
  // looks at the beam alone, even when the end plate is of grade 0. Edition 0 answers no in every
  // case.
  const Case cases[] = {
      {0, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 7, 7, 7, 0, 0},
      {1, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 7, 7, 7, 1, 1},
      {1, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 7, 0, 7, 1, 0},
      {1, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 0, 0, 7, 1, 0},
      {1, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 0, 0, 0, 0, 0},
      {1, JOINT_BEAM_TO_COLUMN, CONNECTION_WELDED, 7, 7, 0, 1, 1},
      {1, JOINT_BEAM_TO_COLUMN, CONNECTION_FLANGE_ANGLES, 7, 7, 0, 1, 0},
      {1, JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, 7, 0, 0, 1, 1},
      {1, JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, 0, 7, 7, 0, 0},
      {0, JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, 7, 7, 7, 0, 0},
  };
  for (const Case &c : cases) {
    // Has to come before the materials, since their design values are calculated under the edition
    // in force at that moment.
    Set_EC3_NAD_Version(c.edition);
    g->Configuration = c.configuration;
    Right().Connection_Kind = c.kind;
    grade(&Right().Beam.material, c.beam);
    grade(&g->Column.Profile.material, c.column);
    // Plate and angle both get the part's grade, so one table column serves every kind of
    // connection.
    grade(&Right().End_Plate.material, c.part);
    grade(&Right().Angle.material, c.part);
    EXPECT_EQ(Uses_High_Strength_Steel(g, 0, 1), c.any)
        << c.edition << " " << c.configuration << " " << c.kind;
    EXPECT_EQ(Uses_High_Strength_Steel(g, 0, 0), c.all)
        << c.edition << " " << c.configuration << " " << c.kind;
  }
  EXPECT_EQ(Uses_High_Strength_Steel(g, 2, 1), 0);
}

class JointRowCentroid : public JointAccessors {
protected:
  // IPE 300 with an end plate 400 long, h_p,u 20, e_o 40, rows of 2 bolts
  // 90 and 170 apart: levers 334.65, 244.65 and 74.65 mm.
  void SetUp() override {
    JointAccessors::SetUp();
    Set_Beam(Right(), IPE("IPE300"));
    Connection_Side &s = Right();
    s.Connection_Kind = CONNECTION_END_PLATE;
    // The first lever runs from the centre of the lower flange up to the top row: 400 - 20 -
    // 10.7/2 - 40 = 334.65. Each spacing then takes its amount off.
    s.End_Plate.l = 400;
    s.End_Plate_Overhang_Bottom = 20;
    s.Edge_Eo = 40;
    s.Bolts_Per_Row = 2;
    s.Row_Count = 3;
    s.Row_Spacing[0] = 90;
    s.Row_Spacing[1] = 170;
    // Fills all rows the arrays hold and not just the three in use, so the test with too large a
    // row count finds bolts in every row it may visit.
    for (int i = 0; i < JOINT_MAX_ROWS; ++i) {
      s.Row_Bolts[i] = 2;
      s.Row_Kind[i] = 1;
    }
  }
};

TEST_F(JointRowCentroid, CentroidOfTheBoltedRows) {
  Connection_Side &s = Right();
  // The plain mean of the three levers, 653.95/3, because all rows have the same number of bolts.
  EXPECT_NEAR(Calc_Tension_Row_Centroid(g, 0, nullptr), 217.98, TOL);
  // A row without bolts drops out of both sum and divisor: (334.65 + 244.65)/2 = 289.65.
  s.Row_Bolts[2] = 0;
  EXPECT_NEAR(Calc_Tension_Row_Centroid(g, 0, nullptr), 289.65, TOL);
  s.Row_Bolts[1] = 4; // weighs twice
  s.Row_Bolts[2] = 2;
  EXPECT_NEAR(Calc_Tension_Row_Centroid(g, 0, nullptr), (334.65 + 2 * 244.65 + 74.65) / 4, TOL);
  // No bolts per row given: the rows weigh by their own bolts.
  s.Bolts_Per_Row = 0;
  EXPECT_NEAR(Calc_Tension_Row_Centroid(g, 0, nullptr), (334.65 + 2 * 244.65 + 74.65) / 4, TOL);

  // With no bolts at all the divisor would be 0; the answer is a defined 0.0.
  for (int i = 0; i < 3; ++i) s.Row_Bolts[i] = 0;
  EXPECT_EQ(Calc_Tension_Row_Centroid(g, 0, nullptr), 0.0);
  s.Row_Bolts[0] = 2;
  s.Connection_Kind = CONNECTION_WELDED;
  EXPECT_EQ(Calc_Tension_Row_Centroid(g, 0, nullptr), 0.0);
  s.Connection_Kind = CONNECTION_FLANGE_ANGLES;
  EXPECT_EQ(Calc_Tension_Row_Centroid(g, 0, nullptr), 0.0);
  EXPECT_EQ(Calc_Tension_Row_Centroid(g, 2, nullptr), 0.0);
}

TEST_F(JointRowCentroid, RowCountBeyondTheArraysWalksTwentyRows) {
  Connection_Side &s = Right();
  s.Row_Count = 25;
  // Equal spacings make the cut-off visible. Twenty rows average 10·19/2 = 95 below the first,
  // whereas 25 rows would give 120.
  for (int i = 0; i < JOINT_MAX_ROWS; ++i) s.Row_Spacing[i] = 10;
  // Rows 334.65, 324.65, ... 144.65: mean 334.65 - 95.
  EXPECT_NEAR(Calc_Tension_Row_Centroid(g, 0, nullptr), 239.65, TOL);
  // A negative count is treated as no rows.
  s.Row_Count = -3;
  EXPECT_EQ(Calc_Tension_Row_Centroid(g, 0, nullptr), 0.0);
}

TEST_F(JointRowCentroid, LayoutOfALoadCombination) {
  // A result record, when passed, replaces the geometry's overhang, edge distance, spacings and
  // bolt counts; the plate length of 400 still comes from the geometry.
  std::unique_ptr<Side_Result> r(new Side_Result{});
  r->h_pu = 0;
  r->e_o = 50;
  r->p_rows[0] = 100;
  r->p_rows[1] = 100;
  r->Tension_Bolts_Row[0] = r->Tension_Bolts_Row[1] = r->Tension_Bolts_Row[2] = 2;
  r->n_t = 1;
  r->n_r = 3;
  // Flange of the combination's connection section, not the beam's.
  r->Side_Copy.Connection_Section.t_fu = 20;
  // z_1 = 400 - 10 - 50.
  EXPECT_NEAR(Calc_Tension_Row_Centroid(g, 0, r.get()), 340, TOL);
  // Switches the number of rows from n_t = 1 to n_r = 3. The mean of 340, 240 and 140 is 240.
  g->Rows_Individually = 1;
  EXPECT_NEAR(Calc_Tension_Row_Centroid(g, 0, r.get()), 240, TOL);
  // More rows than the arrays hold. Only a finite result is asked for.
  r->n_r = 40;
  EXPECT_TRUE(std::isfinite(Calc_Tension_Row_Centroid(g, 0, r.get())));
}

TEST_F(JointAccessors, TJointOffsetAngle) {
  g->Configuration = JOINT_T_JOINT;
  g->Variant = VARIANT_VERTICAL;
  g->Sides = SIDES_BOTH;
  g->Column.Profile = HE300B();
  g->Beam_Top_Offset = 20;
  Right().Connection_Kind = Left().Connection_Kind = CONNECTION_END_PLATE;
  Right().End_Plate_Overhang_Top = 30;
  Left().End_Plate_Overhang_Top = 10;
  // Offset plus right overhang less left overhang, 20 + 30 - 10 = 40, over the column depth of
  // 300.
  EXPECT_NEAR(Calc_T_Joint_Offset_Angle(g, 0), std::atan(40.0 / 300), 1e-12);
  // A welded side has no end plate, so its overhang of 10 no longer counts and 50 remains.
  Left().Connection_Kind = CONNECTION_WELDED;
  EXPECT_NEAR(Calc_T_Joint_Offset_Angle(g, 0), std::atan(50.0 / 300), 1e-12);
  Right().End_Plate_Overhang_Top = -30; // negative overhangs do not count
  EXPECT_NEAR(Calc_T_Joint_Offset_Angle(g, 0), std::atan(20.0 / 300), 1e-12);
  // A column without depth: a defined angle, no division.
  g->Column.Profile.h = 0;
  // The limit of the arctangent stands in for the division while there is an offset; without one
  // the angle is 0.
  EXPECT_NEAR(Calc_T_Joint_Offset_Angle(g, 0), M_PI / 2, 1e-12);
  g->Beam_Top_Offset = 0;
  EXPECT_EQ(Calc_T_Joint_Offset_Angle(g, 0), 0.0);

  g->Beam_Top_Offset = 20;
  g->Column.Profile.h = 300;
  // Offset and depth are restored first, so that each zero from here on has exactly one cause: the
  // second argument, a single side, or the horizontal variant.
  EXPECT_EQ(Calc_T_Joint_Offset_Angle(g, 1), 0.0);
  g->Sides = SIDES_RIGHT;
  EXPECT_EQ(Calc_T_Joint_Offset_Angle(g, 0), 0.0);
  g->Sides = SIDES_BOTH;
  g->Variant = VARIANT_HORIZONTAL;
  EXPECT_EQ(Calc_T_Joint_Offset_Angle(g, 0), 0.0);
  EXPECT_EQ(Calc_T_Joint_Offset_Angle(nullptr, 0), 0.0);
}

TEST_F(JointAccessors, BeamCutDepthAndCentroidInTheVerticalCut) {
  Connection_Side &s = Right();
  Set_Beam(s, IPE("IPE300"));
  // A value that half of no depth in the table would give, so 123 in a result can only have been
  // read from this field.
  s.Connection_Section.z_s = 123;
  struct Case {
    const char *what;
    int inclined, haunch, both;
    double alpha_b, alpha_v, L_v, t_fv, x;
    double depth, centroid, centroid_beam;
  };
  // The extra depth x counts only with a haunch on one side: the plain case ignores its 20, the
  // haunch case grows from 470.89 to 490.89. That 470.89 is 300 + 176.33 less 5.35/cos 10°. With
  // haunches on both sides the section already includes them, so its own depth and centroid are
  // used.
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 0, 0, 0, 20, 300, 150, 150},
      {"inclined 30", 1, 0, 0, 30, 30, 0, 0, 0, 346.41, 173.21, 173.21},
      {"haunch 10", 0, 1, 0, 0, 10, 1000, 10.7, 0, 470.89, 236.34, 150},
      {"haunch 10 + x", 0, 1, 0, 0, 10, 1000, 10.7, 20, 490.89, 236.34, 150},
      {"both haunches", 0, 1, 1, 0, 10, 1000, 10.7, 0, 300, 123, 123},
  };
  for (const Case &c : cases) {
    // The side is kept from case to case, so every field is set anew each time and nothing carries
    // over.
    s.Beam_Inclined = c.inclined;
    s.Haunch_Present = c.haunch;
    s.Haunch_Both_Sides = c.both;
    s.Beam_Angle = c.alpha_b;
    s.Haunch_Angle = c.alpha_v;
    s.Haunch_Length = c.L_v;
    s.Haunch_Flange_Thickness = c.t_fv;
    EXPECT_NEAR(Calc_Beam_Cut_Depth(&s, c.x), c.depth, TOL) << c.what;
    EXPECT_NEAR(Get_Beam_Centroid_Depth(&s, 0), c.centroid, TOL) << c.what;
    // With 1 as the last argument the centroid is that of the beam without its haunch, 150 instead
    // of 236.34.
    EXPECT_NEAR(Get_Beam_Centroid_Depth(&s, 1), c.centroid_beam, TOL) << c.what;
  }
}

TEST_F(JointAccessors, BeamAxisOffsetOfTwoSidedJoints) {
  g->Column.Profile = HE300B();
  Set_Beam(Right(), IPE("IPE300"));
  Set_Beam(Left(), IPE("IPE400"));
  g->Sides = SIDES_BOTH;
  // Half depths, left minus right: 200 - 150 = 50. A top offset is added on, which gives 70 below.
  EXPECT_NEAR(Calc_Beam_Axis_Offset(g), 50, TOL);
  g->Beam_Top_Offset = 20;
  EXPECT_NEAR(Calc_Beam_Axis_Offset(g), 70, TOL);
  g->Beam_Top_Offset = 0;
  g->Sides = SIDES_RIGHT;
  EXPECT_EQ(Calc_Beam_Axis_Offset(g), 0.0);
  EXPECT_EQ(Calc_Beam_Axis_Offset(nullptr), 0.0);

  // Right beam inclined by 10° with a 20 mm end plate: its system line
  // meets the column axis (150 mm away) tan 10°·170 lower.
  g->Sides = SIDES_BOTH;
  Right().Beam_Inclined = 1;
  Right().Beam_Angle = Right().Haunch_Angle = 10;
  Right().Connection_Kind = CONNECTION_END_PLATE;
  Right().End_Plate.t = 20;
  // 152.31 + 29.98 = 182.29, where 170 is half the column depth plus the end plate of 20. The axes
  // then lie 17.71 apart.
  const double c_R = 150 / std::cos(10 * DEG) + std::tan(10 * DEG) * 170;
  EXPECT_NEAR(Calc_Beam_Axis_Offset(g), 200 - c_R, TOL);
  // A beam with haunches on both sides takes its section's centroid as is.
  Right().Haunch_Present = Right().Haunch_Both_Sides = 1;
  Right().Connection_Section.z_s = 180;
  // 200 - 180 = 20. The terms for slope and end plate drop out here, although angle and plate are
  // still set.
  EXPECT_NEAR(Calc_Beam_Axis_Offset(g), 20, TOL);
}

} // namespace
