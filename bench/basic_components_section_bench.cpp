// The chapter "Grundkomponenten" of the right end-plate side of
// tests/fixtures/joints/endplate_153_01.INP (TRELIX_BENCH_JOINT names
// another file) for its first load combination: the side model and the
// design forces of the combination first, then every component of the side
// through the runner and the joint resistance. state.range(0) is 0 without a
// document, 1 with the chapter at detail 2 written to /dev/null;
// state.range(1) 1 keeps the joint's MNV interaction, 0 takes the EC 3
// assembly. One iteration is one side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "joint_bench_util.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/runner/basic_components_section.h"

namespace {

void BM_Basic_Components_Section(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  const std::string path = Bench_Joint_Path();
  state.SetLabel(path.substr(path.rfind('/') + 1));
  Joint_Model *model = new Joint_Model{};
  const int read = Read_Bench_Joint(path, model);
  Combination_Result *prepared = new Combination_Result{};
  Combination_Result *result = new Combination_Result{};
  if (read == JOINT_READ_OK) Prepare_Bench_Side(model, &prepared->Side[SIDE_RIGHT]);
  if (read != JOINT_READ_OK || model->Loads.Count < 1 ||
      model->Geometry.Right_Side().Connection_Kind != CONNECTION_END_PLATE ||
      Calc_Design_Forces(model, prepared, 0, SIDE_RIGHT, nullptr, 0, 1, 1,
                         model->Geometry.Variant) != 0) {
    state.SkipWithError("the joint cannot be read or has no end plate with design forces");
  } else {
    model->Calculation_Scope = SCOPE_COMPLETE;
    model->Component_Method = 1;
    model->Include_Shear = 1;
    model->Column_Web_Panel = 1;
    if (!state.range(1)) model->Geometry.Interaction_Method = 0;
    FILE *document = state.range(0) ? fopen("/dev/null", "w") : nullptr;
    const int detail = document ? 2 : 0;
    int failed = 0;
    for (auto _ : state) {
      *result = *prepared;
      failed = Compute_Basic_Components_Section(model, SIDE_RIGHT, result, document, detail, 0,
                                                document ? 1 : 0, 0);
      benchmark::DoNotOptimize(result->Side[SIDE_RIGHT].M_j_Rd);
    }
    state.counters["failed"] = failed;
    state.counters["M_j_Rd_kNm"] = result->Side[SIDE_RIGHT].M_j_Rd * 1e-6;
    state.SetItemsProcessed(state.iterations());
    if (document) fclose(document);
  }
  delete result;
  delete prepared;
  Free_Joint_Model(model);
  delete model;
}
BENCHMARK(BM_Basic_Components_Section)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
