// Governing resistance of a basic component (the welds' case).
#include "stahl_ec3/anschluss/governing_resistance.h"

#include "stahl_ec3/anschluss/combination_result.h"
#include "stahl_ec3/olitext.h"
#include "stahl_ec3/oliverdict.h"

namespace {

const int GK_WELDS = 19;

double Weld_Resistance(const Side_Result *results, int force_index) {
  const Side_Component_Results &c = results->Components;
  switch (force_index) {
  case 0:
    return c.F_w_Rd_Web; // the shear force, as in the design forces of Gk 19
  case 1:
    return c.F_w_Rd_Tension_Flange;
  case 2:
    return c.F_w_Rd_Compression_Flange;
  default:
    return 0.0;
  }
}

} // namespace

double Print_Governing_Resistance(int component, int force_index, const Joint_Model *model,
                                  int side, const Side_Result *results, FILE *document,
                                  int group_detail) {
  (void)model;
  (void)side;
  (void)group_detail;
  if (!results || component != GK_WELDS) return 0.0; // other components: no case here
  if (!(results->Computed_Components & (1u << (GK_WELDS - 1)))) return 0.0;
  const double F_Rd = Weld_Resistance(results, force_index);
  if (document && F_Rd > 0.001)
    Print_OLI_Text(document, "%sF╬\\Rd╬r = F╬\\w,Rd╬r = %.1lf kN", Line_Prefix, F_Rd * 0.001);
  return F_Rd > 0.0 ? F_Rd : 0.0;
}
