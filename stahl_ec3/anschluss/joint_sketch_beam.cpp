// The beam beside the column in the elevation.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Beam(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
