// The end-plate splice of a welded variant-1 corner beam: the two end plates
// at the end of the haunch, the bolts of the two upper rows and the fillet
// welds of both flanges on both sides of the plates.
#include <cmath>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double Pi = 3.14159265358979323846;

// A plate quadrilateral, filled and then outlined in the order of its corners.
void Plate_Figure(int *X, int *Y) {
  Drawing_Fill(4, X, Y, UI_Palette.UI_Grey_Blue);
  for (int i = 0; i < 4; ++i) Drawing_Line(X[i], Y[i], X[(i + 1) % 4], Y[(i + 1) % 4]);
}

// One splice bolt across both plates from its axis point.
void Splice_Bolt(const Joint_Drawing_Side_Values &v, int x, int y, int clamp, double angle) {
  const int *b = v.bolt_px;
  Draw_Screen_Bolt_Elevation_Inclined(x, y, clamp, b[0], b[1], b[2], b[3], b[4], b[5], b[6], angle,
                                      UI_Palette.UI_Mint, 1, UI_Palette.UI_Black);
}
} // namespace

void Draw_End_Plate_Splice(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  if (!J.corner_1) return;
  const Connection_Side *c = &J.geometry->Side[k];
  if (c->Connection_Kind != CONNECTION_WELDED || !c->Splice_End_Plate) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int d_x = v.d_x;
  const double s_b = v.sin_b, c_b = v.cos_b, t_b = v.tan_b, alpha = v.beam_angle;
  const double h_b = c->Beam.h, L_v = c->Haunch_Length;
  const double t_s = c->Splice_Plate.t, l_s = c->Splice_Plate.l;
  if (std::fabs(c_b) < Drawing_Smallest_Divisor) return;
  // Foot of the first plate on the beam's lower edge, L_v from the
  // connection; a haunch at both flanges lowers the whole beam.
  int B0_y = v.y_T + Drawing_Px(h_b / c_b);
  if (v.haunch && c->Haunch_Both_Sides) B0_y += Drawing_Px(J.end[k].h_h);
  const int F_x = v.x_R + d_x * Drawing_Px(L_v), F_y = B0_y - Drawing_Px(L_v * t_b);
  // Along the beam (d_x·cos α_b, -sin α_b), up the plate (-d_x·sin α_b,
  // -cos α_b), each pixel component rounded on its own.
  const int a_x = d_x * Drawing_Px(t_s * c_b), a_y = -Drawing_Px(t_s * s_b);
  const int u_x = -d_x * Drawing_Px(l_s * s_b), u_y = -Drawing_Px(l_s * c_b);
  int X[4] = {F_x, F_x + a_x, F_x + a_x + u_x, F_x + u_x};
  int Y[4] = {F_y, F_y + a_y, F_y + a_y + u_y, F_y + u_y};
  Plate_Figure(X, Y);
  // The first plate's upper inner corner, where the left side's bolts start.
  const int inner_x = X[3], inner_y = Y[3];
  for (int i = 0; i < 4; ++i) X[i] += a_x, Y[i] += a_y;
  Plate_Figure(X, Y);
  // Bolts: the primitive draws toward -x of its turned frame, so the right
  // side starts at the second plate's upper outer corner, the left side at
  // the first plate's upper inner corner with the angle negated.
  const double t_filler = c->Filler_Plate_Present ? c->Filler_Plate.t : 0.0;
  const int clamp = Drawing_Px(2.0 * t_s) + Drawing_Px(t_filler);
  int b_x = d_x > 0 ? X[2] : inner_x, b_y = d_x > 0 ? Y[2] : inner_y;
  const double e_o = c->Splice_Edge_Eo, p = c->Splice_Spacing;
  b_x += d_x * Drawing_Px(e_o * s_b), b_y += Drawing_Px(e_o * c_b);
  const double bolt_angle = d_x * alpha;
  Splice_Bolt(v, b_x, b_y, clamp, bolt_angle);
  if (p > 0.1)
    Splice_Bolt(v, b_x + d_x * Drawing_Px(p * s_b), b_y + Drawing_Px(p * c_b), clamp, bolt_angle);
  // Flange welds on both faces: at A and B on the top edge, at C and D on
  // the lower edge, then the same points on the flanges' inner faces.
  const int twice_x = d_x * 2 * Drawing_Px(t_s * c_b), twice_y = -2 * Drawing_Px(t_s * s_b);
  const double a_1 = c->Splice_Weld_Top, a_3 = c->Splice_Weld_Bottom;
  const double t_fo = c->Beam.t_fo, t_fu = c->Beam.t_fu;
  if (a_1 > 0.001 && a_1 <= t_fo - 0.001) {
    const double w = L_v - h_b * s_b;
    int A_x = v.x_R + d_x * Drawing_Px(w), A_y = v.y_T - Drawing_Px(w * t_b);
    int B_x = A_x + twice_x, B_y = A_y + twice_y;
    const int leg = Drawing_Px(a_1);
    Draw_Drawing_Weld_Leg(d_x, A_x, A_y, leg, alpha + Pi, Pi / 2.0);
    Draw_Drawing_Weld_Leg(d_x, B_x, B_y, leg, alpha + 1.5 * Pi, Pi / 2.0);
    // Down the plate to the underside of the top flange.
    const int m_x = d_x * Drawing_Px(t_fo * s_b), m_y = Drawing_Px(t_fo * c_b);
    A_x += m_x, A_y += m_y, B_x += m_x, B_y += m_y;
    const int inner = Drawing_Px(Drawing_Sqrt2 * a_1);
    Draw_Drawing_Weld_Leg(d_x, A_x, A_y, inner, alpha + Pi, Pi / 2.0);
    Draw_Drawing_Weld_Leg(d_x, B_x, B_y, inner, alpha + 1.5 * Pi, Pi / 2.0);
  }
  if (a_3 > 0.001 && a_3 <= t_fu - 0.001) {
    int C_x = v.x_R + d_x * Drawing_Px(L_v),
        C_y = v.y_T + Drawing_Px(h_b / c_b) - Drawing_Px(L_v * t_b);
    int D_x = C_x + twice_x, D_y = C_y + twice_y;
    const int leg = Drawing_Px(a_3);
    Draw_Drawing_Weld_Leg(d_x, C_x, C_y, leg, alpha + 0.5 * Pi, Pi / 2.0);
    Draw_Drawing_Weld_Leg(d_x, D_x, D_y, leg, alpha, Pi / 2.0);
    // Up the plate to the upper face of the bottom flange.
    const int m_x = -d_x * Drawing_Px(t_fu * s_b), m_y = -Drawing_Px(t_fu * c_b);
    C_x += m_x, C_y += m_y, D_x += m_x, D_y += m_y;
    const int inner = Drawing_Px(Drawing_Sqrt2 * a_3);
    Draw_Drawing_Weld_Leg(d_x, C_x, C_y, inner, alpha + 0.5 * Pi, Pi / 2.0);
    Draw_Drawing_Weld_Leg(d_x, D_x, D_y, inner, alpha, Pi / 2.0);
  }
}
