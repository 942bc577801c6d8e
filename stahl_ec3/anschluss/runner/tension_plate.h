// Check of the bolted tension plate ("Zuglasche") of a joint side: the plate
// in tension on its net section (Gk 9), its bolts at the beam flange and at
// the end plate in shear (Gk 11) and bearing (Gk 12).
#ifndef STAHL_EC3_ANSCHLUSS_RUNNER_TENSION_PLATE_H
#define STAHL_EC3_ANSCHLUSS_RUNNER_TENSION_PLATE_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Verifies the tension plate of side on the model: writes U_tp of the side
// (-1 when a component fails or the plate has no bolt rows) and raises the
// combination's maximum. A null document computes only.
void Check_Tension_Plate_Of_Model(Joint_Model *model, int side, Combination_Result *result,
                                  FILE *document, int level);
// The same on the driver's working copy of the joint.
void Check_Tension_Plate(int side, Combination_Result *result, FILE *document, int level);

#endif
