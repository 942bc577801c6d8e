// View and print without a window, with stand-ins for xdg-open and lp
// first on PATH: what a preview that shows no viewer and a print that
// fails say, the end of the programs read without leaving a defunct
// child, the PDF's own name in TEMP and its mode, and a printer stopped
// with its group when the program ends.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "fakes/desktop_stand_ins.h"
#include "platform/oliview/oliview.h"
#include "platform/orvantwin/orvantwin.h"
#include "run_program_test_util.h"

namespace {

using namespace desktop_stand_ins;

// A short list: a heading and a line of text.
std::string List_Of(const std::string &text) {
  return "#SHOWPARA\n0x0\n4\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

class OliviewQuickBox : public ::testing::Test {
protected:
  void SetUp() override {
    ZekSetQuietMode(0);
    ZekClearMessageLog();
    Set_OLI_View_Programs(nullptr, nullptr);
    list = work.file("POS1_01.OLI");
    ASSERT_TRUE(Write_File_Bytes(list, List_Of("Kopfplatte")));
  }
  void TearDown() override { Set_OLI_View_Programs(nullptr, nullptr); }
  // Reads the ends of the started programs until none runs (at most 10 s).
  void Poll_Until_Done() {
    for (int i = 0; i < 1000 && Poll_OLI_Jobs() > 0; ++i) ZekSleep(10);
    EXPECT_EQ(Poll_OLI_Jobs(), 0);
  }
  // The PDFs in TEMP.
  std::vector<std::string> Pdfs() const {
    std::vector<std::string> found;
    for (const std::string &name : Folder_Entries(temp.path()))
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pdf") == 0)
        found.push_back(temp.file(name));
    return found;
  }
  // The boxes shown since the last call.
  std::string Boxes() {
    const std::string log = ZekGetMessageLog();
    ZekClearMessageLog();
    return log;
  }
  Temp_Dir work, temp, tools;
  Scoped_Env temp_env{"TEMP", temp.path().c_str()};
  Scoped_Env path{"PATH", Path_With_First(tools.path()).c_str()};
  Scoped_Env display{"DISPLAY", ":1"};
  std::string list;
};

// Every preview that shows no viewer says why and where the PDF lies;
// a viewer that fails is heard when its end is read, with its last words
// (a desktop's UTF-8, shown in the box's code page); no defunct child
// stays.
TEST_F(OliviewQuickBox, PreviewThatShowsNoViewerSaysWhyAndWhereThePdfLies) {
  struct Case {
    const char *display;
    const char *viewer; // body of the stand-in xdg-open; null: none installed
    std::string box;    // before "Die Ausgabeliste liegt in"
  };
  const std::vector<Case> cases = {
      {nullptr, "return 0", "Keine grafische Anzeige (DISPLAY) für die Vorschau."},
      {":1", nullptr, "Kein Programm zur Anzeige eingerichtet (xdg-open)."},
      {":1",
       "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
       "printf 'Keine Anwendung f\\303\\274r \\342\\200\\236PDF\\342\\200\\234\\n\\n' >&2\n"
       "return 3",
       "Die Ausgabeliste konnte nicht angezeigt werden.\n"
       "xdg-open: no method available for opening '@'\n"
       "Keine Anwendung für ?PDF?"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.box);
    Scoped_Env shown("DISPLAY", c.display);
    remove(tools.file("xdg-open").c_str());
    if (c.viewer) {
      ASSERT_TRUE(Write_Stand_In(tools.path(), "xdg-open", c.viewer));
    }
    EXPECT_EQ(Quick_OLI_View("0001", list.c_str()), 0);
    Poll_Until_Done();
    const std::vector<std::string> pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string &pdf = pdfs[0];
    std::string box = c.box;
    const size_t at = box.find('@');
    if (at != std::string::npos) box.replace(at, 1, pdf);
    EXPECT_EQ(Boxes(), box + "\nDie Ausgabeliste liegt in\n" + pdf);
    EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
    EXPECT_TRUE(Defunct_Children(getpid()).empty());
  }
}

// A viewer that works says nothing and is reaped; every view and print of
// the list in the session takes the same PDF, "POS1_01-XXXXXX.pdf" in
// TEMP, readable by its owner alone.
TEST_F(OliviewQuickBox, AViewerThatWorksIsReapedAndTheListKeepsItsPdf) {
  ASSERT_TRUE(Write_Stand_In(tools.path(), "xdg-open", "return 0"));
  ASSERT_TRUE(Write_Stand_In(tools.path(), "lp", "return 0"));
  EXPECT_EQ(Quick_OLI_View("0001", list.c_str()), 0);
  Poll_Until_Done();
  EXPECT_EQ(Boxes(), "");
  EXPECT_TRUE(Defunct_Children(getpid()).empty());
  const std::vector<std::string> pdfs = Pdfs();
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string name = pdfs[0].substr(temp.path().size() + 1);
  EXPECT_EQ(name.size(), 18u);
  EXPECT_EQ(name.compare(0, 8, "POS1_01-"), 0) << name;
  EXPECT_EQ(name.compare(14, 4, ".pdf"), 0) << name;
  const long viewer = Started_Pid(tools.path(), "xdg-open");
  EXPECT_EQ(Read_File_Bytes(tools.file("xdg-open.started")),
            std::to_string(viewer) + " " + pdfs[0] + "\n");
  struct stat info {};
  ASSERT_EQ(stat(pdfs[0].c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_EQ(Quick_OLI_View("0001", list.c_str()), 0);
  Poll_Until_Done();
  EXPECT_EQ(Quick_OLI_Print("0001", list.c_str()), 0);
  EXPECT_EQ(Pdfs(), pdfs);
  EXPECT_NE(Read_File_Bytes(tools.file("lp.started")).find(" " + pdfs[0] + "\n"),
            std::string::npos);
  EXPECT_EQ(Boxes(), "");
}

// A printer that fails is told with its message; one that cannot be found
// as well; a list that cannot be read leaves no PDF and says so.
TEST_F(OliviewQuickBox, PrintThatFailsSaysWhyWithTheMessageOfLp) {
  EXPECT_EQ(Quick_OLI_Print("0001", list.c_str()), 0);
  std::vector<std::string> pdfs = Pdfs();
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(Boxes(), "Kein Drucker eingerichtet.\nDie Ausgabeliste liegt in\n" + pdfs[0]);
  ASSERT_TRUE(Write_Stand_In(tools.path(), "lp",
                             "echo 'lp: Error - no default destination available.' >&2\nreturn 1"));
  EXPECT_EQ(Quick_OLI_Print("0001", list.c_str()), 0);
  // Without a sheet that watches, print has waited for lp.
  EXPECT_EQ(Poll_OLI_Jobs(), 0);
  EXPECT_EQ(Boxes(), "Die Ausgabeliste konnte nicht gedruckt werden.\n"
                     "lp: Error - no default destination available.\n"
                     "Die Ausgabeliste liegt in\n" +
                         pdfs[0]);
  EXPECT_TRUE(Defunct_Children(getpid()).empty());

  const std::string missing = work.file("POS1_02.OLI");
  EXPECT_EQ(Quick_OLI_Print("0001", missing.c_str()), 1);
  EXPECT_EQ(Quick_OLI_View("0001", missing.c_str()), 1);
  EXPECT_EQ(Boxes(), "Die Ausgabeliste kann nicht gelesen werden:\n" + missing +
                         "\n--\nDie Ausgabeliste kann nicht gelesen werden:\n" + missing);
  EXPECT_EQ(Pdfs(), pdfs);
  // A TEMP that takes no new file.
  const std::string gone = temp.file("gone");
  Scoped_Env no_folder("TEMP", gone.c_str());
  EXPECT_EQ(Quick_OLI_Print("0001", list.c_str()), 2);
  EXPECT_EQ(Boxes(),
            "Die Ausgabeliste kann nicht als PDF geschrieben werden:\nkein neuer Name in " + gone);
}

// Two lists of one name in two folders get two PDFs, each of its own list.
TEST_F(OliviewQuickBox, TwoListsOfOneNameHaveTwoPdfs) {
  Temp_Dir other;
  const std::string second = other.file("POS1_01.OLI");
  ASSERT_TRUE(Write_File_Bytes(second, List_Of("Stirnblech")));
  Scoped_Env no_display("DISPLAY", nullptr);
  EXPECT_EQ(Quick_OLI_View("0001", list.c_str()), 0);
  const std::vector<std::string> first = Pdfs();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(Quick_OLI_View("0001", second.c_str()), 0);
  std::vector<std::string> both = Pdfs();
  ASSERT_EQ(both.size(), 2u);
  const std::string other_pdf = both[0] == first[0] ? both[1] : both[0];
  const auto text = [&](const std::string &pdf) {
    const std::string out = work.file("text.txt");
    EXPECT_EQ(Run_Program({"pdftotext", pdf, out}), 0);
    return Read_File_Bytes(out);
  };
  EXPECT_NE(text(first[0]).find("Kopfplatte"), std::string::npos);
  EXPECT_NE(text(other_pdf).find("Stirnblech"), std::string::npos);
  EXPECT_EQ(text(other_pdf).find("Kopfplatte"), std::string::npos);
}

// A printer that still runs when the program ends is stopped, with the
// processes it started; a program that prints from its sheet does not
// wait for it.
TEST_F(OliviewQuickBox, APrinterStillAtWorkEndsWithTheProgram) {
  ASSERT_TRUE(
      Write_Stand_In(tools.path(), "lp", "sleep 60 &\necho $! > \"$0.child\"\nwait\nreturn 0"));
  fflush(nullptr);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    Watch_OLI_Jobs_In_Sheet();
    const int printed = Quick_OLI_Print("0001", list.c_str());
    // lp runs on after the print has returned.
    ZekSleep(100);
    const int running = Poll_OLI_Jobs();
    exit(printed == 0 && running == 1 ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(program, &status, 0), program);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const long lp = Started_Pid(tools.path(), "lp");
  const long child = atol(Read_File_Bytes(tools.file("lp.child")).c_str());
  ASSERT_GT(lp, 0);
  ASSERT_GT(child, 0);
  for (int i = 0; i < 500 && (Process_Runs(lp) || Process_Runs(child)); ++i) ZekSleep(10);
  EXPECT_FALSE(Process_Runs(lp));
  EXPECT_FALSE(Process_Runs(child));
}

} // namespace
