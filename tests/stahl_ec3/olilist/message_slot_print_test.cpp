// The current slot's notes as a bold text box of the list.
#include "stahl_ec3/olilist/message_slot_print.h"

#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/olilist/woliwrt_boxes.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "widgets/message_slots.h"

namespace {

class MessageSlotPrint : public Oli_Writer_Test {
protected:
  void TearDown() override {
    // Slots and output mode outlive a test, so all slots are closed here, whether this test opened
    // them or not.
    for (int i = 0; i < MESSAGE_SLOT_COUNT; ++i) Close_Message_Slot(i);
    Set_Message_Output_Mode(MESSAGE_MODE_BOX);
    Oli_Writer_Test::TearDown();
  }
};

TEST_F(MessageSlotPrint, LinesOfTheCurrentSlotInBoldAsTheyStand) {
  Open_Message_Slot();
  const int second = Open_Message_Slot();
  Collect_Message("in der zweiten");
  // The slot opened last is the current one, which is why the first message landed in the second
  // slot. From here on, messages go to slot 0.
  Select_Message_Slot(0);
  // Formatted while being collected: the slot holds "Wert 50%". Using that as a format again when
  // printing would trip over the percent sign.
  Collect_Message("Wert %d%%", 50);
  Set_Message_Output_Mode(MESSAGE_MODE_SLOT);
  // In slot mode the error joins the collected lines, wrapped as "FEHLER: Datei fehlt!".
  Output_Error_Message("Datei fehlt");
  Print_Current_Slot_Messages(stream);
  const std::string printed = Bytes();

  // The same box built by hand: the texts are not formats.
  Restart();
  Reset_Text_Box(4);
  Add_Text_Box_Line(4, "%s",
                    "\xCE"
                    "bWert 50%");
  Add_Text_Box_Line(4, "%s",
                    "\xCE"
                    "bFEHLER: Datei fehlt!");
  Print_Text_Box(stream, 4, -1.0);
  EXPECT_EQ(printed, Bytes());
  EXPECT_NE(printed.find(" \xCE"
                         "bWert 50%\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("zweiten"), std::string::npos);
  EXPECT_EQ(printed.find("^b"), std::string::npos);
  // Printing also closes the text box it used.
  EXPECT_EQ(Is_Text_Box_Open(4), 0);

  // Printing does not empty the slot.
  EXPECT_EQ(Get_Message_Slot_Count(0), 2);
  EXPECT_EQ(Get_Message_Slot_Count(second), 1);
}

} // namespace
