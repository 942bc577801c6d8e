// Graphic blocks and drawing primitives: the block head, the window under a
// rotation, the records of the primitives and their plot-file entities.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

// The coordinates are read back from printed text, so they carry its six decimals and not the full
// value of the drawing call.
struct Segment {
  double x1, y1, x2, y2;
};

// The line records " 1  x1 y1 x2 y2" of a stream, in order.
std::vector<Segment> Line_Records(const std::string &bytes) {
  std::vector<Segment> segments;
  for (const std::string &line : Woliplot_Lines(bytes)) {
    Segment s;
    // The prefix must stand at the start of the line, and its blank right after the 1 keeps
    // records such as " 13" or " 18" out. A line that does not yield all four numbers is dropped
    // without a failure, so callers check the number of segments themselves.
    if (line.rfind(" 1  ", 0) == 0 &&
        sscanf(line.c_str(), " 1  %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4)
      segments.push_back(s);
  }
  return segments;
}

// The points of the first polygon record " 18 n x y ... \n".
std::vector<double> Polygon_Values(const std::string &bytes, int *count) {
  std::vector<double> values;
  size_t at = bytes.find(" 18 ");
  *count = -1;
  // Without a polygon record the count stays -1 and the vector is empty. Callers have to assert
  // the count before they index the values.
  if (at == std::string::npos) return values;
  const char *p = bytes.c_str() + at + 4;
  char *end = nullptr;
  *count = static_cast<int>(strtol(p, &end, 10));
  // Each strtod starts where the one before stopped, so count pairs are read in sequence. strtod
  // also skips line ends, so a count that is too large would read on into the next record.
  for (int i = 0; i < 2 * *count; ++i) {
    p = end;
    values.push_back(strtod(p, &end));
  }
  // After the last pair only a blank and the line end may follow, which shows that the leading
  // count agrees with the number of points written.
  EXPECT_EQ(std::string(end, 2), " \n");
  return values;
}

class WoliplotTest : public Woliplot_Block_Test {
protected:
  void Close_Test_Files() override {
    // Only tests that call Open_Plot_File have a plot file, and fclose must not be given a null
    // pointer.
    if (plot_) fclose(plot_);
  }
  // The records drawn after the head of the block of Open.
  std::string Bytes() { return Records(); }
  // A plot file without its header: the entity counters start at 1.
  void Open_Plot_File() {
    // Meant to be called once per test: a second call would replace plot_ without closing the
    // first file.
    plot_ = tmpfile();
    ASSERT_NE(plot_, nullptr);
    Plot_View_File = plot_;
    // Entities refer to each other by number (@1, #2 and so on). Starting both counters at 1 makes
    // the expected texts independent of what was drawn before.
    Plot_State.next_object = 1;
    Plot_State.next_point = 1;
  }
  std::string Plot_Bytes() { return Stream_Bytes(plot_); }
  FILE *plot_ = nullptr;
};

TEST_F(WoliplotTest, FramedTextBlanksClosingByteAndLineEnds) {
  // The literal is split because a hex escape takes in every hex digit that follows, so the "a"
  // would otherwise become part of \xAF. The closing byte, the line feed and the carriage return
  // each turn into one blank, while a null text still writes an empty frame.
  Plot_Write_Framed_Text(oli_, "M\xAF"
                               "a\nb\rc");
  Plot_Write_Framed_Text(oli_, nullptr);
  Plot_Write_Framed_Text(nullptr, "x"); // no stream, nothing written
  EXPECT_EQ(Bytes(), "\xAEM a b c\xAF\xAE\xAF");
}

TEST_F(WoliplotTest, HeadWithoutCaptions) {
  // Opened directly and not through Open, so Bytes shows the head too. The last line holds x1, x2,
  // y1, y2, each times the scale of its axis: -10 * 2 = -20, 30 * 2 = 60, 0 and 20 * 0.5 = 10.
  Plot_Open_Grafic(oli_, -10.0, 0.0, 30.0, 20.0, 2.0, 0.5, 0.0, nullptr);
  EXPECT_EQ(Bytes(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                     "-20.000000 60.000000 0.000000 10.000000\n");
  EXPECT_EQ(Plot_State.scale_max, 2.0);
  EXPECT_EQ(Plot_State.text_angle, 0.0);
}

TEST_F(WoliplotTest, HeadWithCaptions) {
  // Zeroed first, so the lines not filled below are empty captions between the used ones.
  Grafic_Captions captions = {};
  snprintf(captions.line[0], sizeof captions.line[0], "Stirnplatte");
  snprintf(captions.line[2], sizeof captions.line[2], "Schnitt A-A");
  snprintf(captions.line[4], sizeof captions.line[4], "Maßstab 1:10\nzweite Zeile");
  // A full field without its terminator is cut at 80 characters.
  memset(captions.line[5], 'x', sizeof captions.line[5]);
  // Both values are set away from zero so that the checks at the end can see the new block reset
  // them.
  Plot_State.dimension_stagger = 1;
  Plot_State.text_angle = 1.0;
  Plot_Open_Grafic(oli_, 0.0, 0.0, 100.0, 50.0, 0.5, 0.25, 0.0, &captions);
  Expect_Golden(Bytes(), "wtools/woliplot_prim_captions.oli");
  EXPECT_EQ(Plot_State.dimension_stagger, 0);
  EXPECT_EQ(Plot_State.text_angle, 0.0);
}

TEST_F(WoliplotTest, WindowOrientation) {
  struct Case {
    double x1, y1, x2, y2;
    int ascending, mirror, orientation;
  } cases[] = {
      {0, 0, 2, 1, 1, 0, 1}, {0, 1, 2, 0, 1, 1, -1}, {2, 0, 0, 1, 0, 0, -1},
      {2, 1, 0, 0, 0, 1, 1}, {0, 3, 2, 3, 1, 1, -1},
  };
  // The state is set even without a stream. Orientation is 1 when both axes ascend or both
  // descend, and -1 when just one descends. In the last case y1 equals y2, and this counts as
  // mirrored.
  for (const Case &c : cases) {
    Plot_Open_Grafic(nullptr, c.x1, c.y1, c.x2, c.y2, 1.0, 1.0, 0.0, nullptr);
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2);
    EXPECT_EQ(Plot_State.x_ascending, c.ascending);
    EXPECT_EQ(Plot_State.y_mirror, c.mirror);
    EXPECT_EQ(Plot_State.y_descending, c.mirror);
    EXPECT_EQ(Plot_State.orientation, c.orientation);
    EXPECT_EQ(Plot_State.y_sum, c.y1 + c.y2);
  }
}

TEST_F(WoliplotTest, RotationReplacesWindowByExtentOfTurnedCorners) {
  struct Case {
    double x1, y1, x2, y2, rotation;
    const char *window;
  } cases[] = {
      {0, 0, 2, 1, 0.0, "0.000000 2.000000 0.000000 1.000000"},
      // Below 0.0005 the rotation counts as none for the window.
      {0, 0, 2, 1, 0.0004, "0.000000 2.000000 0.000000 1.000000"},
      // Corners (0,0) (2,0) (2,1) (0,1) turn to (0,0) (0,-2) (1,-2) (1,0).
      {0, 0, 2, 1, PI / 2, "0.000000 1.000000 -2.000000 0.000000"},
      // A descending window stays descending on both axes.
      {2, 1, 0, 0, PI / 2, "1.000000 0.000000 0.000000 -2.000000"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rotation);
    // Every case has to start at the beginning of an empty file. rewind writes out buffered bytes
    // before the cut; without the cut, the end of a longer earlier block could remain behind a
    // shorter one.
    rewind(oli_);
    ASSERT_EQ(ftruncate(fileno(oli_), 0), 0);
    Plot_Open_Grafic(oli_, c.x1, c.y1, c.x2, c.y2, 1.0, 1.0, c.rotation, nullptr);
    std::vector<std::string> lines = Woliplot_Lines(Stream_Bytes(oli_));
    // Four fixed lines come first, so the window is the fifth.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], c.window);
    // The angle is stored as given, even 0.0004, which leaves the window as it was.
    EXPECT_EQ(Plot_State.rotation, c.rotation);
  }
}

TEST_F(WoliplotTest, LinesAreTurnedThenScaled) {
  // Unequal scales reveal the order of the steps: (1, 0) turns to (0, -1) and scales to (0, -3).
  // Scaling first would give (2, 0) and then (0, -2).
  Open(0, 0, 10, 10, 2.0, 3.0, PI / 2);
  Plot_Line(1.0, 0.0, 0.0, 1.0); // (1,0) turns to (0,-1), (0,1) to (1,0)
  EXPECT_EQ(Bytes(), " 1  0.000000 -3.000000 2.000000 0.000000\n");
  // Opening another block on the same stream moves the start of what Bytes returns, so the line
  // above is not expected again.
  Open(0, 0, 10, 10, 2.0, 3.0, 0.0);
  Plot_Line(1.5, -2.0, 4.0, 0.25);
  EXPECT_EQ(Bytes(), " 1  3.000000 -6.000000 8.000000 0.750000\n");
}

TEST_F(WoliplotTest, RectangleCornersFollowWindowOrientation) {
  struct Case {
    double x1, y1, x2, y2;
    const char *record;
  } cases[] = {
      {0, 0, 10, 10, " 24  2.000000 1.000000 5.000000 4.000000\n"},
      {10, 0, 0, 10, " 24  5.000000 1.000000 2.000000 4.000000\n"},
      {0, 10, 10, 0, " 24  2.000000 4.000000 5.000000 1.000000\n"},
  };
  for (const Case &c : cases) {
    Open(c.x1, c.y1, c.x2, c.y2);
    // The corners are sorted to x 2..5 and y 1..4, then written in the direction of the window: a
    // descending x axis puts 5 first, a descending y axis puts 4 first.
    Plot_Rectangle(5.0, 1.0, 2.0, 4.0); // x1 > x2
    EXPECT_EQ(Bytes(), c.record) << c.x1 << " " << c.y1;
  }
}

TEST_F(WoliplotTest, PolygonAndTriangleLeaveCallersPointsUnchanged) {
  Open(0, 0, 10, 10, 1.0, 1.0, PI / 2);
  double x[3] = {1.0, 0.0, 1.0}, y[3] = {0.0, 2.0, 1.0};
  // Copies for an exact comparison. Turning the caller's arrays in place and back again could
  // leave rounding in the last digits, since the cosine of this PI / 2 is not exactly zero.
  const double x0[3] = {1.0, 0.0, 1.0}, y0[3] = {0.0, 2.0, 1.0};
  Plot_Polygon(3, x, y);
  Plot_Triangle(x, y);
  Plot_Filled_Polygon(3, x, y);
  // The quarter turn maps (x, y) to (y, -x): (1, 0) to (0, -1), (0, 2) to (2, 0) and (1, 1) to (1,
  // -1). The three calls write the same record.
  const std::string record = " 18 3 0.000000 -1.000000 2.000000 0.000000 1.000000 -1.000000 \n";
  EXPECT_EQ(Bytes(), record + record + record);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], x0[i]);
    EXPECT_EQ(y[i], y0[i]);
  }
  Plot_Polygon(0, x, y); // no points, no record
  EXPECT_EQ(Bytes(), record + record + record);
}

TEST_F(WoliplotTest, PolylineOpenAndClosed) {
  const double x[3] = {0.0, 1.0, 1.0}, y[3] = {0.0, 0.0, 2.0};
  Open(0, 0, 10, 10);
  // The sign of the count selects the form: -3 draws the two lines between three points, while 3
  // adds a closing line, written from the first point to the last.
  Plot_Polyline(-3, x, y);
  EXPECT_EQ(Bytes(), " 1  0.000000 0.000000 1.000000 0.000000\n"
                     " 1  1.000000 0.000000 1.000000 2.000000\n");
  Open(0, 0, 10, 10);
  Plot_Polyline(3, x, y);
  EXPECT_EQ(Bytes(), " 1  0.000000 0.000000 1.000000 0.000000\n"
                     " 1  1.000000 0.000000 1.000000 2.000000\n"
                     " 1  0.000000 0.000000 1.000000 2.000000\n");
  Open(0, 0, 10, 10);
  // One point has no line to draw, and the closed form must not add one of zero length either.
  Plot_Polyline(1, x, y);
  Plot_Polyline(-1, x, y);
  Plot_Polyline(0, x, y);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(WoliplotTest, ArcWalksTheAngleGrid) {
  struct Case {
    double start, sweep;
    double a0, a1; // radians after normalising
    double step;
    int lines;
  } cases[] = {
      {0, 90, 0, PI / 2, PI / 32, 16},
      {45, 90, PI / 4, 3 * PI / 4, PI / 32, 16}, // start on the grid: no empty first line
      {10, 30, 10 * PI / 180, 40 * PI / 180, PI / 32, 7},
      {0, 270, 0, 3 * PI / 2, PI / 16, 24},
      {-90, 90, 3 * PI / 2, 2 * PI, PI / 32, 16},
      {0, 360, 0, 2 * PI, PI / 16, 32},
      {-450, 90, 3 * PI / 2, 2 * PI, PI / 32, 16},
      // A huge sweep is counted in whole turns: -1e12 degrees ends at 80 degrees.
      {0, -1e12, 0, 80 * PI / 180, PI / 32, 15},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep);
    Open(-10, -10, 10, 10);
    // The size argument is the diameter, so 4.0 gives the radius 2 used below. Inner points lie on
    // multiples of the step and not at equal parts of the sweep: from 10 to 40 degrees with a step
    // of 5.625 they are 11.25, 16.875 up to 39.375, six points and thus seven lines.
    Plot_Arc(1.0, 2.0, 4.0, c.start, c.sweep);
    std::vector<Segment> segments = Line_Records(Bytes());
    ASSERT_EQ(static_cast<int>(segments.size()), c.lines);
    // A connected chain from a0 to a1 on the circle of radius 2 about (1, 2);
    // every inner point sits on the grid.
    EXPECT_NEAR(segments.front().x1, 1.0 + 2.0 * cos(c.a0), 1e-6);
    EXPECT_NEAR(segments.front().y1, 2.0 + 2.0 * sin(c.a0), 1e-6);
    EXPECT_NEAR(segments.back().x2, 1.0 + 2.0 * cos(c.a1), 1e-5);
    EXPECT_NEAR(segments.back().y2, 2.0 + 2.0 * sin(c.a1), 1e-5);
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
      EXPECT_EQ(segments[i].x2, segments[i + 1].x1);
      EXPECT_EQ(segments[i].y2, segments[i + 1].y1);
      double t = atan2(segments[i].y2 - 2.0, segments[i].x2 - 1.0);
      // atan2 returns at most pi, so angles in the lower half come back negative. One turn is
      // added to compare them with a0 and a1: -90 degrees becomes 270.
      if (t < c.a0 - 1e-6) t += 2 * PI;
      double k = t / c.step;
      EXPECT_NEAR(k, std::round(k), 1e-4) << "point " << i;
      // Strictly between the ends, since an inner point on a0 or a1 would mean a line of zero
      // length.
      EXPECT_GT(t, c.a0);
      EXPECT_LT(t, c.a1);
    }
  }
}

TEST_F(WoliplotTest, AnglesThatAreNotFiniteDrawNothing) {
  // Window and diameters are ordinary, so only the angles can keep these calls from drawing.
  Open(-10, -10, 10, 10);
  Plot_Arc(0.0, 0.0, 2.0, NAN, 90.0);
  Plot_Arc(0.0, 0.0, 2.0, 0.0, -INFINITY);
  Plot_Filled_Sector(0.0, 0.0, 2.0, -INFINITY, 90.0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(WoliplotTest, ArcIsOneGroupOfLinesInThePlotFile) {
  Open_Plot_File();
  Open(-10, -10, 10, 10);
  Plot_Arc(0.0, 0.0, 2.0, 0.0, 5.0); // within the first grid step: a single line
  // The grid step is 5.625 degrees, so 5 degrees has no inner point and the line ends at (cos 5,
  // sin 5). The group appears in the plot file only; the list stream has no group records around
  // the line.
  EXPECT_EQ(Bytes(), " 1  1.000000 0.000000 0.996195 0.087156\n");
  EXPECT_EQ(Plot_Bytes(), "-opengroup\n"
                          "-line @1 ( @1 1.000000 0.000000 ) #2 41 0 1 0.0\n"
                          "-point @2 0.996195 0.087156\n"
                          "-closegroup\n");
}

TEST_F(WoliplotTest, FilledSectorIsOnePolygonNotTurned) {
  Open_Plot_File();
  Open(-10, -10, 10, 10, 1.0, 1.0, PI / 2);
  // The centre is the origin, which no turn moves, so a turned sector would show in its rim
  // points: they would run from (0, -1) instead of (1, 0).
  Plot_Filled_Sector(0.0, 0.0, 2.0, 0.0, 90.0);
  int n = 0;
  std::vector<double> v = Polygon_Values(Bytes(), &n);
  // Centre, the point at 0, the grid points pi/16 ... 7pi/16, the point at pi/2.
  ASSERT_EQ(n, 10);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_EQ(v[1], 0.0);
  for (int i = 1; i < n; ++i) {
    double t = (i - 1) * PI / 16;
    EXPECT_NEAR(v[2 * i], cos(t), 1e-6) << i;
    EXPECT_NEAR(v[2 * i + 1], sin(t), 1e-6) << i;
  }
  EXPECT_EQ(Plot_Bytes(), "-opengroup\n-closegroup\n");
}

TEST_F(WoliplotTest, FilledCircleAndRingPoints) {
  Open(-10, -10, 10, 10, 2.0, 2.0, PI); // the centre (1, 1) turns to (-1, -1)
  // Only the centre is turned; the rim still starts at angle 0. Scaling comes last, so the first
  // point is (2 * (-1 + 1), 2 * -1) = (0, -2). The 32 points do not repeat the first one.
  Plot_Filled_Circle(1.0, 1.0, 2.0);
  int n = 0;
  std::vector<double> v = Polygon_Values(Bytes(), &n);
  ASSERT_EQ(n, 32);
  for (int k = 0; k < 32; ++k) {
    EXPECT_NEAR(v[2 * k], 2.0 * (-1.0 + cos(k * PI / 16)), 1e-6) << k;
    EXPECT_NEAR(v[2 * k + 1], 2.0 * (-1.0 + sin(k * PI / 16)), 1e-6) << k;
  }

  Open(-10, -10, 10, 10);
  Plot_Filled_Ring(0.0, 0.0, 4.0, 2.0);
  v = Polygon_Values(Bytes(), &n);
  // Two circles of 33 points each, the outer one first and both in the same direction. The outer
  // takes 66 values, so the inner one starts at v[66].
  ASSERT_EQ(n, 66);
  for (int k = 0; k < 33; ++k) {
    EXPECT_NEAR(v[2 * k], 2.0 * cos(k * PI / 16), 1e-6) << k;
    EXPECT_NEAR(v[2 * k + 1], 2.0 * sin(k * PI / 16), 1e-6) << k;
    EXPECT_NEAR(v[66 + 2 * k], cos(k * PI / 16), 1e-6) << k;
    EXPECT_NEAR(v[66 + 2 * k + 1], sin(k * PI / 16), 1e-6) << k;
  }
  EXPECT_EQ(v[64], v[0]); // the first point repeated
  EXPECT_EQ(v[65], v[1]);
}

TEST_F(WoliplotTest, GroupsSaveAndRestoreStyle) {
  Open(0, 0, 10, 10, 1.0, 1.0, 0.5);
  // Values unlike those set inside the group, so that a field left out of the saving or restoring
  // would show.
  Plot_State.plot_style = Plot_File_Style{7, 3, 1, 2};
  Plot_Begin_Group();
  Plot_State.plot_style = Plot_File_Style{0, -1, 3, 11};
  Plot_State.text_angle = 1.25;
  Plot_State.rotation = 0.0;
  Plot_End_Group();
  EXPECT_EQ(Bytes(), " 30\n 52\n 31\n 53\n");
  EXPECT_EQ(Plot_State.plot_style.pen, 7);
  EXPECT_EQ(Plot_State.plot_style.filling, 3);
  EXPECT_EQ(Plot_State.plot_style.linetype, 1);
  EXPECT_EQ(Plot_State.plot_style.font, 2);
  // A new block starts with text angle 0, so this is also the angle from before the group.
  EXPECT_EQ(Plot_State.text_angle, 0.0);
  EXPECT_EQ(Plot_State.rotation, 0.5);

  Open(0, 0, 10, 10);
  // Without extended records a group keeps its 30 and 31 but loses the accompanying 52 and 53.
  Plot_Set_Extended_Records(0);
  Plot_Begin_Group();
  Plot_End_Group();
  EXPECT_EQ(Bytes(), " 30\n 31\n");
}

TEST_F(WoliplotTest, StyleRecords) {
  Open(0, 0, 10, 10);
  Plot_Set_Fill_Color(55);
  Plot_Set_RGB_Color(10, 20, 230);
  Plot_Set_Line_Width_Class(2);
  Plot_Set_Line_Width(0.025);
  Plot_Set_Text_Style(3);
  Plot_Set_Font_Selector(6);
  Plot_Set_Text_Height(0.25);
  // Styles 1 to 4 have patterns of their own; 7 and 0 both write the record with no dash lengths.
  for (int style : {1, 2, 3, 4, 7, 0}) Plot_Set_Dash(style);
  Plot_Set_Extended_Records(0);
  Plot_Set_RGB_Color(1, 2, 3); // stored, but no record without extended records
  EXPECT_EQ(Bytes(), " 20  55\n"
                     "50 10 20 230\n"
                     " 4 2\n 6 0.025000\n 7 3\n 8 6\n 13 0.250000\n"
                     " 38 2 0.1 0.1 0\n"
                     " 38 2 0.03 0.05 0\n"
                     " 38 4 0.28 0.05 0.04 0.05 0\n"
                     " 38 2 0.01 0.28 0\n"
                     " 38 0   0\n"
                     " 38 0   0\n");
  EXPECT_EQ(Plot_State.color_r, 1);
  EXPECT_EQ(Plot_State.color_g, 2);
  EXPECT_EQ(Plot_State.color_b, 3);
}

TEST_F(WoliplotTest, DrawingRecords) {
  Plot_Open_Grafic(oli_, 0.0, 0.0, 100.0, 50.0, 0.5, 0.5, 0.0, nullptr);
  double x[4] = {10.0, 30.0, 30.0, 10.0}, y[4] = {5.0, 5.0, 15.0, 20.0};
  double tx[3] = {50.0, 60.0, 55.0}, ty[3] = {10.0, 10.0, 18.0};
  Plot_Begin_Group();
  Plot_Set_Line_Width_Class(2);
  Plot_Set_Dash(1);
  Plot_Line(0.0, 0.0, 100.0, 50.0);
  Plot_Rectangle(40.0, 30.0, 20.0, 45.0);
  Plot_Set_Dash(7);
  Plot_Set_Fill_Color(55);
  Plot_Polygon(4, x, y);
  Plot_Triangle(tx, ty);
  Plot_Filled_Circle(80.0, 25.0, 10.0);
  Plot_End_Group();
  Expect_Golden(Bytes(), "wtools/woliplot_prim_drawing.oli");
}

TEST_F(WoliplotTest, NullListStreamStillWritesPlotEntities) {
  Open_Plot_File();
  Plot_Open_Grafic(nullptr, 0.0, 0.0, 10.0, 10.0, 0.5, 0.5, 0.0, nullptr);
  double x[3] = {0.0, 4.0, 2.0}, y[3] = {0.0, 0.0, 3.0};
  // Plot entities keep the coordinates of the call: the scale of 0.5 does not appear in them,
  // unlike in list records.
  Plot_Line(1.0, 2.0, 3.0, 4.0);
  Plot_Triangle(x, y);
  EXPECT_EQ(Plot_Bytes(), "-line @1 ( @1 1.000000 2.000000 ) #2 41 0 1 0.0\n"
                          "-point @2 3.000000 4.000000\n"
                          "-area / 0 17\n"
                          " 3 0 ( @2 ( @3 0.000000 0.000000 ) #4 41 0 1 0.0 )\n"
                          " 0 ( @3 ( @4 4.000000 0.000000 ) #5 41 0 1 0.0 )\n"
                          " 0 ( @4 ( @5 2.000000 3.000000 ) #3 41 0 1 0.0 )\n");
  // The test's own list stream was never handed to the block, so it has to stay empty.
  EXPECT_EQ(Bytes(), "");
}

TEST_F(WoliplotTest, PlotEntitiesOfFilledShapes) {
  Open_Plot_File();
  Open(0, 0, 100, 50);
  Plot_File_Set_Pen(8);
  Plot_File_Set_Fill(5);
  Plot_Rectangle(40.0, 30.0, 20.0, 45.0);
  Plot_Filled_Circle(80.0, 25.0, 10.0);
  Plot_Filled_Ring(10.0, 10.0, 8.0, 4.0);
  // From here on the golden file must gain nothing. The three shapes are called again because each
  // of them has to respect the missing filling.
  Plot_File_Set_Fill(-1); // no filling: no areas, no groups
  Plot_Rectangle(1.0, 1.0, 2.0, 2.0);
  Plot_Filled_Circle(1.0, 1.0, 1.0);
  Plot_Filled_Ring(1.0, 1.0, 2.0, 1.0);
  Expect_Golden(Plot_Bytes(), "wtools/woliplot_file_areas.spf");
}

} // namespace
