// Plates at the upper flange level and the column stiffeners.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Upper_Flange_Plates(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}

void Draw_Sketch_Column_Stiffeners(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
