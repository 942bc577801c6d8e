// The section pass of the joint sketch: the per-side values of the views,
// the cross-sections of a cover-plate splice, the cut profile of a diagonal
// frame corner that the pass replaces and restores, and the closing with
// the detail row of a cover-plate splice.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"
#include "zeklib/zekgeom.h"

namespace {

const double Degree = 3.14159265358979323846 / 180.0;

// Points of the text record whose framed text is text (" 10 x y ...").
std::vector<std::pair<double, double>> Text_Points(const std::vector<std::string> &lines,
                                                   const std::string &text) {
  std::vector<std::pair<double, double>> at;
  for (const std::string &l : lines) {
    if (l.find("\xAE" + text + "\xAF") == std::string::npos) continue;
    char *end = nullptr;
    std::strtol(l.c_str(), &end, 10);
    const double x = std::strtod(end, &end);
    const double y = std::strtod(end, &end);
    at.push_back({x, y});
  }
  return at;
}

// Dimension lines " 1  x1 y1 x2 y2" on the horizontal y (0.1 beyond both
// measured points).
int Count_Horizontal_Dimension(const std::vector<std::string> &lines, double y, double length) {
  int n = 0;
  for (const std::string &l : lines) {
    double a, b, c, d;
    if (l.compare(0, 4, " 1  ") != 0 ||
        std::sscanf(l.c_str(), " 1  %lf %lf %lf %lf", &a, &b, &c, &d) != 4)
      continue;
    n += std::fabs(b - y) < 1e-3 && std::fabs(d - y) < 1e-3 &&
         std::fabs(std::fabs(c - a) - (length + 0.2)) < 1e-3;
  }
  return n;
}

// The geometry block's bytes.
std::string Geometry_Bytes(const Joint_Model *m) {
  return std::string(reinterpret_cast<const char *>(&m->Geometry), sizeof m->Geometry);
}

class JointSketchSectionPassTest : public JointSketchTest {
protected:
  // The diagonal corner with both sides the same.
  void Read_Two_Sided_Diagonal_Corner() {
    Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
    ASSERT_EQ(model->Geometry.Variant, VARIANT_DIAGONAL);
    model->Geometry.Side[SIDE_LEFT] = model->Geometry.Side[SIDE_RIGHT];
    model->Geometry.Sides = SIDES_BOTH;
  }
};

TEST_F(JointSketchSectionPassTest, SetupPlacesTheViewsBesideTheElevation) {
  Setup_Side("sketch_twosided_153_01.INP", 153, 0);
  Joint_Sketch_Section right;
  Setup_Sketch_Section(&side, &right);
  EXPECT_EQ(right.index, 0);
  EXPECT_EQ(right.setup, &side);
  EXPECT_DOUBLE_EQ(right.x_c, frame.Section_X[0] + frame.View_Width[0] / 2.0);
  EXPECT_DOUBLE_EQ(right.y0, side.y_O);
  EXPECT_DOUBLE_EQ(right.lower_reduction, 0.0);
  // The right beam of the joint is an HE 280 A (h 270, b 280).
  EXPECT_DOUBLE_EQ(right.h, 270.0);
  EXPECT_DOUBLE_EQ(right.b_fo, 280.0);
  EXPECT_DOUBLE_EQ(right.h_k, side.h_ges);
  const Connection_Side &cs = model->Geometry.Side[0];
  ASSERT_EQ(right.row_count[0], cs.Row_Count);
  for (int r = 0; r + 1 < cs.Row_Count; ++r)
    EXPECT_DOUBLE_EQ(right.row_spacing[0][r], cs.Row_Spacing[r]);

  Setup_Model_Side(1);
  Joint_Sketch_Section left;
  Setup_Sketch_Section(&side, &left);
  EXPECT_EQ(left.index, 1);
  // The left view ends at S_l; the left beam is an IPE 300.
  EXPECT_DOUBLE_EQ(left.x_c, frame.Section_X[1] - frame.View_Width[1] / 2.0);
  EXPECT_DOUBLE_EQ(left.h, 300.0);
  EXPECT_DOUBLE_EQ(left.b_fo, 150.0);
}

// The diagonal corner's view starts at e_o + t_d / tan(α + φ), t_d half
// the 12 mm intermediate plate of the welded side.
TEST_F(JointSketchSectionPassTest, DiagonalCornerViewStartsBelowTheMitre) {
  Setup_Side("sketch_diagonal_corner_154_01.INP", 154, 0);
  const Connection_Side &cs = model->Geometry.Side[0];
  const double a = (cs.Beam_Inclined ? cs.Beam_Angle : 0.0) * Degree + cs.Connection_Angle * Degree;
  ASSERT_GT(std::fabs(std::tan(a)), 0.01);
  Joint_Sketch_Section sec;
  Setup_Sketch_Section(&side, &sec);
  EXPECT_NEAR(sec.lower_reduction, 6.0 / std::tan(a), 1e-9);
  EXPECT_NEAR(sec.y0, model->Geometry.Intermediate_Overhang_Top + 6.0 / std::tan(a), 1e-9);
}

// A two-sided diagonal corner: the pass replaces both cut profiles (depth
// and flange thicknesses over cos(90° - α - φ)); every call, whichever
// side it draws and whether it draws details, leaves the model as it was.
TEST_F(JointSketchSectionPassTest, DiagonalCornerCutProfileIsRestoredOnEveryCall) {
  Read_Two_Sided_Diagonal_Corner();
  const std::string before = Geometry_Bytes(model);
  const Connection_Side cs = model->Geometry.Side[0];
  const double a = (cs.Beam_Inclined ? cs.Beam_Angle : 0.0) * Degree + cs.Connection_Angle * Degree;
  ASSERT_GT(std::fabs(std::sin(a)), 0.01);

  Setup_Model_Side(0, 10.0, 2);
  Draw_Sketch_Section_Pass(&frame);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(frame.Cut_Profile_Replaced[i], 1);
    const Profile_Record &k = model->Geometry.Side[i].Connection_Section;
    EXPECT_NEAR(k.h, cs.Beam.h / std::sin(a), 1e-9);
    EXPECT_NEAR(k.t_fo, cs.Beam.t_fo / std::sin(a), 1e-9);
    EXPECT_NEAR(k.t_fu, cs.Beam.t_fu / std::sin(a), 1e-9);
    EXPECT_EQ(k.profile_class, PROFILE_CLASS_PARAMETRIC);
  }
  Expect_Closed_Finite_Records(Records());
  Restore_Joint_Sketch_Cut_Profiles(&frame);
  EXPECT_TRUE(Geometry_Bytes(model) == before);

  for (int selector : {2, 0, 1, 2}) {
    SCOPED_TRACE(selector);
    Restart();
    Reset_Plot_State();
    EXPECT_GT(Draw_Joint_Sketch(model, selector, 10.0, 0, stream, 2, 0), 0.0);
    Reset_Plot_State();
    EXPECT_TRUE(Geometry_Bytes(model) == before);
  }
}

// α + φ = 0: no mitre to cut, the side's view is left out and the cut
// profile stays as it is.
TEST_F(JointSketchSectionPassTest, DiagonalCornerWithoutMitreAngleDrawsNoView) {
  Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
  Connection_Side &cs = model->Geometry.Side[0];
  cs.Connection_Angle = cs.Beam_Inclined ? -cs.Beam_Angle : 0.0;
  const std::string before = Geometry_Bytes(model);
  Setup_Model_Side(0, 10.0, 0);
  Draw_Sketch_Section_Pass(&frame);
  EXPECT_EQ(frame.Cut_Profile_Replaced[0], 0);
  EXPECT_EQ(Records(), "");
  EXPECT_TRUE(Geometry_Bytes(model) == before);
  Joint_Sketch_Section sec;
  Setup_Sketch_Section(&side, &sec);
  EXPECT_DOUBLE_EQ(sec.y0, side.y_O);
  EXPECT_TRUE(std::isfinite(sec.lower_reduction));
}

// Identical halves: one view without label and without the top flange's
// width; the bottom flange's width stands on y = H + s (+ s with web plates).
TEST_F(JointSketchSectionPassTest, IdenticalHalvesGiveOneUnlabelledView) {
  Setup_Side("sketch_coverplate_165_01.INP", 165, 0);
  ASSERT_EQ(Cover_Plate_Splice, 1);
  ASSERT_EQ(Identical_Splice_Halves, 1);
  Joint_Sketch_Section sec;
  Setup_Sketch_Section(&side, &sec);
  Draw_Sketch_Cover_Plate_Sections(&sec);
  const std::string rec = Records();
  Expect_Closed_Finite_Records(rec);
  const std::vector<std::string> lines = Record_Lines();
  EXPECT_TRUE(Text_Points(lines, "Tr\x84ger links").empty());
  EXPECT_TRUE(Text_Points(lines, "Tr\x84ger rechts").empty());
  const Profile_Record &beam = model->Geometry.Side[0].Beam;
  const double s = 0.6 * side.c;
  EXPECT_EQ(Count_Horizontal_Dimension(lines, sec.y0 - s / 2.0, beam.b_fo), 0);
  const double y_u = side.H + s + (model->Geometry.Cover_Web.Present ? s : 0.0);
  if (model->Geometry.Cover_Bottom.Present) {
    EXPECT_EQ(Count_Horizontal_Dimension(lines, y_u, beam.b_fu), 1);
  }
}

// Unequal halves: "Träger links" over the first view, "Träger rechts" over
// the second, W_v + 0.6 c further right, both 0.6 c above the views.
TEST_F(JointSketchSectionPassTest, UnequalHalvesAreLabelled) {
  Setup_Side("sketch_coverplate_unequal_165_01.INP", 165, 0);
  ASSERT_EQ(Cover_Plate_Splice, 1);
  ASSERT_EQ(Identical_Splice_Halves, 0);
  Joint_Sketch_Section sec;
  Setup_Sketch_Section(&side, &sec);
  Draw_Sketch_Cover_Plate_Sections(&sec);
  Expect_Closed_Finite_Records(Records());
  const std::vector<std::string> lines = Record_Lines();
  const auto left = Text_Points(lines, "Tr\x84ger links");
  const auto right = Text_Points(lines, "Tr\x84ger rechts");
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_NEAR(left[0].first, sec.x_c, 1e-6);
  EXPECT_NEAR(right[0].first, sec.x_c + sec.W_v + 0.6 * side.c, 1e-6);
  EXPECT_NEAR(left[0].second, -0.6 * side.c, 1e-6);
  EXPECT_NEAR(right[0].second, -0.6 * side.c, 1e-6);
  // Each view dimensions its own beam's top flange width.
  const double s = 0.6 * side.c;
  EXPECT_EQ(Count_Horizontal_Dimension(lines, sec.y0 - s / 2.0, model->Geometry.Side[0].Beam.b_fo),
            1);
  EXPECT_EQ(Count_Horizontal_Dimension(lines, sec.y0 - s / 2.0, model->Geometry.Side[1].Beam.b_fo),
            1);
}

// The cover-plate details of the closing: one row from margin W (0 here:
// the splice has no other detail), each slot s L + 2 cm wide, top flange,
// bottom flange, then web; the margin back at 0 after the row.
class JointSketchDetailRowTest : public JointSketchSectionPassTest {
protected:
  // The left margins set right after "#STOREY 1" and after each
  // "#RESTOREY 1", then the margin that follows the row.
  std::vector<double> Row_Margins(const std::string &list) {
    std::vector<double> m;
    size_t at = list.find("#STOREY\n1\n#MARGINS\n1 ");
    if (at == std::string::npos) return m;
    m.push_back(std::strtod(list.c_str() + at + 21, nullptr));
    while ((at = list.find("#RESTOREY\n1\n#MARGINS\n1 ", at + 1)) != std::string::npos)
      m.push_back(std::strtod(list.c_str() + at + 23, nullptr));
    return m;
  }
  std::string Draw(int selector, double n) {
    Restart();
    Reset_Plot_State();
    Draw_Joint_Sketch(model, selector, n, 0, stream, 2, 0);
    Reset_Plot_State();
    return Bytes();
  }
};

TEST_F(JointSketchDetailRowTest, CoverPlateViewsStandInOneRow) {
  Read_Fixture("sketch_coverplate_165_01.INP", 165);
  Joint_Geometry_Block &g = model->Geometry;
  g.Cover_Top.Present = g.Cover_Web.Present = g.Cover_Bottom.Present = 1;
  // The window by hand: the longest outer plate, the widest (a flange with
  // inner plates counts 2 b).
  double L = 0.0, B = 0.0;
  for (const Cover_Plate_Set *set : {&g.Cover_Top, &g.Cover_Web, &g.Cover_Bottom}) {
    L = std::max(L, set->Outer_Plate.l);
    const double b = set->Outer_Plate.b;
    B = std::max(B, set != &g.Cover_Web && set->Inner_Plates ? 2.0 * b : b);
  }
  struct Case {
    double n; // scale denominator of the call
    double s; // paper cm per mm of the views
  } cases[] = {{10.0, 0.01}, {0.0, Calc_Drawing_Scale(L, B, 10.0 / 3.0, 8.0, 1)}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    const std::string list = Draw(0, c.n);
    const double d = c.s * L + 2.0;
    const std::vector<double> m = Row_Margins(list);
    ASSERT_EQ(m.size(), 3u); // from W, after the top and after the bottom flange
    EXPECT_NEAR(m[0], 0.0, 1e-4);
    EXPECT_NEAR(m[1], d, 1e-4 * d);
    EXPECT_NEAR(m[2], 2.0 * d, 1e-4 * d);
    // The row ends with the margin at 0 and the y position reset.
    EXPECT_NE(list.find("#MARGINS\n1 0 0\n#YPOS\n4 0\n#YPOS\n1 -0.5\n"), std::string::npos);
    const size_t end = list.rfind("#MARGINS\n");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(list.compare(end, 15, "#MARGINS\n1 0 0\n"), 0);
  }
}

TEST_F(JointSketchDetailRowTest, NoRowForTheWholeJointOrWithoutDocument) {
  Read_Fixture("sketch_coverplate_165_01.INP", 165);
  EXPECT_TRUE(Row_Margins(Draw(2, 10.0)).empty());
  // Without a document the sketch still returns its scale.
  Restart();
  Reset_Plot_State();
  EXPECT_DOUBLE_EQ(Draw_Joint_Sketch(model, 0, 10.0, 0, nullptr, 2, 0), 100.0);
  Reset_Plot_State();
  EXPECT_EQ(Bytes(), "");
}

// Only web plates: one view, at margin W; no flange slot moves it.
TEST_F(JointSketchDetailRowTest, WebSetAloneStandsAtTheMargin) {
  Read_Fixture("sketch_coverplate_165_01.INP", 165);
  Joint_Geometry_Block &g = model->Geometry;
  g.Cover_Web.Present = 1;
  g.Cover_Top.Present = g.Cover_Bottom.Present = 0;
  const std::string list = Draw(0, 10.0);
  const std::vector<double> m = Row_Margins(list);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NEAR(m[0], 0.0, 1e-6);
}

} // namespace
