// What the runs of the interactive program share: a copy of a position run
// by the program with an event script, the position of a label of the
// print-control dialog as the recorder sees it drawn, and the check of POS1
// after "Druckeinstellung", "Erläuterungsskizzen" off, OK, "sichern",
// "Ende" and "speichern und beenden".
#ifndef TESTS_SHELL_MAIN_MAIN_WINDOW_RUN_H
#define TESTS_SHELL_MAIN_MAIN_WINDOW_RUN_H

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekpx_record.h"
#include "shell/main/startup.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/print_dialog/oliprops_dialog.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/trelix_process.h"
#include "zeklib/zekmode.h"

namespace main_window_run {

using main_window_layout::Point;

inline std::vector<std::string> Lines_Of(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The graphics of a list that the frame of the component sketches opens:
// its records start with the dimension style and the text font (" 8 6",
// " 7 9") right after the window line.
inline size_t Component_Sketches(const std::string &list) {
  const std::vector<std::string> lines = Lines_Of(list);
  size_t count = 0;
  for (size_t i = 0; i + 6 < lines.size(); i++)
    if (lines[i] == "#SHOWGRAFIC" && lines[i + 5] == " 8 6" && lines[i + 6] == " 7 9") count++;
  return count;
}

// A copy of a position in a private folder, run by the program with an
// event script.
class Position_Run {
public:
  // The data file and the position text of base (POS1 ...) from folder;
  // a fixture without a position text gets none.
  Position_Run(const std::string &folder, const std::string &base, int application)
      : base_(base), application_(application) {
    data_ = Read_File_Bytes(folder + base + "_01.INP");
    EXPECT_FALSE(data_.empty()) << folder + base;
    Write_File_Bytes(work_.file(base + "_01.INP"), data_);
    const std::string text = Read_File_Bytes(folder + base + "_01.TXT");
    if (!text.empty()) Write_File_Bytes(work_.file(base + "_01.TXT"), text);
  }
  trelix_process::Run_Result Run(const std::string &script) {
    Write_File_Bytes(io_.file("script.txt"), script);
    const std::vector<std::string> env = {"EXEC=" + trelix_process::Env_Dir + "/EXEC",
                                          "DATA=" + trelix_process::Env_Dir + "/DATA",
                                          "DRAM=" + trelix_process::Env_Dir + "/DRAM",
                                          "TEMP=" + temp_.path(),
                                          "ZEK_APPLICATION_NUMBER=" + std::to_string(application_),
                                          "ZEK_EVENT_SCRIPT=" + io_.file("script.txt")};
    return trelix_process::Run_Trelix({base_, "0", "1", "1"}, env, work_.path());
  }
  std::string File(const std::string &suffix) const { return work_.file(base_ + suffix); }
  std::string Png(const std::string &name) const { return io_.file(name); }
  const std::string &Data() const { return data_; }
  const Temp_Dir &Work() const { return work_; }
  const Temp_Dir &Temp() const { return temp_; }

private:
  std::string base_;
  int application_;
  std::string data_;
  Temp_Dir work_, temp_, io_;
};

// The print-control dialog: a 369 x 584 sheet centred on the screen at its
// first opening, its OK button 40 px left of and 29 px above its lower
// right corner.
inline Point Print_Dialog_Ok() {
  using main_window_layout::Screen_Height;
  using main_window_layout::Screen_Width;
  const int right = (Screen_Width - 369) / 2 + 368, bottom = (Screen_Height - 584) / 2 + 583;
  return {right - 30, bottom - 19};
}

// A point on a label that the px recorder saw drawn last, inside the click
// area of its check box or radio button (10 px right of the label's start,
// 4 px above its base line); {-1, -1} when it was not drawn.
inline Point Recorded_Label(const std::string &label) {
  const std::string quoted = "\"" + label + "\"";
  Point found = {-1, -1};
  for (const std::string &line : Zek_Px_Recorded()) {
    if (line.compare(0, 7, "pxText ") != 0 || line.find(quoted) == std::string::npos) continue;
    if (sscanf(line.c_str(), "pxText %d %d", &found.x, &found.y) == 2)
      return {found.x + 10, found.y - 4};
  }
  return {-1, -1};
}

// Where the settings page draws a label when the program opens the
// position, as the recorder sees it in this process: a point inside the
// click area of its radio button or check box. {-1, -1} when not drawn.
inline Point Settings_Page_Label(const std::string &folder, const std::string &base,
                                 int application, const std::string &label) {
  Temp_Dir work, temp;
  Write_File_Bytes(work.file(base + "_01.INP"), Read_File_Bytes(folder + base + "_01.INP"));
  const std::string text = Read_File_Bytes(folder + base + "_01.TXT");
  if (!text.empty()) Write_File_Bytes(work.file(base + "_01.TXT"), text);
  char cwd[4096] = "";
  if (!getcwd(cwd, sizeof cwd) || chdir(work.path().c_str()) != 0) return {-1, -1};
  Scoped_Env exec("EXEC", (trelix_process::Env_Dir + "/EXEC").c_str());
  Scoped_Env data("DATA", (trelix_process::Env_Dir + "/DATA").c_str());
  Scoped_Env dram("DRAM", (trelix_process::Env_Dir + "/DRAM").c_str());
  Scoped_Env temp_env("TEMP", temp.path().c_str());
  Scoped_Env mode("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str());
  Scoped_Env no_display("DISPLAY", nullptr);
  if (Modal_Test_Start()) {
    Zek_Load_Event_Script_Text(main_window_layout::End_Without_Saving().c_str());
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

// A point on a label of the print-control dialog, inside its check box's
// click area, as the label is drawn when the dialog opens for these output
// properties: the dialog runs once in this process under the px recorder
// and is closed with OK. {-1, -1} when the label was not drawn.
inline Point Print_Dialog_Label(const Output_Properties &properties, const std::string &label) {
  Output_Properties props = properties;
  props.remarks = nullptr;
  Point found = {-1, -1};
  if (!Modal_Test_Start()) return found;
  Init_Prop_Sheets();
  Zek_Load_Event_Script_Text(main_window_layout::Click(Print_Dialog_Ok()).c_str());
  Zek_Px_Record_Start();
  Edit_Output_Properties(&props);
  Zek_Px_Record_Stop();
  Exit_Prop_Sheets();
  Modal_Test_Finish();
  return Recorded_Label(label);
}

// The model of a data file, read as the program reads it (DATA and EXEC
// set), handed to use and freed afterwards.
template <class Use> void Use_Model_Of(const std::string &path, Use use) {
  const int refresh = Refresh_Mode;
  Refresh_Mode = 1;
  Joint_Model *model = new Joint_Model{};
  Init_Joint_Model(model);
  FILE *file = fopen(path.c_str(), "r");
  EXPECT_NE(file, nullptr) << path;
  if (file) {
    EXPECT_EQ(Read_Joint_Data(file, model), JOINT_READ_OK) << path;
    fclose(file);
  }
  Refresh_Mode = refresh;
  use(*model);
  Free_Joint_Model(model);
  delete model;
}

// The output properties of a data file, read as the program reads them.
inline Output_Properties Output_Properties_Of(const std::string &path) {
  Output_Properties props = {};
  Use_Model_Of(path, [&](const Joint_Model &model) {
    props = model.Output;
    props.remarks = nullptr;
  });
  return props;
}

// The output-properties block of a data file from its version line on.
inline Output_Properties Properties_Block(const std::vector<std::string> &lines, size_t first) {
  std::string block;
  for (size_t i = first; i < lines.size() && i < first + 3; i++) block += lines[i] + "\n";
  Output_Properties props = {};
  FILE *stream = Text_Stream(block);
  EXPECT_EQ(Read_Output_Properties(stream, &props), 0) << block;
  fclose(stream);
  return props;
}

inline std::string Properties_Text(const Output_Properties &props) {
  FILE *stream = tmpfile();
  Write_Output_Properties(stream, &props);
  const std::string text = Stream_Bytes(stream);
  fclose(stream);
  return text;
}

// POS1 (file id 01, position 1) in folder after the save and the end: the
// data file is the example's but for the sketch switch of the output
// properties; the list is the one a refresh makes of it, without component
// sketches; no backup of the import log, no data file of scenex and no
// temporary stay, beside the folder's other files (others).
inline void Expect_Saved_Without_Sketches(const std::string &folder, const std::string &example,
                                          const std::set<std::string> &others) {
  using trelix_process::Env_Dir;
  const std::vector<std::string> saved = Lines_Of(Read_File_Bytes(folder + "/POS1_01.INP"));
  const std::vector<std::string> original = Lines_Of(example);
  ASSERT_EQ(saved.size(), original.size());
  std::vector<size_t> differing;
  for (size_t i = 0; i < saved.size(); i++)
    if (saved[i] != original[i]) differing.push_back(i);
  ASSERT_EQ(differing.size(), 1u);
  Output_Properties was = Properties_Block(original, differing[0] - 1);
  const Output_Properties now = Properties_Block(saved, differing[0] - 1);
  EXPECT_EQ(was.explanatory_sketches, 1);
  EXPECT_EQ(now.explanatory_sketches, 0);
  was.explanatory_sketches = 0;
  EXPECT_EQ(Properties_Text(now), Properties_Text(was));

  const std::string list = Read_File_Bytes(folder + "/POS1_01.OLI");
  EXPECT_NE(list.find("Endergebnis"), std::string::npos);
  EXPECT_EQ(Component_Sketches(list), 0u);
  Temp_Dir work, temp;
  Write_File_Bytes(work.file("POS1_01.INP"), Read_File_Bytes(folder + "/POS1_01.INP"));
  Write_File_Bytes(work.file("POS1_01.TXT"), Read_File_Bytes(folder + "/POS1_01.TXT"));
  const trelix_process::Run_Result refresh =
      trelix_process::Run_Trelix({"POS1", "0", "1", "1", "-refresh"},
                                 {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                  "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path()},
                                 work.path());
  EXPECT_EQ(refresh.exit_code, 1);
  EXPECT_TRUE(list == Read_File_Bytes(work.file("POS1_01.OLI")))
      << "the list differs from the refresh list of the saved file";

  std::set<std::string> expected = {"POS1_01.INP", "POS1_01.TXT", "POS1_01.OLI", "POS10001.SPF"};
  expected.insert(others.begin(), others.end());
  EXPECT_EQ(Folder_Entries(folder), expected);
}

} // namespace main_window_run

#endif
