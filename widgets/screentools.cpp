// Rubber band, line hit test, picture dialog, photo viewer, button reset
// and wrapped view-area text.
#include "widgets/screentools.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"

long Photo_View_Process = -1;
const char PHOTO_VIEW_PROGRAM[] = "Fotolix.exe";

namespace {

int Line_Hit_Tolerance = 3;

void Draw_Rectangle(int x1, int y1, int x2, int y2) {
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

void Show_Box(const char *title, const char *const lines[], int count) {
  Init_Message();
  Set_Message_Title(title);
  for (int k = 0; k < count; k++) Fill_Message(lines[k]);
  Draw_Message();
}

// 1 when the program exists as given or without its ".exe".
int Program_Runs(const char *program) {
  char mapped[1024];
  if (!Map_Zek_Path(program, mapped, sizeof mapped)) return 0;
  if (access(mapped, X_OK) == 0) return 1;
  const size_t n = std::strlen(mapped);
  if (n > 4 && std::strcmp(mapped + n - 4, ".exe") == 0) {
    mapped[n - 4] = '\0';
    return access(mapped, X_OK) == 0;
  }
  return 0;
}

} // namespace

void Drag_Rubber_Rectangle(int x, int y, int *x2, int *y2) {
  Get_Mouse_Event();
  int mx = M_XPOS, my = M_YPOS;
  msVisi(-1);
  pxSBop(ZEK_BOP_XOR);
  pxFgc(2);
  Draw_Rectangle(x, y, mx, my);
  ZekMessage m;
  InitZekMessage(&m);
  while (M_LEFT) {
    GetZekMessage(ZEK_MSG_BUTTON_UP | ZEK_MSG_MOUSE_MOVE | ZEK_MSG_FRAME, &m);
    if (getkeymask() == ZEK_KEYMASK_STOP) break;
    if (M_XPOS != mx || M_YPOS != my) {
      Draw_Rectangle(x, y, mx, my);
      mx = M_XPOS;
      my = M_YPOS;
      Draw_Rectangle(x, y, mx, my);
    }
  }
  Draw_Rectangle(x, y, mx, my);
  pxSBop(ZEK_BOP_COPY);
  msVisi(0);
  if (x2) *x2 = mx;
  if (y2) *y2 = my;
}

void Set_Line_Hit_Tolerance(int pixels) {
  Line_Hit_Tolerance = pixels;
}

int Get_Line_Hit_Tolerance(void) {
  return Line_Hit_Tolerance;
}

int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int px, int py) {
  const int h = Line_Hit_Tolerance;
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return 0;
  if (px < std::min(x1, x2) - h || px > std::max(x1, x2) + h || py < std::min(y1, y2) - h ||
      py > std::max(y1, y2) + h)
    return 0;
  return std::fabs(dx * (py - y1) - dy * (px - x1)) / length <= h ? 1 : 0;
}

void Show_Picture_Dialog(const char *title, const char *picture, int width, int height) {
  const int x1 = NPIXEL_X / 2 - (width + 4) / 2, y1 = NPIXEL_Y / 2 - (height + 66) / 2;
  const int previous = pxBuff(ZEK_BUFF_BEGIN);
  Define_Prop_Sheet(x1, y1, x1 + width + 4, y1 + height + 66, 1, 1, title, 1, 1);
  pxDrawDIB(picture, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31, 0, 0);
  const int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y1 + height + 37, ZEK_BUTTON_PUSH,
                                             1, 0, SYMBOLIC_OK_RASTER, 0);
  Change_Action_State_PS(button, 0);
  Reset_Button_Frame(button);
  Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
  Activate_Prop_Sheet();
  pxBuff(previous);
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}

int Start_Photo_View_Tool(const char *picture_path) {
  if (Photo_View_Process >= 0 && CheckZekProcess(Photo_View_Process, nullptr) != 1) {
    ShowZekProcessWindow(Photo_View_Process, ZEK_SHOW_TO_FRONT);
    return 1;
  }
  const char *exec = ZekGetEnv("EXEC");
  if (!exec || !*exec) {
    const char *const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
    Show_Box("Installationsfehler", lines, 2);
    return 0;
  }
  char program[1024];
  const int n = std::snprintf(program, sizeof program, "%s\\%s", exec, PHOTO_VIEW_PROGRAM);
  if (n < 0 || static_cast<size_t>(n) >= sizeof program || !Program_Runs(program)) {
    const char *const lines[] = {"Das Zek-Werkzeug", "Fotolix (Bildbetrachter)",
                                 "ist nicht installiert!"};
    Show_Box("Installationsproblem", lines, 3);
    return 0;
  }
  const char *const argv[] = {program, picture_path ? picture_path : "", nullptr};
  Photo_View_Process = ZekSpawnv(ZEK_SPAWN_PROCESS, program, argv);
  return Photo_View_Process >= 0 ? 1 : 0;
}

void Reset_Button_State(int button, int snap, const char *comment) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (snap) Snap_Colored_Layout_of_Single_Button(button);
  if (comment) Set_Comment_to_Button_PS(button, comment);
}

void Add_Wrapped_Text_to_Scrollable_View_Area(int area, int x, int max_width, int *y,
                                              const char *text, int font, int colour,
                                              int line_step) {
  if (!text || !y) return;
  Pop_RFont(font);
  char line[WRAPPED_LINE_BYTES];
  int n = 0;
  // Ends the line held so far after its first count bytes; the rest moves
  // to the start of the next line.
  auto emit = [&](int count) {
    char shown[WRAPPED_LINE_BYTES];
    std::memcpy(shown, line, static_cast<size_t>(count));
    shown[count] = '\0';
    if (count > 0) Add_Text_to_Scrollable_View_Area(area, x, *y, shown, font, colour, 0);
    *y += line_step;
    std::memmove(line, line + count, static_cast<size_t>(n - count));
    n -= count;
  };
  for (const char *p = text; *p; p++) {
    if (*p == '\n') {
      emit(n);
      continue;
    }
    line[n++] = *p;
    int extent[2] = {0, 0};
    pxQTxX(line, n, 0, 0, extent, 0);
    if (extent[1] - extent[0] > max_width) {
      int cut = n;
      for (int k = n - 1; k >= 0; k--)
        if (line[k] == ' ') {
          cut = k + 1;
          break;
        }
      emit(cut);
    } else if (n == WRAPPED_LINE_BYTES - 1) {
      // A line without a break as long as the buffer ends here.
      emit(n);
    }
  }
  if (n > 0) emit(n);
  Push_RFont();
}
