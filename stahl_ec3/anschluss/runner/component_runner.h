// stahl_ec3/anschluss/runner/ (library component_runner): the only place
// where the joint model meets the component records. Compute_Basic_
// Components_Section (basic_components_section) picks the components of a
// side and runs each through this runner, one handler per component in
// component_runner_gk*, in the order 1, 2, 4, 3, 5, 6, 7, 8, 10, 11, 12,
// 19, 20, 15 (later ones read earlier ones through the Side_Result);
// Run_Side_Verification (side_sequence.h) then runs the checks; tension_plate
// holds the tension plate with its sketches.
//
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
