// The clone of a joint model and the per-combination side models of the
// verification: beam copy, welds and bolt rows, mirrored where the bottom of
// the connection is in tension.
#include "stahl_ec3/anschluss/verification/side_model.h"

#include <cmath>
#include <utility>

#include "material/weld.h"
#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"

namespace {

// Builds the calculation models inside the result array: Prepare_Side_Model goes through the
// connected sides and, for each, runs Prepare_Combination over the load combinations and then
// Prepare_Side_Rows. Prepare_Combination has the combination's forces transformed, reads them from
// the shared Cut_Forces, lets Is_Mirrored decide and fills beam copy, rib and welds. The row step
// relies on the Mirrored flag left by the first step, so the two cannot change places. The edited
// sides are read as const; what is derived goes into Side_Result. Clone_Joint_Model stands apart
// and duplicates a whole model into another.
const double DEG = M_PI / 180.0;
const double SQRT2 = 1.4142135623730951;

// Flange width, thickness, root radius and weld throat of one flange.
struct Flange_Values {
  // Passed by value, so Mirror_Beam_Copy can exchange top and bottom without a temporary: it reads
  // both from the side's beam and writes to the copy.
  double b, t, r, a;
};

Flange_Values Top_Flange(const Profile_Record &p) {
  return {p.b_fo, p.t_fo, p.r_o, p.a_o};
}
Flange_Values Bottom_Flange(const Profile_Record &p) {
  return {p.b_fu, p.t_fu, p.r_u, p.a_u};
}
void Set_Top_Flange(Profile_Record *p, const Flange_Values &f) {
  p->b_fo = f.b, p->t_fo = f.t, p->r_o = f.r, p->a_o = f.a;
}
void Set_Bottom_Flange(Profile_Record *p, const Flange_Values &f) {
  p->b_fu = f.b, p->t_fu = f.t, p->r_u = f.r, p->a_u = f.a;
}

// Frame corner of variant 1 whose side is welded with the end-plate splice
// in the beam.
bool Has_Frame_Corner_Splice(const Joint_Geometry_Block &g, const Connection_Side &side) {
  return g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_VERTICAL &&
         side.Connection_Kind == CONNECTION_WELDED && side.Splice_End_Plate;
}

// 1 when the combination's side is calculated on the mirrored model. Moment
// and normal force below 0.01 in magnitude count as 0 for both rules, so a
// moment of -0.005 Nmm is no moment and keeps the model.
int Is_Mirrored(const Joint_Model &model, int s, const Connection_Side &side, double M_d,
                double N_d) {
  const double M = std::fabs(M_d) < 0.01 ? 0.0 : M_d;
  const double n = std::fabs(N_d) < 0.01 ? 0.0 : std::fabs(N_d);
  // After the cut-off above, M and n are either 0 or at least 0.01, so the 0.001 limits here
  // merely test for zero. The sign of N_d plays no part.
  if (side.Connection_Kind == CONNECTION_END_PLATE && std::fabs(M) < 0.001 && n > 0.001) {
    // Pure normal force: the tension rows' centroid against the centroid.
    const double z_t = Calc_Tension_Row_Centroid(&model.Geometry, s, nullptr);
    // With h = 300, z_s = 150, t_fu = 10 and z_t = 200, e = 200 + 150 + 5 - 300 = 55 and the model
    // is mirrored; z_t = 100 gives -45 and keeps it. An e within 0.001 of zero keeps it too.
    const double e = z_t + side.Beam.z_s + side.Beam.t_fu / 2.0 - side.Beam.h;
    return std::fabs(e) >= 0.001 && e >= 0 ? 1 : 0;
  }
  return M < -0.001 ? 1 : 0;
}

// Turns the beam copy upside down; every value taken from the side is the
// unmirrored one.
void Mirror_Beam_Copy(const Joint_Geometry_Block &g, const Connection_Side &side,
                      Connection_Side *copy) {
  const Profile_Record &beam = side.Beam;
  Profile_Record &p = copy->Beam;
  const bool haunch = side.Haunch_Present != 0;
  const bool from_profile = side.Haunch_Source != HAUNCH_FROM_INPUT;
  // The catalogue class survives only for a rolled section with a manager that is neither inclined
  // nor fitted with an input haunch. In those two cases the copy gets another depth below, and an
  // input haunch also gives it a foreign top flange.
  if (p.profile_class == PROFILE_CLASS_CATALOGUE &&
      !(!side.Beam_Inclined && (!haunch || from_profile) && beam.rolled && beam.manager))
    p.profile_class = PROFILE_CLASS_PARAMETRIC;

  if (!haunch || from_profile) {
    Set_Top_Flange(&p, Bottom_Flange(beam));
    Set_Bottom_Flange(&p, Top_Flange(beam));
  } else {
    // An input haunch changes roles with the beam: its flange becomes the copy's top flange, while
    // the beam's top flange becomes both the copy's haunch flange and its bottom flange.
    Set_Top_Flange(&p, {side.Haunch_Flange_Width, side.Haunch_Flange_Thickness,
                        side.Haunch_Root_Radius, side.Haunch_Weld});
    copy->Haunch_Flange_Width = beam.b_fo;
    copy->Haunch_Flange_Thickness = beam.t_fo;
    // Both branches keep root radius = weld x sqrt(2) and differ in which value is given. A rolled
    // beam with r_o = 21 yields a weld of 14.85; a welded one with a_o = 5 yields a radius of
    // 7.07.
    if (beam.rolled) {
      copy->Haunch_Weld = beam.r_o / SQRT2;
      copy->Haunch_Root_Radius = beam.r_o;
    } else {
      copy->Haunch_Weld = beam.a_o;
      copy->Haunch_Root_Radius = beam.a_o * SQRT2;
    }
    copy->Haunch_Web_Thickness = beam.t_w;
    Set_Bottom_Flange(&p, Top_Flange(beam));
  }
  if (!haunch || !from_profile) {
    // The angles change places and sign: beam 5 and haunch 20 become beam -20 and haunch -5. With
    // a haunch taken from the profile they stay as copied.
    copy->Beam_Angle = -side.Haunch_Angle;
    copy->Haunch_Angle = -side.Beam_Angle;
  }

  if (copy->Transverse_Stiffeners) {
    const double x = side.Stiffener_Distance;
    // For h = 300 and two flanges of 10, the stiffener stays at a distance below 0.1 or above
    // 279.9 and is dropped in between. Beams without a haunch do not get here, since
    // Prepare_Combination has already cleared their flag.
    copy->Transverse_Stiffeners = x < 0.1 || x > beam.h - 0.1 - (beam.t_fo + beam.t_fu) ? 1 : 0;
  }
  if (side.Beam_Inclined || (haunch && !from_profile)) {
    // The angles come from the side because those of the copy may already be exchanged. With h =
    // 300, beam angle 5 and haunch angle 15, the depth becomes 300 cos 10 = 295.4 and the haunch
    // length shrinks by 300 sin 5 = 26.1.
    p.h = beam.h * std::cos((side.Haunch_Angle - side.Beam_Angle) * DEG);
    copy->Haunch_Length = side.Haunch_Length - beam.h * std::sin(side.Beam_Angle * DEG);
  }
  if (Has_Frame_Corner_Splice(g, side)) {
    // Measures the edge from the opposite end: depth 400, edge 60 and spacing 200 give 400 - 260 =
    // 140.
    copy->Splice_Edge_Eo = beam.h - (side.Splice_Edge_Eo + side.Splice_Spacing);
    copy->Splice_Weld_Top = side.Splice_Weld_Bottom;
    copy->Splice_Weld_Bottom = side.Splice_Weld_Top;
  }
  const bool horizontal = g.Variant == VARIANT_HORIZONTAL;
  // Runs on the finished copy, so a new step that alters the copy belongs above this call.
  Check_Beam_Data(copy, g.Configuration == JOINT_FRAME_CORNER && horizontal,
                  g.Configuration == JOINT_T_JOINT && horizontal, &g.Column, nullptr, 0, 0);
}

// Opening angles of the two flange welds of a mirrored copy.
void Set_Mirrored_Weld_Angles(const Connection_Side &copy, Side_Result *r) {
  // Works on the angles of the copy, which Mirror_Beam_Copy has already exchanged and negated. An
  // inclined copy at -5 without a haunch gets 95 at the top and 85 at the bottom.
  const bool haunch = copy.Haunch_Present != 0;
  const bool from_profile = copy.Haunch_Source != HAUNCH_FROM_INPUT;
  const double a_b = copy.Beam_Angle, a_v = copy.Haunch_Angle;
  double top = 90.0, bottom = 90.0;
  if (copy.Beam_Inclined) top -= a_b, bottom += a_b;
  if (haunch && from_profile) top += a_b - a_v;
  if (haunch) bottom += a_v - a_b;
  // A weld with practically no throat keeps 90 degrees. The throats are read here, so the weld
  // records must be copied first.
  r->Flange_Weld_Top.opening_angle = r->Flange_Weld_Top.a <= 0.1 ? 90.0 : top;
  r->Flange_Weld_Bottom.opening_angle = r->Flange_Weld_Bottom.a <= 0.1 ? 90.0 : bottom;
}

// Needs Side_Copy and Mirrored in their final state: the flag decides which flange weld of the
// side goes to which flange of the model.
void Copy_Side_Welds(const Joint_Geometry_Block &g, const Connection_Side &side, Side_Result *r) {
  const bool splice = g.Configuration == JOINT_BEAM_SPLICE;
  const bool welded = side.Connection_Kind == CONNECTION_WELDED;
  Copy_Weld_Record(&side.Weld_Web, &r->Web_Weld);
  if (r->Mirrored) {
    Copy_Weld_Record(&side.Weld_Flange_Bottom, &r->Flange_Weld_Top);
    Copy_Weld_Record(&side.Weld_Flange_Top, &r->Flange_Weld_Bottom);
    if (!(splice && welded)) Set_Mirrored_Weld_Angles(r->Side_Copy, r);
  } else {
    Copy_Weld_Record(&side.Weld_Flange_Top, &r->Flange_Weld_Top);
    Copy_Weld_Record(&side.Weld_Flange_Bottom, &r->Flange_Weld_Bottom);
  }
  if (splice && welded && side.Weld_Mode == WELD_MODE_NORMAL) {
    // Fully penetrated butt welds: the throats are the thicknesses joined.
    const Connection_Side &c = r->Side_Copy;
    const bool haunch = c.Haunch_Present != 0;
    // Thicknesses come from the copy, hence already turned for a mirrored combination. A haunch
    // from the profile puts its flange thickness on both flange welds; with an input haunch the
    // top weld takes t_fo.
    r->Flange_Weld_Top.a =
        haunch && c.Haunch_Source != HAUNCH_FROM_INPUT ? c.Haunch_Flange_Thickness : c.Beam.t_fo;
    r->Web_Weld.a = c.Beam.t_w;
    r->Flange_Weld_Bottom.a = haunch ? c.Haunch_Flange_Thickness : c.Beam.t_fu;
  }
  // The weld checks follow the last change of the throats, so they see the values that are kept.
  Check_Weld_Record(&r->Flange_Weld_Top, 0, 0, 0, 0, nullptr, 0, "", 0);
  Check_Weld_Record(&r->Web_Weld, 0, 0, 0, 0, nullptr, 0, "", 0);
  Check_Weld_Record(&r->Flange_Weld_Bottom, 0, 0, 0, 0, nullptr, 0, "", 0);
}

// The side model of combination i, before the bolt rows.
void Prepare_Combination(Joint_Model *model, int i, int s) {
  Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &side = g.Side[s];
  Side_Result *r = &model->Results[i].Side[s];
  // Reset first, because neither the cover-plate exit nor an unmirrored combination writes the
  // flag later, and the array may hold an earlier run.
  r->Mirrored = 0;
  Copy_Side_Beam_Data(&side, &r->Side_Copy);
  r->Rib_Present_R = side.Rib;
  r->Rib_Kind = side.Rib_Position;
  if (!side.Haunch_Present || Has_Frame_Corner_Splice(g, side))
    r->Side_Copy.Transverse_Stiffeners = 0;

  // A cover-plate splice needs just the beam copies. The left one is filled here whichever side is
  // being processed; forces, mirroring and welds are skipped.
  if (Is_Cover_Plate_Splice(&g)) {
    Copy_Side_Beam_Data(&g.Left_Side(), &model->Results[i].Side[SIDE_LEFT].Side_Copy);
    return;
  }

  // Cut_Forces is shared state: it is cleared, the forces are transformed, and M_d and N_d are
  // read at once. Nothing that writes it may come in between.
  Clear_Cut_Forces();
  Transform_Node_Forces(model, i, s, nullptr, 0, 0, 0, g.Variant);
  if (Is_Mirrored(*model, s, side, Cut_Forces.M_d, Cut_Forces.N_d)) {
    Mirror_Beam_Copy(g, side, &r->Side_Copy);
    // Top and bottom ribs change places with the model; other rib positions stay as they are.
    if (r->Rib_Kind == RIB_TOP)
      r->Rib_Kind = RIB_BOTTOM;
    else if (r->Rib_Kind == RIB_BOTTOM)
      r->Rib_Kind = RIB_TOP;
    r->Mirrored = 1;
  }
  if (side.Connection_Kind == CONNECTION_WELDED || side.Connection_Kind == CONNECTION_END_PLATE)
    Copy_Side_Welds(g, side, r);
  r->Column_End_Distance =
      g.Configuration == JOINT_BEAM_SPLICE || r->Mirrored ? 0.0 : side.Edge_E1_Column;
}

int Clamp_Rows(int n) {
  return n < 0 ? 0 : n > RESULT_ROWS ? RESULT_ROWS : n;
}

// Bolt rows of an end-plate side, taken from the bottom when mirrored.
void Prepare_End_Plate_Rows(const Joint_Geometry_Block &g, const Connection_Side &side,
                            Side_Result *r) {
  // The clamp keeps the local spacing array and the result rows within RESULT_ROWS.
  const int n = Clamp_Rows(side.Row_Count);
  const bool mirrored = r->Mirrored != 0;
  const Profile_Record &c = side.Connection_Section;
  double spacing[RESULT_ROWS] = {};
  // n rows have n - 1 spacings. Mirrored, 60, 100, 80 with n = 4 are read from index 2 down to 0
  // and become 80, 100, 60.
  for (int k = 0; k + 1 < n; k++)
    spacing[k] = mirrored ? side.Row_Spacing[n - 2 - k] : side.Row_Spacing[k];
  r->h_po = mirrored ? side.End_Plate_Overhang_Bottom : side.End_Plate_Overhang_Top;
  r->h_pu = mirrored ? side.End_Plate_Overhang_Top : side.End_Plate_Overhang_Bottom;
  r->e_o = mirrored ? side.Edge_Eu : side.Edge_Eo;
  r->e_u = mirrored ? side.Edge_Eo : side.Edge_Eu;
  const double c_low = mirrored
                           ? Calc_Half_Flange_Thickness(c.t_fo, side.End_Plate_Overhang_Top)
                           : Calc_Half_Flange_Thickness(c.t_fu, side.End_Plate_Overhang_Bottom);
  const int tension_rows = mirrored ? side.Tension_Rows_Bottom : side.Tension_Rows_Top;
  // Clears the full arrays, so rows beyond n keep nothing from an earlier run with more rows.
  for (int k = 0; k < RESULT_ROWS; k++) {
    r->p_rows[k] = r->h_r[k] = r->Row_Pitch[k] = 0;
    r->Tension_Bolts_Row[k] = r->Shear_Bolts_Row[k] = r->Row_Inner_Pair[k] = 0;
  }
  r->n_t = r->n_r = 0;
  // Height of the first row above the compression flange's reference level. With c.h = 300, h_po =
  // 80, c_low = 5 and e_o = 40 it is 335; a spacing of 100 puts the next row at 235.
  double h = c.h + r->h_po - (c_low + r->e_o);
  for (int k = 0; k < n; k++) {
    // Bolt counts and row kinds are still in the side's order and need the reversed index; spacing
    // was reversed above.
    const int row = mirrored ? n - 1 - k : k;
    if (k > 0) h -= spacing[k - 1];
    r->h_r[k] = h;
    if (k + 1 < n) r->p_rows[k] = spacing[k];
    r->Row_Pitch[k] = k + 1 < n ? spacing[k] : r->e_u;
    r->Tension_Bolts_Row[k] = r->Shear_Bolts_Row[k] = side.Row_Bolts[row];
    r->Row_Inner_Pair[k] = side.Row_Kind[row];
    // A row at height zero is stored but counts neither in n_r nor in n_t.
    if (std::fabs(h) > 0.001) {
      r->n_r++;
      if (k < tension_rows) r->n_t++;
    }
  }
  if (g.Elastic_Bolt_Forces)
    r->n_v = n;
  else
    r->n_v = mirrored ? side.Shear_Rows_Bottom : side.Shear_Rows_Top;
  // With elastic bolt forces, at least one tension row remains as long as some row was counted.
  if (g.Elastic_Bolt_Forces && r->n_r > 0 && r->n_t < 1) r->n_t = 1;
  r->n_act = 0;
}

// The one bolt row of a flange-angle side at the column flange.
void Prepare_Flange_Angle_Row(const Connection_Side &side, Side_Result *r) {
  const double h_bv = side.Connection_Section.h;
  const double g = side.Angle.b_fo, t_a = side.Angle.t_w, s_1 = side.Edge_Eo;
  // For h_bv = 300, g = 100, s_1 = 40 and t_a = 10, D = 300 + 2 x 60 = 420 and h_1 = 300 + 100 + 5
  // - 40 = 365. An h_1 of 0.001 or less leaves no tension row, while n_v stays 1.
  const double D = h_bv + 2.0 * (g - s_1);
  const double h_1 = h_bv + g + t_a / 2.0 - s_1;
  r->p_rows[0] = D < 0.001 ? 0.0 : D;
  r->Row_Pitch[0] = D;
  r->h_r[0] = h_1 > 0.001 ? h_1 : 0.0;
  r->n_t = r->n_r = h_1 > 0.001 ? 1 : 0;
  r->n_v = 1;
  r->e_o = s_1;
  r->e_u = side.Edge_Eu;
  r->Tension_Bolts_Row[0] = r->Shear_Bolts_Row[0] = side.Row_Bolts[0];
  r->Row_Inner_Pair[0] = side.Row_Kind[0];
  r->n_act = 0;
}

void Prepare_Side_Rows(Joint_Model *model, int s) {
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &side = g.Side[s];
  for (int i = 0; i < model->Loads.Count; i++) {
    Side_Result *r = &model->Results[i].Side[s];
    switch (side.Connection_Kind) {
    case CONNECTION_WELDED:
      r->h_zw_o = r->Mirrored ? g.Intermediate_Overhang_Bottom : g.Intermediate_Overhang_Top;
      r->h_zw_u = r->Mirrored ? g.Intermediate_Overhang_Top : g.Intermediate_Overhang_Bottom;
      break;
    case CONNECTION_END_PLATE:
      Prepare_End_Plate_Rows(g, side, r);
      break;
    case CONNECTION_FLANGE_ANGLES:
      Prepare_Flange_Angle_Row(side, r);
      break;
    default:
      break;
    }
  }
}

} // namespace

void Clone_Joint_Model(const Joint_Model *source, Joint_Model *target) {
  if (!source || !target || source == target) return;
  // The target's result array of an earlier run is cleared for this one.
  Combination_Result *results = target->Results;
  // Detached so that the initialisation works on a target without results; the pointer is put back
  // after the copies. Leaving that out would lose the array.
  target->Results = nullptr;
  Init_Joint_Model(target);
  const Joint_Model &s = *source;
  Joint_Model &t = *target;
  Copy_Joint_Options(&s, &t);
  Copy_Joint_Geometry(&s.Geometry, &t.Geometry);
  Copy_Load_Table(&s.Loads, &t.Loads);
  Copy_Output_Properties(&s.Output, &t.Output);
  t.Results = results;
  Alloc_Combination_Results(target);
}

void Prepare_Side_Model(Joint_Model *model) {
  if (!model || !model->Results) return;
  const Joint_Geometry_Block &g = model->Geometry;
  // One side gives first = last. For both, the loop runs from SIDE_RIGHT to SIDE_LEFT and
  // therefore relies on that numeric order.
  const int first = g.Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT;
  const int last = g.Sides == SIDES_RIGHT ? SIDE_RIGHT : SIDE_LEFT;
  for (int s = first; s <= last; s++) {
    for (int i = 0; i < model->Loads.Count; i++) Prepare_Combination(model, i, s);
    if (!Is_Cover_Plate_Splice(&g)) Prepare_Side_Rows(model, s);
  }
}
