// Set-up of the tests of pages that hold editable tables: no table and no
// view area left from an earlier test, one modal sheet with one scrollable
// view area (vertical slider) on the headless back end.
#ifndef TESTS_WIDGETS_TABLE_PAGE_TEST_UTIL_H
#define TESTS_WIDGETS_TABLE_PAGE_TEST_UTIL_H

#include <gtest/gtest.h>

#include "platform/orvantwin/zekgui.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "widgets/edittable.h"
#include "widgets/viewarea.h"

class Table_Page_Test : public Modal_Test {
protected:
  // The sheet (x1, y1)-(x2, y2) with the view area (ax1, ay1)-(ax2, ay2),
  // activated; the area's index.
  int Open_Table_Page(int x1, int y1, int x2, int y2, int ax1, int ay1, int ax2, int ay2) {
    for (int i = 0; i < EDIT_TABLE_SLOTS; i++) Free_Edit_Table(i);
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Init_Prop_Sheets();
    EXPECT_GT(Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, nullptr, 10, ZEK_SHEET_MODAL), 0);
    const int area = Create_Scrollable_View_Area(ax1, ay1, ax2, ay2, 0, 1);
    EXPECT_GE(area, 0);
    EXPECT_EQ(Activate_Prop_Sheet(), 1);
    return area;
  }
};

#endif
