// An end plate standing upright against the side's reference line, with the
// fillet welds that join the beam's flanges (or its haunches' flanges) to the
// plate's outer face. A beam splice shows both end plates, mirrored about the
// splice line and a separating layer's half thickness off it.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

int P(double length) {
  return Drawing_Px(length);
}

// The leg a / cos(phi / 2) fits into a projection h when the divisor is not
// degenerate and the leg is not longer than h.
int Fillet_Fits(double a, double phi, double h) {
  const double c = std::cos(phi / 2.0);
  return std::fabs(c) >= Drawing_Smallest_Divisor && a / c <= h + 0.001;
}

// One flange's weld values: face angle, the thickness the throat is tested
// against and the flange's vertical thickness at the plate.
struct Flange_Face {
  double angle, t, f;
};

// The plate and its welds for one beam end at d_x from the reference line.
void Draw_Plate_And_Welds(const Connection_Side &c, const Joint_Drawing_Side_Values &v, int d_x,
                          int haunch_figure, double t_e) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const double h_po = c.End_Plate_Overhang_Top, h_pu = c.End_Plate_Overhang_Bottom;
  const int x_i = v.x_R + d_x * Round_To_Int(J.s * t_e / 2.0);
  const int x_e = x_i + d_x * P(c.End_Plate.t);
  const int y_o = v.y_T - P(h_po), y_u = y_o + P(c.End_Plate.l);
  int *X = Drawing_Points_X, *Y = Drawing_Points_Y;
  X[0] = x_i, Y[0] = y_o;
  X[1] = x_e, Y[1] = y_o;
  X[2] = x_e, Y[2] = y_u;
  X[3] = x_i, Y[3] = y_u;
  pxFgc(UI_Palette.UI_Grey_Blue);
  pxFill(4, X, Y);
  pxFgc(UI_Palette.UI_Black);
  for (int i = 0; i < 4; ++i) pxTkLn(X[i], Y[i], X[(i + 1) % 4], Y[(i + 1) % 4], 1);
  Drawing_Mark_Outline(4, X, Y);

  const Profile_Record cut = Joint_Sketch_Cut_Profile(c);
  const double alpha = v.beam_angle, alpha_v = v.haunch_angle;
  // A haunch switch whose haunch runs along the beam welds as without one;
  // a drawn haunch never stands vertical, so cos(alpha_v) divides safely.
  const int haunch = v.haunch && haunch_figure && std::sin(alpha_v - alpha) != 0.0;
  const int both = haunch && c.Haunch_Both_Sides;
  const double t_fv = c.Haunch_Flange_Thickness;
  const Flange_Face top = both ? Flange_Face{-alpha_v, t_fv, t_fv / v.cos_v}
                               : Flange_Face{alpha, c.Beam.t_fo, cut.t_fo};
  const Flange_Face bottom = haunch ? Flange_Face{alpha_v, t_fv, t_fv / v.cos_v}
                                    : Flange_Face{alpha, c.Beam.t_fu, cut.t_fu};
  // A haunch flange steeper than 18 degrees always gets the triangle in its end.
  const int steep = alpha_v > Pi / 10.0;

  // A throat below 0.1 mm is absent; one of the flange's thickness is a
  // full-penetration weld, which shows no fillet.
  const double a_o = c.Weld_Flange_Top.a, a_u = c.Weld_Flange_Bottom.a;
  const int y_T = v.y_T, y_b = v.y_T + P(cut.h);
  if (a_o >= 0.1 && Drawing_Fillet(a_o, top.t)) {
    const double g = top.angle;
    if (Fillet_Fits(a_o, Pi / 2.0 - g, h_po) && !(both && steep))
      Draw_Drawing_Weld(d_x, x_e, y_T, a_o, g, Pi / 2.0 - g);
    else if (h_po > -0.001)
      Draw_Drawing_Weld_Leg(d_x, x_e, y_T, P(a_o), 3.0 * Pi / 2.0, Pi / 2.0 + g);
    else
      Draw_Drawing_Weld_Leg(d_x, x_e, y_T - P(h_po), P(a_o), Pi / 2.0, Pi / 2.0);
    if (h_po > -top.f)
      Draw_Drawing_Weld(d_x, x_e, y_T + P(top.f), a_o, 3.0 * Pi / 2.0, Pi / 2.0 + g);
  }
  if (a_u >= 0.1 && Drawing_Fillet(a_u, bottom.t)) {
    const double d = bottom.angle;
    if (Fillet_Fits(a_u, Pi / 2.0 + d, h_pu) && !(haunch && steep))
      Draw_Drawing_Weld(d_x, x_e, y_b, a_u, 3.0 * Pi / 2.0, Pi / 2.0 + d);
    else if (h_pu > -0.001)
      Draw_Drawing_Weld_Leg(d_x, x_e, y_b, P(a_u), d, Pi / 2.0 - d);
    else
      Draw_Drawing_Weld_Leg(d_x, x_e, y_b + P(h_pu), P(a_u), -Pi / 2.0, -Pi / 2.0);
    if (h_pu > -bottom.f) Draw_Drawing_Weld(d_x, x_e, y_b - P(bottom.f), a_u, d, Pi / 2.0 - d);
  }
}
} // namespace

void Draw_Upright_End_Plate(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side &c = g->Side[k];
  if (c.Connection_Kind != CONNECTION_END_PLATE || J.corner_2 || J.t_joint_2 || J.corner_3) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  if (J.has_column) {
    Draw_Plate_And_Welds(c, v, v.d_x, J.end[k].haunch_figure, 0.0);
    return;
  }
  // A beam splice: both end plates from the right side's data, a layer's
  // half thickness either side of the splice line.
  if (k != 0) return;
  const double t_e = c.Thermal_Layer >= 1 ? c.Thermal_Layer_Plate.t : 0.0;
  Draw_Plate_And_Welds(c, v, 1, J.end[0].haunch_figure, t_e);
  Draw_Plate_And_Welds(c, v, -1, J.end[1].haunch_figure, t_e);
}
