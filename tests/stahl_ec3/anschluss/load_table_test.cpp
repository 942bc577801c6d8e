/*
 * Checks how a load table is allocated, freed and copied. The table owns three arrays of
 * combinations that share one count, next to a reference kind and two option flags. Array and Fill
 * let the tests walk the three arrays by number and put in values that can be recomputed from
 * their position, so that an expectation needs no stored copy. The tests start from a zeroed
 * table, since allocating and copying release whatever arrays the table already holds. The last
 * test runs the allocation failure in a child process because it ends the program.
 */
#include "stahl_ec3/anschluss/last_anschluss.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// A number matching neither constant gives Cut_Normal, so callers keep to 0 to 2.
Load_Combination *Array(Load_Table &table, int number) {
  return number == LOAD_ARRAY_CUT_AXES ? table.Cut_Axes
         : number == LOAD_ARRAY_NODE   ? table.Node
                                       : table.Cut_Normal;
}

// A cleared combination has a single blank as its name, not an empty string. The ASSERT on the
// count stops the loops from reading past a shorter array, but it leaves only this helper, and the
// calling test goes on.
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
      // Array 1, index 1 is named "LK 1.2" and holds 1010 + v. The copy tests rebuild these
      // numbers.
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) array[i].Values[v] = 1000.0 * number + 10 * i + v;
    }
  }
}

TEST(LoadTable, AllocGivesAtLeastOneClearedCombination) {
  // Counts below one are raised to one: 0 and -3 both give a single combination.
  const struct { int count, expected; } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    Load_Table table{};
    // Both flags start at 1 so that the zeros expected below can only come from the allocation.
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
    // The reset count and pointers are what make a repeated free harmless.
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
  // The second free meets null arrays, and the calls with a null table have to return without
  // touching anything. Reaching the end of the test is the check.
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
  // The target starts with more combinations and another kind, so the copy has to shrink it from 5
  // to 3 and overwrite the kind.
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
  // All bytes are taken, so the copy must give up the last character for its terminator, which
  // leaves LOAD_NAME_SIZE - 1.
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
  // Kept to show that none of the three calls below replaces the array.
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
  // The target holds filled combinations, which must be gone after the copy. The source count of 0
  // becomes 1, as in a plain allocation.
  Alloc_Load_Table(&target, 2, LOAD_KIND_CUT_AXES);
  Fill(target);
  Copy_Load_Table(&source, &target);
  EXPECT_EQ(target.Reference_Kind, LOAD_KIND_NODE);
  Expect_Empty_Combinations(target, 1);
  Free_Load_Table(&target);
}

// When memory runs out the session ends with the fixed message and exit
// code 0. The child process is started afresh so that the sanitizer lets the
// allocation fail instead of reporting it.
TEST(LoadTableDeathTest, FailedAllocationEndsTheSession) {
  // Linux only. If the file cannot be read, the mode stays 0 and the test runs.
  FILE *overcommit = fopen("/proc/sys/vm/overcommit_memory", "r");
  int mode = 0;
  if (overcommit) {
    if (fscanf(overcommit, "%d", &mode) != 1) mode = 0;
    fclose(overcommit);
  }
  // In mode 1 the kernel would grant even this request, so no failure could be seen.
  if (mode == 1) GTEST_SKIP() << "the system grants every allocation";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char *asan = getenv("ASAN_OPTIONS");
  // Existing options are kept and joined with a colon: "a=1" becomes
  // "a=1:allocator_may_return_null=1".
  const std::string options =
      std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "allocator_may_return_null=1";
  // Must be set before EXPECT_EXIT, as the child inherits the environment and the sanitizer reads
  // it at startup.
  Scoped_Env env("ASAN_OPTIONS", options.c_str());
  // INT_MAX times 144 bytes is about 309 GB. Should the allocation succeed after all, exit code 3
  // fails the expectation of 0. The message is looked for in the child's stderr.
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
