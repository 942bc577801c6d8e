// Short edits of numbers and texts, driven by the event script: the keys
// that end them, what they store, the limits of the text and what the box
// shows while it scrolls.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modal_test_util.h"
#include "platform/orvantwin/zekinput_int.h"

namespace {

class ShortEditTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Set_Short_Edit_Text_Scrollmode(0);
    LAST_SHEET_EDIT_KEY = 0;
  }
};

struct Float_Case {
  const char *name;
  double initial;
  const char *script;
  int result;
  double value;
  int key;
};

TEST_F(ShortEditTest, FloatEndsAsTheKeysSayAndStoresOnlyNumbers) {
  const Float_Case cases[] = {
      {"enter", 3.0, "text \"12.5\"\nkey Enter\n", 1, 12.5, ZEK_KEY_ENTER},
      {"tab", 3.0, "text \"12.5\"\nkey Tab\n", 1, 12.5, ZEK_KEY_TAB},
      {"esc keeps", 3.0, "text \"12.5\"\nkey Esc\n", 0, 3.0, ZEK_KEY_ESC},
      {"down stores", 3.0, "text \"7\"\nkey Down\n", 0, 7.0, ZEK_KEY_DOWN},
      {"up stores", 3.0, "text \"-7\"\nkey Up\n", 0, -7.0, ZEK_KEY_UP},
      {"click outside", 3.0, "text \"8\"\nclick 600 500\n", 0, 8.0, 0},
      // A text that is no number is refused (see below): no confirmation.
      {"no number", 3.0, "text \"12a\"\nkey Enter\n", 0, 3.0, ZEK_KEY_ENTER},
      {"emptied", 3.0, "key Backspace\nkey Enter\n", 0, 3.0, ZEK_KEY_ENTER},
      {"decimal comma", 3.0, "text \"12,5\"\nkey Enter\n", 1, 12.5, ZEK_KEY_ENTER},
      {"exponent", 3.0, "text \"1.5e3\"\nkey Enter\n", 1, 1500.0, ZEK_KEY_ENTER},
      {"edited at the end", 3.0, "key End\nkey Backspace\ntext \"7\"\nkey Enter\n", 1, 3.07,
       ZEK_KEY_ENTER},
      // An untouched text keeps the exact value, not the shown rounding.
      {"untouched", 1.23456, "key Enter\n", 1, 1.23456, ZEK_KEY_ENTER},
  };
  for (const Float_Case &c : cases) {
    SCOPED_TRACE(c.name);
    Zek_Load_Event_Script_Text(c.script);
    double value = c.initial;
    LAST_SHEET_EDIT_KEY = -1;
    EXPECT_EQ(Short_Edit_Float(100, 200, "%5.2f", &value), c.result);
    EXPECT_DOUBLE_EQ(value, c.value);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key);
  }
}

// A typed text that is no number, left with Tab or Enter or a move, is
// refused with a message that names the field, the text and the old value,
// which stays; the edit gives 0, so that no next field is edited.
TEST_F(ShortEditTest, TextThatIsNoNumberIsRefusedWithAMessage) {
  const struct {
    const char *typed, *name, *message;
  } cases[] = {
      {"1.000,5", "Blechdicke t",
       "Blechdicke t: \"1.000,5\" ist keine Zahl.\nDer bisherige Wert 12.50 bleibt."},
      {"1,5,5", "Randabstand e1",
       "Randabstand e1: \"1,5,5\" ist keine Zahl.\nDer bisherige Wert 12.50 bleibt."},
      // "ä" as the script has it (UTF-8); code page 850 in the program.
      {"\xC3\xA4", nullptr, "Eingabe: \"\x84\" ist keine Zahl.\nDer bisherige Wert 12.50 bleibt."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    for (const char *end : {"key Tab\n", "key Down\n"}) {
      ZekClearMessageLog();
      Zek_Load_Event_Script_Text((std::string("text \"") + c.typed + "\"\n" + end).c_str());
      double value = 12.5;
      Set_Short_Edit_Float_Name(c.name);
      EXPECT_EQ(Short_Edit_Float(100, 200, "%5.2f", &value), 0);
      EXPECT_DOUBLE_EQ(value, 12.5);
      EXPECT_STREQ(ZekGetMessageLog(), c.message);
    }
  }
  // The name is for one edit only; a number is taken without a word.
  ZekClearMessageLog();
  Zek_Load_Event_Script_Text("text \"1,5\"\nkey Tab\n");
  double value = 12.5;
  EXPECT_EQ(Short_Edit_Float(100, 200, "%5.2f", &value), 1);
  EXPECT_DOUBLE_EQ(value, 1.5);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  Zek_Load_Event_Script_Text("text \"x\"\nkey Tab\n");
  EXPECT_EQ(Short_Edit_Float(100, 200, "%5.2f", &value), 0);
  EXPECT_STREQ(ZekGetMessageLog(),
               "Eingabe: \"x\" ist keine Zahl.\nDer bisherige Wert 1.50 bleibt.");
}

// A typed number that the field does not take (not whole in a count
// field, beyond its range, longer in the field's format than the field
// shows) is refused as a text that is no number is: a message names the
// field and the text (the value and the bound), the old value stays, and
// the edit gives 0. The rules hold for one edit only.
TEST_F(ShortEditTest, NumbersTheFieldDoesNotTakeAreRefusedWithAMessage) {
  Short_Edit_Float_Rules count = {};
  count.shown = 6;
  count.whole = 1;
  count.bounded = 1;
  count.low = 1;
  count.high = 20;
  Short_Edit_Float_Rules length = {};
  length.shown = 6;
  const struct {
    const char *typed;
    const Short_Edit_Float_Rules &rules;
    const char *format, *name;
    int result;
    double value;
    const char *message;
  } cases[] = {
      {"1.5", count, "%6.0f", "Anzahl n", 0, 4,
       "Anzahl n: \"1.5\" ist keine ganze Zahl.\nDer bisherige Wert 4 bleibt."},
      {"2,95", count, "%6.0f", "Anzahl n", 0, 4,
       "Anzahl n: \"2,95\" ist keine ganze Zahl.\nDer bisherige Wert 4 bleibt."},
      {"5,0", count, "%6.0f", "Anzahl n", 1, 5, ""},
      {"25", count, "%6.0f", "Anzahl n", 0, 4,
       "Anzahl n = 25 > max 20\nDer bisherige Wert 4 bleibt."},
      {"0", count, "%6.0f", nullptr, 0, 4, "Eingabe = 0 < min 1\nDer bisherige Wert 4 bleibt."},
      {"1234567", length, "%6.1f", "Blechdicke tp", 0, 4,
       "Blechdicke tp: \"1234567\" passt nicht in das Feld (höchstens 6 Stellen).\n"
       "Der bisherige Wert 4.0 bleibt."},
      {"1e308", length, "%6.1f", "Blechdicke tp", 0, 4,
       "Blechdicke tp: \"1e308\" passt nicht in das Feld (höchstens 6 Stellen).\n"
       "Der bisherige Wert 4.0 bleibt."},
      {"-999.95", length, "%6.1f", "Blechdicke tp", 0, 4,
       "Blechdicke tp: \"-999.95\" passt nicht in das Feld (höchstens 6 Stellen).\n"
       "Der bisherige Wert 4.0 bleibt."},
      {"9999.94", length, "%6.1f", "Blechdicke tp", 1, 9999.94, ""},
      {"-999.9", length, "%6.1f", "Blechdicke tp", 1, -999.9, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    ZekClearMessageLog();
    Zek_Load_Event_Script_Text((std::string("text \"") + c.typed + "\"\nkey Tab\n").c_str());
    double value = 4;
    Set_Short_Edit_Float_Name(c.name);
    Set_Short_Edit_Float_Rules(&c.rules);
    EXPECT_EQ(Short_Edit_Float(100, 200, c.format, &value), c.result);
    EXPECT_DOUBLE_EQ(value, c.value);
    EXPECT_STREQ(ZekGetMessageLog(), c.message);
  }
  // The next edit takes any number, and a field left untouched keeps what
  // it holds.
  ZekClearMessageLog();
  double value = 4;
  Zek_Load_Event_Script_Text("text \"1234567.5\"\nkey Tab\n");
  EXPECT_EQ(Short_Edit_Float(100, 200, "%6.0f", &value), 1);
  EXPECT_DOUBLE_EQ(value, 1234567.5);
  Set_Short_Edit_Float_Rules(&count);
  Zek_Load_Event_Script_Text("key Tab\n");
  EXPECT_EQ(Short_Edit_Float(100, 200, "%6.0f", &value), 1);
  EXPECT_DOUBLE_EQ(value, 1234567.5);
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(ShortEditTest, KeysAfterTheEndStayPendingAndTheScreenComesBack) {
  const std::string before = Frame_Region(90, 190, 200, 230);
  Zek_Load_Event_Script_Text("text \"5\"\nkey Enter\nkey 'x'\n");
  double value = 1.0;
  EXPECT_EQ(Short_Edit_Float(100, 200, "%5.2f", &value), 1);
  EXPECT_DOUBLE_EQ(value, 5.0);
  EXPECT_EQ(hitkey(), 'x');
  EXPECT_EQ(Frame_Region(90, 190, 200, 230), before);
}

TEST_F(ShortEditTest, FloatWithoutFrameChangesNothing) {
  Exit_Grafik_Mode();
  double value = 2.5;
  EXPECT_EQ(Short_Edit_Float(10, 10, "%5.2f", &value), 0);
  EXPECT_EQ(Short_Edit_Float(10, 10, "%5.2f", nullptr), 0);
  EXPECT_DOUBLE_EQ(value, 2.5);
}

TEST(ZekFormatDouble, BadFormatsFallBackToTheGeneralOne) {
  char out[32];
  EXPECT_EQ(Zek_Format_Double(out, sizeof out, "%5.2f m", 1.5), 7);
  EXPECT_STREQ(out, " 1.50 m");
  EXPECT_EQ(Zek_Format_Double(out, sizeof out, "%d", 1.5), 3);
  EXPECT_STREQ(out, "1.5");
  Zek_Format_Double(out, sizeof out, "%s", 2.0);
  EXPECT_STREQ(out, "2");
  Zek_Format_Double(out, sizeof out, "%f %f", 2.0);
  EXPECT_STREQ(out, "2");
  Zek_Format_Double(out, sizeof out, "100%% %.0f", 2.0);
  EXPECT_STREQ(out, "100% 2");
  EXPECT_EQ(Zek_Format_Double(out, 4, "%f", 12345.0), 3);
  EXPECT_STREQ(out, "123");
}

struct Text_Case {
  const char *name;
  const char *script;
  const char *text;
  int result;
  int key;
};

TEST_F(ShortEditTest, TextKeysEditAtTheCursor) {
  const Text_Case cases[] = {
      {"typing replaces the marked text", "text \"xy\"\nkey Enter\n", "xy", 1, ZEK_KEY_ENTER},
      {"backspace clears the marked text", "key Backspace\nkey Enter\n", "", 1, ZEK_KEY_ENTER},
      {"home delete", "key Home\nkey Delete\nkey Enter\n", "bcdef", 1, ZEK_KEY_ENTER},
      {"end backspace", "key End\nkey Backspace\nkey Tab\n", "abcde", 1, ZEK_KEY_TAB},
      {"home right backspace", "key Home\nkey Right\nkey Backspace\nkey Enter\n", "bcdef", 1,
       ZEK_KEY_ENTER},
      {"left goes to the start", "key Left\ntext \"X\"\nkey Enter\n", "Xabcdef", 1, ZEK_KEY_ENTER},
      {"right goes to the end", "key Right\ntext \"X\"\nkey Enter\n", "abcdefX", 1, ZEK_KEY_ENTER},
      {"end left insert", "key End\nkey Left\nkey Left\ntext \"X\"\nkey Enter\n", "abcdXef", 1,
       ZEK_KEY_ENTER},
      {"delete at the end", "key End\nkey Delete\nkey Enter\n", "abcdef", 1, ZEK_KEY_ENTER},
      {"backspace at the start", "key Home\nkey Backspace\nkey Enter\n", "abcdef", 1,
       ZEK_KEY_ENTER},
      // Scripts are UTF-8; the program gets code page 850 ("\x84" is "ä").
      {"code page 850", "key End\ntext \"\xc3\xa4\"\nkey Enter\n", "abcdef\x84", 1, ZEK_KEY_ENTER},
      // A click in the box puts the cursor before the third character.
      {"click in the box", "click 124 210\ntext \"X\"\nkey Enter\n", "abXcdef", 1, ZEK_KEY_ENTER},
      {"esc restores", "text \"zz\"\nkey Esc\n", "abcdef", 0, ZEK_KEY_ESC},
      {"down stores", "key End\ntext \"g\"\nkey Down\n", "abcdefg", 0, ZEK_KEY_DOWN},
      {"click outside stores", "key End\ntext \"g\"\nclick 10 10\n", "abcdefg", 0, 0},
  };
  for (const Text_Case &c : cases) {
    SCOPED_TRACE(c.name);
    Zek_Load_Event_Script_Text(c.script);
    char buffer[11] = "abcdef";
    LAST_SHEET_EDIT_KEY = -1;
    EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 10, 0), c.result);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key);
  }
}

TEST_F(ShortEditTest, TextStopsAtTheShownLengthWithoutScrollMode) {
  Zek_Load_Event_Script_Text("text \"abcdefg\"\nkey Enter\n");
  char buffer[12];
  std::memset(buffer, '#', sizeof buffer);
  buffer[0] = '\0';
  EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 4, 0), 1);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(std::string(buffer + 5, 7), "#######");
}

TEST_F(ShortEditTest, ScrollModeTakesTheEditableLengthForOneEditOnly) {
  Set_Short_Edit_Text_Scrollmode(8);
  Zek_Load_Event_Script_Text("text \"abcdefghijk\"\nkey Enter\n");
  char buffer[12];
  std::memset(buffer, '#', sizeof buffer);
  buffer[0] = '\0';
  EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 4, 0), 1);
  EXPECT_STREQ(buffer, "abcdefgh");
  EXPECT_EQ(std::string(buffer + 9, 3), "###");

  Zek_Load_Event_Script_Text("key Backspace\ntext \"abcdefghijk\"\nkey Enter\n");
  EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 4, 0), 1);
  EXPECT_STREQ(buffer, "abcd");
}

TEST_F(ShortEditTest, ALongerTextOnlyShrinks) {
  // Without the scroll mode the buffer may be as short as the text: typing
  // into an over-long text adds nothing, deleting works.
  char buffer[9] = "abcdefgh";
  Zek_Load_Event_Script_Text("key End\ntext \"xy\"\nkey Backspace\nkey Enter\n");
  EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 4, 0), 1);
  EXPECT_STREQ(buffer, "abcdefg");
}

TEST_F(ShortEditTest, ScrolledTextShowsItsEndInTheSameBox) {
  Temp_Dir dir;
  const std::string scrolled = dir.file("scrolled.png");
  const std::string direct = dir.file("direct.png");
  // The box of 4 cells: from x 100 to 100 + 16 + 4 * 8 - 1 = 147.
  const int x1 = 95, y1 = 195, x2 = 160, y2 = 225;

  Set_Short_Edit_Text_Scrollmode(8);
  char buffer[9] = "";
  Zek_Load_Event_Script_Text(("text \"abcdefgh\"\npng " + scrolled + "\nkey Enter\n").c_str());
  EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 4, 0), 1);
  EXPECT_STREQ(buffer, "abcdefgh");

  char tail[5] = "efgh";
  Zek_Load_Event_Script_Text(("key End\npng " + direct + "\nkey Esc\n").c_str());
  EXPECT_EQ(Short_Edit_Text(100, 200, tail, 4, 0), 0);

  const std::string a = Png_Region(scrolled, x1, y1, x2, y2);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, Png_Region(direct, x1, y1, x2, y2));
  // The box ends at its fourth cell: black frame there, the window colour
  // beyond.
  EXPECT_EQ(Png_Region(scrolled, 147, 210, 148, 210),
            std::to_string(0x000000) + "," + std::to_string(0xD4D0C8) + ",");
}

// A blank-padded text (a record field) is edited as the text it holds: it
// starts marked as a whole, End goes behind its last character, and the
// text stored is the text typed, padded to the old length again.
TEST_F(ShortEditTest, APaddedTextIsEditedWithoutItsTrailingBlanks) {
  Temp_Dir dir;
  const std::string marked = dir.file("marked.png");
  const std::string padded = "HE340A" + std::string(33, ' ');
  std::string backspaces;
  for (int k = 0; k < 6; k++) backspaces += "key Backspace\n";
  const struct {
    const char *name;
    std::string script, text;
    int result;
  } cases[] = {
      {"End, six Backspaces, typed",
       "png " + marked + "\nkey End\n" + backspaces + "text \"HE300A\"\nkey Tab\n",
       "HE300A" + std::string(33, ' '), 1},
      {"End, typed behind the name", "key End\ntext \"X\"\nkey Tab\n",
       "HE340AX" + std::string(32, ' '), 1},
      {"typed over the marked name", "text \"IPE200\"\nkey Down\n", "IPE200" + std::string(33, ' '),
       0},
      {"Esc keeps the padding", "text \"IPE200\"\nkey Esc\n", padded, 0},
      {"emptied", "key Backspace\nkey Enter\n", std::string(39, ' '), 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Zek_Load_Event_Script_Text(c.script.c_str());
    char buffer[40];
    std::memcpy(buffer, padded.c_str(), sizeof buffer);
    Set_Short_Edit_Text_Scrollmode(39);
    EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 26, 0), c.result);
    EXPECT_EQ(std::string(buffer), c.text);
  }
  // The mark covers the six characters of the name from the box's first
  // cell (the text 8 px right of the box, cells of 8 px), in the mark's
  // blue, the rest of the box white (a row above the letters).
  const long blue = 0x005096, white = 0xFFFFFF;
  EXPECT_EQ(Png_Region(marked, 108, 203, 108, 203), std::to_string(blue) + ",");
  EXPECT_EQ(Png_Region(marked, 155, 203, 155, 203), std::to_string(blue) + ",");
  EXPECT_EQ(Png_Region(marked, 156, 203, 200, 203), [&] {
    std::string row;
    for (int x = 156; x <= 200; x++) row += std::to_string(white) + ",";
    return row;
  }());
}

TEST_F(ShortEditTest, TextWithoutRoomOrBufferReturnsAtOnce) {
  char buffer[4] = "ab";
  LAST_SHEET_EDIT_KEY = -1;
  EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 0, 0), 0);
  EXPECT_EQ(Short_Edit_Text(100, 200, nullptr, 4, 0), 0);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
}

TEST_F(ShortEditTest, StopRequestEndsTheEditKeepingTheOldText) {
  Zek_Load_Event_Script_Text("text \"zz\"\n");
  Zek_Set_Stop_State(1);
  char buffer[8] = "abc";
  EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 6, 0), 0);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
  Zek_Set_Stop_State(0);
}

} // namespace
