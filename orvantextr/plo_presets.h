// Plastic limit state of a thin-walled section as a check method: whether it
// applies, the preset of the check block, and the run with reference values
// of the section computed last.
#ifndef ORVANTEXTR_PLO_PRESETS_H
#define ORVANTEXTR_PLO_PRESETS_H

#include <cstdint>

#include "orvantextr/plo.h"
#include "orvantextr/section_descriptor.h"
#include "orvantextr/tsv.h"

// The caller's preset of the plastic analysis: method word, then the four
// strain-iteration values (tolerance, then three values of the iteration).
struct PLO_Template {
  int32_t method_word;
  double values[4];
};

// Word 0; 0.001, 150.0, 0.001, 1.0.
extern const PLO_Template Default_PLO_Template;

// As Is_TSV_Ex_Applicable.
int Is_PLO_Applicable(const Section_Request *request, int enable, const char *text);

// Presets the block for the plastic analysis: 4, or 2 when the extended
// analysis is off, an argument is missing or the section is a flat or round
// bar. The shape factors become 1.0 and the four strain-iteration values the
// template's (all six 0 when not applicable); the method word
// (template word & 0xfffff) | 0x1000000. A null template is the default.
int Preset_PLO_Method(const PLO_Template *plo_template, const Section_Request *request,
                      Section_Check_Block *block, const char *text);

// Calc_DWQB_PLO with the reference record of the block (its method word and
// its first strain-iteration value as tolerance; without block method word 0
// and tolerance 0.001). The fifth
// argument is not read.
int Calc_DWQB_PLO_With_Reference(const DWQB_PLO_Forces *forces, const DWQB_PLO_Material *material,
                                 const Section_Request *request, const Section_Check_Block *block,
                                 const void *unused, DWQB_PLO_Result *result,
                                 DWQB_PLO_Line_Results **lines);

#endif
