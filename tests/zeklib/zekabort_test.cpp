/*
 * Runs the out-of-memory ending in death-test child processes and checks the text on standard
 * error, the exit code 0 and the flushing of open files. Locale and quiet mode are set inside the
 * child, so they do not reach the parent.
 */
#include "zeklib/zekalloc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekterminal.h"

namespace {

// The three lines as the terminal gets them: UTF-8 (ä C3 A4, ü C3 BC, ß C3 9F)
// under a UTF-8 locale, the ASCII forms under the "C" locale.
const char Expected_Utf8[] = "Die Aktion erfordert eine Speicherkapazit\xC3\xA4t, die\n"
                             "vom Rechner zur Zeit nicht zur Verf\xC3\xBCgung gestellt\n"
                             "wird\\. Die Sitzung mu\xC3\x9F leider abgebrochen werden\\.\n";
// Both texts serve as regular expressions, so their full stops are escaped.
const char Expected_Ascii[] = "Die Aktion erfordert eine Speicherkapazitaet, die\n"
                              "vom Rechner zur Zeit nicht zur Verfuegung gestellt\n"
                              "wird\\. Die Sitzung muss leider abgebrochen werden\\.\n";

TEST(AbortOutOfMemoryDeathTest, ShowsTheThreeLinesAndEndsWithZero) {
  // make_pair turns the arrays into pointers, which gives both pairs the same type although the
  // texts differ in length.
  for (const auto &c :
       {std::make_pair("C.UTF-8", Expected_Utf8), std::make_pair("C", Expected_Ascii)}) {
    SCOPED_TRACE(c.first);
    EXPECT_EXIT(
        {
          setenv("LC_ALL", c.first, 1);
          Zek_Reset_Terminal_Charset();
          ZekSetQuietMode(0);
          Abort_Out_Of_Memory();
        },
        testing::ExitedWithCode(0), std::string("^") + c.second + "$");
  }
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
  // The child does not close the file, so the ten bytes still sit in the stdio buffer and arrive
  // only if the ending flushes open streams, as exit does.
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
