// The public getter of the thin-walled model's section values.
#include <cstring>

#include "orvantextr/dwqb.h"

int Get_DWQB_Section_Values(DWQB_Section_Values *out) {
  if (!out) return 0;
  memset(out, 0, sizeof(*out));
  const DWQB_Model &m = DWQB_Model_State;
  // Result header, section results and shear-centre record exist only after
  // an analysis on the general path.
  if (!m.results.root || !m.publish_part_values || !m.warping) return 0;
  // A failed analysis leaves the results of an earlier one behind.
  if (m.status != 0) return 0;
  return Fill_DWQB_Section_Values(out, m.results.root, m.publish_part_values, m.warping);
}
