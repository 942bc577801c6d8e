// The sketches of the end plates with a separating layer (Gk 15) and of a
// weld (Gk 19), both drawn in view 1.
#include <algorithm>
#include <cmath>

#include "material/bolt.h"
#include "material/weld.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Works out the model size of two joint sketches and plots them: two beam ends bolted together
// through end plates and a layer, and a weld between two plates or between a plate and an angle.
// Each Draw calls its own Calc first and gives up when the width is not above 0.1, so sizes and
// drawing come from the same formulas. Both centre the picture on x and let y grow downwards from
// the top edge. Margins arrive in page centimetres and are multiplied by scale to get model
// millimetres. The small helpers keep Calc and Draw agreed on row count, leg choice, filler
// thickness and square butt welds.
const double Pi = 3.14159265358979323846;
const double Text_Height = 0.1;

// Skips a null target, which lets the Draw functions pass nullptr for extents they do not use.
void Set_Out(double *target, double value) {
  if (target) *target = value;
}

// Clamps the stored count to 0..GK15_MAX_ROWS, because the loops in Draw index z_r with it. A
// negative count becomes 0 and draws no rows.
int Row_Count(const Gk15_End_Plate_Separating_Layer_Record *r) {
  return std::min(std::max(static_cast<int>(r->n_s), 0), static_cast<int>(GK15_MAX_ROWS));
}

// The angle's sizes as the weld sketch reads them: the connected leg's
// length (its width on the plate) and thickness, the other leg's length.
struct Angle_Legs {
  double length, thickness, other;
};

// Connected_Leg 2 takes the flange leg; any other value falls back to the web leg. With h = 100
// and b_fo = 65, leg 2 gives length 65 and other 100, leg 1 the reverse.
Angle_Legs Connected_Angle_Legs(const Gk19_Weld_Record *r) {
  const Profile_Record &p = r->Angle_Profile;
  if (r->Connected_Leg == 2) return {p.b_fo, p.t_fo, p.h};
  return {p.h, p.t_w, p.b_fo};
}

// The filler thickness counts for a fillet weld through filler plates only.
double Filler_Thickness(const Gk19_Weld_Record *r) {
  // An angle gets 0 here even when With_Filler_Plate is set. Because the result is 0 in the
  // remaining cases, callers can add it without asking first.
  if (r->Weld.type == WELD_FILLET && r->With_Filler_Plate && !r->Angle_Connection) return r->t_p;
  return 0.0;
}

// The angle is in degrees. Calc must take its early return on this test, and Draw uses the same
// test to decide whether the plates may swap.
int Is_Square_Butt_Weld(const Gk19_Weld_Record *r) {
  return r->Weld.type == WELD_BUTT && r->Weld.opening_angle < 0.001;
}

} // namespace

// The width is both end plates, the layer and two beam stubs of max(h_b / 2, 10 t_p). With t_p =
// 20, t_e = 10 and h_b = 300 each stub is 200 long and the width is 40 + 10 + 400 = 450. The
// height is the plate length, the layer plus u_e above and below. A null record leaves the outputs
// untouched.
void Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent(
    Gk15_End_Plate_Separating_Layer_Record *record, double *e1, double *e2, double *e3,
    double *e4) {
  if (!record) return;
  const double t_p = record->t_p, t_e = record->Layer.t, l_e = record->Layer.l;
  Set_Out(e1, 2.0 * t_p + t_e + 2.0 * std::max(record->h_b / 2.0, 10.0 * t_p));
  Set_Out(e2, 0.0);
  Set_Out(e3, 2.0 * record->u_e + l_e);
  Set_Out(e4, 2.0 * record->u_e + l_e);
}

void Draw_Gk15_End_Plate_Separating_Layer_Sketch(Gk15_End_Plate_Separating_Layer_Record *record,
                                                 FILE *document, double scale, double x, double y,
                                                 double margin_x, double margin_y, int mode) {
  (void)document;
  if (!record || mode != 1) return;
  double W = 0.0;
  Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent(record, &W, nullptr, nullptr, nullptr);
  // Written as a negated comparison so that a NaN width is turned away as well.
  if (!(W > 0.1)) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();

  const Gk15_End_Plate_Separating_Layer_Record &r = *record;
  const double t_e = r.Layer.t, l_e = r.Layer.l, t_p = r.t_p, o = r.u_e;
  const double h_b = r.h_b, t_fb = r.t_fb;
  const double mx = margin_x * scale, my = margin_y * scale;
  const double x_left = x - W / 2.0, x_right = x + W / 2.0;
  // These heights build on each other: y1 is the layer's top edge, y_a the system axis z_se below
  // it, y_t the beam's top z_b above the axis. With y = 0, u_e = 20, z_se = 100 and z_b = 90 they
  // are 20, 120 and 30.
  const double y1 = y + o, y_a = y1 + r.z_se, y_t = y_a - r.z_b;
  // The outer faces of the end plates. The beams stop here and the bolts clamp between these two
  // lines.
  const double x_L = x - t_e / 2.0 - t_p, x_R = x + t_e / 2.0 + t_p;
  const int n_r = Row_Count(&r);

  // The two beams: flanges, web and their four edges.
  const double x_from[2] = {x_left, x_R}, x_to[2] = {x_L, x_right};
  // Index 0 is the left beam, from the sketch edge to its plate, index 1 the right one, from its
  // plate to the edge.
  for (int b = 0; b < 2; b++) {
    Plot_Sketch_Rectangle(x_from[b], y_t, x_to[b], y_t + t_fb, Sketch_Blue, Sketch_Fill_Section, -1,
                          -1);
    Plot_Sketch_Rectangle(x_from[b], y_t + t_fb, x_to[b], y_t + h_b - t_fb, Sketch_Light_Blue,
                          Sketch_Fill_Weld, -1, -1);
    Plot_Sketch_Rectangle(x_from[b], y_t + h_b - t_fb, x_to[b], y_t + h_b, Sketch_Blue,
                          Sketch_Fill_Section, -1, -1);
    const double edges[4] = {y_t, y_t + t_fb, y_t + h_b - t_fb, y_t + h_b};
    for (double e : edges) Plot_Sketch_Line(x_from[b], e, x_to[b], e, Sketch_Line_Color, 1);
  }

  // The end plates and the layer with their thicknesses.
  const double y_bottom = y + 2.0 * o + l_e, y_d = y_bottom + my;
  Plot_Sketch_Rectangle(x - t_e / 2.0, y, x_L, y_bottom, Sketch_Slate, Sketch_Fill_Weld, 1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(x + t_e / 2.0, y, x_R, y_bottom, Sketch_Slate, Sketch_Fill_Weld, 1,
                        Sketch_Line_Color);
  // Plot_Dimension has no colour argument, so the line colour is set before the dimensions, and
  // again after the layer's rectangle, which is given colours of its own.
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Dimension(x_L, y_d, x - t_e / 2.0, y_d, Text_Height, 2);
  Plot_Dimension(x + t_e / 2.0, y_d, x_R, y_d, Text_Height, -2);
  Plot_Sketch_Rectangle(x - t_e / 2.0, y1, x + t_e / 2.0, y1 + l_e, Sketch_Brown,
                        Sketch_Fill_Marked, 1, Sketch_Line_Color);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Dimension(x - t_e / 2.0, y_d, x + t_e / 2.0, y_d, Text_Height, 0);

  // Beam top edge, flange, depth and layer length on the right.
  const double x_d = x + W / 2.0;
  Plot_Dimension(x_d, y1, x_d, y_t, Text_Height, -2);
  Plot_Dimension(x_d, y_t, x_d, y_t + t_fb, Text_Height, 2);
  // The lever arms further down take one column of width mx per row and move to the right. From
  // four rows on the beam depth gives way to them, from five rows on the layer length too.
  if (n_r < 4) Plot_Dimension(x_d + mx, y_t, x_d + mx, y_t + h_b, Text_Height, 2);
  if (n_r < 5) Plot_Dimension(x_d + 2.0 * mx, y1, x_d + 2.0 * mx, y1 + l_e, Text_Height, 2);

  // The bolt rows, head on the right, nut and size text on the left.
  const Bolt_Record &bolt = r.Bolt;
  // Here m is the nut height and h_w the washer thickness. The nut side gets its washer in every
  // case, the head side only when the helper asks for one.
  const double h_w = bolt.t_p, m = bolt.t_m;
  const double head_washer = Component_Sketch_Head_Washer(&bolt) ? h_w : 0.0;
  for (int i = 0; i < n_r; i++) {
    // z_r is measured from the system axis, positive downwards, so a negative value puts the row
    // above the axis.
    const double y_i = y_a + r.z_r[i];
    Plot_Sketch_Bolt_Elevation(x_R, y_i, x_L, y_i, bolt.d / 2.0, bolt.e / 2.0, bolt.t_k, m,
                               head_washer, h_w, bolt.d_p / 2.0, 0, Sketch_Green,
                               Sketch_Fill_Washer, 1);
    if (!Component_Sketch_Bolt_Label_Hidden(&bolt)) {
      Set_Sketch_Color(Sketch_Line_Color);
      // The text ends one washer and two nut heights left of the plate, which clears the nut by
      // one nut height. With h_w = 4 and m = 16 that is 36 mm from the plate.
      Plot_Text_Aligned(x_L - 2.0 * m - h_w, y_i, PLOT_V_MIDDLE, PLOT_H_RIGHT, "%s",
                        Get_Bolt_Size_Text(bolt.Size_Index));
    }
  }

  // Lever arms of the rows from the system axis.
  Set_Sketch_Color(Sketch_Line_Color);
  for (int i = 0; i < n_r; i++) {
    const double y_i = y_a + r.z_r[i];
    // Each row has its own column so that the arms do not cover each other: with mx = 20 the first
    // two stand 20 and 40 mm beyond the washer and nut thickness.
    const double xi = x + t_e / 2.0 + t_p + h_w + m + (i + 1) * mx;
    // The end points change places for a row above the axis, so the dimension runs downwards in
    // either case.
    if (r.z_r[i] < 0.0)
      Plot_Dimension(xi, y_i, xi, y_a, Text_Height, -2);
    else
      Plot_Dimension(xi, y_a, xi, y_i, Text_Height, -2);
  }
  Plot_Dimension(x_left + mx, y1, x_left + mx, y_a, Text_Height, 0);
  Plot_Dimension(x_left + 2.0 * mx, y_t, x_left + 2.0 * mx, y_a, Text_Height, 0);

  // System axis, and the layer's centre line when it lies apart from it.
  Plot_Set_Dash(3);
  Plot_Sketch_Line(x_left, y_a, x_right, y_a, Sketch_Grey, 2);
  // Compares the layer's middle with the axis, both measured from the layer's top. With l_e = 200
  // a z_se of 100 draws no second line, while 80 draws one 20 mm below the axis.
  if (std::fabs(l_e / 2.0 - r.z_se) > 1.0) {
    const double y_c = y1 + l_e / 2.0;
    Plot_Sketch_Line(x_left, y_c, x_right, y_c, Sketch_Brown, 1);
    Plot_Dimension(x_left + 0.3 * mx, y_a, x_left + 0.3 * mx, y_c, Text_Height, -2);
  }
  // The dash setting stays in force until changed; without this reset the force arrows would be
  // dashed.
  Plot_Set_Dash(0);

  // The compression forces in the bottom flanges.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  // As scale is millimetres per page centimetre, the arrow is at least 0.6 cm long on paper. With
  // t_p = 10 and scale = 100 that gives max(30, 60) = 60.
  const double L = std::max(3.0 * t_p, 0.6 * scale);
  const double y_c = y_t + h_b - t_fb / 2.0;
  Plot_Force_Arrow_Horizontal(x_L - L / 2.0, y_c, L, "Fc");
  // The negative length mirrors the left arrow, so the pair acts from both sides on the joint.
  Plot_Force_Arrow_Horizontal(x_R + L / 2.0, y_c, -L, "Fc");
}

// Sizes plate 1 lying flat with the second part standing on it. For a fillet with a = 5 at 90
// degrees, t_1 = 10, t_2 = 8 and no filler, L is 7.07, B is max(8.5, 15) = 15, the height 10 + 15
// = 25 and the width 2 * 15 + 8 = 38.
void Calc_Gk19_Weld_Sketch_Extent(Gk19_Weld_Record *record, double *e1, double *e2, double *e3,
                                  double *e4) {
  if (!record) return;
  const Gk19_Weld_Record &r = *record;
  const double t_1 = r.Plate_1.t, t_2 = r.Plate_2.t, a = r.Weld.a;
  // Handled before the trigonometry, since an opening of 0 has a sine of 0. The two plates lie end
  // to end, so only the thicker one sets the size.
  if (Is_Square_Butt_Weld(&r)) {
    const double t = std::max(t_1, t_2);
    Set_Out(e1, 3.0 * t);
    Set_Out(e2, 3.0 * t);
    Set_Out(e3, t);
    Set_Out(e4, t);
    return;
  }
  const int angle_leg = r.Angle_Connection != 0;
  const Angle_Legs legs = Connected_Angle_Legs(&r);
  double alpha = r.Weld.opening_angle * Pi / 180.0;
  // An opening of (nearly) 0 or 180 degrees has no corner to draw: it is
  // sized as a square corner instead of growing without bound.
  if (std::fabs(std::sin(alpha)) < 0.001) alpha = Pi / 2.0;
  const double t_f = Filler_Thickness(&r);
  // The throat a stands for the weld size unless a fillet turns it into a leg length or a full
  // penetration butt weld takes the whole joined thickness.
  double L = a;
  if (r.Weld.type == WELD_FILLET)
    L = a / std::cos(alpha / 2.0);
  else if (r.Weld.type == WELD_BUTT && r.Weld.full_penetration)
    L = angle_leg ? legs.length : t_2;
  // Adds room when the weld's height stays below the top of the filler. With a = 5 at 90 degrees
  // and a 10 mm filler, 7.07 is less than 9.999 and w becomes 10.
  const double w = std::sin(alpha) * L < t_f - 0.001 ? 2.0 * a : 0.0;
  const double B = std::max(1.2 * L, 1.5 * t_1) + w;
  const double T = angle_leg ? legs.length : t_2;
  const double height = t_1 + t_f + B + (angle_leg ? legs.other : 0.0);
  // A plate of height B leaning at alpha moves sideways by B times the cotangent. At 30 degrees
  // that is 1.73 B, at 60 degrees 0.58 B, where B itself wins in the width.
  const double cot = angle_leg ? 1.0 : std::fabs(std::cos(alpha) / std::sin(alpha));
  const double sine = angle_leg ? 1.0 : std::sin(alpha);
  // A leaning plate cuts the horizontal over T / sine, so 8 mm at 30 degrees takes 16 mm. The
  // larger side reach is counted twice to keep x in the middle.
  const double width = 2.0 * std::max(B * cot, B) + T / sine;
  Set_Out(e1, width);
  Set_Out(e2, width);
  Set_Out(e3, height);
  Set_Out(e4, height);
}

void Draw_Gk19_Weld_Sketch(Gk19_Weld_Record *record, FILE *document, double scale, double x,
                           double y, double margin_x, double margin_y, int mode) {
  if (!record || mode != 1) return;
  double e1 = 0.0, e3 = 0.0, e4 = 0.0;
  Calc_Gk19_Weld_Sketch_Extent(record, &e1, nullptr, &e3, &e4);
  if (!(e1 > 0.1)) return;
  Gk19_Weld_Record &r = *record;
  const int angle_leg = r.Angle_Connection != 0;
  const Angle_Legs legs = Connected_Angle_Legs(&r);
  const double mx = margin_x * scale, my = margin_y * scale;

  Plot_Set_Line_Width_Class(2);
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();

  // A square butt weld draws the thicker plate first.
  double T1 = r.Plate_1.t, T2 = r.Plate_2.t;
  int n1 = 1, n2 = 2;
  // The numbers move with the thicknesses, so a label still names its own plate: 8 and 12 mm
  // become T1 = 12 labelled 2 and T2 = 8 labelled 1.
  if (Is_Square_Butt_Weld(&r) && T2 > T1) {
    std::swap(T1, T2);
    std::swap(n1, n2);
  }
  // The angle's leg lies flat on plate 1, so its length takes the place of the second plate's
  // thickness in the weld section too.
  if (angle_leg) T2 = legs.length;
  const double t_f = Filler_Thickness(&r);
  const double H = std::max(e3, e4);
  // Plate 1 lies at the bottom of the sketch and y_w is its upper face, the base line for both
  // kinds of joint and for the weld.
  const double y_w = y + H - T1;

  if (!angle_leg) {
    Plot_Weld_Length_View(document, scale, x, y_w, &r.Weld, r.Weld_Side, t_f, T1, T2, n1, n2,
                          x + mx - e1 / 2.0, y - my, x + mx + e1 / 2.0, y + H + my);
  } else {
    // Undoes the width formula of Calc, which for an angle is 2 B + T. Changing one without the
    // other would move the plate's ends off the sketch's edges.
    const double T = legs.length, B = (e1 - T) / 2.0;
    Plot_Sketch_Rectangle(x - B - T / 2.0, y_w, x + T / 2.0 + B, y + H, Sketch_Blue,
                          Sketch_Fill_Washer, -1, -1);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Line(x - B - T / 2.0, y_w, x + T / 2.0 + B, y_w);
    Plot_Line(x - B - T / 2.0, y + H, x + T / 2.0 + B, y + H);
    char number[16];
    snprintf(number, sizeof number, "%d", n1);
    Plot_Text_Centered_Rotated(x, y_w + T1 / 2.0, number);

    Profile_Sketch_Params params;
    // Clears the parameters first, so the fields not set below hold defined values.
    Clear_Profile_Sketch_Params(&params);
    params.origin_x = x + T / 2.0;
    params.origin_y = y_w;
    params.scale = scale;
    params.fill_slot = Sketch_Light_Blue;
    params.outline_width = 1;
    params.outline_slot = Sketch_Line_Color;
    // The connected leg lies on plate 1, reaching left from the origin, the
    // other leg stands at its right end: leg 1 so when mirrored, leg 2 once
    // the section is turned a quarter (the section sketch turns towards +y).
    params.flip_x = r.Connected_Leg == 2 ? 0 : 1;
    params.profile = &r.Angle_Profile;
    params.angle_deg = r.Connected_Leg == 2 ? 90.0 : 0.0;
    Plot_Sketch_Profile_Section(&params, document, 0, 0, 0);
    Set_Sketch_Color(Sketch_Line_Color);
    snprintf(number, sizeof number, "%d", n2);
    Plot_Text_Centered_Rotated(x + T / 2.0 - legs.thickness / 2.0, y_w - legs.other / 2.0, number);
  }

  // Comes after the plates and the angle, so the weld is drawn on top of them.
  Plot_Weld_Cross_Section(document, scale, x, y_w, &r.Weld, r.Weld_Side, t_f, T2, 0);

  // A length of 0.1 or less counts as not given and prints no text.
  if (r.Weld.l_w > 0.1) {
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Aligned(x, y + H + 0.2 * my, PLOT_V_BOTTOM, PLOT_H_CENTRE, "lw = %.1lf mm",
                      r.Weld.l_w);
  }
}
