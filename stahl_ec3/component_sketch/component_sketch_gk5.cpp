// The sketch of the end plate in bending: the column flange and the end
// plate from the side, the beam end welded to the plate with its flanges,
// stiffener and rib, the bolt rows, the welds, the row distances and the
// T-stub force.
#include <cmath>
#include <cstdio>

#include "material/bolt.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_arrows.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Draws the side view of a beam end plate bolted to a column flange and tells the caller
// beforehand how much room that view takes. The drawing routine calls the extent routine itself,
// centres the result on x and derives the x and y levels that the later blocks share. Here x runs
// from column to beam and y grows downwards. Dimensions and force arrows take no colour argument,
// so they depend on the colour set before them.
const double SQRT2 = 1.4142135623730951;

// A flange width of 0.1 or less counts as not given, and the end plate's width stands in. The
// result sets the horizontal proportions of the sketch.
double Gk5_Column_Width(const Gk5_End_Plate_Bending_Record *r) {
  return r->b_fc > 0.1 ? r->b_fc : r->End_Plate.b;
}

// Without a thickness of its own the lower flange takes that of the upper one.
double Gk5_Lower_Flange(const Gk5_End_Plate_Bending_Record *r) {
  return r->t_fb_2 > 0.1 ? r->t_fb_2 : r->t_fb;
}

// Clamps the count to 0..GK5_MAX_ROWS, because the drawing loops index the row arrays with it.
int Gk5_Row_Count(const Gk5_End_Plate_Bending_Record *r) {
  return r->Row_Count < 0 ? 0 : (r->Row_Count > GK5_MAX_ROWS ? GK5_MAX_ROWS : r->Row_Count);
}

// A weld of throat a on a part t thick: its leg and the value its symbol
// shows; a butt weld has neither.
struct Weld_Shown {
  double leg, a;
};
// The tolerance of 0.001 lets a throat equal to the thickness pass as a butt weld despite
// rounding. With t = 10, a = 5 gives a leg of 7.07 and a shown value of 5, while a = 10 gives
// zeros.
Weld_Shown Weld_Of(double a, double t) {
  if (a >= t - 0.001) return {0.0, 0.0};
  return {a * SQRT2, a};
}

// As used below, quadrants 0 and 3 lie on the beam side above and below the point, 1 and 2 on the
// plate side above and below it.
void Triangle(double x, double y, double leg, int quadrant) {
  Plot_Sketch_Fillet_Weld(x, y, leg, quadrant, Sketch_Grey, 1, Sketch_Line_Color);
}

} // namespace

void Calc_Gk5_End_Plate_Bending_Sketch_Extent(Gk5_End_Plate_Bending_Record *record, double *e1,
                                              double *e2, double *e3, double *e4) {
  // A null record leaves the outputs untouched, and each output may itself be null.
  if (!record) return;
  const double b_ep = record->End_Plate.b;
  const double S = fmax(record->b_b, fmax(Gk5_Column_Width(record), b_ep));
  const double c = record->t_fc > 0.1 ? record->t_fc : 0.05 * S;
  // Leaves Bolt.e free above and below the taller of beam and plate. With e = 30, h_b + h_po = 320
  // and a plate 340 long, the height is 400.
  const double height =
      2.0 * record->Bolt.e + fmax(record->h_b + record->h_po, record->End_Plate.l);
  // The 1.7 is the sum of the 0.9 for the column side and the 0.8 for the beam side in the drawing
  // routine; change them together.
  if (e1) *e1 = 1.7 * S + record->End_Plate.t + c;
  if (e2) *e2 = S;
  if (e3) *e3 = height;
  if (e4) *e4 = height;
}

void Draw_Gk5_End_Plate_Bending_Sketch(Gk5_End_Plate_Bending_Record *record, FILE *document,
                                       double scale, double x, double y, double margin_x,
                                       double margin_y, int mode) {
  (void)document;
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  double W, w2, H, h2;
  Calc_Gk5_End_Plate_Bending_Sketch_Extent(record, &W, &w2, &H, &h2);
  // Written as a negation so that a NaN width is rejected as well.
  if (!(W > 0.1)) return;

  const Bolt_Record &b = record->Bolt;
  const double b_fc = Gk5_Column_Width(record), t_fc = record->t_fc;
  const double t_ep = record->End_Plate.t, l_p = record->End_Plate.l, e = b.e;
  const double h_b = record->h_b, t_fb = record->t_fb, t_fb2 = Gk5_Lower_Flange(record);
  const double h_po = record->h_po, e_x = record->e_o;
  const bool one_flange = record->Lower_Edge_Free != 0;
  const bool stiffened = record->Intermediate_Stiffener != 0;
  const int n = Gk5_Row_Count(record);
  const double c = t_fc > 0.1 ? t_fc : 0.05 * b_fc;
  // Horizontal levels from left to right: x0 outer edge, x_c and x_f the two faces of the column
  // flange, x_p the beam side of the end plate, x_e the cut end of the beam. With b_fc = S = 200,
  // c = 15 and t_ep = 20, x_e ends at x0 + 375, exactly W.
  const double x0 = x - W / 2.0, x_f = x0 + 0.9 * b_fc + c, x_c = x_f - c;
  const double x_p = x_f + t_ep, x_e = x_p + 0.8 * b_fc;
  // Vertical levels: y_0 is the top of the end plate, y_1 the first bolt row, y_f the middle of
  // the upper flange. A negative h_po puts the beam's top above the plate.
  const double y_0 = y + e, y_1 = y_0 + e_x, y_f = y_0 + h_po + t_fb / 2.0;
  const double y_top = y_f - t_fb / 2.0, y_bottom = y_top + h_b;
  const double y_L = y_top + h_b - t_fb2;

  // 1. The column flange and web zone.
  Plot_Sketch_Rectangle(x_c, y, x_f, y + H, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(x0, y, x_c, y + H, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_f, y, x_f, y + H, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_c, y, x_c, y + H, Sketch_Line_Color, 1);

  // 2. The beam end with its flanges and the intermediate stiffener.
  Plot_Sketch_Rectangle(x_p, y_top, x_e, y_f + t_fb / 2.0, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_p, y_top, x_e, y_top, Sketch_Line_Color, 1);
  // With a free lower edge there is no lower flange, so the web runs down to the full beam depth.
  const double y_web_end = one_flange ? y_bottom : y_L;
  Plot_Sketch_Rectangle(x_p, y_f + t_fb / 2.0, x_e, y_web_end, Sketch_Light_Blue, Sketch_Fill_Weld,
                        -1, Sketch_Line_Color);
  Plot_Sketch_Line(x_p, y_f + t_fb / 2.0, x_e, y_f + t_fb / 2.0, Sketch_Line_Color, 1);
  if (!one_flange) {
    Plot_Sketch_Rectangle(x_p, y_L, x_e, y_L + t_fb2, Sketch_Blue, Sketch_Fill_Section, -1,
                          Sketch_Line_Color);
    Plot_Sketch_Line(x_p, y_L, x_e, y_L, Sketch_Line_Color, 1);
  }
  Plot_Sketch_Line(x_p, y_bottom, x_e, y_bottom, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_p, y_top, x_p, y_bottom, Sketch_Line_Color, 1);
  // The stiffener's position p_st counts from the middle of the upper flange to the middle of the
  // stiffener.
  const double t_st = record->t_st, y_st = y_f + record->p_st;
  if (stiffened) {
    Plot_Sketch_Rectangle(x_p, y_st - t_st / 2.0, x_e, y_st + t_st / 2.0, Sketch_Light_Grey,
                          Sketch_Fill_Marked, -1, Sketch_Line_Color);
    Plot_Sketch_Line(x_p, y_st - t_st / 2.0, x_e, y_st - t_st / 2.0, Sketch_Line_Color, 1);
    Plot_Sketch_Line(x_p, y_st + t_st / 2.0, x_e, y_st + t_st / 2.0, Sketch_Line_Color, 1);
  }

  // 3. The end plate with the thicknesses under the drawing.
  Plot_Sketch_Rectangle(x_f, y_0, x_p, y_0 + l_p, Sketch_Slate, Sketch_Fill_Weld, 1,
                        Sketch_Line_Color);
  Set_Sketch_Color(Sketch_Line_Color);
  const double y_d = y + H + margin_y * scale;
  Plot_Dimension(x_p, y_d, x_f, y_d, 0.1, -2);
  // A column flange drawn with the substitute thickness gets no dimension, as that number is not
  // in the record.
  if (t_fc > 0.1) Plot_Dimension(x_f, y_d, x_c, y_d, 0.1, 2);

  // 4. The triangular rib in the projection.
  if (h_po > 0.1 && record->Rib_Present) {
    const Plate_Record &rib = record->Rib_Plate;
    const double y_t = y_0 + h_po, l_R = rib.l;
    // A rib given without a width is drawn with equal legs.
    const double L_R = rib.b < 0.1 ? l_R : rib.b;
    // The default recess is 1.5 times the leg of the flange weld (1.5 * 1.4142 = 2.1213), so the
    // cut corner clears the weld: a_f = 8 gives a cut of 17 against a leg of 11.3.
    const double cut = record->Rib_Recess < 0.1 ? 2.1213 * record->a_f : record->Rib_Recess;
    const double a_R = record->a_R < rib.t - 0.001 ? record->a_R : 0.0;
    double px[4] = {x_p, x_p, x_p + L_R, x_p + cut};
    double py[4] = {y_t - cut, y_t - l_R, y_t, y_t};
    Plot_Sketch_Polygon(4, px, py, Sketch_Light_Grey, Sketch_Fill_Marked, 1, Sketch_Line_Color);
    Set_Sketch_Color(Sketch_Line_Color);
    const double y_r = y_t - l_R - margin_y * scale, x_r = x_p + L_R + margin_x * scale;
    Plot_Dimension(x_p + L_R, y_r, x_p, y_r, 0.1, -2);
    Plot_Dimension(x_r, y_t - l_R, x_r, y_t, 0.1, -2);
    if (a_R > 0.1)
      Plot_Sketch_Weld_Symbol_Double(x_p, y_t - l_R + a_R, a_R, 0, scale, -1, 1, Sketch_Line_Color);
  }

  // 5. The bolts of every row that has any.
  const double head_washer = Component_Sketch_Head_Washer(&b) ? b.t_p : 0.0;
  double y_i = y_1;
  for (int i = 0; i < n; ++i) {
    // The level must advance before the test for bolts, or an empty row would shift the rows below
    // it upwards.
    if (i > 0) y_i += record->p_rows[i - 1];
    if (record->Row_Bolt_Count[i] < 1) continue;
    Plot_Sketch_Bolt_Elevation(x_p, y_i, x_c, y_i, b.d / 2.0, e / 2.0, b.t_k, b.t_m, head_washer,
                               b.t_p, b.d_p / 2.0, 0, Sketch_Green, Sketch_Fill_Washer, 0);
    if (!Component_Sketch_Bolt_Label_Hidden(&b)) {
      // Right-aligned, so that the text grows away from the bolt into the column.
      Plot_Text_Aligned(x_c - 2.0 * b.t_m - b.t_p, y_i, PLOT_V_MIDDLE, PLOT_H_RIGHT, "%s",
                        Get_Bolt_Size_Text(b.Size_Index));
    }
  }
  // Level of the last row even if it holds no bolts; without rows it stays at y_1.
  const double y_last = y_i;

  // 6. The row distances right of the drawing.
  Set_Sketch_Color(Sketch_Line_Color);
  const double x_d = x + W / 2.0 + margin_x * scale;
  // If the beam's top lies between the plate's edge and the first row, the distance is split
  // there: h_po = 30 and e_x = 80 give 30 and 50. Otherwise one dimension covers it.
  if (h_po > 0.1 && h_po < e_x) {
    Plot_Dimension(x_d, y_0, x_d, y_0 + h_po, 0.1, -2);
    Plot_Dimension(x_d, y_0 + h_po, x_d, y_1, 0.1, 0);
  } else {
    Plot_Dimension(x_d, y_0, x_d, y_1, 0.1, -2);
  }
  double y_p = y_1;
  // There is one distance fewer than rows, hence the bound i + 1 < n.
  for (int i = 0; i + 1 < n; ++i) {
    Plot_Dimension(x_d, y_p, x_d, y_p + record->p_rows[i], 0.1, 0);
    y_p += record->p_rows[i];
  }
  const double y_lower = y_L + t_fb2 / 2.0;
  if (!one_flange) Plot_Dimension(x_d, y_last, x_d, y_lower, 0.1, 2);
  if (stiffened) {
    const double x_s = x_d + margin_x * scale;
    Plot_Dimension(x_s, y_f, x_s, y_st, 0.1, 0);
    if (!one_flange) Plot_Dimension(x_s, y_st, x_s, y_lower, 0.1, -2);
  }

  // 7. The welds of the flanges, the stiffener and the web.
  if (record->a_f > 0.1) {
    const Weld_Shown w = Weld_Of(record->a_f, t_fb);
    const double y_t = y_top;
    // Three positions of the plate's upper edge are told apart. Here it stands out by more than
    // two throats, which leaves room for a fillet on top of the flange; for a_f = 6 that means
    // h_po above 12.
    if (2.0 * record->a_f < h_po) {
      Triangle(x_p, y_t, w.leg, 0);
      Plot_Sketch_Weld_Symbol_Double(x_p + w.a / 2.0, y_t - w.a / 2.0, w.a, 0, scale, -1, 1,
                                     Sketch_Line_Color);
    } else if (h_po <= -0.1) {
      // The plate ends below the beam's top, so the weld sits on the plate's upper edge, at y_t -
      // h_po = y_0.
      Triangle(x_p, y_t - h_po, w.leg, 1);
      Plot_Sketch_Weld_Symbol_Double(x_p - w.a / 2.0, y_t - h_po - w.a / 2.0, w.a, 0, scale, -1, 1,
                                     Sketch_Line_Color);
    } else {
      // Nearly flush edges leave no room outside, so the triangle is drawn into the flange and a
      // single symbol is used.
      Triangle(x_p, y_t, w.leg, 3);
      Plot_Sketch_Weld_Symbol_Single(x_p + w.a / 2.0, y_t, w.a, 0, scale, -1, 1, Sketch_Line_Color);
    }
    Triangle(x_p, y_t + t_fb, w.leg, 3);
  }
  if (record->a_f_2 > 0.1 && !one_flange) {
    const Weld_Shown w = Weld_Of(record->a_f_2, t_fb2);
    const double y_B = y_bottom, y_P = y_0 + l_p;
    Triangle(x_p, y_B - t_fb2, w.leg, 0);
    // Same three cases mirrored at the bottom: plate longer than the beam, beam reaching past the
    // plate, and nearly flush.
    if (y_B < y_P - 2.0 * record->a_f_2) {
      Triangle(x_p, y_B, w.leg, 3);
      Plot_Sketch_Weld_Symbol_Double(x_p + w.a / 2.0, y_B + w.a / 2.0, w.a, 3, scale, -1, 1,
                                     Sketch_Line_Color);
    } else if (y_B - y_P >= 0.1) {
      Triangle(x_p, y_P, w.leg, 2);
      Plot_Sketch_Weld_Symbol_Double(x_p + w.a / 2.0, y_P + w.a / 2.0, w.a, 3, scale, -1, 1,
                                     Sketch_Line_Color);
    } else {
      Triangle(x_p, y_B, w.leg, 0);
      Plot_Sketch_Weld_Symbol_Single(x_p + w.a / 2.0, y_B, w.a, 3, scale, -1, 1, Sketch_Line_Color);
    }
  }
  if (stiffened && record->a_st > 0.1) {
    const Weld_Shown w = Weld_Of(record->a_st, t_st);
    const double y_s = y_st - t_st / 2.0;
    Triangle(x_p, y_s, w.leg, 0);
    Triangle(x_p, y_s + t_st, w.leg, 3);
    Plot_Sketch_Weld_Symbol_Double(x_p + w.a / 2.0, y_s - w.a / 2.0, w.a, 0, scale, -1, 1,
                                   Sketch_Line_Color);
  }
  if (record->a_w > 0.1) {
    Plot_Sketch_Weld_Symbol_Double(x_p, y_1 + h_b / 2.0, record->a_w, 0, scale, -1, 1,
                                   Sketch_Line_Color);
  }

  // 8. The T-stub force on the first row, or between the first two.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  const double L = fmax(0.6 * scale, e);
  // With two or more rows the force acts midway between the first two: a distance of 80 puts it 40
  // below y_1.
  const double y_F = n > 1 ? y_1 + record->p_rows[0] / 2.0 : y_1;
  const double x_t = x_c - 0.1 * b_fc;
  // The first x is the arrow's tip, so the two arrows point away from each other and pull the
  // joint apart.
  Component_Sketch_Arrow_Horizontal(x_t - L, x_t, y_F, "");
  Component_Sketch_Arrow_Horizontal(x_p + L, x_p, y_F, "");
  Component_Sketch_Arrow_Label(x_p + L + 0.2 * scale, y_F, "Fep");
  Set_Sketch_Color(Sketch_Line_Color);
}
