// The real scenex beside the real trelix, both without a display: trelix
// runs interactively on a copy of POS1 with the separate graphic on and
// starts scenex; scenex ends with every end of the editing and when trelix
// is killed, and nothing of it stays in the position's folder.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/shell/main/viewer_beside.h"

namespace {

using namespace main_window_layout;
using namespace viewer_beside;
using trelix_process::Env_Dir;
using xvfb::Child_Process;
using xvfb::Wait_Until;

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";

class ViewerEndTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    programs_ = new Temp_Dir;
    ASSERT_TRUE(Program_Folder(programs_->path(), {153, 166}));
  }
  static void TearDownTestSuite() {
    delete programs_;
    programs_ = nullptr;
  }

  // trelix on POS1 (its data file replaced by data when given), its event
  // script first waiting for scenex's first picture and then for the go of
  // the test; scenex plays its own script, which draws and then waits.
  void Start(int application, const std::string &end_script, const std::string &data = "",
             const std::string &program = "") {
    const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), data.empty() ? example : data));
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
    ASSERT_TRUE(Write_File_Bytes(io_.file("trelix.txt"), "wait-file " + Shot() + " 60\nwait-file " +
                                                             Go_File() + " 60\n" + end_script));
    ASSERT_TRUE(Write_File_Bytes(io_.file("scenex.txt"),
                                 "png " + Shot() + "\nwait-file " + io_.file("never") + " 300\n"));
    std::vector<std::string> env = {"EXEC=" + Env_Dir + "/EXEC",
                                    "DATA=" + Env_Dir + "/DATA",
                                    "DRAM=" + Env_Dir + "/DRAM",
                                    "TEMP=" + temp_.path(),
                                    "ZEK_APPLICATION_NUMBER=" + std::to_string(application),
                                    "ZEK_EVENT_SCRIPT=" + io_.file("trelix.txt"),
                                    "ZEK_CHILD_EVENT_SCRIPT=" + io_.file("scenex.txt")};
    for (char **e = environ; *e; ++e)
      if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "LSAN_", 5))
        env.push_back(*e);
    ASSERT_EQ(
        xvfb::Spawn(trelix_,
                    {program.empty() ? programs_->file("trelix") : program, "POS1", "0", "1", "1"},
                    env, io_.file("trelix.log"), work_.path()),
        0);
  }
  // The scenex that trelix started, once it has drawn its first picture.
  pid_t Viewer() {
    if (!Wait_Until([&] { return Exists(Shot()) || !trelix_.Running(); }, 60000)) return 0;
    std::vector<pid_t> pids;
    Wait_Until([&] { return (pids = Viewer_Pids(temp_.path(), trelix_.pid)).size() == 1; }, 5000);
    return pids.size() == 1 ? pids[0] : 0;
  }
  void Go() const { Write_File_Bytes(Go_File(), ""); }
  std::string Shot() const { return io_.file("scenex.png"); }
  std::string Go_File() const { return io_.file("go"); }
  std::string Log() const { return Read_File_Bytes(io_.file("trelix.log")); }
  static bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

  static Temp_Dir *programs_;
  Temp_Dir work_, temp_, io_;
  Child_Process trelix_;
};

Temp_Dir *ViewerEndTest::programs_ = nullptr;

// Every end of the editing hands the running scenex its end: it is gone
// within the bounded wait after trelix has ended, and the position's folder
// holds the position's files only (no data file of scenex, no backup of
// the import log).
TEST_F(ViewerEndTest, ScenexEndsWithEveryEndOfTheEditing) {
  std::string newer = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_EQ(newer.compare(0, 4, " 20\n"), 0);
  newer.replace(0, 3, " 21");
  const Dialog end_166 = End_Dialog(true);
  const std::set<std::string> position = {"POS1_01.INP", "POS1_01.TXT"};
  const struct {
    const char *name;
    int application;
    std::string script;
    std::string data; // the example when empty
    int exit_code;
    std::set<std::string> more_files;
  } cases[] = {
      {"speichern und beenden", 153, End_And_Save(), "", 1, {"POS1_01.OLI", "POS10001.SPF"}},
      {"beenden ohne zu speichern", 153, End_Without_Saving(), "", 0, {}},
      {"close box", 153, "close\nanswer yes\n", "", 0, {}},
      {"sichern, then the close box",
       153,
       Command(TOOLBAR_SAVE) + "close\nanswer yes\n",
       "",
       1,
       {"POS1_01.OLI", "POS10001.SPF"}},
      {"three choices of application 166: nicht speichern",
       166,
       Command(TOOLBAR_END) + Click(end_166.Label(End_Without_Save_166.x, End_Without_Save_166.y)) +
           Click(end_166.Ok()),
       "",
       0,
       {}},
      {"after a read error", 153, End_Without_Saving(), newer, 0, {"POS1_01.INP.bak"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string &name : Folder_Entries(work_.path())) remove(work_.file(name).c_str());
    remove(Shot().c_str());
    remove(Go_File().c_str());
    Start(c.application, c.script, c.data);
    const pid_t viewer = Viewer();
    ASSERT_GT(viewer, 0) << Log();
    Go();
    ASSERT_TRUE(Wait_Until([&] { return !trelix_.Running(); }, 120000)) << Log();
    EXPECT_EQ(WIFEXITED(trelix_.status) ? WEXITSTATUS(trelix_.status) : -1, c.exit_code) << Log();
    EXPECT_TRUE(Wait_Until([&] { return Process_Gone(viewer); }, Viewer_Gone_Ms));
    std::set<std::string> files = position;
    files.insert(c.more_files.begin(), c.more_files.end());
    EXPECT_EQ(Folder_Entries(work_.path()), files);
    EXPECT_TRUE(Folder_Entries(temp_.path() + "/.zekwindows").empty());
    if (!Process_Gone(viewer)) kill(viewer, SIGKILL);
  }
}

// The close at the end of the script is refused, and no input can follow:
// the run ends with 0 all the same, through the clean-up of every end. The
// import log is rolled back, its backup removed, scenex handed its end.
TEST_F(ViewerEndTest, CloseRefusedAtTheEndOfTheScriptStillCleansUp) {
  const std::string log = "Schnittgrößenimport: Stab 12\n";
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.EXP"), log));
  Start(153, "answer no\n");
  const pid_t viewer = Viewer();
  ASSERT_GT(viewer, 0) << Log();
  ASSERT_TRUE(Exists(work_.file("POS1_01_TMP.EXP")));
  Go();
  ASSERT_TRUE(Wait_Until([&] { return !trelix_.Running(); }, 120000)) << Log();
  EXPECT_EQ(WIFEXITED(trelix_.status) ? WEXITSTATUS(trelix_.status) : -1, 0) << Log();
  EXPECT_TRUE(Contains(Log(), "Aktuelle Bearbeitung abbrechen?")) << Log();
  EXPECT_TRUE(Wait_Until([&] { return Process_Gone(viewer); }, Viewer_Gone_Ms));
  EXPECT_EQ(Folder_Entries(work_.path()),
            (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT", "POS1_01.EXP"}));
  EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.EXP")), log);
  EXPECT_TRUE(Folder_Entries(temp_.path() + "/.zekwindows").empty());
  if (!Process_Gone(viewer)) kill(viewer, SIGKILL);
}

// The program folder of the build (as the installed one) holds scenex_166:
// trelix in mode 166 shows its joint in scenex, with no box about a
// missing graphic, and scenex ends with the editing.
TEST_F(ViewerEndTest, ModeOf166HasItsLiveGraphic) {
  ASSERT_EQ(access((std::string(TRELIX_BIN_DIR) + "/scenex_166").c_str(), X_OK), 0);
  const Dialog end_166 = End_Dialog(true);
  Start(166,
        Command(TOOLBAR_END) +
            Click(end_166.Label(End_Without_Save_166.x, End_Without_Save_166.y)) +
            Click(end_166.Ok()),
        "", trelix_process::Trelix_Bin);
  const pid_t viewer = Viewer();
  ASSERT_GT(viewer, 0) << Log();
  Go();
  ASSERT_TRUE(Wait_Until([&] { return !trelix_.Running(); }, 120000)) << Log();
  EXPECT_EQ(WIFEXITED(trelix_.status) ? WEXITSTATUS(trelix_.status) : -1, 0) << Log();
  EXPECT_FALSE(Contains(Log(), "Bildschirmgrafik")) << Log();
  EXPECT_TRUE(Wait_Until([&] { return Process_Gone(viewer); }, Viewer_Gone_Ms));
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
  if (!Process_Gone(viewer)) kill(viewer, SIGKILL);
}

// trelix killed: scenex sees that its starter has gone at its next tick and
// ends, touching nothing but its own window announcement.
TEST_F(ViewerEndTest, ScenexEndsWhenTrelixIsKilled) {
  Start(153, "");
  const pid_t viewer = Viewer();
  ASSERT_GT(viewer, 0) << Log();
  ASSERT_EQ(kill(trelix_.pid, SIGKILL), 0);
  ASSERT_TRUE(Wait_Until([&] { return !trelix_.Running(); }, 10000));
  EXPECT_TRUE(WIFSIGNALED(trelix_.status));
  EXPECT_TRUE(Wait_Until([&] { return Process_Gone(viewer); }, Viewer_Gone_Ms));
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
  // trelix could not take its own announcement away; scenex did.
  EXPECT_EQ(Folder_Entries(temp_.path() + "/.zekwindows"),
            std::set<std::string>{std::to_string(long(trelix_.pid))});
  if (!Process_Gone(viewer)) kill(viewer, SIGKILL);
}

} // namespace
