// The web panel buckling check of one joint side, silently (no document), as
// the side verification sequence calls it once per load combination: the
// right side of tests/fixtures/joints/framecorner_154_01.INP (TRELIX_BENCH_JOINT
// names another file) with its side model and the column panel bounded by
// full-depth stiffeners. The column web is thinned to 3.5 mm so that the
// panel needs the buckling verification (h_w/t_w above 72 ε/η).
// - BM_Web_Panel_Buckling_Reduced_Stresses: the reduced stress method.
// - BM_Web_Panel_Buckling_Effective_Sections: the effective cross-sections.
// A set-up whose first call fails or verifies nothing stops the benchmark
// with an error, so that a broken calculation is never timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "joint_bench_util.h"
#include "stahl_ec3/anschluss/checks/web_panel_buckling.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

namespace {

std::string Frame_Corner_Path() {
  const char *given = getenv("TRELIX_BENCH_JOINT");
  return given ? given : Bench_Source_Folder() + "/tests/fixtures/joints/framecorner_154_01.INP";
}

void Free_Model(Joint_Model *model) {
  Free_Joint_Model(model);
  delete model;
}

// The right side of the frame corner with the design forces of one
// combination; null when the joint cannot be read.
Joint_Model *Prepare_Frame_Corner(benchmark::State &state, Combination_Result *combination,
                                  int method) {
  Prepare_Joint_Bench_Environment();
  setenv("ZEK_APPLICATION_NUMBER", "154", 1);
  const std::string path = Frame_Corner_Path();
  state.SetLabel(path.substr(path.rfind('/') + 1));
  Joint_Model *model = new Joint_Model{};
  const int read = Read_Bench_Joint(path, model);
  if (read != JOINT_READ_OK) {
    state.SkipWithError("the joint cannot be read");
    Free_Model(model);
    return nullptr;
  }
  Side_Result *r = &combination->Side[0];
  Prepare_Bench_Side(model, r);
  Column_Part &c = model->Geometry.Column;
  c.Transverse_Stiffeners = 1;
  if (c.Transverse_Stiffener.t < 0.1) c.Transverse_Stiffener.t = 12.0;
  c.Stiffeners_Full_Depth = 1;
  c.Diagonal_Stiffeners = 0;
  if (c.Stiffener_Distance < 0.1) c.Stiffener_Distance = r->Side_Copy.Beam.h;
  c.Profile.t_w = 3.5;
  model->Buckling_Check = 1;
  model->Buckling_Method = method;
  r->N_d = 50e3;
  r->M_d = 120e6;
  r->V_d = 80e3;
  r->N_c = 80e3;
  r->M_c = 120e6;
  r->V_c = 250e3;
  return model;
}

void Run_Bench(benchmark::State &state, int method) {
  std::unique_ptr<Combination_Result> combination(new Combination_Result{});
  Joint_Model *model = Prepare_Frame_Corner(state, combination.get(), method);
  if (!model) return;
  const Side_Result prepared = combination->Side[0];
  Side_Result *r = &combination->Side[0];
  const int status = Check_Web_Panel_Buckling(model, 0, combination.get(), nullptr, 0);
  if (status != 0 || r->U_sc <= 0.0) {
    state.SkipWithError("the side verifies no buckling panel");
  } else {
    for (auto _ : state) {
      *r = prepared;
      combination->U = 0.0;
      Check_Web_Panel_Buckling(model, 0, combination.get(), nullptr, 0);
      benchmark::DoNotOptimize(r->U_sc);
    }
    state.counters["U_b"] = r->U_sc;
  }
  Free_Model(model);
}

void BM_Web_Panel_Buckling_Reduced_Stresses(benchmark::State &state) {
  Run_Bench(state, BUCKLING_REDUCED_STRESSES);
}
BENCHMARK(BM_Web_Panel_Buckling_Reduced_Stresses)->Unit(benchmark::kMicrosecond);

void BM_Web_Panel_Buckling_Effective_Sections(benchmark::State &state) {
  Run_Bench(state, BUCKLING_EFFECTIVE_AREAS);
}
BENCHMARK(BM_Web_Panel_Buckling_Effective_Sections)->Unit(benchmark::kMicrosecond);

} // namespace
