// EN 1993 parameter record: standard values, set-file and legacy blocks,
// comparison and the bounded tag search used by the national-annex readers.
#include "nad/nad_ec3.h"
#include "zeklib/zekscan.h"

#include <cmath>
#include <cstring>

namespace {

// Absolute, not relative: 1.10 and 1.15 differ, 1.1 and 1.10005 count as equal. The writers use
// six decimals, so the rounding of a value saved and read back stays far below this limit.
const double kCompareTolerance = 0.0001;

bool Reals_Differ(double a, double b) {
  return std::fabs(a - b) > kCompareTolerance;
}

// Reads one real; 1 when it converted.
bool Read_Real(FILE *fp, double *value) {
  return Scan_Finite_Real(fp, value) == 1;
}

} // namespace

// Fills a complete record. Read_NAD_EC3_1_Record also starts from it, so these numbers stand in
// for the fields that an older block does not hold, and changing one changes how old files are
// understood.
void Init_NAD_EC3_1_Standard(NAD_EC3_1_Record *rec) {
  if (!rec) return;
  // Ratios L/e0, so 350 means a bow of L/350 and a smaller number a larger imperfection.
  static const double elastic[5] = {350.0, 300.0, 250.0, 200.0, 150.0};
  static const double plastic[5] = {300.0, 250.0, 200.0, 150.0, 100.0};
  rec->version = NAD_EC3_BLOCK_VERSION;
  rec->gamma_M0 = 1.0;
  rec->gamma_M1 = 1.0;
  rec->gamma_M2 = 1.25;
  rec->gamma_M0_acc = 1.0;
  rec->gamma_M1_acc = 1.0;
  rec->gamma_M2_acc = 1.25;
  rec->f_modifies_chi_LT = 0;
  rec->gamma_M_fi = 1.0;
  rec->lambda_LT0 = 0.4;
  rec->beta_LT = 0.75;
  rec->f_given = 0;
  rec->f_value = 1.0;
  rec->kc_from_table = 1;
  rec->kc_value = 1.0;
  for (int i = 0; i < 5; i++) {
    rec->L_e0_elastic[i] = elastic[i];
    rec->L_e0_plastic[i] = plastic[i];
  }
}

// Standard values of the joint and fatigue factors, which likewise serve the reader as defaults
// for older blocks.
void Init_NAD_EC3_8_Standard(NAD_EC3_8_Record *rec) {
  if (!rec) return;
  rec->version = NAD_EC3_BLOCK_VERSION;
  rec->gamma_M3 = 1.25;
  rec->gamma_M4 = 1.0;
  rec->gamma_M5 = 1.0;
  rec->gamma_M6_ser = 1.0;
  rec->gamma_M7 = 1.1;
  rec->gamma_M3_ser = 1.1;
  rec->shear_lag_note = 3;
  rec->eta = 1.2;
  rec->gamma_Mf_dt_low = 1.0;
  rec->gamma_Mf_sl_low = 1.15;
  rec->gamma_Mf_dt_high = 1.15;
  rec->gamma_Mf_sl_high = 1.35;
  rec->gamma_M_ser = 1.0;
  rec->gamma_Mu = 1.1;
}

void Init_NAD_EC3_Standard(NAD_EC3_Record *rec) {
  if (!rec) return;
  rec->variant = 0;
  Init_NAD_EC3_1_Standard(&rec->ec3_1);
  Init_NAD_EC3_8_Standard(&rec->ec3_8);
}

// A set file keeps the variant outside these blocks, and reading a record resets it to 0. A caller
// that takes it from the header line must therefore set it after Read_NAD_EC3_Record, not before.
void Set_NAD_EC3_Variant(NAD_EC3_Record *rec, int value) {
  if (rec) rec->variant = value;
}

// Writes all fields in the order in which Read_NAD_EC3_1_Record takes them. The values have no
// labels, so a new field has to go to the end, with a higher version and a matching step in the
// reader.
void Write_NAD_EC3_1_Record(FILE *fp, const NAD_EC3_1_Record *rec) {
  if (!fp || !rec) return;
  // The current version is written whatever version the values came from.
  fprintf(fp, " %d", NAD_EC3_BLOCK_VERSION);
  fprintf(fp, " %lf %lf %lf", rec->gamma_M0, rec->gamma_M1, rec->gamma_M2);
  fprintf(fp, " %lf %lf %lf", rec->gamma_M0_acc, rec->gamma_M1_acc, rec->gamma_M2_acc);
  fprintf(fp, " %d %lf\n", rec->f_modifies_chi_LT, rec->gamma_M_fi);
  fprintf(fp, " %lf %lf %d %lf %d %lf\n", rec->lambda_LT0, rec->beta_LT, rec->f_given, rec->f_value,
          rec->kc_from_table, rec->kc_value);
  for (int i = 0; i < 5; i++) fprintf(fp, " %lf", rec->L_e0_elastic[i]);
  for (int i = 0; i < 5; i++) fprintf(fp, " %lf", rec->L_e0_plastic[i]);
  fprintf(fp, "\n");
}

void Write_NAD_EC3_8_Record(FILE *fp, const NAD_EC3_8_Record *rec) {
  if (!fp || !rec) return;
  fprintf(fp, " %d", NAD_EC3_BLOCK_VERSION);
  fprintf(fp, " %lf %lf %lf %lf %lf %lf\n", rec->gamma_M3, rec->gamma_M4, rec->gamma_M5,
          rec->gamma_M6_ser, rec->gamma_M7, rec->gamma_M3_ser);
  fprintf(fp, " %d %lf\n", rec->shear_lag_note, rec->eta);
  fprintf(fp, " %lf %lf %lf %lf\n", rec->gamma_Mf_dt_low, rec->gamma_Mf_sl_low,
          rec->gamma_Mf_dt_high, rec->gamma_Mf_sl_high);
  fprintf(fp, " %lf %lf\n", rec->gamma_M_ser, rec->gamma_Mu);
}

// The leading blank of both tags is part of the key, because the search compares from the first
// character of a line. Each block ends with a line break, so the next tag starts a new line.
void Write_NAD_EC3_Record(FILE *fp, const NAD_EC3_Record *rec) {
  if (!fp || !rec) return;
  // The variant word belongs to the set file's header line.
  fprintf(fp, " EC3-1 Parameter\n");
  Write_NAD_EC3_1_Record(fp, &rec->ec3_1);
  fprintf(fp, " EC3-8 Parameter\n");
  Write_NAD_EC3_8_Record(fp, &rec->ec3_8);
}

// Returns 0 on success and 1 on failure. The version steps are cumulative: a version 3 block
// supplies the six partial factors, the chi_LT switch and gamma_M_fi, while the later fields keep
// their standard values.
int Read_NAD_EC3_1_Record(FILE *fp, NAD_EC3_1_Record *rec) {
  if (!fp || !rec) return 1;
  Init_NAD_EC3_1_Standard(rec);
  // Stays 0 until the whole block is read. After a failure some fields may already be replaced,
  // but the comparison then treats the record as too old to compare.
  rec->version = 0;
  int version = 0;
  if (fscanf(fp, "%d", &version) != 1) return 1;
  if (!Read_Real(fp, &rec->gamma_M0) || !Read_Real(fp, &rec->gamma_M1) ||
      !Read_Real(fp, &rec->gamma_M2))
    return 1;
  if (version > 0) {
    if (!Read_Real(fp, &rec->gamma_M0_acc) || !Read_Real(fp, &rec->gamma_M1_acc) ||
        !Read_Real(fp, &rec->gamma_M2_acc))
      return 1;
  }
  if (version > 1 && fscanf(fp, "%d", &rec->f_modifies_chi_LT) != 1) return 1;
  if (version > 2 && !Read_Real(fp, &rec->gamma_M_fi)) return 1;
  if (version > 3) {
    // A plain %lf also accepts the words for infinity and not-a-number, so the four reals are
    // checked after the conversion.
    if (fscanf(fp, "%lf%lf%d%lf%d%lf", &rec->lambda_LT0, &rec->beta_LT, &rec->f_given,
               &rec->f_value, &rec->kc_from_table, &rec->kc_value) != 6 ||
        !All_Finite({rec->lambda_LT0, rec->beta_LT, rec->f_value, rec->kc_value}))
      return 1;
  }
  if (version > 4) {
    // The L/e0 tables are read without checking each conversion; a value that
    // is no finite number keeps the standard value.
    for (int i = 0; i < 5; i++) (void)Scan_Finite_Real(fp, &rec->L_e0_elastic[i]);
    for (int i = 0; i < 5; i++) (void)Scan_Finite_Real(fp, &rec->L_e0_plastic[i]);
  }
  rec->version = version;
  return 0;
}

// Versions up to 1 hold only the six joint factors. Version 2 adds the shear lag note and eta, 3
// the four fatigue factors, 4 gamma_M_ser and 5 gamma_Mu; whatever is absent keeps its standard
// value.
int Read_NAD_EC3_8_Record(FILE *fp, NAD_EC3_8_Record *rec) {
  if (!fp || !rec) return 1;
  Init_NAD_EC3_8_Standard(rec);
  rec->version = 0;
  int version = 0;
  if (fscanf(fp, "%d", &version) != 1) return 1;
  if (!Read_Real(fp, &rec->gamma_M3) || !Read_Real(fp, &rec->gamma_M4) ||
      !Read_Real(fp, &rec->gamma_M5) || !Read_Real(fp, &rec->gamma_M6_ser) ||
      !Read_Real(fp, &rec->gamma_M7) || !Read_Real(fp, &rec->gamma_M3_ser))
    return 1;
  if (version > 1 &&
      (fscanf(fp, "%d%lf", &rec->shear_lag_note, &rec->eta) != 2 || !All_Finite({rec->eta})))
    return 1;
  if (version > 2) {
    if (!Read_Real(fp, &rec->gamma_Mf_dt_low) || !Read_Real(fp, &rec->gamma_Mf_sl_low) ||
        !Read_Real(fp, &rec->gamma_Mf_dt_high) || !Read_Real(fp, &rec->gamma_Mf_sl_high))
      return 1;
  }
  if (version > 3 && !Read_Real(fp, &rec->gamma_M_ser)) return 1;
  if (version > 4 && !Read_Real(fp, &rec->gamma_Mu)) return 1;
  rec->version = version;
  return 0;
}

namespace {

// The two sub-record blocks of a set file, each found before the next "#NAD".
int Read_EC3_Sub_Blocks(FILE *fp, NAD_EC3_Record *rec) {
  int res = Find_Key_Line_Until(fp, " EC3-1 Parameter", "#NAD", nullptr);
  if (res != 1) return res;
  res = Read_NAD_EC3_1_Record(fp, &rec->ec3_1);
  if (res != 0) return res;
  // Continues behind the EC3-1 values, so the two blocks must stand in this order in the file.
  res = Find_Key_Line_Until(fp, " EC3-8 Parameter", "#NAD", nullptr);
  if (res != 1) return res;
  return Read_NAD_EC3_8_Record(fp, &rec->ec3_8);
}

} // namespace

// Handles three layouts: a set file with two tagged blocks, a legacy list with a head line before
// these blocks, and the oldest form with a single tag before all values.
int Read_NAD_EC3_Record(FILE *fp, NAD_EC3_Record *rec, int from_set_file) {
  if (!fp || !rec) return from_set_file;
  Init_NAD_EC3_Standard(rec);
  // Sets both versions to 0 so that a block that is not found keeps its standard values and is
  // skipped by the comparison.
  rec->ec3_1.version = 0;
  rec->ec3_8.version = 0;
  if (from_set_file) return Read_EC3_Sub_Blocks(fp, rec);

  // Legacy list: the head line carries the variant word behind it.
  int res = Find_Key_Line_Until(fp, " EC3 Parameter", "#NAD", &rec->variant);
  if (res == 1) return Read_EC3_Sub_Blocks(fp, rec);
  // Oldest form: the EN 1993-1-1 values follow directly, then the six
  // joint factors without a version of their own (the version stays 0).
  res = Find_Key_Line_Until(fp, " EC3-8 Parameter", "#NAD", &rec->variant);
  if (res != 1) return res;
  res = Read_NAD_EC3_1_Record(fp, &rec->ec3_1);
  if (res != 0) return res;
  if (!Read_Real(fp, &rec->ec3_8.gamma_M3) || !Read_Real(fp, &rec->ec3_8.gamma_M4) ||
      !Read_Real(fp, &rec->ec3_8.gamma_M5) || !Read_Real(fp, &rec->ec3_8.gamma_M6_ser) ||
      !Read_Real(fp, &rec->ec3_8.gamma_M7) || !Read_Real(fp, &rec->ec3_8.gamma_M3_ser))
    return 1;
  return 0;
}

int Compare_NAD_EC3_1_Record(const NAD_EC3_1_Record *a, const NAD_EC3_1_Record *b) {
  if (!a || !b) return 1;
  // Blocks before version 2 carry too little to tell sets apart.
  if (a->version <= 1 || b->version <= 1) return 0;
  // Switches are compared exactly, as a tolerance has no meaning for them.
  if (a->f_modifies_chi_LT != b->f_modifies_chi_LT || a->f_given != b->f_given ||
      a->kc_from_table != b->kc_from_table)
    return 1;
  // The two lists are compared index by index, so a field added to one must be added to the other
  // at the same place.
  const double ra[] = {a->gamma_M0,     a->gamma_M1,     a->gamma_M2,   a->gamma_M0_acc,
                       a->gamma_M1_acc, a->gamma_M2_acc, a->gamma_M_fi, a->lambda_LT0,
                       a->beta_LT,      a->f_value,      a->kc_value};
  const double rb[] = {b->gamma_M0,     b->gamma_M1,     b->gamma_M2,   b->gamma_M0_acc,
                       b->gamma_M1_acc, b->gamma_M2_acc, b->gamma_M_fi, b->lambda_LT0,
                       b->beta_LT,      b->f_value,      b->kc_value};
  for (size_t i = 0; i < sizeof ra / sizeof ra[0]; i++)
    if (Reals_Differ(ra[i], rb[i])) return 1;
  for (int i = 0; i < 5; i++) {
    if (Reals_Differ(a->L_e0_elastic[i], b->L_e0_elastic[i])) return 1;
    if (Reals_Differ(a->L_e0_plastic[i], b->L_e0_plastic[i])) return 1;
  }
  return 0;
}

int Compare_NAD_EC3_8_Record(const NAD_EC3_8_Record *a, const NAD_EC3_8_Record *b) {
  if (!a || !b) return 1;
  // The limit is lower than for EN 1993-1-1: version 1 already holds the six joint factors and is
  // compared. Joint values from the oldest list form keep version 0 and never make a difference.
  if (a->version <= 0 || b->version <= 0) return 0;
  if (a->shear_lag_note != b->shear_lag_note) return 1;
  const double ra[] = {a->gamma_M3,
                       a->gamma_M4,
                       a->gamma_M5,
                       a->gamma_M6_ser,
                       a->gamma_M7,
                       a->gamma_M3_ser,
                       a->eta,
                       a->gamma_Mf_dt_low,
                       a->gamma_Mf_sl_low,
                       a->gamma_Mf_dt_high,
                       a->gamma_Mf_sl_high,
                       a->gamma_M_ser,
                       a->gamma_Mu};
  const double rb[] = {b->gamma_M3,
                       b->gamma_M4,
                       b->gamma_M5,
                       b->gamma_M6_ser,
                       b->gamma_M7,
                       b->gamma_M3_ser,
                       b->eta,
                       b->gamma_Mf_dt_low,
                       b->gamma_Mf_sl_low,
                       b->gamma_Mf_dt_high,
                       b->gamma_Mf_sl_high,
                       b->gamma_M_ser,
                       b->gamma_Mu};
  for (size_t i = 0; i < sizeof ra / sizeof ra[0]; i++)
    if (Reals_Differ(ra[i], rb[i])) return 1;
  return 0;
}

int Compare_NAD_EC3_Record(const NAD_EC3_Record *a, const NAD_EC3_Record *b) {
  // Two null pointers count as equal and a single one as different, whereas the sub-record
  // comparisons report a difference for both cases.
  if (!a || !b) return a != b;
  if (a->variant != b->variant) return 1;
  if (Compare_NAD_EC3_1_Record(&a->ec3_1, &b->ec3_1)) return 1;
  if (Compare_NAD_EC3_8_Record(&a->ec3_8, &b->ec3_8)) return 1;
  return 0;
}

// Returns 1 with the file behind the key line, 2 when the stop key came first and 0 at the end of
// the file. After 2 or 0 the position is back where the search began, not at the stop line.
int Find_Key_Line_Until(FILE *fp, const char *key, const char *stop_key, int *number) {
  if (!fp || !key) return 0;
  long start = ftell(fp);
  size_t key_len = strlen(key);
  size_t stop_len = stop_key ? strlen(stop_key) : 0;
  // Holds a line of 300 characters with its line break and terminator. A longer line arrives in
  // pieces, and each piece is tested like the start of a line.
  char line[302];
  while (fgets(line, sizeof line, fp)) {
    if (strncmp(line, key, key_len) == 0) {
      int value = 0;
      // Only a number that converts is stored: a line " EC3 Parameter 1" gives 1, and without a
      // number the caller's value stays.
      if (number && sscanf(line + key_len, "%d", &value) == 1) *number = value;
      return 1;
    }
    if (stop_len > 0 && strncmp(line, stop_key, stop_len) == 0) {
      fseek(fp, start, SEEK_SET);
      return 2;
    }
  }
  // Also clears the end-of-file state, so the caller can read or search again from the start
  // position.
  fseek(fp, start, SEEK_SET);
  return 0;
}
