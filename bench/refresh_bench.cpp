// A whole refresh of the example position POS1 (examples/POS1_01.INP),
// process start to output list written: the trelix binary is started with
// "-refresh" in a private folder, once with the file's combinations and once
// with 100 distinct ones (scaled copies of them), and the list must be
// there afterwards. The private folder goes when the benchmark ends.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "joint_bench_util.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"

namespace {

// The folder of the position with POS1_01.INP (count combinations, or the
// file's own with count 0) and its position text; empty on failure.
std::string Prepare_Position(int count) {
  Prepare_Joint_Bench_Environment();
  char folder[] = "/tmp/refresh_bench_XXXXXX";
  if (!mkdtemp(folder)) return "";
  const std::string examples = Bench_Source_Folder() + "/examples/";
  const std::string target = std::string(folder) + "/POS1_01.INP";
  Joint_Model *model = new Joint_Model{};
  int ok = Read_Bench_Joint(examples + "POS1_01.INP", model) == JOINT_READ_OK;
  if (ok && count > 0) Spread_Combinations(model, count);
  FILE *file = ok ? fopen(target.c_str(), "w") : nullptr;
  if (file) {
    ok = Write_Joint_Data(file, model) == 0;
    Write_NAD_Block(file);
    ok = fclose(file) == 0 && ok;
  } else {
    ok = 0;
  }
  Free_Joint_Model(model);
  delete model;
  FILE *in = fopen((examples + "POS1_01.TXT").c_str(), "rb");
  FILE *out = fopen((std::string(folder) + "/POS1_01.TXT").c_str(), "wb");
  if (in && out) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) fwrite(buffer, 1, n, out);
  }
  if (in) fclose(in);
  if (out) fclose(out);
  if (!ok) Remove_Bench_Folder(folder);
  return ok ? folder : "";
}

void BM_Refresh_POS1(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string folder = Prepare_Position(count);
  if (folder.empty()) {
    state.SkipWithError("the example position cannot be prepared");
    return;
  }
  setenv("ZEK_APPLICATION_NUMBER", "153", 1);
  const std::string list = folder + "/POS1_01.OLI";
  for (auto _ : state) {
    remove(list.c_str());
    if (Run_Trelix_Refresh(TRELIX_BINARY, folder, "POS1") != 1) {
      state.SkipWithError("the refresh did not end with 1");
      break;
    }
    struct stat written;
    if (stat(list.c_str(), &written) != 0 || written.st_size == 0) {
      state.SkipWithError("no output list written");
      break;
    }
  }
  state.SetLabel(count ? std::to_string(count) + " combinations" : "the file's combinations");
  Remove_Bench_Folder(folder);
}

} // namespace

BENCHMARK(BM_Refresh_POS1)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
