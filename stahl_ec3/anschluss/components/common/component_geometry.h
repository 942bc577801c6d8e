// Small geometry services of the joint components: the test for stiffeners
// too thin to count, positions from a start and the spacings between
// neighbours, and the check of bolt rows against stiffeners and flanges.
// Lengths in mm.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_GEOMETRY_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_GEOMETRY_H

#include <cstdio>

// Room of the row and stiffener positions of the checks.
enum { COMPONENT_MAX_POSITIONS = 20 };

// 1 for a stiffener that is given but thinner than 2.5 mm
// (0.001 < t < 2.499), which the joint checks ignore; else 0.
int Is_Stiffener_Too_Thin(double t);

// positions[0] = start, positions[i] = positions[i-1] + spacings[i-1] for
// i = 1 .. n-1; nothing for n <= 0.
void Calc_Cumulative_Positions(int n, double *positions, double start, const double *spacings);

// Bolt rows (n rows, n-1 spacings, first row at first_row) against m
// stiffeners or flanges (m-1 spacings, the first offset below the first
// row, thicknesses t and weld additions w per stiffener); each stiffener
// covers its position +- (t/2 + w + c/2). 1 when a row lies at a stiffener
// or more than one row lies above the first one, else 0. Lines go to the
// document, message boxes with messages set.
int Check_Bolt_Rows_At_Stiffener(int n, const double *row_spacings, double first_row, int m,
                                 const double *stiffener_spacings, double offset,
                                 const double *thicknesses, const double *welds, double c,
                                 FILE *document, int messages);

#endif
