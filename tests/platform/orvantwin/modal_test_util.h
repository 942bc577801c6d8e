// Set-up of the tests of the library's modal loops (short edits, menus,
// the character table, sliders): an invisible 1024 x 768 frame driven by
// an event script. When a script runs out inside a modal loop the library
// ends the process with status 0; the guard turns that into a failure.
#ifndef TESTS_PLATFORM_ORVANTWIN_MODAL_TEST_UTIL_H
#define TESTS_PLATFORM_ORVANTWIN_MODAL_TEST_UTIL_H

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

inline int &Modal_Test_Running() {
  static int running = 0;
  return running;
}

inline void Modal_Test_Exit_Guard() {
  if (!Modal_Test_Running()) return;
  std::fprintf(stderr, "the event script ran out inside a modal loop\n");
  std::fflush(stderr);
  _exit(3);
}

// Registers Modal_Test_Exit_Guard to run at exit, once in the process.
inline void Modal_Test_Install_Exit_Guard() {
  static int guarded = 0;
  if (!guarded) {
    std::atexit(Modal_Test_Exit_Guard);
    guarded = 1;
  }
}

// The end of a test of either fixture below: the guard off, the script
// emptied, graphics mode left and no back end selected.
inline void Modal_Test_Finish() {
  Modal_Test_Running() = 0;
  Zek_Load_Event_Script_Text("");
  Exit_Grafik_Mode();
  Zek_Select_Backend(nullptr);
}

// The start of a test of a modal loop: the headless back end, an empty
// script, no timer or close function, the frame (1024 x 768 unless given)
// in graphics mode and the exit guard on. False when graphics mode does not
// start.
inline bool Modal_Test_Start(int width = 1024, int height = 768) {
  Modal_Test_Install_Exit_Guard();
  Exit_Grafik_Mode();
  Zek_Select_Backend(Zek_Headless_Backend());
  Zek_Load_Event_Script_Text("");
  ZekSetTimer(0);
  ZekSetCloseFct(nullptr);
  Zek_Set_Stop_State(0);
  Init_Mouse_Move_Restriction(-100000, -100000, 100000, 100000);
  NPIXEL_X = width;
  NPIXEL_Y = height;
  Init_RFont();
  if (Init_Grafik_Mode() != 1) return false;
  Modal_Test_Running() = 1;
  return true;
}

class Modal_Test : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Modal_Test_Start()); }
  void TearDown() override { Modal_Test_Finish(); }
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
};

// Set-up of the tests that play an event script on the headless back end
// without starting graphics mode (messages, the script itself): no timer,
// no close function, the wheel on, and the exit guard as above.
class Headless_Script_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Modal_Test_Install_Exit_Guard();
    Modal_Test_Running() = 1;
    Exit_Grafik_Mode();
    Zek_Select_Backend(Zek_Headless_Backend());
    ZekSetTimer(0);
    ZekSetCloseFct(nullptr);
    Set_MouseWheel_Activity(1);
  }
  void TearDown() override { Modal_Test_Finish(); }
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
};

// The frame's pixels of a rectangle, row by row, as 0xRRGGBB.
inline std::string Frame_Region(int x1, int y1, int x2, int y2) {
  std::string pixels;
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++) pixels += std::to_string(Zek_Frame_Pixel(x, y)) + ",";
  return pixels;
}

// The pixels of a rectangle of a PNG file, in the form of Frame_Region;
// empty when the file cannot be read.
inline std::string Png_Region(const std::string &path, int x1, int y1, int x2, int y2) {
  cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
  std::string pixels;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = y1; y <= y2; y++)
      for (int x = x1; x <= x2; x++) {
        const unsigned int v = reinterpret_cast<const unsigned int *>(data + y * stride)[x];
        pixels += std::to_string(static_cast<long>(v & 0xFFFFFFu)) + ",";
      }
  }
  cairo_surface_destroy(s);
  return pixels;
}

#endif
