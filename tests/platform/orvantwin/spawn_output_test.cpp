#include "platform/orvantwin/orvantwin.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"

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

} // namespace
