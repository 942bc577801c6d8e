// The interactive program through the real X11 back end: trelix runs on a
// private X server (Xvfb) on a copy of POS1 and is driven with real X
// events (xdotool) through the print settings, "sichern" and "Ende"; its
// window's title, its exit code and the position's files are checked as in
// the headless run. The scenex it starts shows the same title and ends with
// it, also when trelix is killed. Without Xvfb or xdotool the tests are
// skipped.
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
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/shell/main/viewer_beside.h"

extern char **environ;

namespace {

using namespace xvfb;

using namespace main_window_layout;
using namespace main_window_run;
using trelix_process::Env_Dir;
using trelix_process::Trelix_Bin;

const char *const Xdotool_Path = "/usr/bin/xdotool";
const long Page_Colour = 0xFFFBF0; // the empty page area
const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";

// This process's environment with the sanitizer settings and the given
// variables only.
std::vector<std::string> Environment(const std::vector<std::string> &variables) {
  std::vector<std::string> env = variables;
  for (char **e = environ; *e; ++e)
    if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) || !strncmp(*e, "PATH=", 5))
      env.push_back(*e);
  return env;
}

// Runs xdotool with the arguments on the display; its output.
std::string Xdotool(const std::string &display, const std::vector<std::string> &args,
                    const std::string &scratch) {
  std::vector<std::string> all = {Xdotool_Path};
  all.insert(all.end(), args.begin(), args.end());
  remove(scratch.c_str());
  Child_Process tool;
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
    ASSERT_TRUE(server_.Start(Environment({}), io_.file("xvfb.log")))
        << Read_File_Bytes(io_.file("xvfb.log"));
  }
  // scenex, which Trelix starts for the position, opens its window with the
  // same title over Trelix's: it is taken off the screen, so that clicks and
  // pixels are Trelix's. 1 when one was there; the last one found is kept.
  bool Hide_Viewer_Windows() {
    std::istringstream found(Xdotool(server_.name,
                                     {"search", "--onlyvisible", "--name", "^Position 1: "},
                                     io_.file("viewer.out")));
    bool hidden = false;
    for (unsigned long id; found >> id;)
      if (id != window_) {
        Xdotool(server_.name, {"windowunmap", "--sync", std::to_string(id)},
                io_.file("xdotool.out"));
        viewer_window_ = Window(id);
        hidden = true;
      }
    return hidden;
  }
  // trelix on a copy of POS1 (the example's data file); its window, found
  // by the start of its title among its own windows (scenex's window bears
  // the title too), and the scenex it starts for the position as its page
  // shows, with the process id of its window announcement.
  void Start_On_POS1(const std::string &example) {
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), example));
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
    ASSERT_EQ(Spawn(program_, {Trelix_Bin, "POS1", "0", "1", "1"},
                    Environment({"DISPLAY=" + server_.name, "HOME=" + io_.path(),
                                 "EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                 "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp_.path()}),
                    io_.file("trelix.log"), work_.path()),
              0);
    ASSERT_TRUE(Wait_Until(
        [&] {
          const std::string found = Xdotool(
              server_.name,
              {"search", "--all", "--pid", std::to_string(program_.pid), "--name", "^Position 1: "},
              io_.file("search.out"));
          window_ = Window(strtoul(found.c_str(), nullptr, 10));
          return window_ != 0 || !program_.Running();
        },
        30000));
    ASSERT_NE(window_, 0u) << Read_File_Bytes(io_.file("trelix.log"));
    ASSERT_TRUE(Wait_Until([&] { return Hide_Viewer_Windows(); }, 30000));
    std::vector<pid_t> viewers;
    Wait_Until(
        [&] {
          return (viewers = viewer_beside::Viewer_Pids(temp_.path(), program_.pid)).size() == 1;
        },
        10000);
    ASSERT_EQ(viewers.size(), 1u);
    viewer_ = viewers[0];
  }
  // Moves the pointer onto the point of the window and clicks there.
  void Click_At(Point p) {
    const std::string w = std::to_string(window_);
    Hide_Viewer_Windows();
    Xdotool(server_.name, {"mousemove", "--window", w, std::to_string(p.x), std::to_string(p.y)},
            io_.file("xdotool.out"));
    usleep(200 * 1000);
    Xdotool(server_.name, {"click", "1"}, io_.file("xdotool.out"));
  }
  void Command_Tile(int command) { Click_At(Tile(command)); }
  // Waits until the pixel of the window at p is (or is no longer) colour.
  bool Pixel_Is(Point p, long colour, bool is) {
    return Wait_Until(
        [&] {
          Hide_Viewer_Windows();
          return (Window_Pixel(server_.display, window_, p.x, p.y) == colour) == is;
        },
        30000);
  }

  // The viewer is ended with the test whatever it shows.
  void TearDown() override {
    if (viewer_ > 0 && !viewer_beside::Process_Gone(viewer_)) kill(viewer_, SIGKILL);
  }

  X_Server server_;
  Child_Process program_;
  Window window_ = 0, viewer_window_ = 0;
  pid_t viewer_ = 0;
  Temp_Dir io_, work_, temp_;
};

// Whether the window is still on the server.
bool Window_Exists(Display *display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0;
}

TEST_F(MainWindowX11, PrintSettingsSaveAndEndThroughRealEvents) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_FALSE(example.empty());
  // Where the label is drawn, as the recorder sees it in this process.
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  Scoped_Env no_display("DISPLAY", nullptr);
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), example));
  const Point sketches =
      Print_Dialog_Label(Output_Properties_Of(work_.file("POS1_01.INP")), "Erläuterungsskizzen");
  ASSERT_GT(sketches.x, 0);

  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  // UTF-8, the window's encoding (a u8 literal keeps it), in Trelix's
  // window as in scenex's.
  EXPECT_EQ(Window_Title(server_.display, window_), u8"Position 1: Trägeranschluss Achse B");
  EXPECT_EQ(Window_Title(server_.display, viewer_window_), u8"Position 1: Trägeranschluss Achse B");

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
  ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 120000))
      << Read_File_Bytes(io_.file("trelix.log"));
  // scenex ends with it: its process and its window are gone.
  EXPECT_TRUE(Wait_Until([&] { return viewer_beside::Process_Gone(viewer_); },
                         viewer_beside::Viewer_Gone_Ms));
  EXPECT_TRUE(Wait_Until([&] { return !Window_Exists(server_.display, viewer_window_); }, 2000));
  ASSERT_TRUE(WIFEXITED(program_.status));
  EXPECT_EQ(WEXITSTATUS(program_.status), 1) << Read_File_Bytes(io_.file("trelix.log"));

  Expect_Saved_Without_Sketches(work_.path(), example, {});
  EXPECT_EQ(Folder_Entries(temp_.path()), std::set<std::string>{".zekwindows"});
}

// trelix killed: scenex sees at its next tick that its starter has gone and
// ends, its window with it; the position's folder is as it was.
TEST_F(MainWindowX11, KilledTrelixTakesScenexWithIt) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  ASSERT_EQ(kill(program_.pid, SIGKILL), 0);
  ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 10000));
  EXPECT_TRUE(Wait_Until([&] { return viewer_beside::Process_Gone(viewer_); },
                         viewer_beside::Viewer_Gone_Ms));
  EXPECT_TRUE(Wait_Until([&] { return !Window_Exists(server_.display, viewer_window_); }, 2000));
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"POS1_01.INP", "POS1_01.TXT"}));
  EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), example);
}

} // namespace
