// Variant-1 frame corners and T-joints: what stiffens the column head between
// its flanges: the plate at the beam's tension flange of an end-plate side,
// the head plate on the column top and a welded side's top-flange band.
#include <cmath>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {
const double Pi = 3.14159265358979323846;

// One weld triangle with its directions given for the right pass; the left
// pass mirrors every direction φ to π - φ.
void Weld(int k, int x, int y, int leg, double start, double opening) {
  if (k == 1) start = Pi - start - opening;
  Draw_Screen_Weld_Triangle(x, y, leg, start, opening, UI_Palette.UI_Dark_Grey, 1,
                            UI_Palette.UI_Black);
}

// Leg of a fillet weld of throat a in a corner of the given opening.
int Weld_Leg(double a, double opening) {
  return Drawing_Px(a / std::cos(opening / 2));
}

void Quad(const int *X, const int *Y, int fill) {
  int x[4] = {X[0], X[1], X[2], X[3]}, y[4] = {Y[0], Y[1], Y[2], Y[3]};
  Drawing_Mark_Outline(4, x, y);
  Draw_Screen_Polygon(4, x, y, fill, 1, UI_Palette.UI_Black);
}

// The plate at the beam's tension flange between the column flanges.
void Tension_Flange_Plate(int k, double phi) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side &side = g->Side[k];
  const double t_z = v.tension_plate.t, cos_p = std::cos(phi), tan_p = std::tan(phi);
  if (std::fabs(cos_p) < Drawing_Smallest_Divisor) return;
  const double c = J.h_c - J.t_o - J.t_u;
  const double t_fb = side.Connection_Section.type ? side.Connection_Section.t_fo : side.Beam.t_fo;
  const int x_n = k == 0 ? v.x_R - Drawing_Px(J.t_u) : v.x_R + Drawing_Px(J.t_o);
  const int x_f = x_n - v.d_x * Drawing_Px(c);
  const int thick = Drawing_Px(t_z / cos_p);
  // With the top bolt row below the beam's top edge the plate starts at that
  // edge, else it is centred on the top flange.
  int lower = v.y_T + thick;
  if (side.Edge_Eo <= side.End_Plate_Overhang_Top)
    lower = v.y_T + Round_To_Int(J.half_s * (t_z / cos_p + t_fb));
  const int upper = lower - thick, dy = Drawing_Px(c * tan_p);
  // Near upper, near lower, far lower, far upper.
  const int X[4] = {x_n, x_n, x_f, x_f}, Y[4] = {upper, lower, lower + dy, upper + dy};
  Quad(X, Y, UI_Palette.UI_Light_Grey);
  const double a = v.compression_weld_flange;
  if (a > t_z - 0.001) return; // full penetration
  const double h_po = side.End_Plate_Overhang_Top;
  const int two_welds = h_po - 0.001 <= side.Edge_Eo && (h_po - 0.001 <= 2 * a || a <= 0.1);
  const double right_angle = Pi / 2;
  if (two_welds) {
    const int leg = Drawing_Px(t_z / cos_p);
    Weld(k, X[0], Y[0], leg, Pi + phi, right_angle - phi);
    Weld(k, X[3], Y[3], leg, 3 * right_angle, right_angle + phi);
  } else {
    const double wide = right_angle + phi, narrow = right_angle - phi;
    Weld(k, X[2], Y[2], Weld_Leg(a, wide), 3 * right_angle, wide);
    Weld(k, X[0], Y[0], Weld_Leg(a, wide), right_angle, wide);
    Weld(k, X[1], Y[1], Weld_Leg(a, narrow), Pi + phi, narrow);
    Weld(k, X[3], Y[3], Weld_Leg(a, narrow), phi, narrow);
  }
  J.weld_fill = UI_Palette.UI_Dark_Grey;
}

// The head plate on the column top between the flanges; as a tension plate
// only over its own length next to the far flange.
void Head_Plate(int k, double phi) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const double t_k = g->Head_Plate_Thickness, c = J.h_c - J.t_o - J.t_u;
  // The column's top edge as the elevation left it: near top 4, far top 7.
  const int x_n = Drawing_Points_X[4], y_n = Drawing_Points_Y[4];
  const int x_c = Drawing_Points_X[7], y_c = Drawing_Points_Y[7];
  const int span = x_c - x_n;
  auto top_at = [&](int x) { return span == 0 ? y_n : y_n + (y_c - y_n) * (x - x_n) / span; };
  int x_ni = v.x_R - v.d_x * Drawing_Px(k == 0 ? J.t_u : J.t_o);
  const int x_fi = x_ni - v.d_x * Drawing_Px(c);
  const double l_z = g->Tension_Plate.l * std::cos(phi);
  if (g->Tension_Strap && g->Tension_Plate.l >= 0.1 && l_z < c)
    x_ni = x_fi + v.d_x * Drawing_Px(l_z);
  const int up = Drawing_Px(t_k), aside = -v.d_x * Drawing_Px(t_k * std::sin(phi));
  const int X[4] = {x_ni, x_ni + aside, x_fi + aside, x_fi};
  const int Y[4] = {top_at(x_ni), top_at(x_ni) - up, top_at(x_fi) - up, top_at(x_fi)};
  Quad(X, Y, UI_Palette.UI_Light_Blue);
}

// A welded corner's top flange, or the tension sheet in its place, running
// over the column head, with the sheet's welds at its lower edge.
void Top_Flange_Band(int k) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int sheet = g->Tension_Plate.t > 0.1;
  const double t_b = sheet ? g->Tension_Plate.t : g->Side[k].Beam.t_fo;
  if (std::fabs(v.cos_b) < Drawing_Smallest_Divisor) return;
  const double t_near = k == 0 ? J.t_u : J.t_o, t_far = k == 0 ? J.t_o : J.t_u;
  const double run = J.h_c - t_far;
  const int x_f = v.x_R - v.d_x * Drawing_Px(run);
  const int thick = Drawing_Px(t_b / v.cos_b), dy = Drawing_Px(run * v.tan_b);
  const int X[4] = {v.x_R, v.x_R, x_f, x_f};
  const int Y[4] = {v.y_T, v.y_T + thick, v.y_T + thick + dy, v.y_T + dy};
  Quad(X, Y, UI_Palette.UI_Light_Blue);
  const double a = v.tension_weld_flange;
  if (!sheet || a <= 0.1) return;
  const int leg = Drawing_Px(Drawing_Sqrt2 * a);
  const int x_ni = v.x_R - v.d_x * Drawing_Px(t_near);
  const int y_ni = v.y_T + thick + Drawing_Px(t_near * v.tan_b);
  // Left pass: the mirrored directions as the welds are drawn there.
  const double q = Pi / 2;
  const double s_far_1 = 3 * q, o_far_1 = k == 0 ? q : -q;
  const double s_far_2 = k == 0 ? q : 0.0;
  const double s_near = k == 0 ? Pi : -q;
  auto weld = [&](int x, int y, double start, double opening) {
    Draw_Screen_Weld_Triangle(x, y, leg, start, opening, UI_Palette.UI_Dark_Grey, 1,
                              UI_Palette.UI_Black);
  };
  weld(X[2], Y[2], s_far_1, o_far_1);
  weld(X[2], Y[2], s_far_2, q);
  if (a <= t_near - 0.001) weld(x_ni, y_ni, s_near, q);
  J.weld_fill = UI_Palette.UI_Dark_Grey;
}
} // namespace

void Draw_Column_Head_Plates(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!J.has_column || !(J.corner_1 || J.t_joint_1)) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side &side = g->Side[k];
  // The column head's slope: the beam's in a corner, the line joining the
  // two beams' top edges in a T-joint.
  const double phi = J.corner_1 ? v.beam_angle : Calc_T_Joint_Offset_Angle(g, 0);
  const int head_plate_tension = g->Tension_Strap || g->Head_Plate_Effective;
  // A head plate that stiffens the tension flange takes the plate's place.
  if (side.Connection_Kind == CONNECTION_END_PLATE && v.tension_plate.t > 0.1 &&
      !(head_plate_tension && g->Head_Plate_Thickness > 0.1))
    Tension_Flange_Plate(k, phi);
  // The head plate is the column's: drawn in the pass that drew the column.
  const int column_pass = k == 0 || !J.side[0].drawn;
  if (column_pass && g->Head_Plate_Thickness > 0.1 && (J.corner_1 || head_plate_tension))
    Head_Plate(k, phi);
  if (J.corner_1 && side.Connection_Kind == CONNECTION_WELDED) Top_Flange_Band(k);
}
