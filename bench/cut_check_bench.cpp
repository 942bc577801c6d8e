// The two cross-section checks at a cut on an HE 300 B in S235 for 1,000
// random sets of internal forces with a fixed seed: the plastic hand check
// and the check by method (elastic and plastic through the section library).
// The counters report the checks, those that verified, refused or failed,
// and the longest single check.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdlib.h>
#include <string>
#include <vector>

#include "orvantextr/dwqb.h"
#include "stahl_ec3/cut_check/cut_check.h"
#include "stahl_ec3/cut_check/cut_check_method.h"
#include "stahl_ec3/cut_check/cut_check_plastic.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// Forces in kN and kNm up to about 1.5 times the plastic resistances of the
// profile (N_pl 3500 kN, M_pl,y 440 kNm, M_pl,z 200 kNm), in the order of
// the cut checks (N, M_y, M_z, V_y, V_z, T_t, T_omega, B).
std::vector<std::vector<double>> Random_Forces(int count) {
  std::mt19937 random(20261221u);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<std::vector<double>> sets(count, std::vector<double>(CUT_FORCE_COUNT));
  for (std::vector<double> &q : sets) {
    q[CUT_N] = 2500.0 * u(random) - 500.0;
    q[CUT_VY] = 300.0 * u(random);
    q[CUT_VZ] = 500.0 * u(random);
    q[CUT_TT] = 5.0 * u(random);
    q[CUT_MY] = 450.0 * u(random);
    q[CUT_MZ] = 150.0 * u(random);
    q[CUT_TW] = 0.5 * u(random);
    q[CUT_B] = 2.0 * u(random);
  }
  return sets;
}

// The build's environment; the user's annex sets in a private temporary
// folder.
bool Make_HE300B(Profile_Record *p) {
  const std::string env = TRELIX_ENV_DIR;
  if (!getenv("DATA")) setenv("DATA", (env + "/DATA").c_str(), 1);
  if (!getenv("EXEC")) setenv("EXEC", (env + "/EXEC").c_str(), 1);
  if (!getenv("DRAM")) {
    static char dram[] = "/tmp/cut_check_bench_XXXXXX";
    if (mkdtemp(dram)) setenv("DRAM", dram, 1);
  }
  Set_DWQB_Extended_Mode(1);
  Init_Catalogue_Profile(p, PROFILE_TYPE_H, "HE300B");
  return p->A > 0;
}

struct Counts {
  double verified = 0, refused = 0, failed = 0, longest_ms = 0;
};

void Report(benchmark::State &state, const Counts &c, size_t checks) {
  state.counters["checks"] = (double)checks;
  state.counters["verified"] = c.verified;
  state.counters["refused"] = c.refused;
  state.counters["failed"] = c.failed;
  state.counters["longest_check_ms"] = c.longest_ms;
}

double Elapsed_ms(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The plastic hand check (forces in N and Nmm) without the warping forces,
// which it refuses for I sections; result 2 counts as refused.
void BM_Cut_Check_Plastic_HE300B(benchmark::State &state) {
  Profile_Record p;
  if (!Make_HE300B(&p)) {
    state.SkipWithError("HE300B not found (DATA)");
    return;
  }
  const auto sets = Random_Forces(1000);
  Counts c;
  for (auto _ : state) {
    c = Counts();
    for (const std::vector<double> &q : sets) {
      double U_max = 0, U = 0, U_ct = 0;
      auto start = std::chrono::steady_clock::now();
      int result = Check_Cross_Section_Plastic(
          &p, 1.0, 1, q[CUT_N] * 1e3, q[CUT_MY] * 1e6, q[CUT_MZ] * 1e6, q[CUT_VY] * 1e3,
          q[CUT_VZ] * 1e3, q[CUT_TT] * 1e6, 0.0, 0.0, &U_max, &U, &U_ct, nullptr, 0);
      c.longest_ms = std::fmax(c.longest_ms, Elapsed_ms(start));
      if (result == 2)
        c.refused++;
      else if (U < 0 || std::isnan(U))
        c.failed++;
      else
        c.verified++;
      benchmark::DoNotOptimize(U_max);
    }
  }
  Report(state, c, sets.size());
}

// The check by method: state.range(0) is the method (0 elastic, 1 plastic).
void BM_Cut_Check_By_Method_HE300B(benchmark::State &state) {
  Profile_Record p;
  if (!Make_HE300B(&p)) {
    state.SkipWithError("HE300B not found (DATA)");
    return;
  }
  const int method = static_cast<int>(state.range(0));
  const auto sets = Random_Forces(1000);
  Counts c;
  for (auto _ : state) {
    c = Counts();
    for (const std::vector<double> &q : sets) {
      double U_max = 0, U = 0, U_ct = 0, s1 = 0, s2 = 0, tau = 0, sv = 0, m = 0;
      auto start = std::chrono::steady_clock::now();
      int flags = Check_Cross_Section_By_Method(
          &p, 1.0, 1, method, q[CUT_N], q[CUT_MY], q[CUT_MZ], q[CUT_VY], q[CUT_VZ], q[CUT_TT],
          q[CUT_TW], q[CUT_B], &U_max, &U, &U_ct, &s1, &s2, &tau, &sv, &m, nullptr, 0);
      c.longest_ms = std::fmax(c.longest_ms, Elapsed_ms(start));
      if (flags & Cut_Check_Failed)
        c.failed++;
      else if (flags & Cut_Check_Done)
        c.verified++;
      else
        c.refused++;
      benchmark::DoNotOptimize(U_max);
    }
  }
  Report(state, c, sets.size());
}

} // namespace

BENCHMARK(BM_Cut_Check_Plastic_HE300B)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Cut_Check_By_Method_HE300B)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
