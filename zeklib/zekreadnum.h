// Numbers read from text files: one line of reals, or reals and integers in
// free format across lines. Values not read are set to 0.
#ifndef ZEKLIB_ZEKREADNUM_H
#define ZEKLIB_ZEKREADNUM_H

#include <cstdio>

// Reads one line (at most 199 characters; the rest of a longer line stays
// for the next read) and takes up to count reals from it, in order, up to
// the first word that is no finite number. 1 when a line was read; 0 for a
// null file or one at its end, all count values then set to 0.
int Read_Line_Doubles(FILE *file, double *values, int count);
// Reads up to count finite reals ("%lf") across lines and returns the number
// read; the values from the first that fails on are set to 0. A null file,
// null array or count <= 0 returns 0 and changes nothing.
int Read_Doubles(FILE *file, double *values, int count);
// As Read_Doubles for integers ("%i": decimal, 0 octal or 0x hexadecimal).
int Read_Ints(FILE *file, int *values, int count);

#endif
