// Partial-section tree of the thin-walled model: the records of an I-section,
// a rectangular tube and a circular tube, the equilibrium correction, the leaf
// numbering and the shear stresses of the partial sections.
#include "orvantextr/tsg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "orvantextr/dwqb_test_util.h"

namespace {

const double Pi = 3.14159265358979323846;

class TsgTest : public ::testing::Test {
protected:
  DWQB_TSG_Tree *tree = nullptr;
  TSG_Shear_Result *result = nullptr;

  void SetUp() override {
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Free_TSG_Result(result);
    Free_DWQB_TSG_Tree(tree);
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  const DWQB_TSG_Line *Record(int id) {
    for (int32_t i = 0; i < tree->count; i++)
      if (tree->records[i].id == id) return &tree->records[i];
    ADD_FAILURE() << "no record " << id;
    return &tree->records[0];
  }

  // The four balance sums and the area over all leaves, from the records.
  void Leaf_Sums(double *sums, double *area) {
    memset(sums, 0, 4 * sizeof(double));
    *area = 0;
    for (int32_t n = 0;; n++) {
      const DWQB_TSG_Line *leaf = Get_TSG_Entry(tree, n, 1, nullptr, nullptr);
      if (leaf == nullptr) break;
      for (int k = 0; k < 4; k++) sums[k] += leaf->forces[k];
      *area += leaf->A;
    }
  }
};

// I-section: the flanges carry V_y, the web V_z; the sums over the partial
// sections are the unit forces after the correction.
TEST_F(TsgTest, ISectionTree) {
  const double hs = 20, b = 10, tw = 0.6, tf = 1.0;
  Build_DWQB_I_Section(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(Build_DWQB_TSG_Tree(&tree, 0), 1);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->count, 5);
  EXPECT_GE(tree->capacity, 5);
  EXPECT_EQ(tree->cells, 0);
  EXPECT_NEAR(tree->yM, 0.0, 1e-9);
  EXPECT_NEAR(tree->zM, 0.0, 1e-9);
  EXPECT_EQ(Sort_DWQB_TSG_Tree(tree), 5);
  for (int i = 0; i < 5; i++) EXPECT_EQ(tree->records[i].id, i + 1);

  EXPECT_NEAR(tree->sum_a, 1.0, 1e-9);
  EXPECT_NEAR(tree->sum_d, 1.0, 1e-9);
  EXPECT_NEAR(tree->sum_b, 0.0, 1e-9);
  EXPECT_NEAR(tree->sum_c, 0.0, 1e-9);
  // Forces through the shear centre make no moment; the open walls carry the
  // whole torsional moment by their shares.
  EXPECT_NEAR(tree->moment_Vy, 0.0, 1e-9);
  EXPECT_NEAR(tree->moment_Vz, 0.0, 1e-9);
  EXPECT_NEAR(tree->torsion_sum, 1.0, 1e-9);
  // The warping shear forces of the flanges make the unit warping torsion.
  EXPECT_NEAR(tree->moment_Tw, 1.0, 0.02);
  EXPECT_NEAR(tree->sum_e, 0.0, 1e-9);
  EXPECT_NEAR(tree->sum_f, 0.0, 1e-9);

  double sums[4], area;
  Leaf_Sums(sums, &area);
  EXPECT_NEAR(area, 2 * b * tf + (hs - tf) * tw, 1e-9);
  EXPECT_NEAR(sums[0], 1.0, 1e-9);
  EXPECT_NEAR(sums[3], 1.0, 1e-9);

  // Each flange half takes a quarter of V_y, the web all of V_z.
  for (int id : {1, 2, 4, 5}) {
    const DWQB_TSG_Line *f = Record(id);
    EXPECT_NEAR(f->forces[0], 0.25, 0.01) << id;
    EXPECT_NEAR(f->forces[3], 0.0, 0.01) << id;
    EXPECT_NEAR(fabs(f->zc), hs / 2, 0.05) << id;
    EXPECT_NEAR(fabs(f->yc), b / 4, 0.1) << id;
    EXPECT_NEAR(f->direction, 0.0, 1e-12) << id;
  }
  const DWQB_TSG_Line *web = Record(3);
  EXPECT_NEAR(web->forces[3], 1.0, 0.01);
  EXPECT_NEAR(web->forces[0], 0.0, 0.01);
  EXPECT_NEAR(web->yc, 0.0, 1e-9);
  EXPECT_NEAR(web->zc, 0.0, 1e-9);
  EXPECT_NEAR(web->direction, -Pi / 2, 1e-12);
  // Symmetry survives the correction.
  EXPECT_NEAR(Record(1)->forces[0], Record(5)->forces[0], 1e-12);
  EXPECT_NEAR(Record(2)->forces[0], Record(4)->forces[0], 1e-12);
}

TEST_F(TsgTest, ISectionShearResult) {
  const double hs = 20, b = 10, tw = 0.6, tf = 1.0, fy = 23.5;
  Build_DWQB_I_Section(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(Build_DWQB_TSG_Tree(&tree, 0), 1);

  DWQB_PLO_Forces F = {50, 12, 80, 30, 500, 100, 40, 900};
  ASSERT_EQ(Calc_TSG_Shear_Result(&F, tree, fy, &result, 0, 0), 1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->count, 5);
  EXPECT_EQ(result->cells, 0);
  // The entries' forces balance the section's forces about the shear centre.
  EXPECT_NEAR(result->residual_Vy, 0.0, 1e-9);
  EXPECT_NEAR(result->residual_Vz, 0.0, 1e-9);
  EXPECT_NEAR(result->residual_zero, 0.0, 0.0);
  EXPECT_NEAR(result->residual_T, (tree->moment_Tw - 1.0) * F.Tw, 1e-9);
  EXPECT_NEAR(result->residual_T, 0.0, 0.02 * F.Tw);

  double largest = 0, sum_T = 0;
  for (int i = 0; i < result->count; i++) {
    const TSG_Shear_Stress &s = result->entries[i];
    largest = fmax(largest, s.ratio);
    sum_T += s.T_line;
  }
  EXPECT_NEAR(sum_T, F.T, 1e-9);
  EXPECT_NEAR(result->max_ratio, largest, 0.0);
  EXPECT_GT(result->max_ratio, 0.0);

  // Web alone under V_z: tau = F_z / A_web, ratio sqrt(3) tau / f_y.
  DWQB_PLO_Forces Vz = {0, 0, 80, 0, 0, 0, 0, 0};
  TSG_Shear_Result *before = result;
  ASSERT_EQ(Calc_TSG_Shear_Result(&Vz, tree, fy, &result, 0, 0), 1);
  EXPECT_EQ(result, before); // the block is reused
  const TSG_Shear_Stress *web = nullptr;
  for (int i = 0; i < result->count; i++)
    if (result->entries[i].id == 3) web = &result->entries[i];
  ASSERT_NE(web, nullptr);
  // The web's outline takes its share of the joints: between the clear and
  // the centre-line height.
  double A_web = Record(3)->A;
  EXPECT_GT(A_web, (hs - tf) * tw);
  EXPECT_LT(A_web, hs * tw);
  EXPECT_NEAR(web->F_z, 80.0, 0.8);
  EXPECT_NEAR(web->tau, fabs(web->F_z) / A_web, 1e-9);
  EXPECT_NEAR(web->ratio, sqrt(3.0) * web->tau / fy, 1e-12);
  EXPECT_NEAR(result->max_ratio, web->ratio, 1e-12);
}

// Rectangular tube: the closed cell carries the torsion by Bredt's flow on its
// share of the torsion constants.
TEST_F(TsgTest, RectangularTubeTree) {
  const double b = 20, h = 10, t = 0.5, Am = b * h;
  Build_DWQB_RHS(b, h, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(Build_DWQB_TSG_Tree(&tree, 0), 1);
  EXPECT_EQ(tree->count, 4);
  EXPECT_EQ(tree->cells, 1);
  EXPECT_NEAR(tree->sum_a, 1.0, 1e-9);
  EXPECT_NEAR(tree->sum_d, 1.0, 1e-9);
  EXPECT_NEAR(tree->sum_b, 0.0, 1e-9);
  EXPECT_NEAR(tree->sum_c, 0.0, 1e-9);
  // The cell flow has no resultant, only its moment.
  EXPECT_NEAR(tree->sum_Ty, 0.0, 1e-9);
  EXPECT_NEAR(tree->sum_Tz, 0.0, 1e-9);
  // Cell moment and open shares make the unit moment (the cell flow comes
  // from the outline's torsion constants).
  EXPECT_NEAR(tree->torsion_sum, 1.0, 0.005);

  double it_cells = 4 * Am * Am * t / (2 * (b + h));
  double it_open = 2 * (b + h) * t * t * t / 3;
  double q = it_cells / (it_open + it_cells) / (2 * Am);
  const DWQB_TSG_Line *bottom = Record(1), *side = Record(2);
  EXPECT_NEAR(fabs(bottom->torsion_y), q * b, 0.02 * q * b);
  EXPECT_NEAR(bottom->torsion_z, 0.0, 1e-9);
  EXPECT_NEAR(fabs(side->torsion_z), q * h, 0.02 * q * h);
  // Both flanges take half of V_y, both webs half of V_z.
  EXPECT_NEAR(bottom->forces[0], 0.5, 0.02);
  EXPECT_NEAR(Record(3)->forces[0], 0.5, 0.02);
  EXPECT_NEAR(side->forces[3], 0.5, 0.02);
  EXPECT_NEAR(Record(4)->forces[3], 0.5, 0.02);

  DWQB_PLO_Forces F = {0, 30, 60, 200, 0, 0, 0, 0};
  ASSERT_EQ(Calc_TSG_Shear_Result(&F, tree, 23.5, &result, 10, 0), 1);
  EXPECT_EQ(result->count, 4);
  EXPECT_EQ(result->capacity, 10);
  EXPECT_EQ(result->cells, 1);
  EXPECT_NEAR(result->residual_Vy, 0.0, 1e-9);
  EXPECT_NEAR(result->residual_Vz, 0.0, 1e-9);
  EXPECT_NEAR(result->residual_T, (tree->torsion_sum - 1) * F.T, 1e-9);
}

// A single wall along y carries no z force in theory: the correction gives it
// all of the unit V_z.
TEST_F(TsgTest, SingleWallIsCorrected) {
  Build_DWQB_Single_Wall(0, 0, 30, 0, 1.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(Build_DWQB_TSG_Tree(&tree, 3), 1);
  EXPECT_EQ(tree->count, 1);
  EXPECT_EQ(tree->capacity, 3);
  const DWQB_TSG_Line &r = tree->records[0];
  EXPECT_NEAR(r.forces[0], 1.0, 1e-9);
  EXPECT_NEAR(r.forces[1], 0.0, 1e-9);
  EXPECT_NEAR(r.forces[2], 0.0, 1e-9);
  EXPECT_NEAR(r.forces[3], 1.0, 1e-9);
  EXPECT_NEAR(r.A, 30.0, 1e-9);
  int32_t top = 7, leaf = 7;
  EXPECT_EQ(Get_TSG_Entry(tree, 0, 1, &top, &leaf), &tree->records[0]);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(leaf, -1);
  EXPECT_EQ(Get_TSG_Entry(tree, 1, 1, &top, &leaf), nullptr);
  EXPECT_EQ(leaf, -1);
  EXPECT_EQ(Get_TSG_Entry(tree, 1, 0, &top, &leaf), nullptr);
  EXPECT_EQ(leaf, -1);
}

// Circular tube: two half circles of eight arc pieces each; the leaves are
// the pieces in order; a rebuild reuses the block and frees the old pieces.
TEST_F(TsgTest, CircularTubeLeaves) {
  Build_DWQB_Circular_Tube(10, 0.4);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(Build_DWQB_TSG_Tree(&tree, 0), 1);
  ASSERT_EQ(tree->count, 2);
  EXPECT_EQ(Count_TSG_Leaves(static_cast<const DWQB_TSG_Pieces *>(tree->records[0].pieces)), 8);
  for (int n = 0; n < 16; n++) {
    int32_t top = -5, leaf = -5;
    const DWQB_TSG_Line *entry = Get_TSG_Entry(tree, n, 1, &top, &leaf);
    ASSERT_NE(entry, nullptr) << n;
    const auto *pieces = static_cast<const DWQB_TSG_Pieces *>(tree->records[n / 8].pieces);
    EXPECT_EQ(top, n / 8);
    EXPECT_EQ(leaf, n % 8);
    EXPECT_EQ(entry, &pieces->first[n % 8]);
  }
  EXPECT_EQ(Get_TSG_Entry(tree, 16, 1, nullptr, nullptr), nullptr);
  int32_t top = 0, leaf = 0;
  EXPECT_EQ(Get_TSG_Entry(tree, 1, 0, &top, &leaf), &tree->records[1]);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(leaf, -1);

  double sums[4], area;
  Leaf_Sums(sums, &area);
  EXPECT_NEAR(sums[0], 1.0, 1e-9);
  EXPECT_NEAR(sums[3], 1.0, 1e-9);
  EXPECT_NEAR(sums[1], 0.0, 1e-9);
  EXPECT_NEAR(sums[2], 0.0, 1e-9);
  EXPECT_NEAR(area, DWQB_Model_State.section.values.v[DWQB_V_A], 1e-9);
  EXPECT_NEAR(area, 2 * Pi * 10 * 0.4, 2e-3 * area);

  // Per leaf under the leaves flag: 16 entries balancing the forces.
  DWQB_PLO_Forces F = {0, 25, -40, 0, 0, 0, 0, 0};
  ASSERT_EQ(Calc_TSG_Shear_Result(&F, tree, 23.5, &result, 0, 1), 1);
  EXPECT_EQ(result->count, 16);
  EXPECT_NEAR(result->residual_Vy, 0.0, 1e-9);
  EXPECT_NEAR(result->residual_Vz, 0.0, 1e-9);
  ASSERT_EQ(Calc_TSG_Shear_Result(&F, tree, 23.5, &result, 0, 0), 1);
  EXPECT_EQ(result->count, 2);

  DWQB_TSG_Tree *old = tree;
  ASSERT_EQ(Build_DWQB_TSG_Tree(&tree, 0), 1);
  EXPECT_EQ(tree, old);
  EXPECT_EQ(tree->count, 2);
  ASSERT_NE(tree->records[1].pieces, nullptr);
}

// Leaf numbering of hand-made records, with a piece that has pieces itself.
TEST(TsgLeaves, NestedPieces) {
  DWQB_TSG_Line inner[2], outer[3];
  memset(inner, 0, sizeof(inner));
  memset(outer, 0, sizeof(outer));
  DWQB_TSG_Pieces inner_list = {inner, 2, 2};
  DWQB_TSG_Pieces outer_list = {outer, 3, 3};
  DWQB_TSG_Pieces single_list = {inner, 1, 1};
  outer[1].pieces = &inner_list; // leaves: outer 0, inner 0, inner 1, outer 2
  DWQB_TSG_Line record;
  memset(&record, 0, sizeof(record));
  record.pieces = &outer_list;

  EXPECT_EQ(Count_TSG_Leaves(nullptr), 1);
  EXPECT_EQ(Count_TSG_Leaves(&single_list), 1);
  EXPECT_EQ(Count_TSG_Leaves(&inner_list), 2);
  EXPECT_EQ(Count_TSG_Leaves(&outer_list), 4);

  const DWQB_TSG_Line *expected[4] = {&outer[0], &inner[0], &inner[1], &outer[2]};
  for (int n = 0; n < 4; n++) {
    int32_t index = -1;
    EXPECT_EQ(Find_TSG_Leaf(&record, n, &index), expected[n]) << n;
    EXPECT_EQ(index, n);
  }
  int32_t index = -1;
  EXPECT_EQ(Find_TSG_Leaf(&record, 4, &index), &record);
  EXPECT_EQ(index, 0);
  // A record with a single piece is its own leaf.
  DWQB_TSG_Line one;
  memset(&one, 0, sizeof(one));
  one.pieces = &single_list;
  EXPECT_EQ(Find_TSG_Leaf(&one, 0, &index), &one);
  EXPECT_EQ(index, 0);
}

TEST(TsgTree, SortByLineId) {
  DWQB_TSG_Line records[3];
  memset(records, 0, sizeof(records));
  const int ids[3] = {7, 2, 5};
  for (int i = 0; i < 3; i++) {
    records[i].id = ids[i];
    records[i].A = ids[i] * 10.0;
  }
  DWQB_TSG_Tree tree;
  memset(&tree, 0, sizeof(tree));
  tree.records = records;
  tree.count = tree.capacity = 3;
  EXPECT_EQ(Sort_DWQB_TSG_Tree(&tree), 3);
  EXPECT_EQ(records[0].id, 2);
  EXPECT_EQ(records[1].id, 5);
  EXPECT_EQ(records[2].id, 7);
  EXPECT_EQ(records[2].A, 70.0);
  EXPECT_EQ(Sort_DWQB_TSG_Tree(nullptr), 0);
}

// Correction and sums on hand-made records about a shear centre at (1, 2).
TEST(TsgTree, CorrectionSpreadsByArea) {
  DWQB_TSG_Line pieces[2], records[2];
  memset(pieces, 0, sizeof(pieces));
  memset(records, 0, sizeof(records));
  DWQB_TSG_Pieces list = {pieces, 2, 2};
  records[0].A = 3;
  records[0].yc = 4;
  records[0].zc = 2;
  records[0].forces[3] = 0.5;
  records[0].torsion_share = 0.25;
  records[1].A = 2;
  records[1].pieces = &list;
  pieces[0].A = pieces[1].A = 1;
  pieces[0].yc = 1;
  pieces[0].zc = 5;
  pieces[0].forces[0] = 0.4;
  pieces[1].yc = 1;
  pieces[1].zc = -1;
  pieces[1].forces[0] = 0.4;
  pieces[1].torsion_y = 0.1;

  DWQB_TSG_Tree tree;
  memset(&tree, 0, sizeof(tree));
  double total = 0;
  for (auto &r : records) EXPECT_EQ(Sum_TSG_Leaf_Values(&r, &tree, 1, 2, &total), 1);
  EXPECT_EQ(total, 5.0); // the node record's own area is not a leaf's
  EXPECT_NEAR(tree.sum_a, 0.8, 1e-15);
  EXPECT_NEAR(tree.sum_d, 0.5, 1e-15);
  EXPECT_NEAR(tree.sum_Ty, 0.1, 1e-15);
  // c dy - a dz: -0.4 * 3 - 0.4 * (-3); d dy: 0.5 * 3.
  EXPECT_NEAR(tree.moment_Vy, 0.0, 1e-15);
  EXPECT_NEAR(tree.moment_Vz, 1.5, 1e-15);
  // Tz dy - Ty dz + share: -0.1 * (-3) + 0.25.
  EXPECT_NEAR(tree.torsion_sum, 0.55, 1e-15);

  for (auto &r : records) Add_TSG_Area_Correction(&r, 0.2 / 5, 0, 0, 0.5 / 5);
  EXPECT_NEAR(records[0].forces[0], 0.12, 1e-15);
  EXPECT_NEAR(records[0].forces[3], 0.8, 1e-15);
  EXPECT_NEAR(pieces[0].forces[0], 0.44, 1e-15);
  EXPECT_NEAR(pieces[1].forces[3], 0.1, 1e-15);
  EXPECT_NEAR(records[0].forces[0] + pieces[0].forces[0] + pieces[1].forces[0], 1.0, 1e-15);
}

TEST(TsgShearResult, MissingArgumentsAndEmptyTree) {
  DWQB_PLO_Forces F = {0, 10, -20, 3, 0, 0, 4, 0};
  DWQB_TSG_Tree empty;
  memset(&empty, 0, sizeof(empty));
  empty.cells = 2;
  EXPECT_EQ(Calc_TSG_Shear_Result(&F, &empty, 23.5, nullptr, 0, 0), 0);
  TSG_Shear_Result *result = nullptr;
  EXPECT_EQ(Calc_TSG_Shear_Result(&F, nullptr, 23.5, &result, 0, 0), 0);
  EXPECT_EQ(Calc_TSG_Shear_Result(nullptr, &empty, 23.5, &result, 0, 0), 0);
  EXPECT_EQ(result, nullptr);

  ASSERT_EQ(Calc_TSG_Shear_Result(&F, &empty, 23.5, &result, 0, 1), 1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->count, 0);
  EXPECT_EQ(result->cells, 2);
  EXPECT_EQ(result->max_ratio, 0.0);
  EXPECT_EQ(result->residual_Vy, -10.0);
  EXPECT_EQ(result->residual_Vz, 20.0);
  EXPECT_EQ(result->residual_T, -7.0);
  EXPECT_EQ(Get_TSG_Entry(&empty, 0, 0, nullptr, nullptr), nullptr);
  Free_TSG_Result(result);
}

} // namespace
