// Outlines changed as a whole: clipping by a half-plane, vertices moved
// outwards along their corner bisectors, and mitred parallel offsets.
#include <cmath>
#include <cstddef>

#include "priv/wtools/polygon.h"
#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"

namespace {} // namespace

// Keeps the part of the outline to the left of the line, seen from its first point to its second.
// Returns whether an edge met the line, while the vertex count goes to out_count: an outline
// wholly to the left comes back complete with 0, one wholly to the right comes back empty with 0.
int Clip_Polygon_Half_Plane(int count, const double *x, const double *y, const double *line_x,
                            const double *line_y, int *out_count, double **out_x, double **out_y) {
  *out_count = 0;
  if (count <= 0 || !x || !y) return 0;
  // Room for every vertex and every crossing.
  *out_x = Polygon_Grow_Doubles(*out_x, 2 * count);
  *out_y = Polygon_Grow_Doubles(*out_y, 2 * count);
  double phi = Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
  double c = std::cos(phi);
  double s = std::sin(phi);
  int crossed = 0;
  int n = 0;
  // Each vertex is stored before the crossing on the edge that leaves it, which keeps the
  // outline's order. The square (0,0), (4,0), (4,4), (0,4) cut by the line from (0,2) to (1,2)
  // becomes (4,2), (4,4), (0,4), (0,2).
  for (int i = 0; i < count; ++i) {
    int j = i + 1 < count ? i + 1 : 0;
    double side = (y[i] - line_y[0]) * c - (x[i] - line_x[0]) * s;
    // A vertex on the line is not stored here; it enters through the crossings of its edges.
    if (Round_To_Decimals(side, 4) > 0.0) {
      (*out_x)[n] = x[i];
      (*out_y)[n] = y[i];
      ++n;
    }
    double sx[2] = {x[i], x[j]};
    double sy[2] = {y[i], y[j]};
    double px, py;
    if (Intersect_Line_Segment(&px, &py, line_x, line_y, sx, sy) == 1) {
      (*out_x)[n] = px;
      (*out_y)[n] = py;
      ++n;
      crossed = 1;
    }
  }
  *out_count = n;
  return crossed;
}

// Moves each vertex by the given distance along its corner bisector, so the edges themselves shift
// by less than that. The return value is 0 in every case.
int Offset_Polygon_Vertices(int count, double *x, double *y, double distance) {
  if (count < 1 || !x || !y) return 0;
  double cx, cy;
  Calc_Polygon_Centroid_Arrays(count, x, y, &cx, &cy);
  // An outline without area has no centroid to work about: it stays.
  if (!std::isfinite(cx) || !std::isfinite(cy)) return 0;
  for (int i = 0; i < count; ++i) {
    x[i] -= cx;
    y[i] -= cy;
  }
  double *ox = nullptr;
  double *oy = nullptr;
  // The copies hold the unmoved outline. Later corners and the inside test need it while x and y
  // are being overwritten.
  Copy_Double_Array_Alloc(count, &ox, x);
  Copy_Double_Array_Alloc(count, &oy, y);
  for (int i = 0; i < count; ++i) {
    int prev = i == 0 ? count - 1 : i - 1;
    int next = i == count - 1 ? 0 : i + 1;
    // Both angles point from a neighbour towards the vertex. At (0,0) with neighbours (0,1) and
    // (1,0) they are 270 and 180 degrees, and their mean, 225, points out of the corner.
    double a1 = Line_Angle(ox[prev], oy[prev], ox[i], oy[i]);
    double a2 = Line_Angle(ox[next], oy[next], ox[i], oy[i]);
    double mid = (a1 + a2) / 2.0;
    double mx = distance * std::cos(mid);
    double my = distance * std::sin(mid);
    // The bisector's other direction when this one points into the polygon.
    if (Point_In_Polygon(count, ox, oy, ox[i] + mx, oy[i] + my) != 0) {
      mx = -mx;
      my = -my;
    }
    x[i] = ox[i] + mx;
    y[i] = oy[i] + my;
  }
  Polygon_Free_Doubles(&ox);
  Polygon_Free_Doubles(&oy);
  for (int i = 0; i < count; ++i) {
    x[i] += cx;
    y[i] += cy;
  }
  return 0;
}

namespace {
// One edge after its parallel shift; two successive ones are joined into a mitred corner.
struct Offset_Edge {
  double sx, sy; // offset start
  double ex, ey; // offset end
};

// The edge A B moved along its left normal by the distance.
Offset_Edge Offset_Of(double ax, double ay, double bx, double by, double distance) {
  double ox = 0.0, oy = 0.0;
  if (std::fabs(distance) >= 0.00001) {
    double length = Point_Distance(ax, ay, bx, by);
    if (length > 0.0) {
      ox = distance * -(by - ay) / length;
      oy = distance * (bx - ax) / length;
    } else {
      // Coinciding ends have no normal, so the shift goes along x instead of dividing by zero.
      ox = distance;
    }
  }
  return {ax + ox, ay + oy, bx + ox, by + oy};
}

// Intersection of two lines, or the midpoint of the two given points when
// they are parallel.
void Join_Or_Midpoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double mx1, double my1, double mx2, double my2, double *out_x,
                      double *out_y) {
  // The points arrive by value, so the outputs may be the same variables as some of the inputs, as
  // in the last call below. For parallel lines the (0, 0) left by the intersection is replaced.
  if (Intersect_Two_Lines(x1, y1, x2, y2, x3, y3, x4, y4, out_x, out_y)) {
    *out_x = (mx1 + mx2) / 2.0;
    *out_y = (my1 + my2) / 2.0;
  }
}
} // namespace

// A positive count means a closed outline and a negative one an open line of -count vertices.
// Positive distances go to the left: the square (0,0), (4,0), (4,4), (0,4) with distance 1 shrinks
// to (1,1), (3,1), (3,3), (1,3).
void Offset_Polyline_Parallel(double *x, double *y, int count, double distance) {
  int n = count < 0 ? -count : count;
  // The limit matches the fixed arrays below; longer outlines stay as they are.
  if (n < 2 || n > 99 || !x || !y) return;
  double gx[99], gy[99]; // the positions as given
  for (int i = 0; i < n; ++i) {
    gx[i] = x[i];
    gy[i] = y[i];
  }
  Offset_Edge prev = Offset_Of(gx[0], gy[0], gx[1], gy[1], distance);
  x[0] = prev.sx;
  y[0] = prev.sy;
  x[1] = prev.ex;
  y[1] = prev.ey;
  if (n == 2) return;
  // Each round replaces the provisional end of the previous edge by the corner with the next one,
  // then stores a new provisional end. For an open line the last of these is the final vertex.
  for (int k = 1; k <= n - 2; ++k) {
    Offset_Edge edge = Offset_Of(gx[k], gy[k], gx[k + 1], gy[k + 1], distance);
    Join_Or_Midpoint(x[k - 1], y[k - 1], prev.ex, prev.ey, edge.sx, edge.sy, edge.ex, edge.ey,
                     prev.ex, prev.ey, edge.sx, edge.sy, &x[k], &y[k]);
    x[k + 1] = edge.ex;
    y[k + 1] = edge.ey;
    prev = edge;
  }
  if (count < 0) return;
  // Until now vertex 0 and the last vertex are bare ends of shifted edges. The closing edge turns
  // both into corners.
  Offset_Edge closing = Offset_Of(gx[n - 1], gy[n - 1], gx[0], gy[0], distance);
  double p0x, p0y;
  Join_Or_Midpoint(closing.sx, closing.sy, closing.ex, closing.ey, x[0], y[0], x[1], y[1], x[0],
                   y[0], closing.ex, closing.ey, &p0x, &p0y);
  Join_Or_Midpoint(x[n - 2], y[n - 2], x[n - 1], y[n - 1], closing.sx, closing.sy, closing.ex,
                   closing.ey, x[n - 1], y[n - 1], closing.sx, closing.sy, &x[n - 1], &y[n - 1]);
  x[0] = p0x;
  y[0] = p0y;
}
