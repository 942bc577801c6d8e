// Line hit test, rubber band, photo viewer start, wrapped view-area text
// and the small text routines.
#include "widgets/screentools.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekpx_record.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"

namespace {

// Quiet mode is on and the message log empty at the start of each test here, so a test can compare
// the whole log with the one message it expects. EXEC starts out unset through the member below.
class ScreenToolsTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    ZekSetQuietMode(1);
    ZekClearMessageLog();
  }
  void TearDown() override {
    // The tolerance is global state. LineHitTest expects to find it at 3, so it goes back to 3
    // whatever a test did with it.
    Set_Line_Hit_Tolerance(3);
    ZekSetQuietMode(0);
    Modal_Test::TearDown();
  }
  Scoped_Env exec_env_{"EXEC", nullptr};
};

TEST(LineHitTest, ToleranceBoxAndDistance) {
  EXPECT_EQ(Get_Line_Hit_Tolerance(), 3);
  struct Case {
    int x1, y1, x2, y2, px, py, tolerance, expected;
  };
  // Both limits count as hits: 3 px off is near at tolerance 3, 4 px off is not. The ends are
  // bounded by a box, not a circle: in the last case (1, 21) lies 1.41 px from the end (0, 20),
  // yet it hits at tolerance 1, as it is 1 px off on each axis. A line of length 0 is never hit,
  // not even on its own point.
  const Case cases[] = {
      {0, 0, 10, 0, 5, 3, 3, 1},  {0, 0, 10, 0, 5, 4, 3, 0},  {0, 0, 10, 0, 5, -3, 3, 1},
      {0, 0, 10, 0, 13, 0, 3, 1}, {0, 0, 10, 0, 14, 0, 3, 0}, // beyond the end
      {0, 0, 10, 0, -4, 0, 3, 0}, {0, 0, 10, 10, 5, 7, 3, 1}, // 2 / sqrt 2 = 1.41 off
      {0, 0, 10, 10, 2, 8, 3, 0},                             // 6 / sqrt 2 = 4.24 off
      {5, 5, 5, 5, 5, 5, 3, 0},                               // length 0
      {0, 0, 10, 0, 5, 4, 4, 1},  {0, 0, 0, 20, 1, 21, 1, 1},
  };
  for (const Case &c : cases) {
    Set_Line_Hit_Tolerance(c.tolerance);
    EXPECT_EQ(Is_Point_Near_Line(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.expected)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " @ " << c.px << "," << c.py;
  }
  Set_Line_Hit_Tolerance(3);
}

TEST_F(ScreenToolsTest, RubberRectangleFollowsTheMouseUntilRelease) {
  ASSERT_EQ(Zek_Load_Event_Script_Text("press 100 100\nmove 150 130\nmove 160 140\n"
                                       "release 160 140\n"),
            1);
  ZekMessage m;
  InitZekMessage(&m);
  // Takes the press out of the script first, so the drag begins with the button held and finds
  // just the moves and the release.
  GetZekMessage(ZEK_MSG_LEFT_DOWN, &m);
  ASSERT_EQ(M_LEFT, 1);
  int x2 = 0, y2 = 0;
  Zek_Px_Record_Start();
  Drag_Rubber_Rectangle(100, 100, &x2, &y2);
  Zek_Px_Record_Stop();
  EXPECT_EQ(x2, 160);
  EXPECT_EQ(y2, 140);
  const std::vector<std::string> &got = Zek_Px_Recorded();
  ASSERT_GE(got.size(), 4u);
  // The first recorded call sets a drawing state that the last one must put back to 0, or later
  // drawing would inherit it.
  EXPECT_EQ(got[0], "pxSBop 3");
  EXPECT_EQ(got[1], "pxFgc 2");
  EXPECT_EQ(got.back(), "pxSBop 0");
  // Every rectangle drawn is erased again: each edge an even number of
  // times, the last one's among them.
  std::map<std::string, int> edges;
  for (const std::string &line : got)
    if (line.rfind("pxLine", 0) == 0) edges[line]++;
  EXPECT_EQ(edges["pxLine 100 100 160 100"] % 2, 0);
  // Needed beside the even count: operator[] yields 0 for an edge that was never drawn, and 0 is
  // even too.
  EXPECT_GE(edges["pxLine 100 100 160 100"], 2);
  // Edges are counted by their recorded text, so an erase must repeat the same end points in the
  // same order to pair up with its drawing.
  for (const auto &e : edges) EXPECT_EQ(e.second % 2, 0) << e.first;
}

TEST_F(ScreenToolsTest, PhotoViewerStopsAfterEachMessage) {
  // A value no started process has, so finding it unchanged later shows that nothing was started.
  Photo_View_Process = -1;
  // No EXEC: the message and nothing started.
  EXPECT_EQ(Start_Photo_View_Tool("/tmp/bild.bmp"), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "Das EXEC-Verzeichnis\nist nicht ermittelbar!");
  EXPECT_EQ(Photo_View_Process, -1);

  // EXEC without the program.
  Temp_Dir exec;
  ZekSetEnv("EXEC", exec.path().c_str(), 1);
  ZekClearMessageLog();
  EXPECT_EQ(Start_Photo_View_Tool("/tmp/bild.bmp"), 0);
  EXPECT_STREQ(ZekGetMessageLog(),
               "Das Zek-Werkzeug\nFotolix (Bildbetrachter)\nist nicht installiert!");
  EXPECT_EQ(Photo_View_Process, -1);

  // A viewer that writes its argument and ends.
  const std::string program = exec.file("Fotolix");
  {
    // The inner block closes the file before it is run; the script could otherwise be incomplete
    // on disk or refused as still open for writing.
    std::ofstream out(program);
    out << "#!/bin/sh\necho \"$1\" > \"" << exec.file("shown.txt") << "\"\n";
  }
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  ZekClearMessageLog();
  EXPECT_EQ(Start_Photo_View_Tool("/tmp/bild.bmp"), 1);
  EXPECT_GE(Photo_View_Process, 0);
  int status = -1;
  // The start does not wait for the viewer, so this polls for up to 200 x 10 ms = 2 s. Reading
  // shown.txt only after the end avoids finding it half written.
  for (int i = 0; i < 200 && CheckZekProcess(Photo_View_Process, &status) != 1; i++) ZekSleep(10);
  // Asking again after the loop has seen the end must still give 1.
  EXPECT_EQ(CheckZekProcess(Photo_View_Process, &status), 1);
  std::ifstream shown(exec.file("shown.txt"));
  std::string line;
  std::getline(shown, line);
  EXPECT_EQ(line, "/tmp/bild.bmp");
  EXPECT_STREQ(ZekGetMessageLog(), "");
  Photo_View_Process = -1;
}

// A sheet with one view area for the wrapped text.
class WrappedTextTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Remove_All_Scrollable_View_Areas();
    Init_Prop_Sheets();
    // The sheet has to exist before the area is created. If an ASSERT fails here, the test body is
    // skipped but TearDown still runs.
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 50, ZEK_SHEET_MODAL), 0);
    area_ = Create_Scrollable_View_Area(10, 10, 900, 700, 0, 0);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    Remove_All_Scrollable_View_Areas();
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  struct Line {
    std::string text;
    int y;
    bool operator==(const Line &o) const { return text == o.text && y == o.y; }
  };
  // Walks the area's item list in its own order and copies the texts, so the result does not
  // depend on the items staying alive.
  std::vector<Line> Lines() const {
    std::vector<Line> lines;
    for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area_)->first_item; it;
         it = it->next)
      lines.push_back({it->text, it->y1});
    return lines;
  }
  int area_ = -1;
};

TEST_F(WrappedTextTest, LinesBreakBehindTheLastBlankAndAtLineFeeds) {
  // The fixed face: 8 px a byte, so 60 px hold 7 bytes.
  struct Case {
    const char *text;
    int max_width;
    std::vector<std::pair<std::string, int>> lines;
    int end_y;
  };
  // A byte is added first and measured then. In "abcdef" at 20 px the third byte makes 24 px and
  // stays, as there is no blank to go back to. "ab cdefghij" at 40 px overflows at the sixth byte
  // and goes back behind the blank; five bytes, exactly 40 px, still fit. An empty line makes no
  // item but moves y on by 14, so "ddd" stands at 142, not 128.
  const Case cases[] = {
      {"aaa bbb ccc\n\nddd", 60, {{"aaa bbb ", 100}, {"ccc", 114}, {"ddd", 142}}, 156},
      {"abcdef", 20, {{"abc", 100}, {"def", 114}}, 128}, // no blank: the wide byte ends it
      {"ab cdefghij", 40, {{"ab ", 100}, {"cdefgh", 114}, {"ij", 128}}, 142},
      {"\n", 60, {}, 114},
      {"", 60, {}, 100},
  };
  for (const Case &c : cases) {
    // Without this, the lines of the case before would be read again.
    Clear_Scrollable_View_Area(area_);
    int y = 100;
    Add_Wrapped_Text_to_Scrollable_View_Area(area_, 20, c.max_width, &y, c.text, ZEK_FONT_FIXED, 0,
                                             14);
    std::vector<std::pair<std::string, int>> got;
    for (const Line &l : Lines()) got.push_back({l.text, l.y});
    EXPECT_EQ(got, c.lines) << c.text;
    EXPECT_EQ(y, c.end_y) << c.text;
  }
}

TEST_F(WrappedTextTest, ALineWithoutBreakNeverOverrunsItsBuffer) {
  const std::string text(700, 'x');
  int y = 0;
  // At 8 px a byte, 700 bytes take 5600 px, far below the width given, so only the buffer size can
  // break the line. Three lines result as long as WRAPPED_LINE_BYTES - 1 is between 234 and 349.
  Add_Wrapped_Text_to_Scrollable_View_Area(area_, 20, 100000, &y, text.c_str(), ZEK_FONT_FIXED, 0,
                                           10);
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, std::string(WRAPPED_LINE_BYTES - 1, 'x'));
  EXPECT_EQ(lines[1].text, std::string(WRAPPED_LINE_BYTES - 1, 'x'));
  EXPECT_EQ(lines[2].text, std::string(700 - 2 * (WRAPPED_LINE_BYTES - 1), 'x'));
  EXPECT_EQ(y, 30);
  // Null text and null position do nothing.
  Add_Wrapped_Text_to_Scrollable_View_Area(area_, 20, 100, &y, nullptr, ZEK_FONT_FIXED, 0, 10);
  Add_Wrapped_Text_to_Scrollable_View_Area(area_, 20, 100, nullptr, "a", ZEK_FONT_FIXED, 0, 10);
  EXPECT_EQ(Lines().size(), 3u);
}

TEST(TextConversionTest, FileNames) {
  ZekSetQuietMode(1);
  struct Case {
    const char *name;
    int show;
    int expected;
    const char *message;
  };
  // With show 0 a bad name is still refused, just without a message. The empty name and "..."
  // pass, so only the exact names "." and ".." are special.
  const Case cases[] = {
      {"a.b", 0, 1, ""},
      {"", 1, 1, ""},
      {".", 1, 0, "Eine Datei darf weder '.' noch '..' heißen!"},
      {"..", 1, 0, "Eine Datei darf weder '.' noch '..' heißen!"},
      {"...", 1, 1, ""},
      {"a:b", 0, 0, ""},
      {"a:b", 1, 0, "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"},
      {"a\\b", 1, 0, "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"},
      {"x/y", 0, 0, ""},
      {"x*", 0, 0, ""},
      {"x?", 0, 0, ""},
      {"\"x\"", 0, 0, ""},
      {"<x", 0, 0, ""},
      {"x>", 0, 0, ""},
      {"x|y", 0, 0, ""},
      {"Träger 1.dat", 0, 1, ""},
  };
  for (const Case &c : cases) {
    ZekClearMessageLog();
    EXPECT_EQ(Check_File_Name(c.name, c.show), c.expected) << c.name;
    EXPECT_STREQ(ZekGetMessageLog(), c.message) << c.name;
  }
  ZekSetQuietMode(0);
}

TEST(TextConversionTest, LettersEntitiesAndQuotes) {
  // Sources are code page 850: "ä" is 0x84 here.
  EXPECT_STREQ(Umlauts_To_Html_Entities("Träger"), "Tr&auml;ger");
  EXPECT_STREQ(Umlauts_To_Html_Entities("ÄÖÜäöüß"), "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;");
  EXPECT_EQ(Umlauts_To_Html_Entities(nullptr), nullptr);
  // Output stops once past 503 bytes: 100 x "ß" is 700 bytes of entities.
  const std::string many(100, '\xE1');
  // Each entity has 7 bytes: 71 of them make 497, which lets one more in, and 72 make 504, which
  // stops the loop. Entities are never cut in the middle.
  EXPECT_EQ(std::string(Umlauts_To_Html_Entities(many.c_str())).size(), 504u);

  EXPECT_STREQ(Oem_To_Ansi_Umlauts("Träger"), "Tr\xE4ger");
  EXPECT_STREQ(Ansi_To_Oem_Umlauts("Tr\xE4ger \xC4\xD6\xDC\xDF\xF6\xFC"), "Träger ÄÖÜßöü");
  EXPECT_STREQ(Ansi_To_Oem_Umlauts(Oem_To_Ansi_Umlauts("ÄÖÜäöüß x")), "ÄÖÜäöüß x");
  const std::string long_text(600, 'a');
  EXPECT_EQ(std::string(Ansi_To_Oem_Umlauts(long_text.c_str())).size(), 511u);
  EXPECT_STREQ(Quote_To_Acute("it's 'x'"), "it\xB4s \xB4x\xB4");

  // An array rather than a literal, because both routines change the text in place.
  char text[] = "a b?c ";
  // The result is the length of the text, not the number of replacements: only two blanks change
  // here.
  EXPECT_EQ(Blank_To_Question_Mark(text), 6);
  EXPECT_STREQ(text, "a?b?c?");
  // The way back is not exact: the question mark that was in the text from the start becomes a
  // blank as well.
  EXPECT_EQ(Question_Mark_To_Blank(text), 6);
  EXPECT_STREQ(text, "a b c ");
  EXPECT_EQ(Blank_To_Question_Mark(nullptr), 0);

  EXPECT_EQ(Length_Without_Trailing_Blanks("ab  "), 2);
  EXPECT_EQ(Length_Without_Trailing_Blanks("   "), 0);
  EXPECT_EQ(Length_Without_Trailing_Blanks(""), 0);
  EXPECT_EQ(Length_Without_Trailing_Blanks(" a b"), 4);
  // Zero counts as positive; there is no result 0.
  EXPECT_EQ(Sign_Of(0.0), 1);
  EXPECT_EQ(Sign_Of(-0.5), -1);
  EXPECT_EQ(Sign_Of(3), 1);
  EXPECT_EQ(Get_Text_Width_In_Font(nullptr, ZEK_FONT_FIXED), 0);
}

TEST(TextConversionTest, ReadingLinesAndSkippingWhiteSpace) {
  FILE *f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fputs("erste\nzweite\n \t\n  x", f);
  // Switching a stream from writing to reading needs a repositioning in between.
  std::rewind(f);
  char buffer[32];
  EXPECT_STREQ(Read_Line(buffer, sizeof buffer, f), "erste");
  // Size 4 leaves room for three characters and the terminator. The rest of the line stays in the
  // file, so the next call returns "ite" and not the following line.
  EXPECT_STREQ(Read_Line(buffer, 4, f), "zwe"); // cut by the size
  EXPECT_STREQ(Read_Line(buffer, sizeof buffer, f), "ite");
  // Skips across line ends as well and consumes the character it returns, which is why the next
  // call finds the end of the file.
  EXPECT_EQ(Skip_White_Space(f), 'x');
  EXPECT_EQ(Skip_White_Space(f), EOF);
  EXPECT_EQ(Read_Line(buffer, sizeof buffer, f), nullptr);
  EXPECT_EQ(Read_Line(nullptr, 10, f), nullptr);
  EXPECT_EQ(Read_Line(buffer, 0, f), nullptr);
  EXPECT_EQ(Read_Line(buffer, 10, nullptr), nullptr);
  std::fclose(f);
}

} // namespace
