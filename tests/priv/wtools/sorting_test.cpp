#include "priv/wtools/sorting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Sorting, IndexByValuesBothDirections) {
  const double values[5] = {3.0, -1.0, 7.5, 0.0, 2.0};
  int index[5];
  Sort_Index_By_Values_Dir(5, values, index, 1);
  EXPECT_EQ(std::vector<int>(index, index + 5), (std::vector<int>{1, 3, 4, 0, 2}));
  Sort_Index_By_Values_Dir(5, values, index, 0);
  EXPECT_EQ(std::vector<int>(index, index + 5), (std::vector<int>{2, 0, 4, 3, 1}));
  Sort_Index_By_Values(values, index, 2);
  EXPECT_EQ(std::vector<int>(index, index + 2), (std::vector<int>{1, 0}));
}

TEST(Sorting, ValuesWithinTheToleranceCompareEqual) {
  double a = 1.000001, b = 1.000009, c = 1.00002;
  EXPECT_EQ(Compare_Double_Asc(&a, &b), 0);
  EXPECT_EQ(Compare_Double_Asc(&a, &c), -1);
  EXPECT_EQ(Compare_Double_Desc(&a, &c), 1);
  Swap_Doubles(&a, &c);
  EXPECT_EQ(a, 1.00002);
  EXPECT_EQ(c, 1.000001);
}

} // namespace
