// The final result of a bracket's design report: the governing utilisation
// over the check groups and sides of the result extremes, and the verdict.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_FINAL_RESULT_H
#define STAHL_EC3_KONSOLE_KONSOLE_FINAL_RESULT_H

#include <cstdio>

#include "stahl_ec3/konsole/konsole.h"

// Derives the side, fatigue and governing values and the failure summary of
// the extremes; with a document writes the block "Endergebnis" (level 0 the
// shortest form), the pending notes included. 1 when a check failed or the
// governing value exceeds 0.001 in size, else 0; 0 without a bracket.
int Print_Bracket_Final_Result(Bracket_Record *bracket, FILE *document, int level);

#endif
