// scenex's face views (drawing mode 0): which views are drawn and where, the
// rows level with the elevation's, the bolts of four-bolt rows, a diagonal
// corner's oblique section and the model left untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "shell/drawing/face_view.h"
#include "shell/drawing/joint_drawing_state.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

class FaceViewTest : public JointScreenTest {
protected:
  // Draws in mode 1 and in mode 0 at the scale; lines holds mode 0's calls,
  // face those after mode 1's (the face-view pass).
  void Draw_Both_Modes(Joint_Geometry_Block *g, double scale, int sides = 2) {
    Set_Joint_Drawing_Mode(1, sides);
    height_1 = Draw(0, 100, 900, 700, scale, g);
    elevation = lines;
    Set_Joint_Drawing_Mode(0, sides);
    height_0 = Draw(0, 100, 900, 700, scale, g);
    face.assign(lines.begin() + std::min(lines.size(), elevation.size()), lines.end());
  }
  // Centres of the bolts seen head-on: the hexagons filled in mint.
  static std::vector<std::pair<long, long>> Bolt_Centres(const Px_Lines &calls) {
    std::vector<std::pair<long, long>> c;
    for (const std::string &l : Fills_In(calls, UI_Palette.UI_Mint)) {
      const std::vector<long> v = Numbers(l);
      if (v[0] == 6) c.push_back({v[1], (v[2] + v[8]) / 2});
    }
    return c;
  }
  // Heights of the bolts seen from the side: every mint fill is symmetric
  // about its bolt's axis.
  static std::set<long> Bolt_Axes(const Px_Lines &calls) {
    std::set<long> y;
    for (const std::string &l : Fills_In(calls, UI_Palette.UI_Mint)) {
      const std::vector<long> v = Numbers(l);
      long lo = v[2], hi = v[2];
      for (size_t i = 2; i < v.size(); i += 2) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
      y.insert((lo + hi) / 2);
    }
    return y;
  }
  // y-range of the fills in a colour with four corners.
  static std::vector<std::vector<long>> Boxes(const Px_Lines &calls, int colour) {
    std::vector<std::vector<long>> b;
    for (const std::string &l : Fills_In(calls, colour)) {
      const std::vector<long> v = Numbers(l);
      if (v[0] != 4) continue;
      b.push_back(
          {std::min(v[1], v[3]), std::min(v[2], v[6]), std::max(v[3], v[5]), std::max(v[4], v[6])});
    }
    return b;
  }
  int height_0 = 0, height_1 = 0;
  Px_Lines elevation, face;
};

// Mode 1 is mode 0 without its last pass: the same calls first, the same
// height, and then the face views.
TEST_F(FaceViewTest, ModeOneIsTheLeadingPartOfModeZero) {
  const struct {
    const char *fixture;
    int application;
  } fixtures[] = {{"endplate_153_01.INP", 153},
                  {"twosided_153_01.INP", 153},
                  {"welded_153_01.INP", 153},
                  {"flangeangles_153_01.INP", 153},
                  {"ribs_153_01.INP", 153},
                  {"pos1_four_bolts_153_01.INP", 153},
                  {"framecorner_154_01.INP", 154},
                  {"framecorner_headplate_154_01.INP", 154},
                  {"sketch_diagonal_corner_154_01.INP", 154},
                  {"pages_tjoint_horizontal_154_01.INP", 154},
                  {"tjoint_headplate_webplate_154_01.INP", 154},
                  {"splice_layer_161_01.INP", 161},
                  {"coverplate_165_01.INP", 165}};
  for (const auto &f : fixtures) {
    SCOPED_TRACE(f.fixture);
    Read_Fixture(f.fixture, f.application);
    Draw_Both_Modes(&model->Geometry, 0.5);
    ASSERT_GT(height_1, 0);
    EXPECT_EQ(height_0, height_1);
    ASSERT_GE(lines.size(), elevation.size());
    EXPECT_TRUE(std::equal(elevation.begin(), elevation.end(), lines.begin()));
    // A cover-plate splice's face is its blocks' only; every other view
    // draws at least its section.
    if (!Joint_Drawing.cover_splice) {
      EXPECT_FALSE(Fills_In(face, UI_Palette.UI_Light_Blue).empty());
    }
  }
}

// Both sides with Joint_Drawing_Sides 1 under the fit: one face view, the
// left one, standing in the room left of the left beam's far end.
TEST_F(FaceViewTest, LeftSideAloneGetsTheOnlyFaceViewLeftOfTheElevation) {
  Read_Fixture("twosided_153_01.INP");
  Joint_Geometry_Block *g = &model->Geometry;
  ASSERT_EQ(g->Sides, SIDES_BOTH);
  Set_Joint_Drawing_Mode(0, 1);
  ASSERT_GT(Draw(0, 0, 900, 600, 0.0, g), 0);
  const Joint_Drawing_State &J = Joint_Drawing;
  const Plate_Record &e = g->Side[1].End_Plate;
  // The end plate seen head-on: grey-blue, b_p wide.
  std::vector<std::vector<long>> plates;
  for (const auto &b : Boxes(lines, UI_Palette.UI_Grey_Blue))
    if (b[2] - b[0] == Drawing_Px(e.b)) plates.push_back(b);
  ASSERT_EQ(plates.size(), 1u);
  EXPECT_EQ(Face_View.k, 1);
  const int x_C = 10 + Drawing_Px(J.face_left_width) - Drawing_Px(Face_View.w / 2.0);
  EXPECT_EQ(Face_View.x_C, x_C);
  EXPECT_EQ(plates[0][0], x_C - Drawing_Px(e.b / 2.0));
  EXPECT_GE(plates[0][0], 10);
  const int far_end = std::min(J.end[1].P_x[2], J.end[1].P_x[3]);
  EXPECT_LT(plates[0][2], far_end);
}

// Every head-on bolt row of the face view stands at the y of its bolt in
// the elevation, on one side or two, with a layer, ribs or four bolts.
TEST_F(FaceViewTest, FaceRowsStandLevelWithTheElevationRows) {
  const struct {
    const char *fixture;
    int application;
  } cases[] = {{"endplate_153_01.INP", 153},
               {"twosided_153_01.INP", 153},
               {"ribs_153_01.INP", 153},
               {"pos1_four_bolts_153_01.INP", 153},
               {"splice_layer_161_01.INP", 161},
               {"../../../examples/POS1_01.INP", 153},
               {"../../../examples/POS2_01.INP", 153},
               {"framecorner_154_01.INP", 154}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fixture);
    Read_Fixture(c.fixture, c.application);
    for (double scale : {0.4, 0.73}) {
      Draw_Both_Modes(&model->Geometry, scale);
      const std::set<long> rows = Bolt_Axes(elevation);
      const auto bolts = Bolt_Centres(face);
      ASSERT_FALSE(bolts.empty());
      for (const auto &b : bolts) EXPECT_EQ(rows.count(b.second), 1u) << b.second;
    }
  }
}

// Four bolts per row (w_2 70, e_2 40 on a 300 mm plate, x_C = 10 + 150):
// the inner columns stand at x_C ∓ (300 - 80 - 140) / 2 = 120 and 200, the
// outer ones 70 further out at 50 and 270; the rows 50, 135, 215 and 535 mm
// below the plate's top edge, 85 above y_F = 110: y 75, 160, 240, 560.
TEST_F(FaceViewTest, FourBoltRowsShowTheirPairs) {
  Read_Fixture("pos1_four_bolts_153_01.INP");
  Draw_Both_Modes(&model->Geometry, 1.0);
  std::vector<std::pair<long, long>> bolts = Bolt_Centres(face);
  std::sort(bolts.begin(), bolts.end(), [](auto a, auto b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
  });
  const std::vector<std::pair<long, long>> expected = {
      {50, 75},   {120, 75},  {200, 75}, {270, 75}, // row of four
      {120, 160}, {200, 160},                       // its inner pair
      {50, 240},  {270, 240}};                      // its outer pair, the last none
  EXPECT_EQ(bolts, expected);
  // The plate: 300 x 600 from y 25, grey-blue.
  const auto plates = Boxes(face, UI_Palette.UI_Grey_Blue);
  ASSERT_FALSE(plates.empty());
  EXPECT_EQ(plates[0], (std::vector<long>{10, 25, 310, 625}));
}

// A diagonal corner cut at θ = α_b + the connection angle: the section
// 1 / cos θ deeper, the plate's projections shifted by t_p / tan θ; at
// θ = 0 no shift, at 90° (α_b 30 + 60) no section and nothing running off; the model's
// record is never written, also with two sides.
TEST_F(FaceViewTest, DiagonalCornerShowsTheObliqueSectionFromACopy) {
  Read_Fixture("sketch_diagonal_corner_154_01.INP", 154);
  Joint_Geometry_Block *g = &model->Geometry;
  Connection_Side &c = g->Side[0];
  ASSERT_GT(g->Intermediate_Plate.t, 0.1);
  const double s = 0.5;
  const struct { double alpha_b, connection; } cases[] = {{0, 45}, {10, 30}, {0, 0}, {30, 60}};
  for (const auto &t : cases) {
    SCOPED_TRACE(t.connection);
    c.Beam_Inclined = t.alpha_b != 0;
    c.Beam_Angle = t.alpha_b;
    c.Connection_Angle = t.connection;
    std::vector<unsigned char> before(sizeof *g);
    std::memcpy(before.data(), g, sizeof *g);
    Draw_Both_Modes(g, s);
    EXPECT_EQ(std::memcmp(before.data(), g, sizeof *g), 0);
    const double theta = (t.alpha_b + t.connection) * Drawing_Deg;
    const double h = c.Beam.h;
    // The intermediate plate (half its thickness at the mitre) rises
    // h_zw,o + t / 2 / tan θ above the beam's top edge.
    const double t_p = g->Intermediate_Plate.t / 2.0;
    const double h_po =
        g->Intermediate_Overhang_Top + (std::sin(theta) > 1e-9 ? t_p / std::tan(theta) : 0.0);
    const auto plates = Boxes(face, UI_Palette.UI_Grey_Blue);
    ASSERT_FALSE(plates.empty());
    EXPECT_EQ(plates[0][1], Face_View.y_F - Drawing_Px(h_po));
    EXPECT_EQ(plates[0][3] - plates[0][1], Drawing_Px(g->Intermediate_Plate.l));
    const Px_Lines sections = Fills_In(face, UI_Palette.UI_Light_Blue);
    if (std::cos(theta) < 1e-6) {
      // θ = 90°: the section left out, every coordinate finite and near.
      EXPECT_TRUE(sections.empty());
      for (const std::string &l : Px_Calls(face, {"pxFill", "pxTkLn", "pxRect"}))
        for (long n : Numbers(l)) EXPECT_LT(std::labs(n), 100000) << l;
      continue;
    }
    ASSERT_FALSE(sections.empty());
    const std::vector<long> v = Numbers(sections[0]);
    long lo = v[2], hi = v[2];
    for (size_t i = 2; i < v.size(); i += 2) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
    EXPECT_EQ(lo, Face_View.y_F);
    EXPECT_EQ(hi - lo, Drawing_Px(h / std::cos(theta)));
  }
  // Two sides under the fit: the model's bytes unchanged.
  g->Sides = SIDES_BOTH;
  g->Side[1] = g->Side[0];
  c.Connection_Angle = 45;
  g->Side[1].Connection_Angle = 45;
  std::vector<unsigned char> before(sizeof *g);
  std::memcpy(before.data(), g, sizeof *g);
  Set_Joint_Drawing_Mode(0, 2);
  ASSERT_GT(Draw(0, 0, 900, 600, 0.0, g), 0);
  EXPECT_EQ(std::memcmp(before.data(), g, sizeof *g), 0);
}

// A welded beam-to-column side: the column face and the section, no bolts
// and no end plate.
TEST_F(FaceViewTest, WeldedSideShowsNoBoltsAndNoEndPlate) {
  Read_Fixture("welded_153_01.INP");
  Joint_Geometry_Block *g = &model->Geometry;
  ASSERT_EQ(g->Side[0].Connection_Kind, CONNECTION_WELDED);
  Draw_Both_Modes(g, 0.5);
  EXPECT_TRUE(Fills_In(face, UI_Palette.UI_Mint).empty());
  EXPECT_TRUE(Fills_In(face, UI_Palette.UI_Grey_Blue).empty());
  // The column face b_c wide about x_C, the section from y_F.
  const double b_c = g->Column.Profile.b_fu;
  const auto column = Boxes(face, UI_Palette.UI_Pale_Blue);
  ASSERT_EQ(column.size(), 1u);
  EXPECT_EQ(column[0][0], Face_View.x_C - Drawing_Px(b_c / 2.0));
  EXPECT_EQ(column[0][2], Face_View.x_C + Drawing_Px(b_c / 2.0));
  EXPECT_FALSE(Fills_In(face, UI_Palette.UI_Light_Blue).empty());
}

} // namespace
