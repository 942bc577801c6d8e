// The data file for scenex (base_NN.<process id>.tmp) and the scenex
// process. scenex polls for the file and reads it as soon as it is there,
// so the file is written whole to a temporary beside it and renamed into
// place.
#include "shell/main/files/graphics_viewer.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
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

// The data file of this session: base_NN.<process id>.tmp, so that two
// sessions on one position each hand their own scenex their own states.
// 0 when the name does not fit.
int Session_Data_File_Name(char *path, size_t size) {
  char extension[32];
  snprintf(extension, sizeof extension, ".%ld.tmp", long(getpid()));
  return Position_File_Name(path, size, extension) != nullptr;
}

// The process number of a session's data file name after its stem
// ("<digits>.tmp"); 0 for any other name.
long Data_File_Owner(const char *rest) {
  long pid = 0;
  const char *p = rest;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (pid > 100000000L) return 0;
    pid = pid * 10 + (*p - '0');
  }
  return p != rest && strcmp(p, ".tmp") == 0 ? pid : 0;
}

// A session that was killed before its scenex took the last file leaves it
// beside the position: the first hand-over of a session removes the files
// of sessions on the position that no longer run (regular files of this
// user only).
void Remove_Stale_Data_Files(const char *own) {
  const std::string path = own;
  const size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.', name.size() - 5);
  if (dot == std::string::npos) return;
  const std::string stem = name.substr(0, dot + 1);
  Remove_Files_Of_Gone_Processes(folder.c_str(), stem.c_str(), Data_File_Owner);
}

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

// The files of sessions that have gone are removed once a run.
int Stale_Files_Removed = 0;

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
  if (!Session_Data_File_Name(Viewer_Data_File_Name, sizeof Viewer_Data_File_Name)) {
    Viewer_Data_File_Name[0] = '\0';
    return;
  }
  if (!Stale_Files_Removed) {
    Stale_Files_Removed = 1;
    Remove_Stale_Data_Files(Viewer_Data_File_Name);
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
  Stale_Files_Removed = 0;
  char path[BASE_PATH_MAX + 16];
  if (!Session_Data_File_Name(path, sizeof path)) return;
  // The switch-off signal: scenex takes it at its next tick and ends; one
  // still busy after the wait ends by itself once its starter has gone.
  if (Viewer_Runs() && Save_Data_File(path, Write_No_Joint, nullptr) == 0) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(VIEWER_END_WAIT_MS);
    while (Viewer_Runs() && std::chrono::steady_clock::now() < deadline) ZekSleep(10);
  }
  // What no scenex took goes with the session.
  remove(path);
}

void Reap_Graphics_Viewer(void) {
  Viewer_Runs();
}
