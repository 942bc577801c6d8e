// The transfer run of the profile manager with the fake manager as PROFILE
// in the EXEC folder: its command line, the waiting note and the transfer
// file of the private TEMP folder.
#include "shell/main/profile_transfer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/main/startup.h"

namespace {

const char WAITING_NOTE[] = "    Warte auf\n    Profilmanager\n ";

class ProfileTransferTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    ASSERT_EQ(mkdir(temp_.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(exec_.c_str(), 0700), 0);
    ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_kurlo", (exec_ + "/PROFILE").c_str()), 0);
    snprintf(Exec_Path, sizeof Exec_Path, "%s", exec_.c_str());
    snprintf(Selected_Profile_Name, sizeof Selected_Profile_Name, "%s", "HEA 200");
    // The note is logged, not printed.
    ZekSetQuietMode(1);
    ZekClearMessageLog();
  }
  void TearDown() override {
    ZekSetQuietMode(0);
    Exec_Path[0] = '\0';
    Modal_Test::TearDown();
  }
  void Mode(const char *mode, const std::string &text = "") {
    // The old settings go first, so that their restoring cannot undo the new.
    mode_env_.reset();
    text_env_.reset();
    mode_env_ = std::make_unique<Scoped_Env>("FAKE_KURLO_MODE", mode);
    text_env_ = std::make_unique<Scoped_Env>("FAKE_KURLO_TEXT", text.c_str());
  }
  std::string Transfer_File() const { return temp_ + "/PROFIL"; }

  Temp_Dir dir_;
  std::string temp_ = dir_.file("temp");
  std::string exec_ = dir_.file("exec");
  std::string args_ = dir_.file("args.txt");
  Scoped_Env temp_env_{"TEMP", temp_.c_str()};
  Scoped_Env args_env_{"FAKE_KURLO_ARGS", args_.c_str()};
  std::unique_ptr<Scoped_Env> mode_env_;
  std::unique_ptr<Scoped_Env> text_env_;
};

TEST_F(ProfileTransferTest, NameIsTheFileFirstTokenAndTheFileIsDeleted) {
  const struct {
    std::string text;
    const char *name;
  } cases[] = {
      {"IPE300\n", "IPE300"},
      {"HE 300 B\nIPE 200\n", "HE"}, // one token: the part before the blank
      {"  \n\tUPN200\r\n", "UPN200"},
      {std::string(40, 'X') + "\n", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, // cut to 31
      {"", "HEA 200"}, // empty: the name stays, the result is still 1
      {" \n ", "HEA 200"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Show_Bytes(c.text));
    Mode("text", c.text);
    ZekClearMessageLog();
    snprintf(Selected_Profile_Name, sizeof Selected_Profile_Name, "%s", "HEA 200");
    EXPECT_EQ(Run_Profile_Manager_Transfer(), 1);
    EXPECT_STREQ(Selected_Profile_Name, c.name);
    EXPECT_EQ(access(Transfer_File().c_str(), F_OK), -1);
    EXPECT_EQ(Read_File_Bytes(args_), exec_ + "/PROFILE\nTRANSFER\n");
    EXPECT_STREQ(ZekGetMessageLog(), WAITING_NOTE);
    EXPECT_EQ(std::string(Transfer_Path), temp_);
  }
}

TEST_F(ProfileTransferTest, NoNewFileGivesZeroAndKeepsTheName) {
  Mode("text", "IPE300\n");
  ASSERT_EQ(Run_Profile_Manager_Transfer(), 1);
  ASSERT_STREQ(Selected_Profile_Name, "IPE300");
  // The manager leaves no file: 0, the name of the first run stays.
  Mode("none");
  EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
  EXPECT_STREQ(Selected_Profile_Name, "IPE300");
  // A file left over from before the run is no choice of this run.
  ASSERT_TRUE(Write_File_Bytes(Transfer_File(), "HEB500\n"));
  EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
  EXPECT_STREQ(Selected_Profile_Name, "IPE300");
  EXPECT_EQ(access(Transfer_File().c_str(), F_OK), -1);
}

TEST_F(ProfileTransferTest, LinkAsTransferFileIsNotRead) {
  const std::string outside = dir_.file("outside.txt");
  ASSERT_TRUE(Write_File_Bytes(outside, "HEB500\n"));
  Mode("link", outside);
  EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
  EXPECT_STREQ(Selected_Profile_Name, "HEA 200");
  EXPECT_EQ(Read_File_Bytes(outside), "HEB500\n");
}

TEST_F(ProfileTransferTest, WithoutExecOrTempNothingIsStarted) {
  Mode("text", "IPE300\n");
  {
    Scoped_Env no_temp("TEMP", nullptr);
    EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
    EXPECT_STREQ(Transfer_Path, "");
  }
  Exec_Path[0] = '\0';
  EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_STREQ(Selected_Profile_Name, "HEA 200");
}

} // namespace
