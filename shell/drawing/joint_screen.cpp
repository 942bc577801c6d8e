// Entry of the on-screen joint drawing: the drawing mode and sides, and the
// drawing itself. The drawing blocks are not here yet: every joint counts
// as one that cannot be drawn, so nothing is drawn and the height is 0.
#include "shell/drawing/joint_screen.h"

#include "widgets/uipalette.h"

int Joint_Drawing_Mode = 1;
int Joint_Drawing_Sides = 0;

namespace {
int Palette_Ready = 0;
}

int Set_Joint_Drawing_Mode(int mode, int sides) {
  if (!Palette_Ready) {
    Init_UI_Palette();
    Palette_Ready = 1;
  }
  Joint_Drawing_Mode = mode;
  Joint_Drawing_Sides = sides;
  return sides;
}

int Draw_Joint_Screen(int, int, int, int, double, Joint_Geometry_Block *) {
  return 0;
}
