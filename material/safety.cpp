// Partial safety factors of a joint.
#include "material/safety.h"

#include <cmath>
#include <cstring>

#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

// A cleared record has the standardised flag off and Source 0 (EN 1993). Its factors stay at zero
// until they are typed in, or until the flag is set and Update_Safety_Factor_Record runs.
void Init_Safety_Factor_Record(Safety_Factor_Record *record) {
  if (record) memset(record, 0, sizeof(*record));
}

// The destination is cleared first, so a null source leaves a zeroed record instead of old
// factors.
void Copy_Safety_Factor_Record(const Safety_Factor_Record *source,
                               Safety_Factor_Record *destination) {
  if (!destination) return;
  Init_Safety_Factor_Record(destination);
  if (source) *destination = *source;
}

// The nine factors γM0 ... γM3,ser in field order.
static double *Nine_Factors(Safety_Factor_Record *record, int index) {
  // This order is shared by the array filled in Get_National_Annex_Safety_Factors and by the file
  // block. gamma_M3_ser comes last, at index 8, not behind gamma_M3; moving an entry would assign
  // annex and file values to the wrong factors. The index has to be 0 to 8.
  double *fields[9] = {&record->gamma_M0,     &record->gamma_M1, &record->gamma_M2,
                       &record->gamma_M3,     &record->gamma_M4, &record->gamma_M5,
                       &record->gamma_M6_ser, &record->gamma_M7, &record->gamma_M3_ser};
  return fields[index];
}

// With a null array the call just returns the annex record. A known selector without a record
// leaves the array as it was, while an unknown selector sets the nine values to zero, so callers
// have to preset the array.
const void *Get_National_Annex_Safety_Factors(int selector, double *factors) {
  if (selector == SAFETY_SOURCE_EC3) {
    NAD_EC3_Record *ec3 = Get_NAD_EC3_Record();
    if (ec3 && factors) {
      factors[0] = ec3->ec3_1.gamma_M0;
      factors[1] = ec3->ec3_1.gamma_M1;
      factors[2] = ec3->ec3_1.gamma_M2;
      factors[3] = ec3->ec3_8.gamma_M3;
      factors[4] = ec3->ec3_8.gamma_M4;
      factors[5] = ec3->ec3_8.gamma_M5;
      factors[6] = ec3->ec3_8.gamma_M6_ser;
      factors[7] = ec3->ec3_8.gamma_M7;
      factors[8] = ec3->ec3_8.gamma_M3_ser;
    }
    return ec3;
  }
  if (selector == SAFETY_SOURCE_EC9) {
    NAD_EC9_Record *ec9 = Get_NAD_EC9_Record();
    if (ec9 && factors) {
      // The EN 1999 record supplies two values, which go to the places of gamma_M0 and gamma_M1.
      // The other seven entries keep what the caller put in.
      factors[0] = ec9->gamma_M1;
      factors[1] = ec9->gamma_M1_inst;
    }
    return ec9;
  }
  if (factors)
    for (int i = 0; i < 9; i++) factors[i] = 0.0;
  return nullptr;
}

void Update_Safety_Factor_Record(Safety_Factor_Record *record) {
  // With the flag off the factors belong to the user and must not be overwritten.
  if (!record || record->Standardised == 0) return;
  double factors[9];
  for (int i = 0; i < 9; i++) factors[i] = *Nine_Factors(record, i);
  // A missing record leaves the preset values; an unknown source clears them.
  Get_National_Annex_Safety_Factors(record->Source, factors);
  for (int i = 0; i < 9; i++) *Nine_Factors(record, i) = factors[i];
  // These three come from the EN 1993 record whatever Source says. Unlike the nine above, they
  // fall to 0 when that record is missing.
  NAD_EC3_Record *ec3 = Get_NAD_EC3_Record();
  record->gamma_M_ser = ec3 ? ec3->ec3_8.gamma_M_ser : 0.0;
  record->gamma_M_fi = ec3 ? ec3->ec3_1.gamma_M_fi : 0.0;
  record->gamma_Mu = ec3 ? ec3->ec3_8.gamma_Mu : 0.0;
}

// The block holds the version, the flag and twelve factors, the nine of Nine_Factors first and in
// the same order. Source is not written, so a reader has to get it elsewhere.
int Write_Safety_Factor_Record(FILE *file, const Safety_Factor_Record *record) {
  if (!file || !record) return 1;
  if (fprintf(file, " %d\n", SAFETY_FACTOR_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %d\n", (int)record->Standardised) < 0) return 1;
  const double values[12] = {record->gamma_M0,     record->gamma_M1,   record->gamma_M2,
                             record->gamma_M3,     record->gamma_M4,   record->gamma_M5,
                             record->gamma_M6_ser, record->gamma_M7,   record->gamma_M3_ser,
                             record->gamma_M_ser,  record->gamma_M_fi, record->gamma_Mu};
  for (int i = 0; i < 12; i++)
    if (fprintf(file, " %lf", values[i]) < 0) return 1;
  if (fprintf(file, "\n") < 0) return 1;
  // Output is buffered, so an error flag set on the stream is asked for once more at the end.
  return ferror(file) ? 1 : 0;
}

// Values go straight into the record, so after a return of 1 it may be partly overwritten. Source
// keeps the value it had before the call.
int Read_Safety_Factor_Record(FILE *file, Safety_Factor_Record *record) {
  if (!file || !record) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, SAFETY_FACTOR_BLOCK_VERSION, 0)) return 1;
  int flag = 0;
  if (fscanf(file, "%d", &flag) != 1) return 1;
  record->Standardised = flag;
  for (int i = 0; i < 9; i++)
    if (!Scan_Finite_Real(file, Nine_Factors(record, i))) return 1;
  // Each block version added one factor at the end. A version 1 block stops after gamma_M_ser, and
  // gamma_M_fi and gamma_Mu then keep the values the record held before.
  if (version >= 1 && !Scan_Finite_Real(file, &record->gamma_M_ser)) return 1;
  if (version >= 2 && !Scan_Finite_Real(file, &record->gamma_M_fi)) return 1;
  if (version >= 3 && !Scan_Finite_Real(file, &record->gamma_Mu)) return 1;
  return 0;
}

void Print_Safety_Factor_Record(const Safety_Factor_Record *record, FILE *document, int mask) {
  if (!record || !document) return;
  if (record->Standardised == 0)
    Print_OLI_Text(document, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n",
                   Line_Prefix);
  // A mask of 0 selects every line but the hollow-section factor.
  if (mask == 0) mask = ~0x1000;
  // The masks overlap, so one bit can print several lines: 0x40 gives M0 (0x154), M2 (0x73) and
  // M6,ser (0x40).
  if (mask & 0x154)
    Print_OLI_Text(document, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M0);
  if (mask & 0x8)
    Print_OLI_Text(document,
                   "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M1);
  if (mask & 0x73)
    Print_OLI_Text(document,
                   "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung "
                   "└╬\\M2╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M2);
  if (mask & 0x100)
    Print_OLI_Text(document, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n", Line_Prefix,
                   record->gamma_M3);
  if (mask & 0x80)
    Print_OLI_Text(document, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M3_ser);
  if (mask & 0x20)
    Print_OLI_Text(document,
                   "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M4);
  if (mask & 0x40)
    Print_OLI_Text(document, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M6_ser);
  if (mask & 0x1000)
    Print_OLI_Text(document, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M5);
  if (mask & 0x200)
    Print_OLI_Text(document, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n", Line_Prefix,
                   record->gamma_M7);
  if (mask & 0x400)
    Print_OLI_Text(document, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n", Line_Prefix,
                   record->gamma_M_ser);
  if (mask & 0x800)
    Print_OLI_Text(document, "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n",
                   Line_Prefix, record->gamma_M_fi);
  if (mask & 0x2000)
    Print_OLI_Text(document, "%sBeanspruchbarkeit der Verankerung └╬\\Mu╬r = %.2lf\n", Line_Prefix,
                   record->gamma_Mu);
}

// Reads the annex directly, so the result does not depend on the flag or the typed values of a
// joint's record.
double Get_NAD_gamma_M_ser(void) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  return record ? record->ec3_8.gamma_M_ser : 0.0;
}

double Get_NAD_gamma_M_fi(void) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  return record ? record->ec3_1.gamma_M_fi : 0.0;
}

int Compare_Safety_Factor_Record(const Safety_Factor_Record *a, const Safety_Factor_Record *b) {
  if (!a || !b) return 0;
  if (a->Standardised != b->Standardised) return 0;
  const double fa[12] = {a->gamma_M0,     a->gamma_M1,    a->gamma_M2,     a->gamma_M3,
                         a->gamma_M4,     a->gamma_M5,    a->gamma_M6_ser, a->gamma_M7,
                         a->gamma_M3_ser, a->gamma_M_ser, a->gamma_M_fi,   a->gamma_Mu};
  const double fb[12] = {b->gamma_M0,     b->gamma_M1,    b->gamma_M2,     b->gamma_M3,
                         b->gamma_M4,     b->gamma_M5,    b->gamma_M6_ser, b->gamma_M7,
                         b->gamma_M3_ser, b->gamma_M_ser, b->gamma_M_fi,   b->gamma_Mu};
  // The tolerance absorbs the rounding of the file's six decimals and of the input fields: 1.25
  // and 1.255 count as equal, 1.10 and 1.12 do not.
  for (int i = 0; i < 12; ++i)
    if (fabs(fa[i] - fb[i]) > 0.01) return 0;
  return 1;
}
