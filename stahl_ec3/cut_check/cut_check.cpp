/*
 * Zeroes negligible cut forces by unit system, tests whether the forces count as nil and snaps
 * utilisations just above 1, keeping no state between calls.
 */
#include "stahl_ec3/cut_check/cut_check.h"

#include <cmath>

void Clear_Small_Cut_Forces(double forces[CUT_FORCE_COUNT], int units) {
  static const double kn[CUT_FORCE_COUNT] = {0.01, 0.0001, 0.0001, 0.01,
                                             0.01, 0.0001, 0.0001, 0.000001};
  static const double n[CUT_FORCE_COUNT] = {10, 100, 100, 10, 10, 100, 100, 1000};
  const double *limit = units == CUT_UNITS_N ? n : kn;
  for (int i = 0; i < CUT_FORCE_COUNT; i++)
    if (fabs(forces[i]) < limit[i]) forces[i] = 0.0;
}

int Cut_Forces_Are_Zero(const double forces[CUT_FORCE_COUNT]) {
  // The negated comparison makes a NaN count as a load.
  for (int i = 0; i < CUT_FORCE_COUNT; i++)
    if (!(fabs(forces[i]) < 0.001)) return 0;
  return 1;
}

double Snap_Utilisation(double U) {
  return U > 1.0 && U < 1.001 ? 1.0 : U;
}
