// The safety-factor search of a general section: a steel rectangle
// 0.02 × 0.2 m (S235, limit strain 25 per mille) under N = -300 kN and
// My = 20 kNm, searched in k = [0.5, 2] with a fixed coefficient 1.5, with
// the coefficient from the steel strain, and with k_min = 1.2 (ends at the
// bound). The counters report the equation evaluations, Jacobians and
// solver iterations of one search.
#include <benchmark/benchmark.h>

#include "orvantextr/querschnitt_iteration.h"
#include "tests/orvantextr/querschnitt_rect_util.h"

namespace {

Querschnitt *Make_Rectangle(void) {
  Querschnitt *q = New_Querschnitt(1, 0);
  Querschnittsgruppe *group = Add_Rectangle(q, Add_Steel_Law(q, 1), -0.01, 0.01, -0.1, 0.1);
  group->options.flags = 1; // the material factor applies
  return q;
}

void Safety_Factor_Search(benchmark::State &state, Safety_Factor_Params params) {
  Querschnitt *q = Make_Rectangle();
  const Section_Forces forces = {-300.0, 20.0, 0.0, 0.0};
  Load_Factor_Result r = {};
  long iterations = 0;
  Reset_Iteration_Counts();
  int previous = Set_Iteration_Counting(1);
  for (auto _ : state) {
    r = Load_Factor_Result{};
    Iterate_Querschnitt_Safety_Factor(q, &forces, &params, nullptr, &r);
    iterations += r.iterations;
    benchmark::DoNotOptimize(r);
  }
  Set_Iteration_Counting(previous);
  int evaluations = 0, jacobians = 0;
  Get_Iteration_Counts(&evaluations, &jacobians);
  const double n = static_cast<double>(state.iterations());
  state.counters["evaluations"] = evaluations / n;
  state.counters["jacobians"] = jacobians / n;
  state.counters["solver_iterations"] = iterations / n;
  state.counters["k"] = r.material_factor;
  state.counters["code"] = r.code;
  Delete_Querschnitt(q);
}

BENCHMARK_CAPTURE(Safety_Factor_Search, fixed_gamma, Safety_Factor_Params{0.5, 2.0, 0.0, 1.5});
BENCHMARK_CAPTURE(Safety_Factor_Search, strain_gamma, Safety_Factor_Params{0.5, 2.0, 0.0, 0.0});
BENCHMARK_CAPTURE(Safety_Factor_Search, at_k_min, Safety_Factor_Params{1.2, 2.0, 0.0, 1.5});

} // namespace
