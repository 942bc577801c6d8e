// Activation buttons: a picture and an invisible click area bound to a latch
// of our own. The latch receives the number of the clicked button's flag, so
// that the page build after the event can set exactly that flag.
#include "shell/buttons/actbutton.h"

#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"

namespace {

enum { ACT_BUTTON_FLAGS = 1024 };

// The flags of the buttons seen so far; a click area carries the number
// (index + 1) of its flag, since a pointer does not fit into the int value.
int *Known_Flags[ACT_BUTTON_FLAGS];
int Known_Flag_Count = 0;

int *Current_Flag = nullptr; // the flag of the button being added
int Last_Click = 0;          // number of the flag of the last click, 0 none

int Flag_Number(int *flag) {
  for (int i = 0; i < Known_Flag_Count; i++)
    if (Known_Flags[i] == flag) return i + 1;
  if (Known_Flag_Count == ACT_BUTTON_FLAGS) {
    // Start the table afresh rather than hand out a wrong number; only a
    // click that is still pending is lost.
    Known_Flag_Count = 0;
    Last_Click = 0;
  }
  Known_Flags[Known_Flag_Count++] = flag;
  return Known_Flag_Count;
}

} // namespace

int Button_Label_Right(int x, const char *text) {
  if (!text || !*text) return x - 7;
  const int right = x - 7 + 6 * static_cast<int>(std::strlen(text));
  const int drawn_end = x + Get_Text_Width_In_Font(text, ZEK_FONT_NORMAL);
  return drawn_end > right ? drawn_end : right;
}

void Add_Act_Button(int area, int x, int y, int *flag, const char *text, int hide_text) {
  if (!Get_Scrollable_View_Area(area)) return;
  Current_Flag = flag;
  const int has_text = text && *text;
  const int shows_label = has_text && !hide_text;
  Add_Picture_to_Scrollable_View_Area(area, "act_but.bmp", x - 20, y - 9, x - 7, y + 4,
                                      Nearest_RGB_Color(255, 255, 255));
  // The label's whole text clicks, as wide as the font draws it.
  const int right = Button_Label_Right(x, shows_label ? text : nullptr);
  Add_Click_Area_to_Scrollable_View_Area(area, x - 20, y - 9, right, y + 4, Flag_Number(flag),
                                         &Last_Click);
  Set_Click_Area_Cursor(area, ZEK_CURSOR_HAND);
  const int black = Nearest_RGB_Color(0, 0, 0);
  if (has_text) {
    Set_Click_Area_Hint(area, text, ZEK_FONT_NORMAL, black, 0);
    if (!hide_text) Add_Text_to_Scrollable_View_Area(area, x, y, text, ZEK_FONT_NORMAL, black, 0);
  }
  if (Last_Click && flag && Known_Flags[Last_Click - 1] == flag) {
    *flag = 1;
    Last_Click = 0;
    Current_Flag = nullptr;
  }
}

void Reset_Act_Buttons(void) {
  Known_Flag_Count = 0;
  Current_Flag = nullptr;
  Last_Click = 0;
}
