// Stresses at the nodes of the outline triangulation and their extremes.
#include "orvantextr/dwqbtri_stresses.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Which nodes an extremes search takes.
enum Node_Selection { Select_All, Select_Index, Select_Id };

// Either record may be null; a caller who wants only one extreme passes null for the other.
void Clear_Records(DWQB_Node_Stresses *min, DWQB_Node_Stresses *max) {
  if (min != nullptr) memset(min, 0, sizeof(*min));
  if (max != nullptr) memset(max, 0, sizeof(*max));
}

// Each component is searched on its own, so a record need not belong to one node. Nodes with
// (sigma, tau) = (100, 5) and (20, 30) give a maximum of sigma 100 and tau 30, but sigma_v is
// about 100.4 from the first node, not the 112.7 those two maxima would give.
void Node_Extremes(const DWQB_Outline_Triangulation *tri, Node_Selection selection, int32_t key,
                   const DWQB_Internal_Forces *forces, DWQB_Node_Stresses *min,
                   DWQB_Node_Stresses *max) {
  DWQB_Node_Stresses lo = {0, 0, 0}, hi = {0, 0, 0};
  // The first matching node sets both records. Starting from zero instead would turn the minimum
  // of 40 and 60 into 0.
  bool started = false;
  for (int32_t i = 0; i < tri->node_count; i++) {
    const DWQB_Tri_Node *node = &tri->nodes[i];
    if (selection == Select_Index && node->line_index != key) continue;
    if (selection == Select_Id && node->line_id != key) continue;
    DWQB_Node_Stresses s = {0, 0, 0}; // what a node without stresses adds
    Calc_DWQB_Tri_Node_Stresses(node, forces, &s);
    if (!started) {
      lo = hi = s;
      started = true;
      continue;
    }
    // fmin and fmax pass over a NaN when the other value is a number, so one such node does not
    // spoil the result.
    lo.sigma = fmin(lo.sigma, s.sigma);
    lo.tau = fmin(lo.tau, s.tau);
    lo.sigma_v = fmin(lo.sigma_v, s.sigma_v);
    hi.sigma = fmax(hi.sigma, s.sigma);
    hi.tau = fmax(hi.tau, s.tau);
    hi.sigma_v = fmax(hi.sigma_v, s.sigma_v);
  }
  if (min != nullptr) *min = lo;
  if (max != nullptr) *max = hi;
}

// Unlike the search over all nodes, a mesh without a node array counts as success here and leaves
// both records zero.
int Line_Extremes(const DWQB_Outline_Triangulation *tri, Node_Selection selection, int32_t key,
                  const DWQB_Internal_Forces *forces, DWQB_Node_Stresses *min,
                  DWQB_Node_Stresses *max) {
  Clear_Records(min, max);
  if (tri == nullptr || forces == nullptr) return 0;
  // Without a node array no node matches.
  if (tri->nodes == nullptr) return 1;
  Node_Extremes(tri, selection, key, forces, min, max);
  return 1;
}

} // namespace

int Calc_DWQB_Tri_Node_Stresses(const DWQB_Tri_Node *node, const DWQB_Internal_Forces *forces,
                                DWQB_Node_Stresses *out) {
  if (node == nullptr || forces == nullptr || out == nullptr) return 0;
  const DWQB_Internal_Forces &f = *forces;
  // Normal stress comes from N, the two moments and B, shear from the other four. With sigma 100
  // and tau 50, sigma_v is sqrt(10000 + 7500), about 132.3.
  out->sigma = f.N * node->c_N + f.My * node->c_My + f.Mz * node->c_Mz + f.B * node->c_B;
  out->tau = f.Vy * node->c_Vy + f.Vz * node->c_Vz + f.T * node->c_T + f.Tw * node->c_Tw;
  out->sigma_v = sqrt(out->sigma * out->sigma + 3.0 * out->tau * out->tau);
  return 1;
}

int Calc_DWQB_Tri_Stress_Extremes(const DWQB_Outline_Triangulation *triangulation,
                                  const DWQB_Internal_Forces *forces, DWQB_Node_Stresses *min,
                                  DWQB_Node_Stresses *max) {
  // Cleared before the checks, so the records hold zeros, not old values, on every failing return.
  Clear_Records(min, max);
  if (triangulation == nullptr || forces == nullptr) return 0;
  // This is also the state of a mesh in which no node was ever stored.
  if (triangulation->nodes == nullptr) {
    fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n", stdout);
    return 0;
  }
  Node_Extremes(triangulation, Select_All, 0, forces, min, max);
  return 1;
}

// The index of a wall that was not meshed gives 1 with zero records, so the result does not show
// whether the wall has nodes.
int Calc_DWQB_Tri_Line_Stress_Extremes_By_Index(const DWQB_Outline_Triangulation *triangulation,
                                                int32_t line_index,
                                                const DWQB_Internal_Forces *forces,
                                                DWQB_Node_Stresses *min, DWQB_Node_Stresses *max) {
  return Line_Extremes(triangulation, Select_Index, line_index, forces, min, max);
}

int Calc_DWQB_Tri_Line_Stress_Extremes_By_Id(const DWQB_Outline_Triangulation *triangulation,
                                             int32_t line_id, const DWQB_Internal_Forces *forces,
                                             DWQB_Node_Stresses *min, DWQB_Node_Stresses *max) {
  return Line_Extremes(triangulation, Select_Id, line_id, forces, min, max);
}

int Match_DWQB_Tri_Node_Number(const DWQB_Tri_Node *node, const int32_t *key) {
  return node != nullptr && key != nullptr && node->number == *key ? 1 : 0;
}

// Several nodes can match, since all nodes of a wall carry its id, whereas a node number occurs
// once in a mesh.
int Match_DWQB_Tri_Node_Line(const DWQB_Tri_Node *node, const int32_t *key) {
  return node != nullptr && key != nullptr && node->line_id == *key ? 1 : 0;
}
