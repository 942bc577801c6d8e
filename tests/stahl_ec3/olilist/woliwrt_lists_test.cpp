// Tabbed lines row by row, a begin while lines are open, the legend in its
// two forms and the literature list with its twenty entries.
#include "stahl_ec3/olilist/woliwrt_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/test_util.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

// Record that closes an open paragraph. Expected bytes that end without it show a paragraph still
// open at that point, as in CellsNeedADocumentAndOpenLines.
const std::string END_TEXT = "#END_OF_TEXT\n0x0\n-1\n";

// Tab state, legend, literature and margins are globals shared by the whole test program, so the
// fixture puts them to known values before and after each test. Without that, an entry left by one
// test would shift the numbers and counts expected by the next.
class WoliwrtListsTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
    // With no stream there is nothing to write to; the call only takes back tab state that an
    // earlier test may have left open.
    End_Tabbed_Lines(nullptr);
    Clear_Legend();
    // Set after the clear, the mark stands at zero entries and does not keep a position from
    // another test.
    Mark_Legend();
    Clear_Literature();
    Set_Tab_Font_Class(7);
    OLI_Page_Width = 17.0;
    OLI_Left_Margin = 0.0f;
    OLI_Right_Margin = 0.0f;
  }
  void TearDown() override {
    End_Tabbed_Lines(nullptr);
    Clear_Legend();
    Clear_Literature();
    // CompactLegendInBothLayouts ends on 334, so the current layout has to be put back for the
    // tests that follow.
    Set_OLI_Layout_Version(338);
    Reset_Plot_State();
    OLI_Left_Margin = 0.0f;
    Oli_Writer_Test::TearDown();
  }
  // One small note in the current and in the older layout.
  static std::string Small_Note(const std::string &line, int layout) {
    // The form changes above 334: 338 gives a paragraph of font class 3 with its own end record,
    // while 334 gives a table block followed by a step of -0.85.
    if (layout > 334) return "\n#SHOWPARA\n0x0\n3\n-1\n " + line + "\n" + END_TEXT;
    return "#SHOWTABLE\n 0 0 1\n " + line + "\n 0 0 0 0\n#YPOS\n1 -0.85\n";
  }
};

TEST_F(WoliwrtListsTest, TwoColumnsFromTheMarginTabOnlyTheSecondCell) {
  Begin_Tabbed_Lines_2(0.0, 5.0);
  // A first stop of 0 is the margin itself and needs no tab. Index 1 is thus the first cell
  // written with ╬t, and the paragraph head lists the single stop 5.
  EXPECT_EQ(Tab_First_Untabbed, 1);
  Print_Tabbed_Cell(stream, "a=%d", 1);
  Print_Tabbed_Cell(stream, "%s", "eins");
  Print_Tabbed_Cell(stream, "a=%d", 2);
  Print_Tabbed_Cell(stream, "zwei");
  End_Tabbed_Lines(stream);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a=1╬teins\n a=2╬tzwei\n" + END_TEXT);
  // Ending the lines takes the state back to closed: no columns, column -1 and no untabbed first
  // cell.
  EXPECT_EQ(Tab_Column_Count, 0);
  EXPECT_EQ(Tab_Column, -1);
  EXPECT_EQ(Tab_Lines_Open, 0);
  EXPECT_EQ(Tab_First_Untabbed, 0);
}

TEST_F(WoliwrtListsTest, ThreeColumnsEndTheirRowsAtEveryThirdCell) {
  Set_Tab_Font_Class(3);
  // The first stop is 2.0 and not 0, so the head lists all three stops and the first cell of a row
  // gets its ╬t as well.
  Begin_Tabbed_Lines_3(2.0, 5.0, 9.5);
  const char *cells[] = {"1", "2", "3", "4", "5", "6", "7"};
  for (const char *cell : cells) Print_Tabbed_Cell(stream, "%s", cell);
  // Seven cells fill two rows of three and leave one over: 7 - 2 * 3 = 1.
  EXPECT_EQ(Tab_Column, 1);
  End_Tabbed_Lines(stream);
  // The open seventh cell is ended by the end of the text.
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n3\n0x0 3\n2 2\n2 5\n2 9.5\n-1\n"
                     " ╬t1╬t2╬t3\n ╬t4╬t5╬t6\n ╬t7\n" +
                         END_TEXT);
}

TEST_F(WoliwrtListsTest, CellsNeedADocumentAndOpenLines) {
  // No lines are open yet, so this cell leaves no trace in the bytes expected below.
  Print_Tabbed_Cell(stream, "x");
  Begin_Tabbed_Lines_2(1.0, 4.0);
  Print_Tabbed_Cell(nullptr, "y");
  // The cell without a stream must not advance the column, or the next cell would land under the
  // second stop.
  EXPECT_EQ(Tab_Column, 0);
  // The row helper hands over three cells whatever the column count is. With two columns open, a
  // and b fill the first row and 50% starts the second, which stays open without a line end.
  Print_Tabbed_Row3(stream, "a", "b", "%d%%", 50);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 1\n2 4\n-1\n ╬ta╬tb\n ╬t50%");
  // A first stop of 0 alone opens nothing.
  End_Tabbed_Lines(stream);
  const double zero = 0.0;
  Begin_Tabbed_Lines(0, &zero);
  EXPECT_EQ(Tab_Lines_Open, 0);
}

TEST_F(WoliwrtListsTest, CellTextsAreNotFormats) {
  Begin_Tabbed_Lines_3(0.0, 3.0, 6.0);
  // The first two texts go out literally and only the third cell has a format. Its argument d%d is
  // put in for %s once and not formatted again; a second pass would look for arguments that were
  // never given.
  Print_Tabbed_Row3(stream, "%s%n", "100%", "%s", "d%d");
  // Each value brings its own format, so 1.5 under %.2f and 2.0 under %.1f give "1.50 < 2.0" in
  // one cell.
  Print_Tabbed_Comparison(stream, "%d", "x", "%.2f", 1.5, '<', "%.1f", 2.0);
  End_Tabbed_Lines(stream);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 6\n-1\n"
                     " %s%n╬t100%╬td%d\n %d╬tx╬t1.50 < 2.0\n" +
                         END_TEXT);
}

TEST_F(WoliwrtListsTest, FailedCheckIsBoldWithMarksAtTheRightEdge) {
  // Without a document or open lines nothing moves the next paragraph.
  Print_Tabbed_Check(stream, "N", "=", "%.1f", 1.0, '>', "%.1f", 2.0, 0, "");
  Begin_Tabbed_Lines_3(0.0, 3.0, 6.0);
  Print_Tabbed_Check(nullptr, "N", "=", "%.1f", 1.0, '>', "%.1f", 2.0, 0, "");
  EXPECT_EQ(Bytes(), "");
  // An indent other than zero shows at the end of the test that the marks paragraph puts the
  // caller's indent back.
  Set_OLI_Indent(0.5);
  // With the flag at 1 the row has no bold switches and the closing note is dropped.
  Print_Tabbed_Check(stream, "N", "=", "%.1f", 12.5, '>', "%.1f", 10.0, 1, "unused");
  const std::string ok_row = " N╬t=╬t12.5 > 10.0\n";
  EXPECT_TRUE(Contains(Bytes(), ok_row));
  EXPECT_FALSE(Contains(Bytes(), "!!"));
  Print_Tabbed_Check(stream, "N", "=", "%.1f", 12.5, '>', "%.1f", 10.0, 0, "zu gross");
  const std::string bytes = Bytes();
  // On failure ╬b is switched on and off around each value by itself, so the comparison sign stays
  // plain. The note follows in the same cell after two blanks.
  const size_t row = bytes.find(" N╬t=╬t╬b12.5╬b > ╬b10.0╬b  zu gross\n");
  ASSERT_NE(row, std::string::npos);
  // The marks follow in a paragraph one line up, indented to the page width.
  const size_t marks = bytes.find(" ╬b!!\n", row);
  ASSERT_NE(marks, std::string::npos);
  const std::string between = bytes.substr(row, marks - row);
  // One line is 0.38 high, so -0.38 lifts the marks back to the row they belong to. The 17 is the
  // page width set in SetUp, with both margins at zero.
  EXPECT_TRUE(Contains(between, "2 -0.38")) << Show_Bytes(between);
  EXPECT_TRUE(Contains(between, "2 17 ")) << Show_Bytes(between);
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), 0.5);
}

TEST_F(WoliwrtListsTest, BeginWhileOpenEndsTheParagraphAndKeepsTheNewStops) {
  Begin_Tabbed_Lines_2(0.0, 5.0);
  Print_Tabbed_Cell(stream, "a");
  Print_Tabbed_Cell(stream, "b");
  Print_Tabbed_Cell(stream, "c");
  // Three cells under two columns leave "c" in an open row. This begin leaves the end of the old
  // paragraph pending; the expected bytes show " c" closed by a line end and the end record before
  // the new head starts.
  Begin_Tabbed_Lines_3(1.0, 2.0, 3.0);
  EXPECT_EQ(Tab_End_Pending, 1);
  Print_Tabbed_Cell(stream, "x");
  Print_Tabbed_Cell(stream, "y");
  Print_Tabbed_Cell(stream, "z");
  // The fourth cell shows that the new stops count: under three columns it opens a second row,
  // under the old two it would have closed one.
  Print_Tabbed_Cell(stream, "w");
  EXPECT_EQ(Tab_End_Pending, 0);
  EXPECT_EQ(Tab_Column_Count, 3);
  End_Tabbed_Lines(stream);
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a╬tb\n c\n" + END_TEXT +
                         "\n#SHOWPARA\n0x40\n7\n0x0 3\n2 1\n2 2\n2 3\n-1\n ╬tx╬ty╬tz\n ╬tw\n" +
                         END_TEXT);
}

TEST_F(WoliwrtListsTest, SpaceLinesAddToTheNextParagraph) {
  // Space is stored even without a stream and spent by the next paragraph: 2 lines * 0.38 = 0.76
  // in its head.
  Add_OLI_Space_Lines(nullptr, 2.0);
  Print_OLI_Text(stream, "A\n");
  EXPECT_EQ(Bytes(), "\n#SHOWPARA\n0x10\n4\n2 0.76\n-1\n A\n");
}

TEST_F(WoliwrtListsTest, LegendEntriesKeepTheFirstOfASymbol) {
  const std::string joint = "f_y╬r - Streckgrenze 235 N/mm²╬r";
  // The result is the length of the joined text: symbol, ╬r, " - ", the formatted explanation and
  // a closing ╬r.
  EXPECT_EQ(Add_Legend_Entry("f_y", "Streckgrenze %d N/mm²", 235), static_cast<int>(joint.size()));
  // A symbol already listed returns 0 and leaves the first explanation in place.
  EXPECT_EQ(Add_Legend_Entry("f_y", "Zugfestigkeit"), 0);
  EXPECT_EQ(Get_Legend_Count(), 1);
  EXPECT_EQ(Legend_Entries[0].text, joint);
  // The explanation is kept as the unformatted pattern; only the joined text holds the 235.
  EXPECT_STREQ(Legend_Entries[0].explanation, "Streckgrenze %d N/mm²");

  // The same number goes into both patterns, the symbol and the explanation.
  EXPECT_GT(Add_Legend_Entry_Format("n_%d", "Anzahl der Reihe %d", 2), 0);
  EXPECT_STREQ(Legend_Entries[1].text, "n_2╬r - Anzahl der Reihe 2╬r");
  // The mark now stands at two entries, which is the count Reset_Legend_To_Mark goes back to after
  // the three references.
  Mark_Legend();
  EXPECT_GT(Add_Legend_Reference("%%-Wert", "nach [%d]", "EN 1993-1-8"), 0);
  // The explanation is formatted twice. The first pass puts the literature number 2 into [%d] and
  // turns %%d into %d; the second puts the 3 there, giving "[2] (3)".
  EXPECT_GT(Add_Legend_Reference_Format("k_%d", "Beiwert nach [%d] (%%d)", 3, "EN 1090-2"), 0);
  EXPECT_GT(Add_Legend_Reference("e_1", "Abstand nach [%d]", "EN 1993-1-8"), 0);
  EXPECT_STREQ(Legend_Entries[2].text, "%-Wert╬r - nach [1]╬r");
  EXPECT_STREQ(Legend_Entries[3].text, "k_3╬r - Beiwert nach [2] (3)╬r");
  EXPECT_STREQ(Legend_Entries[4].text, "e_1╬r - Abstand nach [1]╬r");
  // Three references cite two sources, and the repeated one got its number 1 again.
  EXPECT_EQ(Literature_Count, 2);
  Reset_Legend_To_Mark();
  EXPECT_EQ(Get_Legend_Count(), 2);
  // Dropping more entries than there are stops at zero.
  Drop_Legend_Entries(10);
  EXPECT_EQ(Get_Legend_Count(), 0);
}

TEST_F(WoliwrtListsTest, LegendHoldsSeventyFiveEntriesOfBoundedTexts) {
  const std::string long_symbol(40, 's'), long_text(300, 'x');
  // The parts alone would be 25 + 2 + 3 + 300 + 2 = 332 characters even with the cut symbol; the
  // joined text is held to 235.
  EXPECT_EQ(Add_Legend_Entry(long_symbol.c_str(), "%s", long_text.c_str()), 235);
  EXPECT_EQ(std::string(Legend_Entries[0].symbol), long_symbol.substr(0, 25));
  // Starts at 1 because the long entry already takes the first place.
  for (int i = 1; i < LEGEND_ENTRIES_MAX; ++i)
    EXPECT_GT(Add_Legend_Entry(std::to_string(i).c_str(), "e"), 0);
  // A full table answers with 0, the same value as a repeated symbol, so callers can't tell the
  // two apart by the result.
  EXPECT_EQ(Add_Legend_Entry("neu", "e"), 0);
  EXPECT_EQ(Get_Legend_Count(), LEGEND_ENTRIES_MAX);
}

TEST_F(WoliwrtListsTest, CompactLegendInBothLayouts) {
  for (int layout : {338, 334}) {
    Restart();
    Set_OLI_Layout_Version(layout);
    Clear_Legend();
    Add_Legend_Entry("a", "Länge");
    Add_Legend_Entry("b", "Breite %d", 5);
    Print_Legend(stream);
    // Each text with five blanks behind it, the last three cut.
    EXPECT_EQ(Bytes(),
              Small_Note("a╬r - Länge╬r     b╬r - Breite 5╬r  ", layout) + "#YPOS\n1 0.4\n")
        << layout;
  }
}

TEST_F(WoliwrtListsTest, CompactLegendBreaksAtTheMarginAndTheLineLength) {
  // Texts of 11 characters count 15 each: ten fit the 160 characters of the
  // full width, but not the 159 of a line.
  for (int i = 0; i < 10; ++i) Add_Legend_Entry(("s" + std::to_string(i)).c_str(), "ab");
  Print_Legend(stream);
  std::string first;
  for (int i = 0; i < 9; ++i) first += "s" + std::to_string(i) + "╬r - ab╬r     ";
  // Each text is 11 characters plus five blanks, so nine make 9 * 16 = 144, and 141 remain after
  // the cut.
  first.resize(first.size() - 3);
  EXPECT_EQ(Bytes(), Small_Note(first, 338) + Small_Note("s9╬r - ab╬r  ", 338) + "#YPOS\n1 0.4\n");

  // Half the width leaves 80 characters: four texts of 17 each.
  Restart();
  // A text here is 14 characters, or 19 with its blanks. Four make 76 and a fifth would make 95,
  // past the 80 available.
  OLI_Left_Margin = 8.5f;
  Clear_Legend();
  for (int i = 0; i < 5; ++i) Add_Legend_Entry(std::to_string(i).c_str(), "%s", "abcdef");
  Print_Legend(stream);
  EXPECT_EQ(Bytes(), Small_Note("0╬r - abcdef╬r     1╬r - abcdef╬r     2╬r - abcdef╬r     "
                                "3╬r - abcdef╬r  ",
                                338) +
                         Small_Note("4╬r - abcdef╬r  ", 338) + "#YPOS\n1 0.4\n");
}

TEST_F(WoliwrtListsTest, LegendTextLongerThanALineStandsAloneCut) {
  Add_Legend_Entry("a", "A");
  const std::string explanation(200, 'x');
  // 1 + 2 + 3 + 200 + 2 = 208: the text is stored whole and cut only when printed. Of the 159 - 3
  // = 156 characters left there, six are "L╬r - " and 150 are x.
  EXPECT_EQ(Add_Legend_Entry("L", "%s", explanation.c_str()), 208);
  // A short text after the long one shows that it opens a line of its own and is not joined to the
  // cut one.
  Add_Legend_Entry("b", "B");
  Print_Legend(stream);
  // Cut to the 159 characters of the line, then the last three go.
  EXPECT_EQ(Bytes(), Small_Note("a╬r - A╬r  ", 338) +
                         Small_Note("L╬r - " + std::string(150, 'x'), 338) +
                         Small_Note("b╬r - B╬r  ", 338) + "#YPOS\n1 0.4\n");
}

TEST_F(WoliwrtListsTest, LegendTableInSmallTextFromTheMargin) {
  Add_Legend_Entry("00", "zwei Nullen");
  Add_Legend_Entry_Format("0", "Wert %d", 5);
  // The stop is the widest symbol plus one unit, 2 + 1 = 3. The table uses the patterns' results
  // without the ╬r marks of the compact form.
  Print_Legend_Table(stream);
  // The widest symbol is two units wide: the second column starts at 3.
  EXPECT_EQ(Bytes(),
            "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n 00╬tzwei Nullen\n 0╬tWert 5\n" + END_TEXT);
  // The table is written in class 3 but must leave the caller's tab font class as it was.
  EXPECT_EQ(Get_Tab_Font_Class(), 7);
  EXPECT_EQ(Tab_Lines_Open, 0);
  // Nothing without a document or entries.
  Write_Legend(nullptr, 0);
  Clear_Legend();
  Write_Legend(stream, 1);
  EXPECT_EQ(Bytes(),
            "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n 00╬tzwei Nullen\n 0╬tWert 5\n" + END_TEXT);
}

TEST_F(WoliwrtListsTest, LiteratureNumbersByFirstCitationUpToTwenty) {
  // Numbers start at 1, so 0 is free to mean that no entry was made.
  EXPECT_EQ(Add_Literature("EN 1993-1-8"), 1);
  EXPECT_EQ(Add_Literature("EN 1090-2"), 2);
  EXPECT_EQ(Add_Literature("EN 1993-1-8"), 1);
  // A long text is stored cut and found again as it is given.
  const std::string source(250, 'q');
  EXPECT_EQ(Add_Literature(source.c_str()), 3);
  EXPECT_EQ(Add_Literature(source.c_str()), 3);
  // 199 characters are kept of the 250. Finding the source again therefore depends on comparing no
  // more than the stored length, or each citation would take a new place.
  EXPECT_EQ(strlen(Literature_Entries[2]), 199u);
  for (int i = 4; i <= LITERATURE_ENTRIES_MAX; ++i)
    EXPECT_EQ(Add_Literature(("Quelle " + std::to_string(i)).c_str()), i);
  // No room for a 21st entry; those listed are still found.
  EXPECT_EQ(Add_Literature("Quelle 21"), 0);
  EXPECT_EQ(Literature_Count, LITERATURE_ENTRIES_MAX);
  EXPECT_EQ(Add_Literature("EN 1090-2"), 2);
  EXPECT_EQ(Add_Literature(nullptr), 0);
}

TEST_F(WoliwrtListsTest, LiteratureListUnderItsHeading) {
  Print_Literature_List(stream);
  EXPECT_EQ(Bytes(), "");
  Add_Literature("EN 1993-1-8");
  Add_Literature("EN 1090-2");
  // Without a stream nothing is written and the entries stay, so the next call still prints both.
  Print_Literature_List(nullptr);
  Print_Literature_List(stream);
  // The switch records that enclose the list are taken from their own writer through a scratch
  // stream, so this test needs no copy of their bytes.
  FILE *flags = tmpfile();
  OLI_setConvertionFlags(flags, 1);
  const std::string on = Stream_Bytes(flags);
  OLI_setConvertionFlags(flags, 0);
  // Stream_Bytes gives the whole stream, so the part already read as "on" is cut off the front.
  const std::string off = Stream_Bytes(flags).substr(on.size());
  fclose(flags);
  EXPECT_EQ(Bytes(), "#RESERVE\n1.43\n#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n"
                     "#END_OF_TEXT\n#YPOS\n1 -0.8\n" +
                         on +
                         "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1090-2\n"
                         "0 0 -1 -1\n#END_OF_TEXT\n" +
                         off);
}

// This test runs without the fixture and has to clear both lists itself, before and after.
TEST(WoliwrtListsGolden, LegendAndLiterature) {
  Clear_Legend();
  Clear_Literature();
  const std::string list = Sketch_List("╬HBezeichnungen╬r\nFormelzeichen und Quellen", [](FILE *s) {
    End_OLI_Text(s);
    Add_Legend_Entry("f_y", "Streckgrenze %d N/mm²", 235);
    Add_Legend_Entry("t_p", "Dicke der Stirnplatte");
    Add_Legend_Reference("e_1", "Randabstand in Kraftrichtung nach [%d]",
                         "DIN EN 1993-1-8:2010-12");
    Add_Legend_Reference("p_1", "Lochabstand in Kraftrichtung nach [%d]",
                         "DIN EN 1993-1-8:2010-12");
    // The explanation has one place only and the literature number takes it, so the 2 passed here
    // goes into the symbol. That the source is also number 2 follows from its being cited second.
    Add_Legend_Reference_Format("k_%d", "Beiwert nach [%d]", 2, "DIN EN 1090-2:2018-09");
    Add_Legend_Entry("a", "Nahtdicke der Kehlnaht");
    Add_Legend_Entry("l_eff", "wirksame Länge");
    Print_Legend(s);
    Print_Legend_Table(s);
    Print_Literature_List(s);
  });
  Expect_Closed_Finite_Records(list);
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/woliwrt_legend_page_", 2), 1);
  Clear_Legend();
  Clear_Literature();
}

} // namespace
