// Check of the intermediate plate ("Zwischenblech") between the member ends
// of a welded beam splice or of a welded diagonal frame corner: the local
// normal force from the flanges and the local shear force from the web
// against the plate resistance of basic component 9, the shear resistance
// limited by the welds of the plate at the beam and at the column.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_INTERMEDIATE_PLATE_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_INTERMEDIATE_PLATE_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Verifies the plate for the right-side block of beam (and of column, the
// member that plays the column of a diagonal frame corner, or null). Writes
// U_zp and raises the side's and the combination's maximum of each; a plate
// that needs verifying but whose input check fails or that has no positive
// resistance gets U_zp = -1. May set Weld_Governs. level 0 short, 1
// standard, above 1 detailed; a null document computes only. 0 when
// verified or not required, non-zero on an input error, a missing
// resistance or a failure marker in U_zp.
int Check_Intermediate_Plate(Joint_Model *model, Combination_Result *beam,
                             Combination_Result *column, FILE *document, int level);

#endif
