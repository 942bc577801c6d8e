// The driver's setup steps: adjustments of the edited model, simplification
// and options of the working copy, and the splice models of the frame
// corners.
#include <cmath>
#include <set>

#include "material/safety.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/verification/side_model.h"
#include "stahl_ec3/anschluss/verification/verification_driver.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Most tests look at one setup step: they shape a joint with New_Joint, build a Run, clone the
// model and call the step on the working copy. Setup_All chains the steps for the splice models.
// The edited model, the working copy and the splice model are separate, and many checks are there
// to show that a step changes only the one it should.
class VerificationSetupTest : public JointTest {
protected:
  // The working copy and the splice model are globals that outlive a test. Initialising them gives
  // Clone_Joint_Model a valid target, and TearDown frees them so that load tables and results
  // don't carry over into the next test.
  void SetUp() override {
    JointTest::SetUp();
    Init_Joint_Model(&Working_Joint_Model);
    Init_Joint_Model(&Column_Splice_Model);
  }
  void TearDown() override {
    Free_Joint_Model(&Working_Joint_Model);
    Free_Joint_Model(&Column_Splice_Model);
    JointTest::TearDown();
  }

  // A new joint of the application with the given shape.
  void New_Joint(int application, int configuration, int variant, int sides) {
    Use_Application(application);
    // The reset comes before the shape fields, as it would overwrite them. Loads and options that
    // a test needs also have to follow New_Joint.
    Reset_Joint_Model(model);
    model->Geometry.Configuration = configuration;
    model->Geometry.Variant = variant;
    model->Geometry.Sides = sides;
  }

  // The run on the model as the driver sets it up before its steps.
  Verification_Run Run() {
    Verification_Run run = {};
    run.model = model;
    run.working = &Working_Joint_Model;
    run.splice = &Column_Splice_Model;
    run.application = CurOb_Application_Number();
    // The type is taken from the model's present shape, and has_splice_model is derived from it
    // once. Changing the geometry after Run leaves both out of date until Adjust_Edited_Model
    // renews the type.
    run.type = Classify_Joint(model);
    run.has_splice_model =
        run.type == DRIVER_VERTICAL_CORNER_SPLICE || run.type == DRIVER_DIAGONAL_CORNER;
    run.first_failed = -1;
    return run;
  }

  // The whole setup as the driver runs it.
  Verification_Run Setup_All() {
    Verification_Run run = Run();
    // The order matters: this step changes the edited model, so it must precede the clone, while
    // the next two change the working copy and would be overwritten by a later clone. The splice
    // model comes last because it takes data from the finished working copy.
    Adjust_Edited_Model(&run);
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    Set_Working_Options(&run);
    if (run.has_splice_model) Build_Splice_Model(&run);
    return run;
  }

  // count combinations at the cut normal to the plane, value 100 * (i + 1)
  // + v + 1 in all three arrays.
  void Fill_Loads(int count) {
    // Every value is non-zero and tells where it belongs: the second combination at position 11
    // holds 100 * 2 + 11 + 1 = 212. A value cleared by mistake or moved to another place therefore
    // shows up.
    Alloc_Load_Table(&model->Loads, count, LOAD_KIND_CUT_NORMAL);
    Load_Combination *arrays[3] = {model->Loads.Cut_Axes, model->Loads.Node,
                                   model->Loads.Cut_Normal};
    // All three arrays are filled, although the table is of the cut-normal kind, because the
    // clearing is expected in each of them.
    for (Load_Combination *a : arrays)
      for (int i = 0; i < count; i++)
        for (int v = 0; v < LOAD_VALUE_COUNT; v++) a[i].Values[v] = 100.0 * (i + 1) + v + 1;
  }
};

struct Forces_Case {
  const char *name;
  int configuration, variant, right_kind, sides, equilibrium;
  std::set<int> zeroed; // LOAD_* positions set to 0
};

TEST_F(VerificationSetupTest, ClearsTheMemberEndForcesOutsideTheComputedJoint) {
  // Positions 0 to 2 belong to the right beam, 3 to 5 to the left beam and 6 to 11 to the column.
  // The column's six fall into two halves, since some joints lose only 9 to 11.
  const std::set<int> b1 = {0, 1, 2}, b2 = {3, 4, 5}, c = {6, 7, 8, 9, 10, 11};
  // The first set is taken by value, so the shared sets stay unchanged for the other rows.
  auto join = [](std::set<int> a, const std::set<int> &b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  // A one-sided vertical or horizontal corner loses only the normal force of the other beam,
  // besides the column forces, whereas the diagonal corner loses all three of its values. The
  // beam-to-column joint loses the beam that isn't processed, and 9 to 11 as well when equilibrium
  // is switched on for one side.
  const Forces_Case cases[] = {
      {"beam-column right", JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, SIDES_RIGHT, 0, b2},
      {"beam-column left equilibrium", JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, SIDES_LEFT, 1,
       join(b1, {9, 10, 11})},
      {"beam-column both", JOINT_BEAM_TO_COLUMN, 1, CONNECTION_END_PLATE, SIDES_BOTH, 1, {}},
      {"beam splice", JOINT_BEAM_SPLICE, 1, CONNECTION_END_PLATE, SIDES_RIGHT, 0, join(b2, c)},
      {"cover plates", JOINT_BEAM_SPLICE, 1, CONNECTION_COVER_PLATES, SIDES_BOTH, 0, join(b2, c)},
      {"vertical corner right", JOINT_FRAME_CORNER, VARIANT_VERTICAL, CONNECTION_END_PLATE,
       SIDES_RIGHT, 0, join({LOAD_N_B2}, c)},
      {"horizontal corner left", JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, CONNECTION_END_PLATE,
       SIDES_LEFT, 0, join({LOAD_N_B1}, c)},
      {"vertical corner both", JOINT_FRAME_CORNER, VARIANT_VERTICAL, CONNECTION_END_PLATE,
       SIDES_BOTH, 0, c},
      {"diagonal corner left", JOINT_FRAME_CORNER, VARIANT_DIAGONAL, CONNECTION_WELDED, SIDES_LEFT,
       0, join(b1, c)},
      {"T-joint 1 right",
       JOINT_T_JOINT,
       VARIANT_VERTICAL,
       CONNECTION_END_PLATE,
       SIDES_RIGHT,
       0,
       {9, 10, 11}},
      {"T-joint 2 both equilibrium", JOINT_T_JOINT, VARIANT_HORIZONTAL, CONNECTION_END_PLATE,
       SIDES_BOTH, 1, c},
  };
  for (const Forces_Case &k : cases) {
    SCOPED_TRACE(k.name);
    New_Joint(APPLICATION_FRAME_CORNER, k.configuration, k.variant, k.sides);
    model->Geometry.Right_Side().Connection_Kind = k.right_kind;
    model->Column_Equilibrium = k.equilibrium;
    // The loads are filled after New_Joint, whose reset would drop them, and before the clone,
    // which has to carry them into the working copy.
    Fill_Loads(2);
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    const Load_Table &t = run.working->Loads;
    const Load_Combination *arrays[3] = {t.Cut_Axes, t.Node, t.Cut_Normal};
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < 2; i++)
        for (int v = 0; v < LOAD_VALUE_COUNT; v++) {
          // For the right-hand beam-to-column joint, position 3 of the second combination must be
          // 0, while position 0 must still be 201.
          const double expected = k.zeroed.count(v) ? 0.0 : 100.0 * (i + 1) + v + 1;
          EXPECT_EQ(arrays[a][i].Values[v], expected) << "array " << a << " lk " << i << " v " << v;
        }
    // The edited model keeps its forces.
    EXPECT_EQ(model->Loads.Cut_Normal[1].Values[11], 212.0);
  }
}

TEST_F(VerificationSetupTest, MapsTheResultExtentOnTheWorkingCopyOnly) {
  // Extents 0 to 2 pass through unchanged, 3 and 4 are treated as 1, and 5 as 2. The edited model
  // has to keep the number that was entered, so the mapping may only touch the clone.
  const int mapping[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 2}};
  for (const auto &m : mapping) {
    New_Joint(APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, 1, SIDES_RIGHT);
    model->Output.result_extent = m[0];
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    EXPECT_EQ(run.working->Output.result_extent, m[1]) << m[0];
    EXPECT_EQ(model->Output.result_extent, m[0]);
  }
}

TEST_F(VerificationSetupTest, SwitchesOffFeaturesTheComputedModelLacks) {
  {
    SCOPED_TRACE("beam-to-column: filler of a welded side, rib of an inclined beam");
    New_Joint(APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, 1, SIDES_BOTH);
    Connection_Side &r = model->Geometry.Right_Side(), &l = model->Geometry.Left_Side();
    // The two sides differ in connection kind and slope, which shows that features are dropped
    // side by side: the welded side loses its filler plate but keeps its rib, and the inclined one
    // does the reverse.
    r.Connection_Kind = CONNECTION_WELDED;
    r.Filler_Plate_Present = 1;
    r.Rib = 1;
    l.Connection_Kind = CONNECTION_END_PLATE;
    l.Filler_Plate_Present = 1;
    l.Rib = 1;
    l.Beam_Inclined = 1;
    l.Web_Plate_Count = 2;
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    const Connection_Side &wr = run.working->Geometry.Right_Side();
    const Connection_Side &wl = run.working->Geometry.Left_Side();
    EXPECT_EQ(wr.Filler_Plate_Present, 0);
    EXPECT_EQ(wr.Rib, 1); // welded, level beam: the rib stays
    EXPECT_EQ(wl.Filler_Plate_Present, 1);
    EXPECT_EQ(wl.Rib, 0);
    // Web plates survive here, while the beam splice and the vertical corner below lose theirs.
    EXPECT_EQ(wl.Web_Plate_Count, 2);
  }
  {
    SCOPED_TRACE("beam splice: rib only on a level end plate; unhaunched axis off");
    New_Joint(APPLICATION_BEAM_COLUMN, JOINT_BEAM_SPLICE, 1, SIDES_RIGHT);
    Connection_Side &r = model->Geometry.Right_Side();
    r.Connection_Kind = CONNECTION_END_PLATE;
    r.Rib = 1;
    r.Filler_Plate_Present = 1;
    // These are features that a beam splice can't use. Each is switched on so that a zero in the
    // working copy can only come from the simplification.
    r.Haunch_Both_Sides = 1;
    r.Web_Plate_Count = 1;
    model->Loads.Unhaunched_Axis = 1;
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    const Connection_Side &w = run.working->Geometry.Right_Side();
    EXPECT_EQ(w.Rib, 1);
    EXPECT_EQ(w.Filler_Plate_Present, 0);
    EXPECT_EQ(w.Haunch_Both_Sides, 0);
    EXPECT_EQ(w.Web_Plate_Count, 0);
    EXPECT_EQ(run.working->Loads.Unhaunched_Axis, 0);
    // The haunch is added to the edited model, and a new clone follows, because the first pass has
    // already stripped the working copy. The end plate is the same as before, so the haunch alone
    // costs the rib.
    model->Geometry.Right_Side().Haunch_Present = 1;
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    EXPECT_EQ(run.working->Geometry.Right_Side().Rib, 0);
  }
  {
    SCOPED_TRACE("vertical corner: stiffeners limited, splice kept");
    New_Joint(APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, VARIANT_VERTICAL, SIDES_BOTH);
    // Both sides get the same values, as the simplification has to reach each of them on a
    // two-sided corner.
    for (Connection_Side &s : model->Geometry.Side) {
      s.Connection_Kind = CONNECTION_END_PLATE;
      s.Transverse_Stiffeners = 2;
      s.Web_Plate_Count = 2;
      s.Splice_End_Plate = 1;
    }
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    for (const Connection_Side &s : run.working->Geometry.Side) {
      // The stiffeners are limited, not removed: 2 becomes 1. The web plates go entirely, and the
      // splice end plate stays because the splice model is built from it.
      EXPECT_EQ(s.Transverse_Stiffeners, 1);
      EXPECT_EQ(s.Web_Plate_Count, 0);
      EXPECT_EQ(s.Splice_End_Plate, 1);
    }
  }
  {
    SCOPED_TRACE("horizontal corner: no splice, web plates kept");
    New_Joint(APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, SIDES_BOTH);
    Connection_Side &r = model->Geometry.Right_Side();
    r.Connection_Kind = CONNECTION_END_PLATE;
    // The values match those of the vertical corner, with the opposite result: the splice goes,
    // while web plates and stiffeners keep their 2.
    r.Splice_End_Plate = 1;
    r.Web_Plate_Count = 2;
    r.Transverse_Stiffeners = 2;
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    const Connection_Side &w = run.working->Geometry.Right_Side();
    EXPECT_EQ(w.Splice_End_Plate, 0);
    EXPECT_EQ(w.Web_Plate_Count, 2);
    EXPECT_EQ(w.Transverse_Stiffeners, 2);
  }
  {
    SCOPED_TRACE("diagonal corner: the whole list");
    New_Joint(APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, VARIANT_DIAGONAL, SIDES_BOTH);
    Connection_Side &r = model->Geometry.Right_Side();
    r.Connection_Kind = CONNECTION_END_PLATE;
    // Every feature is switched on, since the diagonal corner is the shape that keeps none of
    // them.
    r.Haunch_Both_Sides = 1;
    r.Web_Plate_Count = 2;
    r.Transverse_Stiffeners = 2;
    r.Splice_End_Plate = 1;
    r.Filler_Plate_Present = 1;
    r.Rib = 1;
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Simplify_Working_Model(&run);
    const Connection_Side &w = run.working->Geometry.Right_Side();
    EXPECT_EQ(w.Haunch_Both_Sides, 0);
    EXPECT_EQ(w.Web_Plate_Count, 0);
    EXPECT_EQ(w.Transverse_Stiffeners, 0);
    EXPECT_EQ(w.Splice_End_Plate, 0);
    EXPECT_EQ(w.Filler_Plate_Present, 0);
    EXPECT_EQ(w.Rib, 0);
  }
}

TEST_F(VerificationSetupTest, OneSidedFrameCornerCopiesItsSideOverTheOther) {
  New_Joint(APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, VARIANT_VERTICAL, SIDES_LEFT);
  // The two beams differ in depth, flange and connection kind, so the values found on the right
  // show which side they came from.
  Set_I_Profile(&model->Geometry.Left_Side().Beam, 400, 180, 8.6, 13.5, 21);
  Set_I_Profile(&model->Geometry.Right_Side().Beam, 300, 150, 7.1, 10.7, 15);
  model->Geometry.Left_Side().Connection_Kind = CONNECTION_WELDED;
  model->Geometry.Right_Side().Connection_Kind = CONNECTION_END_PLATE;
  Verification_Run run = Run();
  Clone_Joint_Model(model, run.working);
  Simplify_Working_Model(&run);
  // Only the left side is processed, yet the right one is read here: after the simplification both
  // sides of the working copy describe the computed beam, whichever is asked. The edited model
  // keeps its own right beam of 300.
  const Connection_Side &w = run.working->Geometry.Right_Side();
  EXPECT_EQ(w.Beam.h, 400.0);
  EXPECT_EQ(w.Beam.t_fo, 13.5);
  EXPECT_EQ(w.Connection_Kind, CONNECTION_WELDED);
  EXPECT_EQ(model->Geometry.Right_Side().Beam.h, 300.0);
}

TEST_F(VerificationSetupTest, AlternativeMethodOfTheThermalLayer) {
  New_Joint(APPLICATION_THERMAL_LAYER, JOINT_BEAM_SPLICE, 1, SIDES_RIGHT);
  // Without the component method the thermal layer joint falls back on the partial forces method.
  // That option is off in the edited model, so the 1 expected below has to come from
  // Set_Working_Options.
  model->Component_Method = 0;
  model->Partial_Forces_Method = 0;
  model->Calculation_Scope = SCOPE_COMPLETE;
  model->Component_Set = COMPONENT_SET_DEFAULT;
  Verification_Run run = Run();
  Clone_Joint_Model(model, run.working);
  Set_Working_Options(&run);
  EXPECT_EQ(run.working->Partial_Forces_Method, 1);
  EXPECT_EQ(run.working->Calculation_Scope, SCOPE_SELECTED);
  // The selection is cut down to a single component bit, which takes effect together with the
  // selected scope; the default set would bring in the others again.
  EXPECT_EQ(run.working->Component_Set, 1u << 14);
  EXPECT_EQ(run.partial_forces, 1);
  EXPECT_EQ(run.component_method, 0);

  // With the component method the option comes from the edited model.
  model->Component_Method = 1;
  // The first pass replaced scope and component set in the working copy, so a new clone is needed
  // to bring back the complete scope and the default set.
  Clone_Joint_Model(model, run.working);
  // The copy is made to differ from the edited model on purpose: ending at 0 shows that the option
  // is taken from there and not left as it was found.
  run.working->Partial_Forces_Method = 1;
  Set_Working_Options(&run);
  EXPECT_EQ(run.working->Partial_Forces_Method, 0);
  EXPECT_EQ(run.working->Calculation_Scope, SCOPE_COMPLETE);
  EXPECT_EQ(run.working->Component_Set, COMPONENT_SET_DEFAULT);
  EXPECT_EQ(run.component_method, 1);
}

TEST_F(VerificationSetupTest, ClearsRotationalStiffnessWhereItCannotBeComputed) {
  struct Case {
    const char *name;
    int configuration, kind, scope, newer_rules;
    double fy;
    int expected;
  } cases[] = {
      {"end-plate splice", JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, SCOPE_COMPLETE, 1, 235, 1},
      {"welded splice", JOINT_BEAM_SPLICE, CONNECTION_WELDED, SCOPE_COMPLETE, 1, 235, 0},
      {"welded beam-column", JOINT_BEAM_TO_COLUMN, CONNECTION_WELDED, SCOPE_COMPLETE, 1, 235, 1},
      {"no components", JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, SCOPE_NO_COMPONENTS, 1, 235, 0},
      {"S460 newer rules", JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, SCOPE_COMPLETE, 1, 460, 0},
      {"S460 older rules", JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, SCOPE_COMPLETE, 0, 460, 1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    New_Joint(APPLICATION_BEAM_COLUMN, k.configuration, 1, SIDES_RIGHT);
    Set_EC3_NAD_Version(k.newer_rules);
    model->Rotational_Stiffness = 1;
    model->Calculation_Scope = k.scope;
    model->Geometry.Right_Side().Connection_Kind = k.kind;
    // Strength, kind and scope are set on the edited model before the clone. The result must then
    // agree in the working copy and in the run, while the edited option stays at 1.
    model->Geometry.Right_Side().Beam.material.design_fy = k.fy;
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Set_Working_Options(&run);
    EXPECT_EQ(run.working->Rotational_Stiffness, k.expected);
    EXPECT_EQ(run.rotational_stiffness, k.expected);
    EXPECT_EQ(model->Rotational_Stiffness, 1);
  }
}

TEST_F(VerificationSetupTest, VerificationsOnValueAndEquilibriumOption) {
  struct Case {
    const char *name;
    int checks, cut, weld_edited, kind, component, scope, expected;
    // The default spares the rows on the right side this entry; only the last row names another
    // side.
    int sides = SIDES_RIGHT;
  } cases[] = {
      {"cut-section option", 1, 1, 0, CONNECTION_END_PLATE, 0, SCOPE_NO_COMPONENTS, 1},
      {"checks off", 0, 1, 1, CONNECTION_END_PLATE, 1, SCOPE_COMPLETE, 0},
      {"nothing asked", 1, 0, 0, CONNECTION_END_PLATE, 1, SCOPE_NO_COMPONENTS, 0},
      {"component method", 1, 0, 0, CONNECTION_END_PLATE, 1, SCOPE_COMPLETE, 1},
      {"welds of the edited model", 1, 0, 1, CONNECTION_WELDED, 0, SCOPE_NO_COMPONENTS, 1},
      {"welds, flange angles", 1, 0, 1, CONNECTION_FLANGE_ANGLES, 0, SCOPE_NO_COMPONENTS, 0},
      // Only the processed left side (flange angles) counts.
      {"welded right side not processed", 1, 0, 1, CONNECTION_WELDED, 0, SCOPE_NO_COMPONENTS, 0,
       SIDES_LEFT},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    New_Joint(APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, 1, k.sides);
    // Flange angles have no welds to verify. With the left side fixed to them, a welded right side
    // must not count when only the left is processed.
    model->Geometry.Left_Side().Connection_Kind = CONNECTION_FLANGE_ANGLES;
    model->Checks_Enabled = k.checks;
    model->Cut_Section_Check = k.cut;
    model->Weld_Check = k.weld_edited;
    model->Component_Method = k.component;
    model->Partial_Forces_Method = 0;
    // The remaining checks are off, so the option named in the row is the only one that can bring
    // in a verification.
    model->Stiffener_Check = model->Buckling_Check = model->Elastic_Shear_Panel = 0;
    model->Calculation_Scope = k.scope;
    model->Column_Equilibrium = 0;
    model->Geometry.Right_Side().Connection_Kind = k.kind;
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    run.working->Weld_Check = 0; // the weld option is read from the edited model
    Set_Working_Options(&run);
    EXPECT_EQ(run.working->Result_Extremes.Words[EXTREME_VERIFICATIONS], k.expected);
    EXPECT_EQ(run.working->Column_Equilibrium, 0); // one-sided beam-to-column joint
  }

  // The option starts at 0 in every row, so a 1 has to come from Set_Working_Options. The
  // two-sided beam-to-column joint gets it, unlike the one-sided joint above, and the T-joint
  // keeps what was entered.
  const int shapes[][3] = {// configuration, sides, equilibrium afterwards
                           {JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 1},
                           {JOINT_BEAM_SPLICE, SIDES_RIGHT, 1},
                           {JOINT_FRAME_CORNER, SIDES_RIGHT, 1},
                           {JOINT_T_JOINT, SIDES_BOTH, 0}};
  for (const auto &s : shapes) {
    New_Joint(APPLICATION_FRAME_CORNER, s[0], 1, s[1]);
    model->Column_Equilibrium = 0;
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    Set_Working_Options(&run);
    EXPECT_EQ(run.working->Column_Equilibrium, s[2]) << s[0];
  }
}

TEST_F(VerificationSetupTest, CountsTheNonEmptyCombinationsOfTheInputArray) {
  New_Joint(APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, 1, SIDES_RIGHT);
  // With loads given at the node, Node is the input array. Combination 0 counts by its moment and
  // 3 by its normal force, whose minus sign doesn't matter; 1 is empty, and 2 has only 0.0005
  // there. The large shear force in Cut_Axes must not rescue it, so the count is 2.
  Alloc_Load_Table(&model->Loads, 4, LOAD_KIND_NODE);
  model->Loads.Node[0].Values[LOAD_M_B1] = 50e6;
  model->Loads.Node[2].Values[LOAD_V_B1] = 0.0005;  // below the 0.001 threshold
  model->Loads.Cut_Axes[2].Values[LOAD_V_B1] = 1e5; // not the input array
  model->Loads.Node[3].Values[LOAD_N_B1] = -2e4;
  Verification_Run run = Run();
  Clone_Joint_Model(model, run.working);
  Set_Working_Options(&run);
  EXPECT_EQ(run.working->Result_Extremes.Words[EXTREME_NON_EMPTY], 2);
}

TEST_F(VerificationSetupTest, RefreshesStandardSafetyFactorsFromTheAnnex) {
  Use_NAD("EC-Standardparameter");
  for (int standardised : {1, 0}) {
    New_Joint(APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, 1, SIDES_RIGHT);
    Verification_Run run = Run();
    Clone_Joint_Model(model, run.working);
    // This is a reference into the working copy, so the checks below see what Set_Working_Options
    // wrote. The factors are set after the clone, which would overwrite them.
    Safety_Factor_Record &f = run.working->Safety_Factors;
    f.Standardised = standardised;
    f.Source = SAFETY_SOURCE_EC3;
    // 9.0 is far from any value the annex gives, so it is plain whether a factor was refreshed.
    // With Standardised at 0 the entered factors must survive.
    f.gamma_M0 = f.gamma_M1 = f.gamma_M2 = 9.0;
    Set_Working_Options(&run);
    // EN 1993-1-1 and 1-8 recommended values: 1.00, 1.00, 1.25.
    EXPECT_DOUBLE_EQ(f.gamma_M0, standardised ? 1.0 : 9.0);
    EXPECT_DOUBLE_EQ(f.gamma_M1, standardised ? 1.0 : 9.0);
    EXPECT_DOUBLE_EQ(f.gamma_M2, standardised ? 1.25 : 9.0);
  }
}

TEST_F(VerificationSetupTest, AdjustsTheEditedModel) {
  New_Joint(APPLICATION_BEAM_COLUMN, JOINT_BEAM_SPLICE, 1, SIDES_RIGHT);
  model->Geometry.Right_Side().Connection_Kind = CONNECTION_END_PLATE;
  model->Further_Settings = 1; // the options stay through the defaults
  model->Uniform_Bolts = 0;
  model->Buckling_Check = 1;
  // The three flags are global and could stem from an earlier calculation. They are raised first,
  // since otherwise a zero afterwards would prove nothing.
  EC3_Condition_Pending = 1;
  T_Stub_Validity_Note = 1;
  Weld_Governs = 1;
  Verification_Run run = Run();
  // An impossible type shows that Adjust_Edited_Model classifies the joint itself and doesn't rely
  // on what Run stored.
  run.type = -1;
  Adjust_Edited_Model(&run);
  EXPECT_EQ(run.type, DRIVER_BEAM_SPLICE);
  EXPECT_EQ(model->Uniform_Bolts, 1);
  EXPECT_EQ(model->Buckling_Check, 0);
  EXPECT_EQ(EC3_Condition_Pending, 0);
  EXPECT_EQ(T_Stub_Validity_Note, 0);
  EXPECT_EQ(Weld_Governs, 0);

  // The condition flag stays for applications outside the mask.
  const int pending[][2] = {{153, 0}, {155, 0}, {156, 1}, {165, 0}, {167, 1}, {168, 0}, {169, 1}};
  for (const auto &p : pending) {
    // The flag is raised again for each application, because one that clears it would make the
    // next look as if it did so too. Among those listed, 156, 167 and 169 leave it standing.
    EC3_Condition_Pending = 1;
    run.application = p[0];
    Adjust_Edited_Model(&run);
    EXPECT_EQ(EC3_Condition_Pending, p[1]) << p[0];
  }
}

TEST_F(VerificationSetupTest, FrameCornerGetsTheColumnWebPanel) {
  Read_Fixture("framecorner_154_01.INP", APPLICATION_FRAME_CORNER);
  // With the further settings on, the options below aren't put back to their defaults. The web
  // panel changing from 0 to 1 is thus the work of the frame corner rule, and the buckling check
  // stays, unlike for the beam splice above.
  model->Further_Settings = 1;
  model->Column_Web_Panel = 0;
  model->Buckling_Check = 1;
  Verification_Run run = Run();
  Adjust_Edited_Model(&run);
  EXPECT_EQ(run.type, DRIVER_VERTICAL_CORNER);
  EXPECT_EQ(model->Column_Web_Panel, 1);
  EXPECT_EQ(model->Buckling_Check, 1);
}

TEST_F(VerificationSetupTest, EndPlateSpliceOfTheVerticalFrameCorner) {
  Read_Fixture("driver_corner_splice_154_01.INP", APPLICATION_FRAME_CORNER);
  // The whole chain is needed, because the splice model draws on the simplified working copy and
  // its options.
  Verification_Run run = Setup_All();
  // The test stops here for any other type: the splice model would then not have been built, and
  // the checks below would read a merely initialised model.
  ASSERT_EQ(run.type, DRIVER_VERTICAL_CORNER_SPLICE);
  const Joint_Model &s = Column_Splice_Model;
  const Connection_Side &r = s.Geometry.Right_Side();
  EXPECT_EQ(s.Geometry.Configuration, JOINT_BEAM_SPLICE);
  EXPECT_EQ(r.Connection_Kind, CONNECTION_END_PLATE);
  EXPECT_EQ(r.End_Plate.t, 20.0);
  EXPECT_EQ(r.End_Plate.b, 280.0);
  EXPECT_EQ(r.End_Plate.l, 270.0);
  EXPECT_EQ(r.End_Plate_Overhang_Top, 0.0);
  EXPECT_EQ(r.End_Plate_Overhang_Bottom, 0.0);
  EXPECT_EQ(r.Edge_E2, 50.0);
  // The rows fit the plate length: 60 to the first row and 150 to the second leave 270 - 210 = 60
  // at the other end, so the two rows sit symmetrically.
  EXPECT_EQ(r.Edge_Eo, 60.0);
  EXPECT_EQ(r.Row_Count, 2);
  EXPECT_EQ(r.Row_Spacing[0], 150.0);
  EXPECT_EQ(r.Bolts_Per_Row, 2);
  EXPECT_EQ(r.Weld_Flange_Top.a, 5.0);
  EXPECT_EQ(r.Weld_Web.a, 5.0);
  EXPECT_EQ(r.Weld_Flange_Bottom.a, 5.0);
  EXPECT_EQ(r.Beam_Angle, 0.0);
  EXPECT_EQ(r.Haunch_Angle, 0.0);
  EXPECT_EQ(r.Splice_End_Plate, 0);
  // The splice drops the stiffness and the extra checks of the corner. They are cleared in its own
  // model only: the working copy still has its elastic shear panel switched on below.
  EXPECT_EQ(s.Rotational_Stiffness, 0);
  EXPECT_EQ(s.Elastic_Shear_Panel, 0);
  EXPECT_EQ(s.Buckling_Check, 0);
  EXPECT_EQ(s.Stiffener_Check, 0);
  EXPECT_EQ(s.Additional_Checks, 0);
  // The working copy keeps its frame corner.
  EXPECT_EQ(Working_Joint_Model.Geometry.Configuration, JOINT_FRAME_CORNER);
  EXPECT_EQ(Working_Joint_Model.Elastic_Shear_Panel, 1);

  // One cleared combination per combination, named as in the node array.
  ASSERT_EQ(s.Loads.Count, 2);
  // The splice takes over number and names of the combinations but not their values. All of its
  // forces are still zero after the setup, so they have to be filled in before it is calculated.
  EXPECT_EQ(s.Loads.Reference_Kind, LOAD_KIND_CUT_NORMAL);
  EXPECT_STREQ(s.Loads.Cut_Normal[0].Name, "LK1 g+s");
  EXPECT_STREQ(s.Loads.Cut_Normal[1].Name, "LK2 g+w");
  for (int v = 0; v < LOAD_VALUE_COUNT; v++) EXPECT_EQ(s.Loads.Cut_Normal[1].Values[v], 0.0);
  // The splice's own loads are all zero, and counting them would give 0. The 2 is taken over from
  // the working copy, where the frame corner's combinations were counted.
  EXPECT_EQ(s.Result_Extremes.Words[EXTREME_NON_EMPTY], 2);
  EXPECT_EQ(Working_Joint_Model.Result_Extremes.Words[EXTREME_NON_EMPTY], 2);
  EXPECT_EQ(s.Result_Extremes.Words[EXTREME_VERIFICATIONS], s.Checks_Enabled);
  EXPECT_EQ(s.Checks_Enabled, 1);
}

TEST_F(VerificationSetupTest, ColumnSpliceOfTheDiagonalFrameCorner) {
  // Welded, level HE 280 A beam (h_b 270) on a 300 x 300 column with a 12 mm
  // intermediate plate: phi = atan(300 / 270), connection angle 90° - phi.
  Read_Fixture("sketch_diagonal_corner_154_01.INP", APPLICATION_FRAME_CORNER);
  // The column is made different from the beam before the setup runs, so the depth of 300 found in
  // the splice can only be the column's. It also moves the diagonal away from 45°, where an
  // exchange of beam and column would go unnoticed.
  Set_I_Profile(&model->Geometry.Column.Profile, 300, 300, 11, 19, 27);
  Verification_Run run = Setup_All();
  ASSERT_EQ(run.type, DRIVER_DIAGONAL_CORNER);
  const Joint_Model &s = Column_Splice_Model;
  const Connection_Side &r = s.Geometry.Right_Side();
  // The depth of 270 enters the angle below; the edited model must still hold it after the setup.
  EXPECT_EQ(model->Geometry.Right_Side().Beam.h, 270.0);
  EXPECT_EQ(r.Beam.h, 300.0);
  EXPECT_EQ(r.Beam.b_fo, 300.0);
  EXPECT_EQ(r.Beam.t_fo, 19.0);
  const double angle = 90.0 - std::atan(300.0 / 270.0) * 180.0 / M_PI; // 41.99°
  EXPECT_NEAR(Working_Joint_Model.Geometry.Right_Side().Connection_Angle, angle, 1e-9);
  // The splice sees the column as its beam, tilted against the cut by the same angle as in the
  // corner but with the opposite sign. Since that beam has no haunch, both angles are equal.
  EXPECT_NEAR(r.Beam_Angle, -angle, 1e-9);
  EXPECT_NEAR(r.Haunch_Angle, -angle, 1e-9);
  EXPECT_EQ(r.Beam_Inclined, 1);
  EXPECT_EQ(r.Haunch_Present, 0);
  // tan(-angle - 90°) = tan(phi) = 300 / 270: the top overhang grows by
  // 0.5 * 12 * 270 / 300 = 5.4 mm.
  EXPECT_NEAR(s.Geometry.Intermediate_Overhang_Top, model->Geometry.Intermediate_Overhang_Top + 5.4,
              1e-9);
  // The splice is verified (component method) with the working copy's count.
  EXPECT_EQ(s.Component_Method, 1);
  EXPECT_EQ(s.Include_Shear, 1);
  // The verifications word follows the splice's own Checks_Enabled, as it does for the end-plate
  // splice.
  EXPECT_EQ(s.Result_Extremes.Words[EXTREME_VERIFICATIONS], s.Checks_Enabled);
}

} // namespace
