// The runner's set-up of component 15, the end plate with a thermal
// separating layer, and of component 19, the welds of the beam flanges.
#include <algorithm>
#include <cmath>

#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double PI = 3.14159265358979323846;

// Bit of component n in Computed_Components.
int32_t Component_Flag(int n) {
  return static_cast<int32_t>(1u << (n - 1));
}

// The layer, its bolts and the characteristic forces of the side.
void Fill_Gk15(const Component_Run *run, Gk15_End_Plate_Separating_Layer_Record *r) {
  const Connection_Side &s = *run->side_data;
  const Side_Result &R = *run->result;
  const Profile_Record &section = s.Connection_Section;
  const Profile_Record &connection = R.Side_Copy.Connection_Section;

  r->Approval_Edition = s.Thermal_Layer - 1;
  r->gamma_Me = s.Thermal_Layer_Safety;
  Copy_Plate_Record(&s.Thermal_Layer_Plate, &r->Layer);
  const int rows =
      std::max(0, std::min(static_cast<int>(s.Row_Count), static_cast<int>(GK15_MAX_ROWS)));
  r->n_s = rows;
  r->n_sr = s.Bolts_Per_Row;
  r->Uniform_Bolt_Forces = 1;
  Copy_Bolt_Record(&s.Bolt, &r->Bolt);
  r->F_p_C = s.Bolt_Preload;
  r->genormt = 0;
  r->gamma_M0 = run->model->Safety_Factors.gamma_M0;
  r->gamma_M2 = run->model->Safety_Factors.gamma_M2;
  r->t_p = s.End_Plate.t;
  r->a_p = R.Flange_Weld_Bottom.a;
  r->u_e = s.Thermal_Layer_Edge;
  r->V_Ed = R.V_d;
  r->h_b = connection.h;
  r->t_fb = connection.t_fu;
  r->z_b = connection.z_s;

  double z_t = 0.0, z_c = 0.0;
  Calc_Inner_Lever_Arm(run->geometry, run->side, run->result, &z_t, &z_c, nullptr, 0);

  const int n_r = std::max(0, std::min(static_cast<int>(R.n_r), static_cast<int>(GK15_MAX_ROWS)));
  for (int i = 0; i < n_r; i++) r->F_r[i] = R.F_tr_Rd[i] * R.U_MNV;

  // The rows from the tension edge of the plate down, measured from the
  // centre of the compression flange; a mirrored model starts at the lower
  // plate edge and takes the spacings from the last one back.
  double y;
  if (R.Mirrored)
    y = section.h + s.End_Plate_Overhang_Bottom - (section.t_fo / 2.0 + s.Edge_Eu);
  else
    y = section.h + s.End_Plate_Overhang_Top - (section.t_fu / 2.0 + s.Edge_Eo);
  for (int i = 0; i < rows; i++) {
    r->z_r[i] = z_c - y;
    if (i + 1 < rows) y -= R.Mirrored ? s.Row_Spacing[rows - 2 - i] : s.Row_Spacing[i];
  }

  const double l_p = s.End_Plate.l;
  r->z_se = (l_p - R.h_pu - connection.t_fu / 2.0 - z_c) + (r->Layer.l - l_p) / 2.0;

  // The approvals of editions 0 and 1 verify the layer under characteristic
  // actions, the design forces divided by 1.4.
  if (r->Approval_Edition <= 1) {
    r->N_k = R.N_d / 1.4;
    r->M_k = R.M_d / 1.4;
    if (fabs(R.V_d) > 0.001)
      r->M_k =
          (R.M_d + R.V_d * r->Layer.t / (2.0 * cos(R.Side_Copy.Axis_Angle * PI / 180.0))) / 1.4;
  }
  // The layer is always verified in full (Layer_Check_Only stays 0), so that
  // a listed and a silent run give the same F_c,e,Rd.
}

} // namespace

int Run_Gk15_Separating_Layer(Component_Run *run) {
  const Connection_Side &s = *run->side_data;
  if (s.Connection_Kind != CONNECTION_END_PLATE || s.Thermal_Layer <= THERMAL_LAYER_NONE) return 0;
  if (s.Bolts_Per_Row != 2 && s.Bolts_Per_Row != 4)
    return Runner_Data_Check_Failed(run, 1, "(Anzahl Schrauben je Reihe)");

  Gk15_End_Plate_Separating_Layer_Record record;
  Init_Gk15_End_Plate_Separating_Layer(&record);
  Fill_Gk15(run, &record);

  int status = Prepare_Gk15_End_Plate_Separating_Layer(
      &record, run->document, run->model->Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &record, nullptr);
  if (status) return Runner_Data_Check_Failed(run, status, "");

  status = Compute_Gk15_End_Plate_Separating_Layer(&record, run->document, run->detail);
  Side_Component_Results &c = run->result->Components;
  if (status == 0 && record.F_c_e_Rd > 0.001) {
    c.F_c_e_Rd = record.F_c_e_Rd;
    c.A_eff = record.A_eff;
    run->result->Computed_Components |= Component_Flag(15);
  }
  c.Layer_Utilisation = record.Layer_Utilisation;
  c.Bolt_Utilisation = record.Bolt_Utilisation;
  return status;
}

namespace {

// A flange weld that component 19 verifies: a throat above 0.1 mm on an
// inclined joint (90° joints are not its business).
int Weld_Counts(const Weld_Record &weld) {
  return weld.a > 0.1 && fabs(weld.opening_angle - 90.0) > 0.1;
}

int Is_Welded_Through(const Weld_Record &weld) {
  return weld.type == WELD_BUTT && weld.full_penetration;
}

// The first plate of the weld: the beam flange itself in a welded splice,
// the column flange at a welded column, the end plate of an end plate.
void Set_First_Plate(const Component_Run *run, Gk19_Weld_Record *r) {
  const Connection_Side &s = *run->side_data;
  if (s.Connection_Kind == CONNECTION_WELDED) {
    if (run->geometry->Configuration == JOINT_BEAM_SPLICE) {
      Copy_Plate_Record(&r->Plate_2, &r->Plate_1);
    } else {
      const Profile_Record &column = run->column->Profile;
      r->Plate_1.t = column.t_fu;
      Copy_Steel_Material_Record(&column.material, &r->Plate_1.material);
    }
  } else if (s.Connection_Kind == CONNECTION_END_PLATE) {
    Copy_Plate_Record(&s.End_Plate, &r->Plate_1);
  }
}

// One flange of the beam: its weld, inclination, thickness in the
// connection section, width and outstand.
struct Flange_Pass {
  const char *title;
  const Weld_Record *weld;
  double alpha;
  double t_b;
  double b;
  double c_f;
  double *result;
};

// Runs one pass; 1 when its COMPUTE failed.
int Run_Flange_Pass(const Component_Run *run, Gk19_Weld_Record *r, const Flange_Pass &pass) {
  FILE *document = run->document;
  const double indent = Get_OLI_Indent();
  if (document) {
    if (run->detail >= 1) {
      Print_OLI_Text(document, "%s╬H%s\n", Line_Prefix, pass.title);
      if (run->detail > 1) Set_OLI_Indent(indent + 0.3);
    } else {
      Print_OLI_Text(document, "%s%s: ", Line_Prefix, pass.title);
    }
  }

  const Profile_Record &beam = run->result->Side_Copy.Beam;
  r->Plate_2.t = pass.t_b * cos(pass.alpha * PI / 180.0);
  Copy_Steel_Material_Record(&beam.material, &r->Plate_2.material);
  Set_First_Plate(run, r);
  r->With_Filler_Plate = 0;
  r->t_p = 0.0;
  Copy_Weld_Record(pass.weld, &r->Weld);
  const int through = Is_Welded_Through(r->Weld);
  if (through) r->Weld.a = r->Plate_2.t;
  r->Weld.l_w = through ? pass.b : pass.b + 2.0 * pass.c_f;
  if (document && run->detail >= 2) {
    Print_OLI_Text(document, "%sNahtlänge l╬\\w╬r = b╬\\f╬r", Line_Prefix);
    if (!through) Print_OLI_Text(document, " + 2%sc╬\\f╬r", Mult_Dot);
    Print_OLI_Text(document, " = %.1lf mm", r->Weld.l_w);
    Print_OLI_Text(document, ",  Winkel ┌ = %.1lf°", r->Weld.opening_angle);
    Print_OLI_Text(document, "\n");
  }

  run->result->Computed_Components |= Component_Flag(19);
  int failed = 0;
  if (Prepare_Gk19_Weld(r, document, run->model->Output.additional_information, nullptr)) {
    Runner_Data_Check_Failed(run, 1, "");
  } else if (Compute_Gk19_Weld(r, document, run->detail)) {
    failed = 1;
  } else {
    // The record computes a welded-through butt weld by the simplified
    // method even when the directional one is asked for.
    const int directional = r->Directional_Method && !Is_Welded_Through(r->Weld);
    *pass.result = directional ? r->f1w_d * r->Weld.a * r->Weld.l_w : r->F_w_Rd_Sum;
  }
  if (document && run->detail > 1) Set_OLI_Indent(indent);
  return failed;
}

} // namespace

int Run_Gk19_Weld(Component_Run *run) {
  Side_Result &R = *run->result;
  const Weld_Record &top = R.Flange_Weld_Top, &bottom = R.Flange_Weld_Bottom;
  if (top.a < 0.1 && bottom.a < 0.1) {
    Print_Calculation_Not_Done(run->document, "keine Schweißnähte vorhanden");
    return 0;
  }
  const int top_counts = Weld_Counts(top), bottom_counts = Weld_Counts(bottom);
  if (!top_counts && !bottom_counts) return 0;

  const Profile_Record &beam = R.Side_Copy.Beam;
  const Profile_Record &connection = R.Side_Copy.Connection_Section;
  Gk19_Weld_Record record;
  Init_Gk19_Weld(&record);
  record.genormt = 0;
  record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  record.Directional_Method = run->model->Weld_Method == WELD_METHOD_DIRECTIONAL ? 1 : 0;
  record.With_Filler_Plate = 0;
  record.Angle_Connection = 0;

  // The data check and the sketch take the first weld that counts.
  Copy_Weld_Record(top_counts ? &top : &bottom, &record.Weld);
  record.Weld.l_w = top_counts ? beam.b_fo / 2.0 + beam.c_fo : beam.b_fu / 2.0 + beam.c_fu;
  record.Plate_2.t = top_counts ? beam.t_fo : beam.t_fu;
  Copy_Steel_Material_Record(&beam.material, &record.Plate_2.material);
  Set_First_Plate(run, &record);
  if (Prepare_Gk19_Weld(&record, nullptr, run->model->Output.additional_information, nullptr) ==
      0) {
    Runner_Sketch_Layout layout = Default_Runner_Sketch_Layout(run);
    if (run->side_data->Connection_Kind == CONNECTION_WELDED &&
        run->geometry->Configuration == JOINT_BEAM_SPLICE) {
      layout.margin_right_extra = 9.0;
    } else {
      layout.margin_bottom = 0.6;
    }
    Draw_Runner_Sketch(run, &record, &layout);
  }
  if (run->printing)
    Print_OLI_Text(run->document, "%sBerechnung mit dem %s Verfahren\n", Line_Prefix,
                   record.Directional_Method ? "richtungsbezogenen" : "vereinfachten");

  Side_Component_Results &c = R.Components;
  int status = 0;
  if (top_counts &&
      Run_Flange_Pass(run, &record,
                      {"Trägerflansch mit Zug", &top, R.Side_Copy.Beam_Angle, connection.t_fo,
                       beam.b_fo, beam.c_fo, &c.F_w_Rd_Tension_Flange}))
    status = 1;
  if (bottom_counts &&
      Run_Flange_Pass(run, &record,
                      {"Trägerflansch mit Druck", &bottom, R.Side_Copy.Haunch_Angle,
                       connection.t_fu, beam.b_fu, beam.c_fu, &c.F_w_Rd_Compression_Flange}))
    status = 1;
  return status;
}
