// EN 1996 parameter record: standard values and the text block.
#include "nad/nad_ec6.h"
#include "zeklib/zekscan.h"

#include <cmath>

void Init_NAD_EC6_Standard(NAD_EC6_Record *record) {
  if (!record) return;
  record->variant = 0;
  record->gamma_M_persistent = 1.5;
  record->gamma_M_accidental = 1.5;
  record->gamma_M_earthquake = 1.5;
  record->gamma_M_ser = 1.0;
}

void Write_NAD_EC6_Record(FILE *stream, const NAD_EC6_Record *record) {
  if (!stream || !record) return;
  fprintf(stream, " %d\n", NAD_EC6_VERSION);
  fprintf(stream, " %d\n", record->variant);
  fprintf(stream, " %lf", record->gamma_M_persistent);
  fprintf(stream, " %lf", record->gamma_M_accidental);
  fprintf(stream, " %lf", record->gamma_M_earthquake);
  fprintf(stream, " %lf\n", record->gamma_M_ser);
}

int Read_NAD_EC6_Record(FILE *file, NAD_EC6_Record *record) {
  if (!file || !record) return 0;
  record->variant = 0;
  record->gamma_M_persistent = 0.0;
  record->gamma_M_accidental = 0.0;
  record->gamma_M_earthquake = 0.0;
  record->gamma_M_ser = 0.0;
  int version = 0, variant = 0;
  if (fscanf(file, "%d", &version) != 1) return 0;
  if (fscanf(file, "%d", &variant) != 1) return 0;
  record->variant = variant;
  if (version <= 0) return 1;
  double *values[] = {&record->gamma_M_persistent, &record->gamma_M_accidental,
                      &record->gamma_M_earthquake, &record->gamma_M_ser};
  for (double *value : values)
    if (!Scan_Finite_Real(file, value)) return 0;
  return 1;
}

void Set_NAD_EC6_Variant(NAD_EC6_Record *record, int variant) {
  if (record) record->variant = variant;
}

int Compare_NAD_EC6_Record(const NAD_EC6_Record *a, const NAD_EC6_Record *b) {
  if (!a || !b) return 1;
  if (a->variant != b->variant) return 1;
  if (std::fabs(a->gamma_M_persistent - b->gamma_M_persistent) > 0.0001) return 1;
  if (std::fabs(a->gamma_M_accidental - b->gamma_M_accidental) > 0.0001) return 1;
  if (std::fabs(a->gamma_M_earthquake - b->gamma_M_earthquake) > 0.0001) return 1;
  if (std::fabs(a->gamma_M_ser - b->gamma_M_ser) > 0.0001) return 1;
  return 0;
}
