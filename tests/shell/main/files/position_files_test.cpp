// The position's files: refresh runs of the built program on a joint data
// file in a private folder, and in-process the reading, saving, the
// import-log roll-back and the close box.
#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/main/files/position_files.h"
#include "shell/main/startup.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/main/files/position_fixture.h"
#include "tests/shell/main/trelix_process.h"
#include "zeklib/basepath.h"
#include "zeklib/zekmode.h"

namespace {

using trelix_process::Env_Dir;
using trelix_process::Run_Result;
using trelix_process::Run_Trelix;

const std::string Fixture_Joint =
    std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/endplate_153_01.INP";
const std::string Import_Log = "Schnittgrößen importiert aus Pos. 7\n";
// Without a locale the terminal gets the ASCII forms.
const char Read_Error_Line[] = "POS1_01.INP: Die Daten koennen nicht gelesen werden!\n";
const char Newer_File_Line[] =
    "POS1_01.INP: Die Eingabedatei ist aktueller als die Programmversion\n";

bool Exists(const std::string &path) {
  return access(path.c_str(), F_OK) == 0;
}

// The position's folder after a refresh: its files and nothing else.
std::set<std::string> Position_Files() {
  return {"POS1_01.INP", "POS1_01.TXT", "POS1_01.EXP", "POS1_01.OLI"};
}

// The fixture joint with its first line (header version) and the line after
// the load table (joint-data version) replaced.
std::string Joint_With_Versions(const char *header, const char *version) {
  std::string text = Read_File_Bytes(Fixture_Joint);
  EXPECT_EQ(text.compare(0, 4, " 20\n"), 0);
  text.replace(0, 3, header);
  size_t at = text.find("\n 54\n");
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.replace(at + 1, 3, version);
  return text;
}

// The fixture joint with the count of its load table (the second value of
// the line after the load block's version " 6") set to count.
std::string Joint_With_Load_Count(long count) {
  std::string text = Read_File_Bytes(Fixture_Joint);
  const size_t block = text.find("\n 6\n");
  EXPECT_NE(block, std::string::npos);
  if (block == std::string::npos) return text;
  const size_t line = block + 4, first = text.find(' ', line + 1);
  const size_t end = text.find(' ', first + 1);
  text.replace(first + 1, end - first - 1, std::to_string(count));
  return text;
}

// The fixture joint with rows bolt rows at its right end plate: the joint
// written with markers in the two values before the count, which is then
// replaced (the writer itself keeps to the room of 20).
std::string Joint_With_End_Plate_Rows(long rows) {
  const int refresh = Refresh_Mode;
  Refresh_Mode = 1;
  Joint_Model *model = new Joint_Model{};
  Init_Joint_Model(model);
  FILE *in = fopen(Fixture_Joint.c_str(), "r");
  EXPECT_NE(in, nullptr);
  if (in) {
    EXPECT_EQ(Read_Joint_Data(in, model), JOINT_READ_OK);
    fclose(in);
  }
  Refresh_Mode = refresh;
  model->Geometry.Right_Side().Flange_Row_Edge = 12.345;
  model->Geometry.Right_Side().Flange_Row_Spacing = 67.891;
  FILE *out = tmpfile();
  EXPECT_EQ(Write_Joint_Data(out, model), 0);
  std::string text = Stream_Bytes(out);
  fclose(out);
  Free_Joint_Model(model);
  delete model;
  // " 12.345000 67.891000 filler shear_top rows\n"
  size_t at = text.find(" 12.345000 67.891000 ");
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return text;
  at += 21;
  at = text.find(' ', at) + 1;
  at = text.find(' ', at) + 1;
  text.replace(at, text.find('\n', at) - at, std::to_string(rows));
  return text;
}

class RefreshRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Write_File_Bytes(
        work_.file("POS1_01.TXT"),
        Read_File_Bytes(std::string(TRELIX_SOURCE_DIR) + "/examples/POS1_01.TXT")));
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.EXP"), Import_Log));
  }
  // The refresh run with the locale variables given (none by default).
  Run_Result Refresh(const std::vector<std::string> &locale = {}) {
    std::vector<std::string> env = {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                    "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp_.path()};
    env.insert(env.end(), locale.begin(), locale.end());
    return Run_Trelix({"POS1", "0", "1", "1", "-refresh"}, env, work_.path());
  }
  std::string List() const { return Read_File_Bytes(work_.file("POS1_01.OLI")); }
  // The import log is as before and no backup or viewer file is left.
  void Expect_Clean_Folder() const {
    EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.EXP")), Import_Log);
    EXPECT_FALSE(Exists(work_.file("POS1_01_TMP.EXP")));
    EXPECT_FALSE(Exists(work_.file("POS1_01.tmp")));
  }
  Temp_Dir work_;
  Temp_Dir temp_;
};

TEST_F(RefreshRunTest, JointDataFileGivesItsCompleteList) {
  const std::string joint = Read_File_Bytes(Fixture_Joint);
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), joint));
  Run_Result r = Refresh();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const std::string list = List();
  EXPECT_TRUE(Contains(list, "#CONTENTS\n POS. 1: Trägeranschluss Achse B\n"));
  EXPECT_TRUE(Contains(list, "NA: Deutschland"));
  EXPECT_TRUE(Contains(list, "Lk 1"));
  EXPECT_TRUE(Contains(list, "Endergebnis"));
  // The refresh never writes the data file.
  EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), joint);
  Expect_Clean_Folder();
}

// A file that cannot be read leaves every file of the position as it was and
// says why on standard error; the exit code stays 1.
TEST_F(RefreshRunTest, UnreadableDataFileChangesNothing) {
  std::string joint = Read_File_Bytes(Fixture_Joint);
  struct Case {
    const char *name;
    std::string text;
    const char *line;
  } cases[] = {
      {"newer versions", Joint_With_Versions(" 21", " 55"), Newer_File_Line},
      {"newer joint data only", Joint_With_Versions(" 20", " 55"), Read_Error_Line},
      {"cut off", joint.substr(0, joint.size() / 3), Read_Error_Line},
      {"not a number", "zwanzig\n", Read_Error_Line},
  };
  const std::string old_list = "#CONTENTS\n POS. 1: alte Liste\n";
  for (const Case &c : cases) {
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), c.text));
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.OLI"), old_list));
    Run_Result r = Refresh();
    EXPECT_EQ(r.exit_code, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err, c.line) << c.name;
    EXPECT_EQ(List(), old_list) << c.name;
    EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), c.text) << c.name;
    Expect_Clean_Folder();
  }
  // Without an earlier list none is written.
  ASSERT_EQ(remove(work_.file("POS1_01.OLI").c_str()), 0);
  EXPECT_EQ(Refresh().exit_code, 1);
  EXPECT_FALSE(Exists(work_.file("POS1_01.OLI")));
}

// A count beyond what the reader takes makes the file unreadable, and the
// read error names the field, the count and the bound; the counts within
// the bounds read as before.
TEST_F(RefreshRunTest, CountsBeyondTheReaderAreNamedWithTheReadError) {
  const struct {
    std::string text;
    std::string line;
  } cases[] = {
      {Joint_With_Load_Count(99999), "Anzahl der Lastkombinationen = 99999 > max 10000"},
      {Joint_With_End_Plate_Rows(999),
       "Anschluss rechts: Anzahl der Schraubenreihen = 999 > max 20"},
      {Joint_With_End_Plate_Rows(-2), "Anschluss rechts: Anzahl der Schraubenreihen = -2 < min 0"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), c.text));
    const Run_Result r = Refresh();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, std::string(Read_Error_Line) + "POS1_01.INP: " + c.line + "\n");
    EXPECT_FALSE(Exists(work_.file("POS1_01.OLI")));
  }
  for (const std::string &text : {Joint_With_Load_Count(3), Joint_With_End_Plate_Rows(4)}) {
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), text));
    const Run_Result r = Refresh();
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(Contains(List(), "Endergebnis"));
  }
}

// The read error reaches the terminal in the locale's charset: UTF-8 under
// a UTF-8 locale (also one the system has not installed), the ASCII forms
// under the "C" locale. LC_ALL comes before LANG.
TEST_F(RefreshRunTest, ReadErrorInTheCharsetOfTheLocale) {
  const std::string utf8 = "POS1_01.INP: Die Daten k\xC3\xB6nnen nicht gelesen werden!\n";
  const struct {
    std::vector<std::string> locale;
    const std::string line;
  } cases[] = {
      {{"LANG=de_DE.UTF-8"}, utf8},
      {{"LANG=C.UTF-8"}, utf8},
      {{"LC_ALL=C.UTF-8", "LANG=C"}, utf8},
      {{"LANG=C"}, Read_Error_Line},
      {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, Read_Error_Line},
  };
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), "zwanzig\n"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.locale[0]);
    Run_Result r = Refresh(c.locale);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, c.line);
  }
}

// The list is a file: the same code page 850 bytes, numbers with the
// decimal point, under any locale.
TEST_F(RefreshRunTest, ListIsTheSameUnderEveryLocale) {
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), Read_File_Bytes(Fixture_Joint)));
  ASSERT_EQ(Refresh().exit_code, 1);
  const std::string plain = List();
  ASSERT_TRUE(Contains(plain, "Trägeranschluss"));
  for (const char *locale : {"LANG=de_DE.UTF-8", "LC_ALL=C.UTF-8"}) {
    SCOPED_TRACE(locale);
    ASSERT_EQ(remove(work_.file("POS1_01.OLI").c_str()), 0);
    Run_Result r = Refresh({locale, "LC_NUMERIC=de_DE.UTF-8"});
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(List() == plain) << "the list differs";
  }
}

// A list that is a link to another file of the user: the run puts the new
// list in the link's place and leaves the other file alone.
TEST_F(RefreshRunTest, ListThatIsALinkIsReplacedNotWrittenThrough) {
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), Read_File_Bytes(Fixture_Joint)));
  ASSERT_EQ(Refresh().exit_code, 1);
  const std::string list = List();
  ASSERT_TRUE(Contains(list, "Endergebnis"));
  ASSERT_EQ(remove(work_.file("POS1_01.OLI").c_str()), 0);

  Temp_Dir home;
  const std::string notes = home.file("notes.txt");
  ASSERT_TRUE(Write_File_Bytes(notes, "meine Notizen\n"));
  ASSERT_EQ(symlink(notes.c_str(), work_.file("POS1_01.OLI").c_str()), 0);
  Run_Result r = Refresh();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Read_File_Bytes(notes), "meine Notizen\n");
  struct stat info {};
  ASSERT_EQ(lstat(work_.file("POS1_01.OLI").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_TRUE(List() == list) << "the list differs from the one of a plain run";
  Expect_Clean_Folder();
  EXPECT_EQ(Folder_Entries(work_.path()), Position_Files());
}

// A list that cannot be written, in a folder the user may not write to or
// on a disk that takes only part of it: the old list stays as it was, one
// line says so, and the run ends with 1 as always.
TEST_F(RefreshRunTest, ListThatCannotBeWrittenKeepsTheOldOne) {
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), Read_File_Bytes(Fixture_Joint)));
  const std::string old_list = "#CONTENTS\n POS. 1: alte Liste\n";
  const char Kept_Line[] = "POS1_01.OLI: Die Ausgabeliste kann nicht geschrieben werden! Die "
                           "bisherige Liste bleibt unveraendert.\n";
  const char None_Line[] = "POS1_01.OLI: Die Ausgabeliste kann nicht geschrieben werden!\n";
  const std::vector<std::string> env = {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                        "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp_.path()};
  const std::vector<std::string> args = {"POS1", "0", "1", "1", "-refresh"};

  // The whole list is some 100 KB; the disk takes 4 KB of a file.
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.OLI"), old_list));
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Run_Result full = Run_Trelix(args, env, work_.path());
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(full.exit_code, 1);
  EXPECT_EQ(full.out, "");
  EXPECT_EQ(full.err, Kept_Line);
  EXPECT_EQ(List(), old_list);
  EXPECT_EQ(Folder_Entries(work_.path()), Position_Files());

  for (bool has_old : {true, false}) {
    SCOPED_TRACE(has_old ? "old list" : "no list");
    if (!has_old) {
      ASSERT_EQ(remove(work_.file("POS1_01.OLI").c_str()), 0);
    }
    ASSERT_EQ(chmod(work_.path().c_str(), 0555), 0);
    Run_Result r = Run_Trelix(args, env, work_.path(), true);
    ASSERT_EQ(chmod(work_.path().c_str(), 0700), 0);
    if (r.exit_code == 125) GTEST_SKIP() << "the rights to override file modes cannot be dropped";
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, has_old ? Kept_Line : None_Line);
    if (has_old) {
      EXPECT_EQ(List(), old_list);
      EXPECT_EQ(Folder_Entries(work_.path()), Position_Files());
    } else {
      EXPECT_EQ(Folder_Entries(work_.path()),
                (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT", "POS1_01.EXP"}));
    }
  }
}

TEST_F(RefreshRunTest, WithoutDataFileTheInitialModelIsListed) {
  Run_Result r = Refresh();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "");
  const std::string list = List();
  // The initial model has no profiles and no welds: its checks fail.
  EXPECT_TRUE(Contains(list, "Profil nicht möglich"));
  EXPECT_TRUE(Contains(list, "Fehler bei der Berechnung der Grundkomponente(n)"));
  EXPECT_FALSE(Exists(work_.file("POS1_01.INP")));
  Expect_Clean_Folder();
}

TEST_F(RefreshRunTest, NegativeHeaderVersionListsANewJoint) {
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), " -1\n"));
  Run_Result r = Refresh();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "");
  // A new joint has the preset column HE280A and one combination.
  const std::string list = List();
  EXPECT_TRUE(Contains(list, "HE280A"));
  EXPECT_TRUE(Contains(list, "Lk 1"));
  EXPECT_FALSE(Contains(list, "Profil nicht möglich"));
  Expect_Clean_Folder();
}

TEST_F(RefreshRunTest, AnnexOfTheFileNamesTheListsSet) {
  struct Case {
    const char *stored;
    const char *listed;
  } cases[] = {
      {"EC-Standardparameter", "NA: EC-Standardparameter"},
      // An unknown set falls back without a window.
      {"Atlantis", "NA: Deutschland"},
  };
  std::string joint = Read_File_Bytes(Fixture_Joint);
  size_t at = joint.rfind("«Deutschland»");
  ASSERT_NE(at, std::string::npos);
  for (const Case &c : cases) {
    std::string text = joint;
    text.replace(at, std::string("«Deutschland»").size(), std::string("«") + c.stored + "»");
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), text));
    Run_Result r = Refresh();
    EXPECT_EQ(r.exit_code, 1) << c.stored;
    EXPECT_EQ(r.err, "") << c.stored;
    EXPECT_TRUE(Contains(List(), c.listed)) << c.stored;
  }
}

// ---- In-process: reading, saving, the import-log roll-back --------------

using position_fixture::Joints;
using position_fixture::Position_Test;

const char Saved_Text[] = "Der aktuelle Datenzustand wurde gesichert.";

// The question before a save over a data file that is no longer the one
// read or saved last.
std::string Changed_Question(const std::string &name) {
  return "Die Datei " + name +
         " wurde seit dem letzten Lesen oder Sichern\n"
         "von einem anderen Programm geändert, ersetzt oder entfernt.\n"
         "Soll sie mit dem aktuellen Datenzustand überschrieben werden?\n"
         "(Nein: der Datenzustand wird unter neuem Namen daneben gesichert.)";
}

// The box after the state went beside the data file: what stands under the
// data file's name now, the other program's file or none.
std::string Saved_Beside(const std::string &beside, const std::string &name, bool removed) {
  return "Der aktuelle Datenzustand wurde als " + beside + " gesichert.\nDie Datei " + name +
         (removed ? ", die das andere Programm entfernt hat, wird nicht neu angelegt."
                  : " bleibt, wie das andere Programm sie hinterließ.");
}

class PositionFilesTest : public Position_Test {};

TEST_F(PositionFilesTest, FileIdSuffixHasTwoDigitsAtLeast) {
  struct Case {
    int id;
    const char *suffix;
  } cases[] = {{0, "_00"}, {3, "_03"}, {42, "_42"}, {123, "_123"}};
  for (const Case &c : cases) {
    File_Id = c.id;
    EXPECT_STREQ(File_Id_Suffix(), c.suffix);
  }
}

// The end without saving: the backup takes the log's place; without a
// backup the log goes only when the run began without one.
TEST_F(PositionFilesTest, RestoreBringsBackTheBackupOrRemovesTheLog) {
  ASSERT_TRUE(Write_File_Bytes(File(".INP"), Read_File_Bytes(Joints + "endplate_153_01.INP")));
  ASSERT_TRUE(Write_File_Bytes(File(".EXP"), "alt\n"));
  ASSERT_EQ(Read_Input_File(), INPUT_FILE_READ);
  ASSERT_TRUE(Write_File_Bytes(File(".EXP"), "neu\n"));
  Restore_Export_Info_File();
  EXPECT_EQ(Read_File_Bytes(File(".EXP")), "alt\n");
  EXPECT_FALSE(Exists(File("_TMP.EXP")));
  Delete_Temporary_Files();

  // Without a log at the start, the one written since goes.
  ASSERT_EQ(remove(File(".EXP").c_str()), 0);
  ASSERT_EQ(Read_Input_File(), INPUT_FILE_READ);
  ASSERT_TRUE(Write_File_Bytes(File(".EXP"), "neu\n"));
  Restore_Export_Info_File();
  EXPECT_FALSE(Exists(File(".EXP")));
}

// Two instances on one position share the log's backup: both back it up
// at the start, the first to end without saving puts it back, and the
// second finds no backup. It leaves the log, which holds the state of the
// start, instead of removing it with nothing to put in its place.
TEST_F(PositionFilesTest, SecondInstanceEndingWithoutSavingKeepsTheLog) {
  ASSERT_TRUE(Write_File_Bytes(File(".INP"), Read_File_Bytes(Joints + "endplate_153_01.INP")));
  ASSERT_TRUE(Write_File_Bytes(File(".EXP"), Import_Log));
  ASSERT_EQ(Read_Input_File(), INPUT_FILE_READ);
  ASSERT_EQ(Read_File_Bytes(File("_TMP.EXP")), Import_Log);
  // The other instance ends first: its roll-back renames the backup.
  ASSERT_EQ(rename(File("_TMP.EXP").c_str(), File(".EXP").c_str()), 0);
  Restore_Export_Info_File();
  Delete_Temporary_Files();
  EXPECT_EQ(Read_File_Bytes(File(".EXP")), Import_Log);
}

TEST_F(PositionFilesTest, DeleteTemporaryFilesKeepsThePositionsFiles) {
  for (const char *name : {"_03.INP", "_03.EXP", "_03_TMP.EXP", "_03.tmp", "_04.tmp"})
    ASSERT_TRUE(Write_File_Bytes(base_ + name, "x\n"));
  Delete_Temporary_Files();
  EXPECT_FALSE(Exists(File("_TMP.EXP")));
  EXPECT_FALSE(Exists(File(".tmp")));
  for (const char *name : {"_03.INP", "_03.EXP", "_04.tmp"})
    EXPECT_EQ(Read_File_Bytes(base_ + name), "x\n") << name;
}

// Interactively a read error backs up the import log, keeps the unreadable
// file as base_NN.INP.bak, shows the box and leaves the defaults of a new
// joint, which a save then writes without touching the copy. A missing file
// makes no backup and no box, and gives the same defaults.
TEST_F(PositionFilesTest, InteractiveReadErrorKeepsACopyOfTheFile) {
  ASSERT_TRUE(Write_File_Bytes(File(".EXP"), Import_Log));
  EXPECT_EQ(Read_Input_File(), INPUT_FILE_READ);
  EXPECT_FALSE(Exists(File("_TMP.EXP")));
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_DOUBLE_EQ(Current_Joint_Model.Geometry.Column.Profile.h, 270.0);
  Delete_Temporary_Files(); // the end of that run

  const std::string unreadable = Joint_With_Versions(" 21", " 54");
  ASSERT_TRUE(Write_File_Bytes(File(".INP"), unreadable));
  EXPECT_EQ(Read_Input_File(), INPUT_FILE_READ);
  EXPECT_EQ(Read_File_Bytes(File("_TMP.EXP")), Import_Log);
  EXPECT_EQ(Read_File_Bytes(File(".INP.bak")), unreadable);
  EXPECT_TRUE(Contains(ZekGetMessageLog(), "Die Daten können nicht gelesen werden!\n"
                                           "Der Datenzustand wird auf\n"
                                           "voreingestellte Werte gesetzt!\n"
                                           "Die Datei ist als B7_03.INP.bak gesichert."));
  // The preset column of a new joint: HE 280 A, h = 270 mm, b = 280 mm.
  EXPECT_DOUBLE_EQ(Current_Joint_Model.Geometry.Column.Profile.h, 270.0);
  EXPECT_DOUBLE_EQ(Current_Joint_Model.Geometry.Column.Profile.b_fo, 280.0);

  ASSERT_EQ(Write_Input_File(0), 0);
  EXPECT_EQ(Read_File_Bytes(File(".INP")), Saved_Form(true));
  EXPECT_EQ(Read_File_Bytes(File(".INP.bak")), unreadable);
}

// Interactively the box of the read error names the count beyond the
// reader's bound too.
TEST_F(PositionFilesTest, ReadErrorBoxNamesTheCountBeyondTheBound) {
  ASSERT_TRUE(Write_File_Bytes(File(".INP"), Joint_With_Load_Count(99999)));
  EXPECT_EQ(Read_Input_File(), INPUT_FILE_READ);
  EXPECT_TRUE(Contains(ZekGetMessageLog(), "Die Daten können nicht gelesen werden!\n"
                                           "Anzahl der Lastkombinationen = 99999 > max 10000\n"
                                           "Der Datenzustand wird auf\n"))
      << ZekGetMessageLog();
  // A file unreadable for another reason names no count.
  ZekClearMessageLog();
  ASSERT_TRUE(Write_File_Bytes(File(".INP"), "zwanzig\n"));
  EXPECT_EQ(Read_Input_File(), INPUT_FILE_READ);
  EXPECT_TRUE(Contains(ZekGetMessageLog(), "Die Daten können nicht gelesen werden!\n"
                                           "Der Datenzustand wird auf\n"))
      << ZekGetMessageLog();
}

// An unreadable file that cannot be copied, because a folder holds the
// copy's name or the copy's stream fails: the box says so, and every save
// leaves the file as it is and says why until the copy succeeds; then the
// save says that the copy exists and writes the file.
TEST_F(PositionFilesTest, UnreadableFileIsSavedOverOnlyOnceItsCopyExists) {
  const std::string joint = Read_File_Bytes(Fixture_Joint);
  const std::string unreadable = joint.substr(0, joint.size() / 3);
  const std::string read_box = "Die Daten können nicht gelesen werden!\n"
                               "Der Datenzustand wird auf\n"
                               "voreingestellte Werte gesetzt!\n"
                               "Die Datei kann nicht als B7_03.INP.bak gesichert werden;\n"
                               "sie wird erst überschrieben, wenn die Kopie gelingt.";
  const char refused[] = "Die Daten können nicht gespeichert werden!\n"
                         "Die Datei B7_03.INP bleibt unverändert,\n"
                         "bis sie als B7_03.INP.bak gesichert werden kann.";
  const char kept[] = "Die Datei B7_03.INP ist als B7_03.INP.bak gesichert.";
  const struct {
    const char *name;
    bool folder;
    int fault;
  } cases[] = {{"folder at the copy's name", true, SAVE_FAULT_NONE},
               {"copy that cannot be put in place", false, SAVE_FAULT_RENAME}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ZekClearMessageLog();
    ASSERT_TRUE(Write_File_Bytes(File(".INP"), unreadable));
    if (c.folder) {
      ASSERT_EQ(mkdir(File(".INP.bak").c_str(), 0700), 0);
    }
    Save_Fault_Point = c.fault;
    EXPECT_EQ(Read_Input_File(), INPUT_FILE_READ);
    EXPECT_STREQ(ZekGetMessageLog(), read_box.c_str());
    for (int show_message : {0, 1}) {
      ZekClearMessageLog();
      EXPECT_EQ(Write_Input_File(show_message), 1);
      EXPECT_STREQ(ZekGetMessageLog(), refused);
      EXPECT_EQ(Read_File_Bytes(File(".INP")), unreadable);
    }

    if (c.folder) {
      ASSERT_EQ(rmdir(File(".INP.bak").c_str()), 0);
    }
    Save_Fault_Point = SAVE_FAULT_NONE;
    ZekClearMessageLog();
    EXPECT_EQ(Write_Input_File(0), 0);
    EXPECT_STREQ(ZekGetMessageLog(), kept);
    EXPECT_EQ(Read_File_Bytes(File(".INP.bak")), unreadable);
    EXPECT_EQ(Read_File_Bytes(File(".INP")), Saved_Form(true));
    EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.INP", "B7_03.INP.bak"}));
    ASSERT_EQ(remove(File(".INP.bak").c_str()), 0);
    Delete_Temporary_Files();
  }
}

// A save puts the whole file in place through a temporary: the joint data
// with the annex tail, a link at the name replaced and not written through;
// the box comes only when asked for.
TEST_F(PositionFilesTest, SaveWritesTheJointWithItsAnnexTail) {
  Start_With(Joints + "endplate_153_01.INP");
  Temp_Dir other;
  const std::string notes = other.file("notes.txt");
  ASSERT_TRUE(Write_File_Bytes(notes, "meine Notizen\n"));
  ASSERT_EQ(remove(File(".INP").c_str()), 0);
  ASSERT_EQ(symlink(notes.c_str(), File(".INP").c_str()), 0);

  // The name holds other bytes than were read: saved over when confirmed.
  ZekQueueMessageAnswer(1);
  EXPECT_EQ(Write_Input_File(0), 0);
  EXPECT_EQ(ZekGetMessageLog(), Changed_Question("B7_03.INP"));
  const std::string saved = Read_File_Bytes(File(".INP"));
  EXPECT_EQ(saved, Saved_Form(true));
  EXPECT_TRUE(Contains(saved, "\n\nACTIV_NADNAME\n«Deutschland»\n"));
  EXPECT_EQ(Read_File_Bytes(notes), "meine Notizen\n");
  struct stat info {};
  ASSERT_EQ(lstat(File(".INP").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));

  ZekClearMessageLog();
  EXPECT_EQ(Write_Input_File(1), 0);
  EXPECT_STREQ(ZekGetMessageLog(), Saved_Text);
  EXPECT_EQ(Read_File_Bytes(File(".INP")), saved);
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.INP"}));
}

// A save that fails at any step, or cannot start, says so and returns 1;
// the old file stays byte for byte and no temporary is left.
TEST_F(PositionFilesTest, FailedSaveSaysSoAndKeepsTheOldFile) {
  Start_With(Joints + "endplate_153_01.INP");
  const std::string old_file = Read_File_Bytes(File(".INP"));
  const std::string kept = "Die Daten können nicht gespeichert werden!\n"
                           "Die Datei B7_03.INP bleibt unverändert.";
  const struct {
    const char *name;
    int fault;
  } faults[] = {{"flush", SAVE_FAULT_FLUSH},
                {"fsync", SAVE_FAULT_FSYNC},
                {"close", SAVE_FAULT_CLOSE},
                {"rename", SAVE_FAULT_RENAME}};
  for (const auto &c : faults) {
    SCOPED_TRACE(c.name);
    ZekClearMessageLog();
    Save_Fault_Point = c.fault;
    EXPECT_EQ(Write_Input_File(1), 1);
    Save_Fault_Point = SAVE_FAULT_NONE;
    EXPECT_STREQ(ZekGetMessageLog(), kept.c_str());
    EXPECT_EQ(Read_File_Bytes(File(".INP")), old_file);
    EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.INP"}));
  }

  // A folder in the file's place (asked over, since it is not the file
  // read) is refused before anything is written.
  ASSERT_EQ(remove(File(".INP").c_str()), 0);
  ASSERT_EQ(mkdir(File(".INP").c_str(), 0700), 0);
  ZekClearMessageLog();
  ZekQueueMessageAnswer(1);
  EXPECT_EQ(Write_Input_File(1), 1);
  EXPECT_EQ(ZekGetMessageLog(), Changed_Question("B7_03.INP") + "\n--\n" + kept);
  ASSERT_EQ(rmdir(File(".INP").c_str()), 0);

  // A position whose folder has gone: nothing can be created.
  Set_Base_Path(work_.file("weg/B7").c_str());
  ZekClearMessageLog();
  ZekQueueMessageAnswer(1);
  EXPECT_EQ(Write_Input_File(1), 1);
  EXPECT_EQ(ZekGetMessageLog(), Changed_Question("B7_03.INP") +
                                    "\n--\nDie Daten können nicht gespeichert werden!\n"
                                    "Die Datei B7_03.INP wurde nicht angelegt.");
  EXPECT_EQ(Folder_Entries(work_.path()), std::set<std::string>{});
}

// The import log at the end of an editing run without saving: the state at
// the start, or at the last good save. Steps: i an import appends a line, d
// the table is deleted with its log, s a save, f a save that fails, r the
// re-read of the saved file that the end without saving makes.
TEST_F(PositionFilesTest, ImportLogRollsBackToTheStartOrTheLastGoodSave) {
  const struct {
    const char *name;
    bool data_file;
    const char *log_at_start; // null: none
    const char *stale_backup; // a backup an earlier run left behind, or null
    const char *steps;
    const char *log_at_end; // null: none
  } cases[] = {
      {"imports, no save", true, "A\n", nullptr, "ii", "A\n"},
      {"saved between imports", true, "A\n", nullptr, "isir", "A\ni1\n"},
      {"no log at the start", true, nullptr, nullptr, "ii", nullptr},
      {"no log at the start, saved", true, nullptr, nullptr, "isir", "i1\n"},
      {"log deleted after the save", true, "A\n", nullptr, "isdr", "A\ni1\n"},
      {"two saves", true, "A\n", nullptr, "isisir", "A\ni1\ni2\n"},
      {"failed save", true, "A\n", nullptr, "ifi", "A\n"},
      {"failed save after a good one", true, "A\n", nullptr, "isifir", "A\ni1\n"},
      {"stale backup of an earlier run", true, nullptr, "alt\n", "i", nullptr},
      {"no joint data file", false, "A\n", "alt\n", "i", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Delete_Temporary_Files();
    remove(File(".INP").c_str());
    remove(File(".EXP").c_str());
    if (c.data_file) {
      ASSERT_TRUE(Write_File_Bytes(File(".INP"), Read_File_Bytes(Joints + "endplate_153_01.INP")));
    }
    if (c.log_at_start) {
      ASSERT_TRUE(Write_File_Bytes(File(".EXP"), c.log_at_start));
    }
    if (c.stale_backup) {
      ASSERT_TRUE(Write_File_Bytes(File("_TMP.EXP"), c.stale_backup));
    }
    ASSERT_EQ(Read_Input_File(), INPUT_FILE_READ);
    int imports = 0;
    for (const char *step = c.steps; *step; ++step) {
      switch (*step) {
      case 'i': {
        const std::string log = Read_File_Bytes(File(".EXP"));
        ASSERT_TRUE(Write_File_Bytes(File(".EXP"), log + "i" + std::to_string(++imports) + "\n"));
        break;
      }
      case 'd':
        ASSERT_EQ(remove(File(".EXP").c_str()), 0);
        break;
      case 's':
        ASSERT_EQ(Write_Input_File(0), 0);
        break;
      case 'f':
        Save_Fault_Point = SAVE_FAULT_RENAME;
        ASSERT_EQ(Write_Input_File(0), 1);
        Save_Fault_Point = SAVE_FAULT_NONE;
        break;
      case 'r':
        ASSERT_EQ(Read_Input_File(), INPUT_FILE_READ);
        break;
      }
    }
    Restore_Export_Info_File();
    Delete_Temporary_Files();
    if (c.log_at_end)
      EXPECT_EQ(Read_File_Bytes(File(".EXP")), c.log_at_end);
    else
      EXPECT_FALSE(Exists(File(".EXP")));
    EXPECT_FALSE(Exists(File("_TMP.EXP")));
  }
}

// A save looks at the data file first. Unchanged, or replaced by the same
// bytes, it is saved over without a word. Changed, replaced or removed by
// another program since the read or the last save, the user is asked: yes
// saves over it, no saves the state beside it under the first free name of
// base_NN.INP.1 to .99 and names that file, leaving the other program's
// file as it is, or, when it removed the file, saying that none is made
// anew. Nothing is lost either way.
TEST_F(PositionFilesTest, DataFileChangedOnDiskIsSavedOverOnlyWhenConfirmed) {
  const std::string other = "Die Datei eines anderen Programms\n";
  const std::string question = Changed_Question("B7_03.INP");
  const struct {
    const char *name;
    const char *change; // "" none, "same" the same bytes anew, "other", "removed"
    int answer;         // -1 none asked for
    int result;
    const char *beside; // the file the state went to, or null
  } cases[] = {
      {"unchanged", "", -1, 0, nullptr},
      {"replaced by the same bytes", "same", -1, 0, nullptr},
      {"changed, overwrite", "other", 1, 0, nullptr},
      {"changed, beside", "other", 0, INPUT_FILE_SAVED_BESIDE, "B7_03.INP.1"},
      {"changed, beside, .1 taken", "other", 0, INPUT_FILE_SAVED_BESIDE, "B7_03.INP.2"},
      {"removed, beside", "removed", 0, INPUT_FILE_SAVED_BESIDE, "B7_03.INP.1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string &entry : Folder_Entries(work_.path())) remove(work_.file(entry).c_str());
    Delete_Temporary_Files();
    Start_With(Joints + "endplate_153_01.INP");
    const std::string read = Read_File_Bytes(File(".INP"));
    // Our edit, so that the saved state differs from the file read.
    Current_Joint_Model.Output.explanatory_sketches =
        !Current_Joint_Model.Output.explanatory_sketches;
    Joint_Model_To_Pages(&Current_Joint_Model);
    const std::string ours = Saved_Form(true);
    ASSERT_NE(ours, read);
    if (!strcmp(c.name, "changed, beside, .1 taken")){
      ASSERT_TRUE(Write_File_Bytes(File(".INP.1"), "frueher\n"));
    }
    if (!strcmp(c.change, "same")) {
      ASSERT_EQ(remove(File(".INP").c_str()), 0);
      ASSERT_TRUE(Write_File_Bytes(File(".INP"), read));
    } else if (!strcmp(c.change, "other")) {
      ASSERT_TRUE(Write_File_Bytes(File(".INP"), other));
    } else if (!strcmp(c.change, "removed")) {
      ASSERT_EQ(remove(File(".INP").c_str()), 0);
    }
    ZekClearMessageLog();
    if (c.answer >= 0) ZekQueueMessageAnswer(c.answer);
    EXPECT_EQ(Write_Input_File(0), c.result);
    std::string log = c.answer >= 0 ? question : "";
    if (c.beside)
      log += "\n--\n" + Saved_Beside(c.beside, "B7_03.INP", !strcmp(c.change, "removed"));
    EXPECT_EQ(ZekGetMessageLog(), log);
    if (c.beside) {
      EXPECT_EQ(Read_File_Bytes(work_.file(c.beside)), ours);
      if (!strcmp(c.change, "removed"))
        EXPECT_FALSE(Exists(File(".INP")));
      else
        EXPECT_EQ(Read_File_Bytes(File(".INP")), other);
    } else {
      EXPECT_EQ(Read_File_Bytes(File(".INP")), ours);
    }
  }

  // What a save wrote is what the next save compares with: unchanged it
  // saves at once, changed again it asks again.
  ZekClearMessageLog();
  Delete_Temporary_Files();
  Start_With(Joints + "endplate_153_01.INP");
  ASSERT_EQ(Write_Input_File(0), 0);
  ASSERT_EQ(Write_Input_File(0), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  ASSERT_TRUE(Write_File_Bytes(File(".INP"), other));
  ZekQueueMessageAnswer(1);
  EXPECT_EQ(Write_Input_File(0), 0);
  EXPECT_EQ(ZekGetMessageLog(), question);
}

// The close box: no keeps everything; yes rolls the import log back, removes
// the temporary files and lets the window close. The data file is never
// written.
TEST_F(PositionFilesTest, CloseBoxRollsBackOnlyWhenConfirmed) {
  Start_With(Joints + "endplate_153_01.INP");
  const std::string data = Read_File_Bytes(File(".INP"));
  ASSERT_TRUE(Write_File_Bytes(File(".EXP"), "A\ni1\n"));
  ASSERT_TRUE(Write_File_Bytes(File("_TMP.EXP"), "A\n"));
  ASSERT_TRUE(Write_File_Bytes(File(".tmp"), " 9999\n"));

  ZekQueueMessageAnswer(0);
  EXPECT_EQ(On_Main_Window_Close(), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "Aktuelle Bearbeitung abbrechen?");
  EXPECT_EQ(Read_File_Bytes(File(".EXP")), "A\ni1\n");
  EXPECT_TRUE(Exists(File("_TMP.EXP")));
  EXPECT_TRUE(Exists(File(".tmp")));

  ZekQueueMessageAnswer(1);
  EXPECT_EQ(On_Main_Window_Close(), 0x8000);
  EXPECT_EQ(Read_File_Bytes(File(".EXP")), "A\n");
  EXPECT_FALSE(Exists(File("_TMP.EXP")));
  EXPECT_FALSE(Exists(File(".tmp")));
  EXPECT_EQ(Read_File_Bytes(File(".INP")), data);
}

} // namespace
