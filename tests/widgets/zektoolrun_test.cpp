// The watched tool run: refusal while the tool's window is open, the start
// with an argument vector, the wait for the window and the restored screen.
#include "widgets/zektoolrun.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// The literal is split because a hex escape takes every hex digit that follows: the "e" of
// "enauswahl" would otherwise join \xDF. The joined title has 15 + 2 + 9 = 26 characters, the
// length the tests pass along with it.
const char TOOL_TITLE[] = "Zek - Schnittgr\xF6\xDF"
                          "enauswahl";
const char *const REFUSAL[3] = {"Zeile eins", "Zeile zwei", "Zeile drei"};

class Zek_Tool_Run_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    ASSERT_EQ(mkdir(temp_.c_str(), 0700), 0);
    ZekSetEnv("TEMP", temp_.c_str(), 1);
    ZekSetEnv("FAKE_KRAFTOR_ARGS", args_.c_str(), 1);
    ZekSetEnv("FAKE_KRAFTOR_MODE", "none", 1);
    ZekSetQuietMode(1);
    ZekClearMessageLog();
  }
  void TearDown() override {
    ZekSetQuietMode(0);
    Modal_Test::TearDown();
  }
  // The box region of a 1024 x 768 screen.
  std::string Box_Pixels() { return Frame_Region(382, 354, 641, 413); }

  // dir_ must stay declared ahead of temp_ and args_, because their initialisers call it and
  // members are initialised in declaration order.
  Temp_Dir dir_;
  std::string temp_ = dir_.file("temp");
  std::string args_ = dir_.file("args.txt");
  Scoped_Env temp_env_{"TEMP", nullptr};
  Scoped_Env args_env_{"FAKE_KRAFTOR_ARGS", nullptr};
  Scoped_Env mode_env_{"FAKE_KRAFTOR_MODE", nullptr};
};

TEST_F(Zek_Tool_Run_Test, OpenWindowRefusesWithTheThreeLines) {
  const std::string folder = temp_ + "/.zekwindows";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  // The open window is simulated by a file in .zekwindows under TEMP, named after this test's own
  // process number and holding the title.
  const std::string announcement = folder + "/" + std::to_string(long(getpid()));
  // Only the compared characters count: a longer title still matches.
  ASSERT_TRUE(Write_File_Bytes(announcement, std::string(TOOL_TITLE) + " (2)"));
  const std::string program = TRELIX_BIN_DIR "/fake_kraftor";
  const char *argv[] = {program.c_str(), nullptr};
  EXPECT_EQ(Run_Zek_Tool(TOOL_TITLE, 26, REFUSAL, program.c_str(), argv, "warten", 110), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "Zeile eins\nZeile zwei\nZeile drei");
  // The tool writes its arguments to this file, as the next test shows, so its absence proves that
  // nothing was started.
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
  unlink(announcement.c_str());
}

TEST_F(Zek_Tool_Run_Test, ToolRunsUntilItsWindowClosesAndTheScreenComesBack) {
  pxFgc(9);
  pxRect(300, 300, 700, 450);
  pxFlsh();
  // The region x 382 to 641, y 354 to 413 lies inside the rectangle just drawn, so a box that is
  // not taken away again changes the pixels.
  const std::string before = Box_Pixels();
  const std::string program = TRELIX_BIN_DIR "/fake_kraftor";
  // The arguments hold a blank, quotes, shell characters and an empty text. Each must arrive as
  // one argument; the empty one shows up as the blank last line of the file.
  const char *argv[] = {program.c_str(), "a b", "\"$(x)\";", "", nullptr};
  EXPECT_EQ(Run_Zek_Tool(TOOL_TITLE, 26, REFUSAL, program.c_str(), argv, "warten", 110), 1);
  EXPECT_EQ(Read_File_Bytes(args_), "a b\n\"$(x)\";\n\n");
  EXPECT_EQ(FindZekWindow(TOOL_TITLE, 26), nullptr);
  EXPECT_EQ(Box_Pixels(), before);
  EXPECT_EQ(setMouseCursor(ZEK_CURSOR_ARROW), ZEK_CURSOR_ARROW);
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(Zek_Tool_Run_Test, ToolWithoutWindowEndsTheWaitAfterTheTries) {
  const std::string program = TRELIX_BIN_DIR "/fake_echo_args";
  const std::string out = dir_.file("echo.txt");
  const char *argv[] = {program.c_str(), out.c_str(), "x y", nullptr};
  // The result is still 1 when no window appears: it reports the start of the tool, not the end of
  // the wait.
  EXPECT_EQ(Run_Zek_Tool(TOOL_TITLE, 26, REFUSAL, program.c_str(), argv, "warten", 130), 1);
  EXPECT_EQ(Read_File_Bytes(out), "x y\n");
}

TEST_F(Zek_Tool_Run_Test, UnknownOrMissingProgramIsNotStarted) {
  // Both cases give 0 like the refusal, but the log stays empty, so the three lines belong to the
  // open window alone.
  EXPECT_EQ(Run_Zek_Tool(TOOL_TITLE, 26, REFUSAL, nullptr, nullptr, "warten", 110), 0);
  const std::string missing = dir_.file("Fehlt.exe");
  const char *argv[] = {missing.c_str(), nullptr};
  EXPECT_EQ(Run_Zek_Tool(TOOL_TITLE, 26, REFUSAL, missing.c_str(), argv, "warten", 110), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_EQ(setMouseCursor(ZEK_CURSOR_ARROW), ZEK_CURSOR_ARROW);
}

} // namespace
