// The weld bands of a face view: the fillet welds that join the beam end to
// the part in front of it, seen end-on as bands along the flange faces and
// the web; in a variant-2 joint also the column pieces that show between the
// beam's flanges. Runs before the section, which is drawn over it.
#include <algorithm>
#include <cmath>

#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

int P(double length) {
  return Drawing_Px(length);
}

// A weld band between two x and two y, skipped when it has no positive width.
void Band(int x1, int y1, int x2, int y2) {
  if (x2 <= x1) return;
  Drawing_Mark_Rect(x1, y1, x2, y2);
  Draw_Screen_Rectangle(x1, y1, x2, y2, UI_Palette.UI_Grey_Blue, 1, UI_Palette.UI_Dark_Grey);
}

// The band height of a weld of throat a between two faces at phi (radians):
// px(a / cos(phi / 2)); -1 when the divisor vanishes and the band is left out.
int Band_Height(double a, double phi) {
  const double c = std::cos(phi / 2.0);
  if (std::fabs(c) < Drawing_Smallest_Divisor) return -1;
  return Round_To_Int(Joint_Drawing.s * a / c);
}

// The pair of bands beside the web (or under and over a flange) from the
// half width half_L out to the inner end inner, both measured from x_C.
void Band_Pair(int x_C, int half_L, int inner, int y1, int y2) {
  Band(x_C - half_L, y1, x_C - inner, y2);
  Band(x_C + inner, y1, x_C + half_L, y2);
}

// Root size of a profile at a flange: the root radius of a rolled section,
// √2 times the web-to-flange weld of a welded one.
double Root(const Profile_Record &p, int top) {
  if (p.rolled) return top ? p.r_o : p.r_u;
  return Drawing_Sqrt2 * (top ? p.a_o : p.a_u);
}

double Haunch_Root(const Connection_Side &c) {
  return c.Haunch_Rolled ? c.Haunch_Root_Radius : Drawing_Sqrt2 * c.Haunch_Weld;
}

// A throat the face view shows: above 0.1 mm and thinner than the joined
// part by 0.001 mm (margin 0.001) or not thicker than it (margin 0).
int Shown(double a, double t, double margin = 0.001) {
  return a > 0.1 && a <= t - margin;
}

// What the welds of one side take from the pass and the model.
struct Weld_Side {
  const Connection_Side *c;
  int welded, end_plate, plate; // welded side; end plate; end or intermediate plate
  int upper;                    // a second haunch above the beam
  int haunch;                   // a haunch under the beam
  double theta;                 // diagonal connection angle [rad], 0 outside a diagonal corner
};

// Band length of a flange weld of length l_w on a flange b wide.
double Flange_Band_Length(const Weld_Side &w, double l_w, double b) {
  if (l_w >= 0.001) return l_w;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side &c = *w.c;
  double L = b;
  if (w.end_plate) L = std::min(L, c.End_Plate.b);
  if (w.welded && J.has_column) {
    if (w.haunch && !c.Beam.rolled)
      L = std::min(L, J.geometry->Intermediate_Plate.b);
    else
      L = std::min(L, J.b_u);
  }
  return L;
}

// Top flange weld: the outer band above the flange and the two inner bands
// under it.
void Top_Flange_Welds(const Weld_Side &w) {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side &c = *w.c;
  const double a = F.a_fo;
  const double t_limit = w.upper ? c.Haunch_Flange_Thickness : c.Beam.t_fo;
  if (!Shown(a, t_limit)) return;
  const double b = w.upper ? c.Haunch_Flange_Width : F.b_o;
  const int half_L = P(Flange_Band_Length(w, c.Weld_Flange_Top.l_w, b)) / 2;
  double phi_above, phi_under;
  if (J.corner_3) {
    phi_above = Pi - F.alpha_b - w.theta;
    phi_under = F.alpha_b + w.theta;
  } else if (w.upper) {
    phi_above = Pi / 2.0 + F.alpha_v;
    phi_under = Pi / 2.0 - F.alpha_v;
  } else {
    phi_above = Pi / 2.0 - F.alpha_b;
    phi_under = Pi / 2.0 + F.alpha_b;
  }
  const int x_C = F.x_C, y_F = F.y_F;
  const int l_above = Band_Height(a, phi_above);
  int above = l_above >= 0;
  if (w.plate && P(F.h_po) < l_above) above = 0;
  if (w.welded && (J.corner_1 || J.t_joint_1)) above = 0;
  const double e_1 = c.Edge_E1_Column;
  if (w.welded && e_1 > 0.1 && !J.corner_3 && P(e_1) < l_above) above = 0;
  if (w.upper && F.alpha_v > 0.3141592653589793) above = 0;
  if (above) Band(x_C - half_L, y_F - l_above, x_C + half_L, y_F);

  const int l_under = Band_Height(a, phi_under);
  if (l_under < 0 || (!w.welded && !(F.h_po > -F.t_fo))) return;
  int t_f = P(F.t_fo);
  if (w.upper) {
    if (std::fabs(F.cos_v) < Drawing_Smallest_Divisor) return;
    t_f = P(c.Haunch_Flange_Thickness / F.cos_v);
  }
  const double t_w = w.upper ? c.Haunch_Web_Thickness : F.t_w;
  const double r = w.upper ? Haunch_Root(c) : Root(c.Beam, 1);
  Band_Pair(x_C, half_L, P(t_w / 2.0) + P(r), y_F + t_f, y_F + t_f + l_under);
}

// Bottom flange weld (the haunch's flange with a haunch): the outer band
// under the flange and the two inner bands above it.
void Bottom_Flange_Welds(const Weld_Side &w) {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side &c = *w.c;
  const double a = F.a_fu;
  if (!Shown(a, w.haunch ? c.Haunch_Flange_Thickness : c.Beam.t_fu)) return;
  const int half_L = P(Flange_Band_Length(w, c.Weld_Flange_Bottom.l_w, F.b_u)) / 2;
  const double alpha = w.haunch ? F.alpha_v : F.alpha_b;
  double phi_above = Pi / 2.0 - alpha, phi_under = Pi / 2.0 + alpha;
  if (J.corner_3) {
    phi_above = Pi - F.alpha_b - w.theta;
    phi_under = F.alpha_b + w.theta;
  }
  const int x_C = F.x_C, y_h = F.y_F + P(F.h);
  const int l_under = Band_Height(a, phi_under);
  if (l_under >= 0 && !w.haunch && !(w.plate && P(F.h_pu) < l_under))
    Band(x_C - half_L, y_h, x_C + half_L, y_h + l_under);

  const int l_above = Band_Height(a, phi_above);
  if (l_above < 0 || (!w.welded && !(F.h_pu > -F.t_fu))) return;
  const double t_w = w.haunch ? c.Haunch_Web_Thickness : F.t_w;
  const double r = w.haunch ? Haunch_Root(c) : Root(c.Beam, 0);
  const int y_f = y_h - P(F.t_fu);
  Band_Pair(x_C, half_L, P(t_w / 2.0) + P(r), y_f - l_above, y_f);
}

// A pair of web bands of width b against a web t_w thick, from y1 to y2.
void Web_Pair(double t_w, int b, int y1, int y2) {
  const Face_View_Side_Values &F = Face_View;
  const int x_w = P(t_w / 2.0);
  Band(F.x_C - x_w - b, y1, F.x_C - x_w, y2);
  Band(F.x_C + x_w, y1, F.x_C + x_w + b, y2);
}

// The web weld: two bands against the web faces over the clear web (or the
// given length centred on it), which an end plate ending above the section's
// underside cuts short. A rolled beam with a haunch keeps the pair on its
// own web and adds one on the haunch's web over the haunch's clear height.
void Web_Welds(const Weld_Side &w) {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side &c = *w.c;
  const double a = F.a_w, s = J.s;
  if (!Shown(a, c.Beam.t_w)) return;
  if (w.upper && !c.Beam.rolled && !Shown(a, c.Haunch_Web_Thickness)) return;
  const int b = P(Drawing_Sqrt2 * a);
  const double l_w = c.Weld_Web.l_w;
  // The end plate's lower edge below the section's top, when above its underside.
  double plate_end = -1.0;
  if (w.end_plate && c.End_Plate.l - F.h_po + 0.1 < F.h) plate_end = c.End_Plate.l - F.h_po;
  double h = F.h, t_fo = F.t_fo, t_fu = F.t_fu;
  double r_o = Root(c.Beam, 1), r_u = Root(c.Beam, 0);
  if (w.haunch && !c.Beam.rolled) r_u = Haunch_Root(c);
  if (w.upper && !c.Beam.rolled) r_o = Haunch_Root(c);
  const int rolled_haunch = w.haunch && c.Beam.rolled;
  int y_top = F.y_F;
  double beam_top = 0.0; // the beam's top edge below y_F [mm]
  if (rolled_haunch) {
    // The beam's own web between its flanges at its vertical depth.
    const double cb = std::cos(F.alpha_b);
    if (std::fabs(cb) < Drawing_Smallest_Divisor) return;
    if (w.upper) beam_top = F.h_v;
    y_top += P(beam_top);
    h = Calc_Member_Vertical_Depth(&c);
    t_fo = c.Beam.t_fo / cb;
    t_fu = c.Beam.t_fu / cb;
  }
  if (plate_end >= 0.0 && plate_end - beam_top < h) {
    h = plate_end - beam_top;
    t_fu = r_u = 0.0;
  }
  const int y_c = y_top + P(t_fo) + Round_To_Int(s / 2.0 * (h + r_o - t_fo - t_fu - r_u));
  const int half_H = (l_w >= 0.001 ? P(l_w) : P(h - t_fo - t_fu - r_o - r_u)) / 2;
  Web_Pair(F.t_w, b, y_c - half_H, y_c + half_H);
  if (!rolled_haunch || std::fabs(F.cos_v) < Drawing_Smallest_Divisor) return;
  // The haunch's web between the beam and the haunch flange's root, or the
  // end plate's lower edge.
  const double t_wv = c.Haunch_Web_Thickness, r_v = Haunch_Root(c);
  const int t_fv = P(c.Haunch_Flange_Thickness / F.cos_v);
  const int y_b = y_top + P(h);
  int y_e = F.y_F + P(F.h) - t_fv - P(r_v);
  if (plate_end >= 0.0) y_e = std::min(y_e, F.y_F + P(plate_end));
  if (y_e > y_b) Web_Pair(t_wv, b, y_b, y_e);
  if (w.upper && y_top > F.y_F + t_fv + P(r_v)) Web_Pair(t_wv, b, F.y_F + t_fv + P(r_v), y_top);
}

// A variant-2 joint: the beam's bottom flange (or its haunch's flange and
// web) welded to the column's head.
void Column_Head_Welds(const Weld_Side &w) {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side &c = *w.c;
  const int x_C = F.x_C;
  if (!w.haunch) {
    if (!Shown(F.a_fu, c.Beam.t_fu, 0.0)) return;
    const double l_w = c.Weld_Flange_Bottom.l_w;
    const double L = l_w >= 0.001 ? l_w : std::min(w.end_plate ? c.End_Plate.b : F.b_u, J.b_u);
    const int half_L = P(L) / 2;
    int y_b = F.y_F + P(F.h);
    if (w.end_plate) {
      const double cp = std::cos(c.Axis_Angle * Drawing_Deg);
      if (std::fabs(cp) < Drawing_Smallest_Divisor) return;
      y_b += P(F.t_p / cp);
    }
    const int l = Band_Height(F.a_fu, Pi / 2.0 + F.alpha_b);
    if (l >= 0) Band(x_C - half_L, y_b, x_C + half_L, y_b + l);
    return;
  }
  const double cb = std::cos(F.alpha_b);
  if (std::fabs(cb) < Drawing_Smallest_Divisor || std::fabs(F.cos_v) < Drawing_Smallest_Divisor)
    return;
  const int plate = w.end_plate ? P(F.t_p / cb) : 0;
  const double t_fv = c.Haunch_Flange_Thickness, t_wv = c.Haunch_Web_Thickness;
  if (Shown(F.a_fu, t_fv)) {
    const double l_w = c.Weld_Flange_Bottom.l_w;
    const double L = l_w >= 0.001 ? l_w : c.Haunch_Flange_Width;
    const int y_h = F.y_F + P(F.h) + P(F.h_v) - P(t_fv / F.cos_v) + plate;
    const int l = Band_Height(F.a_fu, Pi / 2.0 - F.alpha_v);
    if (l >= 0) Band_Pair(x_C, P(L / 2.0), P(t_wv / 2.0 + Haunch_Root(c)), y_h - l, y_h);
  }
  if (Shown(F.a_w, t_wv)) {
    const int leg = P(Drawing_Sqrt2 * F.a_w), y_w = F.y_F + P(F.h) + plate, x_w = P(t_wv / 2.0);
    Draw_Screen_Fillet_Weld(x_C - x_w, y_w, leg, 2, UI_Palette.UI_Dark_Grey, 1,
                            UI_Palette.UI_Black);
    Draw_Screen_Fillet_Weld(x_C + x_w, y_w, leg, 3, UI_Palette.UI_Dark_Grey, 1, 0);
  }
}

// The column's pieces between the beam's flanges in a variant-2 joint: the
// tension plate's welds, the column end seen under the inclined beam, the
// head plate's edge and the column band widened to the beam's flange.
void Column_Pieces(const Weld_Side &w) {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Connection_Side &c = *w.c;
  const int x_C = F.x_C, y_F = F.y_F;
  const double tb = std::tan(F.alpha_b), cb = std::cos(F.alpha_b);
  const int half_b_o = P(F.b_o / 2.0);
  int y_R = y_F + P(F.t_fo);
  if (J.corner_2) {
    int32_t present = 0;
    double a_z = 0.0;
    Plate_Record z;
    Find_Tension_Flange_Plate(J.geometry, F.k, 0, &present, nullptr, &a_z, nullptr, &z);
    y_R += P(J.h_c * tb);
    if (w.welded) {
      y_R -= P(z.t * tb);
      const int l = Band_Height(a_z, Pi / 2.0 + F.alpha_b);
      if (present && a_z > 0.1 && l >= 0)
        Band_Pair(x_C, P(std::min(F.b_u, z.b) / 2.0), P(c.Beam.t_w / 2.0 + Root(c.Beam, 0)), y_R,
                  y_R + l);
    }
    if (w.end_plate) y_R += P(F.h) - P(F.h * cb * cb) + P(F.h_po * std::sin(F.alpha_b));
  } else {
    y_R = y_F + P(F.h) - P(F.t_fu);
  }
  if (F.alpha_b > 0.1 * Drawing_Deg) {
    Drawing_Mark_Rect(x_C - half_b_o, y_F + P(F.t_fo), x_C + half_b_o, y_R);
    Draw_Screen_Rectangle(x_C - half_b_o, y_F + P(F.t_fo), x_C + half_b_o, y_R,
                          UI_Palette.UI_Pale_Blue, 1, UI_Palette.UI_Dark_Grey);
  }
  const int bolted =
      c.Connection_Kind == CONNECTION_END_PLATE || c.Connection_Kind == CONNECTION_FLANGE_ANGLES;
  if (J.corner_2 && bolted && J.geometry->Head_Plate_Thickness > 0.1) {
    Drawing_Mark_Rect(x_C - half_b_o, y_R, x_C + half_b_o, y_F + P(F.h) - P(F.t_fu / 2.0));
    Draw_Screen_Rectangle(x_C - half_b_o, y_R, x_C + half_b_o, y_F + P(F.h) - P(F.t_fu / 2.0),
                          UI_Palette.UI_Light_Grey, 1, UI_Palette.UI_Black);
  }
  if (!(F.b_u - J.b_u > 0.1)) return;
  int y_top = y_F + P(F.h);
  if (w.end_plate) {
    if (std::fabs(cb) < Drawing_Smallest_Divisor) return;
    y_top += P(F.t_p / cb);
  }
  const int y_bottom = y_top + P(J.side[F.k].band);
  const int x_u = P(F.b_u / 2.0), x_c = P(J.b_u / 2.0);
  for (int d = -1; d <= 1; d += 2) {
    const int outer = x_C + d * x_u, inner = x_C + d * x_c;
    Fill_Screen_Rectangle(std::min(outer, inner), y_top, std::max(outer, inner), y_bottom,
                          UI_Palette.UI_Pale_Blue);
    Drawing_Mark_Line(outer, y_top, outer, y_bottom);
    Draw_Screen_Line(outer, y_top, outer, y_bottom, UI_Palette.UI_Dark_Grey, 1);
    Drawing_Mark_Line(inner, y_top, inner, y_bottom);
    Draw_Screen_Line(inner, y_top, inner, y_bottom, UI_Palette.UI_Black, 1);
  }
}
} // namespace

void Draw_Face_View_Welds() {
  const Face_View_Side_Values &F = Face_View;
  const Joint_Drawing_State &J = Joint_Drawing;
  const Joint_Geometry_Block *g = J.geometry;
  if (!F.side || !g) return;
  const Connection_Side &c = *F.side;
  Weld_Side w;
  w.c = &c;
  w.welded = c.Connection_Kind == CONNECTION_WELDED;
  w.end_plate = c.Connection_Kind == CONNECTION_END_PLATE;
  w.plate = w.end_plate || F.intermediate_plate;
  w.haunch = F.haunch != 0;
  w.upper = w.haunch && c.Haunch_Both_Sides;
  w.theta = J.corner_3 ? c.Connection_Angle * Drawing_Deg : 0.0;
  const int variant_2 = J.corner_2 || J.t_joint_2;
  // A cover-plate splice shows its plates instead; a diagonal corner whose
  // oblique section is left out has no flanges to weld.
  if (J.cover_splice || F.section_left_out) return;
  if (g->Configuration == JOINT_BEAM_SPLICE && w.welded && !F.intermediate_plate) return;
  if (!J.corner_2 && w.haunch && !c.Beam.rolled && !w.end_plate && !F.intermediate_plate) return;
  // Flange angles are bolted to the beam: no weld joins its end.
  const int angles = c.Connection_Kind == CONNECTION_FLANGE_ANGLES;
  if (variant_2) {
    if (!angles) Column_Head_Welds(w);
    Column_Pieces(w);
    return;
  }
  if (angles) return;
  Top_Flange_Welds(w);
  Bottom_Flange_Welds(w);
  Web_Welds(w);
}
