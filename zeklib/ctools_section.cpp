// Section values of a closed polygon from the cross products of its edges.
#include <cmath>
#include <limits>

#include "zeklib/ctools.h"

namespace {

// Derives the section values of a polygon from one shared edge loop: Edge_Sum weighs each edge's
// cross product with a polynomial of its two end points, and the callers scale the sum. The sums
// take their sign from the listing direction, which the area drops by fabs and the centroid
// cancels by division. The equivalent rectangle builds on the other routines: it moves the
// caller's points to their centroid, then takes area and moments of the moved points. The
// perimeter has a loop of its own.
const double SIXTH = 1.0 / 6.0, TWELFTH = 1.0 / 12.0, TWENTY_FOURTH = 1.0 / 24.0;

// Σ c(i) · term(i, i + 1) over the edges, the last back to point 0.
template <typename Term> double Edge_Sum(int n, const double *y, const double *z, Term term) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    const double c = y[i] * z[j] - y[j] * z[i];
    sum += c * term(y[i], z[i], y[j], z[j]);
  }
  return sum;
}

// The unit square (0,0), (1,0), (1,1), (0,1) has cross products 0, 1, 1, 0, hence area 1; listed
// clockwise it gives -1.
double Signed_Area(int n, const double *y, const double *z) {
  return Edge_Sum(n, y, z, [](double, double, double, double) { return 1.0; }) / 2.0;
}

} // namespace

int Calc_Polygon_Centroid_Arrays(int n, const double *y, const double *z, double *yc, double *zc) {
  *yc = *zc = 0.0;
  if (n < 1) {
    *yc = *zc = std::numeric_limits<double>::quiet_NaN();
    return 0;
  }
  // The signed area is needed here: the sums below carry the same sign, so the quotient does not
  // depend on the listing direction.
  const double a = Signed_Area(n, y, z);
  *yc = Edge_Sum(n, y, z, [](double yi, double, double yj, double) { return yi + yj; }) / (6.0 * a);
  *zc = Edge_Sum(n, y, z, [](double, double zi, double, double zj) { return zi + zj; }) / (6.0 * a);
  return 0;
}

Polygon_Centroid_Pair Calc_Polygon_Centroid(int n, const double *y, const double *z) {
  Polygon_Centroid_Pair p = {0.0, 0.0};
  Calc_Polygon_Centroid_Arrays(n, y, z, &p.y, &p.z);
  return p;
}

double Calc_Polygon_Area(int n, const double *y, const double *z) {
  return n < 1 ? 0.0 : fabs(Signed_Area(n, y, z));
}

double Calc_Polygon_Perimeter(int n, const double *y, const double *z) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    sum += sqrt((y[i] - y[j]) * (y[i] - y[j]) + (z[i] - z[j]) * (z[i] - z[j]));
  }
  return sum;
}

double Calc_Polygon_Static_Moment_Sy(int n, const double *y, const double *z) {
  return Edge_Sum(n, y, z, [](double, double zi, double, double zj) { return zi + zj; }) * SIXTH;
}

double Calc_Polygon_Static_Moment_Sz(int n, const double *y, const double *z) {
  return Edge_Sum(n, y, z, [](double yi, double, double yj, double) { return yi + yj; }) * SIXTH;
}

// For the unit square with a corner at the origin the edges give 1 + 3 = 4, and 4 / 12 = 1/3, the
// moment about its lower side.
double Calc_Polygon_Inertia_Iy(int n, const double *y, const double *z) {
  return Edge_Sum(
             n, y, z,
             [](double, double zi, double, double zj) { return zi * zi + zi * zj + zj * zj; }) *
         TWELFTH;
}

double Calc_Polygon_Inertia_Iz(int n, const double *y, const double *z) {
  return Edge_Sum(
             n, y, z,
             [](double yi, double, double yj, double) { return yi * yi + yi * yj + yj * yj; }) *
         TWELFTH;
}

double Calc_Polygon_Inertia_Iyz(int n, const double *y, const double *z) {
  return Edge_Sum(n, y, z,
                  [](double yi, double zi, double yj, double zj) {
                    return 2.0 * yi * zi + yi * zj + yj * zi + 2.0 * yj * zj;
                  }) *
         TWENTY_FOURTH;
}

int Calc_Polygon_Equivalent_Rectangle(int n, double *y, double *z, double *b, double *h,
                                      double *angle) {
  if (n < 1) {
    *b = *h = *angle = std::numeric_limits<double>::quiet_NaN();
    return 0;
  }
  double yc = 0.0, zc = 0.0;
  Calc_Polygon_Centroid_Arrays(n, y, z, &yc, &zc);
  // The moments refer to the origin, so the shift must come before them; the caller's arrays stay
  // shifted.
  for (int i = 0; i < n; ++i) {
    y[i] -= yc;
    z[i] -= zc;
  }
  const double a = Calc_Polygon_Area(n, y, z);
  const double iy = Calc_Polygon_Inertia_Iy(n, y, z), iz = Calc_Polygon_Inertia_Iz(n, y, z);
  const double iyz = Calc_Polygon_Inertia_Iyz(n, y, z);
  // Equal moments leave the one-argument arc tangent at 0/0 or at ±inf with
  // a sign set by rounding: take the limits directly, the sign of the product
  // of area as for a counter-clockwise polygon (Iy + Iz > 0).
  const double tolerance = 1e-12 * fabs(iy + iz);
  // Here cos(2 angle) is about 0, so the sign chosen for the angle makes i1 the principal moment
  // of larger magnitude.
  if (fabs(iy - iz) <= tolerance) {
    const double product = iy + iz < 0.0 ? -iyz : iyz;
    *angle = fabs(iyz) <= tolerance ? 0.0 : (product > 0.0 ? M_PI / 4.0 : -M_PI / 4.0);
  } else {
    *angle = atan(2.0 * iyz / (iy - iz)) / 2.0;
  }
  const double c = cos(2.0 * *angle), s = sin(2.0 * *angle);
  // Both moments turned by the angle; their sum stays iy + iz. A clockwise listing makes both
  // negative, which cancels in i1 / i2. A rectangle 2 wide and 4 high has i1 / i2 = 4 and a = 8,
  // so h = sqrt(2 * 8) = 4 and b = 2.
  const double i1 = (c * (iy - iz) + (iy + iz)) / 2.0 + s * iyz;
  const double i2 = ((iy + iz) - c * (iy - iz)) / 2.0 - s * iyz;
  *h = sqrt(sqrt(i1 / i2) * a);
  *b = a / *h;
  return 0;
}
