// End plate, mitre plate and separating layer in the elevation.

#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/connection_side.h"
#include "stahl_ec3/anschluss/joint_geometry.h"
#include "stahl_ec3/anschluss/joint_sketch_state.h"
#include "stahl_ec3/screen_sketch.h"
#include "stahl_ec3/sketch_colors.h"
#include "stahl_ec3/sketch_shapes.h"

static const double Plates_Pi = 3.14159265358979323846;

// A filled quadrilateral with its four edges; edges 3 draws the first three
// only (the fourth, P3-P0, is left open).
static void Plate_Quad(const double *x, const double *y, int color, int fill, int width,
                       int edges) {
  double px[4] = {x[0], x[1], x[2], x[3]}, py[4] = {y[0], y[1], y[2], y[3]};
  Plot_Sketch_Polygon(4, px, py, color, fill, -1, -1);
  for (int k = 0; k < edges; ++k)
    Plot_Sketch_Line(px[k], py[k], px[(k + 1) % 4], py[(k + 1) % 4], Sketch_Line_Color, width);
}

// A weld triangle given by its right-side angles; on the left side (s < 0)
// its legs are mirrored about the vertical.
static void Weld_Triangle(double x, double y, double throat, double start, double opening,
                          double s) {
  const double leg = throat / std::cos(opening / 2.0);
  if (s < 0) start = Plates_Pi - start - opening;
  Plot_Sketch_Weld_Triangle(x, y, leg, start, opening, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                            Sketch_Line_Color);
}

static void Weld_Symbol(double x, double y, double throat, int direction, double c) {
  Plot_Sketch_Weld_Symbol_Double(x, y, throat, direction, c, -1, 1, Sketch_Line_Color);
}

// The upright end plate of face x (joint-line side) and sign s, with the
// welds of the beam to its face; symbols only when asked (the mirrored
// half of a beam splice has none of its own).
static void Upright_End_Plate(const Joint_Sketch_Side *js, double s, int symbols) {
  const Connection_Side *cs = js->side;
  const double t_p = cs->End_Plate.t, l_p = cs->End_Plate.l;
  const double e_o = cs->End_Plate_Overhang_Top, e_u = cs->End_Plate_Overhang_Bottom;
  const double x_a = js->x_F + s * js->t_j / 2.0, x_b = x_a + s * t_p;
  const double y_a = js->y_O - e_o;
  const double px[4] = {x_a, x_a + s * t_p, x_a + s * t_p, x_a};
  const double py[4] = {y_a, y_a, y_a + l_p, y_a + l_p};
  Sketch_Plot_Layer_Pen(js, 0, 2);
  Plate_Quad(px, py, Joint_Sketch_Palette.Joint_Insert_Color,
             Joint_Sketch_Palette.Joint_Insert_Fill, 2, 4);

  Sketch_Plot_Layer_Pen(js, 1, 1);
  const double a_b = js->alpha_b, c = js->c;
  const int i = s > 0 ? 0 : 1;
  const Profile_Record &beam = cs->Beam;
  // Upper flange: outer triangle over the flange, inner one under it.
  const double a1 = cs->Weld_Flange_Top.a;
  if (a1 > 0.0 && a1 <= beam.t_fo - 0.001) {
    const double open_out = Plates_Pi / 2.0 - a_b, leg = a1 / std::cos(open_out / 2.0);
    if (leg <= e_o + 0.001) Weld_Triangle(x_b, js->y_O, a1, a_b, open_out, s);
    Weld_Triangle(x_b, js->y_O + js->t_fo / js->cos_b, a1, 1.5 * Plates_Pi, Plates_Pi / 2.0 + a_b,
                  s);
    if (symbols) Weld_Symbol(x_b + s * leg / 2.0, js->y_O - leg / 2.0, a1, i, c);
  }
  // Lower flange: the haunch flange when the beam has a haunch.
  const double a3 = cs->Weld_Flange_Bottom.a;
  const double t_fu = js->haunch ? cs->Haunch_Flange_Thickness : beam.t_fu;
  const double a_e = js->haunch ? js->alpha_v : a_b;
  if (a3 > 0.0 && a3 <= t_fu - 0.001) {
    const double open_out = Plates_Pi / 2.0 + a_e, leg = a3 / std::cos(open_out / 2.0);
    if (leg <= e_u + 0.001) Weld_Triangle(x_b, js->y_U, a3, -Plates_Pi / 2.0, open_out, s);
    Weld_Triangle(x_b, js->y_U - js->t_fu / std::cos(a_e), a3, a_e, Plates_Pi / 2.0 - a_e, s);
    if (symbols) Weld_Symbol(x_b + s * leg / 2.0, js->y_U + leg / 2.0, a3, s > 0 ? 3 : 2, c);
  }
  const double a2 = cs->Weld_Web.a;
  if (symbols && a2 > 0.0 && a2 <= beam.t_w - 0.001)
    Weld_Symbol(x_b, js->y_O + js->h_ges / 2.0, a2, s > 0 ? 3 : 2, c);
}

// The mitre plate of a diagonal frame corner: the beam's half and the
// column's half along the mitre, its thickness and the mitre angle.
static void Mitre_Plate(const Joint_Sketch_Side *js) {
  const Connection_Side *cs = js->side;
  const Joint_Geometry_Block *g = js->geometry;
  const double s = js->s, c = js->c;
  const int intermediate = g->Intermediate_Plate.t > 0.1;
  const double t_m = intermediate ? g->Intermediate_Plate.t / 2.0 : cs->End_Plate.t;
  const double l_m = intermediate ? g->Intermediate_Plate.l : cs->End_Plate.l;
  const double e_m = intermediate ? g->Intermediate_Overhang_Top : cs->End_Plate_Overhang_Top;
  const double theta = cs->Connection_Angle * 0.017453292519943295;
  const double cos_t = std::cos(theta), sin_t = std::sin(theta);
  if (cos_t < 0.001) return; // a mitre along the column has no plate to draw
  const double dx = s * cos_t, dy = sin_t, nx = s * sin_t, ny = -cos_t;
  const double back = js->h_c / cos_t + e_m;
  const double x0 = js->x_F - back * dx, y0 = js->y_U - back * dy;
  const int width = js->index == 0 ? 1 : 2, edges = intermediate ? 3 : 4;

  Sketch_Plot_Layer_Pen(js, 0, 2);
  const double bx[4] = {x0, x0 + t_m * nx, x0 + t_m * nx + l_m * dx, x0 + l_m * dx};
  const double by[4] = {y0, y0 + t_m * ny, y0 + t_m * ny + l_m * dy, y0 + l_m * dy};
  Plate_Quad(bx, by, Joint_Sketch_Palette.Joint_Insert_Color,
             Joint_Sketch_Palette.Joint_Insert_Fill, width, edges);
  const double kx[4] = {x0, x0 - t_m * nx, x0 - t_m * nx + l_m * dx, x0 + l_m * dx};
  const double ky[4] = {y0, y0 - t_m * ny, y0 - t_m * ny + l_m * dy, y0 + l_m * dy};
  Plate_Quad(kx, ky, Joint_Sketch_Palette.Joint_Insert_Color,
             Joint_Sketch_Palette.Joint_Insert_Fill, width, edges);

  Set_Sketch_Color(Sketch_Line_Color);
  if (intermediate) {
    const double qx = bx[2] + 0.6 * c * dx, qy = by[2] + 0.6 * c * dy;
    Plot_Dimension(qx - 2.0 * t_m * nx, qy - 2.0 * t_m * ny, qx, qy, 0.1, 2);
  }
  const double lx = bx[2] - 0.4 * l_m * dx, ly = by[2] - 0.4 * l_m * dy;
  Plot_Sketch_Line(lx, ly, lx + 0.5 * c * s, ly, Sketch_Line_Color, 1);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Text_Aligned(lx + 0.25 * c * s, ly, PLOT_V_BOTTOM, s > 0 ? PLOT_H_LEFT : PLOT_H_RIGHT, "%d°",
                    Round_To_Int(cs->Connection_Angle));
}

// The end plate of a horizontal connection, turned with the beam, and its
// thickness.
static void Turned_End_Plate(const Joint_Sketch_Side *js) {
  const Connection_Side *cs = js->side;
  const double s = js->s, c = js->c, cb = js->cos_b, sb = js->sin_b;
  const double t_p = cs->End_Plate.t, l_p = cs->End_Plate.l, e_u = cs->End_Plate_Overhang_Bottom;
  const double x1 = js->x_F + s * e_u * cb, y1 = js->y_U + t_p / cb - e_u * sb;
  const double x0 = x1 - t_p * s * sb, y0 = y1 - t_p * cb;
  const double px[4] = {x0, x1, x1 - l_p * s * cb, x0 - l_p * s * cb};
  const double py[4] = {y0, y1, y1 + l_p * sb, y0 + l_p * sb};
  Sketch_Plot_Layer_Pen(js, 0, 2);
  Plate_Quad(px, py, Joint_Sketch_Palette.Joint_Insert_Color,
             Joint_Sketch_Palette.Joint_Insert_Fill, 2, 4);
  const double X = x1 + 0.6 * c * s * cb, Y = y1 - 0.6 * c * sb;
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Dimension(X - t_p * s * sb, Y - t_p * cb, X, Y, 0.1, -2);
}

// The separating layer (or the intermediate plate) at the joint line.
static void Joint_Line_Layer(const Joint_Sketch_Side *js) {
  const Connection_Side *cs = js->side;
  const Joint_Geometry_Block *g = js->geometry;
  double y_L, l_L;
  if (cs->Thermal_Layer != THERMAL_LAYER_NONE && cs->Thermal_Layer_Plate.t > 0.1) {
    y_L = js->y_O - cs->End_Plate_Overhang_Top + cs->Thermal_Layer_Edge;
    l_L = cs->Thermal_Layer_Plate.l;
  } else {
    y_L = js->y_O - g->Intermediate_Overhang_Top;
    l_L = g->Intermediate_Plate.l;
  }
  const double xa = js->x_F - js->t_j / 2.0, xb = js->x_F + js->t_j / 2.0;
  const double px[4] = {xa, xb, xb, xa}, py[4] = {y_L, y_L, y_L + l_L, y_L + l_L};
  Sketch_Plot_Layer_Pen(js, 0, 2);
  Plate_Quad(px, py, Joint_Sketch_Palette.Joint_Accent_Color,
             Joint_Sketch_Palette.Joint_Accent_Fill, 2, 4);
}

void Draw_Sketch_Connection_Plates(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->geometry) return;
  const Connection_Side *cs = side->side;
  const int kind = cs->Connection_Kind;
  const int horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;
  if (Corner_Joint_Diagonal) {
    if (kind == CONNECTION_END_PLATE || side->geometry->Intermediate_Plate.t > 0.1)
      Mitre_Plate(side);
  } else if (kind == CONNECTION_END_PLATE && horizontal) {
    Turned_End_Plate(side);
  } else if (kind == CONNECTION_END_PLATE) {
    Upright_End_Plate(side, side->s, 1);
    // A beam splice shows both halves: the second end plate mirrored about
    // the joint line.
    if (side->geometry->Configuration == JOINT_BEAM_SPLICE) Upright_End_Plate(side, -side->s, 0);
  }
  if (side->t_j > 0.1 && !Corner_Joint_Diagonal) Joint_Line_Layer(side);
}
