// The sketch of the haunched beam in compression (Gk 20, view 1): the beam
// end against the supporting plate with the haunch under it, the weld of
// the haunch flange, a beam stiffener above the haunch end, the dimensions,
// the haunch angle and the compression forces.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Plots a beam end with a sloping haunch against its support and computes the space this needs.
// Calc and Draw share Shown_Length but each works out width and height itself, so a change to one
// formula has to be made in both. Draw sets up a few key points from x, the middle, and y, the
// top, with y growing downwards; beam, haunch, dimensions and arrows all hang on these. The two
// check flags of the record decide which extra lines, welds, dimensions and arrows appear.
const double Text_Height = 0.1;
const double PI = 3.14159265358979323846;

// A null target is skipped, so a caller may ask for some of the extents.
void Set_Out(double *target, double value) {
  if (target) *target = value;
}

// The dash setting lasts until it is changed, so each call with 1 below is followed by one with 0.
void Dashed_Lines(int on) {
  Plot_Set_Dash(on ? 1 : 0);
}

// The length of beam and support shown beyond the haunch.
double Shown_Length(const Gk20_Haunched_Beam_Compression_Record *r) {
  // A negative flange thickness gives 0 instead of pulling the sketch's edges inwards.
  return std::fmax(6.0 * r->t_fb, 0.0);
}

// 1/v, taken as 0 for a cosine or sine of exactly 0.
double Inverse(double v) {
  // With alpha_v = 0 the sine is exactly 0. The stiffener position and the flange dimension then
  // stay finite.
  return v != 0.0 ? 1.0 / v : 0.0;
}

// The corners must be passed in order round the outline, or the filled shape would cross itself.
void Quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
          int fill_slot, int fill_index, int width_class, int outline_slot) {
  double x[4] = {x1, x2, x3, x4};
  double y[4] = {y1, y2, y3, y4};
  Plot_Sketch_Polygon(4, x, y, fill_slot, fill_index, width_class, outline_slot);
}

} // namespace

// With L_v = 500, alpha_v = 30, h_b = 300 and t_fb = 10 the shown length is 60, the width 500 +
// 120 = 620 and the height 288.7 + 300 + 120 = 708.7. A null record leaves the outputs as they
// were.
void Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent(
    Gk20_Haunched_Beam_Compression_Record *record, double *e1, double *e2, double *e3, double *e4) {
  if (!record) return;
  const double c = Shown_Length(record);
  const double height = record->L_v * std::tan(record->alpha_v * PI / 180.0) + record->h_b + 2 * c;
  Set_Out(e1, record->L_v + 2 * c);
  Set_Out(e2, std::fmax(record->b_fv, record->b_fb) + 10);
  Set_Out(e3, height);
  Set_Out(e4, height);
}

void Draw_Gk20_Haunched_Beam_Compression_Sketch(Gk20_Haunched_Beam_Compression_Record *record,
                                                FILE *document, double scale, double x, double y,
                                                double margin_x, double margin_y, int mode) {
  (void)document;
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  const Gk20_Haunched_Beam_Compression_Record *r = record;
  const double c = Shown_Length(r);
  const double L_v = r->L_v, h_b = r->h_b, t_fb = r->t_fb, s_b = r->s_b;
  const double t_fv = r->t_fv, s_v = r->s_v;
  // The negated form also stops on a NaN width.
  if (!(L_v + 2 * c > 0.1)) return;
  const double alpha = r->alpha_v * PI / 180.0;
  const double tan_a = std::tan(alpha);
  // These turn the flange thickness into its vertical and horizontal cuts: 10 mm at 30 degrees
  // measures 11.5 mm upright at the support and 20 mm along the beam.
  const double inv_cos = Inverse(std::cos(alpha)), inv_sin = Inverse(std::sin(alpha));
  const double x0 = x - (L_v + 2 * c) / 2;
  // The face of the support, where beam and haunch start; the length c to its left belongs to the
  // support.
  const double x1 = x0 + c;
  const double H = L_v * tan_a + h_b + 2 * c;
  // The beam's lower edge, on which the haunch is built. From it y_v goes down by the haunch depth
  // to the flange's outer face at the support, which leaves c to the bottom of the sketch.
  const double y2 = y + c + h_b;
  const double x_e = x1 + L_v + c;
  const double y_v = y2 + L_v * tan_a;
  const int web = r->Check_Beam_Web != 0, flange = r->Check_Haunch_Flange != 0;

  // The supporting plate and the member behind it.
  const double x_p = x1 - 0.3 * 6 * t_fb;
  // The plate takes 0.3 of the shown length c: with t_fb = 10 it is 18 of 60 mm, and the member
  // behind fills the rest.
  Plot_Sketch_Rectangle(x_p, y, x1, y + H, Sketch_Blue, Sketch_Fill_Section, -1, Sketch_Line_Color);
  Plot_Sketch_Line(x1, y, x1, y + H, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(x0, y, x_p, y + H, Sketch_Light_Blue, Sketch_Fill_Marked, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_p, y, x_p, y + H, Sketch_Line_Color, 1);

  // The beam: lower flange, web and upper flange.
  Plot_Begin_Group();
  Plot_Sketch_Rectangle(x1, y2 - t_fb, x_e, y2, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(x1, y2 - h_b + t_fb, x_e, y2 - t_fb, Sketch_Light_Blue, Sketch_Fill_Marked,
                        -1, Sketch_Line_Color);
  Plot_Sketch_Rectangle(x1, y2 - h_b, x_e, y2 - h_b + t_fb, Sketch_Light_Blue, Sketch_Fill_Marked,
                        -1, Sketch_Line_Color);
  for (double y_line : {y2, y2 - t_fb, y2 - h_b + t_fb, y2 - h_b})
    Plot_Sketch_Line(x1, y_line, x_e, y_line, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x1, y2 - h_b, x1, y2, Sketch_Line_Color, 1);
  if (web) {
    Dashed_Lines(1);
    // Marks the depth s_b of the root zone above the lower flange; the Fcw arrow is placed at this
    // height.
    Plot_Sketch_Line(x1, y2 - t_fb - s_b, x_e, y2 - t_fb - s_b, Sketch_Blue, 1);
    Dashed_Lines(0);
  }
  // The stiffener above the haunch end, over the clear web or its given length.
  const int stiffener = r->Stiffeners_Present != 0;
  const double t_st = r->Stiffener_Plate.t, l_st = r->Stiffener_Plate.l;
  // A given length counts only when it is shorter than the clear web. With h_b = 300 and t_fb = 10
  // a length of 200 is kept, while 0 or 400 gives 280.
  const double l_s = l_st > 0.01 && l_st < h_b - 2 * t_fb ? l_st : h_b - 2 * t_fb;
  // The middle of the haunch flange where it meets the beam: a 20 mm horizontal cut puts the
  // stiffener's axis 10 mm before the haunch end.
  const double x_s = x1 + L_v - t_fv * inv_sin / 2;
  if (stiffener)
    Quad(x_s - t_st / 2, y2 - t_fb, x_s + t_st / 2, y2 - t_fb, x_s + t_st / 2, y2 - t_fb - l_s,
         x_s - t_st / 2, y2 - t_fb - l_s, Sketch_Light_Grey, Sketch_Fill_Marked, 1, Sketch_Grey);
  Plot_End_Group();

  // The haunch: the web triangle, its root line and the inclined flange.
  if (alpha > 0.001) {
    // Reached only with a slope above 0.001 radians; a flatter haunch has no triangle to fill.
    Plot_Begin_Group();
    const double y_f = y_v - t_fv * inv_cos;      // inner edge of the flange at the support
    const double x_f = x1 + L_v - t_fv * inv_sin; // inner edge of the flange at the beam
    double wx[3] = {x1, x1, x_f};
    double wy[3] = {y2, y_f, y2};
    Plot_Sketch_Polygon(3, wx, wy, Sketch_Light_Grey, Sketch_Fill_Marked, 1, Sketch_Line_Color);
    Dashed_Lines(1);
    // Runs parallel to the flange at distance s_v, using the same vertical and horizontal factors
    // as the flange itself.
    Plot_Sketch_Line(x1, y_f - s_v * inv_cos, x_f - s_v * inv_sin, y2, Sketch_Grey, 1);
    Dashed_Lines(0);
    Quad(x1, y_f, x_f, y2, x1 + L_v, y2, x1, y_v, Sketch_Slate, Sketch_Fill_Weld, 1,
         Sketch_Line_Color);
    const double a_v = r->a_f;
    // A throat as thick as the flange or thicker is not drawn as a fillet, nor is one of 0.01 or
    // less.
    if (flange && r->Welds_Present && a_v > 0.01 && a_v < t_fv - 0.001) {
      // The throat becomes a leg length through half the corner angle. Below the flange the corner
      // is 90 + alpha, above it 90 - alpha, so a = 5 at 30 degrees gives legs of 10 and 5.8.
      Plot_Sketch_Weld_Triangle(x1, y_v, a_v / std::cos((PI / 2 + alpha) / 2), -PI / 2,
                                PI / 2 + alpha, Sketch_Grey, 1, Sketch_Line_Color);
      Plot_Sketch_Weld_Symbol_Double(x1 + a_v / 2, y_v + a_v / 2, a_v, 3, scale, Sketch_Grey, 1,
                                     Sketch_Line_Color);
      Plot_Sketch_Weld_Triangle(x1, y_f, a_v / std::cos((PI / 2 - alpha) / 2), alpha,
                                PI / 2 - alpha, Sketch_Grey, 1, Sketch_Line_Color);
    }
    Plot_End_Group();
  }

  // Dimensions.
  Set_Sketch_Color(Sketch_Line_Color);
  const double x_h = x1 + L_v / 2;
  Plot_Dimension(x_h, y2 - h_b, x_h, y2, Text_Height, 2);
  const double x_t = x_h - margin_x * scale;
  Plot_Dimension(x_t, y2 - t_fb, x_t, y2, Text_Height, 2);
  Plot_Dimension(x_t, y2 - t_fb - s_b, x_t, y2 - t_fb, Text_Height, -2);
  if (web) {
    const double y_d = y2 + margin_y * scale;
    // Shows the horizontal cut of the flange at the beam, not its thickness.
    Plot_Dimension(x1 + L_v - t_fv * inv_sin, y_d, x1 + L_v, y_d, Text_Height, 0);
  }
  if (stiffener) {
    const double x_d = x_s + t_st / 2 + margin_x * scale;
    Plot_Dimension(x_d, y2 - t_fb - l_s, x_d, y2 - t_fb, Text_Height, 0);
    const double y_d = y2 - l_s - t_fb - 0.5 * margin_y * scale;
    Plot_Dimension(x_s - t_st / 2, y_d, x_s + t_st / 2, y_d, Text_Height, 0);
  }
  const double sin_a = std::sin(alpha), cos_a = std::cos(alpha);
  // The point on the flange's outer face at half the haunch length, shared by the next two
  // dimensions and the Fc arrow.
  const double x_m = x1 + L_v / 2, y_m = y_v - L_v / 2 * tan_a;
  // Steps inwards along (-sin, -cos), at right angles to the flange, so the dimension reads the
  // true thickness. The next one goes on by s_v in the same direction.
  Plot_Dimension(x_m - t_fv * sin_a, y_m - t_fv * cos_a, x_m, y_m, Text_Height, 2);
  Plot_Dimension(x_m - (t_fv + s_v) * sin_a, y_m - (t_fv + s_v) * cos_a, x_m - t_fv * sin_a,
                 y_m - t_fv * cos_a, Text_Height, -2);
  const double y_l = y + H + margin_y * scale;
  Plot_Dimension(x1 + L_v, y_l, x1, y_l, Text_Height, -2);

  // The haunch angle beside the flange.
  Plot_Begin_Group();
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 7);
  // A point on the outer face at 0.6 of the length. The horizontal line drawn from it forms the
  // angle with the flange that the text names.
  const double x_a = x1 + 0.6 * L_v, y_a = y_v - 0.6 * L_v * tan_a;
  Plot_Sketch_Line(x_a, y_a, x_a + 0.7 * scale, y_a, Sketch_Line_Color, 1);
  // Rounds to whole degrees, so 32.6 is shown as 33.
  Plot_Text_Aligned(x_a + 0.5 * scale, y_a, PLOT_V_TOP, PLOT_H_LEFT, "%.0lf°", r->alpha_v);
  Plot_End_Group();

  // The compression forces: in the haunch flange, at the support and in the
  // beam web above the haunch end.
  const double L = std::fmax(0.6 * scale, c);
  Plot_Set_Line_Width_Class(3);
  Set_Sketch_Color(Sketch_Red);
  // Sits at half the flange thickness, taken vertically, and follows the flange's slope. This
  // force is drawn whichever checks are set.
  Plot_Force_Arrow_Angled(x_m, y_m - t_fv * inv_cos / 2, PI - alpha, L, 0.2 * L, 0.12 * L, 2, 0.2,
                          "Fc");
  Set_Sketch_Color(Sketch_Brown);
  if (flange)
    Plot_Force_Arrow_Angled(x1 + 0.3 * 6 * t_fb, y_v - t_fv * inv_cos / 2, PI, L, 0.2 * L, 0.12 * L,
                            2, 0.2, "Fcf");
  if (web)
    Plot_Force_Arrow_Angled(x_s, y2 - t_fb - s_b, PI / 2, L, 0.2 * L, 0.12 * L, 2, 0.2, "Fcw");
  // Puts the line colour back after the red and brown arrows.
  Set_Sketch_Color(Sketch_Line_Color);
}
