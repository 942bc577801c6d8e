// Initialisation of a joint, the product variants, the option presets and
// the defaults of a new joint per product mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Fixture for the tests below. Thermal_Layer_Approvals is a process-wide flag that several of them
// write, directly or through New_Joint, so its value is saved before each test and put back
// afterwards; otherwise one test's product mode would decide which layer type the next test gets.
class JointInitTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // Saved after the base set-up, so the flag is restored to the state the base fixture left;
    // TearDown undoes the two steps in reverse order.
    saved_approvals_ = Thermal_Layer_Approvals;
  }
  void TearDown() override {
    Thermal_Layer_Approvals = saved_approvals_;
    JointTest::TearDown();
  }

  // A new joint of the product mode, derived as after the first edit.
  void New_Joint(int application) {
    // Mode and approvals flag come first because the defaults applied at the end depend on both:
    // mode 161 yields a different thermal layer with the flag at 0. The reset precedes the
    // defaults so that nothing from an earlier joint survives into them.
    Use_Application(application);
    Set_Thermal_Layer_Approvals(application);
    Reset_Joint_Model(model);
    Apply_Application_Defaults(model);
  }

  // These accessors return references into the live model, so a value read after a call shows what
  // that call wrote.
  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &Right() { return model->Geometry.Right_Side(); }
  Connection_Side &Left() { return model->Geometry.Left_Side(); }

private:
  int32_t saved_approvals_ = 0;
};

TEST_F(JointInitTest, ApprovalsFlagIsSetForTheModesWithBothLayerTypes) {
  for (int application : {153, 154, 161}) {
    Set_Thermal_Layer_Approvals(application);
    EXPECT_EQ(Thermal_Layer_Approvals, 1) << application;
  }
  // The loop above leaves the flag at 1, so the first pass here proves that the function clears
  // the flag and does not merely leave it unset.
  for (int application : {165, 167, 150}) {
    Set_Thermal_Layer_Approvals(application);
    EXPECT_EQ(Thermal_Layer_Approvals, 0) << application;
  }
}

TEST_F(JointInitTest, InitialisedModelHasNoDimensions) {
  // A marker value: it must be gone after the initialisation, which the 0 expected for the same
  // thickness below confirms.
  model->Geometry.Right_Side().End_Plate.t = 33;
  Alloc_Combination_Results(model); // released by the initialisation
  Init_Joint_Model(model);
  EXPECT_EQ(model->Rule_Edition, 0);
  EXPECT_EQ(model->Uniform_Steel_Grade, 1);
  EXPECT_EQ(model->Uniform_Bolts, 1);
  // Component id n occupies bit n - 1. Ids 1 to 8 give 255, ids 10 to 12 give 3584, ids 19 and 20
  // give 786432; the sum is 790271.
  EXPECT_EQ(model->Component_Set, 790271u);
  EXPECT_EQ(model->Safety_Factors.Standardised, 1);
  EXPECT_DOUBLE_EQ(model->Bolt.d, 20); // M20 10.9
  EXPECT_EQ(G().Configuration, JOINT_BEAM_TO_COLUMN);
  EXPECT_EQ(G().Variant, VARIANT_VERTICAL);
  EXPECT_DOUBLE_EQ(Right().End_Plate.t, 0);
  EXPECT_EQ(Right().Beam.type, PROFILE_TYPE_NONE);
  EXPECT_EQ(Right().Row_Count, 1);
  EXPECT_EQ(Right().Bolts_Per_Row, 2);
  EXPECT_DOUBLE_EQ(Right().Thermal_Layer_Plate.t, 10);
  EXPECT_DOUBLE_EQ(Right().Thermal_Layer_Edge, 10);
  // Runs over the whole array, not just the single row in use, so a row added later also starts as
  // an inner row.
  for (int kind : Left().Row_Kind) EXPECT_EQ(kind, ROW_KIND_INNER);
  EXPECT_EQ(G().Column.Stiffeners_Follow_Beam_Slope, 1);
  EXPECT_DOUBLE_EQ(G().L_Stub_Reduction, 0.5);
  EXPECT_EQ(G().Four_Bolt_Method, FOUR_BOLT_HANDBOOK);
  // One empty combination of kind 1; no results.
  ASSERT_EQ(model->Loads.Count, 1);
  EXPECT_EQ(model->Loads.Reference_Kind, LOAD_KIND_NODE);
  // The name is one blank, not an empty string. Node[0] is read only after the count has been
  // asserted, since a failed ASSERT ends the test here.
  EXPECT_STREQ(model->Loads.Node[0].Name, " ");
  EXPECT_EQ(model->Results, nullptr);
  EXPECT_EQ(model->Output.additional_information, 0);
  EXPECT_EQ(model->Output.nad_parameters, 0);
  EXPECT_EQ(model->Output.intermediate_results, 0);
  EXPECT_EQ(model->Output.explanatory_sketches, 1);
}

TEST_F(JointInitTest, CoverPlateModeInitialisesWithM16Everywhere) {
  // The mode must be chosen before the initialisation, which reads it: the same call under the
  // fixture's mode 153 gives M20 bolts, sketches on and intermediate results off.
  Use_Application(165);
  Init_Joint_Model(model);
  EXPECT_EQ(Right().Connection_Kind, CONNECTION_COVER_PLATES);
  EXPECT_EQ(model->Output.explanatory_sketches, 0);
  EXPECT_EQ(model->Output.intermediate_results, 1);
  // The model's own bolt, the right side's bolt and the bolts of all six cover-plate groups. Index
  // and diameter are checked together because a record holds both and they must name the same
  // size.
  for (const Bolt_Record *bolt :
       {&model->Bolt, &Right().Bolt, &G().Cover_Top.Left_Bolts.Bolt, &G().Cover_Web.Left_Bolts.Bolt,
        &G().Cover_Bottom.Left_Bolts.Bolt, &G().Cover_Top.Right_Bolts.Bolt,
        &G().Cover_Web.Right_Bolts.Bolt, &G().Cover_Bottom.Right_Bolts.Bolt}) {
    EXPECT_EQ(bolt->Size_Index, 5);
    EXPECT_DOUBLE_EQ(bolt->d, 16);
  }
}

TEST_F(JointInitTest, NewJointOfBeamToColumnMode) {
  New_Joint(153);
  EXPECT_EQ(model->Rule_Edition, 1);
  // The global edition follows the model's Rule_Edition through the derivation; a later test sets
  // the model to 0 and finds 0 here.
  EXPECT_EQ(EC3_NAD_Version, 1);
  EXPECT_EQ(G().Configuration, JOINT_BEAM_TO_COLUMN);
  EXPECT_EQ(G().Sides, SIDES_RIGHT);
  EXPECT_EQ(model->Component_Set, 790271u);
  EXPECT_EQ(model->Show_Graphics, 1);
  EXPECT_EQ(model->Column_Equilibrium, 0);
  EXPECT_EQ(model->Additional_Checks, 1);
  EXPECT_EQ(std::string(G().Column.Profile.name), "HE280A");
  // Both sides receive the same default dimensions although only the right one is present, so
  // switching to a two-sided joint starts from usable data.
  for (const Connection_Side *side : {&Right(), &Left()}) {
    EXPECT_EQ(side->Connection_Kind, CONNECTION_END_PLATE);
    EXPECT_EQ(std::string(side->Beam.name), "HE280A");
    EXPECT_NEAR(side->End_Plate.t, 20, 0.01);
    EXPECT_NEAR(side->End_Plate.b, 280, 0.01);
    EXPECT_NEAR(side->End_Plate_Overhang_Top, 80, 0.01);
    EXPECT_NEAR(side->End_Plate_Overhang_Bottom, 20, 0.01);
    EXPECT_EQ(side->Row_Count, 3);
    // The data check of the new joint groups the rows of the present side
    // (rows individually and automatic groups): every row counts at both ends.
    const int grouped = side == &Right() ? 3 : 2;
    // With SIDES_RIGHT the left side is absent and is not grouped, so its counts are 2 although it
    // has three rows as well.
    EXPECT_EQ(side->Tension_Rows_Top, grouped);
    EXPECT_EQ(side->Shear_Rows_Bottom, grouped);
    EXPECT_NEAR(side->Edge_Eo, 40, 0.01);
    EXPECT_NEAR(side->Row_Spacing[0], 90, 0.01);
    EXPECT_NEAR(side->Row_Spacing[1], 170, 0.01);
    EXPECT_NEAR(side->Edge_E2, 50, 0.01);
    EXPECT_NEAR(side->Bolt_Spacing_W2, 55, 0.01);
    EXPECT_EQ(side->Angle.type, PROFILE_TYPE_ANGLE);
    EXPECT_NEAR(side->Angle.h, 150, 0.01);
    EXPECT_NEAR(side->Angle.b_fo, 90, 0.01);
    EXPECT_NEAR(side->Angle.t_fo, 12, 0.01);
    EXPECT_NEAR(side->Angle_Gap, 6, 0.01);
    EXPECT_NEAR(side->Angle_Length, 200, 0.01);
    EXPECT_EQ(side->Bolt_Thread, 0);
    EXPECT_NEAR(side->Weld_Web.a, 4, 0.01);
  }
  // Only the leg height is looked for, which leaves the exact spelling of the profile name open.
  EXPECT_NE(std::string(Right().Angle.name).find("150"), std::string::npos);
  // The column has no stiffeners outside frame corners.
  EXPECT_EQ(G().Column.Transverse_Stiffeners, 0);
  EXPECT_EQ(G().Strap_Row_Count, 2);
  EXPECT_NEAR(G().Strap_Length, 200 + 270, 0.01); // HE 280 A: h 270
  EXPECT_NEAR(G().Strap_Row_Spacing[0], 80, 0.01);
  // The derivation's own defaults: filler plates 4 d, tension plate open.
  EXPECT_NEAR(Right().Filler_Plate.b, 80, 0.01);
  EXPECT_NEAR(G().Tension_Plate.t, 0, 0.01);
  EXPECT_EQ(G().Group_Reference, GROUP_REFERENCE_ALL);
}

TEST_F(JointInitTest, NewJointOfFrameCornerMode) {
  New_Joint(154);
  EXPECT_EQ(G().Configuration, JOINT_FRAME_CORNER);
  EXPECT_EQ(model->Column_Equilibrium, 1);
  EXPECT_EQ(model->Show_Graphics, 1);
  EXPECT_EQ(Right().Row_Count, 2);
  EXPECT_EQ(Right().Shear_Rows_Top, 2);
  // Measured from the plate's top edge, the first row lies 70 - 20 = 50 mm below the beam's top.
  // In mode 153 the second row lies at the same place: 40 + 90 - 80 = 50 mm. The frame corner thus
  // drops the row in the upper overhang and keeps the other two, 170 mm apart.
  EXPECT_NEAR(Right().Edge_Eo, 70, 0.01);
  EXPECT_NEAR(Right().Row_Spacing[0], 170, 0.01);
  // Two rows need one spacing, so the second entry must be 0 and not a leftover of the three-row
  // layout.
  EXPECT_NEAR(Right().Row_Spacing[1], 0, 0.01);
  EXPECT_NEAR(Right().End_Plate_Overhang_Top, 20, 0.01);
  EXPECT_NEAR(Right().End_Plate_Overhang_Bottom, 20, 0.01);
  const Column_Part &column = G().Column;
  EXPECT_EQ(column.Transverse_Stiffeners, 1);
  EXPECT_NEAR(column.Transverse_Stiffener.t, 13, 0.01); // t_f of HE 280 A
  EXPECT_NEAR(column.Stiffener_Weld_Flange, 4, 0.01);
  EXPECT_NEAR(column.Stiffener_Weld_Web, 4, 0.01);
}

TEST_F(JointInitTest, NewJointOfThermalLayerMode) {
  New_Joint(161);
  EXPECT_EQ(G().Configuration, JOINT_BEAM_SPLICE);
  EXPECT_EQ(G().Sides, SIDES_RIGHT);
  EXPECT_EQ(Right().Connection_Kind, CONNECTION_END_PLATE);
  EXPECT_EQ(Right().Thermal_Layer, THERMAL_LAYER_APPROVAL_2029);
  EXPECT_EQ(Right().Bolt_Thread, 1);
  EXPECT_EQ(model->Show_Graphics, 0);
  EXPECT_EQ(model->Partial_Forces_Method, 0);
  EXPECT_EQ(model->Additional_Checks, 1);
  EXPECT_EQ(model->Buckling_Check, 0);
  EXPECT_EQ(model->Stiffener_Check, 0);

  // Without the approvals flag only the older layer type exists.
  Use_Application(161);
  // New_Joint cannot be used here, since Set_Thermal_Layer_Approvals would raise the flag to 1
  // again for mode 161. The flag is written directly and the remaining steps are repeated by hand.
  Thermal_Layer_Approvals = 0;
  Reset_Joint_Model(model);
  Apply_Application_Defaults(model);
  EXPECT_EQ(Right().Thermal_Layer, THERMAL_LAYER_APPROVAL_2016);
  EXPECT_EQ(Right().Bolt_Thread, 1);
}

TEST_F(JointInitTest, NewJointOfCoverPlateMode) {
  New_Joint(165);
  EXPECT_EQ(G().Configuration, JOINT_BEAM_SPLICE);
  EXPECT_EQ(Right().Connection_Kind, CONNECTION_COVER_PLATES);
  EXPECT_EQ(model->Further_Settings, 1);
  EXPECT_EQ(model->Component_Method, 0);
  EXPECT_EQ(model->Partial_Forces_Method, 1);
  EXPECT_EQ(model->Weld_Check, 0);
  EXPECT_EQ(model->Show_Graphics, 1);
  // Unlike the initialisation test, this list includes the strap bolt, so the 16 mm size must
  // reach it too.
  for (const Bolt_Record *bolt :
       {&Right().Bolt, &G().Strap_Bolt, &G().Cover_Top.Left_Bolts.Bolt,
        &G().Cover_Top.Right_Bolts.Bolt, &G().Cover_Web.Left_Bolts.Bolt,
        &G().Cover_Web.Right_Bolts.Bolt, &G().Cover_Bottom.Left_Bolts.Bolt,
        &G().Cover_Bottom.Right_Bolts.Bolt}) {
    EXPECT_EQ(bolt->Size_Index, 5);
    EXPECT_DOUBLE_EQ(bolt->d, 16);
  }
  for (const Cover_Plate_Set *flange : {&G().Cover_Top, &G().Cover_Bottom}) {
    EXPECT_EQ(flange->Present, 1);
    EXPECT_EQ(flange->Inner_Plates, 1);
    EXPECT_NEAR(flange->Outer_Plate.t, 8, 0.01);
    EXPECT_NEAR(flange->Outer_Plate.b, 260, 0.01);
    EXPECT_NEAR(flange->Outer_Plate.l, 400, 0.01);
    EXPECT_NEAR(flange->Inner_Plate.t, 8, 0.01);
    EXPECT_NEAR(flange->Inner_Plate.b, 100, 0.01);
  }
  EXPECT_NEAR(G().Cover_Web.Outer_Plate.t, 8, 0.01);
  EXPECT_NEAR(G().Cover_Web.Outer_Plate.b, 190, 0.01);
  for (const Cover_Plate_Set *set : {&G().Cover_Top, &G().Cover_Web, &G().Cover_Bottom})
    for (const Cover_Plate_Bolt_Group *group : {&set->Left_Bolts, &set->Right_Bolts}) {
      EXPECT_EQ(group->n_1, 3);
      EXPECT_NEAR(group->e1, 30, 0.01);
      EXPECT_NEAR(group->p1, 60, 0.01);
    }
  EXPECT_EQ(G().Web_Cover_Position, WEB_COVER_ON_SYSTEM_LINE);
  EXPECT_EQ(G().Beam_Centred, 1);
}

// One geometry before the product variant; unset words keep the values of
// Init_Joint_Geometry.
struct Variant_Case {
  // Each table row reads: mode, approvals flag, five input codes, then the five expected codes in
  // the same order. {161, 0, 1, 0, 1, 1, 2, 1, 0, 1, 1, 1} therefore changes one thing: layer 2
  // becomes 1 because the flag is 0.
  int application;
  int approvals;
  int configuration, sides, variant, kind, layer;
  int expect_configuration, expect_sides, expect_variant, expect_kind, expect_layer;
};

TEST_F(JointInitTest, ProductVariantForcesWhatTheModeAllowsAndIsIdempotent) {
  // In mode 154 the sides decide the configuration: both sides give 3, a single side gives 2. Mode
  // 153 turns configurations 2 and 3 into 0 and keeps 0 and 1; a splice (1) is brought to sides 0,
  // and kind 3 falls back to 1. Mode 161 forces configuration 1, sides 0 and kind 1, and replaces
  // layer 0 by 2, or by 1 without approvals. Modes 165 and 167 force configuration 1, sides 0 and
  // kind 3. Rows with already permitted input show that it is left as it is.
  const Variant_Case cases[] = {
      // Frame corners and T-joints.
      {154, 1, 0, 2, 2, 1, 0, 3, 2, 1, 1, 0},
      {154, 1, 0, 0, 1, 1, 0, 2, 0, 1, 1, 0},
      {154, 1, 0, 1, 3, 1, 0, 2, 1, 3, 1, 0},
      {154, 1, 1, 0, 1, 1, 0, 2, 0, 1, 1, 0},
      {154, 1, 3, 2, 2, 0, 0, 3, 2, 2, 0, 0},
      {154, 1, 2, 0, 3, 2, 0, 2, 0, 3, 2, 0},
      // Beam-to-column joints and beam splices.
      {153, 1, 3, 2, 1, 1, 0, 0, 2, 1, 1, 0},
      {153, 1, 2, 1, 2, 1, 0, 0, 0, 2, 1, 0},
      {153, 1, 1, 2, 1, 3, 0, 1, 0, 1, 1, 0},
      {153, 1, 1, 0, 1, 2, 0, 1, 0, 1, 2, 0},
      {153, 1, 0, 2, 1, 0, 0, 0, 2, 1, 0, 0},
      // End-plate splice with thermal layer.
      {161, 1, 0, 2, 1, 0, 0, 1, 0, 1, 1, 2},
      {161, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1},
      {161, 1, 1, 0, 1, 1, 2, 1, 0, 1, 1, 2},
      {161, 0, 1, 0, 1, 1, 2, 1, 0, 1, 1, 1},
      {161, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1},
      // Cover-plate splices.
      {165, 1, 0, 2, 1, 1, 0, 1, 0, 1, 3, 0},
      {167, 1, 2, 1, 2, 0, 0, 1, 0, 2, 3, 0},
  };
  for (const Variant_Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "application " << c.application << ", configuration "
                                    << c.configuration << ", sides " << c.sides);
    Use_Application(c.application);
    // Written directly so that mode 161 can be run with the flag at 0 as well.
    Thermal_Layer_Approvals = c.approvals;
    Joint_Geometry_Block &g = model->Geometry;
    // All cases share one model, so the block is initialised afresh each time; otherwise values
    // forced by the previous row would pass as results of this one.
    Init_Joint_Geometry(&g);
    g.Configuration = c.configuration;
    g.Sides = c.sides;
    g.Variant = c.variant;
    // Cleared so that the 1 expected below can only come from the call.
    g.Variant_Applied = 0;
    Connection_Side &right = g.Right_Side();
    right.Connection_Kind = c.kind;
    right.Thermal_Layer = c.layer;
    // Non-zero markers in fields that some modes clear. After the call they show which modes
    // remove the part and which leave the user's input alone.
    right.Beam_Angle = 10;
    right.Haunch_Angle = 5;
    right.Splice_End_Plate = 1;
    right.Transverse_Stiffeners = 1;
    right.Web_Plate_Count = 1;

    Apply_Application_Variant(&g);
    EXPECT_EQ(g.Configuration, c.expect_configuration);
    EXPECT_EQ(g.Sides, c.expect_sides);
    EXPECT_EQ(g.Variant, c.expect_variant);
    EXPECT_EQ(right.Connection_Kind, c.expect_kind);
    EXPECT_EQ(right.Thermal_Layer, c.expect_layer);
    EXPECT_EQ(g.Variant_Applied, 1);
    // Modes 161, 165 and 167 drop the in-beam splice plate, stiffeners and web plates. Only the
    // cover-plate modes also set both angles to 0, so in mode 161 the 10 and 5 remain.
    const bool splice_mode = c.application == 161 || c.application >= 165;
    EXPECT_EQ(right.Splice_End_Plate, splice_mode ? 0 : 1);
    EXPECT_EQ(right.Transverse_Stiffeners, splice_mode ? 0 : 1);
    EXPECT_EQ(right.Web_Plate_Count, splice_mode ? 0 : 1);
    const bool cover_mode = c.application >= 165;
    EXPECT_DOUBLE_EQ(right.Beam_Angle, cover_mode ? 0 : 10);
    EXPECT_DOUBLE_EQ(right.Haunch_Angle, cover_mode ? 0 : 5);

    // A second application changes nothing.
    static Joint_Geometry_Block once;
    // The whole block is compared byte by byte, which also catches changes in fields that the
    // expectations above do not name. Copying with memcpy takes the padding along, so padding
    // cannot cause a difference.
    memcpy(&once, &g, sizeof once);
    Apply_Application_Variant(&g);
    EXPECT_EQ(memcmp(&once, &g, sizeof once), 0);
  }
}

TEST_F(JointInitTest, OptionPresetsPerMode) {
  struct Case {
    int application;
    int configuration, sides;
    int further, equilibrium, component_method, weld_check, additional, buckling;
  } cases[] = {
      {153, 0, 0, 0, 0, 1, 1, 0, 1}, {154, 0, 0, 0, 1, 1, 1, 0, 1}, // becomes a frame corner
      {154, 0, 2, 0, 0, 1, 1, 0, 1},                                // becomes a T-joint
      {161, 1, 0, 0, 0, 1, 1, 1, 0}, {165, 1, 0, 1, 0, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "application " << c.application << ", sides " << c.sides);
    Use_Application(c.application);
    Init_Joint_Model(model);
    // Starts at the opposite of the expected value, so a preset that is not written shows up: mode
    // 165 expects 1 and starts at 0.
    model->Further_Settings = 1 - c.further;
    model->Column_Web_Panel = 0;
    model->Column_Equilibrium = 0;
    // Set after the initialisation, which would overwrite them. The configuration stays 0 for mode
    // 154, so the equilibrium option must follow from the sides: one side gives 1, both sides give
    // 0.
    model->Geometry.Configuration = c.configuration;
    model->Geometry.Sides = c.sides;
    Apply_Application_Options(model);
    EXPECT_EQ(model->Column_Web_Panel, 1);
    // For modes 153 and 154 the table's further value only determines the starting value and is
    // not compared.
    if (c.application >= 161) {
      EXPECT_EQ(model->Further_Settings, c.further);
    }
    EXPECT_EQ(model->Column_Equilibrium, c.equilibrium);
    EXPECT_EQ(model->Component_Method, c.component_method);
    EXPECT_EQ(model->Weld_Check, c.weld_check);
    // This call alone gives 0 in mode 153, whereas the full path through New_Joint ends with 1.
    // The two expectations belong to different stages.
    EXPECT_EQ(model->Additional_Checks, c.additional);
    EXPECT_EQ(model->Buckling_Check, c.buckling);
  }
}

TEST_F(JointInitTest, CalculationOptionsTouchOnlyThePresentSides) {
  Use_Application(153);
  Reset_Joint_Model(model);
  Joint_Geometry_Block &g = G();
  // The right side is now absent, so the values written to it next must survive both calls, while
  // the left side's are reset.
  g.Sides = SIDES_LEFT;
  Right().Filler_Plate.b = 33;
  Right().Filler_Plate.l = 34;
  Right().Edge_E1_Column = 50;
  Left().Edge_E1_Column = 50;
  g.Check_Bolt_Spacing = BOLT_SPACING_ONLY;
  g.Tension_Plate.t = 12;
  g.Intermediate_Plate.b = 300;
  g.Intermediate_Plate.t = 5;

  // With 1 as second argument the call keeps what is already set; with 0, as below, it returns the
  // options to their defaults.
  Init_Calculation_Options(&g, 1);
  EXPECT_EQ(g.Check_Bolt_Spacing, BOLT_SPACING_ONLY);
  EXPECT_NEAR(g.Tension_Plate.t, 12, 0.01);

  Init_Calculation_Options(&g, 0);
  // The reset replaces the spacing-only setting, but a check that is switched off stays off, as
  // the end of this test shows.
  EXPECT_EQ(g.Check_Bolt_Spacing, BOLT_SPACING_WITH_T_STUB);
  EXPECT_NEAR(Right().Filler_Plate.b, 33, 0.01);
  EXPECT_NEAR(Right().Filler_Plate.l, 34, 0.01);
  EXPECT_NEAR(Right().Edge_E1_Column, 50, 0.01);
  EXPECT_NEAR(Left().Filler_Plate.b, 80, 0.01); // 4 x d of M20
  EXPECT_NEAR(Left().Filler_Plate.l, 80, 0.01);
  EXPECT_NEAR(Left().Edge_E1_Column, 0, 0.01);
  EXPECT_NEAR(g.Tension_Plate.t, 0, 0.01);
  EXPECT_NEAR(g.Intermediate_Plate.b, 0, 0.01);
  EXPECT_NEAR(g.Intermediate_Plate.t, 5, 0.01); // its thickness stays

  g.Check_Bolt_Spacing = BOLT_SPACING_OFF;
  Init_Calculation_Options(&g, 0);
  EXPECT_EQ(g.Check_Bolt_Spacing, BOLT_SPACING_OFF);
}

TEST_F(JointInitTest, DefaultsLeaveOptionsAloneWithFurtherSettings) {
  Use_Application(153);
  Reset_Joint_Model(model);
  // With this switch on, the options belong to the user. Each value set below differs from its
  // default, so any overwriting would be noticed.
  model->Further_Settings = 1;
  model->Checks_Enabled = 0;
  model->Partial_Forces_Method = 1;
  model->Calculation_Scope = SCOPE_SELECTED;
  model->Safety_Factors.Standardised = 0;
  model->Geometry.Group_Reference = GROUP_REFERENCE_GOVERNING;
  model->Geometry.Rows_Individually = 0;
  model->Rule_Edition = 0;
  // The result is 1 for a model that was processed; a null model gives 0.
  EXPECT_EQ(Apply_Application_Defaults(model), 1);
  EXPECT_EQ(model->Checks_Enabled, 0);
  EXPECT_EQ(model->Partial_Forces_Method, 1);
  EXPECT_EQ(model->Calculation_Scope, SCOPE_SELECTED);
  EXPECT_EQ(model->Safety_Factors.Standardised, 0);
  EXPECT_EQ(model->Geometry.Group_Reference, GROUP_REFERENCE_GOVERNING);
  EXPECT_EQ(model->Geometry.Rows_Individually, 0);
  EXPECT_EQ(EC3_NAD_Version, 0); // the derivation still runs

  // The same model continues with its non-default options still in place, so the expectations
  // below show that clearing the switch alone lets the defaults overwrite them.
  model->Further_Settings = 0;
  model->Cut_Section_Check = 1;
  model->Include_Member_Check = 0;
  Apply_Application_Defaults(model);
  EXPECT_EQ(model->Checks_Enabled, 1);
  EXPECT_EQ(model->Partial_Forces_Method, 0);
  EXPECT_EQ(model->Calculation_Scope, SCOPE_COMPLETE);
  EXPECT_EQ(model->Safety_Factors.Standardised, 1);
  EXPECT_EQ(model->Include_Member_Check, 1);
  EXPECT_EQ(model->Geometry.Group_Reference, GROUP_REFERENCE_ALL);
  EXPECT_EQ(model->Geometry.Rows_Individually, 1);
}

TEST_F(JointInitTest, NullModelsAreIgnored) {
  // The void functions have nothing to compare; returning without a crash is the check.
  Init_Joint_Model(nullptr);
  Reset_Joint_Model(nullptr);
  Free_Joint_Model(nullptr);
  Init_Column_Part(nullptr);
  Apply_Application_Options(nullptr);
  EXPECT_EQ(Apply_Application_Defaults(nullptr), 0);
  EXPECT_EQ(Is_Frame_Corner_Variant_Enabled(), 1);
}

} // namespace
