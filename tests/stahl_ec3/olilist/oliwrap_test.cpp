#include "stahl_ec3/olilist/olitext.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

using OliWrapTest = Oli_Writer_Test;

// Properties record of the first text with default properties.
const char HEAD[] = "\n#SHOWPARA\n0x0\n4\n-1\n";

std::string Repeat(const std::string &s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Widths in units of 2048 per em at 12 pixels per em, so 600 px are 102400
// units: "Stahl " is S 1300 + t 803 + a 1255 + h 1298 + l 569 + blank 651 =
// 5876; 17 words are 99892, and the 18th word overflows at its 'a' (103250).
const std::string STAHL = "Stahl ";

TEST_F(OliWrapTest, ShortTextAndEmptyLines) {
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, "Kurzer Text"), 0);
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, "Zeile 1\n\nZeile 3\n"), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " Kurzer Text\n Zeile 1\n  \n Zeile 3\n");
}

TEST_F(OliWrapTest, LongLineBreaksAfterTheLastBlankBeforeTheLimit) {
  const std::string text = Repeat(STAHL, 20) + "Ende\nNeu";
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, text.c_str()), 0);
  EXPECT_EQ(Bytes(),
            std::string(HEAD) + " " + Repeat(STAHL, 17) + "\n Stahl Stahl Stahl Ende\n Neu\n");
}

TEST_F(OliWrapTest, MarkupTakesNoWidthAndIsNeverBroken) {
  // Colour and emphasis escapes (with blanks inside) measured as text would
  // move the break words earlier.
  const std::string red = "\xCE{C 1 230 0 0}";
  const std::string off = "\xCE{C 768}";
  const std::string text = red + Repeat(STAHL, 4) + "\xCEH" + Repeat(STAHL, 16) + "Ende" + off;
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, text.c_str()), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " " + red + Repeat(STAHL, 4) + "\xCEH" +
                         Repeat(STAHL, 13) + "\n Stahl Stahl Stahl Ende" + off + "\n");
}

TEST_F(OliWrapTest, WordsWiderThanTheLineAreBrokenHard) {
  // x is 1212 units: 84 fit (101808), the 85th overflows. "ab " (3206) is
  // cut off at its blank first.
  const std::string red = "\xCE{C 1 230 0 0}";
  const std::string text = "ab " + std::string(100, 'x') + "\n" + red + std::string(100, 'x');
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, text.c_str()), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " ab \n " + std::string(84, 'x') + "\n " +
                         std::string(16, 'x') + "\n " + red + std::string(84, 'x') + "\n " +
                         std::string(16, 'x') + "\n");
}

TEST_F(OliWrapTest, LimitIsTheProcessWideWidth) {
  // Two words are 11752 units, 68.9 px; the third's 'S' passes 70 px.
  OLI_Wrap_Width = 70.0;
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, (Repeat(STAHL, 4) + "Ende").c_str()), 0);
  OLI_Wrap_Width = 600.0;
  EXPECT_EQ(Bytes(), std::string(HEAD) + " Stahl Stahl \n Stahl Stahl \n Ende\n");
}

TEST_F(OliWrapTest, ExactlyTheLimitStillFits) {
  // '@' is 2048 units, one em: 50 of them are exactly 600 px.
  const std::string text = std::string(51, '@');
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, text.c_str()), 0);
  EXPECT_EQ(Bytes(), std::string(HEAD) + " " + std::string(50, '@') + "\n @\n");
}

TEST_F(OliWrapTest, LinesStayWithinTheWriterBuffer) {
  // Escapes take no width, so only the writer's 999 characters limit this
  // line: it is cut between escapes instead of being lost.
  const std::string text = Repeat("\xCEH", 600);
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, text.c_str()), 0);
  EXPECT_EQ(Bytes(),
            std::string(HEAD) + " " + Repeat("\xCEH", 499) + "\n " + Repeat("\xCEH", 101) + "\n");
}

TEST_F(OliWrapTest, MissingStreamOrText) {
  EXPECT_EQ(Print_OLI_Wrapped_Text(nullptr, "Text"), -1);
  EXPECT_EQ(Print_OLI_Wrapped_Text(stream, nullptr), 0);
  EXPECT_EQ(Bytes(), "");
}

} // namespace
