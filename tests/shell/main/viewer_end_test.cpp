// The real scenex beside the real trelix, both without a display: trelix
// runs interactively on a copy of POS1 with the separate graphic on and
// starts scenex; scenex ends with every end of the editing and when trelix
// is killed, and nothing of it stays in the position's folder. And two
// sessions on one position under a window manager, each with the recording
// stand-in for scenex: each session's viewer gets its own states only.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekpx_record.h"
#include "shell/main/startup.h"
#include "tests/fakes/desktop_stand_ins.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/shell/main/viewer_beside.h"

namespace {

using namespace main_window_layout;
using namespace viewer_beside;
using trelix_process::Env_Dir;
using xvfb::Child_Process;
using xvfb::Wait_Until;
using xvfb::X_Server;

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

// A scenex that ends while trelix goes on (here killed) is reaped at the
// main sheet's next periodic work, not left defunct until the next edit.
TEST_F(ViewerEndTest, AViewerThatHasEndedIsNotLeftDefunct) {
  Start(153, End_Without_Saving());
  const pid_t viewer = Viewer();
  ASSERT_GT(viewer, 0) << Log();
  ASSERT_EQ(kill(viewer, SIGKILL), 0);
  char state = 0;
  long parent = 0;
  EXPECT_TRUE(
      Wait_Until([&] { return !desktop_stand_ins::Process_State(viewer, &state, &parent); }, 5000))
      << "scenex stays defunct beside the running trelix (state " << state << ")";
  EXPECT_TRUE(trelix_.Running());
  EXPECT_TRUE(desktop_stand_ins::Defunct_Children(trelix_.pid).empty());
  Go();
  ASSERT_TRUE(Wait_Until([&] { return !trelix_.Running(); }, 120000)) << Log();
  EXPECT_EQ(WIFEXITED(trelix_.status) ? WEXITSTATUS(trelix_.status) : -1, 0) << Log();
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

const char *const Xdotool_Path = "/usr/bin/xdotool";

// The environment of the programs on the test's X server: the variables
// given, the sanitizer settings and PATH.
std::vector<std::string> X_Environment(const std::vector<std::string> &variables) {
  std::vector<std::string> env = variables;
  for (char **e = environ; *e; ++e)
    if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "PATH=", 5))
      env.push_back(*e);
  return env;
}

// Two trelix sessions on POS1 in one folder, on Xvfb under openbox, driven
// with real X events (xdotool). Each session's scenex_153 is the recording
// stand-in (tests/fakes/fake_scenex.cpp), which keeps every data file it
// finds in a log folder of its session. Without Xvfb, xdotool or openbox
// the test is skipped.
class TwoSessionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char *program : {xvfb::Xvfb_Path, Xdotool_Path, xvfb::Openbox_Path})
      if (access(program, X_OK) != 0) GTEST_SKIP() << program << " is not installed";
    ASSERT_TRUE(server_.Start(X_Environment({}), io_.file("xvfb.log")))
        << Read_File_Bytes(io_.file("xvfb.log"));
    ASSERT_TRUE(manager_.Start(server_, X_Environment({}), io_.path(), io_.file("openbox.log")))
        << Read_File_Bytes(io_.file("openbox.log"));
    ASSERT_TRUE(
        Program_Folder(programs_.path(), {153}, std::string(TRELIX_BIN_DIR) + "/fake_scenex"));
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.INP"), Read_File_Bytes(Examples + "POS1_01.INP")));
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
    // The user's settings: the environment's DRAM without its settings file.
    for (const std::string &name : Folder_Entries(Env_Dir + "/DRAM"))
      if (name != "ZekUser.ini"){
        ASSERT_EQ(symlink((Env_Dir + "/DRAM/" + name).c_str(), dram_.file(name).c_str()), 0);
      }
  }
  // Starts session k (0 or 1) and waits for its window, then (at most 10 s)
  // for the first file its viewer reads.
  void Start(int k) {
    ASSERT_EQ(xvfb::Spawn(trelix_[k], {programs_.file("trelix"), "POS1", "0", "1", "1"},
                          X_Environment({"DISPLAY=" + server_.name, "HOME=" + io_.path(),
                                         "EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                         "DRAM=" + dram_.path(), "TEMP=" + temp_.path(),
                                         "ZEK_APPLICATION_NUMBER=153",
                                         "FAKE_SCENEX_LOG=" + log_[k].path()}),
                          io_.file("trelix" + std::to_string(k) + ".log"), work_.path()),
              0);
    ASSERT_TRUE(Wait_Until(
        [&] {
          window_[k] =
              Window(strtoul(Xdotool({"search", "--all", "--pid", std::to_string(trelix_[k].pid),
                                      "--name", "^Position 1: "})
                                 .c_str(),
                             nullptr, 10));
          return window_[k] != 0 || !trelix_[k].Running();
        },
        60000));
    ASSERT_NE(window_[k], 0u) << Log(k);
    Wait_Until([&] { return Reads(k) > 0; }, 10000);
  }
  std::string Xdotool(const std::vector<std::string> &args) {
    std::vector<std::string> all = {Xdotool_Path};
    all.insert(all.end(), args.begin(), args.end());
    const std::string out = io_.file("xdotool.out");
    remove(out.c_str());
    Child_Process tool;
    if (xvfb::Spawn(tool, all, X_Environment({"DISPLAY=" + server_.name}), out) != 0) return "";
    Wait_Until([&tool] { return !tool.Running(); }, 10000);
    return Read_File_Bytes(out);
  }
  // A click at the point of session k's window, the pointer moved there first.
  void Click(int k, Point p) {
    Xdotool({"mousemove", "--window", std::to_string(window_[k]), std::to_string(p.x),
             std::to_string(p.y)});
    usleep(200 * 1000);
    Xdotool({"click", "1"});
  }
  // The records of session k's viewer: its process id (from its arguments'
  // record), the data files it has read, each one's bytes, and its end.
  std::string Viewer(int k) const {
    for (const std::string &name : Folder_Entries(log_[k].path()))
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".args") == 0)
        return name.substr(0, name.size() - 5);
    return "";
  }
  int Reads(int k) const {
    int n = 0;
    while (Exists(log_[k].file(Viewer(k) + "." + std::to_string(n + 1)))) n++;
    return n;
  }
  std::string Record(int k, const std::string &what) const {
    return Read_File_Bytes(log_[k].file(Viewer(k) + "." + what));
  }
  std::string Log(int k) const {
    return Read_File_Bytes(io_.file("trelix" + std::to_string(k) + ".log"));
  }
  static bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }
  // The client size of session k's window, which its frame takes.
  Point Size(int k) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(server_.display, window_[k], &attributes)) return {0, 0};
    return {attributes.width, attributes.height};
  }

  X_Server server_;
  xvfb::Window_Manager manager_;
  Temp_Dir io_, programs_, work_, temp_, dram_, log_[2];
  Child_Process trelix_[2];
  Window window_[2] = {0, 0};
};

// Two sessions on POS1 in one folder; the first is edited 8 times (its
// check box "elastischer Schubfeldnachweis (optional)" switched on and
// off) and ended without saving. Each edit reaches the first session's
// viewer, the end mark " 9999" at its end too; the second session's viewer
// reads none of them and outlives the first session's end, as its session
// goes on. Nothing of the first session stays in the folder.
TEST_F(TwoSessionsTest, EachViewerGetsTheStatesAndTheEndOfItsOwnSessionOnly) {
  const Point box = main_window_run::Settings_Page_Label(
      Examples, "POS1", 153, "elastischer Schubfeldnachweis (optional)");
  ASSERT_GT(box.x, 0);
  ASSERT_NO_FATAL_FAILURE(Start(0));
  ASSERT_NO_FATAL_FAILURE(Start(1));
  // Each viewer has the start state of its own session.
  ASSERT_EQ(Reads(0), 1);
  ASSERT_EQ(Reads(1), 1);
  const std::string start = Record(0, "1");
  EXPECT_EQ(Record(1, "1"), start);

  // The second session's window covers the first: the first is brought up.
  Xdotool({"windowactivate", "--sync", std::to_string(window_[0])});
  for (int edit = 1; edit <= 8; edit++) {
    SCOPED_TRACE("edit " + std::to_string(edit));
    Click(0, box);
    ASSERT_TRUE(Wait_Until([&] { return Reads(0) > edit || Reads(1) > 1; }, 20000)) << Log(0);
    ASSERT_EQ(Reads(1), 1) << "the second session's viewer read a file of the first";
    ASSERT_EQ(Reads(0), edit + 1);
    // The switch on, then off again: the joint of the edit before the last.
    EXPECT_NE(Record(0, std::to_string(edit + 1)), Record(0, std::to_string(edit)));
    EXPECT_EQ(Record(0, std::to_string(edit + 1)), edit % 2 ? Record(0, "2") : start);
    // Apart from a double click.
    usleep(700 * 1000);
  }

  // "Ende", "beenden ohne zu speichern", OK: the dialog centred on the
  // first session's frame.
  const Point size = Size(0);
  const int x1 = size.x / 2 - 130, y1 = size.y / 2 - 77;
  const Dialog end = {x1, y1, x1 + 259, y1 + 154};
  Click(0, {size.x - 356 + 305 + 21, 3 + 6 + 18});
  usleep(700 * 1000);
  Click(0, end.Label(End_Without_Save.x, End_Without_Save.y));
  usleep(700 * 1000);
  Click(0, end.Ok());
  ASSERT_TRUE(Wait_Until([&] { return !trelix_[0].Running(); }, 60000)) << Log(0);
  EXPECT_EQ(WIFEXITED(trelix_[0].status) ? WEXITSTATUS(trelix_[0].status) : -1, 0) << Log(0);
  EXPECT_EQ(Record(0, std::to_string(Reads(0))), " 9999\n");
  EXPECT_TRUE(Wait_Until([&] { return Record(0, "end") == "9999"; }, Viewer_Gone_Ms));

  // The second session and its viewer go on, the viewer with its one file.
  usleep(Viewer_Gone_Ms * 1000);
  EXPECT_TRUE(trelix_[1].Running()) << Log(1);
  EXPECT_EQ(Reads(1), 1);
  EXPECT_FALSE(Exists(log_[1].file(Viewer(1) + ".end")));
  EXPECT_FALSE(Process_Gone(pid_t(atol(Viewer(1).c_str()))));
  const std::string first = std::to_string(long(trelix_[0].pid));
  for (const std::string &name : Folder_Entries(work_.path()))
    EXPECT_EQ(name.find(first), std::string::npos) << name;
}

} // namespace
