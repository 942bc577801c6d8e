// Stresses at the outline triangulation's nodes and their extremes, on
// hand-built node arrays.
#include "orvantextr/dwqbtri_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Zeroing first leaves every coefficient not passed here at 0, so only N, My and Vz can stress
// such a node.
DWQB_Tri_Node Node(int32_t number, int32_t line_index, int32_t line_id, double c_N, double c_My,
                   double c_Vz) {
  DWQB_Tri_Node n;
  memset(&n, 0, sizeof(n));
  n.number = number;
  n.line_index = line_index;
  n.line_id = line_id;
  n.c_N = c_N;
  n.c_My = c_My;
  n.c_Vz = c_Vz;
  return n;
}

void Expect_Stresses(const DWQB_Node_Stresses &s, double sigma, double tau, double sigma_v) {
  EXPECT_NEAR(s.sigma, sigma, 1e-12);
  EXPECT_NEAR(s.tau, tau, 1e-12);
  EXPECT_NEAR(s.sigma_v, sigma_v, 1e-12);
}

// The eight coefficients are distinct, so a dropped or swapped pairing changes a sum: N, My, Mz
// and B give 1 + 2 + 3 + 4 = 10 in sigma, and Vy, Vz, T and Tw give 5 + 6 + 7 + 8 = 26 in tau.
TEST(DwqbTriStressesTest, NodeStressesSumEveryCoefficient) {
  DWQB_Tri_Node n;
  memset(&n, 0, sizeof(n));
  n.c_N = 1;
  n.c_My = 2;
  n.c_Mz = 3;
  n.c_B = 4;
  n.c_Vy = 5;
  n.c_Vz = 6;
  n.c_T = 7;
  n.c_Tw = 8;
  struct Case {
    const char *name;
    // The initialisers below are positional, and B comes after T here although c_B is set before
    // the shear coefficients above. In the last case Mz = 1 gives sigma 3 and Tw = -0.5 gives tau
    // -4, hence sigma_v = sqrt(3^2 + 3 * 4^2).
    DWQB_Internal_Forces f; // N, My, Mz, Vy, Vz, T, B, Tw
    double sigma, tau, sigma_v;
  } cases[] = {
      {"normal forces only", {1, 1, 1, 0, 0, 0, 1, 0}, 10, 0, 10},
      {"negative sigma alone", {-2, 0, 0, 0, 0, 0, 0, 0}, -2, 0, 2},
      {"shear forces only", {0, 0, 0, 1, 1, 1, 0, 1}, 0, 26, sqrt(3.0) * 26},
      {"negative tau alone", {0, 0, 0, 0, 0, -1, 0, 0}, 0, -7, sqrt(3.0) * 7},
      {"both", {0, 0, 1, 0, 0, 0, 0, -0.5}, 3, -4, sqrt(9.0 + 48.0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DWQB_Node_Stresses s;
    ASSERT_EQ(Calc_DWQB_Tri_Node_Stresses(&n, &c.f, &s), 1);
    Expect_Stresses(s, c.sigma, c.tau, c.sigma_v);
  }
  DWQB_Internal_Forces f = {1, 0, 0, 0, 0, 0, 0, 0};
  // The 9s show that a rejected call leaves the record as it was, unlike the extremes functions,
  // which clear theirs.
  DWQB_Node_Stresses untouched = {9, 9, 9};
  EXPECT_EQ(Calc_DWQB_Tri_Node_Stresses(nullptr, &f, &untouched), 0);
  EXPECT_EQ(Calc_DWQB_Tri_Node_Stresses(&n, nullptr, &untouched), 0);
  EXPECT_EQ(Calc_DWQB_Tri_Node_Stresses(&n, &f, nullptr), 0);
  Expect_Stresses(untouched, 9, 9, 9);
}

class DwqbTriExtremesTest : public ::testing::Test {
protected:
  // Line index 0 (id 11): nodes 0 and 1; line index 1 (id 12): node 2.
  // N = 1, My = 1, Vz = 1: sigma = c_N + c_My, tau = c_Vz.
  DWQB_Tri_Node nodes[3] = {Node(0, 0, 11, 1.0, 1.0, -1.0), Node(1, 0, 11, -4.0, 0.0, 0.5),
                            Node(2, 1, 12, 0.5, 0.5, 2.0)};
  DWQB_Outline_Triangulation tri;
  DWQB_Internal_Forces forces = {1, 1, 0, 0, 1, 0, 0, 0};
  // Starting at 9, above every expected stress, exposes a record that is not written or whose old
  // content enters the maximum.
  DWQB_Node_Stresses lo = {9, 9, 9}, hi = {9, 9, 9};

  void SetUp() override {
    memset(&tri, 0, sizeof(tri));
    tri.node_count = 3;
    tri.node_capacity = 3;
    // The mesh borrows the fixture's array, so it must not be freed through tri.
    tri.nodes = nodes;
  }
};

TEST_F(DwqbTriExtremesTest, ExtremesOverAllNodesTakeEachValueSeparately) {
  ASSERT_EQ(Calc_DWQB_Tri_Stress_Extremes(&tri, &forces, &lo, &hi), 1);
  // sigma 2, -4, 1; tau -1, 0.5, 2; sigma_v sqrt(7), sqrt(16.75), sqrt(13).
  Expect_Stresses(lo, -4, -1, sqrt(7.0));
  // sigma_v is compared node by node, not formed from the extreme sigma and tau: those would give
  // sqrt(2^2 + 3 * 2^2) = 4 here, while node 1 alone reaches sqrt(16.75), about 4.09.
  Expect_Stresses(hi, 2, 2, sqrt(16.75));
  // Either record may be left out.
  EXPECT_EQ(Calc_DWQB_Tri_Stress_Extremes(&tri, &forces, nullptr, &hi), 1);
  EXPECT_EQ(Calc_DWQB_Tri_Stress_Extremes(&tri, &forces, &lo, nullptr), 1);
}

TEST_F(DwqbTriExtremesTest, ExtremesOverOneLineByIndexAndById) {
  ASSERT_EQ(Calc_DWQB_Tri_Line_Stress_Extremes_By_Index(&tri, 0, &forces, &lo, &hi), 1);
  Expect_Stresses(lo, -4, -1, sqrt(7.0));
  // The largest tau is 0.5 because node 2, with tau 2, lies on the other line.
  Expect_Stresses(hi, 2, 0.5, sqrt(16.75));
  // One node: both records equal.
  ASSERT_EQ(Calc_DWQB_Tri_Line_Stress_Extremes_By_Id(&tri, 12, &forces, &lo, &hi), 1);
  // A minimum of 1 requires the search to begin from the first matching node; beginning from 0
  // would leave sigma and tau at 0.
  Expect_Stresses(lo, 1, 2, sqrt(13.0));
  Expect_Stresses(hi, 1, 2, sqrt(13.0));
  // A line that no node carries.
  ASSERT_EQ(Calc_DWQB_Tri_Line_Stress_Extremes_By_Index(&tri, 5, &forces, &lo, &hi), 1);
  // An unmatched line still returns 1, so the return value does not tell it from a line whose
  // stresses are all zero.
  Expect_Stresses(lo, 0, 0, 0);
  Expect_Stresses(hi, 0, 0, 0);
  // The id of line index 0 is not an index.
  ASSERT_EQ(Calc_DWQB_Tri_Line_Stress_Extremes_By_Id(&tri, 0, &forces, &lo, &hi), 1);
  Expect_Stresses(hi, 0, 0, 0);
}

TEST_F(DwqbTriExtremesTest, MissingInputsClearTheRecords) {
  EXPECT_EQ(Calc_DWQB_Tri_Stress_Extremes(nullptr, &forces, &lo, &hi), 0);
  Expect_Stresses(lo, 0, 0, 0);
  // The call before has already cleared hi, so it is refilled to make the next check meaningful.
  hi = {9, 9, 9};
  EXPECT_EQ(Calc_DWQB_Tri_Line_Stress_Extremes_By_Id(&tri, 11, nullptr, &lo, &hi), 0);
  Expect_Stresses(hi, 0, 0, 0);
  lo = hi = {9, 9, 9};
  EXPECT_EQ(Calc_DWQB_Tri_Line_Stress_Extremes_By_Index(nullptr, 0, &forces, &lo, &hi), 0);
  Expect_Stresses(lo, 0, 0, 0);
  Expect_Stresses(hi, 0, 0, 0);

  // The node count stays 3, so the missing array itself has to be detected.
  tri.nodes = nullptr;
  lo = hi = {9, 9, 9};
  testing::internal::CaptureStdout();
  EXPECT_EQ(Calc_DWQB_Tri_Stress_Extremes(&tri, &forces, &lo, &hi), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
  Expect_Stresses(lo, 0, 0, 0);
  Expect_Stresses(hi, 0, 0, 0);
}

TEST_F(DwqbTriExtremesTest, NodePredicates) {
  int32_t key = 1;
  EXPECT_EQ(Match_DWQB_Tri_Node_Number(&nodes[1], &key), 1);
  // Node 2 has line index 1 but number 2, so a match here would mean the wrong field is compared.
  EXPECT_EQ(Match_DWQB_Tri_Node_Number(&nodes[2], &key), 0);
  key = 12;
  EXPECT_EQ(Match_DWQB_Tri_Node_Line(&nodes[2], &key), 1);
  EXPECT_EQ(Match_DWQB_Tri_Node_Line(&nodes[0], &key), 0);
  EXPECT_EQ(Match_DWQB_Tri_Node_Line(nullptr, &key), 0);
  EXPECT_EQ(Match_DWQB_Tri_Node_Number(&nodes[0], nullptr), 0);
}

} // namespace
