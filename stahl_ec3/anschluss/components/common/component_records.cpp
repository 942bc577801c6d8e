/*
 * Fetches the partial factors of the active national annex, hands selected ones to the component
 * records, and writes the indent steps and closing text of their input echoes.
 * Take_Component_NAD_Factors builds on Get_Component_NAD_Factors and writes nothing unless the
 * flag is set and the lookup succeeds.
 */
#include "stahl_ec3/anschluss/components/common/component_records.h"

#include "material/safety.h"
#include "stahl_ec3/olilist/olitext.h"

int Get_Component_NAD_Factors(double factors[COMPONENT_NAD_FACTOR_COUNT]) {
  // The local array keeps a failed lookup from touching the caller's factors.
  double taken[COMPONENT_NAD_FACTOR_COUNT] = {};
  if (!Get_National_Annex_Safety_Factors(SAFETY_SOURCE_EC3, taken)) return 1;
  for (int i = 0; i < COMPONENT_NAD_FACTOR_COUNT; ++i) factors[i] = taken[i];
  return 0;
}

int Take_Component_NAD_Factors(int genormt, double *gamma_M0, double *gamma_M1, double *gamma_M2,
                               double *gamma_M3, double *gamma_M7) {
  double factors[COMPONENT_NAD_FACTOR_COUNT];
  if (!genormt || Get_Component_NAD_Factors(factors)) return 0;
  if (gamma_M0) *gamma_M0 = factors[COMPONENT_GAMMA_M0];
  if (gamma_M1) *gamma_M1 = factors[COMPONENT_GAMMA_M1];
  if (gamma_M2) *gamma_M2 = factors[COMPONENT_GAMMA_M2];
  if (gamma_M3) *gamma_M3 = factors[COMPONENT_GAMMA_M3];
  if (gamma_M7) *gamma_M7 = factors[COMPONENT_GAMMA_M7];
  return 1;
}

void Indent_Component_Echo(void) {
  // The step is added to the current indent, so each call needs a matching outdent.
  Set_OLI_Indent(Get_OLI_Indent() + 0.3);
}

void Outdent_Component_Echo(void) {
  Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

int Print_Component_Factor_Tail(FILE *document, int genormt) {
  if (!document) return 0;
  Print_OLI_Text(document, genormt ? "  (genormt)" : "  (benutzerdefiniert)");
  return Print_OLI_Text(document, "\n") < 0 ? -1 : 0;
}
