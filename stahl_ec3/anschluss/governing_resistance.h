// The governing resistance F_Rd of one basic component of a side for one
// force index, with the line that names it.
#ifndef STAHL_EC3_ANSCHLUSS_GOVERNING_RESISTANCE_H
#define STAHL_EC3_ANSCHLUSS_GOVERNING_RESISTANCE_H

#include <cstdio>

struct Joint_Model;
struct Side_Result;

// F_Rd in N; 0 when the component was not computed for the side, the force
// index does not apply or the component has no case here (only component 19,
// the welds, is built: index 0 the web, 1 the tension flange, 2 the
// compression flange, as the design forces of Gk 19 count them).
// Writes "F_Rd = F_w,Rd = ..." with a document when F_Rd > 0.001.
double Print_Governing_Resistance(int component, int force_index, const Joint_Model *model,
                                  int side, const Side_Result *results, FILE *document,
                                  int group_detail);

#endif
