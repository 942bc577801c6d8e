// scenex for the bracket product (application 181): the bracket files it
// reads, deletes and draws as a program without a display, the files that
// end it, an edit handed over while it runs; and in-process what its
// bracket picture hands to the joint drawing.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_drawing_state.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "tests/viewer/scenex_process.h"
#include "tests/viewer/viewer_window_test_util.h"
#include "viewer/scenex.h"
#include "widgets/viewarea.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"

namespace {

using namespace scenex_process;

const std::string Brackets = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/brackets/";

class ScenexBracketTest : public ::testing::Test {
protected:
  // The bytes at the data file's name, as the bracket product hands over.
  std::string Data_File(const std::string &bytes) {
    const std::string path = work_.file("K1_01.tmp");
    EXPECT_TRUE(Write_File_Bytes(path, bytes));
    return path;
  }
  std::string Shot() const { return run_.temp().file("shot.png"); }

  Scenex_Run run_;
  Temp_Dir work_;
};

// Both bracket files are read and deleted, and their window shows the
// bracket through the joint drawing: face views beside the elevation, the
// load beams with their ribs and the dimensions inside the picture.
TEST_F(ScenexBracketTest, BracketFilesAreReadDeletedAndDrawn) {
  for (const char *bracket : {"new_bracket_181", "twosided_haunch_181"}) {
    SCOPED_TRACE(bracket);
    const std::string data = Data_File(Read_File_Bytes(Brackets + bracket + ".tmp"));
    run_.Script("png " + Shot() + "\n");
    const Run_End end = run_.Run(181, {data, "Konsole~1"});
    EXPECT_EQ(end.status, 0) << end.output;
    EXPECT_TRUE(Folder_Entries(work_.path()).empty());
    Expect_Png_Golden(Shot(), std::string("viewer/") + bracket + ".png");
    unlink(Shot().c_str());
  }
}

// Whatever the bracket reader does not read ends scenex with 0 at start,
// before any window, and is deleted with nothing left beside it: a bracket
// file cut in half, an empty one, the defaults of a new bracket (a
// negative first number), Trelix's joint file (whose version the reader's
// box calls newer) and the end mark " 9999". Its name and why end what
// scenex says on standard error; the end mark, the regular end, is not said.
TEST_F(ScenexBracketTest, UnreadableFileAtStartIsSaidEndsBeforeAnyWindowAndIsDeleted) {
  Scoped_Env utf8("LC_ALL", "C.UTF-8");
  const std::string whole = Read_File_Bytes(Brackets + "twosided_haunch_181.tmp");
  const struct {
    const char *what;
    std::string bytes;
    const char *said;
  } cases[] = {
      {"cut in half", whole.substr(0, whole.size() / 2),
       u8"Die Daten können nicht gelesen werden!"},
      {"empty", "", u8"Die Datei ist leer."},
      {"new-bracket defaults", " -1\n",
       u8"Die Datei enthält nur die Voreinstellungen einer neuen Konsole."},
      {"joint data file", Read_File_Bytes(Examples + "POS1_01.INP"),
       u8"Die Daten können nicht gelesen werden!"},
      {"end mark", " 9999\n", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string data = Data_File(c.bytes);
    run_.Script("png " + Shot() + "\n");
    const Run_End end = run_.Run(181, {data, "Konsole~1"});
    EXPECT_EQ(end.status, 0) << end.output;
    if (c.said) {
      const std::string line = "scenex_181: " + data + ": " + c.said + "\n";
      EXPECT_TRUE(end.output.size() >= line.size() &&
                  end.output.compare(end.output.size() - line.size(), line.size(), line) == 0)
          << end.output;
    } else {
      EXPECT_EQ(end.output, "");
    }
    EXPECT_FALSE(Exists(Shot()));
    EXPECT_TRUE(Folder_Entries(work_.path()).empty());
  }
}

// scenex_181 started by hand as the README writes it, without
// ZEK_APPLICATION_NUMBER: the name of the link gives the mode, and the
// bracket is read, deleted and drawn as the bracket product's start draws it.
TEST_F(ScenexBracketTest, StartedByHandTheLinkNameGivesTheMode) {
  const std::string data = Data_File(Read_File_Bytes(Brackets + "twosided_haunch_181.tmp"));
  run_.Script("png " + Shot() + "\n");
  const Run_End end = run_.Run(181, {data}, false);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.output, "");
  EXPECT_TRUE(Folder_Entries(work_.path()).empty());
  Expect_Png_Golden(Shot(), "viewer/twosided_haunch_181.png");
}

int Write_Bytes(FILE *file, void *context) {
  const std::string *bytes = static_cast<const std::string *>(context);
  return fwrite(bytes->data(), 1, bytes->size(), file) == bytes->size() ? 0 : 1;
}

// Two processes: scenex_181 starts on the new bracket; the two-sided one
// handed over while it runs is read at the next tick and drawn as a fresh
// start draws it; " 9999" then ends it with 0, the file gone. Both sides
// synchronise on the data file only.
TEST_F(ScenexBracketTest, EditWhileRunningIsDrawnAndTheEndMarkEndsIt) {
  const std::string data = Data_File(Read_File_Bytes(Brackets + "new_bracket_181.tmp"));
  const std::string first = run_.temp().file("first.png"), edited = run_.temp().file("edited.png");
  // The last line is never reached: " 9999" ends scenex at the tick that
  // reads it.
  run_.Script("png " + first + "\nwait-file " + data + " 20\nwait-file " + data + " gone 20\npng " +
              edited + "\nwait-file " + data + " 20\nwait-file " + run_.temp().file("never") +
              " 30\n");
  const long pid = run_.Start(181, {data, "Konsole~1"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Wait_For_Path(data, false));
  ASSERT_TRUE(Wait_For_Path(first, true));

  std::string edit = Read_File_Bytes(Brackets + "twosided_haunch_181.tmp");
  ASSERT_EQ(Save_Data_File(data.c_str(), Write_Bytes, &edit), 0);
  ASSERT_TRUE(Wait_For_Path(data, false));
  ASSERT_TRUE(Wait_For_Path(edited, true));

  std::string end_mark = " 9999\n";
  ASSERT_EQ(Save_Data_File(data.c_str(), Write_Bytes, &end_mark), 0);
  int status = -1;
  const bool ended = Wait_For_End(pid, &status);
  if (!ended) kill(static_cast<pid_t>(pid), SIGKILL);
  ASSERT_TRUE(ended);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Folder_Entries(work_.path()).empty());
  Expect_Png_Golden(first, "viewer/new_bracket_181.png");
  Expect_Png_Golden(edited, "viewer/twosided_haunch_181.png");
}

// In-process: the window's picture item of the bracket product and what
// its draw function hands to the joint drawing.
class BracketPictureTest : public ScenexBracketTest {
protected:
  void SetUp() override {
    Bracket_Product_Flag = 1;
    Refresh_Mode = 0;
    Zek_Load_Event_Script_Text("");
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Init_RFont();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    if (area_ >= 0) Remove_Scrollable_View_Area(area_);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Free_Bracket_Record(&Current_Bracket_Record);
    Bracket_Product_Flag = 0;
  }
  Scoped_Env no_display_{"DISPLAY", nullptr};
  int area_ = -1;
};

// The picture item takes the bracket geometry and the bracket's draw
// function; the rectangle is the joint's.
TEST_F(BracketPictureTest, WindowItemDrawsTheBracket) {
  const int w = NPIXEL_X, h = NPIXEL_Y;
  ASSERT_GT(Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 20, -2), 0);
  area_ = Create_Scrollable_View_Area(4, 4, w - 5, h - 5, 0, 0);
  ASSERT_GE(area_, 0);
  Activate_Prop_Sheet();
  Draw_Viewer_Window(area_);
  const Scrollable_View_Item *hint =
      Expect_Picture_Item(area_, &Current_Bracket_Record.Geometry, &Draw_Viewer_Bracket);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->kind, SVI_TEXT);
}

// Each side hands its load position, its load beam and its own load rib
// (10 mm thick, the IPE 200's 200 - 2 x 8.5 between the flanges, half of
// s_s less the 5.6 mm web wide) to the drawing; a side without ribs hands
// none, one without a load beam neither beam nor rib. The joint is rebuilt
// from the bracket at every call.
TEST_F(BracketPictureTest, SidesHandTheirLoadBeamsAndRibsToTheDrawing) {
  ASSERT_EQ(Load_Bracket_Data_File((Brackets + "twosided_haunch_181.tmp").c_str(),
                                   &Current_Bracket_Record),
            BRACKET_READ_OK);
  Bracket_Geometry &g = Current_Bracket_Record.Geometry;
  const struct {
    const char *what;
    int load_beam[2];
    int ribs[2];
    double s_s[2];
  } cases[] = {
      {"ribs on both sides", {1, 1}, {1, 1}, {80.0, 80.0}},
      {"ribs of different s_s", {1, 1}, {1, 1}, {80.0, 120.0}},
      {"left side without ribs", {1, 1}, {1, 0}, {80.0, 80.0}},
      {"right side without load beam", {0, 1}, {1, 1}, {80.0, 60.0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 0; k < 2; k++) {
      g.Side[k].Load_Beam = c.load_beam[k];
      g.Side[k].Load_Ribs = c.ribs[k];
      g.Side[k].s_s = c.s_s[k];
    }
    // A joint left from an earlier drawing does not survive the next one.
    Current_Joint_Model.Geometry.Side[BRACKET_LEFT].Row_Count = 17;
    Current_Joint_Model.Geometry.Sides = SIDES_RIGHT;
    Draw_Viewer_Bracket(10, 10, 1000, 700, &g);

    const Joint_Geometry_Block &j = Current_Joint_Model.Geometry;
    EXPECT_EQ(j.Reserved_Geometry_Word, 1);
    EXPECT_EQ(j.Sides, BRACKET_SIDES_BOTH);
    EXPECT_EQ(j.Side[BRACKET_LEFT].Row_Count, 4);
    EXPECT_EQ(Joint_Drawing_Mode, 0);
    EXPECT_EQ(Joint_Drawing_Sides, BRACKET_SIDES_BOTH);
    EXPECT_EQ(Bracket_Side_Drawing.option, g.Derived_Input_Kind);
    const double a[2] = {250.0, 220.0};
    for (int k = 0; k < 2; k++) {
      SCOPED_TRACE(k);
      const Bracket_Side_Values &v = Bracket_Side_Drawing.side[k];
      EXPECT_DOUBLE_EQ(v.a, a[k]);
      EXPECT_DOUBLE_EQ(v.b, 40.0);
      if (!c.load_beam[k]) {
        EXPECT_EQ(v.member, nullptr);
        EXPECT_EQ(v.plate, nullptr);
        continue;
      }
      EXPECT_EQ(v.member, &g.Side[k].Load_Beam_Profile);
      EXPECT_NEAR(v.member->h, 200.0, 1e-9);
      if (!c.ribs[k]) {
        EXPECT_EQ(v.plate, nullptr);
        EXPECT_DOUBLE_EQ(v.e, 0.0);
        continue;
      }
      ASSERT_NE(v.plate, nullptr);
      EXPECT_DOUBLE_EQ(v.plate->t, 10.0);
      EXPECT_NEAR(v.plate->l, 183.0, 1e-9);
      EXPECT_NEAR(v.plate->b, (c.s_s[k] - 5.6) / 2.0, 1e-9);
      EXPECT_DOUBLE_EQ(v.e, c.s_s[k]);
    }
    if (c.ribs[0] && c.ribs[1] && c.load_beam[0] && c.load_beam[1]){
      EXPECT_NE(Bracket_Side_Drawing.side[0].plate, Bracket_Side_Drawing.side[1].plate);
    }
  }
}

// A never-read bracket (no file at start) is drawn without fault.
TEST_F(BracketPictureTest, ZeroedBracketDrawsWithoutFault) {
  Free_Bracket_Record(&Current_Bracket_Record);
  Current_Bracket_Record = Bracket_Record{};
  Draw_Viewer_Bracket(10, 10, 1000, 700, &Current_Bracket_Record.Geometry);
  EXPECT_EQ(Current_Joint_Model.Geometry.Reserved_Geometry_Word, 1);
  EXPECT_EQ(Joint_Drawing_Sides, BRACKET_SIDES_RIGHT);
}

} // namespace
