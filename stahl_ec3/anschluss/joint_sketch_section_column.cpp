// Section view of a side: the column, the connection plates and the welds.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Section_Column_Plates(Joint_Sketch_Section *section) {
  (void)section;
  // Under construction.
}
