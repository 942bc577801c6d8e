// Head plate, ribs and the end plates in the beam in the elevation.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Head_Plate(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}

void Draw_Sketch_Ribs(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}

void Draw_Sketch_Beam_End_Plates(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
