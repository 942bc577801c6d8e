// The column's transverse web stiffeners edge-on with their fillet welds: the
// upper and lower stiffener, a side's intermediate stiffener and the extra
// stiffeners at the inner beam flanges of two-sided joints.
#include <cmath>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

struct Stiffener_Pen {
  int x0, x1;      // near and far end
  double t;        // thickness [mm]
  int far_welds;   // welds at the far end
  int weld[4];     // quadrant table of the side
  int small_upper; // first stiffener's small upper welds
};

void Draw_One_Stiffener(const Stiffener_Pen &p, int y) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Column_Part &c = J.geometry->Column;
  const double a = c.Stiffener_Weld_Flange;
  const int r = Drawing_Px(0.5 * p.t);
  Drawing_Mark_Rect(p.x0, y + r, p.x1, y - r);
  Draw_Screen_Rectangle(p.x0, y + r, p.x1, y - r, UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Black);
  if (a > 0.1 && a <= c.Transverse_Stiffener.t - 0.001) {
    const int w = Drawing_Px(Drawing_Sqrt2 * a), fill = UI_Palette.UI_Dark_Grey,
              ink = UI_Palette.UI_Black;
    Draw_Screen_Fillet_Weld(p.x0, y + r, w, p.weld[2], fill, 1, ink);
    if (p.small_upper)
      Draw_Screen_Fillet_Weld(p.x0, y - r, Drawing_Px(a), p.weld[2], fill, 1, ink);
    else
      Draw_Screen_Fillet_Weld(p.x0, y - r, w, p.weld[1], fill, 1, ink);
    if (p.far_welds) {
      Draw_Screen_Fillet_Weld(p.x1, y + r, w, p.weld[3], fill, 1, ink);
      if (p.small_upper)
        Draw_Screen_Fillet_Weld(p.x1, y - r, Drawing_Px(a), p.weld[3], fill, 1, ink);
      else
        Draw_Screen_Fillet_Weld(p.x1, y - r, w, p.weld[0], fill, 1, ink);
    }
  }
  if (a > 0.1) J.weld_fill = UI_Palette.UI_Dark_Grey;
}

// The column end lies closer above the beam than the stiffener weld's leg.
int Small_Upper_Welds(const Connection_Side &c, double a) {
  const double leg = Drawing_Sqrt2 * a - 0.001;
  if (c.Connection_Kind == CONNECTION_WELDED)
    return c.Edge_E1_Column > 0.1 && c.Edge_E1_Column < leg;
  if (c.Connection_Kind == CONNECTION_END_PLATE) return c.End_Plate_Overhang_Top < leg;
  return 0;
}
} // namespace

void Draw_Column_Web_Stiffeners(int k) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Column_Part &c = g->Column;
  if (!J.has_column || c.Transverse_Stiffeners == 0) return;
  if (J.corner_2 || J.t_joint_2 || J.corner_3) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side &side = g->Side[k];
  const int both_drawn = J.side[0].drawn && J.side[1].drawn;
  const double d = k == 1 ? g->Beam_Top_Offset : 0.0;
  const double y_st = c.Upper_Stiffener_Line - d, d_st = c.Stiffener_Distance;
  const double t_st = c.Transverse_Stiffener.t;
  const double l_st =
      c.Transverse_Stiffener.l >= 0.1 ? c.Transverse_Stiffener.l : J.h_c - J.t_o - J.t_u;
  Stiffener_Pen pen{};
  pen.x0 = k == 0 ? v.x_R - Drawing_Px(J.t_u) : v.x_R + Drawing_Px(J.t_o);
  pen.x1 = pen.x0 - Drawing_Px(l_st) * v.d_x;
  pen.t = t_st;
  pen.far_welds = c.Stiffeners_Full_Depth != 0;
  static const int right[4] = {0, 1, 2, 3}, left[4] = {1, 0, 3, 2};
  for (int i = 0; i < 4; ++i) pen.weld[i] = k == 0 ? right[i] : left[i];

  const int y1 = v.y_T + Drawing_Px(y_st);
  // Handed on to the diagonal stiffener: the ends and the last regular level.
  Joint_Drawing_Column_Stiffeners &handed = J.column_stiffeners[k];
  handed.x_near = pen.x0, handed.x_far = pen.x1;
  handed.y_upper = handed.y_lower = y1;
  handed.half_t = Drawing_Px(0.5 * t_st);
  if (!(J.corner_1 || J.t_joint_1) && !(k == 1 && both_drawn)) {
    pen.small_upper = Small_Upper_Welds(side, c.Stiffener_Weld_Flange);
    Draw_One_Stiffener(pen, y1);
    pen.small_upper = 0;
  }
  const int step = Drawing_Px(d_st);
  if (step >= 1) {
    // The lower stiffener lies one step below the first; a side's
    // intermediate stiffener comes before it when it lies above it.
    const int limit = v.y_T + Drawing_Px(y_st + d_st) + Drawing_Px(t_st / 2);
    const int y_low = y1 + step;
    if (side.Connection_Stiffeners) {
      Stiffener_Pen z = pen;
      if (side.Intermediate_Stiffener_Length > 0.1) {
        z.x1 = z.x0 - Drawing_Px(side.Intermediate_Stiffener_Length) * v.d_x;
        z.far_welds = 0;
      }
      if (side.Intermediate_Stiffener_Thickness > 0.1) z.t = side.Intermediate_Stiffener_Thickness;
      const int y_z = y1 + Drawing_Px(side.Intermediate_Stiffener_Distance);
      if (y_z <= limit && y_z <= y_low + Drawing_Px(z.t / 2)) Draw_One_Stiffener(z, y_z);
    }
    if (y_low <= limit && y_low <= y1 + step + Drawing_Px(t_st / 2)) {
      handed.y_lower = y_low;
      if (!(k == 1 && both_drawn)) Draw_One_Stiffener(pen, y_low);
    }
  }
  if (g->Sides == SIDES_BOTH && !(k == 1 && both_drawn)) {
    if (Drawing_Px(c.Stiffener_Distance_Bottom) >= 1)
      Draw_One_Stiffener(pen, y1 + Drawing_Px(c.Stiffener_Distance_Bottom));
    if (Drawing_Px(c.Stiffener_Distance_Top) >= 1)
      Draw_One_Stiffener(pen, y1 + Drawing_Px(c.Stiffener_Distance_Top));
  }
}
