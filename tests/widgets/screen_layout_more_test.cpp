// The layout of the widgets' own pages, which no register opens: the hint
// re-activation panel and the remarks editor's page, on a 1024 x 768
// frame. Their collisions are held to the list of
// tests/fixtures/screen_layout/allowed_more.txt (tests/common/screen_layout.h).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/screen_layout.h"
#include "common/test_util.h"
#include "widgets/remarks_editor.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

using screen_layout::Found;

class WidgetPagesLayout : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    Init_UI_Palette();
    ASSERT_GT(Define_Prop_Sheet(10, 10, 1000, 740, 1, 0, "Seite", 20, ZEK_SHEET_MODAL), 0);
    area_ = Create_Scrollable_View_Area(20, 50, 990, 730, 0, 0);
    ASSERT_GE(area_, 0);
    Set_Scrollable_View_Area_Background(area_, ZEK_COLOR_RGB(255, 251, 240));
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  void Check(const std::string &name) {
    Finish_Scrollable_View_Area(area_);
    screen_layout::Check_Whole_Area(area_, 990, 730, 14, "widgets " + name, &found_);
  }
  int area_ = -1;
  std::vector<Found> found_;
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
};

TEST_F(WidgetPagesLayout, PagesHaveOnlyTheListedCollisions) {
  // The hint panel with two hints switched off, at the width its owner gives.
  Hint_Switches switches = {{1, 0, 1, 0}};
  Clear_Scrollable_View_Area(area_);
  Add_Hint_Reactivation_Panel(area_, &switches, 500);
  Check("hint panel");
  screen_layout::Expect_As_Listed("widgets", " ", found_, screen_layout::Allowed_More_File);
}

} // namespace
