// The beam's stiffeners in the elevation: the transverse stiffener at the end
// of the haunch, the diagonal stiffener with its angle label, the stiffeners
// over the column of horizontal connections and the haunches of a
// horizontal T-joint.

#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Degree = 0.017453292519943295;
const double Sqrt2 = 1.414213562373095;

double *const X = Joint_Sketch_X;
double *const Y = Joint_Sketch_Y;

// The plate P4..P7 filled, outlined with a polyline in the line colour.
void Draw_Plate_Outlined(void) {
  Plot_Sketch_Polygon(4, X + 4, Y + 4, Joint_Sketch_Palette.Joint_Plate_Color,
                      Joint_Sketch_Palette.Joint_Plate_Fill, -1, -1);
  Plot_Begin_Group();
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Polyline(4, X + 4, Y + 4);
  Plot_End_Group();
}

void Edge(int a, int b) {
  Plot_Sketch_Line(X[a], Y[a], X[b], Y[b], Sketch_Line_Color, 1);
}

// A weld triangle at point k given by its right-side start angle and
// opening; the left side takes the mirror image (pi - start, -opening).
void Weld_Triangle(double s, int k, double leg, double start, double opening) {
  if (s < 0.0) {
    start = Pi - start;
    opening = -opening;
  }
  Plot_Sketch_Weld_Triangle(X[k], Y[k], leg, start, opening, Joint_Sketch_Palette.Joint_Weld_Color,
                            1, Sketch_Line_Color);
}

// A fillet of throat a in a corner of opening angle w: legs a / cos(w/2).
void Weld_Corner(double s, int k, double a, double start, double opening) {
  Weld_Triangle(s, k, a / std::cos(opening / 2.0), start, opening);
}

// Weld-symbol direction code of the right side mirrored for the left side.
int Mirror_Direction(double s, int direction) {
  static const int mirrored[4] = {1, 0, 3, 2};
  return s < 0.0 ? mirrored[direction & 3] : direction;
}

void Weld_Symbol(double x, double y, double a, int direction, double c) {
  Plot_Sketch_Weld_Symbol_Double(x, y, a, direction, c, -1, 1, Sketch_Line_Color);
}

// A weld of a stiffener: present and thinner than the stiffener.
int Weld_Drawn(double a, double t) {
  return a > 0.001 && Sketch_Weld_Fits(a, t);
}

// Stiffener length: the given length, else the clear web depth.
double Stiffener_Length(const Joint_Sketch_Side *side, double clear) {
  const double l_st = side->side->Transverse_Stiffener.l;
  return l_st >= 0.1 ? l_st : clear;
}

// P4..P7 of a plate at right angles to the beam whose foot is centred on M.
void Plate_At_Right_Angles(double s, double cos_b, double sin_b, double mx, double my, double t,
                           double l) {
  Set_Sketch_Point(4, mx - s * (t / 2.0) * cos_b, my + (t / 2.0) * sin_b);
  Set_Sketch_Point(5, X[4] + s * t * cos_b, Y[4] - t * sin_b);
  Set_Sketch_Point(6, X[5] - s * l * sin_b, Y[5] - l * cos_b);
  Set_Sketch_Point(7, X[4] - s * l * sin_b, Y[4] - l * cos_b);
}

// Thickness dimension across a plate at right angles at 70 % of length l;
// side code for the right side (the left side runs the other way).
void Right_Angle_Thickness_Dimension(double s, double cos_b, double sin_b, double t, double l,
                                     int code) {
  const double qx = X[4] - s * 0.7 * l * sin_b, qy = Y[4] - 0.7 * l * cos_b;
  const double px = qx + s * t * cos_b, py = qy - t * sin_b;
  if (s > 0.0)
    Plot_Dimension(px, py, qx, qy, 0.1, code);
  else
    Plot_Dimension(qx, qy, px, py, 0.1, -code);
}

// Thickness dimension across an upright plate at 70 % of its length l.
void Upright_Thickness_Dimension(double s, double l, int code) {
  const double y = Y[4] - 0.7 * l;
  if (s > 0.0)
    Plot_Dimension(X[5], y, X[4], y, 0.1, code);
  else
    Plot_Dimension(X[4], y, X[5], y, 0.1, -code);
}

// The transverse stiffener at the end of the haunch (vertical connections).
// Returns 0 when it is left out.
int Draw_Transverse_Stiffener(Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c;
  const double cos_b = side->cos_b, sin_b = side->sin_b, tan_b = side->tan_b;
  const double t_st = cs->Transverse_Stiffener.t;
  const double t_fu_b = cs->Beam.t_fu;
  const double l = Stiffener_Length(side, cs->Beam.h - cs->Beam.t_fo - cs->Beam.t_fu);
  const double L_v = cs->Haunch_Length;
  const double sin_vb = std::sin(side->alpha_v - side->alpha_b);
  // The haunch's offsets divide by sin(α_v − α_b): without an angle
  // difference the haunch is not drawn and its stiffener neither.
  if (side->haunch && std::fabs(sin_vb) < 1e-12) return 0;
  const int splice = side->geometry->Configuration == JOINT_BEAM_SPLICE;
  const int far_flange = cs->Beam_Stiffeners_Full_Depth;

  // Foot centred on the inner face of the bottom flange at the haunch end.
  double x4 = side->Beam_X[1] + s * (L_v - t_st * cos_b / 2.0 - t_fu_b * sin_b);
  double y4 = side->Beam_Y[1] + t_st * sin_b / 2.0 - L_v * tan_b - t_fu_b * cos_b;
  if (side->haunch) {
    const double q = (cs->Haunch_Flange_Thickness / 2.0) / sin_vb;
    x4 -= s * q * cos_b;
    y4 += q * sin_b;
    if (!cs->Beam.rolled) {
      const double k = t_fu_b / sin_vb;
      x4 += s * (t_fu_b * sin_b + k * side->cos_v);
      y4 += t_fu_b * cos_b - k * side->sin_v;
    }
  }
  Set_Sketch_Point(4, x4, y4);
  Set_Sketch_Point(5, x4 + s * t_st * cos_b, y4 - t_st * sin_b);
  Set_Sketch_Point(7, x4 - s * l * sin_b, y4 - l * cos_b);
  Set_Sketch_Point(6, X[7] + s * t_st * cos_b, Y[7] - t_st * sin_b);
  Draw_Plate_Outlined();

  if (!splice) {
    Set_Sketch_Color(Sketch_Line_Color);
    const double ax = x4 - s * 0.3 * l * sin_b, ay = y4 - 0.3 * l * cos_b;
    Plot_Dimension(ax, ay, ax + s * t_st * cos_b, ay - t_st * sin_b, 0.1, -2);
    if (!far_flange) {
      const double ox = s * 0.6 * c * cos_b, oy = -0.6 * c * sin_b;
      Plot_Dimension(X[4] + ox, Y[4] + oy, X[7] + ox, Y[7] + oy, 0.1, 2);
    }
  }

  Sketch_Plot_Layer_Pen(side, 1, 1);
  const double a_f = cs->Stiffener_Weld_Flange, a_w = cs->Stiffener_Weld_Web;
  // Weld symbols look down the beam; a beam falling steeper than 10° turns them.
  const int direction = Mirror_Direction(s, side->alpha_b / Degree > -10.1 ? 1 : 2);
  if (Weld_Drawn(a_f, t_st)) {
    const double leg = a_f * Sqrt2;
    // Right-side angles: the mirror of the left side's -α_b, π/2 - α_b, ...
    Weld_Triangle(s, 4, leg, Pi + side->alpha_b, -Pi / 2.0);
    Weld_Triangle(s, 5, leg, Pi / 2.0 + side->alpha_b, -Pi / 2.0);
    if (far_flange) {
      Weld_Triangle(s, 7, leg, -Pi / 2.0 + side->alpha_b, -Pi / 2.0);
      Weld_Triangle(s, 6, leg, side->alpha_b, -Pi / 2.0);
    }
    if (!splice) Weld_Symbol(X[4] - s * leg / 2.0, Y[4] - leg / 2.0, a_f, direction, c);
  }
  if (Weld_Drawn(a_w, t_st) && !splice)
    Weld_Symbol((X[4] + X[7]) / 2.0, (Y[4] + Y[7]) / 2.0, a_w, direction, c);
  Sketch_Plot_Layer_Pen(side, 0, 2);
  return 1;
}

// The diagonal stiffener from (xa, ya) to (xb, yb), its welds, position
// dimension and angle label; the strip's long edge P5-P6 runs from a to b.
void Draw_Diagonal(Joint_Sketch_Side *side, double xa, double ya, double xb, double yb) {
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c;
  const double t_dg = cs->Diagonal_Stiffener.t;
  const double dx = xb - xa, dy = yb - ya;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0.001) || !(t_dg > 0.001)) return;
  // The ends lie on horizontal flange faces: the half thickness measured
  // along them is t_dg/2 divided by the sine of the diagonal's slope.
  const double slope_sin = std::fabs(dy) / length;
  if (slope_sin < 1e-9) return;
  const double half = t_dg / 2.0 / slope_sin;
  Set_Sketch_Point(4, xa + half, ya);
  Set_Sketch_Point(5, xa - half, ya);
  Set_Sketch_Point(6, xb - half, yb);
  Set_Sketch_Point(7, xb + half, yb);
  Draw_Plate_Outlined();

  Sketch_Plot_Layer_Pen(side, 1, 1);
  const double a_f = cs->Diagonal_Weld_Flange, a_w = cs->Diagonal_Weld_Web;
  const int direction = Mirror_Direction(s, side->alpha_b / Degree > -10.1 ? 1 : 2);
  if (a_f > 0.1 && a_f <= t_dg - 0.001) {
    const double leg = a_f * Sqrt2;
    for (int k = 4; k <= 7; ++k) {
      const int lower = (k <= 5) == (ya > yb);
      const int outer = (k == 4 || k == 7);
      // Into the corner between the strip and the flange face it stands on.
      const double start = lower ? (outer ? 0.0 : Pi / 2.0) : (outer ? -Pi / 2.0 : Pi);
      Plot_Sketch_Weld_Triangle(X[k], Y[k], leg, start, Pi / 2.0,
                                Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
    }
    Weld_Symbol(xa, ya - leg / 2.0, a_f, direction, c);
    Weld_Symbol(xb, yb + leg / 2.0, a_f, direction, c);
  }
  if (a_w > 0.1 && a_w <= t_dg - 0.001)
    Weld_Symbol((X[5] + X[6]) / 2.0, (Y[5] + Y[6]) / 2.0, a_w, direction, c);
  Sketch_Plot_Layer_Pen(side, 2, 0);
  Set_Sketch_Color(Sketch_Line_Color);
  // Its position: the horizontal run between its ends, at the lower one.
  const double y_low = std::fmax(ya, yb);
  Plot_Dimension(xa, y_low, xb, y_low, 0.1, 2);
  Sketch_Plot_Layer_Pen(side, 0, 2);

  // Angle label on a short horizontal leader from 70 % along the edge P5-P6.
  const double qx = X[5] + 0.7 * (X[6] - X[5]), qy = Y[5] + 0.7 * (Y[6] - Y[5]);
  const double dir = (cs->Diagonal_Type == 1 ? 1.0 : -1.0) * s;
  Plot_Sketch_Line(qx, qy, qx + dir * 0.5 * c, qy, Sketch_Line_Color, 1);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Text_Aligned(qx + dir * 0.25 * c, qy, PLOT_V_BOTTOM, dir > 0.0 ? PLOT_H_LEFT : PLOT_H_RIGHT,
                    "%d°", Round_To_Int(cs->Diagonal_Angle));
}

// The diagonal of the web panel between the beam's face end and the
// transverse stiffener (P4..P7 of the stiffener in place).
void Draw_Panel_Diagonal(Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  const double s = side->s;
  const double top = side->Beam_Y[0] + cs->Beam.t_fo;
  const double bottom = side->Beam_Y[1] - cs->Beam.t_fu;
  const double x_face = side->Beam_X[0];
  // The stiffener's face towards the column.
  const double x_st = s > 0.0 ? std::fmin(X[4], X[5]) : std::fmax(X[4], X[5]);
  if (cs->Diagonal_Type == 1)
    Draw_Diagonal(side, x_st, top, x_face, bottom);
  else
    Draw_Diagonal(side, x_st, bottom, x_face, top);
}

// The first stiffener of the horizontal frame corner over the far column
// flange (13.114 steps 1 to 4); its corners stay in P4..P7.
void Draw_Corner_First_Stiffener(Joint_Sketch_Side *side, double l, double e) {
  const Connection_Side *cs = side->side;
  const Joint_Geometry_Block *g = side->geometry;
  const double s = side->s, c = side->c;
  const double cos_b = side->cos_b, sin_b = side->sin_b, tan_b = side->tan_b;
  const double alpha_b = side->alpha_b;
  const double h_c = side->h_c, x_F = side->x_F, y_O = side->y_O, y_U = side->y_U;
  const double t_st = cs->Transverse_Stiffener.t;
  const double t_fu = side->t_fu, t_fo = side->t_fo;
  const double t_fu_b = cs->Beam.t_fu;
  const double t_f = s > 0.0 ? side->t_fo_c : side->t_fu_c;
  const int end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
  const double t_p = end_plate ? cs->End_Plate.t : 0.0;
  const double t_z = g->Head_Plate_Thickness > 0.1 ? g->Head_Plate_Thickness : 0.0;
  (void)t_fu_b;

  if (g->Tension_Strap) {
    Set_Sketch_Point(4, x_F - s * h_c, y_O + t_fo + l + h_c * tan_b);
    Set_Sketch_Point(5, X[4], Y[4]);
    Set_Sketch_Point(6, X[4], Y[4] - l);
    Set_Sketch_Point(7, X[6], Y[6]);
    return;
  }
  if (g->Head_Plate_Effective) {
    // The head plate stands there; the end plate lies at right angles to
    // the beam (orientation code 1).
    double qx = x_F - s * (h_c + e * cos_b + t_p * sin_b);
    double qy = y_O + t_fo + l + h_c * tan_b + t_p / cos_b - t_p * cos_b + e * sin_b;
    if (t_z > 0.1) {
      qx += s * t_z;
      qy -= t_z * tan_b;
    }
    Set_Sketch_Point(4, qx, qy);
    Set_Sketch_Point(5, qx, qy);
    Set_Sketch_Point(6, qx, qy - l);
    Set_Sketch_Point(7, qx, qy - l);
    return;
  }
  if (cs->Connection_Kind == CONNECTION_WELDED && side->t_1 > 0.1) {
    Set_Sketch_Point(4, x_F - s * h_c, y_U - t_fu + h_c * tan_b);
    Set_Sketch_Point(5, X[4] + s * side->t_1, Y[4] - side->t_1 * tan_b);
    Set_Sketch_Point(6, X[5], Y[5] - l);
    Set_Sketch_Point(7, X[4], Y[4] - l);
    return;
  }

  // Case B: upright on the bottom flange, centred on the far flange.
  const double d = h_c - t_f / 2.0;
  Set_Sketch_Point(4, x_F - s * (d + t_st / 2.0), y_U - t_fu + (d + t_st / 2.0) * tan_b);
  Set_Sketch_Point(5, X[4] + s * t_st, Y[4] - t_st * tan_b);
  Set_Sketch_Point(6, X[5], Y[5] - l);
  Set_Sketch_Point(7, X[4], Y[4] - l);
  Draw_Plate_Outlined();
  Set_Sketch_Color(Sketch_Line_Color);
  Upright_Thickness_Dimension(s, l, 2);

  Sketch_Plot_Layer_Pen(side, 1, 1);
  const double a = cs->Stiffener_Weld_Flange, a_w = cs->Stiffener_Weld_Web;
  if (Weld_Drawn(a, t_st)) {
    const double th1 = Pi / 2.0 - alpha_b, th2 = Pi / 2.0 + alpha_b;
    const double k1 = a / std::cos(th1 / 2.0), k2 = a / std::cos(th2 / 2.0);
    const double plate_term = end_plate ? t_p * tan_b : 0.0;
    int wide_7, wide_4;
    if (s > 0.0) {
      wide_7 = (l + t_fu) * sin_b + e + plate_term > k1;
      wide_4 = t_fu * sin_b + e + plate_term > k2;
    } else {
      wide_7 = l * tan_b + e > k1 + 0.001;
      wide_4 = e > k2 + 0.001;
    }
    Weld_Corner(s, 5, a, alpha_b, th1);
    if (wide_7)
      Weld_Corner(s, 7, a, alpha_b + Pi, th1);
    else
      Weld_Corner(s, 7, a, -Pi / 2.0, Pi / 2.0 + alpha_b);
    if (wide_4)
      Weld_Corner(s, 4, a, Pi / 2.0, th2);
    else
      Weld_Corner(s, 4, a, Pi / 2.0, alpha_b - Pi / 2.0);
    Weld_Corner(s, 6, a, 3.0 * Pi / 2.0, th2);
    Weld_Symbol(X[7] - s * a / 2.0, Y[7] + a / 2.0, a, Mirror_Direction(s, 2), c);
    Weld_Symbol(X[4] - s * a / 2.0, Y[4] - a / 2.0, a, Mirror_Direction(s, 1), c);
  }
  if (Weld_Drawn(a_w, t_st))
    Weld_Symbol((X[4] + X[7]) / 2.0, (Y[4] + Y[7]) / 2.0, a_w, Mirror_Direction(s, 2), c);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// The second stiffener of the horizontal frame corner (13.114 step 5).
void Draw_Corner_Second_Stiffener(Joint_Sketch_Side *side, double l) {
  const Connection_Side *cs = side->side;
  const Joint_Geometry_Block *g = side->geometry;
  const double s = side->s, c = side->c;
  const double cos_b = side->cos_b, sin_b = side->sin_b, tan_b = side->tan_b;
  const double alpha_b = side->alpha_b;
  const double h_c = side->h_c, x_F = side->x_F, y_U = side->y_U;
  const double t_st = cs->Transverse_Stiffener.t;
  const double t_fu = side->t_fu;
  const double t_n = s > 0.0 ? side->t_fu_c : side->t_fo_c;
  const double t_f = s > 0.0 ? side->t_fo_c : side->t_fu_c;
  const double t_z = g->Head_Plate_Thickness > 0.1 ? g->Head_Plate_Thickness : 0.0;
  const int haunch = cs->Haunch_Present;
  double phi = 0.0;
  if (!haunch) {
    // Upright over the near flange (the end plate lies at right angles).
    Set_Sketch_Point(4, x_F - s * (t_n + t_st) / 2.0, y_U - t_fu + ((t_n + t_st) / 2.0) * tan_b);
    Set_Sketch_Point(5, X[4] + s * t_st, Y[4] - t_st * tan_b);
    Set_Sketch_Point(6, X[5], Y[5] - l);
    Set_Sketch_Point(7, X[4], Y[4] - l);
    Draw_Plate_Outlined();
    Set_Sketch_Color(Sketch_Line_Color);
    Upright_Thickness_Dimension(s, l, -2);
  } else {
    double rx, ry;
    if (cs->Connection_Kind == CONNECTION_WELDED) {
      rx = x_F - s * (h_c - side->t_1 / 2.0);
      ry = y_U + (h_c - side->t_1 / 2.0) * tan_b - t_fu;
    } else {
      if (cs->Connection_Kind == CONNECTION_END_PLATE && g->Tension_Strap) {
        rx = x_F - s * h_c;
        ry = y_U + h_c * tan_b;
      } else if (cs->Connection_Kind == CONNECTION_END_PLATE && g->Head_Plate_Effective) {
        const double e_o = cs->End_Plate_Overhang_Top, t_p = cs->End_Plate.t;
        rx = x_F - s * (h_c + e_o * cos_b + t_p * sin_b);
        ry = y_U + h_c * tan_b - t_p * cos_b + e_o * sin_b + t_p / cos_b;
        if (t_z > 0.1) {
          rx += s * t_z;
          ry -= t_z * tan_b;
        }
      } else {
        rx = x_F - s * (h_c - t_f / 2.0);
        ry = y_U + (h_c - t_f / 2.0) * tan_b;
      }
      ry -= t_fu;
    }
    const double d_st = cs->Stiffener_Distance;
    phi = alpha_b;
    Plate_At_Right_Angles(s, cos_b, sin_b, rx + s * d_st * cos_b, ry - d_st * sin_b, t_st,
                          l * cos_b);
    Draw_Plate_Outlined();
    Set_Sketch_Color(Sketch_Line_Color);
    Right_Angle_Thickness_Dimension(s, cos_b, sin_b, t_st, l * cos_b, -2);
  }

  Sketch_Plot_Layer_Pen(side, 1, 1);
  const double a = cs->Stiffener_Weld_Flange, a_w = cs->Stiffener_Weld_Web;
  if (Weld_Drawn(a, t_st)) {
    const double th1 = Pi / 2.0 - alpha_b + phi, th2 = Pi / 2.0 + alpha_b - phi;
    Weld_Corner(s, 4, a, phi + Pi / 2.0, th2);
    Weld_Corner(s, 5, a, alpha_b, th1);
    Weld_Symbol(X[5] + s * a / 2.0, Y[5] - a / 2.0, a, Mirror_Direction(s, 0), c);
    Weld_Corner(s, 7, a, alpha_b + Pi, th1);
    Weld_Corner(s, 6, a, phi + 3.0 * Pi / 2.0, th2);
    Weld_Symbol(X[6] + s * a / 2.0, Y[6] + a / 2.0, a, Mirror_Direction(s, 3), c);
  }
  if (Weld_Drawn(a_w, t_st))
    Weld_Symbol((X[5] + X[6]) / 2.0, (Y[5] + Y[6]) / 2.0, a_w, Mirror_Direction(s, 0), c);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// The two stiffeners of the horizontal T-joint (13.114 step 7).
void Draw_T_Joint_Stiffeners(Joint_Sketch_Side *side) {
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c;
  const double cos_b = side->cos_b, sin_b = side->sin_b, tan_b = side->tan_b;
  const double alpha_b = side->alpha_b;
  const double h_c = side->h_c, x_F = side->x_F, y_U = side->y_U;
  const double t_st = cs->Transverse_Stiffener.t;
  const double t_fu_b = cs->Beam.t_fu;
  const double L = Stiffener_Length(side, cs->Beam.h - cs->Beam.t_fo - cs->Beam.t_fu);
  const double t_n = s > 0.0 ? side->t_fu_c : side->t_fo_c;
  const double t_f = s > 0.0 ? side->t_fo_c : side->t_fu_c;
  const int haunch = cs->Haunch_Present;
  const double sin_v = std::sin(cs->Haunch_Angle * Degree);
  // The stiffeners at the haunch ends divide by sin α_v: left out at 0.
  if (haunch && std::fabs(sin_v) < 1e-12) return;
  const double back = haunch ? (cs->Haunch_Flange_Thickness / 2.0) / sin_v : 0.0;
  const double L_v = cs->Haunch_Length;

  for (int which = 0; which < 2; ++which) {
    double rx, ry;
    if (which == 0) {
      rx = haunch ? x_F - s * (h_c + L_v - back) : x_F - s * (h_c - t_f / 2.0);
      ry = haunch ? y_U + h_c * tan_b : y_U + (h_c - t_f / 2.0) * tan_b;
    } else {
      rx = haunch ? x_F + s * (L_v - back) : x_F - s * t_n / 2.0;
      ry = haunch ? y_U : y_U + (t_n / 2.0) * tan_b;
    }
    double mx = rx - s * t_fu_b * sin_b, my = ry - t_fu_b * cos_b;
    if (cs->Connection_Kind == CONNECTION_END_PLATE) {
      const double t_p = cs->End_Plate.t;
      mx -= s * t_p * sin_b;
      my += t_p / cos_b - t_p * cos_b;
    }
    Plate_At_Right_Angles(s, cos_b, sin_b, mx, my, t_st, L);
    Plot_Sketch_Polygon(4, X + 4, Y + 4, Joint_Sketch_Palette.Joint_Plate_Color,
                        Joint_Sketch_Palette.Joint_Plate_Fill, -1, -1);
    Edge(5, 6);
    if (cs->Transverse_Stiffener.l > 0.1) Edge(6, 7);
    Edge(4, 7);
    Set_Sketch_Color(Sketch_Line_Color);
    Right_Angle_Thickness_Dimension(s, cos_b, sin_b, t_st, L, which == 0 ? 2 : -2);
    Sketch_Plot_Layer_Pen(side, 1, 1);

    const double a = cs->Stiffener_Weld_Flange, a_w = cs->Stiffener_Weld_Web;
    if (Weld_Drawn(a, t_st)) {
      const double leg = a * Sqrt2;
      Weld_Triangle(s, 5, leg, alpha_b, Pi / 2.0);
      Weld_Triangle(s, 7, leg, alpha_b + Pi, Pi / 2.0);
      Weld_Triangle(s, 4, leg, alpha_b + Pi / 2.0, Pi / 2.0);
      Weld_Triangle(s, 6, leg, alpha_b + 3.0 * Pi / 2.0, Pi / 2.0);
      if (which == 0) {
        Weld_Symbol(X[7] - s * a / 2.0, Y[7] + a / 2.0, a, Mirror_Direction(s, 2), c);
        Weld_Symbol(X[4] - s * a / 2.0, Y[4] - a / 2.0, a, Mirror_Direction(s, 1), c);
      } else {
        Weld_Symbol(X[5] + s * a / 2.0, Y[5] - a / 2.0, a, Mirror_Direction(s, 0), c);
        Weld_Symbol(X[6] + s * a / 2.0, Y[6] + a / 2.0, a, Mirror_Direction(s, 3), c);
      }
    }
    if (Weld_Drawn(a_w, t_st)) {
      const int at_47 = (which == 0) == (cs->Web_Plate_Count > 0);
      if (at_47)
        Weld_Symbol((X[4] + X[7]) / 2.0, (Y[4] + Y[7]) / 2.0, a_w, Mirror_Direction(s, 2), c);
      else
        Weld_Symbol((X[5] + X[6]) / 2.0, (Y[5] + Y[6]) / 2.0, a_w, Mirror_Direction(s, 3), c);
    }
    Sketch_Plot_Layer_Pen(side, 0, 2);
  }
}

} // namespace

void Draw_Sketch_Beam_Stiffeners(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Connection_Side *cs = side->side;
  const int stiffener = cs->Transverse_Stiffeners &&
                        !(Corner_Joint_Vertical_Welded && cs->Splice_End_Plate) &&
                        cs->Transverse_Stiffener.t > 0.001;
  if (T_Joint_Horizontal) {
    if (stiffener) Draw_Sketch_Beam_Stiffeners_Over_Column(side);
    if (cs->Haunch_Present) Draw_Sketch_T_Joint_Haunches(side);
    return;
  }
  if (!stiffener) return;
  if (Corner_Joint_Horizontal) {
    Draw_Sketch_Beam_Stiffeners_Over_Column(side);
    return;
  }
  if (Draw_Transverse_Stiffener(side) && cs->Diagonal_Stiffeners) Draw_Panel_Diagonal(side);
}

void Draw_Sketch_Beam_Stiffeners_Over_Column(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Connection_Side *cs = side->side;
  if (!cs->Transverse_Stiffeners) return;
  if (T_Joint_Horizontal) {
    Draw_T_Joint_Stiffeners(side);
    return;
  }
  if (!Corner_Joint_Horizontal) return;
  const double l = Stiffener_Length(side, side->h_ges - side->t_fo - side->t_fu);
  const double e = cs->Connection_Kind == CONNECTION_WELDED ? 0.0 : cs->End_Plate_Overhang_Top;
  Draw_Corner_First_Stiffener(side, l, e);
  double first_x[4], first_y[4];
  for (int k = 0; k < 4; ++k) {
    first_x[k] = X[4 + k];
    first_y[k] = Y[4 + k];
  }
  Draw_Corner_Second_Stiffener(side, l);
  if (cs->Diagonal_Stiffeners) {
    // Type 1 from P5 of the first to P7 of the second, type 0 from P6 to P4.
    const int a = cs->Diagonal_Type == 1 ? 1 : 2, b = cs->Diagonal_Type == 1 ? 7 : 4;
    const double xb = X[b], yb = Y[b];
    Draw_Diagonal(side, first_x[a], first_y[a], xb, yb);
  }
}

void Draw_Sketch_T_Joint_Haunches(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry || !T_Joint_Horizontal) return;
  const Connection_Side *cs = side->side;
  if (!cs->Haunch_Present) return;
  const double s = side->s;
  const double alpha_b = side->beam_angle ? cs->Beam_Angle * Degree : 0.0;
  const double alpha_v = cs->Haunch_Angle * Degree;
  const double sin_v = std::sin(alpha_v), cos_v = std::cos(alpha_v);
  // The haunch flange's end divides by sin α_v: no haunch at 0.
  if (std::fabs(sin_v) < 1e-12 || std::fabs(cos_v) < 1e-12) return;
  const double L_v = cs->Haunch_Length, t_fv = cs->Haunch_Flange_Thickness;
  const double d_h = Calc_Haunch_Depth(L_v, alpha_b / Degree, alpha_v / Degree);
  const int end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;

  Plot_Set_Line_Width_Class(2);
  for (int face = 0; face < 2; ++face) {
    const double x = face == 0 ? side->x_F : side->x_F - s * side->h_c;
    const double e = face == 0 ? cs->End_Plate_Overhang_Bottom : cs->End_Plate_Overhang_Top;
    const double away = face == 0 ? s : -s; // the haunch runs away from the column
    Set_Sketch_Point(4, x, side->y_U + (end_plate && e + L_v > 0.1 ? cs->End_Plate.t : 0.0));
    Set_Sketch_Point(5, x, Y[4] + d_h);
    Set_Sketch_Point(6, x + away * L_v, Y[4]);
    Plot_Sketch_Polygon(3, X + 4, Y + 4, pal.Joint_Web_Color, pal.Joint_Web_Fill, -1, -1);
    if (t_fv > 0.001) {
      Set_Sketch_Point(7, X[6] - away * t_fv / sin_v, Y[6]);
      Set_Sketch_Point(8, X[5], Y[5] - t_fv / cos_v);
      Plot_Sketch_Polygon(4, X + 5, Y + 5, pal.Joint_Flange_Color, pal.Joint_Flange_Fill, -1, -1);
      Plot_Sketch_Line(X[7], Y[7], X[8], Y[8], Sketch_Line_Color, 2);
    }
    Plot_Sketch_Line(X[5], Y[5], X[6], Y[6], Sketch_Line_Color, 2);
    Plot_Sketch_Line(X[4], Y[4], X[5], Y[5], Sketch_Line_Color, 2);
    if (face == 0) {
      Set_Sketch_Color(Sketch_Line_Color);
      Plot_Dimension(X[6], side->y_1, X[5], side->y_1, 0.1, 0);
    }
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);
}
