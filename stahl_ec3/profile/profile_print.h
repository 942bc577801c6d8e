// Description of a profile in the output list: head line, dimensions in a
// long (worded) or short (symbols) form, how it is made, optionally its
// section values and its material line.
#ifndef STAHL_EC3_PROFILE_PROFILE_PRINT_H
#define STAHL_EC3_PROFILE_PROFILE_PRINT_H

#include <cstdio>

#include "stahl_ec3/profile/profile_record.h"

// long_form non-zero writes the worded form; section_values non-zero writes
// the dimensions also for catalogue profiles and appends the section values;
// flags bit 0 ends with the material line (bits 1 and 2 go to it). A null
// profile or document writes nothing.
void Print_Profile_Description(const Profile_Record *profile, FILE *document, int long_form,
                               int section_values, int flags);

#endif
