// scenex as Trelix starts it, run as a program without a display: what it
// refuses, what it reads and deletes, its window limits and its window for
// the example positions; and its window's items in-process.
#include <gtest/gtest.h>

#include <cairo.h>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/platform/orvantwin/xvfb_server.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/viewer/scenex_process.h"
#include "tests/viewer/viewer_window_test_util.h"
#include "viewer/scenex.h"
#include "widgets/viewarea.h"

namespace {

using namespace scenex_process;

// Width and height of a PNG file; 0 x 0 when it cannot be read.
std::pair<int, int> Png_Size(const std::string &path) {
  cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
  std::pair<int, int> size{0, 0};
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
    size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
  cairo_surface_destroy(s);
  return size;
}

class ScenexTest : public ::testing::Test {
protected:
  // POS1 as the data file Trelix hands over, in a folder of its own.
  std::string Data_File(const std::string &name = "B7_03.tmp") {
    const std::string path = work_.file(name);
    EXPECT_TRUE(Write_File_Bytes(path, Read_File_Bytes(Examples + "POS1_01.INP")));
    return path;
  }
  std::string Shot() const { return run_.temp().file("shot.png"); }

  Scenex_Run run_;
  Temp_Dir work_;
};

// Without a data-file argument, with a variable of the environment unset,
// or with a name that is no ".tmp" file (the position's own file), scenex
// ends at once with 0, the bracket product's as the joint products': no
// window, the file as it was. A variable unset is said on standard error.
TEST_F(ScenexTest, WhatOpensNoWindowLeavesTheFileAlone) {
  const struct {
    const char *what;
    const char *file_name;
    const char *unset;
    int application;
    bool with_argument;
  } cases[] = {
      {"no argument", "B7_03.tmp", nullptr, 153, false},
      {"EXEC unset", "B7_03.tmp", "EXEC", 153, true},
      {"DRAM unset", "B7_03.tmp", "DRAM", 154, true},
      {"TEMP unset", "B7_03.tmp", "TEMP", 165, true},
      {"DATA unset", "B7_03.tmp", "DATA", 161, true},
      {"the position's input file", "B7_03.INP", nullptr, 153, true},
      {"upper-case chart file", "B7_03.TMP", nullptr, 153, true},
      {"bare suffix", ".tmp", nullptr, 153, true},
      {"bracket product without argument", "B7_03.tmp", nullptr, 181, false},
      {"bracket product, DATA unset", "B7_03.tmp", "DATA", 181, true},
      {"bracket product, the position's input file", "B7_03.INP", nullptr, 181, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string data = Data_File(c.file_name);
    run_.Script("png " + Shot() + "\n");
    Scoped_Env unset(c.unset ? c.unset : "SCENEX_TEST_NONE", nullptr);
    std::vector<std::string> args;
    if (c.with_argument) args = {data, "Position~1:~Test"};
    const Run_End end = run_.Run(c.application, args);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.output, c.unset && c.with_argument
                              ? "scenex_" + std::to_string(c.application) +
                                    ": the environment variable " + c.unset + " is not set\n"
                              : "");
    EXPECT_FALSE(Exists(Shot()));
    EXPECT_EQ(Read_File_Bytes(data), Read_File_Bytes(Examples + "POS1_01.INP"));
    EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{c.file_name}));
    unlink(data.c_str());
  }
}

// A data file that cannot be read ends scenex with 0 at start, before any
// window, and is deleted with nothing left beside it; its name and why go
// to standard error, except for Trelix's end mark " 9999", the regular end.
TEST_F(ScenexTest, UnreadableFileAtStartIsSaidEndsBeforeAnyWindowAndIsDeleted) {
  Scoped_Env utf8("LC_ALL", "C.UTF-8");
  const std::string whole = Read_File_Bytes(Examples + "POS1_01.INP");
  const struct {
    const char *what;
    std::string bytes;
    const char *said;
  } cases[] = {
      {"cut in half", whole.substr(0, whole.size() / 2),
       u8"Die Daten können nicht gelesen werden!"},
      {"empty", "", u8"Die Datei ist leer."},
      {"blank lines only", "\n \n", u8"Die Datei ist leer."},
      {"end mark", " 9999\n", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string data = work_.file("B7_03.tmp");
    ASSERT_TRUE(Write_File_Bytes(data, c.bytes));
    run_.Script("png " + Shot() + "\n");
    const Run_End end = run_.Run(153, {data, "Position~1:~Test"});
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.output, c.said ? "scenex_153: " + data + ": " + c.said + "\n" : "");
    EXPECT_FALSE(Exists(Shot()));
    EXPECT_TRUE(Folder_Entries(work_.path()).empty());
  }
}

// Without a file at start the window opens with the zeroed model and runs
// until the script closes it.
TEST_F(ScenexTest, NoFileAtStartGivesTheEmptyWindow) {
  const std::string data = work_.file("B7_03.tmp");
  run_.Script("wait 600\npng " + Shot() + "\n");
  const Run_End end = run_.Run(153, {data});
  EXPECT_EQ(end.status, 0) << end.output;
  EXPECT_EQ(Png_Size(Shot()), std::make_pair(1024, 768));
  Expect_Png_Golden(Shot(), "viewer/empty_window.png");
  EXPECT_TRUE(Folder_Entries(work_.path()).empty());
}

// A link, a folder or a FIFO at the data file's name is no file of
// Trelix's: scenex ends at once with 0, without a window, and the thing at
// the name (and what a link points to) stays as it was.
TEST_F(ScenexTest, LinkFolderOrFifoAtTheNameEndsAtOnceTouchingNothing) {
  Temp_Dir other;
  const std::string target = other.file("B7_03.tmp");
  const std::string example = Read_File_Bytes(Examples + "POS1_01.INP");
  ASSERT_TRUE(Write_File_Bytes(target, example));
  const std::string data = work_.file("B7_03.tmp");
  const struct {
    const char *what;
    int (*make)(const std::string &data, const std::string &target);
    mode_t type;
  } cases[] = {
      {"link",
       [](const std::string &d, const std::string &t) { return symlink(t.c_str(), d.c_str()); },
       S_IFLNK},
      {"folder",
       [](const std::string &d, const std::string &) {
         return mkdir(d.c_str(), 0700) == 0 && Write_File_Bytes(d + "/inside", "x") ? 0 : -1;
       },
       S_IFDIR},
      {"FIFO", [](const std::string &d, const std::string &) { return mkfifo(d.c_str(), 0600); },
       S_IFIFO},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.make(data, target), 0);
    run_.Script("wait 600\npng " + Shot() + "\n");
    // A start that hung on the FIFO would show here as no end.
    const long pid = run_.Start(153, {data, "Position~1:~Test"});
    ASSERT_GT(pid, 0);
    int status = -1;
    const bool ended = Wait_For_End(pid, &status);
    if (!ended) kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(ended);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(Exists(Shot()));
    struct stat info {};
    ASSERT_EQ(lstat(data.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, c.type);
    EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.tmp"}));
    EXPECT_EQ(Read_File_Bytes(target), example);
    if (c.type == S_IFDIR) {
      EXPECT_EQ(Folder_Entries(data), (std::set<std::string>{"inside"}));
      unlink((data + "/inside").c_str());
      rmdir(data.c_str());
    } else {
      unlink(data.c_str());
    }
  }
}

// The window's title is the second argument with its '~' turned back into
// blanks, in code page 850 as Trelix sends it or in UTF-8 as a user types
// it; without one the window has none. The title (code page 1252) stands
// in the window announcement of the running scenex, read once the window
// has drawn.
TEST_F(ScenexTest, TitleIsTheSecondArgumentWithItsBlanks) {
  const struct {
    std::vector<std::string> title;
    const char *shown;
  } cases[] = {{{"Position~1:~Test"}, "Position 1: Test"},
               // Code page 850 in, the frame's code page 1252 out.
               {{"Position~1:~Trägeranschluss"},
                "Position 1: Tr\xE4"
                "geranschluss"},
               // Typed in a UTF-8 terminal: taken as UTF-8.
               {{"Tr\xC3\xA4ger~Sto\xC3\x9F"}, "Tr\xE4ger Sto\xDF"},
               {{}, ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string stop = run_.temp().file("stop");
    run_.Script("png " + Shot() + "\nwait-file " + stop + " 20\n");
    std::vector<std::string> args{Data_File()};
    args.insert(args.end(), c.title.begin(), c.title.end());
    const long pid = run_.Start(153, args);
    ASSERT_GT(pid, 0);
    const bool drawn = Wait_For_Path(Shot(), true);
    const std::string announced =
        Read_File_Bytes(run_.temp().file(".zekwindows/" + std::to_string(pid)));
    ASSERT_TRUE(Write_File_Bytes(stop, ""));
    int status = -1;
    const bool ended = Wait_For_End(pid, &status);
    if (!ended) kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(ended);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(announced, c.shown);
    unlink(stop.c_str());
    unlink(Shot().c_str());
  }
}

// The user's sizes are held to 380 x 320 ... 3000 x 2000 while the sheet
// runs, and every new size gets a new layout.
TEST_F(ScenexTest, ResizeIsHeldToTheWindowLimits) {
  const std::string data = Data_File();
  const std::string small = run_.temp().file("small.png"), big = run_.temp().file("big.png"),
                    mid = run_.temp().file("mid.png");
  run_.Script("resize 300 200\nwait 300\npng " + small + "\nresize 4000 2500\nwait 300\npng " +
              big + "\nresize 640 480\nwait 300\npng " + mid + "\n");
  const Run_End end = run_.Run(153, {data, "Position~1:~Test"});
  EXPECT_EQ(end.status, 0) << end.output;
  EXPECT_EQ(Png_Size(small), std::make_pair(380, 320));
  EXPECT_EQ(Png_Size(big), std::make_pair(3000, 2000));
  EXPECT_EQ(Png_Size(mid), std::make_pair(640, 480));
  Expect_Png_Golden(mid, "viewer/pos1_640x480.png");
}

// The window of each example position in its product mode, as the user
// sees it; mode 166 (scenex_166), whose joints are those of 153, draws
// POS1 as 153 does.
TEST_F(ScenexTest, ExamplePositionsLookAsTheirReferenceImages) {
  const struct {
    const char *position;
    int application;
    int drawn_as;
  } cases[] = {{"POS1", 153, 153}, {"POS2", 153, 153}, {"POS3", 153, 153},
               {"POS4", 154, 154}, {"POS5", 165, 165}, {"POS1", 166, 153}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.position) + " " + std::to_string(c.application));
    const std::string data = work_.file("B7_03.tmp");
    ASSERT_TRUE(Write_File_Bytes(data, Read_File_Bytes(Examples + c.position + "_01.INP")));
    run_.Script("png " + Shot() + "\n");
    const Run_End end = run_.Run(c.application, {data, "Position~1:~Test"});
    EXPECT_EQ(end.status, 0) << end.output;
    EXPECT_FALSE(Exists(data));
    Expect_Png_Golden(Shot(), std::string("viewer/") + c.position + "_" +
                                  std::to_string(c.drawn_as) + ".png");
    unlink(Shot().c_str());
  }
}

// A data file in a folder that scenex may not write is read and drawn
// where it stands. That it cannot be removed is said once, and the file is
// not read again while it stays as it was; a new file put in its place is
// drawn in turn. The folder is mode 0555, and scenex keeps to the
// permission bits also when the tests run as root (it runs without the
// rights that override them).
TEST_F(ScenexTest, FileInAFolderScenexMayNotWriteIsDrawnWhereItStands) {
  const std::string data = Data_File();
  struct Writable_Again {
    std::string folder;
    ~Writable_Again() { chmod(folder.c_str(), 0700); }
  } writable_again{work_.path()};
  ASSERT_EQ(chmod(work_.path().c_str(), 0555), 0);
  const std::string first = run_.temp().file("first.png"), second = run_.temp().file("second.png");
  const std::string go = run_.temp().file("go");
  run_.Script("png " + first + "\nwait-file " + go + " 60\nwait 600\npng " + second + "\n");
  const std::vector<std::string> env = {"EXEC=" + Env_Dir + "/EXEC",
                                        "DATA=" + Env_Dir + "/DATA",
                                        "DRAM=" + Env_Dir + "/DRAM",
                                        "TEMP=" + run_.temp().path(),
                                        "ZEK_EVENT_SCRIPT=" + run_.script_path(),
                                        "ZEK_APPLICATION_NUMBER=153",
                                        "LC_ALL=C.UTF-8"};
  trelix_process::Run_Result end;
  std::thread scenex([&] {
    end = trelix_process::Run_Trelix({data, "Position~1:~Test"}, env, run_.temp().path(), true,
                                     std::string(TRELIX_BIN_DIR) + "/scenex_153");
  });
  const bool drawn = Wait_For_Path(first, true);
  // Ticks pass over the file that stays.
  usleep(1000 * 1000);
  const std::string pos2 = Read_File_Bytes(Examples + "POS2_01.INP");
  chmod(work_.path().c_str(), 0700);
  const bool replaced =
      Write_File_Bytes(data + ".new", pos2) && rename((data + ".new").c_str(), data.c_str()) == 0;
  chmod(work_.path().c_str(), 0555);
  Write_File_Bytes(go, "");
  scenex.join();
  ASSERT_NE(end.exit_code, 125) << "the rights over the permission bits cannot be dropped";
  ASSERT_TRUE(drawn) << end.err;
  ASSERT_TRUE(replaced);
  EXPECT_EQ(end.exit_code, 0);
  const std::string said =
      "scenex_153: " + data + u8": Die Datei kann nicht gelöscht werden: Permission denied\n";
  EXPECT_EQ(end.err, said + said);
  Expect_Png_Golden(first, "viewer/POS1_153.png");
  Expect_Png_Golden(second, "viewer/POS2_153.png");
  EXPECT_EQ(Read_File_Bytes(data), pos2);
}

// In-process: the read of the data file, the window's title and the items
// of the window.
class ScenexWindowTest : public ScenexTest {
protected:
  void TearDown() override {
    Zek_Px_Record_Stop();
    if (area_ >= 0) Remove_Scrollable_View_Area(area_);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
  int area_ = -1;
};

// A title is taken as UTF-8 when it is valid UTF-8 through and through
// and holds a character beyond ASCII; every other title is code page 850,
// as Trelix sends it. The frame keeps it in code page 1252, a character
// that code page lacks in its ASCII form.
TEST_F(ScenexWindowTest, TitleIsUtf8WhenItIsValidUtf8ElseCodePage850) {
  const struct {
    const char *what, *title, *shown;
  } cases[] = {
      {"code page 850", "Position 1: Tr\x84geranschlu\xE1", "Position 1: Tr\xE4geranschlu\xDF"},
      {"code page 850, a lead byte before ASCII",
       "Ma\xE1"
       "e",
       "Ma\xDF"
       "e"},
      {"UTF-8", "Tr\xC3\xA4ger Sto\xC3\x9F", "Tr\xE4ger Sto\xDF"},
      {"UTF-8, a character of the upper half of code page 1252", "5 \xE2\x82\xAC", "5 \x80"},
      {"UTF-8 beyond code page 1252", "\xCE\xB1 \xE2\x89\xA4 1", "alpha <= 1"},
      // A C1 control never comes typed: "┬ü" stays code page 850.
      {"code page 850 that reads as a C1 control", "\xC2\x81", "+\xFC"},
      {"ASCII", "Position 1: Test", "Position 1: Test"},
  };
  Zek_Load_Event_Script_Text("");
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  const std::string announced = run_.temp().file(".zekwindows/" + std::to_string(long(getpid())));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Zek_Set_Frame_Title_CP850(c.title);
    EXPECT_EQ(Read_File_Bytes(announced), c.shown);
  }
}

// A read claims the file under scenex's own name, reads it and deletes it:
// the name is free for the next version and nothing stays behind, after a
// good read as after a failed one; a name without a regular file is left.
TEST_F(ScenexWindowTest, ReadClaimsReadsAndDeletesTheFile) {
  const std::string data = Data_File();
  snprintf(Viewer_Data_File, sizeof Viewer_Data_File, "%s", data.c_str());
  EXPECT_EQ(Read_Viewer_Data_File(), VIEWER_READ_OK);
  EXPECT_TRUE(Folder_Entries(work_.path()).empty());
  EXPECT_EQ(Current_Joint_Model.Geometry.Sides, SIDES_RIGHT);
  EXPECT_EQ(Read_Viewer_Data_File(), VIEWER_READ_NONE);

  ASSERT_TRUE(Write_File_Bytes(data, " 9999\n"));
  EXPECT_EQ(Read_Viewer_Data_File(), VIEWER_READ_FAILED);
  EXPECT_TRUE(Folder_Entries(work_.path()).empty());

  ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
  EXPECT_EQ(Read_Viewer_Data_File(), VIEWER_READ_NONE);
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.tmp"}));
  rmdir(data.c_str());
}

// With DISPLAY naming a display that nobody serves, scenex ends with 0
// before it touches the data file: standard error names the display and the
// cause, and the file stays for Trelix.
TEST_F(ScenexTest, ADisplayThatGivesNoWindowLeavesTheDataFile) {
  const std::string data = Data_File();
  const std::string display = xvfb::Unserved_Display();
  Scoped_Env display_name("DISPLAY", display.c_str());
  const Run_End end = run_.Run(153, {data, "Position~1"});
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.output, "scenex: no window can be opened: the X display \"" + display +
                            "\" cannot be opened (no X server answers there, or it refuses the "
                            "connection)\n");
  EXPECT_EQ(Read_File_Bytes(data), Read_File_Bytes(Examples + "POS1_01.INP"));
}

// Whatever stands at scenex's claimed names (a folder, a FIFO) is left as
// it is: the read takes the next free name and the file is read and gone.
TEST_F(ScenexWindowTest, TakenClaimedNamesDoNotStopTheRead) {
  const std::string data = Data_File();
  snprintf(Viewer_Data_File, sizeof Viewer_Data_File, "%s", data.c_str());
  const std::string claimed = ".B7_03.tmp.scenex-" + std::to_string(long(getpid()));
  ASSERT_EQ(mkdir(work_.file(claimed).c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(work_.file(claimed + "-1").c_str(), 0600), 0);
  EXPECT_EQ(Read_Viewer_Data_File(), VIEWER_READ_OK);
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{claimed, claimed + "-1"}));
  // The next file too.
  Data_File();
  EXPECT_EQ(Read_Viewer_Data_File(), VIEWER_READ_OK);
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{claimed, claimed + "-1"}));
  struct stat info {};
  EXPECT_TRUE(lstat(work_.file(claimed).c_str(), &info) == 0 && S_ISDIR(info.st_mode));
  unlink(work_.file(claimed + "-1").c_str());
  rmdir(work_.file(claimed).c_str());
}

// The window holds the picture item (10, 10, w - 10, h - 10) of the area
// with the joint geometry block, and the hint text at (10, h - 10) in the
// colour nearest (125, 172, 125).
TEST_F(ScenexWindowTest, WindowHoldsThePictureAndTheHint) {
  Scoped_Env no_display("DISPLAY", nullptr);
  Zek_Load_Event_Script_Text("");
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  Init_RFont();
  Init_Prop_Sheets();
  const int w = NPIXEL_X, h = NPIXEL_Y;
  ASSERT_GT(Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 20, -2), 0);
  area_ = Create_Scrollable_View_Area(4, 4, w - 5, h - 5, 0, 0);
  ASSERT_GE(area_, 0);
  Activate_Prop_Sheet();
  int aw = 0, ah = 0;
  Get_Scrollable_View_Area_Size(area_, &aw, &ah);
  Zek_Px_Record_Start();
  Draw_Viewer_Window(area_);
  Zek_Px_Record_Stop();

  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area_);
  ASSERT_NE(a, nullptr);
  const Scrollable_View_Item *hint =
      Expect_Picture_Item(area_, &Current_Joint_Model.Geometry, &Draw_Viewer_Joint);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->next, nullptr);
  EXPECT_EQ(hint->kind, SVI_TEXT);

  // The hint's px call, in screen pixels of the area's origin, after its
  // colour.
  const std::string text = "\"Die Deaktivierung dieser separaten Bildschirmgrafik erfolgt im "
                           "Hauptfenster\"";
  const std::vector<std::string> &calls = Zek_Px_Recorded();
  const std::string expected =
      "pxText " + std::to_string(a->x1 + 10) + " " + std::to_string(a->y1 + ah - 10) + " " + text;
  std::string colour;
  bool found = false;
  for (const std::string &l : calls) {
    if (l.compare(0, 6, "pxFgc ") == 0) colour = l;
    if (l.compare(0, expected.size(), expected) == 0) {
      found = true;
      EXPECT_EQ(colour, "pxFgc " + std::to_string(Nearest_RGB_Color(125, 172, 125)));
    }
  }
  EXPECT_TRUE(found) << ::testing::PrintToString(calls);
}

} // namespace
