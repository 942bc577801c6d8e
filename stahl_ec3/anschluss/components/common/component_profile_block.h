// The profile block inside a component block: the name goes padded to its
// field, as the profile reader keeps it, so that a block read back writes
// the same bytes; the record itself stays untouched.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_PROFILE_BLOCK_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_COMMON_COMPONENT_PROFILE_BLOCK_H

#include <cstdio>

#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"

// Write_Profile_Record's result.
inline int Write_Component_Profile(FILE *file, const Profile_Record *profile) {
  if (!profile) return 1;
  Profile_Record copy = *profile;
  Pad_With_Blanks(copy.name, PROFILE_NAME_SIZE);
  return Write_Profile_Record(file, &copy);
}

#endif
