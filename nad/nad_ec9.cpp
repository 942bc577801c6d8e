// EN 1999 parameter record: standard values and the text block.
#include "nad/nad_ec9.h"
#include "zeklib/zekscan.h"

#include <cmath>

void Init_NAD_EC9_Standard(NAD_EC9_Record *record) {
  if (!record) return;
  record->variant = 0;
  record->version = NAD_EC9_VERSION;
  record->gamma_M1 = 1.1;
  record->gamma_M1_inst = 1.1;
  record->gamma_M2 = 1.25;
  record->gamma_Mp = 1.25;
  record->gamma_Mw = 1.25;
  record->gamma_Ms_ser = 1.1;
  record->gamma_Ms_ult = 1.25;
  record->gamma_Ma = 3.0;
  record->gamma_Mp_ser = 1.0;
  record->C = 1.2;
}

void Write_NAD_EC9_Record(FILE *stream, const NAD_EC9_Record *record) {
  if (!stream || !record) return;
  fprintf(stream, " %d\n", NAD_EC9_VERSION);
  fprintf(stream, " %d\n", record->variant);
  const double values[] = {record->gamma_M1,     record->gamma_M2,     record->gamma_Mp,
                           record->gamma_Mw,     record->gamma_Ms_ser, record->gamma_Ms_ult,
                           record->gamma_Ma,     record->gamma_Mp_ser, record->C,
                           record->gamma_M1_inst};
  for (double value : values) fprintf(stream, " %lf", value);
  fprintf(stream, "\n");
}

static int Read_Real(FILE *file, double *value) {
  return Scan_Finite_Real(file, value);
}

int Read_NAD_EC9_Record(FILE *file, NAD_EC9_Record *record) {
  if (!file || !record) return 0;
  Init_NAD_EC9_Standard(record);
  int version = 0, variant = 0;
  if (fscanf(file, "%d", &version) != 1) return 0;
  if (fscanf(file, "%d", &variant) != 1) return 0;
  record->variant = variant;
  record->version = version;
  if (version <= 0) return 1;

  if (!Read_Real(file, &record->gamma_M1)) return 0;
  // Only block version 4 carried the instability factor in second place;
  // older blocks had one factor for both.
  if (version == 4) {
    if (!Read_Real(file, &record->gamma_M1_inst)) return 0;
  } else {
    record->gamma_M1_inst = record->gamma_M1;
  }
  if (!Read_Real(file, &record->gamma_M2)) return 0;
  if (!Read_Real(file, &record->gamma_Mp)) return 0;
  if (version == 1) return 1;
  double *group2[] = {&record->gamma_Mw, &record->gamma_Ms_ser, &record->gamma_Ms_ult,
                      &record->gamma_Ma, &record->gamma_Mp_ser};
  for (double *value : group2)
    if (!Read_Real(file, value)) return 0;
  if (version == 2) return 1;
  if (!Read_Real(file, &record->C)) return 0;
  if (version <= 4) return 1;
  if (!Read_Real(file, &record->gamma_M1_inst)) return 0;
  return 1;
}

void Set_NAD_EC9_Variant(NAD_EC9_Record *record, int variant) {
  if (record) record->variant = variant;
}

int Compare_NAD_EC9_Record(const NAD_EC9_Record *a, const NAD_EC9_Record *b) {
  if (!a || !b) return 1;
  if (a->variant != b->variant) return 1;
  const double ra[] = {a->gamma_M1,     a->gamma_M1_inst, a->gamma_M2, a->gamma_Mp,     a->gamma_Mw,
                       a->gamma_Ms_ser, a->gamma_Ms_ult,  a->gamma_Ma, a->gamma_Mp_ser, a->C};
  const double rb[] = {b->gamma_M1,     b->gamma_M1_inst, b->gamma_M2, b->gamma_Mp,     b->gamma_Mw,
                       b->gamma_Ms_ser, b->gamma_Ms_ult,  b->gamma_Ma, b->gamma_Mp_ser, b->C};
  for (size_t i = 0; i < sizeof ra / sizeof ra[0]; i++)
    if (std::fabs(ra[i] - rb[i]) > 0.0001) return 1;
  return 0;
}
