// The on-screen joint drawing on the headless frame buffer:
// - BM_Joint_Screen_Redraw/<fixture>: one full redraw of each joint of
//   tests/fixtures/joints (its product mode from its name), fitted (scale 0)
//   into a 900 x 600 rectangle in the page mode (drawing mode 1) with the
//   joint's sides; BM_Joint_Screen_Redraw_Mode0/<fixture> beside it the same
//   in scenex's mode 0 with the face views.
// - BM_Joint_Screen_Redraw/<example>: the same redraw of the five example
//   positions examples/POS1_01.INP .. POS5_01.INP in their product modes.
// - BM_Joint_Picture_Cycle: the page picture's redraw of the example POS1
//   as the page's draw item calls it: pack, data check, draw, unpack.
// A joint that cannot be read or draws nothing stops its benchmark with an
// error, so that a broken drawing is never timed.
#include <benchmark/benchmark.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "joint_bench_util.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_screen.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

namespace {

const int Picture_Width = 900;
const int Picture_Height = 600;

// The frame buffer and the fonts of the drawing, once per run.
bool Prepare_Frame() {
  static int ready = -1;
  if (ready < 0) {
    Prepare_Joint_Bench_Environment();
    ready = Zek_Frame_Create(Picture_Width, Picture_Height) == 1 ? 1 : 0;
    if (ready) Init_RFont();
  }
  return ready == 1;
}

void Use_Bench_Application(int application) {
  char text[16];
  snprintf(text, sizeof text, "%d", application);
  setenv("ZEK_APPLICATION_NUMBER", text, 1);
  Set_Thermal_Layer_Approvals(application);
}

// Reads the joint as the program opens a position in the product mode:
// the joint data, then the annex set that the file names. Null when it
// does not read.
Joint_Model *Read_Joint(const std::string &path, int application) {
  Use_Bench_Application(application);
  FILE *file = fopen(path.c_str(), "r");
  if (!file) return nullptr;
  Joint_Model *model = new Joint_Model{};
  const int read = Read_Joint_Data(file, model);
  if (read == JOINT_READ_OK) Read_ACTIV_NADNAME(file);
  fclose(file);
  if (read == JOINT_READ_OK) return model;
  Free_Joint_Model(model);
  delete model;
  return nullptr;
}

void Free_Joint(Joint_Model *model) {
  Free_Joint_Model(model);
  delete model;
}

void BM_Joint_Screen_Redraw(benchmark::State &state, const std::string &path, int application,
                            int mode) {
  Joint_Model *model = Prepare_Frame() ? Read_Joint(path, application) : nullptr;
  if (!model) {
    state.SkipWithError("the joint cannot be read");
    return;
  }
  Joint_Geometry_Block *g = &model->Geometry;
  Set_Joint_Drawing_Mode(mode, g->Sides);
  if (Draw_Joint_Screen(0, 0, Picture_Width, Picture_Height, 0.0, g) <= 0) {
    state.SkipWithError("the joint draws nothing");
    Free_Joint(model);
    return;
  }
  for (auto _ : state) {
    const int height = Draw_Joint_Screen(0, 0, Picture_Width, Picture_Height, 0.0, g);
    benchmark::DoNotOptimize(height);
  }
  Free_Joint(model);
}

void BM_Joint_Picture_Cycle(benchmark::State &state) {
  const std::string path = Bench_Source_Folder() + "/examples/POS1_01.INP";
  Joint_Model *model = Prepare_Frame() ? Read_Joint(path, 153) : nullptr;
  if (!model) {
    state.SkipWithError("examples/POS1_01.INP cannot be read");
    return;
  }
  // The editing loop holds the model unpacked between its edits.
  Joint_Model_To_Pages(model);
  Draw_Joint_Picture(0, 0, Picture_Width, Picture_Height, &model->Geometry);
  if (Joint_Picture_Height <= 0) {
    state.SkipWithError("POS1 draws nothing");
    Free_Joint(model);
    return;
  }
  for (auto _ : state) {
    Draw_Joint_Picture(0, 0, Picture_Width, Picture_Height, &model->Geometry);
    benchmark::DoNotOptimize(Joint_Picture_Height);
  }
  Pages_To_Joint_Model(model);
  Free_Joint(model);
}
BENCHMARK(BM_Joint_Picture_Cycle)->Unit(benchmark::kMicrosecond);

// The redraw of one joint in mode 1, then in mode 0.
void Register_Redraws(const std::string &name, const std::string &path, int application) {
  for (int mode = 1; mode >= 0; --mode)
    benchmark::RegisterBenchmark(
        ((mode ? "BM_Joint_Screen_Redraw/" : "BM_Joint_Screen_Redraw_Mode0/") + name).c_str(),
        [path, application, mode](benchmark::State &state) {
          BM_Joint_Screen_Redraw(state, path, application, mode);
        })
        ->Unit(benchmark::kMicrosecond);
}

// One redraw benchmark per joint file of the fixture folder, sorted by
// name; the product mode is the one its name ends in.
int Register_Fixture_Redraws() {
  const std::string folder = Bench_Source_Folder() + "/tests/fixtures/joints";
  std::vector<std::string> names;
  if (DIR *dir = opendir(folder.c_str())) {
    while (const dirent *e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".INP") == 0) names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  const std::regex mode("_(15[34]|16[15])_\\d+\\.INP$");
  for (const std::string &name : names) {
    std::smatch match;
    const int application = std::regex_search(name, match, mode) ? std::stoi(match[1]) : 153;
    const std::string path = folder + "/" + name;
    Register_Redraws(name, path, application);
  }
  return static_cast<int>(names.size());
}
const int Fixture_Redraws = Register_Fixture_Redraws();

// The example positions with the product mode each belongs to.
int Register_Example_Redraws() {
  const struct {
    const char *name;
    int application;
  } examples[] = {{"POS1_01.INP", 153},
                  {"POS2_01.INP", 153},
                  {"POS3_01.INP", 153},
                  {"POS4_01.INP", 154},
                  {"POS5_01.INP", 165}};
  for (const auto &e : examples) {
    const std::string path = Bench_Source_Folder() + "/examples/" + e.name;
    const int application = e.application;
    Register_Redraws(e.name, path, application);
  }
  return 5;
}
const int Example_Redraws = Register_Example_Redraws();

} // namespace
