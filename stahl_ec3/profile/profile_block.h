// The profile block of the joint data file: one Profile_Record as a
// whitespace-separated text block with its own version and material block.
#ifndef STAHL_EC3_PROFILE_PROFILE_BLOCK_H
#define STAHL_EC3_PROFILE_PROFILE_BLOCK_H

#include <cstdio>

#include "stahl_ec3/profile/profile_record.h"

const int PROFILE_BLOCK_VERSION = 11;

// 0 on success, 1 on a missing argument or a failed write.
int Write_Profile_Record(FILE *file, const Profile_Record *profile);
// Initialises the profile and reads one block into it; 0 on success, 1 on a
// missing argument, a refused version or an item that cannot be read.
int Read_Profile_Record(FILE *file, Profile_Record *profile);
// Makes the profile the catalogue profile of that name, keeping its
// material; 0 when the name fits a profile type, else 1.
int Rebuild_Profile_From_Name(Profile_Record *profile, const char *name);
// For tests only: forgets that the two profile-manager notices were shown.
void Reset_Profile_Block_Notices(void);

#endif
