// The interactive program through the real X11 back end: trelix runs on a
// private X server (Xvfb, 1280 x 1024) on a copy of POS1 and is driven with
// real X events (xdotool) through the print settings, "sichern" and "Ende";
// its window's title, its exit code and the position's files are checked as
// in the headless run. The scenex it starts shows the same title and ends
// with it, also when trelix is killed. trelix's window fills the screen, or
// the work area a window manager publishes; scenex opens beside it, and
// where it was the last time once it has stood somewhere. Without Xvfb or
// xdotool the tests are skipped.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "fakes/desktop_stand_ins.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/shell/main/viewer_beside.h"
#include "tests/shell/main/window_pixels.h"
#include "zeklib/zekmode.h"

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
// variables only (its PATH unless they give one).
std::vector<std::string> Environment(const std::vector<std::string> &variables) {
  std::vector<std::string> env = variables;
  bool path = false;
  for (const std::string &variable : variables) path = path || !variable.compare(0, 5, "PATH=");
  for (char **e = environ; *e; ++e)
    if (!strncmp(*e, "ASAN_", 5) || !strncmp(*e, "UBSAN_", 6) ||
        (!path && !strncmp(*e, "PATH=", 5)))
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
    ASSERT_TRUE(server_.Start(Environment({}), io_.file("xvfb.log"), screen_))
        << Read_File_Bytes(io_.file("xvfb.log"));
    SetUp_Settings();
  }
  // scenex, which Trelix starts for the position, opens its window with the
  // same title beside Trelix's, over its right part: with hide it is taken
  // off the screen, so that clicks and pixels are Trelix's. 1 when one was
  // there; the last one found is kept.
  bool Find_Viewer_Windows(bool hide) {
    std::istringstream found(Xdotool(
        x_->name, {"search", "--onlyvisible", "--name", "^Position 1: "}, io_.file("viewer.out")));
    bool seen = false;
    for (unsigned long id; found >> id;)
      if (id != window_) {
        if (hide)
          Xdotool(x_->name, {"windowunmap", "--sync", std::to_string(id)}, io_.file("xdotool.out"));
        viewer_window_ = Window(id);
        seen = true;
      }
    return seen;
  }
  bool Hide_Viewer_Windows() { return Find_Viewer_Windows(true); }
  // A window manager's work area on the root window of the server.
  void Set_Work_Area(long x, long y, long width, long height) {
    const long area[4] = {x, y, width, height};
    XChangeProperty(x_->display, DefaultRootWindow(x_->display),
                    XInternAtom(x_->display, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(area), 4);
    XSync(x_->display, False);
  }
  // trelix on a copy of POS1 (the example's data file); its window, found
  // by the start of its title among its own windows (scenex's window bears
  // the title too), and the scenex it starts for the position as its page
  // shows (taken off the screen with hide_viewer), with the process id of
  // its window announcement. The user settings, where scenex keeps its
  // place, are the test's own.
  void Start_On_POS1(const std::string &example, bool hide_viewer = true) {
    ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), example));
    ASSERT_TRUE(
        Write_File_Bytes(work_.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
    std::vector<std::string> variables = {"DISPLAY=" + x_->name,      "HOME=" + io_.path(),
                                          "EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                          "DRAM=" + dram_.path(),      "TEMP=" + temp_.path()};
    variables.insert(variables.end(), extra_env_.begin(), extra_env_.end());
    ASSERT_EQ(Spawn(program_, {Trelix_Bin, "POS1", "0", "1", "1"}, Environment(variables),
                    io_.file("trelix.log"), work_.path()),
              0);
    ASSERT_TRUE(Wait_Until(
        [&] {
          const std::string found = Xdotool(
              x_->name,
              {"search", "--all", "--pid", std::to_string(program_.pid), "--name", "^Position 1: "},
              io_.file("search.out"));
          window_ = Window(strtoul(found.c_str(), nullptr, 10));
          return window_ != 0 || !program_.Running();
        },
        30000));
    ASSERT_NE(window_, 0u) << Read_File_Bytes(io_.file("trelix.log"));
    ASSERT_TRUE(Wait_Until([&] { return Find_Viewer_Windows(hide_viewer); }, 30000));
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
    Xdotool(x_->name, {"mousemove", "--window", w, std::to_string(p.x), std::to_string(p.y)},
            io_.file("xdotool.out"));
    usleep(200 * 1000);
    Xdotool(x_->name, {"click", "1"}, io_.file("xdotool.out"));
  }
  void Command_Tile(int command) { Click_At(Tile(command)); }
  // Moves the pointer onto the point, then a double click of the desktop
  // (two clicks 80 ms apart).
  void Double_Click_At(Point p) {
    Hide_Viewer_Windows();
    Xdotool(x_->name,
            {"mousemove", "--window", std::to_string(window_), std::to_string(p.x),
             std::to_string(p.y)},
            io_.file("xdotool.out"));
    usleep(200 * 1000);
    Xdotool(x_->name, {"click", "--repeat", "2", "--delay", "80", "1"}, io_.file("xdotool.out"));
  }
  // Drags with the left button from one point of the window to another.
  void Drag(Point from, Point to) {
    Hide_Viewer_Windows();
    const std::string w = std::to_string(window_);
    Xdotool(x_->name,
            {"mousemove", "--window", w, std::to_string(from.x), std::to_string(from.y),
             "mousedown", "1", "sleep", "0.2", "mousemove", "--window", w, std::to_string(to.x),
             std::to_string(to.y), "sleep", "0.2", "mouseup", "1"},
            io_.file("xdotool.out"));
  }
  // Turns the wheel by notches at the point (positive away from the user).
  void Wheel_At(Point p, int notches) {
    Hide_Viewer_Windows();
    Xdotool(x_->name,
            {"mousemove", "--window", std::to_string(window_), std::to_string(p.x),
             std::to_string(p.y), "click", "--repeat",
             std::to_string(notches < 0 ? -notches : notches), "--delay", "50",
             notches > 0 ? "4" : "5"},
            io_.file("xdotool.out"));
  }
  // The window's pixels of the rectangle, row by row.
  std::string Region(int x1, int y1, int x2, int y2) {
    Hide_Viewer_Windows();
    XImage *image = XGetImage(x_->display, window_, x1, y1, unsigned(x2 - x1 + 1),
                              unsigned(y2 - y1 + 1), AllPlanes, ZPixmap);
    if (!image) return "";
    std::string pixels;
    for (int y = 0; y <= y2 - y1; y++)
      for (int x = 0; x <= x2 - x1; x++)
        pixels += std::to_string(XGetPixel(image, x, y) & 0xFFFFFF) + ",";
    XDestroyImage(image);
    return pixels;
  }
  // Waits until the region is (or is no longer) the pixels given.
  bool Region_Is(int x1, int y1, int x2, int y2, const std::string &pixels, bool is) {
    return Wait_Until([&] { return (Region(x1, y1, x2, y2) == pixels) == is; }, 30000);
  }
  // A click at the point of trelix's window as it shows, scenex left where
  // it is.
  void Click_Shown(Point p) {
    Xdotool(x_->name,
            {"mousemove", "--window", std::to_string(window_), std::to_string(p.x),
             std::to_string(p.y)},
            io_.file("xdotool.out"));
    usleep(200 * 1000);
    Xdotool(x_->name, {"click", "1"}, io_.file("xdotool.out"));
  }
  // Where the label "Erläuterungsskizzen" of the print-control dialog is
  // drawn for the example, as the recorder sees it in this process.
  Point Sketches_Label(const std::string &example) {
    Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
    Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
    Scoped_Env no_display("DISPLAY", nullptr);
    EXPECT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), example));
    return Print_Dialog_Label(Output_Properties_Of(work_.file("POS1_01.INP")),
                              "Erläuterungsskizzen");
  }
  // "sichern": the data file changes from before, a box confirms it;
  // Escape closes it.
  void Save_And_Close_Box(const std::string &before) {
    Command_Tile(TOOLBAR_SAVE);
    ASSERT_TRUE(
        Wait_Until([&] { return Read_File_Bytes(work_.file("POS1_01.INP")) != before; }, 30000));
    const Point centre = {Screen_Width / 2, Screen_Height / 2};
    ASSERT_TRUE(Pixel_Is(centre, Page_Colour, false));
    Xdotool(x_->name, {"key", "--window", std::to_string(window_), "Escape"},
            io_.file("xdotool.out"));
    ASSERT_TRUE(Pixel_Is(centre, Page_Colour, true));
  }
  // "Druckeinstellung", the switch "Erläuterungsskizzen" at sketches, OK:
  // an edit of the output properties; the page shows again after it.
  void Switch_Sketches(Point sketches) {
    const Point dialog = {500, 100};
    Command_Tile(TOOLBAR_PRINT_SETTINGS);
    ASSERT_TRUE(Pixel_Is(dialog, Page_Colour, false));
    usleep(300 * 1000);
    Click_At(sketches);
    usleep(300 * 1000);
    Click_At(Print_Dialog_Ok());
    ASSERT_TRUE(Pixel_Is(dialog, Page_Colour, true));
  }
  // Waits until the pixel of the window at p is (or is no longer) colour.
  bool Pixel_Is(Point p, long colour, bool is) {
    return Wait_Until(
        [&] {
          Hide_Viewer_Windows();
          return (Window_Pixel(x_->display, window_, p.x, p.y) == colour) == is;
        },
        30000);
  }

  // The viewer is ended with the test whatever it shows.
  void TearDown() override {
    if (viewer_ > 0 && !viewer_beside::Process_Gone(viewer_)) kill(viewer_, SIGKILL);
  }

  // The user settings of the runs: a folder of the test's own with the
  // files of the environment's DRAM but no settings.
  void SetUp_Settings() {
    for (const std::string &name : Folder_Entries(Env_Dir + "/DRAM"))
      if (name != "ZekUser.ini"){
        ASSERT_EQ(symlink((Env_Dir + "/DRAM/" + name).c_str(), dram_.file(name).c_str()), 0);
      }
  }
  std::string Stored_Viewer_Place() const {
    const std::string settings = Read_File_Bytes(dram_.file("ZekUser.ini"));
    const std::string key = "ZekWindowPlace_scenex_153=";
    const size_t at = settings.find(key);
    return at == std::string::npos
               ? ""
               : settings.substr(at + key.size(), settings.find('\n', at) - at - key.size());
  }
  // trelix killed, and scenex gone with it.
  void Kill_Trelix() {
    ASSERT_EQ(kill(program_.pid, SIGKILL), 0);
    ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 10000));
    ASSERT_TRUE(Wait_Until([&] { return viewer_beside::Process_Gone(viewer_); },
                           viewer_beside::Viewer_Gone_Ms));
  }

  // Openbox on the server the programs run on.
  void Start_Window_Manager() {
    if (access(Openbox_Path, X_OK) != 0)
      GTEST_SKIP() << "openbox is not installed (package openbox): not tested under a manager";
    ASSERT_TRUE(manager_.Start(*x_, Environment({}), io_.path(), io_.file("openbox.log")))
        << Read_File_Bytes(io_.file("openbox.log"));
  }
  // The window that the root's _NET_ACTIVE_WINDOW names is trelix's.
  bool Trelix_Is_Active() {
    return Wait_Until(
        [&] { return Root_Window_Property(x_->display, "_NET_ACTIVE_WINDOW") == window_; }, 10000);
  }

  // The X server the programs run on (server_ unless a test starts
  // another), its screen as Xvfb takes it.
  std::string screen_ = "1280x1024x24";
  X_Server server_;
  X_Server *x_ = &server_;
  Window_Manager manager_;
  Child_Process program_;
  Window window_ = 0, viewer_window_ = 0;
  pid_t viewer_ = 0;
  Temp_Dir io_, work_, temp_, dram_;
  // Variables the next start adds (or sets instead of this process's).
  std::vector<std::string> extra_env_;
};

// The client area of the window on the screen: "x,y widthxheight".
std::string Place_Of(Display *display, Window window) {
  XWindowAttributes attributes;
  int x = -1, y = -1;
  Window child;
  if (!XGetWindowAttributes(display, window, &attributes) ||
      !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
    return "";
  return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(attributes.width) +
         "x" + std::to_string(attributes.height);
}

// Whether the window is still on the server.
bool Window_Exists(Display *display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0;
}

// The pixels (0xRRGGBB, row by row) of a rectangle of the screen as it
// shows: of whichever window lies on top there.
std::vector<long> Screen_Pixels(Display *display, int x, int y, int width, int height) {
  std::vector<long> pixels;
  XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(width),
                            unsigned(height), AllPlanes, ZPixmap);
  if (!image) return pixels;
  for (int j = 0; j < height; j++)
    for (int i = 0; i < width; i++) pixels.push_back(long(XGetPixel(image, i, j) & 0xFFFFFF));
  XDestroyImage(image);
  return pixels;
}

// The same rectangle of a PNG of the headless frame.
std::vector<long> Png_Pixels(const std::string &png, int x, int y, int width, int height) {
  std::vector<long> pixels;
  Surface_Ptr surface(cairo_image_surface_create_from_png(png.c_str()));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return pixels;
  const unsigned char *data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int j = y; j < y + height; j++)
    for (int i = x; i < x + width; i++) {
      uint32_t word;
      memcpy(&word, data + j * stride + 4 * i, sizeof word);
      pixels.push_back(long(word & 0xFFFFFF));
    }
  return pixels;
}

// The place of the window in the stacking order of the screen's top-level
// windows (0 the lowest); -1 when it is none of them.
int Stacking_Place(Display *display, Window window) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  int place = -1;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; i++)
      if (children[i] == window) place = int(i);
    if (children) XFree(children);
  }
  return place;
}

// The window's WM_CLIENT_MACHINE.
std::string Client_Machine_Of(Display *display, Window window) {
  XTextProperty property;
  std::string machine;
  if (XGetWMClientMachine(display, window, &property) && property.value) {
    machine.assign(reinterpret_cast<const char *>(property.value), property.nitems);
    XFree(property.value);
  }
  return machine;
}

// "name/class" of the window's WM_CLASS.
std::string Class_Of(Display *display, Window window) {
  XClassHint hint = {nullptr, nullptr};
  if (!XGetClassHint(display, window, &hint)) return "";
  const std::string text = std::string(hint.res_name ? hint.res_name : "") + "/" +
                           (hint.res_class ? hint.res_class : "");
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return text;
}

TEST_F(MainWindowX11, PrintSettingsSaveAndEndThroughRealEvents) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_FALSE(example.empty());
  const Point sketches = Sketches_Label(example);
  ASSERT_GT(sketches.x, 0);

  // The layout of the headless runs: a work area of 1024 x 768.
  Set_Work_Area(0, 0, 1024, 768);
  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  // UTF-8, the window's encoding (a u8 literal keeps it), in Trelix's
  // window as in scenex's.
  EXPECT_EQ(Window_Title(server_.display, window_), u8"Position 1: Trägeranschluss Achse B");
  EXPECT_EQ(Window_Title(server_.display, viewer_window_), u8"Position 1: Trägeranschluss Achse B");

  // The editing loop runs once the page area shows.
  const Point page = {300, 550}; // below the settings of the left column
  ASSERT_TRUE(Pixel_Is(page, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));

  // "Druckeinstellung": the dialog's title bar stands over the page; the
  // sketches off, OK, and the page shows again.
  ASSERT_NO_FATAL_FAILURE(Switch_Sketches(sketches));
  ASSERT_NO_FATAL_FAILURE(Save_And_Close_Box(example));
  const Point centre = {Screen_Width / 2, Screen_Height / 2};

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
  Set_Work_Area(0, 0, 1024, 768);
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

// Without a window manager trelix's window is the screen, and its pages are
// built at that size: the page area reaches below the 768 rows of the
// headless frame, down to the bottom. scenex opens on the right half of
// the screen below trelix's tool bar and register tabs (the top 56 rows);
// moved and sized by the user, it keeps that place, and the next scenex
// opens there.
TEST_F(MainWindowX11, FullScreenWindowWithTheViewerBesideThenWhereItWas) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Start_On_POS1(example, false);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Place_Of(server_.display, window_), "0,0 1280x1024");
  EXPECT_EQ(Place_Of(server_.display, viewer_window_), "640,56 640x968");
  // The place is kept from the start.
  EXPECT_TRUE(Wait_Until([&] { return Stored_Viewer_Place() == "640 56 640 968"; }, 10000))
      << Stored_Viewer_Place();
  // Left of scenex, so Trelix's own pixel.
  ASSERT_TRUE(Wait_Until(
      [&] { return Window_Pixel(server_.display, window_, 40, 960) == Page_Colour; }, 30000))
      << Read_File_Bytes(io_.file("trelix.log"));

  XMoveResizeWindow(server_.display, viewer_window_, 100, 200, 500, 400);
  XSync(server_.display, False);
  EXPECT_TRUE(Wait_Until([&] { return Stored_Viewer_Place() == "100 200 500 400"; }, 10000))
      << Stored_Viewer_Place();
  Kill_Trelix();
  if (HasFatalFailure()) return;

  Start_On_POS1(example, false);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Place_Of(server_.display, viewer_window_), "100,200 500x400");
  EXPECT_EQ(Place_Of(server_.display, window_), "0,0 1280x1024");
}

// Under a window manager's work area (a panel of 24 px above, 0 below)
// trelix takes the work area, and scenex the right half of it below
// trelix's tool bar.
TEST_F(MainWindowX11, WindowTakesTheWorkAreaOfAWindowManager) {
  Set_Work_Area(0, 24, 1280, 1000);
  Start_On_POS1(Read_File_Bytes(Examples + "POS1_01.INP"), false);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Place_Of(server_.display, window_), "0,24 1280x1000");
  EXPECT_EQ(Place_Of(server_.display, viewer_window_), "640,80 640x944");
  Kill_Trelix();
}

// The list that a refresh run makes of the data file (with POS1's text).
std::string Refresh_List(const std::string &data) {
  Temp_Dir work, temp;
  Write_File_Bytes(work.file("POS1_01.INP"), data);
  Write_File_Bytes(work.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT"));
  const trelix_process::Run_Result refresh =
      trelix_process::Run_Trelix({"POS1", "0", "1", "1", "-refresh"},
                                 {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                  "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path()},
                                 work.path());
  EXPECT_EQ(refresh.exit_code, 1) << refresh.err;
  return Read_File_Bytes(work.file("POS1_01.OLI"));
}

// The weld-check method of a data file, as the program reads it.
int Weld_Method_Of(const std::string &path) {
  int method = -1;
  Use_Model_Of(path, [&](const Joint_Model &model) { method = model.Weld_Method; });
  return method;
}

// A real double click on OK of the print settings, dragged so that the
// radio button "Nachweis mit dem vereinfachten Verfahren" of the settings
// page lies beneath it, and on the end dialog's cancel over the same
// button: each ends its dialog and the weld method stays as it was, also
// in the file that "speichern und beenden" writes.
TEST_F(MainWindowX11, DoubleClicksOnDialogButtonsLeaveThePageBeneathAlone) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), example));
  const int method = Weld_Method_Of(work_.file("POS1_01.INP"));
  ASSERT_EQ(method, WELD_METHOD_DIRECTIONAL);
  // "Nachweis mit dem vereinfachten Verfahren" as the page draws it at 1024 x 768.
  const Point radio = {549, 661};
  Set_Work_Area(0, 0, 1024, 768);
  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  const Point page = {300, 550};
  ASSERT_TRUE(Pixel_Is(page, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
  const std::string settings = Region(500, 600, 980, 700);

  // The print settings, their title bar dragged by the offset that brings
  // OK onto the radio button.
  const Point ok = Print_Dialog_Ok();
  const int left = (Screen_Width - 369) / 2, top = (Screen_Height - 584) / 2;
  const Point title = {left + 60, top + 12};
  Command_Tile(TOOLBAR_PRINT_SETTINGS);
  ASSERT_TRUE(Pixel_Is({500, 100}, Page_Colour, false));
  usleep(300 * 1000);
  Drag(title, {title.x + radio.x - ok.x, title.y + radio.y - ok.y});
  usleep(300 * 1000);
  Double_Click_At(radio);
  ASSERT_TRUE(Region_Is(500, 600, 980, 700, settings, true))
      << "the page beneath changed, or the dialog stayed";

  // The end dialog: its cancel onto the radio button, a double click.
  const Dialog end = End_Dialog(false);
  const Point cancel = end.Cancel(), end_title = {end.x1 + 60, end.y1 + 12};
  const int dx = radio.x - cancel.x, dy = radio.y - cancel.y;
  Command_Tile(TOOLBAR_END);
  ASSERT_TRUE(Pixel_Is({Screen_Width / 2, end.y1 + 12}, Page_Colour, false));
  usleep(300 * 1000);
  Drag(end_title, {end_title.x + dx, end_title.y + dy});
  usleep(300 * 1000);
  Double_Click_At(radio);
  ASSERT_TRUE(Region_Is(500, 600, 980, 700, settings, true))
      << "the page beneath changed, or the dialog stayed";

  // "Ende" opens where the end dialog was left: "speichern und beenden".
  Command_Tile(TOOLBAR_END);
  usleep(500 * 1000);
  Click_At({end.Ok().x + dx, end.Ok().y + dy});
  ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 120000))
      << Read_File_Bytes(io_.file("trelix.log"));
  EXPECT_EQ(WEXITSTATUS(program_.status), 1);
  EXPECT_EQ(Weld_Method_Of(work_.file("POS1_01.INP")), method);
}

// Real click series on dialog buttons over the radio button "Nachweis mit
// dem vereinfachten Verfahren": a triple click (100 and 300 ms apart) on
// OK of the print settings and a quadruple click on the end dialog's X
// each end their dialog and leave the page as it was; a third click a
// second after the second is the page's own and sets the radio button,
// the one change of the file that "speichern und beenden" writes.
TEST_F(MainWindowX11, FurtherPressesOfTheSeriesThatEndedADialogReachNothing) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_TRUE(Write_File_Bytes(work_.file("POS1_01.INP"), example));
  ASSERT_EQ(Weld_Method_Of(work_.file("POS1_01.INP")), WELD_METHOD_DIRECTIONAL);
  const Point radio = {549, 661}; // as the page draws it at 1024 x 768
  Set_Work_Area(0, 0, 1024, 768);
  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
  const std::string settings = Region(500, 600, 980, 700);
  // Clicks at the point with the pauses (in seconds) between them.
  auto series = [&](Point p, const std::vector<std::string> &pauses) {
    Hide_Viewer_Windows();
    std::vector<std::string> args = {"mousemove",
                                     "--window",
                                     std::to_string(window_),
                                     std::to_string(p.x),
                                     std::to_string(p.y),
                                     "sleep",
                                     "0.2",
                                     "click",
                                     "1"};
    for (const std::string &pause : pauses) args.insert(args.end(), {"sleep", pause, "click", "1"});
    Xdotool(server_.name, args, io_.file("xdotool.out"));
  };

  const Point ok = Print_Dialog_Ok();
  const Point title = {(Screen_Width - 369) / 2 + 60, (Screen_Height - 584) / 2 + 12};
  Command_Tile(TOOLBAR_PRINT_SETTINGS);
  ASSERT_TRUE(Pixel_Is({500, 100}, Page_Colour, false));
  usleep(300 * 1000);
  Drag(title, {title.x + radio.x - ok.x, title.y + radio.y - ok.y});
  usleep(300 * 1000);
  series(radio, {"0.1", "0.3"});
  ASSERT_TRUE(Pixel_Is({500, 100}, Page_Colour, true)) << "the dialog stayed";
  usleep(1000 * 1000); // what the further presses would do has been done
  EXPECT_TRUE(Region_Is(500, 600, 980, 700, settings, true)) << "the page beneath changed";

  // The end dialog's X onto the radio button.
  const Dialog end = End_Dialog(false);
  const Point cancel = end.Cancel(), end_title = {end.x1 + 60, end.y1 + 12};
  const int dx = radio.x - cancel.x, dy = radio.y - cancel.y;
  const Point end_top = {Screen_Width / 2, end.y1 + 12};
  Command_Tile(TOOLBAR_END);
  ASSERT_TRUE(Pixel_Is(end_top, Page_Colour, false));
  usleep(300 * 1000);
  Drag(end_title, {end_title.x + dx, end_title.y + dy});
  usleep(300 * 1000);
  series(radio, {"0.1", "0.3", "0.3"});
  ASSERT_TRUE(Pixel_Is({end_top.x + dx, end_top.y + dy}, Page_Colour, true)) << "the dialog stayed";
  usleep(1000 * 1000); // what the further presses would do has been done
  EXPECT_TRUE(Region_Is(500, 600, 980, 700, settings, true)) << "the page beneath changed";

  // It opens where it was left: a slow third click reaches the page.
  Command_Tile(TOOLBAR_END);
  ASSERT_TRUE(Pixel_Is({end_top.x + dx, end_top.y + dy}, Page_Colour, false));
  usleep(300 * 1000);
  series(radio, {"0.1", "1.0"});
  ASSERT_TRUE(Region_Is(500, 600, 980, 700, settings, false)) << "the third click did not act";

  Command_Tile(TOOLBAR_END);
  usleep(500 * 1000);
  Click_At({end.Ok().x + dx, end.Ok().y + dy});
  ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 120000))
      << Read_File_Bytes(io_.file("trelix.log"));
  EXPECT_EQ(WEXITSTATUS(program_.status), 1);
  EXPECT_EQ(Weld_Method_Of(work_.file("POS1_01.INP")), WELD_METHOD_SIMPLIFIED);
}

// Under a window manager (openbox): the list of "Schraubengröße" (M24)
// opened by a real click, the pointer moved over it and on to the tab
// "Stütze", a press there: the list goes and nothing else happens, the
// page shows as before. "sichern" then writes the data file anew (its box
// comes), as it was read.
TEST_F(MainWindowX11, APressBesideAnOpenChoiceListUnderAWindowManagerCancelsIt) {
  Window_Manager manager;
  if (!manager.Start(server_, Environment({}), io_.path(), io_.file("openbox.log")))
    GTEST_SKIP() << "openbox does not run (package openbox): the run under it is not tested";
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(server_.display, window_, &attributes));
  // The page's left column and the tabs keep their places; the toolbar
  // ends at the window's right edge.
  const Point field = {215, 178}, over_m10 = {210, 236}, tab = {110, 33}, in_list = {200, 300};
  const Point save = {attributes.width - 356 + 225 + 21, 27};
  const std::string page = Region(9, 55, 700, 600);
  ASSERT_TRUE(Pixel_Is(in_list, Page_Colour, true));
  Click_At(field);
  ASSERT_TRUE(Pixel_Is(in_list, Page_Colour, false)) << "the list did not open";
  const std::string w = std::to_string(window_);
  Xdotool(server_.name,
          {"mousemove", "--window", w, std::to_string(over_m10.x), std::to_string(over_m10.y),
           "sleep", "0.2", "mousemove", "--window", w, std::to_string(tab.x), std::to_string(tab.y),
           "sleep", "0.2", "click", "1"},
          io_.file("xdotool.out"));
  ASSERT_TRUE(Pixel_Is(in_list, Page_Colour, true)) << "the list stayed";
  usleep(1000 * 1000);
  EXPECT_TRUE(Region(9, 55, 700, 600) == page) << "the page changed";

  struct stat before = {};
  ASSERT_EQ(stat(work_.file("POS1_01.INP").c_str(), &before), 0);
  Click_At(save);
  ASSERT_TRUE(Wait_Until(
      [&] {
        struct stat now = {};
        return stat(work_.file("POS1_01.INP").c_str(), &now) == 0 && now.st_ino != before.st_ino;
      },
      30000))
      << "not saved; window " << attributes.width << " x " << attributes.height << "\n"
      << Read_File_Bytes(io_.file("trelix.log"));
  Kill_Trelix();
  EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), example);
}

// POS2's settings page under the real wheel: three notches toward the
// user move the page, three away bring it back; the values stay.
TEST_F(MainWindowX11, TheWheelScrollsALongRegisterPage) {
  const std::string example = Read_File_Bytes(Examples + "POS2_01.INP");
  Set_Work_Area(0, 0, 1024, 768);
  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
  const std::string start = Region(9, 55, 990, 735);
  Wheel_At({400, 400}, -3);
  ASSERT_TRUE(Region_Is(9, 55, 990, 735, start, false)) << "the wheel did not move the page";
  Wheel_At({400, 400}, 3);
  ASSERT_TRUE(Region_Is(9, 55, 990, 735, start, true));
  Kill_Trelix();
  EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), example);
}

// Without a window manager the dialogs and boxes of trelix show above
// scenex, which opens over trelix's right half: the pixels of the end
// dialog's OK button on the screen are the dialog's (as the headless frame
// draws it), not scenex's. scenex leaves trelix's tool bar free, so "Ende"
// can be clicked; a click in trelix's window raises it above scenex. Each
// window bears the class of its own program and the machine it runs on.
TEST_F(MainWindowX11, DialogsShowAboveScenexAndAClickRaisesTrelix) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  const Dialog end = End_Dialog(false);
  const Point ok = {end.x2 - 50, end.y2 - 28}; // the button's top left
  const int ok_width = 32, ok_height = 21;
  // The end dialog as the headless frame draws it.
  Temp_Dir work, temp, shots;
  ASSERT_TRUE(Write_File_Bytes(work.file("POS1_01.INP"), example));
  ASSERT_TRUE(
      Write_File_Bytes(work.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
  ASSERT_TRUE(Write_File_Bytes(shots.file("script.txt"), Command(TOOLBAR_END) + "png " +
                                                             shots.file("end.png") + "\n" +
                                                             Click(end.Cancel())));
  trelix_process::Run_Trelix({"POS1", "0", "1", "1"},
                             {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                              "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path(),
                              "ZEK_EVENT_SCRIPT=" + shots.file("script.txt")},
                             work.path());
  const std::vector<long> dialog_ok =
      Png_Pixels(shots.file("end.png"), ok.x, ok.y, ok_width, ok_height);
  ASSERT_EQ(dialog_ok.size(), size_t(ok_width * ok_height));

  Set_Work_Area(0, 0, 1024, 768);
  Start_On_POS1(example, false);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Class_Of(server_.display, window_), "trelix/Trelix");
  EXPECT_EQ(Class_Of(server_.display, viewer_window_), "scenex/Scenex");
  // The machine beside the process id on both windows.
  char host[256] = "";
  ASSERT_EQ(gethostname(host, sizeof host), 0);
  EXPECT_EQ(Client_Machine_Of(server_.display, window_), host);
  EXPECT_EQ(Client_Machine_Of(server_.display, viewer_window_), host);
  EXPECT_EQ(Place_Of(server_.display, viewer_window_), "512,56 512x712");
  ASSERT_TRUE(Wait_Until(
      [&] { return Window_Pixel(server_.display, window_, 300, 550) == Page_Colour; }, 30000))
      << Read_File_Bytes(io_.file("trelix.log"));
  // scenex lies over the place of the OK button.
  ASSERT_GT(ok.x, 512);
  EXPECT_GT(Stacking_Place(server_.display, viewer_window_),
            Stacking_Place(server_.display, window_));
  EXPECT_NE(Screen_Pixels(server_.display, ok.x, ok.y, ok_width, ok_height), dialog_ok);

  Click_Shown(Tile(TOOLBAR_END));
  EXPECT_TRUE(Wait_Until(
      [&] { return Screen_Pixels(server_.display, ok.x, ok.y, ok_width, ok_height) == dialog_ok; },
      30000))
      << Read_File_Bytes(io_.file("trelix.log"));
  EXPECT_GT(Stacking_Place(server_.display, window_),
            Stacking_Place(server_.display, viewer_window_));
  Click_Shown(end.Cancel());
  ASSERT_TRUE(Wait_Until(
      [&] {
        return Window_Pixel(server_.display, window_, end.x1 + 20, end.y1 + 12) == Page_Colour;
      },
      30000));

  // scenex raised over trelix again; a click on trelix's page (where it
  // changes nothing) brings trelix up.
  XRaiseWindow(server_.display, viewer_window_);
  XSync(server_.display, False);
  ASSERT_GT(Stacking_Place(server_.display, viewer_window_),
            Stacking_Place(server_.display, window_));
  Click_Shown({300, 550});
  EXPECT_TRUE(Wait_Until(
      [&] {
        return Stacking_Place(server_.display, window_) >
               Stacking_Place(server_.display, viewer_window_);
      },
      10000));
  Kill_Trelix();
}

// A preview that shows no viewer, with no xdg-open installed and with one
// that fails (stand-ins first on PATH), the latter also under openbox: a
// box stands in the middle of the window until Escape closes it, nothing
// of it goes to standard error, and the failed xdg-open is reaped while
// the window runs.
TEST_F(MainWindowX11, PreviewWithoutAViewerShowsABox) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Temp_Dir tools;
  extra_env_ = {"PATH=" + desktop_stand_ins::Path_With_First(tools.path())};
  Window_Manager manager;
  const struct { bool managed, installed; } cases[] = {{false, false}, {false, true}, {true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.installed ? "xdg-open fails" : "no xdg-open") +
                 (c.managed ? " under openbox" : ""));
    if (c.managed && !manager.Start(server_, Environment({}), io_.path(), io_.file("openbox.log")))
      GTEST_SKIP() << "openbox is not installed (package openbox)";
    if (c.installed){
      ASSERT_TRUE(desktop_stand_ins::Write_Stand_In(
          tools.path(), "xdg-open",
          "echo \"xdg-open: no method available for opening '$1'\" >&2\nreturn 3"));
    }
    if (!c.managed) Set_Work_Area(0, 0, 1024, 768);
    Start_On_POS1(example);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
    XWindowAttributes window{};
    ASSERT_TRUE(XGetWindowAttributes(server_.display, window_, &window));
    const int mx = window.width / 2, my = window.height / 2;
    const Point preview = {Tile(TOOLBAR_PREVIEW).x + window.width - Screen_Width,
                           Tile(TOOLBAR_PREVIEW).y};
    const std::string page = Region(mx - 150, my - 60, mx + 150, my + 60);
    Click_At(preview);
    ASSERT_TRUE(Region_Is(mx - 150, my - 60, mx + 150, my + 60, page, false))
        << Read_File_Bytes(io_.file("trelix.log"));
    if (c.installed) {
      const long viewer = desktop_stand_ins::Started_Pid(tools.path(), "xdg-open");
      char state = 0;
      long parent = 0;
      EXPECT_GT(viewer, 0);
      EXPECT_FALSE(desktop_stand_ins::Process_State(viewer, &state, &parent)) << state;
    }
    EXPECT_FALSE(Contains(Read_File_Bytes(io_.file("trelix.log")), "Ausgabeliste"));
    Xdotool(server_.name, {"key", "--window", std::to_string(window_), "Escape"},
            io_.file("xdotool.out"));
    ASSERT_TRUE(Region_Is(mx - 150, my - 60, mx + 150, my + 60, page, true));
    Kill_Trelix();
    if (HasFatalFailure()) return;
    remove(tools.file("xdg-open.started").c_str());
  }
}

// Print hands the PDF to an lp that does not answer, without a window
// manager and under openbox: the window takes a click on a tab and draws
// the page while lp runs; lp's failure comes as a box when it ends, Escape
// closes it, and lp is reaped; "Ende" then ends the program.
TEST_F(MainWindowX11, TheWindowAnswersWhileLpRuns) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Window_Manager manager;
  for (const bool managed : {false, true}) {
    SCOPED_TRACE(managed ? "under openbox" : "without a window manager");
    if (managed && !manager.Start(server_, Environment({}), io_.path(), io_.file("openbox.log")))
      GTEST_SKIP() << "openbox is not installed (package openbox)";
    Temp_Dir tools;
    ASSERT_TRUE(desktop_stand_ins::Write_Stand_In(
        tools.path(), "lp",
        "while [ ! -e \"$0.go\" ]; do sleep 0.05; done\n"
        "echo 'lp: Error - The printer or class does not exist.' >&2\nreturn 1"));
    extra_env_ = {"PATH=" + desktop_stand_ins::Path_With_First(tools.path())};
    if (!managed) Set_Work_Area(0, 0, 1024, 768);
    Start_On_POS1(example);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
    // The toolbar stands at the window's right edge; the box in its middle.
    XWindowAttributes window{};
    ASSERT_TRUE(XGetWindowAttributes(server_.display, window_, &window));
    const Point print = {Tile(TOOLBAR_PRINT).x + window.width - Screen_Width,
                         Tile(TOOLBAR_PRINT).y};
    const int mx = window.width / 2, my = window.height / 2;
    const std::string settings = Region(9, 55, 990, 735);
    Click_At(print);
    ASSERT_TRUE(
        Wait_Until([&] { return desktop_stand_ins::Started_Pid(tools.path(), "lp") > 0; }, 60000));
    const long lp = desktop_stand_ins::Started_Pid(tools.path(), "lp");
    // The column tab, while lp waits.
    usleep(300 * 1000);
    Click_At(Tab(1));
    EXPECT_TRUE(Region_Is(9, 55, 990, 735, settings, false)) << "the window did not answer";
    EXPECT_TRUE(desktop_stand_ins::Process_Runs(lp));
    const std::string column = Region(mx - 150, my - 60, mx + 150, my + 60);
    ASSERT_TRUE(Write_File_Bytes(tools.file("lp.go"), ""));
    EXPECT_TRUE(Region_Is(mx - 150, my - 60, mx + 150, my + 60, column, false))
        << "no box after lp's end";
    Xdotool(server_.name, {"key", "--window", std::to_string(window_), "Escape"},
            io_.file("xdotool.out"));
    EXPECT_TRUE(Region_Is(mx - 150, my - 60, mx + 150, my + 60, column, true));
    char state = 0;
    long parent = 0;
    EXPECT_FALSE(desktop_stand_ins::Process_State(lp, &state, &parent)) << state;
    if (managed) {
      Kill_Trelix();
      continue;
    }
    Command_Tile(TOOLBAR_END);
    usleep(500 * 1000);
    Click_At(End_Dialog(false).Ok());
    ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 120000))
        << Read_File_Bytes(io_.file("trelix.log"));
    EXPECT_EQ(WEXITSTATUS(program_.status), 1);
    EXPECT_TRUE(Wait_Until([&] { return viewer_beside::Process_Gone(viewer_); },
                           viewer_beside::Viewer_Gone_Ms));
  }
}

// The test's connection to a server that a test ended.
Display *Lost_Test_Display = nullptr;

// A display that is lost ends trelix as "beenden ohne zu speichern" does,
// without asking: after the "sichern" exit status 1, scenex handed its end
// and gone, the data file as it was last saved (the edit after the save is
// lost) and the list a refresh makes of it, no other file of the session
// left. kill_server: the X server ends under the running programs; else
// another client destroys trelix's window.
class MainWindowLostDisplay : public MainWindowX11 {
protected:
  void Run_And_Lose_Display(bool kill_server) {
    const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
    const Point sketches = Sketches_Label(example);
    ASSERT_GT(sketches.x, 0);
    Set_Work_Area(0, 0, 1024, 768);
    Start_On_POS1(example);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));

    // An edit, "sichern", the box closed; then an edit that is not saved.
    ASSERT_NO_FATAL_FAILURE(Switch_Sketches(sketches));
    ASSERT_NO_FATAL_FAILURE(Save_And_Close_Box(example));
    const std::string saved = Read_File_Bytes(work_.file("POS1_01.INP"));
    ASSERT_NO_FATAL_FAILURE(Switch_Sketches(sketches));

    if (kill_server) {
      // The test's own connection dies with the server: it is kept, and
      // no call goes to it any more.
      Lost_Test_Display = server_.display;
      server_.display = nullptr;
      server_.process.Stop();
    } else {
      XDestroyWindow(server_.display, window_);
      XSync(server_.display, False);
    }
    ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 60000))
        << Read_File_Bytes(io_.file("trelix.log"));
    ASSERT_TRUE(WIFEXITED(program_.status)) << Read_File_Bytes(io_.file("trelix.log"));
    EXPECT_EQ(WEXITSTATUS(program_.status), 1) << Read_File_Bytes(io_.file("trelix.log"));
    EXPECT_TRUE(Wait_Until([&] { return viewer_beside::Process_Gone(viewer_); },
                           viewer_beside::Viewer_Gone_Ms));
    EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), saved);
    Expect_Saved_Without_Sketches(work_.path(), example, {});
    EXPECT_TRUE(Folder_Entries(temp_.path() + "/.zekwindows").empty());
  }
};

// Trelix under a window manager (openbox), closed as a desktop closes a
// window (wmctrl -c: the manager asks the window to close), each question
// and box that follows answered with Enter (the close question's preset is
// "yes"). Without openbox or wmctrl the tests are skipped.
class MainWindowUnderOpenbox : public MainWindowX11 {
protected:
  void SetUp() override {
    MainWindowX11::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (access(Wmctrl_Path, X_OK) != 0)
      GTEST_SKIP() << "wmctrl is not installed (package wmctrl): the close is not tested";
    if (!manager_.Start(server_, Environment({}), io_.path(), io_.file("openbox.log")))
      GTEST_SKIP() << "openbox does not run (package openbox): the close is not tested";
  }
  // The middle of the toolbar tile in the window as wide as it shows.
  Point Tile_Shown(int command) {
    XWindowAttributes attributes;
    XGetWindowAttributes(server_.display, window_, &attributes);
    const Point p = Tile(command);
    return {p.x + attributes.width - Screen_Width, p.y};
  }
  void Key(const char *name) {
    Xdotool(server_.name, {"key", "--window", std::to_string(window_), name},
            io_.file("xdotool.out"));
  }
  // The window manager's close, then Enter for the question and for each
  // box that comes, until trelix has ended.
  void Close_By_The_Manager() {
    std::ostringstream id;
    id << "0x" << std::hex << window_;
    Child_Process wmctrl;
    ASSERT_EQ(Spawn(wmctrl, {Wmctrl_Path, "-i", "-c", id.str()},
                    Environment({"DISPLAY=" + server_.name}), io_.file("wmctrl.out")),
              0);
    Wait_Until([&wmctrl] { return !wmctrl.Running(); }, 10000);
    for (int i = 0; i < 10 && program_.Running(); i++) {
      usleep(1000 * 1000);
      Key("Return");
      Wait_Until([&] { return !program_.Running(); }, 2000);
    }
    ASSERT_TRUE(Wait_Until([&] { return !program_.Running(); }, 60000))
        << Read_File_Bytes(io_.file("trelix.log"));
    ASSERT_TRUE(WIFEXITED(program_.status)) << Read_File_Bytes(io_.file("trelix.log"));
    EXPECT_TRUE(Wait_Until([&] { return viewer_beside::Process_Gone(viewer_); },
                           viewer_beside::Viewer_Gone_Ms));
  }
  // "sichern", until a new data file stands in the place of the old one;
  // Escape closes the box that confirms it.
  void Save() {
    const auto inode = [&] {
      struct stat info {};
      return stat(work_.file("POS1_01.INP").c_str(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    Click_At(Tile_Shown(TOOLBAR_SAVE));
    ASSERT_TRUE(Wait_Until([&] { return inode() != before; }, 30000));
    usleep(500 * 1000);
    Key("Escape");
    usleep(300 * 1000);
  }
  // A hidden temporary of the list stands beside the data file: a list is
  // being built.
  bool List_Being_Built() {
    for (const std::string &name : Folder_Entries(work_.path()))
      if (name.compare(0, 13, ".POS1_01.OLI.") == 0) return true;
    return false;
  }
  // The position's folder holds the data file, the position text and,
  // when listed, the list (byte for byte the refresh list of the data
  // file) with its plot file.
  void Expect_Folder(bool listed) {
    std::set<std::string> files = {"POS1_01.INP", "POS1_01.TXT"};
    if (listed) files.insert({"POS1_01.OLI", "POS10001.SPF"});
    EXPECT_EQ(Folder_Entries(work_.path()), files);
    if (listed){
      EXPECT_TRUE(Read_File_Bytes(work_.file("POS1_01.OLI")) ==
                  Refresh_List(Read_File_Bytes(work_.file("POS1_01.INP"))))
          << "the list differs from the refresh list of the saved file";
    }
  }
  static constexpr const char *Wmctrl_Path = "/usr/bin/wmctrl";
  Window_Manager manager_;
};

// An edit ("Nachweis mit dem vereinfachten Verfahren"), "sichern" and the
// close: exit status 1, the data file holds the edit and the list is the
// one a refresh makes of it. The edit without "sichern": 0, and nothing is
// written.
TEST_F(MainWindowUnderOpenbox, CloseAfterASaveListsTheSavedFile) {
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  const Point radio = {549, 661}; // on the settings page, whatever the window's size
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "saved" : "not saved");
    for (const std::string &name : Folder_Entries(work_.path())) remove(work_.file(name).c_str());
    Start_On_POS1(example);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
    Click_At(radio);
    usleep(500 * 1000);
    if (save) {
      ASSERT_NO_FATAL_FAILURE(Save());
    }
    ASSERT_NO_FATAL_FAILURE(Close_By_The_Manager());
    EXPECT_EQ(WEXITSTATUS(program_.status), save ? 1 : 0)
        << Read_File_Bytes(io_.file("trelix.log"));
    if (save)
      EXPECT_EQ(Weld_Method_Of(work_.file("POS1_01.INP")), WELD_METHOD_SIMPLIFIED);
    else
      EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), example);
    Expect_Folder(save);
  }
}

// A close while "Vorschau" builds the list (a box of the calculation
// waits, the plot file stands already): the build is given up. Without a
// save nothing stays beside the data file; after one the end builds the
// list of the saved file, the refresh list, and ends with 1.
TEST_F(MainWindowUnderOpenbox, CloseWhileTheListIsBuiltLeavesNothingOfThatBuild) {
  // A joint whose calculation shows boxes: bolt spacings to the welds, a
  // row at a stiffener.
  const std::string joint = Read_File_Bytes(std::string(TRELIX_SOURCE_DIR) +
                                            "/tests/fixtures/joints/framecorner_left_154_01.INP");
  ASSERT_FALSE(joint.empty());
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "not saved");
    for (const std::string &name : Folder_Entries(work_.path())) remove(work_.file(name).c_str());
    Start_On_POS1(joint);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
    if (save) {
      ASSERT_NO_FATAL_FAILURE(Save());
    }
    const std::string saved = Read_File_Bytes(work_.file("POS1_01.INP"));
    Click_At(Tile_Shown(TOOLBAR_PREVIEW));
    ASSERT_TRUE(Wait_Until(
        [&] { return List_Being_Built() && access(work_.file("POS10001.SPF").c_str(), F_OK) == 0; },
        60000))
        << Read_File_Bytes(io_.file("trelix.log"));
    usleep(500 * 1000);
    ASSERT_NO_FATAL_FAILURE(Close_By_The_Manager());
    EXPECT_EQ(WEXITSTATUS(program_.status), save ? 1 : 0)
        << Read_File_Bytes(io_.file("trelix.log"));
    EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), saved);
    Expect_Folder(save);
  }
}

TEST_F(MainWindowLostDisplay, WindowDestroyedByAnotherClient) {
  Run_And_Lose_Display(false);
}

TEST_F(MainWindowLostDisplay, ConnectionToTheXServerKilled) {
  Run_And_Lose_Display(true);
}

// ---- The window's size ---------------------------------------------------------

// The window of trelix resized as a user drags its border (xdotool
// windowsize), without a window manager and under openbox (its window first
// taken out of the maximised state): the sheet is laid out anew at each
// size, nothing is left black, the page's items stay where they are, the
// end dialog opens from "Ende" at the new width, and a size below the least
// (the toolbar beside the last tab, 796 x 320 for 153) is held to it.
class MainWindowResize : public MainWindowX11, public testing::WithParamInterface<bool> {
protected:
  MainWindowResize() { screen_ = "1024x768x24"; }
  bool Has_Size(int width, int height) {
    return Wait_Until(
        [&] {
          XWindowAttributes a;
          return XGetWindowAttributes(x_->display, window_, &a) && a.width == width &&
                 a.height == height;
        },
        10000);
  }
  // The window's pixels once its toolbar's "Ende" stands at the right edge
  // as in start and the page is drawn again (its first rows as in start).
  window_pixels::Pixels Laid_Out_Shot(const window_pixels::Pixels &start, int width) {
    const Point a = Tile(TOOLBAR_END, start.width), b = Tile(TOOLBAR_END, width);
    window_pixels::Pixels shot;
    Wait_Until(
        [&] {
          Hide_Viewer_Windows();
          shot = window_pixels::Of_Window(x_->display, window_);
          return shot.width == width &&
                 shot.Region(b.x - 20, 9, b.x + 20, 45) == start.Region(a.x - 20, 9, a.x + 20, 45) &&
                 shot.Region(10, 56, 400, 120) == start.Region(10, 56, 400, 120);
        },
        30000);
    return shot;
  }
  void Resize(int width, int height) {
    Xdotool(x_->name,
            {"windowsize", std::to_string(window_), std::to_string(width), std::to_string(height)},
            io_.file("xdotool.out"));
  }
};

TEST_P(MainWindowResize, TheWindowFollowsItsSize) {
  if (GetParam()) {
    ASSERT_NO_FATAL_FAILURE(Start_Window_Manager());
  }
  if (IsSkipped()) return;
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Start_On_POS1(example);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Pixel_Is({300, 550}, Page_Colour, true)) << Read_File_Bytes(io_.file("trelix.log"));
  if (GetParam()) {
    Child_Process restore;
    ASSERT_EQ(Spawn(restore,
                    {"/usr/bin/wmctrl", "-i", "-r", std::to_string(window_), "-b",
                     "remove,maximized_vert,maximized_horz"},
                    Environment({"DISPLAY=" + x_->name}), io_.file("wmctrl.out")),
              0);
    ASSERT_TRUE(Wait_Until([&] { return !restore.Running(); }, 10000));
    usleep(500 * 1000);
  }
  Hide_Viewer_Windows();
  const window_pixels::Pixels start = window_pixels::Of_Window(x_->display, window_);

  Resize(800, 600);
  ASSERT_TRUE(Has_Size(800, 600));
  window_pixels::Expect_Laid_Out(start, Laid_Out_Shot(start, 800), "800 x 600");
  // "Ende" where the toolbar now stands: the end dialog in the middle of
  // the window, cancelled.
  const Dialog end = End_Dialog(false, 800, 600);
  Click_At(Tile(TOOLBAR_END, 800));
  ASSERT_TRUE(Pixel_Is({400, end.y1 + 12}, Page_Colour, false));
  usleep(300 * 1000);
  Click_At(end.Cancel());
  ASSERT_TRUE(Pixel_Is({end.x1 + 20, end.y1 + 12}, Page_Colour, true));

  Resize(1000, 700);
  ASSERT_TRUE(Has_Size(1000, 700));
  window_pixels::Expect_Laid_Out(start, Laid_Out_Shot(start, 1000), "1000 x 700");

  Resize(500, 300);
  ASSERT_TRUE(Has_Size(796, 320));
  window_pixels::Expect_Laid_Out(start, Laid_Out_Shot(start, 796), "the least size");
  Kill_Trelix();
  EXPECT_EQ(Read_File_Bytes(work_.file("POS1_01.INP")), example);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, MainWindowResize,
                         testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                           return std::string(info.param ? "UnderOpenbox" : "WithoutManager");
                         });

// ---- Under a window manager --------------------------------------------------------

// A rectangle of the screen.
struct Screen_Rect {
  int x, y, width, height;
  std::string Text() const {
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
           std::to_string(height);
  }
};

// The window with what the window manager put around it (its frame: the
// top-level window that holds it).
Screen_Rect Frame_Of(Display *display, Window window) {
  Window root = DefaultRootWindow(display), top = window;
  for (;;) {
    Window r = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, top, &r, &parent, &children, &count)) break;
    if (children) XFree(children);
    if (!parent || parent == root) break;
    top = parent;
  }
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, top, &a)) return {0, 0, 0, 0};
  return {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

bool Overlap(const Screen_Rect &a, const Screen_Rect &b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// trelix and scenex under openbox on a screen of the size given.
class MainWindowOpenboxScreens : public MainWindowX11,
                                 public testing::WithParamInterface<const char *> {
protected:
  MainWindowOpenboxScreens() { screen_ = GetParam(); }
  void SetUp() override {
    MainWindowX11::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Start_Window_Manager();
  }
  // trelix's client area on the screen.
  Screen_Rect Client() {
    XWindowAttributes a;
    int x = 0, y = 0;
    Window child;
    XGetWindowAttributes(x_->display, window_, &a);
    XTranslateCoordinates(x_->display, window_, DefaultRootWindow(x_->display), 0, 0, &x, &y,
                          &child);
    return {x, y, a.width, a.height};
  }
  // 1 when scenex's frame stands above trelix's among the manager's windows.
  bool Scenex_Above() {
    return Stacking_Place(x_->display, Frame_Window(viewer_window_)) >
           Stacking_Place(x_->display, Frame_Window(window_));
  }
  Window Frame_Window(Window window) {
    Window root = DefaultRootWindow(x_->display), top = window;
    for (;;) {
      Window r = 0, parent = 0, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(x_->display, top, &r, &parent, &children, &count)) break;
      if (children) XFree(children);
      if (!parent || parent == root) break;
      top = parent;
    }
    return top;
  }
};

// scenex's first place, its frame with its title bar counted, lies below
// trelix's toolbar and tabs as they stand on the screen (trelix's own
// title bar counted) and within the screen; trelix keeps the keyboard.
TEST_P(MainWindowOpenboxScreens, ScenexOpensClearOfTheToolbarAndTheTabs) {
  if (IsSkipped()) return;
  Start_On_POS1(Read_File_Bytes(Examples + "POS1_01.INP"), false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Wait_Until(
      [&] { return Window_Pixel(x_->display, window_, 300, 480) == Page_Colour; }, 30000))
      << Read_File_Bytes(io_.file("trelix.log"));
  const Screen_Rect client = Client(), viewer = Frame_Of(x_->display, viewer_window_);
  const Screen_Rect toolbar = {client.x + client.width - 366, client.y + 9, 361, 37};
  const Screen_Rect tabs = {client.x + 4, client.y + 6, 426, 50};
  EXPECT_FALSE(Overlap(viewer, toolbar))
      << "scenex's frame " << viewer.Text() << ", the toolbar " << toolbar.Text();
  EXPECT_FALSE(Overlap(viewer, tabs))
      << "scenex's frame " << viewer.Text() << ", the tabs " << tabs.Text();
  XWindowAttributes root;
  XGetWindowAttributes(x_->display, DefaultRootWindow(x_->display), &root);
  EXPECT_TRUE(viewer.x >= 0 && viewer.y >= 0 && viewer.x + viewer.width <= root.width &&
              viewer.y + viewer.height <= root.height)
      << viewer.Text();
  EXPECT_TRUE(Trelix_Is_Active());
  Kill_Trelix();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MainWindowOpenboxScreens, testing::Values("800x600x24", "1024x768x24"),
    [](const testing::TestParamInfo<const char *> &info) {
      return std::string(info.param).substr(0, std::string(info.param).rfind('x'));
    });

class MainWindowOpenbox1024 : public MainWindowOpenboxScreens {};

// An edit that brings scenex up (a click on "Passschraube") leaves the
// keyboard with trelix: it stays the active window with scenex above it,
// and keys typed next (after a click into "Kennung" that no window manager
// sees) are trelix's, as the saved data file shows. Over scenex brought up
// so, the end dialog and the close box's question show as without a
// manager: trelix comes above scenex, and the dialog's pixels on the
// screen are those of the headless frame of trelix's size.
TEST_P(MainWindowOpenbox1024, AnEditBringsScenexUpAndTrelixKeepsTheKeyboardAndItsDialogs) {
  if (IsSkipped()) return;
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Start_On_POS1(example, false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Wait_Until(
      [&] { return Window_Pixel(x_->display, window_, 300, 480) == Page_Colour; }, 30000))
      << Read_File_Bytes(io_.file("trelix.log"));
  const Point passschraube = {65, 245}; // its check box on the settings page
  Click_Shown(passschraube);
  ASSERT_TRUE(Wait_Until([&] { return Scenex_Above(); }, 10000)) << "scenex was not brought up";
  EXPECT_TRUE(Trelix_Is_Active());
  const std::string w = std::to_string(window_);
  Xdotool(x_->name, {"mousemove", "--window", w, "200", "125"}, io_.file("xdotool.out"));
  usleep(200 * 1000);
  Xdotool(x_->name, {"click", "--window", w, "1"}, io_.file("xdotool.out"));
  usleep(500 * 1000);
  // The keys go to the window that has the keyboard; Enter opens the next
  // field's choice list, Escape closes it.
  Xdotool(x_->name, {"type", "XY"}, io_.file("xdotool.out"));
  Xdotool(x_->name, {"key", "Return", "Escape"}, io_.file("xdotool.out"));
  usleep(500 * 1000);
  Click_Shown(Tile(TOOLBAR_SAVE));
  ASSERT_TRUE(
      Wait_Until([&] { return Read_File_Bytes(work_.file("POS1_01.INP")) != example; }, 30000));
  // The name of the uniform steel, blanks as '~'.
  EXPECT_NE(Read_File_Bytes(work_.file("POS1_01.INP")).find("\n XY~"), std::string::npos);
  // The box that confirms the save goes with Escape.
  const Screen_Rect client = Client();
  const Point centre = {client.width / 2, client.height / 2};
  ASSERT_TRUE(Wait_Until(
      [&] { return Window_Pixel(x_->display, window_, centre.x, centre.y) != Page_Colour; },
      30000));
  Xdotool(x_->name, {"key", "Escape"}, io_.file("xdotool.out"));
  ASSERT_TRUE(Wait_Until(
      [&] { return Window_Pixel(x_->display, window_, centre.x, centre.y) == Page_Colour; },
      30000));

  // The end dialog as the headless frame of that size draws it.
  const Dialog end = End_Dialog(false, client.width, client.height);
  const Point ok = {end.x2 - 50, end.y2 - 28};
  const int ok_width = 32, ok_height = 21;
  Temp_Dir work, temp, shots;
  ASSERT_TRUE(Write_File_Bytes(work.file("POS1_01.INP"), example));
  ASSERT_TRUE(
      Write_File_Bytes(work.file("POS1_01.TXT"), Read_File_Bytes(Examples + "POS1_01.TXT")));
  ASSERT_TRUE(Write_File_Bytes(shots.file("script.txt"),
                               "resize " + std::to_string(client.width) + " " +
                                   std::to_string(client.height) + "\n" +
                                   Command(TOOLBAR_END, client.width) + "png " +
                                   shots.file("end.png") + "\n" + Click(end.Cancel())));
  trelix_process::Run_Trelix({"POS1", "0", "1", "1"},
                             {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                              "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path(),
                              "ZEK_EVENT_SCRIPT=" + shots.file("script.txt")},
                             work.path());
  const std::vector<long> dialog_ok =
      Png_Pixels(shots.file("end.png"), ok.x, ok.y, ok_width, ok_height);
  ASSERT_EQ(dialog_ok.size(), size_t(ok_width * ok_height));

  Click_Shown(passschraube);
  ASSERT_TRUE(Wait_Until([&] { return Scenex_Above(); }, 10000));
  Click_Shown(Tile(TOOLBAR_END, client.width));
  EXPECT_TRUE(Wait_Until(
      [&] {
        return Screen_Pixels(x_->display, client.x + ok.x, client.y + ok.y, ok_width, ok_height) ==
               dialog_ok;
      },
      30000))
      << "the end dialog is not shown as the frame draws it";
  EXPECT_FALSE(Scenex_Above());
  Click_Shown(end.Cancel());
  ASSERT_TRUE(Wait_Until(
      [&] { return Window_Pixel(x_->display, window_, end.x1 + 20, end.y1 + 100) == Page_Colour; },
      30000));

  // scenex up again, then the window manager's close: the question shows
  // above scenex; "Nein" (Escape) and trelix runs on.
  Click_Shown(passschraube);
  ASSERT_TRUE(Wait_Until([&] { return Scenex_Above(); }, 10000));
  Child_Process close;
  ASSERT_EQ(Spawn(close, {"/usr/bin/wmctrl", "-i", "-c", w}, Environment({"DISPLAY=" + x_->name}),
                  io_.file("wmctrl.out")),
            0);
  EXPECT_TRUE(Wait_Until([&] { return !close.Running(); }, 10000));
  EXPECT_TRUE(Wait_Until(
      [&] {
        const long shown = Window_Pixel(x_->display, window_, centre.x, centre.y);
        return !Scenex_Above() && shown != Page_Colour &&
               Screen_Pixels(x_->display, client.x + centre.x, client.y + centre.y, 1, 1) ==
                   std::vector<long>{shown};
      },
      30000))
      << "the close question is not shown above scenex";
  Xdotool(x_->name, {"key", "Escape"}, io_.file("xdotool.out"));
  EXPECT_TRUE(Wait_Until(
      [&] { return Window_Pixel(x_->display, window_, centre.x, centre.y) == Page_Colour; },
      30000));
  EXPECT_TRUE(program_.Running());
  Kill_Trelix();
}

INSTANTIATE_TEST_SUITE_P(Screen, MainWindowOpenbox1024, testing::Values("1024x768x24"),
                         [](const testing::TestParamInfo<const char *> &) {
                           return std::string("1024x768");
                         });

// ---- Screens of 15 and 16 bits ---------------------------------------------------

// A 24-bit pixel as a TrueColor screen of that depth holds it: each
// channel's top bits (5 of red, 6 or 5 of green, 5 of blue).
long On_Screen_Of(int depth, long rgb) {
  const long r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return depth == 16 ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                     : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
}

// trelix and the scenex it starts on a screen of 15 or 16 bits a pixel (as
// VNC and remote desktops run): both windows hold, pixel by pixel, what the
// same programs show on a screen of 24 bits, converted: the page, and the
// joint in scenex's picture.
class MainWindowDepth : public MainWindowX11, public testing::WithParamInterface<int> {
protected:
  MainWindowDepth() { screen_ = "1024x768x" + std::to_string(GetParam()); }
  // trelix's and scenex's windows once both have drawn (scenex's picture
  // stands still for half a second); with trelix's, scenex is taken off
  // the screen.
  void Shots(window_pixels::Pixels *trelix, window_pixels::Pixels *viewer, long page) {
    ASSERT_TRUE(
        Wait_Until([&] { return Window_Pixel(x_->display, window_, 300, 550) == page; }, 30000))
        << Read_File_Bytes(io_.file("trelix.log"));
    window_pixels::Pixels last;
    ASSERT_TRUE(Wait_Until(
        [&] {
          *viewer = window_pixels::Of_Window(x_->display, viewer_window_);
          const bool same = viewer->width > 0 && viewer->values == last.values;
          last = *viewer;
          if (!same) usleep(500 * 1000);
          return same;
        },
        30000));
    Hide_Viewer_Windows();
    usleep(500 * 1000);
    *trelix = window_pixels::Of_Window(x_->display, window_);
  }
};

TEST_P(MainWindowDepth, TrelixAndScenexDrawOnTheScreen) {
  const int depth = GetParam();
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  Start_On_POS1(example, false);
  if (HasFatalFailure()) return;
  window_pixels::Pixels trelix, viewer;
  ASSERT_NO_FATAL_FAILURE(Shots(&trelix, &viewer, On_Screen_Of(depth, Page_Colour)));
  Kill_Trelix();

  // The same on a screen of 24 bits.
  X_Server reference;
  ASSERT_TRUE(reference.Start(Environment({}), io_.file("xvfb24.log"), "1024x768x24"));
  x_ = &reference;
  Start_On_POS1(example, false);
  if (HasFatalFailure()) return;
  window_pixels::Pixels trelix24, viewer24;
  ASSERT_NO_FATAL_FAILURE(Shots(&trelix24, &viewer24, Page_Colour));
  Kill_Trelix();
  x_ = &server_;

  for (auto *shots : {&trelix24, &viewer24})
    for (long &v : shots->values) v = On_Screen_Of(depth, v);
  ASSERT_EQ(trelix.width, 1024);
  EXPECT_TRUE(trelix.values == trelix24.values) << "trelix's window";
  ASSERT_EQ(viewer.width, viewer24.width);
  EXPECT_TRUE(viewer.values == viewer24.values) << "scenex's window";
  // The joint: scenex's picture holds more than its background and hint.
  std::set<long> colours(viewer.values.begin(), viewer.values.end());
  EXPECT_GT(colours.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Depths, MainWindowDepth, testing::Values(15, 16),
                         [](const testing::TestParamInfo<int> &info) {
                           return std::to_string(info.param) + "Bits";
                         });

} // namespace
