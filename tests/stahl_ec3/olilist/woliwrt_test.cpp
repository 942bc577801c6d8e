// Formatted paragraphs in both layouts of the list, trailing zeros, the
// raised squares and cubes, and the markup kept open across a replacement.
#include "stahl_ec3/olilist/woliwrt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/test_util.h"
#include "priv/wtools/woliplot.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

class WoliwrtTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
    Set_Strip_Trailing_Zeros(0);
    Set_OLI_Text_Font_Class(7);
  }
  void TearDown() override {
    Reset_Plot_State();
    Set_Strip_Trailing_Zeros(0);
    Set_OLI_Text_Font_Class(7);
    Oli_Writer_Test::TearDown();
  }
  // The paragraph of the current layout around one text line.
  static std::string Paragraph(const std::string &line, int font_class = 7) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(font_class) + "\n-1\n " + line +
           "\n#END_OF_TEXT\n0x0\n-1\n";
  }
};

TEST(WoliwrtMarkup, OpenMarkupAtAPosition) {
  struct Case {
    const char *text;
    const char *escape;
    int position;
    int open;
  } cases[] = {
      {"a╬bxy", "╬b", 3, 1},      // after the escape
      {"a╬bxy", "╬b", 1, 0},      // at the escape
      {"a╬bx╬ry", "╬b", 6, 0},    // reset between
      {"a╬bx╬ry╬bz", "╬b", 9, 1}, // opened again after the reset
      {"a╬bxy╬r", "╬b", 4, 1},    // a reset behind the position does not count
      {"a╬bxy", "╬_", 4, 0},      // another escape
      {"a╬bxy", "╬b", 99, 1},     // past the end: the whole text
  };
  for (const Case &c : cases)
    EXPECT_EQ(Is_Markup_Open(c.text, c.escape, c.position), c.open) << c.text << " " << c.position;
  EXPECT_EQ(Is_Markup_Open(nullptr, "╬b", 3), 0);
}

TEST(WoliwrtMarkup, ReplacementReopensTheMarkupInItsOrder) {
  char text[64];
  strcpy(text, "W╬\\y\xFD╬r m\xFD");
  Replace_Keeping_Markup(text, "\xFD", "╬/2╬r", sizeof text);
  EXPECT_STREQ(text, "W╬\\y╬/2╬r╬\\╬r m╬/2╬r");

  strcpy(text, "╬b╬_x\xFD y");
  Replace_Keeping_Markup(text, "\xFD", "╬/2╬r", sizeof text);
  EXPECT_STREQ(text, "╬b╬_x╬/2╬r╬_╬b y");

  // At most size - 2 characters are kept.
  strcpy(text, "a\xFD"
               "bcdef");
  Replace_Keeping_Markup(text, "\xFD", "╬/2╬r", 9);
  EXPECT_EQ(std::string(text), std::string("a\xCE/2\xCEr") + "b");

  // An empty pattern changes nothing.
  strcpy(text, "abc");
  Replace_Keeping_Markup(text, "", "x", sizeof text);
  EXPECT_STREQ(text, "abc");
}

TEST_F(WoliwrtTest, CurrentLayoutWritesRunningText) {
  Set_OLI_Layout_Version(338);
  Print_Formatted_Text(stream, "A = %.2f cm\xFD, W = %d cm\xFA", 12.5, 30);
  EXPECT_EQ(Bytes(), Paragraph("A = 12.50 cm╬/2╬r, W = 30 cm╬/3╬r")) << Show_Bytes(Bytes());

  // A text with its own line end gets none more; the font class is the
  // text's.
  Restart();
  Set_OLI_Text_Font_Class(3);
  Print_Formatted_Text(stream, "Zeile\n");
  EXPECT_EQ(Bytes(), Paragraph("Zeile", 3));

  Restart();
  Set_OLI_Text_Font_Class(7);
  Print_Formatted_Text(stream, "%s", "");
  EXPECT_EQ(Bytes(), Paragraph(""));
}

TEST_F(WoliwrtTest, OldLayoutWritesAOneLineTable) {
  Set_OLI_Layout_Version(334);
  Print_Formatted_Text(stream, "A = 12 cm\xFD");
  EXPECT_EQ(Bytes(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n A = 12 cm╬/2╬r\n#END_OF_TEXT\n"
                     "#YPOS\n1 -0.601133\n");

  // Underlined text takes one more line and steps back for it.
  Restart();
  Print_Formatted_Text(stream, "╬_Last╬r\n");
  EXPECT_EQ(Bytes(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬_Last╬r\n \n#END_OF_TEXT\n"
                     "#YPOS\n1 -0.38\n#YPOS\n1 -0.601133\n");
}

TEST_F(WoliwrtTest, TrailingZerosAreDroppedWhileSwitchedOn) {
  Set_OLI_Layout_Version(338);
  const char *text = ".50 m: 1.50 2.00 10.250 100.0 x.00 v1.2.30 5.\n";
  Print_Formatted_Text(stream, "%s", text);
  EXPECT_EQ(Bytes(), Paragraph(".50 m: 1.50 2.00 10.250 100.0 x.00 v1.2.30 5."));

  Restart();
  Set_Strip_Trailing_Zeros(1);
  Print_Formatted_Text(stream, "%s", text);
  // A point at the start, after a letter or with no digit behind it stays.
  EXPECT_EQ(Bytes(), Paragraph(".50 m: 1.5 2 10.25 100 x.00 v1.2.3 5."));

  Restart();
  Print_Formatted_Text(stream, "%.3f", 3.0);
  EXPECT_EQ(Bytes(), Paragraph("3"));
}

TEST_F(WoliwrtTest, ManyRaisedDigitsKeepTheEndOfTheText) {
  Set_OLI_Layout_Version(338);
  Print_Formatted_Text(stream, "╬\\m\xFD m\xFD m\xFA m\xFD m\xFD Ende");
  const std::string raised = "╬/2╬r╬\\";
  EXPECT_EQ(Bytes(), Paragraph("╬\\m" + raised + " m" + raised + " m╬/3╬r╬\\ m" + raised + " m" +
                               raised + " Ende"));
}

TEST_F(WoliwrtTest, NothingWithoutADocument) {
  Print_Formatted_Text(nullptr, "Text");
  EXPECT_EQ(Bytes(), "");
}

} // namespace
