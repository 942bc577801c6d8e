// Circles: overlap of two circles and crossings with lines and polylines.
#include <cmath>
#include <cstddef>

#include "priv/wtools/polygon.h"
#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"

namespace {
// Lens of two circles; returns 0 when they are apart.
int Circle_Lens(double r1, double r2, double d, double *area, double *depth, double *chord) {
  *area = 0.0;
  *depth = 0.0;
  *chord = 0.0;
  // Circles that just touch pass this test and run through to the end: radii 1 and 1 at distance 2
  // give area, depth and chord 0, but the result 1. For circles apart the three outputs keep the
  // zeros set above.
  if (r1 + r2 - d < 0.0) return 0;
  *depth = r1 + r2 - d;
  // The first circle lies wholly within the second, so the lens is the whole first circle.
  // Together with the mirrored test below this also catches d == 0, which would otherwise divide
  // by zero in the chord formula.
  if (r1 + d <= r2) {
    *area = M_PI * r1 * r1;
    *depth = *chord = 2.0 * r1;
    return 1;
  }
  if (r2 + d <= r1) {
    *area = M_PI * r2 * r2;
    *depth = *chord = 2.0 * r2;
    return 1;
  }
  double s = (r1 + r2 + d) / 2.0;
  // Heron's formula gives the area of the triangle with sides r1, r2 and d; the half chord is its
  // height over d, so the chord is four times the area divided by d. For 3, 4 and 5: s = 6, area
  // 6, chord 4.8.
  double c = (4.0 / d) * std::sqrt(s * (s - r1) * (s - r2) * (s - d));
  // Angle the chord spans at each centre. asin stays within a quarter turn, so this is always the
  // angle of the smaller segment; the branches below correct for the larger one.
  double alpha1 = 2.0 * std::asin(c / (2.0 * r1));
  double alpha2 = 2.0 * std::asin(c / (2.0 * r2));
  double a1 = r1 * r1 / 2.0 * (alpha1 - std::sin(alpha1));
  double a2 = r2 * r2 / 2.0 * (alpha2 - std::sin(alpha2));
  // The smaller circle's centre on the far side of the chord: its larger part counts.
  double reach = std::sqrt(d * d + c * c / 4.0);
  // reach is below r1 exactly when the chord lies farther from the large centre than the small
  // centre does. Radii 5 and 3 at distance 3 give a chord of about 5.53 and a reach of about 4.08,
  // so the correction applies. Equal radii never need it.
  if (r2 < r1 && reach < r1) {
    double q = std::sin(alpha1 / 4.0);
    *depth = 2.0 * r1 * q * q + r2;
    a2 = M_PI * r2 * r2 - a2;
  } else if (r1 < r2 && reach < r2) {
    double q = std::sin(alpha2 / 4.0);
    *depth = 2.0 * r2 * q * q + r1;
    a1 = M_PI * r1 * r1 - a1;
  }
  *area = a1 + a2;
  *chord = c;
  return 1;
}
} // namespace

int Calc_Circle_Overlap(double r1, double r2, double d, double *area, double *depth,
                        double *chord) {
  return Circle_Lens(r1, r2, d, area, depth, chord);
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d) {
  double area, depth, chord;
  // The area can be read whatever the result, because it is set to 0 before the first return.
  Circle_Lens(r1, r2, d, &area, &depth, &chord);
  return area;
}

// Returns 2 on the circle, 1 inside and 0 outside. The boundary is tested first, so a point off by
// 0.000001 on either side counts as on it.
int Classify_Point_Circle(double px, double py, double r, double cx, double cy) {
  double e = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;
  if (Round_To_Decimals(std::fabs(e), 5) == 0.0) return 2;
  return Round_To_Decimals(e, 5) < 0.0 ? 1 : 0;
}

// Works in axes turned by the line's direction: u runs along the line and v across it. The line is
// unbounded; limiting it to a segment is left to Intersect_Segment_Circle. Both output arrays need
// room for two values.
int Intersect_Line_Circle(double cx, double cy, double r, const double *line_x,
                          const double *line_y, double *out_x, double *out_y) {
  double phi = Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
  double c = std::cos(phi);
  double s = std::sin(phi);
  double uc = cx * c + cy * s, vc = cy * c - cx * s;
  double ua = line_x[0] * c + line_y[0] * s, va = line_y[0] * c - line_x[0] * s;
  double ub = line_x[1] * c + line_y[1] * s, vb = line_y[1] * c - line_x[1] * s;
  double psi = Line_Angle(ua, va, ub, vb);
  // Signed perpendicular distance of the centre from the line, taken in the turned axes; psi
  // absorbs what rounding leaves of the line's slope there.
  double h = (vc - vb) * std::cos(psi) + (ub - uc) * std::sin(psi);
  double e = std::fabs(h) - r;
  if (Round_To_Decimals(e, 5) > 0.0) return 0;
  // A tangent fills both slots with the same point, the centre's foot on the line, yet reports
  // one.
  if (Round_To_Decimals(std::fabs(e), 5) == 0.0) {
    out_x[0] = out_x[1] = uc * c - va * s;
    out_y[0] = out_y[1] = uc * s + va * c;
    return 1;
  }
  // The rounded tests above leave only |h| < r, so the root is real. Radius 5 and distance 3 give
  // w = 4, four units either side of the foot.
  double w = std::sqrt(r * r - h * h);
  out_x[0] = (uc - w) * c - va * s;
  out_y[0] = (uc - w) * s + va * c;
  out_x[1] = (uc + w) * c - va * s;
  out_y[1] = (uc + w) * s + va * c;
  return 2;
}

namespace {
int Differs(double x1, double y1, double x2, double y2) {
  return !Equal_At_Decimals(x1, x2, 5) || !Equal_At_Decimals(y1, y2, 5);
}
} // namespace

int Intersect_Segment_Circle(double cx, double cy, double r, const double *seg_x,
                             const double *seg_y, int touch_ok, double *out_x, double *out_y) {
  out_x[0] = out_y[0] = out_x[1] = out_y[1] = 0.0;
  double ix[2], iy[2];
  // A tangent reports 1 and is therefore dropped here, even with touch_ok set.
  if (Intersect_Line_Circle(cx, cy, r, seg_x, seg_y, ix, iy) < 2) return 0;
  // Without touching, a segment that starts or ends on the circle yields nothing.
  if (!touch_ok &&
      !(Differs(ix[0], iy[0], seg_x[0], seg_y[0]) && Differs(ix[1], iy[1], seg_x[1], seg_y[1])))
    return 0;
  int found = 0;
  for (int k = 0; k < 2; ++k) {
    // Both axes are tested because a horizontal or vertical segment has no extent in one of them.
    // Points kept move up, so a lone second crossing lands in slot 0.
    if (!Between_At_Decimals(seg_x[0], ix[k], seg_x[1], 5) ||
        !Between_At_Decimals(seg_y[0], iy[k], seg_y[1], 5))
      continue;
    out_x[found] = ix[k];
    out_y[found] = iy[k];
    ++found;
  }
  return found;
}

int Intersect_Segment_Circle_All(double cx, double cy, double r, const double *seg_x,
                                 const double *seg_y, double *out_x, double *out_y) {
  return Intersect_Segment_Circle(cx, cy, r, seg_x, seg_y, 1, out_x, out_y);
}

// Turns the ray into a very long segment from its start, so crossings behind the start drop out in
// the segment test.
int Intersect_Ray_Circle(double cx, double cy, double r, const double *ray_x, const double *ray_y,
                         double *out_x, double *out_y) {
  // The ray is cut far beyond every point given, whatever their signs.
  double reach = 1000.0;
  const double coords[4] = {ray_x[0], ray_x[1], ray_y[0], ray_y[1]};
  for (double c : coords) reach = std::fmax(reach, std::fabs(c));
  double sx[2] = {ray_x[0], 0.0};
  double sy[2] = {ray_y[0], 0.0};
  Point_Along_Line(ray_x[0], ray_y[0], ray_x[1], ray_y[1], 1000.0 * reach, 0, &sx[1], &sy[1]);
  return Intersect_Segment_Circle(cx, cy, r, sx, sy, 1, out_x, out_y);
}

namespace {
// Crossings of the polyline's segments in order; stops after the segment
// that brings the count above limit.
int Collect_Circle_Crossings(int count, const double *x, const double *y, double cx, double cy,
                             double r, double *out_x, double *out_y, int limit) {
  int found = 0;
  for (int i = 0; i + 1 < count; ++i) {
    double sx[2] = {x[i], x[i + 1]};
    double sy[2] = {y[i], y[i + 1]};
    double px[2], py[2];
    int n = Intersect_Segment_Circle(cx, cy, r, sx, sy, 1, px, py);
    for (int k = 0; k < n; ++k) {
      out_x[found] = px[k];
      out_y[found] = py[k];
      ++found;
    }
    // A segment adds at most two points, so the count can end at limit + 1 or limit + 2. A
    // crossing at an inner vertex can be stored twice, once for each segment meeting there.
    if (found > limit) break;
  }
  return found;
}
} // namespace

int Intersect_Polyline_Circle(int count, const double *x, const double *y, double cx, double cy,
                              double r, double **out_x, double **out_y) {
  int found = 0;
  if (x && y && count >= 2) {
    // Two crossings for each of the count - 1 segments is the most there can be: 4 points need 6
    // doubles. The limit of 2 * count is thus never reached.
    size_t bytes = static_cast<size_t>(2 * (count - 1)) * sizeof(double);
    *out_x = static_cast<double *>(Realloc_Or_Exit(*out_x, bytes, 0));
    *out_y = static_cast<double *>(Realloc_Or_Exit(*out_y, bytes, 0));
    found = Collect_Circle_Crossings(count, x, y, cx, cy, r, *out_x, *out_y, 2 * count);
  }
  Finish_Point_Arrays(found, out_x, out_y);
  return found;
}

int Intersect_Polyline_Circle_Fixed(int count, const double *x, const double *y, double cx,
                                    double cy, double r, double *out_x, double *out_y) {
  if (!x || !y) return 0;
  // With the limit 9, up to 11 points can be written, so the caller's arrays must hold 11 doubles
  // each.
  return Collect_Circle_Crossings(count, x, y, cx, cy, r, out_x, out_y, 9);
}
