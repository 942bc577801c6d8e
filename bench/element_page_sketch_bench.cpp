// One redraw of each live sketch of the element-check pages, for the
// records of the model's preset in page form, on the headless frame: the
// conversion into calculation form, the silent input check, the drawing
// and the way back.
// - BM_Bolted_Page_Sketch, BM_Welded_Page_Sketch,
//   BM_T_Stub_Tension_Page_Sketch, BM_T_Stub_Compression_Page_Sketch
// A preset that shows the error notice instead stops its benchmark with an
// error, so that the notice is never timed in place of the drawing.
#include <benchmark/benchmark.h>

#include "headless_bench_util.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/element_check_protocol.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_compression_page.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_conversion.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_tension_page.h"
#include "stahl_ec3/sketch/bolted_connection_page.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/welded_connection_page.h"
#include "widgets/uipalette.h"

namespace {

// The preset with its records bound to the shared settings.
void Open_Preset(Element_Check_Model *model) {
  Set_Element_Check_Model_Defaults(model);
  Link_Bolted_Connection(model);
  Link_Welded_Connection(model);
  Link_T_Stub_Tension(model);
  Link_T_Stub_Compression(model);
}

// Times draw(x1, y1, x2, y2) over the rectangle once the first drawing
// showed the record itself.
template <class Draw>
void Time_Page_Sketch(benchmark::State &state, int x1, int y1, int x2, int y2, Draw draw) {
  draw(x1, y1, x2, y2);
  if (Element_Sketch_Height <= 60) {
    state.SkipWithError("the preset draws the error notice");
    return;
  }
  for (auto _ : state) {
    draw(x1, y1, x2, y2);
    benchmark::DoNotOptimize(Element_Sketch_Height);
  }
  state.counters["height"] = Element_Sketch_Height;
}

void BM_Bolted_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) return state.SkipWithError("no headless frame");
  Init_UI_Palette();
  Element_Check_Model model;
  Open_Preset(&model);
  Prepare_Bolted_Connection_For_Input(&model.bolted);
  Time_Page_Sketch(state, 492, 300, 932, 500, [&](int x1, int y1, int x2, int y2) {
    Draw_Bolted_Connection_Page_Sketch(x1, y1, x2, y2, &model.bolted);
  });
  Free_Element_Check_Model(&model);
}
BENCHMARK(BM_Bolted_Page_Sketch);

void BM_Welded_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) return state.SkipWithError("no headless frame");
  Init_UI_Palette();
  Element_Check_Model model;
  Open_Preset(&model);
  Prepare_Welded_Connection_For_Input(&model.welded);
  Time_Page_Sketch(state, 492, 300, 932, 500, [&](int x1, int y1, int x2, int y2) {
    Draw_Welded_Connection_Page_Sketch(x1, y1, x2, y2, &model.welded);
  });
  Free_Element_Check_Model(&model);
}
BENCHMARK(BM_Welded_Page_Sketch);

void BM_T_Stub_Tension_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) return state.SkipWithError("no headless frame");
  Init_UI_Palette();
  Element_Check_Model model;
  Open_Preset(&model);
  Prepare_T_Stub_Tension_For_Input(&model.t_stub_tension);
  Time_Page_Sketch(state, 502, 300, 932, 500, [&](int x1, int y1, int x2, int y2) {
    Draw_T_Stub_Tension_Page_Sketch(x1, y1, x2, y2, &model.t_stub_tension);
  });
  Free_Element_Check_Model(&model);
}
BENCHMARK(BM_T_Stub_Tension_Page_Sketch);

void BM_T_Stub_Compression_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) return state.SkipWithError("no headless frame");
  Init_UI_Palette();
  Element_Check_Model model;
  Open_Preset(&model);
  Prepare_T_Stub_Compression_For_Input(&model.t_stub_compression);
  Time_Page_Sketch(state, 20, 40, 472, 200, [&](int x1, int y1, int x2, int y2) {
    Draw_T_Stub_Compression_Page_Sketch(x1, y1, x2, y2, &model.t_stub_compression);
  });
  Free_Element_Check_Model(&model);
}
BENCHMARK(BM_T_Stub_Compression_Page_Sketch);

} // namespace
