// Start-up of Trelix: the built program run as a child with a controlled
// environment, and the names of the position's files formed in-process.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/main/startup.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "trelix_process.h"

namespace {

using trelix_process::Env_Dir;
using trelix_process::Run_Result;
using trelix_process::Run_Trelix;
using trelix_process::Trelix_Bin;

// Without an event script the window's first wait finds no input: the
// close box asks its question, whose preset ends the run with 0.
const char Closed_At_Once[] = "Aktuelle Bearbeitung abbrechen?\n";

// Each test gets a new fixture, and with it its own pair of folders. work_ is the child's working
// folder and holds just the copied text, while temp_ goes in only as TEMP. Keeping them apart lets
// a test list work_ and see nothing there but the input and what the run itself wrote.
class TrelixProgramTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The position runs in a copy of the example folder.
    ASSERT_FALSE(work_.path().empty());
    // An empty read counts as a missing example and fails the set-up, so the test body is skipped
    // instead of running without its input.
    std::string text = Read_File_Bytes(std::string(TRELIX_SOURCE_DIR) + "/examples/POS1_01.TXT");
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.TXT"), text));
  }
  // This is the child's whole environment apart from the sanitizer settings Run_Trelix adds; PATH,
  // HOME and the like do not reach it.
  std::vector<std::string> Full_Env() const {
    return {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA", "DRAM=" + Env_Dir + "/DRAM",
            "TEMP=" + temp_.path()};
  }
  Run_Result Run(const std::vector<std::string> &args) { return Run(args, Full_Env()); }
  Run_Result Run(const std::vector<std::string> &args, const std::vector<std::string> &env) {
    return Run_Trelix(args, env, work_.path());
  }
  Temp_Dir work_;
  Temp_Dir temp_;
};

TEST_F(TrelixProgramTest, FewerThanFourArgumentsPrintTheUsageLine) {
  // Run_Trelix passes the same full path as argv[0], so the expected line starts with the path and
  // not with the bare name. The usage goes to standard output, unlike the messages about missing
  // variables.
  const std::string usage = "usage: " + Trelix_Bin + " Bauteilkennung Icon-Id File-Id Pos-Id\n";
  std::vector<std::vector<std::string>> cases = {{}, {"POS1"}, {"POS1", "0"}, {"POS1", "0", "1"}};
  for (const auto &args : cases) {
    Run_Result r = Run(args);
    EXPECT_EQ(r.exit_code, 0) << args.size() << " arguments";
    EXPECT_EQ(r.out, usage) << args.size() << " arguments";
    EXPECT_EQ(r.err, "") << args.size() << " arguments";
  }
}

// Without EXEC or DATA the run ends with 0 before anything is read or
// written, and standard error names what is missing.
TEST_F(TrelixProgramTest, WithoutExecOrDataSaysWhichIsMissing) {
  const struct {
    std::vector<std::string> env;
    const char *said;
  } cases[] = {
      {{"DATA=" + Env_Dir + "/DATA", "TEMP=" + temp_.path()},
       "trelix: the environment variable EXEC is not set\n"},
      {{"EXEC=" + Env_Dir + "/EXEC", "TEMP=" + temp_.path()},
       "trelix: the environment variable DATA is not set\n"},
      {{}, "trelix: the environment variables EXEC and DATA are not set\n"},
  };
  for (const auto &c : cases) {
    // Both kinds of start must end with 0 here, although a complete refresh run ends with 1: the
    // missing variables decide before the refresh does.
    for (const auto &args : std::vector<std::vector<std::string>>{
             {"POS1", "0", "1", "1"}, {"POS1", "0", "1", "1", "-refresh"}}) {
      SCOPED_TRACE(std::string(c.said) + std::to_string(args.size()) + " arguments");
      Run_Result r = Run(args, c.env);
      EXPECT_EQ(r.exit_code, 0);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, c.said);
      // Comparing the whole set catches a new file of any name, not just an input file or a list.
      EXPECT_EQ(Folder_Entries(work_.path()), std::set<std::string>{"POS1_01.TXT"});
    }
  }
}

// Here 1 is the result of a good run, and 0 is what the window, usage and missing-variable runs
// return. Empty standard error also shows that the close box never asked its question.
TEST_F(TrelixProgramTest, RefreshModeEndsWithOneAndNoMessage) {
  Run_Result r = Run({"POS1", "0", "1", "1", "-refresh"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// The switch counts only when spelled exactly, in lower case with its dash, and only as the first
// argument after the four; in the last case it comes one place too late.
TEST_F(TrelixProgramTest, AnythingButRefreshOpensTheWindow) {
  std::vector<std::vector<std::string>> cases = {{"POS1", "0", "1", "1"},
                                                 {"POS1", "0", "1", "1", "-refreshx"},
                                                 {"POS1", "0", "1", "1", "-Refresh"},
                                                 {"POS1", "0", "1", "1", "refresh"},
                                                 {"POS1", "0", "1", "1", "x", "-refresh"}};
  for (const auto &args : cases) {
    Run_Result r = Run(args);
    std::string shown = args.size() > 4 ? args[4] : "(four arguments)";
    EXPECT_EQ(r.exit_code, 0) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_EQ(r.err, Closed_At_Once) << shown;
    // Nothing was saved and no list was built.
    EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), "") << shown;
    EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.OLI")), "") << shown;
  }
}

// ---- In-process: the names of the position's files --------------------------

int Run_Main(std::vector<std::string> args) {
  // The name goes in before any pointer is taken, since inserting moves the strings. args is a
  // by-value copy, so the pointers stay valid and writable until Trelix_Main returns. Four
  // arguments give a count of 5 and an argv of 6 entries, the last one null.
  args.insert(args.begin(), "trelix");
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  return Trelix_Main(static_cast<int>(args.size()), argv.data());
}

// Calls Trelix_Main inside the test process and then reads the globals it leaves behind. These
// outlive a test, so each test has to make its own start before checking them.
class TrelixStartTest : public ::testing::Test {
protected:
  // A start with -refresh turns quiet mode on for the whole process; resetting it before and after
  // keeps it out of neighbouring tests.
  void SetUp() override { ZekSetQuietMode(0); }
  void TearDown() override { ZekSetQuietMode(0); }
  // Without EXEC and DATA the start ends right after forming the names.
  Scoped_Env no_exec_{"EXEC", nullptr};
  Scoped_Env no_data_{"DATA", nullptr};
};

// The file id is padded to two digits and the position id to four, so 1 gives _01 and 7 gives
// 0007.
TEST_F(TrelixStartTest, NamesFromFileIdAndPositionId) {
  EXPECT_EQ(Run_Main({"POS1", "3", "1", "7"}), 0);
  EXPECT_STREQ(Component_Id, "POS1");
  EXPECT_EQ(Icon_Id, 3);
  EXPECT_EQ(File_Id, 1);
  EXPECT_EQ(Position_Id, 7);
  EXPECT_STREQ(Input_File_Suffix, "_01.INP");
  EXPECT_STREQ(Output_List_Suffix, "_01.OLI");
  EXPECT_STREQ(Position_Text_Suffix, "_01.TXT");
  EXPECT_STREQ(Plot_File_Name, "POS10007.SPF");
  EXPECT_EQ(Refresh_Mode, 0);

  // The widths are minimums: 12345 keeps all five digits after B12. This second start must also
  // replace every name left by the first.
  EXPECT_EQ(Run_Main({"B12", "0", "42", "12345"}), 0);
  EXPECT_STREQ(Input_File_Suffix, "_42.INP");
  EXPECT_STREQ(Plot_File_Name, "B1212345.SPF");
}

// A leading blank or sign is accepted and reading stops at the first character that is no decimal
// digit, so 12abc gives 12 and 0x10 gives 0. A number too large for an int gives 0, not the
// largest int.
TEST_F(TrelixStartTest, UnreadableNumbersCountAsZero) {
  struct Case {
    const char *text;
    int value;
  } cases[] = {{"abc", 0}, {"", 0},   {"12abc", 12}, {" 5", 5},
               {"-3", -3}, {"+8", 8}, {"0x10", 0},   {"99999999999", 0}};
  for (const Case &c : cases) {
    EXPECT_EQ(Run_Main({"POS1", c.text, c.text, c.text}), 0);
    EXPECT_EQ(Icon_Id, c.value) << "'" << c.text << "'";
    EXPECT_EQ(File_Id, c.value) << "'" << c.text << "'";
    EXPECT_EQ(Position_Id, c.value) << "'" << c.text << "'";
  }
  EXPECT_EQ(Run_Main({"POS1", "x", "x", "x"}), 0);
  EXPECT_STREQ(Input_File_Suffix, "_00.INP");
  EXPECT_STREQ(Plot_File_Name, "POS10000.SPF");
}

// The cut id is used for the plot name too, which then has 260 + 4 + 4 = 268 characters, more than
// the id itself may have.
TEST_F(TrelixStartTest, LongComponentIdIsCutTo260Characters) {
  std::string id(300, 'p');
  EXPECT_EQ(Run_Main({id, "0", "1", "7"}), 0);
  EXPECT_EQ(strlen(Component_Id), 260u);
  EXPECT_EQ(std::string(Component_Id), id.substr(0, 260));
  EXPECT_EQ(std::string(Plot_File_Name), id.substr(0, 260) + "0007.SPF");
}

TEST_F(TrelixStartTest, RefreshSwitchAndQuietMode) {
  // The result is 0 despite the switch because EXEC and DATA are unset, yet the mode and the quiet
  // flag are already set by then.
  EXPECT_EQ(Run_Main({"POS1", "0", "1", "1", "-refresh"}), 0);
  EXPECT_EQ(Refresh_Mode, 1);
  EXPECT_EQ(ZekGetQuietMode(), 1);

  // A later start begins afresh.
  ZekSetQuietMode(0);
  // Refresh_Mode is still 1 from the start before, so the 0 checked below must come from this
  // start. Quiet mode was reset by hand, so its check only shows that this start leaves it off.
  EXPECT_EQ(Run_Main({"POS1", "0", "1", "1", "-refresh-"}), 0);
  EXPECT_EQ(Refresh_Mode, 0);
  EXPECT_EQ(ZekGetQuietMode(), 0);
  EXPECT_EQ(Run_Main({"POS1", "0", "1", "1", "x", "-refresh"}), 0);
  EXPECT_EQ(Refresh_Mode, 0);
}

TEST_F(TrelixStartTest, RefreshRunEndsWithOne) {
  // The work folder starts empty, so the list has to come about without an input file or a
  // position text.
  Temp_Dir temp, work;
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env temp_env("TEMP", temp.path().c_str());
  // The run writes the position's list into its working folder.
  char old_cwd[PATH_MAX];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(work.path().c_str()), 0);
  int rc = Run_Main({"POS1", "0", "1", "1", "-refresh"});
  // The working folder belongs to the whole process, so it is restored before the result is
  // checked.
  ASSERT_EQ(chdir(old_cwd), 0);
  EXPECT_EQ(rc, 1);
  EXPECT_FALSE(Read_File_Bytes(work.file("POS1_01.OLI")).empty());
  // EXEC is kept for the programs started from it; a folder too long for it
  // is not kept cut.
  EXPECT_EQ(std::string(Exec_Path), Env_Dir + "/EXEC");
  {
    // A path of exactly EXEC_PATH_CHARS characters already counts as too long. The run still ends
    // with 1, and the path kept by the run before must be gone.
    const std::string long_exec(EXEC_PATH_CHARS, 'e');
    Scoped_Env exec_long("EXEC", long_exec.c_str());
    ASSERT_EQ(chdir(work.path().c_str()), 0);
    rc = Run_Main({"POS1", "0", "1", "1", "-refresh"});
    ASSERT_EQ(chdir(old_cwd), 0);
    EXPECT_EQ(rc, 1);
    EXPECT_STREQ(Exec_Path, "");
  }
  // The program's print table is in force afterwards.
  EXPECT_EQ(Zek_STDIO_FCT->count, 18);
}

TEST_F(TrelixStartTest, PositionTextIsReadFromTheWorkingFolder) {
  Temp_Dir work;
  ASSERT_TRUE(
      Write_File_Bytes(work.file("POS1_01.TXT"),
                       Read_File_Bytes(std::string(TRELIX_SOURCE_DIR) + "/examples/POS1_01.TXT")));
  char old_cwd[PATH_MAX];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(work.path().c_str()), 0);
  // EXEC and DATA are unset here, hence the 0, but the text must have been read before the start
  // ends.
  int rc = Run_Main({"POS1", "0", "1", "1"});
  ASSERT_EQ(chdir(old_cwd), 0);
  EXPECT_EQ(rc, 0);
  EXPECT_STREQ(Position_Text.number, "1");
  // The comparison is byte for byte, so the umlaut must arrive in the encoding of this source.
  EXPECT_EQ(std::string(Position_Text.title), "Trägeranschluss Achse B");
}

} // namespace
