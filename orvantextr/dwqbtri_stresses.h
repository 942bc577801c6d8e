// Normal, shear and comparison stresses at the nodes of the outline
// triangulation for a set of internal forces, and their extremes.
#ifndef ORVANTEXTR_DWQBTRI_STRESSES_H
#define ORVANTEXTR_DWQBTRI_STRESSES_H

#include <cstdint>

#include "orvantextr/dwqbtri.h"

// N, My, Mz, Vy, Vz, T, B, Tw.
struct DWQB_Internal_Forces {
  double N, My, Mz, Vy, Vz, T, B, Tw;
};

// sigma, tau and the comparison stress sqrt(sigma^2 + 3 tau^2).
struct DWQB_Node_Stresses {
  double sigma, tau, sigma_v;
};

// 1; 0 when an argument is missing (nothing written).
int Calc_DWQB_Tri_Node_Stresses(const DWQB_Tri_Node *node, const DWQB_Internal_Forces *forces,
                                DWQB_Node_Stresses *out);
// Extremes over all nodes: 1; 0 (records cleared) when the triangulation,
// the forces or the node array is missing. min, max may be null.
int Calc_DWQB_Tri_Stress_Extremes(const DWQB_Outline_Triangulation *triangulation,
                                  const DWQB_Internal_Forces *forces, DWQB_Node_Stresses *min,
                                  DWQB_Node_Stresses *max);
// Extremes over the nodes of one wall, by its table position or its id; both
// records zero when no node matches.
int Calc_DWQB_Tri_Line_Stress_Extremes_By_Index(const DWQB_Outline_Triangulation *triangulation,
                                                int32_t line_index,
                                                const DWQB_Internal_Forces *forces,
                                                DWQB_Node_Stresses *min, DWQB_Node_Stresses *max);
int Calc_DWQB_Tri_Line_Stress_Extremes_By_Id(const DWQB_Outline_Triangulation *triangulation,
                                             int32_t line_id, const DWQB_Internal_Forces *forces,
                                             DWQB_Node_Stresses *min, DWQB_Node_Stresses *max);
// Search predicates: 1 when the node's number (line id) equals *key.
int Match_DWQB_Tri_Node_Number(const DWQB_Tri_Node *node, const int32_t *key);
int Match_DWQB_Tri_Node_Line(const DWQB_Tri_Node *node, const int32_t *key);

#endif
