// Fastener symbols and hatched strips: the bands of the side views and their
// colours in mirrored windows, the plot file's fillings, hexagons, hooks,
// unknown types; the strip's quadrilateral, its plot-file strokes and the
// walks that cannot advance.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

class WoliplotFasteners : public Woliplot_Block_Test {
protected:
  void Close_Test_Files() override {
    if (plot_) fclose(plot_);
  }
  // A plot file without its header: the entity counters start at 1.
  void Open_Plot_File() {
    plot_ = tmpfile();
    ASSERT_NE(plot_, nullptr);
    Plot_View_File = plot_;
    Plot_State.next_object = 1;
    Plot_State.next_point = 1;
  }
  std::string Plot_Bytes() { return Stream_Bytes(plot_); }
  FILE *plot_ = nullptr;
};

using WoliplotStrip = WoliplotFasteners;

const std::string GROUP_OPEN = " 30\n 52\n";
const std::string GROUP_CLOSE = " 31\n 53\n";

// A polygon record of the points x0, y0, x1, y1, ...
std::string Polygon(const std::vector<double> &points) {
  std::string record = " 18 " + std::to_string(points.size() / 2);
  char value[64];
  for (double v : points) {
    snprintf(value, sizeof value, " %lf", v);
    record += value;
  }
  return record + " \n";
}

std::string Line(double x1, double y1, double x2, double y2) {
  char record[160];
  snprintf(record, sizeof record, " 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
  return record;
}

// Rectangle x_a..x_b × y_a..y_b with its corners in the order of the symbols.
std::string Box(double xa, double xb, double ya, double yb) {
  return Polygon({xa, ya, xb, ya, xb, yb, xa, yb});
}

int Count(const std::string &bytes, const std::string &part) {
  int n = 0;
  for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++n;
  return n;
}

const std::string DASH_DOT = " 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n";

TEST_F(WoliplotFasteners, SideViewBands) {
  // d = 20 at the origin: block and bands left of the point, axis from -34 to 16.
  Open(-50.0, -50.0, 50.0, 50.0);
  Plot_Fastener_Symbol(0, 20.0, 0.0, 0.0, 0.0);
  const std::string expected = GROUP_OPEN + " 6 0.020000\n 20  1\n" + Box(0, -4, -14, 14) +
                               " 20  19\n" + Box(-4, -14, -10, -5) + " 20  11\n" +
                               Box(-4, -14, -5, 5) + " 20  1\n" + Box(-4, -14, 5, 10) + DASH_DOT +
                               Line(-34, 0, 16, 0) + GROUP_CLOSE;
  EXPECT_EQ(Records(), expected) << Show_Bytes(Records());

  // Right of the point, with the shank block; mirrored, so the outer bands
  // exchange their colours.
  Reset_Plot_State();
  Open(-50.0, 50.0, 50.0, -50.0);
  Plot_Fastener_Symbol(1, 20.0, 0.0, 0.0, 0.0);
  const std::string mirrored =
      GROUP_OPEN + " 6 0.020000\n 20  1\n" + Box(0, 4, -14, 14) + " 20  1\n" + Box(4, 14, -10, -5) +
      " 20  11\n" + Box(4, 14, -5, 5) + " 20  19\n" + Box(4, 14, 5, 10) + " 20  20\n" +
      Box(14, 19, -6.8, 6.8) + DASH_DOT + Line(-16, 0, 34, 0) + GROUP_CLOSE;
  EXPECT_EQ(Records(), mirrored) << Show_Bytes(Records());
}

TEST_F(WoliplotFasteners, SideViewWithFillingOff) {
  Open(-50.0, -50.0, 50.0, 50.0);
  Plot_Set_Fill_Switch(0);
  Plot_Fastener_Symbol(0, 20.0, 0.0, 0.0, 0.0);
  const std::string records = Records();
  EXPECT_EQ(Count(records, " 20  0\n"), 4);
  EXPECT_EQ(Count(records, " 20 "), 4);
  EXPECT_EQ(Count(records, " 18 "), 0);
  EXPECT_NE(records.find(DASH_DOT + Line(-34, 0, 16, 0)), std::string::npos) << Show_Bytes(records);
}

TEST_F(WoliplotFasteners, SideViewPlotFileFillings) {
  struct Case {
    double y1, y2;
    const char *fillings[4];
  } cases[] = {{-50.0, 50.0, {"4", "1", "3", "4"}}, {50.0, -50.0, {"4", "4", "3", "1"}}};
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open(-50.0, c.y1, 50.0, c.y2);
    Open_Plot_File();
    Plot_Fastener_Symbol(0, 20.0, 0.0, 0.0, 0.0);
    const std::string plot = Plot_Bytes();
    size_t at = 0;
    for (const char *filling : c.fillings) {
      at = plot.find(std::string("-area / 0 ") + filling + "\n 4 0 ( @", at);
      ASSERT_NE(at, std::string::npos) << filling << "\n" << Show_Bytes(plot);
      ++at;
    }
    EXPECT_EQ(Count(plot, "-area"), 4);
    EXPECT_EQ(Count(plot, " 1 0 1 0.0 )\n"), 16); // pen 1 on every edge
    // The axis in line type 2 of pen 1; the group then gives the style back.
    EXPECT_NE(plot.find("-line @17 ( @17 -34.000000 0.000000 ) #18 1 2 1 0.0\n"), std::string::npos)
        << Show_Bytes(plot);
    EXPECT_EQ(Plot_State.plot_style.pen, PLOT_PEN_MAX);
    EXPECT_EQ(Plot_State.plot_style.filling, PLOT_FILL_MAX);
    EXPECT_EQ(Plot_State.plot_style.linetype, 0);
    fclose(plot_);
    plot_ = nullptr;
    Plot_View_File = nullptr;
  }
}

TEST_F(WoliplotFasteners, HexagonViews) {
  const std::string hexagon = Polygon({8.66, -5, 0, -10, -8.66, -5, -8.66, 5, 0, 10, 8.66, 5});
  const std::string cross =
      " 6 0.015000\n 38 0   0\n" + Line(-16, 0, 16, 0) + Line(0, -16, 0, 16) + GROUP_CLOSE;
  Open(-50.0, -50.0, 50.0, 50.0);
  Plot_Fastener_Symbol(2, 20.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Records(), GROUP_OPEN + " 6 0.020000\n 20  43\n" + hexagon + cross)
      << Show_Bytes(Records());

  Reset_Plot_State();
  Open(-50.0, -50.0, 50.0, 50.0);
  Plot_Fastener_Symbol(3, 20.0, 0.0, 0.0, 0.0);
  const std::string inner = Polygon({4.32, -2.5, 0, -5, -4.32, -2.5, -4.32, 2.5, 0, 5, 4.32, 2.5});
  EXPECT_EQ(Records(), GROUP_OPEN + " 6 0.020000\n 20  43\n" + hexagon + " 20  1\n" + inner + cross)
      << Show_Bytes(Records());
}

TEST_F(WoliplotFasteners, SchematicAxisAndHook) {
  // d = 20, length 100: from -10 to 110 with bars 5 inside the ends; the
  // hook of type 4 points up on paper in both windows.
  const std::string axis = GROUP_OPEN + " 6 0.020000\n 6 0.035000\n 38 0   0\n" +
                           Line(-10, 0, 110, 0) + Line(-5, -5, -5, 5) + Line(105, -5, 105, 5);
  Open(-50.0, -50.0, 200.0, 50.0);
  Plot_Fastener_Symbol(4, 20.0, 0.0, 0.0, 100.0);
  EXPECT_EQ(Records(), axis + Line(105, 5, 110, 10) + Line(110, 10, 112.4, 7.6) + GROUP_CLOSE)
      << Show_Bytes(Records());

  Reset_Plot_State();
  Open(-50.0, 50.0, 200.0, -50.0);
  Plot_Fastener_Symbol(4, 20.0, 0.0, 0.0, 100.0);
  EXPECT_EQ(Records(), axis + Line(105, -5, 110, -10) + Line(110, -10, 112.4, -7.6) + GROUP_CLOSE)
      << Show_Bytes(Records());

  Reset_Plot_State();
  Open(-50.0, -50.0, 200.0, 50.0);
  Plot_Fastener_Symbol(5, 20.0, 0.0, 0.0, 100.0);
  EXPECT_EQ(Records(), axis + GROUP_CLOSE) << Show_Bytes(Records());
}

TEST_F(WoliplotFasteners, CrossAndDisc) {
  struct Case {
    unsigned int type;
    double y1, y2;
    std::string hook;
  } cases[] = {
      {6, -50.0, 50.0, Line(0, 0, 4.26, 4.26) + Line(4.26, 4.26, 5.46, 2.46)},
      {6, 50.0, -50.0, Line(0, 0, 4.26, -4.26) + Line(4.26, -4.26, 5.46, -2.46)},
      {7, -50.0, 50.0, ""},
  };
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open(-50.0, c.y1, 50.0, c.y2);
    Plot_Fastener_Symbol(c.type, 10.0, 0.0, 0.0, 0.0);
    const std::string records = Records();
    const std::string head = GROUP_OPEN + " 6 0.020000\n 6 0.035000\n 38 0   0\n" +
                             Line(0, -6, 0, 6) + Line(-6, 0, 6, 0) + " 20  64\n 18 32 1.000000 ";
    EXPECT_EQ(records.compare(0, head.size(), head), 0) << Show_Bytes(records);
    const std::string tail = " \n" + c.hook + GROUP_CLOSE;
    ASSERT_GE(records.size(), tail.size());
    EXPECT_EQ(records.substr(records.size() - tail.size()), tail) << Show_Bytes(records);
  }
}

TEST_F(WoliplotFasteners, UnknownTypeDrawsOnlyTheFrame) {
  Open(-50.0, -50.0, 50.0, 50.0);
  Plot_Fastener_Symbol(8, 20.0, 0.0, 0.0, 0.0);
  Plot_Fastener_Symbol(1000, 20.0, 0.0, 0.0, 0.0);
  const std::string frame = GROUP_OPEN + " 6 0.020000\n" + GROUP_CLOSE;
  EXPECT_EQ(Records(), frame + frame);
}

// One stroke of the plot file: start, end and the running numbers.
struct Stroke {
  int object, start, end, end_again;
  double x, y, end_x, end_y;
};

std::vector<Stroke> Strokes(const std::string &plot) {
  std::vector<Stroke> strokes;
  std::vector<std::string> lines = Woliplot_Lines(plot);
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    Stroke s;
    int pen = -1, type = -1;
    EXPECT_EQ(sscanf(lines[i].c_str(), "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0", &s.object,
                     &s.start, &s.x, &s.y, &s.end, &pen, &type),
              7)
        << lines[i];
    EXPECT_EQ(pen, 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(sscanf(lines[i + 1].c_str(), "-point @%d %lf %lf", &s.end_again, &s.end_x, &s.end_y),
              3)
        << lines[i + 1];
    strokes.push_back(s);
  }
  return strokes;
}

const std::string STRIP_HEAD = GROUP_OPEN + " 6 0.000000\n 38 2 0.01 0.55 0\n";
// 1.41 s sin(pi/4) for s = 10.
const double STROKE = 9.97021;

TEST_F(WoliplotStrip, HorizontalLineBelow) {
  Open(-50.0, -50.0, 150.0, 50.0);
  Open_Plot_File();
  Plot_Hatched_Strip(0.0, 0.0, 100.0, 0.0, 10.0, 0);
  EXPECT_EQ(Records(),
            STRIP_HEAD + " 20  45\n" + Polygon({0, 0, 100, 0, 100, -10, 0, -10}) + GROUP_CLOSE)
      << Show_Bytes(Records());
  // The plot file gets the strokes only, one every strip width.
  const std::string plot = Plot_Bytes();
  EXPECT_EQ(Count(plot, "-area"), 0);
  std::vector<Stroke> strokes = Strokes(plot);
  ASSERT_EQ(strokes.size(), 11u) << Show_Bytes(plot);
  for (int i = 0; i < 11; ++i) {
    const Stroke &s = strokes[i];
    EXPECT_EQ(s.object, i + 1);
    EXPECT_EQ(s.start, 2 * i + 1);
    EXPECT_EQ(s.end, 2 * i + 2);
    EXPECT_EQ(s.end_again, 2 * i + 2);
    EXPECT_NEAR(s.x, 10.0 * i, 1e-6);
    EXPECT_NEAR(s.y, -10.0, 1e-6);
    EXPECT_NEAR(s.end_x, 10.0 * i - STROKE, 1e-4);
    EXPECT_NEAR(s.end_y, -10.0 - STROKE, 1e-4);
  }
  EXPECT_EQ(Plot_State.next_object, 12);
  EXPECT_EQ(Plot_State.next_point, 23);
  EXPECT_EQ(Plot_State.plot_style.pen, PLOT_PEN_MAX); // given back by the group
}

TEST_F(WoliplotStrip, MirroredWindowStrokesInPlotCoordinates) {
  Open(0.0, 100.0, 100.0, 0.0);
  Open_Plot_File();
  Plot_Hatched_Strip(0.0, 50.0, 100.0, 50.0, 10.0, 0);
  EXPECT_EQ(Records(),
            STRIP_HEAD + " 20  45\n" + Polygon({0, 50, 100, 50, 100, 40, 0, 40}) + GROUP_CLOSE)
      << Show_Bytes(Records());
  std::vector<Stroke> strokes = Strokes(Plot_Bytes());
  ASSERT_EQ(strokes.size(), 11u);
  EXPECT_NEAR(strokes[3].x, 30.0, 1e-6);
  EXPECT_NEAR(strokes[3].y, 50.0, 1e-6);
}

TEST_F(WoliplotStrip, FallingLineKeepsItsEndPoints) {
  // From (0, 10) down to (10, 0), side 1: the strip lies along the line
  // itself, offset by (sin, cos) of its angle -pi/4.
  Open(-20.0, -20.0, 20.0, 20.0);
  Plot_Hatched_Strip(0.0, 10.0, 10.0, 0.0, 1.0, 1);
  EXPECT_EQ(Records(), STRIP_HEAD + " 20  45\n" +
                           " 18 4 0.000000 10.000000 10.000000 0.000000 9.292893 0.707107"
                           " -0.707107 10.707107 \n" +
                           GROUP_CLOSE)
      << Show_Bytes(Records());
}

TEST_F(WoliplotStrip, WalksThatCannotAdvanceWriteNoStrokes) {
  // Width 0, a side outside 0 to 3 and a line of length 0 give steps that do
  // not advance, or nothing to mark: the call ends and writes no stroke.
  struct Case {
    double x1, y1, x2, y2, s;
    int side;
  } cases[] = {{0, 0, 100, 0, 0.0, 0},
               {0, 0, 100, 0, 10.0, 7},
               {0, 0, 100, 0, 10.0, -1},
               {5, 5, 5, 5, 10.0, 0},
               {5, 5, 5, 5, 0.0, 2}};
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open(-50.0, -50.0, 150.0, 50.0);
    Open_Plot_File();
    Plot_Hatched_Strip(c.x1, c.y1, c.x2, c.y2, c.s, c.side);
    EXPECT_EQ(Plot_Bytes(), "") << c.s << " " << c.side;
    EXPECT_EQ(Plot_State.next_object, 1);
    const std::string records = Records();
    EXPECT_EQ(records.compare(0, STRIP_HEAD.size(), STRIP_HEAD), 0);
    fclose(plot_);
    plot_ = nullptr;
    Plot_View_File = nullptr;
  }
  // A side outside 0 to 3 draws a strip of width 0.
  Reset_Plot_State();
  Open(-50.0, -50.0, 150.0, 50.0);
  Plot_Hatched_Strip(0.0, 0.0, 100.0, 0.0, 10.0, 7);
  EXPECT_EQ(Records(),
            STRIP_HEAD + " 20  45\n" + Polygon({0, 0, 100, 0, 100, 0, 0, 0}) + GROUP_CLOSE);
}

TEST_F(WoliplotStrip, FillingOffKeepsStrokes) {
  Open(-50.0, -50.0, 150.0, 50.0);
  Open_Plot_File();
  Plot_Set_Fill_Switch(0);
  Plot_Hatched_Strip(0.0, 0.0, 100.0, 0.0, 10.0, 0);
  EXPECT_EQ(Records(), STRIP_HEAD + " 20  0\n" + GROUP_CLOSE);
  EXPECT_EQ(Strokes(Plot_Bytes()).size(), 11u);
}

} // namespace
