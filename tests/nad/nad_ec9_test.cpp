// EN 1999 and EN 1996 records: standard values, written blocks and the
// readers of every block version.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

namespace {

// The record is left uninitialised on purpose: whatever the text does not carry must be filled in
// by the reader itself. The result is optional, for tests that look only at the values.
NAD_EC9_Record Read_EC9(const std::string &text, int *result = nullptr) {
  NAD_EC9_Record record;
  FILE *file = Text_Stream(text);
  int r = Read_NAD_EC9_Record(file, &record);
  if (result) *result = r;
  fclose(file);
  return record;
}

TEST(NadEc9Record, StandardValuesAndWrittenBlock) {
  NAD_EC9_Record record;
  Init_NAD_EC9_Standard(&record);
  // Null is accepted and must not disturb the record filled just before.
  Init_NAD_EC9_Standard(nullptr);
  EXPECT_EQ(record.version, 5);
  EXPECT_EQ(record.variant, 0);
  EXPECT_DOUBLE_EQ(record.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(record.gamma_M1_inst, 1.1);
  EXPECT_DOUBLE_EQ(record.gamma_Ma, 3.0);
  EXPECT_DOUBLE_EQ(record.gamma_Mp_ser, 1.0);

  record.variant = 3;
  record.gamma_M1_inst = 1.2;
  FILE *out = tmpfile();
  Write_NAD_EC9_Record(out, &record);
  // A null record or a null stream writes nothing, so the expected text below holds exactly one
  // block.
  Write_NAD_EC9_Record(out, nullptr);
  Write_NAD_EC9_Record(nullptr, &record);
  // Instability factor last, after C.
  EXPECT_EQ(Stream_Bytes(out), " 5\n 3\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 "
                               "3.000000 1.000000 1.200000 1.200000\n");
  fclose(out);
}

// A block is the version, the variant and then the factors, whose number and order depend on the
// version. The 9s at the end of most texts are bait: a reader that takes one word too many would
// put a 9 into a factor that is checked.
TEST(NadEc9Record, ReadsWhatEachVersionCarries) {
  // v1: cross-section, tension, pins; instability copies cross-section.
  NAD_EC9_Record r = Read_EC9(" 1 7 1.05 1.3 1.4 9 9 9");
  EXPECT_EQ(r.version, 1);
  EXPECT_EQ(r.variant, 7);
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.05);
  EXPECT_DOUBLE_EQ(r.gamma_M1_inst, 1.05);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
  EXPECT_DOUBLE_EQ(r.gamma_Mp, 1.4);
  EXPECT_DOUBLE_EQ(r.gamma_Mw, 1.25); // not carried
  EXPECT_DOUBLE_EQ(r.C, 1.2);

  // v2 adds the connection factors, not C.
  r = Read_EC9(" 2 0 1.0 1.3 1.4 1.5 1.6 1.7 1.8 1.9 9");
  // The five numbers behind 1.4 fill the connection factors in order, from gamma_Mw = 1.5 to
  // gamma_Mp_ser = 1.9.
  EXPECT_DOUBLE_EQ(r.gamma_Mw, 1.5);
  EXPECT_DOUBLE_EQ(r.gamma_Mp_ser, 1.9);
  EXPECT_DOUBLE_EQ(r.C, 1.2);

  // v4: instability right after cross-section.
  r = Read_EC9(" 4 0 1.0 1.15 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 9");
  // The second factor, 1.15, belongs to instability here and moves gamma_M2 to the third place. In
  // versions 3 and 5 the second factor is gamma_M2.
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.0);
  EXPECT_DOUBLE_EQ(r.gamma_M1_inst, 1.15);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
  EXPECT_DOUBLE_EQ(r.C, 2.0);

  // v3 carries C but no instability factor.
  r = Read_EC9(" 3 0 1.0 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 9");
  // The missing factor follows the cross-section value 1.0 that was read, not the standard 1.1.
  EXPECT_DOUBLE_EQ(r.gamma_M1_inst, 1.0);
  EXPECT_DOUBLE_EQ(r.C, 2.0);

  // v5: instability last.
  r = Read_EC9(" 5 0 1.0 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 1.15");
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.0);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
  EXPECT_DOUBLE_EQ(r.C, 2.0);
  EXPECT_DOUBLE_EQ(r.gamma_M1_inst, 1.15);
}

TEST(NadEc9Record, BadInputKeepsStandardValues) {
  // Starts at a value different from the 0 expected below, so a result that was not set shows.
  int result = -1;
  // Version 0 ends after the variant word.
  NAD_EC9_Record r = Read_EC9(" 0 2 1.5", &result);
  // The version word is kept as read, even 0, while the 1.5 behind the variant is ignored and
  // gamma_M1 stays 1.1.
  EXPECT_EQ(r.version, 0);
  EXPECT_EQ(r.variant, 2);
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.1);

  // A token that does not convert ends the read; the rest stays standard.
  r = Read_EC9(" 5 0 1.0 1.3 x 1.5", &result);
  EXPECT_EQ(result, 0);
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.0);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
  // The x stands in the place of gamma_Mp. Reading does not resume behind it, or gamma_Mw would
  // become 1.5.
  EXPECT_DOUBLE_EQ(r.gamma_Mp, 1.25);
  EXPECT_DOUBLE_EQ(r.gamma_M1_inst, 1.0); // taken from cross-section
  EXPECT_DOUBLE_EQ(r.gamma_Mw, 1.25);

  r = Read_EC9("", &result);
  EXPECT_EQ(result, 0);
  // Empty input fails, yet the caller still gets a complete standard record with the current
  // version.
  EXPECT_EQ(r.version, 5);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
}

TEST(NadEc9Record, WrittenBlockReadsBackAndCompares) {
  NAD_EC9_Record a;
  Init_NAD_EC9_Standard(&a);
  Set_NAD_EC9_Variant(&a, 1);
  // Ten different values, so that two fields swapped between writer and reader cannot cancel out
  // unnoticed.
  a.gamma_M1 = 1.01;
  a.gamma_M1_inst = 1.02;
  a.gamma_M2 = 1.03;
  a.gamma_Mp = 1.04;
  a.gamma_Mw = 1.05;
  a.gamma_Ms_ser = 1.06;
  a.gamma_Ms_ult = 1.07;
  a.gamma_Ma = 1.08;
  a.gamma_Mp_ser = 1.09;
  a.C = 1.1;
  FILE *file = tmpfile();
  Write_NAD_EC9_Record(file, &a);
  // The stream was just written to; C requires repositioning before it is read, and the block
  // starts at the beginning.
  rewind(file);
  NAD_EC9_Record b;
  EXPECT_EQ(Read_NAD_EC9_Record(file, &b), 1);
  fclose(file);
  EXPECT_EQ(b.variant, 1);
  EXPECT_DOUBLE_EQ(b.gamma_M1_inst, 1.02);
  EXPECT_DOUBLE_EQ(b.gamma_Mp_ser, 1.09);
  EXPECT_EQ(Compare_NAD_EC9_Record(&a, &b), 0);

  b.gamma_Ma += 0.00009; // within the tolerance
  EXPECT_EQ(Compare_NAD_EC9_Record(&a, &b), 0);
  // The two steps add up to 0.00029, which is beyond the tolerance. A result of 1 means different.
  b.gamma_Ma += 0.0002;
  EXPECT_EQ(Compare_NAD_EC9_Record(&a, &b), 1);
  b = a;
  b.variant = 0;
  EXPECT_EQ(Compare_NAD_EC9_Record(&a, &b), 1);
  // A missing record counts as different, not as an error.
  EXPECT_EQ(Compare_NAD_EC9_Record(&a, nullptr), 1);
}

// The EN 1996 block has the same frame of version and variant, followed by four factors. Unlike
// the EN 1999 reader, this one falls back to 0 and not to the standard values.
TEST(NadEc6Record, StandardBlockAndVersions) {
  NAD_EC6_Record record;
  Init_NAD_EC6_Standard(&record);
  Set_NAD_EC6_Variant(&record, 4);
  FILE *file = tmpfile();
  Write_NAD_EC6_Record(file, &record);
  EXPECT_EQ(Stream_Bytes(file), " 1\n 4\n 1.500000 1.500000 1.500000 1.000000\n");
  rewind(file);
  NAD_EC6_Record back;
  EXPECT_EQ(Read_NAD_EC6_Record(file, &back), 1);
  fclose(file);
  EXPECT_EQ(back.variant, 4);
  EXPECT_EQ(Compare_NAD_EC6_Record(&record, &back), 0);
  back.gamma_M_ser = 1.001;
  EXPECT_EQ(Compare_NAD_EC6_Record(&record, &back), 1);

  // Version 0 leaves the four factors at 0, not at the standard values.
  file = Text_Stream(" 0 1 1.7 1.7 1.7 1.2");
  // The record still holds 1.5 from the read before, so the zeros below show that the reader
  // clears it. Version 0 still counts as a successful read.
  EXPECT_EQ(Read_NAD_EC6_Record(file, &back), 1);
  fclose(file);
  EXPECT_EQ(back.variant, 1);
  EXPECT_DOUBLE_EQ(back.gamma_M_persistent, 0.0);
  EXPECT_DOUBLE_EQ(back.gamma_M_ser, 0.0);

  // A break-off keeps what was read and 0 for the rest.
  file = Text_Stream(" 1 0 1.7 1.6 end");
  // The word "end" stands where the third factor belongs, so the result is 0 although two factors
  // were taken.
  EXPECT_EQ(Read_NAD_EC6_Record(file, &back), 0);
  fclose(file);
  EXPECT_DOUBLE_EQ(back.gamma_M_persistent, 1.7);
  EXPECT_DOUBLE_EQ(back.gamma_M_accidental, 1.6);
  EXPECT_DOUBLE_EQ(back.gamma_M_earthquake, 0.0);
}

} // namespace
