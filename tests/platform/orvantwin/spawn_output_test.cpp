#include "platform/orvantwin/orvantwin.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/test_util.h"
#include "fakes/desktop_stand_ins.h"

namespace {

TEST(ZekSpawnvOutput, StandardOutputAndErrorGoIntoTheFile) {
  Temp_Dir dir;
  const std::string out = dir.file("prot.txt");
  const char *const argv[] = {"sh", "-c", "echo aus; echo fehler >&2; exit 4", nullptr};
  EXPECT_EQ(ZekSpawnv_Output("/bin/sh", argv, out.c_str()), 4);
  EXPECT_EQ(Read_File_Bytes(out), "aus\nfehler\n");
  struct stat info;
  ASSERT_EQ(stat(out.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ZekSpawnvOutput, AnOldFileIsTruncated) {
  Temp_Dir dir;
  const std::string out = dir.file("prot.txt");
  ASSERT_TRUE(Write_File_Bytes(out, "alter langer Inhalt\n"));
  const char *const argv[] = {"sh", "-c", "printf neu", nullptr};
  EXPECT_EQ(ZekSpawnv_Output("/bin/sh", argv, out.c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(out), "neu");
}

TEST(ZekSpawnvOutput, ALinkUnderTheOutputNameIsNotFollowed) {
  Temp_Dir dir;
  const std::string target = dir.file("target.txt");
  const std::string link = dir.file("prot.txt");
  ASSERT_TRUE(Write_File_Bytes(target, "bleibt"));
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  const std::string marker = dir.file("ran");
  const std::string script = "touch '" + marker + "'";
  const char *const argv[] = {"sh", "-c", script.c_str(), nullptr};
  EXPECT_EQ(ZekSpawnv_Output("/bin/sh", argv, link.c_str()), -1);
  EXPECT_EQ(Read_File_Bytes(target), "bleibt");
  // Nothing was run.
  EXPECT_NE(access(marker.c_str(), F_OK), 0);
}

TEST(ZekSpawnvOutput, FailuresGiveMinusOne) {
  Temp_Dir dir;
  const std::string out = dir.file("prot.txt");
  const char *const argv[] = {"x", nullptr};
  const std::string missing = dir.file("no-such-program");
  EXPECT_EQ(ZekSpawnv_Output(missing.c_str(), argv, out.c_str()), -1);
  EXPECT_EQ(ZekSpawnv_Output("/bin/true", argv, dir.file("no/dir/prot.txt").c_str()), -1);
  EXPECT_EQ(ZekSpawnv_Output("/bin/true", argv, nullptr), -1);
  EXPECT_EQ(ZekSpawnv_Output(nullptr, argv, out.c_str()), -1);
  EXPECT_EQ(ZekSpawnv_Output("/bin/true", argv, out.c_str()), 0);
}

// Polls the process until it has ended (at most 10 s); its CheckZekProcess
// result, the exit status into status.
int Wait_For_End(long pid, int *status) {
  int state = 0;
  for (int i = 0; i < 1000 && (state = CheckZekProcess(pid, status)) == 0; ++i) ZekSleep(10);
  return state;
}

// A watched start returns at once; its end is read without waiting and
// reaps it; what it wrote on both streams is read back from the end, and
// its input is empty.
TEST(ZekSpawnvWatched, OutputAndEndAreReadWithoutWaiting) {
  const char *const argv[] = {"sh", "-c", "echo erste; echo zweite >&2; read x || exit 5; exit 0",
                              nullptr};
  int output = -1;
  const long pid = ZekSpawnv_Watched("/bin/sh", argv, &output);
  ASSERT_GT(pid, 0);
  ASSERT_GE(output, 0);
  EXPECT_TRUE(fcntl(output, F_GETFD) & FD_CLOEXEC);
  // Its own process group.
  EXPECT_EQ(getpgid(pid_t(pid)), pid_t(pid));
  int status = -1;
  ASSERT_EQ(Wait_For_End(pid, &status), 1);
  EXPECT_EQ(status, 5);
  EXPECT_TRUE(desktop_stand_ins::Defunct_Children(getpid()).empty());
  char text[64];
  EXPECT_EQ(Read_Zek_Process_Output(output, text, sizeof text), 13u);
  EXPECT_STREQ(text, "erste\nzweite\n");
  // A small buffer takes the last bytes.
  EXPECT_EQ(Read_Zek_Process_Output(output, text, 5), 4u);
  EXPECT_STREQ(text, "ite\n");
  close(output);
  // Nothing there to read.
  EXPECT_EQ(Read_Zek_Process_Output(-1, text, sizeof text), 0u);
  EXPECT_STREQ(text, "");
}

TEST(ZekSpawnvWatched, ProgramThatCannotRunGivesMinusOne) {
  Temp_Dir dir;
  const std::string missing = dir.file("no-such-program");
  const char *const argv[] = {missing.c_str(), nullptr};
  int output = 7;
  EXPECT_EQ(ZekSpawnv_Watched(missing.c_str(), argv, &output), -1);
  EXPECT_EQ(output, -1);
  EXPECT_EQ(End_Zek_Process(0, 100), -1);
}

// The end takes the process's whole group: the child it started too, and
// one that does not stop on SIGTERM is killed after the wait; it is reaped.
TEST(ZekSpawnvWatched, EndStopsTheProcessAndItsGroup) {
  Temp_Dir dir;
  for (const std::string trap : {"", "trap '' TERM; "}) {
    SCOPED_TRACE(trap);
    const std::string child = dir.file("child");
    remove(child.c_str());
    const std::string script = trap + "sleep 30 & echo $! > " + child + "; wait; wait";
    const char *const argv[] = {"sh", "-c", script.c_str(), nullptr};
    const long pid = ZekSpawnv_Watched("/bin/sh", argv, nullptr);
    ASSERT_GT(pid, 0);
    long sleeper = 0;
    for (int i = 0; i < 1000 && !(sleeper = atol(Read_File_Bytes(child).c_str())); ++i)
      ZekSleep(10);
    ASSERT_GT(sleeper, 0);
    EXPECT_EQ(CheckZekProcess(pid, nullptr), 0);
    EXPECT_EQ(End_Zek_Process(pid, 200), 1);
    EXPECT_FALSE(desktop_stand_ins::Process_Runs(pid));
    EXPECT_TRUE(desktop_stand_ins::Defunct_Children(getpid()).empty());
    for (int i = 0; i < 500 && desktop_stand_ins::Process_Runs(sleeper); ++i) ZekSleep(10);
    EXPECT_FALSE(desktop_stand_ins::Process_Runs(sleeper));
    int status = 0;
    EXPECT_EQ(CheckZekProcess(pid, &status), 1);
    EXPECT_EQ(status, 128 + (trap.empty() ? SIGTERM : SIGKILL));
    // Asked again, it has ended.
    EXPECT_EQ(End_Zek_Process(pid, 200), 1);
  }
}

} // namespace
