// The verification steps of one joint side and load combination after its
// basic components, silently, on tests/fixtures/joints/endplate_153_01.INP
// (TRELIX_BENCH_JOINT names another file), right side, combination 1:
// - BM_Prepare_Side_Model: the side models of every combination (once per
//   calculation, a model of all combinations).
// - BM_Check_Joint_Resistance: the joint resistance check of the side.
// - BM_Run_Side_Verification: the whole sequence after the components, with
//   the joint's options but without the buckling check, which this joint's
//   column (no stiffeners to bound the panel) cannot pass.
// A set-up whose components fail stops the benchmark with an error, so that
// a broken calculation is never timed.
#include <benchmark/benchmark.h>

#include "joint_bench_util.h"
#include "stahl_ec3/anschluss/checks/joint_resistance_check.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/runner/basic_components_section.h"
#include "stahl_ec3/anschluss/runner/side_sequence.h"
#include "stahl_ec3/anschluss/verification/side_model.h"

namespace {

void Free_Model(Joint_Model *model) {
  Free_Joint_Model(model);
  delete model;
}

// The model and the right side of combination 1 with its components
// computed; null (and the benchmark stopped) when that fails.
Joint_Model *Prepare_Verified_Side(benchmark::State &state, Combination_Result *filled) {
  Prepare_Joint_Bench_Environment();
  const std::string path = Bench_Joint_Path();
  state.SetLabel(path.substr(path.rfind('/') + 1));
  Joint_Model *model = new Joint_Model{};
  const int read = Read_Bench_Joint(path, model);
  if (read == JOINT_READ_OK) Prepare_Bench_Side(model, &filled->Side[SIDE_RIGHT]);
  model->Calculation_Scope = SCOPE_COMPLETE;
  model->Component_Method = 1;
  model->Include_Shear = 1;
  model->Column_Web_Panel = 1;
  if (read != JOINT_READ_OK || model->Loads.Count < 1 ||
      Calc_Design_Forces(model, filled, 0, SIDE_RIGHT, nullptr, 0, 1, 1, model->Geometry.Variant) !=
          0 ||
      Compute_Basic_Components_Section(model, SIDE_RIGHT, filled, nullptr, 0, 0, 0, 0) != 0) {
    state.SkipWithError("the joint cannot be read or its components fail");
    Free_Model(model);
    return nullptr;
  }
  return model;
}

void BM_Prepare_Side_Model(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  const std::string path = Bench_Joint_Path();
  state.SetLabel(path.substr(path.rfind('/') + 1));
  Joint_Model *model = new Joint_Model{};
  if (Read_Bench_Joint(path, model) != JOINT_READ_OK || model->Loads.Count < 1) {
    state.SkipWithError("the joint cannot be read or has no load combination");
  } else {
    Alloc_Combination_Results(model);
    for (auto _ : state) {
      Prepare_Side_Model(model);
      benchmark::DoNotOptimize(model->Results[0].Side[SIDE_RIGHT].n_t);
    }
    state.counters["combinations"] = model->Loads.Count;
  }
  Free_Model(model);
}

void BM_Check_Joint_Resistance(benchmark::State &state) {
  Combination_Result *filled = new Combination_Result{};
  Combination_Result *result = new Combination_Result{};
  if (Joint_Model *model = Prepare_Verified_Side(state, filled)) {
    int failed = 0;
    for (auto _ : state) {
      *result = *filled;
      failed = Check_Joint_Resistance(model, SIDE_RIGHT, result, nullptr, nullptr, 0);
      benchmark::DoNotOptimize(result->Side[SIDE_RIGHT].U);
    }
    state.counters["failed"] = failed;
    state.counters["U"] = result->Side[SIDE_RIGHT].U;
    Free_Model(model);
  }
  delete result;
  delete filled;
}

void BM_Run_Side_Verification(benchmark::State &state) {
  Combination_Result *filled = new Combination_Result{};
  Combination_Result *result = new Combination_Result{};
  if (Joint_Model *model = Prepare_Verified_Side(state, filled)) {
    model->Buckling_Check = 0;
    int failed = 0, bits = 0;
    for (auto _ : state) {
      *result = *filled;
      failed = Run_Side_Verification(model, SIDE_RIGHT, result, 0, nullptr, nullptr, 0, 0, &bits);
      benchmark::DoNotOptimize(result->Side[SIDE_RIGHT].U);
    }
    state.counters["failed"] = failed;
    state.counters["failure_bits"] = bits;
    state.counters["U"] = result->Side[SIDE_RIGHT].U;
    Free_Model(model);
  }
  delete result;
  delete filled;
}

} // namespace

BENCHMARK(BM_Prepare_Side_Model)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check_Joint_Resistance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Run_Side_Verification)->Unit(benchmark::kMicrosecond);
