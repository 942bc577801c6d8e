// Prop sheets driven by the event script: what Edit_Prop_Sheet reports for
// registers, escape areas, fields and buttons, the keys of the sheet, the
// screen under a sheet, dragging a sheet by its title bar, the return flag
// and the periodic function, and message boxes drawn over a window.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "modal_test_util.h"
#include "platform/orvantwin/zeksheet_int.h"

namespace {

const long WINDOW = 0xD4D0C8, LIGHT = 0xFFFFFF, DARK = 0x404040, SHADOW = 0x808080;
const long TITLE_BAR = 0x627490;

class SheetTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
};

// A sheet with a register of three tabs, an escape area, a number field and
// cancel and OK buttons.
struct Input_Sheet {
  int reg = 0, cancel = 0, ok = 0, field = 0, escape = 0;
  double value = 2.5;
};

// The sheet, its register (tab row BAR high) and the codes of its elements.
enum {
  SX1 = 100,
  SY1 = 80,
  SX2 = 520,
  SY2 = 400,
  RX1 = 112,
  RY1 = 110,
  RX2 = 508,
  RY2 = 340,
  BAR = 30,
  TAB1 = 10001,
  TAB2 = 10002,
  TAB3 = 10003,
  ESCAPE_CODE = 20,
  OK_CODE = 8,
  CANCEL_CODE = 9
};

void Build_Input_Sheet(Input_Sheet *s) {
  ASSERT_EQ(Define_Prop_Sheet(SX1, SY1, SX2, SY2, 1, 1, "Eingabe", 12, ZEK_SHEET_MODAL), 1);
  s->reg = Add_Register_to_PS(RX1, RY1, RX2, RY2, BAR);
  ASSERT_GT(s->reg, 0);
  EXPECT_GT(Add_Member_to_Register(s->reg, 116, 186, 1, TAB1), 0);
  EXPECT_GT(Add_Member_to_Register(s->reg, 188, 258, 1, TAB2), 0);
  EXPECT_GT(Add_Member_to_Register(s->reg, 260, 330, 1, TAB3), 0);
  Set_Selected_Register_Member(s->reg, TAB1);
  s->escape = Add_Escape_Area_to_PS(130, 170, 280, 250, 1, ESCAPE_CODE);
  s->field = Add_Float_to_PS(340, 200, 8, "%8.2f", 1, 10, &s->value);
  s->cancel =
      Add_Single_Button_to_PS(130, 360, ZEK_BUTTON_PUSH, CANCEL_CODE, 0, SYMBOLIC_BREAK_RASTER, 0);
  s->ok = Add_Single_Button_to_PS(440, 360, ZEK_BUTTON_PUSH, OK_CODE, 0, SYMBOLIC_OK_RASTER, 0);
  ASSERT_GT(s->escape, 0);
  ASSERT_GT(s->field, 0);
  ASSERT_GT(s->ok, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
}

TEST_F(SheetTest, ScriptedClicksAndTypedValuesComeBackAsTheElementsCodes) {
  Temp_Dir dir;
  const std::string png = dir.file("sheet.png");
  Input_Sheet s;
  ASSERT_NO_FATAL_FAILURE(Build_Input_Sheet(&s));
  Zek_Load_Event_Script_Text(("click 220 125\n" // the second tab
                              "click 200 200\n" // the escape area
                              "click 360 196\n" // the number field
                              "text \"12.5\"\nkey Enter\n"
                              "png " +
                              png +
                              "\n"
                              "click 457 372\n") // OK
                                 .c_str());
  EXPECT_EQ(Edit_Prop_Sheet(), TAB2);
  EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
  EXPECT_EQ(Edit_Prop_Sheet(), ZEK_EDIT_FIELD_CHANGED);
  EXPECT_DOUBLE_EQ(s.value, 12.5);
  EXPECT_EQ(Edit_Prop_Sheet(), OK_CODE);

  // The frame as it was when the OK click came.
  const std::string shot = Png_Region(png, 0, 0, 1023, 767);
  ASSERT_FALSE(shot.empty());
  auto pixel = [&](int x, int y) { return Png_Region(png, x, y, x, y); };
  auto rgb = [](long v) { return std::to_string(v) + ","; };
  EXPECT_EQ(pixel(SX1, 200), rgb(LIGHT)) << "lit left edge of the sheet frame";
  EXPECT_EQ(pixel(SX2, 200), rgb(DARK)) << "dark right edge of the sheet frame";
  EXPECT_EQ(pixel(SX2 + 2, 200), rgb(SHADOW)) << "shadow right of the sheet";
  EXPECT_EQ(pixel(300, SY1 + 10), rgb(TITLE_BAR));
  // The clicked tab stands raised and open to its page; the others are lower.
  EXPECT_EQ(pixel(220, RY1), rgb(LIGHT));
  EXPECT_EQ(pixel(220, RY1 + BAR), rgb(WINDOW));
  EXPECT_EQ(pixel(150, RY1), rgb(WINDOW));
  EXPECT_EQ(pixel(150, RY1 + 2), rgb(LIGHT));
  EXPECT_EQ(pixel(150, RY1 + BAR), rgb(LIGHT));
  // OK button: face, lit and dark edges, black picture.
  EXPECT_EQ(pixel(443, 372), rgb(WINDOW));
  EXPECT_EQ(pixel(440, 372), rgb(LIGHT));
  EXPECT_EQ(pixel(475, 372), rgb(DARK));
  EXPECT_EQ(pixel(442 + 13, 362 + 15), rgb(0)) << "the tick's foot";

  Zek_Load_Event_Script_Text("click 147 372\n");
  EXPECT_EQ(Edit_Prop_Sheet(), CANCEL_CODE);
  EXPECT_DOUBLE_EQ(s.value, 12.5);
}

TEST_F(SheetTest, UndefiningPutsBackTheScreenUnderTheSheetAndItsShadow) {
  pxFgc(ZEK_COLOR_RGB(10, 120, 200));
  pxRect(150, 150, 400, 350);
  const std::string before = Frame_Region(140, 140, 420, 370);
  ASSERT_EQ(Define_Prop_Sheet(200, 200, 380, 330, 1, 1, "Info", 4, ZEK_SHEET_MODAL), 1);
  Add_Single_Button_to_PS(220, 290, ZEK_BUTTON_PUSH, 1, 0, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  EXPECT_EQ(Zek_Frame_Pixel(250, 250), WINDOW);
  EXPECT_EQ(Zek_Frame_Pixel(382, 300), SHADOW);
  EXPECT_NE(Frame_Region(140, 140, 420, 370), before);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Frame_Region(140, 140, 420, 370), before);
  EXPECT_EQ(Zek_Current_Sheet(), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), ZEK_EDIT_NO_SHEET);
}

TEST_F(SheetTest, WhatTheProgramDrawsBeforeActivatingStays) {
  ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 8, ZEK_SHEET_MODAL), 1);
  pxFgc(ZEK_COLOR_RGB(200, 30, 30));
  pxRect(300, 300, 310, 310);
  Add_Escape_Area_to_PS(250, 250, 400, 400, 1, 5);
  Activate_Prop_Sheet();
  EXPECT_EQ(Zek_Frame_Pixel(305, 305), 0xC81E1E);
  EXPECT_EQ(Zek_Frame_Pixel(0, 0), WINDOW) << "a sheet without frame";
}

TEST_F(SheetTest, ActivityDecidesWhatAButtonReportsAndShows) {
  ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Test", 4, ZEK_SHEET_MODAL), 1);
  // An escape area beneath the button gets what a hidden button lets through.
  Add_Escape_Area_to_PS(120, 200, 300, 280, 1, 77);
  const int button =
      Add_Single_Button_to_PS(150, 220, ZEK_BUTTON_PUSH, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(340, 260, ZEK_BUTTON_PUSH, 4, 0, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  ASSERT_GT(button, 0);
  // The cross's centre row: black while active.
  EXPECT_EQ(Zek_Frame_Pixel(152 + 15, 222 + 9), 0);

  Change_Activity_PS(button, -1);
  EXPECT_EQ(ActivState_of_Button_PS(button), -1);
  EXPECT_EQ(Zek_Frame_Pixel(152 + 15, 222 + 9), SHADOW) << "greyed picture";
  Zek_Load_Event_Script_Text("click 160 230\nclick 350 270\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 4) << "the inactive button takes the click and reports nothing";

  Change_Activity_PS(button, 0);
  EXPECT_EQ(ActivState_of_Button_PS(button), 0);
  EXPECT_EQ(Zek_Frame_Pixel(152 + 15, 222 + 9), WINDOW) << "hidden";
  Zek_Load_Event_Script_Text("click 160 230\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 77);

  Change_Activity_PS(button, 1);
  Zek_Load_Event_Script_Text("click 160 230\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(ActivState_of_Button_PS(987654), 0);
}

TEST_F(SheetTest, AButtonIsPressedOnlyWhenReleasedOverIt) {
  ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Test", 4, ZEK_SHEET_MODAL), 1);
  Add_Single_Button_to_PS(150, 220, ZEK_BUTTON_PUSH, 3, 0, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(250, 220, ZEK_BUTTON_PUSH, 5, 0, SYMBOLIC_MORE_RASTER, 0);
  Add_Single_Button_to_PS(320, 220, ZEK_BUTTON_PUSH, 0, 0, SYMBOLIC_MORE_RASTER, 0);
  Add_Escape_Area_to_PS(100, 100, 400, 300, 1, 99); // over everything, added last
  Activate_Prop_Sheet();
  Temp_Dir dir;
  const std::string held = dir.file("held.png"), left = dir.file("left.png");
  Zek_Load_Event_Script_Text(("press 260 230\n"
                              "move 265 232\n"
                              "png " +
                              held +
                              "\n"
                              "move 300 290\n"
                              "png " +
                              left +
                              "\n"
                              "release 300 290\n" // away from it: not pressed
                              "click 330 230\n"   // code 0: never ends the edit
                              "press 160 230\nrelease 161 231\n")
                                 .c_str());
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  auto rgb = [](long v) { return std::to_string(v) + ","; };
  EXPECT_EQ(Png_Region(held, 250, 225, 250, 225), rgb(SHADOW)) << "sunken while held";
  EXPECT_EQ(Png_Region(left, 250, 225, 250, 225), rgb(LIGHT)) << "raised when the pointer left";
  EXPECT_EQ(Zek_Frame_Pixel(250, 225), LIGHT);
  Zek_Load_Event_Script_Text("click 390 290\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 99) << "the escape area around the buttons";
}

TEST_F(SheetTest, CheckPropSheetFramesMovesRectanglesIntoTheScreenBase) {
  struct Case {
    int x1, y1, x2, y2;
    int moved;
    int ex1, ey1, ex2, ey2;
  };
  Set_Prop_Sheet_Screen_Base(2, 2, 1014, 758);
  const Case cases[] = {
      {100, 100, 300, 200, 0, 100, 100, 300, 200},   // inside
      {-50, 10, 150, 110, 1, 2, 10, 202, 110},       // off the left
      {900, 700, 1100, 800, 1, 814, 658, 1014, 758}, // off the bottom right
      {300, -20, 100, 80, 1, 300, 2, 100, 102},      // corners in reverse order
      {-10, 0, 1500, 100, 1, 2, 2, 1014, 102},       // wider than the base: cut
  };
  for (const Case &c : cases) {
    int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1));
    EXPECT_EQ(Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2) != 0, c.moved != 0);
    EXPECT_EQ(x1, c.ex1);
    EXPECT_EQ(y1, c.ey1);
    EXPECT_EQ(x2, c.ex2);
    EXPECT_EQ(y2, c.ey2);
  }
}

TEST_F(SheetTest, AClickOutsideEndsAPopupOnlyWhenAsked) {
  ASSERT_EQ(Define_Prop_Sheet(300, 300, 500, 400, 0, 0, "", 2, ZEK_SHEET_POPUP), 1);
  Add_Escape_Area_to_PS(300, 300, 500, 400, 1, 5);
  Activate_Prop_Sheet();
  Zek_Load_Event_Script_Text("click 100 100\nclick 400 350\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 5) << "outside presses are ignored by default";
  Set_ClickOutsideEvent_to_PS(99);
  Zek_Load_Event_Script_Text("click 100 100\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 99);
  // Esc closes a popup as a click outside does.
  Zek_Load_Event_Script_Text("key Esc\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 99);
}

TEST_F(SheetTest, DraggingTheTitleBarMovesTheSheetAndItsDisplacement) {
  pxFgc(ZEK_COLOR_RGB(0, 100, 0));
  pxRect(0, 0, 1023, 767);
  const std::string before = Frame_Region(0, 150, 500, 420);
  ASSERT_EQ(Define_Prop_Sheet(200, 200, 400, 350, 1, 1, "Ziehen", 4, ZEK_SHEET_MODAL), 1);
  Add_Single_Button_to_PS(220, 300, ZEK_BUTTON_PUSH, 7, 0, SYMBOLIC_OK_RASTER, 0);
  int dx = -1, dy = -1;
  Prop_Sheet_Displacement(&dx, &dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  Activate_Prop_Sheet();
  // Drag by (+40, +30); the button then lies 40, 30 further.
  Zek_Load_Event_Script_Text("drag 300 210 340 240\nclick 230 310\nclick 270 340\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(dx, 40);
  EXPECT_EQ(dy, 30);
  int ix = 0, iy = 0;
  Inquire_Prop_Sheet_Displacement(&ix, &iy);
  EXPECT_EQ(ix, 40);
  EXPECT_EQ(iy, 30);
  int ox = 0, oy = 0;
  EXPECT_EQ(Zek_Current_Sheet_Origin(&ox, &oy), 1);
  EXPECT_EQ(ox, 240);
  EXPECT_EQ(oy, 230);
  EXPECT_EQ(Zek_Frame_Pixel(210, 210), 0x006400) << "uncovered screen put back";
  EXPECT_EQ(Zek_Frame_Pixel(240, 300), LIGHT) << "frame edge at its new place";
  EXPECT_EQ(Zek_Frame_Pixel(400, 240), TITLE_BAR);
  EXPECT_EQ(Zek_Frame_Pixel(442, 232), 0x006400) << "corner beside the shadow";

  // A drag far off the screen stops at the screen's edge.
  Zek_Load_Event_Script_Text("drag 300 240 -500 240\nclick 35 340\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(dx, -200);
  EXPECT_EQ(dy, 30);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Frame_Region(0, 150, 500, 420), before);
}

TEST_F(SheetTest, KeysPressTheSheetsButtonsWithTheUserSettings) {
  ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Tasten", 6, ZEK_SHEET_MODAL), 1);
  const int cancel =
      Add_Single_Button_to_PS(120, 260, ZEK_BUTTON_PUSH, 9, 0, SYMBOLIC_BREAK_RASTER, 0);
  const int ok = Add_Single_Button_to_PS(340, 260, ZEK_BUTTON_PUSH, 8, 0, SYMBOLIC_OK_RASTER, 0);
  const int more =
      Add_Single_Button_to_PS(230, 260, ZEK_BUTTON_PUSH, 4, 'm', SYMBOLIC_MORE_RASTER, 0);
  Activate_Prop_Sheet();
  ASSERT_GT(cancel, 0);
  ASSERT_GT(ok, 0);
  {
    // Without the settings Esc, Enter, F1 and Tab do nothing; a button's own
    // key works.
    Scoped_Env off("ZEK_USER_UseSheetBreakShortKey", "0");
    Zek_Load_Event_Script_Text("key Esc\nkey Enter\nkey F1\nkey Tab\nkey 'm'\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
  }
  Scoped_Env brk("ZEK_USER_UseSheetBreakShortKey", "1");
  Scoped_Env okk("ZEK_USER_UseSheetOkShortKey", "1");
  Scoped_Env jump("ZEK_USER_UseSheetJumpShortKey", "1");
  Zek_Load_Event_Script_Text("key Esc\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  Zek_Load_Event_Script_Text("key Enter\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
  // A default button takes Enter before the OK picture.
  Change_Action_State_PS(more, 1);
  Zek_Load_Event_Script_Text("key Enter\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 4);
  Change_Action_State_PS(more, 0);
  // Enter never cancels: a cancel picture as the default button leaves
  // Enter to the OK button, with the OK setting off too.
  Change_Action_State_PS(cancel, 1);
  Zek_Load_Event_Script_Text("key Enter\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
  {
    Scoped_Env off("ZEK_USER_UseSheetOkShortKey", "0");
    Zek_Load_Event_Script_Text("key Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
  }
  // Tab puts the pointer on the next button, Shift+Tab on the one before.
  Zek_Load_Event_Script_Text("move 125 265\nkey Tab\nkey 'm'\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 4);
  EXPECT_EQ(M_XPOS, 340 + 17);
  EXPECT_EQ(M_YPOS, 260 + 12);
  Zek_Load_Event_Script_Text(("key " + std::to_string(ZEK_KEY_SHIFT_TAB) + "\nkey 'm'\n").c_str());
  EXPECT_EQ(Edit_Prop_Sheet(), 4);
  EXPECT_EQ(M_XPOS, 120 + 17);
}

TEST_F(SheetTest, WindowButtonsOfTheSheet) {
  ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Warnung", 4, ZEK_SHEET_MODAL), 1);
  Set_Windows_OK_Button(2);
  Set_Windows_Break_Button(3);
  Add_Help_to_PS(240, 272, "NAD_SELECTION_SHEET");
  Activate_Prop_Sheet();
  // The help button shows its topic and the sheet runs on.
  Temp_Dir dir;
  ASSERT_TRUE(Write_File_Bytes(dir.file("T.HLP"), "[NAD_SELECTION_SHEET]\nAuswahl\n"));
  ASSERT_EQ(Init_Helpview(dir.path().c_str(), "T.HLP"), 1);
  Scoped_Env help("ZEK_USER_UseSheetHelpShortKey", "1");
  Zek_Load_Event_Script_Text("click 248 280\nkey F1\nkey Enter\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  const std::string shown = testing::internal::GetCapturedStderr();
  Init_Helpview("", "");
  const size_t first = shown.find("[NAD_SELECTION_SHEET]");
  ASSERT_NE(first, std::string::npos) << shown;
  EXPECT_NE(shown.find("[NAD_SELECTION_SHEET]", first + 1), std::string::npos) << "F1 too";
  Zek_Load_Event_Script_Text("key Enter\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2) << "Enter presses the sheet's own OK button";
  // The close box sits at the right end of the title bar.
  EXPECT_EQ(Zek_Frame_Pixel(400 - 3 - 2 - 15, 110), LIGHT);
  Zek_Load_Event_Script_Text("click 387 112\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  Zek_Load_Event_Script_Text("click 370 285\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2) << "the OK button in the bottom right corner";
}

TEST_F(SheetTest, EscapeAreasReportMovesWhenAskedAndWheelTurns) {
  ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 4, ZEK_SHEET_MODAL), 1);
  Add_Escape_Area_to_PS(10, 10, 200, 100, 1, 1);
  Add_Escape_Area_to_PS(10, 200, 500, 700, 1, 100);
  Activate_Prop_Sheet();
  Zek_Load_Event_Script_Text("move 50 50\nmove 60 300\nwheel 2 300 300\n");
  M_SCROLL = 0;
  EXPECT_EQ(Edit_Prop_Sheet(), 100) << "moves are not reported before the call";
  EXPECT_EQ(M_SCROLL, 2);
  Set_Escape_Area_to_MouseMoveEvent(1); // the area added last
  Zek_Load_Event_Script_Text("move 50 50\nmove 60 300\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
}

TEST_F(SheetTest, RegistersShowTheSelectedTabAndSkipHiddenOnes) {
  ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 8, ZEK_SHEET_MODAL), 1);
  const int reg = Add_Register_to_PS(4, 6, 1017, 761, 50);
  Add_Member_to_Register(reg, 4, 74, 1, 10001);
  Add_Member_to_Register(reg, 75, 145, -1, 10002);
  Add_Member_to_Register(reg, 146, 146, 1, 10003); // no width: not shown
  Add_Member_to_Register(reg, 147, 217, 1, 10004);
  Set_Selected_Register_Member(reg, 10004);
  Activate_Prop_Sheet();
  EXPECT_EQ(Zek_Frame_Pixel(180, 6), LIGHT);
  EXPECT_EQ(Zek_Frame_Pixel(180, 56), WINDOW) << "the selected tab opens into its page";
  EXPECT_EQ(Zek_Frame_Pixel(40, 6), WINDOW);
  EXPECT_EQ(Zek_Frame_Pixel(40, 8), LIGHT);
  EXPECT_EQ(Zek_Frame_Pixel(110, 8), SHADOW) << "inactive tab greyed";
  Zek_Load_Event_Script_Text("click 100 30\nclick 146 30\nclick 40 30\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 10001);
  EXPECT_EQ(Zek_Frame_Pixel(40, 6), LIGHT) << "a click selects the tab";
  EXPECT_EQ(Zek_Frame_Pixel(180, 6), WINDOW);
  EXPECT_EQ(Zek_Frame_Pixel(180, 56), LIGHT);
}

int Flag_Value = 0;
int Periodic_Calls = 0;
int Periodic_Raises_Flag(void) {
  if (++Periodic_Calls == 2) Flag_Value = 1;
  return 0;
}

TEST_F(SheetTest, TheReturnFlagEndsTheEditOnceAndStopsModalLoops) {
  ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 4, ZEK_SHEET_MODAL), 1);
  Add_Escape_Area_to_PS(0, 0, 1023, 767, 1, 6);
  Activate_Prop_Sheet();
  static const int one = 1;
  Set_Prop_Sheet_ReturnFlag(&one);
  EXPECT_EQ(getkeymask(), ZEK_KEYMASK_STOP);
  EXPECT_EQ(Edit_Prop_Sheet(), ZEK_EDIT_RETURN_FLAG);
  EXPECT_EQ(getkeymask(), 0) << "the registration ended";
  Zek_Load_Event_Script_Text("click 5 5\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 6);

  // A flag raised by the periodic function while the sheet waits.
  Flag_Value = 0;
  Periodic_Calls = 0;
  Set_Prop_Sheet_ReturnFlag(&Flag_Value);
  Set_CallSometimesFunc_to_PS(Periodic_Raises_Flag);
  Zek_Load_Event_Script_Text("wait 2000\nclick 5 5\n");
  EXPECT_EQ(Edit_Prop_Sheet(), ZEK_EDIT_RETURN_FLAG);
  EXPECT_EQ(Periodic_Calls, 2);
  Set_CallSometimesFunc_to_PS(nullptr);
  EXPECT_EQ(Edit_Prop_Sheet(), 6);
}

int Exit_Sheets_On_Close(void) {
  Exit_Prop_Sheets();
  return 0;
}

TEST_F(SheetTest, ASheetRemovedWhileAButtonIsHeldEndsTheEdit) {
  ASSERT_EQ(Define_Prop_Sheet(100, 100, 300, 300, 1, 0, "X", 4, ZEK_SHEET_MODAL), 1);
  Add_Single_Button_to_PS(150, 150, ZEK_BUTTON_PUSH, 1, 0, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  // The close request comes while the button's own loop waits for the release.
  ZekSetCloseFct(Exit_Sheets_On_Close);
  Zek_Load_Event_Script_Text("press 160 160\nclose\nrelease 160 160\nmove 1 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), ZEK_EDIT_NO_SHEET);
  EXPECT_EQ(Zek_Current_Sheet(), 0);
  ZekSetCloseFct(nullptr);
}

int Exit_Sheets_And_End(void) {
  Exit_Prop_Sheets();
  return ZEK_CLOSE_ALLOW;
}

void Redraw_Nothing(int, int, int, int, int, int, void *) {}

// A program may end from inside an edit: its close function removes the
// sheets while elements are in use (they wait to be freed until the edit
// returns, which it never does), or the event script runs out with the
// sheets still defined. Either way the library ends the process, and
// what the sheets held is freed first: under leak detection an element
// left over makes the process abort.
TEST_F(SheetTest, WhatTheSheetsHoldIsFreedWhenTheProcessEndsInsideAnEdit) {
  Modal_Test_Running() = 0; // here the end is what the test expects
  struct Case {
    const char *name;
    Zek_Close_Function close;
    const char *script;
  } cases[] = {
      {"close box", Exit_Sheets_And_End, "close\n"},
      {"end of the script", nullptr, "move 200 200\n"},
  };
  for (const Case &c : cases) {
    EXPECT_EXIT(
        {
          Input_Sheet sheet;
          Build_Input_Sheet(&sheet);
          const int area = Add_Scrollable_Area_to_PS(300, 120, 480, 180, 1, 0, 10, 10,
                                                     Redraw_Nothing, nullptr, 1);
          Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
          Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
          // A box over the sheet: the end comes in the inner edit.
          ASSERT_EQ(Define_Prop_Sheet(200, 150, 400, 300, 1, 1, "Frage", 4, ZEK_SHEET_MODAL), 2);
          Add_Text_Button_to_PS(220, 250, 1, 0, "Ja");
          Activate_Prop_Sheet();
          ZekSetCloseFct(c.close);
          Zek_Load_Event_Script_Text(c.script);
          Edit_Prop_Sheet();
          abort();
        },
        testing::ExitedWithCode(0), "")
        << c.name;
  }
}

TEST_F(SheetTest, SnappedFramelessButtonsShowThePictureBeneathAndTheirComment) {
  ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "", 4, ZEK_SHEET_POPUP), 1);
  static unsigned char blank[1] = {0};
  const Button_Raster raster = {40, 30, 0, blank};
  const int b = Add_Single_Button_to_PS(150, 150, ZEK_BUTTON_PUSH, 1, 0, &raster, 0);
  Change_Action_State_PS(b, 0);
  Reset_Button_Frame(b);
  Set_Comment_to_Button_PS(b, "optische Kontrolle");
  pxFgc(ZEK_COLOR_RGB(0, 0, 255));
  pxRect(150, 150, 193, 183);
  Snap_Colored_Layout_of_Single_Button(b);
  Activate_Prop_Sheet();
  EXPECT_EQ(Zek_Frame_Pixel(150, 150), 0x0000FF);
  EXPECT_EQ(Zek_Frame_Pixel(193, 183), 0x0000FF);
  const std::string under_tip = Frame_Region(160, 170, 300, 200);
  Move_Mouse_Cursor_to_Button_of_PS(b, 10, 5);
  EXPECT_EQ(M_XPOS, 160);
  EXPECT_EQ(M_YPOS, 155);
  Temp_Dir dir;
  const std::string png = dir.file("tip.png");
  Zek_Load_Event_Script_Text(
      ("move 160 155\npng " + png + "\nmove 350 280\nclick 160 155\n").c_str());
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Png_Region(png, 172, 177, 172, 177), "16777185,") << "the comment's box";
  EXPECT_EQ(Frame_Region(160, 170, 300, 200), under_tip) << "and gone after it";
}

// ---- Message boxes over a window ------------------------------------------------

// A back end that stands for a window: its input comes from the test.
std::deque<Zek_Raw_Event> Window_Input;
long Seen_Title_Pixel = -1;
int Window_Open(int, int) {
  return 1;
}
void Window_Close(void) {}
void Window_Present(int, int, int, int) {}
int Window_Next_Event(Zek_Raw_Event *event, int) {
  // What the box looks like when it first waits.
  if (Seen_Title_Pixel < 0) Seen_Title_Pixel = Zek_Frame_Pixel(512, 345);
  if (Window_Input.empty()) {
    *event = Zek_Raw_Event{};
    event->kind = ZEK_RAW_CLOSE;
    return 1;
  }
  *event = Window_Input.front();
  Window_Input.pop_front();
  return 1;
}
void Window_Title(const char *) {}
void Window_Cursor(int) {}
void Window_Warp(int, int) {}
const Zek_Backend Window_Backend = {"window",          Window_Open,  Window_Close,  Window_Present,
                                    Window_Next_Event, Window_Title, Window_Cursor, Window_Warp};

Zek_Raw_Event Key_Event(int key) {
  Zek_Raw_Event e{};
  e.kind = ZEK_RAW_KEY;
  e.key = key;
  return e;
}

class WindowMessageTest : public SheetTest {
protected:
  void SetUp() override {
    SheetTest::SetUp();
    Exit_Grafik_Mode();
    Zek_Select_Backend(&Window_Backend);
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Window_Input.clear();
    ZekSetQuietMode(0);
    ZekClearMessageLog();
  }
};

TEST_F(WindowMessageTest, QuestionsAreDrawnAndAnsweredInTheWindow) {
  struct Case {
    int preset;
    int key;
    int answer;
  };
  const Case cases[] = {{1, ZEK_KEY_ENTER, 1}, {0, ZEK_KEY_ENTER, 0}, {1, ZEK_KEY_ESC, 0}};
  const std::string before = Frame_Region(300, 300, 720, 460);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.preset * 1000 + c.key);
    Init_Message();
    Fill_Message("Soll die temporäre Sicherung geladen werden?");
    Set_Message_Symbol(ZEK_MESSAGE_SYMBOL_QUESTION, 1, 0, 0);
    Window_Input.push_back(Key_Event(c.key));
    Seen_Title_Pixel = -1;
    EXPECT_EQ(Answer_is_Yes(c.preset), c.answer);
    EXPECT_EQ(Seen_Title_Pixel, TITLE_BAR);
    EXPECT_EQ(Frame_Region(300, 300, 720, 460), before) << "the box is gone";
  }
  EXPECT_EQ(Zek_Current_Sheet(), 0);
}

TEST_F(WindowMessageTest, NotesWaitForOkAndWaitingNotesStayUntilQuit) {
  Init_Message();
  Fill_Message("Der aktuelle Datenzustand wurde gesichert.");
  Window_Input.push_back(Key_Event(ZEK_KEY_ENTER));
  Seen_Title_Pixel = -1;
  EXPECT_EQ(Draw_Message(), 1);
  EXPECT_EQ(Seen_Title_Pixel, TITLE_BAR);
  EXPECT_TRUE(Window_Input.empty());

  const long before = Zek_Frame_Pixel(512, 350);
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    Profilmanager");
  Set_Message_Symbol(ZEK_MESSAGE_SYMBOL_WAIT, 1, 10, 10);
  Show_Message();
  EXPECT_EQ(Zek_Current_Sheet(), 0) << "the note is no sheet of the program's";
  EXPECT_EQ(Zek_Frame_Pixel(512, 350), TITLE_BAR);
  Quit_Message();
  EXPECT_EQ(Zek_Current_Sheet(), 0);
  EXPECT_EQ(Zek_Frame_Pixel(512, 350), before);
}

TEST_F(WindowMessageTest, ABoxIsShownWhileTheProgramDrawsOffScreen) {
  const int previous = pxBuff(ZEK_BUFF_BEGIN);
  pxFgc(ZEK_COLOR_RGB(255, 0, 0));
  pxRect(0, 0, 50, 50);
  EXPECT_EQ(Zek_Frame_Pixel(10, 10), WINDOW);
  Init_Message();
  Fill_Message("Hinweis");
  Window_Input.push_back(Key_Event(ZEK_KEY_ENTER));
  Seen_Title_Pixel = -1;
  EXPECT_EQ(Draw_Message(), 1);
  EXPECT_EQ(Seen_Title_Pixel, TITLE_BAR) << "the box was on the screen";
  EXPECT_EQ(Zek_Frame_Pixel(10, 10), 0xFF0000) << "with what was drawn before it";
  pxFgc(ZEK_COLOR_RGB(0, 0, 255));
  pxRect(60, 0, 100, 50);
  EXPECT_EQ(Zek_Frame_Pixel(80, 10), WINDOW) << "drawing goes off screen again";
  pxBuff(previous);
  EXPECT_EQ(Zek_Frame_Pixel(80, 10), 0x0000FF);
}

TEST_F(SheetTest, WithoutAWindowBoxesStayText) {
  const std::string before = Frame_Region(300, 300, 720, 460);
  Init_Message();
  Fill_Message("Lesefehler");
  Zek_Load_Event_Script_Text("answer no\n");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(Draw_Message(), 1);
  EXPECT_EQ(Frame_Region(300, 300, 720, 460), before);
  EXPECT_EQ(Zek_Current_Sheet(), 0);
}

TEST(SheetWithoutFrameTest, CallsBeforeGraphicsDoNothing) {
  Exit_Grafik_Mode();
  Init_Prop_Sheets();
  EXPECT_EQ(Define_Prop_Sheet(0, 0, 100, 100, 1, 1, "x", 4, ZEK_SHEET_MODAL), 0);
  EXPECT_EQ(Add_Single_Button_to_PS(10, 10, ZEK_BUTTON_PUSH, 1, 0, SYMBOLIC_OK_RASTER, 0), 0);
  EXPECT_EQ(Add_Escape_Area_to_PS(0, 0, 10, 10, 1, 1), 0);
  EXPECT_EQ(Activate_Prop_Sheet(), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), ZEK_EDIT_NO_SHEET);
  Change_Activity_PS(1, 1);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
  Exit_Prop_Sheets();
}

} // namespace

namespace {

// A text button is as high as a picture button, as wide as its whole text
// (trailing blanks included) and reports its code when clicked.
TEST_F(SheetTest, TextButtonSizedByItsText) {
  ASSERT_EQ(Define_Prop_Sheet(100, 100, 500, 300, 1, 1, "Text", 4, ZEK_SHEET_MODAL), 1);
  const int plain = Add_Text_Button_to_PS(150, 200, 7, 0, "Weiter");
  const int padded = Add_Text_Button_to_PS(300, 200, 8, 0, "Weiter      ");
  const int picture =
      Add_Single_Button_to_PS(150, 250, ZEK_BUTTON_PUSH, 9, 0, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  const Zek_Element *a = Zek_Find_Element(plain), *b = Zek_Find_Element(padded),
                    *p = Zek_Find_Element(picture);
  ASSERT_TRUE(a && b && p);
  EXPECT_EQ(a->y2 - a->y1, p->y2 - p->y1);
  const int blanks = Zek_Sheet_Text_Width("Weiter      ", ZEK_FONT_NORMAL) -
                     Zek_Sheet_Text_Width("Weiter", ZEK_FONT_NORMAL);
  EXPECT_GT(blanks, 0);
  EXPECT_EQ((b->x2 - b->x1) - (a->x2 - a->x1), blanks);
  EXPECT_EQ(a->x2 - a->x1 + 1, Zek_Sheet_Text_Width("Weiter", ZEK_FONT_NORMAL) + 16 + 4);
  Zek_Load_Event_Script_Text(("click " + std::to_string(b->x1 + 10) + " 210\n").c_str());
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
}

} // namespace

namespace {

// ---- The click that closes a dialog -----------------------------------------

// A page: a full-screen sheet whose escape area (PAGE_CODE) takes every
// press; over it a dialog with its OK button (DIALOG_OK) at (440, 360),
// clicked at its middle (450, 370).
enum { PAGE_CODE = 100, DIALOG_OK = 8, OK_X = 450, OK_Y = 370 };

void Open_Page_And_Dialog() {
  ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 4, ZEK_SHEET_MODAL), 1);
  ASSERT_GT(Add_Escape_Area_to_PS(0, 0, 1023, 767, 1, PAGE_CODE), 0);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  ASSERT_EQ(Define_Prop_Sheet(300, 200, 600, 420, 1, 1, "Dialog", 4, ZEK_SHEET_MODAL), 2);
  ASSERT_GT(Add_Single_Button_to_PS(440, 360, ZEK_BUTTON_PUSH, DIALOG_OK, 0, SYMBOLIC_OK_RASTER, 0),
            0);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
}

// The dialog ends with OK and goes; then the page's edit: where the press
// that reached the page was made.
std::string Page_Press_After_Ok() {
  EXPECT_EQ(Edit_Prop_Sheet(), DIALOG_OK);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), PAGE_CODE);
  return std::to_string(M_XPOS) + " " + std::to_string(M_YPOS);
}

// The second press of a double click on OK (within 500 ms and 4 px of the
// first) goes to nobody, nor does its release, and so does every further
// press of the series (each within 500 ms and 4 px of the one before); a
// slower click, or one further away, is a click of its own and reaches the
// page. So does a press made after a "busy" of the program once it is
// ready, while one made before reaches nothing.
TEST_F(SheetTest, TheDoubleClickThatClosesADialogLeavesThePageBeneathAlone) {
  const struct {
    const char *script;
    const char *reached;
  } cases[] = {
      {"click 450 370\nclick 450 370\nwait 600\nclick 700 600\n", "700 600"},
      {"click 450 370\nwait 400\nclick 453 366\nwait 600\nclick 700 600\n", "700 600"},
      {"click 450 370\nwait 600\nclick 450 370\n", "450 370"},
      {"click 450 370\nclick 460 370\n", "460 370"},
      {"click 450 370\nwait 60\nclick 450 370\nwait 150\nclick 450 370\nwait 600\n"
       "click 700 600\n",
       "700 600"},
      {"click 450 370\nwait 60\nclick 452 371\nwait 150\nclick 454 372\nwait 450\n"
       "click 451 369\nwait 600\nclick 700 600\n",
       "700 600"},
      {"click 450 370\nwait 60\nclick 450 370\nwait 600\nclick 451 370\n", "451 370"},
      {"click 450 370\nwait 60\nclick 450 370\nwait 150\nclick 455 370\n", "455 370"},
      {"click 450 370\nbusy 200\nwait 50\nclick 200 650\nwait 600\nclick 700 600\n", "700 600"},
      {"click 450 370\nbusy 200\nwait 200\nclick 200 650\n", "200 650"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.script);
    ASSERT_NO_FATAL_FAILURE(Open_Page_And_Dialog());
    ASSERT_EQ(Zek_Load_Event_Script_Text(c.script), 1);
    EXPECT_EQ(Page_Press_After_Ok(), c.reached);
    EXPECT_EQ(M_LEFT, 1) << "the page's own press";
    Undefine_Prop_Sheet();
  }
}

// The same with a number field of the dialog being edited when OK is
// double-clicked: the press that ends the edit and presses OK is the
// dialog's, the second press is nobody's.
TEST_F(SheetTest, TheDoubleClickOnOkWhileAFieldIsEditedLeavesThePageAlone) {
  ASSERT_NO_FATAL_FAILURE(Open_Page_And_Dialog());
  double value = 2.5;
  Change_Activity_PS(Add_Float_to_PS(340, 250, 8, "%8.2f", 1, 10, &value), 1);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  ASSERT_EQ(Zek_Load_Event_Script_Text("click 360 246\ntext \"7\"\nclick 450 370\n"
                                       "click 450 370\nwait 600\nclick 700 600\n"),
            1);
  int code = 0;
  while ((code = Edit_Prop_Sheet()) == ZEK_EDIT_FIELD_CHANGED) {
  }
  EXPECT_EQ(code, DIALOG_OK);
  EXPECT_DOUBLE_EQ(value, 7);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), PAGE_CODE);
  EXPECT_EQ(M_XPOS, 700);
  EXPECT_EQ(M_YPOS, 600);
  Undefine_Prop_Sheet();
}

// A back end whose events carry the time they were made, as the X server
// stamps them: the early ones were made before the program waits (while
// the dialog closes), the late ones when it waits for input.
struct Timed_Event {
  Zek_Raw_Event event;
  int late;
};
std::deque<Timed_Event> Timed_Input;
const unsigned long SERVER_EPOCH = 4000000000UL; // the server's clock, far from the library's

int Timed_Next_Event(Zek_Raw_Event *event, int timeout_ms) {
  if (Timed_Input.empty() || (Timed_Input.front().late && timeout_ms == 0)) return 0;
  *event = Timed_Input.front().event;
  if (Timed_Input.front().late) event->server_time = SERVER_EPOCH + Zek_Clock_Ms();
  Timed_Input.pop_front();
  return 1;
}
const Zek_Backend Timed_Backend = {"timed",          Window_Open,  Window_Close,  Window_Present,
                                   Timed_Next_Event, Window_Title, Window_Cursor, Window_Warp};

void Push_Timed_Click(int x, int y, int late) {
  for (int kind : {ZEK_RAW_PRESS, ZEK_RAW_RELEASE}) {
    Timed_Event t{};
    t.event.kind = kind;
    t.event.x = x;
    t.event.y = y;
    t.event.button = 1;
    t.event.has_server_time = 1;
    t.event.server_time = SERVER_EPOCH + Zek_Clock_Ms();
    t.late = late;
    Timed_Input.push_back(t);
  }
}

class TimedInputTest : public SheetTest {
protected:
  void SetUp() override {
    SheetTest::SetUp();
    Exit_Grafik_Mode();
    Zek_Select_Backend(&Timed_Backend);
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Timed_Input.clear();
  }
};

// A press the user made while the dialog was closing, away from its OK,
// was aimed at the dialog still on the screen: it goes to nobody; the
// first press made once the program waits again reaches the page.
TEST_F(TimedInputTest, PressesMadeWhileTheDialogClosesReachNothing) {
  ASSERT_NO_FATAL_FAILURE(Open_Page_And_Dialog());
  Push_Timed_Click(OK_X, OK_Y, 0);
  Push_Timed_Click(200, 650, 0); // made at once, before the page shows again
  Push_Timed_Click(700, 600, 1);
  EXPECT_EQ(Page_Press_After_Ok(), "700 600");
  Undefine_Prop_Sheet();
}

} // namespace
