// The plastic cross-section check (plastic limit state by strain iteration)
// of an HE 300 B for 1,000 random sets of internal forces with a fixed seed.
// The counters report the checks that failed, returned NaN or a utilisation
// above 0.99e6, the mean time of a check and the longest single check. With
// PLASTIC_BENCH_RESULTS=<file> the results of every check are written there
// (one line per force set: flags of the check and of the limit state, U of
// the limit state and of the check, f_tau, f_sigma), to compare two builds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "orvantextr/dwqb.h"
#include "orvantextr/nchwdata.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"

namespace {

struct Load {
  double N, Vy, Vz, T, My, Mz, Tw, B;
};

// Forces up to about 1.5 times the plastic resistances of the profile
// (N_pl 3500 kN, M_pl,y 440 kNm, M_pl,z 200 kNm in S235).
std::vector<Load> Random_Loads(int count) {
  std::mt19937 random(20261221u);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<Load> loads(count);
  for (Load &l : loads) {
    l.N = 2500.0 * u(random) - 500.0;
    l.Vy = 300.0 * u(random);
    l.Vz = 500.0 * u(random);
    l.T = 5.0 * u(random);
    l.My = 450.0 * u(random);
    l.Mz = 150.0 * u(random);
    l.Tw = 0.5 * u(random);
    l.B = 2.0 * u(random);
  }
  return loads;
}

struct Profile {
  Section_Request request;
  Section_Check_Block block;
  char text[41];
  bool ok = false;
};

// The catalogue profile HE300B from the generated PROFIL of the build.
Profile Make_Profile() {
  Profile p;
  const std::string data = std::string(TRELIX_ENV_DIR) + "/DATA";
  if (!getenv("DATA")) setenv("DATA", data.c_str(), 1);
  memset(&p.request, 0, sizeof p.request);
  memset(&p.block, 0, sizeof p.block);
  float values[40] = {0};
  char code[8] = {0};
  p.request.grade_id = 0x10000; // S235
  p.request.code = SECTION_CODE_NAMED;
  p.request.catalogue = Get_Profil_Record("HE300B", values, code);
  snprintf(p.text, sizeof p.text, "    %-36s", "HE300B");
  p.block.method_word = (float)(4 << 16);
  p.block.strain_params[3] = 1.0f; // target strain utilisation
  Invalidate_Querschnittswerte_Cache();
  p.ok = p.request.catalogue > 0 && Prepare_TSV_Section(1, &p.request, &p.block, p.text, 0) == 3;
  return p;
}

void BM_Plastic_Check_HE300B(benchmark::State &state) {
  Set_DWQB_Extended_Mode(1);
  Profile p = Make_Profile();
  if (!p.ok) {
    state.SkipWithError("HE300B not found (DATA)");
    return;
  }
  const std::vector<Load> loads = Random_Loads(1000);
  Querschnittsnachweis_Options options = {1, 0};
  double nan_count = 0, failed = 0, plastic = 0, huge = 0, longest_ms = 0, total_ms = 0;
  int64_t checks = 0;
  const char *results_path = getenv("PLASTIC_BENCH_RESULTS");
  FILE *results = results_path ? fopen(results_path, "w") : nullptr;
  for (auto _ : state) {
    nan_count = failed = plastic = huge = 0;
    for (const Load &l : loads) {
      double s1, s2, tau, sv, smax, mgr, cti, cto, U = 0;
      Querschnittsnachweis_Result r;
      auto start = std::chrono::steady_clock::now();
      uint32_t flags = Run_Querschnittsnachweis(
          &options, l.N, l.Vy, l.Vz, l.T, l.My, l.Mz, l.Tw, l.B, &p.request, p.text, &p.block, 1.0,
          &s1, &s2, &tau, &sv, &smax, &mgr, &cti, &cto, &U, 0, 1, nullptr, nullptr, &r);
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (ms > longest_ms) longest_ms = ms;
      total_ms += ms;
      checks++;
      if (std::isnan(U) || std::isnan(r.plo.U) || std::isnan(mgr)) nan_count++;
      if (flags & QNW_PLASTIC_OK)
        plastic++;
      else
        failed++;
      if (U > 0.99e6) huge++;
      benchmark::DoNotOptimize(U);
      if (results)
        fprintf(results, "0x%08x 0x%08x %.17g %.17g %.17g %.17g\n", flags, (unsigned)r.plo.flags,
                r.plo.U, U, r.plo.f_tau, r.plo.f_sigma);
    }
    if (results) fclose(results), results = nullptr;
  }
  state.counters["checks"] = (double)loads.size();
  state.counters["plastic_ok"] = plastic;
  state.counters["failed"] = failed;
  state.counters["nan"] = nan_count;
  state.counters["U_above_0.99e6"] = huge;
  state.counters["mean_check_ms"] = checks > 0 ? total_ms / checks : 0.0;
  state.counters["longest_check_ms"] = longest_ms;
}

} // namespace

BENCHMARK(BM_Plastic_Check_HE300B)->Unit(benchmark::kMillisecond)->Iterations(1);
