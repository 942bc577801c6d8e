// The mapping of a bracket onto the geometry block of a joint, for the
// joint drawing of scenex's bracket window.
#include "stahl_ec3/konsole/konsole_joint_state.h"

#include <algorithm>
#include <cmath>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// An angle difference up to this is no haunch (degrees).
const double HAUNCH_TOLERANCE = 0.1;

void Map_Column(const Bracket_Column_Part &b, Column_Part *c) {
  Copy_Profile_Record(&b.Profile, &c->Profile);
  c->Web_Plate_Count = b.Web_Plate_Count;
  Copy_Plate_Record(&b.Web_Plate, &c->Web_Plate);
  c->Web_Plate_Weld = b.a_s;
  c->Transverse_Stiffeners = b.Stiffeners;
  c->Stiffener_Option = b.Additional_Stiffeners;
  Copy_Plate_Record(&b.Stiffener, &c->Transverse_Stiffener);
  c->Stiffener_Cut_Out = b.c_st;
  c->Stiffener_Weld_Flange = b.a_st_f;
  c->Stiffener_Weld_Web = b.a_st_w;
}

void Map_Side(const Bracket_Side &b, Connection_Side *c) {
  Copy_Profile_Record(&b.Profile, &c->Beam);
  c->Beam_Angle = b.alpha_b;
  c->Haunch_Angle = b.alpha_v;
  c->Haunch_Length = b.L_v;
  c->Haunch_Web_Thickness = b.t_w_v;
  c->Haunch_Flange_Width = b.b_f_v;
  c->Haunch_Flange_Thickness = b.t_f_v;
  c->Haunch_Weld = b.a_v;
  c->Haunch_Root_Radius = b.r_v;
  c->Haunch_Rolled = b.Haunch_Rolled;

  c->Transverse_Stiffeners = b.Stiffeners;
  Copy_Plate_Record(&b.Stiffener, &c->Transverse_Stiffener);
  c->Stiffener_Cut_Out = b.c_st;
  c->Stiffener_Weld_Flange = b.a_st_f;
  c->Stiffener_Weld_Web = b.a_st_w;

  // The joint draws a rib under a haunch as the haunch's own: a haunched
  // side keeps the new joint's switch, but takes the rib's sizes.
  if (fabs(b.alpha_v - b.alpha_b) <= HAUNCH_TOLERANCE) c->Rib = b.Rib;
  Copy_Plate_Record(&b.Rib_Plate, &c->Rib_Plate);
  c->Rib_Position = RIB_BOTTOM;
  c->Rib_Weld = b.a_R;

  c->Connection_Kind = b.Connection_Kind;
  Copy_Weld_Record(&b.Welds[BRACKET_WELD_TOP], &c->Weld_Flange_Top);
  Copy_Weld_Record(&b.Welds[BRACKET_WELD_WEB], &c->Weld_Web);
  Copy_Weld_Record(&b.Welds[BRACKET_WELD_BOTTOM], &c->Weld_Flange_Bottom);
  c->Contact_Share = b.Contact_Share;
  Copy_Bolt_Record(&b.Bolts, &c->Bolt);
  c->Filler_Plate_Present = b.Filler;
  c->Bolt_Preload = b.Preload;
  c->Bolt_Thread = b.Shear_Plane;
  c->Slip_Class = b.Slip_Class;
  Copy_Plate_Record(&b.Filler_Plate, &c->Filler_Plate);
  Copy_Plate_Record(&b.End_Plate, &c->End_Plate);
  c->End_Plate_Overhang_Top = b.h_p_o;
  c->End_Plate_Overhang_Bottom = b.h_p_u;
  c->Edge_E2 = b.e_2;
  c->Edge_Eo = b.e_o;

  // A bracket holds up to 21 rows, the joint 20: the joint keeps the rows
  // and distances its arrays hold.
  const int rows = std::min(std::max(b.Row_Count, 0), static_cast<int>(JOINT_MAX_ROWS));
  c->Row_Count = rows;
  const int distances = std::min(rows, static_cast<int>(BRACKET_ROW_DISTANCES));
  for (int i = 0; i < distances; i++) c->Row_Spacing[i] = b.p[i];
}

} // namespace

void Bracket_To_Joint_State(const Bracket_Geometry *bracket, Joint_Geometry_Block *joint) {
  if (!bracket || !joint) return;
  Set_New_Joint_Defaults(joint);
  // The options' defaults come before the mapping: they would otherwise
  // replace the bracket's options and its filler plate's size.
  Init_Calculation_Options(joint, 0);
  joint->Configuration = JOINT_BEAM_TO_COLUMN;
  joint->Reserved_Geometry_Word = 1;
  joint->Sides = bracket->Sides_Mode;
  joint->Beam_Top_Offset = bracket->System_Offset;
  joint->Check_Bolt_Spacing = bracket->Check_Bolt_Spacing;
  joint->Local_Weld_Resistance = bracket->Local_Weld_Resistance;
  joint->Check_Dimensions = bracket->Web_Plate_Weld_Option;
  joint->Shear_Check_Plate_Web = bracket->Local_Shear_Resistance;
  Map_Column(bracket->Column, &joint->Column);
  for (int k = 0; k < BRACKET_SIDE_COUNT; k++) Map_Side(bracket->Side[k], &joint->Side[k]);
  Check_Joint_Data(joint, 0, nullptr, 0, 0);
}
