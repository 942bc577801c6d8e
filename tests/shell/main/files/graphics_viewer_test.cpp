// The data file for scenex and the scenex process, in-process with the
// stand-in tests/fakes/fake_scenex.cpp, which lies beside the tests as the
// viewer of application 999.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/main/files/position_files.h"
#include "tests/shell/main/files/position_fixture.h"
#include "zeklib/zeksave.h"

namespace {

using namespace position_fixture;

const std::string Viewer_Program = std::string(TRELIX_BIN_DIR) + "/scenex_999";
const std::string Title = "Position~1:~Trägeranschluss~Achse~B";

class GraphicsViewerTest : public Position_Test {
protected:
  void SetUp() override {
    Position_Test::SetUp();
    Start_With(Joints + "endplate_153_01.INP");
    Current_Joint_Model.Show_Graphics = 1;
  }
  void TearDown() override {
    // A viewer still running is ended; the process table keeps its end.
    if (Viewer_Process_Id > 0 && CheckZekProcess(Viewer_Process_Id, nullptr) == 0) {
      kill(static_cast<pid_t>(Viewer_Process_Id), SIGKILL);
      Wait_For_End(Viewer_Process_Id);
    }
    Viewer_Process_Id = -1;
    Position_Test::TearDown();
  }
  // The record of the viewer process (args, 1, 2, ..., end), once it is
  // there; empty after 10 s.
  std::string Record(long pid, const std::string &what) const {
    const std::string path = log_.file(std::to_string(pid) + "." + what);
    for (int i = 0; i < 1000 && !Exists(path); i++) usleep(10 * 1000);
    return Read_File_Bytes(path);
  }
  static bool Wait_For_End(long pid) {
    for (int i = 0; i < 1000; i++) {
      if (CheckZekProcess(pid, nullptr) == 1) return true;
      usleep(10 * 1000);
    }
    return false;
  }
  // The viewers started so far: one .args record each.
  size_t Starts() const {
    size_t n = 0;
    for (const std::string &name : Folder_Entries(log_.path()))
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".args") == 0) n++;
    return n;
  }
  std::string Arguments() const {
    return Viewer_Program + "\n" + Own_File() + "\n" + Title + "\n";
  }
  // The data file of this process's session.
  std::string Own_File() const {
    return File(("." + std::to_string(long(getpid())) + ".tmp").c_str());
  }

  Scoped_Env application_999_{"ZEK_APPLICATION_NUMBER", "999"};
  Temp_Dir log_;
  Scoped_Env log_env_{"FAKE_SCENEX_LOG", log_.path().c_str()};
};

// The first update starts scenex with the data file and the title as one
// argument; the file holds the joint in the joint data file's format without
// the annex tail. While it runs, updates raise it and it finds each new
// file; the switch off hands it " 9999", on which it ends; the next update
// starts a new one.
TEST_F(GraphicsViewerTest, StartedOnceRaisedWhileItRunsStartedAgainAfterItsEnd) {
  Update_Graphics_Viewer();
  const long first = Viewer_Process_Id;
  ASSERT_GT(first, 0);
  EXPECT_STREQ(Viewer_Data_File_Name, Own_File().c_str());
  EXPECT_EQ(Viewer_Title, Title);
  EXPECT_EQ(Record(first, "args"), Arguments());
  const std::string joint = Record(first, "1");
  EXPECT_EQ(joint, Saved_Form(false));
  EXPECT_FALSE(Contains(joint, "ACTIV_NADNAME"));

  Load_Table_Input_Array(&Current_Joint_Model.Loads)[0].Values[LOAD_M_B1] *= 2.0;
  Update_Graphics_Viewer();
  EXPECT_EQ(Viewer_Process_Id, first);
  const std::string edited = Record(first, "2");
  EXPECT_EQ(edited, Saved_Form(false));
  EXPECT_NE(edited, joint);

  Current_Joint_Model.Show_Graphics = 0;
  Update_Graphics_Viewer();
  EXPECT_EQ(Viewer_Process_Id, first);
  EXPECT_EQ(Record(first, "3"), " 9999\n");
  EXPECT_EQ(Record(first, "end"), "9999");
  ASSERT_TRUE(Wait_For_End(first));
  EXPECT_EQ(Starts(), 1u);

  Current_Joint_Model.Show_Graphics = 1;
  Update_Graphics_Viewer();
  const long second = Viewer_Process_Id;
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(Record(second, "args"), Arguments());
  EXPECT_EQ(Record(second, "1"), edited);
  EXPECT_EQ(Starts(), 2u);
  // Nothing of the handover is left beside the position's files.
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.INP"}));
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// The end of the editing hands a running viewer " 9999", on which it ends,
// before the data file goes; with no viewer running nothing is written.
TEST_F(GraphicsViewerTest, EndOfTheEditingEndsTheRunningViewer) {
  Update_Graphics_Viewer();
  const long pid = Viewer_Process_Id;
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Record(pid, "1"), Saved_Form(false));
  Delete_Temporary_Files();
  EXPECT_EQ(Record(pid, "2"), " 9999\n");
  EXPECT_EQ(Record(pid, "end"), "9999");
  ASSERT_TRUE(Wait_For_End(pid));
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.INP"}));

  End_Graphics_Viewer();
  EXPECT_FALSE(Exists(Own_File()));
}

// Only a viewer that the process table knows to run is raised: one that
// the table does not know (CheckZekProcess -1) is replaced by a new start.
TEST_F(GraphicsViewerTest, ViewerOfUnknownStateIsStartedAnew) {
  const std::string data = Own_File();
  ASSERT_TRUE(Write_File_Bytes(data, " 9999\n"));
  Viewer_Process_Id = static_cast<long>(getppid());
  ASSERT_EQ(CheckZekProcess(Viewer_Process_Id, nullptr), -1);
  Start_Graphics_Viewer(data.c_str(), Title.c_str(), 999);
  const long started = Viewer_Process_Id;
  ASSERT_GT(started, 0);
  EXPECT_NE(started, static_cast<long>(getppid()));
  EXPECT_EQ(Record(started, "args"), Arguments());
  EXPECT_EQ(Record(started, "end"), "9999");
}

// Without the program of the application nothing starts; with the graphic
// on a box says so once in the editing run (not at every edit), with it
// off nothing is said. The data file is written all the same; the next run
// tells again.
TEST_F(GraphicsViewerTest, WithoutViewerProgramNothingStartsAndABoxSaysSoOnce) {
  Scoped_Env application("ZEK_APPLICATION_NUMBER", "998");
  ASSERT_FALSE(Exists(std::string(TRELIX_BIN_DIR) + "/scenex_998"));
  const char box[] = "Die separate Bildschirmgrafik kann nicht angezeigt werden:\n"
                     "das Programm scenex_998 fehlt im Programmordner oder startet nicht.";
  Current_Joint_Model.Show_Graphics = 0;
  Update_Graphics_Viewer();
  EXPECT_STREQ(ZekGetMessageLog(), "");
  Current_Joint_Model.Show_Graphics = 1;
  for (int edit = 0; edit < 3; edit++) Update_Graphics_Viewer();
  EXPECT_EQ(Viewer_Process_Id, -1);
  EXPECT_EQ(Read_File_Bytes(Own_File()), Saved_Form(false));
  EXPECT_STREQ(ZekGetMessageLog(), box);
  EXPECT_EQ(Starts(), 0u);

  End_Graphics_Viewer(); // the end of the run
  ZekClearMessageLog();
  Update_Graphics_Viewer();
  EXPECT_STREQ(ZekGetMessageLog(), box);
}

// The data file is written whole to a temporary and renamed: a write that
// fails leaves the file scenex may be reading as it was, and starts or
// raises nothing; a link at the name is replaced, never written through.
TEST_F(GraphicsViewerTest, DataFileIsReplacedWholeOrNotAtAll) {
  ASSERT_TRUE(Write_File_Bytes(Own_File(), "alt\n"));
  for (int fault : {SAVE_FAULT_FSYNC, SAVE_FAULT_RENAME}) {
    Save_Fault_Point = fault;
    Update_Graphics_Viewer();
    Save_Fault_Point = SAVE_FAULT_NONE;
    EXPECT_EQ(Viewer_Process_Id, -1);
    EXPECT_EQ(Read_File_Bytes(Own_File()), "alt\n");
  }
  const std::string own = Own_File();
  EXPECT_EQ(Folder_Entries(work_.path()),
            (std::set<std::string>{"B7_03.INP", own.substr(own.rfind('/') + 1)}));

  Temp_Dir other;
  const std::string notes = other.file("notes.txt");
  ASSERT_TRUE(Write_File_Bytes(notes, "meine Notizen\n"));
  ASSERT_EQ(remove(Own_File().c_str()), 0);
  ASSERT_EQ(symlink(notes.c_str(), Own_File().c_str()), 0);
  Scoped_Env application("ZEK_APPLICATION_NUMBER", "998");
  Current_Joint_Model.Show_Graphics = 0;
  Update_Graphics_Viewer();
  EXPECT_EQ(Read_File_Bytes(notes), "meine Notizen\n");
  struct stat info {};
  ASSERT_EQ(lstat(Own_File().c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(Read_File_Bytes(Own_File()), " 9999\n");
}

// Each session hands over in a file of its own, named after its process.
// The first hand-over of an editing run removes what a session that has
// gone left of its file; the file of a session that runs, and every other
// name, stay.
TEST_F(GraphicsViewerTest, FirstHandOverRemovesOnlyTheFilesOfSessionsThatHaveGone) {
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string running = "B7_03." + std::to_string(long(getppid())) + ".tmp";
  const std::set<std::string> kept = {"B7_03.INP", running, "B7_03.tmp", "B7_03.12x.tmp",
                                      "B7_04.1.tmp"};
  for (const std::string &name : kept)
    if (name != "B7_03.INP") {
      ASSERT_TRUE(Write_File_Bytes(work_.file(name), "alt\n"));
    }
  ASSERT_TRUE(Write_File_Bytes(work_.file("B7_03." + std::to_string(long(gone)) + ".tmp"), "alt\n"));
  End_Graphics_Viewer(); // a new editing run begins
  Scoped_Env application("ZEK_APPLICATION_NUMBER", "998");
  Update_Graphics_Viewer();
  std::set<std::string> expected = kept;
  const std::string own = Own_File();
  expected.insert(own.substr(own.rfind('/') + 1));
  EXPECT_EQ(Folder_Entries(work_.path()), expected);
  EXPECT_EQ(Read_File_Bytes(work_.file(running)), "alt\n");
}

} // namespace
