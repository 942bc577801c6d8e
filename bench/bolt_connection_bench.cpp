// Shear resistance per shear plane and bearing resistance of 1,000 random
// fastener connections with a fixed seed (bolts, injection bolts, rivets,
// pins and anchor bolts of the table sizes and classes, all hole types,
// fillers and long joints), 10,000 calls per benchmark iteration without a
// document. Bearing runs once under each rule edition. The counters report
// the calls, the time per call, the results of 0 and those that failed or
// were not finite.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "connection_bench_util.h"
#include "material/bolt.h"
#include "material/bolt_bearing.h"
#include "material/bolt_shear.h"
#include "material/bolted_connection.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Times the shear and the bearing calculation over one reproducible set of random connection
// records. Random_Connections draws the inputs and leaves the requested edition in the global
// EC3_NAD_Version, so the timed calls run under the edition the records were made with. Both
// benchmarks walk the set cyclically and write the results back into the records. Tally sorts the
// outcomes of one pass and Report turns the last pass into counters. The records keep a pointer to
// the caller's safety factors, which therefore have to outlive them.
const int RECORD_COUNT = 1000;
const int CALLS = 10000;

// The draws form one sequence from a fixed seed, some of them conditional: adding, dropping or
// moving a pick changes the later records, and figures from before and after no longer compare.
std::vector<Bolted_Connection_Record> Random_Connections(int edition,
                                                         Safety_Factor_Record *safety) {
  EC3_NAD_Version = edition;
  std::mt19937 random(20261227u);
  std::uniform_int_distribution<int> pick(0, 999);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  static const int sizes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  static const int classes[] = {0, 2, 5, 6, 8};
  static const double thicknesses[] = {8, 10, 12, 15, 20};
  std::vector<Bolted_Connection_Record> records(RECORD_COUNT);
  for (Bolted_Connection_Record &r : records) {
    Init_Bolted_Connection_Record(&r);
    Bolt_Record &b = r.fastener;
    int kind = pick(random) % 10;
    // The last digit of the draw picks the kind: 0 to 5 give a bolt, the other digits one kind
    // each. A draw of 437 gives 7, a rivet.
    b.Kind = kind < 6    ? BOLT_KIND_BOLT
             : kind == 6 ? BOLT_KIND_INJECTION
             : kind == 7 ? BOLT_KIND_RIVET
             : kind == 8 ? BOLT_KIND_PIN
                         : BOLT_KIND_ANCHOR;
    b.Size_Index = sizes[pick(random) % 10];
    b.Class_Index = classes[pick(random) % 5];
    if (b.Kind == BOLT_KIND_INJECTION) b.Class_Index = 5 + pick(random) % 2;
    if (b.Kind == BOLT_KIND_ANCHOR) {
      b.Class_Index = 5;
      b.Anchor_Plate = pick(random) % 2;
      b.d_h = 100;
      b.t_h = 20;
      b.Engagement_Length = 60 + pick(random) % 200;
    }
    b.Large_Key_Width = 1;
    b.Hole_Type = pick(random) % 6;
    b.d0 = 13 + pick(random) % 20;
    b.Pin_Diameter = 20 + pick(random) % 40;
    b.Material_Index = pick(random) % 2;
    // Runs after the inputs are set and before the distances, which are scaled with b.d and
    // b.Delta_d.
    if (b.Kind == BOLT_KIND_PIN)
      Calc_Pin_Record_Values(&b, nullptr, 0);
    else
      Calc_Bolt_Record_Values(&b, nullptr, 0);
    if (b.Kind == BOLT_KIND_RIVET && b.Material.design_fu < 1) b.Material.design_fu = 370;
    double t1 = thicknesses[pick(random) % 5], t2 = thicknesses[pick(random) % 5];
    Make_Bench_Plate(&r.plate_1, t1, pick(random) % 3);
    Make_Bench_Plate(&r.plate_2, t2, pick(random) % 3);
    // For an anchor bolt plate 2 is the concrete, here with a strength of 20 to 49.
    if (b.Kind == BOLT_KIND_ANCHOR) r.plate_2.material.design_fy = 20 + pick(random) % 30;
    r.safety = safety;
    r.options = (pick(random) % 2 ? BOLT_OPTION_THREAD_IN_SHEAR_PLANE : 0) |
                (pick(random) % 4 == 0 ? BOLT_OPTION_SINGLE_LAP_ONE_ROW : 0);
    r.shear_planes = 1 + pick(random) % 2;
    // With d 20 and Delta_d 2 this is 22, so e1_1 falls between 26.4 and 92.4.
    double d0 = b.d + b.Delta_d;
    // Distances within the limits of the input check.
    r.e1_1 = (1.2 + u(random) * 3) * d0;
    r.e1_2 = (1.2 + u(random) * 3) * d0;
    r.e2_1 = (1.2 + u(random) * 2) * d0;
    r.e2_2 = (1.2 + u(random) * 2) * d0;
    r.p1 = pick(random) % 3 ? 2.2 * d0 + u(random) * 3 * d0 : 0;
    r.p2 = pick(random) % 3 ? 2.4 * d0 + u(random) * 3 * d0 : 0;
    // Zero to eleven spacings; stays 0 when p1 is 0.
    r.L_j = r.p1 * (pick(random) % 12);
    r.filler_present = pick(random) % 4 == 0;
    r.t_p = r.filler_present ? 2 + u(random) * 15 : 0;
    r.limit_bearing_deformation = pick(random) % 3 == 0;
    r.F_t_Ed = u(random) * 50000;
  }
  return records;
}

struct Tally {
  // A failed call also counts under its value, so one call can raise two counters. Finiteness is
  // tested first because a NaN would fail the comparison with 0.001 and be counted nowhere.
  double zero = 0, failed = 0, not_finite = 0;
  void Add(int result, double F) {
    if (result) failed++;
    if (!std::isfinite(F))
      not_finite++;
    else if (std::fabs(F) < 0.001)
      zero++;
  }
};

void Report(benchmark::State &state, const Tally &tally) {
  Set_Call_Counters(state, CALLS);
  state.counters["zero_results"] = tally.zero;
  state.counters["failed"] = tally.failed;
  state.counters["not_finite"] = tally.not_finite;
}

void BM_Shear_Resistance(benchmark::State &state) {
  Safety_Factor_Record safety = Bench_Safety_Factors();
  std::vector<Bolted_Connection_Record> records = Random_Connections(0, &safety);
  Tally tally;
  for (auto _ : state) {
    // Starting afresh in each iteration keeps the counts at one pass of 10,000 calls, however many
    // iterations run.
    tally = Tally();
    for (int i = 0; i < CALLS; i++) {
      Bolted_Connection_Record &r = records[i % RECORD_COUNT];
      int result = Calc_Connection_Shear_Resistance(&r, nullptr, 2);
      tally.Add(result, r.F_v_Rd);
      benchmark::DoNotOptimize(r.F_v_Rd);
    }
  }
  Report(state, tally);
}

void BM_Bearing_Resistance(benchmark::State &state) {
  const int edition = (int)state.range(0);
  Safety_Factor_Record safety = Bench_Safety_Factors();
  std::vector<Bolted_Connection_Record> records = Random_Connections(edition, &safety);
  Tally tally;
  for (auto _ : state) {
    tally = Tally();
    for (int i = 0; i < CALLS; i++) {
      Bolted_Connection_Record &r = records[i % RECORD_COUNT];
      // RECORD_COUNT is even, so a record meets the same plate on each of its ten visits: even
      // indices plate 1, odd ones plate 2.
      int plate = i % 2 ? 2 : 1;
      int result = Calc_Connection_Bearing_Resistance(&r, nullptr, 2, plate);
      double F = plate == 2 ? r.F_b_Rd_2 : r.F_b_Rd_1;
      tally.Add(result, F);
      benchmark::DoNotOptimize(F);
    }
  }
  // The edition is global and would otherwise carry over into the next benchmark.
  EC3_NAD_Version = 0;
  Report(state, tally);
}

} // namespace

BENCHMARK(BM_Shear_Resistance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bearing_Resistance)->ArgName("edition")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
