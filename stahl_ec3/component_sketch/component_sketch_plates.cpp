// The sketches of the plate in tension, compression or shear (the plate
// from above with its width, hole and forces) and of the bolts in tension
// and in shear (one fastener through two plates with its forces).
#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_arrows.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// The drawn plate length: the record's, or twice the width when not given.
double Gk9_Sketch_Length(const Gk9_Plate_Tension_Compression_Shear_Record *r) {
  // A length under 0.01, negative ones included, counts as not given. With l = 0 and b = 200 the
  // sketch is 400 long.
  return r->l < 0.01 ? 2.0 * r->b : r->l;
}

// Width class of the force arrows.
void Begin_Force_Arrows(void) {
  // Colour and line width stay set for everything plotted afterwards, so this comes after the body
  // and the dimensions. The drawing functions put the line colour back when their arrows are done.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
}

} // namespace

// The sizes come from the same length rule as the drawing, so both must change together. A null
// output pointer is skipped, and a null record leaves the outputs untouched, so the caller has to
// preset them.
void Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent(
    Gk9_Plate_Tension_Compression_Shear_Record *record, double *e1, double *e2, double *e3,
    double *e4) {
  if (!record) return;
  const double P = Gk9_Sketch_Length(record);
  if (e1) *e1 = P;
  if (e2) *e2 = P;
  if (e3) *e3 = record->b;
  // Only a compressed plate of class 4 reports its effective width here; the other three values
  // stay gross.
  if (e4) *e4 = record->Compression && record->Section_Class == 4 ? record->b_eff : record->b;
}

// x is the middle of the drawn length and y one long edge; the width runs from y to y + b. The
// body is plotted first, then hole, dimensions and arrows on top of it.
void Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(
    Gk9_Plate_Tension_Compression_Shear_Record *record, FILE *document, double scale, double x,
    double y, double margin_x, double margin_y, int mode) {
  (void)document;
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  const double P = Gk9_Sketch_Length(record), b = record->b, b_net = record->b_net;
  // Written as a negation so that a NaN length also ends the drawing, as does a record without
  // length and width.
  if (!(P > 0.1)) return;
  // Compression alone in class 4 has nothing to show.
  const bool compression = record->Compression && record->Section_Class < 4;
  // Class 4 compression together with tension or shear still passes. The arrows below test the
  // Compression flag itself, not this narrowed one.
  if (!record->Tension && !record->Shear && !compression) return;

  const double x_r = x + P / 2.0, x_l = x_r - P;
  Plot_Sketch_Rectangle(x_r, y, x_l, y + b, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_l, y, x_r, y, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_l, y + b, x_r, y + b, Sketch_Line_Color, 1);

  // A hole is drawn only if it takes away a real part of the width. With b = 200 and b_net = 160
  // the radius is 20, the circle covers y + 80 to y + 120, and each of the two dimensions shows
  // 80, half the net width.
  if (record->Hole_Deduction && b_net > 0.001 && b_net < b - 0.001) {
    Plot_Sketch_Circle(x, y + b / 2.0, (b - b_net) / 2.0, Sketch_White, 0, 1, Sketch_Line_Color);
    Plot_Dimension(x_r, y, x_r, y + b_net / 2.0, 0.1, -2);
    Plot_Dimension(x_r, y + b - b_net / 2.0, x_r, y + b, 0.1, -2);
  }
  if (record->Tension || record->Compression || record->Shear) {
    // Moved outwards by the margin because the half net widths are already dimensioned at x_r.
    const double x_b = x_r + margin_x * scale;
    Plot_Dimension(x_b, y, x_b, y + b, 0.1, -2);
  }
  Plot_Text_Aligned(x, y - 0.8 * margin_y * scale, PLOT_V_BOTTOM, PLOT_H_CENTRE,
                    "Blechdicke %.1lf mm", record->t);

  Begin_Force_Arrows();
  // The lower bound of 0.6 scale keeps arrows readable on narrow plates: with scale 50, b = 200
  // gives 60, but b = 50 gives 30 instead of 15.
  const double L = fmax(0.3 * b, 0.6 * scale), y_m = y + b / 2.0;
  const double x_1 = x - 0.3 * P, x_2 = x + 0.3 * P;
  // Both axial pairs lie on the middle line, tension outside the points at 0.3 P and compression
  // between them. They exclude each other here, so a record with both flags shows Ft only.
  if (record->Tension) {
    Component_Sketch_Arrow_Horizontal(x_1 - L, x_1, y_m, "Ft");
    Component_Sketch_Arrow_Horizontal(x_2 + L, x_2, y_m, "Ft");
  } else if (record->Compression) {
    Component_Sketch_Arrow_Horizontal(x_1 + L, x_1, y_m, "Fc");
    Component_Sketch_Arrow_Horizontal(x_2 - L, x_2, y_m, "Fc");
  }
  // Shear is added to either axial pair. Its two arrows run in opposite directions, each centred
  // on the middle line.
  if (record->Shear) {
    Component_Sketch_Arrow_Vertical(x_1 - L / 2.0, y_m + L / 2.0, y_m - L / 2.0, "Vp");
    Component_Sketch_Arrow_Vertical(x_2 + L / 2.0, y_m - L / 2.0, y_m + L / 2.0, "Vp");
  }
  Set_Sketch_Color(Sketch_Line_Color);
}

void Calc_Gk10_Bolts_Tension_Sketch_Extent(Gk10_Bolts_Tension_Record *record, double *e1,
                                           double *e2, double *e3, double *e4) {
  if (!record) return;
  const Bolt_Record &b = record->Bolt;
  const double width = 4.0 * b.d_p;
  // The 4.15 d holds the two plates of thickness d plus 2.15 d. With d = 20, t_k = 13, t_m = 16,
  // t_p = 3 the height is 19.5 + 16 + 6 + 83 = 124.5.
  const double height = 1.5 * b.t_k + b.t_m + 2.0 * b.t_p + 4.15 * b.d;
  if (e1) *e1 = width;
  if (e2) *e2 = width;
  if (e3) *e3 = height;
  if (e4) *e4 = height;
}

void Draw_Gk10_Bolts_Tension_Sketch(Gk10_Bolts_Tension_Record *record, FILE *document, double scale,
                                    double x, double y, double margin_x, double margin_y,
                                    int mode) {
  (void)margin_x;
  (void)margin_y;
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  Bolt_Record *b = &record->Bolt;
  // An empty bolt record, or a NaN diameter, draws nothing.
  if (!(b->d_p > 0.025)) return;
  const double d = b->d, k = b->t_k, m = b->t_m, h_w = b->t_p;
  // Two plates of thickness d each, the head above them.
  Plot_Fastener(document, scale, x, y + 2.0 * d + k + h_w, b, d, d, 0.0, 0.0, 1);

  Begin_Force_Arrows();
  const double L = fmax(0.8 * d, 0.6 * scale);
  // L cancels out at the inner ends, top + L and bottom - L, so a longer arrow grows outwards and
  // never into the fastener.
  const double top = y - 0.8 * scale + d - L;
  const double bottom = y + 0.5 * scale + 1.5 * k + m + 2.0 * h_w + 3.15 * d + L;
  Component_Sketch_Arrow_Vertical(x, top, top + L, "Ft");
  Component_Sketch_Arrow_Vertical(x, bottom, bottom - L, "Ft");
  Set_Sketch_Color(Sketch_Line_Color);
}

void Calc_Gk11_Bolts_Shear_Sketch_Extent(Gk11_Bolts_Shear_Record *record, double *e1, double *e2,
                                         double *e3, double *e4) {
  if (!record) return;
  const Bolt_Record &b = record->Bolt;
  const double width = 4.0 * b.d_p;
  // The same sum as for the bolts in tension, less 2 d: the bolt with d = 20 used there gives
  // 84.5.
  const double height = 1.5 * b.t_k + b.t_m + 2.0 * b.t_p + 2.15 * b.d;
  if (e1) *e1 = width;
  if (e2) *e2 = width;
  if (e3) *e3 = height;
  if (e4) *e4 = height;
}

void Draw_Gk11_Bolts_Shear_Sketch(Gk11_Bolts_Shear_Record *record, FILE *document, double scale,
                                  double x, double y, double margin_x, double margin_y, int mode) {
  (void)margin_x;
  (void)margin_y;
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  Bolt_Record *b = &record->Bolt;
  if (!(b->d_p > 0.025)) return;
  const double d = b->d;
  // With the thread in the shear plane it begins in the head-side plate.
  const double Y = y + b->t_p + b->t_k + d;
  Plot_Fastener(document, scale, x, Y, b, d, d, 0.0, 0.0, record->Thread_In_Shear_Plane & 4);

  Begin_Force_Arrows();
  const double L = fmax(2.0 * d, 0.6 * scale);
  // The two forces run in opposite directions, 0.2 d to either side of Y and centred on x. With d
  // = 20 the arrows are at least 40 long and 8 apart.
  Component_Sketch_Arrow_Horizontal(x + L / 2.0, x - L / 2.0, Y - 0.2 * d, "Fv");
  Component_Sketch_Arrow_Horizontal(x - L / 2.0, x + L / 2.0, Y + 0.2 * d, "Fv");
  Set_Sketch_Color(Sketch_Line_Color);
}
