// A member profile filled from the profile catalogue: the catalogue answers
// in the units of its file, the profile keeps mm.
#ifndef STAHL_EC3_PROFILE_PROFILE_CATALOGUE_FILL_H
#define STAHL_EC3_PROFILE_PROFILE_CATALOGUE_FILL_H

#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/profile/profile_record.h"

// Dimensions, section values and name of the profile from the lookup (mm);
// looks the lookup's name up first when it holds no entry yet. Not found:
// the dimensions and values become 0 and the name "???".
void Fill_Profile_From_Catalogue(Catalogue_Profile_Lookup *lookup, Profile_Record *profile);

#endif
