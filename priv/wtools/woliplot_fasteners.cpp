// Fastener symbols (shaded side views, hexagon views, schematic axes and
// centre crosses) and the hatched strip that marks one side of a line.
#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

const double PI = 3.14159265358979323846;

// Solid lines of pen 1 and the filling of the next plot-file area.
void Plot_File_Area_Style(int filling) {
  if (!Plot_View_File) return;
  Plot_File_Set_Linetype(0);
  Plot_File_Set_Pen(1);
  Plot_File_Set_Fill(filling);
}

// A filled rectangle x_a..x_b × y_a..y_b, the corners in this order.
void Fastener_Area(double xa, double xb, double ya, double yb) {
  if (!Plot_State.filling_switch) return;
  double x[4] = {xa, xb, xb, xa};
  double y[4] = {ya, ya, yb, yb};
  Plot_Quadrilateral(x, y);
}

void Fastener_Polygon(int n, double *x, double *y) {
  if (Plot_State.filling_switch) Plot_Polygon(n, x, y);
}

// Types 0 and 1: the end of a fastener seen from the side, shaded in three
// bands, left (0) or right (1) of the point.
void Side_View(unsigned int type, double d, double x, double y) {
  const double E = d / 2.0;
  const int mirrored = Plot_State.y_mirror;
  const double a = type == 0 ? x - 4.0 : x + 4.0;
  const double b = type == 0 ? x - 4.0 - E : x + 4.0 + E;

  Plot_Write_Fill_Record(1);
  Plot_File_Area_Style(4);
  Fastener_Area(x, a, y - E - 4.0, y + E + 4.0);
  // In a mirrored graphic the outer bands swap colours: the light band
  // stays on the same side on paper.
  Plot_Write_Fill_Record(mirrored ? 1 : 19);
  Plot_File_Area_Style(mirrored ? 4 : 1);
  Fastener_Area(a, b, y - E, y - E + d / 4.0);
  Plot_Write_Fill_Record(11);
  Plot_File_Area_Style(3);
  Fastener_Area(a, b, y - E + d / 4.0, y - E + 3.0 * d / 4.0);
  Plot_Write_Fill_Record(mirrored ? 19 : 1);
  Plot_File_Area_Style(mirrored ? 1 : 4);
  Fastener_Area(a, b, y - E + 3.0 * d / 4.0, y + E);
  if (type == 1) {
    Plot_Write_Fill_Record(20);
    Plot_File_Area_Style(3);
    Fastener_Area(b, b + 5.0, y - E + 0.16 * d, y + E - 0.16 * d);
  }

  Plot_Set_Line_Width(0.015);
  Plot_Set_Dash(3);
  if (Plot_View_File) Plot_File_Set_Linetype(2);
  if (type == 0)
    Plot_Line(b - d, y, a + d, y);
  else
    Plot_Line(a - d, y, b + d, y);
}

// Types 2 and 3: hexagon, for type 3 with an inner hexagon, and a centre cross.
void Hexagon_View(unsigned int type, double d, double x, double y) {
  const double E = d / 2.0;
  const double M = 0.433 * d;
  const double J = d / 4.0;
  Plot_Write_Fill_Record(43);
  double hx[6] = {x + M, x, x - M, x - M, x, x + M};
  double hy[6] = {y - J, y - E, y - J, y + J, y + E, y + J};
  Plot_File_Area_Style(3);
  Fastener_Polygon(6, hx, hy);
  if (type == 3) {
    const double m = 0.216 * d;
    Plot_Write_Fill_Record(1);
    double ix[6] = {x + m, x, x - m, x - m, x, x + m};
    double iy[6] = {y - d / 8.0, y - d / 4.0, y - d / 8.0, y + d / 8.0, y + d / 4.0, y + d / 8.0};
    Plot_File_Area_Style(4);
    Fastener_Polygon(6, ix, iy);
  }
  Plot_Set_Line_Width(0.015);
  Plot_Set_Dash(0);
  Plot_Line(x - 0.8 * d, y, x + 0.8 * d, y);
  Plot_Line(x, y - 0.8 * d, x, y + 0.8 * d);
}

// Thick solid lines of pen 3 for the schematic symbols.
void Schematic_Style(void) {
  Plot_Set_Line_Width(0.035);
  Plot_Set_Dash(0);
  Plot_File_Set_Pen(3);
  Plot_File_Set_Linetype(0);
}

// Types 4 and 5: the axis with end bars, type 4 with a hook at its end.
void Schematic_View(unsigned int type, double d, double x, double y, double length) {
  const double E = d / 2.0;
  const double s = x - E;
  const double e = x + length + E;
  const double q = d / 4.0;
  Schematic_Style();
  Plot_Line(s, y, e, y);
  Plot_Line(s + q, y - q, s + q, y + q);
  Plot_Line(e - q, y - q, e - q, y + q);
  if (type != 4) return;
  // The hook points upwards on paper in either orientation.
  if (Plot_State.y_mirror) {
    Plot_Line(e - q, y - q, e, y - E);
    Plot_Line(e, y - E, e + 0.12 * d, y - 0.38 * d);
  } else {
    Plot_Line(e - q, y + q, e, y + E);
    Plot_Line(e, y + E, e + 0.12 * d, y + 0.38 * d);
  }
}

// Types 6 and 7: centre cross with a disc, type 6 with a hook.
void Cross_View(unsigned int type, double d, double x, double y) {
  const double c = 0.6 * d;
  Schematic_Style();
  Plot_Line(x, y - c, x, y + c);
  Plot_Line(x - c, y, x + c, y);
  Plot_Write_Fill_Record(64);
  Plot_File_Set_Fill(0);
  Plot_Filled_Circle(x, y, 0.2 * d);
  if (type != 6) return;
  const double g = 0.426 * d;
  if (Plot_State.y_mirror) {
    Plot_Line(x, y, x + g, y - g);
    Plot_Line(x + g, y - g, x + g + 0.12 * d, y - g + 0.18 * d);
  } else {
    Plot_Line(x, y, x + g, y + g);
    Plot_Line(x + g, y + g, x + g + 0.12 * d, y + g - 0.18 * d);
  }
}

// Offset of the strip and vector of one stroke by the side of the line.
void Strip_Vectors(double theta, double s, int side, double *ox, double *oy, double *kx,
                   double *ky) {
  const double r = 1.41 * s;
  *ox = *oy = *kx = *ky = 0.0;
  switch (side) {
  case 0:
    *ox = -s * sin(theta);
    *oy = -s * cos(theta);
    *kx = r * sin(theta - PI / 4.0);
    *ky = -r * cos(theta - PI / 4.0);
    break;
  case 1:
    *ox = s * sin(theta);
    *oy = s * cos(theta);
    *kx = r * sin(theta - PI / 4.0);
    *ky = r * cos(theta - PI / 4.0);
    break;
  case 2:
    *ox = s * sin(theta);
    *oy = -s * cos(theta);
    *kx = r * sin(theta + PI / 4.0);
    *ky = r * cos(theta + PI / 4.0);
    break;
  case 3:
    *ox = -s * sin(theta);
    *oy = s * cos(theta);
    *kx = r * sin(theta - PI / 4.0);
    *ky = r * cos(theta - PI / 4.0);
    break;
  default:
    break;
  }
}

// The plot file's strokes of a strip: a walk over the strip's box in steps
// of one strip width. A walk that makes no progress writes nothing more, so
// a strip of width 0 or a line of length 0 writes no strokes.
void Write_Strip_Strokes(double xl, double xh, double yl, double yh, double ox, double oy,
                         double kx, double ky) {
  if (!Plot_View_File) return;
  Plot_File_Set_Linetype(0);
  Plot_File_Set_Pen(0);
  if (xl == xh && yl == yh) return; // a line of length 0 has no side to mark
  double yo = yh + oy;
  if (Plot_State.y_mirror) {
    yl = Plot_State.y_sum - yl;
    yh = Plot_State.y_sum - yh;
    yo = Plot_State.y_sum - yo;
  }
  const double box_x_low = fmin(xl, xh + ox), box_x_high = fmax(xl, xh + ox);
  const double box_y_low = fmin(yl, yo), box_y_high = fmax(yl, yo);
  const double step_x = fabs(oy), step_y = fabs(ox);
  if (step_x == 0.0 && step_y == 0.0) return;

  double last_x = 0.0, last_y = 0.0;
  for (long i = 0;; ++i) {
    const double px = box_x_low + static_cast<double>(i) * step_x;
    const double py = box_y_low + static_cast<double>(i) * step_y;
    if (!(px <= xh && py <= box_y_high)) break;
    if (i > 0 && px == last_x && py == last_y) break; // steps lost in rounding
    last_x = px;
    last_y = py;
    const double ex = px + kx, ey = py + ky;
    if (!(ex < box_x_high && ey < box_y_high)) continue;
    const int point = Plot_State.next_point;
    Fprintf_Checked(Plot_View_File, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n",
                    Plot_State.next_object, point, px, py, point + 1, 0, 0);
    Fprintf_Checked(Plot_View_File, "-point @%d %lf %lf\n", point + 1, ex, ey);
    Plot_State.next_object += 1;
    Plot_State.next_point += 2;
  }
}

} // namespace

void Plot_Fastener_Symbol(unsigned int type, double d, double x, double y, double length) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width(0.02);
  switch (type) {
  case 0:
  case 1:
    Side_View(type, d, x, y);
    break;
  case 2:
  case 3:
    Hexagon_View(type, d, x, y);
    break;
  case 4:
  case 5:
    Schematic_View(type, d, x, y, length);
    break;
  case 6:
  case 7:
    Cross_View(type, d, x, y);
    break;
  default:
    break;
  }
  Plot_End_Own_Group(&save);
}

void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double s, int side) {
  const double theta = Line_Angle(x1, y1, x2, y2);
  double ox, oy, kx, ky;
  Strip_Vectors(theta, s, side, &ox, &oy, &kx, &ky);

  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width(0.0);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
  Plot_Write_Fill_Record(45);

  // The strokes' box from the corners sorted per axis, y the other way
  // round in a mirrored graphic.
  const double xl = fmin(x1, x2), xh = fmax(x1, x2);
  double yl = fmin(y1, y2), yh = fmax(y1, y2);
  if (Plot_State.y_mirror) {
    const double t = yl;
    yl = yh;
    yh = t;
  }
  Write_Strip_Strokes(xl, xh, yl, yh, ox, oy, kx, ky);

  if (Plot_State.filling_switch) {
    // The strip follows the line itself, also where it falls with x: its end
    // points from left to right and their offsets.
    const int first_left = x1 <= x2;
    const double ax = first_left ? x1 : x2, ay = first_left ? y1 : y2;
    const double bx = first_left ? x2 : x1, by = first_left ? y2 : y1;
    double qx[4] = {ax, bx, bx + ox, ax + ox};
    double qy[4] = {ay, by, by + oy, ay + oy};
    // The plot file has its strokes; the area goes into the list only.
    FILE *plot = Plot_View_File;
    Plot_View_File = nullptr;
    Plot_Quadrilateral(qx, qy);
    Plot_View_File = plot;
  }
  Plot_End_Own_Group(&save);
}
