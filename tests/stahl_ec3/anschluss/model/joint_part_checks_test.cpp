// Checks of column and beam: weld throats, stiffener lengths and widths,
// web plates, the haunch and its conditions, the beam section in the
// connection of inclined and haunched beams, refused angles, the end-plate
// splice in the beam and the admitted profile families.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double DEG = 0.017453292519943295;
// Catalogue dimensions are stored in single precision.
const double TOL = 1e-5;
const int S355 = 2;

// HE 300 B: h 300, b 300, t_w 11, t_f 19, r 27; depth between the flanges
// 262, between the roots 208, flange outstand (300 - 11)/2 = 144.5.
void Prepare_Column(Column_Part *column, const char *name = "HE300B", int type = PROFILE_TYPE_H) {
  *column = Column_Part{};
  Init_Catalogue_Profile(&column->Profile, type, name);
  Init_Plate_Record(&column->Web_Plate);
  Init_Plate_Record(&column->Transverse_Stiffener);
  Init_Plate_Record(&column->Diagonal_Stiffener);
}

// IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15; nothing else given.
void Prepare_Side(Connection_Side *side) {
  *side = Connection_Side{};
  Init_Catalogue_Profile(&side->Beam, PROFILE_TYPE_I, "IPE300");
  Init_Profile_Record(&side->Haunch_Profile);
  Init_Profile_Record(&side->Connection_Section);
  Init_Plate_Record(&side->Web_Plate);
  Init_Plate_Record(&side->Transverse_Stiffener);
  Init_Plate_Record(&side->Diagonal_Stiffener);
  Init_Plate_Record(&side->Splice_Plate);
}

class PartChecks : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Prepare_Column(&column);
    Prepare_Side(&side);
  }
  int Check_Beam(int frame_corner = 0, FILE *document = nullptr, int messages = 0) {
    return Check_Beam_Data(&side, frame_corner, 0, &column, document, 0, messages);
  }
  void Haunch(double alpha_b, double alpha_v, double L_v) {
    side.Beam_Angle = alpha_b;
    side.Haunch_Angle = alpha_v;
    side.Haunch_Length = L_v;
  }
  static std::string Throat_Line(const char *text, const char *symbol) {
    return std::string(text) + "wirksame Nahtdicke a╬\\" + symbol + "╬r < 3.0 mm, wird auf a╬\\" +
           symbol + "╬r = 3.0 mm gesetzt.\n";
  }

  Column_Part column;
  Connection_Side side;
};

} // namespace

// A given throat below 3 mm becomes 3 mm with a line; exactly 3 mm and
// 0.01 mm or less stay; one thicker than the 15 mm stiffener becomes 15 mm.
TEST_F(PartChecks, StiffenerThroatsFollowTheThroatRule) {
  const struct {
    double a, expected;
    bool line;
  } cases[] = {{2.9, 3.0, true},  {3.0, 3.0, false},   {0.01, 0.01, false},
               {0.0, 0.0, false}, {20.0, 15.0, false}, {12.0, 12.0, false}};
  for (const auto &c : cases) {
    Restart();
    Prepare_Column(&column);
    column.Transverse_Stiffeners = 1;
    column.Transverse_Stiffener.t = 15.0;
    column.Stiffener_Weld_Flange = column.Stiffener_Weld_Web = c.a;
    EXPECT_EQ(Check_Column_Data(&column, stream, 0, 0), 0) << c.a;
    EXPECT_DOUBLE_EQ(column.Stiffener_Weld_Flange, c.expected) << c.a;
    EXPECT_DOUBLE_EQ(column.Stiffener_Weld_Web, c.expected) << c.a;
    EXPECT_EQ(Text(),
              c.line ? Throat_Line("Stegsteifen: ", "st,f") + Throat_Line("Stegsteifen: ", "st,w")
                     : "")
        << c.a;
  }
}

// Diagonal stiffeners take the transverse stiffener's steel and the throat
// rule against their own thickness; web-plate welds are limited to the plate
// first, then raised to 3 mm; the beam reports its own texts.
TEST_F(PartChecks, DiagonalWebPlateAndBeamThroats) {
  column.Transverse_Stiffeners = 2;
  column.Transverse_Stiffener.t = 15.0;
  column.Transverse_Stiffener.material.grade = S355;
  column.Diagonal_Stiffener.t = 10.0;
  column.Diagonal_Weld_Flange = 2.0;
  column.Diagonal_Weld_Web = 12.0;
  column.Web_Plate_Count = 1;
  column.Web_Plate_Weld = 2.5;
  EXPECT_EQ(Check_Column_Data(&column, stream, 0, 0), 0);
  EXPECT_EQ(column.Diagonal_Stiffener.material.grade, S355);
  EXPECT_NEAR(column.Diagonal_Stiffener.material.design_fy, 355.0, TOL);
  EXPECT_NEAR(column.Diagonal_Weld_Flange, 3.0, TOL);
  EXPECT_NEAR(column.Diagonal_Weld_Web, 10.0, TOL);
  EXPECT_NEAR(column.Web_Plate_Weld, 3.0, TOL);
  EXPECT_TRUE(Has(Throat_Line("Stegsteifen: ", "dg,f")));
  EXPECT_FALSE(Has("dg,w╬r <"));
  EXPECT_TRUE(Has(Throat_Line("Stegblech: ", "s")));

  // A web-plate weld thicker than the plate (here the 11 mm web) is cut to it.
  Prepare_Column(&column);
  column.Web_Plate_Count = 1;
  column.Web_Plate_Weld = 15.0;
  Check_Column_Data(&column, nullptr, 0, 0);
  EXPECT_NEAR(column.Web_Plate_Weld, 11.0, TOL);

  Restart();
  side.Transverse_Stiffeners = 2;
  side.Transverse_Stiffener.t = 10.0;
  side.Stiffener_Weld_Flange = 2.0;
  side.Diagonal_Stiffener.t = 8.0;
  side.Diagonal_Weld_Web = 1.5;
  EXPECT_EQ(Check_Beam(0, stream), 0);
  EXPECT_EQ(Text(), Throat_Line("Trägerrippe: ", "st,f") + Throat_Line("Stegsteifen: ", "dg,w"));
}

// Stiffener length against the 262 mm between the flanges with the cut-out
// c: too long becomes 262, shorter than 2c becomes 0; only a length that
// stops at least 0.1 mm short clears the full-depth flag.
TEST_F(PartChecks, StiffenerLengthAndFullDepth) {
  const struct {
    double c, l, expected;
    int full_depth;
  } cases[] = {{0.0, 0.0, 0.0, 1},      {0.0, 261.95, 261.95, 1}, {0.0, 261.85, 261.85, 0},
               {0.0, 242.0, 242.0, 0},  {0.0, 300.0, 262.0, 1},   {15.0, 242.0, 242.0, 0},
               {15.0, 250.0, 262.0, 1}, {15.0, 20.0, 0.0, 1},     {15.0, 30.0, 30.0, 0}};
  for (const auto &c : cases) {
    Prepare_Column(&column);
    column.Transverse_Stiffeners = 1;
    column.Transverse_Stiffener.t = 15.0;
    column.Transverse_Stiffener.l = c.l;
    column.Stiffener_Cut_Out = c.c;
    Check_Column_Data(&column, nullptr, 0, 0);
    EXPECT_NEAR(column.Transverse_Stiffener.l, c.expected, TOL) << c.c << " " << c.l;
    EXPECT_EQ(column.Stiffeners_Full_Depth, c.full_depth) << c.c << " " << c.l;
  }
  // The beam's stiffeners: IPE 300 has 300 - 2·10.7 = 278.6 mm between its flanges.
  side.Transverse_Stiffeners = 1;
  side.Transverse_Stiffener.t = 10.0;
  side.Transverse_Stiffener.l = 258.6;
  Check_Beam();
  EXPECT_EQ(side.Beam_Stiffeners_Full_Depth, 0);
  side.Transverse_Stiffener.l = 278.55;
  Check_Beam();
  EXPECT_EQ(side.Beam_Stiffeners_Full_Depth, 1);
}

// Stiffener width within the flange outstand of 144.5 mm (HE 300 B), with
// the cut-out as allowance; narrower than 2c is none.
TEST_F(PartChecks, StiffenerWidthWithinTheOutstand) {
  const struct {
    double c, b, expected;
  } cases[] = {{0.0, 150.0, 144.5},  {0.0, 144.5, 144.5},  {0.0, 100.0, 100.0}, {0.0, 0.0, 0.0},
               {15.0, 150.0, 150.0}, {15.0, 160.0, 144.5}, {15.0, 20.0, 0.0}};
  for (const auto &c : cases) {
    Prepare_Column(&column);
    column.Transverse_Stiffeners = 1;
    column.Transverse_Stiffener.t = 15.0;
    column.Transverse_Stiffener.b = c.b;
    column.Stiffener_Cut_Out = c.c;
    Check_Column_Data(&column, nullptr, 0, 0);
    EXPECT_NEAR(column.Transverse_Stiffener.b, c.expected, TOL) << c.c << " " << c.b;
  }
  // A stiffener without thickness is an error of the plate check.
  Prepare_Column(&column);
  column.Transverse_Stiffeners = 1;
  EXPECT_EQ(Check_Column_Data(&column, stream, 0, 0), 1);
  EXPECT_TRUE(Has("Stegsteifen: Blechdicke t = 0.0 mm"));
}

// Stiffeners and web plates belong to double-T columns only.
TEST_F(PartChecks, ColumnOutsideTheDoubleTFamilyLosesItsReinforcements) {
  Init_Profile_Flat_100x10(&column.Profile);
  column.Transverse_Stiffeners = 2;
  column.Stiffener_Option = 1;
  column.Web_Plate_Count = 2;
  column.Stiffeners_Full_Depth = 1;
  column.Diagonal_Stiffeners = 1;
  column.Diagonal_Stiffener.b = 50.0;
  column.Diagonal_Stiffener.l = 400.0;
  column.Diagonal_Angle = 40.0;
  column.Web_Plate_Contact = 0;
  EXPECT_EQ(Check_Column_Data(&column, stream, 0, 0), 0);
  EXPECT_EQ(column.Transverse_Stiffeners, 0);
  EXPECT_EQ(column.Stiffener_Option, 0);
  EXPECT_EQ(column.Web_Plate_Count, 0);
  EXPECT_EQ(column.Stiffeners_Full_Depth, 0);
  EXPECT_EQ(column.Diagonal_Stiffeners, 0);
  EXPECT_EQ(column.Diagonal_Stiffener.b, 0.0);
  EXPECT_EQ(column.Diagonal_Stiffener.l, 0.0);
  EXPECT_EQ(column.Diagonal_Angle, 0.0);
  EXPECT_EQ(column.Web_Plate_Contact, 1);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Check_Column_Data(nullptr, stream, 0, 0), 0);
}

// Web-plate width by the rule edition: none under the 2005 rules; under the
// newer rules d_c = 208, or for a wider plate on full-depth stiffeners two
// plates of 262 mm without contact. The plate takes the column's steel.
TEST_F(PartChecks, WebPlateWidthByRuleEdition) {
  const struct {
    int edition, stiffeners;
    double b;
    double expected_b;
    int count, contact;
  } cases[] = {{0, 0, 250.0, 0.0, 1, 1}, {1, 0, 250.0, 208.0, 1, 1}, {1, 0, 100.0, 208.0, 1, 1},
               {1, 0, 0.0, 0.0, 1, 1},   {1, 1, 250.0, 262.0, 2, 0}, {1, 1, 208.0, 208.0, 1, 1},
               {0, 1, 250.0, 0.0, 1, 1}};
  for (const auto &c : cases) {
    Set_EC3_NAD_Version(c.edition);
    Prepare_Column(&column);
    column.Profile.material.grade = S355;
    column.Web_Plate_Count = 1;
    column.Web_Plate.t = 12.0;
    column.Web_Plate.b = c.b;
    column.Web_Plate.l = 500.0;
    column.Transverse_Stiffeners = c.stiffeners;
    column.Transverse_Stiffener.t = 15.0;
    Check_Column_Data(&column, nullptr, 0, 0);
    EXPECT_NEAR(column.Web_Plate.b, c.expected_b, TOL) << c.edition << " " << c.b;
    EXPECT_EQ(column.Web_Plate_Count, c.count) << c.edition << " " << c.b;
    EXPECT_EQ(column.Web_Plate_Contact, c.contact) << c.edition << " " << c.b;
    EXPECT_NEAR(column.Web_Plate.l, c.stiffeners ? 0.0 : 500.0, TOL);
    EXPECT_EQ(column.Web_Plate.material.grade, S355);
    EXPECT_NEAR(column.Web_Plate.material.design_fy, 355.0, TOL);
  }
}

// The column check at detail level 2: throat corrections and every limit of
// the web plate (taken as thick as the web, as wide as the clear depth).
TEST_F(PartChecks, ColumnCheckAtDetailLevel2) {
  Set_EC3_NAD_Version(1);
  column.Transverse_Stiffeners = 2;
  column.Transverse_Stiffener.t = 15.0;
  column.Stiffener_Weld_Flange = 2.5;
  column.Stiffener_Weld_Web = 5.0;
  column.Diagonal_Stiffener.t = 10.0;
  column.Diagonal_Weld_Flange = 2.0;
  column.Diagonal_Weld_Web = 2.0;
  column.Web_Plate_Count = 1;
  column.Web_Plate_Weld = 2.0;
  EXPECT_EQ(Check_Column_Data(&column, stream, 2, 0), 0);
  Expect_Golden(Bytes(), "anschluss/column_check_detail2.txt");
}

// Rolled IPE 300 with a haunch of 10° over 1000 mm and no haunch profile:
// haunch depth 1000·tan 10° = 176.33 mm, haunch flange 10.7/cos 10° = 10.87.
TEST_F(PartChecks, HaunchedBeamConnectionSection) {
  Haunch(0.0, 10.0, 1000.0);
  side.Beam.A = 0.0; // a stale value: the check must not complete the beam itself
  const Profile_Record before = side.Beam;
  EXPECT_EQ(Check_Beam(0, stream), 0);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(side.Haunch_Present, 1);
  EXPECT_EQ(side.Beam_Inclined, 0);
  EXPECT_NEAR(side.Axis_Angle, 5.0, TOL);
  EXPECT_NEAR(side.Haunch_Web_Thickness, 7.1, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Width, 150.0, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Thickness, 10.7, TOL);

  const Profile_Record &section = side.Connection_Section;
  EXPECT_EQ(section.profile_class, PROFILE_CLASS_PARAMETRIC);
  EXPECT_NEAR(section.h, 476.33, 0.01);
  EXPECT_NEAR(section.t_fu, 10.87, 0.01);
  EXPECT_NEAR(section.b_fu, 150.0, TOL);
  EXPECT_NEAR(section.t_fo, 10.7, TOL);
  EXPECT_NEAR(section.t_w, 7.1, TOL);
  EXPECT_EQ(section.rolled, 1);
  EXPECT_NEAR(section.r_o, 15.0, TOL);
  EXPECT_EQ(section.r_u, 0.0); // welded haunch without throat
  EXPECT_GT(section.A, 0.0);   // completed by its own check

  EXPECT_EQ(Compare_Profile_Records(&side.Beam, &before), 1);
  EXPECT_EQ(side.Beam.A, 0.0);
  EXPECT_EQ(side.Beam.profile_class, PROFILE_CLASS_CATALOGUE);
  EXPECT_STREQ(side.Beam.name, before.name);
}

// An IPE 300 inclined by 30° is 300/cos 30° = 346.41 mm deep in the
// vertical cut, its flanges 10.7/cos 30° = 12.36 mm.
TEST_F(PartChecks, InclinedBeamConnectionSection) {
  Haunch(30.0, 30.0, 0.0);
  EXPECT_EQ(Check_Beam(), 0);
  EXPECT_EQ(side.Beam_Inclined, 1);
  EXPECT_EQ(side.Haunch_Present, 0);
  EXPECT_NEAR(side.Axis_Angle, 30.0, TOL);
  EXPECT_EQ(side.Connection_Section.profile_class, PROFILE_CLASS_PARAMETRIC);
  EXPECT_NEAR(side.Connection_Section.h, 346.41, 0.01);
  EXPECT_NEAR(side.Connection_Section.t_fo, 12.36, 0.01);
  EXPECT_NEAR(side.Connection_Section.t_fu, 12.36, 0.01);
  EXPECT_NEAR(side.Beam.h, 300.0, TOL);

  // Neither inclined nor haunched: the section is the beam as it is.
  Prepare_Side(&side);
  EXPECT_EQ(Check_Beam(), 0);
  EXPECT_EQ(Compare_Profile_Records(&side.Connection_Section, &side.Beam), 1);
  EXPECT_EQ(side.Connection_Section.profile_class, PROFILE_CLASS_CATALOGUE);
  EXPECT_EQ(side.Axis_Angle, 0.0);
}

// A haunch on both flanges adds its depth twice and replaces both flanges;
// the section takes the haunch's welded roots; the axis stays the beam's.
TEST_F(PartChecks, DoubleHaunch) {
  Haunch(0.0, 10.0, 1000.0);
  side.Haunch_Both_Sides = 1;
  side.Haunch_Weld = 5.0;
  EXPECT_EQ(Check_Beam(), 0);
  const Profile_Record &section = side.Connection_Section;
  EXPECT_NEAR(section.h, 300.0 + 2 * 176.327, 0.01);
  EXPECT_NEAR(section.t_fo, 10.865, 0.001);
  EXPECT_NEAR(section.t_fu, 10.865, 0.001);
  EXPECT_EQ(section.rolled, 0);
  EXPECT_NEAR(section.a_o, 5.0, TOL);
  EXPECT_NEAR(section.a_u, 5.0, TOL);
  EXPECT_EQ(section.r_o, 0.0);
  EXPECT_EQ(section.r_u, 0.0);
  EXPECT_NEAR(side.Axis_Angle, 0.0, TOL);

  // An inclined beam has no haunch on both flanges.
  Prepare_Side(&side);
  Haunch(10.0, 20.0, 1000.0);
  side.Haunch_Both_Sides = 1;
  Check_Beam();
  EXPECT_EQ(side.Haunch_Both_Sides, 0);
  EXPECT_NEAR(side.Axis_Angle, 15.0, TOL);
}

// A haunch cut from ½ IPE 200 (t_w 5.6, b 100, t_f 8.5, r 12) under an
// IPE 300 at 50°: all four conditions of EN 1993-1-8 are reported, and the
// section takes the haunch flange and its rolled root.
TEST_F(PartChecks, HaunchFromTProfileAndItsConditions) {
  Haunch(0.0, 50.0, 1000.0);
  side.Haunch_Source = HAUNCH_FROM_T_PROFILE;
  Init_Profile_Half_IPE200(&side.Haunch_Profile);
  EC3_Condition_Pending = 0;
  EXPECT_EQ(Check_Beam(0, stream), 0);
  EXPECT_EQ(side.Haunch_Rolled, 1);
  EXPECT_NEAR(side.Haunch_Web_Thickness, 5.6, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Width, 100.0, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Thickness, 8.5, TOL);
  EXPECT_NEAR(side.Haunch_Root_Radius, 12.0, TOL);
  const Profile_Record &section = side.Connection_Section;
  EXPECT_NEAR(section.h, 300.0 + 1000.0 * tan(50 * DEG), 0.01);
  EXPECT_NEAR(section.t_fu, 8.5 / cos(50 * DEG), TOL);
  EXPECT_NEAR(section.b_fu, 100.0, TOL);
  EXPECT_NEAR(section.t_w, 5.6, TOL);
  EXPECT_NEAR(section.r_u, 12.0, TOL);
  EXPECT_EQ(section.a_u, 0.0);
  EXPECT_EQ(EC3_Condition_Pending, 1);
  Expect_Golden(Bytes(), "anschluss/beam_haunch_conditions.txt");
}

// A slope of exactly 45° is accepted; 45.1° is an EC 3 condition.
TEST_F(PartChecks, HaunchSlopeLimit) {
  Haunch(0.0, 45.0, 500.0);
  Check_Beam(0, stream);
  EXPECT_FALSE(Has("Voutenneigung"));
  Restart();
  Prepare_Side(&side);
  Haunch(0.0, 45.1, 500.0);
  EXPECT_EQ(Check_Beam(0, stream), 0);
  EXPECT_EQ(Text(), std::string("Voutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = 45.1° > 45°  ") +
                        Verdict_EC3_Condition() + "\n");
}

// A haunch angle below the beam angle is ignored with a violet note and a
// box; the haunch angle then equals the beam angle.
TEST_F(PartChecks, NegativeHaunchAngleIsIgnored) {
  Haunch(10.0, 5.0, 1000.0);
  EXPECT_EQ(Check_Beam(0, stream, 1), 0);
  EXPECT_EQ(Text(),
            std::string("Träger: Voute: Differenzwinkel negativ (ú║v = ║v-║b = 5.0 - 10.0 = "
                        "-5.0 < 0)  ê  Die Voute wird ignoriert ") +
                Verdict_Violet_Mark() + "\n");
  EXPECT_STREQ(ZekGetMessageLog(), "Voute: Differenzwinkel negativ (ú║v = ║v-║b = 5.0 - 10.0 = "
                                   "-5.0 < 0)\nDie Voute wird ignoriert!");
  EXPECT_NEAR(side.Haunch_Angle, 10.0, TOL);
  EXPECT_EQ(side.Haunch_Present, 0);
  EXPECT_NEAR(side.Axis_Angle, 10.0, TOL);
  EXPECT_NEAR(side.Connection_Section.h, 300.0 / cos(10 * DEG), TOL);
}

// Haunch and beam angles of ±90° (and beyond the limit, or not a number) are
// refused with a red line: result 1, the haunch is not used, every value of
// the section stays finite, and the entered angle stays for correction.
TEST_F(PartChecks, HaunchAngleOfNinetyDegreesIsRefused) {
  const double refused[] = {90.0, -90.0, 89.9, 120.0, NAN};
  for (double alpha_v : refused) {
    Restart();
    ZekClearMessageLog();
    Prepare_Side(&side);
    Haunch(0.0, alpha_v, 1000.0);
    EXPECT_EQ(Check_Beam(0, stream, 1), 1) << alpha_v;
    EXPECT_EQ(side.Haunch_Present, 0) << alpha_v;
    EXPECT_TRUE(std::isfinite(side.Connection_Section.h)) << alpha_v;
    EXPECT_TRUE(std::isfinite(side.Connection_Section.t_fu)) << alpha_v;
    EXPECT_DOUBLE_EQ(side.Connection_Section.h, 300.0) << alpha_v;
    EXPECT_DOUBLE_EQ(side.Axis_Angle, 0.0) << alpha_v;
    EXPECT_TRUE(std::isfinite(Calc_Beam_Cut_Depth(&side, 20.0))) << alpha_v;
    if (!std::isnan(alpha_v)) {
      EXPECT_NEAR(side.Haunch_Angle, alpha_v, TOL);
    }
  }
  Restart();
  ZekClearMessageLog();
  Prepare_Side(&side);
  Haunch(0.0, 90.0, 1000.0);
  Check_Beam(0, stream, 1);
  EXPECT_EQ(Text(), std::string(Markup_Red_On()) +
                        "Träger: Voute: Neigungswinkel ║╬\\v╬r = 90.0° unzulässig (zulässig "
                        "|║╬\\v╬r| < 89.9°)" +
                        Markup_Color_Off() + " " + Verdict_Red_Mark() + "\n");
  EXPECT_STREQ(ZekGetMessageLog(),
               "Träger: Voute: Neigungswinkel ║v = 90.0° unzulässig (zulässig |║v| < 89.9°)");

  // A beam standing at 90° is refused the same way.
  Restart();
  Prepare_Side(&side);
  Haunch(90.0, 90.0, 0.0);
  EXPECT_EQ(Check_Beam(0, stream), 1);
  EXPECT_EQ(side.Beam_Inclined, 0);
  EXPECT_NEAR(side.Connection_Section.h, 300.0, TOL);
  EXPECT_TRUE(Has("Träger: Trägerneigung ║╬\\b╬r = 90.0° unzulässig"));

  // Below the limit the steep haunch is computed.
  Prepare_Side(&side);
  Haunch(0.0, 80.0, 100.0);
  EXPECT_EQ(Check_Beam(), 0);
  EXPECT_NEAR(side.Connection_Section.h, 300.0 + 100.0 * tan(80 * DEG), 1e-6);
  EXPECT_NEAR(side.Connection_Section.t_fu, 10.7 / cos(80 * DEG), TOL);
}

// With the frame-corner switch the haunch lies at the column: the haunch data
// default to the column's HE 300 B, conditions name the column, and the
// connection section stays the beam.
TEST_F(PartChecks, HaunchAtTheColumnOfAFrameCorner) {
  Haunch(0.0, 10.0, 1000.0);
  side.Haunch_Flange_Thickness = 8.0;
  EXPECT_EQ(Check_Beam(1, stream), 0);
  EXPECT_NEAR(side.Haunch_Web_Thickness, 11.0, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Width, 300.0, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Thickness, 8.0, TOL);
  EXPECT_EQ(Text(), std::string("Voutenflanschdicke t╬\\f,v╬r = 8.0 mm < Stützenflanschdicke "
                                "t╬\\f,b╬r = 19.0 mm  ") +
                        Verdict_EC3_Condition() + "\n");
  EXPECT_STREQ(side.Beam.name, "IPE300");
  EXPECT_NEAR(side.Beam.h, 300.0, TOL);
  EXPECT_EQ(Compare_Profile_Records(&side.Connection_Section, &side.Beam), 1);
  EXPECT_NEAR(side.Axis_Angle, 5.0, TOL);
}

// A welded beam's haunch is always made from the beam section itself, and a
// welded haunch's throat fits its web and flange.
TEST_F(PartChecks, WeldedBeamHaunchFromItsOwnSection) {
  Profile_Record &beam = side.Beam;
  Init_Profile_Record(&beam);
  beam.type = PROFILE_TYPE_I;
  beam.h = 400.0;
  beam.t_w = 8.0;
  beam.b_fo = beam.b_fu = 200.0;
  beam.t_fo = beam.t_fu = 12.0;
  beam.a_o = beam.a_u = 5.0;
  ASSERT_EQ(Check_Profile_Record(&beam, nullptr, 0, ""), 0);
  Haunch(0.0, 10.0, 1000.0);
  side.Haunch_Source = HAUNCH_FROM_T_PROFILE;
  Init_Profile_Half_IPE200(&side.Haunch_Profile);
  side.Haunch_Flange_Thickness = 6.0;
  side.Haunch_Rolled = 1;
  EXPECT_EQ(Check_Beam(), 0);
  EXPECT_EQ(side.Haunch_Source, HAUNCH_FROM_INPUT);
  EXPECT_EQ(side.Haunch_Rolled, 0);
  EXPECT_NEAR(side.Haunch_Web_Thickness, 8.0, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Width, 200.0, TOL);
  EXPECT_NEAR(side.Haunch_Flange_Thickness, 12.0, TOL);
  EXPECT_NEAR(side.Haunch_Weld, 5.0, TOL);
  EXPECT_EQ(side.Connection_Section.rolled, 0);
  EXPECT_NEAR(side.Connection_Section.a_u, 5.0, TOL);
  EXPECT_EQ(side.Connection_Section.r_u, 0.0);

  // A rolled beam keeps a given throat, limited to the haunch web.
  Prepare_Side(&side);
  Haunch(0.0, 10.0, 1000.0);
  side.Haunch_Web_Thickness = 6.0;
  side.Haunch_Weld = 7.0;
  Check_Beam();
  EXPECT_NEAR(side.Haunch_Weld, 6.0, TOL);
  EXPECT_NEAR(side.Connection_Section.r_u, 6.0 * sqrt(2.0), TOL);
}

// A beam profile outside the double-T family takes no haunch, stiffeners or
// web plates and counts as not inclined.
TEST_F(PartChecks, BeamOutsideTheDoubleTFamily) {
  Init_Profile_Flat_100x10(&side.Beam);
  Haunch(20.0, 30.0, 500.0);
  side.Transverse_Stiffeners = 1;
  side.Web_Plate_Count = 1;
  EXPECT_EQ(Check_Beam(), 0);
  EXPECT_NEAR(side.Haunch_Angle, 20.0, TOL);
  EXPECT_EQ(side.Haunch_Present, 0);
  EXPECT_EQ(side.Beam_Inclined, 0);
  EXPECT_EQ(side.Transverse_Stiffeners, 0);
  EXPECT_EQ(side.Web_Plate_Count, 0);
  EXPECT_NEAR(side.Connection_Section.h, 100.0, TOL);
  EXPECT_EQ(Check_Beam_Data(nullptr, 0, 0, &column, stream, 0, 0), 0);
}

// The end plate of a splice in the beam covers the IPE 300; a second row
// beyond its depth is an error.
TEST_F(PartChecks, EndPlateSpliceInTheBeam) {
  side.Splice_End_Plate = 1;
  side.Splice_Plate.t = 20.0;
  side.Splice_Edge_Eo = 50.0;
  side.Splice_Spacing = 249.99;
  EXPECT_EQ(Check_Beam(0, stream, 1), 0);
  EXPECT_NEAR(side.Splice_Plate.b, 150.0, TOL);
  EXPECT_NEAR(side.Splice_Plate.l, 300.0, TOL);
  EXPECT_EQ(Text(), "");
  side.Splice_Spacing = 250.0;
  EXPECT_EQ(Check_Beam(0, stream, 1), 1);
  EXPECT_EQ(Text(), "Eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n");
  EXPECT_STREQ(ZekGetMessageLog(), "Schraubenreihe außerhalb des Stirnblechs!");
}

// Admitted profile families and the message that names them.
TEST_F(PartChecks, ProfileTypeAllowed) {
  const int double_t[] = {PROFILE_TYPE_I, -1};
  const int double_t_or_angle[] = {PROFILE_TYPE_I, PROFILE_TYPE_ANGLE, -1};
  const int only_channels[] = {PROFILE_TYPE_U, -1};
  const int empty[] = {-1};
  Profile_Record flat;
  Init_Profile_Flat_100x10(&flat);

  EXPECT_EQ(Check_Profile_Type_Allowed(&flat, double_t, stream, 0, "Stützenprofil: "), 1);
  EXPECT_EQ(Text(), "Stützenprofil: Es sind nur Doppel-T-Profile zugelassen!\n");
  Restart();
  EXPECT_EQ(Check_Profile_Type_Allowed(&flat, double_t_or_angle, stream, 1, "Trägerprofil: "), 1);
  EXPECT_EQ(Text(), "Trägerprofil: Es sind nur Doppel-T-Profile, L-Profile zugelassen!\n");
  EXPECT_STREQ(ZekGetMessageLog(),
               "Trägerprofil: Es sind nur Doppel-T-Profile, L-Profile zugelassen!");

  // A list without a named family words no message.
  Restart();
  EXPECT_EQ(Check_Profile_Type_Allowed(&flat, only_channels, stream, 0, "x"), 1);
  EXPECT_EQ(Text(), "");
  // A long prefix keeps its first 49 characters.
  Restart();
  const std::string prefix(60, 'p');
  Check_Profile_Type_Allowed(&flat, double_t, stream, 0, prefix.c_str());
  EXPECT_EQ(Text(), std::string(49, 'p') + "Es sind nur Doppel-T-Profile zugelassen!\n");

  // Passing: a family member (completed), an imported section, no type, no list.
  Restart();
  Profile_Record ipe = side.Beam;
  ipe.A = 0.0;
  EXPECT_EQ(Check_Profile_Type_Allowed(&ipe, double_t, stream, 1, "Träger: "), 0);
  EXPECT_GT(ipe.A, 0.0);
  Profile_Record imported = flat;
  imported.profile_class = PROFILE_CLASS_IMPORTED;
  EXPECT_EQ(Check_Profile_Type_Allowed(&imported, double_t, stream, 1, "Träger: "), 0);
  Profile_Record none;
  Init_Profile_Record(&none);
  EXPECT_EQ(Check_Profile_Type_Allowed(&none, double_t, stream, 1, "Träger: "), 0);
  EXPECT_EQ(Check_Profile_Type_Allowed(&flat, empty, stream, 1, "Träger: "), 0);
  EXPECT_EQ(Check_Profile_Type_Allowed(&flat, nullptr, stream, 1, "Träger: "), 0);
  EXPECT_EQ(Check_Profile_Type_Allowed(nullptr, double_t, stream, 1, "Träger: "), 0);
  EXPECT_EQ(Text(), "");
}
