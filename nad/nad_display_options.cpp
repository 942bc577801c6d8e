// The sheet "Darstellungsoptionen": show all rules of the annex pages and
// tables, or only those of one installed program. The radio buttons edit
// copies; "ok" writes all five parts of the current-definition state.
#include "nad/nad_display_options.h"

#include <cstdio>

#include "nad/nad_app.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

// Lets the user choose between all rules and the rules of one scanned program, and makes the
// choice current only after a confirmation. The radio buttons write through pointers into a local
// NAD_Definition_State, while the two picture buttons write a result code. An event loop passes
// events to the list or the button bar until a result, the break button or the stop key ends it.
// The centre of the sheet is kept between calls, after a cancel too.
enum {
  OPTIONS_WIDTH = 320,
  CODE_LIST = 1,
  CODE_BUTTONS = 2,
  CODE_BREAK = 9,
  RESULT_CANCEL = 1,
  RESULT_OK = 2,
  TEXT_FONT = 0x41003,
  NAME_FONT = 0x11000
};

static const char BUTTONS_BMP[] = "NAD\\Buttons.bmp";

// Centre of the sheet: the screen centre at the first call, then moved
// with the sheet.
static int Options_X = -1, Options_Y = -1;

// Fills an empty list, so a caller must clear the area before a second call. The first two buttons
// share edit->known (0 or 1), the program buttons share edit->index. The area works with these
// addresses after the return: always is therefore static, and edit must live as long as the list.
static void Add_Options_List(int area, NAD_Definition_State *edit, int grey, int black) {
  static int always = 1;
  Add_Radio_Button_to_Scrollable_View_Area(area, 30, 20, "alle Regeln darstellen", TEXT_FONT, black,
                                           0, &edit->known, &always);
  Add_Radio_Button_to_Scrollable_View_Area(area, 30, 38, "Darstellung optimieren für", TEXT_FONT,
                                           black, 1, &edit->known, &always);
  for (int i = 0; i < Application_Definition_Count; i++) {
    const Application_Definition *entry = &Application_Definitions[i];
    const int y = 58 + 18 * i;
    Add_Radio_Button_to_Scrollable_View_Area(area, 50, y, entry->name ? entry->name : "", NAME_FONT,
                                             black, i, &edit->index, &edit->known);
    char second[128];
    std::snprintf(second, sizeof second, "(%s)", entry->service ? entry->service : "");
    Add_Text_to_Scrollable_View_Area(area, 120, y, second, TEXT_FONT, grey, 0);
  }
  Finish_Scrollable_View_Area(area);
}

int Show_NAD_Display_Options(void) {
  Scan_Application_Definitions();
  const int count = Application_Definition_Count;
  if (Options_X < 0 || Options_Y < 0) {
    Options_X = NPIXEL_X / 2;
    Options_Y = NPIXEL_Y / 2;
  }
  const int grey = Nearest_RGB_Color(150, 150, 150);
  const int key = Nearest_RGB_Color(255, 251, 240);
  const int black = Nearest_RGB_Color(0, 0, 0);

  int height = 18 * count + 130;
  // A sheet that would nearly fill the screen takes its full height. With NPIXEL_Y = 1080, 49
  // programs give 1012 and stay, 50 give 1030, which reaches 1021, and become 1080.
  if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
  int x1 = Options_X - OPTIONS_WIDTH / 2, x2 = Options_X + OPTIONS_WIDTH / 2 - 1;
  int y1 = Options_Y - height / 2, y2 = y1 + height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  // The frame check may have changed the corners, so the centre is taken from them again. The + 1
  // makes up for the inclusive right edge: 340 and 659 give 500.
  Options_X = (x1 + x2 + 1) / 2;
  Options_Y = (y1 + y2 + 1) / 2;
  if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, ZEK_SHEET_MODAL))
    return 0;

  const int list = Create_Scrollable_View_Area(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
  Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 1, CODE_LIST);
  Set_Escape_Area_to_MouseMoveEvent(1);
  const int buttons = Create_Scrollable_View_Area(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
  Set_Scrollable_View_Area_Frameflag(buttons, 0);
  Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 1, CODE_BUTTONS);
  Set_Windows_Break_Button(CODE_BREAK);
  Activate_Prop_Sheet();
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);

  // The choice is made on copies, so that a cancelled sheet changes nothing.
  NAD_Definition_State edit;
  Get_NAD_Definition_State(&edit);
  if (count == 0) edit.known = 0;
  // Keeps the index valid for the table access after "ok", even when the stored state names no
  // existing entry.
  if (edit.index < 0 || edit.index >= count) edit.index = 0;
  Add_Options_List(list, &edit, grey, black);

  int result = 0;
  Add_Picture_Button_to_Scrollable_View_Area(buttons, 240, 1, 20, 20, BUTTONS_BMP, 435, key,
                                             ZEK_CURSOR_HAND, "abbrechen", RESULT_CANCEL, &result,
                                             nullptr);
  Add_Picture_Button_to_Scrollable_View_Area(buttons, 262, 1, 20, 21, BUTTONS_BMP, 458, key,
                                             ZEK_CURSOR_HAND, "ok", RESULT_OK, &result, nullptr);
  Finish_Scrollable_View_Area(buttons);

  for (;;) {
    const int code = Edit_Prop_Sheet();
    // These exits leave result at 0, so they count as a cancel further down.
    if (code == CODE_BREAK || code == ZEK_EDIT_NO_SHEET || getkeymask() == ZEK_KEYMASK_STOP) break;
    if (code == CODE_LIST) {
      if (Handle_Scrollable_View_Area_Event(list)) {
        // A handled event may have changed the choice, so the list is rebuilt from edit, which
        // keeps the values.
        Clear_Scrollable_View_Area(list);
        Add_Options_List(list, &edit, grey, black);
      }
    } else if (code == CODE_BUTTONS) {
      Handle_Scrollable_View_Area_Event(buttons);
    }
    if (result) break;
  }

  Options_X += moved_x;
  Options_Y += moved_y;
  Remove_Scrollable_View_Area(list);
  Remove_Scrollable_View_Area(buttons);
  Undefine_Prop_Sheet();
  if (result != RESULT_OK) return 0;

  // The mask, the number and no_definition are derived from the choice here, so that all parts of
  // the state agree when they are set together.
  if (edit.known && count > 0) {
    const Application_Definition *entry = &Application_Definitions[edit.index];
    edit.eurocode_mask = Application_Eurocode_Mask(entry);
    edit.application_number = entry->application_number;
    edit.no_definition = 0;
  } else {
    edit.known = 0;
    edit.eurocode_mask = NAD_ALL_EUROCODES_MASK;
    edit.application_number = 0;
    edit.no_definition = 1;
  }
  Set_NAD_Definition_State(&edit);
  return 1;
}
