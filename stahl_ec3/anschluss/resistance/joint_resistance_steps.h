// The steps of Calc_Bolt_Row_Resistances and the output helpers they share.
// One Joint_Resistance_Run carries the switches formed at entry and the
// working values from one step to the next.
#ifndef STAHL_EC3_ANSCHLUSS_RESISTANCE_JOINT_RESISTANCE_STEPS_H
#define STAHL_EC3_ANSCHLUSS_RESISTANCE_JOINT_RESISTANCE_STEPS_H

#include <cstdint>
#include <cstdio>

#include "stahl_ec3/anschluss/model/combination_result.h"

struct Joint_Model;
struct Joint_Geometry_Block;
struct Connection_Side;

// Resistances in N; 1e10 N stands for a row not yet limited, anything above
// 1e9 N after the minima counts as 0.
const double RESISTANCE_UNLIMITED = 1e10;
const double RESISTANCE_LIMIT_ZERO = 1e9;

struct Joint_Resistance_Run {
  const Joint_Model *model;
  const Joint_Geometry_Block *geometry;
  const Connection_Side *side_data; // the side's Connection_Side
  int side;                         // 0 right, 1 left
  Side_Result *result;
  FILE *document; // null: silent
  int detail;
  // Detail level >= 1 and the output property "Zwischenergebnisse": the
  // step-by-step reductions and formulas.
  int derivation;
  // The small-font lines naming the governing components: derivation and a
  // complete calculation (Calculation_Scope 0).
  int governing_lines;
  int interaction; // end plate with the MNV interaction; cleared when it failed
  double z;        // inner lever arm of the side (mm)
  int n;           // tension rows: n_r with Rows_Individually, else n_t
  int status;      // 1 after a failed interaction or clearance condition
  int blocks;      // result blocks formed (the summary needs two)
  // Components that last lowered a row value, component k as bit k-1.
  uint32_t governing;
  // Limit_Bolt_Resistance without high-strength steel in the side.
  int bolt_limit;
  // 0.95 * Tension_Bolts_Row[r] / Bolts_Per_Row * F_t_Rd_Bolt_Row per row
  // r < n when Gk 10 was computed, else 0.
  double lim_F_t_Rd[RESULT_ROWS];
};

// Fills run for the side of model as Calc_Bolt_Row_Resistances starts it:
// the switches, n and the bolt-limit switch; z 0, no status, no blocks.
void Init_Joint_Resistance_Run(Joint_Resistance_Run *run, const Joint_Model *model, int side,
                               Side_Result *result, FILE *document, int detail);

// Bending, tension and compression resistance of an end-plate side: the
// rows individually, the bolt limitation, the group reductions, the
// compression zone, the proportional limit with its repeat pass, M_j,Rd and
// N_j; in interaction mode the MNV interaction with the EC 3 assembly after
// a failure (run->status 1, run->interaction 0).
void Calc_End_Plate_Bending_Resistance(Joint_Resistance_Run *run);
// The same for a welded side (not a beam splice) and a flange-angle side.
void Calc_Welded_Bending_Resistance(Joint_Resistance_Run *run);
void Calc_Angle_Bending_Resistance(Joint_Resistance_Run *run);
// Shear per bolt row with the tension interaction and V_j,Rd; a row that
// fails the clearance condition of M12/M14 bolts sets run->status to 1.
void Calc_Row_Shear_Resistances(Joint_Resistance_Run *run);
// V_ep,Rd, V_bw,Rd, V_cf,Rd and the joint's V_wp,Rd and V_pl,Rd; every value
// formed adds one to run->blocks.
void Calc_Plate_Shear_Resistances(Joint_Resistance_Run *run);

// A heading of the resistances: ends the open text, writes the heading at
// Heading_Level and, at detail level >= 1, 0.3 cm of space. Nothing without
// a document.
void Print_Resistance_Heading(const Joint_Resistance_Run *run, const char *text);
// A small-font line (line prefix first) naming governing components; only
// when run->governing_lines is set and a document is given.
void Print_Governing_Note(const Joint_Resistance_Run *run, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// The clause of the resistance rules with its paragraphs: "6.2.7.2" under
// the 2005 rules, "B.3.2.2" under the newer rules, then paragraphs ("(7)").
const char *Resistance_Clause(const char *paragraphs);
// A flange compression resistance kept as a minimum with an unset state: a
// stored value below 0.001 takes the candidate, otherwise a smaller one.
void Take_Flange_Compression(double *stored, double candidate);
// "╬tF╬\tr,Rd╬r = before  <relation>  úF╬\tr,Rd╬r  ê  F╬\tr,Rd╬r = after\n".
void Print_Row_Limit_Comparison(FILE *document, double before, double limit, double after);
// "%sMögliches Versagen durch Grundkomponente" and the members of set in the
// given order (" n" separated by ","), then a new line.
void Print_Governing_Components(FILE *document, uint32_t set, const int *order, int count);

#endif
