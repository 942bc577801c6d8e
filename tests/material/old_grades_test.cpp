// Older grade layer: DIN 1045 grades, concrete and steel presets in kN/m²,
// the strain interpolation, the formulas, the versioned blocks of a data
// file (also without structure version) and the EN 1992 factor cache.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "material/old_grades.h"
#include "nad/nad_ec2.h"
#include "nad/nad_sets.h"
#include "widgets/data_version.h"
#include "widgets/message_slots.h"

namespace {

TEST(OldConcreteGrade, PresetDin10451NormalAndLightweight) {
  Old_Concrete_Record r;
  memset(&r, 0, sizeof r);
  // The 1500 passed as density has no effect while the lightweight flag is 0; the record gets
  // 2200.
  Preset_Old_Concrete_Grade(&r, 2, 0, 1500.0);
  EXPECT_STREQ(r.name, "C20/25");
  EXPECT_DOUBLE_EQ(r.f_ck, 20000.0);
  EXPECT_DOUBLE_EQ(r.alpha, 0.85);
  EXPECT_DOUBLE_EQ(r.eps_c1, -0.0021);
  EXPECT_DOUBLE_EQ(r.eps_c1u, -0.0035);
  EXPECT_DOUBLE_EQ(r.density, 2200.0);
  EXPECT_EQ(r.auto_modulus, 1);
  // (0.8 + 0.002272727·28)·9500000·28^(1/3)
  EXPECT_NEAR(r.E_cm, 24913832.2465, 1e-3);

  // Lightweight LC20/22 at 1800 kg/m³: own strains, modulus × (ρ/2200)².
  Preset_Old_Concrete_Grade(&r, 2, 1, 1800.0);
  EXPECT_STREQ(r.name, "LC20/22");
  EXPECT_DOUBLE_EQ(r.alpha, 0.8);
  EXPECT_DOUBLE_EQ(r.density, 1800.0);
  EXPECT_NEAR(r.eps_c1, -0.0011647418, 1e-12);
  // The lightweight preset gives both strains one value, while the normal-weight one above keeps
  // -0.0021 and -0.0035 apart.
  EXPECT_DOUBLE_EQ(r.eps_c1u, r.eps_c1);
  // (1800/2200)² = 0.66942, so about 24.91 million becomes about 16.68 million kN/m².
  EXPECT_NEAR(r.E_cm, 24913832.2465 * 0.6694214876, 1e-2);

  Preset_Old_Concrete_Grade(&r, 12, 1, 1800.0);
  EXPECT_STREQ(r.name, "");
  EXPECT_DOUBLE_EQ(r.f_ck, 80000.0);

  // A class beyond the table sets only the flag and the density.
  Preset_Old_Concrete_Grade(&r, 2, 0, 0.0);
  // The call before left C20/25 in the record, so the unchanged name and f_ck below prove that
  // index 15 writes no strength values.
  Preset_Old_Concrete_Grade(&r, 15, 1, 1600.0);
  EXPECT_EQ(r.lightweight, 1);
  EXPECT_DOUBLE_EQ(r.density, 1600.0);
  EXPECT_STREQ(r.name, "C20/25");
  EXPECT_DOUBLE_EQ(r.f_ck, 20000.0);
}

TEST(OldConcreteGrade, PresetEnAndFromOldGrade) {
  Old_Concrete_Record r;
  memset(&r, 0, sizeof r);
  Preset_Old_Concrete_Grade_EN(&r, 4, 0, 0.0);
  EXPECT_STREQ(r.name, "C30/37");
  EXPECT_NEAR(r.E_cm, 32836568.03, 0.01); // 22000000·3.8^0.3
  EXPECT_DOUBLE_EQ(r.eps_c1, -0.0023);

  Preset_Old_Concrete_From_DIN1045(&r, 1);
  EXPECT_STREQ(r.name, "B25 (nicht mehr genormt!)");
  // The strength is converted, not copied: 25000/1.28 = 19531.25 kN/m².
  EXPECT_DOUBLE_EQ(r.f_ck, 19531.25);
  EXPECT_DOUBLE_EQ(r.E_cm, 30000000.0);
  // The strain follows from the converted strength, on the line from 16000 (-0.0019) to 20000
  // (-0.0021): 3531.25/4000 of the step of -0.0002 gives about -0.0020766.
  EXPECT_NEAR(r.eps_c1, -0.0019 + (19531.25 - 16000) / 4000 * -0.0002, 1e-12);
  EXPECT_DOUBLE_EQ(r.eps_c2u, -0.0035);
  // Unlike Preset_Old_Concrete_Grade, which keeps the old strength values for an index past its
  // table, this preset falls back to a grade and overwrites name and modulus.
  Preset_Old_Concrete_From_DIN1045(&r, 9); // counts as B55
  EXPECT_STREQ(r.name, "B55 (nicht mehr genormt!)");
  EXPECT_DOUBLE_EQ(r.E_cm, 39000000.0);

  Old_Concrete_Record copy;
  // The target starts with foreign bytes, so memcmp passes only if the copy covers the whole
  // record, any padding included.
  memset(&copy, 'x', sizeof copy);
  Copy_Old_Concrete_Record(&copy, &r);
  EXPECT_EQ(memcmp(&copy, &r, sizeof r), 0);
}

TEST(OldConcreteGrade, StrainInterpolation) {
  struct Case {
    double f_ck, eps_c1, eps_c1u;
  } cases[] = {
      {22500, -0.00215, -0.0035},   {12000, -0.0018, -0.0035}, {5000, -0.0018, -0.0035},
      {57500, -0.002675, -0.00335}, {100000, -0.003, -0.003},  {100001, -0.003, -0.003},
      {16000, -0.0019, -0.0035},
  };
  // Strengths outside 12000 to 100000 take the strains of the nearest end: 5000 gives those of
  // 12000, and 100001 those of 100000. In between the values are linear, so 22500 lies halfway
  // from one class to the next.
  for (const Case &c : cases) {
    // Both results restart at 0 in each pass, so a call that writes nothing cannot pass with the
    // values of the case before.
    double a = 0, b = 0;
    Interpolate_Old_Concrete_Strains(&a, &b, c.f_ck);
    EXPECT_NEAR(a, c.eps_c1, 1e-12) << c.f_ck;
    EXPECT_NEAR(b, c.eps_c1u, 1e-12) << c.f_ck;
  }
}

TEST(OldSteelGrade, PresetsAndOldNameFitsWhole) {
  Old_Reinforcing_Steel_Record s;
  memset(&s, 0, sizeof s);
  Preset_Old_Reinforcing_Steel_Grade_EN(&s, 1);
  EXPECT_STREQ(s.name, "B500B");
  EXPECT_DOUBLE_EQ(s.f_tk, 525000.0);
  EXPECT_DOUBLE_EQ(s.eps_uk, 0.025);
  EXPECT_DOUBLE_EQ(s.E_s, 200000000.0);
  Preset_Old_Reinforcing_Steel_Grade(&s, 0);
  EXPECT_STREQ(s.name, "BSt 500 (A)");
  // An index this preset does not know leaves the record alone, whereas
  // Preset_Old_Steel_From_DIN1045 below replaces it with a default grade.
  Preset_Old_Reinforcing_Steel_Grade(&s, 2); // unchanged
  EXPECT_STREQ(s.name, "BSt 500 (A)");

  Preset_Old_Steel_From_DIN1045(&s, 0);
  EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
  // The two numbers of the name are yield and tensile strength in N/mm²; the record holds them in
  // kN/m², hence the factor 1000.
  EXPECT_DOUBLE_EQ(s.f_yk, 220000.0);
  EXPECT_DOUBLE_EQ(s.f_tk, 340000.0);
  EXPECT_DOUBLE_EQ(s.eps_uk, 0.005);
  EXPECT_DOUBLE_EQ(s.E_s, 210000000.0);
  Preset_Old_Steel_From_DIN1045(&s, 7); // counts as BSt 500 S
  EXPECT_STREQ(s.name, "BSt 500 S (nicht mehr genormt!)");
  EXPECT_DOUBLE_EQ(s.f_tk, 500000.0);
}

TEST(Din1045Grade, TablesAndFreeDefinition) {
  DIN1045_Concrete_Record c;
  Preset_DIN1045_Concrete_Grade(&c, 7);
  EXPECT_STREQ(c.name, "B55");
  EXPECT_DOUBLE_EQ(c.tau_02, 3000.0);
  testing::internal::CaptureStdout();
  // The return value 1 reports that a free definition is not possible, yet the record is usable
  // afterwards: it holds B25 instead of the B55 set before.
  EXPECT_EQ(Preset_DIN1045_Free_Concrete(&c), 1);
  // The message is compared byte for byte, with its spelling and without a final line break, so a
  // change to the text has to be repeated here.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25.");
  EXPECT_STREQ(c.name, "B25");
  EXPECT_DOUBLE_EQ(c.tau_1_poor, 900.0);

  DIN1045_Steel_Record s;
  Preset_DIN1045_Steel_Grade(&s, 1);
  EXPECT_STREQ(s.name, "BSt 420 S");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Preset_DIN1045_Free_Steel(&s), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.");
  EXPECT_DOUBLE_EQ(s.beta_S, 500000.0);
}

TEST(OldConcreteFormulas, StrengthsFactorsAndStrain) {
  EXPECT_DOUBLE_EQ(Calc_Old_Concrete_fctm(30000, 2200), 2900.0); // 2.896 → 2.9
  // The 5 % value is taken from the rounded mean: 0.7·2900 = 2030.
  EXPECT_DOUBLE_EQ(Calc_Old_Concrete_fctk(30000, 2200), 2030.0);
  EXPECT_NEAR(Calc_Old_Concrete_fctm(60000, 2200), 4400.0, 1e-9); // 2.12·ln 7.8 = 4.35
  // The lightweight factor is 0.4 + 0.6·1800/2200 = 0.8909 and is applied after the mean has been
  // rounded to 2900, so the product is not rounded again.
  EXPECT_NEAR(Calc_Old_Concrete_fctm(30000, 1800), 2900.0 * 0.890909090909, 1e-6);
  for (int cls = 0; cls < 4; cls++) {
    EXPECT_DOUBLE_EQ(Calc_Strength_Development_Factor(28, cls), 1.0);
    EXPECT_DOUBLE_EQ(Calc_Strength_Development_Factor(1, cls), 1.0);
  }
  // √(28/7) = 2, so the exponent is s·(1 - 2) = -s, and 0.68386 = e^(-0.38) belongs to s = 0.38.
  EXPECT_NEAR(Calc_Strength_Development_Factor(7, 1), 0.6838614092, 1e-9);
  EXPECT_DOUBLE_EQ(Calc_Strain_From_Stress(1.2, 28000, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Old_Concrete_Partial_Factor(30000, 0), 1.5);
  // High strength raises the factor by 1/(1.1 - 60/500) = 1/0.98, so 1.5 becomes 1.5306; at 30000
  // it stays at 1.5.
  EXPECT_NEAR(Get_Old_Concrete_Partial_Factor(60000, 0), 1.5306122449, 1e-9);
  EXPECT_DOUBLE_EQ(Get_Old_Concrete_Partial_Factor(30000, 1), 1.3);
  EXPECT_DOUBLE_EQ(Get_Old_Concrete_Partial_Factor(30000, 4), 1.0);
  EXPECT_DOUBLE_EQ(Get_Old_Steel_Partial_Factor(1), 1.0);
  EXPECT_DOUBLE_EQ(Get_Old_Steel_Partial_Factor(0), 1.15);
  // Must agree with the modulus the preset stores for C20/25 in the first test.
  EXPECT_NEAR(Calc_Old_Concrete_Ecm(20000), 24913832.2465, 1e-3);
  // The factor 0.8 + 0.002272727·98 would be 1.023; it is capped at 1, which leaves only the cube
  // root term.
  EXPECT_DOUBLE_EQ(Calc_Old_Concrete_Ecm(90000), 9500000.0 * cbrt(98.0));
}

// A data file in memory: written, then read from its start.
class OldGradeFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    file = tmpfile();
    ASSERT_NE(file, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, where file is still null.
    if (file) fclose(file);
  }
  void Put(const char *text) { fputs(text, file); }
  // Leaves the stream at its end, so reading the blocks afterwards has to go through a rewind. The
  // rewind at the start is also what allows reading after writing on the same stream.
  std::string Contents() {
    std::string s;
    rewind(file);
    // c is an int so that EOF stays distinct from every byte value, including those above 0x7F
    // used in the names.
    for (int c; (c = fgetc(file)) != EOF;) s += (char)c;
    return s;
  }
  // Has to run before any block is read: the record readers get no stream of their own and rely on
  // the one given here.
  int Start_Reading() {
    rewind(file);
    return Read_Data_Version(file, 1.0);
  }
  FILE *file = nullptr;
};

TEST_F(OldGradeFileTest, BlocksRoundTrip) {
  Old_Concrete_Record c, lc;
  memset(&c, 0, sizeof c);
  memset(&lc, 0, sizeof lc);
  Preset_Old_Concrete_From_DIN1045(&c, 1);
  // With the automatic modulus off and 31000000 in place of the preset's 30000000, the value read
  // back can only come from the file.
  c.auto_modulus = 0;
  c.E_cm = 31000000.0;
  Preset_Old_Concrete_Grade(&lc, 3, 1, 1600.0);
  Old_Reinforcing_Steel_Record s;
  memset(&s, 0, sizeof s);
  Preset_Old_Steel_From_DIN1045(&s, 0);

  ASSERT_EQ(Write_Data_Version(file, 1.0), 0);
  ASSERT_EQ(Write_Old_Concrete_Record(&c), 0);
  ASSERT_EQ(Write_Old_Concrete_Record(&lc), 0);
  ASSERT_EQ(Write_Old_Reinforcing_Steel_Record(&s), 0);
  const std::string bytes = Contents();
  // The data version line takes 33 bytes; the other three are the start of the first block's own
  // version number.
  EXPECT_EQ(bytes.substr(0, 36), " 1.000000  # Datenversionsnummer\n 1.");
  // Blanks of the name are stored as 0x8C: one word.
  EXPECT_NE(bytes.find(" BSt\x8C"
                       "220/340\x8C(nicht\x8Cmehr\x8Cgenormt!) "),
            std::string::npos);

  ASSERT_EQ(Start_Reading(), 0);
  Old_Concrete_Record c2, lc2;
  Old_Reinforcing_Steel_Record s2;
  memset(&c2, 0, sizeof c2);
  memset(&lc2, 0, sizeof lc2);
  memset(&s2, 0, sizeof s2);
  ASSERT_EQ(Read_Old_Concrete_Record(&c2), 0);
  ASSERT_EQ(Read_Old_Concrete_Record(&lc2), 0);
  ASSERT_EQ(Read_Old_Reinforcing_Steel_Record(&s2), 0);
  // Each block read has to give back the version level it took, otherwise the level would grow
  // with every record.
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, 0);

  EXPECT_STREQ(c2.name, c.name);
  EXPECT_NEAR(c2.f_ck, c.f_ck, 1e-9);
  EXPECT_NEAR(c2.alpha, c.alpha, 1e-12);
  EXPECT_NEAR(c2.eps_c2, c.eps_c2, 1e-12);
  EXPECT_NEAR(c2.eps_c2u, c.eps_c2u, 1e-12);
  EXPECT_NEAR(c2.n, c.n, 1e-12);
  EXPECT_EQ(c2.lightweight, 0);
  EXPECT_DOUBLE_EQ(c2.density, 2200.0);
  EXPECT_EQ(c2.auto_modulus, 0);
  EXPECT_NEAR(c2.E_cm, 31000000.0, 1e-3);

  EXPECT_STREQ(lc2.name, "LC25/28");
  EXPECT_EQ(lc2.lightweight, 1);
  EXPECT_NEAR(lc2.density, 1600.0, 1e-9);
  EXPECT_NEAR(lc2.E_cm, lc.E_cm, lc.E_cm * 1e-6);

  EXPECT_STREQ(s2.name, "BSt 220/340 (nicht mehr genormt!)");
  EXPECT_NEAR(s2.f_yk, 220000.0, 1e-6);
  EXPECT_NEAR(s2.f_tk, 340000.0, 1e-6);
  EXPECT_NEAR(s2.eps_uk, 0.005, 1e-12);
  EXPECT_NEAR(s2.E_s, 210000000.0, 1e-3);
}

TEST_F(OldGradeFileTest, BlocksWithoutOrOlderVersionTakeDefaults) {
  // Four blocks follow the data version: concrete without a structure version, concrete of version
  // 1.1, steel without a version and concrete of version 2.0. The comment line, the tab and the
  // exponent notation must not disturb the reader.
  Put(" 1.000000  # Datenversionsnummer\n"
      "# a comment between blocks\n"
      " C20/25 2.0e4 0.85 -0.002 -0.0035 2.0 0 1900.0 0.0\n"
      " 1.100000 # Strukturversionsnummer\n"
      " LC20/22\t2.0e4 0.8 -0.002 -0.0035 2.0 1 1800.0 0.0 17000000.0\n"
      " B500B 500000 540000 0.05 2.0e8 0\n"
      " 2.000000 # Strukturversionsnummer\n C20/25 2.0e4\n");
  ASSERT_EQ(Start_Reading(), 0);
  Old_Concrete_Record c;
  memset(&c, 0, sizeof c);
  // No block stores a 7, so the 1 expected below proves that the reader sets the default itself.
  c.auto_modulus = 7;
  ASSERT_EQ(Read_Old_Concrete_Record(&c), 0);
  EXPECT_STREQ(c.name, "C20/25");
  // The 1900 in the block gives way to 2200 because its lightweight flag is 0.
  EXPECT_DOUBLE_EQ(c.density, 2200.0); // normal-weight
  EXPECT_EQ(c.auto_modulus, 1);
  EXPECT_NEAR(c.E_cm, 24913832.2465, 1e-3);
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, 0);

  ASSERT_EQ(Read_Old_Concrete_Record(&c), 0);
  EXPECT_STREQ(c.name, "LC20/22");
  EXPECT_EQ(c.auto_modulus, 1); // not yet stored in 1.1
  // The stored modulus is kept even though the automatic flag defaults to 1; only the first block,
  // which has none, gets a computed one.
  EXPECT_DOUBLE_EQ(c.E_cm, 17000000.0);
  EXPECT_DOUBLE_EQ(c.density, 1800.0);

  Old_Reinforcing_Steel_Record s;
  memset(&s, 0, sizeof s);
  ASSERT_EQ(Read_Old_Reinforcing_Steel_Record(&s), 0);
  EXPECT_STREQ(s.name, "B500B");
  EXPECT_DOUBLE_EQ(s.f_tk, 540000.0);
  EXPECT_EQ(Get_Data_Version_Stack()->current_level, 0);

  // A block newer than the program is refused with the version message.
  Set_Message_Text_Fallback(1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_Old_Concrete_Record(&c), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Alte Programmversion -> kann Daten nicht lesen!\n");
  // The switch outlives this test, so it is turned off again for the tests that follow.
  Set_Message_Text_Fallback(0);
}

TEST_F(OldGradeFileTest, LongNameIsCutAndCutBlockFails) {
  Put(" 1.0\n 1.0 # Strukturversionsnummer\n "
      "A123456789B123456789C123456789D123456789E123456789F123456789 1 2 3 4 0\n"
      " 1.2 C20/25 2.0e4 0.85\n");
  ASSERT_EQ(Start_Reading(), 0);
  Old_Reinforcing_Steel_Record s;
  memset(&s, 0, sizeof s);
  ASSERT_EQ(Read_Old_Reinforcing_Steel_Record(&s), 0);
  // The word has 60 characters; 49 are kept and the terminating null takes the 50th place.
  EXPECT_EQ(strlen(s.name), 49u);
  EXPECT_EQ(std::string(s.name), std::string("A123456789B123456789C123456789D123456789E12345678"));
  // The 11 characters cut off are consumed too, otherwise they would be read as this number.
  EXPECT_DOUBLE_EQ(s.f_yk, 1.0);
  EXPECT_DOUBLE_EQ(s.E_s, 4.0);
  Old_Concrete_Record c;
  memset(&c, 0, sizeof c);
  // The block ends after 0.85, so the file is exhausted where the next number is due.
  EXPECT_EQ(Read_Old_Concrete_Record(&c), 1);
}

TEST_F(OldGradeFileTest, ItemsTextsAndStack) {
  ASSERT_EQ(Write_Data_Version(file, 2.0), 0);
  const char empty[] = "";
  const char text[] = "Stahl S 235";
  ASSERT_EQ(Write_Versioned_Item(empty, 't'), 0);
  ASSERT_EQ(Write_Versioned_Item(text, 't'), 0);
  // An unknown type letter is refused and writes nothing, as the file contents below confirm.
  EXPECT_EQ(Write_Versioned_Item(text, 'x'), 1);
  Write_Data_Line_End();
  // The literal is split before 235 because a hex escape takes every hex digit after it: \x8C235
  // would be read as one character.
  EXPECT_EQ(Contents(), " 2.000000  # Datenversionsnummer\n !\xA7$%&/()=?  Stahl\x8CS\x8C"
                        "235 \n");

  rewind(file);
  ASSERT_EQ(Read_Data_Version(file, 2.0), 0);
  // Lowers the version from 2.0 to 1.0, so that items introduced with 1.1 count as not stored.
  Set_Current_Data_Version(1.0);
  Data_Version_Stack *stack = Get_Data_Version_Stack();
  char word[20];
  memset(word, 'x', sizeof word);
  ASSERT_EQ(Read_Versioned_Item(word, 't', 0.0, 0.0, sizeof word), 0);
  EXPECT_STREQ(word, "");
  ASSERT_EQ(Read_Versioned_Item(word, 't', 0.0, 0.0, sizeof word), 0);
  EXPECT_STREQ(word, "Stahl S 235");
  // Items of a later version take their defaults.
  int i = 0;
  double d = 0;
  ASSERT_EQ(Read_Versioned_Item(&i, 'i', 1.1, 2.6, 0), 0);
  ASSERT_EQ(Read_Versioned_Item(&d, 'd', 1.1, 2.6, 0), 0);
  ASSERT_EQ(Read_Versioned_Item(word, 't', 1.1, 0.0, sizeof word), 0);
  // The default is passed as a double and rounded for an int item: 2.6 gives 3, where a cast would
  // give 2.
  EXPECT_EQ(i, 3);
  EXPECT_DOUBLE_EQ(d, 2.6);
  EXPECT_STREQ(word, "");
  EXPECT_EQ(Read_Versioned_Item(&i, 'q', 0.0, 0.0, 0), 1);

  // The stack holds 20 levels; a deeper block is refused.
  for (int level = 1; level < DATA_VERSION_LEVELS; level++) EXPECT_EQ(Push_Struct_Version(1.0), 0);
  EXPECT_EQ(Push_Struct_Version(1.0), 1);
  EXPECT_EQ(Read_Struct_Version(5.0), 1);
  // A refused push must leave the level where it was, on the last valid index.
  EXPECT_EQ(stack->current_level, DATA_VERSION_LEVELS - 1);
  // The stack is shared by all tests of the process, and others expect to find it at level 0.
  stack->current_level = 0;
}

TEST(EC2FactorCache, MapsSituationsAndBoundsIndex) {
  Reset_NAD_Module();
  NAD_EC2_Record *nad = Get_NAD_EC2_Record();
  ASSERT_NE(nad, nullptr);
  // Every field gets a value of its own, so a mixed-up index cannot go unnoticed.
  nad->gamma_c[NAD_EC2_PERSISTENT] = 1.5;
  nad->gamma_c[NAD_EC2_FATIGUE] = 1.45;
  nad->gamma_c[NAD_EC2_EARTHQUAKE] = 1.4;
  nad->gamma_c[NAD_EC2_ACCIDENTAL] = 1.2;
  nad->gamma_s[NAD_EC2_PERSISTENT] = 1.15;
  nad->gamma_s[NAD_EC2_FATIGUE] = 1.14;
  nad->gamma_s[NAD_EC2_EARTHQUAKE] = 1.1;
  nad->gamma_s[NAD_EC2_ACCIDENTAL] = 1.0;
  nad->gamma_c_ser = 1.01;
  nad->gamma_s_ser = 1.02;
  nad->alpha_cc = 0.85;
  nad->alpha_ct = 0.9;
  nad->variant = 3;

  EXPECT_EQ(Get_EC2_Factor_Word(), 3);
  // The cache has its own order: persistent, accidental, earthquake, fatigue, and accidental once
  // more at index 4.
  const double gc[5] = {1.5, 1.2, 1.4, 1.45, 1.2};
  // The steel getter serves more than steel: after the five situations come the two serviceability
  // factors, then alpha_cc and alpha_ct.
  const double further[9] = {1.15, 1.0, 1.1, 1.14, 1.0, 1.01, 1.02, 0.85, 0.9};
  for (int k = 0; k < 5; k++) EXPECT_DOUBLE_EQ(Get_Cached_Concrete_Factor(k), gc[k]) << k;
  for (int k = 0; k < 9; k++) EXPECT_DOUBLE_EQ(Get_Cached_Steel_Factor(k), further[k]) << k;
  // An index out of range gives 0.0 and no error, so a caller that divides by the factor needs a
  // valid index.
  EXPECT_DOUBLE_EQ(Get_Cached_Concrete_Factor(5), 0.0);
  EXPECT_DOUBLE_EQ(Get_Cached_Concrete_Factor(-1), 0.0);
  EXPECT_DOUBLE_EQ(Get_Cached_Steel_Factor(9), 0.0);
  EXPECT_DOUBLE_EQ(Get_Cached_Steel_Factor(-1), 0.0);

  // The plain getters keep the last load; the design strength reloads.
  nad->gamma_c[NAD_EC2_PERSISTENT] = 1.6;
  EXPECT_DOUBLE_EQ(Get_Cached_Concrete_Factor(0), 1.5);
  // The result is 17000 with the new 1.6; the stale 1.5 would give about 18133.
  EXPECT_DOUBLE_EQ(Calc_Cached_Design_Strength(32000.0, 0), 32000.0 * 0.85 / 1.6);
  EXPECT_DOUBLE_EQ(Get_Cached_Concrete_Factor(0), 1.6);
  // The record changed here is shared, so the module is reset for the tests that follow.
  Reset_NAD_Module();
}

} // namespace
