/*
 * Checks that the allocation wrappers, which take a source name, a line and a further text before
 * the usual arguments, zero, grow, copy and free like the C library.
 */
#include "zeklib/zekalloc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ZekAlloc, ForwardsToTheCLibrary) {
  int *numbers = static_cast<int *>(Zek_Calloc("tests/zekalloc", __LINE__, "null", 8, sizeof(int)));
  ASSERT_NE(numbers, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(numbers[i], 0);
  numbers[7] = 42;
  numbers = static_cast<int *>(
      Zek_Realloc("tests/zekalloc", __LINE__, "null", numbers, 100 * sizeof(int)));
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(numbers[7], 42);
  Zek_Free("tests/zekalloc", __LINE__, "null", numbers);

  const char text[] = "Kopfplatte";
  char *copy = Zek_Strdup("tests/zekalloc", __LINE__, "null", text);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, text);
  EXPECT_STREQ(copy, text);
  Zek_Free("tests/zekalloc", __LINE__, "null", copy);
  // Unlike strdup itself, the wrapper accepts null and gives null back.
  EXPECT_EQ(Zek_Strdup("tests/zekalloc", __LINE__, "null", nullptr), nullptr);
  Zek_Free("tests/zekalloc", __LINE__, "null", nullptr);
}

} // namespace
