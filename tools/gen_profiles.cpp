// Writes the environment's profile files PROFIL and ProfilData.bin into the
// given folder. Only the dimensions of the sections are held (profile_tables.h);
// every section value is computed here from the exact outline with its
// fillets, and the torsion and warping constants by the handbook formulas.
#include "profile_tables.h"

#include "orvantextr/tube_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static const double Pi = 3.14159265358979323846;

// Shape codes of the catalogue and their letters (the fourth character of the
// PROFIL code).
enum { SHAPE_D = 0, SHAPE_U = 1, SHAPE_T = 2, SHAPE_L = 3, SHAPE_R = 4, SHAPE_K = 5 };
static const char Shape_Letters[] = "DUTLRK";

static const int CATALOGUE_RECORD = 200;
static const int CATALOGUE_NAME_AREA = 39;
static const int CATALOGUE_VALUES = 39;
static const int PROFIL_RECORD = 160;
static const int PROFIL_NAME_CHARS = 15;
static const int PROFIL_VALUES = 35;
static const int PROFIL_MAX_RECORDS = 2364;

struct Pt {
  double y, z;
};

// A corner of a sharp outline and the radius by which it is rounded.
struct Corner {
  double y, z, r;
};

// One closed ring of an outline; holes are subtracted.
struct Ring {
  std::vector<Pt> pts;
  int hole;
};

// Area integrals of an outline about the origin.
struct Area_Moments {
  double a, sy, sz, yy, zz, yz;
};

// Section values of an outline (mm), y to the right and z downwards.
struct Section_Props {
  double area, yc, zc, ymin, ymax, zmin, zmax;
  double iy, iz, iyz;           // about the centroid, y horizontal
  double alpha, ixi, ieta;      // principal axes
  double wxi_pos, wxi_neg;      // I_xi over the largest distance below / above
  double weta_pos, weta_neg;    // I_eta over the largest distance right / left
  double wply, wplz, perimeter; // plastic moduli about the horizontal and vertical axis
};

// One record of both files.
struct Profile_Out {
  std::string first;  // catalogue designation
  std::string profil; // PROFIL name (upper case, no blanks)
  int shape;
  float v[CATALOGUE_VALUES];
};

// Replaces every corner with r > 0 by a circular arc tangent to both edges.
static std::vector<Pt> Round_Corners(const std::vector<Corner> &c) {
  std::vector<Pt> out;
  size_t n = c.size();
  for (size_t i = 0; i < n; i++) {
    const Corner &v = c[i];
    if (v.r <= 0.0) {
      out.push_back({v.y, v.z});
      continue;
    }
    const Corner &p = c[(i + n - 1) % n];
    const Corner &q = c[(i + 1) % n];
    double u1y = p.y - v.y, u1z = p.z - v.z, u2y = q.y - v.y, u2z = q.z - v.z;
    double l1 = std::hypot(u1y, u1z), l2 = std::hypot(u2y, u2z);
    u1y /= l1, u1z /= l1, u2y /= l2, u2z /= l2;
    double cosang = std::max(-1.0, std::min(1.0, u1y * u2y + u1z * u2z));
    double half = std::acos(cosang) / 2.0;
    double d = v.r / std::tan(half);
    double by = u1y + u2y, bz = u1z + u2z, bl = std::hypot(by, bz);
    double cy = v.y + by / bl * v.r / std::sin(half), cz = v.z + bz / bl * v.r / std::sin(half);
    double a0 = std::atan2(v.z + u1z * d - cz, v.y + u1y * d - cy);
    double a1 = std::atan2(v.z + u2z * d - cz, v.y + u2y * d - cy);
    double sweep = a1 - a0;
    while (sweep > Pi) sweep -= 2 * Pi;
    while (sweep < -Pi) sweep += 2 * Pi;
    const int steps = 64;
    for (int k = 0; k <= steps; k++) {
      double a = a0 + sweep * k / steps;
      out.push_back({cy + v.r * std::cos(a), cz + v.r * std::sin(a)});
    }
  }
  return out;
}

static Area_Moments Ring_Moments(const std::vector<Pt> &p) {
  Area_Moments m = {0, 0, 0, 0, 0, 0};
  size_t n = p.size();
  for (size_t i = 0; i < n; i++) {
    const Pt &a = p[i], &b = p[(i + 1) % n];
    double cr = a.y * b.z - b.y * a.z;
    m.a += cr / 2;
    m.sy += (a.y + b.y) * cr / 6;
    m.sz += (a.z + b.z) * cr / 6;
    m.yy += (a.y * a.y + a.y * b.y + b.y * b.y) * cr / 12;
    m.zz += (a.z * a.z + a.z * b.z + b.z * b.z) * cr / 12;
    m.yz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * cr / 24;
  }
  return m;
}

// Sum over the rings, each taken with positive orientation, holes subtracted.
static Area_Moments Outline_Moments(const std::vector<Ring> &rings) {
  Area_Moments s = {0, 0, 0, 0, 0, 0};
  for (const Ring &r : rings) {
    Area_Moments m = Ring_Moments(r.pts);
    double f = (m.a < 0 ? -1.0 : 1.0) * (r.hole ? -1.0 : 1.0);
    s.a += f * m.a, s.sy += f * m.sy, s.sz += f * m.sz;
    s.yy += f * m.yy, s.zz += f * m.zz, s.yz += f * m.yz;
  }
  return s;
}

// The part of a ring with coordinate (z for axis 1, y for axis 0) at least c.
static std::vector<Pt> Clip_Ring(const std::vector<Pt> &p, int axis, double c) {
  std::vector<Pt> out;
  size_t n = p.size();
  for (size_t i = 0; i < n; i++) {
    const Pt &a = p[i], &b = p[(i + 1) % n];
    double va = axis ? a.z : a.y, vb = axis ? b.z : b.y;
    bool ina = va >= c, inb = vb >= c;
    if (ina) out.push_back(a);
    if (ina != inb) {
      double t = (c - va) / (vb - va);
      out.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    }
  }
  return out;
}

static std::vector<Ring> Clip_Outline(const std::vector<Ring> &rings, int axis, double c) {
  std::vector<Ring> out;
  for (const Ring &r : rings) {
    std::vector<Pt> p = Clip_Ring(r.pts, axis, c);
    if (p.size() >= 3) out.push_back({p, r.hole});
  }
  return out;
}

// Plastic modulus about the line (axis 1: horizontal, 0: vertical) that
// halves the area.
static double Plastic_Modulus(const std::vector<Ring> &rings, int axis, double lo, double hi) {
  Area_Moments all = Outline_Moments(rings);
  for (int it = 0; it < 100; it++) {
    double mid = (lo + hi) / 2;
    if (Outline_Moments(Clip_Outline(rings, axis, mid)).a > all.a / 2)
      lo = mid;
    else
      hi = mid;
  }
  double c = (lo + hi) / 2;
  Area_Moments up = Outline_Moments(Clip_Outline(rings, axis, c));
  double s_all = axis ? all.sz : all.sy, s_up = axis ? up.sz : up.sy;
  return (s_up - c * up.a) + (c * (all.a - up.a) - (s_all - s_up));
}

static Section_Props Calc_Props(const std::vector<Ring> &rings, int symmetric) {
  Section_Props p;
  memset(&p, 0, sizeof(p));
  Area_Moments m = Outline_Moments(rings);
  p.area = m.a;
  p.yc = m.sy / m.a;
  p.zc = m.sz / m.a;
  p.iy = m.zz - m.a * p.zc * p.zc;
  p.iz = m.yy - m.a * p.yc * p.yc;
  p.iyz = m.yz - m.a * p.yc * p.zc;
  p.ymin = p.zmin = 1e30;
  p.ymax = p.zmax = -1e30;
  for (const Ring &r : rings)
    for (const Pt &q : r.pts) {
      p.ymin = std::min(p.ymin, q.y), p.ymax = std::max(p.ymax, q.y);
      p.zmin = std::min(p.zmin, q.z), p.zmax = std::max(p.zmax, q.z);
    }
  if (symmetric || std::fabs(p.iyz) <= 1e-9 * (p.iy + p.iz)) {
    p.alpha = 0;
    p.iyz = 0;
    p.ixi = p.iy;
    p.ieta = p.iz;
  } else {
    p.alpha = 0.5 * std::atan2(-2 * p.iyz, p.iy - p.iz);
    double mean = (p.iy + p.iz) / 2, rad = 0.5 * std::hypot(p.iy - p.iz, 2 * p.iyz);
    p.ixi = mean + rad;
    p.ieta = mean - rad;
  }
  double ca = std::cos(p.alpha), sa = std::sin(p.alpha);
  double eta_lo = 0, eta_hi = 0, xi_lo = 0, xi_hi = 0;
  for (const Ring &r : rings) {
    if (r.hole) continue;
    for (const Pt &q : r.pts) {
      double dy = q.y - p.yc, dz = q.z - p.zc;
      double eta = -dy * sa + dz * ca, xi = dy * ca + dz * sa;
      eta_lo = std::min(eta_lo, eta), eta_hi = std::max(eta_hi, eta);
      xi_lo = std::min(xi_lo, xi), xi_hi = std::max(xi_hi, xi);
    }
    size_t n = r.pts.size();
    for (size_t i = 0; i < n; i++)
      p.perimeter +=
          std::hypot(r.pts[(i + 1) % n].y - r.pts[i].y, r.pts[(i + 1) % n].z - r.pts[i].z);
  }
  p.wxi_pos = p.ixi / eta_hi;
  p.wxi_neg = p.ixi / -eta_lo;
  p.weta_pos = p.ieta / xi_hi;
  p.weta_neg = p.ieta / -xi_lo;
  p.wply = Plastic_Modulus(rings, 1, p.zmin, p.zmax);
  p.wplz = Plastic_Modulus(rings, 0, p.ymin, p.ymax);
  return p;
}

// Fills the values that every shape has in common; lengths in mm, the
// catalogue wants cm (radii of gyration in mm, read back times 0.1).
static void Fill_Common(Profile_Out &o, const Section_Props &p, double h, double b, double tw,
                        double tf) {
  for (float &x : o.v) x = 0.0f;
  o.v[0] = static_cast<float>(h / 10);
  o.v[1] = static_cast<float>(b / 10);
  o.v[2] = static_cast<float>(tw / 10);
  o.v[3] = static_cast<float>(tf / 10);
  o.v[4] = static_cast<float>(p.area / 100);
  o.v[5] = static_cast<float>(p.area * 7850e-6);     // mass, kg/m
  o.v[6] = static_cast<float>((p.zmax - p.zc) / 10); // centroid above the bottom edge
  o.v[7] = static_cast<float>((p.ymax - p.yc) / 10); // centroid from the web / leg back
  o.v[8] = static_cast<float>(std::tan(p.alpha));
  o.v[10] = static_cast<float>(p.iy / 1e4);
  o.v[11] = static_cast<float>(p.iz / 1e4);
  o.v[12] = static_cast<float>(std::sqrt(p.iy / p.area));
  o.v[13] = static_cast<float>(std::sqrt(p.iz / p.area));
  o.v[14] = static_cast<float>(p.ixi / 1e4);
  o.v[15] = static_cast<float>(p.wxi_neg / 1e3);
  o.v[16] = static_cast<float>(p.wxi_pos / 1e3);
  // The plastic moduli are read at both neighbouring positions.
  o.v[17] = o.v[18] = static_cast<float>(p.wply / 1e3);
  o.v[19] = static_cast<float>(p.ieta / 1e4);
  o.v[20] = static_cast<float>(p.weta_neg / 1e3);
  o.v[21] = static_cast<float>(p.weta_pos / 1e3);
  o.v[22] = o.v[23] = static_cast<float>(p.wplz / 1e3);
  o.v[31] = static_cast<float>(p.perimeter / 1000); // surface, m²/m
}

static void Set_Constants(Profile_Out &o, double it, double iw, double r1, double r2, double avz,
                          double avy) {
  o.v[24] = static_cast<float>(it / 1e4);
  o.v[25] = static_cast<float>(iw / 1e6);
  o.v[26] = static_cast<float>(r1 / 10);
  o.v[27] = static_cast<float>(r2 / 10);
  o.v[29] = static_cast<float>(avz / 100);
  o.v[30] = static_cast<float>(avy / 100);
}

// Torsion constant of a rolled I section with two flange-web junctions.
static double I_Torsion(double h, double b, double tw, double tf, double r) {
  double d = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
  double a = tw / tf * (0.145 + 0.1 * r / tf);
  return 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
         2 * a * std::pow(d, 4);
}

// Corner junction of two plates with a root fillet r (angles, channels).
static double L_Junction(double t1, double t2, double r) {
  double a = 0.07 * std::min(t1, t2) / std::max(t1, t2);
  double d = 2 * ((3 * r + t1 + t2) - std::sqrt(2 * (2 * r + t1) * (2 * r + t2)));
  return a * std::pow(d, 4);
}

static std::string Fmt(double x) {
  char buf[32];
  snprintf(buf, sizeof(buf), "%g", x);
  return buf;
}

static std::vector<Ring> I_Outline(double h, double b, double tw, double tf, double r) {
  double yl = (b - tw) / 2, yr = (b + tw) / 2;
  std::vector<Corner> c = {{0, 0, 0},       {b, 0, 0},       {b, tf, 0},  {yr, tf, r},
                           {yr, h - tf, r}, {b, h - tf, 0},  {b, h, 0},   {0, h, 0},
                           {0, h - tf, 0},  {yl, h - tf, r}, {yl, tf, r}, {0, tf, 0}};
  return {{Round_Corners(c), 0}};
}

static void Add_I_Section(std::vector<Profile_Out> &out, const I_Section_Dims &d) {
  Profile_Out o;
  o.first = o.profil = d.name;
  o.shape = SHAPE_D;
  Section_Props p = Calc_Props(I_Outline(d.h, d.b, d.tw, d.tf, d.r), 1);
  Fill_Common(o, p, d.h, d.b, d.tw, d.tf);
  double it = I_Torsion(d.h, d.b, d.tw, d.tf, d.r);
  double iw = d.tf * std::pow(d.b, 3) * (d.h - d.tf) * (d.h - d.tf) / 24;
  double avz = p.area - 2 * d.b * d.tf + (d.tw + 2 * d.r) * d.tf;
  Set_Constants(o, it, iw, d.r, 0, avz, 2 * d.b * d.tf);
  out.push_back(o);
}

// T section cut from an I section at mid-height: flange on top.
static void Add_Half_I_Section(std::vector<Profile_Out> &out, const I_Section_Dims &d) {
  double h = d.h / 2, b = d.b, tw = d.tw, tf = d.tf, r = d.r;
  double yl = (b - tw) / 2, yr = (b + tw) / 2;
  std::vector<Corner> c = {{0, 0, 0},  {b, 0, 0},  {b, tf, 0},  {yr, tf, r},
                           {yr, h, 0}, {yl, h, 0}, {yl, tf, r}, {0, tf, 0}};
  Profile_Out o;
  o.first = std::string("\xAB ") + d.name;
  o.profil = std::string("1/2") + d.name;
  o.shape = SHAPE_T;
  Section_Props p = Calc_Props({{Round_Corners(c), 0}}, 1);
  Fill_Common(o, p, h, b, tw, tf);
  double dj = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
  double it = (b - 0.63 * tf) * tf * tf * tf / 3 + (h - tf - 0.315 * tw) * tw * tw * tw / 3 +
              tw / tf * (0.145 + 0.1 * r / tf) * std::pow(dj, 4);
  double iw = std::pow(tf * b, 3) / 144 + std::pow(tw * (h - tf / 2), 3) / 36;
  double avz = p.area - b * tf + (tw + 2 * r) * tf / 2;
  Set_Constants(o, it, iw, r, 0, avz, b * tf);
  out.push_back(o);
}

// Channel with the web on the right and the flange tips at y = 0; the inner
// flange faces slope by s (thicker towards the web), the nominal flange
// thickness lies at half the flange width.
static void Add_Channel(std::vector<Profile_Out> &out, const Channel_Dims &d) {
  double h = d.h, b = d.b, tw = d.tw, tf = d.tf, s = d.slope / 100;
  auto inner = [&](double y) { return tf + s * (y - b / 2); };
  double zt = inner(0), zw = inner(b - tw);
  std::vector<Corner> c = {{0, 0, 0},          {b, 0, 0},         {b, h, 0},
                           {0, h, 0},          {0, h - zt, d.r2}, {b - tw, h - zw, d.r1},
                           {b - tw, zw, d.r1}, {0, zt, d.r2}};
  Profile_Out o;
  o.first = o.profil = d.name;
  o.shape = SHAPE_U;
  Section_Props p = Calc_Props({{Round_Corners(c), 0}}, 1);
  Fill_Common(o, p, h, b, tw, tf);

  // Thin-walled model on the centre lines: flanges from the tip (u = 0) to the
  // web centre line (u = L) at the distance hm, thickness t(u).
  double len = b - tw / 2, hm = h - tf;
  auto t_at = [&](double u) { return tf + s * (u - b / 2); };
  const int n = 4000;
  double du = len / n, flange_t = 0, flange_m = 0, flange_t3 = 0;
  for (int i = 0; i < n; i++) {
    double u = (i + 0.5) * du, t = t_at(u);
    flange_t += t * du;
    flange_m += (len - u) * t * du;
    flange_t3 += t * t * t * du;
  }
  double iy_thin = tw * hm * hm * hm / 12 + 2 * flange_t * hm * hm / 4;
  double e = hm * hm / (2 * iy_thin) * flange_m; // shear centre behind the web centre line
  double iw = 2 * tw * e * e * std::pow(hm / 2, 3) / 3;
  for (int i = 0; i < n; i++) {
    double u = (i + 0.5) * du, w = (hm / 2) * (e - (len - u));
    iw += 2 * w * w * t_at(u) * du;
  }
  // Sloped flanges: the warping constant of the product tables is met by the
  // flange outstands clear of the web (tip to web face) acting with their
  // lever arms to the web centre line, with the shear centre of that model;
  // the strips under the web are left out.
  if (s > 0) {
    double bo = b - tw, dv = bo / n, af = 0, sf = 0, jf = 0;
    for (int i = 0; i < n; i++) {
      double u = (i + 0.5) * dv, t = t_at(u), x = len - u;
      af += t * dv, sf += x * t * dv, jf += x * x * t * dv;
    }
    double ew = hm * hm * sf / (2 * (tw * hm * hm * hm / 12 + af * hm * hm / 2));
    iw = hm * hm / 2 * (jf - ew * sf);
  }
  // Torsion: flanges to the web centre line with the taper and the tip
  // correction, the web strip over the full depth and the two root junctions.
  double ttip = t_at(0);
  double hweb = s > 0 ? h : hm;
  double it = 2 * (flange_t3 / 3 - 0.105 * std::pow(ttip, 4)) + hweb * tw * tw * tw / 3 +
              2 * L_Junction(tw, tf, d.r1);
  o.v[9] = static_cast<float>((o.v[7] * 10 + e - tw / 2) / 10);
  double avz = p.area - 2 * b * tf + (tw + d.r1) * tf;
  Set_Constants(o, it, iw, d.r1, d.r2, avz, 2 * b * tf);
  o.v[37] = static_cast<float>(d.slope);
  out.push_back(o);
}

// Angle with the leg h on the right and the leg b at the bottom.
static void Add_Angle(std::vector<Profile_Out> &out, const Angle_Dims &d) {
  double h = d.h, b = d.b, t = d.t, r1 = d.r1, r2 = d.r1 / 2;
  std::vector<Corner> c = {{b - t, 0, r2}, {b, 0, 0},      {b, h, 0},
                           {0, h, 0},      {0, h - t, r2}, {b - t, h - t, r1}};
  Profile_Out o;
  if (h == b) {
    o.first = "L " + Fmt(h) + " X " + Fmt(t);
    o.profil = "L" + Fmt(h) + "X" + Fmt(t);
  } else {
    o.first = "L " + Fmt(h) + " X " + Fmt(b) + " X " + Fmt(t);
    o.profil = "L" + Fmt(h) + "X" + Fmt(b) + "X" + Fmt(t);
  }
  o.shape = SHAPE_L;
  Section_Props p = Calc_Props({{Round_Corners(c), 0}}, 0);
  Fill_Common(o, p, h, b, t, t);
  // Legs: h with one free end, b - t with one free end, joined at the root.
  auto leg = [](double a, double tt) {
    return a * tt * tt * tt * (1.0 / 3 - 0.21 * tt / a * (1 - std::pow(tt / a, 4) / 12));
  };
  auto leg2 = [](double a, double tt) {
    return a * tt * tt * tt * (1.0 / 3 - 0.105 * tt / a * (1 - std::pow(tt / a, 4) / 192));
  };
  double it = leg(h, t) + leg2(b - t, t) + L_Junction(t, t, r1);
  double iw = t * t * t / 36 * (std::pow(b - t / 2, 3) + std::pow(h - t / 2, 3));
  o.v[9] = static_cast<float>((o.v[7] * 10 - t / 2) / 10);
  Set_Constants(o, it, iw, r1, r2, h * t, b * t);
  out.push_back(o);
}

// Rectangular hollow section; hot-finished (QRO / RRO) or cold-formed (MSH)
// with the corner radii of the respective product standard.
static void Add_Rect_Hollow(std::vector<Profile_Out> &out, double h, double b, double t, int cold) {
  double ro, ri;
  if (!cold) {
    ro = 1.5 * t, ri = t;
  } else if (t <= 6) {
    ro = 2 * t, ri = t;
  } else if (t <= 10) {
    ro = 2.5 * t, ri = 1.5 * t;
  } else {
    ro = 3 * t, ri = 2 * t;
  }
  std::vector<Corner> oc = {{0, 0, ro}, {b, 0, ro}, {b, h, ro}, {0, h, ro}};
  std::vector<Corner> ic = {{t, t, ri}, {b - t, t, ri}, {b - t, h - t, ri}, {t, h - t, ri}};
  Profile_Out o;
  std::string tag = cold ? "MSH" : (h == b ? "QRO" : "RRO");
  o.first = tag + " " + Fmt(h) + " X " + Fmt(b) + " X " + Fmt(t);
  o.profil = tag + Fmt(h) + "X" + Fmt(b) + "X" + Fmt(t);
  o.shape = SHAPE_R;
  Section_Props p = Calc_Props({{Round_Corners(oc), 0}, {Round_Corners(ic), 1}}, 1);
  Fill_Common(o, p, h, b, t, t);
  // Bredt's formula on the mid-line with the mean corner radius.
  double rc = (ro + ri) / 2;
  double per = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - Pi);
  double ah = (b - t) * (h - t) - rc * rc * (4 - Pi);
  double it = t * t * t * per / 3 + 4 * ah * ah * t / per;
  Set_Constants(o, it, 0, ro, ri, p.area * h / (b + h), p.area * b / (b + h));
  out.push_back(o);
}

static void Add_Circ_Hollow(std::vector<Profile_Out> &out, double dia, double t) {
  Profile_Out o;
  o.first = "RO " + Fmt(dia) + " X " + Fmt(t);
  o.profil = "RO" + Fmt(dia) + "X" + Fmt(t);
  o.shape = SHAPE_K;
  double di = dia - 2 * t;
  Section_Props p;
  memset(&p, 0, sizeof(p));
  p.area = Pi / 4 * (dia * dia - di * di);
  p.iy = p.iz = p.ixi = p.ieta = Pi / 64 * (std::pow(dia, 4) - std::pow(di, 4));
  p.yc = p.zc = dia / 2;
  p.ymax = p.zmax = dia;
  p.wxi_pos = p.wxi_neg = p.weta_pos = p.weta_neg = p.iy / (dia / 2);
  p.wply = p.wplz = (std::pow(dia, 3) - std::pow(di, 3)) / 6;
  p.perimeter = Pi * dia;
  Fill_Common(o, p, dia, dia, t, t);
  Set_Constants(o, 2 * p.iy, 0, 0, 0, 2 * p.area / Pi, 2 * p.area / Pi);
  out.push_back(o);
}

static int Fold_Compare(const std::string &a, const std::string &b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; i++) {
    int ca = tolower(static_cast<unsigned char>(a[i])),
        cb = tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

static void Put_Float(unsigned char *p, float x) {
  uint32_t bits;
  memcpy(&bits, &x, sizeof(bits));
  for (int i = 0; i < 4; i++) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

static unsigned char Rotate_Left(unsigned char c, int n) {
  n &= 7;
  return static_cast<unsigned char>((c << n) | (c >> ((8 - n) & 7)));
}

static int Write_File(const std::string &path, const std::vector<unsigned char> &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  size_t n = bytes.empty() ? 0 : fwrite(bytes.data(), 1, bytes.size(), f);
  return (fclose(f) == 0 && n == bytes.size()) ? 1 : 0;
}

// ProfilData.bin: 200-byte records sorted by the designation, case folded to
// lower case; the PROFIL name is the second name where it differs.
static std::vector<unsigned char> Catalogue_Bytes(std::vector<Profile_Out> list) {
  std::stable_sort(list.begin(), list.end(), [](const Profile_Out &a, const Profile_Out &b) {
    return Fold_Compare(a.first, b.first) < 0;
  });
  std::vector<unsigned char> bytes;
  for (size_t k = 0; k < list.size(); k++) {
    const Profile_Out &o = list[k];
    std::string second = o.profil == o.first ? std::string() : o.profil;
    unsigned char rec[CATALOGUE_RECORD];
    memset(rec, 0, sizeof(rec));
    int rot = static_cast<int>(k % 9); // every rotation count occurs
    rec[0] = static_cast<unsigned char>(o.shape << 4 | rot);
    rec[1] = static_cast<unsigned char>(o.first.size());
    rec[2] = static_cast<unsigned char>(second.size());
    std::string names = o.first + second;
    for (size_t i = 0; i < names.size(); i++)
      rec[5 + i] = Rotate_Left(static_cast<unsigned char>(names[i]), rot);
    for (int i = 0; i < CATALOGUE_VALUES; i++) Put_Float(rec + 44 + 4 * i, o.v[i]);
    bytes.insert(bytes.end(), rec, rec + sizeof(rec));
  }
  return bytes;
}

// PROFIL: 160-byte records sorted byte by byte by their blank-padded names.
static std::vector<unsigned char> Profil_Bytes(std::vector<Profile_Out> list) {
  std::sort(list.begin(), list.end(),
            [](const Profile_Out &a, const Profile_Out &b) { return a.profil < b.profil; });
  std::vector<unsigned char> bytes;
  for (const Profile_Out &o : list) {
    unsigned char rec[PROFIL_RECORD];
    memset(rec, ' ', 16);
    memcpy(rec, o.profil.data(), o.profil.size());
    float p[PROFIL_VALUES];
    for (int i = 0; i <= 8; i++) p[i] = o.v[i];
    for (int i = 9; i <= 26; i++) p[i] = o.v[i + 1];
    p[11] = o.v[12] * 0.1f; // radii of gyration in cm, as the catalogue reader gives them
    p[12] = o.v[13] * 0.1f;
    p[27] = o.v[29];
    p[28] = 0.0f;
    for (int i = 29; i <= 33; i++) p[i] = o.v[i + 1];
    p[34] = 0.0f;
    for (int i = 0; i < PROFIL_VALUES; i++) Put_Float(rec + 16 + 4 * i, p[i]);
    rec[156] = rec[157] = rec[158] = ' ';
    rec[159] = static_cast<unsigned char>(Shape_Letters[o.shape]);
    bytes.insert(bytes.end(), rec, rec + sizeof(rec));
  }
  return bytes;
}

static std::vector<Profile_Out> Build_Profiles() {
  std::vector<Profile_Out> out;
  for (const I_Section_Dims &d : IPE_Table) Add_I_Section(out, d);
  for (const I_Section_Dims &d : IPE_A_Table) Add_I_Section(out, d);
  for (const I_Section_Dims &d : HE_Table) Add_I_Section(out, d);
  for (const I_Section_Dims &d : IPE_Table) Add_Half_I_Section(out, d);
  for (const I_Section_Dims &d : HE_Table) Add_Half_I_Section(out, d);
  for (const Channel_Dims &d : Channel_Table) Add_Channel(out, d);
  for (const Angle_Dims &d : Angle_Table) Add_Angle(out, d);
  for (const Hollow_Dims &d : Rect_Hollow_Table)
    for (int cold = 0; cold <= 1; cold++)
      for (double t : d.t)
        if (t > 0) Add_Rect_Hollow(out, d.h, d.b, t, cold);
  for (const Hollow_Dims &d : Circ_Hollow_Table)
    for (double t : d.t)
      if (t > 0) Add_Circ_Hollow(out, d.h, t);
  return out;
}

// The standard round tubes of the tube tables, only in PROFIL, named
// "R<diameter>X<wall>" by the tables' texts (R21.3X2.0); they sort as one
// run before the RO tubes.
static std::vector<Profile_Out> Build_Tube_Series() {
  std::vector<Profile_Out> out;
  for (const Tube_Diameter_Row &row : Tube_Diameter_Table)
    for (int t = row.first; t <= row.last; t++) {
      std::string dia = row.diameter, wall = Tube_Thickness_Texts[t];
      dia.erase(0, dia.find_first_not_of(' '));
      wall.erase(0, wall.find_first_not_of(' '));
      Add_Circ_Hollow(out, atof(dia.c_str()), atof(wall.c_str()));
      out.back().first = out.back().profil = "R" + dia + "X" + wall;
    }
  return out;
}

// Names must fit their fields and be unique in both files.
static int Check_Profiles(const std::vector<Profile_Out> &list) {
  if (list.size() > static_cast<size_t>(PROFIL_MAX_RECORDS)) {
    fprintf(stderr, "gen_profiles: %zu records, at most %d fit\n", list.size(), PROFIL_MAX_RECORDS);
    return 0;
  }
  std::vector<std::string> firsts, profils;
  for (const Profile_Out &o : list) {
    std::string second = o.profil == o.first ? std::string() : o.profil;
    if (o.first.empty() || o.first.size() + second.size() > CATALOGUE_NAME_AREA ||
        o.profil.empty() || o.profil.size() > PROFIL_NAME_CHARS ||
        o.profil.find(' ') != std::string::npos) {
      fprintf(stderr, "gen_profiles: name %s does not fit\n", o.first.c_str());
      return 0;
    }
    std::string folded;
    for (char ch : o.first) folded += static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    firsts.push_back(folded);
    profils.push_back(o.profil);
  }
  for (std::vector<std::string> *v : {&firsts, &profils}) {
    std::sort(v->begin(), v->end());
    if (std::adjacent_find(v->begin(), v->end()) != v->end()) {
      fprintf(stderr, "gen_profiles: duplicate name %s\n",
              std::adjacent_find(v->begin(), v->end())->c_str());
      return 0;
    }
  }
  return 1;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gen_profiles <DATA folder>\n");
    return 2;
  }
  std::vector<Profile_Out> list = Build_Profiles();
  std::vector<Profile_Out> profil = list;
  for (const Profile_Out &o : Build_Tube_Series()) profil.push_back(o);
  if (!Check_Profiles(profil)) return 1;
  std::string dir = argv[1];
  if (!Write_File(dir + "/PROFIL", Profil_Bytes(profil)) ||
      !Write_File(dir + "/ProfilData.bin", Catalogue_Bytes(list))) {
    fprintf(stderr, "gen_profiles: cannot write the profile files in %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
