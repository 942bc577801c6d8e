// EN 1996 (masonry) parameters of a national-annex set: the partial safety
// factors of masonry, with their text block.
#ifndef NAD_NAD_EC6_H
#define NAD_NAD_EC6_H

#include <cstdio>

enum { NAD_EC6_VERSION = 1 };

struct NAD_EC6_Record {
  int variant;               // copy of the set's variant word
  double gamma_M_persistent; // ultimate limit state, persistent and transient
  double gamma_M_accidental; // ultimate limit state, accidental
  double gamma_M_earthquake; // ultimate limit state, earthquake
  double gamma_M_ser;        // serviceability limit state
};

void Init_NAD_EC6_Standard(NAD_EC6_Record *record);
void Write_NAD_EC6_Record(FILE *stream, const NAD_EC6_Record *record);
// Clears the record (variant and factors 0) and reads the block; a version
// of 0 or below leaves the factors at 0. 1 when read to the end, else 0.
int Read_NAD_EC6_Record(FILE *file, NAD_EC6_Record *record);
void Set_NAD_EC6_Variant(NAD_EC6_Record *record, int variant);
// 0 equal (ints exactly, reals within 0.0001), 1 different.
int Compare_NAD_EC6_Record(const NAD_EC6_Record *a, const NAD_EC6_Record *b);

#endif
