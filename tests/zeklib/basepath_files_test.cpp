/*
 * Runs the base path functions on real files: names are formed as base path plus suffix, then
 * tested, copied, renamed, removed or opened. The base path is state shared by the whole process,
 * so each test that needs one sets its own first. The results do not follow one convention:
 * exists, copy and rename give 1 for success, while removing one file gives 0. The last tests
 * cover the temporary files, which are new files in TEMP handed out through a fixed number of
 * slots.
 */
#include "zeklib/basepath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"

namespace {

// lstat looks at the name itself, so a symbolic link counts as present whatever its target is.
bool Exists(const std::string &path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

TEST(BasePathFiles, NamesUpTo260Characters) {
  Temp_Dir dir;
  std::string base = dir.path() + "/";
  // Pads the base to exactly 250 characters. The folder's own path must not be longer than that,
  // or the unsigned subtraction would wrap round. With it, 10 more characters reach the limit of
  // 260 and 11 exceed it.
  base += std::string(250 - base.size(), 'p');
  ASSERT_EQ(base.size(), 250u);
  Set_Base_Path(base.c_str());
  std::string fits(10, 's'), too_long(11, 's');
  ASSERT_TRUE(Write_File_Bytes(base + fits, "a"));
  ASSERT_NE(Build_Base_Path_Name(fits.c_str()), nullptr);
  EXPECT_EQ(std::string(Build_Base_Path_Name(fits.c_str())), base + fits);
  EXPECT_EQ(Base_Path_File_Exists(fits.c_str()), 1);
  EXPECT_EQ(Build_Base_Path_Name(too_long.c_str()), nullptr);
  EXPECT_EQ(Base_Path_File_Exists(too_long.c_str()), 0);
  // A name that is too long is refused on either side, as source or as target, and the existing
  // file stays where it is.
  EXPECT_EQ(Rename_Base_Path_File(fits.c_str(), too_long.c_str()), 0);
  EXPECT_EQ(Rename_Base_Path_File(too_long.c_str(), fits.c_str()), 0);
  EXPECT_EQ(Copy_Base_Path_File(fits.c_str(), too_long.c_str(), 0), 0);
  // Here 1 is the failure value, as this function gives 0 for success. The pattern version returns
  // a count, so it reports the same failure as -1 to keep it apart from 0 removed files.
  EXPECT_EQ(Remove_Base_Path_File(too_long.c_str()), 1);
  EXPECT_EQ(Remove_Base_Path_Files(too_long.c_str()), -1);
  EXPECT_TRUE(Exists(base + fits));

  Set_Base_Path("");
  // A null suffix counts as empty text. With an empty base the result is an empty name, not the
  // null pointer that stands for a refusal.
  ASSERT_NE(Build_Base_Path_Name(nullptr), nullptr);
  EXPECT_STREQ(Build_Base_Path_Name(nullptr), "");
}

TEST(BasePathFiles, ExistsCopiesRenamesRemoves) {
  Temp_Dir dir;
  Set_Base_Path((dir.path() + "/pos").c_str());
  ASSERT_TRUE(Write_File_Bytes(dir.file("pos.dat"), "data"));
  EXPECT_EQ(Base_Path_File_Exists(".dat"), 1);
  EXPECT_EQ(Base_Path_File_Exists(".bak"), 0);
  EXPECT_EQ(Copy_Base_Path_File(".dat", ".bak", 0), 1);
  EXPECT_EQ(Read_File_Bytes(dir.file("pos.bak")), "data");
  // The flag goes to the copy: a kept target is not replaced.
  ASSERT_TRUE(Write_File_Bytes(dir.file("pos.dat"), "new"));
  EXPECT_EQ(Copy_Base_Path_File(".dat", ".bak", 1), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("pos.bak")), "data");
  // A missing source gives the same 0 as a kept target.
  EXPECT_EQ(Copy_Base_Path_File(".none", ".x", 0), 0);
  EXPECT_EQ(Rename_Base_Path_File(".bak", ".old"), 1);
  EXPECT_FALSE(Exists(dir.file("pos.bak")));
  EXPECT_EQ(Read_File_Bytes(dir.file("pos.old")), "data");
  EXPECT_EQ(Rename_Base_Path_File(".bak", ".old"), 0);
  // The first call removes the file and gives 0; the repeated call below finds nothing and gives
  // 1.
  EXPECT_EQ(Remove_Base_Path_File(".old"), 0);
  EXPECT_FALSE(Exists(dir.file("pos.old")));
  EXPECT_EQ(Remove_Base_Path_File(".old"), 1);
}

// The position's files are read only when they are regular files: a FIFO
// under the name is refused at once, and errno tells it from a missing file
// and from a name that does not fit.
TEST(BasePathFiles, OpensForReadingOnlyARegularFile) {
  Temp_Dir dir;
  Set_Base_Path((dir.path() + "/POS1").c_str());
  ASSERT_TRUE(Write_File_Bytes(dir.file("POS1_01.INP"), " 20\n"));
  // A plain fopen for reading waits on a FIFO until a writer opens it, so without the check for a
  // regular file this test would hang.
  ASSERT_EQ(mkfifo(dir.file("POS1_01.TXT").c_str(), 0600), 0);
  FILE *file = Fopen_Base_Path_Name("_01.INP", "r");
  EXPECT_NE(file, nullptr);
  if (file) fclose(file);
  const struct {
    std::string suffix;
    int error;
  } refused[] = {{"_01.TXT", EINVAL}, {"_01.EXP", ENOENT}, {std::string(300, 's'), ENAMETOOLONG}};
  for (const auto &c : refused) {
    // Shortened so that the suffix of 300 characters does not fill the failure message.
    SCOPED_TRACE(c.suffix.substr(0, 8));
    // Cleared for each case so that a value left by the previous one cannot satisfy the
    // comparison.
    errno = 0;
    EXPECT_EQ(Fopen_Base_Path_Name(c.suffix.c_str(), "r"), nullptr);
    EXPECT_EQ(errno, c.error);
  }
  Set_Base_Path("");
}

// Only the suffix is a pattern; the base path's own wildcards, other
// positions, folders and links stay.
TEST(RemoveBasePathFiles, MatchesTheSuffixOfRegularFilesOnly) {
  Temp_Dir dir;
  // The star belongs to the real file names. Taken as a wildcard, "p*" plus "_*.tmp" would also
  // match pos_1.tmp and p*X_1.tmp, which must survive.
  Set_Base_Path((dir.path() + "/p*").c_str());
  for (const char *name : {"p*_1.tmp", "p*_22.tmp", "p*_1.dat", "pos_1.tmp", "p*X_1.tmp"})
    ASSERT_TRUE(Write_File_Bytes(dir.file(name), "x"));
  ASSERT_EQ(mkdir(dir.file("p*_dir.tmp").c_str(), 0700), 0);
  ASSERT_TRUE(Write_File_Bytes(dir.file("target"), "keep"));
  ASSERT_EQ(symlink(dir.file("target").c_str(), dir.file("p*_link.tmp").c_str()), 0);

  EXPECT_EQ(Remove_Base_Path_Files("_nothing*"), 0);
  // Four names fit the suffix pattern, but p*_dir.tmp is a folder and p*_link.tmp a link, which
  // leaves a count of 2.
  EXPECT_EQ(Remove_Base_Path_Files("_*.tmp"), 2);
  EXPECT_FALSE(Exists(dir.file("p*_1.tmp")));
  EXPECT_FALSE(Exists(dir.file("p*_22.tmp")));
  for (const char *name :
       {"p*_1.dat", "pos_1.tmp", "p*X_1.tmp", "p*_dir.tmp", "p*_link.tmp", "target"})
    EXPECT_TRUE(Exists(dir.file(name))) << name;
  EXPECT_EQ(Read_File_Bytes(dir.file("target")), "keep");
  // A separator in the suffix searches the folder it names.
  ASSERT_EQ(mkdir(dir.file("p*").c_str(), 0700), 0);
  ASSERT_TRUE(Write_File_Bytes(dir.file("p*/a.tmp"), "x"));
  ASSERT_TRUE(Write_File_Bytes(dir.file("p*/b.txt"), "x"));
  // Base and suffix join to "p*\?.tmp": the folder is literally named "p*", and "?" stands for one
  // character, so a.tmp goes and b.txt stays.
  EXPECT_EQ(Remove_Base_Path_Files("\\?.tmp"), 1);
  EXPECT_FALSE(Exists(dir.file("p*/a.tmp")));
  EXPECT_TRUE(Exists(dir.file("p*/b.txt")));
}

TEST(ZekTempFile, NamesAreNewFilesInTemp) {
  Temp_Dir dir;
  Scoped_Env temp("TEMP", dir.path().c_str());
  EXPECT_EQ(Make_Zek_Temp_File_Name(nullptr), nullptr);
  // Room for 260 characters and the terminating null.
  char first[261], second[261];
  ASSERT_NE(Make_Zek_Temp_File_Name(first), nullptr);
  ASSERT_NE(Make_Zek_Temp_File_Name(second), nullptr);
  std::string prefix = dir.path() + "/Zek";
  EXPECT_EQ(std::string(first).compare(0, prefix.size(), prefix), 0) << first;
  EXPECT_STRNE(first, second);
  // The file is kept so that nobody else can take the name.
  struct stat info;
  ASSERT_EQ(lstat(first, &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // This second Scoped_Env hides the first. They are destroyed in reverse order, so the value from
  // before the test comes back in the end.
  Scoped_Env no_temp("TEMP", nullptr);
  EXPECT_EQ(Make_Zek_Temp_File_Name(first), nullptr);
  EXPECT_EQ(Open_Zek_Temp_File("w"), nullptr);
}

TEST(ZekTempFile, FiveSlotsReusedAfterClose) {
  Temp_Dir dir;
  Scoped_Env temp("TEMP", dir.path().c_str());
  FILE *files[ZEK_TEMP_FILE_SLOTS];
  for (FILE *&file : files) {
    file = Open_Zek_Temp_File("w+");
    ASSERT_NE(file, nullptr);
  }
  // Each open slot has one file in the folder. The literal 5 also ties the test to the value of
  // ZEK_TEMP_FILE_SLOTS.
  EXPECT_EQ(Folder_Entries(dir.path()).size(), 5u);
  EXPECT_EQ(Open_Zek_Temp_File("w+"), nullptr);
  fputs("abc", files[2]);
  // Closing also deletes the file, written content included, so the folder drops from 5 entries to
  // 4.
  EXPECT_EQ(Close_Zek_Temp_File(files[2]), 1);
  EXPECT_EQ(Folder_Entries(dir.path()).size(), 4u);
  EXPECT_EQ(Close_Zek_Temp_File(nullptr), 0);
  // The freed slot lies in the middle, so a free one has to be searched for, not taken from the
  // end.
  files[2] = Open_Zek_Temp_File("w+");
  ASSERT_NE(files[2], nullptr);
  // A foreign handle is neither closed nor taken.
  FILE *foreign = tmpfile();
  ASSERT_NE(foreign, nullptr);
  EXPECT_EQ(Close_Zek_Temp_File(foreign), 0);
  // Writing still works because the refused close left the stream alone; the test closes it
  // itself.
  EXPECT_GE(fputs("still open", foreign), 0);
  fclose(foreign);
  for (FILE *file : files) EXPECT_EQ(Close_Zek_Temp_File(file), 1);
  EXPECT_TRUE(Folder_Entries(dir.path()).empty());
}

} // namespace
