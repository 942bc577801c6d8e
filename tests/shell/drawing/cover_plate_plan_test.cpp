// The plan view of a flange cover-plate set: the plate, the inner plates'
// edges, the gap lines and the bolts of both beams, from the px calls, and
// the bolt patterns of damaged files that it leaves out.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/drawing/joint_drawing_blocks.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

using Point = std::pair<long, long>;

// The top-flange set of the cover-plate splice at 0.5 px/mm, drawn from
// (400, 100): plate 260 x 400 (half 65 x 100 px: x 300 to 500, y 100 to
// 230), inner plates 100 wide (50 px), M16 in 18 mm holes (radius 5 px),
// head 29.56 across corners (7 px), washer 30 (8 px).
class CoverPlatePlanTest : public JointScreenTest {
protected:
  void SetUp() override {
    JointScreenTest::SetUp();
    Read_Fixture("coverplate_165_01.INP", 165);
    set = model->Geometry.Cover_Top;
    for (Cover_Plate_Bolt_Group *b : {&set.Left_Bolts, &set.Right_Bolts}) {
      b->n_1 = 2; // columns along the beam
      b->n_2 = 3; // rows per flange half
      b->e1 = 30, b->p1 = 60, b->e2 = 50, b->p2 = 40;
    }
  }
  int Plan(double gap, double scale = 0.5) {
    int y = 100;
    lines = Record_Px([&] { Draw_Cover_Plate_Plan(400, &y, &set, scale, gap); });
    return y;
  }
  // Bolt centres from the hexagon of each bolt head (mean of its corners),
  // in drawing order.
  std::vector<Point> Bolts() const {
    std::vector<Point> centres;
    for (const std::string &l : Px_Calls(lines, {"pxFill"})) {
      const std::vector<long> n = Numbers(l);
      if (n.empty() || n[0] != 6) continue;
      long x = 0, y = 0;
      for (int i = 0; i < 6; ++i) x += n[1 + 2 * i], y += n[2 + 2 * i];
      centres.push_back({x / 6, y / 6});
    }
    return centres;
  }
  Cover_Plate_Set set;
};

TEST_F(CoverPlatePlanTest, PlateInnerEdgesAndGapLine) {
  EXPECT_EQ(Plan(0), 230);
  const Px_Lines expected = {
      Px_Fgc(UI_Palette.UI_Grey_Blue),
      "pxFill 4 300 100 500 100 500 230 300 230",
      "pxTkLn 300 100 500 100 2",
      "pxTkLn 500 100 500 230 2",
      "pxTkLn 500 230 300 230 2",
      "pxTkLn 300 230 300 100 2",
      // Inner plates' edges 50 px inside the plate's long edges.
      "pxTkLn 300 150 500 150 2",
      "pxTkLn 300 180 500 180 2",
      "pxSLn 4",
      "pxTkLn 400 100 400 230 1",
      "pxSLn 0",
  };
  const Px_Lines got = Px_Calls(lines, {"pxFill 4", "pxTkLn", "pxSLn"});
  ASSERT_GE(got.size(), expected.size() - 1);
  for (size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(got[i - 1], expected[i]);
  EXPECT_EQ(lines[0], expected[0]);
  // Plate edges black, inner edges and the gap line grey.
  const Px_Lines colours = Px_Calls(lines, {"pxFgc", "pxTkLn"});
  for (size_t i = 1; i < colours.size(); ++i) {
    if (colours[i] == "pxTkLn 300 100 500 100 2"){
      EXPECT_EQ(colours[i - 1], Px_Fgc(UI_Palette.UI_Black));
    }
    if (colours[i] == "pxTkLn 300 150 500 150 2" || colours[i] == "pxTkLn 400 100 400 230 1"){
      EXPECT_EQ(colours[i - 1], Px_Fgc(UI_Palette.UI_Dark_Grey));
    }
  }
}

TEST_F(CoverPlatePlanTest, GapOfTenDrawsTwoLinesEitherSideAndNoInnerPlatesNoEdges) {
  set.Inner_Plates = 0;
  EXPECT_EQ(Plan(10), 230);
  // R(0.5·5) = R(2.5) = 3.
  const Px_Lines dashed = {"pxSLn 4", "pxTkLn 397 100 397 230 1", "pxTkLn 403 100 403 230 1",
                           "pxSLn 0"};
  const Px_Lines got = Px_Calls(lines, {"pxTkLn", "pxSLn"});
  ASSERT_GE(got.size(), 8u);
  EXPECT_EQ(Px_Lines(got.begin() + 4, got.begin() + 8), dashed);
  EXPECT_FALSE(Has_Line("pxTkLn 300 150 500 150 2"));
}

TEST_F(CoverPlatePlanTest, TwoColumnsOfThreeRowsPerHalfAreTwelveBoltsEachSide) {
  Plan(0);
  // Left half: columns at 300 + R(15) = 315 and 315 + R(30) = 345; rows
  // from R(25) inside each edge, stepping R(20) inwards: 125, 145, 165 from
  // the top, 205, 185, 165 from the bottom. Right half mirrored from 500.
  std::vector<Point> expected;
  for (int x : {315, 345})
    for (int j = 0; j < 3; ++j)
      expected.push_back({x, 125 + 20 * j}), expected.push_back({x, 205 - 20 * j});
  for (int x : {485, 455})
    for (int j = 0; j < 3; ++j)
      expected.push_back({x, 125 + 20 * j}), expected.push_back({x, 205 - 20 * j});
  EXPECT_EQ(Bolts(), expected);
  // The first bolt: washer circle of radius 8 and head hexagon of 7 in the
  // bolts' green, then the dashed hole circle of radius 5, each polygon
  // starting straight below the centre (315, 125).
  const Px_Lines shapes = Px_Calls(lines, {"pxFgc", "pxFill", "pxSLn", "pxTkLn"});
  size_t i = 0;
  while (i < shapes.size() && shapes[i].rfind("pxFill 16 315 133 ", 0) != 0) ++i;
  ASSERT_LT(i, shapes.size());
  EXPECT_EQ(shapes[i - 1], Px_Fgc(UI_Palette.UI_Mint));
  while (i < shapes.size() && shapes[i].rfind("pxFill 6 ", 0) != 0) ++i;
  ASSERT_LT(i, shapes.size());
  EXPECT_EQ(shapes[i].rfind("pxFill 6 315 132 ", 0), 0u) << shapes[i];
  while (i < shapes.size() && shapes[i] != "pxSLn 4") ++i;
  ASSERT_LT(i + 2, shapes.size());
  EXPECT_EQ(shapes[i + 1], Px_Fgc(UI_Palette.UI_Black));
  EXPECT_EQ(shapes[i + 2].rfind("pxTkLn 315 130 ", 0), 0u) << shapes[i + 2];
}

TEST_F(CoverPlatePlanTest, HeightFollowsThePlateWidthAndAbsentSetDrawsNothing) {
  set.Outer_Plate.b = 300;
  EXPECT_EQ(Plan(0), 250); // R(0.5·150) = 75 either side of the centre line
  set.Present = 0;
  EXPECT_EQ(Plan(0), 100);
  EXPECT_TRUE(lines.empty());
  set.Present = 1;
  EXPECT_EQ(Plan(0, 0.0009), 100);
  EXPECT_TRUE(lines.empty());
  lines = Record_Px([&] { Draw_Cover_Plate_Plan(400, nullptr, &set, 0.5, 0); });
  EXPECT_TRUE(lines.empty());
}

// Patterns of a damaged file beyond what the splice check takes (500 bolts
// or more in a flange half, negative counts) draw no bolts of their group,
// quickly; the other group stays.
TEST_F(CoverPlatePlanTest, PatternBeyondTheSpliceCheckDrawsNoBoltsOfItsGroup) {
  struct Case {
    const char *what;
    int n_1, n_2;
    size_t left_bolts;
  } cases[] = {
      {"499 columns of one row: 998 bolts", 499, 1, 998},
      {"500 bolts in the half", 500, 1, 0},
      {"250 x 2", 250, 2, 0},
      {"rows past the check", 1, COVER_PLATE_MAX_GROUP_BOLTS + 1, 0},
      {"negative columns", -1, 3, 0},
      {"negative rows", 2, -3, 0},
      {"both negative", -2, -3, 0},
      {"product overflowing int", INT_MAX, INT_MAX, 0},
      {"no rows", COVER_PLATE_MAX_GROUP_BOLTS, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set.Left_Bolts.n_1 = c.n_1, set.Left_Bolts.n_2 = c.n_2;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Plan(0), 230);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // The left group comes first; the right one's twelve close the list.
    const std::vector<Point> bolts = Bolts();
    ASSERT_EQ(bolts.size(), c.left_bolts + 12);
    for (size_t i = c.left_bolts; i < bolts.size(); ++i) EXPECT_GT(bolts[i].first, 400);
  }
}

} // namespace
