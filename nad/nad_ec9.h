// EN 1999 (aluminium) parameters of a national-annex set: partial safety
// factors of members and connections, with their text block.
#ifndef NAD_NAD_EC9_H
#define NAD_NAD_EC9_H

#include <cstdio>

enum { NAD_EC9_VERSION = 5 };

struct NAD_EC9_Record {
  int variant;          // copy of the set's variant word
  int version;          // block version last read
  double gamma_M1;      // cross-section failure ("Querschnittsversagen")
  double gamma_M1_inst; // instability ("Stabilitätsversagen")
  double gamma_M2;      // tension fracture ("Bruchversagen infolge Zug")
  double gamma_Mp;      // pin connections ("Bolzenverbindungen")
  double gamma_Mw;      // welded connections ("Schweißverbindungen")
  double gamma_Ms_ser;  // slip resistance, serviceability limit state
  double gamma_Ms_ult;  // slip resistance, ultimate limit state
  double gamma_Ma;      // bonded connections ("Geklebte Verbindungen")
  double gamma_Mp_ser;  // pins, serviceability limit state
  double C;             // constant of 6.2.1(5), note 2
};

// Standard values; null does nothing.
void Init_NAD_EC9_Standard(NAD_EC9_Record *record);
// Writes the block (current version); a null stream or record writes nothing.
void Write_NAD_EC9_Record(FILE *stream, const NAD_EC9_Record *record);
// Resets to the standard values and reads what the block's version carries.
// 1 when the block was read to its end, 0 when a token failed to convert.
int Read_NAD_EC9_Record(FILE *file, NAD_EC9_Record *record);
void Set_NAD_EC9_Variant(NAD_EC9_Record *record, int variant);
// 0 when equal (ints exactly, reals within 0.0001), 1 when different; a
// missing record counts as different.
int Compare_NAD_EC9_Record(const NAD_EC9_Record *a, const NAD_EC9_Record *b);

#endif
