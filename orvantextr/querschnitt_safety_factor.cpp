// Safety-factor search of a general section: the material factor k at which
// the limit load factor of given forces equals the required safety
// coefficient, by a safeguarded secant search on k with a joint Newton solve
// of the strain plane and ln k.
#include <cmath>

#include "orvantextr/hybrj.h"
#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_iteration.h"
#include "orvantextr/querschnitt_limits.h"

namespace {

// Finds the material factor k by narrowing a bracket between k = 0 and k_max, where each end keeps
// its load-factor state and the ratio of load factor to safety coefficient minus one.
// Iterate_Querschnitt_Safety_Factor drives the loop and, when the ends are close enough, tries
// Joint_Solve, which hands four equations to hybrj1 and ends the search if it converges. The
// equation callback has no context argument, so section, scales and targets reach it through the
// shared iteration state, and bounds and coefficient through sf. Both must be set before the
// solver runs, which means one search at a time.
const double Two_Pi = 2.0 * 3.14159265358979323846;

// Bounds and safety coefficient of the search; they keep their last values.
struct Safety_State {
  double k_min, k_max;
  double ln_k_min, ln_k_max;
  double gamma_fix;
  // Point at which the equation routine stopped the solver (the solver keeps
  // its last accepted point, not this trial).
  int stopped;
  double x[4];
  double f[4];
};
Safety_State sf = {0.0, 0.0, std::log(1e-10), std::log(1e-10), 0.0, 0, {}, {}};

double Ln_Floor(double k) {
  // The floor keeps the logarithm finite for k = 0, giving about -23.03.
  return std::log(std::fmax(k, 1e-10));
}

double Clamp(double v, double lo, double hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

// Plane and k of the unknowns x.
void Unknowns_To_State(const double *x, Strain_Plane *plane, double *k) {
  // The unknowns are -eps0, the two curvature components and ln k. Components avoid the jump of an
  // angle at a full turn: 0.003 and 0.004 give curvature 0.005 at 0.927 rad. Clamping ln k keeps k
  // positive and inside the bounds whatever the solver tries.
  plane->eps0 = -x[0];
  double k2 = x[1] * x[1] + x[2] * x[2];
  plane->angle = k2 == 0.0 ? 0.0 : std::atan2(x[2], x[1]);
  plane->curvature = std::sqrt(k2);
  plane->d = 0.0;
  *k = std::exp(Clamp(x[3], sf.ln_k_min, sf.ln_k_max));
}

// The strain rule of the safety coefficient (eps_s in per mille).
double Strain_Rule(double eps_s) {
  // The two parts meet at 3: 2.1 - 0.35 = 1.75. A strain of 1.5 gives 1.925, and strains of 0 or
  // below give 2.1.
  if (eps_s > 3.000000000000001) return 1.75;
  double p = 0.11666666666666665 * eps_s;
  return p < 0.0 ? 2.1 : 2.1 - p;
}

// Third value of the limit-factor test; 1 when it cannot be computed.
double Limit_Factor_At(Querschnitt *section, const Strain_Plane *plane) {
  double out[3];
  if (!Calc_Strain_Plane_Limit_Factor(section, plane, out)) return 1.0;
  return out[2];
}

// Resultants moved to the reference point and scaled like the residuals.
int Scaled_Resultants(const Strain_Plane *plane, double k, double *out) {
  const Iteration_State *st = Get_Iteration_State();
  double r[4];
  int ok = Calc_Querschnitt_Resultants(st->section, plane, k, r);
  out[0] = st->scale[0] * r[0];
  out[1] = st->scale[1] * (r[1] - st->zc * r[0]);
  out[2] = st->scale[2] * (r[2] + st->yc * r[0]);
  return ok;
}

double Gamma_Of(Querschnitt *section, const Strain_Plane *plane) {
  double gamma = sf.gamma_fix;
  Calc_Strain_Safety_Coefficient(section, plane, sf.gamma_fix, &gamma, nullptr);
  return gamma;
}

void Residuals(const double *x, double *fvec) {
  Iteration_State *st = Get_Iteration_State();
  Strain_Plane plane;
  double k;
  Unknowns_To_State(x, &plane, &k);
  double gamma = Gamma_Of(st->section, &plane);
  double r = Limit_Factor_At(st->section, &plane);
  double v[3];
  Scaled_Resultants(&plane, k, v);
  // Three equations demand that the resultants equal gamma times the forces, the fourth that the
  // plane lies on the limit, where r is 1. Gamma is taken anew from each trial plane, so a
  // coefficient derived from strain moves with the solution.
  fvec[0] = v[0] - gamma * st->target.N;
  fvec[1] = v[1] - gamma * st->target.My;
  fvec[2] = v[2] - gamma * st->target.Mz;
  fvec[3] = 1.0 - r;
}

void Jacobian(const double *x, double *fjac, int ld) {
  Iteration_State *st = Get_Iteration_State();
  Strain_Plane plane;
  double k;
  Unknowns_To_State(x, &plane, &k);
  Section_Resultants R;
  if (!Calc_Querschnitt_Resultants_Full(st->section, &plane, k, &R)) {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) fjac[i + ld * j] = 0.0;
    return;
  }
  for (int j = 0; j < 3; ++j) {
    // The first unknown is -eps0, so derivatives by eps0 change their sign. The matrix is stored
    // by columns: row i, column j is at i + ld * j.
    double sign = j == 0 ? -1.0 : 1.0;
    double dN = sign * R.K[j][0], dMy = sign * R.K[j][1], dMz = sign * R.K[j][2];
    fjac[0 + ld * j] = st->scale[0] * dN;
    fjac[1 + ld * j] = st->scale[1] * (dMy - st->zc * dN);
    fjac[2 + ld * j] = st->scale[2] * (dMz + st->yc * dN);
  }
  double v[3], w[3];
  Scaled_Resultants(&plane, k, v);
  Scaled_Resultants(&plane, 1.1 * k, w);
  double kc = Clamp(k, sf.k_min, sf.k_max);
  for (int i = 0; i < 3; ++i) fjac[i + ld * 3] = (w[i] - v[i]) * 10.0 / (kc * k);
  // The limit factor depends on the plane alone, so the fourth equation has no derivative by ln k.
  fjac[3 + ld * 3] = 0.0;
  for (int j = 0; j < 3; ++j) {
    double xm[4] = {x[0], x[1], x[2], x[3]}, xp[4] = {x[0], x[1], x[2], x[3]};
    xm[j] -= 0.001;
    xp[j] += 0.001;
    Strain_Plane pm, pp;
    double km, kp;
    Unknowns_To_State(xm, &pm, &km);
    Unknowns_To_State(xp, &pp, &kp);
    // Central difference over a width of 0.002, hence the factor 500. The lower point comes first
    // because the residual is 1 - r.
    fjac[3 + ld * j] =
        (Limit_Factor_At(st->section, &pm) - Limit_Factor_At(st->section, &pp)) * 500.0;
  }
}

// State of one end of the secant bracket.
struct Bracket_End {
  double k;
  double f;
  Load_Factor_Result state;
};

double Sum_Of_Squares(const double *f) {
  return f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3];
}

// Joint solve at (k_t, trial plane); its status word 0 means converged.
void Joint_Solve(Querschnitt *section, const Section_Forces *forces,
                 const Iteration_Options *options, double k_t, const Strain_Plane *trial,
                 Load_Factor_Result *out) {
  Iteration_State *st = Get_Iteration_State();
  Begin_Querschnitt_Solve(section);
  st->section = section;
  st->tolerance2 = options ? options->tolerance * options->tolerance : 1e-8;
  Querschnitt_Section_Values v;
  Calc_Querschnitt_Stiffness(
      section, Stiffness_Steel_Groups | Stiffness_Other_Groups | Stiffness_Other_Types, 1, &v);
  st->yc = v.yc;
  st->zc = v.zc;
  Calc_Iteration_Scales(forces);
  const double *s = st->scale;
  const double F0 = forces->N;
  // The targets get the same shift and scales as Scaled_Resultants applies, otherwise the
  // residuals would compare unlike quantities.
  st->target = Section_Forces{s[0] * F0, s[1] * (forces->My - v.zc * F0),
                              s[2] * (forces->Mz + v.yc * F0), s[3] * forces->W};
  double x[4] = {-trial->eps0, trial->curvature * std::cos(trial->angle),
                 trial->curvature * std::sin(trial->angle),
                 std::log(Clamp(k_t, sf.k_min, sf.k_max))};
  // hybrj1 needs n (n + 13) / 2 work values, which is 34 for n = 4.
  double fvec[4] = {0.0, 0.0, 0.0, 0.0}, fjac[16], wa[34];
  int n = 4, ld = 4, lwa = 34, info = 0, iterations = 0;
  double tol = options ? options->tolerance * 0.001 : 1.0000000000000001e-07;
  int maxiter = options ? options->max_iterations : 100;
  sf.stopped = 0;
  hybrj1(Eval_Safety_Factor_Equations, &n, x, fvec, fjac, &ld, &tol, &maxiter, &info, wa, &lwa,
         &iterations);
  if (info == -1 && sf.stopped)
    for (int i = 0; i < 4; ++i) {
      x[i] = sf.x[i];
      fvec[i] = sf.f[i];
    }
  // A stop by the callback gives info = -1 and so status 0. The solver's own end codes give a
  // status other than 0, so only the residual test in the callback counts as converged. The code
  // below is set in either case; callers have to look at the status.
  out->status = info + 1;
  out->code = Safety_Factor_Code_Converged;
  Unknowns_To_State(x, &out->plane, &out->material_factor);
  if (out->plane.angle < 0.0) out->plane.angle += Two_Pi;
  out->iterations = iterations;
  out->residual = std::sqrt(Sum_Of_Squares(fvec));
  double R[4];
  Calc_Querschnitt_Resultants(section, &out->plane, out->material_factor, R);
  out->resultants = Section_Forces{R[0], R[1], R[2], R[3]};
  double d = forces->N * forces->N + forces->My * forces->My + forces->Mz * forces->Mz;
  // Projects the resultants on the given forces. With forces (-100, 0, 0) and resultants (-175, 0,
  // 0) the factor is 1.75.
  out->load_factor =
      d == 0.0 ? 0.0 : (forces->N * R[0] + forces->My * R[1] + forces->Mz * R[2]) / d;
  st->section = nullptr;
  st->target = Section_Forces{0.0, 0.0, 0.0, 0.0};
  End_Querschnitt_Solve();
}

// mu/gamma - 1 of a load-factor state.
double Ratio_Minus_One(Querschnitt *section, const Load_Factor_Result &state) {
  // Positive means that the state carries more than required: a load factor of 2.1 with gamma =
  // 1.75 gives 0.2.
  return state.load_factor / Gamma_Of(section, &state.plane) - 1.0;
}

// Load-factor state at k from the plane in *state (then from its own start);
// 0 when both fail. The evaluations of both calls go to *total.
int Load_Factor_State(Querschnitt *section, const Section_Forces *forces, double k,
                      const Iteration_Options *options, Load_Factor_Result *state, int *total) {
  int ok = Iterate_Querschnitt_Load_Factor(section, forces, k, options, state, 1, 1.0);
  *total += state->iterations;
  if (ok) return 1;
  ok = Iterate_Querschnitt_Load_Factor(section, forces, k, options, state, 0, 1.0);
  *total += state->iterations;
  return ok;
}

} // namespace

int Calc_Strain_Safety_Coefficient(Querschnitt *section, const Strain_Plane *plane,
                                   double gamma_given, double *gamma, Strain_Extent *extent) {
  if (!section || !plane) {
    if (gamma) *gamma = gamma_given;
    return 0;
  }
  if (gamma_given > 0.0) {
    if (gamma) *gamma = gamma_given;
    // A given coefficient needs no strains, so the extents are computed only on request.
    return extent ? Calc_Querschnitt_Extent(section, plane, extent) : 1;
  }
  Strain_Extent local;
  Strain_Extent *e = extent ? extent : &local;
  int done = Calc_Querschnitt_Extent(section, plane, e);
  // When the extents fail, strain 0 is used and gamma becomes 2.1, the largest value of the rule;
  // the return value still reports the failure.
  if (gamma) *gamma = Strain_Rule(done ? e->two_sided_max : 0.0);
  return done;
}

void Eval_Safety_Factor_Equations(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                  int *iflag) {
  (void)n;
  if (*iflag == 1) {
    Count_Iteration_Call(1);
    Residuals(x, fvec);
    if (Sum_Of_Squares(fvec) <= Get_Iteration_State()->tolerance2) {
      sf.stopped = 1;
      for (int i = 0; i < 4; ++i) {
        sf.x[i] = x[i];
        sf.f[i] = fvec[i];
      }
      *iflag = -1;
    }
  } else if (*iflag == 2) {
    Count_Iteration_Call(2);
    Jacobian(x, fjac, *ldfjac);
  }
}

int Iterate_Querschnitt_Safety_Factor(Querschnitt *section, const Section_Forces *forces,
                                      const Safety_Factor_Params *params,
                                      const Iteration_Options *options,
                                      Load_Factor_Result *result) {
  if (!result) return 0;
  result->status = 1;
  if (!section || !forces || !params) return 0;
  sf.k_min = std::fmax(params->k_min, 0.0);
  sf.k_max = std::fmax(sf.k_min, params->k_max);
  sf.ln_k_min = Ln_Floor(sf.k_min);
  sf.ln_k_max = Ln_Floor(sf.k_max);
  sf.gamma_fix = params->gamma_fix;
  const double k_min = sf.k_min, k_max = sf.k_max;

  // The greatest factor is tried first. If it falls short, no permitted k can do better, and if it
  // fits within 0.001 it is already the answer.
  if (!Iterate_Querschnitt_Load_Factor(section, forces, k_max, options, result, 0, 1.0)) {
    result->code = Safety_Factor_Code_Failed;
    result->material_factor = k_max;
    result->iterations = 0;
    return result->status == 0;
  }
  int total = result->iterations;
  const double rho = Ratio_Minus_One(section, *result) + 1.0;
  if (rho < 0.999 || rho <= 1.001) {
    result->code = rho < 0.999 ? Safety_Factor_Code_Short_At_K_Max : Safety_Factor_Code_Converged;
    result->material_factor = k_max;
    return result->status == 0;
  }

  Bracket_End a = {k_max, rho - 1.0, *result};
  // The lower end is assumed, not computed: k = 0 is taken to carry nothing, which is a ratio of 0
  // and so f = -1. From here on a.f and b.f have opposite signs, which keeps the secant's divisor
  // away from zero.
  Bracket_End b = {0.0, -1.0, *result};
  b.state.plane.eps0 = 0.0;
  b.state.plane.curvature = 0.0;
  double f_prev = -1.0, window = 3.0;
  int code = Safety_Factor_Code_Converged;
  double k_end = k_max;
  for (;;) {
    const double lo = std::fmin(a.k, b.k), hi = std::fmax(a.k, b.k);
    // The width limit grows with k: 0.001 at lo = 0, 0.005 at lo = 4. The end with the larger k is
    // then taken.
    const double delta = (lo + 1.0) * 0.001;
    if (hi - lo <= delta) {
      const Bracket_End &upper = a.k >= b.k ? a : b;
      *result = upper.state;
      k_end = upper.k;
      break;
    }
    if (hi <= k_min + delta) {
      // Lower-bound step: the required factor lies at or below k_min.
      const Bracket_End &s = b.k == hi ? b : a;
      code = Safety_Factor_Code_At_K_Min;
      *result = s.state;
      k_end = hi;
      if (hi < k_min - delta) {
        Load_Factor_Result at_min = s.state;
        if (Load_Factor_State(section, forces, k_min, options, &at_min, &total)) {
          *result = at_min;
          k_end = k_min;
        }
      }
      break;
    }
    // With a at k = 4, f = 0.5 and b at k = 0, f = -1, t is 1/3 and k_t is 2.667. The plane is
    // mixed by curvature components, because averaging the angles 6.2 and 0.1 would point the
    // opposite way.
    const double t = a.f / (a.f - b.f);
    double k_t = t * b.k + (1.0 - t) * a.k;
    const Strain_Plane &pa = a.state.plane, &pb = b.state.plane;
    const double cx =
        t * pb.curvature * std::cos(pb.angle) + (1.0 - t) * pa.curvature * std::cos(pa.angle);
    const double cy =
        t * pb.curvature * std::sin(pb.angle) + (1.0 - t) * pa.curvature * std::sin(pa.angle);
    Strain_Plane trial = {cx == 0.0 && cy == 0.0 ? 0.0 : std::atan2(cy, cx),
                          t * pb.eps0 + (1.0 - t) * pa.eps0, std::hypot(cx, cy), 0.0};
    // A secant step below k_min (the bracket starts at k = 0) is taken at k_min.
    const bool at_lower_bound = k_t < k_min;
    if (at_lower_bound) k_t = k_min;

    // The joint solve is tried only while the two values are close, as it needs a good start. Each
    // failure halves the window, from 3 to 1.5 to 0.75, and the search goes on with an ordinary
    // secant step.
    if (std::fabs(a.f - f_prev) < window) {
      Load_Factor_Result joint = *result;
      Joint_Solve(section, forces, options, k_t, &trial, &joint);
      if (joint.status == 0) {
        *result = joint;
        result->iterations = total + joint.iterations;
        return 1;
      }
      window *= 0.5;
    }

    Load_Factor_Result state = a.state;
    state.plane = trial;
    if (!Load_Factor_State(section, forces, k_t, options, &state, &total)) {
      *result = state;
      result->code = Safety_Factor_Code_Failed;
      result->material_factor = k_t;
      result->iterations = total;
      return result->status == 0;
    }
    const double f_t = Ratio_Minus_One(section, state);
    if (std::fabs(f_t) <= 0.001) {
      *result = state;
      k_end = k_t;
      break;
    }
    if (at_lower_bound) {
      // If k_min already carries more than required, the bound is the answer. Otherwise the
      // assumed end at k = 0 is replaced by this computed state.
      if (f_t > 0.0) {
        *result = state;
        k_end = k_min;
        code = Safety_Factor_Code_At_K_Min;
        break;
      }
      b = Bracket_End{k_min, f_t, state};
      continue;
    }
    if (a.f * f_t < 0.0) {
      b = a;
      f_prev = a.f;
    } else {
      const double q = f_t / a.f;
      // The new point lies on the same side as a, so b stays and its value is reduced to pull the
      // next step towards it. With a.f = 0.5, f_t = 0.2 and b.f = -1, b.f becomes -0.6 and the
      // next t is 0.25 instead of 0.167.
      b.f *= q >= 1.0 ? 0.5 : 1.0 - q;
    }
    a = Bracket_End{k_t, f_t, state};
  }
  result->code = code;
  result->material_factor = k_end;
  result->iterations = total;
  return result->status == 0;
}
