// One flange cover-plate set of a cover-plate splice seen from above: the
// outer plate, the inner plates' edges, the gap between the beam ends and the
// bolts of the left and the right beam.
#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/cover_plate_offsets.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {
// The bolts of one beam: columns from x0 stepping by dir, rows from both
// plate edges inwards.
void Draw_Bolt_Group(const Cover_Plate_Bolt_Group &b, double c, int x0, int dir, int top,
                     int bottom) {
  // A pattern beyond what the splice check takes comes from a damaged file.
  if (!Cover_Bolts_Drawable(&b, COVER_PLATE_TOP_FLANGE)) return;
  const int hole = Round_To_Int(c * (b.Bolt.d + b.Bolt.Delta_d) / 2.0);
  const int head = Round_To_Int(c * b.Bolt.e / 2.0), washer = Round_To_Int(c * b.Bolt.d_p / 2.0);
  const int step_1 = Round_To_Int(c * b.p1), step_2 = Round_To_Int(c * b.p2);
  const int fill = UI_Palette.UI_Mint, ink = UI_Palette.UI_Black;
  const int x_1 = x0 + dir * Round_To_Int(c * b.e1);
  const int upper = top + Round_To_Int(c * b.e2), lower = bottom - Round_To_Int(c * b.e2);
  for (int i = 0; i < b.n_1; ++i) {
    const int x = Step_Pixel(x_1, i, dir * step_1);
    for (int j = 0; j < b.n_2; ++j) {
      Draw_Screen_Bolt_Plan(x, Step_Pixel(upper, j, step_2), hole, head, washer, fill, ink);
      Draw_Screen_Bolt_Plan(x, Step_Pixel(lower, j, -step_2), hole, head, washer, fill, ink);
    }
  }
}
} // namespace

void Draw_Cover_Plate_Plan(int x, int *y, const Cover_Plate_Set *set, double scale, double gap) {
  if (!y || !set || !set->Present || scale < 0.001) return;
  const double c = scale;
  const int half_w = Round_To_Int(c * set->Outer_Plate.b / 2.0);
  const int half_l = Round_To_Int(c * set->Outer_Plate.l / 2.0);
  const int y_c = *y + half_w;
  const int left = x - half_l, right = x + half_l, top = y_c - half_w, bottom = y_c + half_w;
  int X[4] = {left, right, right, left}, Y[4] = {top, top, bottom, bottom};
  Draw_Screen_Polygon(4, X, Y, UI_Palette.UI_Grey_Blue, -1, -1);
  const int ink = UI_Palette.UI_Black, grey = UI_Palette.UI_Dark_Grey;
  for (int i = 0; i < 4; ++i) {
    Drawing_Mark_Line(X[i], Y[i], X[(i + 1) % 4], Y[(i + 1) % 4]);
    Draw_Screen_Line(X[i], Y[i], X[(i + 1) % 4], Y[(i + 1) % 4], ink, 2);
  }
  if (set->Inner_Plates) {
    const int w_i = Round_To_Int(c * set->Inner_Plate.b);
    Drawing_Mark_Line(left, top + w_i, right, top + w_i);
    Draw_Screen_Line(left, top + w_i, right, top + w_i, grey, 2);
    Drawing_Mark_Line(left, bottom - w_i, right, bottom - w_i);
    Draw_Screen_Line(left, bottom - w_i, right, bottom - w_i, grey, 2);
  }
  const int half_gap = Round_To_Int(c * gap / 2.0);
  pxSLn(ZEK_LINE_SHORT_DASH);
  Drawing_Mark_Line(x - half_gap, top, x - half_gap, bottom);
  Draw_Screen_Line(x - half_gap, top, x - half_gap, bottom, grey, 1);
  if (gap > 0.1) {
    Drawing_Mark_Line(x + half_gap, top, x + half_gap, bottom);
    Draw_Screen_Line(x + half_gap, top, x + half_gap, bottom, grey, 1);
  }
  pxSLn(ZEK_LINE_SOLID);
  Draw_Bolt_Group(set->Left_Bolts, c, left, 1, top, bottom);
  Draw_Bolt_Group(set->Right_Bolts, c, right, -1, top, bottom);
  *y = y_c + half_w;
}
