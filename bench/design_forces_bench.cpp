// The design forces of one side over 10000 load combinations of the
// end-plate joint tests/fixtures/joints/endplate_153_01.INP (TRELIX_BENCH_JOINT
// names another file): its combinations repeated with growing forces, the
// bolt rows counted in the elastic tension zone. state.range(0) is 0 without
// a document, 1 with the chapter at detail 2 written to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "joint_bench_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/zekmode.h"

namespace {

const int COMBINATIONS = 10000;

// The caller owns the returned model and ends it with Free_Joint_Model and then delete. On failure
// both are done here, the benchmark is already marked as skipped and null comes back, so the
// caller only has to return.
Joint_Model *Read_Joint(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  const std::string path = Bench_Joint_Path();
  // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path
  // becomes the label.
  state.SetLabel(path.substr(path.rfind('/') + 1));
  Joint_Model *model = new Joint_Model{};
  const int result = Read_Bench_Joint(path, model);
  // At least one combination is required because Repeat_Combinations divides by the count.
  if (result != JOINT_READ_OK || model->Loads.Count < 1) {
    state.SkipWithError("the joint cannot be read");
    Free_Joint_Model(model);
    delete model;
    return nullptr;
  }
  return model;
}

// The joint's combinations repeated up to 10000, each repetition 0.01 %
// stronger than the one before.
void Repeat_Combinations(Joint_Model *model) {
  Load_Table &loads = model->Loads;
  Load_Table given{};
  // The copy keeps the source values while the table itself is allocated anew for 10000
  // combinations.
  Copy_Load_Table(&loads, &given);
  const int kind = loads.Reference_Kind;
  Alloc_Load_Table(&loads, COMBINATIONS, kind);
  // Taken after the allocation, so that the pointers are those of the enlarged table.
  Load_Combination *const arrays[] = {loads.Cut_Axes, loads.Node, loads.Cut_Normal};
  const Load_Combination *const sources[] = {given.Cut_Axes, given.Node, given.Cut_Normal};
  // Only the array of the reference kind is filled; a kind other than node or cut normal selects
  // Cut_Axes.
  const int array = kind == LOAD_KIND_NODE ? 1 : kind == LOAD_KIND_CUT_NORMAL ? 2 : 0;
  for (int i = 0; i < COMBINATIONS; i++) {
    const Load_Combination &source = sources[array][i % given.Count];
    // The integer division numbers the repetition: with 3 given combinations, i = 0 to 2 keep
    // factor 1.0, i = 3 to 5 get 1.0001 and i = 9999 gets 1.3333.
    const double factor = 1.0 + 1e-4 * (i / given.Count);
    for (int v = 0; v < LOAD_VALUE_COUNT; v++)
      arrays[array][i].Values[v] = source.Values[v] * factor;
  }
  Free_Load_Table(&given);
}

void BM_Calc_Design_Forces(benchmark::State &state) {
  Joint_Model *model = Read_Joint(state);
  if (!model) return;
  Repeat_Combinations(model);
  model->Geometry.Rows_Individually = 1;
  model->Geometry.Elastic_Bolt_Forces = 1;
  model->Output.design_values = 1;
  FILE *document = state.range(0) ? fopen("/dev/null", "w") : nullptr;
  Combination_Result *result = new Combination_Result{};
  Side_Result *prepared = new Side_Result{};
  Prepare_Bench_Side(model, prepared);
  int failed = 0;
  for (auto _ : state) {
    // Reset per iteration, so the counter shows the last pass and not a sum over all iterations.
    failed = 0;
    for (int i = 0; i < COMBINATIONS; i++) {
      // Each call starts from the same prepared side and calculation state 0, so side results of
      // the previous combination do not carry over; this copy is part of the measured time.
      result->Side[0] = *prepared;
      model->Geometry.Calculation_State = 0;
      failed += Calc_Design_Forces(model, result, i, 0, document, document ? 2 : 0, 1, 1,
                                   model->Geometry.Variant);
      benchmark::DoNotOptimize(result->Side[0].N_b_t);
    }
  }
  state.counters["failed"] = failed;
  // One item is one combination, which makes the reported rate combinations per second.
  state.SetItemsProcessed(state.iterations() * COMBINATIONS);
  if (document) fclose(document);
  delete prepared;
  delete result;
  Free_Joint_Model(model);
  delete model;
}
BENCHMARK(BM_Calc_Design_Forces)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
