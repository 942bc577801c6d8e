// Plate-buckling check ("Beulnachweis") of the web panels a joint side
// creates: the column web between the stiffeners at the beam flange levels
// and the web of a haunched beam between the connection and its ribs. The
// panel goes to the effective cross-section or the reduced stress method.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_WEB_PANEL_BUCKLING_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_WEB_PANEL_BUCKLING_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;
struct Side_Result;

// Checks the panels of side (0 right, 1 left) for the combination: the
// method writes the side's buckling utilisation, then the side's and the
// combination's maximum are raised (a failure marker sets both). Writes the
// chapter at detail level (0 short, 1 standard, above 1 detailed); without a
// document it computes the same and writes nothing. 0 when checked, not
// required or nothing to check; 1 when a panel cannot be verified (no
// bounding stiffeners, no panel length), a method failed or the utilisation
// is a failure marker.
int Check_Web_Panel_Buckling(Joint_Model *model, int side, Combination_Result *result,
                             FILE *document, int level);

// Length a (mm) of the column web panel of side between its bounding
// stiffeners, measured along the panel; an end-plate side takes the inner
// lever arm less half the compression stiffener. result is the side's block.
double Calc_Column_Panel_Length(const Joint_Model *model, int side, const Side_Result *result);

// Length a, depth h_p (mm) and skew angle phi (degrees) of the web panel of
// the side's haunched beam from the beam data in result->Side_Copy.
void Calc_Beam_Panel_Dimensions(const Side_Result *result, double *a, double *h_p, double *phi);

#endif
