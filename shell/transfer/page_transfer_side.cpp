// One connection side between its page members and the model: bolts and
// welds in page units, the preload in kN, the row counts and the rows of a
// four-bolt layout, inclination and haunch, reinforcements, end plate,
// thermal layer, contact and the butt welds of a welded splice.
#include <cmath>

#include "material/weld_input.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/transfer/page_transfer.h"
#include "shell/transfer/page_transfer_int.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

namespace {

// Which bolts of each side (its own, the flange angles' at the beam) the
// last unpacking converted.
int Side_Bolt_Prepared[PAGE_SIDES][2] = {};

// The layer thicknesses of the choice on the page, in mm.
const double Layer_Thicknesses[] = {5.0, 10.0, 15.0, 20.0};
const int LAYER_THICKNESS_COUNT = 4;

// Friction coefficients of the friction classes "A", "B", "C", "D" and the
// newer rules' "C".
const double Friction_Coefficients[SLIP_CLASS_COUNT] = {0.5, 0.4, 0.3, 0.2, 0.35};

// Codes of the welded splice's butt welds (the side's Weld_Mode there).
enum { SPLICE_WELD_PARTIAL_ONE_SIDED = 0, SPLICE_WELD_FULL = 1, SPLICE_WELD_OTHER = 2 };

// The pictures of a row in a four-bolt layout.
enum { ARRANGEMENT_FOUR = 0, ARRANGEMENT_OUTER = 1, ARRANGEMENT_INNER = 2 };

int Layer_Thickness_Index(double t) {
  for (int i = 0; i < LAYER_THICKNESS_COUNT; i++)
    if (std::fabs(t - Layer_Thicknesses[i]) <= 0.01) return i;
  return 0;
}

// The picture of row i: a row of two inner or two outer bolts, else four.
int Row_Arrangement_Of(const Connection_Side *side, int i) {
  if (side->Row_Bolts[i] != 2) return ARRANGEMENT_FOUR;
  return side->Row_Kind[i] == ROW_KIND_INNER ? ARRANGEMENT_INNER : ARRANGEMENT_OUTER;
}

void Set_Row(Connection_Side *side, int i, int bolts, int arrangement) {
  side->Row_Bolts[i] = bolts;
  side->Row_Kind[i] = arrangement != ARRANGEMENT_OUTER ? ROW_KIND_INNER : ROW_KIND_OUTER;
}

// The rows of a four-bolt layout from their pictures. Switched to four
// bolts just now, every row takes four bolts; otherwise a row whose picture
// is still the one its values show keeps them, and a changed one takes four
// bolts, or two with the inner or outer pair.
void Rows_To_Model(Connection_Side *side, int s, int was_four) {
  const int *arrangement = Page_State.Row_Arrangement[s];
  for (int i = 0; i < side->Row_Count; i++) {
    const int a = arrangement[i];
    if (!was_four) {
      Set_Row(side, i, 4, a);
    } else if (a != Row_Arrangement_Of(side, i)) {
      Set_Row(side, i, a == ARRANGEMENT_FOUR ? 4 : 2, a);
    }
  }
}

int In_Modes_153_154(void) {
  const int application = CurOb_Application_Number();
  return application == APPLICATION_BEAM_COLUMN || application == APPLICATION_FRAME_CORNER;
}

} // namespace

void Side_To_Page(Connection_Side *side, int s) {
  if (!side || s < 0 || s >= PAGE_SIDES) return;
  Joint_Page_State &p = Page_State;
  Prepare_Page_Bolt(&side->Bolt, &Side_Bolt_Prepared[s][0]);
  Prepare_Page_Bolt(&side->Flange_Bolt, &Side_Bolt_Prepared[s][1]);
  Prepare_Weld_Record_For_Input(&side->Weld_Flange_Top);
  Prepare_Weld_Record_For_Input(&side->Weld_Web);
  Prepare_Weld_Record_For_Input(&side->Weld_Flange_Bottom);
  side->Bolt_Preload *= 0.001;

  p.Four_Bolts_Per_Row[s] = side->Bolts_Per_Row == 4;
  p.Bolt_Rows[s] = side->Row_Count;
  p.Rows_Tension_Top[s] = side->Tension_Rows_Top;
  p.Rows_Tension_Bottom[s] = side->Tension_Rows_Bottom;
  p.Rows_Shear_Top[s] = side->Shear_Rows_Top;
  p.Rows_Shear_Bottom[s] = side->Shear_Rows_Bottom;
  p.Angle_Leg_Rows[s] = side->Flange_Rows;
  for (int i = 0; i < PAGE_ROWS; i++)
    p.Row_Arrangement[s][i] = i < side->Row_Count ? Row_Arrangement_Of(side, i) : 0;

  // The inclination and the haunch switch on with their angles and stay on
  // until the page clears them.
  p.Beam_Angle[s] = side->Beam_Angle;
  if (std::fabs(side->Beam_Angle) > 0.1) p.Beam_Inclined_On[s] = 1;
  p.Haunch_Angle[s] = side->Haunch_Angle;
  if (std::fabs(side->Haunch_Angle - side->Beam_Angle) > 0.1) p.Haunch_On[s] = 1;
  p.Haunch_Length[s] = side->Haunch_Length;
  p.Haunch_Depth[s] = Calc_Haunch_Depth(side->Haunch_Length, side->Beam_Angle, side->Haunch_Angle);
  p.Haunch_Both_Sides[s] = side->Haunch_Both_Sides;
  p.Bolt_Shear_Plane[s] = side->Bolt_Thread;
  p.Beam_Diagonal_Type[s] = side->Diagonal_Type;
  p.End_Plate_Splice_On[s] = side->Splice_End_Plate;

  Web_Plates_To_Page(side->Web_Plate_Count, &p.Beam_Web_Plates_On[s], &p.Beam_Web_Plate_Count[s]);
  Stiffeners_To_Page(side->Transverse_Stiffeners, &p.Beam_Stiffeners_On[s],
                     &p.Beam_Diagonals_On[s]);

  p.End_Plate_Length[s] = side->End_Plate.l;
  p.End_Plate_Angle[s] = 90.0 - side->Connection_Angle;
  p.Thermal_Layer_Thickness_Index[s] = Layer_Thickness_Index(side->Thermal_Layer_Plate.t);
  p.Thermal_Layer_On[s] = side->Thermal_Layer > THERMAL_LAYER_NONE;
  p.Thermal_Layer_Approval[s] = side->Thermal_Layer == THERMAL_LAYER_APPROVAL_2029;
  p.Contact_Percent[s] = side->Contact_Share * 100.0;
  p.Splice_Weld_Form[s] =
      side->Weld_Mode == SPLICE_WELD_FULL ? SPLICE_FORM_FULL : SPLICE_FORM_PARTIAL;
  p.Splice_Weld_One_Sided[s] = side->Weld_Mode == SPLICE_WELD_PARTIAL_ONE_SIDED;
  p.Friction_Coefficient[s] = side->Slip_Class >= 0 && side->Slip_Class < SLIP_CLASS_COUNT
                                  ? Friction_Coefficients[side->Slip_Class]
                                  : 0.0;
}

void Page_To_Side(Connection_Side *side, int s) {
  if (!side || s < 0 || s >= PAGE_SIDES) return;
  Joint_Page_State &p = Page_State;
  Accept_Page_Bolt(&side->Bolt, &Side_Bolt_Prepared[s][0]);
  Accept_Page_Bolt(&side->Flange_Bolt, &Side_Bolt_Prepared[s][1]);
  Accept_Weld_Record_Input(&side->Weld_Flange_Top);
  Accept_Weld_Record_Input(&side->Weld_Web);
  Accept_Weld_Record_Input(&side->Weld_Flange_Bottom);
  side->Bolt_Preload *= 1000.0;

  // The row arrays hold JOINT_MAX_ROWS rows; a side has one row at least.
  side->Row_Count = Page_Count_To_Model(p.Bolt_Rows[s], 1, JOINT_MAX_ROWS);
  side->Tension_Rows_Top = Page_Count_To_Model(p.Rows_Tension_Top[s], 0, JOINT_MAX_ROWS);
  side->Tension_Rows_Bottom = Page_Count_To_Model(p.Rows_Tension_Bottom[s], 0, JOINT_MAX_ROWS);
  side->Shear_Rows_Top = Page_Count_To_Model(p.Rows_Shear_Top[s], 0, JOINT_MAX_ROWS);
  side->Shear_Rows_Bottom = Page_Count_To_Model(p.Rows_Shear_Bottom[s], 0, JOINT_MAX_ROWS);
  side->Flange_Rows = Page_Count_To_Model(p.Angle_Leg_Rows[s], 0, JOINT_MAX_ROWS);
  if (p.Four_Bolts_Per_Row[s]) Rows_To_Model(side, s, side->Bolts_Per_Row == 4);
  side->Bolts_Per_Row = p.Four_Bolts_Per_Row[s] ? 4 : 2;

  side->Beam_Angle = p.Beam_Inclined_On[s] ? p.Beam_Angle[s] : 0.0;
  side->Haunch_Angle = p.Haunch_On[s] ? p.Haunch_Angle[s] : side->Beam_Angle;
  side->Haunch_Length = p.Haunch_Length[s];
  side->Haunch_Both_Sides = p.Haunch_Both_Sides[s];
  side->Bolt_Thread = p.Bolt_Shear_Plane[s];
  side->Diagonal_Type = p.Beam_Diagonal_Type[s];
  side->Splice_End_Plate = p.End_Plate_Splice_On[s];

  side->Web_Plate_Count = Web_Plates_To_Model(p.Beam_Web_Plates_On[s], p.Beam_Web_Plate_Count[s]);
  side->Transverse_Stiffeners =
      Stiffeners_To_Model(p.Beam_Stiffeners_On[s], p.Beam_Diagonals_On[s],
                          &side->Transverse_Stiffener, &side->Diagonal_Stiffener);

  side->Connection_Angle = 90.0 - p.End_Plate_Angle[s];
  int index = p.Thermal_Layer_Thickness_Index[s];
  if (index < 0 || index >= LAYER_THICKNESS_COUNT) index = 0;
  side->Thermal_Layer_Plate.t = Layer_Thicknesses[index];
  if (!p.Thermal_Layer_On[s]) {
    side->Thermal_Layer = THERMAL_LAYER_NONE;
  } else if (side->Thermal_Layer == THERMAL_LAYER_NONE && In_Modes_153_154()) {
    // A layer switched on here gets the approval until 2029.
    side->Thermal_Layer = THERMAL_LAYER_APPROVAL_2029;
    p.Thermal_Layer_Approval[s] = 1;
  } else {
    side->Thermal_Layer =
        p.Thermal_Layer_Approval[s] ? THERMAL_LAYER_APPROVAL_2029 : THERMAL_LAYER_APPROVAL_2016;
  }
  side->Contact_Share = p.Contact_Percent[s] * 0.01;
  if (p.Splice_Weld_Form[s] == SPLICE_FORM_FULL)
    side->Weld_Mode = SPLICE_WELD_FULL;
  else if (p.Splice_Weld_Form[s] == SPLICE_FORM_PARTIAL && p.Splice_Weld_One_Sided[s])
    side->Weld_Mode = SPLICE_WELD_PARTIAL_ONE_SIDED;
  else
    side->Weld_Mode = SPLICE_WELD_OTHER;
}
