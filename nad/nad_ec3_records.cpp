// Second preset of the EN 1993 record and copies of it and its sub-records.
#include "nad/nad_ec3.h"

// Fills EN 1993 records with a second preset and copies them between sets. The preset functions
// start from the standard values and override a few; the copies assign whole structures, so a new
// plain field is carried along without further code. The functions for the full record delegate to
// those of the two sub-records.
NAD_EC3_1_Record *Preset_EC3_1_NAD_Record(NAD_EC3_1_Record *rec) {
  if (!rec) return nullptr;
  static const double bow[5] = {600.0, 550.0, 350.0, 250.0, 150.0};
  // Has to come first, as it would overwrite the deviating values below.
  Init_NAD_EC3_1_Standard(rec);
  rec->gamma_M1 = 1.1;
  rec->gamma_M2_acc = 1.15;
  rec->f_modifies_chi_LT = 1;
  for (int i = 0; i < 5; i++) {
    rec->L_e0_elastic[i] = bow[i];
    rec->L_e0_plastic[i] = bow[i];
  }
  return rec;
}

NAD_EC3_8_Record *Preset_EC3_8_NAD_Record(NAD_EC3_8_Record *rec) {
  if (!rec) return nullptr;
  Init_NAD_EC3_8_Standard(rec);
  return rec;
}

void Preset_EC3_NAD_Record(NAD_EC3_Record *rec) {
  if (!rec) return;
  rec->variant = 1;
  Preset_EC3_1_NAD_Record(&rec->ec3_1);
  Preset_EC3_8_NAD_Record(&rec->ec3_8);
}

void Copy_EC3_1_NAD_Record(NAD_EC3_1_Record *destination, const NAD_EC3_1_Record *source) {
  if (!destination || !source) return;
  // The assignment replaces the version too, so it is saved before and put back after.
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}

void Copy_EC3_8_NAD_Record(NAD_EC3_8_Record *destination, const NAD_EC3_8_Record *source) {
  if (!destination || !source) return;
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}

void Copy_EC3_NAD_Record(NAD_EC3_Record *destination, const NAD_EC3_Record *source) {
  if (!destination || !source) return;
  Copy_EC3_1_NAD_Record(&destination->ec3_1, &source->ec3_1);
  Copy_EC3_8_NAD_Record(&destination->ec3_8, &source->ec3_8);
}
