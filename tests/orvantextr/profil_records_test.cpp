// Rolled profiles by name from small PROFIL files written here: lookup,
// cache, bisection over sorted files and the shape family of a name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"

namespace {

struct Profil_Entry {
  std::string name; // as stored in the 16-byte field
  float first;      // value 0; value i holds first + i
  std::string code;
};

// One 160-byte record: blank-padded name, 35 little-endian floats, code.
std::string Profil_Record_Bytes(const Profil_Entry &entry) {
  std::string record(160, ' ');
  memcpy(&record[0], entry.name.data(), std::min<size_t>(entry.name.size(), 16));
  for (int i = 0; i < 35; i++) {
    float v = entry.first + static_cast<float>(i);
    uint32_t bits;
    memcpy(&bits, &v, 4);
    for (int b = 0; b < 4; b++)
      record[16 + 4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  memcpy(&record[156], entry.code.data(), std::min<size_t>(entry.code.size(), 4));
  return record;
}

std::string Profil_File_Bytes(const std::vector<Profil_Entry> &entries) {
  std::string bytes;
  for (const Profil_Entry &e : entries) bytes += Profil_Record_Bytes(e);
  return bytes;
}

// n distinct upper-case names of several lengths and prefixes, sorted by bytes.
std::vector<std::string> Sorted_Names(size_t n) {
  const char *prefixes[] = {"HEA", "HEAA", "HEB", "IPE", "IPEA", "L",
                            "QRO", "RRW",  "U",   "UPE", "½IPE"};
  std::set<std::string> names;
  for (int k = 1; names.size() < n; k++)
    for (const char *p : prefixes)
      if (names.size() < n) names.insert(std::string(p) + std::to_string(k * 7));
  return std::vector<std::string>(names.begin(), names.end());
}

class ProfilRecords : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_Profile_Catalogue_State();
    Clear_Profil_Cache();
  }
  void TearDown() override { Clear_Profil_Cache(); }
  void Write(const std::vector<Profil_Entry> &entries, const std::string &tail = "") {
    ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), Profil_File_Bytes(entries) + tail));
  }
  Temp_Dir dir;
  Scoped_Env data{"DATA", dir.path().c_str()};
};

const std::vector<Profil_Entry> kSmall = {{"HEA200", 19.0f, "H1  "},
                                          {"IPE200", 20.0f, "I2  "},
                                          {"IPE300", 30.0f, "I3  "},
                                          {"UPE100", 10.0f, "U1  "}};

TEST_F(ProfilRecords, FindsTrimmedNameWithValuesAndCode) {
  Write(kSmall);
  for (const char *asked : {"IPE300", "  IPE300 \t", "ipe300"}) {
    Clear_Profil_Cache();
    float values[35] = {};
    char code[5] = "xxx";
    EXPECT_EQ(Get_Profil_Record(asked, values, code), 3) << asked;
    EXPECT_EQ(values[0], 30.0f);
    EXPECT_EQ(values[34], 64.0f);
    EXPECT_STREQ(code, "I3  ");
  }
  float values[35];
  char code[5];
  EXPECT_EQ(Get_Profil_Record("HEA200", values, code), 1);
  EXPECT_EQ(Get_Profil_Record("UPE100", values, code), 4);
  EXPECT_EQ(values[1], 11.0f);
}

TEST_F(ProfilRecords, SecondAskIsAnsweredFromTheCacheUntilALookupFails) {
  Write(kSmall);
  float values[35];
  char code[5];
  ASSERT_EQ(Get_Profil_Record("IPE200", values, code), 2);
  remove(dir.file("PROFIL").c_str());
  // The file is gone: only the cache can answer.
  float again[35] = {};
  char again_code[5] = "";
  EXPECT_EQ(Get_Profil_Record(" IPE200 ", again, again_code), 2);
  EXPECT_EQ(again[5], 25.0f);
  EXPECT_STREQ(again_code, "I2  ");
  // Another name needs the file; without it the values stay as they were and
  // the cache is emptied, so the first name is not found any more either.
  float kept[35];
  for (float &v : kept) v = -7.0f;
  char kept_code[5] = "abc";
  EXPECT_EQ(Get_Profil_Record("IPE300", kept, kept_code), 0);
  EXPECT_EQ(kept[0], -7.0f);
  EXPECT_STREQ(kept_code, "abc");
  EXPECT_EQ(Get_Profil_Record("IPE200", kept, kept_code), 0);
}

TEST_F(ProfilRecords, UnknownNameGivesZerosAndErr) {
  Write(kSmall);
  float values[35];
  for (float &v : values) v = 5.0f;
  char code[5] = "abc";
  for (const char *asked : {"IPE250", "AAA", "ZZZ", "IPE", "IPE3000", ""}) {
    EXPECT_EQ(Get_Profil_Record(asked, values, code), 0) << asked;
    EXPECT_STREQ(code, "ERR");
    for (float v : values) EXPECT_EQ(v, 0.0f);
  }
}

// A record whose values are not all finite numbers is not found.
TEST_F(ProfilRecords, RecordWithValuesThatAreNoNumbersIsNotFound) {
  std::string bytes = Profil_File_Bytes(kSmall);
  const struct {
    int record, value; // from 0
    float bits;
  } bad[] = {{1, 10, std::nanf("")}, {2, 34, -INFINITY}};
  for (const auto &b : bad) memcpy(&bytes[160 * b.record + 16 + 4 * b.value], &b.bits, 4);
  ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), bytes));
  for (const char *asked : {"IPE200", "IPE300"}) {
    float values[35];
    for (float &v : values) v = 5.0f;
    char code[5] = "abc";
    EXPECT_EQ(Get_Profil_Record(asked, values, code), 0) << asked;
    EXPECT_STREQ(code, "ERR");
    for (float v : values) EXPECT_EQ(v, 0.0f) << asked;
  }
  float values[35];
  char code[5];
  EXPECT_EQ(Get_Profil_Record("UPE100", values, code), 4);
  EXPECT_EQ(values[34], 44.0f);
}

TEST_F(ProfilRecords, NoDataFolderLeavesValuesAlone) {
  Write(kSmall);
  Scoped_Env unset("DATA", nullptr);
  float values[35] = {3.0f};
  char code[5] = "abc";
  EXPECT_EQ(Get_Profil_Record("IPE300", values, code), 0);
  EXPECT_EQ(values[0], 3.0f);
  EXPECT_STREQ(code, "abc");
}

TEST_F(ProfilRecords, NameCountsAtMostFifteenCharacters) {
  // A full 16-byte name field: only its first 15 characters are the name.
  Write({{"AAAA", 1.0f, "A   "}, {"ABCDEFGHIJKLMNOP", 2.0f, "B   "}, {"ZZ", 3.0f, "Z   "}});
  float values[35];
  char code[5];
  EXPECT_EQ(Get_Profil_Record("ABCDEFGHIJKLMNOP", values, code), 0);
  EXPECT_EQ(Get_Profil_Record("ABCDEFGHIJKLMNOPQRSTUVWXYZ", values, code), 0);
  EXPECT_EQ(Get_Profil_Record("ABCDEFGHIJKLMNO", values, code), 2);
  EXPECT_EQ(values[0], 2.0f);
}

TEST_F(ProfilRecords, SearchCutsTheSoughtNameAtItsFirstBlank) {
  Write(kSmall);
  FILE *file = fopen(dir.file("PROFIL").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  char name[] = "IPE300 extra";
  float values[35];
  char code[5];
  EXPECT_EQ(Search_Profil_File(name, file, 4, values, code), 3);
  EXPECT_STREQ(name, "IPE300");
  fclose(file);
}

// Every name of a sorted file is found, and names between them are not.
void Expect_All_Found(const Temp_Dir &dir, size_t count) {
  std::vector<std::string> names = Sorted_Names(count);
  std::vector<Profil_Entry> entries;
  for (size_t i = 0; i < names.size(); i++)
    entries.push_back({names[i], static_cast<float>(i), "C   "});
  ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), Profil_File_Bytes(entries)));
  FILE *file = fopen(dir.file("PROFIL").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  for (size_t i = 0; i < names.size(); i++) {
    char name[40];
    snprintf(name, sizeof(name), "%s", names[i].c_str());
    float values[35];
    char code[5];
    ASSERT_EQ(Search_Profil_File(name, file, static_cast<int32_t>(count), values, code),
              static_cast<int32_t>(i + 1))
        << names[i] << " of " << count;
    EXPECT_EQ(values[0], static_cast<float>(i));
    // A name just after it (one more character) lies between two records.
    snprintf(name, sizeof(name), "%s0X", names[i].c_str());
    EXPECT_EQ(Search_Profil_File(name, file, static_cast<int32_t>(count), values, code), 0) << name;
  }
  fclose(file);
}

TEST_F(ProfilRecords, BisectionFindsEveryNameOfLargeSortedFiles) {
  Expect_All_Found(dir, 300);
  Expect_All_Found(dir, 2364);
}

TEST_F(ProfilRecords, ShortFileIsSearchedUpToItsLastWholeRecord) {
  // 300 records and half a record: the lookup must not search 2364 records.
  std::vector<std::string> names = Sorted_Names(300);
  std::vector<Profil_Entry> entries;
  for (size_t i = 0; i < names.size(); i++)
    entries.push_back({names[i], static_cast<float>(i), "C   "});
  Write(entries, std::string(80, 'Z'));
  for (size_t i = 0; i < names.size(); i++) {
    float values[35];
    char code[5];
    ASSERT_EQ(Get_Profil_Record(names[i].c_str(), values, code), static_cast<int32_t>(i + 1))
        << names[i];
    EXPECT_EQ(values[0], static_cast<float>(i));
  }
}

TEST(ProfilFamily, FamilyByFirstCharacters) {
  Reset_Profile_Catalogue_State();
  struct Case {
    const char *name;
    int32_t family;
  } cases[] = {
      {"HEA200", 1}, {"IPE300", 1}, {"DIL20", 1},  {"S200", 1},    {"W12X26", 1},
      {"hea100", 1}, {"TPH100", 2}, {"1/2IPE", 2}, {"½IPE300", 2}, {"UPE200", 3},
      {"C150", 3},   {"MSH100", 4}, {"QRO100", 4}, {"qr80", 4},    {"Q100", 0},
      {"RRW100", 4}, {"Rr60", 4},   {"RO48", 7},   {"R100", 7},    {"L100X10", 5},
      {"Z120", 6},   {"FL100", 11}, {"XYZ", 0},    {"", 0},        {" HEA200", 0},
  };
  for (const Case &c : cases) EXPECT_EQ(Get_Profil_Family(c.name), c.family) << c.name;
  EXPECT_EQ(Get_Profil_Family(nullptr), 0);
}

} // namespace

namespace {

// One 200-byte catalogue record: shape index and name length in the head,
// the name unrotated, 39 little-endian floats from byte 44.
std::string Catalogue_Record_Bytes(int shape_index, const std::string &name, const float *values) {
  std::string record(200, '\0');
  record[0] = static_cast<char>(shape_index << 4);
  record[1] = static_cast<char>(name.size());
  memcpy(&record[5], name.data(), name.size());
  for (int i = 0; i < 39; i++) {
    uint32_t bits;
    memcpy(&bits, &values[i], 4);
    for (int b = 0; b < 4; b++)
      record[44 + 4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  return record;
}

class ProfilCatalogue : public ::testing::Test {
protected:
  void SetUp() override {
    saved_extended = DWQB_Model_State.extended_mode;
    Reset_Profile_Catalogue_State();
    Clear_Profil_Cache();
    ASSERT_TRUE(Write_File_Bytes(dir.file("Kurlo.exe"), "x"));
    chmod(dir.file("Kurlo.exe").c_str(), 0755);
    float node[39];
    for (int i = 0; i < 39; i++) node[i] = 100.0f + static_cast<float>(i);
    node[25] = -5.0f; // a constant from 24 on: raised to 0
    node[31] = -1.0f;
    // Shape indices of the record head: 0 'D', 1 'U', 7 'E'.
    std::string bytes = Catalogue_Record_Bytes(1, "HEA200", node) +
                        Catalogue_Record_Bytes(7, "HEB100", node) +
                        Catalogue_Record_Bytes(0, "UB99", node);
    ASSERT_TRUE(Write_File_Bytes(dir.file("ProfilData.bin"), bytes));
    ASSERT_TRUE(
        Write_File_Bytes(dir.file("PROFIL"), Profil_File_Bytes({{"IPE300", 30.0f, "I3  "}})));
    Enable_Profile_Catalogue();
    ASSERT_EQ(Is_Profile_Manager_Installed(), 1);
  }
  void TearDown() override {
    Clear_Profil_Cache();
    Reset_Profile_Catalogue_State();
    Set_DWQB_Extended_Mode(saved_extended);
  }
  int32_t saved_extended = 0;
  Temp_Dir dir;
  Scoped_Env data{"DATA", dir.path().c_str()};
  Scoped_Env exec{"EXEC", dir.path().c_str()};
};

TEST_F(ProfilCatalogue, CatalogueIsTheOnlySourceAndItsValuesAreReordered) {
  float values[35];
  char code[5];
  EXPECT_EQ(Get_Profil_Record("IPE300", values, code), 0);
  EXPECT_STREQ(code, "ERR");
  for (float v : values) EXPECT_EQ(v, 0.0f);

  EXPECT_EQ(Get_Profil_Record(" HEA200 ", values, code), 65536);
  EXPECT_STREQ(code, "0   ");
  float expected[35];
  for (int i = 0; i <= 8; i++) expected[i] = 100.0f + i;
  for (int i = 9; i <= 26; i++) expected[i] = 101.0f + i;
  expected[11] = 11.2f; // node values 12 and 13 are kept in tenths
  expected[12] = 11.3f;
  expected[24] = 0.0f; // node value 25 was negative
  expected[27] = 129.0f;
  expected[28] = 0.0f;
  for (int i = 29; i <= 33; i++) expected[i] = 101.0f + i;
  expected[30] = 0.0f; // node value 31 was negative
  expected[34] = 0.0f;
  for (int i = 0; i < 35; i++) EXPECT_FLOAT_EQ(values[i], expected[i]) << "value " << i;
}

TEST_F(ProfilCatalogue, ShapeLetterDecidesTheFamily) {
  EXPECT_EQ(Get_Profil_Family("HEA200"), 3); // letter U beats the first character
  EXPECT_EQ(Get_Profil_Family("UB99"), 1);   // letter D
  EXPECT_EQ(Get_Profil_Family("HEB100"), 1); // letter E: by the first character
  EXPECT_EQ(Get_Profil_Family("L50X5"), 5);  // not in the catalogue
}

} // namespace
