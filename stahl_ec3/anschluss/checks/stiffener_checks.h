// The stiffeners of one joint side under the beam's flange forces: the
// column's transverse stiffeners (or tension plate and head plate), an
// intermediate and a diagonal stiffener, the beam stiffener at the haunch
// end and a triangular rib in compression.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_STIFFENER_CHECKS_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_STIFFENER_CHECKS_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Derives the stiffener forces of the side (0 right, 1 left) from the side
// model in result->Side[side], verifies every stiffener that carries more
// than 0.1 N and raises U_st, the side's and the combination's maximum.
// horizontal_corner: non-zero for a frame corner of variant 2. Without a
// document nothing is written. 0 when every check passed or nothing was to
// be verified, 1 when a check failed or a needed stiffener is missing.
int Check_Stiffeners(Joint_Model *model, int side, Combination_Result *result,
                     int horizontal_corner, FILE *document, int level);

#endif
