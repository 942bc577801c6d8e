#include "priv/wtools/tamo.h"

#include <gtest/gtest.h>

#include "common/test_util.h"

namespace {

TEST(Tamo, StrdupAndFreeNull) {
  char *copy = Mem_Strdup("Stirnplatte");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "Stirnplatte");
  void *block = copy;
  Mem_Free_Null(&block);
  EXPECT_EQ(block, nullptr);
  Mem_Free_Null(&block); // a null block is left alone
  EXPECT_EQ(block, nullptr);
  Mem_Free_Null(nullptr);
  EXPECT_EQ(Mem_Strdup(nullptr), nullptr);
}

TEST(Tamo, FprintfChecked) {
  EXPECT_EQ(Fprintf_Checked(nullptr, "%d %s\n", 5, "x"), 0);
  FILE *file = tmpfile();
  EXPECT_EQ(Fprintf_Checked(file, "%d %.3lf %s\n", 5, 1.25, "ab"), 11);
  EXPECT_EQ(Stream_Bytes(file), "5 1.250 ab\n");
  fclose(file);
}

} // namespace
