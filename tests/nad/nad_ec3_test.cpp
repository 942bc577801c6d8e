// EN 1993 parameter record: standard values, blocks, readers, comparison and
// the bounded tag search.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_ec3.h"

namespace {

// Reads from the current position, not from the start, so after a reader it returns exactly what
// that reader left in the stream. The character is held in an int so that a byte 0xff stays
// distinct from EOF.
std::string Rest_Of(FILE *fp) {
  std::string s;
  int c;
  while ((c = fgetc(fp)) != EOF) s += static_cast<char>(c);
  return s;
}

// Runs fn on an empty temporary file and returns what it wrote, or an empty string if it wrote
// nothing. The rewind is needed because the position stands behind the last byte written, and
// because a stream must be repositioned between writing and reading.
template <class Fn> std::string Written(Fn fn) {
  FILE *fp = tmpfile();
  fn(fp);
  rewind(fp);
  std::string s = Rest_Of(fp);
  fclose(fp);
  return s;
}

// The pattern goes in before the standard values, so a field the initialisation skips is noticed
// and the padding gets the same bytes on each call. The memcmp over whole records further down
// depends on that.
NAD_EC3_Record Standard() {
  NAD_EC3_Record r;
  memset(&r, 0x5a, sizeof r);
  Init_NAD_EC3_Standard(&r);
  return r;
}

// Each block starts with its version. In EC3-1 there follow three factors, three accidental
// factors, the chi_LT switch and the fire factor, then the six buckling values, then five elastic
// and five plastic L/e0 values. In EC3-8 the six joint factors run from gamma_M3 to gamma_M3_ser,
// followed by the note and eta, the four gamma_Mf values, gamma_M_ser and gamma_Mu.
const char kStandardBlock[] =
    " EC3-1 Parameter\n"
    " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " 350.000000 300.000000 250.000000 200.000000 150.000000 300.000000 250.000000 200.000000 "
    "150.000000 100.000000\n"
    " EC3-8 Parameter\n"
    " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000 1.100000\n";

TEST(NadEc3Record, StandardValues) {
  NAD_EC3_Record r = Standard();
  EXPECT_EQ(r.variant, 0);
  const NAD_EC3_1_Record &a = r.ec3_1;
  EXPECT_EQ(a.version, 5);
  EXPECT_DOUBLE_EQ(a.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(a.gamma_M1, 1.0);
  EXPECT_DOUBLE_EQ(a.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(a.gamma_M0_acc, 1.0);
  EXPECT_DOUBLE_EQ(a.gamma_M1_acc, 1.0);
  EXPECT_DOUBLE_EQ(a.gamma_M2_acc, 1.25);
  EXPECT_EQ(a.f_modifies_chi_LT, 0);
  EXPECT_DOUBLE_EQ(a.gamma_M_fi, 1.0);
  EXPECT_DOUBLE_EQ(a.lambda_LT0, 0.4);
  EXPECT_DOUBLE_EQ(a.beta_LT, 0.75);
  EXPECT_EQ(a.f_given, 0);
  EXPECT_DOUBLE_EQ(a.f_value, 1.0);
  EXPECT_EQ(a.kc_from_table, 1);
  EXPECT_DOUBLE_EQ(a.kc_value, 1.0);
  const double el[5] = {350, 300, 250, 200, 150}, pl[5] = {300, 250, 200, 150, 100};
  for (int i = 0; i < 5; i++) {
    EXPECT_DOUBLE_EQ(a.L_e0_elastic[i], el[i]) << i;
    EXPECT_DOUBLE_EQ(a.L_e0_plastic[i], pl[i]) << i;
  }
  const NAD_EC3_8_Record &b = r.ec3_8;
  EXPECT_EQ(b.version, 5);
  EXPECT_DOUBLE_EQ(b.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(b.gamma_M4, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_M5, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_M6_ser, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_M7, 1.1);
  EXPECT_DOUBLE_EQ(b.gamma_M3_ser, 1.1);
  EXPECT_EQ(b.shear_lag_note, 3);
  EXPECT_DOUBLE_EQ(b.eta, 1.2);
  EXPECT_DOUBLE_EQ(b.gamma_Mf_dt_low, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_Mf_sl_low, 1.15);
  EXPECT_DOUBLE_EQ(b.gamma_Mf_dt_high, 1.15);
  EXPECT_DOUBLE_EQ(b.gamma_Mf_sl_high, 1.35);
  EXPECT_DOUBLE_EQ(b.gamma_M_ser, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_Mu, 1.1);

  // Null sub-records are ignored.
  Init_NAD_EC3_1_Standard(nullptr);
  Init_NAD_EC3_8_Standard(nullptr);
  Set_NAD_EC3_Variant(&r, 7);
  EXPECT_EQ(r.variant, 7);
}

TEST(NadEc3Record, WritesStandardBlockWithCurrentVersion) {
  NAD_EC3_Record r = Standard();
  r.variant = 4; // not part of the block
  EXPECT_EQ(Written([&](FILE *fp) { Write_NAD_EC3_Record(fp, &r); }), kStandardBlock);

  // A record read from an older block is written as version 5.
  r.ec3_1.version = 3;
  // The writer puts out the full set of fields, while the reader chooses fields by the version
  // number. With the old 3 in front, the buckling values and L/e0 rows would be dropped when the
  // block is read again.
  r.ec3_8.version = 0;
  EXPECT_EQ(Written([&](FILE *fp) { Write_NAD_EC3_Record(fp, &r); }), kStandardBlock);

  EXPECT_EQ(Written([&](FILE *fp) {
              Write_NAD_EC3_Record(fp, nullptr);
              Write_NAD_EC3_1_Record(fp, nullptr);
              Write_NAD_EC3_8_Record(fp, nullptr);
            }),
            "");
  Write_NAD_EC3_Record(nullptr, &r);
}

TEST(NadEc3Record, SetFileRoundTripKeepsEveryField) {
  // Each sub-record value set here differs from its standard, for example the last plastic entry
  // with 104 against 100. A field lost in writing or reading would come back as the standard value
  // and fail the comparison.
  NAD_EC3_Record w = Standard();
  NAD_EC3_1_Record &a = w.ec3_1;
  a.gamma_M0 = 1.05, a.gamma_M1 = 1.1, a.gamma_M2 = 1.3;
  a.gamma_M0_acc = 0.9, a.gamma_M1_acc = 0.95, a.gamma_M2_acc = 1.15;
  a.f_modifies_chi_LT = 1, a.gamma_M_fi = 1.05, a.lambda_LT0 = 0.2, a.beta_LT = 1.0;
  a.f_given = 1, a.f_value = 0.95, a.kc_from_table = 0, a.kc_value = 0.86;
  for (int i = 0; i < 5; i++) a.L_e0_elastic[i] = 400 + i, a.L_e0_plastic[i] = 100 + i;
  NAD_EC3_8_Record &b = w.ec3_8;
  b.gamma_M3 = 1.2, b.gamma_M4 = 1.05, b.gamma_M5 = 1.15, b.gamma_M6_ser = 1.02;
  b.gamma_M7 = 1.12, b.gamma_M3_ser = 1.13, b.shear_lag_note = 2, b.eta = 1.0;
  b.gamma_Mf_dt_low = 1.01, b.gamma_Mf_sl_low = 1.16, b.gamma_Mf_dt_high = 1.17;
  b.gamma_Mf_sl_high = 1.36, b.gamma_M_ser = 1.03, b.gamma_Mu = 1.25;

  std::string text = Written([&](FILE *fp) { Write_NAD_EC3_Record(fp, &w); }) + "#NAD next\n";
  FILE *fp = Text_Stream(text);
  NAD_EC3_Record r = Standard();
  r.variant = 9;
  // The last argument selects the form: 1 for the blocks of a set file, 0 for the legacy list with
  // its own head lines.
  EXPECT_EQ(Read_NAD_EC3_Record(fp, &r, 1), 0);
  EXPECT_EQ(r.variant, 0); // comes from the set's header, not the block
  w.variant = 0;
  // Byte equality can be asked for because the values have at most two decimals and the block
  // prints six, so reading gives back the same doubles.
  EXPECT_EQ(memcmp(&r.ec3_1, &w.ec3_1, sizeof w.ec3_1), 0);
  EXPECT_EQ(memcmp(&r.ec3_8, &w.ec3_8, sizeof w.ec3_8), 0);
  EXPECT_EQ(Compare_NAD_EC3_Record(&r, &w), 0);
  fclose(fp);
}

// Sub-record blocks of every version: only the fields the version carries are
// read, the rest keeps the standard values.
TEST(NadEc3Record, ReadsOlderSubRecordVersions) {
  // Both cleared first so that the padding compares equal.
  NAD_EC3_1_Record s1, r1;
  memset(&s1, 0, sizeof s1);
  memset(&r1, 0, sizeof r1);
  Init_NAD_EC3_1_Standard(&s1);

  // The four 9s stand where later versions have their accidental factors and the switch. Version 0
  // ends after three factors, so none of them may reach the record.
  FILE *fp = Text_Stream(" 0 1.1 1.2 1.3 9 9 9 9");
  EXPECT_EQ(Read_NAD_EC3_1_Record(fp, &r1), 0);
  fclose(fp);
  EXPECT_EQ(r1.version, 0);
  EXPECT_DOUBLE_EQ(r1.gamma_M0, 1.1);
  EXPECT_DOUBLE_EQ(r1.gamma_M1, 1.2);
  EXPECT_DOUBLE_EQ(r1.gamma_M2, 1.3);
  // r1 went in as zeros, so matching the standard record in all but these four fields shows that
  // the reader loads the standard values itself before it parses.
  NAD_EC3_1_Record expect = s1;
  expect.version = 0, expect.gamma_M0 = 1.1, expect.gamma_M1 = 1.2, expect.gamma_M2 = 1.3;
  EXPECT_EQ(memcmp(&r1, &expect, sizeof r1), 0);

  // Version 2 carries the accidental factors and the chi_LT switch, not the
  // fire factor.
  fp = Text_Stream(" 2 1 1 1 1.4 1.5 1.6 1 2.0");
  // The 2.0 at the end of the text stands where the fire factor would follow, and gamma_M_fi must
  // still be 1.0.
  EXPECT_EQ(Read_NAD_EC3_1_Record(fp, &r1), 0);
  fclose(fp);
  EXPECT_EQ(r1.version, 2);
  EXPECT_DOUBLE_EQ(r1.gamma_M2_acc, 1.6);
  EXPECT_EQ(r1.f_modifies_chi_LT, 1);
  EXPECT_DOUBLE_EQ(r1.gamma_M_fi, 1.0);

  // Version 4: the buckling parameters, L/e0 tables keep the standard.
  fp = Text_Stream(" 4 1 1 1 1 1 1 0 1.1\n 0.2 1.0 1 0.9 0 0.8\n 1 2 3 4 5 6 7 8 9 10");
  // The numbers 1 to 10 lie where version 5 has its L/e0 rows. Version 4 leaves them unread, so
  // the first elastic entry stays 350 and the last plastic one 100.
  EXPECT_EQ(Read_NAD_EC3_1_Record(fp, &r1), 0);
  fclose(fp);
  EXPECT_EQ(r1.version, 4);
  EXPECT_DOUBLE_EQ(r1.gamma_M_fi, 1.1);
  EXPECT_DOUBLE_EQ(r1.lambda_LT0, 0.2);
  EXPECT_EQ(r1.kc_from_table, 0);
  EXPECT_DOUBLE_EQ(r1.kc_value, 0.8);
  EXPECT_DOUBLE_EQ(r1.L_e0_elastic[0], 350.0);
  EXPECT_DOUBLE_EQ(r1.L_e0_plastic[4], 100.0);

  NAD_EC3_8_Record r8;
  fp = Text_Stream(" 1 1.3 1.1 1.2 1.4 1.5 1.6 2 1.0");
  // Version 1 stops after the six factors; the 2 and 1.0 behind them would be the note and eta,
  // which are carried from version 2 on.
  EXPECT_EQ(Read_NAD_EC3_8_Record(fp, &r8), 0);
  fclose(fp);
  EXPECT_EQ(r8.version, 1);
  EXPECT_DOUBLE_EQ(r8.gamma_M3, 1.3);
  EXPECT_DOUBLE_EQ(r8.gamma_M3_ser, 1.6);
  EXPECT_EQ(r8.shear_lag_note, 3);
  EXPECT_DOUBLE_EQ(r8.eta, 1.2);

  fp = Text_Stream(" 4 1 1 1 1 1 1 2 1.0 1.1 1.2 1.3 1.4 0.9 2.0");
  // gamma_Mu comes with version 5 only, so the closing 2.0 is ignored and the standard 1.1 stays.
  EXPECT_EQ(Read_NAD_EC3_8_Record(fp, &r8), 0);
  fclose(fp);
  EXPECT_EQ(r8.version, 4);
  EXPECT_EQ(r8.shear_lag_note, 2);
  EXPECT_DOUBLE_EQ(r8.eta, 1.0);
  EXPECT_DOUBLE_EQ(r8.gamma_Mf_sl_high, 1.4);
  EXPECT_DOUBLE_EQ(r8.gamma_M_ser, 0.9);
  EXPECT_DOUBLE_EQ(r8.gamma_Mu, 1.1);
}

TEST(NadEc3Record, SubRecordReadFailures) {
  // Each text is empty, holds something that is not a number, or ends one value too early: the
  // version 0 joint text has five of six factors, and the version 5 one lacks gamma_Mu, its last
  // value.
  struct Case {
    const char *text;
    int sub; // 1 or 8
  } cases[] = {
      {"", 1},
      {" x 1 1 1", 1},
      {" 1 1.1 1.2 1.3 1.0 x", 1},
      {" 4 1 1 1 1 1 1 0 1.1 0.2 1.0 1 0.9 0", 1}, // the six must all be there
      {" 0 1.3 1.1 1.2 1.4 1.5", 8},
      {" 2 1 1 1 1 1 1 2", 8},
      {" 5 1 1 1 1 1 1 2 1.0 1 1 1 1 1", 8},
  };
  for (const Case &c : cases) {
    FILE *fp = Text_Stream(c.text);
    if (c.sub == 1) {
      NAD_EC3_1_Record r;
      EXPECT_EQ(Read_NAD_EC3_1_Record(fp, &r), 1) << c.text;
      // The version is 0 after a failure even if the text began with 4 or 5. A sub-record with
      // version 0 counts as equal in a comparison, so a partly read block does not report
      // differences.
      EXPECT_EQ(r.version, 0) << c.text;
      // None of these texts gets as far as the L/e0 rows, so 250 here means the standard values
      // were loaded before the first read, even for the empty text.
      EXPECT_DOUBLE_EQ(r.L_e0_elastic[2], 250.0) << c.text;
    } else {
      NAD_EC3_8_Record r;
      EXPECT_EQ(Read_NAD_EC3_8_Record(fp, &r), 1) << c.text;
      EXPECT_EQ(r.version, 0) << c.text;
      EXPECT_DOUBLE_EQ(r.gamma_Mu, 1.1) << c.text;
    }
    fclose(fp);
  }
  // The part read before the failure is kept.
  FILE *fp = Text_Stream(" 1 1.1 1.2 1.3 1.0 x");
  NAD_EC3_1_Record r;
  // After a result of 1 the record is therefore a mixture: the factors up to 1.3 from the text,
  // the rest standard. A caller that wants a plain standard record has to initialise it again.
  EXPECT_EQ(Read_NAD_EC3_1_Record(fp, &r), 1);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
  fclose(fp);
}

TEST(NadEc3Record, SetFileWithMissingBlocks) {
  // No EN 1993 block before the next set: everything standard, version 0,
  // the file stays where it was.
  FILE *fp = Text_Stream(" EC5 Parameter\n 3 1 2\n#NAD 2 \xaeNext\xaf\n EC3-1 Parameter\n 5\n");
  NAD_EC3_Record r = Standard();
  r.variant = 3;
  r.ec3_1.gamma_M0 = 2.0;
  // The EC3-1 block in the text lies behind the #NAD line and belongs to the next set, so the
  // search has to stop before it. The 3 and the 2.0 planted above must be gone although nothing
  // was read.
  EXPECT_EQ(Read_NAD_EC3_Record(fp, &r, 1), 2);
  NAD_EC3_Record expect = Standard();
  expect.ec3_1.version = 0;
  expect.ec3_8.version = 0;
  EXPECT_EQ(memcmp(&r, &expect, sizeof r), 0);
  // Getting the position back lets a reader of another block search the same set from where this
  // one began.
  EXPECT_EQ(ftell(fp), 0);
  fclose(fp);

  fp = Text_Stream(" EC3-1 Parameter\n 0 1.1 1.1 1.1\n");
  // A missing second block is no failure here, unlike a missing first one, which gives 2. That the
  // joint values are only the standard ones shows in version 0 alone.
  EXPECT_EQ(Read_NAD_EC3_Record(fp, &r, 1), 0); // end of file before EC3-8
  EXPECT_DOUBLE_EQ(r.ec3_1.gamma_M0, 1.1);
  EXPECT_EQ(r.ec3_8.version, 0);
  fclose(fp);

  fp = Text_Stream(" EC3-1 Parameter\n 3 1 x\n EC3-8 Parameter\n 5 2 2 2 2 2 2\n");
  // The joint block is complete, but it is not looked at after the first sub-record has failed:
  // gamma_M3 stays 1.25 and does not become 2.
  EXPECT_EQ(Read_NAD_EC3_Record(fp, &r, 1), 1); // failed sub-record stops
  EXPECT_DOUBLE_EQ(r.ec3_8.gamma_M3, 1.25);
  fclose(fp);

  EXPECT_EQ(Read_NAD_EC3_Record(nullptr, &r, 1), 1);
  // Without a stream the two forms answer differently, 1 for a set file and 0 for the legacy list.
  EXPECT_EQ(Read_NAD_EC3_Record(nullptr, &r, 0), 0);
  fp = Text_Stream(kStandardBlock);
  EXPECT_EQ(Read_NAD_EC3_Record(fp, nullptr, 1), 1);
  fclose(fp);
}

TEST(NadEc3Record, LegacyListForms) {
  // Newer legacy form: " EC3 Parameter" with the variant word, then the
  // set-file blocks.
  std::string text = std::string(" EC3 Parameter 1\n") + kStandardBlock + "#NAD\n";
  FILE *fp = Text_Stream(text);
  NAD_EC3_Record r;
  EXPECT_EQ(Read_NAD_EC3_Record(fp, &r, 0), 0);
  // Here the switch word is taken from the number behind the head, whereas the set-file form
  // resets it to 0.
  EXPECT_EQ(r.variant, 1);
  EXPECT_EQ(r.ec3_1.version, 5);
  EXPECT_EQ(r.ec3_8.version, 5);
  fclose(fp);

  // Oldest form: the EN 1993-1-1 values directly behind the EC3-8 head, then
  // six joint factors without a version.
  fp = Text_Stream(" EC3-8 Parameter 2\n 1 1.1 1.15 1.25 1.0 1.0 1.0\n 1.3 1.4 1.5 1.6 1.7 "
                   "1.8\n EC5 Parameter\n");
  // The 2 behind the head is the switch word and the 1 on the next line the version of the EN
  // 1993-1-1 part. Its six factors follow, then 1.3 to 1.8 go to gamma_M3 up to gamma_M3_ser.
  // Without a version of their own the joints get 0, and eta keeps the standard 1.2.
  EXPECT_EQ(Read_NAD_EC3_Record(fp, &r, 0), 0);
  EXPECT_EQ(r.variant, 2);
  EXPECT_EQ(r.ec3_1.version, 1);
  EXPECT_DOUBLE_EQ(r.ec3_1.gamma_M1, 1.15);
  EXPECT_EQ(r.ec3_8.version, 0);
  EXPECT_DOUBLE_EQ(r.ec3_8.gamma_M3, 1.3);
  EXPECT_DOUBLE_EQ(r.ec3_8.gamma_M3_ser, 1.8);
  EXPECT_DOUBLE_EQ(r.ec3_8.eta, 1.2);
  // Reading ends right behind the 1.8, so the line end is still in the stream for whoever reads
  // next.
  EXPECT_EQ(Rest_Of(fp), "\n EC5 Parameter\n");
  fclose(fp);

  // Neither head before the next set.
  fp = Text_Stream(" EC5 Parameter 0\n#NAD\n EC3 Parameter 1\n");
  EXPECT_EQ(Read_NAD_EC3_Record(fp, &r, 0), 2);
  EXPECT_EQ(r.variant, 0);
  fclose(fp);
}

TEST(NadEc3Record, CompareRules) {
  const NAD_EC3_Record s = Standard();
  NAD_EC3_Record a = s, b = s;
  EXPECT_EQ(Compare_NAD_EC3_Record(&a, &b), 0);

  // Reals within 0.0001 are equal, beyond are different; ints exactly.
  b.ec3_1.gamma_M0 += 0.00009;
  EXPECT_EQ(Compare_NAD_EC3_1_Record(&a.ec3_1, &b.ec3_1), 0);
  // The two steps add up to 0.00019, which is beyond the tolerance.
  b.ec3_1.gamma_M0 += 0.0001;
  EXPECT_EQ(Compare_NAD_EC3_1_Record(&a.ec3_1, &b.ec3_1), 1);
  EXPECT_NE(Compare_NAD_EC3_Record(&a, &b), 0);

  struct Change {
    const char *what;
    void (*apply)(NAD_EC3_Record *);
  } changes[] = {
      {"variant", [](NAD_EC3_Record *r) { r->variant = 1; }},
      {"f_modifies_chi_LT", [](NAD_EC3_Record *r) { r->ec3_1.f_modifies_chi_LT = 1; }},
      {"f_given", [](NAD_EC3_Record *r) { r->ec3_1.f_given = 1; }},
      {"kc_from_table", [](NAD_EC3_Record *r) { r->ec3_1.kc_from_table = 0; }},
      {"gamma_M_fi", [](NAD_EC3_Record *r) { r->ec3_1.gamma_M_fi = 1.1; }},
      {"kc_value", [](NAD_EC3_Record *r) { r->ec3_1.kc_value = 0.9; }},
      {"L_e0_plastic", [](NAD_EC3_Record *r) { r->ec3_1.L_e0_plastic[4] = 101; }},
      {"shear_lag_note", [](NAD_EC3_Record *r) { r->ec3_8.shear_lag_note = 2; }},
      {"eta", [](NAD_EC3_Record *r) { r->ec3_8.eta = 1.0; }},
      {"gamma_Mf_sl_high", [](NAD_EC3_Record *r) { r->ec3_8.gamma_Mf_sl_high = 1.25; }},
      {"gamma_Mu", [](NAD_EC3_Record *r) { r->ec3_8.gamma_Mu = 1.2; }},
  };
  for (const Change &c : changes) {
    // Each change starts from a fresh copy, so one field alone has to be enough to make the
    // records differ, whichever of them is passed first.
    NAD_EC3_Record d = s;
    c.apply(&d);
    EXPECT_NE(Compare_NAD_EC3_Record(&s, &d), 0) << c.what;
    EXPECT_NE(Compare_NAD_EC3_Record(&d, &s), 0) << c.what;
  }
}

TEST(NadEc3Record, CompareOldVersionsCountAsEqual) {
  const NAD_EC3_Record s = Standard();
  NAD_EC3_Record a = s, b = s;
  // For the EN 1993-1-1 part one side below version 2 is enough to skip the comparison, in either
  // order. At version 2 the 1.5 against 1.0 counts again.
  a.ec3_1.version = 1;
  b.ec3_1.gamma_M0 = 1.5;
  b.ec3_1.f_given = 1;
  EXPECT_EQ(Compare_NAD_EC3_1_Record(&a.ec3_1, &b.ec3_1), 0);
  EXPECT_EQ(Compare_NAD_EC3_1_Record(&b.ec3_1, &a.ec3_1), 0);
  a.ec3_1.version = 2;
  EXPECT_EQ(Compare_NAD_EC3_1_Record(&a.ec3_1, &b.ec3_1), 1);

  a = s, b = s;
  b.ec3_8.version = 0;
  b.ec3_8.gamma_M3 = 2.0;
  EXPECT_EQ(Compare_NAD_EC3_8_Record(&a.ec3_8, &b.ec3_8), 0);
  // The joint part is compared from version 1 on, one lower than the other sub-record. A null on
  // one side counts as different.
  b.ec3_8.version = 1;
  EXPECT_EQ(Compare_NAD_EC3_8_Record(&a.ec3_8, &b.ec3_8), 1);
  EXPECT_EQ(Compare_NAD_EC3_8_Record(&a.ec3_8, nullptr), 1);
  EXPECT_EQ(Compare_NAD_EC3_8_Record(nullptr, &a.ec3_8), 1);
  // The variant word is compared whatever the versions hold.
  a.ec3_1.version = b.ec3_1.version = 0;
  a.ec3_8.version = b.ec3_8.version = 0;
  b.variant = 1;
  EXPECT_NE(Compare_NAD_EC3_Record(&a, &b), 0);
}

TEST(NadEc3FindKeyLine, FoundStopAndEnd) {
  const char text[] = "x EC3-1 Parameter\n EC3-1 Parameter 17\n after\n#NAD 3\n EC5\n";
  FILE *fp = Text_Stream(text);
  int n = -1;
  // Only a line that begins with the key counts; the number behind it is read.
  EXPECT_EQ(Find_Key_Line_Until(fp, " EC3-1 Parameter", "#NAD", &n), 1);
  EXPECT_EQ(n, 17);
  long behind = ftell(fp);
  EXPECT_EQ(behind, (long)strlen("x EC3-1 Parameter\n EC3-1 Parameter 17\n"));

  // Stop line: back to where the search began.
  EXPECT_EQ(Find_Key_Line_Until(fp, " EC3-8 Parameter", "#NAD", nullptr), 2);
  EXPECT_EQ(ftell(fp), behind);
  // Without a stop line in the way the end of file gives 0, also back.
  EXPECT_EQ(Find_Key_Line_Until(fp, " EC3-8 Parameter", "#XYZ", nullptr), 0);
  EXPECT_EQ(ftell(fp), behind);
  // The stop line itself can be the key.
  EXPECT_EQ(Find_Key_Line_Until(fp, "#NAD", "#NAD", &n), 1);
  EXPECT_EQ(n, 3);
  fclose(fp);

  // No number behind the key: the pointer is not written.
  fp = Text_Stream(" EC3 Parameter\n 5\n");
  n = 42;
  EXPECT_EQ(Find_Key_Line_Until(fp, " EC3 Parameter", "#NAD", &n), 1);
  EXPECT_EQ(n, 42);
  // The number is looked for on the key line only; the 5 on the next line is left for the block
  // reader.
  EXPECT_EQ(Rest_Of(fp), " 5\n");
  fclose(fp);
}

} // namespace
