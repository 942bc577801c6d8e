// Variant-2 joints: the column's transverse stiffener edge-on at the level of
// the haunch flange where the haunch meets the column, with its flange welds.
#include <cmath>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {} // namespace

void Draw_Column_Haunch_Stiffener(int k) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!J.has_column || !(J.corner_2 || J.t_joint_2)) return;
  const Column_Part &c = g->Column;
  const Connection_Side &side = g->Side[k];
  if (c.Transverse_Stiffeners == 0 || !side.Haunch_Present) return;
  // With both sides drawn the bar is the right pass's.
  if (k == 1 && J.side[0].drawn) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  // The frame keeps no haunch angle in variant-2 T-joints: take the side's own.
  const double alpha_b = v.inclined ? side.Beam_Angle : 0.0;
  const double cos_v = std::cos(side.Haunch_Angle * Drawing_Deg);
  const double h_v = Calc_Haunch_Depth(side.Haunch_Length, alpha_b, side.Haunch_Angle);
  const double h_b = side.Connection_Section.type ? side.Connection_Section.h : side.Beam.h;
  const double t_st = c.Transverse_Stiffener.t;
  const double l_st =
      c.Transverse_Stiffener.l >= 0.1 ? c.Transverse_Stiffener.l : J.h_c - J.t_o - J.t_u;
  const int x_n = k == 0 ? v.x_R - Drawing_Px(J.t_u) : v.x_R + Drawing_Px(J.t_o);
  const int x_f = x_n - v.d_x * Drawing_Px(l_st);
  // Middle of the haunch flange at the column face, below the end plate.
  int y_c = v.y_T + Drawing_Px(h_b) + Drawing_Px(h_v);
  if (std::fabs(cos_v) >= 1e-6)
    y_c -= Round_To_Int(J.half_s * side.Haunch_Flange_Thickness / cos_v);
  if (side.Connection_Kind == CONNECTION_END_PLATE && std::fabs(v.cos_b) >= 1e-6)
    y_c += Drawing_Px(side.End_Plate.t / v.cos_b);
  const int h = Round_To_Int(J.half_s * t_st);
  Drawing_Mark_Rect(x_n, y_c + h, x_f, y_c - h);
  Draw_Screen_Rectangle(x_n, y_c + h, x_f, y_c - h, UI_Palette.UI_Light_Grey, 1,
                        UI_Palette.UI_Black);
  const double a = c.Stiffener_Weld_Flange;
  if (a > 0.1 && a <= t_st - 0.001) {
    // Quadrants: near lower, near upper, far lower, far upper.
    static const int right[4] = {2, 1, 3, 0}, left[4] = {3, 0, 2, 1};
    const int *q = k == 0 ? right : left;
    const int w = Drawing_Px(Drawing_Sqrt2 * a), fill = UI_Palette.UI_Dark_Grey,
              ink = UI_Palette.UI_Black;
    Draw_Screen_Fillet_Weld(x_n, y_c + h, w, q[0], fill, 1, ink);
    Draw_Screen_Fillet_Weld(x_n, y_c - h, w, q[1], fill, 1, ink);
    if (c.Stiffeners_Full_Depth) {
      Draw_Screen_Fillet_Weld(x_f, y_c + h, w, q[2], fill, 1, ink);
      Draw_Screen_Fillet_Weld(x_f, y_c - h, w, q[3], fill, 1, ink);
    }
    J.weld_fill = UI_Palette.UI_Dark_Grey;
  }
}
