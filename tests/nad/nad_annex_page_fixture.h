// Fixture of the national-annex page tests: a headless 1024 x 768 sheet
// with one view area whose escape area reports its events, the page's
// redraw after each handled event, typing into a field and clicking a
// button through event scripts, definitions of the current program and a
// PNG of the drawn page.
#ifndef TESTS_NAD_NAD_ANNEX_PAGE_FIXTURE_H
#define TESTS_NAD_NAD_ANNEX_PAGE_FIXTURE_H

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"
#include "tests/nad/nad_table_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

class NadAnnexPageTest : public ::testing::Test {
protected:
  enum { AREA_EVENT = 100, AREA_X1 = 9, AREA_Y1 = 55, AREA_Y2 = 754 };

  void SetUp() override {
    ASSERT_TRUE(Modal_Test_Start());
    Reset_NAD_Module();
    Reset_Application_Definitions();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(AREA_X1, AREA_Y1, 1024 - 26, 768 - 26, 1, AREA_EVENT);
    area = Create_Scrollable_View_Area(AREA_X1, AREA_Y1, area_x2, AREA_Y2, 1, 1);
    ASSERT_GE(area, 0);
    Finish_Scrollable_View_Area(area);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
  }
  void TearDown() override {
    if (area >= 0) Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Modal_Test_Finish();
    Reset_NAD_Module();
    Reset_Application_Definitions();
  }

  // A definition of the current program, scanned before the next drawing.
  void Install_Definition(int number, const std::string &text) {
    Install_NAD_Definition(exec, number, text);
  }

  // One handled event of the script; the page is drawn again afterwards.
  int Edit(const std::string &script) {
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area);
    draw();
    return changed;
  }
  std::string Screen_Point(int x, int y) {
    Scroll_Scrollable_View_Area_to_Rect(area, 0, y - 60, 10, y + 60);
    int sx = 0, sy = 0;
    Get_Scrollable_View_Area_Scroll_Pos(area, &sx, &sy);
    return std::to_string(AREA_X1 + x - sx) + " " + std::to_string(AREA_Y1 + y - sy);
  }
  // The text typed into the field bound to the value and confirmed; -1
  // when the page has no such field.
  int Type_Into(const double *value, const std::string &text) {
    const Scrollable_View_Item *field = View_Area_Bound(area, SVI_FLOAT_FIELD, value);
    if (!field) return -1;
    const std::string at = Screen_Point(field->x1 + 5, field->y1 - 4);
    return Edit("press " + at + "\nrelease " + at + "\nwait 20\ntext \"" + text + "\"\nkey Down\n");
  }
  // A click on the check box bound to the variable; -1 when there is none.
  int Click_Check_Box(const int *variable) {
    const Scrollable_View_Item *box = View_Area_Bound(area, SVI_CHECK_BOX, variable);
    if (!box) return -1;
    const std::string at = Screen_Point(box->x1 + 4, box->y1 - 4);
    return Edit("press " + at + "\nrelease " + at + "\nwait 20\n");
  }

  const Scrollable_View_Item *Text(const std::string &text) const {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_TEXT))
      if (it->text && text == it->text) return it;
    return nullptr;
  }
  const Scrollable_View_Item *Field(const double *value) const {
    return View_Area_Bound(area, SVI_FLOAT_FIELD, value);
  }

  // The drawn page as a PNG in the test's folder (and, with
  // NAD_PAGE_PNG_DIR set, a copy there to look at).
  void Write_Page_Png(const std::string &name) {
    draw();
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
    ASSERT_EQ(Zek_Frame_Write_PNG(out.file(name).c_str()), 1);
    const char *keep = std::getenv("NAD_PAGE_PNG_DIR");
    if (keep && *keep) {
      ASSERT_EQ(Zek_Frame_Write_PNG((std::string(keep) + "/" + name).c_str()), 1);
    }
  }

  int area = -1;
  int area_x2 = 600; // a page may ask for a wider area before SetUp
  std::function<void()> draw = [] {};
  Temp_Dir out;
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  Scoped_Env data_env{"DATA", nullptr};
  Scoped_Env dram_env{"DRAM", nullptr};
  Scoped_Env no_display{"DISPLAY", nullptr};
  Scoped_Env no_script{"ZEK_EVENT_SCRIPT", nullptr};
};

#endif
