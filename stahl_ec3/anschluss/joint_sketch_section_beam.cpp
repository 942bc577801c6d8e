// Section view of a side: the beam, its haunch and ribs, the bolted plates.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Section_Beam(Joint_Sketch_Section *section) {
  (void)section;
  // Under construction.
}
