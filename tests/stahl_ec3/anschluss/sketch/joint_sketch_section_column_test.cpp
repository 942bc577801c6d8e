// The section view of a side: title, column, plates at the column end, the
// intermediate plate and the welds of the beam end in the cut. The view is
// centred on x_c = 1000; expected coordinates follow from the fixtures'
// profiles (IPE 400: b 180, t_w 8.6, t_f 13.5, r 21; IPE 500: b 200,
// t_w 10.2, t_f 16, r 21; HE 300 B column: b 300, t_w 11; HE 280 A: b 280,
// t_w 8, t_f 13, r 24) and their plates and welds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

typedef std::vector<std::pair<double, double>> Points;

const double X_C = 1000.0;
const double R2 = std::sqrt(2.0);

Points Rect(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
}

int Count_Rect(const std::vector<std::string> &lines, double x1, double y1, double x2, double y2) {
  int n = 0;
  for (const Points &p : Record_Polygons(lines)) n += Same_Point_Set(p, Rect(x1, y1, x2, y2), 2e-3);
  return n;
}

int Count_Line(const std::vector<std::string> &lines, double x1, double y1, double x2, double y2) {
  int n = 0;
  for (const std::string &l : lines) {
    double a, b, c, d;
    if (l.compare(0, 4, " 1  ") != 0 ||
        std::sscanf(l.c_str(), " 1  %lf %lf %lf %lf", &a, &b, &c, &d) != 4)
      continue;
    const bool same = std::fabs(a - x1) < 2e-3 && std::fabs(b - y1) < 2e-3 &&
                      std::fabs(c - x2) < 2e-3 && std::fabs(d - y2) < 2e-3;
    const bool turned = std::fabs(a - x2) < 2e-3 && std::fabs(b - y2) < 2e-3 &&
                        std::fabs(c - x1) < 2e-3 && std::fabs(d - y1) < 2e-3;
    n += same || turned;
  }
  return n;
}

// The text records " 9 x y x y alignment «text»" holding the text.
std::vector<std::pair<double, double>> Text_Places(const std::vector<std::string> &lines,
                                                   const std::string &text) {
  std::vector<std::pair<double, double>> out;
  for (const std::string &l : lines) {
    if (l.compare(0, 3, " 9 ") != 0 || l.find("\xAE" + text + "\xAF") == std::string::npos)
      continue;
    double x, y;
    if (std::sscanf(l.c_str(), " 9 %lf %lf", &x, &y) == 2) out.push_back({x, y});
  }
  return out;
}

class JointSketchSectionColumnTest : public JointSketchTest {
protected:
  // The section values of the side, filled as the section pass fills them,
  // with the view centred on X_C.
  void Draw() {
    section = Joint_Sketch_Section();
    section.setup = &side;
    section.index = side.index;
    section.h_k = side.h_ges;
    section.b_fo_k = side.b_fo;
    section.b_fu_k = side.b_fu;
    section.t_fo_k = side.t_fo;
    section.t_fu_k = side.t_fu;
    section.t_w_k = side.t_w;
    const Profile_Record &b = side.side->Beam;
    section.h = b.h, section.b_fo = b.b_fo, section.b_fu = b.b_fu, section.t_w = b.t_w;
    section.t_fo = b.t_fo, section.t_fu = b.t_fu, section.profile_type = b.type;
    section.alpha_b = side.alpha_b, section.cos_b = side.cos_b, section.tan_b = side.tan_b;
    section.alpha_v = side.alpha_v, section.cos_v = side.cos_v, section.tan_v = side.tan_v;
    section.connection_kind = side.connection_kind;
    section.haunch = side.haunch;
    section.y0 = side.y_O;
    section.W_v = frame.View_Width[side.index];
    section.x_c = X_C;
    Draw_Section_Column_Plates(&section);
    rec = Records();
    lines = Record_Lines();
    Expect_Closed_Finite_Records(rec);
  }
  Joint_Sketch_Section section = Joint_Sketch_Section();
  std::string rec;
  std::vector<std::string> lines;
};

// endplate_153_01: IPE 400 on an end plate 20 x 220 x 510 (e_o 90, e_u 20)
// at an HE 300 B column; flange welds a 8, web weld a 5, all 130 long.
TEST_F(JointSketchSectionColumnTest, EndPlateSideColumnAndWelds) {
  Setup_Side("endplate_153_01.INP", 153, 0);
  Draw();
  const double y0 = side.y_O, y_h = y0 + 400.0, H = side.H, c = side.c;

  const auto title = Text_Places(lines, "Schnitt A-A");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_NEAR(title[0].first, X_C, 1e-3);
  EXPECT_NEAR(title[0].second, -0.4 * c, 1e-3);

  // Column face over the full height of the continuing column, outlined.
  EXPECT_EQ(Count_Rect(lines, X_C - 150.0, 0.0, X_C + 150.0, H), 1);
  EXPECT_GE(Count_Line(lines, X_C - 150.0, 0.0, X_C - 150.0, H), 2); // face edge and outline
  EXPECT_EQ(Count_Line(lines, X_C - 150.0, 0.0, X_C + 150.0, 0.0), 0);
  // The column web dashed between the two dash records.
  const size_t dash = rec.find(" 38 2 0.1 0.1 0\n");
  const size_t solid = rec.find(" 38 0   0\n");
  ASSERT_NE(dash, std::string::npos);
  ASSERT_NE(solid, std::string::npos);
  const std::string web = rec.substr(dash, solid - dash);
  EXPECT_EQ(Count_Line(Woliplot_Lines(web), X_C - 5.5, 0.0, X_C - 5.5, H), 1);
  EXPECT_EQ(Count_Line(Woliplot_Lines(web), X_C + 5.5, 0.0, X_C + 5.5, H), 1);

  // Flange welds: height 8 / cos 45° = 8√2, 130 long; the pieces under the
  // top flange and over the bottom flange stop at t_w/2 + r = 25.3.
  const double h = 8.0 * R2;
  EXPECT_GE(Count_Rect(lines, X_C - 65.0, y0 - h, X_C + 65.0, y0), 1);
  EXPECT_GE(Count_Rect(lines, X_C - 65.0, y0 + 13.5, X_C - 25.3, y0 + 13.5 + h), 1);
  EXPECT_GE(Count_Rect(lines, X_C + 25.3, y0 + 13.5, X_C + 65.0, y0 + 13.5 + h), 1);
  EXPECT_GE(Count_Rect(lines, X_C - 65.0, y_h, X_C + 65.0, y_h + h), 1);
  EXPECT_GE(Count_Rect(lines, X_C - 65.0, y_h - 13.5 - h, X_C - 25.3, y_h - 13.5), 1);
  // Web weld 5√2 wide, 130 long, centred on the clear web 34.5 .. 365.5.
  const double w = 5.0 * R2;
  EXPECT_GE(Count_Rect(lines, X_C - 4.3 - w, y0 + 135.0, X_C - 4.3, y0 + 265.0), 1);
  EXPECT_GE(Count_Rect(lines, X_C + 4.3, y0 + 135.0, X_C + 4.3 + w, y0 + 265.0), 1);
}

// An upper projection below the weld's cut height leaves out the weld above
// the flange; the pieces below the flange stay.
TEST_F(JointSketchSectionColumnTest, SmallEndPlateProjectionDropsWeldAboveFlange) {
  Read_Fixture("endplate_153_01.INP", 153);
  Connection_Side &cs = model->Geometry.Side[0];
  cs.End_Plate_Overhang_Top = 10.0; // 8√2 = 11.3 does not fit
  Setup_Model_Side(0);
  Draw();
  const double y0 = side.y_O, h = 8.0 * R2;
  EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y0 - h, X_C + 65.0, y0), 0);
  EXPECT_GE(Count_Rect(lines, X_C - 65.0, y0 + 13.5, X_C - 25.3, y0 + 13.5 + h), 1);
}

// welded_153_01: IPE 500 welded to the HE 300 B face, flange welds a 10,
// web weld a 6.
TEST_F(JointSketchSectionColumnTest, WeldedSide) {
  Read_Fixture("welded_153_01.INP", 153);
  Connection_Side &cs = model->Geometry.Side[0];
  cs.Weld_Flange_Top.l_w = cs.Weld_Flange_Bottom.l_w = 0.0; // default lengths
  Setup_Model_Side(0);
  Draw();
  const double y0 = side.y_O, y_h = y0 + 500.0, H = side.H;
  // A welded side of a continuing column shows the column's top edge.
  EXPECT_EQ(Count_Rect(lines, X_C - 150.0, 0.0, X_C + 150.0, H), 1);
  EXPECT_EQ(Count_Line(lines, X_C - 150.0, 0.0, X_C + 150.0, 0.0), 1);
  // Default flange weld length: the beam's flange width 200 (within b_c).
  const double h = 10.0 * R2, r = 5.1 + 21.0;
  EXPECT_EQ(Count_Rect(lines, X_C - 100.0, y0 - h, X_C + 100.0, y0), 1);
  EXPECT_EQ(Count_Rect(lines, X_C - 100.0, y0 + 16.0, X_C - r, y0 + 16.0 + h), 1);
  EXPECT_EQ(Count_Rect(lines, X_C + r, y0 + 16.0, X_C + 100.0, y0 + 16.0 + h), 1);
  EXPECT_EQ(Count_Rect(lines, X_C - 100.0, y_h, X_C + 100.0, y_h + h), 1);
  EXPECT_EQ(Count_Rect(lines, X_C + r, y_h - 16.0 - h, X_C + 100.0, y_h - 16.0), 1);
  // Web weld 6√2, given length 130 centred on the clear web 37 .. 463.
  const double w = 6.0 * R2;
  EXPECT_EQ(Count_Rect(lines, X_C - 5.1 - w, y0 + 185.0, X_C - 5.1, y0 + 315.0), 1);
  EXPECT_EQ(Count_Rect(lines, X_C + 5.1, y0 + 185.0, X_C + 5.1 + w, y0 + 315.0), 1);
  EXPECT_EQ(rec.find("Schnitt B-B"), std::string::npos);
}

// A free column end closer to the beam than the weld's cut height: the
// column stops e_1' above the beam, the weld above the flange is left out.
TEST_F(JointSketchSectionColumnTest, WeldedSideWithShortColumnEnd) {
  Read_Fixture("welded_153_01.INP", 153);
  model->Geometry.Side[0].Edge_E1_Column = 10.0;
  Setup_Model_Side(0);
  Draw();
  const double y0 = side.y_O, h = 10.0 * R2;
  EXPECT_EQ(Count_Rect(lines, X_C - 150.0, y0 - 10.0, X_C + 150.0, side.H), 1);
  EXPECT_EQ(Count_Line(lines, X_C - 150.0, y0 - 10.0, X_C + 150.0, y0 - 10.0), 1);
  EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y0 - h, X_C + 65.0, y0), 0);
  EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y0 + 16.0, X_C - 26.1, y0 + 16.0 + h), 1);
}

// The weld rule: a throat above 0.1 and at most the flange thickness (16)
// less 0.001.
TEST_F(JointSketchSectionColumnTest, WeldRuleOfTheTopFlange) {
  const struct {
    double a;
    int drawn;
  } cases[] = {{0.1, 0}, {0.15, 1}, {15.998, 1}, {15.9995, 0}, {16.0, 0}};
  for (const auto &k : cases) {
    Read_Fixture("welded_153_01.INP", 153);
    model->Geometry.Side[0].Weld_Flange_Top.a = k.a;
    Setup_Model_Side(0);
    Draw();
    const double y0 = side.y_O, h = k.a * R2;
    EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y0 - h, X_C + 65.0, y0), k.drawn) << k.a;
    EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y0 + 16.0, X_C - 26.1, y0 + 16.0 + h), k.drawn) << k.a;
  }
}

// Only the left view of a two-sided joint is "Schnitt B-B".
TEST_F(JointSketchSectionColumnTest, Titles) {
  Setup_Side("sketch_twosided_153_01.INP", 153, 0);
  Draw();
  EXPECT_EQ(Text_Places(lines, "Schnitt A-A").size(), 1u);
  EXPECT_EQ(Text_Places(lines, "Schnitt B-B").size(), 0u);
  Setup_Model_Side(1);
  Draw();
  EXPECT_EQ(Text_Places(lines, "Schnitt A-A").size(), 0u);
  EXPECT_EQ(Text_Places(lines, "Schnitt B-B").size(), 1u);
  // The left side alone.
  model->Geometry.Sides = SIDES_LEFT;
  Setup_Model_Side(1);
  Draw();
  EXPECT_EQ(Text_Places(lines, "Schnitt A-A").size(), 1u);
  EXPECT_EQ(Text_Places(lines, "Schnitt B-B").size(), 0u);
}

// A welded beam splice without intermediate plate: no title, no column,
// no welds.
TEST_F(JointSketchSectionColumnTest, WeldedSpliceWithoutPlateDrawsNothing) {
  Read_Fixture("sketch_splice_161_01.INP", 161);
  model->Geometry.Side[0].Connection_Kind = CONNECTION_WELDED;
  model->Geometry.Side[1].Connection_Kind = CONNECTION_WELDED;
  Setup_Model_Side(0);
  Draw();
  EXPECT_EQ(Record_Polygons(lines).size(), 0u);
  EXPECT_EQ(rec.find("Schnitt"), std::string::npos);
}

// sketch_diagonal_corner_154_01: HE 280 A welded on a mitre plate
// 12 x 280 x 387.838 (no projection above): no column, the plate with its
// dimensions, web weld a 4.
TEST_F(JointSketchSectionColumnTest, DiagonalCornerShowsPlateNotColumn) {
  Setup_Side("sketch_diagonal_corner_154_01.INP", 154, 0);
  ASSERT_EQ(Corner_Joint_Diagonal, 1);
  Draw();
  const double y0 = side.y_O, c = side.c;
  EXPECT_EQ(rec.find(" 38 2 0.1 0.1 0\n"), std::string::npos); // no column web
  EXPECT_EQ(Count_Rect(lines, X_C - 140.0, y0, X_C + 140.0, y0 + 387.838), 1);
  EXPECT_EQ(Count_Line(lines, X_C - 140.0, y0, X_C - 140.0, y0 + 387.838), 1);
  EXPECT_NE(rec.find(" 4 2\n"), std::string::npos);
  // Height dimension left of the plate, width below it.
  const double xd = X_C - 140.0 - 0.3 * c, yd = y0 + 387.838 + 0.6 * c;
  bool height = false, width = false;
  for (const std::string &l : lines) {
    double a, b, e, d;
    if (std::sscanf(l.c_str(), " 1  %lf %lf %lf %lf", &a, &b, &e, &d) != 4) continue;
    height = height || (std::fabs(a - xd) < 1e-3 && std::fabs(e - xd) < 1e-3);
    width = width || (std::fabs(b - yd) < 1e-3 && std::fabs(d - yd) < 1e-3);
  }
  EXPECT_TRUE(height);
  EXPECT_TRUE(width);
  const double w = 4.0 * R2;
  EXPECT_EQ(Count_Rect(lines, X_C + 4.0, y0 + 37.0 + 33.0, X_C + 4.0 + w, y0 + 37.0 + 163.0), 1);
}

// framecorner_154_01: a head plate of 15 on the column head; it shows only
// when it is bolted to the beam, with b_co = 300.
TEST_F(JointSketchSectionColumnTest, FrameCornerHeadPlateOnlyWhenBoltedToBeam) {
  Setup_Side("framecorner_154_01.INP", 154, 0);
  Draw();
  const double y0 = side.y_O;
  EXPECT_EQ(Count_Rect(lines, X_C - 150.0, y0 - 15.0, X_C + 150.0, y0), 0);
  model->Geometry.Tension_Strap = 1;
  Setup_Model_Side(0);
  Draw();
  EXPECT_EQ(Count_Rect(lines, X_C - 150.0, y0 - 15.0, X_C + 150.0, y0), 1);
  // The column reaches to the head plate's top less the end plate's e_o 20.
  EXPECT_EQ(Count_Rect(lines, X_C - 150.0, y0 + 15.0 - 20.0, X_C + 150.0, side.H), 1);
}

// The end-plate joint as a horizontal frame corner: the column stands under
// the end plate (y_h + 20), the bottom flange weld lies on its face, the
// plate's thickness is dimensioned right of the view; no weld above the
// top flange and no detail.
TEST_F(JointSketchSectionColumnTest, HorizontalCornerEndPlate) {
  Read_Fixture("endplate_153_01.INP", 153);
  model->Geometry.Configuration = JOINT_FRAME_CORNER;
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  Setup_Model_Side(0);
  ASSERT_EQ(Corner_Joint_Horizontal, 1);
  Draw();
  const double y0 = side.y_O, y_e = y0 + 400.0 + 20.0, h = 8.0 * R2;
  EXPECT_EQ(Count_Rect(lines, X_C - 150.0, y_e, X_C + 150.0, side.H), 1);
  EXPECT_EQ(Count_Line(lines, X_C - 150.0, y_e, X_C + 150.0, y_e), 1);
  EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y_e, X_C + 65.0, y_e + h), 1);
  EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y0 - h, X_C + 65.0, y0), 0);
  // W_v 300: the dimension line at x_c + 150 + 0.6 c over y_e - 20 .. y_e.
  const double xd = X_C + 150.0 + 0.6 * side.c;
  int dims = 0;
  for (const std::string &l : lines) {
    double a, b, e, d;
    if (std::sscanf(l.c_str(), " 1  %lf %lf %lf %lf", &a, &b, &e, &d) != 4) continue;
    dims += std::fabs(a - xd) < 1e-3 && std::fabs(e - xd) < 1e-3 &&
            std::fabs(std::min(b, d) - (y_e - 20.0)) < 0.2 && std::fabs(std::max(b, d) - y_e) < 0.2;
  }
  EXPECT_EQ(dims, 1);
  EXPECT_EQ(Record_Polygons(lines).size(), 2u); // the column face and the weld only
}

// Every arrangement writes closed groups of finite numbers, and a
// cover-plate side (no column, no welds, no detail) writes no polygon.
TEST_F(JointSketchSectionColumnTest, ArrangementsWriteFiniteRecords) {
  const struct {
    const char *fixture;
    int application, configuration, variant, index;
  } cases[] = {
      {"endplate_153_01.INP", 153, JOINT_T_JOINT, VARIANT_VERTICAL, 0},
      {"endplate_153_01.INP", 153, JOINT_T_JOINT, VARIANT_HORIZONTAL, 0},
      {"welded_153_01.INP", 153, JOINT_FRAME_CORNER, VARIANT_VERTICAL, 0},
      {"welded_153_01.INP", 153, JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, 0},
      {"framecorner_154_01.INP", 154, -1, 0, 0},
      {"framecorner_left_154_01.INP", 154, -1, 0, 1},
      {"flangeangles_153_01.INP", 153, -1, 0, 0},
      {"sketch_corner_splice_154_01.INP", 154, -1, 0, 0},
      {"sketch_twosided_153_01.INP", 153, JOINT_T_JOINT, VARIANT_VERTICAL, 1},
  };
  for (const auto &k : cases) {
    Read_Fixture(k.fixture, k.application);
    if (k.configuration >= 0) {
      model->Geometry.Configuration = k.configuration;
      model->Geometry.Variant = k.variant;
    }
    Setup_Model_Side(k.index);
    SCOPED_TRACE(k.fixture);
    Draw();
    EXPECT_FALSE(Record_Polygons(lines).empty());
  }
  Setup_Side("sketch_coverplate_165_01.INP", 165, 0);
  Draw();
  EXPECT_TRUE(Record_Polygons(lines).empty());
}

// A diagonal corner whose mitre meets the flanges flat (beam angle and
// connection angle 0): the pieces over the bottom flange (faces at 180°)
// have no bounded height and are left out instead of reaching 10^16 mm;
// the pieces under the top flange (faces at 0) keep the height a.
TEST_F(JointSketchSectionColumnTest, FlatMitreLeavesUnboundedWeldOut) {
  Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
  Connection_Side &cs = model->Geometry.Side[0];
  cs.Weld_Flange_Top.a = 4.0;
  cs.Connection_Angle = 0.0;
  Setup_Model_Side(0);
  Draw();
  double extent = 0.0;
  for (const Points &p : Record_Polygons(lines))
    for (const auto &q : p) extent = std::max({extent, std::fabs(q.first), std::fabs(q.second)});
  EXPECT_LT(extent, 1e4);
  const double y0 = side.y_O;
  EXPECT_EQ(Count_Rect(lines, X_C - 65.0, y0 + 13.0, X_C - 28.0, y0 + 17.0), 1);
}

} // namespace
