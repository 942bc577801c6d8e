// Composite shapes of the drawing layer: offset lines, quadrilaterals,
// rectangles with holes, open arrows, texts aligned on a point, offset arcs,
// slots, round circles, polygons with holes and thick lines.
#include <cmath>
#include <cstdio>
#include <vector>

#include "priv/wtools/polygon.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

const double PI = 3.14159265358979323846;
const double RADIANS_PER_DEGREE = 0.017453292519943295;
// Turns an area into a squared radius in Plot_Polygon_With_Holes, where circles are given by area.
const double ONE_BY_PI = 0.3183098861837907;
// 11.25 degrees. The loops below rely on 32 steps making a full turn and 16 a half turn, so the
// counts 32, 16 and 34 must change along with it.
const double CURVE_STEP = PI / 16.0;

// Plot-file y of a turned drawing y: mirrored within the window when its y
// axis descends.
double Plot_View_Y(double y) {
  // With y_sum 12, a y of 2 becomes 10 and 10 becomes 2. Mirroring happens here, at the moment of
  // writing, so callers of the edge writers pass turned but unmirrored values.
  return Plot_State.y_mirror ? Plot_State.y_sum - y : y;
}

// Turns about the origin and overwrites the arrays, so callers hand in copies or local values
// wherever the unturned points must survive.
void Turn_Points(int n, double *x, double *y) {
  Transform_Points_To_Local(x, y, n, 0.0, 0.0, Plot_State.rotation, 1.0);
}

// One edge of a plot-file area from the next point to the point numbered
// «next»; the running numbers grow by one.
void Write_Area_Edge(const char *point_form, double x, double y, int next, double radius) {
  // Both counters are taken before the record is written. Since a point gets its number here,
  // callers can predict the numbers of later points by reading next_point before their first edge.
  const int object = Plot_State.next_object++;
  const int point = Plot_State.next_point++;
  Fprintf_Checked(Plot_View_File, point_form, object, point, x, Plot_View_Y(y), next,
                  Plot_State.plot_style.pen, radius);
}

const char *const AREA_POINT = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %.1f )\n";

// A closed ring of edges through the points, the last back to the first.
void Write_Area_Ring(int n, const double *x, const double *y) {
  // Must be read before the loop, because each edge advances next_point. With next_point at 7 and
  // four points, the edges name 8, 9, 10 and finally 7, which closes the ring.
  const int first = Plot_State.next_point;
  for (int i = 0; i < n; ++i) {
    Write_Area_Edge(AREA_POINT, x[i], y[i], i + 1 < n ? first + i + 1 : first, 0.0);
  }
}

// The two arc edges of a circle: its top names its bottom and back.
void Write_Area_Circle(double x, double y, double radius) {
  // Same layout as AREA_POINT except that the radius keeps six decimals instead of one. A non-zero
  // radius is what sets these edges apart from the straight ones, which pass 0.0.
  const char *const form = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n";
  const int top = Plot_State.next_point;
  Write_Area_Edge(form, x, y + radius, top + 1, radius);
  Write_Area_Edge(form, x, y - radius, top, radius);
}

// Polygon record of a circle of 32 points about a turned centre; the
// radius is scaled by x_scale across and y_scale upwards.
void Write_Circle_Record(double x, double y, double radius, double y_scale) {
  // The centre is placed with the two drawing scales, while the height of the circle follows
  // y_scale. With scale_x 2, scale_y 4 and radius 1, passing scale_x gives a half height of 2 and
  // a round figure; passing scale_y gives 4 and an upright ellipse.
  Fprintf_Checked(Oli_Graphic_File, " 18 %d", 32);
  for (int k = 0; k < 32; ++k) {
    const double a = k * CURVE_STEP;
    Fprintf_Checked(Oli_Graphic_File, " %lf %lf", (x + radius * std::cos(a)) * Plot_State.scale_x,
                    y * Plot_State.scale_y + radius * std::sin(a) * y_scale);
  }
  Fprintf_Checked(Oli_Graphic_File, "\n");
}

// Polygon record of turned points, closed by " \n".
void Write_Polygon_Points(int n, const double *x, const double *y) {
  Fprintf_Checked(Oli_Graphic_File, " 18 %d", n);
  for (int i = 0; i < n; ++i) {
    Fprintf_Checked(Oli_Graphic_File, " %lf %lf", x[i] * Plot_State.scale_x,
                    y[i] * Plot_State.scale_y);
  }
  Fprintf_Checked(Oli_Graphic_File, " \n");
}

// Needs at least one point, since the first one seeds the bounds. Expects unturned points, so it
// has to run on the caller's data and not on the turned copies.
void Widen_By_Bounds(int n, const double *x, const double *y) {
  double xmin = x[0], xmax = x[0], ymin = y[0], ymax = y[0];
  for (int i = 1; i < n; ++i) {
    xmin = std::fmin(xmin, x[i]);
    xmax = std::fmax(xmax, x[i]);
    ymin = std::fmin(ymin, y[i]);
    ymax = std::fmax(ymax, y[i]);
  }
  Plot_Widen_Extent(xmin, ymin);
  Plot_Widen_Extent(xmax, ymax);
}

// Fill colour 0 paints the holes, whatever the filling switch says.
void Write_Hole_Fill(void) {
  Plot_Write_Fill_Record(0);
}

// Record 9 with the point twice, unturned, and the same text in the plot
// file at the unturned model point.
void Text_On_Point(double x, double y, int vertical, const char *text) {
  // A null text is treated as empty, so the record still gets its text field and its line end.
  text = text ? text : "";
  const double sx = x * Plot_State.scale_x;
  const double sy = y * Plot_State.scale_y;
  Fprintf_Checked(Oli_Graphic_File, " 9 %lf %lf %lf %lf %d ", sx, sy, sx, sy,
                  Plot_Record_Alignment(vertical, PLOT_H_CENTRE));
  Plot_Write_Framed_Text(Oli_Graphic_File, text);
  Fprintf_Checked(Oli_Graphic_File, "\n");
  Plot_File_Text_Entity(x, y, Plot_File_Alignment(vertical, PLOT_H_CENTRE), 0.0, "0.", text);
}

} // namespace

void Plot_Quadrilateral(double *x, double *y) {
  Plot_Polygon(4, x, y);
}

void Plot_Text_Centered(double x, double y, const char *text) {
  Text_On_Point(x, y, PLOT_V_MIDDLE, text);
}

void Plot_Text_Top_Centered(double x, double y, const char *text) {
  Text_On_Point(x, y, PLOT_V_TOP, text);
}

void Plot_Text_Bottom_Centered(double x, double y, const char *text) {
  Text_On_Point(x, y, PLOT_V_BOTTOM, text);
}

// Draws the line from (x1, y1) to (x2, y2) shifted by (dx, dy). The extent is widened with the
// unturned shifted ends.
void Plot_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy) {
  Plot_Widen_Extent(x1 + dx, y1 + dy);
  Plot_Widen_Extent(x2 + dx, y2 + dy);
  // The shift is turned as a third point along with the ends. Turning about the origin is linear,
  // so adding the turned shift afterwards gives the same result as turning the shifted ends.
  double px[3] = {x1, x2, dx};
  double py[3] = {y1, y2, dy};
  Turn_Points(3, px, py);
  const double sx = Plot_State.scale_x, sy = Plot_State.scale_y;
  Fprintf_Checked(Oli_Graphic_File, " 1  %lf %lf %lf %lf\n", (px[0] + px[2]) * sx,
                  (py[0] + py[2]) * sy, (px[1] + px[2]) * sx, (py[1] + py[2]) * sy);
}

// Runs round the outline as one continuous path, so the two points may be any pair of opposite
// corners.
void Plot_Rectangle_Lines(double x1, double y1, double x2, double y2) {
  Plot_Line(x1, y1, x1, y2);
  Plot_Line(x1, y2, x2, y2);
  Plot_Line(x2, y2, x2, y1);
  Plot_Line(x2, y1, x1, y1);
}

void Plot_Rectangle_Lines_Centered(double x, double y, double width, double height) {
  Plot_Rectangle_Lines(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Plot_Rectangle_Centered(double x, double y, double width, double height) {
  Plot_Rectangle(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

// (x1, y1) and (x2, y2) are opposite corners of the outer rectangle, (x3, y3) and (x4, y4) those
// of the hole, each pair in either order. The outer rectangle goes out first and the hole is
// painted over it in fill colour 0; the plot file gets one area with the hole as an inner ring.
void Plot_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4) {
  Plot_Rotate_Point(&x1, &y1);
  Plot_Rotate_Point(&x2, &y2);
  const double xlow = std::fmin(x1, x2), xhigh = std::fmax(x1, x2);
  const double ylow = std::fmin(y1, y2), yhigh = std::fmax(y1, y2);
  // (xa, ya) is the corner where the outline starts, chosen by the direction of the axes. In a
  // mirrored graphic with y from 2 to 5, ya is 5; Plot_View_Y then turns it into the smaller
  // plot-file value.
  const double xa = Plot_State.x_ascending ? xlow : xhigh;
  const double xb = Plot_State.x_ascending ? xhigh : xlow;
  const double ya = Plot_State.y_mirror ? yhigh : ylow;
  const double yb = Plot_State.y_mirror ? ylow : yhigh;
  const double sx = Plot_State.scale_x, sy = Plot_State.scale_y;
  Fprintf_Checked(Oli_Graphic_File, " 24  %lf %lf %lf %lf\n", xa * sx, ya * sy, xb * sx, yb * sy);
  Write_Hole_Fill();

  // The hole's corners are turned without widening the extent.
  double hx[2] = {x3, x4};
  double hy[2] = {y3, y4};
  Turn_Points(2, hx, hy);
  const double hxlow = std::fmin(hx[0], hx[1]), hxhigh = std::fmax(hx[0], hx[1]);
  const double hylow = std::fmin(hy[0], hy[1]), hyhigh = std::fmax(hy[0], hy[1]);
  // The hole must lie strictly inside: in an outer rectangle from 0 to 10, a hole from 0 to 4
  // touches the edge and is left out. The same flag serves as the ring count in the area header,
  // so header and rings agree.
  const int hole = hxlow > xlow && hxhigh < xhigh && hylow > ylow && hyhigh < yhigh;
  if (hole) {
    Fprintf_Checked(Oli_Graphic_File, " 24  %lf %lf %lf %lf\n", hxlow * sx, hylow * sy, hxhigh * sx,
                    hyhigh * sy);
  }

  // The list graphic is complete at this point; what follows concerns the plot file alone.
  if (!Plot_View_File || Plot_State.plot_style.filling < 0) return;
  Fprintf_Checked(Plot_View_File, "-area / %d %d\n %d", hole, Plot_State.plot_style.filling, 4);
  const double ox[4] = {xa, xa, xb, xb};
  const double oy[4] = {ya, yb, yb, ya};
  const int first = Plot_State.next_point;
  // The fourth edge is written separately because it uses four decimals and has to name the first
  // point again to close the ring.
  for (int i = 0; i < 3; ++i) Write_Area_Edge(AREA_POINT, ox[i], oy[i], first + i + 1, 0.0);
  Write_Area_Edge(" 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 %.1f )\n", ox[3], oy[3], first, 0.0);
  if (hole) {
    const double rx[4] = {hxlow, hxlow, hxhigh, hxhigh};
    const double ry[4] = {hylow, hyhigh, hyhigh, hylow};
    Fprintf_Checked(Plot_View_File, " %d", 4);
    Write_Area_Ring(4, rx, ry);
  }
}

// The tip is at (x1, y1) and the tail at (x2, y2).
void Plot_Arrow_Open(double x1, double y1, double x2, double y2, double head_length,
                     double head_width) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // Direction from tail to tip, hence the added half turn. For a tip at (0, 0) and a tail at (0,
  // 3), atan2 gives 90 degrees and a is 270, pointing down; the tail at -length on the arrow's
  // axis then lands on (0, 3) again.
  const double a = std::atan2(y2 - y1, x2 - x1) + PI;
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);

  // Tip, the two barbs and the tail in the arrow's own frame.
  double px[4] = {0.0, -head_length, -head_length, -length};
  double py[4] = {0.0, -head_width / 2.0, head_width / 2.0, 0.0};
  Transform_Points_To_Global(px, py, 4, x1, y1, a, 1.0);
  Plot_Line(px[0], py[0], px[3], py[3]);
  Plot_Line(px[0], py[0], px[1], py[1]);
  Plot_Line(px[0], py[0], px[2], py[2]);

  Fprintf_Checked(Oli_Graphic_File, " 31\n");
  if (Plot_State.extended_records) Fprintf_Checked(Oli_Graphic_File, " 53\n");
  Plot_Restore_Style(&save);
}

// Angles are in degrees. The chords are computed about the origin and (x, y) is passed on as the
// shift. Chord ends lie on whole multiples of the step, apart from the exact start and end: start
// 10 and sweep 20 give 10, 11.25, 16.875, 22.5, 28.125 and 30 degrees.
void Plot_Arc_Offset(double x, double y, double diameter, double start, double sweep) {
  const double turn = 2.0 * PI;
  double s = start * RADIANS_PER_DEGREE;
  double e = s + sweep * RADIANS_PER_DEGREE;
  // No direction to draw to; counting the turns below needs finite angles.
  if (!std::isfinite(s) || !std::isfinite(e)) return;
  const double r = diameter / 2.0;
  const double step = sweep <= 180.0 ? PI / 32.0 : PI / 16.0;

  Plot_File_Open_Group();
  // Whole turns are counted, not added one by one, so huge angles end at once.
  if (s < 0.0) s += turn * std::ceil(-s / turn);
  // The end is lifted after the start. Start -30 with sweep 60 first becomes 330 against an end of
  // 30, then the end becomes 390 and the sweep is 60 again. A negative sweep ends up as its
  // complement: 0 and -90 draw from 0 to 270.
  if (e < s) e += turn * std::ceil((s - e) / turn);
  double px = r * std::cos(s), py = r * std::sin(s);
  for (int k = 0;; ++k) {
    const double a = k * step;
    // Rounding makes a grid angle that falls on the end count as reached, so no sliver of a chord
    // follows. The limit of two turns bounds the loop whatever the end angle is.
    if (a >= 2.0 * turn || Round_To_Decimals(a - e, 5) >= 0.0) break;
    if (s < a) {
      const double qx = r * std::cos(a), qy = r * std::sin(a);
      Plot_Line_Offset(px, py, qx, qy, x, y);
      px = qx;
      py = qy;
    }
  }
  // Closes the gap from the last grid angle to the exact end; for a sweep of zero this is the sole
  // chord, without length.
  Plot_Line_Offset(px, py, r * std::cos(e), r * std::sin(e), x, y);
  Plot_File_Close_Group();
}

// A lying slot includes its round ends in the width: width 10 and height 4 give radius 2 and
// centres 3 either side of x. In the upright form, also taken when both sides are equal, height is
// the distance between the arc centres.
void Plot_Slot_Outline(double x, double y, double width, double height) {
  if (width > height) {
    const double r = height / 2.0;
    const double xl = x - width / 2.0 + r, xr = x + width / 2.0 - r;
    Plot_Line(xl, y + r, xr, y + r);
    Plot_Line(xr, y - r, xl, y - r);
    const double cx[2] = {xl, xr};
    // The left arc runs from 90 to 270 degrees and the right one from 270 to 450, so both bulge
    // outwards.
    const double a0[2] = {PI / 2.0, 3.0 * PI / 2.0};
    for (int c = 0; c < 2; ++c) {
      double px = cx[c] + r * std::cos(a0[c]), py = y + r * std::sin(a0[c]);
      for (int k = 1; k <= 16; ++k) {
        const double a = a0[c] + k * CURVE_STEP;
        const double qx = cx[c] + r * std::cos(a), qy = y + r * std::sin(a);
        Plot_Line(px, py, qx, qy);
        px = qx;
        py = qy;
      }
    }
    return;
  }
  // Upright: the half circles stand on the top and bottom edges.
  const double r = width / 2.0;
  const double top = y + height / 2.0, bottom = y - height / 2.0;
  double px = x + r, py = top;
  const double cy[2] = {top, bottom};
  const double ends_x[2] = {x - r, x + r};
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 16; ++k) {
      const double a = c * PI + k * CURVE_STEP;
      const double qx = x + r * std::cos(a), qy = cy[c] + r * std::sin(a);
      // For the lower arc, k = 0 is the point at 180 degrees while (px, py) is still the left end
      // of the upper arc, so this step draws the straight left side.
      Plot_Line(px, py, qx, qy);
      px = qx;
      py = qy;
    }
    Plot_Line(px, py, ends_x[c], cy[c]);
    px = ends_x[c];
    py = cy[c];
  }
  // The straight right side, back to the starting point.
  Plot_Line(px, py, x + r, top);
}

void Plot_Slot_Filled(double x, double y, double width, double height) {
  Plot_Widen_Extent(x - width / 2.0 + height / 2.0, y - height / 2.0);
  Plot_Widen_Extent(x + width / 2.0 - height / 2.0, y + height / 2.0);
  // Two half circles of 16 points, each followed by its end point.
  double cx[2], cy[2], a0[2], r;
  if (width > height) {
    r = height / 2.0;
    cx[0] = x - width / 2.0 + r;
    cx[1] = x + width / 2.0 - r;
    cy[0] = cy[1] = y;
    a0[0] = PI / 2.0;
    a0[1] = 3.0 * PI / 2.0;
  } else {
    r = width / 2.0;
    cx[0] = cx[1] = x;
    cy[0] = y + height / 2.0;
    cy[1] = y - height / 2.0;
    a0[0] = 0.0;
    a0[1] = PI;
  }
  const double sx = Plot_State.scale_x, sy = Plot_State.scale_y;
  // Twice 16 arc points plus one end point; the count must match the pairs written below.
  Fprintf_Checked(Oli_Graphic_File, " 18 %d", 34);
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 16; ++k) {
      const double a = a0[c] + k * CURVE_STEP;
      Fprintf_Checked(Oli_Graphic_File, " %lf %lf", (cx[c] + r * std::cos(a)) * sx,
                      (cy[c] + r * std::sin(a)) * sy);
    }
    double ex, ey;
    // The loop stops one step short of the half circle, so its end is added from exact values. The
    // straight sides arise from the jump between the two arcs and from the closing of the polygon.
    if (width > height) {
      ex = cx[c];
      ey = c == 0 ? y - r : y + r;
    } else {
      ex = c == 0 ? x - r : x + r;
      ey = cy[c];
    }
    Fprintf_Checked(Oli_Graphic_File, " %lf %lf", ex * sx, ey * sy);
  }
  Fprintf_Checked(Oli_Graphic_File, "\n");
}

void Plot_Filled_Circle_Round(double x, double y, double diameter) {
  if (!Plot_State.filling_switch) return;
  const double r = diameter / 2.0;
  // Has to precede Turn_Points, which overwrites x and y with the turned centre.
  Plot_Widen_Extent(x - diameter, y - diameter);
  Plot_Widen_Extent(x + diameter, y + diameter);
  Turn_Points(1, &x, &y);
  // The x scale in both directions keeps the circle round.
  Write_Circle_Record(x, y, r, Plot_State.scale_x);
  if (Plot_View_File && Plot_State.plot_style.filling >= 0) {
    Plot_File_Open_Group();
    Plot_File_Circle_Entity(x, y, r);
    Plot_File_Close_Group();
  }
}

// hole_x and hole_y hold the points of all holes one after another, with hole_sizes giving the
// number in each. Circles are given by their area, not their radius. Missing hole or circle arrays
// simply drop that kind of opening.
void Plot_Polygon_With_Holes(int n, double *x, double *y, int hole_count, const int *hole_sizes,
                             double *hole_x, double *hole_y, int circle_count,
                             const double *circle_x, const double *circle_y,
                             const double *circle_areas) {
  if (n < 1 || !x || !y) return;
  if (!hole_sizes || !hole_x || !hole_y) hole_count = 0;
  if (!circle_x || !circle_y || !circle_areas) circle_count = 0;
  // Holes without points and circles without a real radius are left out.
  int rings = 0;
  // The area header needs the ring count before any ring is written. These tests must stay equal
  // to the skips in the loops below: sizes 4, 0, 3 and areas 3.14, -1 give 3 rings.
  for (int k = 0; k < hole_count; ++k) rings += hole_sizes[k] > 0;
  for (int i = 0; i < circle_count; ++i) rings += circle_areas[i] >= 0.0;

  // Turned copies: the caller's points stay exactly as they were.
  Widen_By_Bounds(n, x, y);
  std::vector<double> tx(x, x + n), ty(y, y + n);
  Turn_Points(n, tx.data(), ty.data());
  Write_Polygon_Points(n, tx.data(), ty.data());
  const int area = Plot_View_File && Plot_State.plot_style.filling >= 0;
  if (area) {
    Fprintf_Checked(Plot_View_File, "-area / %d %d\n %d", rings, Plot_State.plot_style.filling, n);
    Write_Area_Ring(n, tx.data(), ty.data());
  }
  // Must stand between the outer polygon and the openings: earlier it would apply to the polygon
  // as well, later the openings would keep the polygon's fill.
  Write_Hole_Fill();

  int offset = 0;
  for (int k = 0; k < hole_count; ++k) {
    const int m = hole_sizes[k];
    // A skipped hole owns no points, so offset stays put: with sizes 4, 0, 3 the last hole starts
    // at index 4.
    if (m < 1) continue;
    std::vector<double> hx(hole_x + offset, hole_x + offset + m);
    std::vector<double> hy(hole_y + offset, hole_y + offset + m);
    offset += m;
    Turn_Points(m, hx.data(), hy.data());
    Write_Polygon_Points(m, hx.data(), hy.data());
    if (area) {
      Fprintf_Checked(Plot_View_File, " %d", m);
      Write_Area_Ring(m, hx.data(), hy.data());
    }
  }

  for (int i = 0; i < circle_count; ++i) {
    // Written as a negation so that a NaN area is skipped too. An area of 78.54 gives a radius of
    // 5.
    if (!(circle_areas[i] >= 0.0)) continue;
    const double r = std::sqrt(circle_areas[i] * ONE_BY_PI);
    double cx = circle_x[i], cy = circle_y[i];
    Turn_Points(1, &cx, &cy);
    // Here the circle follows both drawing scales, unlike in Plot_Filled_Circle_Round, so it keeps
    // in step with the polygon around it.
    Write_Circle_Record(cx, cy, r, Plot_State.scale_y);
    if (area) {
      Fprintf_Checked(Plot_View_File, " %d", 2);
      Write_Area_Circle(cx, cy, r);
    }
  }
}

// Works in the line's own frame, where widening is a plain shift in y, and turns the corners back.
// A line from (0, 0) to (0, 10) of width 2 becomes (1, 0), (1, 10), (-1, 10), (-1, 0); the ends
// are not lengthened. Fill and outline are independent: the filling switch does not affect the
// outline.
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline) {
  const double a = Line_Angle_Snapped(x1, y1, x2, y2);
  double px[4] = {x1, x2, x2, x1};
  double py[4] = {y1, y2, y2, y1};
  Transform_Points_To_Local(px, py, 4, x1, y1, a, 1.0);
  const double half = width / 2.0;
  py[0] -= half;
  py[1] -= half;
  py[2] += half;
  py[3] += half;
  Transform_Points_To_Global(px, py, 4, x1, y1, a, 1.0);
  if (Plot_State.filling_switch) Plot_Quadrilateral(px, py);
  if (outline) Plot_Polyline(4, px, py);
}
