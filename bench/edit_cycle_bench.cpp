// What the editing loop does after an edit of a register page, on the
// example POS1: pages to model, the re-derivation and model to pages, the
// settings-page requests, and the data file for scenex written whole beside
// the position (no scenex is installed beside the benchmark, so none is
// started). The rebuilt page of the register is measured with its builder.
// The page benchmarks run on the headless 1024 x 768 frame with the main
// window's page area and call the loop's steps in the loop's order (its
// helpers are the main window's own): an edit on register 1 is a click on
// "Rotationssteifigkeit" played through the sheet, then the page rebuilt,
// the cycle with the requests and scenex, and the page of the next pass;
// the switch to the results register computes every combination without a
// list and draws the results page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless_bench_util.h"
#include "joint_bench_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/main/registers/register_pages.h"
#include "shell/main/registers/settings_requests.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "zeklib/basepath.h"

namespace {

char Work_Folder[] = "/tmp/edit_cycle_bench_XXXXXX";

void Remove_Work_Folder() {
  Remove_Bench_Folder(Work_Folder);
}

// POS1 read into the edited model, its position's files in a private folder.
bool Prepare_Position() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  Prepare_Joint_Bench_Environment();
  if (!mkdtemp(Work_Folder)) return false;
  atexit(Remove_Work_Folder);
  const std::string base = std::string(Work_Folder) + "/POS1";
  Set_Base_Path(base.c_str());
  Joint_Model *model = &Current_Joint_Model;
  Init_Joint_Model(model);
  if (Read_Bench_Joint(Bench_Source_Folder() + "/examples/POS1_01.INP", model) != JOINT_READ_OK)
    return false;
  Refresh_Mode = 0;
  Derive_Joint_Model(model);
  Joint_Model_To_Pages(model);
  ready = 1;
  return true;
}

void BM_EditCycle(benchmark::State &state) {
  if (!Prepare_Position()) {
    state.SkipWithError("examples/POS1_01.INP cannot be read");
    return;
  }
  Joint_Model *model = &Current_Joint_Model;
  for (auto _ : state) {
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
    Apply_Settings_Page_Requests(model);
    Update_Graphics_Viewer();
    benchmark::DoNotOptimize(model->Geometry.Configuration);
  }
}
BENCHMARK(BM_EditCycle)->Unit(benchmark::kMicrosecond);

// The main window's sheet on the headless frame: the page area with its
// escape area (event 100), as the interactive run opens them.
enum { PAGE_EVENT = 100 };
int Page_Area = -1;

bool Open_Headless_Window() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  if (!Open_Headless_Sheet()) return false;
  Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, PAGE_EVENT);
  Page_Area = Create_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
  if (Page_Area < 0) return false;
  Init_UI_Palette();
  Activate_Prop_Sheet();
  Set_Scrollable_View_Area_Activity(Page_Area, 1);
  ready = 1;
  return true;
}

// The loop's pass over a register: the page built into the cleared area;
// finishing the area makes the sheet draw it into the frame.
void Build_And_Draw(Register_Page_Builder builder) {
  Clear_Scrollable_View_Area(Page_Area);
  builder(Page_Area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Finish_Scrollable_View_Area(Page_Area);
}

// The screen point of the settings page's check box "Rotationssteifigkeit"
// as the page area shows it; false when the page has none in view.
bool Find_Stiffness_Check_Box(int *x, int *y) {
  Build_And_Draw(Build_Page_Settings);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(Page_Area);
  for (const Scrollable_View_Item *it = a->first_item; it; it = it->next) {
    if (it->kind != SVI_CHECK_BOX || !it->text) continue;
    if (std::string(it->text) != "Rotationssteifigkeit") continue;
    *x = a->x1 + it->x1 - a->scroll_x - 14;
    *y = a->y1 + it->y1 - a->scroll_y - 4;
    return *y > a->y1 && *y < a->y2;
  }
  return false;
}

// One edit on register 1: the click through the sheet and the page area's
// event, the page built again for its reactions, pages to model, the
// re-derivation, model to pages, the settings-page requests, the data file
// for scenex, and the next pass's page.
void BM_SettingsPageEdit(benchmark::State &state) {
  int x = 0, y = 0;
  if (!Prepare_Position() || !Open_Headless_Window() || !Find_Stiffness_Check_Box(&x, &y)) {
    state.SkipWithError("POS1, the headless frame or the settings page's check box is not there");
    return;
  }
  const std::string click = "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
  Joint_Model *model = &Current_Joint_Model;
  long changes = 0;
  for (auto _ : state) {
    Zek_Load_Event_Script_Text(click.c_str());
    if (Edit_Prop_Sheet() != PAGE_EVENT || !Handle_Scrollable_View_Area_Event(Page_Area)) break;
    changes++;
    Clear_Scrollable_View_Area(Page_Area);
    Build_Page_Settings(Page_Area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
    Apply_Settings_Page_Requests(model);
    Update_Graphics_Viewer();
    Build_And_Draw(Build_Page_Settings);
  }
  if (changes != static_cast<long>(state.iterations()))
    state.SkipWithError("a click did not change the check box");
}
BENCHMARK(BM_SettingsPageEdit)->Unit(benchmark::kMicrosecond);

// The results tab: pages to model, every combination without a list, model
// to pages, the results page built and drawn.
void BM_SwitchToResults(benchmark::State &state) {
  if (!Prepare_Position() || !Open_Headless_Window()) {
    state.SkipWithError("POS1 or the headless frame is not there");
    return;
  }
  Joint_Model *model = &Current_Joint_Model;
  for (auto _ : state) {
    Pages_To_Joint_Model(model);
    Run_Joint_Verification(model, nullptr);
    Joint_Model_To_Pages(model);
    Build_And_Draw(Build_Page_Results);
    benchmark::DoNotOptimize(model->Result_Extremes.Values[EXTREME_U_MAX]);
  }
}
BENCHMARK(BM_SwitchToResults)->Unit(benchmark::kMillisecond);

// The share of the page alone: the results page of the last calculation
// built and drawn, as every later pass of the loop on register 5 does.
void BM_ResultsPage(benchmark::State &state) {
  if (!Prepare_Position() || !Open_Headless_Window()) {
    state.SkipWithError("POS1 or the headless frame is not there");
    return;
  }
  Joint_Model *model = &Current_Joint_Model;
  Pages_To_Joint_Model(model);
  Run_Joint_Verification(model, nullptr);
  Joint_Model_To_Pages(model);
  for (auto _ : state) Build_And_Draw(Build_Page_Results);
}
BENCHMARK(BM_ResultsPage)->Unit(benchmark::kMicrosecond);

} // namespace
