// The clicks of a user on the dialogs over a register page, through the
// program on the headless back end: a double click on a dialog's OK (or
// cancel) ends the dialog and nothing else, even when a radio button or a
// check box of the page lies beneath the button; so do a triple and a
// quadruple click; the same clicks with a pause between them are clicks of
// their own, and the later ones act on the page. A press beside an open
// choice list only closes it. And the mouse wheel over a long register
// page scrolls it as its scroll bar's arrows do, the values staying as
// they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekpx_record.h"
#include "shell/main/main_window.h"
#include "shell/main/startup.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "zeklib/zekmode.h"

extern char **environ;

namespace {

using namespace main_window_layout;
using namespace main_window_run;
using trelix_process::Env_Dir;
using trelix_process::Run_Result;

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";
const std::string Joints = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/";

// The inputs the targets bind, as the data file holds them.
struct Inputs {
  int weld_method = -1;
  int elastic_shear_panel = -1;
  bool operator==(const Inputs &o) const {
    return weld_method == o.weld_method && elastic_shear_panel == o.elastic_shear_panel;
  }
};

Inputs Inputs_Of(const std::string &path) {
  Inputs inputs;
  Use_Model_Of(path, [&](const Joint_Model &model) {
    inputs.weld_method = model.Weld_Method;
    inputs.elastic_shear_panel = model.Elastic_Shear_Panel;
  });
  return inputs;
}

std::string Drag(Point from, int dx, int dy) {
  return "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
         std::to_string(from.x + dx) + " " + std::to_string(from.y + dy) + "\n";
}

// Every kind of dialog the toolbar opens over the settings page: the print
// settings, the end dialog (its cancel; its OK ends the program), the
// question before a list of many combinations and the national annexes.
// Each is dragged by its title bar until its button lies on the target.
TEST(DialogClicks, ADoubleClickOnADialogsButtonLeavesThePageBeneathAlone) {
  const Dialog end = End_Dialog(false);
  const Dialog question = Question_Dialog(Many_Combinations_Width, 115);
  const Dialog print = {(Screen_Width - 369) / 2, (Screen_Height - 584) / 2,
                        (Screen_Width - 369) / 2 + 368, (Screen_Height - 584) / 2 + 583};
  const Dialog annex = {Screen_Width / 2 - 145, Screen_Height / 2 - 144, Screen_Width / 2 + 144,
                        Screen_Height / 2 + 144};
  const char *const Radio = "Nachweis mit dem vereinfachten Verfahren";
  const char *const Check = "elastischer Schubfeldnachweis (optional)";
  const struct {
    const char *name;
    std::string folder, base;
    std::string open;
    Point button;
    Dialog dialog;
    const char *target;
    bool is_end_dialog;
  } cases[] = {
      {"print settings", Examples, "POS1", Command(TOOLBAR_PRINT_SETTINGS), Print_Dialog_Ok(),
       print, Radio, false},
      {"print settings", Examples, "POS1", Command(TOOLBAR_PRINT_SETTINGS), Print_Dialog_Ok(),
       print, Check, false},
      {"end dialog", Examples, "POS1", Command(TOOLBAR_END), end.Cancel(), end, Check, true},
      {"end dialog", Examples, "POS1", Command(TOOLBAR_END), end.Cancel(), end, Radio, true},
      {"many combinations", Joints, "many_combinations_153", Command(TOOLBAR_PREVIEW),
       question.Ok(), question, Radio, false},
      {"national annex",
       Examples,
       "POS1",
       Command(TOOLBAR_ANNEX),
       {annex.x1 + 250 + 18, annex.y1 + 261 + 12},
       annex,
       Check,
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " over " + c.target);
    const Point target = Settings_Page_Label(c.folder, c.base, 153, c.target);
    ASSERT_GT(target.x, 0);
    const int dx = target.x - c.button.x, dy = target.y - c.button.y;
    const Point title = {c.dialog.x1 + 60, c.dialog.y1 + 12};
    // The end dialog opens again where it was left.
    const Point end_ok = {end.Ok().x + (c.is_end_dialog ? dx : 0),
                          end.Ok().y + (c.is_end_dialog ? dy : 0)};
    const std::string save_and_end = "wait 600\n" + Command(TOOLBAR_END) + Click(end_ok);
    Inputs was;
    for (const char *pause : {"", "wait 600\n"}) {
      SCOPED_TRACE(*pause ? "two clicks" : "a double click");
      Position_Run pos(c.folder, c.base, 153);
      was = Inputs_Of(pos.File("_01.INP"));
      ASSERT_NE(was.weld_method, -1);
      const Run_Result r = pos.Run(c.open + Drag(title, dx, dy) + Click(target) + pause +
                                   Click(target) + save_and_end);
      EXPECT_EQ(r.exit_code, 1) << r.err;
      const Inputs now = Inputs_Of(pos.File("_01.INP"));
      if (*pause) {
        // The slower second click is the page's: the input beneath changes.
        EXPECT_FALSE(now == was) << "no input lies beneath the button";
      } else {
        EXPECT_EQ(now.weld_method, was.weld_method);
        EXPECT_EQ(now.elastic_shear_panel, was.elastic_shear_panel);
      }
    }
  }
}

// Further presses of the click series that ended a dialog: a triple click
// (60 and 150 ms apart) on OK of the print settings, or on the end
// dialog's X (its cancel), dragged over the check box "elastischer
// Schubfeldnachweis" of the settings page, and a quadruple click over the
// radio button "Nachweis mit dem vereinfachten Verfahren", end the dialog
// and reach nothing beneath: the data file that "speichern und beenden"
// writes afterwards is the one read. A third click 600 ms after the second
// is a click of its own: it switches the check box.
TEST(DialogClicks, EveryFurtherPressOfTheSeriesThatEndedADialogReachesNothing) {
  const Dialog end = End_Dialog(false);
  const Dialog print = {(Screen_Width - 369) / 2, (Screen_Height - 584) / 2,
                        (Screen_Width - 369) / 2 + 368, (Screen_Height - 584) / 2 + 583};
  const Point radio =
      Settings_Page_Label(Examples, "POS1", 153, "Nachweis mit dem vereinfachten Verfahren");
  const Point check =
      Settings_Page_Label(Examples, "POS1", 153, "elastischer Schubfeldnachweis (optional)");
  ASSERT_GT(radio.x, 0);
  ASSERT_GT(check.x, 0);
  const struct {
    const char *name;
    std::string open;
    Point button;
    Dialog dialog;
    bool is_end_dialog;
  } dialogs[] = {
      {"OK of the print settings", Command(TOOLBAR_PRINT_SETTINGS), Print_Dialog_Ok(), print,
       false},
      {"the end dialog's X", Command(TOOLBAR_END), end.Cancel(), end, true},
  };
  const struct {
    const char *name;
    std::vector<int> pauses; // before the second, third, ... click
    bool on_radio, acts;
  } series[] = {
      {"a triple click", {60, 150}, false, false},
      {"a quadruple click", {60, 150, 100}, true, false},
      {"a slow third click", {60, 600}, false, true},
  };
  for (const auto &d : dialogs)
    for (const auto &c : series) {
      SCOPED_TRACE(std::string(c.name) + " on " + d.name);
      const Point target = c.on_radio ? radio : check;
      const int dx = target.x - d.button.x, dy = target.y - d.button.y;
      std::string clicks = Click(target);
      for (int pause : c.pauses) clicks += "wait " + std::to_string(pause) + "\n" + Click(target);
      // The end dialog opens again where it was left.
      const Point end_ok = {end.Ok().x + (d.is_end_dialog ? dx : 0),
                            end.Ok().y + (d.is_end_dialog ? dy : 0)};
      Position_Run pos(Examples, "POS1", 153);
      const Inputs was = Inputs_Of(pos.File("_01.INP"));
      const Run_Result r = pos.Run(d.open + Drag({d.dialog.x1 + 60, d.dialog.y1 + 12}, dx, dy) +
                                   clicks + "wait 600\n" + Command(TOOLBAR_END) + Click(end_ok));
      EXPECT_EQ(r.exit_code, 1) << r.err;
      const Inputs now = Inputs_Of(pos.File("_01.INP"));
      if (c.acts) {
        EXPECT_NE(now.elastic_shear_panel, was.elastic_shear_panel);
        EXPECT_EQ(now.weld_method, was.weld_method);
      } else {
        EXPECT_EQ(Read_File_Bytes(pos.File("_01.INP")), pos.Data());
      }
    }
}

// The list of "Schraubengröße" (M24) open on the settings page, the pointer
// moved over it (onto M10) and on to the tab "Stütze": a press there
// cancels the list and reaches nothing else, neither the tab nor the list
// of "Festigkeitsklasse" next to it; the page shows as before it opened.
// "sichern" then writes the data file as it was read.
TEST(DialogClicks, APressBesideAnOpenChoiceListCancelsItAndReachesNothingElse) {
  Position_Run pos(Examples, "POS1", 153);
  const std::string script = "png " + pos.Png("start.png") + "\nclick 215 178\nmove 210 236\n" +
                             "png " + pos.Png("open.png") + "\nmove 110 33\nclick 110 33\npng " +
                             pos.Png("after.png") + "\nkey Esc\n" + Command(TOOLBAR_SAVE) +
                             End_Without_Saving();
  const Run_Result r = pos.Run(script);
  // Saved during the session: the end without saving ends with 1.
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("Der aktuelle Datenzustand wurde gesichert."), std::string::npos) << r.err;
  EXPECT_EQ(Read_File_Bytes(pos.File("_01.INP")), pos.Data());
  const std::string start = Png_Region(pos.Png("start.png"), 0, 0, 1023, 767);
  ASSERT_FALSE(start.empty());
  EXPECT_TRUE(Png_Region(pos.Png("open.png"), 0, 0, 1023, 767) != start) << "no list opened";
  EXPECT_TRUE(Png_Region(pos.Png("after.png"), 0, 0, 1023, 767) == start);
}

// A script that answers the wrong box: "sichern" over a data file that
// another program changed meanwhile, then the close box, and the "yes"
// written after the close. The question of "sichern" finds no answer after
// its click, says so and takes its preset, "Nein": the state is saved
// beside the other program's file; the "yes" goes to the close question
// it names, and the run ends.
TEST(DialogClicks, AScriptAnswerGoesOnlyToTheBoxItNames) {
  Temp_Dir work, temp, io;
  const std::string data = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_TRUE(Write_File_Bytes(work.file("POS1_01.INP"), data));
  ASSERT_TRUE(
      Write_File_Bytes(work.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
  const Point save = Tile(TOOLBAR_SAVE);
  // Lines 1 to 2, the command on lines 3 and 4, the close on line 5.
  ASSERT_TRUE(Write_File_Bytes(io.file("script"),
                               "png " + io.file("ready") + "\nwait-file " + io.file("go") +
                                   " 60\n" + Command(TOOLBAR_SAVE) + "close\nanswer yes\n"));
  std::vector<std::string> env = {
      "EXEC=" + Env_Dir + "/EXEC",  "DATA=" + Env_Dir + "/DATA",
      "DRAM=" + Env_Dir + "/DRAM",  "TEMP=" + temp.path(),
      "ZEK_APPLICATION_NUMBER=153", "ZEK_EVENT_SCRIPT=" + io.file("script")};
  for (char **e = environ; *e; ++e)
    if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "LSAN_", 5))
      env.push_back(*e);
  xvfb::Child_Process trelix;
  ASSERT_EQ(xvfb::Spawn(trelix, {trelix_process::Trelix_Bin, "POS1", "0", "1", "1"}, env,
                        io.file("log"), work.path()),
            0);
  ASSERT_TRUE(xvfb::Wait_Until([&] { return access(io.file("ready").c_str(), F_OK) == 0; }, 60000))
      << Read_File_Bytes(io.file("log"));
  const std::string other = "Die Position, wie ein anderes Programm sie schrieb\n";
  ASSERT_TRUE(Write_File_Bytes(work.file("POS1_01.INP"), other));
  ASSERT_TRUE(Write_File_Bytes(io.file("go"), ""));
  ASSERT_TRUE(xvfb::Wait_Until([&] { return !trelix.Running(); }, 120000));
  const std::string log = Read_File_Bytes(io.file("log"));
  EXPECT_TRUE(WIFEXITED(trelix.status)) << log;
  const std::string click = "click " + std::to_string(save.x) + " " + std::to_string(save.y);
  EXPECT_NE(log.find("event script 4: no answer for the box after: " + click + "\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Der aktuelle Datenzustand wurde als POS1_01.INP.1 gesichert.\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << log;
  EXPECT_EQ(log.find("no box took the answer"), std::string::npos) << log;
  EXPECT_EQ(Read_File_Bytes(work.file("POS1_01.INP")), other);
  EXPECT_EQ(Read_File_Bytes(work.file("POS1_01.INP.1")), data);
}

// POS2's settings page is longer than its window: one notch of the wheel
// turned over it moves the page by three arrow steps (30 px), the other
// way back again; a click on the scroll bar's down arrow moves it by one
// step (10 px). The data file saved afterwards is the one read.
TEST(DialogClicks, TheWheelScrollsALongRegisterPage) {
  Position_Run pos(Examples, "POS2", 153);
  // The page's window left of its vertical scroll bar, above the other.
  const int x1 = 9, y1 = 55, x2 = 990, y2 = 735;
  const Point down_arrow = {1003, 729};
  const std::string script = "png " + pos.Png("start.png") + "\nwheel -1 400 400\npng " +
                             pos.Png("down.png") + "\nwheel 1 400 400\npng " + pos.Png("back.png") +
                             "\n" + Click(down_arrow) + "png " + pos.Png("arrow.png") +
                             "\nwheel 1 400 400\nwheel -10 400 400\npng " + pos.Png("end.png") +
                             "\n" + End_And_Save();
  const Run_Result r = pos.Run(script);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  auto region = [&](const char *png, int top, int bottom) {
    return Png_Region(pos.Png(png), x1, top, x2, bottom);
  };
  const std::string start = region("start.png", y1, y2);
  ASSERT_FALSE(start.empty());
  EXPECT_TRUE(region("down.png", y1, y2) != start) << "the wheel did not move the page";
  EXPECT_TRUE(region("down.png", y1, y2 - 30) == region("start.png", y1 + 30, y2));
  EXPECT_TRUE(region("back.png", y1, y2) == start);
  EXPECT_TRUE(region("arrow.png", y1, y2 - 10) == region("start.png", y1 + 10, y2));
  // Ten notches more than the page has room for: it stops at its end.
  EXPECT_TRUE(region("end.png", y1, y2) != start);
  EXPECT_EQ(Read_File_Bytes(pos.File("_01.INP")), pos.Data());
}

} // namespace
