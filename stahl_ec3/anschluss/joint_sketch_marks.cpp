// Section marks and force reference marks of the elevation.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Section_Marks(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}

void Draw_Sketch_Reference_Marks(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
