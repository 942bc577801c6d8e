// scenex's cycle on the headless frame buffer:
// - BM_Scenex_Read_And_Redraw: one look that finds a new data file: claim,
//   read and delete POS1's data file (examples/POS1_01.INP), then redraw
//   the 1024 x 768 window (the area's items and the joint picture). The
//   copy of the file into place, Trelix's part, is not timed. The tick it
//   must fit in is 250 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "joint_bench_util.h"
#include "platform/orvantwin/zekgui.h"
#include "viewer/scenex.h"
#include "widgets/viewarea.h"

namespace {

std::string File_Bytes(const std::string &path) {
  std::string bytes;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char block[4096];
  size_t n;
  while ((n = fread(block, 1, sizeof block, file)) > 0) bytes.append(block, n);
  fclose(file);
  return bytes;
}

bool Put_File(const std::string &path, const std::string &bytes) {
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written;
}

void BM_Scenex_Read_And_Redraw(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  unsetenv("DISPLAY");
  char folder[] = "/tmp/scenex_bench_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string bytes = File_Bytes(Bench_Source_Folder() + "/examples/POS1_01.INP");
  const std::string data = std::string(folder) + "/POS1_01.tmp";
  snprintf(Viewer_Data_File, sizeof Viewer_Data_File, "%s", data.c_str());
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
  if (bytes.empty() || Init_Grafik_Mode() != 1) {
    state.SkipWithError("no POS1 or no frame");
    return;
  }
  Init_RFont();
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
  const int area = Create_Scrollable_View_Area(4, 4, NPIXEL_X - 5, NPIXEL_Y - 5, 0, 0);
  Activate_Prop_Sheet();
  for (auto _ : state) {
    state.PauseTiming();
    const bool put = Put_File(data, bytes);
    state.ResumeTiming();
    if (!put || Read_Viewer_Data_File() != VIEWER_READ_OK) {
      state.SkipWithError("POS1 does not read");
      break;
    }
    Draw_Viewer_Window(area);
  }
  Remove_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  rmdir(folder);
}
BENCHMARK(BM_Scenex_Read_And_Redraw)->Unit(benchmark::kMillisecond);

} // namespace
