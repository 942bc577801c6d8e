// The forces of the basic components: column web shear, the flange forces
// of welded and bolted sides and F_Ed per component and selector.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

// Converts degrees to radians: the model's angles are entered in degrees, while std::cos and
// std::tan take radians.
const double DEG = 0.017453292519943295;
// Held as a std::string so that the expected lines below can be joined with +, which two plain
// string literals do not allow.
const std::string DOT = Mult_Dot;

// Each test sets forces by hand on the right side's result, calls one of the short wrappers and
// compares both the returned number and the text written to the document. The forces are in N,
// moments in Nmm and lengths in mm, whereas the text shows kN, so a number and its printed form
// differ by a factor of 1000.
class FlangeForceTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // The flag is a global that outlives the test, so its value is kept here and put back in
    // TearDown; otherwise the 0 set for these tests would carry over into tests that run later.
    saved_approximate_ = Lever_Arm_Approximate;
    Lever_Arm_Approximate = 0;
    // The braces zero every entry, so a force that a test does not mention starts at 0. The whole
    // array is needed because the web shear and component functions take all sides, while the two
    // flange force functions take a single one.
    results.reset(new Side_Result[RESULT_SIDE_COUNT]{});
  }
  void TearDown() override {
    Lever_Arm_Approximate = saved_approximate_;
    JointTest::TearDown();
  }

  // Reads the fixture joint in its product mode and prepares the right
  // side's model of the first combination, unmirrored, without forces.
  void Read(const char *name, int application = 153) {
    Read_Fixture(name, application);
    Prepare_Side_Result(model, 0, SIDE_RIGHT, &R(), 0);
  }
  // The end-plate joint with one tension row and h_p,u = -0.5 (u = 7):
  // z = 400 + 90 - 45 - 7 = 438, z_bu = 400 - 200 - 7 = 193, z_bo = 245.
  void Read_End_Plate() {
    // A fatal assertion inside a helper only leaves that helper. The wrapper passes the failure
    // on, so the lines below never work on a joint that was not read.
    ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
    R().n_act = 1;
    R().h_pu = -0.5;
    R().Lever_Arm_Kind = LEVER_ARM_Z_B;
    // Pins the lever arm before any force is tested: the expected values of the bolted tests
    // divide by 438, so a changed fixture or lever arm stops here and not in a dozen force
    // comparisons.
    ASSERT_NEAR(Calc_Inner_Lever_Arm(G(), SIDE_RIGHT, &R(), nullptr, nullptr, nullptr, 0), 438.0,
                1e-4);
  }
  Joint_Geometry_Block *G() { return &model->Geometry; }
  Side_Result &R() { return results[SIDE_RIGHT]; }
  double Shear(int detail = 2) {
    return Calc_Column_Web_Shear_Force(G(), SIDE_RIGHT, results.get(), stream, detail);
  }
  double Tension(int detail = 2) {
    return Calc_Flange_Force_Tension(G(), SIDE_RIGHT, &R(), stream, detail);
  }
  double Compression(int detail = 2) {
    return Calc_Flange_Force_Compression(G(), SIDE_RIGHT, &R(), stream, detail);
  }
  // Runs the component's force through the same document as the other wrappers. The default level
  // 2 is the one that prints the formula in front of the value.
  double F(int component, int selector, int detail = 2) {
    return Print_Flange_Design_Forces(component, selector, G(), SIDE_RIGHT, results.get(), stream,
                                      detail);
  }

  std::unique_ptr<Side_Result[]> results;

private:
  int saved_approximate_ = 0;
};

TEST_F(FlangeForceTest, ColumnWebShearOfAOneSidedJoint) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  // M_d 200 kNm over z = 400 mm less half the column shear difference:
  // 500 - (30 - 10)/2 = 490 kN (the section 416 deep with the IPE 500's
  // flanges of 16).
  R().Side_Copy.Connection_Section.h = 416;
  R().M_d = 200e6;
  R().V_c = 30e3;
  R().V_c2 = 10e3;
  EXPECT_NEAR(Shear(), 490e3, 0.01);
  EXPECT_EQ(Text(),
            "V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 490.00 kN,  z = 400.0 mm\n");

  // The IPE 500 itself: z_b = 484 mm, 200 kNm / 0.484 m.
  ASSERT_NO_FATAL_FAILURE(Restart());
  // Restart clears the document but leaves the model and the results alone, so M_d is still 200e6
  // and only what differs is set again. This holds for the later steps of the other tests too.
  R().Side_Copy.Connection_Section.h = 500;
  R().V_c = R().V_c2 = 0;
  // At level 0 the value is still returned in full; only the output is suppressed.
  EXPECT_NEAR(Shear(0), 413223.14, 0.01);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(FlangeForceTest, ColumnWebShearFormulaByJoint) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  R().M_d = 200e6;
  R().M_d2 = 50e6;
  R().V_c = 30e3;
  R().V_c2 = 10e3;
  // (200 - 50)/0.484 - 10 kN.
  const double V = 150e6 / 484 - 10e3;
  // Configuration, variant and sides choose the wording of the line only. The number is 309.92 -
  // 10 = 299.92 kN in each row, because M_d2 and V_c2 enter the value even where the printed
  // formula does not name them.
  struct {
    int configuration, variant, sides;
    const char *line;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, 0, SIDES_BOTH,
       "V╬\\c,w,Ed╬r = (M╬\\d1╬r-M╬\\d2╬r)/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 299.92 kN,  z = 484.0 mm\n"},
      {JOINT_T_JOINT, VARIANT_VERTICAL, SIDES_RIGHT,
       "V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 299.92 kN,  z = 484.0 mm\n"},
      {JOINT_FRAME_CORNER, VARIANT_VERTICAL, SIDES_RIGHT,
       "V╬\\c,w,Ed╬r = (M╬\\d1╬r-M╬\\d2╬r)/z - V╬\\c╬r/2 = 299.92 kN,  z = 484.0 mm\n"},
      {JOINT_FRAME_CORNER, VARIANT_DIAGONAL, SIDES_RIGHT,
       "V╬\\c,w,Ed╬r = M╬\\d╬r/z - V╬\\c╬r/2 = 299.92 kN,  z = 484.0 mm\n"},
  };
  for (const auto &c : cases) {
    // The document has to be emptied on each pass, since the comparison below expects exactly one
    // line.
    ASSERT_NO_FATAL_FAILURE(Restart());
    G()->Configuration = c.configuration;
    G()->Variant = c.variant;
    G()->Sides = c.sides;
    EXPECT_NEAR(Shear(), V, 0.01) << c.line;
    EXPECT_EQ(Text(), c.line);
  }

  // A beam splice has no column web.
  ASSERT_NO_FATAL_FAILURE(Restart());
  // The moments and shears of the cases above are still set, so the 0 comes from the configuration
  // and not from missing forces.
  G()->Configuration = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Shear(), 0.0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(FlangeForceTest, ColumnWebShearWithoutLeverArmOrForce) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  // The kind is changed on the geometry and not on the side copy. M_d stays at 200e6 to show that
  // the moment term is dropped when there is nothing to divide by: what remains is -(30 - 10)/2 =
  // -10 kN.
  G()->Right_Side().Connection_Kind = CONNECTION_COVER_PLATES; // no lever arm
  R().M_d = 200e6;
  R().V_c = 30e3;
  R().V_c2 = 10e3;
  EXPECT_NEAR(Shear(), -10e3, 1e-9);
  EXPECT_EQ(Text(), "V╬\\c,w,Ed╬r = -(V╬\\c1╬r-V╬\\c2╬r)/2 = -10.00 kN\n");
  // Component 1 takes its magnitude.
  ASSERT_NO_FATAL_FAILURE(Restart());
  // The component's line stands alone in the document: the derivation that the shear function
  // prints when called directly does not appear in front of it.
  EXPECT_NEAR(F(1, 0), 10e3, 1e-9);
  EXPECT_EQ(Text(), "F╬\\Ed╬r = |V╬\\c,w,Ed╬r| = 10.00 kN");

  ASSERT_NO_FATAL_FAILURE(Restart());
  // Equal column shears cancel, and without a lever arm no other term is left. The shear function
  // then writes no line even at level 2, while component 1 still reports its 0.00 kN.
  R().V_c = R().V_c2;
  EXPECT_EQ(Shear(), 0.0);
  EXPECT_EQ(F(1, 0), 0.0);
  EXPECT_EQ(Text(), "F╬\\Ed╬r = |V╬\\c,w,Ed╬r| = 0.00 kN");
}

TEST_F(FlangeForceTest, ColumnWebShearNamesTheLeverArmOfABoltedSide) {
  ASSERT_NO_FATAL_FAILURE(Read_End_Plate());
  R().M_d = 219e6; // 500 kN over 438 mm
  EXPECT_NEAR(Shear(), 500e3, 1e-6);
  EXPECT_EQ(Text(), "V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 500.00 kN,  z = z╬\\b╬r = "
                    "438.0 mm\n");
  ASSERT_NO_FATAL_FAILURE(Restart());
  // The kind changes only the symbol printed for the lever arm; its value stays at 438 mm.
  R().Lever_Arm_Kind = LEVER_ARM_Z_EQ;
  Shear();
  EXPECT_NE(Text().find("z = z╬\\eq╬r = 438.0 mm\n"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(Restart());
  // Level 1 leaves out the symbol and prints the bare z.
  Shear(1);
  EXPECT_NE(Text().find(",  z = 438.0 mm\n"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(Restart());
  // Missing results give 0 and no text, although a document and level 2 are passed. The tolerance
  // of 0 makes this an exact comparison.
  EXPECT_NEAR(Calc_Column_Web_Shear_Force(G(), SIDE_RIGHT, nullptr, stream, 2), 0.0, 0.0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(FlangeForceTest, WeldedSideReturnsTheStoredFlangeForces) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  R().N_d = 100e3;
  R().M_d = 200e6;
  // The two stored forces differ on purpose, so that a mix-up of the flanges would show. N_d and
  // M_d do not enter: the stored values come back unchanged and no line is written.
  R().N_b_t = 413.22e3;
  R().N_b_c = 420e3;
  EXPECT_EQ(Tension(), 413.22e3);
  EXPECT_EQ(Compression(), 420e3);
  EXPECT_EQ(Bytes(), "");

  Connection_Side &copy = R().Side_Copy;
  // Inclination is read from the side copy, and the flag and the angle are both needed. At 10° the
  // tension force becomes 413.22 · 0.9848 = 406.94 kN.
  copy.Beam_Inclined = 1;
  copy.Beam_Angle = 10;
  EXPECT_NEAR(Tension(), 413.22e3 * std::cos(10 * DEG), 1e-6);
  EXPECT_NEAR(Compression(), 420e3 * std::cos(10 * DEG), 1e-6);
  // With a haunch the compression flange follows the haunch angle in place of the beam angle; the
  // two are not combined. 420 kN times cos 25° gives 380.65 kN.
  copy.Haunch_Present = 1;
  copy.Haunch_Angle = 25;
  EXPECT_NEAR(Compression(), 420e3 * std::cos(25 * DEG), 1e-6);
  // An unmirrored vertical frame corner keeps the tension force.
  G()->Configuration = JOINT_FRAME_CORNER;
  G()->Variant = VARIANT_VERTICAL;
  EXPECT_EQ(Tension(), 413.22e3);
  R().Mirrored = 1;
  // The haunch of 25° is still present here, yet the tension flange turns by the beam's 10° only.
  EXPECT_NEAR(Tension(), 413.22e3 * std::cos(10 * DEG), 1e-6);
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(Calc_Flange_Force_Tension(G(), SIDE_RIGHT, nullptr, stream, 2), 0.0);
  EXPECT_EQ(Calc_Flange_Force_Compression(G(), SIDE_RIGHT, nullptr, stream, 2), 0.0);
}

TEST_F(FlangeForceTest, BoltedSideSplitsNormalForceAndMoment) {
  ASSERT_NO_FATAL_FAILURE(Read_End_Plate());
  R().N_d = 100e3;
  R().M_d = 200e6;
  // (200e6 - 100e3·193)/438 and (100e3·245 + 200e6)/438.
  EXPECT_NEAR(Tension(), 412557.078, 0.001);
  EXPECT_EQ(Text(), "N'╬\\b,t╬r = (-N╬\\d╬r" + DOT +
                        "z╬\\bu╬r + M╬\\d╬r) / z = 412.56 kN,  z = z╬\\b╬r = 438.0 mm,  "
                        "z╬\\bu╬r = 193.0 mm\n");
  ASSERT_NO_FATAL_FAILURE(Restart());
  // A positive N_d relieves the tension flange and loads the compression flange. Since z_bu + z_bo
  // = 193 + 245 = z, the two results differ by exactly N_d: 512.56 - 412.56 = 100 kN.
  EXPECT_NEAR(Compression(), 512557.078, 0.001);
  EXPECT_EQ(Text(), "N'╬\\b,c╬r = (N╬\\d╬r" + DOT +
                        "z╬\\bo╬r + M╬\\d╬r) / z = 512.56 kN,  z = z╬\\b╬r = 438.0 mm,  "
                        "z╬\\bo╬r = 245.0 mm\n");

  // Without the moment; the lever-arm kind 2 names no lever arm.
  ASSERT_NO_FATAL_FAILURE(Restart());
  R().M_d = 0;
  R().Lever_Arm_Kind = LEVER_ARM_NONE;
  // With M_d = 0 the moment also disappears from the printed formula, and the negative result gets
  // the remark that it is not relevant.
  EXPECT_NEAR(Tension(), -100e3 * 193 / 438, 1e-6);
  EXPECT_EQ(Text(), "N'╬\\b,t╬r = (-N╬\\d╬r" + DOT +
                        "z╬\\bu╬r) / z = -44.06 kN,  z = 438.0 mm,  z╬\\bu╬r = 193.0 mm ╬t< 0 "
                        "(nicht relevant)\n");

  // The end plate's inclination moves both flange centres by tan α·t_p.
  ASSERT_NO_FATAL_FAILURE(Restart());
  // M_d was set to 0 in the step above and has to be restored. The shift is tan 5° · 20 = 1.75 mm:
  // z_bu shrinks to 191.25 and z_bo grows to 246.75, so z stays at 438 and both forces rise by
  // about 0.4 kN.
  R().M_d = 200e6;
  R().Side_Copy.Axis_Angle = 5;
  const double shift = std::tan(5 * DEG) * 20;
  EXPECT_NEAR(Tension(0), (200e6 - 100e3 * (193 - shift)) / 438, 1e-6);
  EXPECT_NEAR(Compression(0), (100e3 * (245 + shift) + 200e6) / 438, 1e-6);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(FlangeForceTest, NegativeTensionForceIsReturnedAndMarked) {
  ASSERT_NO_FATAL_FAILURE(Read_End_Plate());
  // The normal force outweighs the moment: 1500e3 · 193 = 289.5e6 against 100e6 Nmm, and -189.5e6
  // / 438 gives -432.65 kN. The value is not cut off at 0, so callers have to expect a negative
  // tension force.
  R().N_d = 1500e3;
  R().M_d = 100e6;
  EXPECT_NEAR(Tension(), -432648.402, 0.001);
  EXPECT_NE(Text().find(" = -432.65 kN,  z = z╬\\b╬r = 438.0 mm,  z╬\\bu╬r = 193.0 mm ╬t< 0 "
                        "(nicht relevant)\n"),
            std::string::npos)
      << Text();
}

TEST_F(FlangeForceTest, BoltedSideWithoutLeverArmCarriesTheNormalForce) {
  ASSERT_NO_FATAL_FAILURE(Read_End_Plate());
  // Cover plates have no lever arm here, so M_d has no effect. Each function returns the whole
  // normal force, not half of it, with opposite signs for the two flanges.
  G()->Right_Side().Connection_Kind = CONNECTION_COVER_PLATES;
  R().N_d = 100e3;
  R().M_d = 200e6;
  EXPECT_NEAR(Tension(), -100e3, 1e-9);
  EXPECT_EQ(Text(), "N'╬\\b,t╬r = -N╬\\d╬r = -100.00 kN ╬t< 0 (nicht relevant)\n");
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_NEAR(Compression(), 100e3, 1e-9);
  EXPECT_EQ(Text(), "N'╬\\b,c╬r = N╬\\d╬r = 100.00 kN\n");
}

TEST_F(FlangeForceTest, VanishingBoltedForceFallsBackToTheStoredOne) {
  ASSERT_NO_FATAL_FAILURE(Read_End_Plate());
  // N_d and M_d are still 0 from the preparation, so the force computed from them vanishes and the
  // stored flange forces are returned instead. They differ so that each flange can be told apart.
  R().N_b_t = 5e3;
  R().N_b_c = 6e3;
  EXPECT_EQ(Tension(), 5e3);
  EXPECT_EQ(Compression(), 6e3);
  EXPECT_EQ(Text(), "N'╬\\b,t╬r = N╬\\b,t╬r\nN'╬\\b,c╬r = N╬\\b,c╬r\n");
  // Level 0 and no document write nothing and give the same.
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Tension(0), 5e3);
  EXPECT_EQ(Calc_Flange_Force_Compression(G(), SIDE_RIGHT, &R(), nullptr, 2), 6e3);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(FlangeForceTest, BoltsInShearShareTheForceAmongTheirRows) {
  ASSERT_NO_FATAL_FAILURE(Read_End_Plate());
  // The shear and the compression force are negative so that the expected positive values prove
  // that magnitudes are taken.
  R().V_d = -150e3;
  R().N_b_t = 300e3;
  R().N_b_c = -280e3;
  // Shear is divided by n_v only for component 11, selector 0, on an end plate: 150/3 = 50 kN. The
  // flange selectors divide by Flange_Rows instead. 300/2 gives 150 kN as well, the same number as
  // the full shear, so for that row the text is what tells the two apart.
  struct {
    int component, selector, kind, shear_rows, flange_rows;
    double value;
    const char *text;
  } cases[] = {
      {11, 0, CONNECTION_END_PLATE, 3, 0, 50e3, "F╬\\Ed╬r = |V╬\\d╬r|/3 = 50.00 kN"},
      {12, 0, CONNECTION_END_PLATE, 1, 0, 150e3, "F╬\\Ed╬r = |V╬\\d╬r| = 150.00 kN"},
      // No shear row: the whole shear, never a division by 0.
      {11, 0, CONNECTION_END_PLATE, 0, 0, 150e3, "F╬\\Ed╬r = |V╬\\d╬r| = 150.00 kN"},
      {11, 0, CONNECTION_FLANGE_ANGLES, 3, 2, 150e3, "F╬\\Ed╬r = |V╬\\d╬r| = 150.00 kN"},
      {11, 1, CONNECTION_END_PLATE, 3, 0, 150e3, "F╬\\Ed╬r = |V╬\\d╬r| = 150.00 kN"},
      {12, 1, CONNECTION_FLANGE_ANGLES, 1, 2, 150e3, "F╬\\Ed╬r = |N╬\\b,t╬r|/2 = 150.00 kN"},
      {12, 1, CONNECTION_FLANGE_ANGLES, 1, 1, 300e3, "F╬\\Ed╬r = |N╬\\b,t╬r| = 300.00 kN"},
      {11, 2, CONNECTION_FLANGE_ANGLES, 1, 4, 70e3, "F╬\\Ed╬r = |N╬\\b,c╬r|/4 = 70.00 kN"},
      {12, 2, CONNECTION_END_PLATE, 1, 2, 140e3, "F╬\\Ed╬r = |N╬\\b,c╬r|/2 = 140.00 kN"},
      // No bolts at the beam flange: no force and no line.
      {12, 1, CONNECTION_FLANGE_ANGLES, 1, 0, 0, ""},
      {11, 2, CONNECTION_FLANGE_ANGLES, 1, 0, 0, ""},
      {12, 2, CONNECTION_END_PLATE, 1, -1, 0, ""},
  };
  for (const auto &c : cases) {
    ASSERT_NO_FATAL_FAILURE(Restart());
    G()->Right_Side().Connection_Kind = c.kind;
    G()->Right_Side().Flange_Rows = c.flange_rows;
    R().n_v = c.shear_rows;
    const double value = F(c.component, c.selector);
    // A division by a row count of 0 would show up here as infinity.
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_NEAR(value, c.value, 1e-6) << c.text;
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(FlangeForceTest, ComponentForcesOfAWeldedSide) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  // The stored forces match the moment, 200e6 / 484 = 413.22e3 N, and there is no normal force to
  // make the flanges differ.
  R().N_d = 0;
  R().M_d = 200e6;
  R().V_d = 150e3;
  R().N_b_t = 413.22e3;
  R().N_b_c = 413.22e3;
  // Both flanges carry the same amount, so the number alone does not show which one a row uses;
  // the text does. A welded side prints the stored forces without the prime that marks the
  // computed forces of a bolted side.
  struct {
    int component, selector;
    double value;
    const char *text;
  } cases[] = {
      {2, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,c╬r = 413.22 kN"},
      {2, 1, -413.22e3, "F╬\\Ed╬r = -N╬\\b,t╬r = -413.22 kN"},
      {3, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,t╬r = 413.22 kN"},
      {4, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,t╬r = 413.22 kN"},
      {5, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,t╬r = 413.22 kN"},
      {7, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,c╬r = 413.22 kN"},
      {7, 1, 150e3, "F╬\\Ed╬r = |V╬\\d╬r| = 150.00 kN"},
      {7, 2, -413.22e3, "F╬\\Ed╬r = -N╬\\b,t╬r = -413.22 kN"},
      {9, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,t╬r = 413.22 kN"},
      {9, 1, 413.22e3, "F╬\\Ed╬r = N╬\\b,c╬r = 413.22 kN"},
      {15, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,c╬r = 413.22 kN"},
      {15, 2, 413.22e3, "F╬\\Ed╬r = N╬\\b,c╬r = 413.22 kN"},
      {19, 0, 150e3, "F╬\\Ed╬r = |V╬\\d╬r| = 150.00 kN"},
      {19, 1, 413.22e3, "F╬\\Ed╬r = N╬\\b,t╬r = 413.22 kN"},
      {19, 2, 413.22e3, "F╬\\Ed╬r = N╬\\b,c╬r = 413.22 kN"},
      {20, 0, 413.22e3, "F╬\\Ed╬r = N╬\\b,c╬r = 413.22 kN"},
      // Ids and selectors without a force.
      {0, 0, 0, ""},
      {1, 1, 0, ""},
      {3, 1, 0, ""},
      {6, 1, 0, ""},
      {9, 2, 0, ""},
      {10, 1, 0, ""},
      {13, 0, 0, ""},
      {14, 0, 0, ""},
      {16, 0, 0, ""},
      {17, 0, 0, ""},
      {18, 0, 0, ""},
      {19, 3, 0, ""},
      {21, 0, 0, ""},
  };
  for (const auto &c : cases) {
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_NEAR(F(c.component, c.selector), c.value, 1e-6) << c.text;
    EXPECT_EQ(Text(), c.text);
  }
  // Level 1 leaves the formula out, level 0 and no document write nothing.
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_NEAR(F(19, 0, 1), 150e3, 1e-9);
  EXPECT_EQ(Text(), "F╬\\Ed╬r = 150.00 kN");
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_NEAR(F(19, 0, 0), 150e3, 1e-9);
  // Without a document the value is still returned, whereas without results the next call returns
  // 0. The empty document is checked once for all three calls since the last Restart.
  EXPECT_NEAR(Print_Flange_Design_Forces(19, 0, G(), SIDE_RIGHT, results.get(), nullptr, 2), 150e3,
              1e-9);
  EXPECT_EQ(Print_Flange_Design_Forces(19, 0, G(), SIDE_RIGHT, nullptr, stream, 2), 0.0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(FlangeForceTest, HaunchedBeamsTurnTheCompressionFlangeForce) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  // Only the haunch is sloped, the beam itself is not inclined. 400 · cos 10° = 393.92 kN.
  R().N_b_c = 400e3;
  R().Side_Copy.Haunch_Present = 1;
  R().Side_Copy.Haunch_Angle = 10;
  // Welded: N_b,c·cos α_v, the cosine shown where haunch and beam differ.
  EXPECT_NEAR(F(15, 1), 400e3 * std::cos(10 * DEG), 1e-6);
  EXPECT_EQ(Text(), "F╬\\Ed╬r = N╬\\b,c╬r" + DOT + "cos(║╬\\v╬r) = 393.92 kN");
}

TEST_F(FlangeForceTest, HaunchedBoltedSide) {
  ASSERT_NO_FATAL_FAILURE(Read_End_Plate());
  R().N_d = 100e3;
  R().M_d = 200e6;
  R().Side_Copy.Haunch_Present = 1;
  R().Side_Copy.Haunch_Angle = 10;
  // The expected values are built from the functions' own results, which are then pinned to the
  // numbers of the side without a haunch. The slope thus leaves the flange forces of a bolted side
  // alone and enters only in the component's force.
  const double N_t = Calc_Flange_Force_Tension(G(), SIDE_RIGHT, &R(), nullptr, 0);
  const double N_c = Calc_Flange_Force_Compression(G(), SIDE_RIGHT, &R(), nullptr, 0);
  ASSERT_NEAR(N_t, 412557.078, 0.001);
  ASSERT_NEAR(N_c, 512557.078, 0.001);
  const double c = std::cos(10 * DEG), t = std::tan(10 * DEG);
  // Component 7 divides by the cosine, 512.56 / 0.9848 = 520.46 kN, while component 20 with
  // selector 1 takes the part given by the tangent, 512.56 · 0.1763 = 90.38 kN. Mirroring switches
  // that part to the tension flange and turns its sign.
  struct {
    int component, selector, mirrored;
    double value;
    const char *text;
  } cases[] = {
      {7, 0, 0, N_c / c, "F╬\\Ed╬r = N'╬\\b,c╬r/cos(║╬\\v╬r) = 520.46 kN"},
      // The tension flange's force, and the text names it.
      {7, 2, 0, -N_t / c, "F╬\\Ed╬r = -N'╬\\b,t╬r/cos(║╬\\v╬r) = -418.92 kN"},
      {15, 0, 0, N_c, "F╬\\Ed╬r = N'╬\\b,c╬r = 512.56 kN"},
      {20, 0, 0, N_c, "F╬\\Ed╬r = N'╬\\b,c╬r = 512.56 kN"},
      {20, 1, 0, t * N_c, "F╬\\Ed╬r = N'╬\\b,c╬r╬/.╬rtan(ú║╬\\v╬r) = 90.38 kN"},
      // Mirrored: -tan Δα·N'b,t, written without the minus sign.
      {20, 1, 1, -t * N_t, "F╬\\Ed╬r = N'╬\\b,t╬r╬/.╬rtan(ú║╬\\v╬r) = -72.74 kN"},
      {6, 0, 0, N_t, "F╬\\Ed╬r = N'╬\\b,t╬r = 412.56 kN"},
      {8, 0, 0, N_t, "F╬\\Ed╬r = N'╬\\b,t╬r = 412.56 kN"},
      {10, 0, 0, N_t, "F╬\\Ed╬r = N'╬\\b,t╬r = 412.56 kN"},
      {2, 0, 0, N_c, "F╬\\Ed╬r = N'╬\\b,c╬r = 512.56 kN"},
      {2, 1, 0, -N_t, "F╬\\Ed╬r = -N'╬\\b,t╬r = -412.56 kN"},
      {5, 0, 0, N_t, "F╬\\Ed╬r = N'╬\\b,t╬r = 412.56 kN"},
  };
  for (const auto &k : cases) {
    ASSERT_NO_FATAL_FAILURE(Restart());
    // Set on each pass, because the value would otherwise stay at 1 for the rows after the
    // mirrored one.
    R().Mirrored = k.mirrored;
    EXPECT_NEAR(F(k.component, k.selector), k.value, 1e-6) << k.text;
    EXPECT_EQ(Text(), k.text);
  }
  // Without a haunch slope component 7 shows no cosine; id 20 at level 1
  // only the value.
  ASSERT_NO_FATAL_FAILURE(Restart());
  R().Mirrored = 0;
  // The angle of 10° is left in the side copy, so it is the flag alone that switches the cosine
  // off.
  R().Side_Copy.Haunch_Present = 0;
  EXPECT_NEAR(F(7, 0), N_c, 1e-6);
  EXPECT_EQ(Text(), "F╬\\Ed╬r = N'╬\\b,c╬r = 512.56 kN");
  ASSERT_NO_FATAL_FAILURE(Restart());
  R().Side_Copy.Haunch_Present = 1;
  EXPECT_NEAR(F(20, 1, 1), t * N_c, 1e-6);
  EXPECT_EQ(Text(), "F╬\\Ed╬r = 90.38 kN");
}

} // namespace
