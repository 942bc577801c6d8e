// Graphic texts and dimension lines: alignment codes, the text records and
// their plot-file entities, the length texts and the staggering of texts
// that do not fit their lines.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

// Two outputs are checked side by side: the records on the block stream, read through Records(),
// and the entities in a plot file on disk, read through Entities(). Open() comes first in each
// test; Open_Plot_File() follows where the entities matter.
class WoliplotText : public Woliplot_Block_Test {
protected:
  // Runs from TearDown after every test, including those that opened no plot file, so
  // Plot_File_Close has to accept that state too.
  void Close_Test_Files() override { Plot_File_Close(); }
  // Opens a plot file and forgets its header: Entities() holds what follows.
  void Open_Plot_File() {
    plot_path_ = dir_.file("sketch.spf");
    FILE *file = fopen(plot_path_.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The fixture keeps no copy of the pointer: later access goes through Plot_View_File, and
    // closing is left to Plot_File_Close.
    Plot_File_Open(file, 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, "Skizze");
    // The size is taken by reading the file by its path, so header bytes still in the stdio buffer
    // would be missed and would turn up later in Entities().
    fflush(file);
    plot_head_ = Read_File_Bytes(plot_path_).size();
  }
  // Needs an open plot file. Flushing first makes the entities written so far visible to the read
  // by path.
  std::string Entities() {
    fflush(Plot_View_File);
    return Read_File_Bytes(plot_path_).substr(plot_head_);
  }

  // Destroyed with the fixture, which is after TearDown has closed the plot file inside it.
  Temp_Dir dir_;
  std::string plot_path_;
  size_t plot_head_ = 0;
};

// The record " 10 x y x y code «text»" that holds the text, or "" .
std::string Record_With_Text(const std::string &records, const std::string &framed) {
  // The text is passed with its frame characters, so "3" matches neither a coordinate nor part of
  // a longer text. The first match counts.
  size_t at = records.find(framed);
  if (at == std::string::npos) return "";
  size_t begin = records.rfind('\n', at);
  // No line end before the match means that the record is the first one and begins at 0.
  begin = begin == std::string::npos ? 0 : begin + 1;
  return records.substr(begin, records.find('\n', at) - begin + 1);
}

// The plot-file codes count 1 to 3 along the bottom, 4 to 6 in the middle and 7 to 9 at the top,
// left to right. The record codes are 201, 202 and 204 at the bottom, 8 more in the middle and 24
// more at the top.
TEST(WoliplotTextAlignment, CallerCodesMapToRecordAndPlotFileCodes) {
  struct Case {
    int vertical, horizontal, record, plot_file;
  };
  // The two mappings fall back differently. The record code replaces just the unknown half:
  // vertical 7 with right gives 228, top right, and bottom with horizontal 9 gives 201, bottom
  // left. In the plot file one unknown half is enough to give 5 for the whole.
  const Case cases[] = {
      {PLOT_V_TOP, PLOT_H_LEFT, 225, 7},
      {PLOT_V_BOTTOM, PLOT_H_RIGHT, 204, 3},
      {PLOT_V_MIDDLE, PLOT_H_CENTRE, 210, 5},
      {PLOT_V_MIDDLE, PLOT_H_RIGHT, 212, 6},
      {PLOT_V_BOTTOM, PLOT_H_LEFT, 201, 1},
      {PLOT_V_TOP, PLOT_H_CENTRE, 226, 8},
      {PLOT_V_MIDDLE, PLOT_H_LEFT, 209, 4},
      {PLOT_V_TOP, PLOT_H_RIGHT, 228, 9},
      {PLOT_V_BOTTOM, PLOT_H_CENTRE, 202, 2},
      // Unknown codes: top and left in the record, centre-middle in the plot file.
      {7, PLOT_H_RIGHT, 228, 5},
      {PLOT_V_BOTTOM, 9, 201, 5},
      {-1, 0, 225, 5},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Plot_Record_Alignment(c.vertical, c.horizontal), c.record)
        << c.vertical << "/" << c.horizontal;
    EXPECT_EQ(Plot_File_Alignment(c.vertical, c.horizontal), c.plot_file)
        << c.vertical << "/" << c.horizontal;
  }
}

TEST_F(WoliplotText, TextRecords) {
  // Unequal scales show a mix-up of the axes: (1, 2) becomes (1 * 2, 2 * 3) = (2, 6).
  Open(0.0, 0.0, 10.0, 10.0, 2.0, 3.0);
  Plot_Text(1.0, 2.0, "A");
  Plot_Text_Aligned(1.0, 2.0, PLOT_V_TOP, PLOT_H_LEFT, "%d kN", 5);
  Plot_Text_Aligned(1.0, 2.0, PLOT_V_BOTTOM, PLOT_H_RIGHT, "%s", "B");
  Plot_Text_Right_Middle(1.0, 2.0, "C");
  Plot_Text_Vertical(1.0, 2.0, "D");
  // The literals are split after \xAE because a hex escape takes in all hex digits that follow: an
  // "A" or "5" directly behind it would become part of the escape. Plain text gives a record 2
  // with one point, aligned text a record 9 with the point twice and the code.
  EXPECT_EQ(Records(), " 2 2.000000 6.000000 \xAE"
                       "A\xAF\n"
                       " 9 2.000000 6.000000 2.000000 6.000000 225 \xAE"
                       "5 kN\xAF\n"
                       " 9 2.000000 6.000000 2.000000 6.000000 204 \xAE"
                       "B\xAF\n"
                       " 9 2.000000 6.000000 2.000000 6.000000 212 \xAE"
                       "C\xAF\n"
                       " 9 2.000000 6.000000 2.000000 6.000000 466 \xAE"
                       "D\xAF\n");
}

TEST_F(WoliplotText, TurnedTextsCarryAngleAndTurnedPoint) {
  Open(0.0, 0.0, 10.0, 10.0, 1.0, 1.0, PI / 2.0);
  Open_Plot_File();
  // In radians, 30 degrees here. With the graphic turned by 90, the records expect 30 - 90 = -60
  // and the plot file 30 + 90 = 120.
  Plot_State.text_angle = PI / 6.0;
  // Turned by 90 degrees, (1, 2) lies at (2, -1).
  Plot_Text_Rotated(1.0, 2.0, "R");
  Plot_Text_Centered_Rotated(1.0, 2.0, "Z");
  Plot_Text_Aligned_Rotated(1.0, 2.0, PLOT_V_BOTTOM, PLOT_H_RIGHT, "%c", 'W');
  EXPECT_EQ(Records(), " 14 -60.000000 0\n"
                       " 3 2.000000 -1.000000 \xAE"
                       "R\xAF\n"
                       " 14 -60.000000 0\n"
                       " 10 2.000000 -1.000000 2.000000 -1.000000 210 \xAE"
                       "Z\xAF\n"
                       " 14 -60.000000 0\n"
                       " 10 2.000000 -1.000000 2.000000 -1.000000 204 \xAE"
                       "W\xAF\n");
  // The second number after the slash is the text length plus one, 2 for a single character; the
  // sixth is the plot-file alignment code, here 7, 5 and 3 for the three calls.
  EXPECT_EQ(Entities(), "-text / 1 2 0 2 1 7 2.000000 -1.000000 120.000000 1.2 0. 0.\n"
                        "    \xAER\xAF\n"
                        "-text / 1 2 0 2 1 5 2.000000 -1.000000 120.000000 1.2 0. 0.\n"
                        "    \xAEZ\xAF\n"
                        "-text / 1 2 0 2 1 3 2.000000 -1.000000 120.000000 1.2 0. 0.\n"
                        "    \xAEW\xAF\n");
}

TEST_F(WoliplotText, TextEntitiesWithYMirror) {
  // y1 above y2: the plot file mirrors y within the window (y1 + y2 = 10).
  Open(0.0, 10.0, 10.0, 0.0);
  Open_Plot_File();
  // The font appears as the third number of each text entity, 4 here and 0 where none was set.
  Plot_File_Set_Font(4);
  Plot_Text(2.0, 3.0, "A");
  Plot_Text_Right_Middle(2.0, 3.0, "BC");
  Plot_Text_Vertical(2.0, 3.0, "D");
  // Set after the first three texts, whose angles are expected as the short forms "0." and "90.";
  // this one is written with six decimals. The mirror moves y from 3 to 10 - 3 = 7 but leaves the
  // 45 degrees as they are.
  Plot_State.text_angle = PI / 4.0;
  Plot_Text_Aligned(2.0, 3.0, PLOT_V_TOP, PLOT_H_CENTRE, "E%d", 1);
  EXPECT_EQ(Entities(), "-text / 1 2 4 2 1 7 2.000000 7.000000 0. 1.2 0. 0.\n"
                        "    \xAE"
                        "A\xAF\n"
                        "-text / 1 3 4 2 1 6 2.000000 7.000000 0. 1.2 0. 0.\n"
                        "    \xAE"
                        "BC\xAF\n"
                        "-text / 1 2 4 2 1 5 2.000000 7.000000 90. 1.2 0. 0.\n"
                        "    \xAE"
                        "D\xAF\n"
                        "-text / 1 3 4 2 1 8 2.000000 7.000000 45.000000 1.2 0. 0.\n"
                        "    \xAE"
                        "E1\xAF\n");
}

TEST_F(WoliplotText, OutsideTextCannotBreakTheFrameAndLongTextsAreCut) {
  Open(0.0, 0.0, 10.0, 10.0);
  Open_Plot_File();
  // A frame end or a line end inside the text would close the text or the record early; each is
  // expected as a blank.
  Plot_Text(0.0, 0.0,
            "a\xAF"
            "b\nc");
  const std::string long_text(300, 'x');
  Plot_Text_Aligned(0.0, 0.0, PLOT_V_TOP, PLOT_H_LEFT, "%s", long_text.c_str());
  const std::string records = Records();
  EXPECT_EQ(records.substr(0, records.find('\n') + 1), " 2 0.000000 0.000000 \xAE"
                                                       "a b c\xAF\n");
  // The frame characters on both sides pin the length to exactly 254 of the 300 characters. The
  // plot file then carries 254 + 1 = 255 as its length number.
  EXPECT_NE(records.find(" 225 \xAE" + std::string(254, 'x') + "\xAF\n"), std::string::npos);
  const std::string entities = Entities();
  EXPECT_NE(entities.find("    \xAE"
                          "a b c\xAF\n"),
            std::string::npos);
  EXPECT_NE(entities.find("-text / 1 255 0 2 1 7 "), std::string::npos);
}

TEST_F(WoliplotText, DimensionWithTickMarksAndRaisedTenths) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_Dimension_Style(0);
  // 2.3 long: "2" on the line, "3" raised behind it.
  EXPECT_EQ(Plot_Dimension(0.0, 0.0, 2.3, 0.0, 0.1, 0), 0.0);
  // With text height 0.1, the main line runs 0.1 past both points, the extension lines reach from
  // 0.4 above to 0.2 below, and the ticks go 0.06 each way along the diagonal. The main text
  // stands at the middle, 2.3 / 2 = 1.15. Groups 30 and 52 are closed by 31 and 53.
  EXPECT_EQ(Records(), " 30\n 52\n"
                       " 4 1\n"
                       " 38 0   0\n"
                       " 1  -0.100000 0.000000 2.400000 0.000000\n"
                       " 1  0.000000 0.400000 0.000000 -0.200000\n"
                       " 1  2.300000 0.400000 2.300000 -0.200000\n"
                       " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                       " 1  2.240000 -0.060000 2.360000 0.060000\n"
                       " 13 0.210000\n"
                       " 8 6\n"
                       " 14 0.000000 0\n"
                       " 10 1.150000 0.160000 1.150000 0.160000 210 \xAE"
                       "2\xAF\n"
                       " 13 0.075000\n"
                       " 14 0.000000 0\n"
                       " 3 1.234000 0.212500 \xAE"
                       "3\xAF\n"
                       " 31\n 53\n");
}

TEST_F(WoliplotText, DimensionLengthTexts) {
  struct Case {
    double length;
    const char *main, *raised;
  };
  // The length is rounded to tenths before it is split, so 2.96 becomes 3.0 and carries into the
  // whole number. Zero tenths give a blank as raised text, which still gets its record.
  const Case cases[] = {
      {12.34, "12", "3"}, {3.04, "3", " "}, {2.96, "3", " "}, {7.0, "7", " "}, {0.5, "0", "5"},
  };
  for (const Case &c : cases) {
    // Every case writes to the same stream; opening a new block moves head_, so Records() shows
    // the current case alone.
    Open(0.0, 0.0, 20.0, 20.0);
    Plot_Dimension(0.0, 0.0, 0.0, c.length, 0.1, 1);
    const std::string records = Records();
    const std::string main = Record_With_Text(records, std::string("\xAE") + c.main + "\xAF");
    // rfind with position 0 tests for a prefix. The empty string for a text not found fails it as
    // well.
    EXPECT_EQ(main.rfind(" 10 ", 0), 0u) << c.length << ": " << Show_Bytes(records);
    const std::string raised = Record_With_Text(records, std::string("\xAE") + c.raised + "\xAF");
    EXPECT_EQ(raised.rfind(" 3 ", 0), 0u) << c.length << ": " << Show_Bytes(records);
  }
}

TEST_F(WoliplotText, DimensionSideChoosesTextPosition) {
  // Text height 0.1, scale 1: one character is 0.2 wide, the offset across
  // the line is 0.16, and beside a point the text moves out by 0.1.
  struct Case {
    double length;
    int side;
    const char *record; // main text record
    double result;
  };
  // Sides 2 and -2 move the text out on the short line, to 0.5 + 0.1 = 0.6 or to -0.1, while at
  // length 5 side 2 leaves it in the middle at 2.5. Sides 1 and -1 move it out even at length 5.
  const Case cases[] = {
      {0.5, -2,
       " 10 -0.100000 0.160000 -0.100000 0.160000 210 \xAE"
       "0\xAF\n",
       0.0},
      {0.5, 2,
       " 10 0.600000 0.160000 0.600000 0.160000 210 \xAE"
       "0\xAF\n",
       0.0},
      {5.0, 2,
       " 10 2.500000 0.160000 2.500000 0.160000 210 \xAE"
       "5\xAF\n",
       0.0},
      {5.0, 1,
       " 10 5.100000 0.160000 5.100000 0.160000 210 \xAE"
       "5\xAF\n",
       0.0},
      {5.0, -1,
       " 10 -0.100000 0.160000 -0.100000 0.160000 210 \xAE"
       "5\xAF\n",
       0.0},
      // Too short for its text: staggered above the middle of the line.
      {0.1, 7,
       " 10 0.050000 0.560000 0.050000 0.560000 210 \xAE"
       "0\xAF\n",
       2.0},
  };
  for (const Case &c : cases) {
    Open(0.0, 0.0, 10.0, 10.0);
    EXPECT_EQ(Plot_Dimension(0.0, 0.0, c.length, 0.0, 0.1, c.side), c.result) << c.side;
    EXPECT_NE(Records().find(c.record), std::string::npos)
        << c.length << "/" << c.side << ": " << Show_Bytes(Records());
  }
}

TEST_F(WoliplotText, TextsThatDoNotFitAlternateTheirOffsets) {
  Open(0.0, 0.0, 10.0, 10.0);
  // Width 5 on lines of length 1: offsets 2h * 2.8 and 2h * 4.0 in turn.
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "A", "", 5.0, 0), 2.0);
  // The result is the offset beyond the 0.8 of a fitting text, in units of 2h: 4.0 - 0.8 = 3.2
  // here, 2.8 - 0.8 = 2.0 for the first. The record shows the full offset, 0.2 * 4.0 = 0.8.
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "B", "", 5.0, 0), 3.2);
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "C", "", 5.0, 0), 2.0);
  // A text that fits clears the alternation.
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "D", "", 0.5, 0), 0.0);
  // Without the fitting "D" in between, this call would follow "C" in the alternation and return
  // 3.2.
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "E", "", 5.0, 0), 2.0);
  const std::string records = Records();
  const char *expected[] = {
      " 10 0.500000 0.560000 0.500000 0.560000 210 \xAE"
      "A\xAF\n",
      " 10 0.500000 0.800000 0.500000 0.800000 210 \xAE"
      "B\xAF\n",
      " 10 0.500000 0.560000 0.500000 0.560000 210 \xAE"
      "C\xAF\n",
      " 10 0.500000 0.160000 0.500000 0.160000 210 \xAE"
      "D\xAF\n",
      " 10 0.500000 0.560000 0.500000 0.560000 210 \xAE"
      "E\xAF\n",
  };
  for (const char *record : expected) {
    EXPECT_NE(records.find(record), std::string::npos) << Show_Bytes(record);
  }
  // An empty raised text writes no raised record.
  EXPECT_EQ(records.find("\n 3 "), std::string::npos);
  // A new graphic starts without alternation.
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "A", "", 5.0, 0);
  // "E" had taken the first offset. Had the new graphic kept the alternation, "A" would have got
  // 3.2 and "F" 2.0, so this value shows the reset.
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "F", "", 5.0, 0), 3.2);
}

TEST_F(WoliplotText, ZeroLengthDimensionWritesOnlyGroupMarks) {
  Open(0.0, 0.0, 10.0, 10.0);
  Open_Plot_File();
  // A length of 0.004 already counts as zero. The groups are still opened and closed in pairs.
  EXPECT_EQ(Plot_Dimension(1.0, 1.0, 1.004, 1.0, 0.1, 0), 0.0);
  EXPECT_EQ(Records(), " 30\n 52\n 31\n 53\n");
  EXPECT_EQ(Entities(), "");
}

TEST_F(WoliplotText, DimensionTurnsItsPointsOnceAndRestoresTheState) {
  Open(0.0, 0.0, 10.0, 10.0, 1.0, 1.0, PI / 2.0);
  Open_Plot_File();
  Plot_Set_Dimension_Style(DIMENSION_NO_FIRST_EXTENSION | DIMENSION_NO_SECOND_EXTENSION |
                           DIMENSION_DOTS);
  // Pen, font, linetype and text angle get values that differ from those the dimension draws with,
  // such as font 2 in the text entity below, so a setting left behind would show at the end.
  Plot_File_Set_Pen(12);
  Plot_File_Set_Font(7);
  Plot_File_Set_Linetype(3);
  Plot_State.text_angle = 0.25;
  // Turned by 90 degrees, (0, 0)-(0, 2) lies along the x axis from 0 to 2.
  Plot_Dimension(0.0, 0.0, 0.0, 2.0, 0.1, 0);
  const std::string records = Records();
  // The two blanks after the 1 mark a line record and keep records such as " 10 " from matching.
  // The main line comes before the other lines.
  const size_t main_line = records.find(" 1  ");
  double x1, y1, x2, y2;
  ASSERT_EQ(sscanf(records.c_str() + main_line, " 1  %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
  EXPECT_DOUBLE_EQ(x1, -0.1);
  // The cosine of PI / 2 is not exactly zero in double arithmetic, so y is compared with a
  // tolerance.
  EXPECT_NEAR(y1, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(x2, 2.1);
  EXPECT_NEAR(y2, 0.0, 1e-9);
  // No extension lines: after the main line come the dots.
  const size_t main_end = records.find('\n', main_line) + 1;
  EXPECT_EQ(records.substr(main_end, 11), " 20  0\n 18 ");
  EXPECT_NE(records.find(" 10 1.000000 0.160000 1.000000 0.160000 210 \xAE"
                         "2\xAF\n"),
            std::string::npos);
  const std::string entities = Entities();
  EXPECT_EQ(entities.rfind("-line @1 ( @1 -0.100000 ", 0), 0u) << Show_Bytes(entities);
  EXPECT_NE(entities.find(" ) #2 1 0 1 0.0\n"), std::string::npos);
  EXPECT_NE(entities.find("-text / 1 2 2 2 1 5 1.000000 0.160000 0.000000 1.2 0. 0.\n"),
            std::string::npos);
  // Compared exactly: the state has to come back as the saved value, not as the result of turning
  // forth and back.
  EXPECT_EQ(Plot_State.rotation, PI / 2.0);
  EXPECT_EQ(Plot_State.text_angle, 0.25);
  EXPECT_EQ(Plot_State.plot_style.pen, 12);
  EXPECT_EQ(Plot_State.plot_style.font, 7);
  EXPECT_EQ(Plot_State.plot_style.linetype, 3);
}

TEST_F(WoliplotText, DimensionTextAngleInDescendingWindow) {
  // y descends: the text turns by half a turn and the ticks mirror in y.
  Open(0.0, 10.0, 10.0, 0.0);
  Plot_Set_Dimension_Style(0);
  // The 45 degree line adds to the tick's own 45 degrees, which makes the tick upright. Its half
  // length 0.0849 is the 0.06 by 0.06 diagonal of a level dimension.
  Plot_Dimension(0.0, 0.0, 1.0, 1.0, 0.1, 0);
  const std::string records = Records();
  // Line angle 45 degrees, plus 180, times the orientation sign -1.
  EXPECT_NE(records.find(" 14 -225.000000 0\n"), std::string::npos) << Show_Bytes(records);
  // Tick at (0, 0): t = (cos 90, -sin 90) * 0.0849.
  EXPECT_NE(records.find(" 1  -0.000000 0.084853 0.000000 -0.084853\n"), std::string::npos)
      << Show_Bytes(records);
}

} // namespace
