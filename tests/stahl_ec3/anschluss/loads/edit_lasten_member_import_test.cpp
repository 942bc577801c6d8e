// The member-export import with the stand-ins of both pickers: the member
// picker answers with tests/fixtures/member_import/partlix.tmp, the force-set
// picker with one of the .res files there. Their members lie in the global
// x-z plane with their own y axis normal to it, so that each member's system
// at the node is its own system and the forces arrive as the file gives them
// (Fx = N, Fz = V, My = M), except where a fixture turns a member.
#include "stahl_ec3/anschluss/loads/edit_lasten_member_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/orvantwin/orvantwin.h"
#include "tests/widgets/table_page_test_util.h"
#include "widgets/edittable.h"
#include "widgets/kraftor.h"
#include "widgets/viewarea.h"
#include "zeklib/basepath.h"
#include "zeklib/zekexputil.h"

namespace {

const std::string FIXTURES = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/member_import/";

enum { PAGE_X = 10, PAGE_Y = 20 };

struct Codes {
  int sides, corner, splice, equilibrium, t_joint;
};

// The question dialog opens centred on the 1024 x 768 screen of the test:
// its OK button 50 px left of the right edge, its cancel (and the info
// dialog's only) button 30 px right of the left edge, 28 px above the bottom.
// A dialog is as wide as its widest line when that is wider than asked:
// the import questions of several cuts 345 px and of one cut 355 px (asked
// 320), the spatial notice 434 (420), the axis check 493 (470).
std::string Click(int width, int height, bool ok) {
  const int dialog_width = width + 20, dialog_height = height + 85;
  const int x1 = 512 - dialog_width / 2, y1 = 384 - dialog_height / 2;
  const int x2 = x1 + dialog_width - 1, y2 = y1 + dialog_height - 1;
  const int x = ok ? x2 - 50 : x1 + 30;
  return "click " + std::to_string(x + 16) + " " + std::to_string(y2 - 28 + 10) + "\n";
}

std::string Ok(int width, int height) {
  return Click(width, height, true);
}
std::string Close(int width, int height) {
  return Click(width, height, false);
}

// Row of the editable table: name and the twelve values in kN and kNm.
struct Expected_Row {
  const char *name;
  double values[LOAD_VALUE_COUNT];
};

class MemberImportTest : public Table_Page_Test {
protected:
  void SetUp() override {
    Table_Page_Test::SetUp();
    area = Open_Table_Page(0, 0, 1023, 767, 0, 0, 1000, 740);
    ASSERT_GE(area, 0);

    ASSERT_EQ(mkdir(exec_.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temp_.c_str(), 0700), 0);
    ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_partlix", (exec_ + "/Partlix.exe").c_str()), 0);
    ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_kraftor", (exec_ + "/Kraftor").c_str()), 0);
    saved_base_ = Get_Base_Path();
    std::memcpy(saved_suffix_, Input_File_Suffix, sizeof saved_suffix_);
    Set_Base_Path(dir_.file("POS1").c_str());
    std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
    ZekSetQuietMode(1);
    ZekClearMessageLog();
    Set_Further_Cut_Flag(0);
    Alloc_Load_Table(&table, 1, LOAD_KIND_NODE);
  }
  void TearDown() override {
    Take_Over_Load_Table(&table);
    Free_Load_Table(&table);
    Free_BeamCut_Results();
    Set_Further_Cut_Flag(0);
    for (int i = 0; i < EDIT_TABLE_SLOTS; i++) Free_Edit_Table(i);
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Set_Base_Path(saved_base_.c_str());
    std::memcpy(Input_File_Suffix, saved_suffix_, sizeof saved_suffix_);
    ZekSetQuietMode(0);
    Table_Page_Test::TearDown();
  }
  // Builds the page with the node table (kind 1) or the cut-axes table of
  // the statics convention (kind 4) and selects it.
  int Build(int kind, const Codes &c) {
    Clear_Scrollable_View_Area(area);
    int index = -1;
    if (kind == 4) {
      Create_Forces_Table_Cut_Axes(&table, c.sides, c.corner, c.splice, c.equilibrium, c.t_joint, 0,
                                   1, area, PAGE_X, PAGE_Y);
      index = Select_Forces_Table_Cut_Axes(1);
    } else {
      Create_Forces_Table_Node(&table, c.sides, c.corner, c.splice, c.equilibrium, c.t_joint, 0,
                               area, PAGE_X, PAGE_Y);
      index = Select_Forces_Table_Node();
    }
    Finish_Scrollable_View_Area(area);
    return index;
  }
  std::vector<Forces_Table_Row *> Rows(int index) {
    std::vector<Forces_Table_Row *> rows;
    for (void *r = First_Edit_Table_Row(index); r; r = Next_Edit_Table_Row(index))
      rows.push_back(static_cast<Forces_Table_Row *>(r));
    return rows;
  }
  // Runs the import with the force-set picker's result file and the script.
  void Run(const std::string &result, const std::string &script) {
    Scoped_Env kraftor("FAKE_KRAFTOR_RESULT", result.c_str());
    ASSERT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    Import_Member_Export();
  }
  void Expect_Rows(int index, const std::vector<Expected_Row> &expected) {
    const std::vector<Forces_Table_Row *> rows = Rows(index);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); r++) {
      std::string name = expected[r].name;
      name.resize(FORCES_ROW_NAME_LENGTH, ' ');
      EXPECT_EQ(std::string(rows[r]->Name), name) << r;
      for (int k = 0; k < LOAD_VALUE_COUNT; k++)
        EXPECT_NEAR(rows[r]->Values[k], expected[r].values[k], 1e-9) << r << " " << k;
    }
  }
  std::string Log() const { return Read_File_Bytes(dir_.file("POS1_01.EXP")); }
  bool Exists(const std::string &path) const { return access(path.c_str(), F_OK) == 0; }

  int area = -1;
  Load_Table table{};
  Temp_Dir dir_;
  std::string exec_ = dir_.file("EXEC");
  std::string temp_ = dir_.file("TEMP");
  std::string picker_args_ = dir_.file("partlix_args.txt");
  Scoped_Env exec_env_{"EXEC", exec_.c_str()};
  Scoped_Env temp_env_{"TEMP", temp_.c_str()};
  Scoped_Env partlix_result_{"FAKE_PARTLIX_RESULT", (FIXTURES + "partlix.tmp").c_str()};
  Scoped_Env partlix_args_{"FAKE_PARTLIX_ARGS", picker_args_.c_str()};
  Scoped_Env kraftor_mode_{"FAKE_KRAFTOR_MODE", nullptr};
  Scoped_Env kraftor_args_{"FAKE_KRAFTOR_ARGS", nullptr};
  std::string saved_base_;
  char saved_suffix_[FILE_SUFFIX_MAX];
};

// The three combinations of right_joint.res as rows of a right-side joint:
// beam end 1 from the beam, the column ends from the two column cuts.
const std::vector<Expected_Row> RIGHT_JOINT_ROWS = {
    {"Import Lk 1", {-12.5, -200, 150, 0, 0, 0, -410, 80, 25, -400, -75, 20}},
    {"Import Lk 2", {8.25, -120.75, 95.5, 0, 0, 0, -300, 60.25, -18.5, -290, -44.5, 12}},
    {"Import Lk 3", {0, -80, 60, 0, 0, 0, -150, 15.5, 5, -140, -10, 4}},
};

TEST(MemberImportLayout, CutsNamesFlagsAndTargetsFollowTheTableCodes) {
  const int B1 = LOAD_N_B1, B2 = LOAD_N_B2, C1 = LOAD_N_C1, C2 = LOAD_N_C2,
            X = MEMBER_IMPORT_DROPPED;
  const struct {
    const char *what;
    Forces_Table_Codes codes;
    int further;
    int cuts, values;
    std::vector<std::string> names;
    std::vector<int> flags, targets;
  } cases[] = {
      {"beam splice", {0, 0, 1, 0, 0, 0}, 0, 1, 3, {}, {}, {B1}},
      {"cover-plate splice, left", {1, 0, 3, 0, 0, 0}, 1, 1, 3, {}, {}, {B1}},
      {"frame corner", {0, 1, 0, 0, 0, 0}, 0, 2, 3, {"Träger", "Stütze (unten)"}, {0, 1}, {B1, C1}},
      {"frame corner, left, cantilever",
       {1, 2, 0, 0, 0, 0},
       1,
       3,
       5,
       {"Träger", "Stütze (unten)", "Träger (Kragarm)"},
       {1, 1, 0},
       {B1, C1, B2}},
      {"frame corner, cantilever",
       {0, 3, 0, 0, 0, 0},
       1,
       3,
       5,
       {"Träger", "Stütze (unten)", "Träger (Kragarm)"},
       {0, 1, 1},
       {B1, C1, B2}},
      {"equilibrium",
       {0, 0, 0, 1, 0, 0},
       0,
       3,
       6,
       {"Träger (rechts)", "Stütze (unten)", "Träger (links)"},
       {0, 1, 1},
       {B1, X, B2}},
      {"T-joint variant",
       {2, 0, 0, 0, 2, 0},
       0,
       3,
       9,
       {"Träger (rechts)", "Stütze (unten)", "Träger (links)"},
       {0, 1, 1},
       {B1, C1, B2}},
      {"both sides",
       {2, 0, 0, 0, 0, 0},
       1,
       4,
       12,
       {"Träger (rechts)", "Stütze (unten)", "Träger (links)", "Stütze (oben)"},
       {0, 1, 1, 0},
       {B1, C1, B2, C2}},
      {"right side",
       {0, 0, 0, 0, 0, 0},
       0,
       3,
       9,
       {"Träger", "Stütze (unten)", "Stütze (oben)"},
       {0, 1, 0},
       {B1, C1, C2}},
      {"left side",
       {1, 0, 0, 0, 0, 0},
       0,
       3,
       9,
       {"Träger", "Stütze (unten)", "Stütze (oben)"},
       {1, 1, 0},
       {B2, C1, C2}},
  };
  for (const auto &c : cases) {
    Member_Import_Layout layout;
    Get_Member_Import_Layout(&c.codes, c.further, &layout);
    EXPECT_EQ(layout.Cut_Count, c.cuts) << c.what;
    EXPECT_EQ(layout.Values_Per_Row, c.values) << c.what;
    for (size_t i = 0; i < c.names.size(); i++) {
      ASSERT_NE(layout.Cut_Names[i], nullptr) << c.what;
      EXPECT_EQ(layout.Cut_Names[i], c.names[i]) << c.what << " " << i;
      EXPECT_EQ(layout.Cut_Flags[i], c.flags[i]) << c.what << " " << i;
    }
    for (int i = 0; i < MEMBER_IMPORT_MAX_CUTS; i++)
      EXPECT_EQ(layout.Target[i], size_t(i) < c.targets.size() ? c.targets[i] : X)
          << c.what << " " << i;
  }
}

TEST(MemberImportAxes, FiveDegreesCountAsParallelAndAsNotTwisted) {
  ZekMember_System_Array *systems = nullptr;
  ASSERT_EQ(Resize_ZekMember_System_Array(&systems, 2), 1);
  const double five = 5.0 * 0.017453292519943295, one_seventy_five = 175.0 * 0.017453292519943295;
  Axis_Check_Result r;

  // Exactly 5 degrees, and exactly 175 degrees, pass.
  systems->entries[0].angles[0] = five;
  systems->entries[0].angles[2] = -five;
  systems->entries[1].angles[0] = one_seventy_five;
  systems->entries[1].angles[2] = -3.14159;
  EXPECT_EQ(Check_Member_Axes(systems, 0.1, &r), 0);
  EXPECT_EQ(r.Not_Twisted, 1);
  EXPECT_EQ(r.Parallel, 1);
  EXPECT_EQ(r.In_One_Plane, 1);

  // 5.01 degrees of the second member's first axis and a node 0.11 off the
  // plane fail.
  systems->entries[1].angles[0] = 5.01 * 0.017453292519943295;
  EXPECT_EQ(Check_Member_Axes(systems, -0.11, &r), 2);
  EXPECT_EQ(r.Not_Twisted, 1);
  EXPECT_EQ(r.Parallel, 0);
  EXPECT_EQ(r.In_One_Plane, 0);

  // 90 degrees about the member axis: twisted.
  systems->entries[1].angles[0] = 0.0;
  systems->entries[0].angles[2] = 1.5707963267948966;
  EXPECT_EQ(Check_Member_Axes(systems, 0.0, &r), 1);
  EXPECT_EQ(r.Not_Twisted, 0);
  EXPECT_EQ(r.Parallel, 1);

  // Without members only the distance counts.
  EXPECT_EQ(Check_Member_Axes(nullptr, 0.2, &r), 1);
  EXPECT_EQ(r.Not_Twisted, 1);
  EXPECT_EQ(r.In_One_Plane, 0);
  Free_ZekMember_System_Array(&systems);
}

TEST_F(MemberImportTest, RightSideJointFillsBeamEndOneAndBothColumnEnds) {
  const int index = Build(1, {0, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  // The explanation of three cuts; 0.1 out of the plane (set 2) stays
  // without the spatial warning, which would find the script at its end.
  Run(FIXTURES + "right_joint.res", Ok(345, 230));
  Expect_Rows(index, RIGHT_JOINT_ROWS);
  for (const Forces_Table_Row *row : Rows(index)) {
    EXPECT_EQ(row->Codes.Sides, 0);
    EXPECT_EQ(row->Codes.Equilibrium, 0);
  }
  EXPECT_EQ(Read_File_Bytes(picker_args_), "3\n");
  EXPECT_STREQ(ZekGetMessageLog(), "");

  // The log: member, check points of the cuts that have one, the time of
  // the import and 22 dashes.
  const std::string log = Log();
  const std::string head = "Zek-Export-Bauteil: Rahmen Achse B (letzte Aktion: neu berechnet)\n"
                           "Kontrollpunkte:\n"
                           "Träger: Knoten 2, x = 0,00 m\n"
                           "Stütze (unten): Knoten 2, x = 4,00 m\n";
  ASSERT_GE(log.size(), head.size());
  EXPECT_EQ(log.substr(0, head.size()), head);
  EXPECT_TRUE(std::regex_match(log.substr(head.size()),
                               std::regex("Import erfolgreich: [0-3][0-9]\\.[01][0-9]\\.[0-9]{2} "
                                          "[0-2][0-9]:[0-5][0-9]\n-{22}\n")))
      << log;

  // The take-over stores kN and kNm as N and Nmm.
  Take_Over_Load_Table(&table);
  ASSERT_EQ(table.Count, 3);
  EXPECT_EQ(std::string(table.Node[0].Name), "Import Lk 1" + std::string(29, ' '));
  EXPECT_DOUBLE_EQ(table.Node[0].Values[LOAD_M_B1], -200e6);
  EXPECT_DOUBLE_EQ(table.Node[1].Values[LOAD_N_C1], -300e3);
  EXPECT_DOUBLE_EQ(table.Node[2].Values[LOAD_V_C2], 4e3);
}

TEST_F(MemberImportTest, LeftSideJointFillsBeamEndTwo) {
  // The beam comes from the left: the node system keeps its axes (a turned
  // one would give the beam -V and -M), its forces go to beam end 2.
  const int index = Build(1, {1, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  Run(FIXTURES + "left_joint.res", Ok(345, 230));
  Expect_Rows(index,
              {
                  {"Import Lk 1", {0, 0, 0, 6, 210.5, -140, -380, -70, -22, -372, 64, -16}},
                  {"Import Lk 2", {0, 0, 0, -3.5, 130.25, -90, -260, -52, 14.5, -255, 36.75, -9}},
              });
  for (const Forces_Table_Row *row : Rows(index)) EXPECT_EQ(row->Codes.Sides, 1);
}

TEST_F(MemberImportTest, CutAxesTableTakesTheColumnUpperEndAsVNM) {
  table.Reference_Kind = LOAD_KIND_CUT_STATICS;
  const int index = Build(4, {0, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  Run(FIXTURES + "right_joint.res", Ok(345, 230));
  std::vector<Expected_Row> rows = RIGHT_JOINT_ROWS;
  for (Expected_Row &row : rows) {
    const double n = row.values[9], m = row.values[10], v = row.values[11];
    row.values[9] = v;
    row.values[10] = n;
    row.values[11] = m;
  }
  Expect_Rows(index, rows);
  // The table shows N, M, V again after the take-over.
  Take_Over_Load_Table(&table);
  EXPECT_DOUBLE_EQ(table.Cut_Axes[0].Values[LOAD_N_C2], -400e3);
  EXPECT_DOUBLE_EQ(table.Cut_Axes[0].Values[LOAD_M_C2], -75e6);
  EXPECT_DOUBLE_EQ(table.Cut_Axes[0].Values[LOAD_V_C2], 20e3);
}

TEST_F(MemberImportTest, EquilibriumDropsTheColumnCut) {
  // A T-joint whose column forces come from equilibrium: right beam, column
  // below, left beam; the column's forces are not taken.
  const int index = Build(1, {0, 0, 0, 1, 0});
  ASSERT_GE(index, 0);
  Run(FIXTURES + "t_joint.res", Ok(345, 230));
  Expect_Rows(index, {
                         {"Import Lk 1", {-5, -180.5, 120, 4, 160.25, -110, 0, 0, 0, 0, 0, 0}},
                         {"Import Lk 2", {0, -95, 70, 0, 88, -65.5, 0, 0, 0, 0, 0, 0}},
                         {"Import Lk 3", {2.5, -41, 33, -2.5, 39.75, -30, 0, 0, 0, 0, 0, 0}},
                     });
  // The log names the cuts as the picker got them.
  EXPECT_NE(Log().find("Träger (links): Knoten 2, x = 6,00 m\n"), std::string::npos);
}

TEST_F(MemberImportTest, EmptyRowsAreFilledFirstAndTheRestAppended) {
  // Rows 1 and 2 empty (values below 0.01 kN), row 3 with a value.
  Alloc_Load_Table(&table, 3, LOAD_KIND_NODE);
  std::snprintf(table.Node[1].Name, LOAD_NAME_SIZE, "leer");
  table.Node[1].Values[LOAD_M_C1] = -9.9e3; // -0.0099 kNm
  std::snprintf(table.Node[2].Name, LOAD_NAME_SIZE, "LK 7");
  table.Node[2].Values[LOAD_V_C2] = 10.0; // 0.01 kN
  const int index = Build(1, {0, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  Run(FIXTURES + "right_joint.res", Ok(345, 230));
  const Expected_Row kept = {"LK 7", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.01}};
  Expect_Rows(index, {RIGHT_JOINT_ROWS[0], RIGHT_JOINT_ROWS[1], kept, RIGHT_JOINT_ROWS[2]});
}

TEST_F(MemberImportTest, ForcesOutOfThePlaneWarnOncePerImport) {
  // 0.11 kNm about the beam's z axis in set 2 and 0.11 kN along the lower
  // column's y axis in set 3: one info dialog, and the rows as without them.
  const int index = Build(1, {0, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  const std::string shown = dir_.file("spatial.png");
  Run(FIXTURES + "right_joint_spatial.res", Ok(345, 230) + "png " + shown + "\n" + Close(434, 90));
  EXPECT_TRUE(Exists(shown));
  Expect_Rows(index, RIGHT_JOINT_ROWS);
}

TEST_F(MemberImportTest, TwistedMemberAsksAndTheImportGoesOn) {
  // The beam is turned by 10 degrees about its axis: the geometry warning
  // (one failed check, 80 px high); its forces arrive in the node system,
  // V = 150 cos 10° and M = -200 cos 10°, and 150 sin 10° out of the plane
  // brings the spatial warning as well.
  const int index = Build(1, {0, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  const std::string axes = dir_.file("axes.png"), spatial = dir_.file("spatial.png");
  Run(FIXTURES + "twisted_beam.res", Ok(345, 230) + "png " + axes + "\n" + Close(493, 80) + "png " +
                                         spatial + "\n" + Close(434, 90));
  EXPECT_TRUE(Exists(axes));
  EXPECT_TRUE(Exists(spatial));
  // The beam's own y and z axes are (0, c, s) and (0, -s, c): V = Fy s + Fz c,
  // M = My c - Mz s with the beam's Fy, Fz, My, Mz of each set.
  const double c = std::cos(10.0 * 0.017453292519943295);
  const double s = std::sin(10.0 * 0.017453292519943295);
  const double beam[3][4] = {{0, 150, -200, 0}, {0.1, 95.5, -120.75, 0.1}, {0, 60, -80, 0}};
  std::vector<Expected_Row> rows = RIGHT_JOINT_ROWS;
  for (int r = 0; r < 3; r++) {
    rows[r].values[LOAD_V_B1] = beam[r][0] * s + beam[r][1] * c;
    rows[r].values[LOAD_M_B1] = beam[r][2] * c - beam[r][3] * s;
  }
  // The picker's numbers are single precision.
  const std::vector<Forces_Table_Row *> got = Rows(index);
  ASSERT_EQ(got.size(), 3u);
  for (size_t r = 0; r < got.size(); r++)
    for (int k = 0; k < LOAD_VALUE_COUNT; k++)
      EXPECT_NEAR(got[r]->Values[k], rows[r].values[k], 1e-5) << r << " " << k;
}

TEST_F(MemberImportTest, SpliceTakesNVMOfOneCut) {
  const int index = Build(1, {0, 0, 1, 0, 0});
  ASSERT_GE(index, 0);
  Run(FIXTURES + "splice.res", Ok(355, 130));
  Expect_Rows(index, {
                         {"Import Lk 1", {-35.5, -118.25, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                         {"Import Lk 2", {12, 64, -7.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                     });
  const std::string head = "Zek-Export-Bauteil: Rahmen Achse B (letzte Aktion: neu berechnet)\n"
                           "Kontrollpunkt: Stoss x = 3,50 m\n"
                           "Import erfolgreich: ";
  EXPECT_EQ(Log().substr(0, head.size()), head);
}

TEST_F(MemberImportTest, CancelOrNoMemberLeavesTableAndPickersAlone) {
  std::snprintf(table.Node[0].Name, LOAD_NAME_SIZE, "LK 1");
  const int index = Build(1, {0, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  Run(FIXTURES + "right_joint.res", Close(345, 230));
  EXPECT_FALSE(Exists(picker_args_));
  EXPECT_FALSE(Exists(dir_.file("POS1_01.EXP")));
  Expect_Rows(index, {{"LK 1", {0}}});

  // The member picker gives nothing: the log is opened and closed empty.
  {
    Scoped_Env nothing("FAKE_PARTLIX_RESULT", "-");
    Run(FIXTURES + "right_joint.res", Ok(345, 230));
  }
  EXPECT_TRUE(Exists(picker_args_));
  EXPECT_EQ(Log(), "");
  Expect_Rows(index, {{"LK 1", {0}}});

  // The cut-normal table takes no imported rows: nothing is asked or picked.
  unlink(picker_args_.c_str());
  Take_Over_Load_Table(&table);
  Clear_Scrollable_View_Area(area);
  Create_Forces_Table_Cut_Normal(&table, 0, 0, 0, 0, 0, 0, area, PAGE_X, PAGE_Y);
  ASSERT_GE(Select_Forces_Table_Cut_Normal(), 0);
  Finish_Scrollable_View_Area(area);
  Run(FIXTURES + "right_joint.res", "");
  EXPECT_FALSE(Exists(picker_args_));
}

TEST_F(MemberImportTest, FullTableStopsAtTheRowLimitWithANotice) {
  // 9999 rows with values: the first combination becomes row 10000, the
  // other two are refused with the notice.
  Alloc_Load_Table(&table, FORCES_TABLE_MAX_ROWS - 1, LOAD_KIND_NODE);
  for (int i = 0; i < table.Count; i++) table.Node[i].Values[LOAD_N_B1] = 1e3;
  const int index = Build(1, {0, 0, 0, 0, 0});
  ASSERT_GE(index, 0);
  Run(FIXTURES + "right_joint.res", Ok(345, 230));
  const std::vector<Forces_Table_Row *> rows = Rows(index);
  ASSERT_EQ(rows.size(), size_t(FORCES_TABLE_MAX_ROWS));
  EXPECT_EQ(std::string(rows.back()->Name).substr(0, 12), "Import Lk 1 ");
  EXPECT_STREQ(ZekGetMessageLog(),
               "Die Tabelle fasst höchstens 10000 Lastkombinationen:\n"
               "von 3 importierten Kombinationen wurden 1 übernommen, die übrigen nicht.");
}

TEST_F(MemberImportTest, MoreSetsThanRowsNeverOverrunTheBuffers) {
  // 10002 sets of a splice's single cut: 10000 rows, the notice for the rest.
  std::string sets = "V:3\n10002 3\n";
  for (int s = 1; s <= 10002; s++)
    sets += std::to_string(s) + " 2 -3 " + std::to_string(s) + " 0 \xAE\xAF \xAE\xAF\n";
  const std::string result = dir_.file("many.res");
  ASSERT_TRUE(Write_File_Bytes(result, sets));
  const int index = Build(1, {0, 0, 1, 0, 0});
  ASSERT_GE(index, 0);
  Run(result, Ok(355, 130));
  const std::vector<Forces_Table_Row *> rows = Rows(index);
  ASSERT_EQ(rows.size(), size_t(FORCES_TABLE_MAX_ROWS));
  EXPECT_EQ(std::string(rows.back()->Name).substr(0, 16), "Import Lk 10000 ");
  EXPECT_DOUBLE_EQ(rows.back()->Values[LOAD_N_B1], 10000.0);
  EXPECT_DOUBLE_EQ(rows.back()->Values[LOAD_M_B1], -3.0);
  EXPECT_DOUBLE_EQ(rows.back()->Values[LOAD_V_B1], 2.0);
  EXPECT_STREQ(ZekGetMessageLog(),
               "Die Tabelle fasst höchstens 10000 Lastkombinationen:\n"
               "von 10002 importierten Kombinationen wurden 10000 übernommen, die übrigen nicht.");
}

// The dialogs' texts, top to bottom, with their fonts.
class MemberImportDialogTest : public MemberImportTest {
protected:
  struct Text {
    int y;
    std::string text;
    bool emphasised;
  };
  std::vector<Text> Texts() const {
    std::vector<Text> texts;
    for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it;
         it = it->next)
      if (it->kind == SVI_TEXT) texts.push_back({it->y1, it->text, it->x2 == SVA_STYLE_BOLD});
    return texts;
  }
  void Begin() { Clear_Scrollable_View_Area(area); }
};

TEST_F(MemberImportDialogTest, ExplanationOfARightSideJoint) {
  ASSERT_GE(Build(1, {0, 0, 0, 0, 0}), 0);
  Begin();
  Import_Info info = {3, 9, 10000};
  int y = 20;
  Draw_Member_Import_Info(area, 20, &y, &info);
  const std::vector<Text> texts = Texts();
  const std::vector<Text> expected = {
      {20, "Zur eindeutigen Beschreibung des Anschlusses", false},
      {38, "sind drei Schnitte festzulegen", false},
      {56, "(Träger, Stütze unten/oben).", false},
      {79, "Im exportierenden Kelvo-Programm müssen also", false},
      {97, "3 zugehörige Schnitte definiert sein,", true},
      {115, "um den vorliegenden Anschluss zu beschreiben.", false},
      {138, "Diese sind im Folgenden anzugeben, damit", false},
      {156, "Schnittgrößenimport und -transformation", false},
      {174, "korrekt durchgeführt werden können.", false},
      {197, "Es können maximal 10000 Lastkombinationen", false},
      {215, "mit je 9 Werten in die Tabelle übernommen werden.", true},
  };
  ASSERT_EQ(texts.size(), expected.size());
  for (size_t i = 0; i < texts.size(); i++) {
    EXPECT_EQ(texts[i].y, expected[i].y) << i;
    EXPECT_EQ(texts[i].text, expected[i].text) << i;
    EXPECT_EQ(texts[i].emphasised, expected[i].emphasised) << i;
  }
  EXPECT_EQ(y, 215);

  // Nothing without cuts.
  Begin();
  info.Cut_Count = 0;
  Draw_Member_Import_Info(area, 20, &y, &info);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(MemberImportDialogTest, ExplanationByLayout) {
  const struct {
    const char *what;
    Codes codes;
    int further;
    Import_Info info;
    int last_y; // within the dialog's height for the layout
    std::vector<std::string> lines;
  } cases[] = {
      {"splice",
       {0, 0, 1, 0, 0},
       0,
       {1, 3, 10000},
       120,
       {"Im exportierenden Kelvo-Programm muss mindestens", "ein Schnitt festgelegt sein.",
        "Es können maximal 10000 Lastkombinationen",
        "mit je 3 Werten in die Tabelle übernommen werden.",
        "Es werden nur diejenigen Schnittgrößen importiert,",
        "die auf die starke Achse bezogen sind."}},
      {"frame corner with cantilever",
       {0, 1, 0, 0, 0},
       1,
       {3, 5, 10000},
       274,
       {"Zur eindeutigen Beschreibung des Anschlusses",
        "sind zwei Schnitte (Träger, Stütze) festzulegen.",
        "Um die Schnittgrößentabelle vollständig zu füllen,",
        "ist ein weiterer Schnitt im Träger auf der",
        "anderen Seite des Anschlussknotens erforderlich.", "Aktuell werden 3 Schnitte erwartet.",
        "Im exportierenden Kelvo-Programm müssen also", "3 zugehörige Schnitte definiert sein,",
        "um den vorliegenden Anschluss zu beschreiben.", "Diese sind im Folgenden anzugeben, damit",
        "Schnittgrößenimport und -transformation", "korrekt durchgeführt werden können.",
        "Es können maximal 10000 Lastkombinationen",
        "mit je 5 Werten in die Tabelle übernommen werden."}},
      {"both sides",
       {2, 0, 0, 0, 0},
       0,
       {4, 12, 10000},
       215,
       {"Zur eindeutigen Beschreibung des Anschlusses", "sind vier Schnitte festzulegen",
        "(Träger rechts/links, Stütze unten/oben).", "Im exportierenden Kelvo-Programm müssen also",
        "4 zugehörige Schnitte definiert sein,", "um den vorliegenden Anschluss zu beschreiben.",
        "Diese sind im Folgenden anzugeben, damit", "Schnittgrößenimport und -transformation",
        "korrekt durchgeführt werden können.", "Es können maximal 10000 Lastkombinationen",
        "mit je 12 Werten in die Tabelle übernommen werden."}},
      {"T-joint, both sides",
       {2, 0, 0, 0, 1},
       0,
       {3, 9, 10000},
       215,
       {"Zur eindeutigen Beschreibung des Anschlusses", "sind drei Schnitte festzulegen",
        "(Träger rechts/links, Stütze unten).", "Im exportierenden Kelvo-Programm müssen also",
        "3 zugehörige Schnitte definiert sein,", "um den vorliegenden Anschluss zu beschreiben.",
        "Diese sind im Folgenden anzugeben, damit", "Schnittgrößenimport und -transformation",
        "korrekt durchgeführt werden können.", "Es können maximal 10000 Lastkombinationen",
        "mit je 9 Werten in die Tabelle übernommen werden."}},
  };
  for (const auto &c : cases) {
    Set_Further_Cut_Flag(c.further);
    ASSERT_GE(Build(1, c.codes), 0) << c.what;
    Begin();
    Import_Info info = c.info;
    int y = 20;
    Draw_Member_Import_Info(area, 20, &y, &info);
    std::vector<std::string> lines;
    for (const Text &t : Texts()) lines.push_back(t.text);
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(y, c.last_y) << c.what;
    Take_Over_Load_Table(&table);
  }
}

TEST_F(MemberImportDialogTest, GeometryAndSpatialWarnings) {
  Begin();
  Axis_Check_Result result = {0, 0, 1}; // twisted and not parallel
  int y = 20;
  Draw_Axis_Check_Info(area, 20, &y, &result);
  std::vector<Text> texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden "
                           "Programm.");
  EXPECT_TRUE(texts[0].emphasised);
  EXPECT_EQ(texts[1].y, 42);
  EXPECT_EQ(texts[1].text, "Die Systemachsen sind zueinander verdreht.");
  EXPECT_EQ(texts[2].y, 60);
  EXPECT_EQ(texts[2].text, "Die Systemachsen sind nicht parallel.");
  EXPECT_EQ(texts[3].y, 78);
  EXPECT_EQ(texts[3].text,
            "Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann.");
  EXPECT_EQ(y, 100);

  // Without a result nothing is drawn.
  Begin();
  Draw_Axis_Check_Info(area, 20, &y, nullptr);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(y, 100);

  Begin();
  y = 20;
  Draw_Spatial_Import_Info(area, 20, &y, nullptr);
  texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  const int ys[4] = {20, 38, 56, 78};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(texts[i].y, ys[i]) << i;
    EXPECT_EQ(texts[i].emphasised, i == 3) << i;
  }
  EXPECT_EQ(texts[0].text, "Es werden Schnittgrößen aus einem räumlichen System importiert.");
  EXPECT_EQ(texts[3].text, "Nicht verwertbare Schnittgrößen werden ignoriert !");
  EXPECT_EQ(y, 100);
}

} // namespace
