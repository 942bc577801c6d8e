// The parts only variant-2 joints have at the column top, where the beam runs
// over the column: a frame corner's head plate with its welds, a T-joint's
// haunches on both sides of the column and the triangular ribs that stand on
// the column faces. Offsets are the right side's, mirrored by d_x.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/rib_figure.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

int P(double length) {
  return Drawing_Px(length);
}

// A weld triangle of 90° opening whose right-side start angle is phi
// [degrees]; the left side mirrors it through the vertical.
void Weld(int x, int y, int leg, double phi, int d_x) {
  const double start = d_x < 0 ? 90.0 - phi : phi;
  Draw_Screen_Weld_Triangle(x, y, leg, start * Drawing_Deg, 90.0 * Drawing_Deg,
                            UI_Palette.UI_Dark_Grey, 1, UI_Palette.UI_Black);
}

// The column head under a variant-2 beam and its two faces: a figure at a
// face stands a plate thickness lower where the end plate projects there.
struct Column_Top {
  int x_R, x_L; // face the beam sits on, the opposite face
  int y_R, y_L; // column head at each face
  int d_x;
};

Column_Top Find_Column_Top(int k, const Joint_Drawing_Beam_End &b) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side *c = b.side;
  const int haunched_tee = J.t_joint_2 && c->Haunch_Present;
  const double h = haunched_tee                 ? c->Beam.h
                   : c->Connection_Section.type ? c->Connection_Section.h
                                                : c->Beam.h;
  const int end_plate = c->Connection_Kind == CONNECTION_END_PLATE;
  double u_o = end_plate ? c->End_Plate_Overhang_Top : g->Intermediate_Overhang_Top;
  double u_u = end_plate ? c->End_Plate_Overhang_Bottom : g->Intermediate_Overhang_Bottom;
  if (haunched_tee) u_o += c->Haunch_Length, u_u += c->Haunch_Length;
  Column_Top t;
  t.d_x = b.d_x;
  t.x_R = b.x_R;
  t.x_L = b.x_R - b.d_x * P(J.h_c);
  const int y_H = J.side[k].y_T + P(h), lower = P(c->End_Plate.t);
  t.y_R = y_H + (end_plate && u_u > 0.1 ? lower : 0);
  t.y_L = y_H + (end_plate && u_o > 0.1 ? lower : 0);
  return t;
}

// One haunch under the beam at a column face (A); dir +1 towards the
// side's beam, -1 away from it.
void Draw_Tee_Haunch(const Connection_Side *c, int x, int y, int dir, double h_h) {
  const double L_v = c->Haunch_Length, t_fv = c->Haunch_Flange_Thickness;
  const double a_v = c->Haunch_Angle * Drawing_Deg, sv = std::sin(a_v), cv = std::cos(a_v);
  int X[3] = {x, x, x + dir * P(L_v)}, Y[3] = {y, y + P(h_h), y};
  Drawing_Fill(3, X, Y, UI_Palette.UI_Pale_Blue);
  if (t_fv > 0.001 && std::fabs(sv) >= Drawing_Smallest_Divisor &&
      std::fabs(cv) >= Drawing_Smallest_Divisor) {
    int FX[4] = {X[1], X[2], X[2] - dir * P(t_fv / sv), X[1]};
    int FY[4] = {Y[1], Y[2], Y[2], Y[1] - P(t_fv / cv)};
    Drawing_Fill(4, FX, FY, UI_Palette.UI_Light_Blue);
    Drawing_Line(FX[2], FY[2], FX[3], FY[3]);
  }
  Drawing_Line(X[1], Y[1], X[2], Y[2]);
  Drawing_Line(X[0], Y[0], X[1], Y[1]);
}

// One rib at a column face K; dir +1 reaches along the beam towards the
// side's beam, -1 away from it.
void Draw_Face_Rib(const Connection_Side *c, int x, int y, int dir, double a, double t_f) {
  const double l = c->Rib_Plate.l, b = c->Rib_Plate.b >= 0.1 ? c->Rib_Plate.b : l;
  const double cut = Rib_Corner_Cut_Out(c->Rib_Cut_Out, a, t_f);
  const int X[4] = {x, x, x + dir * P(l), x + dir * P(cut)};
  const int Y[4] = {y + P(cut), y + P(b), y, y};
  Draw_Rib_Figure(X, Y);
}
} // namespace

void Draw_Corner_Head_Plate(int k, int e) {
  Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Beam_End &b = J.end[e];
  if (!J.corner_2 || !b.drawn || !b.side) return;
  const Connection_Side *c = b.side;
  const double t_k = g->Head_Plate_Thickness;
  if (c->Connection_Kind != CONNECTION_END_PLATE || t_k <= 0.1) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int d_x = b.d_x;
  const double cb = v.cos_b, sb = v.sin_b, beta = v.beam_angle / Drawing_Deg;
  const double t_fo = c->Beam.t_fo, t_fu = c->Beam.t_fu;
  const int vertical = c->Strap_Mode == STRAP_MODE_HORIZONTAL_STRAP;
  const int strap = g->Tension_Strap != 0;
  int X[4], Y[4]; // P4, P5, P6, P7
  if (vertical) {
    X[0] = b.T_x, Y[0] = b.T_y + P(t_fo);
    X[1] = X[0] - d_x * P(t_k), Y[1] = Y[0];
    if (strap)
      X[3] = b.U_x, Y[3] = Y[0] + P(g->Strap_Length);
    else
      X[3] = b.U_x, Y[3] = b.U_y - P(t_fu);
    X[2] = X[3] - d_x * P(t_k), Y[2] = Y[3];
  } else {
    X[0] = b.T_x + d_x * P(t_fo * sb), Y[0] = b.T_y + P(t_fo * cb);
    X[1] = X[0] - d_x * P(t_k * cb), Y[1] = Y[0] + P(t_k * sb);
    X[3] = b.U_x - d_x * P(t_fu * sb), Y[3] = b.U_y - P(t_fu * cb);
    X[2] = X[3] - d_x * P(t_k * cb), Y[2] = Y[3] + P(t_k * sb);
  }
  Drawing_Fill(4, X, Y, UI_Palette.UI_Light_Blue);
  Drawing_Line(X[0], Y[0], X[1], Y[1]);
  Drawing_Line(X[1], Y[1], X[2], Y[2]);
  Drawing_Line(X[2], Y[2], X[3], Y[3]);
  Drawing_Line(X[0], Y[0], X[3], Y[3]);
  // Welds of an effective head plate or a tension plate; a throat of the
  // plate's thickness is a full-penetration weld.
  const double a = v.tension_weld_flange;
  if (!(g->Head_Plate_Effective || strap) || a <= 0.1 || a > t_k - 0.001) return;
  const int leg = P(Drawing_Sqrt2 * a);
  const double phi = vertical ? 90.0 : beta + 90.0;
  Weld(X[0], Y[0], leg, phi, d_x);
  Weld(X[0], Y[0], leg, phi - 180.0, d_x);
  if (!strap) {
    const double psi = vertical ? 180.0 : beta + 180.0;
    Weld(X[3], Y[3], leg, psi, d_x);
    Weld(X[3], Y[3], leg, psi + 180.0, d_x);
  }
  J.weld_fill = UI_Palette.UI_Dark_Grey;
}

void Draw_Column_Top_Haunches_Ribs(int k, int e) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Drawing_Beam_End &b = J.end[e];
  if (!(J.corner_2 || J.t_joint_2) || !b.drawn || !b.side) return;
  const Connection_Side *c = b.side;
  const Column_Top t = Find_Column_Top(k, b);
  const int haunched_tee = J.t_joint_2 && c->Haunch_Present;
  if (haunched_tee) {
    const double alpha_b = c->Beam_Inclined ? c->Beam_Angle : 0.0;
    // A haunch whose depth comes out 0 has no figure.
    const double h_h = Calc_Haunch_Depth(c->Haunch_Length, alpha_b, c->Haunch_Angle);
    if (h_h > 0.0) {
      Draw_Tee_Haunch(c, t.x_R, t.y_R, t.d_x, h_h);
      Draw_Tee_Haunch(c, t.x_L, t.y_L, -t.d_x, h_h);
    }
    // The haunches take the place of the ribs at the column faces.
    return;
  }
  if (!c->Rib) return;
  const int position = c->Rib_Position;
  if (position != RIB_BOTTOM)
    Draw_Face_Rib(c, t.x_L, t.y_L, -t.d_x, c->Weld_Flange_Top.a, c->Beam.t_fo);
  if (position != RIB_TOP)
    Draw_Face_Rib(c, t.x_R, t.y_R, t.d_x, c->Weld_Flange_Bottom.a, c->Beam.t_fu);
}
