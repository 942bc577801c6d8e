// The column of a beam-to-column joint, frame corner or T-joint in
// elevation, cut at the top where the configuration ends it.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "widgets/uipalette.h"

namespace {

// Pixel y of the near and far top edge of the column; 0 where the mitre of
// a diagonal corner stands upright (cos θ vanishes) and the column is left out.
int Column_Top(int k, int *near_top, int *far_top, int *top_line) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side *c = &g->Side[k];
  const int kind = c->Connection_Kind;
  const double h_b = c->Connection_Section.type ? c->Connection_Section.h : c->Beam.h;
  const double t_p = kind == CONNECTION_END_PLATE ? c->End_Plate.t : 0.0;
  int y = v.y_T - Drawing_Px(v.top), dy_far = 0;
  *top_line = 1;
  if (g->Configuration == JOINT_BEAM_TO_COLUMN) {
    const double e1 = c->Edge_E1_Column;
    if (e1 <= 0.001) {
      *top_line = 0;
    } else {
      y = v.y_T - Drawing_Px(e1);
      if (kind == CONNECTION_END_PLATE)
        y += Drawing_Px(c->Edge_Eo) - Drawing_Px(c->End_Plate_Overhang_Top);
      else if (kind == CONNECTION_FLANGE_ANGLES)
        y += Drawing_Px(c->Edge_Eo) - Drawing_Px(c->Angle.h);
      *top_line = e1 > 0.1;
    }
  } else if (J.corner_1) {
    if (kind == CONNECTION_WELDED) {
      const double t_b = g->Tension_Plate.t > 0.1 ? g->Tension_Plate.t : c->Beam.t_fo;
      y = v.y_T + Drawing_Px(t_b / v.cos_b);
    } else {
      y = v.y_T - Drawing_Px(kind == CONNECTION_END_PLATE ? c->End_Plate_Overhang_Top : c->Angle.h);
      if (g->Head_Plate_Thickness > 0.1 && !g->Tension_Strap)
        y += Drawing_Px(g->Head_Plate_Thickness / v.cos_b);
    }
  } else if (J.corner_2 || J.t_joint_2) {
    y = v.y_T + Drawing_Px(h_b) + (t_p > 0 ? Drawing_Px(t_p / v.cos_b) : 0);
    if (J.t_joint_2) *top_line = 0;
  } else if (J.corner_3) {
    const double th = c->Connection_Angle * Drawing_Deg;
    if (std::fabs(std::cos(th)) < Drawing_Smallest_Divisor) return 0;
    y = v.y_T + Drawing_Px(h_b) + Drawing_Px(t_p / std::cos(th));
    dy_far = -Drawing_Px(J.h_c * std::tan(th));
  } else if (J.t_joint_1) {
    y = v.y_T;
    dy_far = Drawing_Px(J.h_c * std::tan(Calc_T_Joint_Offset_Angle(g, 0)));
  }
  if ((J.corner_1 || J.corner_2) && v.inclined) dy_far = Drawing_Px(J.h_c * v.tan_b);
  if ((J.corner_1 || J.t_joint_1) && v.inclined && kind == CONNECTION_END_PLATE && g->Tension_Strap)
    y += Drawing_Px(v.end_plate_rise);
  *near_top = y;
  *far_top = y + dy_far;
  return 1;
}

void Line(int x1, int y1, int x2, int y2) {
  pxTkLn(x1, y1, x2, y2, 1);
  Drawing_Mark_Line(x1, y1, x2, y2);
}
} // namespace

void Draw_Column_Elevation(int k) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!J.has_column) return;
  if (k == 1 && J.column_drawn) return;
  J.column_drawn = 1;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int d_x = v.d_x;
  const int x_n = v.x_R, x_f = v.x_R - d_x * Drawing_Px(J.h_c);
  const int bottom = J.y1 - 10;
  int y_n, y_f, top_line;
  if (!Column_Top(k, &y_n, &y_f, &top_line)) return;
  // Near flange: bottom flange on the right, top flange on the left.
  const int t_n = Drawing_Px(k == 0 ? J.t_u : J.t_o), t_f = Drawing_Px(k == 0 ? J.t_o : J.t_u);
  int *X = Drawing_Points_X, *Y = Drawing_Points_Y;
  X[0] = x_n, Y[0] = y_n;
  X[1] = x_n, Y[1] = bottom;
  X[2] = x_f, Y[2] = bottom;
  X[3] = x_f, Y[3] = y_f;
  pxFgc(UI_Palette.UI_Pale_Blue);
  pxFill(4, X, Y);
  // Its edge shows against the background, with a top line or without.
  Drawing_Mark_Outline(4, X, Y);
  // The inner flange lines meet the top edge where it lies at their x.
  const int span = x_f - x_n;
  auto top_at = [&](int x) { return span == 0 ? y_n : y_n + (y_f - y_n) * (x - x_n) / span; };
  const int x_ni = x_n - d_x * t_n, x_fi = x_f + d_x * t_f;
  pxFgc(UI_Palette.UI_Light_Blue);
  if (y_n == y_f) {
    pxRect(x_ni < x_n ? x_ni : x_n, y_n, x_ni < x_n ? x_n : x_ni, bottom);
    pxRect(x_fi < x_f ? x_fi : x_f, y_f, x_fi < x_f ? x_f : x_fi, bottom);
  } else {
    int px[4] = {x_n, x_n, x_ni, x_ni}, py[4] = {y_n, bottom, bottom, top_at(x_ni)};
    pxFill(4, px, py);
    int qx[4] = {x_f, x_f, x_fi, x_fi}, qy[4] = {y_f, bottom, bottom, top_at(x_fi)};
    pxFill(4, qx, qy);
  }
  pxFgc(UI_Palette.UI_Black);
  Line(x_f, y_f, x_f, bottom);
  Line(x_n, y_n, x_n, bottom);
  if (top_line) Line(x_n, y_n, x_f, y_f);
  Line(x_ni, top_at(x_ni), x_ni, bottom);
  Line(x_fi, top_at(x_fi), x_fi, bottom);
  for (int i = 0; i < 4; ++i) X[4 + i] = X[i], Y[4 + i] = Y[i];
  (void)g;
}
