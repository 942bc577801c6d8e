// One redraw of the live sketch of the T-stub compression page into the
// headless frame: the record of the element-check preset (a base plate) in
// page form, checked silently and drawn with its welds, bed and dimensions;
// the counter reports the sketch height drawn.
#include <benchmark/benchmark.h>

#include "headless_bench_util.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_compression_page.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "widgets/uipalette.h"

namespace {

void BM_T_Stub_Compression_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) {
    state.SkipWithError("no headless frame");
    return;
  }
  Init_UI_Palette();
  Element_Check_Model model;
  Set_Element_Check_Model_Defaults(&model);
  Link_T_Stub_Compression(&model);
  T_Stub_Compression_Record &stub = model.t_stub_compression;
  Prepare_T_Stub_Compression_For_Input(&stub);
  for (auto _ : state) {
    Draw_T_Stub_Compression_Page_Sketch(20, 40, 472, 200, &stub);
    benchmark::DoNotOptimize(Element_Sketch_Height);
  }
  state.counters["height"] = Element_Sketch_Height;
  Free_Element_Check_Model(&model);
  Exit_Grafik_Mode();
}

BENCHMARK(BM_T_Stub_Compression_Page_Sketch);

} // namespace
