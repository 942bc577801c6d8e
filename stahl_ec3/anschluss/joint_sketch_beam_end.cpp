// The beam web plate and the welded beam end in the elevation.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Beam_Web_Plate(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}

void Draw_Sketch_Welded_End(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
