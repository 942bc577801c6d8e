#include "stahl_ec3/anschluss/loads/last_anschluss.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

Load_Combination *Array(Load_Table &table, int number) {
  return number == LOAD_ARRAY_CUT_AXES ? table.Cut_Axes
         : number == LOAD_ARRAY_NODE   ? table.Node
                                       : table.Cut_Normal;
}

void Expect_Empty_Combinations(Load_Table &table, int count) {
  ASSERT_EQ(table.Count, count);
  for (int number = 0; number < 3; number++) {
    Load_Combination *array = Array(table, number);
    ASSERT_NE(array, nullptr) << number;
    for (int i = 0; i < count; i++) {
      EXPECT_STREQ(array[i].Name, " ") << number << "/" << i;
      for (double value : array[i].Values) EXPECT_EQ(value, 0.0);
    }
  }
}

// Distinct names and values per array and combination.
void Fill(Load_Table &table) {
  for (int number = 0; number < 3; number++) {
    Load_Combination *array = Array(table, number);
    for (int i = 0; i < table.Count; i++) {
      snprintf(array[i].Name, LOAD_NAME_SIZE, "LK %d.%d", number, i + 1);
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) array[i].Values[v] = 1000.0 * number + 10 * i + v;
    }
  }
}

TEST(LoadTable, AllocGivesAtLeastOneClearedCombination) {
  const struct { int count, expected; } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    Load_Table table{};
    table.Further_Cut = 1;
    table.Unhaunched_Axis = 1;
    Alloc_Load_Table(&table, c.count, LOAD_KIND_CUT_NORMAL);
    EXPECT_EQ(table.Reference_Kind, LOAD_KIND_CUT_NORMAL);
    EXPECT_EQ(table.Further_Cut, 0);
    EXPECT_EQ(table.Unhaunched_Axis, 0);
    Expect_Empty_Combinations(table, c.expected);
    EXPECT_NE(table.Cut_Axes, table.Node);
    EXPECT_NE(table.Node, table.Cut_Normal);
    Free_Load_Table(&table);
    EXPECT_EQ(table.Count, 0);
    EXPECT_EQ(table.Cut_Axes, nullptr);
    EXPECT_EQ(table.Node, nullptr);
    EXPECT_EQ(table.Cut_Normal, nullptr);
  }
}

TEST(LoadTable, AllocReplacesTheArraysOfAFilledTable) {
  Load_Table table{};
  Alloc_Load_Table(&table, 3, LOAD_KIND_CUT_AXES);
  Fill(table);
  table.Further_Cut = 1;
  // The old arrays are freed (the sanitizer sees a leak or a double free).
  Alloc_Load_Table(&table, 2, LOAD_KIND_NODE);
  EXPECT_EQ(table.Reference_Kind, LOAD_KIND_NODE);
  EXPECT_EQ(table.Further_Cut, 0);
  Expect_Empty_Combinations(table, 2);
  Free_Load_Table(&table);
  Free_Load_Table(&table);
  Free_Load_Table(nullptr);
  Alloc_Load_Table(nullptr, 3, LOAD_KIND_NODE);
}

TEST(LoadTable, CopyIsDeepAndTakesCountKindAndOptions) {
  Load_Table source{};
  Alloc_Load_Table(&source, 3, LOAD_KIND_CUT_STATICS);
  Fill(source);
  source.Further_Cut = 1;
  source.Unhaunched_Axis = 1;
  Load_Table target{};
  Alloc_Load_Table(&target, 5, LOAD_KIND_NODE);
  Copy_Load_Table(&source, &target);
  EXPECT_EQ(target.Count, 3);
  EXPECT_EQ(target.Reference_Kind, LOAD_KIND_CUT_STATICS);
  EXPECT_EQ(target.Further_Cut, 1);
  EXPECT_EQ(target.Unhaunched_Axis, 1);
  for (int number = 0; number < 3; number++) {
    Load_Combination *from = Array(source, number);
    Load_Combination *to = Array(target, number);
    EXPECT_NE(from, to);
    for (int i = 0; i < 3; i++) {
      const std::string name = "LK " + std::to_string(number) + "." + std::to_string(i + 1);
      EXPECT_EQ(std::string(to[i].Name), name);
      for (int v = 0; v < LOAD_VALUE_COUNT; v++)
        EXPECT_EQ(to[i].Values[v], 1000.0 * number + 10 * i + v);
    }
  }
  // Changing the source leaves the copy alone.
  source.Node[1].Values[LOAD_M_B1] = -5e6;
  snprintf(source.Cut_Normal[2].Name, LOAD_NAME_SIZE, "geändert");
  EXPECT_EQ(target.Node[1].Values[LOAD_M_B1], 1000.0 + 10 + LOAD_M_B1);
  EXPECT_STREQ(target.Cut_Normal[2].Name, "LK 2.3");
  Free_Load_Table(&source);
  Free_Load_Table(&target);
}

TEST(LoadTable, CopyOfAFullNameKeepsItTerminated) {
  Load_Table source{};
  Alloc_Load_Table(&source, 1, LOAD_KIND_NODE);
  memset(source.Node[0].Name, 'x', LOAD_NAME_SIZE); // no terminator
  Load_Table target{};
  Copy_Load_Table(&source, &target);
  EXPECT_EQ(strlen(target.Node[0].Name), static_cast<size_t>(LOAD_NAME_SIZE - 1));
  Free_Load_Table(&source);
  Free_Load_Table(&target);
}

TEST(LoadTable, CopyWithoutSourceOrTargetOrOntoItself) {
  Load_Table table{};
  Alloc_Load_Table(&table, 2, LOAD_KIND_CUT_AXES);
  Fill(table);
  table.Unhaunched_Axis = 1;
  Load_Combination *node = table.Node;
  Copy_Load_Table(nullptr, &table);
  Copy_Load_Table(&table, nullptr);
  // A copy onto itself must not free the arrays it reads.
  Copy_Load_Table(&table, &table);
  EXPECT_EQ(table.Count, 2);
  EXPECT_EQ(table.Reference_Kind, LOAD_KIND_CUT_AXES);
  EXPECT_EQ(table.Unhaunched_Axis, 1);
  EXPECT_EQ(table.Node, node);
  EXPECT_STREQ(table.Node[1].Name, "LK 1.2");
  EXPECT_EQ(table.Cut_Normal[1].Values[LOAD_V_C2], 2000.0 + 10 + LOAD_V_C2);
  Free_Load_Table(&table);
}

TEST(LoadTable, CopyOfAnEmptyTableGivesOneClearedCombination) {
  Load_Table source{}; // never allocated: count 0, no arrays
  source.Reference_Kind = LOAD_KIND_NODE;
  Load_Table target{};
  Alloc_Load_Table(&target, 2, LOAD_KIND_CUT_AXES);
  Fill(target);
  Copy_Load_Table(&source, &target);
  EXPECT_EQ(target.Reference_Kind, LOAD_KIND_NODE);
  Expect_Empty_Combinations(target, 1);
  Free_Load_Table(&target);
}

// A table of the kind whose combination i in the kind's array carries the
// name given and, when value is not 0, that value at position at; the other
// two arrays hold a distinct filled combination so that a wrong array shows.
void Set_Kind_Array(Load_Table &table, int kind, const char *const *names, const double *values,
                    int count, int at = LOAD_M_B1) {
  Alloc_Load_Table(&table, count, kind);
  Fill(table);
  Load_Combination *array = kind == LOAD_KIND_NODE         ? table.Node
                            : kind == LOAD_KIND_CUT_NORMAL ? table.Cut_Normal
                                                           : table.Cut_Axes;
  for (int i = 0; i < count; i++) {
    snprintf(array[i].Name, LOAD_NAME_SIZE, "%s", names[i]);
    for (double &v : array[i].Values) v = 0.0;
    array[i].Values[at] = values[i];
  }
}

TEST(LoadTable, HasValuesAboveOneThousandthInTheArrayOfTheKind) {
  const struct {
    int kind;
    int at;
    double value;
    int expected;
  } cases[] = {
      {LOAD_KIND_CUT_AXES, LOAD_M_B1, 0.001, 0},  {LOAD_KIND_CUT_AXES, LOAD_M_B1, -0.001, 0},
      {LOAD_KIND_CUT_AXES, LOAD_M_B1, 0.0011, 1}, {LOAD_KIND_CUT_AXES, LOAD_N_B1, -0.002, 1},
      {LOAD_KIND_CUT_STATICS, LOAD_V_C2, 1.0, 1}, {LOAD_KIND_NODE, LOAD_N_C1, -5.0, 1},
      {LOAD_KIND_CUT_NORMAL, LOAD_V_B2, 25e6, 1}, {LOAD_KIND_CUT_NORMAL, LOAD_M_C2, 0.0, 0},
      {LOAD_KIND_RESERVED, LOAD_M_B1, 25e6, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
    Load_Table table{};
    const char *names[] = {"A"};
    // The other arrays are filled with values above the limit: only the
    // array of the kind counts.
    Set_Kind_Array(table, c.kind, names, &c.value, 1, c.at);
    EXPECT_EQ(Load_Combination_Has_Values(&table, 0), c.expected);
    Free_Load_Table(&table);
  }
}

TEST(LoadTable, HasValuesOutsideTheTableIsNone) {
  Load_Table table{};
  const char *names[] = {"A", "B"};
  const double values[] = {1e6, 2e6};
  Set_Kind_Array(table, LOAD_KIND_NODE, names, values, 2);
  EXPECT_EQ(Load_Combination_Has_Values(&table, 1), 1);
  EXPECT_EQ(Load_Combination_Has_Values(&table, 2), 0);
  EXPECT_EQ(Load_Combination_Has_Values(&table, -1), 0);
  EXPECT_EQ(Load_Combination_Has_Values(nullptr, 0), 0);
  table.Reference_Kind = 7;
  EXPECT_EQ(Load_Combination_Has_Values(&table, 0), 0);
  Free_Load_Table(&table);
  // Count 1 without arrays, as a result allocation may leave it.
  Load_Table bare{};
  bare.Count = 1;
  EXPECT_EQ(Load_Combination_Has_Values(&bare, 0), 0);
}

std::string Names(const Load_Combination *array, int count) {
  std::string names;
  for (int i = 0; i < count; i++) names += std::string(i ? "," : "") + array[i].Name;
  return names;
}

TEST(LoadTable, PurgeRemovesEmptyCombinationsOfTheKind) {
  const struct {
    int kind;
    std::vector<const char *> names;
    std::vector<double> values;
    const char *expected;
  } cases[] = {
      // [A empty, B, C] gives [B, C] with B first.
      {LOAD_KIND_CUT_AXES, {"A", "B", "C"}, {0, 5e6, 7e6}, "B,C"},
      {LOAD_KIND_CUT_STATICS, {"A", "B", "C"}, {1e3, 0, 0.001}, "A"},
      {LOAD_KIND_NODE, {"A", "B", "C", "D"}, {0, 3e3, 0, 4e3}, "B,D"},
      {LOAD_KIND_CUT_NORMAL, {"A", "B"}, {-0.0011, 0}, "A"},
      // The last combination stays even when empty.
      {LOAD_KIND_NODE, {"A"}, {0}, "A"},
      {LOAD_KIND_CUT_AXES, {"A", "B", "C"}, {0, 0.001, -0.001}, "C"},
      // Kind 3 has no array of input and changes nothing.
      {LOAD_KIND_RESERVED, {"A", "B", "C"}, {0, 0, 0}, "A,B,C"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expected);
    const int count = static_cast<int>(c.names.size());
    Load_Table table{};
    Set_Kind_Array(table, c.kind, c.names.data(), c.values.data(), count);
    Load_Combination *node = table.Node;
    Purge_Empty_Load_Combinations(&table);
    const Load_Combination *array = c.kind == LOAD_KIND_NODE         ? table.Node
                                    : c.kind == LOAD_KIND_CUT_NORMAL ? table.Cut_Normal
                                                                     : table.Cut_Axes;
    const int expected_count = static_cast<int>(std::string(c.expected).size() + 1) / 2;
    EXPECT_EQ(table.Count, expected_count);
    EXPECT_EQ(Names(array, table.Count), c.expected);
    // The arrays are compacted in place, not reallocated.
    EXPECT_EQ(table.Node, node);
    Free_Load_Table(&table);
  }
}

TEST(LoadTable, PurgeMovesTheValuesWithTheNamesAndLeavesTheOtherArrays) {
  Load_Table table{};
  Alloc_Load_Table(&table, 3, LOAD_KIND_NODE);
  Fill(table);
  for (double &v : table.Node[0].Values) v = 0.0;
  Purge_Empty_Load_Combinations(&table);
  ASSERT_EQ(table.Count, 2);
  EXPECT_STREQ(table.Node[0].Name, "LK 1.2");
  EXPECT_STREQ(table.Node[1].Name, "LK 1.3");
  for (int v = 0; v < LOAD_VALUE_COUNT; v++) {
    EXPECT_EQ(table.Node[0].Values[v], 1000.0 + 10 + v);
    EXPECT_EQ(table.Node[1].Values[v], 1000.0 + 20 + v);
  }
  // The other arrays keep their rows until the next take-over.
  EXPECT_STREQ(table.Cut_Axes[0].Name, "LK 0.1");
  EXPECT_STREQ(table.Cut_Normal[1].Name, "LK 2.2");
  Free_Load_Table(&table);
}

// A kind outside 0 to 4 has no array of input; counting every combination
// as empty would drop all of them but the first.
TEST(LoadTable, PurgeOfAnUnknownKindOrAnEmptyTableChangesNothing) {
  Load_Table table{};
  Alloc_Load_Table(&table, 3, LOAD_KIND_CUT_AXES);
  table.Reference_Kind = 9;
  Purge_Empty_Load_Combinations(&table);
  EXPECT_EQ(table.Count, 3);
  Free_Load_Table(&table);
  Purge_Empty_Load_Combinations(&table); // count 0, no arrays
  EXPECT_EQ(table.Count, 0);
  Purge_Empty_Load_Combinations(nullptr);
}

TEST(LoadTable, CopyArrayReplacesTheTargetByACopyOfTheSource) {
  Load_Table table{};
  Alloc_Load_Table(&table, 3, LOAD_KIND_NODE);
  Fill(table);
  for (int target : {LOAD_ARRAY_CUT_AXES, LOAD_ARRAY_CUT_NORMAL})
    Copy_Load_Table_Array(&table, LOAD_ARRAY_NODE, target);
  for (Load_Combination *array : {table.Cut_Axes, table.Cut_Normal}) {
    EXPECT_NE(array, table.Node);
    for (int i = 0; i < 3; i++) {
      EXPECT_EQ(std::string(array[i].Name), "LK 1." + std::to_string(i + 1));
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) EXPECT_EQ(array[i].Values[v], 1000.0 + 10 * i + v);
    }
  }
  // Copies, not shared rows.
  table.Node[0].Values[LOAD_M_B1] = -1.0;
  EXPECT_EQ(table.Cut_Axes[0].Values[LOAD_M_B1], 1000.0 + LOAD_M_B1);
  Free_Load_Table(&table);
}

// After a purge the target holds as many combinations as the table counts.
TEST(LoadTable, CopyArrayAfterAPurgeTakesTheNewCount) {
  Load_Table table{};
  Alloc_Load_Table(&table, 3, LOAD_KIND_CUT_NORMAL);
  Fill(table);
  for (double &v : table.Cut_Normal[1].Values) v = 0.0;
  Purge_Empty_Load_Combinations(&table);
  ASSERT_EQ(table.Count, 2);
  Copy_Load_Table_Array(&table, LOAD_ARRAY_CUT_NORMAL, LOAD_ARRAY_NODE);
  EXPECT_EQ(Names(table.Node, 2), "LK 2.1,LK 2.3");
  EXPECT_EQ(table.Node[1].Values[LOAD_V_C2], 2000.0 + 20 + LOAD_V_C2);
  Free_Load_Table(&table);
}

// A copy of an array onto itself would free the rows it copies from (the
// sanitizer reports the use after free): it does nothing, as do array
// numbers outside 0 to 2.
TEST(LoadTable, CopyArrayOntoItselfOrOutsideTheArraysDoesNothing) {
  Load_Table table{};
  Alloc_Load_Table(&table, 2, LOAD_KIND_CUT_AXES);
  Fill(table);
  Load_Combination *arrays[3] = {table.Cut_Axes, table.Node, table.Cut_Normal};
  const struct {
    int source, target;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {0, -1}, {3, 1}, {-1, 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.source << " -> " << c.target);
    Copy_Load_Table_Array(&table, c.source, c.target);
    EXPECT_EQ(table.Cut_Axes, arrays[0]);
    EXPECT_EQ(table.Node, arrays[1]);
    EXPECT_EQ(table.Cut_Normal, arrays[2]);
    for (int number = 0; number < 3; number++)
      for (int i = 0; i < 2; i++) {
        EXPECT_EQ(std::string(arrays[number][i].Name),
                  "LK " + std::to_string(number) + "." + std::to_string(i + 1));
        EXPECT_EQ(arrays[number][i].Values[LOAD_N_C1], 1000.0 * number + 10 * i + LOAD_N_C1);
      }
  }
  Copy_Load_Table_Array(nullptr, 0, 1);
  Free_Load_Table(&table);
  // A freed table has no source array to copy.
  Copy_Load_Table_Array(&table, 0, 1);
  EXPECT_EQ(table.Node, nullptr);
}

// When memory runs out the session ends with the fixed message and exit
// code 0. The child process is started afresh so that the sanitizer lets the
// allocation fail instead of reporting it.
TEST(LoadTableDeathTest, FailedAllocationEndsTheSession) {
  FILE *overcommit = fopen("/proc/sys/vm/overcommit_memory", "r");
  int mode = 0;
  if (overcommit) {
    if (fscanf(overcommit, "%d", &mode) != 1) mode = 0;
    fclose(overcommit);
  }
  if (mode == 1) GTEST_SKIP() << "the system grants every allocation";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char *asan = getenv("ASAN_OPTIONS");
  const std::string options =
      std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "allocator_may_return_null=1";
  Scoped_Env env("ASAN_OPTIONS", options.c_str());
  EXPECT_EXIT(
      {
        ZekSetQuietMode(0);
        Load_Table table{};
        // INT_MAX combinations of 144 bytes: far beyond any memory.
        Alloc_Load_Table(&table, INT_MAX, LOAD_KIND_NODE);
        fprintf(stderr, "allocated\n");
        exit(3);
      },
      testing::ExitedWithCode(0), "Die Aktion erfordert eine Speicherkapazit");
}

} // namespace
