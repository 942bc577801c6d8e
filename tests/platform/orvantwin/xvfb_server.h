// A private X server (Xvfb) for the tests that drive the X11 back end, and
// the started programs they wait for: started with an argument vector,
// ended (TERM, then KILL) and reaped with their scope.
#ifndef TESTS_PLATFORM_ORVANTWIN_XVFB_SERVER_H
#define TESTS_PLATFORM_ORVANTWIN_XVFB_SERVER_H

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_util.h"

namespace xvfb {

const char *const Xvfb_Path = "/usr/bin/Xvfb";

inline long Now_Ms() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Polls the condition every 20 ms for up to ms milliseconds.
template <class Condition> bool Wait_Until(Condition condition, long ms) {
  const long deadline = Now_Ms() + ms;
  for (;;) {
    if (condition()) return true;
    if (Now_Ms() > deadline) return false;
    usleep(20 * 1000);
  }
}

struct Child_Process {
  pid_t pid = 0;
  int status = 0;
  bool reaped = false;
  ~Child_Process() { Stop(); }
  // True while it runs; takes its status when it has ended.
  bool Running() {
    if (pid <= 0 || reaped) return false;
    if (waitpid(pid, &status, WNOHANG) == pid) reaped = true;
    return !reaped;
  }
  void Stop() {
    if (!Running()) return;
    kill(pid, SIGTERM);
    if (!Wait_Until([this] { return !Running(); }, 2000)) {
      kill(pid, SIGKILL);
      if (waitpid(pid, &status, 0) == pid) reaped = true;
    }
  }
};

// Starts args in folder cwd with the environment, standard input from
// /dev/null, standard output and error appended to output. 0, or the error
// number when it cannot be started.
inline int Spawn(Child_Process &child, const std::vector<std::string> &args,
                 const std::vector<std::string> &environment, const std::string &output,
                 const std::string &cwd = ".") {
  std::vector<char *> argv, envp;
  for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);
  for (const std::string &entry : environment) envp.push_back(const_cast<char *>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  const int result = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return result;
  child.pid = pid;
  child.reaped = false;
  return 0;
}

inline int Quiet_X_Error(Display *, XErrorEvent *) {
  return 0;
}

// Xvfb on the first free display from :99, with a connection of the test.
struct X_Server {
  Child_Process process;
  std::string name; // ":99"
  Display *display = nullptr;
  ~X_Server() {
    if (display) XCloseDisplay(display);
    process.Stop();
  }
  // environment: what the server runs with; its output goes to log; screen:
  // Xvfb's screen as WIDTHxHEIGHTxDEPTH.
  bool Start(const std::vector<std::string> &environment, const std::string &log,
             const std::string &screen = "1280x1024x24") {
    for (int number = 99; number < 160; ++number) {
      const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0) continue;
      name = ":" + std::to_string(number);
      if (Spawn(process,
                {Xvfb_Path, name, "-screen", "0", screen, "-nolisten", "tcp", "-terminate"},
                environment, log) != 0)
        return false;
      Wait_Until(
          [this] {
            if (!process.Running()) return true;
            display = XOpenDisplay(name.c_str());
            return display != nullptr;
          },
          10000);
      // The server of the lock file is ours, not one that another test
      // started on the same number a moment before.
      if (display && atol(Read_File_Bytes(lock).c_str()) == long(process.pid)) {
        XSetErrorHandler(Quiet_X_Error);
        return true;
      }
      if (display) XCloseDisplay(display);
      display = nullptr;
      process.Stop(); // another server took the number first, or it failed
    }
    return false;
  }
};

// The name of an X display that nobody serves: a number far above the
// servers the tests start, with neither a socket nor a lock file.
inline std::string Unserved_Display() {
  for (int number = 400; number < 1000; ++number) {
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    if (access(lock.c_str(), F_OK) != 0 && access(socket.c_str(), F_OK) != 0)
      return ":" + std::to_string(number);
  }
  return ":999";
}

const char *const Openbox_Path = "/usr/bin/openbox";

// The window that the root's property (_NET_ACTIVE_WINDOW,
// _NET_SUPPORTING_WM_CHECK) names, or 0.
inline Window Root_Window_Property(Display *display, const char *property) {
  Atom atom = XInternAtom(display, property, False), type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  Window result = 0;
  if (XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 1, False, AnyPropertyType,
                         &type, &format, &count, &after, &data) == Success &&
      data && count == 1 && format == 32)
    result = Window(*reinterpret_cast<unsigned long *>(data));
  if (data) XFree(data);
  return result;
}

// openbox on the test's server, with configuration and cache folders under
// home (the test's own): running once the manager announces itself on the
// root window. Ended with its scope.
struct Window_Manager {
  Child_Process process;
  bool Start(X_Server &server, const std::vector<std::string> &environment,
             const std::string &home, const std::string &log) {
    if (access(Openbox_Path, X_OK) != 0) return false;
    std::vector<std::string> env = environment;
    env.push_back("DISPLAY=" + server.name);
    env.push_back("HOME=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    env.push_back("XDG_CACHE_HOME=" + home + "/.cache");
    if (Spawn(process, {Openbox_Path, "--sm-disable"}, env, log) != 0) return false;
    return Wait_Until(
               [&] {
                 return !process.Running() ||
                        Root_Window_Property(server.display, "_NET_SUPPORTING_WM_CHECK") != 0;
               },
               10000) &&
           process.Running();
  }
};

} // namespace xvfb

#endif
