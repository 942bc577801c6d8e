// Variant-1 frame corners: the column's diagonal stiffener across the web
// panel as a band between the upper stiffener level and the lower transverse
// stiffener, with a fillet weld at each of its four corners.
#include <cmath>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {
const double Pi = 3.14159265358979323846;

// Also false for a divisor that is not a number.
bool Divisor_Usable(double d) {
  return std::fabs(d) >= Drawing_Smallest_Divisor;
}

int R(double x) {
  return Round_To_Int(x);
}
} // namespace

void Draw_Column_Diagonal_Stiffener(int k) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Column_Part &c = g->Column;
  if (!J.has_column || !J.corner_1 || !c.Diagonal_Stiffeners || c.Transverse_Stiffeners != 2)
    return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Joint_Drawing_Column_Stiffeners &st = J.column_stiffeners[k];
  const int kind = g->Side[k].Connection_Kind;
  const int d_x = v.d_x, X0 = st.x_near, X1 = st.x_far;
  const double s = J.s, beta = v.beam_angle, cb = v.cos_b, sb = v.sin_b;
  // The left side's diagonal runs at 180° - α_d; d_x mirrors the band and the
  // welds mirror their directions, so both sides take α_d itself here.
  const double a = c.Diagonal_Angle * Drawing_Deg;
  const int type_1 = c.Diagonal_Type == DIAGONAL_TYPE_1;
  const double t_st = c.Transverse_Stiffener.t;
  const double corner = type_1 ? std::cos(Pi / 2 - beta - a) : std::cos(Pi / 2 + beta - a);
  const double ca = std::cos(a), sa = std::cos(Pi / 2 - a);
  if (!Divisor_Usable(cb) || !Divisor_Usable(ca) || !Divisor_Usable(sa) || !Divisor_Usable(corner))
    return;

  const int Y_l = st.y_lower - Drawing_Px(t_st / 2);
  int Y_u = st.y_lower - Drawing_Px(c.Stiffener_Distance);
  if (kind == CONNECTION_WELDED) {
    const double t_z = v.tension_present ? v.tension_plate.t : 0.0;
    Y_u += R(J.half_s * t_z / cb);
  } else if (!g->Head_Plate_Effective && !g->Tension_Strap) {
    Y_u += Drawing_Px(t_st / 2 / cb);
  }
  // "Typ 1" starts at the far flange: its top follows the beam across the web.
  if (type_1) Y_u += Drawing_Px((J.h_c - J.t_o - J.t_u) * v.tan_b);

  const double h = 0.5 * c.Diagonal_Stiffener.t * s;
  int X[4], Y[4];
  if (type_1) {
    X[0] = X1 + d_x * R(h / corner * cb), Y[0] = Y_u - R(h / corner * sb);
    X[1] = X1, Y[1] = Y_u + R(h / ca);
    X[2] = X0 - d_x * R(h / sa), Y[2] = Y_l;
    X[3] = X0, Y[3] = Y_l - R(h / ca);
  } else {
    X[0] = X0 - d_x * R(h / corner * cb), Y[0] = Y_u + R(h / corner * sb);
    X[1] = X0, Y[1] = Y_u + R(h / ca);
    X[2] = X1 + d_x * R(h / sa), Y[2] = Y_l;
    X[3] = X1, Y[3] = Y_l - R(h / ca);
  }
  Drawing_Mark_Outline(4, X, Y);
  Draw_Screen_Polygon(4, X, Y, UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Black);

  const double a_w = c.Diagonal_Weld_Flange;
  if (!(a_w > 0.1 && a_w <= c.Diagonal_Stiffener.t - 0.001)) return; // none or full penetration
  // Apex corner, start and opening for the right side, in drawing order.
  struct Weld {
    int corner;
    double start, opening;
  };
  const Weld type_1_welds[4] = {
      {1, 3 * Pi / 2, Pi / 2 - a}, {0, -a, a + beta}, {3, Pi / 2, Pi / 2 - a}, {2, Pi, -a}};
  const Weld type_2_welds[4] = {
      {1, 3 * Pi / 2, a - Pi / 2}, {0, Pi + beta, a - beta}, {3, Pi / 2, a - Pi / 2}, {2, 0.0, a}};
  const Weld *welds = type_1 ? type_1_welds : type_2_welds;
  for (int i = 0; i < 4; ++i) {
    const Weld &w = welds[i];
    const double half = std::cos(w.opening / 2);
    if (!Divisor_Usable(half)) continue;
    // The left side mirrors every direction φ to π - φ.
    const double start = k == 0 ? w.start : Pi - w.start - w.opening;
    Draw_Screen_Weld_Triangle(X[w.corner], Y[w.corner], Drawing_Px(a_w / half), start, w.opening,
                              UI_Palette.UI_Dark_Grey, 1, UI_Palette.UI_Black);
  }
  J.weld_fill = UI_Palette.UI_Dark_Grey;
}
