// The joint sketch of one position as the verification driver draws it:
// tests/fixtures/joints/sketch_stiffened_153_01.INP (TRELIX_BENCH_JOINT names
// another file) at 1:10, both sides, detailed extent.
// - BM_Joint_Sketch_Silent: no document (the scale only).
// - BM_Joint_Sketch_Document: into a list stream that is rewound each time.
// - BM_Joint_Sketch_Plot_File: with the plot-view file as well.
// A joint that cannot be read or draws nothing stops the benchmark with an
// error, so that a broken sketch is never timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "joint_bench_util.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "zeklib/basepath.h"

namespace {

std::string Sketch_Joint_Path() {
  const char *given = getenv("TRELIX_BENCH_JOINT");
  return given ? given
               : Bench_Source_Folder() + "/tests/fixtures/joints/sketch_stiffened_153_01.INP";
}

Joint_Model *Read_Sketch_Joint(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  const std::string path = Sketch_Joint_Path();
  state.SetLabel(path.substr(path.rfind('/') + 1));
  Joint_Model *model = new Joint_Model{};
  const int read = Read_Bench_Joint(path, model);
  if (read != JOINT_READ_OK) {
    state.SkipWithError("the joint cannot be read");
    Free_Joint_Model(model);
    delete model;
    return nullptr;
  }
  return model;
}

void Run_Sketch(benchmark::State &state, int with_document, int with_plot) {
  Joint_Model *model = Read_Sketch_Joint(state);
  if (!model) return;
  FILE *list = with_document ? tmpfile() : nullptr;
  // The plot file goes into a folder of this run's own.
  char folder[] = "/tmp/joint_sketch_bench_XXXXXX";
  if (with_plot) {
    if (!mkdtemp(folder)) {
      state.SkipWithError("no temporary folder");
      if (list) fclose(list);
      Free_Joint_Model(model);
      delete model;
      return;
    }
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s/joint_sketch_bench.SPF", folder);
  }
  if (Draw_Joint_Sketch(model, 2, 10.0, 0, list, 2, with_plot) < 1.0) {
    state.SkipWithError("the joint draws no sketch");
  } else {
    for (auto _ : state) {
      if (list) rewind(list);
      benchmark::DoNotOptimize(Draw_Joint_Sketch(model, 2, 10.0, 0, list, 2, with_plot));
    }
  }
  if (list) fclose(list);
  if (with_plot) {
    remove(Plot_File_Name);
    rmdir(folder);
  }
  Free_Joint_Model(model);
  delete model;
}

void BM_Joint_Sketch_Silent(benchmark::State &state) {
  Run_Sketch(state, 0, 0);
}
void BM_Joint_Sketch_Document(benchmark::State &state) {
  Run_Sketch(state, 1, 0);
}
void BM_Joint_Sketch_Plot_File(benchmark::State &state) {
  Run_Sketch(state, 1, 1);
}

} // namespace

BENCHMARK(BM_Joint_Sketch_Silent);
BENCHMARK(BM_Joint_Sketch_Document);
BENCHMARK(BM_Joint_Sketch_Plot_File);
