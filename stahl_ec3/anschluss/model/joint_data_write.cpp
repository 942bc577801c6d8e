// Writer of the joint data file: every value with a leading blank, the
// nested records through their own block writers, arrays only as far as
// their counts reach.
#include <cstdarg>
#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/data_file_fields.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "zeklib/zeksave.h"

namespace {

// The value written for the legacy words and the reserved values.
const int LEGACY_WORD_WRITTEN = 0;

using data_file_fields::Bolt;
using data_file_fields::Out;
using data_file_fields::Plate;
using data_file_fields::Profile;

// The block writer trims the names it writes; it gets a copy of the table
// so that the model stays untouched.
bool Loads(FILE *file, const Load_Table &table) {
  // Starts zeroed, so the copy and free calls never meet indeterminate members.
  Load_Table copy{};
  Copy_Load_Table(&table, &copy);
  // The result is held back until the copy is freed, so a failed write releases it as well.
  const bool ok = Write_Load_Table(file, &copy) == 0;
  Free_Load_Table(&copy);
  return ok;
}

// The material writers report success as 0, the helpers in this file as true, hence the
// comparisons. The first failure ends the chain.
bool Welds(FILE *file, const Connection_Side &side) {
  return Write_Weld_Record(file, &side.Weld_Flange_Top) == 0 &&
         Write_Weld_Record(file, &side.Weld_Web) == 0 &&
         Write_Weld_Record(file, &side.Weld_Flange_Bottom) == 0;
}

// Guards a count before it bounds a loop over a fixed array. Zero and a completely full array
// pass: with room 20, the counts 0 to 20 are accepted, -1 and 21 are refused.
bool Count_Fits(int count, int room) {
  return count >= 0 && count <= room;
}

// (count - 1) spacings and the line end.
bool Spacings(FILE *file, const double *spacing, int count) {
  // Count 3 writes spacing[0] and spacing[1]. Counts 0 and 1 write no value, but the line end
  // still follows, so the line structure does not depend on the count.
  for (int i = 0; i < count - 1; i++)
    if (!Out(file, " %lf", spacing[i])) return false;
  return Out(file, "\n");
}

// count pairs of bolts and kind, and the line end.
bool Row_Pairs(FILE *file, const Connection_Side &side) {
  // Makes no range check of its own: both callers have passed Row_Count through Count_Fits before
  // they get here. Unlike the spacings, every row has an entry, so count 3 writes three pairs.
  for (int i = 0; i < side.Row_Count; i++)
    if (!Out(file, " %d %d", side.Row_Bolts[i], side.Row_Kind[i])) return false;
  return Out(file, "\n");
}

// The order of the calls is the file format. Plates and plain values alternate, so a field moved
// to another call shifts everything after it.
bool Write_Column(FILE *file, const Column_Part &c) {
  return Profile(file, c.Profile) && Plate(file, c.Web_Plate) &&
         Plate(file, c.Transverse_Stiffener) &&
         Out(file, " %d %d %lf %lf %lf %lf %d\n", c.Web_Plate_Count, c.Transverse_Stiffeners,
             c.Stiffener_Cut_Out, c.Stiffener_Weld_Flange, c.Web_Plate_Weld, c.Stiffener_Weld_Web,
             c.Stiffener_Option) &&
         Plate(file, c.Diagonal_Stiffener) &&
         Out(file, " %lf %lf %d\n", c.Diagonal_Weld_Flange, c.Diagonal_Weld_Web, c.Diagonal_Type);
}

// The right side's connection from the end plate to the flange bolts, with
// the joint's options that the format keeps between them.
bool Write_Right_Connection(FILE *file, const Joint_Geometry_Block &g) {
  // Values taken through r belong to the right side, those through g to the joint as a whole. The
  // format mixes both, so the fields cannot be regrouped by owner.
  const Connection_Side &r = g.Right_Side();
  if (!Plate(file, r.End_Plate) || !Profile(file, r.Angle)) return false;
  if (!Out(file, " %lf %lf %lf %lf", r.End_Plate_Overhang_Top, r.End_Plate_Overhang_Bottom,
           r.Angle_Length, r.Angle_Gap) ||
      !Out(file, " %d %lf %lf %lf %d", r.Tension_Rows_Top, r.Edge_E2, r.Edge_Eo, r.Edge_E1_Column,
           g.Check_Bolt_Spacing))
    return false;
  // Checked before the count is written and before Spacings uses it as a loop bound. A bad count
  // makes the whole write fail, although earlier values are already in the stream.
  if (!Count_Fits(r.Row_Count, JOINT_MAX_ROWS)) return false;
  // Row_Count ends its line directly before the spacings, so it states how many follow: 3 rows
  // announce two values.
  if (!Out(file, " %d %lf %lf %d %d %d\n", r.Flange_Rows, r.Flange_Row_Edge, r.Flange_Row_Spacing,
           r.Filler_Plate_Present, r.Shear_Rows_Top, r.Row_Count) ||
      !Spacings(file, r.Row_Spacing, r.Row_Count) || !Out(file, " %d\n", r.Bolt_Thread))
    return false;
  // Bolt_Thread has gone out just before these records. The left side writes it after the welds,
  // so the two layouts are not interchangeable.
  if (!Plate(file, r.Filler_Plate) || !Bolt(file, r.Bolt) || !Welds(file, r)) return false;
  if (!Out(file, " %d", r.Tension_Rows_Bottom) || !Out(file, " %d", r.Slip_Class) ||
      !Out(file, " %d", r.Weld_Mode) || !Out(file, " %d %lf", r.Bolts_Per_Row, r.Bolt_Spacing_W2) ||
      !Out(file, " %d", r.Shear_Rows_Bottom) || !Out(file, " %d", g.Four_Bolt_Method) ||
      !Out(file, " %d %d\n", g.Rows_Individually, g.Limit_Bolt_Resistance))
    return false;
  // The weld at the web goes out before the weld at the flange, the reverse of their declaration
  // in the geometry block. The legacy word holds the fourth place on this line.
  if (!Plate(file, g.Tension_Plate) ||
      !Out(file, " %d %lf %lf %d", g.Variant, g.Tension_Plate_Weld_Web, g.Tension_Plate_Weld_Flange,
           LEGACY_WORD_WRITTEN) ||
      !Out(file, " %d %lf\n", r.Thermal_Layer, r.Thermal_Layer_Safety) ||
      !Plate(file, r.Thermal_Layer_Plate))
    return false;
  if (!Out(file, " %lf %d %d %d %d %lf", r.Bolt_Preload, r.Preload_Given, g.T_Stub_Welds,
           g.Local_Weld_Resistance, g.Angle_Leg_Bending, r.Contact_Share) ||
      !Out(file, " %d %d %d %lf %lf\n", g.Check_Dimensions, g.Elastic_Bolt_Forces, r.Rib,
           r.Rib_Weld, r.Rib_Cut_Out) ||
      !Plate(file, r.Rib_Plate) ||
      !Out(file, " %lf %d %lf %lf %lf\n", r.Thermal_Layer_Edge, g.T_Stub_Alternative, g.Beam_Gap,
           g.Splice_Top_Offset, g.Web_Cover_Offset))
    return false;
  // All three sets are written whatever the connection kind, so the layout stays the same for
  // joints without cover plates.
  if (Write_Cover_Plate_Set(file, &g.Cover_Top) != 0 ||
      Write_Cover_Plate_Set(file, &g.Cover_Web) != 0 ||
      Write_Cover_Plate_Set(file, &g.Cover_Bottom) != 0)
    return false;
  // The row pairs follow a completed line and reuse the Row_Count checked further up.
  if (!Out(file, " %d %d %d %d", g.Auto_Bolt_Groups, g.Beam_Centred, g.Web_Cover_Position,
           g.Contact_Compression) ||
      !Out(file, " %lf %d %d %d\n", g.Head_Plate_Thickness, g.Head_Plate_Effective,
           g.T_Stub_Overhang_Row, g.Simplified_Shear) ||
      !Row_Pairs(file, r) || !Out(file, " %lf %d\n", r.Transfer_Parameter, r.Strap_Mode))
    return false;
  if (!Plate(file, g.Intermediate_Plate) ||
      !Out(file, " %lf %lf %d %d %d %d", g.Intermediate_Overhang_Top,
           g.Intermediate_Overhang_Bottom, g.Group_Reference, g.Interaction_Method,
           g.No_Block_Tearing, g.Shear_Check_Plate_Web) ||
      !Out(file, " %lf", g.Beam_Top_Offset) ||
      !Out(file, " %d %lf %lf %lf\n", r.Connection_Stiffeners, r.Intermediate_Stiffener_Distance,
           r.Intermediate_Stiffener_Length, r.Intermediate_Stiffener_Thickness))
    return false;
  // Rib_Position shares the last line with the flange bolt's thread flag here, while the left side
  // writes it before the flange bolt.
  return Bolt(file, r.Flange_Bolt) && Out(file, " %d %d\n", r.Flange_Bolt_Thread, r.Rib_Position);
}

// Called whatever the value of Sides, so a one-sided joint stores its left side too. The beam data
// and Connection_Kind are part of this block; for the right side Write_All writes them separately.
bool Write_Left_Side(FILE *file, const Connection_Side &l) {
  if (Write_Side_Beam_Data(file, &l) != 0) return false;
  if (!Plate(file, l.End_Plate) || !Profile(file, l.Angle) ||
      !Out(file, " %d", l.Connection_Kind) ||
      !Out(file, " %lf %lf %lf %lf", l.End_Plate_Overhang_Top, l.End_Plate_Overhang_Bottom,
           l.Angle_Length, l.Angle_Gap) ||
      !Out(file, " %d %lf %lf %lf", l.Tension_Rows_Top, l.Edge_E2, l.Edge_Eo, l.Edge_E1_Column))
    return false;
  // Same bound as on the right side. It protects the spacings below and the row pairs near the end
  // of the block.
  if (!Count_Fits(l.Row_Count, JOINT_MAX_ROWS)) return false;
  if (!Out(file, " %d %lf %lf %d %d %d\n", l.Flange_Rows, l.Flange_Row_Edge, l.Flange_Row_Spacing,
           l.Filler_Plate_Present, l.Shear_Rows_Top, l.Row_Count) ||
      !Spacings(file, l.Row_Spacing, l.Row_Count))
    return false;
  if (!Plate(file, l.Filler_Plate) || !Bolt(file, l.Bolt) || !Welds(file, l)) return false;
  if (!Out(file, " %d", l.Bolt_Thread) || !Out(file, " %d", l.Tension_Rows_Bottom) ||
      !Out(file, " %d", l.Slip_Class) || !Out(file, " %d", l.Weld_Mode) ||
      !Out(file, " %d %lf", l.Bolts_Per_Row, l.Bolt_Spacing_W2) ||
      !Out(file, " %d\n", l.Shear_Rows_Bottom))
    return false;
  // The thermal layer plate and the rib plate stand together ahead of their values, whereas the
  // right side keeps each plate next to its own values.
  if (!Plate(file, l.Thermal_Layer_Plate) || !Plate(file, l.Rib_Plate)) return false;
  if (!Out(file, " %d %lf", l.Thermal_Layer, l.Thermal_Layer_Safety) ||
      !Out(file, " %lf %d %lf", l.Bolt_Preload, l.Preload_Given, l.Contact_Share) ||
      !Out(file, " %d %lf %lf", l.Rib, l.Rib_Weld, l.Rib_Cut_Out) ||
      !Out(file, " %lf", l.Thermal_Layer_Edge) ||
      !Out(file, " %d %lf %lf %lf\n", l.Connection_Stiffeners, l.Intermediate_Stiffener_Distance,
           l.Intermediate_Stiffener_Length, l.Intermediate_Stiffener_Thickness) ||
      !Row_Pairs(file, l) || !Out(file, " %lf %d", l.Transfer_Parameter, l.Strap_Mode) ||
      !Out(file, " %d\n", l.Rib_Position))
    return false;
  return Bolt(file, l.Flange_Bolt) && Out(file, " %d\n", l.Flange_Bolt_Thread);
}

bool Write_Strap_And_Options(FILE *file, const Joint_Geometry_Block &g) {
  // Checked even when Tension_Strap is 0, because the count and the spacings are written in any
  // case. A count outside 0 to 20 therefore fails the save of a joint without a strap.
  if (!Count_Fits(g.Strap_Row_Count, JOINT_MAX_STRAP_ROWS)) return false;
  // Strap_Row_Count goes out ahead of its spacings; the default of 2 rows is followed by a single
  // spacing.
  return Out(file, " %d %d %d %lf %lf %lf %lf\n", g.Tension_Strap, g.Strap_Row_Count,
             g.Strap_Bolt_Thread, g.Strap_Width, g.Strap_Length, g.Strap_Edge_E2,
             g.Strap_Edge_E1) &&
         Spacings(file, g.Strap_Row_Spacing, g.Strap_Row_Count) && Bolt(file, g.Strap_Bolt) &&
         Out(file, " %d", g.Ignore_Normal_In_Bending) &&
         Out(file, " %d %d %d %lf", g.Filler_Metal_Option, g.Filler_Metal, g.Filler_Strength_Given,
             g.Filler_Strength) &&
         Out(file, " %d %lf\n", g.Always_MN, g.L_Stub_Reduction);
}

bool Write_Model_Options(FILE *file, const Joint_Model &m) {
  // The legacy words and the 0.0 after the bolt hold positions in the format. Dropping one would
  // move all later values forward by one place. The 0.0 has to stay a double to match its %lf.
  return Write_Output_Properties(file, &m.Output) == 0 &&
         Out(file, " %d %d %d %d %d %d", m.Component_Method, m.Partial_Forces_Method,
             m.Rotational_Stiffness, m.Additional_Checks, m.Weld_Check, m.Calculation_Scope) &&
         Out(file, " %d %d %d", m.Weld_Method, m.Include_Shear, m.Stiffener_Check) &&
         Out(file, " %d %d", m.Cut_Section_Check, m.Section_Method) &&
         Out(file, " %d %d %d %d %d %d %d %d %d\n", m.Column_Web_Panel, LEGACY_WORD_WRITTEN,
             m.Buckling_Check, m.Elastic_Shear_Panel, m.Buckling_Method, m.Include_Member_Check,
             m.Further_Settings, m.Uniform_Bolts, m.Load_Sharing) &&
         Bolt(file, m.Bolt) && Out(file, " %d %lf", LEGACY_WORD_WRITTEN, 0.0) &&
         Out(file, " %d", m.Column_Equilibrium) &&
         Out(file, " %d %d %d", m.Show_Graphics, m.Equilibrium_Check, m.Neglect_Deviation_Forces) &&
         Out(file, " %d\n", LEGACY_WORD_WRITTEN);
}

bool Write_All(FILE *file, const Joint_Model &m) {
  const Joint_Geometry_Block &g = m.Geometry;
  const Connection_Side &r = g.Right_Side();
  // Component_Set is cast so that the argument has the int type that %d expects.
  if (!Out(file, " %d\n", JOINT_DATA_HEADER_VERSION) || !Out(file, " %d", m.Rule_Edition) ||
      !Out(file, " %d %d %d\n", static_cast<int>(m.Component_Set), m.Checks_Enabled,
           m.Uniform_Steel_Grade))
    return false;
  // Loads returns true on success, the two record writers return 0, so the tests have opposite
  // signs.
  if (Write_Safety_Factor_Record(file, &m.Safety_Factors) != 0 ||
      Write_Steel_Material_Record(file, &m.Material) != 0 || !Loads(file, m.Loads))
    return false;
  // A second version number follows the load table and opens the joint's own data; the header
  // version stands at the very start. The right side's beam data comes before Configuration and
  // Sides, so it is separated from the rest of that side.
  if (!Out(file, " %d\n", JOINT_DATA_VERSION) || !Write_Column(file, g.Column) ||
      Write_Side_Beam_Data(file, &r) != 0 ||
      !Out(file, " %d %d %d\n", g.Configuration, r.Connection_Kind, g.Sides))
    return false;
  return Write_Right_Connection(file, g) && Write_Left_Side(file, g.Left_Side()) &&
         Write_Strap_And_Options(file, g) && Write_Model_Options(file, m);
}

// Carries the arguments of Save_Joint_Data_File through the untyped pointer of the callback. It
// refers to the model without owning it.
struct Save_Context {
  const Joint_Model *model;
  int with_annex;
};

int Write_Saved_File(FILE *file, void *context) {
  // The cast has to name the same type whose address Save_Joint_Data_File passes on.
  const Save_Context *c = static_cast<const Save_Context *>(context);
  if (Write_Joint_Data(file, c->model) != 0) return 1;
  // The annex follows the complete joint data. No result is taken from this call, so the ferror
  // test below is what reports a failed annex.
  if (c->with_annex) Write_ACTIV_NADNAME(file);
  return ferror(file) ? 1 : 0;
}

} // namespace

// Serves both sides, called from Write_All for the right one and from Write_Left_Side for the
// left. Any change of the layout here affects the file in two places.
int Write_Side_Beam_Data(FILE *file, const Connection_Side *side) {
  if (!file || !side) return 1;
  const Connection_Side &s = *side;
  // Evaluation stops at the first failed call, so nothing more is written after an error.
  const bool ok =
      Profile(file, s.Beam) &&
      Out(file, " %d %lf %lf %lf ", s.Transverse_Stiffeners, s.Beam_Angle, s.Haunch_Angle,
          s.Haunch_Length) &&
      Out(file, " %lf %lf %lf %lf\n", s.Haunch_Web_Thickness, s.Haunch_Flange_Width,
          s.Haunch_Flange_Thickness, s.Haunch_Weld) &&
      Plate(file, s.Transverse_Stiffener) &&
      Out(file, " %lf %lf %lf\n", s.Stiffener_Weld_Flange, s.Stiffener_Weld_Web,
          s.Stiffener_Cut_Out) &&
      Plate(file, s.Splice_Plate) &&
      Out(file, " %d %lf %lf %lf", s.Splice_End_Plate, s.Splice_Edge_E2, s.Splice_Edge_Eo,
          s.Splice_Spacing) &&
      Out(file, " %lf %lf %lf", s.Splice_Weld_Top, s.Splice_Weld_Web, s.Splice_Weld_Bottom) &&
      Out(file, " %d %lf\n", s.Haunch_Rolled, s.Haunch_Root_Radius) && Plate(file, s.Web_Plate) &&
      Out(file, " %d %lf", s.Web_Plate_Count, s.Web_Plate_Weld) &&
      Out(file, " %d\n", s.Haunch_Both_Sides) && Plate(file, s.Diagonal_Stiffener) &&
      Out(file, " %d\n", s.Haunch_Source) && Profile(file, s.Haunch_Profile) &&
      Out(file, " %lf %lf %d\n", s.Diagonal_Weld_Flange, s.Diagonal_Weld_Web, s.Diagonal_Type);
  // The stream's error flag is tested in addition to the chain, since it stays set after an error
  // that a single call did not report.
  return ok && !ferror(file) ? 0 : 1;
}

// Returns 0 on success and 1 for a null argument or a failed write. The stream stays open; closing
// it is up to the caller.
int Write_Joint_Data(FILE *file, const Joint_Model *model) {
  if (!file || !model) return 1;
  if (!Write_All(file, *model)) return 1;
  return ferror(file) ? 1 : 0;
}

// The context lives in this stack frame, so the callback may use it only until this function
// returns. Any nonzero result of the save becomes 1.
int Save_Joint_Data_File(const char *path, const Joint_Model *model, int with_annex) {
  if (!path || !model) return 1;
  Save_Context context = {model, with_annex};
  return Save_Data_File(path, Write_Saved_File, &context) == 0 ? 0 : 1;
}
