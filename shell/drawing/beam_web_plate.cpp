// The beam's supplementary web plate over the column head of a variant-2
// frame corner or T-joint, face-on on the beam web, framed by the band of its
// fillet welds. Horizontal offsets are written for the right side and
// mirrored by d_x.
#include <cmath>
#include <cstdlib>

#include "shell/drawing/joint_drawing_blocks.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

int Px(double length) {
  return Drawing_Px(length);
}

struct Quad {
  int x[4], y[4];
};

// The plate of a T-joint: a rectangle turned by the beam angle about its
// centre, corners P0 (upper, towards +x) to P3; the band c further out along
// and across the beam.
void T_Joint_Figure(int d, int x_c, int y_c, double l, double b, double c, double sa, double ca,
                    Quad *band, Quad *plate) {
  const int lc = Px(l / 2.0 * ca), ls = Px(l / 2.0 * sa), bs = Px(b / 2.0 * sa),
            bc = Px(b / 2.0 * ca);
  const int u[4] = {lc - bs, lc + bs, -lc + bs, -lc - bs};
  const int w[4] = {-ls - bc, -ls + bc, ls + bc, ls - bc};
  const int cc = Px(c * ca), cs = Px(c * sa);
  // Outward along the beam (+1 at P0, P1) and across it (-1 upper, +1 lower).
  const int along[4] = {1, 1, -1, -1}, across[4] = {-1, 1, 1, -1};
  for (int i = 0; i < 4; ++i) {
    plate->x[i] = x_c + d * u[i], plate->y[i] = y_c + w[i];
    band->x[i] = x_c + d * (u[i] + along[i] * cc + across[i] * cs);
    band->y[i] = y_c + w[i] - along[i] * cs + across[i] * cc;
  }
}

// One short side of the haunched corner's plate, from the point M on the
// plate's centre line: at a vertical stiffener it stays vertical, w / cos α
// up and down; at one square to the beam it is square to it, w across.
void Short_Side(int d, int M_x, int M_y, double w, int vertical, double sa, double ca, int *x_up,
                int *y_up, int *x_lo, int *y_lo) {
  if (vertical) {
    *x_up = *x_lo = M_x;
    *y_up = M_y - Px(w / ca), *y_lo = M_y + Px(w / ca);
  } else {
    *x_up = M_x - d * Px(w * sa), *y_up = M_y - Px(w * ca);
    *x_lo = M_x + d * Px(w * sa), *y_lo = M_y + Px(w * ca);
  }
}

// A haunched variant-2 corner: the plate between the outer stiffener (or the
// plate standing in its place) and the inner one, which stands square to the
// beam. Its extent along x is l_s + (d/2)·tan α on the centre line; each
// short side takes the form of the element it faces; with an end plate and
// upright stiffeners the side at the inner stiffener lies
// (t_st + b_s/(2·cos α))·sin α further towards the far face. Corners from
// the upper one towards +d_x, as the other corner figures.
void Haunch_Figure(const Joint_Geometry_Block *g, const Connection_Side &c,
                   const Joint_Drawing_Side_Values &v, int x_c, int y_c, double b_s, double l_s,
                   double w_c, Quad *band, Quad *plate) {
  const int d = v.d_x, kind = c.Connection_Kind, orientation = c.Strap_Mode;
  const double sa = v.sin_b, ca = v.cos_b, ta = v.tan_b;
  const int end_plate = kind == CONNECTION_END_PLATE;
  const int head = end_plate && g->Head_Plate_Thickness > 0.1;
  const int tension = head && g->Tension_Strap, effective = head && g->Head_Plate_Effective;
  const double t_z = v.tension_present ? v.tension_plate.t : 0.0;
  // The face of the outer element, as the stiffener block draws it.
  int far_vertical = 1;
  if (!(kind == CONNECTION_WELDED && t_z > 0.1))
    far_vertical =
        tension || effective ? tension || orientation == 1 : !(end_plate && orientation == 2);
  const double X_h = (l_s + c.Beam.d_w / 2.0 * ta) / 2.0;
  int N_x = x_c + d * Px(X_h), N_y = y_c - Px(X_h * ta);
  const int F_x = x_c - d * Px(X_h), F_y = y_c + Px(X_h * ta);
  if (end_plate && orientation == 0) {
    const double e = (c.Transverse_Stiffener.t + b_s / (2.0 * ca)) * sa;
    N_x -= d * Px(e * ca), N_y += Px(e * sa);
  }
  const double w = b_s / 2.0, w_b = w + w_c;
  Short_Side(d, N_x, N_y, w, 0, sa, ca, &plate->x[0], &plate->y[0], &plate->x[3], &plate->y[3]);
  Short_Side(d, F_x, F_y, w, far_vertical, sa, ca, &plate->x[1], &plate->y[1], &plate->x[2],
             &plate->y[2]);
  // The band reaches c further out across each side.
  Short_Side(d, N_x + d * Px(w_c * ca), N_y - Px(w_c * sa), w_b, 0, sa, ca, &band->x[0],
             &band->y[0], &band->x[3], &band->y[3]);
  const int fb_x = far_vertical ? F_x - d * Px(w_c) : F_x - d * Px(w_c * ca);
  const int fb_y = far_vertical ? F_y + Px(w_c * ta) : F_y + Px(w_c * sa);
  Short_Side(d, fb_x, fb_y, w_b, far_vertical, sa, ca, &band->x[1], &band->y[1], &band->x[2],
             &band->y[2]);
}

void Draw_Figure(const Quad &band, const Quad &plate, double c) {
  Quad b = band, p = plate;
  if (c > 0.1) Drawing_Fill(4, b.x, b.y, UI_Palette.UI_Dark_Grey);
  Drawing_Fill(4, p.x, p.y, UI_Palette.UI_Grey_Blue);
  for (int i = 0; i < 4; ++i)
    Drawing_Line(plate.x[i], plate.y[i], plate.x[(i + 1) % 4], plate.y[(i + 1) % 4]);
}
} // namespace

void Draw_Beam_Web_Plate(int k) {
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!g || !(J.corner_2 || J.t_joint_2) || k < 0 || k >= SIDE_COUNT) return;
  const Joint_Drawing_Beam_End &end = J.end[k];
  if (!end.drawn || !end.side) return;
  const Connection_Side &c = *end.side;
  if (c.Web_Plate_Count < 1) return;
  int count = 0;
  Plate_Record plate{};
  const double a_s = c.Web_Plate_Weld;
  Get_Web_Plate_Record(g, k, 0, &count, a_s, &plate, 1);
  if (count < 1) return;
  const Joint_Drawing_Side_Values &v = J.side[k];
  const int d = v.d_x, x_R = v.x_R;
  const double sa = v.sin_b, ca = v.cos_b, ta = v.tan_b;
  if (std::fabs(ca) < Drawing_Smallest_Divisor) return;
  const double t_s = plate.t, b_s = plate.b, l_s = plate.l;
  const double w_c = a_s >= 0.001 && a_s <= t_s - 0.001 ? Drawing_Sqrt2 * a_s : 0.0;
  const Profile_Record &section = c.Connection_Section.type ? c.Connection_Section : c.Beam;
  const double h_a = section.h;
  double r_o = 0, r_u = 0, r2o = 0, r2u = 0;
  Get_Profile_Root_Sizes(&section, &r_o, &r_u, &r2o, &r2u);
  // Centre height above the beam's underside: the middle of its straight web.
  const double Y = c.Beam.t_fu + r_u + c.Beam.d_w / 2.0;
  // The column is not mirrored: the face away from the right side carries the
  // profile's top flange.
  const double t_far = d > 0 ? J.t_o : J.t_u, t_near = d > 0 ? J.t_u : J.t_o;
  Quad band{}, fig{};
  if (J.t_joint_2) {
    // Over the middle of the column's clear width, measured from the right
    // face; the left side takes the same distance onto its beam, parallel to
    // that beam's flanges.
    const double D_T = (J.h_c + J.t_u - J.t_o) / 2.0;
    int x_c = x_R - Px(D_T) - d * Px(Y * sa);
    int y_c = v.y_T + Px(h_a) + d * Px(D_T * ta) - Px(Y * ca);
    if (c.Connection_Kind == CONNECTION_END_PLATE) {
      const double t_p = c.End_Plate.t;
      x_c -= d * Px(t_p * sa);
      y_c += Px(t_p / ca) - Px(t_p * ca);
    }
    T_Joint_Figure(d, x_c, y_c, l_s, b_s, w_c, sa, ca, &band, &fig);
    Draw_Figure(band, fig, w_c);
    return;
  }
  // Frame corner: midway between the outer part (plate at the tension
  // flange, outer stiffener or far column flange) and the inner one (inner
  // stiffener or near column flange).
  double t_z = v.tension_present ? v.tension_plate.t : 0.0;
  if (g->Head_Plate_Thickness > 0.1 && (g->Head_Plate_Effective || g->Tension_Strap)) t_z = 0.0;
  const int stiffened = c.Transverse_Stiffeners != 0;
  const double t_st = c.Transverse_Stiffener.t, d_b = c.Stiffener_Distance;
  const double v_o = t_z > 0.1 ? t_z : stiffened ? t_st : t_far;
  const double t_2 = stiffened ? t_st : t_near;
  // A haunch whose slope differs from the beam's turns the inner stiffener
  // square to the beam, as the stiffener block draws it.
  const int haunch = v.haunch && std::fabs(c.Haunch_Angle * Drawing_Deg - v.beam_angle) > 1e-9;
  const double t_2_along = haunch ? t_2 * ca : t_2;
  const double D = J.h_c - (t_far + v_o) / 2.0 - (d_b * ca - (v_o + t_2_along) / 2.0) / 2.0;
  int x_c = x_R - d * Px(D);
  int y_c = v.y_T + Px(h_a) + Px(D * ta) - Px(Y / ca);
  const int kind = c.Connection_Kind;
  const int perpendicular =
      stiffened && c.Strap_Mode == 2 && (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE);
  if (perpendicular) x_c -= d * Px(Y * sa), y_c += Px(Y * ta * sa);
  if (stiffened && haunch) {
    Haunch_Figure(g, c, v, x_c, y_c, b_s, l_s, w_c, &band, &fig);
    Draw_Figure(band, fig, w_c);
    return;
  }
  const int pc = Px(w_c), pct = Px(w_c * ta), pcc = Px(w_c / ca);
  const int height = pcc + Px(b_s) + pcc;
  band.x[0] = x_c + d * (Px(l_s * ca / 2.0) + pc);
  band.y[0] = y_c - Px(l_s * ca / 2.0 * ta) - pct - Px(b_s / 2.0) - pcc;
  band.x[1] = band.x[0] - d * (pc + Px(l_s * ca) + pc);
  if (!stiffened) {
    // The band ends at the beam's end: the plate slides towards the column.
    double h_po = 0.0;
    if (kind == CONNECTION_END_PLATE)
      h_po = c.End_Plate_Overhang_Top;
    else if (kind == CONNECTION_WELDED && g->Intermediate_Plate.t > 0.1)
      h_po = g->Intermediate_Overhang_Top;
    const int L = x_R - d * (Px(J.h_c) + Px(h_po) - Px(t_z));
    if (d > 0 ? band.x[1] < L : band.x[1] > L) {
      const int o = std::abs(L - band.x[1]);
      band.x[1] = L;
      band.x[0] += d * o;
      band.y[0] -= Trunc_To_Pixel(o * ta);
    }
  }
  band.y[1] = band.y[0] + Round_To_Int(std::abs(band.x[0] - band.x[1]) * ta);
  band.x[2] = band.x[1], band.y[2] = band.y[1] + height;
  band.x[3] = band.x[0], band.y[3] = band.y[0] + height;
  if (perpendicular) {
    // Short sides turned square to the beam; the plate lies c inside the band.
    const double w = b_s / 2.0 + w_c;
    const int mx = Px(w * sa * ca), my = Px(w * sa * sa);
    for (int i = 0; i < 4; ++i) {
      const int upper = i < 2 ? 1 : -1;
      band.x[i] -= upper * d * mx, band.y[i] += upper * my;
    }
    const int cc = Px(w_c * ca), cs = Px(w_c * sa);
    const int along[4] = {-1, 1, 1, -1}, down[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
      fig.x[i] = band.x[i] + d * (along[i] * cc + down[i] * cs);
      fig.y[i] = band.y[i] - along[i] * cs + down[i] * cc;
    }
  } else {
    fig.x[0] = band.x[0] - d * pc, fig.y[0] = band.y[0] + pct + pcc;
    fig.x[1] = band.x[1] + d * pc, fig.y[1] = band.y[1] + pcc - pct;
    fig.x[2] = band.x[2] + d * pc, fig.y[2] = band.y[2] - pcc - pct;
    fig.x[3] = band.x[3] - d * pc, fig.y[3] = band.y[3] - pcc + pct;
  }
  Draw_Figure(band, fig, w_c);
}
