// The exchange file between the product modes in-process: exported from a
// fixture joint in its mode, imported in another; what each mode takes,
// which member-end forces an import clears, and how the file is written and
// read.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "shell/main/files/joint_exchange.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/main/files/position_fixture.h"

namespace {

using namespace position_fixture;

const char Exported[] = "Die Daten wurden erfolgreich exportiert.";
const char Imported[] = "Die Daten wurden erfolgreich importiert.";
const char Refused[] = "Die Daten konnten nicht importiert werden.\n"
                       "Der Datenzustand wird auf\n"
                       "voreingestellte Werte gesetzt!";
const char Unreadable[] = "Die Daten können nicht gelesen werden!\n"
                          "Der Datenzustand wird auf\n"
                          "voreingestellte Werte gesetzt!";

// The values of a combination by member end, in the order of the record:
// N, M, V of the right beam (b1), the left beam (b2), the lower (c1) and the
// upper column (c2). "Nb1" is the normal force alone.
std::vector<bool> Cleared(std::initializer_list<const char *> ends) {
  std::vector<bool> clear(LOAD_VALUE_COUNT, false);
  for (const std::string end : ends) {
    const bool n_only = end[0] == 'N';
    const std::string name = n_only ? end.substr(1) : end;
    const int first = name == "b1"   ? LOAD_N_B1
                      : name == "b2" ? LOAD_N_B2
                      : name == "c1" ? LOAD_N_C1
                                     : LOAD_N_C2;
    for (int k = first; k < first + (n_only ? 1 : 3); k++) clear[k] = true;
  }
  return clear;
}

Load_Combination *Load_Array(Load_Table &t, int a) {
  return a == 0 ? t.Cut_Axes : a == 1 ? t.Node : t.Cut_Normal;
}

// A value of its own for every place of every array.
double Load_Value(int array, int combination, int k) {
  return 1000.0 * (array + 1) + 100.0 * combination + k + 1;
}

class JointExchangeTest : public Position_Test {
protected:
  std::string Exchange_File() const { return temp_.file("Vornix#export.dat"); }
  // The fixture read in its mode, changed as given, with every force set,
  // exported.
  void Export_Fixture(const char *fixture, const char *application, int sides, int equilibrium,
                      int layer_off) {
    Scoped_Env mode("ZEK_APPLICATION_NUMBER", application);
    Start_With(Joints + fixture);
    Joint_Model &m = Current_Joint_Model;
    // The changes as a data file would hold them: made on the packed model,
    // so that the page values taken back at the export are these.
    Pages_To_Joint_Model(&m);
    if (sides >= 0) m.Geometry.Sides = sides;
    m.Column_Equilibrium = equilibrium;
    if (layer_off) m.Geometry.Right_Side().Thermal_Layer = THERMAL_LAYER_NONE;
    for (int a = 0; a < 3; a++) {
      Load_Combination *array = Load_Array(m.Loads, a);
      ASSERT_NE(array, nullptr);
      for (int i = 0; i < m.Loads.Count; i++)
        for (int k = 0; k < LOAD_VALUE_COUNT; k++) array[i].Values[k] = Load_Value(a, i, k);
    }
    Joint_Model_To_Pages(&m);
    ZekClearMessageLog();
    Export_Joint_Data();
    ASSERT_STREQ(ZekGetMessageLog(), Exported);
    ZekClearMessageLog();
  }
  // The joint data of a new joint of the mode running now.
  std::string New_Joint() {
    Joint_Model fresh{};
    Reset_Joint_Model(&fresh);
    std::string bytes = Joint_Bytes(&fresh, false);
    Free_Joint_Model(&fresh);
    return bytes;
  }
};

// What each mode takes, decided by the joint the file holds, and what an
// accepted import clears: the forces of every member end the joint now in
// the model does not have, in all three arrays; a refusal leaves a new joint.
TEST_F(JointExchangeTest, AcceptanceByModeAndForcesOfMissingMemberEnds) {
  const int Left = SIDES_LEFT, As_Stored = -1;
  // The arrays that the load table of the target mode reads: all three, or
  // in mode 165 only the node forces (the cut arrays are cleared there).
  const int All = 7, Node_Only = 2;
  const struct {
    const char *name;
    const char *target;
    const char *fixture;
    const char *source;
    int sides;
    int equilibrium;
    int layer_off;
    bool accepted;
    std::vector<bool> clear;
    int arrays_read;
  } cases[] = {
      {"beam-to-column, right", "153", "endplate_153_01.INP", "153", As_Stored, 0, 0, true,
       Cleared({"b2"}), All},
      {"beam-to-column, right, equilibrium", "153", "endplate_153_01.INP", "153", As_Stored, 1, 0,
       true, Cleared({"b2", "c2"}), All},
      {"beam-to-column, left", "153", "endplate_153_01.INP", "153", Left, 0, 0, true,
       Cleared({"b1"}), All},
      {"beam-to-column, left, equilibrium", "153", "endplate_153_01.INP", "153", Left, 1, 0, true,
       Cleared({"b1", "c2"}), All},
      {"beam-to-column, both sides", "153", "twosided_153_01.INP", "153", As_Stored, 0, 0, true,
       Cleared({}), All},
      {"beam-to-column, both sides, equilibrium", "153", "twosided_153_01.INP", "153", As_Stored, 1,
       0, true, Cleared({}), All},
      {"beam splice into 153", "153", "splice_layer_161_01.INP", "161", As_Stored, 0, 0, true,
       Cleared({"b2", "c1", "c2"}), All},
      {"frame corner into 153: a beam-to-column joint", "153", "framecorner_154_01.INP", "154",
       As_Stored, 1, 0, true, Cleared({"b2", "c2"}), All},
      {"frame corner, variant 1, right", "154", "framecorner_154_01.INP", "154", As_Stored, 1, 0,
       true, Cleared({"Nb2", "c1", "c2"}), All},
      {"frame corner, variant 2, left", "154", "framecorner_left_154_01.INP", "154", As_Stored, 1,
       0, true, Cleared({"Nb1", "c1", "c2"}), All},
      {"frame corner, variant 3, right", "154", "sketch_diagonal_corner_154_01.INP", "154",
       As_Stored, 1, 0, true, Cleared({"b2", "c1", "c2"}), All},
      {"frame corner, variant 3, left", "154", "sketch_diagonal_corner_154_01.INP", "154", Left, 1,
       0, true, Cleared({"b1", "c1", "c2"}), All},
      {"T-joint, variant 1", "154", "twosided_153_01.INP", "153", As_Stored, 0, 0, true,
       Cleared({"c2"}), All},
      {"T-joint, variant 1, equilibrium", "154", "twosided_153_01.INP", "153", As_Stored, 1, 0,
       true, Cleared({"c1", "c2"}), All},
      {"end-plate splice with layer into 161", "161", "splice_layer_161_01.INP", "161", As_Stored,
       0, 0, true, Cleared({"b2", "c1", "c2"}), All},
      {"end-plate splice without layer into 161",
       "161",
       "splice_layer_161_01.INP",
       "161",
       As_Stored,
       0,
       1,
       false,
       {},
       All},
      {"frame corner into 161",
       "161",
       "framecorner_154_01.INP",
       "154",
       As_Stored,
       1,
       0,
       false,
       {},
       All},
      {"beam-to-column into 161",
       "161",
       "endplate_153_01.INP",
       "153",
       As_Stored,
       0,
       0,
       false,
       {},
       All},
      {"cover-plate splice into 165", "165", "coverplate_165_01.INP", "165", As_Stored, 0, 0, true,
       Cleared({"b2", "c1", "c2"}), Node_Only},
      {"frame corner into 165",
       "165",
       "framecorner_154_01.INP",
       "154",
       As_Stored,
       1,
       0,
       false,
       {},
       All},
      {"end-plate splice into 165",
       "165",
       "splice_layer_161_01.INP",
       "161",
       As_Stored,
       0,
       0,
       false,
       {},
       All},
      {"cover-plate splice into 153",
       "153",
       "coverplate_165_01.INP",
       "165",
       As_Stored,
       0,
       0,
       false,
       {},
       All},
      {"cover-plate splice into 154",
       "154",
       "coverplate_165_01.INP",
       "165",
       As_Stored,
       0,
       0,
       false,
       {},
       All},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Export_Fixture(c.fixture, c.source, c.sides, c.equilibrium, c.layer_off);
    const int count = Current_Joint_Model.Loads.Count;
    Scoped_Env mode("ZEK_APPLICATION_NUMBER", c.target);
    Import_Joint_Data();
    const std::string log = ZekGetMessageLog();
    Joint_Model &m = Current_Joint_Model;
    if (!c.accepted) {
      EXPECT_TRUE(Contains(log, Refused)) << log;
      EXPECT_FALSE(Contains(log, Imported));
      EXPECT_EQ(Saved_Form(false), New_Joint());
      continue;
    }
    EXPECT_EQ(log, Imported);
    ASSERT_EQ(m.Loads.Count, count);
    int wrong = 0;
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < count; i++)
        for (int k = 0; k < LOAD_VALUE_COUNT; k++) {
          const bool read = (c.arrays_read >> a) & 1;
          const double expected = c.clear[k] || !read ? 0.0 : Load_Value(a, i, k);
          if (Load_Array(m.Loads, a)[i].Values[k] != expected && wrong++ < 3)
            ADD_FAILURE() << "array " << a << ", combination " << i << ", value " << k << ": "
                          << Load_Array(m.Loads, a)[i].Values[k] << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0);
  }
}

// A file that the reader cannot read leaves a new joint after the box.
TEST_F(JointExchangeTest, UnreadableExchangeFileGivesANewJoint) {
  Export_Fixture("endplate_153_01.INP", "153", -1, 0, 0);
  const std::string file = Read_File_Bytes(Exchange_File());
  ASSERT_TRUE(Write_File_Bytes(Exchange_File(), file.substr(0, file.size() / 2)));
  Import_Joint_Data();
  EXPECT_STREQ(ZekGetMessageLog(), Unreadable);
  EXPECT_EQ(Saved_Form(false), New_Joint());
}

// The export writes the joint with its annex tail through a temporary in
// TEMP; a link at the fixed name is replaced, never written through.
// Without TEMP, or with a folder at the name, a message says it failed.
TEST_F(JointExchangeTest, ExportWritesTheWholeFileOrSaysWhy) {
  Start_With(Joints + "framecorner_154_01.INP");
  Temp_Dir other;
  const std::string notes = other.file("notes.txt");
  ASSERT_TRUE(Write_File_Bytes(notes, "meine Notizen\n"));
  ASSERT_EQ(symlink(notes.c_str(), Exchange_File().c_str()), 0);
  Export_Joint_Data();
  EXPECT_STREQ(ZekGetMessageLog(), Exported);
  EXPECT_EQ(Read_File_Bytes(Exchange_File()), Saved_Form(true));
  EXPECT_EQ(Read_File_Bytes(notes), "meine Notizen\n");
  // No temporary of the save is left (the test's own folders lie in TEMP).
  for (const std::string &name : Folder_Entries(temp_.path()))
    if (name.compare(0, 12, "trelix-test-") != 0) {
      EXPECT_EQ(name, "Vornix#export.dat");
    }

  ASSERT_EQ(remove(Exchange_File().c_str()), 0);
  ASSERT_EQ(mkdir(Exchange_File().c_str(), 0700), 0);
  ZekClearMessageLog();
  Export_Joint_Data();
  EXPECT_STREQ(ZekGetMessageLog(),
               "Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!");

  Scoped_Env no_temp("TEMP", nullptr);
  ZekClearMessageLog();
  Export_Joint_Data();
  EXPECT_STREQ(ZekGetMessageLog(), "Die Daten können nicht exportiert werden!");
}

// Only a regular file of the user under the fixed name is read: a link, a
// folder, a FIFO or a missing file give the message, and the joint being
// edited stays as it was.
TEST_F(JointExchangeTest, ImportReadsOnlyARegularFileOfTheUser) {
  Export_Fixture("framecorner_154_01.INP", "154", -1, 1, 0);
  const std::string exchange = Read_File_Bytes(Exchange_File());
  Start_With(Joints + "endplate_153_01.INP");
  const std::string edited = Saved_Form(false);
  const std::string elsewhere = temp_.file("elsewhere.dat");
  ASSERT_TRUE(Write_File_Bytes(elsewhere, exchange));
  const char Open_Failed[] =
      "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!";

  const struct {
    const char *name;
    int (*plant)(const char *target, const char *path);
  } cases[] = {
      {"missing", [](const char *, const char *) { return 0; }},
      {"link", [](const char *target, const char *path) { return symlink(target, path); }},
      {"folder", [](const char *, const char *path) { return mkdir(path, 0700); }},
      {"FIFO", [](const char *, const char *path) { return mkfifo(path, 0600); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    remove(Exchange_File().c_str());
    ASSERT_EQ(c.plant(elsewhere.c_str(), Exchange_File().c_str()), 0);
    ZekClearMessageLog();
    Import_Joint_Data();
    EXPECT_STREQ(ZekGetMessageLog(), Open_Failed);
    EXPECT_EQ(Saved_Form(false), edited);
  }
  remove(Exchange_File().c_str());

  // A file that another user left under the name (only root can make one).
  if (geteuid() == 0) {
    ASSERT_TRUE(Write_File_Bytes(Exchange_File(), exchange));
    ASSERT_EQ(chown(Exchange_File().c_str(), 65534, 65534), 0);
    ZekClearMessageLog();
    Import_Joint_Data();
    EXPECT_STREQ(ZekGetMessageLog(), Open_Failed);
    EXPECT_EQ(Saved_Form(false), edited);
  } else {
    std::printf("[   NOTE   ] a file of another user cannot be made without root: not tried\n");
  }

  Scoped_Env no_temp("TEMP", nullptr);
  ZekClearMessageLog();
  Import_Joint_Data();
  EXPECT_STREQ(ZekGetMessageLog(), "Die Daten können nicht importiert werden!");
  EXPECT_EQ(Saved_Form(false), edited);
}

} // namespace
