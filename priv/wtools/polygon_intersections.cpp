// Intersections of lines, segments and outlines in slope form.
#include <cmath>
#include <cstddef>

#include "priv/wtools/polygon.h"
#include "priv/wtools/sorting.h"
#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"

namespace {
// Slope that stands for a vertical line when it is compared with the slope of one that is not.
const double Huge = 1e100;

// An outline of n vertices has n edges when closed and n - 1 when open, so four vertices give 4 or
// 3. Callers treat 0 as nothing to intersect.
int Edge_Count(int count, int closed) {
  if (closed) return count > 0 ? count : 0;
  return count > 1 ? count - 1 : 0;
}

// Both coordinates of the point between those of the end points.
int Point_Within(double px, double py, double x1, double y1, double x2, double y2, int decimals) {
  // The end points count as inside, give or take the rounding. The test covers the bounding box
  // only, so the point must already be known to lie on the line of the segment.
  return Between_At_Decimals(x1, px, x2, decimals) && Between_At_Decimals(y1, py, y2, decimals);
}
} // namespace

// Returns 1 with the common stretch of two segments of equal slope, else 0. For (0,0)-(4,4) and
// (2,2)-(6,6) the larger starts and the smaller ends give (2,2)-(4,4). The outputs have a meaning
// only after a 1, as the x values may be written before the y ranges are found to be apart.
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double *lo_x, double *lo_y, double *hi_x,
                              double *hi_y) {
  // Each segment becomes the rising diagonal of its bounding box.
  if (x1 > x2) Swap_Doubles(&x1, &x2);
  if (y1 > y2) Swap_Doubles(&y1, &y2);
  if (x3 > x4) Swap_Doubles(&x3, &x4);
  if (y3 > y4) Swap_Doubles(&y3, &y4);
  double m1, b1, m2, b2;
  Line_Slope_Form(x1, y1, x2, y2, &m1, &b1);
  Line_Slope_Form(x3, y3, x4, y4, &m2, &b2);
  // Two vertical segments pass this test too, since both get the same huge slope.
  if (!Values_Coincide(m1, m2)) return 0;
  // Ranges that merely touch are accepted, and the stretch is then a single point.
  if (x2 < x3 || x4 < x1) return 0;
  *lo_x = x1 > x3 ? x1 : x3;
  *hi_x = x2 < x4 ? x2 : x4;
  // Sloping and vertical segments must also share a range of y. Level ones have none, so their
  // ordinates are compared instead.
  if (std::fabs(m1) >= 0.00001) {
    if (y2 < y3 || y4 < y1) return 0;
    *lo_y = y1 > y3 ? y1 : y3;
    *hi_y = y2 < y4 ? y2 : y4;
  } else {
    if (y1 != y3) return 0;
    *lo_y = y1;
    *hi_y = y1;
  }
  return 1;
}

// Returns 1 for parallel lines and 0 when there is a crossing, the reverse of the segment tests
// below. The lines (0,0)-(2,2) and (0,2)-(2,0) have slopes 1 and -1 and intercepts 0 and 2, so x =
// 2 / 2 = 1 and y = 1.
int Intersect_Two_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                        double y4, double *out_x, double *out_y) {
  // Vertical lines are sorted out first because their intercept is no use in the formulas; the
  // crossing then takes its x from the vertical line and its y from the other one.
  int vertical1 = Values_Coincide(x1, x2);
  int vertical2 = Values_Coincide(x3, x4);
  double m1, b1, m2, b2;
  Line_Slope_Form(x1, y1, x2, y2, &m1, &b1);
  Line_Slope_Form(x3, y3, x4, y4, &m2, &b2);
  int parallel = 0;
  double x = 0.0, y = 0.0;
  if (!vertical1 && !vertical2) {
    parallel = Values_Coincide(m1, m2);
    if (!parallel) {
      x = (b2 - b1) / (m1 - m2);
      y = m1 * x + b1;
    }
  } else if (vertical1 && !vertical2) {
    parallel = Values_Coincide(Huge, m2);
    if (!parallel) {
      x = x1;
      y = m2 * x1 + b2;
    }
  } else if (!vertical1) {
    x = x3;
    y = m1 * x3 + b1;
  } else {
    // Two vertical lines count as parallel even when they coincide.
    parallel = 1;
  }
  // The outputs are written in every case, so a caller must look at the return value before it
  // uses (0, 0) as a point.
  if (parallel) x = y = 0.0;
  *out_x = x;
  *out_y = y;
  return parallel;
}

// Returns 1 when the crossing of the two carrying lines lies on both segments to 5 decimals, ends
// included. Parallel segments give 0 even where they overlap; that case belongs to
// Overlap_Parallel_Segments. The outputs are overwritten even when the result is 0.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *out_x, double *out_y) {
  if (Intersect_Two_Lines(x1, y1, x2, y2, x3, y3, x4, y4, out_x, out_y)) return 0;
  return Point_Within(*out_x, *out_y, x1, y1, x2, y2, 5) &&
         Point_Within(*out_x, *out_y, x3, y3, x4, y4, 5);
}

// The ray starts at the first point and runs through the second one without end, so a crossing
// beyond the second point counts while one behind the first does not.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *out_x, double *out_y) {
  // The ray is cut far beyond every point given, whatever their signs.
  double reach = 1000.0;
  const double coords[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
  // The ray's length follows the largest coordinate: with values up to 5000 it becomes 5,000,000,
  // and it is never less than 1,000,000.
  for (double c : coords) reach = std::fmax(reach, std::fabs(c));
  double ex, ey;
  Point_Along_Line(x1, y1, x2, y2, 1000.0 * reach, 0, &ex, &ey);
  return Intersect_Segments(x1, y1, ex, ey, x3, y3, x4, y4, out_x, out_y);
}

// Returns 1 with the point where the endless line meets the segment, 0 when it misses, and 2 with
// (0, 0) when the segment lies along the line. Callers that want points must therefore test for 1
// and not for nonzero.
int Intersect_Line_Segment(double *out_x, double *out_y, const double *line_x, const double *line_y,
                           const double *seg_x, const double *seg_y) {
  double x, y;
  if (Intersect_Two_Lines(line_x[0], line_y[0], line_x[1], line_y[1], seg_x[0], seg_y[0], seg_x[1],
                          seg_y[1], &x, &y)) {
    *out_x = 0.0;
    *out_y = 0.0;
    double phi = Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    // Distance of the segment's start from the line, measured across the line's direction. As the
    // two are parallel here, one point decides for the whole segment.
    double d =
        std::fabs((seg_y[0] - line_y[1]) * std::cos(phi) + (line_x[1] - seg_x[0]) * std::sin(phi));
    return Round_To_Decimals(d, 8) == 0.0 ? 2 : 0;
  }
  *out_x = x;
  *out_y = y;
  return Point_Within(x, y, seg_x[0], seg_y[0], seg_x[1], seg_y[1], 8);
}

namespace {
// Crossings of the outline with the line, dropping a repeat of the point
// stored last; stops at capacity.
int Collect_Line_Crossings(int count, const double *x, const double *y, int closed,
                           const double *line_x, const double *line_y, double *out_x, double *out_y,
                           int capacity, int decimals) {
  int edges = Edge_Count(count, closed);
  int found = 0;
  for (int i = 0; i < edges && found < capacity; ++i) {
    int j = i + 1 < count ? i + 1 : 0;
    double sx[2] = {x[i], x[j]};
    double sy[2] = {y[i], y[j]};
    double px, py;
    // An edge lying along the line yields 2 and is passed over; its end points can still come in
    // through the neighbouring edges.
    if (Intersect_Line_Segment(&px, &py, line_x, line_y, sx, sy) != 1) continue;
    // A line through a vertex meets both edges there. For the square (0,0), (4,0), (4,4), (0,4)
    // and the line through (0,4) and (4,0), the four edges give (4,0) twice and (0,4) twice, and
    // two points remain.
    if (found > 0 && Equal_At_Decimals(px, out_x[found - 1], decimals) &&
        Equal_At_Decimals(py, out_y[found - 1], decimals))
      continue;
    out_x[found] = px;
    out_y[found] = py;
    ++found;
  }
  return found;
}

// Crossings come out in the order of the outline's edges, not along the segment. Repeats at a
// shared vertex stay in, unlike in Collect_Line_Crossings.
int Collect_Segment_Crossings(int count, const double *x, const double *y, int closed, double x1,
                              double y1, double x2, double y2, double *out_x, double *out_y,
                              int capacity) {
  int edges = Edge_Count(count, closed);
  int found = 0;
  for (int i = 0; i < edges && found < capacity; ++i) {
    // The wrap to vertex 0 happens only for the closing edge, since the last edge of an open
    // outline already ends at count - 1.
    int j = i + 1 < count ? i + 1 : 0;
    double px, py;
    if (!Intersect_Segments(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &px, &py)) continue;
    out_x[found] = px;
    out_y[found] = py;
    ++found;
  }
  return found;
}
} // namespace

// The output pointers must hold null or a block that can be resized, as they are grown here. Each
// edge gives at most one crossing, so room for count points is enough; afterwards the arrays are
// cut to the number found, or freed and set to null when there is none.
int Intersect_Polygon_Line(int count, const double *x, const double *y, int closed,
                           const double *line_x, const double *line_y, double **out_x,
                           double **out_y) {
  int found = 0;
  if (x && y && Edge_Count(count, closed) > 0) {
    *out_x = Polygon_Grow_Doubles(*out_x, count);
    *out_y = Polygon_Grow_Doubles(*out_y, count);
    found = Collect_Line_Crossings(count, x, y, closed, line_x, line_y, *out_x, *out_y, count, 6);
  }
  Finish_Point_Arrays(found, out_x, out_y);
  return found;
}

// Writes into arrays of the caller, which need room for ten points each; the search ends once ten
// are stored. Repeats are judged at 5 decimals here and at 6 in the growing variant.
int Intersect_Polygon_Line_Fixed(int count, const double *x, const double *y, int closed,
                                 const double *line_x, const double *line_y, double *out_x,
                                 double *out_y) {
  if (!x || !y || Edge_Count(count, closed) == 0) return 0;
  return Collect_Line_Crossings(count, x, y, closed, line_x, line_y, out_x, out_y, 10, 5);
}

// Shares the ownership rules of Intersect_Polygon_Line: the arrays belong to the caller and are
// null after a result of 0.
int Intersect_Polygon_Segment(int count, const double *x, const double *y, int closed, double x1,
                              double y1, double x2, double y2, double **out_x, double **out_y) {
  int found = 0;
  if (x && y && Edge_Count(count, closed) > 0) {
    *out_x = Polygon_Grow_Doubles(*out_x, count);
    *out_y = Polygon_Grow_Doubles(*out_y, count);
    found = Collect_Segment_Crossings(count, x, y, closed, x1, y1, x2, y2, *out_x, *out_y, count);
    // The crossing at vertex 0 comes from the first and the closing edge.
    if (closed && found >= 2 && (*out_x)[found - 1] == (*out_x)[0] &&
        (*out_y)[found - 1] == (*out_y)[0])
      --found;
  }
  Finish_Point_Arrays(found, out_x, out_y);
  return found;
}

// The caller's arrays need room for ten points. An outline without edges needs no test of its own,
// as the loop then never runs.
int Intersect_Polygon_Segment_Fixed(int count, const double *x, const double *y, int closed,
                                    double x1, double y1, double x2, double y2, double *out_x,
                                    double *out_y) {
  if (!x || !y) return 0;
  return Collect_Segment_Crossings(count, x, y, closed, x1, y1, x2, y2, out_x, out_y, 10);
}

// Runs each edge of A as a segment against the whole of B and appends what it finds, so the points
// follow the edges of A.
int Intersect_Polygons(int count_a, const double *ax, const double *ay, int closed_a, int count_b,
                       const double *bx, const double *by, int closed_b, double **out_x,
                       double **out_y) {
  int found = 0;
  int capacity = 0;
  // Scratch arrays reused for each edge. Intersect_Polygon_Segment resizes them, or frees and
  // nulls them when an edge has no crossing, so they must start as null.
  double *tx = nullptr;
  double *ty = nullptr;
  int edges = ax && ay ? Edge_Count(count_a, closed_a) : 0;
  for (int i = 0; i < edges; ++i) {
    int j = i + 1 < count_a ? i + 1 : 0;
    int n =
        Intersect_Polygon_Segment(count_b, bx, by, closed_b, ax[i], ay[i], ax[j], ay[j], &tx, &ty);
    if (n == 0) continue;
    // The capacity starts at 0, so the first crossing sizes the arrays whatever block the caller
    // passed in.
    if (found + n > capacity) {
      capacity = found + n;
      *out_x = Polygon_Grow_Doubles(*out_x, capacity);
      *out_y = Polygon_Grow_Doubles(*out_y, capacity);
    }
    for (int k = 0; k < n; ++k) {
      // A crossing at a shared vertex of A ends one edge and starts the next.
      if (k == 0 && found > 0 && tx[0] == (*out_x)[found - 1] && ty[0] == (*out_y)[found - 1])
        continue;
      (*out_x)[found] = tx[k];
      (*out_y)[found] = ty[k];
      ++found;
    }
  }
  Polygon_Free_Doubles(&tx);
  Polygon_Free_Doubles(&ty);
  Finish_Point_Arrays(found, out_x, out_y);
  return found;
}

// Tests every pair of edges once. The closed outline (0,0), (2,2), (2,0), (0,2) gives 1: its two
// diagonals meet at (1,1), and the other meetings are at vertices.
int Count_Self_Crossings(int count, const double *x, const double *y, int closed) {
  if (!x || !y) return 0;
  // Both limits stand for at least two edges, the fewest that can form a pair.
  if (closed ? count < 2 : count < 3) return 0;
  int edges = closed ? count : count - 1;
  int crossings = 0;
  for (int k = 0; k + 1 < edges; ++k) {
    int k2 = k + 1 < count ? k + 1 : 0;
    for (int i = k + 1; i < edges; ++i) {
      int i2 = i + 1 < count ? i + 1 : 0;
      double px, py;
      if (Intersect_Two_Lines(x[k], y[k], x[k2], y[k2], x[i], y[i], x[i2], y[i2], &px, &py))
        continue;
      if (!Point_Within(px, py, x[k], y[k], x[k2], y[k2], 5) ||
          !Point_Within(px, py, x[i], y[i], x[i2], y[i2], 5))
        continue;
      // Neighbouring edges always share a vertex, so a point at either end of edge k is not taken
      // for a crossing.
      int at_start = Equal_At_Decimals(px, x[k], 5) && Equal_At_Decimals(py, y[k], 5);
      int at_end = Equal_At_Decimals(px, x[k2], 5) && Equal_At_Decimals(py, y[k2], 5);
      if (!at_start && !at_end) ++crossings;
    }
  }
  return crossings;
}
