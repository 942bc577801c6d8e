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

enum { KIND_BOLT = 0, KIND_RIVET = 1, KIND_INJECTION = 2, KIND_PIN = 3, KIND_ANCHOR = 4 };

void Width_Record(int width_class) {
  Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", width_class);
}

// One plate piece from xa to xb (xa < xb) between ya and yb: filled in the
// plate's colour, outlined except at an open end (a plate running on).
void Plate_Piece(double xa, double xb, double ya, double yb, int slot, bool open_left,
                 bool open_right) {
  double x[4] = {xa, xa, xb, xb};
  double y[4] = {ya, yb, yb, ya};
  Set_Sketch_Color(slot);
  Plot_Set_Fill_Color(Sketch_Fill_Washer);
  Plot_Filled_Polygon(4, x, y);
  Plot_Set_Fill_Color(0);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Line(xa, ya, xb, ya);
  Plot_Line(xa, yb, xb, yb);
  if (!open_left) Plot_Line(xa, ya, xa, yb);
  if (!open_right) Plot_Line(xb, ya, xb, yb);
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
  return b.Hole_Type == 1 ? b.Hole_Allowance : b.Delta_d;
}

} // namespace

int Calc_Bolted_Connection_Layout(const Bolted_Connection_Record *r, Bolted_Drawing_Layout *l) {
  if (!r || !l) return 1;
  const Bolt_Record &b = r->fastener;
  if (b.Kind != KIND_BOLT && b.Kind != KIND_RIVET && b.Kind != KIND_INJECTION) return 1;
  const double d = b.d, t1 = r->plate_1.t, t2 = r->plate_2.t;
  l->filler = r->filler_present ? r->t_p : 0.0;
  const double tf = l->filler;
  l->t1_total = r->shear_planes > 1 ? t1 + t2 + tf : t1;
  if (b.Kind == KIND_RIVET)
    l->hole = b.d0;
  else if (b.Kind == KIND_BOLT && (b.Hole_Type == 3 || b.Hole_Type == 5))
    l->hole = d + b.Hole_Allowance;
  else
    l->hole = d + Hole_Clearance(b);
  const double L1 = r->e1_1 < 0.001 ? 2.0 * d : r->e1_1;
  const double L2 = r->e1_2 < 0.001 ? 2.0 * d : r->e1_2;
  l->axes = r->p1 > 0.1 ? 2 : 1;
  const double p1 = l->axes > 1 ? r->p1 : 0.0;
  l->width = 1.5 * (L1 + L2) + p1;
  l->x1 = 1.5 * L1;
  l->x2 = l->x1 + p1;
  if (b.Kind == KIND_RIVET) {
    l->height = l->t1_total + tf + 1.4 * b.d0 + t2;
    l->shear_plane = 0.7 * b.d0 + l->t1_total;
  } else {
    l->height = l->t1_total + 1.5 * b.t_k + t2 + tf + 0.15 * d;
    if (b.Washers == 2) l->height += b.t_p;
    if (!b.Threaded_Hole) l->height += b.t_p + b.t_m;
    l->shear_plane = b.t_k + b.t_p + l->t1_total;
  }
  return 0;
}

void Draw_Bolted_Connection(Bolted_Connection_Record *r, FILE *document, double scale) {
  if (!r) return;
  if (Check_Bolted_Connection_Input(r, nullptr, 0)) return;
  Bolted_Drawing_Layout l;
  if (Calc_Bolted_Connection_Layout(r, &l)) return;
  Init_Sketch_Colors();
  const bool label = scale > 0.001;
  const double s = label ? 0.1 / scale : Calc_Drawing_Scale(l.width, l.height, 14.0, 19.4, 1);
  const double m = 1.0 / s;
  const double W = l.width, H = l.height, d = r->fastener.d;
  const double t1 = r->plate_1.t, t2 = r->plate_2.t, tf = l.filler, ys = l.shear_plane;
  const double E1 = r->e1_1 >= 0.1 ? r->e1_1 : 3.0 * d;
  const double E2 = r->e1_2 >= 0.1 ? r->e1_2 : 3.0 * d;
  const bool open_1 = r->e1_1 < 0.1, open_2 = r->e1_2 < 0.1;
  const int slot_1 = (r->options & BOLT_OPTION_PIN_10000) ? Sketch_Grey : Sketch_Blue;
  const int slot_2 = (r->options & BOLT_OPTION_PIN_0800) ? Sketch_Grey : Sketch_Light_Blue;

  Open_Element_Drawing(document, -m, H + 1.6 * m, W + m, -m, s, label ? scale : 0.0);

  Width_Record(2);
  const double top = -0.6 * m, bottom = H + 0.6 * m, left = -0.6 * m, right = W + 0.6 * m;
  // Plate 1 (the middle plate in double shear).
  Plate_Layer(l, l.x1 - E1, W, ys - t1, ys, slot_1, open_1, true);
  if (!open_1) Plot_Dimension(l.x1, top, l.x1 - r->e1_1, top, 0.1, 2);
  if (l.axes > 1) Plot_Dimension(l.x2, top, l.x1, top, 0.1, 0);
  Plot_Dimension(right, ys - t1, right, ys, 0.1, 0);
  Plot_Text_Centered_Rotated((l.x2 + l.hole / 2.0 + W) / 2.0, ys - t1 / 2.0, "1");

  // Plate 2 below the shear plane, and in double shear once more above.
  const int layers = r->shear_planes > 1 ? 2 : 1;
  for (int k = 0; k < layers; ++k) {
    const double ya = k == 0 ? ys + tf : ys - t1 - tf - t2;
    Plate_Layer(l, 0.0, l.x2 + E2, ya, ya + t2, slot_2, true, open_2);
    if (k == 0 && r->e1_2 > 0.001 && r->shear_category > 0)
      Plot_Dimension(l.x2 + E2, bottom, l.x2, bottom, 0.1, 2);
    if (k == 0 && l.axes > 1) Plot_Dimension(l.x2, bottom, l.x1, bottom, 0.1, 2);
    Plot_Dimension(left, ya, left, ya + t2, 0.1, k == 0 ? 2 : -2);
    Plot_Text_Centered_Rotated((l.x1 - l.hole / 2.0) / 2.0, ya + t2 / 2.0, "2");
    if (tf > 0.0) {
      const double yp = k == 0 ? ys : ys - t1 - tf;
      Plate_Layer(l, l.x1 - E1, l.x2 + E2, yp, yp + tf, Sketch_Olive, open_1, open_2);
      Plot_Dimension(left, yp, left, yp + tf, 0.1, k == 0 ? -2 : 2);
    }
  }

  if (r->fastener.Kind == KIND_INJECTION) {
    // The resin between shank and hole wall over the whole plate package.
    const double ya = layers > 1 ? ys - t1 - tf - t2 : ys - t1, yb = ys + tf + t2;
    for (int i = 0; i < l.axes; ++i) {
      const double x = i == 0 ? l.x1 : l.x2;
      for (int side = -1; side <= 1; side += 2) {
        const double xa = x + side * d / 2.0, xb = x + side * l.hole / 2.0;
        double px[4] = {xa, xa, xb, xb};
        double py[4] = {ya, yb, yb, ya};
        Set_Sketch_Color(Sketch_Brown);
        Plot_Set_Fill_Color(Sketch_Fill_Weld);
        Plot_Filled_Polygon(4, px, py);
        Plot_Set_Fill_Color(0);
        Set_Sketch_Color(Sketch_Line_Color);
        Plot_Rectangle_Lines(xa, ya, xb, yb);
      }
    }
  }
  const int hole_type = r->fastener.Hole_Type;
  if (r->fastener.Kind == KIND_BOLT && (hole_type == 1 || hole_type == 3 || hole_type == 5))
    Plot_Dimension(l.x1 - l.hole / 2.0, H + 1.2 * m, l.x1 + l.hole / 2.0, H + 1.2 * m, 0.1, 0);

  Width_Record(1);
  const int thread = (r->options & BOLT_OPTION_THREAD_IN_SHEAR_PLANE) ? 1 : 0;
  Plot_Fastener(document, m, l.x1, ys, &r->fastener, l.t1_total, t2, tf, r->eye_bar_gap, thread);
  if (l.axes > 1) {
    Fastener_Detail = 0;
    Plot_Fastener(document, m, l.x2, ys, &r->fastener, l.t1_total, t2, tf, r->eye_bar_gap, thread);
    Fastener_Detail = 1;
  }
  Close_Element_Drawing(document);
}
