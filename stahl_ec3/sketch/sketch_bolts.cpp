// Bolts in the list graphic: the side view along an axis direction, the
// side view turned by any angle, the view from above, and their parts (head
// or nut seen from the side, the protruding bolt end). Sizes are drawing
// units of the caller; nothing here reads a bolt record.
#include <cmath>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

static const double Bolt_Pi = 3.14159265358979323846;

// Colour mode >= 0: outlines in the line colour, else in the bolt's slot.
static int Bolt_Outline_Slot(int fill_slot, int colour_mode) {
  return colour_mode >= 0 ? Sketch_Line_Color : fill_slot;
}

// Washers in brown with colour mode >= 0, else in the bolt's slot.
static int Bolt_Washer_Slot(int fill_slot, int colour_mode) {
  return colour_mode >= 0 ? Sketch_Brown : fill_slot;
}

// The angle taken into 0 to 2 pi, so that the quarter turns get their exact
// sine and cosine in the rotation.
static double Bolt_Turn(double angle) {
  double a = std::fmod(angle, 2.0 * Bolt_Pi);
  if (a < 0.0) a += 2.0 * Bolt_Pi;
  return a;
}

// A head or nut seen from the side: eight outline points and the face lines
// at a quarter width from the axis with their chamfer strokes, turned about
// (x, y) when turn is set. Writes no group.
static void Hex_Side_Shape(int vertical, double x, double y, double a, double b, double c, double w,
                           double e, int turn, double angle, int fill_slot, int fill_index,
                           int outline_slot) {
  const double h = w / 2.0;
  double px[8], py[8];
  if (vertical) {
    double xs[8] = {x - h, x - h, x - h + e, x + h - e, x + h, x + h, x + h - e, x - h + e};
    double ys[8] = {y - c, y - c - a, y - c - a - b, y - c - a - b, y - c - a, y - c, y, y};
    for (int i = 0; i < 8; ++i) px[i] = xs[i], py[i] = ys[i];
  } else {
    double xs[8] = {x + c, x + c + a, x + a + b + c, x + a + b + c, x + c + a, x + c, x, x};
    double ys[8] = {y - h, y - h, y - h + e, y + h - e, y + h, y + h, y + h - e, y - h + e};
    for (int i = 0; i < 8; ++i) px[i] = xs[i], py[i] = ys[i];
  }
  if (turn) Rotate_Points_About(x, y, px, py, 8, angle);
  Plot_Set_Fill_Color(fill_index);
  Set_Sketch_Color(fill_slot);
  Plot_Filled_Polygon(8, px, py);
  Set_Sketch_Color(outline_slot);
  Plot_Polyline(8, px, py);

  // Face lines: (u, v) are across and along the body in its own frame.
  for (int side = -1; side <= 1; side += 2) {
    const double f = side * w / 4.0;
    double lx[10], ly[10];
    int n = 0;
    auto add = [&](double u1, double v1, double u2, double v2) {
      if (vertical) {
        lx[n] = x + u1, ly[n] = y - v1, lx[n + 1] = x + u2, ly[n + 1] = y - v2;
      } else {
        lx[n] = x + v1, ly[n] = y + u1, lx[n + 1] = x + v2, ly[n + 1] = y + u2;
      }
      n += 2;
    };
    add(f, c, f, c + a);
    if (b > 0.0) {
      add(f, c + a, f - e, c + a + b);
      add(f, c + a, f + e, c + a + b);
    }
    if (c > 0.0) {
      add(f, c, f - e, 0.0);
      add(f, c, f + e, 0.0);
    }
    if (turn) Rotate_Points_About(x, y, lx, ly, n, angle);
    for (int i = 0; i < n; i += 2) Plot_Line(lx[i], ly[i], lx[i + 1], ly[i + 1]);
  }
}

void Plot_Sketch_Hex_Side(int direction, int fill_slot, int fill_index, double x, double y,
                          double main, double far_chamfer, double near_chamfer, double width,
                          int colour_mode) {
  Plot_Begin_Group();
  if (direction >= 0 && direction <= 3)
    Hex_Side_Shape(direction == 1 || direction == 3, x, y, main, far_chamfer, near_chamfer, width,
                   width / 12.0, 0, 0.0, fill_slot, fill_index,
                   Bolt_Outline_Slot(fill_slot, colour_mode));
  Plot_End_Group();
}

void Plot_Sketch_Hex_Side_Inclined(int fill_slot, int fill_index, int colour_mode, double x,
                                   double y, double main, double far_chamfer, double near_chamfer,
                                   double width, double angle) {
  Plot_Begin_Group();
  // The corner inset is the twelfth of the width cut to a whole number.
  Hex_Side_Shape(1, x, y, main, far_chamfer, near_chamfer, width, std::trunc(width / 12.0), 1,
                 Bolt_Turn(angle + 1.5 * Bolt_Pi), fill_slot, fill_index,
                 Bolt_Outline_Slot(fill_slot, colour_mode));
  Plot_End_Group();
}

void Plot_Fastener_Hex_Side(int fill_slot, int fill_index, double x, double y, double main,
                            double far_chamfer, double near_chamfer, double width) {
  Hex_Side_Shape(1, x, y, main, far_chamfer, near_chamfer, width, width / 12.0, 0, 0.0, fill_slot,
                 fill_index, Sketch_Line_Color);
}

// The six points of the bolt end in its vertical or horizontal form.
static void Bolt_End_Points(int vertical, double x, double y, double w, double length, double *px,
                            double *py) {
  const double c = 0.15 * w;
  const double s = length >= 0.0 ? c : -c;
  if (vertical) {
    double xs[6] = {x - w / 2.0,     x - w / 2.0, x - w / 2.0 + c,
                    x + w / 2.0 - c, x + w / 2.0, x + w / 2.0};
    double ys[6] = {y, y + length, y + length + s, y + length + s, y + length, y};
    for (int i = 0; i < 6; ++i) px[i] = xs[i], py[i] = ys[i];
  } else {
    double xs[6] = {x, x - length, x - length - s, x - length - s, x - length, x};
    double ys[6] = {y - w / 2.0,     y - w / 2.0, y - w / 2.0 + c,
                    y + w / 2.0 - c, y + w / 2.0, y + w / 2.0};
    for (int i = 0; i < 6; ++i) px[i] = xs[i], py[i] = ys[i];
  }
}

// A body as a group: the fill slot's colour and fill index, the filled
// polygon and its closed outline.
static void Bolt_Body_Group(int n, double *px, double *py, int fill_slot, int fill_index,
                            int outline_slot) {
  Plot_Begin_Group();
  Set_Sketch_Color(fill_slot);
  Plot_Set_Fill_Color(fill_index);
  Plot_Filled_Polygon(n, px, py);
  Set_Sketch_Color(outline_slot);
  Plot_Polyline(n, px, py);
  Plot_End_Group();
}

void Plot_Sketch_Bolt_End(int direction, int fill_slot, int fill_index, double x, double y,
                          double width, double length, int colour_mode) {
  if (direction < 0 || direction > 3) {
    Plot_Begin_Group();
    Set_Sketch_Color(fill_slot);
    Plot_Set_Fill_Color(fill_index);
    Plot_End_Group();
    return;
  }
  double px[6], py[6];
  Bolt_End_Points(direction == 1 || direction == 3, x, y, width, length, px, py);
  Bolt_Body_Group(6, px, py, fill_slot, fill_index, Bolt_Outline_Slot(fill_slot, colour_mode));
}

void Plot_Sketch_Bolt_Elevation(double x1, double y1, double x2, double y2, double shank_radius,
                                double head_half_width, double head_height, double nut_height,
                                double head_washer, double nut_washer, double washer_radius,
                                int direction, int fill_slot, int fill_index, int colour_mode) {
  const double r = shank_radius, hw = head_half_width, kh = head_height, mn = nut_height;
  const double t1 = head_washer, t2 = nut_washer, rw = washer_radius;
  const int outline = Bolt_Outline_Slot(fill_slot, colour_mode);
  const int washer = Bolt_Washer_Slot(fill_slot, colour_mode);

  Plot_Begin_Group();
  Set_Sketch_Color(fill_slot);
  Plot_Set_Fill_Color(fill_index);
  if (direction < 0 || direction > 3) {
    Plot_End_Group();
    return;
  }
  const int horizontal = direction == 0 || direction == 2;

  // Shank between the bearing faces of head and nut.
  double s1, s2;
  if (direction == 0)
    s1 = x1 + t1, s2 = x2 - t2;
  else if (direction == 2)
    s1 = x1 + t2, s2 = x2 - t1;
  else if (direction == 1)
    s1 = y1 - t1, s2 = y2 + t2;
  else
    s1 = y1 - t2, s2 = y2 + t1;
  if (horizontal) {
    Plot_Rectangle(s1, y1 - r, s2, y2 + r);
    Plot_Sketch_Line(s1, y1 - r, s2, y1 - r, outline, 1);
    Plot_Sketch_Line(s1, y1 + r, s2, y1 + r, outline, 1);
  } else {
    Plot_Rectangle(x1 - r, s1, x2 + r, s2);
    Plot_Sketch_Line(x1 - r, s1, x1 - r, s2, outline, 1);
    Plot_Sketch_Line(x1 + r, s1, x1 + r, s2, outline, 1);
  }

  // Washers from the plate face to the bearing face.
  if (t1 > 0.1) {
    if (direction == 0)
      Plot_Sketch_Rectangle(x1, y1 - rw, x1 + t1, y1 + rw, washer, fill_index, 1, outline);
    else if (direction == 2)
      Plot_Sketch_Rectangle(x2, y1 - rw, x2 - t1, y1 + rw, washer, fill_index, 1, outline);
    else if (direction == 1)
      Plot_Sketch_Rectangle(x1 - rw, y1, x1 + rw, y1 - t1, washer, fill_index, 1, outline);
    else
      Plot_Sketch_Rectangle(x1 - rw, y2, x1 + rw, y2 + t1, washer, fill_index, 1, outline);
  }
  if (t2 > 0.1) {
    if (direction == 0)
      Plot_Sketch_Rectangle(x2, y1 - rw, x2 - t2, y1 + rw, washer, fill_index, 1, outline);
    else if (direction == 2)
      Plot_Sketch_Rectangle(x1, y1 - rw, x1 + t2, y1 + rw, washer, fill_index, 1, outline);
    else if (direction == 1)
      Plot_Sketch_Rectangle(x1 - rw, y2, x1 + rw, y2 + t2, washer, fill_index, 1, outline);
    else
      Plot_Sketch_Rectangle(x1 - rw, y1, x1 + rw, y1 - t2, washer, fill_index, 1, outline);
  }

  // Head: chamfered on the side away from the plates.
  if (direction == 0)
    Plot_Sketch_Hex_Side(0, fill_slot, fill_index, x1 + t1, y1, 0.8 * kh, 0.2 * kh, 0.0, 2.0 * hw,
                         colour_mode);
  else if (direction == 2)
    Plot_Sketch_Hex_Side(2, fill_slot, fill_index, x2 - t1 - kh, y1, 0.8 * kh, 0.0, 0.2 * kh,
                         2.0 * hw, colour_mode);
  else if (direction == 1)
    Plot_Sketch_Hex_Side(1, fill_slot, fill_index, x1, y1 - t1, 0.8 * kh, 0.2 * kh, 0.0, 2.0 * hw,
                         colour_mode);
  else
    Plot_Sketch_Hex_Side(3, fill_slot, fill_index, x1, y2 + t1 + kh, 0.8 * kh, 0.0, 0.2 * kh,
                         2.0 * hw, colour_mode);

  // Bolt end at the outer face of the nut.
  if (direction == 0)
    Plot_Sketch_Bolt_End(0, fill_slot, fill_index, x2 - t2 - mn, y1, 2.0 * r, mn / 2.0,
                         colour_mode);
  else if (direction == 2)
    Plot_Sketch_Bolt_End(2, fill_slot, fill_index, x1 + t2 + mn, y1, 2.0 * r, -mn / 2.0,
                         colour_mode);
  else if (direction == 1)
    Plot_Sketch_Bolt_End(1, fill_slot, fill_index, x1, y2 + t2 + mn, 2.0 * r, kh / 2.0,
                         colour_mode);
  else
    Plot_Sketch_Bolt_End(3, fill_slot, fill_index, x1, y1 - t2 - mn, 2.0 * r, -mn / 2.0,
                         colour_mode);

  // Nut, chamfered at both ends.
  const double na = 0.7 * mn, nc = 0.15 * mn;
  if (direction == 0)
    Plot_Sketch_Hex_Side(0, fill_slot, fill_index, x2 - t2 - mn, y2, na, nc, nc, 2.0 * hw,
                         colour_mode);
  else if (direction == 2)
    Plot_Sketch_Hex_Side(2, fill_slot, fill_index, x1 + t2, y2, na, nc, nc, 2.0 * hw, colour_mode);
  else if (direction == 1)
    Plot_Sketch_Hex_Side(1, fill_slot, fill_index, x1, y2 + t2 + mn, na, nc, nc, 2.0 * hw,
                         colour_mode);
  else
    Plot_Sketch_Hex_Side(3, fill_slot, fill_index, x1, y1 - t2, na, nc, nc, 2.0 * hw, colour_mode);
  Plot_End_Group();
}

// A washer of the turned bolt between x_plate and x_bearing: filled in the
// washer colour with the fill index in force, outlined, then the bolt's
// colour again.
static void Inclined_Washer(double x, double y, double x_plate, double x_bearing, double rw,
                            double angle, int washer, int outline, int fill_slot) {
  double px[4] = {x_plate, x_bearing, x_bearing, x_plate};
  double py[4] = {y + rw, y + rw, y - rw, y - rw};
  Rotate_Four_Points_About(px, py, x, y, angle);
  Set_Sketch_Color(washer);
  Plot_Filled_Polygon(4, px, py);
  Set_Sketch_Color(outline);
  Plot_Polyline(4, px, py);
  Set_Sketch_Color(fill_slot);
}

void Plot_Sketch_Bolt_Elevation_Inclined(double x, double y, double grip, double shank_radius,
                                         double head_half_width, double head_height,
                                         double nut_height, double head_washer, double nut_washer,
                                         double washer_radius, double angle, int fill_slot,
                                         int fill_index, int colour_mode) {
  const double r = shank_radius, hw = head_half_width, kh = head_height, mn = nut_height;
  const double t1 = head_washer, t2 = nut_washer, rw = washer_radius;
  const double xn = x - grip;
  const int outline = Bolt_Outline_Slot(fill_slot, colour_mode);
  const int washer = Bolt_Washer_Slot(fill_slot, colour_mode);
  const double turn = Bolt_Turn(angle);

  Plot_Begin_Group();
  Set_Sketch_Color(fill_slot);
  Plot_Set_Fill_Color(fill_index);

  double sx[4] = {x + t1, xn - t2, xn - t2, x + t1};
  double sy[4] = {y - r, y - r, y + r, y + r};
  Rotate_Four_Points_About(sx, sy, x, y, turn);
  Plot_Filled_Polygon(4, sx, sy);
  Plot_Sketch_Line(sx[0], sy[0], sx[1], sy[1], outline, 1);
  Plot_Sketch_Line(sx[3], sy[3], sx[2], sy[2], outline, 1);

  if (t1 > 0.0) Inclined_Washer(x, y, x, x + t1, rw, turn, washer, outline, fill_slot);
  double hx = x + t1, hy = y;
  Rotate_Point_About(&hx, &hy, x, y, turn);
  Plot_Sketch_Hex_Side_Inclined(fill_slot, fill_index, colour_mode, hx, hy, 0.8 * kh, 0.4 * kh, 0.0,
                                2.0 * hw, angle);

  if (t2 > 0.0) Inclined_Washer(x, y, xn, xn - t2, rw, turn, washer, outline, fill_slot);

  // Bolt end: the vertical form at the nut's outer face, turned about it.
  double ex = xn - t2 - mn, ey = y;
  Rotate_Point_About(&ex, &ey, x, y, turn);
  double px[6], py[6];
  Bolt_End_Points(1, ex, ey, 2.0 * r, mn / 2.0, px, py);
  Rotate_Six_Points_About(px, py, ex, ey, Bolt_Turn(angle + 1.5 * Bolt_Pi));
  Bolt_Body_Group(6, px, py, fill_slot, fill_index, outline);

  double nx = xn - t2, ny = y;
  Rotate_Point_About(&nx, &ny, x, y, turn);
  Plot_Sketch_Hex_Side_Inclined(fill_slot, fill_index, colour_mode, nx, ny, 0.7 * mn, 0.15 * mn,
                                0.15 * mn, 2.0 * hw, angle + Bolt_Pi);
  Plot_End_Group();
}

void Plot_Sketch_Bolt_Plan(double x, double y, double bore_radius, double hexagon_radius,
                           double washer_radius, int bolt_slot, int fill_index, int washer_slot,
                           int width_class) {
  if (bolt_slot < 0) bolt_slot = 0;
  const int hole = bore_radius > 0.1;
  int washer_fill, washer_outline, hexagon_outline, hole_outline;
  if (washer_slot < 0) {
    washer_fill = bolt_slot;
    washer_outline = hexagon_outline = hole_outline = Sketch_Grey;
  } else {
    washer_fill = washer_outline = washer_slot;
    hole_outline = bolt_slot;
    hexagon_outline = hole ? bolt_slot : washer_slot;
  }
  if (washer_radius > 0.1)
    Plot_Sketch_Circle_Polygon(washer_fill, Sketch_Fill_Washer, width_class, x, y, washer_radius,
                               washer_outline);
  if (hexagon_radius > 0.1)
    Plot_Sketch_Hexagon(bolt_slot, fill_index, width_class, x, y, hexagon_radius, hexagon_outline);
  if (hole) {
    Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    Plot_Sketch_Circle_Polygon(-1, fill_index, width_class, x, y, bore_radius, hole_outline);
    Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
  }
}
