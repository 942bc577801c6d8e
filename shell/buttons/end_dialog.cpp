// The end dialog "BEARBEITUNG BEENDEN": a modal prop sheet with cancel and
// OK over a view area with the choices as radio buttons. Application 166
// offers three choices, every other one two. It reopens where the user left
// it.
#include "shell/buttons/end_dialog.h"

#include <algorithm>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

enum { CODE_CANCEL = 1, CODE_OK = 2, CODE_AREA = 20 };
enum { SLIDER_WIDTH = 17, SHEET_CAPACITY = 10 };
enum { THREE_CHOICE_APPLICATION = 166 };

// Centre of the dialog; set to the screen centre on first use.
int Centre_X = 0, Centre_Y = 0, Centre_Set = 0;
// The choice the radio buttons are bound to.
int Chosen_End = END_SAVE;

void Build_End_Page(int area, int three_choices) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  Clear_Scrollable_View_Area(area);
  Add_Text_to_Scrollable_View_Area(area, 20, 20, "Bearbeitungszustand",
                                   ZEK_FONT_NORMAL | ZEK_STYLE_BOLD, black, 0);
  if (three_choices) {
    Add_Radio_Button_to_Scrollable_View_Area(area, 40, 38, "berechnen und speichern",
                                             ZEK_FONT_NORMAL, black, END_SAVE, &Chosen_End,
                                             nullptr);
    Add_Text_to_Scrollable_View_Area(area, 40, 50, "(Aktualisierung der Druckliste)",
                                     ZEK_FONT_SMALL, black, 0);
    Add_Radio_Button_to_Scrollable_View_Area(area, 40, 68, "speichern ohne zu rechnen",
                                             ZEK_FONT_NORMAL, black, END_SAVE_NO_CALC, &Chosen_End,
                                             nullptr);
    Add_Text_to_Scrollable_View_Area(area, 40, 80, "(Druckliste wird nicht neu erstellt)",
                                     ZEK_FONT_SMALL, black, 0);
    Add_Radio_Button_to_Scrollable_View_Area(area, 40, 98, "nicht speichern", ZEK_FONT_NORMAL,
                                             black, END_WITHOUT_SAVE, &Chosen_End, nullptr);
  } else {
    Add_Radio_Button_to_Scrollable_View_Area(area, 40, 38, "speichern und beenden", ZEK_FONT_NORMAL,
                                             black, END_SAVE, &Chosen_End, nullptr);
    Add_Radio_Button_to_Scrollable_View_Area(area, 40, 56, "beenden ohne zu speichern",
                                             ZEK_FONT_NORMAL, black, END_WITHOUT_SAVE, &Chosen_End,
                                             nullptr);
  }
  Finish_Scrollable_View_Area(area);
}

} // namespace

int Ask_End_Of_Editing(void) {
  const int three_choices = CurOb_Application_Number() == THREE_CHOICE_APPLICATION;
  if (!Centre_Set) {
    Centre_X = NPIXEL_X / 2;
    Centre_Y = NPIXEL_Y / 2;
    Centre_Set = 1;
  }
  int w = std::min(NPIXEL_X, 280) - 40;
  int inner_height = three_choices ? 110 : 70;
  int dialog_height = three_choices ? 195 : 155;
  int above_centre = three_choices ? 97 : 77;
  int slider = 0;
  if (NPIXEL_Y - 104 <= inner_height) {
    // A small screen: the choices scroll in a window as high as it allows.
    slider = 1;
    inner_height = NPIXEL_Y - 105;
    w = std::min(NPIXEL_X, 280) - 57;
    dialog_height = NPIXEL_Y - 20;
  }
  const int dialog_width = w + (slider ? SLIDER_WIDTH : 0) + 20;
  int x1 = Centre_X - dialog_width / 2;
  int y1 = slider ? (NPIXEL_Y - dialog_height) / 2 : Centre_Y - above_centre;
  int x2 = x1 + dialog_width - 1, y2 = y1 + dialog_height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Centre_X = x1 + dialog_width / 2;
  Centre_Y = slider ? y1 + dialog_height / 2 : y1 + above_centre;

  const int previous = pxBuff(ZEK_BUFF_BEGIN);
  if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "BEARBEITUNG BEENDEN", SHEET_CAPACITY,
                         ZEK_SHEET_MODAL)) {
    pxBuff(previous);
    return END_CANCEL;
  }
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Add_Single_Button_to_PS(x1 + 30, y2 - 28, ZEK_BUTTON_PUSH, CODE_CANCEL, 0, SYMBOLIC_BREAK_RASTER,
                          0);
  const int ok =
      Add_Single_Button_to_PS(x2 - 50, y2 - 28, ZEK_BUTTON_PUSH, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  const int ax1 = x1 + 10, ay1 = y1 + 40, ax2 = x1 + 10 + w, ay2 = y1 + 40 + inner_height;
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, CODE_AREA);
  // The slider takes its 17 px beside the choices.
  const int area =
      Create_Scrollable_View_Area(ax1, ay1, ax2 + (slider ? SLIDER_WIDTH : 0), ay2, 0, slider);
  Chosen_End = END_SAVE;
  Build_End_Page(area, three_choices);
  Activate_Prop_Sheet();
  pxBuff(previous);
  if (ok) Move_Mouse_Cursor_to_Button_of_PS(ok, 16, 10);

  int result = END_CANCEL;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == CODE_OK) {
      result = Chosen_End;
      break;
    }
    if (code == CODE_CANCEL || code == ZEK_EDIT_NO_SHEET || getkeymask() == ZEK_KEYMASK_STOP) break;
    if (code == CODE_AREA) Handle_Scrollable_View_Area_Event(area);
    Build_End_Page(area, three_choices);
  }

  Centre_X += moved_x;
  Centre_Y += moved_y;
  Remove_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}
