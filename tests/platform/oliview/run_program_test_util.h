// Starting a program from the viewer's tests (the PDF text extractor, the
// PNG converter) and waiting for it.
#ifndef TESTS_PLATFORM_OLIVIEW_RUN_PROGRAM_TEST_UTIL_H
#define TESTS_PLATFORM_OLIVIEW_RUN_PROGRAM_TEST_UTIL_H

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

// Runs a program, found on the PATH, with an argument vector; its exit
// status, or -1 when it could not be started or did not exit by itself.
inline int Run_Program(const std::vector<std::string> &args) {
  std::vector<char *> argv;
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif
