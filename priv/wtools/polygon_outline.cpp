// Shared comparisons of the polygon geometry, orientation and elementary
// edits of outlines.
#include <cmath>
#include <cstddef>

#include "priv/wtools/polygon.h"
#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"

namespace {
// Absolute tolerance in the unit of the values compared; it does not grow with their size.
const double Tolerance = 0.00001;
// Slope given to vertical lines, and the start value of a bounding box without points.
const double Huge = 1e100;

// Sum of the cross products of successive vertices, halved: positive for a counterclockwise
// outline with y upwards, negative for a clockwise one.
double Signed_Area(int count, const double *x, const double *y) {
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    int j = (i + 1) % count;
    sum += x[i] * y[j] - y[i] * x[j];
  }
  return 0.5 * sum;
}

// The centroid, or 0 when it cannot be formed (no points or no area).
int Finite_Centroid(int count, const double *x, const double *y, double *cx, double *cy) {
  if (count <= 0 || !x || !y) return 0;
  Calc_Polygon_Centroid_Arrays(count, x, y, cx, cy);
  // Zero area makes the centroid a division by zero, which shows up here as a value that is not
  // finite.
  return std::isfinite(*cx) && std::isfinite(*cy);
}
} // namespace

int Values_Coincide(double a, double b) {
  double d = a - b;
  // Both limits are exclusive, and a NaN coincides with nothing, since its comparisons are false.
  return d > -Tolerance && d < Tolerance;
}

// The difference is rounded, not each value, so two numbers on either side of a rounding step
// still compare as equal. At 5 decimals 1.000001 counts as less than or equal to 1.
int Less_Equal_At_Decimals(double a, double b, int decimals) {
  return Round_To_Decimals(a - b, decimals) <= 0.0;
}

int Greater_Equal_At_Decimals(double a, double b, int decimals) {
  return Round_To_Decimals(a - b, decimals) >= 0.0;
}

int Equal_At_Decimals(double a, double b, int decimals) {
  return Round_To_Decimals(std::fabs(a - b), decimals) == 0.0;
}

// Accepts b between a and c in either order, with both limits included, so callers need not sort
// the ends of a segment.
int Between_At_Decimals(double a, double b, double c, int decimals) {
  return (Less_Equal_At_Decimals(a, b, decimals) && Less_Equal_At_Decimals(b, c, decimals)) ||
         (Less_Equal_At_Decimals(c, b, decimals) && Less_Equal_At_Decimals(b, a, decimals));
}

void Line_Slope_Form(double x1, double y1, double x2, double y2, double *slope, double *intercept) {
  // Tested before the division, which a vertical line would turn into one by zero or nearly so.
  // The intercept stored here is no ordinate to calculate with; code that needs a crossing has to
  // treat vertical lines apart.
  if (Values_Coincide(x1, x2)) {
    *slope = Huge;
    *intercept = y1 - Huge * x1;
    return;
  }
  *slope = (y2 - y1) / (x2 - x1);
  *intercept = y1 - *slope * x1;
}

// Last step of the functions that return growing point arrays: it cuts both to their final size.
// With no points it frees them, so the caller gets null rather than a block of no length.
void Finish_Point_Arrays(int count, double **out_x, double **out_y) {
  if (count > 0) {
    *out_x = Polygon_Grow_Doubles(*out_x, count);
    *out_y = Polygon_Grow_Doubles(*out_y, count);
    return;
  }
  Polygon_Free_Doubles(out_x);
  Polygon_Free_Doubles(out_y);
}

// Reverses the order of the vertices when the sign of the area does not fit the request. Only the
// lowest bit of want_ccw is read, and an outline of zero area stays as it is.
void Orient_Polygon(int count, double *x, double *y, int want_ccw) {
  if (count <= 0 || !x || !y) return;
  double area = Signed_Area(count, x, y);
  int reverse = (want_ccw & 1) ? area < 0.0 : area > 0.0;
  if (!reverse) return;
  double *tx = Polygon_Grow_Doubles(nullptr, count);
  double *ty = Polygon_Grow_Doubles(nullptr, count);
  // Vertices 0, 1, 2, 3 become 3, 2, 1, 0, so indices kept by a caller no longer fit after a
  // reversal.
  for (int i = 0; i < count; ++i) {
    tx[i] = x[count - 1 - i];
    ty[i] = y[count - 1 - i];
  }
  for (int i = 0; i < count; ++i) {
    x[i] = tx[i];
    y[i] = ty[i];
  }
  Polygon_Free_Doubles(&tx);
  Polygon_Free_Doubles(&ty);
}

void Orient_Polygon_CCW(int count, double *x, double *y) {
  Orient_Polygon(count, x, y, 1);
}

void Orient_Polygon_CW(int count, double *x, double *y) {
  Orient_Polygon(count, x, y, 0);
}

void Copy_Polygon_Mirrored_Y(int count, const double *x, const double *y, double height,
                             double *out_x, double *out_y) {
  if (count <= 0 || !x || !y || !out_x || !out_y) return;
  for (int i = 0; i < count; ++i) {
    out_x[i] = x[i];
    out_y[i] = height - y[i];
  }
  // Mirroring reverses the sense of rotation, so the copy is set to counterclockwise again. Its
  // vertices may then run opposite to those of the source.
  Orient_Polygon_CCW(count, out_x, out_y);
}

// The points are transformed in place first, so x and y hold the local values afterwards and not
// the ones passed in.
void Transform_Points_To_Local_Int(double *x, double *y, int count, double x0, double y0,
                                   double angle, double scale, int *ix, int *iy) {
  if (count <= 0 || !x || !y || !ix || !iy) return;
  Transform_Points_To_Local(x, y, count, x0, y0, angle, scale);
  for (int i = 0; i < count; ++i) {
    // The cast cuts towards zero, so half a unit is added away from zero first: 2.5 becomes 3 and
    // -2.5 becomes -3. The results must fit an int.
    ix[i] = static_cast<int>(x[i] >= 0.0 ? x[i] + 0.5 : x[i] - 0.5);
    iy[i] = static_cast<int>(y[i] >= 0.0 ? y[i] + 0.5 : y[i] - 0.5);
  }
}

int Get_Polygon_Bounds(int count, const double *x, const double *y, double *min_x, double *min_y,
                       double *max_x, double *max_y) {
  *min_x = Huge;
  *min_y = Huge;
  *max_x = -Huge;
  *max_y = -Huge;
  // Without points the box stays inside out, with each minimum above its maximum, which is how a
  // caller can tell; the return value is 0 either way.
  if (!x || !y) return 0;
  for (int i = 0; i < count; ++i) {
    if (x[i] < *min_x) *min_x = x[i];
    if (x[i] > *max_x) *max_x = x[i];
    if (y[i] < *min_y) *min_y = y[i];
    if (y[i] > *max_y) *max_y = y[i];
  }
  return 0;
}

// Four corners counterclockwise from the lower left one for positive sizes, without repeating the
// first. Both arrays need room for four values.
void Build_Rectangle_Polygon(double width, double height, double cx, double cy, double *out_x,
                             double *out_y) {
  double w = width / 2.0;
  double h = height / 2.0;
  out_x[0] = cx - w;
  out_y[0] = cy - h;
  out_x[1] = cx + w;
  out_y[1] = cy - h;
  out_x[2] = cx + w;
  out_y[2] = cy + h;
  out_x[3] = cx - w;
  out_y[3] = cy + h;
}

int Build_Equal_Area_Polygon(double radius, double cx, double cy, int count, double *out_x,
                             double *out_y) {
  // Fewer than three vertices enclose no area: the circumradius is not defined.
  if (count < 3 || !out_x || !out_y) return 0;
  double t = 2.0 * M_PI / count;
  // A regular polygon has the area count / 2 * r * r * sin(t); setting it equal to pi * radius *
  // radius gives this r. Four vertices need r = 1.2533 * radius, and the area 2 * r * r is then
  // that of the circle.
  double r = radius * std::sqrt(t / std::sin(t));
  out_x[0] = cx + r;
  out_y[0] = cy;
  for (int i = 1; i < count; ++i) {
    out_x[i] = cx + r * std::cos(i * t);
    out_y[i] = cy + r * std::sin(i * t);
  }
  return 0;
}

// A factor of 2 doubles each distance from the centroid and so makes the area four times as large.
// An outline without a finite centroid stays unchanged, and the return value does not show it.
int Scale_Polygon_About_Centroid(int count, double *x, double *y, double factor) {
  double cx, cy;
  if (!Finite_Centroid(count, x, y, &cx, &cy)) return 0;
  for (int i = 0; i < count; ++i) {
    x[i] = cx + factor * (x[i] - cx);
    y[i] = cy + factor * (y[i] - cy);
  }
  return 0;
}

namespace {
// Moves a coordinate away from the centroid's one, leaving a level one alone.
double Grow_Away(double v, double c, double step) {
  // For a step of 0 or more at most one of the two tests applies, since a value moved down remains
  // below c.
  if (Round_To_Decimals(v - c, 4) < 0.0) v -= step;
  if (Round_To_Decimals(v - c, 4) > 0.0) v += step;
  return v;
}
} // namespace

// Each axis moves on its own, so this is no parallel offset: a 4 by 2 rectangle with steps 1 and
// 0.5 becomes 6 by 3.
int Grow_Polygon_About_Centroid(int count, double *x, double *y, double dx, double dy) {
  double cx, cy;
  if (!Finite_Centroid(count, x, y, &cx, &cy)) return 0;
  for (int i = 0; i < count; ++i) {
    x[i] = Grow_Away(x[i], cx, dx);
    y[i] = Grow_Away(y[i], cy, dy);
  }
  return 0;
}

// Drops the vertices at which the outline turns right, which are the reflex ones only if it runs
// counterclockwise, so orient it first. Returns the new count; the entries behind it are left
// over.
int Remove_Reflex_Vertices(int count, double *x, double *y) {
  if (count <= 0 || !x || !y) return 0;
  double *kx = static_cast<double *>(Calloc_Or_Exit(static_cast<size_t>(count) * sizeof(double)));
  double *ky = static_cast<double *>(Calloc_Or_Exit(static_cast<size_t>(count) * sizeof(double)));
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    int prev = i == 0 ? count - 1 : i - 1;
    int next = i == count - 1 ? 0 : i + 1;
    // The neighbours are those of the original outline, even if they are dropped themselves. That
    // is why the kept vertices are gathered apart and copied back after the loop. Straight corners
    // give 0 and stay.
    double cross = (x[i] - x[prev]) * (y[next] - y[i]) - (y[i] - y[prev]) * (x[next] - x[i]);
    if (cross < 0.0) continue;
    kx[kept] = x[i];
    ky[kept] = y[i];
    ++kept;
  }
  for (int i = 0; i < kept; ++i) {
    x[i] = kx[i];
    y[i] = ky[i];
  }
  Polygon_Free_Doubles(&kx);
  Polygon_Free_Doubles(&ky);
  return kept;
}

// Compares each vertex with its successor, so the last one of a run of equal vertices survives.
// The outline A, A, B, A becomes A, B: the first A equals the second, and the last equals the
// original vertex 0.
int Remove_Duplicate_Vertices(int count, double *x, double *y) {
  if (count <= 0 || !x || !y) return 0;
  // Kept vertices move only forwards, so the copy can run in place; the
  // successor test reads the original of vertex 0, which stays first.
  double x0 = x[0];
  double y0 = y[0];
  int kept = 0;
  for (int j = 0; j < count; ++j) {
    double nx = j + 1 < count ? x[j + 1] : x0;
    double ny = j + 1 < count ? y[j + 1] : y0;
    if (Equal_At_Decimals(x[j], nx, 5) && Equal_At_Decimals(y[j], ny, 5)) continue;
    x[kept] = x[j];
    y[kept] = y[j];
    ++kept;
  }
  return kept;
}

double Point_Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Mirror image of a about b: 1 mirrored at 3 gives 5.
double Reflect_Value(double a, double b) {
  return 2.0 * b - a;
}

// A null block is allocated afresh. The caller must store the returned pointer in place of the old
// one, and count must not be negative, as the conversion to size_t would make it huge.
double *Polygon_Grow_Doubles(double *block, int count) {
  return static_cast<double *>(
      Realloc_Or_Exit(block, static_cast<size_t>(count) * sizeof(double), 0));
}

void Polygon_Free_Doubles(double **block) {
  // A double ** does not convert to void **, hence the detour through p; the caller's pointer then
  // has to be cleared separately.
  void *p = *block;
  Mem_Free_Null(&p);
  *block = nullptr;
}
