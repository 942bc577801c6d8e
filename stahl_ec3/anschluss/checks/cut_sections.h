// Cross-sections at the cuts next to the connection of one joint side: the
// column below and above the joint, the beam at the connection and a
// haunched beam where the haunch ends ("Querschnittstragfähigkeit im
// Anschnitt"), verified by the cross-section checks of EN 1993-1-1 with the
// joint's method and its fallbacks.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_CUT_SECTIONS_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_CUT_SECTIONS_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Checks the cuts of side (0 right, 1 left) for the load combination whose
// record is combination, and stores U_σ and U_c/t of the column cuts (the
// larger of below and above), the beam and the haunch cut in the side's
// Side_Result; a cut without forces keeps its values. The side's and the
// combination's maxima are raised by the sticky rule, both become -1 when a
// cut cannot be verified. With the model's verifications switched off the
// checks are written but store 0. document may be null; level 0 short,
// 1 standard, 2 detailed (the checks themselves write at most level 1).
// 0 when every checked cut was verified (U may exceed 1), 1 otherwise.
int Check_Cross_Sections_At_Cuts(Joint_Model *model, int side, Combination_Result *combination,
                                 FILE *document, int level);

#endif
