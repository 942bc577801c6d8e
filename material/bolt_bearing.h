// Bearing resistance of one fastener of a bolted connection against one of
// its two plates, by the 2005 rules or the newer rule set.
#ifndef MATERIAL_BOLT_BEARING_H
#define MATERIAL_BOLT_BEARING_H

#include <cstdio>

struct Bolted_Connection_Record;

// plate 2: the second plate, any other value the first. Stores F_b,Rd (N)
// of that plate; 1 when it came out below -0.001 N.
int Calc_Connection_Bearing_Resistance(Bolted_Connection_Record *record, FILE *document, int detail,
                                       int plate);

#endif
