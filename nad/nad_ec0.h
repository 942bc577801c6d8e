// EN 1990 parameters of a national-annex set: partial factors for actions
// and combination factors of buildings and bridges, with their text block.
#ifndef NAD_NAD_EC0_H
#define NAD_NAD_EC0_H

#include <cstdio>

enum {
  NAD_EC0_VERSION = 5,
  NAD_EC0_REALS = 383,
  // First index (0-based) of each group of reals.
  NAD_EC0_BUILDING_GAMMA = 0, // 4 situations x 7 kinds x (sup, inf)
  NAD_EC0_BUILDING_PSI = 56,  // 12 categories x (psi0, psi1, psi2, psi2E)
  NAD_EC0_BRIDGE_GAMMA = 104, // 4 situations x 15 kinds x (sup, inf)
  NAD_EC0_ROAD_PSI = 224,     // 14 groups x (psi0, psi1, psi2)
  NAD_EC0_FOOT_PSI = 266,     // 7 groups
  NAD_EC0_RAIL_PSI = 287,     // 31 groups
  NAD_EC0_RAIL_ALPHA = 380    // factor a for 1, 2, 3 and more tracks
};

struct NAD_EC0_Record {
  int version; // block version last read; 0 after the standard values
  double value[NAD_EC0_REALS];
};

void Init_NAD_EC0_Standard(NAD_EC0_Record *record);
void Write_NAD_EC0_Record(FILE *stream, const NAD_EC0_Record *record);
// Reads the block without resetting the record first; from_set_file 0 first
// looks for the head line " Lastfaktoren" before the next "#NAD". 1 when the
// block was read to its end, 0 otherwise.
int Read_NAD_EC0_Record(FILE *file, NAD_EC0_Record *record, int from_set_file);
// 0 equal (reals within 0.0001), 1 different.
int Compare_NAD_EC0_Record(const NAD_EC0_Record *a, const NAD_EC0_Record *b);

#endif
