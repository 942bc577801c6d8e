// Messages, mouse state, pending keys, the timer and the close request,
// driven by the headless back end's event script.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/test_util.h"
#include "modal_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

// The script fixture, with the call-always function off and no mouse
// restriction or stop request left over from an earlier test.
class ZekEventTest : public Headless_Script_Test {
protected:
  void SetUp() override {
    Headless_Script_Test::SetUp();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    Init_Mouse_Move_Restriction(-100000, -100000, 100000, 100000);
    Zek_Set_Stop_State(0);
  }
  void TearDown() override {
    ZekSetTimer(0);
    ZekSetCloseFct(nullptr);
    Activate_Call_Allways_Function(0);
    Headless_Script_Test::TearDown();
  }
};

const int All_Input = ZEK_MSG_BUTTON_UP | ZEK_MSG_LEFT_DOWN | ZEK_MSG_RIGHT_DOWN |
                      ZEK_MSG_MOUSE_MOVE | ZEK_MSG_WHEEL | ZEK_MSG_FRAME;

TEST_F(ZekEventTest, ClickGivesPressThenReleaseWithTheMouseState) {
  Zek_Load_Event_Script_Text("click 30 40\nclick 50 60 right\nkey 'x'\n");
  ZekMessage message;
  InitZekMessage(&message);
  EXPECT_EQ(message.type, ZEK_MSG_NONE);

  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(message.type, ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(message.x, 30);
  EXPECT_EQ(message.y, 40);
  EXPECT_EQ(message.button, 1);
  EXPECT_EQ(message.buttons, 1);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(M_XPOS, 30);
  EXPECT_EQ(M_YPOS, 40);

  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_BUTTON_UP);
  EXPECT_EQ(message.button, 1);
  EXPECT_EQ(message.buttons, 0);
  EXPECT_EQ(M_LEFT, 0);

  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_RIGHT_DOWN);
  EXPECT_EQ(message.button, 2);
  EXPECT_EQ(M_RIGHT, 1);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(GetZekMessage(All_Input, nullptr), ZEK_MSG_BUTTON_UP);
  EXPECT_EQ(M_RIGHT, 0);
  EXPECT_EQ(M_XPOS, 50);
}

TEST_F(ZekEventTest, MessagesOutsideTheMaskUpdateTheStateAndAreDropped) {
  Zek_Load_Event_Script_Text("move 10 20\n"
                             "press 30 40\n"
                             "move 35 45\n"
                             "wheel 2\n"
                             "key 'q'\n"
                             "release 36 46\n");
  ZekMessage message;
  // Waiting for the release: the moves, the press and the wheel go by.
  EXPECT_EQ(GetZekMessage(ZEK_MSG_BUTTON_UP, &message), ZEK_MSG_BUTTON_UP);
  EXPECT_EQ(message.x, 36);
  EXPECT_EQ(message.y, 46);
  EXPECT_EQ(M_XPOS, 36);
  EXPECT_EQ(M_SCROLL, 2);
  EXPECT_EQ(M_LEFT, 0);
  // The key stays pending: for hitkey, for a key mask, and for getkey.
  EXPECT_EQ(hitkey(), 'q');
  EXPECT_EQ(GetZekMessage(ZEK_MSG_KEY | ZEK_MSG_LEFT_DOWN, &message), ZEK_MSG_KEY);
  EXPECT_EQ(message.key, 'q');
  EXPECT_EQ(GetZekMessage(ZEK_MSG_KEY, nullptr), ZEK_MSG_KEY);
  EXPECT_EQ(getkey(), 'q');
  EXPECT_EQ(hitkey(), -1);
}

TEST_F(ZekEventTest, WheelAddsNotchesUntilTheProgramClearsThem) {
  Zek_Load_Event_Script_Text("move 7 8\nwheel 3\nwheel -5 100 110\nwheel 4\nkey 'e'\n");
  ZekMessage message;
  EXPECT_EQ(GetZekMessage(ZEK_MSG_WHEEL, &message), ZEK_MSG_WHEEL);
  EXPECT_EQ(message.wheel, 3);
  EXPECT_EQ(message.x, 7);
  EXPECT_EQ(M_SCROLL, 3);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_WHEEL, &message), ZEK_MSG_WHEEL);
  EXPECT_EQ(message.wheel, -5);
  EXPECT_EQ(M_SCROLL, -2);
  EXPECT_EQ(M_XPOS, 100);
  EXPECT_EQ(M_YPOS, 110);
  M_SCROLL = 0;
  // A switched-off wheel is ignored.
  Set_MouseWheel_Activity(0);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_WHEEL | ZEK_MSG_KEY, &message), ZEK_MSG_KEY);
  EXPECT_EQ(M_SCROLL, 0);
  EXPECT_EQ(getkey(), 'e');
}

// The keys typed before a press are thrown away, those typed since stay,
// also when the press was taken out of turn with the keys still queued.
TEST_F(ZekEventTest, KeysTypedSinceTheLastPressStayPending) {
  Zek_Load_Event_Script_Text("key 'a'\nkey 'b'\nclick 10 10\nkey 'c'\n");
  ZekMessage message;
  InitZekMessage(&message);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_LEFT_DOWN, &message), ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(hitkey(), 'a');
  Drop_Keys_Before_Last_Press();
  EXPECT_EQ(getkey(), 'c');
  EXPECT_EQ(hitkey(), -1);

  Zek_Load_Event_Script_Text("key 'a'\nclick 10 10\nkey 'b'\nkey 'c'\n");
  EXPECT_EQ(Get_Mouse_Event(), 1);
  Drop_Keys_Before_Last_Press();
  EXPECT_EQ(getkey(), 'b');
  EXPECT_EQ(getkey(), 'c');
  EXPECT_EQ(hitkey(), -1);
}

TEST_F(ZekEventTest, TimerTicksComeAfterEveryQuietPeriodWhateverTheMask) {
  EXPECT_EQ(ZekSetTimer(4), 0);
  EXPECT_EQ(ZekSetTimer(4), 4);
  // Ticks of 200 ms: two within the script's half second, then the key.
  Zek_Load_Event_Script_Text("wait 500\nkey 't'\n");
  ZekMessage message;
  int ticks = 0;
  long last = -1;
  int kind;
  while ((kind = GetZekMessage(ZEK_MSG_KEY, &message)) == ZEK_MSG_TICK) {
    ++ticks;
    if (last >= 0) {
      EXPECT_GE(message.time_ms - last, 200);
    }
    last = message.time_ms;
    ASSERT_LT(ticks, 10);
  }
  EXPECT_EQ(kind, ZEK_MSG_KEY);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(ZekSetTimer(0), 4);
  EXPECT_EQ(getkey(), 't');

  // Without the timer a mask with the tick bit gets one after 50 quiet ms.
  Zek_Load_Event_Script_Text("wait 60\nkey 'u'\n");
  EXPECT_EQ(GetZekMessage(ZEK_MSG_TICK | ZEK_MSG_KEY, nullptr), ZEK_MSG_TICK);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_TICK | ZEK_MSG_KEY, nullptr), ZEK_MSG_KEY);
  EXPECT_EQ(getkey(), 'u');
}

int Allways_Calls = 0;
void Count_Allways(void) {
  ++Allways_Calls;
}

TEST_F(ZekEventTest, PeriodicFunctionRunsWhileWaitingWhenSwitchedOn) {
  Allways_Calls = 0;
  Define_Call_Allways_Function(Count_Allways);
  Zek_Load_Event_Script_Text("wait 300\nkey 'a'\nwait 300\nkey 'b'\n");
  EXPECT_EQ(getkey(), 'a');
  EXPECT_EQ(Allways_Calls, 0);
  EXPECT_EQ(Activate_Call_Allways_Function(1), 0);
  EXPECT_EQ(getkey(), 'b');
  // Every 50 ms of the 300: about six calls, and one after the message.
  EXPECT_GE(Allways_Calls, 5);
  EXPECT_LE(Allways_Calls, 9);
  EXPECT_EQ(Activate_Call_Allways_Function(0), 1);
}

TEST_F(ZekEventTest, GetMouseEventTakesOnlyMouseMessages) {
  Zek_Load_Event_Script_Text("move 5 6\nclick 7 8\nkey 'k'\nwheel 1\n");
  EXPECT_EQ(Get_Mouse_Event(), 1);
  EXPECT_EQ(M_XPOS, 7);
  EXPECT_EQ(M_YPOS, 8);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(M_SCROLL, 1);
  EXPECT_EQ(Get_Mouse_Event(), 0);
  EXPECT_EQ(hitkey(), 'k');
  EXPECT_EQ(getkey(), 'k');
}

// The mouse restriction holds where the library puts the pointer, never the
// user's input: moves and presses keep the place where they were made.
TEST_F(ZekEventTest, TheRestrictionHoldsThePointerTheLibraryPutsNotTheUsers) {
  Init_Mouse_Move_Restriction(0, 0, 99, 99);
  Pop_Mouse_Move_Restriction(30, 20, 10, 10); // corners in any order
  Zek_Load_Event_Script_Text("move 50 5\nclick 150 -3\n");
  EXPECT_EQ(GetZekMessage(ZEK_MSG_MOUSE_MOVE, nullptr), ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(M_XPOS, 50);
  EXPECT_EQ(M_YPOS, 5);
  ZekMessage message;
  EXPECT_EQ(GetZekMessage(ZEK_MSG_LEFT_DOWN, &message), ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(message.x, 150);
  EXPECT_EQ(message.y, -3);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_BUTTON_UP, nullptr), ZEK_MSG_BUTTON_UP);

  msStCu(500, 40);
  EXPECT_EQ(M_XPOS, 30);
  EXPECT_EQ(M_YPOS, 20);
  Push_Mouse_Move_Restriction();
  msStCu(500, 40);
  int x = -1, y = -1, buttons = -1;
  EXPECT_EQ(msStat(&x, &y, &buttons), 0);
  EXPECT_EQ(x, 99);
  EXPECT_EQ(y, 40);
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(M_XPOS, 99);
}

// With a frame, a place beyond it (the pointer held for the window by a
// button) counts at the frame's edge, and a press made there reaches
// nothing, nor does its release.
TEST_F(ZekEventTest, APressBeyondTheFrameReachesNothing) {
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  Zek_Load_Event_Script_Text("move 2000 -5\nclick 1100 300 right\nclick 10 10\n");
  ZekMessage message;
  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(message.x, 1023);
  EXPECT_EQ(message.y, 0);
  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(message.x, 1023);
  EXPECT_EQ(message.y, 300);
  EXPECT_EQ(M_RIGHT, 0);
  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(message.x, 10);
  EXPECT_EQ(GetZekMessage(All_Input, &message), ZEK_MSG_BUTTON_UP);
  EXPECT_EQ(message.button, 1);
}

TEST_F(ZekEventTest, PointerModeOneCountsFromTheActiveSheet) {
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  Init_Prop_Sheets();
  ASSERT_NE(Define_Prop_Sheet(100, 50, 300, 200, 1, 0, "", 4, ZEK_SHEET_MODAL), 0);
  Set_msStCu_Mode(1);
  msStCu(10, 5);
  EXPECT_EQ(M_XPOS, 110);
  EXPECT_EQ(M_YPOS, 55);
  Set_msStCu_Mode(0);
  msStCu(10, 5);
  EXPECT_EQ(M_XPOS, 10);
  EXPECT_EQ(M_YPOS, 5);

  // The sheet's return flag is a stop request too.
  int flag = 0;
  Set_Prop_Sheet_ReturnFlag(&flag);
  EXPECT_EQ(getkeymask(), 0);
  flag = 1;
  EXPECT_EQ(getkeymask(), ZEK_KEYMASK_STOP);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
}

TEST_F(ZekEventTest, MsStatFollowsTheButtonsAheadOfTheMessages) {
  Zek_Load_Event_Script_Text("press 12 13\nwait 100\nrelease 14 15\n");
  int x = 0, y = 0;
  EXPECT_EQ(msStat(&x, &y, nullptr), 1);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 13);
  EXPECT_EQ(M_LEFT, 0); // the press is not yet taken as a message
  EXPECT_EQ(GetZekMessage(ZEK_MSG_BUTTON_UP, nullptr), ZEK_MSG_BUTTON_UP);
  EXPECT_EQ(msStat(nullptr, nullptr, nullptr), 0);
}

TEST_F(ZekEventTest, CursorShapeReturnsThePreviousOne) {
  setMouseCursor(ZEK_CURSOR_ARROW);
  EXPECT_EQ(setMouseCursor(ZEK_CURSOR_BUSY), ZEK_CURSOR_ARROW);
  EXPECT_EQ(setMouseCursor(ZEK_CURSOR_HAND), ZEK_CURSOR_BUSY);
  EXPECT_EQ(setMouseCursor(ZEK_CURSOR_ARROW), ZEK_CURSOR_HAND);
}

TEST_F(ZekEventTest, StopStateEndsTheWaitForFrameMessages) {
  Zek_Load_Event_Script_Text("key 's'\n");
  EXPECT_EQ(getkeymask(), 0);
  Zek_Set_Stop_State(1);
  EXPECT_EQ(getkeymask(), ZEK_KEYMASK_STOP);
  EXPECT_EQ(GetZekMessage(ZEK_MASK_HOVER, nullptr), ZEK_MSG_FRAME);
  EXPECT_EQ(GetZekMessage(ZEK_MASK_HOVER, nullptr), ZEK_MSG_FRAME);
  Zek_Set_Stop_State(0);
  EXPECT_EQ(getkeymask(), 0);
  EXPECT_EQ(GetZekMessage(ZEK_MASK_POPUP, nullptr), ZEK_MSG_KEY);
  EXPECT_EQ(getkey(), 's');
}

// A click made before the close is handled first: the loop that follows
// the held button sees the release, then the close.
TEST_F(ZekEventTest, CloseBehindAClickStopsOnlyAfterTheClick) {
  Zek_Load_Event_Script_Text("move 5 5\npress 10 10\nrelease 10 10\nclose\n");
  EXPECT_EQ(getkeymask(), 0);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_LEFT_DOWN, nullptr), ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(getkeymask(), 0) << "the release is still ahead of the close";
  EXPECT_EQ(GetZekMessage(ZEK_MSG_BUTTON_UP, nullptr), ZEK_MSG_BUTTON_UP);
  EXPECT_EQ(getkeymask(), ZEK_KEYMASK_STOP);
}

int Close_Calls = 0;
int Keep_Open(void) {
  ++Close_Calls;
  return 0;
}

TEST_F(ZekEventTest, CloseKeptOpenByTheCallbackIsAFrameMessage) {
  Close_Calls = 0;
  ZekSetCloseFct(Keep_Open);
  Zek_Load_Event_Script_Text("close\nclose\nkey 'k'\n");
  // A pending close request asks the modal loop to stop.
  EXPECT_EQ(getkeymask(), ZEK_KEYMASK_STOP);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_FRAME | ZEK_MSG_KEY, nullptr), ZEK_MSG_FRAME);
  EXPECT_EQ(Close_Calls, 1);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_KEY, nullptr), ZEK_MSG_KEY);
  EXPECT_EQ(Close_Calls, 2);
  EXPECT_EQ(getkey(), 'k');
}

const char *Flush_File = nullptr;
int Report_And_Keep_Open(void) {
  fprintf(stderr, "close callback ran\n");
  // Left in the stream's buffer: the library flushes it before the end.
  FILE *file = fopen(Flush_File, "w");
  if (file) fputs("buffered", file);
  return 0;
}
int Allow_Close(void) {
  fprintf(stderr, "close allowed\n");
  return ZEK_CLOSE_ALLOW;
}

TEST_F(ZekEventTest, EndOfTheScriptEndsTheProcessAfterTheCallback) {
  Temp_Dir dir;
  std::string flushed = dir.file("flushed.txt");
  Flush_File = flushed.c_str();
  Modal_Test_Running() = 0; // here the end is what the test expects
  EXPECT_EXIT(
      {
        ZekSetCloseFct(Report_And_Keep_Open);
        Zek_Load_Event_Script_Text("key 'a'\n");
        getkey();
        GetZekMessage(ZEK_MSG_KEY, nullptr);
        fprintf(stderr, "still running\n");
        abort();
      },
      testing::ExitedWithCode(0), "close callback ran");
  EXPECT_EQ(Read_File_Bytes(flushed), "buffered");

  // A close line and a callback that allows it end the process too.
  EXPECT_EXIT(
      {
        ZekSetCloseFct(Allow_Close);
        Zek_Load_Event_Script_Text("close\nkey 'a'\n");
        GetZekMessage(ZEK_MSG_KEY, nullptr);
        abort();
      },
      testing::ExitedWithCode(0), "close allowed");
  // Without a callback as well.
  EXPECT_EXIT(
      {
        ZekSetCloseFct(nullptr);
        Zek_Load_Event_Script_Text("close\nkey 'a'\n");
        getkey();
        abort();
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(ZekEventTest, WaitSecondsLetsTimePassAndKeepsInput) {
  Zek_Load_Event_Script_Text("key 'w'\n");
  long before = Zek_Clock_Ms();
  Wait_Seconds(0.05);
  EXPECT_GE(Zek_Clock_Ms() - before, 50);
  EXPECT_EQ(hitkey(), 'w');
  EXPECT_EQ(getkey(), 'w');
}

} // namespace
