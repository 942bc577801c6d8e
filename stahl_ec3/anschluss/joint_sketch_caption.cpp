// The material and bolt caption of a side.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Caption(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
