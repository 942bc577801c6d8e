// Symbols of the sketches: axis cross with subscript labels, section cut
// with and without labels, force arrows and their direction in mirrored
// windows, and the label alignment of angled arrows.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/test_util.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

using WoliplotSymbols = Woliplot_Block_Test;

int Count(const std::string &bytes, const std::string &part) {
  int n = 0;
  for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++n;
  return n;
}

std::string Box_Text(double x, double y, int code, const std::string &text) {
  char record[128];
  snprintf(record, sizeof record, " 9 %lf %lf %lf %lf %d ", x, y, x, y, code);
  return record + ("\xAE" + text + "\xAF\n");
}

TEST_F(WoliplotSymbols, AxisCrossWithSubscriptIndex) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Axis_Cross(0.0, 0.0, "u╬\\12", "v", 1.0, 0.0);
  // Text unit 0.18; the first label stands beside the tip (1, 0), half its
  // width further out, the index 0.8 as wide and lowered by a quarter unit.
  const double u = 0.18;
  const double x = 1.0 + 0.5 * u * (MT_String_Length("u") + 0.8 * MT_String_Length("12"));
  const std::string expected = std::string(" 30\n 52\n 4 4\n 38 0   0\n 20  55\n"
                                           " 1  0.000000 0.000000 0.900000 0.000000\n"
                                           " 18 3 1.000000 0.000000 0.800000 0.100000"
                                           " 0.800000 -0.100000 \n"
                                           " 7 0\n") +
                               Box_Text(x - 0.25 * u, u, 212, "u") + " 7 3\n" +
                               Box_Text(x, 0.75 * u, 209, "12") +
                               " 1  0.000000 0.000000 0.000000 0.900000\n"
                               " 18 3 0.000000 1.000000 -0.100000 0.800000"
                               " 0.100000 0.800000 \n"
                               " 7 0\n" +
                               Box_Text(0.18, 1.18, 210, "v") + " 31\n 53\n";
  EXPECT_EQ(Records(), expected) << Show_Bytes(Records());
}

TEST_F(WoliplotSymbols, AxisLabelsWithoutSubscriptAreOneText) {
  Open(0.0, 0.0, 10.0, 10.0);
  // One index character only, and a markup letter other than the subscript.
  Plot_Axis_Cross(0.0, 0.0, "y╬\\1", "z╬H12", 1.0, 0.0);
  const std::string records = Records();
  EXPECT_EQ(Count(records, " 9 "), 2);
  EXPECT_EQ(Count(records, " 7 3\n"), 0);
  EXPECT_NE(records.find(" 210 \xAEy╬\\1\xAF\n"), std::string::npos) << Show_Bytes(records);
  EXPECT_NE(records.find(" 210 \xAEz╬H12\xAF\n"), std::string::npos) << Show_Bytes(records);
}

TEST_F(WoliplotSymbols, SectionCutLabels) {
  const std::string head = " 30\n 52\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n";
  const std::string cut = " 1  0.000000 0.000000 2.000000 0.000000\n";
  const std::string style = " 20  64\n 38 0   0\n";
  const std::string text_style = " 13 0.250000\n 8 6\n";
  // Labels not given: neither end lines nor arrow heads.
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Section_Cut(0.0, 0.0, 2.0, 0.0, 0.5, nullptr, nullptr);
  EXPECT_EQ(Records(), head + cut + style + text_style + " 31\n 53\n");

  // Empty labels: end lines at 2 * 0.5 across the line and heads of side
  // 0.26, but no texts.
  const std::string ends_and_heads = " 1  0.000000 1.000000 0.000000 0.000000\n" + cut +
                                     " 1  2.000000 0.000000 2.000000 1.000000\n" + style +
                                     " 18 3 0.000000 1.000000 0.130000 0.774833"
                                     " -0.130000 0.774833 \n"
                                     " 18 3 2.000000 1.000000 1.870000 1.225167"
                                     " 2.130000 1.225167 \n";
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Section_Cut(0.0, 0.0, 2.0, 0.0, 0.5, "", "");
  EXPECT_EQ(Records(), head + ends_and_heads + text_style + " 31\n 53\n");

  // Labels stand beyond the end points by (1 + 0.5) * 2.5 / 27 = 0.138889;
  // the second head's base reaches out on their side (to 1.225167), so its
  // label stands beyond that base by the same: 1 + 0.1388889 + 0.2251666.
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Section_Cut(0.0, 0.0, 2.0, 0.0, 0.5, "A", "A");
  EXPECT_EQ(Records(), head + ends_and_heads + text_style +
                           " 14 0.000000 0\n"
                           " 10 0.000000 1.138889 0.000000 1.138889 210 \xAE"
                           "A\xAF\n"
                           " 14 0.000000 0\n"
                           " 10 2.000000 1.364055 2.000000 1.364055 210 \xAE"
                           "A\xAF\n"
                           " 31\n 53\n");

  // A negative size puts end lines, heads and labels on the other side.
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Section_Cut(0.0, 0.0, 2.0, 0.0, -0.5, "B", nullptr);
  const std::string records = Records();
  EXPECT_NE(records.find(" 1  0.000000 -1.000000 0.000000 0.000000\n"), std::string::npos);
  EXPECT_NE(records.find(" 18 3 0.000000 -1.000000 -0.130000 -0.774833 0.130000 -0.774833 \n"),
            std::string::npos)
      << Show_Bytes(records);
  EXPECT_NE(records.find(" 10 0.000000 -1.138889 0.000000 -1.138889 210 \xAE"
                         "B\xAF\n"),
            std::string::npos);
  EXPECT_EQ(Count(records, " 18 "), 1);
}

TEST_F(WoliplotSymbols, ForceArrowsVerticalAndHorizontal) {
  struct Case {
    double x1, y1, x2, y2; // window
    int vertical;
    const char *label;
    const char *shapes; // shaft and head
    const char *text;   // label record, or "" without a label
  };
  const Case cases[] = {
      {0, 0, 10, 10, 1, "F",
       " 1  1.000000 2.150000 1.000000 3.000000\n"
       " 18 3 1.000000 2.000000 1.075000 2.150000 0.925000 2.150000 \n",
       " 10 1.000000 3.225000 1.000000 3.225000 210 \xAE"
       "F\xAF\n"},
      // y mirror on: the shaft lies below the tip.
      {0, 10, 10, 0, 1, "F",
       " 1  1.000000 1.850000 1.000000 1.000000\n"
       " 18 3 1.000000 2.000000 0.925000 1.850000 1.075000 1.850000 \n",
       " 10 1.000000 0.775000 1.000000 0.775000 210 \xAE"
       "F\xAF\n"},
      {0, 0, 10, 10, 1, nullptr,
       " 1  1.000000 2.150000 1.000000 3.000000\n"
       " 18 3 1.000000 2.000000 1.075000 2.150000 0.925000 2.150000 \n",
       ""},
      {0, 0, 10, 10, 0, "H",
       " 1  1.150000 2.000000 2.000000 2.000000\n"
       " 18 3 1.000000 2.000000 1.150000 2.075000 1.150000 1.925000 \n",
       " 10 2.225000 2.000000 2.225000 2.000000 210 \xAE"
       "H\xAF\n"},
      // The y mirror leaves a horizontal arrow alone; a descending x turns it.
      {0, 10, 10, 0, 0, "H",
       " 1  1.150000 2.000000 2.000000 2.000000\n"
       " 18 3 1.000000 2.000000 1.150000 2.075000 1.150000 1.925000 \n",
       " 10 2.225000 2.000000 2.225000 2.000000 210 \xAE"
       "H\xAF\n"},
      {10, 0, 0, 10, 0, "H",
       " 1  0.850000 2.000000 0.000000 2.000000\n"
       " 18 3 1.000000 2.000000 0.850000 1.925000 0.850000 2.075000 \n",
       " 10 -0.225000 2.000000 -0.225000 2.000000 210 \xAE"
       "H\xAF\n"},
  };
  for (const Case &c : cases) {
    Open(c.x1, c.y1, c.x2, c.y2);
    if (c.vertical)
      Plot_Force_Arrow_Vertical(1.0, 2.0, 1.0, c.label);
    else
      Plot_Force_Arrow_Horizontal(1.0, 2.0, 1.0, c.label);
    std::string expected = std::string(" 30\n 52\n 4 2\n 38 0   0\n 20  55\n") + c.shapes;
    if (c.text[0]) expected += std::string(" 13 0.220000\n 8 6\n 14 0.000000 0\n") + c.text;
    expected += " 31\n 53\n";
    EXPECT_EQ(Records(), expected) << c.x1 << " " << c.y1 << " " << c.vertical;
  }
}

TEST_F(WoliplotSymbols, AngledArrowShapeAndRestoredTextAngle) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_State.text_angle = 0.3;
  Plot_Force_Arrow_Angled(5.0, 5.0, 0.0, 1.0, 0.2, 0.1, 2, 0.3, "P");
  EXPECT_EQ(Records(), " 30\n 52\n 20  55\n"
                       " 1  4.800000 5.000000 4.000000 5.000000\n"
                       " 18 3 5.000000 5.000000 4.800000 4.950000 4.800000 5.050000 \n"
                       " 13 0.300000\n 8 6\n 14 0.000000 0\n"
                       " 10 3.900000 5.000000 3.900000 5.000000 212 \xAEP\xAF\n"
                       " 31\n 53\n");
  EXPECT_EQ(Plot_State.text_angle, 0.3);

  struct Type_Case {
    int type, lines, polygons, fill;
  };
  const Type_Case types[] = {{0, 3, 0, 0}, {1, 4, 0, 0}, {2, 1, 1, 1}, {5, 0, 0, 0}};
  for (const Type_Case &t : types) {
    Open(0.0, 0.0, 10.0, 10.0);
    Plot_Force_Arrow_Angled(5.0, 5.0, 1.0, 1.0, 0.2, 0.1, t.type, 0.3, nullptr);
    const std::string records = Records();
    EXPECT_EQ(Count(records, " 1  "), t.lines) << t.type;
    EXPECT_EQ(Count(records, " 18 3 "), t.polygons) << t.type;
    EXPECT_EQ(Count(records, " 20  55\n"), t.fill) << t.type;
  }
}

TEST_F(WoliplotSymbols, AngledArrowLabelLiesAwayFromTheArrow) {
  struct Case {
    double degrees;
    int code;
  };
  // Middle-right 212, top-centre 226, middle-left 209, bottom-centre 202.
  const Case cases[] = {{0, 212},   {44, 212},  {46, 226},  {134, 226}, {136, 209},
                        {224, 209}, {226, 202}, {314, 202}, {316, 212}, {359, 212},
                        {-90, 202}, {400, 212}, {450, 226}};
  for (const Case &c : cases) {
    Open(0.0, 0.0, 10.0, 10.0);
    Plot_Force_Arrow_Angled(5.0, 5.0, c.degrees * PI / 180.0, 1.0, 0.2, 0.1, 0, 0.3, "P");
    const std::string records = Records();
    const size_t at = records.find(" 10 ");
    ASSERT_NE(at, std::string::npos) << c.degrees;
    double x, y, x2, y2;
    int code = 0;
    ASSERT_EQ(sscanf(records.c_str() + at, " 10 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &code), 5);
    EXPECT_EQ(code, c.code) << c.degrees;
    // The label point lies behind the tail, 1.1 from the tip.
    const double a = c.degrees * PI / 180.0;
    EXPECT_NEAR(x, 5.0 - 1.1 * cos(a), 1e-6) << c.degrees;
    EXPECT_NEAR(y, 5.0 - 1.1 * sin(a), 1e-6) << c.degrees;
  }
}

} // namespace
