// Triangle mesh of the outlines of the thin-walled model's walls; every mesh
// node is a stress point with all its unit-stress coefficients.
#ifndef ORVANTEXTR_DWQBTRI_H
#define ORVANTEXTR_DWQBTRI_H

#include <cstdint>

#include "orvantextr/dwqb.h"

struct DWQB_Tri_Node {
  int32_t number;     // index in the node array
  int32_t line_index; // position of the wall in the description table
  int32_t line_id;
  double y, z, omega, s, o;
  double c_N, c_My, c_Mz, c_Vy, c_Vz, c_T, c_B, c_Tw;
};

struct DWQB_Tri_Triangle {
  int32_t number;
  int32_t line_index;
  int32_t line_id;
  int32_t nodes[3];
};

struct DWQB_Tri_Options {
  int32_t flank_stations;  // 10
  int32_t flank_max;       // 20: most stations taken from a curved flank
  int32_t fillet_stations; // 1
  int32_t fillet_max;      // 10
  int32_t order;           // 1: refinement order of every triangle
  int32_t flags;           // bit 0: also mesh walls added with kind 1
};

struct DWQB_Outline_Triangulation {
  int32_t node_count;
  int32_t triangle_count;
  DWQB_Tri_Node *nodes;
  DWQB_Tri_Triangle *triangles;
  int32_t node_capacity;
  int32_t triangle_capacity;
};

// Meshes every wall of the computed model; the nodes are stress points for
// the given reference systems. Null when the extended analysis is off or
// anything fails. options null for the defaults.
DWQB_Outline_Triangulation *Calc_DWQB_OUTLINE_TRIANGULATION(int32_t force_system, double e,
                                                            double f, int32_t axis_system,
                                                            double phi, int32_t torsion_system,
                                                            double h, double l,
                                                            const DWQB_Tri_Options *options);
void Free_DWQB_Outline_Triangulation(DWQB_Outline_Triangulation *triangulation);

// Steps of the mesh. Nodes are built with the reference systems of the last
// call of Calc_DWQB_OUTLINE_TRIANGULATION (principal axes about the centroid
// and the shear centre before the first).
int Add_DWQB_Tri_Node_At_Piece(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                               int32_t line_id, const DWQB_Outline_Piece *piece, double e);
int Add_DWQB_Tri_Node_At_Position(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                                  int32_t line_id, const DWQB_Line *line, double s, double o);
int Add_DWQB_Tri_Triangle(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                          int32_t line_id, int32_t a, int32_t b, int32_t c);
int Add_DWQB_Tri_Refined_Triangle(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                                  int32_t line_id, int32_t a, int32_t b, int32_t c, int32_t order);
// Stations are (right, middle, left) node numbers, -1 when missing; missing
// nodes are made and returned in both stations.
int Triangulate_DWQB_Strip(DWQB_Outline_Triangulation *triangulation, int32_t line_index,
                           int32_t line_id, int32_t *start, int32_t *end,
                           const DWQB_Outline_Piece *right, const DWQB_Outline_Piece *left,
                           int32_t stations, int32_t largest, int32_t order);

#endif
