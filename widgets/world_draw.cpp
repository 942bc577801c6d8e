// Screen drawing helpers in pixel coordinates.
#include "widgets/world_draw.h"

#include "platform/orvantwin/zekgui.h"

void Fill_Text_Field_Box(int x, int y, double n, int colour) {
  pxFgc(colour);
  pxRect(x - 1, y + 3, x + static_cast<int>(n * 8.0), y - 10);
}

void Clear_Text_Field_Box(int x, int y, double n) {
  const int saved = pxQFgc(nullptr);
  Fill_Text_Field_Box(x, y, n, GetZekColor(ZEK_ENV_WINDOW));
  pxFgc(saved);
}

void Draw_Coloured_Text(int x, int y, const char *text, int font, int colour) {
  const int saved = pxQFgc(nullptr);
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text, -1);
  Push_RFont();
  pxFgc(saved);
}

void Draw_State_Text(int x, int y, const char *text, int font, int state) {
  const int colour =
      state == -1 ? ZEK_ENV_TEXT_INACTIVE : (state == 0 ? ZEK_ENV_WINDOW : ZEK_ENV_TEXT);
  Draw_Coloured_Text(x, y, text, font, colour);
}
