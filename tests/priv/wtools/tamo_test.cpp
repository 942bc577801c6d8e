#include "priv/wtools/tamo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

namespace {

// Every test leaves the reserve at 0.
struct Reserve_Guard {
  explicit Reserve_Guard(int bytes) { Set_Alloc_Reserve(bytes); }
  ~Reserve_Guard() { Set_Alloc_Reserve(0); }
};

TEST(TamoAllocation, ReallocClearsTheReserveTailAndCountsNewBlocks) {
  Reserve_Guard reserve(6);
  int before = Get_Alloc_Count();
  unsigned char *block = static_cast<unsigned char *>(Realloc_Or_Exit(nullptr, 10, 0));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before + 1);
  for (int i = 10; i < 16; ++i) EXPECT_EQ(block[i], 0) << i;
  memset(block, 0xAB, 10);
  // Growing keeps the data, clears only the new tail and counts nothing.
  block = static_cast<unsigned char *>(Realloc_Or_Exit(block, 20, 0));
  EXPECT_EQ(Get_Alloc_Count(), before + 1);
  EXPECT_EQ(block[9], 0xAB);
  for (int i = 20; i < 26; ++i) EXPECT_EQ(block[i], 0) << i;
  block = static_cast<unsigned char *>(Realloc_Or_Exit(block, 4, 1));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(block[i], 0) << i;
  void *p = block;
  Mem_Free_Null(&p);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

TEST(TamoAllocation, ZeroBytesGiveNull) {
  int before = Get_Alloc_Count();
  EXPECT_EQ(Calloc_Or_Exit(0), nullptr);
  EXPECT_EQ(Realloc_Or_Exit(nullptr, 0, 1), nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before);
  // A block shrunk to nothing is released, not lost.
  void *block = Calloc_Or_Exit(8);
  EXPECT_EQ(Get_Alloc_Count(), before + 1);
  EXPECT_EQ(Realloc_Or_Exit(block, 0, 0), nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

TEST(TamoAllocation, CallocZeroFillsSizeAndReserve) {
  Reserve_Guard reserve(4);
  unsigned char *block = static_cast<unsigned char *>(Calloc_Or_Exit(12));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(block[i], 0) << i;
  void *p = block;
  Mem_Free_Null(&p);
  // With a reserve even 0 bytes give a block of the reserve.
  p = Calloc_Or_Exit(0);
  EXPECT_NE(p, nullptr);
  Mem_Free_Null(&p);
}

TEST(TamoAllocation, CopyDoubleArray) {
  const double source[3] = {1.5, -2.0, 7.25};
  double *copy = nullptr;
  int before = Get_Alloc_Count();
  Copy_Double_Array_Alloc(3, &copy, source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before + 1);
  EXPECT_EQ(copy[0], 1.5);
  EXPECT_EQ(copy[2], 7.25);
  Copy_Double_Array_Alloc(2, &copy, source + 1); // the same block again
  EXPECT_EQ(Get_Alloc_Count(), before + 1);
  EXPECT_EQ(copy[0], -2.0);
  Copy_Double_Array_Alloc(0, &copy, source); // no reserve: nothing stays
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

TEST(TamoText, CopyTextBounded) {
  char buffer[6];
  memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(Copy_Text_Bounded(buffer, "Schraube", sizeof buffer), buffer);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("Schra\0", 6));
  memset(buffer, 'x', sizeof buffer);
  Copy_Text_Bounded(buffer, "ab", sizeof buffer);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("ab\0\0\0\0", 6));
  Copy_Text_Bounded(buffer, nullptr, sizeof buffer); // nothing happens
  Copy_Text_Bounded(buffer, "zz", 0);
  EXPECT_EQ(buffer[0], 'a');
}

std::string Last_Hooked;
void Record_Hooked(const char *text) {
  Last_Hooked = text;
}

TEST(TamoMessage, GoesThroughTheInstalledOutput) {
  Message_Output = Record_Hooked;
  Output_Message_Text("Speicher");
  Message_Output = nullptr;
  EXPECT_EQ(Last_Hooked, "Speicher");
}

TEST(TamoAllocationDeathTest, ExhaustedMemoryEndsWithItsMessage) {
  EXPECT_EXIT(
      {
        Message_Output = [](const char *text) { fprintf(stderr, "[%s]\n", text); };
        Set_Alloc_Reserve(100);
        Calloc_Or_Exit(static_cast<size_t>(-1) - 10);
      },
      testing::ExitedWithCode(0), "\\[Speicher nicht aussreichend!\\]");
  EXPECT_EXIT(
      {
        Message_Output = [](const char *text) { fprintf(stderr, "[%s]\n", text); };
        Check_Alloc_Or_Exit(nullptr);
      },
      testing::ExitedWithCode(0), "\\[Speicher nicht aussreichend!\\]");
}

} // namespace
