// Strain-plane iteration and load factors of a general section. The residual
// functions of the solver read the process-wide iteration state; every
// solving operation fills it on entry and clears section and target on exit.
#include "orvantextr/querschnitt_iteration.h"

#include <cmath>
#include <cstring>

#include "orvantextr/hybrj.h"
#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_limits.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Two_Pi = 2.0 * Pi;
const int All_Groups = Stiffness_Steel_Groups | Stiffness_Other_Groups | Stiffness_Other_Types;

// The solvers, estimates and residual functions all work on this one instance, so a solve must
// finish before another may start from it. A function that needs the old centre, scales or target
// utilisation afterwards saves and restores them itself.
Iteration_State state = {nullptr,
                         1.0,
                         {0.0, 0.0, 0.0, 0.0},
                         {1.0, 1.0, 1.0, 1.0},
                         0.0,
                         0.0,
                         0.0,
                         {0.0},
                         {0.0},
                         {0.0},
                         {0.0},
                         0,
                         1.0};

// The point at which a residual function stopped the solver: the solver does
// not take over the trial point of that last evaluation, so it is kept here.
struct Stop_Point {
  // Run_Solver clears this before each run and Check_Convergence sets it only on convergence, so
  // an info of -1 together with a set flag means that x and f hold an accepted solution.
  int valid;
  double x[4];
  double f[4];
};
Stop_Point stop = {};

bool Finite4(const double *v) {
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// Euclidean length without overflow or underflow of the squares.
double Norm(const double *v, int n) {
  double m = 0.0;
  for (int i = 0; i < n; ++i) m = std::fmax(m, std::fabs(v[i]));
  // A zero vector returns here before the division by m. An infinite m is handed back as it is,
  // and callers test the length with isfinite before they divide by it.
  if (m == 0.0 || !std::isfinite(m)) return m;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += (v[i] / m) * (v[i] / m);
  return m * std::sqrt(sum);
}

double Dot(const double *a, const double *b, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

// Callers index the result from 0 to 3, which needs Section_Forces to hold N, My, Mz and W as
// adjacent doubles in that order. Forces_Of relies on the same order.
const double *As_Array(const Section_Forces *forces) {
  return &forces->N;
}

Section_Forces Forces_Of(const double *v) {
  return Section_Forces{v[0], v[1], v[2], v[3]};
}

// Folds an angle into 0 up to but excluding Two_Pi, so -Pi/2 becomes 3·Pi/2. A value that is not
// finite becomes 0.
double Angle_In_Range(double angle) {
  if (!std::isfinite(angle)) return 0.0;
  angle = std::fmod(angle, Two_Pi);
  if (angle < 0.0) angle += Two_Pi;
  // A tiny negative angle such as -1e-20 plus Two_Pi rounds to Two_Pi itself, which would lie
  // outside the range.
  if (angle >= Two_Pi) angle = 0.0;
  return angle;
}

// Load factor (a·b)/|a|² over n components, or 1e10 when |a|²·1e10 <= |a·b|,
// evaluated with a/|a| so that neither square overflows.
double Projected_Factor(const double *a, const double *b, int n) {
  // For a = (3, 4) and b = (6, 8) the length is 5, the unit vector (0.6, 0.8) and p = 10, which
  // gives the factor 2. The result is negative when b points against a, and callers use that sign
  // to reject a solution on the opposite side.
  double length = Norm(a, n);
  if (length == 0.0) return 1e10;
  double unit[4];
  for (int i = 0; i < n; ++i) unit[i] = a[i] / length;
  double p = Dot(unit, b, n);
  if (length * 1e10 <= std::fabs(p)) return 1e10;
  return p / length;
}

// The solver works on -eps0 and on the two Cartesian components of the curvature instead of on
// curvature and angle. The angle has no meaning at zero curvature and jumps at Two_Pi, while the
// components stay smooth there. With three unknowns d is set to 0.
void Plane_From_X(const double *x, int n, Strain_Plane *plane) {
  plane->eps0 = -x[0];
  plane->curvature = std::hypot(x[1], x[2]);
  plane->angle = plane->curvature > 0.0 ? Angle_In_Range(std::atan2(x[2], x[1])) : 0.0;
  plane->d = n > 3 ? x[3] : 0.0;
}

// Inverse of Plane_From_X. It writes four entries whatever the number of unknowns, so x must have
// room for four.
void X_From_Plane(const Strain_Plane *plane, double *x) {
  x[0] = -plane->eps0;
  x[1] = plane->curvature * std::cos(plane->angle);
  x[2] = plane->curvature * std::sin(plane->angle);
  x[3] = plane->d;
}

// The angle stays as it is. A negative factor makes the curvature negative, which X_From_Plane
// carries over as the opposite direction.
Strain_Plane Scaled_Plane(const Strain_Plane &plane, double factor) {
  return Strain_Plane{plane.angle, plane.eps0 * factor, plane.curvature * factor, plane.d * factor};
}

// Strain utilisation of a plane; 0 when it cannot be computed.
int Plane_Utilisation(Querschnitt *section, const Strain_Plane *plane, double *mu) {
  // The result goes through a local, so mu keeps its old value on failure and callers must look at
  // the return value before they read it.
  double u = 0.0;
  if (!Calc_Strain_Plane_Utilisation(section, plane, &u) || !std::isfinite(u)) return 0;
  *mu = u;
  return 1;
}

// Resultants with the moments taken about the state's centre.
void About_Centre(const double *r, double *out) {
  // The sign convention for moving moments to a centre is My - zc·N and Mz + yc·N. The targets,
  // the residuals and the Jacobians must all use the same one, otherwise a converged plane would
  // not match the forces.
  out[0] = r[0];
  out[1] = r[1] - state.zc * r[0];
  out[2] = r[2] + state.yc * r[0];
  out[3] = r[3];
}

double Tolerance(const Iteration_Options *options) {
  return options ? options->tolerance : 1e-4;
}

// Runs hybrj1 on fcn with n unknowns; x holds the start and gets the solution.
int Run_Solver(Hybrj_Function fcn, int n, double *x, double *fvec, const Iteration_Options *options,
               int *iterations, double *residual) {
  // Both work arrays are sized for four unknowns: 4·4 = 16 for the Jacobian and 4·(4 + 13)/2 = 34
  // for the workspace. More unknowns need larger arrays.
  double fjac[16];
  double wa[34];
  int ld = n, lwa = n * (n + 13) / 2, info = 0;
  int maxiter = options ? options->max_iterations : 100;
  // The solver's own tolerance is a thousandth of the residual tolerance, 1e-7 for the default
  // 1e-4. That leaves the decision on convergence to Check_Convergence, which ends the run through
  // iflag.
  double tol = Tolerance(options) * 0.001;
  // The negated comparison also catches NaN, so the solver gets a tolerance of at least 0.
  if (!(tol >= 0.0)) tol = 0.0;
  stop.valid = 0;
  *iterations = 0;
  hybrj1(fcn, &n, x, fvec, fjac, &ld, &tol, &maxiter, &info, wa, &lwa, iterations);
  // An info of -1 is the normal, successful end: it is the iflag that Check_Convergence set. Any
  // other value leaves x at the last point the solver accepted, and the callers report failure.
  if (info == -1 && stop.valid) {
    for (int i = 0; i < n; ++i) {
      x[i] = stop.x[i];
      fvec[i] = stop.f[i];
    }
  }
  *residual = Norm(fvec, n);
  return info;
}

// Ends the solver when the residuals are small enough.
void Check_Convergence(int n, const double *x, const double *f, int *iflag) {
  // The sum of squares is compared with the squared tolerance, which each solving operation must
  // set before it calls Run_Solver. A NaN residual fails the comparison and so does not end the
  // run.
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += f[i] * f[i];
  if (sum <= state.tolerance2) {
    stop.valid = 1;
    for (int i = 0; i < n; ++i) {
      stop.x[i] = x[i];
      stop.f[i] = f[i];
    }
    *iflag = -1;
  }
}

// ---------------------------------------------------------------- equilibrium

void Eval_Equilibrium(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag) {
  // The solver calls this with iflag 1 for residuals and 2 for the Jacobian. The value 3 offers a
  // step for limiting, which only the limit plane makes use of.
  if (*iflag == 3) return;
  Count_Iteration_Call(*iflag);
  Strain_Plane plane;
  Plane_From_X(x, n, &plane);
  Section_Resultants r;
  bool ok = Calc_Querschnitt_Resultants_Full(state.section, &plane, state.steel_factor, &r) != 0;
  const double *s = state.scale;
  const double yc = state.yc, zc = state.zc;
  if (*iflag == 1) {
    // The return comes before Check_Convergence, so these zeros do not set iflag to -1 and a plane
    // without resultants is not taken for a solution.
    if (!ok) {
      for (int i = 0; i < n; ++i) fvec[i] = 0.0;
      return;
    }
    const Section_Forces &t = state.target;
    // The target was already moved to the centre and scaled when the solve was set up, so only the
    // resultants are treated here. All residuals are 0 exactly when the plane carries the
    // requested forces.
    fvec[0] = r.N * s[0] - t.N;
    fvec[1] = (r.My - zc * r.N) * s[1] - t.My;
    fvec[2] = (r.Mz + yc * r.N) * s[2] - t.Mz;
    if (n > 3) fvec[3] = r.W * s[3] - t.W;
    Check_Convergence(n, x, fvec, iflag);
    return;
  }
  for (int j = 0; j < n; ++j) {
    // The first unknown is -eps0, so its derivatives change sign; the other unknowns enter with
    // their own sign.
    double sign = j == 0 ? -1.0 : 1.0;
    const double *k = r.K[j];
    double dN = ok ? sign * k[0] : 0.0, dMy = ok ? sign * k[1] : 0.0;
    double dMz = ok ? sign * k[2] : 0.0, dW = ok ? sign * k[3] : 0.0;
    // The Jacobian is stored by columns: the row index runs fastest and ld separates the unknowns.
    // Centre and scale are applied as in the residuals, because the derivatives must belong to the
    // same functions.
    fjac[0 + ld * j] = dN * s[0];
    fjac[1 + ld * j] = (dMy - zc * dN) * s[1];
    fjac[2 + ld * j] = (dMz + yc * dN) * s[2];
    if (n > 3) fjac[3 + ld * j] = dW * s[3];
  }
}

// Adapts the signature of Hybrj_Function. The number of unknowns comes from n, so the variants for
// 3 and 4 run the same code.
void Eval_Equilibrium_Residuals_3(int *n, double *x, double *fvec, double *fjac, int *ld,
                                  int *iflag) {
  Eval_Equilibrium(*n, x, fvec, fjac, *ld, iflag);
}

void Eval_Equilibrium_Residuals_4(int *n, double *x, double *fvec, double *fjac, int *ld,
                                  int *iflag) {
  Eval_Equilibrium(*n, x, fvec, fjac, *ld, iflag);
}

// ---------------------------------------------------------------- limit state

void Ensure_Basis(void) {
  // The basis is built on first use from the target in the state. A solve that sets a new target
  // must therefore clear basis_built, or the residuals would still measure against the old
  // direction.
  if (!state.basis_built) Build_Direction_Basis(nullptr);
}

// Utilisation at x, the target utilisation when it cannot be computed.
double Utilisation_At(const double *x, int n) {
  Strain_Plane plane;
  Plane_From_X(x, n, &plane);
  double mu;
  if (!Plane_Utilisation(state.section, &plane, &mu)) return state.target_utilisation;
  return mu;
}

// Finds the plane whose resultants lie along the target direction and whose utilisation is the
// target value. The first n - 1 residuals are the components of the unit resultant across the
// target, the last is the utilisation still missing. The size of the forces does not enter; the
// load factor follows afterwards from the solved plane. The direction residuals also vanish for
// resultants pointing exactly the other way, so callers must check the sign of the load factor.
void Eval_Limit_State(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag) {
  if (*iflag == 3) return;
  Count_Iteration_Call(*iflag);
  Ensure_Basis();
  Strain_Plane plane;
  Plane_From_X(x, n, &plane);
  Section_Resultants r;
  bool ok = Calc_Querschnitt_Resultants_Full(state.section, &plane, state.steel_factor, &r) != 0;
  double raw[4] = {r.N, r.My, r.Mz, r.W}, c[4];
  About_Centre(raw, c);
  double length = Norm(c, 4);
  double u[4] = {0.0, 0.0, 0.0, 0.0};
  if (length > 0.0 && std::isfinite(length)) {
    for (int i = 0; i < 4; ++i) u[i] = c[i] / length;
  } else {
    // Without usable resultants there is no direction, so the unit vector is put on the N axis
    // with the sign of eps0.
    u[0] = plane.eps0 >= 0.0 ? 1.0 : -1.0;
  }
  // This must be the order in which Build_Direction_Basis makes the vectors. With three unknowns
  // only the first two are used. For a target with W = 0 the last one is the pure W axis, so it is
  // just that direction which drops out.
  const double *rows[3] = {state.b3, state.b2, state.b1};
  const int directions = n - 1;
  const double t = state.target_utilisation;
  if (*iflag == 1) {
    if (!ok) {
      for (int i = 0; i < n; ++i) fvec[i] = 0.0;
      return;
    }
    for (int i = 0; i < directions; ++i) fvec[i] = Dot(u, rows[i], 4);
    fvec[directions] = t - Utilisation_At(x, n);
    Check_Convergence(n, x, fvec, iflag);
    return;
  }
  for (int j = 0; j < n; ++j) {
    // Derivative of the normalised resultants: (I - u·u')·dR/|R|.
    double du[4] = {0.0, 0.0, 0.0, 0.0};
    // Without resultants or a usable length du stays 0, and so do the direction entries of this
    // column.
    if (ok && length > 0.0 && std::isfinite(length)) {
      double sign = j == 0 ? -1.0 : 1.0;
      const double *k = r.K[j];
      double dr[4] = {sign * k[0], sign * k[1], sign * k[2], sign * k[3]}, dc[4];
      dc[0] = dr[0];
      dc[1] = dr[1] - state.zc * dr[0];
      dc[2] = dr[2] + state.yc * dr[0];
      dc[3] = dr[3];
      double p = Dot(u, dc, 4);
      for (int i = 0; i < 4; ++i) du[i] = (dc[i] - u[i] * p) / length;
    }
    for (int i = 0; i < directions; ++i) fjac[i + ld * j] = Dot(du, rows[i], 4);
    // The utilisation has no analytic derivative here, so it is taken by central differences with
    // a step of 0.001. The factor is 1/(2·0.001) = 500, and the minus sign comes from the residual
    // being target minus utilisation.
    double xp[4], xm[4];
    for (int i = 0; i < n; ++i) xp[i] = xm[i] = x[i];
    xp[j] += 0.001;
    xm[j] -= 0.001;
    fjac[directions + ld * j] = -(Utilisation_At(xp, n) - Utilisation_At(xm, n)) * 500.0;
  }
}

void Eval_Limit_State_Residuals_3(int *n, double *x, double *fvec, double *fjac, int *ld,
                                  int *iflag) {
  Eval_Limit_State(*n, x, fvec, fjac, *ld, iflag);
}

void Eval_Limit_State_Residuals_4(int *n, double *x, double *fvec, double *fjac, int *ld,
                                  int *iflag) {
  Eval_Limit_State(*n, x, fvec, fjac, *ld, iflag);
}

// ---------------------------------------------------------------- limit plane

// Residuals of the limit plane (h = x[0], angle = x[1]); 0 when the
// resultants cannot be computed (the residuals are then 0).
int Limit_Plane_Residual_At(const double *x, double *f) {
  // The solver orders the unknowns as domain, angle, while the limit plane functions expect angle,
  // domain. Each conversion between the two has to swap them.
  double param[2] = {x[1], x[0]}, r[4];
  if (!Calc_Limit_Plane_Resultants(state.section, param, state.steel_factor, r)) {
    f[0] = f[1] = 0.0;
    return 0;
  }
  double c[4];
  About_Centre(r, c);
  Calc_Limit_Direction_Residual(c, x[0], f);
  return 1;
}

} // namespace

void Calc_Limit_Direction_Residual(const double *resultants, double domain, double *out) {
  // The basis must exist before b2 and b3 are read, since this function can also be called from
  // outside a solver run.
  Ensure_Basis();
  // Only N, My and Mz are used and normalised among themselves; W has no influence on the
  // direction of a limit plane. Both outputs are 0 when the three components are parallel to the
  // target, in either sense.
  double u[3] = {resultants[0], resultants[1], resultants[2]};
  double length = Norm(u, 3);
  if (length > 0.0 && std::isfinite(length)) {
    for (int i = 0; i < 3; ++i) u[i] /= length;
  } else {
    // The middle of the domain, 16, separates the signs of N: the estimate of the start values
    // also puts positive N above 16 and negative N below.
    u[0] = domain >= 16.0 ? 1.0 : -1.0;
    u[1] = u[2] = 0.0;
  }
  out[0] = Dot(u, state.b2, 3);
  out[1] = Dot(u, state.b3, 3);
}

// Serves all three requests of the solver: residuals for iflag 1, a Jacobian by differences for 2
// and a limit on the step for 3.
void Eval_Limit_Plane_Residuals(int *n, double *x, double *fvec, double *fjac, int *ld,
                                int *iflag) {
  Count_Iteration_Call(*iflag);
  if (*iflag == 1) {
    // A point without resultants has zero residuals too, so the convergence test runs only when
    // they were really computed.
    if (Limit_Plane_Residual_At(x, fvec)) Check_Convergence(*n, x, fvec, iflag);
    return;
  }
  if (*iflag == 2) {
    // The derivative by the domain is a backward difference. It needs one extra evaluation because
    // fvec already holds the residuals at x, and 1/0.001 gives the factor 1000.
    double f[2], g[2], xs[2] = {x[0] - 0.001, x[1]};
    int ok = Limit_Plane_Residual_At(xs, f);
    for (int i = 0; i < 2; ++i) fjac[i] = ok ? (fvec[i] - f[i]) * 1000.0 : 0.0;
    // The derivative by the angle is a central difference, with the factor 1/(2·0.001) = 500. If
    // either side fails the whole column is 0.
    double xp[2] = {x[0], x[1] + 0.001}, xm[2] = {x[0], x[1] - 0.001};
    ok = Limit_Plane_Residual_At(xp, f) && Limit_Plane_Residual_At(xm, g);
    for (int i = 0; i < 2; ++i) fjac[i + *ld] = ok ? (f[i] - g[i]) * 500.0 : 0.0;
    return;
  }
  if (*iflag == 3) {
    // Keep the step of the domain parameter small near its ends.
    double h = x[0], hh = h;
    if (h <= 3.0)
      hh = h;
    else if (h >= 30.0)
      hh = 33.0 - h;
    else
      hh = 4.0;
    // At h = 2 or h = 31 the distance to the nearer end is 2 and a step of 1 is allowed. Within 1
    // of an end it is 0.5, and in the middle 2.
    double allowed = 2.0;
    if (std::fabs(hh) < 1.0)
      allowed = 0.5;
    else if (std::fabs(hh) < 4.0)
      allowed = std::fabs(hh) / 2.0;
    // For this request fvec holds the step, not residuals. The angle may move by 7/20 = 0.35. Both
    // parts are divided by the same r, so the direction is kept: a step of (2, 0.35) in the middle
    // has r = 1.414 and becomes about (1.41, 0.25).
    double r = std::hypot(fvec[0] / allowed, fvec[1] * 20.0 / 7.0);
    if (r > 1.0) {
      fvec[0] /= r;
      fvec[1] /= r;
    }
  }
}

double Calc_Force_Ratio(const double *forces, const double *resultants, int n) {
  return Projected_Factor(forces, resultants, n);
}

// Returns the live instance, not a copy. Whoever changes the target through it must also clear
// basis_built or call Build_Direction_Basis.
Iteration_State *Get_Iteration_State(void) {
  return &state;
}

// Fills e0 with the unit vector of the target and b3, b2, b1 with three unit vectors at right
// angles to it and to each other, by Gram-Schmidt on the coordinate axes. A null target means the
// target in the state.
int Build_Direction_Basis(const double *target) {
  double t[4];
  const double *source = target ? target : As_Array(&state.target);
  for (int i = 0; i < 4; ++i) t[i] = source[i];
  double length = Norm(t, 4);
  double *e0 = state.e0;
  if (length > 0.0 && std::isfinite(length)) {
    for (int i = 0; i < 4; ++i) e0[i] = t[i] / length;
  } else {
    // A target without a direction is replaced by the N axis so that the basis is still complete.
    e0[0] = 1.0;
    e0[1] = e0[2] = e0[3] = 0.0;
  }
  // Leaves out the axis closest to the target, because its remainder after projection would be the
  // shortest and least accurate. For the target (3, 0, 4, 0) e0 is (0.6, 0, 0.8, 0) and axis 2 is
  // dropped. Axis 0 then gives b3 = (0.8, 0, -0.6, 0), axis 1 gives b2 and axis 3 gives b1.
  int dropped = 0;
  for (int i = 1; i < 4; ++i)
    if (std::fabs(1.0 - e0[i] * e0[i]) < std::fabs(1.0 - e0[dropped] * e0[dropped])) dropped = i;
  double *made[3] = {state.b3, state.b2, state.b1};
  int count = 0;
  for (int axis = 0; axis < 4; ++axis) {
    if (axis == dropped) continue;
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    v[axis] = 1.0;
    double p = Dot(v, e0, 4);
    for (int i = 0; i < 4; ++i) v[i] -= p * e0[i];
    // Removing the parts along the vectors already made keeps the new one at right angles to them
    // as well as to e0.
    for (int k = 0; k < count; ++k) {
      p = Dot(v, made[k], 4);
      for (int i = 0; i < 4; ++i) v[i] -= p * made[k][i];
    }
    double l = Norm(v, 4);
    // A remainder this short has no reliable direction, and dividing by its length would only
    // enlarge rounding errors, so the plain axis is used.
    if (l > 1e-12) {
      for (int i = 0; i < 4; ++i) v[i] /= l;
    } else {
      for (int i = 0; i < 4; ++i) v[i] = i == axis ? 1.0 : 0.0;
    }
    for (int i = 0; i < 4; ++i) made[count][i] = v[i];
    ++count;
  }
  state.basis_built = 1;
  return 1;
}

// Chooses the scales so that the forces, moved to the centre of the stiffness values and scaled,
// have length 1. The tolerance of the equilibrium solve thereby becomes relative to the size of
// the forces. For a pure N of 200 with the centre at the origin, m is 200, w equals hN and the
// first scale is 1/200.
int Calc_Iteration_Scales(const Section_Forces *forces) {
  // The scales are set to 1 first, so each early return leaves usable values. The section must
  // already be in the state.
  for (int i = 0; i < 4; ++i) state.scale[i] = 1.0;
  if (!forces || !state.section) return 0;
  Querschnitt_Section_Values v;
  int ok = Calc_Querschnitt_Stiffness(state.section, All_Groups, 1000, &v);
  // A stiffness value that is not positive gets the factor 1, which avoids a division by zero.
  double hN = v.A > 0.0 ? 1.0 / v.A : 1.0;
  double IM = std::hypot(v.I1, v.I2);
  double hM = IM > 0.0 ? 1.0 / IM : 1.0;
  double hW = v.Ah > 0.0 ? 1.0 / v.Ah : 1.0;
  // w is evaluated for the forces divided by their largest component m, so
  // the squares neither overflow nor underflow: s_i = sqrt(h_i/w')/m.
  const double *f = As_Array(forces);
  double m = 0.0;
  for (int i = 0; i < 4; ++i) m = std::fmax(m, std::fabs(f[i]));
  if (!(m > 0.0) || !std::isfinite(m)) return ok;
  double N = f[0] / m, My = f[1] / m, Mz = f[2] / m, W = f[3] / m;
  double a = My - N * v.zc, b = N * v.yc + Mz;
  double w = hN * N * N + hM * (a * a + b * b) + hW * W * W;
  if (w > 0.0 && std::isfinite(w)) {
    state.scale[0] = std::sqrt(hN / w) / m;
    state.scale[1] = state.scale[2] = std::sqrt(hM / w) / m;
    state.scale[3] = std::sqrt(hW / w) / m;
  }
  return ok;
}

// Makes a start plane for the equilibrium solve. The default plane is stored before the section is
// looked at, so even a return of 0 after that point leaves a defined plane.
int Estimate_Elastic_Strain_Plane(const Section_Forces *forces, Strain_Plane *plane) {
  if (!forces || !plane) return 0;
  *plane = Strain_Plane{0.0, -1e-4, 0.0, 0.0};
  Querschnitt *section = state.section;
  if (!section) return 0;
  Querschnitt_Section_Values v;
  Calc_Querschnitt_Stiffness(section, All_Groups, 1000, &v);
  // Midpoint of the pre-strains of the one- and two-sided lines in use.
  double lo = 0.0, hi = 0.0;
  bool found = false;
  int count = Get_Querschnittsgruppe_Count(section);
  for (int i = 0; i < count; ++i) {
    Querschnittsgruppe *group = Get_Querschnittsgruppe(section, i);
    if (!group || !group->line) continue;
    int typ = Get_Law_Typ(group->line->type);
    if (typ != 1 && typ != 2) continue;
    double e = group->line->prestrain_plane.eps0;
    if (!found || e < lo) lo = e;
    if (!found || e > hi) hi = e;
    found = true;
  }
  double m = found ? 0.5 * (lo + hi) : 0.0;
  double rI1 = v.I1 > 0.0 ? 1.0 / v.I1 : 1.0, rI2 = v.I2 > 0.0 ? 1.0 / v.I2 : 1.0;
  double a = v.angle, yc = v.yc, zc = v.zc;
  const double N = forces->N, My = forces->My, Mz = forces->Mz;
  // The moments about the centre are turned by the angle a and divided by the two stiffness
  // values. If both results are 0 there is no bending, the curvature stays 0 and eps0 becomes
  // -1e-4 less the midpoint m.
  double k1 = ((Mz + yc * N) * std::sin(a) + (My - zc * N) * std::cos(a)) * rI1;
  double k2 = ((Mz + yc * N) * std::cos(a) + (zc * N - My) * std::sin(a)) * rI2;
  if (k1 != 0.0 || k2 != 0.0) {
    plane->angle = std::atan2(k2, k1) + a;
    double rA = v.A > 0.0 ? 1.0 / v.A : 1.0;
    // The size of the curvature does not depend on the forces, only on the stiffness ratio b: for
    // b = 0.04 it is 0.01/0.2 = 0.05. Below 1e-4 it is held at 1, the value the formula reaches
    // exactly at that limit.
    double b = std::hypot(v.I1, v.I2) * rA;
    plane->curvature = b >= 1e-4 ? 0.01 / std::sqrt(b) : 1.0;
  }
  plane->eps0 =
      (-1e-4 - m) - plane->curvature * (std::cos(plane->angle) * yc + std::sin(plane->angle) * zc);
  return 1;
}

namespace {

int Calc_Iteration_Reference_In_Scope(Querschnitt *section, const Section_Forces *forces,
                                      double *reference, double steel_factor, double *y_N,
                                      double *z_N) {
  if (!section || !forces || !reference) return 0;
  Prepare_Querschnitt(section, 0);
  // The centre belongs to the caller and is put back at the end. A return added between here and
  // there would have to restore it too.
  double saved_y = state.yc, saved_z = state.zc;
  state.yc = state.zc = 0.0;
  const double N = forces->N, My = forces->My, Mz = forces->Mz, W = forces->W;
  double r[4] = {std::fabs(N), My, Mz, std::fabs(W)};
  double yn = 0.0, zn = 0.0, R[4];
  // Probes the end of the domain that matches the sign of N: 33 for positive N, 0 otherwise.
  double param[2] = {0.0, N > 0.0 ? 33.0 : 0.0};
  if (Calc_Limit_Plane_Resultants(section, param, steel_factor, R)) {
    // Finds the point about which this end state has no moments. For R = (-1000, 50, -20) zn is
    // -0.05 and yn is -0.02, and both 50 - 1000·0.05 and -20 + 0.02·1000 are 0. With hardly any
    // axial force the quotients would be meaningless, so the point stays at the origin.
    if (std::fabs(R[0]) > 1e-6 * std::hypot(R[1], R[2])) {
      yn = -R[2] / R[0];
      zn = R[1] / R[0];
    }
    r[0] = std::fmax(std::fabs(N), std::fabs(R[0]));
    r[3] = std::fmax(r[3], std::fabs(R[3]));
  }
  if (Has_Group_Initial_Strain_Planes(section)) {
    Strain_Plane plane = {0.0, 0.0, 0.0, W >= 0.0 ? -10.0 : 10.0};
    double mu;
    // Dividing by the utilisation aims at the plane with utilisation 1: from d = -10 and mu = 4
    // comes d = -2.5.
    if (Plane_Utilisation(section, &plane, &mu) && mu > 0.0) plane.d /= mu;
    if (Calc_Querschnitt_Resultants(section, &plane, steel_factor, R))
      r[3] = std::fmax(r[3], std::fabs(R[3]));
  }
  // The moments entered above are replaced by those about the point just found. Each is then
  // raised to the resistance of a limit plane bent to the side of that moment, so no reference
  // value ends up below the acting force.
  r[1] = std::fabs(My - N * zn);
  r[2] = std::fabs(N * yn + Mz);
  param[0] = My - N * zn < 0.0 ? -Pi / 2 : Pi / 2;
  param[1] = 12.0;
  if (Calc_Limit_Plane_Resultants(section, param, steel_factor, R))
    r[1] = std::fmax(r[1], std::fabs(R[1] - R[0] * zn));
  param[0] = N * yn + Mz < 0.0 ? 0.0 : Pi;
  if (Calc_Limit_Plane_Resultants(section, param, steel_factor, R))
    r[2] = std::fmax(r[2], std::fabs(yn * R[0] + R[2]));
  state.yc = saved_y;
  state.zc = saved_z;
  for (int i = 0; i < 4; ++i) reference[i] = r[i];
  if (y_N) *y_N = yn;
  if (z_N) *z_N = zn;
  return 1;
}

} // namespace

int Calc_Iteration_Reference(Querschnitt *section, const Section_Forces *forces, double *reference,
                             double steel_factor, double *y_N, double *z_N) {
  // The work is done in a separate function so that its early returns still reach
  // End_Querschnitt_Solve. Such scopes nest: the load factor iteration opens one and the solvers
  // it calls open theirs inside it. The other public solving functions are built the same way.
  Begin_Querschnitt_Solve(section);
  int done = Calc_Iteration_Reference_In_Scope(section, forces, reference, steel_factor, y_N, z_N);
  End_Querschnitt_Solve();
  return done;
}

namespace {

// Cosine between the resultants of the limit plane (angle, h) and (N, My, Mz).
double Limit_Plane_Cosine(double angle, double h, const Section_Forces *forces,
                          double steel_factor) {
  double param[2] = {angle, h}, R[4];
  // The value -2 lies below every cosine, so a plane that cannot be computed loses against any
  // that can.
  if (!Calc_Limit_Plane_Resultants(state.section, param, steel_factor, R)) return -2.0;
  const double *f = As_Array(forces);
  double a = Norm(R, 3), b = Norm(f, 3);
  if (!(a > 0.0) || !(b > 0.0) || !std::isfinite(a) || !std::isfinite(b)) return -2.0;
  double ur[3], uf[3];
  for (int i = 0; i < 3; ++i) {
    ur[i] = R[i] / a;
    uf[i] = f[i] / b;
  }
  return Dot(ur, uf, 3);
}

} // namespace

// Estimates angle and domain of the limit plane for given forces, as the start of both limit
// solvers. The domain comes from the ratio of N to the bending moment, the angle from two probe
// planes, and a short search then corrects the domain.
int Estimate_Limit_Plane_Parameters(double *param, const Section_Forces *forces,
                                    double steel_factor, double y0, double z0) {
  if (!param || !forces) return 0;
  // These defaults remain when there is no section, and also when N and both moments are zero,
  // which counts as success.
  param[0] = 0.0;
  param[1] = 16.0;
  Querschnitt *section = state.section;
  if (!section) return 0;
  double saved_scale[4], saved_y = state.yc, saved_z = state.zc;
  memcpy(saved_scale, state.scale, sizeof saved_scale);
  const double N = forces->N;
  const double My = forces->My - z0 * N, Mz = forces->Mz + y0 * N;
  double m = std::hypot(My, Mz);
  if (N == 0.0 && m == 0.0) return 1;
  double phi = std::atan2(N, m);
  // The factor is 30/Pi, so pure negative N (phi = -Pi/2) gives h = 1 and pure bending gives 16.
  // At phi = 0.4189 the line reaches 20 and is held there for all larger angles.
  double h = 9.549296585513721 * phi + 16.0;
  if (phi > 0.41887902047863906) h = 20.0;
  // Two probes: bending in y and in z at the domain parameter h.
  double b = 1.0, a = 0.0, p = 0.0, q = 1.0, det;
  double theta1 = Mz >= 0.0 ? Pi : 0.0, theta2 = My < 0.0 ? -Pi / 2 : Pi / 2;
  Strain_Plane probe;
  double pr[2] = {theta1, h}, R[4];
  // The curvature is tested first because the resultants are divided by it below.
  if (Calc_Limit_Strain_Plane(section, pr, &probe) && probe.curvature != 0.0 &&
      Calc_Querschnitt_Resultants(section, &probe, steel_factor, R)) {
    double c = std::cos(theta1) * probe.curvature;
    b = (R[1] - z0 * R[0]) / c;
    a = (R[2] + y0 * R[0]) / c;
  }
  pr[0] = theta2;
  if (Calc_Limit_Strain_Plane(section, pr, &probe) && probe.curvature != 0.0 &&
      Calc_Querschnitt_Resultants(section, &probe, steel_factor, R)) {
    double c = std::sin(theta2) * probe.curvature;
    p = (R[1] - z0 * R[0]) / c;
    q = (R[2] + y0 * R[0]) / c;
    det = b * q - a * p;
  } else {
    p = 0.0;
    q = 1.0;
    det = b;
  }
  double angle = 0.0;
  // The model cannot be inverted here, so the angle follows from the direction of the moments
  // alone.
  if (det == 0.0 || !std::isfinite(det)) {
    if (m != 0.0) angle = std::atan2(Mz, My) + Pi / 2;
  } else {
    double u = (q * My - p * Mz) / det, v = (b * Mz - a * My) / det;
    if (u != 0.0 || v != 0.0) angle = std::atan2(v, u);
  }
  // Improve h in steps of 0.5 while the direction of the resultants improves.
  double best = Limit_Plane_Cosine(angle, h, forces, steel_factor);
  // The search runs only if the resultants are more than 60 degrees off the forces, that is, if
  // the cosine is below 0.5.
  if (best < 0.5) {
    double s = N > 0.0 ? 1.0 : -1.0;
    double candidates[2] = {h + 0.5 * s, h - 0.5 * s};
    double step = 0.0, found = best;
    for (double c : candidates) {
      if (c < 0.0 || c > 33.0) continue;
      double value = Limit_Plane_Cosine(angle, c, forces, steel_factor);
      // Only a real improvement sets a step, so step stays 0 when neither neighbour is better. The
      // better of the two decides the direction.
      if (value > found) {
        found = value;
        step = c - h;
      }
    }
    if (step != 0.0) {
      h += step;
      best = found;
      // Walks on in the chosen direction and stops at the first value that is not better or at the
      // end of the domain, so the loop is bounded by 33/0.5 steps.
      for (;;) {
        double next = h + step;
        if (next < 0.0 || next > 33.0) break;
        double value = Limit_Plane_Cosine(angle, next, forces, steel_factor);
        if (!(value > best)) break;
        h = next;
        best = value;
      }
    }
  }
  param[0] = angle;
  param[1] = h;
  memcpy(state.scale, saved_scale, sizeof saved_scale);
  state.yc = saved_y;
  state.zc = saved_z;
  return 1;
}

namespace {

// Finds the plane whose resultants equal the given forces. The steps depend on their order: the
// section must be in the state before the scales are computed, and the scales before the target is
// scaled.
int Solve_Strain_Plane_For_Forces_In_Scope(Querschnitt *section, const Section_Forces *forces,
                                           const Iteration_Options *options, double steel_factor,
                                           Strain_Plane_Record *record, int flags) {
  if (!section || !forces || !record) return 0;
  double tol = Tolerance(options);
  state.tolerance2 = tol * tol;
  state.section = section;
  state.steel_factor = steel_factor;
  state.target = *forces;
  Querschnitt_Section_Values v;
  Calc_Querschnitt_Stiffness(section, All_Groups, 1, &v);
  state.yc = v.yc;
  state.zc = v.zc;
  // Takes the original forces, not the scaled target, and overwrites state.scale.
  Calc_Iteration_Scales(forces);
  const double *s = state.scale;
  const double N = forces->N;
  // Has the same centre and scales as the resultants in Eval_Equilibrium; they must be changed
  // together.
  state.target = Section_Forces{N * s[0], (forces->My - v.zc * N) * s[1],
                                (forces->Mz + v.yc * N) * s[2], forces->W * s[3]};
  // With the start flag the plane in the record is an input and must be filled by the caller.
  // Otherwise it is overwritten here.
  if (!(flags & Iteration_Start_Given)) Estimate_Elastic_Strain_Plane(forces, &record->plane);
  int n = Has_Group_Initial_Strain_Planes(section) ? 4 : 3;
  double x[4], fvec[4] = {0.0, 0.0, 0.0, 0.0};
  X_From_Plane(&record->plane, x);
  int info = Run_Solver(n == 4 ? Eval_Equilibrium_Residuals_4 : Eval_Equilibrium_Residuals_3, n, x,
                        fvec, options, &record->iterations, &record->residual);
  Plane_From_X(x, n, &record->plane);
  // A converged run has info -1 and so gets status 0.
  record->status = info + 1;
  state.section = nullptr;
  state.target = Section_Forces{0.0, 0.0, 0.0, 0.0};
  return info == -1;
}

} // namespace

int Solve_Strain_Plane_For_Forces(Querschnitt *section, const Section_Forces *forces,
                                  const Iteration_Options *options, double steel_factor,
                                  Strain_Plane_Record *record, int flags) {
  Begin_Querschnitt_Solve(section);
  int done =
      Solve_Strain_Plane_For_Forces_In_Scope(section, forces, options, steel_factor, record, flags);
  End_Querschnitt_Solve();
  return done;
}

namespace {

// Finds the limit plane, given by angle and domain, whose resultants point along the forces. The
// centre is supplied by the caller as y0 and z0. The load factor is read off afterwards by
// projecting the resultants on the forces.
int Solve_Limit_Strain_Plane_In_Scope(Querschnitt *section, const Section_Forces *forces,
                                      const Iteration_Options *options, double steel_factor,
                                      const double *reference, double y0, double z0,
                                      Limit_Plane_Record *record, int flags) {
  (void)reference;
  if (!section || !forces || !record) return 0;
  double tol = Tolerance(options);
  state.tolerance2 = tol * tol;
  state.section = section;
  state.steel_factor = steel_factor;
  state.yc = y0;
  state.zc = z0;
  // Without the start flag the angle and domain in the record are outputs only; with it they are
  // the start values.
  if (!(flags & Iteration_Start_Given)) {
    double param[2];
    Estimate_Limit_Plane_Parameters(param, forces, steel_factor, y0, z0);
    record->angle = param[0];
    record->domain = param[1];
  }
  for (int i = 0; i < 4; ++i) state.scale[i] = 1.0;
  const double N = forces->N;
  state.target = Section_Forces{N, forces->My - z0 * N, forces->Mz + y0 * N, forces->W};
  // Must be cleared for each new target, so that the first residual evaluation builds the basis
  // from the target just stored.
  state.basis_built = 0;
  double x[2] = {record->domain, record->angle}, fvec[2] = {0.0, 0.0};
  int info = Run_Solver(Eval_Limit_Plane_Residuals, 2, x, fvec, options, &record->iterations,
                        &record->residual);
  // The limit planes treat h outside 0..33 as the nearer end.
  record->domain = std::fmin(33.0, std::fmax(0.0, x[0]));
  record->angle = Angle_In_Range(x[1]);
  double param[2] = {x[1], x[0]}, R[4];
  Calc_Limit_Plane_Resultants(section, param, steel_factor, R);
  record->resultants = Forces_Of(R);
  // The target residuals cannot tell parallel from opposite resultants, so this factor may be
  // negative even after convergence. W is left out, as in the residuals.
  record->load_factor = Projected_Factor(As_Array(forces), R, 3);
  record->status = info + 1;
  state.section = nullptr;
  state.target = Section_Forces{0.0, 0.0, 0.0, 0.0};
  return info == -1;
}

} // namespace

int Solve_Limit_Strain_Plane(Querschnitt *section, const Section_Forces *forces,
                             const Iteration_Options *options, double steel_factor,
                             const double *reference, double y0, double z0,
                             Limit_Plane_Record *record, int flags) {
  Begin_Querschnitt_Solve(section);
  int done = Solve_Limit_Strain_Plane_In_Scope(section, forces, options, steel_factor, reference,
                                               y0, z0, record, flags);
  End_Querschnitt_Solve();
  return done;
}

namespace {

// Finds the plane with a given utilisation whose resultants point along the forces. The start is
// either the caller's plane in the result or an estimated limit plane.
int Solve_Limit_Strain_State_In_Scope(Querschnitt *section, const Section_Forces *forces,
                                      const Iteration_Options *options, double steel_factor,
                                      const double *reference, double y0, double z0,
                                      Load_Factor_Result *result, int flags,
                                      double target_utilisation) {
  (void)reference;
  if (!section || !forces || !result) return 0;
  result->status = 1;
  double tol = Tolerance(options);
  state.tolerance2 = tol * tol;
  Prepare_Querschnitt(section, 0);
  // Restored at the end. The code between has no return, and a new one would have to restore it as
  // well.
  double saved_target_utilisation = state.target_utilisation;
  const double t = target_utilisation;
  state.target_utilisation = t;
  state.section = section;
  state.steel_factor = steel_factor;
  const bool initial = Has_Group_Initial_Strain_Planes(section) != 0;
  if (!(flags & Iteration_Start_Given)) {
    result->plane = Strain_Plane{0.0, 0.0, 0.0, 0.0};
    double param[2];
    Estimate_Limit_Plane_Parameters(param, forces, steel_factor, y0, z0);
    Calc_Limit_Strain_Plane(section, param, &result->plane);
    result->plane.d = 0.0;
    if (initial && forces->W != 0.0) {
      // Mix a pure initial-plane state into the start so that W is met.
      Strain_Plane aux = {0.0, 0.0, 0.0, forces->W >= 0.0 ? -10.0 : 10.0};
      double u;
      if (Plane_Utilisation(section, &aux, &u) && u > 0.0) aux.d /= u;
      aux.d *= t;
      double Ra[4];
      Calc_Querschnitt_Resultants(section, &aux, steel_factor, Ra);
      const double *F = As_Array(forces);
      // Each pass scales the current plane to the target utilisation and finds the factors ka and
      // kb for which ka·Ra + kb·Rp comes closest to the forces in the least squares sense. For Ra
      // = (0, 0, 0, 2), Rp = (0, 3, 0, 0) and forces (0, 6, 0, 4) the determinant is 36 and both
      // factors are 2. The two planes mixed with these factors are the next plane.
      for (int pass = 0; pass < 10; ++pass) {
        if (!Plane_Utilisation(section, &result->plane, &u) || !(u > 0.0)) break;
        Strain_Plane scaled = Scaled_Plane(result->plane, t / u);
        double Rp[4];
        Calc_Querschnitt_Resultants(section, &scaled, steel_factor, Rp);
        double aa = Dot(Ra, Ra, 4), ab = Dot(Ra, Rp, 4), bb = Dot(Rp, Rp, 4);
        double det = aa * bb - ab * ab;
        // Parallel resultants make the determinant 0. The factors are then undefined and the plane
        // reached so far is kept.
        if (det == 0.0 || !std::isfinite(det)) break;
        double fa = Dot(Ra, F, 4), fb = Dot(Rp, F, 4);
        double ka = (fa * bb - ab * fb) / det, kb = (aa * fb - ab * fa) / det;
        Strain_Plane first = Scaled_Plane(aux, ka), second = Scaled_Plane(scaled, kb);
        Add_Strain_Planes(&first, &second, &result->plane);
        // The scaled plane becomes the partner of the next pass. Plane and resultants must move
        // together, because ka is computed from Ra but applied to aux.
        aux = scaled;
        memcpy(Ra, Rp, sizeof Ra);
      }
    }
  }
  for (int i = 0; i < 4; ++i) state.scale[i] = 1.0;
  state.yc = y0;
  state.zc = z0;
  const double N = forces->N;
  state.target = Section_Forces{N, forces->My - z0 * N, forces->Mz + y0 * N, forces->W};
  state.basis_built = 0;
  int n = initial ? 4 : 3;
  double x[4], fvec[4] = {0.0, 0.0, 0.0, 0.0};
  X_From_Plane(&result->plane, x);
  // The plane is written back below whether or not the run converged, so a caller can see how far
  // it came.
  int info = Run_Solver(n == 4 ? Eval_Limit_State_Residuals_4 : Eval_Limit_State_Residuals_3, n, x,
                        fvec, options, &result->iterations, &result->residual);
  Plane_From_X(x, n, &result->plane);
  double R[4];
  Calc_Querschnitt_Resultants(section, &result->plane, steel_factor, R);
  result->resultants = Forces_Of(R);
  // Both sides are taken about the origin, with the original forces and not the shifted target.
  // All four components count here, unlike for the limit plane.
  result->load_factor = Projected_Factor(As_Array(forces), R, 4);
  result->utilisation = t;
  result->status = info + 1;
  state.target_utilisation = saved_target_utilisation;
  state.section = nullptr;
  state.target = Section_Forces{0.0, 0.0, 0.0, 0.0};
  return info == -1;
}

} // namespace

int Solve_Limit_Strain_State(Querschnitt *section, const Section_Forces *forces,
                             const Iteration_Options *options, double steel_factor,
                             const double *reference, double y0, double z0,
                             Load_Factor_Result *result, int flags, double target_utilisation) {
  Begin_Querschnitt_Solve(section);
  int done = Solve_Limit_Strain_State_In_Scope(section, forces, options, steel_factor, reference,
                                               y0, z0, result, flags, target_utilisation);
  End_Querschnitt_Solve();
  return done;
}

namespace {

// One solved equilibrium state of the load factor search: the factor, its plane and the
// utilisation found there. The lower bracket holds a state with at most the target utilisation,
// the upper one a state above it.
struct Bracket {
  bool has;
  double lambda;
  Strain_Plane plane;
  double mu;
  double residual;
};

// Start plane of the equilibrium of lambda·f from the brackets; 0 when the
// solver has to make its own.
int Bracket_Start(const Bracket &lower, const Bracket &upper, double lambda, Strain_Plane *out) {
  // A factor of 0 or less cannot be scaled from, because the single bracket case divides by it.
  bool l = lower.has && lower.lambda > 0.0, u = upper.has && upper.lambda > 0.0;
  if (l && u && upper.lambda != lower.lambda) {
    // The planes are mixed in the solver's unknowns rather than by angle, so that 350 and 10
    // degrees meet at 0 and not at 180. A lambda outside the two brackets gives a tau outside 0..1
    // and extrapolates.
    double tau = (lambda - lower.lambda) / (upper.lambda - lower.lambda);
    double a[4], b[4];
    X_From_Plane(&lower.plane, a);
    X_From_Plane(&upper.plane, b);
    double x[4];
    for (int i = 0; i < 4; ++i) x[i] = a[i] + tau * (b[i] - a[i]);
    Plane_From_X(x, 4, out);
    return 1;
  }
  // With one bracket its plane is scaled in proportion to the load, from lambda 1 to 1.25 by the
  // factor 1.25.
  const Bracket *from = l ? &lower : u ? &upper : nullptr;
  if (!from) return 0;
  *out = Scaled_Plane(from->plane, lambda / from->lambda);
  return 1;
}

} // namespace

namespace {

// Looks for the load factor in up to three stages: the direct limit state solve, then the limit
// plane, then a bracketing of equilibrium states by their utilisation. The bracketing retries the
// direct solve from each state near enough to the target. If that does not succeed either, the
// lower bracket supplies the result.
int Iterate_Querschnitt_Load_Factor_In_Scope(Querschnitt *section, const Section_Forces *forces,
                                             double steel_factor, const Iteration_Options *options,
                                             Load_Factor_Result *result, int flags,
                                             double target_utilisation) {
  if (!section || !forces || !result) return 0;
  // Marks a result without a load factor for the returns that follow.
  result->load_factor = -1.0;
  const double t = target_utilisation;
  // Forces or a target that are not finite numbers cannot be iterated.
  if (!Finite4(As_Array(forces)) || !std::isfinite(t) || !(t > 0.0)) return 0;
  // Zero forces have no load factor (the bracketing would end at 0).
  if (Norm(As_Array(forces), 4) == 0.0) return 0;
  double r[4], yN = 0.0, zN = 0.0;
  Calc_Iteration_Reference(section, forces, r, steel_factor, &yN, &zN);
  // Forces far below the resistance are enlarged for the search.
  double c = 0.001 * Norm(r, 4), length = Norm(As_Array(forces), 4), g;
  if (c <= length)
    g = 1.0;
  else if (c < 1e6 * length)
    g = c / length;
  else
    g = 1e6;
  Section_Forces f = {g * forces->N, g * forces->My, g * forces->Mz, g * forces->W};
  int total = 0;

  int ok =
      Solve_Limit_Strain_State(section, &f, options, steel_factor, r, yN, zN, result, flags, t);
  double lambda = result->load_factor;
  result->load_factor = g * lambda;
  total += result->iterations;
  // A negative factor belongs to resultants pointing against the forces and does not count as a
  // solution.
  if (ok && lambda >= 0.0) return 1;

  double next = 1.0, best = 0.1;
  // A run that failed but came near still shows the order of the factor. Half of it is taken as
  // the first load, on the side of lower utilisation, and its residual is the mark the limit plane
  // has to beat.
  if (!ok && lambda > 0.0 && result->residual < 0.1) {
    next = lambda / 2.0;
    best = result->residual;
  }

  if (!(flags & (Iteration_Direct_Only | Iteration_No_Limit_Plane))) {
    Limit_Plane_Record record = {};
    // The start flag is removed because it refers to the plane in the result, while this record is
    // empty.
    int found = Solve_Limit_Strain_Plane(section, &f, options, steel_factor, r, yN, zN, &record,
                                         flags & ~Iteration_Start_Given);
    total += record.iterations;
    if (found && record.load_factor >= 0.0) {
      double param[2] = {record.angle, record.domain}, mu;
      Strain_Plane plane;
      // A limit plane is accepted only if its utilisation is really 1 within 0.001; otherwise the
      // search goes on with the brackets.
      if (Calc_Limit_Strain_Plane(section, param, &plane) &&
          Plane_Utilisation(section, &plane, &mu) && std::fabs(mu - 1.0) <= 0.001) {
        result->plane = plane;
        result->resultants = record.resultants;
        result->residual = record.residual;
        result->iterations = total;
        result->load_factor = g * record.load_factor;
        result->utilisation = mu;
        result->status = 1;
        return 1;
      }
    } else if (!found && record.load_factor > 0.0 && record.residual < best) {
      next = record.load_factor / 2.0;
    }
  }
  // The caller wants no bracketing, so the result of the direct solve stays as it is and only the
  // iteration count is completed.
  if (flags & Iteration_Direct_Only) {
    result->iterations = total;
    return 0;
  }

  Bracket lower = {}, upper = {};
  bool close = false;
  // Each pass solves the equilibrium for the factor next, files the state as lower or upper
  // bracket and picks the next factor from them.
  for (int pass = 0; pass < 100; ++pass) {
    Section_Forces scaled = {next * f.N, next * f.My, next * f.Mz, next * f.W};
    Strain_Plane_Record eq = {};
    int eq_flags = 0;
    // The first pass has no bracket and lets the solver estimate its own start, as does any later
    // pass before a bracket exists.
    if (pass > 0 && Bracket_Start(lower, upper, next, &eq.plane)) eq_flags = Iteration_Start_Given;
    int solved =
        Solve_Strain_Plane_For_Forces(section, &scaled, options, steel_factor, &eq, eq_flags);
    total += eq.iterations;
    if (!solved) {
      // No equilibrium usually means too much load, so the factor moves three quarters of the way
      // back to the lower bracket, from 2 to 1.25 with a lower one at 1. Without a lower bracket
      // it drops to a quarter.
      next = lower.has ? 0.75 * lower.lambda + 0.25 * next : 0.25 * next;
      continue;
    }
    double mu;
    if (Plane_Utilisation(section, &eq.plane, &mu)) {
      // Near enough means a utilisation of up to four times the target. Once reached, the flag
      // stays set and every further solved state serves as a start for the direct solve.
      if (!close) close = std::fabs(t - mu) <= 3.0 * t;
      Bracket &side = mu <= t ? lower : upper;
      // Replaces the earlier state on that side, so each bracket holds the latest one found.
      side = Bracket{true, next, eq.plane, mu, eq.residual};
    }
    if (close) {
      // The plane in the result is the start of the direct solve, which then overwrites the result
      // even if it fails. The end of the function therefore fills it again from the lower bracket.
      result->plane = eq.plane;
      int direct = Solve_Limit_Strain_State(section, &f, options, steel_factor, r, yN, zN, result,
                                            flags | Iteration_Start_Given, t);
      total += result->iterations;
      lambda = result->load_factor;
      result->load_factor = g * lambda;
      result->iterations = total;
      if (direct && lambda >= 0.0) return 1;
    }
    if (!upper.has) {
      if (!lower.has || !(lower.mu > 0.0)) {
        next = 2.0 * next;
      } else {
        // Assumes utilisation in proportion to the load: factor 1 with utilisation 0.5 and target
        // 1 proposes 2. A proposal that does not go beyond the current factor is replaced by 1.25
        // times that factor, so the search keeps moving up.
        double proposed = lower.lambda * t / lower.mu;
        next = proposed <= next ? 1.25 * next : proposed;
      }
    } else if (!lower.has) {
      // The same estimate downwards: factor 2 with utilisation 4 and target 1 proposes 0.5, and
      // 0.75 times the current factor is taken if the proposal is not smaller.
      double proposed = upper.lambda * t / upper.mu;
      next = proposed >= next ? 0.75 * next : proposed;
    } else {
      // Ends when the brackets are within 1 percent of each other in load, or the lower one is
      // within 1 percent of the target utilisation.
      if (upper.lambda - lower.lambda < 0.01 * lower.lambda || t - lower.mu < 0.01 * t) break;
      // Linear interpolation between the brackets. With 1 at 0.8, 2 at 1.3 and target 1, tau is
      // 0.4 and the next factor 1.4. The divisor is positive because the upper utilisation lies
      // above the target and the lower one does not.
      double tau = (t - lower.mu) / (upper.mu - lower.mu);
      next = tau * upper.lambda + (1.0 - tau) * lower.lambda;
    }
  }
  result->iterations = total;
  // Without a lower bracket there is no state within the target utilisation to report.
  if (!lower.has) return 0;
  double R[4];
  Calc_Querschnitt_Resultants(section, &lower.plane, steel_factor, R);
  result->plane = lower.plane;
  result->resultants = Forces_Of(R);
  double fl = Norm(As_Array(&f), 4);
  double unit[4] = {0.0, 0.0, 0.0, 0.0};
  if (fl > 0.0)
    for (int i = 0; i < 4; ++i) unit[i] = As_Array(&f)[i] / fl;
  // Uses the resultants actually reached, projected on f, rather than the factor of the bracket.
  // Dividing by the length of f gives the factor for f, and g converts it to the caller's forces.
  result->load_factor = fl > 0.0 ? g * Dot(unit, R, 4) / fl : 0.0;
  result->residual = lower.residual;
  // This is the utilisation reached, which may lie below the target, unlike the direct solve,
  // which reports the target itself.
  result->utilisation = lower.mu;
  result->status = 0;
  return 1;
}

} // namespace

int Iterate_Querschnitt_Load_Factor(Querschnitt *section, const Section_Forces *forces,
                                    double steel_factor, const Iteration_Options *options,
                                    Load_Factor_Result *result, int flags,
                                    double target_utilisation) {
  Begin_Querschnitt_Solve(section);
  int done = Iterate_Querschnitt_Load_Factor_In_Scope(section, forces, steel_factor, options,
                                                      result, flags, target_utilisation);
  End_Querschnitt_Solve();
  return done;
}

// The ordinary load factor is the one at which the strain utilisation reaches 1.
int Calc_Querschnitt_Load_Factor(Querschnitt *section, const Section_Forces *forces,
                                 double steel_factor, const Iteration_Options *options,
                                 Load_Factor_Result *result, int flags) {
  return Iterate_Querschnitt_Load_Factor(section, forces, steel_factor, options, result, flags,
                                         1.0);
}
