// The interactive run of trelix on the headless back end: the program as a
// child on a copy of a position, driven by an event script through the
// toolbar, the tabs and the dialogs; and in-process, what the tabs compute
// and the load-table kind the loop leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekpx_record.h"
#include "shell/main/main_window.h"
#include "shell/main/startup.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/print_dialog/oliprops_dialog.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/shell/main/window_pixels.h"
#include "zeklib/zekmode.h"

namespace {

using namespace main_window_layout;
using namespace main_window_run;
using trelix_process::Env_Dir;
using trelix_process::Run_Result;
using trelix_process::Run_Trelix;
using window_pixels::Of_Png;
using window_pixels::Pixels;

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";
const std::string Joints = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/";
const std::string Import_Log = "Schnittgrößen importiert aus Pos. 7\n";

size_t Count_Of(const std::string &text, const std::string &part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
  return count;
}

// The lines "help <file> [<topic>]" that the headless help prints, as
// "<file name> <topic>".
std::vector<std::string> Help_Lines(const std::string &err) {
  std::vector<std::string> shown;
  for (const std::string &line : Lines_Of(err)) {
    if (line.compare(0, 5, "help ") != 0) continue;
    const size_t open = line.rfind(" [");
    const std::string path = line.substr(5, open - 5);
    shown.push_back(path.substr(path.rfind('/') + 1) + " " +
                    line.substr(open + 2, line.size() - open - 3));
  }
  return shown;
}

// ---- Saving and ending -----------------------------------------------------

TEST(MainWindowRun, PrintSettingsSaveAndEndWriteTheDataFileAndTheList) {
  Position_Run pos(Examples, "POS1", 153);
  // An import log and the list of the example stand beside the data file.
  const std::string old_list =
      Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/examples/POS1_01.OLI");
  ASSERT_GT(Component_Sketches(old_list), 0u);
  ASSERT_TRUE(Write_File_Bytes(pos.File("_01.EXP"), Import_Log));
  ASSERT_TRUE(Write_File_Bytes(pos.File("_01.OLI"), old_list));

  // The dialog in this process finds its pictures as the program does.
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  const Output_Properties props = Output_Properties_Of(pos.File("_01.INP"));
  ASSERT_EQ(props.explanatory_sketches, 1);
  const Point sketches = Print_Dialog_Label(props, "Erläuterungsskizzen");
  ASSERT_GT(sketches.x, 0);
  const Run_Result r = pos.Run(Command(TOOLBAR_PRINT_SETTINGS) + Click(sketches) +
                               Click(Print_Dialog_Ok()) + Command(TOOLBAR_SAVE) + End_And_Save());
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.err, "Der aktuelle Datenzustand wurde gesichert.\n");
  Expect_Saved_Without_Sketches(pos.Work().path(), pos.Data(), {"POS1_01.EXP"});
  // The import log as it was; TEMP keeps nothing but the empty folder of
  // the window announcements.
  EXPECT_EQ(Read_File_Bytes(pos.File("_01.EXP")), Import_Log);
  EXPECT_EQ(Folder_Entries(pos.Temp().path()), std::set<std::string>{".zekwindows"});
  EXPECT_EQ(Folder_Entries(pos.Temp().path() + "/.zekwindows"), std::set<std::string>{});
}

// Every end without saving ends as "beenden ohne zu speichern" does: after
// an edit and "sichern" the close box, the end of the script and a close
// refused at the script's end give exit code 1 and the list of the saved
// file, byte for byte the one a refresh makes; the edit alone, without
// "sichern", gives 0, and nothing is written.
TEST(MainWindowRun, EveryEndWithoutSavingListsWhatWasSaved) {
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  const Point sketches =
      Print_Dialog_Label(Output_Properties_Of(Examples + "POS1_01.INP"), "Erläuterungsskizzen");
  ASSERT_GT(sketches.x, 0);
  const std::string edit =
      Command(TOOLBAR_PRINT_SETTINGS) + Click(sketches) + Click(Print_Dialog_Ok());
  const struct {
    const char *name;
    std::string script;
    int exit_code;
  } cases[] = {
      {"saved, the close box", edit + Command(TOOLBAR_SAVE) + "close\nanswer yes\n", 1},
      {"saved, the script's end", edit + Command(TOOLBAR_SAVE), 1},
      {"saved, the close refused at the script's end",
       edit + Command(TOOLBAR_SAVE) + "close\nanswer no\n", 1},
      {"not saved, the close box", edit + "close\nanswer yes\n", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Position_Run pos(Examples, "POS1", 153);
    const Run_Result r = pos.Run(c.script);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    if (c.exit_code == 1) {
      Expect_Saved_Without_Sketches(pos.Work().path(), pos.Data(), {});
    } else {
      EXPECT_EQ(Read_File_Bytes(pos.File("_01.INP")), pos.Data());
      EXPECT_EQ(Folder_Entries(pos.Work().path()),
                (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
    }
  }
}

TEST(MainWindowRun, ThreeChoiceEndOfApplication166) {
  const Dialog end = End_Dialog(true);
  // "speichern ohne zu rechnen" goes back to editing: the close box then
  // ends the run with nothing saved or listed.
  {
    Position_Run pos(Examples, "POS1", 166);
    const Run_Result r = pos.Run(Command(TOOLBAR_END) +
                                 Click(end.Label(End_Save_No_Calc_166.x, End_Save_No_Calc_166.y)) +
                                 Click(end.Ok()) + Command(TOOLBAR_HELP) + "close\nanswer yes\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(Help_Lines(r.err), std::vector<std::string>{"ZAVU_153.HLP tlxh_register1"});
    EXPECT_EQ(Read_File_Bytes(pos.File("_01.INP")), pos.Data());
    EXPECT_EQ(Read_File_Bytes(pos.File("_01.OLI")), "");
  }
  // "berechnen und speichern", the preset, saves, lists and ends with 1.
  {
    Position_Run pos(Examples, "POS1", 166);
    const Run_Result r = pos.Run(Command(TOOLBAR_END) + Click(end.Ok()));
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(Read_File_Bytes(pos.File("_01.OLI")).find("Endergebnis"), std::string::npos);
    EXPECT_EQ(Folder_Entries(pos.Work().path()),
              (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT", "POS1_01.OLI", "POS10001.SPF"}));
  }
}

TEST(MainWindowRun, ExitCodesOfTheEndDialogAndTheCloseBox) {
  const Dialog end = End_Dialog(false);
  const std::string help = Command(TOOLBAR_HELP);
  const struct {
    const char *name;
    std::string script;
    int exit_code;
    int helps;   // help lines: the loop went on after a cancel or a "no"
    bool listed; // a list was built
  } cases[] = {
      {"without saving", End_Without_Saving(), 0, 0, false},
      {"saved, then without saving", Command(TOOLBAR_SAVE) + End_Without_Saving(), 1, 0, true},
      {"cancel, then without saving",
       Command(TOOLBAR_END) + Click(end.Cancel()) + help + End_Without_Saving(), 0, 1, false},
      {"close box: no, then yes", "close\nanswer no\n" + help + "close\nanswer yes\n", 0, 1, false},
      {"saved, then the close box", Command(TOOLBAR_SAVE) + "close\nanswer yes\n", 1, 0, true},
  };
  for (const auto &c : cases) {
    Position_Run pos(Examples, "POS1", 153);
    ASSERT_TRUE(Write_File_Bytes(pos.File("_01.EXP"), Import_Log));
    const Run_Result r = pos.Run(c.script);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.name << "\n" << r.err;
    EXPECT_EQ(Help_Lines(r.err).size(), size_t(c.helps)) << c.name;
    // Nothing was edited: the data file keeps its bytes, saved or not.
    EXPECT_EQ(Read_File_Bytes(pos.File("_01.INP")), pos.Data()) << c.name;
    EXPECT_EQ(!Read_File_Bytes(pos.File("_01.OLI")).empty(), c.listed) << c.name;
    // "sichern" ran where the script clicked it, also right before a close.
    EXPECT_EQ(r.err.find("Der aktuelle Datenzustand wurde gesichert.") != std::string::npos,
              c.script.find(Command(TOOLBAR_SAVE)) != std::string::npos)
        << c.name << "\n"
        << r.err;
    // The import log as it was, its backup and scenex's file gone.
    EXPECT_EQ(Read_File_Bytes(pos.File("_01.EXP")), Import_Log) << c.name;
    EXPECT_FALSE(access(pos.File("_01_TMP.EXP").c_str(), F_OK) == 0) << c.name;
    EXPECT_FALSE(access(pos.File("_01.tmp").c_str(), F_OK) == 0) << c.name;
  }
}

// ---- A window of another size ------------------------------------------------

// The main window shrunk and enlarged (the script's "resize", as a user
// drags the border): the sheet is laid out anew at each size, the page's
// items stay where they are on the page, and "sichern" and "Ende" act where
// the toolbar now stands. A size below the least is held to it: the
// toolbar just beside the last tab (796 x 320 for the six tabs of 153).
TEST(MainWindowRun, AResizedWindowFollowsItsSize) {
  {
    Position_Run pos(Examples, "POS1", 153);
    const Run_Result r =
        pos.Run("png " + pos.Png("start.png") + "\nresize 800 600\npng " + pos.Png("small.png") +
                "\n" + Command(TOOLBAR_SAVE, 800) + End_Without_Saving(800, 600));
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.err, "Der aktuelle Datenzustand wurde gesichert.\n");
    const Pixels start = Of_Png(pos.Png("start.png")), small = Of_Png(pos.Png("small.png"));
    ASSERT_EQ(small.width, 800);
    ASSERT_EQ(small.height, 600);
    window_pixels::Expect_Laid_Out(start, small, "800 x 600");
  }
  {
    Position_Run pos(Examples, "POS1", 153);
    const Run_Result r =
        pos.Run("png " + pos.Png("start.png") + "\nresize 800 600\nresize 1100 800\npng " +
                pos.Png("large.png") + "\nresize 300 200\npng " + pos.Png("least.png") + "\n" +
                End_Without_Saving(796, 320));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "") << "the end dialog ended the run, no close question";
    const Pixels start = Of_Png(pos.Png("start.png")), large = Of_Png(pos.Png("large.png"));
    const Pixels least = Of_Png(pos.Png("least.png"));
    ASSERT_EQ(large.width, 1100);
    ASSERT_EQ(large.height, 800);
    window_pixels::Expect_Laid_Out(start, large, "1100 x 800");
    // Beside the page as it was built, the page area is the page's colour.
    std::vector<long> beside = large.Region(1000, 60, 1065, 750);
    EXPECT_EQ(std::count(beside.begin(), beside.end(), 0xFFFBF0), long(beside.size()));
    ASSERT_EQ(least.width, 796);
    ASSERT_EQ(least.height, 320);
    window_pixels::Expect_Laid_Out(start, least, "the least size");
    EXPECT_EQ(Read_File_Bytes(pos.File("_01.INP")), pos.Data());
  }
}

// With DISPLAY naming a display that nobody serves, trelix ends before it
// reads the data file: standard error names the display and the cause, no
// question is asked or answered, and the position's folder and TEMP stay as
// they were (exit code 0: nothing was saved).
TEST(MainWindowRun, ADisplayThatGivesNoWindowEndsTheRunBeforeTheFiles) {
  Temp_Dir work, temp;
  const std::string data = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_TRUE(Write_File_Bytes(work.file("POS1_01.INP"), data));
  ASSERT_TRUE(
      Write_File_Bytes(work.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
  const std::string display = xvfb::Unserved_Display();
  const Run_Result r =
      Run_Trelix({"POS1", "0", "1", "1"},
                 {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                  "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path(), "DISPLAY=" + display},
                 work.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "trelix: no window can be opened: the X display \"" + display +
                       "\" cannot be opened (no X server answers there, or it refuses the "
                       "connection)\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Read_File_Bytes(work.file("POS1_01.INP")), data);
  EXPECT_EQ(Folder_Entries(work.path()), (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
  EXPECT_EQ(Folder_Entries(temp.path()), std::set<std::string>{});
}

// ---- Tabs and help -----------------------------------------------------------

TEST(MainWindowRun, TabsAndHelpTopicsOfTheProductModes) {
  // Each of the six tab places is clicked, then "Hilfe": a place without a
  // tab leaves the register as it was.
  const struct {
    int application;
    std::string folder, base;
    std::vector<std::string> topics;
  } modes[] = {
      {153, Examples, "POS1", {"1", "2", "3", "3", "4", "5"}},
      {154, Examples, "POS4", {"1", "2", "3", "3", "4", "5"}},
      {161, Joints, "splice_layer_161", {"1", "3", "4", "5", "5", "5"}},
      {165, Examples, "POS5", {"1", "3", "4", "5", "5", "5"}},
      {170, Examples, "POS1", {"1", "2", "3", "4", "5", "5"}},
  };
  for (const auto &m : modes) {
    Position_Run pos(m.folder, m.base, m.application);
    std::string script;
    for (int i = 0; i < 6; i++) script += Click(Tab(i)) + Command(TOOLBAR_HELP);
    const Run_Result r = pos.Run(script + End_Without_Saving());
    EXPECT_EQ(r.exit_code, 0) << m.application << "\n" << r.err;
    const std::string file =
        m.application == 170 ? "ZAVU_153.HLP" : "ZAVU_" + std::to_string(m.application) + ".HLP";
    std::vector<std::string> expected;
    for (const std::string &t : m.topics) expected.push_back(file + " tlxh_register" + t);
    EXPECT_EQ(Help_Lines(r.err), expected) << m.application;
    EXPECT_EQ(r.err.find("not found"), std::string::npos) << r.err;
  }
}

// ---- Lists of many combinations -----------------------------------------------

TEST(MainWindowRun, ManyCombinationsAreAskedForOnceAndNeverOnPlot) {
  Position_Run pos(Joints, "many_combinations_153", 153);
  const Dialog question = Question_Dialog(Many_Combinations_Width, 115);
  const Run_Result r =
      pos.Run("png " + pos.Png("before.png") + "\n" + Command(TOOLBAR_PREVIEW) + "png " +
              pos.Png("asked.png") + "\n" + Click(question.Cancel()) + Command(TOOLBAR_PREVIEW) +
              "png " + pos.Png("again.png") + "\n" + Command(TOOLBAR_PLOT) +
              Command(TOOLBAR_PREVIEW) + End_Without_Saving());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The cancelled preview showed nothing; the next two showed the list
  // without asking; the plot asked nothing and said that there is no plan
  // tool.
  EXPECT_EQ(Count_Of(r.err, "Die Ausgabeliste liegt in\n"), 2u) << r.err;
  EXPECT_EQ(Count_Of(r.err, "Das Zek-Werkzeug zur Planbearbeitung\nist nicht installiert.\n"), 1u)
      << r.err;
  // The question stood over the page after the first preview only.
  const std::string before =
      Png_Region(pos.Png("before.png"), question.x1, question.y1, question.x2, question.y2);
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(Png_Region(pos.Png("asked.png"), question.x1, question.y1, question.x2,
                         question.y2) != before);
  EXPECT_TRUE(Png_Region(pos.Png("again.png"), question.x1, question.y1, question.x2,
                         question.y2) == before);
}

// ---- In-process: what the tabs compute ------------------------------------------

class MainWindowSession : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.INP"), Read_File_Bytes(Examples + "POS1_01.INP")));
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
    ASSERT_NE(getcwd(old_cwd_, sizeof old_cwd_), nullptr);
    ASSERT_EQ(chdir(work_.path().c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(chdir(old_cwd_), 0);
    Modal_Test_Finish();
    ZekSetQuietMode(0);
  }
  // Runs the program's start with the script; its exit code.
  int Run_Session(const std::string &script) {
    if (!Modal_Test_Start()) return -1;
    Zek_Load_Event_Script_Text(script.c_str());
    std::vector<std::string> args = {"trelix", "POS1", "0", "1", "1"};
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    ZekSetQuietMode(1);
    return Trelix_Main(static_cast<int>(args.size()), argv.data());
  }
  Temp_Dir work_, temp_;
  Scoped_Env exec_{"EXEC", (Env_Dir + "/EXEC").c_str()};
  Scoped_Env data_{"DATA", (Env_Dir + "/DATA").c_str()};
  Scoped_Env dram_{"DRAM", (Env_Dir + "/DRAM").c_str()};
  Scoped_Env temp_env_{"TEMP", temp_.path().c_str()};
  Scoped_Env application_{"ZEK_APPLICATION_NUMBER", "153"};
  Scoped_Env no_display_{"DISPLAY", nullptr};
  char old_cwd_[4096] = "";
};

TEST_F(MainWindowSession, OnlyTheResultsTabComputes) {
  Joint_Model &model = Current_Joint_Model;
  // The other five tabs, in the order of the bar, compute nothing.
  std::string other_tabs;
  for (int i : {0, 1, 2, 3, 4}) other_tabs += Click(Tab(i));
  EXPECT_EQ(Run_Session(other_tabs + End_Without_Saving()), 0);
  EXPECT_EQ(Current_Register, REGISTER_INTERNAL_FORCES);
  EXPECT_EQ(model.Results, nullptr);
  EXPECT_EQ(model.Result_Extremes.Values[EXTREME_U_MAX], 0.0);

  EXPECT_EQ(Run_Session(Click(Tab(5)) + End_Without_Saving()), 0);
  EXPECT_EQ(Current_Register, REGISTER_RESULTS);
  ASSERT_NE(model.Results, nullptr);
  EXPECT_NEAR(model.Result_Extremes.Values[EXTREME_U_MAX], 0.775, 0.0005);
  EXPECT_EQ(model.Result_Extremes.Words[EXTREME_GOVERNING], 1);
}

TEST_F(MainWindowSession, ModesWithoutFurtherSettingsHideTheirHints) {
  for (const char *application : {"153", "161", "165"}) {
    Scoped_Env mode("ZEK_APPLICATION_NUMBER", application);
    Set_Settings_Hint_Flag(1);
    EXPECT_EQ(Run_Session(End_Without_Saving()), 0) << application;
    EXPECT_EQ(Show_Settings_Hints, std::string(application) == "153" ? 1 : 0) << application;
  }
}

// ---- The load-table kind ----------------------------------------------------------

TEST(NormaliseLoadTableKind, StaticsAtTheCutBecomeNodeForcesOfASplice) {
  const struct {
    int configuration, kind, expected;
  } cases[] = {
      {JOINT_BEAM_SPLICE, LOAD_KIND_CUT_STATICS, LOAD_KIND_NODE},
      {JOINT_BEAM_TO_COLUMN, LOAD_KIND_CUT_STATICS, LOAD_KIND_CUT_STATICS},
      {JOINT_FRAME_CORNER, LOAD_KIND_CUT_STATICS, LOAD_KIND_CUT_STATICS},
      // Only kind 4 is normalised: a splice keeps the kinds its page offers.
      {JOINT_BEAM_SPLICE, LOAD_KIND_CUT_AXES, LOAD_KIND_CUT_AXES},
      {JOINT_BEAM_SPLICE, LOAD_KIND_CUT_NORMAL, LOAD_KIND_CUT_NORMAL},
      {JOINT_BEAM_SPLICE, LOAD_KIND_RESERVED, LOAD_KIND_RESERVED},
  };
  for (const auto &c : cases) {
    Joint_Model *model = new Joint_Model{};
    Init_Joint_Model(model);
    model->Geometry.Configuration = c.configuration;
    Alloc_Load_Table(&model->Loads, 2, c.kind);
    model->Loads.Cut_Axes[1].Values[LOAD_M_B1] = 5e7;
    Normalise_Load_Table_Kind(model);
    EXPECT_EQ(model->Loads.Reference_Kind, c.expected) << c.configuration << " " << c.kind;
    // No table was being edited: the values stay where they were.
    EXPECT_EQ(model->Loads.Count, 2);
    EXPECT_EQ(model->Loads.Cut_Axes[1].Values[LOAD_M_B1], 5e7);
    Free_Joint_Model(model);
    delete model;
  }
}

} // namespace
