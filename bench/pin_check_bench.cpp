// The pin check of a replaceable pin in a fork under the newer rule set
// (four load situations, geometry type B), 10,000 calls without a document.
// The counters report the governing situation and utilisation of the last
// call; the time is that of one check.
#include <benchmark/benchmark.h>

#include "connection_bench_util.h"
#include "material/bolted_connection.h"
#include "material/pin_check.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Pin d 30 in a 31 mm hole, eye bar 1 of 20 mm between two 14 mm plates
// with a 2 mm gap, F_Ed 100 kN, F_Ed,ser 70 kN.
void Make_Pin(Bolted_Connection_Record *r, Safety_Factor_Record *safety) {
  Init_Bolted_Connection_Record(r);
  r->fastener.Kind = BOLT_KIND_PIN;
  r->fastener.Pin_Diameter = 30.0;
  r->fastener.d0 = 31.0;
  r->fastener.Replaceable = 1;
  r->fastener.Material.design_fy = 340.0;
  r->fastener.Material.design_fu = 420.0;
  Make_Bench_Plate(&r->plate_1, 20.0, BENCH_S235, 120.0);
  Make_Bench_Plate(&r->plate_2, 14.0, BENCH_S235, 120.0);
  r->shear_planes = 2;
  r->eye_bar_gap = 2.0;
  r->e1_1 = 50.0;
  r->e2_1 = 40.0;
  r->pin_geometry = 2;
  r->F_Ed = 100000.0;
  r->F_Ed_ser = 70000.0;
  r->design_load_switch = 1;
  r->safety = safety;
}

void BM_Pin_Check_Newer_Rules(benchmark::State &state) {
  Safety_Factor_Record safety = Bench_Safety_Factors();
  safety.gamma_M6_ser = 1.0;
  Bolted_Connection_Record prototype, record;
  Make_Pin(&prototype, &safety);
  const int saved = EC3_NAD_Version;
  EC3_NAD_Version = 1;
  int situation = -1;
  for (auto _ : state) {
    record = prototype; // the caller starts every check with cleared results
    Check_Pin_Connection(&record, &situation, nullptr, 0);
    benchmark::DoNotOptimize(record);
  }
  EC3_NAD_Version = saved;
  state.counters["situation"] = situation;
  state.counters["U_max"] = record.U_max;
}

BENCHMARK(BM_Pin_Check_Newer_Rules)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace
