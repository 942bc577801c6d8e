/*
 * Computes the corner points of discs, arcs, polygons and slots and writes them to the list
 * graphic as filled polygons and lines, along with a boxed bar label. Most figures open a group,
 * fill first and then outline, so that the outline lies on top; a negative slot generally switches
 * the part it colours off. Thick arcs are built from thick segments and regular polygons from
 * Plot_Sketch_Line. Plot_Sketch_Thick_Segment opens no group and sets no colour or fill index, so
 * its caller must have set them.
 */
#include "stahl_ec3/sketch/sketch_figures.h"

#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

const double Pi = 3.14159265358979323846;

// A slot outline is two half circles of 9 points each, from 0 to 180 degrees in steps of 22.5,
// hence 18.
enum { DISC_CORNERS_MAX = 64, SLOT_POINTS = 18 };

// One thick-arc step, degrees.
const double Arc_Step_Deg = 11.25;

void Plot_Closed_Ring_Lines(int n, const double *x, const double *y) {
  for (int i = 0; i < n; i++) {
    // The modulo joins the last corner back to the first.
    const int j = (i + 1) % n;
    Plot_Line(x[i], y[i], x[j], y[j]);
  }
}

} // namespace

// ------------------------------------------------------------------ discs

void Plot_Sketch_Disc(double x, double y, double R, double r, int n, int fill_slot, int fill_index,
                      int outline_switch, int outline_slot) {
  // At most 64 corners, the size of the local arrays.
  if (fill_slot < 0 || n >= DISC_CORNERS_MAX + 1 || n < 1) return;
  // With both outline arguments negative nothing is drawn, not even the fill; with just one
  // negative the disc is filled without an outline.
  if (outline_switch < 0 && outline_slot < 0) return;
  Plot_Begin_Group();
  // Outer ring P_0..P_(n-1), and for an annulus P_0 again, then the hole
  // backwards Q_0, Q_(n-1), ..., Q_1, Q_0.
  double px[2 * DISC_CORNERS_MAX + 2], py[2 * DISC_CORNERS_MAX + 2];
  double qx[DISC_CORNERS_MAX], qy[DISC_CORNERS_MAX];
  // The hole counts only when r lies strictly between 0 and R, or both are negative in the same
  // order. Otherwise the disc is solid and the inner points go unused.
  const bool annulus = (0.0 < r && r < R) || (R < r && r < 0.0);
  for (int i = 0; i < n; i++) {
    const double t = 2.0 * Pi * i / n;
    px[i] = x + R * std::cos(t);
    py[i] = y + R * std::sin(t);
    qx[i] = x + r * std::cos(t);
    qy[i] = y + r * std::sin(t);
  }
  int count = n;
  // One polygon describes the ring: the seam from P_0 to Q_0 is walked out and back, and the
  // reversed inner ring cuts the hole. For n = 4 the outer ring fills 0 to 4, Q_0 is at 5, Q_3 to
  // Q_1 are at 6 to 8 and Q_0 again at 9, giving 10 points. For n = 64 the 130 points fill the
  // arrays exactly.
  if (annulus) {
    px[n] = px[0];
    py[n] = py[0];
    px[n + 1] = qx[0];
    py[n + 1] = qy[0];
    for (int i = n - 1; i >= 1; i--) {
      px[2 * n + 1 - i] = qx[i];
      py[2 * n + 1 - i] = qy[i];
    }
    px[2 * n + 1] = qx[0];
    py[2 * n + 1] = qy[0];
    count = 2 * n + 2;
  }
  Set_Sketch_Color(fill_slot);
  Plot_Set_Fill_Color(fill_index);
  Plot_Filled_Polygon(count, px, py);
  if (outline_switch >= 0 && outline_slot >= 0) {
    Set_Sketch_Color(outline_slot);
    Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", 2);
    // The rings are outlined separately from the n corners, which keeps the seam of the filled
    // polygon invisible.
    Plot_Closed_Ring_Lines(n, px, py);
    if (annulus) Plot_Closed_Ring_Lines(n, qx, qy);
  }
  Plot_End_Group();
}

// ------------------------------------------------- thick segments and arcs

void Plot_Sketch_Thick_Segment(double x1, double y1, double x2, double y2, double w,
                               int centre_line) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  // A segment without length has no normal: it stays a plain line.
  if (std::fabs(w) < 0.01 || !(length > 0.0)) {
    Plot_Line(x1, y1, x2, y2);
    return;
  }
  if (centre_line) Plot_Line(x1, y1, x2, y2);
  // The normal scaled to half the width. From (0, 0) to (10, 0) with w = 2 it is (0, 1), so the
  // corners are (0, -1), (10, -1), (10, 1) and (0, 1).
  const double nx = -dy / length * w / 2.0, ny = dx / length * w / 2.0;
  double px[4] = {x1 - nx, x2 - nx, x2 + nx, x1 + nx};
  double py[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
  Plot_Filled_Polygon(4, px, py);
}

void Plot_Sketch_Thick_Arc(double x, double y, double r, double start, double sweep, int fill_slot,
                           int fill_index, int outline_slot, double w, int centre_line) {
  // Written as a negated comparison so that a NaN sweep is refused as well.
  if (!(sweep >= 0.001) || !std::isfinite(start)) return;
  // More than one turn only draws over itself; the turn keeps the points bounded.
  if (sweep > 360.0) sweep = 360.0;
  Plot_Begin_Group();
  // The step indices round away from zero, so a full turn can span 34 points:
  // the arrays are sized from the indices themselves.
  const int k1 = Round_To_Int(start / Arc_Step_Deg);
  // Both ends snap to the 11.25 degree grid, and the end is rounded from the angle sum, not from
  // the sweep. Arcs that share an angle therefore meet in the same point: one from 0 over 50
  // degrees ends at step 4, where one starting at 50 begins.
  const int k2 = Round_To_Int((start + sweep) / Arc_Step_Deg);
  const int count = k2 - k1 + 1;
  double *px = static_cast<double *>(Calloc_Or_Exit(sizeof(double) * count));
  double *py = static_cast<double *>(Calloc_Or_Exit(sizeof(double) * count));
  for (int i = 0; i < count; i++) {
    // Pi / 16 is Arc_Step_Deg in radians; the two must change together. Angle 0 lies at (x - r, y)
    // and 90 degrees at (x, y + r).
    const double t = (k1 + i) * Pi / 16.0;
    px[i] = x - r * std::cos(t);
    py[i] = y + r * std::sin(t);
  }
  if (fill_slot >= 0) {
    Set_Sketch_Color(fill_slot);
    Plot_Set_Fill_Color(fill_index);
    // The points lie on the arc alone, without the centre, so the fill covers the area between arc
    // and chord, not a sector.
    Plot_Filled_Polygon(count, px, py);
  }
  if (outline_slot >= 0) {
    Set_Sketch_Color(outline_slot);
    Plot_Set_Fill_Color(64);
    // The chain is left open; a full turn closes because its points run round to the starting
    // angle again.
    for (int i = 0; i + 1 < count; i++)
      Plot_Sketch_Thick_Segment(px[i], py[i], px[i + 1], py[i + 1], w, centre_line);
  }
  Mem_Free_Null(reinterpret_cast<void **>(&px));
  Mem_Free_Null(reinterpret_cast<void **>(&py));
  Plot_End_Group();
}

// -------------------------------------------------------------- bar label

void Plot_Sketch_Bar_Label(double x, double y, int count, double diameter_cm, double spacing) {
  // The diameter is printed at ten times the value passed in: 1.2 gives 12.
  const double D = 10.0 * diameter_cm, s = spacing;
  if (!(D >= 0.0) || !(diameter_cm >= 0.001)) return;
  if (count == 0 && !(s >= 0.01)) return;
  // Adding 5/9 before truncating picks the nearby whole number even when D falls just short of it.
  // D = 11.995 gives 12 and prints as 12; D = 9.5 gives 10, which is 0.5 away, so it prints with
  // one decimal. The upper limit keeps the cast to int in range.
  const double whole = std::trunc(D + 5.0 / 9.0);
  const bool integral = std::fabs(whole - D) < 0.01 && whole < 2147483647.0;
  const int N = integral ? static_cast<int>(whole) : 0;
  const bool spaced = s > 0.01;
  // 0x8C is the diameter sign of the list font.
  char label[160] = "";
  const char *box = nullptr;
  if (count >= 1) {
    if (spaced && integral) {
      snprintf(label, sizeof label, "%d\x8C%d/%.0lf", count, N, s);
      // The blanks only give the box its width; a diameter with a decimal gets one blank more than
      // a whole one.
      box = "    ";
    } else if (spaced) {
      snprintf(label, sizeof label, "%d\x8C%.1lf/%.1lf", count, D, s);
      box = "     ";
    } else if (integral) {
      snprintf(label, sizeof label, "%d\x8C%d", count, N);
      box = "   ";
    } else {
      snprintf(label, sizeof label, "%d\x8C%.1lf", count, D);
      box = "    ";
    }
  } else if (spaced) {
    if (integral) {
      // The hex escape ends at the percent sign. A literal hex digit placed directly after it
      // would be read as part of the escape.
      snprintf(label, sizeof label, "\x8C%d/%.0lf", N, s);
      box = "   ";
    } else {
      snprintf(label, sizeof label, "\x8C%.1lf/%.1lf", D, s);
      box = "    ";
    }
  }
  Plot_Begin_Group();
  // The box comes first so that the text is written over it.
  if (box) Plot_Boxed_Label_Sized(x, y, 0.2, box);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Text_Centered(x, y, label);
  Plot_End_Group();
}

// ------------------------------------------ polygons, bolts, slots, circles

void Plot_Sketch_Regular_Polygon(double x, double y, double r, int n, int fill_slot, int fill_index,
                                 int width_class, int outline_slot) {
  Plot_Begin_Group();
  // Too small a radius, or NaN, still leaves an empty group in the output.
  if (!(r >= 0.1)) {
    Plot_End_Group();
    return;
  }
  const int count = n > 0 ? n : 0;
  double *px = nullptr, *py = nullptr;
  if (count > 0) {
    px = static_cast<double *>(Calloc_Or_Exit(sizeof(double) * count));
    py = static_cast<double *>(Calloc_Or_Exit(sizeof(double) * count));
    for (int i = 0; i < count; i++) {
      // Measured from the +y direction towards +x, so the first corner is (x, y + r). With n = 4
      // the next ones are (x + r, y), (x, y - r) and (x - r, y).
      const double t = 2.0 * Pi * i / count;
      px[i] = x + r * std::sin(t);
      py[i] = y + r * std::cos(t);
    }
  }
  if (fill_slot >= 0) {
    Set_Sketch_Color(fill_slot);
    Plot_Set_Fill_Color(fill_index);
    Plot_Filled_Polygon(count, px, py);
  }
  if (count >= 1 && width_class >= 0 && outline_slot >= 0)
    for (int i = 0; i < count; i++) {
      const int j = (i + 1) % count;
      // Each side is a group of its own, nested in this one, and sets its colour and width again.
      Plot_Sketch_Line(px[i], py[i], px[j], py[j], outline_slot, width_class);
    }
  if (px) Mem_Free_Null(reinterpret_cast<void **>(&px));
  if (py) Mem_Free_Null(reinterpret_cast<void **>(&py));
  Plot_End_Group();
}

// Up to three concentric outlines, from the outside in; a radius of 0.1 or less leaves its outline
// out. The -1 arguments stand for no fill.
void Plot_Sketch_Bolt_Outline_Plan(double x, double y, double inner_radius, double hexagon_radius,
                                   double outer_radius, int width_class, int outline_slot) {
  if (outer_radius > 0.1)
    Plot_Sketch_Circle_Polygon(-1, -1, width_class, x, y, outer_radius, outline_slot);
  if (hexagon_radius > 0.1)
    Plot_Sketch_Hexagon(-1, -1, width_class, x, y, hexagon_radius, outline_slot);
  if (inner_radius > 0.1)
    Plot_Sketch_Circle_Polygon(-1, -1, width_class, x, y, inner_radius, outline_slot);
}

void Plot_Sketch_Slot(double x, double y, double r, double L, double angle, int fill_slot,
                      int fill_index, int width_class, int outline_slot) {
  Plot_Begin_Group();
  // L is the distance between the centres of the two end arcs, so r = 10 and L = 20 give a slot 40
  // long and 20 wide. L may not be shorter than r, apart from the 0.01 tolerance.
  if (!(r >= 0.1) || r > L + 0.01) {
    Plot_End_Group();
    return;
  }
  double px[SLOT_POINTS], py[SLOT_POINTS];
  // The +x end, from (x + L/2, y + r) through (x + L/2 + r, y) to (x + L/2, y - r).
  for (int k = 0; k <= 8; k++) {
    const double t = k * 22.5 * Pi / 180.0;
    px[k] = x + L / 2.0 + r * std::sin(t);
    py[k] = y + r * std::cos(t);
  }
  for (int k = 8; k <= 16; k++) {
    const double t = k * 22.5 * Pi / 180.0;
    // Step 8 is used again around the other centre, so indices shift by one and this half fills 9
    // to 17. The side from point 8 to point 9 is one of the two straight edges.
    px[k + 1] = x - L / 2.0 + r * std::sin(t);
    py[k + 1] = y + r * std::cos(t);
  }
  if (std::fabs(angle) > 0.01) {
    const double theta = angle * Pi / 180.0, c = std::cos(theta), s = std::sin(theta);
    for (int i = 0; i < SLOT_POINTS; i++) {
      const double dx = px[i] - x, dy = py[i] - y;
      // A positive angle turns +x towards -y: at 90 degrees the offset (10, 0) becomes (0, -10).
      px[i] = x + dx * c + dy * s;
      py[i] = y - dx * s + dy * c;
    }
  }
  if (fill_slot >= 0) {
    Set_Sketch_Color(fill_slot);
    Plot_Set_Fill_Color(fill_index);
    Plot_Filled_Polygon(SLOT_POINTS, px, py);
    // After a fill, an outline with a negative width class is therefore drawn at width 1 in the
    // fill's colour.
    Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", 1);
  }
  if (outline_slot >= 0) {
    // A negative width keeps the current width and colour.
    if (width_class >= 0) {
      Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", width_class);
      Set_Sketch_Color(outline_slot);
    }
    Plot_Polyline(SLOT_POINTS, px, py);
  }
  Plot_End_Group();
}

// Draws nothing for a radius of 0.1 or less; note that the inner call takes the fill and width
// arguments ahead of the coordinates.
void Plot_Sketch_Circle_Polygon_Guarded(double x, double y, double radius, int fill_slot,
                                        int fill_index, int width_class, int outline_slot) {
  if (radius > 0.1)
    Plot_Sketch_Circle_Polygon(fill_slot, fill_index, width_class, x, y, radius, outline_slot);
}
