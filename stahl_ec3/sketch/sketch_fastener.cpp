// One fastener of a bolt record in longitudinal section through its plates:
// a bolt, injection bolt or anchor bolt with shank, thread, washers, head
// and nut (screwed into a threaded hole: no nut, an anchor with its anchor
// plate); a rivet with its two round heads; a pin with chamfered ends.
// The axis is the vertical x; y grows from the head towards the nut.
#include <cmath>

#include "material/bolt.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

int Fastener_Detail = 1;

// Nominal diameters by size index (14 and 18 come last).
static const double Bolt_Size_Diameters[BOLT_SIZE_COUNT] = {5,  6,  8,  10, 12, 16, 20,
                                                            22, 24, 27, 30, 36, 14, 18};

void Set_Fastener_Detail(int on) {
  Fastener_Detail = on;
}

// The diameter of the size label: the table's for a standard size, the
// record's own d for a user size or an index outside the table.
static double Fastener_Label_Diameter(const Bolt_Record *bolt) {
  const int size = bolt->Size_Index;
  if (bolt->Non_Standard_Size || size < 0 || size >= BOLT_SIZE_COUNT) return bolt->d;
  return Bolt_Size_Diameters[size];
}

// A body filled in the slot and fill index and outlined in the line colour.
static void Fastener_Body(int n, double *px, double *py, int fill_slot, int fill_index) {
  Set_Sketch_Color(fill_slot);
  Plot_Set_Fill_Color(fill_index);
  Plot_Filled_Polygon(n, px, py);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Polyline(n, px, py);
}

// A washer of diameter ds from y0 over thickness s.
static void Fastener_Washer(double x, double y0, double s, double ds) {
  if (s <= 0.001) return;
  double px[4] = {x - ds / 2.0, x - ds / 2.0, x + ds / 2.0, x + ds / 2.0};
  double py[4] = {y0, y0 + s, y0 + s, y0};
  Fastener_Body(4, px, py, Sketch_Red, Sketch_Fill_Marked);
}

// The thread between y_from and y_to (either order): a line across at both
// ends, the two root lines and, at y_from, the strokes out to the shank's
// sides over c towards y_from's side.
static void Fastener_Thread(double x, double d, double c, double y_from, double y_to,
                            int line_width) {
  const double l = x - d / 2.0, r = x + d / 2.0;
  const double run = y_to >= y_from ? -c : c;
  Plot_Set_Line_Width_Class(1);
  Plot_Line(l, y_from, r, y_from);
  Plot_Line(l, y_to, r, y_to);
  Plot_Line(l + c, y_from, l + c, y_to);
  Plot_Line(r - c, y_from, r - c, y_to);
  Plot_Line(l + c, y_from, l, y_from + run);
  Plot_Line(r - c, y_from, r, y_from + run);
  Plot_Set_Line_Width_Class(line_width);
}

// Bolt, injection bolt and anchor bolt (kinds 0, 2, 4).
static void Plot_Fastener_Bolt(double x, double y, const Bolt_Record *bolt, double t1, double t2,
                               double t3, int thread_side, int line_width, double dim_offset) {
  const int anchor = bolt->Kind == BOLT_KIND_ANCHOR;
  const double d = bolt->d, k = bolt->t_k, m = bolt->t_m, w = bolt->e;
  const double s = bolt->t_p, ds = bolt->d_p;
  const int two_plates = t2 > 0.001;
  double c = anchor || !two_plates ? 0.0 : 0.15 * d;
  const double s_n = s;
  const double s_h = bolt->Washers == 2 ? s : 0.0;

  // A bolt or anchor screwed into a threaded hole of the second plate ends
  // its engagement depth below that plate's face, without washer and nut.
  const double stud = bolt->Engagement_Length;
  const int screwed = bolt->Threaded_Hole && stud > 0.001 && two_plates;
  const double y_h = y - t1 - s_h;
  double length = t1 + t3 + s_h;
  if (screwed)
    length += stud - c;
  else if (two_plates)
    length += s_n + t2 + m + k / 2.0;
  const double y_end = y_h + length;

  // Shank; an anchor starts 1.5 k above the nut with a chamfer there.
  const double l = x - d / 2.0, r = x + d / 2.0;
  double px[8], py[8];
  int n = 0;
  if (anchor) {
    const double ct = 0.15 * d, y_top = y_h - 1.5 * k;
    const double xs[8] = {l, l, l + c, r - c, r, r, r - ct, l + ct};
    const double ys[8] = {y_top + ct, y_end, y_end + c, y_end + c, y_end, y_top + ct, y_top, y_top};
    for (n = 0; n < 8; ++n) px[n] = xs[n], py[n] = ys[n];
  } else {
    const double xs[6] = {l, l, l + c, r - c, r, r};
    const double ys[6] = {y_h, y_end, y_end + c, y_end + c, y_end, y_h};
    for (n = 0; n < 6; ++n) px[n] = xs[n], py[n] = ys[n];
  }
  Set_Sketch_Color(Sketch_Green);
  Plot_Set_Fill_Color(Sketch_Fill_Section);
  Plot_Filled_Polygon(n, px, py);
  Set_Sketch_Color(Sketch_Line_Color);
  if (two_plates) {
    Plot_Polyline(n, px, py);
  } else {
    // Through one plate only: the two long sides, the end left open.
    Plot_Line(px[0], py[0], px[1], py[1]);
    Plot_Line(px[4], py[4], px[5], py[5]);
  }

  // Thread.
  if (anchor) {
    const double ct = 0.15 * d, y_top = y_h - 1.5 * k;
    if (ct > 0.001) {
      double y_thread = y - t1 / 2.0 + ct;
      if (y_thread > y_end) y_thread = y_end;
      Fastener_Thread(x, d, ct, y_thread, y_top + ct, line_width);
    }
  } else if (c > 0.001) {
    double y_thread;
    if (bolt->Kind == BOLT_KIND_INJECTION)
      y_thread = y + t2 + t3;
    else if (thread_side == 0)
      y_thread = y + t3 + t2 / 2.0;
    else
      y_thread = y - t1 / 2.0;
    if (y_thread > y_end) y_thread = y_end; // a short engagement ends the thread with the shank
    Fastener_Thread(x, d, c, y_thread, y_end, line_width);
  }

  // Washers under nut and head.
  if (!screwed) Fastener_Washer(x, y + t3 + t2, s_n, ds);
  Fastener_Washer(x, y_h, s_h, ds);

  if (anchor && screwed && bolt->Anchor_Plate == 1 && bolt->d_h > 0.1) {
    // The anchor plate or head at the embedded end.
    const double ya = y + t3 + stud, yb = ya + bolt->t_h, hw = bolt->d_h / 2.0;
    double ax[4] = {x - hw, x - hw, x + hw, x + hw};
    double ay[4] = {ya, yb, yb, ya};
    Fastener_Body(4, ax, ay, Sketch_Green, Sketch_Fill_Section);
    Plot_Line(x + hw, ya, x - hw, ya);
    if (Fastener_Detail && dim_offset > 0.0) {
      Plot_Dimension(x - hw, yb + dim_offset / 2.0, x + hw, yb + dim_offset / 2.0, 0.1, -2);
      Plot_Dimension(x + hw + dim_offset / 2.0, ya, x + hw + dim_offset / 2.0, yb, 0.1, -2);
    }
  }
  if (anchor) {
    // The anchor's nut sits on top.
    Plot_Fastener_Hex_Side(Sketch_Green, Sketch_Fill_Section, x, y_h, 0.7 * m, 0.15 * m, 0.15 * m,
                           w);
    return;
  }
  if (!screwed)
    Plot_Fastener_Hex_Side(Sketch_Green, Sketch_Fill_Section, x, y + t3 + t2 + s_n + m, 0.7 * m,
                           0.15 * m, 0.15 * m, w);
  Plot_Fastener_Hex_Side(Sketch_Green, Sketch_Fill_Section, x, y_h, 0.8 * k, 0.2 * k, 0.0, w);
}

// Rivet (kind 1): shank filling its hole, two half-disc heads.
static void Plot_Fastener_Rivet(double x, double y, const Bolt_Record *bolt, double t1, double t2,
                                double t3) {
  const double d0 = bolt->d0, h = 0.2 * d0;
  const double y_top = y - t1, y_bottom = y + t3 + t2;
  const double l = x - d0 / 2.0, r = x + d0 / 2.0;
  Set_Sketch_Color(Sketch_Green);
  Plot_Set_Fill_Color(Sketch_Fill_Section);
  Plot_Rectangle(l, y_top, r, y_bottom);
  Plot_Filled_Sector(x, y_top, d0 + 2.0 * h, 180.0, 180.0);
  Plot_Filled_Sector(x, y_bottom, d0 + 2.0 * h, 0.0, 180.0);

  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Line(l, y_top, l, y_bottom);
  Plot_Line(r, y_top, r, y_bottom);
  Plot_Line(l, y_top, l - h, y_top);
  Plot_Line(r, y_top, r + h, y_top);
  Plot_Line(l, y_bottom, l - h, y_bottom);
  Plot_Line(r, y_bottom, r + h, y_bottom);
  Plot_Arc(x, y_top, d0 + 2.0 * h, 180.0, 180.0);
  Plot_Arc(x, y_bottom, d0 + 2.0 * h, 0.0, 180.0);
  Plot_Dimension(r, y - t1 / 2.0, l, y - t1 / 2.0, 0.1, 2); // right to left: the text reads upright
}

// Pin (kind 3): the body with a chamfered piece beyond each end.
static void Plot_Fastener_Pin(double x, double y, const Bolt_Record *bolt, double t1, double t2,
                              double gap) {
  const double dp = bolt->Pin_Diameter, c = 0.15 * dp;
  const double y_p = y - gap - (t1 / 2.0 + t2) - dp / 2.0;
  const double l_p = 2.0 * (gap + t2 + dp / 2.0) + t1;
  const double l = x - dp / 2.0, r = x + dp / 2.0;
  double px[8] = {l, l, l + c, r - c, r, r, r - c, l + c};
  double py[8] = {y_p, y_p + l_p, y_p + l_p + c, y_p + l_p + c, y_p + l_p, y_p, y_p - c, y_p - c};
  Fastener_Body(8, px, py, Sketch_Green, Sketch_Fill_Section);
  // Right to left, so that the texts read upright on the page.
  Plot_Dimension(r, y, l, y, 0.1, 2);
  Plot_Dimension(x + bolt->d0 / 2.0, y_p + l_p, x - bolt->d0 / 2.0, y_p + l_p, 0.1, 2);
}

void Plot_Fastener(FILE *document, double dim_offset, double x, double y, Bolt_Record *bolt,
                   double t1, double t2, double t3, double gap, int thread_side) {
  (void)document;
  if (!bolt || bolt->Kind < BOLT_KIND_BOLT || bolt->Kind > BOLT_KIND_ANCHOR) return;
  const int line_width = Fastener_Detail ? 2 : 1;
  Plot_Begin_Group();
  Plot_Set_Line_Width_Class(line_width);
  if (bolt->Kind == BOLT_KIND_RIVET) {
    Plot_Fastener_Rivet(x, y, bolt, t1, t2, t3);
  } else if (bolt->Kind == BOLT_KIND_PIN) {
    Plot_Fastener_Pin(x, y, bolt, t1, t2, gap);
  } else {
    Plot_Fastener_Bolt(x, y, bolt, t1, t2, t3, thread_side, line_width, dim_offset);
    if (Fastener_Detail) {
      const double s_h = bolt->Washers == 2 ? bolt->t_p : 0.0;
      const double y_h = y - t1 - s_h;
      Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 7);
      // The size stands beyond the head (an anchor's shank end 1.5 k above
      // its nut), away from it on the paper whichever way the window's y runs.
      const double head = bolt->Kind == BOLT_KIND_ANCHOR ? 1.5 * bolt->t_k : bolt->t_k;
      const int beyond = Plot_State.y_descending ? PLOT_V_BOTTOM : PLOT_V_TOP;
      Plot_Text_Aligned(x, y_h - (0.05 * dim_offset + head), beyond, PLOT_H_CENTRE, "M%-3.0f",
                        Fastener_Label_Diameter(bolt));
      Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
    }
  }
  Plot_Set_Line_Width_Class(1);
  Plot_End_Group();
}
