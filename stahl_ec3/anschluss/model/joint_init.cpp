// Initialisation, product variants, option presets and the defaults of a
// new joint.
#include "stahl_ec3/anschluss/model/joint_init.h"

#include <cstring>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekalloc.h"

// Chooses how Apply_Application_Variant fills in the thermal layer: 0 forces the 2016 approval, 1
// keeps a layer already chosen and replaces only an empty choice.
int32_t Thermal_Layer_Approvals = 0;

// Changes the flag alone; existing models keep their layer until the variant is applied again. It
// therefore has to run before a model is initialised if the new model is to follow it.
void Set_Thermal_Layer_Approvals(int application) {
  Thermal_Layer_Approvals = application == APPLICATION_BEAM_COLUMN ||
                                    application == APPLICATION_FRAME_CORNER ||
                                    application == APPLICATION_THERMAL_LAYER
                                ? 1
                                : 0;
}

namespace {

int Is_Cover_Plate_Application(int application) {
  return application == APPLICATION_COVER_PLATES || application == APPLICATION_COVER_PLATES_2;
}

// The pointer is cleared after the release, so a second call finds nothing to free.
void Free_Remarks(Output_Properties *output) {
  if (output->remarks) Zek_Free(__FILE__, __LINE__, "remarks", output->remarks);
  output->remarks = nullptr;
}

// Steps 1 to 8 of the initialisation; the owned memory of a valid earlier
// state is released first.
void Init_Model_Fields(Joint_Model *model) {
  // Reads the earlier state of the model, so the memory passed in must be zeroed or hold a valid
  // model, never indeterminate bytes.
  Free_Combination_Results(model);
  // Reset_Joint_Model replaces this edition after the initialisation.
  model->Rule_Edition = RULE_EDITION_2005;
  model->Further_Settings = 0;
  Init_Safety_Factor_Record(&model->Safety_Factors);
  // Set between the two calls because the initialisation could overwrite it and the update has to
  // see it.
  model->Safety_Factors.Standardised = 1;
  Update_Safety_Factor_Record(&model->Safety_Factors);

  model->Uniform_Steel_Grade = 1;
  Reset_Steel_Material_Record(&model->Material);
  model->Uniform_Bolts = 1;
  Set_Bolt_Record_Defaults(&model->Bolt);

  // These are base values for every application. Apply_Application_Options overrides some of them
  // further down, for example Component_Method, which goes from 1 to 0 for cover plates. Moving
  // this block below that call would undo the presets.
  model->Checks_Enabled = 1;
  model->Section_Method = SECTION_METHOD_PLASTIC;
  model->Load_Sharing = LOAD_SHARING_PROFILES;
  model->Cut_Section_Check = 0;
  model->Neglect_Deviation_Forces = 0;
  model->Include_Member_Check = 1;
  model->Component_Method = 1;
  model->Weld_Check = 1;
  model->Include_Shear = 1;
  model->Partial_Forces_Method = 0;
  model->Rotational_Stiffness = 0;
  model->Additional_Checks = 0;
  model->Stiffener_Check = 1;
  model->Buckling_Check = 1;
  model->Buckling_Method = BUCKLING_REDUCED_STRESSES;
  model->Elastic_Shear_Panel = 0;
  model->Column_Web_Panel = 1;
  model->Weld_Method = WELD_METHOD_DIRECTIONAL;
  model->Calculation_Scope = SCOPE_COMPLETE;
  model->Component_Set = COMPONENT_SET_DEFAULT;
  model->Column_Equilibrium = 0;
  model->Show_Graphics = 0;
  model->Equilibrium_Check = 0;
  model->Moments_At_Compression_Centre = 0;
  model->Show_Joint_Moments = 1;
  model->Verify_Haunch_Connection = 0;

  // Has to precede the option presets, which depend on the configuration and sides set here.
  Init_Joint_Geometry(&model->Geometry);
  Apply_Application_Options(model);

  Alloc_Load_Table(&model->Loads, 0, LOAD_KIND_NODE);

  // The two switches below deviate from the initial output properties and must follow this call.
  Init_Output_Properties(&model->Output);
  model->Output.additional_information = 0;
  model->Output.nad_parameters = 0;

  memset(&model->Result_Extremes, 0, sizeof model->Result_Extremes);

  Joint_Geometry_Block &g = model->Geometry;
  // The sides are initialised as welded, so cover plates are found here only when the application
  // variant has set them.
  if (g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES) {
    model->Output.explanatory_sketches = 0;
    model->Bolt.Size_Index = 5; // M16
    if (model->Uniform_Bolts) {
      // Derives the bolt values from the new Size_Index before the copies are made; copied
      // earlier, the records would carry the values of the previous size.
      Calc_Bolt_Record_Values(&model->Bolt, nullptr, 0);
      // The uniform bolt goes to the right side and to both halves of the three cover plate sets,
      // seven records in all.
      Copy_Bolt_Record(&model->Bolt, &g.Right_Side().Bolt);
      Copy_Bolt_Record(&model->Bolt, &g.Cover_Top.Left_Bolts.Bolt);
      Copy_Bolt_Record(&model->Bolt, &g.Cover_Web.Left_Bolts.Bolt);
      Copy_Bolt_Record(&model->Bolt, &g.Cover_Bottom.Left_Bolts.Bolt);
      Copy_Bolt_Record(&model->Bolt, &g.Cover_Top.Right_Bolts.Bolt);
      Copy_Bolt_Record(&model->Bolt, &g.Cover_Web.Right_Bolts.Bolt);
      Copy_Bolt_Record(&model->Bolt, &g.Cover_Bottom.Right_Bolts.Bolt);
    }
  } else {
    model->Output.intermediate_results = 0;
  }
}

// The flange angle of a new joint; the data file without the profile
// manager names it without blanks.
void Init_Default_Angle(Profile_Record *angle) {
  const char *name = Open_Profile_Catalogue(nullptr) ? "L 150 X 90 X 12" : "L150X90X12";
  Init_Catalogue_Profile(angle, PROFILE_TYPE_ANGLE, name);
}

// Expects a side already prepared by Init_Joint_Geometry and a valid Configuration in the block.
// For a frame corner it also changes the column, not just the side.
void Set_Side_Defaults(Joint_Geometry_Block *g, Connection_Side *side) {
  // Clears the beam data first; run after the profile calls, it would wipe the beam and haunch
  // sections they load. The check then works on the loaded profiles.
  Init_Side_Beam_Data(side);
  Init_Profile_HE280A(&side->Beam);
  Init_Profile_Half_IPE200(&side->Haunch_Profile);
  Check_Beam_Data(side, 0, 0, &g->Column, nullptr, 0, 0);

  // Overwrites a cover plate connection set by the earlier variant call. Set_New_Joint_Defaults
  // applies the variant again at its end to restore it.
  side->Connection_Kind = CONNECTION_END_PLATE;
  Init_Weld_Record_Preset(&side->Weld_Flange_Top);
  Init_Weld_Record_Preset(&side->Weld_Web);
  Init_Weld_Record_Preset(&side->Weld_Flange_Bottom);
  Set_Bolt_Record_Defaults(&side->Bolt);
  Set_Bolt_Record_Defaults(&side->Flange_Bolt);

  side->End_Plate.t = 20;
  side->End_Plate.b = 280;
  side->End_Plate_Overhang_Top = g->Configuration == JOINT_FRAME_CORNER ? 20 : 80;
  side->End_Plate_Overhang_Bottom = 20;

  // The angle must be loaded before the gap is derived, since the gap is half its thickness: t_fo
  // = 12 gives 6 mm.
  Init_Default_Angle(&side->Angle);
  side->Angle_Length = 200;
  side->Angle_Gap = side->Angle.t_fo / 2.0;

  // Thermal_Layer may already have been set on the right side by the variant call inside
  // Init_Joint_Geometry, so it must not be cleared before this point.
  if (side->Connection_Kind == CONNECTION_COVER_PLATES || side->Thermal_Layer > 0)
    side->Bolt_Thread = 1;

  // The number of spacings has to match Row_Count - 1. The frame corner has 2 rows and one spacing
  // of 170; the other joints have 3 rows with 90 and 170, which puts the outer rows 260 mm apart.
  if (g->Configuration == JOINT_FRAME_CORNER) {
    side->Row_Count = 2;
    side->Tension_Rows_Top = 1;
    side->Tension_Rows_Bottom = 1;
    side->Shear_Rows_Top = 2;
    side->Shear_Rows_Bottom = 2;
    side->Edge_Eo = 70;
    side->Row_Spacing[0] = 170;
  } else {
    side->Row_Count = 3;
    side->Tension_Rows_Top = 2;
    side->Tension_Rows_Bottom = 1;
    side->Shear_Rows_Top = 1;
    side->Shear_Rows_Bottom = 2;
    side->Edge_Eo = 40;
    side->Row_Spacing[0] = 90;
    side->Row_Spacing[1] = 170;
  }
  side->Edge_E2 = 50;
  side->Bolt_Spacing_W2 = 55;
  side->Edge_E1_Column = 0;
  side->Flange_Rows = 2;
  side->Flange_Row_Edge = 30;
  side->Flange_Row_Spacing = 70;

  // The stiffener takes its thickness from the beam flange, so the beam profile must be loaded by
  // now. The function runs for the right side and then the left, so the left beam's value remains;
  // both defaults use the same profile.
  if (g->Configuration == JOINT_FRAME_CORNER) {
    g->Column.Transverse_Stiffeners = 1;
    g->Column.Transverse_Stiffener.t = side->Beam.t_fo;
    g->Column.Stiffener_Weld_Flange = 4;
    g->Column.Stiffener_Weld_Web = 4;
  }
}

} // namespace

// Gives the base state with empty profiles. Reset_Joint_Model builds on the same steps and adds
// the dimensions of a usable new joint.
void Init_Joint_Model(Joint_Model *model) {
  if (!model) return;
  Init_Model_Fields(model);
}

void Reset_Joint_Model(Joint_Model *model) {
  if (!model) return;
  Init_Model_Fields(model);
  // Has to follow Init_Model_Fields, which sets the 2005 edition.
  model->Rule_Edition = RULE_EDITION_NEWER;
  // Rebuilds the geometry from zero, so nothing that Init_Model_Fields stored in it survives,
  // while the options and the bolt of the model itself do.
  Set_New_Joint_Defaults(&model->Geometry);
  const Joint_Geometry_Block &g = model->Geometry;
  // A splice gets graphics and partial forces only with cover plates; a splice with end plates
  // keeps both at 0. All other configurations get the graphics alone.
  if (g.Configuration == JOINT_BEAM_SPLICE) {
    if (g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES) {
      model->Partial_Forces_Method = 1;
      model->Show_Graphics = 1;
    }
  } else {
    model->Show_Graphics = 1;
  }
}

// Releases what the model owns, namely loads, remarks and combination results. The structure
// itself stays with the caller.
void Free_Joint_Model(Joint_Model *model) {
  if (!model) return;
  Free_Load_Table(&model->Loads);
  Free_Remarks(&model->Output);
  Free_Combination_Results(model);
}

void Init_Column_Part(Column_Part *column) {
  if (!column) return;
  // Zeroing comes first, because after the record initialisers it would wipe the values they set.
  memset(column, 0, sizeof *column);
  Init_Profile_Record(&column->Profile);
  Init_Plate_Record(&column->Web_Plate);
  Init_Plate_Record(&column->Transverse_Stiffener);
  Init_Plate_Record(&column->Diagonal_Stiffener);
  column->Stiffeners_Follow_Beam_Slope = 1;
}

// Resets field by field instead of clearing the whole side, because Set_Side_Defaults calls it on
// a side whose connection data, such as Thermal_Layer, has to survive.
void Init_Side_Beam_Data(Connection_Side *side) {
  if (!side) return;
  Init_Profile_Record(&side->Beam);
  side->Beam_Angle = 0;
  side->Haunch_Angle = 0;
  side->Haunch_Length = 0;
  side->Haunch_Web_Thickness = 0;
  side->Haunch_Flange_Width = 0;
  side->Haunch_Flange_Thickness = 0;
  side->Haunch_Weld = 0;
  side->Haunch_Root_Radius = 0;
  side->Haunch_Rolled = 0;
  side->Haunch_Both_Sides = 0;
  side->Web_Plate_Count = 0;
  Init_Plate_Record(&side->Web_Plate);
  side->Web_Plate_Weld = 0;
  side->Transverse_Stiffeners = 0;
  Init_Plate_Record(&side->Transverse_Stiffener);
  Init_Plate_Record(&side->Diagonal_Stiffener);
  side->Stiffener_Cut_Out = 0;
  side->Stiffener_Weld_Flange = 0;
  side->Stiffener_Weld_Web = 0;
  side->Splice_End_Plate = 0;
  Init_Plate_Record(&side->Splice_Plate);
  side->Splice_Edge_E2 = 0;
  side->Splice_Edge_Eo = 0;
  side->Splice_Spacing = 0;
  side->Splice_Weld_Top = 0;
  side->Splice_Weld_Web = 0;
  side->Splice_Weld_Bottom = 0;
  side->Haunch_Source = HAUNCH_FROM_INPUT;
  Init_Profile_Record(&side->Haunch_Profile);
  side->Diagonal_Weld_Flange = 0;
  side->Diagonal_Weld_Web = 0;
  side->Diagonal_Type = 0;
  side->Beam_Stiffeners_Full_Depth = 0;
  side->Diagonal_Stiffeners = 0;
  side->Beam_Web_Plate_Contact = 0;
  side->Beam_Inclined = 0;
  side->Haunch_Present = 0;
  side->Axis_Angle = 0;
  Init_Profile_Record(&side->Connection_Section);
  side->Stiffener_Distance = 0;
  side->Diagonal_Angle = 0;
}

void Init_Connection_Side(Connection_Side *side) {
  if (!side) return;
  // Clears the connection data as well, which Init_Side_Beam_Data leaves alone. Everything set
  // below relies on this happening first.
  memset(side, 0, sizeof *side);
  side->Connection_Kind = CONNECTION_WELDED;
  Init_Side_Beam_Data(side);
  Init_Plate_Record(&side->Filler_Plate);
  Init_Plate_Record(&side->End_Plate);
  Init_Plate_Record(&side->Thermal_Layer_Plate);
  Init_Plate_Record(&side->Rib_Plate);
  Init_Weld_Record(&side->Weld_Flange_Top);
  Init_Weld_Record(&side->Weld_Web);
  Init_Weld_Record(&side->Weld_Flange_Bottom);
  Init_Bolt_Record(&side->Bolt);
  Init_Bolt_Record(&side->Flange_Bolt);
  Init_Profile_Record(&side->Angle);
  side->Preload_Given = 1;
  side->Tension_Rows_Top = 1;
  side->Tension_Rows_Bottom = 1;
  side->Shear_Rows_Top = 1;
  side->Shear_Rows_Bottom = 1;
  side->Row_Count = 1;
  side->Bolts_Per_Row = 2;
  // Set after Init_Plate_Record has run on this plate, which could otherwise overwrite the
  // thickness.
  side->Thermal_Layer_Plate.t = 10;
  side->Thermal_Layer_Safety = 1.0;
  side->Thermal_Layer_Edge = 10;
  // Fills the whole array and not just the first Row_Count entries, so rows added later already
  // have a kind.
  for (int32_t &kind : side->Row_Kind) kind = ROW_KIND_INNER;
  side->Weld_Mode = WELD_MODE_NORMAL;
  side->Effective_Bolts_Per_Row = 2;
}

void Init_Joint_Geometry(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  // Every option not named below starts at 0. Group_Reference, for instance, thereby begins as
  // GROUP_REFERENCE_GOVERNING.
  memset(geometry, 0, sizeof *geometry);
  g.Beam_Top_Offset = 0;
  g.Configuration = JOINT_BEAM_TO_COLUMN;
  g.Reserved_Geometry_Word = 0;
  g.Sides = SIDES_RIGHT;
  g.Variant = VARIANT_VERTICAL;
  Init_Column_Part(&g.Column);
  Init_Connection_Side(&g.Right_Side());
  Init_Connection_Side(&g.Left_Side());
  Init_Plate_Record(&g.Intermediate_Plate);
  Init_Plate_Record(&g.Tension_Plate);
  Init_Bolt_Record(&g.Strap_Bolt);
  g.Check_Bolt_Spacing = BOLT_SPACING_WITH_T_STUB;
  g.Four_Bolt_Method = FOUR_BOLT_HANDBOOK;
  g.T_Stub_Welds = 1;
  g.T_Stub_Alternative = 1;
  g.Local_Weld_Resistance = 1;
  g.Angle_Leg_Bending = 1;
  g.Check_Dimensions = 1;
  Init_Cover_Plate_Set(&g.Cover_Top);
  Init_Cover_Plate_Set(&g.Cover_Web);
  Init_Cover_Plate_Set(&g.Cover_Bottom);
  g.Web_Cover_Position = WEB_COVER_BY_OFFSET;
  g.T_Stub_Overhang_Row = 1;
  g.Interaction_Method = INTERACTION_MNV_CERFONTAINE;
  g.Shear_Check_Plate_Web = 1;
  g.Variant_Applied = 1;
  g.Calculation_State = CALCULATION_NO_INTERACTION;
  g.L_Stub_Reduction = 0.5;
  // Runs last because it overrides defaults set above, such as the configuration and the kind of
  // the right side's connection.
  Apply_Application_Variant(geometry);
}

// Forces the geometry into a form the running application allows. Repeating the call is harmless,
// since a configuration that already fits is left as it is.
void Apply_Application_Variant(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  Connection_Side &right = g.Right_Side();
  const int application = CurOb_Application_Number();
  if (application == APPLICATION_FRAME_CORNER) {
    // With beams on both sides the joint becomes a T-joint, otherwise a frame corner. Sides itself
    // is not changed, and an existing T-joint or frame corner passes through untouched.
    if (g.Configuration == JOINT_BEAM_TO_COLUMN) {
      if (g.Sides == SIDES_BOTH) {
        g.Configuration = JOINT_T_JOINT;
        g.Variant = VARIANT_VERTICAL;
      } else {
        g.Configuration = JOINT_FRAME_CORNER;
      }
    } else if (g.Configuration == JOINT_BEAM_SPLICE) {
      g.Configuration = JOINT_FRAME_CORNER;
    }
  } else if (application == APPLICATION_THERMAL_LAYER) {
    g.Configuration = JOINT_BEAM_SPLICE;
    g.Sides = SIDES_RIGHT;
    right.Connection_Kind = CONNECTION_END_PLATE;
    // Without the approvals flag any earlier choice is replaced. With it, only THERMAL_LAYER_NONE
    // is replaced, so a layer chosen by the user or read from a file stays.
    if (!Thermal_Layer_Approvals)
      right.Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
    else if (right.Thermal_Layer == THERMAL_LAYER_NONE)
      right.Thermal_Layer = THERMAL_LAYER_APPROVAL_2029;
    // The parts cleared here would otherwise remain in the data from a joint of another kind.
    right.Splice_End_Plate = 0;
    right.Transverse_Stiffeners = 0;
    right.Web_Plate_Count = 0;
  } else if (Is_Cover_Plate_Application(application)) {
    g.Configuration = JOINT_BEAM_SPLICE;
    g.Sides = SIDES_RIGHT;
    right.Connection_Kind = CONNECTION_COVER_PLATES;
    right.Beam_Angle = 0;
    right.Haunch_Angle = 0;
    right.Splice_End_Plate = 0;
    right.Transverse_Stiffeners = 0;
    right.Web_Plate_Count = 0;
  } else {
    // The remaining applications know neither frame corner nor T-joint. A frame corner is reduced
    // to the right side, whereas a T-joint keeps its Sides, and a splice exchanges cover plates
    // for an end plate.
    if (g.Configuration == JOINT_FRAME_CORNER) {
      g.Configuration = JOINT_BEAM_TO_COLUMN;
      g.Sides = SIDES_RIGHT;
    } else if (g.Configuration == JOINT_T_JOINT) {
      g.Configuration = JOINT_BEAM_TO_COLUMN;
    } else if (g.Configuration == JOINT_BEAM_SPLICE) {
      g.Sides = SIDES_RIGHT;
      if (right.Connection_Kind == CONNECTION_COVER_PLATES)
        right.Connection_Kind = CONNECTION_END_PLATE;
    }
  }
  g.Variant_Applied = 1;
}

void Apply_Application_Options(Joint_Model *model) {
  if (!model) return;
  // Must come first: the frame corner test below looks at the configuration as the variant leaves
  // it.
  Apply_Application_Variant(&model->Geometry);
  const int application = CurOb_Application_Number();
  if (application == APPLICATION_FRAME_CORNER) {
    // A T-joint keeps whatever Column_Equilibrium held before; it is not reset to 0 here.
    if (model->Geometry.Configuration != JOINT_T_JOINT) model->Column_Equilibrium = 1;
  } else if (application == APPLICATION_THERMAL_LAYER) {
    model->Further_Settings = 0;
    model->Calculation_Scope = SCOPE_COMPLETE;
    model->Checks_Enabled = 1;
    model->Include_Shear = 1;
    model->Partial_Forces_Method = 0;
    model->Additional_Checks = 1;
    model->Elastic_Shear_Panel = 0;
    model->Buckling_Check = 0;
    model->Stiffener_Check = 0;
    model->Rotational_Stiffness = 0;
  } else if (Is_Cover_Plate_Application(application)) {
    // With this set to 1, Apply_Application_Defaults goes straight to the derivation and leaves
    // the detail options of a cover plate splice alone.
    model->Further_Settings = 1;
    model->Calculation_Scope = SCOPE_COMPLETE;
    model->Checks_Enabled = 1;
    model->Include_Shear = 1;
    model->Component_Method = 0;
    model->Additional_Checks = 0;
    model->Elastic_Shear_Panel = 0;
    model->Buckling_Check = 0;
    model->Stiffener_Check = 0;
    model->Weld_Check = 0;
    model->Rotational_Stiffness = 0;
  }
  // Applies to every application, including those without a branch above.
  model->Column_Web_Panel = 1;
}

void Set_New_Joint_Defaults(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  Init_Joint_Geometry(geometry);

  Init_Column_Part(&g.Column);
  // The column section must be in place before the sides, because their beam check receives the
  // column, and before the strap length, which uses its height.
  Init_Profile_HE280A(&g.Column.Profile);
  Check_Column_Data(&g.Column, nullptr, 0, 0);

  // Both sides get full defaults even when only the right one is present, so switching to a
  // two-sided joint finds usable data.
  Set_Side_Defaults(geometry, &g.Right_Side());
  Set_Side_Defaults(geometry, &g.Left_Side());

  g.Strap_Row_Count = 2;
  g.Head_Plate_Thickness = 15;
  g.Tension_Plate_Weld_Web = 4;
  g.Tension_Plate_Weld_Flange = 4;
  g.Strap_Width = 200;
  // Depends on the column profile: with the 270 mm height of an HE 280 A the strap is 470 mm long.
  g.Strap_Length = 200 + g.Column.Profile.h;
  g.Strap_Edge_E2 = 50;
  g.Strap_Edge_E1 = 40;
  // Two strap rows need just this one spacing.
  g.Strap_Row_Spacing[0] = 80;
  Set_Bolt_Record_Defaults(&g.Strap_Bolt);
  g.Strap_Bolt_Thread = 0;

  Set_Cover_Plate_Defaults(&g.Cover_Top, COVER_PLATE_TOP_FLANGE);
  Set_Cover_Plate_Defaults(&g.Cover_Web, COVER_PLATE_WEB);
  Set_Cover_Plate_Defaults(&g.Cover_Bottom, COVER_PLATE_BOTTOM_FLANGE);

  // Replaces the setting by offset from Init_Joint_Geometry, so Web_Cover_Offset does not apply to
  // a new joint.
  g.Web_Cover_Position = WEB_COVER_ON_SYSTEM_LINE;
  g.Beam_Centred = 1;
  g.Auto_Bolt_Groups = 1;
  g.Rows_Individually = 1;

  // Needed a second time because Set_Side_Defaults has put end plates on both sides. The data
  // check follows last so that it works on the final configuration.
  Apply_Application_Variant(geometry);
  Check_Joint_Data(geometry, 0, nullptr, 0, 0);
}

// Resets the detail options to their standard values only while the further settings are off; a
// nonzero argument leaves the geometry unchanged.
void Init_Calculation_Options(Joint_Geometry_Block *geometry, int further_settings) {
  if (!geometry || further_settings) return;
  Joint_Geometry_Block &g = *geometry;
  g.Rows_Individually = 1;
  g.Elastic_Bolt_Forces = 0;
  g.Auto_Bolt_Groups = 1;
  g.L_Stub_Reduction = 0.5;
  // Keeps the choice between on and off but drops the finer one: 0 stays 0, while 1 and 2 both
  // become 1.
  g.Check_Bolt_Spacing = g.Check_Bolt_Spacing > 0 ? BOLT_SPACING_WITH_T_STUB : BOLT_SPACING_OFF;
  g.Limit_Bolt_Resistance = 0;
  g.T_Stub_Welds = 1;
  g.T_Stub_Alternative = 1;
  g.T_Stub_Overhang_Row = 1;
  g.Filler_Metal_Option = 0;
  // Differs from a freshly initialised block, which starts with the governing group.
  g.Group_Reference = GROUP_REFERENCE_ALL;
  g.No_Block_Tearing = 0;
  g.Shear_Check_Plate_Web = 1;
  g.Simplified_Shear = 0;
  // A side that does not exist under Sides keeps its values.
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(geometry, k)) continue;
    Connection_Side &side = g.Side[k];
    side.Edge_E1_Column = 0;
    // Follows the bolt diameter, so the bolt values must be up to date: d = 16 gives a filler
    // plate of 64 by 64 mm.
    side.Filler_Plate.b = 4 * side.Bolt.d;
    side.Filler_Plate.l = 4 * side.Bolt.d;
  }
  g.Tension_Plate.b = 0;
  g.Tension_Plate.l = 0;
  g.Tension_Plate.t = 0;
  // The thickness is left alone here, and it is what decides whether the intermediate plate is
  // present.
  g.Intermediate_Plate.b = 0;
  g.Intermediate_Plate.l = 0;
}

int Apply_Application_Defaults(Joint_Model *model) {
  if (!model) return 0;
  // With further settings on, the user's options stand and only the derived values are renewed.
  if (model->Further_Settings) return Derive_Joint_Model(model);
  model->Safety_Factors.Standardised = 1;
  model->Checks_Enabled = 1;
  model->Partial_Forces_Method = 0;
  model->Include_Shear = 1;
  model->Column_Web_Panel = 1;
  model->Additional_Checks = 1;
  // Only a partial selection is widened; any other scope is kept.
  if (model->Calculation_Scope == SCOPE_SELECTED) model->Calculation_Scope = SCOPE_COMPLETE;
  // The cut section check brings the member check with it. Without it, Include_Member_Check keeps
  // its value and is not switched off.
  if (model->Cut_Section_Check) model->Include_Member_Check = 1;
  model->Neglect_Deviation_Forces = 0;
  // Goes by the application alone and also writes 0, unlike Apply_Application_Options, which
  // leaves the value alone for a T-joint.
  model->Column_Equilibrium = CurOb_Application_Number() == APPLICATION_FRAME_CORNER ? 1 : 0;
  // The literal 0 is right because the branch with further settings has already returned. The
  // derivation comes afterwards so that it sees the reset options.
  Init_Calculation_Options(&model->Geometry, 0);
  return Derive_Joint_Model(model);
}

int Is_Frame_Corner_Variant_Enabled(void) {
  return 1;
}
