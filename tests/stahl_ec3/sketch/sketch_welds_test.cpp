#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "material/weld.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

struct Point {
  double x, y;
};
using Polygon = std::vector<Point>;

const double R2 = 1.4142135623730951;

// The point lists of the polygon records " 18 n x y ...".
std::vector<Polygon> Polygons(const std::string &records) {
  std::vector<Polygon> result;
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line.compare(0, 4, " 18 ") != 0) continue;
    const char *p = line.c_str() + 4;
    int n = 0, used = 0;
    if (sscanf(p, "%d%n", &n, &used) != 1) continue;
    p += used;
    Polygon polygon;
    for (int i = 0; i < n; ++i) {
      Point point;
      if (sscanf(p, "%lf %lf%n", &point.x, &point.y, &used) != 2) break;
      p += used;
      polygon.push_back(point);
    }
    result.push_back(polygon);
  }
  return result;
}

// The lengths shown by the dimension lines: the whole number of the text
// record (code 210) and the raised tenths of the text record that follows.
std::vector<double> Dimension_Values(const std::string &records) {
  std::vector<double> values;
  const std::vector<std::string> lines = Woliplot_Lines(records);
  const std::string open = "\xAE", close = "\xAF";
  for (size_t i = 0; i < lines.size(); ++i) {
    // A dimension's text is followed by the raised text's height, angle and
    // text; a part number is not.
    if (lines[i].compare(0, 4, " 10 ") != 0 || i + 3 >= lines.size()) continue;
    if (lines[i + 1].compare(0, 4, " 13 ") != 0 || lines[i + 3].compare(0, 3, " 3 ") != 0) continue;
    size_t a = lines[i].find(open), b = lines[i].find(close);
    size_t c = lines[i + 3].find(open), d = lines[i + 3].find(close);
    if (a == std::string::npos || b == std::string::npos || c == std::string::npos ||
        d == std::string::npos)
      continue;
    double value = atof(lines[i].substr(a + 1, b - a - 1).c_str());
    const std::string raised = lines[i + 3].substr(c + 1, d - c - 1);
    if (raised != " ") value += atof(raised.c_str()) / 10.0;
    values.push_back(value);
  }
  return values;
}

int Count_Lines(const std::string &records, const std::string &line) {
  int count = 0;
  for (const std::string &l : Woliplot_Lines(records))
    if (l == line) ++count;
  return count;
}

// The texts of the centred text records, in order.
std::vector<std::string> Centred_Texts(const std::string &records) {
  std::vector<std::string> texts;
  for (const std::string &line : Woliplot_Lines(records)) {
    if (line.compare(0, 4, " 10 ") != 0) continue;
    size_t a = line.find('\xAE'), b = line.find('\xAF');
    texts.push_back(line.substr(a + 1, b - a - 1));
  }
  return texts;
}

void Expect_Polygon(const Polygon &actual, const Polygon &expected, const char *what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 2e-6) << what << " point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 2e-6) << what << " point " << i;
  }
}

void Expect_Values(const std::vector<double> &actual, const std::vector<double> &expected,
                   const char *what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what;
}

Weld_Record Weld(int type, double a, double angle, int full = 0, double e = 0.0) {
  Weld_Record weld;
  Init_Weld_Record(&weld);
  weld.type = type;
  weld.a = a;
  weld.opening_angle = angle;
  weld.full_penetration = full;
  weld.e = e;
  return weld;
}

// A block at scale 1 whose y axis runs down the page, with the colour
// records on; Records() holds what the drawing wrote.
class Weld_Sketch_Test : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    Init_Sketch_Colors();
    Open(0.0, 100.0, 100.0, 0.0);
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(oli_).size();
  }
  // Cross-section at (0, 0) with dimension offset 4.
  std::string Section(Weld_Record weld, int side, double t_f, double t_2, int outline = 0) {
    size_t start = Stream_Bytes(oli_).size();
    Plot_Weld_Cross_Section(nullptr, 4.0, 0.0, 0.0, &weld, side, t_f, t_2, outline);
    return Stream_Bytes(oli_).substr(start);
  }
  // Length view at (0, 0), part numbers 1 and 2, dimensions at x -40 and
  // 40 and y -30.
  std::string Length_View(Weld_Record weld, int side, double t_f, double t_1, double t_2) {
    size_t start = Stream_Bytes(oli_).size();
    Plot_Weld_Length_View(nullptr, 4.0, 0.0, 0.0, &weld, side, t_f, t_1, t_2, 1, 2, -40.0, -30.0,
                          40.0, 55.0);
    return Stream_Bytes(oli_).substr(start);
  }
};

// ---- fillet welds ------------------------------------------------------

TEST_F(Weld_Sketch_Test, FilletAtRightAngleFillsBothCornersWithLegsASqrt2) {
  const std::string section = Section(Weld(WELD_FILLET, 5.0, 90.0), 0, 0.0, 10.0);
  const std::vector<Polygon> welds = Polygons(section);
  ASSERT_EQ(welds.size(), 2u);
  const double s = 5.0 * R2;
  Expect_Polygon(welds[0], {{-5.0, -s}, {-5.0 - s, 0.0}, {-5.0, 0.0}}, "first side");
  Expect_Polygon(welds[1], {{5.0, -s}, {5.0 + s, 0.0}, {5.0, 0.0}}, "second side");
  // The first side's fill is the section fill, the second's the weld fill,
  // both green; only the first carries the throat.
  EXPECT_EQ(Count_Lines(section, " 20  34"), 1);
  EXPECT_EQ(Count_Lines(section, " 20  43"), 1);
  EXPECT_EQ(Count_Lines(section, "50 30 150 30"), 2);
  Expect_Values(Dimension_Values(section), {5.0}, "throat");
  // Width class 2 for the drawing, 1 at its end.
  EXPECT_EQ(section.compare(0, 5, " 4 2\n"), 0);
  EXPECT_EQ(section.substr(section.size() - 5), " 4 1\n");

  Expect_Golden(section + Length_View(Weld(WELD_FILLET, 5.0, 90.0), 0, 0.0, 10.0, 10.0),
                "stahl_ec3/sketch/weld_fillet_90_both.oli");
}

TEST_F(Weld_Sketch_Test, SideSelectorChoosesWeldsAndOutlinesTheOtherSide) {
  const double s = 5.0 * R2;
  const Weld_Record weld = Weld(WELD_FILLET, 5.0, 90.0);
  // First side only.
  std::string records = Section(weld, 1, 0.0, 10.0);
  std::vector<Polygon> welds = Polygons(records);
  ASSERT_EQ(welds.size(), 1u);
  EXPECT_NEAR(welds[0][1].x, -5.0 - s, 1e-6);
  EXPECT_EQ(Count_Lines(records, " 20  43"), 0);

  // With the other side as an outline: the right triangle's three edges but
  // no fill of it.
  records = Section(weld, 1, 0.0, 10.0, 1);
  welds = Polygons(records);
  ASSERT_EQ(welds.size(), 1u);
  EXPECT_EQ(Count_Lines(records, " 20  43"), 0);
  EXPECT_EQ(Count_Lines(records, " 1  5.000000 -7.071068 12.071068 0.000000"), 1);
  EXPECT_EQ(Count_Lines(records, " 1  12.071068 0.000000 5.000000 0.000000"), 1);
  EXPECT_EQ(Count_Lines(records, " 1  5.000000 -7.071068 5.000000 0.000000"), 1);

  // Second side only: the right corner, weld fill.
  records = Section(weld, 2, 0.0, 10.0);
  welds = Polygons(records);
  ASSERT_EQ(welds.size(), 1u);
  EXPECT_NEAR(welds[0][1].x, 5.0 + s, 1e-6);
  EXPECT_EQ(Count_Lines(records, " 20  43"), 1);

  // Selectors outside 0 to 2 draw no weld, outline or not.
  EXPECT_EQ(Section(weld, 3, 0.0, 10.0, 1), " 4 2\n 4 1\n");
  EXPECT_EQ(Section(weld, -1, 0.0, 10.0, 1), " 4 2\n 4 1\n");
}

TEST_F(Weld_Sketch_Test, FilletThroatDimensionMeasuresAAtObliqueAngles) {
  // 60 and 120 degrees on one side and both: every throat reads a = 5.
  for (double angle : {60.0, 120.0}) {
    const std::string records = Section(Weld(WELD_FILLET, 5.0, angle), 0, 0.0, 10.0);
    ASSERT_EQ(Polygons(records).size(), 2u) << angle;
    Expect_Values(Dimension_Values(records), {5.0, 5.0}, "throats");
  }
  // At 60 degrees the first weld's face point lies on the plate's face:
  // L = 10 / sin 120, s = 5 / cos 30, P0 = x_0 + s (cos 120, -sin 120).
  const std::vector<Polygon> welds = Polygons(Section(Weld(WELD_FILLET, 5.0, 60.0), 1, 0.0, 10.0));
  ASSERT_EQ(welds.size(), 1u);
  const double L = 10.0 / sin(120.0 * M_PI / 180.0), s = 5.0 / cos(M_PI / 6.0);
  Expect_Polygon(welds[0], {{-L / 2 - s / 2, -s * sin(M_PI / 3)}, {-L / 2 - s, 0.0}, {-L / 2, 0.0}},
                 "60 degrees");
}

TEST_F(Weld_Sketch_Test, FilletPenetrationMovesRootAndAddsItsDimensions) {
  // a 5, e 2 at 90 degrees: root 2 into the joint, legs s - e along the
  // face; the first side shows the throat 5, the effective part
  // (s - e) cos 45 = 3.6 and e = 2; the second side at 90 degrees none.
  const double s = 5.0 * R2;
  std::string records = Section(Weld(WELD_FILLET, 5.0, 90.0, 0, 2.0), 0, 0.0, 10.0);
  const std::vector<Polygon> welds = Polygons(records);
  ASSERT_EQ(welds.size(), 2u);
  Expect_Polygon(welds[0], {{-5.0, -(s - 2.0)}, {-3.0 - s, 0.0}, {-3.0, 0.0}}, "first side");
  Expect_Polygon(welds[1], {{5.0, -(s - 2.0)}, {3.0 + s, 0.0}, {3.0, 0.0}}, "second side");
  Expect_Values(Dimension_Values(records), {5.0, 3.6, 2.0}, "at 90 degrees");

  // At 60 degrees both sides are dimensioned: (s - e) cos 30 = 3.3 on the
  // first side, (s' - e) cos 60 = 4 on the second (s' = 5 / cos 60 = 10).
  records = Section(Weld(WELD_FILLET, 5.0, 60.0, 0, 2.0), 0, 0.0, 10.0);
  Expect_Values(Dimension_Values(records), {5.0, 3.3, 2.0, 5.0, 4.0, 2.0}, "at 60 degrees");

  // A penetration of 0.1 or less is not dimensioned; on a filler plate the
  // penetration is not used.
  Expect_Values(Dimension_Values(Section(Weld(WELD_FILLET, 5.0, 90.0, 0, 0.1), 0, 0.0, 10.0)),
                {5.0}, "e 0.1");
  const std::vector<Polygon> on_filler =
      Polygons(Section(Weld(WELD_FILLET, 5.0, 90.0, 0, 2.0), 0, 2.0, 10.0));
  ASSERT_EQ(on_filler.size(), 2u);
  EXPECT_NEAR(on_filler[0][2].x, -5.0, 1e-6);
}

TEST_F(Weld_Sketch_Test, FillerThickerThanTheLegGetsFilletWeldsAtItsEdges) {
  // a 4 on a 6 mm filler: the leg reaches 4 sqrt 2 = 5.66 up the face, so
  // the welds sit on the filler and its edges, 2a = 8 beyond the plate
  // faces at +-5, are welded to the base plate.
  const double s = 4.0 * R2;
  const Weld_Record weld = Weld(WELD_FILLET, 4.0, 90.0);
  const std::string section = Section(weld, 0, 6.0, 10.0);
  const std::vector<Polygon> welds = Polygons(section);
  ASSERT_EQ(welds.size(), 4u);
  Expect_Polygon(welds[0], {{-5.0, -6.0 - s}, {-5.0 - s, -6.0}, {-5.0, -6.0}}, "first weld");
  Expect_Polygon(welds[1], {{-13.0, -s}, {-13.0 - s, 0.0}, {-13.0, 0.0}}, "first filler weld");
  Expect_Polygon(welds[2], {{5.0, -6.0 - s}, {5.0 + s, -6.0}, {5.0, -6.0}}, "second weld");
  Expect_Polygon(welds[3], {{13.0, -s}, {13.0 + s, 0.0}, {13.0, 0.0}}, "second filler weld");
  // The first weld and its filler weld carry throats, the second side none.
  Expect_Values(Dimension_Values(section), {4.0, 4.0}, "throats");

  // The length view: base plate, second plate standing on the filler, the
  // filler 2a wider on each side; B = max(1.2 s, 1.5 t_1) + 2a = 23.
  const std::string view = Length_View(weld, 0, 6.0, 10.0, 10.0);
  const std::vector<Polygon> plates = Polygons(view);
  ASSERT_EQ(plates.size(), 3u);
  Expect_Polygon(plates[0], {{-28.0, 0.0}, {-28.0, 10.0}, {28.0, 10.0}, {28.0, 0.0}}, "base");
  Expect_Polygon(plates[1], {{-5.0, -6.0}, {5.0, -6.0}, {5.0, -29.0}, {-5.0, -29.0}}, "second");
  Expect_Polygon(plates[2], {{-13.0, 0.0}, {-13.0, -6.0}, {13.0, -6.0}, {13.0, 0.0}}, "filler");
  EXPECT_EQ(Count_Lines(view, "50 128 128 0"), 1); // olive filler
  Expect_Values(Dimension_Values(view), {10.0, 10.0, 6.0}, "t_1, t_2, t_f");
  Expect_Golden(section + view, "stahl_ec3/sketch/weld_fillet_filler.oli");
}

TEST_F(Weld_Sketch_Test, ThinnerFillerIsCoveredByTheWelds) {
  // A 3 mm filler under a = 4: no extra, the welds stay on the base plate
  // and the filler continues the plate's faces.
  const Weld_Record weld = Weld(WELD_FILLET, 4.0, 90.0);
  const std::vector<Polygon> welds = Polygons(Section(weld, 0, 3.0, 10.0));
  ASSERT_EQ(welds.size(), 2u);
  EXPECT_NEAR(welds[0][2].x, -5.0, 1e-6);
  EXPECT_NEAR(welds[0][2].y, 0.0, 1e-6);
  const std::vector<Polygon> plates = Polygons(Length_View(weld, 0, 3.0, 10.0, 10.0));
  ASSERT_EQ(plates.size(), 3u);
  Expect_Polygon(plates[2], {{-5.0, 0.0}, {-5.0, -3.0}, {5.0, -3.0}, {5.0, 0.0}}, "filler");
}

// ---- butt welds in a T-joint -------------------------------------------

struct Partial_Butt_Case {
  double t_2, a;
  double root;  // first side's root x (x_0 + min(a, m))
  double start; // first side's point on the base line
  double face;  // x of the point on the face
};

TEST_F(Weld_Sketch_Test, TwoSidedPartialButtWeldIsLimitedToItsRoom) {
  // m = (L - c) / 2 with the root face c = 3 up to L = 15, else 0.2 L:
  // 8 mm on 20, 4.5 mm on 12, 6 on 15, 6.4 on 16; a larger throat keeps its
  // size but its root stays at that depth.
  const Partial_Butt_Case cases[] = {
      {20.0, 6.0, -4.0, -10.0, -10.0}, {20.0, 10.0, -2.0, -12.0, -10.0},
      {12.0, 4.0, -2.0, -6.0, -6.0},   {12.0, 6.0, -1.5, -7.5, -6.0},
      {15.0, 7.0, -1.5, -8.5, -7.5},   {16.0, 7.0, -1.6, -8.6, -8.0},
  };
  for (const Partial_Butt_Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "t_2 " << c.t_2 << " a " << c.a);
    const std::string records = Section(Weld(WELD_BUTT, c.a, 90.0), 0, 0.0, c.t_2);
    const std::vector<Polygon> welds = Polygons(records);
    ASSERT_EQ(welds.size(), 2u);
    Expect_Polygon(welds[0], {{c.face, -c.a}, {c.start, 0.0}, {c.root, 0.0}}, "first side");
    Expect_Polygon(welds[1], {{-c.face, -c.a}, {-c.start, 0.0}, {-c.root, 0.0}}, "second side");
    // Width dimension of the first weld only (90 degrees).
    Expect_Values(Dimension_Values(records), {c.a}, "width");
  }
  Expect_Golden(Section(Weld(WELD_BUTT, 10.0, 90.0), 0, 0.0, 20.0),
                "stahl_ec3/sketch/weld_butt_partial_20.oli");
}

TEST_F(Weld_Sketch_Test, OneSidedPartialButtWeldHasTheWholeFootprint) {
  // Side 1 on a 20 mm plate: m = L = 20, so a = 10 sits at x_0 + 10.
  const std::vector<Polygon> welds = Polygons(Section(Weld(WELD_BUTT, 10.0, 90.0), 1, 0.0, 20.0));
  ASSERT_EQ(welds.size(), 1u);
  Expect_Polygon(welds[0], {{-10.0, -10.0}, {-10.0, 0.0}, {0.0, 0.0}}, "first side");
}

TEST_F(Weld_Sketch_Test, FullPenetrationButtWeldFillsTheGroove) {
  // Both sides: half the footprint each, root in the middle; one side: the
  // whole footprint. No width dimension for a full-penetration weld.
  std::string records = Section(Weld(WELD_BUTT, 5.0, 90.0, 1), 0, 0.0, 20.0);
  std::vector<Polygon> welds = Polygons(records);
  ASSERT_EQ(welds.size(), 2u);
  Expect_Polygon(welds[0], {{-10.0, -10.0}, {-10.0, 0.0}, {0.0, 0.0}}, "first of two");
  Expect_Polygon(welds[1], {{10.0, -10.0}, {10.0, 0.0}, {0.0, 0.0}}, "second of two");
  EXPECT_TRUE(Dimension_Values(records).empty());

  welds = Polygons(Section(Weld(WELD_BUTT, 5.0, 90.0, 1), 1, 0.0, 20.0));
  ASSERT_EQ(welds.size(), 1u);
  Expect_Polygon(welds[0], {{-10.0, -20.0}, {-10.0, 0.0}, {10.0, 0.0}}, "one side");
  welds = Polygons(Section(Weld(WELD_BUTT, 5.0, 90.0, 1), 2, 0.0, 20.0));
  ASSERT_EQ(welds.size(), 1u);
  Expect_Polygon(welds[0], {{10.0, -20.0}, {10.0, 0.0}, {-10.0, 0.0}}, "other side");
}

// ---- square butt welds -------------------------------------------------

TEST_F(Weld_Sketch_Test, SquareButtWeldDrawsBothPlatesOneAndAHalfTimesTheThicker) {
  // Plates of 10 and 20 mm: both 30 mm long, each dimensioned at its side.
  const Weld_Record weld = Weld(WELD_BUTT, 5.0, 0.0, 1);
  const std::string view = Length_View(weld, 0, 0.0, 10.0, 20.0);
  const std::vector<Polygon> plates = Polygons(view);
  ASSERT_EQ(plates.size(), 2u);
  Expect_Polygon(plates[0], {{-30.0, 0.0}, {-30.0, 10.0}, {0.0, 10.0}, {0.0, 0.0}}, "part 1");
  Expect_Polygon(plates[1], {{0.0, 0.0}, {0.0, 20.0}, {30.0, 20.0}, {30.0, 0.0}}, "part 2");
  Expect_Values(Dimension_Values(view), {10.0, 20.0}, "thicknesses");
  // The far ends stay open: no line at x = -30 or x = 30.
  EXPECT_EQ(Count_Lines(view, " 1  -30.000000 0.000000 -30.000000 10.000000"), 0);
  EXPECT_EQ(Count_Lines(view, " 1  0.000000 0.000000 0.000000 10.000000"), 1);
  EXPECT_EQ(Count_Lines(view, " 1  0.000000 0.000000 0.000000 20.000000"), 1);
  EXPECT_EQ(Count_Lines(view, "50 30 30 255"), 2); // blue

  // Full penetration in a 20 mm plate from both sides: turned triangles of
  // legs 10 at the upper and the lower face, no width dimension.
  const std::string section = Section(weld, 0, 0.0, 20.0);
  const std::vector<Polygon> welds = Polygons(section);
  ASSERT_EQ(welds.size(), 2u);
  Expect_Polygon(welds[0], {{10.0, 0.0}, {0.0, 0.0}, {0.0, 10.0}}, "upper");
  Expect_Polygon(welds[1], {{10.0, 20.0}, {0.0, 20.0}, {0.0, 10.0}}, "lower");
  EXPECT_TRUE(Dimension_Values(section).empty());
  Expect_Golden(view + section, "stahl_ec3/sketch/weld_square_butt_10_20.oli");
}

TEST_F(Weld_Sketch_Test, SquareButtWeldDepthAndSides) {
  // Partial penetration a = 3 in a 10 mm plate from both sides: legs 3 at
  // each face, each width dimensioned along the joint line.
  std::string records = Section(Weld(WELD_BUTT, 3.0, 0.0), 0, 0.0, 10.0);
  std::vector<Polygon> welds = Polygons(records);
  ASSERT_EQ(welds.size(), 2u);
  Expect_Polygon(welds[0], {{3.0, 0.0}, {0.0, 0.0}, {0.0, 3.0}}, "upper");
  Expect_Polygon(welds[1], {{3.0, 10.0}, {0.0, 10.0}, {0.0, 7.0}}, "lower");
  Expect_Values(Dimension_Values(records), {3.0, 3.0}, "widths");

  // A throat beyond the room t_2 / 2: the first root stays at the middle and
  // the triangle is slanted by a - room; the second is placed by its depth.
  welds = Polygons(Section(Weld(WELD_BUTT, 7.0, 0.0), 0, 0.0, 10.0));
  ASSERT_EQ(welds.size(), 2u);
  Expect_Polygon(welds[0], {{7.0, 0.0}, {0.0, -2.0}, {0.0, 5.0}}, "upper");
  Expect_Polygon(welds[1], {{7.0, 8.0}, {0.0, 10.0}, {0.0, 3.0}}, "lower");

  // One side: the whole thickness is room; side 2 draws the lower weld, the
  // upper only as an outline when asked.
  welds = Polygons(Section(Weld(WELD_BUTT, 4.0, 0.0, 1), 1, 0.0, 10.0));
  ASSERT_EQ(welds.size(), 1u);
  Expect_Polygon(welds[0], {{10.0, 0.0}, {0.0, 0.0}, {0.0, 10.0}}, "one side");
  records = Section(Weld(WELD_BUTT, 3.0, 0.0), 2, 0.0, 10.0, 1);
  welds = Polygons(records);
  ASSERT_EQ(welds.size(), 1u);
  Expect_Polygon(welds[0], {{3.0, 10.0}, {0.0, 10.0}, {0.0, 7.0}}, "side 2");
  EXPECT_EQ(Count_Lines(records, " 1  3.000000 0.000000 0.000000 0.000000"), 1);
  EXPECT_EQ(Count_Lines(records, " 20  34"), 0);
  EXPECT_EQ(Section(Weld(WELD_BUTT, 3.0, 0.0), 4, 0.0, 10.0, 1), " 4 2\n 4 1\n");
}

// ---- length view of a T-joint ------------------------------------------

TEST_F(Weld_Sketch_Test, LengthViewAtObliqueAngleDimensionsThePlateAcrossItsEnd) {
  // 60 degrees, both sides, a 5: the leg on the wider side is
  // a / cos 60 = 10, B = max(12, 15) = 15, D = max(15, 15 cot 60) = 15;
  // the faces lean by cot 120 per unit of height.
  const double L = 10.0 / sin(120.0 * M_PI / 180.0), lean = 15.0 / tan(120.0 * M_PI / 180.0);
  std::string view = Length_View(Weld(WELD_FILLET, 5.0, 60.0), 0, 0.0, 10.0, 10.0);
  std::vector<Polygon> plates = Polygons(view);
  ASSERT_EQ(plates.size(), 2u);
  Expect_Polygon(
      plates[0],
      {{-L / 2 - 15.0, 0.0}, {-L / 2 - 15.0, 10.0}, {L / 2 + 15.0, 10.0}, {L / 2 + 15.0, 0.0}},
      "base");
  Expect_Polygon(plates[1],
                 {{-L / 2, 0.0}, {L / 2, 0.0}, {L / 2 + lean, -15.0}, {-L / 2 + lean, -15.0}},
                 "second");
  // t_2 across the free end reads the thickness, not the footprint 11.5.
  Expect_Values(Dimension_Values(view), {10.0, 10.0}, "t_1, t_2");
  // Each part's number, then its dimension.
  EXPECT_EQ(Centred_Texts(view), (std::vector<std::string>{"1", "10", "2", "10"}));
  Expect_Golden(view, "stahl_ec3/sketch/weld_length_view_60.oli");

  // 120 degrees: the obtuse corner is the other one, still t_2.
  view = Length_View(Weld(WELD_FILLET, 5.0, 120.0), 0, 0.0, 10.0, 10.0);
  Expect_Values(Dimension_Values(view), {10.0, 10.0}, "t_1, t_2 at 120");
  // At 90 degrees t_2 is dimensioned on the line top_dim_y between the
  // faces, drawn right to left so that its text reads upright (the
  // dimension line reaches 0.1 beyond its points).
  view = Length_View(Weld(WELD_FILLET, 5.0, 90.0), 0, 0.0, 10.0, 10.0);
  EXPECT_NE(view.find(" 1  5.100000 -30.000000 -5.100000 -30.000000"), std::string::npos)
      << Show_Bytes(view);
}

TEST_F(Weld_Sketch_Test, LengthViewHeightFollowsTheWeldReach) {
  // B = max(1.2 s, 1.5 t_1): a fillet of a = 10 at 90 degrees reaches
  // 14.14, B = 16.97; a full-penetration butt weld reaches t_2 = 20, B = 24;
  // a partial one a = 6, B = 1.5 t_1 = 15.
  struct {
    Weld_Record weld;
    double height;
  } cases[] = {
      {Weld(WELD_FILLET, 10.0, 90.0), 1.2 * 10.0 * R2},
      {Weld(WELD_BUTT, 6.0, 90.0, 1), 24.0},
      {Weld(WELD_BUTT, 6.0, 90.0), 15.0},
  };
  for (const auto &c : cases) {
    const std::vector<Polygon> plates = Polygons(Length_View(c.weld, 0, 0.0, 10.0, 20.0));
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_NEAR(plates[1][2].y, -c.height, 1e-6);
    EXPECT_NEAR(plates[0][0].x, -10.0 - c.height, 1e-6);
  }
}

// ---- what draws nothing ------------------------------------------------

TEST_F(Weld_Sketch_Test, KindsAndAnglesWithoutAShapeDrawNoWeld) {
  // Slot and plug welds have no shape, not even a filler weld on a thick
  // filler; a fillet weld below 0.001 degrees draws nothing.
  EXPECT_EQ(Section(Weld(WELD_SLOT, 4.0, 90.0), 0, 20.0, 10.0), " 4 2\n 4 1\n");
  EXPECT_EQ(Section(Weld(WELD_PLUG, 4.0, 90.0), 0, 20.0, 10.0), " 4 2\n 4 1\n");
  EXPECT_EQ(Section(Weld(WELD_FILLET, 4.0, 0.0005), 0, 0.0, 10.0), " 4 2\n 4 1\n");
  // Below 0.1 degrees the length view draws only the square butt joint.
  EXPECT_EQ(Length_View(Weld(WELD_FILLET, 4.0, 0.05), 0, 0.0, 10.0, 10.0), " 4 2\n 4 1\n");
  EXPECT_EQ(Polygons(Length_View(Weld(WELD_BUTT, 4.0, 0.05), 0, 0.0, 10.0, 10.0)).size(), 2u);
  // The plates of a slot weld in a T-joint are still drawn.
  EXPECT_EQ(Polygons(Length_View(Weld(WELD_SLOT, 4.0, 90.0), 0, 0.0, 10.0, 10.0)).size(), 2u);
  // No record at all from a shape of another kind.
  head_ = Stream_Bytes(oli_).size();
  Plot_Weld_Shape(1, WELD_SLOT, 0, 4.0, 0.0, 0.0, 5.0, 5.0, 5.0, 0.0, 0.0, 0, 1, 0);
  Plot_Weld_Shape(0, 7, 0, 4.0, 0.0, 0.0, 5.0, 5.0, 5.0, 0.0, 0.0, 0, 1, 0);
  EXPECT_EQ(Records(), "");
}

TEST_F(Weld_Sketch_Test, DegenerateAnglesCollapseInsteadOfWritingInfinities) {
  // At 180 degrees sin(pi - alpha) is 0 and cos(alpha / 2) is 6e-17: the
  // quotients count as 0, so no huge, infinite or undefined coordinate.
  for (int type : {WELD_FILLET, WELD_BUTT}) {
    for (int full : {0, 1}) {
      for (int side : {0, 1, 2}) {
        Weld_Record weld = Weld(type, 5.0, 180.0, full, 1.0);
        Section(weld, side, 3.0, 10.0, 1);
        Length_View(weld, side, 3.0, 10.0, 10.0);
      }
    }
  }
  const std::string records = Records();
  EXPECT_EQ(records.find("nan"), std::string::npos);
  EXPECT_EQ(records.find("inf"), std::string::npos);
  for (const Polygon &polygon : Polygons(records))
    for (const Point &p : polygon) {
      EXPECT_LT(std::fabs(p.x), 1000.0);
      EXPECT_LT(std::fabs(p.y), 1000.0);
    }
}

// ---- the triangle itself -----------------------------------------------

TEST_F(Weld_Sketch_Test, WeldShapeFillsOutlinesAndDimensions) {
  // Left fillet triangle, legs 10: the throat point defaults to the middle
  // of the face, 10 / sqrt 2 = 7.1 from the root.
  Plot_Weld_Shape(1, WELD_FILLET, 0, 4.0, 20.0, 30.0, 10.0, 10.0, 10.0, 0.0, 0.0, 0, 1, 0);
  std::string records = Records();
  EXPECT_EQ(records.compare(0, 8, " 30\n 52\n"), 0);
  EXPECT_EQ(records.substr(records.size() - 8), " 31\n 53\n");
  Expect_Polygon(Polygons(records)[0], {{20.0, 20.0}, {10.0, 30.0}, {20.0, 30.0}}, "left");
  Expect_Values(Dimension_Values(records), {7.1}, "mid-face throat");

  // Outline only: the same edges, no fill and no colour but the line colour.
  head_ = Stream_Bytes(oli_).size();
  Plot_Weld_Shape(0, WELD_FILLET, 0, 4.0, 20.0, 30.0, 10.0, 10.0, 10.0, 0.0, 0.0, 0, 0, 1);
  records = Records();
  EXPECT_EQ(records, " 30\n 52\n50 0 0 0\n"
                     " 1  20.000000 20.000000 30.000000 30.000000\n"
                     " 1  30.000000 30.000000 20.000000 30.000000\n"
                     " 1  20.000000 20.000000 20.000000 30.000000\n"
                     " 31\n 53\n");

  // A turned butt triangle: its width dimension along the joint line; a
  // set no_width_dimension leaves it out; turned means nothing to a fillet.
  head_ = Stream_Bytes(oli_).size();
  Plot_Weld_Shape(1, WELD_BUTT, 0, 4.0, 0.0, 6.0, 6.0, 6.0, 0.0, 0.0, 0.0, 1, 1, 0);
  records = Records();
  Expect_Polygon(Polygons(records)[0], {{6.0, 0.0}, {0.0, 0.0}, {0.0, 6.0}}, "turned");
  Expect_Values(Dimension_Values(records), {6.0}, "turned width");
  EXPECT_NE(records.find(" 1  -2.000000 6."), std::string::npos) << Show_Bytes(records);
  head_ = Stream_Bytes(oli_).size();
  Plot_Weld_Shape(1, WELD_BUTT, 1, 4.0, 0.0, 6.0, 6.0, 6.0, 0.0, 0.0, 0.0, 1, 1, 0);
  EXPECT_TRUE(Dimension_Values(Records()).empty());
  head_ = Stream_Bytes(oli_).size();
  Plot_Weld_Shape(1, WELD_FILLET, 0, 4.0, 0.0, 6.0, 6.0, 6.0, 6.0, 0.0, 0.0, 1, 0, 0);
  Expect_Polygon(Polygons(Records())[0], {{0.0, 0.0}, {-6.0, 6.0}, {0.0, 6.0}}, "fillet unturned");
}

} // namespace
