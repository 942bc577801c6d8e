/*
 * Checks the sorting, searching, root finding and table interpolation routines of sorting.h. The
 * first two tests stand alone; the others use a fixture that compares the allocation count before
 * and after each test, so a work array that is not given back fails the test that took it. Many
 * expected values fix the conventions for awkward input: 1e100 or -1e100 where no finite answer
 * exists, -1 for a missing index and 0 for a table without a bracket.
 */
#include "priv/wtools/sorting.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "priv/wtools/tamo.h"

namespace {

TEST(Sorting, IndexByValuesBothDirections) {
  const double values[5] = {3.0, -1.0, 7.5, 0.0, 2.0};
  int index[5];
  // The values stay where they are; the index receives their positions in sorted order. It starts
  // with 1 because values[1] = -1 is the smallest.
  Sort_Index_By_Values_Dir(5, values, index, 1);
  EXPECT_EQ(std::vector<int>(index, index + 5), (std::vector<int>{1, 3, 4, 0, 2}));
  Sort_Index_By_Values_Dir(5, values, index, 0);
  EXPECT_EQ(std::vector<int>(index, index + 5), (std::vector<int>{2, 0, 4, 3, 1}));
  // This form sorts upwards, and the count of 2 limits it to the values 3 and -1.
  Sort_Index_By_Values(values, index, 2);
  EXPECT_EQ(std::vector<int>(index, index + 2), (std::vector<int>{1, 0}));
}

TEST(Sorting, ValuesWithinTheToleranceCompareEqual) {
  // a and b differ by 0.000008 and count as equal; a and c differ by 0.000019 and do not.
  double a = 1.000001, b = 1.000009, c = 1.00002;
  EXPECT_EQ(Compare_Double_Asc(&a, &b), 0);
  EXPECT_EQ(Compare_Double_Asc(&a, &c), -1);
  EXPECT_EQ(Compare_Double_Desc(&a, &c), 1);
  Swap_Doubles(&a, &c);
  EXPECT_EQ(a, 1.00002);
  EXPECT_EQ(c, 1.000001);
}

} // namespace

namespace {

// The routines that take work arrays give every block back.
class SortingRoutine : public testing::Test {
protected:
  void SetUp() override { start_ = Get_Alloc_Count(); }
  // This runs after each test of the fixture, also when an assertion has failed in it.
  void TearDown() override { EXPECT_EQ(Get_Alloc_Count(), start_); }

private:
  int start_ = 0;
};

TEST_F(SortingRoutine, IndexByIntsIsExactAndSafeAtTheEnds) {
  // The extreme values would overflow a comparison by subtraction, as in INT_MIN - INT_MAX, and
  // end up in the wrong order.
  const int ints[4] = {INT_MAX, -1, INT_MIN, 5};
  int index[4];
  Sort_Index_By_Ints(4, ints, index, 1);
  EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{2, 1, 3, 0}));
  Sort_Index_By_Ints(4, ints, index, 0);
  EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{0, 3, 1, 2}));
}

TEST_F(SortingRoutine, SortDoublesWithTolerance) {
  double v[4] = {1.000009, 3.0, 0.5, 1.000001};
  Sort_Doubles(4, v, 1);
  EXPECT_EQ(v[0], 0.5);
  EXPECT_NEAR(v[1], 1.000005, 0.000005); // the two near-equal ones in either order
  EXPECT_NEAR(v[2], 1.000005, 0.000005);
  EXPECT_EQ(v[3], 3.0);
  Sort_Doubles(4, v, 0);
  EXPECT_EQ(v[0], 3.0);
  EXPECT_EQ(v[3], 0.5);
  float a = 1.5f, b = -2.0f;
  Swap_Floats(&a, &b);
  EXPECT_EQ(a, -2.0f);
  EXPECT_EQ(b, 1.5f);
}

TEST_F(SortingRoutine, UniqueDoubles) {
  // The values are sorted first, so the direction decides which of two near-equal ones survives:
  // at 2 decimals 1.0 stays when ascending and 1.004 when descending.
  struct Case {
    std::vector<double> values;
    int ascending, decimals;
    std::vector<double> kept;
  } cases[] = {
      {{2.0, 1.004, 1.0}, 1, 2, {1.0, 2.0}},
      {{2.0, 1.004, 1.0}, 1, 3, {1.0, 1.004, 2.0}},
      {{1.0, 2.0, 1.004}, 0, 2, {2.0, 1.004}},
      // each value is compared with its sorted predecessor, not the last kept
      {{1.0, 1.004, 1.008}, 1, 2, {1.0}},
      {{5.0}, 1, 2, {5.0}},
  };
  for (Case &c : cases) {
    int n = Sort_Unique_Doubles(static_cast<int>(c.values.size()), c.values.data(), c.ascending,
                                c.decimals);
    // The kept values are moved to the front; what lies behind the returned count is not compared.
    EXPECT_EQ(std::vector<double>(c.values.begin(), c.values.begin() + n), c.kept);
  }
  double none[1] = {7.0};
  EXPECT_EQ(Sort_Unique_Doubles(0, none, 1, 2), 0);
  EXPECT_EQ(Sort_Unique_Doubles(-3, none, 1, 2), 0);
}

TEST_F(SortingRoutine, PairsByKeyWithCompanions) {
  struct Case {
    std::vector<double> keys, companions;
    // With by_companion set, keys that are equal at the given decimals are ordered among
    // themselves by companion, upwards even when the keys run downwards, as 6 before 8 shows.
    // Inside such a group the keys themselves may then be out of order: 0.9, 1.0 and 1.3 end as
    // 1.3, 0.9, 1.0.
    int ascending, by_companion, decimals;
    std::vector<double> sorted_keys, sorted_companions;
  } cases[] = {
      {{2, 1, 2}, {9, 5, 3}, 1, 1, 0, {1, 2, 2}, {5, 3, 9}},
      {{1, 3, 3, 2}, {4, 8, 6, 0}, 0, 1, 0, {3, 3, 2, 1}, {6, 8, 0, 4}},
      {{3, 1, 2}, {30, 10, 20}, 1, 0, 0, {1, 2, 3}, {10, 20, 30}},
      // neighbours equal at 0 decimals chain into one group
      {{1.0, 1.3, 0.9}, {3, 1, 2}, 1, 1, 0, {1.3, 0.9, 1.0}, {1, 2, 3}},
      // at 1 decimal the three keys differ: no regrouping
      {{1.0, 1.3, 0.9}, {3, 1, 2}, 1, 1, 1, {0.9, 1.0, 1.3}, {2, 3, 1}},
  };
  for (Case &c : cases) {
    Sort_Pairs_By_Key(static_cast<int>(c.keys.size()), c.keys.data(), c.ascending,
                      c.companions.data(), c.by_companion, c.decimals);
    EXPECT_EQ(c.keys, c.sorted_keys);
    EXPECT_EQ(c.companions, c.sorted_companions);
  }
  double k = 1, m = 2;
  Sort_Pairs_By_Key(0, &k, 1, &m, 1, 0);
  EXPECT_EQ(k, 1);
}

TEST_F(SortingRoutine, PowersAndGuardedDivision) {
  struct Power {
    // A base that is not positive gives 0, so -2 squared is 0 here and not 4.
    double a, b, result;
  } powers[] = {{-2, 2, 0}, {0, 3, 0}, {3, 2, 9}, {4, 0.5, 2}, {2, -1, 0.5}};
  for (const Power &p : powers) EXPECT_DOUBLE_EQ(Power_Of_Positive(p.a, p.b), p.result) << p.a;

  struct Division {
    // The divisor is rounded only to decide whether it counts as zero. If it does, the result is
    // 1e100 with the sign of the numerator, whatever the sign of the divisor, and 0 / 0 gives plus
    // 1e100. Otherwise the unrounded divisor is used: 1 / 0.0005 is 2000 and not 1 / 0.001 = 1000.
    double a, b;
    int decimals;
    double result;
  } divisions[] = {{5, 0.0004, 3, 1e100},   {-5, 0.0004, 3, -1e100}, {5, 0.0004, 4, 12500},
                   {0, 0, 3, 1e100},        {5, -0.0004, 3, 1e100},  {6, -3, 2, -2},
                   {-5, 0.0004, 4, -12500}, {1, 0.0005, 3, 2000}}; // 0.0005 rounds up to 0.001
  for (const Division &d : divisions)
    EXPECT_DOUBLE_EQ(Divide_Safe(d.a, d.b, d.decimals), d.result) << d.a << " / " << d.b;
  // At 10 decimals 1e-11 rounds to zero while 1e-9 does not.
  EXPECT_EQ(Divide_Safe_10(1, 1e-11), 1e100);
  EXPECT_DOUBLE_EQ(Divide_Safe_10(1, 1e-9), 1e9);
}

TEST_F(SortingRoutine, ExtremeValues) {
  // Equal extremes sit at index 1 and 2; the first one is reported.
  const double a[3] = {1, 7, 7};
  const double b[3] = {3, -1, -1};
  EXPECT_EQ(Find_Max_Index(3, a), 1);
  EXPECT_EQ(Find_Max_Value(3, a), 7);
  EXPECT_EQ(Find_Min_Index(3, b), 1);
  EXPECT_EQ(Find_Min_Value(3, b), -1);
  EXPECT_EQ(Find_Min_Index(3, a), 0);
  EXPECT_EQ(Find_Max_Index(0, a), -1);
  EXPECT_EQ(Find_Min_Index(-1, a), -1);
  // Without values the maximum is hugely negative and the minimum hugely positive, so ordinary
  // numbers replace them in a later comparison.
  EXPECT_EQ(Find_Max_Value(0, a), -1e100);
  EXPECT_EQ(Find_Min_Value(0, a), 1e100);
}

double Minus_One(double x) {
  return x - 1.0;
}
// Counts the calls of Square_Minus_Two; it keeps its value between searches and must be set to 0
// before one is measured.
int Evaluations = 0;
double Square_Minus_Two(double x) {
  ++Evaluations;
  return x * x - 2.0;
}
double Minus_One_And_A_Half(double x) {
  return x - 1.5;
}

TEST_F(SortingRoutine, Bisection) {
  EXPECT_NEAR(Find_Root_Bisection(Minus_One, 0, 3, 0.001), 1.0, 0.001);
  EXPECT_EQ(Find_Root_Bisection(Minus_One, 2, 3, 0.001), -1e100);         // no sign change
  // A value of 0 at an end is no change of sign, so even an exact root there is reported as not
  // found.
  EXPECT_EQ(Find_Root_Bisection(Minus_One, 1, 3, 0.001), -1e100);         // the root at an end
  // The first midpoint of 0 and 3 is 1.5 itself, which allows the exact comparison.
  EXPECT_EQ(Find_Root_Bisection(Minus_One_And_A_Half, 0, 3, 0.001), 1.5); // hit at once
  EXPECT_EQ(Find_Root_Bisection(nullptr, 0, 3, 0.001), -1e100);
  // Without a tolerance the walk stops after 100 midpoints (no double
  // squares to exactly 2).
  Evaluations = 0;
  EXPECT_NEAR(Find_Root_Bisection(Square_Minus_Two, 0, 3, 0.0), sqrt(2.0), 1e-12);
  // Two calls for the ends and one for each of the 100 midpoints.
  EXPECT_EQ(Evaluations, 102);
}

TEST_F(SortingRoutine, InterpolatePointTable) {
  struct Case {
    // The points may come in any order. Sorted, the first table has slope 10 throughout, so 1.5
    // gives 15. Two points with the same x but different y give a huge value, negative to the left
    // of them; with the same y they give that y. A single point gives its own value and an empty
    // table 0.
    std::vector<double> xs, ys;
    double x, y;
  } cases[] = {
      {{2, 0, 1}, {20, 0, 10}, 1.5, 15},
      {{2, 0, 1}, {20, 0, 10}, 3, 30},   // the last segment extrapolates
      {{2, 0, 1}, {20, 0, 10}, -1, -10}, // and the first
      {{2, 0, 1}, {20, 0, 10}, 1, 10},
      {{1, 1}, {5, 7}, 1, 1e100},
      {{1, 1}, {5, 7}, -1, -1e100},
      {{1, 1}, {5, 5}, 1, 5},
      // equal x: the one first in the input opens the bracket
      {{0, 1, 1, 2}, {0, 7, 5, 5}, 1, 7},
      {{0, 1, 1, 2}, {0, 5, 7, 5}, 1, 5},
      {{4}, {9}, 100, 9},
      {{}, {}, 1, 0},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(
        Interpolate_Table_Sorted(static_cast<int>(c.xs.size()), c.xs.data(), c.ys.data(), c.x), c.y)
        << c.xs.size() << " points at " << c.x;
  }
}

TEST_F(SortingRoutine, InterpolateTableColumn) {
  // Row-major: key in column 0, value in column 2.
  const double ascending[12] = {0, -1, 0, 1, -1, 10, 2, -1, 20, 4, -1, 10};
  // Column-major: keys 4, 2, 1, 0 then their values.
  const double descending[8] = {4, 2, 1, 0, 10, 20, 10, 0};
  const double equal_keys[4] = {1, 1, 5, 7};
  struct Case {
    const double *table;
    // A cell is found at row * stride + column. The row-major table has stride 3; the column-major
    // one has stride 1, and its value column starts at offset 4, behind the four keys.
    int rows, stride, key, value;
    double x;
    // With 0 the value at the nearer end is held beyond the keys. With 1 the end segment goes on:
    // from (2, 20) to (4, 10) the slope is -5, so x = 5 gives 5 instead of 10.
    int extrapolate;
    double y;
  } cases[] = {
      {ascending, 4, 3, 0, 2, 1.5, 0, 15},  {ascending, 4, 3, 0, 2, 3, 0, 15},
      {ascending, 4, 3, 0, 2, 5, 0, 10},    {ascending, 4, 3, 0, 2, 5, 1, 5},
      {ascending, 4, 3, 0, 2, -1, 0, 0},    {ascending, 4, 3, 0, 2, -1, 1, -10},
      {ascending, 4, 3, 0, 2, 0, 0, 0},     {ascending, 4, 3, 0, 2, 4, 0, 10},
      {descending, 4, 1, 0, 4, 1.5, 0, 15}, {descending, 4, 1, 0, 4, 5, 0, 10},
      {descending, 4, 1, 0, 4, -1, 0, 0},   {descending, 4, 1, 0, 4, -1, 1, -10},
      {descending, 4, 1, 0, 4, 5, 1, 5},    {equal_keys, 2, 1, 0, 2, 1, 0, 1e100},
      {equal_keys, 2, 1, 0, 2, -1, 0, 7},   {equal_keys, 2, 1, 0, 2, -1, 1, -1e100},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(
        Interpolate_Table_Column(c.table, c.rows, c.stride, c.x, c.key, c.value, c.extrapolate),
        c.y)
        << "x " << c.x << " extrapolate " << c.extrapolate;
  }
  // One row gives no bracket: 0, and nothing behind the table is read.
  std::vector<double> *one_row = new std::vector<double>{1.0, 5.0};
  EXPECT_EQ(Interpolate_Table_Column(one_row->data(), 1, 2, 1.0, 0, 1, 0), 0.0);
  EXPECT_EQ(Interpolate_Table_Column(one_row->data(), 0, 2, 1.0, 0, 1, 1), 0.0);
  delete one_row;
}

TEST_F(SortingRoutine, InterpolateTwoWayTable) {
  // Values 10 x + y / 10 at the row keys 0, 1 and the column keys.
  const double ascending[12] = {0, 10, 20, 30, 0, 1, 2, 3, 1, 11, 12, 13};
  const double descending[12] = {0, 30, 20, 10, 0, 3, 2, 1, 1, 13, 12, 11};
  struct Case {
    const double *table;
    double x, y;
    // Without extrapolation x and y are each held at the nearest key: y = 40 counts as 30 and
    // gives 5 + 3 = 8, where extrapolation gives 9. Likewise x = 2 counts as 1 and gives 11.5
    // instead of 21.5.
    int extrapolate;
    double value;
  } cases[] = {
      {ascending, 0.5, 15, 0, 6.5},  {ascending, 0.5, 25, 0, 7.5}, {ascending, 0.5, 40, 0, 8},
      {ascending, 0.5, 40, 1, 9},    {ascending, 0.5, 0, 0, 6},    {ascending, 0.5, 0, 1, 5},
      {ascending, 2, 15, 0, 11.5},   {ascending, 2, 15, 1, 21.5},  {ascending, 1, 30, 0, 13},
      {descending, 0.5, 15, 0, 6.5}, {descending, 0.5, 40, 0, 8},  {descending, 0.5, 0, 0, 6},
      {descending, 0.5, 0, 1, 5},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(c.table, 2, 3, c.x, c.y, c.extrapolate), c.value)
        << "x " << c.x << " y " << c.y << " extrapolate " << c.extrapolate;
  }
  // One column gives no bracket: 0, and nothing behind the table is read.
  std::vector<double> *one_column = new std::vector<double>{0, 10, 0, 1, 1, 11};
  // Even y = 10, the only column key, gives 0 and not the 6 halfway between the values 1 and 11.
  EXPECT_EQ(Interpolate_Table_2D(one_column->data(), 2, 1, 0.5, 10, 0), 0.0);
  EXPECT_EQ(Interpolate_Table_2D(one_column->data(), 2, 0, 0.5, 10, 1), 0.0);
  delete one_column;
}

} // namespace
