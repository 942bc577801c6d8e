// Scrollable areas with both sliders on a running sheet: the redraw
// callback's position and window, clamping, track pages, arrow steps,
// thumb drags, presses falling through to the escape area beneath, and
// reshaping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modal_test_util.h"

namespace {

struct Redraw_Call {
  int sx, sy, x1, y1, x2, y2;
  void *user;
};

std::vector<Redraw_Call> Calls;

const int RED = ZEK_COLOR_RGB(255, 0, 0);

// Records the call and paints far beyond the window, so that the clip shows.
void Record_Redraw(int sx, int sy, int x1, int y1, int x2, int y2, void *user) {
  Calls.push_back({sx, sy, x1, y1, x2, y2, user});
  pxFgc(RED);
  pxRect(0, 0, 1023, 767);
}

// The window is 300 x 200 pixels at (100, 100); the content 1000 x 800, so
// the position runs to 700, 600. The vertical slider lies at x 400 .. 416
// (arrows of 17 px at both ends, track y 117 .. 282), the horizontal one
// at y 300 .. 316 (track x 117 .. 382). A click on a track scrolls a tenth
// of the window (20 px down, 30 px across), an arrow 10 px.
class AreaTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Calls.clear();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(50, 50, 600, 500, 1, 0, "Bereich", 10, ZEK_SHEET_MODAL), 0);
    area_ = Add_Scrollable_Area_to_PS(100, 100, 399, 299, 1, 0, 10, 10, Record_Redraw, &user_, 1);
    ASSERT_GT(area_, 0);
    vslider_ = Add_VSlider_to_Scrollable_Area(area_, 5, 10, -1, 0);
    hslider_ = Add_HSlider_to_Scrollable_Area(area_, 5, 10, -1, 0);
    ASSERT_GT(vslider_, 0);
    ASSERT_GT(hslider_, 0);
    Set_VSlider_Speed(vslider_, 0.1, 0);
    Set_HSlider_Speed(hslider_, 0.1, 0);
    Add_Escape_Area_to_PS(500, 400, 590, 490, 1, END_CODE);
    Resize_Origin_of_Scrollable_Area_PS(area_, 1000, 800);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
    Change_Activity_PS(area_, 1);
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  // Plays the script and then ends the sheet through its escape area.
  int Edit(const std::string &script) {
    Zek_Load_Event_Script_Text((script + "click 550 450\n").c_str());
    return Edit_Prop_Sheet();
  }
  void Expect_Position(int x, int y) {
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area_, &sx, &sy);
    EXPECT_EQ(sx, x);
    EXPECT_EQ(sy, y);
    ASSERT_FALSE(Calls.empty());
    EXPECT_EQ(Calls.back().sx, x);
    EXPECT_EQ(Calls.back().sy, y);
  }
  static constexpr int END_CODE = 77;
  int user_ = 0;
  int area_ = 0, vslider_ = 0, hslider_ = 0;
};

TEST_F(AreaTest, ActivationRedrawsWithThePositionAndTheWindowClipped) {
  ASSERT_EQ(Calls.size(), 1u);
  const Redraw_Call &c = Calls[0];
  EXPECT_EQ(c.sx, 0);
  EXPECT_EQ(c.sy, 0);
  EXPECT_EQ(c.x1, 100);
  EXPECT_EQ(c.y1, 100);
  EXPECT_EQ(c.x2, 399);
  EXPECT_EQ(c.y2, 299);
  EXPECT_EQ(c.user, &user_);
  EXPECT_EQ(Zek_Frame_Pixel(100, 100), 0xFF0000);
  EXPECT_EQ(Zek_Frame_Pixel(399, 299), 0xFF0000);
  EXPECT_NE(Zek_Frame_Pixel(99, 150), 0xFF0000);
  EXPECT_NE(Zek_Frame_Pixel(200, 99), 0xFF0000);
  // The sliders lie outside the window, drawn over nothing red.
  EXPECT_NE(Zek_Frame_Pixel(408, 200), 0xFF0000);
  EXPECT_NE(Zek_Frame_Pixel(200, 308), 0xFF0000);

  // Activating again redraws, even though the area is active already.
  Change_Activity_PS(area_, 1);
  EXPECT_EQ(Calls.size(), 2u);
}

TEST_F(AreaTest, PositionIsClampedToTheContent) {
  Set_Scrollable_Area_PS(area_, 5000, -20);
  int x = -1, y = -1;
  Inquire_Scrollable_Area_PS(area_, &x, &y);
  EXPECT_EQ(x, 700);
  EXPECT_EQ(y, 0);
  Set_Scrollable_Area_PS(area_, 650, 550);
  Inquire_Scrollable_Area_PS(area_, &x, &y);
  EXPECT_EQ(x, 650);
  EXPECT_EQ(y, 550);
  // A shorter content pulls the position back; one smaller than the
  // window leaves nothing to scroll.
  Resize_Origin_of_Scrollable_Area_PS(area_, 500, 250);
  Inquire_Scrollable_Area_PS(area_, &x, &y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 50);
  Resize_Origin_of_Scrollable_Area_PS(area_, 100, 100);
  Inquire_Scrollable_Area_PS(area_, &x, nullptr);
  Inquire_Scrollable_Area_PS(area_, nullptr, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The position is drawn at the next redraw, not at once.
  EXPECT_EQ(Calls.size(), 1u);
}

TEST_F(AreaTest, TrackClicksPageByTheSpeed) {
  EXPECT_EQ(Edit("click 408 250\nclick 408 250\n"), END_CODE);
  Expect_Position(0, 40);
  // The thumb now starts at 117 + 125 * 40 / 600 = 125: above it pages up.
  EXPECT_EQ(Edit("click 408 120\n"), END_CODE);
  Expect_Position(0, 20);
  EXPECT_EQ(Edit("click 370 308\n"), END_CODE);
  Expect_Position(30, 20);
  // Pages never run past the content.
  EXPECT_EQ(Edit("click 408 120\nclick 408 120\nclick 408 120\n"), END_CODE);
  Expect_Position(30, 0);
}

TEST_F(AreaTest, ArrowsStepAndStopAtTheEnds) {
  EXPECT_EQ(Edit("click 408 290\nclick 408 290\nclick 390 308\n"), END_CODE);
  Expect_Position(10, 20);
  EXPECT_EQ(Edit("click 408 105\nclick 408 105\nclick 408 105\nclick 105 308\n"), END_CODE);
  Expect_Position(0, 0);
}

// The wheel over the window scrolls as the slider's arrows do, three steps
// a notch (positive away from the user, up), the horizontal slider when
// the vertical one cannot move; the sheet takes the turn out of M_SCROLL.
TEST_F(AreaTest, WheelOverTheWindowScrollsThreeArrowStepsANotch) {
  EXPECT_EQ(Edit("wheel -2 200 200\n"), END_CODE);
  Expect_Position(0, 60);
  EXPECT_EQ(M_SCROLL, 0);
  EXPECT_EQ(Edit("wheel 1 200 200\nwheel -5 408 200\n"), END_CODE);
  Expect_Position(0, 180);
  EXPECT_EQ(Wheel_Scrollable_Area_PS(area_, 100), 1);
  Expect_Position(0, 0);
  EXPECT_EQ(Wheel_Scrollable_Area_PS(area_, 1), 0) << "at the top already";
  EXPECT_EQ(Wheel_Scrollable_Area_PS(area_, 0), 0);
  Change_Activity_PS(vslider_, -1);
  EXPECT_EQ(Edit("wheel -1 200 200\n"), END_CODE);
  Expect_Position(30, 0);
  EXPECT_EQ(Wheel_Scrollable_Area_PS(-5, -1), 0);
}

TEST_F(AreaTest, HeldArrowRepeatsAfterADelay) {
  // 50 ms ticks: after the first step the arrow waits 300 ms, then steps
  // with every tick while it is held.
  EXPECT_EQ(Edit("press 408 290\nwait 500\nrelease 408 290\n"), END_CODE);
  int y = 0;
  Inquire_Scrollable_Area_PS(area_, nullptr, &y);
  EXPECT_GE(y, 30);
  EXPECT_LE(y, 100);
  EXPECT_EQ(y % 10, 0);
}

TEST_F(AreaTest, HeldTrackPagesUntilTheThumbReachesThePointer) {
  // Pages of 20 px until the thumb (41 px from 117 + 125 * y / 600) covers
  // y 250: at 460 it runs from 212 to 252.
  EXPECT_EQ(Edit("press 408 250\nwait 3000\nrelease 408 250\n"), END_CODE);
  Expect_Position(0, 460);
  // With acceleration the pages grow by 0.05 of the window each time:
  // 20, 50, 90, 140, 200, 270, 350, 440, 540.
  Set_Scrollable_Area_PS(area_, 0, 0);
  Set_VSlider_Speed(vslider_, 0.1, 0.05);
  EXPECT_EQ(Edit("press 408 250\nwait 3000\nrelease 408 250\n"), END_CODE);
  Expect_Position(0, 540);
}

TEST_F(AreaTest, ThumbFollowsADragAndClampsAtBothEnds) {
  // The vertical thumb is max (5, 166 * 200 / 800) = 41 px long at
  // 117 .. 157; 125 px of track are left for 600 px of content.
  EXPECT_EQ(Edit("drag 408 137 408 187\n"), END_CODE);
  Expect_Position(0, 240);
  EXPECT_EQ(Edit("drag 408 180 408 700\n"), END_CODE);
  Expect_Position(0, 600);
  EXPECT_EQ(Edit("drag 408 270 408 10\n"), END_CODE);
  Expect_Position(0, 0);
  // The horizontal thumb: max (5, 266 * 300 / 1000) = 79 px at 117 .. 195;
  // 187 px of track for 700 px.
  EXPECT_EQ(Edit("drag 150 308 197 308\n"), END_CODE);
  int x = 0;
  Inquire_Scrollable_Area_PS(area_, &x, nullptr);
  EXPECT_EQ(x, (47 * 700 * 2 + 187) / (2 * 187));
}

TEST_F(AreaTest, DragRedrawsOnTheWay) {
  const size_t before = Calls.size();
  EXPECT_EQ(Edit("press 408 137\nmove 408 162\nmove 408 187\nrelease 408 187\n"), END_CODE);
  ASSERT_EQ(Calls.size(), before + 2);
  EXPECT_EQ(Calls[before].sy, 120);
  EXPECT_EQ(Calls[before + 1].sy, 240);
}

TEST_F(AreaTest, PressInTheWindowFallsThroughToTheEscapeArea) {
  Add_Escape_Area_to_PS(100, 100, 399, 299, 1, 55);
  Zek_Load_Event_Script_Text("click 200 200\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 55);
}

TEST_F(AreaTest, InactiveSliderDoesNotScroll) {
  Change_Activity_PS(vslider_, -1);
  EXPECT_EQ(Edit("click 408 250\ndrag 408 137 408 187\n"), END_CODE);
  int y = -1;
  Inquire_Scrollable_Area_PS(area_, nullptr, &y);
  EXPECT_EQ(y, 0);
}

TEST_F(AreaTest, FrameFlagDrawsAroundWindowAndSliders) {
  EXPECT_NE(Zek_Frame_Pixel(99, 99), 0x808080);
  Set_Scrollable_Area_PS_Frameflag(area_, 1);
  Change_Activity_PS(area_, 1);
  EXPECT_EQ(Zek_Frame_Pixel(99, 99), 0x808080);
  EXPECT_EQ(Zek_Frame_Pixel(417, 200), 0x808080);
  EXPECT_EQ(Zek_Frame_Pixel(200, 317), 0x808080);
}

TEST_F(AreaTest, ReshapeMovesWindowAndSliders) {
  Set_Scrollable_Area_PS(area_, 0, 600);
  Reshape_Scrollable_Area_PS(area_, 100, 100, 299, 199, 5, 10, 5, 10);
  int x = -1, y = -1;
  Inquire_Scrollable_Area_PS(area_, &x, &y);
  EXPECT_EQ(y, 600);
  // The vertical slider now lies at x 300 .. 316, y 100 .. 199; a click on
  // its down arrow takes one step.
  Set_Scrollable_Area_PS(area_, 0, 0);
  EXPECT_EQ(Edit("click 308 195\n"), END_CODE);
  Expect_Position(0, 10);
  const Redraw_Call &c = Calls.back();
  EXPECT_EQ(c.x2, 299);
  EXPECT_EQ(c.y2, 199);
}

TEST_F(AreaTest, UnknownHandlesAreIgnored) {
  int x = 5, y = 6;
  Inquire_Scrollable_Area_PS(vslider_, &x, &y);
  Inquire_Scrollable_Area_PS(0, &x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  Set_Scrollable_Area_PS(9999, 1, 1);
  Set_VSlider_Speed(hslider_, 2.0, 0);
  EXPECT_EQ(Add_VSlider_to_Scrollable_Area(vslider_, 5, 10, -1, 0), 0);
  // A second slider of a kind renews the first.
  EXPECT_EQ(Add_VSlider_to_Scrollable_Area(area_, 5, 20, -1, 0), vslider_);
  EXPECT_EQ(Edit("click 408 290\n"), END_CODE);
  Expect_Position(0, 20);
}

TEST(AreaWithoutSheet, GivesNoHandle) {
  Exit_Prop_Sheets();
  EXPECT_EQ(Add_Scrollable_Area_to_PS(0, 0, 10, 10, 1, 0, 10, 10, Record_Redraw, nullptr, 1), 0);
  EXPECT_EQ(Add_VSlider_to_Scrollable_Area(1, 5, 10, -1, 0), 0);
}

} // namespace
