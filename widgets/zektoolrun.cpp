// The watched run of an environment tool: refusal while its window is open,
// start without waiting, the wait box with its moving marker, the end.
#include "widgets/zektoolrun.h"

#include <cstdio>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"

namespace {

enum {
  WAIT_SQUARES = 10,
  WAIT_SQUARE_SIZE = 15,
  WAIT_SQUARE_PITCH = 23,
  WAIT_TEXT_DY = 10,
  WAIT_TEXT_FONT = ZEK_FONT_NORMAL
};

// The screen rectangle of the wait box, centred on the screen.
void Wait_Box_Rectangle(int *x1, int *y1, int *x2, int *y2, int *cx, int *cy) {
  *cx = NPIXEL_X / 2;
  *cy = NPIXEL_Y / 2;
  *x1 = *cx - ZEK_TOOL_WAIT_BOX_WIDTH / 2;
  *y1 = *cy - ZEK_TOOL_WAIT_BOX_HEIGHT / 2;
  *x2 = *x1 + ZEK_TOOL_WAIT_BOX_WIDTH - 1;
  *y2 = *y1 + ZEK_TOOL_WAIT_BOX_HEIGHT - 1;
}

void Frame_Rectangle(int x1, int y1, int x2, int y2) {
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

// One square of the row; marked squares are filled blue, the others white.
// The row starts 110 px left of the centre whatever the text's place.
void Draw_Wait_Square(int cx, int cy, int index, int marked, int blue) {
  int x1 = cx - ZEK_TOOL_WAIT_TEXT_DX + index * WAIT_SQUARE_PITCH;
  int y1 = cy;
  int x2 = x1 + WAIT_SQUARE_SIZE - 1, y2 = y1 + WAIT_SQUARE_SIZE - 1;
  pxFgc(marked ? blue : WHITE_CI);
  pxRect(x1, y1, x2, y2);
  pxFgc(marked ? BLACK_CI : blue);
  Frame_Rectangle(x1, y1, x2, y2);
}

void Draw_Wait_Box(const char *wait_text, int wait_text_dx, int blue) {
  int x1, y1, x2, y2, cx, cy;
  Wait_Box_Rectangle(&x1, &y1, &x2, &y2, &cx, &cy);
  Save_Screen_Rectangle(x1, y1, x2, y2);
  pxFgc(WHITE_CI);
  pxRect(x1, y1, x2, y2);
  pxFgc(BLACK_CI);
  Frame_Rectangle(x1, y1, x2, y2);
  if (wait_text) {
    Pop_RFont(WAIT_TEXT_FONT);
    // Drawn twice 1 px apart: a bold look in the page font.
    pxText(cx - wait_text_dx, cy - WAIT_TEXT_DY, wait_text, -1);
    pxText(cx - wait_text_dx + 1, cy - WAIT_TEXT_DY, wait_text, -1);
    Push_RFont();
  }
  for (int i = 0; i < WAIT_SQUARES; ++i) Draw_Wait_Square(cx, cy, i, 0, blue);
  pxFlsh();
}

} // namespace

int Run_Zek_Tool(const char *window_title, int title_chars, const char *const refusal[3],
                 const char *program, const char *const argv[], const char *wait_text,
                 int wait_text_dx) {
  if (!window_title) return 0;
  if (FindZekWindow(window_title, title_chars)) {
    Init_Message();
    for (int i = 0; i < 3; ++i)
      if (refusal && refusal[i]) Fill_Message(refusal[i]);
    Draw_Message();
    return 0;
  }
  if (!program || !*program) return 0;
  fflush(nullptr);
  const long process = ZekSpawnv(ZEK_SPAWN_NOWAIT, program, argv);
  if (process < 0) return 0;

  const int blue = Nearest_Color_Index(0, 128, 255);
  Draw_Wait_Box(wait_text, wait_text_dx, blue);
  setMouseCursor(ZEK_CURSOR_BUSY);

  int x1, y1, x2, y2, cx, cy;
  Wait_Box_Rectangle(&x1, &y1, &x2, &y2, &cx, &cy);
  int found = 0;
  for (int i = 0; i < ZEK_TOOL_LOOK_TRIES && !found; ++i) {
    if (FindZekWindow(window_title, title_chars))
      found = 1;
    else
      ZekSleep(ZEK_TOOL_LOOK_MS);
  }
  int marker = 0;
  while (found && FindZekWindow(window_title, title_chars)) {
    Draw_Wait_Square(cx, cy, marker, 1, blue);
    pxFlsh();
    ZekSleep(ZEK_TOOL_STEP_MS);
    Draw_Wait_Square(cx, cy, marker, 0, blue);
    marker = (marker + 1) % WAIT_SQUARES;
  }

  // A tool that has ended is reaped, so that no zombie stays behind.
  CheckZekProcess(process, nullptr);
  setMouseCursor(ZEK_CURSOR_ARROW);
  Restore_Screen_Rectangle(x1, y1, x2, y2);
  pxFlsh();
  return 1;
}
