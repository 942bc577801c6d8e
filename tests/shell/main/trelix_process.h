// The built trelix program run as a child process in a given folder with
// exactly the given environment, its output streams caught.
#ifndef TESTS_SHELL_TRELIX_PROCESS_H
#define TESTS_SHELL_TRELIX_PROCESS_H

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"

extern char **environ;

namespace trelix_process {

const std::string Trelix_Bin = std::string(TRELIX_BIN_DIR) + "/trelix";
const std::string Env_Dir = std::string(TRELIX_ENV_DIR);

// The box of a run whose program folder holds no scenex_<application> while
// the separate graphic is on; shown once in a run.
inline std::string Viewer_Missing_Box(int application) {
  return "[Bildschirmgrafik]\nDie separate Bildschirmgrafik kann nicht angezeigt werden:\n"
         "das Programm scenex_" +
         std::to_string(application) + " fehlt im Programmordner oder startet nicht.\n";
}

struct Run_Result {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Starts the program in a child that keeps to the files' permission bits
// even as root: the rights to override them are dropped from its bounding
// set before the exec. Exit code 125 when they cannot be dropped.
inline pid_t Spawn_Bound_By_Modes(const char *program, char *const argv[], char *const envp[],
                                  const char *out, const char *err, const char *cwd) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  // Only calls that are safe between fork and exec.
  if (geteuid() == 0 && (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
                         prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0))
    _exit(125);
  int in_fd = open("/dev/null", O_RDONLY);
  int out_fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int err_fd = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in_fd < 0 || out_fd < 0 || err_fd < 0 || dup2(in_fd, 0) < 0 || dup2(out_fd, 1) < 0 ||
      dup2(err_fd, 2) < 0 || chdir(cwd) != 0)
    _exit(126);
  execve(program, argv, envp);
  _exit(127);
}

// Waits for the child; a run that stalls (on a FIFO, a lost event) is
// stopped after five minutes, far beyond any run of the tests, so that it
// fails instead of hanging the suite. False when it had to be stopped.
inline bool Wait_Bounded(pid_t pid, int *status) {
  for (int waited_ms = 0; waited_ms < 300 * 1000; waited_ms += 10) {
    const pid_t done = waitpid(pid, status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) return false;
    usleep(10 * 1000);
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, status, 0) < 0 && errno == EINTR) {
  }
  return false;
}

// Runs trelix in folder cwd with exactly the variables in env (and the
// sanitizer settings of the test run), catching its output streams. With
// bound_by_modes the program keeps to the permission bits also as root;
// program is the built trelix unless a copy of it is given.
inline Run_Result Run_Trelix(const std::vector<std::string> &args,
                             const std::vector<std::string> &env, const std::string &cwd,
                             bool bound_by_modes = false, const std::string &program = Trelix_Bin) {
  Run_Result result;
  Temp_Dir io;
  std::string out = io.file("stdout"), err = io.file("stderr");

  std::vector<std::string> env_all = env;
  for (char **e = environ; *e; ++e)
    if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "LSAN_", 5))
      env_all.push_back(*e);
  std::vector<char *> envp;
  for (std::string &e : env_all) envp.push_back(&e[0]);
  envp.push_back(nullptr);

  std::vector<std::string> args_all = {program};
  args_all.insert(args_all.end(), args.begin(), args.end());
  std::vector<char *> argv;
  for (std::string &a : args_all) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  pid_t pid = 0;
  int error = 0;
  if (bound_by_modes) {
    pid = Spawn_Bound_By_Modes(program.c_str(), argv.data(), envp.data(), out.c_str(), err.c_str(),
                               cwd.c_str());
    if (pid < 0) error = errno;
  } else {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
  }
  EXPECT_EQ(error, 0) << "cannot start " << program;
  if (error != 0) return result;
  int status = 0;
  EXPECT_TRUE(Wait_Bounded(pid, &status)) << program << " did not end; stopped";
  EXPECT_TRUE(WIFEXITED(status));
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = Read_File_Bytes(out);
  result.err = Read_File_Bytes(err);
  return result;
}

} // namespace trelix_process

#endif
