// Inline line and rectangle markup with its clamped fractions, and the
// one-symbol graphic blocks.
#include "stahl_ec3/olilist/woliwrt_markup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/test_util.h"

namespace {

// Gives a writer a fresh temporary stream and returns what it wrote. The stream is closed before
// returning, so the writer must not hold on to it.
std::string Written(const std::function<void(FILE *)> &write) {
  FILE *stream = tmpfile();
  write(stream);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

// Positions across the height are clamped to 0..1, then put in ascending order for a box: 2 and -3
// become 1 and 0 and are written as 0 and 1. A double rule is clamped before its two lines are set
// 0.1 apart on either side, so they may lie at -0.1 or 1.1.
TEST(WoliwrtInlineMarkup, ClampedValues) {
  // For boxes the set flag adds 3840 to the colour: 3840 + 64 = 3904. A colour above 64 counts as
  // 0, which leaves 3840 alone when flagged.
  struct Case {
    const char *name;
    std::function<void(FILE *)> write;
    const char *expected;
  } cases[] = {
      {"line", [](FILE *s) { Write_Inline_Line(s, -1, 0.5, -0.2, 1.7); },
       " ╬{╬L 0 -1.000000 0.500000 0.000000 1.000000 } "},
      {"rule high", [](FILE *s) { Write_Inline_Rule(s, 1.5); },
       " ╬{╬L 0 -1 -1 1.000000 1.000000 }"},
      {"rule low", [](FILE *s) { Write_Inline_Rule(s, -2); }, " ╬{╬L 0 -1 -1 0.000000 0.000000 }"},
      {"double rule at 0", [](FILE *s) { Write_Inline_Double_Rule(s, 0); },
       " ╬{╬L 0 -1 -1 -0.100000 -0.100000 }  ╬{╬L 0 -1 -1 0.100000 0.100000 } "},
      {"double rule above 1", [](FILE *s) { Write_Inline_Double_Rule(s, 3); },
       " ╬{╬L 0 -1 -1 0.900000 0.900000 }  ╬{╬L 0 -1 -1 1.100000 1.100000 } "},
      {"box ordered", [](FILE *s) { Write_Inline_Box(s, 0, 12, 0.1, 0.9, 0.8, 0.2); },
       " ╬{╬R 12 0.100000 0.900000 0.200000 0.800000 } "},
      {"box clamped", [](FILE *s) { Write_Inline_Box(s, 1, 64, -1, -1, 2, -3); },
       " ╬{╬R 3904 -1.000000 -1.000000 0.000000 1.000000 } "},
      {"box colour above 64", [](FILE *s) { Write_Inline_Box(s, 0, 65, 0, 1, 0, 1); },
       " ╬{╬R 0 0.000000 1.000000 0.000000 1.000000 } "},
      {"full box flagged", [](FILE *s) { Write_Inline_Full_Box(s, 1, 70); },
       " ╬{╬R 3840 -1 -1 -1 -1} "},
      {"full box", [](FILE *s) { Write_Inline_Full_Box(s, 0, 5); }, " ╬{╬R 5 -1 -1 -1 -1} "},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Written(c.write), c.expected) << c.name;
    c.write(nullptr); // nothing without a document
  }
}

TEST(WoliwrtSymbols, BlocksWithAndWithoutFrame) {
  // The folder enters the path of Print_Symbol_From_Folder only; the framed symbol is looked up
  // directly below %FONT%.
  Set_Symbol_Font_Folder("Schweiss\\");
  // Sizes are printed with one decimal, and 1.25 comes out as 1.2 because the exact tie goes to
  // the even digit.
  EXPECT_EQ(Written([](FILE *s) { Print_Symbol_From_Folder(s, 2, 1.25, "Kehlnaht"); }),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.2\n"
            " 27 0 1.2 %FONT%\\Schweiss\\Kehlnaht\n-1\n#YPOS\n1 -0.3\n");
  // The frame is four lines round the 2 by 1 area, running from the origin up, across, down and
  // back.
  EXPECT_EQ(Written([](FILE *s) { Print_Symbol_Framed(s, 2, 1, "Kehlnaht"); }),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.0\n 27 0 1.0 %FONT%\\Kehlnaht\n"
            " 1  0.000000 0.000000 0.000000 1.000000\n 1  0.000000 1.000000 2.000000 1.000000\n"
            " 1  2.000000 1.000000 2.000000 0.000000\n 1  2.000000 0.000000 0.000000 0.000000\n"
            "-1\n#YPOS\n1 -0.3\n");
  // The folder keeps at most 99 characters.
  Set_Symbol_Font_Folder(std::string(150, 'f').c_str());
  EXPECT_EQ(std::string(Symbol_Font_Folder), std::string(99, 'f'));
  // Null empties the folder, which also keeps the long name from reaching later tests.
  Set_Symbol_Font_Folder(nullptr);
  EXPECT_STREQ(Symbol_Font_Folder, "");
  Print_Symbol_From_Folder(nullptr, 2, 1, "x");
  Print_Symbol_Framed(nullptr, 2, 1, "x");
}

} // namespace
