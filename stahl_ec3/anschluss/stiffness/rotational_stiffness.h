// Rotational stiffness of a joint side: S_j,ini = E·z²/Σ(1/k_i), the
// stiffness ratio μ, S_j = S_j,ini/μ and the rotation φ_j,Ed.
#ifndef STAHL_EC3_ANSCHLUSS_STIFFNESS_ROTATIONAL_STIFFNESS_H
#define STAHL_EC3_ANSCHLUSS_STIFFNESS_ROTATIONAL_STIFFNESS_H

#include <cstdio>

struct Joint_Model;
struct Side_Result;

// Stores S_j_ini, S_j and phi_j_Ed in results[side] (results: the
// combination's two side blocks). 0 when done or not applicable, 1 after a
// calculation error (its line is written). unused is not read.
int Calc_Rotational_Stiffness(const Joint_Model *model, int side, Side_Result *results, int unused,
                              FILE *document, int detail);

#endif
