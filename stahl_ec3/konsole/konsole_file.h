// The bracket data file of application number 181: a versioned text file
// of whitespace-separated numbers with the blocks of the sub-records, the
// side group for the right and then the left side, the loads block and the
// output properties.
#ifndef STAHL_EC3_KONSOLE_KONSOLE_FILE_H
#define STAHL_EC3_KONSOLE_KONSOLE_FILE_H

#include <cstdio>

#include "stahl_ec3/konsole/konsole.h"

enum { BRACKET_RECORD_VERSION = 1, BRACKET_GEOMETRY_VERSION = 3 };

// Results of Read_Bracket_Data.
enum { BRACKET_READ_OK = 0, BRACKET_READ_FAILED = 1, BRACKET_READ_DEFAULTS = 2 };

// Reads a record that is zeroed or holds an earlier state. On every result
// the record is derived and checked; after a failure it holds the initial
// values only, nothing of the refused file. A stored number of bolt rows
// outside 0 to 21 is a read error.
int Read_Bracket_Data(FILE *file, Bracket_Record *record);
// 0 written, 1 when any value or block could not be written.
int Write_Bracket_Data(FILE *file, Bracket_Record *record);
// The layout of an older geometry version (0 to 3), as older programs
// wrote it: without the haunch profile below 3, the local shear
// resistance below 2, the mean-stress switch, Δh and the load ribs below 1.
int Write_Bracket_Data_Layout(FILE *file, Bracket_Record *record, int geometry);
// Writes the record to path through a temporary renamed over it; 0 or 1.
int Save_Bracket_Data_File(const char *path, Bracket_Record *record);
// Reads path when it is a regular file and no link (BRACKET_READ_FAILED
// otherwise, the record then initialised, derived and checked).
int Load_Bracket_Data_File(const char *path, Bracket_Record *record);

#endif
