// Shared fixture of the headless input-page tests.
#include "input_page_fixture.h"

#include "material/steel_grade_input.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/uipalette.h"

// The order matters: stale view areas go first, then the sheet is defined and the view area is
// created, whose index every query uses.
void InputPageTest::SetUp() {
  Modal_Test::SetUp();
  // A fatal assertion only leaves the function it stands in, so a failure in the base SetUp has to
  // be asked for here.
  if (HasFatalFailure()) return;
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
  Init_Prop_Sheets();
  ASSERT_GT(Define_Prop_Sheet(20, 20, 760, 700, 1, 0, "Seite", 10, ZEK_SHEET_MODAL), 0);
  area = Create_Scrollable_View_Area(20, 40, 740, 680, 0, 1);
  ASSERT_GE(area, 0);
  Init_UI_Palette();
  // The edition is a global, so its value is kept before 0 overwrites it and TearDown can put it
  // back.
  saved_version = EC3_NAD_Version;
  EC3_NAD_Version = 0;
  Reset_Steel_Grade_Input_Lists();
}

void InputPageTest::TearDown() {
  EC3_NAD_Version = saved_version;
  Reset_Steel_Grade_Input_Lists();
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
  Exit_Prop_Sheets();
  Modal_Test::TearDown();
}

// The page from SetUp is torn down completely and area takes the new index, so later queries see
// the new page.
void InputPageTest::Open_Frame_Sized_Page(int x1, int y1, int x2, int y2) {
  for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
  Exit_Prop_Sheets();
  Init_Prop_Sheets();
  Set_NoFrameFlag_to_Next_PropSheet();
  ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 50, ZEK_SHEET_MODAL), 0);
  area = Create_Scrollable_View_Area(x1, y1, x2, y2, 0, 1);
  ASSERT_GE(area, 0);
}

void InputPageTest::Begin_Page() {
  Clear_Scrollable_View_Area(area);
  Reset_Item_Color_Cells();
}

std::vector<const Scrollable_View_Item *> InputPageTest::Items(int kind) const {
  return View_Area_Items(area, kind);
}

const Scrollable_View_Item *InputPageTest::Text(const std::string &text, int nth) const {
  // nth counts down only on a matching text, because && stops earlier otherwise: with nth = 1 the
  // first match lowers it to 0 and the second is returned.
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (it->text && text == it->text && nth-- == 0) return it;
  return nullptr;
}

std::vector<std::string> InputPageTest::Texts_At(int x) const {
  std::vector<std::string> found;
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (it->x1 == x) found.push_back(it->text);
  return found;
}

const Scrollable_View_Item *InputPageTest::Bound(int kind, const void *variable) const {
  return View_Area_Bound(area, kind, variable);
}
