// Closed-form section values of rectangles, circles and parametric shapes.
#include "orvantextr/profil.h"

#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;

// A rectangular plate: width w along y, height t along z, centre (y, z).
struct Plate {
  double w, t, y, z;
};

// The centre (yc, zc) is measured from the middle of the enclosing h by b rectangle, while iy (the
// integral of z²), iz (of y²) and iyz (of y·z) refer to axes through that centre.
struct Plate_Sums {
  double a, yc, zc, iy, iz, iyz;
};

// Quotient that stays 0 where the divisor is 0 (a shape without extent).
double Safe_Div(double num, double den) {
  return den != 0.0 ? num / den : 0.0;
}

// Two passes are needed because the second moments are taken about a centroid that is known only
// after the first. Plates must not overlap, since shared area would count twice. With no area the
// centre stays at 0 instead of becoming NaN.
void Sum_Plates(const Plate *plates, int n, Plate_Sums *s) {
  double a = 0.0, sy = 0.0, sz = 0.0;
  for (int i = 0; i < n; ++i) {
    double ai = plates[i].w * plates[i].t;
    a += ai;
    sy += ai * plates[i].y;
    sz += ai * plates[i].z;
  }
  s->a = a;
  s->yc = a != 0.0 ? sy / a : 0.0;
  s->zc = a != 0.0 ? sz / a : 0.0;
  s->iy = s->iz = s->iyz = 0.0;
  for (int i = 0; i < n; ++i) {
    const Plate &p = plates[i];
    double ai = p.w * p.t, dy = p.y - s->yc, dz = p.z - s->zc;
    // Each plate adds its own second moment and its area times the squared distance to the common
    // centroid. iyz has only the distance part, because a plate parallel to the axes has no
    // product moment of its own.
    s->iy += p.w * p.t * p.t * p.t / 12.0 + ai * dz * dz;
    s->iz += p.t * p.w * p.w * p.w / 12.0 + ai * dy * dy;
    s->iyz += ai * dy * dz;
  }
}

// Principal values of an unsymmetric shape, the moduli from its corner points.
void Set_Principal_Values(const Plate_Sums &s, const double (*corners)[2], int n, double *v) {
  double alpha = 0.0, i1 = s.iy, i2 = s.iz;
  // The relative threshold keeps rounding noise in iyz from turning the axes: with iy equal to iz,
  // even a tiny iyz would make atan2 answer 45 degrees.
  if (std::fabs(s.iyz) > 1e-6 * (std::fabs(s.iy) + std::fabs(s.iz))) {
    alpha = 0.5 * std::atan2(-2.0 * s.iyz, s.iy - s.iz);
    double mean = 0.5 * (s.iy + s.iz);
    double r = 0.5 * std::sqrt((s.iy - s.iz) * (s.iy - s.iz) + 4.0 * s.iyz * s.iyz);
    i1 = mean + r;
    i2 = mean - r;
    // Keeps alpha within 45 degrees of the y axis, so i1 belongs to the axis nearest y and is not
    // necessarily the larger value. For iy = 100, iz = 500, iyz = 150, atan2 gives alpha = -71.6
    // degrees with i1 = 550 and i2 = 50; the swap turns this into 18.4 degrees with i1 = 50 and i2
    // = 550. Angle and moments must change together.
    if (std::fabs(alpha) > kPi / 4.0) {
      double tmp = i1;
      i1 = i2;
      i2 = tmp;
      alpha += alpha > 0.0 ? -kPi / 2.0 : kPi / 2.0;
    }
  }
  double c = std::cos(alpha), sn = std::sin(alpha);
  double umax = 0.0, umin = 0.0, vmax = 0.0, vmin = 0.0;
  for (int k = 0; k < n; ++k) {
    double dy = corners[k][0] - s.yc, dz = corners[k][1] - s.zc;
    // Corner coordinates in the turned system: u along the first principal axis, w across it. The
    // first corner seeds all four extremes.
    double u = dy * c + dz * sn, w = -dy * sn + dz * c;
    if (k == 0 || u > umax) umax = u;
    if (k == 0 || u < umin) umin = u;
    if (k == 0 || w > vmax) vmax = w;
    if (k == 0 || w < vmin) vmin = w;
  }
  v[6] = alpha;
  v[7] = i1;
  v[8] = i2;
  // i1 goes with the distances across its axis and i2 with those along it. The minima are negative
  // for a real shape, so v[10] and v[12] are negative moduli.
  v[9] = Safe_Div(i1, vmax);
  v[10] = Safe_Div(i1, vmin);
  v[11] = Safe_Div(i2, umax);
  v[12] = Safe_Div(i2, umin);
}

// Holds only where iyz vanishes, so the principal axes stay parallel to y and z. The edge
// distances run from the centroid: a T with h = b = 10 and tw = tf = 1 has zc = -2.13, so v[9]
// divides by 7.13 and v[10] by -2.87.
void Set_Symmetric_Values(const Plate_Sums &s, double h, double b, double *v) {
  v[6] = 0.0;
  v[7] = s.iy;
  v[8] = s.iz;
  v[9] = Safe_Div(s.iy, h / 2.0 - s.zc);
  v[10] = Safe_Div(s.iy, -h / 2.0 - s.zc);
  v[11] = Safe_Div(s.iz, b / 2.0 - s.yc);
  v[12] = Safe_Div(s.iz, -b / 2.0 - s.yc);
}

// Fills every value except v[5], which belongs to Calc_Torsion. f[0] to f[3] are read for each
// code, and six floats are needed for Q22, where the slots after the height have another meaning.
void Calc_Geometry(int code, const float *f, double *v) {
  double h = f[0], b = f[1], tw = f[2], tf = f[3];
  Plate p[3];
  Plate_Sums s = {}; // a code of no shape below gives a section of nothing
  v[0] = f[1];
  v[1] = f[0];
  switch (code) {
  case PARAMETRIC_SHAPE_I:
    p[0] = {b, tf, 0.0, -(h - tf) / 2.0};
    p[1] = {b, tf, 0.0, (h - tf) / 2.0};
    p[2] = {tw, h - 2.0 * tf, 0.0, 0.0};
    Sum_Plates(p, 3, &s);
    Set_Symmetric_Values(s, h, b, v);
    break;
  case PARAMETRIC_SHAPE_T:
    p[0] = {b, tf, 0.0, -(h - tf) / 2.0};
    // The web is shortened by the flange thickness and its centre moved by tf / 2, so the two
    // plates meet without overlapping.
    p[1] = {tw, h - tf, 0.0, tf / 2.0};
    Sum_Plates(p, 2, &s);
    Set_Symmetric_Values(s, h, b, v);
    break;
  case PARAMETRIC_SHAPE_CHANNEL:
    p[0] = {b, tf, 0.0, -(h - tf) / 2.0};
    p[1] = {b, tf, 0.0, (h - tf) / 2.0};
    p[2] = {tw, h - 2.0 * tf, (b - tw) / 2.0, 0.0};
    Sum_Plates(p, 3, &s);
    Set_Symmetric_Values(s, h, b, v);
    break;
  case PARAMETRIC_SHAPE_ANGLE: {
    p[0] = {tw, h, -(b - tw) / 2.0, 0.0};
    p[1] = {b - tw, tf, tw / 2.0, (h - tf) / 2.0};
    Sum_Plates(p, 2, &s);
    // The outline's corners must match the plates above, as the moduli depend on the farthest of
    // them.
    const double c[6][2] = {{-b / 2, -h / 2},    {-b / 2 + tw, -h / 2}, {-b / 2 + tw, h / 2 - tf},
                            {b / 2, h / 2 - tf}, {b / 2, h / 2},        {-b / 2, h / 2}};
    Set_Principal_Values(s, c, 6, v);
    break;
  }
  case PARAMETRIC_SHAPE_Z: {
    // Each flange reaches from its outer tip across the full web thickness. With b = 11 and tw = 1
    // it is 6 wide, from -5.5 to 0.5, which gives the centre -2.5 = -(b - tw) / 4.
    double wf = (b + tw) / 2.0;
    p[0] = {wf, tf, -(b - tw) / 4.0, -(h - tf) / 2.0};
    p[1] = {wf, tf, (b - tw) / 4.0, (h - tf) / 2.0};
    p[2] = {tw, h - 2.0 * tf, 0.0, 0.0};
    Sum_Plates(p, 3, &s);
    const double c[8][2] = {{-b / 2, -h / 2},       {tw / 2, -h / 2},     {tw / 2, h / 2 - tf},
                            {b / 2, h / 2 - tf},    {b / 2, h / 2},       {-tw / 2, h / 2},
                            {-tw / 2, -h / 2 + tf}, {-b / 2, -h / 2 + tf}};
    Set_Principal_Values(s, c, 8, v);
    break;
  }
  case PARAMETRIC_SHAPE_RHS: {
    double hi = h - 2.0 * tf, bi = b - 2.0 * tw;
    // Outer rectangle minus the hollow; both share one centre, so no centroid shift is needed.
    s.a = h * b - hi * bi;
    s.yc = s.zc = 0.0;
    s.iy = (b * h * h * h - bi * hi * hi * hi) / 12.0;
    s.iz = (h * b * b * b - hi * bi * bi * bi) / 12.0;
    Set_Symmetric_Values(s, h, b, v);
    break;
  }
  case PARAMETRIC_SHAPE_CHS: {
    double d = f[0], t = f[2];
    double ro2 = d * d / 4.0, ri2 = (d - 2.0 * t) * (d - 2.0 * t) / 4.0;
    s.a = kPi * (ro2 - ri2);
    s.yc = s.zc = 0.0;
    // Same as pi / 4 · (ro⁴ - ri⁴), since the area already holds the factor ro² - ri². For d = 10,
    // t = 1 this is 9 pi · 41 / 4 = 92.25 pi.
    s.iy = s.iz = s.a * (ro2 + ri2) / 4.0;
    v[6] = 0.0;
    v[7] = v[8] = s.iy;
    v[9] = v[11] = Safe_Div(2.0 * s.iy, d);
    v[10] = v[12] = -v[9];
    break;
  }
  case PARAMETRIC_SHAPE_Q22: {
    double ht = f[0], t1 = f[1], t2 = f[2], t3 = f[3], w4 = f[4], w5 = f[5];
    double bmax = w4 > w5 ? w4 : w5;
    p[0] = {w4, t1, 0.0, -(ht - t1) / 2.0};
    p[1] = {w5, t2, 0.0, (ht - t2) / 2.0};
    p[2] = {t3, ht - t1 - t2, 0.0, (t1 - t2) / 2.0};
    Sum_Plates(p, 3, &s);
    s.iz = (t3 * t3 * p[2].w * p[2].t + w5 * w5 * w5 * t2 + w4 * w4 * w4 * t1) / 12.0;
    // Replaces the width set at the top, because f[1] is a flange thickness here; the wider flange
    // also sets the edge distance for v[11] and v[12].
    v[0] = bmax;
    v[6] = 0.0;
    v[7] = s.iy;
    v[8] = s.iz;
    v[9] = Safe_Div(s.iy, ht / 2.0 - s.zc);
    v[10] = Safe_Div(s.iy, -ht / 2.0 - s.zc);
    v[11] = Safe_Div(s.iz, bmax / 2.0);
    v[12] = -v[11];
    break;
  }
  }
  v[2] = s.a;
  v[3] = s.yc;
  v[4] = s.zc;
}

// Torsion constant of an open shape with a fillet term alpha * D^4 per joint.
double Calc_Open_Torsion(int code, const float *f) {
  double h = f[0], b = f[1], tw = f[2], tf = f[3];
  double tmin = tw < tf ? tw : tf, tmax = tw < tf ? tf : tw;
  double ratio = Safe_Div(tmin, tmax);
  double alpha, d;
  if (code == PARAMETRIC_SHAPE_I || code == PARAMETRIC_SHAPE_T) {
    alpha = 0.145 * ratio;
    // Diameter of the circle that touches the flange's outer face and passes through both sharp
    // corners between web and flange; tw = tf = 1 gives 1.25.
    d = Safe_Div(tw * tw / 4.0 + tf * tf, tf);
  } else {
    alpha = 0.076 * ratio;
    // The same for an L-shaped corner: the circle touches both outer faces and passes through the
    // inner corner; tw = tf = 1 gives 1.17.
    d = 2.0 * (tw + tf - std::sqrt(2.0 * tw * tf));
  }
  double d4 = d * d * d * d, tw3 = tw * tw * tw, tf3 = tf * tf * tf;
  switch (code) {
  case PARAMETRIC_SHAPE_I:
    // Each wall counts as length · t³ / 3, shortened by 0.315 t per free end. The flanges here
    // have two free ends, hence 0.63, while those of the channel and Z have one.
    return 2.0 * alpha * d4 + (2.0 * (b - 0.63 * tf) * tf3 + (h - 2.0 * tf) * tw3) / 3.0;
  case PARAMETRIC_SHAPE_T:
    return alpha * d4 + ((h - tf - 0.315 * tw) * tw3 + (b - 0.63 * tf) * tf3) / 3.0;
  case PARAMETRIC_SHAPE_CHANNEL:
    return 2.0 * alpha * d4 + (2.0 * (b - 0.315 * tf) * tf3 + (h - 2.0 * tf) * tw3) / 3.0;
  case PARAMETRIC_SHAPE_ANGLE:
    return alpha * d4 + ((h - tf - 0.315 * tw) * tw3 + (b - 0.315 * tf) * tf3) / 3.0;
  default: // Z
    return 2.0 * alpha * d4 +
           (2.0 * ((b + tw) / 2.0 - 0.315 * tf) * tf3 + (h - 2.0 * tf) * tw3) / 3.0;
  }
}

// Fillet term of one flange of the Q22 shape joining a web of thickness tw.
double Q22_Fillet_Term(double tf, double tw) {
  // A missing flange has no joint; without this the division by tf below would fail.
  if (tf == 0.0) return 0.0;
  double tmin = tf < tw ? tf : tw, tmax = tf < tw ? tw : tf;
  double d = (tw * tw / 4.0 + tf * tf) / tf;
  return 0.145 * Safe_Div(tmin, tmax) * d * d * d * d;
}

double Calc_Torsion(int code, const float *f) {
  switch (code) {
  case PARAMETRIC_SHAPE_RHS: {
    // Closed thin-walled formula, four times the squared midline area over the sum of length /
    // thickness. For h = b = 11 and walls of 1: den = 20, q = 100, result 1000.
    double den = f[3] * (f[0] - f[3]) + f[2] * (f[1] - f[2]);
    double q = (f[0] - f[3]) * (f[1] - f[2]);
    return Safe_Div(2.0 * f[2] * f[3] * q * q, den);
  }
  case PARAMETRIC_SHAPE_CHS: {
    double d = f[0], t = f[2];
    double ro2 = d * d / 4.0, ri2 = (d - 2.0 * t) * (d - 2.0 * t) / 4.0;
    return (ro2 * ro2 - ri2 * ri2) * kPi / 2.0;
  }
  case PARAMETRIC_SHAPE_Q22: {
    double f0 = f[0], f1 = f[1], f2 = f[2], f3 = f[3], f4 = f[4], f5 = f[5];
    return (f3 * f3 * f3 * (f0 - f2 - f1) + (f4 - 0.63 * f1) * f1 * f1 * f1 +
            f2 * f2 * f2 * (f5 - 0.63 * f2)) /
               3.0 +
           Q22_Fillet_Term(f1, f3) + Q22_Fillet_Term(f2, f3);
  }
  default:
    return Calc_Open_Torsion(code, f);
  }
}

} // namespace

// Returns the torsion modulus, the torque over the largest shear stress, and stores the torsion
// constant in it unless that is null. Sides that are not positive, NaN included, give 0 for both.
double Calc_Rectangle_Torsion(double a, double b, double *it) {
  if (it) *it = 0.0;
  if (!(a > 0.0) || !(b > 0.0)) return 0.0;
  // The series needs a as the shorter side; then b / a is at least 1 and the terms fall quickly,
  // so the loop ends at n = 11. A unit square gives a constant of about 0.141 and a modulus of
  // about 0.208.
  if (a > b) {
    double tmp = a;
    a = b;
    b = tmp;
  }
  double s1 = 0.0, s2 = 0.0;
  for (int n = 1; n <= 29; n += 2) {
    double x = n * kPi * b / (2.0 * a);
    double n2 = double(n) * n;
    double t1 = std::tanh(x) / (n2 * n2 * n);
    // cosh overflows to infinity for long rectangles, which gives the term 0.
    double t2 = 1.0 / (n2 * std::cosh(x));
    s1 += t1;
    s2 += t2;
    if (t1 < 1e-5 && t2 < 1e-5) break;
  }
  const double pi5 = kPi * kPi * kPi * kPi * kPi;
  double torsion = (1.0 - (192.0 / pi5) * (a / b) * s1) * a * a * a * b / 3.0;
  if (it) *it = torsion;
  return (torsion / a) / (1.0 - (8.0 / (kPi * kPi)) * s2);
}

int Calc_Simple_Section_Values(int type, const float *dims, double *out, int count) {
  if (!out || count <= 0) return 0;
  // Bounds the copy to the local array; a smaller count gets just the leading values. A null dims
  // or an unknown type leaves them all 0.
  if (count > SIMPLE_SECTION_VALUE_COUNT) count = SIMPLE_SECTION_VALUE_COUNT;
  double s[SIMPLE_SECTION_VALUE_COUNT] = {};
  if (dims && type == SIMPLE_SECTION_RECTANGLE) {
    double b = dims[0], h = dims[1];
    double a = b * h, iy = b * h * h * h / 12.0, iz = h * b * b * b / 12.0, it = 0.0;
    s[0] = a;
    s[1] = Calc_Rectangle_Torsion(b, h, &it);
    s[2] = Safe_Div(iy, h / 2.0);
    s[3] = -s[2];
    s[4] = Safe_Div(iz, b / 2.0);
    s[5] = -s[4];
    // Area over the ratio of peak to mean shear stress, 1.5 for a rectangle. The circle below uses
    // 4/3 when solid (0.75) and the thin-ring value 2 (0.5) for any hole.
    s[6] = s[7] = 2.0 / 3.0 * a;
    s[8] = iy;
    s[9] = iz;
    s[10] = it;
    s[12] = h / 2.0;
    s[13] = -b / 2.0;
    s[14] = b / 2.0;
    s[16] = h;
  } else if (dims && type == SIMPLE_SECTION_CIRCLE) {
    double d = dims[0], r = d / 2.0, ri = dims[1] / 2.0;
    double i = kPi / 4.0 * (r * r * r * r - ri * ri * ri * ri);
    double a = kPi * (r * r - ri * ri);
    s[0] = a;
    s[1] = Safe_Div(2.0 * i, r);
    s[2] = s[4] = Safe_Div(i, r);
    s[3] = s[5] = -s[2];
    s[6] = s[7] = (ri > 0.0 ? 0.5 : 0.75) * a;
    s[8] = s[9] = i;
    s[10] = 2.0 * i;
    s[12] = r;
    s[13] = -r;
    s[14] = r;
    s[16] = d;
  }
  std::memcpy(out, s, sizeof(double) * count);
  return 0;
}

int Calc_Parametric_Section_Values(int code, const float *dims, int32_t wanted,
                                   Parametric_Section_Record *record) {
  if (!record) return 0;
  // Cleared before the other checks, so a rejected call leaves flags at 0 and no stale values.
  std::memset(record, 0, sizeof(*record));
  if (!dims) return 0;
  if (!((code >= PARAMETRIC_SHAPE_I && code <= PARAMETRIC_SHAPE_CHS) ||
        code == PARAMETRIC_SHAPE_Q22))
    return 0;
  // The two requests are independent and fill separate values; flags record which were computed,
  // so a 0 in the record can be told from a value not asked for.
  if (wanted & PARAMETRIC_GEOMETRY) {
    Calc_Geometry(code, dims, record->values);
    record->flags |= PARAMETRIC_GEOMETRY;
  }
  if (wanted & PARAMETRIC_TORSION) {
    record->values[5] = Calc_Torsion(code, dims);
    record->flags |= PARAMETRIC_TORSION;
  }
  return 1;
}
