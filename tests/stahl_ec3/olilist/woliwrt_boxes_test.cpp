// Text boxes: lines and counts, the widest line of tabbed boxes, the frame
// with its height and the stored position, and the line styles.
#include "stahl_ec3/olilist/woliwrt_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "platform/oliview/olimodel.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "stahl_ec3/olilist/woliwrt_lists.h"
#include "stahl_ec3/olilist/woliwrt_table.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

const std::string END_TEXT = "#END_OF_TEXT\n0x0\n-1\n";

// Boxes, tab positions, margins and position indices are process-wide, so each test starts from
// known values. The base class is set up first and torn down last, because this fixture builds on
// its stream and writer state.
class WoliwrtBoxesTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
    Clear_Position_Indices();
    OLI_Left_Margin = 0.0f;
    OLI_Right_Margin = 0.0f;
    Text_Box_Tab_1 = 0.0;
    Text_Box_Tab_2 = 50.0;
    Text_Box_Tab_3 = -1.0;
    // Writing to no stream closes a box that an earlier test left open, without any output.
    for (int box = 0; box < TEXT_BOXES; ++box) Write_Text_Box_Lines(box, 0, nullptr);
    // The array is reached through a pointer that may still be null. Mode 1 is the box of one
    // column; 2 and 3 stand for two and three tabbed columns.
    if (Text_Boxes)
      for (int box = 0; box < TEXT_BOXES; ++box) Text_Boxes[box].mode = 1;
  }
  void TearDown() override {
    Clear_Position_Indices();
    // The layout test ends with 334, so the value the other tests expect is restored here.
    Set_OLI_Layout_Version(338);
    Reset_Plot_State();
    Oli_Writer_Test::TearDown();
  }
  // The frame of a box width x height at index 0, with the step and the
  // margin that follow it.
  static std::string Frame(const char *width, const char *height, const char *reserve,
                           bool stored = true) {
    // The four records after the box size draw the left, top, right and bottom sides. The reserve
    // is the height plus 0.5, for example 1.444 + 0.5 = 1.944, and is passed separately because it
    // is printed without trailing zeros. With stored false the records that store and restore the
    // position are left out, as happens when no index is free.
    const std::string w = width, h = height;
    return "#RESERVE\n" + std::string(reserve) + "\n" + (stored ? "#STOREY\n0\n" : "") +
           "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 " + w + " 0.000000 " + h + "\n" +
           " 1  0.000000 0.000000 0.000000 " + h + "\n 1  0.000000 " + h + " " + w + " " + h +
           "\n 1  " + w + " " + h + " " + w + " 0.000000\n 1  " + w + " 0.000000 0.000000 " +
           "0.000000\n -1\n" + (stored ? "#RESTOREY\n0\n" : "") +
           "#YPOS\n1 0.19\n#MARGINS\n1 0.3 0\n";
  }
};

TEST_F(WoliwrtBoxesTest, LinesAndCountsOfAnOpenBox) {
  EXPECT_EQ(Is_Text_Box_Open(2), 0);
  // A line for a box that has not been reset is dropped; otherwise the count of 4 below would be
  // 5.
  Add_Text_Box_Line(2, "nicht offen");
  Reset_Text_Box(2);
  EXPECT_EQ(Is_Text_Box_Open(2), 1);
  Add_Text_Box_Line(2, "Zeile %d", 1);
  Add_Text_Box_Line(2, "   ");
  Add_Text_Box_Line(2, "%s", "");
  Add_Text_Box_Line(2, "0000");
  EXPECT_EQ(Get_Text_Box_Line_Count(2), 4);
  // An empty line and one made of blanks both count as blank, and the line count is the sum of
  // both kinds: 2 + 2 = 4.
  EXPECT_EQ(Text_Boxes[2].blank_count, 2);
  EXPECT_EQ(Text_Boxes[2].text_count, 2);
  EXPECT_STREQ(Get_Text_Box_Line(2, 0), "Zeile 1");
  EXPECT_STREQ(Get_Text_Box_Line(2, 3), "0000");
  // An index past the last line and a box that is not open give the same placeholder rather than a
  // null pointer.
  EXPECT_STREQ(Get_Text_Box_Line(2, 100), "?????");
  EXPECT_STREQ(Get_Text_Box_Line(3, 0), "?????");
  // Dropping more lines than there are stops at zero text lines. The two blank lines still count,
  // so the total falls from 4 to 2.
  Drop_Text_Box_Lines(2, 5);
  EXPECT_EQ(Text_Boxes[2].text_count, 0);
  EXPECT_EQ(Get_Text_Box_Line_Count(2), 2);
  // Boxes outside 0..10 are ignored.
  Reset_Text_Box(11);
  Add_Text_Box_Line(-1, "x");
  EXPECT_EQ(Is_Text_Box_Open(11), 0);
  EXPECT_EQ(Get_Text_Box_Line_Count(-1), 0);
  EXPECT_STREQ(Get_Text_Box_Line(11, 0), "?????");
}

TEST_F(WoliwrtBoxesTest, HundredLinesOfAtMost299Characters) {
  Reset_Text_Box(0);
  const std::string long_line(400, 'x');
  Add_Text_Box_Line(0, "%s", long_line.c_str());
  // 299 characters are kept and the rest of the 400 is cut off.
  EXPECT_EQ(std::string(Get_Text_Box_Line(0, 0)), long_line.substr(0, 299));
  // A line is blank when its first 99 characters are.
  Add_Text_Box_Line(0, "%99sx", "");
  // The format yields 99 blanks and then an 'x' as the 100th character, which the blank test no
  // longer sees.
  EXPECT_EQ(Text_Boxes[0].blank_count, 1);
  // Two lines are already in the box, so these 99 would make 101. Line i holds the number i; the
  // last one, "100", finds no room and is dropped, which leaves "99" at index 99.
  for (int i = 2; i < 101; ++i) Add_Text_Box_Line(0, "%d", i);
  EXPECT_EQ(Get_Text_Box_Line_Count(0), 100);
  EXPECT_STREQ(Get_Text_Box_Line(0, 99), "99");
}

TEST_F(WoliwrtBoxesTest, WidestLineOfTheLastColumnOnly) {
  // Digits are one unit wide.
  Reset_Text_Box_Two_Columns(1, 0.0, 10.0);
  // Cells are added row by row, so the first and third belong to column one. Their 20 and 30
  // digits are ignored; the widest cell of the last column has 4 digits and starts at tab 10,
  // which gives 14.
  Add_Text_Box_Line(1, "%s", std::string(20, '0').c_str());
  Add_Text_Box_Line(1, "00");
  Add_Text_Box_Line(1, "%s", std::string(30, '0').c_str());
  Add_Text_Box_Line(1, "0000");
  EXPECT_EQ(Text_Boxes[1].widest, 14.0);
  Reset_Text_Box_Three_Columns(4, 0.0, 2.0, 6.5);
  // The third and sixth cells form the last column. The widest has 3 digits, and the expected 9 is
  // 6 + 3: the half unit of the tab at 6.5 does not count.
  const char *cells[] = {"000000000000", "0", "00", "0", "00000000000000", "000"};
  for (const char *cell : cells) Add_Text_Box_Line(4, "%s", cell);
  EXPECT_EQ(Text_Boxes[4].widest, 9.0);
  Reset_Text_Box(5);
  Add_Text_Box_Line(5, "000");
  Add_Text_Box_Line(5, "0");
  // Without tabs each line counts from zero, so the longest one gives the width directly.
  EXPECT_EQ(Text_Boxes[5].widest, 3.0);
}

TEST_F(WoliwrtBoxesTest, FramedBoxOfOneColumn) {
  Reset_Text_Box(0);
  Add_Text_Box_Line(0, "Erste");
  Add_Text_Box_Line(0, " ");
  Add_Text_Box_Line(0, "Zweite");
  Print_Text_Box(stream, 0, 5.0);
  // Height 2.8 lines of 0.38 and one blank line of 0.38.
  EXPECT_EQ(Bytes(), Frame("5.000000", "1.444000", "1.944") +
                         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Erste\n \n Zweite\n#END_OF_TEXT\n"
                         "#MARGINS\n1 0 0\n#YPOS\n4 0\n");
  // The index that held the stored position is free again once the box is written; otherwise later
  // boxes would run out of indices.
  EXPECT_EQ(Position_Index_Used[0], 0);
  // Closed afterwards: lines are not taken, the box is not written again.
  EXPECT_EQ(Is_Text_Box_Open(0), 0);
  Add_Text_Box_Line(0, "danach");
  // The second print must add nothing, as printing has closed the box.
  const std::string written = Bytes();
  Print_Text_Box(stream, 0, 5.0);
  EXPECT_EQ(Bytes(), written);
}

TEST_F(WoliwrtBoxesTest, TwoColumnBoxFramesItsWidestCell) {
  Reset_Text_Box_Two_Columns(3, 0.0, 4.0);
  Add_Text_Box_Line(3, "a");
  Add_Text_Box_Line(3, "000000");
  // An empty line takes a row of its own and no column, so "b" starts a new row instead of
  // becoming the second cell.
  Add_Text_Box_Line(3, "%s", "");
  Add_Text_Box_Line(3, "b");
  Add_Text_Box_Line(3, "0");
  // A negative width lets the box take its width from the widest cell: tab 4 plus 6 digits is 10
  // units, or 1.8 cm. The height is (2 + 0.8) x 0.38 + 0.19 = 1.254.
  Print_Text_Box(stream, 3, -1.0);
  // Widest 10 units of 0.18 cm; two rows of 0.38 and a half line.
  EXPECT_EQ(Bytes(), Frame("1.800000", "1.254000", "1.754") +
                         "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n a╬t000000\n" +
                         "#END_OF_TEXT\n0x1004\n2 0.19\n0x40\n7\n0x0 1\n2 4\n-1\n"
                         " b╬t0\n" +
                         END_TEXT + "#MARGINS\n1 0 0\n#YPOS\n4 0\n");
  // Printing turns the box back into one of a single column and ends the tabbed lines, so the next
  // user of this box does not inherit its columns.
  EXPECT_EQ(Text_Boxes[3].mode, 1);
  EXPECT_EQ(Tab_Lines_Open, 0);
}

TEST_F(WoliwrtBoxesTest, SmallBoxHeightsByMode) {
  struct Case {
    int mode;
    const char *height;
    const char *reserve;
  } cases[] = {
      {1, "2.324800", "2.8248"}, // (6 + 0.8) x 0.286 + 0.38
      {2, "1.276800", "1.7768"}, // (3 + 0.8) x 0.286 + 0.19
      {3, "0.990800", "1.4908"}, // (2 + 0.8) x 0.286 + 0.19
  };
  for (const Case &c : cases) {
    Restart();
    if (c.mode == 2) Reset_Text_Box_Two_Columns(6, 0.0, 3.0);
    if (c.mode == 3) Reset_Text_Box_Three_Columns(6, 0.0, 3.0, 6.0);
    if (c.mode == 1) Reset_Text_Box(6);
    // Six cells make 6, 3 or 2 rows, depending on the columns. The blank line that follows adds
    // 0.38 in one column but half of that in tabbed boxes.
    for (int i = 0; i < 6; ++i) Add_Text_Box_Line(6, "z%d", i);
    Add_Text_Box_Line(6, "%s", "");
    Print_Text_Box_Small(stream, 6, 4.0);
    // Just the frame at the start is compared, since the text records behind it differ with the
    // mode.
    EXPECT_EQ(Bytes().substr(0, Frame("4.000000", c.height, c.reserve).size()),
              Frame("4.000000", c.height, c.reserve))
        << c.mode;
  }
}

TEST_F(WoliwrtBoxesTest, WithoutAFreeIndexTheFrameIsDrawnInPlace) {
  // With each index taken, the box must still be drawn, but without storing and restoring the
  // position. The height is (1 + 0.8) x 0.38 = 0.684.
  for (int i = 0; i < OLI_POSITION_INDICES; ++i) Position_Index_Used[i] = 1;
  Reset_Text_Box(0);
  Add_Text_Box_Line(0, "x");
  Print_Text_Box(stream, 0, 2.0);
  EXPECT_EQ(Bytes(),
            Frame("2.000000", "0.684000", "1.184", false) +
                "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n x\n#END_OF_TEXT\n#MARGINS\n1 0 0\n#YPOS\n4 0\n");
  // Without a document nothing is written, and the box is closed.
  Reset_Text_Box(0);
  Add_Text_Box_Line(0, "y");
  Print_Framed_Text_Box(nullptr, 0, 0, 2.0);
  EXPECT_EQ(Is_Text_Box_Open(0), 0);
}

// A leading '+' marks the continuation of the line before: the sign is removed, and the text is
// indented without a bullet, number or arrow of its own. A continuation of blanks becomes an empty
// line. Style 2 numbers by the index in the box, so "dritte" gets 3 although it is the second
// entry.
TEST_F(WoliwrtBoxesTest, LineStylesOfATable) {
  struct Case {
    int style;
    const char *lines;
  } cases[] = {
      {0, " erste\n weiter\n \n dritte\n"},
      {1, " ╬/o╬r erste\n   weiter\n \n ╬/o╬r dritte\n"},
      {2, "  0 erste\n    weiter\n \n  3 dritte\n"},
      {3, " >>> erste !\n     weiter !\n \n >>> dritte !\n"},
  };
  for (const Case &c : cases) {
    Restart();
    Reset_Text_Box(7);
    Add_Text_Box_Line(7, "erste");
    Add_Text_Box_Line(7, "+weiter");
    Add_Text_Box_Line(7, "+  ");
    Add_Text_Box_Line(7, "dritte");
    Write_Text_Box_Lines(7, c.style, stream);
    EXPECT_EQ(Bytes(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + std::string(c.lines) + "#END_OF_TEXT\n")
        << c.style;
    EXPECT_EQ(Is_Text_Box_Open(7), 0);
  }
  // Another style writes the plain lines without the table around them.
  Restart();
  Reset_Text_Box(7);
  Add_Text_Box_Line(7, "+weiter");
  // The '+' is removed here too, although the style is none of the listed ones.
  Write_Text_Box_Lines(7, 9, stream);
  EXPECT_EQ(Bytes(), " weiter\n");
}

TEST_F(WoliwrtBoxesTest, SmallStyleWritesNotesInBothLayouts) {
  // Layouts above 334 write each note as a paragraph of its own, while 334 writes a table of one
  // line followed by a step back upwards. The continuation line is missing from the expected
  // output in both, whereas the blank line stays as an empty note.
  for (int layout : {338, 334}) {
    Restart();
    Set_OLI_Layout_Version(layout);
    Reset_Text_Box(8);
    Add_Text_Box_Line(8, "Hinweis");
    Add_Text_Box_Line(8, "+fortgesetzt");
    Add_Text_Box_Line(8, " ");
    Add_Text_Box_Line(8, "Ende");
    Write_Text_Box_Lines(8, 4, stream);
    std::string expected;
    for (const char *line : {"Hinweis", "", "Ende"}) {
      if (layout > 334)
        expected += "\n#SHOWPARA\n0x0\n3\n-1\n " + std::string(line) + "\n" + END_TEXT;
      else
        expected += "#SHOWTABLE\n 0 0 1\n " + std::string(line) + "\n 0 0 0 0\n#YPOS\n1 -0.85\n";
    }
    EXPECT_EQ(Bytes(), expected) << layout;
  }
}

// A paragraph left open before a framed box or a table is ended before the
// block's first record: the list reads without problems.
TEST_F(WoliwrtBoxesTest, OpenParagraphEndsBeforeABoxOrATable) {
  const struct {
    const char *writer;
    const char *first_record;
    // The lambdas capture nothing and so convert to plain function pointers; the stream is handed
    // in as an argument.
    void (*write)(FILE *);
  } cases[] = {
      {"box", "#RESERVE\n",
       [](FILE *s) {
         Reset_Text_Box(0);
         Add_Text_Box_Line(0, "Im Rahmen");
         Print_Text_Box(s, 0, 5.0);
       }},
      {"table", "#SHOWTABLE\n",
       [](FILE *s) {
         Table_Column *cols = nullptr;
         Alloc_Table_Columns(1, &cols);
         static const double v[] = {1.5, -2.5};
         snprintf(cols[0].Column_Title, sizeof cols[0].Column_Title, "V");
         snprintf(cols[0].Kind_Unit, sizeof cols[0].Kind_Unit, "kN");
         cols[0].Width = 5;
         cols[0].Decimals = 1;
         cols[0].Data = v;
         OliTabelle(s, 1, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
         Mem_Free_Null(reinterpret_cast<void **>(&cols));
       }},
  };
  for (const auto &c : cases) {
    Restart();
    Print_OLI_Text(stream, "Vorher\n");
    // Without a line end this text leaves the paragraph open, which is the state the box and the
    // table have to cope with.
    Print_OLI_Text(stream, "offen");
    c.write(stream);
    Print_OLI_Text(stream, "Nachher\n");
    End_OLI_Text(stream);
    const std::string list = Bytes();
    // The open line must receive its line end and the end record before the block's first record
    // appears.
    const size_t ended = list.find(" offen\n" + END_TEXT);
    const size_t first = list.find(c.first_record);
    ASSERT_NE(ended, std::string::npos) << c.writer << "\n" << list;
    EXPECT_LT(ended, first) << c.writer << "\n" << list;
    FILE *report = tmpfile();
    Oli_Document doc;
    // The parser's result of 0 stands for a list without problems; its report is added to the
    // message if there are some.
    EXPECT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, report), 0)
        << c.writer << "\n"
        << Stream_Bytes(report) << list;
    fclose(report);
  }
}

// A small box of one column and a box of two tabbed columns in small text:
// the frames are reckoned with lines of 0.286 and 0.38 cm, which the viewer
// sets in 0.353 cm.
TEST(WoliwrtBoxesGolden, FramedBoxesOfOneAndTwoColumns) {
  const std::string list = Sketch_List("╬HHinweise╬r\nAusführung der Verbindung", [](FILE *s) {
    // The heading's paragraph is ended before the first box is filled.
    End_OLI_Text(s);
    Reset_Text_Box(0);
    Add_Text_Box_Line(0, "Die Tragfähigkeit der Verbindung ist nachgewiesen.");
    Add_Text_Box_Line(0, "+nur im Text der Box");
    Add_Text_Box_Line(0, " ");
    // Lines pass through a printf format, so a percent sign in the text has to be doubled.
    Add_Text_Box_Line(0, "Vorspannung der Schrauben: %d %%", 70);
    Print_Text_Box_Small(s, 0, 12.0);
    Set_Tab_Font_Class(3);
    Reset_Text_Box_Two_Columns(1, 0.0, 14.0);
    Add_Text_Box_Line(1, "Schrauben");
    Add_Text_Box_Line(1, "4 x M20 10.9");
    Add_Text_Box_Line(1, "Stirnplatte");
    Add_Text_Box_Line(1, "t = 20 mm, S355");
    Add_Text_Box_Line(1, "%s", "");
    Add_Text_Box_Line(1, "Naht");
    Add_Text_Box_Line(1, "a = 5 mm");
    Print_Text_Box(s, 1, 8.0);
    // The font class is shared state and is set back before the closing text and any later test.
    Set_Tab_Font_Class(7);
    Print_OLI_Text(s, "Der Text nach den Boxen steht unter ihren Rahmen.\n");
  });
  Expect_Closed_Finite_Records(list);
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/woliwrt_boxes_page_", 2), 1);
  // This test has no fixture, so the tab positions are put back by hand to the values that the
  // fixture's SetUp uses.
  Text_Box_Tab_1 = 0.0;
  Text_Box_Tab_2 = 50.0;
}

} // namespace
