/*
 * Sends messages through the output modes and checks where they end up: in a numbered slot, on
 * standard output, nowhere, or as text items in a view area. The first fixture needs no window and
 * covers slots, modes and the error, warning and hint templates; the second builds a modal sheet
 * with a view area for screen lines and markup. Mode, fallback, the on/off switch and the slots
 * are global and outlive a test, so the fixtures put back what their tests change. Slots keep the
 * control pairs of a line, while standard output and the screen take them out.
 */
#include "widgets/message_slots.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// Each test starts in mode 0 with the messages on and every slot closed.
class MessageSlots : public testing::Test {
protected:
  // Closes every slot number, whether the test opened it or not, since a slot left open would
  // shift the numbers that the next test expects from Open_Message_Slot.
  void TearDown() override {
    for (int i = 0; i < MESSAGE_SLOT_COUNT; ++i) Close_Message_Slot(i);
    Set_Message_Output_Mode(MESSAGE_MODE_BOX);
    Set_Message_Text_Fallback(0);
    Switch_Messages_On();
  }
};

// A text of more than two characters is dropped if a stored line begins with it. The comparison
// runs over the length of the new text: "abc" is dropped after "abcdef", but "abcdef" is kept
// although "ab" is stored.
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
  // Selecting answers 2 for a number out of range, 0 for an open slot and 1 for a free one.
  EXPECT_EQ(Select_Message_Slot(10), 2);
  EXPECT_EQ(Select_Message_Slot(3), 0);
  Set_Message_Output_Mode(MESSAGE_MODE_SLOT);
  // The running number makes each line different; equal lines would be dropped as duplicates and
  // the count would stay short of 25.
  for (int i = 0; i < 25; ++i) Output_Message_By_Mode("Zeile %02d", i);
  EXPECT_EQ(Get_Message_Slot_Count(3), 25);
  EXPECT_EQ(Get_Current_Message_Slot_Count(), 25);
  EXPECT_STREQ(Get_Message_Slot_Line(3, 24), "Zeile 24\n");
  Close_Message_Slot(3);
  EXPECT_EQ(Select_Message_Slot(3), 1);
  EXPECT_EQ(Get_Message_Slot_Count(3), 0);
  // Slot 3 is the only free one here, so its number is handed out again.
  EXPECT_EQ(Open_Message_Slot(), 3);
  EXPECT_EQ(Set_Message_Slot_Title(3, "Hinweise"), 0);
  EXPECT_EQ(Set_Message_Slot_Title(11, "x"), 2);
}

TEST_F(MessageSlots, LongLinesAreCutToTheirRoom) {
  Open_Message_Slot();
  std::string text(600, 'x');
  Collect_Message("%s", text.c_str());
  // 498 characters, the line end and the terminating null make 500 bytes.
  EXPECT_EQ(std::string(Get_Message_Slot_Line(0, 0)), std::string(498, 'x') + "\n");
}

TEST_F(MessageSlots, StandardOutputSkipsControlPairsAndFallbackSticks) {
  testing::internal::CaptureStdout();
  Output_Message_In_Mode(MESSAGE_MODE_STDOUT, "^b^2%s", "Fett");
  // With the fallback set, screen output goes to standard output instead, so "Bildschirm" is
  // captured although mode SCREEN was chosen.
  Set_Message_Text_Fallback(1);
  Set_Message_Output_Mode(MESSAGE_MODE_SCREEN);
  Output_Message_By_Mode("Bildschirm");
  Set_Message_Output_Mode(MESSAGE_MODE_DROP);
  Output_Message_By_Mode("weg");
  Set_Message_Output_Mode(MESSAGE_MODE_STDOUT);
  // The switch wins over the mode: "aus" is not printed even though standard output is selected.
  Switch_Messages_Off();
  Output_Message_By_Mode("aus");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fett\nBildschirm\n");
}

TEST_F(MessageSlots, InstalledAsTheLowerLayersOutput) {
  // Sets the hooks through which the lower layers report, so their messages follow the current
  // output mode, here into slot 0.
  Install_Message_Output();
  Open_Message_Slot();
  Set_Message_Output_Mode(MESSAGE_MODE_SLOT);
  Output_Message_Text("Speicher nicht aussreichend!");
  double denominators[1] = {10};
  // The only denominator offered does not fit, so the call answers -1 and reports a message of its
  // own, the second line in the slot.
  EXPECT_EQ(Find_Fitting_Scale(1, 1, 1000, 1000, 1, denominators), -1);
  // The hooks are cleared by hand because the fixture does not do it, and before the ASSERT below,
  // which would leave the test early on failure.
  Message_Output = nullptr;
  Plot_Message_Box = nullptr;
  ASSERT_EQ(Get_Message_Slot_Count(0), 2);
  EXPECT_STREQ(Get_Message_Slot_Line(0, 0), "Speicher nicht aussreichend!\n");
  // rfind from position 0 can match only at the very start, so this compares the beginning and
  // leaves the rest of the message open.
  EXPECT_EQ(std::string(Get_Message_Slot_Line(0, 1)).rfind("Ben\x94tigter Ma\xE1stab", 0), 0u);
}

TEST_F(MessageSlots, TypedMessagesWrapTheTextInTheirTemplates) {
  Open_Message_Slot();
  Set_Message_Output_Mode(MESSAGE_MODE_SLOT);
  Output_Error_Message("Datei %s fehlt", "a.dat");
  Output_Warning_Message("%d Schrauben", 3);
  Output_Hint_Message("Wert begrenzt");
  // Mode -1 means the current mode, so this line joins the other three in the slot.
  Output_Hint_Message_In_Mode(-1, "negativ heisst aktuell");
  testing::internal::CaptureStdout();
  Output_Error_Message_In_Mode(MESSAGE_MODE_STDOUT, "Abbruch");
  // The percent sign comes in as an argument and must come out unchanged, which shows that the
  // finished text is not used as a format again.
  Output_Warning_Message_In_Mode(MESSAGE_MODE_STDOUT, "%s", "50%");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "FEHLER: Abbruch!\nWARNUNG: 50%!\n");
  EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_SLOT); // a given mode only for its message
  ASSERT_EQ(Get_Message_Slot_Count(0), 4);
  EXPECT_STREQ(Get_Message_Slot_Line(0, 0), "^bFEHLER: Datei a.dat fehlt!\n");
  EXPECT_STREQ(Get_Message_Slot_Line(0, 1), "^bWARNUNG: 3 Schrauben!\n");
  EXPECT_STREQ(Get_Message_Slot_Line(0, 2), "^bHINWEIS: Wert begrenzt.\n");
  EXPECT_STREQ(Get_Message_Slot_Line(0, 3), "^bHINWEIS: negativ heisst aktuell.\n");
  // The wrapped text is cut to 499 characters, the slot line to 498.
  Close_Message_Slot(0);
  Open_Message_Slot();
  std::string text(600, 'y');
  Output_Error_Message("%s", text.c_str());
  // The prefix takes 10 characters, which leaves 488 of the 498 for the text; the closing "!" of
  // the template is cut off.
  EXPECT_EQ(std::string(Get_Message_Slot_Line(0, 0)), "^bFEHLER: " + std::string(488, 'y') + "\n");
  Switch_Messages_Off();
  Output_Error_Message("aus");
  EXPECT_EQ(Get_Message_Slot_Count(0), 1);
}

// Screen lines go into the builders' view area of a modal sheet.
class ScreenLines : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    // Starts from an empty table, whatever areas earlier tests in the process have left.
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Init_Prop_Sheets();
    // The sheet has to exist before the view area, which is created on it.
    ASSERT_GT(Define_Prop_Sheet(20, 20, 760, 600, 1, 0, "Seite", 10, ZEK_SHEET_MODAL), 0);
    area_ = Create_Scrollable_View_Area(20, 40, 337, 257, 0, 0);
    ASSERT_GE(area_, 0);
    Select_Widget_View_Area(area_);
    Set_Widget_Text_Color(7);
  }
  void TearDown() override {
    Select_Widget_View_Area(-1);
    Set_Message_Output_Mode(MESSAGE_MODE_BOX);
    Set_Message_Text_Fallback(0);
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  std::vector<const Scrollable_View_Item *> Texts() { return View_Area_Items(area_, SVI_TEXT); }
  int area_ = -1;
};

// Control pairs at the start of a line are taken out and act on the font or on the step to the
// next line. The first line lands at 15, 20 in bold.
TEST_F(ScreenLines, ControlPairsSetTheFontAndTheLineStep) {
  Set_Message_Output_Mode(MESSAGE_MODE_SCREEN);
  Output_Message_By_Mode("^2^bText\n");
  Output_Message_By_Mode("^p^xZweite");
  Output_Message_By_Mode("Dritte");
  std::vector<const Scrollable_View_Item *> items = Texts();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_STREQ(items[0]->text, "Text"); // the line end is removed
  EXPECT_EQ(items[0]->font, 0x1000);
  EXPECT_EQ(items[0]->x2, SVA_STYLE_BOLD);
  EXPECT_EQ(items[0]->x1, 15);
  EXPECT_EQ(items[0]->y1, 20);
  // ^2 moved the next line 8 pixels down; ^p cleared the 0x1000 bit, ^x did nothing.
  EXPECT_STREQ(items[1]->text, "Zweite");
  EXPECT_EQ(items[1]->y1, 28);
  EXPECT_EQ(items[1]->font, 0);
  EXPECT_EQ(items[1]->x2, SVA_STYLE_PLAIN);
  // 28 plus the normal step of 16. The font is 0x1000 again, so ^p held only for its own line.
  EXPECT_EQ(items[2]->y1, 44);
  EXPECT_EQ(items[2]->font, 0x1000);
  // Setting mode 4 again starts at the top; a fallback sends it to stdout for good.
  Set_Message_Output_Mode(MESSAGE_MODE_SCREEN);
  Output_Warning_Message("oben");
  EXPECT_EQ(Texts().back()->y1, 20);
  EXPECT_STREQ(Texts().back()->text, "WARNUNG: oben!");
  Set_Message_Text_Fallback(1);
  testing::internal::CaptureStdout();
  Output_Message_By_Mode("^bText");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Text\n");
  // The fallback has changed the mode itself, not just the way of this one message.
  EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_STDOUT);
  // Three lines and the warning; the redirected text added no item.
  EXPECT_EQ(Texts().size(), 4u);
}

// The byte 0xCE and a letter open a stretch, 0xCE and r close it. In the first case "a" is drawn
// in 7, "red" in 12 and " b" in 7 again: the blank after the number belongs to the markup, the one
// after the closing r to the text.
TEST_F(ScreenLines, MarkupStretchesColourHeadOrHideTheirText) {
  // The three vectors run in parallel, one entry per expected item. Literals are split after \xCE
  // where the next character is a hex digit such as C, b or c, since C++ would otherwise read it
  // as part of the escape.
  struct Case {
    const char *line;
    std::vector<std::string> texts;
    std::vector<int> colours;
    std::vector<int> styles;
  } cases[] = {
      {"a\xCE"
       "C12 red\xCEr b",
       {"a", "red", " b"},
       {7, 12, 7},
       {0, 0, 0}},
      {"a\xCEXskip\xCEr b", {"a", " b"}, {7, 7}, {0, 0}},
      {"\xCE"
       "bFett\xCEr!",
       {"Fett", "!"},
       {7, 7},
       {SVA_STYLE_SHADED_2, 0}},
      {"x\xCE"
       "cnone",
       {"x"},
       {7},
       {0}}, // no blank: nothing to draw
      {"\xCE"
       "C3 bis zum Ende",
       {"bis zum Ende"},
       {3},
       {0}}, // no closing escape
      {"\xCE"
       "C blank",
       {"blank"},
       {7},
       {0}}, // no number: the colour stays
      {"end\xCE", {"end"}, {7}, {0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Clear_Scrollable_View_Area(area_);
    char copy[64];
    // Drawing works on a local copy, so the table's literals stay out of its reach.
    snprintf(copy, sizeof copy, "%s", c.line);
    Draw_Markup_Text_Line(10, 30, copy);
    std::vector<const Scrollable_View_Item *> items = Texts();
    ASSERT_EQ(items.size(), c.texts.size());
    // Follows the pen from piece to piece: after an "a" 8 pixels wide the next piece must start at
    // 10 + 8 + 3 = 21.
    int x = 10;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->text, c.texts[i]);
      EXPECT_EQ(items[i]->colour, c.colours[i]);
      EXPECT_EQ(items[i]->x2, c.styles[i]);
      EXPECT_EQ(items[i]->x1, x);
      EXPECT_EQ(items[i]->y1, 30);
      // Each piece advances by its label width: text width + 3 (+ 2 styled).
      x += Get_Text_Width_In_Font(items[i]->text, 4096) + 3 + (c.styles[i] ? 2 : 0);
    }
    // The colour must be back even after a stretch that was never closed.
    EXPECT_EQ(Get_Widget_Text_Color(), 7);
  }
}

// Here the plain text widths add up, without the 3 pixels that each drawn piece gets.
TEST_F(ScreenLines, WidthsCountOnlyTheShownTextOfStretches) {
  const int word = Get_Text_Width("Wort"), further = Get_Text_Width(" weiter");
  EXPECT_EQ(Measure_Markup_Text_Width("\xCE"
                                      "BWort\xCEr weiter"),
            word + further);
  // Without a blank after the code letter the stretch shows nothing and so counts nothing, as with
  // "cnone" above.
  EXPECT_EQ(Measure_Markup_Text_Width("\xCE"
                                      "CWort\xCEr weiter"),
            further);
  EXPECT_EQ(Measure_Markup_Text_Width("\xCE"
                                      "c5 Wort\xCEr"),
            word);
  EXPECT_EQ(Measure_Label_Width("", 4096), 0);
  // The style bit 0x10000 adds its 2 pixels even when there is no text.
  EXPECT_EQ(Measure_Label_Width("", 4096 | 0x10000), 2);
  EXPECT_EQ(Measure_Label_Width(nullptr, 4096), 0);
  // Without a view area nothing is added.
  Select_Widget_View_Area(-1);
  Set_Message_Output_Mode(MESSAGE_MODE_SCREEN);
  Output_Message_By_Mode("nirgends");
  EXPECT_TRUE(Texts().empty());
}

} // namespace
