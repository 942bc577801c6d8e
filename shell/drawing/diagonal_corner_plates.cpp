// The plates in the inclined plane of a diagonal frame corner: an end-plate
// side's two end plates, or the two halves of a welded side's intermediate
// plate, and the welds of the beam's and the column's flanges against them.
// Points are the right side's, x counted from x_R and mirrored by d_x.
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

int Divides(double d) {
  return std::fabs(d) >= Drawing_Smallest_Divisor;
}

struct Point {
  int x, y; // x from x_R on the right side, y the screen's
};

Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}

// One plate half in the plane and what its welds read.
struct Plane {
  int d_x, x_R;
  double c_t, s_t; // cos θ, sin θ
  // The step d along the plane, each component rounded by itself.
  Point along(double d) const { return {P(d * c_t), P(d * s_t)}; }
  int x(Point p) const { return x_R + d_x * p.x; }
  void Weld(Point p, double a, double theta, double phi) const {
    Draw_Drawing_Weld(d_x, x(p), p.y, a, theta, phi);
  }
  void Weld_Leg(Point p, int leg, double theta, double phi) const {
    Draw_Drawing_Weld_Leg(d_x, x(p), p.y, leg, theta, phi);
  }
  // The half P0, Q, R, P3, filled and outlined; the edge on the plane only
  // when closed.
  void Half(Point p0, Point q, Point r, Point p3, int closed) const {
    int X[4] = {x(p0), x(q), x(r), x(p3)}, Y[4] = {p0.y, q.y, r.y, p3.y};
    Drawing_Fill(4, X, Y, UI_Palette.UI_Grey_Blue);
    Drawing_Line(X[0], Y[0], X[1], Y[1]);
    Drawing_Line(X[1], Y[1], X[2], Y[2]);
    Drawing_Line(X[2], Y[2], X[3], Y[3]);
    if (closed) Drawing_Line(X[3], Y[3], X[0], Y[0]);
  }
};

struct Plate_Values {
  double t, l, u_o, u_u; // thickness of a half, length, projections
  int end_plate;
};
} // namespace

void Draw_Diagonal_Corner_Plates(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  if (!J.corner_3) return;
  const Joint_Geometry_Block *g = J.geometry;
  const Connection_Side &c = g->Side[k];
  const Joint_Drawing_Side_Values &v = J.side[k];
  Plate_Values pv;
  if (c.Connection_Kind == CONNECTION_END_PLATE) {
    pv = {c.End_Plate.t, c.End_Plate.l, c.End_Plate_Overhang_Top, c.End_Plate_Overhang_Bottom, 1};
  } else if (c.Connection_Kind == CONNECTION_WELDED && g->Intermediate_Plate.t > 0.1) {
    pv = {g->Intermediate_Plate.t / 2.0, g->Intermediate_Plate.l, g->Intermediate_Overhang_Top,
          g->Intermediate_Overhang_Bottom, 0};
  } else {
    return;
  }
  const double th = c.Connection_Angle * Drawing_Deg, c_t = std::cos(th), s_t = std::sin(th);
  // An upright plane has no upper end on the column.
  if (!Divides(c_t)) return;
  const double tan_t = std::tan(th), alpha = v.beam_angle, beta = th + alpha;
  const Plane pl{v.d_x, v.x_R, c_t, s_t};
  const double t = pv.t, l = pv.l, u_o = pv.u_o, u_u = pv.u_u;
  const double h_a = Joint_Sketch_Cut_Profile(c).h;
  const double a_o = c.Weld_Flange_Top.a, a_u = c.Weld_Flange_Bottom.a;
  const double t_fo = c.Beam.t_fo, t_fu = c.Beam.t_fu;

  // The plates' ends on the plane.
  const Point P0 = {-P(J.h_c) - P(u_o * c_t), v.y_T + P(h_a) - P(J.h_c * tan_t) - P(u_o * s_t)};
  const Point P3 = P0 + pl.along(l);

  // Beam side.
  const Point P1 = P0 + Point{P(t * s_t), -P(t * c_t)}, P2 = P1 + pl.along(l);
  pl.Half(P0, P1, P2, P3, pv.end_plate);
  // With the plane along the beam (β 0 or π) the flanges meet the plate
  // nowhere: their welds are left out.
  const double tan_b = std::tan(beta), sin_b = std::sin(beta);
  const double c_upper = std::cos((Pi - beta) / 2.0), c_lower = std::cos(beta / 2.0);
  if (Divides(tan_b) && Divides(sin_b) && Divides(c_upper) && Divides(c_lower)) {
    const double q = t / tan_b;
    if (Drawing_Fillet(a_o, t_fo)) {
      const Point upper = P1 + pl.along(u_o + q);
      if (a_o / c_upper > u_o + q + 0.001)
        pl.Weld_Leg(upper, P(a_o), alpha, -beta);
      else
        pl.Weld(upper, a_o, alpha, Pi - beta);
      pl.Weld(P1 + pl.along(u_o) + pl.along(t_fo / sin_b) + pl.along(q), a_o, -th, beta);
    }
    if (Drawing_Fillet(a_u, t_fu)) {
      const Point lower = P1 + pl.along(l) - pl.along(u_u - q);
      if (a_u / c_lower > u_u - q + 0.001)
        pl.Weld_Leg(lower, P(a_u), Pi - th, -(Pi - th));
      else
        pl.Weld(lower, a_u, -th, beta);
      pl.Weld(P1 + pl.along(l) - pl.along(u_u) - pl.along(t_fu / sin_b) + pl.along(q), a_u, alpha,
              Pi - beta);
    }
  }

  // Column side.
  const Point Q1 = P0 - Point{P(t * s_t), -P(t * c_t)}, Q2 = Q1 + pl.along(l);
  pl.Half(P0, Q1, Q2, P3, pv.end_plate);
  // Apexes on the plate's outer face at a column face x.
  auto face = [&](int x) -> Point {
    return {x, P0.y + P(t / c_t) + Trunc_To_Pixel((x - P0.x) * tan_t)};
  };
  const int x_f = P0.x + P(u_o * c_t), x_n = P0.x + P(l * c_t) - P(u_u * c_t);
  const double c_far = std::cos((Pi / 2.0 + th) / 2.0), c_near = std::cos((Pi / 2.0 - th) / 2.0);
  if (Drawing_Fillet(a_o, J.t_o)) {
    if (Divides(c_far)) {
      if (a_o / c_far > u_o + t * tan_t + 0.001)
        pl.Weld_Leg(face(x_f), P(a_o), 2.0 * Pi - th, th - Pi / 2.0);
      else
        pl.Weld(face(x_f), a_o, Pi - th, Pi / 2.0 + th);
    }
    pl.Weld(face(x_f + P(J.t_o)), a_o, -Pi / 2.0, Pi / 2.0 - th);
  }
  if (Drawing_Fillet(a_u, J.t_u)) {
    if (Divides(c_near)) {
      if (a_u / c_near > u_u - t * tan_t + 0.001)
        pl.Weld_Leg(face(x_n), P(a_u), -Pi / 2.0, -Pi / 2.0 - th);
      else
        pl.Weld(face(x_n), a_u, -Pi / 2.0, Pi / 2.0 - th);
    }
    pl.Weld(face(x_n - P(J.t_u)), a_u, Pi - th, Pi / 2.0 + th);
  }
}
