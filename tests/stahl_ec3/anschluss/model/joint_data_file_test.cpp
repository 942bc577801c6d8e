// The joint data file: writer, reader of the current and older header
// versions, the reader's refusals and notices, damaged files and the save.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "material/bolt.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"

namespace {

// The tests compare the whole message log with these texts, so wording, line breaks and umlauts
// have to match the reader's messages byte for byte. This one is expected with Import_Mode 0, the
// next one with Import_Mode 1.
const char NEWER_INPUT[] = "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die "
                           "Programmversion\nBitte aktualisieren Sie das Programm.";
const char NEWER_IMPORT[] = "!! ACHTUNG !!\nDie Importdatei ist aktueller als die "
                            "Programmversion\nBitte fordern Sie eine neue Programmversion an.";
// Expected when end-plate data are imported in mode 165. NOT_COVER_PLATES is the reverse case,
// cover-plate data imported in mode 153 or 154.
const char ONLY_COVER_PLATES[] = "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm "
                                 "Plimo - Laschenstoß übernommen werden!";
const char NOT_COVER_PLATES[] = "!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm "
                                "Plimo - Laschenstoß übernommen werden!";

// A second model of a test, released at the end of its scope.
struct Owned_Model {
  // The braces value-initialise the model, because most tests hand it straight to Read_Joint_Data
  // without calling Init_Joint_Model or Reset_Joint_Model first.
  Joint_Model *m = new Joint_Model{};
  ~Owned_Model() {
    // Free_Joint_Model releases what the model holds, and delete then releases the struct itself,
    // so the order cannot be swapped. An Owned_Model is the sole owner of m: pass m on, but do not
    // copy the Owned_Model, or both copies would release the same model.
    Free_Joint_Model(m);
    delete m;
  }
};

// The stored section of two profiles is the same: name (but for the blanks
// that pad its field), type and dimensions. Design values of the material
// are derived after reading and not compared.
int Same_Profile(const Profile_Record &a, const Profile_Record &b) {
  // The padding changes the names, so it works on copies and leaves the caller's records as they
  // were.
  Profile_Record x = a, y = b;
  Pad_With_Blanks(x.name, PROFILE_NAME_SIZE);
  Pad_With_Blanks(y.name, PROFILE_NAME_SIZE);
  // The file keeps six decimals.
  auto near = [](double p, double q) { return fabs(p - q) < 1e-6; };
  // Six decimals round a value by at most 0.0000005, which stays below the tolerance of 0.000001.
  // Class, type, rolled flag and grade are stored as whole numbers and must match exactly.
  return strcmp(x.name, y.name) == 0 && x.profile_class == y.profile_class && x.type == y.type &&
                 near(x.h, y.h) && near(x.t_w, y.t_w) && near(x.b_fo, y.b_fo) &&
                 near(x.t_fo, y.t_fo) && near(x.b_fu, y.b_fu) && near(x.t_fu, y.t_fu) &&
                 x.rolled == y.rolled && near(x.r_o, y.r_o) && x.material.grade == y.material.grade
             ? 1
             : 0;
}

// Gives the joint as the writer stores it. Many tests compare two models through this text, which
// covers all stored items at once but says nothing about members that the writer leaves out.
std::string Written(const Joint_Model *model) {
  FILE *file = tmpfile();
  // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that returns
  // void. After a failed write the test goes on with whatever bytes reached the stream.
  EXPECT_EQ(Write_Joint_Data(file, model), 0);
  std::string bytes = Stream_Bytes(file);
  fclose(file);
  return bytes;
}

// Returns the reader's result unchecked, because the callers expect different ones: JOINT_READ_OK,
// JOINT_READ_FAILED or JOINT_READ_NEW_JOINT.
int Read_Text(const std::string &text, Joint_Model *model) {
  FILE *file = Text_Stream(text);
  const int result = Read_Joint_Data(file, model);
  fclose(file);
  return result;
}

// The words a block writer produces.
std::vector<std::string> Words_Of(const std::function<void(FILE *)> &write) {
  // Callers mostly need only the number of words. Measuring a block by writing it keeps the word
  // positions in the tests right when the format of a block changes.
  FILE *file = tmpfile();
  write(file);
  std::string bytes = Stream_Bytes(file);
  fclose(file);
  return Block_Words(bytes);
}

// Puts one blank before each word and a single line end at the close, so the line layout of the
// writer is lost. The tests that read such text therefore rely on the reader going by the order of
// the words, not by lines.
std::string Joined(const std::vector<std::string> &words) {
  std::string text;
  for (const std::string &word : words) text += " " + word;
  return text + "\n";
}

// What a failed read leaves: counts that fit their arrays and a load table
// of at least one combination.
void Expect_Consistent(const Joint_Model *m) {
  // Called after refused reads, where the model must still be fit for use: row counts within 0 and
  // the array size, and allocated load arrays.
  const Joint_Geometry_Block &g = m->Geometry;
  for (const Connection_Side &side : g.Side) {
    EXPECT_GE(side.Row_Count, 0);
    EXPECT_LE(side.Row_Count, JOINT_MAX_ROWS);
  }
  EXPECT_GE(g.Strap_Row_Count, 0);
  EXPECT_LE(g.Strap_Row_Count, JOINT_MAX_STRAP_ROWS);
  // Fatal, so the pointer checks below are left out when there is no combination. It ends only
  // this helper; the calling test runs on.
  ASSERT_GE(m->Loads.Count, 1);
  EXPECT_NE(m->Loads.Cut_Axes, nullptr);
  EXPECT_NE(m->Loads.Node, nullptr);
  EXPECT_NE(m->Loads.Cut_Normal, nullptr);
}

class JointDataFileTest : public JointTest {
protected:
  void SetUp() override {
    // The base class goes first here and last in TearDown, so the values saved below are those it
    // left behind, and they are back in place before its own clean-up runs.
    JointTest::SetUp();
    saved_approvals_ = Thermal_Layer_Approvals;
    saved_refresh_ = Refresh_Mode;
    saved_import_ = Import_Mode;
    // Each test starts as a normal read by a user, with messages shown. Tests of the silent modes
    // switch these two on themselves.
    Refresh_Mode = 0;
    Import_Mode = 0;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    Import_Mode = saved_import_;
    // Reset to the fixed value instead of a saved one: a fault point left set by a failed test
    // would make the saves of later tests fail.
    Save_Fault_Point = SAVE_FAULT_NONE;
    Thermal_Layer_Approvals = saved_approvals_;
    JointTest::TearDown();
  }

  // A new joint of the product mode as the shell stores it: defaults, the
  // derivation of the first edit and the silent data check of the page.
  // The beam-to-column mode stores the variant 0 (the reader's product rule
  // gives it every joint of that mode).
  void New_Joint(int application, Joint_Model *m) {
    // The mode has to be set before the model is reset, as the reset depends on it: in mode 154 it
    // gives a frame corner.
    Use_Application(application);
    Set_Thermal_Layer_Approvals(application);
    Reset_Joint_Model(m);
    Apply_Application_Defaults(m);
    Joint_Geometry_Block &g = m->Geometry;
    // Both conditions are needed. The variant alone does not decide, as it counts only for a frame
    // corner.
    const int horizontal = g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL;
    // The check may change the geometry, and the reader's results show the same check applied.
    // Without it here, the first written text could differ from the text written after reading,
    // and the byte comparisons would fail.
    Check_Joint_Data(&m->Geometry, horizontal, nullptr, 0, 0);
    // Comes after the check, so that the check still sees the variant given by the defaults.
    if (application == APPLICATION_BEAM_COLUMN) g.Variant = 0;
  }
  // Shorthand for the model of the fixture, which the test then changes and writes.
  void New_Joint(int application) { New_Joint(application, model); }

  Connection_Side &Right() { return model->Geometry.Right_Side(); }

  // Index of the joint-data version: after the header items and the
  // safety-factor, material and load-table blocks.
  size_t Version_Index(const Joint_Model *m) {
    // A current file begins with five header words, for example 20, 1, 790271, 1, 1 at the indexes
    // 0 to 4. Index 5 is thus the first word of the safety-factor block, and the lengths of the
    // three blocks are added to it.
    size_t at = 5;
    at += Words_Of([&](FILE *f) { Write_Safety_Factor_Record(f, &m->Safety_Factors); }).size();
    at += Words_Of([&](FILE *f) { Write_Steel_Material_Record(f, &m->Material); }).size();
    Load_Table copy{};
    // The load table is written from a copy with arrays of its own, which have to be released once
    // the words are counted. The model passed in stays unchanged.
    Copy_Load_Table(&m->Loads, &copy);
    at += Words_Of([&](FILE *f) { Write_Load_Table(f, &copy); }).size();
    Free_Load_Table(&copy);
    return at;
  }

  // Index of the first word written with the value (a marker the test set).
  static size_t Index_Of(const std::vector<std::string> &words, const char *value) {
    // The first match wins, so a marker must be a value that no earlier item can hold, and it must
    // be given as the file shows it: 31.125 is searched as "31.125000".
    for (size_t k = 0; k < words.size(); k++)
      if (words[k] == value) return k;
    // A missing marker fails the test without ending it. The size returned is one past the last
    // index, so it matches no word.
    ADD_FAILURE() << "marker " << value << " not written";
    return words.size();
  }

private:
  int32_t saved_approvals_ = 0;
  int saved_refresh_ = 0;
  int saved_import_ = 0;
};

// ---- The written file -------------------------------------------------------

TEST_F(JointDataFileTest, NewJointFileBeginsWithHeaderAndEndsWithTerminator) {
  New_Joint(153);
  const std::string bytes = Written(model);
  // H 20, rule edition 1 of a new joint, the default component set, checks
  // on, uniform steel grade.
  EXPECT_EQ(bytes.substr(0, 18), " 20\n 1 790271 1 1\n");
  // Guards the next line: with fewer than three bytes the unsigned subtraction would wrap round
  // and substr would throw.
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes.substr(bytes.size() - 3), " 0\n");
  const std::vector<std::string> words = Block_Words(bytes);
  // 54 is the current joint-data version; the refusal test below uses 55 as the first one that is
  // too new.
  EXPECT_EQ(words[Version_Index(model)], "54");
}

TEST_F(JointDataFileTest, ArraysAreWrittenAsFarAsTheirCountsReach) {
  New_Joint(153);
  // Four rows have three gaps between them, so the writer stores Row_Spacing[0] to [2] and leaves
  // out [3]. Its 555.5 is a value that would be easy to find in the text if it were written after
  // all.
  Right().Row_Count = 4;
  Right().Edge_Eo = 45;
  // Quarters and eighths are exact in binary and need fewer than six decimals, so the printed text
  // can be foretold: 100.25 becomes 100.250000.
  Right().Row_Spacing[0] = 100.25;
  Right().Row_Spacing[1] = 90.5;
  Right().Row_Spacing[2] = 190.75;
  Right().Row_Spacing[3] = 555.5; // beyond the used rows: not written
  Right().Flange_Row_Edge = 31.125;
  const std::string bytes = Written(model);
  EXPECT_NE(bytes.find(" 31.125000 "), std::string::npos);
  // Count 4, three spacings, the line end, then the thread flag.
  const size_t at = bytes.find(" 4\n 100.250000 90.500000 190.750000\n");
  EXPECT_NE(at, std::string::npos) << Show_Bytes(bytes.substr(0, 2000));
  EXPECT_EQ(bytes.find("555.5"), std::string::npos);
}

TEST_F(JointDataFileTest, WriteFailsOnAFullDeviceAndOnOutOfRangeCounts) {
  New_Joint(153);
  // On Linux this device opens normally but fails every write as if the disk were full. Since
  // stdio buffers the output, the error may appear only when the buffer is flushed, and the writer
  // must still report it in its return value.
  FILE *full = fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(Write_Joint_Data(full, model), 1);
  fclose(full);
  EXPECT_EQ(Write_Joint_Data(nullptr, model), 1);
  FILE *file = tmpfile();
  EXPECT_EQ(Write_Joint_Data(file, nullptr), 1);
  fclose(file);

  // -1 and 21 lie directly outside the accepted range of 0 to 20. The writer must refuse them, as
  // it would otherwise read past the arrays or store a file that the reader rejects.
  for (int count : {-1, 21}) {
    Right().Row_Count = count;
    file = tmpfile();
    EXPECT_EQ(Write_Joint_Data(file, model), 1) << count;
    fclose(file);
  }
  // Back to a valid row count, so that the next failure can only come from the strap rows.
  Right().Row_Count = 2;
  model->Geometry.Strap_Row_Count = 21;
  file = tmpfile();
  EXPECT_EQ(Write_Joint_Data(file, model), 1);
  fclose(file);
}

// ---- Round trips ------------------------------------------------------------

TEST_F(JointDataFileTest, NewJointOfEveryModeWritesReadsAndWritesTheSameBytes) {
  for (int application : {153, 154, 161, 165}) {
    SCOPED_TRACE(application);
    New_Joint(application);
    const std::string first = Written(model);
    Owned_Model read;
    ASSERT_EQ(Read_Text(first, read.m), JOINT_READ_OK);
    // The second text is made from the model that was read, not from the original. An item the
    // reader drops or puts elsewhere shows up as a difference in the bytes.
    const std::string second = Written(read.m);
    EXPECT_EQ(second, first);
    // Compared directly as well, because equal bytes would not reveal a member that the writer
    // does not store at all.
    EXPECT_EQ(read.m->Geometry.Configuration, model->Geometry.Configuration);
    EXPECT_EQ(read.m->Geometry.Sides, model->Geometry.Sides);
    EXPECT_EQ(read.m->Loads.Count, model->Loads.Count);
    EXPECT_EQ(Same_Profile(read.m->Geometry.Right_Side().Beam, model->Geometry.Right_Side().Beam),
              1);
  }
}

// Gives bare names without the folder, in the order of readdir, which is not sorted. Compare the
// whole list only where a single entry is expected.
std::vector<std::string> Folder_Entries(const std::string &path) {
  std::vector<std::string> names;
  DIR *dir = opendir(path.c_str());
  // A folder that cannot be opened counts as empty. This lets the fixture test skip itself instead
  // of failing.
  if (!dir) return names;
  while (const dirent *entry = readdir(dir))
    if (strcmp(entry->d_name, ".") && strcmp(entry->d_name, "..")) names.push_back(entry->d_name);
  closedir(dir);
  return names;
}

// The joint files of the fixtures, each with the product mode its name
// holds ("_153_", "_154_", "_165_"); the older files are end-plate joints.
struct Fixture_File {
  std::string path;
  int application;
};

std::vector<Fixture_File> Fixture_Files(const std::string &folder, int default_application) {
  std::vector<Fixture_File> files;
  for (const std::string &name : Folder_Entries(folder)) {
    // The length is tested first because size() - 4 would wrap round for shorter names. The
    // subfolder "older" is dropped here too, as its name does not end in .INP, so it needs a call
    // of its own.
    if (name.size() < 4 || name.substr(name.size() - 4) != ".INP") continue;
    // A name containing "_154_" gives 154, while "endplate_h01_v01_01.INP" holds no mode and keeps
    // the default. If a name held two modes, the later one in the list would win.
    int application = default_application;
    for (int mode : {153, 154, 161, 165})
      if (name.find("_" + std::to_string(mode) + "_") != std::string::npos) application = mode;
    files.push_back({folder + "/" + name, application});
  }
  return files;
}

// TRELIX_SOURCE_DIR must be a string literal, since the compiler joins it to the path by placing
// the two literals side by side.
const char FIXTURE_FOLDER[] = TRELIX_SOURCE_DIR "/tests/fixtures/joints";

// A current fixture reads and writes back its own bytes (the annex block
// that follows the joint belongs to the caller); an older one, once read,
// derived and rewritten, reads back to the same bytes.
TEST_F(JointDataFileTest, FixturesWriteBackTheirOwnBytes) {
  const std::vector<Fixture_File> current = Fixture_Files(FIXTURE_FOLDER, 153);
  const std::vector<Fixture_File> older =
      Fixture_Files(std::string(FIXTURE_FOLDER) + "/older", 153);
  // Skips only when both folders give nothing. With files in one of them, the loop over the other
  // simply does not run.
  if (current.empty() && older.empty()) GTEST_SKIP() << "no fixtures in " << FIXTURE_FOLDER;
  for (const Fixture_File &fixture : current) {
    SCOPED_TRACE(fixture.path);
    Use_Application(fixture.application);
    Set_Thermal_Layer_Approvals(fixture.application);
    const std::string bytes = Read_File_Bytes(fixture.path);
    // The blank line belongs to the annex block and is cut off with it. Without an annex, find
    // gives npos, and substr(0, npos) below yields the whole file.
    const size_t annex = bytes.find("\n\nACTIV_NADNAME");
    Owned_Model read;
    // The text goes in with its annex, so this also shows that the reader is content with what
    // follows the joint.
    ASSERT_EQ(Read_Text(bytes, read.m), JOINT_READ_OK);
    EXPECT_EQ(Written(read.m), bytes.substr(0, annex));
  }
  for (const Fixture_File &fixture : older) {
    SCOPED_TRACE(fixture.path);
    Use_Application(fixture.application);
    Set_Thermal_Layer_Approvals(fixture.application);
    // A file before header version 20 is read under the 2005 rules.
    Set_EC3_NAD_Version(RULE_EDITION_2005);
    Owned_Model read;
    ASSERT_EQ(Read_Text(Read_File_Bytes(fixture.path), read.m), JOINT_READ_OK);
    // The shell re-derives what it has read before it stores it again.
    Derive_Joint_Model(read.m);
    // The writer stores the current header version, so this text cannot equal the old file. Only
    // from here on can the bytes be compared: this text against the one after another read and
    // derivation.
    const std::string rewritten = Written(read.m);
    Owned_Model again;
    ASSERT_EQ(Read_Text(rewritten, again.m), JOINT_READ_OK);
    Derive_Joint_Model(again.m);
    EXPECT_EQ(Written(again.m), rewritten);
  }
}

TEST_F(JointDataFileTest, EveryStoredFieldOfBothSidesComesBack) {
  New_Joint(153);
  Joint_Geometry_Block &g = model->Geometry;
  g.Sides = SIDES_BOTH;
  Connection_Side &l = g.Left_Side();
  // The left side gets values of its own, so that a reader mixing up the two sides would be
  // noticed.
  l.Row_Count = 3;
  l.Row_Spacing[0] = 81.5;
  l.Row_Spacing[1] = 82.5;
  l.Edge_E2 = 47.5;
  l.Bolt_Preload = 123456.5;
  l.Transfer_Parameter = 0.25;
  l.Rib_Position = RIB_TOP;
  l.Strap_Mode = 1;
  Right().Contact_Share = 0.5;
  Right().Thermal_Layer_Edge = 12.5;
  g.Strap_Row_Count = 3;
  g.Strap_Row_Spacing[0] = 70.5;
  g.Strap_Row_Spacing[1] = 75.5;
  g.Filler_Strength_Given = 1;
  g.Filler_Strength = 550.5;
  g.L_Stub_Reduction = 0.75;
  g.Always_MN = 1;
  model->Equilibrium_Check = 1;
  model->Neglect_Deviation_Forces = 1;
  // Stored as the page stores it: after the silent data check.
  Check_Joint_Data(&g, 0, nullptr, 0, 0);
  // Halves and quarters survive the six decimals unchanged, which is why the comparisons below may
  // ask for equal doubles, even for 123456.5.
  const std::string first = Written(model);
  Owned_Model read;
  ASSERT_EQ(Read_Text(first, read.m), JOINT_READ_OK);
  const Joint_Geometry_Block &r = read.m->Geometry;
  EXPECT_EQ(r.Sides, SIDES_BOTH);
  EXPECT_EQ(r.Left_Side().Row_Count, 3);
  EXPECT_DOUBLE_EQ(r.Left_Side().Row_Spacing[1], 82.5);
  EXPECT_DOUBLE_EQ(r.Left_Side().Bolt_Preload, 123456.5);
  EXPECT_DOUBLE_EQ(r.Left_Side().Transfer_Parameter, 0.25);
  EXPECT_EQ(r.Left_Side().Strap_Mode, 1);
  EXPECT_DOUBLE_EQ(r.Right_Side().Thermal_Layer_Edge, 12.5);
  EXPECT_DOUBLE_EQ(r.Strap_Row_Spacing[1], 75.5);
  EXPECT_DOUBLE_EQ(r.Filler_Strength, 550.5);
  EXPECT_DOUBLE_EQ(r.L_Stub_Reduction, 0.75);
  EXPECT_EQ(r.Always_MN, 1);
  EXPECT_EQ(read.m->Equilibrium_Check, 1);
  EXPECT_EQ(read.m->Neglect_Deviation_Forces, 1);
  // Covers the items without an expectation of their own, such as Edge_E2, Rib_Position and
  // Contact_Share.
  EXPECT_EQ(Written(read.m), first);
}

// ---- The reader's versions and refusals ------------------------------------

TEST_F(JointDataFileTest, ViewerPlaceholderGivesOneAndTheInitialModel) {
  Right().Row_Count = 7; // nothing of the previous content survives
  // As a header version, 9999 fails without a message, whereas 9998 counts as a version that is
  // too new and is reported (see the refusal test below).
  EXPECT_EQ(Read_Text(" 9999", model), JOINT_READ_FAILED);
  Owned_Model expected;
  Init_Joint_Model(expected.m);
  // The reader leaves its initial model in the state after the data check, so the expected model
  // has to pass through the same check before the two are compared.
  Check_Joint_Data(&expected.m->Geometry, 0, nullptr, 0, 0);
  EXPECT_EQ(Written(model), Written(expected.m));
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(JointDataFileTest, NegativeHeaderVersionGivesANewJoint) {
  Use_Application(154);
  // The words after -1 are no numbers and would make a read fail. The result JOINT_READ_NEW_JOINT
  // shows that the reader stops at the version.
  EXPECT_EQ(Read_Text(" -1 this is not read", model), JOINT_READ_NEW_JOINT);
  Owned_Model expected;
  Reset_Joint_Model(expected.m);
  Check_Joint_Data(&expected.m->Geometry, 0, nullptr, 0, 0);
  EXPECT_EQ(Written(model), Written(expected.m));
  // The new joint follows the mode set above: 154 gives a frame corner.
  EXPECT_EQ(model->Geometry.Configuration, JOINT_FRAME_CORNER);
  EXPECT_EQ(model->Rule_Edition, RULE_EDITION_NEWER);
}

TEST_F(JointDataFileTest, NewerVersionsAreRefusedWithTheMessageOfTheMode) {
  New_Joint(153);
  const std::vector<std::string> words = Block_Words(Written(model));
  // Index of the joint-data version, taken while the model still matches the words. The cases
  // replace either this word or word 0, the header version.
  const size_t v = Version_Index(model);
  // One row per read: which word gets which version, under which modes, and the complete log
  // expected. The rows with refresh set expect an empty log, even with import also set: a refresh
  // silences the message, not the refusal.
  struct Case {
    size_t at;
    const char *version;
    int refresh, import;
    const char *message;
  } cases[] = {
      {0, "21", 0, 0, NEWER_INPUT}, {0, "21", 0, 1, NEWER_IMPORT},
      {0, "21", 1, 0, ""},          {0, "9998", 0, 0, NEWER_INPUT},
      {v, "55", 0, 0, NEWER_INPUT}, {v, "55", 0, 1, NEWER_IMPORT},
      {v, "55", 1, 1, ""},          {v, "9998", 0, 0, NEWER_INPUT},
  };
  for (const Case &c : cases) {
    // Index 0 is the header version, and the joint-data version stands behind at least five header
    // words, so a nonzero index is enough to tell them apart.
    SCOPED_TRACE(std::string(c.version) + (c.at ? " as V" : " as H"));
    Refresh_Mode = c.refresh;
    Import_Mode = c.import;
    // Without this, the log could still hold the message of the previous case.
    ZekClearMessageLog();
    Owned_Model read;
    EXPECT_EQ(Read_Text(With_Word(words, c.at, c.version), read.m), JOINT_READ_FAILED);
    EXPECT_STREQ(ZekGetMessageLog(), c.message);
    Expect_Consistent(read.m);
  }
  // Versions above 9998 mark unversioned data and pass the check; the
  // current file then reads on.
  Owned_Model read;
  EXPECT_EQ(Read_Text(With_Word(words, v, "9999"), read.m), JOINT_READ_OK);
}

// Header versions 0 to 20 of a current joint-data block: the items that a
// header version lacks keep their initial values or take those of rule 13.
TEST_F(JointDataFileTest, EveryHeaderVersionReadsTheItemsItHolds) {
  New_Joint(153);
  Joint_Model &m = *model;
  // Each of these items is set to the opposite of its initial value. After reading, the value
  // therefore tells whether the item came from the file or kept its default.
  m.Checks_Enabled = 0;
  m.Weld_Method = 1;
  m.Include_Shear = 0;
  m.Stiffener_Check = 0;
  m.Cut_Section_Check = 1;
  m.Section_Method = 0;
  m.Buckling_Check = 0;
  m.Elastic_Shear_Panel = 1;
  m.Buckling_Method = 1;
  m.Include_Member_Check = 0;
  m.Further_Settings = 0;
  m.Uniform_Bolts = 0;
  m.Load_Sharing = 1;
  // Two sizes away from the bolt of the right side, because a file without this record takes that
  // bolt, and the two must differ for the check to mean anything.
  m.Bolt.Size_Index = Right().Bolt.Size_Index + 2;
  m.Column_Equilibrium = 1;
  m.Show_Graphics = 1;
  m.Equilibrium_Check = 1;
  m.Neglect_Deviation_Forces = 1;
  const std::vector<std::string> words = Block_Words(Written(model));
  const std::vector<std::string> bolt = Words_Of([&](FILE *f) { Write_Bolt_Record(f, &m.Bolt); });
  // Words behind the joint data, group by group as the take calls below consume them: 20 before
  // the bolt record, the record itself, and 7 after it.
  const size_t tail_size = 6 + 3 + 2 + 9 + bolt.size() + 2 + 1 + 3 + 1;
  // The subtraction below is unsigned and would wrap round if the file were shorter than its tail.
  ASSERT_GT(words.size(), tail_size);
  const size_t tail = words.size() - tail_size;
  // Item 103 word by word with the header version it needs.
  const int item_103[9] = {3, 5, 6, 7, 8, 9, 10, 13, 13};
  const int item_107[3] = {16, 17, 18};

  for (int h = 0; h <= 20; h++) {
    SCOPED_TRACE(h);
    std::vector<std::string> file;
    // The file starts with the wanted version. The rule edition, word 1, follows only from version
    // 20 on, and the copy resumes at word 2 in either case.
    file.push_back(std::to_string(h));
    if (h >= 20) file.push_back(words[1]);
    file.insert(file.end(), words.begin() + 2, words.begin() + static_cast<long>(tail));
    size_t at = tail;
    // Moves on through the words whether or not they are copied. A group left out is thus skipped
    // in the source too, and the groups after it stay aligned.
    auto take = [&](size_t count, bool present) {
      for (size_t k = 0; k < count; k++, at++)
        if (present) file.push_back(words[at]);
    };
    take(6, true);
    take(3, h >= 1);
    take(2, h >= 2);
    // One word at a time: for version 7 the words needing 3, 5, 6 and 7 are copied, and those
    // needing 8, 9, 10 and 13 are left out.
    for (int need : item_103) take(1, h >= need);
    take(bolt.size(), h >= 13);
    take(2, h >= 14);
    take(1, h >= 15);
    for (int need : item_107) take(1, h >= need);
    take(1, h >= 19);
    // Confirms that the groups add up to the whole tail. A new item in the writer fails here or at
    // the tail size, and its group has to be added in both places.
    ASSERT_EQ(at, words.size());

    Owned_Model read;
    ASSERT_EQ(Read_Text(Joined(file), read.m), JOINT_READ_OK);
    const Joint_Model &r = *read.m;
    // Version 19 has its edition in the last word, which is the terminator 0 here, and older
    // versions fall back to the 2005 rules, which are 0 as well.
    EXPECT_EQ(r.Rule_Edition, h >= 20 ? 1 : 0);
    // The word for this item is in all of these files, set to 0. Below version 4 the reader
    // nevertheless leaves the checks on.
    EXPECT_EQ(r.Checks_Enabled, h < 4 ? 1 : 0);
    EXPECT_EQ(r.Weld_Method, h >= 1 ? 1 : 0);
    EXPECT_EQ(r.Include_Shear, h >= 1 ? 0 : 1);
    EXPECT_EQ(r.Stiffener_Check, h >= 1 ? 0 : 1);
    EXPECT_EQ(r.Cut_Section_Check, h >= 2 ? 1 : 0);
    EXPECT_EQ(r.Section_Method, h >= 2 ? 0 : 1);
    EXPECT_EQ(r.Buckling_Check, h >= 6 ? 0 : 1);
    EXPECT_EQ(r.Elastic_Shear_Panel, h >= 7 ? 1 : 0);
    EXPECT_EQ(r.Buckling_Method, h >= 8 ? 1 : 0);
    EXPECT_EQ(r.Include_Member_Check, h >= 9 ? 0 : 1);
    EXPECT_EQ(r.Further_Settings, h >= 10 ? 0 : 1);
    EXPECT_EQ(r.Uniform_Bolts, h >= 13 ? 0 : 1);
    EXPECT_EQ(r.Load_Sharing, h >= 13 ? 1 : 0);
    // From version 13 on the bolt comes from its record. Before that it is the bolt of the right
    // side, two size steps lower.
    EXPECT_EQ(r.Bolt.Size_Index, h >= 13 ? m.Bolt.Size_Index : Right().Bolt.Size_Index);
    EXPECT_EQ(r.Column_Equilibrium, h >= 15 ? 1 : 0);
    EXPECT_EQ(r.Show_Graphics, h >= 16 ? 1 : 0);
    EXPECT_EQ(r.Equilibrium_Check, h >= 17 ? 1 : 0);
    EXPECT_EQ(r.Neglect_Deviation_Forces, h >= 18 ? 1 : 0);
    // The joint data are read alike in every header version.
    EXPECT_EQ(r.Geometry.Right_Side().Row_Count, Right().Row_Count);
    EXPECT_DOUBLE_EQ(r.Geometry.Right_Side().End_Plate.t, Right().End_Plate.t);
  }
}

TEST_F(JointDataFileTest, HeaderVersion19TakesTheRuleEditionAtTheTerminator) {
  New_Joint(153);
  std::vector<std::string> words = Block_Words(Written(model));
  // Header version 19 has no edition behind the version number, so word 1 must go, or all later
  // items would shift by one.
  words.erase(words.begin() + 1);
  words[0] = "19";
  for (const char *edition : {"1", "0"}) {
    SCOPED_TRACE(edition);
    // Publishes the opposite edition first. If the reader ignored the last word, the old value
    // would remain and the expectations below would fail.
    Set_EC3_NAD_Version(edition[0] == '1' ? 0 : 1);
    words.back() = edition;
    Owned_Model read;
    ASSERT_EQ(Read_Text(Joined(words), read.m), JOINT_READ_OK);
    EXPECT_EQ(read.m->Rule_Edition, edition[0] - '0');
    // The reader must set the published edition as well as the one in the model, as the two would
    // otherwise disagree after loading.
    EXPECT_EQ(EC3_NAD_Version, edition[0] - '0');
  }
}

const char REGRESSION_H01[] =
    TRELIX_SOURCE_DIR "/tests/fixtures/joints/regressions/endplate_h01_v01_01.INP";

// An old file is read under the 2005 rules whatever edition the joint read
// before published (the material blocks take their table values from it),
// and it writes, reads and writes the same bytes.
TEST_F(JointDataFileTest, OldHeaderReadsItsMaterialUnderThe2005Rules) {
  Use_Application(153);
  std::string first;
  for (int before : {RULE_EDITION_2005, RULE_EDITION_NEWER}) {
    SCOPED_TRACE(before);
    Set_EC3_NAD_Version(before);
    Owned_Model read;
    // The file is read twice, once with each edition published beforehand, and must set both the
    // model and the published value to 2005.
    ASSERT_EQ(Read_Text(Read_File_Bytes(REGRESSION_H01), read.m), JOINT_READ_OK);
    EXPECT_EQ(read.m->Rule_Edition, RULE_EDITION_2005);
    EXPECT_EQ(EC3_NAD_Version, RULE_EDITION_2005);
    const std::string once = Written(read.m);
    // The first pass supplies the text that the second has to match. Material values taken from
    // the edition published before would make them differ.
    if (first.empty()) first = once;
    EXPECT_EQ(once, first);
    Owned_Model again;
    ASSERT_EQ(Read_Text(once, again.m), JOINT_READ_OK);
    EXPECT_EQ(Written(again.m), once);
  }
}

// A header-19 file holds its edition behind the material blocks; it reads
// to the same model as the current file of that edition, whatever edition
// was published before.
TEST_F(JointDataFileTest, HeaderVersion19ReadsItsMaterialUnderTheEditionAtItsEnd) {
  Use_Application(153);
  Set_EC3_NAD_Version(RULE_EDITION_2005);
  Owned_Model old;
  ASSERT_EQ(Read_Text(Read_File_Bytes(REGRESSION_H01), old.m), JOINT_READ_OK);
  const std::string written = Written(old.m);
  // Both checks protect the cutting below, which relies on six known bytes at the front (" 20",
  // line end, " 0") and three at the back (" 0", line end).
  ASSERT_EQ(written.compare(0, 6, " 20\n 0"), 0);
  ASSERT_EQ(written.compare(written.size() - 3, 3, " 0\n"), 0);
  // The same joint of the newer edition, as a current file and as header 19.
  const std::string current = " 20\n 1" + written.substr(6);
  // Drops the six front bytes and the three back bytes, nine in all: of 1000 bytes, 991 remain.
  // The edition moves from behind the version to the place of the terminator.
  const std::string h19 = " 19\n" + written.substr(6, written.size() - 9) + " 1\n";
  for (int before : {RULE_EDITION_2005, RULE_EDITION_NEWER}) {
    SCOPED_TRACE(before);
    Set_EC3_NAD_Version(before);
    Owned_Model expected;
    ASSERT_EQ(Read_Text(current, expected.m), JOINT_READ_OK);
    // The read above has already published the newer edition. Setting the starting value again
    // gives both reads the same conditions.
    Set_EC3_NAD_Version(before);
    Owned_Model read;
    ASSERT_EQ(Read_Text(h19, read.m), JOINT_READ_OK);
    EXPECT_EQ(read.m->Rule_Edition, RULE_EDITION_NEWER);
    EXPECT_EQ(EC3_NAD_Version, RULE_EDITION_NEWER);
    const std::string once = Written(read.m);
    EXPECT_EQ(once, Written(expected.m));
    Owned_Model again;
    ASSERT_EQ(Read_Text(once, again.m), JOINT_READ_OK);
    EXPECT_EQ(Written(again.m), once);
  }
}

TEST_F(JointDataFileTest, ProductModeFixesTheStoredVariant) {
  New_Joint(153);
  model->Geometry.Variant = VARIANT_DIAGONAL;
  Owned_Model read;
  ASSERT_EQ(Read_Text(Written(model), read.m), JOINT_READ_OK);
  // The stored variant is ignored: mode 153 gives 0 whatever the file holds.
  EXPECT_EQ(read.m->Geometry.Variant, 0);

  New_Joint(154);
  model->Geometry.Variant = 0;
  // Reads into the model that still holds the previous joint, so this also checks that a read
  // replaces the old content.
  ASSERT_EQ(Read_Text(Written(model), read.m), JOINT_READ_OK);
  EXPECT_EQ(read.m->Geometry.Variant, VARIANT_VERTICAL);
}

TEST_F(JointDataFileTest, LimitedBoltResistanceKeepsTheUsersSettings) {
  New_Joint(153);
  model->Further_Settings = 0;
  model->Geometry.Limit_Bolt_Resistance = 1;
  Owned_Model read;
  ASSERT_EQ(Read_Text(Written(model), read.m), JOINT_READ_OK);
  // The file says 0, but a nonstandard value behind that switch turns it on while reading, so that
  // the user can see the setting in force.
  EXPECT_EQ(read.m->Further_Settings, 1);
  model->Geometry.Limit_Bolt_Resistance = 0;
  // The second nonstandard value, tested alone. The reader changed only the model it read into, so
  // Further_Settings is still 0 in the one written here.
  model->Geometry.T_Stub_Welds = 0;
  ASSERT_EQ(Read_Text(Written(model), read.m), JOINT_READ_OK);
  EXPECT_EQ(read.m->Further_Settings, 1);
}

// ---- Import of the exchange file --------------------------------------------

TEST_F(JointDataFileTest, ImportTakesCoverPlateDataOnlyIntoTheCoverPlateMode) {
  New_Joint(165);
  // Taken as text, because the next New_Joint overwrites the model. The cases below point to these
  // two strings, which therefore have to outlive the loop.
  const std::string cover_plates = Written(model);
  New_Joint(153);
  const std::string end_plate = Written(model);
  struct Case {
    int application;
    const std::string *file;
    int refresh;
    int result;
    const char *message;
  } cases[] = {
      {165, &end_plate, 0, JOINT_READ_FAILED, ONLY_COVER_PLATES},
      {153, &cover_plates, 0, JOINT_READ_FAILED, NOT_COVER_PLATES},
      {154, &cover_plates, 0, JOINT_READ_FAILED, NOT_COVER_PLATES},
      {165, &end_plate, 1, JOINT_READ_FAILED, ""},
      {165, &cover_plates, 0, JOINT_READ_OK, ""},
      {154, &end_plate, 0, JOINT_READ_OK, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.application);
    // The mode of the running program, which is independent of the mode the file was written in.
    // Mode 154 accepts the data of 153, for instance.
    Use_Application(c.application);
    Import_Mode = 1;
    Refresh_Mode = c.refresh;
    ZekClearMessageLog();
    Owned_Model read;
    EXPECT_EQ(Read_Text(*c.file, read.m), c.result);
    EXPECT_STREQ(ZekGetMessageLog(), c.message);
    Expect_Consistent(read.m);
  }
  // Outside the import the kind of data is not checked.
  Import_Mode = 0;
  Refresh_Mode = 0;
  Use_Application(165);
  Owned_Model read;
  // The same pair of mode and file was refused above with Import_Mode 1.
  EXPECT_EQ(Read_Text(end_plate, read.m), JOINT_READ_OK);
}

// ---- Notices and questions --------------------------------------------------

TEST_F(JointDataFileTest, NoticeOfTheImprovedBoltGroupsOnlyForAUserAtTheScreen) {
  New_Joint(153);
  // The conditions for the notice: further settings switched off, while the groups are formed
  // automatically with the governing reference.
  model->Further_Settings = 0;
  model->Geometry.Auto_Bolt_Groups = 1;
  model->Geometry.Group_Reference = GROUP_REFERENCE_GOVERNING;
  const std::string file = Written(model);
  // Pass 0 is a user at the screen, pass 1 a refresh and pass 2 an import. The same file must read
  // well in all three, and only the first may produce a message.
  for (int mode = 0; mode < 3; mode++) {
    SCOPED_TRACE(mode);
    Refresh_Mode = mode == 1;
    Import_Mode = mode == 2;
    ZekClearMessageLog();
    Owned_Model read;
    ASSERT_EQ(Read_Text(file, read.m), JOINT_READ_OK);
    const std::string log = ZekGetMessageLog();
    if (mode == 0)
      EXPECT_EQ(log, "Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen "
                     "wurde implementiert.\n------\nUm ältere Ergebnisse zu reproduzieren, kann "
                     "die Einstellung geändert werden,\nindem der Schalter 'weitere "
                     "Einstellungen' auf dem ersten Registerblatt gesetzt wird.\nDer Schalter "
                     "zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'\n"
                     "befindet sich in den Registern zur Anschlussbeschreibung.");
    else
      EXPECT_EQ(log, "");
  }
}

// Header version 13 (before the reserved values): the weld notices of old
// files and the question on the local weld resistance, answered yes.
TEST_F(JointDataFileTest, OldHeaderAsksOnlyAUserAtTheScreen) {
  New_Joint(153);
  // These defaults decide whether the notices appear. If one of them changes, the test stops here
  // with a clear cause instead of failing on the long text below.
  ASSERT_EQ(Right().Connection_Kind, CONNECTION_END_PLATE);
  ASSERT_EQ(model->Geometry.Local_Weld_Resistance, 1);
  ASSERT_EQ(model->Weld_Check, 1);
  std::vector<std::string> words = Block_Words(Written(model));
  words.erase(words.begin() + 1);
  // Two, one, three and one words, the last groups of the tail size above. A file of version 13
  // thus ends with the bolt record.
  words.resize(words.size() - 7); // items 105 to 108
  words[0] = "13";
  const std::string file = Joined(words);
  const std::string expected =
      "*** Schweißnahtnachweis bei Voute/Trägerneigung ***\nBisher wurden die Umlenkkräfte bei "
      "nicht rechtwinkligen Verbindungen nicht berücksichtigt.\nJetzt erfolgt ein zusätzlicher "
      "Nachweis, der deaktiviert werden kann (s. weitere Einstellugen)\n--\nDie Option zur "
      "Berücksichtigung der lokalen Schweißnahttragfähigkeit betrifft nun\nsämtliche "
      "Grundkomponenten. Daher kann es zu einer Erhöhung der Ausnutzung\ngegenüber der "
      "Vorgängerversion kommen. Soll die Option deaktiviert werden?";
  for (int mode = 0; mode < 3; mode++) {
    SCOPED_TRACE(mode);
    Refresh_Mode = mode == 1;
    Import_Mode = mode == 2;
    ZekClearMessageLog();
    // An answer is queued only where a question is expected. Answering yes switches the option
    // off.
    if (mode == 0) ZekQueueMessageAnswer(1);
    Owned_Model read;
    ASSERT_EQ(Read_Text(file, read.m), JOINT_READ_OK);
    // Compares the full log, so the notice has to come before the question, and nothing else may
    // be reported.
    EXPECT_EQ(ZekGetMessageLog(), mode == 0 ? expected : std::string());
    // Unasked, the option stays.
    EXPECT_EQ(read.m->Geometry.Local_Weld_Resistance, mode == 0 ? 0 : 1);
  }
}

// Header versions before 5 hold no legacy option word; the joint-data
// version stands in its place for the notice on the partial forces.
TEST_F(JointDataFileTest, PartialForcesNoticeTakesTheVersionForTheMissingWord) {
  New_Joint(153);
  model->Partial_Forces_Method = 1;
  model->Weld_Check = 0;
  const std::vector<std::string> words = Block_Words(Written(model));
  const std::vector<std::string> bolt =
      Words_Of([&](FILE *f) { Write_Bolt_Record(f, &model->Bolt); });
  const size_t tail = words.size() - (6 + 3 + 2 + 9 + bolt.size() + 2 + 1 + 3 + 1);
  const char notice[] = "*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der "
                        "Grundkomponente 19 wird nicht mehr unterstützt.\nAktivieren Sie bitte "
                        "den Nachweis der Schweißnähte.";
  for (int h : {4, 5}) {
    SCOPED_TRACE(h);
    // The twelve words are 6, 3, 2 and 1, all that a header of version 4 holds behind the joint
    // data. The next word in the current file is the legacy word, which starts with version 5.
    std::vector<std::string> file(words.begin(), words.begin() + static_cast<long>(tail + 12));
    file.erase(file.begin() + 1);
    file[0] = std::to_string(h);
    if (h == 5) file.push_back(words[tail + 12]); // the legacy word, written 0
    Owned_Model read;
    ZekClearMessageLog();
    ASSERT_EQ(Read_Text(Joined(file), read.m), JOINT_READ_OK);
    const std::string log = ZekGetMessageLog();
    // In version 4 the joint-data version 54 stands in for the word and, not being 0, brings the
    // notice. In version 5 the stored 0 suppresses it. The test searches the log because other
    // notices may be in it as well.
    EXPECT_EQ(log.find(notice) != std::string::npos, h == 4) << log;
  }
}

// ---- Damaged files ----------------------------------------------------------

TEST_F(JointDataFileTest, RowCountsOutsideTheArraysAreRefused) {
  New_Joint(153);
  Joint_Geometry_Block &g = model->Geometry;
  g.Sides = SIDES_BOTH;
  // Odd fractions make the values unique in the file, so that the row counts can be found from
  // their neighbours.
  Right().Flange_Row_Edge = 31.125;
  g.Left_Side().Flange_Row_Edge = 32.125;
  g.Strap_Width = 201.125;
  const std::vector<std::string> words = Block_Words(Written(model));
  // Flange_Row_Edge, Flange_Row_Spacing, Filler_Plate_Present,
  // Shear_Rows_Top, Row_Count; Tension_Strap, Strap_Row_Count,
  // Strap_Bolt_Thread, Strap_Width.
  const size_t right = Index_Of(words, "31.125000") + 4;
  const size_t left = Index_Of(words, "32.125000") + 4;
  const size_t strap = Index_Of(words, "201.125000") - 2;
  for (size_t at : {right, left, strap}) {
    // -1 and 21 are just outside the range, and 2147483647 would overflow on any addition.
    // 4294967298 is 2 to the power of 32 plus 2, which cut down to 32 bits would pass as 2, so the
    // range must be checked on the full number. The last one is no number at all.
    for (const char *count : {"-1", "21", "2147483647", "4294967298", "x"}) {
      SCOPED_TRACE(std::to_string(at) + ": " + count);
      Owned_Model read;
      EXPECT_EQ(Read_Text(With_Word(words, at, count), read.m), JOINT_READ_FAILED);
      Expect_Consistent(read.m);
    }
  }
}

TEST_F(JointDataFileTest, TwentyRowsAreAcceptedAndZeroRowsHoldNoSpacings) {
  New_Joint(153);
  // The largest count allowed fills the arrays: 19 spacings, so index 18 is the last one stored,
  // and 20 entries each for bolts and kinds.
  Right().Row_Count = JOINT_MAX_ROWS;
  Right().Bolts_Per_Row = 4;
  for (int i = 0; i < JOINT_MAX_ROWS; i++) {
    Right().Row_Spacing[i] = 10 + i;
    // Row 5 alone differs from the rest, so a shift by one place in either array would be seen.
    Right().Row_Bolts[i] = i == 5 ? 2 : 4;
    Right().Row_Kind[i] = i == 5 ? ROW_KIND_OUTER : ROW_KIND_INNER;
  }
  Owned_Model read;
  ASSERT_EQ(Read_Text(Written(model), read.m), JOINT_READ_OK);
  const Connection_Side &r = read.m->Geometry.Right_Side();
  EXPECT_EQ(r.Row_Count, JOINT_MAX_ROWS);
  EXPECT_DOUBLE_EQ(r.Row_Spacing[18], 28);
  EXPECT_EQ(r.Row_Bolts[5], 2);
  EXPECT_EQ(r.Row_Kind[5], ROW_KIND_OUTER);
  EXPECT_EQ(r.Row_Bolts[19], 4);

  model->Geometry.Strap_Row_Count = 0;
  const std::string file = Written(model);
  // With no strap rows, the count is followed at once by the thread flag and the width, with no
  // spacing in between.
  EXPECT_NE(file.find(" 0 0 0.000000 "), std::string::npos);
  ASSERT_EQ(Read_Text(file, read.m), JOINT_READ_OK);
  EXPECT_EQ(read.m->Geometry.Strap_Row_Count, 0);
}

// A file cut at any byte is refused and leaves a consistent model that the
// writer stores and the reader takes again.
void Expect_Cuts_Refused(const std::string &file, int every_boundary) {
  // End is the position just behind the terminator. Blanks and line ends after it may be missing,
  // so a cut there would not count as damage.
  const size_t end = file.find_last_not_of(" \n") + 1;
  int boundaries = 0;
  for (size_t length = 0; length < end; length++) {
    // A blank opens each token, so cutting in front of one leaves only whole tokens. The other
    // cuts may split a number, for example 90.500000 into 90.5, which still reads as a number; the
    // file is then refused because later items are missing.
    const bool boundary = length > 0 && file[length] == ' ';
    // With 1 every byte is tried. Any larger value limits the test to the cuts between tokens.
    if (!boundary && every_boundary > 1) continue;
    Owned_Model read;
    ASSERT_EQ(Read_Text(file.substr(0, length), read.m), JOINT_READ_FAILED) << length;
    Expect_Consistent(read.m);
    // Every eighth cut between tokens goes further: the model left by the failed read is written,
    // and the reader must accept it.
    if (boundary && ++boundaries % 8 == 0) {
      Owned_Model again;
      ASSERT_EQ(Read_Text(Written(read.m), again.m), JOINT_READ_OK) << length;
    }
  }
  Owned_Model read;
  // The counterpart to the cuts: with the terminator in place the same text is accepted, so the
  // refusals are due to the cutting alone.
  EXPECT_EQ(Read_Text(file.substr(0, end), read.m), JOINT_READ_OK);
}

// Every byte of a joint without sections (whose data check is quick) with
// both sides, rows and strap rows, so that every item of the format is cut.
TEST_F(JointDataFileTest, FileCutAtAnyByteGivesOneAndAConsistentModel) {
  Init_Joint_Model(model);
  Joint_Geometry_Block &g = model->Geometry;
  g.Sides = SIDES_BOTH;
  for (Connection_Side &side : g.Side) {
    side.Connection_Kind = CONNECTION_END_PLATE;
    // Three rows bring two spacings per side and the two strap rows one, so the file also holds
    // the parts whose length depends on a count.
    side.Row_Count = 3;
    side.Row_Spacing[0] = side.Row_Spacing[1] = 90;
  }
  g.Strap_Row_Count = 2;
  g.Strap_Row_Spacing[0] = 80;
  Expect_Cuts_Refused(Written(model), 1);
}

// Every token of a new joint with both sides.
TEST_F(JointDataFileTest, NewJointCutAfterAnyTokenGivesOneAndAConsistentModel) {
  New_Joint(153);
  model->Geometry.Sides = SIDES_BOTH;
  Expect_Cuts_Refused(Written(model), 2);
}

// Every real of the format, on a joint without sections (quick to check).
TEST_F(JointDataFileTest, NonFiniteNumbersAreRefused) {
  Init_Joint_Model(model);
  model->Geometry.Sides = SIDES_BOTH;
  model->Geometry.Right_Side().Row_Count = 2;
  model->Geometry.Left_Side().Row_Count = 2;
  model->Geometry.Strap_Row_Count = 2;
  const std::vector<std::string> words = Block_Words(Written(model));
  // The helper calls the function with altered texts and expects the given result each time. A
  // fresh model per call keeps one failed read from affecting the next.
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [&](const std::string &text) {
        Owned_Model read;
        return Read_Text(text, read.m);
      },
      JOINT_READ_FAILED);
  // Guards against an empty pass: if the helper recognised no reals in the words, nothing would
  // have been tested.
  EXPECT_GT(reals, 100);
}

TEST_F(JointDataFileTest, MissingStreamGivesOneAndTheInitialModel) {
  Right().Row_Count = 9;
  EXPECT_EQ(Read_Joint_Data(nullptr, model), JOINT_READ_FAILED);
  // The row count is back at its initial value of 1, so the reader resets the model even when
  // there is no stream to read from.
  EXPECT_EQ(Right().Row_Count, 1);
  EXPECT_EQ(Read_Joint_Data(stream, nullptr), JOINT_READ_FAILED);
}

// ---- The beam part of a side by joint-data version ----------------------

// Writes the beam part as a file of that version holds it.
std::string Beam_Part_Of_Version(const Connection_Side &s, int v) {
  // The conditions follow the order of the items in the file and must stay in that order. Version
  // 2 ends after the first eight values, while version 54 holds everything except the profile of
  // versions 29 to 37.
  FILE *file = tmpfile();
  Profile_Record beam = s.Beam;
  Write_Profile_Record(file, &beam);
  fprintf(file, " %d %lf %lf %lf %lf %lf %lf %lf\n", s.Transverse_Stiffeners, s.Beam_Angle,
          s.Haunch_Angle, s.Haunch_Length, s.Haunch_Web_Thickness, s.Haunch_Flange_Width,
          s.Haunch_Flange_Thickness, s.Haunch_Weld);
  if (v >= 3) {
    Write_Plate_Record(file, &s.Transverse_Stiffener);
    fprintf(file, " %lf %lf", s.Stiffener_Weld_Flange, s.Stiffener_Weld_Web);
  }
  if (v >= 9) fprintf(file, " %lf\n", s.Stiffener_Cut_Out);
  if (v >= 11) {
    Write_Plate_Record(file, &s.Splice_Plate);
    fprintf(file, " %d %lf %lf %lf %lf %lf %lf", s.Splice_End_Plate, s.Splice_Edge_E2,
            s.Splice_Edge_Eo, s.Splice_Spacing, s.Splice_Weld_Top, s.Splice_Weld_Web,
            s.Splice_Weld_Bottom);
  }
  if (v >= 14) fprintf(file, " %d %lf\n", s.Haunch_Rolled, s.Haunch_Root_Radius);
  if (v >= 15) {
    Write_Plate_Record(file, &s.Web_Plate);
    fprintf(file, " %d %lf", s.Web_Plate_Count, s.Web_Plate_Weld);
    // In these versions a profile follows the web plate that the reader has to read past without
    // keeping it. The haunch profile that counts comes further down, from version 48 on.
    if (v >= 29 && v <= 37) {
      Profile_Record discarded = s.Haunch_Profile;
      Write_Profile_Record(file, &discarded);
    }
  }
  if (v >= 39) fprintf(file, " %d\n", s.Haunch_Both_Sides);
  if (v >= 40) Write_Plate_Record(file, &s.Diagonal_Stiffener);
  if (v >= 48) {
    fprintf(file, " %d\n", s.Haunch_Source);
    Profile_Record haunch = s.Haunch_Profile;
    Write_Profile_Record(file, &haunch);
  }
  if (v >= 51)
    fprintf(file, " %lf %lf %d\n", s.Diagonal_Weld_Flange, s.Diagonal_Weld_Web, s.Diagonal_Type);
  // A marker behind the last item, with which the test checks where the reader stopped.
  fprintf(file, " 777\n"); // what follows the beam part
  std::string bytes = Stream_Bytes(file);
  fclose(file);
  return bytes;
}

TEST_F(JointDataFileTest, BeamPartOfEveryVersionReadsItsItems) {
  New_Joint(154);
  Connection_Side s;
  // Clears the whole struct first, so that no member is left undefined, whatever the
  // initialisation below does not set.
  memset(&s, 0, sizeof s);
  Init_Connection_Side(&s);
  Init_Catalogue_Profile(&s.Beam, PROFILE_TYPE_I, "IPE 360");
  s.Transverse_Stiffeners = 1;
  // An inclined beam with neither angle nor length for the haunch: this is the case in which files
  // up to version 4 take over the beam angle.
  s.Beam_Angle = 10;
  s.Haunch_Angle = 0;
  s.Haunch_Length = 0;
  s.Haunch_Web_Thickness = 8.5;
  s.Transverse_Stiffener.t = 12;
  s.Stiffener_Weld_Flange = 5;
  s.Stiffener_Weld_Web = 4;
  s.Stiffener_Cut_Out = 15;
  s.Splice_Plate.t = 20;
  s.Splice_End_Plate = 1;
  s.Splice_Weld_Bottom = 6;
  s.Haunch_Rolled = 1;
  s.Haunch_Root_Radius = 18;
  s.Web_Plate.t = 9;
  s.Web_Plate_Count = 1;
  s.Web_Plate_Weld = 3;
  s.Haunch_Both_Sides = 1;
  s.Diagonal_Stiffener.t = 11;
  s.Haunch_Source = HAUNCH_FROM_T_PROFILE;
  Init_Catalogue_Profile(&s.Haunch_Profile, PROFILE_TYPE_I, "IPE 300");
  s.Diagonal_Weld_Flange = 7;
  s.Diagonal_Weld_Web = 6;
  s.Diagonal_Type = 1;

  // The haunch profile expected wherever the file does not supply one that counts.
  Profile_Record half_ipe;
  Init_Profile_Half_IPE200(&half_ipe);
  // Most of these versions lie on either side of a change in the format, such as 2 and 3, 4 and 5,
  // 14 and 15 or 37 to 40. A new version that changes the beam part needs its number here and a
  // branch in the function above.
  for (int v : {0, 2, 3, 4, 5, 9, 11, 14, 15, 29, 37, 38, 39, 40, 48, 51, 54}) {
    SCOPED_TRACE(v);
    FILE *file = Text_Stream(Beam_Part_Of_Version(s, v));
    Connection_Side r;
    memset(&r, 0, sizeof r);
    Init_Connection_Side(&r);
    // No file holds 99. If it survived, the reader would have kept old content for an item missing
    // before version 11.
    r.Splice_Edge_E2 = 99; // the beam part starts from its initial values
    ASSERT_EQ(Read_Side_Beam_Data(file, &r, v), 0);
    int next = 0;
    EXPECT_EQ(fscanf(file, "%d", &next), 1);
    // Reading the marker next proves that exactly the words of this version were taken. One too
    // many or too few would give another number or none.
    EXPECT_EQ(next, 777);
    fclose(file);
    EXPECT_EQ(Same_Profile(r.Beam, s.Beam), 1);
    EXPECT_DOUBLE_EQ(r.Haunch_Web_Thickness, 8.5);
    // Up to version 4 an inclined beam without haunch takes its angle.
    EXPECT_DOUBLE_EQ(r.Haunch_Angle, v <= 4 ? 10 : 0);
    EXPECT_DOUBLE_EQ(r.Transverse_Stiffener.t, v >= 3 ? 12 : 0);
    EXPECT_DOUBLE_EQ(r.Stiffener_Weld_Web, v >= 3 ? 4 : 0);
    EXPECT_DOUBLE_EQ(r.Stiffener_Cut_Out, v >= 9 ? 15 : 0);
    EXPECT_DOUBLE_EQ(r.Splice_Plate.t, v >= 11 ? 20 : 0);
    EXPECT_DOUBLE_EQ(r.Splice_Edge_E2, 0);
    EXPECT_DOUBLE_EQ(r.Splice_Weld_Bottom, v >= 11 ? 6 : 0);
    EXPECT_DOUBLE_EQ(r.Haunch_Root_Radius, v >= 14 ? 18 : 0);
    EXPECT_EQ(r.Web_Plate_Count, v >= 15 ? 1 : 0);
    EXPECT_DOUBLE_EQ(r.Web_Plate_Weld, v >= 15 ? 3 : 0);
    EXPECT_EQ(r.Haunch_Both_Sides, v >= 39 ? 1 : 0);
    EXPECT_DOUBLE_EQ(r.Diagonal_Stiffener.t, v >= 40 ? 11 : 0);
    EXPECT_EQ(r.Haunch_Source, v >= 48 ? HAUNCH_FROM_T_PROFILE : HAUNCH_FROM_INPUT);
    // In versions 29 to 37 the file does contain the IPE 300, but the result must still be the
    // initial profile.
    EXPECT_EQ(Same_Profile(r.Haunch_Profile, v >= 48 ? s.Haunch_Profile : half_ipe), 1);
    // Before version 51 the diagonal welds are those of the stiffeners.
    EXPECT_DOUBLE_EQ(r.Diagonal_Weld_Flange, v >= 51 ? 7 : r.Stiffener_Weld_Flange);
    // Version 40 holds the diagonal stiffener but not its welds, so the web weld is 4 as for the
    // stiffeners; version 51 brings its own value of 6.
    EXPECT_DOUBLE_EQ(r.Diagonal_Weld_Web, v >= 51 ? 6 : r.Stiffener_Weld_Web);
    EXPECT_EQ(r.Diagonal_Type, v >= 51 ? 1 : 0);
  }
  Connection_Side r;
  EXPECT_EQ(Read_Side_Beam_Data(nullptr, &r, 54), 1);
  EXPECT_EQ(Read_Side_Beam_Data(stream, nullptr, 54), 1);
}

// ---- Saving to a path -------------------------------------------------------

TEST_F(JointDataFileTest, SavedFileHoldsTheJointAndTheAnnexBlock) {
  New_Joint(153);
  // Sets the name that must appear between the quotation marks of the annex block.
  Use_NAD("EC-Standardparameter");
  Temp_Dir dir;
  const std::string path = dir.file("POS_01.INP");
  // The last argument decides on the annex block: 1 appends it, 0 further down stores the joint
  // alone.
  ASSERT_EQ(Save_Joint_Data_File(path.c_str(), model, 1), 0);
  const std::string joint = Written(model);
  const std::string bytes = Read_File_Bytes(path);
  EXPECT_EQ(bytes.substr(0, joint.size()), joint);
  // The block follows the joint without any byte in between and starts with the empty line at
  // which the fixture test cuts its files.
  EXPECT_EQ(bytes.substr(joint.size()), "\n\nACTIV_NADNAME\n«EC-Standardparameter»\n");

  const std::string viewer = dir.file("POS_01.tmp");
  ASSERT_EQ(Save_Joint_Data_File(viewer.c_str(), model, 0), 0);
  EXPECT_EQ(Read_File_Bytes(viewer), joint);

  FILE *file = fopen(path.c_str(), "r");
  ASSERT_NE(file, nullptr);
  Owned_Model read;
  // The reader takes the joint from a saved file with the annex still behind it.
  EXPECT_EQ(Read_Joint_Data(file, read.m), JOINT_READ_OK);
  fclose(file);
  EXPECT_EQ(Written(read.m), joint);
}

TEST_F(JointDataFileTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
  New_Joint(153);
  Temp_Dir dir;
  const std::string path = dir.file("POS_02.INP");
  const std::string old = "the user's earlier work\n";
  // A known old content, so that both an overwritten and a truncated file would be noticed after
  // the failed saves.
  ASSERT_TRUE(Write_File_Bytes(path, old));
  // One pass for each step of the save after the writing, up to the renaming. Whichever step
  // fails, the save returns 1 and the old file remains.
  for (int fault : {SAVE_FAULT_FLUSH, SAVE_FAULT_FSYNC, SAVE_FAULT_CLOSE, SAVE_FAULT_RENAME}) {
    SCOPED_TRACE(fault);
    Save_Fault_Point = fault;
    EXPECT_EQ(Save_Joint_Data_File(path.c_str(), model, 1), 1);
    EXPECT_EQ(Read_File_Bytes(path), old);
    // The old file must be the only entry, so the save has to remove its temporary file on each of
    // these paths.
    EXPECT_EQ(Folder_Entries(dir.path()), std::vector<std::string>{"POS_02.INP"});
  }
  // The writer itself failing part-way: a row count it cannot store.
  Save_Fault_Point = SAVE_FAULT_NONE;
  // 30 is above the limit of 20. With the fault point cleared, the failure can only come from the
  // writer, and the save has to pass it on and clean up in the same way.
  model->Geometry.Left_Side().Row_Count = 30;
  EXPECT_EQ(Save_Joint_Data_File(path.c_str(), model, 1), 1);
  EXPECT_EQ(Read_File_Bytes(path), old);
  EXPECT_EQ(Folder_Entries(dir.path()), std::vector<std::string>{"POS_02.INP"});
  // A missing path or model is reported by the return value alone.
  EXPECT_EQ(Save_Joint_Data_File(nullptr, model, 1), 1);
  EXPECT_EQ(Save_Joint_Data_File(path.c_str(), nullptr, 1), 1);
}

} // namespace
