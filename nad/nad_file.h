// National-annex set files ("NAD/Version 1" with the blocks #EC0 ... #EC9)
// and the one-time conversion of the legacy list into numbered set files.
#ifndef NAD_NAD_FILE_H
#define NAD_NAD_FILE_H

#include <cstdio>

struct NAD_Set;

// Number above 0: reads <DRAM>\NADS\<number>.NAD, else <DATA>\NAD\<name>.NAD,
// then the set's EN 1991 tables and copies the variant word into the records.
// 1 when the file was opened and its version line read, else 0.
int Load_NAD_File(int number, const char *file_name, NAD_Set *set);
// Reads header and blocks of an open set file; 1 when the version line was
// read, else 0 (nothing else is read then).
int Read_NAD_File(FILE *file, NAD_Set *set);
// Writes the whole set file.
void Write_NAD_File(FILE *stream, const NAD_Set *set);
// Saves the set file at path (the environment's form of a path) through a
// temporary beside it (zeklib/zeksave.h): 0 when it is in place, 1 when it
// could not be written (an old file then stays as it was).
int Save_NAD_File(const char *path, const NAD_Set *set);
// Makes sure <DRAM>\NADS exists; on its creation converts <DRAM>\NADs-EC2.DEF
// into numbered set files. 0 in every case that is no error, else 1 to 3
// after the line "Safeguard_Proper_Version: ERROR %d\n".
int Safeguard_Proper_Version(void);

#endif
