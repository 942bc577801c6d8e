// Section values of the thin-walled model: area and second moments of the
// classic path, principal axes, plastic axes and moduli, the general path's
// section-values record and the integrals both paths share (centre-line
// integrals of a wall, rectangle and triangle moments, regularised inertia).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "orvantextr/dwqb.h"

namespace {

// Two families of calculation meet here. The classic one walks the linked list of walls in
// DWQB_Model_State and writes into its section values table. Calc_DWQB_Area_Step has to run before
// Calc_DWQB_Second_Moments, because it leaves the work centroid that the second step measures
// from. The general one takes integrals handed in by the caller and turns them into records, as
// Fill_DWQB_Section_Values and Calc_DWQB_Area_Values do. Below both sit pure integration helpers
// for walls, rectangles and triangles, which touch no model state.
const double Half_Pi = 1.5707963267948966;
const double Quarter_Pi = 0.7853981633974483;

double *Values() {
  return DWQB_Model_State.section.values.v;
}

// sin(x)/x and (sin x - x cos x)/x^2, by their series for tiny angles.
double Sin_Ratio(double x) {
  return std::fabs(x) < 1e-6 ? 1.0 - x * x / 6.0 : std::sin(x) / x;
}

double Sin_Moment_Ratio(double x) {
  // Near zero, sin x and x cos x agree in almost their whole value, so the subtraction would lose
  // its digits and x * x would then divide the error. The series x/3 - x^3/30 avoids this and
  // gives 0 at x = 0.
  if (std::fabs(x) < 1e-6) return x / 3.0 * (1.0 - x * x / 10.0);
  return (std::sin(x) - x * std::cos(x)) / (x * x);
}

// Integral of y^a z^b over the triangle (origin, P1, P2), signed by D.
double Triangle_Monomial(int a, int b, double y1, double z1, double y2, double z2) {
  // The tables limit the exponents: i + k can reach a + b, and the binomial rows end at 3, so a +
  // b must not exceed 3. The public Calc_Triangle_Moment functions check their k for this reason.
  static const double factorial[8] = {1, 1, 2, 6, 24, 120, 720, 5040};
  static const double binomial[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
  double D = y1 * z2 - y2 * z1;
  double sum = 0.0;
  for (int i = 0; i <= a; i++) {
    for (int k = 0; k <= b; k++) {
      double c = binomial[i + k][i] * binomial[a - i + b - k][a - i];
      // Zero coordinates are common here, and the sum relies on std::pow(0, 0) being 1. For P1 =
      // (2, 0), P2 = (0, 3), D is 6: a = b = 0 gives the area 6 / 2 = 3, and a = 1 gives 6 / 6 * 2
      // = 2, the area times the centroid's y of 2/3.
      sum += c * std::pow(y1, i) * std::pow(y2, a - i) * std::pow(z1, k) * std::pow(z2, b - k);
    }
  }
  return D * factorial[a] * factorial[b] / factorial[a + b + 2] * sum;
}

// Area of one wall on each side of the axis x = p, the wall's end
// coordinates x1, x2 across the axis.
void Split_Wall_Area(double x1, double x2, double t, double L, double p, double *upper,
                     double *lower) {
  // When the axis passes within half a thickness of both ends, the wall runs nearly along it and
  // is cut through its thickness instead of its length. With t = 10, L = 100, both ends at 2 and p
  // = 0, upper gets 700 and lower 300, together t * L. Without this branch the area would jump
  // from one side to the other as p crosses the wall, and the search for the halving axis could
  // not settle.
  if (t / 2.0 > std::fabs(x1 - p) && t / 2.0 > std::fabs(x2 - p)) {
    double xm = (x1 + x2) / 2.0;
    *upper += L * (xm + t / 2.0 - p);
    *lower += L * (p + t / 2.0 - xm);
    return;
  }
  double a = t * L;
  if (p <= x1 && p <= x2) {
    *upper += a;
  } else if (p >= x1 && p >= x2) {
    *lower += a;
  } else {
    // The ends lie strictly on opposite sides of p here, so x1 and x2 differ and the division is
    // defined. For ends at -20 and 80 with p = 0, f is 0.8.
    double f = (std::max(x1, x2) - p) / std::fabs(x2 - x1);
    *upper += a * f;
    *lower += a * (1.0 - f);
  }
}

// A wall as straight pieces across the axis direction: one for a straight
// wall, its chords for an arc (each taking its share of the arc length).
const int Max_Wall_Pieces = 64;

// Fills x1, x2 and L, which must hold Max_Wall_Pieces entries, and returns how many are used. A
// nonzero vertical selects y coordinates, zero selects z. A wall lacking an end node yields 0
// pieces, so the callers' loops pass over it.
int Wall_Pieces(const DWQB_Line *line, int vertical, double *x1, double *x2, double *L) {
  if (!line->start || !line->end) return 0;
  const DWQB_Line_Geometry *g = &line->geometry;
  if (g->R == 0.0 || g->segments < 1) {
    x1[0] = vertical ? line->start->y : line->start->z;
    x2[0] = vertical ? line->end->y : line->end->z;
    L[0] = std::hypot(line->end->y - line->start->y, line->end->z - line->start->z);
    return 1;
  }
  int n = std::min(g->segments, Max_Wall_Pieces);
  double y0, z0;
  Get_DWQB_Line_Geometry_Point(-1.0, 0.0, g, &y0, &z0);
  for (int k = 1; k <= n; k++) {
    double y, z;
    // The last point is asked for at exactly 1.0 so that rounding in 2.0 * k / n cannot leave the
    // final chord short of the wall's end.
    Get_DWQB_Line_Geometry_Point(k == n ? 1.0 : -1.0 + 2.0 * k / n, 0.0, g, &y, &z);
    x1[k - 1] = vertical ? y0 : z0;
    x2[k - 1] = vertical ? y : z;
    // A chord is shorter than its arc, so the arc length is shared out instead of measuring the
    // chords. That keeps the pieces' total area at thickness times arc length, whatever the number
    // of chords.
    L[k - 1] = g->length / n;
    y0 = y;
    z0 = z;
  }
  return n;
}

// Positive when more area lies above p than below it. The value falls as p rises, which is the
// property the bracketing in Find_Plastic_Axis depends on.
double Area_Imbalance(int vertical, double p) {
  double upper = 0.0, lower = 0.0;
  double x1[Max_Wall_Pieces], x2[Max_Wall_Pieces], L[Max_Wall_Pieces];
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    int n = Wall_Pieces(line, vertical, x1, x2, L);
    for (int k = 0; k < n; k++)
      Split_Wall_Area(x1[k], x2[k], line->t_mean, L[k], p, &upper, &lower);
  }
  return upper - lower;
}

// The axis that halves the area: the mean of false position and bisection.
double Find_Plastic_Axis(int vertical, double A, double start) {
  double lo = 0.0, hi = 0.0;
  int first = 1;
  for (DWQB_Node *node = DWQB_Model_State.first_node; node; node = node->next) {
    double x = vertical ? node->y : node->z;
    if (first || x < lo) lo = x;
    if (first || x > hi) hi = x;
    first = 0;
  }
  // Arcs may bulge beyond their end nodes.
  double x1[Max_Wall_Pieces], x2[Max_Wall_Pieces], L[Max_Wall_Pieces];
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    int n = Wall_Pieces(line, vertical, x1, x2, L);
    for (int k = 0; k < n && !first; k++) {
      lo = std::min(lo, std::min(x1[k], x2[k]));
      hi = std::max(hi, std::max(x1[k], x2[k]));
    }
  }
  // At the ends of the bracket the imbalance is taken as the full area, +A with everything above
  // and -A with everything below, so no evaluation is spent there.
  double d_lo = A, d_hi = -A;
  double tol = 0.0001 * A;
  double p = start;
  for (int iteration = 0; iteration < 50; iteration++) {
    double d = Area_Imbalance(vertical, p);
    if (std::fabs(d) < tol) break;
    if (d > 0.0) {
      lo = p;
      d_lo = d;
    } else {
      hi = p;
      d_hi = d;
    }
    if (hi - lo < 0.001) break;
    // The factor is the average of the false position fraction and one half, so it stays between
    // 0.25 and 0.75 and a round cannot stall at one end. With lo = 0, hi = 100, d_lo = 300 and
    // d_hi = -100, false position gives 75 and bisection 50, so p becomes 62.5.
    p = lo + (0.5 * d_lo / (d_lo - d_hi) + 0.25) * (hi - lo);
  }
  return p;
}

// Plastic modulus about the axis x = p: the centre line cut at the axis.
double Plastic_Modulus(int vertical, double p) {
  double W = 0.0;
  double x1[Max_Wall_Pieces], x2[Max_Wall_Pieces], L[Max_Wall_Pieces];
  for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next) {
    int n = Wall_Pieces(line, vertical, x1, x2, L);
    double t = line->t_mean;
    for (int k = 0; k < n; k++) {
      double a = std::min(x1[k], x2[k]), b = std::max(x1[k], x2[k]);
      if (b <= p) {
        W += t * L[k] * (p - (a + b) / 2.0);
      } else if (a >= p) {
        W += t * L[k] * ((a + b) / 2.0 - p);
      } else {
        // Both earlier tests failed, so a < p < b and the divisor is positive. Each part counts
        // with its own area and half its reach as lever arm: for a = -20, b = 80, p = 0, L = 100
        // and t = 10 the parts add 10 * 20 * 10 = 2000 and 10 * 80 * 40 = 32000.
        double below = (p - a) / (b - a), above = (b - p) / (b - a);
        W += t * below * L[k] * (p - a) / 2.0 + t * above * L[k] * (b - p) / 2.0;
      }
    }
  }
  return W;
}

// Corners of a wall's rectangle: end points +- t/2 along the unit normal,
// counter-clockwise for a positive-length wall.
void Rectangle_Corners(double y1, double y2, double z1, double z2, double t, double *y, double *z) {
  double dy = y2 - y1, dz = z2 - z1;
  double L = std::sqrt(dy * dy + dz * dz);
  // A wall of zero length has no direction, so the normal is set to zero and the corners fall onto
  // the end points instead of dividing by zero.
  double ny = L > 0.0 ? -dz / L * t / 2.0 : 0.0, nz = L > 0.0 ? dy / L * t / 2.0 : 0.0;
  y[0] = y1 - ny, z[0] = z1 - nz;
  y[1] = y2 - ny, z[1] = z2 - nz;
  y[2] = y2 + ny, z[2] = z2 + nz;
  y[3] = y1 + ny, z[3] = z1 + nz;
}

double Guarded_Ratio(double a, double b) {
  return b != 0.0 ? a / b : 0.0;
}

} // namespace

// Principal angle in [-pi/4, pi/4] and the moments about the principal axes;
// Iu belongs to the axis at alpha from the y axis.
void Calc_DWQB_Principal_Axes(double Iy, double Iz, double Iyz, double *alpha, double *Iu,
                              double *Iv) {
  // With a negligible product moment the input axes are kept as they are, even when Iy is the
  // smaller one: Iy = 100, Iz = 300, Iyz = 0 gives alpha = 0, Iu = 100, Iv = 300. Iu therefore
  // means the moment about the axis nearest y, not the larger moment.
  if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
    *alpha = 0.0;
    *Iu = Iy;
    *Iv = Iz;
    return;
  }
  // This angle belongs to the larger value I1 and can reach pi/2 either way. Beyond pi/4 the axis
  // is turned back by a right angle and the two values swap with it. Iy = 100, Iz = 300, Iyz = 100
  // gives a = -3 pi/8, so alpha becomes pi/8 with Iu about 58.6 and Iv about 341.4.
  double a = std::atan2(-2.0 * Iyz, Iy - Iz) / 2.0;
  double r = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
  double I1 = (Iy + Iz + r) / 2.0, I2 = (Iy + Iz - r) / 2.0;
  if (a > Quarter_Pi) {
    *alpha = a - Half_Pi;
    *Iu = I2;
    *Iv = I1;
  } else if (a < -Quarter_Pi) {
    *alpha = a + Half_Pi;
    *Iu = I2;
    *Iv = I1;
  } else {
    *alpha = a;
    *Iu = I1;
    *Iv = I2;
  }
}

// Treats walls as straight between their end nodes and stores length and tL on them as it goes.
// The second loop reads that stored length, so the two loops cannot be merged or swapped without
// care.
void Calc_DWQB_Area_Step(void) {
  DWQB_Model &m = DWQB_Model_State;
  double *v = Values();
  double A = 0.0, Sy = 0.0, Sz = 0.0, tmax = 0.0;
  for (DWQB_Line *line = m.first_line; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double L = std::hypot(line->end->y - line->start->y, line->end->z - line->start->z);
    line->length = L;
    line->tL = line->t_mean * L;
    A += line->tL;
    Sy += line->tL * (line->start->y + line->end->y) / 2.0;
    Sz += line->tL * (line->start->z + line->end->z) / 2.0;
    if (line->t_mean > tmax) tmax = line->t_mean;
  }
  m.work_A = A;
  m.work_yc = A != 0.0 ? Sy / A : 0.0;
  m.work_zc = A != 0.0 ? Sz / A : 0.0;

  // Extents of the wall rectangles; a point that raises the maximum is not
  // compared with the minimum.
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  int first = 1;
  for (DWQB_Line *line = m.first_line; line; line = line->next) {
    if (!line->start || !line->end) continue;
    if (first) {
      ymin = ymax = line->start->y;
      zmin = zmax = line->start->z;
      first = 0;
    }
    double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
    double L = line->length, t = line->t_mean;
    // Half the thickness projected onto the y and z directions. A wall along y with t = 10 widens
    // z by 5 and y by 0; a wall without length has no direction and widens both by t / 2.
    double wy = L > 0.0 ? std::fabs(dz) * t / (2.0 * L) : t / 2.0;
    double wz = L > 0.0 ? std::fabs(dy) * t / (2.0 * L) : t / 2.0;
    const DWQB_Node *ends[2] = {line->start, line->end};
    for (const DWQB_Node *node : ends) {
      if (node->y + wy > ymax)
        ymax = node->y + wy;
      else
        ymin = std::min(ymin, node->y - wy);
      if (node->z + wz > zmax)
        zmax = node->z + wz;
      else
        zmin = std::min(zmin, node->z - wz);
    }
  }

  // With the given-area flag set, the area and centroid already in the table are input and must
  // survive, so only the static moments are derived from them. The work values above still come
  // from the walls in both cases, as do the extents and tmax below.
  if (!(m.work_flags & DWQB_Flag_Given_Area)) {
    v[DWQB_V_A] = A;
    v[DWQB_V_AYC] = Sy;
    v[DWQB_V_AZC] = Sz;
    v[DWQB_V_YC] = m.work_yc;
    v[DWQB_V_ZC] = m.work_zc;
    // A centroid this close to the axis is rounding residue and is stored as an exact zero
    // together with its static moment. The work centroid keeps the unrounded value.
    if (std::fabs(m.work_yc) < 1e-10) v[DWQB_V_YC] = v[DWQB_V_AYC] = 0.0;
    if (std::fabs(m.work_zc) < 1e-10) v[DWQB_V_ZC] = v[DWQB_V_AZC] = 0.0;
  } else {
    v[DWQB_V_AYC] = v[DWQB_V_YC] * v[DWQB_V_A];
    v[DWQB_V_AZC] = v[DWQB_V_A] * v[DWQB_V_ZC];
  }
  v[DWQB_V_YMIN] = ymin;
  v[DWQB_V_YMAX] = ymax;
  v[DWQB_V_ZMIN] = zmin;
  v[DWQB_V_ZMAX] = zmax;
  v[DWQB_V_TMAX] = tmax;
}

void Rebuild_DWQB_Second_Moments(double A, double yc, double zc, double alpha, double Iu, double Iv,
                                 double *out) {
  if (alpha == 0.0 && yc == 0.0 && zc == 0.0) {
    out[0] = out[3] = Iu;
    out[1] = out[4] = Iv;
    out[2] = out[5] = 0.0;
    return;
  }
  double c = std::cos(alpha), s = std::sin(alpha);
  out[0] = Iu * c * c + Iv * s * s;
  out[1] = Iu * s * s + Iv * c * c;
  out[2] = (Iv - Iu) * s * c;
  out[3] = out[0] + A * zc * zc;
  out[4] = out[1] + A * yc * yc;
  out[5] = out[2] + A * yc * zc;
}

// Needs the work centroid from Calc_DWQB_Area_Step. With a given area it also takes A, the
// centroid, alpha, Iu and Iv from the table as input and derives the remaining moments from them.
void Calc_DWQB_Second_Moments(void) {
  DWQB_Model &m = DWQB_Model_State;
  double *v = Values();
  int given = (m.work_flags & DWQB_Flag_Given_Area) != 0;
  double yc = m.work_yc, zc = m.work_zc;

  // Thin-walled sums (walls as lines) and exact rectangle sums, each about
  // the input axes and about the work centroid.
  double zz0 = 0, yy0 = 0, yz0 = 0, zz = 0, yy = 0, yz = 0;
  double rzz0 = 0, ryy0 = 0, ryz0 = 0, rzz = 0, ryy = 0, ryz = 0;
  for (DWQB_Line *line = m.first_line; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double a =
        line->t_mean * std::hypot(line->end->y - line->start->y, line->end->z - line->start->z);
    for (int centred = 0; centred < 2; centred++) {
      double y1 = line->start->y, z1 = line->start->z, y2 = line->end->y, z2 = line->end->z;
      if (centred) y1 -= yc, y2 -= yc, z1 -= zc, z2 -= zc;
      // Exact integral of z^2 along a line on which z varies linearly, with area a spread evenly.
      // For z from 0 to 6 and a = 12 it is 12 * 36 / 3 = 144. The wall's own thickness adds
      // nothing here, unlike in the rectangle sums.
      double szz = a * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0;
      double syy = a * (y1 * y1 + y1 * y2 + y2 * y2) / 3.0;
      double syz = a * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6.0;
      double qzz, qyy, qyz;
      Calc_Line_Rectangle_Moments(y1, y2, z1, z2, line->t_mean, &qzz, &qyy, &qyz);
      if (centred) {
        zz += szz, yy += syy, yz += syz;
        rzz += qzz / 12.0, ryy += qyy / 12.0, ryz += qyz / 12.0;
      } else {
        zz0 += szz, yy0 += syy, yz0 += syz;
        rzz0 += qzz / 12.0, ryy0 += qyy / 12.0, ryz0 += qyz / 12.0;
      }
    }
  }
  // Stored before the exact-rectangle swap below, so the work moments stay thin-walled whichever
  // variant goes into the table.
  m.work_Iy = zz;
  m.work_Iz = yy;
  m.work_Iyz = yz;
  if (m.work_exact_rect) {
    zz0 = rzz0, yy0 = ryy0, yz0 = ryz0;
    zz = rzz, yy = ryy, yz = ryz;
  }

  if (!given) {
    v[DWQB_V_IY0] = zz0;
    v[DWQB_V_IZ0] = yy0;
    v[DWQB_V_IYZ0] = yz0;
    v[DWQB_V_IY] = zz;
    v[DWQB_V_IZ] = yy;
    v[DWQB_V_IYZ] = yz;
    Calc_DWQB_Principal_Axes(zz, yy, yz, &v[DWQB_V_ALPHA], &v[DWQB_V_IU], &v[DWQB_V_IV]);
  } else {
    double I[6];
    Rebuild_DWQB_Second_Moments(v[DWQB_V_A], v[DWQB_V_YC], v[DWQB_V_ZC], v[DWQB_V_ALPHA],
                                v[DWQB_V_IU], v[DWQB_V_IV], I);
    v[DWQB_V_IY] = I[0];
    v[DWQB_V_IZ] = I[1];
    v[DWQB_V_IYZ] = I[2];
    v[DWQB_V_IY0] = I[3];
    v[DWQB_V_IZ0] = I[4];
    v[DWQB_V_IYZ0] = I[5];
  }
  double alpha = v[DWQB_V_ALPHA], Iu = v[DWQB_V_IU], Iv = v[DWQB_V_IV];
  v[DWQB_V_IUV] = Iu + Iv;

  // Principal coordinates of the nodes about the work centroid; extents over
  // the nodes and, for exact rectangles, over the walls' corners.
  double ca = std::cos(alpha), sa = std::sin(alpha);
  double umin = 0, umax = 0, vmin = 0, vmax = 0;
  int first = 1;
  auto widen = [&](double y, double z) {
    // The second principal coordinate is called w because v already names the values table in this
    // function.
    double u = (y - yc) * ca + (z - zc) * sa, w = (z - zc) * ca - (y - yc) * sa;
    if (first || u < umin) umin = u;
    if (first || u > umax) umax = u;
    if (first || w < vmin) vmin = w;
    if (first || w > vmax) vmax = w;
    first = 0;
  };
  for (DWQB_Node *node = m.first_node; node; node = node->next) {
    // The principal coordinates are kept on the nodes because the asymmetry integrals at the end
    // read them back through the walls' end nodes.
    node->data[0] = (node->y - yc) * ca + (node->z - zc) * sa;
    node->data[1] = (node->z - zc) * ca - (node->y - yc) * sa;
    widen(node->y, node->z);
  }
  if (m.work_exact_rect) {
    for (DWQB_Line *line = m.first_line; line; line = line->next) {
      if (!line->start || !line->end) continue;
      double cy[4], cz[4];
      Rectangle_Corners(line->start->y, line->end->y, line->start->z, line->end->z, line->t_mean,
                        cy, cz);
      for (int k = 0; k < 4; k++) widen(cy[k], cz[k]);
    }
  }

  if (!given) {
    // The extents are signed, so the moduli for vmin and umin come out negative when those fibres
    // lie below the centroid. An extent within 0.001 of the axis yields 0 instead of a huge
    // quotient.
    v[DWQB_V_WU_VMAX] = std::fabs(vmax) > 0.001 ? Iu / vmax : 0.0;
    v[DWQB_V_WU_VMIN] = std::fabs(vmin) > 0.001 ? Iu / vmin : 0.0;
    v[DWQB_V_WV_UMAX] = std::fabs(umax) > 0.001 ? Iv / umax : 0.0;
    v[DWQB_V_WV_UMIN] = std::fabs(umin) > 0.001 ? Iv / umin : 0.0;
  }

  // Only the status is set. The calculation goes on, and the ratios below carry their own guards
  // against a vanishing moment.
  if (std::fabs(Iu) < 0.0001 || std::fabs(Iv) < 0.0001) m.status = DWQB_Status_Singular;

  // Asymmetry integrals of v (u^2 + v^2) and u (u^2 + v^2), u and v linear
  // along every wall.
  double ru = 0.0, rv = 0.0;
  for (DWQB_Line *line = m.first_line; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double a =
        line->t_mean * std::hypot(line->end->y - line->start->y, line->end->z - line->start->z);
    double ua = line->start->data[0], va = line->start->data[1];
    double ub = line->end->data[0], vb = line->end->data[1];
    // The first two terms integrate v u^2 and the third v^3 along the wall. As a check, u = v = 1
    // at both ends gives (4 + 8 + 12) / 12 = 2 per unit of area, which is 1 + 1.
    ru += a *
          (2 * (va * ua * ua + vb * ub * ub) + (va + vb) * (ua + ub) * (ua + ub) +
           3 * (va + vb) * (va * va + vb * vb)) /
          12.0;
    rv += a *
          (2 * (ua * va * va + ub * vb * vb) + (ua + ub) * (va + vb) * (va + vb) +
           3 * (ua + ub) * (ua * ua + ub * ub)) /
          12.0;
  }
  v[DWQB_V_RU] = std::fabs(Iu) > 0.001 ? ru / Iu : 0.0;
  v[DWQB_V_RV] = std::fabs(Iv) > 0.001 ? rv / Iv : 0.0;
}

void Calc_DWQB_Plastic_Moduli(double A, double yc, double zc) {
  double *v = Values();
  // Without walls there is no area to halve, so the elastic centroid stands in for the plastic one
  // and the moduli are zero.
  if (!DWQB_Model_State.first_line) {
    v[DWQB_V_YPL] = yc;
    v[DWQB_V_ZPL] = zc;
    v[DWQB_V_WPL_Y] = v[DWQB_V_WPL_Z] = 0.0;
    return;
  }
  double p = Find_Plastic_Axis(1, A, yc);
  double q = Find_Plastic_Axis(0, A, zc);
  v[DWQB_V_YPL] = p;
  v[DWQB_V_ZPL] = q;
  // The indices cross over: the axis found along y is the one from which y distances are measured,
  // and those make up the modulus about z. The z position serves the modulus about y in the same
  // way.
  v[DWQB_V_WPL_Z] = Plastic_Modulus(1, p);
  v[DWQB_V_WPL_Y] = Plastic_Modulus(0, q);
}

// Returns 1 when the record was filled. A missing root or part_values returns 0 but still leaves
// out cleared, so no old values remain in it. Missing warping values do not fail the call; nine
// zeros are read in their place.
int Fill_DWQB_Section_Values(DWQB_Section_Values *out, const DWQB_Result_Record *root,
                             const DWQB_Part_Values *part_values,
                             const DWQB_Warping_Values *warping) {
  if (!out) return 0;
  memset(out, 0, sizeof(*out));
  if (!root || !part_values) return 0;
  const DWQB_Part_Values &p = *part_values;
  const double *I = root->integrals.v;
  static const double no_warping[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  const double *w = warping ? warping->v : no_warping;
  DWQB_Section_Values &s = *out;

  s.parts = root->count;
  s.cells = root->cell_count;
  s.ymin = I[DWQB_I_YMIN];
  s.ymax = I[DWQB_I_YMAX];
  s.zmin = I[DWQB_I_ZMIN];
  s.zmax = I[DWQB_I_ZMAX];
  s.dymin = p.dy_min;
  s.dymax = p.dy_max;
  s.dzmin = p.dz_min;
  s.dzmax = p.dz_max;
  s.umin = p.xi_min;
  s.umax = p.xi_max;
  s.vmin = p.eta_min;
  s.vmax = p.eta_max;
  s.width_y = s.ymax - s.ymin;
  s.height_z = s.zmax - s.zmin;
  s.width_u = s.umax - s.umin;
  s.height_v = s.vmax - s.vmin;
  s.tmin = p.t_min;
  s.tmax = p.t_max;
  s.perim_out = I[DWQB_I_PERIM_OUT];
  s.perim_in = I[DWQB_I_PERIM_IN];
  s.perim = s.perim_out + s.perim_in;

  s.A = p.A;
  // An area of at most 0.001 in size turns the reciprocal into 0, so the radii of gyration below
  // become 0 instead of infinite.
  double inv_A = std::fabs(p.A) > 0.001 ? 1.0 / p.A : 0.0;
  s.yc = p.yc;
  s.zc = p.zc;
  s.alpha = p.alpha;
  s.Iy0 = p.Szz;
  s.Iz0 = p.Syy;
  s.Iyz0 = p.Syz;
  s.Iy = p.Iy;
  s.Iz = p.Iz;
  s.Iyz = p.Iyz;
  s.iy = std::sqrt(std::fabs(p.Iy * inv_A));
  s.iz = std::sqrt(std::fabs(p.Iz * inv_A));
  // Iyz may be negative, so the absolute value keeps the root real and the sign is lost: Iyz =
  // -400 with A = 100 gives 2.
  s.iyz = std::sqrt(std::fabs(p.Iyz * inv_A));
  s.Wy_max = std::fabs(p.Wy_max);
  s.Wy_min = std::fabs(p.Wy_min);
  s.Wz_max = std::fabs(p.Wz_max);
  s.Wz_min = std::fabs(p.Wz_min);
  s.Wy = std::min(s.Wy_max, s.Wy_min);
  s.Wz = std::min(s.Wz_max, s.Wz_min);

  double ca = std::cos(p.alpha), sa = std::sin(p.alpha);
  // The shear centre about the centroid, then turned into the principal axes.
  s.yM = w[0];
  s.zM = w[1];
  s.yM2 = s.yM - s.yc;
  s.zM2 = s.zM - s.zc;
  s.uM = s.yM2 * ca + s.zM2 * sa;
  s.vM = s.zM2 * ca - s.yM2 * sa;
  s.Iu = p.I_xi;
  s.Iv = p.I_eta;
  s.Ip = s.Iu + s.Iv;
  // Parallel axis shift of the polar moment from the centroid to the shear centre. It uses uM and
  // vM, so those must be set first.
  s.IpM = s.Ip + p.A * (s.uM * s.uM + s.vM * s.vM);
  s.iu = std::sqrt(std::fabs(s.Iu * inv_A));
  s.iv = std::sqrt(std::fabs(s.Iv * inv_A));
  s.ip = std::sqrt(std::fabs(s.Ip * inv_A));
  s.Wu_max = std::fabs(p.Wxi_max);
  s.Wu_min = std::fabs(p.Wxi_min);
  s.Wv_max = std::fabs(p.Weta_max);
  s.Wv_min = std::fabs(p.Weta_min);
  s.Wu = std::min(s.Wu_max, s.Wu_min);
  s.Wv = std::min(s.Wv_max, s.Wv_min);

  s.Iw_c = w[5];
  s.Iw = w[4];
  s.iw = std::sqrt(std::fabs(Guarded_Ratio(s.Iw, s.IpM)));
  s.Iwz = w[6];
  s.Iwy = w[7];
  s.wmin = w[2];
  s.wmax = w[3];
  s.Ww1 = std::fabs(Guarded_Ratio(s.Iw, s.wmin));
  s.Ww2 = std::fabs(Guarded_Ratio(s.Iw, s.wmax));
  s.Ww = std::min(s.Ww1, s.Ww2);

  s.IT_open = I[DWQB_I_IT_OPEN];
  s.IT_cells = I[DWQB_I_IT_CELLS];
  s.IT = s.IT_open + s.IT_cells;

  s.ky = I[DWQB_I_Q1Q1];
  s.kyz = I[DWQB_I_Q1Q2];
  s.kz = I[DWQB_I_Q2Q2];
  // A zero shear coefficient means there is nothing to reduce the area by, so the full area is
  // used.
  s.Avy = s.ky != 0.0 ? p.A / s.ky : p.A;
  s.Avz = s.kz != 0.0 ? p.A / s.kz : p.A;
  // The coefficients turn like a symmetric tensor, so ku + kv equals ky + kz for any alpha, which
  // is a handy check after a change.
  s.ku = s.ky * ca * ca + s.kz * sa * sa + 2.0 * s.kyz * sa * ca;
  s.kv = s.ky * sa * sa + s.kz * ca * ca - 2.0 * s.kyz * sa * ca;
  s.Avu = s.ku != 0.0 ? p.A / s.ku : p.A;
  s.Avv = s.kv != 0.0 ? p.A / s.kv : p.A;
  s.iM = std::sqrt(std::fabs(s.IpM * inv_A));
  s.beta_v = p.r_xi - 2.0 * s.uM;
  s.beta_u = p.r_eta - 2.0 * s.vM;
  s.wr2 = w[8];
  return 1;
}

// Layout of out: 0 area, 1 and 2 centroid, 3 and 4 static moments, 5 to 7 second moments about the
// origin, 8 to 10 about the centroid, 11 to 13 alpha, Iu and Iv. Without a positive area the
// centroid stays 0 and no shift is made, so slots 8 to 10 repeat 5 to 7.
void Calc_DWQB_Area_Values(const DWQB_Area_Integrals *block, DWQB_Area_Values *out) {
  if (!out) return;
  memset(out, 0, sizeof(*out));
  if (!block) return;
  const double *I = block->v;
  double *o = out->v;
  double A = I[DWQB_I2_A];
  o[0] = A;
  o[3] = I[DWQB_I2_Y];
  o[4] = I[DWQB_I2_Z];
  o[5] = I[DWQB_I2_ZZ];
  o[6] = I[DWQB_I2_YY];
  o[7] = I[DWQB_I2_YZ];
  double Iy = o[5], Iz = o[6], Iyz = o[7];
  if (A > 0.0) {
    o[1] = o[3] / A;
    o[2] = o[4] / A;
    Iy -= A * o[2] * o[2];
    Iz -= A * o[1] * o[1];
    Iyz -= A * o[1] * o[2];
  }
  o[8] = Iy;
  o[9] = Iz;
  o[10] = Iyz;
  Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &o[11], &o[12], &o[13]);
}

// Integrates along the centre line from the wall's start (-1) to position e, with 1 covering the
// whole wall, while the thickness runs linearly from t1 to t2. The second moments are optional and
// may be passed as null; A, Sy and Sz are written unconditionally.
void Integrate_DWQB_Line(const DWQB_Line *line, double e, double *A, double *Sy, double *Sz,
                         double *Syy, double *Szz, double *Syz) {
  double r[6] = {0, 0, 0, 0, 0, 0};
  const DWQB_Line_Geometry &g = line->geometry;
  double h = g.length / 2.0;
  double t_m = (line->t1 + line->t2) / 2.0, d = (line->t2 - line->t1) / 2.0;
  double len = h * (e + 1.0);
  // Mean thickness over the stretch, not over the wall. For t1 = 4, t2 = 8, length 100 and e = 0,
  // the stretch is 50 long and grows from 4 to 6, so t_s is 5, dt is 2 and the area is 250.
  double t_s = t_m + d * (e - 1.0) / 2.0;
  double dt = (line->t2 - line->t1) * (e + 1.0) / 2.0; // growth over the stretch
  double c = g.cos_a, s = g.sin_a;
  if (t_s != 0.0) {
    double a = t_s * len;
    if (g.segments < 1) {
      // Straight: moments along the line about the stretch's middle.
      double ym = g.ym + c * h * (e - 1.0) / 2.0, zm = g.zm + s * h * (e - 1.0) / 2.0;
      // M1 comes only from the growth in thickness, which moves the stretch's centroid off its
      // middle, and vanishes for constant thickness. M2 is the usual a * len^2 / 12; growth adds
      // nothing to it because its share is odd about the middle.
      double M1 = dt * len * len / 12.0, M2 = a * len * len / 12.0;
      r[0] = a;
      r[1] = a * ym + c * M1;
      r[2] = a * zm + s * M1;
      r[3] = a * ym * ym + 2.0 * c * ym * M1 + c * c * M2;
      r[4] = a * zm * zm + 2.0 * s * zm * M1 + s * s * M2;
      r[5] = a * ym * zm + (c * zm + s * ym) * M1 + c * s * M2;
    } else {
      // Arc: local (u, v) = R (sin, cos) of the angle from the arc's middle,
      // the stretch centred at angle mu with half angle th.
      double R = g.R;
      // phi is half the arc's opening angle, so the whole wall (e = 1) has mu = 0 and th = phi. In
      // this branch ym and zm are the circle's centre, whereas for a straight wall they are its
      // midpoint.
      double mu = (e - 1.0) * g.phi / 2.0, th = (e + 1.0) * g.phi / 2.0;
      double delta = dt / 2.0;
      double S1 = Sin_Ratio(th), T1 = Sin_Moment_Ratio(th);
      double S2 = Sin_Ratio(2.0 * th), T2 = Sin_Moment_Ratio(2.0 * th);
      double sm = std::sin(mu), cm = std::cos(mu), s2m = std::sin(2.0 * mu),
             c2m = std::cos(2.0 * mu);
      double U = R * len * (t_s * sm * S1 + delta * cm * T1);
      double V = R * len * (t_s * cm * S1 - delta * sm * T1);
      double k = R * R * len / 2.0;
      // The squares of sine and cosine are rewritten with the double angle, which is why S2, T2,
      // s2m and c2m appear. UU + VV must equal R^2 times the stretch's area, since the points lie
      // at distance R.
      double UU = k * (t_s - t_s * c2m * S2 + delta * s2m * T2);
      double VV = k * (t_s + t_s * c2m * S2 - delta * s2m * T2);
      double UV = k * (t_s * s2m * S2 + delta * c2m * T2);
      // Section coordinates y = ym + c u - s v, z = zm + s u + c v.
      double Y = c * U - s * V, Z = s * U + c * V;
      double YY = c * c * UU - 2.0 * c * s * UV + s * s * VV;
      double ZZ = s * s * UU + 2.0 * c * s * UV + c * c * VV;
      double YZ = c * s * UU + (c * c - s * s) * UV - c * s * VV;
      r[0] = a;
      r[1] = a * g.ym + Y;
      r[2] = a * g.zm + Z;
      r[3] = a * g.ym * g.ym + 2.0 * g.ym * Y + YY;
      r[4] = a * g.zm * g.zm + 2.0 * g.zm * Z + ZZ;
      r[5] = a * g.ym * g.zm + g.ym * Z + g.zm * Y + YZ;
    }
  }
  *A = r[0];
  *Sy = r[1];
  *Sz = r[2];
  if (Syy) *Syy = r[3];
  if (Szz) *Szz = r[4];
  if (Syz) *Syz = r[5];
}

// Sums signed triangles between the origin and the rectangle's edges and returns twelve times the
// moments, so callers divide by 12. A wall along y from 0 to 6 at z = 0 with t = 2 gives zz12 =
// 48, that is 6 * 2^3 / 12 = 4.
void Calc_Line_Rectangle_Moments(double y1, double y2, double z1, double z2, double t, double *zz12,
                                 double *yy12, double *yz12) {
  *zz12 = *yy12 = *yz12 = 0.0;
  if (y1 == y2 && z1 == z2) return;
  double y[4], z[4];
  Rectangle_Corners(y1, y2, z1, z2, t, y, z);
  for (int i = 0; i < 4; i++) {
    int j = (i + 1) % 4;
    double cross = y[i] * z[j] - y[j] * z[i];
    *zz12 += cross * (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]);
    *yy12 += cross * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
    *yz12 += cross * (2 * y[i] * z[i] + y[i] * z[j] + y[j] * z[i] + 2 * y[j] * z[j]) / 2.0;
  }
}

// Returns 1 and leaves the tensor alone when its principal values are within the limit ratio of
// each other, and 0 when it had to be changed. d receives the reciprocal determinant, or the
// determinant itself when that is not positive. A factor outside 0 to 1 falls back to 1e-6.
int Regularise_DWQB_Inertia(double *Iy, double *Iz, double *Iyz, double factor, double *d) {
  double limit = factor > 0.0 && factor < 1.0 ? factor : 1e-6;
  double r = std::sqrt((*Iy - *Iz) * (*Iy - *Iz) + 4.0 * *Iyz * *Iyz);
  double I1 = (*Iy + *Iz + r) / 2.0, I2 = (*Iy + *Iz - r) / 2.0;
  if (std::fabs(I2) >= limit * std::fabs(I1) && std::fabs(I1) >= limit * std::fabs(I2)) {
    double product = I1 * I2;
    *d = product > 0.0 ? 1.0 / product : product;
    return 1;
  }
  // Lift the small principal value so that the tensor can be inverted. It
  // takes the large one's sign: a small value of the other sign is only the
  // rounding residue of a zero moment and would leave the tensor indefinite.
  if (std::fabs(I2) < std::fabs(I1))
    I2 = (I1 < 0.0 ? -limit : limit) * std::fabs(I1);
  else
    I1 = (I2 < 0.0 ? -limit : limit) * std::fabs(I2);
  // The angle from atan2 belongs to the algebraically larger value, so the pair is ordered by
  // value, not by size: of -1 and -100, Ia is -1. Iy = 100, Iz = 0, Iyz = 0 with factor 0.01 ends
  // as Iy = 100, Iz = 1 and d = 0.01.
  double Ia = std::max(I1, I2), Ib = std::min(I1, I2);
  double angle = std::atan2(-2.0 * *Iyz, *Iy - *Iz) / 2.0;
  double c = std::cos(angle), s = std::sin(angle);
  *Iy = Ia * c * c + Ib * s * s;
  *Iz = Ib * c * c + Ia * s * s;
  *Iyz = c * s * (Ib - Ia);
  double product = Ia * Ib;
  *d = product > 0.0 ? 1.0 / product : product;
  return 0;
}

// Adds the signed triangle between the origin and the edge P1 to P2. Summed around a closed
// outline, the parts outside it cancel, and reversing the direction flips the sign, as a hole
// needs. The sums add to what the block already holds, so it must start at zero; first resets only
// the extents.
void Add_Triangle_Moments(DWQB_Area_Integrals *block, int first, double y1, double z1, double y2,
                          double z2) {
  double *v = block->v;
  v[DWQB_I1_A] += Calc_Triangle_Moment_Z(0, y1, z1, y2, z2);
  v[DWQB_I1_Y] += Calc_Triangle_Moment_YZ(0, y1, z1, y2, z2);
  v[DWQB_I1_Z] += Calc_Triangle_Moment_Z(1, y1, z1, y2, z2);
  v[DWQB_I1_YY] += Calc_Triangle_Moment_YY(0, y1, z1, y2, z2);
  v[DWQB_I1_YZ] += Calc_Triangle_Moment_YZ(1, y1, z1, y2, z2);
  v[DWQB_I1_ZZ] += Calc_Triangle_Moment_Z(2, y1, z1, y2, z2);
  v[DWQB_I1_YYY] += Calc_Triangle_Moment_Y3(y1, z1, y2, z2);
  v[DWQB_I1_YYZ] += Calc_Triangle_Moment_YY(1, y1, z1, y2, z2);
  v[DWQB_I1_YZZ] += Calc_Triangle_Moment_YZ(2, y1, z1, y2, z2);
  v[DWQB_I1_ZZZ] += Calc_Triangle_Moment_Z(3, y1, z1, y2, z2);
  if (first) {
    // The extents take in the edge's end points but not the origin, which is only a helper corner
    // and may lie outside the outline.
    v[DWQB_I_YMIN] = std::min(y1, y2);
    v[DWQB_I_YMAX] = std::max(y1, y2);
    v[DWQB_I_ZMIN] = std::min(z1, z2);
    v[DWQB_I_ZMAX] = std::max(z1, z2);
  } else {
    v[DWQB_I_YMIN] = std::min(v[DWQB_I_YMIN], std::min(y1, y2));
    v[DWQB_I_YMAX] = std::max(v[DWQB_I_YMAX], std::max(y1, y2));
    v[DWQB_I_ZMIN] = std::min(v[DWQB_I_ZMIN], std::min(z1, z2));
    v[DWQB_I_ZMAX] = std::max(v[DWQB_I_ZMAX], std::max(z1, z2));
  }
}

double Calc_Triangle_Moment_Z(int k, double y1, double z1, double y2, double z2) {
  // Orders beyond the tables in Triangle_Monomial return 0 instead of reading past them. The
  // allowed k shrinks from 3 to 2 to 1 in the functions below as the power of y grows, keeping the
  // total order at 3 or less.
  if (k < 0 || k > 3) return 0.0;
  return Triangle_Monomial(0, k, y1, z1, y2, z2);
}

double Calc_Triangle_Moment_YZ(int k, double y1, double z1, double y2, double z2) {
  if (k < 0 || k > 2) return 0.0;
  return Triangle_Monomial(1, k, y1, z1, y2, z2);
}

double Calc_Triangle_Moment_YY(int k, double y1, double z1, double y2, double z2) {
  if (k < 0 || k > 1) return 0.0;
  return Triangle_Monomial(2, k, y1, z1, y2, z2);
}

double Calc_Triangle_Moment_Y3(double y1, double z1, double y2, double z2) {
  return Triangle_Monomial(3, 0, y1, z1, y2, z2);
}
