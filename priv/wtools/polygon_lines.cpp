// Lines and angles of the polygon geometry.
#include <cmath>

#include "priv/wtools/polygon.h"
#include "zeklib/zekgeom.h"

double Line_Angle_Snapped(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1;
  double dy = y2 - y1;
  if (std::fabs(dx) < 0.00001) return dy > 0.0 ? M_PI / 2.0 : 3.0 * M_PI / 2.0;
  if (std::fabs(dy) < 0.00001) return dx > 0.0 ? 0.0 : M_PI;
  double a = std::atan2(dy, dx);
  return a < 0.0 ? a + 2.0 * M_PI : a;
}

void Project_Points_On_Line(int count, double *x, double *y, double x1, double y1, double x2,
                            double y2) {
  if (count <= 0 || !x || !y) return;
  double phi = Line_Angle(x1, y1, x2, y2);
  double c = std::cos(phi);
  double s = std::sin(phi);
  // In the line's frame every point keeps its abscissa and takes the line's offset.
  double q = y1 * c - x1 * s;
  for (int i = 0; i < count; ++i) {
    double u = x[i] * c + y[i] * s;
    x[i] = u * c - q * s;
    y[i] = u * s + q * c;
  }
}
