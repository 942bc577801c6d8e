// stahl_ec3/anschluss/checks/ (library checks): the checks that complete
// the component method for one side and combination; each writes its
// utilisation into the side's Side_Result and raises the maxima with
// Raise_Utilisation (a failure marker -1 is never replaced).
//   joint_resistance_check (this header), governing_resistance
//   weld_group*, flange_welds, bolt_group_shear   weld and bolt groups
//   cut_sections              the cut checks on beam, column and haunch
//   shear_panel, intermediate_plate, plate_buckling, web_panel_buckling,
//   effective_section_method, reduced_stress_method   panels and buckling
//   stiffener_checks, compression_stiffener_check
//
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
