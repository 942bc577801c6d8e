// Check of 1,000 random welded connections with a fixed seed (fillet welds
// from both sides, one side of a two-sided weld and eccentric one-sided
// welds at angles from 60° to 120°, slot welds, fully and partially
// penetrated butt welds, plug welds, filler plates; section forces, forces
// per length and stresses), 10,000 calls per benchmark iteration without a
// document, once by the directional and once by the simplified method. Each
// call checks a fresh copy of its record, as a caller fills one. The
// counters report the calls, the time per call, the checks that ended with
// an error, those with U > 1, and utilisations that were not finite.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "connection_bench_util.h"
#include "material/welded_connection.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const int RECORD_COUNT = 1000;
const int CALLS = 10000;

std::vector<Welded_Connection_Record> Random_Connections(int directional,
                                                         Safety_Factor_Record *safety) {
  std::mt19937 random(20260611u);
  std::uniform_int_distribution<int> pick(0, 999);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  static const double thicknesses[] = {6, 8, 10, 12, 15, 20, 25};
  std::vector<Welded_Connection_Record> records(RECORD_COUNT);
  for (Welded_Connection_Record &r : records) {
    Init_Welded_Connection_Record(&r);
    Weld_Record &w = r.weld;
    const int kind = pick(random) % 10;
    w.type = kind < 6 ? WELD_FILLET : kind == 6 ? WELD_SLOT : kind < 9 ? WELD_BUTT : WELD_PLUG;
    const double t1 = thicknesses[pick(random) % 7], t2 = thicknesses[pick(random) % 7];
    Make_Bench_Plate(&r.plate_1, t1, pick(random) % 3);
    Make_Bench_Plate(&r.plate_2, t2, pick(random) % 3);
    r.safety = safety;
    r.verify = 1;
    r.print_verdict = 1;
    r.options = directional ? WELD_OPTION_DIRECTIONAL : 0;
    w.l_w = 50 + u(random) * 250;
    w.full_length = pick(random) % 2;
    w.opening_angle = 60 + u(random) * 60;
    r.sides = pick(random) % 3;
    switch (w.type) {
    case WELD_FILLET:
      w.a = 3 + u(random) * 5;
      if (r.sides != WELD_BOTH_SIDES && pick(random) % 2) r.options |= WELD_OPTION_ECCENTRIC;
      if (pick(random) % 5 == 0) w.e = 1 + u(random) * 3;
      r.filler_plate = pick(random) % 6 == 0;
      r.t_p = r.filler_plate ? 2 + u(random) * 8 : 0;
      break;
    case WELD_SLOT:
      w.a = 3 + u(random) * 3;
      w.d = 4 * t1 + u(random) * 10;
      w.l = w.d + 20 + u(random) * 100;
      break;
    case WELD_BUTT:
      w.full_penetration = pick(random) % 2;
      w.a = 0.2 * (t1 < t2 ? t1 : t2);
      if (pick(random) % 3 == 0) w.opening_angle = 0;
      break;
    case WELD_PLUG:
      w.d = t1 + 8 + u(random) * 10;
      w.l = w.d + u(random) * 30;
      w.a = t1 <= 16 ? t1 : 16;
      break;
    }
    r.load_input = pick(random) % 5 == 0 ? 1 + pick(random) % 2 : WELD_LOAD_SECTION_FORCES;
    r.N_Ed = (u(random) - 0.3) * 200000;
    r.M_p_Ed = (u(random) - 0.5) * 400;
    r.M_s_Ed = (u(random) - 0.5) * 2000;
    r.V_p_Ed = (u(random) - 0.5) * 150000;
    r.V_s_Ed = (u(random) - 0.5) * 100000;
    r.F_Ed_sigma_perp = u(random) * 600000;
    r.F_Ed_tau_perp = u(random) * 400000;
    r.F_Ed_tau_par = u(random) * 400000;
    r.F_w_Ed_given = u(random) * 800000;
    r.sigma_perp_Ed = u(random) * 150;
    r.tau_perp_Ed = u(random) * 100;
    r.tau_par_Ed = u(random) * 100;
    r.sigma_w_Ed = u(random) * 200;
  }
  return records;
}

void BM_Check_Welded_Connection(benchmark::State &state) {
  const int directional = (int)state.range(0);
  EC3_NAD_Version = 0;
  Safety_Factor_Record safety = Bench_Safety_Factors();
  const std::vector<Welded_Connection_Record> records = Random_Connections(directional, &safety);
  double failed = 0, not_ok = 0, not_finite = 0;
  for (auto _ : state) {
    failed = not_ok = not_finite = 0;
    for (int i = 0; i < CALLS; i++) {
      Welded_Connection_Record r = records[i % RECORD_COUNT];
      int result = Check_Welded_Connection(&r, nullptr, 2, 0, "");
      if (result) failed++;
      if (!std::isfinite(r.U))
        not_finite++;
      else if (r.U > 1.0)
        not_ok++;
      benchmark::DoNotOptimize(r.U);
    }
  }
  Set_Call_Counters(state, CALLS);
  state.counters["errors"] = failed;
  state.counters["U_above_1"] = not_ok;
  state.counters["not_finite"] = not_finite;
}

} // namespace

BENCHMARK(BM_Check_Welded_Connection)
    ->ArgName("directional")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
