/*
 * Checks how the base path is stored, cut and split into its directory, and how a suffix is joined
 * to it in memory and when opening files. Set_Base_Path fills state that the other functions read,
 * so it comes first in every test. A stream opened with "w" is finished with Commit_Save_Stream,
 * which puts the new contents in place, while streams for reading and appending are closed with
 * fclose.
 */
#include "zeklib/basepath.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"
#include "zeklib/zeksave.h"

namespace {

// Gives the directory expected for a base path without any separator.
std::string Working_Directory() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? buffer : "";
}

struct Base_Path_Case {
  const char *path;
  const char *directory; // null: the working directory
};

TEST(SetBasePath, DerivesTheDirectory) {
  // Slash and backslash both separate, and the last one decides: "rel/sub\pos" gives "rel/sub". A
  // leading slash is kept as the root, whereas "C:\pos" loses its backslash and gives "C:".
  const Base_Path_Case cases[] = {
      {"C:\\a\\b\\pos", "C:\\a\\b"},
      {"C:pos", "C:"},
      {"pos", nullptr},
      {"/home/user/pos", "/home/user"},
      {"rel/sub\\pos", "rel/sub"},
      {"/pos", "/"},
      {"C:\\pos", "C:"},
  };
  for (const Base_Path_Case &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_STREQ(Set_Base_Path(c.path), c.path);
    EXPECT_STREQ(Get_Base_Path(), c.path);
    EXPECT_EQ(std::string(Get_Base_Path_Directory()),
              c.directory ? std::string(c.directory) : Working_Directory());
  }
}

TEST(SetBasePath, NullStoresTheEmptyText) {
  // Set beforehand so that a directory left over from an earlier path would show.
  Set_Base_Path("C:\\a\\pos");
  EXPECT_STREQ(Set_Base_Path(nullptr), "");
  EXPECT_EQ(std::string(Get_Base_Path_Directory()), Working_Directory());
}

TEST(SetBasePath, CutsTo260CharactersBeforeDerivingTheDirectory) {
  // The only separator after the cut is the leading one.
  std::string path = "/" + std::string(280, 'a') + "/dir/pos";
  // 1 + 280 + 8 characters. The first 260 are the slash and 259 letters, so a directory derived
  // before the cut would be the long folder name and not "/".
  ASSERT_EQ(path.size(), 289u);
  std::string stored = Set_Base_Path(path.c_str());
  EXPECT_EQ(stored, path.substr(0, 260));
  EXPECT_STREQ(Get_Base_Path_Directory(), "/");
}

TEST(MakeBasePathName, RefusesNamesThatWouldBeCut) {
  char buffer[10];
  Set_Base_Path("abcdef");
  // Six plus four characters and the null need 11 bytes, one more than there are. The buffer still
  // gets the terminated beginning; the null result is what tells the caller that it was cut.
  EXPECT_EQ(Make_Base_Path_Name(buffer, "wxyz", sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "abcdefwxy");
  EXPECT_EQ(Make_Base_Path_Name(buffer, "xyz", sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "abcdefxyz");
  EXPECT_EQ(Make_Base_Path_Name(buffer, nullptr, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "abcdef");
  // A base longer than the buffer is cut as well.
  EXPECT_EQ(Make_Base_Path_Name(buffer, "", 4), nullptr);
  EXPECT_STREQ(buffer, "abc");
  // With size 0 there is no room even for the terminating null, so the marker must stay.
  buffer[0] = 'q';
  EXPECT_EQ(Make_Base_Path_Name(buffer, "x", 0), nullptr);
  EXPECT_EQ(buffer[0], 'q');
}

// Writing gives a save stream: the file appears with its whole contents at
// the commit, the old one stays until then.
TEST(FopenBasePathName, OpensBasePlusSuffix) {
  Temp_Dir dir;
  Set_Base_Path((dir.path() + "/pos").c_str());
  ASSERT_TRUE(Write_File_Bytes(dir.file("pos_01.TXT"), "old"));
  FILE *file = Fopen_Base_Path_Name("_01.TXT", "w");
  ASSERT_NE(file, nullptr);
  fputs("x", file);
  fflush(file);
  // The flush has pushed the new text out of the stream's buffer, so the old contents prove that
  // it went somewhere other than the target.
  EXPECT_EQ(Read_File_Bytes(dir.file("pos_01.TXT")), "old");
  EXPECT_EQ(Commit_Save_Stream(file), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("pos_01.TXT")), "x");
  // A backslash of a suffix written the environment's way is a separator.
  ASSERT_EQ(mkdir(dir.file("pos").c_str(), 0700), 0);
  // The base ends in "pos", so this names sub.txt inside the folder "pos" made above.
  file = Fopen_Base_Path_Name("\\sub.txt", "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Commit_Save_Stream(file), 0);
  EXPECT_EQ(access(dir.file("pos/sub.txt").c_str(), F_OK), 0);
  // Reading and appending open the file itself.
  file = Fopen_Base_Path_Name("_01.TXT", "a+");
  ASSERT_NE(file, nullptr);
  fputs("y", file);
  fclose(file);
  file = Fopen_Base_Path_Name("_01.TXT", "r");
  ASSERT_NE(file, nullptr);
  char text[8] = "";
  EXPECT_NE(fgets(text, sizeof text, file), nullptr);
  fclose(file);
  EXPECT_STREQ(text, "xy");
}

TEST(FopenBasePathName, Refuses261Characters) {
  Temp_Dir dir;
  std::string base = dir.path() + "/p";
  Set_Base_Path(base.c_str());
  // Both suffixes are measured against the base so that the whole names have 260 and 261
  // characters.
  std::string fits(260 - base.size(), 'n');
  std::string too_long(261 - base.size(), 'n');
  FILE *file = Fopen_Base_Path_Name(too_long.c_str(), "w");
  EXPECT_EQ(file, nullptr);
  if (file) fclose(file);
  // The refusal has to come before anything is created under the long name.
  EXPECT_NE(access((base + too_long).c_str(), F_OK), 0);
  file = Fopen_Base_Path_Name(fits.c_str(), "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Commit_Save_Stream(file), 0);
  EXPECT_EQ(access((base + fits).c_str(), F_OK), 0);
}

} // namespace
