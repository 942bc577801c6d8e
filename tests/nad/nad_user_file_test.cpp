// User set files and the export of the active set: round trips through the
// readers, deletion, and failed writes that keep the old file.
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_file.h"
#include "nad/nad_sets.h"
#include "nad/nad_user_file.h"
#include "zeklib/zeksave.h"

namespace {

// Edited values in every block; psi1 of category A has three decimals, of
// which the set file keeps two.
void Edit_Set(NAD_Set *set) {
  set->header.code = 7;
  strcpy(set->header.name, "Mein Büro");
  set->header.variant = 0;
  set->ec0.value[0] = 1.40;                         // gamma_G,sup persistent
  set->ec0.value[NAD_EC0_BUILDING_PSI] = 0.65;      // psi0 of category A
  set->ec0.value[NAD_EC0_BUILDING_PSI + 1] = 0.456; // psi1 of category A
  set->ec2.gamma_c[NAD_EC2_PERSISTENT] = 1.45;
  set->ec3.ec3_1.gamma_M1 = 1.1;
  set->ec3.ec3_8.gamma_Mu = 1.2;
  set->ec5.gamma_M_solid = 1.25;
  set->ec6.gamma_M_persistent = 1.7;
  set->ec9.gamma_M1 = 1.2;
}

void Expect_Edited_Values(const NAD_Set &set) {
  EXPECT_EQ(set.header.code, 7);
  EXPECT_STREQ(set.header.name, "Mein Büro");
  EXPECT_DOUBLE_EQ(set.ec0.value[0], 1.40);
  EXPECT_DOUBLE_EQ(set.ec0.value[NAD_EC0_BUILDING_PSI], 0.65);
  EXPECT_DOUBLE_EQ(set.ec0.value[NAD_EC0_BUILDING_PSI + 1], 0.46);
  EXPECT_DOUBLE_EQ(set.ec2.gamma_c[NAD_EC2_PERSISTENT], 1.45);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_8.gamma_Mu, 1.2);
  EXPECT_DOUBLE_EQ(set.ec5.gamma_M_solid, 1.25);
  EXPECT_DOUBLE_EQ(set.ec6.gamma_M_persistent, 1.7);
  EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.2);
}

bool Is_Regular_File(const std::string &path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

class NadUserFile : public ::testing::Test {
protected:
  void SetUp() override {
    mkdir(dram.file("NADS").c_str(), 0700);
    mkdir(data.file("NAD").c_str(), 0700);
    Reset_NAD_Module();
    Reset_NAD_Set_Standard(&set);
    Reset_NAD_Set_Standard(&read);
  }
  void TearDown() override {
    Save_Fault_Point = SAVE_FAULT_NONE;
    Free_NAD_EC1_Tables(&set.ec1);
    Free_NAD_EC1_Tables(&read.ec1);
    Reset_NAD_Module();
  }
  Temp_Dir dram, data, exec;
  Scoped_Env dram_env{"DRAM", dram.path().c_str()};
  Scoped_Env data_env{"DATA", data.path().c_str()};
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  NAD_Set set = {};
  NAD_Set read = {};
  const std::string target = dram.file("NADS/3.NAD");
};

TEST_F(NadUserFile, SavedUserSetLoadsBackAndIsDeleted) {
  Edit_Set(&set);
  ASSERT_EQ(Save_User_NAD_File(3, &set), 0);
  ASSERT_TRUE(Is_Regular_File(target));
  ASSERT_EQ(Load_NAD_File(3, nullptr, &read), 1);
  Expect_Edited_Values(read);
  EXPECT_EQ(read.header.local, 1);

  // Saving again replaces the file.
  set.ec0.value[0] = 1.50;
  ASSERT_EQ(Save_User_NAD_File(3, &set), 0);
  ASSERT_EQ(Load_NAD_File(3, nullptr, &read), 1);
  EXPECT_DOUBLE_EQ(read.ec0.value[0], 1.50);

  EXPECT_EQ(Save_User_NAD_File(3, nullptr), 0);
  EXPECT_FALSE(Is_Regular_File(target));
  EXPECT_EQ(Save_User_NAD_File(3, nullptr), -1); // nothing left to delete
}

TEST_F(NadUserFile, FailedWritesReportMinusOneAndKeepTheOldFile) {
  ASSERT_TRUE(Write_File_Bytes(target, "alter Satz\n"));
  Edit_Set(&set);
  {
    Scoped_Env no_dram("DRAM", nullptr);
    EXPECT_EQ(Save_User_NAD_File(3, &set), -1);
    EXPECT_EQ(Save_User_NAD_File(3, nullptr), -1);
  }
  EXPECT_EQ(Save_User_NAD_File(0, &set), -1);
  EXPECT_EQ(Save_User_NAD_File(-2, &set), -1);
  EXPECT_FALSE(Is_Regular_File(dram.file("NADS/0.NAD")));

  // The disk fails at each step after the contents were written.
  const int faults[] = {SAVE_FAULT_FLUSH, SAVE_FAULT_FSYNC, SAVE_FAULT_CLOSE, SAVE_FAULT_RENAME};
  for (int fault : faults) {
    Save_Fault_Point = fault;
    EXPECT_EQ(Save_User_NAD_File(3, &set), -1) << fault;
    Save_Fault_Point = SAVE_FAULT_NONE;
    EXPECT_EQ(Read_File_Bytes(target), "alter Satz\n") << fault;
  }
  EXPECT_EQ(Folder_Entries(dram.file("NADS")).size(), 1u); // no temporary left

  // A folder at the target is neither replaced nor removed.
  ASSERT_EQ(mkdir(dram.file("NADS/4.NAD").c_str(), 0700), 0);
  EXPECT_EQ(Save_User_NAD_File(4, &set), -1);
  EXPECT_EQ(Save_User_NAD_File(4, nullptr), -1);
  struct stat info;
  EXPECT_TRUE(stat(dram.file("NADS/4.NAD").c_str(), &info) == 0 && S_ISDIR(info.st_mode));

  // A folder that takes no new file (not for root, whom modes do not stop).
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(dram.file("NADS").c_str(), 0500), 0);
    EXPECT_EQ(Save_User_NAD_File(3, &set), -1);
    chmod(dram.file("NADS").c_str(), 0700);
    EXPECT_EQ(Read_File_Bytes(target), "alter Satz\n");
  }
  // Without the folder nothing can be written.
  Temp_Dir bare;
  Scoped_Env other("DRAM", bare.path().c_str());
  EXPECT_EQ(Save_User_NAD_File(3, &set), -1);
}

TEST_F(NadUserFile, LinkAtTheTargetIsReplacedNotFollowed) {
  const std::string outside = data.file("fremd.txt");
  ASSERT_TRUE(Write_File_Bytes(outside, "fremde Datei\n"));
  ASSERT_EQ(symlink(outside.c_str(), target.c_str()), 0);
  Edit_Set(&set);
  ASSERT_EQ(Save_User_NAD_File(3, &set), 0);
  EXPECT_TRUE(Is_Regular_File(target));
  EXPECT_EQ(Read_File_Bytes(outside), "fremde Datei\n");
  ASSERT_EQ(Load_NAD_File(3, nullptr, &read), 1);
  Expect_Edited_Values(read);

  // Deleting removes a link itself, never the file it names.
  unlink(target.c_str());
  ASSERT_EQ(symlink(outside.c_str(), target.c_str()), 0);
  EXPECT_EQ(Save_User_NAD_File(3, nullptr), 0);
  struct stat info;
  EXPECT_NE(lstat(target.c_str(), &info), 0);
  EXPECT_EQ(Read_File_Bytes(outside), "fremde Datei\n");
}

TEST_F(NadUserFile, ExportWritesTheActiveSetBesideTheBase) {
  ASSERT_EQ(Set_Active_NAD("EC-Standardparameter"), 0);
  Edit_Set(&Active_NAD_Set);
  const std::string base = exec.file("Projekt");
  ASSERT_EQ(Export_Active_NAD_File(base.c_str()), 0);
  FILE *file = fopen((base + "_EC2.NAD").c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Read_NAD_File(file, &read), 1);
  fclose(file);
  Expect_Edited_Values(read);
  // The set is written as it stands: nothing was loaded again.
  EXPECT_DOUBLE_EQ(Active_NAD_Set.ec0.value[0], 1.40);
}

TEST_F(NadUserFile, ExportWithoutActiveSetTakesGermany) {
  NAD_Set *german = new NAD_Set();
  Reset_NAD_Set_Standard(german);
  german->header.code = 18;
  strcpy(german->header.name, "Deutschland");
  german->ec6.gamma_M_persistent = 1.6;
  ASSERT_EQ(Save_NAD_File(data.file("NAD/Deutschland.NAD").c_str(), german), 0);
  Free_NAD_EC1_Tables(&german->ec1);
  delete german;

  const std::string base = exec.file("B001");
  ASSERT_EQ(Export_Active_NAD_File(base.c_str()), 0);
  EXPECT_STREQ(Active_NAD_Name, "Deutschland");
  FILE *file = fopen((base + "_EC2.NAD").c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Read_NAD_File(file, &read), 1);
  fclose(file);
  EXPECT_EQ(read.header.code, 18);
  EXPECT_DOUBLE_EQ(read.ec6.gamma_M_persistent, 1.6);
}

TEST_F(NadUserFile, ExportFailuresReportMinusOneAndKeepTheOldFile) {
  ASSERT_EQ(Set_Active_NAD("EC-Standardparameter"), 0);
  const std::string base = exec.file("Projekt");
  const std::string path = base + "_EC2.NAD";
  ASSERT_TRUE(Write_File_Bytes(path, "alter Export\n"));
  Save_Fault_Point = SAVE_FAULT_RENAME;
  EXPECT_EQ(Export_Active_NAD_File(base.c_str()), -1);
  Save_Fault_Point = SAVE_FAULT_NONE;
  EXPECT_EQ(Read_File_Bytes(path), "alter Export\n");

  // A base path of 260 characters is refused before anything is written.
  std::string long_base = exec.path() + "/";
  long_base += std::string(260 - long_base.size(), 'x');
  ASSERT_EQ(long_base.size(), 260u);
  EXPECT_EQ(Export_Active_NAD_File(long_base.c_str()), -1);
  EXPECT_EQ(Export_Active_NAD_File(long_base.substr(0, 259).c_str()), 0);
  EXPECT_EQ(Export_Active_NAD_File(nullptr), -1);

  // A folder at the target, a missing folder.
  ASSERT_EQ(mkdir(exec.file("Ordner_EC2.NAD").c_str(), 0700), 0);
  EXPECT_EQ(Export_Active_NAD_File(exec.file("Ordner").c_str()), -1);
  EXPECT_EQ(Export_Active_NAD_File(exec.file("fehlt/Projekt").c_str()), -1);
}

TEST_F(NadUserFile, JointDataForwardersWriteAndReadTheActiveName) {
  ASSERT_EQ(Set_Active_NAD("EC-Standardparameter"), 0);
  FILE *stream = tmpfile();
  Write_NAD_Tail(stream);
  EXPECT_EQ(Stream_Bytes(stream), "\n\nACTIV_NADNAME\n\xAE"
                                  "EC-Standardparameter\xAF\n");
  fclose(stream);
  // No legacy block in the file: 0, the active set stays.
  stream = tmpfile();
  fputs("POSITION\n 1 2 3\n", stream);
  rewind(stream);
  EXPECT_EQ(Read_ACTIV_NAD_EC2_Block(stream), 0);
  fclose(stream);
  EXPECT_STREQ(Active_NAD_Name, "EC-Standardparameter");
}

} // namespace
