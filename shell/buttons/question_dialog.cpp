// The question and info dialog of the shell: a modal prop sheet with cancel
// and OK (or one closing button) over a view area whose text a callback
// draws. It reopens where the user left it.
#include "shell/buttons/question_dialog.h"

#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zekmode.h"

namespace {

enum { CODE_CANCEL = 1, CODE_OK = 2, CODE_AREA = 20 };
enum { SLIDER_WIDTH = 17, SHEET_CAPACITY = 10 };

// Centre of the dialog; set to the screen centre on first use.
int Centre_X = 0, Centre_Y = 0, Centre_Set = 0;

void Build_Question_Page(int area, void *data, Question_Draw_Function draw) {
  Clear_Scrollable_View_Area(area);
  int y = 20;
  if (draw) draw(area, 20, &y, data);
  Finish_Scrollable_View_Area(area);
}

} // namespace

int Ask_Question_Dialog(int kind, int width, int height, const char *help_topic, void *data,
                        Question_Draw_Function draw) {
  // Nobody answers in an unattended run: it counts as cancelled.
  if (Refresh_Mode) return 0;
  if (!Centre_Set) {
    Centre_X = NPIXEL_X / 2;
    Centre_Y = NPIXEL_Y / 2;
    Centre_Set = 1;
  }
  // The texts are drawn in this display's fonts: a text wider than the
  // asked width widens the dialog once, so that no line is cut at the right.
  int area = -1, moved_x = 0, moved_y = 0, pointer_on = 0, previous = 0;
  for (int wanted = width, pass = 0;; pass++) {
    int w = wanted < NPIXEL_X - 40 ? wanted : NPIXEL_X - 40;
    int inner_height = height;
    int slider = 0;
    if (NPIXEL_Y - 104 <= height) {
      inner_height = NPIXEL_Y - 105;
      w -= SLIDER_WIDTH;
      slider = 1;
    }
    const int dialog_width = w + (slider ? SLIDER_WIDTH : 0) + 20;
    const int dialog_height = inner_height + 85;
    int x1 = Centre_X - dialog_width / 2, y1 = Centre_Y - dialog_height / 2;
    int x2 = x1 + dialog_width - 1, y2 = y1 + dialog_height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);

    previous = pxBuff(ZEK_BUFF_BEGIN);
    if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, kind < 0 ? "Info" : "Nachfrage", SHEET_CAPACITY,
                           ZEK_SHEET_MODAL)) {
      pxBuff(previous);
      return 0;
    }
    Prop_Sheet_Displacement(&moved_x, &moved_y);
    const int cancel = Add_Single_Button_to_PS(x1 + 30, y2 - 28, ZEK_BUTTON_PUSH, CODE_CANCEL, 0,
                                               SYMBOLIC_BREAK_RASTER, 0);
    pointer_on = cancel;
    if (kind == 0 || kind == 1) {
      const int ok = Add_Single_Button_to_PS(x2 - 50, y2 - 28, ZEK_BUTTON_PUSH, CODE_OK, 0,
                                             SYMBOLIC_OK_RASTER, 0);
      if (kind == 1) pointer_on = ok;
    }
    if (help_topic) Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, help_topic);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    const int ax1 = x1 + 10, ay1 = y1 + 40, ax2 = x1 + 10 + w, ay2 = y1 + 40 + inner_height;
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, CODE_AREA);
    // The view area's slider takes its 17 px beside the text area.
    area = Create_Scrollable_View_Area(ax1, ay1, ax2 + (slider ? SLIDER_WIDTH : 0), ay2, 0, slider);
    Build_Question_Page(area, data, draw);
    const Scrollable_View_Area *built = Get_Scrollable_View_Area(area);
    const int needed = built ? built->content_width + (slider ? SLIDER_WIDTH : 0) : 0;
    if (pass > 0 || needed <= wanted || wanted >= NPIXEL_X - 40) {
      Centre_X = x1 + dialog_width / 2;
      Centre_Y = y1 + dialog_height / 2;
      break;
    }
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    pxBuff(previous);
    wanted = needed;
  }
  Activate_Prop_Sheet();
  pxBuff(previous);
  if (pointer_on) Move_Mouse_Cursor_to_Button_of_PS(pointer_on, 16, 10);

  int result = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == CODE_OK) {
      result = 1;
      break;
    }
    if (code == CODE_CANCEL || code == ZEK_EDIT_NO_SHEET || getkeymask() == ZEK_KEYMASK_STOP) break;
    if (code == CODE_AREA) Handle_Scrollable_View_Area_Event(area);
    Build_Question_Page(area, data, draw);
  }

  Centre_X += moved_x;
  Centre_Y += moved_y;
  Remove_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  // An info dialog has nothing to confirm.
  return kind < 0 ? 0 : result;
}
