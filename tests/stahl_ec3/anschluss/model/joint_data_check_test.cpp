// The data check of a whole joint: general corrections, the normalisation by
// configuration, the profile families, the cover plates of a splice, the
// column and its free ends, the tension plate welds, and per side flange
// angles, haunch width, triangular ribs, the thermal layer and the welds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double TOL = 1e-6;
// Catalogue dimensions are stored in single precision.
const double CAT = 1e-4;

const std::string FIXTURES = TRELIX_SOURCE_DIR "/tests/fixtures/joints/";

class DataCheckTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_approvals_ = Thermal_Layer_Approvals;
    saved_note_ = T_Stub_Validity_Note;
    saved_pending_ = EC3_Condition_Pending;
  }
  void TearDown() override {
    Thermal_Layer_Approvals = saved_approvals_;
    T_Stub_Validity_Note = saved_note_;
    EC3_Condition_Pending = saved_pending_;
    JointTest::TearDown();
  }

  // A new joint of the product mode, derived as after the first edit.
  void New_Joint(int application = 153) {
    Use_Application(application);
    Set_Thermal_Layer_Approvals(application);
    Reset_Joint_Model(model);
    Apply_Application_Defaults(model);
  }
  // Reads a fixture joint file with its annex block, as the shell does.
  int Read_Fixture(const char *name) {
    const std::string bytes = Read_File_Bytes(FIXTURES + name);
    if (bytes.empty()) return -1;
    FILE *file = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
    if (!file) return -1;
    int result = Read_Joint_Data(file, model);
    if (result == JOINT_READ_OK && Read_ACTIV_NADNAME(file) != 0) result = -2;
    fclose(file);
    return result;
  }
  int Check(FILE *document = nullptr, int level = 0, int messages = 0) {
    return Check_Joint_Data(&G(), 0, document, level, messages);
  }
  // A run on the document at detail level 1 (headings written).
  Joint_Check_Run Run(int messages = 0) {
    Joint_Check_Run run;
    Init_Joint_Check_Run(&run, &G(), 0, stream, 1, messages);
    return run;
  }

  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &Right() { return model->Geometry.Right_Side(); }
  Connection_Side &Left() { return model->Geometry.Left_Side(); }

private:
  int32_t saved_approvals_ = 0;
  int32_t saved_note_ = 0;
  int saved_pending_ = 0;
};

// ---- Entry and general corrections ----------------------------------------

TEST_F(DataCheckTest, NoBlockIsNoError) {
  EXPECT_EQ(Check_Joint_Data(nullptr, 0, stream, 1, 1), 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(DataCheckTest, HeadingOnlyWithDocumentAndDetailAboveZero) {
  New_Joint();
  Check(stream, 0);
  EXPECT_FALSE(Has("Datencheck"));
  Restart();
  Check(stream, 1);
  EXPECT_EQ(Text().rfind("╬HDatencheck\n", 0), 0u) << Show_Bytes(Text());
}

struct Contact_Case {
  int kind;
  int rule_edition;
  const char *annex;
  double share, expected;
};

TEST_F(DataCheckTest, ContactShareLimitsByConnectionRulesAndAnnex) {
  const Contact_Case cases[] = {
      {CONNECTION_WELDED, 0, "Deutschland", 0.95, 0.95},
      {CONNECTION_WELDED, 0, "Deutschland", 1.2, 1.0},
      {CONNECTION_WELDED, 1, "Deutschland", 0.95, 0.9},
      {CONNECTION_WELDED, 1, "EC-Standardparameter", 0.95, 0.95},
      {CONNECTION_FLANGE_ANGLES, 1, "Deutschland", 0.95, 0.9},
      {CONNECTION_FLANGE_ANGLES, 0, "Deutschland", 0.95, 0.95},
      {CONNECTION_END_PLATE, 0, "Deutschland", 0.95, 0.75},
      {CONNECTION_END_PLATE, 1, "EC-Standardparameter", 0.95, 0.75},
      {CONNECTION_COVER_PLATES, 1, "Deutschland", 0.8, 0.75},
      {CONNECTION_END_PLATE, 1, "Deutschland", 0.5, 0.5},
      {CONNECTION_WELDED, 1, "Deutschland", -0.2, 0.0},
  };
  New_Joint();
  for (const Contact_Case &c : cases) {
    Use_NAD(c.annex);
    Set_EC3_NAD_Version(c.rule_edition);
    Right().Connection_Kind = c.kind;
    Right().Contact_Share = c.share;
    Left().Contact_Share = c.share; // not present: untouched
    Apply_General_Check_Corrections(&G());
    EXPECT_NEAR(Right().Contact_Share, c.expected, TOL)
        << c.kind << " " << c.rule_edition << " " << c.annex << " " << c.share;
    EXPECT_DOUBLE_EQ(Left().Contact_Share, c.share);
  }
}

TEST_F(DataCheckTest, GroupReferenceFillerStrengthAndLStubReduction) {
  New_Joint();
  struct {
    double reduction, expected;
  } reductions[] = {{0.3, 0.5}, {0.5, 0.5}, {0.7, 0.7}, {0.9, 0.9}, {0.95, 0.9}};
  for (const auto &r : reductions) {
    G().L_Stub_Reduction = r.reduction;
    Apply_General_Check_Corrections(&G());
    EXPECT_DOUBLE_EQ(G().L_Stub_Reduction, r.expected) << r.reduction;
  }
  G().Group_Reference = 1;
  Apply_General_Check_Corrections(&G());
  EXPECT_EQ(G().Group_Reference, GROUP_REFERENCE_ALL);
  G().Group_Reference = 0;
  Apply_General_Check_Corrections(&G());
  EXPECT_EQ(G().Group_Reference, GROUP_REFERENCE_GOVERNING);

  // Filler metal G69: 770 N/mm² unless the strength is given.
  G().Filler_Metal = 2;
  G().Filler_Strength = 600;
  G().Filler_Strength_Given = 0;
  Apply_General_Check_Corrections(&G());
  EXPECT_DOUBLE_EQ(G().Filler_Strength, 770);
  G().Filler_Strength = 600;
  G().Filler_Strength_Given = 1;
  Apply_General_Check_Corrections(&G());
  EXPECT_DOUBLE_EQ(G().Filler_Strength, 600);
}

// ---- Normalisation by configuration ---------------------------------------

struct Angle_Case {
  int configuration, variant, kind;
  double beam_angle, haunch_angle;
  double expect_beam, expect_haunch; // NAN: not tested
};

TEST_F(DataCheckTest, BeamAngleLimitsByConfiguration) {
  const Angle_Case cases[] = {
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 75, 75, 70, NAN},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_WELDED, -80, -80, -70, NAN},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 30, 30, 30, NAN},
      {JOINT_BEAM_SPLICE, 1, CONNECTION_END_PLATE, 72, 72, 70, NAN},
      {JOINT_FRAME_CORNER, 2, CONNECTION_END_PLATE, -50, -50, -45, NAN},
      {JOINT_FRAME_CORNER, 2, CONNECTION_WELDED, 65, 65, 60, NAN},
      {JOINT_FRAME_CORNER, 3, CONNECTION_END_PLATE, -10, 5, 0, 0},
      {JOINT_FRAME_CORNER, 3, CONNECTION_WELDED, 70, 20, 60, 60},
      {JOINT_FRAME_CORNER, 1, CONNECTION_END_PLATE, 65, 65, 65, NAN},
      {JOINT_T_JOINT, 2, CONNECTION_END_PLATE, 75, 75, 70, 70},
      {JOINT_T_JOINT, 2, CONNECTION_END_PLATE, 0, 10, 0, 10},
  };
  for (const Angle_Case &c : cases) {
    New_Joint();
    G().Configuration = c.configuration;
    G().Variant = c.variant;
    Right().Connection_Kind = c.kind;
    Right().Beam_Angle = c.beam_angle;
    Right().Haunch_Angle = c.haunch_angle;
    Normalise_Joint_Configuration(&G());
    const std::string label = std::to_string(c.configuration) + "/" + std::to_string(c.variant) +
                              " " + std::to_string(c.beam_angle);
    EXPECT_NEAR(Right().Beam_Angle, c.expect_beam, TOL) << label;
    if (!std::isnan(c.expect_haunch)) {
      EXPECT_NEAR(Right().Haunch_Angle, c.expect_haunch, TOL) << label;
    }
  }
}

// The whole check keeps the limits: 75° in a beam-to-column joint leaves it
// with 70°.
TEST_F(DataCheckTest, WholeCheckLimitsTheBeamAngle) {
  New_Joint();
  Right().Beam_Angle = 75;
  Right().Haunch_Angle = 75;
  Check();
  EXPECT_NEAR(Right().Beam_Angle, 70, TOL);
  EXPECT_EQ(Right().Beam_Inclined, 1);
}

TEST_F(DataCheckTest, StiffenersThinnerThanTwoAndAHalfMillimetresAreSwitchedOff) {
  struct {
    double t;
    int on;
  } cases[] = {{2.0, 0}, {2.498, 0}, {2.5, 1}, {10.0, 1}, {0.0, 1}};
  for (const auto &c : cases) {
    New_Joint();
    G().Column.Transverse_Stiffeners = 1;
    G().Column.Transverse_Stiffener.t = c.t;
    Right().Transverse_Stiffeners = 1;
    Right().Transverse_Stiffener.t = c.t;
    Normalise_Joint_Configuration(&G());
    EXPECT_EQ(G().Column.Transverse_Stiffeners, c.on) << c.t;
    EXPECT_EQ(Right().Transverse_Stiffeners, c.on) << c.t;
  }
}

TEST_F(DataCheckTest, BeamToColumnJointHasNoDiagonalsStrapOrThermalLayer) {
  New_Joint();
  G().Sides = SIDES_BOTH;
  G().Column.Transverse_Stiffeners = 2;
  G().Column.Transverse_Stiffener.t = 10;
  G().Tension_Strap = 1;
  G().Head_Plate_Thickness = 15;
  G().Head_Plate_Effective = 1;
  for (Connection_Side *side : {&Right(), &Left()}) {
    side->Splice_End_Plate = 1;
    side->Thermal_Layer = 1;
    side->Connection_Stiffeners = 1;
  }
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Column.Transverse_Stiffeners, 1);
  EXPECT_EQ(G().Tension_Strap, 0);
  EXPECT_DOUBLE_EQ(G().Head_Plate_Thickness, 0);
  EXPECT_EQ(G().Head_Plate_Effective, 0);
  for (Connection_Side *side : {&Right(), &Left()}) {
    EXPECT_EQ(side->Splice_End_Plate, 0);
    EXPECT_EQ(side->Thermal_Layer, 0);
    // Two-sided joints take no intermediate stiffeners.
    EXPECT_EQ(side->Connection_Stiffeners, 0);
  }
}

TEST_F(DataCheckTest, BeamSpliceKeepsOneSideAndNormalisesByConnection) {
  New_Joint();
  G().Configuration = JOINT_BEAM_SPLICE;
  G().Sides = SIDES_BOTH;
  Right().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Right().Transfer_Parameter = 0.5;
  Right().Thermal_Layer = THERMAL_LAYER_APPROVAL_2029;
  G().Intermediate_Plate.t = 10;
  Thermal_Layer_Approvals = 0;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Sides, SIDES_RIGHT);
  EXPECT_EQ(Right().Connection_Kind, CONNECTION_END_PLATE);
  EXPECT_DOUBLE_EQ(G().Intermediate_Plate.t, 0);
  EXPECT_DOUBLE_EQ(Right().Transfer_Parameter, 0);
  EXPECT_EQ(Right().Thermal_Layer, THERMAL_LAYER_APPROVAL_2016);

  // Cover plates: no web plates, stiffeners or angles; no rib.
  Right().Connection_Kind = CONNECTION_COVER_PLATES;
  Right().Web_Plate_Count = 1;
  Right().Transverse_Stiffeners = 1;
  Right().Beam_Angle = 5;
  Right().Haunch_Angle = 8;
  Right().Rib = 1;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(Right().Web_Plate_Count, 0);
  EXPECT_EQ(Right().Transverse_Stiffeners, 0);
  EXPECT_DOUBLE_EQ(Right().Beam_Angle, 0);
  EXPECT_DOUBLE_EQ(Right().Haunch_Angle, 0);
  EXPECT_EQ(Right().Rib, 0);
}

TEST_F(DataCheckTest, DiagonalFrameCornerLosesStrapHeadPlateStiffenersAndRib) {
  New_Joint(154);
  G().Configuration = JOINT_FRAME_CORNER;
  G().Variant = VARIANT_DIAGONAL;
  G().Tension_Strap = 1;
  G().Head_Plate_Thickness = 15;
  G().Head_Plate_Effective = 1;
  G().Column.Transverse_Stiffeners = 2;
  G().Column.Web_Plate_Count = 1;
  Right().Rib = 1;
  Right().Connection_Kind = CONNECTION_WELDED;
  G().Intermediate_Plate.t = 0;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Tension_Strap, 0);
  EXPECT_EQ(G().Head_Plate_Effective, 0);
  EXPECT_DOUBLE_EQ(G().Head_Plate_Thickness, 0);
  EXPECT_EQ(G().Column.Transverse_Stiffeners, 0);
  EXPECT_EQ(G().Column.Web_Plate_Count, 0);
  EXPECT_EQ(Right().Rib, 0);
  EXPECT_EQ(Right().Weld_Mode, WELD_MODE_DIAGONAL);
  // The welded diagonal connection takes an intermediate plate of the web's
  // thickness (HE 280 A: 8 mm).
  EXPECT_NEAR(G().Intermediate_Plate.t, 8, CAT);
}

TEST_F(DataCheckTest, FrameCornerEnteredOnTheLeftCopiesItsSideOntoTheRight) {
  New_Joint(154);
  G().Sides = SIDES_LEFT;
  Left().Edge_Eo = 66;
  Left().End_Plate.t = 25;
  Left().Row_Count = 4;
  Left().Row_Spacing[2] = 123;
  Left().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Left().Bolts_Per_Row = 4;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Sides, SIDES_LEFT);
  EXPECT_EQ(Left().Connection_Kind, CONNECTION_END_PLATE);
  EXPECT_EQ(Left().Bolts_Per_Row, 2);
  for (Connection_Side *side : {&Left(), &Right()}) {
    EXPECT_DOUBLE_EQ(side->Edge_Eo, 66);
    EXPECT_DOUBLE_EQ(side->End_Plate.t, 25);
    EXPECT_EQ(side->Row_Count, 4);
    EXPECT_DOUBLE_EQ(side->Row_Spacing[2], 123);
    EXPECT_EQ(side->Connection_Kind, CONNECTION_END_PLATE);
  }
  // Both sides of a frame corner become the right side, and so does a side
  // word of a damaged file (no side record beyond the two is touched).
  for (int sides : {int(SIDES_BOTH), 7, -1}) {
    G().Sides = sides;
    Right().Edge_Eo = 77 + sides;
    Normalise_Joint_Configuration(&G());
    EXPECT_EQ(G().Sides, SIDES_RIGHT) << sides;
    EXPECT_DOUBLE_EQ(Left().Edge_Eo, 77 + sides) << sides;
  }
}

TEST_F(DataCheckTest, TJointSidesFollowTheVariant) {
  New_Joint(154);
  G().Configuration = JOINT_T_JOINT;
  for (int variant : {int(VARIANT_DIAGONAL), 0}) {
    G().Variant = variant;
    G().Sides = SIDES_RIGHT;
    G().Tension_Strap = 1;
    Normalise_Joint_Configuration(&G());
    EXPECT_EQ(G().Variant, VARIANT_VERTICAL) << variant;
    EXPECT_EQ(G().Sides, SIDES_BOTH) << variant;
    EXPECT_EQ(G().Tension_Strap, 0) << variant;
  }

  G().Variant = VARIANT_HORIZONTAL;
  G().Column.Web_Plate_Count = 1;
  G().Tension_Plate_Weld_Flange = 5;
  Right().Connection_Kind = CONNECTION_WELDED;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Sides, SIDES_RIGHT);
  EXPECT_EQ(Right().Haunch_Both_Sides, 1);
  EXPECT_EQ(Right().Weld_Mode, WELD_MODE_DIAGONAL);
  EXPECT_EQ(G().Column.Web_Plate_Count, 0);
  EXPECT_DOUBLE_EQ(G().Tension_Plate_Weld_Flange, 0);
  // A straight welded beam of the horizontal variant takes ribs on both sides.
  EXPECT_EQ(Right().Rib_Position, RIB_BOTH);
}

TEST_F(DataCheckTest, TJointHeadPlateNeedsStiffenersAndEndPlatesOnBothSides) {
  New_Joint(154);
  G().Configuration = JOINT_T_JOINT;
  G().Variant = VARIANT_VERTICAL;
  G().Sides = SIDES_BOTH;
  G().Column.Transverse_Stiffeners = 1;
  G().Column.Transverse_Stiffener.t = 12;
  G().Head_Plate_Thickness = 15;
  G().Head_Plate_Effective = 1;
  G().Tension_Plate_Weld_Flange = 20;
  G().Tension_Plate_Weld_Web = 10;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Head_Plate_Effective, 1);
  EXPECT_DOUBLE_EQ(G().Tension_Plate_Weld_Flange, 15);
  EXPECT_DOUBLE_EQ(G().Tension_Plate_Weld_Web, 10);

  Left().Connection_Kind = CONNECTION_WELDED;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Head_Plate_Effective, 0);
  EXPECT_DOUBLE_EQ(G().Head_Plate_Thickness, 0);

  // Without column stiffeners the head plate stays only between end plates,
  // and never effective.
  Left().Connection_Kind = CONNECTION_END_PLATE;
  G().Column.Transverse_Stiffeners = 0;
  G().Head_Plate_Thickness = 15;
  G().Head_Plate_Effective = 1;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Head_Plate_Effective, 0);
  EXPECT_DOUBLE_EQ(G().Head_Plate_Thickness, 15);
}

// Frame corner of the new joint in mode 154: HE 280 A beam and column (t_f
// 13, t_w 8, b 280), end plate 20 mm with h_p,o 20, column stiffeners 13 mm.
TEST_F(DataCheckTest, FrameCornerTensionStrapSetsOverhangWidthAndWelds) {
  New_Joint(154);
  ASSERT_EQ(G().Configuration, JOINT_FRAME_CORNER);
  G().Variant = VARIANT_VERTICAL;
  G().Tension_Strap = 1;
  G().Tension_Plate_Weld_Flange = 20;
  G().Tension_Plate_Weld_Web = 10;
  Normalise_Joint_Configuration(&G());
  EXPECT_EQ(G().Head_Plate_Effective, 1);
  EXPECT_NEAR(Right().End_Plate_Overhang_Top, -0.8 * 13, CAT);
  EXPECT_NEAR(G().Strap_Width, 280, CAT);
  EXPECT_NEAR(G().Tension_Plate_Weld_Flange, 13, CAT); // column t_fu
  EXPECT_NEAR(G().Tension_Plate_Weld_Web, 8, CAT);     // column t_w
  // An inclined beam: h_p,o = -max(0.8 t_fb, tan α_b t_p) = -tan 40° · 20.
  Right().Beam_Angle = 40;
  Right().Haunch_Angle = 40;
  Right().Beam_Inclined = 1;
  Normalise_Joint_Configuration(&G());
  EXPECT_NEAR(Right().End_Plate_Overhang_Top, -tan(40 * 0.017453292519943295) * 20, 1e-9);

  // Horizontal variant: the strap lies on the column's flange.
  New_Joint(154);
  G().Variant = VARIANT_HORIZONTAL;
  G().Tension_Strap = 1;
  G().Tension_Plate_Weld_Flange = 20;
  G().Tension_Plate_Weld_Web = 10;
  Normalise_Joint_Configuration(&G());
  EXPECT_NEAR(Right().End_Plate_Overhang_Top, -0.8 * 13, CAT);
  EXPECT_EQ(Right().Strap_Mode, STRAP_MODE_HORIZONTAL_STRAP);
  EXPECT_NEAR(G().Strap_Width, 280, CAT);
  EXPECT_NEAR(G().Tension_Plate_Weld_Flange, 13, CAT); // beam t_fo
  EXPECT_NEAR(G().Tension_Plate_Weld_Web, 8, CAT);     // beam t_w
}

// A head plate without strap: an end plate whose top overhang reaches past
// the column stiffener makes it effective; otherwise it becomes the
// stiffener and its welds follow.
TEST_F(DataCheckTest, FrameCornerHeadPlateEffectiveOnlyBeyondTheStiffener) {
  struct {
    double overhang, t_k;
    int effective;
    double expect_t_k;
  } cases[] = {{10, 15, 1, 15}, {20, 15, 0, 13}, {14.9, 15, 1, 15}, {15, 15, 0, 13}};
  for (const auto &c : cases) {
    New_Joint(154);
    G().Variant = VARIANT_VERTICAL;
    Right().End_Plate_Overhang_Top = c.overhang;
    G().Head_Plate_Thickness = c.t_k;
    G().Head_Plate_Effective = 0;
    G().Tension_Plate_Weld_Flange = 20;
    Normalise_Joint_Configuration(&G());
    EXPECT_EQ(G().Head_Plate_Effective, c.effective) << c.overhang;
    EXPECT_NEAR(G().Head_Plate_Thickness, c.expect_t_k, CAT) << c.overhang;
    EXPECT_NEAR(G().Tension_Plate_Weld_Flange, c.effective ? 20 : 13, CAT) << c.overhang;
  }
}

// ---- Profiles, cover plates, column ----------------------------------------

TEST_F(DataCheckTest, ProfileFamiliesOfColumnBeamAndAngle) {
  New_Joint();
  Init_Profile_Flat_100x10(&G().Column.Profile);
  Joint_Check_Run run = Run();
  EXPECT_EQ(Check_Joint_Profile_Families(&run), 1);
  EXPECT_EQ(run.Error, 1);
  EXPECT_EQ(Text(), "Stützenprofil: Es sind nur Doppel-T-Profile zugelassen!\n");

  Restart();
  Init_Profile_HE280A(&G().Column.Profile);
  Right().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Init_Profile_IPE200(&Right().Angle);
  Init_Profile_Flat_100x10(&Right().Beam);
  run = Run();
  EXPECT_EQ(Check_Joint_Profile_Families(&run), 0);
  EXPECT_EQ(Check_Side_Beam_Parts(&run, SIDE_RIGHT), 1);
  EXPECT_TRUE(Has("Trägerprofil: Es sind nur Doppel-T-Profile zugelassen!\n"));
  EXPECT_TRUE(Has("Winkelprofil: Es sind nur L-Profile zugelassen!\n"));
}

TEST_F(DataCheckTest, CoverPlateSpliceOfFlatsNeedsWebCoverPlates) {
  New_Joint(165);
  ASSERT_TRUE(Is_Cover_Plate_Splice(&G()));
  Init_Profile_Flat_100x10(&Right().Beam);
  Init_Profile_Flat_100x10(&Left().Beam);
  G().Cover_Web.Present = 0;
  Joint_Check_Run run = Run(1);
  EXPECT_EQ(Check_Joint_Profile_Families(&run), 0);
  EXPECT_EQ(Check_Cover_Plate_Splice(&run), 1);
  EXPECT_TRUE(Has("Laschenstoß: keine Laschen vorhanden!\n"));
  EXPECT_NE(std::string(ZekGetMessageLog()).find("Laschenstoß: keine Laschen vorhanden!"),
            std::string::npos);
  EXPECT_EQ(G().Cover_Top.Present, 0);
  EXPECT_EQ(G().Cover_Bottom.Present, 0);
  EXPECT_EQ(G().Contact_Compression, 0);

  Restart();
  G().Cover_Web.Present = 1;
  run = Run();
  Check_Cover_Plate_Splice(&run);
  EXPECT_FALSE(Has("keine Laschen"));
}

TEST_F(DataCheckTest, CoverPlateSpliceGapOffsetsAndContact) {
  New_Joint(165);
  G().Beam_Gap = 25;
  G().Check_Bolt_Spacing = BOLT_SPACING_ONLY;
  G().Contact_Compression = 1;
  Right().Beam_Angle = 3;
  Right().Axis_Angle = 3;
  Joint_Check_Run run = Run();
  Check_Cover_Plate_Splice(&run);
  EXPECT_DOUBLE_EQ(G().Beam_Gap, 20);
  EXPECT_EQ(G().Check_Bolt_Spacing, BOLT_SPACING_WITH_T_STUB);
  EXPECT_DOUBLE_EQ(Right().Beam_Angle, 0);
  EXPECT_DOUBLE_EQ(Right().Axis_Angle, 0);
  EXPECT_EQ(G().Contact_Compression, 1); // equal beams, flange plates present

  // Web plates on the system line halfway between the beam axes.
  G().Beam_Centred = 0;
  G().Splice_Top_Offset = 30;
  G().Web_Cover_Position = WEB_COVER_ON_SYSTEM_LINE;
  Check_Cover_Plate_Splice(&run);
  EXPECT_DOUBLE_EQ(G().Web_Cover_Offset, 15);
  G().Beam_Centred = 1;
  Check_Cover_Plate_Splice(&run);
  EXPECT_DOUBLE_EQ(G().Splice_Top_Offset, 0);
  EXPECT_DOUBLE_EQ(G().Web_Cover_Offset, 0);

  // On the web of the beam with the smaller straight web: HE 280 A has
  // r + t_f + d_c/2 = 24 + 13 + 98 = 135 = z_s, its web centre lies on its
  // axis; the second beam HE 240 A (d_c 164) with its axis 30 mm lower has
  // 12 + 30 + 82 - 115 + 21 = 30.
  G().Web_Cover_Position = WEB_COVER_ON_BEAM;
  Check_Cover_Plate_Splice(&run);
  EXPECT_NEAR(G().Web_Cover_Offset, 0, CAT);
  Init_Catalogue_Profile(&Left().Beam, PROFILE_TYPE_H, "HE240A");
  G().Beam_Centred = 0;
  G().Splice_Top_Offset = 30;
  Check_Cover_Plate_Splice(&run);
  EXPECT_NEAR(G().Web_Cover_Offset, 30, CAT);

  // Without top flange plates the top flanges must overlap: with both axes
  // on one line the top edges of HE 280 A and HE 240 A differ by 135 - 115 =
  // 20 mm > t_f.
  G().Splice_Top_Offset = 0;
  G().Cover_Top.Present = 0;
  G().Contact_Compression = 1;
  Check_Cover_Plate_Splice(&run);
  EXPECT_EQ(G().Contact_Compression, 0);
  // Shifted by 20 mm the top flanges lie level again; the bottom flanges
  // (with their plates present) do not matter.
  G().Splice_Top_Offset = -20;
  G().Contact_Compression = 1;
  Check_Cover_Plate_Splice(&run);
  EXPECT_EQ(G().Contact_Compression, 1);
}

// The data check refuses a bolt pattern the plates cannot hold, whether or
// not the spacings are checked. The fixture with 1999 rows per beam and
// flange side at the top flange: its M16 (d0 = 18: e >= 21.6, p2 >= 43.2
// mm) fits 1 + floor((100 - 2·21.599)/43.199) = 2 lines on the inner plates
// of 100 mm. Two lines at the minimum distances pass (e22 = 100 - 21.6 -
// 43.2 = 35.2 mm); a third does not. The bottom flange equal to the top one
// is not named twice.
TEST_F(DataCheckTest, CoverPlateBoltPatternBeyondThePlates) {
  Use_Application(165);
  ASSERT_EQ(Read_Fixture("coverplate_rows1999_165_01.INP"), JOINT_READ_OK);
  const std::string line =
      std::string(
          "Gurtlasche oben: Anzahl der Schraubenreihen n╬\\r2╬r = 1999 > max n╬\\r2╬r = 2 ") +
      Verdict_Red_Mark() + "\n";
  for (int spacing : {BOLT_SPACING_WITH_T_STUB, BOLT_SPACING_OFF}) {
    SCOPED_TRACE(spacing);
    Restart();
    G().Check_Bolt_Spacing = spacing;
    G().Cover_Bottom = G().Cover_Top;
    EXPECT_EQ(Check(stream, 1), 1);
    const std::string text = Text();
    if (spacing == BOLT_SPACING_OFF)
      EXPECT_NE(text.find("n╬\\r2╬r = 1999 > max n╬\\r2╬r = 50 "), std::string::npos) << text;
    else
      EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find("Gurtlasche unten: Anzahl"), std::string::npos) << text;
  }

  for (int lines : {2, 3}) {
    SCOPED_TRACE(lines);
    Restart();
    G().Check_Bolt_Spacing = BOLT_SPACING_WITH_T_STUB;
    for (Cover_Plate_Bolt_Group *g : {&G().Cover_Top.Left_Bolts, &G().Cover_Top.Right_Bolts}) {
      g->n_2 = lines;
      g->e2 = 21.6;
      g->p2 = 43.2;
    }
    G().Cover_Bottom = G().Cover_Top;
    EXPECT_EQ(Check(stream, 1), lines == 2 ? 0 : 1);
    EXPECT_EQ(Has("Anzahl der Schraubenreihen"), lines == 3);
  }
}

struct Free_End_Case {
  int configuration, variant, kind;
  double e_o, h_po, e1, expected;
};

TEST_F(DataCheckTest, FreeColumnEndByConfigurationAndConnection) {
  const Free_End_Case cases[] = {
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 40, 80, 0.3, 0},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 40, 80, 0.5, 0},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 40, 80, 20, 40},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, 40, 80, 100, 100},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_WELDED, 40, 80, 0.05, 0},
      {JOINT_BEAM_TO_COLUMN, 1, CONNECTION_WELDED, 40, 80, 50, 50},
      {JOINT_BEAM_SPLICE, 1, CONNECTION_END_PLATE, 40, 80, 100, 0},
      {JOINT_BEAM_SPLICE, 1, CONNECTION_WELDED, 40, 80, 100, 0},
      {JOINT_FRAME_CORNER, 1, CONNECTION_END_PLATE, 70, 20, 0, 70},
      {JOINT_FRAME_CORNER, 2, CONNECTION_END_PLATE, 70, 20, 0, 70},
      {JOINT_FRAME_CORNER, 3, CONNECTION_END_PLATE, 70, 20, 50, 0},
      {JOINT_FRAME_CORNER, 1, CONNECTION_WELDED, 70, 20, 50, 0},
      {JOINT_T_JOINT, 1, CONNECTION_END_PLATE, 40, 80, 0, 40},
      {JOINT_T_JOINT, 1, CONNECTION_END_PLATE, 100, 20, 0, 80},
      {JOINT_T_JOINT, 1, CONNECTION_WELDED, 40, 80, 0, 0.1},
      {JOINT_T_JOINT, 2, CONNECTION_END_PLATE, 40, 20, 60, 0},
  };
  for (const Free_End_Case &c : cases) {
    New_Joint();
    G().Configuration = c.configuration;
    G().Variant = c.variant;
    G().Sides = SIDES_RIGHT;
    Right().Connection_Kind = c.kind;
    Right().Edge_Eo = c.e_o;
    Right().End_Plate_Overhang_Top = c.h_po;
    Right().Edge_E1_Column = c.e1;
    Joint_Check_Run run;
    Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
    Check_Joint_Column_Parts(&run);
    EXPECT_NEAR(Right().Edge_E1_Column, c.expected, TOL)
        << c.configuration << "/" << c.variant << " kind " << c.kind << " e1' " << c.e1;
  }
}

struct Two_Sided_Case {
  int right_kind, left_kind;
  double h_po_right, h_po_left, d, e1_right;
  double expect_right, expect_left;
};

// Two-sided beam-to-column joints, first rows e_o 40 on both sides: the left
// free end follows from the right one over the same column top.
TEST_F(DataCheckTest, TwoSidedFreeColumnEndsAgreeOverTheColumnTop) {
  const int E = CONNECTION_END_PLATE, W = CONNECTION_WELDED;
  const Two_Sided_Case cases[] = {
      {E, E, 80, 80, 0, 200, 200, 200},
      {E, E, 80, 80, 30, 200, 200, 230},
      {E, E, 20, 80, 0, 200, 200, 140},
      // Left first row above the right one's free end: right from left.
      {E, E, 20, 80, 0, 45, 100, 40},
      {E, W, 80, 0, 10, 200, 200, 250},
      {E, W, 80, 0, 10, 30, 40, 90},
      {W, E, 0, 80, 0, 100, 100, 60},
      {W, E, 0, 80, 0, 50, 0, 0},
      {W, W, 0, 0, -20, 100, 100, 80},
      {W, W, 0, 0, -150, 100, 0, 0},
      {E, E, 80, 80, 0, 0, 0, 0},
  };
  for (const Two_Sided_Case &c : cases) {
    New_Joint();
    G().Sides = SIDES_BOTH;
    G().Beam_Top_Offset = c.d;
    Right().Connection_Kind = c.right_kind;
    Left().Connection_Kind = c.left_kind;
    Right().Edge_Eo = Left().Edge_Eo = 40;
    Right().End_Plate_Overhang_Top = c.h_po_right;
    Left().End_Plate_Overhang_Top = c.h_po_left;
    Right().Edge_E1_Column = c.e1_right;
    Left().Edge_E1_Column = 999;
    Joint_Check_Run run;
    Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
    Check_Joint_Column_Parts(&run);
    const std::string label = std::to_string(c.right_kind) + std::to_string(c.left_kind) + " d " +
                              std::to_string(c.d) + " e1' " + std::to_string(c.e1_right);
    EXPECT_NEAR(Right().Edge_E1_Column, c.expect_right, TOL) << label;
    EXPECT_NEAR(Left().Edge_E1_Column, c.expect_left, TOL) << label;
  }
}

TEST_F(DataCheckTest, IntermediateStiffenersOfTheColumn) {
  New_Joint();
  Column_Part &column = G().Column;
  column.Transverse_Stiffeners = 1;
  column.Transverse_Stiffener.t = 10;
  column.Stiffener_Cut_Out = 20;
  Right().Connection_Stiffeners = 1;
  Right().Intermediate_Stiffener_Thickness = 10;
  Right().Intermediate_Stiffener_Distance = 100;
  // HE 280 A: 270 - 2·13 = 244 between the flanges.
  Right().Intermediate_Stiffener_Length = 300;
  Joint_Check_Run run;
  Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
  Check_Joint_Column_Parts(&run);
  EXPECT_NEAR(Right().Intermediate_Stiffener_Length, 244, CAT);
  EXPECT_EQ(Right().Intermediate_Stiffeners, 1);

  Right().Intermediate_Stiffener_Length = 30; // below both cut-outs
  Check_Joint_Column_Parts(&run);
  EXPECT_DOUBLE_EQ(Right().Intermediate_Stiffener_Length, 0);
  EXPECT_EQ(Right().Intermediate_Stiffeners, 1);

  Right().Intermediate_Stiffener_Thickness = 2;
  Check_Joint_Column_Parts(&run);
  EXPECT_EQ(Right().Connection_Stiffeners, 0);
  EXPECT_EQ(Right().Intermediate_Stiffeners, 0);
}

// A welded frame corner: the head plate (20 mm) is thicker than beam and
// column flanges (13 mm), so its welds may not exceed 13 mm unless they
// penetrate the plate fully.
TEST_F(DataCheckTest, TensionPlateWeldsAgainstTheThinnestPlate) {
  struct {
    int configuration;
    double flange_weld, web_weld;
    const char *line;
  } cases[] = {
      {JOINT_FRAME_CORNER, 16, 10,
       "Schweißnaht am Zugblech a╬\\z,f╬r = 16.0 mm > Blechdicke min(t╬\\z╬r, t╬\\c,fo╬r, "
       "t╬\\b,fo╬r) = 13.00 mm "},
      {JOINT_FRAME_CORNER, 10, 14,
       "Schweißnaht am Zugblech a╬\\z,w╬r = 14.0 mm > Blechdicke min(t╬\\z╬r, t╬\\c,fo╬r, "
       "t╬\\b,fo╬r) = 13.00 mm "},
      {JOINT_T_JOINT, 16, 10,
       "Schweißnaht am Stützenkopfblech a╬\\z,f╬r = 16.0 mm > Blechdicke min(t╬\\z╬r, "
       "t╬\\c,fo╬r, t╬\\b,fo╬r) = 13.00 mm "},
      {JOINT_FRAME_CORNER, 20, 13, nullptr},
  };
  for (const auto &c : cases) {
    Restart();
    ZekClearMessageLog();
    New_Joint(154);
    G().Configuration = c.configuration;
    G().Variant = VARIANT_VERTICAL;
    G().Sides = c.configuration == JOINT_T_JOINT ? SIDES_BOTH : SIDES_RIGHT;
    Right().Connection_Kind = CONNECTION_WELDED;
    Left().Connection_Kind = CONNECTION_END_PLATE;
    G().Column.Transverse_Stiffener.t = 20;
    G().Tension_Plate.t = 20;
    Normalise_Joint_Configuration(&G());
    G().Tension_Plate_Weld_Flange = c.flange_weld;
    G().Tension_Plate_Weld_Web = c.web_weld;
    Joint_Check_Run run = Run(1);
    EXPECT_EQ(Check_Joint_Column_Parts(&run), c.line ? 1 : 0) << c.flange_weld;
    if (c.line) {
      EXPECT_TRUE(Has(std::string(c.line) + Verdict_Red_Mark() + "\n")) << Show_Bytes(Text());
      const std::string word = c.configuration == JOINT_T_JOINT ? "Stützenkopf" : "Zug";
      EXPECT_NE(
          std::string(ZekGetMessageLog()).find("Schweißnaht am " + word + "blech überprüfen!"),
          std::string::npos);
    } else {
      EXPECT_FALSE(Has("Schweißnaht am"));
    }
  }
}

TEST_F(DataCheckTest, BoltedBeamWebPlateTakesTheBeamSteel) {
  New_Joint();
  Right().Web_Plate_Count = 1;
  Right().Web_Plate.t = 0;
  Right().Web_Plate_Weld = 12;
  Right().Web_Plate.l = 500;
  Right().Transverse_Stiffeners = 1;
  Joint_Check_Run run;
  Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
  Check_Joint_Column_Parts(&run);
  EXPECT_NEAR(Right().Web_Plate_Weld, 8, CAT); // HE 280 A t_w
  EXPECT_DOUBLE_EQ(Right().Web_Plate.l, 0);
  EXPECT_DOUBLE_EQ(Right().Web_Plate.material.design_fy, Right().Beam.material.design_fy);
}

// ---- Per side -------------------------------------------------------------

TEST_F(DataCheckTest, FlangeAnglesWidthAndGap) {
  New_Joint();
  Right().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Right().Beam_Angle = 5;
  Right().Haunch_Angle = 5;
  Right().Angle_Length = 0.5;
  Right().Angle_Gap = 12.5; // L 150 x 90 x 12
  Joint_Check_Run run = Run(1);
  EXPECT_EQ(Check_Side_Beam_Parts(&run, SIDE_RIGHT), 1);
  EXPECT_EQ(run.Side_Error, 1);
  EXPECT_DOUBLE_EQ(Right().Beam_Angle, 0);
  EXPECT_DOUBLE_EQ(Right().Haunch_Angle, 0);
  EXPECT_TRUE(Has(std::string("Flanschwinkel: Winkelbreite überprüfen ") + Verdict_Red_Mark()));
  EXPECT_TRUE(Has(std::string("Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels ") +
                  Verdict_Red_Mark()));
  const std::string boxes = ZekGetMessageLog();
  EXPECT_NE(boxes.find("Flanschwinkel: Winkelbreite überprüfen!"), std::string::npos);
  EXPECT_NE(boxes.find("Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!"),
            std::string::npos);

  Restart();
  Right().Angle_Length = 1.0;
  Right().Angle_Gap = 12.0;
  run = Run();
  EXPECT_EQ(Check_Side_Beam_Parts(&run, SIDE_RIGHT), 0);
  EXPECT_FALSE(Has("Flanschwinkel"));
}

TEST_F(DataCheckTest, HaunchWiderThanEverythingItMeets) {
  New_Joint();
  Right().Haunch_Length = 500;
  Right().Haunch_Angle = 10;
  Right().Haunch_Source = HAUNCH_FROM_INPUT;
  Right().Haunch_Flange_Width = 300;
  Joint_Check_Run run = Run(1);
  EXPECT_EQ(Check_Side_Beam_Parts(&run, SIDE_RIGHT), 1);
  EXPECT_TRUE(Has(std::string("Voutenbreite > 280.0 mm ") + Verdict_Red_Mark() + "\n"));
  EXPECT_NE(std::string(ZekGetMessageLog()).find("Voutenbreite > 280.0 mm!"), std::string::npos);

  // A wider end plate takes the haunch.
  Restart();
  Right().End_Plate.b = 300;
  run = Run();
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  EXPECT_FALSE(Has("Voutenbreite"));
}

struct Rib_Case {
  int kind, position;
  double length, cut_out, h_po, h_pu, e1, e_o;
  const char *finding; // null: none
};

TEST_F(DataCheckTest, TriangularRibAgainstOverhangsFreeEndAndCutOut) {
  const int E = CONNECTION_END_PLATE, W = CONNECTION_WELDED;
  const Rib_Case cases[] = {
      {E, RIB_TOP, 150, 0, 100, 20, 0, 40, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand"},
      {E, RIB_TOP, 90, 0, 100, 20, 0, 40, nullptr},
      {E, RIB_TOP, 150, 0, 0, 20, 300, 60, nullptr},
      {E, RIB_TOP, 150, 0, 0, 20, 200, 60, "Dreieckrippe: Blechlänge > freier Rand der Stütze"},
      {E, RIB_BOTTOM, 150, 0, 100, 100, 0, 40,
       "Dreieckrippe unten: Blechlänge > Stirnblechüberstand"},
      {E, RIB_BOTTOM, 150, 0, 100, 0, 0, 40, nullptr},
      {W, RIB_TOP, 150, 0, 0, 0, 100, 0, "Dreieckrippe: Blechlänge > freier Rand der Stütze"},
      {W, RIB_BOTTOM, 150, 0, 0, 0, 100, 0, nullptr},
      {W, RIB_BOTTOM, 20, 20, 0, 0, 0, 0, "Dreieckrippe: Blechlänge < Aussparung"},
      {W, RIB_BOTTOM, 20.002, 20, 0, 0, 0, 0, nullptr},
  };
  for (const Rib_Case &c : cases) {
    Restart();
    New_Joint();
    Connection_Side &side = Right();
    side.Connection_Kind = c.kind;
    side.Rib = 1;
    side.Rib_Position = c.position;
    side.Rib_Plate.t = 10;
    side.Rib_Plate.b = c.length; // at 45°
    side.Rib_Plate.l = c.length;
    side.Rib_Weld = 5;
    side.Rib_Cut_Out = c.cut_out;
    side.End_Plate_Overhang_Top = c.h_po;
    side.End_Plate_Overhang_Bottom = c.h_pu;
    side.Edge_E1_Column = c.e1;
    side.Edge_Eo = c.e_o;
    Joint_Check_Run run = Run();
    const int result = Check_Side_Beam_Parts(&run, SIDE_RIGHT);
    const std::string label = std::to_string(c.kind) + " " + std::to_string(c.position) + " l " +
                              std::to_string(c.length) + " " + Show_Bytes(Text());
    if (c.finding) {
      EXPECT_EQ(result, 1) << label;
      EXPECT_TRUE(Has(std::string(c.finding) + " " + Verdict_Red_Mark() + "\n")) << label;
    } else {
      EXPECT_EQ(result, 0) << label;
      EXPECT_FALSE(Has("Dreieckrippe")) << label;
    }
  }
}

TEST_F(DataCheckTest, RibWeldThroatAndConditionsOfTheNewerRules) {
  New_Joint();
  ASSERT_EQ(EC3_NAD_Version, 1);
  Connection_Side &side = Right();
  side.Rib = 1;
  side.Rib_Position = RIB_BOTTOM;
  side.End_Plate_Overhang_Bottom = 200;
  side.Rib_Plate.t = 8;
  side.Rib_Plate.b = 100;
  side.Rib_Plate.l = 100;
  side.Rib_Weld = 2;
  Joint_Check_Run run = Run();
  EXPECT_EQ(Check_Side_Beam_Parts(&run, SIDE_RIGHT), 0);
  EXPECT_DOUBLE_EQ(side.Rib_Weld, 3);
  EXPECT_TRUE(Has("Dreieckrippe: wirksame Nahtdicke a╬\\R╬r < 3.0 mm, wird auf a╬\\R╬r = 3.0 mm "
                  "gesetzt.\n"));
  EXPECT_FALSE(Has("Blechlänge/Blechbreite"));
  EXPECT_FALSE(Has("Blechdicke"));

  // Too thick: limited to the rib, silently.
  Restart();
  side.Rib_Weld = 12;
  run = Run();
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  EXPECT_DOUBLE_EQ(side.Rib_Weld, 8);
  EXPECT_FALSE(Has("Nahtdicke"));

  // Rib angle outside 30° to 45°, rib thinner than the beam web (8 mm, both
  // S235): conditions of EN 1993-1-8, no error.
  struct {
    double b, l, t;
    const char *line;
  } conditions[] = {
      {100, 50, 8, "Dreieckrippe: Blechlänge/Blechbreite < 0.58 "},
      {100, 150, 8, "Dreieckrippe: Blechlänge/Blechbreite > 1.0 "},
      {100, 70, 6, "Dreieckrippe: Blechdicke t╬\\R╬r = 6.0 mm < 8.0 mm "},
  };
  for (const auto &c : conditions) {
    Restart();
    EC3_Condition_Pending = 0;
    side.Rib_Plate.b = c.b;
    side.Rib_Plate.l = c.l;
    side.Rib_Plate.t = c.t;
    side.Rib_Weld = 4;
    run = Run();
    EXPECT_EQ(Check_Side_Beam_Parts(&run, SIDE_RIGHT), 0) << c.line;
    EXPECT_TRUE(Has(std::string(c.line) + Verdict_EC3_Condition() + "\n"))
        << c.line << Show_Bytes(Text());
    EXPECT_EQ(EC3_Condition_Pending, 1) << c.line;
  }
  // Under the 2005 rules the conditions are not examined.
  Restart();
  Set_EC3_NAD_Version(0);
  run = Run();
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  EXPECT_FALSE(Has("Blechdicke"));
}

TEST_F(DataCheckTest, EndPlateEdgeDistanceFitsBesideTheWeb) {
  New_Joint();
  // (280 - 8 - 37)/2 = 117.5 for M20 with its 37 mm washer.
  ASSERT_NEAR(Right().Bolt.d_p, 37, CAT);
  Right().Edge_E2 = 130;
  Joint_Check_Run run;
  Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  EXPECT_NEAR(Right().Edge_E2, 117.5, CAT);
  Right().Edge_E2 = 50;
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  EXPECT_DOUBLE_EQ(Right().Edge_E2, 50);
}

struct Layer_Case {
  double b_p, l_p, t_p, t_e;
  int error;
  const char *line;
  double expect_t_e;
};

// Thermal separating layer of the end-plate splice of mode 161, edge
// distance 10 mm all round.
TEST_F(DataCheckTest, ThermalLayerSizeAndThickness) {
  const char *size = "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten ";
  const char *length = "Die maximale Trennschichtlänge von 1200 mm ist überschritten, "
                       "Trennschicht muss mehrteilig eingebaut werden ";
  const char *thick = "Die Trennschichtdicke ist größer als die Stirnblechdicke ";
  const Layer_Case cases[] = {
      {1000, 1250, 20, 10, 0, length, 10}, {1250, 1000, 20, 10, 1, size, 10},
      {1250, 1250, 20, 10, 1, size, 10},   {1220, 1220, 20, 10, 0, nullptr, 10},
      {300, 500, 20, 25, 0, nullptr, 20},  {300, 500, 15, 18, 1, thick, 18},
      {300, 500, 25, 30, 0, nullptr, 25},  {300, 500, 15, 15, 0, nullptr, 15},
  };
  for (const Layer_Case &c : cases) {
    Restart();
    New_Joint(161);
    ASSERT_EQ(Right().Thermal_Layer, THERMAL_LAYER_APPROVAL_2029);
    Connection_Side &side = Right();
    side.End_Plate.b = c.b_p;
    side.End_Plate.l = c.l_p;
    side.End_Plate.t = c.t_p;
    side.Edge_E2 = 40;
    side.Thermal_Layer_Plate.t = c.t_e;
    side.Thermal_Layer_Plate.material.E = 3000;
    side.Thermal_Layer_Safety = 1.3;
    Joint_Check_Run run = Run();
    const std::string label = std::to_string(c.b_p) + " x " + std::to_string(c.l_p);
    EXPECT_EQ(Check_Side_Beam_Parts(&run, SIDE_RIGHT), c.error) << label << Show_Bytes(Text());
    EXPECT_NEAR(side.Thermal_Layer_Plate.b, c.b_p - 20, TOL) << label;
    EXPECT_NEAR(side.Thermal_Layer_Plate.l, c.l_p - 20, TOL) << label;
    EXPECT_NEAR(side.Thermal_Layer_Plate.t, c.expect_t_e, 0.001) << label;
    EXPECT_DOUBLE_EQ(side.Thermal_Layer_Plate.material.E, 0) << label;
    EXPECT_DOUBLE_EQ(side.Thermal_Layer_Safety, 1.0) << label;
    if (c.line) {
      const char *marker = c.line == length ? Verdict_Violet_Mark() : Verdict_Red_Mark();
      EXPECT_TRUE(Has(std::string(c.line) + marker + "\n")) << label << Show_Bytes(Text());
    } else {
      EXPECT_FALSE(Has("Trennschicht")) << label << Show_Bytes(Text());
    }
  }
}

// HE 200 B: t_f 15, t_w 9.
TEST_F(DataCheckTest, WeldedBeamSpliceButtWelds) {
  struct {
    int mode;
    double flange, web;
    int full;
    double expect_flange, expect_web;
  } cases[] = {
      {WELD_MODE_NORMAL, 5, 5, 1, 15, 9},
      {WELD_MODE_DIAGONAL, 20, 20, 0, 6, 3.6},
      {WELD_MODE_DIAGONAL, 5, 5, 0, 5, 5},
      {3, 15, 9, 0, 12, 3.6},
  };
  for (const auto &c : cases) {
    New_Joint();
    G().Configuration = JOINT_BEAM_SPLICE;
    Right().Connection_Kind = CONNECTION_WELDED;
    Init_Catalogue_Profile(&Right().Beam, PROFILE_TYPE_H, "HE200B");
    Right().Weld_Mode = c.mode;
    for (Weld_Record *w : {&Right().Weld_Flange_Top, &Right().Weld_Flange_Bottom}) w->a = c.flange;
    Right().Weld_Web.a = c.web;
    Normalise_Joint_Configuration(&G());
    Joint_Check_Run run;
    Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
    Check_Side_Beam_Parts(&run, SIDE_RIGHT);
    for (const Weld_Record *w : {&Right().Weld_Flange_Top, &Right().Weld_Flange_Bottom}) {
      EXPECT_EQ(w->type, WELD_BUTT) << c.mode;
      EXPECT_EQ(w->full_penetration, c.full) << c.mode;
      EXPECT_NEAR(w->a, c.expect_flange, CAT) << c.mode << " " << c.flange;
      EXPECT_DOUBLE_EQ(w->opening_angle, 0) << c.mode;
    }
    EXPECT_EQ(Right().Weld_Web.type, WELD_BUTT);
    EXPECT_NEAR(Right().Weld_Web.a, c.expect_web, CAT) << c.mode << " " << c.web;
  }
}

// End plate of the new joint (HE 280 A: t_f 13, t_w 8): fillet welds at 90°
// unless a throat fills the part, which makes it a full butt weld; an
// inclined beam turns the flange welds.
TEST_F(DataCheckTest, EndPlateWeldsByThroatAndBeamSlope) {
  New_Joint();
  Right().Weld_Flange_Top.a = 13;
  Right().Weld_Web.a = 5;
  Right().Weld_Flange_Bottom.a = 7;
  Right().Beam_Angle = 10;
  Right().Haunch_Angle = 10;
  Joint_Check_Run run;
  Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  const Weld_Record &top = Right().Weld_Flange_Top, &web = Right().Weld_Web,
                    &bottom = Right().Weld_Flange_Bottom;
  EXPECT_EQ(top.type, WELD_BUTT);
  EXPECT_EQ(top.full_penetration, 1);
  EXPECT_NEAR(top.a, 13, CAT);
  EXPECT_DOUBLE_EQ(top.opening_angle, 80);
  EXPECT_EQ(web.type, WELD_FILLET);
  EXPECT_EQ(web.full_penetration, 0);
  EXPECT_DOUBLE_EQ(web.opening_angle, 90);
  EXPECT_EQ(bottom.type, WELD_FILLET);
  EXPECT_DOUBLE_EQ(bottom.opening_angle, 100);

  // A haunch turns the bottom weld by the haunch slope: 90° + 10° + (25° - 10°).
  Right().Haunch_Length = 800;
  Right().Haunch_Angle = 25;
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  EXPECT_NEAR(Right().Weld_Flange_Bottom.opening_angle, 115, TOL);
}

// A straight frame corner (variants 1 and 2) loses the top flange weld of
// its right side, welded or bolted, and the document says so with the
// weld's label of the input list; the diagonal corner keeps it silently.
TEST_F(DataCheckTest, StraightFrameCornerClearsTheTopFlangeWeldWithALine) {
  const struct {
    int variant, kind;
    const char *line; // nullptr: no line
    double a;         // top flange weld after the check
  } cases[] = {
      {VARIANT_VERTICAL, CONNECTION_WELDED,
       "Rahmenecke: Schweißnaht am Trägerflansch oben wird auf a = 0 mm gesetzt, der Flansch "
       "schließt an Zugblech bzw. Kopfplatte an.\n",
       0},
      {VARIANT_VERTICAL, CONNECTION_END_PLATE, "Schweißnaht am Trägerflansch oben wird auf a = 0",
       0},
      {VARIANT_HORIZONTAL, CONNECTION_END_PLATE,
       "Schweißnaht am Stützenflansch links (oben) wird auf a = 0", 0},
      {VARIANT_DIAGONAL, CONNECTION_END_PLATE, nullptr, 6},
  };
  for (const auto &c : cases) {
    New_Joint(154);
    G().Variant = c.variant;
    Right().Connection_Kind = c.kind;
    Right().Weld_Flange_Top.a = 6;
    Normalise_Joint_Configuration(&G());
    Restart();
    Joint_Check_Run run = Run();
    Check_Side_Beam_Parts(&run, SIDE_RIGHT);
    EXPECT_DOUBLE_EQ(Right().Weld_Flange_Top.a, c.a) << c.variant << " " << c.kind;
    if (c.line)
      EXPECT_TRUE(Has(c.line)) << c.variant << " " << c.kind << "\n" << Show_Bytes(Text());
    else
      EXPECT_FALSE(Has("Rahmenecke:")) << c.variant << "\n" << Show_Bytes(Text());
  }
  // Without a document the weld is cleared all the same.
  New_Joint(154);
  Right().Weld_Flange_Top.a = 6;
  Normalise_Joint_Configuration(&G());
  Joint_Check_Run run;
  Init_Joint_Check_Run(&run, &G(), 0, nullptr, 0, 0);
  Check_Side_Beam_Parts(&run, SIDE_RIGHT);
  EXPECT_DOUBLE_EQ(Right().Weld_Flange_Top.a, 0);
}

// The line belongs to the right side: a beam-to-column joint, and a frame
// corner entered on the left (whose own record keeps its weld), write none.
TEST_F(DataCheckTest, TopFlangeWeldLineOnlyForTheRightSideOfAStraightCorner) {
  New_Joint(153);
  Right().Weld_Flange_Top.a = 6;
  Check(stream, 1);
  EXPECT_FALSE(Has("Rahmenecke:")) << Show_Bytes(Text());
  EXPECT_DOUBLE_EQ(Right().Weld_Flange_Top.a, 6);

  New_Joint(154);
  Copy_Connection_Side(&Right(), &Left());
  G().Sides = SIDES_LEFT;
  Left().Weld_Flange_Top.a = 6;
  Restart();
  Check(stream, 1);
  EXPECT_FALSE(Has("Rahmenecke:")) << Show_Bytes(Text());
  EXPECT_DOUBLE_EQ(Left().Weld_Flange_Top.a, 6);
}

// ---- The whole check -------------------------------------------------------

// HE 280 A beam: l_p = 80 + 270 + 20 = 370, e_u = 370 - 40 - 90 - 170 = 70.
TEST_F(DataCheckTest, NewBeamToColumnJointGetsItsEndPlateGeometryAndChecksClean) {
  New_Joint(153);
  EXPECT_NEAR(Right().End_Plate.l, 370, CAT);
  EXPECT_NEAR(Right().Edge_Eu, 70, CAT);
  EXPECT_EQ(Check(stream, 1), 0) << Show_Bytes(Text());
  EXPECT_EQ(Bytes().find(Verdict_Red_Mark()), std::string::npos) << Show_Bytes(Text());
}

// A second check finds nothing left to correct: the joint data file of a
// checked joint is written the same after every further read.
TEST_F(DataCheckTest, CheckedJointStaysAsItIs) {
  auto written = [this]() {
    std::string bytes;
    FILE *file = tmpfile();
    if (!file) return bytes;
    EXPECT_EQ(Write_Joint_Data(file, model), 0);
    bytes = Stream_Bytes(file);
    fclose(file);
    return bytes;
  };
  for (int application : {153, 154, 161, 165}) {
    New_Joint(application);
    const int horizontal = G().Configuration == JOINT_FRAME_CORNER && G().Variant == 2;
    Check_Joint_Data(&G(), horizontal, nullptr, 0, 0);
    const std::string once = written();
    Check_Joint_Data(&G(), horizontal, nullptr, 0, 0);
    EXPECT_EQ(written(), once) << application;
  }
  const struct {
    const char *name;
    int application;
  } fixtures[] = {{"endplate_153_01.INP", 153},
                  {"coverplate_165_01.INP", 165},
                  {"framecorner_154_01.INP", 154}};
  for (const auto &f : fixtures) {
    Use_Application(f.application);
    Set_Thermal_Layer_Approvals(f.application);
    ASSERT_EQ(Read_Fixture(f.name), JOINT_READ_OK) << f.name;
    const std::string once = written();
    const int horizontal = G().Configuration == JOINT_FRAME_CORNER && G().Variant == 2;
    Check_Joint_Data(&G(), horizontal, nullptr, 0, 0);
    EXPECT_EQ(written(), once) << f.name;
  }
}

// A joint file the program wrote reads back to the same bytes. The older
// end-plate joint read as a frame corner loses its right top flange weld
// (8 mm, 85 degrees in the file); the cleared weld takes the plain fillet
// angle of 90 degrees at once, not only on the next read. The new joint
// with a thermal layer and no end plate length in the file sizes the layer
// from the derived plate, 280 x 370 less the 10 mm edge all round.
TEST_F(DataCheckTest, WrittenRegressionJointsReadBackToTheSameBytes) {
  auto written = [this]() {
    std::string bytes;
    FILE *file = tmpfile();
    if (!file) return bytes;
    EXPECT_EQ(Write_Joint_Data(file, model), 0);
    bytes = Stream_Bytes(file);
    fclose(file);
    return bytes;
  };
  // The joint data alone, as a file of an older version holds it.
  auto read = [this](std::string bytes) {
    FILE *file = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
    if (!file) return -1;
    const int result = Read_Joint_Data(file, model);
    fclose(file);
    return result;
  };
  const struct {
    const char *name;
    int application;
  } cases[] = {{"regressions/endplate_h19_v37_01.INP", 154},
               {"regressions/new_joint_165.INP", 161}};
  for (const auto &c : cases) {
    Use_Application(c.application);
    Set_Thermal_Layer_Approvals(c.application);
    ASSERT_EQ(read(Read_File_Bytes(FIXTURES + c.name)), JOINT_READ_OK) << c.name;
    const std::string once = written();
    ASSERT_EQ(read(once), JOINT_READ_OK) << c.name;
    EXPECT_EQ(written(), once) << c.name;
  }
  Use_Application(154);
  ASSERT_EQ(read(Read_File_Bytes(FIXTURES + "regressions/endplate_h19_v37_01.INP")), JOINT_READ_OK);
  for (const Connection_Side *side : {&Right(), &Left()}) {
    EXPECT_DOUBLE_EQ(side->Weld_Flange_Top.a, 0);
    EXPECT_DOUBLE_EQ(side->Weld_Flange_Top.opening_angle, 90);
    EXPECT_EQ(side->Weld_Flange_Top.type, WELD_FILLET);
    EXPECT_DOUBLE_EQ(side->Weld_Flange_Bottom.a, 8);
    EXPECT_DOUBLE_EQ(side->Weld_Flange_Bottom.opening_angle, 95);
  }
  Use_Application(161);
  Set_Thermal_Layer_Approvals(161);
  ASSERT_EQ(read(Read_File_Bytes(FIXTURES + "regressions/new_joint_165.INP")), JOINT_READ_OK);
  EXPECT_NEAR(Right().End_Plate.l, 370, CAT);
  EXPECT_NEAR(Right().Thermal_Layer_Plate.b, 260, TOL);
  EXPECT_NEAR(Right().Thermal_Layer_Plate.l, 350, CAT);
}

// Fixture (a), the end-plate joint of mode 153, checks clean as the
// verification driver runs it; made two-sided with a welded left beam and a
// triangular rib on the right that is too long for the top overhang of 90 mm,
// shorter than its cut-out, too slender and thinner than the IPE 400 web, its
// "Datencheck" section reports the rib and closes the clean left side with
// "ok".
TEST_F(DataCheckTest, DatencheckSectionOfAJointWithSeveralFindings) {
  Use_Application(153);
  Set_Thermal_Layer_Approvals(153);
  ASSERT_EQ(Read_Fixture("endplate_153_01.INP"), JOINT_READ_OK);
  Apply_Application_Defaults(model);
  ASSERT_EQ(Check(), 0);
  EXPECT_EQ(Check(stream, 1), 0) << Show_Bytes(Text());
  EXPECT_EQ(Bytes().find(Verdict_Red_Mark()), std::string::npos) << Show_Bytes(Text());

  Restart();
  G().Sides = SIDES_BOTH;
  Copy_Connection_Side(&Right(), &Left());
  Left().Connection_Kind = CONNECTION_WELDED;
  Connection_Side &side = Right();
  side.Rib = 1;
  side.Rib_Position = RIB_TOP;
  side.Rib_Plate.t = 6;
  side.Rib_Plate.b = 60;
  side.Rib_Plate.l = 150;
  side.Rib_Cut_Out = 160;
  side.Rib_Weld = 2;
  Apply_Application_Defaults(model);
  Check();
  EXPECT_EQ(Check(stream, 1), 1);
  Expect_Golden(Bytes(), "anschluss/data_check_two_sided.txt");
}

} // namespace
