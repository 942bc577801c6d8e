// Set-up shared by the joint benchmarks: the environment beside the
// sources, the user's annex sets in a private temporary folder removed at
// exit, batch mode and product mode 153; the path of the benchmarked fixture
// joint.
#ifndef BENCH_JOINT_BENCH_UTIL_H
#define BENCH_JOINT_BENCH_UTIL_H

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/zekmode.h"

extern char **environ;

// The bytes of a file, empty when it cannot be read.
inline std::string File_Bytes(const std::string &path) {
  std::string bytes;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char block[65536];
  size_t n;
  while ((n = fread(block, 1, sizeof block, file)) > 0) bytes.append(block, n);
  fclose(file);
  return bytes;
}

inline std::string Bench_Source_Folder() {
  return TRELIX_SOURCE_DIR;
}

// Removes a private folder of a benchmark with what it holds; links in it
// are removed, never followed.
inline void Remove_Bench_Folder(const std::string &path) {
  if (DIR *dir = opendir(path.c_str())) {
    while (dirent *e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string entry = path + "/" + name;
      struct stat s;
      if (lstat(entry.c_str(), &s) == 0 && S_ISDIR(s.st_mode))
        Remove_Bench_Folder(entry);
      else
        unlink(entry.c_str());
    }
    closedir(dir);
  }
  rmdir(path.c_str());
}

inline char Bench_Dram_Folder[] = "/tmp/joint_bench_XXXXXX";

inline void Remove_Bench_Dram_Folder() {
  Remove_Bench_Folder(Bench_Dram_Folder);
}

inline void Prepare_Joint_Bench_Environment() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string env = TRELIX_ENV_DIR;
  if (!getenv("DATA")) setenv("DATA", (env + "/DATA").c_str(), 1);
  if (!getenv("EXEC")) setenv("EXEC", (env + "/EXEC").c_str(), 1);
  // The user's annex sets go to a private folder that goes with the program.
  if (!getenv("DRAM") && mkdtemp(Bench_Dram_Folder)) {
    setenv("DRAM", Bench_Dram_Folder, 1);
    atexit(Remove_Bench_Dram_Folder);
  }
  setenv("ZEK_APPLICATION_NUMBER", "153", 1);
  Install_Zek_Stdio_Table();
  ZekSetQuietMode(1);
  Refresh_Mode = 1;
}

// One refresh of the position base_01 in folder by the trelix binary at
// path, its output thrown away; its exit code, -1 when it could not start.
inline int Run_Trelix_Refresh(const char *trelix, const std::string &folder,
                              const std::string &base) {
  char *argv[] = {const_cast<char *>(trelix),
                  const_cast<char *>(base.c_str()),
                  const_cast<char *>("0"),
                  const_cast<char *>("1"),
                  const_cast<char *>("1"),
                  const_cast<char *>("-refresh"),
                  nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid;
  const int spawned = posix_spawn(&pid, trelix, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// TRELIX_BENCH_JOINT, else the end-plate fixture endplate_153_01.INP.
inline std::string Bench_Joint_Path() {
  const char *given = getenv("TRELIX_BENCH_JOINT");
  return given ? given : Bench_Source_Folder() + "/tests/fixtures/joints/endplate_153_01.INP";
}

// Reads the joint data file at path into the model: the reader's status,
// -1 when the file cannot be opened.
inline int Read_Bench_Joint(const std::string &path, Joint_Model *model) {
  FILE *file = fopen(path.c_str(), "r");
  const int read = file ? Read_Joint_Data(file, model) : -1;
  if (file) fclose(file);
  return read;
}

// The row layout of the right end plate as the driver's side model makes it
// for a combination that is not mirrored.
inline void Prepare_Bench_Side(const Joint_Model *model, Side_Result *r) {
  const Connection_Side &s = model->Geometry.Right_Side();
  Copy_Side_Beam_Data(&s, &r->Side_Copy);
  const Profile_Record &c = s.Connection_Section;
  const int n = s.Row_Count > RESULT_ROWS ? RESULT_ROWS : s.Row_Count;
  r->h_po = s.End_Plate_Overhang_Top;
  r->h_pu = s.End_Plate_Overhang_Bottom;
  r->e_o = s.Edge_Eo;
  r->e_u = s.Edge_Eu;
  double h = c.h + r->h_po - (Calc_Half_Flange_Thickness(c.t_fu, r->h_pu) + r->e_o);
  r->n_r = r->n_t = 0;
  for (int i = 0; i < n; i++) {
    if (i < n - 1) r->p_rows[i] = s.Row_Spacing[i];
    if (i > 0) h -= r->p_rows[i - 1];
    r->h_r[i] = h;
    r->Tension_Bolts_Row[i] = s.Row_Bolts[i];
    if (h > 0.001 || h < -0.001) {
      r->n_r++;
      if (i < s.Tension_Rows_Top) r->n_t++;
    }
  }
}

// The fixture's combinations spread over count combinations, combination i
// scaled by 0.8 + 0.4 * i / count so that no two are alike.
inline void Spread_Combinations(Joint_Model *model, int count) {
  Load_Table source = {};
  Copy_Load_Table(&model->Loads, &source);
  const int kind = model->Loads.Reference_Kind;
  Alloc_Load_Table(&model->Loads, count, kind);
  Load_Combination *from[] = {source.Cut_Axes, source.Node, source.Cut_Normal};
  Load_Combination *to[] = {model->Loads.Cut_Axes, model->Loads.Node, model->Loads.Cut_Normal};
  for (int a = 0; a < 3; a++) {
    for (int i = 0; i < count; i++) {
      const Load_Combination &c = from[a][i % source.Count];
      const double factor = 0.8 + 0.4 * i / count;
      snprintf(to[a][i].Name, sizeof to[a][i].Name, "%s", c.Name);
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) to[a][i].Values[v] = factor * c.Values[v];
    }
  }
  Free_Load_Table(&source);
}

#endif
