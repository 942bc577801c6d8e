// Plastic check of a member's cross-section at a cut by the hand formulas of
// EN 1993-1-1, 6.2: the plastic resistances, St. Venant torsion, shear, the
// normal force and the bending resistances reduced for shear and normal
// force, and the interaction of biaxial bending. Flats, I shapes and hollow
// sections only.
#ifndef STAHL_EC3_CUT_CHECK_CUT_CHECK_PLASTIC_H
#define STAHL_EC3_CUT_CHECK_CUT_CHECK_PLASTIC_H

#include <cstdio>

#include "stahl_ec3/profile/profile_record.h"

// Forces in N, Nmm and Nmm² (N positive in tension). U_max, U and U_ct may
// be null; they are set to 0 on entry. U is -1 (and U_max with it) when the
// normal-force resistance reduced for shear vanishes. Recomputes the
// profile's section values with the plastic moduli. Returns 0 when the
// section was verified or only its resistances were printed, 2 when the
// hand check is not possible for this section or load.
int Check_Cross_Section_Plastic(Profile_Record *profile, double gamma_M, int verify, double N,
                                double M_y, double M_z, double V_y, double V_z, double T_t,
                                double T_omega, double B, double *U_max, double *U, double *U_ct,
                                FILE *document, int detail);

#endif
