// Set-up shared by the widget tests that run on the headless frame of
// Modal_Test: one modal full-screen sheet without a frame holding one view
// area, and the script lines of a mouse click.
#ifndef TESTS_WIDGETS_SHEET_AREA_TEST_UTIL_H
#define TESTS_WIDGETS_SHEET_AREA_TEST_UTIL_H

#include <string>

#include "platform/orvantwin/zekgui.h"
#include "widgets/input_fields.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

// Defines the sheet over the 1024 x 768 frame and an area whose window is
// (x1, y1)-(x2, y2), with fresh area settings; the area, or -1 when the
// sheet or the area cannot be made.
inline int Open_Sheet_With_Area(int x1, int y1, int x2, int y2) {
  Reset_Scrollable_View_Area_Settings();
  Init_Prop_Sheets();
  Set_NoFrameFlag_to_Next_PropSheet();
  if (Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 50, ZEK_SHEET_MODAL) <= 0) return -1;
  return Create_Scrollable_View_Area(x1, y1, x2, y2, 0, 0);
}

// Removes the area, frees the choice tables no field uses any more, and
// leaves the sheets with the area settings reset.
inline void Close_Sheet_With_Area(int area) {
  Remove_Scrollable_View_Area(area);
  Release_Unused_Choice_Tables();
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
  Reset_Scrollable_View_Area_Settings();
}

// A press and release at (x, y), then a pause for the loop to act on it.
inline std::string Script_Click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "press " + at + "\nrelease " + at + "\nwait 20\n";
}

#endif
