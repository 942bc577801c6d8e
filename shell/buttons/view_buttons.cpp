// Click field, up/down button and work button: each adds an invisible click
// area bound to a latch of its own. The click area carries the number of
// the button's flag, since a pointer does not fit into its int value; the
// page build after the click finds that number in the latch and sets
// exactly that flag.
#include "shell/buttons/view_buttons.h"

#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "widgets/viewarea.h"

namespace {

enum { VIEW_BUTTON_FLAGS = 1024 };

// One latch: the flag of the button being added and the number of the
// clicked flag (0 none); the up/down button's lower half has a second word.
struct Button_Latch {
  int *pending;
  int clicked;
  int clicked_lower;
};

Button_Latch Click_Field_Latch = {nullptr, 0, 0};
Button_Latch UpDown_Latch = {nullptr, 0, 0};
Button_Latch Work_Latch = {nullptr, 0, 0};

// The flags seen so far; the number of a flag is its index + 1.
int *Known_Flags[VIEW_BUTTON_FLAGS];
int Known_Flag_Count = 0;

void Clear_Latches(void) {
  Click_Field_Latch = {nullptr, 0, 0};
  UpDown_Latch = {nullptr, 0, 0};
  Work_Latch = {nullptr, 0, 0};
}

// The number that a click area carries for flag; 0 for none, so that a
// click on a button without a flag leaves its latch empty.
int Flag_Number(int *flag) {
  if (!flag) return 0;
  for (int i = 0; i < Known_Flag_Count; i++)
    if (Known_Flags[i] == flag) return i + 1;
  if (Known_Flag_Count == VIEW_BUTTON_FLAGS) {
    // Start the table afresh rather than hand out a wrong number; only the
    // clicks still pending are lost.
    Known_Flag_Count = 0;
    Clear_Latches();
  }
  Known_Flags[Known_Flag_Count++] = flag;
  return Known_Flag_Count;
}

// 1 when the clicked word holds the number of flag.
int Is_Clicked(int clicked, const int *flag) {
  return flag && clicked > 0 && clicked <= Known_Flag_Count && Known_Flags[clicked - 1] == flag;
}

int Black(void) {
  return Nearest_RGB_Color(0, 0, 0);
}

} // namespace

int *Add_Click_Field(int area, int x1, int y1, int x2, int y2, int *flag, const char *hint) {
  if (!Get_Scrollable_View_Area(area)) return flag;
  Click_Field_Latch.pending = flag;
  Add_Click_Area_to_Scrollable_View_Area(area, x1, y1, x2, y2, Flag_Number(flag),
                                         &Click_Field_Latch.clicked);
  if (hint && *hint) {
    Set_Click_Area_Cursor(area, ZEK_CURSOR_HAND);
    Set_Click_Area_Hint(area, hint, ZEK_FONT_NORMAL, Black(), 0);
  }
  if (Is_Clicked(Click_Field_Latch.clicked, flag)) {
    *flag = 1;
    Click_Field_Latch.pending = nullptr;
    Click_Field_Latch.clicked = 0;
  }
  return flag;
}

int *Add_UpDown_Button(int area, int x, int y, int *flag) {
  if (!Get_Scrollable_View_Area(area)) return flag;
  UpDown_Latch.pending = flag;
  // Key colour -1: every pixel of the picture is drawn.
  Add_Picture_to_Scrollable_View_Area(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
  const int number = Flag_Number(flag);
  Add_Click_Area_to_Scrollable_View_Area(area, x, y - 12, x + 15, y - 3, number,
                                         &UpDown_Latch.clicked);
  Add_Click_Area_to_Scrollable_View_Area(area, x, y - 3, x + 15, y + 5, number,
                                         &UpDown_Latch.clicked_lower);
  if (!flag) return nullptr;
  if (Is_Clicked(UpDown_Latch.clicked, flag)) {
    *flag = 1;
    UpDown_Latch.pending = nullptr;
    UpDown_Latch.clicked = 0;
  } else if (Is_Clicked(UpDown_Latch.clicked_lower, flag)) {
    *flag = 2;
    UpDown_Latch.pending = nullptr;
    UpDown_Latch.clicked_lower = 0;
  }
  return flag;
}

int *Add_Work_Button(int area, int x, int y, int *flag, const char *text) {
  if (!Get_Scrollable_View_Area(area)) return flag;
  Work_Latch.pending = flag;
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int number = Flag_Number(flag);
  if (text && *text) {
    const int right = Button_Label_Right(x, text);
    Add_Text_to_Scrollable_View_Area(area, x, y, text, ZEK_FONT_NORMAL, Black(), 0);
    Add_Picture_to_Scrollable_View_Area(area, "work_but.bmp", x - 20, y - 9, x - 7, y + 4, white);
    Add_Click_Area_to_Scrollable_View_Area(area, x - 20, y - 9, right, y + 4, number,
                                           &Work_Latch.clicked);
    Set_Click_Area_Cursor(area, ZEK_CURSOR_HAND);
    Set_Click_Area_Hint(area, text, ZEK_FONT_NORMAL, Black(), 0);
  } else {
    Add_Picture_to_Scrollable_View_Area(area, "work_but.bmp", x - 20, y - 9, x - 7, y + 4, white);
    Add_Click_Area_to_Scrollable_View_Area(area, x - 20, y - 9, x - 7, y + 4, number,
                                           &Work_Latch.clicked);
    Set_Click_Area_Cursor(area, ZEK_CURSOR_HAND);
  }
  if (Is_Clicked(Work_Latch.clicked, flag)) {
    *flag = 1;
    Work_Latch.pending = nullptr;
    Work_Latch.clicked = 0;
  }
  return flag;
}

void Reset_View_Buttons(void) {
  Known_Flag_Count = 0;
  Clear_Latches();
}
