// Plate stresses and their check against the design strengths of the grade.
#include "orvantextr/plate_check.h"

#include "orvantextr/stguete.h"

#include <cmath>
#include <cstring>

namespace {

const double Rad_To_Deg = 57.29577951308232;

// Principal stresses of one face into slots first .. first + 6 (σx, σy, τ, σ1, σ2, R, φ).
void Principal_Stresses(double *face) {
  // The seven slots must be consecutive from the pointer passed in, so the order of the PS_BOTTOM_
  // and PS_TOP_ enumerators matters. With σx = 100, σy = 0, τ = 50, r is 70.7, the principal
  // stresses are 120.7 and -20.7, and phi is 22.5 degrees.
  double sx = face[0], sy = face[1], txy = face[2];
  double d = sx - sy;
  double r = 0.0, phi = 0.0;
  if (d != 0.0 || txy != 0.0) {
    phi = 0.5 * std::atan2(2.0 * txy, d) * Rad_To_Deg;
    r = 0.5 * std::sqrt(d * d + 4.0 * txy * txy);
  }
  double mean = 0.5 * (sx + sy);
  face[3] = mean + r;
  face[4] = mean - r;
  face[5] = r;
  face[6] = phi;
}

// Membrane (N) and bending (M) parts of the in-plane stresses and the mid-plane shear.
struct Stress_Parts {
  // The M values hold at the top face (zeta = +1) and change sign at the bottom; txz and tyz are
  // the peaks of the shear parabola.
  double sxN, syN, tN, sxM, syM, tM, txz, tyz;
};

// In-plane stresses vary linearly with zeta, while transverse shear follows 1 - zeta² and vanishes
// at both faces. The result stays squared so that candidates can be compared without a root.
double Comparison_Squared(const Stress_Parts &p, double zeta) {
  double sx = p.sxN + p.sxM * zeta;
  double sy = p.syN + p.syM * zeta;
  double txy = p.tN + p.tM * zeta;
  double shape = 1.0 - zeta * zeta;
  double txz = p.txz * shape, tyz = p.tyz * shape;
  return sx * sx + sy * sy - sx * sy + 3.0 * (txy * txy + txz * txz + tyz * tyz);
}

// Largest σ_v² through the thickness and its position: faces first, then the
// interior maxima (stationary points solving 6S ζ³ − P ζ + C = 0).
void Max_Comparison(const Stress_Parts &p, double *sv2, double *zeta_max) {
  double best = Comparison_Squared(p, 1.0), best_zeta = 1.0;
  double bottom = Comparison_Squared(p, -1.0);
  if (bottom > best) {
    best = bottom;
    best_zeta = -1.0;
  }
  double S = p.txz * p.txz + p.tyz * p.tyz;
  double P = 6.0 * S - (p.sxM * p.sxM + p.syM * p.syM - p.sxM * p.syM + 3.0 * p.tM * p.tM);
  double C =
      p.sxN * p.sxM + p.syN * p.syM + 3.0 * p.tN * p.tM - 0.5 * (p.sxM * p.syN + p.syM * p.sxN);
  double roots[3];
  int n = 0;
  // P is 6S minus a non-negative bending term. For P <= 0 the curve is convex in zeta and a face
  // governs; P > 0 implies S > 0, so the divisors below are not zero.
  if (P > 0.0) {
    if (6.0 * S > 1e-6 * P || 6.0 * S > 1e-6 * std::fabs(C)) {
      // Dividing by 6S gives ζ³ - 3·pp·ζ + 2q = 0. |X| > 1 means one real root, with the sign
      // opposite to q; otherwise the cosine form gives three.
      double pp = P / (18.0 * S), q = C / (12.0 * S), s = std::sqrt(pp);
      double X = -q / (pp * s);
      if (std::fabs(X) > 1.0) {
        double s1 = q > 0.0 ? -s : s;
        roots[n++] = 2.0 * s1 * std::cosh(std::acosh(std::fabs(X)) / 3.0);
      } else {
        double th = std::acos(X) / 3.0;
        double r3 = std::sqrt(3.0);
        roots[n++] = 2.0 * s * std::cos(th);
        roots[n++] = s * (r3 * std::sin(th) - std::cos(th));
        roots[n++] = -s * (r3 * std::sin(th) + std::cos(th));
      }
    } else if (P > 1e-6 * std::fabs(C)) {
      roots[n++] = C / P;
    }
  }
  for (int i = 0; i < n; ++i) {
    double z = roots[i];
    // The second condition requires negative curvature, which drops the minima. Under transverse
    // shear alone P = 6S and C = 0, so the roots are 1, 0 and -1; zeta = 0 passes and gives σ_v² =
    // 3S.
    if (std::fabs(z) < 1.0 && 18.0 * S * z * z < P) {
      double v = Comparison_Squared(p, z);
      if (v > best) {
        best = v;
        best_zeta = z;
      }
    }
  }
  *sv2 = best;
  *zeta_max = best_zeta;
}

} // namespace

// A thickness of zero leaves the factors at zero, so all stresses come out zero and the result is
// still 1.
int Calc_Plate_Stresses(const Plate_Forces *f, Plate_Stresses *out, double t) {
  double a = 0.0, b = 0.0, c = 0.0;
  if (t != 0.0) {
    // k is 1/t in 1/m. For t = 2 cm, a = 0.05 and b = 15: 1000 kN/m gives 50 MN/m² and 10 kNm/m
    // gives 150 MN/m². The 1.5 in c is the peak of the parabolic shear distribution over its mean.
    double k = 100.0 / t;
    a = 0.001 * k;
    b = 0.006 * k * k;
    c = 1.5 * a;
  }
  Stress_Parts p = {a * f->n_x, a * f->n_y,  a * f->n_xy, b * f->m_x,
                    b * f->m_y, b * f->m_xy, c * f->v_x,  c * f->v_y};
  double *s = out->slot;
  std::memset(s, 0, sizeof out->slot);
  s[PS_BOTTOM_SX] = p.sxN - p.sxM;
  s[PS_BOTTOM_SY] = p.syN - p.syM;
  s[PS_BOTTOM_TXY] = p.tN - p.tM;
  s[PS_TOP_SX] = p.sxN + p.sxM;
  s[PS_TOP_SY] = p.syN + p.syM;
  s[PS_TOP_TXY] = p.tN + p.tM;
  Principal_Stresses(s + PS_BOTTOM_SX);
  Principal_Stresses(s + PS_TOP_SX);
  s[PS_TXZ] = p.txz;
  s[PS_TYZ] = p.tyz;

  // Starts from mid-plane shear; a face replaces it only when strictly larger, so ties keep the
  // earlier position.
  s[PS_MAX_SHEAR] = std::sqrt(p.txz * p.txz + p.tyz * p.tyz);
  s[PS_POS_MAX_SHEAR] = 0.0;
  if (s[PS_TOP_R] > s[PS_MAX_SHEAR]) {
    s[PS_MAX_SHEAR] = s[PS_TOP_R];
    s[PS_POS_MAX_SHEAR] = 1.0;
  }
  if (s[PS_BOTTOM_R] > s[PS_MAX_SHEAR]) {
    s[PS_MAX_SHEAR] = s[PS_BOTTOM_R];
    s[PS_POS_MAX_SHEAR] = -1.0;
  }
  // Equal values on both faces are reported for the top face.
  bool bottom_s1 = s[PS_BOTTOM_S1] > s[PS_TOP_S1];
  s[PS_MAX_S1] = bottom_s1 ? s[PS_BOTTOM_S1] : s[PS_TOP_S1];
  s[PS_POS_MAX_S1] = bottom_s1 ? -1.0 : 1.0;
  bool bottom_s2 = s[PS_BOTTOM_S2] < s[PS_TOP_S2];
  s[PS_MIN_S2] = bottom_s2 ? s[PS_BOTTOM_S2] : s[PS_TOP_S2];
  s[PS_POS_MIN_S2] = bottom_s2 ? -1.0 : 1.0;

  double sv2, zeta;
  Max_Comparison(p, &sv2, &zeta);
  s[PS_MAX_SV] = std::sqrt(sv2);
  s[PS_POS_MAX_SV] = zeta;

  // σ1 is never below σ2 on a face, so the largest magnitude is either the smallest σ2 or the
  // largest σ1.
  s[PS_MAX_ABS] = std::fabs(s[PS_MIN_S2]);
  s[PS_POS_MAX_ABS] = s[PS_POS_MIN_S2];
  if (std::fabs(s[PS_MAX_S1]) > s[PS_MAX_ABS]) {
    s[PS_MAX_ABS] = std::fabs(s[PS_MAX_S1]);
    s[PS_POS_MAX_ABS] = s[PS_POS_MAX_S1];
  }
  return 1;
}

// Calc_Plate_Stresses dereferences its pointers unchecked; this wrapper tests them first.
int Calc_Plate_Stresses_For(const Plate_Check_Input *plate, const Plate_Forces *forces,
                            Plate_Stresses *stresses) {
  if (!plate || !forces || !stresses) return 0;
  return Calc_Plate_Stresses(forces, stresses, plate->t);
}

int Calc_Plate_Utilisation(int32_t flags, const Plate_Design_Strengths *limits,
                           const Plate_Stresses *stresses, Plate_Utilisation *out) {
  if (!limits || !stresses || !out) return 0;
  const double *s = stresses->slot;
  double *u = out->slot;
  std::memset(u, 0, sizeof out->slot);
  double largest = 0.0, position = 0.0;
  if (flags & (Plate_Check_Principal | Plate_Check_Compression)) {
    // Compression is handled apart from the table because its stress is negative. A limit of zero
    // or less leaves the utilisation at 0.
    if (limits->compression > 0.0 && s[PS_MIN_S2] < 0.0)
      u[PU_COMPRESSION] = -s[PS_MIN_S2] / limits->compression;
    if (u[PU_COMPRESSION] > 0.0) {
      largest = u[PU_COMPRESSION];
      position = s[PS_POS_MIN_S2];
    }
  }
  // Each further kind takes the lead only when strictly larger.
  struct Kind {
    int32_t mask;
    double limit, stress, pos;
    int slot;
  } kinds[] = {
      {Plate_Check_Principal | Plate_Check_Tension, limits->tension, s[PS_MAX_S1], s[PS_POS_MAX_S1],
       PU_TENSION},
      {Plate_Check_Shear, limits->shear, s[PS_MAX_SHEAR], s[PS_POS_MAX_SHEAR], PU_SHEAR},
      {Plate_Check_Comparison, limits->comparison, s[PS_MAX_SV], s[PS_POS_MAX_SV], PU_COMPARISON},
  };
  for (const Kind &k : kinds) {
    if (!(flags & k.mask)) continue;
    // Utilisation is stress over limit, so 188 against 235 gives 0.8. Kinds not switched on,
    // without a positive limit or without positive stress stay 0 and cannot lead.
    if (k.limit > 0.0 && k.stress > 0.0) u[k.slot] = k.stress / k.limit;
    if (u[k.slot] > largest) {
      largest = u[k.slot];
      position = k.pos;
    }
  }
  u[PU_MAX] = largest;
  u[PU_MAX_NORMAL] = u[PU_COMPRESSION] > u[PU_TENSION] ? u[PU_COMPRESSION] : u[PU_TENSION];
  // Position 0 means mid-plane, but also that no utilisation was above zero.
  u[PU_POS_MAX] = position;
  return 1;
}

int Check_Plate_Stresses(const Plate_Check_Input *input, const Plate_Forces *forces,
                         Plate_Stresses *stresses, Plate_Utilisation *utilisation) {
  if (!input || !forces || !stresses || !utilisation) return 0;
  if (!Calc_Plate_Stresses_For(input, forces, stresses)) return 0;
  Plate_Design_Strengths limits;
  // The strength lookup gets the thickness in mm, so t = 2 cm is passed as 20.
  Get_StGuete_Design_Strengths(static_cast<int32_t>(input->grade), 10.0 * input->t, input->gamma_M,
                               &limits);
  return Calc_Plate_Utilisation(input->flags, &limits, stresses, utilisation);
}
