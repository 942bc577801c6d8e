// Screen box and progress bars.
#include "widgets/progressbar.h"

#include <chrono>
#include <thread>

#include "platform/orvantwin/zekgui.h"

// Draws progress bars straight onto the screen and, apart from them, a plain box over a saved
// rectangle. Open_Progress_Bar takes a free slot and returns its index as the level, which the
// other calls need. Set_Progress_Bar paints only the difference from the length already drawn, so
// nothing else may paint over a bar while it is open. Closing restores or blanks the area and
// frees the slot.
Screen_Rect Screen_Box_Rect = {0, 0, 0, 0};
Progress_Bar Progress_Bars[PROGRESS_BAR_LEVELS];

namespace {

// The bar's colours: shading from top to bottom, the end mark, the lit
// edge and the empty part.
struct Bar_Colours {
  int dark, middle, light, lightest, bottom, black, edge, empty;
};
// Shared by all bars and looked up again at each opening.
Bar_Colours Colours;

void Take_Colours() {
  Colours.dark = Nearest_Color_Index(32, 96, 192);
  Colours.middle = Nearest_Color_Index(0, 127, 207);
  Colours.light = Nearest_Color_Index(113, 175, 229);
  Colours.lightest = Nearest_Color_Index(166, 202, 240);
  Colours.bottom = Nearest_Color_Index(32, 64, 128);
  Colours.black = Nearest_Color_Index(0, 0, 0);
  Colours.edge = Nearest_Color_Index(255, 251, 240);
  Colours.empty = Nearest_Color_Index(235, 245, 225);
}

void Line(int colour, int x1, int y1, int x2, int y2) {
  pxFgc(colour);
  pxLine(x1, y1, x2, y2);
}

// The one check of a level: for a number out of range or a closed bar it gives null, and the
// public calls then do nothing.
Progress_Bar *Bar(int level) {
  if (level < 0 || level >= PROGRESS_BAR_LEVELS || !Progress_Bars[level].in_use) return nullptr;
  return &Progress_Bars[level];
}

} // namespace

void Open_Screen_Box(int x1, int y1, int x2, int y2) {
  Screen_Box_Rect = {x1, y1, x2, y2};
  Save_Screen_Rectangle(x1, y1, x2, y2);
  pxFgc(GetZekColor(ZEK_ENV_WINDOW));
  pxRect(x1, y1, x2, y2);
}

void Close_Screen_Box(void) {
  Restore_Screen_Rectangle(Screen_Box_Rect.x1, Screen_Box_Rect.y1, Screen_Box_Rect.x2,
                           Screen_Box_Rect.y2);
}

int Open_Progress_Bar(int x, int y, int width, int with_box) {
  int level = -1;
  for (int i = 0; i < PROGRESS_BAR_LEVELS; i++)
    if (!Progress_Bars[i].in_use) {
      level = i;
      break;
    }
  if (level < 0) return -1;
  Progress_Bar &b = Progress_Bars[level];
  // Resets the slot completely, so that drawn length and delay of an earlier bar do not carry
  // over.
  b = Progress_Bar{};
  b.in_use = 1;
  b.x = x;
  b.y = y;
  b.width = width;
  b.with_box = with_box;
  if (with_box) {
    // Each bar keeps its own box, so that nested boxes come back right.
    b.box = {x - 10, y - 10, x + width + 20, y + 28};
    Screen_Box_Rect = b.box;
    Save_Screen_Rectangle(b.box.x1, b.box.y1, b.box.x2, b.box.y2);
    pxFgc(GetZekColor(ZEK_ENV_WINDOW));
    pxRect(b.box.x1, b.box.y1, b.box.x2, b.box.y2);
    // The saved area reaches 10 pixels further right and down than this box. For x = 100, y = 50
    // and width 200 the box ends at (310, 68) and the saved area at (320, 78).
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
  }
  Take_Colours();
  pxFgc(Colours.empty);
  pxRect(x, y, x + width, y + 7);
  // Black above and to the left, light below and to the right: the bar looks sunken. These lines
  // lie just outside the eight rows of the bar.
  Line(Colours.black, x - 1, y - 1, x + width, y - 1);
  Line(Colours.black, x - 1, y - 1, x - 1, y + 7);
  Line(Colours.edge, x, y + 8, x + width + 1, y + 8);
  Line(Colours.edge, x + width + 1, y, x + width + 1, y + 7);
  return level;
}

void Set_Progress_Bar(int level, double fraction) {
  Progress_Bar *b = Bar(level);
  if (!b) return;
  int n = static_cast<int>(fraction * b->width);
  if (fraction * b->width < 0) n = 0;
  if (n > b->width) n = b->width;
  const int d = b->drawn, x = b->x, y = b->y;
  // Calls that do not change the length in pixels cost neither drawing nor delay: at width 200,
  // fractions 0.5 and 0.502 both give 100.
  if (n == d) return;
  if (n > d) {
    const int shade[8] = {Colours.dark,  Colours.middle, Colours.light, Colours.lightest,
                          Colours.light, Colours.middle, Colours.dark,  Colours.bottom};
    // Starting at the old end d paints over the previous end mark.
    for (int k = 0; k < 8; k++) Line(shade[k], x + d, y + k, x + n, y + k);
  } else {
    pxFgc(Colours.empty);
    // Clears up to and including d, where the old end mark stands.
    pxRect(x + n, y, x + d, y + 7);
  }
  // Drawn last, since either branch above has painted over column x + n.
  Line(Colours.black, x + n, y, x + n, y + 7);
  b->drawn = n;
  pxFlsh();
  // A plain sleep of the delay; the processor stays free meanwhile.
  if (b->delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(b->delay));
}

void Set_Progress_Bar_Delay(int level, double seconds) {
  if (Progress_Bar *b = Bar(level)) b->delay = seconds;
}

void Close_Progress_Bar(int level) {
  Progress_Bar *b = Bar(level);
  if (!b) return;
  if (b->with_box) {
    Restore_Screen_Rectangle(b->box.x1, b->box.y1, b->box.x2, b->box.y2);
  } else {
    // Nothing was saved for a bar without a box, so it is blanked with the window colour,
    // including its one-pixel border.
    pxFgc(GetZekColor(ZEK_ENV_WINDOW));
    pxRect(b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
  }
  b->in_use = 0;
}
