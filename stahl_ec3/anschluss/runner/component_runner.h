// The runner of one basic component for one joint side and load
// combination: heading, preliminary values, INIT with the joint's partial
// factors, filling from the joint model and the side's results, PREPARE,
// sketch, COMPUTE and the copy of the results into the side's Side_Result.
#ifndef STAHL_EC3_ANSCHLUSS_RUNNER_COMPONENT_RUNNER_H
#define STAHL_EC3_ANSCHLUSS_RUNNER_COMPONENT_RUNNER_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Component number (1 to 12, 15, 19, 20; others only get their heading) of
// side (0 right, 1 left) in results. 0 when computed with a positive
// resistance, not needed or only reported as not computable; non-zero when
// the data check failed or no positive resistance came out. sketch: draw
// the explanatory sketch (with a document).
int Compute_Basic_Component(int component, const Joint_Model *model, int side,
                            Combination_Result *results, FILE *document, int detail, int sketch);

#endif
