// The side model of one load combination in a Side_Result, made the way the
// verification driver makes it.
#include "side_result_fixture.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "material/weld.h"
#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "zeklib/zekmode.h"

namespace {

// The driver's decision: a negative connection moment turns the model; an
// end plate under a pure normal force turns when its tension rows lie below
// the beam's centroid.
int Mirror_Decision(Joint_Model *model, int combination, int side) {
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &s = g.Side[side];
  // The results arrive in the global Cut_Forces, so M_d and N_d can be read only after both calls,
  // and whatever Cut_Forces held before is lost.
  Clear_Cut_Forces();
  Transform_Node_Forces(model, combination, side, nullptr, 0, 0, 0, g.Variant);
  double M = Cut_Forces.M_d;
  // Amounts below 0.01 count as zero: a moment of -0.005 does not turn the model by itself, while
  // -0.02 passes the last test and does.
  if (std::fabs(M) < 0.01) M = 0.0;
  double n = std::fabs(Cut_Forces.N_d);
  if (n < 0.01) n = 0.0;
  if (s.Connection_Kind == CONNECTION_END_PLATE && std::fabs(M) < 0.001 && n > 0.001) {
    // With a normal force and no moment the row position alone decides. e has to reach +0.001, so
    // a centroid on the reference height leaves the side as it is.
    const double e =
        Calc_Tension_Row_Centroid(&g, side, nullptr) + s.Beam.z_s + s.Beam.t_fu / 2 - s.Beam.h;
    return std::fabs(e) >= 0.001 && e >= 0.0;
  }
  return M < -0.001;
}

// The beam copy upside down: flanges exchanged, angles turned.
void Mirror_Beam_Copy(const Joint_Model *model, const Connection_Side &s, Connection_Side *copy) {
  // Each value is read from s and written to the separate copy, so no flange is overwritten before
  // its counterpart has been read.
  Profile_Record &b = copy->Beam;
  b.profile_class = PROFILE_CLASS_PARAMETRIC;
  b.b_fo = s.Beam.b_fu;
  b.t_fo = s.Beam.t_fu;
  b.r_o = s.Beam.r_u;
  b.a_o = s.Beam.a_u;
  b.b_fu = s.Beam.b_fo;
  b.t_fu = s.Beam.t_fo;
  b.r_u = s.Beam.r_o;
  b.a_u = s.Beam.a_o;
  // The two angles change places as well as sign: beam 5 and haunch 10 become beam -10 and haunch
  // -5.
  copy->Beam_Angle = -s.Haunch_Angle;
  copy->Haunch_Angle = -s.Beam_Angle;
  const Joint_Geometry_Block &g = model->Geometry;
  const int horizontal = g.Variant == VARIANT_HORIZONTAL;
  // This must follow the exchange, since the check works on the copy with its turned flanges and
  // angles.
  Check_Beam_Data(copy, g.Configuration == JOINT_FRAME_CORNER && horizontal,
                  g.Configuration == JOINT_T_JOINT && horizontal, &g.Column, nullptr, 0, 0);
}

void Copy_Welds(const Connection_Side &s, int mirrored, Side_Result *r) {
  // Other connection kinds keep the initial weld records that Prepare_Side_Result gave the block.
  if (s.Connection_Kind != CONNECTION_WELDED && s.Connection_Kind != CONNECTION_END_PLATE) return;
  Copy_Weld_Record(mirrored ? &s.Weld_Flange_Bottom : &s.Weld_Flange_Top, &r->Flange_Weld_Top);
  Copy_Weld_Record(&s.Weld_Web, &r->Web_Weld);
  Copy_Weld_Record(mirrored ? &s.Weld_Flange_Top : &s.Weld_Flange_Bottom, &r->Flange_Weld_Bottom);
}

void Fill_End_Plate_Rows(const Joint_Geometry_Block &g, const Connection_Side &s, int mirrored,
                         Side_Result *r) {
  // The count is limited to 0..RESULT_ROWS because it bounds every index into the row arrays
  // below.
  const int n = s.Row_Count < 0 ? 0 : (s.Row_Count > RESULT_ROWS ? RESULT_ROWS : s.Row_Count);
  const Profile_Record &c = s.Connection_Section;
  double h;
  if (!mirrored) {
    r->h_po = s.End_Plate_Overhang_Top;
    r->h_pu = s.End_Plate_Overhang_Bottom;
    r->e_o = s.Edge_Eo;
    r->e_u = s.Edge_Eu;
    // Height of the first row, from which the loop steps down. With c.h 400, overhang 20, edge
    // distance 50 and 10 from the helper it is 400 + 20 - 60 = 360; spacings of 80 and 100 then
    // put the next rows at 280 and 180.
    h = c.h + s.End_Plate_Overhang_Top -
        (Calc_Half_Flange_Thickness(c.t_fu, s.End_Plate_Overhang_Bottom) + s.Edge_Eo);
  } else {
    r->h_po = s.End_Plate_Overhang_Bottom;
    r->h_pu = s.End_Plate_Overhang_Top;
    r->e_o = s.Edge_Eu;
    r->e_u = s.Edge_Eo;
    h = c.h + s.End_Plate_Overhang_Bottom -
        (Calc_Half_Flange_Thickness(c.t_fo, s.End_Plate_Overhang_Top) + s.Edge_Eu);
  }
  for (int i = 0; i < n; i++) {
    // Row i of the model is row k of the side.
    const int k = mirrored ? n - 1 - i : i;
    // n rows have n - 1 spacings. Mirrored with three rows, spacings 80 and 100 are read backwards
    // as 100 and 80. The entry must be stored before the next pass subtracts it from h.
    if (i < n - 1) r->p_rows[i] = s.Row_Spacing[mirrored ? n - 2 - i : i];
    if (i > 0) h -= r->p_rows[i - 1];
    r->h_r[i] = h;
    r->Tension_Bolts_Row[i] = s.Row_Bolts[k];
    r->Shear_Bolts_Row[i] = s.Row_Bolts[k];
    r->Row_Inner_Pair[i] = s.Row_Kind[k];
    // The last row has no spacing below it and takes the edge distance e_u, which is already
    // exchanged for a mirrored side.
    r->Row_Pitch[i] = i < n - 1 ? r->p_rows[i] : r->e_u;
  }
  const int tension = mirrored ? s.Tension_Rows_Bottom : s.Tension_Rows_Top;
  r->n_t = 0;
  // A row within 0.001 of height zero has no lever arm and is not counted: tension rows at 360,
  // 280 and 0 give n_t = 2.
  for (int i = 0; i < n && i < tension; i++)
    if (std::fabs(r->h_r[i]) > 0.001) r->n_t++;
  r->n_v = g.Elastic_Bolt_Forces ? n : (mirrored ? s.Shear_Rows_Bottom : s.Shear_Rows_Top);
  r->n_r = 0;
  for (int i = 0; i < n; i++)
    if (std::fabs(r->h_r[i]) > 0.001) r->n_r++;
  // Elastic bolt forces need at least one tension row as soon as any row has a lever arm, so n_r
  // has to be counted first.
  if (g.Elastic_Bolt_Forces && r->n_r > 0 && r->n_t < 1) r->n_t = 1;
  r->n_act = 0;
}

} // namespace

void Prepare_Side_Result(Joint_Model *model, int combination, int side, Side_Result *result,
                         int mirrored) {
  *result = Side_Result{};
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &s = g.Side[side];
  // The whole beam is copied first; Mirror_Beam_Copy later replaces only the flange values, the
  // angles and the profile class.
  Copy_Side_Beam_Data(&s, &result->Side_Copy);
  result->Rib_Present_R = s.Rib;
  result->Rib_Kind = s.Rib_Position;
  // A splice with cover plates ends here for both sides, with the kind taken from the right one.
  // Welds, rows and the mirrored flag stay at their initial values, even if the caller passed
  // mirrored 1.
  if (g.Configuration == JOINT_BEAM_SPLICE &&
      g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES)
    return;
  // Any negative value asks for the decision, which also overwrites Cut_Forces; a forced 0 or 1
  // leaves the forces untouched.
  if (mirrored < 0) mirrored = Mirror_Decision(model, combination, side);
  if (mirrored) {
    Mirror_Beam_Copy(model, s, &result->Side_Copy);
    result->Mirrored = 1;
  }
  Copy_Welds(s, mirrored, result);
  // The || binds tighter than the ?:, so either a beam splice or a mirrored side gives 0.
  result->Column_End_Distance =
      g.Configuration == JOINT_BEAM_SPLICE || mirrored ? 0.0 : s.Edge_E1_Column;
  if (s.Connection_Kind == CONNECTION_WELDED) {
    result->h_zw_o = mirrored ? g.Intermediate_Overhang_Bottom : g.Intermediate_Overhang_Top;
    result->h_zw_u = mirrored ? g.Intermediate_Overhang_Top : g.Intermediate_Overhang_Bottom;
  } else if (s.Connection_Kind == CONNECTION_END_PLATE) {
    Fill_End_Plate_Rows(g, s, mirrored, result);
  }
}

int Read_Joint_Fixture(const char *name, Joint_Model *model) {
  const std::string path = std::string(TRELIX_SOURCE_DIR "/tests/fixtures/joints/") + name;
  FILE *file = fopen(path.c_str(), "r");
  // A file that cannot be opened gives -1 before Refresh_Mode is touched; otherwise the mode is
  // restored whatever the reader returns.
  if (!file) return -1;
  const int saved_refresh = Refresh_Mode;
  Refresh_Mode = 1;
  const int result = Read_Joint_Data(file, model);
  Refresh_Mode = saved_refresh;
  fclose(file);
  return result;
}
