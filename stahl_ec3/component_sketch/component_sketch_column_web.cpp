// The sketches of the column web: the panel in shear (Gk 1), the web in
// transverse compression (Gk 2) and in transverse tension (Gk 3). All three
// show the column from the beam's side, its depth across the page and its
// length down the page, with web plates, stiffeners and the incoming beam.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_arrows.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Draws view 2 of three column-web sketches and computes their extents. Each record is first
// reduced to a Column_Web, and for Gk 2 and Gk 3 also to a set of zones that place the beam
// flanges. The Calc functions turn these into e1 to e4. The Draw functions call their Calc
// function first and place the column from e2, so that the sketch ends at x on the right and
// starts at y at the top. Later fills cover earlier ones, hence the order: column, beam, web
// plate, stiffeners, then the red force arrows. A formula changed in a zone or plate-length helper
// therefore moves both the extent and the drawing.
const double SQRT2 = 1.4142135623730951;

// What the three sketches share of the column and its web plates.
struct Column_Web {
  // d_c excludes the root zones, so the clear width between the flanges is d_c + 2 s. With d_c =
  // 100, s = 20 and t_fc = 10 that width is 140 and h is 160.
  double d_c, t_fc, s; // clear web depth, flange thickness, root zone
  double h;            // column depth 2 (t_fc + s) + d_c
  int n_s;             // supplementary web plates
  double t_s, b_s, l_s, a_s;
  double w; // leg of the web-plate fillet weld, 0 without or for a butt weld
};

Column_Web Column_Web_Of(double d_c, double t_fc, double s, int n_s, const Plate_Record &plate,
                         double a_s) {
  Column_Web c;
  c.d_c = d_c;
  c.t_fc = t_fc;
  c.s = s;
  c.h = 2.0 * (t_fc + s) + d_c;
  c.n_s = n_s;
  c.t_s = plate.t;
  c.b_s = plate.b;
  c.l_s = plate.l;
  c.a_s = a_s;
  // The fillet leg is the throat times the root of two: a_s = 5 on an 8 thick plate gives 7.07. A
  // throat that reaches the plate thickness counts as a butt weld and gives 0, as does a throat up
  // to 0.1 or a column without plates. Draw_Web_Plate and the plate lengths rely on this zero to
  // leave out the weld zone.
  c.w = n_s > 0 && a_s > 0.1 && a_s < plate.t - 0.001 ? a_s * SQRT2 : 0.0;
  return c;
}

void Dash_On() {
  Plot_Set_Dash(1);
}
void Dash_Off() {
  Plot_Set_Dash(0);
}

// The column elevation over the height H with its right face at X_r, and
// the dimension chain under it at y_d (the s dimension only when with_s).
void Draw_Column_Elevation(const Column_Web &c, double X_r, double y, double H, double y_d,
                           bool with_s) {
  // All x positions run leftwards from the right face: inner face of the right flange, inner face
  // of the left flange, outer left face. x_o equals X_r - c.h, so the formula here and the one for
  // c.h must stay in step.
  const double x_i = X_r - c.t_fc, x_w = x_i - 2.0 * c.s - c.d_c, x_o = x_w - c.t_fc;
  const double y_H = y + H;
  // The fills carry no outline, and the vertical edges are drawn one by one after the fills on
  // both sides of them, so that no later fill covers half a line. Top and bottom stay open, which
  // shows the column as running on. A caller that knows the real column end closes that edge
  // itself.
  Plot_Sketch_Rectangle(x_i, y, X_r, y_H, Sketch_Blue, Sketch_Fill_Section, -1, Sketch_Line_Color);
  Plot_Sketch_Line(X_r, y, X_r, y_H, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(x_w, y, x_i, y_H, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_i, y, x_i, y_H, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(x_o, y, x_w, y_H, Sketch_Blue, Sketch_Fill_Section, -1, Sketch_Line_Color);
  Plot_Sketch_Line(x_w, y, x_w, y_H, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_o, y, x_o, y_H, Sketch_Line_Color, 1);
  Dash_On();
  Plot_Sketch_Line(x_i - c.s, y, x_i - c.s, y_H, Sketch_Blue, 1);
  Plot_Sketch_Line(x_w + c.s, y, x_w + c.s, y_H, Sketch_Blue, 1);
  Dash_Off();
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Dimension(X_r, y_d, x_i, y_d, 0.1, -2);
  if (with_s) Plot_Dimension(x_i, y_d, x_i - c.s, y_d, 0.1, 0);
  Plot_Dimension(x_i - c.s, y_d, x_w + c.s, y_d, 0.1, 2);
}

// The web plate of length L centred on the web and on y_m, with its weld
// zone and the dimension of its width (at y_m, or at y_b when y_b_given).
// no_vertical_weld: a plate wider than the web shows no weld above and
// below it and grows by the welds instead.
void Draw_Web_Plate(const Column_Web &c, double X_r, double y_m, double L, bool no_vertical_weld,
                    bool zone_outline, double y_dim, double scale) {
  // The plate is centred on the web, half the clear depth and one root zone in from the right
  // flange.
  const double x_c = X_r - c.t_fc - c.s - c.d_c / 2.0;
  double b = c.b_s;
  if (c.w > 0.01) {
    double w_h = c.w, w_v = c.w;
    if (c.b_s > c.d_c + 0.01) {
      // A plate wider than d_c reaches into the root zones, so the side weld gets just the room
      // left before the flange. With d_c = 100, s = 20 and b_s = 130 that is (140 - 130) / 2 = 5
      // instead of a 7.07 leg. For a plate wider than the clear width the value turns negative and
      // brings the zone's edge back to the flange face.
      w_h = fmin(c.w, (c.d_c + 2.0 * c.s - c.b_s) / 2.0);
      // A plate filling the whole clear width leaves no room beside it for the weld. It is drawn
      // narrower by two legs, 140 - 2 * 7.07 = 125.9, so that the grey zone shows as a rim.
      if (c.b_s > c.d_c + 2.0 * c.s - 0.01) b = c.b_s - 2.0 * c.w;
      if (no_vertical_weld) {
        w_v = 0.0;
        // Lengthening the plate by two legs while dropping w_v keeps the outer height of the zone
        // unchanged: L = 200 with a leg of 7.07 spans 214.1 either way.
        L += 2.0 * c.w;
      }
    }
    const double x1 = x_c - c.b_s / 2.0 - w_h, x2 = x_c + c.b_s / 2.0 + w_h;
    const double y1 = y_m - (L / 2.0 + w_v), y2 = y_m + L / 2.0 + w_v;
    // The zone is filled over its full area and the plate is laid on top afterwards, so just the
    // rim stays visible as weld. Swapping the two rectangles would hide the plate.
    Plot_Sketch_Rectangle(x1, y1, x2, y2, Sketch_Grey, 64, zone_outline ? 1 : -1, Sketch_Grey);
    if (c.b_s > c.d_c + 0.01) {
      Plot_Sketch_Line(x1, y1, x1, y2, Sketch_Line_Color, 1);
      Plot_Sketch_Line(x2, y1, x2, y2, Sketch_Line_Color, 1);
    }
    Plot_Sketch_Weld_Symbol_Single(x1, 0.6 * y_m, c.a_s, 1, scale, -1, 1, Sketch_Line_Color);
  }
  Plot_Sketch_Rectangle(x_c - b / 2.0, y_m - L / 2.0, x_c + b / 2.0, y_m + L / 2.0,
                        Sketch_Light_Grey, Sketch_Fill_Marked, 1, Sketch_Grey);
  Set_Sketch_Color(Sketch_Line_Color);
  // The dimension uses the nominal b_s, not the narrowed b, so the figure stays the record's width
  // even where the drawn plate is smaller.
  Plot_Dimension(x_c + c.b_s / 2.0, y_dim, x_c - c.b_s / 2.0, y_dim, 0.1, 2);
}

// A transverse stiffener t thick centred on y_s, running leftwards over l
// from the right flange's inner face x_i.
void Draw_Stiffener(double x_i, double y_s, double t, double l) {
  const double y1 = y_s - t / 2.0, y2 = y_s + t / 2.0;
  Plot_Sketch_Rectangle(x_i - l, y1, x_i, y2, Sketch_Light_Grey, Sketch_Fill_Marked, 1,
                        Sketch_Grey);
  Plot_Sketch_Line(x_i, y1, x_i, y2, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_i - l, y1, x_i - l, y2, Sketch_Line_Color, 1);
}

// The drawn length of a Gk 2 or Gk 3 stiffener: a given length within the
// web, else the full clear width.
double Stiffener_Length_Drawn(double l_st, const Column_Web &c) {
  const double full = c.d_c + 2.0 * c.s;
  // Zero or a length within 0.1 of the full width means full width. With 140 clear, 80 is drawn as
  // 80, while 0, 139.95 and 200 are drawn as 140.
  return l_st > 0.1 && l_st < full - 0.1 ? l_st : full;
}

// The flange width of a Gk 2 or Gk 3 column for view 1.
bool Catalogue_Column(const Profile_Record &p) {
  // Callers read b_fo from the profile only when this holds. Otherwise Gk 2 and Gk 3 build the
  // stiffened width from the web thickness and the stiffener plates.
  return p.type != 0 && p.profile_class != PROFILE_CLASS_PARAMETRIC;
}

// ---- Gk 1 ----

Column_Web Gk1_Column(const Gk1_Column_Web_Panel_Shear_Record *r) {
  return Column_Web_Of(r->d_c, r->t_fc, r->r_c, r->Web_Plate_Count, r->Web_Plate, r->a_s);
}

// The drawn length of the Gk 1 web plate.
double Gk1_Plate_Length(const Gk1_Column_Web_Panel_Shear_Record *r, const Column_Web &c) {
  // A given length wins. Between stiffeners the plate fills the clear gap less one weld leg at
  // each end: d_st = 300, thickness 10 and leg 7.07 give 275.9. Without stiffeners it runs one
  // root zone past the column depth at both ends.
  if (c.l_s > 0.01) return c.l_s;
  if (r->Stiffeners_Present) return r->d_st - r->Stiffener_Plate.t - 2.0 * c.w;
  return c.h + 2.0 * c.s;
}

// ---- Gk 2 ----

struct Gk2_Zones {
  // One of the GK2_ connection kinds. It decides how the other members are formed, and u and t_a
  // are zero for the kinds they do not apply to.
  int kind;
  double u;     // distance of the flange to the column end (welded only)
  double V;     // compression flange zone
  double V_u;   // the other flange's zone
  double o;     // offset of the beam end from the column face
  double g;     // flange weld leg
  double t_a;   // angle thickness (kind 2)
  double e2, H; // view-2 width and drawn height
};

Gk2_Zones Gk2_Zones_Of(const Gk2_Column_Web_Compression_Record *r, const Column_Web &c) {
  Gk2_Zones z;
  z.kind = r->Connection_Kind;
  z.u = z.kind == GK2_WELDED_FLANGE ? r->e_end : 0.0;
  // For a flange cleat the record's t_fb holds the angle thickness, and its a_b serves as the root
  // radius of the angle when the sketch is drawn.
  z.t_a = z.kind == GK2_FLANGE_CLEAT ? r->t_fb : 0.0;
  z.g = r->a_b * SQRT2;
  if (z.kind == GK2_FLANGE_CLEAT) {
    z.V = 1.4 * c.d_c + z.t_a;
    z.o = z.t_a / 2.0;
  } else {
    // The flange sits in the middle of its zone, so 2 u + t_fb puts its outer edge exactly u from
    // the column end. With u = 50 and t_fb = 12 the zone is 112, the flange centre lies 56 from
    // the end and its edge 50. Without an end distance a share of the web depth stands in.
    z.V = z.u >= 0.001 ? 2.0 * z.u + r->t_fb : 0.6 * c.d_c;
    z.o = z.kind == GK2_END_PLATE ? 1.2 * c.t_fc : 0.0;
  }
  z.V_u = z.kind == GK2_FLANGE_CLEAT ? z.V : 0.6 * c.d_c;
  double e3 = c.h;
  if (r->Stiffeners_Present)
    e3 = z.kind == GK2_FLANGE_CLEAT ? r->d_st - r->t_fb : r->d_st + r->t_fb;
  double e4 = e3;
  if (r->Stiffeners_Present) e4 = fmax(e4, (z.V + 0.6 * c.d_c) / 2.0 + r->d_st);
  if (c.n_s > 0) e4 = fmax(e4, (z.V + 0.6 * c.d_c) / 2.0 - r->t_fb + e3);
  // With this term governing, H equals V + d_st - 2 t_a, which brings the cleat stiffeners d_st
  // apart. For d_c = 100, t_a = 10 and d_st = 300, V is 150 and H is 140 + 290 = 430. The flange
  // centres lie at 75 and 355, and the stiffeners one t_a further out at 65 and 365.
  if (z.kind == GK2_FLANGE_CLEAT) e4 = fmax(e4, 1.4 * c.d_c + e3);
  z.H = fmax(e3, e4);
  // This must equal the column depth plus what the drawing puts to the right of it, since the
  // column is placed from e2 and the beam then has to end at x. The cleat has no flange weld leg
  // in its width.
  z.e2 = z.kind == GK2_FLANGE_CLEAT ? z.o + 0.8 * c.d_c + c.h : z.g + z.o + 0.8 * c.d_c + c.h;
  return z;
}

Column_Web Gk2_Column(const Gk2_Column_Web_Compression_Record *r) {
  return Column_Web_Of(r->d_c, r->t_fc, r->s_c, r->Web_Plate_Count, r->Web_Plate, r->a_s);
}

// ---- Gk 3 ----

struct Gk3_Zones {
  int bolted;
  double u; // distance of the flange to the column end (welded only)
  double V; // tension flange zone of the extents
  double o; // offset of the beam end from the column face
  double e2, e3, e4;
};

Column_Web Gk3_Column(const Gk3_Column_Web_Tension_Record *r) {
  return Column_Web_Of(r->d_c, r->t_fc, r->s_c, r->Web_Plate_Count, r->Web_Plate, r->a_s);
}

Gk3_Zones Gk3_Zones_Of(const Gk3_Column_Web_Tension_Record *r, const Column_Web &c) {
  Gk3_Zones z;
  z.bolted = r->Bolted != 0;
  // A bolted connection ignores the stored end distance, so the zone below falls back to the share
  // of the web depth.
  z.u = z.bolted ? 0.0 : r->Column_End_Distance;
  z.V = z.u >= 0.001 ? 2.0 * z.u + r->t_fb : 0.6 * c.d_c;
  z.o = z.bolted ? 1.2 * c.t_fc : 0.0;
  z.e3 = c.h;
  z.e2 = r->a_b * SQRT2 + c.h + fmax(0.6 * c.d_c, c.h) + z.o;
  z.e4 = c.h;
  // The height is chosen so that the flange centres end up h - t_fb apart once half of each zone
  // is taken off, which makes the beam as deep as the column. With h = 300, t_fb = 10, V = 120 and
  // 0.6 d_c = 120, e4 is 410 and the centres are 290 apart.
  if (c.n_s > 0) z.e4 = fmax(z.e4, (z.V + 0.6 * c.d_c) / 2.0 + c.h - r->t_fb);
  return z;
}

} // namespace

void Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent(Gk1_Column_Web_Panel_Shear_Record *record,
                                                   double *e1, double *e2, double *e3, double *e4) {
  // A null record leaves the outputs untouched, so a caller has to check it before reading them.
  // Each output pointer may be null by itself.
  if (!record) return;
  const Column_Web c = Gk1_Column(record);
  const bool stiffened = record->Stiffeners_Present != 0, plated = c.n_s > 0;
  const double s = c.s, h = c.h, h_b = record->h_b;
  const double t_st = record->Stiffener_Plate.t, d_st = record->d_st;
  double width = 1.5 * h, height = h + 4.0 * s;
  // The beam stub is half the smaller of column and beam depth: h = 300 and h_b = 400 give a width
  // of 450.
  if (stiffened) width = h + 0.5 * fmin(h, h_b);
  if (plated && stiffened) {
    const double L = Gk1_Plate_Length(record, c);
    // The tallest of three stacks decides, each with a root zone at both ends: plate or beam
    // depth, the stiffeners measured over their outer faces, and the plate with its weld throats.
    height = fmax(2.0 * s + fmax(L, h_b), fmax(2.0 * s + t_st + d_st, L + 2.0 * s + 2.0 * c.a_s));
  } else if (plated) {
    const double L = Gk1_Plate_Length(record, c);
    height = fmax(2.0 * s + fmax(h, L), L + 2.0 * s + 2.0 * c.a_s);
  } else if (stiffened) {
    height = fmax(2.0 * s + fmax(h_b, d_st - t_st), 2.0 * s + t_st + d_st);
  }
  if (e1) *e1 = record->b_fc;
  if (e2) *e2 = width;
  if (e3) *e3 = h;
  if (e4) *e4 = height;
}

void Draw_Gk1_Column_Web_Panel_Shear_Sketch(Gk1_Column_Web_Panel_Shear_Record *record,
                                            FILE *document, double scale, double x, double y,
                                            double margin_x, double margin_y, int mode) {
  (void)document;
  if (!record || mode != 2) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  double e1, e2, e3, e4;
  Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent(record, &e1, &e2, &e3, &e4);
  // The negated comparison also stops on a width that is not a number, which e2 <= 0.1 would let
  // through.
  if (!(e2 > 0.1)) return;

  const Column_Web c = Gk1_Column(record);
  const bool stiffened = record->Stiffeners_Present != 0, plated = c.n_s > 0;
  // The left face lands on x - e2, and the beam takes up the remaining e2 - h between X_r and x.
  const double H = fmax(e3, e4), X_r = x - e2 + c.h, x_i = X_r - c.t_fc;
  const double y_m = y + H / 2.0;
  const double t_st = record->Stiffener_Plate.t, d_st = record->d_st;
  Draw_Column_Elevation(c, X_r, y, H, y + H + 0.3 * margin_y * scale, false);

  // The beam of its own depth between the stiffeners, else of the column's.
  const double H_b = stiffened ? record->h_b : c.h, t_b = stiffened ? record->t_fb : c.t_fc;
  Plot_Sketch_Rectangle(X_r, y_m - H_b / 2.0, x, y_m + H_b / 2.0, Sketch_Light_Blue,
                        Sketch_Fill_Weld, -1, Sketch_Line_Color);
  Plot_Sketch_Line(X_r, y_m - H_b / 2.0, X_r, y_m + H_b / 2.0, Sketch_Line_Color, 1);
  for (double edge : {H_b / 2.0, H_b / 2.0 - t_b}) {
    Plot_Sketch_Line(X_r, y_m - edge, x, y_m - edge, Sketch_Grey, 1);
    Plot_Sketch_Line(X_r, y_m + edge, x, y_m + edge, Sketch_Grey, 1);
  }

  const double L = plated ? Gk1_Plate_Length(record, c) : 0.0;
  // With stiffeners the line above the column is used for the stiffener length, so the plate width
  // is dimensioned at mid-height instead.
  if (plated)
    Draw_Web_Plate(c, X_r, y_m, L, !stiffened, true, stiffened ? y_m : y - margin_y * scale, scale);

  if (stiffened) {
    const double full = c.d_c + 2.0 * c.s;
    const double l = record->Stiffener_Plate.l > 0.1 ? fmin(record->Stiffener_Plate.l, full) : full;
    // A zone of 0 draws both stiffeners, any other value just the upper one. The spacing d_st is
    // dimensioned in both cases, because y_2 is computed regardless.
    const bool both = record->Stiffener_Zone == 0;
    const double y_1 = y_m - d_st / 2.0, y_2 = y_m + d_st / 2.0;
    Draw_Stiffener(x_i, y_1, t_st, l);
    if (both) Draw_Stiffener(x_i, y_2, t_st, l);
    Set_Sketch_Color(Sketch_Line_Color);
    const double x_t = x + margin_x * scale, x_d = x + 2.0 * margin_x * scale;
    Plot_Dimension(x_t, y_1 - t_st / 2.0, x_t, y_1 + t_st / 2.0, 0.1, -2);
    if (both) Plot_Dimension(x_t, y_2 - t_st / 2.0, x_t, y_2 + t_st / 2.0, 0.1, 2);
    Plot_Dimension(x_d, y_1, x_d, y_2, 0.1, 2);
    const double y_l = y - margin_y * scale;
    Plot_Dimension(x_i, y_l, x_i - l, y_l, 0.1, 2);
  }

  // The shear couple at the upper right and lower left corner of the panel.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  // The lower bound grows with the scale, so the arrows keep a readable size on the page when the
  // column is small.
  const double L_a = fmax(0.25 * c.d_c, 0.6 * scale);
  const double x_c = x_i - c.s - c.d_c / 2.0;
  double x1 = x_i - c.s - L_a / 2.0, x2 = x_i - c.s - c.d_c + L_a / 2.0;
  // The arrows start on the flange centreline and move inwards by the stiffener thickness to stay
  // clear of the stiffener.
  double y1 = y_m - H_b / 2.0 + t_b / 2.0 + (stiffened ? t_st : 0.0);
  double y2 = y_m + H_b / 2.0 - t_b / 2.0 - (stiffened ? t_st : 0.0);
  if (plated) {
    x1 = x_c + c.b_s / 2.0 - L_a / 2.0;
    x2 = x_c - c.b_s / 2.0 + L_a / 2.0;
    // If the plate reaches far enough past the beam, the arrows stay on the flange centrelines;
    // otherwise they are pulled inside the plate ends. With H_b = 300 and L_a = 50, a plate of 400
    // keeps the centrelines, while one of 276 puts y1 at y_m - 138 + 25.
    if (H_b + L_a < L) {
      y1 = y_m - H_b / 2.0 + t_b / 2.0;
      y2 = y_m + H_b / 2.0 - t_b / 2.0;
    } else {
      y1 = y_m - L / 2.0 + L_a / 2.0;
      y2 = y_m + L / 2.0 - L_a / 2.0;
    }
  }
  // The upper pair points left and up, the lower pair right and down. Equal lengths and opposite
  // senses make the two corners a couple, so a change of sign in one pair needs the same in the
  // other.
  Component_Sketch_Arrow_Horizontal(x1, x1 - L_a, y1, "");
  Component_Sketch_Arrow_Vertical(x1, y1 + L_a / 2.0, y1 + L_a / 2.0 + L_a, "");
  Component_Sketch_Arrow_Label(x1, y1 + L_a / 2.0 - 0.2 * scale, "Vwp");
  Component_Sketch_Arrow_Horizontal(x2, x2 + L_a, y2, "");
  Component_Sketch_Arrow_Vertical(x2, y2 - L_a / 2.0, y2 - L_a / 2.0 - L_a, "");
  Component_Sketch_Arrow_Label(x2, y2 - L_a / 2.0 + 0.2 * scale, "Vwp");
  Set_Sketch_Color(Sketch_Line_Color);
}

void Calc_Gk2_Column_Web_Compression_Sketch_Extent(Gk2_Column_Web_Compression_Record *record,
                                                   double *e1, double *e2, double *e3, double *e4) {
  if (!record) return;
  const Column_Web c = Gk2_Column(record);
  const Gk2_Zones z = Gk2_Zones_Of(record, c);
  double width = c.d_c;
  if (Catalogue_Column(record->Column_Profile))
    width = record->Column_Profile.b_fo;
  else if (record->Stiffeners_Present)
    width = record->t_wc + 5.0 + 2.0 * record->Stiffener_Plate.b;
  double height = c.h;
  // Repeats the e3 of Gk2_Zones_Of, which is not handed back in the zones. The two must change
  // together, or the height reported here no longer matches the one behind z.H.
  if (record->Stiffeners_Present)
    height = z.kind == GK2_FLANGE_CLEAT ? record->d_st - record->t_fb : record->d_st + record->t_fb;
  if (e1) *e1 = width;
  if (e2) *e2 = z.e2;
  if (e3) *e3 = height;
  if (e4) *e4 = z.H;
}

void Draw_Gk2_Column_Web_Compression_Sketch(Gk2_Column_Web_Compression_Record *record,
                                            FILE *document, double scale, double x, double y,
                                            double margin_x, double margin_y, int mode) {
  if (!record || mode != 2) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  double e1, e2, e3, e4;
  Calc_Gk2_Column_Web_Compression_Sketch_Extent(record, &e1, &e2, &e3, &e4);
  if (!(e2 > 0.1)) return;

  const Column_Web c = Gk2_Column(record);
  const Gk2_Zones z = Gk2_Zones_Of(record, c);
  const bool stiffened = record->Stiffeners_Present != 0;
  const double H = fmax(e3, e4), X_r = x - e2 + c.h, x_i = X_r - c.t_fc;
  const double t_fb = record->t_fb, a_b = record->a_b, d_c = c.d_c;
  Draw_Column_Elevation(c, X_r, y, H, y + H + margin_y * scale, true);

  // With stiffeners the two flange zones leave the stiffeners d_st apart
  // about the mid-height.
  double V = z.V, V_u = z.V_u;
  // For H = 500 and d_st = 300 both zones become 200, which puts the flange centres at y + 100 and
  // y + 400. Cleats keep their own zones, since their stiffeners line up with the angle legs and
  // not with y_f and y_u.
  if (stiffened && z.kind != GK2_FLANGE_CLEAT) V = V_u = H - record->d_st;
  const double y_f = y + H - V / 2.0, y_u = y + V_u / 2.0;
  // A given end distance makes the lower edge a real column end, so the open elevation is closed
  // there.
  if (z.u > 0.001)
    Plot_Sketch_Line(x_i - 2.0 * c.s - d_c - c.t_fc, y + H, X_r, y + H, Sketch_Line_Color, 1);

  const double x_dim = x + margin_x * scale;
  if (z.kind != GK2_FLANGE_CLEAT) {
    // The terms added to X_r are those of z.e2, so X_e comes out at x.
    const double X_b = X_r + z.o, X_e = X_b + z.g + 0.8 * d_c;
    const double y_1 = y_f - t_fb / 2.0, y_2 = y_f + t_fb / 2.0;
    const double y_3 = y_u - t_fb / 2.0, y_4 = y_u + t_fb / 2.0;
    Plot_Sketch_Rectangle(X_b, y_1, X_e, y_2, Sketch_Blue, Sketch_Fill_Section, -1,
                          Sketch_Line_Color);
    Plot_Sketch_Rectangle(X_b, y_4, X_e, y_1, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                          Sketch_Line_Color);
    Plot_Sketch_Rectangle(X_b, y_3, X_e, y_4, Sketch_Blue, Sketch_Fill_Section, -1,
                          Sketch_Line_Color);
    for (double edge : {y_1, y_2, y_3, y_4})
      Plot_Sketch_Line(X_b, edge, X_e, edge, Sketch_Line_Color, 1);
    Plot_Sketch_Line(X_b, y_3, X_b, y_2, Sketch_Line_Color, 1);
    if (a_b > 0.1) {
      // The corner number says which quadrant the weld fills, seen from its point: 0 up and right,
      // 1 up and left, 2 down and left, 3 down and right. The weld symbols take the same numbers
      // and sit half a leg into that quadrant.
      Plot_Sketch_Fillet_Weld(X_b, y_1, z.g, 0, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Fillet_Weld(X_b, y_2, z.g, 3, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Weld_Symbol_Single(X_b + z.g / 2.0, y_1 - z.g / 2.0, a_b, 0, scale, -1, 1,
                                     Sketch_Line_Color);
      Plot_Sketch_Weld_Symbol_Single(X_b + z.g / 2.0, y_2 + z.g / 2.0, a_b, 3, scale, -1, 1,
                                     Sketch_Line_Color);
    }
    if (z.kind == GK2_END_PLATE) {
      const double s_p = record->s_p;
      const double y_t = y + 0.3 * d_c - (2.0 * a_b + t_fb / 2.0);
      // The plate extends below the flange at least as far as the dashed spread lines need at the
      // column face, or by two weld throats if that is more.
      const double y_b = y_f + t_fb / 2.0 + fmax(s_p / 2.0 + z.g, 2.0 * a_b);
      Plot_Sketch_Rectangle(X_r, y_t, X_b, y_b, Sketch_Slate, Sketch_Fill_Weld, 1,
                            Sketch_Line_Color);
      Dash_On();
      for (double sign : {-1.0, 1.0}) {
        // The spread starts at the weld toes on the beam side and widens by s_p / 2 on each side
        // through the plate. With t_fb = 12, a leg of 7.07 and s_p = 40 the band grows from 26.1
        // to 66.1 at the column face.
        Plot_Sketch_Line(X_b, y_f + sign * (t_fb / 2.0 + z.g), X_r,
                         y_f + sign * (t_fb / 2.0 + z.g + s_p / 2.0), Sketch_Line_Color, 2);
      }
      Dash_Off();
      Set_Sketch_Color(Sketch_Line_Color);
      Plot_Dimension(x_dim, y_1 - (s_p / 2.0 + z.g), x_dim, y_1, 0.1, -2);
    }
  } else {
    // Two angles with their corners on the column face.
    const double t_a = z.t_a, r_a = a_b;
    Profile_Record angle;
    Init_Profile_Record(&angle);
    angle.profile_class = PROFILE_CLASS_PARAMETRIC;
    angle.type = PROFILE_TYPE_ANGLE;
    angle.rolled = 1;
    angle.h = 0.6 * d_c;
    angle.b_fo = 0.6 * d_c;
    angle.t_w = t_a;
    angle.t_fo = t_a;
    angle.r_o = r_a;
    Profile_Sketch_Params params;
    Clear_Profile_Sketch_Params(&params);
    params.origin_x = X_r;
    params.scale = scale;
    params.fill_slot = Sketch_Slate;
    params.outline_width = 1;
    params.outline_slot = Sketch_Line_Color;
    // The parameters hold the profile by address, so both angles are locals that live until their
    // section is drawn. They differ in position and flip alone: the lower one is mirrored so that
    // the pair is symmetric.
    Profile_Record lower = angle, upper = angle;
    params.profile = &lower;
    params.origin_y = y_f + t_a / 2.0;
    params.flip_y = 1;
    Plot_Sketch_Profile_Section(&params, document, 0, 0, 0);
    Plot_Sketch_Weld_Symbol_Single(X_r + t_a + r_a / 4.0, y_f + 1.5 * t_a + r_a / 4.0, r_a, 3,
                                   scale, -1, 1, Sketch_Line_Color);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Dimension(x_dim, y_f + t_a / 2.0, x_dim, y_f + 1.5 * t_a, 0.1, 2);
    params.profile = &upper;
    params.origin_y = y + V / 2.0 - t_a / 2.0;
    params.flip_y = 0;
    Plot_Sketch_Profile_Section(&params, document, 0, 0, 0);
  }
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Dimension(x_dim, y_f - t_fb / 2.0, x_dim, y_f + t_fb / 2.0, 0.1, -2);
  if (z.u > 0.001) Plot_Dimension(x_dim, y_f + t_fb / 2.0, x_dim, y + H, 0.1, 2);

  if (c.n_s > 0) {
    double L = z.kind == GK2_FLANGE_CLEAT ? c.h + (z.V + z.V) / 4.0 : c.h + (0.6 * d_c + z.V) / 4.0;
    // The order sets the priority: the stiffened gap replaces the default length, and a given
    // length replaces both, provided EC3_NAD_Version is not 0.
    if (stiffened) L = record->d_st - record->Stiffener_Plate.t - 2.0 * c.w;
    if (EC3_NAD_Version != 0 && c.l_s > 0.01) L = c.l_s;
    const double l_st = record->Stiffener_Plate.l;
    // A stored length of 0 means full width and so does not count as short. Beside full-width
    // stiffeners the plate keeps its welds above and below; with short ones or none, a plate wider
    // than d_c grows by the welds instead.
    const bool short_stiffener = l_st >= 0.1 && l_st <= c.d_c + 2.0 * c.s - 0.1;
    Draw_Web_Plate(c, X_r, y + H / 2.0, L, !stiffened || short_stiffener, true,
                   stiffened ? y + H / 2.0 : y - margin_y * scale, scale);
  }

  if (stiffened) {
    const double t_st = record->Stiffener_Plate.t, a_st = record->a_st;
    const double l = Stiffener_Length_Drawn(record->Stiffener_Plate.l, c);
    // The angle leg lies between t_a / 2 and 1.5 t_a beyond y_f, so its centre is at y_f + t_a,
    // and the stiffener is set on that line. The upper one mirrors this.
    const double y_1 = z.kind == GK2_FLANGE_CLEAT ? y_f + z.t_a : y_f;
    const double y_2 = z.kind == GK2_FLANGE_CLEAT ? y_u - z.t_a : y_u;
    Draw_Stiffener(x_i, y_1, t_st, l);
    Draw_Stiffener(x_i, y_2, t_st, l);
    // A throat that reaches the stiffener thickness counts as a butt weld, so neither the fillets
    // nor their symbol are drawn.
    if (a_st > 0.1 && a_st < t_st - 0.001) {
      const double g_st = a_st * SQRT2, y_lo = y_1 + t_st / 2.0, y_up = y_1 - t_st / 2.0;
      Plot_Sketch_Fillet_Weld(x_i, y_lo, g_st, 2, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Fillet_Weld(x_i, y_up, g_st, 1, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Weld_Symbol_Double(x_i - g_st / 2.0, y_lo + g_st / 2.0, a_st, 2, scale, -1, 1,
                                     Sketch_Line_Color);
    }
    Set_Sketch_Color(Sketch_Line_Color);
    const double x_t = X_r - 0.75 * c.h;
    Plot_Dimension(x_t, y_1 - t_st / 2.0, x_t, y_1 + t_st / 2.0, 0.1, -2);
    const double x_d = x + 2.0 * margin_x * scale;
    Plot_Dimension(x_d, y_2, x_d, y_2 + record->d_st, 0.1, 2);
    const double l_st = record->Stiffener_Plate.l;
    if (l_st > 0.1 && l_st < c.d_c + c.s - 0.1) {
      const double y_l = y - margin_y * scale;
      Plot_Dimension(x_i, y_l, x_i - l, y_l, 0.1, 2);
    }
  }

  // The flange force into the column face and against the web.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  const double L_a = fmax(0.6 * scale, 0.2 * d_c);
  double s_f = c.s, y_F = y_f;
  // On a cleat the force acts in the middle of the angle leg, and the outer arrow has to clear the
  // leg thickness and the root radius.
  if (z.kind == GK2_FLANGE_CLEAT) {
    s_f = z.t_a + a_b;
    y_F += z.t_a;
  }
  // Both arrows point at the right flange: the outer one leftwards from the beam, the inner one
  // rightwards from the web, which shows compression.
  Component_Sketch_Arrow_Horizontal(X_r + s_f, X_r + s_f + L_a, y_F, "");
  Component_Sketch_Arrow_Horizontal(x_i, x_i - L_a, y_F, "");
  Component_Sketch_Arrow_Label(x_i - L_a - 0.2 * scale, y_F, "Fc");
  Set_Sketch_Color(Sketch_Line_Color);
}

void Calc_Gk3_Column_Web_Tension_Sketch_Extent(Gk3_Column_Web_Tension_Record *record, double *e1,
                                               double *e2, double *e3, double *e4) {
  if (!record) return;
  const Column_Web c = Gk3_Column(record);
  const Gk3_Zones z = Gk3_Zones_Of(record, c);
  double width = 1.3 * c.d_c;
  if (record->Stiffeners_Present) {
    width = Catalogue_Column(record->Column_Profile)
                ? record->Column_Profile.b_fo
                : 2.0 * (record->Stiffener_Plate.b + record->a_st) + record->t_wc;
  }
  if (e1) *e1 = width;
  if (e2) *e2 = z.e2;
  if (e3) *e3 = z.e3;
  if (e4) *e4 = z.e4;
}

void Draw_Gk3_Column_Web_Tension_Sketch(Gk3_Column_Web_Tension_Record *record, FILE *document,
                                        double scale, double x, double y, double margin_x,
                                        double margin_y, int mode) {
  (void)document;
  if (!record || mode != 2) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  double e1, e2, e3, e4;
  Calc_Gk3_Column_Web_Tension_Sketch_Extent(record, &e1, &e2, &e3, &e4);
  if (!(e2 > 0.1)) return;

  const Column_Web c = Gk3_Column(record);
  const Gk3_Zones z = Gk3_Zones_Of(record, c);
  const bool stiffened = record->Stiffeners_Present != 0;
  const double H = fmax(e3, e4), X_r = x - e2 + c.h, x_i = X_r - c.t_fc;
  const double t_fb = record->t_fb, a_b = record->a_b, d_c = c.d_c;
  Draw_Column_Elevation(c, X_r, y, H, y + H + margin_y * scale, true);

  // The tension flange at the top, the compression flange at the bottom.
  const double V = stiffened ? t_fb + H - c.h : z.V;
  const double V_c = stiffened ? t_fb + H - c.h : 0.6 * d_c;
  const double y_f = y + V / 2.0, y_c = y + H - V_c / 2.0;
  if (!z.bolted && z.u > 0.001)
    Plot_Sketch_Line(x_i - 2.0 * c.s - d_c - c.t_fc, y, X_r, y, Sketch_Line_Color, 1);

  const double g = a_b * SQRT2;
  // Uses the same terms as z.e2, so the beam ends at x here too.
  const double X_b = X_r + z.o, X_e = X_b + fmax(c.h, 0.6 * d_c) + g;
  const double y_1 = y_f - t_fb / 2.0, y_2 = y_f + t_fb / 2.0;
  const double y_3 = y_c - t_fb / 2.0, y_4 = y_c + t_fb / 2.0;
  if (z.bolted) {
    Plot_Sketch_Rectangle(X_r, y_f - (2.0 * a_b + t_fb / 2.0), X_b, y_c + (2.0 * a_b + t_fb / 2.0),
                          Sketch_Slate, Sketch_Fill_Weld, 1, Sketch_Line_Color);
  }
  Plot_Sketch_Rectangle(X_b, y_1, X_e, y_2, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(X_b, y_2, X_e, y_3, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(X_b, y_3, X_e, y_4, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  for (double edge : {y_1, y_2, y_3, y_4})
    Plot_Sketch_Line(X_b, edge, X_e, edge, Sketch_Line_Color, 1);
  Plot_Sketch_Line(X_b, y_1, X_b, y_4, Sketch_Line_Color, 1);
  if (a_b > 0.1) {
    // With a throat of the flange thickness or more the fillet triangles are left out, while the
    // symbol with a_b is still drawn.
    if (a_b < t_fb - 0.001) {
      Plot_Sketch_Fillet_Weld(X_b, y_1, g, 0, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Fillet_Weld(X_b, y_2, g, 3, Sketch_Grey, 1, Sketch_Line_Color);
    }
    Plot_Sketch_Weld_Symbol_Double(X_b + g / 2.0, y_2 + g / 2.0, a_b, 3, scale, -1, 1,
                                   Sketch_Line_Color);
  }
  Set_Sketch_Color(Sketch_Line_Color);
  const double x_dim = x + margin_x * scale;
  Plot_Dimension(x_dim, y_1, x_dim, y_2, 0.1, 2);
  if (!z.bolted && z.u > 0.001) Plot_Dimension(x_dim, y, x_dim, y_1, 0.1, 0);

  if (c.n_s > 0) {
    const double t_st = record->Stiffener_Plate.t;
    double L = c.h + (z.V + 0.6 * d_c) / 4.0;
    if (!z.bolted && z.u > 0.001 && c.l_s > 0.01) L = c.l_s;
    // Set last, so it overrides a given length. The stiffeners sit on the flange centres h - t_fb
    // apart, and taking off one stiffener thickness and two weld legs leaves the clear gap for the
    // plate.
    if (stiffened) L = c.h - 2.0 * c.w - t_st - t_fb;
    const double l_st = record->Stiffener_Plate.l;
    const bool short_stiffener = l_st >= 0.1 && l_st <= c.d_c + 2.0 * c.s - 0.1;
    Draw_Web_Plate(c, X_r, y + H / 2.0, L, !stiffened || short_stiffener, false,
                   stiffened ? y + H / 2.0 : y - margin_y * scale, scale);
  }

  if (stiffened) {
    const double t_st = record->Stiffener_Plate.t, a_st = record->a_st;
    const double l_st = record->Stiffener_Plate.l;
    const double l = Stiffener_Length_Drawn(l_st, c);
    Draw_Stiffener(x_i, y_c, t_st, l);
    Draw_Stiffener(x_i, y_f, t_st, l);
    if (a_st > 0.1) {
      const double g_st = a_st * SQRT2, y_lo = y_f + t_st / 2.0, y_up = y_f - t_st / 2.0;
      Plot_Sketch_Fillet_Weld(x_i, y_lo, g_st, 2, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Fillet_Weld(x_i, y_up, g_st, 1, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Weld_Symbol_Double(x_i - g_st / 2.0, y_up - g_st / 2.0, a_st, 1, scale, -1, 1,
                                     Sketch_Line_Color);
      // Only a stiffener across the full clear width meets the left flange, so only then does its
      // far end get fillets. A short one ends free in the web.
      if (l_st < 0.1 || l_st > c.d_c + 2.0 * c.s - 0.01) {
        Plot_Sketch_Fillet_Weld(x_i - l, y_lo, g_st, 3, Sketch_Grey, 1, Sketch_Line_Color);
        Plot_Sketch_Fillet_Weld(x_i - l, y_up, g_st, 0, Sketch_Grey, 1, Sketch_Line_Color);
      }
      Plot_Sketch_Weld_Symbol_Double(x_i - 0.7 * l, y_up, a_st, 1, scale, -1, 1, Sketch_Line_Color);
    }
    Set_Sketch_Color(Sketch_Line_Color);
    const double x_t = X_r - c.h / 2.0;
    Plot_Dimension(x_t, y_f - t_st / 2.0, x_t, y_f + t_st / 2.0, 0.1, -2);
    if (l_st > 0.1 && l_st < c.d_c + c.s - 0.1) {
      const double y_l = y - margin_y * scale;
      Plot_Dimension(x_i, y_l, x_i - l, y_l, 0.1, 2);
    }
  }

  // The flange's pull on the web, against the column face.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  const double L_a = fmax(0.6 * scale, 0.2 * d_c);
  // Both arrows point away from the right flange, the inner one into the web and the outer one
  // towards the beam, which shows tension. Tip and tail are the reverse of the Gk 2 pair.
  Component_Sketch_Arrow_Horizontal(x_i - L_a, x_i, y_f, "");
  Component_Sketch_Arrow_Label(x_i - L_a - 0.2 * scale, y_f, "Ft");
  Component_Sketch_Arrow_Horizontal(X_r + c.s + L_a, X_r + c.s, y_f, "");
  Set_Sketch_Color(Sketch_Line_Color);
}
