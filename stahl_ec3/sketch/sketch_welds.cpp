// The weld sketch: the two plates with an optional filler seen along the
// weld, and the welds in cross-section drawn on top of them, each weld a
// triangle of its own. y grows downwards: the base plate lies below y, the
// second plate, the filler and the welds above it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "material/weld.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double Weld_Deg_To_Rad = 0.017453292519943295;
const double Weld_Pi = 3.14159265358979323846;
const double Weld_Sqrt2 = 1.4142135623730951;
const double Dimension_Text_Height = 0.1;

// A sine, cosine or tangent of a degenerate angle is 0 only up to rounding
// (cos(pi/2) is 6e-17): such a divisor counts as 0 and the quotient is 0,
// so the shape collapses instead of running off to 1e17.
double Weld_Ratio(double numerator, double divisor) {
  return std::fabs(divisor) < 1e-9 ? 0.0 : numerator / divisor;
}

// The angles and the footprint of the second plate common to both views.
struct Weld_Geometry {
  double alpha;   // opening angle, radians
  double psi;     // weld angle on the first side
  double phi;     // inclination of the second plate's faces
  double cot_phi; // across per unit of height of a face
  double cot_psi;
  double L;  // footprint of the second plate on the base line
  double x0; // first face on the base line
  double xR; // second face on the base line
  double s;  // fillet leg of the first side
  double s2; // fillet leg of the second side
};

void Calc_Weld_Geometry(const Weld_Record *weld, int side, double x, double t_2, Weld_Geometry *g) {
  g->alpha = weld->opening_angle * Weld_Deg_To_Rad;
  if (side == 2) {
    g->psi = Weld_Pi - g->alpha;
    g->phi = g->alpha;
  } else {
    g->psi = g->alpha;
    g->phi = Weld_Pi - g->alpha;
  }
  g->cot_phi = Weld_Ratio(cos(g->phi), sin(g->phi));
  g->cot_psi = Weld_Ratio(cos(g->psi), sin(g->psi));
  g->L = Weld_Ratio(t_2, sin(g->phi));
  g->x0 = x - g->L / 2.0;
  g->xR = g->x0 + g->L;
  g->s = Weld_Ratio(weld->a, cos(g->psi / 2.0));
  g->s2 = Weld_Ratio(weld->a, cos((Weld_Pi - g->psi) / 2.0));
}

void Fill_Shape(int count, double *px, double *py, int fill_index, int slot) {
  Plot_Set_Fill_Color(fill_index);
  Set_Sketch_Color(slot);
  Plot_Filled_Polygon(count, px, py);
}

// The square butt weld of two plates in line: turned triangles along the
// joint line x, the first at the upper face, the second at the lower one.
void Plot_Square_Butt_Welds(double dim_offset, double x, double y, const Weld_Record *weld,
                            int side, double t_2, int other_side_outline) {
  if (side < 0 || side > 2) return;
  const int full = weld->full_penetration;
  const double room = side == 0 ? t_2 / 2.0 : t_2;
  const double d = full ? room : weld->a;
  double r = d, q = 0.0;
  if (!full && weld->a > room) {
    r = room;
    q = weld->a - room;
  }
  const int first = side == 0 || side == 1;
  const int second = side == 0 || side == 2;
  if (first || other_side_outline)
    Plot_Weld_Shape(1, WELD_BUTT, full, dim_offset, x, y + r, d, d, q, 0.0, 0.0, 1, 1, !first);
  if (second || other_side_outline)
    Plot_Weld_Shape(0, WELD_BUTT, full, dim_offset, x, y + t_2 - d, d, d, q, 0.0, 0.0, 1, 1,
                    !second);
}

// Fillet and butt welds in the corners or the groove of the second plate.
void Plot_Corner_Welds(double dim_offset, double x, double y, const Weld_Record *weld, int side,
                       double t_f, double t_2, int other_side_outline) {
  if (side < 0 || side > 2) return;
  const int kind = weld->type;
  const int full = kind == WELD_BUTT && weld->full_penetration;
  const int both = side == 0;
  const double a = weld->a;
  Weld_Geometry g;
  Calc_Weld_Geometry(weld, side, x, t_2, &g);

  const double A = full ? (both ? g.L / 2.0 : g.L) : a;
  const double w = t_f - 0.001 > sin(g.psi) * Weld_Ratio(A, cos(g.psi / 2.0)) ? 2.0 * a : 0.0;
  const double e = kind == WELD_FILLET && t_f < 0.001 ? weld->e : 0.0;
  double root0 = g.x0, rootR = g.xR, root_y = y;
  if (w > 0.0) {
    root0 = g.x0 + t_f * g.cot_phi;
    rootR = g.xR + t_f * g.cot_phi;
    root_y = y - t_f;
  }
  double m = g.L;
  if (both) {
    const double c = g.L <= 15.0 ? 3.0 : 0.2 * g.L;
    m = (g.L - c) / 2.0;
  }
  const double half_offset = dim_offset / 2.0;
  const double filler_leg = a * Weld_Sqrt2;

  const int first = side == 0 || side == 1;
  if (first || other_side_outline) {
    const int outline = !first;
    if (kind == WELD_BUTT) {
      double root, slant;
      if (full) {
        root = root0 + A;
        slant = A * g.cot_phi;
      } else if (a <= m) {
        root = root0 + a;
        slant = a * g.cot_phi;
      } else {
        root = root0 + m;
        slant = a * g.cot_phi + a - m;
      }
      const double size = full ? A : a;
      Plot_Weld_Shape(1, kind, full, dim_offset, root, root_y, size, size, slant, 0.0, 0.0, 0, 1,
                      outline);
    } else {
      const double half = g.psi / 2.0;
      Plot_Weld_Shape(1, kind, full, dim_offset, root0 + e, root_y, g.s, (g.s - e) * sin(g.phi),
                      (g.s - e) * (1.0 + cos(g.phi)), a * sin(half), g.s - a * cos(half), 0, 1,
                      outline);
    }
    if (w > 0.001) {
      Plot_Weld_Shape(1, WELD_FILLET, 0, dim_offset, root0 - 2.0 * a, y, filler_leg, filler_leg,
                      filler_leg, 0.0, 0.0, 0, 1, outline);
    } else if (e > 0.1) {
      const double half = g.psi / 2.0;
      const double throat = g.s - e;
      Plot_Dimension(g.x0, y, g.x0 - throat * cos(half) * cos(half),
                     y - throat * sin(half) * cos(half), Dimension_Text_Height, 2);
      Plot_Dimension(g.x0 + e, y + half_offset, g.x0, y + half_offset, Dimension_Text_Height, 2);
    }
  }

  const int second = side == 0 || side == 2;
  if (second || other_side_outline) {
    const int outline = !second;
    const int dimensions = std::fabs(weld->opening_angle - 90.0) > 0.1;
    const double psi2 = Weld_Pi - g.psi;
    if (kind == WELD_BUTT) {
      double root, slant;
      if (full) {
        root = rootR - A;
        slant = A * g.cot_psi;
      } else if (a <= m) {
        root = rootR - a;
        slant = a * g.cot_psi;
      } else {
        root = rootR - m;
        slant = a * g.cot_psi + a - m;
      }
      const double size = full ? A : a;
      Plot_Weld_Shape(0, kind, full, dim_offset, root, root_y, size, size, slant, 0.0, 0.0, 0,
                      dimensions, outline);
    } else {
      const double half = psi2 / 2.0;
      Plot_Weld_Shape(0, kind, full, dim_offset, rootR - e, root_y, g.s2, (g.s2 - e) * sin(g.phi),
                      (g.s2 - e) * (1.0 + cos(g.psi)), a * sin(half), g.s2 - a * cos(half), 0,
                      dimensions, outline);
    }
    if (w > 0.001) {
      Plot_Weld_Shape(0, WELD_FILLET, 0, dim_offset, rootR + 2.0 * a, y, filler_leg, filler_leg,
                      filler_leg, 0.0, 0.0, 0, 0, outline);
    } else if (e > 0.1 && dimensions) {
      const double half = psi2 / 2.0;
      const double throat = g.s2 - e;
      Plot_Dimension(g.xR, y, g.xR + throat * cos(half) * cos(half),
                     y - throat * sin(half) * cos(half), Dimension_Text_Height, -2);
      Plot_Dimension(g.xR - e, y + half_offset, g.xR, y + half_offset, Dimension_Text_Height, -2);
    }
  }
}

// A plate of the in-line butt joint from x_from to x_to, its joint edge at
// joint_x; the far end stays open.
void Plot_Butt_Joint_Plate(double x_from, double x_to, double joint_x, double y, double t,
                           const char *number, double dim_x) {
  double px[4] = {x_from, x_from, x_to, x_to};
  double py[4] = {y, y + t, y + t, y};
  Fill_Shape(4, px, py, Sketch_Fill_Washer, Sketch_Blue);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Line(x_from, y, x_to, y);
  Plot_Line(x_from, y + t, x_to, y + t);
  Plot_Line(joint_x, y, joint_x, y + t);
  Plot_Text_Centered_Rotated((x_from + x_to) / 2.0, y + t / 2.0, number);
  Plot_Dimension(dim_x, y, dim_x, y + t, Dimension_Text_Height, 2);
}

void Plot_Corner_Plates(double x, double y, const Weld_Record *weld, int side, double t_f,
                        double t_1, double t_2, const char *number_1, const char *number_2,
                        double top_dim_y, double right_dim_x) {
  const double a = weld->a;
  Weld_Geometry g;
  Calc_Weld_Geometry(weld, side, x, t_2, &g);

  double reach;
  if (weld->type == WELD_BUTT)
    reach = weld->full_penetration ? t_2 : a;
  else if (side == 0 && (Weld_Pi - g.psi) - g.psi > 0.001)
    reach = Weld_Ratio(a, cos(g.phi / 2.0));
  else
    reach = g.s;
  const double w = t_f > sin(g.psi) * Weld_Ratio(a, cos(g.psi / 2.0)) ? 2.0 * a : 0.0;
  const double B = std::max(1.2 * reach, 1.5 * t_1) + w;
  const double D = std::max(B, B * std::fabs(Weld_Ratio(cos(g.alpha), sin(g.alpha))));

  // The base plate.
  {
    const double xl = g.x0 - D, xr = g.xR + D;
    double px[4] = {xl, xl, xr, xr};
    double py[4] = {y, y + t_1, y + t_1, y};
    Fill_Shape(4, px, py, Sketch_Fill_Washer, Sketch_Blue);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Line(xl, y, xr, y);
    Plot_Line(xl, y + t_1, xr, y + t_1);
    Plot_Text_Centered_Rotated((xl + xr) / 2.0, y + t_1 / 2.0, number_1);
    Plot_Dimension(right_dim_x, y, right_dim_x, y + t_1, Dimension_Text_Height, 2);
  }

  // The second plate standing on the filler: base, first face top, second
  // face top.
  const double base_y = y - t_f, top_y = base_y - B;
  const double b0 = g.x0 + t_f * g.cot_phi, bR = g.xR + t_f * g.cot_phi;
  const double q0 = b0 + B * g.cot_phi, qR = bR + B * g.cot_phi;
  {
    double px[4] = {b0, bR, qR, q0};
    double py[4] = {base_y, base_y, top_y, top_y};
    Fill_Shape(4, px, py, Sketch_Fill_Washer, Sketch_Light_Blue);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Line(b0, base_y, bR, base_y);
    Plot_Line(b0, base_y, q0, top_y);
    Plot_Line(bR, base_y, qR, top_y);
    Plot_Text_Centered_Rotated((b0 + bR + qR + q0) / 4.0, (base_y + top_y) / 2.0, number_2);
    const double nx = t_2 * sin(g.phi), ny = t_2 * cos(g.phi);
    if (std::fabs(Weld_Pi / 2.0 - g.psi) <= 0.001)
      Plot_Dimension(bR, top_dim_y, b0, top_dim_y, Dimension_Text_Height, 2); // reads upright
    else if (g.psi < Weld_Pi / 2.0)
      Plot_Dimension(qR, top_y, qR - nx, top_y - ny, Dimension_Text_Height, 2);
    else
      Plot_Dimension(q0 + nx, top_y + ny, q0, top_y, Dimension_Text_Height, 2);
  }

  if (t_f > 0.001) {
    double px[4], py[4] = {y, base_y, base_y, y};
    if (w <= 0.001) {
      px[0] = g.x0;
      px[1] = b0;
      px[2] = bR;
      px[3] = g.xR;
    } else {
      px[0] = px[1] = b0 - w;
      px[2] = px[3] = bR + w;
    }
    Fill_Shape(4, px, py, Sketch_Fill_Washer, Sketch_Olive);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Polyline(4, px, py);
    Plot_Dimension(right_dim_x, base_y, right_dim_x, y, Dimension_Text_Height, -2);
  }
}

} // namespace

void Plot_Weld_Shape(int left, int kind, int no_width_dimension, double dim_offset, double x,
                     double y, double width, double depth, double slant, double throat_up,
                     double throat_along, int turned, int dimensions, int outline_only) {
  if (kind != WELD_FILLET && kind != WELD_BUTT) return;
  // P0 on the second plate's face, P1 on the base line, P2 the root.
  const double sign = left ? -1.0 : 1.0;
  double px[3] = {x + sign * (width - slant), x + sign * width, x};
  double py[3] = {y - depth, y, y};
  const int turn = kind == WELD_BUTT && turned;
  if (turn) {
    for (int i = 0; i < 3; ++i) {
      const double X = px[i], Y = py[i];
      px[i] = x + y - Y;
      py[i] = y - x + X;
    }
  }

  Plot_Begin_Group();
  if (!outline_only)
    Fill_Shape(3, px, py, left ? Sketch_Fill_Section : Sketch_Fill_Weld, Sketch_Green);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Polyline(3, px, py);

  if (dimensions && kind == WELD_FILLET) {
    double tx, ty;
    if (throat_up < 0.001 || throat_along < 0.001) {
      tx = (px[0] + px[1]) / 2.0;
      ty = (py[0] + py[1]) / 2.0;
    } else {
      tx = x + sign * (width - throat_along);
      ty = y - throat_up;
    }
    if (left)
      Plot_Dimension(x, y, tx, ty, Dimension_Text_Height, 2);
    else
      Plot_Dimension(tx, ty, x, y, Dimension_Text_Height, 2);
  } else if (dimensions && !no_width_dimension) {
    if (!turn) {
      const double yd = y + dim_offset / 2.0;
      if (left)
        Plot_Dimension(x, yd, x - width, yd, Dimension_Text_Height, 2);
      else
        Plot_Dimension(x + width, yd, x, yd, Dimension_Text_Height, 2);
    } else {
      // The turned base line runs along the joint line.
      const double xd = x - dim_offset / 2.0;
      if (left)
        Plot_Dimension(xd, y, xd, y - width, Dimension_Text_Height, 2);
      else
        Plot_Dimension(xd, y + width, xd, y, Dimension_Text_Height, -2);
    }
  }
  Plot_End_Group();
}

void Plot_Weld_Cross_Section(FILE *document, double dim_offset, double x, double y,
                             Weld_Record *weld, int side, double t_f, double t_2,
                             int other_side_outline) {
  (void)document;
  Plot_Set_Line_Width_Class(2);
  if (weld && (weld->type == WELD_FILLET || weld->type == WELD_BUTT)) {
    if (weld->opening_angle < 0.001) {
      if (weld->type == WELD_BUTT)
        Plot_Square_Butt_Welds(dim_offset, x, y, weld, side, t_2, other_side_outline);
    } else {
      Plot_Corner_Welds(dim_offset, x, y, weld, side, t_f, t_2, other_side_outline);
    }
  }
  Plot_Set_Line_Width_Class(1);
}

void Plot_Weld_Length_View(FILE *document, double dim_offset, double x, double y, Weld_Record *weld,
                           int side, double t_f, double t_1, double t_2, int number_1, int number_2,
                           double left_dim_x, double top_dim_y, double right_dim_x,
                           double bottom_dim_y) {
  (void)document;
  (void)dim_offset;
  (void)bottom_dim_y;
  char text_1[16], text_2[16];
  snprintf(text_1, sizeof text_1, "%d", number_1);
  snprintf(text_2, sizeof text_2, "%d", number_2);
  Plot_Set_Line_Width_Class(2);
  if (weld) {
    if (weld->opening_angle < 0.1) {
      if (weld->type == WELD_BUTT) {
        const double M = 1.5 * std::max(t_1, t_2);
        Plot_Butt_Joint_Plate(x - M, x, x, y, t_1, text_1, left_dim_x);
        Plot_Butt_Joint_Plate(x, x + M, x, y, t_2, text_2, right_dim_x);
      }
    } else {
      Plot_Corner_Plates(x, y, weld, side, t_f, t_1, t_2, text_1, text_2, top_dim_y, right_dim_x);
    }
  }
  Plot_Set_Line_Width_Class(1);
}
