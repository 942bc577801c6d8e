// Node results of the plastic limit state over the outline triangulation.
#include "orvantextr/plo_nodes.h"

#include <cstdio>
#include <cstring>

#include "orvantextr/plo_output.h"
#include "orvantextr/plo_section.h"

// The key comes by pointer so that this function and Match_Node_Line fit the Node_Match type and
// Node_Range can call either. A null node or key gives no match.
int Match_Node_Group(const DWQB_Tri_Node *node, const int32_t *key) {
  return node && key && node->line_index == *key;
}

int Match_Node_Line(const DWQB_Tri_Node *node, const int32_t *key) {
  return node && key && node->line_id == *key;
}

// Searches in list order and returns the first record with the id. The pointer leads into the
// caller's array, so it is good no longer than that array.
const DWQB_PLO_Line_Result *Find_PLO_Line(const DWQB_PLO_Line_Results *lines, int32_t id) {
  if (!lines || !lines->items) return nullptr;
  for (int32_t i = 0; i < lines->count; i++)
    if (lines->items[i].id == id) return &lines->items[i];
  return nullptr;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node *node,
                                                    const DWQB_PLO_Result *result,
                                                    const DWQB_PLO_Line_Results *lines,
                                                    double *strain, double *stresses) {
  // The section comes from the material slot, which is read here and not built. It is null off the
  // general path or after a failed build, and the outputs are then zeroed as for a line without a
  // group.
  const Querschnitt *section = node && result && lines ? Get_DWQB_Plastic_Querschnitt() : nullptr;
  const Querschnittsgruppe *group =
      section ? Find_DWQB_Plastic_Group(section, node->line_id) : nullptr;
  if (!group) {
    if (strain) *strain = 0.0;
    if (stresses) stresses[0] = stresses[1] = stresses[2] = 0.0;
    return 0;
  }
  return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, section, group, result, lines,
                                                         strain, stresses);
}

namespace {

typedef int (*Node_Match)(const DWQB_Tri_Node *, const int32_t *);

int Node_Range(const DWQB_Outline_Triangulation *mesh, Node_Match match, int32_t key,
               const DWQB_PLO_Result *result, const DWQB_PLO_Line_Results *lines,
               double *strain_min, double *strain_max, double *stress_min, double *stress_max) {
  // These zeros are also the answer when no node matches the key; the return value then stays 1,
  // so an empty selection is not an error.
  double lo[4] = {0, 0, 0, 0}, hi[4] = {0, 0, 0, 0};
  int ok = mesh && result && lines ? 1 : 0;
  if (ok) {
    int seen = 0;
    for (int32_t i = 0; i < mesh->node_count; i++) {
      const DWQB_Tri_Node *node = &mesh->nodes[i];
      if (match && !match(node, &key)) continue;
      double v[4];
      if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, result, lines, &v[0], &v[1])) {
        printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n");
        ok = 0;
        // A failed node is left out of the extremes, which still cover the good nodes, while the
        // return value stays 0.
        continue;
      }
      for (int k = 0; k < 4; k++) {
        // The first good node sets both bounds, so purely positive or purely negative values are
        // not mixed with the initial zeros. After that lo <= hi holds, and a value below lo need
        // not be tested against hi: 3 then -1 gives lo = -1, hi = 3.
        if (!seen) {
          lo[k] = hi[k] = v[k];
        } else if (v[k] < lo[k]) {
          lo[k] = v[k];
        } else if (v[k] > hi[k]) {
          hi[k] = v[k];
        }
      }
      seen = 1;
    }
  }
  if (strain_min) *strain_min = lo[0];
  if (strain_max) *strain_max = hi[0];
  // Index 0 is the strain, so the stresses sigma, tau and sigma_v start at index 1.
  if (stress_min) memcpy(stress_min, lo + 1, 3 * sizeof(double));
  if (stress_max) memcpy(stress_max, hi + 1, 3 * sizeof(double));
  return ok;
}

} // namespace

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Outline_Triangulation *mesh,
                                                           const DWQB_PLO_Result *result,
                                                           const DWQB_PLO_Line_Results *lines,
                                                           double *strain_min, double *strain_max,
                                                           double *stress_min, double *stress_max) {
  // With a null match function every node counts and the key 0 is not read.
  return Node_Range(mesh, nullptr, 0, result, lines, strain_min, strain_max, stress_min,
                    stress_max);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_GROUP_PLO_Result_MinMax(
    const DWQB_Outline_Triangulation *mesh, int32_t group, const DWQB_PLO_Result *result,
    const DWQB_PLO_Line_Results *lines, double *strain_min, double *strain_max, double *stress_min,
    double *stress_max) {
  return Node_Range(mesh, Match_Node_Group, group, result, lines, strain_min, strain_max,
                    stress_min, stress_max);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Outline_Triangulation *mesh, int32_t line_id, const DWQB_PLO_Result *result,
    const DWQB_PLO_Line_Results *lines, double *strain_min, double *strain_max, double *stress_min,
    double *stress_max) {
  return Node_Range(mesh, Match_Node_Line, line_id, result, lines, strain_min, strain_max,
                    stress_min, stress_max);
}
