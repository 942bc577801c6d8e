// The members the joint sketch shows beside the joint, one per side.

#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"

Joint_Sketch_Side_Member Joint_Sketch_Side_Members[2] = {};

void Set_Joint_Sketch_Side_Member(int index, double position_a, double position_b,
                                  const Profile_Record *profile, int kind, double value) {
  if (index < 0 || index > 1) return;
  Joint_Sketch_Side_Member &m = Joint_Sketch_Side_Members[index];
  m.profile = profile;
  m.kind = profile ? kind : 0;
  m.value = profile && kind == 0 ? 0.0 : value;
  m.position_a = position_a;
  m.position_b = position_b;
}
