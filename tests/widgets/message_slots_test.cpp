#include "widgets/message_slots.h"

#include <gtest/gtest.h>

#include <string>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"

namespace {

// Each test starts in mode 0 with the messages on and every slot closed.
class MessageSlots : public testing::Test {
protected:
  void TearDown() override {
    for (int i = 0; i < MESSAGE_SLOT_COUNT; ++i) Close_Message_Slot(i);
    Set_Message_Output_Mode(MESSAGE_MODE_BOX);
    Set_Message_Text_Fallback(0);
    Switch_Messages_On();
  }
};

TEST_F(MessageSlots, CollectingDropsLongerDuplicates) {
  int slot = Open_Message_Slot();
  ASSERT_EQ(slot, 0);
  Collect_Message("ab");
  Collect_Message("ab");
  EXPECT_EQ(Get_Message_Slot_Count(slot), 2); // two characters are always kept
  Collect_Message("abcdef");
  Collect_Message("abc"); // the start of a stored line
  Collect_Message("abcdef");
  EXPECT_EQ(Get_Message_Slot_Count(slot), 3);
  EXPECT_STREQ(Get_Message_Slot_Line(slot, 2), "abcdef\n");
  EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_BOX); // mode given back
}

TEST_F(MessageSlots, SlotsGrowAndAreNumberedUpToTen) {
  for (int i = 0; i < MESSAGE_SLOT_COUNT; ++i) EXPECT_EQ(Open_Message_Slot(), i);
  EXPECT_EQ(Open_Message_Slot(), -1);
  EXPECT_EQ(Select_Message_Slot(10), 2);
  EXPECT_EQ(Select_Message_Slot(3), 0);
  Set_Message_Output_Mode(MESSAGE_MODE_SLOT);
  for (int i = 0; i < 25; ++i) Output_Message_By_Mode("Zeile %02d", i);
  EXPECT_EQ(Get_Message_Slot_Count(3), 25);
  EXPECT_EQ(Get_Current_Message_Slot_Count(), 25);
  EXPECT_STREQ(Get_Message_Slot_Line(3, 24), "Zeile 24\n");
  Close_Message_Slot(3);
  EXPECT_EQ(Select_Message_Slot(3), 1);
  EXPECT_EQ(Get_Message_Slot_Count(3), 0);
  EXPECT_EQ(Open_Message_Slot(), 3);
  EXPECT_EQ(Set_Message_Slot_Title(3, "Hinweise"), 0);
  EXPECT_EQ(Set_Message_Slot_Title(11, "x"), 2);
}

TEST_F(MessageSlots, LongLinesAreCutToTheirRoom) {
  Open_Message_Slot();
  std::string text(600, 'x');
  Collect_Message("%s", text.c_str());
  EXPECT_EQ(std::string(Get_Message_Slot_Line(0, 0)), std::string(498, 'x') + "\n");
}

TEST_F(MessageSlots, StandardOutputSkipsControlPairsAndFallbackSticks) {
  testing::internal::CaptureStdout();
  Output_Message_In_Mode(MESSAGE_MODE_STDOUT, "^b^2%s", "Fett");
  Set_Message_Text_Fallback(1);
  Set_Message_Output_Mode(MESSAGE_MODE_SCREEN);
  Output_Message_By_Mode("Bildschirm");
  Set_Message_Output_Mode(MESSAGE_MODE_DROP);
  Output_Message_By_Mode("weg");
  Set_Message_Output_Mode(MESSAGE_MODE_STDOUT);
  Switch_Messages_Off();
  Output_Message_By_Mode("aus");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fett\nBildschirm\n");
}

TEST_F(MessageSlots, InstalledAsTheLowerLayersOutput) {
  Install_Message_Output();
  Open_Message_Slot();
  Set_Message_Output_Mode(MESSAGE_MODE_SLOT);
  Output_Message_Text("Speicher nicht aussreichend!");
  double denominators[1] = {10};
  EXPECT_EQ(Find_Fitting_Scale(1, 1, 1000, 1000, 1, denominators), -1);
  Message_Output = nullptr;
  Plot_Message_Box = nullptr;
  ASSERT_EQ(Get_Message_Slot_Count(0), 2);
  EXPECT_STREQ(Get_Message_Slot_Line(0, 0), "Speicher nicht aussreichend!\n");
  EXPECT_EQ(std::string(Get_Message_Slot_Line(0, 1)).rfind("Ben\x94tigter Ma\xE1stab", 0), 0u);
}

} // namespace
