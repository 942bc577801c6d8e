// The whole calculation of one joint (Run_Joint_Verification) with 1, 10
// and 100 distinct load combinations, each a scaled copy of one of the
// file's combinations: the end-plate joint
// tests/fixtures/joints/endplate_153_01.INP (TRELIX_BENCH_JOINT names
// another file) silently and with an output list written to a temporary
// file, and the default cover-plate splice coverplate_165_01.INP of mode
// 165 silently. The complexity fit gives the cost per combination; it must
// grow linearly.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "joint_bench_util.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"

namespace {

void Run_Verification(benchmark::State &state, int with_document, const char *fixture = nullptr,
                      const char *application = "153") {
  Prepare_Joint_Bench_Environment();
  setenv("ZEK_APPLICATION_NUMBER", application, 1);
  const std::string path =
      fixture ? Bench_Source_Folder() + "/tests/fixtures/joints/" + fixture : Bench_Joint_Path();
  const int count = static_cast<int>(state.range(0));
  state.SetLabel(path.substr(path.rfind('/') + 1) + (with_document ? " list" : " silent"));
  Joint_Model *model = new Joint_Model{};
  if (Read_Bench_Joint(path, model) != JOINT_READ_OK || model->Loads.Count < 1) {
    state.SkipWithError("the joint cannot be read");
    Free_Joint_Model(model);
    delete model;
    return;
  }
  Spread_Combinations(model, count);
  FILE *document = with_document ? tmpfile() : nullptr;
  if (with_document && !document) {
    state.SkipWithError("no temporary file for the list");
    Free_Joint_Model(model);
    delete model;
    return;
  }
  for (auto _ : state) {
    if (document) rewind(document);
    Run_Joint_Verification(model, document);
    benchmark::DoNotOptimize(model->Results);
  }
  if (model->Result_Extremes.Words[EXTREME_GOVERNING] < 1)
    state.SkipWithError("the calculation found no governing combination");
  state.SetComplexityN(count);
  if (document) fclose(document);
  Free_Joint_Model(model);
  delete model;
}

void BM_Run_Joint_Verification_Silent(benchmark::State &state) {
  Run_Verification(state, 0);
}
void BM_Run_Joint_Verification_List(benchmark::State &state) {
  Run_Verification(state, 1);
}
void BM_Run_Cover_Plate_Verification(benchmark::State &state) {
  Run_Verification(state, 0, "coverplate_165_01.INP", "165");
}

} // namespace

BENCHMARK(BM_Run_Joint_Verification_Silent)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Run_Joint_Verification_List)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Run_Cover_Plate_Verification)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
