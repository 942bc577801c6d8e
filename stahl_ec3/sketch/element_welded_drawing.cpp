/*
 * Sizes and plots the sketch of one welded connection. The size function turns the record into a
 * width and height, and the drawing function derives the scale, the margins and the frame from
 * them before it draws. Slot and plug welds get a plan view built here from plot primitives, while
 * the other types go to shared helpers for the length view and the cross-section. Colour, fill and
 * line pattern are plotter state that stays set between calls, so the order of the drawing
 * statements matters, and painted areas cover what was drawn before them.
 */
#include "stahl_ec3/sketch/element_welded_drawing.h"

#include <cmath>

#include "material/welded_connection.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/element_drawing_frame.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

namespace {

const double Pi = 3.14159265358979323846;

// An exact 0 gives 0 instead of infinity, so a zero angle adds nothing to the sizes computed from
// its sine or tangent.
double Safe_Inverse(double v) {
  return v == 0.0 ? 0.0 : 1.0 / v;
}

// A filled rectangle without outline in the colour slot and fill index.
void Fill_Rectangle(double x1, double y1, double x2, double y2, int slot, int fill) {
  double x[4] = {x1, x1, x2, x2};
  double y[4] = {y1, y2, y2, y1};
  Set_Sketch_Color(slot);
  Plot_Set_Fill_Color(fill);
  Plot_Filled_Polygon(4, x, y);
}

// The opening angle is in degrees; below 0.001 it counts as no angle at all.
bool Is_Square_Butt(const Welded_Connection_Record *r) {
  return r->weld.type == WELD_BUTT && r->weld.opening_angle < 0.001;
}

double Filler_Thickness(const Welded_Connection_Record *r) {
  return (r->weld.type == WELD_FILLET && r->filler_plate) ? r->t_p : 0.0;
}

// The slot or plug weld seen from above on the two lapped plates.
void Draw_Slot_Plan(const Welded_Connection_Record *r, double w, double h, double m) {
  const double hd = r->weld.d, hl = r->weld.l, a = r->weld.a;
  // u is half the distance between the centres of the round ends, so the slot is l long overall: d
  // = 20 and l = 60 give u = 20 and ends at cx - 30 and cx + 30.
  const double cx = w / 2.0, cy = h / 2.0, u = (hl - hd) / 2.0;
  Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", 2);

  // Plate 2 below, its left end broken off (dashed).
  double x1 = cx - u - 1.5 * hd, x2 = cx + u + hd;
  Fill_Rectangle(x1, 0.0, x2, h, Sketch_Light_Blue, Sketch_Fill_Washer);
  Plot_Set_Fill_Color(0);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Line(x1, 0.0, x2, 0.0);
  Plot_Line(x2, 0.0, x2, h);
  Plot_Line(x2, h, x1, h);
  // The pattern holds for all following lines, so it is reset right after this one edge.
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  Plot_Line(x1, h, x1, 0.0);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);

  // Plate 1 on top, its right end broken off.
  x1 = cx - u - hd;
  x2 = cx + u + 1.5 * hd;
  const double y1 = cy - 0.75 * hd, y2 = cy + 0.75 * hd;
  Fill_Rectangle(x1, y1, x2, y2, Sketch_Blue, Sketch_Fill_Washer);
  Plot_Set_Fill_Color(0);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Line(x2, y2, x1, y2);
  Plot_Line(x1, y2, x1, y1);
  Plot_Line(x1, y1, x2, y1);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  Plot_Line(x2, y1, x2, y2);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
  Plot_Text_Centered_Rotated(cx + u + hd, cy, "1");

  // The weld: a rounded slot of width hd.
  Fill_Rectangle(cx - u, cy - hd / 2.0, cx + u, cy + hd / 2.0, Sketch_Green, Sketch_Fill_Section);
  // The half discs reuse the fill left set by the rectangle and must come before it is reset to 0.
  Plot_Filled_Sector(cx - u, cy, hd, 90.0, 180.0);
  Plot_Filled_Sector(cx + u, cy, hd, 270.0, 180.0);
  Plot_Set_Fill_Color(0);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Line(cx - u, cy - hd / 2.0, cx + u, cy - hd / 2.0);
  Plot_Line(cx - u, cy + hd / 2.0, cx + u, cy + hd / 2.0);
  Plot_Arc(cx - u, cy, hd, 90.0, 180.0);
  Plot_Arc(cx + u, cy, hd, 270.0, 180.0);

  // A slot weld is a fillet along the edge of the hole, so its leg is the throat times the root of
  // 2: a = 5 gives q = 7.07. A plug fills the hole, so q reaches the centre line.
  const double q = r->weld.type == WELD_SLOT ? a * std::sqrt(2.0) : hd / 2.0;
  Plot_Dimension(-0.6 * m, cy - hd / 2.0, -0.6 * m, cy + hd / 2.0, 0.1, 2);
  char text[64];
  snprintf(text, sizeof text, "a = %.1lf mm", a);
  Plot_Text_Centered(cx, cy - hd / 2.0 + q / 2.0, text);
  Plot_Dimension(cx + u + hd / 2.0, cy + hd / 2.0 + 0.6 * m, cx - u - hd / 2.0,
                 cy + hd / 2.0 + 0.6 * m, 0.1, 2);

  if (r->weld.type == WELD_SLOT) {
    // The unwelded core of the slot shows plate 2 again.
    const double dc = hd - 2.0 * q;
    // Painted over the weld, which therefore has to be drawn first; a ring of width q stays
    // visible.
    Fill_Rectangle(cx - u, cy - hd / 2.0 + q, cx + u, cy + hd / 2.0 - q, Sketch_Light_Blue,
                   Sketch_Fill_Washer);
    Plot_Set_Fill_Color(Sketch_Fill_Washer);
    Plot_Filled_Sector(cx - u, cy, dc, 90.0, 180.0);
    Plot_Filled_Sector(cx + u, cy, dc, 270.0, 180.0);
    Plot_Set_Fill_Color(0);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Line(cx - u, cy - hd / 2.0 + q, cx + u, cy - hd / 2.0 + q);
    Plot_Line(cx - u, cy + hd / 2.0 - q, cx + u, cy + hd / 2.0 - q);
    Plot_Arc(cx - u, cy, dc, 90.0, 180.0);
    Plot_Arc(cx + u, cy, dc, 270.0, 180.0);
  }
  Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", 1);
}

} // namespace

int Calc_Welded_Connection_Drawing_Size(const Welded_Connection_Record *r, double *width,
                                        double *height) {
  if (!r || !width || !height) return 1;
  const Weld_Record &w = r->weld;
  if (w.type == WELD_SLOT || w.type == WELD_PLUG) {
    *height = 2.0 * w.d;
    *width = 3.0 * w.d + w.l;
    return 0;
  }
  const double t1 = r->plate_1.t, t2 = r->plate_2.t;
  if (Is_Square_Butt(r)) {
    *height = t1 > t2 ? t1 : t2;
    *width = 3.0 * *height;
    return 0;
  }
  double ar = w.opening_angle * Pi / 180.0;
  double k = Safe_Inverse(std::cos(ar / 2.0));
  double beta = Pi * (1.0 - w.opening_angle / 180.0);
  // On the right side the angle and its supplement change places: 60 degrees gives ar = 120 and
  // beta = 60 degrees, and k rises from 1.155 to 2.
  if (r->sides == WELD_SIDE_RIGHT) {
    ar = Pi - ar;
    k = Safe_Inverse(std::cos(ar / 2.0));
    beta = Pi - beta;
  }
  // A is the width of plate 2 in a horizontal cut, C its sideways run per unit of height; at 90
  // degrees A is t2 and C practically 0.
  const double A = t2 * Safe_Inverse(std::sin(ar));
  const double C = std::fabs(Safe_Inverse(std::tan(ar)));
  const double tf = Filler_Thickness(r);
  double ad, av;
  if (w.type == WELD_BUTT) {
    ad = av = w.full_penetration ? t2 : w.a;
  } else {
    ad = w.a;
    av = k * w.a;
    // With welds on both sides the one in the wider angle has the longer leg and decides the
    // height. The 0.001 keeps a right angle, where ar equals beta, on the plain formula.
    if (r->sides == WELD_BOTH_SIDES && ar + 0.001 < beta) av = w.a / std::cos(beta / 2.0);
  }
  // A filler no thicker than the weld leg needs no extra room: at 90 degrees a = 5 gives a limit
  // of 7.07.
  ad = (tf <= std::sin(ar) * ad * k) ? 0.0 : 2.0 * ad;
  const double v = ad + std::fmax(1.2 * av, 1.5 * t1);
  *height = tf + t1 + v;
  *width = 2.0 * std::fmax(C * v, v) + A;
  return 0;
}

void Draw_Welded_Connection(Welded_Connection_Record *r, FILE *document, double scale) {
  if (!r) return;
  if (Check_Welded_Connection_Input(r, nullptr, 0, 0)) return;
  double w = 0, h = 0;
  Calc_Welded_Connection_Drawing_Size(r, &w, &h);
  Init_Sketch_Colors();
  const bool label = scale > 0.001;
  // s is paper centimetres per model millimetre: scale 5 gives s = 0.02 and m = 50. Margins given
  // in m therefore keep their paper size at any scale.
  const double s = label ? 0.1 / scale : Calc_Drawing_Scale(w, h, 14.0, 20.6, 1);
  const double m = 1.0 / s;

  Open_Element_Drawing(document, -m, h + 0.4 * m, w + m, -m, s, label ? scale : 0.0);

  if (r->weld.type == WELD_SLOT || r->weld.type == WELD_PLUG) {
    Draw_Slot_Plan(r, w, h, m);
  } else {
    const double tf = Filler_Thickness(r);
    double first = r->plate_1.t, second = r->plate_2.t, y0 = h - r->plate_1.t;
    int n1 = 1, n2 = 2;
    // The thicker plate goes first here, and the plate numbers are swapped along with it:
    // thicknesses 10 and 15 give first = 15 with number 2.
    if (Is_Square_Butt(r)) {
      y0 = 0.0;
      if (r->plate_2.t > r->plate_1.t) {
        first = r->plate_2.t;
        second = r->plate_1.t;
        n1 = 2;
        n2 = 1;
      }
    }
    Plot_Weld_Length_View(document, m, w / 2.0, y0, &r->weld, r->sides, tf, first, second, n1, n2,
                          -0.6 * m, -0.6 * m, w + 0.6 * m, h);
    const int other = (r->sides > 0 && !(r->options & WELD_OPTION_ECCENTRIC)) ? 1 : 0;
    Plot_Weld_Cross_Section(document, m, w / 2.0, y0, &r->weld, r->sides, tf,
                            Is_Square_Butt(r) ? second : r->plate_2.t, other);
  }

  Close_Element_Drawing(document);
}
