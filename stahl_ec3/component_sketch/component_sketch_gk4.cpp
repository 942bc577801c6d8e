// The sketch of the column flange in bending: the column flange and web
// zone from the side, the welded beam flange, the end plate or the flange
// angle on the right with the bolt rows, backing plates and stiffeners,
// the dimensions and the T-stub force.
#include <cmath>
#include <cstdio>

#include "material/bolt.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_arrows.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Lays out and plots a column flange seen from the side with a beam welded to it or bolted on by
// an end plate or a flange angle. One layout function turns the record into the sizes needed; Calc
// hands out its extents and Draw calls it again for the positions, so the two cannot drift apart.
// Draw then works from back to front: column, beam, plate or angle, bolts, stiffeners, welds and
// the force. The picture is centred on x, and y grows downwards from the top. Distances missing
// from the record get drawn defaults but are left without a dimension.
const double SQRT2 = 1.4142135623730951;

// The set-up values that the extents and the drawing share.
struct Gk4_Layout {
  // n is the clamped row count and may be 0; kind is compared with the GK4_ connection constants.
  int kind, n;
  double e;          // bolt width across corners
  double d_c;        // drawn web depth d_c'
  double sum_p;      // sum of the row spacings
  double g;          // welded: room above and below the beam
  double o;          // first row (welded: the beam's top) below the drawing's top
  double t_band;     // thickness of the flange band t'
  double shift;      // the drawing starts lower for a stiffener above the column's end
  double u;          // first row to the middle of the beam flange
  double t_ep_front; // plate in front of the column flange
  double L_a;        // leg length of the flange angle
  double L_b;        // drawn beam length
  double D;          // drawn beam depth
  double l;          // end plate length
  // Width, the larger flange or plate width, and height of the whole sketch in model millimetres.
  double e1, e2, e3;
};

// Keeps the count within 0..GK4_MAX_ROWS, since it bounds the loops over the row spacings and the
// bolts of each row.
int Row_Count(const Gk4_Column_Flange_Bending_Record *r) {
  return r->Row_Count < 0 ? 0 : (r->Row_Count > GK4_MAX_ROWS ? GK4_MAX_ROWS : r->Row_Count);
}

// Changes nothing in the record, so repeated calls give equal results. The welded kind returns
// early, because it has no bolt rows and takes its room from welds and stiffeners.
Gk4_Layout Gk4_Sketch_Layout(const Gk4_Column_Flange_Bending_Record *r) {
  // Starts from zeros. sum_p is added up from this, and fields that a kind does not set, such as
  // t_ep_front for a welded beam, rely on it.
  Gk4_Layout g = Gk4_Layout();
  g.kind = r->Connection_Kind;
  g.n = Row_Count(r);
  g.e = r->Bolt.e;
  const double t_fc = r->Column_Flange.t, s_c = r->s, t_ep = r->t_ep;
  const double t_fb = r->Beam_Flange.t, b_fb = r->Beam_Flange.b;
  const bool stiffened = r->Stiffeners_Present != 0;
  // A given web depth wins. Otherwise a bolted sketch takes the larger of 5 t_ep and 8 s_c, for
  // t_ep = 40 and s_c = 20 that is max(200, 160) = 200.
  if (r->d_c > 0.01)
    g.d_c = r->d_c;
  else
    g.d_c = g.kind == GK4_WELDED ? fmax(8.0 * s_c, 0.0) : fmax(5.0 * t_ep, 8.0 * s_c);
  // n rows have n - 1 spacings, so no row or a single row adds nothing.
  for (int i = 0; i + 1 < g.n; ++i) g.sum_p += r->p[i];

  if (g.kind == GK4_WELDED) {
    g.g = fmax(2.0 * r->a_f, 2.0 * t_fc);
    if (stiffened) {
      const double t_st = r->Stiffener_Plate.t;
      // A throat that is not thinner than the stiffener is not drawn as a fillet, so it needs no
      // room either.
      const double a_st = r->a_st < t_st - 0.001 ? r->a_st : 0.0;
      // The stiffener is centred on the beam flange and sticks out by half the difference in
      // thickness, plus its weld. With t_st = 20, t_fb = 10 and a_st = 5 this asks for 5 + 10 =
      // 15.
      g.g = fmax(g.g, (t_st - t_fb) / 2.0 + 2.0 * a_st);
    }
    // The beam is drawn only as deep as its flange is wide, which keeps the sketch compact.
    g.D = b_fb;
    g.o = g.g;
    g.t_band = t_fb;
    g.L_b = g.d_c;
    // The depth d_c counts twice, once for the column web and once for the beam, whose drawn
    // length equals it.
    g.e1 = t_fc + s_c + 2.0 * g.d_c;
    g.e2 = fmax(r->Column_Flange.b, b_fb);
    g.e3 = g.D + 2.0 * g.g;
    return g;
  }

  const double e_1s = r->e_1c, e = g.e;
  g.u = r->e_fb;
  // Without a given end distance the first row starts 2 e down, and lower still when the flange
  // lies above it. With e = 30 and u = -40 the row is at 100 and the flange middle at 60, inside
  // the drawing.
  g.o = e_1s > 0.001 ? e_1s : 2.0 * e + fmax(-g.u, 0.0);
  g.t_band = stiffened ? r->Stiffener_Plate.t : t_fc;
  // Tests whether the first stiffener would lie above the column's end. With e_1c = 40 and an
  // offset of -60 it is 20 too high, so the column starts 40 lower and the stiffener lands 20
  // below the drawing's top.
  if (stiffened && e_1s > 0.001 && e_1s + r->Stiffener_Offset < -0.001)
    g.shift = 2.0 * fabs(e_1s + r->Stiffener_Offset);
  if (g.kind == GK4_FLANGE_CLEAT) {
    g.L_a = g.o / 2.0 + 2.0 * e;
    // The angle's legs are at least ten times their thickness.
    if (10.0 * t_ep > g.L_a) {
      g.L_a = 10.0 * t_ep;
      // Moves the first row down so that the longer leg ends at the drawing's top. With t_ep = 12
      // and e = 20 the leg is 120 and o becomes 80; the flange top is 40 below the row, and 80 +
      // 40 = 120. A given end distance is left alone.
      if (e_1s < 0.001) g.o = 10.0 * t_ep + g.t_band / 2.0 - (g.t_band / 2.0 + 2.0 * e);
    }
    g.L_b = 3.0 * s_c + g.L_a;
    // The flange line lies t'/2 + 2 e below the first row.
    g.u = g.t_band / 2.0 + 2.0 * e;
    // Uses the leg length, so it has to come after the adjustment of L_a.
    g.e1 = t_fc + s_c + 3.0 * s_c + g.L_a + g.d_c;
  } else {
    g.t_ep_front = t_ep;
    g.L_b = g.d_c;
    g.e1 = t_fc + s_c + t_ep + 2.0 * g.d_c;
  }
  // Deep enough for the last bolt row plus e to stay above the lower flange band. A positive u
  // shortens this, as the beam then starts further below the first row.
  g.D = fmax(b_fb, e + g.t_band - g.u + g.sum_p);
  // Keeps the middles of the two flange bands at least the sum of the stiffener spacings apart.
  if (stiffened) g.D = fmax(g.D, g.t_band + r->Sum_p_st);
  // The plate must cover the beam as well as the rows with e beyond the outer ones, so the longer
  // of the two lengths holds.
  g.l = fmax(g.D + fmax(g.u + e - g.t_band / 2.0, 0.0), 2.0 * e + g.sum_p);
  g.e2 = fmax(r->b_ep, r->Column_Flange.b);
  // Takes the lower of beam bottom and last row, both measured from the column's top, and adds e
  // below and the shift above.
  g.e3 = fmax(g.D - g.t_band / 2.0 + g.u + g.o, e + g.o + g.sum_p) + e + g.shift;
  return g;
}

// 1 when row i has bolts to draw: rows of two or four bolts, and with four
// bolts per row not the inner pair of a four-bolt row.
bool Row_Drawn(const Gk4_Column_Flange_Bending_Record *r, int i) {
  // Any other bolt count, 0 included, hides the row's bolts; the row still keeps its place in the
  // spacing.
  const int bolts = r->Row_Bolts[i];
  if (bolts != 2 && bolts != 4) return false;
  if (r->Bolts_Per_Row == 4 && bolts == 2 && r->Row_Inner_Pair[i]) return false;
  return true;
}

} // namespace

// Reports the height twice, as e3 and e4, and skips null targets. A null record leaves the outputs
// unchanged.
void Calc_Gk4_Column_Flange_Bending_Sketch_Extent(Gk4_Column_Flange_Bending_Record *record,
                                                  double *e1, double *e2, double *e3, double *e4) {
  if (!record) return;
  const Gk4_Layout g = Gk4_Sketch_Layout(record);
  if (e1) *e1 = g.e1;
  if (e2) *e2 = g.e2;
  if (e3) *e3 = g.e3;
  if (e4) *e4 = g.e3;
}

void Draw_Gk4_Column_Flange_Bending_Sketch(Gk4_Column_Flange_Bending_Record *record, FILE *document,
                                           double scale, double x, double y, double margin_x,
                                           double margin_y, int mode) {
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  // These need no start values: the record is known to be there and four targets are passed, so
  // Calc fills each one.
  double w1, w2, h1, h2;
  Calc_Gk4_Column_Flange_Bending_Sketch_Extent(record, &w1, &w2, &h1, &h2);
  // In this negated form a NaN width also ends the drawing.
  if (!(w1 > 0.1)) return;

  const Gk4_Layout g = Gk4_Sketch_Layout(record);
  const Bolt_Record &b = record->Bolt;
  const bool welded = g.kind == GK4_WELDED, stiffened = record->Stiffeners_Present != 0;
  const double W = w1, x_l = x - W / 2.0;
  const double t_fc = record->Column_Flange.t, s_c = record->s, t_ep = record->t_ep;
  const double t_fb = record->Beam_Flange.t, e = g.e, t_b = g.t_band;
  // Going right from the sketch's edge come web depth, root zone and flange. x_f is the flange's
  // front face towards the beam, x_c its back face towards the web.
  const double x_f = x_l + g.d_c + s_c + t_fc, x_c = x_f - t_fc;
  // The shift moves the column's top but not y_H, because the height from Calc already contains
  // it.
  const double y_0 = y + g.shift, y_H = y + fmax(h1, h2);
  const double y_1 = y_0 + g.o; // first row; welded: the beam's top
  // The middle of the upper flange band. For bolted kinds it is reached from the first row by the
  // signed distance u, for a welded beam by half the band from its top.
  const double y_fl = welded ? y_1 + t_b / 2.0 : y_1 + g.u;

  // 1. The column flange and web zone with the dashed root line.
  Plot_Sketch_Rectangle(x_c, y_0, x_f, y_H, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(x_l, y_0, x_c, y_H, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_f, y_0, x_f, y_H, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_c, y_0, x_c, y_H, Sketch_Line_Color, 1);
  // The column's end gets a line only when an end distance is given; otherwise the column is meant
  // to run on upwards.
  if (!welded && record->e_1c > 0.1) Plot_Sketch_Line(x_l, y_0, x_f, y_0, Sketch_Line_Color, 1);
  // Written straight to the graphic file to switch the dash pattern on. The matching write after
  // the line ends it, or what follows would be dashed too.
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  Plot_Sketch_Line(x_c - s_c, y_0, x_c - s_c, y_H, Sketch_Blue, 1);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);

  // 2. Flange, root zone, web depth and plate under the column.
  Set_Sketch_Color(Sketch_Line_Color);
  const double y_d = y_H + margin_y * scale;
  const bool plate_shown = !welded && t_ep > 0.1;
  // The last argument changes when a plate dimension follows directly on the right.
  Plot_Dimension(x_f, y_d, x_c, y_d, 0.1, plate_shown ? 0 : -2);
  if (welded) {
    Plot_Dimension(x_c, y_d, x_c - s_c, y_d, 0.1, record->d_c > 0.1 ? 0 : 2);
    // A web depth taken from the default is drawn but not dimensioned, as its number would not
    // come from the record.
    if (record->d_c > 0.1) Plot_Dimension(x_c - s_c, y_d, x_c - s_c - record->d_c, y_d, 0.1, 2);
  } else {
    Plot_Dimension(x_c, y_d, x_c - s_c, y_d, 0.1, 2);
    if (plate_shown) Plot_Dimension(x_f + t_ep, y_d, x_f, y_d, 0.1, -2);
  }

  // 3. The beam with both flange bands.
  const double x_b = g.kind == GK4_FLANGE_CLEAT ? x_f + s_c : x_f + g.t_ep_front;
  // For an angle the beam starts s_c clear of the column, otherwise at the front of the plate. A
  // welded beam has t_ep_front = 0 and touches the flange.
  const double x_e = x_b + g.L_b;
  const double y_t = y_fl - t_b / 2.0, y_w = y_fl + t_b / 2.0;
  // The lower band has the same thickness as the upper one and ends at the full drawn depth D.
  const double y_lt = y_t + g.D - t_b, y_lb = y_t + g.D;
  Plot_Sketch_Rectangle(x_b, y_t, x_e, y_w, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(x_b, y_w, x_e, y_lt, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(x_b, y_lt, x_e, y_lb, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_b, y_t, x_e, y_t, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_b, y_w, x_e, y_w, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_b, y_lt, x_e, y_lt, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_b, y_lb, x_e, y_lb, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_b, y_t, x_b, y_lb, Sketch_Line_Color, 1);

  // 4. The end plate, or the angle on the flange band.
  if (g.kind == GK4_END_PLATE) {
    // The plate starts e above the first row, or at the beam's top if that is higher. The length l
    // was chosen for the same two cases, so its lower end fits as well.
    const double y_p = fmin(y_1 - e, y_t);
    Plot_Sketch_Rectangle(x_f, y_p, x_f + t_ep, y_p + g.l, Sketch_Slate, Sketch_Fill_Weld, 1,
                          Sketch_Line_Color);
  } else if (g.kind == GK4_FLANGE_CLEAT) {
    Profile_Record angle;
    // The angle is no profile of the record but is made up here with equal legs L_a and thickness
    // t_ep. The record is initialised first, so the fields not set below hold defined values.
    Init_Profile_Record(&angle);
    angle.profile_class = PROFILE_CLASS_PARAMETRIC;
    angle.type = PROFILE_TYPE_ANGLE;
    angle.rolled = 1;
    angle.h = g.L_a;
    angle.b_fo = g.L_a;
    angle.t_w = t_ep;
    angle.t_fo = t_ep;
    angle.r_o = 2.0 * t_ep;
    Profile_Sketch_Params params;
    Clear_Profile_Sketch_Params(&params);
    // The corner of the angle sits where the column's front face meets the line of the beam's
    // upper edge.
    params.origin_x = x_f;
    params.origin_y = y_t;
    params.scale = scale;
    params.fill_slot = Sketch_Slate;
    params.outline_width = 1;
    params.outline_slot = Sketch_Line_Color;
    params.profile = &angle;
    Plot_Sketch_Profile_Section(&params, document, 0, 0, 0);
  }

  // 5., 6. The bolt rows with their backing plates and distances.
  const bool backed = record->Backing_Plates != 0;
  // Stays 0 without backing plates, so x_c - t_bp is the face under the nut in both cases.
  const double t_bp = backed ? record->Backing_Plate.t : 0.0;
  const double x_r = x + W / 2.0 + margin_x * scale;
  if (!welded) {
    const double head_washer = Component_Sketch_Head_Washer(&b) ? b.t_p : 0.0;
    double y_i = y_1;
    for (int i = 0; i < g.n; ++i) {
      // Moves on before the skip below, so a row without drawn bolts still pushes the later ones
      // down. Spacings of 60 and 80 put the rows at 0, 60 and 140.
      if (i > 0) y_i += record->p[i - 1];
      if (!Row_Drawn(record, i)) continue;
      if (backed) {
        // Each drawn row gets its own piece of backing plate, 2 e high and centred on the row.
        Plot_Sketch_Rectangle(x_c - t_bp, y_i - e, x_c, y_i + e, Sketch_Grey, Sketch_Fill_Washer, 1,
                              Sketch_Line_Color);
      }
      // Runs from the front of the plate or angle leg to the back of the flange or backing plate,
      // with the head on the beam side.
      Plot_Sketch_Bolt_Elevation(x_f + t_ep, y_i, x_c - t_bp, y_i, b.d / 2.0, e / 2.0, b.t_k, b.t_m,
                                 head_washer, b.t_p, b.d_p / 2.0, 0, Sketch_Green,
                                 Sketch_Fill_Washer, 0);
      if (!Component_Sketch_Bolt_Label_Hidden(&b)) {
        Plot_Text_Aligned(x_f + t_ep + head_washer + b.t_k + 0.1 * scale, y_i, PLOT_V_MIDDLE,
                          PLOT_H_LEFT, "%s", Get_Bolt_Size_Text(b.Size_Index));
      }
    }
    Set_Sketch_Color(Sketch_Line_Color);
    if (record->e_1c > 0.1) Plot_Dimension(x_r, y_0, x_r, y_1, 0.1, 0);
    double y_p = y_1;
    // Dimensions each spacing, including those next to rows whose bolts are not drawn.
    for (int i = 0; i + 1 < g.n; ++i) {
      Plot_Dimension(x_r, y_p, x_r, y_p + record->p[i], 0.1, 0);
      y_p += record->p[i];
    }
    if (backed) {
      const double y_top = y - margin_y * scale;
      Plot_Dimension(x_c, y_top, x_c - t_bp, y_top, 0.1, -2);
    }
  }

  // 7., 8. The transverse stiffeners of the column web.
  const int count = record->Stiffener_Count < 1              ? 1
                    : record->Stiffener_Count > GK4_MAX_ROWS ? GK4_MAX_ROWS
                                                             : record->Stiffener_Count;
  // Reaches from the flange's back face exactly to the left edge of the sketch. The count above is
  // at least 1, so a stiffened column shows one stiffener even if the record says 0.
  const double full = g.d_c + s_c, t_st = record->Stiffener_Plate.t;
  if (stiffened && !welded) {
    // The offset runs from the first bolt row, negative upwards.
    double y_s = y_1 + record->Stiffener_Offset, y_prev = y_s;
    for (int j = 0; j < count; ++j) {
      if (j > 0) y_s += record->p_st[j - 1];
      // The general thickness and throat hold unless the position says otherwise. Of three
      // stiffeners the first may use t_st_1, the middle one t_st_i and the last t_st; the first
      // has a throat of its own as well.
      double t = t_st, throat = record->a_st;
      if (j == 0) {
        if (record->t_st_1 > 0.1) t = record->t_st_1;
        throat = record->a_st_1;
      } else if (j + 1 < count && record->t_st_i > 0.1) {
        t = record->t_st_i;
      }
      const double y_up = y_s - t / 2.0, y_lo = y_s + t / 2.0;
      Plot_Sketch_Rectangle(x_c - full, y_up, x_c, y_lo, Sketch_Light_Grey, Sketch_Fill_Marked, -1,
                            Sketch_Line_Color);
      Plot_Sketch_Line(x_c, y_up, x_c, y_lo, Sketch_Line_Color, 1);
      Plot_Sketch_Line(x_c - full, y_up, x_c, y_up, Sketch_Grey, 1);
      Plot_Sketch_Line(x_c - full, y_lo, x_c, y_lo, Sketch_Grey, 1);
      // Draws a fillet only when the throat is given and thinner than the stiffener.
      if (throat > 0.1 && throat < t - 0.001) {
        // The leg of an equal-legged fillet is the throat times the root of two: 5 gives 7.07.
        const double leg = throat * SQRT2;
        // The upper weld is left out when there is too little room up to the drawing's top.
        if (y_up - y > 2.0 * throat)
          Plot_Sketch_Fillet_Weld(x_c, y_up, leg, 1, Sketch_Grey, 1, Sketch_Line_Color);
        // Close to the bottom edge the weld takes the orientation of the upper one and its symbol
        // is dropped.
        if (y_H - y_lo <= 2.0 * throat) {
          Plot_Sketch_Fillet_Weld(x_c, y_lo, leg, 1, Sketch_Grey, 1, Sketch_Line_Color);
        } else {
          Plot_Sketch_Fillet_Weld(x_c, y_lo, leg, 2, Sketch_Grey, 1, Sketch_Line_Color);
          Plot_Sketch_Weld_Symbol_Double(x_c - throat / 2.0, y_lo + throat / 2.0, throat, 2, scale,
                                         -1, 1, Sketch_Line_Color);
        }
      }
      if (j > 0) {
        Set_Sketch_Color(Sketch_Line_Color);
        const double x_s = x_l + 0.6 * margin_x * scale;
        Plot_Dimension(x_s, y_prev, x_s, y_s, 0.1, 0);
      }
      y_prev = y_s;
    }
  } else if (stiffened) {
    const double l_st = record->Stiffener_Plate.l;
    // A length that is missing or reaches the full depth is drawn full, without an end line.
    const bool short_one = l_st > 0.01 && l_st < full - 0.01;
    const double l = short_one ? l_st : full;
    const double a_st = record->a_st;
    const bool fillet = a_st > 0.1 && a_st < t_st - 0.001;
    const double leg = a_st * SQRT2;
    double y_s = y_fl, y_prev = y_s;
    for (int j = 0; j < count; ++j) {
      // The next stiffener sits one flange distance further down, so the second one meets the
      // lower band: with D = 200 and t_b = 10 it is 190 below the first.
      if (j > 0) y_s += g.D - t_b;
      const double y_up = y_s - t_st / 2.0, y_lo = y_s + t_st / 2.0;
      Plot_Sketch_Rectangle(x_c - l, y_up, x_c, y_lo, Sketch_Light_Grey, Sketch_Fill_Marked, -1,
                            Sketch_Line_Color);
      Plot_Sketch_Line(x_c, y_up, x_c, y_lo, Sketch_Line_Color, 1);
      Plot_Sketch_Line(x_c - l, y_up, x_c, y_up, Sketch_Grey, 1);
      Plot_Sketch_Line(x_c - l, y_lo, x_c, y_lo, Sketch_Grey, 1);
      if (short_one) Plot_Sketch_Line(x_c - l, y_up, x_c - l, y_lo, Sketch_Grey, 1);
      if (fillet) {
        Plot_Sketch_Fillet_Weld(x_c, y_up, leg, y_up - y > leg ? 1 : 2, Sketch_Grey, 1,
                                Sketch_Line_Color);
        if (y_H - y_lo <= leg) {
          Plot_Sketch_Fillet_Weld(x_c, y_lo, leg, 1, Sketch_Grey, 1, Sketch_Line_Color);
        } else {
          Plot_Sketch_Fillet_Weld(x_c, y_lo, leg, 2, Sketch_Grey, 1, Sketch_Line_Color);
          Plot_Sketch_Weld_Symbol_Double(x_c - leg / 2.0, y_lo + leg / 2.0, a_st, 2, scale, -1, 1,
                                         Sketch_Line_Color);
        }
      }
      if (j > 0) {
        Set_Sketch_Color(Sketch_Line_Color);
        const double x_s = x + W / 2.0 + 2.0 * margin_x * scale;
        Plot_Dimension(x_s, y_prev, x_s, y_s, 0.1, 0);
      }
      y_prev = y_s;
    }
    // The length is dimensioned only when the stiffener is visibly shorter than the web.
    if (l_st > 0.1 && l_st < full - 0.1) {
      Set_Sketch_Color(Sketch_Line_Color);
      const double y_top = y_0 - margin_y * scale;
      Plot_Dimension(x_c, y_top, x_c - l, y_top, 0.1, 0);
    }
  }

  // 9. The weld of the beam flange.
  const double a_b = record->a_f, g_b = a_b * SQRT2;
  if (welded) {
    // As with the stiffeners, a throat as thick as the flange is not shown as a fillet.
    if (a_b > 0.1 && a_b < t_fb - 0.001) {
      Plot_Sketch_Fillet_Weld(x_b, y_fl - t_fb / 2.0, g_b, 0, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Fillet_Weld(x_b, y_fl + t_fb / 2.0, g_b, 3, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Weld_Symbol_Double(x_b + g_b / 2.0, y_fl + t_fb / 2.0 + g_b / 2.0, a_b, 3, scale,
                                     -1, 1, Sketch_Line_Color);
    }
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Dimension(x_r, y_fl - t_fb / 2.0, x_r, y_fl + t_fb / 2.0, 0.1, -2);
  }

  // 10. The T-stub force on the first row (the middle of a group of rows)
  // or on the welded flange.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  // At least 0.6 cm on paper, and longer where the bolt or the welded edge needs more room.
  const double L = fmax(0.6 * scale, welded ? g.g : e);
  double y_F = y_fl;
  if (!welded) {
    y_F = y_1;
    // Without bolt groups the force stays on the first row.
    const int group = record->Bolt_Groups ? record->Tension_Row_Count : 1;
    // The row checks keep out spacings that belong to no drawn row. With spacings of 60 and 80 a
    // group of two moves the force down by 30, a larger one by 70, the middle of three rows.
    if (group == 2 && g.n >= 2) y_F += record->p[0] / 2.0;
    if (group > 2 && g.n >= 3) y_F += (record->p[0] + record->p[1]) / 2.0;
  }
  Component_Sketch_Arrow_Horizontal(x_c - L, x_c, y_F, "");
  Component_Sketch_Arrow_Label(x_c - L - 0.2 * scale, y_F, "Ffc");
  // The counterpart from the beam side carries no label, since it is the same force.
  Component_Sketch_Arrow_Horizontal(x_f + s_c + L, x_f + s_c, y_F, "");
  Set_Sketch_Color(Sketch_Line_Color);
}
