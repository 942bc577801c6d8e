// Arrows with open, closed or filled heads, and the moment symbol: an arc
// with a labelled arrow head at its end. Coordinates and lengths are model
// units of the open graphic.
#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

const double PI = 3.14159265358979323846;
const double DEGREES_PER_RADIAN = 57.29577951308232;

} // namespace

void Plot_Arrow_Styled(double x, double y, double angle, double length, double head_length,
                       double head_width, int style) {
  Plot_Style_Save caller_slot;
  Plot_Begin_Own_Group(&caller_slot);
  // Tip, the two corners of the head, tail and the middle of the head's base.
  double px[5] = {0.0, -head_length, -head_length, -length, -head_length};
  double py[5] = {0.0, -head_width / 2.0, head_width / 2.0, 0.0, 0.0};
  Transform_Points_To_Global(px, py, 5, x, y, angle, 1.0);
  double hx[3] = {px[0], px[1], px[2]};
  double hy[3] = {py[0], py[1], py[2]};
  if (style == 0) {
    Plot_Line(px[0], py[0], px[3], py[3]);
    Plot_Line(px[0], py[0], px[1], py[1]);
    Plot_Line(px[0], py[0], px[2], py[2]);
  } else if (style == 1) {
    Plot_Line(px[4], py[4], px[3], py[3]);
    Plot_Polyline(3, hx, hy);
  } else if (style == 2) {
    Plot_Write_Fill_Record(55);
    Plot_Line(px[4], py[4], px[3], py[3]);
    Plot_Filled_Polygon(3, hx, hy);
  }
  Plot_End_Own_Group(&caller_slot);
}

void Plot_Arrow_Between_Points(double tip_x, double tip_y, double tail_x, double tail_y,
                               double head_length, double head_width, int style) {
  const double length = hypot(tail_x - tip_x, tail_y - tip_y);
  const double angle = atan2(tail_y - tip_y, tail_x - tip_x) + PI;
  Plot_Arrow_Styled(tip_x, tip_y, angle, length, head_length, head_width, style);
}

void Plot_Moment_Arc(double x, double y, double radius, double start_angle, double end_angle,
                     double head_size, double head_width, int style, double text_height,
                     const char *label) {
  Plot_Style_Save caller_slot;
  Plot_Begin_Own_Group(&caller_slot);
  Plot_Arc(x, y, 2.0 * fabs(radius), start_angle * DEGREES_PER_RADIAN,
           (end_angle - start_angle) * DEGREES_PER_RADIAN);
  if (label && label[0] != '\0') {
    // A head alone, its tail on the arc's end, pointing on counter-clockwise.
    const double e = end_angle;
    const double tip_x = x + radius * cos(e) + head_size * cos(e + PI / 2.0);
    const double tip_y = y + radius * sin(e) + head_size * sin(e + PI / 2.0);
    Plot_Force_Arrow_Angled(tip_x, tip_y, e + PI / 2.0, head_size, head_size, head_width, style,
                            text_height, label);
  }
  Plot_End_Own_Group(&caller_slot);
}
