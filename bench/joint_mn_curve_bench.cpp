// The M-N interaction curve of an IPE 300 as a joint model (kN, m): at each
// flange and web half one tension and one compression item of equal
// resistance. state.range(0) 1 refines the curve, 0 takes the four extremes.
// The counter "solves" is the number of linear programs per curve, counted
// by wrapping Solve_JointNMV at link time; "points" the points of the curve.
#include <benchmark/benchmark.h>

#include "orvantextr/jointNMV.h"
#include "tests/orvantextr/jointNMV_ipe300.h"

// The linker's --wrap works on the mangled name of Solve_JointNMV.
#define REAL_SOLVE __real__Z14Solve_JointNMVPK14JointNMV_ModelP15JointNMV_Result
#define WRAP_SOLVE __wrap__Z14Solve_JointNMVPK14JointNMV_ModelP15JointNMV_Result

namespace {
long Solves = 0;
} // namespace

extern "C" int REAL_SOLVE(const JointNMV_Model *model, JointNMV_Result *result);
extern "C" int WRAP_SOLVE(const JointNMV_Model *model, JointNMV_Result *result) {
  Solves++;
  return REAL_SOLVE(model, result);
}

namespace {

void BM_Joint_MN_Curve(benchmark::State &state) {
  Ipe300_Joint joint;
  JointNMV_Model *model = joint.model;
  JointNMV_Result *result = joint.result;
  const int refine = static_cast<int>(state.range(0));
  long points = 0;
  Solves = 0;
  for (auto _ : state) {
    JointNMV_Interaction *curve = Calc_JointNMV_Interaction(model, result, !refine, 0.0);
    if (curve == nullptr) {
      state.SkipWithError("the curve could not be traced");
      break;
    }
    points = curve->count;
    benchmark::DoNotOptimize(curve->maxM);
    Free_JointNMV_Interaction(curve);
  }
  if (state.iterations() > 0)
    state.counters["solves"] =
        static_cast<double>(Solves) / static_cast<double>(state.iterations());
  state.counters["points"] = static_cast<double>(points);
}

} // namespace

BENCHMARK(BM_Joint_MN_Curve)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
