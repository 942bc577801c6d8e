// The design report of a bracket: loads in both forms, input protocol, the
// check chapters of every present side, the utilisation table of the
// tabular extent, the final result, the annex parameters and the standards.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_REPORT_H
#define STAHL_EC3_KONSOLE_KONSOLE_REPORT_H

#include <cstdio>

#include "stahl_ec3/konsole/konsole.h"

// Values of one result: a block of 16 per side (the right side first), then
// three further values of the checks.
enum {
  BRACKET_RESULT_SIDE_VALUES = 16,
  BRACKET_RESULT_VALUES = 2 * BRACKET_RESULT_SIDE_VALUES + 3,
  // Positions in a side block.
  BRACKET_U_J = 0,
  BRACKET_U_J_C = 1,
  BRACKET_U_J_B = 2,
  BRACKET_U_J_SIGMA = 3,
  BRACKET_U_J_TAU = 4,
  BRACKET_U_J_W = 5,
  BRACKET_U_J_R = 6,
  BRACKET_U_L = 7,
  BRACKET_U_L_SIGMA = 8,
  BRACKET_U_L_B = 9,
  BRACKET_U_L_I = 10,
  BRACKET_U_L_R = 11
};

// Results of one main combination, filled by the checks; a utilisation
// below -0.1 marks a value that could not be computed.
struct Bracket_Combination_Result {
  double Values[BRACKET_RESULT_VALUES];
};

// The value at a position of a side's block.
inline double &Bracket_Result_Value(Bracket_Combination_Result *result, int side, int position) {
  return result->Values[side * BRACKET_RESULT_SIDE_VALUES + position];
}

// Runs the checks of every present side and, with a document, writes the
// report; without one nothing is written. 1 when the parameters found a
// profile that is not allowed or a check failed, else 0. The result table
// (one zeroed result per main combination) and the extremes are renewed.
int Print_Bracket_Design_Report(Bracket_Record *bracket, FILE *document);

// The table of utilisations of one side over the bracket's result table
// (tabular extent); sides_mode chooses the headings and the legend.
void Print_Bracket_Utilisation_Table(const Bracket_Record *bracket, int side, FILE *document);

#endif
