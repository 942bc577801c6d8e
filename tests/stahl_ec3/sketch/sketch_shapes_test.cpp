// The shapes of the list sketches, read back as the records they write into
// a graphic block of scale 1 (records show the drawing units unchanged).
#include "stahl_ec3/sketch/sketch_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/sketch/sketch_colors.h"

namespace {

const double PI = 3.14159265358979323846;
// Text frame bytes of the graphic records (code page 850 « and »).
const std::string Open_Text = "\xAE";
const std::string Close_Text = "\xAF";

class SketchShapesTest : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    Init_Sketch_Colors();
    // y2 below y1: the y axis runs down the page, as in every sketch.
    Open(0.0, 10.0, 10.0, 0.0);
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(oli_).size();
  }
  std::vector<std::string> Lines() { return Woliplot_Lines(Records()); }
  int Count(const std::string &line) {
    int n = 0;
    for (const std::string &l : Lines()) n += l == line;
    return n;
  }
  int Count_Prefix(const std::string &prefix) {
    int n = 0;
    for (const std::string &l : Lines()) n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
  }
  // Index of the first line equal to line, or -1.
  int Find(const std::string &line) {
    std::vector<std::string> lines = Lines();
    for (size_t i = 0; i < lines.size(); i++)
      if (lines[i] == line) return (int)i;
    return -1;
  }
};

const char Group_Only[] = " 30\n 52\n 31\n 53\n";

// ------------------------------------------------------------ polygons

TEST_F(SketchShapesTest, PolygonWithoutPointsOrFillWritesOnlyTheGroup) {
  Plot_Sketch_Polygon(0, nullptr, nullptr, -1, 34, 1, 0);
  EXPECT_EQ(Records(), Group_Only);
}

TEST_F(SketchShapesTest, PolygonEdgesCloseTheOutlineEachAsOwnLine) {
  double x[3] = {1.0, 4.0, 4.0};
  double y[3] = {1.0, 1.0, 3.0};
  Plot_Sketch_Polygon(3, x, y, 10, 34, 2, 0);
  std::vector<std::string> lines = Lines();
  // Fill in the green of slot 10 with fill index 34, then three edge groups.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], "50 30 150 30");
  EXPECT_EQ(lines[3], " 20  34");
  EXPECT_EQ(lines[4], " 18 3 1.000000 1.000000 4.000000 1.000000 4.000000 3.000000 ");
  EXPECT_EQ(Count(" 1  1.000000 1.000000 4.000000 1.000000"), 1);
  EXPECT_EQ(Count(" 1  4.000000 1.000000 4.000000 3.000000"), 1);
  EXPECT_EQ(Count(" 1  4.000000 3.000000 1.000000 1.000000"), 1);
  EXPECT_EQ(Count(" 4 2"), 3);
  EXPECT_EQ(Count(" 30"), 4);
  // The caller's points are left as they were.
  EXPECT_EQ(x[2], 4.0);
  EXPECT_EQ(y[2], 3.0);
}

TEST_F(SketchShapesTest, PolygonNegativeWidthOrOutlineSlotDrawsNoEdge) {
  double x[3] = {1.0, 4.0, 4.0};
  double y[3] = {1.0, 1.0, 3.0};
  Plot_Sketch_Polygon(3, x, y, 10, 34, -1, 0);
  Plot_Sketch_Polygon(3, x, y, 10, 34, 1, -1);
  EXPECT_EQ(Count_Prefix(" 1 "), 0);
  EXPECT_EQ(Count_Prefix(" 18 3"), 2);
}

TEST_F(SketchShapesTest, RectangleKeepsTheGivenCornerOrder) {
  Plot_Sketch_Rectangle(3.0, 1.0, 1.0, 2.0, 2, 34, 1, 0);
  EXPECT_EQ(Count(" 18 4 3.000000 1.000000 3.000000 2.000000 1.000000 2.000000 1.000000 1.000000 "),
            1);
  std::vector<std::string> edges;
  for (const std::string &l : Lines())
    if (l.compare(0, 3, " 1 ") == 0) edges.push_back(l);
  const std::vector<std::string> expected = {
      " 1  3.000000 1.000000 3.000000 2.000000", " 1  3.000000 2.000000 1.000000 2.000000",
      " 1  1.000000 2.000000 1.000000 1.000000", " 1  1.000000 1.000000 3.000000 1.000000"};
  EXPECT_EQ(edges, expected);
}

TEST_F(SketchShapesTest, StripWidensTheSegmentToBothSides) {
  Plot_Sketch_Strip(1.0, 1.0, 1.0, 3.0, 0.4, 0.0, 10, 34, -1, 0);
  EXPECT_EQ(Count(" 18 4 0.800000 1.000000 0.800000 3.000000 1.200000 3.000000 1.200000 1.000000 "),
            1);
}

TEST_F(SketchShapesTest, StripWithoutWidthIsStillFourPoints) {
  Plot_Sketch_Strip(1.0, 1.0, 3.0, 1.0, 0.0, 0.0, 10, 34, 1, 0);
  EXPECT_EQ(Count(" 18 4 1.000000 1.000000 3.000000 1.000000 3.000000 1.000000 1.000000 1.000000 "),
            1);
  EXPECT_EQ(Count_Prefix(" 1 "), 4);
}

TEST_F(SketchShapesTest, RotatedRectangleAtQuarterTurnSwapsWidthAndHeight) {
  // 4 wide, 2 high about (5, 5), turned by pi/2: 2 wide, 4 high.
  Plot_Sketch_Rotated_Rectangle(5.0, 5.0, 4.0, 2.0, PI / 2.0, 10, 34, 1, 0);
  const std::string expected =
      " 30\n 52\n"
      "50 30 150 30\n 20  34\n"
      " 18 4 6.000000 3.000000 4.000000 3.000000 4.000000 7.000000 6.000000 7.000000 \n"
      "50 0 0 0\n"
      " 1  6.000000 3.000000 4.000000 3.000000\n"
      " 1  4.000000 3.000000 4.000000 7.000000\n"
      " 1  4.000000 7.000000 6.000000 7.000000\n"
      " 1  6.000000 3.000000 6.000000 7.000000\n"
      " 31\n 53\n";
  // No width record: the outline takes the width in force.
  EXPECT_EQ(Records(), expected);
}

// ------------------------------------------------- circles and hexagons

TEST_F(SketchShapesTest, HexagonWritesWidthOneAfterItsFillOnly) {
  // Filled without outline: " 4 1" right after the polygon record.
  Plot_Sketch_Hexagon(0, 34, 2, 5.0, 5.0, 1.0, -1);
  std::string filled = Records();
  std::vector<std::string> lines = Woliplot_Lines(filled);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4], " 18 6 5.000000 6.000000 5.866025 5.500000 5.866025 4.500000 5.000000 "
                      "4.000000 4.133975 4.500000 4.133975 5.500000 ");
  EXPECT_EQ(lines[5], " 4 1");
  EXPECT_EQ(Count_Prefix(" 1 "), 0);

  // Outlined without fill: its own width class, no " 4 1".
  head_ = Stream_Bytes(oli_).size();
  Plot_Sketch_Hexagon(-1, 34, 2, 5.0, 5.0, 1.0, 0);
  std::string outlined = Records();
  EXPECT_EQ(Count(" 4 1"), 0);
  EXPECT_EQ(Count(" 4 2"), 1);
  EXPECT_EQ(Count_Prefix(" 1 "), 6);

  Expect_Golden(filled + outlined, "stahl_ec3/sketch/hexagon_fill_rule.oli");
}

TEST_F(SketchShapesTest, HexagonOutlineWithoutWidthKeepsWidthAndColourInForce) {
  Plot_Sketch_Hexagon(-1, 34, -1, 5.0, 5.0, 1.0, 4);
  EXPECT_EQ(Count_Prefix(" 4 "), 0);
  EXPECT_EQ(Count_Prefix("50 "), 0);
  EXPECT_EQ(Count_Prefix(" 1 "), 6);
}

TEST_F(SketchShapesTest, CirclePolygonHasSixteenPointsFromTheTop) {
  Plot_Sketch_Circle_Polygon(0, 59, 1, 5.0, 5.0, 1.0, 0);
  std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 5u);
  // (x + r sin 22.5 deg, y + r cos 22.5 deg) follows (x, y + r).
  const std::string start = " 18 16 5.000000 6.000000 5.382683 5.923880 5.707107 5.707107 ";
  EXPECT_EQ(lines[4].substr(0, start.size()), start);
  EXPECT_EQ(Count_Prefix(" 1 "), 16);
}

TEST_F(SketchShapesTest, TooSmallShapesWriteNothing) {
  Plot_Sketch_Circle_Polygon(0, 59, 1, 5.0, 5.0, 0.05, 0);
  Plot_Sketch_Hexagon(0, 59, 1, 5.0, 5.0, 0.099, 0);
  Plot_Sketch_Weld_Triangle(1.0, 1.0, 0.0009, 0.0, PI / 2.0, 10, 1, 0);
  Plot_Sketch_Fillet_Weld(1.0, 1.0, 0.0009, 0, 10, 1, 0);
  Plot_Sketch_Weld_Symbol_Single(1.0, 1.0, 0.0009, 0, 1.0, 10, 1, 0);
  Plot_Sketch_Radius_Label(1.0, 1.0, 0.0009, 0, 1.0, 0, 0, 0);
  EXPECT_EQ(Records(), "");
  // At the limits they are drawn.
  Plot_Sketch_Circle_Polygon(0, 59, 1, 5.0, 5.0, 0.1, 0);
  EXPECT_EQ(Count_Prefix(" 18 16 "), 1);
}

TEST_F(SketchShapesTest, NonFiniteSizesWriteNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Plot_Sketch_Circle_Polygon(0, 59, 1, 5.0, 5.0, nan, 0);
  Plot_Sketch_Hexagon(0, 59, 1, 5.0, 5.0, nan, 0);
  Plot_Sketch_Weld_Triangle(1.0, 1.0, nan, 0.0, PI / 2.0, 10, 1, 0);
  Plot_Sketch_Weld_Symbol_Double(1.0, 1.0, nan, 0, 1.0, 10, 1, 0);
  Plot_Sketch_Radius_Label(1.0, 1.0, nan, 0, 1.0, 0, 0, 0);
  EXPECT_EQ(Records(), "");
}

// ------------------------------------------------------------ triangles

TEST_F(SketchShapesTest, WeldTriangleSnapsNearUnitSinesAndCosines) {
  // Start 0.0005 rad: cos and sin within 0.001 of 1 and 0 are taken as such,
  // so a leg of 1000 ends on the axes (unsnapped: 999.999875 and 0.5 off).
  Plot_Sketch_Weld_Triangle(0.0, 2000.0, 1000.0, 0.0005, PI / 2.0, 10, 1, 0);
  EXPECT_EQ(Count(" 18 3 0.000000 2000.000000 1000.000000 2000.000000 0.000000 1000.000000 "), 1);
  EXPECT_EQ(Count(" 20  64"), 1);
  EXPECT_EQ(Count_Prefix(" 1 "), 3);
  EXPECT_EQ(Count(" 1  1000.000000 2000.000000 0.000000 1000.000000"), 1);
}

TEST_F(SketchShapesTest, WeldTriangleFillsWhateverTheSlotAndSkipsEdgesWithoutWidth) {
  Plot_Sketch_Weld_Triangle(2.0, 2.0, 1.0, 0.0, PI / 2.0, -1, -1, 0);
  const std::string expected =
      " 30\n 52\n 20  64\n 18 3 2.000000 2.000000 3.000000 2.000000 2.000000 1.000000 \n 31\n 53\n";
  EXPECT_EQ(Records(), expected);
}

TEST_F(SketchShapesTest, FilletWeldQuadrants) {
  struct Case {
    int quadrant;
    const char *polygon; // null: nothing written
  };
  // Apex (2, 2), leg 1; y runs down, so pi/2 points to smaller y.
  const Case cases[] = {
      {0, " 18 3 2.000000 2.000000 3.000000 2.000000 2.000000 1.000000 "},
      {1, " 18 3 2.000000 2.000000 2.000000 1.000000 1.000000 2.000000 "},
      {2, " 18 3 2.000000 2.000000 1.000000 2.000000 2.000000 3.000000 "},
      {3, " 18 3 2.000000 2.000000 2.000000 3.000000 3.000000 2.000000 "},
      {4, nullptr},
      {-1, nullptr},
  };
  for (const Case &c : cases) {
    head_ = Stream_Bytes(oli_).size();
    Plot_Sketch_Fillet_Weld(2.0, 2.0, 1.0, c.quadrant, 10, 1, 0);
    if (!c.polygon) {
      EXPECT_EQ(Records(), "") << c.quadrant;
    } else {
      EXPECT_EQ(Count(c.polygon), 1) << c.quadrant << "\n" << Records();
    }
  }
}

TEST_F(SketchShapesTest, RightTriangleQuadrantsAndTurn) {
  struct Case {
    int quadrant;
    double angle;
    const char *polygon;
  };
  // P0 (5, 5), legs a = 2 along x and b = 1 along y.
  const Case cases[] = {
      {0, 0.0, " 18 3 5.000000 5.000000 3.000000 5.000000 3.000000 6.000000 "},
      {1, 0.0, " 18 3 5.000000 5.000000 7.000000 5.000000 7.000000 6.000000 "},
      {2, 0.0, " 18 3 5.000000 5.000000 7.000000 5.000000 7.000000 4.000000 "},
      {7, 0.0, " 18 3 5.000000 5.000000 3.000000 5.000000 3.000000 4.000000 "},
      {1, 2.0 * PI, " 18 3 5.000000 5.000000 7.000000 5.000000 7.000000 6.000000 "},
      // A quarter turn: (dx, dy) becomes (dy, -dx).
      {1, PI / 2.0, " 18 3 5.000000 5.000000 5.000000 3.000000 6.000000 3.000000 "},
      {1, PI, " 18 3 5.000000 5.000000 3.000000 5.000000 3.000000 4.000000 "},
  };
  for (const Case &c : cases) {
    head_ = Stream_Bytes(oli_).size();
    Plot_Sketch_Right_Triangle(c.quadrant, 10, 0, 5.0, 5.0, 2.0, 1.0, c.angle);
    EXPECT_EQ(Count(c.polygon), 1) << c.quadrant << " " << c.angle << "\n" << Records();
    EXPECT_EQ(Count(" 20  64"), 1);
    EXPECT_EQ(Count(" 4 1"), 3);
    EXPECT_EQ(Count_Prefix(" 1 "), 3);
  }
}

// ------------------------------------------------ weld symbol and labels

TEST_F(SketchShapesTest, WeldSymbolReferenceLineGrowsForTwoDigitThroats) {
  // Size 1: u = 0.1; the line runs from x + u and ends at x + 7u for a
  // throat of 10, at x + 6u for 9.
  Plot_Sketch_Weld_Symbol_Single(1.0, 2.0, 10.0, 0, 1.0, 10, 1, 0);
  EXPECT_EQ(Count(" 1  1.100000 1.900000 1.700000 1.900000"), 1);
  EXPECT_EQ(Count(" 9 1.100000 1.900000 1.100000 1.900000 225 " + Open_Text + "a10" + Close_Text),
            1);
  std::string ten = Records();

  head_ = Stream_Bytes(oli_).size();
  Plot_Sketch_Weld_Symbol_Single(1.0, 2.0, 9.0, 0, 1.0, 10, 1, 0);
  EXPECT_EQ(Count(" 1  1.100000 1.900000 1.600000 1.900000"), 1);
  // The triangle stands on the end of the line, 2u long and 2u high.
  EXPECT_EQ(Count(" 18 3 1.600000 1.900000 1.400000 1.700000 1.400000 1.900000 "), 1);
  std::string nine = Records();

  Expect_Golden(ten + nine, "stahl_ec3/sketch/weld_symbol_throat.oli");
}

TEST_F(SketchShapesTest, WeldSymbolPlacementByDirectionAndMode) {
  struct Case {
    int direction, mode;
    const char *leader, *reference;
    int alignment;
  };
  // (5, 5), size 2: u = 0.2, throat 5.
  const Case cases[] = {
      {0, 1, "5.200000 4.800000", "5.200000 4.800000 6.200000 4.800000", 225},
      {0, 2, "5.200000 4.600000", "5.200000 4.600000 6.200000 4.600000", 225},
      {1, 1, "4.800000 4.800000", "4.800000 4.800000 3.800000 4.800000", 228},
      {1, 2, "4.800000 4.600000", "4.800000 4.600000 3.800000 4.600000", 228},
      {2, 1, "4.800000 5.400000", "4.800000 5.400000 3.800000 5.400000", 228},
      {2, 2, "4.800000 5.600000", "4.800000 5.600000 3.800000 5.600000", 228},
      {3, 1, "5.200000 5.400000", "5.200000 5.400000 6.200000 5.400000", 225},
      {3, 2, "5.200000 5.600000", "5.200000 5.600000 6.200000 5.600000", 225},
  };
  for (const Case &c : cases) {
    head_ = Stream_Bytes(oli_).size();
    Plot_Sketch_Weld_Symbol(5.0, 5.0, 5.0, c.direction, 2.0, 10, 1, 0, c.mode);
    std::string where = std::to_string(c.direction) + "/" + std::to_string(c.mode);
    EXPECT_EQ(Count(std::string(" 1  5.000000 5.000000 ") + c.leader), 1) << where;
    EXPECT_EQ(Count(std::string(" 1  ") + c.reference), 1) << where;
    std::string label = std::string(" 9 ") + c.leader + " " + c.leader + " " +
                        std::to_string(c.alignment) + " " + Open_Text + "a5" + Close_Text;
    EXPECT_EQ(Count(label), 1) << where << "\n" << Records();
    EXPECT_EQ(Count_Prefix(" 18 3 "), c.mode) << where;
    EXPECT_EQ(Count(" 38 0   0"), 1) << where;
  }
}

TEST_F(SketchShapesTest, WeldSymbolWithoutWidthWritesGroupDashAndLabelOnly) {
  Plot_Sketch_Weld_Symbol_Single(1.0, 2.0, 10.0, 0, 1.0, 10, -1, 0);
  const std::string expected = " 30\n 52\n 38 0   0\n50 0 0 0\n 9 1.100000 1.900000 1.100000 "
                               "1.900000 225 " +
                               Open_Text + "a10" + Close_Text + "\n 31\n 53\n";
  EXPECT_EQ(Records(), expected);
}

TEST_F(SketchShapesTest, DoubleWeldSymbolWithoutFillWritesTwoClosedOutlines) {
  Plot_Sketch_Weld_Symbol_Double(1.0, 2.0, 5.0, 0, 1.0, -1, 1, 0);
  EXPECT_EQ(Count_Prefix(" 20 "), 0);
  EXPECT_EQ(Count_Prefix(" 18 "), 0);
  // Leader and reference line, then two closed three-point outlines about
  // the line's end (1.6, 1.8): the upper and the mirrored lower half.
  EXPECT_EQ(Count_Prefix(" 1 "), 2 + 3 + 3);
  EXPECT_EQ(Count(" 1  1.600000 1.800000 1.400000 1.600000"), 2);
  EXPECT_EQ(Count(" 1  1.400000 1.600000 1.400000 1.800000"), 1);
  EXPECT_EQ(Count(" 1  1.400000 1.600000 1.400000 2.000000"), 1);
  EXPECT_EQ(Count(" 1  1.600000 1.800000 1.400000 2.000000"), 1);
}

TEST_F(SketchShapesTest, RadiusLabelPlacementByDirection) {
  struct Case {
    int direction;
    const char *at; // null: no label
    int alignment;
  };
  // (5, 5), size 2: u = 0.2.
  const Case cases[] = {
      {0, "5.200000 4.800000", 225},
      {1, "4.800000 4.800000", 228},
      {2, "4.800000 5.400000", 228},
      {3, "5.200000 5.400000", 225},
      {5, nullptr, 0},
  };
  for (const Case &c : cases) {
    head_ = Stream_Bytes(oli_).size();
    Plot_Sketch_Radius_Label(5.0, 5.0, 12.4, c.direction, 2.0, 3, 3, 4);
    if (!c.at) {
      EXPECT_EQ(Records(), " 30\n 52\n 38 0   0\n 31\n 53\n");
      continue;
    }
    std::string label = std::string(" 9 ") + c.at + " " + c.at + " " + std::to_string(c.alignment) +
                        " " + Open_Text + "r12" + Close_Text;
    EXPECT_EQ(Count(label), 1) << c.direction << "\n" << Records();
    EXPECT_EQ(Count_Prefix(" 1 "), 0);
    // In the line colour, whatever slot is given.
    EXPECT_EQ(Count("50 0 0 0"), 1);
  }
}

// ---------------------------------------------------------- rotations

TEST(SketchRotation, NoTurnNearZeroAndFullTurnLeavesPointsUntouched) {
  // cx + (px - cx) is not px in doubles: untouched means bit for bit.
  for (double angle : {0.0, 0.0009, -0.0009, 2.0 * PI, 2.0 * PI - 0.0009}) {
    double x[2] = {0.1, 0.3};
    double y[2] = {0.2, 0.7};
    Rotate_Points_About(0.7, 0.9, x, y, 2, angle);
    EXPECT_EQ(x[0], 0.1) << angle;
    EXPECT_EQ(y[0], 0.2) << angle;
    EXPECT_EQ(x[1], 0.3) << angle;
    EXPECT_EQ(y[1], 0.7) << angle;
  }
}

TEST(SketchRotation, TurnsByTheRule) {
  struct Case {
    double angle;
    double x, y; // the point (4, 3) turned about (1, 2): dx = 3, dy = 1
  };
  const double s30 = 0.5, c30 = std::sqrt(3.0) / 2.0;
  const Case cases[] = {
      {PI / 2.0, 1.0 + 1.0, 2.0 - 3.0},
      {PI, 1.0 - 3.0, 2.0 - 1.0},
      {3.0 * PI / 2.0, 1.0 - 1.0, 2.0 + 3.0},
      {PI / 6.0, 1.0 + 3.0 * c30 + 1.0 * s30, 2.0 + 1.0 * c30 - 3.0 * s30},
      {-PI / 6.0, 1.0 + 3.0 * c30 - 1.0 * s30, 2.0 + 1.0 * c30 + 3.0 * s30},
  };
  for (const Case &c : cases) {
    double x = 4.0, y = 3.0;
    Rotate_Points_About(1.0, 2.0, &x, &y, 1, c.angle);
    EXPECT_NEAR(x, c.x, 1e-12) << c.angle;
    EXPECT_NEAR(y, c.y, 1e-12) << c.angle;
  }
}

TEST(SketchRotation, NearQuarterTurnsUseTheExactAngle) {
  for (double quarter : {PI / 2.0, PI, 3.0 * PI / 2.0}) {
    double ex = 4.0, ey = 3.0;
    Rotate_Points_About(1.0, 2.0, &ex, &ey, 1, quarter);
    for (double off : {-0.0009, 0.0009}) {
      double x = 4.0, y = 3.0;
      Rotate_Points_About(1.0, 2.0, &x, &y, 1, quarter + off);
      EXPECT_EQ(x, ex) << quarter + off;
      EXPECT_EQ(y, ey) << quarter + off;
    }
    // Beyond the snap the turn is the angle's own.
    double x = 4.0, y = 3.0;
    Rotate_Points_About(1.0, 2.0, &x, &y, 1, quarter + 0.002);
    EXPECT_GT(std::fabs(x - ex) + std::fabs(y - ey), 0.005) << quarter;
  }
}

// Quarter turns give exact coordinates: std::cos(pi/2) is 6.1e-17, which
// would leave (0, 100) turned by pi/2 at (100, 6.1e-15). The point (4, 3)
// turns about (1, 2) (dx = 3, dy = 1), the point (0, 100) about (0, 0).
TEST(SketchRotation, QuarterTurnsAreExact) {
  const struct {
    double angle;
    double x1, y1, x2, y2;
  } cases[] = {
      {0.0, 4.0, 3.0, 0.0, 100.0},                // no turn
      {PI / 2.0, 2.0, -1.0, 100.0, 0.0},          // a quarter
      {PI, -2.0, 1.0, 0.0, -100.0},               // a half
      {3.0 * PI / 2.0, 0.0, 5.0, -100.0, 0.0},    // three quarters
      {-PI / 2.0, 0.0, 5.0, -100.0, 0.0},         // a quarter back
      {PI / 2.0 + 0.0005, 2.0, -1.0, 100.0, 0.0}, // within the snap
  };
  for (const auto &c : cases) {
    double x = 4.0, y = 3.0, px = 0.0, py = 100.0;
    Rotate_Points_About(1.0, 2.0, &x, &y, 1, c.angle);
    Rotate_Point_About(&px, &py, 0.0, 0.0, c.angle);
    EXPECT_EQ(x, c.x1) << c.angle;
    EXPECT_EQ(y, c.y1) << c.angle;
    EXPECT_EQ(px, c.x2) << c.angle;
    EXPECT_EQ(py, c.y2) << c.angle;
    // The four-point form turns by 0 as well: still exact.
    double fx[4] = {4.0, 0.0, 4.0, 0.0}, fy[4] = {3.0, 100.0, 3.0, 100.0};
    Rotate_Four_Points_About(fx, fy, 1.0, 2.0, c.angle);
    EXPECT_EQ(fx[0], c.x1) << c.angle;
    EXPECT_EQ(fy[0], c.y1) << c.angle;
  }
  // A general angle turns by its own sine and cosine.
  const double angle = 0.3;
  double x = 4.0, y = 3.0;
  Rotate_Points_About(1.0, 2.0, &x, &y, 1, angle);
  EXPECT_EQ(x, 1.0 + 3.0 * std::cos(angle) + 1.0 * std::sin(angle));
  EXPECT_EQ(y, 2.0 + 1.0 * std::cos(angle) - 3.0 * std::sin(angle));
}

TEST(SketchRotation, FixedCountFormsAgreeWithTheGeneralOne) {
  for (double angle : {0.3, PI / 2.0, PI, 3.0 * PI / 2.0, 5.0, PI / 2.0 + 0.0005}) {
    double gx[6] = {1.0, 2.0, -3.0, 4.5, 0.0, 7.0};
    double gy[6] = {0.5, -1.0, 2.0, 3.0, 9.0, -2.5};
    double fx[6], fy[6], sx[6], sy[6];
    for (int i = 0; i < 6; i++) {
      fx[i] = sx[i] = gx[i];
      fy[i] = sy[i] = gy[i];
    }
    double px = gx[0], py = gy[0];
    Rotate_Points_About(0.5, 1.5, gx, gy, 6, angle);
    Rotate_Four_Points_About(fx, fy, 0.5, 1.5, angle);
    Rotate_Six_Points_About(sx, sy, 0.5, 1.5, angle);
    Rotate_Point_About(&px, &py, 0.5, 1.5, angle);
    EXPECT_NEAR(px, gx[0], 1e-12);
    EXPECT_NEAR(py, gy[0], 1e-12);
    for (int i = 0; i < 6; i++) {
      EXPECT_NEAR(sx[i], gx[i], 1e-12) << angle << " " << i;
      EXPECT_NEAR(sy[i], gy[i], 1e-12) << angle << " " << i;
      if (i < 4) {
        EXPECT_NEAR(fx[i], gx[i], 1e-12) << angle << " " << i;
        EXPECT_NEAR(fy[i], gy[i], 1e-12) << angle << " " << i;
      }
    }
    // The four-point form leaves the points beyond its count alone.
    EXPECT_EQ(fx[4], 0.0);
    EXPECT_EQ(fy[5], -2.5);
  }
}

// ---------------------------------------------------------- arc points

TEST(SketchArcPoints, InnerPointsOfAQuarterArc) {
  const double s = std::sin(PI / 8.0), c = std::cos(PI / 8.0), h = std::sqrt(0.5);
  double x[3], y[3];
  Calc_Three_Arc_Points(x, y, 0, 0.0, 0.0, 1.0, 1.0, 1);
  EXPECT_NEAR(x[0], s, 1e-15);
  EXPECT_NEAR(y[0], -c, 1e-15);
  EXPECT_NEAR(x[1], h, 1e-15);
  EXPECT_NEAR(y[1], -h, 1e-15);
  EXPECT_NEAR(x[2], c, 1e-15);
  EXPECT_NEAR(y[2], -s, 1e-15);

  Calc_Three_Arc_Points(x, y, 0, 0.0, 0.0, 1.0, 1.0, -1);
  EXPECT_NEAR(x[0], c, 1e-15);
  EXPECT_NEAR(y[0], -s, 1e-15);
  EXPECT_NEAR(x[1], h, 1e-15);
  EXPECT_NEAR(x[2], s, 1e-15);
  EXPECT_NEAR(y[2], -c, 1e-15);
}

TEST(SketchArcPoints, SecondQuarterOfAnEllipseAndMirror) {
  const double s = std::sin(PI / 8.0), c = std::cos(PI / 8.0), h = std::sqrt(0.5);
  double x[3], y[3];
  // k = 4: t = 112.5, 135, 157.5 degrees about (10, 20) with radii 2 and 3.
  Calc_Three_Arc_Points(x, y, 4, 10.0, 20.0, 2.0, 3.0, 0);
  EXPECT_NEAR(x[0], 10.0 + 2.0 * c, 1e-12);
  EXPECT_NEAR(y[0], 20.0 + 3.0 * s, 1e-12);
  EXPECT_NEAR(x[1], 10.0 + 2.0 * h, 1e-12);
  EXPECT_NEAR(y[1], 20.0 + 3.0 * h, 1e-12);
  EXPECT_NEAR(x[2], 10.0 + 2.0 * s, 1e-12);
  EXPECT_NEAR(y[2], 20.0 + 3.0 * c, 1e-12);
  // A negative rx mirrors the arc about the vertical through the centre.
  Calc_Three_Arc_Points(x, y, 4, 10.0, 20.0, -2.0, 3.0, 0);
  EXPECT_NEAR(x[0], 10.0 - 2.0 * c, 1e-12);
  EXPECT_NEAR(y[0], 20.0 + 3.0 * s, 1e-12);
}

} // namespace
