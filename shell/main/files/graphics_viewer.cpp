// The data file for scenex (base_NN.tmp) and the scenex process. scenex
// polls for the file and reads it as soon as it is there, so the file is
// written whole to a temporary beside it and renamed into place.
#include "shell/main/files/graphics_viewer.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/main/files/position_files_int.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zeksave.h"

long Viewer_Process_Id = -1;
char Viewer_Title[256];
char Viewer_Data_File_Name[BASE_PATH_MAX + 16];

namespace {

// The file of a viewer without a current joint: scenex reads it and ends.
int Write_No_Joint(FILE *file, void *) {
  return fputs(" 9999\n", file) < 0 ? 1 : 0;
}

// scenex_<application> in the program folder when it is a program file
// there; 0 otherwise.
int Viewer_Program(char *program, size_t size, int application) {
  const int n = snprintf(program, size, "%s/scenex_%d", CurOb_Programpath(), application);
  if (n < 0 || static_cast<size_t>(n) >= size) return 0;
  struct stat info {};
  return stat(program, &info) == 0 && S_ISREG(info.st_mode) && access(program, X_OK) == 0;
}

// 1 while the scenex of Viewer_Process_Id runs.
int Viewer_Runs(void) {
  return Viewer_Process_Id >= 0 && CheckZekProcess(Viewer_Process_Id, nullptr) == 0;
}

// A graphic switched on whose program cannot be started is told once a
// run, not at every edit.
int Start_Failure_Told = 0;

void Tell_Viewer_Cannot_Start(int application) {
  if (Start_Failure_Told) return;
  Start_Failure_Told = 1;
  char line[80];
  Init_Message();
  Set_Message_Title("Bildschirmgrafik");
  Fill_Message("Die separate Bildschirmgrafik kann nicht angezeigt werden:");
  snprintf(line, sizeof line, "das Programm scenex_%d fehlt im Programmordner oder startet nicht.",
           application);
  Fill_Message(line);
  Draw_Message();
}

} // namespace

void Update_Graphics_Viewer(void) {
  Joint_Model *model = &Current_Joint_Model;
  if (!Position_File_Name(Viewer_Data_File_Name, sizeof Viewer_Data_File_Name, ".tmp")) {
    Viewer_Data_File_Name[0] = '\0';
    return;
  }
  int failed;
  if (model->Show_Graphics) {
    Pages_To_Joint_Model(model);
    // The joint data file's format without the annex tail.
    failed = Save_Joint_Data_File(Viewer_Data_File_Name, model, 0);
    Joint_Model_To_Pages(model);
  } else {
    failed = Save_Data_File(Viewer_Data_File_Name, Write_No_Joint, nullptr);
  }
  // Without a file scenex is neither started nor raised.
  if (failed) return;
  // The title travels as one argument: its blanks become '~'.
  snprintf(Viewer_Title, sizeof Viewer_Title, "Position %s: %s", Position_Text.number,
           Position_Text.title);
  Blank_To_Tilde(Viewer_Title);
  const int application = CurOb_Application_Number();
  Start_Graphics_Viewer(Viewer_Data_File_Name, Viewer_Title, application);
  // The switch-off file is for a scenex that runs; without one nobody misses it.
  if (model->Show_Graphics && Viewer_Process_Id < 0) Tell_Viewer_Cannot_Start(application);
}

void Start_Graphics_Viewer(const char *data_file, const char *title, int application) {
  // Only a scenex known to run is raised; one that has ended or that the
  // process table does not know is started anew.
  if (Viewer_Runs()) {
    ShowZekProcessWindow(Viewer_Process_Id, ZEK_SHOW_TO_FRONT);
    return;
  }
  char program[PATH_MAX];
  if (!data_file || !title || !Viewer_Program(program, sizeof program, application)) {
    Viewer_Process_Id = -1;
    return;
  }
  // An argument vector, never a command line: the title is one argument.
  const char *argv[] = {program, data_file, title, nullptr};
  Viewer_Process_Id = ZekSpawnv(ZEK_SPAWN_PROCESS, program, argv);
}

void End_Graphics_Viewer(void) {
  // The next editing run tells of a missing scenex again.
  Start_Failure_Told = 0;
  if (!Viewer_Runs()) return;
  // The switch-off signal: scenex takes it at its next tick and ends; one
  // still busy after the wait ends by itself once its starter has gone.
  char path[BASE_PATH_MAX + 16];
  if (Position_File_Name(path, sizeof path, ".tmp") &&
      Save_Data_File(path, Write_No_Joint, nullptr) == 0) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(VIEWER_END_WAIT_MS);
    while (Viewer_Runs() && std::chrono::steady_clock::now() < deadline) ZekSleep(10);
  }
}
