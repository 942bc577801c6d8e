// Partial safety factors of a joint: the record, its refill from the active
// national annex, copy, file block and printed form.
#ifndef MATERIAL_SAFETY_H
#define MATERIAL_SAFETY_H

#include <cstdint>
#include <cstdio>

enum {
  SAFETY_FACTOR_BLOCK_VERSION = 3,
  SAFETY_SOURCE_EC3 = 0, // EN 1993 record of the national annex
  SAFETY_SOURCE_EC9 = 2  // EN 1999 (aluminium) record
};

struct Safety_Factor_Record {
  int32_t Standardised; // non-zero: factors follow the national annex
  double gamma_M0;      // resistance of cross-sections
  double gamma_M1;      // members to instability
  double gamma_M2;      // bolts, welds, plates in bearing, net sections
  double gamma_M3;      // frictional resistance, category C
  double gamma_M4;      // bearing of injection bolts
  double gamma_M5;      // joints of hollow sections
  double gamma_M6_ser;  // pins at serviceability
  double gamma_M7;      // preload of high-strength bolts
  double gamma_M3_ser;  // frictional resistance at serviceability, category B
  double gamma_M_ser;   // serviceability
  double gamma_M_fi;    // members in fire
  double gamma_Mu;      // anchorage
  int32_t Source;       // 0 EN 1993, 2 EN 1999, other: no source
};

void Init_Safety_Factor_Record(Safety_Factor_Record *record);
void Copy_Safety_Factor_Record(const Safety_Factor_Record *source,
                               Safety_Factor_Record *destination);
// Refills the factors from the national annex while the standardised flag is set.
void Update_Safety_Factor_Record(Safety_Factor_Record *record);
// The national-annex record used (NAD_EC3_Record* for selector 0,
// NAD_EC9_Record* for 2, null otherwise); fills nine factors γM0 ... γM3,ser.
const void *Get_National_Annex_Safety_Factors(int selector, double *factors);
// 0 on success, 1 on a null argument, failed write, missing item or refused version.
int Write_Safety_Factor_Record(FILE *file, const Safety_Factor_Record *record);
int Read_Safety_Factor_Record(FILE *file, Safety_Factor_Record *record);
void Print_Safety_Factor_Record(const Safety_Factor_Record *record, FILE *document, int mask);

// γM,ser and γM,fi of the active EN 1993 annex record; 0 without one.
double Get_NAD_gamma_M_ser(void);
double Get_NAD_gamma_M_fi(void);
// 1 when the standardised flags agree and the twelve factors differ by no
// more than 0.01 (the source is not compared); 0 otherwise or when missing.
int Compare_Safety_Factor_Record(const Safety_Factor_Record *a, const Safety_Factor_Record *b);

#endif
