// The beam's stiffeners in the elevation.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Beam_Stiffeners(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}

void Draw_Sketch_Beam_Stiffeners_Over_Column(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}

void Draw_Sketch_T_Joint_Haunches(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
