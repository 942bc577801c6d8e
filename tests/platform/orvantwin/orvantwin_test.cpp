// The display-free part of the GUI library: print table, environment,
// program identity, path mapping, text message boxes and processes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zeksheet_int.h"

namespace {

// Helper program for the process tests. They expect it to write the arguments after the first, one
// to a line, into the file that the first one names.
const std::string Echo_Args = std::string(TRELIX_BIN_DIR) + "/fake_echo_args";

// ---- Print table ---------------------------------------------------------

TEST(ZekStdioTest, DefaultTableWritesAndReadsThroughTheCLibrary) {
  // The calls below go through the table entries and must return what the C library functions
  // return.
  const Zek_Stdio_Functions *table = Zek_STDIO_FCT;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->count, 18);

  FILE *file = tmpfile();
  ASSERT_NE(file, nullptr);
  // "Achse 42 1.50" and the line end make 13 + 1 = 14 characters.
  EXPECT_EQ(table->fprintf_fct(file, "%s %d %.2f\n", "Achse", 42, 1.5), 14);
  // The C standard promises just a non-negative result for fputs; 1 is what glibc returns.
  EXPECT_EQ(table->fputs_fct("Zeile\n", file), 1);
  EXPECT_EQ(Stream_Bytes(file), "Achse 42 1.50\nZeile\n");

  // Between writing and reading the same stream C requires a repositioning call; this one also
  // goes back to the first line.
  rewind(file);
  char word[16] = "";
  int number = 0;
  // At most 15 characters, which leaves room in word for the terminator.
  EXPECT_EQ(table->fscanf_fct(file, "%15s %d", word, &number), 2);
  EXPECT_STREQ(word, "Achse");
  EXPECT_EQ(number, 42);
  fclose(file);

  char buffer[32];
  EXPECT_EQ(table->sprintf_fct(buffer, "_%02d.INP", 7), 7);
  EXPECT_STREQ(buffer, "_07.INP");
  int a = 0, b = 0;
  EXPECT_EQ(table->sscanf_fct("12 34", "%d %d", &a, &b), 2);
  EXPECT_EQ(a + b, 46);
}

// Counts the calls and returns the count, so the first call after a reset returns 1.
int Counting_Fprintf_Calls = 0;
int Counting_Fprintf(FILE *, const char *, ...) {
  return ++Counting_Fprintf_Calls;
}

// A table is accepted only with a count of exactly 18. A refusal returns 0 and leaves the table in
// force untouched.
TEST(ZekStdioTest, InstallTakesOnlyACompleteTable) {
  const Zek_Stdio_Functions *before = Zek_STDIO_FCT;
  Zek_Stdio_Functions table = *before;
  table.fprintf_fct = Counting_Fprintf;

  // One too few, one too many, none, and the right number with the wrong sign.
  for (int count : {0, 17, 19, -18}) {
    table.count = count;
    EXPECT_EQ(ZekSetStdioFctPtr(&table), 0) << "count " << count;
    EXPECT_EQ(Zek_STDIO_FCT, before) << "count " << count;
  }
  EXPECT_EQ(ZekSetStdioFctPtr(nullptr), 0);
  EXPECT_EQ(Zek_STDIO_FCT, before);

  table.count = 18;
  EXPECT_EQ(ZekSetStdioFctPtr(&table), 1);
  // The library keeps the caller's pointer and makes no copy, so an installed table has to live as
  // long as it is in use.
  EXPECT_EQ(Zek_STDIO_FCT, &table);
  Counting_Fprintf_Calls = 0;
  EXPECT_EQ(Zek_STDIO_FCT->fprintf_fct(stdout, "nothing"), 1);
  EXPECT_EQ(Counting_Fprintf_Calls, 1);

  // The local table must not stay installed.
  EXPECT_EQ(ZekSetStdioFctPtr(before), 1);
  EXPECT_EQ(Zek_STDIO_FCT, before);
}

// ---- Environment and identity ---------------------------------------------

TEST(ZekEnvTest, SetWithAndWithoutOverwrite) {
  const char *name = "TRELIX_TEST_ZEK_VARIABLE";
  // Starts with the variable unset, whatever the environment of the test run holds.
  Scoped_Env clear(name, nullptr);
  EXPECT_EQ(ZekGetEnv(name), nullptr);

  EXPECT_EQ(ZekSetEnv(name, "erster", 0), 1);
  ASSERT_NE(ZekGetEnv(name), nullptr);
  EXPECT_STREQ(ZekGetEnv(name), "erster");

  // Without overwrite an existing value stays, and the call still returns 1: the result means "no
  // error", not "value changed".
  EXPECT_EQ(ZekSetEnv(name, "zweiter", 0), 1);
  EXPECT_STREQ(ZekGetEnv(name), "erster");

  EXPECT_EQ(ZekSetEnv(name, "dritter", 1), 1);
  EXPECT_STREQ(ZekGetEnv(name), "dritter");
  // The value lands in the process environment itself, where plain getenv finds it too.
  EXPECT_STREQ(getenv(name), "dritter");

  // A name that is empty or contains '=' cannot be an environment variable and is refused.
  EXPECT_EQ(ZekSetEnv("A=B", "x", 1), 0);
  EXPECT_EQ(ZekSetEnv("", "x", 1), 0);
  EXPECT_EQ(ZekGetEnv(""), nullptr);
  EXPECT_EQ(ZekGetEnv(nullptr), nullptr);
}

// Only a plain positive number in range is taken; anything else falls back to 153. A trailing
// letter spoils the whole value, so "165x" gives 153 and not 165. The cases place the upper limit
// somewhere between 165 and 99999 without fixing it.
TEST(ZekIdentityTest, ApplicationNumberFromTheEnvironment) {
  struct Case {
    const char *value;
    int expected;
  } cases[] = {{nullptr, 153}, {"165", 165}, {"154", 154},  {"", 153},     {"abc", 153},
               {"165x", 153},  {"0", 153},   {"-161", 153}, {"99999", 153}};
  for (const Case &c : cases) {
    Scoped_Env env("ZEK_APPLICATION_NUMBER", c.value);
    EXPECT_EQ(CurOb_Application_Number(), c.expected) << (c.value ? c.value : "(unset)");
  }
}

TEST(ZekIdentityTest, WritingProgramTextsAreNullUntilSetAndCopied) {
  // Pairs each reader with its setter, so one loop puts all the texts through the same steps.
  struct Text {
    const char *(*get)(void);
    void (*set)(const char *);
  } texts[] = {{CurOb_Filername, Set_CurOb_Filername},
               {CurOb_Basicname, Set_CurOb_Basicname},
               {CurOb_Suffixname, Set_CurOb_Suffixname},
               {CurOb_Programname, Set_CurOb_Programname},
               {CurOb_Programstring, Set_CurOb_Programstring},
               {CurOb_Versionstring, Set_CurOb_Versionstring}};
  // Expects the initial state, as does the null check in the loop; a test that sets one of these
  // values has to reset it.
  EXPECT_EQ(CurOb_Object_Id(), 0);
  Set_CurOb_Object_Id(42);
  EXPECT_EQ(CurOb_Object_Id(), 42);
  Set_CurOb_Object_Id(0);
  int n = 0;
  for (const Text &t : texts) {
    SCOPED_TRACE(n++);
    EXPECT_EQ(t.get(), nullptr);
    char name[24];
    snprintf(name, sizeof name, "Name %d", n);
    t.set(name);
    name[0] = 'X'; // the library keeps its own copy
    ASSERT_NE(t.get(), nullptr);
    EXPECT_EQ(t.get()[0], 'N');
    std::string longer(400, 'a');
    t.set(longer.c_str());
    // A text that is too long is cut to 259 characters, not refused.
    EXPECT_EQ(strlen(t.get()), 259u);
    // Null takes the text back to the unset state, which the checks after the loop and later tests
    // count on.
    t.set(nullptr);
    EXPECT_EQ(t.get(), nullptr);
  }
  // One text does not touch the others.
  Set_CurOb_Programname("Trelix");
  EXPECT_STREQ(CurOb_Programname(), "Trelix");
  EXPECT_EQ(CurOb_Filername(), nullptr);
  Set_CurOb_Programname(nullptr);
}

// Both paths go through realpath, because the same folder may be spelled differently, for instance
// through a symbolic link.
TEST(ZekIdentityTest, ProgramPathIsTheFolderOfTheTestBinary) {
  const char *path = CurOb_Programpath();
  ASSERT_NE(path, nullptr);
  char expected[PATH_MAX];
  ASSERT_NE(realpath(TRELIX_BIN_DIR, expected), nullptr);
  char actual[PATH_MAX];
  ASSERT_NE(realpath(path, actual), nullptr) << path;
  EXPECT_STREQ(actual, expected);
  size_t n = strlen(path);
  // Makes the index n - 1 below valid and rules out the root folder, whose path is nothing but a
  // slash. Callers add the separator themselves.
  ASSERT_GT(n, 1u);
  EXPECT_NE(path[n - 1], '/');
}

// On success the function returns the caller's own buffer, so it can be used directly as an
// argument.
TEST(ZekPathTest, BackslashesBecomeSlashes) {
  char out[64];
  EXPECT_EQ(Map_Zek_Path("data\\EXEC\\Trelix53\\VERSION", out, sizeof out), out);
  EXPECT_STREQ(out, "data/EXEC/Trelix53/VERSION");
  EXPECT_EQ(Map_Zek_Path("/schon/richtig", out, sizeof out), out);
  EXPECT_STREQ(out, "/schon/richtig");
}

// The size counts the terminator: a\b\c has 5 characters, so 6 bytes are enough and 5 are not. A
// path that does not fit becomes an empty string and a null result, never a shortened path that
// might name another file.
TEST(ZekPathTest, ResultThatDoesNotFitIsRefused) {
  // "a\\b\\c" needs 6 characters with its terminator.
  char out[8] = "xxxxxxx";
  EXPECT_EQ(Map_Zek_Path("a\\b\\c", out, 6), out);
  EXPECT_STREQ(out, "a/b/c");

  // Refilled before each refusal, so that an empty result must come from the call itself and not
  // from an earlier one.
  memcpy(out, "xxxxxxx", 8);
  EXPECT_EQ(Map_Zek_Path("a\\b\\c", out, 5), nullptr);
  EXPECT_STREQ(out, "");
  memcpy(out, "xxxxxxx", 8);
  EXPECT_EQ(Map_Zek_Path(nullptr, out, sizeof out), nullptr);
  EXPECT_STREQ(out, "");
  // No room at all: nothing is written.
  memcpy(out, "xxxxxxx", 8);
  EXPECT_EQ(Map_Zek_Path("a", out, 0), nullptr);
  EXPECT_EQ(out[0], 'x');
}

// ---- Message boxes ---------------------------------------------------------

class ZekMessageTest : public ::testing::Test {
protected:
  // Quiet mode, the log and the half-filled box persist from call to call, so they are cleared
  // before and after each test.
  void SetUp() override {
    ZekSetQuietMode(0);
    ZekClearMessageLog();
    Init_Message();
  }
  void TearDown() override {
    ZekSetQuietMode(0);
    ZekClearMessageLog();
    Init_Message();
  }
};

// The log separates two messages with a line "--"; standard error shows them without it.
TEST_F(ZekMessageTest, PrintMessageSplitsLinesIntoTheLogAndShowsThem) {
  testing::internal::CaptureStderr();
  PrintMessage("Datei nicht gefunden:\nPOS1_01.INP");
  PrintMessage("zweite Meldung");
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_STREQ(ZekGetMessageLog(), "Datei nicht gefunden:\nPOS1_01.INP\n--\nzweite Meldung");
  EXPECT_EQ(shown, "Datei nicht gefunden:\nPOS1_01.INP\nzweite Meldung\n");
}

// A box is built up first and shown by Draw_Message. The title appears in brackets on standard
// error but does not enter the log.
TEST_F(ZekMessageTest, FilledBoxWithTitle) {
  Set_Message_Title("Warnung");
  Fill_Message("Zeile 1");
  Fill_Message("Zeile 2");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Draw_Message(), 1);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_STREQ(ZekGetMessageLog(), "Zeile 1\nZeile 2");
  EXPECT_EQ(shown, "[Warnung]\nZeile 1\nZeile 2\n");
}

// The titles of the boxes that a window would draw.
std::vector<std::string> Drawn_Titles;
// Takes the place of the window. A null title is stored as an empty string, so "" in the expected
// list stands for a box without a title.
int Record_Drawn_Box(const Zek_Message_Box *box) {
  Drawn_Titles.push_back(box->title ? box->title : "");
  return 1;
}

// A box has the title it was given, or none: the titled box of a help file
// that cannot be read lends its title to no message that comes after it,
// in a window as on standard error.
TEST_F(ZekMessageTest, AMessageAfterATitledBoxBearsNoTitle) {
  // The folder is empty, so the help file cannot be read and Helpview puts up its titled box.
  Temp_Dir dir;
  const char check[] = "Bei Passschrauben liegt der Schaft in der Scherfuge !";
  Init_Helpview(dir.path().c_str(), "ZAVU_153.HLP");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Helpview("tlxh_register1"), 0);
  PrintMessage(check);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string("[Hilfe]\nDie Hilfedatei ZAVU_153.HLP kann nicht gelesen werden.\n") +
                check + "\n");

  // The same sequence again with the hook in place of standard error, followed by a question,
  // which has to come without a title too.
  Drawn_Titles.clear();
  const Zek_Message_Box_Function kept = Zek_Message_Box_Hook;
  Zek_Message_Box_Hook = Record_Drawn_Box;
  EXPECT_EQ(Helpview("tlxh_register1"), 0);
  PrintMessage(check);
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  EXPECT_EQ(Answer_is_Yes(1), 1);
  // The checks since the hook was set are EXPECTs, which do not leave the test, so this line is
  // reached even when one of them fails.
  Zek_Message_Box_Hook = kept;
  Init_Helpview("", "");
  EXPECT_EQ(Drawn_Titles, (std::vector<std::string>{"Hilfe", "", ""}));
}

// A question in quiet mode must not wait for anybody: with no answer queued it returns its preset.
TEST_F(ZekMessageTest, QuietModeShowsNothing) {
  ZekSetQuietMode(1);
  EXPECT_EQ(ZekGetQuietMode(), 1);
  testing::internal::CaptureStderr();
  PrintMessage("im Stapellauf unsichtbar");
  Fill_Message("Frage");
  int answer = Answer_is_Yes(1);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown, "");
  EXPECT_EQ(answer, 1);
}

// The presets of the first two questions are the opposite of the queued answers, so 0 and 1 can
// only come from the queue. Once it is empty, the presets 1 and 0 come back.
TEST_F(ZekMessageTest, QuestionTakesQueuedAnswersInOrderThenThePreset) {
  ZekSetQuietMode(1);
  ZekQueueMessageAnswer(0);
  ZekQueueMessageAnswer(1);
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(Answer_is_Yes(0), 1);
  EXPECT_EQ(Answer_is_Yes(1), 1);
  EXPECT_EQ(Answer_is_Yes(0), 0);
}

// ---- Processes -------------------------------------------------------------

std::string Echoed(const Temp_Dir &dir, std::vector<std::string> args,
                   const std::string &program = Echo_Args) {
  std::string out = dir.file("args.txt");
  // The argument list holds pointers into program, out and args, so none of these strings may
  // change before the start.
  std::vector<const char *> argv = {program.c_str(), out.c_str()};
  for (const std::string &a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  // Mode 0 waits for the program to end, so the output file is complete when it is read.
  long status = ZekSpawnv(0, program.c_str(), argv.data());
  EXPECT_EQ(status, 0) << program;
  return Read_File_Bytes(out);
}

TEST(ZekSpawnTest, WaitingStartReturnsTheExitStatus) {
  const char *exit3[] = {"/bin/sh", "-c", "exit 3", nullptr};
  EXPECT_EQ(ZekSpawnv(0, "/bin/sh", exit3), 3);
  const char *exit0[] = {"/bin/sh", "-c", "exit 0", nullptr};
  EXPECT_EQ(ZekSpawnv(0, "/bin/sh", exit0), 0);
  // Ended by a signal: 128 plus its number.
  const char *killed[] = {"/bin/sh", "-c", "kill -9 $$", nullptr};
  EXPECT_EQ(ZekSpawnv(0, "/bin/sh", killed), 128 + 9);
}

// The arguments are full of characters that a shell would act on. If one took part, the texts
// would change or a touch command would create the marker file.
TEST(ZekSpawnTest, ArgumentsArriveUnchanged) {
  Temp_Dir dir;
  std::string marker = dir.file("injected");
  std::vector<std::string> args = {"Position 1: Träger",
                                   "a;touch " + marker,
                                   "$(touch " + marker + ") `touch " + marker + "` | > < & *",
                                   "'einfach' \"doppelt\" \\ ~",
                                   "",
                                   "zwei\nZeilen"};
  // The empty argument must leave an empty line, so dropping it would show.
  std::string expected;
  for (const std::string &a : args) expected += a + "\n";
  EXPECT_EQ(Echoed(dir, args), expected);
  EXPECT_NE(access(marker.c_str(), F_OK), 0) << "a shell ran the arguments";
}

// The child reads the file while the parent still has it open. It finds the text only if ZekSpawnv
// flushes the parent's open streams, not just the standard ones, before the start.
TEST(ZekSpawnTest, BuffersAreFlushedBeforeTheStart) {
  Temp_Dir dir;
  std::string path = dir.file("parent.txt");
  FILE *file = fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  fputs("vom Elternprozess\n", file); // still in the stream's buffer
  std::string copy = dir.file("copy.txt");
  std::string command = "cat '" + path + "' > '" + copy + "'";
  const char *argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  EXPECT_EQ(ZekSpawnv(0, "/bin/sh", argv), 0);
  fclose(file);
  EXPECT_EQ(Read_File_Bytes(copy), "vom Elternprozess\n");
}

TEST(ZekSpawnTest, ProgramPathIsMappedAndExeIsDroppedWhenMissing) {
  Temp_Dir dir;
  EXPECT_EQ(Echoed(dir, {"exe"}, Echo_Args + ".exe"), "exe\n");
  EXPECT_EQ(Echoed(dir, {"EXE"}, Echo_Args + ".EXE"), "EXE\n");
  std::string windows = Echo_Args;
  for (char &c : windows)
    if (c == '/') c = '\\';
  EXPECT_EQ(Echoed(dir, {"backslash"}, windows + ".exe"), "backslash\n");
}

TEST(ZekSpawnTest, ExistingExeIsStartedAsItIs) {
  Temp_Dir dir;
  // A real program named "x.exe" beside a different one named "x".
  std::string exe = dir.file("tool.exe");
  std::string plain = dir.file("tool");
  ASSERT_TRUE(Write_File_Bytes(exe, "#!/bin/sh\nexit 5\n"));
  ASSERT_TRUE(Write_File_Bytes(plain, "#!/bin/sh\nexit 6\n"));
  // Without the execute permission neither script could be started.
  chmod(exe.c_str(), 0700);
  chmod(plain.c_str(), 0700);
  const char *argv[] = {exe.c_str(), nullptr};
  EXPECT_EQ(ZekSpawnv(0, exe.c_str(), argv), 5);
}

TEST(ZekSpawnTest, ProgramThatCannotRunGivesMinusOne) {
  Temp_Dir dir;
  std::string missing = dir.file("fehlt.exe");
  const char *argv[] = {missing.c_str(), nullptr};
  // The failure has to show in the result of the start itself, also in the modes that are not used
  // for waiting.
  for (int mode : {0, 1, 2}) EXPECT_EQ(ZekSpawnv(mode, missing.c_str(), argv), -1) << mode;

  // No search along PATH: a bare name is not found there.
  Scoped_Env path("PATH", "/usr/bin:/bin");
  const char *sh[] = {"sh", "-c", "exit 0", nullptr};
  EXPECT_EQ(ZekSpawnv(0, "sh", sh), -1);

  const char *exit0[] = {"/bin/sh", "-c", "exit 0", nullptr};
  // 3 is not a known mode, so even a program that exists is not started.
  EXPECT_EQ(ZekSpawnv(3, "/bin/sh", exit0), -1);
  EXPECT_EQ(ZekSpawnv(0, nullptr, exit0), -1);
  EXPECT_EQ(ZekSpawnv(0, "", exit0), -1);
}

// Mode 1 returns the process number at once. CheckZekProcess then gives 0 while the process runs
// and 1 when it has ended, and stores the exit status only in the second case.
TEST(ZekSpawnTest, StartWithoutWaitingAndCheckTheProcess) {
  Temp_Dir dir;
  std::string flag = dir.file("go");
  // Runs until the test creates the flag file, then ends with 7.
  std::string script = "while [ ! -e '" + flag + "' ]; do sleep 0.01; done; exit 7";
  const char *argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
  long pid = ZekSpawnv(1, "/bin/sh", argv);
  ASSERT_GT(pid, 0);

  int status = -99;
  // The script cannot end before the flag file exists, so this check does not depend on timing.
  EXPECT_EQ(CheckZekProcess(pid, &status), 0);
  EXPECT_EQ(status, -99);

  ASSERT_TRUE(Write_File_Bytes(flag, "x"));
  int result = 0;
  // The number of tries is limited, so a process that never ends fails the test instead of hanging
  // it.
  for (int i = 0; i < 2000 && result == 0; ++i) {
    result = CheckZekProcess(pid, &status);
    if (result == 0) ZekSleep(5);
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(status, 7);

  // Reaped already: the same answer again, also without a status buffer.
  status = -99;
  // The system hands out the status of an ended child only once, so the library has to remember it
  // for later checks.
  EXPECT_EQ(CheckZekProcess(pid, &status), 1);
  EXPECT_EQ(status, 7);
  EXPECT_EQ(CheckZekProcess(pid, nullptr), 1);
}

// 0 and -1 have special meanings for waitpid and must not count as process numbers. The test's own
// process is not its child, and 1L << 40 would turn into 0 if cut to 32 bits. The status stays
// untouched throughout.
TEST(ZekSpawnTest, UnknownProcessGivesMinusOne) {
  int status = -99;
  EXPECT_EQ(CheckZekProcess(0, &status), -1);
  EXPECT_EQ(CheckZekProcess(-1, &status), -1);
  EXPECT_EQ(CheckZekProcess(getpid(), &status), -1);
  EXPECT_EQ(CheckZekProcess(1L << 40, &status), -1);
  EXPECT_EQ(status, -99);
}

} // namespace
