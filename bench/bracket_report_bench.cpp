// The design report of the two-sided bracket tests/fixtures/brackets/
// report_twosided_181.tmp with its two main and two fatigue combinations
// repeated to state.range(0) of each; state.range(1) is 0 without a
// document, 1 with the whole report written to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "joint_bench_util.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "stahl_ec3/konsole/konsole_report.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// Measures how the time of the bracket report grows with the number of load combinations.
// Repeat_Table stretches a load table to the wanted length by alternating its first two rows, so
// the table must hold two rows beforehand; the benchmark does this for both tables, then prints
// the same record in each iteration.
void Repeat_Table(Bracket_Record *b, int count, int table) {
  Bracket_Load_Combination *source = table == 0 ? b->Main_Loads : b->Fatigue_Loads;
  // Copied by value before the allocation, which may replace the table; the pointer is fetched
  // again afterwards for the same reason.
  const Bracket_Load_Combination first[2] = {source[0], source[1]};
  Alloc_Bracket_Load_Table(b, count, table);
  Bracket_Load_Combination *rows = table == 0 ? b->Main_Loads : b->Fatigue_Loads;
  for (int k = 0; k < count; k++) rows[k] = first[k % 2];
}

void BM_Bracket_Design_Report(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  setenv("ZEK_APPLICATION_NUMBER", "181", 1);
  Bracket_Product_Flag = 1;
  Set_Active_NAD("Deutschland");
  Bracket_Record *b = new Bracket_Record{};
  const std::string path =
      Bench_Source_Folder() + "/tests/fixtures/brackets/report_twosided_181.tmp";
  if (Load_Bracket_Data_File(path.c_str(), b) != BRACKET_READ_OK) {
    state.SkipWithError("the bracket cannot be read");
    delete b;
    return;
  }
  const int n = static_cast<int>(state.range(0));
  Repeat_Table(b, n, 0);
  Repeat_Table(b, n, 1);
  FILE *sink = state.range(1) ? fopen("/dev/null", "w") : nullptr;
  for (auto _ : state) {
    // The writer keeps state between reports, so each iteration resets it to start alike.
    Reset_OLI_Writer_State();
    benchmark::DoNotOptimize(Print_Bracket_Design_Report(b, sink));
  }
  if (sink) fclose(sink);
  // n counts the rows of one table; the report covers 2n combinations.
  state.SetComplexityN(n);
  Free_Bracket_Record(b);
  delete b;
}

BENCHMARK(BM_Bracket_Design_Report)->ArgsProduct({{1, 100, 1000}, {0}})->Complexity(benchmark::oN);
BENCHMARK(BM_Bracket_Design_Report)->ArgsProduct({{1, 100, 1000}, {1}})->Complexity(benchmark::oN);

} // namespace
