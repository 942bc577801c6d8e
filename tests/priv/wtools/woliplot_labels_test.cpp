// Labels of the list graphic: the box and circle sizes by text length, the
// records before and after the group, bold texts, and the leader labels
// with their underline, text side, marker and plot-file style.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

using WoliplotLabels = Woliplot_Block_Test;

std::string Fmt(const char *format, double a, double b, double c, double d) {
  char record[160];
  snprintf(record, sizeof record, format, a, b, c, d);
  return record;
}

std::string Line(double x1, double y1, double x2, double y2) {
  return Fmt(" 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
}

// Turned text record of the given alignment code at a point in cm.
std::string Turned_Text(double x, double y, int code, const std::string &text) {
  char record[160];
  snprintf(record, sizeof record, " 14 0.000000 0\n 10 %lf %lf %lf %lf %d ", x, y, x, y, code);
  return record + ("\xAE" + text + "\xAF\n");
}

// The whole boxed label in an unscaled, unturned block with ascending axes.
std::string Boxed(double x, double y, double f, double g, const std::string &text) {
  return " 30\n 52\n 20  0\n" + Fmt(" 24  %lf %lf %lf %lf\n", x - g, y - f, x + g, y + f) +
         Line(x - g, y - f, x - g, y + f) + Line(x - g, y + f, x + g, y + f) +
         Line(x + g, y + f, x + g, y - f) + Line(x + g, y - f, x - g, y - f) +
         Turned_Text(x, y, 210, text) + " 31\n 53\n";
}

bool Starts_With(const std::string &bytes, const std::string &head) {
  return bytes.compare(0, head.size(), head) == 0;
}

int Count(const std::string &bytes, const std::string &part) {
  int n = 0;
  for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++n;
  return n;
}

TEST_F(WoliplotLabels, BoxSizeFollowsTheTextLength) {
  // Height 0.3 cm at 0.1 cm per unit: half height 2.4; one character is as
  // wide as high, longer texts 0.8 x n x 2.4 to each side.
  struct Case {
    const char *text;
    double g;
  } cases[] = {{"7", 2.4}, {"A12", 5.76}, {"", 0.0}, {"12", 3.84}};
  for (const Case &c : cases) {
    Open(0.0, 0.0, 100.0, 100.0);
    Plot_Boxed_Label(c.text, 10.0, 20.0, 0.3, 0.1);
    EXPECT_EQ(Records(), Boxed(10.0, 20.0, 2.4, c.g, c.text)) << c.text;
  }
}

TEST_F(WoliplotLabels, LabelVariantsWriteTheirRecordsBeforeTheGroup) {
  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Boxed_Label_Thick(10.0, 20.0, 0.3, 0.1, "7");
  EXPECT_EQ(Records(), " 4 2\n" + Boxed(10.0, 20.0, 2.4, 2.4, "7"));

  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Boxed_Label_Thick_Format(10.0, 20.0, 0.3, 0.1, "%d%s", 4, "b");
  EXPECT_EQ(Records(), " 4 2\n" + Boxed(10.0, 20.0, 2.4, 0.8 * 2 * 2.4, "4b"));

  // The sized writers take the block's y scale: here 1 cm per unit, so a
  // height of 0.5 cm gives the half height 0.4.
  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Boxed_Label_Sized(10.0, 20.0, 0.5, "P");
  EXPECT_EQ(Records(), " 13 0.500000\n" + Boxed(10.0, 20.0, 0.4, 0.4, "P"));

  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Boxed_Number_Sized(10.0, 20.0, 0.5, -12);
  EXPECT_EQ(Records(), " 13 0.500000\n" + Boxed(10.0, 20.0, 0.4, 0.8 * 3 * 0.4, "-12"));
}

TEST_F(WoliplotLabels, BoxedLabelKeepsTheCallersGroupSave) {
  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Begin_Group();
  Plot_File_Set_Pen(3);
  Plot_Boxed_Label("1", 0.0, 0.0, 0.3, 0.1);
  Plot_End_Group();
  EXPECT_EQ(Plot_State.plot_style.pen, PLOT_PEN_MAX);
}

TEST_F(WoliplotLabels, ZeroScaleDrawsNoLabel) {
  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Boxed_Label("7", 10.0, 20.0, 0.3, 0.0);
  Plot_Circled_Label(10.0, 20.0, 0.3, 0.0, "7");
  EXPECT_EQ(Records(), "");
}

// Radius of the filled circle: its first point lies r to the right of the
// centre.
double Circle_Radius(const std::string &records, double x) {
  size_t at = records.find(" 18 32 ");
  if (at == std::string::npos) return -1.0;
  double first = 0.0;
  if (sscanf(records.c_str() + at, " 18 32 %lf", &first) != 1) return -1.0;
  return first - x;
}

TEST_F(WoliplotLabels, CircleDiameterFollowsTheTextLength) {
  struct Case {
    const char *text;
    double height, scale, diameter;
  } cases[] = {{"12", 0.25, 0.05, 15.2},
               {"7", 0.25, 0.05, 11.4},
               {"", 0.25, 0.05, 0.0},
               {"123", 0.3, 0.1, 13.68}};
  for (const Case &c : cases) {
    Open(0.0, 0.0, 100.0, 100.0);
    Plot_Circled_Label(40.0, 30.0, c.height, c.scale, c.text);
    const std::string records = Records();
    EXPECT_TRUE(Starts_With(records, " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32 "))
        << Show_Bytes(records);
    EXPECT_NEAR(Circle_Radius(records, 40.0), c.diameter / 2.0, 1e-6) << c.text;
    // The outline: a full turn in 32 chords, then the centred text.
    EXPECT_EQ(Count(records, " 1  "), 32) << c.text;
    const std::string tail = Turned_Text(40.0, 30.0, 210, c.text) + " 31\n 53\n";
    EXPECT_EQ(records.substr(records.size() - tail.size()), tail) << c.text;
  }
}

TEST_F(WoliplotLabels, CircledVariantsAndFillingOff) {
  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Circled_Number(0.0, 0.0, 0.25, 0.05, 7);
  EXPECT_NEAR(Circle_Radius(Records(), 0.0), 5.7, 1e-6);
  EXPECT_NE(Records().find("\xAE"
                           "7\xAF"),
            std::string::npos);

  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Circled_Label_Format(0.0, 0.0, 0.25, 0.05, "%s%d", "P", 1);
  EXPECT_NEAR(Circle_Radius(Records(), 0.0), 7.6, 1e-6);

  // Without filling the ground is not painted, the fill record still names 0.
  Open(0.0, 0.0, 100.0, 100.0);
  Plot_Set_Fill_Switch(0);
  Plot_Circled_Label(0.0, 0.0, 0.25, 0.05, "12");
  EXPECT_EQ(Count(Records(), " 18 "), 0);
  EXPECT_TRUE(Starts_With(Records(), " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 1  "));
}

TEST_F(WoliplotLabels, BoldTextIsWrittenFourTimes) {
  // 0.5 cm per unit: the shift of 0.01 cm is 0.02 units.
  Open(0.0, 0.0, 100.0, 100.0, 0.5, 0.25);
  Plot_Text_Bold(2.0, 8.0, "B");
  EXPECT_EQ(Records(), " 2 1.000000 2.000000 \xAE"
                       "B\xAF\n"
                       " 2 1.010000 2.000000 \xAE"
                       "B\xAF\n"
                       " 2 1.000000 2.010000 \xAE"
                       "B\xAF\n"
                       " 2 1.010000 2.010000 \xAE"
                       "B\xAF\n");
}

TEST_F(WoliplotLabels, BoldTextIsOneGroupOfThePlotFile) {
  FILE *plot = tmpfile();
  ASSERT_NE(plot, nullptr);
  Open(0.0, 0.0, 100.0, 100.0);
  Plot_View_File = plot;
  Plot_Text_Bold(2.0, 8.0, "B");
  Plot_View_File = nullptr;
  const std::vector<std::string> lines = Woliplot_Lines(Stream_Bytes(plot));
  fclose(plot);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines.front(), "-opengroup");
  EXPECT_EQ(lines.back(), "-closegroup");
  EXPECT_EQ(Count(Records(), " 2 "), 4);
}

TEST_F(WoliplotLabels, LeaderGoesToTheNearerEndOfTheUnderline) {
  // Height 0.5 cm at 0.1 cm per unit: one text height is 5 units; two
  // letters (the trailing blanks dropped) give an underline from 10 to 25.
  struct Case {
    double x1;
    double y1, y2; // window
    std::string leader, text;
  } cases[] = {
      {0.0, 0.0, 100.0, Line(0.0, 0.0, 1.0, 0.5), Turned_Text(1.3, 0.6, 201, "ab")},
      {40.0, 0.0, 100.0, Line(4.0, 0.0, 2.5, 0.5), Turned_Text(2.2, 0.6, 204, "ab")},
      // y downwards on paper: the text stands above the underline there.
      {0.0, 100.0, 0.0, Line(0.0, 0.0, 1.0, 0.5), Turned_Text(1.3, 0.4, 201, "ab")},
  };
  for (const Case &c : cases) {
    Open(0.0, c.y1, 100.0, c.y2, 0.1, 0.1);
    Plot_Leader_Text(c.x1, 0.0, 10.0, 5.0, 0.5, "%s  ", "ab");
    EXPECT_EQ(Records(), " 30\n 52\n 4 1\n 38 0   0\n" + c.leader + Line(1.0, 0.5, 2.5, 0.5) +
                             c.text + " 31\n 53\n")
        << c.x1 << " " << c.y1;
  }
}

TEST_F(WoliplotLabels, LeaderTextLengthAndPlotFileStyle) {
  // An empty label has an underline of one text height; a long one is cut
  // to 255 characters.
  Open(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_Leader_Text(0.0, 0.0, 10.0, 5.0, 0.5, "%s", "");
  EXPECT_NE(Records().find(Line(1.0, 0.5, 1.5, 0.5)), std::string::npos) << Records();
  Open(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_Leader_Text(0.0, 0.0, 10.0, 5.0, 0.5, "%s", std::string(300, 'x').c_str());
  EXPECT_NE(Records().find(Line(1.0, 0.5, 1.0 + 256 * 0.5, 0.5)), std::string::npos);

  // The plot file draws the leader with pen 0, line type 0 and font 4; the
  // group gives the caller's style back.
  FILE *plot = tmpfile();
  ASSERT_NE(plot, nullptr);
  Open(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_View_File = plot;
  Plot_Leader_Text(0.0, 0.0, 10.0, 5.0, 0.5, "ab");
  Plot_View_File = nullptr;
  const std::string bytes = Stream_Bytes(plot);
  fclose(plot);
  EXPECT_EQ(Count(bytes, "-line "), 2);
  EXPECT_EQ(Count(bytes, " 0 0 1 0.0\n"), 2) << bytes;
  EXPECT_NE(bytes.find("-text / 1 3 4 2 1 1 "), std::string::npos) << bytes;
  EXPECT_EQ(Plot_State.plot_style.pen, PLOT_PEN_MAX);
  EXPECT_EQ(Plot_State.plot_style.filling, PLOT_FILL_MAX);
  EXPECT_EQ(Plot_State.plot_style.font, 0);
}

TEST_F(WoliplotLabels, MarkedLeaderWithAndWithoutMarker) {
  // Two letters: underline (2 + 2) x 0.82 text heights = 16.4 units; the
  // text 0.1 text heights after the start, the marker 2 x 0.96 heights on.
  const std::string head = " 30\n 52\n 4 1\n 38 0   0\n 13 0.500000\n" + Line(0.0, 0.0, 1.0, 0.5) +
                           Line(1.0, 0.5, 2.64, 0.5) + Turned_Text(1.05, 0.6, 201, "ab");
  const std::string triangle = " 18 3 1.960000 0.500000 2.460000 0.500000 1.960000 1.000000 \n";
  const std::string sides = " 4 2\n" + Line(1.96, 0.5, 2.46, 0.5) + Line(2.46, 0.5, 1.96, 1.0) +
                            Line(1.96, 0.5, 1.96, 1.0);
  Open(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_Leader_Text_Marked(0.0, 0.0, 10.0, 5.0, 1, 0.5, "%s ", "ab");
  EXPECT_EQ(Records(), head + " 20  1\n 31\n 53\n");

  Open(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_Leader_Text_Marked(0.0, 0.0, 10.0, 5.0, 0, 0.5, "ab");
  EXPECT_EQ(Records(), head + " 20  1\n" + triangle + sides + " 31\n 53\n");

  // Without filling: fill record 0 and the outline only.
  Open(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_Set_Fill_Switch(0);
  Plot_Leader_Text_Marked(0.0, 0.0, 10.0, 5.0, 0, 0.5, "ab");
  EXPECT_EQ(Records(), head + " 20  0\n" + sides + " 31\n 53\n");

  // An empty label: underline of 1.64 text heights.
  Open(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_Leader_Text_Marked(0.0, 0.0, 10.0, 5.0, 1, 0.5, "%s", "");
  EXPECT_NE(Records().find(Line(1.0, 0.5, 1.82, 0.5)), std::string::npos) << Records();
}

} // namespace
