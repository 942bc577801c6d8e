/*
 * Checks the readers that fill number arrays from a text file, by line or across lines. They stop
 * at the first word that is no finite number and zero the remaining entries. The line reader
 * returns whether a line was read, the other two how many values they got. Successive calls share
 * one file position, so their order matters.
 */
#include "zeklib/zekreadnum.h"

#include <gtest/gtest.h>

#include <string>

#include "zeklib/text_file_test_util.h"

namespace {

TEST(ReadLineDoubles, StopsAtTheFirstWordThatIsNoNumber) {
  Text_File f("1.5 x 2\n  -3e2\t4.25 7\n" + std::string(250, '1') + "\n");
  double v[3] = {9, 9, 9};
  EXPECT_EQ(Read_Line_Doubles(f.file, v, 3), 1);
  EXPECT_DOUBLE_EQ(v[0], 1.5);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_EQ(v[2], 0.0);
  double two[2];
  EXPECT_EQ(Read_Line_Doubles(f.file, two, 2), 1);
  EXPECT_DOUBLE_EQ(two[0], -300.0);
  EXPECT_DOUBLE_EQ(two[1], 4.25);
  // At most 199 characters are one line: the rest is the next read.
  EXPECT_EQ(Read_Line_Doubles(f.file, v, 0), 1);
  EXPECT_EQ(Read_Line_Doubles(f.file, v, 1), 1);
  EXPECT_DOUBLE_EQ(v[0], 1.1111111111111111e50);
  v[0] = v[1] = 9;
  EXPECT_EQ(Read_Line_Doubles(f.file, v, 2), 0);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_EQ(v[1], 0.0);
  v[0] = 9;
  EXPECT_EQ(Read_Line_Doubles(nullptr, v, 1), 0);
  EXPECT_EQ(v[0], 0.0);
}

TEST(ReadLineDoubles, NonFiniteEndsTheLine) {
  Text_File f("1 nan 2\n");
  double v[3];
  EXPECT_EQ(Read_Line_Doubles(f.file, v, 3), 1);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_EQ(v[2], 0.0);
}

TEST(ReadDoubles, ReadsAcrossLinesUntilOneFails) {
  Text_File f("1.5\n  2e1 \n-0.25 x 4");
  double v[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(Read_Doubles(f.file, v, 5), 3);
  const double expected[5] = {1.5, 20.0, -0.25, 0.0, 0.0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(v[i], expected[i]) << i;
  EXPECT_EQ(Read_Doubles(f.file, v, 0), 0);
  EXPECT_EQ(Read_Doubles(nullptr, v, 2), 0);
  // A null file leaves the array untouched here, whereas Read_Line_Doubles zeroes it.
  EXPECT_EQ(v[0], 1.5);
  Text_File inf("3 1e999 4");
  EXPECT_EQ(Read_Doubles(inf.file, v, 3), 1);
  EXPECT_EQ(v[1], 0.0);
}

TEST(ReadInts, DecimalOctalAndHex) {
  // The prefix sets the base: 010 is octal 8, 0x10 is 16.
  Text_File f("010 0x10\n-7 12 z");
  int v[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_EQ(Read_Ints(f.file, v, 6), 4);
  const int expected[6] = {8, 16, -7, 12, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], expected[i]) << i;
  EXPECT_EQ(Read_Ints(f.file, nullptr, 2), 0);
}

} // namespace
