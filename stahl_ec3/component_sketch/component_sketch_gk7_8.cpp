// The sketches of the beam flange and web in compression (Gk 7, view 1) and
// of the beam web in tension (Gk 8, view 2).
#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_arrows.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Draws two beam details, the web strip in tension and the beam end whose lower flange is pressed
// against a plate, and reports the room each needs. Each drawing routine takes its measures from a
// small layout struct, while the extent routines repeat part of the same arithmetic, so a changed
// proportion has to be changed in both. The mode argument selects the view, and a call with
// another mode draws nothing. Colour, dash and line width are set through separate plotting calls
// ahead of the shapes that need them, which makes the order of calls matter.
const double Text_Height = 0.1;

// Lets callers pass null for an extent they do not need.
void Set_Out(double *target, double value) {
  if (target) *target = value;
}

void Dashed_Lines(int on) {
  Plot_Set_Dash(on ? 1 : 0);
}

// The web strip of Gk 8: the flange band d above it, the root zone q.
struct Gk8_Layout {
  double b, d, q;
};

// Only a catalogue profile supplies its own measures; a welded one has its throat a_o turned into
// a leg by the root of 2. For other profiles both zones are multiples of the web thickness: t_wb =
// 10 gives d = 15 and q = 30.
Gk8_Layout Gk8_Sketch_Layout(const Gk8_Beam_Web_Tension_Record *r) {
  Gk8_Layout g;
  g.b = r->b_eff_t_wb;
  const Profile_Record &p = r->Beam_Profile;
  if (p.profile_class == PROFILE_CLASS_CATALOGUE) {
    g.d = p.t_w;
    g.q = p.rolled ? p.r_o : p.a_o * std::sqrt(2.0);
  } else {
    g.d = 1.5 * r->t_wb;
    g.q = 3.0 * r->t_wb;
  }
  return g;
}

} // namespace

void Calc_Gk8_Beam_Web_Tension_Sketch_Extent(Gk8_Beam_Web_Tension_Record *record, double *e1,
                                             double *e2, double *e3, double *e4) {
  if (!record) return;
  const Gk8_Layout g = Gk8_Sketch_Layout(record);
  const Profile_Record &p = record->Beam_Profile;
  Set_Out(e2, 1.5 * g.b);
  if (p.profile_class == PROFILE_CLASS_CATALOGUE) {
    Set_Out(e1, p.b_fo);
    Set_Out(e3, p.t_w + g.b + g.q);
    Set_Out(e4, p.t_w + g.b + g.q);
  } else {
    // The 4.5 is the sum of the layout's factors 1.5 and 3.0, so this equals d + q + b.
    const double extent = 4.5 * record->t_wb + g.b;
    Set_Out(e1, extent);
    Set_Out(e3, extent);
    Set_Out(e4, extent);
  }
}

void Draw_Gk8_Beam_Web_Tension_Sketch(Gk8_Beam_Web_Tension_Record *record, FILE *document,
                                      double scale, double x, double y, double margin_x,
                                      double margin_y, int mode) {
  (void)document;
  (void)margin_y;
  // This view answers to mode 2, the one of Gk 7 to mode 1.
  if (!record || mode != 2) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  const Gk8_Layout g = Gk8_Sketch_Layout(record);
  const double width = 1.5 * g.b;
  // Without an effective width there is no strip to show; the negated test also stops a NaN.
  if (!(width > 0.1)) return;
  const double b = g.b, d = g.d, q = g.q;
  // Here x is the right edge of the sketch and the strip extends to the left, unlike Gk 7, which
  // is centred on x.
  const double x_l = x - width;
  const double D = b + d + q;

  // The flange band and below it the web band.
  Plot_Sketch_Rectangle(x_l, y, x, y + d, Sketch_Blue, Sketch_Fill_Section, -1, Sketch_Line_Color);
  Plot_Sketch_Line(x_l, y, x, y, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(x_l, y + d, x, y + d + D, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_l, y + d, x, y + d, Sketch_Line_Color, 1);

  // The end of the root zone.
  Dashed_Lines(1);
  Plot_Sketch_Line(x, y + d + q, x_l, y + d + q, Sketch_Blue, 1);
  // The dash has to be switched off again, or the lines drawn afterwards would be dashed too.
  Dashed_Lines(0);

  Set_Sketch_Color(Sketch_Line_Color);
  const double x_d = x_l - margin_x * scale;
  // The dimensioned width b starts at the end of the root zone, not at the flange.
  Plot_Dimension(x_d, y + d + q, x_d, y + d + q + b, Text_Height, -2);

  // The tension forces pull the strip apart; labels beyond the tails.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  // The arrows grow with the strip but keep a minimum length tied to the scale. For b = 200 and a
  // scale up to 100 they are 60 long, on a strip 300 wide.
  const double L = fmax(0.3 * b, 0.6 * scale);
  const double y_m = y + d + q + b / 2.0;
  const double label = 0.3 * scale;
  // The tip lies on the strip's edge and the tail inside, so both forces point outwards.
  Component_Sketch_Arrow_Horizontal(x_l, x_l + L, y_m, "");
  Component_Sketch_Arrow_Label(x_l + L + label, y_m, "Ft");
  Component_Sketch_Arrow_Horizontal(x, x - L, y_m, "");
  Component_Sketch_Arrow_Label(x - L - label, y_m, "Ft");
  Set_Sketch_Color(Sketch_Line_Color);
}

namespace {

// The beam end of Gk 7: c half the depth plus the flange, g the fillet
// weld's leg (0 for a butt weld or no weld), W the drawn width.
struct Gk7_Layout {
  double h, t_f, c, g, W;
};

Gk7_Layout Gk7_Sketch_Layout(const Gk7_Beam_Flange_Web_Compression_Record *r) {
  Gk7_Layout g;
  g.h = r->h_b;
  g.t_f = r->t_fb;
  const double leg = r->a_f * std::sqrt(2.0);
  g.g = r->Welds_Present && r->a_f < r->t_fb - 0.001 ? leg : 0.0;
  g.c = g.h / 2.0 + g.t_f;
  g.W = 2.0 * g.c + (r->Welds_Present ? leg : 0.0);
  return g;
}

} // namespace

void Calc_Gk7_Beam_Flange_Web_Compression_Sketch_Extent(
    Gk7_Beam_Flange_Web_Compression_Record *record, double *e1, double *e2, double *e3,
    double *e4) {
  if (!record) return;
  const double h = record->h_b, t_f = record->t_fb;
  const bool welded = record->Welds_Present != 0;
  // Must give the same value as W in the layout, since the drawing centres itself with W.
  Set_Out(e1, h + 2.0 * t_f + (welded ? record->a_f * std::sqrt(2.0) : 0.0));
  Set_Out(e2, t_f + (welded ? record->b_fb : h));
  // The drawing fills this height with the beam depth h and 0.2 h of plate above and below it.
  Set_Out(e3, 1.4 * h);
  Set_Out(e4, 1.4 * h);
}

void Draw_Gk7_Beam_Flange_Web_Compression_Sketch(Gk7_Beam_Flange_Web_Compression_Record *record,
                                                 FILE *document, double scale, double x, double y,
                                                 double margin_x, double margin_y, int mode) {
  (void)document;
  (void)margin_x;
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  const Gk7_Layout g = Gk7_Sketch_Layout(record);
  if (!(g.W > 0.1)) return;
  const double h = g.h, t_f = g.t_f, c = g.c;
  const double x0 = x - g.W / 2.0;
  // X_p is the face the beam bears on. The plate is drawn to its left, as thick as the beam
  // flange, which leaves h / 2 for the member behind it.
  const double X_p = x0 + c, X_f = X_p - t_f;
  // For h = 300 the beam spans y + 60 to y + 360 and the plate ends at y + 420.
  const double y_a = y + 0.2 * h, y_b = y_a + h, y_c = y_b + 0.2 * h;

  // The supporting plate and the member behind it.
  Plot_Sketch_Rectangle(X_f, y, X_p, y_c, Sketch_Blue, Sketch_Fill_Section, -1, Sketch_Line_Color);
  Plot_Sketch_Line(X_p, y, X_p, y_c, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(x0, y, X_f, y_c, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(X_f, y, X_f, y_c, Sketch_Line_Color, 1);

  // The beam: lower flange, web, upper flange and its end at the plate.
  const double X_e = X_p + c + g.g;
  Plot_Sketch_Rectangle(X_p, y_b - t_f, X_e, y_b, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(X_p, y_b, X_e, y_b, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(X_p, y_a + t_f, X_e, y_b - t_f, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(X_p, y_b - t_f, X_e, y_b - t_f, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(X_p, y_a, X_e, y_a + t_f, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(X_p, y_a + t_f, X_e, y_a + t_f, Sketch_Line_Color, 1);
  Plot_Sketch_Line(X_p, y_a, X_e, y_a, Sketch_Line_Color, 1);
  Plot_Sketch_Line(X_p, y_a, X_p, y_b + t_f / 2.0, Sketch_Line_Color, 1);

  // The fillet welds of the compressed flange.
  if (g.g > 0.01) {
    Plot_Sketch_Fillet_Weld(X_p, y_b - t_f, g.g, 0, Sketch_Grey, 1, Sketch_Line_Color);
    Plot_Sketch_Fillet_Weld(X_p, y_b, g.g, 3, Sketch_Grey, 1, Sketch_Line_Color);
    Plot_Sketch_Weld_Symbol_Double(X_p + g.g / 2.0, y_b + g.g / 2.0, record->a_f, 3, scale, -1, 1,
                                   Sketch_Line_Color);
  }

  Set_Sketch_Color(Sketch_Line_Color);
  // The dimensions stand to the right of the beam, in two columns spaced by margin_y: flange
  // thicknesses first, the full depth further out.
  const double x1 = X_e + margin_y * scale;
  Plot_Dimension(x1, y_b - t_f, x1, y_b, Text_Height, 2);
  Plot_Dimension(x1, y_a, x1, y_a + t_f, Text_Height, -2);
  Plot_Dimension(x1 + margin_y * scale, y_a, x1 + margin_y * scale, y_b, Text_Height, -2);

  // The compression force in the lower flange, pressing beam and plate together.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  const double L = fmax(c / 2.0, 0.6 * scale);
  const double y_l = y_b - t_f / 2.0;
  const double label = 0.3 * scale;
  // Both tips stop 0.2 c short of the plate. With c = 160 the beam's arrow runs from 112 to 32
  // away from X_p, if the scale does not ask for more length.
  const double tip_beam = X_p + 0.2 * c;
  Component_Sketch_Arrow_Horizontal(tip_beam, tip_beam + L, y_l, "");
  Component_Sketch_Arrow_Label(tip_beam + L + label, y_l, "Fc");
  // The tail lies to the left of the tip, so this arrow points right, against the one in the beam.
  const double tip_member = X_f - 0.2 * c;
  Component_Sketch_Arrow_Horizontal(tip_member, tip_member - L, y_l, "");

  // The shear force points down whatever its sign.
  if (std::fabs(record->V_Ed) > 0.1) {
    Set_Sketch_Color(Sketch_Brown);
    Plot_Set_Line_Width_Class(3);
    const double L_v = fmax(0.6 * scale, 0.25 * h);
    // The tip stays a quarter of the depth above the beam's lower edge, clear of the compression
    // arrow at the flange. For h = 300 the arrow runs from 150 to 75 above that edge, unless the
    // scale makes it longer.
    const double y_tip = y_b - 0.25 * h;
    Component_Sketch_Arrow_Vertical(tip_beam, y_tip, y_tip - L_v, "");
    Component_Sketch_Arrow_Label(tip_beam, y_tip - L_v - label, "VEd");
  }
  // Leaves the normal line colour set for whatever is plotted next, whether or not the shear arrow
  // was drawn.
  Set_Sketch_Color(Sketch_Line_Color);
}
