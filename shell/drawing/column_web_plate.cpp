// The column's supplementary web plate face-on, framed by the band of its
// fillet welds; one or two plates look the same in this view.
#include <cmath>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

void Quad(int x_a, int y_a, int x_b, int y_b, int fill) {
  int X[4] = {x_a, x_a, x_b, x_b}, Y[4] = {y_a, y_b, y_b, y_a};
  Drawing_Mark_Outline(4, X, Y);
  Draw_Screen_Polygon(4, X, Y, fill, 1, UI_Palette.UI_Black);
}
} // namespace

void Draw_Column_Web_Plate(int k) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!J.has_column || J.corner_2 || J.corner_3 || J.t_joint_2) return;
  // The plate is drawn once, in the pass that drew the column.
  if (k == 1 && J.side[0].drawn) return;
  int count = 0;
  Plate_Record plate{};
  const double a_s = g->Column.Web_Plate_Weld;
  Get_Web_Plate_Record(g, k, 0, &count, a_s, &plate, 0);
  if (count != 1 && count != 2) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const double s = J.s;
  const double w = a_s >= 0.001 && a_s < plate.t - 0.001 ? Drawing_Sqrt2 * a_s : 0.0;
  const int pw = Drawing_Px(w);
  double r_o = 0, r_u = 0, r2o = 0, r2u = 0;
  Get_Profile_Root_Sizes(&g->Column.Profile, &r_o, &r_u, &r2o, &r2u);
  const double c = J.h_c - J.t_o - J.t_u;
  const int half_c = Round_To_Int(c * s / 2);
  double b = plate.b, l = plate.l;
  const int in_roots = b > c - (r_o + r_u) + 0.01;
  if (in_roots) {
    if (b > c - 0.01) b -= 2 * w;
    if (g->Column.Transverse_Stiffeners) l -= 2 * w;
  }
  const double t_near = k == 0 ? J.t_u : J.t_o;
  const int x_m = v.x_R - v.d_x * (Drawing_Px(t_near) + half_c);
  const int half_b = Round_To_Int(s / 2 * b);
  const int band_b = in_roots ? half_c : half_b + pw;
  int top, bottom, band_top, band_bottom;
  if (J.corner_1 || J.t_joint_1) {
    // Hanging from the beam's top edge, below a head or tension plate.
    band_top = v.y_T;
    if (g->Head_Plate_Thickness > 0.1) {
      band_top += Drawing_Px(g->Head_Plate_Thickness);
      if (g->Tension_Strap) band_top += Drawing_Px(v.end_plate_rise);
    } else if (g->Tension_Plate.t > 0.1) {
      band_top += Drawing_Px(g->Tension_Plate.t);
    }
    const Connection_Side &cs = g->Side[k];
    const double h_b = cs.Connection_Section.type ? cs.Connection_Section.h : cs.Beam.h;
    top = band_top + pw;
    bottom = top + Drawing_Px(h_b - Drawing_Sqrt2 * a_s);
    band_bottom = bottom + pw;
  } else {
    const double a = g->Column.Upper_Stiffener_Line - (k == 1 ? g->Beam_Top_Offset : 0.0);
    const double a_b = a + g->Column.Stiffener_Distance;
    const int y_m = v.y_T + Round_To_Int(s / 2 * a) + Round_To_Int(s / 2 * a_b);
    const int half_l = Round_To_Int(s / 2 * l);
    // Reaching into the roots, the band keeps the plate's own length.
    const int band_l = in_roots ? Round_To_Int(s / 2 * plate.l) : half_l + pw;
    top = y_m - half_l, bottom = y_m + half_l;
    band_top = y_m - band_l, band_bottom = y_m + band_l;
  }
  Quad(x_m - band_b, band_top, x_m + band_b, band_bottom, UI_Palette.UI_Dark_Grey);
  Quad(x_m - half_b, top, x_m + half_b, bottom, UI_Palette.UI_Grey_Blue);
}
