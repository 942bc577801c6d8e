// Plane geometry and numeric helpers.
#include "zeklib/ctools.h"

#include <algorithm>
#include <cmath>

#include "zeklib/zekalloc.h"

namespace {

const double Eps = 1e-6;
const double Param_Max = 1.000001;

// Point-in-polygon test with boundary band t: 1 inside, 0 outside, 2 on the
// boundary.
int Classify_Point(int n, const double *x, const double *y, double px, double py, double t) {
  if (n < 1 || !x || !y) return 0;
  bool odd = false;
  int prev = n - 1;
  for (int i = 0; i < n; prev = i++) {
    double xp = x[prev], yp = y[prev], xc = x[i], yc = y[i];
    if (std::fabs(py - yp) < t) {
      if (std::fabs(py - yc) < t && std::fabs(yp - yc) < t) {
        // A level edge at the point's height.
        if (px > std::min(xp, xc) - t && px < std::max(xp, xc) + t) return 2;
        continue;
      }
      if (std::fabs(px - xp) < t) return 2;
    }
    double xl = xp, yl = yp, xh = xc, yh = yc;
    if (yp > yc) {
      xl = xc, yl = yc, xh = xp, yh = yp;
    }
    // The band is shifted up by t: a vertex at the point's height counts
    // for the edge below it only.
    if (yl + t <= py && py <= yh + t) {
      double c = (px - xh) * (yl - py) + (yh - py) * (xl - px);
      if (std::fabs(c) <= Eps) return 2;
      if (c < -Eps) odd = !odd;
    }
  }
  return odd ? 1 : 0;
}

// Shoelace sum of the polygon; positive when it runs anticlockwise (y up).
double Shoelace(int n, const double *x, const double *y) {
  double s = 0.0;
  for (int i = 0, prev = n - 1; i < n; prev = i++) s += (x[prev] * y[i] - y[prev] * x[i]) / 2.0;
  return s;
}

// Copies the polygon, reversed when it runs anticlockwise.
void Copy_Clockwise(int n, const double *x, const double *y, double *cx, double *cy) {
  bool reverse = Shoelace(n, x, y) > Eps;
  for (int i = 0; i < n; ++i) {
    int from = reverse ? n - 1 - i : i;
    cx[i] = x[from];
    cy[i] = y[from];
  }
}

bool In_Parameter_Range(double u) {
  return u >= -Eps && u <= Param_Max;
}

// One curve segment a-b evaluated at the argument (the value along the
// other axis); false when the segment gives no value or the argument lies
// off it.
bool Evaluate_Segment(double arg, double aa, double ab, double va, double vb, double *value) {
  double delta = ab - aa;
  double v;
  if (std::fabs(delta) >= Eps)
    v = va + (vb - va) * (arg - aa) / delta;
  else if (std::fabs(arg - aa) < Eps)
    v = (va + vb) / 2.0;
  else if (std::fabs(vb - va) < Eps)
    v = va + (arg - aa);
  else
    return false;
  if ((arg - aa) * (ab - arg) < -1e-4 * std::fabs(v)) return false;
  *value = v;
  return true;
}

} // namespace

namespace ctools {

int Point_In_Polygon(int n, const double *x, const double *y, double px, double py) {
  return Classify_Point(n, x, y, px, py, 0.01) != 0 ? 1 : 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *x, double *y) {
  double dx12 = x2 - x1, dy12 = y2 - y1, dx34 = x4 - x3, dy34 = y4 - y3;
  double det = dx12 * dy34 - dy12 * dx34;
  *x = 0.0;
  *y = 0.0;
  if (std::fabs(det) < Eps) return 1;
  double lx = ((x3 * y4 - x4 * y3) * dx12 + dx34 * (x2 * y1 - x1 * y2)) / det;
  double ly = ((x1 * y2 - x2 * y1) * (y3 - y4) + (x4 * y3 - x3 * y4) * (y1 - y2)) / det;
  double s, t;
  if (std::fabs(dx12) < Eps) {
    if (std::fabs(dx34) < Eps) {
      *x = lx;
      *y = ly;
      return 1;
    }
    s = (x1 - x3) / dx34;
    if (std::fabs(dy12) > Eps) {
      t = (dy34 * s + y3 - y1) / dy12;
    } else {
      // Segment 1-2 is a point: it must lie on segment 3-4.
      if (std::fabs(dy34) < Eps || std::fabs((y1 - y3) / dy34 - s) > Eps) return 1;
      t = 0.0;
    }
  } else if (std::fabs(dx34) < Eps) {
    t = (x3 - x1) / dx12;
    if (std::fabs(dy34) > Eps) {
      s = (y1 - y3 + dy12 * t) / dy34;
    } else {
      // Segment 3-4 is a point: it must lie on segment 1-2.
      if (!In_Parameter_Range(t)) return -1;
      if (std::fabs(dy12) < Eps || std::fabs((y3 - y1) / dy12 - t) > Eps) {
        *x = lx;
        *y = ly;
        return 1;
      }
      s = 0.0;
    }
  } else {
    s = (dy12 * (x3 - x1) - (y3 - y1) * dx12) / det;
    t = (dx34 * s + x3 - x1) / dx12;
  }
  if (!In_Parameter_Range(s) || !In_Parameter_Range(t)) return -1;
  *x = lx;
  *y = ly;
  return 0;
}

void Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb,
                        const double *yb, int nb, double *xo, double *yo, int *count,
                        int capacity) {
  int size = std::max(std::max(na, 0) + std::max(nb, 0), capacity);
  if (size < 1) size = 1;
  double *work[6] = {};
  int *inside[2] = {};
  bool ok = true;
  for (double *&w : work) {
    w = static_cast<double *>(Zek_Calloc(__FILE__, __LINE__, "ctools", size, sizeof(double)));
    ok = ok && w;
  }
  for (int *&w : inside) {
    w = static_cast<int *>(Zek_Calloc(__FILE__, __LINE__, "ctools", size, sizeof(int)));
    ok = ok && w;
  }
  if (ok) {
    for (int i = 0; i < capacity; ++i) xo[i] = yo[i] = 0.0;
    *count = 0;
  }
  if (ok && na >= 1 && nb >= 1 && capacity >= 1) {
    // Polygon 0 is A, polygon 1 is B, both clockwise; inside[p][i] tells
    // whether vertex i of p lies in the other polygon.
    double *px[2] = {work[0], work[2]}, *py[2] = {work[1], work[3]};
    double *bx = work[4], *by = work[5];
    int n[2] = {na, nb};
    Copy_Clockwise(na, xa, ya, px[0], py[0]);
    Copy_Clockwise(nb, xb, yb, px[1], py[1]);
    int first[2] = {-1, -1}, all[2] = {1, 1};
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < n[p]; ++i) {
        inside[p][i] = Point_In_Polygon(n[1 - p], px[1 - p], py[1 - p], px[p][i], py[p][i]);
        if (inside[p][i] && first[p] < 0) first[p] = i;
        if (!inside[p][i]) all[p] = 0;
      }
    int m = 0;
    int whole = -1, walk = -1;
    if (first[0] >= 0) {
      if (first[1] < 0 && all[0])
        whole = 0;
      else
        walk = 0;
    } else if (all[1]) {
      whole = 1;
    } else if (first[1] >= 0) {
      walk = 1;
    }
    if (whole >= 0) {
      for (int i = 0; i < n[whole] && m < capacity; ++i, ++m) {
        bx[m] = px[whole][i];
        by[m] = py[whole][i];
      }
    } else if (walk >= 0) {
      int c = walk, k = first[walk];
      int resume[2] = {0, 0};
      resume[c] = k;
      bx[m] = px[c][k];
      by[m] = py[c][k];
      ++m;
      while (m < capacity) {
        int next = (k + 1) % n[c];
        if (inside[c][next]) {
          bx[m] = px[c][next];
          by[m] = py[c][next];
          ++m;
          k = next;
          continue;
        }
        // Leaving the other polygon: continue along it from the edge crossed.
        int o = 1 - c, exit_edge = -1;
        double x = 0.0, y = 0.0;
        for (int step = 0; step < n[o] && exit_edge < 0; ++step) {
          int j = (resume[o] + step) % n[o], j1 = (j + 1) % n[o];
          if (Intersect_Segments(px[o][j], py[o][j], px[o][j1], py[o][j1], px[c][k], py[c][k],
                                 px[c][next], py[c][next], &x, &y) == 0)
            exit_edge = j;
        }
        // A vertex within the tolerance outside may have no exit edge: the
        // outline ends with the points found so far.
        if (exit_edge < 0) break;
        bx[m] = x;
        by[m] = y;
        ++m;
        resume[c] = next;
        c = o;
        k = exit_edge;
        resume[o] = exit_edge;
      }
    }
    // The outline ends before the first point that repeats an earlier one.
    int kept = 0;
    for (; kept < m; ++kept) {
      bool repeated = false;
      for (int i = 0; i < kept && !repeated; ++i)
        repeated = std::fabs(bx[i] - bx[kept]) < 0.01 && std::fabs(by[i] - by[kept]) < 0.01;
      if (repeated) break;
      xo[kept] = bx[kept];
      yo[kept] = by[kept];
    }
    *count = kept;
  }
  for (double *w : work) Zek_Free(__FILE__, __LINE__, "ctools", w);
  for (int *w : inside) Zek_Free(__FILE__, __LINE__, "ctools", w);
}

double Distance_Point_Segment(double x1, double y1, double x2, double y2, double px, double py) {
  double dx = x2 - x1, dy = y2 - y1;
  double l2 = dx * dx + dy * dy;
  if (l2 != 0.0) {
    double l = std::sqrt(l2);
    double u = ((px - x1) * dx + (py - y1) * dy) / l2;
    double fx = u * dx, fy = u * dy;
    double f2 = fx * fx + fy * fy;
    if (f2 > 1.0000000000000002e-6 && std::sqrt(f2) < l - 0.001) {
      bool has_x = std::fabs(dx) >= 0.001, has_y = std::fabs(dy) >= 0.001;
      double ux = has_x ? fx / dx : 0.0, uy = has_y ? fy / dy : 0.0;
      bool agree = !(has_x && has_y) || std::fabs(ux - uy) <= 1e-5;
      double uu = has_x ? ux : uy;
      if ((has_x || has_y) && agree && uu > -Eps && uu < Param_Max)
        return std::fabs(dy * (px - x1) - dx * (py - y1)) / l;
    }
  }
  return std::min(Point_Distance(x1, y1, px, py), Point_Distance(x2, y2, px, py));
}

double Point_Distance(double x1, double y1, double x2, double y2) {
  double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

void Swap_Doubles(double *a, double *b) {
  double t = *a;
  *a = *b;
  *b = t;
}

} // namespace ctools

int Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py,
                         double tol) {
  int r = Classify_Point(n, x, y, px, py, tol);
  if (r == 2) return tol > -Eps ? 1 : 0;
  return r;
}

int Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3, double tol) {
  double dx = x2 - x1, dy = y2 - y1;
  bool wide = std::fabs(dx) >= tol, high = std::fabs(dy) >= tol;
  if (wide && high) return std::fabs((x3 - x1) / dx - (y3 - y1) / dy) < 0.01 * tol ? 1 : 0;
  if (wide) return std::fabs(y3 - y1) < tol && tol > 0.0 ? 1 : 0;
  return std::fabs(x3 - x1) < tol && high && tol > 0.0 ? 1 : 0;
}

int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double tol) {
  double d13 = ctools::Point_Distance(x1, y1, x3, y3);
  if (!(d13 > tol && d13 < ctools::Point_Distance(x1, y1, x2, y2) - tol)) return 0;
  double dx = x2 - x1, dy = y2 - y1, tx, ty;
  if (std::fabs(dx) < tol) {
    if (!(std::fabs(x3 - x1) < tol && std::fabs(dy) >= tol)) return 0;
    tx = ty = (y3 - y1) / dy;
  } else if (std::fabs(dy) < tol) {
    if (!(std::fabs(y3 - y1) < tol)) return 0;
    tx = ty = (x3 - x1) / dx;
  } else {
    tx = (x3 - x1) / dx;
    ty = (y3 - y1) / dy;
    if (!(std::fabs(tx - ty) < 0.01 * tol)) return 0;
  }
  return std::min(tx, ty) > -Eps && std::max(tx, ty) < Param_Max ? 1 : 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
  if (!(std::min(x3, x4) + Eps <= std::max(x1, x2) && std::min(x1, x2) <= std::max(x3, x4) - Eps))
    return 0;
  if (!(std::min(y3, y4) + Eps <= std::max(y1, y2) && std::min(y1, y2) <= std::max(y3, y4) - Eps))
    return 0;
  double d = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
  if (std::fabs(d) < Eps) return 0;
  double nt = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
  double nu = (y1 - y3) * (x2 - x1) - (y2 - y1) * (x1 - x3);
  if (d > 0.0) return Eps <= nt && nt <= d && Eps <= nu && nu <= d ? 1 : 0;
  return d <= nt && nt <= -Eps && d <= nu && nu <= -Eps ? 1 : 0;
}

int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side,
                      double *x, double *y) {
  double ex = x2 - x1, ey = y2 - y1;
  double d2 = ex * ex + ey * ey;
  if (d2 < 1e-12) return 1;
  double d = std::sqrt(d2);
  double m = (d2 + r1 * r1 - r2 * r2) / (2.0 * d);
  double h2 = r1 * r1 - m * m;
  if (h2 < 0.0) return 1;
  double ux = ex / d, uy = ey / d;
  double fx = x1 + m * ux, fy = y1 + m * uy;
  if (h2 >= 1e-12) {
    double h = std::sqrt(h2);
    if (side != 0) {
      fx -= h * uy;
      fy += h * ux;
    } else {
      fx += h * uy;
      fy -= h * ux;
    }
  }
  if (x) *x = fx;
  if (y) *y = fy;
  return 0;
}

void Polygon_Properties(int n, const double *x, const double *y, double *cx, double *cy,
                        double *area, double *perimeter) {
  double rx = 0.0, ry = 0.0, ra = 0.0, rp = 0.0;
  int size = n > 0 ? n + 1 : 1;
  double *wx =
      static_cast<double *>(Zek_Calloc(__FILE__, __LINE__, "ctools", size, sizeof(double)));
  double *wy =
      static_cast<double *>(Zek_Calloc(__FILE__, __LINE__, "ctools", size, sizeof(double)));
  if (wx && wy && n > 0) {
    Copy_Clockwise(n, x, y, wx, wy);
    wx[n] = wx[0];
    wy[n] = wy[0];
    double a = 0.0, sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i) {
      double cross = wx[i] * wy[i + 1] - wx[i + 1] * wy[i];
      a += cross / 2.0;
      sx += (wx[i] + wx[i + 1]) * cross;
      sy += (wy[i] + wy[i + 1]) * cross;
      rp += ctools::Point_Distance(wx[i], wy[i], wx[i + 1], wy[i + 1]);
    }
    ra = std::fabs(a);
    if (ra > Eps) {
      rx = sx / (6.0 * a);
      ry = sy / (6.0 * a);
    }
  }
  Zek_Free(__FILE__, __LINE__, "ctools", wx);
  Zek_Free(__FILE__, __LINE__, "ctools", wy);
  if (cx) *cx = rx;
  if (cy) *cy = ry;
  if (area) *area = ra;
  if (perimeter) *perimeter = rp;
}

int Interpolate_Between_Two_Segments(double p1, double x1a, double x1b, double y1a, double y1b,
                                     double p2, double x2a, double x2b, double y2a, double y2b,
                                     double p, double *y, double *x, int mode) {
  double w1, w2;
  bool ok1, ok2;
  if (mode == 1) {
    ok1 = Evaluate_Segment(*x, x1a, x1b, y1a, y1b, &w1);
    ok2 = ok1 && Evaluate_Segment(*x, x2a, x2b, y2a, y2b, &w2);
  } else {
    ok1 = Evaluate_Segment(*y, y1a, y1b, x1a, x1b, &w1);
    ok2 = ok1 && Evaluate_Segment(*y, y2a, y2b, x2a, x2b, &w2);
  }
  if (!ok2) return 0;
  double *out = mode == 1 ? y : x;
  double dp = p2 - p1;
  if (std::fabs(dp) >= Eps) {
    *out = w1 + (w2 - w1) * (p - p1) / dp;
  } else if (std::fabs(p - p1) < Eps) {
    *out = (w1 + w2) / 2.0;
  } else if (std::fabs(w2 - w1) < Eps) {
    *out = w1 + (p - p1);
  } else {
    *out = 0.0;
    return 0;
  }
  return (p - p1) * (p2 - p) >= -1e-4 * std::fabs(*out) ? 1 : 0;
}

double Integrate_Simpson(double a, double b, int n, const double *f) {
  if (a == b || n < 2 || !f) return 0.0;
  if (n == 2) return (b - a) * (f[0] + f[1]) / 2.0;
  int m = (n - 1) & ~1;
  double h = (b - a) / m;
  double sum = f[0] + f[m];
  for (int i = 1; i < m; ++i) sum += (i % 2 ? 4.0 : 2.0) * f[i];
  return h / 3.0 * sum;
}

int Solve_Quadratic(double p, double q, double *x1, double *x2) {
  double d = p * p / 4.0 - q;
  if (d < 0.0) {
    *x1 = *x2 = 0.0;
    return 1;
  }
  double r = std::sqrt(d);
  *x1 = -p / 2.0 + r;
  *x2 = -p / 2.0 - r;
  return 0;
}

double Round_To_Step(double value, double step) {
  double c = step == 0.0 ? 1.0 : 1.0 / step;
  double sign = value < 0.0 ? -1.0 : 1.0;
  return sign * std::trunc(std::fabs(value) * c + 0.5555555555555556) / c;
}

int Sign_With_Tolerance(double v) {
  if (v < -Eps) return -1;
  if (v > Eps) return 1;
  return 0;
}
