// Comparison signs and texts of the one-line checks, the check line with
// its marks at the right edge, tabbed lines and the version line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "common/test_util.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

// Checks the one-line output functions in two ways. The comparison, condition and markup functions
// are called on fixed inputs and their results compared directly. The printing functions write to
// the stream of the Oli_Writer_Test base and the bytes are compared exactly, with Restart()
// between the cases of one test. Page width, margins and plot state are shared settings, so the
// fixture sets them before each test; the version tests add a temporary folder that is reached
// through EXEC.
class WoliwrtChecksTest : public Oli_Writer_Test {
protected:
  // The expected #MARGINS records rest on these values: the failure marks start at 17, and the
  // left margin then returns to 0.
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
    Set_OLI_Page_Width(17.0);
    OLI_Left_Margin = OLI_Right_Margin = 0.0f;
  }
  void TearDown() override {
    Reset_Plot_State();
    Oli_Writer_Test::TearDown();
  }
  static std::string Paragraph(const std::string &line, int font_class = 7) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(font_class) + "\n-1\n " + line +
           "\n#END_OF_TEXT\n0x0\n-1\n";
  }
};

// Both values are rounded before they are compared: 1.006 becomes 1.01 and is greater than 1.0,
// while 0.996 becomes 1.00 and is equal. The tolerance edge is inclusive, although 1.0 - 0.98 in
// double arithmetic comes out slightly above 0.02, so a bare test of the difference would miss
// that case.
TEST(WoliwrtCompare, SignsAfterRounding) {
  struct Case {
    double a, b;
    int decimals;
    double tolerance;
    int sign, tolerant;
  } cases[] = {
      {1.004, 1.0, 2, 0.0, '=', '='},
      {1.006, 1.0, 2, 0.0, '>', '>'},
      {0.996, 1.0, 2, 0.0, '=', '='},
      {0.98, 1.0, 2, 0.05, '<', COMPARE_SIGN_WITHIN_TOLERANCE},
      {0.98, 1.0, 2, 0.01, '<', '<'},
      {0.98, 1.0, 2, 0.02, '<', COMPARE_SIGN_WITHIN_TOLERANCE}, // exactly at the tolerance
      {-3.0, 2.0, 0, 0.0, '<', '<'},
      {2.4, 2.0, 0, 0.0, '=', '='},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Get_Compare_Sign(c.a, c.b, c.decimals), c.sign) << c.a << " " << c.b;
    EXPECT_EQ(Get_Compare_Sign_Tolerant(c.a, c.b, c.decimals, c.tolerance), c.tolerant)
        << c.a << " " << c.b << " " << c.tolerance;
  }
}

TEST(WoliwrtCompare, ComparisonTextsByKind) {
  struct Case {
    double a, b;
    int decimals;
    double tolerance;
    int kind;
    const char *name, *unit, *expected;
  } cases[] = {
      {0.5, 1.0, 2, 0, 0, nullptr, nullptr, "0.50 < 1.00"},
      {0.5, 1.0, 2, 0, 0, "N", nullptr, "0.50 < 1.00  ê N = 0.50 "},
      {1.5, 1.0, 2, 0, 0, "N", nullptr, "1.50 > 1.00"},
      {1.0, 1.004, 2, 0, 0, "N", "kN", "1.00 kN = 1.00 kN"},
      {1.5, 1.0, 1, 0, 2, "N", "kN", "1.5 kN > 1.0 kN  ê N = 1.5 kN"},
      {0.5, 1.0, 1, 0, 2, "N", "kN", "0.5 kN < 1.0 kN"},
      {0.5, 1.0, 1, 0, 3, "M", "kNm", "0.5 kNm < 1.0 kNm  ê M = 1.0 kNm"},
      {1.5, 1.0, 1, 0, 4, "V", "kN", "1.5 kN > 1.0 kN  ê V = 1.0 kN"},
      {0.5, 1.0, 1, 0, 4, "V", "kN", "0.5 kN < 1.0 kN"},
      {0.98, 1.0, 2, 0.05, 0, nullptr, nullptr, "0.98 \xF7 1.00"},
      {0.98, 1.0, 2, 0.05, 0, "N", nullptr, "0.98 \xF7 1.00  ê N = 0.98 "},
      {3.0, 2.0, 0, 0, 7, "k", nullptr, "3 > 2"},
      // Percent signs in the name and unit print as they stand.
      {40.0, 50.0, 0, 0, 0, "Anteil %", "%", "40 % < 50 %  ê Anteil % = 40 %"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(
        Show_Bytes(Format_Comparison(c.a, c.b, c.decimals, c.tolerance, c.kind, c.name, c.unit)),
        Show_Bytes(c.expected))
        << c.a << " " << c.b << " kind " << c.kind;
}

// The limit b is appended when the relation fails: 1.0 > 1.0 does, 0.5 => 0.5 does not. Both
// spellings, such as <= and =<, work alike.
TEST(WoliwrtCompare, ConditionAppendsTheViolatedLimit) {
  struct Case {
    double a;
    const char *relation;
    double b;
    const char *expected;
  } cases[] = {
      {1.0, "<=", 1.004, "1.00 = 1.00"},
      {1.0, "=<", 1.5, "1.00 < 1.50"},
      {2.0, "<=", 1.0, "2.00 > 1.00  ê  N = 1.00"},
      {1.0, ">", 1.0, "1.00 = 1.00  ê  N = 1.00"},
      {2.0, ">", 1.0, "2.00 > 1.00"},
      {1.0, "<", 1.0, "1.00 = 1.00  ê  N = 1.00"},
      {0.5, "<", 1.0, "0.50 < 1.00"},
      {0.5, ">=", 1.0, "0.50 < 1.00  ê  N = 1.00"},
      {0.5, "=>", 0.5, "0.50 = 0.50"},
      {2.0, "==", 1.0, "2.00 > 1.00"},
  };
  char out[64];
  for (const Case &c : cases)
    EXPECT_STREQ(Format_Condition("N", c.a, c.relation, c.b, 2, out, sizeof out), c.expected)
        << c.a << " " << c.relation << " " << c.b;
}

TEST(WoliwrtCompare, ConditionStaysInsideTheCallersBuffer) {
  // The buffer is smaller than the text, the limit text included.
  char out[32];
  memset(out, '#', sizeof out);
  EXPECT_EQ(Format_Condition("N", 2.0, "<=", 1.0, 2, out, 8), out);
  EXPECT_STREQ(out, "2.00 > ");
  for (size_t i = 8; i < sizeof out; ++i) EXPECT_EQ(out[i], '#') << i;

  memset(out, '#', sizeof out);
  // Here the cut falls in the appended part: 15 characters, with ê as a single byte, and the
  // terminator use up the 16 bytes, so nothing of the name is left.
  Format_Condition("Normalkraft", 2.0, "<=", 1.0, 2, out, 16);
  EXPECT_STREQ(out, "2.00 > 1.00  ê ");
  for (size_t i = 16; i < sizeof out; ++i) EXPECT_EQ(out[i], '#') << i;

  EXPECT_EQ(Format_Condition("N", 2.0, "<=", 1.0, 2, nullptr, 8), nullptr);
  out[0] = 'x';
  Format_Condition("N", 2.0, "<=", 1.0, 2, out, 0);
  EXPECT_EQ(out[0], 'x');
}

TEST_F(WoliwrtChecksTest, CheckLinesMarkAFailureAtTheRightEdge) {
  // The result is 0 for a relation that fails and 1 for one that holds. The marks are a paragraph
  // of their own: the position is shifted by -0.38, the left margin goes to 17 and is restored
  // afterwards.
  EXPECT_EQ(Print_Condition_Check(stream, "N_Ed", 2.0, "<=", 1.0, 2, "N_Rd", "ok", "nicht ok"), 0);
  EXPECT_EQ(Show_Bytes(Bytes()),
            Show_Bytes("#RESERVE\n0.76\n" + Paragraph("N_Ed ╬b2.00 > 1.00╬r N_Rd ╬bnicht ok") +
                       "#YPOS\n1 -0.38\n#MARGINS\n1 17 0\n" + Paragraph("╬b!!") +
                       "#MARGINS\n1 0 0\n"));

  Restart();
  EXPECT_EQ(Print_Condition_Check(stream, nullptr, 0.5, "<", 1.0, 2, nullptr, "ok", nullptr), 1);
  EXPECT_EQ(Bytes(), "#RESERVE\n0.76\n" + Paragraph(" 0.50 < 1.00╬r  ok"));

  // A failure without its text is no marked failure.
  Restart();
  EXPECT_EQ(Print_Condition_Check(stream, "a", 3.0, "<", 1.0, 1, "b", "ok", nullptr), 0);
  EXPECT_EQ(Bytes(), "#RESERVE\n0.76\n" + Paragraph("a ╬b3.0 > 1.0╬r b ╬b"));

  // An unknown relation never holds; without a document nothing is written.
  Restart();
  EXPECT_EQ(Print_Condition_Check(nullptr, "a", 0.5, "=", 0.5, 1, "b", "ok", "nein"), 0);
  EXPECT_EQ(Print_Condition_Check(nullptr, "a", 0.5, ">=", 0.5, 1, "b", "ok", "nein"), 1);
  Print_Check_Line(nullptr, "x", 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(WoliwrtChecksTest, CheckLineInTheOlderLayout) {
  // Layout 334 writes #SHOWTABLE records in place of #SHOWPARA, with a #YPOS step after each. The
  // margin of 1.5 shows that the last #MARGINS returns to the current margin, not to zero. 338 is
  // set again because the tests that follow expect #SHOWPARA.
  Set_OLI_Layout_Version(334);
  OLI_Left_Margin = 1.5f;
  Print_Check_Line(stream, "Tau", 0);
  Set_OLI_Layout_Version(338);
  EXPECT_EQ(Bytes(), "#RESERVE\n0.76\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Tau\n#END_OF_TEXT\n"
                     "#YPOS\n1 -0.601133\n#YPOS\n1 -0.38\n#MARGINS\n1 17 0\n"
                     "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬b!!\n#END_OF_TEXT\n#YPOS\n1 -0.601133\n"
                     "#MARGINS\n1 1.5 0\n");
}

TEST_F(WoliwrtChecksTest, TabbedLines) {
  Print_Text_With_Tab(stream, 3.5, "a\tb\n");
  const std::string one = Bytes();
  EXPECT_EQ(one, "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 3.5\n-1\n a\tb\n#END_OF_TEXT\n0x0\n-1\n");
  Restart();
  Print_Text_With_Tab_Format(stream, 3.5, "%s\t%d\n", "a", 7);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 3.5\n-1\n a\t7\n#END_OF_TEXT\n0x0\n-1\n");
  Restart();
  Print_Text_With_Tab(nullptr, 3.5, "a");
  EXPECT_EQ(Bytes(), "");
}

class WoliwrtVersionTest : public WoliwrtChecksTest {
protected:
  // A failing ASSERT_TRUE leaves only this helper, so the calling test goes on.
  void Write_Version(const char *folder, const char *bytes) {
    mkdir(dir.file(folder).c_str(), 0700);
    ASSERT_TRUE(Write_File_Bytes(dir.file(std::string(folder) + "/VERSION"), bytes));
  }
  Temp_Dir dir;
  // Must stay below dir: members are built in the order of declaration, and this initializer reads
  // the path of dir.
  Scoped_Env exec{"EXEC", dir.path().c_str()};
};

TEST_F(WoliwrtVersionTest, VersionLineStandsAtTheRightEdge) {
  Write_Version("Trelix53", "Trelix 5.3 (2026)\n");
  Print_Version_Line(stream, "Trelix53");
  // 17 characters: 0 - 17 x 0.13333 + 17 + 1 = 15.73339 cm.
  EXPECT_EQ(Bytes(),
            "#MARGINS\n1 15.7334 0\n" + Paragraph("Trelix 5.3 (2026)", 3) + "#MARGINS\n1 0 0\n");

  // Without a version file: the folder in capitals; the older layout.
  Restart();
  Set_OLI_Layout_Version(334);
  OLI_Left_Margin = 1.0f;
  Print_Version_Line(stream, "trelix54");
  Set_OLI_Layout_Version(338);
  // 21 characters: 1 - 2.79993 + 18 = 16.20007 cm.
  EXPECT_EQ(Bytes(), "#MARGINS\n1 16.2001 0\n#SHOWTABLE\n 0 0 1\n TRELIX54 Version: ???\n"
                     " 0 0 0 0\n#YPOS\n1 -0.85\n#MARGINS\n1 1 0\n");

  // An empty version text writes nothing.
  Restart();
  Write_Version("Leer", "\n");
  Print_Version_Line(stream, "Leer");
  Print_Version_Line(nullptr, "Trelix53");
  EXPECT_EQ(Bytes(), "");
}

TEST(WoliwrtMarkupOpen, NamedEscapes) {
  const char *text = "╬\\a╬/b╬_c╬bd╬se";
  const int end = static_cast<int>(strlen(text));
  EXPECT_EQ(Is_Subscript_Open(text, end), 1);
  EXPECT_EQ(Is_Superscript_Open(text, end), 1);
  EXPECT_EQ(Is_Underline_Open(text, end), 1);
  EXPECT_EQ(Is_Bold_Open(text, end), 1);
  EXPECT_EQ(Is_Escape_S_Open(text, end), 1);
  // The second argument limits the scan. The first six bytes end before the bold escape at index
  // 9, and the plain b at index 5 does not count. In the next case the five bytes include the
  // closing escape, which ends the subscript.
  EXPECT_EQ(Is_Bold_Open(text, 6), 0);
  EXPECT_EQ(Is_Subscript_Open("╬\\a╬rb", 5), 0);
}

} // namespace
