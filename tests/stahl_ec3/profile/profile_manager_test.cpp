// The profile manager link with the fake manager in place of Kurlo and
// PROFILE: the command line, the titles watched, the waiting box, and the
// transfer file. A window service of our own counts the window looks and
// plays a manager window where a test needs one.
#include "stahl_ec3/profile/profile_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "profile_manager_fixture.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"

namespace {

// The window service: records the title length of every look that our own
// announcements did not answer; a window is open while Open_Title begins
// with the looked-for characters, or while Window_Looks counts down.
std::vector<int> Look_Lengths;
std::string Open_Title;
int Window_Looks = 0;  // looks that find the window, after the first one
std::string Fifo_Path; // planted as a FIFO when Fifo_Looks counts down to 0
int Fifo_Looks = 0;
long Box_Pixel = -1;     // the waiting box's fill, seen during the wait
long Frame_Pixel = -1;   // the animation's centre, seen during the wait
const int CX = 1024 / 2; // screen centre of the modal tests' frame
const int CY = 768 / 2;

void *Find_Window(const char *title, int n) {
  Look_Lengths.push_back(n);
  if (!Fifo_Path.empty() && --Fifo_Looks == 0) {
    mkfifo(Fifo_Path.c_str(), 0600);
    Fifo_Path.clear();
  }
  if (Look_Lengths.size() > 2) {
    Box_Pixel = Zek_Frame_Pixel(CX + 100, CY + 40);
    Frame_Pixel = Zek_Frame_Pixel(CX - 100 + 31, CY - 30 + 31);
  }
  if (Look_Lengths.size() > 1 && Window_Looks > 0) {
    --Window_Looks;
    return reinterpret_cast<void *>(1);
  }
  if (!Open_Title.empty() && Open_Title.compare(0, size_t(n), title, size_t(n)) == 0)
    return reinterpret_cast<void *>(1);
  return nullptr;
}

class ProfileManagerTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Install_Fake_Profile_Manager(temp_, exec_);
    if (HasFatalFailure()) return;
    Enable_Profile_Catalogue();
    Look_Lengths.clear();
    Open_Title.clear();
    Window_Looks = 0;
    Fifo_Path.clear();
    Box_Pixel = Frame_Pixel = -1;
    Zek_Set_Window_Services(Find_Window, nullptr);
  }
  void TearDown() override {
    Zek_Set_Window_Services(nullptr, nullptr);
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    Reset_Profile_Catalogue_State();
    ZekSetQuietMode(0);
    Modal_Test::TearDown();
  }
  // An executable Kurlo.exe in EXEC: the manager counts as installed.
  void Install_Kurlo() {
    ASSERT_TRUE(Write_File_Bytes(exec_ + "/Kurlo.exe", ""));
    ASSERT_EQ(chmod((exec_ + "/Kurlo.exe").c_str(), 0755), 0);
  }
  void Mode(const char *mode, const std::string &text = "") {
    // The old settings go first, so that their restoring cannot undo the new.
    mode_env_.reset();
    text_env_.reset();
    mode_env_ = std::make_unique<Scoped_Env>("FAKE_KURLO_MODE", mode);
    text_env_ = std::make_unique<Scoped_Env>("FAKE_KURLO_TEXT", text.c_str());
  }
  std::string Call() {
    const char *name = Call_Profile_Manager(1);
    return name ? name : "(none)";
  }
  std::string Transfer_File() const { return temp_ + "/PROFIL"; }

  Temp_Dir dir_;
  std::string temp_ = dir_.file("temp");
  std::string exec_ = dir_.file("exec");
  std::string args_ = dir_.file("args.txt");
  Scoped_Env temp_env_{"TEMP", temp_.c_str()};
  Scoped_Env exec_env_{"EXEC", exec_.c_str()};
  Scoped_Env args_env_{"FAKE_KURLO_ARGS", args_.c_str()};
  std::unique_ptr<Scoped_Env> mode_env_;
  std::unique_ptr<Scoped_Env> text_env_;
};

TEST_F(ProfileManagerTest, KurloGetsTransferDefaultWithTildesAndFilter) {
  Install_Kurlo();
  Mode("none");
  const std::string a100(100, 'A'), d300(300, 'D');
  const struct {
    const char *default_name, *filter;
    std::string arguments;
  } cases[] = {
      {"HE 300 B", "LT", "TRANSFER\nDEFAULT=HE~300~B\nFILTER=LT\n"},
      {"IPE 300", nullptr, "TRANSFER\nDEFAULT=IPE~300\n"},
      {nullptr, "D", "TRANSFER\nFILTER=D\n"},
      {nullptr, nullptr, "TRANSFER\n"},
      // Texts beyond their limits are cut to 90 and 264 characters.
      {a100.c_str(), d300.c_str(),
       "TRANSFER\nDEFAULT=" + std::string(90, 'A') + "\nFILTER=" + std::string(264, 'D') + "\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.arguments);
    Set_Profile_Manager_Default(c.default_name);
    Set_Profile_Manager_Filter(c.filter);
    Look_Lengths.clear();
    EXPECT_EQ(Call(), "(none)");
    EXPECT_EQ(Read_File_Bytes(args_), exec_ + "/Kurlo\n" + c.arguments);
    // Kurlo's window is watched by the long title, 23 characters.
    ASSERT_FALSE(Look_Lengths.empty());
    for (int n : Look_Lengths) EXPECT_EQ(n, 23);
  }
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(ProfileManagerTest, WithoutKurloProfileGetsTransferOnlyAndTheShortTitleIsWatched) {
  Mode("none");
  Set_Profile_Manager_Default("HE 300 B");
  Set_Profile_Manager_Filter("D");
  EXPECT_EQ(Call(), "(none)");
  EXPECT_EQ(Read_File_Bytes(args_), exec_ + "/PROFILE\nTRANSFER\n");
  ASSERT_FALSE(Look_Lengths.empty());
  for (int n : Look_Lengths) EXPECT_EQ(n, 19);

  // Transfer 0 only starts PROFILE, with its path alone, and waits for
  // nothing.
  ASSERT_EQ(unlink(args_.c_str()), 0);
  Mode("nowindow");
  EXPECT_EQ(Call_Profile_Manager(0), nullptr);
  std::string arguments;
  for (int i = 0; i < 250 && arguments != exec_ + "/PROFILE\n"; ++i) {
    ZekSleep(20);
    arguments = Read_File_Bytes(args_);
  }
  EXPECT_EQ(arguments, exec_ + "/PROFILE\n");
}

TEST_F(ProfileManagerTest, TransferLineGivesTheBareNameAndTheFileIsDeleted) {
  Install_Kurlo();
  const struct {
    std::string line;
    std::string name;
  } cases[] = {
      {"  IPE 300 \n", "IPE 300"},
      {"IPE 300", "IPE 300"}, // no line end: the last character stays
      {"HE 300 B\r\n", "HE 300 B"},
      {"IPE 300\nUPN 200\n", "IPE 300"},
      {std::string(150, 'X') + "\n", std::string(100, 'X')},
      {"", "(none)"},
      {"   \n", "(none)"},
  };
  const std::string screen = Frame_Region(CX - 125, CY - 50, CX + 135, CY + 60);
  for (const auto &c : cases) {
    SCOPED_TRACE(Show_Bytes(c.line));
    Mode("text", c.line);
    EXPECT_EQ(Call(), c.name);
    EXPECT_EQ(access(Transfer_File().c_str(), F_OK), -1);
  }
  // The waiting box is gone again.
  EXPECT_EQ(Frame_Region(CX - 125, CY - 50, CX + 135, CY + 60), screen);
}

TEST_F(ProfileManagerTest, StaleLinkedOrFifoTransferFileIsNeverRead) {
  Install_Kurlo();
  ASSERT_TRUE(Write_File_Bytes(Transfer_File(), "IPE 300\n"));
  Mode("none");
  EXPECT_EQ(Call(), "(none)");
  EXPECT_EQ(access(Transfer_File().c_str(), F_OK), -1);

  // A link planted as the transfer file: neither followed nor its target
  // touched, and the link itself is removed.
  const std::string outside = dir_.file("outside.txt");
  ASSERT_TRUE(Write_File_Bytes(outside, "IPE 300\n"));
  Mode("link", outside);
  EXPECT_EQ(Call(), "(none)");
  struct stat info;
  EXPECT_NE(lstat(Transfer_File().c_str(), &info), 0);
  EXPECT_EQ(Read_File_Bytes(outside), "IPE 300\n");

  // A FIFO in its place while the manager runs (after the look before its
  // start): not waited on for a writer, not read, removed.
  Mode("none");
  Fifo_Path = Transfer_File();
  Fifo_Looks = 2;
  EXPECT_EQ(Call(), "(none)");
  EXPECT_NE(lstat(Transfer_File().c_str(), &info), 0);
}

TEST_F(ProfileManagerTest, OpenManagerWindowRefusesTheStart) {
  const struct {
    bool kurlo;
    const char *open_title;
    bool refused;
  } cases[] = {
      {true, "Zek - Profilmanager 2.0 - Katalog", true},
      {false, "Zek - Profilmanager 2.0", true},
      {false, "Zek - Profilmanager", true},
      // Kurlo watches the long title, which the older window does not carry.
      {true, "Zek - Profilmanager", false},
  };
  Mode("none");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.open_title);
    Reset_Profile_Catalogue_State();
    unlink((exec_ + "/Kurlo.exe").c_str());
    if (c.kurlo) Install_Kurlo();
    Enable_Profile_Catalogue();
    unlink(args_.c_str());
    ZekClearMessageLog();
    Open_Title = c.open_title;
    EXPECT_EQ(Call(), "(none)");
    if (c.refused) {
      EXPECT_STREQ(ZekGetMessageLog(), "Der Profilmanager ist bereits aktiv.\n"
                                       "Bitte schließen Sie das Fenster\n"
                                       "und versuchen es erneut.");
      EXPECT_EQ(access(args_.c_str(), F_OK), -1);
    } else {
      EXPECT_STREQ(ZekGetMessageLog(), "");
      EXPECT_EQ(Read_File_Bytes(args_), exec_ + "/Kurlo\nTRANSFER\n");
    }
  }
}

TEST_F(ProfileManagerTest, AbsentProgramOrMissingVariablesGiveNoNameAtOnce) {
  Install_Kurlo();
  Mode("text", "IPE 300\n");
  // Kurlo installed, but its program is not there: one look for an open
  // window, none for the manager's, no message.
  ASSERT_EQ(unlink((exec_ + "/Kurlo").c_str()), 0);
  EXPECT_EQ(Call(), "(none)");
  EXPECT_EQ(Look_Lengths.size(), 1u);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  {
    Scoped_Env no_exec("EXEC", nullptr);
    Look_Lengths.clear();
    EXPECT_EQ(Call(), "(none)");
    EXPECT_TRUE(Look_Lengths.empty());
  }
  ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_kurlo", (exec_ + "/Kurlo").c_str()), 0);
  {
    Scoped_Env no_temp("TEMP", nullptr);
    EXPECT_EQ(Call(), "(none)");
  }
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(ProfileManagerTest, ManagerWithoutWindowIsLookedForThirtyTimes) {
  Install_Kurlo();
  Mode("nowindow");
  EXPECT_EQ(Call(), "(none)");
  EXPECT_EQ(Look_Lengths.size(), 31u); // the refusal's look and 30 waiting ones
  EXPECT_EQ(Read_File_Bytes(args_), exec_ + "/Kurlo\nTRANSFER\n");
}

TEST_F(ProfileManagerTest, WaitingBoxShowsTheAnimationWhileTheWindowIsOpen) {
  ASSERT_EQ(access(TRELIX_ENV_DIR "/DATA/Anima1.bmp", R_OK), 0);
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Install_Kurlo();
  Mode("nowindow");
  const std::string screen = Frame_Region(CX - 125, CY - 50, CX + 135, CY + 60);
  Window_Looks = 3; // found at the first waiting look, then open for two more
  EXPECT_EQ(Call(), "(none)");
  EXPECT_EQ(Look_Lengths.size(), 5u);
  EXPECT_EQ(Box_Pixel, 0xC0C0C0);   // the box's grey fill
  EXPECT_EQ(Frame_Pixel, 0x465A82); // the steel section amid the first frame
  EXPECT_EQ(Frame_Region(CX - 125, CY - 50, CX + 135, CY + 60), screen);
}

} // namespace
