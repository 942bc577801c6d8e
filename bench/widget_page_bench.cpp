// Time to build one page of widgets into a view area on the headless frame:
// labels and number fields bound to ints, scaled doubles and limited ints,
// in one dialog binding level that is committed at the end of the pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "headless_bench_util.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/input_fields.h"
#include "widgets/labels.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

int Page_Area = -1;

bool Open_Headless_Page() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  if (!Open_Headless_Sheet()) return false;
  Page_Area = Create_Scrollable_View_Area(10, 10, 1000, 750, 1, 1);
  if (Page_Area < 0) return false;
  ready = 1;
  return true;
}

// The page's variables: one of each kind per row of four widgets.
struct Page_Values {
  std::vector<int> counts, limited;
  std::vector<double> lengths;
};

void Build_Page(int widgets, Page_Values *v) {
  Clear_Scrollable_View_Area(Page_Area);
  Select_Widget_View_Area(Page_Area);
  Begin_Binding_Level();
  int on = 1;
  for (int i = 0; i < widgets; ++i) {
    const int row = i / 4, x = 10 + 200 * (i % 4), y = 20 + 22 * row;
    switch (i % 4) {
    case 0:
      Add_Label(x, y, "Schraubenreihe", &on);
      break;
    case 1:
      Add_Int_Field(x, y, &v->counts[row], 6, &on);
      break;
    case 2:
      Add_Scaled_Float_Field(x, y, &v->lengths[row], 0.001, 8, 2, &on);
      break;
    default:
      Add_Limited_Int_Field(x, y, &v->limited[row], 6, 1, 100, &on);
      break;
    }
  }
  Finish_Scrollable_View_Area(Page_Area);
  End_Binding_Level();
}

void BM_WidgetPage(benchmark::State &state) {
  if (!Open_Headless_Page()) {
    state.SkipWithError("the headless frame did not open");
    return;
  }
  const int widgets = static_cast<int>(state.range(0));
  const size_t rows = static_cast<size_t>(widgets / 4 + 1);
  Page_Values values{std::vector<int>(rows, 12), std::vector<int>(rows, 150),
                     std::vector<double>(rows, 30000)};
  for (auto _ : state) {
    Build_Page(widgets, &values);
    benchmark::DoNotOptimize(values.lengths.data());
  }
  state.SetComplexityN(widgets);
  state.counters["widgets"] = widgets;
}
BENCHMARK(BM_WidgetPage)
    ->Arg(300)
    ->Arg(600)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
