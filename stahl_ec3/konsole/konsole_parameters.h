// The input parameters of a bracket in the input protocol of its design
// report: column, two-sided relation, every present side, the checks made.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_PARAMETERS_H
#define STAHL_EC3_KONSOLE_KONSOLE_PARAMETERS_H

#include <cstdio>

#include "stahl_ec3/konsole/konsole.h"

// 1 when the column or a present bracket profile is no I-profile, else 0;
// 0 at once without a document. Stores the default length of the column's
// web plates in the record.
int Print_Bracket_Parameters(Bracket_Record *record, FILE *document, int additional);

#endif
