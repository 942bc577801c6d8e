// EN 1993 (steel) parameter record of a national-annex set: standard values,
// text blocks of set files and legacy lists, comparison.
#ifndef NAD_NAD_EC3_H
#define NAD_NAD_EC3_H

#include <cstdio>

// Current block version of both sub-records.
#define NAD_EC3_BLOCK_VERSION 5

// EN 1993-1-1 sub-record (with EN 1993-1-2 fire factor).
struct NAD_EC3_1_Record {
  int version;
  double gamma_M0;
  double gamma_M1;
  double gamma_M2;
  double gamma_M0_acc;
  double gamma_M1_acc;
  double gamma_M2_acc;
  int f_modifies_chi_LT;
  double gamma_M_fi;
  double lambda_LT0;
  double beta_LT;
  int f_given;
  double f_value;
  int kc_from_table;
  double kc_value;
  double L_e0_elastic[5]; // buckling curves a0, a, b, c, d
  double L_e0_plastic[5];
};

// EN 1993-1-8 sub-record (with EN 1993-1-5, 1-9 and 1993-6 values).
struct NAD_EC3_8_Record {
  int version;
  double gamma_M3;
  double gamma_M4;
  double gamma_M5;
  double gamma_M6_ser;
  double gamma_M7;
  double gamma_M3_ser;
  int shear_lag_note;
  double eta;
  double gamma_Mf_dt_low;
  double gamma_Mf_sl_low;
  double gamma_Mf_dt_high;
  double gamma_Mf_sl_high;
  double gamma_M_ser;
  double gamma_Mu;
};

struct NAD_EC3_Record {
  int variant; // variant word of the set, non-zero for the German annex rules
  NAD_EC3_1_Record ec3_1;
  NAD_EC3_8_Record ec3_8;
};

void Init_NAD_EC3_Standard(NAD_EC3_Record *rec);
void Init_NAD_EC3_1_Standard(NAD_EC3_1_Record *rec);
void Init_NAD_EC3_8_Standard(NAD_EC3_8_Record *rec);
void Set_NAD_EC3_Variant(NAD_EC3_Record *rec, int value);

// Text blocks; a null stream or record writes nothing.
void Write_NAD_EC3_Record(FILE *fp, const NAD_EC3_Record *rec);
void Write_NAD_EC3_1_Record(FILE *fp, const NAD_EC3_1_Record *rec);
void Write_NAD_EC3_8_Record(FILE *fp, const NAD_EC3_8_Record *rec);

// Reads the EN 1993 block; from_set_file 1: set file, 0: legacy list. Result
// of the last step taken (tag search 0/1/2, sub-record read 0/1); with a null
// file or record the flag is returned unchanged.
int Read_NAD_EC3_Record(FILE *fp, NAD_EC3_Record *rec, int from_set_file);
// Sub-record readers behind their head line: 0 success, 1 read failure.
int Read_NAD_EC3_1_Record(FILE *fp, NAD_EC3_1_Record *rec);
int Read_NAD_EC3_8_Record(FILE *fp, NAD_EC3_8_Record *rec);

// 0 equal, nonzero different (ints exactly, reals within 0.0001).
int Compare_NAD_EC3_Record(const NAD_EC3_Record *a, const NAD_EC3_Record *b);
int Compare_NAD_EC3_1_Record(const NAD_EC3_1_Record *a, const NAD_EC3_1_Record *b);
int Compare_NAD_EC3_8_Record(const NAD_EC3_8_Record *a, const NAD_EC3_8_Record *b);

// Searches the next line beginning with key before a line beginning with
// stop_key; 1 found (file behind that line, "%d" behind the key into *number
// when given), 2 stop line met, 0 end of file (file back where it was for 0
// and 2).
int Find_Key_Line_Until(FILE *fp, const char *key, const char *stop_key, int *number);

// ---- Second preset and copies ----------------------------------------------
// Switch word 1 and both sub-records preset.
void Preset_EC3_NAD_Record(NAD_EC3_Record *rec);
// The standard values but gamma_M1 1.1, accidental gamma_M2 1.15, the factor
// f applied to chi_LT and L/e0 600, 550, 350, 250, 150 in both analyses.
// Returns rec (null for null).
NAD_EC3_1_Record *Preset_EC3_1_NAD_Record(NAD_EC3_1_Record *rec);
// The standard values; returns rec (null for null).
NAD_EC3_8_Record *Preset_EC3_8_NAD_Record(NAD_EC3_8_Record *rec);
// Copies of every value; the destination keeps its layout versions and its
// switch word. Nothing when either record is null.
void Copy_EC3_NAD_Record(NAD_EC3_Record *destination, const NAD_EC3_Record *source);
void Copy_EC3_1_NAD_Record(NAD_EC3_1_Record *destination, const NAD_EC3_1_Record *source);
void Copy_EC3_8_NAD_Record(NAD_EC3_8_Record *destination, const NAD_EC3_8_Record *source);

#endif
