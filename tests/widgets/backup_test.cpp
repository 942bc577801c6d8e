// Backup files: names, saves that keep the old file on a failed write,
// comparisons, copies and the recovery offer with scripted answers.
#include "widgets/backup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "widgets/message_slots.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

namespace {

std::string State;         // what the write callback writes
std::string Loaded;        // what the read callback read
int Reader_Result = 0;     // what the read callback returns
int Writer_Result = 0;     // what the write callback returns
int Files_Closed_Here = 0; // readers that own their file close it

// The text is written in full before the result is returned, so with Writer_Result 1 a save has to
// give up a file whose contents are already complete.
int Write_State(FILE *file) {
  fputs(State.c_str(), file);
  return Writer_Result;
}

// Loaded is emptied first and so holds one read only. It is filled even when Reader_Result is 1,
// which is why a refused recovery still shows the backup's text there. The file stays open for the
// caller.
int Read_State(FILE *file) {
  Loaded.clear();
  for (int c; (c = fgetc(file)) != EOF;) Loaded += (char)c;
  return Reader_Result;
}

// Closes the file on a failed read too. The counter goes up once per call, so a test can tell that
// a reader was not called at all.
int Read_And_Close(FILE *file) {
  const int result = Read_State(file);
  fclose(file);
  Files_Closed_Here++;
  return result;
}

std::string Path_Seen;
int Read_Path_And_Close(FILE *file, const char *path) {
  Path_Seen = path;
  return Read_And_Close(file);
}

// Compared as a whole with the message log, so each line break and umlaut counts.
const char Question[] = "Es existiert noch eine temporäre Sicherung, die während\n"
                        "der letzten Bearbeitung der Position angelegt wurde.\n"
                        "Dies läßt auf einen irregulären Abbruch schließen.\n"
                        "\n"
                        "Soll die temporäre Sicherung anstelle der\n"
                        "älteren regulären Sicherung geladen werden?";
// One "!": the error line's own.
const char Unreadable[] = "FEHLER: Datensatz der temporären Sicherung nicht lesbar!";

// Gives each test its own directory and puts back the state that outlives a test: the one backup
// set, the callbacks' results, the fault point and the message log. dir ends in a slash, because
// Path only appends the name.
class Backups : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/backup_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = std::string(pattern) + "/";
    Get_Backup_Set()->switch_on = 1;
    ASSERT_EQ(Set_Backup_Names(Read_State, Write_State, dir.c_str(), "pos",
                               (dir + "pos.dat").c_str(), (dir + "pos.erg").c_str()),
              0);
    State = "Position 1\n";
    Loaded.clear();
    Reader_Result = Writer_Result = 0;
    Save_Fault_Point = SAVE_FAULT_NONE;
    ZekSetQuietMode(1);
    ZekClearMessageLog();
    Set_Message_Output_Mode(MESSAGE_MODE_BOX);
  }
  void TearDown() override {
    Save_Fault_Point = SAVE_FAULT_NONE;
    ZekSetQuietMode(0);
    Get_Backup_Set()->switch_on = 1;
    std::string command = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(command.c_str()), 0);
  }
  std::string Path(const char *name) { return dir + name; }
  void Put(const std::string &path, const std::string &bytes) {
    FILE *file = fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    fputs(bytes.c_str(), file);
    fclose(file);
  }
  std::string Get(const std::string &path) {
    FILE *file = fopen(path.c_str(), "r");
    if (!file) return "<none>";
    std::string s;
    for (int c; (c = fgetc(file)) != EOF;) s += (char)c;
    fclose(file);
    return s;
  }
  bool Exists(const char *name) { return access(Path(name).c_str(), F_OK) == 0; }
  std::string dir;
};

TEST_F(Backups, NamesAreBuiltAndLongNamesRefused) {
  Backup_Set *set = Get_Backup_Set();
  EXPECT_EQ(std::string(set->temp_backup), Path("pos.bak"));
  EXPECT_EQ(std::string(set->calc_backup), Path("pos.clcbak"));
  EXPECT_EQ(std::string(set->compare_file), Path("pos.cmp"));
  EXPECT_EQ(std::string(set->data_file), Path("pos.dat"));
  // Files not given keep their names.
  ASSERT_EQ(Set_Backup_Names(Read_State, Write_State, "/a/", "b", nullptr, nullptr), 0);
  EXPECT_STREQ(set->temp_backup, "/a/b.bak");
  EXPECT_EQ(std::string(set->second_file), Path("pos.erg"));
  ASSERT_EQ(Set_Backup_Names_In_Dir(Read_State, Write_State, "/a/", "b", "b.dat", "b.erg"), 0);
  EXPECT_STREQ(set->data_file, "/a/b.dat");
  EXPECT_STREQ(set->second_file, "/a/b.erg");

  // 259 characters fit ("/" + 251 + ".clcbak"); one more is refused.
  const std::string fits(251, 'n');
  ASSERT_EQ(Set_Backup_Names(Read_State, Write_State, "/", fits.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(std::string(set->calc_backup).size(), 259u);
  // "/" + 252 + ".clcbak" is 260 characters. The shorter ".bak" name would have only 257, yet both
  // names are emptied, so a later save fails instead of writing to the files of the previous
  // position.
  const std::string longer(252, 'n');
  EXPECT_EQ(Set_Backup_Names(Read_State, Write_State, "/", longer.c_str(), nullptr, nullptr), 1);
  EXPECT_STREQ(set->temp_backup, "");
  EXPECT_STREQ(set->calc_backup, "");
  EXPECT_EQ(Save_Temp_Backup(), 1);
  const std::string file(257, 'f'); // "/a/" + 257 = 260
  EXPECT_EQ(Set_Backup_Names_In_Dir(Read_State, Write_State, "/a/", "b", file.c_str(), "e"), 1);
  EXPECT_STREQ(set->data_file, "/a/b.dat"); // kept, not cut
  // The names with the suffixes were empty since the refusal above and are built again here,
  // although the call returns 1 for the data file's name.
  EXPECT_STREQ(set->temp_backup, "/a/b.bak");
}

TEST_F(Backups, SavesReadsAndComparisons) {
  ASSERT_EQ(Save_Temp_Backup(), 0);
  ASSERT_EQ(Save_Calc_Backup(), 0);
  EXPECT_EQ(Get(Path("pos.bak")), "Position 1\n");
  EXPECT_EQ(Temp_Backup_Exists(), 1);
  EXPECT_EQ(State_Differs_From_Temp_Backup(), 0);
  // The calculation backup matches only while the second file exists; an empty one is enough. Once
  // it is removed below, the same state counts as different.
  Put(Path("pos.erg"), "");
  EXPECT_EQ(State_Differs_From_Calc_Backup(), 0);
  // Differs from the backup by one trailing newline only, which a comparison that ends with the
  // shorter text would miss.
  State = "Position 1\n\n";
  EXPECT_EQ(State_Differs_From_Temp_Backup(), 1);
  EXPECT_EQ(State_Differs_From_Data_File(), 1); // no data file yet
  // The state was written to the compare file for the comparison, and the file stays there
  // afterwards.
  EXPECT_EQ(Get(Path("pos.cmp")), "Position 1\n\n");
  State = "Position 1\n";
  remove(Path("pos.erg").c_str());
  EXPECT_EQ(State_Differs_From_Calc_Backup(), 1); // second file missing

  Put(Path("a"), "");
  Put(Path("b"), "");
  Put(Path("c"), "\n");
  EXPECT_EQ(Compare_Data_Files(Path("a").c_str(), Path("b").c_str()), 0);
  EXPECT_EQ(Compare_Data_Files(Path("a").c_str(), Path("c").c_str()), 1);
  EXPECT_EQ(Compare_Data_Files_Again(Path("c").c_str(), Path("a").c_str()), 1);
  EXPECT_EQ(Compare_Data_Files(Path("a").c_str(), Path("fehlt").c_str()), 1);

  Files_Closed_Here = 0;
  EXPECT_EQ(Read_Temp_Backup(Read_And_Close), 0);
  EXPECT_EQ(Loaded, "Position 1\n");
  Reader_Result = 1;
  EXPECT_EQ(Read_Calc_Backup(Read_And_Close), 1);
  EXPECT_EQ(Read_State_From_File(Read_Path_And_Close, Path("c").c_str()), 1);
  EXPECT_EQ(Path_Seen, Path("c"));
  // One close each for the temporary backup, the calculation backup and the file given by path.
  // The missing file below leaves the count at 3, as its reader is never called.
  EXPECT_EQ(Files_Closed_Here, 3);
  EXPECT_EQ(Read_State_From_File(Read_Path_And_Close, Path("fehlt").c_str()), 1);
  EXPECT_EQ(Files_Closed_Here, 3);

  // The caller owns the opened file and has to close it.
  FILE *backup = Open_Temp_Backup();
  ASSERT_NE(backup, nullptr);
  fclose(backup);
  EXPECT_EQ(Remove_Calc_Backup(), 0);
  EXPECT_FALSE(Exists("pos.clcbak"));
  EXPECT_EQ(Remove_Temp_Backup(), 0);
  EXPECT_EQ(Temp_Backup_Exists(), 0);
  EXPECT_EQ(Open_Temp_Backup(), nullptr);
}

TEST_F(Backups, SwitchedOffNothingIsWrittenComparedOrRemoved) {
  ASSERT_EQ(Save_Temp_Backup(), 0);
  Stop_Backups();
  // Differs from the saved text, so a save that went through in spite of the switch would show in
  // pos.bak.
  State = "neu\n";
  EXPECT_EQ(Save_Temp_Backup(), 1);
  EXPECT_EQ(Save_Calc_Backup(), 1);
  EXPECT_FALSE(Exists("pos.clcbak"));
  EXPECT_EQ(Get(Path("pos.bak")), "Position 1\n");
  // Even a file held against itself counts as different while the backups are off: 1 also means
  // that nothing was compared.
  EXPECT_EQ(Compare_Data_Files(Path("pos.bak").c_str(), Path("pos.bak").c_str()), 1);
  EXPECT_EQ(State_Differs_From_Temp_Backup(), 1);
  EXPECT_EQ(Open_Temp_Backup(), nullptr);
  EXPECT_EQ(Temp_Backup_Exists(), 1);
  // Returns 0 although the file is still there, so the result alone does not tell that anything
  // was removed.
  EXPECT_EQ(Remove_Backup_Files(), 0);
  EXPECT_TRUE(Exists("pos.bak"));
}

// A write that fails at any step leaves the old file byte for byte.
TEST_F(Backups, FailedWritesKeepTheOldFile) {
  ASSERT_EQ(Save_Temp_Backup(), 0);
  Put(Path("quelle"), "Quelle\n");
  Put(Path("ziel"), "alt\n");
  State = "Position 2\n";
  for (int fault : {SAVE_FAULT_FLUSH, SAVE_FAULT_FSYNC, SAVE_FAULT_CLOSE, SAVE_FAULT_RENAME}) {
    Save_Fault_Point = fault;
    EXPECT_EQ(Save_Temp_Backup(), 1) << fault;
    EXPECT_EQ(Get(Path("pos.bak")), "Position 1\n") << fault;
    // Set again so that the copy meets the fault whether or not the save before it has used it up.
    Save_Fault_Point = fault;
    EXPECT_EQ(Copy_Data_File(Path("ziel").c_str(), Path("quelle").c_str()), 1) << fault;
    EXPECT_EQ(Get(Path("ziel")), "alt\n") << fault;
    Save_Fault_Point = SAVE_FAULT_NONE;
  }
  Writer_Result = 1;
  EXPECT_EQ(Save_Temp_Backup(), 1);
  EXPECT_EQ(Get(Path("pos.bak")), "Position 1\n");
  EXPECT_EQ(State_Differs_From_Temp_Backup(), 1);

  // A source that cannot be opened must not cost the target its contents.
  EXPECT_EQ(Copy_Data_File(Path("ziel").c_str(), Path("fehlt").c_str()), 1);
  EXPECT_EQ(Get(Path("ziel")), "alt\n");
  EXPECT_EQ(Copy_Data_File(Path("ziel").c_str(), Path("quelle").c_str()), 0);
  EXPECT_EQ(Get(Path("ziel")), "Quelle\n");
}

TEST_F(Backups, BasePathCopyRemembersItsNames) {
  // The base path has no suffix; the copy appends the target's suffix, given first, and the
  // source's.
  Set_Base_Path(Path("pos").c_str());
  Put(Path("pos.dat"), "Daten\n");
  EXPECT_EQ(Copy_Base_Path_Data_File(".sik", ".dat"), 0);
  EXPECT_EQ(Get(Path("pos.sik")), "Daten\n");
  EXPECT_EQ(std::string(Get_Backup_Set()->copy_target), Path("pos.sik"));
  EXPECT_EQ(std::string(Get_Backup_Set()->copy_source), Path("pos.dat"));
  const std::string too_long(300, 'x');
  EXPECT_EQ(Copy_Base_Path_Data_File(".sik", too_long.c_str()), 1);
  EXPECT_EQ(Get(Path("pos.sik")), "Daten\n");
  // The base path is not part of the fixture's reset and would still point into the deleted
  // directory.
  Set_Base_Path(nullptr);
}

TEST_F(Backups, RecoveryOffer) {
  struct Case {
    const char *what;
    const char *backup; // contents of the temporary backup
    int switch_on;
    int answer; // -1 no question expected
    int reader_result;
    int expected;
    // Used only where expected is 0; the cases that expect 1 are held to question_and_error
    // instead.
    const char *log;
    const char *loaded;
    bool backups_gone;
  } cases[] = {
      {"identical", "Position 1\n", 1, -1, 0, 0, "", "", true},
      {"no", "Position 0\n", 1, 0, 0, 0, Question, "", true},
      {"yes, loaded", "Position 0\n", 1, 1, 0, 0, Question, "Position 0\n", true},
      {"yes, not loadable", "Position 0\n", 1, 1, 1, 1, "", "Position 0\n", false},
      {"switched off, yes", "Position 1\n", 0, 1, 0, 1, "", "", false},
  };
  const std::string question_and_error = std::string(Question) + "\n--\n" + Unreadable;
  for (const Case &k : cases) {
    Get_Backup_Set()->switch_on = 1;
    Put(Path("pos.bak"), k.backup);
    Put(Path("pos.clcbak"), "Rechnung\n");
    // Switched off, the backup equals the state but the comparison still reports a difference. So
    // the question comes, the read after "yes" is refused with nothing loaded, and the result is
    // 1.
    Get_Backup_Set()->switch_on = k.switch_on;
    Reader_Result = k.reader_result;
    Loaded.clear();
    ZekClearMessageLog();
    // Queued before the call, which asks and takes the answer within itself. The identical case
    // queues none, so no answer is left over for the next one.
    if (k.answer >= 0) ZekQueueMessageAnswer(k.answer);
    EXPECT_EQ(Offer_Temp_Backup_Recovery(), k.expected) << k.what;
    const std::string log = k.expected ? question_and_error : std::string(k.log);
    EXPECT_EQ(std::string(ZekGetMessageLog()), log) << k.what;
    EXPECT_EQ(Loaded, k.loaded) << k.what;
    EXPECT_EQ(Exists("pos.bak"), !k.backups_gone) << k.what;
    EXPECT_EQ(Exists("pos.clcbak"), !k.backups_gone) << k.what;
    if (k.switch_on) {
      // Unlike a plain comparison, the offer clears away its compare file.
      EXPECT_FALSE(Exists("pos.cmp")) << k.what;
    }
    // A backup kept for another try is the one that was offered.
    if (!k.backups_gone) {
      EXPECT_EQ(Get(Path("pos.bak")), k.backup) << k.what;
    }
  }
  // Without a temporary backup nothing is asked and nothing deleted.
  Get_Backup_Set()->switch_on = 1;
  // Only this file goes. The calculation backup is left from the last case, which keeps both, and
  // the final check relies on it.
  remove(Path("pos.bak").c_str());
  ZekClearMessageLog();
  EXPECT_EQ(Offer_Temp_Backup_Recovery(), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_TRUE(Exists("pos.clcbak"));
}

} // namespace
