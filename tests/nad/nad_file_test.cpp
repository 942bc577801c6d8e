// National-annex set files: writing and reading back, missing and damaged
// blocks, and the one-time conversion of the legacy list.
#include <cstring>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_file.h"
#include "nad/nad_legacy.h"
#include "nad/nad_sets.h"

namespace {

// Standard values of every record a set file carries; header code -1.
void Init_Standard_Set(NAD_Set *set) {
  // Zeroes the padding and the parts not set below, such as ec1. The tests that compare whole
  // records with memcmp depend on this.
  memset(set, 0, sizeof *set);
  // No test file carries this code, so finding -1 afterwards shows that the header was not read.
  set->header.code = -1;
  Init_NAD_EC0_Standard(&set->ec0);
  Init_NAD_EC2_Standard(&set->ec2);
  Init_NAD_EC3_Standard(&set->ec3);
  Init_NAD_EC5_Standard(&set->ec5);
  Init_NAD_EC6_Standard(&set->ec6);
  Init_NAD_EC9_Standard(&set->ec9);
}

// Writes through a temporary stream and returns the exact bytes, so tests can look at the format,
// cut it or reorder it.
std::string Set_File_Text(const NAD_Set *set) {
  FILE *stream = tmpfile();
  Write_NAD_File(stream, set);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

// Reads a set file given as text into set (which the caller prepared).
int Read_Text(const std::string &text, NAD_Set *set) {
  // The set has to be initialised before the call, because blocks absent from the text leave their
  // records as they are. The result is that of Read_NAD_File, 1 or 0.
  FILE *file = tmpfile();
  fwrite(text.data(), 1, text.size(), file);
  rewind(file);
  int result = Read_NAD_File(file, set);
  fclose(file);
  return result;
}

// A set that differs from the standard values in every block.
void Init_Test_Set(NAD_Set *set) {
  Init_Standard_Set(set);
  set->header.code = 7;
  strcpy(set->header.name, "Testland");
  set->header.variant = 0;
  // Each changed value is off its standard, for example L_e0_plastic[4] is 120 instead of 100 and
  // C is 1.3 instead of 1.2. A block skipped by the reader therefore cannot pass for one that was
  // read.
  set->ec0.value[0] = 1.40;                    // gamma_G,sup persistent
  set->ec0.value[NAD_EC0_BUILDING_PSI] = 0.65; // psi0 of category A
  set->ec2.gamma_c[NAD_EC2_PERSISTENT] = 1.45;
  set->ec2.alpha_cc = 0.85;
  set->ec3.ec3_1.gamma_M1 = 1.1;
  set->ec3.ec3_1.L_e0_plastic[4] = 120;
  set->ec3.ec3_8.gamma_Mu = 1.2;
  set->ec5.gamma_M_solid = 1.25;
  set->ec5.k_def[2] = 2.5;
  set->ec6.gamma_M_persistent = 1.7;
  set->ec9.gamma_M1 = 1.2;
  set->ec9.C = 1.3;
}

// Checks against literal numbers, so it also notices when a value was lost before writing, which a
// comparison of two sets would miss. The variant is left out because the load tests write a
// different one.
void Expect_Test_Set_Values(const NAD_Set &set) {
  EXPECT_EQ(set.header.code, 7);
  EXPECT_STREQ(set.header.name, "Testland");
  EXPECT_DOUBLE_EQ(set.ec0.value[0], 1.40);
  EXPECT_DOUBLE_EQ(set.ec0.value[NAD_EC0_BUILDING_PSI], 0.65);
  EXPECT_DOUBLE_EQ(set.ec2.gamma_c[NAD_EC2_PERSISTENT], 1.45);
  EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.L_e0_plastic[4], 120);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_8.gamma_Mu, 1.2);
  EXPECT_DOUBLE_EQ(set.ec5.gamma_M_solid, 1.25);
  EXPECT_DOUBLE_EQ(set.ec5.k_def[2], 2.5);
  EXPECT_DOUBLE_EQ(set.ec6.gamma_M_persistent, 1.7);
  EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.2);
  EXPECT_DOUBLE_EQ(set.ec9.C, 1.3);
}

// Each comparison returns 0 for equal records. The header and ec1 are not covered here; ec1 has no
// block in the file.
void Expect_Records_Equal(const NAD_Set &a, const NAD_Set &b) {
  EXPECT_EQ(Compare_NAD_EC0_Record(&a.ec0, &b.ec0), 0);
  EXPECT_EQ(Compare_NAD_EC2_Record(&a.ec2, &b.ec2), 0);
  EXPECT_EQ(Compare_NAD_EC3_Record(&a.ec3, &b.ec3), 0);
  EXPECT_EQ(Compare_NAD_EC5_Record(&a.ec5, &b.ec5), 0);
  EXPECT_EQ(Compare_NAD_EC6_Record(&a.ec6, &b.ec6), 0);
  EXPECT_EQ(Compare_NAD_EC9_Record(&a.ec9, &b.ec9), 0);
}

// Holds a set to write and a standard set to read into. After a read, any test value found in the
// second one must have come from the text.
class NadFile : public ::testing::Test {
protected:
  NAD_Set written;
  NAD_Set read;
  void SetUp() override {
    Init_Test_Set(&written);
    Init_Standard_Set(&read);
  }
};

TEST_F(NadFile, WritesHeaderAndBlocksInOrder) {
  std::string text = Set_File_Text(&written);
  // The header is the version line, an empty line and then the code 7, the name between its two
  // marker bytes and the variant 0.
  const std::string head = "NAD/Version 1\n\n 7 \xAETestland\xAF 0\n\n\n#EC0\n";
  EXPECT_EQ(text.substr(0, head.size()), head) << Show_Bytes(text.substr(0, head.size()));
  const char *tags[] = {"\n\n#EC0\n", "\n\n#EC2\n", "\n\n#EC3\n",
                        "\n\n#EC5\n", "\n\n#EC6\n", "\n\n#EC9\n"};
  size_t previous = 0;
  for (const char *tag : tags) {
    size_t at = text.find(tag);
    ASSERT_NE(at, std::string::npos) << tag;
    // Each tag must be found further on than the one before. Adding 1 keeps the position above the
    // starting value 0 even for a match at the very beginning.
    EXPECT_GT(at + 1, previous) << tag;
    previous = at + 1;
  }
  // The EN 1993 block opens with the heading of its first part, directly behind the tag.
  EXPECT_NE(text.find("\n\n#EC3\n EC3-1 Parameter\n"), std::string::npos);
}

TEST_F(NadFile, AllBlocksReadBackEqual) {
  // The read must succeed before the values are looked at, hence the assertion that ends the test.
  ASSERT_EQ(Read_Text(Set_File_Text(&written), &read), 1);
  Expect_Test_Set_Values(read);
  Expect_Records_Equal(written, read);
}

TEST_F(NadFile, BlockOrderDoesNotMatter) {
  // Reverse the six blocks: #EC9 first, #EC0 last.
  std::string text = Set_File_Text(&written);
  size_t first = text.find("\n\n#EC0\n");
  std::string head = text.substr(0, first);
  std::string blocks[6];
  size_t at = first;
  for (int i = 0; i < 6; i++) {
    // Searching from at + 1 skips the tag of the current block and finds the next one; the sixth
    // block runs to the end of the text. Each slice keeps its own leading newlines and tag.
    size_t next = i < 5 ? text.find("\n\n#EC", at + 1) : text.size();
    blocks[i] = text.substr(at, next - at);
    at = next;
  }
  std::string reversed = head;
  for (int i = 5; i >= 0; i--) reversed += blocks[i] + "\n";
  // Confirms that the text really was turned round, so that the read below tests what it claims
  // to.
  ASSERT_LT(reversed.find("#EC9"), reversed.find("#EC0"));
  ASSERT_EQ(Read_Text(reversed, &read), 1);
  Expect_Test_Set_Values(read);
  Expect_Records_Equal(written, read);
}

TEST_F(NadFile, OnlyEn1993BlockKeepsStandardValuesElsewhere) {
  // The 5 opens the EN 1993-1-1 values as their version, followed by gamma_M0 = 1.05 and gamma_M1
  // = 1.15. The ten lengths close that part, and the last of them, 110, ends up in
  // L_e0_plastic[4]. The second part starts with its own version, 2.
  const std::string file = "NAD/Version 1\n\n 5 \xAE"
                           "Nur Stahl\xAF 0\n\n\n#EC3\n"
                           " EC3-1 Parameter\n 5 1.05 1.15 1.30 1.0 1.0 1.15 1 1.1\n"
                           " 0.3 0.8 1 0.9 0 0.95\n"
                           " 360 310 260 210 160 310 260 210 160 110\n"
                           " EC3-8 Parameter\n 2 1.30 1.05 1.0 1.0 1.15 1.15\n 2 1.0\n";
  ASSERT_EQ(Read_Text(file, &read), 1);
  EXPECT_EQ(read.header.code, 5);
  EXPECT_STREQ(read.header.name, "Nur Stahl");
  const NAD_EC3_1_Record &s1 = read.ec3.ec3_1;
  EXPECT_EQ(s1.version, 5);
  EXPECT_DOUBLE_EQ(s1.gamma_M0, 1.05);
  EXPECT_DOUBLE_EQ(s1.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(s1.gamma_M2_acc, 1.15);
  EXPECT_EQ(s1.f_modifies_chi_LT, 1);
  EXPECT_DOUBLE_EQ(s1.lambda_LT0, 0.3);
  EXPECT_EQ(s1.kc_from_table, 0);
  EXPECT_DOUBLE_EQ(s1.L_e0_plastic[4], 110);
  // Version 2 of the EN 1993-1-8 values: the fatigue factors and the later
  // ones keep their standard values.
  const NAD_EC3_8_Record &s8 = read.ec3.ec3_8;
  EXPECT_EQ(s8.version, 2);
  EXPECT_DOUBLE_EQ(s8.gamma_M3, 1.30);
  EXPECT_EQ(s8.shear_lag_note, 2);
  EXPECT_DOUBLE_EQ(s8.eta, 1.0);
  // Neither 1.35 nor the 1.1 of gamma_Mu occurs among the numbers of the second part, so both must
  // come from the initialisation.
  EXPECT_DOUBLE_EQ(s8.gamma_Mf_sl_high, 1.35);
  EXPECT_DOUBLE_EQ(s8.gamma_Mu, 1.1);

  NAD_Set standard;
  Init_Standard_Set(&standard);
  // A byte comparison is stricter than the Compare functions, which allow a tolerance and skip
  // some fields. It works because both sets were zeroed before they were filled.
  EXPECT_EQ(memcmp(&read.ec0, &standard.ec0, sizeof read.ec0), 0);
  EXPECT_EQ(memcmp(&read.ec2, &standard.ec2, sizeof read.ec2), 0);
  EXPECT_EQ(memcmp(&read.ec5, &standard.ec5, sizeof read.ec5), 0);
  EXPECT_EQ(memcmp(&read.ec6, &standard.ec6, sizeof read.ec6), 0);
  EXPECT_EQ(memcmp(&read.ec9, &standard.ec9, sizeof read.ec9), 0);
  // Literal numbers as well, since the byte comparison alone would also pass if both sets were
  // wrong in the same way.
  EXPECT_DOUBLE_EQ(read.ec2.gamma_c[NAD_EC2_PERSISTENT], 1.5);
  EXPECT_DOUBLE_EQ(read.ec9.gamma_M1, 1.1);
}

TEST_F(NadFile, VersionLineDecidesWhetherTheFileIsRead) {
  struct Case {
    const char *text;
    int expected;
  };
  // The result depends on the version line alone: the last case has a header but no block and
  // still gives 1, while a block without that line gives 0.
  const Case cases[] = {
      {"", 0},                                // empty file
      {"NAD/Version", 0},                     // cut inside the version line
      {"NAD-Datei 1\n\n 3 \xAEX\xAF 0\n", 0}, // no version line
      {"#EC3\n EC3-1 Parameter\n 0 1.2 1.2 1.2\n", 0},
      {"NAD/Version 2\n\n 3 \xAEX\xAF 0\n", 1}, // any number is accepted
  };
  for (const Case &c : cases) {
    // A fresh set for each case, so nothing read by an earlier one can hide a failure.
    NAD_Set set;
    Init_Standard_Set(&set);
    EXPECT_EQ(Read_Text(c.text, &set), c.expected) << Show_Bytes(c.text);
    if (c.expected == 0) {
      // Nothing else is read.
      EXPECT_EQ(set.header.code, -1);
      // The case that starts with the block tag offers 1.2 for its factors; 1.0 shows that they
      // were not used.
      EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M0, 1.0);
    }
  }
}

TEST_F(NadFile, TruncatedBlockKeepsStandardValuesForTheRest) {
  // Cut the file inside the EN 1993-1-1 values, behind gamma_M1.
  std::string text = Set_File_Text(&written);
  size_t at = text.find(" EC3-1 Parameter\n");
  ASSERT_NE(at, std::string::npos);
  // Position of the first character behind the heading line. The text is kept up to there and
  // continued with version 5, gamma_M0 and gamma_M1, then it stops without a line end.
  size_t line = text.find('\n', at) + 1;
  std::string cut = text.substr(0, line) + " 5 1.000000 1.100000";
  // A cut file still gives 1, so the result does not tell the caller whether the blocks were
  // complete.
  ASSERT_EQ(Read_Text(cut, &read), 1);
  // Blocks before the cut are complete.
  EXPECT_DOUBLE_EQ(read.ec0.value[0], 1.40);
  EXPECT_DOUBLE_EQ(read.ec2.gamma_c[NAD_EC2_PERSISTENT], 1.45);
  // The EN 1993 block keeps what it read and the standard values after it.
  EXPECT_DOUBLE_EQ(read.ec3.ec3_1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(read.ec3.ec3_1.gamma_M2, 1.25);
  // The set was written with 120 here and with 1.2 for gamma_Mu below; the standard values show
  // that nothing was taken from behind the cut.
  EXPECT_DOUBLE_EQ(read.ec3.ec3_1.L_e0_plastic[4], 100);
  EXPECT_DOUBLE_EQ(read.ec3.ec3_8.gamma_Mu, 1.1);
  // The missing blocks hold the standard values.
  EXPECT_DOUBLE_EQ(read.ec5.gamma_M_solid, 1.3);
  EXPECT_DOUBLE_EQ(read.ec6.gamma_M_persistent, 1.5);
  EXPECT_DOUBLE_EQ(read.ec9.C, 1.2);
}

// Points both variables at one temporary folder: numbered user sets lie in NADS below DRAM, named
// built-in sets in NAD below DATA. The folder is declared first because the variables take its
// path, and it is destroyed last.
class NadFileLoad : public ::testing::Test {
protected:
  Temp_Dir dir;
  Scoped_Env dram{"DRAM", dir.path().c_str()};
  Scoped_Env data{"DATA", dir.path().c_str()};
  NAD_Set set;
  void SetUp() override {
    mkdir(dir.file("NADS").c_str(), 0777);
    mkdir(dir.file("NAD").c_str(), 0777);
    Init_Standard_Set(&set);
  }
};

TEST_F(NadFileLoad, UserSetGetsLocalFlagAndVariantWord) {
  NAD_Set written;
  Init_Test_Set(&written);
  // Only the header gets the 3. Finding it in the records below shows that loading hands the
  // header's variant on to each of them.
  written.header.variant = 3;
  ASSERT_TRUE(Write_File_Bytes(dir.file("NADS/2.NAD"), Set_File_Text(&written)));
  // A number with a null name selects the user file NADS/2.NAD; number 0 with a name selects a
  // built-in set.
  ASSERT_EQ(Load_NAD_File(2, nullptr, &set), 1);
  Expect_Test_Set_Values(set);
  EXPECT_EQ(set.header.local, 1);
  EXPECT_EQ(set.header.variant, 3);
  EXPECT_EQ(set.ec2.variant, 3);
  EXPECT_EQ(set.ec3.variant, 3);
  EXPECT_EQ(set.ec5.variant, 3);
  EXPECT_EQ(set.ec6.variant, 3);
  EXPECT_EQ(set.ec9.variant, 3);
  // The selector is 2 for a user set and 1 for a built-in one.
  EXPECT_EQ(set.ec1.selector, 2);
}

TEST_F(NadFileLoad, BuiltInSetByNameFromDataFolder) {
  NAD_Set written;
  Init_Test_Set(&written);
  ASSERT_TRUE(Write_File_Bytes(dir.file("NAD/Deutschland.NAD"), Set_File_Text(&written)));
  // Set beforehand, so that the 0 checked below must have been written by the load.
  set.header.local = 1;
  ASSERT_EQ(Load_NAD_File(0, "Deutschland", &set), 1);
  Expect_Test_Set_Values(set);
  EXPECT_EQ(set.header.local, 0);
  EXPECT_EQ(set.ec1.selector, 1);
}

TEST_F(NadFileLoad, MissingFileOrVariableLeavesTheSet) {
  EXPECT_EQ(Load_NAD_File(1, nullptr, &set), 0);
  EXPECT_EQ(Load_NAD_File(0, "Standard", &set), 0);
  // A file that exists but lacks the version line fails in the same way as one that is absent.
  ASSERT_TRUE(Write_File_Bytes(dir.file("NADS/1.NAD"), "kein Satz\n"));
  EXPECT_EQ(Load_NAD_File(1, nullptr, &set), 0);
  {
    // Hides both variables up to the end of this block, then the fixture's values apply again.
    Scoped_Env no_dram("DRAM", nullptr);
    Scoped_Env no_data("DATA", nullptr);
    // This file is valid and in the right place, so the failed load by name below is due to the
    // missing variable alone. Its code 19 would show in the header if it were read.
    ASSERT_TRUE(
        Write_File_Bytes(dir.file("NAD/Standard.NAD"), "NAD/Version 1\n\n 19 \xAES\xAF 0\n"));
    EXPECT_EQ(Load_NAD_File(1, nullptr, &set), 0);
    EXPECT_EQ(Load_NAD_File(0, "Standard", &set), 0);
  }
  // Checked after all five failed loads: none of them may have touched the header.
  EXPECT_EQ(set.header.code, -1);
  EXPECT_EQ(set.header.local, 0);
}

// One entry of the legacy list with the EN 1993 factors gamma_M0 and
// gamma_M1 and the persistent gamma_G,sup of EN 1990.
std::string Legacy_Entry(int code, const char *name, double gamma_M0, double gamma_M1,
                         double gamma_G) {
  char head[128];
  snprintf(head, sizeof head, "#NAD %d \xAE%s\xAF\n", code, name);
  FILE *stream = tmpfile();
  NAD_EC2_Record ec2;
  memset(&ec2, 0, sizeof ec2);
  Init_NAD_EC2_Standard(&ec2);
  Write_NAD_EC2_Record(stream, &ec2);
  NAD_EC3_Record ec3;
  Init_NAD_EC3_Standard(&ec3);
  ec3.ec3_1.gamma_M0 = gamma_M0;
  ec3.ec3_1.gamma_M1 = gamma_M1;
  // The EN 1993 values need this heading line in the list; its number is the variant word, 0 here.
  fprintf(stream, " EC3 Parameter 0\n");
  Write_NAD_EC3_Record(stream, &ec3);
  std::string text = head + Stream_Bytes(stream);
  fclose(stream);
  char ec0[64];
  // A single pair is written, so only the first two load factors come from the list and the others
  // must be filled with standard values.
  snprintf(ec0, sizeof ec0, " Lastfaktoren 0\n %.2f 1.00\n", gamma_G);
  text += ec0;
  return text;
}

// Starts from the standard set, so a file that cannot be opened gives ok = 0 and standard values,
// not undefined ones.
NAD_Set Read_Set_File(const std::string &path, int *ok) {
  NAD_Set set;
  Init_Standard_Set(&set);
  FILE *file = fopen(path.c_str(), "r");
  *ok = file ? Read_NAD_File(file, &set) : 0;
  if (file) fclose(file);
  return set;
}

// Leaves the NADS folder uncreated, because its absence is what starts the conversion.
class NadFileSafeguard : public ::testing::Test {
protected:
  Temp_Dir dir;
  Scoped_Env dram{"DRAM", dir.path().c_str()};
  struct stat info;
  // Uses the shared info buffer, so each call overwrites what an earlier one stored there.
  bool Exists(const char *name) { return stat(dir.file(name).c_str(), &info) == 0; }
};

TEST_F(NadFileSafeguard, LegacyListBecomesNumberedSetFilesOnce) {
  // The line before the first entry must be skipped. The codes 4, 18 and 9 are neither sorted nor
  // consecutive, which shows that the files are numbered by their place in the list.
  std::string list =
      "Alte Liste\n" + Legacy_Entry(4, "Alpha", 1.05, 1.10, 1.40) +
      Legacy_Entry(18, "Deutschland alt mit einem sehr langen Namen", 1.00, 1.10, 1.35) +
      Legacy_Entry(9, "Gamma", 1.00, 1.00, 1.50);
  ASSERT_TRUE(Write_File_Bytes(dir.file("NADs-EC2.DEF"), list));
  // Captures the output to prove that a successful conversion prints nothing.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  struct Expected {
    const char *file;
    int code;
    const char *name;
    double gamma_M0, gamma_M1, gamma_G;
  };
  const Expected expected[] = {
      {"NADS/1.NAD", 4, "Alpha", 1.05, 1.10, 1.40},
      {"NADS/2.NAD", 18, "Deutschland alt mit einem s", 1.00, 1.10, 1.35},
      {"NADS/3.NAD", 9, "Gamma", 1.00, 1.00, 1.50},
  };
  NAD_Set standard;
  Init_Standard_Set(&standard);
  for (const Expected &e : expected) {
    int ok = 0;
    NAD_Set set = Read_Set_File(dir.file(e.file), &ok);
    ASSERT_EQ(ok, 1) << e.file;
    EXPECT_EQ(set.header.code, e.code) << e.file;
    EXPECT_STREQ(set.header.name, e.name);
    EXPECT_EQ(set.header.variant, 0);
    EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M0, e.gamma_M0);
    EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, e.gamma_M1);
    EXPECT_DOUBLE_EQ(set.ec0.value[0], e.gamma_G);
    EXPECT_DOUBLE_EQ(set.ec0.value[1], 1.00);
    // Values the legacy list does not carry are the standard ones.
    EXPECT_DOUBLE_EQ(set.ec0.value[2], 1.50);
    EXPECT_EQ(memcmp(&set.ec6, &standard.ec6, sizeof set.ec6), 0) << e.file;
    EXPECT_EQ(memcmp(&set.ec9, &standard.ec9, sizeof set.ec9), 0) << e.file;
  }
  EXPECT_FALSE(Exists("NADS/4.NAD"));

  // The folder exists now: later changes of the list are ignored.
  ASSERT_EQ(remove(dir.file("NADS/2.NAD").c_str()), 0);
  ASSERT_TRUE(Write_File_Bytes(dir.file("NADs-EC2.DEF"), list + Legacy_Entry(1, "Neu", 1, 1, 1)));
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_FALSE(Exists("NADS/2.NAD"));
  EXPECT_FALSE(Exists("NADS/4.NAD"));
}

TEST_F(NadFileSafeguard, ExistingFolderOrMissingListConvertsNothing) {
  ASSERT_TRUE(Write_File_Bytes(dir.file("NADs-EC2.DEF"), Legacy_Entry(4, "Alpha", 1, 1, 1)));
  // An empty folder is enough to suppress the conversion, even with a list next to it.
  ASSERT_EQ(mkdir(dir.file("NADS").c_str(), 0777), 0);
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_FALSE(Exists("NADS/1.NAD"));

  Temp_Dir empty;
  // Replaces the fixture's variable until the end of the test. Without a list the call still
  // succeeds and creates the folder, but puts no set into it.
  Scoped_Env other("DRAM", empty.path().c_str());
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_TRUE(stat(empty.file("NADS").c_str(), &info) == 0 && S_ISDIR(info.st_mode));
  EXPECT_NE(stat(empty.file("NADS/1.NAD").c_str(), &info), 0);
}

TEST_F(NadFileSafeguard, ErrorsAreReportedOnStandardOutput) {
  {
    // Without the variable the function returns 1 and prints the same number in its message.
    Scoped_Env no_dram("DRAM", nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Safeguard_Proper_Version(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
  }
  // The folder cannot be created inside a missing one.
  Scoped_Env missing("DRAM", dir.file("fehlt").c_str());
  testing::internal::CaptureStdout();
  EXPECT_EQ(Safeguard_Proper_Version(), 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
}

} // namespace
