// The M-N-V interaction of a bolted end-plate side on the joint linear
// program: the bolt rows and the two compression flanges become items, the
// bolt groups group limits. The side works in N and mm, the program in kN
// and m.
#include "stahl_ec3/anschluss/resistance/mnv_interaction.h"

#include <algorithm>
#include <cmath>

#include "orvantextr/jointNMV.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"

namespace {

const double TINY = 0.001;     // forces and lengths below count as absent
const double UNLIMITED = 1e10; // a value not yet limited
const double VOID = 1e9;       // above this after the minima a value counts as 0

bool Computed(const Side_Result *r, int component) {
  return ((r->Computed_Components >> (component - 1)) & 1) != 0;
}

// Lowers the running minimum to a valid candidate.
void Take_Min(double *minimum, double value) {
  if (value > TINY && value < UNLIMITED && value < *minimum) *minimum = value;
}

double Void_To_Zero(double value) {
  return value > VOID ? 0.0 : value;
}

// The solution's row, compression and shear forces into the side (N, mm);
// with tension the first solution's row forces go to F_tr_Rd_Tension too.
void Copy_Solution(const JointNMV_Result *s, int rows, double z_c, int tension, Side_Result *r) {
  for (int i = 0; i < RESULT_ROWS; i++) {
    const double F = i < rows ? s->tensionForce[i] * 1000.0 : 0.0;
    r->F_tr_Rd[i] = F;
    if (tension) r->F_tr_Rd_Tension[i] = F;
    r->F_vr_Rd[i] = i < rows ? s->shearForce[i] * 1000.0 : 0.0;
  }
  r->F_c_Rd_Upper = s->compressionForce[0] * 1000.0;
  r->F_c_Rd_Lower = s->compressionForce[1] * 1000.0;
  r->V_j_Rd = s->V * 1000.0;
  r->U_MNV = s->U;
  r->F_t_Res = s->sumT * 1000.0;
  r->h_t_Res = z_c + s->zT * 1000.0;
  r->F_c_Res = s->sumC * 1000.0;
  r->h_c_Res = z_c + s->zC * 1000.0;
}

// The tension groups of one side (column or end plate) in the model: with
// explicit groups one per qualifying row j, else one over the marked rows.
// Counts them when groups is null.
int Add_Groups(int explicit_groups, int n_t, const double *F_group, const double *F_group_2,
               const int32_t *first, const int32_t *last, const int32_t *marked, double F_side,
               double F_side_2, JointNMV_Group *groups) {
  int count = 0;
  if (explicit_groups) {
    for (int j = 0; j < n_t; j++) {
      if (F_group[j] <= TINY) continue;
      if (groups) {
        double F = F_group[j];
        if (F_group_2[j] > TINY && F_group_2[j] < F) F = F_group_2[j];
        groups[count].F_Rd = Void_To_Zero(F) * 0.001;
        groups[count].first = first[j];
        groups[count].last = last[j];
      }
      count++;
    }
    return count;
  }
  int from = -1, to = -1;
  for (int j = 0; j < n_t; j++)
    if (marked[j]) {
      if (from < 0) from = j;
      to = j;
    }
  if (from < 0 || F_side <= TINY) return 0;
  if (groups) {
    double F = UNLIMITED;
    Take_Min(&F, F_side_2);
    Take_Min(&F, F_side);
    groups[0].F_Rd = Void_To_Zero(F) * 0.001;
    groups[0].first = from;
    groups[0].last = to;
  }
  return 1;
}

int Side_Groups(const Joint_Geometry_Block *g, const Side_Result *r, JointNMV_Group *groups) {
  const Side_Component_Results &c = r->Components;
  if ((g->Auto_Bolt_Groups && g->Group_Reference == 1) || r->n_t <= 1) return 0;
  const int n_t = std::min<int>(r->n_t, RESULT_ROWS);
  const int explicit_groups = g->Group_Reference == 2;
  int count = 0;
  if (Computed(r, 3) || Computed(r, 4))
    count +=
        Add_Groups(explicit_groups, n_t, c.F_t_fc_Rd_Group, c.F_t_wc_Rd_Group, c.Column_Group_First,
                   c.Column_Group_Last, c.Column_Group_Rows, c.F_t_fc_Rd, c.F_t_wc_Rd, groups);
  if (Computed(r, 5) || Computed(r, 8))
    count += Add_Groups(explicit_groups, n_t, c.F_t_ep_Rd_Group, c.F_t_wb_Rd_Group,
                        c.End_Plate_Group_First, c.End_Plate_Group_Last, c.End_Plate_Group_Rows,
                        c.F_t_ep_Rd, c.F_t_wb_Rd, groups ? groups + count : nullptr);
  return count;
}

// Tension resistance of a row from the computed row components.
double Row_Tension(const Side_Result *r, int i) {
  const Side_Component_Results &c = r->Components;
  double F = UNLIMITED;
  if (Computed(r, 3)) Take_Min(&F, c.F_t_wc_Rd_Row[i]);
  if (Computed(r, 4)) Take_Min(&F, c.F_t_fc_Rd_Row[i]);
  if (Computed(r, 5)) Take_Min(&F, c.F_t_ep_Rd_Row[i]);
  if (Computed(r, 8)) Take_Min(&F, c.F_t_wb_Rd_Row[i]);
  return Void_To_Zero(F);
}

// Shear resistance of a shear row: the row's bolts in shear, limited by
// bearing, or bearing alone. Without bolts per row no share of Gk 11.
double Row_Shear(const Joint_Geometry_Block *g, const Connection_Side &side, const Side_Result *r,
                 int i) {
  const Side_Component_Results &c = r->Components;
  const bool bearing = Computed(r, 12);
  double V = UNLIMITED;
  if (Computed(r, 11)) {
    const int k = g->Simplified_Shear ? side.Bolts_Per_Row : r->Shear_Bolts_Row[i];
    V = side.Bolts_Per_Row >= 1 ? c.F_v_Rd_Bolt_Row * k / side.Bolts_Per_Row : 0.0;
    if (V < UNLIMITED && bearing) V = std::min(V, c.F_b_Rd_Row[i]);
  }
  if (V >= UNLIMITED) V = bearing && c.F_b_Rd_Row[i] < UNLIMITED ? c.F_b_Rd_Row[i] : 0.0;
  return Void_To_Zero(V);
}

// Compression resistance of the lower (upper 0) or upper flange.
double Flange_Compression(const Side_Result *r, int lower) {
  const Side_Component_Results &c = r->Components;
  double F = UNLIMITED;
  if (Computed(r, 1) && r->beta_j > TINY) Take_Min(&F, c.V_wp_Rd / r->beta_j);
  if (Computed(r, 2)) Take_Min(&F, c.F_c_wc_Rd_Lower);
  if (Computed(r, 7)) Take_Min(&F, lower ? c.F_c_fb_Rd_Lower : c.F_c_fb_Rd_Upper);
  if (Computed(r, 20)) Take_Min(&F, lower ? c.F_c_v_Rd_Lower : c.F_c_v_Rd_Upper);
  if (Computed(r, 15)) Take_Min(&F, c.F_c_e_Rd);
  return Void_To_Zero(F);
}

// Runs the solution again for every governing row, each with the row
// limitation towards the centre of compression of the first solution. The
// program holds one governing row, so the rows limited by an earlier one keep
// F_x * h_r / h_x as their resistance in the later solutions.
// -1 when a repetition failed, 1 when one ran, 0 when none did.
int Repeat_For_Governing_Rows(JointNMV_Model *model, JointNMV_Result *solution,
                              const Side_Result *r, const double *L, int high_strength) {
  const int rows = model->nT;
  int centre, from, to, step;
  if (r->F_c_Rd_Lower > r->F_c_Rd_Upper + TINY) {
    centre = 1, from = 0, to = rows - 1, step = 1;
  } else if (r->F_c_Rd_Upper > r->F_c_Rd_Lower + TINY) {
    centre = 0, from = rows - 1, to = 0, step = -1;
  } else {
    return 0;
  }
  model->flags |= JOINTNMV_REFERENCE_ROW;
  model->zc = model->compression[centre].z;
  double force[RESULT_ROWS];
  for (int i = 0; i < rows; i++) force[i] = r->F_tr_Rd[i];
  int repeated = 0;
  for (int x = from; x != to; x += step) {
    const bool governing =
        high_strength ? (x == from ? L[x] > TINY : force[x] > TINY) : force[x] > L[x] + TINY;
    if (!governing) continue;
    model->referenceRow = x;
    if (!Solve_JointNMV(model, solution)) return -1;
    for (int i = 0; i < rows; i++) force[i] = solution->tensionForce[i] * 1000.0;
    const double h_x = model->zc - model->tension[x].z;
    for (int i = x + step; i >= 0 && i < rows; i += step) {
      const double share = (model->zc - model->tension[i].z) / h_x;
      if (share <= 0.0 || share > 1.0) continue;
      const double limit = solution->tensionForce[x] * share;
      if (limit < model->tension[i].F_Rd) model->tension[i].F_Rd = limit;
    }
    repeated = 1;
  }
  return repeated;
}

} // namespace

int Calc_MNV_Interaction(const Joint_Geometry_Block *geometry, int side, Side_Result *result) {
  const Connection_Side *s = Get_Connection_Side(geometry, side);
  if (!s || !result || s->Connection_Kind != CONNECTION_END_PLATE) return 0;
  if (result->Flange_Load_Case == LOAD_CASE_COMPRESSION && Tension_Components_Listed == 0) return 0;
  if (std::fabs(result->N_d) < 0.01 && std::fabs(result->M_d) < 0.01 &&
      std::fabs(result->V_d) < 0.01)
    return 0;

  const int rows = std::max(0, std::min<int>(s->Row_Count, RESULT_ROWS));
  const int n_r = std::min<int>(result->n_r, rows);
  const int groups = Side_Groups(geometry, result, nullptr);
  JointNMV_Model *model = New_JointNMV_Model(rows, 2, groups, 0);
  JointNMV_Result *solution = New_JointNMV_Result(rows, 2, groups, 0);
  if (!model || !solution) {
    Free_JointNMV_Model(model);
    Free_JointNMV_Result(solution);
    return 1;
  }
  Reset_JointNMV_Model(model);

  const Profile_Record &section = result->Side_Copy.Connection_Section;
  const double z_c = section.h - section.z_s - section.t_fu / 2;
  const int high_strength = Uses_High_Strength_Steel(geometry, side, 1);
  // Bolt limits L_i of the rows with a lever arm; none without bolts per row.
  const bool limits = Computed(result, 10) && s->Bolts_Per_Row >= 1;
  const bool cap = limits && geometry->Limit_Bolt_Resistance && !high_strength;
  double L[RESULT_ROWS] = {};
  for (int i = 0; i < rows; i++) {
    JointNMV_Component &item = model->tension[i];
    item = JointNMV_Component{0.0, 0.0, 0.0, 0.0, 0};
    double F = 0.0;
    if (i < n_r) {
      F = Row_Tension(result, i);
      if (limits)
        L[i] = 0.95 * result->Tension_Bolts_Row[i] * result->Components.F_t_Rd_Bolt_Row /
               s->Bolts_Per_Row;
      if (cap) F = std::min(F, L[i]);
      item.z = (result->h_r[i] - z_c) * 0.001;
    }
    item.F_Rd = F * 0.001;
    if (i >= rows - result->n_v) item.V_Rd = Row_Shear(geometry, *s, result, i) * 0.001;
  }
  model->compression[0] = JointNMV_Component{Flange_Compression(result, 0) * 0.001, 0.0,
                                             (section.z_s - section.t_fo / 2) * 0.001, 0.0, 0};
  model->compression[1] =
      JointNMV_Component{Flange_Compression(result, 1) * 0.001, 0.0, -z_c * 0.001, 0.0, 0};
  Side_Groups(geometry, result, model->tensionGroups);

  Clear_JointNMV_Forces(model);
  model->dN = -result->N_d * 0.001;
  model->dM = result->M_d * 1e-6;
  model->dV = std::fabs(result->V_d) * 0.001;

  int status = 0;
  // A solution without a positive load factor (also the solver's "nothing
  // to solve" when no item carries anything) is no result.
  bool carried = false;
  if (!Solve_JointNMV(model, solution)) {
    status = 1;
  } else {
    carried = solution->lambda > 0.0;
    Copy_Solution(solution, rows, z_c, 1, result);
    const double first_lower = result->F_c_Rd_Lower;
    int repeated = 0;
    if (rows > 1 && limits && !cap)
      repeated = Repeat_For_Governing_Rows(model, solution, result, L, high_strength);
    if (repeated < 0)
      status = 1;
    else if (repeated > 0 && solution->compressionForce[1] > 0.0001 && first_lower > 0.1)
      Copy_Solution(solution, rows, z_c, 0, result);
  }
  Free_JointNMV_Model(model);
  Free_JointNMV_Result(solution);
  if (status == 0 && (result->U_MNV > VOID || !carried)) {
    result->U_MNV = 0.0;
    status = 1;
  }
  return status;
}
