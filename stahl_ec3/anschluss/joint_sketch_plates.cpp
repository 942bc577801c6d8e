// End plate, mitre plate and separating layer in the elevation.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Connection_Plates(Joint_Sketch_Side *side) {
  (void)side;
  // Under construction.
}
