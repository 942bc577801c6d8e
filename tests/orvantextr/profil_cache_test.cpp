// The cache of rolled profiles over small PROFIL files written here: hits by
// normalised name, misses, no replacement of a cached answer, growth, ids,
// clearing, and the by-reference variants.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"

namespace {

// Sorted records: blank-padded name, values first + i, code.
std::string Profil_Bytes(const std::vector<std::pair<std::string, float>> &entries) {
  std::string bytes;
  for (const auto &e : entries) {
    std::string record(160, ' ');
    memcpy(&record[0], e.first.data(), e.first.size());
    for (int i = 0; i < 35; i++) {
      float v = e.second + static_cast<float>(i);
      memcpy(&record[16 + 4 * i], &v, 4); // little-endian host
    }
    bytes += record;
  }
  return bytes;
}

class ProfilCache : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_Profile_Catalogue_State();
    Clear_Profil_Cache();
    Clear_Cached_Profiles();
    Write({{"HEA200", 19.0f}, {"IPE200", 20.0f}, {"IPE300", 30.0f}, {"L100X10", 10.0f}});
  }
  void TearDown() override {
    Clear_Cached_Profiles();
    Clear_Profil_Cache();
    Reset_Profile_Catalogue_State();
  }
  void Write(const std::vector<std::pair<std::string, float>> &entries) {
    ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), Profil_Bytes(entries)));
  }
  Temp_Dir dir;
  Scoped_Env data{"DATA", dir.path().c_str()};
  Scoped_Env exec{"EXEC", dir.path().c_str()}; // no profile manager there
};

TEST_F(ProfilCache, HitsByTrimmedNameAndMissesLeaveItAlone) {
  EXPECT_EQ(Register_Cached_Profile(" IPE300 "), 0x20001);
  EXPECT_EQ(Register_Cached_Profile("IPE300"), 0x20001);
  // The file search ignores case, the cache does not: a second entry.
  EXPECT_EQ(Register_Cached_Profile("ipe300"), 0x20002);
  EXPECT_EQ(Register_Cached_Profile("HEB999"), 0);
  EXPECT_EQ(Register_Cached_Profile(""), 0);
  EXPECT_EQ(Count_Cached_Profiles(), 2);

  float values[40];
  for (float &v : values) v = 99.0f;
  int32_t family = -1;
  EXPECT_EQ(Get_Cached_Profile_By_Name("\tIPE300", values, 40, &family), 0x20001);
  EXPECT_EQ(values[0], 30.0f);
  EXPECT_EQ(values[34], 64.0f);
  for (int i = 35; i < 40; i++) EXPECT_EQ(values[i], 0.0f) << i;
  EXPECT_EQ(family, PROFIL_FAMILY_I);

  // n below 35 copies only n values; null outs are allowed.
  for (float &v : values) v = 99.0f;
  EXPECT_EQ(Get_Cached_Profile_By_Name("IPE300", values, 2, nullptr), 0x20001);
  EXPECT_EQ(values[1], 31.0f);
  EXPECT_EQ(values[2], 99.0f);
  EXPECT_EQ(Get_Cached_Profile_By_Name("IPE300", nullptr, 40, nullptr), 0x20001);

  // Misses: an uncached name or id gives 0 and touches no out.
  family = -1;
  EXPECT_EQ(Get_Cached_Profile_By_Name("IPE200", values, 40, &family), 0);
  EXPECT_EQ(Get_Cached_Profile_By_Id(0x20000, nullptr, 0, values, 40, &family), 0);
  EXPECT_EQ(Get_Cached_Profile_By_Id(0x20003, nullptr, 0, values, 40, &family), 0);
  EXPECT_EQ(family, -1);
  EXPECT_EQ(values[2], 99.0f);

  char name[8] = "xxxxxxx";
  EXPECT_EQ(Get_Cached_Profile_By_Id(0x20002, name, sizeof(name), values, 1, &family), 0x20002);
  EXPECT_STREQ(name, "ipe300");
  EXPECT_EQ(values[0], 30.0f);
  EXPECT_EQ(Get_Cached_Profile_By_Id(0x20001, name, 4, nullptr, 0, nullptr), 0x20001);
  EXPECT_STREQ(name, "IPE");
}

TEST_F(ProfilCache, ACachedAnswerIsNotReplacedWhenTheFileChanges) {
  ASSERT_EQ(Register_Cached_Profile("IPE200"), 0x20001);
  Write({{"IPE200", 50.0f}});
  Clear_Profil_Cache();
  EXPECT_EQ(Register_Cached_Profile("IPE200"), 0x20001);
  float values[35];
  ASSERT_EQ(Get_Cached_Profile_By_Name("IPE200", values, 35, nullptr), 0x20001);
  EXPECT_EQ(values[0], 20.0f);
  // The file gone: cached names still answer, others are unknown.
  remove(dir.file("PROFIL").c_str());
  Clear_Profil_Cache();
  EXPECT_EQ(Register_Cached_Profile("IPE200"), 0x20001);
  EXPECT_EQ(Register_Cached_Profile("HEA200"), 0);
}

TEST_F(ProfilCache, GrowsByTenKeepsIdsInOrderAndClears) {
  std::vector<std::pair<std::string, float>> entries;
  for (int k = 10; k < 22; k++) entries.push_back({"UPN" + std::to_string(k), 100.0f * k});
  Write(entries);
  EXPECT_EQ(Cached_Profiles_Capacity(), 0);
  for (int k = 0; k < 12; k++) {
    EXPECT_EQ(Register_Cached_Profile(entries[k].first.c_str()), 0x20001 + k);
    EXPECT_EQ(Cached_Profiles_Capacity(), k < 10 ? 10 : 20) << k;
  }
  // The entries before the growth came through it.
  float values[35];
  int32_t family = 0;
  char name[36];
  EXPECT_EQ(Get_Cached_Profile_By_Id(0x20001, name, sizeof(name), values, 35, &family), 0x20001);
  EXPECT_STREQ(name, "UPN10");
  EXPECT_EQ(values[0], 1000.0f);
  EXPECT_EQ(family, PROFIL_FAMILY_U);
  EXPECT_EQ(Get_Cached_Profile_By_Id(0x2000B, name, sizeof(name), values, 35, nullptr), 0x2000B);
  EXPECT_STREQ(name, "UPN20");
  EXPECT_EQ(values[1], 2001.0f);

  Clear_Cached_Profiles();
  EXPECT_EQ(Count_Cached_Profiles(), 0);
  EXPECT_EQ(Cached_Profiles_Capacity(), 0);
  EXPECT_EQ(Get_Cached_Profile_By_Name("UPN10", values, 35, nullptr), 0);
  EXPECT_EQ(Register_Cached_Profile("UPN21"), 0x20001);
}

TEST_F(ProfilCache, NegatedFileSearch) {
  FILE *file = fopen(dir.file("PROFIL").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  float values[35];
  char code[5];
  char known[] = "IPE200", unknown[] = "IPE220";
  EXPECT_EQ(Profil_File_Lacks_Name(known, file, 4, values, code), 0);
  EXPECT_EQ(values[0], 20.0f);
  EXPECT_EQ(Profil_File_Lacks_Name(unknown, file, 4, values, code), 1);
  EXPECT_STREQ(code, "ERR");
  fclose(file);
}

TEST_F(ProfilCache, ByReferenceVariantsTakeTextFields) {
  const char field[] = "IPE300  HEA200"; // a field of 8, another of 6
  int32_t length = 8, result = -7;
  Register_Cached_Profile_F(&result, field, &length);
  EXPECT_EQ(result, 0x20001);
  length = 6;
  Register_Cached_Profile_F(&result, field + 8, &length);
  EXPECT_EQ(result, 0x20002);
  length = 4; // "IPE3" is not a profile
  Register_Cached_Profile_F(&result, field, &length);
  EXPECT_EQ(result, 0);

  float values[36];
  int32_t n = 36, family = 0;
  length = 8;
  Get_Cached_Profile_By_Name_F(&result, values, &n, &family, field, &length);
  EXPECT_EQ(result, 0x20001);
  EXPECT_EQ(values[34], 64.0f);
  EXPECT_EQ(values[35], 0.0f);
  EXPECT_EQ(family, PROFIL_FAMILY_I);

  // The name comes back blank-padded to the field, or cut to it.
  char out[12];
  memset(out, '#', sizeof(out));
  int32_t id = 0x20002;
  length = 10;
  Get_Cached_Profile_By_Id_F(&result, &id, values, &n, &family, out, &length);
  EXPECT_EQ(result, 0x20002);
  EXPECT_EQ(std::string(out, 12), "HEA200    ##");
  EXPECT_EQ(values[0], 19.0f);
  memset(out, '#', sizeof(out));
  length = 3;
  Get_Cached_Profile_By_Id_F(&result, &id, values, &n, &family, out, &length);
  EXPECT_EQ(std::string(out, 12), "HEA#########");
  id = 0x20005;
  Get_Cached_Profile_By_Id_F(&result, &id, values, &n, &family, out, &length);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::string(out, 12), "HEA#########");

  // Without the profile manager PROFIL is not asked, though it holds the name.
  values[0] = 5.0f;
  length = 6;
  Get_Profil_Record_F(&result, values, "IPE200", &length);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(values[0], 5.0f);
}

// With the profile manager the catalogue answers; an unknown name keeps the
// values as they were.
TEST(ProfilCacheCatalogue, RecordThroughTheProfileManager) {
  Temp_Dir exec_dir;
  ASSERT_TRUE(Write_File_Bytes(exec_dir.file("Kurlo.exe"), "x"));
  chmod(exec_dir.file("Kurlo.exe").c_str(), 0755);
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Scoped_Env exec("EXEC", exec_dir.path().c_str());
  int32_t saved_extended = DWQB_Model_State.extended_mode;
  Reset_Profile_Catalogue_State();
  Clear_Profil_Cache();
  Enable_Profile_Catalogue();
  ASSERT_EQ(Is_Profile_Manager_Installed(), 1);
  float values[35];
  for (float &v : values) v = -1.0f;
  int32_t result = 0, length = 6;
  Get_Profil_Record_F(&result, values, "IPE300", &length);
  EXPECT_EQ(result, PROFIL_FROM_CATALOGUE);
  EXPECT_FLOAT_EQ(values[0], 30.0f); // h and b in cm
  EXPECT_FLOAT_EQ(values[1], 15.0f);
  values[0] = 5.0f;
  length = 5;
  Get_Profil_Record_F(&result, values, "IPE30", &length);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(values[0], 5.0f);
  Clear_Profil_Cache();
  Reset_Profile_Catalogue_State();
  Set_DWQB_Extended_Mode(saved_extended);
}

} // namespace
