// The column, its plates at the beam's upper flange and its stiffeners in
// the elevation of the joint sketch. Expected coordinates follow from the
// side's face x_F, upper edge y_O and foot H and the column HE 280 A
// (h 270, t_f 13, t_w 8) of the fixtures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

typedef std::vector<std::pair<double, double>> Points;

int Count_Polygon(const std::vector<Points> &polys, const Points &want) {
  int n = 0;
  for (const Points &p : polys) n += Same_Point_Set(p, want, 1e-3);
  return n;
}

Points Rect(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
}

// A weld triangle with its apex at (x, y) and legs to (x + dx1, y + dy1)
// and (x + dx2, y + dy2).
Points Tri(double x, double y, double dx1, double dy1, double dx2, double dy2) {
  return {{x, y}, {x + dx1, y + dy1}, {x + dx2, y + dy2}};
}

// Lines " 1  x1 y1 x2 y2".
int Count_Line(const std::vector<std::string> &lines, double x1, double y1, double x2, double y2) {
  int n = 0;
  for (const std::string &l : lines) {
    double a, b, c, d;
    if (std::sscanf(l.c_str(), " 1  %lf %lf %lf %lf", &a, &b, &c, &d) != 4 || l[1] != '1' ||
        l[2] != ' ')
      continue;
    n += std::fabs(a - x1) < 1e-3 && std::fabs(b - y1) < 1e-3 && std::fabs(c - x2) < 1e-3 &&
         std::fabs(d - y2) < 1e-3;
  }
  return n;
}

bool Has_Text(const std::string &records, const std::string &text) {
  return records.find("\xAE" + text + "\xAF") != std::string::npos;
}

const double Leg = 4.0 * std::sqrt(2.0); // fillet weld of throat 4

class JointSketchColumnTest : public JointSketchTest {
protected:
  // Column, plates and stiffeners of the side as the pass draws them.
  void Draw() { Draw_Sketch_Column(&side); }
};

TEST_F(JointSketchColumnTest, StiffenedColumnOfEndPlateJoint) {
  Setup_Side("sketch_stiffened_153_01.INP", 153, 0);
  Draw();
  const std::string rec = Records();
  const std::vector<std::string> lines = Record_Lines();
  const std::vector<Points> polys = Record_Polygons(lines);
  Expect_Closed_Finite_Records(rec);
  const double xF = side.x_F, yO = side.y_O, H = side.H;
  const double x0 = xF - 13.0, xe = x0 - 244.0; // inner flange faces, clear web 244

  // The column continues above the beam: the web area from the top.
  EXPECT_EQ(Count_Polygon(polys, Rect(xF, 0.0, xF - 270.0, H)), 1);
  EXPECT_EQ(Count_Polygon(polys, Rect(xF, 0.0, x0, H)), 1);
  EXPECT_EQ(Count_Polygon(polys, Rect(xF - 270.0, 0.0, xe, H)), 1);
  EXPECT_EQ(Count_Line(lines, xF, 0.0, xF, H), 1);
  EXPECT_EQ(side.y_top_c, 0.0);
  EXPECT_DOUBLE_EQ(side.y_col, H - side.y_U);
  EXPECT_TRUE(Has_Text(rec, "HE280A"));

  // Stiffeners t 13 on their lines y_O + 6.5 and 6.5 + 257 below.
  const double y1 = yO + 6.5, y2 = y1 + 257.0;
  EXPECT_GE(Count_Polygon(polys, Rect(x0, y1 - 6.5, xe, y1 + 6.5)), 1);
  EXPECT_EQ(Count_Polygon(polys, Rect(x0, y2 - 6.5, xe, y2 + 6.5)), 1);
  // Fillet welds a 4 at both ends of the lower stiffener, in the corners
  // outside the plate (welded to the far flange too).
  EXPECT_EQ(Count_Polygon(polys, Tri(x0, y2 - 6.5, 0.0, -Leg, -Leg, 0.0)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(x0, y2 + 6.5, -Leg, 0.0, 0.0, Leg)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(xe, y2 - 6.5, Leg, 0.0, 0.0, -Leg)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(xe, y2 + 6.5, 0.0, Leg, Leg, 0.0)), 1);
  // Position dimensions on the line x_0 - (l + 0.6 c): y_O to y_1, y_1 to y_2.
  const double xd = x0 - (244.0 + 0.6 * side.c);
  EXPECT_EQ(Count_Line(lines, xd, yO - 0.1, xd, y1 + 0.1), 1);
  EXPECT_EQ(Count_Line(lines, xd, y1 - 0.1, xd, y2 + 0.1), 1);
}

TEST_F(JointSketchColumnTest, FreeColumnEndAboveTheBeam) {
  Read_Fixture("sketch_stiffened_153_01.INP", 153);
  Connection_Side &cs = model->Geometry.Side[0];
  cs.Edge_E1_Column = 100.0;
  Setup_Model_Side(0);
  Draw();
  // y_c = y_O - e_1' + e_1 - e_o for the end plate.
  const double y_c = side.y_O - 100.0 + cs.Edge_Eo - cs.End_Plate_Overhang_Top;
  EXPECT_DOUBLE_EQ(side.y_top_c, y_c);
  EXPECT_EQ(
      Count_Polygon(Record_Polygons(Record_Lines()), Rect(side.x_F, y_c, side.x_F - 270.0, side.H)),
      1);
}

TEST_F(JointSketchColumnTest, LeftSideIsMirrored) {
  Read_Fixture("sketch_stiffened_153_01.INP", 153);
  Joint_Geometry_Block &g = model->Geometry;
  g.Side[1] = g.Side[0];
  g.Sides = SIDES_BOTH;
  Setup_Model_Side(1);
  ASSERT_LT(side.s, 0.0);
  Draw();
  const std::string rec = Records();
  const std::vector<Points> polys = Record_Polygons(Record_Lines());
  Expect_Closed_Finite_Records(rec);
  const double xF = side.x_F, x0 = xF + 13.0, xe = x0 + 244.0;
  const double y2 = side.y_O + 6.5 + 257.0;
  EXPECT_EQ(Count_Polygon(polys, Rect(xF, 0.0, xF + 270.0, side.H)), 1);
  EXPECT_EQ(Count_Polygon(polys, Rect(x0, y2 - 6.5, xe, y2 + 6.5)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(x0, y2 - 6.5, Leg, 0.0, 0.0, -Leg)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(xe, y2 + 6.5, -Leg, 0.0, 0.0, Leg)), 1);
}

TEST_F(JointSketchColumnTest, ColumnWebPlateOnlyWhereItIsDrawn) {
  Read_Fixture("sketch_stiffened_153_01.INP", 153);
  Column_Part &col = model->Geometry.Column;
  col.Transverse_Stiffeners = 0;
  col.Web_Plate_Weld = 4.0;
  Setup_Model_Side(0);
  side.column_web_plates = 1;
  side.column_web_plate.t = 8.0;
  side.column_web_plate.b = 150.0;
  side.column_web_plate.l = 300.0;
  Draw();
  // Centred in the clear web at the middle of the two force levels.
  const double xm = side.x_F - 13.0 - 122.0;
  const double ym = side.y_O + (2.0 * col.Upper_Stiffener_Line + col.Stiffener_Distance) / 2.0;
  std::vector<Points> polys = Record_Polygons(Record_Lines());
  EXPECT_EQ(Count_Polygon(polys, Rect(xm - 75.0, ym - 150.0, xm + 75.0, ym + 150.0)), 1);
  EXPECT_EQ(Count_Polygon(
                polys, Rect(xm - 75.0 - Leg, ym - 150.0 - Leg, xm + 75.0 + Leg, ym + 150.0 + Leg)),
            1);
  EXPECT_EQ(side.column_web_plate_drawn, 1);
  EXPECT_TRUE(Has_Text(Records(), "a4"));

  // A horizontal frame corner shows neither the plate nor its dimensions
  // and weld symbol.
  model->Geometry.Configuration = JOINT_FRAME_CORNER;
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  Setup_Model_Side(0);
  ASSERT_EQ(Corner_Joint_Horizontal, 1);
  side.column_web_plates = 1;
  side.column_web_plate.t = 8.0;
  side.column_web_plate.b = 150.0;
  side.column_web_plate.l = 300.0;
  side.t_1 = 0.0;
  Draw();
  const std::string rec = Records();
  Expect_Closed_Finite_Records(rec);
  EXPECT_EQ(side.column_web_plate_drawn, 0);
  EXPECT_EQ(rec.find(" 38 "), std::string::npos); // no dimension
  EXPECT_FALSE(Has_Text(rec, "a4"));
}

TEST_F(JointSketchColumnTest, StiffenerSeriesNeedsASpacing) {
  Read_Fixture("sketch_stiffened_153_01.INP", 153);
  Connection_Side &cs = model->Geometry.Side[0];
  cs.Connection_Stiffeners = 1;
  cs.Intermediate_Stiffener_Length = 0.0;
  cs.Intermediate_Stiffener_Thickness = 10.0;
  struct Case {
    double spacing;
    int series;
  } cases[] = {{0.0, 0}, {0.1, 0}, {100.0, 2}};
  for (const Case &k : cases) {
    cs.Intermediate_Stiffener_Distance = k.spacing;
    Setup_Model_Side(0);
    Draw();
    const std::string rec = Records();
    Expect_Closed_Finite_Records(rec);
    const std::vector<Points> polys = Record_Polygons(Record_Lines());
    const double x0 = side.x_F - 13.0, xe = x0 - 244.0, y1 = side.y_O + 6.5;
    int found = 0;
    for (int i = 1; i <= 3; ++i)
      found += Count_Polygon(polys, Rect(x0, y1 + i * 100.0 - 5.0, xe, y1 + i * 100.0 + 5.0));
    EXPECT_EQ(found, k.series) << k.spacing;
  }
  // The spacings are dimensioned on the line x_F - 0.6 h_c.
  const double xd = side.x_F - 0.6 * 270.0, y1 = side.y_O + 6.5;
  EXPECT_EQ(Count_Line(Record_Lines(), xd, y1 + 100.0 - 0.1, xd, y1 + 200.0 + 0.1), 1);
}

// The stiffened joint turned into a vertical frame corner with a diagonal
// stiffener t 10 of type 2 (welds a 4).
void Make_Diagonal_Corner(Joint_Model *m, double angle) {
  Joint_Geometry_Block &g = m->Geometry;
  g.Configuration = JOINT_FRAME_CORNER;
  g.Variant = VARIANT_VERTICAL;
  g.Column.Transverse_Stiffeners = 2;
  g.Column.Diagonal_Stiffeners = 1;
  g.Column.Diagonal_Type = DIAGONAL_TYPE_2;
  g.Column.Diagonal_Stiffener.t = 10.0;
  g.Column.Diagonal_Weld_Flange = 4.0;
  g.Column.Diagonal_Angle = angle;
}

// The diagonal's strip: the 4-point polygon whose corners lie on the lower
// face of the upper and the upper face of the lower stiffener, each face
// given at x_0 by its y and rising with slope tan_a away from x_0.
Points Diagonal_Strip(const std::vector<Points> &polys, double x0, double s, double ya, double yb,
                      double tan_a) {
  for (const Points &p : polys) {
    if (p.size() != 4) continue;
    int upper = 0, lower = 0;
    for (const auto &q : p) {
      const double y_face = tan_a * s * (x0 - q.first);
      upper += std::fabs(q.second - (ya + y_face)) < 1e-6;
      lower += std::fabs(q.second - (yb + y_face)) < 1e-6;
    }
    if (upper == 2 && lower == 2) return p;
  }
  return Points();
}

// Distance of point c from the line through a and b.
double Line_Distance(std::pair<double, double> a, std::pair<double, double> b,
                     std::pair<double, double> c) {
  const double dx = b.first - a.first, dy = b.second - a.second;
  return std::fabs(dx * (c.second - a.second) - dy * (c.first - a.first)) / std::hypot(dx, dy);
}

TEST_F(JointSketchColumnTest, DiagonalStiffenerLabel) {
  struct Case {
    double angle;
    const char *label;
  } cases[] = {{45.4, "45\xF8"}, {45.0 + 4.0 / 9.0, "46\xF8"}};
  for (const Case &k : cases) {
    Read_Fixture("sketch_stiffened_153_01.INP", 153);
    Make_Diagonal_Corner(model, k.angle);
    Setup_Model_Side(0);
    Draw_Sketch_Column_Stiffeners(&side);
    const std::string rec = Records();
    Expect_Closed_Finite_Records(rec);
    EXPECT_TRUE(Has_Text(rec, k.label)) << k.angle;
  }
}

TEST_F(JointSketchColumnTest, DiagonalStiffenerBetweenTheStiffenerFaces) {
  // Type 2 runs from the near end under the upper stiffener to the far end
  // on the lower one; a bolted side's end at the near flange moves by the
  // end plate's thickness across the web. The long edges stand t_dg apart.
  struct Case {
    int kind;
    double slope_deg;
  } cases[] = {{CONNECTION_END_PLATE, 0.0}, {CONNECTION_WELDED, 0.0}, {CONNECTION_END_PLATE, 6.0}};
  for (const Case &k : cases) {
    Read_Fixture("sketch_stiffened_153_01.INP", 153);
    Make_Diagonal_Corner(model, 45.0);
    Connection_Side &cs = model->Geometry.Side[0];
    cs.Connection_Kind = k.kind;
    if (k.slope_deg != 0.0) {
      cs.Beam_Inclined = 1;
      cs.Beam_Angle = k.slope_deg;
      model->Geometry.Column.Stiffeners_Follow_Beam_Slope = 1;
    }
    Setup_Model_Side(0);
    ASSERT_NEAR(side.alpha_b, k.slope_deg * M_PI / 180.0, 1e-9);
    const double t_p = k.kind == CONNECTION_WELDED ? 0.0 : cs.End_Plate.t;
    ASSERT_GT(cs.End_Plate.t, 1.0);
    Draw_Sketch_Column_Stiffeners(&side);
    Expect_Closed_Finite_Records(Records());
    const double x0 = side.x_F - 13.0, xe = x0 - 244.0;
    // The thickness drawn: the compression-level plate's, on a welded side
    // the tension-level plate's.
    const double t = (k.kind == CONNECTION_WELDED && side.t_1 > 0.1) ? side.t_1
                     : side.t_d > 0.1                                ? side.t_d
                                                                     : 13.0;
    const double half = t / 2.0 / std::cos(side.alpha_b), tan_a = std::tan(side.alpha_b);
    const double y1 = side.y_O + model->Geometry.Column.Upper_Stiffener_Line;
    const double y2 = y1 + model->Geometry.Column.Stiffener_Distance;
    const Points p =
        Diagonal_Strip(Record_Polygons(Record_Lines()), x0, 1.0, y1 + half, y2 - half, tan_a);
    ASSERT_EQ(p.size(), 4u) << k.kind << " " << k.slope_deg;
    double x_min = 1e9, x_max = -1e9;
    for (const auto &q : p) x_min = std::fmin(x_min, q.first), x_max = std::fmax(x_max, q.first);
    EXPECT_NEAR(x_max, x0 - t_p, 1e-6);
    EXPECT_NEAR(x_min, xe, 1e-6);
    // Corners 0-1 and 3-2 are the long edges.
    EXPECT_NEAR(Line_Distance(p[0], p[1], p[2]), 10.0, 1e-6);
    EXPECT_NEAR(Line_Distance(p[0], p[1], p[3]), 10.0, 1e-6);
  }
}

TEST_F(JointSketchColumnTest, ColumnNameIsNoFormat) {
  Read_Fixture("sketch_stiffened_153_01.INP", 153);
  Profile_Record &p = model->Geometry.Column.Profile;
  std::memset(p.name, ' ', sizeof p.name);
  std::memcpy(p.name, "%s%n", 4);
  p.name[sizeof p.name - 1] = '\0';
  Setup_Model_Side(0);
  Draw();
  EXPECT_TRUE(Has_Text(Records(), "%s%n"));
  // The horizontal T-joint with a haunch on both flanges writes it aligned.
  Setup_Model_Side(0);
  T_Joint_Horizontal = 1;
  side.horizontal = 1;
  side.haunch_both = 1;
  Draw();
  EXPECT_TRUE(Has_Text(Records(), "%s%n"));
  Expect_Closed_Finite_Records(Records());
  T_Joint_Horizontal = 0;
}

TEST_F(JointSketchColumnTest, WeldedSideWithoutHeadPlate) {
  // HE 300 B column (t_f 19), tension plate t 15 with a_f 6, a_w 4.
  Setup_Side("welded_stiffened_153_01.INP", 153, 0);
  Draw();
  const std::vector<Points> polys = Record_Polygons(Record_Lines());
  Expect_Closed_Finite_Records(Records());
  const double xF = side.x_F, yO = side.y_O, x0 = xF - 19.0, xe = x0 - 262.0;
  const double y1 = yO + model->Geometry.Column.Upper_Stiffener_Line;
  const double y2 = y1 + model->Geometry.Column.Stiffener_Distance;
  const double leg = 6.0 * std::sqrt(2.0);
  // The plate crosses the column at the beam's upper edge up to the far
  // flange's inner face, welded there and under it at the near flange.
  EXPECT_EQ(Count_Polygon(polys, Rect(xF, yO, xe, yO + 15.0)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(xe, yO + 15.0, 0.0, leg, leg, 0.0)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(xe, yO, leg, 0.0, 0.0, -leg)), 1);
  EXPECT_EQ(Count_Polygon(polys, Tri(x0, yO + 15.0, -leg, 0.0, 0.0, leg)), 1);
  // Only the lower stiffener.
  EXPECT_EQ(Count_Polygon(polys, Rect(x0, y1 - 7.5, xe, y1 + 7.5)), 0);
  EXPECT_EQ(Count_Polygon(polys, Rect(x0, y2 - 7.5, xe, y2 + 7.5)), 1);
}

TEST_F(JointSketchColumnTest, NothingWithoutColumn) {
  Setup_Side("sketch_splice_161_01.INP", 161, 0);
  Draw();
  Draw_Sketch_Upper_Flange_Plates(&side);
  Draw_Sketch_Column_Stiffeners(&side);
  EXPECT_EQ(Records(), "");
}

} // namespace
