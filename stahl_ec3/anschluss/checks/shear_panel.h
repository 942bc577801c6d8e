// Elastic shear-panel check ("Elastischer Schubfeldnachweis") of one joint
// side: the column web panel between the column flanges and the transverse
// stiffeners, and the web panel of a haunched beam between its flanges and
// ribs, each loaded by the member-end forces that meet at the joint.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_SHEAR_PANEL_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_SHEAR_PANEL_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Checks the panels of side (0 right, 1 left) for the combination: raises
// the side's U_sp, the side's and the combination's maximum utilisation and
// writes the chapter at detail level (0 short, 1 standard, above 1
// detailed); without a document it computes the same and writes nothing.
// 0 when checked, not required or nothing to check; 1 when a panel cannot be
// verified, the web-plate weld check failed or U_sp is a failure marker.
int Check_Elastic_Shear_Panel(Joint_Model *model, int side, Combination_Result *result,
                              FILE *document, int level);

#endif
