// Node stresses of the plastic limit state of a thin-walled section on the
// mesh of its outlines, and the block of the output list that shows it.
#ifndef ORVANTEXTR_PLO_OUTPUT_H
#define ORVANTEXTR_PLO_OUTPUT_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/dwqbtri.h"
#include "orvantextr/plo.h"

// Strain (per mille) and stresses sigma, tau, sigma_v (kN/cm²) of the limit
// state at a mesh node: 1, or 0 with zeroed outputs.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node *node,
                                                    const Querschnitt *section,
                                                    const Querschnittsgruppe *group,
                                                    const DWQB_PLO_Result *result,
                                                    const DWQB_PLO_Line_Results *lines,
                                                    double *strain, double *stresses);

// Writes the limit state into the output list: 1, or 0 without stream or
// result. word is not read; prefix null for none.
int Print_DWQB_PLO_Result(FILE *stream, int32_t word, const char *prefix,
                          const DWQB_PLO_Forces *forces, const DWQB_PLO_Result *result,
                          const DWQB_PLO_Line_Results *lines);

#endif
