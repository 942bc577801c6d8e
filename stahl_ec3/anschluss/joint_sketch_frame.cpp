// The frame of the joint sketch: configuration, extents and the set-up of
// each connection side.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

int Measure_Joint_Sketch(Joint_Sketch_Frame *frame) {
  (void)frame;
  // Under construction.
  return 0;
}

void Setup_Joint_Sketch_Side(Joint_Sketch_Frame *frame, int index, Joint_Sketch_Side *side) {
  (void)frame, (void)index, (void)side;
  // Under construction.
}
