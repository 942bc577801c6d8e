// Applicability, preset and reference run of the plastic limit state.
#include "orvantextr/plo_presets.h"

#include "orvantextr/check_settings.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/tsv_presets.h"

const PLO_Template Default_PLO_Template = {0, {0.001, 150.0, 0.001, 1.0}};

int Is_PLO_Applicable(const Section_Request *request, int enable, const char *text) {
  return Is_TSV_Ex_Applicable(request, enable, text);
}

int Preset_PLO_Method(const PLO_Template *plo_template, const Section_Request *request,
                      Section_Check_Block *block, const char *text) {
  if (!Is_DWQB_General_Path() || !request || !block || !text) return 2;
  const PLO_Template *t = plo_template ? plo_template : &Default_PLO_Template;
  float *record = Get_Check_Partial_Section_Block(request, block);
  // The two shape factors and the strain values are cleared before the test, so a section the
  // method does not apply to leaves with zeros and with its method word untouched.
  record[TSV_ALPHA_PL_Y] = record[TSV_ALPHA_PL_Z] = 0.0f;
  for (float &value : block->strain_params) value = 0.0f;
  if (!Is_PLO_Applicable(request, 1, text)) return 2;
  record[TSV_ALPHA_PL_Y] = record[TSV_ALPHA_PL_Z] = 1.0f;
  for (int i = 0; i < 4; i++) block->strain_params[i] = (float)t->values[i];
  // Keeps the low 20 bits of the template word and sets the valid bit: 0x1234567 becomes
  // 0x1034567. Higher bits of a template are dropped.
  Set_Check_Method_Word(request, block, ((uint32_t)t->method_word & 0xfffff) | TSV_KIND_VALID);
  return 4;
}

int Calc_DWQB_PLO_With_Reference(const DWQB_PLO_Forces *forces, const DWQB_PLO_Material *material,
                                 const Section_Request *request, const Section_Check_Block *block,
                                 const void *, DWQB_PLO_Result *result,
                                 DWQB_PLO_Line_Results **lines) {
  DWQB_PLO_Options reference = Make_Check_Reference_Record(request, block);
  // The block holds floats, so the tolerance is the widened float value. Without a block the
  // tolerance of the reference record stays.
  if (block) reference.tolerance = block->strain_params[0];
  return Calc_DWQB_PLO(forces, material, &reference, result, lines);
}
