// The triangular ribs at the beam end in elevation: above the top flange,
// below the bottom flange or both, standing on the end plate or, with a flush
// end plate, on the column face. Variant-2 joints place theirs at the column
// faces (column_top.cpp).
#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/rib_figure.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

double Rib_Corner_Cut_Out(double c_R, double a, double t_f) {
  if (c_R >= 0.1) return c_R;
  return a <= t_f - 0.001 ? 2.121320343559643 * a : 0.0;
}

void Draw_Rib_Figure(const int *x, const int *y) {
  int X[4] = {x[0], x[1], x[2], x[3]}, Y[4] = {y[0], y[1], y[2], y[3]};
  pxFgc(UI_Palette.UI_Light_Grey);
  pxFill(4, X, Y);
  pxFgc(UI_Palette.UI_Black);
  for (int i = 0; i < 4; ++i) pxTkLn(X[i], Y[i], X[(i + 1) % 4], Y[(i + 1) % 4], 1);
  Drawing_Mark_Outline(4, X, Y);
}

namespace {
// One rib on the flange edge at y; dir -1 reaches up from it, +1 down.
void Draw_End_Rib(const Joint_Drawing_Beam_End &b, double overhang, double a, double t_f, int y,
                  int dir) {
  const Connection_Side *c = b.side;
  const double l_R = c->Rib_Plate.l;
  const double b_R = c->Rib_Plate.b >= 0.1 ? c->Rib_Plate.b : l_R;
  const double cut = Rib_Corner_Cut_Out(c->Rib_Cut_Out, a, t_f);
  int X_s = b.X_e;
  // A flush end plate leaves the rib standing on the column face.
  if (c->Connection_Kind == CONNECTION_END_PLATE && overhang < 0.1)
    X_s -= b.d_x * Drawing_Px(c->End_Plate.t);
  const int X[4] = {X_s, X_s, X_s + b.d_x * Drawing_Px(b_R), X_s + b.d_x * Drawing_Px(cut)};
  const int Y[4] = {y + dir * Drawing_Px(cut), y + dir * Drawing_Px(l_R), y, y};
  Draw_Rib_Figure(X, Y);
}
} // namespace

void Draw_Beam_Ribs(int k, int e) {
  const Joint_Drawing_State &J = Joint_Drawing;
  (void)k;
  const Joint_Drawing_Beam_End &b = J.end[e];
  if (!b.drawn || !b.side || !b.side->Rib) return;
  if (J.corner_2 || J.t_joint_2) return;
  const Connection_Side *c = b.side;
  const int position = c->Rib_Position;
  // The flange edges stay horizontal, whatever the beam's angle.
  if (position != RIB_BOTTOM)
    Draw_End_Rib(b, c->End_Plate_Overhang_Top, c->Weld_Flange_Top.a, c->Beam.t_fo, b.Y_t, -1);
  if (position != RIB_TOP)
    Draw_End_Rib(b, c->End_Plate_Overhang_Bottom, c->Weld_Flange_Bottom.a, c->Beam.t_fu, b.Y_b, 1);
}
