// The member picker and the plan tool, run with stand-ins installed as
// EXEC/Partlix.exe and EXEC/Planvo.exe in a private folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "widgets/zekpicker.h"

namespace {

const std::string FIXED_NAME = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklm"; // first 39 of 60

class Zek_Picker_Test : public Modal_Test {
protected:
  // The environment already names both folders when this runs, as the members are built earlier,
  // but the folders are only created here. The message log is emptied so that a test can expect it
  // to stay empty.
  void SetUp() override {
    Modal_Test::SetUp();
    ASSERT_EQ(mkdir(exec_.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temp_.c_str(), 0700), 0);
    ZekClearMessageLog();
  }
  void Install(const char *fake, const char *name) {
    const std::string from = std::string(TRELIX_BIN_DIR) + "/" + fake;
    ASSERT_EQ(symlink(from.c_str(), (exec_ + "/" + name).c_str()), 0);
  }
  bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }
  std::string Result_File() const { return temp_ + "/Partlix.tmp"; }
  // Our own process announced with that window title.
  void Announce_Self(const char *title) {
    // An open window is a file in TEMP/.zekwindows, named by process number and holding the title.
    // Our own number belongs to a process that is certainly running. The result of mkdir is
    // ignored because a second call in one test finds the folder already there.
    const std::string folder = temp_ + "/.zekwindows";
    mkdir(folder.c_str(), 0700);
    Write_File_Bytes(folder + "/" + std::to_string(getpid()), title);
  }
  // The order of the members matters: the paths are made from dir_, and the environment entries
  // from the paths. They are destroyed in reverse, so the folder goes last.
  Temp_Dir dir_;
  std::string exec_ = dir_.file("EXEC");
  std::string temp_ = dir_.file("TEMP");
  Scoped_Env exec_env_{"EXEC", exec_.c_str()};
  Scoped_Env temp_env_{"TEMP", temp_.c_str()};
  Scoped_Env result_env_{"FAKE_PARTLIX_RESULT", nullptr};
  std::string args_ = dir_.file("args.txt");
  Scoped_Env partlix_args_{"FAKE_PARTLIX_ARGS", args_.c_str()};
  Scoped_Env planvo_args_{"FAKE_PLANVO_ARGS", args_.c_str()};
};

TEST_F(Zek_Picker_Test, PickReadsTheResultAndRemovesIt) {
  Install("fake_partlix", "Partlix.exe");
  Zek_Bauteil_Record *r = Select_Zek_Bauteil(ZEK_BAUTEIL_KIND_FORCES);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Read_File_Bytes(args_), "3\n");
  EXPECT_EQ(r->first_number, 12);
  EXPECT_EQ(r->second_number, 34);
  EXPECT_EQ(std::string(r->member_name), FIXED_NAME);
  EXPECT_STREQ(r->second_text, "Stuetze");
  EXPECT_STREQ(r->last_action, "bearbeitet");
  EXPECT_STREQ(r->file_base, "/daten/pos1/BAUTEIL");
  EXPECT_STREQ(r->fifth_text, "fuenf");
  EXPECT_STREQ(r->sixth_text, "sechs");
  EXPECT_EQ(r->packed, 0);
  EXPECT_STREQ(r->archive_path, "");
  EXPECT_FALSE(Exists(Result_File()));
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(Zek_Picker_Test, StaleResultIsNeverTakenForANewPick) {
  Install("fake_partlix", "Partlix.exe");
  // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
  // of "alt" would become part of it.
  Write_File_Bytes(Result_File(), "1 2 \xAE"
                                  "alt"
                                  "\xAF\n");
  Scoped_Env nothing("FAKE_PARTLIX_RESULT", "-");
  EXPECT_EQ(Select_Zek_Bauteil(3), nullptr);
  EXPECT_EQ(Read_File_Bytes(args_), "3\n"); // the picker did run
  EXPECT_FALSE(Exists(Result_File()));
}

TEST_F(Zek_Picker_Test, WithoutExecOrToolNothingIsPickedOrShown) {
  {
    Scoped_Env no_exec("EXEC", nullptr);
    EXPECT_EQ(Select_Zek_Bauteil(3), nullptr);
    EXPECT_EQ(Run_Planvo("plan.spf", nullptr), 0);
  }
  EXPECT_EQ(Select_Zek_Bauteil(3), nullptr); // EXEC without Partlix.exe
  EXPECT_EQ(Start_Planvo_Plan_Editing("plan.spf"), 0);
  {
    // The tool is now in place, so the missing TEMP alone makes the pick fail.
    Install("fake_partlix", "Partlix.exe");
    Scoped_Env no_temp("TEMP", nullptr);
    EXPECT_EQ(Select_Zek_Bauteil(3), nullptr);
  }
  EXPECT_FALSE(Exists(args_));
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(Zek_Picker_Test, OpenToolWindowRefusesTheStart) {
  Install("fake_partlix", "Partlix.exe");
  Install("fake_planvo", "Planvo.exe");
  Announce_Self("Zek - Bauteilauswahl");
  EXPECT_EQ(Select_Zek_Bauteil(3), nullptr);
  EXPECT_NE(std::string(ZekGetMessageLog())
                .find("Das Zek-Werkzeug zur Auswahl von Bauteilen\n"
                      "ist bereits aktiv. Bitte schließen Sie\n"
                      "das Fenster und versuchen es erneut."),
            std::string::npos)
      << ZekGetMessageLog();
  // Without this the log would still hold the picker's message when the plan tool's is looked for.
  ZekClearMessageLog();
  Announce_Self("Zek - Planbearbeitung");
  EXPECT_EQ(Run_Planvo("plan.spf", nullptr), 0);
  EXPECT_NE(std::string(ZekGetMessageLog()).find("Das Zek-Werkzeug zur Planbearbeitung\n"),
            std::string::npos)
      << ZekGetMessageLog();
  EXPECT_FALSE(Exists(args_));
}

TEST_F(Zek_Picker_Test, PlanToolGetsThePlotFileAsItsArgument) {
  Install("fake_planvo", "Planvo.exe");
  // Blanks and shell characters stay one argument: no shell is involved.
  const char plot[] = "/daten/pos 1/plan;rm -rf x$(id).SPF";
  EXPECT_EQ(Start_Planvo_Plan_Editing(plot), 1);
  EXPECT_EQ(Read_File_Bytes(args_), std::string(plot) + "\n");
  // The second text becomes an argument of its own, and a null pointer there, as in the tests
  // above, stands for none.
  EXPECT_EQ(Run_Planvo(plot, "-edit"), 1);
  EXPECT_EQ(Read_File_Bytes(args_), std::string(plot) + "\n-edit\n");
}

// A text framed by the picker's frame bytes.
std::string F(const std::string &text) {
  return "\xAE" + text + "\xAF ";
}

// Result files read directly.
TEST(Zek_Bauteil_File, FieldsAreCutAndTheArchivePathFollowsThePackedFlag) {
  Temp_Dir dir;
  const std::string path = dir.file("Partlix.tmp");
  const std::string long_path(300, 'p');
  // Two numbers and six framed texts, in the order of the record: member name, second text, last
  // action, file base, fifth and sixth text. The packed flag and the archive path come after them.
  const std::string six = "1 2 " + F("T") + F("a") + F("b") + F("/x/y") + F("e") + F("f");
  struct Case {
    std::string bytes;
    int packed;
    const char *member;
    const char *second;
    std::string file_base;
    std::string archive;
  };
  // A nonzero flag, 1 or 7, makes the archive path be read. In the case with long paths, the 7 is
  // only found if the reader skips the cut-off rest of the 300 characters up to the closing frame.
  const Case cases[] = {
      {six + "1 " + F("/arch/pos.7z"), 1, "T", "a", "/x/y", "/arch/pos.7z"},
      // Flag 0: a following path is not read.
      {six + "0 " + F("/arch/pos.7z"), 0, "T", "a", "/x/y", ""},
      // No flag at all.
      {six, 0, "T", "a", "/x/y", ""},
      // Long paths keep their first 259 characters.
      {"1 2 " + F("T") + F("a") + F("b") + F(long_path) + F("e") + F("f") + "7\n" + F(long_path), 7,
       "T", "a", long_path.substr(0, 259), long_path.substr(0, 259)},
      // A text without its opening frame stays empty, and so do the ones after it.
      {"1 2 ohne " + F("a"), 0, "", "", "", ""},
  };
  for (const Case &c : cases) {
    Write_File_Bytes(path, c.bytes);
    Zek_Bauteil_Record r;
    // The record starts full of "x", so a field the reader fails to empty shows up in the
    // comparisons. The terminator set next keeps the comparison of archive_path inside its array.
    std::memset(&r, 'x', sizeof r);
    r.archive_path[ZEK_BAUTEIL_PATH_LENGTH] = '\0';
    // Missing texts are no failure: the case without an opening frame also returns 1, with empty
    // fields. Only the file that cannot be opened, at the end, gives 0.
    ASSERT_EQ(Read_Zek_Bauteil_File(path.c_str(), &r), 1) << c.bytes;
    EXPECT_EQ(r.packed, c.packed) << c.bytes;
    EXPECT_STREQ(r.member_name, c.member) << c.bytes;
    EXPECT_STREQ(r.second_text, c.second) << c.bytes;
    EXPECT_EQ(std::string(r.file_base), c.file_base) << c.bytes;
    EXPECT_EQ(std::string(r.archive_path), c.archive) << c.bytes;
  }
  Zek_Bauteil_Record r;
  EXPECT_EQ(Read_Zek_Bauteil_File(dir.file("none.tmp").c_str(), &r), 0);
}

} // namespace
