// Stand-ins for the desktop's programs that view and print (xdg-open, lp),
// written by a test into a folder of its own that goes first on PATH; and
// the look at the processes they leave.
#ifndef TESTS_FAKES_DESKTOP_STAND_INS_H
#define TESTS_FAKES_DESKTOP_STAND_INS_H

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"

namespace desktop_stand_ins {

// A shell script <folder>/<name>: it notes "<process id> <arguments>" in
// <name>.started, runs body (a shell function's body, ending with
// "return N"; "$1" is the first argument), notes its end in <name>.ended
// and exits with the body's status. True when it was written.
inline bool Write_Stand_In(const std::string &folder, const std::string &name,
                           const std::string &body) {
  const std::string path = folder + "/" + name;
  const std::string script = "#!/bin/sh\n"
                             "echo \"$$ $*\" > \"$0.started.part\" && mv \"$0.started.part\" "
                             "\"$0.started\"\n"
                             "run() {\n" +
                             body +
                             "\n}\n"
                             "run \"$@\"\n"
                             "status=$?\n"
                             ": > \"$0.ended\"\n"
                             "exit $status\n";
  return Write_File_Bytes(path, script) && chmod(path.c_str(), 0755) == 0;
}

// The PATH of this process with the folder in front.
inline std::string Path_With_First(const std::string &folder) {
  const char *path = getenv("PATH");
  return folder + ":" + (path && *path ? path : "/usr/bin:/bin");
}

// The state letter of a process ("R", "S", "Z" ...) and its parent, from
// /proc; false when it is not there.
inline bool Process_State(long pid, char *state, long *parent) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%ld/stat", pid);
  FILE *file = fopen(path, "r");
  if (!file) return false;
  char line[1024];
  const size_t n = fread(line, 1, sizeof line - 1, file);
  fclose(file);
  line[n] = '\0';
  // "pid (name) state parent ...": the name may hold blanks and parentheses.
  const char *close = strrchr(line, ')');
  return close && sscanf(close + 1, " %c %ld", state, parent) == 2;
}

// Whether the process still runs: there and not a zombie.
inline bool Process_Runs(long pid) {
  char state = 0;
  long parent = 0;
  return Process_State(pid, &state, &parent) && state != 'Z';
}

// The children of the process that have ended but were not reaped.
inline std::vector<long> Defunct_Children(long parent_pid) {
  std::vector<long> found;
  DIR *proc = opendir("/proc");
  if (!proc) return found;
  while (const struct dirent *entry = readdir(proc)) {
    char *end = nullptr;
    const long pid = strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end) continue;
    char state = 0;
    long parent = 0;
    if (Process_State(pid, &state, &parent) && parent == parent_pid && state == 'Z')
      found.push_back(pid);
  }
  closedir(proc);
  return found;
}

// The process id a stand-in noted when it started; 0 before.
inline long Started_Pid(const std::string &folder, const std::string &name) {
  return atol(Read_File_Bytes(folder + "/" + name + ".started").c_str());
}

} // namespace desktop_stand_ins

#endif
