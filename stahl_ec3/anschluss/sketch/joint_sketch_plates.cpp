// End plate, mitre plate and separating layer in the elevation.

#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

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

// A weld triangle with its apex in the corner at (x, y) between the page
// directions (ux, uy) and (vx, vy) (y down); its height is the throat. The
// leg, for the symbol beside it.
static double Corner_Weld(double x, double y, double throat, double ux, double uy, double vx,
                          double vy) {
  const double start = std::atan2(-uy, ux);
  double opening = std::atan2(-vy, vx) - start;
  while (opening > Plates_Pi) opening -= 2.0 * Plates_Pi;
  while (opening <= -Plates_Pi) opening += 2.0 * Plates_Pi;
  const double leg = throat / std::cos(opening / 2.0);
  if (!std::isfinite(leg)) return 0.0;
  Plot_Sketch_Weld_Triangle(x, y, leg, start, opening, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                            Sketch_Line_Color);
  return leg;
}

// Where the line through (ax, ay) along (ux, uy) crosses the line through
// (bx, by) along (vx, vy); 0 when they run parallel.
static int Cross_Lines(double ax, double ay, double ux, double uy, double bx, double by, double vx,
                       double vy, double *x, double *y) {
  const double det = ux * vy - uy * vx;
  if (std::fabs(det) < 1e-9) return 0;
  const double t = ((bx - ax) * vy - (by - ay) * vx) / det;
  *x = ax + t * ux, *y = ay + t * uy;
  return 1;
}

// The pair of welds of a flange to a plate face: the flange's outer face
// runs through (ox, oy), its inner face through (ix, iy), both along the
// member's direction (mx, my) away from the plate; the face runs through
// (fx, fy) along (dx, dy), which points out of the member at the outer face.
// The leg of the outer weld, 0 when none is drawn.
static double Flange_Welds(double throat, double ox, double oy, double ix, double iy, double mx,
                           double my, double fx, double fy, double dx, double dy) {
  double x, y, leg = 0.0;
  if (Cross_Lines(ox, oy, mx, my, fx, fy, dx, dy, &x, &y))
    leg = Corner_Weld(x, y, throat, mx, my, dx, dy);
  if (Cross_Lines(ix, iy, mx, my, fx, fy, dx, dy, &x, &y))
    Corner_Weld(x, y, throat, mx, my, -dx, -dy);
  return leg;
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

  // Welds at the faces of the two halves: the beam's flanges on its half
  // (face P1-P2), the column's flanges on the other (face P0 - t_m n).
  Sketch_Plot_Layer_Pen(js, 1, 1);
  const Profile_Record &beam = cs->Beam;
  const double a1 = cs->Weld_Flange_Top.a, a3 = cs->Weld_Flange_Bottom.a;
  const double mx = s * js->cos_b, my = -js->sin_b; // along the beam, away from the column
  const double d_v = js->y_U - js->y_O;
  if (a1 > 0.0 && a1 <= beam.t_fo - 0.001)
    Flange_Welds(a1, js->x_F, js->y_O, js->x_F, js->y_O + beam.t_fo / js->cos_b, mx, my, bx[1],
                 by[1], -dx, -dy);
  if (a3 > 0.0 && a3 <= beam.t_fu - 0.001)
    Flange_Welds(a3, js->x_F, js->y_O + d_v, js->x_F, js->y_O + d_v - beam.t_fu / js->cos_b, mx, my,
                 bx[1], by[1], dx, dy);
  // The column runs down from the mitre; its flange at the far face takes
  // a_1, the one at the face x_F takes a_3.
  const double t_far = js->index == 0 ? js->t_fo_c : js->t_fu_c;
  const double t_near = js->index == 0 ? js->t_fu_c : js->t_fo_c;
  const double x_far = js->x_F - s * js->h_c;
  if (js->has_column && a1 > 0.0 && a1 <= t_far - 0.001)
    Flange_Welds(a1, x_far, js->y_U, x_far + s * t_far, js->y_U, 0.0, 1.0, kx[1], ky[1], -dx, -dy);
  if (js->has_column && a3 > 0.0 && a3 <= t_near - 0.001)
    Flange_Welds(a3, js->x_F, js->y_U, js->x_F - s * t_near, js->y_U, 0.0, 1.0, kx[1], ky[1], dx,
                 dy);
}

// The welds of the member standing on the face of a turned end plate (the
// face from (x1, y1) along the beam back over the column): its flange at the
// far face takes a_1, the flange at x_F a_3, its web a_2.
static void Turned_End_Plate_Welds(const Joint_Sketch_Side *js, double x1, double y1) {
  if (!js->has_column) return;
  const Connection_Side *cs = js->side;
  const double s = js->s, c = js->c, cb = js->cos_b, sb = js->sin_b;
  const double ex = -s * cb, ey = sb; // along the face towards the far column face
  const double t_far = js->index == 0 ? js->t_fo_c : js->t_fu_c;
  const double t_near = js->index == 0 ? js->t_fu_c : js->t_fo_c;
  const double x_far = js->x_F - s * js->h_c;
  const double a_far = cs->Weld_Flange_Top.a, a_near = cs->Weld_Flange_Bottom.a;
  const int dir_far = s > 0 ? 2 : 3, dir_near = s > 0 ? 3 : 2;
  Sketch_Plot_Layer_Pen(js, 1, 1);
  double x, y;
  if (a_far > 0.0 && a_far <= t_far - 0.001) {
    const double leg =
        Flange_Welds(a_far, x_far, y1, x_far + s * t_far, y1, 0.0, 1.0, x1, y1, ex, ey);
    if (Cross_Lines(x_far, y1, 0.0, 1.0, x1, y1, ex, ey, &x, &y))
      Weld_Symbol(x - s * leg / 2.0, y + leg / 2.0, a_far, dir_far, c);
  }
  if (a_near > 0.0 && a_near <= t_near - 0.001) {
    const double leg =
        Flange_Welds(a_near, js->x_F, y1, js->x_F - s * t_near, y1, 0.0, 1.0, x1, y1, -ex, -ey);
    if (Cross_Lines(js->x_F, y1, 0.0, 1.0, x1, y1, ex, ey, &x, &y))
      Weld_Symbol(x + s * leg / 2.0, y + leg / 2.0, a_near, dir_near, c);
  }
  const double a2 = cs->Weld_Web.a;
  if (a2 > 0.0 && a2 <= js->t_w_c - 0.001 &&
      Cross_Lines(js->x_F - s * js->h_c / 2.0, y1, 0.0, 1.0, x1, y1, ex, ey, &x, &y))
    Weld_Symbol(x, y, a2, s > 0 ? 3 : 2, c);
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
  Turned_End_Plate_Welds(js, x1, y1);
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
