#include "zeklib/zekalloc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// The three lines in code page 850: ä 0x84, ü 0x81, ß 0xE1.
const char Expected_Box[] = "Die Aktion erfordert eine Speicherkapazit\x84t, die\n"
                            "vom Rechner zur Zeit nicht zur Verf\x81gung gestellt\n"
                            "wird\\. Die Sitzung mu\xE1 leider abgebrochen werden\\.\n";

TEST(AbortOutOfMemoryDeathTest, ShowsTheThreeLinesAndEndsWithZero) {
  EXPECT_EXIT(
      {
        ZekSetQuietMode(0);
        Abort_Out_Of_Memory();
      },
      testing::ExitedWithCode(0), std::string("^") + Expected_Box + "$");
}

TEST(AbortOutOfMemoryDeathTest, QuietModeShowsNothing) {
  EXPECT_EXIT(
      {
        ZekSetQuietMode(1);
        Abort_Out_Of_Memory();
      },
      testing::ExitedWithCode(0), "^$");
}

TEST(AbortOutOfMemoryDeathTest, BufferedOutputIsWrittenBeforeTheEnd) {
  Temp_Dir dir;
  const std::string path = dir.file("pending.txt");
  EXPECT_EXIT(
      {
        ZekSetQuietMode(1);
        FILE *file = fopen(path.c_str(), "w");
        fprintf(file, "noch offen");
        Abort_Out_Of_Memory();
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read_File_Bytes(path), "noch offen");
}

} // namespace
