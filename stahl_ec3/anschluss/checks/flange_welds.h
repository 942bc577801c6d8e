// Check of the welds of a member end against the plate in front of it as
// one line cross-section, and of the deviation forces of inclined flanges.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_FLANGE_WELDS_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_FLANGE_WELDS_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Writes U_w of the side (-1 on failure) and raises the side's and the
// combination's maximum. member names the welds ("Träger" when null);
// limits is passed to the weld group check as its constructive-limits
// switch. 1 when the weld group check or a directional flange check failed
// or U_w ends as a failure marker, else 0.
int Check_Flange_Welds_Deviation_Forces(Joint_Model *model, int side, Combination_Result *result,
                                        const char *member, FILE *document, int level, int limits);

#endif
