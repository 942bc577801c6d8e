// Runs of the scenex program of the build (build/bin/scenex_<application>)
// without a display: the event script, the environment and the data file
// a test gives it.
#ifndef TESTS_VIEWER_SCENEX_PROCESS_H
#define TESTS_VIEWER_SCENEX_PROCESS_H

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace scenex_process {

const std::string Env_Dir = std::string(TRELIX_ENV_DIR);
const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";

inline bool Exists(const std::string &path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// Waits (at most 20 s) until the path is there, or gone.
inline bool Wait_For_Path(const std::string &path, bool there) {
  for (int i = 0; i < 2000; i++) {
    if (Exists(path) == there) return true;
    usleep(10 * 1000);
  }
  return false;
}

// Waits (at most 20 s) for the process's end and its exit status.
inline bool Wait_For_End(long pid, int *status) {
  for (int i = 0; i < 2000; i++) {
    if (CheckZekProcess(pid, status) == 1) return true;
    usleep(10 * 1000);
  }
  return false;
}

// The end of one run: its exit status and what it wrote on standard output
// and standard error.
struct Run_End {
  long status;
  std::string output;
};

// The environment of a scenex that Trelix starts: EXEC, DATA, DRAM of
// the build's environment, a private TEMP, no display, the event script in TEMP.
class Scenex_Run {
public:
  // Writes the event script the next run plays.
  void Script(const std::string &text) { Write_File_Bytes(script_path(), text); }
  std::string script_path() const { return temp_.file("events.txt"); }
  const Temp_Dir &temp() const { return temp_; }
  // Runs scenex_<application> with the arguments and waits for its end.
  // Without the variable ZEK_APPLICATION_NUMBER is left unset, as when a
  // user starts scenex by hand; a wrapper (a program and its arguments)
  // runs scenex in its turn.
  Run_End Run(int application, const std::vector<std::string> &args, bool with_variable = true,
              const std::vector<std::string> &wrapper = {}) const {
    const std::string program =
        std::string(TRELIX_BIN_DIR) + "/scenex_" + std::to_string(application);
    std::vector<const char *> argv;
    for (const std::string &w : wrapper) argv.push_back(w.c_str());
    argv.push_back(program.c_str());
    for (const std::string &a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const std::string output = temp_.file("output.txt");
    Scoped_Env number("ZEK_APPLICATION_NUMBER",
                      with_variable ? std::to_string(application).c_str() : nullptr);
    const long status = ZekSpawnv_Output(argv[0], argv.data(), output.c_str());
    return {status, Read_File_Bytes(output)};
  }

  // Starts scenex_<application> with the arguments and returns its process
  // id at once (-1 when it cannot be started).
  long Start(int application, const std::vector<std::string> &args) const {
    const std::string program =
        std::string(TRELIX_BIN_DIR) + "/scenex_" + std::to_string(application);
    std::vector<const char *> argv{program.c_str()};
    for (const std::string &a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    Scoped_Env number("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str());
    return ZekSpawnv(1, program.c_str(), argv.data());
  }

private:
  Temp_Dir temp_;
  Scoped_Env exec_{"EXEC", (Env_Dir + "/EXEC").c_str()};
  Scoped_Env data_{"DATA", (Env_Dir + "/DATA").c_str()};
  Scoped_Env dram_{"DRAM", (Env_Dir + "/DRAM").c_str()};
  Scoped_Env temp_env_{"TEMP", temp_.path().c_str()};
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env script_{"ZEK_EVENT_SCRIPT", script_path().c_str()};
};

} // namespace scenex_process

#endif
