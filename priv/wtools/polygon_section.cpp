// Section values of a closed polygon: the centroid.
#include <cmath>

#include "priv/wtools/polygon.h"

// Computes the area centroid of a closed outline from edge cross products; missing input or zero
// area shows only as non-finite results.
int Calc_Polygon_Centroid_Arrays(int count, const double *y, const double *z, double *yc,
                                 double *zc) {
  *yc = 0.0;
  *zc = 0.0;
  if (count < 1 || !y || !z) {
    *yc = std::nan("");
    *zc = std::nan("");
    return 0;
  }
  double area2 = 0.0;
  double sum_y = 0.0;
  double sum_z = 0.0;
  for (int i = 0; i < count; ++i) {
    int j = i + 1 < count ? i + 1 : 0;
    // The sign of the orientation cancels in the final division, so either direction gives the
    // same centroid.
    double c = y[i] * z[j] - y[j] * z[i];
    area2 += c;
    sum_y += c * (y[i] + y[j]);
    sum_z += c * (z[i] + z[j]);
  }
  double area = area2 / 2.0;
  *yc = sum_y / (6.0 * area);
  *zc = sum_z / (6.0 * area);
  return 0;
}
