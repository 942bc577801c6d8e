// Editor of the user's comment text: a dialog with a picture, three lines
// of explanation, the buttons cancel, help and confirm, and a framed text
// box on a view area.
#include "widgets/usercomment.h"

#include <climits>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zektext.h"

namespace {

enum {
  DIALOG_WIDTH = 600,
  DIALOG_HEIGHT = 400,
  NARROW_SCREEN = 650, // narrower screens get a dialog 50 px narrower than they are
  SCREEN_MARGIN = 50,
  AREA_INSET = 5,
  AREA_TOP = 34,
  SHEET_CAPACITY = 20,
  BUTTON_SIZE = 36,
  BUTTON_TOP = 15,
  TEXT_FONT = 0x41003,
  MAXIMUM_THRESHOLD = 4997
};

// Sheet results: the closing button and the view area.
enum { CODE_CLOSE = 2, CODE_AREA = 10 };
// Values of the picture buttons.
enum { VALUE_CANCEL = 1, VALUE_HELP = 2, VALUE_CONFIRM = 3 };

// Where the dialog was last opened (-1: not yet opened).
int Last_X = -1;
int Last_Y = -1;

// Adds the items of the dialog to the area of width w and height h.
void Build_Comment_Page(int area, int w, int h, char *work, int maximum, int *pressed) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int key = Nearest_Color_Index(255, 251, 240);
  Add_Picture_to_Scrollable_View_Area(area, "UComment.bmp", 14, 5, 75, 70, key);
  Add_Text_to_Scrollable_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", TEXT_FONT,
                                   black, 0);
  Add_Text_to_Scrollable_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", TEXT_FONT,
                                   black, 0);
  Add_Text_to_Scrollable_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", TEXT_FONT, black,
                                   0);
  struct Button {
    int dx, row_y, value;
    const char *hint;
  };
  const Button buttons[3] = {{120, 0, VALUE_CANCEL, "abbrechen"},
                             {80, 36, VALUE_HELP, "Hilfe"},
                             {40, 72, VALUE_CONFIRM, "bestätigen"}};
  for (const Button &b : buttons)
    Add_Picture_Button_to_Scrollable_View_Area(area, w - b.dx, BUTTON_TOP, BUTTON_SIZE, BUTTON_SIZE,
                                               "Glory3.bmp", b.row_y, key, ZEK_CURSOR_HAND, b.hint,
                                               b.value, pressed, nullptr);
  Add_Text_Box_to_Scrollable_View_Area(area, 5, 60, w - AREA_INSET, h - AREA_INSET, work, maximum,
                                       black, WHITE_CI, 1, nullptr);
  Finish_Scrollable_View_Area(area);
}

} // namespace

int User_Comment_Maximum(int length) {
  if (length < 0) length = 0;
  if (length > INT_MAX / USER_COMMENT_GROWTH) return INT_MAX - 1;
  const int grown = USER_COMMENT_GROWTH * length;
  return grown >= MAXIMUM_THRESHOLD ? grown : USER_COMMENT_MIN_MAXIMUM;
}

char *Edit_User_Comment(char *text, const char *title) {
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  const int maximum = User_Comment_Maximum(length);
  char *work = Alloc_String_Copy_N(text, maximum);
  if (!work) return text;
  // The text box keeps a line end at the end of its text.
  const size_t used = std::strlen(work);
  if (used > 0 && work[used - 1] != '\n' && static_cast<int>(used) < maximum) {
    work[used] = '\n';
    work[used + 1] = '\0';
  }

  int width = DIALOG_WIDTH;
  if (NPIXEL_X < NARROW_SCREEN) width = NPIXEL_X - SCREEN_MARGIN;
  int height = DIALOG_HEIGHT;
  if (height > NPIXEL_Y - SCREEN_MARGIN) height = NPIXEL_Y - SCREEN_MARGIN;
  if (Last_X < 0) {
    Last_X = (NPIXEL_X - width) / 2;
    Last_Y = (NPIXEL_Y - height) / 2;
  }
  int x1 = Last_X, y1 = Last_Y, x2 = Last_X + width - 1, y2 = Last_Y + height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);

  const int previous = pxBuff(ZEK_BUFF_BEGIN);
  if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, SHEET_CAPACITY, ZEK_SHEET_MODAL)) {
    pxBuff(previous);
    Free_If_Set(work);
    return text;
  }
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Set_Windows_Break_Button(CODE_CLOSE);
  const int ax1 = x1 + AREA_INSET, ay1 = y1 + AREA_TOP;
  const int ax2 = x2 - AREA_INSET, ay2 = y2 - AREA_INSET;
  const int area = Create_Scrollable_View_Area(ax1, ay1, ax2, ay2, 0, 0);
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, CODE_AREA);
  Set_Escape_Area_to_MouseMoveEvent(1);
  int pressed = 0;
  Build_Comment_Page(area, ax2 - ax1, ay2 - ay1, work, maximum, &pressed);
  Activate_Prop_Sheet();
  pxBuff(previous);

  char *result = text;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == CODE_CLOSE || code == ZEK_EDIT_NO_SHEET || getkeymask() == ZEK_KEYMASK_STOP) break;
    pressed = 0;
    if (!Handle_Scrollable_View_Area_Event(area)) continue;
    if (pressed == VALUE_HELP) {
      Helpview("USER_COMMENT");
    } else if (pressed == VALUE_CONFIRM) {
      char *copy = Alloc_String_Copy_N(work, static_cast<int>(std::strlen(work)));
      // Without memory for the copy the old text stays.
      if (copy) {
        Free_If_Set(text);
        result = copy;
      }
      break;
    } else if (pressed == VALUE_CANCEL) {
      break;
    }
  }

  Remove_Scrollable_View_Area(area);
  Last_X = x1 + moved_x;
  Last_Y = y1 + moved_y;
  Undefine_Prop_Sheet();
  Free_If_Set(work);
  return result;
}
