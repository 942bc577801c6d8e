// Partial safety factors: refill from the national annex, file block with
// its older versions, copy and printed lines.
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "material/safety.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// The annex sets are loaded from this directory, which the build passes in through the macro.
const std::string Data_Dir = std::string(TRELIX_ENV_DIR) + "/DATA";
const char BLOCK_HEAD[] = "\n#SHOWPARA\n0x0\n4\n-1\n";

// Twelve distinct own values 1.01 ... 1.12 with the given flag and selector.
Safety_Factor_Record Own_Record(int flag, int selector) {
  Safety_Factor_Record r;
  Init_Safety_Factor_Record(&r);
  r.Standardised = flag;
  // The twelve factors are reached by index from gamma_M0, so they have to stay consecutive
  // doubles in the record. The order is M0, M1, M2, M3, M4, M5, M6_ser, M7, M3_ser, M_ser, M_fi,
  // Mu: index 8 gives gamma_M3_ser the value 1.09. The same order applies to the expected lists of
  // all tests.
  double *f = &r.gamma_M0;
  for (int i = 0; i < 12; i++) f[i] = 1.01 + 0.01 * i;
  r.Source = selector;
  return r;
}

// The parameter is a reference to an array of twelve, so a longer list does not compile, while a
// shorter one would be filled up with zeros.
void Expect_Factors(const Safety_Factor_Record &r, const double (&expected)[12]) {
  const double *f = &r.gamma_M0;
  for (int i = 0; i < 12; i++) EXPECT_NEAR(f[i], expected[i], 1e-9) << "factor " << i;
}

// The active national annex is module state that outlives a test, as are the log, the line prefix
// and the writer state. The fixture resets the annex module before and after each test, and a test
// that needs a certain set calls Activate() before it refills a record.
class SafetyFactors : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_NAD_Module();
    saved_refresh = Refresh_Mode;
    Refresh_Mode = 0;
    Line_Prefix[0] = '\0';
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  void TearDown() override {
    Reset_NAD_Module();
    Refresh_Mode = saved_refresh;
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  // A failed ASSERT leaves this function but not the calling test, which then goes on with
  // whatever annex is active.
  void Activate(const char *name) { ASSERT_EQ(Set_Active_NAD(name), 0); }
  // Text printed into a fresh document, without the block head; the writer
  // begins every line with a blank.
  std::string Printed(const Safety_Factor_Record &r, int mask) {
    // Unlike a comparison through Show_Bytes, this returns the raw bytes; callers convert both
    // sides so that a failure message stays readable.
    Reset_OLI_Writer_State();
    FILE *doc = tmpfile();
    Print_Safety_Factor_Record(&r, doc, mask);
    std::string bytes = Stream_Bytes(doc);
    fclose(doc);
    if (bytes.compare(0, strlen(BLOCK_HEAD), BLOCK_HEAD) == 0) bytes.erase(0, strlen(BLOCK_HEAD));
    return bytes;
  }
  // As members these are constructed before SetUp and destroyed after TearDown, so the environment
  // holds for the annex lookups of the whole test.
  Scoped_Env data{"DATA", Data_Dir.c_str()};
  Scoped_Env dram{"DRAM", nullptr};
  int saved_refresh = 0;
};

// γM0 ... γMu of both generated sets; they differ in γM1.
TEST_F(SafetyFactors, RefillFromGermanAndStandardSets) {
  struct Case {
    const char *set;
    double expected[12];
  };
  const Case cases[] = {
      {"Deutschland", {1.0, 1.1, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0, 1.1}},
      {"EC-Standardparameter", {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0, 1.1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.set);
    Activate(c.set);
    // The record starts with 1.01 to 1.12, none of which equals its expected value, so a factor
    // that was not refilled is noticed. γM1, for example, goes from 1.02 to 1.1 or 1.0 depending
    // on the set.
    Safety_Factor_Record r = Own_Record(1, SAFETY_SOURCE_EC3);
    Update_Safety_Factor_Record(&r);
    Expect_Factors(r, c.expected);
    EXPECT_EQ(r.Standardised, 1);
    EXPECT_EQ(r.Source, SAFETY_SOURCE_EC3);

    double nine[9] = {};
    // The lookup delivers the first nine factors and returns the annex record they came from. The
    // last three are not part of it.
    EXPECT_EQ(Get_National_Annex_Safety_Factors(SAFETY_SOURCE_EC3, nine), Get_NAD_EC3_Record());
    for (int i = 0; i < 9; i++) EXPECT_DOUBLE_EQ(nine[i], c.expected[i]);
  }
}

TEST_F(SafetyFactors, OwnFactorsStayWhenNotStandardised) {
  Activate("Deutschland");
  // The same refill call as above, but with the flag at 0: the user's own factors win over the
  // active annex.
  Safety_Factor_Record r = Own_Record(0, SAFETY_SOURCE_EC3);
  Update_Safety_Factor_Record(&r);
  Expect_Factors(r, {1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12});
  Update_Safety_Factor_Record(nullptr); // ignored
}

// Aluminium takes only γM0 and γM1 from EN 1999; the serviceability, fire
// and anchorage factors always come from EN 1993.
TEST_F(SafetyFactors, AluminiumSourceTakesTwoFactorsOnly) {
  Activate("Deutschland");
  const NAD_EC9_Record *ec9 = Get_NAD_EC9_Record();
  ASSERT_NE(ec9, nullptr);
  EXPECT_DOUBLE_EQ(ec9->gamma_M1, 1.1);
  Safety_Factor_Record r = Own_Record(1, SAFETY_SOURCE_EC9);
  Update_Safety_Factor_Record(&r);
  // The first two places take gamma_M1 and gamma_M1_inst of the aluminium record, places three to
  // nine keep their own values 1.03 to 1.09, and the last three are refilled with 1.0, 1.0 and
  // 1.1.
  Expect_Factors(r, {ec9->gamma_M1, ec9->gamma_M1_inst, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09,
                     1.0, 1.0, 1.1});

  // The sevens mark places the lookup does not touch: for aluminium seven of the nine must
  // survive, so a caller has to initialise the array itself.
  double nine[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  EXPECT_EQ(Get_National_Annex_Safety_Factors(SAFETY_SOURCE_EC9, nine), ec9);
  EXPECT_DOUBLE_EQ(nine[0], ec9->gamma_M1);
  EXPECT_DOUBLE_EQ(nine[1], ec9->gamma_M1_inst);
  for (int i = 2; i < 9; i++) EXPECT_EQ(nine[i], 7.0);
}

TEST_F(SafetyFactors, UnknownSourceClearsTheNineFactors) {
  Activate("Deutschland");
  // Selector 1 belongs to no known source. The nine factors become 0 instead of keeping stale
  // values, while the last three are still refilled because they do not depend on the source.
  Safety_Factor_Record r = Own_Record(1, 1);
  Update_Safety_Factor_Record(&r);
  Expect_Factors(r, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 1.1});
  double nine[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  EXPECT_EQ(Get_National_Annex_Safety_Factors(5, nine), nullptr);
  for (double v : nine) EXPECT_EQ(v, 0.0);
  // The array may be null when the caller just wants to know the record behind a source.
  EXPECT_NE(Get_National_Annex_Safety_Factors(0, nullptr), nullptr);
}

TEST_F(SafetyFactors, InitAndCopy) {
  Safety_Factor_Record r = Own_Record(1, 2);
  Init_Safety_Factor_Record(&r);
  Expect_Factors(r, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(r.Standardised, 0);
  EXPECT_EQ(r.Source, 0);

  const Safety_Factor_Record source = Own_Record(1, 2);
  // The target differs from the source in flag and selector, so the bytewise comparison below also
  // shows that these two are copied along with the factors.
  Safety_Factor_Record copy = Own_Record(0, 0);
  Copy_Safety_Factor_Record(&source, &copy);
  EXPECT_EQ(memcmp(&copy, &source, sizeof copy), 0);
  // A null source resets the target like a fresh initialisation instead of leaving it unchanged.
  Copy_Safety_Factor_Record(nullptr, &copy);
  Expect_Factors(copy, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(copy.Source, 0);
  Copy_Safety_Factor_Record(&source, nullptr); // ignored
}

TEST_F(SafetyFactors, BlockBytesAndRoundTrip) {
  Temp_Dir dir;
  const std::string path = dir.file("safety.blk");
  FILE *out = fopen(path.c_str(), "w");
  const Safety_Factor_Record written = Own_Record(1, 2);
  EXPECT_EQ(Write_Safety_Factor_Record(out, &written), 0);
  fclose(out);
  // Version 3, then the flag, then the twelve factors in record order with six decimals. The
  // source selector 2 is not written, so whoever reads the block has to set it.
  EXPECT_EQ(Read_File_Bytes(path),
            " 3\n 1\n 1.010000 1.020000 1.030000 1.040000 1.050000 1.060000 1.070000"
            " 1.080000 1.090000 1.100000 1.110000 1.120000\n");

  FILE *in = fopen(path.c_str(), "r");
  Safety_Factor_Record read;
  Init_Safety_Factor_Record(&read);
  read.Source = 7; // not stored: stays
  EXPECT_EQ(Read_Safety_Factor_Record(in, &read), 0);
  fclose(in);
  Expect_Factors(read, {1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12});
  EXPECT_EQ(read.Standardised, 1);
  EXPECT_EQ(read.Source, 7);

  EXPECT_EQ(Write_Safety_Factor_Record(nullptr, &written), 1);
  EXPECT_EQ(Read_Safety_Factor_Record(nullptr, &read), 1);
}

// Older blocks set what they carry; the rest keeps its values.
TEST_F(SafetyFactors, OlderVersionsKeepMissingFactors) {
  struct Case {
    const char *block;
    double expected[12];
  };
  // Version 0 carries nine factors, and each later version appends one: M_ser with 1, M_fi with 2
  // and Mu with 3. For version 1 the tenth factor becomes 3, while 1.11 and 1.12 remain from the
  // record passed in. A caller should therefore fill the record with sensible values before
  // reading.
  const Case cases[] = {
      {" 0\n 0\n 2 2 2 2 2 2 2 2 2\n", {2, 2, 2, 2, 2, 2, 2, 2, 2, 1.10, 1.11, 1.12}},
      {" 1\n 0\n 2 2 2 2 2 2 2 2 2 3\n", {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 1.11, 1.12}},
      {" 2\n 0\n 2 2 2 2 2 2 2 2 2 3 4\n", {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 1.12}},
  };
  Temp_Dir dir;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.block);
    Write_File_Bytes(dir.file("b"), c.block);
    FILE *in = fopen(dir.file("b").c_str(), "r");
    // The flag starts at 1 so that the 0 from the block is seen to arrive.
    Safety_Factor_Record r = Own_Record(1, 0);
    EXPECT_EQ(Read_Safety_Factor_Record(in, &r), 0);
    fclose(in);
    Expect_Factors(r, c.expected);
    EXPECT_EQ(r.Standardised, 0);
  }
}

TEST_F(SafetyFactors, NewerOrShortBlockIsRefused) {
  Temp_Dir dir;
  // Version 4 is refused as soon as it is read. The flag 1 and the factors 2 of the block must not
  // reach the record, which keeps flag 0 and 1.01.
  Write_File_Bytes(dir.file("v4"), " 4\n 1\n 2 2 2 2 2 2 2 2 2 2 2 2 2\n");
  FILE *in = fopen(dir.file("v4").c_str(), "r");
  Safety_Factor_Record r = Own_Record(0, 0);
  EXPECT_EQ(Read_Safety_Factor_Record(in, &r), 1);
  fclose(in);
  EXPECT_EQ(std::string(ZekGetMessageLog()),
            "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
            "Bitte aktualisieren Sie das Programm.");
  EXPECT_EQ(r.Standardised, 0);
  EXPECT_DOUBLE_EQ(r.gamma_M0, 1.01);

  // Version 3 needs twelve factors and this block has eleven. A missing factor is tolerated for
  // older versions alone.
  Write_File_Bytes(dir.file("short"), " 3\n 1\n 2 2 2 2 2 2 2 2 2 2 2\n");
  in = fopen(dir.file("short").c_str(), "r");
  EXPECT_EQ(Read_Safety_Factor_Record(in, &r), 1);
  fclose(in);
}

// Every factor of the block is refused when it is not a finite number.
TEST_F(SafetyFactors, NonFiniteFactorsAreRefused) {
  const Safety_Factor_Record own = Own_Record(0, 0);
  FILE *out = tmpfile();
  ASSERT_EQ(Write_Safety_Factor_Record(out, &own), 0);
  const std::vector<std::string> words = Block_Words(Stream_Bytes(out));
  fclose(out);
  // Version, flag and the twelve factors.
  ASSERT_EQ(words.size(), 14u);
  // Words 0 and 1 are version and flag, so the factors begin at 2.
  for (size_t k = 2; k < words.size(); k++) {
    // "-1e999" looks like an ordinary number but is beyond the range of a double and turns into
    // minus infinity on conversion, so a check of the spelling alone would let it through.
    for (const char *bad : {"nan", "inf", "-1e999"}) {
      FILE *in = tmpfile();
      fputs(With_Word(words, k, bad).c_str(), in);
      rewind(in);
      Safety_Factor_Record r = Own_Record(0, 0);
      EXPECT_EQ(Read_Safety_Factor_Record(in, &r), 1) << k << " " << bad;
      fclose(in);
      // Returning 1 is not enough: even after a refusal no field may hold the bad value, since a
      // caller could go on using the record.
      for (double v :
           {r.gamma_M0, r.gamma_M1, r.gamma_M2, r.gamma_M3, r.gamma_M4, r.gamma_M5, r.gamma_M6_ser,
            r.gamma_M7, r.gamma_M3_ser, r.gamma_M_ser, r.gamma_M_fi, r.gamma_Mu})
        EXPECT_TRUE(std::isfinite(v)) << k << " " << bad;
    }
  }
}

TEST_F(SafetyFactors, PrintedLinesByMask) {
  const std::string M0 = " Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = 1.01\n";
  const std::string M1 =
      " Beanspruchbarkeit von Bauteilen bei Stabilit\x84tsversagen \xC0\xCE\\M1\xCEr = 1.02\n";
  const std::string M2 = " Beanspruchbarkeit von Schrauben, Schwei\xE1n\x84hten, Blechen auf "
                         "Lochleibung \xC0\xCE\\M2\xCEr = 1.03\n";
  const std::string M3 = " Gleitfestigkeit (Kategorie C) \xC0\xCE\\M3\xCEr = 1.04\n";
  const std::string M4 =
      " Lochleibungsbeanspruchbarkeit von Injektionsschrauben \xC0\xCE\\M4\xCEr = 1.05\n";
  const std::string M5 = " Beanspruchbarkeit von Hohlprofilverbindungen \xC0\xCE\\M5\xCEr = 1.06\n";
  const std::string M6 = " Beanspruchbarkeit von Bolzen im GZG \xC0\xCE\\M6,ser\xCEr = 1.07\n";
  const std::string M7 = " Vorspannung hochfester Schrauben \xC0\xCE\\M7\xCEr = 1.08\n";
  const std::string M3s = " Gleitfestigkeit im GZG (Kategorie B) \xC0\xCE\\M3,ser\xCEr = 1.09\n";
  const std::string Ms = " Gebrauchstauglichkeit \xC0\xCE\\M,ser\xCEr = 1.10\n";
  const std::string Mfi =
      " Beanspruchbarkeit von Bauteilen im Brandfall \xC0\xCE\\M,fi\xCEr = 1.11\n";
  const std::string Mu = " Beanspruchbarkeit der Verankerung \xC0\xCE\\Mu\xCEr = 1.12\n";
  const std::string Own =
      " \xCESSicherheitsbeiwerte unabh\x84ngig von den Vorgaben des Eurocodes\n";
  struct Case {
    int flag, mask;
    std::string expected;
  };
  // Single bits select single lines, while 0x10 stands for the pair M0 and M2. Mask 0 means the
  // standard selection, which is everything but the hollow section factor M5. The printed order
  // differs from the record: M3,ser follows M3, and M5 comes after M6,ser. With the flag at 0 a
  // line announcing own factors comes first.
  const Case cases[] = {
      {1, 0x10, M0 + M2},
      {1, 0x2, M2},
      {1, 0x1000, M5},
      {1, 0x3FFF, M0 + M1 + M2 + M3 + M3s + M4 + M6 + M5 + M7 + Ms + Mfi + Mu},
      {1, 0, M0 + M1 + M2 + M3 + M3s + M4 + M6 + M7 + Ms + Mfi + Mu},
      {0, 0x8, Own + M1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(Show_Bytes(Printed(Own_Record(c.flag, 0), c.mask)), Show_Bytes(c.expected));
  }
  // The line prefix leads every line.
  snprintf(Line_Prefix, sizeof Line_Prefix, "%s", "\t");
  // The writer's blank stays in front and the prefix follows it, so the expected text drops its
  // own blank before the tab is added.
  EXPECT_EQ(Show_Bytes(Printed(Own_Record(1, 0), 0x2)), Show_Bytes(" \t" + M2.substr(1)));
  // TearDown does not clear the prefix, so it is emptied here to keep it out of the output of
  // later tests.
  Line_Prefix[0] = '\0';
  Print_Safety_Factor_Record(nullptr, stdout, 0); // nothing without a record
}

TEST(SafetyFactorCompare, FactorsWithinAHundredth) {
  Safety_Factor_Record a, b;
  Init_Safety_Factor_Record(&a);
  a.gamma_M0 = 1.0, a.gamma_M2 = 1.25, a.gamma_Mu = 1.3;
  b = a;
  // The source selector is left out of the comparison: records with equal factors count as equal
  // wherever these came from.
  b.Source = 2;
  EXPECT_EQ(Compare_Safety_Factor_Record(&a, &b), 1);
  // A difference of 0.005 is within the tolerance, whereas 1.27 against 1.25 is 0.02 apart and
  // counts as different.
  b.gamma_M2 = 1.255;
  EXPECT_EQ(Compare_Safety_Factor_Record(&a, &b), 1);
  b.gamma_M2 = 1.27;
  EXPECT_EQ(Compare_Safety_Factor_Record(&a, &b), 0);
  // The last of the twelve factors counts too.
  b = a;
  b.gamma_Mu = 1.32;
  EXPECT_EQ(Compare_Safety_Factor_Record(&a, &b), 0);
  b = a;
  // The factors are identical here, so the flag alone makes the records differ.
  b.Standardised = !a.Standardised;
  EXPECT_EQ(Compare_Safety_Factor_Record(&a, &b), 0);
  EXPECT_EQ(Compare_Safety_Factor_Record(&a, nullptr), 0);
  // Two missing records are not equal either; the result 1 needs two real records.
  EXPECT_EQ(Compare_Safety_Factor_Record(nullptr, nullptr), 0);
}

TEST(SafetyFactorCompare, ServiceabilityAndFireFactorsOfTheAnnex) {
  NAD_EC3_Record *record = Get_NAD_EC3_Record();
  // The test writes into the shared annex record itself, without the fixture's reset, so the old
  // values are kept and put back at the end. The checks in between use EXPECT and not ASSERT: a
  // failing ASSERT would return early and leave 1.05 and 1.15 behind for other tests.
  const double ser = record->ec3_8.gamma_M_ser, fi = record->ec3_1.gamma_M_fi;
  record->ec3_8.gamma_M_ser = 1.05;
  record->ec3_1.gamma_M_fi = 1.15;
  // The getters have to show the values just written, so they read the record at the time of the
  // call.
  EXPECT_EQ(Get_NAD_gamma_M_ser(), 1.05);
  EXPECT_EQ(Get_NAD_gamma_M_fi(), 1.15);
  record->ec3_8.gamma_M_ser = ser;
  record->ec3_1.gamma_M_fi = fi;
}

} // namespace
