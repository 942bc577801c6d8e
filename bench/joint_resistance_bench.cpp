// The joint resistance and the rotational stiffness of one side, silently
// (no document), as the basic-components section calls them once per load
// combination: the right end plate of tests/fixtures/joints/endplate_153_01.INP
// (TRELIX_BENCH_JOINT names another file) with its side model, the
// component results of its three tension rows filled in (per row, the
// column-side group of rows 1-3 and the end-plate group of rows 2-3, the
// compression zone, the bolts and the stiffness values of components 3, 4,
// 5 and 10).
// - BM_Joint_Resistance_And_Stiffness: Calc_Bolt_Row_Resistances followed by
//   Calc_Rotational_Stiffness, with the reductions of EN 1993-1-8.
// - BM_MNV_Interaction: Calc_MNV_Interaction alone on the same side.
// A set-up whose first call fails stops the benchmark with an error, so that
// a broken calculation is never timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "joint_bench_util.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance.h"
#include "stahl_ec3/anschluss/resistance/mnv_interaction.h"
#include "stahl_ec3/anschluss/stiffness/rotational_stiffness.h"

namespace {

uint32_t Bits(std::initializer_list<int> components) {
  uint32_t bits = 0;
  for (int k : components) bits |= Component_Bit(k);
  return bits;
}

// The right side of the joint with the component results of an extended
// end plate with three tension rows; null when the joint cannot be read.
Joint_Model *Prepare_Filled_Side(benchmark::State &state, Combination_Result *combination) {
  Prepare_Joint_Bench_Environment();
  const std::string path = Bench_Joint_Path();
  state.SetLabel(path.substr(path.rfind('/') + 1));
  Joint_Model *model = new Joint_Model{};
  const int read = Read_Bench_Joint(path, model);
  Side_Result *r = &combination->Side[0];
  if (read == JOINT_READ_OK) Prepare_Bench_Side(model, r);
  if (read != JOINT_READ_OK || model->Geometry.Right_Side().Connection_Kind != 1 || r->n_t < 3) {
    state.SkipWithError("the joint cannot be read or has no end plate with three tension rows");
    Free_Joint_Model(model);
    delete model;
    return nullptr;
  }
  model->Component_Method = 1;
  model->Include_Shear = 1;
  model->Rotational_Stiffness = 1;
  model->Geometry.Interaction_Method = 0; // the EC 3 assembly; the MNV bench sets 1
  r->N_d = 0;
  r->M_d = 150e6;
  r->V_d = 120e3;
  r->M_ref = 150e6;
  r->n_v = 2;
  r->beta_j = 1.0;
  Side_Component_Results &c = r->Components;
  const double wc[] = {300e3, 320e3, 320e3}, fc[] = {280e3, 260e3, 300e3};
  const double ep[] = {210e3, 270e3, 290e3}, wb[] = {0, 400e3, 420e3};
  for (int i = 0; i < 3; i++) {
    c.F_t_wc_Rd_Row[i] = wc[i];
    c.F_t_fc_Rd_Row[i] = fc[i];
    c.F_t_ep_Rd_Row[i] = ep[i];
    c.F_t_wb_Rd_Row[i] = wb[i];
    c.Column_Group_Rows[i] = 1;
    c.End_Plate_Group_Rows[i] = i > 0;
    c.l_eff_1_Row[i] = 150;
    c.m_Row[i] = 30;
    c.Row_Bolts_Gk4[i] = 2;
    c.l_eff_Min_Row_Gk5[i] = 200;
    c.m_Row_Gk5[i] = 40;
    c.Row_Bolt_Count_Gk5[i] = 2;
    r->Shear_Bolts_Row[i] = 2;
  }
  r->Shear_Bolts_Row[3] = 2;
  c.F_t_wc_Rd = 800e3;
  c.F_t_fc_Rd = 650e3;
  c.F_t_ep_Rd = 480e3;
  c.F_t_wb_Rd = 700e3;
  c.V_wp_Rd = 600e3;
  c.F_c_wc_Rd_Lower = c.F_c_wc_Rd_Upper = 620e3;
  c.F_c_fb_Rd_Lower = c.F_c_fb_Rd_Upper = 900e3;
  c.b_eff_c_wc = 250;
  c.F_t_Rd_Bolt_Row = 2 * 254e3;
  c.F_v_Rd_Bolt_Row = 2 * 135e3;
  for (int i = 0; i < 4; i++) c.F_b_Rd_Row[i] = 300e3;
  r->Computed_Components = Bits({1, 2, 3, 4, 5, 7, 8, 10, 11, 12});
  return model;
}

void Free_Model(Joint_Model *model) {
  Free_Joint_Model(model);
  delete model;
}

void BM_Joint_Resistance_And_Stiffness(benchmark::State &state) {
  Combination_Result *combination = new Combination_Result{};
  Joint_Model *model = Prepare_Filled_Side(state, combination);
  if (!model) {
    delete combination;
    return;
  }
  const Side_Result prepared = combination->Side[0];
  Side_Result *r = &combination->Side[0];
  if (Calc_Bolt_Row_Resistances(model, 0, r, nullptr, 0) != 0 || r->M_j_Rd < 1.0 ||
      Calc_Rotational_Stiffness(model, 0, combination->Side, 0, nullptr, 0) != 0 ||
      r->S_j_ini < 1.0) {
    state.SkipWithError("the side computes no resistance or stiffness");
  } else {
    for (auto _ : state) {
      *r = prepared;
      Calc_Bolt_Row_Resistances(model, 0, r, nullptr, 0);
      Calc_Rotational_Stiffness(model, 0, combination->Side, 0, nullptr, 0);
      benchmark::DoNotOptimize(r->S_j);
    }
    state.counters["M_j_Rd_kNm"] = r->M_j_Rd * 1e-6;
    state.counters["S_j_ini_kNm_rad"] = r->S_j_ini * 1e-6;
  }
  delete combination;
  Free_Model(model);
}
BENCHMARK(BM_Joint_Resistance_And_Stiffness)->Unit(benchmark::kMicrosecond);

void BM_MNV_Interaction(benchmark::State &state) {
  Combination_Result *combination = new Combination_Result{};
  Joint_Model *model = Prepare_Filled_Side(state, combination);
  if (!model) {
    delete combination;
    return;
  }
  model->Geometry.Interaction_Method = 1;
  const Side_Result prepared = combination->Side[0];
  Side_Result *r = &combination->Side[0];
  if (Calc_MNV_Interaction(&model->Geometry, 0, r) != 0 || r->U_MNV <= 0.0) {
    state.SkipWithError("the interaction fails on the side");
  } else {
    for (auto _ : state) {
      *r = prepared;
      Calc_MNV_Interaction(&model->Geometry, 0, r);
      benchmark::DoNotOptimize(r->U_MNV);
    }
    state.counters["U_MNV"] = r->U_MNV;
  }
  delete combination;
  Free_Model(model);
}
BENCHMARK(BM_MNV_Interaction)->Unit(benchmark::kMicrosecond);

} // namespace
