// The detail section at the connection face of a side: the face the member
// is welded to, the member's section on it, welds, ribs, the tension-level
// plate of a vertical frame corner and the haunch of a horizontal connection.

#include <algorithm>
#include <cmath>

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

namespace {

// Angles come from the model in degrees and are multiplied by this once, in Draw_Detail_Section_A;
// the angles held in Detail are radians.
const double Deg = 3.14159265358979323846 / 180.0;
// Leg of a fillet with equal legs from its throat: a throat of 5 gives a leg of 7.07.
const double Root_2 = 1.4142135623730951;

enum {
  ORDINARY,
  HORIZONTAL_CORNER,
  VERTICAL_CORNER,
  DIAGONAL_CORNER,
  HORIZONTAL_T,
  VERTICAL_T,
  SPLICE
};

// Configuration is tested before Variant, so a splice is a splice whatever its variant. A pair
// without a branch of its own, such as a T-joint with the diagonal variant, falls through to
// ORDINARY.
int Arrangement(const Joint_Geometry_Block *g) {
  if (g->Configuration == JOINT_BEAM_SPLICE) return SPLICE;
  if (g->Configuration == JOINT_FRAME_CORNER) {
    if (g->Variant == VARIANT_HORIZONTAL) return HORIZONTAL_CORNER;
    if (g->Variant == VARIANT_VERTICAL) return VERTICAL_CORNER;
    if (g->Variant == VARIANT_DIAGONAL) return DIAGONAL_CORNER;
  }
  if (g->Configuration == JOINT_T_JOINT) {
    if (g->Variant == VARIANT_HORIZONTAL) return HORIZONTAL_T;
    if (g->Variant == VARIANT_VERTICAL) return VERTICAL_T;
  }
  return ORDINARY;
}

// Size of the corner between flange and web: the radius of a rolled section, or the leg of the
// web-to-flange weld of a built-up one. Strips and clear web lengths stop short of it.
double Root_Term(int rolled, double radius, double throat) {
  return rolled ? radius : throat * Root_2;
}

// Takes two opposite corners; callers pass the extent of the weld as seen on the face, not its
// throat.
void Weld_Strip(double x1, double y1, double x2, double y2) {
  Plot_Sketch_Rectangle(x1, y1, x2, y2, Sketch_Grey, Sketch_Fill_Washer, 1,
                        Joint_Sketch_Palette.Joint_Weld_Color);
}

void Single_Symbol(double x, double y, double a, int direction, double c) {
  Plot_Sketch_Weld_Symbol_Single(x, y, a, direction, c, -1, 1, Sketch_Line_Color);
}

void Double_Symbol(double x, double y, double a, int direction, double c) {
  Plot_Sketch_Weld_Symbol_Double(x, y, a, direction, c, -1, 1, Sketch_Line_Color);
}

void Fillet(double x, double y, double leg, int quadrant) {
  Plot_Sketch_Fillet_Weld(x, y, leg, quadrant, Joint_Sketch_Palette.Joint_Weld_Color, 1,
                          Sketch_Line_Color);
}

// Pieces whose ends coincide are dropped, so callers may pass a chain without testing for empty
// parts.
void Dimension(double x1, double y1, double x2, double y2, int code) {
  if (std::fabs(x2 - x1) + std::fabs(y2 - y1) > 0.001)
    Sketch_Plot_Dimension(x1, y1, x2, y2, 0.1, code);
}

// Working data of one drawing, filled by Draw_Detail_Section_A before a helper sees it. The
// helpers take it const and rely on y growing downwards, so y_t is less than y_b. cs points into
// the caller's geometry block and is not owned.
struct Detail {
  const Connection_Side *cs;
  int kind;
  Profile_Record sec;
  // c is the drawing's text unit in model lengths, the reciprocal of the scale; symbol sizes and
  // the distances of the dimension rows are multiples of it.
  double x_c, y_t, y_b, c;
  double B, A, U, P, ov;
  // delta is alpha_v - alpha_b, the angle between haunch flange and beam, and is what the haunch
  // flange is cut at.
  double cos_b, alpha_b, alpha_v, delta, alpha_p;
  int haunch;
  double d_v, L_v, t_wv, b_fv, t_fv, r_v;
  double r_t, r_b;
  double a1, l1, a2, l2, a3, l3;
  double b_c;
};

// The welds of a face connection (all but the haunched horizontal ones).
void Face_Welds(const Detail &d) {
  const Connection_Side &cs = *d.cs;
  const Profile_Record &s = d.sec;
  const Profile_Record &beam = cs.Beam;
  const double x_c = d.x_c, y_t = d.y_t, y_b = d.y_b, c = d.c;
  const int diag = d.kind == DIAGONAL_CORNER;
  // A haunch counts here except on a horizontal T-joint.
  const int haunch = d.haunch && d.kind != HORIZONTAL_T;
  // With haunches on both sides the top flange met at the face is a haunch flange too, so width,
  // thickness, root and angle at the top switch to haunch values below.
  const int both = haunch && cs.Haunch_Both_Sides;
  double w_o = s.b_fo, w_u = s.b_fu;
  if (haunch) {
    w_u = d.b_fv;
    if (both) w_o = d.b_fv;
  }
  // A weld cannot run beyond the column flange it sits on, hence the limit b_c; a haunch on a
  // built-up beam is exempt. A weld length given in the model replaces the width entirely, without
  // this limit.
  if (!(haunch && !beam.rolled)) w_o = std::min(w_o, d.b_c), w_u = std::min(w_u, d.b_c);
  const double L1 = d.l1 >= 0.001 ? d.l1 : w_o, L3 = d.l3 >= 0.001 ? d.l3 : w_u;
  // Beyond this haunch angle the strip on the outer side of the haunch flange is left out.
  const double steep = 18.0 * Deg;

  // A throat of 0.1 or less counts as no weld, and one as thick as the flange gets no fillet
  // strips. The web and bottom flange welds are filtered the same way.
  if (d.a1 > 0.1 && d.a1 <= beam.t_fo - 0.001) {
    double r = d.r_t, t_w = s.t_w, t = s.t_fo, alpha = d.alpha_b;
    if (both) r = d.r_v, t_w = d.t_wv, t = d.t_fv / std::cos(d.alpha_v), alpha = -d.alpha_v;
    // Extent of the weld on the face: throat over the cosine of half the angle between the two
    // surfaces. A throat of 5 on a square beam gives 7.07; at alpha 10° the outer strip is 5 / cos
    // 40° = 6.53 and the inner one 5 / cos 50° = 7.78.
    const double e = diag ? d.a1 / std::cos((180.0 * Deg - d.alpha_b - d.alpha_p) / 2.0)
                          : d.a1 / std::cos((90.0 * Deg - alpha) / 2.0);
    // The outer strip needs face above the flange to sit on. Vertical corners and vertical
    // T-joints have none drawn, and elsewhere a strip wider than the overhang ov is dropped,
    // except on a diagonal corner or when ov is 0.1 or less.
    const bool outer = !(both && d.alpha_v > steep) && d.kind != VERTICAL_T &&
                       d.kind != VERTICAL_CORNER && (diag || d.ov <= 0.1 || e <= d.ov + 0.001);
    if (outer) {
      Weld_Strip(x_c - L1 / 2.0, y_t - e, x_c + L1 / 2.0, y_t);
      Single_Symbol(x_c + 0.2 * L1, y_t - e, d.a1, 0, c);
    }
    const double i = diag ? d.a1 / std::cos((d.alpha_b + d.alpha_p) / 2.0)
                          : d.a1 / std::cos((90.0 * Deg + alpha) / 2.0);
    // The inner strips start where the root ends, at half the web plus r from the centre line; a
    // weld length that does not reach past this point leaves no strip on either side.
    const double inner = r + t_w / 2.0;
    if (x_c - L1 / 2.0 < x_c - inner) {
      Weld_Strip(x_c - L1 / 2.0, y_t + t, x_c - inner, y_t + t + i);
      Single_Symbol(x_c - (L1 / 2.0 + inner) / 2.0, y_t + t + i, d.a1, 2, c);
    }
    if (x_c + inner < x_c + L1 / 2.0) {
      Weld_Strip(x_c + inner, y_t + t, x_c + L1 / 2.0, y_t + t + i);
      Single_Symbol(x_c + (L1 / 2.0 + inner) / 2.0, y_t + t + i, d.a1, 3, c);
    }
  }

  if (d.a3 > 0.1 && d.a3 <= beam.t_fu - 0.001) {
    double r = d.r_b, t_w = s.t_w;
    if (haunch) r = d.r_v, t_w = d.t_wv;
    const double t = s.t_fu;
    // Angle between the face and the outer side of the bottom flange. An inclination that opens
    // the angle here closes it at the top flange: at alpha_b 10° phi is 100°, so the outer strip
    // is the larger one, 7.78 for a throat of 5, and the inner one 6.53.
    const double phi = diag ? d.alpha_b + d.alpha_p : 90.0 * Deg + (haunch ? d.alpha_v : d.alpha_b);
    const double e = d.a3 / std::cos(phi / 2.0);
    if (!(haunch && d.alpha_v > steep) && d.kind != VERTICAL_CORNER) {
      Weld_Strip(x_c - L3 / 2.0, y_b, x_c + L3 / 2.0, y_b + e);
      Single_Symbol(x_c + 0.2 * L3, y_b + e, d.a3, 3, c);
    }
    const double i = d.a3 / std::cos((180.0 * Deg - phi) / 2.0);
    const double inner = r + t_w / 2.0;
    if (L3 / 2.0 > inner) {
      Weld_Strip(x_c - L3 / 2.0, y_b - t - i, x_c - inner, y_b - t);
      Single_Symbol(x_c - L3 / 2.0, y_b - t - i, d.a3, 1, c);
      Weld_Strip(x_c + inner, y_b - t - i, x_c + L3 / 2.0, y_b - t);
      Single_Symbol(x_c + L3 / 2.0, y_b - t - i, d.a3, 0, c);
    }
  }

  if (d.a2 > 0.1 && d.a2 <= beam.t_w - 0.001) {
    const double g = d.a2 * Root_2;
    // Straight part of the web between the two roots: h 300 with flanges of 10 and roots of 15
    // leaves 250. A given weld length is centred on this part, not on the section's full height,
    // which matters when the flanges differ.
    const double clear = s.h - s.t_fo - d.r_t - s.t_fu - d.r_b;
    const double len = d.l2 >= 0.001 ? d.l2 : clear;
    const double y_w = y_t + s.t_fo + d.r_t + clear / 2.0;
    Weld_Strip(x_c - s.t_w / 2.0 - g, y_w - len / 2.0, x_c - s.t_w / 2.0, y_w + len / 2.0);
    Weld_Strip(x_c + s.t_w / 2.0, y_w - len / 2.0, x_c + s.t_w / 2.0 + g, y_w + len / 2.0);
    Single_Symbol(x_c - s.t_w / 2.0 - g, y_w, d.a2, 2, c);
    Single_Symbol(x_c + s.t_w / 2.0 + g, y_w, d.a2, 3, c);
  }
}

// The haunch as a T-section with its flange at origin_y.
void Haunch_Tee(const Detail &d, double f, double origin_y, int flip_y) {
  const Connection_Side &cs = *d.cs;
  Profile_Record tee;
  // Gives the record a complete set of values first; the fields that describe this haunch are then
  // overwritten.
  Init_Profile_Half_IPE200(&tee);
  tee.b_fo = tee.b_fu = d.b_fv;
  tee.rolled = cs.Haunch_Rolled;
  // The flange appears in the section at its cut thickness f, not at the plate thickness t_fv.
  tee.t_fo = f;
  tee.h = d.d_v;
  tee.t_w = d.t_wv;
  tee.r_o = cs.Haunch_Root_Radius;
  tee.a_o = cs.Haunch_Weld;
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.origin_x = d.x_c, params.origin_y = origin_y;
  // Unflipped, the tee hangs down from its flange; flipped, it stands up from it. Either way its
  // height d_v brings the web end to the edge of the member's section.
  params.flip_y = flip_y;
  params.fill_slot = Joint_Sketch_Palette.Joint_Web_Color;
  params.scale = d.c;
  params.outline_width = 2;
  params.outline_slot = Sketch_Line_Color;
  params.profile = &tee;
  Plot_Sketch_Profile_Section(&params, nullptr, 0, 0, 0);
}

// The welds and the haunch of a horizontal connection with a haunch;
// f = t_f,v / sin δ (sin δ not 0, checked by the caller).
void Haunch_Welds(const Detail &d, double f) {
  const Connection_Side &cs = *d.cs;
  const Profile_Record &s = d.sec;
  const double x_c = d.x_c, y_t = d.y_t, y_b = d.y_b, c = d.c;
  const double half = d.t_wv / 2.0, inner = half + d.r_v;
  // Holds a cosine, not an angle: the strip on the face is throat / cos(δ/2), so a throat of 5 at
  // δ = 30° gives 5.18.
  const double leg_angle = std::cos(d.delta / 2.0);
  const int welded = !cs.Haunch_Rolled;
  const int tee_joint = d.kind == HORIZONTAL_T;

  if (tee_joint) {
    // Inner edge of the upper haunch flange. L_v can stand in for d_v because the two are equal on
    // a horizontal T-joint with a haunch.
    const double y_u = y_t - d.L_v + f;
    if (d.a1 > 0.1 && d.a1 <= cs.Beam.t_fo - 0.001) {
      const double l = d.l1 >= 0.001 ? d.l1 : d.b_fv, e = d.a1 / leg_angle;
      if (l / 2.0 > inner) {
        Weld_Strip(x_c - l / 2.0, y_u, x_c - inner, y_u + e);
        Double_Symbol(x_c - (l / 2.0 + inner) / 2.0, y_u + e, d.a1, 2, c);
        Weld_Strip(x_c + inner, y_u, x_c + l / 2.0, y_u + e);
      }
    }
    // For a built-up haunch r_v is the leg of its own web-to-flange weld, so it serves directly as
    // the fillet size; a rolled haunch has a radius here and gets no fillets.
    if (welded) Fillet(x_c - half, y_u, d.r_v, 2), Fillet(x_c + half, y_u, d.r_v, 3);
  }

  // Inner edge of the lower haunch flange, the counterpart of y_u above.
  const double y_l = y_b + d.d_v - f;
  if (d.a3 > 0.1 && d.a3 <= d.t_fv - 0.001) {
    const double l = d.l3 >= 0.001 ? d.l3 : d.b_fv, e = d.a3 / leg_angle;
    if (l / 2.0 > inner) {
      Weld_Strip(x_c - l / 2.0, y_l - e, x_c - inner, y_l);
      Double_Symbol(x_c - inner - l / 4.0, y_l - e, d.a3, 1, c);
      Weld_Strip(x_c + inner, y_l - e, x_c + l / 2.0, y_l);
    }
  }
  if (welded) Fillet(x_c - half, y_l, d.r_v, 1), Fillet(x_c + half, y_l, d.r_v, 0);

  if (d.a2 > 0.001 && d.a2 <= cs.Beam.t_w - 0.001) {
    // Length left for the haunch web weld after one weld leg at the section and the flange and
    // root at the far end. With d_v 200, g 7.07, f 20 and r_v 10, n is 162.93 and the strip ends
    // at 170, where the root begins.
    const double g = d.a2 * Root_2, n = d.d_v - g - f - d.r_v;
    if (tee_joint) {
      const double y1 = y_t - d.d_v + f + d.r_v, y2 = y_t - g;
      Weld_Strip(x_c - half - g, y1, x_c - half, y2);
      Weld_Strip(x_c + half, y1, x_c + half + g, y2);
      Double_Symbol(x_c - half - g / 2.0, (y1 + y2) / 2.0, d.a2, 2, c);
    }
    Weld_Strip(x_c - half - g, y_b + g, x_c - half, y_b + g + n);
    Weld_Strip(x_c + half, y_b + g, x_c + half + g, y_b + g + n);
    Double_Symbol(x_c - half - g / 2.0, y_b + g + n / 2.0, d.a2, 1, c);
    // The member's own web is welded between its roots over the full clear length; l2 is not used
    // in this branch.
    const double y1 = y_t + s.t_fo + d.r_t, len = s.h - (s.t_fo + d.r_t + s.t_fu + d.r_b);
    Weld_Strip(x_c - s.t_w / 2.0 - g, y1, x_c - s.t_w / 2.0, y1 + len);
    Weld_Strip(x_c + s.t_w / 2.0, y1, x_c + s.t_w / 2.0 + g, y1 + len);
    Double_Symbol(x_c - s.t_w / 2.0 - g / 2.0, y1 + len / 2.0, d.a2, 1, c);
  }

  // The tees come after their weld strips. A horizontal T-joint has a second one above the
  // section, mirrored.
  Haunch_Tee(d, f, y_b + d.d_v, 1);
  if (tee_joint) Haunch_Tee(d, f, y_t - d.d_v, 0);
}

// One rib at y_0 (the section's upper edge, sy -1, or lower edge, sy 1);
// a and t_f: the flange weld and flange thickness there.
void Rib(const Detail &d, double y_0, double sy, double a, double t_f) {
  const Connection_Side &cs = *d.cs;
  const double x_c = d.x_c, c = d.c;
  const double t_r = cs.Rib_Plate.t, s2 = cs.Rib_Plate.l, a_r = cs.Rib_Weld;
  // Corner cut-out that lets the flange weld pass under the rib. A model value of at least 0.1
  // wins; a weld as thick as the flange needs none; otherwise it is one and a half weld legs, 10.6
  // for a throat of 5.
  const double o = cs.Rib_Cut_Out >= 0.1 ? cs.Rib_Cut_Out
                   : a > t_f - 0.001     ? 0.0
                                         : 1.5 * Root_2 * a;
  // The sign sy mirrors the coordinates, but fillet quadrants and symbol directions are codes and
  // have to be chosen separately for the upper and lower rib.
  const int above = sy < 0;
  if (a_r > 0.1 && a_r <= t_r - 0.001) {
    const double k = a_r * Root_2;
    Fillet(x_c - t_r / 2.0, y_0, k, above ? 1 : 2);
    Fillet(x_c + t_r / 2.0, y_0, k, above ? 0 : 3);
    Double_Symbol(x_c - t_r / 2.0 - 0.7 * a_r, y_0 + sy * 0.7 * a_r, a_r, above ? 1 : 2, c);
    // The strips along the rib start at the cut-out and run to its far end s2, since there is
    // nothing to weld across the cut-out.
    Weld_Strip(x_c - t_r / 2.0 - k, y_0 + sy * o, x_c - t_r / 2.0, y_0 + sy * s2);
    Weld_Strip(x_c + t_r / 2.0, y_0 + sy * o, x_c + t_r / 2.0 + k, y_0 + sy * s2);
    Single_Symbol(x_c - t_r / 2.0 - k, y_0 + sy * s2, a_r, above ? 1 : 2, c);
    Single_Symbol(x_c + t_r / 2.0 + k, y_0 + sy * s2, a_r, above ? 0 : 3, c);
  }
  Plot_Sketch_Rectangle(x_c - t_r / 2.0, y_0, x_c + t_r / 2.0, y_0 + sy * s2,
                        Joint_Sketch_Palette.Joint_Plate_Color,
                        Joint_Sketch_Palette.Joint_Plate_Fill, 2, Sketch_Line_Color);
}

// Widths go in two rows below the drawing, heights in two columns to its right, at 0.6 c and 1.2 c
// from it. The window opened by the caller reaches 1.6 c on these sides, so a further row needs a
// larger window.
void Dimensions(const Detail &d, double W, double H, double f) {
  const double x_c = d.x_c, c = d.c, b = d.sec.b_fu;
  const Profile_Record &s = d.sec;
  Set_Sketch_Color(Sketch_Line_Color);
  const double y1 = H + 0.6 * c;
  // A splice has no face and B is 0, so the section width stands alone.
  if (d.B <= 0.001) {
    Dimension(x_c - b / 2.0, y1, x_c + b / 2.0, y1, 0);
  } else {
    // The narrower of face and section is placed inside the wider one: B 200 and b 300 give 50,
    // 200, 50. With equal widths the outer pieces have no length and Dimension drops them.
    const int face_narrower = d.B <= b - 0.001;
    const double wide = face_narrower ? b : d.B, narrow = face_narrower ? d.B : b;
    Dimension(x_c - wide / 2.0, y1, x_c - narrow / 2.0, y1, 2);
    Dimension(x_c - narrow / 2.0, y1, x_c + narrow / 2.0, y1, 0);
    Dimension(x_c + narrow / 2.0, y1, x_c + wide / 2.0, y1, -2);
    Dimension(x_c - d.B / 2.0, H + 1.2 * c, x_c + d.B / 2.0, H + 1.2 * c, 0);
  }
  const double x1 = W + 0.6 * c, x2 = W + 1.2 * c;
  Dimension(x1, d.y_t, x1, d.y_t + s.t_fo, -2);
  Dimension(x1, d.y_t + s.t_fo, x1, d.y_b - s.t_fu, 0);
  Dimension(x1, d.y_b - s.t_fu, x1, d.y_b, 2);
  Dimension(x2, d.y_t, x2, d.y_b, 0);
  if (d.kind == HORIZONTAL_CORNER && d.haunch) {
    Dimension(x2, d.y_b, x2, d.y_b + d.d_v, -2);
    if (f > 0.0) Dimension(x1, d.y_b + d.d_v - f, x1, d.y_b + d.d_v, -2);
  }
}

} // namespace

// Settles the section, the face width B and the margins A above and U below, then picks the scale
// and draws from back to front: face, plate, welds, ribs, section. With a document it makes a
// graphic with title and dimensions and returns its width in cm including 2 cm of margin. Without
// one it draws into the graphic already open, with the section's top centre at the origin, and
// returns 0, the same value as when nothing is drawn.
double Draw_Detail_Section_A(int face_color, int face_fill, const Joint_Geometry_Block *geometry,
                             double c, int side, FILE *document) {
  if (!geometry || side < 0 || side >= SIDE_COUNT) return 0.0;
  const Joint_Geometry_Block *g = geometry;
  const Connection_Side &cs = g->Side[side];
  if (cs.Connection_Kind != CONNECTION_WELDED) return 0.0;
  Detail d;
  d.cs = &cs;
  d.kind = Arrangement(g);
  // With an intermediate plate thicker than 0.1 these two arrangements get no drawing here.
  if ((d.kind == SPLICE || d.kind == DIAGONAL_CORNER) && g->Intermediate_Plate.t > 0.1) return 0.0;
  // Without a document no scale is calculated, so the caller has to supply c.
  if (!document && c < 0.001) return 0.0;
  if (face_color == 0) face_fill = 0;

  const int horizontal = d.kind == HORIZONTAL_CORNER || d.kind == HORIZONTAL_T;
  d.haunch = cs.Haunch_Present != 0;
  d.alpha_b = cs.Beam_Inclined ? cs.Beam_Angle * Deg : 0.0;
  d.alpha_v = d.haunch ? cs.Haunch_Angle * Deg : 0.0;
  d.delta = d.alpha_v - d.alpha_b;
  d.alpha_p = cs.Connection_Angle * Deg;
  d.cos_b = std::cos(d.alpha_b);
  // A horizontal T-joint's haunch stands square to the face.
  const double cos_h = d.kind == HORIZONTAL_T && d.haunch ? 1.0 : d.cos_b;
  d.L_v = cs.Haunch_Length;
  // Depth of the haunch in the plane of the face: L_v 200 on a beam inclined by 10° is cut at
  // 203.1.
  d.d_v = d.haunch ? d.L_v / cos_h : 0.0;
  d.t_wv = cs.Haunch_Web_Thickness, d.b_fv = cs.Haunch_Flange_Width;
  d.t_fv = cs.Haunch_Flange_Thickness;
  d.r_v = Root_Term(cs.Haunch_Rolled, cs.Haunch_Root_Radius, cs.Haunch_Weld);
  d.ov = cs.Edge_E1_Column;
  d.b_c = g->Column.Profile.b_fu;
  d.a1 = cs.Weld_Flange_Top.a, d.l1 = cs.Weld_Flange_Top.l_w;
  d.a2 = cs.Weld_Web.a, d.l2 = cs.Weld_Web.l_w;
  d.a3 = cs.Weld_Flange_Bottom.a, d.l3 = cs.Weld_Flange_Bottom.l_w;
  d.P = 0.0;

  // Horizontal connections swap the roles: the column is the member being cut, and the beam flange
  // is the face it stands on.
  if (horizontal) {
    d.sec = g->Column.Profile;
    // An inclined cut stretches what lies along the slope but not the widths or the web thickness:
    // h 300 at 10° becomes 304.6.
    d.sec.h /= cos_h, d.sec.t_fo /= cos_h, d.sec.t_fu /= cos_h;
    d.B = cs.Beam.b_fu;
    if (d.kind == HORIZONTAL_CORNER) {
      d.A = 0.0;
      d.U = d.haunch ? 0.1 * d.B + d.d_v : 0.25 * d.B;
    } else {
      d.A = d.U = 0.1 * d.B + (d.haunch ? d.L_v : 0.0);
    }
  } else if (d.kind == SPLICE) {
    d.sec = Joint_Sketch_Cut_Profile(cs);
    d.B = d.A = d.U = 0.0;
  } else {
    d.sec = Joint_Sketch_Cut_Profile(cs);
    d.B = d.b_c;
    d.U = 0.25 * d.B;
  }
  Plate_Record plate = Plate_Record();
  int32_t plate_present = 0;
  // plate_present stays 0 for the other arrangements, which the drawing of the plate further down
  // relies on. The cut-out and weld values are received because the call returns them, but are not
  // used.
  if (d.kind == VERTICAL_CORNER) {
    double cut_out = 0.0, weld_flange = 0.0, weld_web = 0.0;
    Find_Tension_Flange_Plate(g, side, 1, &plate_present, &cut_out, &weld_flange, &weld_web,
                              &plate);
    if (plate_present && plate.t > 0.1) d.P = plate.t / d.cos_b;
  }
  if (!horizontal && d.kind != SPLICE)
    d.A = d.ov > 0.001 ? d.ov + d.P : d.kind == VERTICAL_CORNER ? 0.0 : 0.25 * d.B;
  // Ribs can only enlarge the margins. A position that is neither top nor bottom counts as both,
  // here and where the ribs are drawn.
  if (cs.Rib) {
    const double R = std::max(cs.Rib_Plate.b, cs.Rib_Plate.l) + 0.1 * d.B;
    if (cs.Rib_Position != RIB_BOTTOM) d.A = std::max(d.A, R);
    if (cs.Rib_Position != RIB_TOP) d.U = std::max(d.U, R);
  }
  // In this mode the welds take the full thickness of the parts they join. For the flanges this
  // reaches Rib, where a weld as thick as the flange leads to no cut-out.
  if (d.kind == SPLICE && cs.Weld_Mode == WELD_MODE_NORMAL)
    d.a1 = d.sec.t_fo, d.a3 = d.sec.t_fu, d.a2 = d.sec.t_w;
  // Needs d.sec in its final form, so it has to follow the choice of section above.
  d.r_t = Root_Term(d.sec.rolled, d.sec.r_o, d.sec.a_o);
  d.r_b = Root_Term(d.sec.rolled, d.sec.r_u, d.sec.a_u);
  // The haunch flange cut at δ; no haunch section when the cut runs along it.
  const double sin_d = std::sin(d.delta);
  // A flange of 10 cut at 30° shows 20. The value 0 also stands for no haunch, and a negative δ
  // makes f negative; the drawing code tests f > 0 and leaves the haunch out in both cases.
  const double f = horizontal && d.haunch && std::fabs(sin_d) > 1e-9 ? d.t_fv / sin_d : 0.0;

  Init_Joint_Sketch_Palette();
  double result = 0.0;
  const double W = std::max(d.sec.b_fu, d.B), H = d.A + d.sec.h + d.U;
  if (document) {
    // Written as negated comparisons so that a NaN from the geometry is rejected as well.
    if (!(W >= 1.0) || !(H >= 1.0)) return 0.0;
    double scale;
    // A given c fixes the scale; otherwise the scale is fitted to the size and c follows from it,
    // so that texts and offsets keep their size on paper.
    if (c >= 0.001) {
      scale = 1.0 / c;
    } else {
      scale = Calc_Drawing_Scale(W, H, 16.0 / 3.0 - 2.0, 22.0 / 2.0 - 2.0, 1);
      c = 1.0 / scale;
    }
    OLI_reserveSpaceCM(document, (float)(H * scale + 3.0));
    Print_OLI_Text(document, "%sDetails", Line_Prefix);
    if (d.kind == HORIZONTAL_CORNER)
      Print_OLI_Text(document, " ╬S(Schnitt B-B)");
    else
      Print_OLI_Text(document, " ╬S(Schnitt %s)",
                     side == SIDE_LEFT && g->Sides == SIDES_BOTH ? "B - B" : "A - A");
    Print_OLI_Text(document, "\n");
    End_OLI_Text(document);
    OLI_storeYPosition(document, 1);
    // The larger y is passed first because y grows downwards; the extra 1.6 c to the right and
    // below holds the dimension rows.
    Plot_Open_Grafic(document, -0.4 * c, H + 1.6 * c, W + 1.6 * c, -0.4 * c, scale, scale, 0.0,
                     nullptr);
    // The labels are set clear of the drawing when it is complete.
    Plot_Begin_Label_Placement();
    Plot_Sketch_Begin();
    d.x_c = W / 2.0, d.y_t = d.A;
    result = W * scale + 2.0;
  } else {
    // Into the caller's graphic: a group of its own, closed below.
    Plot_Begin_Group();
    d.x_c = 0.0, d.y_t = 0.0;
  }
  // c and y_b depend on the branch above and have to be set before a helper is called.
  d.c = c;
  d.y_b = d.y_t + d.sec.h;

  if (document) Dimensions(d, W, H, f);

  if (d.B > 0.001) {
    // At a vertical corner the face begins below the tension plate, which fills the strip of
    // height P from y_t. Elsewhere the face extends above the section by A.
    const double y_top = d.kind == VERTICAL_CORNER ? d.y_t + d.P : d.y_t - d.A;
    const double x1 = d.x_c - d.B / 2.0, x2 = d.x_c + d.B / 2.0, y2 = d.y_b + d.U;
    double px[4] = {x1, x2, x2, x1}, py[4] = {y_top, y_top, y2, y2};
    Set_Sketch_Color(face_color);
    Plot_Set_Fill_Color(face_fill);
    Plot_Filled_Polygon(4, px, py);
    Plot_Sketch_Line(x2, y_top, x2, y2, Sketch_Line_Color, 2);
    Plot_Sketch_Line(x1, y_top, x1, y2, Sketch_Line_Color, 2);
    // The upper edge is drawn where the face ends. An ordinary or diagonal joint without overhang
    // stays open there, and the lower edge is left open in every case.
    if ((d.kind != ORDINARY && d.kind != DIAGONAL_CORNER) || d.ov > 0.1)
      Plot_Sketch_Line(x1, y_top, x2, y_top, Sketch_Line_Color, 2);
  }

  if (d.kind == VERTICAL_CORNER && plate_present && plate.t > 0.1)
    Plot_Sketch_Rectangle(d.x_c - plate.b / 2.0, d.y_t, d.x_c + plate.b / 2.0, d.y_t + d.P,
                          Joint_Sketch_Palette.Joint_Flange_Color,
                          Joint_Sketch_Palette.Joint_Flange_Fill, 2, Sketch_Line_Color);

  // A horizontal corner without a haunch and a splice get no weld strips; a horizontal T-joint
  // without a haunch is handled like a vertical face.
  if (horizontal && d.haunch) {
    if (f > 0.0) Haunch_Welds(d, f);
  } else if (d.kind != SPLICE && d.kind != HORIZONTAL_CORNER) {
    Face_Welds(d);
  }

  if (cs.Rib) {
    if (cs.Rib_Position != RIB_BOTTOM) Rib(d, d.y_t, -1.0, d.a1, cs.Beam.t_fo);
    if (cs.Rib_Position != RIB_TOP) Rib(d, d.y_b, 1.0, d.a3, cs.Beam.t_fu);
  }

  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.origin_x = d.x_c, params.origin_y = d.y_t;
  params.fill_slot = Joint_Sketch_Palette.Joint_Web_Color;
  params.scale = c;
  params.outline_width = 2;
  params.outline_slot = Sketch_Line_Color;
  params.flip_y = 0;
  params.profile = &d.sec;
  // The section comes last so that its outline lies over the strips and ribs that touch it.
  Plot_Sketch_Profile_Section(&params, nullptr, 0, 0, 0);

  // Closes the group in both modes. Placing the labels and the closing -1 belong to a graphic
  // opened here; in the other mode they are left to the caller.
  Plot_End_Group();
  if (document) {
    Plot_Place_Labels();
    Fprintf_Checked(Oli_Graphic_File, " -1\n");
    OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(document, 4, 0.0f);
    OLI_setYPositionCM(document, 1, -0.5f);
  }
  return result;
}
