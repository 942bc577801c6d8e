// Multi-line text box: line starts, drawing, and editing driven by the
// event script (keys, mouse, clipboard, context menu), with the caller's
// buffer guarded by filler bytes.
#include "widgets/textbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/zekinput_int.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "widgets/viewarea.h"

namespace {

const char FILLER = 0x5A;
const int BOX_X1 = 100, BOX_Y1 = 100, BOX_X2 = 300, BOX_Y2 = 200;
// Outside the box: ends the editing.
const char END_CLICK[] = "click 900 700\n";

int Width(const char *text) {
  Pop_RFont(TEXT_BOX_FONT);
  int extent[2] = {0, 0};
  pxQTxX(text, static_cast<int>(std::strlen(text)), 0, 0, extent, 0);
  Push_RFont();
  return extent[1] - extent[0];
}

// Offsets of the line starts from the text start.
std::vector<int> Line_Offsets(const Text_Box_Edit_State *s) {
  std::vector<int> offsets;
  for (int i = 0; i < s->line_count; i++)
    offsets.push_back(static_cast<int>(s->line_starts[i] - s->text));
  return offsets;
}

class TextBoxTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Set_MouseWheel_Activity(1);
    ZekSetClipboardText("");
  }
  void TearDown() override {
    Free_Text_Box_Edit_State(item.edit_state);
    item.edit_state = nullptr;
    Modal_Test::TearDown();
  }
  // A framed text box on white over the caller's buffer, which is followed
  // by filler bytes.
  void Make(const char *text, int max_length) {
    std::memset(storage, FILLER, sizeof storage);
    std::strcpy(storage, text);
    Free_Text_Box_Edit_State(item.edit_state);
    item = Scrollable_View_Item();
    item.kind = SVI_TEXT_BOX;
    item.colour = Nearest_RGB_Color(0, 0, 0);
    item.mode = Nearest_RGB_Color(255, 255, 255);
    item.x1 = BOX_X1;
    item.y1 = BOX_Y1;
    item.x2 = BOX_X2;
    item.y2 = BOX_Y2;
    item.extra = 1;
    item.text = storage;
    item.edit_state = Create_Text_Box_Edit_State(&item, storage, max_length);
    ASSERT_NE(item.edit_state, nullptr);
    max = max_length;
  }
  // Edits after a click at (x, y), playing the script and then a click
  // outside the box.
  void Edit(const std::string &script, int x = BOX_X1 + 7, int y = BOX_Y1 + 10) {
    // The press that ended the last editing waits for its dialog: gone here.
    Zek_Reset_Input();
    Zek_Load_Event_Script_Text((script + END_CLICK).c_str());
    M_XPOS = x;
    M_YPOS = y;
    EXPECT_EQ(Handle_Text_Box_Event(&item, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2), 0);
    EXPECT_EQ(Get_Active_Text_Box(), nullptr);
    EXPECT_EQ(Zek_Script_Ended(), 0);
  }
  std::string Text() const { return storage; }
  // Nothing was written behind the buffer of max + 1 bytes.
  void Expect_Filler_Intact() const {
    for (size_t i = max + 1; i < sizeof storage; i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(storage[i], FILLER);
    }
  }

  char storage[256];
  Scrollable_View_Item item{};
  int max = 0;
};

TEST_F(TextBoxTest, FullBoxTakesNoMoreCharacters) {
  ZekSetClipboardText("zz");
  Make("abcdefghi\n", 10);
  Edit("text \"xy\"\nkey Enter\nkey Ctrl+V\nkey Right\ntext \"q\"\n");
  EXPECT_EQ(Text(), "abcdefghi\n");
  // Backspace at the text start and Delete on the last character delete nothing.
  Edit("key Backspace\nkey 373\nkey Delete\nkey Right\nkey Delete\n");
  EXPECT_EQ(Text(), "abcdefghi\n");
  Expect_Filler_Intact();
}

TEST_F(TextBoxTest, SelectAllAndCutLeavesTheFinalLineEnd) {
  Make("abcdefghi\n", 10);
  Edit("key Ctrl+A\nkey Ctrl+X\n");
  EXPECT_EQ(Text(), "\n");
  for (int i = 1; i <= 10; i++) EXPECT_EQ(storage[i], 0) << i; // freed tail zero-filled
  Expect_Filler_Intact();
  char clip[64];
  EXPECT_EQ(ZekGetClipboardText(clip, sizeof clip), 9);
  EXPECT_STREQ(clip, "abcdefghi");
  // Ctrl+C copies without changing the text.
  Make("ab\ncd\n", 20);
  Edit("key Ctrl+A\nkey Ctrl+C\n");
  EXPECT_EQ(Text(), "ab\ncd\n");
  EXPECT_EQ(ZekGetClipboardText(clip, sizeof clip), 5);
  EXPECT_STREQ(clip, "ab\ncd");
}

TEST_F(TextBoxTest, PasteStopsAtTheMaximumAndStoresCarriageReturns) {
  ZekSetClipboardText(std::string(200, 'x').c_str());
  Make("ab\n", 10);
  Edit("key Right\nkey Ctrl+V\n");
  EXPECT_EQ(Text(), "axxxxxxxb\n");
  Expect_Filler_Intact();
  ZekSetClipboardText("1\r2");
  Make("ab\n", 20);
  Edit("key Ctrl+A\nkey Ctrl+V\n");
  EXPECT_EQ(Text(), "1\n2\n");
}

TEST_F(TextBoxTest, KeysEditSeveralLines) {
  struct Case {
    const char *script;
    const char *expected;
  };
  const Case cases[] = {
      {"key Down\nkey Right\nkey Backspace\n", "ab\nd\nef\n"},
      {"key Down\nkey Down\nkey Delete\n", "ab\ncd\nf\n"},
      {"key End\nkey Delete\n", "abcd\nef\n"},
      {"key Down\nkey Down\nkey Down\nkey Down\ntext \"X\"\n", "ab\ncd\nXef\n"},
      {"key Right\nkey Up\ntext \"X\"\n", "aXb\ncd\nef\n"},
      {"key Left\ntext \"X\"\n", "Xab\ncd\nef\n"},
      {"key Right\nkey Enter\n", "a\nb\ncd\nef\n"},
      {"key Right\nkey Right\nkey Home\ntext \"X\"\n", "Xab\ncd\nef\n"},
      {"key Down\nkey End\ntext \"X\"\n", "ab\ncdX\nef\n"},
      {"key 373\nkey Right\ntext \"X\"\n", "ab\ncd\nefX\n"},
      {"key 373\nkey 375\ntext \"X\"\n", "Xab\ncd\nef\n"},
      // Page Down on fewer lines than fit stays on the last line.
      {"key PgDn\ntext \"X\"\n", "ab\ncd\nXef\n"},
      {"key 373\nkey PgUp\ntext \"X\"\n", "abX\ncd\nef\n"},
      {"key 373\nkey Backspace\nkey Backspace\n", "ab\ncd\n\n"},
      {"key F5\nkey Ctrl+Z\n", "ab\ncd\nef\n"},
      {"text \"\xc3\xa4\"\n", "\x84"
                              "ab\ncd\nef\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.script);
    Make("ab\ncd\nef\n", 40);
    Edit(c.script);
    EXPECT_EQ(Text(), c.expected);
  }
  // Up and Down keep the pixel column, or go to the end of a shorter line.
  Make("abcdef\nab\nabcdef\n", 40);
  Edit("key End\nkey Down\ntext \"c\"\nkey Down\nkey Left\nkey Up\ntext \"Y\"\n");
  EXPECT_EQ(Text(), "abcdef\nabYc\nabcdef\n");
}

TEST_F(TextBoxTest, MousePlacesTheCursorAndDragSelects) {
  Make("ab\ncd\nef\n", 40);
  // The click that starts the editing puts the cursor on line 2.
  Edit("text \"X\"\n", BOX_X1 + 7, BOX_Y1 + 7 + 2 * 14 + 3);
  EXPECT_EQ(Text(), "ab\ncd\nXef\n");
  // A click beyond the end of line 1 puts it before that line's end.
  Edit("click 290 124\ntext \"Y\"\n");
  EXPECT_EQ(Text(), "ab\ncdY\nXef\n");
  // Dragging from line 0 to the start of line 1 selects "ab\n".
  Edit("drag 107 110 107 124\ntext \"Z\"\n");
  EXPECT_EQ(Text(), "ZcdY\nXef\n");
  // A drag held below the box scrolls down a line every 50 ms.
  std::string lines;
  for (int i = 0; i < 20; i++) lines += "l" + std::to_string(10 + i) + "\n";
  Make(lines.c_str(), 100);
  Edit("press 107 110\nmove 107 205\nwait 160\nrelease 107 205\ntext \"Z\"\n");
  ASSERT_EQ(Text().substr(0, 2), "Zl");
  const int line = std::stoi(Text().substr(2, 2)) - 10;
  EXPECT_GT(line, 7); // without scrolling the drag would end on line 7
  EXPECT_EQ(Text().substr(4), lines.substr(4 * line + 3));
  Make("ZcdY\nXef\n", 40);
  // A drag within 5 px selects nothing.
  Edit("drag 107 110 110 112\ntext \"W\"\n");
  EXPECT_EQ(Text(), "WZcdY\nXef\n");
}

TEST_F(TextBoxTest, TextWithoutFinalLineEndEditsAtItsEnd) {
  struct Case {
    const char *text, *script, *expected;
  };
  const Case cases[] = {
      // A click beyond the end of the last line, then typing.
      {"Zeile abc", "click 290 110\ntext \"2\"\n", "Zeile abc2"},
      {"Zeile abc\n", "click 290 110\ntext \"2\"\n", "Zeile abc2\n"},
      {"ab\nZeile abc", "click 290 124\ntext \"2\"\n", "ab\nZeile abc2"},
      {"ab\nZeile abc", "click 290 110\ntext \"2\"\n", "ab2\nZeile abc"},
      // End, Ctrl+End and Right reach the text's end; Delete there deletes nothing.
      {"Zeile abc", "key End\ntext \"2\"\n", "Zeile abc2"},
      {"Zeile abc", "key 373\nkey Delete\ntext \"2\"\n", "Zeile abc2"},
      {"ab", "key Right\nkey Right\nkey Right\ntext \"2\"\n", "ab2"},
      {"ab", "key Right\nkey Delete\n", "a"},
      {"ab", "key Ctrl+A\nkey Backspace\n", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.script);
    Make(c.text, 40);
    Edit(c.script);
    EXPECT_EQ(Text(), c.expected);
    Expect_Filler_Intact();
  }
}

TEST_F(TextBoxTest, PressOutsideEndsTheEditingAndIsLeftForTheDialog) {
  Make("ab\n", 20);
  Edit("text \"x\"\n");
  EXPECT_EQ(Text(), "xab\n");
  // The press that ended the editing comes next to whoever waits for presses.
  ZekMessage message;
  InitZekMessage(&message);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_LEFT_DOWN, &message), ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(message.x, 900);
  EXPECT_EQ(message.y, 700);
}

TEST_F(TextBoxTest, DismissedContextMenuKeepsTheSelection) {
  Make("abcdef\n", 20);
  Edit("key Ctrl+A\nclick 150 120 right\nkey Esc\n");
  EXPECT_EQ(Text(), "abcdef\n");
  // Choosing the entry and then closing the character table changes nothing either.
  Edit("key Ctrl+A\nclick 150 120 right\nkey Down\nkey Enter\nkey Esc\n");
  EXPECT_EQ(Text(), "abcdef\n");
  // The selection is kept after a dismissed menu, so typing replaces it.
  Edit("key Ctrl+A\nclick 150 120 right\nkey Esc\ntext \"k\"\n");
  EXPECT_EQ(Text(), "k\n");
}

TEST_F(TextBoxTest, SpecialCharacterReplacesTheSelection) {
  Make("abcdef\n", 20);
  // The table's first cell is the blank, the one to its right "!".
  Edit("key Ctrl+A\nclick 150 120 right\nkey Down\nkey Enter\nkey Right\nkey Right\nkey Enter\n");
  EXPECT_EQ(Text(), "!\n");
  // In a full box the character is not inserted.
  Make("abcdefghi\n", 10);
  Edit("click 150 120 right\nkey Down\nkey Enter\nkey Right\nkey Right\nkey Enter\n");
  EXPECT_EQ(Text(), "abcdefghi\n");
  Expect_Filler_Intact();
}

TEST_F(TextBoxTest, NothingTypedWritesPastTheBuffer) {
  ZekSetClipboardText(std::string(300, 'p').c_str());
  Make("", 12);
  EXPECT_EQ(Text(), "\n"); // an empty text starts as a line end
  Edit("text \"0123456789abcdef\"\nkey Enter\nkey Ctrl+V\nkey Ctrl+V\n");
  EXPECT_EQ(Text(), "0123456789a\n");
  Expect_Filler_Intact();
  Edit("key Ctrl+A\nkey Backspace\nkey Ctrl+V\nkey Enter\n");
  EXPECT_EQ(Text(), std::string(11, 'p') + "\n");
  Expect_Filler_Intact();
}

TEST_F(TextBoxTest, LineStartsBreakAtLineEndsBlanksAndOverflow) {
  struct Case {
    const char *text;
    int width;
    std::vector<int> starts;
  };
  const Case cases[] = {
      {"\n", 200, {0, 1}},
      {"ab\n\ncd\n", 200, {0, 3, 4, 7}},
      // Broken after the last blank before the overflowing character.
      {"eins zwei drei\n", Width("eins zwei d") - 1 + 20, {0, 10, 15}},
      // A word longer than the box breaks at the character that overflows.
      {"mmmmmmmmmmmmmm\n", Width("mmmmm") + 20, {0, 5, 10, 15}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Make(c.text, 100);
    EXPECT_EQ(Build_Text_Box_Line_Starts(item.edit_state, c.width),
              static_cast<int>(c.starts.size()));
    EXPECT_EQ(Line_Offsets(item.edit_state), c.starts);
  }
  // The table grows to four times its room when full.
  std::string many;
  for (int i = 0; i < 120; i++) many += "x\n";
  Make(many.c_str(), 250);
  EXPECT_EQ(Build_Text_Box_Line_Starts(item.edit_state, 200), 121);
  EXPECT_EQ(item.edit_state->line_capacity, 200);
  EXPECT_EQ(item.edit_state->line_starts[120], storage + 240);
}

TEST_F(TextBoxTest, DrawingShowsFrameBackgroundTextAndScrolledLines) {
  Make("ab\ncd\nef\ngh\nij\nkl\nmn\nop\n", 100);
  pxFgc(Nearest_RGB_Color(10, 20, 30));
  pxRect(0, 0, 1023, 767);
  Draw_Text_Box_Content(&item, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
  EXPECT_EQ(item.edit_state->shown_lines, 5);
  EXPECT_EQ(item.edit_state->line_count, 9);
  EXPECT_EQ(Zek_Frame_Pixel(BOX_X2 - 2, BOX_Y2 - 2), 0xFFFFFF); // inside filled
  EXPECT_EQ(Zek_Frame_Pixel(BOX_X1 - 1, BOX_Y1), 0x0A141E);     // outside untouched
  // The dotted frame: black dots on the border.
  int black = 0;
  for (int x = BOX_X1; x <= BOX_X2; x++) black += Zek_Frame_Pixel(x, BOX_Y1) == 0;
  EXPECT_GT(black, 50);
  EXPECT_LT(black, 151);
  // Text pixels only on the shown lines' rows (lines 0 .. 5).
  auto ink_in_rows = [](int top, int bottom) {
    int ink = 0;
    for (int y = top; y <= bottom; y++)
      for (int x = BOX_X1 + 7; x < BOX_X1 + 40; x++) ink += Zek_Frame_Pixel(x, y) != 0xFFFFFF;
    return ink;
  };
  EXPECT_GT(ink_in_rows(BOX_Y1 + 6, BOX_Y1 + 18), 0);
  EXPECT_GT(ink_in_rows(BOX_Y1 + 6 + 5 * 14, BOX_Y1 + 18 + 5 * 14), 0);
  // A disabled box is framed in grey.
  int enabled = 0;
  item.enabled = &enabled;
  Draw_Text_Box_Content(&item, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
  int grey = 0;
  for (int x = BOX_X1; x <= BOX_X2; x++) grey += Zek_Frame_Pixel(x, BOX_Y1) == 0xBEBEBE;
  EXPECT_GT(grey, 50);
}

TEST_F(TextBoxTest, SelectionIsUnderlaidAndScrollingFollowsTheCursor) {
  Make("ab\ncd\nef\ngh\nij\nkl\nmn\nop\n", 100);
  Text_Box_Edit_State *s = item.edit_state;
  s->selection_low = storage;
  s->selection_high = storage + 2;
  Draw_Text_Box_Content(&item, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
  EXPECT_EQ(Zek_Frame_Pixel(BOX_X1 + 8, BOX_Y1 + 16 + 1), 0x99B4D1);
  EXPECT_EQ(Zek_Frame_Pixel(BOX_X1 + 8, BOX_Y1 + 16 + 14 + 1), 0xFFFFFF);
  // Moving down past the shown lines scrolls; the end of editing scrolls back.
  Edit("key 373\ntext \"X\"\n");
  EXPECT_EQ(Text(), "ab\ncd\nef\ngh\nij\nkl\nmn\nopX\n");
  EXPECT_EQ(s->first_line, 0);
  Edit("wheel -1\nwheel -1\nwheel -1\nwheel -1\ntext \"Y\"\n");
  EXPECT_EQ(Text(), "ab\ncd\nYef\ngh\nij\nkl\nmn\nopX\n");
}

} // namespace
