// What the editing loop does after an edit of a register page, on the
// example POS1: pages to model, the re-derivation and model to pages, the
// settings-page requests, and the data file for scenex written whole beside
// the position (no scenex is installed beside the benchmark, so none is
// started). The rebuilt page of the register is measured with its builder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "joint_bench_util.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/main/registers/settings_requests.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "zeklib/basepath.h"

namespace {

char Work_Folder[] = "/tmp/edit_cycle_bench_XXXXXX";

void Remove_Work_Folder() {
  Remove_Bench_Folder(Work_Folder);
}

// POS1 read into the edited model, its position's files in a private folder.
bool Prepare_Position() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  Prepare_Joint_Bench_Environment();
  if (!mkdtemp(Work_Folder)) return false;
  atexit(Remove_Work_Folder);
  const std::string base = std::string(Work_Folder) + "/POS1";
  Set_Base_Path(base.c_str());
  Joint_Model *model = &Current_Joint_Model;
  Init_Joint_Model(model);
  if (Read_Bench_Joint(Bench_Source_Folder() + "/examples/POS1_01.INP", model) != JOINT_READ_OK)
    return false;
  Refresh_Mode = 0;
  Derive_Joint_Model(model);
  Joint_Model_To_Pages(model);
  ready = 1;
  return true;
}

void BM_EditCycle(benchmark::State &state) {
  if (!Prepare_Position()) {
    state.SkipWithError("examples/POS1_01.INP cannot be read");
    return;
  }
  Joint_Model *model = &Current_Joint_Model;
  for (auto _ : state) {
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
    Apply_Settings_Page_Requests(model);
    Update_Graphics_Viewer();
    benchmark::DoNotOptimize(model->Geometry.Configuration);
  }
}
BENCHMARK(BM_EditCycle)->Unit(benchmark::kMicrosecond);

} // namespace
