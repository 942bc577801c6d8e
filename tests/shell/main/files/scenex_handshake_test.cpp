// The handover between Trelix and the real scenex, two processes without a
// display: the shell writes each state through its save routine and starts
// or raises scenex_153; scenex reads, deletes and draws each file,
// and ends on " 9999". Both sides synchronise on the data file only.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/png_compare.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/transfer/page_transfer.h"
#include "tests/shell/main/files/position_fixture.h"

namespace {

using namespace position_fixture;

class ScenexHandshakeTest : public Position_Test {
protected:
  void TearDown() override {
    if (Viewer_Process_Id > 0 && CheckZekProcess(Viewer_Process_Id, nullptr) == 0) {
      kill(static_cast<pid_t>(Viewer_Process_Id), SIGKILL);
      Wait_For_End(Viewer_Process_Id, nullptr);
    }
    Viewer_Process_Id = -1;
    Position_Test::TearDown();
  }
  // Waits (at most 20 s) until the path is there, or gone.
  static bool Wait_For_Path(const std::string &path, bool there) {
    for (int i = 0; i < 2000; i++) {
      struct stat info {};
      if ((lstat(path.c_str(), &info) == 0) == there) return true;
      usleep(10 * 1000);
    }
    return false;
  }
  // Waits (at most 20 s) for the process's end and its exit status.
  static bool Wait_For_End(long pid, int *status) {
    for (int i = 0; i < 2000; i++) {
      if (CheckZekProcess(pid, status) == 1) return true;
      usleep(10 * 1000);
    }
    return false;
  }

  Scoped_Env no_display_{"DISPLAY", nullptr};
  Temp_Dir shots_;
  Scoped_Env script_{"ZEK_EVENT_SCRIPT", shots_.file("events.txt").c_str()};
};

TEST_F(ScenexHandshakeTest, ScenexFollowsEveryStateAndEndsOnTheLastOne) {
  Start_With(Examples + "POS1_01.INP");
  snprintf(Position_Text.title, sizeof Position_Text.title, "Test");
  Current_Joint_Model.Show_Graphics = 1;
  // The session's own data file.
  const std::string data = File(("." + std::to_string(long(getpid())) + ".tmp").c_str());
  const std::string first = shots_.file("first.png"), edited = shots_.file("edited.png");
  // scenex's side: after its first read it draws; it waits for the edit,
  // draws it once it has read it, then waits for the next file, whose
  // " 9999" ends it at the tick that reads it: the last line is never
  // reached (the script's end would close the window).
  ASSERT_TRUE(Write_File_Bytes(shots_.file("events.txt"),
                               "png " + first + "\nwait-file " + data + " 20\nwait-file " + data +
                                   " gone 20\npng " + edited + "\nwait-file " + data +
                                   " 20\nwait-file " + shots_.file("never") + " 30\n"));
  Update_Graphics_Viewer();
  const long pid = Viewer_Process_Id;
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Wait_For_Path(data, false));
  // Its picture of the first state is taken before the edit comes; the
  // window has the title, its blanks back from '~'.
  ASSERT_TRUE(Wait_For_Path(first, true));
  EXPECT_EQ(Read_File_Bytes(temp_.file(".zekwindows/" + std::to_string(pid))), "Position 1: Test");

  // An edit while it runs: the viewer is raised, not started again, and
  // the new file is read at the next tick.
  Current_Joint_Model.Geometry.Side[0].End_Plate_Overhang_Top += 60;
  Joint_Model_To_Pages(&Current_Joint_Model);
  Update_Graphics_Viewer();
  EXPECT_EQ(Viewer_Process_Id, pid);
  ASSERT_TRUE(Wait_For_Path(data, false));
  ASSERT_TRUE(Wait_For_Path(edited, true));

  Current_Joint_Model.Show_Graphics = 0;
  Update_Graphics_Viewer();
  int status = -1;
  ASSERT_TRUE(Wait_For_End(pid, &status));
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(Exists(data));
  // Nothing of the handover is left beside the position's files.
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.INP"}));
  Expect_Png_Golden(first, "shell/main/scenex_pos1.png");
  Expect_Png_Golden(edited, "shell/main/scenex_pos1_edited.png");
  EXPECT_NE(Read_File_Bytes(first), Read_File_Bytes(edited));
}

} // namespace
