// Check of a profile record: corrects what can be corrected, reports what
// cannot, and completes the record with its derived section values and the
// design values of its material. Also the preset profiles.
#ifndef STAHL_EC3_PROFILE_PROFILE_CHECK_H
#define STAHL_EC3_PROFILE_PROFILE_CHECK_H

#include <cstdio>

#include "stahl_ec3/profile/profile_record.h"

// 0 when the profile is usable, 1 on an error. document may be null (then
// nothing is written); message_box non-zero also shows errors as message
// boxes; prefix (or null for "") goes before each finding.
int Check_Profile_Record(Profile_Record *profile, FILE *document, int message_box,
                         const char *prefix);

// A catalogue profile of the type and name, filled from the catalogue, in
// the default grade, checked (the way the presets are made).
void Init_Catalogue_Profile(Profile_Record *profile, int type, const char *name);

// Preset profiles; each ends with Check_Profile_Record.
void Init_Profile_HE280A(Profile_Record *profile);
void Init_Profile_IPE200(Profile_Record *profile);
void Init_Profile_L120x10(Profile_Record *profile);
void Init_Profile_Flat_100x10(Profile_Record *profile);
void Init_Profile_Half_IPE200(Profile_Record *profile);

#endif
