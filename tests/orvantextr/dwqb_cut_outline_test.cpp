// The outline of a wall before a cut, closed along the cut through the
// centre line, and the area integrals of the chain with its break messages.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"

namespace {

// Sums the chain with the area callback and counts the segments; returns
// 0 on the call numbered `stop_at` when it is set.
struct Chain {
  Cut_Area_Accumulator acc = {};
  int calls = 0;
  int stop_at = 0;
};

int Sum_Segment(double y1, double z1, double y2, double z2, double e1, double e2, void *user) {
  Chain *c = static_cast<Chain *>(user);
  c->calls++;
  Apply_Init_Line_Shear_Constants(y1, z1, y2, z2, e1, e2, &c->acc);
  return c->calls == c->stop_at ? 0 : 1;
}

class DwqbCutOutline : public ::testing::Test {
protected:
  void TearDown() override { Reset_DWQB_Model(); }

  // One wall from (y1, z1) to (y2, z2), thickness t, with its ten outline
  // pieces as the model builds them: start cap, right side, end cap, left
  // side back, start cap.
  const DWQB_Line *Wall(double y1, double z1, double y2, double z2, double t, double sagitta) {
    Reset_DWQB_Model();
    Add_DWQB_Node(1, y1, z1);
    Add_DWQB_Node(2, y2, z2);
    double props[9] = {t, t, sagitta, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(1, 0, 1, 2, props);
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return Find_DWQB_Line(1);
  }

  // Walks the cut of the line and sums its chain; no break may be printed
  // when `closed` is set.
  Chain Cut(const DWQB_Line *line, double e_cut, int expected_result, bool closed = true) {
    Chain c;
    c.acc.line = line;
    c.acc.e_cut = e_cut;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Walk_DWQB_Cut_Outline(line, e_cut, Sum_Segment, &c), expected_result);
    std::string out = testing::internal::GetCapturedStdout();
    if (closed) {
      EXPECT_EQ(out, "") << "cut at " << e_cut;
    }
    return c;
  }
};

TEST_F(DwqbCutOutline, StraightWallCutsAsTable) {
  // Wall (2, 3)-(12, 3), t 2, so the outline is the rectangle y 2 .. 12,
  // z 2 .. 4. The part before the cut at e is y 2 .. 7 + 5 e.
  const DWQB_Line *line = Wall(2, 3, 12, 3, 2, 0);
  struct Case {
    double e_cut;
    int segments;
    double A, Sz, Sy;
  } cases[] = {
      // cut, closed through (7, 3): start cap half, right side to the cut,
      // the close to the centre line and on to the left side, the left side
      // back and the other start cap half
      {0.0, 6, 10, 10 * 4.5, 10 * 3},
      {-0.5, 6, 5, 5 * 3.25, 5 * 3},  // a quarter
      {1.0, 6, 20, 20 * 7.0, 20 * 3}, // everything inside, nothing closed
      {3.0, 6, 20, 20 * 7.0, 20 * 3}, // everything inside
      {-1.5, 0, 0, 0, 0},             // everything outside
  };
  for (const Case &k : cases) {
    Chain c = Cut(line, k.e_cut, 1);
    EXPECT_EQ(c.calls, k.segments) << "cut at " << k.e_cut;
    EXPECT_NEAR(c.acc.A, k.A, 1e-12) << "cut at " << k.e_cut;
    EXPECT_NEAR(c.acc.Sz, k.Sz, 1e-11) << "cut at " << k.e_cut;
    EXPECT_NEAR(c.acc.Sy, k.Sy, 1e-11) << "cut at " << k.e_cut;
  }
}

TEST_F(DwqbCutOutline, ArcWallHalfIsAnAnnulusSector) {
  // Semicircle wall over (0,0)-(10,0), radius 5, t 2: the half before the
  // cut at e = 0 lies between radii 4 and 6 over a quarter turn, walked
  // as 20 chords each side (arc pieces of 20 subdivisions give 40 segments),
  // so its area is 20 (36 - 16) sin(pi/40) / 2. Its centroid lies on the
  // bisector at 135 degrees about the centre (5, 0): S_z / A = 5 - S_y / A.
  const DWQB_Line *line = Wall(0, 0, 10, 0, 2, 5);
  ASSERT_EQ(line->outline[2].segments, 20);
  Chain c = Cut(line, 0.0, 1);
  const double A = 200 * std::sin(M_PI / 40);
  EXPECT_NEAR(c.acc.A, A, 1e-9);
  EXPECT_NEAR(c.acc.Sz / A, 5 - c.acc.Sy / A, 1e-9);
  EXPECT_GT(c.acc.Sy / A, 3.0);
  // The whole wall: twice that, centroid on the symmetry axis y = 5.
  c = Cut(line, 1.0, 1);
  EXPECT_NEAR(c.acc.A, 2 * A, 1e-9);
  EXPECT_NEAR(c.acc.Sz, 5 * 2 * A, 1e-8);
}

TEST_F(DwqbCutOutline, ZeroResults) {
  // Straight pieces: a zero result ends the walk.
  const DWQB_Line *line = Wall(0, 0, 10, 0, 2, 0);
  Chain c;
  c.stop_at = 2;
  EXPECT_EQ(Walk_DWQB_Cut_Outline(line, 1.0, Sum_Segment, &c), 0);
  EXPECT_EQ(c.calls, 2);
  // Curved pieces: it ends that piece only. Inside the cut the arc wall
  // emits 1 + 40 + 2 + 40 + 1 segments (pieces 0, 2, 4 and 5, 7, 9); stopping on the first of the
  // inner arc leaves out its other 39.
  line = Wall(0, 0, 10, 0, 2, 5);
  Chain all = Cut(line, 1.0, 1);
  EXPECT_EQ(all.calls, 84);
  Chain part;
  part.stop_at = 2;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Walk_DWQB_Cut_Outline(line, 1.0, Sum_Segment, &part), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(part.calls, 84 - 39);
  EXPECT_EQ(Walk_DWQB_Cut_Outline(nullptr, 0.0, Sum_Segment, &part), 0);
}

TEST(DwqbCutArea, BreaksInTheChainArePrinted) {
  // Triangle (0,0) (1,0) (1,1) seen from the origin: the first segment
  // sweeps nothing, the second 1/2; a start 2e-6 off the last end prints,
  // 5e-7 does not, and the sums go on either way.
  struct Case {
    double gap;
    const char *text;
  } cases[] = {
      {2e-6, "Apply_Init_Line_Shear_Constants(4, 0.25): Sprung (2.00e-06)\n"
             "    vor (0.50: 1.00,0.00) --> (0.75: 1.00,1.00)\n"},
      {5e-7, ""},
      {0, ""},
  };
  DWQB_Line line = {};
  line.id = 4;
  for (const Case &k : cases) {
    Cut_Area_Accumulator acc = {};
    acc.line = &line;
    acc.e_cut = 0.25;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Apply_Init_Line_Shear_Constants(0, 0, 1, 0, 0, 0.5, &acc), 1);
    EXPECT_EQ(Apply_Init_Line_Shear_Constants(1, k.gap, 1, 1, 0.5, 0.75, &acc), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), k.text) << k.gap;
    EXPECT_NEAR(acc.A, 0.5, 1e-5) << k.gap;
    EXPECT_NEAR(acc.Sz, 1.0 / 3, 1e-5) << k.gap; // integral of y over the triangle
    EXPECT_NEAR(acc.Sy, 1.0 / 6, 1e-5) << k.gap;
    EXPECT_EQ(acc.started, 1);
    EXPECT_EQ(acc.y, 1.0);
    EXPECT_EQ(acc.z, 1.0);
  }
}

} // namespace
