// Plastic limit state at the nodes of the outline triangulation: one node by
// its own line's group, and minima and maxima over all nodes, one group or one line.
#ifndef ORVANTEXTR_PLO_NODES_H
#define ORVANTEXTR_PLO_NODES_H

#include <cstdint>

#include "orvantextr/dwqbtri.h"
#include "orvantextr/plo.h"

// 1 when the node's group number (line_index) or line id equals *key.
int Match_Node_Group(const DWQB_Tri_Node *node, const int32_t *key);
int Match_Node_Line(const DWQB_Tri_Node *node, const int32_t *key);
// The line record with that id, or null.
const DWQB_PLO_Line_Result *Find_PLO_Line(const DWQB_PLO_Line_Results *lines, int32_t id);

// Strain and stresses (sigma, tau, sigma_v) at the node, with the plastic
// section and the group of the node's line: 1, or 0 with zero outputs.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node *node,
                                                    const DWQB_PLO_Result *result,
                                                    const DWQB_PLO_Line_Results *lines,
                                                    double *strain, double *stresses);

// Minima and maxima of strain and the three stresses over the nodes; 0 when a
// node failed (it prints a line and the rest are still evaluated) or an
// argument is missing. Every out argument may be null.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Outline_Triangulation *mesh,
                                                           const DWQB_PLO_Result *result,
                                                           const DWQB_PLO_Line_Results *lines,
                                                           double *strain_min, double *strain_max,
                                                           double *stress_min, double *stress_max);
int Calc_DWQB_OUTLINE_TRIANGULATION_GROUP_PLO_Result_MinMax(const DWQB_Outline_Triangulation *mesh,
                                                            int32_t group,
                                                            const DWQB_PLO_Result *result,
                                                            const DWQB_PLO_Line_Results *lines,
                                                            double *strain_min, double *strain_max,
                                                            double *stress_min, double *stress_max);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Outline_Triangulation *mesh, int32_t line_id, const DWQB_PLO_Result *result,
    const DWQB_PLO_Line_Results *lines, double *strain_min, double *strain_max, double *stress_min,
    double *stress_max);

#endif
