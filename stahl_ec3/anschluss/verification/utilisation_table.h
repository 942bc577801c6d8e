// The table "Ausnutzung" of the verification: per joint side one row per
// load combination with the utilisations that occur, the side's maximum U
// and, when computed, the rotational stiffness and rotation; then a legend.
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_UTILISATION_TABLE_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_UTILISATION_TABLE_H

#include <cstdio>

struct Joint_Model;
struct Side_Result;

// Writes the table of each connected side (right first) from the model's
// Combination_Result array; suffix (or null) is appended to the heading of
// a one-sided joint when longer than one character. Nothing without a
// document or a model.
void Print_Utilisation_Table(const Joint_Model *model, FILE *document, const char *suffix);

// The three cells S_j,ini, S_j (MNm/rad, ý for rigid) and φ (degrees) of a
// side's row, or three dashes when its stiffness was not computed.
void Print_Rotation_Cells(FILE *document, const Side_Result &side);

#endif
