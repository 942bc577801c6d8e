// What stands under a file name of the position instead of a regular file:
// a FIFO without a writer, a folder, or a link to a device (/dev/zero,
// endless and without a line end). The built program, run in refresh mode
// and interactively, never waits on one and treats it as a file that
// cannot be read.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "tests/shell/main/files/position_fixture.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/trelix_process.h"

namespace {

using namespace main_window_layout;
using position_fixture::Examples;
using trelix_process::Env_Dir;
using trelix_process::Run_Result;
using trelix_process::Run_Trelix;

// Without a locale the terminal gets the ASCII forms.
const char Read_Error_Line[] = "POS1_01.INP: Die Daten koennen nicht gelesen werden!\n";
const char Read_Error_Box[] = "[Lesefehler]\nDie Daten koennen nicht gelesen werden!\n"
                              "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n";

enum Kind { FIFO, FOLDER, DEVICE };

const struct {
  Kind kind;
  const char *name;
} Kinds[] = {{FIFO, "FIFO"}, {FOLDER, "folder"}, {DEVICE, "device"}};

bool Plant(Kind kind, const std::string &path) {
  switch (kind) {
  case FIFO:
    return mkfifo(path.c_str(), 0600) == 0;
  case FOLDER:
    return mkdir(path.c_str(), 0700) == 0;
  case DEVICE:
    return symlink("/dev/zero", path.c_str()) == 0;
  }
  return false;
}

// The planted entry is still there as it was.
bool Still_Planted(Kind kind, const std::string &path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return false;
  switch (kind) {
  case FIFO:
    return S_ISFIFO(info.st_mode);
  case FOLDER:
    return S_ISDIR(info.st_mode);
  case DEVICE:
    return S_ISLNK(info.st_mode);
  }
  return false;
}

// POS1 of the examples in a fresh private folder for every run, run by a
// copy of the program without scenex beside it.
class SpecialFileTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    programs_ = new Temp_Dir;
    const std::string copy = programs_->file("trelix");
    if (Write_File_Bytes(copy, Read_File_Bytes(trelix_process::Trelix_Bin)))
      chmod(copy.c_str(), 0755);
  }
  static void TearDownTestSuite() {
    delete programs_;
    programs_ = nullptr;
  }
  void Fresh_Position() {
    work_.reset(new Temp_Dir);
    ASSERT_TRUE(Write_File_Bytes(File("_01.INP"), Read_File_Bytes(Examples + "POS1_01.INP")));
    ASSERT_TRUE(Write_File_Bytes(File("_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
  }
  // In place of the position's file with the suffix.
  void Plant_At(Kind kind, const char *suffix) {
    ASSERT_EQ(remove(File(suffix).c_str()), 0);
    ASSERT_TRUE(Plant(kind, File(suffix)));
  }
  Run_Result Run(bool refresh, const std::string &script = "") {
    Write_File_Bytes(io_.file("script.txt"), script);
    std::vector<std::string> args = {"POS1", "0", "1", "1"};
    if (refresh) args.push_back("-refresh");
    return Run_Trelix(args,
                      {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                       "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp_.path(),
                       "ZEK_APPLICATION_NUMBER=153", "ZEK_EVENT_SCRIPT=" + io_.file("script.txt")},
                      work_->path(), false, programs_->file("trelix"));
  }
  std::string File(const char *suffix) const { return work_->file(std::string("POS1") + suffix); }
  std::set<std::string> Entries() const { return Folder_Entries(work_->path()); }

  static Temp_Dir *programs_;
  std::unique_ptr<Temp_Dir> work_;
  Temp_Dir temp_, io_;
};

Temp_Dir *SpecialFileTest::programs_ = nullptr;

// The refresh run ends with 1 and the reader's line, as for a data file
// that cannot be read, and writes no list; the entry stays as it was.
TEST_F(SpecialFileTest, DataFileThatIsNoFileFailsTheRefresh) {
  for (const auto &k : Kinds) {
    SCOPED_TRACE(k.name);
    Fresh_Position();
    Plant_At(k.kind, "_01.INP");
    const Run_Result r = Run(true);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, Read_Error_Line);
    EXPECT_TRUE(Still_Planted(k.kind, File("_01.INP")));
    EXPECT_EQ(Entries(), (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
  }
}

// Interactively the read-error box comes without a copy (there is no file
// to keep) and the pages get the defaults of a new joint; "Vorschau"
// lists them. "speichern und beenden" cannot replace a FIFO or a folder:
// the save says so and the editing goes on until "beenden ohne zu
// speichern" (exit 0), which removes the list of the unsaved defaults; a
// link is replaced by the saved file (exit 1).
TEST_F(SpecialFileTest, DataFileThatIsNoFileGivesTheReadErrorBox) {
  for (const auto &k : Kinds) {
    SCOPED_TRACE(k.name);
    Fresh_Position();
    Plant_At(k.kind, "_01.INP");
    const Run_Result r =
        Run(false, Command(TOOLBAR_PREVIEW) + End_And_Save() + End_Without_Saving());
    // The copy of the program has no scenex beside it: a box says so, once.
    EXPECT_TRUE(Contains(r.err, std::string(Read_Error_Box) +
                                    trelix_process::Viewer_Missing_Box(153) + "Keine grafische"))
        << r.err;
    EXPECT_FALSE(Contains(r.err, "gesichert")) << r.err;
    if (k.kind == DEVICE) {
      EXPECT_EQ(r.exit_code, 1) << r.err;
      // The list of the defaults: the preset column of a new joint.
      EXPECT_TRUE(Contains(Read_File_Bytes(File("_01.OLI")), "HE280A"));
      struct stat info {};
      ASSERT_EQ(lstat(File("_01.INP").c_str(), &info), 0);
      EXPECT_TRUE(S_ISREG(info.st_mode));
      EXPECT_TRUE(Contains(Read_File_Bytes(File("_01.INP")), "HE280A"));
    } else {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_TRUE(Contains(r.err, "[Schreibfehler]\nDie Daten koennen nicht gespeichert werden!\n"
                                  "Die Datei POS1_01.INP bleibt unveraendert.\n"))
          << r.err;
      EXPECT_TRUE(Still_Planted(k.kind, File("_01.INP")));
      // No list stands for a data file that cannot be read.
      EXPECT_EQ(Entries().count("POS1_01.OLI"), 0u);
    }
  }
}

// A position text that is no file gives the list and the window of a
// position without one: the refresh writes the very list of a run without
// the text, and the session runs and saves without a box but the one that
// tells of the missing scenex.
TEST_F(SpecialFileTest, PositionTextThatIsNoFileCountsAsNone) {
  Fresh_Position();
  ASSERT_EQ(remove(File("_01.TXT").c_str()), 0);
  ASSERT_EQ(Run(true).exit_code, 1);
  const std::string untitled = Read_File_Bytes(File("_01.OLI"));
  ASSERT_TRUE(Contains(untitled, "Endergebnis"));
  for (const auto &k : Kinds) {
    SCOPED_TRACE(k.name);
    Fresh_Position();
    Plant_At(k.kind, "_01.TXT");
    const Run_Result refresh = Run(true);
    EXPECT_EQ(refresh.exit_code, 1);
    EXPECT_EQ(refresh.err, "");
    EXPECT_TRUE(Read_File_Bytes(File("_01.OLI")) == untitled) << "not the list without a text";

    const Run_Result session = Run(false, End_And_Save());
    EXPECT_EQ(session.exit_code, 1) << session.err;
    EXPECT_EQ(session.err, trelix_process::Viewer_Missing_Box(153));
    EXPECT_TRUE(Still_Planted(k.kind, File("_01.TXT")));
  }
}

// A FIFO as the import log: its backup at the start is not made, and the
// refresh runs as without a log.
TEST_F(SpecialFileTest, ImportLogThatIsAFifoIsNotBackedUp) {
  Fresh_Position();
  ASSERT_TRUE(Plant(FIFO, File("_01.EXP")));
  const Run_Result r = Run(true);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Contains(Read_File_Bytes(File("_01.OLI")), "Endergebnis"));
  EXPECT_EQ(Entries(),
            (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT", "POS1_01.EXP", "POS1_01.OLI"}));
}

} // namespace
