// Writing national-annex set files outside the live catalogue: the user set
// files <DRAM>\NADS\<n>.NAD, the export of the active set, and the
// forwarders of the joint data file's national-annex blocks.
#ifndef NAD_NAD_USER_FILE_H
#define NAD_NAD_USER_FILE_H

#include <cstdio>

struct NAD_Set;

enum { NAD_EXPORT_BASE_MAX = 259 }; // longest base path of the export

// With a set: writes it as <DRAM>\NADS\<number>.NAD (numbers from 1) through
// a temporary beside it; without one: deletes that file. 0 on success, -1
// when DRAM is missing, the number is below 1, or the file could not be
// written (the old file then stays as it was) or deleted.
int Save_User_NAD_File(int number, const NAD_Set *set);

// Writes the active set as it is into <base>_EC2.NAD (the default set is
// chosen first when none is active). 0 on success, -1 when the base path is
// longer than 259 characters or the file could not be written (an old file
// then stays as it was).
int Export_Active_NAD_File(const char *base);

// The ACTIV_NADNAME block of a joint data file, as Write_NAD_Block.
void Write_NAD_Tail(FILE *stream);
// The legacy ACTIV_NAD_EC2 block of a joint data file, as Read_ACTIV_NAD_EC2.
int Read_ACTIV_NAD_EC2_Block(FILE *file);

#endif
