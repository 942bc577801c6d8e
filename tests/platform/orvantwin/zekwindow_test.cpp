// Graphics mode on the headless back end, the frame title, and the window
// announcements by which programs of the library find each other.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "tests/platform/orvantwin/modal_test_util.h"

namespace {

class ZekWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    Exit_Grafik_Mode();
    Zek_Select_Backend(Zek_Headless_Backend());
    ZekSetFrameTitle("");
  }
  void TearDown() override {
    Exit_Grafik_Mode();
    ZekSetFrameTitle("");
    Zek_Select_Backend(nullptr);
  }
  std::string Announcement(long pid) const {
    return temp_.path() + "/.zekwindows/" + std::to_string(pid);
  }
  Temp_Dir temp_;
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env temp_env_{"TEMP", temp_.path().c_str()};
};

TEST_F(ZekWindowTest, GraphicsModeOpensAFrameInTheWindowColour) {
  EXPECT_EQ(Zek_Frame_Pixel(0, 0), -1);
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  EXPECT_EQ(Zek_Graphics_Mode(), 1);
  EXPECT_EQ(Zek_Active_Backend(), Zek_Headless_Backend());
  EXPECT_EQ(NPIXEL_X, 1024);
  EXPECT_EQ(NPIXEL_Y, 768);
  EXPECT_EQ(Zek_Frame_Pixel(0, 0), 0xD4D0C8);
  EXPECT_EQ(Zek_Frame_Pixel(1023, 767), 0xD4D0C8);
  EXPECT_EQ(Init_Grafik_Mode(), 1); // a second call keeps the frame
  Exit_Grafik_Mode();
  EXPECT_EQ(Zek_Graphics_Mode(), 0);
  EXPECT_EQ(Zek_Frame_Pixel(0, 0), -1);
  Exit_Grafik_Mode();
}

TEST_F(ZekWindowTest, AutomaticChoiceWithoutDisplayIsHeadless) {
  Zek_Select_Backend(nullptr);
  EXPECT_EQ(Zek_Active_Backend(), Zek_Headless_Backend());
}

TEST_F(ZekWindowTest, TitleIsConvertedFromCodePage1252) {
  char out[64];
  Zek_Frame_Title_UTF8("Zek - Schnittgr\xF6\xDF"
                       "en \x80\x81",
                       out, sizeof out);
  EXPECT_EQ(std::string(out), "Zek - Schnittgr\xC3\xB6\xC3\x9F"
                              "en \xE2\x82\xAC?");
  // Cut at a character boundary, never inside one.
  char small[5];
  Zek_Frame_Title_UTF8("ab\xE4\xE4", small, sizeof small);
  EXPECT_EQ(std::string(small), "ab\xC3\xA4");
  Zek_Frame_Title_UTF8("abc\xE4", small, sizeof small);
  EXPECT_EQ(std::string(small), "abc");
}

TEST_F(ZekWindowTest, OwnFrameIsFoundByTitlePrefixWhileItIsOpen) {
  ZekSetFrameTitle("Zek - Planbearbeitung");
  EXPECT_EQ(FindZekWindow("Zek - Plan", 10), nullptr); // no frame yet
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  struct stat info;
  ASSERT_EQ(stat((temp_.path() + "/.zekwindows").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  void *found = FindZekWindow("Zek - Planbearbeitung", 21);
  EXPECT_EQ(found, reinterpret_cast<void *>(intptr_t(getpid())));
  EXPECT_NE(FindZekWindow("Zek - Plan and more", 10), nullptr);
  EXPECT_EQ(FindZekWindow("Zek - Profilmanager", 19), nullptr);
  EXPECT_EQ(FindZekWindow("Zek - Planbearbeitung 2", 23), nullptr);
  EXPECT_EQ(ShowZekProcessWindow(getpid(), ZEK_SHOW_TO_FRONT), 1);

  // A new title is announced at once.
  ZekSetFrameTitle("Zek - Bauteilauswahl");
  EXPECT_EQ(FindZekWindow("Zek - Planbearbeitung", 21), nullptr);
  EXPECT_NE(FindZekWindow("Zek - Bauteilauswahl", 20), nullptr);

  Exit_Grafik_Mode();
  EXPECT_EQ(FindZekWindow("Zek - Bauteilauswahl", 20), nullptr);
  EXPECT_NE(stat(Announcement(getpid()).c_str(), &info), 0);
}

TEST_F(ZekWindowTest, WindowsOfOtherProcessesAreFoundWhileTheyRun) {
  ASSERT_EQ(mkdir((temp_.path() + "/.zekwindows").c_str(), 0700), 0);
  pid_t running = fork();
  ASSERT_GE(running, 0);
  if (running == 0) {
    pause();
    _exit(0);
  }
  pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  // Ended but not yet reaped: a zombie runs no window.
  siginfo_t info_ended;
  ASSERT_EQ(waitid(P_PID, id_t(ended), &info_ended, WEXITED | WNOWAIT), 0);

  ASSERT_TRUE(Write_File_Bytes(Announcement(running), "Zek - Profilmanager 2.0"));
  ASSERT_TRUE(Write_File_Bytes(Announcement(ended), "Zek - Schnittgr\xF6\xDF"
                                                    "enauswahl"));
  EXPECT_EQ(FindZekWindow("Zek - Profilmanager", 19), reinterpret_cast<void *>(intptr_t(running)));
  EXPECT_EQ(ShowZekProcessWindow(running, ZEK_SHOW_TO_FRONT), 1);
  // The process that ended is forgotten, and its stale announcement goes.
  EXPECT_EQ(FindZekWindow("Zek - Schnittgr\xF6\xDF"
                          "enauswahl",
                          26),
            nullptr);
  EXPECT_EQ(ShowZekProcessWindow(ended, ZEK_SHOW_TO_FRONT), 0);
  struct stat info;
  EXPECT_NE(stat(Announcement(ended).c_str(), &info), 0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

  kill(running, SIGKILL);
  ASSERT_EQ(waitpid(running, nullptr, 0), running);
  EXPECT_EQ(FindZekWindow("Zek - Profilmanager", 19), nullptr);
  EXPECT_EQ(ShowZekProcessWindow(running, ZEK_SHOW_NORMAL), 0);
}

// An announcement is a regular file: a FIFO, a folder or a link under a
// running process's number is none (and is never waited on), and a
// regular file beside them is still found.
TEST_F(ZekWindowTest, AnnouncementThatIsNoRegularFileIsNone) {
  ASSERT_EQ(mkdir((temp_.path() + "/.zekwindows").c_str(), 0700), 0);
  const long running = long(getpid()), parent = long(getppid());
  Temp_Dir elsewhere;
  ASSERT_TRUE(Write_File_Bytes(elsewhere.file("title"), "Zek - Planbearbeitung"));
  const struct {
    const char *what;
    bool (*plant)(const std::string &path, const std::string &target);
  } kinds[] = {
      {"FIFO",
       [](const std::string &p, const std::string &) { return mkfifo(p.c_str(), 0600) == 0; }},
      {"folder",
       [](const std::string &p, const std::string &) { return mkdir(p.c_str(), 0700) == 0; }},
      {"link", [](const std::string &p,
                  const std::string &t) { return symlink(t.c_str(), p.c_str()) == 0; }},
  };
  for (const auto &k : kinds) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(k.plant(Announcement(running), elsewhere.file("title")));
    EXPECT_EQ(FindZekWindow("Zek - Plan", 10), nullptr);
    EXPECT_EQ(ShowZekProcessWindow(running, ZEK_SHOW_TO_FRONT), 0);
    ASSERT_TRUE(Write_File_Bytes(Announcement(parent), "Zek - Planbearbeitung"));
    EXPECT_EQ(FindZekWindow("Zek - Plan", 10), reinterpret_cast<void *>(intptr_t(parent)));
    remove(Announcement(parent).c_str());
    ASSERT_EQ(remove(Announcement(running).c_str()), 0);
  }
}

TEST_F(ZekWindowTest, WithoutTempNothingIsAnnouncedOrFound) {
  Scoped_Env no_temp("TEMP", nullptr);
  ZekSetFrameTitle("Zek - Planbearbeitung");
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  EXPECT_EQ(FindZekWindow("Zek - Plan", 10), nullptr);
  EXPECT_EQ(ShowZekProcessWindow(getpid(), ZEK_SHOW_NORMAL), 0);
}

// Where a frame opens in a work area of 1280 x 1000 below a panel of 24 px:
// its stored place made to fit, else beside the window of its starter, else
// the whole area.
TEST(ZekFramePlacementTest, StoredPlaceElseBesideTheStarterElseTheArea) {
  const Zek_Screen_Rect area = {0, 24, 1280, 1000}, none = {0, 0, 0, 0};
  struct Case {
    const char *what;
    Zek_Screen_Rect stored, starter, expected;
    int starter_title = 0; // rows of the starter's title bar
  };
  const Case cases[] = {
      {"stored inside", {100, 200, 500, 400}, none, {100, 200, 500, 400}},
      {"stored beyond the lower right", {1000, 900, 500, 400}, none, {780, 624, 500, 400}},
      {"stored beyond the upper left", {-300, -50, 500, 400}, none, {0, 24, 500, 400}},
      {"stored larger than the area", {0, 0, 3000, 2000}, none, {0, 24, 1280, 1000}},
      {"stored before the starter", {100, 200, 500, 400}, area, {100, 200, 500, 400}},
      // Over the starter the half leaves its top 56 rows (its tool bar) free.
      {"starter fills the area", none, area, {640, 80, 640, 944}},
      // The band counts from the starter's client area, below its title bar.
      {"starter with a title bar of 19 rows", none, area, {640, 99, 640, 925}, 19},
      {"too little room beside", none, {0, 24, 1000, 1000}, {640, 80, 640, 944}},
      {"starter low in the area: below its band too little room",
       none,
       {0, 700, 1000, 324},
       {640, 24, 640, 1000}},
      {"starter on the right half", none, {640, 24, 640, 1000}, {0, 24, 640, 1000}},
      {"room beside the starter", none, {0, 24, 800, 700}, {800, 24, 480, 700}},
      {"beside a small starter", none, {100, 100, 300, 200}, {400, 100, 640, 320}},
      {"starter reaching below", none, {0, 500, 600, 900}, {600, 124, 640, 900}},
      {"no starter", none, none, area},
  };
  auto text = [](const Zek_Screen_Rect &r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
  };
  for (const Case &c : cases)
    EXPECT_EQ(text(Zek_Frame_Placement(area, c.stored.width ? &c.stored : nullptr,
                                       c.starter.width ? &c.starter : nullptr, c.starter_title)),
              text(c.expected))
        << c.what;
}

// ---- A new size of the frame ---------------------------------------------------

std::vector<std::string> Sizes_Heard;
int Heard_Size(int width, int height) {
  Sizes_Heard.push_back(std::to_string(width) + "x" + std::to_string(height));
  return 0;
}
const int Return_Now = 1;
int Return_For_Size(int width, int height) {
  Heard_Size(width, height);
  Set_Prop_Sheet_ReturnFlag(&Return_Now);
  return 0;
}

class ZekFrameSizeTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Modal_Test_Start());
    Init_Prop_Sheets();
    Sizes_Heard.clear();
  }
  void TearDown() override {
    ZekSetSizeFct(nullptr);
    Exit_Prop_Sheets();
    Modal_Test_Finish();
  }
  Temp_Dir dir_;
};

// The frame follows a new size at once, but the size callback hears of it
// only while no sheet lies over the first: a dialog over the program's
// sheet runs on, and the callback comes as it goes.
TEST_F(ZekFrameSizeTest, ANewSizeWaitsForTheDialogsOverTheFirstSheet) {
  ZekSetSizeFct(Heard_Size);
  ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 10, ZEK_SHEET_MODAL), 0);
  Activate_Prop_Sheet();
  ASSERT_GT(Define_Prop_Sheet(300, 200, 600, 400, 1, 1, "Dialog", 10, ZEK_SHEET_MODAL), 0);
  Activate_Prop_Sheet();
  Zek_Load_Event_Script_Text("resize 900 700\n");
  ZekMessage m;
  InitZekMessage(&m);
  EXPECT_EQ(GetZekMessage(ZEK_MSG_FRAME, &m), ZEK_MSG_FRAME);
  EXPECT_EQ(NPIXEL_X, 900);
  EXPECT_EQ(NPIXEL_Y, 700);
  EXPECT_TRUE(Sizes_Heard.empty());
  Undefine_Prop_Sheet();
  EXPECT_EQ(Sizes_Heard, std::vector<std::string>{"900x700"});
  // Over the first sheet alone it is heard at once.
  Zek_Load_Event_Script_Text("resize 1000 720\n");
  EXPECT_EQ(GetZekMessage(ZEK_MSG_FRAME, &m), ZEK_MSG_FRAME);
  EXPECT_EQ(Sizes_Heard, (std::vector<std::string>{"900x700", "1000x720"}));
}

// A size callback that raises the return flag ends the running sheet at
// once, and the press that follows the new size is kept for the sheet's
// next run.
TEST_F(ZekFrameSizeTest, ANewSizeEndsTheSheetAtOnceAndKeepsThePressAfterIt) {
  ZekSetSizeFct(Return_For_Size);
  ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 10, ZEK_SHEET_MODAL), 0);
  Add_Escape_Area_to_PS(0, 0, 1023, 767, 1, 77);
  Activate_Prop_Sheet();
  const std::string script =
      "resize 800 600\npng " + dir_.file("resized.png") + "\nclick 100 100\n";
  Zek_Load_Event_Script_Text(script.c_str());
  EXPECT_EQ(Edit_Prop_Sheet(), ZEK_EDIT_RETURN_FLAG);
  EXPECT_EQ(Sizes_Heard, std::vector<std::string>{"800x600"});
  // The sheet returned before the script's next wait.
  EXPECT_NE(access(dir_.file("resized.png").c_str(), F_OK), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 77);
  EXPECT_EQ(M_XPOS, 100);
}
// Without a display the frame keeps its fixed size: a stored place is not
// looked at, and ZekSaveCreateWindowPos stores nothing.
TEST_F(ZekWindowTest, HeadlessFrameKeepsItsSizeAndStoresNoPlace) {
  Scoped_Env dram("DRAM", temp_.path().c_str());
  const std::string settings = Zek_Frame_Place_Setting() + "=100 200 500 400\n";
  ASSERT_TRUE(Write_File_Bytes(temp_.path() + "/ZekUser.ini", settings));
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  EXPECT_EQ(NPIXEL_X, 1024);
  EXPECT_EQ(NPIXEL_Y, 768);
  ZekSaveCreateWindowPos();
  Exit_Grafik_Mode();
  EXPECT_EQ(Read_File_Bytes(temp_.path() + "/ZekUser.ini"), settings);
}

} // namespace
