// Dimensions and labels of a side.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Dimensions(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
