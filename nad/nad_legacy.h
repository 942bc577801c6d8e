// The legacy national-annex list <DRAM>\NADs-EC2.DEF and the inline block
// "ACTIV_NAD_EC2" of old joint data files, matched against the known sets.
#ifndef NAD_NAD_LEGACY_H
#define NAD_NAD_LEGACY_H

#include <cstdio>

#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"

enum {
  LEGACY_NAD_NAME_SIZE = 32,
  LEGACY_NAD_GAMMA_COUNT = 56, // 28 pairs gamma_F,sup, gamma_F,inf
  LEGACY_NAD_PSI_COUNT = 36,   // 12 triples psi0, psi1, psi2
  LEGACY_NAD_CODE_STANDARD = 19,
  LEGACY_NAD_CODE_GERMANY = 18,
  LEGACY_NAD_CODE_LOCAL = 17,
  LEGACY_NAD_KIND_FIRST = 0,
  LEGACY_NAD_KIND_LIST = 1,
  LEGACY_NAD_KIND_INLINE = 2
};

// One set of the legacy list, or the inline set of an old joint data file.
struct Legacy_NAD {
  int code;
  int kind; // LEGACY_NAD_KIND_*
  char name[LEGACY_NAD_NAME_SIZE];
  NAD_EC2_Record ec2;
  NAD_EC3_Record ec3;
  NAD_EC5_Record ec5;
  // Building part of the EN 1990 values.
  double gamma_F[LEGACY_NAD_GAMMA_COUNT];
  double psi[LEGACY_NAD_PSI_COUNT];
  Legacy_NAD *prev;
  Legacy_NAD *next;
};

struct Legacy_NAD_List {
  Legacy_NAD *first;
  Legacy_NAD *last;
  int count;
  Legacy_NAD *active;
  int loaded;
};

extern Legacy_NAD_List Legacy_NADs;

// Builds the list: the standard node, then the sets of the legacy list.
// Returns the node with code 18, or null.
Legacy_NAD *Read_Legacy_NAD_List(void);
// 1 when the joint data file holds an "ACTIV_NAD_EC2" block (which is then
// read and matched), else 0.
int Read_ACTIV_NAD_EC2(FILE *file);
// Reads an inline set behind "ACTIV_NAD_EC2" and makes the matching node
// active; returns 1.
int Read_Legacy_NAD_Block(FILE *file);
// Name of the active node, or "*** unbekannt ***".
const char *Get_Legacy_NAD_Name(void);
// 0 when equal, 1 when different. EN 1992: equal when either version is
// below 1, reals within 0.0001; EN 1995: equal when either version is 9 or
// below, reals exactly, the further switch and gamma_M fire not compared.
int Compare_NAD_EC2_Record(const NAD_EC2_Record *a, const NAD_EC2_Record *b);
int Compare_NAD_EC5_Record(const NAD_EC5_Record *a, const NAD_EC5_Record *b);
// Frees the list; the next use builds it again.
void Free_Legacy_NAD_List(void);

#endif
