// Verification of the joint resistance of one side for one load
// combination ("Nachweis der Anschlusstragfähigkeit").
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_JOINT_RESISTANCE_CHECK_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_JOINT_RESISTANCE_CHECK_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Raised by the selection of components when a selected component of a side
// in the compression (resp. tension) connection state carries the normal
// force; then the moment of such a side is verified with M_Ed = M_d.
extern int Compression_Connection_Components;
extern int Tension_Connection_Components;

// Compares the design forces of the side (0 right, 1 left) in results with
// the joint resistances stored there, stores U_MNV (bending with normal
// force, -1 missing capacity), U_v, the shear utilisations and the maxima of
// the side and of the combination. member_word names the member ("Träger"
// when null); level 0 the least detail, 1 and 2 add labels and explanations.
// Returns 1 when a resistance the design forces need is missing, else 0.
int Check_Joint_Resistance(const Joint_Model *model, int side, Combination_Result *results,
                           const char *member_word, FILE *document, int level);

#endif
