// Protocol of the cross-section check: section data, material, interaction
// and partial-section data, the verification lines of every method and the
// buckling lengths. Lines go to Querschnittsnachweis_Protocol, each behind
// the check indent; nothing is written while that stream is unset.
#ifndef ORVANTEXTR_CHECK_OUTPUT_H
#define ORVANTEXTR_CHECK_OUTPUT_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/check_data.h"
#include "orvantextr/section_descriptor.h"
#include "orvantextr/tsv.h"

// Indent of every protocol line.
extern const char Check_Indent[];

// The five symbol texts of the protocol: slenderness, shear force, the two
// torsional moments and the bimoment. Only the first is printed.
struct Check_Symbol_Set_Texts {
  const char *text[5];
};
// The set chosen by the last Print_Check_Section_Data or verification lines.
extern const Check_Symbol_Set_Texts *Check_Symbol_Set;

// Element data of a check: the request (its 16-bit grade index in grade_id),
// the check parameters and the 40-character profile text (name from its
// fifth character, a leading '-' turns the profile by 90°). A plate check
// gives its thickness [cm] in the first geometry slot of the parameters.
// Returns nonzero when the element is known.
typedef int (*Check_Element_Data_Hook)(int32_t element, Section_Request *request,
                                       Section_Check_Block *params, char *profile_name);

// Registers the element-data hook (null removes it); returns the previous one.
Check_Element_Data_Hook Set_Check_Element_Data_Hook(Check_Element_Data_Hook hook);
// Forwards to the hook; 0 when none is registered. profile_name holds 41 bytes.
int Get_Check_Element_Data(int32_t element, Section_Request *request, Section_Check_Block *params,
                           char *profile_name);
// Clears every hook of the check module, the element-data hook among them.
void Reset_Check_Hooks(void);

// Grade values by the kind word (low 16 bits: 0 DIN steel, 1 EN steel,
// 2 aluminium) and a grade id. kind null: 235, E 210000 with G 81000, "?????".
double Get_Check_Grade_Fy(const uint32_t *kind, int32_t grade_id, double t_mm);
double Get_Check_Grade_E_G(const uint32_t *kind, int32_t grade_id, double *G);
const char *Get_Check_Grade_Name(const uint32_t *kind, int32_t grade_id);

// Material selector: word 0 the kind with the flag bits (QNW_CODE_NEW_EDITION
// the 2025 edition), word 1 the options word of the check; null for none.
// Section data block; sets Check_Symbol_Set. spatial: 1 biaxial bending.
void Print_Check_Section_Data(const uint32_t *selector, const Section_Request *request,
                              const Section_Check_Block *params, const char *profile_name,
                              int spatial);
// The values of an interaction condition (the request's number) behind its
// title; an unknown number gives only the yield-strength value.
void Print_Check_Interaction_Data(const Section_Request *request,
                                  const Section_Check_Block *params);
// Material block, section data, then interaction or partial-section data.
void Print_Check_Material_Data(const uint32_t *selector, int32_t element, int spatial);
// The material line of a plate check.
void Print_Plate_Material_Line(const uint32_t *selector, int32_t element);

// Verification procedure with its design values, the limit-value note and
// the buckling lengths of an element.
void Print_Check_Verification_Lines(int32_t element, const Check_Data_Record *record, int spatial);
// ",  Ausnutzung aus " and the stress kinds of a method mask (4 sigma, 8 tau,
// 0x10 comparison stress) when any of 0x31c is set; nothing otherwise.
void Print_Check_Stress_Kinds(FILE *out, uint32_t mask);
// Only the elastic-check line.
void Print_Elastic_Check_Line(int32_t element, const Check_Data_Record *record);

// Lists the lines of the current line model (the extended method's plastic
// analysis with zero forces); 1 when listed. indent may be null.
int Print_TSV_Ex_Section_Lines(FILE *stream, const char *indent);

#endif
