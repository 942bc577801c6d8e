// Events of scrollable view areas: settings, hint box, clicks, hover waits,
// chained field edits and the choice popup, driven headless by scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "tests/widgets/sheet_area_test_util.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

// A full-screen sheet with one view area whose window is (100, 100)-(600, 500).
class View_Area_Event_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    area_ = Open_Sheet_With_Area(100, 100, 600, 500);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    Close_Sheet_With_Area(area_);
    Modal_Test::TearDown();
  }
  void Start() {
    Finish_Scrollable_View_Area(area_);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
  }
  // Takes the script's first message, as the sheet would have before
  // reporting the event of the area.
  static void Take(int mask) {
    ZekMessage m;
    InitZekMessage(&m);
    GetZekMessage(mask, &m);
  }
  // Writes the settings and reads them afresh.
  void Use_Settings(const char *break_key, const char *ok, const char *help, const char *jump) {
    const char *values[4] = {break_key, ok, help, jump};
    const char *names[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                            "UseSheetJumpShortKey"};
    for (int k = 0; k < 4; k++) ASSERT_EQ(Zek_Set_User_String(names[k], values[k]), 1);
    Reset_Scrollable_View_Area_Settings();
    Read_Scrollable_View_Area_Settings();
  }
  Temp_Dir dram_;
  Scoped_Env dram_env_{"DRAM", dram_.path().c_str()};
  int area_ = -1;
};

std::vector<int> Calls_Int;
std::vector<double> Calls_Number;
void Record_Int(int value, double *) {
  Calls_Int.push_back(value);
}
void Record_Number(int, double *number) {
  Calls_Number.push_back(*number);
}

TEST_F(View_Area_Event_Test, SettingsParseOneIntegerAndAreReadOnce) {
  struct Case {
    const char *text;
    int expected;
  };
  const Case cases[] = {{"1", 1}, {"-2", -2}, {"abc", 0}, {"", 0}, {"5 junk", 5}, {" 12", 12}};
  for (const Case &c : cases) {
    Use_Settings(c.text, "0", "0", "0");
    EXPECT_EQ(Get_Scrollable_View_Area_Setting(SVA_SETTING_BREAK), c.expected) << c.text;
  }
  Use_Settings("0", "3", "0", "1");
  EXPECT_EQ(Get_Scrollable_View_Area_Setting(SVA_SETTING_OK), 3);
  EXPECT_EQ(Get_Scrollable_View_Area_Setting(SVA_SETTING_JUMP), 1);
  EXPECT_EQ(Get_Scrollable_View_Area_Setting(SVA_SETTING_COUNT), 0);
  // A second read keeps what the first one found.
  ASSERT_EQ(Zek_Set_User_String("UseSheetOkShortKey", "9"), 1);
  Read_Scrollable_View_Area_Settings();
  EXPECT_EQ(Get_Scrollable_View_Area_Setting(SVA_SETTING_OK), 3);
}

TEST_F(View_Area_Event_Test, HintBoxStaysInsideScreenAndRestoresIt) {
  Start();
  Zek_Load_Event_Script_Text("move 1000 750\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  const std::string before = Frame_Region(900, 700, 1023, 767);
  Show_Hint_Text("Erste Zeile\nzweite", 1);
  // Moved left and up so that it ends 9 px inside the right and bottom edges.
  EXPECT_EQ(Zek_Frame_Pixel(1014, 758), 0x000000);
  EXPECT_EQ(Zek_Frame_Pixel(1013, 757), 0xFFFFFF);
  EXPECT_NE(Zek_Frame_Pixel(1015, 758), 0x000000);
  // Two lines of font 4096 (15 px) + 5: the top edge lies 34 px above the bottom one.
  EXPECT_EQ(Zek_Frame_Pixel(1010, 758 - 34), 0x000000);
  EXPECT_NE(Zek_Frame_Pixel(1010, 758 - 35), 0x000000);
  Show_Hint_Text(nullptr, 0);
  EXPECT_EQ(Frame_Region(900, 700, 1023, 767), before);
}

TEST_F(View_Area_Event_Test, ClicksOnCheckBoxRadioAndClickArea) {
  int check = 0, radio = 0, target = -1, off = 0, disabled_check = 0;
  Add_Check_Box_to_Scrollable_View_Area(area_, 50, 50, "Box", ZEK_FONT_NORMAL, 0, &check, nullptr);
  Set_Item_Change_Function(area_, Record_Int);
  Add_Check_Box_to_Scrollable_View_Area(area_, 50, 80, "Aus", ZEK_FONT_NORMAL, 0, &disabled_check,
                                        &off);
  Add_Radio_Button_to_Scrollable_View_Area(area_, 50, 110, "Zwei", ZEK_FONT_NORMAL, 0, 2, &radio,
                                           nullptr);
  Add_Click_Area_to_Scrollable_View_Area(area_, 300, 200, 350, 250, 7, &target);
  Start();
  Calls_Int.clear();
  struct Case {
    int x, y, expected;
  };
  // Screen = content + 100; the check box is hit from x - 20 on.
  const Case cases[] = {{130, 145, 1}, {155, 152, 1}, {135, 175, 0}, {140, 205, 1},
                        {420, 320, 1}, {500, 450, 0}, {129, 145, 0}};
  for (const Case &c : cases) {
    const std::string script = "press " + std::to_string(c.x) + " " + std::to_string(c.y) +
                               "\nrelease " + std::to_string(c.x) + " " + std::to_string(c.y) +
                               "\n";
    Zek_Load_Event_Script_Text(script.c_str());
    Take(ZEK_MSG_LEFT_DOWN);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(M_LEFT, 0);
  }
  EXPECT_EQ(check, 0); // toggled twice
  EXPECT_EQ(Calls_Int, (std::vector<int>{1, 0}));
  EXPECT_EQ(disabled_check, 0);
  EXPECT_EQ(radio, 2);
  EXPECT_EQ(target, 7);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(-1), 0);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(20), 0);
}

TEST_F(View_Area_Event_Test, EscWithBreakSettingOverClickAreaEndsWaitAndStaysPending) {
  Use_Settings("1", "0", "0", "0");
  int target = 0;
  Add_Click_Area_to_Scrollable_View_Area(area_, 100, 100, 200, 200, 4, &target);
  Set_Click_Area_Hint(area_, "Hinweis", ZEK_FONT_NORMAL, 0, 0);
  Set_Click_Area_Cursor(area_, ZEK_CURSOR_HAND);
  Start();
  const std::string before = Frame_Region(240, 240, 340, 300);
  Zek_Load_Event_Script_Text("move 250 250\nkey Esc\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 0);
  EXPECT_EQ(hitkey(), ZEK_KEY_ESC);
  EXPECT_EQ(target, 0);
  // The hint is gone again and the cursor reset.
  EXPECT_EQ(Frame_Region(240, 240, 340, 300), before);
  EXPECT_EQ(setMouseCursor(0), 0);
}

TEST_F(View_Area_Event_Test, OnlyJumpSettingLetsNoKeyEndTheWait) {
  Use_Settings("0", "0", "0", "1");
  int target = 0;
  Add_Click_Area_to_Scrollable_View_Area(area_, 100, 100, 200, 200, 4, &target);
  Set_Click_Area_Hint(area_, "Hinweis", ZEK_FONT_NORMAL, 0, 0);
  Start();
  Zek_Load_Event_Script_Text("move 250 250\nkey Esc\nkey Enter\nkey F1\nmove 400 400\n"
                             "move 20 20\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 0);
  // Only leaving the window ended it; the keys are all still pending.
  EXPECT_EQ(M_XPOS, 20);
  EXPECT_EQ(getkey(), ZEK_KEY_ESC);
  EXPECT_EQ(getkey(), ZEK_KEY_ENTER);
  EXPECT_EQ(getkey(), ZEK_KEY_F1);
}

void Clamp_To_Ten(int, double *number) {
  Calls_Number.push_back(*number);
  if (*number > 10) *number = 10;
}

TEST_F(View_Area_Event_Test, ConfirmedEditsRunOnToTheLastField) {
  double a = 1, b = 2, c = 3;
  int disabled = 0;
  char skipped[] = "nie";
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 50, &a, "%6.2f", ZEK_FONT_NORMAL, 0, nullptr);
  Set_Item_Change_Function(area_, Record_Number);
  Add_Text_Field_to_Scrollable_View_Area(area_, 50, 80, skipped, ZEK_FONT_NORMAL, 0, &disabled);
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 110, &b, "%6.2f", ZEK_FONT_NORMAL, 0, nullptr);
  Set_Item_Change_Function(area_, Clamp_To_Ten);
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 140, &c, "%6.2f", ZEK_FONT_NORMAL, 0, nullptr);
  Set_Item_Change_Function(area_, Record_Number);
  Start();
  Calls_Number.clear();
  Zek_Load_Event_Script_Text("press 160 146\nrelease 160 146\nwait 20\ntext \"5\"\nkey Enter\n"
                             "text \"42\"\nkey Tab\ntext \"7.5\"\nkey Enter\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_DOUBLE_EQ(a, 5);
  EXPECT_DOUBLE_EQ(b, 10);
  EXPECT_DOUBLE_EQ(c, 7.5);
  EXPECT_EQ(Calls_Number, (std::vector<double>{5, 42, 7.5}));
  EXPECT_STREQ(skipped, "nie");
  EXPECT_EQ(hitkey(), -1);
}

TEST_F(View_Area_Event_Test, LeavingAnEditWithDownStopsTheChain) {
  double a = 1, b = 2;
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 50, &a, "%6.2f", ZEK_FONT_NORMAL, 0, nullptr);
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 110, &b, "%6.2f", ZEK_FONT_NORMAL, 0, nullptr);
  Start();
  Zek_Load_Event_Script_Text("press 160 146\nrelease 160 146\nwait 20\ntext \"3\"\nkey Down\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_DOUBLE_EQ(a, 3);
  EXPECT_DOUBLE_EQ(b, 2);
}

// Keys typed at once after the click, before the script's (or the user's)
// hand has come to rest, are the field's; keys typed before the click are
// not.
TEST_F(View_Area_Event_Test, KeysTypedAtOnceAfterAClickReachTheField) {
  double a = 1, b = 2;
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 50, &a, "%6.2f", ZEK_FONT_NORMAL, 0, nullptr);
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 110, &b, "%6.2f", ZEK_FONT_NORMAL, 0, nullptr);
  Start();
  Zek_Load_Event_Script_Text("press 160 146\ntext \"4\"\nrelease 160 146\ntext \"5\"\nkey Down\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_DOUBLE_EQ(a, 45) << "typed while held and after the release";
  Zek_Load_Event_Script_Text("text \"9\"\nclick 160 206\ntext \"7\"\nkey Down\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_DOUBLE_EQ(b, 7) << "the 9 came before the click";
}

// A typed text that is no number, a typed value beyond a field's bounds,
// a count that is not whole and a number longer than the field shows are
// refused with a message naming the field (by its bounds, else by its
// line: the first text and the symbol with its subscript) and the text or
// the value and the bound; the old value stays and no next field is edited.
TEST_F(View_Area_Event_Test, TextsThatAreNoNumberAndValuesBeyondTheBoundsAreRefused) {
  double edge = 42.5, rows = 3, after = 7;
  Add_Text_to_Scrollable_View_Area(area_, 10, 50, "Randabstand", ZEK_FONT_NORMAL, 0, 0);
  Add_Text_to_Scrollable_View_Area(area_, 100, 50, "e", ZEK_FONT_NORMAL, 0, 0);
  Add_Text_to_Scrollable_View_Area(area_, 108, 52, "1", ZEK_FONT_SMALL, 0, 0);
  Add_Float_Field_to_Scrollable_View_Area(area_, 130, 50, &edge, "%6.1f", ZEK_FONT_NORMAL, 0,
                                          nullptr);
  Add_Text_to_Scrollable_View_Area(area_, 200, 50, "mm", ZEK_FONT_NORMAL, 0, 0);
  Add_Text_to_Scrollable_View_Area(area_, 10, 110, "Anzahl", ZEK_FONT_NORMAL, 0, 0);
  Add_Float_Field_to_Scrollable_View_Area(area_, 130, 110, &rows, "%6.0f", ZEK_FONT_NORMAL, 0,
                                          nullptr);
  Set_Item_Count_Bounds(area_, "Anzahl der Schraubenreihen n", 1, 20);
  Add_Float_Field_to_Scrollable_View_Area(area_, 130, 170, &after, "%6.0f", ZEK_FONT_NORMAL, 0,
                                          nullptr);
  Start();
  const struct {
    const char *script;
    const char *message;
  } cases[] = {
      {"click 240 146\ntext \"1.000,5\"\nkey Tab\ntext \"9\"\nkey Enter\n",
       "Randabstand e1: \"1.000,5\" ist keine Zahl.\nDer bisherige Wert 42.5 bleibt."},
      {"click 240 146\ntext \"1,5,5\"\nkey Tab\ntext \"9\"\nkey Enter\n",
       "Randabstand e1: \"1,5,5\" ist keine Zahl.\nDer bisherige Wert 42.5 bleibt."},
      {"click 240 206\ntext \"\xC3\xA4\"\nkey Tab\ntext \"9\"\nkey Enter\n",
       "Anzahl der Schraubenreihen n: \"\x84\" ist keine Zahl.\nDer bisherige Wert 3 bleibt."},
      {"click 240 206\ntext \"1999\"\nkey Tab\ntext \"9\"\nkey Enter\n",
       "Anzahl der Schraubenreihen n = 1999 > max 20\nDer bisherige Wert 3 bleibt."},
      {"click 240 206\ntext \"0\"\nkey Down\n",
       "Anzahl der Schraubenreihen n = 0 < min 1\nDer bisherige Wert 3 bleibt."},
      {"click 240 206\ntext \"1.5\"\nkey Tab\ntext \"9\"\nkey Enter\n",
       "Anzahl der Schraubenreihen n: \"1.5\" ist keine ganze Zahl.\nDer bisherige Wert 3 bleibt."},
      // "%6.1f" shows six characters.
      {"click 240 146\ntext \"1234567\"\nkey Tab\ntext \"9\"\nkey Enter\n",
       "Randabstand e1: \"1234567\" passt nicht in das Feld (höchstens 6 Stellen).\n"
       "Der bisherige Wert 42.5 bleibt."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.script);
    ZekClearMessageLog();
    Zek_Load_Event_Script_Text(c.script);
    Take(ZEK_MSG_LEFT_DOWN);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
    EXPECT_STREQ(ZekGetMessageLog(), c.message);
    EXPECT_DOUBLE_EQ(edge, 42.5);
    EXPECT_DOUBLE_EQ(rows, 3);
    EXPECT_DOUBLE_EQ(after, 7) << "the refused edit moved on";
    while (hitkey() != -1) getkey();
  }
  // Within the bounds the value is taken without a word, and the edit
  // moves on.
  ZekClearMessageLog();
  Zek_Load_Event_Script_Text("click 240 206\ntext \"20\"\nkey Tab\ntext \"9\"\nkey Enter\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_DOUBLE_EQ(rows, 20);
  EXPECT_DOUBLE_EQ(after, 9);
}

// A check box's label clicks up to its last letter's ink, in the large
// font and in bold (drawn twice, 1 px apart) as in the page font.
TEST_F(View_Area_Event_Test, ACheckBoxLabelClicksUpToItsLastLetter) {
  for (int font : {int(ZEK_FONT_NORMAL), ZEK_STYLE_BOLD | ZEK_FONT_NORMAL, int(ZEK_FONT_LARGE)}) {
    SCOPED_TRACE(font);
    Clear_Scrollable_View_Area(area_);
    int check = 0;
    Add_Check_Box_to_Scrollable_View_Area(area_, 50, 50, "einheitliche Stahlsorte W", font, 0,
                                          &check, nullptr);
    Start();
    const long background = Zek_Frame_Pixel(500, 400);
    int last_ink = -1;
    for (int x = 150; x < 500; x++)
      for (int y = 140; y <= 152; y++)
        if (Zek_Frame_Pixel(x, y) != background) last_ink = x;
    ASSERT_GT(last_ink, 200);
    Zek_Load_Event_Script_Text(("click " + std::to_string(last_ink) + " 146\n").c_str());
    Take(ZEK_MSG_LEFT_DOWN);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
    EXPECT_EQ(check, 1);
  }
}

// The wheel turned while the area waits over its window scrolls it as the
// slider's arrows do (three steps of 10 px a notch), and the turn is
// taken; the items keep their values.
TEST_F(View_Area_Event_Test, TheWheelScrollsTheWindowItWaitsOver) {
  Remove_Scrollable_View_Area(area_);
  area_ = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 1);
  ASSERT_GE(area_, 0);
  int top = 1, bottom = 0;
  Add_Check_Box_to_Scrollable_View_Area(area_, 50, 50, "oben", ZEK_FONT_NORMAL, 0, &top, nullptr);
  Add_Check_Box_to_Scrollable_View_Area(area_, 50, 1200, "unten", ZEK_FONT_NORMAL, 0, &bottom,
                                        nullptr);
  Start();
  Zek_Load_Event_Script_Text("move 300 300\nwheel -2 300 300\nmove 300 310\nwheel -1\n"
                             "move 300 320\nwheel 5 800 300\n");
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 0);
  int sx = -1, sy = -1;
  Inquire_Scrollable_Area_PS(Get_Scrollable_View_Area(area_)->handle, &sx, &sy);
  EXPECT_EQ(sy, 60);
  EXPECT_EQ(M_SCROLL, 0);
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 0);
  Inquire_Scrollable_Area_PS(Get_Scrollable_View_Area(area_)->handle, &sx, &sy);
  EXPECT_EQ(sy, 90) << "a turn without a position, where the pointer is";
  // A turn outside the window ends the wait without moving it.
  Take(ZEK_MSG_MOUSE_MOVE);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 0);
  Inquire_Scrollable_Area_PS(Get_Scrollable_View_Area(area_)->handle, &sx, &sy);
  EXPECT_EQ(sy, 90);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 0);
}

// A double click on an entry of a choice popup: the first press takes the
// entry, the second goes to nobody, not to the check box under the popup.
TEST_F(View_Area_Event_Test, TheSecondPressOfADoubleClickOnAPopupEntryReachesNothing) {
  Scrollable_View_Choice_Entry entries[5];
  std::string names[5];
  for (int k = 0; k < 5; k++) {
    names[k] = "Eintrag " + std::to_string(k);
    entries[k] = {0, names[k].c_str()};
  }
  int current = 0, beneath = 0;
  Add_Choice_Field_to_Scrollable_View_Area(area_, 50, 284, entries, ZEK_FONT_NORMAL, 10, 5,
                                           &current, nullptr);
  // Under the popup's third entry (rows of 13 px from y 389 + 3).
  Add_Check_Box_to_Scrollable_View_Area(area_, 60, 330, "darunter", ZEK_FONT_NORMAL, 0, &beneath,
                                        nullptr);
  Start();
  Zek_Load_Event_Script_Text("click 160 381\nwait 20\nmove 165 424\nclick 165 424\nclick 165 424\n"
                             "wait 600\nclick 700 480\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_EQ(current, 2);
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(M_XPOS, 700);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 0);
  EXPECT_EQ(beneath, 0);
}

// An open choice list (5 rows of 13 px below the field, from y 389) and an
// open picture choice (4 rows of 24 px above its field, up to y 383): a
// press beside the list, after the pointer crossed it, cancels the list and
// reaches nothing else, not the check box beside it, and the pointer stays
// where the user left it; a press on the list takes the entry under the
// pointer, even when a key moved the highlight elsewhere, and the pointer
// goes back onto the field.
TEST_F(View_Area_Event_Test, APressBesideAnOpenListCancelsItAndOneOnItTakesTheEntryThere) {
  Scrollable_View_Choice_Entry entries[5];
  std::string names[5];
  for (int k = 0; k < 5; k++) {
    names[k] = "Eintrag " + std::to_string(k);
    entries[k] = {0, names[k].c_str()};
  }
  const struct {
    const char *name;
    bool picture;
    const char *script;
    int current;    // what the field holds afterwards
    int pointer[2]; // where the pointer is then
  } cases[] = {
      {"choice, beside",
       false,
       "click 160 381\nwait 20\nmove 165 437\nmove 400 437\nclick 400 437\n",
       0,
       {400, 437}},
      {"choice, on entry 3",
       false,
       "click 160 381\nwait 20\nkey Down\nclick 165 437\n",
       3,
       {160, 381}},
      {"pictures, beside",
       true,
       "click 160 395\nwait 20\nmove 160 340\nmove 400 340\nclick 400 340\n",
       0,
       {400, 340}},
      {"pictures, on entry 2",
       true,
       "click 160 395\nwait 20\nkey Down\nclick 160 340\n",
       2,
       {160, 395}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Scrollable_View_Area(area_);
    int current = 0, beside = 0;
    if (c.picture)
      Add_Picture_Choice_to_Scrollable_View_Area(area_, 50, 284, "wahl.bmp", 20, 20, 4, 0, &current,
                                                 nullptr);
    else
      Add_Choice_Field_to_Scrollable_View_Area(area_, 50, 284, entries, ZEK_FONT_NORMAL, 10, 5,
                                               &current, nullptr);
    // Its click area holds the press beside the list.
    Add_Check_Box_to_Scrollable_View_Area(area_, 290, c.picture ? 244 : 341, "daneben",
                                          ZEK_FONT_NORMAL, 0, &beside, nullptr);
    Start();
    Zek_Load_Event_Script_Text((std::string(c.script) + "wait 600\nclick 700 480\n").c_str());
    Take(ZEK_MSG_LEFT_DOWN);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(M_XPOS, c.pointer[0]);
    EXPECT_EQ(M_YPOS, c.pointer[1]);
    // The next press is the click after the pause.
    Take(ZEK_MSG_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 700);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 0);
    EXPECT_EQ(beside, 0);
  }
}

// A choice list that the edit moved on to with Tab does not hold the
// pointer: a press beside it cancels it, and the press comes to the page
// again and acts once where it lands (the check box there).
TEST_F(View_Area_Event_Test, APressBesideAListTheEditMovedOnToActsWhereItLands) {
  Scrollable_View_Choice_Entry entries[5];
  std::string names[5];
  for (int k = 0; k < 5; k++) {
    names[k] = "Eintrag " + std::to_string(k);
    entries[k] = {0, names[k].c_str()};
  }
  double rows = 4;
  int current = 1, elsewhere = 0;
  Add_Float_Field_to_Scrollable_View_Area(area_, 50, 50, &rows, "%6.0f", ZEK_FONT_NORMAL, 0,
                                          nullptr);
  Add_Choice_Field_to_Scrollable_View_Area(area_, 50, 80, entries, ZEK_FONT_NORMAL, 10, 5, &current,
                                           nullptr);
  Add_Check_Box_to_Scrollable_View_Area(area_, 60, 350, "anderswo", ZEK_FONT_NORMAL, 0, &elsewhere,
                                        nullptr);
  Start();
  Zek_Load_Event_Script_Text("press 160 146\nrelease 160 146\nwait 20\ntext \"5\"\nkey Tab\n"
                             "wait 20\nmove 170 446\nclick 170 446\n");
  Take(ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_DOUBLE_EQ(rows, 5);
  EXPECT_EQ(current, 1);
  ZekMessage m;
  InitZekMessage(&m);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_LEFT_DOWN, &m), ZEK_MSG_LEFT_DOWN);
  EXPECT_EQ(M_XPOS, 170);
  EXPECT_EQ(M_YPOS, 446);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_EQ(elsewhere, 1);
  EXPECT_EQ(current, 1);
}

// A choice field of 40 entries at screen y 384: the popup fits neither
// below nor above and opens below with 25 rows and a scroll bar.
class Choice_Popup_Test : public View_Area_Event_Test {
protected:
  void Build(int *current) {
    for (int k = 0; k < 40; k++) {
      names_[k] = "Eintrag " + std::to_string(k);
      entries_[k] = {0, names_[k].c_str()};
    }
    Add_Choice_Field_to_Scrollable_View_Area(area_, 50, 284, entries_, ZEK_FONT_NORMAL, 10, 40,
                                             current, nullptr);
    Set_Item_Change_Function(area_, Record_Int);
    Start();
    Calls_Int.clear();
  }
  int Run(const char *keys) {
    std::string script = std::string("press 160 381\nrelease 160 381\nwait 20\n") + keys;
    Zek_Load_Event_Script_Text(script.c_str());
    Take(ZEK_MSG_LEFT_DOWN);
    return Handle_Scrollable_View_Area_Event(area_);
  }
  std::string names_[40];
  Scrollable_View_Choice_Entry entries_[40];
};

TEST_F(Choice_Popup_Test, UpOnFirstEntryStaysAndEscKeepsCurrent) {
  int current = 0;
  Build(&current);
  EXPECT_EQ(Run("key Up\nkey Enter\n"), 1);
  EXPECT_EQ(current, 0);
  current = 5;
  EXPECT_EQ(Run("key Down\nkey Down\nkey Esc\n"), 1);
  EXPECT_EQ(current, 5);
  EXPECT_EQ(Run("key Down\nkey Down\nkey Enter\n"), 1);
  EXPECT_EQ(current, 7);
  // The change function runs after every popup, cancelled or not.
  EXPECT_EQ(Calls_Int, (std::vector<int>{0, 5, 7}));
}

TEST_F(Choice_Popup_Test, OpensWithScrollBarAndRestoresScreen) {
  int current = 0;
  Build(&current);
  const std::string before = Frame_Region(140, 389, 300, 720);
  const Scrollable_View_Item *field = Get_Scrollable_View_Area(area_)->last_item;
  const int x1 = 150 - 7, x2 = x1 + ((field->x2 + 1) / 2) * 2 + 32 - 1;
  // Popup rows: (384 - 48) / 13 = 25, top y + 5 = 389, bottom 389 + 25 * 13 + 5.
  Temp_Dir png;
  const std::string file = png.file("popup.png");
  const std::string keys = "png " + file + "\nkey Esc\n";
  EXPECT_EQ(Run(keys.c_str()), 1);
  pxQCR(Nearest_Color_Index(201, 237, 237), nullptr, nullptr, nullptr);
  int r, g, b;
  pxQCR(Nearest_Color_Index(201, 237, 237), &r, &g, &b);
  const std::string track = std::to_string((r << 16) | (g << 8) | b) + ",";
  // The scroll bar's track below the thumb, on the right side.
  EXPECT_EQ(Png_Region(file, x2 - 14, 700, x2 - 14, 700), track);
  EXPECT_EQ(Png_Region(file, x1, 389 + 25 * 13 + 5, x1, 389 + 25 * 13 + 5) ==
                Png_Region(file, x1, 389 + 25 * 13 + 6, x1, 389 + 25 * 13 + 6),
            false);
  EXPECT_EQ(Frame_Region(140, 389, 300, 720), before);
  EXPECT_EQ(current, 0);
}

} // namespace
