// Imported sections: numbers in the list, use counts, whether Sektan is
// installed (fake program files under EXEC\Sektan) and its exchange file.
#include "orvantextr/qimport.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "zeklib/basepath.h"

namespace {

// A number is a position, not an id: deleting b moves c from 3 to 2 while a keeps 1, so a number
// kept across a deletion can point to another section.
TEST(QImportList, NumberIsThePositionInTheList) {
  QImport_Section *a = New_QImport_Section();
  QImport_Section *b = New_QImport_Section();
  QImport_Section *c = New_QImport_Section();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(Get_QImport_Section_Number(a), 1);
  EXPECT_EQ(Get_QImport_Section_Number(b), 2);
  EXPECT_EQ(Get_QImport_Section_Number(c), 3);
  Delete_QImport_Section(b);
  EXPECT_EQ(Get_QImport_Section_Number(a), 1);
  EXPECT_EQ(Get_QImport_Section_Number(c), 2);
  // A record that was never put into the list, and none at all.
  QImport_Section outside = {};
  EXPECT_EQ(Get_QImport_Section_Number(&outside), 0);
  EXPECT_EQ(Get_QImport_Section_Number(nullptr), 0);
  Delete_QImport_Section(a);
  Delete_QImport_Section(c);
  // The list belongs to the whole process. Deleting the last record must clear both ends, and the
  // numbers above start at 1 only if earlier tests left the list empty.
  EXPECT_EQ(QImport_First, nullptr);
  EXPECT_EQ(QImport_Last, nullptr);
}

// The second argument is a signed step on a count that starts at 0: 1 + 2 - 1 = 2. The section
// itself comes back, and null passes through as null.
TEST(QImportList, UseCountFollowsReferences) {
  QImport_Section *s = New_QImport_Section();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Add_QImport_Section_Ref(s, 1), s);
  Add_QImport_Section_Ref(s, 2);
  Add_QImport_Section_Ref(s, -1);
  EXPECT_EQ(s->use_count, 2);
  EXPECT_EQ(Add_QImport_Section_Ref(nullptr, 1), nullptr);
  Delete_QImport_Section(s);
}

class QImportSektan : public ::testing::Test {
protected:
  void SetUp() override {
    saved_extended = DWQB_Model_State.extended_mode;
    // Is_Sektan_Available keeps its answer for the process, so it is reset before and after each
    // test; otherwise the result would depend on the test order.
    Reset_QImport_Switches();
    std::filesystem::create_directory(dir.file("Sektan"));
  }
  void TearDown() override {
    Reset_QImport_Switches();
    Set_DWQB_Extended_Mode(saved_extended);
  }
  // The content "x" is enough because only the presence of the file counts.
  void Program(const char *name) {
    ASSERT_TRUE(Write_File_Bytes(dir.file("Sektan") + "/" + name, "x"));
  }
  int32_t saved_extended = 0;
  // Must stay above exec, which is initialised from its path.
  Temp_Dir dir;
  Scoped_Env exec{"EXEC", dir.path().c_str()};
};

TEST_F(QImportSektan, BothProgramFilesAreNeeded) {
  EXPECT_EQ(Is_Sektan_Fasrin_Available(), 0);
  Program("Vexa.EXE");
  EXPECT_EQ(Is_Sektan_Fasrin_Available(), 0);
  Program("Fasrin.exe");
  EXPECT_EQ(Is_Sektan_Fasrin_Available(), 1);
  remove((dir.file("Sektan") + "/Vexa.EXE").c_str());
  EXPECT_EQ(Is_Sektan_Fasrin_Available(), 0);
  Program("Vexa.EXE");
  // Both files are in place again here, so the 0 comes from the missing EXEC alone.
  Scoped_Env unset("EXEC", nullptr);
  EXPECT_EQ(Is_Sektan_Fasrin_Available(), 0);
}

TEST_F(QImportSektan, AvailableOnlyAfterEnableAndAskedOnce) {
  Program("Vexa.EXE");
  Program("Fasrin.exe");
  Set_DWQB_Extended_Mode(0);
  // The programs are there, but the import is not enabled yet. This 0 must not be kept as the
  // answer, or the check after Enable_QImport would fail.
  EXPECT_EQ(Is_Sektan_Available(), 0);
  EXPECT_EQ(Is_QImport_Enabled(), 0);
  Enable_QImport();
  EXPECT_EQ(Is_QImport_Enabled(), 1);
  EXPECT_EQ(DWQB_Model_State.extended_mode, 1);
  EXPECT_EQ(Is_Sektan_Available(), 1);
  // The answer is kept, even when the programs disappear.
  remove((dir.file("Sektan") + "/Fasrin.exe").c_str());
  EXPECT_EQ(Is_Sektan_Available(), 1);
}

TEST_F(QImportSektan, ExchangeFileLiesBesideThePositionFiles) {
  std::string saved = Get_Base_Path();
  Set_Base_Path((dir.path() + "/").c_str());
  ASSERT_TRUE(Write_File_Bytes(dir.file("Sektan.EIN"), "    #Q000001\n"));
  FILE *file = Open_Sektan_EIN_File("r");
  ASSERT_NE(file, nullptr);
  char line[40] = "";
  EXPECT_NE(fgets(line, sizeof(line), file), nullptr);
  EXPECT_STREQ(line, "    #Q000001\n");
  fclose(file);
  // A directory that does not exist gives null when opened for reading.
  Set_Base_Path((dir.path() + "/none/").c_str());
  EXPECT_EQ(Open_Sektan_EIN_File("r"), nullptr);
  Set_Base_Path(saved.c_str());
}

} // namespace
