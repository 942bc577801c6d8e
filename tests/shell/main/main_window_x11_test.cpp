// The interactive program through the real X11 back end: trelix runs on a
// private X server (Xvfb) on a copy of POS1 and is driven with real X
// events (xdotool) through the print settings, "sichern" and "Ende"; its
// window's title, its exit code and the position's files are checked as in
// the headless run. Without Xvfb or xdotool the test is skipped.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/trelix_process.h"

extern char **environ;

namespace {

using namespace main_window_layout;
using namespace main_window_run;
using trelix_process::Env_Dir;
using trelix_process::Trelix_Bin;

const char *const Xvfb_Path = "/usr/bin/Xvfb";
const char *const Xdotool_Path = "/usr/bin/xdotool";
const long Page_Colour = 0xFFFBF0; // the empty page area
const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";

long Now_Ms() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Polls the condition every 50 ms for up to ms milliseconds.
template <class Condition> bool Wait_Until(Condition condition, long ms) {
  const long deadline = Now_Ms() + ms;
  for (;;) {
    if (condition()) return true;
    if (Now_Ms() > deadline) return false;
    usleep(50 * 1000);
  }
}

// A started program, ended (TERM, then KILL) and reaped with the scope.
struct Child {
  pid_t pid = 0;
  int status = 0;
  bool reaped = false;
  ~Child() { Stop(); }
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

// Starts args in folder cwd with the environment; standard output and error
// go to output. 0 or the error number.
int Spawn(Child &child, const std::vector<std::string> &args, const std::vector<std::string> &env,
          const std::string &output, const std::string &cwd = ".") {
  std::vector<char *> argv, envp;
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string &e : env) envp.push_back(const_cast<char *>(e.c_str()));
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
  return 0;
}

// This process's environment with the sanitizer settings and the given
// variables only.
std::vector<std::string> Environment(const std::vector<std::string> &variables) {
  std::vector<std::string> env = variables;
  for (char **e = environ; *e; ++e)
    if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "PATH=", 5))
      env.push_back(*e);
  return env;
}

int Quiet_X_Error(Display *, XErrorEvent *) {
  return 0;
}

// Xvfb on the first free display from :99, with a connection of the test.
struct X_Server {
  Child process;
  std::string name;
  Display *display = nullptr;
  ~X_Server() {
    if (display) XCloseDisplay(display);
    process.Stop();
  }
  bool Start(const std::string &log) {
    for (int number = 99; number < 160; ++number) {
      const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0) continue;
      name = ":" + std::to_string(number);
      if (Spawn(process,
                {Xvfb_Path, name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-terminate"},
                Environment({}), log) != 0)
        return false;
      Wait_Until(
          [this] {
            if (!process.Running()) return true;
            display = XOpenDisplay(name.c_str());
            return display != nullptr;
          },
          10000);
      // The server of the lock file is ours, not one another test started.
      if (display && atol(Read_File_Bytes(lock).c_str()) == long(process.pid)) {
        XSetErrorHandler(Quiet_X_Error);
        return true;
      }
      if (display) XCloseDisplay(display);
      display = nullptr;
      process.Stop();
    }
    return false;
  }
};

// Runs xdotool with the arguments on the display; its output.
std::string Xdotool(const std::string &display, const std::vector<std::string> &args,
                    const std::string &scratch) {
  std::vector<std::string> all = {Xdotool_Path};
  all.insert(all.end(), args.begin(), args.end());
  remove(scratch.c_str());
  Child tool;
  if (Spawn(tool, all, Environment({"DISPLAY=" + display}), scratch) != 0) return "";
  Wait_Until([&tool] { return !tool.Running(); }, 10000);
  return Read_File_Bytes(scratch);
}

// The UTF-8 title of the window (_NET_WM_NAME).
std::string Window_Title(Display *display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  std::string title;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char *>(data), count);
    XFree(data);
  }
  return title;
}

long Window_Pixel(Display *display, Window window, int x, int y) {
  XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return -1;
  const long pixel = long(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

class MainWindowX11 : public ::testing::Test {
protected:
  void SetUp() override {
    if (access(Xvfb_Path, X_OK) != 0)
      GTEST_SKIP() << "Xvfb is not installed (package xvfb): the X11 run is not tested";
    if (access(Xdotool_Path, X_OK) != 0)
      GTEST_SKIP() << "xdotool is not installed (package xdotool): the X11 run is not tested";
    ASSERT_TRUE(server_.Start(io_.file("xvfb.log"))) << Read_File_Bytes(io_.file("xvfb.log"));
  }
  // Moves the pointer onto the point of the window and clicks there.
  void Click_At(Point p) {
    const std::string w = std::to_string(window_);
    Xdotool(server_.name, {"mousemove", "--window", w, std::to_string(p.x), std::to_string(p.y)},
            io_.file("xdotool.out"));
    usleep(200 * 1000);
    Xdotool(server_.name, {"click", "1"}, io_.file("xdotool.out"));
  }
  void Command_Tile(int command) { Click_At(Tile(command)); }
  // Waits until the pixel of the window at p is (or is no longer) colour.
  bool Pixel_Is(Point p, long colour, bool is) {
    return Wait_Until(
        [&] { return (Window_Pixel(server_.display, window_, p.x, p.y) == colour) == is; }, 30000);
  }

  X_Server server_;
  Window window_ = 0;
  Temp_Dir io_, work_, temp_;
};

TEST_F(MainWindowX11, PrintSettingsSaveAndEndThroughRealEvents) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_FALSE(example.empty());
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), example));
  ASSERT_TRUE(
      Write_File_Bytes(work_.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
  // Where the label is drawn, as the recorder sees it in this process.
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  Scoped_Env no_display("DISPLAY", nullptr);
  const Point sketches =
      Print_Dialog_Label(Output_Properties_Of(work_.file("POS1_01.INP")), "Erläuterungsskizzen");
  ASSERT_GT(sketches.x, 0);

  Child program;
  ASSERT_EQ(Spawn(program, {Trelix_Bin, "POS1", "0", "1", "1"},
                  Environment({"DISPLAY=" + server_.name, "HOME=" + io_.path(),
                               "EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                               "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp_.path()}),
                  io_.file("trelix.log"), work_.path()),
            0);
  // The frame, found by the start of its title, has the position's title.
  ASSERT_TRUE(Wait_Until(
      [&] {
        const std::string found =
            Xdotool(server_.name, {"search", "--name", "^Position 1: "}, io_.file("search.out"));
        window_ = Window(strtoul(found.c_str(), nullptr, 10));
        return window_ != 0 || !program.Running();
      },
      30000));
  ASSERT_NE(window_, 0u) << Read_File_Bytes(io_.file("trelix.log"));
  // UTF-8, the window's encoding (a u8 literal keeps it).
  EXPECT_EQ(Window_Title(server_.display, window_), u8"Position 1: Trägeranschluss Achse B");

  // The editing loop runs once the page area shows.
  const Point page = {600, 400};
  ASSERT_TRUE(Pixel_Is(page, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));

  // "Druckeinstellung": the dialog's title bar stands over the page; the
  // sketches off, OK, and the page shows again.
  const Point dialog = {500, 100};
  Command_Tile(TOOLBAR_PRINT_SETTINGS);
  ASSERT_TRUE(Pixel_Is(dialog, Page_Colour, false));
  usleep(300 * 1000);
  Click_At(sketches);
  usleep(300 * 1000);
  Click_At(Print_Dialog_Ok());
  ASSERT_TRUE(Pixel_Is(dialog, Page_Colour, true));

  // "sichern": the data file changes, a box confirms it; Escape closes it.
  Command_Tile(TOOLBAR_SAVE);
  ASSERT_TRUE(
      Wait_Until([&] { return Read_File_Bytes(work_.file("POS1_01.INP")) != example; }, 30000));
  const Point centre = {Screen_Width / 2, Screen_Height / 2};
  ASSERT_TRUE(Pixel_Is(centre, Page_Colour, false));
  Xdotool(server_.name, {"key", "--window", std::to_string(window_), "Escape"},
          io_.file("xdotool.out"));
  ASSERT_TRUE(Pixel_Is(centre, Page_Colour, true));

  // "Ende" (its title bar over the page) and "speichern und beenden": the
  // program ends with 1.
  Command_Tile(TOOLBAR_END);
  ASSERT_TRUE(Pixel_Is({centre.x, End_Dialog(false).y1 + 12}, Page_Colour, false));
  usleep(300 * 1000);
  Click_At(End_Dialog(false).Ok());
  ASSERT_TRUE(Wait_Until([&] { return !program.Running(); }, 120000))
      << Read_File_Bytes(io_.file("trelix.log"));
  ASSERT_TRUE(WIFEXITED(program.status));
  EXPECT_EQ(WEXITSTATUS(program.status), 1) << Read_File_Bytes(io_.file("trelix.log"));

  Expect_Saved_Without_Sketches(work_.path(), example, {});
  EXPECT_EQ(Folder_Entries(temp_.path()), std::set<std::string>{".zekwindows"});
}

} // namespace
