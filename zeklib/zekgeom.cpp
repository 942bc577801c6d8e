// Numeric and geometric helpers of the drawing layer, the sketches and the
// checks: rounding, interpolation, line crossings, angles, drawing scales,
// polygon offsets and frame transformations. No state is kept.
#include "zeklib/zekgeom.h"

#include "zeklib/zekalloc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char Source[] = "zekgeom.cpp";

const double Powers_Of_Ten[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Must stay below the 19 entries of the table, since Round_To_Decimals indexes it with any count
// up to this one.
enum { TABLE_DECIMALS_MAX = 13 };

const double SAME_POINT = 1e-6;

// Zero counts as positive, so the result is never 0.
double Sign(double v) {
  return v < 0.0 ? -1.0 : 1.0;
}

bool Same_Point(double xa, double ya, double xb, double yb) {
  return fabs(xa - xb) < SAME_POINT && fabs(ya - yb) < SAME_POINT;
}

} // namespace

double Square(double x) {
  return x * x;
}

double Cube(double x) {
  return x * x * x;
}

// Halves go up, not away from zero: with n = 0, 2.5 gives 3 and -2.5 gives -2.
double Round_To_Decimals(double value, int n) {
  // A negative count would read before the table: it rounds to whole numbers.
  if (n < 0) n = 0;
  if (n <= TABLE_DECIMALS_MAX) {
    const double p = Powers_Of_Ten[n];
    return floor(value * p + 0.5) / p;
  }
  // Beyond the table the value goes through its printed form.
  char format[16];
  snprintf(format, sizeof format, "%%.%dlf", n);
  const double nudged = value + pow(10.0, -(n + 6));
  // The first call only measures, because a large value can print hundreds of digits; the extra
  // byte holds the terminator.
  const int length = snprintf(nullptr, 0, format, nudged);
  if (length < 0) return value;
  std::vector<char> text(static_cast<size_t>(length) + 1);
  snprintf(text.data(), text.size(), format, nudged);
  return strtod(text.data(), nullptr);
}

// The comparison is strict, so among equal values the first index wins: {3, 7, 7} with largest set
// gives 1. Index 0 also stands for null or fewer than two values.
int Find_MinMax_Index(int count, const double *values, int largest) {
  if (count < 2 || !values) return 0;
  int best = 0;
  for (int i = 1; i < count; ++i) {
    if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
  }
  return best;
}

// The result tells whether x lies on the segment, yet y is extrapolated beyond it too. From (0,0)
// to (10,20), x = 4 gives y = 8 and 1; x = 12 gives y = 24 and 0, as 12 * -2 is below the
// tolerance.
int Interpolate_On_Segment(double x1, double y1, double x2, double y2, double x, double *y) {
  double result;
  if (fabs(x2 - x1) >= 1e-6) {
    result = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  } else if (fabs(x - x1) < 1e-6) {
    // A vertical segment has no single height at its own x, so its middle is taken.
    result = (y1 + y2) / 2.0;
  } else if (fabs(y2 - y1) < 1e-6) {
    result = y1 + (x - x1);
  } else {
    if (y) *y = 0.0;
    return 0;
  }
  if (y) *y = result;
  // On the segment, with a tolerance relative to the result.
  return (x - x1) * (x2 - x) >= -0.0001 * fabs(result) ? 1 : 0;
}

int Interpolate_On_Segment_2(double x1, double y1, double x2, double y2, double x, double *y) {
  return Interpolate_On_Segment(x1, y1, x2, y2, x, y);
}

// Treats both lines as unbounded. Unlike Interpolate_On_Segment, 0 means success and 1 means
// parallel, with the point set to the origin.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double *x, double *y) {
  // Cross product of the two directions. (0,0)-(2,2) against (0,2)-(2,0) gives w = -8 and the
  // crossing (1,1). It also shrinks with the lengths of the segments, not just with the angle.
  const double w = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
  if (fabs(w) < 1e-6) {
    if (x) *x = 0.0;
    if (y) *y = 0.0;
    return 1;
  }
  if (x) *x = ((x4 - x3) * (y1 * x2 - x1 * y2) + (x3 * y4 - y3 * x4) * (x2 - x1)) / w;
  if (y) *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (x1 * y2 - y1 * x2)) / w;
  return 0;
}

// Angles run from -pi/2 to 3pi/2, not from 0: direction (1,-1) gives -pi/4, (-1,-1) gives 5pi/4.
// Coincident points give 3pi/2.
double Line_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  if (fabs(dx) >= 1e-5) {
    double a = atan((y2 - y1) / dx);
    if (x2 < x1) a += M_PI;
    return a;
  }
  return y1 < y2 ? M_PI / 2.0 : 3.0 * M_PI / 2.0;
}

// Shifts, turns by -a, then scales, in place. With a = pi/2 and s = 2, a point 3 above (x0, y0)
// becomes (6, 0).
void Transform_Points_To_Local(double *x, double *y, int n, double x0, double y0, double a,
                               double s) {
  if (!x || !y) return;
  const double c = cos(a);
  const double sn = sin(a);
  for (int i = 0; i < n; ++i) {
    const double dx = x[i] - x0;
    const double dy = y[i] - y0;
    x[i] = (dx * c + dy * sn) * s;
    y[i] = (dy * c - dx * sn) * s;
  }
}

// Undoes Transform_Points_To_Local for the same arguments by reversing its steps; s must not be
// zero.
void Transform_Points_To_Global(double *x, double *y, int n, double x0, double y0, double a,
                                double s) {
  if (!x || !y) return;
  const double c = cos(a);
  const double sn = sin(a);
  for (int i = 0; i < n; ++i) {
    const double lx = x[i] / s;
    const double ly = y[i] / s;
    x[i] = lx * c - ly * sn + x0;
    y[i] = lx * sn + ly * c + y0;
  }
}

double Calc_Drawing_Scale(double width, double height, double available_width,
                          double available_height, int fixed) {
  const double rx = available_width > 0.999 ? width / available_width : 0.0;
  const double ry = available_height > 0.999 ? height / available_height : 0.0;
  const double p = (rx > ry ? rx : ry) * 100.0;
  // Rounds up so that the drawing still fits, but drops an excess of up to 0.001. A need of 6.2
  // percent becomes 7, and then 10 unless fixed is set.
  double c = floor(p + 0.999);
  // A needed percentage below one part in a thousand would divide by zero.
  if (c < 1.0) c = 1.0;
  if (fixed) return 100.0 / c;
  // Steps 1 to 5, then multiples of 5.
  if (c > 5.0) c = ceil(c / 5.0) * 5.0;
  return 100.0 / c;
}

// Returns 1 on failure and leaves the points untouched; an empty polygon counts as done. A
// positive d moves the corners outwards.
int Offset_Polygon(int n, double *x, double *y, double d) {
  if (n < 1) return 0;
  if (!x || !y) return 1;
  double *nx = static_cast<double *>(
      Zek_Calloc(Source, __LINE__, "offset x", static_cast<size_t>(n), sizeof(double)));
  double *ny = static_cast<double *>(
      Zek_Calloc(Source, __LINE__, "offset y", static_cast<size_t>(n), sizeof(double)));
  if (!nx || !ny) {
    Zek_Free(Source, __LINE__, "offset x", nx);
    Zek_Free(Source, __LINE__, "offset y", ny);
    return 1;
  }
  int result = 0;
  double area = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    area += x[i] * y[j] - x[j] * y[i];
  }
  area /= 2.0;
  if (fabs(area) <= 1e-6) result = 1;
  // The sign of the area gives the direction of travel, so s keeps positive d outward for both
  // vertex orders.
  const double s = area > 0.0 ? -1.0 : 1.0;

  // Results go to separate arrays because later corners still need the original neighbours.
  for (int i = 0; i < n && result == 0; ++i) {
    const double cx = x[i];
    const double cy = y[i];
    // Neighbours that are distinct from the vertex; a polygon with an area
    // has at least three distinct points, so both are found.
    int p = i;
    do {
      p = (p + n - 1) % n;
    } while (p != i && Same_Point(x[p], y[p], cx, cy));
    int q = i;
    do {
      q = (q + 1) % n;
    } while (q != i && Same_Point(x[q], y[q], cx, cy));
    const double lp = hypot(x[p] - cx, y[p] - cy);
    const double ln = hypot(x[q] - cx, y[q] - cy);
    // Chord across the corner at equal distances from the vertex, running
    // from the previous side to the next side.
    double vx;
    double vy;
    if (lp >= ln) {
      const double f = lp > 0.0 ? ln / lp : 0.0;
      vx = x[q] - (cx + (x[p] - cx) * f);
      vy = y[q] - (cy + (y[p] - cy) * f);
    } else {
      const double f = ln > 0.0 ? lp / ln : 0.0;
      vx = cx + (x[q] - cx) * f - x[p];
      vy = cy + (y[q] - cy) * f - y[p];
    }
    const bool big_x = fabs(vx) >= 1e-6;
    const bool big_y = fabs(vy) >= 1e-6;
    // For the counterclockwise unit square, corner (0,0) has the chord (1,-1) and moves to
    // (-d,-d), which shifts both adjoining sides by d.
    if (big_x && big_y) {
      nx[i] = cx - s * Sign(vy) * d;
      ny[i] = cy + s * Sign(vx) * d;
    } else if (big_x || big_y) {
      const double length = hypot(vx, vy);
      nx[i] = cx + d * s * (-vy) / length;
      ny[i] = cy + d * s * vx / length;
    } else {
      // Without a chord the sides fold back on each other and give no offset direction, so the
      // whole polygon is refused.
      result = 1;
    }
  }
  if (result == 0) {
    for (int i = 0; i < n; ++i) {
      x[i] = nx[i];
      y[i] = ny[i];
    }
  }
  Zek_Free(Source, __LINE__, "offset x", nx);
  Zek_Free(Source, __LINE__, "offset y", ny);
  return result;
}

// One step of Brent's root search from b, where xm is the bisection step. d holds the latest step
// and e the one before; the caller must keep both between calls.
double Brent_Next_Point(double a, double fa, double b, double fb, double c, double fc, double xm,
                        double tol, double *d, double *e) {
  if (std::fabs(*e) >= tol && std::fabs(fa) > std::fabs(fb)) {
    double s = fb / fa, p, q;
    // With two distinct points the step is a secant, otherwise inverse quadratic interpolation.
    // For a = c = 3, fa = 5, b = 1, fb = -1, xm = 1 it is 0.4 / 1.2, so b moves to 1.333.
    if (a == c) {
      p = 2.0 * xm * s;
      q = 1.0 - s;
    } else {
      double qa = fa / fc, r = fb / fc;
      p = s * (2.0 * xm * qa * (qa - r) - (b - a) * (r - 1.0));
      q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
    }
    if (p > 0.0) q = -q;
    p = std::fabs(p);
    // Accepts the step only if it heads towards xm, stays under about 1.5 xm and is less than half
    // of e; otherwise the interval is bisected. A zero q fails the test too, which prevents a
    // division by zero.
    if (2.0 * p < std::fmin(3.0 * xm * q - std::fabs(tol * q), std::fabs(*e * q))) {
      *e = *d;
      *d = p / q;
    } else {
      *d = xm;
      *e = *d;
    }
  } else {
    *d = xm;
    *e = *d;
  }
  // Moves by at least tol, so the search cannot stall on tiny steps.
  return std::fabs(*d) > tol ? b + *d : b + (xm >= 0.0 ? tol : -tol);
}
