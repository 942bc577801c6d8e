// Bolts of the elevation with their row numbers.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Bolts(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
