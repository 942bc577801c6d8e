// The loads block of the bracket data file: the main (ultimate limit
// state) and the fatigue load combinations of a bracket.
#ifndef STAHL_EC3_KONSOLE_LAST_KONSOLE_H
#define STAHL_EC3_KONSOLE_LAST_KONSOLE_H

#include <cstdio>

#include "stahl_ec3/konsole/konsole.h"

enum { BRACKET_LOADS_VERSION = 0 };

// 0 read, 1 on an error or a missing file or record. The rows the file
// holds are read; a table holding fewer than its minimum (1 main row, 2
// fatigue rows) is padded with empty rows.
int Read_Bracket_Loads(FILE *file, Bracket_Record *record);
// 0 written, 1 on an error or a missing file or record. Every name is
// written as one token of 40 characters with its blanks as '~'; the names
// in memory end trimmed.
int Write_Bracket_Loads(FILE *file, Bracket_Record *record);

#endif
