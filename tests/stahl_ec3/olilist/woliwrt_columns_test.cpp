// Cells of the list's tables: numbers, marker values, row numbers, texts,
// single characters and bar layouts at their column width, the extreme-row
// search, the width of marked-up text and the remarks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/test_util.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/woliwrt_table.h"

namespace {

// Pins the text of table cells and the column, search, width and remark functions used around
// them. Cell hands one value to Format_Table_Cell, where the kind string decides how the untyped
// data pointer is read: as fixed-size texts, single characters, bar triples or, for a unit, as
// doubles. Remarks are kept in a shared list that a cell reaches through an id, so the tests that
// register some run in a fixture that clears the list before and after.
std::string Cell(const char *kind, const void *data, int row, int column_width, int width,
                 int decimals, double factor = 1.0, int underline = 0, int bold = 0,
                 const int *remark = nullptr) {
  char out[TABLE_CELL_SIZE];
  Format_Table_Cell(kind, data, row, column_width, width, decimals, factor, underline, bold, out,
                    sizeof out, remark);
  return out;
}

class TableRemarks : public ::testing::Test {
protected:
  void SetUp() override { Clear_Table_Remarks(); }
  void TearDown() override { Clear_Table_Remarks(); }
};

// A cell is one blank followed by the column width, so 12.50 at width 8 takes nine characters;
// escapes open after that blank and do not count. The markers are recognised before the factor is
// applied, since 1e100 times 0.001 would no longer match. Exactly zero becomes a dash in the unit
// with the raised 2, while 0.00001 there and 0.0 in plain cm print as numbers.
TEST(TableCell, NumbersAndMarkersAtTheColumnWidth) {
  struct Case {
    const char *kind;
    double value;
    int width, decimals;
    double factor;
    int underline, bold;
    const char *cell;
  } cases[] = {
      {"kN", 12.5, 8, 2, 1.0, 0, 0, "    12.50"},
      {"kN", 1.5, 4, 0, 10.0, 0, 0, "   15"}, // factor first, whole numbers
      {"kN", 12.5, 6, 1, 1.0, 1, 0, " \xCEu  12.5\xCEr"},
      {"kN", 12.5, 6, 1, 1.0, 0, 1,
       " \xCE"
       "b  12.5\xCEr"},
      {"kN", 12.5, 6, 1, 1.0, 1, 1, " \xCEu  12.5\xCEr"}, // underline wins
      {"kN", 2e100, 6, 2, 1.0, 0, 0, "  n.e. "},
      {"kN", -2e100, 6, 2, 1.0, 0, 0, "    ---"},
      {"kN", 1e100, 5, 2, 1.0, 0, 0, "   \xEC  "},
      {"kN", -1e100, 5, 2, 1.0, 0, 0, "  -\xEC  "},
      {"kN", 3e100, 6, 0, 1.0, 0, 0, "   auto"},
      {"kN", -3e100, 5, 0, 1.0, 0, 0, "      "},
      {"kN", 2e100, 6, 2, 1.0, 1, 0, "  n.e. "}, // markers never underlined
      {"kN", 2e100, 6, 2, 1.0, 1, 1,
       " \xCE" // but bold
       "b n.e. \xCEr"},
      {"kN", 1e100, 5, 2, 0.001, 0, 0, "   \xEC  "}, // the value, not the product
      {"cm\xCE/2", 0.0, 5, 2, 1.0, 0, 0, "   -  "},
      {"cm\xCE/2", 0.00001, 8, 5, 1.0, 0, 0, "  0.00001"},
      {"cm", 0.0, 5, 2, 1.0, 0, 0, "  0.00"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(
        Cell(c.kind, &c.value, 0, c.width, c.width, c.decimals, c.factor, c.underline, c.bold),
        c.cell)
        << c.kind << " " << c.value;
}

// The number comes from the row alone, so the data pointer may be null. Decimals gives the first
// number, with 0 meaning 1: row 2 prints 3 for decimals 0 and 12 for decimals 10.
TEST(TableCell, RowNumbersStartAtTheDecimals) {
  EXPECT_EQ(Cell("ZZ", nullptr, 0, 3, 3, 0), "   1");
  EXPECT_EQ(Cell("ZZ", nullptr, 2, 3, 3, 0), "   3");
  EXPECT_EQ(Cell("ZZ", nullptr, 0, 3, 3, 10), "  10");
  EXPECT_EQ(Cell("ZZ", nullptr, 2, 3, 3, 10), "  12");
  EXPECT_EQ(Cell("ZZ", nullptr, 0, 3, 3, 0, 1.0, 1), " \xCEu  1\xCEr");
}

TEST(TableCell, TextsCharactersAndBarLayouts) {
  // The width is also the distance in bytes between two texts, so it has to match the second array
  // dimension: row 2 at width 6 starts at byte 12.
  const char texts[3][6] = {"Abc",
                            "\xCE"
                            "bX\xCEr",
                            "Lange"};
  EXPECT_EQ(Cell("TXT", texts, 0, 6, 6, 0), "  Abc  ");
  // Markup bytes do not print: one blank for each keeps the cell's width.
  EXPECT_EQ(Cell("TXT", texts, 1, 6, 6, 0), "  \xCE"
                                            "bX\xCEr    ");
  EXPECT_EQ(Cell("TXT", texts, 2, 4, 6, 0), "  Lan"); // cut to the column
  // Cells larger than the width: a text of decimals - 1 characters, then
  // cut back to the column.
  const char wide[2][8] = {"abcdefg", "xy"};
  // Here decimals gives that distance instead, and row 1 starts at byte 8. Steps of the width 4
  // would land on efg.
  EXPECT_EQ(Cell("TXT", wide, 1, 5, 4, 8), "  xy  ");
  EXPECT_EQ(Cell("TXT", wide, 0, 5, 4, 8), "  abcd");

  EXPECT_EQ(Cell("CHAR", "ab", 1, 5, 5, 0), "   b  ");
  EXPECT_EQ(Cell("CHAR", "ab", 0, 4, 4, 0), "   a ");

  // A row holds the number of bars, the bundle value and a zero-based diameter index: {4, 2, 7}
  // prints 4 bars of 25 with the bundle text. No bars give blanks, -1 bars give dashes. The bar
  // text is bold and underlined without either flag and is not cut to the column of 2.
  const int bars[][3] = {{2, 1, 3}, {4, 2, 7}, {0, 1, 3}, {2, 1, 12}, {2, 1, -1}, {-1, 1, 0}};
  EXPECT_EQ(Cell("GEW", bars, 0, 2, 2, 0), " \xCE"
                                           "b\xCEu2 \x8C 12\xCEr");
  EXPECT_EQ(Cell("GEW", bars, 1, 2, 2, 0), " \xCE"
                                           "b\xCEu4 \x8C 25 2er Bnd.\xCEr");
  EXPECT_EQ(Cell("GEW", bars, 2, 3, 3, 0), "    ");
  // An unknown diameter index gives no diameter.
  EXPECT_EQ(Cell("GEW", bars, 3, 2, 2, 0), " \xCE"
                                           "b\xCEu2 \x8C 0\xCEr");
  EXPECT_EQ(Cell("GEW", bars, 4, 2, 2, 0), " \xCE"
                                           "b\xCEu2 \x8C 0\xCEr");
  // A bar text narrower than the column stands at its right end.
  const std::string dash = Cell("GEW", bars, 5, 12, 12, 0);
  EXPECT_EQ(dash.substr(dash.size() - 5), "---  ");
  EXPECT_EQ(dash.find_first_not_of(' '), dash.size() - 5);
  EXPECT_GT(dash.size(), 6u);
}

TEST(TableCell, NeverWritesPastTheBuffer) {
  const double value = 123456.5;
  char out[8];
  memset(out, 'x', sizeof out);
  // Only 6 of the 8 bytes are offered, so five characters and the terminator fit and index 6 must
  // keep its x.
  Format_Table_Cell("kN", &value, 0, 40, 40, 2, 1.0, 1, 0, out, 6, nullptr);
  EXPECT_EQ(strlen(out), 5u);
  EXPECT_EQ(out[6], 'x');
  char texts[2][1200];
  memset(texts, 'a', sizeof texts);
  texts[1][1199] = '\0';
  char big[TABLE_CELL_SIZE];
  Format_Table_Cell("TXT", texts, 1, 2000, 1200, 0, 1.0, 0, 0, big, sizeof big, nullptr);
  EXPECT_STREQ(big, "?????");
  Format_Table_Cell("CHAR", "a", 0, 5000, 5000, 0, 1.0, 0, 0, out, 4, nullptr);
  EXPECT_STREQ(out, "   ");
}

TEST(TableColumns, DefaultsKindsAndCapacity) {
  Table_Column *columns = nullptr;
  Alloc_Table_Columns(3, &columns);
  ASSERT_NE(columns, nullptr);
  EXPECT_EQ(Table_Column_Capacity, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(columns[i].Group_Title, "");
    EXPECT_STREQ(columns[i].Column_Title, "Nr");
    EXPECT_STREQ(columns[i].Kind_Unit, "ZZ");
    EXPECT_EQ(columns[i].Width, 4);
    EXPECT_EQ(columns[i].Decimals, 0);
    EXPECT_EQ(columns[i].Stride, -1);
    EXPECT_EQ(columns[i].Factor, 1.0);
    EXPECT_EQ(columns[i].Tab_Stop, 1);
    EXPECT_EQ(columns[i].Data, nullptr);
  }
  strcpy(columns[0].Kind_Unit, "kN");
  // Allocating again through the same pointer starts from the defaults: the kN set before is gone.
  Alloc_Table_Columns(5, &columns);
  EXPECT_EQ(Table_Column_Capacity, 5);
  EXPECT_STREQ(columns[0].Kind_Unit, "ZZ");
  // TXT and GEW may be followed by a unit and stay non-numeric. ZZZ is numeric, so merely
  // beginning with ZZ does not make a row-number column.
  const char *kinds[] = {"TXT", "TXT cm", "CHAR", "GEW mm", "ZZ", "ZZZ", "kN", "cm\xCE/2"};
  const int numeric[] = {0, 0, 0, 0, 0, 1, 1, 1};
  for (int i = 0; i < 8; ++i) {
    strcpy(columns[0].Kind_Unit, kinds[i]);
    EXPECT_EQ(Is_Numeric_Column(&columns[0]), numeric[i]) << kinds[i];
  }
  Mem_Free_Null(reinterpret_cast<void **>(&columns));
}

// The first argument selects the search: 0 largest, 1 smallest, 2 largest magnitude, 3 smallest
// magnitude; 4 is unknown and gives -1. Among equal values the first row wins, here row 1.
TEST(TableColumns, ExtremeRowsAmongTheShownRows) {
  const double v[] = {3, 7, 7};
  // A nonzero entry means the row is shown, so hide_1 leaves out row 1 and none leaves out all
  // three.
  const int hide_1[] = {1, 0, 1}, none[] = {0, 0, 0};
  EXPECT_EQ(Find_Shown_Extreme_Row(0, 3, v, nullptr), 1);
  EXPECT_EQ(Find_Shown_Extreme_Row(0, 3, v, hide_1), 2);
  EXPECT_EQ(Find_Shown_Extreme_Row(0, 3, v, none), -1);
  EXPECT_EQ(Find_Shown_Extreme_Row(0, 0, v, nullptr), -1);
  const double w[] = {-4, 2e100, 1, -3e100, 5, -1e100};
  EXPECT_EQ(Find_Shown_Extreme_Row(0, 5, w, nullptr), 4); // 2e100 is no value
  EXPECT_EQ(Find_Shown_Extreme_Row(1, 5, w, nullptr), 0); // -3e100 neither
  EXPECT_EQ(Find_Shown_Extreme_Row(1, 6, w, nullptr), 5); // the infinite mark counts
  EXPECT_EQ(Find_Shown_Extreme_Row(2, 5, w, nullptr), 4);
  EXPECT_EQ(Find_Shown_Extreme_Row(3, 5, w, nullptr), 2);
  EXPECT_EQ(Find_Shown_Extreme_Row(2, 6, w, nullptr), 5); // the infinite mark counts
  EXPECT_EQ(Find_Shown_Extreme_Row(4, 5, w, nullptr), -1);
}

TEST(TableColumns, VisibleWidthOfRaisedAndLoweredText) {
  const int plain = static_cast<int>(MT_String_Length("Mxy"));
  EXPECT_EQ(Get_Visible_Text_Width("M\xCE/x\xCEry"), static_cast<int>(MT_String_Length("Mxy")));
  EXPECT_EQ(Get_Visible_Text_Width("Mxy"), plain);
  // Five raised or lowered characters keep their full width, while six take one unit off, before
  // the result is cut to a whole number.
  const float five = MT_String_Length("A00000");
  const float six = MT_String_Length("A000000");
  EXPECT_EQ(Get_Visible_Text_Width("A\xCE/00000\xCEr"), static_cast<int>(five));
  EXPECT_EQ(Get_Visible_Text_Width("A\xCE\\000000\xCEr"), static_cast<int>(six - 1));
  // Raised and lowered at once count once.
  EXPECT_EQ(Get_Visible_Text_Width("A\xCE/\xCE\\000000"), static_cast<int>(six - 1));
  EXPECT_EQ(Get_Visible_Text_Width(nullptr), 0);
}

// A new remark returns the count reached. A mark already in use is refused with 0, while a known
// id returns a nonzero value but adds nothing, so the count stays at 1.
TEST_F(TableRemarks, RegisteringLookingUpAndClearing) {
  EXPECT_EQ(Add_Table_Remark(7, "a)", "erste"), 1);
  EXPECT_EQ(Add_Table_Remark(8, "a)", "wieder a"), 0);
  EXPECT_NE(Add_Table_Remark(7, "b)", "andere Marke"), 0);
  EXPECT_EQ(Get_Table_Remark_Count(), 1);
  for (int i = 2; i <= 7; ++i) {
    char mark[8];
    snprintf(mark, sizeof mark, "%d)", i);
    EXPECT_EQ(Add_Table_Remark(100 + i, mark, "weitere"), i); // grows past five
  }
  // Mark and text are cut to 9 and 199 characters. Lookup is by zero-based index, so this eighth
  // remark is found at 7.
  EXPECT_EQ(Add_Table_Remark(200, "0123456789AB", std::string(300, 't').c_str()), 8);
  const Table_Remark *r = Get_Table_Remark(7);
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->Mark, "012345678");
  EXPECT_EQ(strlen(r->Text), 199u);
  EXPECT_EQ(Get_Table_Remark(8), nullptr);
  Clear_Table_Remarks();
  EXPECT_EQ(Get_Table_Remark_Count(), 0);
}

TEST_F(TableRemarks, MarksOfCellsKeepTheColumnWidth) {
  const double v = 12.5;
  const int id = 7, unknown = 9;
  // No remarks registered: the raised mark is empty and appended.
  EXPECT_EQ(Cell("kN", &v, 0, 6, 6, 1, 1.0, 0, 0, &id), "   12.5\xCE/\xCEr");
  Add_Table_Remark(7, "1", "Hinweis");
  Add_Table_Remark(8, "22", "Zweiter Hinweis");
  const int widest = static_cast<int>(MT_String_Length("22"));
  const int own = static_cast<int>(MT_String_Length("1"));
  // The column is widened by the widest mark: that room goes to the mark.
  const std::string cell = Cell("kN", &v, 0, 6 + widest, 6, 1, 1.0, 0, 0, &id);
  EXPECT_EQ(cell, "   12.5\xCE/1\xCEr" + std::string(widest - own, ' '));
  EXPECT_EQ(Get_Table_Remark(0)->Use_Count, 1);
  // An unknown id gets an empty mark with the full padding and raises no use count. The underline
  // is closed before the mark opens.
  EXPECT_EQ(Cell("kN", &v, 0, 6 + widest, 6, 1, 1.0, 1, 0, &unknown),
            " \xCEu  12.5\xCEr\xCE/\xCEr" + std::string(widest, ' '));
  EXPECT_EQ(Get_Table_Remark(0)->Use_Count, 1);
  EXPECT_EQ(Get_Table_Remark(1)->Use_Count, 0);
}

} // namespace
