// Preview and print of the running trelix on the headless back end, with
// stand-ins for xdg-open and lp first on PATH: a preview that shows no
// viewer says why and where the PDF lies, a failed viewer is reaped; the
// window answers while lp runs and a failure of lp comes as a box when it
// ends; an end while lp runs leaves no process; two sessions with one TEMP
// keep the PDFs of two positions of one name apart, readable by their user
// alone; a session without TEMP works in a folder of its own, scenex
// included, and leaves nothing behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "fakes/desktop_stand_ins.h"
#include "platform/orvantwin/orvantwin.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/shell/main/viewer_beside.h"

extern char **environ;

namespace {

using namespace main_window_layout;
using namespace desktop_stand_ins;
using trelix_process::Env_Dir;
using xvfb::Child_Process;
using xvfb::Wait_Until;

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";
const std::string Pdf_Place = "Die Ausgabeliste liegt in\n";

// The path of the PDF a box names: the line after "Die Ausgabeliste liegt
// in" in the log; empty when there is none.
std::string Pdf_Named_In(const std::string &log) {
  const size_t at = log.find(Pdf_Place);
  if (at == std::string::npos) return "";
  const size_t start = at + Pdf_Place.size(), end = log.find('\n', start);
  return end == std::string::npos ? "" : log.substr(start, end - start);
}

class PreviewPrintRun : public ::testing::Test {
protected:
  // trelix on a copy of POS1 with its title, the event script and the
  // variables (TEMP the test's own unless with_temp is false); the stand-ins'
  // folder first on PATH. program: a trelix of a program folder.
  void Start(const std::string &script, const std::vector<std::string> &variables = {},
             bool with_temp = true, const std::string &program = trelix_process::Trelix_Bin) {
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.INP"), Read_File_Bytes(Examples + "POS1_01.INP")));
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.TXT"), "1:Stuetze Achse A\n"));
    ASSERT_TRUE(Write_File_Bytes(io_.file("script.txt"), script));
    std::vector<std::string> env = {
        "EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA", "DRAM=" + Env_Dir + "/DRAM",
        "PATH=" + Path_With_First(tools_.path()), "ZEK_EVENT_SCRIPT=" + io_.file("script.txt")};
    if (with_temp) env.push_back("TEMP=" + temp_.path());
    env.insert(env.end(), variables.begin(), variables.end());
    for (char **e = environ; *e; ++e)
      if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "LSAN_", 5))
        env.push_back(*e);
    ASSERT_EQ(xvfb::Spawn(trelix_, {program, "POS1", "0", "1", "1"}, env, io_.file("trelix.log"),
                          work_.path()),
              0);
  }
  std::string Log() const { return Read_File_Bytes(io_.file("trelix.log")); }
  // Whether the stand-in that ran has been reaped: its process is gone,
  // not left defunct.
  bool Reaped(const std::string &name) const {
    const long pid = Started_Pid(tools_.path(), name);
    char state = 0;
    long parent = 0;
    return pid > 0 && !Process_State(pid, &state, &parent);
  }
  std::string Go_File() const { return io_.file("go"); }
  std::string Wait_For_Go() const { return "wait-file " + Go_File() + " 120\n"; }
  void Go() const { Write_File_Bytes(Go_File(), ""); }
  // Waits until the log holds the text.
  bool Log_Holds(const std::string &text, long ms = 60000) {
    return Wait_Until([&] { return Contains(Log(), text) || !trelix_.Running(); }, ms) &&
           Contains(Log(), text);
  }
  // The end of the run: its exit code, -1 when it did not end in time.
  int Ended(long ms = 120000) {
    if (!Wait_Until([&] { return !trelix_.Running(); }, ms)) return -1;
    return WIFEXITED(trelix_.status) ? WEXITSTATUS(trelix_.status) : -1;
  }
  void TearDown() override {
    // A stand-in that waits is let go, whatever the test saw.
    Write_File_Bytes(tools_.file("lp.go"), "");
  }

  Temp_Dir work_, temp_, io_, tools_;
  Child_Process trelix_;
};

// A preview that shows no viewer says why and where the PDF lies: headless,
// there is no display to show it on (with a display, no xdg-open and one
// that fails are the X11 tests' and the in-process tests' cases: a DISPLAY
// that gives no window ends the program before any preview).
TEST_F(PreviewPrintRun, PreviewWithoutAViewerSaysWhyAndWhereThePdfLies) {
  struct Case {
    std::vector<std::string> variables;
    const char *viewer; // the stand-in's body; null: no xdg-open on PATH
    std::string why;    // '@' stands for the PDF's path
  };
  const std::vector<Case> cases = {
      // Without a locale the terminal takes the ASCII forms.
      {{}, "return 0", "Keine grafische Anzeige (DISPLAY) fuer die Vorschau.\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.why);
    remove(Go_File().c_str());
    remove(tools_.file("xdg-open").c_str());
    if (c.viewer) {
      ASSERT_TRUE(Write_Stand_In(tools_.path(), "xdg-open", c.viewer));
    }
    Start(Command(TOOLBAR_PREVIEW) + Wait_For_Go(), c.variables);
    ASSERT_TRUE(Log_Holds(Pdf_Place)) << Log();
    const std::string pdf = Pdf_Named_In(Log());
    ASSERT_EQ(pdf.compare(0, temp_.path().size() + 9, temp_.path() + "/POS1_01-"), 0) << pdf;
    std::string why = c.why;
    if (why.find('@') != std::string::npos) why.replace(why.find('@'), 1, pdf);
    EXPECT_TRUE(Contains(Log(), why + Pdf_Place + pdf + "\n")) << Log();
    EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
    // The window still runs; the xdg-open that ran is not left defunct.
    EXPECT_TRUE(trelix_.Running());
    if (c.viewer && !c.variables.empty()) {
      EXPECT_TRUE(Reaped("xdg-open"));
    }
    Go();
    EXPECT_EQ(Ended(), 0) << Log();
    remove(io_.file("trelix.log").c_str());
  }
}

// While lp runs, the window answers: a click on a tab is taken and drawn
// (the frame written after it); lp's failure, its message included, comes
// as a box when lp ends; lp is reaped.
TEST_F(PreviewPrintRun, TheWindowAnswersWhileLpRunsAndItsFailureComesAfter) {
  ASSERT_TRUE(Write_Stand_In(tools_.path(), "lp",
                             "while [ ! -e \"$0.go\" ]; do sleep 0.05; done\n"
                             "echo 'lp: Error - The printer or class does not exist.' >&2\n"
                             "return 1"));
  const std::string shot = io_.file("tab.png");
  Start(Command(TOOLBAR_PRINT) + "wait-file " + tools_.file("lp.started") + " 60\n" +
        Click(Tab(1)) + "png " + shot + "\n" + Wait_For_Go());
  ASSERT_TRUE(
      Wait_Until([&] { return access(shot.c_str(), F_OK) == 0 || !trelix_.Running(); }, 30000))
      << Log();
  ASSERT_TRUE(access(shot.c_str(), F_OK) == 0) << "the window did not answer while lp ran";
  const long lp = Started_Pid(tools_.path(), "lp");
  EXPECT_TRUE(Process_Runs(lp));
  EXPECT_FALSE(Contains(Log(), "gedruckt"));
  Write_File_Bytes(tools_.file("lp.go"), "");
  ASSERT_TRUE(Log_Holds(Pdf_Place)) << Log();
  const std::string pdf = Pdf_Named_In(Log());
  EXPECT_TRUE(Contains(Log(), "Die Ausgabeliste konnte nicht gedruckt werden.\n"
                              "lp: Error - The printer or class does not exist.\n" +
                                  Pdf_Place + pdf + "\n"))
      << Log();
  EXPECT_TRUE(Reaped("lp"));
  Go();
  EXPECT_EQ(Ended(), 0) << Log();
}

// "Ende" while lp still runs: the program ends, and lp with the process it
// started goes with it.
TEST_F(PreviewPrintRun, AnEndWhileLpRunsLeavesNoProcessBehind) {
  ASSERT_TRUE(Write_Stand_In(tools_.path(), "lp",
                             "sleep 300 &\necho $! > \"$0.child\"\n"
                             "while [ ! -e \"$0.go\" ]; do sleep 0.05; done\nreturn 0"));
  Start(Command(TOOLBAR_PRINT) + "wait-file " + tools_.file("lp.child") + " 60\n" + End_And_Save());
  EXPECT_EQ(Ended(30000), 1) << Log();
  const long lp = Started_Pid(tools_.path(), "lp");
  const long child = atol(Read_File_Bytes(tools_.file("lp.child")).c_str());
  ASSERT_GT(lp, 0);
  ASSERT_GT(child, 0);
  EXPECT_TRUE(Wait_Until([&] { return !Process_Runs(lp) && !Process_Runs(child); }, 5000));
}

// Two sessions with one TEMP on two positions named POS1 in two folders:
// each preview has its own PDF, which shows its own position and is
// readable by its user alone.
TEST_F(PreviewPrintRun, TwoSessionsOnePositionNameTwoPdfs) {
  Temp_Dir second;
  ASSERT_TRUE(
      Write_File_Bytes(second.file("POS1_01.INP"), Read_File_Bytes(Examples + "POS2_01.INP")));
  ASSERT_TRUE(Write_File_Bytes(second.file("POS1_01.TXT"), "1:Stuetze Achse B\n"));
  const std::vector<std::string> env = {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                        "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp_.path(),
                                        "ZEK_EVENT_SCRIPT=" + io_.file("second.txt")};
  ASSERT_TRUE(Write_File_Bytes(io_.file("second.txt"), Command(TOOLBAR_PREVIEW)));
  // The first session shows its preview and waits; the second previews
  // its own POS1 meanwhile and ends.
  Start(Command(TOOLBAR_PREVIEW) + Wait_For_Go());
  ASSERT_TRUE(Log_Holds(Pdf_Place)) << Log();
  const std::string first_pdf = Pdf_Named_In(Log());
  const trelix_process::Run_Result other =
      trelix_process::Run_Trelix({"POS1", "0", "1", "1"}, env, second.path());
  EXPECT_EQ(other.exit_code, 0) << other.err;
  const std::string second_pdf = Pdf_Named_In(other.err);
  Go();
  EXPECT_EQ(Ended(), 0) << Log();

  ASSERT_FALSE(first_pdf.empty());
  ASSERT_FALSE(second_pdf.empty());
  EXPECT_NE(first_pdf, second_pdf);
  const auto text = [&](const std::string &pdf) {
    const std::string out = io_.file("text.txt");
    remove(out.c_str());
    const char *const argv[] = {"pdftotext", pdf.c_str(), out.c_str(), nullptr};
    EXPECT_EQ(ZekSpawnv(0, "/usr/bin/pdftotext", argv), 0);
    return Read_File_Bytes(out);
  };
  EXPECT_TRUE(Contains(text(first_pdf), "Achse A"));
  EXPECT_FALSE(Contains(text(first_pdf), "Achse B"));
  EXPECT_TRUE(Contains(text(second_pdf), "Achse B"));
  for (const std::string &pdf : {first_pdf, second_pdf}) {
    struct stat info {};
    ASSERT_EQ(stat(pdf.c_str(), &info), 0) << pdf;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << pdf;
  }
}

// Without TEMP the session makes a folder of its own in TMPDIR: scenex,
// which needs TEMP, draws the position; the preview's PDF lies there; at
// the end the folder is gone and TMPDIR is as it was.
TEST_F(PreviewPrintRun, WithoutTempTheSessionWorksInAFolderOfItsOwn) {
  Temp_Dir programs, root;
  ASSERT_TRUE(viewer_beside::Program_Folder(programs.path(), {153}));
  const std::string shot = io_.file("scenex.png");
  ASSERT_TRUE(Write_File_Bytes(io_.file("scenex.txt"),
                               "png " + shot + "\nwait-file " + io_.file("never") + " 300\n"));
  Start("wait-file " + shot + " 60\n" + Command(TOOLBAR_PREVIEW) + Wait_For_Go(),
        {"TMPDIR=" + root.path(), "ZEK_CHILD_EVENT_SCRIPT=" + io_.file("scenex.txt")}, false,
        programs.file("trelix"));
  ASSERT_TRUE(Log_Holds(Pdf_Place, 90000)) << Log();
  EXPECT_TRUE(access(shot.c_str(), F_OK) == 0) << Log();
  EXPECT_FALSE(Contains(Log(), "not there after the wait")) << Log();
  const std::string pdf = Pdf_Named_In(Log());
  const std::string folder = pdf.substr(0, pdf.rfind('/'));
  EXPECT_EQ(folder.compare(0, root.path().size() + 8, root.path() + "/trelix-"), 0) << pdf;
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  Go();
  EXPECT_EQ(Ended(), 0) << Log();
  EXPECT_TRUE(Folder_Entries(root.path()).empty());
}

} // namespace
