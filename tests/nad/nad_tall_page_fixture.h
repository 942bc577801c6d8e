// A national-annex page on a sheet as tall as the page, so that every item
// can be clicked without scrolling: the sheet's escape area reports the
// area's events, no set files and no definitions unless a test installs one.
#ifndef TESTS_NAD_NAD_TALL_PAGE_FIXTURE_H
#define TESTS_NAD_NAD_TALL_PAGE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"
#include "tests/nad/nad_table_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

// The area's event and its top left corner on the sheet.
enum { NAD_TALL_AREA_EVENT = 20, NAD_TALL_AX = 10, NAD_TALL_AY = 10 };

class NadTallPageTest : public Modal_Test {
protected:
  explicit NadTallPageTest(int frame_height) : frame_height_(frame_height) {}
  void SetUp() override {
    Modal_Test::SetUp();
    Exit_Grafik_Mode();
    NPIXEL_Y = frame_height_;
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Reset_NAD_Module();
    Reset_Application_Definitions();
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, frame_height_ - 1, 0, 0, "", 10, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(NAD_TALL_AX, NAD_TALL_AY, NAD_TALL_AX + 400, frame_height_ - 20, 1,
                          NAD_TALL_AREA_EVENT);
    area = Create_Scrollable_View_Area(NAD_TALL_AX, NAD_TALL_AY, NAD_TALL_AX + 400,
                                       frame_height_ - 20, 0, 0);
    ASSERT_GE(area, 0);
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Reset_Application_Definitions();
    Reset_NAD_Module();
    Modal_Test::TearDown();
    NPIXEL_Y = 768;
  }

  // A program's definition, scanned before the next drawing.
  void Install_Definition(int number, const std::string &text) {
    Install_NAD_Definition(exec, number, text);
  }
  // Plays the script on the sheet and lets the area handle its event.
  int Play(const std::string &script) {
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), NAD_TALL_AREA_EVENT);
    return Handle_Scrollable_View_Area_Event(area);
  }
  const Scrollable_View_Item *Text(const std::string &text) {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_TEXT))
      if (it->text && text == it->text) return it;
    return nullptr;
  }
  const Scrollable_View_Item *Field(const double *value) {
    return View_Area_Bound(area, SVI_FLOAT_FIELD, value);
  }

  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  int area = -1;

private:
  int frame_height_;
};

#endif
