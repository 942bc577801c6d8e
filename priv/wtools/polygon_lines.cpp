// Lines and angles of the polygon geometry.
#include <cmath>

#include "priv/wtools/polygon.h"
#include "priv/wtools/sorting.h"
#include "zeklib/zekgeom.h"

// Computes directions, bisectors, distances and shifted or projected points for lines given by two
// points. Most of the point functions turn the coordinates into the line's frame, where u runs
// along the line and v across it, change one of the two and turn back. The direction runs from the
// first point to the second, so swapping the points reverses the sign of a distance or the side of
// an offset. Bisectors and normalised angles all pass through Raise_By_Turns, which lifts negative
// angles but leaves those above a full turn alone.
double Line_Angle_Snapped(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1;
  double dy = y2 - y1;
  // Directions within the tolerance of an axis snap to it exactly. Two coinciding points also end
  // here and give 3 pi / 2, as dy is then not above 0.
  if (std::fabs(dx) < 0.00001) return dy > 0.0 ? M_PI / 2.0 : 3.0 * M_PI / 2.0;
  if (std::fabs(dy) < 0.00001) return dx > 0.0 ? 0.0 : M_PI;
  double a = std::atan2(dy, dx);
  // atan2 gives negative angles below the x axis; one turn more brings them under 2 pi, so that
  // (1,-1) yields 7 pi / 4 instead of -pi / 4.
  return a < 0.0 ? a + 2.0 * M_PI : a;
}

// Angle from 0 to pi between two directions, without a sign. The order of the points matters:
// reversing one line turns an angle w into pi - w.
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4) {
  double ux = x2 - x1, uy = y2 - y1;
  double vx = x4 - x3, vy = y4 - y3;
  double norm = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
  // A direction of no length encloses no angle.
  if (norm == 0.0) return 0.0;
  double c = (ux * vx + uy * vy) / norm;
  // Rounding can carry the cosine of (anti)parallel directions past 1.
  if (c > 1.0) c = 1.0;
  // Past either limit the root below would be taken of a negative number and give NaN.
  if (c < -1.0) c = -1.0;
  return std::atan2(std::sqrt(1.0 - c * c), c);
}

namespace {
// Adds whole turns while the angle, rounded, is below 0. Far negative angles
// are first reduced by the remainder, as repeated addition would stall there.
double Raise_By_Turns(double a, double turn, int decimals) {
  // The remainder keeps the sign of the angle: -725 becomes -5, and the loop makes it 355. Adding
  // 0.0 turns the negative zero left by a whole number of turns into a plain zero.
  if (a <= -turn) a = std::fmod(a, turn) + 0.0;
  while (Round_To_Decimals(a, decimals) < 0.0) a += turn;
  return a;
}
} // namespace

// Direction halfway between two directions, on the side of the smaller angle between them.
double Bisect_Angles_Deg(double a1, double a2) {
  a1 = Raise_By_Turns(a1, 360.0, 3);
  a2 = Raise_By_Turns(a2, 360.0, 3);
  if (a1 < a2) Swap_Doubles(&a1, &a2);
  double mid = (a1 + a2) / 2.0;
  // More than half a turn apart, the mean points into the larger angle. For 300 and 10 it is 155;
  // taking off 180 gives -25, which is raised to 335. Exactly opposite directions keep the plain
  // mean, so 0 and 180 give 90.
  if (Round_To_Decimals((a1 - a2) - 180.0, 3) > 0.0) mid -= 180.0;
  return Raise_By_Turns(mid, 360.0, 3);
}

// Works through degrees, so the rounding to 3 decimals applies to degrees and not to radians.
double Bisect_Angles_Rad(double a1, double a2) {
  return Bisect_Angles_Deg(a1 * 180.0 / M_PI, a2 * 180.0 / M_PI) * M_PI / 180.0;
}

// Only negative angles change: -pi / 2 becomes 3 pi / 2, while 7.0 stays 7.0.
double Normalize_Angle_Rad(double a) {
  return Raise_By_Turns(a, 2.0 * M_PI, 4);
}

namespace {
// Start point moved by the distance along the direction angle, through the
// line's frame.
void Move_Along(double phi, double sx, double sy, double distance, double *out_x, double *out_y) {
  double c = std::cos(phi);
  double s = std::sin(phi);
  // Only u takes the distance; v is kept, so the point does not drift sideways.
  double u = sx * c + sy * s + distance;
  double v = sy * c - sx * s;
  *out_x = u * c - v * s;
  *out_y = u * s + v * c;
}
} // namespace

// A negative distance moves backwards. On (0,0)-(10,0) the distance 3 gives (3,0), or (13,0) when
// measured from the second point.
void Point_Along_Line(double x1, double y1, double x2, double y2, double distance, int from_second,
                      double *out_x, double *out_y) {
  double phi = Line_Angle(x1, y1, x2, y2);
  if (from_second)
    Move_Along(phi, x2, y2, distance, out_x, out_y);
  else
    Move_Along(phi, x1, y1, distance, out_x, out_y);
}

// Positive distances count from the first point, others back from the second: on (0,0)-(10,0), 3
// gives (3,0) and -3 gives (7,0). Returns 1 when the point falls outside the segment.
int Point_At_Signed_Distance(double x1, double y1, double x2, double y2, double distance,
                             double *out_x, double *out_y) {
  Point_Along_Line(x1, y1, x2, y2, distance, distance <= 0.0, out_x, out_y);
  double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  return std::fabs(distance) > length;
}

int Test_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                       int decimals) {
  // The exact comparison is enough here, as it only has to prevent a division by zero. The
  // deviation is measured along y, not at right angles to the line.
  if (x1 != x2) {
    double ordinate = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    return Round_To_Decimals(std::fabs(ordinate - y), decimals) == 0.0;
  }
  // A vertical line holds every point of its abscissa.
  if (y1 != y2) return Round_To_Decimals(std::fabs(x - x1), decimals) == 0.0;
  return Round_To_Decimals(std::fabs(y2 - y), decimals) == 0.0;
}

// A positive distance moves the segment to its left, so one pointing along +x goes towards +y.
void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double distance) {
  double phi = Line_Angle(*x1, *y1, *x2, *y2);
  double dx = -distance * std::sin(phi);
  double dy = distance * std::cos(phi);
  *x1 += dx;
  *y1 += dy;
  *x2 += dx;
  *y2 += dy;
}

// Width of the outline's shadow on an axis at the given angle: a 4 by 2 rectangle gives 4 at angle
// 0 and 2 at pi / 2. Without points the result is 2e100, far above a real width.
double Polygon_Extent_In_Direction(int count, const double *x, const double *y, double angle) {
  if (count <= 0 || !x || !y) return 2e100;
  double c = std::cos(angle);
  double s = std::sin(angle);
  double lo = x[0] * c + y[0] * s;
  double hi = lo;
  for (int i = 1; i < count; ++i) {
    double u = x[i] * c + y[i] * s;
    if (u < lo) lo = u;
    if (u > hi) hi = u;
  }
  return hi - lo;
}

// Replaces each point by the foot of its perpendicular on the endless line, in place.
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

// Distance from the endless line, not from the stretch between the two points.
double Distance_Point_Line(double px, double py, double x1, double y1, double x2, double y2) {
  double phi = Line_Angle(x1, y1, x2, y2);
  return std::fabs((x2 - px) * std::sin(phi) + (py - y2) * std::cos(phi));
}

double Distance_Point_Segment(double px, double py, double x1, double y1, double x2, double y2) {
  double l2 = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  // A segment without length would divide by zero below, so it is treated as a point.
  if (l2 == 0.0) return Point_Distance(px, py, x1, y1);
  // Position of the foot along the segment, 0 at the first end and 1 at the second. For
  // (0,0)-(10,0) and the point (13,4) it is 1.3, so the distance is taken to (10,0) and is 5.
  double t = ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / l2;
  if (t < 0.0) return Point_Distance(px, py, x1, y1);
  if (t > 1.0) return Point_Distance(px, py, x2, y2);
  return Point_Distance(px, py, x1 + t * (x2 - x1), y1 + t * (y2 - y1));
}
