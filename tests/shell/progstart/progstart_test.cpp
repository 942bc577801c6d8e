/*
 * Both tests run Init_Program_Output and check what it leaves in global state: three function
 * pointers, and the switch that decides whether a scripted wheel turn becomes a message. Globals
 * outlive a test, so each one sets its starting state first and clears the pointers at its end.
 */
#include "shell/progstart/progstart.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"

namespace {

TEST(ProgramOutput, InstallsTheLowerLayersHooks) {
  // Cleared first, so that a non-null pointer below can only come from the call.
  Message_Output = nullptr;
  Plot_Message_Box = nullptr;
  Version_Text_Reader = nullptr;
  Init_Program_Output();
  EXPECT_NE(Message_Output, nullptr);
  EXPECT_NE(Plot_Message_Box, nullptr);
  ASSERT_NE(Version_Text_Reader, nullptr);

  // The utility library now reads the program folder's VERSION text.
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  ASSERT_EQ(mkdir(exec.file("Trelix").c_str(), 0700), 0);
  ASSERT_TRUE(Write_File_Bytes(exec.file("Trelix/VERSION"), "Trelix Version 5.13.a\n"));
  // The number is the middle part of the version: 5.13.a gives 13.
  EXPECT_EQ(Get_Program_Version_Number("Trelix"), 13);
  Message_Output = nullptr;
  Plot_Message_Box = nullptr;
  Version_Text_Reader = nullptr;
}

// The start-up switches the wheel on: a turn gives a wheel message and its
// notches in M_SCROLL, where before it was ignored.
TEST(ProgramOutput, SwitchesTheMouseWheelOn) {
  Scoped_Env no_display{"DISPLAY", nullptr};
  Scoped_Env no_script{"ZEK_EVENT_SCRIPT", nullptr};
  Set_MouseWheel_Activity(0);
  Zek_Load_Event_Script_Text("wheel -2 10 10\nmove 20 20\n");
  ZekMessage message;
  InitZekMessage(&message);
  // The mask admits both kinds, so getting the move proves the wheel line was passed over.
  EXPECT_EQ(GetZekMessage(ZEK_MSG_WHEEL | ZEK_MSG_MOUSE_MOVE, &message), ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(M_SCROLL, 0);
  Init_Program_Output();
  // The first read already went past the wheel line, so the script is loaded again.
  Zek_Load_Event_Script_Text("wheel -2 10 10\nmove 20 20\n");
  EXPECT_EQ(GetZekMessage(ZEK_MSG_WHEEL | ZEK_MSG_MOUSE_MOVE, &message), ZEK_MSG_WHEEL);
  EXPECT_EQ(message.wheel, -2);
  EXPECT_EQ(M_SCROLL, -2);
  Zek_Load_Event_Script_Text("");
  Message_Output = nullptr;
  Plot_Message_Box = nullptr;
  Version_Text_Reader = nullptr;
}

} // namespace
