// Partial-section tree of the thin-walled model: every wall, and every arc
// piece of a curved wall, carries a share of the shear forces and torsional
// moments; the shear stresses of all partial sections for one set of forces.
// Units of the thin-walled model: cm, kN, kNcm, kNcm², kN/cm².
#ifndef ORVANTEXTR_TSG_H
#define ORVANTEXTR_TSG_H

#include <cstdint>

#include "orvantextr/dwqb.h"
#include "orvantextr/tsv.h"

// Tree of partial sections: one block, the header, then the records.
// Unit line forces of a record: forces[0] a = y per Vy, [1] b = y per Vz,
// [2] c = z per Vy, [3] d = z per Vz, [4] e = y per Tw, [5] f = z per Tw.
struct DWQB_TSG_Tree {
  DWQB_TSG_Line *records;
  int32_t count;
  int32_t capacity;
  int32_t cells; // closed cells of the section
  double yM, zM; // shear centre
  // Sums over the leaves.
  double sum_a, sum_b, sum_e, sum_Ty;
  double sum_c, sum_d, sum_f, sum_Tz;
  double moment_Vy; // sum of c dy - a dz about the shear centre
  double moment_Vz; // sum of d dy - b dz
  double moment_Tw; // sum of f dy - e dz
  double unused[4];
  double torsion_sum; // sum of Tz dy - Ty dz + torsion share
};

// Internal forces of the plastic analysis (kN, kNcm, kNcm²).
struct DWQB_PLO_Forces {
  double N, Vy, Vz, T, My, Mz, Tw, B;
};

// Shear stresses of all partial sections: one block, the header, then the
// entries.
struct TSG_Shear_Result {
  TSG_Shear_Stress *entries;
  int32_t count;
  int32_t capacity;
  int32_t cells;
  double max_ratio;   // largest shear ratio; 0 without entries
  double residual_Vy; // sum of the entries' y forces - Vy
  double residual_Vz; // sum of the entries' z forces - Vz
  double residual_zero;
  double residual_T; // sum of the entries' torsion about the shear centre - (Tw + T)
};

// Builds (or rebuilds in place while the capacity suffices) the tree of the
// computed model: 1, or 0 when the result walk fails.
int Build_DWQB_TSG_Tree(DWQB_TSG_Tree **tree, int32_t least_capacity);
// Sorts the top-level records by line id; the count.
int Sort_DWQB_TSG_Tree(DWQB_TSG_Tree *tree);
void Free_DWQB_TSG_Tree(DWQB_TSG_Tree *tree);

// Leaves of a piece list (1 for none or at most one record).
int Count_TSG_Leaves(const DWQB_TSG_Pieces *list);
// Leaf n of a record; index: the leaf's number within the record.
DWQB_TSG_Line *Find_TSG_Leaf(DWQB_TSG_Line *record, int32_t n, int32_t *index);
// Record n of the tree (leaves 0: top-level records; 1: leaves).
DWQB_TSG_Line *Get_TSG_Entry(DWQB_TSG_Tree *tree, int32_t n, int32_t leaves, int32_t *top_index,
                             int32_t *leaf_index);

// Shear stresses of the tree's entries for the forces: 1 or 0.
int Calc_TSG_Shear_Result(const DWQB_PLO_Forces *forces, DWQB_TSG_Tree *tree, double fy,
                          TSG_Shear_Result **result, int32_t least_capacity, int32_t leaves);
void Free_TSG_Result(TSG_Shear_Result *result);

// Steps of the build: adds the record's leaves to the tree's sums and their
// area to total_area; adds the factors times the area to a, b, c and d of
// the record and each of its pieces.
int Sum_TSG_Leaf_Values(const DWQB_TSG_Line *record, DWQB_TSG_Tree *tree, double yM, double zM,
                        double *total_area);
void Add_TSG_Area_Correction(DWQB_TSG_Line *record, double fa, double fb, double fc, double fd);

#endif
