// Partial-internal-forces method: parts of I-type sections, circular tubes
// and flat bars, the load factor search and the preparation of the
// partial-section record of a section check.
#include "orvantextr/tsv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/section_descriptor.h"
#include "orvantextr/stguete.h"
#include "zeklib/zekgeom.h"

// Checks a section by splitting it into rectangles or a ring whose parts share the internal forces
// up to their plastic limits. Prepare_TSV_Section writes the shape and the part sizes into the
// check block; Calc_TSV_Section reads them back, and Search_TSV_Load_Factor runs Check_TSV_Parts
// on scaled forces until the limit is met. Both paths read the section values in DWQB_Model_State,
// so these must belong to the same section. The line model is handed to solver hooks instead, and
// the point formula serves the partial-section tree.
static const double TSV_Pi = 3.14159265358979323846;
static const double TSV_Sqrt3 = 1.7320508075688772;
static const double TSV_Target = 0.9975;

// ---------------------------------------------------------------- parts

// One flange or the web as a rectangle.
struct TSV_Part {
  // 0 when width or thickness is not positive; such a part has area 0 and carries nothing.
  int present;
  double y, z; // centre
  double w, t; // width (height of the web) and thickness
  double A;
};

// centre and size are the first of two neighbouring geo indexes: y then z, width then thickness.
static void Set_TSV_Part(TSV_Part *p, const double *geo, int centre, int size) {
  p->y = geo[centre];
  p->z = geo[centre + 1];
  p->w = geo[size];
  p->t = geo[size + 1];
  p->present = p->w > 0 && p->t > 0;
  p->A = p->present ? p->w * p->t : 0.0;
}

// Shear stress of a rectangle from its shear force and torsional moment.
static double Calc_TSV_Part_Shear(const TSV_Part *p, double V, double Mxp) {
  // The area must not be 0, which is why the callers ask for present first.
  double tau_V = V / p->A;
  double d = (2.0 * p->w - p->t) * p->t * p->t;
  double tau_T = d > 0 ? 2.0 * fabs(Mxp) / d : 0.0;
  // This is the root tau of (tau_V / tau)² + 2 tau_T / tau = 1: tau_V = 3 and tau_T = 4 give 4 + 5
  // = 9, and 9/81 + 8/9 = 1.
  return tau_T + sqrt(tau_V * tau_V + tau_T * tau_T);
}

// Limit normal forces of a flange under its own bending moment; its U_MS.
static double Calc_TSV_Flange_Range(const TSV_Part *f, double y0, double fy, double rho,
                                    double M_Sa, double *n_min, double *n_max) {
  *n_min = *n_max = 0.0;
  if (!f->present) return 0.0;
  double Npl = f->A * fy * rho;
  double e = 2.0 * (f->y - y0) / f->w;
  // With n = N / Npl the bounds solve m + 2 e n = ±(1 - n²), the plastic interaction of a
  // rectangle with its moment taken about y0. For a centred flange (e = 0) and m = 0.36 the range
  // is ±sqrt(1 - 0.36) = ±0.8 Npl.
  double m = f->w * Npl != 0.0 ? 4.0 * M_Sa / (f->w * Npl) : 0.0;
  double U = fabs(m) / (e * e + 1.0);
  // Up to U = 1 the radicands e² + 1 ± m cannot become negative. Beyond it the range stays 0 and
  // the caller stops at U_MS.
  if (U <= 1.0) {
    *n_min = m < 2.0 * e ? (e - sqrt(e * e + 1.0 + m)) * Npl : -(sqrt(e * e + 1.0 - m) + e) * Npl;
    *n_max = -m < 2.0 * e ? (sqrt(e * e + 1.0 - m) - e) * Npl : (sqrt(e * e + 1.0 + m) + e) * Npl;
  }
  return U;
}

// Utilisation of x in the range [lo, hi] relative to its centre.
static double Calc_TSV_Range_Utilisation(double x, double lo, double hi) {
  // The range need not be symmetric: for -100 to 300 the centre is 100, and x = 250 gives 150 /
  // 200 = 0.75. A range without width gives 1000 for an x off its centre, which counts as failed.
  double c = 0.5 * (lo + hi);
  if (x > c) return hi - c > 0 ? (x - c) / (hi - c) : 1000.0;
  if (x < c) return lo - c < 0 ? (x - c) / (lo - c) : 1000.0;
  return 0.0;
}

// Strength of a run: the design value, else the characteristic one.
static double Get_TSV_Strength(const double *limits) {
  if (!limits) return 0.0;
  return limits[1] > 0 ? limits[1] : limits[0];
}

// The order shear, flange bending, normal force, y moment is fixed: shear reduces the strength,
// the flange ranges limit N, and N determines the moment range. The first utilisation above 1 ends
// the run, with the later utilisations still 0 and TSV_UTILISATION not set. This relies on a
// result cleared by Check_TSV_Parts.
static void Check_TSV_I_Parts(TSV_Result *r, double fy, const TSV_Input *in, const double *F) {
  TSV_Part o, s, u;
  Set_TSV_Part(&o, in->geo, TSV_UPPER_Y, TSV_UPPER_W);
  Set_TSV_Part(&s, in->geo, TSV_WEB_Y, TSV_WEB_H);
  Set_TSV_Part(&u, in->geo, TSV_LOWER_Y, TSV_LOWER_W);
  if (o.present) r->flags |= TSV_UPPER_PRESENT;
  if (u.present) r->flags |= TSV_LOWER_PRESENT;
  if (s.present) r->flags |= TSV_WEB_PRESENT;
  r->flags |= TSV_COMPUTED;
  double y0 = in->geo[TSV_REF_Y], z0 = in->geo[TSV_REF_Z];

  double N = F[TSV_N], Vy = F[TSV_VY], Vz = F[TSV_VZ], T = F[TSV_T];
  double My = F[TSV_MY], Mz = F[TSV_MZ], Tw = F[TSV_TW], B = F[TSV_B];
  // Turns shear forces and moments by alpha into the axes of the parts. The temporaries are needed
  // because both components of a pair use the old values.
  if (in->alpha != 0.0) {
    double c = cos(in->alpha), sn = sin(in->alpha);
    double vy = Vy * c + Vz * sn, vz = Vz * c - Vy * sn;
    double my = My * c + Mz * sn, mz = Mz * c - My * sn;
    Vy = vy, Vz = vz, My = my, Mz = mz;
  }
  r->N = N;
  // N acts at the section centroid, so moving the moments to the reference point adds N times the
  // offset; below they move on to the centroid of the parts. If the two centroids coincide, the
  // shifts cancel and the moments are back at their values before the move.
  double My_ref = My + (in->zc - z0) * N;
  double Mz_ref = Mz - (in->yc - y0) * N;
  r->My_ref = My_ref;

  // Centroid of the parts.
  double A_sum = o.A + u.A + s.A;
  double yp = y0, zp = z0;
  if (A_sum > 0) {
    yp = (o.A * o.y + u.A * u.y + s.A * s.y) / A_sum;
    zp = (o.A * o.z + u.A * u.z + s.A * s.z) / A_sum;
  }
  r->My_s = My_ref - (zp - z0) * N;
  double Mz_p = Mz_ref + (yp - y0) * N;

  // St. Venant torsion shared by the stiffnesses of the parts.
  double IT_o = o.A * o.t * o.t / 3.0, IT_u = u.A * u.t * u.t / 3.0, IT_s = s.A * s.t * s.t / 3.0;
  // A t² / 3 equals w t³ / 3, so thick parts draw most of the torsion: at equal width, twice the
  // thickness takes eight times the moment.
  double IT = IT_o + IT_u + IT_s;
  if (IT > 0) {
    r->Mxp_o = T * IT_o / IT;
    r->Mxp_u = T * IT_u / IT;
    r->Mxp_s = T * IT_s / IT;
  }

  // Shear forces and in-plane moments of the flanges.
  r->V_s = Vz;
  // Tw and B enter only through a pair of flanges at different heights, which can form a couple. A
  // single flange takes the whole Vy and z moment.
  if (o.present && u.present) {
    double hf = u.z - o.z;
    if (hf != 0.0) {
      double mt = Vz * (in->yM - y0) + Tw - Vy * (in->zM - z0);
      // The two forces add up to Vy: for flange centres at -15 and 15 from the reference point, Vy
      // = 10 and mt = 60 give (150 + 60) / 30 = 7 and -(-150 + 60) / 30 = 3.
      r->V_o = ((u.z - z0) * Vy + mt) / hf;
      r->V_u = -((o.z - z0) * Vy + mt) / hf;
      double cN = A_sum > 0
                      ? -((o.y - y0) * (o.z - z0) * o.A + (u.y - y0) * (u.z - z0) * u.A) / A_sum
                      : 0.0;
      double b = B + cN * N + My * (in->yM - y0) + (in->zM - z0) * Mz;
      // These moments add up to Mz_p in the same way, while b enters with opposite signs and
      // shifts moment from one flange to the other. The cN term vanishes for flanges centred on
      // y0.
      r->MSa_o = ((u.z - z0) * Mz_p - b) / hf;
      r->MSa_u = (b - (o.z - z0) * Mz_p) / hf;
    }
  } else if (o.present) {
    r->V_o = Vy;
    r->MSa_o = Mz_p;
  } else if (u.present) {
    r->V_u = Vy;
    r->MSa_u = Mz_p;
  }

  // Shear of the parts and the reduction of the yield strength.
  r->fy = fy;
  r->tau_R = fy / TSV_Sqrt3;
  r->rho_o = r->rho_u = r->rho_s = 1.0;
  // Without a strength the shear utilisations stay 0 instead of being divided by 0.
  if (fy != 0.0) {
    if (o.present) r->U_V_o = TSV_Sqrt3 * Calc_TSV_Part_Shear(&o, r->V_o, r->Mxp_o) / fy;
    if (u.present) r->U_V_u = TSV_Sqrt3 * Calc_TSV_Part_Shear(&u, r->V_u, r->Mxp_u) / fy;
    if (s.present) r->U_V_s = TSV_Sqrt3 * Calc_TSV_Part_Shear(&s, r->V_s, r->Mxp_s) / fy;
  }
  r->U_V = std::max(r->U_V_o, std::max(r->U_V_u, r->U_V_s));
  // Above 1 the roots below would have no real value. U_V_o = 0.6 leaves the upper flange rho_o =
  // 0.8 of its strength for normal stress, and a value of 1 leaves nothing.
  if (r->U_V > 1.0) return;
  r->rho_o = sqrt(1.0 - r->U_V_o * r->U_V_o);
  r->rho_u = sqrt(1.0 - r->U_V_u * r->U_V_u);
  r->rho_s = sqrt(1.0 - r->U_V_s * r->U_V_s);
  r->flags |= TSV_OK_SHEAR;

  // Flange bending.
  r->U_MS_o = Calc_TSV_Flange_Range(&o, y0, fy, r->rho_o, r->MSa_o, &r->No_min, &r->No_max);
  r->U_MS_u = Calc_TSV_Flange_Range(&u, y0, fy, r->rho_u, r->MSa_u, &r->Nu_min, &r->Nu_max);
  r->U_MS = std::max(r->U_MS_o, r->U_MS_u);
  if (r->U_MS > 1.0) return;
  r->flags |= TSV_OK_FLANGE_BENDING;

  // Normal force.
  double Ns = s.A * fy * r->rho_s;
  r->Ns_min = -Ns;
  r->Ns_max = Ns;
  r->N_min = r->No_min + r->Nu_min - Ns;
  r->N_max = r->No_max + r->Nu_max + Ns;
  if (N == 0.5 * (r->N_min + r->N_max))
    r->U_N = 0.0;
  else
    r->U_N = Calc_TSV_Range_Utilisation(N, r->N_min, r->N_max);
  if (r->U_N > 1.0) return;
  r->flags |= TSV_OK_NORMAL;

  // y-moment range at N about the reference point.
  double hs = s.w;
  double zo = o.z - z0, zu = u.z - z0;
  // Negative plastic moment of the web about its own centre while it carries w: hs = 30 and Ns =
  // 400 give W(0) = -3000, W(200) = -2250 and W(±400) = 0. The web needs no lever arm because the
  // I-type records put the reference point at the web centre.
  auto W = [&](double w) { return Ns > 0 ? hs * (w * w - Ns * Ns) / (4.0 * Ns) : 0.0; };
  double M_min, M_max;
  // For the least moment the upper flange, at negative z, takes its largest force and the lower
  // one its smallest, and the web balances the rest. Once the web is full, one flange has to give
  // way: with S1 = 0, Ns = 400 and N = 500 the web carries 400 and the lower flange moves 100
  // above Nu_min.
  double S1 = r->No_max + r->Nu_min;
  if (N >= S1 + Ns)
    M_min = (N - Ns - r->No_max) * zu + zo * r->No_max;
  else if (N >= S1 - Ns)
    M_min = W(N - S1) + zu * r->Nu_min + zo * r->No_max;
  else
    M_min = (N + Ns - r->Nu_min) * zo + zu * r->Nu_min;
  // Mirror image for the greatest moment, with the opposite bounds of the flanges.
  double S2 = r->No_min + r->Nu_max;
  if (N >= S2 + Ns)
    M_max = (N - Ns - r->Nu_max) * zo + zu * r->Nu_max;
  else if (N >= S2 - Ns)
    M_max = -W(N - S2) + zo * r->No_min + zu * r->Nu_max;
  else
    M_max = (N + Ns - r->No_min) * zu + zo * r->No_min;

  // Neutral axis at the level of a flange centre inside the web.
  const TSV_Part *flange[2] = {&o, &u};
  const double zf[2] = {zo, zu};
  const double lo[2] = {r->No_min, r->Nu_min}, hi[2] = {r->No_max, r->Nu_max};
  for (int f = 0; f < 2 && Ns > 0 && hs > 0; f++) {
    // A flange at or beyond the web's end has no such position and is skipped, for example when
    // its centre lies exactly at hs / 2.
    if (!flange[f]->present || !(fabs(2.0 * zf[f]) < 0.99999 * hs)) continue;
    int g = 1 - f;
    // At this web force, shifting load between the web and flange f no longer changes the moment,
    // since dW/dw = hs w / (2 Ns) equals zf there. The flange force x belonging to it counts only
    // within the flange's range; for the maximum the web force has the opposite sign.
    double d = 2.0 * zf[f] * Ns / hs;
    for (int k = 0; k < 2; k++) {
      double Ng = k ? hi[g] : lo[g];
      double x = N - d - Ng;
      if (x >= lo[f] && x <= hi[f]) M_min = std::min(M_min, x * zf[f] + zf[g] * Ng + W(d));
      x = N + d - Ng;
      if (x >= lo[f] && x <= hi[f]) M_max = std::max(M_max, x * zf[f] + zf[g] * Ng - W(d));
    }
  }
  // The four combinations of the flanges' bounds.
  for (int a = 0; a < 2; a++) {
    for (int b = 0; b < 2; b++) {
      double No = a ? hi[0] : lo[0], Nu = b ? hi[1] : lo[1];
      double w = N - No - Nu;
      // The web has to balance what the flanges leave of N, so a combination that asks more than
      // Ns of it is no equilibrium state.
      if (fabs(w) > Ns) continue;
      double base = zo * No + zu * Nu;
      M_min = std::min(M_min, base + W(w));
      M_max = std::max(M_max, base - W(w));
    }
  }
  r->M_min = M_min;
  r->M_max = M_max;
  // Shifted by the same N (zp - z0) as My_s, so that the moment and its range refer to the same
  // point.
  r->Ms_min = M_min - N * (zp - z0);
  r->Ms_max = M_max - N * (zp - z0);
  r->U_My = Calc_TSV_Range_Utilisation(r->My_s, r->Ms_min, r->Ms_max);
  if (r->U_My > 1.0) return;
  r->U = std::max(std::max(r->U_V, r->U_MS), std::max(r->U_N, r->U_My));
  r->flags |= TSV_CHECK_BITS | TSV_UTILISATION;
}

static void Check_TSV_Tube(TSV_Result *r, double fy, const TSV_Input *in, const double *F) {
  r->flags |= TSV_COMPUTED | TSV_TUBE | TSV_WEB_PRESENT;
  r->fy = fy;
  r->tau_R = fy / TSV_Sqrt3;
  r->N = F[TSV_N];
  // A ring resists equally in any direction, so the resultants can replace the components.
  double V = hypot(F[TSV_VY], F[TSV_VZ]);
  double M = hypot(F[TSV_MY], F[TSV_MZ]);
  r->V_s = V;
  r->Mxp_s = F[TSV_T];
  r->My_ref = r->My_s = M;
  // A wall thickness equal to R gives Ri = 0, which turns the ring into a solid bar; round bars
  // use this same path.
  double R = 0.5 * in->geo[TSV_WEB_H], Ri = R - in->geo[TSV_WEB_T];
  double A1 = R * R - Ri * Ri, C = R * R * R - Ri * Ri * Ri;
  if (!(A1 > 0) || !(fy > 0)) return;
  double tau = V / (2.0 * A1);
  if (C != 0.0) tau += 0.477464829275686 * fabs(F[TSV_T]) / C;
  r->U_V = r->U_V_s = TSV_Sqrt3 * tau / fy;
  if (r->U_V > 1.0) return;
  // There are no flanges, so their bending check counts as passed together with shear.
  r->flags |= TSV_OK_SHEAR | TSV_OK_FLANGE_BENDING;
  double rho = sqrt(1.0 - r->U_V * r->U_V);
  r->rho_s = rho;
  double Npl = TSV_Pi * fy * A1 * rho;
  r->N_min = r->Ns_min = -Npl;
  r->N_max = r->Ns_max = Npl;
  double n = fabs(r->N) / Npl;
  r->U_N = n;
  if (n > 1.0) return;
  double Mpl = 4.0 / 3.0 * fy * rho * C;
  // The moment limit falls from Mpl at n = 0 to 0 at n = 1; n = 0.5 leaves sin(45°) = 0.707 of it.
  double Mlim = sin((1.0 - n) * TSV_Pi / 2.0) * Mpl;
  r->M_min = r->Ms_min = -Mlim;
  r->M_max = r->Ms_max = Mlim;
  double m = M / Mpl;
  // Reaches 1 exactly on the limit curve: n = 0.5 and m = 0.7071 give 0.5 + 0.5. For little normal
  // force the plain ratio m is larger, as for n = 0 and m = 0.5, where the arcsine term is just
  // 0.333. Above 1 asin is undefined, so m itself is reported.
  r->U_My = m > 1.0 ? m : std::max(2.0 / TSV_Pi * asin(m) + n, m);
  r->U = std::max(r->U_My, r->U_V);
  r->flags |= TSV_CHECK_BITS | TSV_UTILISATION;
}

static void Check_TSV_Flat_Bar(TSV_Result *r, double fy, const TSV_Input *in, const double *F) {
  r->flags |= TSV_COMPUTED | TSV_FLAT_BAR | TSV_WEB_PRESENT;
  r->fy = fy;
  r->tau_R = fy / TSV_Sqrt3;
  r->N = F[TSV_N];
  // The larger side w and the smaller t; the moments go with them.
  double w = in->geo[TSV_WEB_H], t = in->geo[TSV_WEB_T];
  double M1 = F[TSV_MY], M2 = F[TSV_MZ];
  // With w >= t the factor 2 w - t in the torsion stress stays positive. The flag is needed again
  // at the end to assign the utilisations to the right axis.
  int exchanged = t > w;
  if (exchanged) {
    std::swap(w, t);
    std::swap(M1, M2);
  }
  double A = w * t;
  if (!(A > 0) || !(fy > 0)) return;
  double V = hypot(F[TSV_VY], F[TSV_VZ]);
  r->V_s = V;
  r->Mxp_s = F[TSV_T];
  r->My_ref = r->My_s = F[TSV_MY];
  double tau_V = V / A;
  double tau_T = 2.0 * fabs(F[TSV_T]) / ((2.0 * w - t) * t * t);
  r->U_V = r->U_V_s = TSV_Sqrt3 * (sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T) / fy;
  r->rho_s = 1.0;
  double Npl = fy * A;
  r->N_min = r->Ns_min = -Npl;
  r->N_max = r->Ns_max = Npl;
  double n = fabs(r->N) / Npl;
  r->U_N = n;
  double m1 = 2.0 * fabs(M1) / (w * Npl);
  // Root U of (n / U)² + 2 m1 / U = 1, where 2 m1 is the moment over its plastic value w Npl / 4:
  // n = 0.6 and m1 = 0.32 give 0.68 + 0.32 = 1.
  double U1 = sqrt(n * n + m1 * m1) + m1;
  double m2 = 2.0 * fabs(M2) / (t * Npl);
  // The same step with U1 in the place of n adds bending about the other axis, so U2 covers N and
  // both moments.
  double U2 = sqrt(U1 * U1 + m2 * m2) + m2;
  r->U_My = exchanged ? U2 : U1;
  r->U_MS = exchanged ? U1 : U2;
  r->U = sqrt(U2 * U2 + r->U_V * r->U_V);
  // Set even for U above 1, as this check does not return early on a high utilisation; U itself
  // tells whether the bar holds.
  r->flags |= TSV_CHECK_BITS | TSV_UTILISATION;
}

// Clears the result before the shape checks add to it. An unknown shape or missing input leaves
// TSV_COMPUTED unset, which Search_TSV_Load_Factor reports as 0.
void Check_TSV_Parts(TSV_Result *result, const double *limits, const TSV_Input *input,
                     const double *forces) {
  if (!result) return;
  memset(result, 0, sizeof(*result));
  if (!input || !forces) return;
  double fy = Get_TSV_Strength(limits);
  switch (input->shape) {
  case TSV_SHAPE_ONE_FLANGE:
  case TSV_SHAPE_TWO_FLANGES:
    Check_TSV_I_Parts(result, fy, input, forces);
    break;
  case TSV_SHAPE_TUBE:
  case TSV_SHAPE_ROUND_BAR:
    Check_TSV_Tube(result, fy, input, forces);
    break;
  case TSV_SHAPE_FLAT_BAR:
    Check_TSV_Flat_Bar(result, fy, input, forces);
    break;
  default:
    break;
  }
}

// ---------------------------------------------------------------- load factor

// Utilisation of a run: U when every check passed, else the largest of the
// partial utilisations.
static double Get_TSV_Run_Utilisation(const TSV_Result *r) {
  // A run that stopped at a failed check has no U yet, so the failed partial value, which is above
  // 1, stands in for it.
  if ((r->flags & TSV_CHECK_BITS) == TSV_CHECK_BITS) return r->U;
  return std::max(std::max(std::max(r->U_V, r->U_MS), std::max(r->U_N, r->U_My)), 0.0);
}

static double Run_TSV_Scaled(TSV_Result *r, const double *limits, const TSV_Input *input,
                             const double *forces, double lambda) {
  // Scales a copy, so the caller's forces stay as they are, while r is overwritten completely. The
  // returned difference is negative below the target.
  double F[TSV_Force_Count];
  for (int i = 0; i < TSV_Force_Count; i++) F[i] = lambda * forces[i];
  Check_TSV_Parts(r, limits, input, F);
  return Get_TSV_Run_Utilisation(r) - TSV_Target;
}

// Brent's root finder on g(lambda) = U(lambda) - 0.9975 in [a, b].
static double Find_TSV_Load_Factor(const double *limits, const TSV_Input *input,
                                   const double *forces, double a, double fa, double b, double fb) {
  TSV_Result work;
  // c starts as a copy of b, so the first pass replaces it by a. From then on the target lies
  // between b and c, given that fa and fb had opposite signs.
  double c = b, fc = fb, d = b - a, e = d;
  for (int iter = 0; iter < 200; iter++) {
    if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
      c = a, fc = fa;
      d = e = b - a;
    }
    // Keeps the point with the smaller residual in b; a receives the old b.
    if (fabs(fc) < fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    double tol = 2e-12 * fabs(b) + 5e-13;
    double xm = 0.5 * (c - b);
    // Ends with U between 0.995 and 1.0, or when the bracket has shrunk to the tolerance, as it
    // would at a jump of U. After 200 rounds the last point is returned.
    if (fabs(xm) <= tol || fabs(fb) <= 0.0025) return b;
    double next = Brent_Next_Point(a, fa, b, fb, c, fc, xm, tol, &d, &e);
    a = b, fa = fb;
    b = next;
    fb = Run_TSV_Scaled(&work, limits, input, forces, b);
  }
  return b;
}

// Runs the given forces first, then seeks the factor lambda at which the utilisation reaches
// 0.9975; 1 / lambda is the plastic utilisation. After a successful search the partial values in
// result belong to lambda times the forces, not to the given ones. If 100 steps find no bracket,
// the direct run stands.
int Search_TSV_Load_Factor(const double *forces, const double *limits, const TSV_Input *input,
                           TSV_Result *result) {
  if (!result) return 0;
  memset(result, 0, sizeof(*result));
  if (!forces || !input) return 0;
  Check_TSV_Parts(result, limits, input, forces);
  if (!(result->flags & TSV_COMPUTED)) return 0;
  double U0 = Get_TSV_Run_Utilisation(result);
  // No search is needed when the direct run already lies in the band, and none is made for very
  // small utilisations, whose factor would be very large.
  if (U0 > 0.005 && (U0 < 0.995 || U0 > 1.0)) {
    // Bracket the factor at which the utilisation crosses 0.9975.
    TSV_Result work;
    double la = 1.0, ga = U0 - TSV_Target, Ua = U0;
    double lb = la, gb = ga;
    int bracketed = 0;
    for (int run = 0; run < 100; run++) {
      // Goes up from a passing run and down from a failing one, further if the utilisation
      // suggests it: U0 = 0.1 first tries 1.1 / 0.1 = 11 instead of 2, and U0 = 2 tries 0.45
      // instead of 0.5.
      if (U0 <= 1.0) {
        lb = 2.0 * la;
        if (Ua > 0 && 1.1 / Ua > lb) lb = 1.1 / Ua;
      } else {
        lb = 0.5 * la;
        if (0.9 / Ua < lb) lb = 0.9 / Ua;
      }
      gb = Run_TSV_Scaled(&work, limits, input, forces, lb);
      // A change of sign, or an exact hit, means that the target lies between la and lb.
      if ((ga < 0) != (gb < 0) || gb == 0.0) {
        bracketed = 1;
        break;
      }
      la = lb, ga = gb;
      Ua = gb + TSV_Target;
    }
    if (bracketed) {
      double lambda = Find_TSV_Load_Factor(limits, input, forces, la, ga, lb, gb);
      double U_pl = 1.0 / lambda;
      // The run at the limit; the reported utilisation compares the
      // reciprocal factor with the direct run.
      uint32_t direct_flags = result->flags;
      double direct_U = result->U;
      Run_TSV_Scaled(result, limits, input, forces, lambda);
      if (direct_flags & TSV_UTILISATION) {
        result->U = direct_U;
        // A passing direct run reports the larger value: 0.5 with lambda = 1.9 becomes 1 / 1.9 =
        // 0.526. A direct value above 1 gives way only to a U_pl that is also above 1, so a failed
        // check cannot turn into a passed one.
        if (direct_U <= 1.0 ? U_pl > direct_U : U_pl > 1.0) result->U = U_pl;
        result->flags |= TSV_UTILISATION;
      } else if (U_pl > 1.0) {
        result->U = U_pl;
        result->flags |= TSV_UTILISATION;
      }
    }
  }
  if (result->U > 990000.0) printf("tsv: result->U > 0.99e6\n");
  return 1;
}

// ---------------------------------------------------------------- section

// Fills the method input from the kind word, the record and the section
// values of the section computed last.
static void Unpack_TSV_Input(const Section_Check_Block *block, TSV_Input *in) {
  memset(in, 0, sizeof(*in));
  // Reverses the packing done in Prepare_TSV_Section: the shape in the low bits, the caller's
  // value in the 20 bits from bit 4 on.
  in->shape = (int32_t)(block->section_kind_word & TSV_KIND_SHAPE_MASK);
  in->caller_value = (int32_t)((block->section_kind_word >> 4) & 0xfffff);
  const double *v = DWQB_Model_State.section.values.v;
  in->alpha = v[DWQB_V_ALPHA];
  in->yc = v[DWQB_V_YC];
  in->zc = v[DWQB_V_ZC];
  in->yM = v[DWQB_V_YM];
  in->zM = v[DWQB_V_ZM];
  for (int i = 0; i < 14; i++) in->geo[i] = block->tsv_record[i];
}

// Needs a block filled by Prepare_TSV_Section, and the section values of DWQB_Model_State must
// still be those of the same section.
int Calc_TSV_Section(const double *forces, const double *limits, const Section_Request *request,
                     const Section_Check_Block *block, const char *text, TSV_Result *result) {
  (void)request, (void)text;
  if (!result) return 0;
  memset(result, 0, sizeof(*result));
  if (!forces || !block) return 0;
  TSV_Input in;
  Unpack_TSV_Input(block, &in);
  return Search_TSV_Load_Factor(forces, limits, &in, result);
}

// Fills the record of one shape: centres (y, z) of the upper flange, the web
// and the lower flange, their sizes and the reference point.
static void Set_TSV_Record(float *rec, const double *upper, const double *web, const double *lower,
                           const double *ref) {
  rec[TSV_UPPER_Y] = (float)upper[0];
  rec[TSV_UPPER_Z] = (float)upper[1];
  rec[TSV_UPPER_W] = (float)upper[2];
  rec[TSV_UPPER_T] = (float)upper[3];
  rec[TSV_WEB_Y] = (float)web[0];
  rec[TSV_WEB_Z] = (float)web[1];
  rec[TSV_WEB_H] = (float)web[2];
  rec[TSV_WEB_T] = (float)web[3];
  rec[TSV_LOWER_Y] = (float)lower[0];
  rec[TSV_LOWER_Z] = (float)lower[1];
  rec[TSV_LOWER_W] = (float)lower[2];
  rec[TSV_LOWER_T] = (float)lower[3];
  rec[TSV_REF_Y] = (float)ref[0];
  rec[TSV_REF_Z] = (float)ref[1];
}

// Record of a rolled profile of the given family from h, b, t_w, t_f; the
// shape, or 0 for a family the method does not handle.
static int Fill_TSV_Catalogue_Record(float *rec, int32_t family, double h, double b, double tw,
                                     double tf, int mirrored) {
  const double none[4] = {0, 0, 0, 0};
  switch (family) {
  case PROFIL_FAMILY_I: {
    // Upper parts have negative z. The web runs between the flange centres: h = 30 and tf = 1 put
    // the flanges at ±14.5 and make the web 29 high.
    double up[4] = {0, -(h - tf) / 2, b, tf}, web[4] = {0, 0, h - tf, tw};
    double lo[4] = {0, (h - tf) / 2, b, tf}, ref[2] = {0, 0};
    Set_TSV_Record(rec, up, web, lo, ref);
    return TSV_SHAPE_TWO_FLANGES;
  }
  case PROFIL_FAMILY_T: {
    // Here the web starts at the inner face of the flange: with h = 30 and tf = 1 it runs from -14
    // to 15, so its centre and the reference point lie at 0.5.
    double up[4] = {0, -(h - tf) / 2, b, tf}, web[4] = {0, tf / 2, h - tf, tw},
           ref[2] = {0, tf / 2};
    Set_TSV_Record(rec, up, web, none, ref);
    return TSV_SHAPE_ONE_FLANGE;
  }
  case PROFIL_FAMILY_U: {
    // The web stands at one edge of the flanges, and the reference point goes with it, so the
    // flanges get an offset in y that Calc_TSV_Flange_Range takes into account.
    double up[4] = {0, -(h - tf) / 2, b, tf}, web[4] = {(b - tw) / 2, 0, h - 2 * tf, tw};
    double lo[4] = {0, (h - tf) / 2, b, tf}, ref[2] = {(b - tw) / 2, 0};
    Set_TSV_Record(rec, up, web, lo, ref);
    return TSV_SHAPE_TWO_FLANGES;
  }
  case PROFIL_FAMILY_L: {
    // The flange is below this time, so the web centre moves up by tf / 2.
    double web[4] = {(b - tw) / 2, -tf / 2, h - tf, tw}, lo[4] = {0, (h - tf) / 2, b, tf};
    double ref[2] = {(b - tw) / 2, -tf / 2};
    Set_TSV_Record(rec, none, web, lo, ref);
    return TSV_SHAPE_ONE_FLANGE;
  }
  case PROFIL_FAMILY_Z: {
    double yf = (b - tw / 2) / 2, wf = (tw + b) / 2;
    double up[4] = {yf, -(h - tf) / 2, wf, tf}, web[4] = {0, 0, h - 2 * tf, tw};
    double lo[4] = {-yf, (h - tf) / 2, wf, tf}, ref[2] = {0, 0};
    Set_TSV_Record(rec, up, web, lo, ref);
    return TSV_SHAPE_TWO_FLANGES;
  }
  case PROFIL_FAMILY_CHS: {
    double web[4] = {0, 0, h, tw}, ref[2] = {0, 0};
    Set_TSV_Record(rec, none, web, none, ref);
    return TSV_SHAPE_TUBE;
  }
  case PROFIL_FAMILY_FLAT: {
    // A mirrored bar exchanges its sides, so that the y moment meets the other dimension.
    double web[4] = {0, 0, mirrored ? b : h, mirrored ? h : b}, ref[2] = {0, 0};
    Set_TSV_Record(rec, none, web, none, ref);
    return TSV_SHAPE_FLAT_BAR;
  }
  case PROFIL_FAMILY_ROUND: {
    // A wall of half the diameter makes the inner radius 0 in Check_TSV_Tube.
    double web[4] = {0, 0, h, h / 2}, ref[2] = {0, 0};
    Set_TSV_Record(rec, none, web, none, ref);
    return TSV_SHAPE_ROUND_BAR;
  }
  default:
    return 0;
  }
}

// Record of a parametric section from its dimension floats; the shape or 0.
static int Fill_TSV_Parametric_Record(float *rec, int32_t code, const float *F) {
  const double none[4] = {0, 0, 0, 0};
  double F0 = F[0], F1 = F[1], F2 = F[2], F3 = F[3], F4 = F[4], F5 = F[5];
  switch (code) {
  case 1: {
    double up[4] = {0, -(F0 - F3) / 2, F1, F3}, web[4] = {0, 0, F0 - 2 * F3, F2};
    double lo[4] = {0, (F0 - F3) / 2, F1, F3}, ref[2] = {0, 0};
    Set_TSV_Record(rec, up, web, lo, ref);
    return TSV_SHAPE_TWO_FLANGES;
  }
  case 2: {
    double up[4] = {0, (F3 - F0) / 2, F1, F3}, web[4] = {0, F3 / 2, F0 - F3, F2},
           ref[2] = {0, F3 / 2};
    Set_TSV_Record(rec, up, web, none, ref);
    return TSV_SHAPE_ONE_FLANGE;
  }
  case 3: {
    double up[4] = {0, -(F0 - F3) / 2, F1, F3}, web[4] = {(F1 - F2) / 2, 0, F0 - 2 * F3, F2};
    double lo[4] = {0, (F0 - F3) / 2, F1, F3}, ref[2] = {(F1 - F2) / 2, 0};
    Set_TSV_Record(rec, up, web, lo, ref);
    return TSV_SHAPE_TWO_FLANGES;
  }
  case 5: {
    double web[4] = {(F1 - F2) / 2, -F3 / 2, F0 - F3, F2}, lo[4] = {0, (F0 - F3) / 2, F1, F3};
    double ref[2] = {(F1 - F2) / 2, -F3 / 2};
    Set_TSV_Record(rec, none, web, lo, ref);
    return TSV_SHAPE_ONE_FLANGE;
  }
  case 6: {
    double yf = (2 * F1 - F3) / 4, wf = (2 * F1 - F3) / 2;
    double up[4] = {yf, -(F0 - F3) / 2, wf, F3}, web[4] = {0, 0, F0 - 2 * F3, F2};
    double lo[4] = {-yf, (F0 - F3) / 2, wf, F3}, ref[2] = {0, 0};
    Set_TSV_Record(rec, up, web, lo, ref);
    return TSV_SHAPE_TWO_FLANGES;
  }
  case 7: {
    double web[4] = {0, 0, F0, F2}, ref[2] = {0, 0};
    Set_TSV_Record(rec, none, web, none, ref);
    return TSV_SHAPE_TUBE;
  }
  case 11: {
    double web[4] = {0, 0, F0, F1}, ref[2] = {0, 0};
    Set_TSV_Record(rec, none, web, none, ref);
    return TSV_SHAPE_FLAT_BAR;
  }
  case 12: {
    // F2 acts as the inner diameter: F0 = 10 and F2 = 6 give a wall of 2, and F2 = 0 gives a solid
    // bar.
    double web[4] = {0, 0, F0, (F0 - F2) / 2}, ref[2] = {0, 0};
    Set_TSV_Record(rec, none, web, none, ref);
    return TSV_SHAPE_ROUND_BAR;
  }
  case 13: {
    // The flanges may differ: F0 = 40, F1 = 2 and F2 = 1 leave a web from -18 to 19, so it is 37
    // high with its centre and the reference point at 0.5.
    double up[4] = {0, (F1 - F0) / 2, F4, F1}, web[4] = {0, (F1 - F2) / 2, F0 - F2 - F1, F3};
    double lo[4] = {0, (F0 - F2) / 2, F5, F2}, ref[2] = {0, (F1 - F2) / 2};
    Set_TSV_Record(rec, up, web, lo, ref);
    return TSV_SHAPE_TWO_FLANGES;
  }
  default:
    return 0;
  }
}

// Plastic shape factor of bending by the elastic limit moment M (as M_y or
// M_z): 1/U of the method, 0 when it cannot be determined.
static float Calc_TSV_Shape_Factor(const Section_Check_Block *block, double fy, int axis,
                                   double M) {
  // A moment of fy times the elastic modulus gives a U of elastic over plastic modulus, so 1/U is
  // the shape factor: a flat bar has U near 2/3 and a factor of about 1.5. The shape comes from
  // the kind word, which must be set before.
  double F[TSV_Force_Count] = {0};
  F[axis] = M;
  double limits[2] = {fy, fy};
  TSV_Input in;
  Unpack_TSV_Input(block, &in);
  TSV_Result r;
  Search_TSV_Load_Factor(F, limits, &in, &r);
  if ((r.flags & TSV_COMPUTED) && r.U > 0) return (float)(1.0 / r.U);
  return 0.0f;
}

// Returns 3 when the block holds a record for the method and 2 when the method does not apply. If
// the section values cannot be computed the result is still 3, with both shape factors left at 0.
int Prepare_TSV_Section(int32_t caller_value, const Section_Request *request,
                        Section_Check_Block *block, const char *text, uint32_t flags) {
  (void)flags;
  if (!request || !block || !text) return 2;
  memset(block->tsv_record, 0, sizeof(block->tsv_record));
  block->section_kind_word = 0;
  if (request->code == 99) return 2;

  float *rec = block->tsv_record;
  int shape;
  if (request->catalogue > 0) {
    char name[40];
    // The profile name follows four leading characters. The limits of 40 and 36 keep the reading
    // within the first 40 characters and leave room for the closing zero.
    size_t n = strnlen(text, 40);
    const char *p = n > 4 ? text + 4 : "";
    snprintf(name, sizeof(name), "%.36s", p);
    int32_t family = Get_Profil_Family(name);
    if (family == 4 || (family >= 8 && family <= 10) || family > 12) return 2;
    float values[40] = {0};
    char code[8] = {0};
    // The name has to lead back to the requested catalogue entry, otherwise the dimensions would
    // belong to another profile.
    if (Get_Profil_Record(name, values, code) != request->catalogue) return 2;
    shape = Fill_TSV_Catalogue_Record(rec, family, values[0], values[1], values[2], values[3],
                                      text[0] == '-');
  } else {
    shape = Fill_TSV_Parametric_Record(rec, request->code, block->dims);
  }
  if (shape == 0) {
    memset(block->tsv_record, 0, sizeof(block->tsv_record));
    return 2;
  }
  // Written before the shape factors are computed, because they read the shape back from this
  // word. A caller value beyond 20 bits loses its upper part.
  block->section_kind_word =
      (uint32_t)shape | (((uint32_t)caller_value & 0xfffff) << 4) | TSV_KIND_VALID;

  // Plastic shape factors about the principal axes.
  // The block starts with the dimension block of the request.
  Section_Request_Dimensions dims;
  static_assert(sizeof(dims) == offsetof(Section_Check_Block, section_kind_word),
                "dimension block at the head of the check block");
  memcpy(&dims, block, sizeof(dims));
  // Has to come before the moduli and shape factors, which take the section values from
  // DWQB_Model_State.
  if (Calc_Querschnittswerte_Plain(request, text, &dims, SECTION_KIND_PLAIN, nullptr) == 0) {
    // The largest part thickness picks the strength band for the whole section; a flat bar goes by
    // its smaller side.
    double t = std::max(rec[TSV_UPPER_T], std::max(rec[TSV_WEB_T], rec[TSV_LOWER_T]));
    if (shape == TSV_SHAPE_FLAT_BAR) t = std::min(rec[TSV_WEB_H], rec[TSV_WEB_T]);
    int32_t grade = request->grade_id;
    // A bare row number is taken as family 1, so 5 becomes 0x10005; user grades and ids that
    // already name a family stay unchanged.
    if ((grade >> 16) == 0 && !(grade & StGuete_User_Bit)) grade |= 0x10000;
    // Converts from cm to the mm of the grade table and from N/mm² to kN/cm²: 1.5 becomes 15 mm,
    // and 355 becomes 35.5.
    double fy = Get_StGuete_Fy(grade, 10.0 * t) * 0.1;
    const double *v = DWQB_Model_State.section.values.v;
    // The smaller modulus belongs to the edge that yields first and so gives the elastic limit
    // moment.
    double Wy = std::min(fabs(v[DWQB_V_WU_VMAX]), fabs(v[DWQB_V_WU_VMIN]));
    double Wz = std::min(fabs(v[DWQB_V_WV_UMAX]), fabs(v[DWQB_V_WV_UMIN]));
    rec[TSV_ALPHA_PL_Y] = Calc_TSV_Shape_Factor(block, fy, TSV_MY, fy * Wy);
    rec[TSV_ALPHA_PL_Z] = Calc_TSV_Shape_Factor(block, fy, TSV_MZ, fy * Wz);
  }
  return 3;
}

// ---------------------------------------------------------------- line model

int Calc_TSV_Ex_Section(const double *forces, const double *limits, const void *hook_record,
                        TSV_Line_Result *result, TSV_Line_List **lines) {
  if (!result) return 0;
  memset(result, 0, sizeof(*result));
  // Set before the call, so -1 remains when no solver is installed.
  result->U_pl = -1.0;
  return Calc_TSV_Ex_Line_Forces(forces, limits, hook_record, result, lines);
}

// Leaves clearing the result to the caller. Only solve is required: without create it receives a
// null handle, and release is called for an existing handle whatever solve returned.
int Calc_TSV_Ex_Line_Forces(const double *forces, const double *limits, const void *hook_record,
                            TSV_Line_Result *result, TSV_Line_List **lines) {
  DWQB_PLO_Hooks *hooks = DWQB_Model_State.plo_hooks;
  if (!hooks || !hooks->solve || !forces || !limits || !result) return 0;
  void *handle = hooks->create ? hooks->create(limits, hooks->user) : nullptr;
  int done = hooks->solve(handle, hook_record, forces, limits, result, lines, hooks->user);
  if (handle && hooks->release) hooks->release(handle, hooks->user);
  return done;
}

// ---------------------------------------------------------------- point formula

int Calc_TSG_Point_Shear_Stresses(const double *forces, const DWQB_TSG_Line *point, double fy,
                                  TSG_Shear_Stress *out) {
  if (!forces || !point || !out) return 0;
  memset(out, 0, sizeof(*out));
  out->id = point->id;
  out->yc = point->yc;
  out->zc = point->zc;
  out->direction = point->direction;
  double Vy = forces[TSV_VY], Vz = forces[TSV_VZ], T = forces[TSV_T], Tw = forces[TSV_TW];
  const double *c = point->forces;
  // The record's line forces hold for unit loads, so they are scaled by the applied ones and added
  // up; forces must follow the TSV_ order.
  double f = Vy * c[0] + Vz * c[1] + Tw * c[4] + T * point->torsion_y;
  double g = Vy * c[2] + Vz * c[3] + Tw * c[5] + T * point->torsion_z;
  double t = T * point->torsion_share;
  // The line forces stay in the record; their stresses give the shear value.
  out->F_y = f;
  out->F_z = g;
  out->T_line = t;
  double sf = f * point->rA1, sg = g * point->rA2;
  double k = point->torsion_shape * 0.5 * fabs(t);
  // Same root as in Calc_TSV_Part_Shear with k as the torsion stress: sf = 3, sg = 0 and k = 4
  // give 4 + 5 = 9. The sign of the torsion does not matter, as k uses its absolute value.
  out->tau = k + sqrt(sf * sf + sg * sg + k * k);
  if (fy != 0.0) out->ratio = TSV_Sqrt3 * out->tau / fy;
  return 1;
}
