// Point in polygon by ray casting, and overlap measures of two outlines.
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "priv/wtools/polygon.h"
#include "priv/wtools/sorting.h"
#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"

namespace {
// Goes through a void pointer because a T ** does not convert to void **. The caller's own pointer
// is nulled afterwards, as only the local copy was passed on.
template <typename T> void Free_Block(T **block) {
  void *p = *block;
  Mem_Free_Null(&p);
  *block = nullptr;
}

int Point_Coincides(double ax, double ay, double bx, double by) {
  return Values_Coincide(ax, bx) && Values_Coincide(ay, by);
}

// Within the end points' range, with the tolerance as slack.
int Within_Slack(double a, double v, double b) {
  // Sorting the ends first lets an edge run either way. The slack matters for horizontal and
  // vertical edges, whose range in one axis is a single value that a computed crossing may miss by
  // rounding.
  double lo = a < b ? a : b;
  double hi = a < b ? b : a;
  return v >= lo - 0.00001 && v <= hi + 0.00001;
}

// Bad input (-1) counts as outside here, and the boundary as inside.
int Inside_Or_On(int count, const double *x, const double *y, double px, double py) {
  int r = Point_In_Polygon(count, x, y, px, py);
  return r == 1 || r == 2;
}
} // namespace

// Counts how often a ray from the point to a far point crosses the edges; an odd count means
// inside. For the square 0 .. 10 and the point (5, 4) the ray aims at (20, 20) and leaves through
// the right edge at about (10, 9.33): one crossing, inside.
int Point_In_Polygon(int count, const double *x, const double *y, double px, double py) {
  if (!x || !y || count < 1) return -1;
  if (count < 3) return 0;
  double far_x = x[Find_MinMax_Index(count, x, 1)];
  double far_y = y[Find_MinMax_Index(count, y, 1)];
  // Puts the far point above the value found, whatever its sign: 10 gives 20, while 0.5 and -3
  // give 1.
  far_x = far_x > 0.5 ? 2.0 * far_x : 1.0;
  far_y = far_y > 0.5 ? 2.0 * far_y : 1.0;
  for (int attempt = 1; attempt <= 5; ++attempt) {
    // Each attempt counts afresh, since a ray given up at a vertex leaves a partial count.
    int crossings = 0;
    int met_vertex = 0;
    for (int i = 0; i < count && !met_vertex; ++i) {
      int j = i + 1 < count ? i + 1 : 0;
      if (Point_Coincides(x[i], y[i], px, py) || Point_Coincides(x[j], y[j], px, py)) return 2;
      double ix, iy;
      if (Intersect_Two_Lines(x[i], y[i], x[j], y[j], px, py, far_x, far_y, &ix, &iy)) continue;
      // The ray's line through a vertex: another direction decides.
      if (Point_Coincides(ix, iy, x[i], y[i]) || Point_Coincides(ix, iy, x[j], y[j])) {
        met_vertex = 1;
        break;
      }
      // The crossing was found for unbounded lines, so it counts only if it lies within the edge
      // in both axes.
      if (!Within_Slack(x[i], ix, x[j]) || !Within_Slack(y[i], iy, y[j])) continue;
      if (Distance_Point_Line(px, py, x[i], y[i], x[j], y[j]) < 0.00001) return 2;
      // The ray too was treated as a full line. As it runs up and to the right, crossings left of
      // or below the point lie behind it and are skipped.
      if (ix >= px && iy >= py) ++crossings;
    }
    if (!met_vertex) return crossings % 2;
    // Stretching one axis at a time changes the direction. From (5, 5) in the square 0 .. 10 the
    // first ray, towards (20, 20), runs through a corner; the next aims at (30, 20) and crosses
    // the right edge at (10, 8).
    if (attempt == 1 || attempt == 3)
      far_x *= 1.5;
    else
      far_y *= 1.5;
  }
  // If all five directions met a vertex, the point counts as outside.
  return 0;
}

// Walks A as a closed outline, cuts each of its edges where B crosses it and adds up the pieces
// inside or on B. Empty or missing outlines give 0.
double Calc_Outline_Length_Inside(int count_a, const double *ax, const double *ay, int count_b,
                                  const double *bx, const double *by) {
  if (count_b <= 0 || !bx || !by || count_a <= 0 || !ax || !ay) return 0.0;
  // One slot for each edge of B is enough, because two straight edges give at most one crossing.
  // The arrays are reused for every edge of A.
  double *cx = Polygon_Grow_Doubles(nullptr, count_b);
  double *cy = Polygon_Grow_Doubles(nullptr, count_b);
  double *along = Polygon_Grow_Doubles(nullptr, count_b);
  int *order =
      static_cast<int *>(Realloc_Or_Exit(nullptr, static_cast<size_t>(count_b) * sizeof(int), 0));
  double total = 0.0;
  // Starting from the last vertex makes the closing edge the first one walked.
  double prev_x = ax[count_a - 1];
  double prev_y = ay[count_a - 1];
  int prev_in = Inside_Or_On(count_b, bx, by, prev_x, prev_y);
  for (int a = 0; a < count_a; ++a) {
    double cur_x = ax[a];
    double cur_y = ay[a];
    int cur_in = Inside_Or_On(count_b, bx, by, cur_x, cur_y);
    int k = 0;
    for (int i = 0; i < count_b; ++i) {
      int j = i + 1 < count_b ? i + 1 : 0;
      double px, py;
      if (Intersect_Two_Lines(prev_x, prev_y, cur_x, cur_y, bx[i], by[i], bx[j], by[j], &px, &py))
        continue;
      if (!Between_At_Decimals(bx[i], px, bx[j], 5) || !Between_At_Decimals(by[i], py, by[j], 5) ||
          !Between_At_Decimals(prev_x, px, cur_x, 5) || !Between_At_Decimals(prev_y, py, cur_y, 5))
        continue;
      cx[k] = px;
      cy[k] = py;
      ++k;
    }
    // A crossing at B's first vertex is found by both its first and its last edge. Other repeats
    // may stay: they only make pieces of length 0.
    if (k >= 2 && cx[k - 1] == cx[0] && cy[k - 1] == cy[0]) --k;
    if (k == 0) {
      // Without crossings the edge does not change sides, so it counts whole or not at all.
      if (prev_in && cur_in) total += Point_Distance(prev_x, prev_y, cur_x, cur_y);
    } else {
      // Along the edge from the previous point, the crossings split it into
      // pieces that lie wholly inside or outside B; the middle of each piece
      // tells which. Pairing crossings by parity would miscount crossings at
      // the edge's own end points and those B yields out of order.
      for (int i = 0; i < k; ++i) along[i] = Point_Distance(prev_x, prev_y, cx[i], cy[i]);
      Sort_Index_By_Values(along, order, k);
      double from_x = prev_x, from_y = prev_y;
      // k crossings make k + 1 pieces, the last ending at the current vertex. For an edge from 0
      // to 10 cut at 3 and 7 the middles are 1.5, 5 and 8.5; if only 5 is inside, 4 is added.
      for (int i = 0; i <= k; ++i) {
        double to_x = i < k ? cx[order[i]] : cur_x;
        double to_y = i < k ? cy[order[i]] : cur_y;
        if (Inside_Or_On(count_b, bx, by, (from_x + to_x) / 2.0, (from_y + to_y) / 2.0))
          total += Point_Distance(from_x, from_y, to_x, to_y);
        from_x = to_x;
        from_y = to_y;
      }
    }
    prev_x = cur_x;
    prev_y = cur_y;
    prev_in = cur_in;
  }
  Free_Block(&cx);
  Free_Block(&cy);
  Free_Block(&along);
  Free_Block(&order);
  return total;
}

// Lays a grid over the box around both outlines and adds up the cells whose centre is in both.
// Returns 1 if there is any such cell; otherwise the area is 0 and width and height stay at
// -2e100.
int Estimate_Polygon_Overlap(int count_a, const double *ax, const double *ay, int count_b,
                             const double *bx, const double *by, double *area, double *width,
                             double *height) {
  *area = 0.0;
  *width = -2e100;
  *height = -2e100;
  double min_x = 1e100, min_y = 1e100, max_x = -1e100, max_y = -1e100;
  for (int pass = 0; pass < 2; ++pass) {
    int n = pass ? count_b : count_a;
    const double *x = pass ? bx : ax;
    const double *y = pass ? by : ay;
    if (!x || !y) continue;
    for (int i = 0; i < n; ++i) {
      min_x = std::fmin(min_x, x[i]);
      max_x = std::fmax(max_x, x[i]);
      min_y = std::fmin(min_y, y[i]);
      max_y = std::fmax(max_y, y[i]);
    }
  }
  double w = max_x - min_x;
  double h = max_y - min_y;
  // A box without width or height holds no area (and no grid to divide).
  if (!(w > 0.0) || !(h > 0.0)) return 0;
  int rows, columns;
  double dx, dy;
  if (w > h) {
    rows = 100;
    // The shorter side gets 100 cells and the longer one in proportion, up to 200. A 30 by 20 box
    // gets 150 columns of 0.2; a 50 by 10 box would need 500 and gets 200 of 0.25. Comparing
    // before the cast keeps huge ratios out of int.
    double ratio = w * 100.0 / h;
    columns = ratio >= 200.0 ? 200 : static_cast<int>(ratio);
    dy = h * 0.01;
    dx = w / columns;
  } else {
    columns = 100;
    double ratio = h * 100.0 / w;
    rows = ratio >= 200.0 ? 200 : static_cast<int>(ratio);
    dx = w * 0.01;
    dy = h / rows;
  }
  double lo_x = 1e100, lo_y = 1e100, hi_x = -1e100, hi_y = -1e100;
  double sum = 0.0;
  double sy = min_y + dy / 2.0;
  for (int r = 0; r < rows; ++r, sy += dy) {
    double sx = min_x + dx / 2.0;
    for (int c = 0; c < columns; ++c, sx += dx) {
      if (!Inside_Or_On(count_a, ax, ay, sx, sy) || !Inside_Or_On(count_b, bx, by, sx, sy))
        continue;
      sum += dx * dy;
      // The extents run between cell centres, so a single cell gives width and height 0.
      lo_x = std::fmin(lo_x, sx);
      hi_x = std::fmax(hi_x, sx);
      lo_y = std::fmin(lo_y, sy);
      hi_y = std::fmax(hi_y, sy);
    }
  }
  *area = sum;
  if (hi_x >= lo_x) {
    *width = hi_x - lo_x;
    *height = hi_y - lo_y;
  }
  return sum > 0.0;
}

double Estimate_Polygon_Overlap_Area(int count_a, const double *ax, const double *ay, int count_b,
                                     const double *bx, const double *by) {
  double area, width, height;
  if (!Estimate_Polygon_Overlap(count_a, ax, ay, count_b, bx, by, &area, &width, &height))
    return 0.0;
  return area;
}

namespace {
// Smallest distance of a vertex of P from an edge of Q.
double Min_Vertex_Edge(const Point_Pair *p, int count_p, const Point_Pair *q, int count_q,
                       int closed_q, double best) {
  // An open outline has no edge from its last point back to the first. With no points the inner
  // loop does not run, so the modulo below never divides by zero.
  int edges = closed_q ? count_q : count_q - 1;
  for (int i = 0; i < count_p; ++i) {
    for (int j = 0; j < edges; ++j) {
      const Point_Pair &s = q[j];
      const Point_Pair &e = q[(j + 1) % count_q];
      double d = Distance_Point_Segment(p[i].x, p[i].y, s.x, s.y, e.x, e.y);
      if (d < best) best = d;
    }
  }
  return best;
}
} // namespace

// Both directions are needed, as the nearest vertex may belong to either outline. The result stays
// DBL_MAX when a list is null or there is no edge to measure against.
double Min_Distance_Point_Lists(const Point_Pair *points_a, int count_a, int closed_a,
                                const Point_Pair *points_b, int count_b, int closed_b) {
  double best = DBL_MAX;
  if (!points_a || !points_b) return best;
  best = Min_Vertex_Edge(points_a, count_a, points_b, count_b, closed_b, best);
  return Min_Vertex_Edge(points_b, count_b, points_a, count_a, closed_a, best);
}

double Min_Distance_Polygons(int count_a, const double *ax, const double *ay, int closed_a,
                             int count_b, const double *bx, const double *by, int closed_b) {
  // A negative count would turn into an enormous size in the conversion to size_t below.
  if (count_a < 0) count_a = 0;
  if (count_b < 0) count_b = 0;
  Point_Pair *a =
      static_cast<Point_Pair *>(Calloc_Or_Exit(static_cast<size_t>(count_a) * sizeof(Point_Pair)));
  Point_Pair *b =
      static_cast<Point_Pair *>(Calloc_Or_Exit(static_cast<size_t>(count_b) * sizeof(Point_Pair)));
  for (int i = 0; i < count_a && ax && ay; ++i) a[i] = {ax[i], ay[i]};
  for (int i = 0; i < count_b && bx && by; ++i) b[i] = {bx[i], by[i]};
  double d = Min_Distance_Point_Lists(a, count_a, closed_a, b, count_b, closed_b);
  Free_Block(&a);
  Free_Block(&b);
  return d;
}
