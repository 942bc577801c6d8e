// Plates at the upper flange level and the column stiffeners in the
// elevation: the plate across the column web at the beam's tension flange,
// the head plate, the transverse, series and diagonal stiffeners and the
// stiffener opposite the haunch flange, with their welds and dimensions.

#include <cmath>
#include <cstdio>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/column_part.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_column_util.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Degree = Pi / 180.0;
const double Sqrt2 = 1.4142135623730951;

// Direction codes of the weld symbols: the right side's code and the left
// side's code.
int Dir(const Joint_Sketch_Side *side, int right, int left) {
  return side->index == 0 ? right : left;
}

// A weld triangle at (x, y) given for the right side by its start angle and
// opening (mathematical sense, y up); the left side mirrors it.
void Weld_Corner(const Joint_Sketch_Side *side, double x, double y, double leg, double start,
                 double opening) {
  if (side->s < 0.0) start = Pi - start - opening;
  Plot_Sketch_Weld_Triangle(x, y, leg, start, opening, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                            Sketch_Line_Color);
}

// A fillet-weld triangle of throat a in the corner of opening psi.
void Fillet_Corner(const Joint_Sketch_Side *side, double x, double y, double a, double start,
                   double psi) {
  Weld_Corner(side, x, y, a / std::cos(psi / 2.0), start, psi);
}

void Double_Symbol(double x, double y, double a, int dir, double c) {
  Plot_Sketch_Weld_Symbol_Double(x, y, a, dir, c, -1, 1, Sketch_Line_Color);
}

// Thickness of the near flange (at the beam) and of the far flange.
double Near_Flange(const Joint_Sketch_Side *side) {
  return side->index == 0 ? side->t_fu_c : side->t_fo_c;
}
double Far_Flange(const Joint_Sketch_Side *side) {
  return side->index == 0 ? side->t_fo_c : side->t_fu_c;
}

// A weld triangle of throat a between two rays from (x, y) (angles in the
// mathematical sense), in the smaller of the two angles they enclose.
void Weld_Between(double x, double y, double a, double ray_1, double ray_2) {
  double opening = std::fmod(ray_2 - ray_1 + 4.0 * Pi, 2.0 * Pi);
  double start = ray_1;
  if (opening > Pi) {
    start = ray_2;
    opening = 2.0 * Pi - opening;
  }
  if (opening < 0.01) return;
  Plot_Sketch_Weld_Triangle(x, y, a / std::cos(opening / 2.0), start, opening,
                            Joint_Sketch_Palette.Joint_Weld_Color, 1, Sketch_Line_Color);
}

// The stiffener across the column web at the upper flange, as a
// parallelogram from x_0 with slope tan theta (lower face at the near end
// y_0, vertical thickness t / cos theta); corners 0 lower near, 1 lower far,
// 2 upper far, 3 upper near.
void Sloped_Plate_Corners(const Joint_Sketch_Side *side, double x_0, double y_0, double L,
                          double theta, double t, double *x, double *y) {
  const double s = side->s, tv = t / std::cos(theta), tn = std::tan(theta);
  x[0] = x_0, y[0] = y_0;
  x[1] = x_0 - s * L, y[1] = y_0 + tn * L;
  x[2] = x[1], y[2] = y[1] - tv;
  x[3] = x_0, y[3] = y_0 - tv;
}

// Plate of the end-plate side and the stiffener of the vertical T-joint
// (with through_welded only the through-weld triangles).
void Draw_Tension_Stiffener(Joint_Sketch_Side *side, double y_0, int through_only) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c, t_z = side->t_1;
  const double t_f1 = Near_Flange(side), L = side->h_c - t_f1 - Far_Flange(side);
  const double theta = Sketch_Plate_Angle(side);
  const double x_0 = side->x_F - s * t_f1, tv = t_z / std::cos(theta);
  double x[4], y[4];
  Sloped_Plate_Corners(side, x_0, y_0, L, theta, t_z, x, y);
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Sketch_Polygon(4, x, y, pal.Joint_Plate_Color, pal.Joint_Plate_Fill, -1, -1);
  for (int k = 0; k < 4; ++k)
    Plot_Sketch_Line(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4], Sketch_Line_Color, 1);
  // Thickness square to the plate at 30 % of its length from the far end.
  Sketch_Plot_Layer_Pen(side, 2, 0);
  const double xa = x_0 - s * 0.7 * L, ya = y[3] + std::tan(theta) * 0.7 * L;
  Plot_Dimension(xa, ya, xa + s * t_z * std::sin(theta), ya + std::cos(theta) * t_z, 0.1,
                 through_only ? -2 : 2);

  const double e_o = cs->End_Plate_Overhang_Top, e_1 = cs->Edge_Eo;
  const double a_f = side->a_df, a_w = side->a_dw;
  Sketch_Plot_Layer_Pen(side, 1, 1);
  if (through_only || (e_o <= e_1 + 0.001 && (a_f <= 0.1 || 2.0 * a_f >= e_o - 0.001))) {
    // Welded through: a triangle spanning the plate's thickness at each end.
    Weld_Corner(side, x[3], y[3], tv, Pi + theta, Pi / 2.0 - theta);
    Weld_Corner(side, x[2], y[2], tv, -Pi / 2.0, Pi / 2.0 + theta);
  } else if (a_f <= t_z - 0.001) {
    const double psi_1 = Pi / 2.0 + theta, psi_2 = Pi / 2.0 - theta;
    Fillet_Corner(side, x[1], y[1], a_f, -Pi / 2.0, psi_1);
    if (a_f > 0.1) {
      const double k = a_f * std::cos(psi_1 / 2.0);
      Double_Symbol(x[1] + s * k, y[1] + k, a_f, Dir(side, 3, 2), c);
    }
    Fillet_Corner(side, x[3], y[3], a_f, Pi / 2.0, psi_1);
    Fillet_Corner(side, x[0], y[0], a_f, Pi + theta, psi_2);
    Fillet_Corner(side, x[2], y[2], a_f, theta, psi_2);
    if (a_w > 0.1)
      Double_Symbol(x_0 - s * 0.4 * L, y_0 + std::tan(theta) * 0.4 * L, a_w, Dir(side, 3, 2), c);
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// The plate of a welded side crossing the column at the beam's upper edge.
void Draw_Welded_Tension_Plate(Joint_Sketch_Side *side) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Column_Part *col = side->column;
  const double s = side->s, c = side->c, t_z = side->t_1;
  const double t_f1 = Near_Flange(side), L = side->h_c - Far_Flange(side);
  const double al = side->alpha_b, cos_a = std::cos(al), sin_a = std::sin(al);
  const double tan_a = std::tan(al);
  double x[4], y[4];
  x[0] = side->x_F, y[0] = side->y_O + t_z / cos_a;         // lower near
  x[1] = side->x_F - s * L, y[1] = y[0] + tan_a * L;        // lower far
  x[2] = x[1] - s * t_z * sin_a, y[2] = y[1] - t_z * cos_a; // upper far, square end
  x[3] = side->x_F, y[3] = side->y_O;                       // upper near
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Sketch_Polygon(4, x, y, pal.Joint_Flange_Color, pal.Joint_Flange_Fill, -1, -1);
  for (int k = 0; k < 4; ++k)
    Plot_Sketch_Line(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4], Sketch_Line_Color, 2);
  Sketch_Plot_Layer_Pen(side, 2, 0);
  const double xa = side->x_F - s * 0.7 * L, ya = side->y_O + tan_a * 0.7 * L;
  Plot_Dimension(xa, ya, xa + s * t_z * sin_a, ya + t_z * cos_a, 0.1, -2);

  const double a_f = side->a_1f, a_w = side->a_1w < t_z - 0.001 ? side->a_1w : 0.0;
  if (a_f <= 0.1 && a_w <= 0.1) {
    Sketch_Plot_Layer_Pen(side, 0, 2);
    return;
  }
  Sketch_Plot_Layer_Pen(side, 1, 1);
  if (a_f > 0.1) {
    const double psi = Pi / 2.0 + al;
    Fillet_Corner(side, x[1], y[1], a_f, -Pi / 2.0, psi);
    Fillet_Corner(side, x[2], y[2], a_f, al, Pi / 2.0 - al);
    if (col->Diagonal_Stiffeners)
      Double_Symbol(x[1] - s * a_f / Sqrt2, y[1] - a_f / Sqrt2, a_f, Dir(side, 1, 0), c);
    else {
      const double k = a_f * std::cos(psi / 2.0);
      Double_Symbol(x[1] + s * k, y[1] + k, a_f, Dir(side, 3, 2), c);
    }
    if (a_f < t_f1 - 0.001) {
      const double xn = side->x_F - s * t_f1, yn = y[0] + tan_a * t_f1;
      Fillet_Corner(side, xn, yn, a_f, Pi + al, Pi / 2.0 - al);
      Plot_Sketch_Weld_Symbol_Single(xn, yn, a_f, Dir(side, 2, 3), c, -1, 1, Sketch_Line_Color);
    }
  }
  if (a_w > 0.1)
    Double_Symbol(side->x_F - s * 0.6 * L, y[0] + tan_a * 0.6 * L, a_w, Dir(side, 3, 2), c);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// The head plate across the column head.
void Draw_Column_Head_Plate(Joint_Sketch_Side *side) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c, t_K = g->Head_Plate_Thickness;
  const double t_f1 = Near_Flange(side), L = side->h_c - t_f1 - Far_Flange(side);
  const double theta = Sketch_Plate_Angle(side), tn = std::tan(theta);
  const double x_far = side->x_F - s * (t_f1 + L); // the far flange's inner face
  const int bolted_side = cs->Connection_Kind != CONNECTION_WELDED;
  const double p = Sketch_Upper_Projection(side, 0);
  const double r = ((T_Joint_Vertical || Sketch_Vertical_Corner(side)) && side->t_1 > 0.1)
                       ? side->t_1 / std::cos(theta)
                       : 0.0;
  double x_s = side->x_F - s * t_f1, length = L;
  double y_B = (bolted_side && !T_Joint_Vertical) ? side->y_O + t_K / side->cos_b : side->y_O;
  if (g->Tension_Strap) {
    length = std::cos(theta) * g->Strap_Length;
    x_s = x_far + s * length;
    y_B = side->y_O + cs->End_Plate.t * side->tan_b;
  }
  const double y_K = y_B - p + r + tn * std::fabs(side->x_F - x_s);
  double x[4], y[4];
  x[0] = x_s, y[0] = y_K;
  x[1] = x_s - s * length, y[1] = y_K + tn * length;
  x[2] = x[1] - s * t_K * std::sin(theta), y[2] = y[1] - t_K * std::cos(theta);
  x[3] = x[0] - s * t_K * std::sin(theta), y[3] = y[0] - t_K * std::cos(theta);
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Sketch_Polygon(4, x, y, pal.Joint_Flange_Color, pal.Joint_Flange_Fill, -1, -1);
  for (int k = 0; k < 4; ++k)
    Plot_Sketch_Line(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4], Sketch_Line_Color, 2);
  Sketch_Plot_Layer_Pen(side, 2, 0);
  const double xa = x[3] - s * 0.7 * length, ya = y[3] + tn * 0.7 * length;
  Plot_Dimension(xa, ya, xa + s * t_K * std::sin(theta), ya + t_K * std::cos(theta), 0.1, -2);

  const double a_f = side->a_1f, a_w = side->a_1w;
  Sketch_Plot_Layer_Pen(side, 1, 1);
  if (a_f > 0.1) {
    // The pair fills the corner under the plate against the flange face.
    const double psi = Pi / 2.0 + theta;
    Fillet_Corner(side, x[1], y[1], a_f, -Pi / 2.0, psi / 2.0);
    Fillet_Corner(side, x[1], y[1], a_f, -Pi / 2.0 + psi / 2.0, psi / 2.0);
    Double_Symbol(x[1], y[1], a_f, Dir(side, 0, 1), c);
    double xn = x[0], yn = y[0];
    int near = 1;
    if (g->Tension_Strap) {
      xn = side->x_F, yn = y_K + tn * (std::fabs(side->x_F - x_s));
      near = a_f < t_f1 - 0.001;
    }
    if (near) {
      const double psi_n = Pi / 2.0 - theta;
      Fillet_Corner(side, xn, yn, a_f, Pi + theta, psi_n / 2.0);
      Fillet_Corner(side, xn, yn, a_f, Pi + theta + psi_n / 2.0, psi_n / 2.0);
      Double_Symbol(xn, yn, a_f, Dir(side, 1, 0), c);
    }
  }
  if (a_w > 0.1 && a_w < t_K - 0.001)
    Double_Symbol(x[0] - s * 0.4 * length, y[0] + tn * 0.4 * length, a_w, Dir(side, 3, 2), c);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// Thickness of the transverse stiffeners drawn (the compression-level
// plate's, for a welded side the tension-level plate's when present).
double Drawn_Stiffener_Thickness(const Joint_Sketch_Side *side) {
  double t = side->t_d > 0.1 ? side->t_d : side->column->Transverse_Stiffener.t;
  if (side->side->Connection_Kind == CONNECTION_WELDED && side->t_1 > 0.1) t = side->t_1;
  return t;
}

// Clear web depth between the column flanges.
double Clear_Web(const Joint_Sketch_Side *side) {
  return side->h_c - side->t_fo_c - side->t_fu_c;
}

// Fillet welds of leg a·√2 at one end of a stiffener rectangle centred at y
// (near: at x_0 against the near flange; far: at its free end).
void Stiffener_End_Welds(const Joint_Sketch_Side *side, double x, double y, double t, double a,
                         int near) {
  const double leg = a * Sqrt2;
  // Quadrants on the right side: near top 1, near bottom 2, far top 0, far
  // bottom 3; the left side mirrors them.
  int top = near ? 1 : 0, bottom = near ? 2 : 3;
  if (side->s < 0.0) top = near ? 0 : 1, bottom = near ? 3 : 2;
  Plot_Sketch_Fillet_Weld(x, y - t / 2.0, leg, top, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                          Sketch_Line_Color);
  Plot_Sketch_Fillet_Weld(x, y + t / 2.0, leg, bottom, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                          Sketch_Line_Color);
}

// One stiffener rectangle from x_0 over l, centred at y, thickness t, with
// its thickness dimension and fillet welds (symbols with symbols set).
void Draw_Stiffener(Joint_Sketch_Side *side, double y, double l, double t, int symbols) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Column_Part *col = side->column;
  const double s = side->s, c = side->c;
  const double x_0 = side->x_F - s * Near_Flange(side), x_e = x_0 - s * l;
  const double a_f = side->a_df, a_w = side->a_dw;
  const int far = col->Stiffeners_Full_Depth != 0;
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Sketch_Rectangle(x_0, y - t / 2.0, x_e, y + t / 2.0, pal.Joint_Plate_Color,
                        pal.Joint_Plate_Fill, 1, Sketch_Line_Color);
  Sketch_Plot_Layer_Pen(side, 2, 0);
  const double x_d = x_0 - 0.7 * s * l;
  Plot_Dimension(x_d, y - t / 2.0, x_d, y + t / 2.0, 0.1, -2);
  Sketch_Plot_Layer_Pen(side, 1, 1);
  if (a_f > 0.1 / Sqrt2 && a_f <= col->Transverse_Stiffener.t - 0.001) {
    Stiffener_End_Welds(side, x_0, y, t, a_f, 1);
    if (far) Stiffener_End_Welds(side, x_e, y, t, a_f, 0);
    if (symbols) {
      if (far)
        Double_Symbol(x_e, y - t / 2.0, a_f, 0, c);
      else
        Double_Symbol(x_0, y - t / 2.0, a_f, 1, c);
    }
  }
  if (symbols && a_w > 0.1) Double_Symbol(x_0 - 0.4 * s * l, y - t / 2.0, a_w, far ? 0 : 1, c);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// The series of stiffeners below the upper stiffener line.
void Draw_Stiffener_Series(Joint_Sketch_Side *side, double y_1, double y_2, double t_drawn,
                           double l_st) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Column_Part *col = side->column;
  const Connection_Side *cs = side->side;
  const int sloped = col->Stiffeners_Follow_Beam_Slope && !side->haunch;
  if (!sloped && !cs->Connection_Stiffeners) return;
  const double p = cs->Intermediate_Stiffener_Distance;
  if (!(p > 0.1)) return; // no series without a spacing
  const double s = side->s, c = side->c;
  const double l =
      cs->Intermediate_Stiffener_Length > 0.1 ? cs->Intermediate_Stiffener_Length : l_st;
  const double t =
      cs->Intermediate_Stiffener_Thickness > 0.1 ? cs->Intermediate_Stiffener_Thickness : t_drawn;
  const double x_0 = side->x_F - s * Near_Flange(side), x_e = x_0 - s * l;
  const double tan_a = side->tan_b, cos_a = side->cos_b;
  const double a_f = side->a_df, a_w = side->a_dw;
  double y_prev = y_1;
  for (double y = y_1 + p; y < y_2 + 0.001; y_prev = y, y += p) {
    Sketch_Plot_Layer_Pen(side, 0, 2);
    if (sloped) {
      Plot_Sketch_Strip(x_0, y, x_e, y + l * tan_a, 0.0, t / cos_a, pal.Joint_Plate_Color,
                        pal.Joint_Plate_Fill, 1, Sketch_Line_Color);
    } else {
      Plot_Sketch_Rectangle(x_0, y - t / 2.0, x_e, y + t / 2.0, pal.Joint_Plate_Color,
                            pal.Joint_Plate_Fill, 1, Sketch_Line_Color);
    }
    Sketch_Plot_Layer_Pen(side, 1, 1);
    if (a_f > 0.1 / Sqrt2) {
      if (sloped) {
        const double tv = t / cos_a / 2.0, leg = a_f * Sqrt2;
        const double ye = y + l * tan_a;
        Weld_Corner(side, x_0, y - tv, leg, Pi / 2.0, Pi / 2.0 + side->alpha_b);
        Weld_Corner(side, x_0, y + tv, leg, Pi + side->alpha_b, Pi / 2.0 - side->alpha_b);
        Weld_Corner(side, x_e, ye - tv, leg, side->alpha_b, Pi / 2.0 - side->alpha_b);
        Weld_Corner(side, x_e, ye + tv, leg, -Pi / 2.0, Pi / 2.0 + side->alpha_b);
      } else {
        Stiffener_End_Welds(side, x_0, y, t, a_f, 1);
        Stiffener_End_Welds(side, x_e, y, t, a_f, 0);
      }
    }
    if (a_w > 0.1) {
      const double ys = sloped ? y + 0.4 * l * tan_a - t / cos_a / 2.0 : y - t / 2.0;
      Double_Symbol(x_0 - 0.4 * s * l, ys, a_w, sloped ? Dir(side, 2, 3) : Dir(side, 3, 2), c);
    }
    if (cs->Connection_Stiffeners) {
      Sketch_Plot_Layer_Pen(side, 2, 0);
      const double x_d = side->x_F - 0.6 * s * side->h_c;
      Plot_Dimension(x_d, y_prev, x_d, y, 0.1, -2);
    }
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// The diagonal stiffener between the two transverse stiffeners. Distances
// d run along the stiffener faces from the near flange's inner face x_0;
// the faces rise with the beam's slope when the stiffeners follow it.
void Draw_Diagonal_Stiffener(Joint_Sketch_Side *side, double y_1, double y_2, double t, double l) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Column_Part *col = side->column;
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c;
  const double x_0 = side->x_F - s * Near_Flange(side);
  const int type_1 = col->Diagonal_Type == DIAGONAL_TYPE_2;
  const int sloped = col->Stiffeners_Follow_Beam_Slope && !side->haunch;
  const double tan_a = sloped ? side->tan_b : 0.0, half = sloped ? t / side->cos_b / 2.0 : t / 2.0;
  const double t_dg = col->Diagonal_Stiffener.t;
  // Lower face of the upper and upper face of the lower stiffener at d = 0.
  const double ya0 = y_1 + half, yb0 = y_2 - half;
  // A bolted side: the end at the near flange moves by the end plate's
  // thickness across the web.
  const double d_near = cs->Connection_Kind != CONNECTION_WELDED ? cs->End_Plate.t : 0.0;
  if (!(yb0 - ya0 > 0.01) || !(l - d_near > t_dg) || !(t_dg > 0.0)) return;
  // The strip's corners stay within [d_near, l]; its long sides lie t_dg/2
  // from the centre line, measured square to it. The set-in w along the
  // faces depends on the line's direction: a few fixed-point steps.
  const double fn = std::hypot(1.0, tan_a), fd = 1.0 / fn, fy = tan_a / fn; // face direction
  double w = 0.0, da = 0.0, db = 0.0;
  for (int it = 0; it < 50; ++it) {
    da = type_1 ? d_near + w * fd : l - w * fd;
    db = type_1 ? l - w * fd : d_near + w * fd;
    const double ed = db - da, ey = (yb0 + tan_a * db) - (ya0 + tan_a * da);
    const double sn = std::fabs(fd * ey - fy * ed) / std::hypot(ed, ey);
    if (!(sn > 1e-6)) return;
    const double w_next = t_dg / 2.0 / sn;
    if (std::fabs(w_next - w) < 1e-9) {
      w = w_next;
      break;
    }
    w = w_next;
  }
  da = type_1 ? d_near + w * fd : l - w * fd;
  db = type_1 ? l - w * fd : d_near + w * fd;
  if (!(type_1 ? db > da : da > db) || !std::isfinite(w)) return;
  // Corners: 0 upper farther, 1 lower farther, 2 lower nearer, 3 upper
  // nearer (farther = larger d).
  const double d[4] = {da + w * fd, db + w * fd, db - w * fd, da - w * fd};
  const double y0[4] = {ya0, yb0, yb0, ya0};
  double x[4], y[4];
  for (int k = 0; k < 4; ++k) x[k] = x_0 - s * d[k], y[k] = y0[k] + tan_a * d[k];
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Sketch_Polygon(4, x, y, pal.Joint_Plate_Color, pal.Joint_Plate_Fill, 1, Sketch_Line_Color);

  // Thickness across the strip at 0.3 of its length.
  const double xa = x_0 - s * da, ya = ya0 + tan_a * da;
  const double xb = x_0 - s * db, yb = yb0 + tan_a * db;
  const double dx = xb - xa, dy = yb - ya, len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len; // along the strip (page axes)
  const double l_dg = col->Diagonal_Stiffener.l > 0.1 ? col->Diagonal_Stiffener.l : len;
  const double px = xa + 0.3 * l_dg * ux, py = ya + 0.3 * l_dg * uy;
  Sketch_Plot_Layer_Pen(side, 2, 0);
  Plot_Dimension(px + uy * t_dg / 2.0, py - ux * t_dg / 2.0, px - uy * t_dg / 2.0,
                 py + ux * t_dg / 2.0, 0.1, -2);

  // Welds in the four corners against the stiffener faces (rays in the
  // mathematical sense, y up): towards larger d and towards smaller d.
  const double a_f = col->Diagonal_Weld_Flange, a_w = col->Diagonal_Weld_Web;
  const double farther = std::atan2(-tan_a, -s), nearer = std::atan2(tan_a, s);
  const double down = std::atan2(-dy, dx), up = std::atan2(dy, -dx);
  Sketch_Plot_Layer_Pen(side, 1, 1);
  if (a_f > 0.1 && a_f <= t_dg - 0.001) {
    Weld_Between(x[0], y[0], a_f, farther, down);
    Weld_Between(x[3], y[3], a_f, nearer, down);
    Weld_Between(x[1], y[1], a_f, farther, up);
    Weld_Between(x[2], y[2], a_f, nearer, up);
    if (type_1) {
      Double_Symbol(x[0], y[0], a_f, Dir(side, 0, 1), c);
    } else {
      // Type 0 starts at the far end: its first corner is the nearer one.
      Double_Symbol(x[3], y[3], a_f, Dir(side, 3, 2), c);
      Double_Symbol(x[0], y[0], a_f, Dir(side, 1, 0), c);
    }
  }
  if (a_w > 0.1)
    Double_Symbol((x[2] + x[3]) / 2.0, (y[2] + y[3]) / 2.0, a_w,
                  type_1 ? Dir(side, 3, 2) : Dir(side, 2, 3), c);

  // Angle label on a horizontal leader from 40 % of the long edge.
  char text[16];
  std::snprintf(text, sizeof text, "%d°", Round_To_Int(col->Diagonal_Angle));
  const double lx = x[3] + 0.4 * (x[2] - x[3]), ly = y[3] + 0.4 * (y[2] - y[3]);
  const double to = type_1 ? s : -s, lx_e = lx + to * 0.5 * c;
  Sketch_Plot_Layer_Pen(side, 2, 0);
  Plot_Sketch_Line(lx, ly, lx_e, ly, Sketch_Line_Color, 1);
  const int left_aligned = (type_1 == (side->index == 0));
  Plot_Begin_Group();
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Text_Aligned((lx + lx_e) / 2.0, ly, PLOT_V_BOTTOM, left_aligned ? PLOT_H_LEFT : PLOT_H_RIGHT,
                    "%s", text);
  Plot_End_Group();
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

// The stiffener opposite the haunch flange of a column without stiffener
// switch.
void Draw_Haunch_Stiffener(Joint_Sketch_Side *side) {
  const Joint_Sketch_Palette_Record &pal = Joint_Sketch_Palette;
  const Column_Part *col = side->column;
  const Connection_Side *cs = side->side;
  const double s = side->s, c = side->c, st = 0.6 * c;
  const double h_v =
      Calc_Haunch_Depth(cs->Haunch_Length, side->alpha_b / Degree, side->alpha_v / Degree);
  double y_v = side->y_U + h_v - cs->Haunch_Flange_Thickness / (2.0 * side->cos_v);
  if (cs->Connection_Kind == CONNECTION_END_PLATE) y_v += cs->End_Plate.t / side->cos_b;
  const double l =
      col->Transverse_Stiffener.l > 0.1 ? col->Transverse_Stiffener.l : Clear_Web(side);
  const double t_st = col->Transverse_Stiffener.t;
  double t = t_st;
  if (cs->Connection_Kind == CONNECTION_WELDED && side->t_1 > 0.1) t = side->t_1;
  const double x_0 = side->x_F - s * Near_Flange(side), x_e = x_0 - s * l;
  Sketch_Plot_Layer_Pen(side, 0, 2);
  Plot_Sketch_Rectangle(x_0, y_v - t / 2.0, x_e, y_v + t / 2.0, pal.Joint_Plate_Color,
                        pal.Joint_Plate_Fill, 1, Sketch_Line_Color);
  Sketch_Plot_Layer_Pen(side, 2, 0);
  const double x_d = x_0 - 0.7 * s * l;
  Plot_Dimension(x_d, y_v - t / 2.0, x_d, y_v + t / 2.0, 0.1, -2);
  if (col->Transverse_Stiffener.l > 0.1) {
    const double y_l = h_v > 2.0 * st ? y_v - (st + t / 2.0) : y_v + 0.6 * st + t / 2.0;
    if (side->index == 0)
      Plot_Dimension(x_0, y_l, x_e, y_l, 0.1, 0);
    else
      Plot_Dimension(x_e, y_l, x_0, y_l, 0.1, 0);
  }
  const double a_f = col->Stiffener_Weld_Flange, a_w = col->Stiffener_Weld_Web;
  const int far = col->Stiffeners_Full_Depth != 0;
  Sketch_Plot_Layer_Pen(side, 1, 1);
  if (a_f > 0.1 / Sqrt2 && a_f <= t_st - 0.001) {
    Stiffener_End_Welds(side, x_0, y_v, t, a_f, 1);
    if (far) {
      Stiffener_End_Welds(side, x_e, y_v, t, a_f, 0);
      Double_Symbol(x_e + s * a_f * Sqrt2 / 2.0, y_v - (a_f * Sqrt2 + t) / 2.0, a_f,
                    Dir(side, 0, 1), c);
    } else {
      Double_Symbol(x_0, y_v - t / 2.0, a_f, Dir(side, 1, 0), c);
    }
  }
  if (a_w > 0.1 && a_w <= t_st - 0.001)
    Double_Symbol(x_0 - 0.4 * s * l, y_v - t / 2.0, a_w, (side->index == 0 && !far) ? 1 : 0, c);
  Sketch_Plot_Layer_Pen(side, 0, 2);
}

} // namespace

void Draw_Sketch_Upper_Flange_Plates(Joint_Sketch_Side *side) {
  if (!side->has_column || !side->column) return;
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side *cs = side->side;
  const int kind = cs->Connection_Kind;
  const double t_z = side->t_1, t_K = g->Head_Plate_Thickness;
  const double t_f1 = Near_Flange(side);
  const double theta = Sketch_Plate_Angle(side);
  if (kind == CONNECTION_END_PLATE) {
    if (t_z > 0.1) {
      double y_0 = side->y_O + std::tan(theta) * t_f1 + (side->t_fo + t_z / std::cos(theta)) / 2.0;
      if (Sketch_Vertical_Corner(side) && cs->End_Plate_Overhang_Top < cs->Edge_Eo)
        y_0 = side->y_O + std::tan(theta) * t_f1 + t_z / std::cos(theta);
      Draw_Tension_Stiffener(side, y_0, 0);
    }
    if (t_K > 0.1) Draw_Column_Head_Plate(side);
  } else if (kind == CONNECTION_WELDED) {
    if (t_z > 0.1) {
      if (T_Joint_Vertical)
        Draw_Tension_Stiffener(side, side->y_O + std::tan(theta) * t_f1 + t_z / std::cos(theta), 1);
      else
        Draw_Welded_Tension_Plate(side);
    }
    if (t_K > 0.1 && Sketch_Vertical_Corner(side)) Draw_Column_Head_Plate(side);
  }
}

void Draw_Sketch_Column_Stiffeners(Joint_Sketch_Side *side) {
  if (!side->has_column || !side->column) return;
  if (side->horizontal || Corner_Joint_Diagonal) return;
  const Column_Part *col = side->column;
  const Joint_Geometry_Block *g = side->geometry;
  const Connection_Side *cs = side->side;
  const double s = side->s, st = 0.6 * side->c;
  const int welded = cs->Connection_Kind == CONNECTION_WELDED;
  const int head_plate = g->Head_Plate_Thickness > 0.1;
  const int vertical = Sketch_Vertical_Corner(side) || T_Joint_Vertical;

  if (!col->Transverse_Stiffeners) {
    if (side->haunch && (!welded || head_plate)) Draw_Haunch_Stiffener(side);
    return;
  }
  const double l =
      col->Transverse_Stiffener.l > 0.1 ? col->Transverse_Stiffener.l : Clear_Web(side);
  const double t = Drawn_Stiffener_Thickness(side);
  const double y_1 = side->y_O + col->Upper_Stiffener_Line;
  const double d_st = col->Stiffener_Distance, y_2 = y_1 + d_st;
  const double x_dim = side->x_F - s * Near_Flange(side) - s * (l + st);
  if (!vertical && (!welded || head_plate)) {
    Draw_Stiffener(side, y_1, l, t, 1);
    Sketch_Plot_Layer_Pen(side, 2, 0);
    Plot_Dimension(x_dim, side->y_O, x_dim, y_1, 0.1, -2);
  }
  if (d_st > 0.1) {
    Draw_Stiffener(side, y_2, l, t, 1);
    Sketch_Plot_Layer_Pen(side, 2, 0);
    Plot_Dimension(x_dim, y_1, x_dim, y_2, 0.1, -2);
  }
  Sketch_Plot_Layer_Pen(side, 0, 2);

  Draw_Stiffener_Series(side, y_1, y_2, t, l);

  if (g->Sides == SIDES_BOTH && (!welded || head_plate)) {
    const double t_st = col->Transverse_Stiffener.t;
    if (col->Stiffener_Distance_Bottom > 0.1)
      Draw_Stiffener(side, y_1 + col->Stiffener_Distance_Bottom, l, t_st, 0);
    if (col->Stiffener_Distance_Top > 0.1)
      Draw_Stiffener(side, y_1 + col->Stiffener_Distance_Top, l, t_st, 0);
  }

  if (col->Diagonal_Stiffeners && Sketch_Vertical_Corner(side) && d_st > 0.1)
    Draw_Diagonal_Stiffener(side, y_1, y_2, t, l);
}
