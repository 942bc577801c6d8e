// Reference-system moves of a set of internal forces of a section.
#include "orvantextr/querschnittswerte_forces.h"

#include <cmath>
#include <cstring>

// Clears the process-wide section state, moves a set of eight forces between two reference systems
// and feeds seven forces to the stress evaluation. Clearing saves the run counter before the
// memset and then sets the cosine to 1, because zero bytes alone would describe no angle. The two
// moves touch only the caller's array, and the backward one undoes the forward one only when given
// the same reference data.
int Reset_Querschnittswerte_State(void) {
  // The analysis counter counts runs over the process and survives.
  const int32_t runs = Querschnittswerte.analysis_runs;
  memset(&Querschnittswerte, 0, sizeof(Querschnittswerte));
  Querschnittswerte.cos_alpha = 1.0;
  Querschnittswerte.sin_alpha = 0.0;
  Querschnittswerte.analysis_runs = runs;
  return 0;
}

enum { F_N, F_VY, F_VZ, F_MT, F_MY, F_MZ, F_MW, F_B };

// Turns the pair (u, v) by the angle whose cosine and sine are given.
static void Turn_Pair(double &u, double &v, double c, double s) {
  // Both old values are needed for both results, so they are copied before u is overwritten; with
  // c = 0 and s = 1, (3, 0) becomes (0, -3).
  const double u0 = u, v0 = v;
  u = u0 * c + v0 * s;
  v = v0 * c - u0 * s;
}

int Transform_Section_Forces(double y0, double z0, double omega, double alpha, double yN, double zN,
                             double yM, double zM, double *forces) {
  if (forces == nullptr) return 0;
  double *f = forces;
  const double dy_m = yM - y0, dz_m = zM - z0, dy_n = yN - y0, dz_n = zN - z0;
  // B must take M_y and M_z before the normal-force levers below change them, and the turn comes
  // last because the levers are measured along the unturned axes.
  if (dy_m != 0.0) {
    f[F_MW] -= f[F_VZ] * dy_m;
    f[F_B] -= dy_m * f[F_MY];
  }
  if (dz_m != 0.0) {
    f[F_MW] += f[F_VY] * dz_m;
    f[F_B] -= dz_m * f[F_MZ];
  }
  if (omega != 0.0) f[F_B] += omega * f[F_N];
  if (dy_n != 0.0) f[F_MZ] += dy_n * f[F_N];
  if (dz_n != 0.0) f[F_MY] -= f[F_N] * dz_n;
  if (alpha != 0.0) {
    const double c = cos(alpha), s = sin(alpha);
    Turn_Pair(f[F_MY], f[F_MZ], c, s);
    Turn_Pair(f[F_VY], f[F_VZ], c, s);
  }
  return 0;
}

int Transform_Section_Forces_Back(double y0, double z0, double omega, double alpha, double yN,
                                  double zN, double yM, double zM, double *forces) {
  if (forces == nullptr) return 0;
  double *f = forces;
  const double dy_m = yM - y0, dz_m = zM - z0, dy_n = yN - y0, dz_n = zN - z0;
  // Undoes the forward steps in reverse order: once the turn and the N levers are gone, M_y and
  // M_z again hold the values that went into B.
  if (alpha != 0.0) {
    const double c = cos(alpha), s = sin(alpha);
    Turn_Pair(f[F_MY], f[F_MZ], c, -s);
    Turn_Pair(f[F_VY], f[F_VZ], c, -s);
  }
  if (dz_n != 0.0) f[F_MY] += dz_n * f[F_N];
  if (dy_n != 0.0) f[F_MZ] -= f[F_N] * dy_n;
  if (omega != 0.0) f[F_B] -= f[F_N] * omega;
  if (dz_m != 0.0) {
    f[F_MW] -= f[F_VY] * dz_m;
    f[F_B] += dz_m * f[F_MZ];
  }
  if (dy_m != 0.0) {
    f[F_MW] += dy_m * f[F_VZ];
    f[F_B] += dy_m * f[F_MY];
  }
  return 0;
}

int Calc_Stress_Point_Extremes_7(double n, double vy, double vz, double mt, double my, double mz,
                                 double b) {
  const double forces[8] = {n, vy, vz, mt, my, mz, 0.0, b};
  return Calc_Stress_Point_Extremes(forces);
}
