// The ruler: what it draws without a transform or viewport, the sides its
// type selects, and ticks that follow a transform with a falling axis.
#include "platform/orvantwin/zeklineal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

// Screen x = 100 - 2 v (falling), screen y = 10 + v.
int To_X(float v) {
  return (int)(100 - 2 * v);
}
int To_Y(float v) {
  return (int)(10 + v);
}
float From_X(int x) {
  return (100 - x) / 2.0f;
}
float From_Y(int y) {
  return (float)(y - 10);
}

std::vector<std::string> Draw() {
  pxFgc(5);
  Zek_Px_Record_Start();
  Draw_Lineal();
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

TEST(ZekLineal, NothingButTheCallWithoutTransformOrViewport) {
  Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr);
  Set_Lineal_Viewport(10, 0, 0, 100, 100);
  EXPECT_EQ(Draw(), std::vector<std::string>({"Draw_Lineal 0 0 100 100"}));
  Set_Lineal_Transform(To_X, To_Y, From_X, From_Y);
  Set_Lineal_Viewport(10, 50, 0, 50, 100);
  EXPECT_EQ(Draw(), std::vector<std::string>({"Draw_Lineal 50 0 50 100"}));
}

TEST(ZekLineal, TopBandTicksFollowAFallingAxis) {
  Set_Lineal_Transform(To_X, To_Y, From_X, From_Y);
  Set_Lineal_Type(ZEK_LINEAL_TOP);
  Set_Lineal_Color(7, 8, 3);
  Set_Lineal_Viewport(10, 0, 0, 100, 60);
  // v from 50 (x 0) down to 0 (x 100): 40 pixels are 20 units, step 20.
  EXPECT_EQ(Draw(), std::vector<std::string>({"Draw_Lineal 0 0 100 60", "pxFgc 7",
                                              "pxRect 0 0 100 9", "pxFgc 8", "pxLine 100 9 100 7",
                                              "pxLine 60 9 60 7", "pxLine 20 9 20 7", "pxFgc 5"}));
}

} // namespace
