// The writer's page geometry, the ten positioning indices, the heading
// counters seen from the writer and the small and large note lines in both
// layouts of the list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "common/test_util.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

// Heading counters, level modes, position indices and page geometry are globals. The heading state
// is saved and put back as found, the rest is set to fixed defaults.
class WoliwrtStateTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
    saved_headings = OLI_Headings;
    strcpy(saved_number, Last_Heading_Number);
    // All six counters begin at zero, so the first heading of level 1 in a test is number 1.
    OLI_Headings = Heading_State{{0, 0, 0, 0, 0, 0}, -1, 6, 1, 0, 1};
    strcpy(Last_Heading_Number, "???");
    memcpy(saved_modes, Heading_Level_Modes, sizeof saved_modes);
    memcpy(saved_indents, Heading_Level_Indents, sizeof saved_indents);
    Clear_Position_Indices();
    Set_OLI_Page_Width(17.0);
    OLI_Left_Margin = OLI_Right_Margin = 0.0f;
  }
  void TearDown() override {
    OLI_Headings = saved_headings;
    strcpy(Last_Heading_Number, saved_number);
    memcpy(Heading_Level_Modes, saved_modes, sizeof saved_modes);
    memcpy(Heading_Level_Indents, saved_indents, sizeof saved_indents);
    // This switch has no saved copy and is simply turned on again.
    Heading_Text_On = 1;
    Clear_Position_Indices();
    Set_OLI_Page_Width(17.0);
    OLI_Left_Margin = OLI_Right_Margin = 0.0f;
    Set_OLI_Layout_Version(338);
    // One test turns the trace off, which would silence messages that others wait for.
    Trace_On();
    Oli_Writer_Test::TearDown();
  }
  // Expected bytes of a whole paragraph: head with the font class, one line of text and the end
  // record.
  static std::string Paragraph(const std::string &line, int font_class) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(font_class) + "\n-1\n " + line +
           "\n#END_OF_TEXT\n0x0\n-1\n";
  }

  Heading_State saved_headings;
  char saved_number[HEADING_NUMBER_SIZE];
  int saved_modes[HEADING_LEVELS];
  double saved_indents[HEADING_LEVELS];
};

TEST_F(WoliwrtStateTest, MarginsAndVerticalStepsInCentimetres) {
  // Each margin record carries both values, left then right. The first therefore shows 2.5 with 0,
  // the second 2.5 with 1.
  EXPECT_EQ(Set_OLI_Left_Margin(stream, 2.5), 0);
  EXPECT_EQ(Set_OLI_Right_Margin(stream, 1.0), 0);
  // A line is 0.38 high: 2 * 0.38 = 0.76 here and 3 * 0.38 = 1.14 for the reserve below. Small
  // lines count 0.286 each, so two reserve 0.572.
  EXPECT_EQ(Move_OLI_Lines(stream, 2), 0);
  Move_OLI_Y(stream, -0.5);
  Set_OLI_Y_Mode_Four(stream);
  Reserve_OLI_Lines(stream, 3);
  Reserve_OLI_Small_Lines(stream, 2);
  EXPECT_EQ(Bytes(), "#MARGINS\n1 2.5 0\n#MARGINS\n1 2.5 1\n#YPOS\n1 0.76\n#YPOS\n1 -0.5\n"
                     "#YPOS\n4 0\n#RESERVE\n1.14\n#RESERVE\n0.572\n");
  EXPECT_DOUBLE_EQ(Get_OLI_Left_Margin(), 2.5);
  EXPECT_DOUBLE_EQ(Get_OLI_Right_Margin(), 1.0);

  // Without a document nothing is written and nothing stored.
  EXPECT_EQ(Set_OLI_Left_Margin(nullptr, 9.0), -1);
  EXPECT_EQ(Move_OLI_Lines(nullptr, 1), -1);
  EXPECT_DOUBLE_EQ(Get_OLI_Left_Margin(), 2.5);
}

TEST_F(WoliwrtStateTest, ElevenIndicesWithoutReleaseTheLastFails) {
  // The message about the missing index goes to standard output, so it is captured and compared
  // there.
  testing::internal::CaptureStdout();
  std::string expected;
  for (int i = 0; i < 10; ++i) {
    // Indices are handed out from the lowest free one up, each with its own store record.
    EXPECT_EQ(Alloc_Position_Index(stream), i);
    expected += "#STOREY\n" + std::to_string(i) + "\n";
  }
  // All ten are taken: the result is -1 and callers must check it before they restore.
  EXPECT_EQ(Alloc_Position_Index(stream), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Fehler in 'woliwrt': Kein Positionierungsindex mehr frei!\n");
  EXPECT_EQ(Bytes(), expected); // nothing stored for the eleventh

  // With the trace off the message is not shown.
  Trace_Off();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Alloc_Position_Index(stream), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Alloc_Position_Index(nullptr), -1);
}

TEST_F(WoliwrtStateTest, ARestoredIndexIsHandedOutNext) {
  // Takes 0 to 5; the restart then clears these store records from the bytes compared below.
  for (int i = 0; i < 6; ++i) Alloc_Position_Index(stream);
  Restart();
  // Restoring also frees the index, so 3 is the lowest free one again. After it comes 6, since 4
  // and 5 are still in use.
  Restore_Position_Index(stream, 3);
  EXPECT_EQ(Position_Index_Used[3], 0);
  EXPECT_EQ(Alloc_Position_Index(stream), 3);
  EXPECT_EQ(Alloc_Position_Index(stream), 6);

  // Keeping restores and leaves the index in use; a free index restores
  // nothing; indices outside 0..9 are ignored.
  Restore_Position_Index_Keep(stream, 2);
  EXPECT_EQ(Position_Index_Used[2], 1);
  Restore_Position_Index(stream, 8);
  Restore_Position_Index(stream, 10);
  Restore_Position_Index(stream, -1);
  Free_Position_Index(-1);
  Free_Position_Index(10);
  // Freeing writes no record. The bytes below end with the restore of 2, and the next index handed
  // out is 4.
  Free_Position_Index(4);
  EXPECT_EQ(Bytes(), "#RESTOREY\n3\n#STOREY\n3\n#STOREY\n6\n#RESTOREY\n2\n");
  EXPECT_EQ(Alloc_Position_Index(stream), 4);
  Clear_Position_Indices();
  EXPECT_EQ(Alloc_Position_Index(stream), 0);
}

TEST_F(WoliwrtStateTest, CharactersPerLineFollowTheMargin) {
  // The count for the full width shrinks with the share the left margin leaves and is rounded to
  // the nearest whole number. A margin of 8.5 on a 17 page halves 96 to 48; 4.25 leaves three
  // quarters. Classes 11 and -1 get the same 96 as class 4.
  struct Case {
    int font_class;
    double left_margin;
    int chars;
  } cases[] = {
      {4, 0.0, 96}, {4, 8.5, 48},  {2, 0.0, 165}, {10, 0.0, 165}, {3, 8.5, 63}, // 62.5 up
      {5, 8.5, 37}, {11, 0.0, 96}, {-1, 0.0, 96}, {0, 4.25, 80},                // 79.5 up
  };
  for (const Case &c : cases) {
    OLI_Left_Margin = static_cast<float>(c.left_margin);
    EXPECT_EQ(Get_Chars_Per_Line(c.font_class), c.chars) << c.font_class << " " << c.left_margin;
  }
  OLI_Left_Margin = 0.0f;
  Set_OLI_Text_Font_Class(8);
  // Uses the font class set for text just above instead of one passed in.
  EXPECT_EQ(Get_Chars_Per_Line_Text(), 132);
  Set_OLI_Text_Font_Class(7);
  // A page without width holds nothing.
  Set_OLI_Page_Width(0.0);
  EXPECT_EQ(Get_Chars_Per_Line(4), 0);
}

TEST_F(WoliwrtStateTest, TrimmedLength) {
  EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);
  // Only blanks at the end are left out; the leading one and the one between the letters count,
  // giving 4.
  EXPECT_EQ(Get_Trimmed_Length(" a b "), 4);
  EXPECT_EQ(Get_Trimmed_Length("   "), 0);
  EXPECT_EQ(Get_Trimmed_Length(""), 0);
  EXPECT_EQ(Get_Trimmed_Length(nullptr), 0);
}

TEST_F(WoliwrtStateTest, HeadingCountersClampTheLevel) {
  // Ten times the level as counter value shows which level a clamped call really reached: 0 reads
  // 10 from level 1, and 9 reads 60 from level 6.
  for (int level = 1; level <= 6; ++level) Set_Heading_Counter(level, level * 10);
  EXPECT_EQ(Get_Heading_Counter(0), 10);
  EXPECT_EQ(Get_Heading_Counter(9), 60);
  // Level -3 is taken as level 1, whose counter goes from 10 to 11.
  EXPECT_EQ(Increment_Heading_Counter(-3), 11);
  EXPECT_EQ(Get_Heading_Counter(1), 11);
  EXPECT_EQ(Set_Heading_Counter(7, 5), 5);
  EXPECT_EQ(Get_Heading_Counter(6), 5);
}

TEST_F(WoliwrtStateTest, LevelModesSetTheIndents) {
  const int modes[] = {2, 1, 3, 2, 2, 2};
  Set_Heading_Level_Modes(modes); // three levels in use
  // The 2s given for the last three levels come back as 1. Modes 2 and 3 set an indent of 0.48,
  // mode 1 sets 0.28.
  const int expected_modes[] = {2, 1, 3, 1, 1, 1};
  const double expected_indents[] = {0.48, 0.28, 0.48, 0.28, 0.28, 0.28};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Heading_Level_Modes[i], expected_modes[i]) << i;
    EXPECT_DOUBLE_EQ(Heading_Level_Indents[i], expected_indents[i]) << i;
  }
}

TEST_F(WoliwrtStateTest, AdvancedHeadingsOnlyCountNumberAndMark) {
  EXPECT_STREQ(Get_Last_Heading_Number(), "???");
  Advance_Heading(stream, 1, "Kapitel %d", 1);
  // The first heading of level 2 below chapter 1 is numbered "1.1.".
  Advance_Heading(stream, 2, "Abschnitt");
  EXPECT_STREQ(Get_Last_Heading_Number(), "1.1.");
  EXPECT_EQ(Get_Heading_Counter(1), 1);
  EXPECT_EQ(Get_Heading_Counter(2), 1);
  // Advancing must leave the text switch on, or the headings printed afterwards would lose their
  // text.
  EXPECT_EQ(Heading_Text_On, 1);
  // Only the bookmarks are written: the group of level 1 and its entry.
  EXPECT_EQ(Bytes(),
            "#BOOKMARK\n16 \xAE╬@1. Kapitel 1\xAF\n#BOOKMARK\n0 \xAE╬@1.1. Abschnitt\xAF\n");

  Restart();
  // Record 17 ends the group that record 16 opened for level 1.
  Close_Heading_Bookmarks(stream);
  EXPECT_EQ(Bytes(), "#BOOKMARK\n17 \xAE\xAF\n");

  Set_Heading_Numbering_Off();
  // Switching numbering off hides the number as null but keeps it, so it is back unchanged once
  // numbering is on.
  EXPECT_EQ(Get_Last_Heading_Number(), nullptr);
  Set_Heading_Numbering_On();
  EXPECT_STREQ(Get_Last_Heading_Number(), "1.1.");
}

TEST_F(WoliwrtStateTest, PlainHeadingsHaveNoBookmark) {
  // The numbered heading as the flagged writer writes it, less its mark.
  const Heading_State start = OLI_Headings;
  Print_Heading_Flags(stream, 1, 0, "Titel");
  std::string flagged = Bytes();
  const std::string mark = "#BOOKMARK\n0 \xAE╬@1. Titel\xAF\n";
  const size_t at = flagged.find(mark);
  ASSERT_NE(at, std::string::npos) << Show_Bytes(flagged);
  // Removing the bookmark from the flagged heading leaves the bytes a plain one has to match, with
  // no second copy of the heading layout here.
  flagged.erase(at, mark.size());

  // Takes the counter back, so the plain heading also becomes number 1 and the two outputs can be
  // compared.
  OLI_Headings = start;
  Restart();
  Print_Heading_Plain(stream, 1, "%s", "Titel");
  EXPECT_EQ(Bytes(), flagged);
  EXPECT_EQ(Get_Heading_Counter(1), start.counter[0] + 1);

  Restart();
  // Level 0 prints the heading without a number.
  Print_Heading_Plain(stream, 0, "Ohne %s", "Nummer");
  EXPECT_EQ(Bytes(), "#YPOS\n1 0.114\n" + Paragraph("╬HOhne Nummer╬r", 4));
  Restart();
  // A negative level writes nothing, and neither does a missing stream.
  Print_Heading_Plain(stream, -1, "nie");
  Print_Heading_Plain(nullptr, 1, "nie");
  EXPECT_EQ(Bytes(), "");
}

TEST_F(WoliwrtStateTest, NotesInBothLayouts) {
  // The old layout writes both lines as table blocks that differ in their flags and in the step
  // after them, -0.85 small and -0.9 large. The current one differs only in font class, 3 or 5.
  struct Case {
    int layout;
    bool large;
    const char *expected;
  } cases[] = {
      {338, false, "\n#SHOWPARA\n0x0\n3\n-1\n Hinweis 100 %\n#END_OF_TEXT\n0x0\n-1\n"},
      {338, true, "\n#SHOWPARA\n0x0\n5\n-1\n Hinweis 100 %\n#END_OF_TEXT\n0x0\n-1\n"},
      {334, false, "#SHOWTABLE\n 0 0 1\n Hinweis 100 %\n 0 0 0 0\n#YPOS\n1 -0.85\n"},
      {334, true, "#SHOWTABLE\n 1 0 0\n Hinweis 100 %\n 0 0 0 0\n#YPOS\n1 -0.9\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.layout) + (c.large ? " large" : " small"));
    Restart();
    Set_OLI_Layout_Version(c.layout);
    // The formatted text is written as it stands, its percent sign too.
    if (c.large)
      Print_Large_Line(stream, "Hinweis %d %s", 100, "%");
    else
      Print_Small_Note(stream, "Hinweis %d %s", 100, "%");
    // Both sides go through Show_Bytes, so a failure prints control characters in readable form.
    EXPECT_EQ(Show_Bytes(Bytes()), Show_Bytes(c.expected));
    Set_OLI_Layout_Version(338);
  }
  // A text with its own line end gets none more; the always-note is the note.
  Restart();
  Set_OLI_Layout_Version(334);
  Print_Small_Note_Always(stream, "Zeile\n");
  EXPECT_EQ(Bytes(), "#SHOWTABLE\n 0 0 1\n Zeile\n 0 0 0 0\n#YPOS\n1 -0.85\n");
  Set_OLI_Layout_Version(338);
  Restart();
  Print_Small_Note(nullptr, "x");
  Print_Large_Line(nullptr, "x");
  EXPECT_EQ(Bytes(), "");
}

TEST_F(WoliwrtStateTest, SwitchesReturnWhatTheySet) {
  EXPECT_EQ(Set_Tab_Font_Class(3), 3);
  EXPECT_EQ(Get_Tab_Font_Class(), 3);
  // Puts back the class 7 that the tab lines use by default; the row limit goes back to 100 below
  // for the same reason.
  EXPECT_EQ(Set_Tab_Font_Class(7), 7);
  EXPECT_EQ(Set_Long_Table_Rows(40), 40);
  EXPECT_EQ(Long_Table_Rows, 40);
  EXPECT_EQ(Set_Long_Table_Rows(100), 100);
  EXPECT_DOUBLE_EQ(Set_OLI_Page_Width(16.0), 16.0);
  EXPECT_DOUBLE_EQ(Get_OLI_Page_Width(), 16.0);
}

} // namespace

namespace {

// One page of the writer's lines in the list viewer: notes and large lines
// in both layouts, a text set back to a stored position, a failed check
// with its marks at the right edge, a ruled line and the version line.
TEST(WoliwrtPage, NotesChecksAndPositionsOnOnePage) {
  Temp_Dir dir;
  // Declared after the directory, the variable is released before the directory is removed.
  Scoped_Env exec{"EXEC", dir.path().c_str()};
  ASSERT_EQ(mkdir(dir.file("trelix53").c_str(), 0700), 0);
  ASSERT_TRUE(Write_File_Bytes(dir.file("trelix53/VERSION"), "Trelix 5.3\n"));
  Clear_Position_Indices();
  const std::string list = Sketch_List("Schreiber der Ausgabeliste", [](FILE *s) {
    End_OLI_Text(s);
    Print_Heading_Plain(s, 0, "Hinweise");
    Print_Small_Note(s, "Kleiner Hinweis in der aktuellen Form");
    Print_Large_Line(s, "Große Zeile in der aktuellen Form");
    // Everything between here and the return to 338 is written in the older form, so one page
    // shows both forms below each other.
    Set_OLI_Layout_Version(334);
    Print_Small_Note(s, "Kleiner Hinweis in der älteren Form");
    Print_Large_Line(s, "Große Zeile in der älteren Form");
    Set_OLI_Layout_Version(338);
    Move_OLI_Lines(s, 1);
    // The index holds the height before the left text. Restoring it puts the right text on the
    // same height, and the margin of 8.5 moves it to the second half of the page.
    const int index = Alloc_Position_Index(s);
    Print_Formatted_Text(s, "Linke Spalte");
    Restore_Position_Index(s, index);
    Set_OLI_Left_Margin(s, 8.5);
    Print_Formatted_Text(s, "Rechte Spalte, gleiche Höhe");
    Set_OLI_Left_Margin(s, 0.0);
    // The 0 marks the check as failed; the next line passes 1 for one that holds.
    Print_Check_Line(s, "N_Ed = 120.0 kN > N_Rd = 100.0 kN", 0);
    Print_Check_Line(s, "V_Ed = 20.0 kN < V_Rd = 80.0 kN", 1);
    Print_Version_Line(s, "trelix53");
  });
  Expect_Closed_Finite_Records(list);
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/olilist/woliwrt_page_", 2), 1);
  // This test has no fixture, so it clears the index table for whatever runs next.
  Clear_Position_Indices();
}

} // namespace
