// The flange welds of a welded side in elevation: the fillet welds in section
// where the beam's flanges meet the column face, the splice plane, an
// intermediate plate or the column head, each by the drawing's weld rule.
// Offsets are the right side's; the rule mirrors the left side's welds.
#include <cmath>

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

// What the welds of one beam end take from its side: throats, the profile's
// flange thicknesses and the section at the connection.
struct Flange_Weld_Values {
  double a_o, a_u;            // throats of the top- and bottom-flange welds
  double t_fo, t_fu;          // flanges of the beam profile
  double h_a, t_fo_h, t_fu_h; // section at the connection
  double alpha;               // beam angle [rad]
};

Flange_Weld_Values Weld_Values(const Connection_Side &c, const Joint_Drawing_Side_Values &v) {
  const Profile_Record cut = Joint_Sketch_Cut_Profile(c);
  Flange_Weld_Values w;
  w.a_o = c.Weld_Flange_Top.a;
  w.a_u = c.Weld_Flange_Bottom.a;
  w.t_fo = c.Beam.t_fo;
  w.t_fu = c.Beam.t_fu;
  w.h_a = cut.h;
  w.t_fo_h = cut.t_fo;
  w.t_fu_h = cut.t_fu;
  w.alpha = v.beam_angle;
  return w;
}

// The welds of a beam end at an upright face x: the top flange's pair when
// top is set, the bottom flange's pair when bottom is set; with a haunch the
// bottom pair belongs to the haunch's flange at its angle.
void Upright_Welds(int d_x, int x, int y_T, const Flange_Weld_Values &w, int top, int bottom,
                   int haunch, const Connection_Side &c) {
  const double alpha = w.alpha;
  if (top && Drawing_Fillet(w.a_o, w.t_fo)) {
    Draw_Drawing_Weld(d_x, x, y_T, w.a_o, alpha, Pi / 2.0 - alpha);
    Draw_Drawing_Weld(d_x, x, y_T + P(w.t_fo_h), w.a_o, 3.0 * Pi / 2.0, Pi / 2.0 + alpha);
  }
  const double alpha_u = haunch ? c.Haunch_Angle * Drawing_Deg : alpha;
  const double t_u = haunch ? c.Haunch_Flange_Thickness : w.t_fu;
  if (bottom && Drawing_Fillet(w.a_u, t_u)) {
    const int y_b = y_T + P(w.h_a);
    Draw_Drawing_Weld(d_x, x, y_b, w.a_u, 3.0 * Pi / 2.0, Pi / 2.0 + alpha_u);
    Draw_Drawing_Weld(d_x, x, y_b - P(w.t_fu_h), w.a_u, alpha_u, Pi / 2.0 - alpha_u);
  }
}

// A welded beam splice: V welds in both flanges at the splice plane, or an
// intermediate plate with both beam ends welded to its faces.
void Splice_Welds(const Joint_Drawing_Side_Values &v, const Connection_Side &c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Flange_Weld_Values w = Weld_Values(c, v);
  const int x_s = v.x_R, y_T = v.y_T;
  const Plate_Record &plate = g->Intermediate_Plate;
  if (plate.t > 0.1) {
    const int half = P(plate.t / 2.0), y_top = y_T - P(g->Intermediate_Overhang_Top);
    Drawing_Mark_Rect(x_s - half, y_top, x_s + half, y_top + P(plate.l));
    Draw_Screen_Rectangle(x_s - half, y_top, x_s + half, y_top + P(plate.l),
                          UI_Palette.UI_Grey_Blue, 1, UI_Palette.UI_Black);
    Upright_Welds(1, x_s + half, y_T, w, 1, 1, J.end[0].haunch_figure, c);
    Upright_Welds(-1, x_s - half, y_T, w, 1, 1, J.end[1].haunch_figure, c);
    return;
  }
  // The V welds whatever their throats: legs down (up) and to either side.
  const int leg_o = P(w.a_o), leg_u = P(w.a_u), y_b = y_T + P(w.h_a);
  Draw_Drawing_Weld_Leg(1, x_s, y_T, leg_o, 3.0 * Pi / 2.0, Pi / 2.0);
  Draw_Drawing_Weld_Leg(1, x_s, y_T, leg_o, -Pi / 2.0, -Pi / 2.0);
  Draw_Drawing_Weld_Leg(1, x_s, y_b, leg_u, 0.0, Pi / 2.0);
  Draw_Drawing_Weld_Leg(1, x_s, y_b, leg_u, Pi, -Pi / 2.0);
}

// The beam over the column head of a variant-2 joint: its bottom flange
// welded to the column's flanges on the inclined underside, the far flange
// only in a T-joint.
void Column_Head_Welds(const Joint_Drawing_Side_Values &v, const Connection_Side &c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Flange_Weld_Values w = Weld_Values(c, v);
  const int d_x = v.d_x, x_R = v.x_R;
  const double alpha = w.alpha, tb = v.tan_b;
  const int y_b = v.y_T + P(w.h_a);
  if (J.t_joint_2 && Drawing_Fillet(w.a_o, J.t_o)) {
    const int x_f = x_R - d_x * P(J.h_c), y_f = y_b + P(J.h_c * tb);
    Draw_Drawing_Weld(d_x, x_f, y_f, w.a_o, Pi + alpha, Pi / 2.0 - alpha);
    Draw_Drawing_Weld(d_x, x_f + d_x * P(J.t_o), y_f - P(J.t_o * tb), w.a_o, 3.0 * Pi / 2.0,
                      Pi / 2.0 + alpha);
  }
  if (Drawing_Fillet(w.a_u, J.t_u)) {
    Draw_Drawing_Weld(d_x, x_R, y_b, w.a_u, 3.0 * Pi / 2.0, Pi / 2.0 + alpha);
    Draw_Drawing_Weld(d_x, x_R - d_x * P(J.t_u), y_b + P(J.t_u * tb), w.a_u, 3.0 * Pi / 2.0,
                      -(Pi / 2.0 - alpha));
  }
}

// A variant-2 T-joint's haunches on both sides of the column: their flanges
// welded to the beam's underside at the haunches' outer ends. A haunch of no
// depth has no figure and no welds; a flat haunch flange has no other face.
void Tee_Haunch_Welds(const Joint_Drawing_Side_Values &v, const Connection_Side &c) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const double alpha_b = c.Beam_Inclined ? c.Beam_Angle : 0.0;
  if (!(Calc_Haunch_Depth(c.Haunch_Length, alpha_b, c.Haunch_Angle) > 0.0)) return;
  const int d_x = v.d_x, x_R = v.x_R, y_b = v.y_T + P(c.Beam.h);
  const double a_o = c.Weld_Flange_Top.a, a_u = c.Weld_Flange_Bottom.a;
  const double alpha_v = c.Haunch_Angle * Drawing_Deg, sv = std::sin(alpha_v);
  const int other_face = std::fabs(sv) >= Drawing_Smallest_Divisor;
  const int k = other_face ? P(c.Haunch_Flange_Thickness / sv) : 0;
  const int x_f = x_R - d_x * (P(J.h_c) + P(c.Haunch_Length));
  const int x_n = x_R + d_x * P(c.Haunch_Length);
  Draw_Drawing_Weld(d_x, x_f, y_b, a_o, 0.0, -alpha_v);
  if (other_face) Draw_Drawing_Weld(d_x, x_f + d_x * k, y_b, a_o, 0.0, -alpha_v);
  Draw_Drawing_Weld(d_x, x_n, y_b, a_u, Pi, alpha_v);
  if (other_face) Draw_Drawing_Weld(d_x, x_n - d_x * k, y_b, a_u, Pi, alpha_v);
}
} // namespace

void Draw_Flange_Welds(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const Connection_Side &c = g->Side[k];
  if (c.Connection_Kind != CONNECTION_WELDED || J.corner_3) return;
  if (g->Configuration == JOINT_BEAM_SPLICE) {
    if (!J.cover_splice) Splice_Welds(v, c);
    return;
  }
  if (J.t_joint_2 && c.Haunch_Present) {
    Tee_Haunch_Welds(v, c);
    return;
  }
  if (J.t_joint_2 || J.corner_2) {
    Column_Head_Welds(v, c);
    return;
  }
  const Flange_Weld_Values w = Weld_Values(c, v);
  const int haunch = v.haunch && J.end[k].haunch_figure;
  if (J.corner_1) {
    // The top flange runs over the column's corner: one triangle of the
    // flange's thickness, whatever the throat.
    if (std::fabs(v.cos_b) >= Drawing_Smallest_Divisor)
      Draw_Drawing_Weld_Leg(v.d_x, v.x_R, v.y_T, P(w.t_fo / v.cos_b), Pi, Pi / 2.0);
    Upright_Welds(v.d_x, v.x_R, v.y_T, w, 0, 1, haunch, c);
    return;
  }
  Upright_Welds(v.d_x, v.x_R, v.y_T, w, !J.t_joint_1, 1, haunch, c);
}
