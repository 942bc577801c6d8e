// Busy animation on its own thread, the polled hourglass and the zoom
// rectangle, by the px calls they make.
#include "widgets/busyanim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

class BusyAnimationTest : public Modal_Test {
protected:
  void TearDown() override {
    Stop_Busy_Animation();
    Set_Zoom_Animation(-1, 0);
    Modal_Test::TearDown();
  }
  static void Sleep_Ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  static std::vector<std::string> With_Prefix(const std::vector<std::string> &lines,
                                              const std::string &prefix) {
    std::vector<std::string> kept;
    for (const std::string &line : lines)
      if (line.rfind(prefix, 0) == 0) kept.push_back(line);
    return kept;
  }
};

std::string Frame_Line(int k, int x, int y) {
  return "pxDrawPartialTransparentDIB \"Anima2.bmp\" " + std::to_string(1 + 85 * k) + " 1 " +
         std::to_string(84 + 85 * k) + " 84 " + std::to_string(x) + " " + std::to_string(y) + " " +
         std::to_string(x + 83) + " " + std::to_string(y + 83) + " 0 0 255 255 0";
}

TEST_F(BusyAnimationTest, StopWithoutAnimationReturnsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Stop_Busy_Animation(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST_F(BusyAnimationTest, FramesRunInTurnAndNothingIsDrawnAfterStop) {
  Zek_Px_Record_Start();
  // A negative coordinate centres both: 1024 / 2 - 41, 768 / 2 - 41.
  EXPECT_EQ(Start_Busy_Animation(-1, 100), 1);
  EXPECT_EQ(Busy_Animation_X, 471);
  EXPECT_EQ(Busy_Animation_Y, 343);
  EXPECT_EQ(Busy_Animation_Running.load(), 1);
  // Twelve frames at 100 ms, then frame 0 again: wait until 13 are drawn
  // (reading the record under the drawing lock), at most 5 s.
  for (int i = 0; i < 250; i++) {
    Lock_Screen_Drawing();
    const size_t drawn = With_Prefix(Zek_Px_Recorded(), "pxDrawPartialTransparentDIB").size();
    Unlock_Screen_Drawing();
    if (drawn >= 13) break;
    Sleep_Ms(20);
  }
  EXPECT_EQ(Stop_Busy_Animation(), 1);
  EXPECT_EQ(Busy_Animation_Running.load(), 0);
  Lock_Screen_Drawing();
  const std::vector<std::string> frames =
      With_Prefix(Zek_Px_Recorded(), "pxDrawPartialTransparentDIB");
  const size_t count = Zek_Px_Recorded().size();
  Unlock_Screen_Drawing();
  ASSERT_GE(frames.size(), 13u);
  for (size_t k = 0; k < 13; k++)
    EXPECT_EQ(frames[k], Frame_Line(static_cast<int>(k % 12), 471, 343));
  // The thread has ended: the record does not grow any more.
  Sleep_Ms(250);
  EXPECT_EQ(Zek_Px_Recorded().size(), count);
  Zek_Px_Record_Stop();
  // Each frame goes to the drawing buffer and back, then to the screen.
  EXPECT_EQ(Zek_Px_Recorded().back(), "pxFlsh");
}

TEST_F(BusyAnimationTest, StopEndsTheThreadPromptlyAndARestartMovesIt) {
  Zek_Px_Record_Start();
  EXPECT_EQ(Start_Busy_Animation(10, 20), 1);
  Sleep_Ms(30);
  // A second start stops the first animation before it starts again.
  EXPECT_EQ(Start_Busy_Animation(200, 300), 1);
  Sleep_Ms(30);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Stop_Busy_Animation(), 1);
  // The thread is woken from its sleep instead of being waited 300 ms for.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  Zek_Px_Record_Stop();
  const std::vector<std::string> frames =
      With_Prefix(Zek_Px_Recorded(), "pxDrawPartialTransparentDIB");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], Frame_Line(0, 10, 20));
  EXPECT_EQ(frames[1], Frame_Line(0, 200, 300));
}

TEST_F(BusyAnimationTest, HourglassStepsByWallClockEvery50Ms) {
  Start_Hourglass(10, 20, 7);
  Zek_Px_Record_Start();
  Step_Hourglass();
  Step_Hourglass(); // too early: nothing
  Zek_Px_Record_Stop();
  EXPECT_EQ(Zek_Px_Recorded(), (std::vector<std::string>{
                                   "pxFgc 7", "pxRect 10 20 41 81",
                                   "pxDrawPartialTransparentDIB \"animsandclock.bmp\" 0 0 -1 -1 10 "
                                   "20 41 81 201 -1 192 192 192",
                                   "pxFlsh"}));
  EXPECT_EQ(Hourglass_Frame, 1);
  // An idle wait (no processor time) is enough for the next frame.
  Sleep_Ms(60);
  Zek_Px_Record_Start();
  Step_Hourglass();
  Zek_Px_Record_Stop();
  ASSERT_EQ(Zek_Px_Recorded().size(), 4u);
  EXPECT_EQ(Zek_Px_Recorded()[2].substr(0, 51),
            "pxDrawPartialTransparentDIB \"animsandclock.bmp\" 31 ");
  // After frame 11 comes frame 0.
  Hourglass_Frame = 11;
  Hourglass_Next_Time = 0;
  Step_Hourglass();
  EXPECT_EQ(Hourglass_Frame, 0);
}

TEST_F(BusyAnimationTest, ZoomDrawsEachStepTwiceAndStopsBeforeTheTarget) {
  EXPECT_EQ(Zoom_Steps, 10);
  EXPECT_EQ(Zoom_Delay_Ms, 15);
  Set_Zoom_Animation(1, 0);
  pxFgc(5);
  Zek_Px_Record_Start();
  Animate_Zoom_Rectangle(0, 0, 100, 100, 31, 31, 61, 61);
  Zek_Px_Record_Stop();
  // Step 1 of 2: 0 + 31 / 2 = 15.5 and 100 - 39 / 2 = 80.5, truncated.
  const std::vector<std::string> step1 = {"pxLine 15 15 80 15", "pxLine 80 15 80 80",
                                          "pxLine 80 80 15 80", "pxLine 15 80 15 15"};
  const std::vector<std::string> step0 = {"pxLine 0 0 100 0", "pxLine 100 0 100 100",
                                          "pxLine 100 100 0 100", "pxLine 0 100 0 0"};
  std::vector<std::string> expected = {"pxFgc 100", "pxSBop 3"};
  for (const auto *step : {&step0, &step1}) {
    expected.insert(expected.end(), step->begin(), step->end());
    expected.push_back("pxFlsh");
    expected.insert(expected.end(), step->begin(), step->end());
  }
  expected.push_back("pxFgc 5");
  expected.push_back("pxSBop 0");
  EXPECT_EQ(Zek_Px_Recorded(), expected);

  // Negative steps in the call restore the defaults; negative steps held
  // directly draw nothing.
  Set_Zoom_Animation(-3, 99);
  EXPECT_EQ(Zoom_Steps, 10);
  EXPECT_EQ(Zoom_Delay_Ms, 15);
  Zoom_Steps = -1;
  Zek_Px_Record_Start();
  Animate_Zoom_Rectangle(0, 0, 100, 100, 31, 31, 61, 61);
  Zek_Px_Record_Stop();
  EXPECT_EQ(With_Prefix(Zek_Px_Recorded(), "pxLine").size(), 0u);
}

} // namespace
