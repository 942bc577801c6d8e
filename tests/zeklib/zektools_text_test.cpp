/*
 * Checks the text helpers through their return values, the buffers they fill and the place where
 * they leave the file reader. The file-based tests write a small text through Text_File and then
 * call the helper on its open handle, so successive calls in a test carry on with the same reader.
 * The copy tests free each result before asking for the next.
 */
#include "zeklib/zektext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "text_file_test_util.h"

namespace {

// One-character strings rather than plain chars, so that + joins them with literals into a
// std::string.
const std::string OPEN(1, GUILLEMET_OPEN);
const std::string CLOSE(1, GUILLEMET_CLOSE);

TEST(FindKeyLine, FindsTheKeyFromTheStartAndReadsItsNumber) {
  Text_File f("ALPHA 1\nBETA 42 rest\nGAMMA\nBETAX 7\n");
  // With the reader at the end, BETA can be found only if the search goes back to the start
  // itself.
  fseek(f.file, 0, SEEK_END);
  int number = -1;
  EXPECT_EQ(Find_Key_Line("BETA", f.file, &number), 1);
  EXPECT_EQ(number, 42);
  // The reader stands behind the found line.
  char line[32];
  ASSERT_TRUE(fgets(line, sizeof line, f.file));
  EXPECT_STREQ(line, "GAMMA\n");
  // No number behind the key leaves it alone.
  number = -1;
  EXPECT_EQ(Find_Key_Line("GAMMA", f.file, &number), 1);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(Find_Key_Line("ALPHA", f.file, nullptr), 1);
  EXPECT_EQ(Find_Key_Line("DELTA", f.file, &number), 0);
  // The key must begin the line.
  EXPECT_EQ(Find_Key_Line("1", f.file, &number), 0);
}

TEST(FindKeyLine, TheRestOfAnOverlongLineIsNoLine) {
  // Read in pieces of 511 characters, the second piece would begin with "KEY 5"; the expected 9
  // shows that it does not count as a line start.
  Text_File f(std::string(511, 'x') + "KEY 5\nKEY 9\n");
  int number = -1;
  EXPECT_EQ(Find_Key_Line("KEY", f.file, &number), 1);
  EXPECT_EQ(number, 9);
}

TEST(TrimBlanksStatic, CutsBlanksOnBothSides) {
  EXPECT_STREQ(Trim_Blanks_Static("   "), "");
  EXPECT_STREQ(Trim_Blanks_Static("  ab c  "), "ab c");
  EXPECT_STREQ(Trim_Blanks_Static(""), "");
  // At most 511 characters are kept.
  const std::string long_text(600, 'y');
  EXPECT_EQ(strlen(Trim_Blanks_Static(long_text.c_str())), 511u);
}

TEST(PadBlanksStatic, PadsOrCutsToTheLength) {
  EXPECT_STREQ(Pad_Blanks_Static("ab", 5), "ab   ");
  EXPECT_STREQ(Pad_Blanks_Static("ab", 1), "a");
  EXPECT_STREQ(Pad_Blanks_Static("ab", 0), "");
  EXPECT_STREQ(Pad_Blanks_Static("", 3), "   ");
  // The buffer holds 511 characters at most.
  EXPECT_EQ(strlen(Pad_Blanks_Static("ab", 900)), 511u);
}

TEST(ReadFramedToken, ReadsTokensAndRefusesOtherText) {
  Text_File f(" \t\r\n" + OPEN + "IPE 300" + CLOSE + "\n" + OPEN + CLOSE + " plain");
  char buffer[256];
  EXPECT_EQ(Read_Framed_Token(f.file, buffer), 7);
  EXPECT_STREQ(buffer, "IPE 300");
  // An empty token gives 0, which keeps it apart from the -1 for text without an opening mark.
  EXPECT_EQ(Read_Framed_Token(f.file, buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Read_Framed_Token(f.file, buffer), -1);
  // The refused character is still there.
  EXPECT_EQ(fgetc(f.file), 'p');
}

TEST(ReadFramedToken, StopsAt255CharactersOrTheEndOfTheFile) {
  Text_File f(OPEN + std::string(300, 'z') + CLOSE);
  char buffer[257];
  // 255 characters and the terminating null fill indexes 0 to 255, so the mark at 256 shows any
  // write beyond them.
  buffer[256] = '#';
  EXPECT_EQ(Read_Framed_Token(f.file, buffer), 255);
  EXPECT_EQ(strlen(buffer), 255u);
  EXPECT_EQ(buffer[256], '#');
  Text_File open_end(OPEN + "offen");
  EXPECT_EQ(Read_Framed_Token(open_end.file, buffer), 5);
  EXPECT_STREQ(buffer, "offen");
}

TEST(AllocStringCopyN, BoundedZeroedCopies) {
  char *copy = Alloc_String_Copy_N("abcdef", 3);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "abc");
  Free_If_Set(copy);
  // Short texts leave the rest of the n + 1 bytes zeroed.
  copy = Alloc_String_Copy_N("ab", 6);
  ASSERT_NE(copy, nullptr);
  // The explicit length 7 (n + 1) compares the bytes behind the first null too, which EXPECT_STREQ
  // would not reach.
  EXPECT_EQ(std::string(copy, 7), std::string("ab\0\0\0\0\0", 7));
  Free_If_Set(copy);
  copy = Alloc_String_Copy_N(nullptr, 10);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::string(copy, 11), std::string("\n\0\0\0\0\0\0\0\0\0\0", 11));
  Free_If_Set(copy);
  // The line end of a missing text has room even for n = 0.
  copy = Alloc_String_Copy_N(nullptr, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "\n");
  Free_If_Set(copy);
  Free_If_Set(nullptr);
}

} // namespace
