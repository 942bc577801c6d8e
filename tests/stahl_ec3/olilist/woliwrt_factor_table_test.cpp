// The transposed value table and the load-combination factor table: the
// factor texts with their groups, the stored slots, and the records of both
// tables in the list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/woliwrt_table.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

// Runs before any factor table of this program is printed.
TEST(FactorText, UnknownBeforeTheFirstTable) {
  EXPECT_EQ(Factor_Text_Count, -1);
  EXPECT_STREQ(Get_Factor_Text(0), "???");
}

struct Factor_Case {
  const char *what;
  std::vector<int> numbers; // empty: 1, 2, ...
  std::vector<double> a, b;
  const char *text;
};

// The factor text of a single combination over the given cases.
std::string Factor_Text_Of(const Factor_Case &c, const char *(*case_name)(int) = nullptr) {
  Factor_Table table;
  const int cases = static_cast<int>(c.a.size());
  Init_Factor_Table(cases, 1, &table);
  for (int k = 0; k < cases; ++k) {
    if (!c.numbers.empty()) table.Case_Numbers[k] = c.numbers[k];
    table.Combinations[0].Factors_A[k] = c.a[k];
    table.Combinations[0].Factors_B[k] = c.b.empty() ? 1.0 : c.b[k];
  }
  table.Case_Name = case_name;
  Print_Factor_Table(nullptr, &table);
  EXPECT_EQ(Factor_Text_Count, 1);
  std::string text = Get_Factor_Text(0);
  Free_Factor_Table(&table);
  return text;
}

TEST(FactorText, TermsGroupsAndLeftOutCases) {
  const Factor_Case cases[] = {
      {"two cases", {}, {1.35, 1.5}, {1.0, 1.0}, "1.35╬/.╬rLf1+1.5╬/.╬rLf2"},
      {"three equal, both 1", {}, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, "Lf1+Lf2+Lf3"},
      {"three equal 1.5", {}, {1.5, 1.5, 1.5}, {1.0, 1.0, 1.0}, "1.5╬/.╬r(Lf1+Lf2+Lf3)"},
      {"second factor", {}, {1.35, 1.0}, {0.7, 0.6}, "1.35╬/.╬r0.7╬/.╬rLf1+0.6╬/.╬rLf2"},
      {"only the second factor equal", {}, {1.0, 1.0}, {0.7, 0.7}, "0.7╬/.╬r(Lf1+Lf2)"},
      {"group across another case",
       {},
       {1.35, 1.5, 1.35},
       {1.0, 1.0, 1.0},
       "1.35╬/.╬r(Lf1+Lf3)+1.5╬/.╬rLf2"},
      {"equal first, other second factor",
       {},
       {1.5, 1.5},
       {1.0, 0.9},
       "1.5╬/.╬rLf1+1.5╬/.╬r0.9╬/.╬rLf2"},
      {"own case numbers", {10, 20}, {1.0, 1.0}, {1.0, 1.0}, "Lf10+Lf20"},
      {"number -1 leaves a group member out", {1, -1, 3}, {1.5, 1.5, 1.5}, {}, "1.5╬/.╬r(Lf1+Lf3)"},
      {"a lone member stays without parentheses", {-1, 2}, {1.5, 1.5}, {}, "1.5╬/.╬rLf2"},
      {"zero factors leave cases out", {}, {0.0, 1.35, 1.5}, {1.0, 0.0, 1.0}, "1.5╬/.╬rLf3"},
      {"no case left", {-1, 2, 3}, {1.5, 0.0, 1.0}, {1.0, 1.0, 0.0}, ""},
      {"negative and rounded factors", {}, {-1.0, 1.004}, {}, "-1╬/.╬rLf1+1╬/.╬rLf2"},
  };
  for (const Factor_Case &c : cases) EXPECT_EQ(Factor_Text_Of(c), c.text) << c.what;
}

const char *Load_Case_Name(int index) {
  static const char *const names[] = {"G", "Q1", "Q2"};
  return names[index];
}

TEST(FactorText, CaseNamesFromTheCallback) {
  const Factor_Case c = {"", {}, {1.35, 1.5, 1.5}, {1.0, 0.7, 0.7}, ""};
  EXPECT_EQ(Factor_Text_Of(c, Load_Case_Name), "1.35╬/.╬rG+1.5╬/.╬r0.7╬/.╬r(Q1+Q2)");
}

TEST(FactorText, SlotsKeepTheTextsOfTheLastTable) {
  // Thirty cases with factor 1: "Lf1+...+Lf30", 140 characters, stored in
  // slots of at most 75.
  Factor_Table table;
  Init_Factor_Table(30, 2, &table);
  table.Combinations[1].Factors_A[0] = 0.0;
  for (int k = 2; k < 30; ++k) table.Combinations[1].Factors_A[k] = 0.0;
  Print_Factor_Table(nullptr, &table);
  std::string all;
  for (int k = 1; k <= 30; ++k) all += "Lf" + std::to_string(k) + "+";
  all.pop_back();
  ASSERT_EQ(all.size(), 140u);
  EXPECT_EQ(Factor_Text_Count, 2);
  EXPECT_EQ(Get_Factor_Text(0), all.substr(0, 74));
  EXPECT_STREQ(Get_Factor_Text(1), "Lf2");
  EXPECT_STREQ(Get_Factor_Text(2), "???");
  EXPECT_STREQ(Get_Factor_Text(-1), "???");

  // Free_Factor_Table empties the record but not the stored texts.
  Free_Factor_Table(&table);
  EXPECT_EQ(table.Case_Count, 0);
  EXPECT_EQ(table.Combination_Count, 0);
  EXPECT_EQ(table.Case_Numbers, nullptr);
  EXPECT_EQ(table.Combinations, nullptr);
  EXPECT_STREQ(Get_Factor_Text(1), "Lf2");

  // A table without combinations leaves no text.
  Init_Factor_Table(3, 0, &table);
  Print_Factor_Table(nullptr, &table);
  EXPECT_EQ(Factor_Text_Count, 0);
  EXPECT_STREQ(Get_Factor_Text(0), "???");
  Free_Factor_Table(&table);
}

TEST(FactorTable, DefaultsOfANewTable) {
  Factor_Table table;
  memset(&table, 0x5A, sizeof table);
  Init_Factor_Table(3, 2, &table);
  EXPECT_EQ(table.Extra_Record, 0);
  EXPECT_EQ(table.Hide_Names, 1);
  EXPECT_EQ(table.Hide_Situations, 0);
  EXPECT_EQ(table.Case_Count, 3);
  EXPECT_EQ(table.Combination_Count, 2);
  EXPECT_EQ(table.Situation_Name, nullptr);
  EXPECT_EQ(table.Case_Name, nullptr);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(table.Case_Numbers[k], k + 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(table.Combinations[i].Name, nullptr);
    EXPECT_EQ(table.Combinations[i].Situation, 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(table.Combinations[i].Factors_A[k], 1.0);
      EXPECT_EQ(table.Combinations[i].Factors_B[k], 1.0);
    }
  }
  Free_Factor_Table(&table);
}

class FactorTableTest : public Oli_Writer_Test {
protected:
  void TearDown() override {
    Free_Factor_Table(&table);
    Oli_Writer_Test::TearDown();
  }
  // Combinations of two cases: 1.35 and 1.5 in the first, 1 and 1 in
  // the others.
  void Make(int combinations) {
    Init_Factor_Table(2, combinations, &table);
    table.Combinations[0].Factors_A[0] = 1.35;
    table.Combinations[0].Factors_A[1] = 1.5;
  }
  // The lines of the written table, from "#SHOWTABLE" to its end.
  std::vector<std::string> Table_Lines() {
    const std::string bytes = Bytes();
    std::vector<std::string> lines;
    size_t at = bytes.find("#SHOWTABLE\n");
    while (at != std::string::npos && at < bytes.size()) {
      const size_t end = bytes.find('\n', at);
      lines.push_back(bytes.substr(at, end - at));
      if (lines.back() == "#END_OF_TEXT" || end == std::string::npos) break;
      at = end + 1;
    }
    return lines;
  }
  Factor_Table table = Factor_Table();
};

TEST_F(FactorTableTest, ColumnsOfNumberSituationAndFactors) {
  Make(2);
  Print_Factor_Table(stream, &table);
  const std::string bytes = Bytes();
  // No layout flags before a short table, 896 after it.
  EXPECT_EQ(bytes.find("#FLAGS"), bytes.find("#FLAGS\n0x380\n"));
  EXPECT_TRUE(Contains(bytes, "#END_OF_TEXT\n#YPOS\n1 -0.4\n#FLAGS\n0x380\n")) << Show_Bytes(bytes);
  const std::vector<std::string> lines = Table_Lines();
  ASSERT_EQ(lines.size(), 8u) << Show_Bytes(bytes);
  // No unit line: one header line, two tab stops for three columns.
  EXPECT_EQ(lines[2], " 1 0 -1 -1 2");
  const std::string &head = lines[4];
  const size_t lk = head.find("╬rLK"), situation = head.find("╬rBemessungssit."),
               factors = head.find("╬rFaktorisierung");
  EXPECT_TRUE(lk < situation && situation < factors && factors != std::string::npos) << head;
  EXPECT_FALSE(Contains(head, "Bezeichnung"));
  // Running numbers from 1; no situation callback gives "???".
  EXPECT_EQ(lines[5].substr(0, 4), "   1") << lines[5];
  EXPECT_TRUE(Contains(lines[5], "???")) << lines[5];
  EXPECT_TRUE(Contains(lines[5], "  1.35╬/.╬rLf1+1.5╬/.╬rLf2")) << lines[5];
  EXPECT_EQ(lines[6].substr(0, 4), "   2") << lines[6];
  EXPECT_TRUE(Contains(lines[6], "  Lf1+Lf2 ")) << lines[6];
  EXPECT_EQ(lines[7], "#END_OF_TEXT");
}

const char *Situation_Text(int situation) {
  return situation == 1 ? "außergewöhnlich" : "ständig";
}

TEST_F(FactorTableTest, NamesExtraRecordAndLongTables) {
  Make(11);
  table.Hide_Names = 0;
  table.Extra_Record = 1;
  table.Situation_Name = Situation_Text;
  table.Combinations[0].Name = Mem_Strdup("Grundkombination mit einem sehr langen Namen");
  table.Combinations[1].Situation = 1;
  Print_Factor_Table(stream, &table);
  const std::string bytes = Bytes();
  // More than ten combinations: 640 before the table.
  EXPECT_EQ(bytes.find("#FLAGS\n0x280\n"), 0u) << Show_Bytes(bytes);
  const std::vector<std::string> lines = Table_Lines();
  ASSERT_EQ(lines.size(), 17u) << Show_Bytes(bytes);
  EXPECT_EQ(lines[2], " 1 0 -1 -1 3 0 0 0 0 0 0 0 2");
  EXPECT_TRUE(Contains(lines[4], "╬rBezeichnung")) << lines[4];
  // Names are cut to 29 characters; a combination without one shows "???".
  EXPECT_TRUE(Contains(lines[5], "  Grundkombination mit einem se ")) << lines[5];
  EXPECT_FALSE(Contains(lines[5], "sehr")) << lines[5];
  EXPECT_TRUE(Contains(lines[5], "ständig")) << lines[5];
  EXPECT_TRUE(Contains(lines[6], "  ???")) << lines[6];
  EXPECT_TRUE(Contains(lines[6], "außergewöhnlich")) << lines[6];
  EXPECT_EQ(lines[15].substr(0, 4), "  11") << lines[15];
}

const char *Wide_Case_Name(int index) {
  return index == 0 ? "WWWWWWWWW" : "ii";
}

// "WWWWWWWWW" needs 14 units of the list font but only 10 bytes of its
// slot: the text column must still read every row from its own slot.
TEST_F(FactorTableTest, WideTextsStayInTheirSlots) {
  Make(2);
  table.Hide_Situations = 1;
  table.Case_Name = Wide_Case_Name;
  table.Combinations[0].Factors_A[0] = 1.0;
  table.Combinations[0].Factors_A[1] = 0.0;
  table.Combinations[1].Factors_A[0] = 0.0;
  ASSERT_GT(MT_String_Length("WWWWWWWWW") + 1, 11.0f);
  Print_Factor_Table(stream, &table);
  EXPECT_STREQ(Get_Factor_Text(1), "ii");
  const std::vector<std::string> lines = Table_Lines();
  ASSERT_EQ(lines.size(), 8u) << Show_Bytes(Bytes());
  EXPECT_TRUE(Contains(lines[5], "  WWWWWWWWW")) << lines[5];
  EXPECT_TRUE(Contains(lines[6], "  ii")) << lines[6];
}

class TransposedTableTest : public Oli_Writer_Test {};

// Cells of numbers: M in kNm with 2 decimals, V in kN with 1 decimal and
// the factor 2.
const double Moments[] = {1.5, -12.25};
const double Shears[] = {3.0, 4.0};
Transposed_Row Value_Row(const char *name, const char *unit, int decimals, const void *data,
                         double factor) {
  Transposed_Row row;
  memset(&row, 0, sizeof row);
  Copy_Text_Bounded(row.Name, name, sizeof row.Name);
  Copy_Text_Bounded(row.Kind_Unit, unit, sizeof row.Kind_Unit);
  row.Width = 6;
  row.Decimals = decimals;
  row.Data = data;
  row.Factor = factor;
  return row;
}

TEST_F(TransposedTableTest, QuantitiesAsRowsWithTabsAndSeparators) {
  const Transposed_Row rows[] = {Value_Row("M", "kNm", 2, Moments, 1.0),
                                 Value_Row("V", "kN", 1, Shears, 2.0)};
  // Widths in whole units of the list font, at least one per character:
  // the widest name "M" 2 (N, 1.36 units), the widest unit "kNm" 4 (U,
  // 3.62) and the widest cell " -12.25" 7 (C, seven characters): tabs at
  // N + 1, N + U + 3 and C + 1 further; the cells are formatted 7 wide.
  Print_Transposed_Table(stream, 2, 2, rows);
  EXPECT_EQ(Bytes(), "#YPOS\n1 0.1\n"
                     "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
                     " 3.000000 9.000000 17.000000\n"
                     " ╬bM╬r   kNm╬r     1.50  -12.25 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                     " ╬bV╬r   kN╬r       6.0     8.0\n"
                     "#END_OF_TEXT\n"
                     "#YPOS\n1 -0.4\n");
}

TEST_F(TransposedTableTest, WideLettersWidenTheirColumn) {
  // "WWWW" is wider than its four characters: the name column follows
  // its width in the list font.
  ASSERT_NEAR(MT_String_Length("WWWW"), 6.2, 0.1);
  const Transposed_Row row = Value_Row("WWWW", "m", 0, Shears, 1.0);
  Print_Transposed_Table(stream, 1, 1, &row);
  // N 7, U 2 ("m" 1.53 units), C 7 (" " and "     3" formatted 6 wide).
  EXPECT_EQ(Bytes(), "#YPOS\n1 0.1\n"
                     "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 2\n"
                     " 8.000000 12.000000\n"
                     " ╬bWWWW╬r     m╬r        3\n"
                     "#END_OF_TEXT\n"
                     "#YPOS\n1 -0.4\n");
}

TEST_F(TransposedTableTest, BarLayoutRowsAreUnderlinedWithoutUnit) {
  static const int bars[][3] = {{4, 1, 3}, {0, 1, 0}};
  Transposed_Row rows[] = {Value_Row("Bewehrung", "GEW", 0, bars, 1.0),
                           Value_Row("M", "kNm", 2, Moments, 1.0)};
  rows[0].Width = 2;
  Print_Transposed_Table(stream, 2, 2, rows);
  const std::string bytes = Bytes();
  // 4 bars of the fourth diameter, 12 mm; no bars give an empty text.
  EXPECT_TRUE(Contains(bytes, "\n ╬u╬bBewehrung╬r╬u      ")) << Show_Bytes(bytes);
  EXPECT_TRUE(Contains(bytes, " ╬b╬u4 \x8C 12╬r")) << Show_Bytes(bytes);
  EXPECT_FALSE(Contains(bytes, "GEW")) << Show_Bytes(bytes);
  EXPECT_TRUE(Contains(bytes, "\n ╬bM╬r          kNm╬r ")) << Show_Bytes(bytes);
}

TEST_F(TransposedTableTest, OneQuantityHasNoSeparator) {
  const Transposed_Row row = Value_Row("M", "kNm", 2, Moments, 1.0);
  Print_Transposed_Table(stream, 1, 2, &row);
  EXPECT_EQ(Bytes(), "#YPOS\n1 0.1\n"
                     "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
                     " 3.000000 9.000000 17.000000\n"
                     " ╬bM╬r   kNm╬r     1.50  -12.25\n"
                     "#END_OF_TEXT\n"
                     "#YPOS\n1 -0.4\n");
}

TEST_F(TransposedTableTest, NothingWithoutDocumentQuantitiesOrValues) {
  const Transposed_Row row = Value_Row("M", "kNm", 2, Moments, 1.0);
  Print_Transposed_Table(nullptr, 1, 2, &row);
  Print_Transposed_Table(stream, 0, 2, &row);
  Print_Transposed_Table(stream, 1, 0, &row);
  EXPECT_EQ(Bytes(), "");
}

} // namespace

namespace {

const char *Golden_Case_Name(int index) {
  static const char *const names[] = {"G", "Q1", "Q2", "W"};
  return names[index];
}

TEST(FactorTableGolden, FactorAndTransposedTablesOnOnePage) {
  const std::string list = Sketch_List("╬HLastfallkombinationen╬r", [](FILE *s) {
    End_OLI_Text(s);
    Factor_Table table;
    Init_Factor_Table(4, 4, &table);
    table.Hide_Situations = 1;
    table.Case_Name = Golden_Case_Name;
    const double a[4][4] = {
        {1.35, 1.5, 0.0, 0.0}, {1.35, 1.5, 1.5, 0.0}, {1.0, 1.0, 1.0, 1.0}, {1.35, 1.5, 1.5, 1.5}};
    const double b[4][4] = {
        {1.0, 1.0, 1.0, 1.0}, {1.0, 1.0, 0.7, 1.0}, {1.0, 0.5, 0.5, 1.0}, {1.0, 0.7, 0.7, 0.6}};
    for (int i = 0; i < 4; ++i) {
      for (int k = 0; k < 4; ++k) {
        table.Combinations[i].Factors_A[k] = a[i][k];
        table.Combinations[i].Factors_B[k] = b[i][k];
      }
    }
    Print_Factor_Table(s, &table);
    Free_Factor_Table(&table);

    static const double moments[] = {12.5, -40.25, 3.0, 0.0, 88.75};
    static const double shears[] = {4.0, 7.5, -2.25, 10.0, 1.0};
    static const double normals[] = {-120.0, -95.5, 0.0, 15.0, -3.5};
    const Transposed_Row rows[3] = {Value_Row("My,Ed", "kNm", 2, moments, 1.0),
                                    Value_Row("Vz,Ed", "kN", 1, shears, 1.0),
                                    Value_Row("Nx,Ed", "kN", 1, normals, 1.0)};
    Print_Transposed_Table(s, 3, 5, rows);
  });
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/factor_tables_page_", 2), 1);
}

} // namespace
