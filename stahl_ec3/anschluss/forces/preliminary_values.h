// Values a basic component takes from the whole joint: the transformation
// parameter β, a column stiffener at the loading flange, the compressive
// stresses in column and beam web, the beam's cross-section class and the
// shear force of the moment-shear interaction.
#ifndef STAHL_EC3_ANSCHLUSS_FORCES_PRELIMINARY_VALUES_H
#define STAHL_EC3_ANSCHLUSS_FORCES_PRELIMINARY_VALUES_H

#include <cstdio>

struct Joint_Geometry_Block;
struct Combination_Result;

// Stores the values for component (1, 2, 3, 4, 7, 9 or 20; others do
// nothing) in the side's block of result; writes their derivation with a
// document at detail levels above 0.
void Calc_Joint_Preliminary_Values(const Joint_Geometry_Block *geometry, int side, int component,
                                   Combination_Result *result, int verify_haunch_connection,
                                   double gamma_M0, FILE *document, int detail);

#endif
