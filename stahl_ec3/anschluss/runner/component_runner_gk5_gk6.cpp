// The runner's set-up of basic components 5 (end plate in bending, with a
// second run for a row in the lower overhang) and 6 (flange cleat).
#include <algorithm>
#include <cmath>

#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double PI = 3.14159265358979323846;

// The side has four bolts per row but only inner pairs of two carry
// tension: the rows then act as rows of two bolts at e_2 + w_2.
int Only_Inner_Pairs(const Side_Result &r, int n) {
  int rows = 0;
  for (int i = 0; i < n; ++i) {
    if (r.Tension_Bolts_Row[i] <= 0) continue;
    if (r.Tension_Bolts_Row[i] != 2 || r.Row_Inner_Pair[i] != 1) return 0;
    ++rows;
  }
  return rows > 0;
}

// Some tension row differs from the first one in its bolts or its pair:
// the rows then cannot form groups.
int Mixed_Rows(const Side_Result &r, int n) {
  int first = -1;
  for (int i = 0; i < n; ++i) {
    if (r.Tension_Bolts_Row[i] <= 0) continue;
    if (first < 0) first = i;
    if (r.Tension_Bolts_Row[i] != 2 || r.Row_Inner_Pair[i] != r.Row_Inner_Pair[first]) return 1;
  }
  return 0;
}

// The haunch of a rolled beam acts as a stiffener between the flanges of
// the end plate.
void Set_Haunch_Stiffener(const Component_Run *run, Gk5_End_Plate_Bending_Record *record) {
  const Side_Result &r = *run->result;
  const Connection_Side &copy = r.Side_Copy;
  const Profile_Record &beam = copy.Beam;
  const double h_v = Calc_Haunch_Depth(copy.Haunch_Length, copy.Beam_Angle, copy.Haunch_Angle);
  record->Intermediate_Stiffener = 1;
  record->a_st = 0.0;
  if (copy.Haunch_Both_Sides) {
    record->t_st = beam.t_fo;
    record->p_st = h_v + (beam.t_fo - record->t_fb) / 2.0;
    return;
  }
  record->t_st = beam.t_fu;
  const double c = std::cos(run->side_data->Beam_Angle * PI / 180.0);
  if (!r.Mirrored) {
    record->p_st = record->h_b - (record->t_fb + beam.t_fu / c) / 2.0 - h_v;
    return;
  }
  const double grow = (record->t_fb - record->t_fb_2) / 2.0;
  record->h_b += grow;
  record->End_Plate.l += grow;
  const Profile_Record &side_beam = run->side_data->Beam;
  record->p_st =
      record->h_b - (record->t_fb + beam.t_fu / c) / 2.0 - (side_beam.h - side_beam.t_fu) / c;
}

// The rib weld and the corner cut of the rib (by default 1.5·√2·a of the
// flange weld the rib stands on).
void Set_Rib_Weld(const Connection_Side &s, const Weld_Record &flange_weld,
                  Gk5_End_Plate_Bending_Record *record) {
  record->a_R = s.Rib_Weld;
  record->Rib_Recess = s.Rib_Cut_Out >= 0.001
                           ? s.Rib_Cut_Out
                           : 1.5 * std::sqrt(2.0) * Runner_Weld_Throat(&flange_weld);
}

void Fill_Gk5(const Component_Run *run, int n, Gk5_End_Plate_Bending_Record *record) {
  const Joint_Model &model = *run->model;
  const Joint_Geometry_Block &g = *run->geometry;
  const Connection_Side &s = *run->side_data;
  const Side_Result &r = *run->result;
  const Profile_Record &section = r.Side_Copy.Connection_Section;

  record->gamma_M0 = model.Safety_Factors.gamma_M0;
  record->gamma_M2 = model.Safety_Factors.gamma_M2;
  record->gamma_M7 = model.Safety_Factors.gamma_M7;
  Copy_Plate_Record(&s.End_Plate, &record->End_Plate);
  Copy_Bolt_Record(&s.Bolt, &record->Bolt);
  Copy_Steel_Material_Record(&r.Side_Copy.Beam.material, &record->Beam_Material);

  record->Row_Count = n;
  record->Tension_Row_Count = r.n_t;
  int bolts = 0;
  for (int i = 0; i < n; ++i) bolts = std::max(bolts, static_cast<int>(r.Tension_Bolts_Row[i]));
  record->Bolts_Per_Row = bolts;
  record->e_2 = s.Edge_E2;
  if (bolts == 4) {
    record->w_2 = s.Bolt_Spacing_W2;
    record->Four_Bolt_Method = g.Four_Bolt_Method;
  }
  if (s.Bolts_Per_Row == 4 && Only_Inner_Pairs(r, n)) record->e_2 = s.Edge_E2 + s.Bolt_Spacing_W2;

  // The counter plate: the column flange, or in a splice the other end
  // plate with the separating layer between them.
  if (g.Configuration == JOINT_BEAM_SPLICE) {
    record->t_fc = s.End_Plate.t;
    record->b_fc = s.End_Plate.b;
    if (s.Thermal_Layer > 0) {
      record->t_fc += s.Thermal_Layer_Plate.t;
      record->Bolt.Large_Key_Width = 0;
    }
  } else {
    record->t_fc = run->column->Profile.t_fu;
    record->b_fc = run->column->Profile.b_fu;
  }
  if (s.Filler_Plate_Present) record->t_fc += s.Filler_Plate.t;

  for (int i = 0; i + 1 < n; ++i) record->p_rows[i] = r.p_rows[i];
  record->e_o = r.e_o;
  record->h_po = r.h_po;
  record->h_b = section.h;
  record->b_b = section.b_fo;
  record->t_fb = section.t_fo;
  record->t_fb_2 = section.t_fu;
  record->t_wb = section.t_w;
  record->Lower_Edge_Free = section.t_w + 0.1 > section.b_fu;

  record->a_f = Runner_Weld_Throat(&r.Flange_Weld_Top);
  record->a_w = Runner_Weld_Throat(&r.Web_Weld);
  record->a_f_2 = Runner_Weld_Throat(&r.Flange_Weld_Bottom);

  record->L_Stub_Share = g.L_Stub_Reduction;
  record->No_Weld_Check = g.T_Stub_Welds == 0;
  record->L_Stub = g.T_Stub_Overhang_Row;
  record->Alternative_Method = g.T_Stub_Alternative;
  record->Weld_Simplified = model.Weld_Method;
  record->Check_Mode = g.Check_Bolt_Spacing;

  if (r.Side_Copy.Haunch_Present && r.Side_Copy.Beam.rolled) Set_Haunch_Stiffener(run, record);

  if (s.Bolts_Per_Row == 4 && Mixed_Rows(r, n)) {
    record->Tension_Row_Count = 1;
    record->Groups_Individually = 0;
  } else {
    record->Groups_Individually = g.Auto_Bolt_Groups;
    record->Group_Result_Mode = g.Group_Reference;
  }
  for (int i = 0; i < n; ++i) {
    record->Row_Bolt_Count[i] = r.Tension_Bolts_Row[i];
    record->Row_Inner_Bolts[i] = r.Row_Inner_Pair[i];
  }

  // A row in the lower overhang gets its own run with the plate turned over.
  if (s.Connection_Kind == CONNECTION_END_PLATE && r.h_pu > r.e_u && s.Row_Count == n) {
    record->Row_Count = n - 1;
    record->Tension_Row_Count = std::min(static_cast<int>(record->Tension_Row_Count), n - 1);
  }

  record->Rib_Present = r.Rib_Present_R && r.Rib_Kind != RIB_BOTTOM;
  Copy_Plate_Record(&s.Rib_Plate, &record->Rib_Plate);
  if (r.Rib_Present_R) Set_Rib_Weld(s, r.Flange_Weld_Top, record);
  Runner_Set_Filler_Metal(run, record);
}

// The per-row results of entry `from` of the record into row `to` of the side.
void Copy_Gk5_Row(const Gk5_End_Plate_Bending_Record &record, int from, int to,
                  Side_Component_Results *c) {
  c->F_t_ep_Rd_Row[to] = record.F_ep_Rd_Row[from];
  c->l_eff_Row_Gk5[to] = record.l_eff_Row[from];
  c->l_eff_Min_Row_Gk5[to] = record.l_eff_Min_Row[from];
  c->psi_F_Row[to] = record.psi_F_Row[from];
  c->m_2_Row_Gk5[to] = record.m_2_Row[from];
  c->m_Row_Gk5[to] = record.m_Row[from];
  c->Row_Bolt_Count_Gk5[to] = record.Row_Bolt_Count[from];
}

void Copy_Gk5_Results(const Gk5_End_Plate_Bending_Record &record, int n, Side_Result *r) {
  Side_Component_Results &c = r->Components;
  for (int i = 0; i < n; ++i) Copy_Gk5_Row(record, i, i, &c);
  for (int i = 0; i < RESULT_ROWS; ++i) {
    c.l_eff_Groups_Gk5[i] = record.l_eff_Groups[i];
    c.F_t_ep_Rd_Group[i] = record.F_ep_Rd_Groups[i];
    c.End_Plate_Group_First[i] = record.Group_First_Row[i];
    c.End_Plate_Group_Last[i] = record.Group_Last_Row[i];
  }
  c.F_t_ep_Rd = record.F_t_ep_Rd;
  c.l_eff_Group_Gk5 = record.l_eff_Group;
  if (record.F_t_ep_Rd <= 0.1) return;
  // The group of the end plate; a first row in the upper overhang is not
  // part of it.
  const int first = r->h_po > r->e_o ? 1 : 0;
  const int last = std::min(first + std::max(static_cast<int>(record.Group_Row_Count), 0),
                            static_cast<int>(RESULT_ROWS));
  for (int i = 0; i < RESULT_ROWS; ++i) c.End_Plate_Group_Rows[i] = i >= first && i < last;
}

// The row in the lower overhang as the extension row of the plate turned
// over; its results go to row n - 1 and *computed becomes 1 after its
// COMPUTE. The status of the run.
int Run_Gk5_Lower_Overhang(const Component_Run *run, int n, Gk5_End_Plate_Bending_Record *record,
                           int *computed) {
  const Connection_Side &s = *run->side_data;
  Side_Result *r = run->result;
  const Profile_Record &section = r->Side_Copy.Connection_Section;
  const int n_r = r->n_r;
  if (!(r->h_pu > r->e_u && n_r == n && n_r >= 1 && r->Tension_Bolts_Row[n_r - 1] > 0 &&
        s.Connection_Kind == CONNECTION_END_PLATE))
    return 0;
  FILE *document = run->printing ? run->document : nullptr;
  if (document) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n", Line_Prefix);
  }
  record->e_o = r->e_u;
  record->h_po = r->h_pu;
  record->b_b = section.b_fu;
  record->t_fb = section.t_fu;
  record->t_fb_2 = section.t_fo;
  record->a_f = Runner_Weld_Throat(&r->Flange_Weld_Bottom);
  record->a_f_2 = Runner_Weld_Throat(&r->Flange_Weld_Top);
  // The row itself and the one above it, when the main run had one.
  record->Row_Count = std::max(1, std::min(static_cast<int>(record->Row_Count), 2));
  if (record->Row_Count == 2 && n_r >= 2) record->p_rows[0] = r->p_rows[n_r - 2];
  record->Tension_Row_Count = 1;
  record->Row_Bolt_Count[0] = r->Tension_Bolts_Row[n_r - 1];
  record->Row_Inner_Bolts[0] = r->Row_Inner_Pair[n_r - 1];
  if (record->Row_Count == 2 && n_r >= 2) {
    record->Row_Bolt_Count[1] = r->Tension_Bolts_Row[n_r - 2];
    record->Row_Inner_Bolts[1] = r->Row_Inner_Pair[n_r - 2];
  }
  record->Selected_Row = 0;
  record->Rib_Present = r->Rib_Present_R && r->Rib_Kind != RIB_TOP;
  if (record->Rib_Present) Set_Rib_Weld(s, r->Flange_Weld_Bottom, record);
  if (Prepare_Gk5_End_Plate_Bending(record, document, run->model->Output.additional_information,
                                    nullptr))
    return Runner_Data_Check_Failed(run, 1, "");
  const int status = Compute_Gk5_End_Plate_Bending(record, document, run->detail);
  Copy_Gk5_Row(*record, 0, n - 1, &r->Components);
  *computed = 1;
  return status ? 1 : 0;
}

} // namespace

int Run_Gk5_End_Plate(Component_Run *run) {
  const int n = Runner_Tension_Rows(run);
  if (n <= 0) {
    Print_Calculation_Not_Done(run->document, "keine Schrauben zur Zugkraftübertragung vorhanden");
    return 0;
  }
  const int per_row = run->side_data->Bolts_Per_Row;
  if (per_row != 2 && per_row != 4)
    return Runner_Data_Check_Failed(run, 1, "(Anzahl Schrauben je Reihe)");

  Gk5_End_Plate_Bending_Record record;
  Init_Gk5_End_Plate_Bending(&record);
  record.genormt = 0;
  record.Profiles_Given = 0;
  Fill_Gk5(run, n, &record);

  // A single row that lies in the lower overhang leaves no row for the main
  // run: only the run of the plate turned over computes it.
  const int main_run = record.Row_Count >= 1;
  int status = 0;
  if (main_run) {
    status = Prepare_Gk5_End_Plate_Bending(&record, run->document,
                                           run->model->Output.additional_information, nullptr);
    Draw_Runner_Sketch(run, &record, nullptr);
    if (status) {
      Runner_Data_Check_Failed(run, status, "");
    } else {
      status = Compute_Gk5_End_Plate_Bending(&record, run->document, run->detail);
      Copy_Gk5_Results(record, n, run->result);
      run->result->Computed_Components |= 1 << 4;
    }
  }
  int overhang_computed = 0;
  if (Run_Gk5_Lower_Overhang(run, n, &record, &overhang_computed)) status = 1;
  if (!main_run && overhang_computed) run->result->Computed_Components |= 1 << 4;
  return status;
}

int Run_Gk6_Flange_Cleat(Component_Run *run) {
  const Connection_Side &s = *run->side_data;
  if (s.Bolts_Per_Row != 2) return Runner_Data_Check_Failed(run, 1, "(Anzahl Schrauben je Reihe)");

  Gk6_Flange_Cleat_Bending_Record record;
  Init_Gk6_Flange_Cleat_Bending(&record);
  record.genormt = 0;
  const Safety_Factor_Record &factors = run->model->Safety_Factors;
  record.gamma_M0 = factors.gamma_M0;
  record.gamma_M2 = factors.gamma_M2;
  record.gamma_M7 = factors.gamma_M7;
  // Leg 1 lies on the column flange, leg 2 on the beam flange.
  const Profile_Record &angle = s.Angle;
  record.t_1a = angle.t_fo;
  record.l_1a = angle.b_fo;
  record.t_2a = angle.t_w;
  record.r_a = angle.rolled ? angle.r_o : 0.0;
  record.b_a = s.Angle_Length;
  record.g_a = s.Angle_Gap;
  Copy_Steel_Material_Record(&angle.material, &record.Angle_Material);
  Copy_Bolt_Record(&s.Bolt, &record.Bolt);
  record.t_fc = run->column->Profile.t_fu;
  record.e_1 = s.Edge_Eo;
  record.Leg_Bending_Check = run->geometry->Angle_Leg_Bending;
  record.Alternative_Method = run->geometry->T_Stub_Alternative;

  int status = Prepare_Gk6_Flange_Cleat_Bending(&record, run->document,
                                                run->model->Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &record, nullptr);
  if (status) return Runner_Data_Check_Failed(run, status, "");
  status = Compute_Gk6_Flange_Cleat_Bending(&record, run->document, run->detail);
  run->result->Components.F_t_Rd_Cleat = record.F_a_Rd;
  run->result->Computed_Components |= 1 << 5;
  return status;
}
