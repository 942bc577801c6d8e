// Load symbols: arrow count and spacing of the line loads, their label box,
// the negated and mirrored linear load, and the arrows of the four member
// loads with their lengths, senses and heads.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

using WoliplotLoads = Woliplot_Block_Test;

struct Point {
  double x, y;
};

// One group of the records: its line records, its polygon records.
struct Group {
  std::vector<std::vector<double>> lines;
  std::vector<std::vector<double>> polygons;
};

// The records split into the line records outside any group and the groups
// nested one level below the outermost one (or at the top when «nested» is 0).
struct Symbol {
  std::vector<std::vector<double>> lines;
  std::vector<Group> groups;
};

std::vector<double> Numbers(const std::string &text) {
  std::istringstream in(text);
  std::vector<double> v;
  for (double d; in >> d;) v.push_back(d);
  return v;
}

Symbol Parse(const std::string &records, int nested) {
  Symbol symbol;
  int depth = 0;
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line == " 30") {
      ++depth;
      if (depth == nested + 1) symbol.groups.push_back(Group());
    } else if (line == " 31") {
      --depth;
    } else if (line.compare(0, 4, " 1  ") == 0) {
      if (depth == nested)
        symbol.lines.push_back(Numbers(line.substr(4)));
      else if (depth == nested + 1)
        symbol.groups.back().lines.push_back(Numbers(line.substr(4)));
    } else if (line.compare(0, 4, " 18 ") == 0 && depth == nested + 1) {
      std::vector<double> v = Numbers(line.substr(4));
      v.erase(v.begin()); // the count
      symbol.groups.back().polygons.push_back(v);
    }
  }
  return symbol;
}

void Expect_Line(const std::vector<double> &line, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(line.size(), 4u);
  EXPECT_NEAR(line[0], x1, 1e-6);
  EXPECT_NEAR(line[1], y1, 1e-6);
  EXPECT_NEAR(line[2], x2, 1e-6);
  EXPECT_NEAR(line[3], y2, 1e-6);
}

// An open arrow: its three lines run from the tip to the tail and to the
// two corners of the head.
struct Open_Arrow {
  Point tip, tail, corner1, corner2;
};

Open_Arrow Arrow_Of(const Group &group) {
  Open_Arrow a{};
  EXPECT_EQ(group.lines.size(), 3u);
  if (group.lines.size() != 3u) return a;
  a.tip = {group.lines[0][0], group.lines[0][1]};
  a.tail = {group.lines[0][2], group.lines[0][3]};
  a.corner1 = {group.lines[1][2], group.lines[1][3]};
  a.corner2 = {group.lines[2][2], group.lines[2][3]};
  return a;
}

void Expect_Point(Point p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
}

// The head's corners lie «length» back from the tip towards the tail and
// «width» / 2 to either side.
void Expect_Head(const Open_Arrow &a, double length, double width) {
  const double l = std::hypot(a.tail.x - a.tip.x, a.tail.y - a.tip.y);
  ASSERT_GT(l, 0.0);
  const double ux = (a.tail.x - a.tip.x) / l, uy = (a.tail.y - a.tip.y) / l;
  for (Point c : {a.corner1, a.corner2}) {
    const double along = (c.x - a.tip.x) * ux + (c.y - a.tip.y) * uy;
    const double across = (c.x - a.tip.x) * -uy + (c.y - a.tip.y) * ux;
    EXPECT_NEAR(along, length, 1e-6);
    EXPECT_NEAR(std::fabs(across), width / 2.0, 1e-6);
  }
}

// ---- Line loads ------------------------------------------------------

TEST_F(WoliplotLoads, UniformLoadOneArrowPerFifthCentimetre) {
  // 10 units at scale 0.5 are 5 cm of paper: 25 divisions, 26 arrows.
  Open(0.0, 0.0, 20.0, 10.0, 0.5, 0.5);
  Plot_Uniform_Line_Load(0.0, 0.0, 10.0, 0.0, 2.0, 0.25, "");
  const std::string records = Records();
  const std::string style = " 30\n 52\n 4 2\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n";
  EXPECT_EQ(records.compare(0, style.size(), style), 0) << Show_Bytes(records);
  const Symbol s = Parse(records, 1);
  ASSERT_EQ(s.groups.size(), 26u);
  for (size_t i = 0; i < s.groups.size(); ++i) {
    SCOPED_TRACE(i);
    const Group &g = s.groups[i];
    // Tip on the line, tail 2 above it, head 0.3 long and wide (in cm half).
    const double x = 0.4 * i * 0.5;
    ASSERT_EQ(g.lines.size(), 1u);
    Expect_Line(g.lines[0], x, 0.15, x, 1.0);
    ASSERT_EQ(g.polygons.size(), 1u);
    const std::vector<double> &h = g.polygons[0];
    ASSERT_EQ(h.size(), 6u);
    EXPECT_NEAR(h[0], x, 1e-6);
    EXPECT_NEAR(h[1], 0.0, 1e-6);
    EXPECT_NEAR(std::fabs(h[2] - h[4]), 0.15, 1e-6);
    EXPECT_NEAR(h[3], 0.15, 1e-6);
    EXPECT_NEAR(h[5], 0.15, 1e-6);
  }
  ASSERT_EQ(s.lines.size(), 2u);
  Expect_Line(s.lines[0], 0.0, 0.0, 5.0, 0.0);
  Expect_Line(s.lines[1], 0.0, 1.0, 5.0, 1.0);
  // No label: no box and no text.
  EXPECT_EQ(records.find(" 24 "), std::string::npos);
  EXPECT_EQ(records.find(" 10 "), std::string::npos);
  EXPECT_EQ(records.substr(records.size() - 8), " 31\n 53\n");
}

TEST_F(WoliplotLoads, UniformLoadOfAShortOrSlopedExtentHasAtLeastThreeArrows) {
  Open(0.0, 0.0, 20.0, 10.0);
  // 0.1 cm of paper, rising by 1.
  Plot_Uniform_Line_Load(0.0, 0.0, 0.1, 1.0, 2.0, 0.25, nullptr);
  const Symbol s = Parse(Records(), 1);
  ASSERT_EQ(s.groups.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(s.groups[i].polygons.size(), 1u);
    EXPECT_NEAR(s.groups[i].polygons[0][0], 0.05 * i, 1e-6);
    EXPECT_NEAR(s.groups[i].polygons[0][1], 0.5 * i, 1e-6);
  }
  ASSERT_EQ(s.lines.size(), 2u);
  Expect_Line(s.lines[1], 0.0, 2.0, 0.1, 3.0);
}

TEST_F(WoliplotLoads, LineLoadsOfAVerticalExtentDrawNothing) {
  Open(0.0, 0.0, 20.0, 10.0);
  Plot_Uniform_Line_Load(3.0, 0.0, 3.0, 5.0, 2.0, 0.25, "q");
  Plot_Linear_Line_Load(3.0, 0.0, 3.000001, 5.0, 1.0, 2.0, 0.25, "q");
  // Nor does an extent that is not a number.
  Plot_Uniform_Line_Load(0.0, 0.0, NAN, 0.0, 2.0, 0.25, "q");
  Plot_Linear_Line_Load(NAN, 0.0, 1.0, 0.0, 1.0, 2.0, 0.25, "q");
  EXPECT_EQ(Records(), "");
}

TEST_F(WoliplotLoads, UniformLoadLabelInABlankBox) {
  Open(0.0, 0.0, 20.0, 10.0, 0.5, 0.5);
  Plot_State.text_angle = 0.7;
  Plot_Uniform_Line_Load(0.0, 0.0, 10.0, 0.0, 2.0, 0.3, "q=5");
  const std::string records = Records();
  // Box 1.3 * 0.3 / 0.5 high and 3 * 0.3 / 0.5 * 0.75 wide about (5, 1),
  // the text unturned in its middle.
  const std::string label = " 20  0\n 24  2.162500 0.305000 2.837500 0.695000\n"
                            " 14 0.000000 0\n 10 2.500000 0.500000 2.500000 0.500000 210 "
                            "\xAEq=5\xAF\n 31\n 53\n";
  ASSERT_GE(records.size(), label.size());
  EXPECT_EQ(records.substr(records.size() - label.size()), label) << Show_Bytes(records);
  EXPECT_DOUBLE_EQ(Plot_State.text_angle, 0.7);
}

TEST_F(WoliplotLoads, LineLoadsWithFillingOff) {
  Open(0.0, 0.0, 20.0, 10.0);
  Plot_Set_Fill_Switch(0);
  Plot_Uniform_Line_Load(0.0, 0.0, 0.1, 0.0, 2.0, 0.25, "");
  Plot_Linear_Line_Load(0.0, 0.0, 0.1, 0.0, 1.0, 2.0, 0.25, "");
  const std::string records = Records();
  EXPECT_EQ(records.find(" 18 "), std::string::npos);
  EXPECT_EQ(records.find(" 20  55"), std::string::npos);
  // The symbol's fill record and one per arrow, three arrows each.
  size_t fills = 0;
  for (size_t at = records.find(" 20  0\n"); at != std::string::npos;
       at = records.find(" 20  0\n", at + 1))
    ++fills;
  EXPECT_EQ(fills, 8u);
}

TEST_F(WoliplotLoads, LinearLoadIsDrawnWithNegatedY) {
  // 4 units are 2 divisions of 2 cm; lengths 1, 2, 3 up from y = -1.
  Open(0.0, -10.0, 20.0, 10.0);
  ASSERT_EQ(Plot_State.y_mirror, 0);
  Plot_Linear_Line_Load(0.0, 1.0, 4.0, 1.0, 1.0, 3.0, 0.2, "ab");
  const std::string records = Records();
  const Symbol s = Parse(records, 1);
  ASSERT_EQ(s.groups.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double q = 1.0 + i;
    ASSERT_EQ(s.groups[i].lines.size(), 1u);
    Expect_Line(s.groups[i].lines[0], 2.0 * i, -1.0 + 0.15 * q, 2.0 * i, -1.0 + q);
    ASSERT_EQ(s.groups[i].polygons.size(), 1u);
    EXPECT_NEAR(s.groups[i].polygons[0][1], -1.0, 1e-6);
  }
  ASSERT_EQ(s.lines.size(), 2u);
  Expect_Line(s.lines[0], 0.0, -1.0, 4.0, -1.0);
  Expect_Line(s.lines[1], 0.0, 0.0, 4.0, 2.0);
  // The label's centre takes the running length after the last arrow (4):
  // (2, (4 - 1 - 1) / 2), the box 1.3 * 0.2 high and 2 * 0.2 * 0.75 wide.
  EXPECT_NE(records.find(" 24  1.850000 0.870000 2.150000 1.130000\n"), std::string::npos)
      << Show_Bytes(records);
}

TEST_F(WoliplotLoads, MirroredLinearLoadIsMirroredAsAWhole) {
  // In a window whose y descends the arrows turn round, and the line through
  // their tails goes with them.
  Open(0.0, 10.0, 20.0, -10.0);
  ASSERT_NE(Plot_State.y_mirror, 0);
  Plot_Linear_Line_Load(0.0, 1.0, 4.0, 1.0, 1.0, 3.0, 0.2, "");
  const Symbol s = Parse(Records(), 1);
  ASSERT_EQ(s.groups.size(), 3u);
  ASSERT_EQ(s.lines.size(), 2u);
  Expect_Line(s.lines[0], 0.0, -1.0, 4.0, -1.0);
  Expect_Line(s.lines[1], 0.0, -2.0, 4.0, -4.0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double q = -(1.0 + i);
    ASSERT_EQ(s.groups[i].lines.size(), 1u);
    // Shaft from the head's base to the tail on the line through the tails.
    Expect_Line(s.groups[i].lines[0], 2.0 * i, -1.0 + 0.15 * q, 2.0 * i, -1.0 + q);
    EXPECT_NEAR(s.groups[i].polygons[0][1], -1.0, 1e-6);
  }
}

// ---- Member loads ----------------------------------------------------

TEST_F(WoliplotLoads, HorizontalMemberLoad) {
  // 1000 long: 5 divisions of 200, loads 50 to 100.
  Open(-200.0, -200.0, 1200.0, 200.0);
  Plot_Member_Load_Horizontal(0.0, 0.0, 1000.0, 0.0, 50.0, 100.0);
  const Symbol s = Parse(Records(), 0);
  ASSERT_EQ(s.lines.size(), 2u);
  Expect_Line(s.lines[0], 0.0, 0.0, 1000.0, 0.0);
  Expect_Line(s.lines[1], -50.0, 0.0, 900.0, 0.0);
  ASSERT_EQ(s.groups.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const double q = 50.0 + 10.0 * i;
    const Open_Arrow a = Arrow_Of(s.groups[i]);
    Expect_Point(a.tip, 200.0 * i, 0.0);
    Expect_Point(a.tail, 200.0 * i - q, 0.0);
    Expect_Head(a, 0.35 * q, 40.0);
  }
}

TEST_F(WoliplotLoads, NegativeHorizontalLoadKeepsItsHeadAtTheTip) {
  Open(-200.0, -200.0, 1200.0, 200.0);
  Plot_Member_Load_Horizontal(0.0, 0.0, 200.0, 0.0, -10.0, -10.0);
  const Symbol s = Parse(Records(), 0);
  ASSERT_EQ(s.groups.size(), 2u);
  const Open_Arrow a = Arrow_Of(s.groups[1]);
  Expect_Point(a.tip, 200.0, 0.0);
  Expect_Point(a.tail, 210.0, 0.0);
  // The corners lie between tip and tail, not beyond the tip.
  Expect_Head(a, 3.5, 40.0);
  EXPECT_NEAR(a.corner1.x, 203.5, 1e-6);
}

TEST_F(WoliplotLoads, VerticalMemberLoad) {
  Open(-200.0, -200.0, 1200.0, 200.0);
  Plot_Member_Load_Vertical(0.0, 0.0, 400.0, 0.0, 10.0, -20.0);
  const Symbol s = Parse(Records(), 0);
  ASSERT_EQ(s.lines.size(), 2u);
  Expect_Line(s.lines[0], 0.0, 0.0, 400.0, 0.0);
  Expect_Line(s.lines[1], 0.0, 10.0, 400.0, -20.0);
  ASSERT_EQ(s.groups.size(), 3u);
  const double loads[3] = {10.0, -5.0, -20.0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Open_Arrow a = Arrow_Of(s.groups[i]);
    Expect_Point(a.tip, 200.0 * i, 0.0);
    Expect_Point(a.tail, 200.0 * i, loads[i]);
    Expect_Head(a, 0.35 * std::fabs(loads[i]), 40.0);
  }
}

TEST_F(WoliplotLoads, NormalMemberLoadOnASlopedMember) {
  // 500 long in the direction (0.6, 0.8): 2 divisions of 250; the normal
  // to the left is (-0.8, 0.6).
  Open(-200.0, -200.0, 1200.0, 1200.0);
  Plot_Member_Load_Normal(0.0, 0.0, 300.0, 400.0, 10.0, -10.0);
  const Symbol s = Parse(Records(), 0);
  ASSERT_EQ(s.lines.size(), 2u);
  Expect_Line(s.lines[0], 0.0, 0.0, 300.0, 400.0);
  Expect_Line(s.lines[1], -8.0, 6.0, 308.0, 394.0);
  ASSERT_EQ(s.groups.size(), 3u);
  const double loads[3] = {10.0, 0.0, -10.0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Open_Arrow a = Arrow_Of(s.groups[i]);
    Expect_Point(a.tip, 150.0 * i, 200.0 * i);
    Expect_Point(a.tail, 150.0 * i - 0.8 * loads[i], 200.0 * i + 0.6 * loads[i]);
    if (loads[i] != 0.0) Expect_Head(a, 3.5, 55.0);
  }
}

struct Tangential_Case {
  double q1, q2;
  int arrows;
  double tips[3], tails[3];
};

TEST_F(WoliplotLoads, TangentialMemberLoadSenseAndEnd) {
  // 600 long: 2 divisions of 300, stations 0, 300 and 600.
  const Tangential_Case cases[] = {
      // Down to 0 at the end: the arrow of the last station is left out.
      {5.0, 0.0, 2, {300.0, 600.0}, {0.0, 300.0}},
      {-5.0, 0.0, 2, {0.0, 300.0}, {300.0, 600.0}},
      // All backwards; each spans one division, the last one past the end.
      {-1.0, -1.0, 3, {0.0, 300.0, 600.0}, {300.0, 600.0, 900.0}},
      {1.0, 1.0, 3, {300.0, 600.0, 900.0}, {0.0, 300.0, 600.0}},
      // Through 0 in the middle with q2 not 0: the sense flips there.
      {1.0, -1.0, 3, {300.0, 300.0, 600.0}, {0.0, 600.0, 900.0}},
  };
  for (const Tangential_Case &c : cases) {
    SCOPED_TRACE(c.q1);
    SCOPED_TRACE(c.q2);
    Reset_Plot_State();
    Open(-200.0, -200.0, 1200.0, 200.0);
    Plot_Member_Load_Tangential(0.0, 0.0, 600.0, 0.0, c.q1, c.q2);
    const Symbol s = Parse(Records(), 0);
    ASSERT_EQ(s.lines.size(), 1u);
    Expect_Line(s.lines[0], 0.0, 0.0, 600.0, 0.0);
    ASSERT_EQ(s.groups.size(), static_cast<size_t>(c.arrows));
    for (int i = 0; i < c.arrows; ++i) {
      SCOPED_TRACE(i);
      const Open_Arrow a = Arrow_Of(s.groups[i]);
      Expect_Point(a.tip, c.tips[i], 0.0);
      Expect_Point(a.tail, c.tails[i], 0.0);
      Expect_Head(a, 105.0, 66.0);
    }
  }
}

TEST_F(WoliplotLoads, ShortAndBrokenMembersGetOneDivision) {
  Open(-200.0, -200.0, 1200.0, 200.0);
  // 150 long: less than one division by length, still one.
  Plot_Member_Load_Vertical(0.0, 0.0, 150.0, 0.0, 10.0, 10.0);
  const Symbol s = Parse(Records(), 0);
  ASSERT_EQ(s.groups.size(), 2u);
  Expect_Point(Arrow_Of(s.groups[1]).tip, 150.0, 0.0);
  // A member of no length that is a number gets one division, and a huge
  // one no more than 10000.
  Reset_Plot_State();
  Open(-200.0, -200.0, 1200.0, 200.0);
  Plot_Member_Load_Normal(0.0, 0.0, NAN, 0.0, 1.0, 1.0);
  EXPECT_EQ(Parse(Records(), 0).groups.size(), 2u);
  Reset_Plot_State();
  Open(-200.0, -200.0, 1200.0, 200.0);
  Plot_Member_Load_Tangential(0.0, 0.0, 1e12, 0.0, 1.0, 1.0);
  EXPECT_EQ(Parse(Records(), 0).groups.size(), 10001u);
}

TEST_F(WoliplotLoads, LoadsInsideACallersGroupKeepTheCallersSlot) {
  Open(-200.0, -200.0, 1200.0, 200.0);
  Plot_State.text_angle = 0.3;
  Plot_Begin_Group();
  Plot_State.text_angle = 1.0;
  Plot_Uniform_Line_Load(0.0, 0.0, 10.0, 0.0, 2.0, 0.25, "q");
  Plot_Linear_Line_Load(0.0, 0.0, 10.0, 0.0, 2.0, 1.0, 0.25, "q");
  Plot_Member_Load_Normal(0.0, 0.0, 300.0, 400.0, 10.0, -10.0);
  EXPECT_DOUBLE_EQ(Plot_State.text_angle, 1.0);
  Plot_End_Group();
  EXPECT_DOUBLE_EQ(Plot_State.text_angle, 0.3);
}

} // namespace
