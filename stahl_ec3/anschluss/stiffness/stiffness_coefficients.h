// stahl_ec3/anschluss/stiffness/ (library stiffness): this header and
// equivalent_stiffness (k_i, k_eff, z_eq, k_eq), lever_arm (the inner lever
// arm the design forces take) and rotational_stiffness (S_j,ini, S_j,
// phi_j,Ed).
//
// Stiffness coefficients k_i of the basic components of a side and their
// combination for end plates with several tension rows: k_eff of a bolt
// row, the equivalent lever arm z_eq and the equivalent coefficient k_eq.
// Coefficients in mm: STIFFNESS_RIGID for an infinitely stiff component or
// row ("ý"), 0 for a row without bolts, -1 when not determinable.
#ifndef STAHL_EC3_ANSCHLUSS_STIFFNESS_STIFFNESS_COEFFICIENTS_H
#define STAHL_EC3_ANSCHLUSS_STIFFNESS_STIFFNESS_COEFFICIENTS_H

#include <cstdio>

struct Joint_Geometry_Block;
struct Side_Result;

const double STIFFNESS_RIGID = 1e20;

// Ids besides the components 1 to 20: the outer parts of four-bolt rows.
enum { STIFFNESS_COLUMN_FLANGE_OUTER = 41, STIFFNESS_END_PLATE_OUTER = 51 };

// k of component (an id above) for bolt row (0 = first from the top) of the
// side; STIFFNESS_RIGID for a component not computed and for unknown ids.
double Calc_Stiffness_Coefficient(const Joint_Geometry_Block *geometry, int side, int row,
                                  int component, const Side_Result *result, FILE *document,
                                  int detail);
// The number of tension rows of the stiffness: n_act when 1 or more, else
// n_r with Rows_Individually and n_t without.
int Stiffness_Row_Count(const Joint_Geometry_Block *geometry, const Side_Result *result);
// k_eff,r of one bolt row of an end plate; 0 for other sides and rows
// without bolts.
double Calc_Row_Effective_Stiffness(const Joint_Geometry_Block *geometry, int side, int row,
                                    const Side_Result *result, FILE *document, int detail);
// z_eq in mm, -1 when not determinable.
double Calc_Equivalent_Lever_Arm(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result, FILE *document, int detail);
// k_eq in mm; 0 for other sides than end plates or when not determinable.
double Calc_Equivalent_Stiffness(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result, FILE *document, int detail);

#endif
