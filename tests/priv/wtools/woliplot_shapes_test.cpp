// Composite shapes of the drawing layer: quadrilaterals and texts on a
// point, offset lines and arcs, rectangles with holes, open arrows, slots,
// round circles, polygons with holes and thick lines.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

using WoliplotShapes = Woliplot_Block_Test;

// A block with a plot file beside it.
class WoliplotShapesPlot : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    plot_ = tmpfile();
    ASSERT_NE(plot_, nullptr);
  }
  void Close_Test_Files() override {
    Plot_View_File = nullptr;
    if (plot_) fclose(plot_);
  }
  // Opens the block and stands the plot file in without its header, so the
  // entities are all that it holds.
  void Open_Both(double x1, double y1, double x2, double y2, double sx = 1.0, double sy = 1.0,
                 double rotation = 0.0) {
    Open(x1, y1, x2, y2, sx, sy, rotation);
    Plot_View_File = plot_;
  }
  std::string Plot() { return Stream_Bytes(plot_); }
  FILE *plot_ = nullptr;
};

int Count(const std::string &bytes, const std::string &part) {
  int n = 0;
  for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++n;
  return n;
}

// The numbers of one record line after its code.
std::vector<double> Numbers(const std::string &line) {
  std::vector<double> values;
  const char *p = line.c_str();
  char *end = nullptr;
  strtod(p, &end); // the record code
  p = end;
  for (double v = strtod(p, &end); end != p; v = strtod(p, &end)) {
    values.push_back(v);
    p = end;
  }
  return values;
}

// Points of the line records " 1  x1 y1 x2 y2", as x1 y1 x2 y2 each.
std::vector<std::vector<double>> Line_Records(const std::string &records) {
  std::vector<std::vector<double>> lines;
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line.rfind(" 1  ", 0) == 0) lines.push_back(Numbers(line));
  }
  return lines;
}

// Extent after drawing, as xmin, ymin, xmax, ymax.
std::vector<double> Extent() {
  double e[4];
  Plot_Get_Extent(&e[0], &e[1], &e[2], &e[3]);
  return {e[0], e[1], e[2], e[3]};
}

// ---- Quadrilateral --------------------------------------------------------

TEST_F(WoliplotShapesPlot, QuadrilateralWritesPolygonAndArea) {
  Open_Both(0.0, 0.0, 100.0, 100.0, 0.5, 0.5);
  Plot_Reset_Extent();
  Plot_File_Set_Fill(3);
  Plot_File_Set_Pen(7);
  double x[4] = {10.0, 20.0, 20.0, 10.0};
  double y[4] = {1.0, 1.0, 4.0, 4.0};
  Plot_Quadrilateral(x, y);
  EXPECT_EQ(Records(), " 18 4 5.000000 0.500000 10.000000 0.500000 10.000000 2.000000"
                       " 5.000000 2.000000 \n");
  EXPECT_EQ(Plot(), "-area / 0 3\n 4"
                    " 0 ( @1 ( @1 10.000000 1.000000 ) #2 7 0 1 0.0 )\n"
                    " 0 ( @2 ( @2 20.000000 1.000000 ) #3 7 0 1 0.0 )\n"
                    " 0 ( @3 ( @3 20.000000 4.000000 ) #4 7 0 1 0.0 )\n"
                    " 0 ( @4 ( @4 10.000000 4.000000 ) #1 7 0 1 0.0 )\n");
  EXPECT_EQ(Extent(), (std::vector<double>{10.0, 1.0, 20.0, 4.0}));
  EXPECT_EQ(Plot_State.next_point, 5);
}

TEST_F(WoliplotShapesPlot, QuadrilateralTurnedGivesPointsBack) {
  Open_Both(-100.0, -100.0, 100.0, 100.0, 1.0, 1.0, PI / 2.0);
  Plot_File_Set_Fill(-1);
  double x[4] = {10.0, 20.0, 20.0, 10.0};
  double y[4] = {0.0, 0.0, 5.0, 5.0};
  Plot_Quadrilateral(x, y);
  // A quarter turn: (x, y) becomes (y, -x).
  const std::vector<double> v = Numbers(Woliplot_Lines(Records()).at(0));
  const double want[9] = {4, 0, -10, 0, -20, 5, -20, 5, -10};
  ASSERT_EQ(v.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(v[i], want[i], 1e-9) << i;
  // No filling: the list only, and the running numbers stay.
  EXPECT_EQ(Plot(), "");
  EXPECT_EQ(Plot_State.next_point, 1);
  EXPECT_NEAR(x[1], 20.0, 1e-12);
  EXPECT_NEAR(y[2], 5.0, 1e-12);
}

// ---- Texts on a point -----------------------------------------------------

TEST_F(WoliplotShapesPlot, CentredTextsAlignments) {
  struct Case {
    void (*writer)(double, double, const char *);
    int record;
    int plot;
  };
  const Case cases[] = {{Plot_Text_Centered, 210, 5},
                        {Plot_Text_Top_Centered, 226, 8},
                        {Plot_Text_Bottom_Centered, 202, 2}};
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open_Both(0.0, 0.0, 10.0, 10.0, 0.5, 0.5, 0.3);
    const size_t plot_start = Plot().size();
    Plot_Reset_Extent();
    Plot_File_Set_Font(4);
    c.writer(1.0, 2.0, "A");
    char want[128];
    snprintf(want, sizeof want,
             " 9 0.500000 1.000000 0.500000 1.000000 %d \xAE"
             "A\xAF\n",
             c.record);
    EXPECT_EQ(Records(), want);
    const std::string plot = Plot().substr(plot_start);
    snprintf(want, sizeof want,
             "-text / 1 2 4 2 1 %d 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE"
             "A\xAF\n",
             c.plot);
    EXPECT_EQ(plot, want);
    // Texts leave the extent alone.
    EXPECT_EQ(Extent()[0], 1e100);
  }
}

TEST_F(WoliplotShapesPlot, CentredTextMirroredInPlotFile) {
  Open_Both(0.0, 10.0, 10.0, 0.0); // y runs downwards: mirrored about 10
  Plot_Text_Centered(1.0, 2.0, nullptr);
  EXPECT_EQ(Records(), " 9 1.000000 2.000000 1.000000 2.000000 210 \xAE\xAF\n");
  EXPECT_EQ(Plot(), "-text / 1 1 0 2 1 5 1.000000 8.000000 0. 1.2 0. 0.\n    \xAE\xAF\n");
}

// ---- Offset lines and rectangles -----------------------------------------

TEST_F(WoliplotShapesPlot, OffsetLineIsLineRecordOnly) {
  Open_Both(0.0, 0.0, 10.0, 10.0, 0.5, 0.25);
  Plot_Line_Offset(1.0, 2.0, 3.0, 4.0, 0.0, 0.0);
  const std::string offset = Records();
  EXPECT_EQ(offset, " 1  0.500000 0.500000 1.500000 1.000000\n");
  EXPECT_EQ(Plot(), "");
  Plot_Line(1.0, 2.0, 3.0, 4.0);
  EXPECT_EQ(Records(), offset + offset);
  EXPECT_NE(Plot().find("-line "), std::string::npos);
}

TEST_F(WoliplotShapes, OffsetLineTurnedWithItsOffset) {
  Open(-10.0, -10.0, 10.0, 10.0, 1.0, 1.0, PI / 2.0);
  Plot_Reset_Extent();
  // (1, 3)-(2, 3) after the shift; a quarter turn takes (x, y) to (y, -x).
  Plot_Line_Offset(1.0, 0.0, 2.0, 0.0, 0.0, 3.0);
  const std::vector<std::vector<double>> lines = Line_Records(Records());
  ASSERT_EQ(lines.size(), 1u);
  const double want[4] = {3.0, -1.0, 3.0, -2.0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(lines[0][i], want[i], 1e-6) << i;
  EXPECT_EQ(Extent(), (std::vector<double>{1.0, 3.0, 2.0, 3.0}));
}

TEST_F(WoliplotShapes, RectanglesFromCornersAndCentre) {
  Open(0.0, 0.0, 10.0, 10.0);
  const std::string four = " 1  1.000000 2.000000 1.000000 4.000000\n"
                           " 1  1.000000 4.000000 5.000000 4.000000\n"
                           " 1  5.000000 4.000000 5.000000 2.000000\n"
                           " 1  5.000000 2.000000 1.000000 2.000000\n";
  Plot_Rectangle_Lines(1.0, 2.0, 5.0, 4.0);
  EXPECT_EQ(Records(), four);
  Plot_Rectangle_Lines_Centered(3.0, 3.0, 4.0, 2.0);
  EXPECT_EQ(Records(), four + four);
  Plot_Rectangle_Centered(3.0, 3.0, 4.0, 2.0);
  EXPECT_EQ(Records(), four + four + " 24  1.000000 2.000000 5.000000 4.000000\n");
}

// ---- Rectangle with hole --------------------------------------------------

TEST_F(WoliplotShapesPlot, RectangleWithHoleInside) {
  Open_Both(0.0, 0.0, 100.0, 100.0, 0.1, 0.1);
  Plot_Reset_Extent();
  Plot_File_Set_Fill(2);
  Plot_File_Set_Pen(3);
  // Corners given in any order: the hole is taken ascending.
  Plot_Rectangle_With_Hole(0.0, 0.0, 40.0, 20.0, 30.0, 15.0, 10.0, 5.0);
  EXPECT_EQ(Records(), " 24  0.000000 0.000000 4.000000 2.000000\n"
                       " 20  0\n"
                       " 24  1.000000 0.500000 3.000000 1.500000\n");
  EXPECT_EQ(Plot(), "-area / 1 2\n 4"
                    " 0 ( @1 ( @1 0.000000 0.000000 ) #2 3 0 0 0.0 )\n"
                    " 0 ( @2 ( @2 0.000000 20.000000 ) #3 3 0 0 0.0 )\n"
                    " 0 ( @3 ( @3 40.000000 20.000000 ) #4 3 0 0 0.0 )\n"
                    " 0 ( @4 ( @4 40.0000 0.0000 ) #1 3 0 0 0.0 )\n"
                    " 4"
                    " 0 ( @5 ( @5 10.000000 5.000000 ) #6 3 0 0 0.0 )\n"
                    " 0 ( @6 ( @6 10.000000 15.000000 ) #7 3 0 0 0.0 )\n"
                    " 0 ( @7 ( @7 30.000000 15.000000 ) #8 3 0 0 0.0 )\n"
                    " 0 ( @8 ( @8 30.000000 5.000000 ) #5 3 0 0 0.0 )\n");
  // Only the outer corners widen the extent.
  EXPECT_EQ(Extent(), (std::vector<double>{0.0, 0.0, 40.0, 20.0}));
}

TEST_F(WoliplotShapesPlot, RectangleWithHoleTouchingEdge) {
  // A window whose y runs downwards: the outer corners are written from the
  // top and the plot file mirrors y about 100.
  Open_Both(0.0, 100.0, 100.0, 0.0);
  Plot_File_Set_Pen(1);
  Plot_File_Set_Fill(0);
  Plot_Rectangle_With_Hole(0.0, 0.0, 40.0, 20.0, 0.0, 5.0, 10.0, 15.0);
  EXPECT_EQ(Records(), " 24  0.000000 20.000000 40.000000 0.000000\n 20  0\n");
  EXPECT_EQ(Plot(), "-area / 0 0\n 4"
                    " 0 ( @1 ( @1 0.000000 80.000000 ) #2 1 0 0 0.0 )\n"
                    " 0 ( @2 ( @2 0.000000 100.000000 ) #3 1 0 0 0.0 )\n"
                    " 0 ( @3 ( @3 40.000000 100.000000 ) #4 1 0 0 0.0 )\n"
                    " 0 ( @4 ( @4 40.0000 80.0000 ) #1 1 0 0 0.0 )\n");
}

// ---- Open arrow -----------------------------------------------------------

TEST_F(WoliplotShapes, OpenArrowIsGroupOfThreeLines) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_Text_Angle(0.5);
  Plot_Arrow_Open(0.0, 0.0, 10.0, 0.0, 2.0, 1.0);
  const std::vector<std::string> lines = Woliplot_Lines(Records());
  ASSERT_EQ(lines.size(), 7u) << Show_Bytes(Records());
  EXPECT_EQ(lines[0], " 30");
  EXPECT_EQ(lines[1], " 52");
  EXPECT_EQ(lines[5], " 31");
  EXPECT_EQ(lines[6], " 53");
  const double want[3][4] = {{0, 0, 10, 0}, {0, 0, 2, 0.5}, {0, 0, 2, -0.5}};
  for (int l = 0; l < 3; ++l) {
    const std::vector<double> v = Numbers(lines[2 + l]);
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], want[l][i], 1e-6) << l << " " << i;
  }
  EXPECT_DOUBLE_EQ(Plot_Get_Text_Angle(), 0.5);

  // Without extended records the group has no 52 / 53.
  Plot_Set_Extended_Records(0);
  const size_t before = Records().size();
  Plot_Arrow_Open(5.0, 5.0, 5.0, 0.0, 1.0, 1.0);
  const std::string second = Records().substr(before);
  EXPECT_EQ(Count(second, " 52\n") + Count(second, " 53\n"), 0);
  const std::vector<std::vector<double>> down = Line_Records(second);
  ASSERT_EQ(down.size(), 3u);
  EXPECT_NEAR(down[1][2], 5.5, 1e-6); // a barb one unit below the tip, half a unit aside
  EXPECT_NEAR(down[1][3], 4.0, 1e-6);
}

// ---- Offset arc -----------------------------------------------------------

// Angles of the line records' points about a centre, with the segments
// checked to join up.
std::vector<double> Arc_Angles(const std::string &records, double cx, double cy) {
  std::vector<double> angles;
  const std::vector<std::vector<double>> lines = Line_Records(records);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 0) angles.push_back(std::atan2(lines[i][1] - cy, lines[i][0] - cx));
    if (i > 0) {
      EXPECT_NEAR(lines[i][0], lines[i - 1][2], 1e-6);
      EXPECT_NEAR(lines[i][1], lines[i - 1][3], 1e-6);
    }
    angles.push_back(std::atan2(lines[i][3] - cy, lines[i][2] - cx));
  }
  return angles;
}

TEST_F(WoliplotShapesPlot, OffsetArcOnGridOfSteps) {
  Open_Both(0.0, 0.0, 200.0, 200.0);
  Plot_Reset_Extent();
  Plot_Arc_Offset(100.0, 50.0, 20.0, 10.0, 20.0);
  const std::vector<double> angles = Arc_Angles(Records(), 100.0, 50.0);
  const double want[6] = {10.0 * PI / 180.0, 0.19635, 0.29452, 0.39270, 0.49087, 30.0 * PI / 180.0};
  ASSERT_EQ(angles.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(angles[i], want[i], 2e-5) << i;
  // The plot file gets an empty group only; the extent holds the arc.
  EXPECT_EQ(Plot(), "-opengroup\n-closegroup\n");
  EXPECT_NEAR(Extent()[0], 100.0 + 10.0 * std::cos(30.0 * PI / 180.0), 1e-9);
  EXPECT_NEAR(Extent()[3], 50.0 + 10.0 * std::sin(30.0 * PI / 180.0), 1e-9);

  // Above 180 degrees the step is pi/16: 0 to 270 degrees in 24
  // segments (48 with pi/32).
  const size_t before = Records().size();
  Plot_Arc_Offset(0.0, 0.0, 2.0, 0.0, 270.0);
  const std::vector<double> wide = Arc_Angles(Records().substr(before), 0.0, 0.0);
  ASSERT_EQ(wide.size(), 25u);
  EXPECT_NEAR(wide[1], PI / 16.0, 1e-5);
  EXPECT_NEAR(wide[23], 23.0 * PI / 16.0 - 2.0 * PI, 1e-5);
  EXPECT_NEAR(wide[24], -PI / 2.0, 1e-5);
}

TEST_F(WoliplotShapesPlot, OffsetArcNegativeAndHugeAngles) {
  Open_Both(0.0, 0.0, 200.0, 200.0);
  // Whole turns below zero come off: -710 degrees starts where 10 does.
  Plot_Arc_Offset(0.0, 0.0, 20.0, -710.0, 20.0);
  const std::vector<double> turned = Arc_Angles(Records(), 0.0, 0.0);
  ASSERT_EQ(turned.size(), 6u);
  EXPECT_NEAR(turned[0], 10.0 * PI / 180.0, 1e-6);
  EXPECT_NEAR(turned[5], 30.0 * PI / 180.0, 1e-6);

  // Angles too large to be raised turn by turn end at once; angles that
  // are not finite draw nothing at all.
  size_t before = Records().size();
  Plot_Arc_Offset(0.0, 0.0, 20.0, -1e300, 20.0);
  EXPECT_LE(Line_Records(Records().substr(before)).size(), 130u);
  const double bad[][2] = {{INFINITY, 10.0}, {-INFINITY, 10.0}, {NAN, 10.0},
                           {10.0, INFINITY}, {10.0, -INFINITY}, {10.0, NAN}};
  before = Records().size();
  const size_t plot_before = Plot().size();
  for (const auto &b : bad) Plot_Arc_Offset(0.0, 0.0, 20.0, b[0], b[1]);
  EXPECT_EQ(Records().substr(before), "");
  EXPECT_EQ(Plot().substr(plot_before), "");
}

// ---- Slots ----------------------------------------------------------------

TEST_F(WoliplotShapes, WideSlotOutline) {
  Open(-50.0, -50.0, 50.0, 50.0);
  Plot_Slot_Outline(0.0, 0.0, 40.0, 10.0);
  const std::vector<std::vector<double>> lines = Line_Records(Records());
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[0], (std::vector<double>{-15.0, 5.0, 15.0, 5.0}));
  EXPECT_EQ(lines[1], (std::vector<double>{15.0, -5.0, -15.0, -5.0}));
  // Left half circle about (-15, 0) from its top to its bottom, then the
  // right one about (15, 0) from its bottom to its top.
  const double centre_x[2] = {-15.0, 15.0};
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 16; ++k) {
      const std::vector<double> &l = lines[2 + 16 * c + k];
      EXPECT_NEAR(std::hypot(l[2] - centre_x[c], l[3]), 5.0, 1e-5);
      EXPECT_LE((l[2] - centre_x[c]) * (c == 0 ? 1.0 : -1.0), 1e-5);
    }
    EXPECT_NEAR(lines[2 + 16 * c][0], centre_x[c], 1e-6);
    EXPECT_NEAR(lines[2 + 16 * c][1], c == 0 ? 5.0 : -5.0, 1e-6);
    EXPECT_NEAR(lines[17 + 16 * c][2], centre_x[c], 1e-6);
    EXPECT_NEAR(lines[17 + 16 * c][3], c == 0 ? -5.0 : 5.0, 1e-6);
  }
}

TEST_F(WoliplotShapes, UprightSlotOutlineAndFilledSlots) {
  Open(-50.0, 0.0, 50.0, 200.0);
  Plot_Slot_Outline(0.0, 100.0, 10.0, 40.0);
  const std::vector<std::vector<double>> lines = Line_Records(Records());
  ASSERT_EQ(lines.size(), 35u);
  // The first segment has no length; the outline closes on its start.
  EXPECT_EQ(lines[0], (std::vector<double>{5.0, 120.0, 5.0, 120.0}));
  EXPECT_EQ(lines[16], (std::vector<double>{lines[15][2], lines[15][3], -5.0, 120.0}));
  EXPECT_EQ(lines[17], (std::vector<double>{-5.0, 120.0, -5.0, 80.0}));
  EXPECT_EQ(lines[34], (std::vector<double>{5.0, 80.0, 5.0, 120.0}));
  for (int k = 1; k < 16; ++k) {
    EXPECT_NEAR(std::hypot(lines[k][2], lines[k][3] - 120.0), 5.0, 1e-5);
    EXPECT_GE(lines[k][3], 120.0 - 1e-5);
    EXPECT_NEAR(std::hypot(lines[17 + k][2], lines[17 + k][3] - 80.0), 5.0, 1e-5);
    EXPECT_LE(lines[17 + k][3], 80.0 + 1e-5);
  }

  // Filled, both orientations: 34 points, and one extent of four values.
  struct Case {
    double width, height;
    double first[2], seventeenth[2], last[2];
  };
  const Case cases[] = {{40.0, 10.0, {-15.0, 105.0}, {-15.0, 95.0}, {15.0, 105.0}},
                        {10.0, 40.0, {5.0, 120.0}, {-5.0, 120.0}, {5.0, 80.0}}};
  for (const Case &c : cases) {
    Plot_Reset_Extent();
    const size_t before = Records().size();
    Plot_Slot_Filled(0.0, 100.0, c.width, c.height);
    const std::string record = Records().substr(before);
    ASSERT_EQ(record.rfind(" 18 34 ", 0), 0u) << record;
    EXPECT_EQ(record.substr(record.size() - 2), "0\n"); // no blank before the line end
    const std::vector<double> v = Numbers(record);
    ASSERT_EQ(v.size(), 69u);
    EXPECT_NEAR(v[1], c.first[0], 1e-6);
    EXPECT_NEAR(v[2], c.first[1], 1e-6);
    EXPECT_NEAR(v[33], c.seventeenth[0], 1e-6);
    EXPECT_NEAR(v[34], c.seventeenth[1], 1e-6);
    EXPECT_NEAR(v[67], c.last[0], 1e-6);
    EXPECT_NEAR(v[68], c.last[1], 1e-6);
    const double dx = c.width / 2.0 - c.height / 2.0;
    const std::vector<double> e = Extent();
    EXPECT_DOUBLE_EQ(e[0], std::fmin(-dx, dx));
    EXPECT_DOUBLE_EQ(e[2], std::fmax(-dx, dx));
    EXPECT_DOUBLE_EQ(e[1], 100.0 - c.height / 2.0);
    EXPECT_DOUBLE_EQ(e[3], 100.0 + c.height / 2.0);
  }
}

// ---- Round circle ---------------------------------------------------------

TEST_F(WoliplotShapesPlot, RoundCircleUsesXScaleBothWays) {
  Open_Both(0.0, 100.0, 100.0, 0.0, 0.1, 0.2); // y mirrored about 100
  Plot_Reset_Extent();
  Plot_File_Set_Fill(1);
  Plot_File_Set_Pen(2);
  Plot_Filled_Circle_Round(10.0, 20.0, 8.0);
  const std::vector<double> v = Numbers(Records());
  ASSERT_EQ(v.size(), 65u);
  EXPECT_EQ(v[0], 32.0);
  EXPECT_NEAR(v[1], 1.4, 1e-6); // (10 + 4) * 0.1
  EXPECT_NEAR(v[2], 4.0, 1e-6); // 20 * 0.2
  EXPECT_NEAR(v[17], 1.0, 1e-6);
  EXPECT_NEAR(v[18], 4.4, 1e-6); // 4 + 4 * 0.1 at the top
  EXPECT_EQ(Plot(), "-opengroup\n-area / 0 1\n"
                    " 2 0 ( @1 ( @1 10.000000 76.000000 ) #2 2 0 0 4.000000 )\n"
                    " 0 ( @2 ( @2 10.000000 84.000000 ) #1 2 0 0 4.000000 )\n"
                    "-closegroup\n");
  EXPECT_EQ(Extent(), (std::vector<double>{2.0, 12.0, 18.0, 28.0}));

  // The filling switch off: nothing at all.
  Plot_Set_Fill_Switch(0);
  const std::string records = Records(), plot = Plot();
  Plot_Filled_Circle_Round(10.0, 20.0, 8.0);
  EXPECT_EQ(Records(), records);
  EXPECT_EQ(Plot(), plot);
}

// ---- Polygon with holes ---------------------------------------------------

TEST_F(WoliplotShapesPlot, PolygonWithPolygonalAndCircularHoles) {
  Open_Both(0.0, 0.0, 100.0, 100.0);
  Plot_Reset_Extent();
  Plot_File_Set_Fill(4);
  Plot_File_Set_Pen(5);
  double x[4] = {0.0, 40.0, 40.0, 0.0};
  double y[4] = {0.0, 0.0, 30.0, 30.0};
  const int sizes[1] = {3};
  double hx[3] = {5.0, 10.0, 5.0};
  double hy[3] = {5.0, 5.0, 10.0};
  const double cx[1] = {30.0}, cy[1] = {20.0}, areas[1] = {100.0};
  Plot_Polygon_With_Holes(4, x, y, 1, sizes, hx, hy, 1, cx, cy, areas);

  const std::vector<std::string> lines = Woliplot_Lines(Records());
  ASSERT_EQ(lines.size(), 4u) << Show_Bytes(Records());
  EXPECT_EQ(lines[0], " 18 4 0.000000 0.000000 40.000000 0.000000 40.000000 30.000000"
                      " 0.000000 30.000000 ");
  EXPECT_EQ(lines[1], " 20  0");
  EXPECT_EQ(lines[2], " 18 3 5.000000 5.000000 10.000000 5.000000 5.000000 10.000000 ");
  // The circle of area 100 has the radius 5.6419.
  const std::vector<double> circle = Numbers(lines[3]);
  ASSERT_EQ(circle.size(), 65u);
  EXPECT_NEAR(circle[1], 35.641896, 1e-6);
  EXPECT_NEAR(circle[2], 20.0, 1e-6);
  EXPECT_NEAR(circle[18], 25.641896, 1e-6);

  EXPECT_EQ(Plot(), "-area / 2 4\n 4"
                    " 0 ( @1 ( @1 0.000000 0.000000 ) #2 5 0 0 0.0 )\n"
                    " 0 ( @2 ( @2 40.000000 0.000000 ) #3 5 0 0 0.0 )\n"
                    " 0 ( @3 ( @3 40.000000 30.000000 ) #4 5 0 0 0.0 )\n"
                    " 0 ( @4 ( @4 0.000000 30.000000 ) #1 5 0 0 0.0 )\n"
                    " 3"
                    " 0 ( @5 ( @5 5.000000 5.000000 ) #6 5 0 0 0.0 )\n"
                    " 0 ( @6 ( @6 10.000000 5.000000 ) #7 5 0 0 0.0 )\n"
                    " 0 ( @7 ( @7 5.000000 10.000000 ) #5 5 0 0 0.0 )\n"
                    " 2"
                    " 0 ( @8 ( @8 30.000000 25.641896 ) #9 5 0 0 5.641896 )\n"
                    " 0 ( @9 ( @9 30.000000 14.358104 ) #8 5 0 0 5.641896 )\n");
  // Holes do not widen the extent.
  EXPECT_EQ(Extent(), (std::vector<double>{0.0, 0.0, 40.0, 30.0}));
}

TEST_F(WoliplotShapesPlot, PolygonWithHolesTurnedAndWithoutFilling) {
  Open_Both(-100.0, -100.0, 100.0, 100.0, 1.0, 1.0, PI / 2.0);
  Plot_File_Set_Fill(-1);
  double x[3] = {0.0, 10.0, 0.0};
  double y[3] = {0.0, 0.0, 10.0};
  const int sizes[2] = {3, 0};
  double hx[3] = {1.0, 2.0, 1.0};
  double hy[3] = {1.0, 1.0, 2.0};
  const double cx[1] = {5.0}, cy[1] = {2.0}, areas[1] = {PI};
  Plot_Polygon_With_Holes(3, x, y, 2, sizes, hx, hy, 1, cx, cy, areas);
  EXPECT_EQ(Plot(), "");
  EXPECT_EQ(Plot_State.next_point, 1);
  const std::vector<std::string> lines = Woliplot_Lines(Records());
  ASSERT_EQ(lines.size(), 4u) << Show_Bytes(Records());
  // A quarter turn takes (x, y) to (y, -x); the caller's points stay.
  const std::vector<double> outer = Numbers(lines[0]);
  const double want[7] = {3, 0, 0, 0, -10, 10, 0};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(outer[i], want[i], 1e-9) << i;
  const std::vector<double> circle = Numbers(lines[3]);
  EXPECT_NEAR(circle[1], 3.0, 1e-6); // centre (2, -5), radius 1
  EXPECT_NEAR(circle[2], -5.0, 1e-6);
  EXPECT_EQ(x[1], 10.0);
  EXPECT_EQ(hy[2], 2.0);
}

// ---- Thick line -----------------------------------------------------------

TEST_F(WoliplotShapesPlot, ThickLineCornersFillAndOutline) {
  Open_Both(-20.0, -20.0, 20.0, 20.0);
  Plot_File_Set_Fill(-1);
  Plot_Thick_Line(0.0, 0.0, 10.0, 0.0, 2.0, 1);
  const std::vector<std::string> lines = Woliplot_Lines(Records());
  ASSERT_EQ(lines.size(), 5u) << Show_Bytes(Records());
  const std::vector<double> quad = Numbers(lines[0]);
  const double want[9] = {4, 0, -1, 10, -1, 10, 1, 0, 1};
  ASSERT_EQ(quad.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(quad[i], want[i], 1e-9) << i;
  EXPECT_EQ(Count(Records(), " 1  "), 4); // the closed outline

  // Upright, filling off, no outline: nothing; outline only: four lines.
  Plot_Set_Fill_Switch(0);
  const std::string before = Records();
  Plot_Thick_Line(0.0, 0.0, 0.0, 10.0, 2.0, 0);
  EXPECT_EQ(Records(), before);
  Plot_Thick_Line(0.0, 0.0, 0.0, 10.0, 2.0, 1);
  const std::vector<std::vector<double>> outline = Line_Records(Records().substr(before.size()));
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_NEAR(outline[0][0], 1.0, 1e-9); // (0, 0) moved half the width to the right
  EXPECT_NEAR(outline[0][1], 0.0, 1e-9);
  EXPECT_NEAR(outline[0][2], 1.0, 1e-9);
  EXPECT_NEAR(outline[0][3], 10.0, 1e-9);
}

} // namespace
