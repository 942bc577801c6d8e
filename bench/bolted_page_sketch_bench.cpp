// Time of one redraw of the bolted-connection page's sketch on the headless
// frame: the round trip through the stored form, the input check twice and
// the drawing of the element-check preset.
#include <benchmark/benchmark.h>

#include "headless_bench_util.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/sketch/bolted_connection_page.h"
#include "widgets/uipalette.h"

namespace {

void BM_Bolted_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) {
    state.SkipWithError("no headless frame");
    return;
  }
  Init_UI_Palette();
  static Element_Check_Model model;
  Init_Element_Check_Model(&model);
  Set_Element_Check_Model_Defaults(&model);
  model.bolted.safety = &model.safety_factors;
  Prepare_Bolted_Connection_For_Input(&model.bolted);
  for (auto _ : state) {
    Draw_Bolted_Connection_Page_Sketch(492, 300, 932, 500, &model.bolted);
    benchmark::ClobberMemory();
  }
  Accept_Bolted_Connection_Input(&model.bolted);
  Free_Element_Check_Model(&model);
}

} // namespace

BENCHMARK(BM_Bolted_Page_Sketch);
