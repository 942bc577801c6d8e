/*
 * Checks the tamo.h routines: counted allocation, bounded text copies, German number wording,
 * version texts, time measurement, a callback stack and text replacement in files. Many of these
 * routines work on process-wide state, such as the allocation reserve, the live-block count,
 * output and reader hooks and a save fault point, so a test that changes one of them sets it back
 * before the next test runs. Tests built on the TamoRoutine fixture also compare the live-block
 * count before and after their body, so a block left behind fails the test even when its results
 * were right. Exhausted memory and the first program lookup run in child processes, because the
 * one ends the process and the other leaves a remembered answer.
 */
#include "priv/wtools/tamo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "zeklib/zeksave.h"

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
  // The destructor also runs when a failed ASSERT leaves the test body early, so a reserve cannot
  // leak into later tests.
  ~Reserve_Guard() { Set_Alloc_Reserve(0); }
};

TEST(TamoAllocation, ReallocClearsTheReserveTailAndCountsNewBlocks) {
  Reserve_Guard reserve(6);
  int before = Get_Alloc_Count();
  // The reserve is added to the requested size: 10 + 6 gives 16 usable bytes, so the loop below
  // may read indices 10 to 15. The last argument 0 asks for no clearing of the requested part,
  // which is why bytes 0 to 9 are not checked.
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
  // With the last argument 1 the whole block is cleared, kept data included. It is now 4 + 6 = 10
  // bytes long, so the loop must stop at 10.
  block = static_cast<unsigned char *>(Realloc_Or_Exit(block, 4, 1));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(block[i], 0) << i;
  void *p = block;
  Mem_Free_Null(&p);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

// This holds only while the reserve is 0, since a reserve turns a request for 0 bytes into a real
// block.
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
  // The target is passed by address so that the routine can reuse, move or release it. Reading
  // from source + 1 gives -2.0 and 7.25, hence the new copy[0].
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
  // The explicit length 6 makes the comparison cover the terminator: five characters of the source
  // fit, and the sixth byte is zero.
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("Schra\0", 6));
  memset(buffer, 'x', sizeof buffer);
  Copy_Text_Bounded(buffer, "ab", sizeof buffer);
  // The rest of the buffer is filled with zeros after a short text, not just terminated, so no 'x'
  // may remain.
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("ab\0\0\0\0", 6));
  Copy_Text_Bounded(buffer, nullptr, sizeof buffer); // nothing happens
  // A size of 0 leaves no room even for a terminator, so the 'a' of the earlier copy must still be
  // there.
  Copy_Text_Bounded(buffer, "zz", 0);
  EXPECT_EQ(buffer[0], 'a');
}

// The hook is a plain function pointer and cannot carry state, so the recorded text goes through
// this global.
std::string Last_Hooked;
void Record_Hooked(const char *text) {
  Last_Hooked = text;
}

TEST(TamoMessage, GoesThroughTheInstalledOutput) {
  Message_Output = Record_Hooked;
  Output_Message_Text("Speicher");
  // The hook is taken out before the check, so later messages do not end up in the recorder.
  Message_Output = nullptr;
  EXPECT_EQ(Last_Hooked, "Speicher");
}

TEST(TamoAllocationDeathTest, ExhaustedMemoryEndsWithItsMessage) {
  // The size plus the reserve wraps around: the largest size_t value less 10, plus 100, comes out
  // as 89. A plain addition would therefore ask for 89 bytes and succeed, while the routine has to
  // treat the request as exhausted memory. The hook and the reserve are set in the child process
  // only, so the parent keeps its own values. The brackets are escaped because the expected output
  // is a regular expression.
  EXPECT_EXIT(
      {
        Message_Output = [](const char *text) { fprintf(stderr, "[%s]\n", text); };
        Set_Alloc_Reserve(100);
        Calloc_Or_Exit(static_cast<size_t>(-1) - 10);
      },
      testing::ExitedWithCode(0), "\\[Speicher nicht aussreichend!\\]");
  // A null pointer handed straight to the check ends the process in the same way, with exit code 0
  // and the same message.
  EXPECT_EXIT(
      {
        Message_Output = [](const char *text) { fprintf(stderr, "[%s]\n", text); };
        Check_Alloc_Or_Exit(nullptr);
      },
      testing::ExitedWithCode(0), "\\[Speicher nicht aussreichend!\\]");
}

} // namespace

namespace {

// Every routine gives back each block it made: the live-block count is the
// same after the test as before it.
class TamoRoutine : public testing::Test {
protected:
  void SetUp() override { start_ = Get_Alloc_Count(); }
  // The reserve is reset here as well, so a test of this class may set it without a guard.
  void TearDown() override {
    Set_Alloc_Reserve(0);
    EXPECT_EQ(Get_Alloc_Count(), start_);
  }

private:
  int start_ = 0;
};

TEST_F(TamoRoutine, GrowClearsFromTheOldSize) {
  Set_Alloc_Reserve(4);
  unsigned char *block = static_cast<unsigned char *>(Realloc_Grow_Or_Exit(nullptr, 8, 0));
  // All 12 bytes, 8 requested and 4 of reserve, are filled, so the old reserve holds nonzero bytes
  // before the block grows.
  memset(block, 0xAB, 12);
  // Clearing starts at the old size 8 and runs to 16 + 4 = 20. Bytes 8 to 11 were reserve before
  // and held 0xAB, so they must be wiped too.
  block = static_cast<unsigned char *>(Realloc_Grow_Or_Exit(block, 16, 8));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(block[i], 0xAB) << i;
  for (int i = 8; i < 20; ++i) EXPECT_EQ(block[i], 0) << i;
  // An old size beyond the new block clears nothing and reads nothing.
  memset(block, 0xCD, 20);
  block = static_cast<unsigned char *>(Realloc_Grow_Or_Exit(block, 2, 100));
  // The block is now 2 + 4 = 6 bytes long, so index 5 is its last byte.
  EXPECT_EQ(block[5], 0xCD);
  void *p = block;
  Mem_Free_Null(&p);
}

TEST_F(TamoRoutine, DoubleMatrixRowsFollowThePointerTable) {
  double **m = Alloc_Double_Matrix(nullptr, 3, 2);
  ASSERT_NE(m, nullptr);
  // Table and values share one block: the first row starts right behind the three row pointers.
  // One release therefore frees the whole matrix, and a row must not be freed by itself.
  EXPECT_EQ(static_cast<void *>(m[0]), static_cast<void *>(m + 3));
  EXPECT_EQ(m[1] - m[0], 2);
  EXPECT_EQ(m[2] - m[1], 2);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) m[r][c] = 10 * r + c;
  EXPECT_EQ(m[0][0], 0.0);
  EXPECT_EQ(m[2][1], 21.0);
  // Reshaped in the same block: the pointers are set again, counted once.
  int after_first = Get_Alloc_Count();
  m = Alloc_Double_Matrix(m, 4, 5);
  EXPECT_EQ(Get_Alloc_Count(), after_first);
  EXPECT_EQ(static_cast<void *>(m[0]), static_cast<void *>(m + 4));
  // Rows lie without gaps, so row 3 starts 3 * 5 = 15 doubles after row 0.
  EXPECT_EQ(m[3] - m[0], 15);
  m[3][4] = 1.5; // the last double lies inside the block
  // Zero rows release the block passed in. The test frees nothing itself and relies on this call
  // to bring the live-block count back.
  EXPECT_EQ(Alloc_Double_Matrix(m, 0, 5), nullptr);
  EXPECT_EQ(Alloc_Double_Matrix(nullptr, 2, 0), nullptr);
}

TEST_F(TamoRoutine, PaddedAndCutTexts) {
  struct Case {
    const char *src;
    int width;
    const char *expected;
  } cases[] = {{"ab", 5, "ab   "}, {"Stirnplatte", 4, "Stir"}, {"", 2, "  "}, {nullptr, 3, "   "}};
  for (const Case &c : cases) {
    char buffer[16];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(Copy_Text_Padded(buffer, c.src, c.width), buffer);
    // Two bytes more than the width are compared: the terminator and one byte behind it that must
    // still be 'x'. For "ab" and width 5 that is "ab", three blanks, a zero and 'x'.
    EXPECT_EQ(std::string(buffer, c.width + 2), std::string(c.expected) + '\0' + 'x') << c.width;
  }
  char untouched[4] = "abc";
  // Width 0 writes nothing at all, not even a terminator, so the old text stays readable.
  Copy_Text_Padded(untouched, "zz", 0);
  EXPECT_STREQ(untouched, "abc");

  // The cut runs backwards and overwrites blanks with zeros. A line feed is passed over but kept:
  // in "abc \n " the blanks at index 5 and 3 become zeros while index 4 stays, and the text then
  // reads as "abc". A blank between other characters, as in "a b", is not touched.
  struct Cut {
    const char *text;
    std::string expected; // all bytes up to the old terminator
  } cuts[] = {{"abc  ", std::string("abc\0\0", 5)},
              {"abc \n ", std::string("abc\0\n\0", 6)},
              {"   ", std::string(3, '\0')},
              {"a b", "a b"},
              {"a\n", "a\n"}};
  for (const Cut &c : cuts) {
    char buffer[16];
    strcpy(buffer, c.text);
    // The length is taken before the cut, because strlen afterwards would stop at the first zero
    // and hide the bytes behind it.
    size_t length = strlen(buffer);
    Cut_Trailing_Blanks(buffer);
    EXPECT_EQ(std::string(buffer, length), c.expected) << Show_Bytes(c.text);
  }
  Cut_Trailing_Blanks(nullptr);
}

TEST_F(TamoRoutine, IntegerListsInGerman) {
  // The last value stands alone behind "und", even when it continues a run. So 1, 2, 3 is the run
  // 1 to 2 and then 3, and 1, 2, 3, 7, 8 ends in "7 und 8". Equal neighbours such as 7, 7 do not
  // form a run. The smallest int is written as a subtraction because its positive digits do not
  // fit an int.
  struct Case {
    std::vector<int> values;
    const char *expected;
  } cases[] = {
      {{1, 2}, "1 und 2"},
      {{1, 2, 3}, "1 bis 2 und 3"},
      {{1, 2, 3, 4}, "1 bis 3 und 4"},
      {{1, 2, 3, 7, 8}, "1 bis 3, 7 und 8"},
      {{4, 9}, "4 und 9"},
      {{3, 5, 9}, "3, 5 und 9"},
      {{5}, "5"},
      {{-3, -2, -1, 0}, "-3 bis -1 und 0"},
      {{1, 2, 3, 5, 6, 7, 9}, "1 bis 3, 5 bis 7 und 9"},
      {{7, 7}, "7 und 7"},
      {{-2147483647 - 1, 2147483647}, "-2147483648 und 2147483647"},
  };
  for (const Case &c : cases) {
    EXPECT_STREQ(Format_Int_List(static_cast<int>(c.values.size()), c.values.data()), c.expected);
  }
  const int one = 1;
  // A count of zero or less and a null list give an empty text rather than a null pointer, so
  // callers can print the result directly.
  EXPECT_STREQ(Format_Int_List(0, &one), "");
  EXPECT_STREQ(Format_Int_List(-1, &one), "");
  EXPECT_STREQ(Format_Int_List(3, nullptr), "");
  // A longer list than before grows the buffer: 1, 3, .., 97 und 99.
  std::vector<int> odd;
  std::string expected;
  // No two odd numbers are neighbours, so no run is formed and the 50 values make a text of 196
  // characters.
  for (int v = 1; v < 100; v += 2) {
    odd.push_back(v);
    if (v > 1) expected += v == 99 ? " und " : ", ";
    expected += std::to_string(v);
  }
  EXPECT_EQ(Format_Int_List(static_cast<int>(odd.size()), odd.data()), expected);
}

TEST_F(TamoRoutine, DecimalDigits) {
  const long long numbers[] = {0, 9, 10, 99, 100, 999999, 1000000, -5, 2147483648LL};
  // The entries pair up with the numbers by index. Zero has one digit, and a minus sign is not
  // counted, so -5 gives 1.
  const int digits[] = {1, 1, 2, 2, 3, 6, 7, 1, 10};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Count_Decimal_Digits(numbers[i]), digits[i]) << numbers[i];
}

TEST_F(TamoRoutine, NumberWords) {
  // Only the first letter of the whole word is a capital. One million and one milliard begin with
  // "Eine", and from two on they take the plural ending. The largest number put into words is
  // 4294967285; the next one already gives the refusal text.
  struct Case {
    unsigned long long n;
    const char *word;
  } cases[] = {
      {1, "Eins"},
      {7, "Sieben"},
      {16, "Sechszehn"},
      {20, "Zwanzig"},
      {21, "Einundzwanzig"},
      {32, "Zweiunddreissig"},
      {100, "Einhundert"},
      {101, "Einhunderteins"},
      {110, "Einhundertzehn"},
      {999, "Neunhundertneunundneunzig"},
      {1000, "Eintausend"},
      {1001, "Eintausendeins"},
      {2000, "Zweitausend"},
      {12345, "Zwölftausenddreihundertfünfundvierzig"},
      {1000000, "Einemillion"},
      {1000001, "Einemillioneins"},
      {2000000, "Zweimillionen"},
      {1000000000, "Einemilliarde"},
      {3000000000ULL, "Dreimilliarden"},
      {4294967285ULL, "Viermilliardenzweihundertvierundneunzigmillionen"
                      "neunhundertsiebenundsechzigtausendzweihundertfünfundachtzig"},
      {0, "Null"},
      {4294967286ULL, "Zahl zu gross"},
      {5000000000ULL, "Zahl zu gross"},
  };
  for (const Case &c : cases) EXPECT_STREQ(Number_To_German_Words(c.n), c.word) << c.n;

  // This routine uses words for small counts only: 9 is still a word, while 10 and -1 come back as
  // digits.
  struct Count {
    int n;
    const char *word;
  } counts[] = {{0, "keiner"}, {1, "einer"}, {5, "fünf"}, {9, "neun"}, {10, "10"}, {-1, "-1"}};
  for (const Count &c : counts) EXPECT_STREQ(Number_Word_German(c.n), c.word) << c.n;

  EXPECT_STREQ(Number_Word_Below_20(1, 0), "ein");
  // Numbers outside a helper's range give an error text instead of a null pointer, so the result
  // can still be joined into a longer word. 19 and 100 test both ends for the tens.
  EXPECT_STREQ(Number_Word_Below_20(0, 1), "-Fehler-");
  EXPECT_STREQ(Number_Word_Below_20(20, 0), "-Fehler-");
  EXPECT_STREQ(Tens_Word(19), "-Fehler-");
  EXPECT_STREQ(Tens_Word(100), "-Fehler-");
  EXPECT_STREQ(Number_Word_Below_100(0, 0), "-Fehler-");
}

TEST_F(TamoRoutine, VersionTexts) {
  // The version starts at a digit directly behind a blank. In "Trelix EC3 V 4.20.rc" the 3 follows
  // a letter and is passed over, so 4 is the first number. The suffix is cut to three characters
  // plus a terminator.
  struct Case {
    const char *text;
    int first, second;
    const char *suffix;
  } cases[] = {
      {"V 2.5.b", 2, 5, "b"},
      {"Version 1.12.abcd", 1, 12, "abc"},
      {"Trelix EC3 V 4.20.rc", 4, 20, "rc"},
      {"V2.5.b", 0, 0, "???"}, // no blank
      {" 1.2.x", 0, 0, "???"}, // position 0 is not looked at
      {"x 1.2.y ", 1, 2, "y"}, // nor the last character
      {"V 3", 3, 0, "???"},    // only the first number
      {"ab", 0, 0, "???"},     // too short
      {nullptr, 0, 0, "???"},
  };
  for (const Case &c : cases) {
    // The values -7 and 'z' cannot come from the parser in these cases, so they show that the
    // outputs are written even when no version is found.
    int first = -7, second = -7;
    char suffix[4] = {'z', 'z', 'z', 'z'};
    Parse_Version_Text(c.text, &first, &second, suffix);
    EXPECT_EQ(first, c.first) << (c.text ? c.text : "null");
    EXPECT_EQ(second, c.second) << (c.text ? c.text : "null");
    // All four suffix bytes are compared, so "b" must be followed by three zeros.
    char expected[4] = {0, 0, 0, 0};
    memcpy(expected, c.suffix, strlen(c.suffix));
    EXPECT_EQ(std::string(suffix, 4), std::string(expected, 4)) << (c.text ? c.text : "null");
  }
  int second = 0;
  // Outputs passed as null are skipped one by one, and the others are still filled.
  Parse_Version_Text("V 2.5.b", nullptr, &second, nullptr);
  EXPECT_EQ(second, 5);

  // The second number weighs most, then the first, then the suffix. So 1.7.a ranks above 2.6.a
  // because 7 > 6, and below 2.7.a because the second numbers are equal and 1 < 2. The word before
  // the number plays no part.
  struct Compare {
    const char *a, *b;
    int sign;
  } compares[] = {{"V 1.7.a", "V 2.6.a", 1},  {"V 2.6.a", "V 1.7.a", -1},
                  {"V 1.7.a", "V 2.7.a", -1}, {"V 1.7.a", "W 1.7.a", 0},
                  {"V 1.7.b", "V 1.7.a", 1},  {"V 1.7", "V 1.7.a", -1}}; // "???" sorts before "a"
  for (const Compare &c : compares) {
    int r = Compare_Version_Texts(c.a, c.b);
    // Only the sign of the result is fixed, so the routine may return any positive or negative
    // value.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
  }
}

// Stands in for the real reader with three outcomes: a full version, a text that cannot be parsed,
// and null for an unknown folder.
const char *Fake_Version_Reader(const char *folder) {
  if (strcmp(folder, "Trelix153") == 0) return "Trelix V 3.14.c";
  if (strcmp(folder, "Kurz") == 0) return "V3";
  return nullptr;
}

TEST_F(TamoRoutine, ProgramVersionNumber) {
  Version_Text_Reader = Fake_Version_Reader;
  // The program version number is the second number of the text, so "3.14" gives 14. The order of
  // these calls matters: the later call for "Fehlt" expects the 14 stored here.
  EXPECT_EQ(Get_Program_Version_Number("Trelix153"), 14);
  EXPECT_EQ(Program_Version_Number, 14);
  EXPECT_EQ(Get_Program_Version_Number("Fehlt"), 14); // no text: the earlier value
  EXPECT_EQ(Get_Program_Version_Number("Kurz"), 0);   // a text without a blank
  Version_Text_Reader = nullptr;
  // Without a reader the result is 0, unlike a reader that finds no text, which keeps the earlier
  // value.
  EXPECT_EQ(Get_Program_Version_Number("Trelix153"), 0);
}

TEST_F(TamoRoutine, TimeMeasurementOnTheTrace) {
  testing::internal::CaptureStdout();
  Set_Time_Measurement(0); // was off: no line
  Start_Time_Measurement(3);
  Stop_Time_Measurement(3, "aus");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  testing::internal::CaptureStdout();
  Set_Time_Measurement(1);
  Start_Time_Measurement(3);
  Start_Time_Measurement(5);
  // Wall time while the process sleeps: CPU time would show 0.00.
  usleep(150 * 1000);
  Stop_Time_Measurement(3, "Lauf");
  // 100 and -1 lie outside the slots. Both calls must be ignored without a line, as the count of
  // '>' marks below confirms.
  Stop_Time_Measurement(100, "zu gross");
  Stop_Time_Measurement(-1, nullptr);
  Stop_Time_Measurement(5, nullptr);
  Set_Time_Measurement(0);
  std::string out = testing::internal::GetCapturedStdout();
  double s3 = 0, s5 = 0;
  char label[16] = "";
  const char *line3 = strstr(out.c_str(), ">> Rechenzeit  3:");
  const char *line5 = strstr(out.c_str(), ">> Rechenzeit  5:");
  ASSERT_TRUE(line3 && line5) << out;
  // The scan stores at most 15 characters, which with the terminator fills the 16-byte label.
  ASSERT_EQ(sscanf(line3, ">> Rechenzeit  3: %lf sec (%15[^)])", &s3, label), 2) << out;
  ASSERT_EQ(sscanf(line5, ">> Rechenzeit  5: %lf sec", &s5), 1) << out;
  EXPECT_STREQ(label, "Lauf");
  // The bound lies a little below the 0.15 seconds slept, because the printed time is rounded to
  // two decimals.
  EXPECT_GE(s3, 0.14);
  EXPECT_LT(s3, 2.0);
  EXPECT_GE(s5, 0.14);
  char expected_start[128];
  // The expected text is built from the time read back, so the layout can be compared byte for
  // byte although the time varies.
  snprintf(expected_start, sizeof expected_start,
           "\n>> Rechenzeitmessung aktiviert\n>> Rechenzeit  3: %10.2f sec (Lauf)\n", s3);
  EXPECT_EQ(out.substr(0, strlen(expected_start)), expected_start);
  // Slot 5 was stopped with a null label, so its line must end right after "sec" with no brackets.
  EXPECT_TRUE(Contains(out, " sec\n\n>> Rechenzeitmessung deaktiviert\n")) << out;
  EXPECT_FALSE(Contains(out, "zu gross"));
  EXPECT_EQ(std::count(out.begin(), out.end(), '>'), 8); // four lines of two marks

  // With the trace off nothing is written.
  testing::internal::CaptureStdout();
  Trace_Off();
  Set_Time_Measurement(1);
  Start_Time_Measurement(1);
  Stop_Time_Measurement(1, "still");
  Set_Time_Measurement(0);
  Trace_On();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

int Sometimes_A(void) {
  return 1;
}
int Sometimes_B(void) {
  return 2;
}

TEST_F(TamoRoutine, PeriodicCallbackStack) {
  Push_Sometimes_Func(Sometimes_A);
  EXPECT_EQ(Get_Installed_Sometimes_Func(), Sometimes_A);
  Push_Sometimes_Func(Sometimes_B);
  EXPECT_EQ(Get_Installed_Sometimes_Func(), Sometimes_B);
  // Suspending hides the installed function but keeps the stack, so the count stays 2 and resuming
  // brings back the top entry.
  Suspend_Sometimes_Func();
  EXPECT_EQ(Get_Installed_Sometimes_Func(), nullptr);
  EXPECT_EQ(Get_Sometimes_Count(), 2);
  Resume_Sometimes_Func();
  EXPECT_EQ(Get_Installed_Sometimes_Func(), Sometimes_B);
  Pop_Sometimes_Func();
  EXPECT_EQ(Get_Installed_Sometimes_Func(), Sometimes_A);
  Pop_Sometimes_Func();
  EXPECT_EQ(Get_Installed_Sometimes_Func(), nullptr);
  Pop_Sometimes_Func(); // never below 0
  EXPECT_EQ(Get_Sometimes_Count(), 0);
  // Resuming on an empty stack must install nothing, rather than read an entry that is not there.
  Resume_Sometimes_Func();
  EXPECT_EQ(Get_Installed_Sometimes_Func(), nullptr);

  // Grows in steps of ten and keeps every entry.
  for (int i = 0; i < 25; ++i) Push_Sometimes_Func(i % 2 ? Sometimes_B : Sometimes_A);
  EXPECT_EQ(Get_Sometimes_Count(), 25);
  // Entries with an even index hold Sometimes_A, so entry 24 on top is Sometimes_A.
  EXPECT_EQ(Get_Installed_Sometimes_Func(), Sometimes_A);
  for (int i = 0; i < 15; ++i) Pop_Sometimes_Func();
  EXPECT_EQ(Get_Installed_Sometimes_Func(), Sometimes_B); // entry 9
  Clear_Sometimes_Funcs();
  EXPECT_EQ(Get_Sometimes_Count(), 0);
  EXPECT_EQ(Get_Installed_Sometimes_Func(), nullptr);
}

std::string Repeated(const char *text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST_F(TamoRoutine, ReplaceTextInFileWorksOnWholeLines) {
  Temp_Dir dir;
  const std::string path = dir.file("nachweis.txt");
  std::string long_line(1020, 'a');
  // The pattern takes up offsets 1020 to 1023 of the line, so reading in pieces of 1023 characters
  // would split it before its last character.
  long_line += "S235"; // across the former 1023-character pieces
  long_line += std::string(3000, 'b') + "S235\n";
  // The count is the number of replacements, not of changed lines. Matching goes on behind the
  // inserted text, so replacing "a" by "aa" in "aXa" ends after two. A pattern that includes the
  // line feed joins its line with the next one.
  struct Case {
    std::string before, pattern, replacement, after;
    int count;
  } cases[] = {
      {"Stahl S235\nS235 und S235\n", "S235", "S355", "Stahl S355\nS355 und S355\n", 3},
      {"keine Treffer\n", "S235", "S355", "keine Treffer\n", 0},
      {"abc", "abc", "", "", 1}, // an emptied last line is written empty
      {"abc\nabc\n", "abc", "", "\n\n", 2},
      {"aXa\n", "a", "aa", "aaXaa\n", 2}, // a replacement is not searched again
      {long_line, "S235", "X", std::string(1020, 'a') + "X" + std::string(3000, 'b') + "X\n", 2},
      // far beyond the former 4096-byte work buffer
      {std::string(3000, 'a') + "\n", "a", "12345", Repeated("12345", 3000) + "\n", 3000},
      // the line feed ending a line is part of it
      {"Zeile 1\nZeile 2", "e 1\n", "e A|", "Zeile A|Zeile 2", 1},
  };
  for (const Case &c : cases) {
    // The file is written anew for each case, since the routine changes it in place.
    ASSERT_TRUE(Write_File_Bytes(path, c.before));
    EXPECT_EQ(Replace_Text_In_File(path.c_str(), c.pattern.c_str(), c.replacement.c_str()), c.count)
        << Show_Bytes(c.before.substr(0, 40));
    EXPECT_EQ(Read_File_Bytes(path), c.after) << Show_Bytes(c.before.substr(0, 40));
  }
  // No temporary stays beside the file.
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"nachweis.txt"});
}

TEST_F(TamoRoutine, ReplaceTextInFileRefusals) {
  Temp_Dir dir;
  const std::string path = dir.file("a.txt");
  ASSERT_TRUE(Write_File_Bytes(path, "S235\n"));
  // Refusals return -1, which keeps them apart from 0, the result for a readable file without a
  // match.
  EXPECT_EQ(Replace_Text_In_File(nullptr, "S235", "x"), -1);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), nullptr, "x"), -1);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "S235", nullptr), -1);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "", "x"), -1);
  EXPECT_EQ(Replace_Text_In_File(dir.file("fehlt.txt").c_str(), "S235", "x"), -1);
  EXPECT_EQ(Replace_Text_In_File(dir.path().c_str(), "S235", "x"), -1);
  // A failed save keeps the old file whole.
  Save_Fault_Point = SAVE_FAULT_RENAME;
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "S235", "S355"), -1);
  // The fault point is global and must be reset at once, or later saves would fail as well.
  Save_Fault_Point = SAVE_FAULT_NONE;
  EXPECT_EQ(Read_File_Bytes(path), "S235\n");
  // The failed save must also remove its temporary file, so the folder holds just the original.
  EXPECT_EQ(Folder_Entries(dir.path()), std::set<std::string>{"a.txt"});
}

TEST_F(TamoRoutine, FileNewerThan) {
  Temp_Dir dir;
  const std::string path = dir.file("b.txt");
  ASSERT_TRUE(Write_File_Bytes(path, "x"));
  // Access and modification time are both set to second 1000000, so the checks do not depend on
  // the clock. A file with exactly the compared time does not count as newer.
  struct timespec times[2] = {{1000000, 0}, {1000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_EQ(Is_File_Newer_Than(path.c_str(), 999999), 1);
  EXPECT_EQ(Is_File_Newer_Than(path.c_str(), 1000000), 0);
  EXPECT_EQ(Is_File_Newer_Than(path.c_str(), 1000001), 0);
  EXPECT_EQ(Is_File_Newer_Than(dir.file("fehlt").c_str(), 0), 0);
  EXPECT_EQ(Is_File_Newer_Than(nullptr, 0), 0);
}

// Death tests run first, each in a fresh child: there the first test finds
// the program.
TEST(TamoLorsaDeathTest, PresentOnTheFirstTest) {
  Temp_Dir dir;
  ASSERT_EQ(mkdir(dir.file("Sektan").c_str(), 0700), 0);
  ASSERT_TRUE(Write_File_Bytes(dir.file("Sektan/Lorsa.exe"), ""));
  // The exit code carries the result out of the child: 3 for found, 4 for anything else. What the
  // child remembers is lost with it, so the parent process still has its first lookup ahead.
  EXPECT_EXIT(
      {
        Scoped_Env exec("EXEC", dir.path().c_str());
        exit(Is_Sektan_Lorsa_Available() == 1 ? 3 : 4);
      },
      testing::ExitedWithCode(3), "");
}

TEST_F(TamoRoutine, LorsaMissOnTheFirstTestIsKept) {
  Temp_Dir dir;
  Scoped_Env exec("EXEC", dir.path().c_str());
  EXPECT_EQ(Is_Sektan_Lorsa_Available(), 0);
  ASSERT_EQ(mkdir(dir.file("Sektan").c_str(), 0700), 0);
  ASSERT_TRUE(Write_File_Bytes(dir.file("Sektan/Lorsa.exe"), ""));
  // The program file exists by now, yet the answer stays 0 because the first lookup is remembered
  // for the rest of the process.
  EXPECT_EQ(Is_Sektan_Lorsa_Available(), 0);
}

} // namespace
