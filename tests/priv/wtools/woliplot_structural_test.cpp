// Structural symbols: the axis arrow's shaft by direction and its head with
// filling off, level marks and supports upright in windows that run the
// other way, ground hatching strokes, the measure line's gap, and the
// reinforcement layer's texts, its tables and its short segments.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

using WoliplotStructural = Woliplot_Block_Test;
using Line = std::array<double, 4>;

// The line records (" 1 ") in list centimetres.
std::vector<Line> Lines(const std::string &records) {
  std::vector<Line> lines;
  for (const std::string &text : Woliplot_Lines(records)) {
    Line l;
    if (sscanf(text.c_str(), " 1  %lf %lf %lf %lf", &l[0], &l[1], &l[2], &l[3]) == 4 &&
        text.compare(0, 4, " 1  ") == 0)
      lines.push_back(l);
  }
  return lines;
}

// The points of the polygon records (" 18 ").
std::vector<std::vector<double>> Polygons(const std::string &records) {
  std::vector<std::vector<double>> polygons;
  for (const std::string &text : Woliplot_Lines(records)) {
    if (text.compare(0, 4, " 18 ") != 0) continue;
    std::vector<double> values;
    const char *p = text.c_str() + 4;
    int n = 0, used = 0;
    sscanf(p, "%d%n", &n, &used);
    p += used;
    double v;
    while (sscanf(p, "%lf%n", &v, &used) == 1) {
      values.push_back(v);
      p += used;
    }
    EXPECT_EQ(static_cast<int>(values.size()), 2 * n) << text;
    polygons.push_back(values);
  }
  return polygons;
}

void Expect_Line(const Line &line, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(line[0], x1, 1e-6);
  EXPECT_NEAR(line[1], y1, 1e-6);
  EXPECT_NEAR(line[2], x2, 1e-6);
  EXPECT_NEAR(line[3], y2, 1e-6);
}

void Expect_Points(const std::vector<double> &values, const std::vector<double> &expected) {
  ASSERT_EQ(values.size(), expected.size());
  for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-6) << i;
}

int Count(const std::string &bytes, const std::string &part) {
  int n = 0;
  for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++n;
  return n;
}

bool Starts(const std::string &bytes, const std::string &prefix) {
  return bytes.compare(0, prefix.size(), prefix) == 0;
}

bool Ends(const std::string &bytes, const std::string &suffix) {
  return bytes.size() >= suffix.size() &&
         bytes.compare(bytes.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Has(const std::string &bytes, const std::string &part) {
  return bytes.find(part) != std::string::npos;
}

std::string Text_Record(int code, double x, double y, const std::string &text) {
  char head[128];
  if (code == 3)
    snprintf(head, sizeof head, " 3 %lf %lf ", x, y);
  else
    snprintf(head, sizeof head, " 10 %lf %lf %lf %lf 210 ", x, y, x, y);
  return head + ("\xAE" + text + "\xAF\n");
}

TEST_F(WoliplotStructural, AxisArrowRecordsAndHead) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Axis_Arrow(0.0, 0.0, 1.0, 0.0, "x");
  const std::string records = Records();
  EXPECT_TRUE(Starts(records, " 30\n 52\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"));
  // Head 0.2 long and wide, the shaft up to the middle of the head.
  std::vector<Line> lines = Lines(records);
  ASSERT_EQ(lines.size(), 2u);
  Expect_Line(lines[0], 0.0, 0.0, 0.9, 0.0);
  Expect_Line(lines[1], 0.0, -0.1, 0.0, 0.1); // the cross bar at the start
  std::vector<std::vector<double>> heads = Polygons(records);
  ASSERT_EQ(heads.size(), 1u);
  Expect_Points(heads[0], {1.0, 0.0, 0.8, 0.1, 0.8, -0.1});
  EXPECT_TRUE(Has(records, Text_Record(10, 1.2, 0.0, "x"))) << Show_Bytes(records);
  EXPECT_TRUE(Ends(records, " 31\n 53\n"));

  // Filling off: the fill record names colour 0, the head is left out.
  Reset_Plot_State();
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_Fill_Switch(0);
  Plot_Axis_Arrow(0.0, 0.0, 1.0, 0.0, "x");
  const std::string unfilled = Records();
  EXPECT_TRUE(Has(unfilled, " 20  0\n"));
  EXPECT_TRUE(Polygons(unfilled).empty());
  EXPECT_EQ(Lines(unfilled).size(), 2u);
  EXPECT_TRUE(Has(unfilled, Text_Record(10, 1.2, 0.0, "x")));
}

TEST_F(WoliplotStructural, AxisArrowShaftByDirection) {
  // Scales 0.5 along x and 2 along y: the shaft runs length / scale along an
  // axis and length / larger scale otherwise; the head is 0.2 / 0.5 long.
  struct Case {
    double angle, shaft;
  } cases[] = {{0.0, 2.0}, {PI, 2.0}, {PI + 0.00004, 2.0}, {PI / 2.0, 0.5}, {3.0 * PI / 2.0, 0.5},
               {0.3, 0.5}};
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open(0.0, 0.0, 10.0, 10.0, 0.5, 2.0);
    Plot_Axis_Arrow(0.0, 0.0, 1.0, c.angle, "");
    std::vector<Line> lines = Lines(Records());
    ASSERT_EQ(lines.size(), 2u);
    const double model_length = hypot(lines[0][2] / 0.5, lines[0][3] / 2.0);
    EXPECT_NEAR(model_length, c.shaft - 0.2, 1e-5) << c.angle;
    EXPECT_NEAR(atan2(lines[0][3] / 2.0, lines[0][2] / 0.5), atan2(sin(c.angle), cos(c.angle)),
                1e-5);
  }
}

TEST_F(WoliplotStructural, LevelMarkFullRecords) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Level_Mark(5.0, 5.0, "+1.00", 1, 1.0);
  const std::string expected = " 30\n 52\n 20  64\n"
                               " 18 3 5.000000 5.000000 5.160000 5.220000 4.840000 5.220000 \n"
                               " 1  5.000000 5.000000 5.160000 5.220000\n"
                               " 1  5.160000 5.220000 4.840000 5.220000\n"
                               " 1  5.000000 5.000000 4.840000 5.220000\n"
                               " 13 0.240000\n 14 0.000000 0\n" +
                               Text_Record(3, 4.86, 5.33, "+1.00") + " 31\n 53\n";
  EXPECT_EQ(Records(), expected) << Show_Bytes(Records());
}

TEST_F(WoliplotStructural, LevelMarkKeepsItsLookInTurnedWindows) {
  // The triangle opens upwards on paper and the text stands above it, also
  // when the window's y or x runs the other way.
  struct Case {
    double x1, y1, x2, y2;
    double base_y, corner_x, text_x, text_y;
  } cases[] = {{0.0, 0.0, 10.0, 10.0, 5.22, 5.16, 4.86, 5.33},
               {0.0, 10.0, 10.0, 0.0, 4.78, 5.16, 4.86, 4.67},
               {10.0, 0.0, 0.0, 10.0, 5.22, 4.84, 5.14, 5.33}};
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open(c.x1, c.y1, c.x2, c.y2);
    Plot_Level_Mark(5.0, 5.0, "A", 0, 1.0);
    const std::string records = Records();
    std::vector<std::vector<double>> triangles = Polygons(records);
    ASSERT_EQ(triangles.size(), 1u);
    Expect_Points(triangles[0], {5.0, 5.0, c.corner_x, c.base_y, 10.0 - c.corner_x, c.base_y});
    EXPECT_TRUE(Has(records, " 20  0\n")); // not filled
    EXPECT_TRUE(Has(records, Text_Record(3, c.text_x, c.text_y, "A"))) << Show_Bytes(records);
  }
}

TEST_F(WoliplotStructural, LevelMarkWithFillingOffDrawsOutlineOnly) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_Fill_Switch(0);
  Plot_Level_Mark(5.0, 5.0, "A", 1, 1.0);
  const std::string records = Records();
  EXPECT_TRUE(Has(records, " 20  0\n"));
  EXPECT_TRUE(Polygons(records).empty());
  EXPECT_EQ(Lines(records).size(), 3u);
}

TEST_F(WoliplotStructural, UnderlinedLevelMarkIsOneGroupAroundTheMark) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Level_Mark_Underlined(5.0, 5.0, "A", 1.0);
  const std::string records = Records();
  EXPECT_TRUE(Starts(records, " 30\n 52\n 30\n 52\n"));
  // The mark's own group closes before the two lines, the outer one after them.
  EXPECT_EQ(Count(records, " 31\n 53\n"), 2);
  EXPECT_TRUE(Has(records, " 31\n 53\n 1  "));
  EXPECT_TRUE(Ends(records, " 5.100000 4.840000\n 31\n 53\n")) << Show_Bytes(records);
  EXPECT_TRUE(Has(records, " 20  64\n"));
  std::vector<Line> lines = Lines(records);
  ASSERT_EQ(lines.size(), 5u);
  Expect_Line(lines[3], 4.84, 4.92, 5.16, 4.92);
  Expect_Line(lines[4], 4.9, 4.84, 5.1, 4.84);
}

TEST_F(WoliplotStructural, LabelledLevelMarkFullRecords) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Level_Mark_Labelled(5.0, 5.0, 2.0, "A", "B", 5, 1.0);
  const std::string expected = " 30\n 52\n 6 0.035000\n 20  5\n"
                               " 1  5.000000 5.000000 5.160000 5.220000\n"
                               " 1  5.160000 5.220000 4.840000 5.220000\n"
                               " 1  5.000000 5.000000 4.840000 5.220000\n"
                               " 18 3 5.000000 5.000000 5.160000 5.220000 4.840000 5.220000 \n"
                               " 1  4.830000 5.000000 7.000000 5.000000\n"
                               " 13 0.240000\n 14 0.000000 0\n" +
                               Text_Record(3, 4.86, 5.33, "A") +
                               " 13 0.200000\n 8 0\n 6 0.020000\n 16 0.050000\n"
                               " 14 0.000000 0\n" +
                               Text_Record(3, 5.25, 5.1, "B") + " 31\n 53\n";
  EXPECT_EQ(Records(), expected) << Show_Bytes(Records());
}

TEST_F(WoliplotStructural, SupportTriangleAndBaseLine) {
  // The base 0.15 below the apex and the base line 0.04 beyond it on paper;
  // 90 degrees turn the symbol clockwise, its base to the left.
  struct Case {
    double y1, y2, angle;
    std::vector<double> triangle;
    Line base;
  } cases[] = {
      {0.0, 10.0, 0.0, {5.0, 5.0, 5.08, 4.85, 4.92, 4.85}, {5.08, 4.81, 4.92, 4.81}},
      {10.0, 0.0, 0.0, {5.0, 5.0, 5.08, 5.15, 4.92, 5.15}, {5.08, 5.19, 4.92, 5.19}},
      {0.0, 10.0, 90.0, {5.0, 5.0, 4.85, 4.92, 4.85, 5.08}, {4.81, 4.92, 4.81, 5.08}},
  };
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open(0.0, c.y1, 10.0, c.y2);
    Plot_Support_Symbol(5.0, 5.0, c.angle, 7, 0, 1, 1.0);
    const std::string records = Records();
    EXPECT_TRUE(Has(records, " 20  7\n 18 3 ")) << Show_Bytes(records);
    EXPECT_TRUE(Has(records, " 6 0.015000\n"));
    std::vector<std::vector<double>> polygons = Polygons(records);
    ASSERT_EQ(polygons.size(), 1u);
    Expect_Points(polygons[0], c.triangle);
    std::vector<Line> lines = Lines(records);
    ASSERT_EQ(lines.size(), 4u); // outline and base line
    Expect_Line(lines[3], c.base[0], c.base[1], c.base[2], c.base[3]);
  }
}

TEST_F(WoliplotStructural, SupportHingeAndNoBaseLine) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Support_Symbol(5.0, 5.0, 0.0, 7, 1, 0, 1.0);
  const std::string records = Records();
  // The hinge: fill 0, a circle of diameter 0.065 as arc and as disc.
  const size_t hinge = records.find(" 20  0\n");
  ASSERT_NE(hinge, std::string::npos);
  std::vector<std::vector<double>> polygons = Polygons(records.substr(hinge));
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0].size(), 64u);
  EXPECT_NEAR(polygons[0][0], 5.0325, 1e-6);
  EXPECT_NEAR(polygons[0][1], 5.0, 1e-6);
  std::vector<Line> arc = Lines(records.substr(hinge));
  ASSERT_FALSE(arc.empty());
  EXPECT_NEAR(arc.front()[0], 5.0325, 1e-6);
  // Without the base line only the three outline lines precede the hinge.
  EXPECT_EQ(Lines(records.substr(0, hinge)).size(), 3u);
}

TEST_F(WoliplotStructural, GroundHatchingStrokes) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Ground_Hatching(0.0, 0.0, 0.0, 1.0);
  const std::string records = Records();
  EXPECT_TRUE(Starts(records, " 30\n 52\n 6 0.015000\n"));
  std::vector<Line> lines = Lines(records);
  ASSERT_EQ(lines.size(), 7u);
  Expect_Line(lines[0], 0.15, 0.0, -0.15, 0.0);
  EXPECT_TRUE(Has(records, "\n 4 1\n"));
  for (int k = 0; k < 6; ++k) {
    Expect_Line(lines[1 + k], -0.15 + 0.05 * (k + 1), 0.0, -0.15 + 0.05 * k, 0.1);
  }

  // Turned by 90 degrees clockwise: the hatching lies right of a vertical line.
  Reset_Plot_State();
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Ground_Hatching(0.0, 0.0, 90.0, 1.0);
  lines = Lines(Records());
  ASSERT_EQ(lines.size(), 7u);
  Expect_Line(lines[0], 0.0, -0.15, 0.0, 0.15);
  Expect_Line(lines[6], 0.0, -0.15, 0.1, -0.1);
}

TEST_F(WoliplotStructural, MeasureLineGapForTextBelow) {
  // Scale 2: four characters leave a gap of 4 x 0.0625 on each side of the
  // middle, 0.5 cm on paper.
  Open(0.0, 0.0, 10.0, 10.0, 2.0, 2.0);
  Plot_Measure_Line(0.0, 0.0, 10.0, 0.0, "", "abcd");
  const std::string records = Records();
  EXPECT_TRUE(Starts(records, " 30\n 52\n 6 0.017000\n"));
  std::vector<Line> lines = Lines(records);
  ASSERT_EQ(lines.size(), 6u);
  Expect_Line(lines[0], 0.0, 0.0, 9.75, 0.0);
  Expect_Line(lines[1], 10.25, 0.0, 20.0, 0.0);
  // Heads 0.35 cm long at 18 degrees to the line.
  const double hx = 0.35 * cos(PI / 10.0), hy = 0.35 * sin(PI / 10.0);
  Expect_Line(lines[2], hx, hy, 0.0, 0.0);
  Expect_Line(lines[3], hx, -hy, 0.0, 0.0);
  Expect_Line(lines[4], 20.0 - hx, -hy, 20.0, 0.0);
  Expect_Line(lines[5], 20.0 - hx, hy, 20.0, 0.0);
  EXPECT_TRUE(Has(records, " 13 0.250000\n"));
  // The text below sits in the gap; the empty text above 0.2 cm up.
  EXPECT_TRUE(Has(records, Text_Record(10, 10.0, 0.2, ""))) << Show_Bytes(records);
  EXPECT_TRUE(Has(records, Text_Record(10, 10.0, 0.0, "abcd")));
}

TEST_F(WoliplotStructural, MeasureLineTextsAboveAndBelow) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_State.text_angle = 0.5;
  Plot_Measure_Line(0.0, 0.0, 0.0, 10.0, "A", "B");
  const std::string records = Records();
  std::vector<Line> lines = Lines(records);
  ASSERT_EQ(lines.size(), 6u);
  Expect_Line(lines[0], 0.0, 0.0, 0.0, 5.0); // no gap with a text above
  Expect_Line(lines[1], 0.0, 5.0, 0.0, 10.0);
  EXPECT_TRUE(Has(records, " 14 90.000000 0\n")) << Show_Bytes(records);
  EXPECT_TRUE(Has(records, Text_Record(10, -0.2, 5.0, "A")));
  EXPECT_TRUE(Has(records, Text_Record(10, 0.2, 5.0, "B")));
  // The group gives the caller its text angle back.
  EXPECT_EQ(Plot_Get_Text_Angle(), 0.5);
}

class WoliplotRebar : public Woliplot_Block_Test {
protected:
  // A layer along (0, 0)-(100, 0) of bar size 0.1 at scale 1.
  std::string Draw(int grade, int diameter, int number) {
    Reset_Plot_State();
    Open(0.0, 0.0, 200.0, 200.0);
    Plot_Rebar_Layer(0.0, 0.0, 100.0, 0.0, 0.1, grade, diameter, 15.0, 7.54, 0.03, 1.0, number);
    return Records();
  }
};

TEST_F(WoliplotRebar, LinesAndTexts) {
  const std::string records = Draw(2, 4, 3);
  EXPECT_TRUE(Starts(records, " 30\n 52\n 4 1\n 38 0   0\n"));
  std::vector<Line> lines = Lines(records);
  ASSERT_EQ(lines.size(), 5u);
  Expect_Line(lines[0], -0.1, 0.0, 100.1, 0.0);
  // Cross lines 0.6 to the left and 0.44 to the right, ticks at 45 degrees.
  Expect_Line(lines[1], 0.0, 0.6, 0.0, -0.44);
  Expect_Line(lines[2], -0.06, -0.06, 0.06, 0.06);
  Expect_Line(lines[3], 100.0, 0.6, 100.0, -0.44);
  Expect_Line(lines[4], 99.94, -0.06, 100.06, 0.06);

  const std::string texts = std::string(" 13 0.210000\n 8 6\n 14 0.000000 0\n") +
                            Text_Record(10, 50.0, 0.16, " 7.54 cm²") +
                            " 27 49.2 0.6 %FONT%\\DURCHM.OCM\n 14 0.000000 0\n" +
                            Text_Record(10, 50.0, 0.48, "   16/15.0") +
                            " 13 0.180000\n 14 0.000000 0\n" +
                            Text_Record(10, 50.0, -0.16, "C=3cm V=1") + " 14 0.000000 0\n" +
                            Text_Record(10, 50.0, -0.4, "BSt 500S Nr. 3") + " 31\n 53\n";
  EXPECT_TRUE(Ends(records, texts)) << Show_Bytes(records);
}

TEST_F(WoliplotRebar, TablesOfGradesAndDiameters) {
  struct Case {
    int grade, diameter, number;
    const char *bar;
    const char *grade_text; // null: no grade text at all
  } cases[] = {{0, 0, 0, "   6/15.0", "BSt 220/340"}, {1, 9, 1, "   28/15.0", "BSt 420S Nr. 1"},
               {2, 10, 0, "   0/15.0", "BSt 500S"},   {2, 11, 0, "   0/15.0", "BSt 500S"},
               {3, 12, 2, "   0/15.0", nullptr},      {-1, -1, 2, "   0/15.0", nullptr}};
  for (const Case &c : cases) {
    const std::string records = Draw(c.grade, c.diameter, c.number);
    EXPECT_TRUE(Has(records, Text_Record(10, 50.0, 0.48, c.bar))) << c.grade << " " << c.diameter;
    if (c.grade_text)
      EXPECT_TRUE(Has(records, Text_Record(10, 50.0, -0.4, c.grade_text))) << Show_Bytes(records);
    else
      EXPECT_EQ(Count(records, " 10 "), 3) << Show_Bytes(records);
  }
}

TEST_F(WoliplotRebar, ShortSegmentWritesNothing) {
  Open(0.0, 0.0, 200.0, 200.0);
  Plot_Rebar_Layer(0.0, 0.0, 4.9, 0.0, 0.1, 2, 4, 15.0, 7.54, 0.03, 1.0, 3);
  Plot_Rebar_Layer(1.0, 1.0, 1.0, 1.0, 0.1, 2, 4, 15.0, 7.54, 0.03, 1.0, 3);
  EXPECT_EQ(Records(), "");
  // Length 5 exactly is drawn.
  Plot_Rebar_Layer(0.0, 0.0, 3.0, 4.0, 0.1, 2, 4, 15.0, 7.54, 0.03, 1.0, 3);
  EXPECT_TRUE(Starts(Records(), " 30\n 52\n"));
}

} // namespace
