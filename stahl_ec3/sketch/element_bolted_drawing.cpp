#include "stahl_ec3/sketch/element_bolted_drawing.h"

#include "material/bolted_connection.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/element_drawing_frame.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

namespace {

// One plate piece from xa to xb (xa < xb) between ya and yb: filled in the
// plate's colour, outlined except at an open end (a plate running on).
void Plate_Piece(double xa, double xb, double ya, double yb, int slot, bool open_left,
                 bool open_right) {
  double x[4] = {xa, xa, xb, xb};
  double y[4] = {ya, yb, yb, ya};
  Fill_Element_Polygon(4, x, y, slot, Sketch_Fill_Washer);
  Plot_Line(xa, ya, xb, ya);
  Plot_Line(xa, yb, xb, yb);
  if (!open_left) Plot_Line(xa, ya, xa, yb);
  if (!open_right) Plot_Line(xb, ya, xb, yb);
}

// A piece outlined as one closed polyline.
void Plate_Box(double xa, double xb, double ya, double yb, int slot) {
  double x[5] = {xa, xa, xb, xb, xa};
  double y[5] = {ya, yb, yb, ya, ya};
  Fill_Element_Polygon(4, x, y, slot, Sketch_Fill_Washer);
  Plot_Polyline(5, x, y);
}

// A plate layer split at every hole: from left to right between ya and yb.
void Plate_Layer(const Bolted_Drawing_Layout &l, double left, double right, double ya, double yb,
                 int slot, bool open_left, bool open_right) {
  const double h = l.hole / 2.0;
  Plate_Piece(left, l.x1 - h, ya, yb, slot, open_left, false);
  if (l.axes > 1) Plate_Piece(l.x1 + h, l.x2 - h, ya, yb, slot, false, false);
  Plate_Piece(l.x2 + h, right, ya, yb, slot, false, open_right);
}

double Hole_Clearance(const Bolt_Record &b) {
  return b.Hole_Type == BOLT_HOLE_OVERSIZE ? b.Hole_Allowance : b.Delta_d;
}

bool Is_Anchor(const Bolted_Drawing_Layout &l) {
  return l.kind == BOLT_KIND_ANCHOR;
}

// Plate 2 (or the concrete) between ya and ya + t2 in pieces from right to
// left, its e12 dimension on the line yd and, below the shear plane, p1
// once more; the left end always runs on.
void Plate_2_Layer(const Bolted_Connection_Record *r, const Bolted_Drawing_Layout &l, double ya,
                   int slot, double yd, bool lower) {
  const double h = l.hole / 2.0, t2 = r->plate_2.t, right = l.x2 + l.E2;
  Plate_Piece(l.x2 + h, right, ya, ya + t2, slot, false, l.open_2 != 0);
  if (r->e1_2 > 0.001 && r->shear_category > 0) Plot_Dimension(right, yd, l.x2, yd, 0.1, 2);
  if (l.axes > 1) {
    Plate_Box(l.x1 + h, l.x2 - h, ya, ya + t2, slot);
    if (lower) Plot_Dimension(l.x2, yd, l.x1, yd, 0.1, 2);
  }
  Plate_Piece(0.0, l.x1 - h, ya, ya + t2, slot, true, false);
}

// Plate 2 as one body whose upper face dips into every threaded hole to
// Δe + c; outlined edge by edge except the left end (and the right end of
// the concrete).
void Tapped_Plate_2(const Bolted_Connection_Record *r, const Bolted_Drawing_Layout &l, double ya,
                    int slot) {
  const double h = l.hole / 2.0, t2 = r->plate_2.t;
  const double dip = ya + r->fastener.Engagement_Length + l.clearance;
  double x[12], y[12];
  int n = 0;
  x[n] = 0.0, y[n++] = ya;
  for (int i = 0; i < l.axes; ++i) {
    const double xa = i == 0 ? l.x1 : l.x2;
    x[n] = xa - h, y[n++] = ya;
    x[n] = xa - h, y[n++] = dip;
    x[n] = xa + h, y[n++] = dip;
    x[n] = xa + h, y[n++] = ya;
  }
  x[n] = l.x2 + l.E2, y[n++] = ya;
  x[n] = l.x2 + l.E2, y[n++] = ya + t2;
  x[n] = 0.0, y[n++] = ya + t2;
  Fill_Element_Polygon(n, x, y, slot, Sketch_Fill_Washer);
  const int right_end = n - 3; // the edge from the upper to the lower right corner
  for (int i = 0; i + 1 < n; ++i)
    if (!(i == right_end && Is_Anchor(l))) Plot_Line(x[i], y[i], x[i + 1], y[i + 1]);
}

// Bolt, rivet, injection bolt and anchor bolt: the plates in section.
void Draw_Plates(Bolted_Connection_Record *r, const Bolted_Drawing_Layout &l, double m) {
  const double W = l.width, H = l.height, d = r->fastener.d;
  const double t1 = r->plate_1.t, t2 = r->plate_2.t, tf = l.filler, ys = l.shear_plane;
  const int slot_1 = (r->options & BOLT_OPTION_PIN_10000) ? Sketch_Grey : Sketch_Blue;
  int slot_2 = (r->options & BOLT_OPTION_PIN_0800) ? Sketch_Grey : Sketch_Light_Blue;
  if (Is_Anchor(l)) slot_2 = Sketch_Grey;
  const double top = -0.6 * m, left = -0.6 * m, right = W + 0.6 * m;
  const int hole_type = r->fastener.Hole_Type;
  const bool hole_dimension =
      l.kind == BOLT_KIND_BOLT &&
      (hole_type == BOLT_HOLE_OVERSIZE || hole_type == BOLT_HOLE_SHORT_SLOT_ALONG ||
       hole_type == BOLT_HOLE_LONG_SLOT_ALONG);
  // Below the drawing the hole width has the first line, plate 2 the next.
  const double bottom = H + (hole_dimension ? 1.2 : 0.6) * m;

  // Plate 1 (the middle plate in double shear; the steel plate of an anchor).
  double left_1 = l.x1 - l.E1, right_1 = W;
  bool open_left_1 = l.open_1 != 0, open_right_1 = true;
  if (Is_Anchor(l)) {
    left_1 = l.open_1 ? 0.0 : l.x1 - r->e1_1;
    right_1 = l.open_1 ? W : l.x2 + r->e1_1;
    open_right_1 = open_left_1;
  }
  Plate_Layer(l, left_1, right_1, ys - t1, ys, slot_1, open_left_1, open_right_1);
  if (!l.open_1) Plot_Dimension(l.x1, top, l.x1 - r->e1_1, top, 0.1, 2);
  if (l.axes > 1) Plot_Dimension(l.x2, top, l.x1, top, 0.1, 0);
  Plot_Dimension(right, ys - t1, right, ys, 0.1, 0);
  Plot_Text_Centered_Rotated((l.x2 + l.hole / 2.0 + right_1) / 2.0, ys - t1 / 2.0, "1");

  // Plate 2 below the shear plane, and in double shear once more above.
  const int layers = r->shear_planes > 1 && !Is_Anchor(l) ? 2 : 1;
  const double packing_left = l.x1 - l.E1, packing_right = l.x2 + l.E2;
  const bool packing_open_right = Is_Anchor(l) ? l.open_1 != 0 : l.open_2 != 0;
  for (int k = 0; k < layers; ++k) {
    const double ya = k == 0 ? ys + tf : ys - t1 - tf - t2;
    if (k == 0 && l.tapped) {
      Tapped_Plate_2(r, l, ya, slot_2);
      Plot_Dimension(left, ya, left, ya + t2, 0.1, 2);
      Plot_Dimension(right, ya, right, ya + r->fastener.Engagement_Length, 0.1, 2);
      if (r->e1_2 > 0.001 && r->shear_category > 0)
        Plot_Dimension(l.x2 + l.E2, bottom, l.x2 + l.E2 - r->e1_2, bottom, 0.1, 2);
    } else {
      Plate_2_Layer(r, l, ya, slot_2, k == 0 ? bottom : top, k == 0);
      Plot_Dimension(left, ya, left, ya + t2, 0.1, k == 0 ? 2 : -2);
      Plot_Text_Centered_Rotated((l.x1 - l.hole / 2.0) / 2.0, ya + t2 / 2.0, "2");
    }
    if (tf > 0.0) {
      const double yp = k == 0 ? ys : ys - t1 - tf;
      Plate_Layer(l, packing_left, packing_right, yp, yp + tf, Sketch_Olive, l.open_1 != 0,
                  packing_open_right);
      Plot_Dimension(left, yp, left, yp + tf, 0.1, k == 0 ? -2 : 2);
    }
  }

  if (l.kind == BOLT_KIND_INJECTION) {
    // The resin between shank and hole wall over the whole plate package.
    const double ya = layers > 1 ? ys - t1 - tf - t2 : ys - t1, yb = ys + tf + t2;
    for (int i = 0; i < l.axes; ++i) {
      const double x = i == 0 ? l.x1 : l.x2;
      for (int side = -1; side <= 1; side += 2) {
        const double xa = x + side * d / 2.0, xb = x + side * l.hole / 2.0;
        double px[4] = {xa, xa, xb, xb};
        double py[4] = {ya, yb, yb, ya};
        Fill_Element_Polygon(4, px, py, Sketch_Brown, Sketch_Fill_Weld);
        Plot_Rectangle_Lines(xa, ya, xb, yb);
      }
    }
  }
  // From right to left as the drawing's other chains: in this window, whose
  // y grows downward, a chain drawn rightwards sets its number upside down.
  if (hole_dimension)
    Plot_Dimension(l.x1 + l.hole / 2.0, H + 0.6 * m, l.x1 - l.hole / 2.0, H + 0.6 * m, 0.1, 0);
}

// Pin: eye bar 1 between the prongs of the fork (plate 2), cut along the
// pin axis xp, centre line yc.
void Draw_Pin_Plates(Bolted_Connection_Record *r, const Bolted_Drawing_Layout &l, double m) {
  const double W = l.width, xp = l.x1, yc = l.shear_plane, E1 = l.E1;
  const double t1 = r->plate_1.t, t2 = r->plate_2.t, g = r->eye_bar_gap;
  const double h = l.hole / 2.0;
  const bool eye_bar = r->pin_geometry > 0;
  const int slot_1 = (r->options & BOLT_OPTION_PIN_10000) ? Sketch_Grey : Sketch_Blue;
  const int slot_fork = (r->options & BOLT_OPTION_PIN_0800) ? Sketch_Grey : Sketch_Blue;
  const double top = -0.6 * m, right = W + 0.6 * m;
  const double ya = yc - t1 / 2.0 - g - t2, yb = yc - t1 / 2.0 - g; // upper prong
  const double yc2 = yc + t1 / 2.0 + g, yd = yc2 + t2;              // lower prong

  // Eye bar: the closed end left of the hole, the bar running on to the right.
  Plate_Piece(xp - E1, xp - h, yc - t1 / 2.0, yc + t1 / 2.0, slot_1, false, false);
  if (eye_bar) Plot_Dimension(xp, top, xp - E1, top, 0.1, 2);
  Plate_Piece(xp + h, W, yc - t1 / 2.0, yc + t1 / 2.0, slot_1, false, true);
  Plot_Dimension(right, yc - t1 / 2.0, right, yc + t1 / 2.0, 0.1, 0);
  Plot_Text_Centered_Rotated((xp + h + W) / 2.0, yc, "1");

  // The prongs right of the hole.
  Plate_Box(xp + h, xp + E1, yc2, yd, slot_fork);
  Plot_Text_Centered_Rotated((xp + h + xp + E1) / 2.0, (yc2 + yd) / 2.0, "2");
  Plate_Box(xp + h, xp + E1, ya, yb, slot_fork);
  Plot_Text_Centered_Rotated((xp + h + xp + E1) / 2.0, (ya + yb) / 2.0, "2");
  if (eye_bar) Plot_Dimension(xp + E1, top, xp, top, 0.1, 2);

  // The fork body left of the hole: prongs, slot bottom, chamfers, shank.
  const double rc = t1 / 2.0 + g;
  const double xs = xp - g - E1, xo = xs - rc, xk = xo - rc, xe = xk - E1 / 2.0;
  double x[12] = {xp - h, xo, xk, xe, xe, xk, xo, xp - h, xp - h, xs, xs, xp - h};
  double y[12] = {ya, ya, ya + rc, ya + rc, yd - rc, yd - rc, yd, yd, yc2, yc2, yb, yb};
  Fill_Element_Polygon(12, x, y, slot_fork, Sketch_Fill_Washer);
  Plot_Polyline(12, x, y);
  Set_Sketch_Color(Sketch_White);
  Plot_Line(xe, ya + rc, xe, yd - rc); // the shank runs on
  Set_Sketch_Color(Sketch_Line_Color);

  const double xt = xp + E1 + m;
  Plot_Dimension(xt, ya, xt, yb, 0.1, -2);
  Plot_Dimension(xt, yc2, xt, yd, 0.1, 2);
  Plot_Dimension(right, yb, right, yc - t1 / 2.0, 0.1, -2);
  Plot_Dimension(right, yc + t1 / 2.0, right, yc2, 0.1, 2);
}

// The eye bar seen along the pin, below the side view.
void Draw_Section_A_A(Bolted_Connection_Record *r, const Bolted_Drawing_Layout &l, double m) {
  const double xp = l.x1, yc = l.shear_plane, t1 = r->plate_1.t, g = r->eye_bar_gap;
  const double W = l.width, Hs = l.height, d0 = l.hole;
  const double e1 = r->e1_1, e2 = r->e2_1, yt = Hs + 1.2 * m;
  const int slot_1 = (r->options & BOLT_OPTION_PIN_10000) ? Sketch_Grey : Sketch_Blue;
  Plot_Section_Cut(xp - l.L1 - g / 2.0, yc + 0.2 * t1, W + g / 2.0, yc + 0.2 * t1, 0.2, "A", "A");
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 4);
  Plot_Text_Aligned(0.0, yt, PLOT_V_BOTTOM, PLOT_H_LEFT, "Schnitt A-A");
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);

  Element_Line_Width(2);
  const double xr = xp - e1 + e2, xend = xp + 1.5 * e1;
  Set_Sketch_Color(slot_1);
  Plot_Set_Fill_Color(Sketch_Fill_Washer);
  Plot_Filled_Sector(xr, yt + e2, 2.0 * e2, 90.0, 180.0);
  double x[4] = {xr, xr, xend, xend};
  double y[4] = {yt, yt + 2.0 * e2, yt + 2.0 * e2, yt};
  Plot_Filled_Polygon(4, x, y);
  Plot_Set_Fill_Color(0);
  Set_Sketch_Color(Sketch_Line_Color);
  Element_Line_Dashed();
  Plot_Line(xr, yt, xr, yt + 2.0 * e2);
  Element_Line_Solid();
  Set_Sketch_Color(Sketch_White);
  Plot_Filled_Circle(xp, yt + e2, d0);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Arc(xr, yt + e2, 2.0 * e2, 90.0, 180.0);
  Plot_Line(xr, yt, xend, yt);
  Plot_Line(xr, yt + 2.0 * e2, xend, yt + 2.0 * e2);
  Plot_Arc(xp, yt + e2, d0, 0.0, 360.0);

  const double right = W + 0.6 * m;
  Plot_Dimension(xr, yt - 0.6 * m, xp - e1, yt - 0.6 * m, 0.1, 2);
  Plot_Dimension(xp, yt + e2, xp - e1, yt + e2, 0.1, 2);
  Plot_Dimension(right, yt, right, yt + e2, 0.1, 0);
  Plot_Dimension(right, yt + e2, right, yt + 2.0 * e2, 0.1, 0);
  Element_Line_Width(1);
}

} // namespace

int Calc_Bolted_Connection_Layout(const Bolted_Connection_Record *r, Bolted_Drawing_Layout *l) {
  if (!r || !l) return 1;
  const Bolt_Record &b = r->fastener;
  if (b.Kind < BOLT_KIND_BOLT || b.Kind > BOLT_KIND_ANCHOR) return 1;
  *l = Bolted_Drawing_Layout{};
  l->kind = b.Kind;
  const double t1 = r->plate_1.t, t2 = r->plate_2.t;

  if (b.Kind == BOLT_KIND_PIN) {
    // One axis through eye bar and fork; the eye-bar geometry sets the ends.
    const double dp = b.Pin_Diameter, d0 = b.d0, g = r->eye_bar_gap;
    const bool eye_bar = r->pin_geometry > 0;
    l->hole = d0;
    l->clearance = d0 - dp;
    l->t1_total = t1;
    l->axes = 1;
    l->L1 = !eye_bar ? 1.5 * d0 : (r->e1_1 < 0.001 ? 2.0 * dp : r->e1_1);
    l->E1 =
        !eye_bar ? 1.5 * d0 : (r->e1_1 < 0.001 ? 2.0 * dp : (r->e1_1 < 0.1 ? 3.0 * dp : r->e1_1));
    l->E2 = l->E1;
    l->width = 3.0 * l->L1 + 3.0 * g + t1;
    l->height = t1 + 2.0 * (t2 + g + 0.65 * dp) + (eye_bar ? 2.0 * r->e2_1 : 0.0);
    l->x1 = l->x2 = 1.5 * l->L1 + 3.0 * g + t1;
    l->shear_plane = l->height / 2.0;
    l->section_aa = eye_bar;
    // Section A-A lies 2 e21 high below the side view: the fit sees it.
    l->fit_height = l->height + (eye_bar ? 2.0 * r->e2_1 : 0.0);
    return 0;
  }

  const double d = b.d;
  l->filler = r->filler_present ? r->t_p : 0.0;
  const double tf = l->filler;
  l->t1_total = r->shear_planes > 1 ? t1 + t2 + tf : t1;
  l->clearance = b.Kind == BOLT_KIND_RIVET ? b.d0 - d : Hole_Clearance(b);
  if (b.Kind == BOLT_KIND_RIVET)
    l->hole = b.d0;
  else if (b.Kind == BOLT_KIND_BOLT &&
           (b.Hole_Type == BOLT_HOLE_SHORT_SLOT_ALONG || b.Hole_Type == BOLT_HOLE_LONG_SLOT_ALONG))
    l->hole = d + b.Hole_Allowance;
  else
    l->hole = d + l->clearance;
  l->L1 = r->e1_1 < 0.001 ? 2.0 * d : r->e1_1;
  const double L2 = r->e1_2 < 0.001 ? 2.0 * d : r->e1_2;
  l->axes = r->p1 > 0.1 ? 2 : 1;
  const double p1 = l->axes > 1 ? r->p1 : 0.0;
  l->E1 = r->e1_1 >= 0.1 ? r->e1_1 : 3.0 * d;
  l->open_1 = r->e1_1 < 0.1;
  const double de = b.Engagement_Length;
  l->tapped = (b.Kind == BOLT_KIND_BOLT || b.Kind == BOLT_KIND_ANCHOR) && b.Threaded_Hole &&
              de > 0.1 && de < t2 - 0.2;
  if (b.Kind == BOLT_KIND_ANCHOR) {
    // The concrete runs on at both ends; its end distance is plate 1's.
    l->E2 = l->E1;
    l->open_2 = 1;
    l->width = 2.0 * l->L1 + t2 + p1;
    l->x1 = l->L1 + t2 / 2.0;
    l->height = l->t1_total + 1.5 * b.t_k + t2 + tf + 0.15 * d;
    if (b.Washers == 2) l->height += b.t_p;
    l->shear_plane = 1.5 * b.t_k + b.t_p + 0.15 * d + l->t1_total;
  } else {
    l->E2 = r->e1_2 >= 0.1 ? r->e1_2 : 3.0 * d;
    l->open_2 = r->e1_2 < 0.1;
    l->width = 1.5 * (l->L1 + L2) + p1;
    l->x1 = 1.5 * l->L1;
    if (b.Kind == BOLT_KIND_RIVET) {
      l->height = l->t1_total + tf + 1.4 * b.d0 + t2;
      l->shear_plane = 0.7 * b.d0 + l->t1_total;
    } else {
      l->height = l->t1_total + 1.5 * b.t_k + t2 + tf + 0.15 * d;
      if (b.Washers == 2) l->height += b.t_p;
      if (!b.Threaded_Hole) l->height += b.t_p + b.t_m;
      l->shear_plane = b.t_k + b.t_p + l->t1_total;
    }
  }
  l->x2 = l->x1 + p1;
  l->fit_height = l->height;
  return 0;
}

void Draw_Bolted_Connection(Bolted_Connection_Record *r, FILE *document, double scale) {
  if (!r) return;
  if (Check_Bolted_Connection_Input(r, nullptr, 0)) return;
  Bolted_Drawing_Layout l;
  if (Calc_Bolted_Connection_Layout(r, &l)) return;
  Init_Sketch_Colors();
  const bool label = scale > 0.001;
  const double s = label ? 0.1 / scale : Calc_Drawing_Scale(l.width, l.fit_height, 14.0, 19.4, 1);
  const double m = 1.0 / s;
  const double W = l.width, H = l.height;
  // Section A-A with its dimension texts reaches 2 e21 + 1.2 m below H.
  double bottom = H + 1.6 * m;
  if (l.section_aa) bottom = H + 1.2 * m + 2.0 * r->e2_1 + 0.6 * m;

  Open_Element_Drawing(document, -m, bottom, W + m, -m, s, label ? scale : 0.0);

  Element_Line_Width(2);
  if (l.kind == BOLT_KIND_PIN)
    Draw_Pin_Plates(r, l, m);
  else
    Draw_Plates(r, l, m);

  Element_Line_Width(1);
  const int thread = (r->options & BOLT_OPTION_THREAD_IN_SHEAR_PLANE) ? 1 : 0;
  const double t2 = r->plate_2.t, ys = l.shear_plane;
  Plot_Fastener(document, m, l.x1, ys, &r->fastener, l.t1_total, t2, l.filler, r->eye_bar_gap,
                thread);
  if (l.axes > 1) {
    Fastener_Detail = 0;
    Plot_Fastener(document, m, l.x2, ys, &r->fastener, l.t1_total, t2, l.filler, r->eye_bar_gap,
                  thread);
    Fastener_Detail = 1;
  }
  if (l.section_aa) Draw_Section_A_A(r, l, m);
  Close_Element_Drawing(document);
}
