// Entry counts of the partial-section tree and its public forwarders.
#include "orvantextr/tsg_entries.h"

// Counts the entries of a node, either directly or as the leaves below them through
// Count_TSG_Leaves, and passes entry lookups and point stresses on unchanged.
int Count_TSG_Entries(const TSG_Node *node, int32_t leaves) {
  if (node == nullptr) return 0;
  if (leaves == 0) return node->count;
  // Without an entry array there are no leaves, whereas the direct count above is returned without
  // looking at the array.
  if (node->count <= 0 || node->first == nullptr) return 0;
  int n = 0;
  for (int32_t k = 0; k < node->count; k++)
    n += Count_TSG_Leaves(static_cast<const DWQB_TSG_Pieces *>(node->first[k].pieces));
  return n;
}

DWQB_TSG_Line *Query_TSG_Entry(DWQB_TSG_Tree *tree, int32_t n, int32_t leaves, int32_t *top_index,
                               int32_t *leaf_index) {
  return Get_TSG_Entry(tree, n, leaves, top_index, leaf_index);
}

int Calc_TSG_Point_Stresses(const double *forces, const DWQB_TSG_Line *point, double fy,
                            TSG_Shear_Stress *out) {
  return Calc_TSG_Point_Shear_Stresses(forces, point, fy, out);
}
