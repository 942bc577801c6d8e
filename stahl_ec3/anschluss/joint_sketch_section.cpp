// The section pass of the joint sketch: which sides get a section view,
// their per-side values and the cross-sections of a cover-plate splice.

#include "stahl_ec3/anschluss/joint_sketch_state.h"

void Draw_Sketch_Section_Pass(Joint_Sketch_Frame *frame) {
  (void)frame;
  // Under construction.
}

void Setup_Sketch_Section(Joint_Sketch_Side *side, Joint_Sketch_Section *section) {
  (void)side, (void)section;
  // Under construction.
}

void Draw_Sketch_Cover_Plate_Sections(Joint_Sketch_Section *section) {
  (void)section;
  // Under construction.
}

void Restore_Joint_Sketch_Cut_Profiles(Joint_Sketch_Frame *frame) {
  (void)frame;
  // Under construction.
}
