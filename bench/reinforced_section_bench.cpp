// Reinforced-section analyses of a 0.3 × 0.5 m rectangle (B25) with two bars
// Ø20 (BSt 500 SA) under pure bending: the limit state along the forces
// (kind 2) and the safety factor in two limit states with factored bars
// (kind 4). The counters report the equation evaluations of one analysis.
#include <benchmark/benchmark.h>

#include <cmath>

#include "orvantextr/querschnitt_iteration.h"
#include "orvantextr/querschnitt_reinforced.h"
#include "orvantextr/querschnitt_state.h"
#include "orvantextr/spannungsdehnung.h"

namespace {

Querschnitt *Make_Beam(void) {
  const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
  const double bar_y[2] = {-0.1, 0.1}, bar_z[2] = {-0.2, -0.2};
  const double bar_a[2] = {M_PI * 1e-4, M_PI * 1e-4};
  Querschnitt *q = Build_Reinforced_Querschnitt(1, 4, y, z, 2, bar_y, bar_z, bar_a,
                                                Get_Builtin_Spannungsdehnungslinie("B25"),
                                                Get_Builtin_Spannungsdehnungslinie("BSt 500 SA"));
  for (int g = 1; g < Get_Querschnittsgruppe_Count(q); ++g)
    Get_Querschnittsgruppe(q, g)->options.flags = 1; // the material factor applies
  return q;
}

void Reinforced_Analysis(benchmark::State &state, int kind) {
  Querschnitt *q = Make_Beam();
  Set_Current_Querschnitt(0, 0, 0, q, 1, 0);
  // Half the limit moment; kind 4: gamma from the bar strain, k from 1 to 2.
  const double A1 = 0.15, A2 = 2.0 * M_PI * 1e-4;
  const double input[6] = {0.0, -65.86, 0.0, 0.0, 100.0 * A2 / A1, 2.0 / (100.0 * A1)};
  static Reinforced_Section_Result r;
  Reset_Iteration_Counts();
  int previous = Set_Iteration_Counting(1);
  for (auto _ : state) {
    Run_Querschnitt_Analysis(kind, input, &r);
    benchmark::DoNotOptimize(r);
  }
  Set_Iteration_Counting(previous);
  int evaluations = 0, jacobians = 0;
  Get_Iteration_Counts(&evaluations, &jacobians);
  const double n = static_cast<double>(state.iterations());
  state.counters["evaluations"] = evaluations / n;
  state.counters["jacobians"] = jacobians / n;
  state.counters["My"] = r.My;
  state.counters["load_factor"] = r.load_factor;
  Forget_Current_Querschnitt();
  Delete_Querschnitt(q);
}

BENCHMARK_CAPTURE(Reinforced_Analysis, forces_kind_2, 2);
BENCHMARK_CAPTURE(Reinforced_Analysis, safety_factor_kind_4, 4);

} // namespace
