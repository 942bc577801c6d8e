// The position's files in interactive runs of trelix on the headless back
// end: scenex started beside a copy of the program, a save that the folder
// refuses, a data file that cannot be read, the list of unsaved edits at an
// end without saving.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/files/position_fixture.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "zeklib/zekmode.h"

namespace {

using namespace main_window_layout;
using position_fixture::Examples;
using position_fixture::Exists;
using trelix_process::Env_Dir;
using trelix_process::Run_Result;
using trelix_process::Run_Trelix;

size_t Count_Of(const std::string &text, const std::string &part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
  return count;
}

bool Copy_Program(const std::string &from, const std::string &to) {
  return Write_File_Bytes(to, Read_File_Bytes(from)) && chmod(to.c_str(), 0755) == 0;
}

// A copy of POS1 of the examples in a private folder, run interactively
// with an event script (no locale: the terminal gets the ASCII forms).
class SessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    data_ = Read_File_Bytes(Examples + "POS1_01.INP");
    ASSERT_FALSE(data_.empty());
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), data_));
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
  }
  Run_Result Run(const std::string &script, bool bound_by_modes = false,
                 const std::string &program = trelix_process::Trelix_Bin) {
    Write_File_Bytes(io_.file("script.txt"), script);
    std::vector<std::string> env = {
        "EXEC=" + Env_Dir + "/EXEC",     "DATA=" + Env_Dir + "/DATA",
        "DRAM=" + Env_Dir + "/DRAM",     "TEMP=" + temp_.path(),
        "ZEK_APPLICATION_NUMBER=153",    "ZEK_EVENT_SCRIPT=" + io_.file("script.txt"),
        "FAKE_SCENEX_LOG=" + log_.path()};
    return Run_Trelix({"POS1", "0", "1", "1"}, env, work_.path(), bound_by_modes, program);
  }
  std::string File(const char *suffix) const { return work_.file(std::string("POS1") + suffix); }

  std::string data_;
  Temp_Dir work_, temp_, io_, log_;
};

// The example with the switch "Bildschirmgrafik im separaten Fenster
// anzeigen" as given, saved by the program's own functions.
std::string Example_With_Viewer_Switch(int on) {
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env dram("DRAM", (Env_Dir + "/DRAM").c_str());
  const int refresh = Refresh_Mode;
  Refresh_Mode = 1;
  Joint_Model *model = new Joint_Model{};
  Init_Joint_Model(model);
  Temp_Dir folder;
  std::string bytes;
  FILE *file = fopen((Examples + "POS1_01.INP").c_str(), "r");
  EXPECT_NE(file, nullptr);
  if (file) {
    EXPECT_EQ(Read_Joint_Data(file, model), JOINT_READ_OK);
    Read_ACTIV_NADNAME(file);
    fclose(file);
    model->Show_Graphics = on;
    EXPECT_EQ(Save_Joint_Data_File(folder.file("x.INP").c_str(), model, 1), 0);
    bytes = Read_File_Bytes(folder.file("x.INP"));
  }
  Free_Joint_Model(model);
  delete model;
  Refresh_Mode = refresh;
  return bytes;
}

// scenex_153 beside a copy of trelix is started once at the start with the
// data file and the title as one argument; the file holds the joint without
// the annex tail, or " 9999" with the switch off (on which scenex ends).
// A scenex still running at the end is handed " 9999" too. Nothing of the
// handover stays behind.
TEST_F(SessionTest, ScenexBesideTheProgramGetsTheJointAtTheStart) {
  Temp_Dir programs;
  const std::string trelix = programs.file("trelix");
  ASSERT_TRUE(Copy_Program(trelix_process::Trelix_Bin, trelix));
  ASSERT_TRUE(
      Copy_Program(std::string(TRELIX_BIN_DIR) + "/fake_scenex", programs.file("scenex_153")));
  for (int on : {1, 0}) {
    SCOPED_TRACE(on ? "switch on" : "switch off");
    const std::string data = Example_With_Viewer_Switch(on);
    const size_t tail = data.rfind("\n\nACTIV_NADNAME\n");
    ASSERT_NE(tail, std::string::npos);
    ASSERT_TRUE(Write_File_Bytes(File("_01.INP"), data));
    for (const std::string &name : Folder_Entries(log_.path())) remove(log_.file(name).c_str());

    const Run_Result r = Run("", false, trelix);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<std::string> starts;
    for (const std::string &name : Folder_Entries(log_.path()))
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".args") == 0)
        starts.push_back(name.substr(0, name.size() - 5));
    ASSERT_EQ(starts.size(), 1u);
    const std::string record = log_.file(starts[0]);
    // The data file is the session's own: base_NN.<trelix's process id>.tmp.
    const std::string args = Read_File_Bytes(record + ".args");
    const std::string program = programs.file("scenex_153") + "\nPOS1_01.";
    const std::string title = ".tmp\nPosition~1:~Trägeranschluss~Achse~B\n";
    ASSERT_GT(args.size(), program.size() + title.size()) << args;
    EXPECT_EQ(args.substr(0, program.size()), program);
    EXPECT_EQ(args.substr(args.size() - title.size()), title);
    const std::string pid = args.substr(program.size(), args.size() - program.size() - title.size());
    EXPECT_EQ(pid.find_first_not_of("0123456789"), std::string::npos) << args;
    // scenex reads the file at once; one that shows the joint gets the end
    // of the editing as its next file.
    for (int i = 0; i < 1000 && !Exists(record + ".end"); i++) usleep(10 * 1000);
    EXPECT_EQ(Read_File_Bytes(record + ".1"), on ? data.substr(0, tail) : " 9999\n");
    EXPECT_EQ(Read_File_Bytes(record + ".2"), on ? " 9999\n" : "");
    EXPECT_FALSE(Exists(record + ".3"));
    EXPECT_EQ(Read_File_Bytes(record + ".end"), "9999");
    EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
    EXPECT_EQ(Read_File_Bytes(File("_01.INP")), data);
  }
}

// In a folder that takes no new file "sichern" and "speichern und beenden"
// say so and go back to editing; the close box ends the run (exit 0), and
// the data file is byte for byte as it was.
TEST_F(SessionTest, SaveThatTheFolderRefusesStaysInTheLoop) {
  ASSERT_EQ(chmod(work_.path().c_str(), 0555), 0);
  const Run_Result r = Run(Command(TOOLBAR_SAVE) + End_And_Save(), true);
  ASSERT_EQ(chmod(work_.path().c_str(), 0700), 0);
  if (r.exit_code == 125) GTEST_SKIP() << "the rights to override file modes cannot be dropped";
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(Count_Of(r.err, "[Schreibfehler]\nDie Daten koennen nicht gespeichert werden!\n"
                            "Die Datei POS1_01.INP bleibt unveraendert.\n"),
            2u)
      << r.err;
  EXPECT_FALSE(Contains(r.err, "gesichert")) << r.err;
  EXPECT_EQ(Read_File_Bytes(File("_01.INP")), data_);
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
}

// A data file that cannot be read is kept as POS1_01.INP.bak before the
// box; "speichern und beenden" then saves the defaults and the copy stays.
TEST_F(SessionTest, UnreadableDataFileIsKeptBeforeTheDefaultsAreSaved) {
  std::string newer = data_;
  ASSERT_EQ(newer.compare(0, 4, " 20\n"), 0);
  newer.replace(0, 3, " 21");
  ASSERT_TRUE(Write_File_Bytes(File("_01.INP"), newer));
  const Run_Result r = Run(End_And_Save());
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_TRUE(Contains(r.err, "[Lesefehler]\nDie Daten koennen nicht gelesen werden!\n"
                              "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n"
                              "Die Datei ist als POS1_01.INP.bak gesichert.\n"))
      << r.err;
  EXPECT_EQ(Read_File_Bytes(File("_01.INP.bak")), newer);
  const std::string saved = Read_File_Bytes(File("_01.INP"));
  EXPECT_EQ(saved.compare(0, 4, " 20\n"), 0);
  EXPECT_NE(saved, newer);
  for (const std::string &name : Folder_Entries(work_.path())) EXPECT_NE(name[0], '.') << name;
}

// With a folder at POS1_01.INP.bak the unreadable file cannot be kept: the
// box says so, "speichern und beenden" then refuses to save over the file
// and says why, and the editing goes on until "beenden ohne zu speichern"
// (exit 0). The data file is byte for byte as it was.
TEST_F(SessionTest, UnreadableDataFileThatCannotBeKeptIsNotSavedOver) {
  std::string newer = data_;
  newer.replace(0, 3, " 21");
  ASSERT_TRUE(Write_File_Bytes(File("_01.INP"), newer));
  ASSERT_EQ(mkdir(File("_01.INP.bak").c_str(), 0700), 0);
  Temp_Dir programs;
  ASSERT_TRUE(Copy_Program(trelix_process::Trelix_Bin, programs.file("trelix")));
  const Run_Result r = Run(End_And_Save() + End_Without_Saving(), false, programs.file("trelix"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(Contains(r.err, "[Lesefehler]\nDie Daten koennen nicht gelesen werden!\n"
                              "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n"
                              "Die Datei kann nicht als POS1_01.INP.bak gesichert werden;\n"
                              "sie wird erst ueberschrieben, wenn die Kopie gelingt.\n"))
      << r.err;
  EXPECT_TRUE(Contains(r.err, "[Schreibfehler]\nDie Daten koennen nicht gespeichert werden!\n"
                              "Die Datei POS1_01.INP bleibt unveraendert,\n"
                              "bis sie als POS1_01.INP.bak gesichert werden kann.\n"))
      << r.err;
  EXPECT_EQ(Read_File_Bytes(File("_01.INP")), newer);
  EXPECT_EQ(Folder_Entries(work_.path()),
            (std::set<std::string>{"POS1_01.INP", "POS1_01.INP.bak", "POS1_01.TXT"}));
}

// A new position (no data file) opens in every product mode with the
// defaults of a new joint of that mode: the first pages come without a box
// but the one that tells, once, of the missing scenex (the program is a copy
// without scenex beside it) where a new joint has the graphic on, then the
// confirmation of "sichern"; the saved file reads back as that joint, in
// the program at the end without saving and here.
TEST(NewPositionTest, OpensWithTheDefaultsOfANewJointOfTheMode) {
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env dram("DRAM", (Env_Dir + "/DRAM").c_str());
  const int refresh = Refresh_Mode, approvals = Thermal_Layer_Approvals;
  Temp_Dir programs;
  const std::string trelix = programs.file("trelix");
  ASSERT_TRUE(Copy_Program(trelix_process::Trelix_Bin, trelix));
  Refresh_Mode = 1;
  for (int application : {153, 154, 161, 165}) {
    SCOPED_TRACE(application);
    Temp_Dir work, temp, io;
    // The first two pages after the settings: column and connection, or
    // connection and internal forces.
    const std::string script = Click(Tab(1)) + "png " + io.file("first.png") + "\n" +
                               Click(Tab(2)) + Command(TOOLBAR_SAVE) + End_Without_Saving();
    ASSERT_TRUE(Write_File_Bytes(io.file("script.txt"), script));
    const Run_Result r = Run_Trelix({"NEU", "0", "1", "1"},
                                    {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                     "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path(),
                                     "ZEK_APPLICATION_NUMBER=" + std::to_string(application),
                                     "ZEK_EVENT_SCRIPT=" + io.file("script.txt")},
                                    work.path(), false, trelix);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_FALSE(Contains(r.err, "Profiltyp")) << r.err;
    EXPECT_FALSE(Contains(r.err, "Lesefehler")) << r.err;
    EXPECT_TRUE(Exists(io.file("first.png")));

    Scoped_Env mode("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str());
    Set_Thermal_Layer_Approvals(application);
    Joint_Model *saved = new Joint_Model{}, *fresh = new Joint_Model{};
    Reset_Joint_Model(fresh);
    const std::string viewer_box =
        fresh->Show_Graphics ? trelix_process::Viewer_Missing_Box(application) : "";
    EXPECT_EQ(r.err.compare(0, viewer_box.size() + 43,
                            viewer_box + "Der aktuelle Datenzustand wurde gesichert.\n"),
              0)
        << r.err;
    EXPECT_EQ(Count_Of(r.err, "[Bildschirmgrafik]"), fresh->Show_Graphics ? 1u : 0u) << r.err;
    FILE *file = fopen(work.file("NEU_01.INP").c_str(), "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Read_Joint_Data(file, saved), JOINT_READ_OK);
    fclose(file);
    const Joint_Geometry_Block &g = saved->Geometry, &new_g = fresh->Geometry;
    const Connection_Side &right = g.Right_Side(), &new_right = new_g.Right_Side();
    EXPECT_EQ(g.Configuration, new_g.Configuration);
    EXPECT_EQ(right.Connection_Kind, new_right.Connection_Kind);
    EXPECT_GT(right.Beam.h, 0.0);
    const double mm = 1e-6;
    EXPECT_NEAR(right.Beam.h, new_right.Beam.h, mm);
    EXPECT_NEAR(right.Beam.t_fo, new_right.Beam.t_fo, mm);
    EXPECT_NEAR(g.Column.Profile.h, new_g.Column.Profile.h, mm);
    EXPECT_GT(right.Weld_Web.a, 0.0);
    EXPECT_NEAR(right.Weld_Web.a, new_right.Weld_Web.a, mm);
    Free_Joint_Model(saved);
    Free_Joint_Model(fresh);
    delete saved;
    delete fresh;
  }
  Thermal_Layer_Approvals = approvals;
  Refresh_Mode = refresh;
}

// "Druckeinstellung" with "Erläuterungsskizzen" off and "Vorschau" write a
// list of that unsaved edit; an end without saving, by the end dialog or by
// the close box, leaves the list of the data file instead: the one a
// refresh makes, with its component sketches.
TEST_F(SessionTest, ListOfUnsavedEditsIsRebuiltAtAnEndWithoutSaving) {
  using main_window_run::Component_Sketches;
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  Scoped_Env dram("DRAM", (Env_Dir + "/DRAM").c_str());
  const Output_Properties props = main_window_run::Output_Properties_Of(Examples + "POS1_01.INP");
  ASSERT_EQ(props.explanatory_sketches, 1);
  const Point sketches = main_window_run::Print_Dialog_Label(props, "Erläuterungsskizzen");
  ASSERT_GT(sketches.x, 0);
  // The preview right after the dialog, and the close box right after it.
  const std::string edit_and_preview = Command(TOOLBAR_PRINT_SETTINGS) + Click(sketches) +
                                       Click(main_window_run::Print_Dialog_Ok()) +
                                       Command(TOOLBAR_PREVIEW);

  // The list of the data file, as a refresh makes it.
  Temp_Dir refresh_temp;
  const Run_Result refresh =
      Run_Trelix({"POS1", "0", "1", "1", "-refresh"},
                 {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                  "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + refresh_temp.path()},
                 work_.path());
  ASSERT_EQ(refresh.exit_code, 1);
  const std::string saved_list = Read_File_Bytes(File("_01.OLI"));
  ASSERT_GT(Component_Sketches(saved_list), 0u);

  const struct {
    const char *name;
    std::string end;
  } cases[] = {
      {"end dialog", End_Without_Saving()},
      {"close box", "close\nanswer yes\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result r = Run(edit_and_preview + c.end);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The preview showed the list of the edit.
    EXPECT_TRUE(Contains(r.err, "Die Ausgabeliste liegt in\n")) << r.err;
    const std::string list = Read_File_Bytes(File("_01.OLI"));
    EXPECT_TRUE(list == saved_list) << "not the list of the data file";
    EXPECT_EQ(Read_File_Bytes(File("_01.INP")), data_);
  }
}

// Two instances on one position share the import log's backup. Both end
// without saving, the first after the second has started: the first puts
// the backup back, the second finds none and leaves the log, which holds
// what it held at the start of both. Copies of the program without scenex.
TEST_F(SessionTest, TwoInstancesEndingWithoutSavingKeepTheImportLog) {
  const std::string log = "Schnittgrößenimport aus Kastry²\nPosition 7, Stab 12\n";
  ASSERT_TRUE(Write_File_Bytes(File("_01.EXP"), log));
  Temp_Dir programs;
  ASSERT_TRUE(Copy_Program(trelix_process::Trelix_Bin, programs.file("trelix")));
  xvfb::Child_Process instances[2];
  for (int k = 0; k < 2; k++) {
    const std::string name = std::to_string(k);
    ASSERT_TRUE(Write_File_Bytes(io_.file("script" + name),
                                 "png " + io_.file("ready" + name) + "\nwait-file " +
                                     io_.file("go" + name) + " 60\n" + End_Without_Saving()));
    std::vector<std::string> env = {
        "EXEC=" + Env_Dir + "/EXEC",  "DATA=" + Env_Dir + "/DATA",
        "DRAM=" + Env_Dir + "/DRAM",  "TEMP=" + temp_.path(),
        "ZEK_APPLICATION_NUMBER=153", "ZEK_EVENT_SCRIPT=" + io_.file("script" + name)};
    for (char **e = environ; *e; ++e)
      if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "LSAN_", 5))
        env.push_back(*e);
    ASSERT_EQ(xvfb::Spawn(instances[k], {programs.file("trelix"), "POS1", "0", "1", "1"}, env,
                          io_.file("log" + name), work_.path()),
              0);
    ASSERT_TRUE(xvfb::Wait_Until([&] { return Exists(io_.file("ready" + name)); }, 60000))
        << Read_File_Bytes(io_.file("log" + name));
  }
  for (int k = 0; k < 2; k++) {
    const std::string name = std::to_string(k);
    ASSERT_TRUE(Write_File_Bytes(io_.file("go" + name), ""));
    ASSERT_TRUE(xvfb::Wait_Until([&] { return !instances[k].Running(); }, 120000));
    EXPECT_TRUE(WIFEXITED(instances[k].status) && WEXITSTATUS(instances[k].status) == 0)
        << Read_File_Bytes(io_.file("log" + name));
    EXPECT_EQ(Read_File_Bytes(File("_01.EXP")), log) << "after instance " << k;
  }
  EXPECT_EQ(Folder_Entries(work_.path()),
            (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT", "POS1_01.EXP"}));
}

// "speichern und beenden" over a data file that another program changed
// while the session ran: the question comes, "Nein" saves the state beside
// it as POS1_01.INP.1 and ends with 1; the other program's file stays as it
// left it, and no list is built for a data file that does not hold the
// state. Nothing is lost either way.
TEST_F(SessionTest, EndAndSaveOverAFileChangedMeanwhileSavesBesideIt) {
  Temp_Dir programs;
  ASSERT_TRUE(Copy_Program(trelix_process::Trelix_Bin, programs.file("trelix")));
  ASSERT_TRUE(Write_File_Bytes(io_.file("script"), "png " + io_.file("ready") + "\nwait-file " +
                                                       io_.file("go") + " 60\n" + End_And_Save() +
                                                       "answer no\n"));
  std::vector<std::string> env = {
      "EXEC=" + Env_Dir + "/EXEC",  "DATA=" + Env_Dir + "/DATA",
      "DRAM=" + Env_Dir + "/DRAM",  "TEMP=" + temp_.path(),
      "ZEK_APPLICATION_NUMBER=153", "ZEK_EVENT_SCRIPT=" + io_.file("script")};
  for (char **e = environ; *e; ++e)
    if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "LSAN_", 5))
      env.push_back(*e);
  xvfb::Child_Process trelix;
  ASSERT_EQ(xvfb::Spawn(trelix, {programs.file("trelix"), "POS1", "0", "1", "1"}, env,
                        io_.file("log"), work_.path()),
            0);
  ASSERT_TRUE(xvfb::Wait_Until([&] { return Exists(io_.file("ready")); }, 60000))
      << Read_File_Bytes(io_.file("log"));
  const std::string other = "Die Position, wie ein anderes Programm sie schrieb\n";
  ASSERT_TRUE(Write_File_Bytes(File("_01.INP"), other));
  ASSERT_TRUE(Write_File_Bytes(io_.file("go"), ""));
  ASSERT_TRUE(xvfb::Wait_Until([&] { return !trelix.Running(); }, 120000));
  const std::string log = Read_File_Bytes(io_.file("log"));
  EXPECT_TRUE(WIFEXITED(trelix.status) && WEXITSTATUS(trelix.status) == 1) << log;
  EXPECT_TRUE(Contains(log, "[Datei geaendert]\nDie Datei POS1_01.INP wurde seit dem letzten "
                            "Lesen oder Sichern\n"))
      << log;
  EXPECT_TRUE(Contains(log, "Der aktuelle Datenzustand wurde als POS1_01.INP.1 gesichert.\n"))
      << log;
  EXPECT_EQ(Read_File_Bytes(File("_01.INP")), other);
  EXPECT_EQ(Read_File_Bytes(File("_01.INP.1")), data_);
  EXPECT_EQ(Folder_Entries(work_.path()),
            (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT", "POS1_01.INP.1"}));
}

} // namespace
