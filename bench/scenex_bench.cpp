// scenex's cycle on the headless frame buffer:
// - BM_Scenex_Read_And_Redraw: one look that finds a new data file: claim,
//   read and delete POS1's data file (examples/POS1_01.INP), then redraw
//   the 1024 x 768 window (the area's items and the joint picture). The
//   copy of the file into place, Trelix's part, is not timed. The tick it
//   must fit in is 250 ms.
// - BM_Scenex_Bracket_Read_And_Redraw: the same look for the bracket
//   product (application 181) on the defaults of a new bracket
//   (tests/fixtures/brackets/new_bracket_181.tmp): read, delete, the joint
//   state rebuilt from the bracket and drawn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "joint_bench_util.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/konsole/konsole.h"
#include "viewer/scenex.h"
#include "widgets/viewarea.h"

namespace {

bool Put_File(const std::string &path, const std::string &bytes) {
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written;
}

// One look per iteration at the file of source path, handed over as the
// data file of the application's product.
void Read_And_Redraw(benchmark::State &state, const char *source, int bracket) {
  Prepare_Joint_Bench_Environment();
  unsetenv("DISPLAY");
  char folder[] = "/tmp/scenex_bench_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string bytes = File_Bytes(Bench_Source_Folder() + source);
  Bracket_Product_Flag = bracket;
  const std::string data = std::string(folder) + "/base_01.tmp";
  snprintf(Viewer_Data_File, sizeof Viewer_Data_File, "%s", data.c_str());
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
  if (bytes.empty() || Init_Grafik_Mode() != 1) {
    state.SkipWithError("no data file or no frame");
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
      state.SkipWithError("the data file does not read");
      break;
    }
    Draw_Viewer_Window(area);
  }
  Remove_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  rmdir(folder);
  Bracket_Product_Flag = 0;
}

void BM_Scenex_Read_And_Redraw(benchmark::State &state) {
  Read_And_Redraw(state, "/examples/POS1_01.INP", 0);
}
BENCHMARK(BM_Scenex_Read_And_Redraw)->Unit(benchmark::kMillisecond);

void BM_Scenex_Bracket_Read_And_Redraw(benchmark::State &state) {
  Read_And_Redraw(state, "/tests/fixtures/brackets/new_bracket_181.tmp", 1);
}
BENCHMARK(BM_Scenex_Bracket_Read_And_Redraw)->Unit(benchmark::kMillisecond);

} // namespace
