// Styled arrows: the three head styles and unknown ones, the arrow between
// two points landing on both, the moment arc with and without its head, and
// the caller's group slot surviving an arrow drawn inside a group.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

using WoliplotArrows = Woliplot_Block_Test;

// The numbers of the line records " 1  x1 y1 x2 y2", in order.
std::vector<std::vector<double>> Line_Records(const std::string &records) {
  std::vector<std::vector<double>> lines;
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line.compare(0, 4, " 1  ") != 0) continue;
    std::istringstream in(line.substr(4));
    std::vector<double> v(4);
    in >> v[0] >> v[1] >> v[2] >> v[3];
    lines.push_back(v);
  }
  return lines;
}

void Expect_Line(const std::vector<double> &line, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(line.size(), 4u);
  EXPECT_NEAR(line[0], x1, 1e-6);
  EXPECT_NEAR(line[1], y1, 1e-6);
  EXPECT_NEAR(line[2], x2, 1e-6);
  EXPECT_NEAR(line[3], y2, 1e-6);
}

struct Style_Case {
  int style;
  int fill_on;
  const char *records;
};

TEST_F(WoliplotArrows, HeadStylesOfAnArrowAlongX) {
  // Tip (0, 0), length 10, head 2 long and 1 wide.
  const Style_Case cases[] = {
      {0, 1,
       " 30\n 52\n"
       " 1  0.000000 0.000000 -10.000000 0.000000\n"
       " 1  0.000000 0.000000 -2.000000 -0.500000\n"
       " 1  0.000000 0.000000 -2.000000 0.500000\n"
       " 31\n 53\n"},
      // The shaft from the head's base, then the closed head outline.
      {1, 1,
       " 30\n 52\n"
       " 1  -2.000000 0.000000 -10.000000 0.000000\n"
       " 1  0.000000 0.000000 -2.000000 -0.500000\n"
       " 1  -2.000000 -0.500000 -2.000000 0.500000\n"
       " 1  0.000000 0.000000 -2.000000 0.500000\n"
       " 31\n 53\n"},
      {2, 1,
       " 30\n 52\n 20  55\n"
       " 1  -2.000000 0.000000 -10.000000 0.000000\n"
       " 18 3 0.000000 0.000000 -2.000000 -0.500000 -2.000000 0.500000 \n"
       " 31\n 53\n"},
      // Filling off: fill colour 0 and the shaft alone.
      {2, 0,
       " 30\n 52\n 20  0\n"
       " 1  -2.000000 0.000000 -10.000000 0.000000\n"
       " 31\n 53\n"},
      {5, 1, " 30\n 52\n 31\n 53\n"},
      {-1, 0, " 30\n 52\n 31\n 53\n"},
  };
  for (const Style_Case &c : cases) {
    SCOPED_TRACE(c.style);
    Reset_Plot_State();
    Open(-20.0, -20.0, 20.0, 20.0);
    Plot_Set_Fill_Switch(c.fill_on);
    Plot_Arrow_Styled(0.0, 0.0, 0.0, 10.0, 2.0, 1.0, c.style);
    EXPECT_EQ(Records(), c.records) << Show_Bytes(Records());
  }
}

TEST_F(WoliplotArrows, UnknownStyleWithoutExtendedRecordsIsTheBareGroup) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_Extended_Records(0);
  Plot_Arrow_Styled(1.0, 1.0, 0.0, 3.0, 1.0, 1.0, 3);
  EXPECT_EQ(Records(), " 30\n 31\n");
}

TEST_F(WoliplotArrows, TurnedAndShiftedArrowInListCentimetres) {
  // Pointing up from the tip (3, 4) at scale 0.5: the tail lies 10 below.
  Open(-20.0, -20.0, 20.0, 20.0, 0.5, 0.5);
  Plot_Arrow_Styled(3.0, 4.0, PI / 2.0, 10.0, 2.0, 1.0, 0);
  const auto lines = Line_Records(Records());
  ASSERT_EQ(lines.size(), 3u);
  Expect_Line(lines[0], 1.5, 2.0, 1.5, -3.0);
  Expect_Line(lines[1], 1.5, 2.0, 1.75, 1.0);
  Expect_Line(lines[2], 1.5, 2.0, 1.25, 1.0);
}

TEST_F(WoliplotArrows, ArrowBetweenPointsRunsFromTailToTip) {
  Open(-20.0, -20.0, 20.0, 20.0);
  // Tail left of the tip: the same arrow as the one along x above.
  Plot_Arrow_Between_Points(0.0, 0.0, -10.0, 0.0, 2.0, 1.0, 0);
  auto lines = Line_Records(Records());
  ASSERT_EQ(lines.size(), 3u);
  Expect_Line(lines[0], 0.0, 0.0, -10.0, 0.0);
  Expect_Line(lines[1], 0.0, 0.0, -2.0, -0.5);
  Expect_Line(lines[2], 0.0, 0.0, -2.0, 0.5);

  // Tail right of the tip, and a slanted one: the tail lands on the tail
  // point, the head's corners 2 back from the tip and 0.5 to either side.
  Reset_Plot_State();
  Open(-20.0, -20.0, 20.0, 20.0);
  Plot_Arrow_Between_Points(0.0, 0.0, 10.0, 0.0, 2.0, 1.0, 0);
  Plot_Arrow_Between_Points(1.0, 1.0, 4.0, 5.0, 2.0, 1.0, 0);
  lines = Line_Records(Records());
  ASSERT_EQ(lines.size(), 6u);
  Expect_Line(lines[0], 0.0, 0.0, 10.0, 0.0);
  Expect_Line(lines[1], 0.0, 0.0, 2.0, 0.5);
  Expect_Line(lines[2], 0.0, 0.0, 2.0, -0.5);
  Expect_Line(lines[3], 1.0, 1.0, 4.0, 5.0);
  // Base of the head at (1, 1) + 2 (0.6, 0.8), corners 0.5 (0.8, -0.6) to either side.
  Expect_Line(lines[4], 1.0, 1.0, 2.2 - 0.4, 2.6 + 0.3);
  Expect_Line(lines[5], 1.0, 1.0, 2.2 + 0.4, 2.6 - 0.3);
}

TEST_F(WoliplotArrows, MomentArcWithoutLabelHasNoHead) {
  for (const char *label : {static_cast<const char *>(nullptr), ""}) {
    Reset_Plot_State();
    Open(-20.0, -20.0, 20.0, 20.0);
    // A quarter circle of radius 2 from 0 to 90 degrees.
    Plot_Moment_Arc(0.0, 0.0, 2.0, 0.0, PI / 2.0, 0.5, 0.2, 2, 0.25, label);
    const std::string records = Records();
    const auto lines = Line_Records(records);
    ASSERT_FALSE(lines.empty());
    Expect_Line(lines.front(), 2.0, 0.0, lines.front()[2], lines.front()[3]);
    Expect_Line(lines.back(), lines.back()[0], lines.back()[1], 0.0, 2.0);
    for (const auto &line : lines) EXPECT_NEAR(std::hypot(line[2], line[3]), 2.0, 1e-6);
    EXPECT_EQ(records.find(" 18 "), std::string::npos);
    EXPECT_EQ(records.compare(0, 8, " 30\n 52\n"), 0);
    EXPECT_EQ(records.substr(records.size() - 8), " 31\n 53\n");
  }
}

TEST_F(WoliplotArrows, MomentArcHeadStartsAtTheArcEnd) {
  Open(-20.0, -20.0, 20.0, 20.0);
  Plot_State.text_angle = 0.4;
  Plot_Moment_Arc(0.0, 0.0, 2.0, 0.0, PI / 2.0, 0.5, 0.2, 2, 0.25, "M");
  const std::string records = Records();
  // The head points along the arc (towards -x at its end (0, 2)): tip at
  // (-0.5, 2), its base 0.2 wide on the arc's end.
  const size_t head = records.find(" 18 3 ");
  ASSERT_NE(head, std::string::npos) << Show_Bytes(records);
  std::istringstream in(records.substr(head + 6));
  double v[6];
  for (double &value : v) in >> value;
  EXPECT_NEAR(v[0], -0.5, 1e-6);
  EXPECT_NEAR(v[1], 2.0, 1e-6);
  EXPECT_NEAR(v[2], 0.0, 1e-6);
  EXPECT_NEAR(v[3], 2.1, 1e-6);
  EXPECT_NEAR(v[4], 0.0, 1e-6);
  EXPECT_NEAR(v[5], 1.9, 1e-6);
  // The label with its height, beyond the tail; the arc's and the head's
  // groups are both closed and the text angle is the caller's again.
  EXPECT_NE(records.find(" 13 0.250000\n 8 6\n"), std::string::npos);
  EXPECT_NE(records.find("\xAEM\xAF\n 31\n 53\n 31\n 53\n"), std::string::npos)
      << Show_Bytes(records);
  EXPECT_DOUBLE_EQ(Plot_State.text_angle, 0.4);
}

TEST_F(WoliplotArrows, ArrowInsideACallersGroupKeepsTheCallersSlot) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_State.text_angle = 0.3;
  Plot_State.plot_style.pen = 7;
  Plot_Begin_Group();
  Plot_State.text_angle = 1.0;
  Plot_State.plot_style.pen = 9;
  Plot_Arrow_Styled(1.0, 1.0, 0.0, 3.0, 1.0, 1.0, 2);
  Plot_Arrow_Between_Points(1.0, 1.0, 4.0, 1.0, 1.0, 1.0, 1);
  Plot_Moment_Arc(5.0, 5.0, 1.0, 0.0, 1.0, 0.2, 0.1, 0, 0.2, "M");
  EXPECT_DOUBLE_EQ(Plot_State.text_angle, 1.0);
  EXPECT_EQ(Plot_State.plot_style.pen, 9);
  Plot_End_Group();
  EXPECT_DOUBLE_EQ(Plot_State.text_angle, 0.3);
  EXPECT_EQ(Plot_State.plot_style.pen, 7);
}

} // namespace
