// Set-up of the tests that draw into a small frame of their own on the
// headless back end (pixels, fonts, bitmaps). Afterwards the frame is gone
// and the screen size is back at 1024 x 768 for the next test.
#ifndef TESTS_PLATFORM_ORVANTWIN_FRAME_TEST_UTIL_H
#define TESTS_PLATFORM_ORVANTWIN_FRAME_TEST_UTIL_H

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

template <int Width, int Height> class Headless_Frame_Test : public ::testing::Test {
protected:
  Scoped_Env no_display_{"DISPLAY", nullptr};
  // A fixture that prepares more checks HasFatalFailure() after this.
  void SetUp() override {
    Zek_Select_Backend(Zek_Headless_Backend());
    ASSERT_EQ(1, Zek_Frame_Create(Width, Height));
  }
  void TearDown() override {
    Zek_Frame_Destroy();
    Zek_Select_Backend(nullptr);
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
  }
};

#endif
