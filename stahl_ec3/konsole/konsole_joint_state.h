// The bracket as the state of a beam-to-column joint: scenex draws a
// bracket through the joint drawing, so the column of the bracket becomes
// the joint's column and each bracket side a connection side whose beam is
// the bracket profile.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_JOINT_STATE_H
#define STAHL_EC3_KONSOLE_KONSOLE_JOINT_STATE_H

#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/konsole/konsole.h"

// Fills the joint block from the bracket: the defaults of a new joint and
// of its calculation options, the bracket flag (Reserved_Geometry_Word 1),
// column and both sides, then the silent joint data check. Bolt rows
// beyond the joint's JOINT_MAX_ROWS are left out. Nothing for a missing
// pointer.
void Bracket_To_Joint_State(const Bracket_Geometry *bracket, Joint_Geometry_Block *joint);

#endif
