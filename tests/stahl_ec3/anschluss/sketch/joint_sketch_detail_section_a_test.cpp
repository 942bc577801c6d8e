// The detail section at the connection face of a welded side.

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

const double Root_2 = 1.4142135623730951;

struct Box {
  double x1, y1, x2, y2;
};

// Bounding boxes of the polygon records (" 18 n x y ...") with n corners
// (any n for 0).
std::vector<Box> Quads(const std::vector<std::string> &lines, int corners = 4) {
  std::vector<Box> boxes;
  for (const std::string &line : lines) {
    std::istringstream in(line);
    int code = 0, n = 0;
    if (!(in >> code >> n) || code != 18 || (corners && n != corners)) continue;
    Box b = {1e30, 1e30, -1e30, -1e30};
    for (int k = 0; k < n; ++k) {
      double x, y;
      in >> x >> y;
      b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
      b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
    }
    boxes.push_back(b);
  }
  return boxes;
}

int Count_Box(const std::vector<Box> &boxes, const Box &e, double tol = 1e-3) {
  int n = 0;
  for (const Box &b : boxes)
    n += std::fabs(b.x1 - e.x1) < tol && std::fabs(b.y1 - e.y1) < tol &&
         std::fabs(b.x2 - e.x2) < tol && std::fabs(b.y2 - e.y2) < tol;
  return n;
}

class DetailSectionATest : public JointSketchTest {
protected:
  // Draws side 0 of the model into the fixture's block (no document).
  std::vector<Box> Draw_Into_Block(double c = 10.0, int index = 0) {
    Setup_Model_Side(index);
    EXPECT_DOUBLE_EQ(Draw_Detail_Section_A(3, 5, &model->Geometry, c, index, nullptr), 0.0);
    Expect_Closed_Finite_Records(Records());
    return Quads(Record_Lines());
  }
  // Draws with a document; the list written.
  std::string Draw_Listed(double c, int index, double *width) {
    const size_t start = Stream_Bytes(graphic_).size();
    *width = Draw_Detail_Section_A(3, 5, &model->Geometry, c, index, graphic_);
    return Stream_Bytes(graphic_).substr(start);
  }
};

// welded_153_01: HE300B column, IPE500 beam (t_f 16, t_w 10.2, r 21); flange
// welds a 10 over 130, web weld a 6 over 130; no free column end. The section
// stands at x_c 0, y_t 0 in the open graphic.
TEST_F(DetailSectionATest, WeldedSideDrawsFaceWeldsAsStrips) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  const std::vector<Box> q = Draw_Into_Block();
  const double e = 10 * Root_2, g = 6 * Root_2, inner = 21 + 5.1;
  // Face b_c 300 from y_t - A (A = U = 75) to y_b + U.
  EXPECT_EQ(Count_Box(q, {-150, -75, 150, 575}), 1);
  // Upper flange: outer strip, inner strips under the flange beside the roots.
  EXPECT_EQ(Count_Box(q, {-65, -e, 65, 0}), 1);
  EXPECT_EQ(Count_Box(q, {-65, 16, -inner, 16 + e}), 1);
  EXPECT_EQ(Count_Box(q, {inner, 16, 65, 16 + e}), 1);
  // Lower flange mirrored at y_b 500.
  EXPECT_EQ(Count_Box(q, {-65, 500, 65, 500 + e}), 1);
  EXPECT_EQ(Count_Box(q, {-65, 484 - e, -inner, 484}), 1);
  EXPECT_EQ(Count_Box(q, {inner, 484 - e, 65, 484}), 1);
  // Web: 130 centred on the clear web, middle 16 + 21 + 213 = 250.
  EXPECT_EQ(Count_Box(q, {-5.1 - g, 185, -5.1, 315}), 1);
  EXPECT_EQ(Count_Box(q, {5.1, 185, 5.1 + g, 315}), 1);
}

// A flange weld as thick as the beam's flange draws no strips for it; the
// lengths fall back to the flange widths, limited to the column's 300.
TEST_F(DetailSectionATest, ThroatAtFlangeThicknessDrawsNoStrips) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  Connection_Side &s = model->Geometry.Side[0];
  s.Weld_Flange_Top.a = 16;
  s.Weld_Flange_Bottom.l_w = 0;
  const std::vector<Box> q = Draw_Into_Block();
  const double e = 10 * Root_2;
  for (const Box &b : q) EXPECT_FALSE(b.y2 <= 0.001 && b.y1 < -0.001 && b.x2 - b.x1 < 300);
  EXPECT_EQ(Count_Box(q, {-100, 500, 100, 500 + e}), 1);
}

// A column ending 5 mm above the beam: an outer leg of 6 mm does not fit,
// one of 5 mm does; the face then starts 5 above the beam.
TEST_F(DetailSectionATest, FreeColumnEndLimitsTheOuterUpperStrip) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  Connection_Side &s = model->Geometry.Side[0];
  s.Edge_E1_Column = 5;
  struct Case {
    double leg;
    int strips;
  } cases[] = {{6, 0}, {5, 1}};
  for (const Case &k : cases) {
    s.Weld_Flange_Top.a = k.leg / Root_2;
    const std::vector<Box> q = Draw_Into_Block();
    EXPECT_EQ(Count_Box(q, {-65, -k.leg, 65, 0}), k.strips) << k.leg;
    EXPECT_EQ(Count_Box(q, {-150, -5, 150, 575}), 1) << k.leg;
  }
}

// With a document: heading, reserve, graphic, result W scale + 2 and the
// layout reset after the graphic.
TEST_F(DetailSectionATest, ListedDetailHasHeadingWidthAndResetLayout) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  ASSERT_NO_FATAL_FAILURE(Setup_Model_Side(0));
  double width = 0;
  // W = 300, H = 75 + 500 + 75 at c 10: 300 * 0.1 + 2; reserve 65 + 3.
  const std::string list = Draw_Listed(10.0, 0, &width);
  EXPECT_NEAR(width, 32.0, 1e-9);
  const size_t reserve = list.find("#RESERVE\n68\n");
  const size_t heading = list.find("Details");
  const size_t store = list.find("#STOREY\n1\n");
  const size_t graphic = list.find("#SHOWGRAFIC");
  ASSERT_NE(graphic, std::string::npos);
  EXPECT_TRUE(reserve < heading && heading < store && store < graphic) << list.substr(0, 400);
  EXPECT_NE(list.find("(Schnitt A - A)"), std::string::npos);
  const std::string tail = " -1\n#MARGINS\n1 0 0\n#YPOS\n4 0\n#YPOS\n1 -0.5\n";
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
  Expect_Closed_Finite_Records(list);
}

TEST_F(DetailSectionATest, HeadingNamesTheSection) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  g.Side[1] = g.Side[0];
  g.Sides = SIDES_BOTH;
  double width = 0;
  EXPECT_NE(Draw_Listed(10.0, 1, &width).find("(Schnitt B - B)"), std::string::npos);
  EXPECT_NE(Draw_Listed(10.0, 0, &width).find("(Schnitt A - A)"), std::string::npos);
  g.Sides = SIDES_RIGHT;
  g.Configuration = JOINT_FRAME_CORNER;
  g.Variant = VARIANT_HORIZONTAL;
  EXPECT_NE(Draw_Listed(10.0, 0, &width).find("(Schnitt B-B)"), std::string::npos);
}

// Sides not welded, a welded splice with an intermediate plate, and no
// document without a fixed scale: 0 and nothing written.
TEST_F(DetailSectionATest, OtherSidesWriteNothing) {
  struct Case {
    const char *fixture;
    int application, welded;
    double plate, c;
    bool document;
  } cases[] = {{"flangeangles_153_01.INP", 153, 0, 0, 10, true},
               {"endplate_153_01.INP", 153, 0, 0, 10, true},
               {"sketch_splice_161_01.INP", 161, 1, 1.0, 10, true},
               {"welded_153_01.INP", 153, 1, 0, 0, false}};
  for (const Case &k : cases) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(k.fixture, k.application));
    if (k.welded) model->Geometry.Side[0].Connection_Kind = CONNECTION_WELDED;
    model->Geometry.Intermediate_Plate.t = k.plate;
    const size_t start = Stream_Bytes(graphic_).size();
    EXPECT_DOUBLE_EQ(
        Draw_Detail_Section_A(3, 5, &model->Geometry, k.c, 0, k.document ? graphic_ : nullptr), 0.0)
        << k.fixture;
    EXPECT_EQ(Stream_Bytes(graphic_).size(), start) << k.fixture;
  }
}

// A welded splice without intermediate plate: no face, no welds; the width
// row holds the section's 280 alone.
TEST_F(DetailSectionATest, WeldedSpliceShowsTheSectionOnly) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_splice_161_01.INP", 161));
  model->Geometry.Side[0].Connection_Kind = CONNECTION_WELDED;
  const std::vector<Box> q = Draw_Into_Block();
  for (const Box &b : q) EXPECT_LT(b.x2 - b.x1, 280.001);
  EXPECT_EQ(Count_Box(q, {-150, -75, 150, 575}), 0);
}

} // namespace

namespace {

// A horizontal frame corner whose haunch runs at the beam's angle (δ = 0)
// cannot cut the haunch flange: the haunch and its welds are left out, the
// rest stays finite. At δ = 20° the haunch T reaches y_b + d_v.
TEST_F(DetailSectionATest, HaunchAlongTheBeamIsLeftOut) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP", 153));
  Joint_Geometry_Block &g = model->Geometry;
  g.Configuration = JOINT_FRAME_CORNER;
  g.Variant = VARIANT_HORIZONTAL;
  Connection_Side &s = g.Side[0];
  s.Haunch_Present = 1;
  s.Haunch_Length = 200;
  s.Haunch_Web_Thickness = 10;
  s.Haunch_Flange_Width = 200;
  s.Haunch_Flange_Thickness = 15;
  s.Haunch_Rolled = 1;
  for (double angle : {0.0, 20.0}) {
    s.Haunch_Angle = angle;
    const size_t start = Stream_Bytes(graphic_).size();
    EXPECT_NEAR(Draw_Detail_Section_A(3, 5, &g, 10.0, 0, graphic_), 300 * 0.1 + 2.0, 1e-9);
    const std::string list = Stream_Bytes(graphic_).substr(start);
    Expect_Closed_Finite_Records(list);
    // Column HE300B as the section (h 300 at α_b 0), y_b = 0 + 300; the
    // haunch T (flange 200) ends at y_b + 200, in cm at scale 0.1: 50.
    bool deep = false;
    for (const Box &b : Quads(Woliplot_Lines(list), 0))
      deep = deep || (std::fabs(b.y2 - 50) < 1e-3 && b.x2 - b.x1 > 19.9);
    EXPECT_EQ(deep, angle > 0) << angle;
  }
}

} // namespace
