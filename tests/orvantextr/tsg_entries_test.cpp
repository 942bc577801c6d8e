// Entry counts of the partial-section tree and its public forwarders, on
// small hand-built trees.
#include "orvantextr/tsg_entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(TsgEntriesTest, CountsEntriesAndLeaves) {
  DWQB_TSG_Line childless[3];
  memset(childless, 0, sizeof(childless));
  DWQB_TSG_Pieces three = {childless, 3, 3};

  DWQB_TSG_Line pieces[4];
  memset(pieces, 0, sizeof(pieces));
  DWQB_TSG_Pieces four = {pieces, 4, 4};
  DWQB_TSG_Line curved;
  memset(&curved, 0, sizeof(curved));
  curved.pieces = &four;
  DWQB_TSG_Pieces one = {&curved, 1, 1};

  struct Case {
    const char *name;
    const DWQB_TSG_Pieces *node;
    int entries, leaves;
  } cases[] = {
      {"three childless entries", &three, 3, 3},
      {"one entry of four pieces", &one, 1, 4},
      {"null node", nullptr, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Count_TSG_Entries(c.node, 0), c.entries);
    EXPECT_EQ(Count_TSG_Entries(c.node, 1), c.leaves);
  }
  // Where the leaf counter takes a single-entry node as one leaf, the entry
  // counter looks through the entry.
  EXPECT_EQ(Count_TSG_Leaves(&one), 1);
}

TEST(TsgEntriesTest, ForwardersGiveTheLiveResults) {
  DWQB_TSG_Line records[2];
  memset(records, 0, sizeof(records));
  records[1].id = 7;
  records[1].forces[1] = 0.5; // y force per unit Vz
  records[1].rA1 = 2.0;
  DWQB_TSG_Tree tree;
  memset(&tree, 0, sizeof(tree));
  tree.records = records;
  tree.count = 2;
  int32_t top = 0, leaf = 0;
  EXPECT_EQ(Query_TSG_Entry(&tree, 1, 0, &top, &leaf), &records[1]);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(leaf, -1);
  EXPECT_EQ(Query_TSG_Entry(&tree, 2, 0, &top, &leaf), nullptr);

  // Vz = 10: F_y = 5, tau = |F_y| rA1 = 10, ratio sqrt(3) 10 / 20.
  double forces[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  forces[TSV_VZ] = 10.0;
  TSG_Shear_Stress out;
  ASSERT_EQ(Calc_TSG_Point_Stresses(forces, &records[1], 20.0, &out), 1);
  EXPECT_EQ(out.id, 7);
  EXPECT_DOUBLE_EQ(out.F_y, 5.0);
  EXPECT_DOUBLE_EQ(out.tau, 10.0);
  EXPECT_NEAR(out.ratio, sqrt(3.0) / 2.0, 1e-12);
  EXPECT_EQ(Calc_TSG_Point_Stresses(forces, nullptr, 20.0, &out), 0);
}

} // namespace
