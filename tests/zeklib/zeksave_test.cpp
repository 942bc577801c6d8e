// Saving a data file through a temporary file: a failure at any step keeps
// the old file as it was and leaves nothing behind.
#include "zeklib/zeksave.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"

namespace {

struct Content {
  std::string text;
  size_t fail_after = std::string::npos; // write this much, then report a failure
};

int Write_Content(FILE *file, void *context) {
  const Content *content = static_cast<const Content *>(context);
  size_t length = content->text.size();
  if (content->fail_after < length) length = content->fail_after;
  fwrite(content->text.data(), 1, length, file);
  return content->fail_after < content->text.size() ? 1 : 0;
}

std::set<std::string> Folder_Entries(const std::string &folder) {
  std::set<std::string> names;
  DIR *dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent *entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(dir);
  return names;
}

mode_t Mode_Of(const std::string &path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

class ZekSave : public testing::Test {
protected:
  void SetUp() override { old_umask_ = umask(022); }
  void TearDown() override {
    Save_Fault_Point = SAVE_FAULT_NONE;
    umask(old_umask_);
  }
  Temp_Dir dir;
  mode_t old_umask_ = 0;
};

TEST_F(ZekSave, NewFileGetsTheContentsAndMode0644) {
  const std::string path = dir.file("pos_01.INP");
  Content content{" 20\n 1 0 1\n"};
  EXPECT_EQ(Save_Data_File(path.c_str(), Write_Content, &content), 0);
  EXPECT_EQ(Read_File_Bytes(path), content.text);
  EXPECT_EQ(Mode_Of(path), 0644u);
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"pos_01.INP"});
}

TEST_F(ZekSave, ReplacedFileKeepsItsMode) {
  for (mode_t mode : {0600u, 0640u, 0664u}) {
    SCOPED_TRACE(mode);
    const std::string path = dir.file("pos_02.INP");
    ASSERT_TRUE(Write_File_Bytes(path, "old contents, longer than the new ones\n"));
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    Content content{"new\n"};
    EXPECT_EQ(Save_Data_File(path.c_str(), Write_Content, &content), 0);
    EXPECT_EQ(Read_File_Bytes(path), "new\n");
    EXPECT_EQ(Mode_Of(path), mode);
    EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"pos_02.INP"});
  }
}

// A failure at every step after the temporary was made: the writer giving
// up half-way, then flush, fsync, close and rename failing as a full disk or
// a vanished folder would make them.
TEST_F(ZekSave, FailureKeepsTheOldFileAndLeavesNoTemporary) {
  const std::string old_bytes = " 20\n 1 0 1 790271\n old joint \xae"
                                "Deutschland\xaf\n";
  const std::string text(20000, 'x'); // more than one stdio buffer
  const struct {
    const char *step;
    int fault;
    size_t fail_after;
  } cases[] = {
      {"writer, nothing written", SAVE_FAULT_NONE, 0},
      {"writer, half written", SAVE_FAULT_NONE, text.size() / 2},
      {"flush", SAVE_FAULT_FLUSH, std::string::npos},
      {"fsync", SAVE_FAULT_FSYNC, std::string::npos},
      {"close", SAVE_FAULT_CLOSE, std::string::npos},
      {"rename", SAVE_FAULT_RENAME, std::string::npos},
  };
  for (const auto &c : cases) {
    for (bool has_old : {true, false}) {
      SCOPED_TRACE(std::string(c.step) + (has_old ? ", old file" : ", new file"));
      const std::string path = dir.file("pos_03.INP");
      unlink(path.c_str());
      if (has_old) {
        ASSERT_TRUE(Write_File_Bytes(path, old_bytes));
      }
      Save_Fault_Point = c.fault;
      Content content{text, c.fail_after};
      EXPECT_EQ(Save_Data_File(path.c_str(), Write_Content, &content), 1);
      Save_Fault_Point = SAVE_FAULT_NONE;
      if (has_old) {
        EXPECT_EQ(Read_File_Bytes(path), old_bytes);
        EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"pos_03.INP"});
      } else {
        EXPECT_TRUE(Folder_Entries(dir.path()).empty());
      }
    }
  }
}

// A real short write: the file-size limit makes the system refuse the bytes
// beyond it while the writer itself reports success.
TEST_F(ZekSave, ShortWriteIsAFailure) {
  const std::string path = dir.file("pos_04.INP");
  const std::string old_bytes(5000, 'o');
  ASSERT_TRUE(Write_File_Bytes(path, old_bytes));
  Content content{std::string(100000, 'n')};
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = Save_Data_File(path.c_str(), Write_Content, &content);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Read_File_Bytes(path), old_bytes);
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"pos_04.INP"});
}

TEST_F(ZekSave, LinkAtThePathIsReplacedNotWrittenThrough) {
  const std::string victim = dir.file("victim");
  const std::string path = dir.file("Vornix#export.dat");
  ASSERT_TRUE(Write_File_Bytes(victim, "precious\n"));
  ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0);
  Content content{" 20\n"};
  EXPECT_EQ(Save_Data_File(path.c_str(), Write_Content, &content), 0);
  EXPECT_EQ(Read_File_Bytes(victim), "precious\n");
  struct stat info {};
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(Read_File_Bytes(path), " 20\n");
}

TEST_F(ZekSave, RefusesWhatCannotBeSaved) {
  Content content{"x"};
  const std::string missing = dir.file("no_folder/pos.INP");
  const std::string folder = dir.file("folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  EXPECT_EQ(Save_Data_File(nullptr, Write_Content, &content), 1);
  EXPECT_EQ(Save_Data_File("", Write_Content, &content), 1);
  EXPECT_EQ(Save_Data_File(dir.file("pos.INP").c_str(), nullptr, &content), 1);
  EXPECT_EQ(Save_Data_File(missing.c_str(), Write_Content, &content), 1);
  EXPECT_EQ(Save_Data_File(folder.c_str(), Write_Content, &content), 1);
  EXPECT_EQ(Save_Data_File((folder + "/").c_str(), Write_Content, &content), 1);
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"folder"});
  EXPECT_TRUE(Folder_Entries(folder).empty());
}

TEST_F(ZekSave, SavesInTheCurrentFolderForABareName) {
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  Content content{"bare\n"};
  const int result = Save_Data_File("bare.tmp", Write_Content, &content);
  ASSERT_EQ(chdir(saved), 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("bare.tmp")), "bare\n");
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"bare.tmp"});
}

TEST(ZekOpenRegular, OpensOnlyARegularFileThatIsNoLink) {
  Temp_Dir dir;
  const std::string file = dir.file("Vornix#export.dat");
  const std::string link = dir.file("link.dat");
  const std::string fifo = dir.file("fifo.dat");
  ASSERT_TRUE(Write_File_Bytes(file, " 20 54\n"));
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  FILE *in = Open_Regular_File_For_Reading(file.c_str());
  ASSERT_NE(in, nullptr);
  int h = 0, v = 0;
  EXPECT_EQ(fscanf(in, "%d%d", &h, &v), 2);
  EXPECT_EQ(h, 20);
  EXPECT_EQ(v, 54);
  fclose(in);

  // A FIFO without a writer must be refused, not wait for one.
  for (const std::string &path : {link, fifo, dir.path(), dir.file("missing.dat")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Open_Regular_File_For_Reading(path.c_str()), nullptr);
  }
  EXPECT_EQ(Open_Regular_File_For_Reading(nullptr), nullptr);
  EXPECT_EQ(Open_Regular_File_For_Reading(""), nullptr);
}

} // namespace
