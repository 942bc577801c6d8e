// Further solves of the strain-plane iteration: the force plane of very small
// forces, the limit plane restarted from the load-factor state, and the
// switchable evaluation counters of the equation routines.
#include <cmath>

#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_iteration.h"
#include "orvantextr/querschnitt_limits.h"

namespace {

// Prepares calls to two strain-plane solvers and completes their results. One entry point enlarges
// very small forces before the solve and carries the same factor into the ratio. The other tries
// the limit plane directly, then falls back on the load-factor iteration and restarts from its
// plane under a series of strain scales. Separately, two file-wide counters tally the calls
// reported through Count_Iteration_Call while the switch beside them is on.
int Evaluations = 0;
int Jacobians = 0;
int Counting = 0;

// Domain parameter of the limit plane at the angle of the plane whose strain
// line is nearest to it (strains compared at both extreme fibres).
double Domain_Of_Plane(Querschnitt *section, const Strain_Plane *plane) {
  Strain_Plane unit = {plane->angle, 0.0, 1.0, 0.0};
  Strain_Extent e;
  if (!Calc_Querschnitt_Extent(section, &unit, &e)) return 16.0;
  const double y1 = std::fmin(e.one_sided_min, e.two_sided_min);
  const double y2 = std::fmax(e.one_sided_max, e.two_sided_max);
  double best = 16.0, best_d = -1.0;
  // Scans t from 0 to 33 in steps of 0.25 (i = 66 gives 16.5). Values without a limit plane are
  // skipped, and 16.0 stays the answer if none has one.
  for (int i = 0; i <= 132; ++i) {
    const double t = 0.25 * i;
    double param[2] = {plane->angle, t};
    Strain_Plane L;
    if (!Calc_Limit_Strain_Plane(section, param, &L)) continue;
    const double d1 = (L.eps0 - plane->eps0) + (L.curvature - plane->curvature) * y1;
    const double d2 = (L.eps0 - plane->eps0) + (L.curvature - plane->curvature) * y2;
    const double d = d1 * d1 + d2 * d2;
    // A negative best_d means nothing has been found yet; the strict comparison keeps the smallest
    // t on a tie.
    if (best_d < 0.0 || d < best_d) {
      best_d = d;
      best = t;
    }
  }
  return best;
}

int Limit_Plane_Solve(Querschnitt *section, const Section_Forces *forces, double steel_factor,
                      const Iteration_Options *options, Limit_Plane_Record *result, int flags) {
  double reference[4], y0 = 0.0, z0 = 0.0;
  Calc_Iteration_Reference(section, forces, reference, steel_factor, &y0, &z0);
  return Solve_Limit_Strain_Plane(section, forces, options, steel_factor, reference, y0, z0, result,
                                  flags);
}

} // namespace

void Reset_Iteration_Counts(void) {
  Evaluations = 0;
  Jacobians = 0;
}

void Get_Iteration_Counts(int *evaluations, int *jacobians) {
  if (evaluations) *evaluations = Evaluations;
  if (jacobians) *jacobians = Jacobians;
}

// Returns the old setting so that a caller can restore it; the counts themselves are left as they
// are.
int Set_Iteration_Counting(int on) {
  int previous = Counting;
  Counting = on;
  return previous;
}

// A call with iflag 2 counts in both tallies: iflag 1, 2, 1 gives three evaluations and one
// Jacobian.
void Count_Iteration_Call(int iflag) {
  if (!Counting || (iflag != 1 && iflag != 2)) return;
  ++Evaluations;
  if (iflag == 2) ++Jacobians;
}

int Solve_Strain_Plane_For_Small_Forces(Querschnitt *section, const Section_Forces *forces,
                                        double steel_factor, const Iteration_Options *options,
                                        Force_Plane_Result *result, int flags) {
  if (!section || !forces || !result) return 0;
  Section_Forces F = *forces;
  double R[4], y = 0.0, z = 0.0;
  Calc_Iteration_Reference(section, &F, R, steel_factor, &y, &z);
  const double length = std::sqrt(F.N * F.N + F.My * F.My + F.Mz * F.Mz + F.W * F.W);
  const double rho = 0.001 * std::sqrt(R[0] * R[0] + R[1] * R[1] + R[2] * R[2] + R[3] * R[3]);
  double s = 1.0;
  if (rho > length) {
    // Lifts the forces to length rho, by a factor of at most 1000000. With rho = 1, a length of
    // 0.01 gives s = 100. The test also keeps a zero length out of the division.
    s = 1000000.0 * length > rho ? rho / length : 1000000.0;
    if (s != 1.0) F = Section_Forces{s * F.N, s * F.My, s * F.Mz, s * F.W};
  }
  result->solve.status = 1;
  int done =
      Solve_Strain_Plane_For_Forces(section, &F, options, steel_factor, &result->solve, flags);
  double r[4];
  Calc_Querschnitt_Resultants(section, &result->solve.plane, steel_factor, r);
  // These belong to the enlarged forces F and are not divided by s again.
  result->resultants = Section_Forces{r[0], r[1], r[2], r[3]};
  // The live solve keeps no ratio: it is formed here from its plane.
  result->ratio = Calc_Force_Ratio(&F.N, r, 4) * s;
  return done;
}

int Solve_Limit_Strain_Plane_Restarted(Querschnitt *section, const Section_Forces *forces,
                                       double steel_factor, const Iteration_Options *options,
                                       Limit_Plane_Record *result, int flags) {
  if (!result) return 0;
  result->status = 1;
  if (!section || !forces) return 0;
  int done = Limit_Plane_Solve(section, forces, steel_factor, options, result, flags);
  if (done == 1) return 1;
  if (flags & Iteration_Direct_Only) return done;
  int total = result->iterations;
  Load_Factor_Result lf = {};
  int found = Iterate_Querschnitt_Load_Factor(section, forces, steel_factor, options, &lf, 0, 1.0);
  total += lf.iterations;
  if (!found) {
    result->iterations = total;
    return 0;
  }
  const double mu = lf.load_factor;
  // A zero factor cannot be inverted for the strain scale below.
  if (mu == 0.0) {
    result->iterations = total;
    return found;
  }
  // The limit-plane solve starts from (angle, domain): the restart takes the
  // load-factor plane's angle and the domain of its limit plane.
  const double domain = Domain_Of_Plane(section, &lf.plane);
  const double factors[4] = {8.0, 4.0, 2.0, 1.0};
  for (double f : factors) {
    // The scale grows from step to step: mu = 0.5 gives 0.25, 0.5, 1 and 2.
    const double g = 1.0 / (mu * f);
    result->status = 1;
    result->angle = lf.plane.angle;
    result->domain = domain;
    Set_Limit_Strain_Scale(g);
    done = Limit_Plane_Solve(section, forces, steel_factor, options, result, Iteration_Start_Given);
    total += result->iterations;
    // The scale outlives the solve, so it goes back to 1.0 before the loop can be left.
    Set_Limit_Strain_Scale(1.0);
    if (done) break;
  }
  result->iterations = total;
  return done;
}
