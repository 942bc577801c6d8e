// The clicks of a user on the dialogs over a register page, through the
// program on the headless back end: a double click on a dialog's OK (or
// cancel) ends the dialog and nothing else, even when a radio button or a
// check box of the page lies beneath the button; the same two clicks with
// a pause between them are two clicks, and the second acts on the page.
// And the mouse wheel over a long register page scrolls it as its scroll
// bar's arrows do, the values staying as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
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
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "zeklib/zekmode.h"

namespace {

using namespace main_window_layout;
using namespace main_window_run;
using trelix_process::Env_Dir;
using trelix_process::Run_Result;

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";
const std::string Joints = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/";

// Where the settings page draws a label when the program opens the
// position, as the recorder sees it in this process: a point inside the
// click area of its radio button or check box. {-1, -1} when not drawn.
Point Page_Label(const std::string &folder, const std::string &base, int application,
                 const std::string &label) {
  Temp_Dir work, temp;
  Write_File_Bytes(work.file(base + "_01.INP"), Read_File_Bytes(folder + base + "_01.INP"));
  const std::string text = Read_File_Bytes(folder + base + "_01.TXT");
  if (!text.empty()) Write_File_Bytes(work.file(base + "_01.TXT"), text);
  char cwd[4096] = "";
  if (!getcwd(cwd, sizeof cwd) || chdir(work.path().c_str()) != 0) return {-1, -1};
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env dram("DRAM", (Env_Dir + "/DRAM").c_str());
  Scoped_Env temp_env("TEMP", temp.path().c_str());
  Scoped_Env mode("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str());
  Scoped_Env no_display("DISPLAY", nullptr);
  if (Modal_Test_Start()) {
    Zek_Load_Event_Script_Text(End_Without_Saving().c_str());
    std::vector<std::string> args = {"trelix", base, "0", "1", "1"};
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    ZekSetQuietMode(1);
    Zek_Px_Record_Start();
    Trelix_Main(static_cast<int>(args.size()), argv.data());
    Zek_Px_Record_Stop();
    Modal_Test_Finish();
    ZekSetQuietMode(0);
  }
  EXPECT_EQ(chdir(cwd), 0);
  return Recorded_Label(label);
}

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
    const Point target = Page_Label(c.folder, c.base, 153, c.target);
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
