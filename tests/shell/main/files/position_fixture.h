// The in-process tests of the position's files: one position B7, file id
// 03, in a private folder, with the build's environment and a private
// TEMP; message boxes are logged and not shown.
#ifndef TESTS_SHELL_MAIN_FILES_POSITION_FIXTURE_H
#define TESTS_SHELL_MAIN_FILES_POSITION_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <unistd.h>

#include "common/test_util.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/main/files/position_files.h"
#include "shell/main/files/position_files_int.h"
#include "shell/main/startup.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "zeklib/basepath.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"

namespace position_fixture {

const std::string Env_Dir = std::string(TRELIX_ENV_DIR);
const std::string Joints = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/";
const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";

inline bool Exists(const std::string &path) {
  return access(path.c_str(), F_OK) == 0;
}

// What saving the model writes: the joint data and, with the annex, the
// annex block of the active set.
inline std::string Joint_Bytes(const Joint_Model *model, bool with_annex) {
  FILE *memory = tmpfile();
  Write_Joint_Data(memory, model);
  if (with_annex) Write_NAD_Block(memory);
  std::string bytes = Stream_Bytes(memory);
  fclose(memory);
  return bytes;
}

class Position_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Refresh_Mode = 0;
    Save_Fault_Point = SAVE_FAULT_NONE;
    ZekSetQuietMode(1);
    ZekClearMessageLog();
    File_Id = 3;
    base_ = work_.file("B7");
    Set_Base_Path(base_.c_str());
    snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_03.INP");
    snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "_03.OLI");
    snprintf(Component_Id, sizeof Component_Id, "%s", base_.c_str());
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s0001.SPF", base_.c_str());
    snprintf(Position_Text.number, sizeof Position_Text.number, "1");
    snprintf(Position_Text.title, sizeof Position_Text.title, "Trägeranschluss Achse B");
    // A run of its own: no backup taken yet, no list from unsaved edits, no
    // viewer, the question pending.
    Delete_Temporary_Files();
    Note_Output_List_Written(0);
    Viewer_Process_Id = -1;
    Many_Combinations_Warning_Pending = 1;
  }
  void TearDown() override {
    Save_Fault_Point = SAVE_FAULT_NONE;
    ZekSetQuietMode(0);
    Set_Base_Path("");
    Plot_File_Name[0] = '\0';
  }
  std::string File(const char *extension) const { return base_ + "_03" + extension; }
  // The joint file as the position's data file, read as the start does.
  void Start_With(const std::string &joint_file) {
    ASSERT_TRUE(Write_File_Bytes(File(".INP"), Read_File_Bytes(joint_file)));
    ASSERT_EQ(Read_Input_File(), INPUT_FILE_READ);
  }
  // The model in model units for a look at it: packed, then unpacked again.
  std::string Saved_Form(bool with_annex) {
    Pages_To_Joint_Model(&Current_Joint_Model);
    std::string bytes = Joint_Bytes(&Current_Joint_Model, with_annex);
    Joint_Model_To_Pages(&Current_Joint_Model);
    return bytes;
  }

  Scoped_Env exec_{"EXEC", (Env_Dir + "/EXEC").c_str()};
  Scoped_Env data_{"DATA", (Env_Dir + "/DATA").c_str()};
  Scoped_Env dram_{"DRAM", (Env_Dir + "/DRAM").c_str()};
  Temp_Dir temp_;
  Scoped_Env temp_env_{"TEMP", temp_.path().c_str()};
  Scoped_Env application_{"ZEK_APPLICATION_NUMBER", "153"};
  Temp_Dir work_;
  std::string base_;
};

} // namespace position_fixture

#endif
