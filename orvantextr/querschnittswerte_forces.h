// Emptying the state of the section computed last, internal forces of a
// section moved between two reference systems and back, and the stress
// evaluation without the second torsion moment.
#ifndef ORVANTEXTR_QUERSCHNITTSWERTE_FORCES_H
#define ORVANTEXTR_QUERSCHNITTSWERTE_FORCES_H

#include "orvantextr/querschnittswerte.h"

// Section kind 0, no stress points and no plate elements, every stored value
// 0 and the principal direction back to angle 0; the cache key is left as it
// is (Invalidate_Querschnittswerte_Cache marks it outdated). 0.
int Reset_Querschnittswerte_State(void);

// Forces N, Vy, Vz, Mt, My, Mz, Mw, B in place: levers from the reference point
// (y0, z0) to the load point (sectorial omega), the normal-force point (yN, zN)
// and the torsion point (yM, zM), then the turn by alpha (radians). 0.
int Transform_Section_Forces(double y0, double z0, double omega, double alpha, double yN, double zN,
                             double yM, double zM, double *forces);
// The inverse of the transformation above with the same reference data. 0.
int Transform_Section_Forces_Back(double y0, double z0, double omega, double alpha, double yN,
                                  double zN, double yM, double zM, double *forces);
// Calc_Stress_Point_Extremes with the second torsion moment 0.
int Calc_Stress_Point_Extremes_7(double n, double vy, double vz, double mt, double my, double mz,
                                 double b);

#endif
