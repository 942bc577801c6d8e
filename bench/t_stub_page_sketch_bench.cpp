// One redraw of the live sketch of the T-stub in tension page, for the
// element-check model's preset stub in page form, on the headless frame:
// the conversion into calculation form, the silent input check, the
// cross-section with its fasteners and dimensions, and the way back.
// - BM_T_Stub_Tension_Page_Sketch
// A preset that shows the error notice instead stops the benchmark with an
// error, so that the notice is never timed in place of the drawing.
#include <benchmark/benchmark.h>

#include "headless_bench_util.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_conversion.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_tension_page.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "widgets/uipalette.h"

namespace {

void BM_T_Stub_Tension_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) {
    state.SkipWithError("the headless sheet cannot be opened");
    return;
  }
  Init_UI_Palette();
  Element_Check_Model model;
  Set_Element_Check_Model_Defaults(&model);
  Link_T_Stub_Tension(&model);
  T_Stub_Tension_Record &stub = model.t_stub_tension;
  Prepare_T_Stub_Tension_For_Input(&stub);
  Draw_T_Stub_Tension_Page_Sketch(502, 300, 932, 500, &stub);
  if (Element_Sketch_Height <= 60) {
    state.SkipWithError("the preset draws no cross-section");
    Free_Element_Check_Model(&model);
    return;
  }
  for (auto _ : state) {
    Draw_T_Stub_Tension_Page_Sketch(502, 300, 932, 500, &stub);
    benchmark::DoNotOptimize(Element_Sketch_Height);
  }
  Free_Element_Check_Model(&model);
}
BENCHMARK(BM_T_Stub_Tension_Page_Sketch);

} // namespace
