// Time of one redraw of the whole EN 1992 national-annex page after an edit:
// the rule selection, every group of the three parts built into the view
// area, and the area shown on the headless frame.
#include <benchmark/benchmark.h>

#include "headless_bench_util.h"
#include "nad/nad_app.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_page.h"
#include "widgets/viewarea.h"

namespace {

int Page_Area = -1;

bool Open_Headless_Page() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  if (!Open_Headless_Sheet()) return false;
  Page_Area = Create_Scrollable_View_Area(10, 10, 420, 750, 1, 1);
  if (Page_Area < 0) return false;
  Activate_Prop_Sheet();
  ready = 1;
  return true;
}

void BM_EC2PageRedrawAfterEdit(benchmark::State &state) {
  if (!Open_Headless_Page()) {
    state.SkipWithError("the headless frame did not open");
    return;
  }
  // No application definition: every group of all three parts is shown.
  Reset_Application_Definitions();
  for (int &expanded : EC2_Page_Expanded) expanded = 1;
  NAD_EC2_Record rec = {};
  Init_NAD_EC2_Standard(&rec);
  int items = 0;
  for (auto _ : state) {
    // The edit: a typed value and a choice switched, as a user does.
    rec.gamma_c[NAD_EC2_PERSISTENT] = rec.gamma_c[NAD_EC2_PERSISTENT] == 1.5 ? 1.45 : 1.5;
    rec.form_nu = rec.form_nu == 2 ? 1 : 2;
    Draw_EC2_NAD_Sheet(Page_Area, &rec, 1);
    benchmark::DoNotOptimize(rec.form_nu);
  }
  for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(Page_Area)->first_item; it;
       it = it->next)
    items++;
  state.counters["items"] = items;
}
BENCHMARK(BM_EC2PageRedrawAfterEdit)->Unit(benchmark::kMicrosecond);

} // namespace
