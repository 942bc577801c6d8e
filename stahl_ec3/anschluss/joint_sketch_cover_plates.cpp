// Cover plates and flange angles in the elevation.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Calc_Sketch_Cover_Values(Joint_Sketch_Side *side) {
  side->cover = Sketch_Cover_Values();
  // Under construction.
}

void Draw_Sketch_Cover_Plates_And_Angles(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
