// What the runs of the real scenex beside the real trelix share: a folder
// of programs with trelix and its scenex links, the scenex windows announced
// in TEMP, and the bounded look for the end of a process that is not the
// test's child.
#ifndef TESTS_SHELL_MAIN_VIEWER_BESIDE_H
#define TESTS_SHELL_MAIN_VIEWER_BESIDE_H

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "tests/shell/main/trelix_process.h"

namespace viewer_beside {

// How long a test waits for scenex to be gone once trelix has ended or been
// killed: scenex looks at every tick (250 ms), with room for a loaded
// machine and the sanitizers' exit.
const long Viewer_Gone_Ms = 2000;

// trelix in folder, with scenex_<application> links to the built scenex
// (or to the viewer program given, such as the recording stand-in
// fake_scenex) for each application (Trelix starts scenex_<number> from
// its own folder). A hard link of trelix where the file system allows it.
inline bool Program_Folder(const std::string &folder, const std::vector<int> &applications,
                           const std::string &viewer = std::string(TRELIX_BIN_DIR) + "/scenex") {
  const std::string trelix = folder + "/trelix";
  if (link(trelix_process::Trelix_Bin.c_str(), trelix.c_str()) != 0 &&
      (!Write_File_Bytes(trelix, Read_File_Bytes(trelix_process::Trelix_Bin)) ||
       chmod(trelix.c_str(), 0755) != 0))
    return false;
  const std::string &scenex = viewer;
  for (int application : applications) {
    const std::string name = folder + "/scenex_" + std::to_string(application);
    if (symlink(scenex.c_str(), name.c_str()) != 0) return false;
  }
  return true;
}

// True once the process has ended: no longer in the process table, or an
// unreaped zombie.
inline bool Process_Gone(pid_t pid) {
  if (kill(pid, 0) != 0 && errno == ESRCH) return true;
  const std::string stat = Read_File_Bytes("/proc/" + std::to_string(long(pid)) + "/stat");
  const size_t close = stat.rfind(')');
  return stat.empty() || (close != std::string::npos && stat.compare(close, 3, ") Z") == 0);
}

// The processes other than trelix that announce a window in TEMP: the
// scenex it started.
inline std::vector<pid_t> Viewer_Pids(const std::string &temp, pid_t trelix) {
  std::vector<pid_t> pids;
  for (const std::string &name : Folder_Entries(temp + "/.zekwindows")) {
    const long pid = strtol(name.c_str(), nullptr, 10);
    if (pid > 0 && pid != long(trelix) && !Process_Gone(pid_t(pid))) pids.push_back(pid_t(pid));
  }
  return pids;
}

} // namespace viewer_beside

#endif
