// Steps of the verification driver (verification_driver.h): the adjustments
// of the edited model, the simplified working copy, its options and the
// splice model of the frame corners with a splice.
#include <cmath>
#include <cstdio>

#include "material/plate.h"
#include "material/safety.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/side_model.h"
#include "stahl_ec3/anschluss/verification/verification_driver.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

const double PI = 3.14159265358979323846;

// Member ends of a load combination: first value of N, M, V.
enum { END_B1 = LOAD_N_B1, END_B2 = LOAD_N_B2, END_C1 = LOAD_N_C1, END_C2 = LOAD_N_C2 };

// Marks three slots starting at the given one, so each enum value above must be an N slot with M
// and V of the same end directly behind it: END_B2 marks LOAD_N_B2 and the two values after it.
void Clear_End(bool *clear, int end) {
  clear[end] = clear[end + 1] = clear[end + 2] = true;
}

// The member-end values that do not belong to the computed joint.
void Forces_To_Clear(const Joint_Model *w, int type, bool *clear) {
  // Flags are only ever set here, never reset, so the caller has to pass an array that is false
  // throughout. The result is a mask over the value numbers; Simplify_Working_Model applies it to
  // each load array.
  const int sides = w->Geometry.Sides;
  const bool right_only = sides == SIDES_RIGHT, left_only = sides == SIDES_LEFT;
  switch (type) {
  case DRIVER_BEAM_TO_COLUMN:
    if (right_only) Clear_End(clear, END_B2);
    if (left_only) Clear_End(clear, END_B1);
    // With a single beam and column equilibrium switched on, the second column end is dropped as
    // well; without the equilibrium its three values stay in the calculation.
    if ((right_only || left_only) && w->Column_Equilibrium) Clear_End(clear, END_C2);
    break;
  case DRIVER_BEAM_SPLICE:
  case DRIVER_COVER_PLATE_SPLICE:
    Clear_End(clear, END_B2);
    Clear_End(clear, END_C1);
    Clear_End(clear, END_C2);
    break;
  case DRIVER_VERTICAL_CORNER:
  case DRIVER_VERTICAL_CORNER_SPLICE:
  case DRIVER_HORIZONTAL_CORNER:
    // Only the normal force of the absent side is dropped here; its M and V keep their values,
    // unlike at the diagonal corner below, where all three go.
    if (right_only) clear[LOAD_N_B2] = true;
    if (left_only) clear[LOAD_N_B1] = true;
    Clear_End(clear, END_C1);
    Clear_End(clear, END_C2);
    break;
  case DRIVER_DIAGONAL_CORNER:
    if (right_only) Clear_End(clear, END_B2);
    if (left_only) Clear_End(clear, END_B1);
    Clear_End(clear, END_C1);
    Clear_End(clear, END_C2);
    break;
  case DRIVER_T_JOINT_1:
  case DRIVER_T_JOINT_2:
    Clear_End(clear, END_C2);
    if (w->Column_Equilibrium) Clear_End(clear, END_C1);
    break;
  default:
    break;
  }
}

// Switches off the features of a processed side that the computed model of
// the joint type does not have.
void Simplify_Side(Connection_Side *s, int type) {
  // Kind and slope are read once, before any switch is changed. The first two rules hold for every
  // joint type; the cases below only take further features away and never switch one on.
  const int kind = s->Connection_Kind;
  const bool sloped = s->Beam_Inclined || s->Haunch_Present;
  if (kind == CONNECTION_WELDED) s->Filler_Plate_Present = 0;
  if (sloped || kind == CONNECTION_FLANGE_ANGLES) s->Rib = 0;
  switch (type) {
  case DRIVER_BEAM_SPLICE:
  case DRIVER_COVER_PLATE_SPLICE:
    s->Haunch_Both_Sides = 0;
    s->Web_Plate_Count = 0;
    s->Filler_Plate_Present = 0;
    // A rib in a beam splice survives only on a straight beam with an end plate.
    if (kind != CONNECTION_END_PLATE || sloped) s->Rib = 0;
    break;
  case DRIVER_VERTICAL_CORNER:
  case DRIVER_VERTICAL_CORNER_SPLICE:
  case DRIVER_T_JOINT_1:
    s->Haunch_Both_Sides = 0;
    s->Web_Plate_Count = 0;
    // Caps the value at 1 instead of clearing it: 0 stays 0, 2 becomes 1.
    if (s->Transverse_Stiffeners > 1) s->Transverse_Stiffeners = 1;
    break;
  case DRIVER_HORIZONTAL_CORNER:
    s->Haunch_Both_Sides = 0;
    s->Splice_End_Plate = 0;
    break;
  case DRIVER_T_JOINT_2:
    s->Haunch_Both_Sides = 0;
    s->Splice_End_Plate = 0;
    if (s->Transverse_Stiffeners > 1) s->Transverse_Stiffeners = 1;
    break;
  case DRIVER_DIAGONAL_CORNER:
    s->Haunch_Both_Sides = 0;
    s->Web_Plate_Count = 0;
    s->Transverse_Stiffeners = 0;
    s->Splice_End_Plate = 0;
    s->Filler_Plate_Present = 0;
    s->Rib = 0;
    break;
  default:
    break;
  }
}

// 1 when a processed side of the working copy asks for a verification.
int Side_Needs_Verification(const Joint_Model *w, const Joint_Model *edited, int k) {
  const int kind = w->Geometry.Side[k].Connection_Kind;
  if (w->Cut_Section_Check) return 1;
  // The weld switch is taken from the edited model, while the other switches are taken from the
  // working copy.
  if ((kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE) && edited->Weld_Check) return 1;
  if (w->Stiffener_Check || w->Buckling_Check || w->Elastic_Shear_Panel) return 1;
  if (kind == CONNECTION_COVER_PLATES) return 1;
  // Either calculation method counts only while the scope admits components; with
  // SCOPE_NO_COMPONENTS the checks further up alone decide.
  if (w->Calculation_Scope != SCOPE_NO_COMPONENTS &&
      (w->Component_Method || w->Partial_Forces_Method))
    return 1;
  return 0;
}

// Column splice of the diagonal frame corner: the column profile as beam,
// inclined by minus the connection angle.
void Make_Column_Splice(Verification_Run *run) {
  Joint_Model *s = run->splice;
  Connection_Side &r = s->Geometry.Right_Side();
  const Connection_Side &edited = run->model->Geometry.Right_Side();
  // The column profile comes from the edited model, the angle below from the working copy.
  Copy_Profile_Record(&run->model->Geometry.Column.Profile, &r.Beam);
  const double alpha = -run->working->Geometry.Right_Side().Connection_Angle;
  r.Beam_Angle = alpha;
  r.Haunch_Angle = alpha;
  // The angle is turned back by 90°, so dividing by this tangent multiplies by the tangent of the
  // connection angle: 45° gives tan(-135°) = 1, 60° gives tan(-150°) = 0.577.
  const double tangent = std::tan(alpha * PI / 180.0 - PI / 2.0);
  // A connection angle of 90° leaves no inclination to project.
  if (std::fabs(tangent) < 1e-12) return;
  if (r.Connection_Kind == CONNECTION_END_PLATE) {
    // Offset of the plate across its thickness: a 20 mm plate at 45° shifts by 20 mm, at 60° by
    // 34.6 mm. The top overhang grows and the bottom one shrinks by the same amount, so their sum
    // is kept. Both start from the edited values, not from those in the splice copy.
    const double shift = r.End_Plate.t / tangent;
    r.End_Plate_Overhang_Top = edited.End_Plate_Overhang_Top + shift;
    r.End_Plate_Overhang_Bottom = edited.End_Plate_Overhang_Bottom - shift;
  } else if (r.Connection_Kind == CONNECTION_WELDED) {
    Joint_Geometry_Block &g = s->Geometry;
    // Only half the thickness of the intermediate plate counts here: 20 mm at 45° shifts the
    // overhangs by 10 mm.
    const double shift = 0.5 * g.Intermediate_Plate.t / tangent;
    g.Intermediate_Overhang_Top = run->model->Geometry.Intermediate_Overhang_Top + shift;
    g.Intermediate_Overhang_Bottom = run->model->Geometry.Intermediate_Overhang_Bottom - shift;
  }
}

// The inclination of the column splice with its derived beam values.
void Keep_Column_Splice_Inclination(Verification_Run *run) {
  // Has to run after Check_Joint_Data in Build_Splice_Model, since it restores the angles that
  // Make_Column_Splice had set before the check.
  Connection_Side &r = run->splice->Geometry.Right_Side();
  const double alpha = -run->working->Geometry.Right_Side().Connection_Angle;
  r.Beam_Angle = alpha;
  r.Haunch_Angle = alpha;
  r.Axis_Angle = alpha;
  // Slopes up to 0.1° in either direction count as straight, so an angle of -0.05° leaves the flag
  // at 0.
  r.Beam_Inclined = std::fabs(alpha) > 0.1 ? 1 : 0;
  r.Haunch_Present = 0;
}

// End-plate splice in the beam of the vertical frame corner: a horizontal
// beam splice whose end plate is the splice plate.
void Make_End_Plate_Splice(Verification_Run *run) {
  Joint_Model *s = run->splice;
  Connection_Side &r = s->Geometry.Right_Side();
  r.Beam_Angle = 0.0;
  r.Haunch_Angle = 0.0;
  // The options cleared from here on belong to the splice copy alone; the working copy of the
  // corner keeps its own.
  s->Rotational_Stiffness = 0;
  s->Elastic_Shear_Panel = 0;
  s->Buckling_Check = 0;
  s->Stiffener_Check = 0;
  s->Additional_Checks = 0;
  r.Haunch_Both_Sides = 0;
  r.Web_Plate_Count = 0;
  r.Splice_End_Plate = 0;
  s->Geometry.Configuration = JOINT_BEAM_SPLICE;
  r.Connection_Kind = CONNECTION_END_PLATE;
  // From here on the splice plate plays the part of the end plate, so code that reads End_Plate
  // needs no special case for this splice.
  Copy_Plate_Record(&r.Splice_Plate, &r.End_Plate);
  r.End_Plate_Overhang_Top = 0.0;
  r.End_Plate_Overhang_Bottom = 0.0;
  r.Edge_Eu = 0.0;
  // The two rows of two bolts of the splice.
  r.Edge_E2 = r.Splice_Edge_E2;
  r.Edge_Eo = r.Splice_Edge_Eo;
  // Two rows have a single spacing between them, so only the first entry is set.
  r.Row_Spacing[0] = r.Splice_Spacing;
  r.Row_Count = 2;
  r.Bolts_Per_Row = 2;
  r.Effective_Bolts_Per_Row = 2;
  // The splice plate is fillet-welded to the beam; the butt welds of the
  // welded corner do not carry over.
  const double throats[3] = {r.Splice_Weld_Top, r.Splice_Weld_Web, r.Splice_Weld_Bottom};
  // Runs parallel to the throats above: top flange, web, bottom flange. A change of order in one
  // array needs the same change in the other.
  Weld_Record *welds[3] = {&r.Weld_Flange_Top, &r.Weld_Web, &r.Weld_Flange_Bottom};
  for (int j = 0; j < 3; j++) {
    welds[j]->type = WELD_FILLET;
    welds[j]->full_penetration = 0;
    welds[j]->a = throats[j];
  }
}

} // namespace

// Works on the edited model itself, so the changes outlast the run. The joint is classified first
// because the bolt rule depends on the type, and again after the application defaults, which may
// have changed what the type is derived from.
void Adjust_Edited_Model(Verification_Run *run) {
  Joint_Model *m = run->model;
  run->type = Classify_Joint(m);
  // Applications 153, 154, 155, 161, 165 and 168.
  const int offset = run->application - APPLICATION_BEAM_COLUMN;
  // Each set bit of the mask is an offset from application 153: 161 gives 8, and 0x9107 >> 8 ends
  // in a 1, so the flag is cleared; 156 gives 3 and a 0, so it stays. The range test comes first
  // to keep the shift count valid.
  if (offset >= 0 && offset < 16 && (0x9107 >> offset) & 1) EC3_Condition_Pending = 0;
  T_Stub_Validity_Note = 0;
  Weld_Governs = 0;

  if (run->type == DRIVER_BEAM_SPLICE || run->type == DRIVER_DIAGONAL_CORNER ||
      run->type == DRIVER_T_JOINT_2)
    m->Uniform_Bolts = 1;
  Apply_Application_Defaults(m);
  run->type = Classify_Joint(m);

  // A frame corner always gets the column web panel; every other configuration loses the buckling
  // check instead.
  if (m->Geometry.Configuration == JOINT_FRAME_CORNER)
    m->Column_Web_Panel = 1;
  else
    m->Buckling_Check = 0;
  // Silent: the check corrects what it can, its verdict comes later.
  Check_Joint_Data(&m->Geometry, run->type == DRIVER_HORIZONTAL_CORNER ? 1 : 0, nullptr, 0, 0);
}

// Changes only the working copy. It needs run->type, which Adjust_Edited_Model sets, both for the
// forces to clear and for the features of the sides.
void Simplify_Working_Model(Verification_Run *run) {
  Joint_Model *w = run->working;
  int &extent = w->Output.result_extent;
  if (extent == 3 || extent == 4)
    extent = 1;
  else if (extent == 5)
    extent = 2;

  bool clear[LOAD_VALUE_COUNT] = {};
  Forces_To_Clear(w, run->type, clear);
  // Every load array present gets the same mask, so the three forms of a combination stay
  // consistent; an array that is null is skipped.
  Load_Combination *arrays[3] = {w->Loads.Cut_Axes, w->Loads.Node, w->Loads.Cut_Normal};
  for (Load_Combination *array : arrays) {
    if (!array) continue;
    for (int i = 0; i < w->Loads.Count; i++)
      for (int v = 0; v < LOAD_VALUE_COUNT; v++)
        if (clear[v]) array[i].Values[v] = 0.0;
  }

  Joint_Geometry_Block &g = w->Geometry;
  if (g.Configuration == JOINT_BEAM_SPLICE) w->Loads.Unhaunched_Axis = 0;
  for (int k = 0; k < SIDE_COUNT; k++)
    if (Side_Processed(w, k)) Simplify_Side(&g.Side[k], run->type);

  // A one-sided corner gets its present side copied onto the other. This follows Simplify_Side so
  // that the copy carries the simplified features too. The index 1 - side relies on the two sides
  // being numbered 0 and 1.
  if (g.Configuration == JOINT_FRAME_CORNER && (g.Sides == SIDES_RIGHT || g.Sides == SIDES_LEFT)) {
    const int side = g.Sides == SIDES_RIGHT ? SIDE_RIGHT : SIDE_LEFT;
    Copy_Connection_Side(&g.Side[side], &g.Side[1 - side]);
  }
}

void Set_Working_Options(Verification_Run *run) {
  Joint_Model *w = run->working;
  const Joint_Model *edited = run->model;
  // The thermal layer application without the component method is narrowed to that one component,
  // computed with the partial forces method.
  if (run->application == APPLICATION_THERMAL_LAYER && !w->Component_Method) {
    w->Partial_Forces_Method = 1;
    w->Calculation_Scope = SCOPE_SELECTED;
    w->Component_Set = Component_Bit(COMPONENT_THERMAL_LAYER);
  } else {
    w->Partial_Forces_Method = edited->Partial_Forces_Method;
  }

  const int configuration = w->Geometry.Configuration;
  // The exceptions, a one-sided beam-to-column joint and the T joint, are where Forces_To_Clear
  // consults this flag; there its value is left as it was.
  if ((configuration != JOINT_BEAM_TO_COLUMN || w->Geometry.Sides == SIDES_BOTH) &&
      configuration != JOINT_T_JOINT)
    w->Column_Equilibrium = 1;

  Safety_Factor_Record &f = w->Safety_Factors;
  if (f.Standardised) {
    // The order of the slots is the order of the array handed to the national annex: gamma_M3_ser
    // comes last, after gamma_M7. The array is filled with the present factors first, so an entry
    // the call leaves alone keeps its value.
    double *const slots[9] = {&f.gamma_M0,     &f.gamma_M1, &f.gamma_M2,
                              &f.gamma_M3,     &f.gamma_M4, &f.gamma_M5,
                              &f.gamma_M6_ser, &f.gamma_M7, &f.gamma_M3_ser};
    double factors[9];
    for (int i = 0; i < 9; i++) factors[i] = *slots[i];
    Get_National_Annex_Safety_Factors(f.Source, factors);
    for (int i = 0; i < 9; i++) *slots[i] = factors[i];
  }

  // Stops at the first processed side that asks for a verification; with the checks disabled the
  // result stays 0.
  int verifications = 0;
  if (w->Checks_Enabled)
    for (int k = 0; k < SIDE_COUNT && !verifications; k++)
      if (Side_Processed(w, k)) verifications = Side_Needs_Verification(w, edited, k);
  w->Result_Extremes.Words[EXTREME_VERIFICATIONS] = verifications;

  // Rotational stiffness is dropped when no components are computed, for a welded beam splice, or
  // as soon as one processed side uses high-strength steel.
  int no_stiffness = w->Calculation_Scope == SCOPE_NO_COMPONENTS;
  for (int k = 0; k < SIDE_COUNT && !no_stiffness; k++) {
    if (!Side_Processed(w, k)) continue;
    if (configuration == JOINT_BEAM_SPLICE &&
        w->Geometry.Side[k].Connection_Kind == CONNECTION_WELDED)
      no_stiffness = 1;
    else if (Uses_High_Strength_Steel(&w->Geometry, k, 1))
      no_stiffness = 1;
  }
  if (no_stiffness) w->Rotational_Stiffness = 0;

  int non_empty = 0;
  for (int i = 0; i < w->Loads.Count; i++) non_empty += Load_Combination_Has_Values(&w->Loads, i);
  w->Result_Extremes.Words[EXTREME_NON_EMPTY] = non_empty;

  // Taken last, because the partial forces method and the rotational stiffness may have been
  // changed above.
  run->partial_forces = w->Partial_Forces_Method;
  run->component_method = w->Component_Method;
  run->weld_check = w->Weld_Check;
  run->rotational_stiffness = w->Rotational_Stiffness;
}

// Expects Set_Working_Options to have run, since the clone takes over its options and the count of
// non-empty combinations is read from the working copy at the end.
void Build_Splice_Model(Verification_Run *run) {
  Joint_Model *w = run->working;
  Joint_Model *s = run->splice;
  Clone_Joint_Model(w, s);
  // The splice needs a calculation method of its own; if the joint uses neither, the component
  // method including shear is switched on for the splice only.
  if (!s->Component_Method && !s->Partial_Forces_Method) {
    s->Component_Method = 1;
    s->Include_Shear = 1;
  }
  if (run->type == DRIVER_DIAGONAL_CORNER)
    Make_Column_Splice(run);
  else if (run->type == DRIVER_VERTICAL_CORNER_SPLICE)
    Make_End_Plate_Splice(run);

  Check_Joint_Data(&s->Geometry, 0, nullptr, 0, 0);
  // The check holds the beam of a diagonal corner within 0° to 60°; the
  // column splice keeps its downward inclination.
  if (run->type == DRIVER_DIAGONAL_CORNER) Keep_Column_Splice_Inclination(run);
  // The table gets one entry per combination of the joint. Only the names are filled in here, cut
  // to LOAD_NAME_SIZE - 1 characters.
  Alloc_Load_Table(&s->Loads, w->Loads.Count, LOAD_KIND_CUT_NORMAL);
  const Load_Combination *names = Load_Table_Input_Array(&w->Loads);
  if (names)
    for (int i = 0; i < s->Loads.Count; i++)
      snprintf(s->Loads.Cut_Normal[i].Name, sizeof s->Loads.Cut_Normal[i].Name, "%.*s",
               LOAD_NAME_SIZE - 1, names[i].Name);

  const Connection_Side &r = s->Geometry.Right_Side();
  // One of the two methods is on since the step above, so the last condition hinges on the scope.
  // The middle one relies on the numbering of the connection kinds: it applies to those numbered
  // after the end plate.
  const int on = s->Cut_Section_Check ||
                 (r.Connection_Kind > CONNECTION_END_PLATE &&
                  (s->Stiffener_Check || s->Buckling_Check || s->Elastic_Shear_Panel)) ||
                 (s->Calculation_Scope != SCOPE_NO_COMPONENTS &&
                  (s->Component_Method || s->Partial_Forces_Method));
  s->Result_Extremes.Words[EXTREME_VERIFICATIONS] = on ? s->Checks_Enabled : 0;
  s->Result_Extremes.Words[EXTREME_NON_EMPTY] = w->Result_Extremes.Words[EXTREME_NON_EMPTY];
}
