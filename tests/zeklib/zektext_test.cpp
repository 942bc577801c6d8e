/*
 * Checks text helpers that read framed fields, tagged lines, lines of integers and bounded lines
 * from a stream, write framed text, and trim or copy strings in memory. The reading tests fill a
 * temporary stream, call the reader and then look at the result and at the place where the stream
 * now stands, by Rest() or a further read, because the next reader goes on from there. The readers
 * differ in what they consume after a cut or a missing field, and these tests fix that difference.
 */
#include "zeklib/zektext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/test_util.h"
#include "text_file_test_util.h"

namespace {

// The frame byte is wrapped in a string because adding the bare constant to a literal would move a
// pointer instead of joining text.
const std::string OPEN(1, GUILLEMET_OPEN);
const std::string CLOSE(1, GUILLEMET_CLOSE);

// 0123456789 repeated: every position shows where the reader stopped.
std::string Digits(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
  return s;
}

// Line ends count as blanks before the field. The closing byte is consumed with the field, the
// blank after it is not.
TEST(ReadGuillemetText, SkipsBlanksAndReadsTheField) {
  Text_File f(" \n\t" + OPEN + "abc" + CLOSE + " next");
  char buffer[100];
  EXPECT_EQ(Read_Guillemet_Text(f.file, buffer), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(f.Rest(), " next");
}

// The blanks are gone afterwards, but the character that opens no field stays in the stream. The
// buffer is emptied even for a null stream, so old text cannot pass for a field.
TEST(ReadGuillemetText, NoFieldGivesEmpty) {
  Text_File f("  abc");
  char buffer[100] = "old";
  EXPECT_EQ(Read_Guillemet_Text(f.file, buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(f.Rest(), "abc");
  strcpy(buffer, "old");
  EXPECT_EQ(Read_Guillemet_Text(nullptr, buffer), 0);
  EXPECT_STREQ(buffer, "");
}

// The call passes no size: the limit is 99 characters and the ending null, so the buffer needs 100
// bytes. Of 120 digits, 21 and the closing byte stay unread.
TEST(ReadGuillemetText, OverlongFieldKeeps99AndLeavesTheRest) {
  std::string text = Digits(120);
  Text_File f(OPEN + text + CLOSE + "x");
  char buffer[100];
  EXPECT_EQ(Read_Guillemet_Text(f.file, buffer), 99);
  EXPECT_EQ(std::string(buffer), text.substr(0, 99));
  EXPECT_EQ(f.Rest(), text.substr(99) + CLOSE + "x");
}

// A closing byte that comes right after the 99th character is still consumed. Left behind, it
// would stand in front of whatever is read next.
TEST(ReadGuillemetText, Exactly99CharactersAreReadWithTheirClosingByte) {
  std::string text = Digits(99);
  Text_File f(OPEN + text + CLOSE + "x");
  char buffer[100];
  EXPECT_EQ(Read_Guillemet_Text(f.file, buffer), 99);
  EXPECT_EQ(std::string(buffer), text);
  EXPECT_EQ(f.Rest(), "x");
}

// A missing closing byte is not reported; the result 2 looks like that of a complete field.
TEST(ReadGuillemetText, EndOfFileEndsTheField) {
  Text_File f(OPEN + "ab");
  char buffer[100];
  EXPECT_EQ(Read_Guillemet_Text(f.file, buffer), 2);
  EXPECT_STREQ(buffer, "ab");
}

// A null text gives an empty field, the two frame bytes alone, and counts as success. The umlaut
// reaches the stream as the single byte 0x81.
TEST(WriteGuillemetText, FramesTheText) {
  FILE *file = tmpfile();
  EXPECT_EQ(Write_Guillemet_Text(file, "Stütze"), 0);
  EXPECT_EQ(Write_Guillemet_Text(file, nullptr), 0);
  EXPECT_EQ(Stream_Bytes(file), "\xAESt\x81tze\xAF\xAE\xAF");
  fclose(file);
  EXPECT_EQ(Write_Guillemet_Text(nullptr, "x"), 1);
}

// A stream opened for reading takes no writes, which gives a write error without filling a disk.
TEST(WriteGuillemetText, WriteErrorGives1) {
  Temp_Dir dir;
  ASSERT_TRUE(Write_File_Bytes(dir.file("ro"), ""));
  FILE *file = fopen(dir.file("ro").c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Write_Guillemet_Text(file, "abc"), 1);
  fclose(file);
}

// Unlike Read_Guillemet_Text, this reader drops the excess, here efgh, together with the closing
// character. The size 5 includes the ending null, so four characters are kept.
TEST(ReadFramedText, CutsAnOverlongTextAndSkipsItsRest) {
  Text_File f("  <abcdefgh>rest");
  char buffer[5];
  EXPECT_EQ(Read_Framed_Text(f.file, buffer, sizeof buffer, '<', '>'), 4);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(f.Rest(), "rest");
}

// The frame bytes lie above 0x7F, where a plain char may be negative while fgetc returns 0 to 255;
// comparing the two unconverted would miss the frame.
TEST(ReadFramedText, TakesFrameBytesAboveAscii) {
  Text_File f("\n" + OPEN + "Träger" + CLOSE + "!");
  char buffer[20];
  EXPECT_EQ(Read_Framed_Text(f.file, buffer, sizeof buffer, GUILLEMET_OPEN, GUILLEMET_CLOSE), 6);
  EXPECT_STREQ(buffer, "Tr\x84ger");
  EXPECT_EQ(f.Rest(), "!");
}

// The x read in place of the opening character is lost, whereas Read_Guillemet_Text leaves such a
// character in the stream.
TEST(ReadFramedText, OtherCharacterIsConsumed) {
  Text_File f(" x<abc>");
  char buffer[10] = "old";
  EXPECT_EQ(Read_Framed_Text(f.file, buffer, sizeof buffer, '<', '>'), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(f.Rest(), "<abc>");
}

TEST(ReadFramedText, EndOfFileAndBadArguments) {
  Text_File f("<ab");
  char buffer[10];
  EXPECT_EQ(Read_Framed_Text(f.file, buffer, sizeof buffer, '<', '>'), 2);
  EXPECT_STREQ(buffer, "ab");
  // At the end of the stream there is no field, which gives 0; -1 is kept for null pointers and
  // sizes below 1.
  EXPECT_EQ(Read_Framed_Text(f.file, buffer, sizeof buffer, '<', '>'), 0);
  EXPECT_EQ(Read_Framed_Text(nullptr, buffer, sizeof buffer, '<', '>'), -1);
  EXPECT_EQ(Read_Framed_Text(f.file, nullptr, 10, '<', '>'), -1);
  EXPECT_EQ(Read_Framed_Text(f.file, buffer, 0, '<', '>'), -1);
  EXPECT_EQ(Read_Framed_Text(f.file, buffer, -3, '<', '>'), -1);
}

// The tag needs to match only the start of a line. A last argument of 1 searches from the top of
// the stream, 0 from where it stands, so the second search finds #TAG two and the third nothing.
TEST(FindTagLine, StandsAtTheFollowingLine) {
  Text_File f("alpha\n#TAG one\nafter one\n#TAG two\nafter two\n");
  char line[50];
  ASSERT_EQ(Find_Tag_Line(f.file, "#TAG", 1), 1);
  EXPECT_STREQ(fgets(line, sizeof line, f.file), "after one\n");
  ASSERT_EQ(Find_Tag_Line(f.file, "#TAG", 0), 1);
  EXPECT_STREQ(fgets(line, sizeof line, f.file), "after two\n");
  EXPECT_EQ(Find_Tag_Line(f.file, "#TAG", 0), 0);
  ASSERT_EQ(Find_Tag_Line(f.file, "#TAG t", 1), 1);
  EXPECT_STREQ(fgets(line, sizeof line, f.file), "after two\n");
  // An empty tag would match the start of any line, so it is refused.
  EXPECT_EQ(Find_Tag_Line(f.file, "", 1), 0);
  EXPECT_EQ(Find_Tag_Line(nullptr, "#TAG", 1), 0);
}

TEST(FindTagLine, LongLinesAreOneLine) {
  // The tail of a long line must not count as the start of a line.
  Text_File f(std::string(150, 'a') + "#TAG fake\n#TAG real\nafter\n");
  char line[50];
  ASSERT_EQ(Find_Tag_Line(f.file, "#TAG", 1), 1);
  EXPECT_STREQ(fgets(line, sizeof line, f.file), "after\n");
}

// Tag and line agree in 100 characters and differ from the 101st on, yet they match: longer tags
// cannot be told apart by their tails.
TEST(FindTagLine, ComparesAtMost100Characters) {
  std::string head(100, 'k');
  Text_File f("x\n" + head + "END\nafter\n");
  std::string tag = head + "DIFFERENT";
  char line[50];
  ASSERT_EQ(Find_Tag_Line(f.file, tag.c_str(), 1), 1);
  EXPECT_STREQ(fgets(line, sizeof line, f.file), "after\n");
}

// expected lists all three places after the call, with 0 where the line gives no number.
struct Int_Line_Case {
  const char *line;
  int expected[3];
};

// The prefix sets the base: 0x10 is 16, 010 is octal 8. A word that is no number ends the reading,
// so the 3 after abc is not reached. The result 1 says that a line was there, even an empty one.
TEST(ReadIntValuesLine, ParsesLikePercentI) {
  const Int_Line_Case cases[] = {
      {"5 0x10\n", {5, 16, 0}},
      {"010 -7 0X1f\n", {8, -7, 31}},
      {"\t1   2 3 4\n", {1, 2, 3}},
      {"1 abc 3\n", {1, 0, 0}},
      {"\n", {0, 0, 0}},
      {"42", {42, 0, 0}},
  };
  for (const Int_Line_Case &c : cases) {
    SCOPED_TRACE(c.line);
    Text_File f(c.line);
    int values[3] = {-99, -99, -99};
    EXPECT_EQ(Read_Int_Values_Line(f.file, values, 3), 1);
    EXPECT_EQ(values[0], c.expected[0]);
    EXPECT_EQ(values[1], c.expected[1]);
    EXPECT_EQ(values[2], c.expected[2]);
  }
}

TEST(ReadIntValuesLine, ReadsOneLineAtATime) {
  Text_File f("1 2\n3\n");
  int values[2];
  EXPECT_EQ(Read_Int_Values_Line(f.file, values, 2), 1);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 2);
  EXPECT_EQ(Read_Int_Values_Line(f.file, values, 2), 1);
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(values[1], 0);
  // Even without a line the values are set to 0; the -99 shows that this call does it.
  values[0] = values[1] = -99;
  EXPECT_EQ(Read_Int_Values_Line(f.file, values, 2), 0);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[1], 0);
}

// If the long line were taken in pieces, the second call could return 99 from its tail instead of
// 7.
TEST(ReadIntValuesLine, RestOfAnOverlongLineIsNotTheNextLine) {
  Text_File f("1 2" + std::string(250, ' ') + "99\n7\n");
  int values[2];
  EXPECT_EQ(Read_Int_Values_Line(f.file, values, 2), 1);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 2);
  EXPECT_EQ(Read_Int_Values_Line(f.file, values, 2), 1);
  EXPECT_EQ(values[0], 7);
}

// Flag 1 trims the front, 2 the end, 3 both; the result is the new length. The first text has 9
// characters and becomes 7, 6 or 4 long, its inner blank untouched.
TEST(TrimWhiteSpace, Flags) {
  struct {
    const char *text;
    int flags;
    const char *expected;
  } cases[] = {
      {"  ab c \t\n", 0, "  ab c \t\n"},
      {"  ab c \t\n", 1, "ab c \t\n"},
      {"  ab c \t\n", 2, "  ab c"},
      {"  ab c \t\n", 3, "ab c"},
      {" \t\r\n ", 3, ""},
      {"", 3, ""},
      {"x\xFF", 3, "x\xFF"}, // bytes above 0x7F are characters
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Show_Bytes(c.text) + " flags " + std::to_string(c.flags));
    char buffer[32];
    strcpy(buffer, c.text);
    EXPECT_EQ(Trim_White_Space(buffer, c.flags), static_cast<int>(strlen(c.expected)));
    EXPECT_STREQ(buffer, c.expected);
  }
  EXPECT_EQ(Trim_White_Space(nullptr, 3), 0);
}

// Flags 1 and 2 trim as in Trim_White_Space, 4 pads with blanks up to size - 1 characters. The cut
// comes before the trimming of the end: with size 5, "ab    cd" is first "ab  ", then "ab". A null
// source acts as an empty text.
TEST(CopyTextTrimPad, Flags) {
  struct {
    const char *source;
    int size;
    int flags;
    const char *expected;
  } cases[] = {
      {"  abc  ", 10, 0, "  abc  "},
      {"  abc  ", 10, 1, "abc  "},
      {"  abc  ", 10, 2, "  abc"},
      {"  abc  ", 10, 3, "abc"},
      {"  abc  ", 10, 7, "abc      "},
      {"  abc  ", 10, 4, "  abc    "},
      {"abcdefghij", 5, 0, "abcd"},
      {"ab    cd", 5, 2, "ab"},
      {nullptr, 4, 4, "   "},
      {nullptr, 4, 0, ""},
      {"abc", 1, 4, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.source ? c.source : "(null)") + " size " + std::to_string(c.size) +
                 " flags " + std::to_string(c.flags));
    char buffer[16];
    // The fill makes a stray write visible at buffer[c.size]; sizes must therefore stay below 16.
    memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(Copy_Text_Trim_Pad(c.source, buffer, c.size, c.flags),
              static_cast<int>(strlen(c.expected)));
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(buffer[c.size], 'Z') << "wrote past the buffer";
  }
  // Size 0 has no room even for the ending null, so the buffer must stay untouched, while size 1
  // gives an empty text.
  char buffer[4] = "old";
  EXPECT_EQ(Copy_Text_Trim_Pad("x", buffer, 0, 4), 0);
  EXPECT_STREQ(buffer, "old");
  EXPECT_EQ(Copy_Text_Trim_Pad("x", nullptr, 4, 4), 0);
}

} // namespace

// A line longer than the buffer is cut, and its rest is no line of its own.
TEST(ReadBoundedLine, CutsLongLinesAndSkipsTheirRest) {
  FILE *file = tmpfile();
  ASSERT_NE(file, nullptr);
  fputs("short\n#NAD is no line here\n#NAD 7\nlast", file);
  rewind(file);
  // Eight bytes hold seven characters and the ending null: "#NAD 7" with its line end just fits. A
  // result without a line end is either a cut line or a last line that has none.
  char line[8];
  ASSERT_EQ(Read_Bounded_Line(file, line, sizeof line), 1);
  EXPECT_STREQ(line, "short\n");
  ASSERT_EQ(Read_Bounded_Line(file, line, sizeof line), 1);
  EXPECT_STREQ(line, "#NAD is");
  ASSERT_EQ(Read_Bounded_Line(file, line, sizeof line), 1);
  EXPECT_STREQ(line, "#NAD 7\n");
  ASSERT_EQ(Read_Bounded_Line(file, line, sizeof line), 1);
  EXPECT_STREQ(line, "last");
  EXPECT_EQ(Read_Bounded_Line(file, line, sizeof line), 0);
  EXPECT_EQ(Read_Bounded_Line(nullptr, line, sizeof line), 0);
  fclose(file);
}
