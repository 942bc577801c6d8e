// Partial-internal-forces methods: whether the method for I-type sections or
// the extended method on the line model applies to a section, the preset of
// the check block for the extended method, and the list of line records that
// the extended method hands back.
#ifndef ORVANTEXTR_TSV_PRESETS_H
#define ORVANTEXTR_TSV_PRESETS_H

#include <cstdint>

#include "orvantextr/plo.h"
#include "orvantextr/section_descriptor.h"
#include "orvantextr/tsv.h"

// 1 when the method for I-type sections applies. A catalogue profile goes by
// its family ('-' in front of the text: turned by 90 degrees), a parametric
// section by its code; option_bit chooses between the two treatments of T, U,
// hollow, angle and Z sections. 0 without enable flag, request or text, and
// for an imported section.
int Is_TSV_Applicable(const Section_Request *request, int enable, const char *text, int option_bit);
// 1 for the section types the method handles at all.
int Is_TSV_Section_Type(const Section_Request *request, int enable, const char *text);
// The method's preparation of the block (Prepare_TSV_Section) without flags.
int Run_TSV_I_Section(int32_t caller_value, const Section_Request *request,
                      Section_Check_Block *block, const char *text);

// 1 when the extended method applies: the extended analysis is on and the
// section is imported or neither a flat nor a round bar. The enable flag is
// not read.
int Is_TSV_Ex_Applicable(const Section_Request *request, int enable, const char *text);
// Presets the block for the extended method: 5, or 2 when the extended
// analysis is off, an argument is missing or the method does not apply. The
// plastic shape factors become 1.0 (0 when not applicable) and the method word
// (template & 0xfffff) | 0x1000000; template_word may be null (0).
int Preset_TSV_Ex_Method(const uint32_t *template_word, const Section_Request *request,
                         Section_Check_Block *block, const char *text);

// The list with room for count line records (a null list is created), or
// null when memory runs out (a given list then keeps its records). Items and
// list come from Zek_Calloc/Zek_Realloc.
TSV_Line_List *Reserve_TSV_Ex_Line_List(TSV_Line_List *list, int32_t count);
// Frees the items and the list; null is ignored.
void Free_TSV_Ex_Line_List(TSV_Line_List *list);
// The line record with that id, or null.
TSV_Line_Record *Find_TSV_Ex_Line(const TSV_Line_List *list, int32_t id);

// Reference record of the plastic analyses: the block's method word, the
// principal angle, centroid and shear centre of the section computed last,
// tolerance 0.001 and member length 100 cm.
DWQB_PLO_Options Make_Check_Reference_Record(const Section_Request *request,
                                             const Section_Check_Block *block);

// The extended method with a reference record of the current section values
// (principal angle, centroid, shear centre) and the block's method word:
// clears the result, presets its load factor to -1.0, and is 0 without forces
// or strengths. The fifth argument is not read.
int Calc_TSV_Ex_Forces_With_Reference(const double *forces, const double *limits,
                                      const Section_Request *request,
                                      const Section_Check_Block *block, const void *unused,
                                      TSV_Line_Result *result, TSV_Line_List **lines);

#endif
