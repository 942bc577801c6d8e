// The safety-factor search of a general section: a steel rectangle
// 0.02 × 0.2 m (S235, limit strain 25 per mille) under N = -300 kN and
// My = 20 kNm, searched in k = [0.5, 2] with a fixed coefficient 1.5, with
// the coefficient from the steel strain, and with k_min = 1.2 (ends at the
// bound). The counters report the equation evaluations, Jacobians and
// solver iterations of one search.
#include <benchmark/benchmark.h>

#include "orvantextr/querschnitt_iteration.h"

namespace {

Querschnitt *Make_Rectangle(void) {
  Querschnitt *q = New_Querschnitt(1, 0);
  double p[14] = {235000.0, 235000.0, -1.119, 1.119, 25.0, 0.0, 1.0};
  Spannungsdehnungslinie *law = New_Spannungsdehnungslinie(1, 2, nullptr, p);
  Add_Spannungsdehnungslinie(q, law);
  Querschnittsgruppe *group = New_Querschnittsflaeche(2, law);
  group->options.flags = 1;
  Add_Querschnittsgruppe(q, group);
  const double y[4] = {-0.01, 0.01, 0.01, -0.01}, z[4] = {-0.1, -0.1, 0.1, 0.1};
  Querschnittsknoten *nodes[4];
  for (int i = 0; i < 4; ++i) {
    nodes[i] = New_Querschnittsknoten(10 + i, y[i], z[i]);
    Add_Querschnittsknoten(q, nodes[i]);
  }
  for (int i = 0; i < 4; ++i) {
    Querschnittskante *edge = New_Querschnittskante(20 + i, nodes[i], nodes[(i + 1) % 4], 0);
    Add_Querschnittskante(q, edge);
    Add_Querschnittsflaeche_Kante(group, edge);
  }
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
