// Set-up shared by the page benchmarks: the headless 1024 x 768 frame with
// an empty event script and one modal full-screen sheet without a frame.
#ifndef BENCH_HEADLESS_BENCH_UTIL_H
#define BENCH_HEADLESS_BENCH_UTIL_H

#include <cstdlib>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

// Opens the frame and defines the sheet; false when either fails. The
// caller adds its areas and activates the sheet.
inline bool Open_Headless_Sheet() {
  unsetenv("DISPLAY");
  Zek_Select_Backend(Zek_Headless_Backend());
  Zek_Load_Event_Script_Text("");
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
  Init_RFont();
  if (Init_Grafik_Mode() != 1) return false;
  Init_Prop_Sheets();
  Set_NoFrameFlag_to_Next_PropSheet();
  return Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, ZEK_SHEET_MODAL) != 0;
}

#endif
