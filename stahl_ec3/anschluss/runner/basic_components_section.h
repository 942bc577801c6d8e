// The chapter "Grundkomponenten" of a joint side: the components that apply
// to its connection, each through the component runner, the failures and the
// components not computed, then the joint resistance (or, with partial
// internal forces, the shear resistances of plates and webs).
#ifndef STAHL_EC3_ANSCHLUSS_RUNNER_BASIC_COMPONENTS_SECTION_H
#define STAHL_EC3_ANSCHLUSS_RUNNER_BASIC_COMPONENTS_SECTION_H

#include <cstddef>
#include <cstdio>

struct Joint_Model;
struct Combination_Result;
struct Column_Part;
struct Side_Result;

// The section for side (0 right, 1 left) of the combination in results. The
// working model's Component_Set is adjusted in place. runner_switch goes to
// the runner as its sketch switch; with component_output 0 the components
// compute without a document (failures, the summary and the resistances
// still go to it); message_switch shows the failure box. 0 done, non-zero
// when no component applies, a component failed or the joint resistance
// failed.
int Compute_Basic_Components_Section(Joint_Model *model, int side, Combination_Result *results,
                                     FILE *document, int detail, int runner_switch,
                                     int component_output, int message_switch);

// 1 when only selected components are calculated and none of them applies to
// the side's connection, else 0; lists the applicable and selected
// components at detail levels above 1.
int Get_Selected_Components(const Joint_Model *model, int side, Combination_Result *results,
                            FILE *document, int detail);

// The heights of the column web panels next to the loaded flange of a
// two-sided joint's side, measured from the side's upper beam flange, into
// spacings[4]; t_st holds the stiffener thickness on entry and on return.
// The count M (0: no stiffener at the reference flange).
int Get_Column_Stiffener_Spacings(const Column_Part *column, const Side_Result *result, int side,
                                  int mirrored, double spacings[4], double *t_st);

// The numbers as " %d" entries separated by ","; once the text has reached
// 50 characters further numbers are replaced once by " ...". The text never
// goes beyond size (the failure list of the section).
void Format_Component_Numbers(const int *numbers, int count, char *text, size_t size);

// "Grundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls
// berechnet werden" with the violet marker; nothing without a document.
void Print_Component_Needed_For_Beff(FILE *document, int component);
// "Die Berechnung der Grundkomponente ist nicht erforderlich" with the
// violet marker; nothing without a document.
void Print_Component_Not_Needed(FILE *document);

#endif
