// The shape primitives of the list-graphic sketches: polygons, strips,
// rectangles, circles and hexagons as polygons, weld triangles, weld symbols
// and radius labels, the rotation of points and the inner points of an arc.
// Each shape is one group of records in the graphic block that is open.
#include "stahl_ec3/sketch/sketch_shapes.h"

#include <cmath>
#include <utility>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/sketch_colors.h"

static const double Shape_Pi = 3.14159265358979323846;
// The one tolerance serves two quantities, angles in radians (0.001 is about 0.057 degrees) and
// plain sine or cosine values, so changing it moves both kinds of snapping.
static const double Shape_Snap = 0.001;
// Fill index of weld triangles and corner triangles: solid.
static const int Shape_Solid_Fill = 64;

// The limit itself counts as near. A NaN value fails the comparison and is near nothing.
static int Near(double value, double target) {
  return std::fabs(value - target) <= Shape_Snap;
}

// Sine and cosine of angle; within 0.001 of a multiple of pi/2 (-2 pi to
// 2 pi) they are exactly 0 and +-1, so quarter turns swap axes cleanly:
// std::cos(pi/2) is 6.1e-17, not 0.
static void Snapped_Sin_Cos(double angle, double *s, double *c) {
  static const double Quarter_Sin[4] = {0.0, 1.0, 0.0, -1.0};
  static const double Quarter_Cos[4] = {1.0, 0.0, -1.0, 0.0};
  for (int k = -4; k <= 4; k++) {
    if (Near(angle, k * Shape_Pi / 2.0)) {
      // Adding 4 before the remainder keeps the index at 0 to 3 for negative turns: k = -1 (-pi/2)
      // gives 3, hence sine -1 and cosine 0.
      const int q = (k + 4) % 4;
      *s = Quarter_Sin[q];
      *c = Quarter_Cos[q];
      return;
    }
  }
  *s = std::sin(angle);
  *c = std::cos(angle);
}

// A sine or cosine within 0.001 of -1, 0 or 1 becomes that value.
static double Snapped_Unit(double v) {
  // Around 1 the tolerance covers a wider range of angles than around 0: at 0.04 radians the
  // cosine 0.9992 becomes 1, while the sine 0.03999 stays as it is.
  if (Near(v, 0.0)) return 0.0;
  if (Near(v, 1.0)) return 1.0;
  if (Near(v, -1.0)) return -1.0;
  return v;
}

// Turns from +x towards -y for a positive angle: with pi/2 the offset (1, 0) becomes (0, -1).
// Where y grows downwards, that is counter-clockwise on the page. The arrays are overwritten,
// without any null check.
static void Turn_Points(double *x, double *y, int n, double cx, double cy, double angle) {
  double s, c;
  Snapped_Sin_Cos(angle, &s, &c);
  for (int i = 0; i < n; i++) {
    // Both offsets are taken before x[i] is overwritten, since the new y needs the old x as well.
    double dx = x[i] - cx, dy = y[i] - cy;
    x[i] = cx + dx * c + dy * s;
    y[i] = cy + dy * c - dx * s;
  }
}

// The fill slot's colour, the fill index and the filled polygon.
static void Fill_Shape(int n, double *x, double *y, int fill_slot, int fill_index) {
  // The colour set here stays in force after the fill, so an outline in another colour must set
  // its own afterwards.
  Set_Sketch_Color(fill_slot);
  Plot_Set_Fill_Color(fill_index);
  Plot_Filled_Polygon(n, x, y);
}

// ------------------------------------------------------------- rotations

void Rotate_Points_About(double cx, double cy, double *x, double *y, int n, double angle) {
  if (n < 1 || !x || !y) return;
  // No turn and one full positive turn leave the coordinates bit for bit as they were, without the
  // rounding of subtracting and adding the centre again.
  if (Near(angle, 0.0) || Near(angle, 2.0 * Shape_Pi)) return;
  Turn_Points(x, y, n, cx, cy, angle);
}

void Rotate_Point_About(double *x, double *y, double cx, double cy, double angle) {
  if (!x || !y || Near(angle, 0.0) || Near(angle, 2.0 * Shape_Pi)) return;
  Turn_Points(x, y, 1, cx, cy, angle);
}

// Unlike Rotate_Points_About it has no guards: both arrays must hold at least four values, and
// angle 0 still runs through the arithmetic.
void Rotate_Four_Points_About(double *x, double *y, double cx, double cy, double angle) {
  Turn_Points(x, y, 4, cx, cy, angle);
}

void Rotate_Six_Points_About(double *x, double *y, double cx, double cy, double angle) {
  Turn_Points(x, y, 6, cx, cy, angle);
}

void Calc_Quarter_Ellipse_Points(double cx, double cy, double rx, double ry, double *x, double *y,
                                 int m, int n, int reverse) {
  if (n < 1 || !x || !y) return;
  // Dividing by n + 1 keeps both ends of the quarter out of the result: n = 3 gives steps of 22.5
  // degrees and, with m = 0, points at 22.5, 45 and 67.5 degrees.
  const double step = Shape_Pi / 2.0 / (n + 1);
  for (int i = 0; i < n; i++) {
    const double t = (static_cast<double>(m) + i + 1) * step;
    x[i] = cx + rx * std::sin(t);
    y[i] = cy - ry * std::cos(t);
  }
  // Swapping pairs from both ends inwards reverses the order in place; x and y must be swapped
  // together to stay matched. A reverse of 0 or more keeps the rising angles.
  if (reverse < 0 && n >= 2)
    for (int i = 0, j = n - 1; i < j; i++, j--) {
      std::swap(x[i], x[j]);
      std::swap(y[i], y[j]);
    }
}

// With three points per quarter, k counts steps of 22.5 degrees and a multiple of 4 picks a
// quarter: k = 4 gives 112.5, 135 and 157.5 degrees.
void Calc_Three_Arc_Points(double x[3], double y[3], int k, double cx, double cy, double rx,
                           double ry, int reverse) {
  Calc_Quarter_Ellipse_Points(cx, cy, rx, ry, x, y, k, 3, reverse);
}

// ------------------------------------------------------ polygons and strips

void Plot_Sketch_Polygon(int count, double *x, double *y, int fill_slot, int fill_index,
                         int width_class, int outline_slot) {
  // The group is opened before the input is checked, so an empty count or a null array still
  // leaves an empty group in the block.
  Plot_Begin_Group();
  if (count > 0 && x && y) {
    if (fill_slot >= 0) Fill_Shape(count, x, y, fill_slot, fill_index);
    // The outline comes after the fill so that it lies on top. It is drawn edge by edge, and the
    // remainder closes it: for four corners the last edge runs from corner 3 to corner 0.
    if (width_class >= 0 && outline_slot >= 0)
      for (int i = 1; i <= count; i++)
        Plot_Sketch_Line(x[i - 1], y[i - 1], x[i % count], y[i % count], outline_slot, width_class);
  }
  Plot_End_Group();
}

// (dx, dy) is the full width of the strip as a vector, half of it going to each side of the centre
// line. From (0, 0) to (10, 0) with (0, 2) the corners are (0, -1), (10, -1), (10, 1) and (0, 1).
void Plot_Sketch_Strip(double x1, double y1, double x2, double y2, double dx, double dy,
                       int fill_slot, int fill_index, int width_class, int outline_slot) {
  double hx = dx * 0.5, hy = dy * 0.5;
  double x[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx};
  double y[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
  Plot_Sketch_Polygon(4, x, y, fill_slot, fill_index, width_class, outline_slot);
}

// Any two opposite corners will do; their order changes only the starting corner and the sense in
// which the outline runs.
void Plot_Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_slot,
                           int fill_index, int width_class, int outline_slot) {
  double x[4] = {x1, x1, x2, x2};
  double y[4] = {y1, y2, y2, y1};
  Plot_Sketch_Polygon(4, x, y, fill_slot, fill_index, width_class, outline_slot);
}

void Plot_Sketch_Rotated_Rectangle(double cx, double cy, double width, double height, double angle,
                                   int fill_slot, int fill_index, int width_class,
                                   int outline_slot) {
  Plot_Begin_Group();
  double hw = width / 2.0, hh = height / 2.0;
  double x[4] = {cx + hw, cx + hw, cx - hw, cx - hw};
  double y[4] = {cy + hh, cy - hh, cy - hh, cy + hh};
  // The corners must be turned before the fill and the outline, which share them. Width 4 and
  // height 2 turned by pi/2 move the corner offset (2, 1) to exactly (1, -2).
  Rotate_Four_Points_About(x, y, cx, cy, angle);
  if (fill_slot >= 0) Fill_Shape(4, x, y, fill_slot, fill_index);
  // The outline takes the line width in force: no width record here.
  if (width_class >= 0 && outline_slot >= 0) {
    Set_Sketch_Color(outline_slot);
    Plot_Polyline(4, x, y);
  }
  Plot_End_Group();
}

// Regular polygon of n corners starting at (x, y + r), for the circle and
// the hexagon. A fill is followed by width class 1.
static void Plot_Regular_Shape(int n, int fill_slot, int fill_index, int width_class, double x,
                               double y, double radius, int outline_slot) {
  // Written as a negation so that a NaN radius is turned away too. The return comes before the
  // group is opened, so a tiny shape leaves no record at all.
  if (!(radius >= 0.1)) return;
  // Room for 16 corners: a caller with a larger n would write past the arrays.
  double px[16], py[16];
  double step_deg = 360.0 / n;
  for (int k = 0; k < n; k++) {
    double t = k * step_deg * Shape_Pi / 180.0;
    px[k] = x + radius * std::sin(t);
    py[k] = y + radius * std::cos(t);
  }
  Plot_Begin_Group();
  if (fill_slot >= 0) {
    Fill_Shape(n, px, py, fill_slot, fill_index);
    Plot_Set_Line_Width_Class(1);
  }
  if (outline_slot >= 0) {
    // A negative width class does not suppress the outline here, as it does in
    // Plot_Sketch_Polygon. The outline is then drawn in the width and colour in force, which after
    // a fill are class 1 and the fill colour.
    if (width_class >= 0) {
      Plot_Set_Line_Width_Class(width_class);
      Set_Sketch_Color(outline_slot);
    }
    Plot_Polyline(n, px, py);
  }
  Plot_End_Group();
}

void Plot_Sketch_Circle_Polygon(int fill_slot, int fill_index, int width_class, double x, double y,
                                double radius, int outline_slot) {
  // With 16 corners on the circle, the middle of each side lies about 1.9 percent of the radius
  // inside it.
  Plot_Regular_Shape(16, fill_slot, fill_index, width_class, x, y, radius, outline_slot);
}

void Plot_Sketch_Hexagon(int fill_slot, int fill_index, int width_class, double x, double y,
                         double radius, int outline_slot) {
  Plot_Regular_Shape(6, fill_slot, fill_index, width_class, x, y, radius, outline_slot);
}

// ------------------------------------------------------------- triangles

void Plot_Sketch_Weld_Triangle(double x, double y, double leg, double start_angle, double opening,
                               int fill_slot, int width_class, int outline_slot) {
  // A leg that is too short, negative or NaN draws nothing and opens no group.
  if (!(leg >= 0.001)) return;
  double end_angle = start_angle + opening;
  double px[3] = {x, x + leg * Snapped_Unit(std::cos(start_angle)),
                  x + leg * Snapped_Unit(std::cos(end_angle))};
  // Angles run from +x towards -y, hence the minus. Start 0 with opening pi/2 puts the corners at
  // (x + leg, y) and (x, y - leg).
  double py[3] = {y, y - leg * Snapped_Unit(std::sin(start_angle)),
                  y - leg * Snapped_Unit(std::sin(end_angle))};
  Plot_Begin_Group();
  // Filled whatever the slot: an invalid one keeps the colour in force.
  Fill_Shape(3, px, py, fill_slot, Shape_Solid_Fill);
  if (width_class >= 0) {
    Plot_Sketch_Line(px[0], py[0], px[1], py[1], outline_slot, width_class);
    Plot_Sketch_Line(px[0], py[0], px[2], py[2], outline_slot, width_class);
    Plot_Sketch_Line(px[1], py[1], px[2], py[2], outline_slot, width_class);
  }
  Plot_End_Group();
}

// The corner sits at (x, y) and the legs follow the axes: quadrant 0 lies towards +x and -y, 1
// towards -x and -y, 2 towards -x and +y, 3 towards +x and +y.
void Plot_Sketch_Fillet_Weld(double x, double y, double leg, int quadrant, int fill_slot,
                             int width_class, int outline_slot) {
  if (!(leg >= 0.001) || quadrant < 0 || quadrant > 3) return;
  Plot_Sketch_Weld_Triangle(x, y, leg, quadrant * (Shape_Pi / 2.0), Shape_Pi / 2.0, fill_slot,
                            width_class, outline_slot);
}

// The right angle sits at (x + sa, y), not at (x, y). The quadrants are numbered differently from
// Plot_Sketch_Fillet_Weld: 0 lies towards -x and +y, 1 towards +x and +y, 2 towards +x and -y, and
// any other value towards -x and -y.
void Plot_Sketch_Right_Triangle(int quadrant, int fill_slot, int outline_slot, double x, double y,
                                double a, double b, double angle) {
  double sa = -a, sb = -b;
  if (quadrant == 0) {
    sb = b;
  } else if (quadrant == 1) {
    sa = a;
    sb = b;
  } else if (quadrant == 2) {
    sa = a;
  }
  double px[3] = {x, x + sa, x + sa};
  double py[3] = {y, y, y + sb};
  // Only the second and third corners are passed, because the first is the centre of the turn.
  Rotate_Points_About(x, y, px + 1, py + 1, 2, angle);
  Plot_Begin_Group();
  Fill_Shape(3, px, py, fill_slot, Shape_Solid_Fill);
  Plot_Sketch_Line(px[0], py[0], px[1], py[1], outline_slot, 1);
  Plot_Sketch_Line(px[0], py[0], px[2], py[2], outline_slot, 1);
  Plot_Sketch_Line(px[1], py[1], px[2], py[2], outline_slot, 1);
  Plot_End_Group();
}

// ---------------------------------------------------- weld symbol, labels

// Filled (when fill_slot >= 0) and outlined triangle of a weld symbol.
static void Symbol_Triangle(double *x, double *y, int fill_slot, int slot) {
  if (fill_slot >= 0) Fill_Shape(3, x, y, fill_slot, Shape_Solid_Fill);
  // Set after the fill, which would otherwise leave its own colour to the outline.
  Set_Sketch_Color(slot);
  Plot_Polyline(3, x, y);
}

void Plot_Sketch_Weld_Symbol(double x, double y, double throat, int direction, double size,
                             int triangle_fill_slot, int width_class, int slot, int mode) {
  // Directions other than 0-3 have no placement: nothing is drawn.
  if (!(throat >= 0.001) || direction < 0 || direction > 3) return;
  Plot_Begin_Group();
  if (width_class >= 0) Plot_Set_Line_Width_Class(width_class);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);

  // All offsets are multiples of u, a tenth of size, so the symbol scales as a whole.
  double u = 0.1 * size;
  // t: the side the reference line runs to, +1 to the right, -1 to the left.
  double t = (direction == 0 || direction == 3) ? 1.0 : -1.0;
  int below = direction >= 2;
  double xs = x + t * u;
  // Mode 2 moves the line one u further out because its triangle reaches 2u to both sides. For u =
  // 1 and direction 0 the line lies at y - 2 and the triangle ends level with y.
  double yr = below ? (mode == 2 ? y + 3.0 * u : y + 2.0 * u) : (mode == 2 ? y - 2.0 * u : y - u);
  // A throat that rounds to two digits gets one u more for its label.
  double xe = x + t * (throat > 9.45 ? 7.0 : 6.0) * u;

  Plot_Sketch_Line(x, y, xs, yr, slot, width_class);
  // A negative width class drops the reference line and the triangles; the leader and the throat
  // label are still drawn.
  if (width_class >= 0) Plot_Sketch_Line(xs, yr, xe, yr, slot, width_class);

  Set_Sketch_Color(Sketch_Line_Color);
  // The text is aligned so that it runs away from the leader on either side. The throat is shown
  // without decimals: 4.6 reads a5.
  Plot_Text_Aligned(xs, yr, PLOT_V_TOP, t > 0.0 ? PLOT_H_LEFT : PLOT_H_RIGHT, "a%.0lf", throat);

  if (width_class >= 0) {
    double tx[3] = {xe, xe - 2.0 * u * t, xe - 2.0 * u * t};
    double ty[3] = {yr, yr - 2.0 * u, yr};
    Symbol_Triangle(tx, ty, triangle_fill_slot, slot);
    // The second triangle has the same tip but a base from 2u above to 2u below the line, so it
    // covers the first one and adds the lower half. Any mode other than 2 leaves the single
    // triangle.
    if (mode == 2) {
      double dx[3] = {xe, xe - 2.0 * u * t, xe - 2.0 * u * t};
      double dy[3] = {yr, yr - 2.0 * u, yr + 2.0 * u};
      Symbol_Triangle(dx, dy, triangle_fill_slot, slot);
    }
  }
  Plot_End_Group();
}

void Plot_Sketch_Weld_Symbol_Single(double x, double y, double throat, int direction, double size,
                                    int triangle_fill_slot, int width_class, int slot) {
  Plot_Sketch_Weld_Symbol(x, y, throat, direction, size, triangle_fill_slot, width_class, slot, 1);
}

void Plot_Sketch_Weld_Symbol_Double(double x, double y, double throat, int direction, double size,
                                    int triangle_fill_slot, int width_class, int slot) {
  Plot_Sketch_Weld_Symbol(x, y, throat, direction, size, triangle_fill_slot, width_class, slot, 2);
}

void Plot_Sketch_Radius_Label(double x, double y, double radius, int direction, double size,
                              int unused_1, int unused_2, int slot) {
  (void)unused_1;
  (void)unused_2;
  (void)slot;
  if (!(radius >= 0.001)) return;
  Plot_Begin_Group();
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
  double u = 0.1 * size;
  // A direction outside 0-3 drops only the text; the group and its first record are still written,
  // whereas Plot_Sketch_Weld_Symbol writes nothing in that case.
  if (direction >= 0 && direction <= 3) {
    double t = (direction == 0 || direction == 3) ? 1.0 : -1.0;
    // The same offsets as the label of a weld symbol in mode 1, so both labels sit alike about
    // their point: for size 10 they lie at y - 1 or y + 2.
    double ly = direction >= 2 ? y + 2.0 * u : y - u;
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Text_Aligned(x + t * u, ly, PLOT_V_TOP, t > 0.0 ? PLOT_H_LEFT : PLOT_H_RIGHT, "r%.0lf",
                      radius);
  }
  Plot_End_Group();
}
