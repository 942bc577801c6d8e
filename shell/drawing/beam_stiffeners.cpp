// The beam's web stiffeners edge-on with their fillet welds: the stiffener at
// the haunch end, the two stiffeners of a variant-2 T-joint over the column
// faces, the outer and inner stiffener of a variant-2 frame corner with the
// diagonal between them, and a bracket's stiffener under the load point.
// Horizontal offsets are written for the right side and mirrored by d_x.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

int Px(double length) {
  return Drawing_Px(length);
}

int Usable(double divisor) {
  return std::fabs(divisor) >= Drawing_Smallest_Divisor;
}

// Corners of one stiffener: Q0 and Q1 at its foot (Q1 towards +d_x), Q3 and
// Q2 at its other end above them.
struct Stiffener_Corners {
  int x[4], y[4];
};

// What every stiffener of one beam end shares.
struct Stiffener_Pen {
  int d;             // d_x
  double beta;       // β [deg]
  double cb, sb, tb; // of β
  double t, a;       // t_st, a_st,f
};

// Perpendicular form from the middle F of the foot; the stiffener at the
// haunch end builds its far corner Q2 from Q3.
Stiffener_Corners Perpendicular_Form(const Stiffener_Pen &p, int F_x, int F_y, double l,
                                     int haunch_end) {
  Stiffener_Corners q;
  const int d = p.d;
  q.x[0] = F_x - d * Px(p.t / 2.0 * p.cb), q.y[0] = F_y + Px(p.t / 2.0 * p.sb);
  q.x[1] = q.x[0] + d * Px(p.t * p.cb), q.y[1] = q.y[0] - Px(p.t * p.sb);
  q.x[3] = q.x[0] - d * Px(l * p.sb), q.y[3] = q.y[0] - Px(l * p.cb);
  if (haunch_end)
    q.x[2] = q.x[3] + d * Px(p.t * p.cb), q.y[2] = q.y[3] - Px(p.t * p.sb);
  else
    q.x[2] = q.x[1] - d * Px(l * p.sb), q.y[2] = q.y[1] - Px(l * p.cb);
  return q;
}

// Vertical form from the middle (x_c, y_c) of the lower end.
Stiffener_Corners Vertical_Form(const Stiffener_Pen &p, int x_c, int y_c, double l) {
  Stiffener_Corners q;
  const int d = p.d;
  q.x[0] = x_c - d * Px(p.t / 2.0), q.y[0] = y_c + Px(p.t / 2.0 * p.tb);
  q.x[1] = x_c + d * Px(p.t / 2.0), q.y[1] = y_c - Px(p.t / 2.0 * p.tb);
  q.x[3] = q.x[0], q.y[3] = q.y[0] - Px(l);
  q.x[2] = q.x[1], q.y[2] = q.y[1] - Px(l);
  return q;
}

// Fill and outline: both long sides, and the free end's line (Q2-Q3 of a
// standing stiffener, Q0-Q1 of one hanging from the top flange) only when the
// stiffener does not run from flange to flange.
void Draw_Plate(const Stiffener_Corners &q, int free_end, int hanging) {
  int x[4] = {q.x[0], q.x[1], q.x[2], q.x[3]}, y[4] = {q.y[0], q.y[1], q.y[2], q.y[3]};
  pxFgc(UI_Palette.UI_Light_Grey);
  pxFill(4, x, y);
  Drawing_Line(q.x[1], q.y[1], q.x[2], q.y[2]);
  if (free_end && !hanging) Drawing_Line(q.x[2], q.y[2], q.x[3], q.y[3]);
  if (free_end && hanging) Drawing_Line(q.x[0], q.y[0], q.x[1], q.y[1]);
  Drawing_Line(q.x[0], q.y[0], q.x[3], q.y[3]);
}

// One fillet weld with its apex at (x, y) filling the opening from start
// (degrees, anticlockwise, y up, right side); left out when the leg's divisor
// vanishes.
void Weld(int d, int x, int y, double a, double start, double opening) {
  const double c = std::cos(std::fabs(opening) / 2.0 * Drawing_Deg);
  if (!Usable(c)) return;
  if (d < 0) start = 180.0 - start, opening = -opening;
  Draw_Screen_Weld_Triangle(x, y, Px(a / c), start * Drawing_Deg, opening * Drawing_Deg,
                            UI_Palette.UI_Dark_Grey, 1, UI_Palette.UI_Black);
}

// The four welds between stiffener faces and flanges; eps is β for the
// perpendicular form, 0 for the vertical one. Upper welds only when asked.
void Stiffener_Welds(const Stiffener_Pen &p, const Stiffener_Corners &q, double eps, int upper) {
  if (!(p.a > 0.001 && p.a <= p.t - 0.001)) return;
  const double b = p.beta;
  Weld(p.d, q.x[1], q.y[1], p.a, b, 90.0 - b + eps);
  Weld(p.d, q.x[0], q.y[0], p.a, 90.0 + eps, 90.0 + b - eps);
  if (upper) {
    Weld(p.d, q.x[3], q.y[3], p.a, 180.0 + b, 90.0 - b + eps);
    Weld(p.d, q.x[2], q.y[2], p.a, 270.0 + eps, 90.0 + b - eps);
  }
  Joint_Drawing.weld_fill = UI_Palette.UI_Dark_Grey;
}

void Perpendicular_Stiffener(const Stiffener_Pen &p, int F_x, int F_y, double l, int free_end,
                             Stiffener_Corners *out) {
  const Stiffener_Corners q = Perpendicular_Form(p, F_x, F_y, l, 0);
  Draw_Plate(q, free_end, 0);
  Stiffener_Welds(p, q, p.beta, 1);
  if (out) *out = q;
}

void Vertical_Stiffener(const Stiffener_Pen &p, int x_c, int y_c, double l, int free_end,
                        int hanging, Stiffener_Corners *out) {
  const Stiffener_Corners q = Vertical_Form(p, x_c, y_c, l);
  Draw_Plate(q, free_end, hanging);
  Stiffener_Welds(p, q, 0.0, 1);
  if (out) *out = q;
}

// The side has a haunch: its switch is set and α_v differs from the beam angle.
int Has_Haunch(const Connection_Side &c, const Joint_Drawing_Side_Values &v) {
  return c.Haunch_Present && std::fabs(c.Haunch_Angle * Drawing_Deg - v.beam_angle) > 1e-9;
}

// Everything the placements read of one beam end.
struct Stiffener_Place {
  const Joint_Geometry_Block *g;
  const Connection_Side *c;
  const Joint_Drawing_Beam_End *b;
  const Joint_Drawing_Side_Values *v;
  Stiffener_Pen pen;
  int x_R, y_R, x_L;
  double h_c, h, t_cl, t_cr; // column flange drawn at x_L, at x_R (swapped on the left)
  double t_fo, t_fu;         // beam profile
  double t_fo_s, t_fu_s;     // connection section
  double l, l_v2;            // l and l'
  int free_end;              // stored l_st > 0.1
  int haunch;
};

// The single stiffener at the haunch end of every joint that is neither a
// variant-2 one nor a bracket.
void Haunch_End_Stiffener(const Stiffener_Place &s) {
  const Stiffener_Pen &p = s.pen;
  const Connection_Side &c = *s.c;
  const int d = p.d;
  const double L_v = c.Haunch_Length, t_fu = s.t_fu, t_fv = c.Haunch_Flange_Thickness;
  const double a_v = c.Haunch_Angle * Drawing_Deg, cc = std::sin(a_v - p.beta * Drawing_Deg);
  if (!Usable(cc)) return;
  int F_x = s.b->P_x[1] + d * Px(L_v) - d * Px(t_fu * p.sb);
  int F_y = s.b->P_y[1] - Px(L_v * p.tb) - Px(t_fu * p.cb);
  F_x += -d * Px(t_fv / (2.0 * cc) * p.cb);
  F_y += Px(t_fv / (2.0 * cc) * p.sb);
  if (!c.Beam.rolled) {
    F_x += d * (Px(t_fu * p.sb) + Px(t_fu / cc * std::cos(a_v)));
    F_y += Px(t_fu * p.cb) - Px(t_fu / cc * std::sin(a_v));
  }
  const Stiffener_Corners q = Perpendicular_Form(p, F_x, F_y, s.l, 1);
  Draw_Plate(q, s.free_end, 0);
  Stiffener_Welds(p, q, p.beta, c.Beam_Stiffeners_Full_Depth != 0);
}

// A variant-2 T-joint: one stiffener over each column face, the left first.
void T_Joint_Stiffeners(const Stiffener_Place &s) {
  const Stiffener_Pen &p = s.pen;
  const Connection_Side &c = *s.c;
  const int d = p.d;
  const double L_v = c.Haunch_Length, t_fv = c.Haunch_Flange_Thickness;
  const double sin_v = std::sin(c.Haunch_Angle * Drawing_Deg);
  if (s.haunch && !Usable(sin_v)) return;
  const int end_plate = c.Connection_Kind == CONNECTION_END_PLATE;
  const double t_p = c.End_Plate.t;
  if (end_plate && !Usable(p.cb)) return;
  int F_x[2], F_y[2];
  if (s.haunch) {
    F_x[0] = s.x_L - d * Px(L_v) + d * Px(t_fv / (2.0 * sin_v));
    F_y[0] = s.y_R + Px(s.h) + Px(s.h_c * p.tb);
    F_x[1] = s.x_R + d * Px(L_v) - d * Px(t_fv / (2.0 * sin_v));
    F_y[1] = s.y_R + Px(s.h);
  } else {
    F_x[0] = s.x_L + d * Px(s.t_cl / 2.0);
    F_y[0] = s.y_R + Px(s.h) + Px(s.h_c * p.tb) - Px(s.t_cl / 2.0 * p.tb);
    F_x[1] = s.x_R - d * Px(s.t_cr / 2.0);
    F_y[1] = s.y_R + Px(s.h) + Px(s.t_cr / 2.0 * p.tb);
  }
  for (int i = 0; i < 2; ++i) {
    F_x[i] -= d * Px(s.t_fu * p.sb);
    F_y[i] -= Px(s.t_fu * p.cb);
    if (end_plate) {
      F_x[i] -= d * Px(t_p * p.sb);
      F_y[i] += Px(t_p / p.cb) - Px(t_p * p.cb);
    }
    Perpendicular_Stiffener(p, F_x[i], F_y[i], s.l, s.free_end, nullptr);
  }
}

// Where a diagonal ends on the outer or inner element: the anchor corner and
// whether the element's face counts as vertical.
struct Diagonal_Anchor {
  int x, y;
  int vertical;
};

// A corner of the band: the anchor moved by length [mm] along the unit
// direction (u_x, u_y) of the right side (screen y down).
void Band_Corner(const Diagonal_Anchor &A, int d, double length, double u_x, double u_y, int *x,
                 int *y) {
  *x = A.x + d * Px(length * u_x);
  *y = A.y + Px(length * u_y);
}

// The diagonal between the outer element's anchor O and the inner
// stiffener's anchor I, with its welds.
void Draw_Diagonal(const Stiffener_Place &s, const Diagonal_Anchor &O, const Diagonal_Anchor &I) {
  const Stiffener_Pen &p = s.pen;
  const Connection_Side &c = *s.c;
  const int d = p.d, type_1 = c.Diagonal_Type == DIAGONAL_TYPE_2;
  const double alpha = c.Diagonal_Angle, beta = p.beta;
  const double gamma = type_1 ? alpha - beta : alpha + beta;
  const double t = c.Diagonal_Stiffener.t;
  const double sin_g = std::sin(gamma * Drawing_Deg), cos_g = std::cos(gamma * Drawing_Deg),
               cos_a = std::cos(alpha * Drawing_Deg);
  if (!Usable(sin_g)) return;
  const double face_o = O.vertical ? cos_a : cos_g, face_i = I.vertical ? cos_a : cos_g;
  if (!Usable(face_o) || !Usable(face_i)) return;
  const double f = t / (2.0 * sin_g), e_o = t / (2.0 * face_o), e_i = t / (2.0 * face_i);
  const double cb = p.cb, sb = p.sb;
  // Each face corner lies along its face away from the anchor's flange: the
  // outer one upwards for type 1 and downwards for type 0, the inner one
  // the other way; downwards is (0, 1) on a vertical face, (sin β, cos β)
  // on one perpendicular to the beam.
  const double o = type_1 ? -1.0 : 1.0, i = -o;
  const double o_x = O.vertical ? 0.0 : o * sb, o_y = O.vertical ? o : o * cb;
  const double i_x = I.vertical ? 0.0 : i * sb, i_y = I.vertical ? i : i * cb;
  int X[4], Y[4];
  Band_Corner(O, d, f, cb, -sb, &X[0], &Y[0]);    // outer flange corner
  Band_Corner(I, d, e_i, i_x, i_y, &X[1], &Y[1]); // inner face corner
  Band_Corner(I, d, f, -cb, sb, &X[2], &Y[2]);    // inner flange corner
  Band_Corner(O, d, e_o, o_x, o_y, &X[3], &Y[3]); // outer face corner
  Drawing_Mark_Outline(4, X, Y);
  Draw_Screen_Polygon(4, X, Y, UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Black);
  const double a = c.Diagonal_Weld_Flange;
  if (!(a > 0.1 && a <= t - 0.001)) return;
  const double open_o = O.vertical ? 90.0 - alpha : 90.0 - gamma;
  const double open_i = I.vertical ? 90.0 - alpha : 90.0 - gamma;
  if (type_1) {
    Weld(d, X[3], Y[3], a, alpha, open_o);
    Weld(d, X[0], Y[0], a, beta, gamma);
    Weld(d, X[1], Y[1], a, 180.0 + alpha, open_i);
    Weld(d, X[2], Y[2], a, 180.0 + beta, gamma);
  } else {
    Weld(d, X[3], Y[3], a, -alpha, -open_o);
    Weld(d, X[0], Y[0], a, -alpha, gamma);
    Weld(d, X[1], Y[1], a, 180.0 - alpha, -open_i);
    Weld(d, X[2], Y[2], a, 180.0 - alpha, gamma);
  }
}

// A variant-2 frame corner: the outer stiffener (unless a head plate or a
// plate at the tension flange stands there), the inner one and the diagonal.
void Corner_Stiffeners(const Stiffener_Place &s) {
  const Stiffener_Pen &p = s.pen;
  const Joint_Geometry_Block *g = s.g;
  const Connection_Side &c = *s.c;
  const int d = p.d, kind = c.Connection_Kind, orientation = c.Strap_Mode;
  const int end_plate = kind == CONNECTION_END_PLATE, welded = kind == CONNECTION_WELDED;
  const int head = end_plate && g->Head_Plate_Thickness > 0.1;
  const int tension = head && g->Tension_Strap, effective = head && g->Head_Plate_Effective;
  const double t_z = s.v->tension_present ? s.v->tension_plate.t : 0.0;
  const int plate = welded && t_z > 0.1;
  const int type_1 = c.Diagonal_Type == DIAGONAL_TYPE_2;
  const int column_top = s.y_R + Px(s.h_c * p.tb); // beam top over the outer face
  Diagonal_Anchor O{0, 0, 0};
  if (plate) {
    O.vertical = 1;
    O.x = s.x_L + d * Px(t_z);
    O.y = column_top - Px(t_z * p.tb) + (type_1 ? Px(s.h) - Px(s.t_fu_s) : Px(s.t_fo_s));
  } else if (tension || effective) {
    // The head plate's inner face at the beam end.
    const Joint_Drawing_Beam_End &b = *s.b;
    const double t_fo = s.t_fo, t_fu = s.t_fu;
    O.vertical = tension || orientation == 1;
    int P4_x, P4_y, P7_x, P7_y;
    if (orientation == 1) {
      P4_x = b.T_x, P4_y = b.T_y + Px(t_fo);
      P7_x = b.U_x, P7_y = tension ? P4_y + Px(g->Strap_Length) : b.U_y - Px(t_fu);
    } else {
      P4_x = b.T_x + d * Px(t_fo * p.sb), P4_y = b.T_y + Px(t_fo * p.cb);
      P7_x = b.U_x - d * Px(t_fu * p.sb), P7_y = b.U_y - Px(t_fu * p.cb);
    }
    O.x = type_1 ? P7_x : P4_x;
    O.y = type_1 ? P7_y : P4_y;
  } else {
    Stiffener_Corners q;
    if (end_plate && orientation == 2) {
      const int F_x = s.x_L + d * Px(s.t_cl / 2.0) - d * Px(s.t_fu * p.sb);
      const int F_y =
          s.y_R + Px(s.h) + Px(s.h_c * p.tb) - Px(s.t_cl / 2.0 * p.tb) - Px(s.t_fu * p.cb);
      Perpendicular_Stiffener(p, F_x, F_y, s.l, s.free_end, &q);
    } else {
      const int x_c = s.x_L + d * Px(s.t_cl / 2.0);
      const int y_c = column_top - Px(s.t_cl / 2.0 * p.tb) + Px(s.t_fo_s) + Px(s.l_v2);
      Vertical_Stiffener(p, x_c, y_c, s.l_v2, s.free_end, 1, &q);
    }
    O.x = type_1 ? q.x[1] : q.x[2];
    O.y = type_1 ? q.y[1] : q.y[2];
    O.vertical = end_plate && orientation != 2;
  }
  // Inner stiffener.
  const int perpendicular = (welded || end_plate) && orientation == 2;
  Stiffener_Corners q;
  if (!s.haunch) {
    if (perpendicular) {
      const int F_x = s.x_R - d * Px(s.t_cr / 2.0) - d * Px(s.t_fu * p.sb);
      const int F_y = s.y_R + Px(s.t_cr / 2.0 * p.tb) + Px(s.h) - Px(s.t_fu * p.cb);
      Perpendicular_Stiffener(p, F_x, F_y, s.l_v2 * p.cb, s.free_end, &q);
    } else {
      const int x_c = s.x_R - d * Px(s.t_cr / 2.0);
      const int y_c = s.y_R + Px(s.h) - Px(s.t_fu_s) + Px(s.t_cr / 2.0 * p.tb);
      Vertical_Stiffener(p, x_c, y_c, s.l_v2, s.free_end, 0, &q);
    }
  } else {
    // d_b along the beam from the middle of the outer element.
    int x = s.x_L, y = column_top;
    if (tension) {
      // A tension plate's middle is taken as the column face itself.
    } else if (effective) {
      // The middle of the head plate at its lower end.
      const Joint_Drawing_Beam_End &b = *s.b;
      const double t_k = g->Head_Plate_Thickness;
      x = orientation == 1 ? b.U_x - d * Px(t_k / 2.0)
                           : b.U_x - d * Px(s.t_fu * p.sb) - d * Px(t_k / 2.0 * p.cb);
    } else if (welded) {
      x += d * Px(t_z / 2.0);
    } else {
      x += d * Px(s.t_cl / 2.0);
    }
    const double d_b = c.Stiffener_Distance;
    x += d * Px(d_b * p.cb);
    y += Px(s.h) - Px(d_b * p.sb);
    if (perpendicular)
      x -= d * Px(s.t_fu * p.sb), y -= Px(s.t_fu * p.cb);
    else
      y -= Px(s.t_fu_s);
    Perpendicular_Stiffener(p, x, y, s.l_v2 * p.cb, s.free_end, &q);
  }
  if (!c.Diagonal_Stiffeners) return;
  Diagonal_Anchor I{type_1 ? q.x[3] : q.x[0], type_1 ? q.y[3] : q.y[0],
                    !c.Haunch_Present && orientation != 2};
  Draw_Diagonal(s, O, I);
}

// A bracket: one stiffener under the load point, hanging from the top
// flange down to the bottom flange or, for a welded beam with haunch, to the
// haunch flange, cut parallel to it.
void Bracket_Stiffener(const Stiffener_Place &s, int k) {
  const Stiffener_Pen &p = s.pen;
  const Connection_Side &c = *s.c;
  const int d = p.d;
  const double a = Bracket_Side_Drawing.side[k].a, t = p.t;
  const double t_p = c.Connection_Kind == CONNECTION_END_PLATE ? c.End_Plate.t : 0.0;
  const int on_haunch = s.haunch && !c.Beam.rolled;
  const double gamma = on_haunch ? c.Haunch_Angle - p.beta : 0.0;
  double l_o = c.Beam.h - s.t_fo - s.t_fu, l_i = l_o;
  if (on_haunch) {
    const double c_vb = std::cos(gamma * Drawing_Deg), t_vb = std::tan(gamma * Drawing_Deg);
    if (!Usable(p.cb) || !Usable(c_vb)) return;
    // The length at the load point; the cut runs parallel to the haunch flange.
    const double l_c = (c.Beam.h - s.t_fo) +
                       t_vb * ((c.Haunch_Length - a) / p.cb - c.Beam.h * p.tb) -
                       c.Haunch_Flange_Thickness / c_vb;
    l_o = l_c - t / 2.0 * t_vb, l_i = l_c + t / 2.0 * t_vb;
  }
  Stiffener_Corners q; // Q0 lower inner, Q1 lower outer, Q2 upper outer, Q3 upper inner
  q.x[2] = s.x_R + d * (Px(a) + Px(t_p) + Px(s.t_fo * p.sb) + Px(t / 2.0));
  q.y[2] = s.y_R - Px(a * p.tb) + Px(s.t_fo * p.cb) - Px(t / 2.0 * p.tb);
  q.x[3] = q.x[2] - d * Px(t * p.cb), q.y[3] = q.y[2] + Px(t * p.sb);
  q.x[1] = q.x[2] + d * Px(l_o * p.sb), q.y[1] = q.y[2] + Px(l_o * p.cb);
  q.x[0] = q.x[3] + d * Px(l_i * p.sb), q.y[0] = q.y[3] + Px(l_i * p.cb);
  // Both ends lie on flanges: only the long sides are outlined.
  Draw_Plate(q, 0, 0);
  if (!(p.a > 0.001 && p.a <= t - 0.001)) return;
  const double b = p.beta;
  Weld(d, q.x[2], q.y[2], p.a, 270.0 + b, 90.0);
  Weld(d, q.x[3], q.y[3], p.a, 270.0 + b, -90.0);
  if (c.Beam_Stiffeners_Full_Depth) {
    Weld(d, q.x[1], q.y[1], p.a, 90.0 + b, gamma - 90.0);
    Weld(d, q.x[0], q.y[0], p.a, 90.0 + b, gamma + 90.0);
  }
  Joint_Drawing.weld_fill = UI_Palette.UI_Dark_Grey;
}
} // namespace

void Draw_Beam_Web_Stiffeners(int k, int e) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  const Joint_Drawing_Beam_End *b = &J.end[e];
  if (!g || !b->drawn || !b->side) return;
  const Connection_Side &c = *b->side;
  if (c.Transverse_Stiffeners == 0) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int bracket = g->Reserved_Geometry_Word != 0;
  const int variant_2 = J.corner_2 || J.t_joint_2;
  const int haunch = Has_Haunch(c, v);
  if (!variant_2 && !bracket && !haunch) return;
  // The end-plate splice of a welded variant-1 corner draws its own beam end.
  if (J.corner_1 && c.Connection_Kind == CONNECTION_WELDED && c.Splice_End_Plate) return;

  Stiffener_Place s{};
  s.g = g, s.c = &c, s.b = b, s.v = &v;
  Stiffener_Pen &p = s.pen;
  p.d = b->d_x;
  p.beta = v.beam_angle / Drawing_Deg;
  p.cb = v.cos_b, p.sb = v.sin_b, p.tb = v.tan_b;
  p.t = c.Transverse_Stiffener.t;
  p.a = c.Stiffener_Weld_Flange;
  s.x_R = b->x_R, s.y_R = v.y_T;
  s.h_c = J.h_c;
  s.x_L = s.x_R - p.d * Px(s.h_c);
  // The column is not mirrored: on the left the flange at x_L is its right one.
  s.t_cl = p.d > 0 ? J.t_o : J.t_u;
  s.t_cr = p.d > 0 ? J.t_u : J.t_o;
  const Profile_Record &section = c.Connection_Section.type ? c.Connection_Section : c.Beam;
  s.h = J.t_joint_2 && c.Haunch_Present ? c.Beam.h : section.h;
  s.t_fo = c.Beam.t_fo, s.t_fu = c.Beam.t_fu;
  s.t_fo_s = section.t_fo, s.t_fu_s = section.t_fu;
  const double l_st = c.Transverse_Stiffener.l;
  s.free_end = l_st > 0.1;
  s.l = l_st >= 0.1 ? l_st : c.Beam.h - s.t_fo - s.t_fu;
  s.l_v2 = l_st >= 0.1 ? l_st : s.h - s.t_fo_s - s.t_fu_s;
  s.haunch = haunch;

  if (bracket)
    Bracket_Stiffener(s, k);
  else if (J.t_joint_2)
    T_Joint_Stiffeners(s);
  else if (J.corner_2)
    Corner_Stiffeners(s);
  else
    Haunch_End_Stiffener(s);
}
