// Deep copies of the joint model and its parts, and the re-derivation of
// the dependent values.
#include "stahl_ec3/anschluss/model/joint_copy.h"

#include <cstring>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// Copies the fields of a side after its beam part; the target's beam part
// is already copied.
void Copy_Side_Connection_Data(const Connection_Side &s, Connection_Side &t) {
  // Assigned field by field onto a side that Copy_Connection_Side has just initialised. A new
  // field of Connection_Side needs a line here or in Copy_Side_Beam_Data; without one, the copy
  // shows the initial value instead of the source's.
  t.Connection_Kind = s.Connection_Kind;
  t.Weld_Mode = s.Weld_Mode;
  t.Filler_Plate_Present = s.Filler_Plate_Present;
  // Plates, welds, bolts and profiles go through their own record copy functions, while plain
  // values are assigned. A member that is such a record should follow the same pattern, so that
  // the way it is copied stays decided in one place.
  Copy_Plate_Record(&s.Filler_Plate, &t.Filler_Plate);
  Copy_Weld_Record(&s.Weld_Flange_Top, &t.Weld_Flange_Top);
  Copy_Weld_Record(&s.Weld_Web, &t.Weld_Web);
  Copy_Weld_Record(&s.Weld_Flange_Bottom, &t.Weld_Flange_Bottom);
  Copy_Bolt_Record(&s.Bolt, &t.Bolt);
  Copy_Bolt_Record(&s.Flange_Bolt, &t.Flange_Bolt);

  t.Bolt_Preload = s.Bolt_Preload;
  t.Bolt_Thread = s.Bolt_Thread;
  t.Flange_Bolt_Thread = s.Flange_Bolt_Thread;
  t.Slip_Class = s.Slip_Class;
  Copy_Plate_Record(&s.End_Plate, &t.End_Plate);
  t.Thermal_Layer = s.Thermal_Layer;
  t.End_Plate_Overhang_Top = s.End_Plate_Overhang_Top;
  t.End_Plate_Overhang_Bottom = s.End_Plate_Overhang_Bottom;
  Copy_Plate_Record(&s.Thermal_Layer_Plate, &t.Thermal_Layer_Plate);
  t.Thermal_Layer_Safety = s.Thermal_Layer_Safety;
  t.Preload_Given = s.Preload_Given;
  t.Thermal_Layer_Edge = s.Thermal_Layer_Edge;
  Copy_Profile_Record(&s.Angle, &t.Angle);

  t.Bolts_Per_Row = s.Bolts_Per_Row;
  // Copied as it stands and not used as a loop bound: the row arrays below are walked up to
  // JOINT_MAX_ROWS whatever this count says.
  t.Row_Count = s.Row_Count;
  t.Tension_Rows_Top = s.Tension_Rows_Top;
  t.Tension_Rows_Bottom = s.Tension_Rows_Bottom;
  t.Shear_Rows_Top = s.Shear_Rows_Top;
  t.Shear_Rows_Bottom = s.Shear_Rows_Bottom;
  t.Angle_Length = s.Angle_Length;
  t.Angle_Gap = s.Angle_Gap;
  t.Edge_E2 = s.Edge_E2;
  t.Bolt_Spacing_W2 = s.Bolt_Spacing_W2;
  t.Edge_E1_Column = s.Edge_E1_Column;
  t.Edge_Eo = s.Edge_Eo;
  // Whole arrays: entries beyond the used rows travel with the copy.
  for (int i = 0; i < JOINT_MAX_ROWS; i++) {
    t.Row_Spacing[i] = s.Row_Spacing[i];
    t.Row_Bolts[i] = s.Row_Bolts[i];
    t.Row_Kind[i] = s.Row_Kind[i];
  }
  t.Flange_Rows = s.Flange_Rows;
  t.Flange_Row_Edge = s.Flange_Row_Edge;
  t.Flange_Row_Spacing = s.Flange_Row_Spacing;

  t.Rib = s.Rib;
  t.Rib_Position = s.Rib_Position;
  t.Contact_Share = s.Contact_Share;
  Copy_Plate_Record(&s.Rib_Plate, &t.Rib_Plate);
  t.Rib_Weld = s.Rib_Weld;
  t.Rib_Cut_Out = s.Rib_Cut_Out;
  t.Connection_Stiffeners = s.Connection_Stiffeners;
  t.Strap_Mode = s.Strap_Mode;
  t.Intermediate_Stiffener_Distance = s.Intermediate_Stiffener_Distance;
  t.Intermediate_Stiffener_Length = s.Intermediate_Stiffener_Length;
  t.Intermediate_Stiffener_Thickness = s.Intermediate_Stiffener_Thickness;
  t.Transfer_Parameter = s.Transfer_Parameter;
  t.Effective_Bolts_Per_Row = s.Effective_Bolts_Per_Row;
  t.Intermediate_Stiffeners = s.Intermediate_Stiffeners;
  t.Stiffener_At_Flanges = s.Stiffener_At_Flanges;
  t.Edge_Eu = s.Edge_Eu;
  t.Bolt_Gauge_W = s.Bolt_Gauge_W;
  t.Connection_Angle = s.Connection_Angle;
}

// Has no check for source and target being the same object, because Copy_Joint_Geometry, its
// caller, has already turned away a block copied onto itself. Another caller must rule that out
// first, since the initialisation would clear the column before it is read.
void Copy_Column_Part(const Column_Part &s, Column_Part &t) {
  // Must come before the first assignment. A column field without a line below then ends with its
  // initial value and not with a leftover of the target's earlier contents.
  Init_Column_Part(&t);
  Copy_Profile_Record(&s.Profile, &t.Profile);
  Copy_Plate_Record(&s.Web_Plate, &t.Web_Plate);
  Copy_Plate_Record(&s.Transverse_Stiffener, &t.Transverse_Stiffener);
  Copy_Plate_Record(&s.Diagonal_Stiffener, &t.Diagonal_Stiffener);
  t.Web_Plate_Count = s.Web_Plate_Count;
  t.Web_Plate_Weld = s.Web_Plate_Weld;
  t.Transverse_Stiffeners = s.Transverse_Stiffeners;
  t.Stiffener_Option = s.Stiffener_Option;
  t.Stiffener_Weld_Flange = s.Stiffener_Weld_Flange;
  t.Stiffener_Weld_Web = s.Stiffener_Weld_Web;
  t.Stiffener_Cut_Out = s.Stiffener_Cut_Out;
  t.Diagonal_Weld_Flange = s.Diagonal_Weld_Flange;
  t.Diagonal_Weld_Web = s.Diagonal_Weld_Web;
  t.Diagonal_Type = s.Diagonal_Type;
  t.Stiffeners_Full_Depth = s.Stiffeners_Full_Depth;
  t.Diagonal_Stiffeners = s.Diagonal_Stiffeners;
  t.Web_Plate_Contact = s.Web_Plate_Contact;
  t.Inclined_Stiffener_Terms = s.Inclined_Stiffener_Terms;
  t.Stiffeners_Follow_Beam_Slope = s.Stiffeners_Follow_Beam_Slope;
  t.Stiffener_Distance = s.Stiffener_Distance;
  t.Upper_Stiffener_Line = s.Upper_Stiffener_Line;
  t.Diagonal_Angle = s.Diagonal_Angle;
  t.Stiffener_Distance_Top = s.Stiffener_Distance_Top;
  t.Stiffener_Distance_Bottom = s.Stiffener_Distance_Bottom;
  t.Stiffener_Offset_Right = s.Stiffener_Offset_Right;
  t.Stiffener_Offset_Left = s.Stiffener_Offset_Left;
}

// The uniform material with the design strengths of thickness t.
void Take_Uniform(const Steel_Material_Record &material, Steel_Material_Record *target, double t) {
  // Every material that Spread_Uniform_Material hands out passes through here. The thickness given
  // decides the strengths stored, so two parts of the same grade can end up with different design
  // values.
  Copy_Steel_Material_For_Thickness(&material, target, t);
}

// Reads plate->t, so the plate's thickness must be set beforehand. Changing it later leaves the
// strengths of the old thickness in place until Derive_Joint_Model runs again.
void Take_Uniform_Plate(const Steel_Material_Record &material, Plate_Record *plate) {
  Take_Uniform(material, &plate->material, plate->t);
}

// A profile holds a single material record for web and flanges together, so its largest thickness
// selects the strengths for the whole section.
void Take_Uniform_Profile(const Steel_Material_Record &material, Profile_Record *profile) {
  Take_Uniform(material, &profile->material, Get_Profile_Max_Thickness(profile));
}

// A flange set's outer and inner plates share the thicker of the two bands.
void Take_Uniform_Flange_Cover(const Steel_Material_Record &material, Cover_Plate_Set *set) {
  // With an outer plate of 20 and inner plates of 45, both records take the strengths for 45. If
  // Inner_Plates is zero, the 45 is ignored and both take those for 20, so a leftover inner
  // thickness has no influence.
  double t = set->Outer_Plate.t;
  if (set->Inner_Plates && set->Inner_Plate.t > t) t = set->Inner_Plate.t;
  Take_Uniform(material, &set->Outer_Plate.material, t);
  Take_Uniform(material, &set->Inner_Plate.material, t);
}

// Overwrites the materials of the parts listed here, so a grade set individually on one of them is
// lost once the uniform grade is on. model->Material is only read, and its design values must be
// calculated before this runs.
void Spread_Uniform_Material(Joint_Model *model) {
  const Steel_Material_Record &m = model->Material;
  Joint_Geometry_Block &g = model->Geometry;
  Column_Part &column = g.Column;
  Take_Uniform_Profile(m, &column.Profile);
  // A web plate thinner than 0.001 counts as having no thickness, and the column's own web
  // thickness stands in. With Web_Plate.t = 0 and t_w = 11 the strengths are those for 11; with
  // Web_Plate.t = 8 they are those for 8.
  Take_Uniform(m, &column.Web_Plate.material,
               column.Web_Plate.t < 0.001 ? column.Profile.t_w : column.Web_Plate.t);
  Take_Uniform_Plate(m, &column.Transverse_Stiffener);
  Take_Uniform_Plate(m, &column.Diagonal_Stiffener);

  Take_Uniform_Flange_Cover(m, &g.Cover_Top);
  Take_Uniform_Plate(m, &g.Cover_Web.Outer_Plate);
  Take_Uniform_Flange_Cover(m, &g.Cover_Bottom);

  for (int k = 0; k < SIDE_COUNT; k++) {
    // An absent side keeps the materials it had. If it becomes present later, it receives the
    // uniform grade only at the next Derive_Joint_Model.
    if (!Is_Side_Present(&g, k)) continue;
    Connection_Side &side = g.Side[k];
    Take_Uniform_Profile(m, &side.Beam);
    Take_Uniform_Plate(m, &side.Web_Plate);
    Take_Uniform_Plate(m, &side.Transverse_Stiffener);
    Take_Uniform_Plate(m, &side.Diagonal_Stiffener);
    Take_Uniform_Plate(m, &side.Splice_Plate);
    Take_Uniform_Plate(m, &side.Filler_Plate);
    Take_Uniform_Plate(m, &side.End_Plate);
    Take_Uniform_Profile(m, &side.Angle);
    Take_Uniform_Plate(m, &side.Rib_Plate);
  }

  // Same substitution as for the column web plate: below 0.001 the flange thickness t_fo of the
  // right side's beam is used. That beam is read without asking whether the right side is present.
  Take_Uniform(m, &g.Tension_Plate.material,
               g.Tension_Plate.t < 0.001 ? g.Right_Side().Beam.t_fo : g.Tension_Plate.t);
  Take_Uniform_Plate(m, &g.Intermediate_Plate);
}

// Replaces whole bolt records, so bolts chosen individually for these places are lost. The thread
// settings kept beside the records, such as Bolt_Thread and Strap_Bolt_Thread, are not touched.
void Spread_Uniform_Bolt(Joint_Model *model) {
  Bolt_Record &bolt = model->Bolt;
  Joint_Geometry_Block &g = model->Geometry;
  // Has to precede the copies: the derived values are worked out once on the model's bolt and then
  // travel with each record. Calculated afterwards, they would be missing from the parts.
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(&g, k)) continue;
    Copy_Bolt_Record(&bolt, &g.Side[k].Bolt);
    Copy_Bolt_Record(&bolt, &g.Side[k].Flange_Bolt);
  }
  // Cover plate and strap bolts are set without a condition, whether or not the joint uses covers
  // or a strap; only the bolts of the sides depend on presence.
  Copy_Bolt_Record(&bolt, &g.Cover_Top.Left_Bolts.Bolt);
  Copy_Bolt_Record(&bolt, &g.Cover_Web.Left_Bolts.Bolt);
  Copy_Bolt_Record(&bolt, &g.Cover_Bottom.Left_Bolts.Bolt);
  Copy_Bolt_Record(&bolt, &g.Cover_Top.Right_Bolts.Bolt);
  Copy_Bolt_Record(&bolt, &g.Cover_Web.Right_Bolts.Bolt);
  Copy_Bolt_Record(&bolt, &g.Cover_Bottom.Right_Bolts.Bolt);
  Copy_Bolt_Record(&bolt, &g.Strap_Bolt);
}

} // namespace

void Copy_Side_Beam_Data(const Connection_Side *source, Connection_Side *target) {
  // The self-copy test protects the data, because the initialisation below would wipe the source
  // before it was read. A null source is let through here on purpose, unlike in the other copy
  // functions.
  if (!target || source == target) return;
  Init_Side_Beam_Data(target);
  // With no source the function ends with a freshly initialised beam part, so a call with null
  // serves as a reset. Fields outside the beam part are not assigned here.
  if (!source) return;
  const Connection_Side &s = *source;
  Connection_Side &t = *target;
  Copy_Profile_Record(&s.Beam, &t.Beam);
  t.Web_Plate_Count = s.Web_Plate_Count;
  t.Haunch_Rolled = s.Haunch_Rolled;
  t.Haunch_Both_Sides = s.Haunch_Both_Sides;
  t.Beam_Angle = s.Beam_Angle;
  t.Haunch_Angle = s.Haunch_Angle;
  t.Haunch_Length = s.Haunch_Length;
  t.Haunch_Web_Thickness = s.Haunch_Web_Thickness;
  t.Haunch_Flange_Width = s.Haunch_Flange_Width;
  t.Haunch_Flange_Thickness = s.Haunch_Flange_Thickness;
  t.Haunch_Weld = s.Haunch_Weld;
  t.Haunch_Root_Radius = s.Haunch_Root_Radius;
  Copy_Plate_Record(&s.Web_Plate, &t.Web_Plate);
  t.Web_Plate_Weld = s.Web_Plate_Weld;
  t.Transverse_Stiffeners = s.Transverse_Stiffeners;
  Copy_Plate_Record(&s.Transverse_Stiffener, &t.Transverse_Stiffener);
  Copy_Plate_Record(&s.Diagonal_Stiffener, &t.Diagonal_Stiffener);
  t.Stiffener_Cut_Out = s.Stiffener_Cut_Out;
  t.Stiffener_Weld_Flange = s.Stiffener_Weld_Flange;
  t.Stiffener_Weld_Web = s.Stiffener_Weld_Web;
  t.Splice_End_Plate = s.Splice_End_Plate;
  Copy_Plate_Record(&s.Splice_Plate, &t.Splice_Plate);
  t.Haunch_Source = s.Haunch_Source;
  t.Splice_Edge_E2 = s.Splice_Edge_E2;
  t.Splice_Edge_Eo = s.Splice_Edge_Eo;
  t.Splice_Spacing = s.Splice_Spacing;
  t.Splice_Weld_Top = s.Splice_Weld_Top;
  t.Splice_Weld_Web = s.Splice_Weld_Web;
  t.Splice_Weld_Bottom = s.Splice_Weld_Bottom;
  Copy_Profile_Record(&s.Haunch_Profile, &t.Haunch_Profile);
  t.Diagonal_Weld_Flange = s.Diagonal_Weld_Flange;
  t.Diagonal_Weld_Web = s.Diagonal_Weld_Web;
  t.Diagonal_Type = s.Diagonal_Type;
  t.Beam_Stiffeners_Full_Depth = s.Beam_Stiffeners_Full_Depth;
  t.Diagonal_Stiffeners = s.Diagonal_Stiffeners;
  t.Beam_Web_Plate_Contact = s.Beam_Web_Plate_Contact;
  t.Beam_Inclined = s.Beam_Inclined;
  t.Haunch_Present = s.Haunch_Present;
  t.Axis_Angle = s.Axis_Angle;
  Copy_Profile_Record(&s.Connection_Section, &t.Connection_Section);
  t.Stiffener_Distance = s.Stiffener_Distance;
  t.Diagonal_Angle = s.Diagonal_Angle;
}

void Copy_Connection_Side(const Connection_Side *source, Connection_Side *target) {
  if (!source || !target || source == target) return;
  Init_Connection_Side(target);
  // Beam part first, then the rest, as Copy_Side_Connection_Data expects. Together the two calls
  // cover the side, and each field should be assigned in just one of them.
  Copy_Side_Beam_Data(source, target);
  Copy_Side_Connection_Data(*source, *target);
}

void Copy_Joint_Geometry(const Joint_Geometry_Block *source, Joint_Geometry_Block *target) {
  if (!source || !target || source == target) return;
  const Joint_Geometry_Block &s = *source;
  Joint_Geometry_Block &t = *target;
  Init_Joint_Geometry(target);
  t.Configuration = s.Configuration;
  t.Reserved_Geometry_Word = s.Reserved_Geometry_Word;
  t.Sides = s.Sides;
  t.Beam_Top_Offset = s.Beam_Top_Offset;
  t.Variant = s.Variant;

  Copy_Column_Part(s.Column, t.Column);
  // Both sides are copied even if the configuration uses only one, so the input of an unused side
  // survives in the copy. The uniform spread differs here and skips absent sides.
  for (int k = 0; k < SIDE_COUNT; k++) Copy_Connection_Side(&s.Side[k], &t.Side[k]);

  Copy_Plate_Record(&s.Intermediate_Plate, &t.Intermediate_Plate);
  Copy_Plate_Record(&s.Tension_Plate, &t.Tension_Plate);
  t.Intermediate_Overhang_Top = s.Intermediate_Overhang_Top;
  t.Intermediate_Overhang_Bottom = s.Intermediate_Overhang_Bottom;
  t.Tension_Plate_Weld_Flange = s.Tension_Plate_Weld_Flange;
  t.Tension_Plate_Weld_Web = s.Tension_Plate_Weld_Web;
  t.Head_Plate_Thickness = s.Head_Plate_Thickness;
  t.Head_Plate_Effective = s.Head_Plate_Effective;
  t.Tension_Strap = s.Tension_Strap;
  t.Strap_Row_Count = s.Strap_Row_Count;
  t.Strap_Width = s.Strap_Width;
  t.Strap_Length = s.Strap_Length;
  t.Strap_Edge_E2 = s.Strap_Edge_E2;
  t.Strap_Edge_E1 = s.Strap_Edge_E1;
  // A count from a damaged file must not reach past the array.
  int spacings = s.Strap_Row_Count;
  if (spacings > JOINT_MAX_STRAP_ROWS) spacings = JOINT_MAX_STRAP_ROWS;
  // A count of zero or less copies no spacing. Entries from the count onwards keep what
  // Init_Joint_Geometry gave them, unlike the row arrays of a side, which are copied whole.
  for (int i = 0; i < spacings; i++) t.Strap_Row_Spacing[i] = s.Strap_Row_Spacing[i];
  Copy_Bolt_Record(&s.Strap_Bolt, &t.Strap_Bolt);
  t.Strap_Bolt_Thread = s.Strap_Bolt_Thread;

  t.Rows_Individually = s.Rows_Individually;
  t.Elastic_Bolt_Forces = s.Elastic_Bolt_Forces;
  t.Auto_Bolt_Groups = s.Auto_Bolt_Groups;
  t.Beam_Centred = s.Beam_Centred;
  t.Web_Cover_Position = s.Web_Cover_Position;
  t.Contact_Compression = s.Contact_Compression;
  t.Check_Bolt_Spacing = s.Check_Bolt_Spacing;
  t.Local_Weld_Resistance = s.Local_Weld_Resistance;
  t.Four_Bolt_Method = s.Four_Bolt_Method;
  t.Limit_Bolt_Resistance = s.Limit_Bolt_Resistance;
  t.Angle_Leg_Bending = s.Angle_Leg_Bending;
  t.Check_Dimensions = s.Check_Dimensions;
  t.T_Stub_Welds = s.T_Stub_Welds;
  t.T_Stub_Alternative = s.T_Stub_Alternative;
  t.T_Stub_Overhang_Row = s.T_Stub_Overhang_Row;
  t.Group_Reference = s.Group_Reference;
  t.Simplified_Shear = s.Simplified_Shear;
  t.Interaction_Method = s.Interaction_Method;
  t.Always_MN = s.Always_MN;
  t.No_Block_Tearing = s.No_Block_Tearing;
  t.Shear_Check_Plate_Web = s.Shear_Check_Plate_Web;
  t.Ignore_Normal_In_Bending = s.Ignore_Normal_In_Bending;
  t.Filler_Metal_Option = s.Filler_Metal_Option;
  t.Filler_Metal = s.Filler_Metal;
  t.Filler_Strength_Given = s.Filler_Strength_Given;
  t.Filler_Strength = s.Filler_Strength;
  t.L_Stub_Reduction = s.L_Stub_Reduction;
  Copy_Cover_Plate_Set(&s.Cover_Top, &t.Cover_Top);
  Copy_Cover_Plate_Set(&s.Cover_Web, &t.Cover_Web);
  Copy_Cover_Plate_Set(&s.Cover_Bottom, &t.Cover_Bottom);
  t.Beam_Gap = s.Beam_Gap;
  t.Splice_Top_Offset = s.Splice_Top_Offset;
  t.Web_Cover_Offset = s.Web_Cover_Offset;
  // These two flags tell what the part records of this block were last derived with. They travel
  // together with the copied materials and bolts, so flags and records still match in the copy
  // without a new derivation.
  t.Uniform_Steel_In_Effect = s.Uniform_Steel_In_Effect;
  t.Uniform_Bolts_In_Effect = s.Uniform_Bolts_In_Effect;
  t.Variant_Applied = s.Variant_Applied;
  t.Calculation_State = s.Calculation_State;
}

// Dereferences both pointers at once, so neither may be null. Nothing is initialised: fields
// outside this group, among them Rule_Edition, the geometry and the loads, keep the target's
// values.
void Copy_Joint_Options(const Joint_Model *source, Joint_Model *target) {
  const Joint_Model &s = *source;
  Joint_Model &t = *target;
  t.Further_Settings = s.Further_Settings;
  Copy_Safety_Factor_Record(&s.Safety_Factors, &t.Safety_Factors);
  t.Uniform_Steel_Grade = s.Uniform_Steel_Grade;
  // Changes only the model's own uniform record. When the options are copied on their own, the
  // target's parts keep their former steel and bolts until Derive_Joint_Model spreads the new
  // ones.
  Copy_Steel_Material_Record(&s.Material, &t.Material);
  t.Uniform_Bolts = s.Uniform_Bolts;
  Copy_Bolt_Record(&s.Bolt, &t.Bolt);
  t.Component_Set = s.Component_Set;
  t.Checks_Enabled = s.Checks_Enabled;
  t.Section_Method = s.Section_Method;
  t.Load_Sharing = s.Load_Sharing;
  t.Cut_Section_Check = s.Cut_Section_Check;
  t.Include_Member_Check = s.Include_Member_Check;
  t.Component_Method = s.Component_Method;
  t.Weld_Check = s.Weld_Check;
  t.Include_Shear = s.Include_Shear;
  t.Partial_Forces_Method = s.Partial_Forces_Method;
  t.Rotational_Stiffness = s.Rotational_Stiffness;
  t.Additional_Checks = s.Additional_Checks;
  t.Stiffener_Check = s.Stiffener_Check;
  t.Buckling_Check = s.Buckling_Check;
  t.Buckling_Method = s.Buckling_Method;
  t.Elastic_Shear_Panel = s.Elastic_Shear_Panel;
  t.Column_Web_Panel = s.Column_Web_Panel;
  t.Weld_Method = s.Weld_Method;
  t.Neglect_Deviation_Forces = s.Neglect_Deviation_Forces;
  t.Calculation_Scope = s.Calculation_Scope;
  t.Column_Equilibrium = s.Column_Equilibrium;
  t.Equilibrium_Check = s.Equilibrium_Check;
}

void Copy_Joint_Model(const Joint_Model *source, Joint_Model *target) {
  if (!source || !target || source == target) return;
  const Joint_Model &s = *source;
  Joint_Model &t = *target;
  // Comes before every copy, since it resets the whole target. The same-model test above is
  // therefore essential: copying a model onto itself would otherwise destroy it. If the source has
  // no results, the target's result array stays as this call leaves it.
  Init_Joint_Model(target);
  t.Rule_Edition = s.Rule_Edition;
  Copy_Joint_Options(&s, &t);
  t.Show_Graphics = s.Show_Graphics;
  t.Moments_At_Compression_Centre = s.Moments_At_Compression_Centre;
  t.Show_Joint_Moments = s.Show_Joint_Moments;
  t.Verify_Haunch_Connection = s.Verify_Haunch_Connection;
  Copy_Joint_Geometry(&s.Geometry, &t.Geometry);
  // The load arrays must be duplicated by the table's own copy function. A plain assignment of the
  // table would leave both models pointing at the same arrays.
  Copy_Load_Table(&s.Loads, &t.Loads);
  Copy_Output_Properties(&s.Output, &t.Output);
  // Results belong to one calculation; the array's length is not kept with
  // it, so the copy gets a cleared array of its own instead of the values.
  if (s.Results) Alloc_Combination_Results(target);
}

// Meant to run after every edit, and it works from the current fields alone. The order matters
// within each group: the uniform record is calculated first and then spread over the parts.
int Derive_Joint_Model(Joint_Model *model) {
  if (!model) return 0;
  Set_EC3_NAD_Version(model->Rule_Edition);
  Update_Safety_Factor_Record(&model->Safety_Factors);
  // With the flag off, the parts keep the materials they hold. Switching from uniform to
  // individual steel therefore does not bring back earlier grades; the parts start from the last
  // uniform one.
  if (model->Uniform_Steel_Grade) {
    Calc_Steel_Material_Design_Values(&model->Material, 0, nullptr, 0, "");
    Spread_Uniform_Material(model);
  }
  if (model->Uniform_Bolts) Spread_Uniform_Bolt(model);
  // Set outside the conditions so that switching an option off is recorded in the geometry block
  // too.
  model->Geometry.Uniform_Bolts_In_Effect = model->Uniform_Bolts;
  model->Geometry.Uniform_Steel_In_Effect = model->Uniform_Steel_Grade;
  // This is the option's value and no success code: 0 means either that there is no model or that
  // the bolts are set individually.
  return model->Uniform_Bolts;
}
