// The utilisation bar of the results pages: a framed grey box of 100 px
// with a green bar of u × 100 px, or a red box with "xxxxxxxxxxxx" for a
// utilisation outside 0 to 1, in the small font, whose x's stay within the
// box's 8 rows.
#include "shell/main/registers/utilisation_bar.h"

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/viewarea.h"

namespace {

enum { GREEN_ROWS = 10 };

struct Bar_Colours {
  int set;
  int background, frame, red, white;
  int green[GREEN_ROWS]; // from the top row down
};
Bar_Colours Colours = {};

void Set_Bar_Colours(void) {
  if (Colours.set) return;
  static const int greens[GREEN_ROWS] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
  Colours.background = Nearest_RGB_Color(220, 220, 220);
  Colours.frame = Nearest_RGB_Color(120, 120, 120);
  Colours.red = Nearest_RGB_Color(255, 0, 0);
  Colours.white = Nearest_RGB_Color(255, 255, 255);
  for (int i = 0; i < GREEN_ROWS; i++) Colours.green[i] = Nearest_RGB_Color(0, greens[i], 0);
  Colours.set = 1;
}

} // namespace

void Draw_Utilisation_Bar(int area, int x, int y, double utilisation) {
  Set_Bar_Colours();
  Add_Box_to_Scrollable_View_Area(area, x, y - 9, x + 100, y, Colours.background);
  Add_Line_to_Scrollable_View_Area(area, x, y - 9, x + 100, y - 9, Colours.frame);
  Add_Line_to_Scrollable_View_Area(area, x, y, x + 100, y, Colours.frame);
  Add_Line_to_Scrollable_View_Area(area, x + 101, y - 9, x + 101, y, Colours.frame);
  Add_Line_to_Scrollable_View_Area(area, x - 1, y - 9, x - 1, y, Colours.frame);
  // A NaN fails both comparisons: it is no utilisation either.
  if (!(utilisation >= 0.0 && utilisation <= 1.0)) {
    Add_Box_to_Scrollable_View_Area(area, x, y - 8, x + 100, y - 1, Colours.red);
    Add_Text_to_Scrollable_View_Area(area, x + 2, y - 2, "xxxxxxxxxxxx", ZEK_FONT_SMALL,
                                     Colours.white, 0);
    return;
  }
  // A bar of length 0 draws nothing.
  const int length = Round_To_Int(utilisation * 100.0);
  if (length <= 0) return;
  for (int i = 0; i < GREEN_ROWS; i++)
    Add_Line_to_Scrollable_View_Area(area, x, y - 9 + i, x + length, y - 9 + i, Colours.green[i]);
}
