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

// Brings the loads into their other form: the node forces N, M, V from the
// bracket loads F, H (input kind 0) or back (input kind 1), for the main
// table when main is non-zero and the fatigue table when fatigue is
// non-zero, on every present side. With a document the conversion and the
// moment error of node forces are documented.
void Convert_Bracket_Loads(Bracket_Record *record, int main, int fatigue, FILE *document);
// 1 when combination index (from 0) of the main (fatigue 0) or the fatigue
// table carries a load on side 0 (right) or 1 (left) for a check that is on;
// 0 otherwise and for an index outside the table.
int Has_Bracket_Load_Values(const Bracket_Record *record, int side, int index, int fatigue);
// The main (fatigue 0) or the fatigue load table of the input protocol;
// nothing without a document or record. The result extent is not used.
void Print_Bracket_Load_Table(const Bracket_Record *record, int fatigue, FILE *document,
                              int result_extent);

#endif
