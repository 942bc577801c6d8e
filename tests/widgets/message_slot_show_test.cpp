// Showing message slots on the headless 1024 x 768 screen: nothing while
// messages are off, the page size of a wide slot, the two check-box dialogs
// played by clicks, and the stored lines kept byte for byte by every way of
// showing them.
#include "widgets/message_slot_show.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "widgets/dialogs.h"
#include "widgets/message_slots.h"
#include "widgets/widget_builder.h"

namespace {

class MessageSlotShow : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    ZekClearMessageLog();
    slot_ = Open_Message_Slot();
    ASSERT_EQ(slot_, 0);
    Set_Message_Slot_Title(slot_, "Hinweise zum Anschluss");
  }
  void TearDown() override {
    EXPECT_EQ(Get_Dialog_Level_Count(), 0);
    for (int i = 0; i < MESSAGE_SLOT_COUNT; ++i) Close_Message_Slot(i);
    Set_Message_Output_Mode(MESSAGE_MODE_BOX);
    Switch_Messages_On();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  // The stored lines, line ends included.
  std::vector<std::string> Stored() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Get_Message_Slot_Count(slot_); ++i)
      lines.push_back(Get_Message_Slot_Line(slot_, i));
    return lines;
  }
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  }
  // A kind-1 sheet of a page width x height centred on the screen: its
  // page area's top left and the click on its one button.
  struct Sheet {
    int page_x1, page_y1;
    std::string button;
  };
  static Sheet Sheet_Of(int width, int height) {
    const int x1 = 512 - (width + 16) / 2, y1 = 384 - (height + 76) / 2;
    const int x2 = x1 + width + 16 - 1, y2 = y1 + height + 76 - 1;
    return {x1 + 8, y1 + 33 + 8, Click((x1 + x2) / 2 - 50 + 16, y2 - 29 + 10)};
  }
  int slot_ = -1;
};

// Off: the answers of nothing shown, no sheet and no message box (an empty
// script would end the process inside a modal loop).
TEST_F(MessageSlotShow, MessagesOffShowNothing) {
  Collect_Message("Schraube M20 zu kurz");
  Switch_Messages_Off();
  EXPECT_EQ(Show_Slot_Dialog_Ask_Suppress(), 1);
  EXPECT_EQ(Show_Slot_Dialog_With_Check_Box("Merken"), 0);
  EXPECT_EQ(Show_Message_Slot_In_Mode(slot_, MESSAGE_MODE_BOX), 0);
  Zek_Load_Event_Script_Text("answer yes\n");
  EXPECT_EQ(Ask_Slot_Messages_Default_Yes(), 0);
  EXPECT_EQ(Zek_Script_Answer(), 1); // still waiting: nothing was asked
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_BOX);
  EXPECT_STREQ(Get_Message_Slot_Dialog_Descriptor()->title, "");
}

// 60 lines of 300 characters: the page is held to 800 with a horizontal
// slider and is 60 x 16 + 50 high; the sheet itself is held to the screen.
// A short slot afterwards loses the slider of the kept page again.
TEST_F(MessageSlotShow, WideSlotGetsSliderAndFullHeight) {
  for (int i = 0; i < 60; ++i) Collect_Message("%02d %s", i, std::string(297, 'W').c_str());
  const int height = 768 - 33 - 16 - 27 - 30; // what fits the screen
  Zek_Load_Event_Script_Text(Sheet_Of(800, height).button.c_str());
  EXPECT_EQ(Show_Current_Message_Slot(MESSAGE_MODE_SCREEN), 0);
  const Dialog_Descriptor *d = Get_Message_Slot_Dialog_Descriptor();
  const Dialog_Page *p = Get_Message_Slot_Dialog_Page();
  EXPECT_EQ(d->kind, 1);
  EXPECT_EQ(d->page_width, 800);
  EXPECT_EQ(d->page_height, 1010);
  EXPECT_EQ(p->hslider, 1);
  EXPECT_EQ(p->vslider, 1);
  EXPECT_STREQ(d->title, "Hinweise zum Anschluss");
  EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_SCREEN); // stays so

  const int other = Open_Message_Slot();
  Collect_Message("kurz");
  // A short line's page is widened to 100, which keeps the "Weiter" button
  // (from 50 px left of the centre) inside the sheet.
  const int width = Measure_Label_Width("kurz\n", WIDGET_FONT_NORMAL) + 40;
  ASSERT_LT(width, 100);
  Zek_Load_Event_Script_Text(Sheet_Of(100, 66).button.c_str());
  EXPECT_EQ(Show_Message_Slot(other, MESSAGE_MODE_SCREEN), 0);
  EXPECT_EQ(d->page_width, 100);
  EXPECT_EQ(d->page_height, 16 + 50);
  EXPECT_EQ(p->hslider, 0);
  EXPECT_EQ(Show_Message_Slot(7, MESSAGE_MODE_SCREEN), 0); // free: nothing
}

// The offered box ticked by a click answers 0 (suppress next time); left
// alone, 1. A custom label answers the other way round. The page is widened
// so the centred box fits even for short lines; the stored lines stay as
// they were, and a line with percent signs is drawn as text.
TEST_F(MessageSlotShow, CheckBoxDialogsAnswerByTheTick) {
  Collect_Message("^bWARNUNG: Schweißnaht a = 3 mm!");
  Collect_Message("%s", "Ausnutzung 100% %s %n");
  const std::vector<std::string> before = Stored();
  // Two lines + 70 high. The widest line + 40, but at least so wide that
  // the box at (width - 245) / 2 (20 + label wide) ends 5 pixels before the
  // 17 of the slider: width - 22 = x + box.
  const int lines = Measure_Label_Width(before[0].c_str(), WIDGET_FONT_NORMAL) + 40;
  ASSERT_GT(lines, Measure_Label_Width(before[1].c_str(), WIDGET_FONT_NORMAL) + 40);
  const int height = 2 * 16 + 70;
  struct Case {
    const char *label; // null: the offered "do not show again" box
    int tick, expected;
  };
  const Case cases[] = {
      {nullptr, 1, 0}, {nullptr, 0, 1}, {"Nachweis merken", 1, 1}, {"Nachweis merken", 0, 0}};
  for (const Case &c : cases) {
    const char *label = c.label ? c.label : "Diesen Hinweis nicht nochmal anzeigen";
    const int box = Measure_Label_Width(label, WIDGET_FONT_NORMAL) + 20;
    const int width = std::max(lines, 2 * (box + 22) - 245);
    const Sheet s = Sheet_Of(width, height);
    const int x = Round_Half_Away((width - 245) / 2.0);
    ASSERT_GE(x, 0);
    EXPECT_LE(x + box, width - 22);
    const Temp_Dir tmp;
    const std::string png = tmp.file("message_slot_show_ticked.png");
    const std::string tick = Click(s.page_x1 + x + 5, s.page_y1 + 20 + 2 * 16 + 25 - 5);
    std::string script = s.button;
    if (c.tick) script = tick + (c.label ? "" : "png " + png + "\n") + script;
    Zek_Load_Event_Script_Text(script.c_str());
    const int answer =
        c.label ? Show_Slot_Dialog_With_Check_Box(c.label) : Show_Slot_Dialog_Ask_Suppress();
    EXPECT_EQ(answer, c.expected) << label << " " << c.tick;
    EXPECT_EQ(Get_Message_Slot_Dialog_Descriptor()->page_width, width) << label;
    EXPECT_EQ(Get_Message_Slot_Dialog_Descriptor()->page_height, height);
  }
  // Without a box the page is only as wide as the lines and 50 higher.
  Zek_Load_Event_Script_Text(
      Sheet_Of(Measure_Label_Width(before[0].c_str(), WIDGET_FONT_NORMAL) + 40, 2 * 16 + 50)
          .button.c_str());
  Show_Current_Message_Slot(MESSAGE_MODE_SCREEN);
  EXPECT_EQ(Get_Message_Slot_Dialog_Descriptor()->page_height, 2 * 16 + 50);
  EXPECT_EQ(Stored(), before);
}

// The message box and the question get each line without its line end and
// leading pairs; standard output gets each stored line with its line end
// (an empty line after each). None of them changes the stored lines.
TEST_F(MessageSlotShow, BoxQuestionAndStandardOutputKeepStoredLines) {
  Collect_Message("^bFEHLER: Blech zu dünn!");
  Collect_Message("%s", "Ausnutzung 100% %s");
  Set_Message_Slot_Symbol(slot_, 2);
  const std::vector<std::string> before = Stored();
  ASSERT_EQ(before[0], "^bFEHLER: Blech zu dünn!\n");

  Show_Message_Slot(slot_, MESSAGE_MODE_BOX);
  EXPECT_EQ(std::string(ZekGetMessageLog()), "FEHLER: Blech zu dünn!\nAusnutzung 100% %s");
  ZekClearMessageLog();
  Zek_Load_Event_Script_Text("answer no\nanswer yes\n");
  EXPECT_EQ(Ask_Slot_Messages_Default_Yes(), 0);
  EXPECT_NE(Ask_Slot_Messages_Default_No(), 0);
  EXPECT_EQ(std::string(ZekGetMessageLog()), "FEHLER: Blech zu dünn!\nAusnutzung 100% %s\n--\n"
                                             "FEHLER: Blech zu dünn!\nAusnutzung 100% %s");

  testing::internal::CaptureStdout();
  Show_Message_Slot_In_Mode(slot_, MESSAGE_MODE_STDOUT);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "FEHLER: Blech zu dünn!\n\nAusnutzung 100% %s\n\n");
  EXPECT_EQ(Ask_Slot_Messages_Default_Yes(), 0); // mode 1 asks nothing
  EXPECT_EQ(Stored(), before);

  Set_Message_Output_Mode(MESSAGE_MODE_BOX);
  Close_Message_Slot(slot_);
  EXPECT_EQ(Ask_Slot_Messages_Default_Yes(), 0); // the current slot is free
  EXPECT_EQ(Show_Current_Message_Slot(MESSAGE_MODE_BOX), 0);
}

} // namespace
