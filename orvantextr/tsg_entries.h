// Entry counts of the partial-section tree and public forwarders of its
// entry lookup and point stresses.
#ifndef ORVANTEXTR_TSG_ENTRIES_H
#define ORVANTEXTR_TSG_ENTRIES_H

#include <cstdint>

#include "orvantextr/tsg.h"

// A node of the partial-section tree: its entry array and their number.
typedef DWQB_TSG_Pieces TSG_Node;

// leaves 0: the node's entries (0 for null); otherwise the leaves below its
// entries, each entry counted through its child (a childless entry as 1).
int Count_TSG_Entries(const TSG_Node *node, int32_t leaves);
// Get_TSG_Entry under its public name.
DWQB_TSG_Line *Query_TSG_Entry(DWQB_TSG_Tree *tree, int32_t n, int32_t leaves, int32_t *top_index,
                               int32_t *leaf_index);
// Calc_TSG_Point_Shear_Stresses under its public name.
int Calc_TSG_Point_Stresses(const double *forces, const DWQB_TSG_Line *point, double fy,
                            TSG_Shear_Stress *out);

#endif
