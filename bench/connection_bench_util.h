// Records shared by the connection benchmarks: the partial factors, plates
// of a steel grade, and the counters of a benchmark that makes a fixed
// number of calls per iteration.
#ifndef BENCH_CONNECTION_BENCH_UTIL_H
#define BENCH_CONNECTION_BENCH_UTIL_H

#include <benchmark/benchmark.h>

#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"

// Steel grade id of S235 in the material table.
enum { BENCH_S235 = 0 };

// γM0 1.0 and γM2 1.25, the other factors 0; not refilled from the annex.
inline Safety_Factor_Record Bench_Safety_Factors() {
  Safety_Factor_Record s;
  Init_Safety_Factor_Record(&s);
  s.Standardised = 0;
  s.gamma_M0 = 1.0;
  s.gamma_M2 = 1.25;
  return s;
}

// All usual factors: γM0 1.0, γM1 1.1, γM2 1.25, γM3 1.25, γM3,ser 1.1,
// γM4 1.0, γM6,ser 1.0, γM7 1.1.
inline Safety_Factor_Record Bench_All_Safety_Factors() {
  Safety_Factor_Record s = Bench_Safety_Factors();
  s.gamma_M1 = 1.1;
  s.gamma_M3 = 1.25;
  s.gamma_M3_ser = 1.1;
  s.gamma_M4 = 1.0;
  s.gamma_M6_ser = 1.0;
  s.gamma_M7 = 1.1;
  return s;
}

// A plate t × b × 300 mm of the steel grade, its material values derived
// for the thickness.
inline void Make_Bench_Plate(Plate_Record *plate, double t, int grade, double b = 200.0) {
  Init_Plate_Record(plate);
  plate->t = t;
  plate->b = b;
  plate->l = 300.0;
  plate->material.grade = grade;
  Calc_Steel_Material_Design_Values(&plate->material, t, nullptr, 0, "");
}

// The counters of a benchmark that makes `calls` calls per iteration: the
// calls and the time of one call.
inline void Set_Call_Counters(benchmark::State &state, int calls) {
  state.counters["calls"] = calls;
  state.counters["time_per_call"] = benchmark::Counter(
      calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#endif
