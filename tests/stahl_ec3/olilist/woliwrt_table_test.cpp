// The table writer on a memory stream: the column and tab lines, the header
// lines with their groups, the row choices, reversed rows with separators,
// governing cells, the sum row with its marks, remarks and notes in both
// layouts, the layout switches, and the end for too many columns.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "stahl_ec3/olilist/woliwrt_table.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

const char RULE_SEPARATOR[] = " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }";
const char RULE_SUM[] = " \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }";

// Gives each test an empty temporary stream and four fresh columns. The remarks, the long-table
// limit, the layout version and the writer state live outside the fixture, so they are reset on
// both sides of a test and no test depends on the one before it.
class OliTabelleTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_OLI_Writer_State();
    Install_Zek_Stdio_Table();
    Clear_Table_Remarks();
    Set_Long_Table_Rows(100);
    Set_OLI_Layout_Version(338);
    stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    Alloc_Table_Columns(4, &cols);
  }
  void TearDown() override {
    Clear_Table_Remarks();
    // LayoutSwitchesAndSteps leaves the limit at 5; without this, later tables of five or more
    // rows outside this fixture would get the extra flags record.
    Set_Long_Table_Rows(100);
    Set_OLI_Layout_Version(338);
    Mem_Free_Null(reinterpret_cast<void **>(&cols));
    // A failed tmpfile ends SetUp at its assertion, but gtest still runs TearDown, so the stream
    // can be null here, and fclose must not be given null.
    if (stream) fclose(stream);
    Reset_OLI_Writer_State();
  }
  // Fills one numeric or text column. Titles and units are copied and cut to their fields, but the
  // data is kept only as a pointer, so the caller's array must live until the table is written.
  // Tests that leave column 0 alone get the row number there, five characters wide.
  void Number(int c, const char *title, const char *unit, int width, int decimals,
              const void *data) {
    snprintf(cols[c].Column_Title, sizeof cols[c].Column_Title, "%s", title);
    snprintf(cols[c].Kind_Unit, sizeof cols[c].Kind_Unit, "%s", unit);
    cols[c].Width = width;
    cols[c].Decimals = decimals;
    cols[c].Data = data;
  }
  // Takes columns before rows, n then m, as OliTabelle does; Print_Table_With_Options takes them
  // the other way round. Title lines above the table are not offered here and need a direct call
  // of OliTabelle.
  void Table(int n, int m, int flags, int selector = 0, const int *shown = nullptr,
             const int *separators = nullptr, int notes = 0, const char *const *note = nullptr) {
    OliTabelle(stream, n, m, cols, shown, separators, selector, flags, nullptr, nullptr, notes,
               note);
  }
  std::string Bytes() { return Stream_Bytes(stream); }
  // The lines of the written block, without their line ends.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    const std::string bytes = Bytes();
    size_t at = 0;
    while (at < bytes.size()) {
      size_t end = bytes.find('\n', at);
      // A last line without a line end is still kept: at then becomes size + 1 and the loop stops.
      // With a final line end no empty line is added, so "a\nb\n" gives two lines.
      if (end == std::string::npos) end = bytes.size();
      lines.push_back(bytes.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }
  // The row lines between the header lines and the block end.
  std::vector<std::string> Rows(size_t first) {
    std::vector<std::string> lines = Lines(), rows;
    for (size_t i = first; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i)
      rows.push_back(lines[i]);
    return rows;
  }

  FILE *stream = nullptr;
  Table_Column *cols = nullptr;
};

TEST_F(OliTabelleTest, OneColumnHasNoTabLine) {
  const double v[] = {1.5, -2.5};
  Number(0, "V", "kN", 5, 1, v);
  // In the column line " 1 1 -1 -1 0" the first number counts the title lines, the second tells
  // whether units follow, and the last counts the tab stops. With one column that count is 0 and
  // the line of stops is left out.
  Table(1, 2, TABLE_NO_STEPS);
  // The title ends where the decimals begin; the unit is centred.
  EXPECT_EQ(Bytes(), "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n"
                     "    \xCErV  \n"
                     "   \xCErkN  \n"
                     "   1.5\n  -2.5\n#END_OF_TEXT\n");
}

TEST_F(OliTabelleTest, GroupHeaderOverTwoColumns) {
  const double my[] = {1.0, 2.0}, vz[] = {3.0, -4.0};
  Number(1, "My", "kNm", 6, 2, my);
  Number(2, "Vz", "kN", 6, 2, vz);
  strcpy(cols[1].Group_Title, "Feld");
  // An equals sign continues the group of the column to its left. Column 2 itself begins at 5 + 7
  // = 12, but its stop repeats the 5 of column 1, where the group starts.
  strcpy(cols[2].Group_Title, "=");
  Table(3, 2, TABLE_NO_STEPS);
  // The continued column's stop stands at its group's start.
  EXPECT_EQ(Bytes(), "#SHOWTABLE\n 0 0 0\n 2 1 -1 -1 2\n 5.000000 5.000000\n"
                     "           \xCErFeld      \n"
                     "   \xCErNr    \xCErMy      \xCErVz   \n"
                     "        \xCErkNm    \xCErkN   \n"
                     "    1   1.00   3.00\n"
                     "    2   2.00  -4.00\n#END_OF_TEXT\n");
}

TEST_F(OliTabelleTest, ColumnLineByFlagsAndStops) {
  const double v[] = {1.0};
  struct Case {
    int flags, stop0, stop1;
    const char *line;
  } cases[] = {
      {TABLE_NO_STEPS, 1, 1, " 1 1 -1 -1 2"},
      {TABLE_NO_STEPS | TABLE_NO_UNIT_LINE | TABLE_EXTRA_RECORD, 1, 1,
       " 1 0 -1 -1 2 0 0 0 0 0 0 0 2"},
      {TABLE_NO_STEPS, 0, 1, " 1 1 -1 -1 1"},
  };
  for (const Case &c : cases) {
    // Fresh columns for each case, so that no tab setting of the case before remains.
    Alloc_Table_Columns(3, &cols);
    Number(1, "A", "kN", 4, 0, v);
    Number(2, "B", "kN", 4, 0, v);
    // The setting of column k governs the stop where column k + 1 begins. With column 0 switched
    // off only the start of column 2 is left: 5 for the row number plus 4 + 1 for column A gives
    // 10.
    cols[0].Tab_Stop = c.stop0;
    cols[1].Tab_Stop = c.stop1;
    // The order matters: rewind writes out what is still buffered and goes back to the start, then
    // the file is cut to nothing. Cutting first could let old bytes return, and without going back
    // the next table would start behind a gap of zero bytes.
    rewind(stream);
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    Table(3, 1, c.flags);
    std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], c.line) << c.flags;
    // Without the unit line the rows follow the title line.
    EXPECT_EQ(lines[c.flags & TABLE_NO_UNIT_LINE ? 5 : 6].substr(0, 5), "    1") << c.flags;
  }
  // The stream is emptied only at the head of the loop, so it still holds the table of the last
  // case.
  std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[3], " 10.000000"); // only the second column's stop
}

TEST_F(OliTabelleTest, ReversedRowsKeepTheirSeparators) {
  const double v[] = {1.0, 2.0, 3.0};
  // Indexed by data row, not by place in the output: entry 2 belongs to row 3, which the reversed
  // table writes first.
  const int separators[] = {1, 0, 1};
  Number(1, "A", "kN", 4, 0, v);
  Table(2, 3, TABLE_NO_STEPS | TABLE_REVERSED, 0, nullptr, separators);
  std::vector<std::string> rows = Rows(6);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], std::string("    3    3") + RULE_SEPARATOR);
  EXPECT_EQ(rows[1], "    2    2");
  EXPECT_EQ(rows[2], "    1    1"); // none after the last row written
}

// Row selection keeps the first and last row, the turning points and both sides of a sign change.
// In 1 3 2 4 each row is an end or a turn; in 2 -2 -3 -4 row 3 only continues the fall and is
// dropped. A row hidden by the caller stays out even where it is a turning point.
TEST_F(OliTabelleTest, RowChoices) {
  struct Case {
    double v[4];
    int flags;
    int shown[4];
    const char *rows; // the row numbers written
  } cases[] = {
      {{1, 3, 2, 4}, TABLE_SELECT_ROWS, {1, 1, 1, 1}, "1234"},
      {{5, 5, 5, 5}, TABLE_SELECT_ROWS, {1, 1, 1, 1}, "14"},
      {{1, 3, 2, 4}, TABLE_SELECT_EXTREMES, {1, 1, 1, 1}, "14"},
      {{2, -2, -3, -4}, TABLE_SELECT_ROWS, {1, 1, 1, 1}, "124"}, // sign change
      {{1, 3, 2, 4}, TABLE_SELECT_ROWS, {1, 0, 1, 1}, "134"},
      {{1, 0, 0, 4}, TABLE_SKIP_ZERO_ROWS, {1, 1, 1, 1}, "14"},
      {{1, 0.004, 2, 4}, TABLE_SKIP_ZERO_ROWS, {1, 1, 1, 1}, "134"},
  };
  for (const Case &c : cases) {
    rewind(stream);
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    // Two decimals decide what counts as zero: 0.004 would print as 0.00, so its row is skipped.
    // The row number in column 0 does not keep such a row.
    Number(1, "A", "kN", 5, 2, c.v);
    Table(2, 4, TABLE_NO_STEPS | c.flags, 0, c.shown);
    std::string numbers;
    // The row number is right-aligned in five characters, so its last digit is at index 4. This
    // reads rows 1 to 9 only.
    for (const std::string &row : Rows(6)) numbers += row.substr(4, 1);
    EXPECT_EQ(numbers, c.rows) << c.flags << " " << c.v[1];
  }
}

TEST_F(OliTabelleTest, KeyColumnRowsAroundAChange) {
  const double key[] = {1, 1, 1, 2, 2}, v[] = {0, 0, 2, 2, 2};
  Number(1, "K", "kN", 4, 0, key);
  Number(2, "A", "kN", 4, 0, v);
  Table_Options options;
  // The second argument is the number of rows, here the five entries of key and v.
  Init_Table_Options(&options, 5);
  options.Flags = TABLE_NO_STEPS | TABLE_SELECT_ROWS;
  options.Key_Column = 1;
  Print_Table_With_Options(stream, 5, 3, cols, &options);
  Free_Table_Options(&options);
  // The key column reaches the writer through a module variable, which must be back at -1 or the
  // next table would still be selected by this one's key.
  EXPECT_EQ(Table_Key_Column, -1);
  std::string numbers;
  for (const std::string &row : Rows(6)) numbers += row.substr(4, 1);
  // First, last and the extremes give rows 1, 3, 4 and 5; row 2 comes
  // from the values changing between rows 2 and 3 under an equal key.
  EXPECT_EQ(numbers, "12345");
}

TEST_F(OliTabelleTest, OptionsRecordWithRuleRows) {
  const double v[] = {1.0, 2.0, 3.0};
  Number(1, "A", "kN", 4, 0, v);
  // Three rows and two columns, the reverse of the order in Table below. Null options must give
  // the same bytes as OliTabelle with flags 0 and no choices.
  Print_Table_With_Options(stream, 3, 2, cols, nullptr);
  const std::string defaults = Bytes();
  rewind(stream);
  ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
  Table(2, 3, 0);
  EXPECT_EQ(Bytes(), defaults);

  // Rule rows count output rows: with reversed rows the rule follows the
  // second row written.
  const int rules[] = {0, 1, 0};
  Table_Options options;
  Init_Table_Options(&options, 3);
  options.Flags = TABLE_NO_STEPS | TABLE_REVERSED;
  options.Rule_Rows = rules;
  // Hides data row 1, so only rows 3 and 2 are written. Entry 1 of the rules then means the second
  // of these, and the rule follows row 2 as a third line.
  options.Shown_Rows[0] = 0;
  rewind(stream);
  ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
  Print_Table_With_Options(stream, 3, 2, cols, &options);
  Free_Table_Options(&options);
  // Freeing the options must also clear the pointer, and the rule rows, which belong to the
  // caller, must no longer be held by the writer.
  EXPECT_EQ(options.Shown_Rows, nullptr);
  EXPECT_EQ(Table_Rule_Rows, nullptr);
  const std::vector<std::string> rows = Rows(6);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "    3    3");
  EXPECT_EQ(rows[1], "    2    2");
  EXPECT_EQ(rows[2], " \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }");
}

TEST_F(OliTabelleTest, GoverningCellsBySelector) {
  const double a[] = {1, 9, 3}, b[] = {4, -2, 8};
  Number(1, "A", "kN", 6, 1, a);
  Number(2, "B", "kN", 6, 1, b);
  Table(3, 3, TABLE_NO_STEPS, 0);
  const std::string plain = Bytes();
  EXPECT_EQ(plain.find("\xCEu"), std::string::npos);
  rewind(stream);
  ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
  // Selector 2 must give the very bytes of selector 0, without any underline.
  Table(3, 3, TABLE_NO_STEPS, 2); // one column's cell: marked like any other
  EXPECT_EQ(Bytes(), plain);

  // A positive selector marks the largest value of the whole table, 9, a negative one the
  // smallest, -2. 5 underlines and 999 makes bold; 9999 underlines both cells and 999999 makes
  // both bold. Each mark is closed by the reset escape before the next cell.
  struct Case {
    int selector;
    // The literals are split before a "b" because a hex escape takes in every hex digit that
    // follows, so the letter would become part of the byte's value.
    const char *row0, *row1, *row2;
  } cases[] = {
      {999, "    1    1.0    4.0",
       "    2 \xCE"
       "b   9.0\xCEr   -2.0",
       "    3    3.0    8.0"},
      {5, "    1    1.0    4.0", "    2 \xCEu   9.0\xCEr   -2.0", "    3    3.0    8.0"},
      {-999, "    1    1.0    4.0",
       "    2    9.0 \xCE"
       "b  -2.0\xCEr",
       "    3    3.0    8.0"},
      {-5, "    1    1.0    4.0", "    2    9.0 \xCEu  -2.0\xCEr", "    3    3.0    8.0"},
      {9999, "    1    1.0    4.0", "    2 \xCEu   9.0\xCEr \xCEu  -2.0\xCEr",
       "    3    3.0    8.0"},
      {999999, "    1    1.0    4.0",
       "    2 \xCE"
       "b   9.0\xCEr \xCE"
       "b  -2.0\xCEr",
       "    3    3.0    8.0"},
  };
  for (const Case &c : cases) {
    rewind(stream);
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    Table(3, 3, TABLE_NO_STEPS, c.selector);
    std::vector<std::string> rows = Rows(6);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], c.row0) << c.selector;
    EXPECT_EQ(rows[1], c.row1) << c.selector;
    EXPECT_EQ(rows[2], c.row2) << c.selector;
  }

  // Modes of the column: smallest and largest absolute value underlined;
  // bold rows of the caller; in the mark mode the governing cell is bold
  // and keeps its underline.
  const int bold_rows[] = {1, 0, 0};
  cols[2].Underline_Mode = 3;
  cols[1].Bold_Rows = bold_rows;
  cols[1].Underline_Mode = 1;
  rewind(stream);
  ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
  Table(3, 3, TABLE_NO_STEPS, 999);
  std::vector<std::string> rows = Rows(6);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "    1 \xCE"
                     "b   1.0\xCEr    4.0");
  // In column 2 the absolute values are 4, 2 and 8, so mode 3 underlines -2.0 here and 8.0 in the
  // next row. The 9.0 governs column 1 and is written with the underline escape.
  EXPECT_EQ(rows[1], "    2 \xCEu   9.0\xCEr \xCEu  -2.0\xCEr");
  EXPECT_EQ(rows[2], "    3    3.0 \xCEu   8.0\xCEr");
}

TEST_F(OliTabelleTest, SumRowWithTheSumSignAndNotDetermined) {
  // 2e100 and -2e100 are marks, not numbers: the first prints as n.e. and makes its total n.e.,
  // the second prints as dashes and adds nothing, so V gives 1 + 2 = 3. M stays blank in the sum
  // row because its sum is not switched on.
  const double n[] = {1.5, 2e100, 3.0}, v[] = {1.0, 2.0, -2e100}, m[] = {1, 1, 1};
  Number(1, "N", "kN", 6, 1, n);
  Number(2, "V", "kN", 6, 1, v);
  Number(3, "M", "kN", 6, 1, m);
  cols[1].Sum_On = cols[2].Sum_On = 1;
  Table(4, 3, TABLE_NO_STEPS);
  std::vector<std::string> rows = Rows(6);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "    2  n.e.     2.0    1.0");
  EXPECT_EQ(rows[2], "    3    3.0    ---    1.0");
  EXPECT_EQ(rows[3], std::string("    \xB2  n.e.     3.0       ") + RULE_SUM);

  // The first column without a total carries the sign at its second place.
  Alloc_Table_Columns(2, &cols);
  // Column 0 now holds values and a total instead of the row number, so the sign has to move to
  // column 1, which has no total.
  Number(0, "V", "kN", 6, 1, v);
  Number(1, "N", "kN", 6, 1, n);
  cols[0].Sum_On = 1;
  rewind(stream);
  ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
  Table(2, 2, TABLE_NO_STEPS);
  rows = Rows(6);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2], std::string("    3.0  \xB2    ") + RULE_SUM);
}

// Totals are formed on the marks themselves. 1e100 + 5 is still 1e100 in a double, so the infinite
// sign stays; twice 1e100 is 2e100 and shows as n.e. Entries of -2e100 and -3e100 add nothing,
// which leaves 1.5 and 2.0, and leaves -1e100 as it was.
TEST_F(OliTabelleTest, TotalsAtAMarkShowTheMark) {
  struct Case {
    double v[2];
    const char *total;
  } cases[] = {
      {{1e100, 5}, "   \xEC  "},  {{-1e100, 5}, "  -\xEC  "},    {{3e100, 1}, "  auto"},
      {{1e100, 1e100}, " n.e. "}, {{1e100, 3e100}, "   \xEC  "}, {{-1e100, -3e100}, "  -\xEC  "},
      {{1.5, -2e100}, "   1.5"},  {{-3e100, 2}, "   2.0"},
  };
  for (const Case &c : cases) {
    rewind(stream);
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    Number(1, "N", "kN", 6, 1, c.v);
    cols[1].Sum_On = 1;
    Table(2, 2, TABLE_NO_STEPS);
    std::vector<std::string> rows = Rows(6);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], std::string("    \xB2 ") + c.total + RULE_SUM) << c.v[0] << " " << c.v[1];
  }
}

TEST_F(OliTabelleTest, RemarksAndNotesInBothLayouts) {
  const double v[] = {1.5, 2.5};
  // One id per row: row 1 carries remark 7, and 0 means no remark. Remark 8 is never referred to
  // and must not be listed.
  const int ids[] = {7, 0};
  const char *notes[] = {"Alle Werte charakteristisch"};
  Add_Table_Remark(7, "1", "Hinweis");
  Add_Table_Remark(8, "2", "Unbenutzt");
  Number(1, "V", "kN", 6, 1, v);
  cols[1].Remark_Ids = ids;
  for (int layout : {334, 338}) {
    Set_OLI_Layout_Version(layout);
    rewind(stream);
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    // Each layout has to start from the same writer state, otherwise the second pass could depend
    // on what the first one wrote.
    Reset_OLI_Writer_State();
    Table(2, 2, TABLE_NO_STEPS, 0, nullptr, nullptr, 1, notes);
    const std::string bytes = Bytes();
    // The column is one wider for the marks; the mark takes that room.
    EXPECT_TRUE(
        Contains(bytes, "\n    1    1.5\xCE/1\xCEr\n    2    2.5\xCE/\xCEr \n#END_OF_TEXT\n"))
        << Show_Bytes(bytes);
    // 13 is the length of the end marker with its line end. The search finds the first marker, the
    // end of the table itself, so the rest begins with the remark block.
    const std::string after = bytes.substr(bytes.find("#END_OF_TEXT\n") + 13);
    if (layout == 334) {
      EXPECT_EQ(after,
                "#RESERVE\n0.572\n#YPOS\n1 -0.114\n"
                "#SHOWTABLE\n 0 0 1\n \xCE/1\xCEr Hinweis\n 0 0 0 0\n#YPOS\n1 -0.85\n"
                "#YPOS\n1 0.228\n#MARGINS\n1 0 0\n"
                "#RESERVE\n0.286\n#YPOS\n1 -0.19\n"
                "#SHOWTABLE\n 0 0 1\n Alle Werte charakteristisch\n 0 0 0 0\n#YPOS\n1 -0.85\n"
                "#YPOS\n1 0.19\n");
    } else {
      EXPECT_EQ(after.find("#RESERVE\n0.572\n#YPOS\n1 -0.114\n"), 0u);
      const size_t remark = after.find(" \xCE/1\xCEr Hinweis\n");
      const size_t margins = after.find("#YPOS\n1 0.228\n#MARGINS\n1 0 0\n#RESERVE\n0.286\n");
      const size_t note = after.find(" Alle Werte charakteristisch\n");
      EXPECT_LT(remark, margins);
      EXPECT_LT(margins, note);
      // The two comparisons above already fail if the remark or the margins are missing, since
      // npos is the largest value. A missing note would pass them, so it is checked here.
      EXPECT_NE(note, std::string::npos);
      EXPECT_EQ(after.substr(after.size() - 13), "#YPOS\n1 0.19\n");
    }
    EXPECT_FALSE(Contains(bytes, "Unbenutzt"));
  }
  // The use counts stay: the remark is listed under the next table too.
  EXPECT_EQ(Get_Table_Remark(0)->Use_Count, 2);
}

TEST_F(OliTabelleTest, LayoutSwitchesAndSteps) {
  const double v[] = {1, 2, 3, 4, 5};
  Number(1, "A", "kN", 4, 0, v);
  // Without TABLE_NO_STEPS the table stands between a step of 0.1 and one of -0.4. The layout
  // flags write 0x280 before and 0x380 after it, while TABLE_LAYOUT_896 writes just 0x380, which
  // is 896, in front. A table counts as long from the limit itself: 5 rows at limit 5 do, 4 do
  // not.
  struct Case {
    int flags, rows, long_rows;
    const char *before, *after;
  } cases[] = {
      {0, 5, 100, "#YPOS\n1 0.1\n#SHOWTABLE", "#END_OF_TEXT\n#YPOS\n1 -0.4\n"},
      {TABLE_LAYOUT_FLAGS, 5, 100, "#FLAGS\n0x280\n#YPOS\n1 0.1\n",
       "#END_OF_TEXT\n#YPOS\n1 -0.4\n#FLAGS\n0x380\n"},
      {TABLE_LAYOUT_896 | TABLE_NO_STEPS, 5, 100, "#FLAGS\n0x380\n#SHOWTABLE", "#END_OF_TEXT\n"},
      {TABLE_NO_STEPS, 5, 5, "#FLAGS\n0x280\n#SHOWTABLE", "#END_OF_TEXT\n"}, // a long table
      {TABLE_NO_STEPS, 4, 5, "#SHOWTABLE", "#END_OF_TEXT\n"},
  };
  for (const Case &c : cases) {
    rewind(stream);
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    Set_Long_Table_Rows(c.long_rows);
    Table(2, c.rows, c.flags);
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.find(c.before), 0u) << c.flags << Show_Bytes(bytes);
    EXPECT_EQ(bytes.substr(bytes.size() - strlen(c.after)), c.after) << c.flags;
  }
  rewind(stream);
  ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
  // Without rows no table is written, but the closing flags record still is, so the layout is left
  // as after any other table with these flags.
  Table(2, 0, TABLE_LAYOUT_FLAGS);
  EXPECT_EQ(Bytes(), "#FLAGS\n0x380\n");
  // Both entry points must return without touching anything when there is no stream; reaching the
  // end of the test is the check.
  OliTabelle(nullptr, 2, 5, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Print_Table_With_Options(nullptr, 5, 2, cols, nullptr);
}

// The three columns read from one array of records: each points at its member in the first record
// and steps on by the record size.
TEST_F(OliTabelleTest, TitleLinesAndValuesThroughTheStride) {
  struct Row {
    double value;
    char name[8];
    char sign;
  } rows[] = {{1.5, "Stab", 'x'}, {12.25, "Feld", 'y'}};
  Number(0, "-Name", "TXT", 6, 0, rows[0].name);
  cols[0].Stride = sizeof(Row);
  Number(1, "+A", "CHAR", 3, 0, &rows[0].sign);
  cols[1].Stride = sizeof(Row);
  // Width 3 is too small for "12.25", so fitting raises it to 5. With a blank before each column
  // the rows are 7 + 4 + 6 = 17 characters long.
  Number(2, "N", "kN", 3, 2, &rows[0].value);
  cols[2].Stride = sizeof(Row);
  // Counts of title lines for three places, taken in order from one list, so the counts must add
  // up to the number of titles, here 2. Both lines come before the column line and move the rows
  // from 6 to 8.
  const int counts[] = {1, 0, 1};
  const char *titles[] = {"Tabelle 1", "Quelle"};
  OliTabelle(stream, 3, 2, cols, nullptr, nullptr, 0, TABLE_NO_STEPS | TABLE_FIT_VALUES, counts,
             titles, 0, nullptr);
  std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "#SHOWTABLE");
  EXPECT_EQ(lines[1], " 1 0 1");
  EXPECT_EQ(lines[2], " Tabelle 1");
  EXPECT_EQ(lines[3], " Quelle");
  EXPECT_EQ(lines[4], " 1 1 -1 -1 2");
  // The numbers' column is widened to hold "12.25".
  EXPECT_EQ(lines[8], "  Stab   x   1.50");
  EXPECT_EQ(lines[9], "  Feld   y  12.25");
}

TEST_F(OliTabelleTest, FittedWidthOfAMarkIsItsText) {
  const double v[] = {5.0, 1e100};
  Number(1, "N", "kN", 3, 0, v);
  // The width grows from 3 to 5, as each cell here is a blank and five characters. Written out,
  // 1e100 would need 101 digits.
  Table(2, 2, TABLE_NO_STEPS | TABLE_FIT_VALUES);
  // The infinite mark is the largest value: the column fits its text, not
  // the digits of 1e100.
  const std::vector<std::string> rows = Rows(6);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "    1     5");
  EXPECT_EQ(rows[1], "    2   \xEC  ");
}

TEST(OliTabelleDeathTest, TooManyColumnsEndTheProgram) {
  Table_Column *cols = nullptr;
  Alloc_Table_Columns(2, &cols);
  // An array with room for three, filled from a block allocated for two: the writer must object to
  // the allocated number, and the test itself never reads past the heap block.
  Table_Column more[3];
  memcpy(more, cols, sizeof(Table_Column) * 2);
  memcpy(more + 2, cols, sizeof(Table_Column));
  Mem_Free_Null(reinterpret_cast<void **>(&cols));
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  // The exit happens in a child process, so the stream is still open here and is closed below. The
  // program ends with code 0 even on this error; only the message on stderr tells it apart from a
  // normal end.
  EXPECT_EXIT(OliTabelle(stream, 3, 1, more, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
              testing::ExitedWithCode(0),
              "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
  fclose(stream);
}

// One page of the list: a table with a group over two columns, a text and
// a bar column, marks and a sum row, its remark and notes below it.
TEST(OliTabelleGolden, GroupedTableWithSumsRemarksAndNotes) {
  // This test runs outside the fixture, so it sets the shared state itself and clears its remark
  // again at the end.
  Clear_Table_Remarks();
  Set_OLI_Layout_Version(338);
  const std::string list = Sketch_List("Tabellen der Ausgabeliste", [](FILE *s) {
    End_OLI_Text(s);
    Table_Column *cols = nullptr;
    Alloc_Table_Columns(6, &cols);
    const char names[4][10] = {"Stütze", "Riegel", "Strebe", "Pfette"};
    // Chosen to show the marks on the page: 2e100 makes the total of N n.e., 1e100 makes that of V
    // infinite, and M has a -2e100 but no total.
    const double n[] = {-120.5, 85.25, 2e100, -12.0}, v[] = {12.5, -40.0, 3.25, 1e100},
                 m[] = {18.0, -64.5, 0.0, -2e100};
    const int bars[][3] = {{4, 1, 5}, {2, 2, 7}, {0, 1, 0}, {3, 1, 3}};
    const int ids[] = {0, 7, 0, 0};
    strcpy(cols[0].Column_Title, "Nr");
    strcpy(cols[1].Column_Title, "-Stab");
    strcpy(cols[1].Kind_Unit, "TXT");
    cols[1].Width = 9;
    // For this text column the value is the length of one entry in names, char[4][10], as no
    // stride is set. Changing one without the other would misplace the texts.
    cols[1].Decimals = 10;
    cols[1].Data = names;
    const struct {
      const char *group, *title, *unit;
      const double *data;
      int sum;
    } numbers[] = {
        {"Schnittgrößen", "N", "kN", n, 1}, {"=", "V", "kN", v, 1}, {"=", "M", "kNm", m, 0}};
    for (int k = 0; k < 3; ++k) {
      Table_Column &c = cols[2 + k];
      strcpy(c.Group_Title, numbers[k].group);
      strcpy(c.Column_Title, numbers[k].title);
      strcpy(c.Kind_Unit, numbers[k].unit);
      c.Width = 8;
      c.Decimals = 2;
      c.Data = numbers[k].data;
      c.Sum_On = numbers[k].sum;
    }
    cols[3].Remark_Ids = ids;
    cols[4].Underline_Mode = 2;
    strcpy(cols[5].Column_Title, "Bewehrung");
    strcpy(cols[5].Kind_Unit, "GEW mm");
    cols[5].Width = 14;
    // Three ints for each row. The data pointer is untyped, so the compiler does not check that
    // the shape of the array fits the unit.
    cols[5].Data = bars;
    Add_Table_Remark(7, "1)", "Querkraft aus der Zusatzlast");
    const char *notes[] = {"n.e.: nicht ermittelt", "Summen über alle Stäbe"};
    Print_Heading_Plain(s, 0, "Stabtabelle");
    OliTabelle(s, 6, 4, cols, nullptr, nullptr, 999, 0, nullptr, nullptr, 2, notes);
    // Freed only after the table is written. The columns point into the local arrays of this
    // lambda, so nothing may use them later.
    Mem_Free_Null(reinterpret_cast<void **>(&cols));
  });
  Clear_Table_Remarks();
  Expect_Closed_Finite_Records(list);
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/olilist/woliwrt_table_page_", 2), 1);
}

} // namespace
