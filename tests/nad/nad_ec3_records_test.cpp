// The second preset of the EN 1993 record and its copies.
#include <cstring>

#include <gtest/gtest.h>

#include "nad/nad_ec3.h"

namespace {

// Every field written over with a pattern no preset leaves behind.
template <class Record> Record Poisoned() {
  Record r;
  // The bytes of the whole object become 0x5a, so an int the preset skips reads 0x5a5a5a5a and
  // fails its check, where a leftover zero could pass unnoticed.
  memset(&r, 0x5a, sizeof r);
  return r;
}

TEST(NadEC3Preset, EveryFieldOfTheFirstSubRecord) {
  NAD_EC3_1_Record r = Poisoned<NAD_EC3_1_Record>();
  EXPECT_EQ(Preset_EC3_1_NAD_Record(&r), &r);
  // The rows copy their values out of r when the array is built, so the array has to stand after
  // the preset call.
  struct Real {
    const char *name;
    double value, expected;
  } reals[] = {{"gamma_M0", r.gamma_M0, 1.0},         {"gamma_M1", r.gamma_M1, 1.1},
               {"gamma_M2", r.gamma_M2, 1.25},        {"gamma_M0_acc", r.gamma_M0_acc, 1.0},
               {"gamma_M1_acc", r.gamma_M1_acc, 1.0}, {"gamma_M2_acc", r.gamma_M2_acc, 1.15},
               {"gamma_M_fi", r.gamma_M_fi, 1.0},     {"lambda_LT0", r.lambda_LT0, 0.4},
               {"beta_LT", r.beta_LT, 0.75},          {"f_value", r.f_value, 1.0},
               {"kc_value", r.kc_value, 1.0}};
  for (const Real &x : reals) EXPECT_DOUBLE_EQ(x.value, x.expected) << x.name;
  EXPECT_EQ(r.version, 5);
  EXPECT_EQ(r.f_modifies_chi_LT, 1);
  EXPECT_EQ(r.f_given, 0);
  EXPECT_EQ(r.kc_from_table, 1);
  const double bow[5] = {600, 550, 350, 250, 150};
  for (int i = 0; i < 5; i++) {
    EXPECT_DOUBLE_EQ(r.L_e0_elastic[i], bow[i]) << i;
    EXPECT_DOUBLE_EQ(r.L_e0_plastic[i], bow[i]) << i;
  }
  EXPECT_EQ(Preset_EC3_1_NAD_Record(nullptr), nullptr);
}

// The whole preset is the standard record but the switch word and the
// four values the preset names.
TEST(NadEC3Preset, WholeRecordDiffersFromTheStandardOnlyWhereNamed) {
  NAD_EC3_Record preset = Poisoned<NAD_EC3_Record>();
  Preset_EC3_NAD_Record(&preset);
  EXPECT_EQ(preset.variant, 1);
  EXPECT_EQ(preset.ec3_8.version, 5);
  EXPECT_DOUBLE_EQ(preset.ec3_8.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(preset.ec3_8.eta, 1.2);
  EXPECT_DOUBLE_EQ(preset.ec3_8.gamma_Mf_sl_high, 1.35);
  EXPECT_DOUBLE_EQ(preset.ec3_8.gamma_Mu, 1.1);

  NAD_EC3_Record standard = Poisoned<NAD_EC3_Record>();
  Init_NAD_EC3_Standard(&standard);
  EXPECT_EQ(Compare_NAD_EC3_8_Record(&preset.ec3_8, &standard.ec3_8), 0);
  // At this point the records differ in the switch word (1 against 0), gamma_M1 (1.1 against 1.0),
  // gamma_M2_acc (1.15 against 1.25), f_modifies_chi_LT and the bow rows. The assignments below
  // bring the standard record up to the preset one by one, so the final comparison gives 0 only if
  // it finds no further difference.
  EXPECT_NE(Compare_NAD_EC3_Record(&preset, &standard), 0);
  standard.variant = 1;
  standard.ec3_1.gamma_M1 = 1.1;
  standard.ec3_1.gamma_M2_acc = 1.15;
  standard.ec3_1.f_modifies_chi_LT = 1;
  const double bow[5] = {600, 550, 350, 250, 150};
  for (int i = 0; i < 5; i++)
    standard.ec3_1.L_e0_elastic[i] = standard.ec3_1.L_e0_plastic[i] = bow[i];
  EXPECT_EQ(Compare_NAD_EC3_Record(&preset, &standard), 0);

  EXPECT_EQ(Preset_EC3_8_NAD_Record(nullptr), nullptr);
  EXPECT_EQ(Preset_EC3_8_NAD_Record(&preset.ec3_8), &preset.ec3_8);
  Preset_EC3_NAD_Record(nullptr);
}

// A record read from an old file keeps its versions and switch word after
// receiving current values.
TEST(NadEC3Copy, KeepsTheDestinationsVersionsAndSwitchWord) {
  NAD_EC3_Record source;
  Preset_EC3_NAD_Record(&source);
  // Both values differ from the standard ones in the destination (1.0 and 3), so a copy that left
  // them out would show.
  source.ec3_1.kc_value = 0.9;
  source.ec3_8.shear_lag_note = 2;
  NAD_EC3_Record old;
  Init_NAD_EC3_Standard(&old);
  old.variant = 0;
  old.ec3_1.version = 3;
  old.ec3_8.version = 2;
  Copy_EC3_NAD_Record(&old, &source);
  EXPECT_EQ(old.variant, 0);
  EXPECT_EQ(old.ec3_1.version, 3);
  EXPECT_EQ(old.ec3_8.version, 2);
  EXPECT_DOUBLE_EQ(old.ec3_1.kc_value, 0.9);
  EXPECT_DOUBLE_EQ(old.ec3_1.L_e0_plastic[0], 600.0);
  EXPECT_EQ(old.ec3_8.shear_lag_note, 2);
  // Only the switch word has to be matched before comparing. The versions stay 3 and 2 against 5
  // and 5, and that difference alone does not count; both are still high enough for the fields to
  // be compared.
  old.variant = 1;
  EXPECT_EQ(Compare_NAD_EC3_Record(&old, &source), 0);

  // Null on either side changes nothing.
  NAD_EC3_Record before = old;
  Copy_EC3_NAD_Record(&old, nullptr);
  Copy_EC3_NAD_Record(nullptr, &source);
  Copy_EC3_1_NAD_Record(&old.ec3_1, nullptr);
  Copy_EC3_8_NAD_Record(&old.ec3_8, nullptr);
  Copy_EC3_1_NAD_Record(nullptr, &source.ec3_1);
  // The byte comparison also catches a changed version or a shift below 0.0001, which
  // Compare_NAD_EC3_Record would let pass.
  EXPECT_EQ(memcmp(&before, &old, sizeof old), 0);
}

} // namespace
