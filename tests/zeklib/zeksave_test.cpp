// Saving a data file through a temporary file: a failure at any step keeps
// the old file as it was and leaves nothing behind.
#include "zeklib/zeksave.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
  // The folder of the tests is no TEMP, whatever the environment says.
  Scoped_Env no_temp_{"TEMP", nullptr};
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

// ---- The streaming form ------------------------------------------------------

// The old file stays as it was while the stream is written; the commit puts
// the whole new file in its place, the abandon removes the temporary.
TEST_F(ZekSave, StreamReplacesTheFileOnlyAtTheCommit) {
  const std::string path = dir.file("POS1_01.OLI");
  ASSERT_TRUE(Write_File_Bytes(path, "alte Liste\n"));
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  FILE *stream = Open_Save_Stream(path.c_str(), "w");
  ASSERT_NE(stream, nullptr);
  fputs(std::string(10000, 'n').c_str(), stream);
  EXPECT_EQ(Read_File_Bytes(path), "alte Liste\n");
  EXPECT_EQ(Folder_Entries(dir.path()).size(), 2u);
  EXPECT_EQ(Commit_Save_Stream(stream), 0);
  EXPECT_EQ(Read_File_Bytes(path), std::string(10000, 'n'));
  EXPECT_EQ(Mode_Of(path), 0604u);
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"POS1_01.OLI"});

  stream = Open_Save_Stream(path.c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  fputs("halb", stream);
  Abandon_Save_Stream(stream);
  EXPECT_EQ(Read_File_Bytes(path), std::string(10000, 'n'));
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"POS1_01.OLI"});

  // "w+" reads back what it wrote.
  stream = Open_Save_Stream(path.c_str(), "w+");
  ASSERT_NE(stream, nullptr);
  fputs("#SHOWTABLE\n", stream);
  rewind(stream);
  char line[16] = "";
  EXPECT_NE(fgets(line, sizeof line, stream), nullptr);
  EXPECT_STREQ(line, "#SHOWTABLE\n");
  EXPECT_EQ(Commit_Save_Stream(stream), 0);
  EXPECT_EQ(Read_File_Bytes(path), "#SHOWTABLE\n");
}

// A new file gets what the umask leaves of rw-rw-rw-.
TEST_F(ZekSave, NewFileTakesTheUmasksMode) {
  const struct { mode_t mask, mode; } cases[] = {{022, 0644}, {002, 0664}, {077, 0600}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mask);
    umask(c.mask);
    const std::string path = dir.file("POS10001.SPF");
    unlink(path.c_str());
    FILE *stream = Open_Save_Stream(path.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(Commit_Save_Stream(stream), 0);
    EXPECT_EQ(Mode_Of(path), c.mode);
  }
}

// Nothing is created for a target that is no regular file or link, a file
// fopen could not write, a missing folder or a bad mode.
TEST_F(ZekSave, StreamRefusesWhatCannotBeReplaced) {
  const std::string folder = dir.file("liste.OLI"), fifo = dir.file("fifo.OLI");
  const std::string locked = dir.file("locked.OLI");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_TRUE(Write_File_Bytes(locked, "geschützt\n"));
  ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
  std::vector<std::pair<std::string, const char *>> refused = {{folder, "w"},
                                                               {fifo, "w"},
                                                               {dir.file("missing/x.OLI"), "w"},
                                                               {dir.file("x.OLI"), "r"},
                                                               {dir.file("x.OLI"), "a"},
                                                               {dir.file("x.OLI"), "wx"},
                                                               {dir.path() + "/", "w"},
                                                               {"", "w"}};
  // Without the right to override the file's mode, a write-protected file
  // is refused as fopen refuses it.
  if (access(locked.c_str(), W_OK) != 0) refused.emplace_back(locked, "w");
  for (const auto &c : refused) {
    SCOPED_TRACE(c.first + " " + c.second);
    EXPECT_EQ(Open_Save_Stream(c.first.c_str(), c.second), nullptr);
  }
  EXPECT_EQ(Open_Save_Stream(nullptr, "w"), nullptr);
  EXPECT_EQ(Open_Save_Stream(dir.file("x.OLI").c_str(), nullptr), nullptr);
  EXPECT_EQ(Folder_Entries(dir.path()),
            (std::set<std::string>{"liste.OLI", "fifo.OLI", "locked.OLI"}));
  EXPECT_TRUE(Folder_Entries(folder).empty());
  EXPECT_EQ(Read_File_Bytes(locked), "geschützt\n");
}

// The commit and the abandon take any stream; a stream that is no save
// stream is closed as it is.
TEST_F(ZekSave, OtherStreamsAreJustClosed) {
  const std::string path = dir.file("plain.txt");
  FILE *plain = fopen(path.c_str(), "w");
  ASSERT_NE(plain, nullptr);
  fputs("direkt", plain);
  EXPECT_EQ(Commit_Save_Stream(plain), 0);
  EXPECT_EQ(Read_File_Bytes(path), "direkt");
  EXPECT_EQ(Commit_Save_Stream(nullptr), 1);
  Abandon_Save_Stream(nullptr);
}

// Sixteen streams may be pending at once; a finished one frees its place.
TEST_F(ZekSave, SixteenStreamsPendingAtOnce) {
  std::vector<FILE *> streams;
  for (int i = 0; i < 16; i++) {
    FILE *stream = Open_Save_Stream(dir.file("f" + std::to_string(i)).c_str(), "w");
    ASSERT_NE(stream, nullptr) << i;
    streams.push_back(stream);
  }
  EXPECT_EQ(Open_Save_Stream(dir.file("f16").c_str(), "w"), nullptr);
  EXPECT_EQ(Commit_Save_Stream(streams[3]), 0);
  FILE *again = Open_Save_Stream(dir.file("f16").c_str(), "w");
  EXPECT_NE(again, nullptr);
  Abandon_Save_Stream(again);
  for (int i = 0; i < 16; i++)
    if (i != 3) Abandon_Save_Stream(streams[i]);
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"f3"});
}

// A program that ends normally while a stream is pending removes its
// temporary; one that ends abruptly leaves it beside the untouched old file.
TEST(ZekSaveDeathTest, PendingStreamAtTheEndOfTheProgram) {
  Temp_Dir dir;
  const std::string path = dir.file("POS1_01.OLI");
  ASSERT_TRUE(Write_File_Bytes(path, "alte Liste\n"));
  EXPECT_EXIT(
      {
        FILE *stream = Open_Save_Stream(path.c_str(), "w");
        fputs(stream ? "halbe Liste" : "", stream ? stream : stderr);
        exit(stream ? 0 : 5);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read_File_Bytes(path), "alte Liste\n");
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"POS1_01.OLI"});

  EXPECT_EXIT(
      {
        FILE *stream = Open_Save_Stream(path.c_str(), "w");
        _exit(stream ? 0 : 5);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read_File_Bytes(path), "alte Liste\n");
  std::set<std::string> left = Folder_Entries(dir.path());
  ASSERT_EQ(left.size(), 2u);
  const std::string temporary = *left.begin();
  EXPECT_EQ(temporary.compare(0, 13, ".POS1_01.OLI."), 0) << temporary;
  EXPECT_EQ(temporary.compare(temporary.size() - 4, 4, ".tmp"), 0) << temporary;

  // The next save of the file removes the temporary of the process that
  // has gone.
  Content content{"neue Liste\n"};
  EXPECT_EQ(Save_Data_File(path.c_str(), Write_Content, &content), 0);
  EXPECT_EQ(Read_File_Bytes(path), "neue Liste\n");
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"POS1_01.OLI"});
}

// A process number that no process holds: a child's, once it is reaped.
pid_t Gone_Process(void) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// Only what a killed save of this target left is removed by the next save:
// a regular file of the temporaries' name whose process has gone. The
// temporaries of running processes (this one's too), of other targets,
// names of another form, and a folder or a link of that name stay.
TEST_F(ZekSave, NextSaveRemovesTheTemporariesOfSavesThatDied) {
  const std::string path = dir.file("POS1_01.INP");
  const std::string gone = std::to_string(long(Gone_Process()));
  const std::string running = std::to_string(long(getppid()));
  const std::string self = std::to_string(long(getpid()));
  const std::string stale = ".POS1_01.INP." + gone + ".1.00a3f2.tmp";
  const std::set<std::string> kept = {
      ".POS1_01.INP." + running + ".1.00a3f2.tmp",  ".POS1_01.INP." + self + ".7.00a3f2.tmp",
      ".POS1_01.OLI." + gone + ".1.00a3f2.tmp",     ".POS1_01.INP." + gone + ".tmp",
      ".POS1_01.INP." + gone + ".1.00a3f2.tmp.bak", ".POS1_01.INP." + gone + ".1.0a3f2.tmp",
  };
  ASSERT_TRUE(Write_File_Bytes(dir.file(stale), "halbe Datei"));
  for (const std::string &name : kept) ASSERT_TRUE(Write_File_Bytes(dir.file(name), "x"));
  const std::string folder = ".POS1_01.INP." + gone + ".2.00a3f2.tmp";
  const std::string link = ".POS1_01.INP." + gone + ".3.00a3f2.tmp";
  ASSERT_EQ(mkdir(dir.file(folder).c_str(), 0700), 0);
  ASSERT_EQ(symlink("POS1_01.OLI", dir.file(link).c_str()), 0);

  Content content{" 20\n"};
  ASSERT_EQ(Save_Data_File(path.c_str(), Write_Content, &content), 0);
  std::set<std::string> expected = kept;
  expected.insert({"POS1_01.INP", folder, link});
  EXPECT_EQ(Folder_Entries(dir.path()), expected);
  for (const std::string &name : kept) EXPECT_EQ(Read_File_Bytes(dir.file(name)), "x") << name;
}

// A writer that puts a file at the target while the contents are written,
// as another program would.
int Write_While_Another_Takes_The_Name(FILE *file, void *context) {
  const std::string *path = static_cast<const std::string *>(context);
  fputs("unsere Daten\n", file);
  return Write_File_Bytes(*path, "fremde Daten\n") ? 0 : 1;
}

// A new file is put in place only while nothing stands at its name: one
// there before, or put there during the write, stays and the save fails
// with EEXIST, leaving no temporary.
TEST_F(ZekSave, NewFileNeverReplacesWhatStandsAtTheName) {
  const std::string path = dir.file("POS1_01.INP.1");
  Content content{"unsere Daten\n"};
  ASSERT_EQ(Save_New_Data_File(path.c_str(), Write_Content, &content), 0);
  EXPECT_EQ(Read_File_Bytes(path), content.text);

  errno = 0;
  Content other{"zweite\n"};
  EXPECT_EQ(Save_New_Data_File(path.c_str(), Write_Content, &other), 1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(Read_File_Bytes(path), content.text);

  const std::string second = dir.file("POS1_01.INP.2");
  std::string target = second;
  errno = 0;
  EXPECT_EQ(Save_New_Data_File(second.c_str(), Write_While_Another_Takes_The_Name, &target), 1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(Read_File_Bytes(second), "fremde Daten\n");
  EXPECT_EQ(Folder_Entries(dir.path()), (std::set<std::string>{"POS1_01.INP.1", "POS1_01.INP.2"}));
}

// What is written into TEMP or a folder below it (also by a path that
// reaches it through a link) is for its owner alone, whatever the umask and
// the file it replaces; beside TEMP a file keeps the mode of today.
TEST_F(ZekSave, FilesInTempAreReadableByTheirOwnerAlone) {
  Temp_Dir temp, links;
  const std::string via_link = links.file("temp");
  ASSERT_EQ(symlink(temp.path().c_str(), via_link.c_str()), 0);
  ASSERT_EQ(mkdir(temp.file("sub").c_str(), 0700), 0);
  const std::string replaced = temp.file("Vornix#export.dat");
  ASSERT_TRUE(Write_File_Bytes(replaced, "alt\n"));
  ASSERT_EQ(chmod(replaced.c_str(), 0644), 0);
  Content content{"neu\n"};
  for (const char *temp_env : {temp.path().c_str(), via_link.c_str()}) {
    Scoped_Env env("TEMP", temp_env);
    const struct {
      std::string path;
      mode_t mode;
    } cases[] = {
        {temp.file("POS1_01-a1b2c3.pdf"), 0600}, {replaced, 0600},
        {temp.file("sub/Kraftor.res"), 0600},    {via_link + "/Partlix.tmp", 0600},
        {dir.file("POS1_01.OLI"), 0644},
    };
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(temp_env) + ": " + c.path);
      remove(c.path.c_str());
      if (c.path == replaced) {
        ASSERT_TRUE(Write_File_Bytes(replaced, "alt\n"));
        ASSERT_EQ(chmod(replaced.c_str(), 0644), 0);
      }
      EXPECT_EQ(Save_Data_File(c.path.c_str(), Write_Content, &content), 0);
      EXPECT_EQ(Read_File_Bytes(c.path), "neu\n");
      EXPECT_EQ(Mode_Of(c.path), c.mode);
    }
    // A file opened for appending is made the same way.
    for (const std::string &path : {temp.file("7zprot.txt"), dir.file("POS1_01.EXP")}) {
      remove(path.c_str());
      FILE *file = Open_Regular_File_For_Appending(path.c_str(), "a");
      ASSERT_NE(file, nullptr) << path;
      fclose(file);
      EXPECT_EQ(Mode_Of(path), path == dir.file("POS1_01.EXP") ? 0644u : 0600u) << path;
    }
  }
}

// Without TEMP a session's folder is made in TMPDIR (mode 0700) at the
// first call and named by TEMP from then on, for the programs it starts
// too; the program's end removes it with what it holds. With TEMP set,
// that is the folder, and nothing is made.
TEST(ZekSessionTemp, WithoutTempAFolderOfItsOwnGoesWithTheProgram) {
  Temp_Dir root, given;
  Scoped_Env tmpdir("TMPDIR", root.path().c_str());
  {
    Scoped_Env no_temp("TEMP", nullptr);
    EXPECT_EXIT(
        {
          const char *made = Session_Temp_Folder();
          const std::string folder = made ? made : "";
          struct stat info {};
          int failed = folder.compare(0, root.path().size() + 8, root.path() + "/trelix-") != 0;
          failed |= stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
                    (info.st_mode & 0777) != 0700;
          failed |= !getenv("TEMP") || folder != getenv("TEMP");
          failed |= folder != Session_Temp_Folder();
          Content content{"Liste\n"};
          failed |= mkdir((folder + "/.zekwindows").c_str(), 0700) != 0;
          failed |= Save_Data_File((folder + "/.zekwindows/1").c_str(), Write_Content, &content);
          failed |= Save_Data_File((folder + "/POS1_01-x.pdf").c_str(), Write_Content, &content);
          if (failed) fprintf(stderr, "folder %s\n", folder.c_str());
          exit(failed ? 3 : 0);
        },
        testing::ExitedWithCode(0), "");
  }
  EXPECT_TRUE(Folder_Entries(root.path()).empty());
  Scoped_Env temp("TEMP", given.path().c_str());
  EXPECT_EQ(std::string(Session_Temp_Folder()), given.path());
  EXPECT_TRUE(Folder_Entries(root.path()).empty());
}

// ---- Appending -----------------------------------------------------------------

TEST(ZekOpenForAppending, AppendsToARegularFileThatIsNoLink) {
  Temp_Dir dir;
  const std::string log = dir.file("POS1_01.EXP");
  FILE *file = Open_Regular_File_For_Appending(log.c_str(), "a+");
  ASSERT_NE(file, nullptr);
  fputs("Import 1\n", file);
  fclose(file);
  file = Open_Regular_File_For_Appending(log.c_str(), "a");
  ASSERT_NE(file, nullptr);
  fputs("Import 2\n", file);
  fclose(file);
  EXPECT_EQ(Read_File_Bytes(log), "Import 1\nImport 2\n");

  const std::string victim = dir.file("notizen.txt"), link = dir.file("link.EXP");
  const std::string fifo = dir.file("fifo.EXP");
  ASSERT_TRUE(Write_File_Bytes(victim, "meine Notizen\n"));
  ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string dangling = dir.file("dangling.EXP");
  ASSERT_EQ(symlink(dir.file("nowhere").c_str(), dangling.c_str()), 0);
  for (const std::string &path : {link, dangling, fifo, dir.path()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Open_Regular_File_For_Appending(path.c_str(), "a+"), nullptr);
  }
  EXPECT_EQ(Open_Regular_File_For_Appending(log.c_str(), "w"), nullptr);
  EXPECT_EQ(Open_Regular_File_For_Appending(nullptr, "a"), nullptr);
  EXPECT_EQ(Read_File_Bytes(victim), "meine Notizen\n");
  EXPECT_EQ(access(dir.file("nowhere").c_str(), F_OK), -1);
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

// A file of outside input opens when it is a regular file, also through a
// link; a folder, a FIFO without a writer and a device are refused at once,
// and errno tells "nothing there" (ENOENT) from "something that cannot be
// read".
TEST(ZekOpenInput, OpensRegularFilesAndTellsMissingFromUnreadable) {
  Temp_Dir dir;
  const std::string file = dir.file("POS1_01.INP");
  ASSERT_TRUE(Write_File_Bytes(file, " 20\n"));
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0700), 0);
  const struct {
    const char *name;
    const char *target; // the link's target; null: the entry itself
  } links[] = {{"file_link", "POS1_01.INP"},
               {"fifo_link", "fifo"},
               {"device_link", "/dev/null"},
               {"dangling", "nowhere"}};
  for (const auto &l : links) {
    const std::string target = l.target[0] == '/' ? l.target : dir.file(l.target);
    ASSERT_EQ(symlink(target.c_str(), dir.file(l.name).c_str()), 0);
  }

  for (const char *name : {"POS1_01.INP", "file_link"}) {
    SCOPED_TRACE(name);
    FILE *in = Open_Input_File(dir.file(name).c_str(), "rb");
    ASSERT_NE(in, nullptr);
    int header = 0;
    EXPECT_EQ(fscanf(in, "%d", &header), 1);
    EXPECT_EQ(header, 20);
    // The descriptor reads as an ordinary blocking one.
    EXPECT_EQ(fcntl(fileno(in), F_GETFL) & O_NONBLOCK, 0);
    fclose(in);
  }
  const struct {
    std::string path;
    int error;
  } refused[] = {{dir.file("fifo"), EINVAL},
                 {dir.file("folder"), EINVAL},
                 {"/dev/null", EINVAL},
                 {dir.file("fifo_link"), EINVAL},
                 {dir.file("device_link"), EINVAL},
                 {dir.file("missing"), ENOENT},
                 {dir.file("dangling"), ENOENT},
                 {"", ENOENT}};
  for (const auto &c : refused) {
    SCOPED_TRACE(c.path);
    errno = 0;
    EXPECT_EQ(Open_Input_File(c.path.c_str(), "r"), nullptr);
    EXPECT_EQ(errno, c.error);
  }
  // Only reading is offered.
  for (const char *mode : {"w", "r+", "a", ""})
    EXPECT_EQ(Open_Input_File(file.c_str(), mode), nullptr);
  EXPECT_EQ(Read_File_Bytes(file), " 20\n");

  // The environment's form of a path: backslashes are separators.
  std::string zek = dir.path() + "\\POS1_01.INP";
  FILE *in = Open_Zek_Input_File(zek.c_str(), "r");
  EXPECT_NE(in, nullptr);
  if (in) fclose(in);
  zek = dir.path() + "\\fifo";
  errno = 0;
  EXPECT_EQ(Open_Zek_Input_File(zek.c_str(), "r"), nullptr);
  EXPECT_EQ(errno, EINVAL);
}

} // namespace
