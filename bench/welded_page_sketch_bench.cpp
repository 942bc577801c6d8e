// One redraw of the welded-connection page's sketch on the headless frame:
// the record taken back to its stored form, checked twice, the section of a
// two-sided fillet weld drawn and the record put into page form again.
// An input the check refuses stops the benchmark with an error, so that the
// notice is never timed in place of the drawing.
#include <benchmark/benchmark.h>

#include "headless_bench_util.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/welded_connection.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/welded_connection_page.h"
#include "widgets/uipalette.h"

namespace {

void BM_Welded_Page_Sketch(benchmark::State &state) {
  if (!Open_Headless_Sheet()) {
    state.SkipWithError("no headless frame");
    return;
  }
  Init_UI_Palette();
  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.Standardised = 1;
  Update_Safety_Factor_Record(&safety);
  // The element checks' preset weld: a = 4 over 130 mm between 10 and 16 mm
  // plates, directional method, with section forces.
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  c.weld.type = WELD_FILLET;
  c.weld.a = 4.0;
  c.weld.l_w = 130.0;
  c.weld.full_length = 1;
  c.plate_1.t = 10.0;
  c.plate_2.t = 16.0;
  c.options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ECCENTRIC;
  c.safety = &safety;
  c.verify = 1;
  c.N_Ed = 50000.0;
  c.V_p_Ed = 20000.0;
  Prepare_Welded_Connection_For_Input(&c);
  Draw_Welded_Connection_Page_Sketch(492, 300, 932, 500, &c);
  if (Element_Sketch_Height != 200) {
    state.SkipWithError("the sketch was not drawn");
    return;
  }
  for (auto _ : state) {
    Draw_Welded_Connection_Page_Sketch(492, 300, 932, 500, &c);
    benchmark::DoNotOptimize(Element_Sketch_Height);
  }
}
BENCHMARK(BM_Welded_Page_Sketch);

} // namespace
