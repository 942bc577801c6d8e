// Section view of a side: the dimension chains and the bolt-row numbers.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Section_Dimensions(Joint_Sketch_Section *section) {
  (void)section;
  // Under construction.
}
