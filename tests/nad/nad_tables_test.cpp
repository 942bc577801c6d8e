// Tables of the EN 1993 and EN 1992-1-1 national-annex parameters in the
// output list.
#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"
#include "nad/nad_tables.h"
#include "tests/nad/nad_table_fixture.h"

namespace {

// No set files and no definitions unless a test installs one: the active set
// is "Deutschland" with whatever record the test puts into it.
class NadTablesTest : public NAD_Table_Test {
protected:
  // The base class resets the module first, and only then is the record fetched and filled with
  // the standard values. The pointer leads to the module's own record, so what a test writes
  // through it shows up in the next table without a further call.
  void SetUp() override {
    NAD_Table_Test::SetUp();
    record = Get_NAD_EC3_Record();
    Init_NAD_EC3_Standard(record);
  }

  // Values of the German annex.
  void Fill_German_Values() {
    // Only the fields named here are overwritten; the others keep the standard values from SetUp,
    // which therefore still appear in the German tables.
    record->variant = 1;
    record->ec3_1.gamma_M0 = 1.00;
    record->ec3_1.gamma_M1 = 1.10;
    record->ec3_1.gamma_M2 = 1.25;
    record->ec3_8.gamma_M3 = 1.25;
    record->ec3_8.gamma_M3_ser = 1.10;
    record->ec3_8.gamma_M4 = 1.00;
    record->ec3_8.gamma_M5 = 1.00;
    record->ec3_8.gamma_M6_ser = 1.00;
    record->ec3_8.gamma_M7 = 1.10;
  }
  std::string Table_1() { return Output(Print_NAD_EC3_1_Table); }
  std::string Table_1_5() { return Output(Print_NAD_EC3_1_5_Table); }

  // Owned by the module, not by the test, and fetched anew in each SetUp.
  NAD_EC3_Record *record = nullptr;
};

// The expected title block. The set name in it is "Deutschland" because the tests activate no
// other set.
const char HEAD_1_1[] = "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n"
                        "0 0 -1 -1\n#END_OF_TEXT\n";
// The start of the table body with its column headings. The fatigue and EN 1992-1-1 tables use the
// same text, there behind a #YPOS block.
const char BODY_START[] = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                          " Kapitel      Wert                          Bedeutung\n";

TEST_F(NadTablesTest, StandardValuesOlderEdition) {
  std::string text = Table_1();
  // Searching backwards from position 0 can match only at the start of the text, so the result is
  // 0 if the text begins with the title block and npos otherwise.
  EXPECT_EQ(text.rfind(HEAD_1_1, 0), 0u) << Show_Bytes(text);
  EXPECT_TRUE(Has(text, BODY_START + std::string(" 5.3.2(3)b)   elastisch")));
  // The first and last curves of the bow imperfections, then the factors.
  EXPECT_TRUE(Has(text, "e\xCE\\0\xCEr/L = 1/350  e\xCE\\0\xCEr/L = 1/300    Knicklinie a0"));
  EXPECT_TRUE(Has(text, "e\xCE\\0\xCEr/L = 1/150  e\xCE\\0\xCEr/L = 1/100    Knicklinie d "));
  EXPECT_TRUE(Has(text, "              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen"));
  EXPECT_TRUE(Has(text, "Beiwert k\xCE\\c\xCEr aus Tabelle 6.6"));
  EXPECT_TRUE(Has(text, "#END_OF_TEXT\n#SHOWTABLE\n0 0 1\n EN 1993-1-2 (EC 3, Brandfall), "
                        "NA Deutschland\n"));
  Expect_Golden(text, "nad_ec3_1_standard.txt");
}

TEST_F(NadTablesTest, GermanValuesOlderEdition) {
  Fill_German_Values();
  std::string text = Table_1();
  EXPECT_TRUE(Has(text, "              \xC0\xCE\\M1\xCEr     = 1.10                "
                        "Stabilitätsversagen"));
  Expect_Golden(text, "nad_ec3_1_germany.txt");
}

TEST_F(NadTablesTest, GermanValuesNewerEdition) {
  Fill_German_Values();
  // The tables pick their clause numbers by this variable. It is set only for this test's scope,
  // on top of the fixture's entry that leaves it without a value.
  Scoped_Env version("Zek_EC3_NAD_Version", "1");
  std::string text = Table_1();
  EXPECT_TRUE(Has(text, " 7.3.3        elastisch"));
  EXPECT_TRUE(Has(text, " 8.1(1)                                     Teilsicherheitsbeiwerte"));
  EXPECT_TRUE(Has(text, " 8.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.40 "));
  // 6.3.2 is a clause number of the older edition, so none of its rows may remain beside the
  // renumbered ones.
  EXPECT_FALSE(Has(text, "6.3.2"));
  Expect_Golden(text, "nad_ec3_1_germany_new.txt");
}

TEST_F(NadTablesTest, LateralTorsionalBucklingVariants) {
  struct Case {
    int f_modifies, f_given, kc_from_table;
    const char *line;
  };
  // The first two rows differ only in f_modifies and get "ansetzen" or "nicht ansetzen". The third
  // prints the given factor with two decimals as 0.95, the fourth the given k_c with three as
  // 0.860.
  const Case cases[] = {
      {1, 0, 1, "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"},
      {0, 0, 1, "              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n"},
      {0, 1, 1, " 6.3.2.3(2)   Faktor f = 0.95               Berechnung des Abminderungsfaktors"},
      {0, 0, 0,
       " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr = 0.860            Berechnung des "
       "Abminderungsfaktor \xBC"},
  };
  for (const Case &c : cases) {
    // All five fields are written in each round, so nothing is left over from the row before. Both
    // numbers are always present, but a number is printed only where its flag selects it.
    record->ec3_1.f_modifies_chi_LT = c.f_modifies;
    record->ec3_1.f_given = c.f_given;
    record->ec3_1.f_value = 0.95;
    record->ec3_1.kc_from_table = c.kc_from_table;
    record->ec3_1.kc_value = 0.86;
    std::string text = Table_1();
    EXPECT_TRUE(Has(text, c.line)) << c.line << "\n" << Show_Bytes(text);
  }
}

TEST_F(NadTablesTest, CountDefinitionOfProgram151) {
  // The definition goes into prog/APP0151.DEF, as the number is padded to four digits. "#NADS 1"
  // carries no rule strings, so the rows that remain depend on the program number.
  Install_Definition(151, "#NADS 1\n");
  std::string text = Table_1();
  EXPECT_FALSE(Has(text, "Knicklinie"));
  EXPECT_TRUE(Has(text, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte"));
  EXPECT_TRUE(Has(text, "außergewöhnliche Situation"));
  EXPECT_TRUE(Has(text, "\xC0\xCE\\M2\xCEr"));
  EXPECT_FALSE(Has(text, "bzw. Beanspruchbarkeit"));
  EXPECT_TRUE(Has(text, "Biegedrillknicken"));
  EXPECT_FALSE(Has(text, "EN 1993-1-2"));
  Expect_Golden(text, "nad_ec3_1_program151.txt");
}

TEST_F(NadTablesTest, NoPartialFactorRowsWithoutGroup0) {
  // The entries after -1 are counted from 0 by Eurocode, so the fourth one belongs to Eurocode 3.
  // Its string 01001000001 sets positions 1, 4 and 10; the 0 at position 0 removes the partial
  // factors.
  Install_Definition(200, "#NADS -1\n0 0 0 01001000001 0 0 0 0 0 0\n");
  std::string text = Table_1();
  EXPECT_FALSE(Has(text, "\xC0\xCE\\M"));
  EXPECT_FALSE(Has(text, "Situation"));
  EXPECT_TRUE(Has(text, "Knicklinie a0"));
  // "#END_OF_TEXT" and its line end are 13 characters, so the table is still closed properly when
  // rows are left out. A text shorter than that would make substr throw and fail the test.
  EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(NadTablesTest, PlateBucklingTable) {
  const char head[] = "#SHOWTABLE\n0 0 1\n EN 1993-1-5 (EC 3, Plattenbeulen), NA Deutschland\n"
                      "0 0 -1 -1\n#END_OF_TEXT\n";
  std::string older = Table_1_5();
  EXPECT_EQ(older.rfind(head, 0), 0u) << Show_Bytes(older);
  EXPECT_TRUE(Has(older, " 3.1(1)       Anmerkung 3 "));
  EXPECT_TRUE(Has(older, " 5.1(2)       \xC1 = 1.20  "));
  Expect_Golden(older, "nad_ec3_1_5_standard.txt");

  // The variable is read for each table, so one test can print both editions. The shear lag note
  // moves from 3.1(1) to 5.1(1) and the factor 1.20 from 5.1(2) to 7.1(2).
  Scoped_Env version("Zek_EC3_NAD_Version", "1");
  // The standard value gave "Anmerkung 3" above; changing it to 2 shows that the number comes from
  // the record and not from a fixed text.
  record->ec3_8.shear_lag_note = 2;
  std::string newer = Table_1_5();
  EXPECT_TRUE(Has(newer, " 5.1(1)       Anmerkung 2 "));
  EXPECT_TRUE(Has(newer, " 7.1(2)       \xC1 = 1.20  "));

  Install_Definition(153, "#NADS 1\n");
  // For this program the table is left out as a whole, title block included, instead of printing a
  // heading without rows.
  EXPECT_EQ(Table_1_5(), "");
}

TEST_F(NadTablesTest, FatigueTable) {
  FILE *stream = tmpfile();
  Write_EC3_Fatigue_NAD_Table(stream);
  std::string text = Stream_Bytes(stream);
  fclose(stream);
  // The recommended factors: damage tolerant 1.00 / 1.15, safe life 1.15 / 1.35.
  const std::string expected =
      "#SHOWTABLE\n0 0 1\n " + std::string(Get_Standard_Designation(26, 0, 0)) +
      ", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#YPOS\n1 -0.5\n" + BODY_START +
      " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81"
      "dung\n"
      "              niedrig        hoch           \n"
      "              \xC0\xCE\\Mf\xCEr = 1.00     \xC0\xCE\\Mf\xCEr = 1.15     Schadenstoleranz\n"
      "              \xC0\xCE\\Mf\xCEr = 1.15     \xC0\xCE\\Mf\xCEr = 1.35     Versagen ohne "
      "Vorank\x81ndigung\n#END_OF_TEXT\n";
  EXPECT_EQ(text, expected) << Show_Bytes(text);
  // The expected text takes the name from Get_Standard_Designation itself, so a wrong name would
  // be the same on both sides. This check ties it to a literal.
  EXPECT_NE(text.find(" EN 1993-1-9"), std::string::npos);

  // A program whose rule string leaves out the fatigue group gets nothing.
  Install_Definition(200, "#NADS -1\n0 0 0 11111110111 0 0 0 0 0 0\n");
  // The rule string 11111110111 has its only 0 at position 7, the fatigue group, while the other
  // ten groups stay on.
  stream = tmpfile();
  Write_EC3_Fatigue_NAD_Table(stream);
  EXPECT_EQ(Stream_Bytes(stream), "");
  // A null stream has to be accepted; there is nothing to compare, and the check is that the call
  // returns.
  Write_EC3_Fatigue_NAD_Table(nullptr);
  fclose(stream);
}

// The edition and the rule groups are chosen before the document is looked at, so both globals are
// set although nothing is printed. Without a definition every group is on.
TEST_F(NadTablesTest, MissingDocumentStillSelectsGroups) {
  Scoped_Env version("Zek_EC3_NAD_Version", "1");
  Print_NAD_EC3_1_Table(nullptr);
  EXPECT_EQ(EC3_New_Edition_Clauses, 1);
  for (int k = 0; k < EC3_RULE_GROUP_COUNT; k++) EXPECT_EQ(EC3_Rule_Groups[k], 1) << k;
  Print_NAD_EC3_1_5_Table(nullptr);
}

// ---- EN 1992-1-1 ----------------------------------------------------------

class NadEC2TableTest : public NadTablesTest {
protected:
  // The EC 2 record is fetched after the base SetUp, because that is where the module is reset.
  void SetUp() override {
    NadTablesTest::SetUp();
    ec2 = Get_NAD_EC2_Record();
    Init_NAD_EC2_Standard(ec2);
  }
  std::string Table() { return Output(Write_EC2_NAD_Table); }
  // The rule string of Eurocode 2 for program 200, every other Eurocode 0.
  void Install_EC2_Rules(int number, const std::string &rules) {
    // Two zeros stand before the rules, for Eurocodes 0 and 1, so the string lands at entry 2.
    // Seven zeros follow for Eurocodes 3 to 9.
    Install_Definition(number, "#NADS -1\n0 0 " + rules + " 0 0 0 0 0 0 0\n");
  }
  NAD_EC2_Record *ec2 = nullptr;
};

const char HEAD_EC2[] = "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n"
                        "0 0 -1 -1\n#END_OF_TEXT\n#YPOS\n1 -0.5\n";

// Without a definition every rule group applies: the recommended values of
// EN 1992-1-1 in every row.
TEST_F(NadEC2TableTest, RecommendedValuesInEveryRow) {
  const std::string text = Table();
  EXPECT_EQ(text.rfind(HEAD_EC2 + std::string(BODY_START), 0), 0u) << Show_Bytes(text);
  // Each row is searched on its own, so this list does not check their order; the golden file at
  // the end does.
  const char *const rows[] = {
      "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende "
      "Bemessungssituation\n",
      "              └╬\\c╬r = 1.20   └╬\\s╬r = 1.00         außergewöhnliche "
      "Bemessungssituation\n",
      " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der "
      "Gebrauchstauglichkeit\n",
      " 3.1.6(1)P    Ó╬\\cc╬r = 1.00                    Abminderungsbeiwert für die "
      "Betondruckfestigkeit\n",
      " 3.1.6(2)P    Ó╬\\ct╬r = 1.00                    Abminderungsbeiwert für die "
      "Betonzugfestigkeit\n",
      "                XC1      1.50      0.00     \n",
      " 5.2(6)       ░╬\\0╬r = 1/200                    Imperfektion",
      " 6.2.2(1)     C╬\\Rd,c╬r =  0.18 / └╬\\c╬r            Beiwerte",
      " 6.2.3(2)     min cot ░ = 1.00              untere Grenze",
      "              max cot ░ = 2.50              obere Grenze",
      " 6.2.5(1)     c = 0.50, ã = 0.90, Ã = 0.60  Fugen: Rauhigkeitsbeiwerte für verzahnte "
      "Fugen\n",
      "              c = 0.05, ã = 0.50, Ã = 0.60         sehr glatte Fugen\n",
      " 9.2.1.2(1)   ╗╬\\1╬r = 0.15                     Mindeststützmomente",
      " 9.2.1.4(1)   ╗╬\\2╬r = 0.25                     Verankerung",
      // The recommended forms: k2 and 9.5.2(2) by formula, the latter with
      // its lower bound 0.002 A_c.
      "              k╬\\2╬r = 1.25 (0.6+0.0014/¥╬\\cu2╬r)               "
      "Umlagerungsverhältnisses\n",
      " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n                     ‗ 0.002 "
      "A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n",
      " 12.6.3(2)    k╬\\p╬r = 1.50                     unbew.Beton",
  };
  for (const char *row : rows) EXPECT_TRUE(Has(text, row)) << row << "\n" << Show_Bytes(text);
  EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");
  Expect_Golden(text, "nad_ec2_1_1_standard.txt");
}

TEST_F(NadEC2TableTest, ConstantsAndGermanAnnexRows) {
  // Form 1 prints the plain constant where the recommended form prints a formula: k2 becomes 1.25
  // without the strain term, and 9.5.2(2) becomes 0.10 without N_Ed/f_yd.
  ec2->form_k2 = 1;
  ec2->form_v_min = 1;
  ec2->v_min_coeff = 0.035;
  ec2->form_As_min_columns = 1;
  ec2->rho_min_columns = 0.0001; // no lower bound printed
  std::string text = Table();
  EXPECT_TRUE(Has(text, "              k╬\\2╬r = 1.25                                 "
                        "Umlagerungsverhältnisses\n"));
  EXPECT_TRUE(Has(text, "              Ã╬\\min╬r = 0.035                  \n"));
  EXPECT_TRUE(Has(text, " 9.5.2(2)     A╬\\s,min╬r = 0.10                 Mindestbewehrung"));
  // With three decimals 0.0001 would appear as 0.000, a bound that says nothing, so the line with
  // the lower bound has to be missing altogether.
  EXPECT_FALSE(Has(text, "‗ 0.000"));

  // The German annex fixes the formulas of 5.8.3.1, 9.2.1.1, 9.2.2, 9.6.2
  // and the value of 12.6.3.
  ec2->variant = 1;
  // Form 2 together with variant 1 replaces the formula by a reference to the annex. The row of
  // 12.6.3 has no form set here and changes with the variant alone.
  ec2->form_lambda_lim = 2;
  ec2->form_As_min_beams = 2;
  ec2->form_rho_w_min = 2;
  ec2->form_As_vmin_walls = 2;
  text = Table();
  for (const char *row : {" 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE", " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE",
                          " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE",
                          " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE", " 12.6.3(2)    k╬\\p╬r s. NA-DE"})
    EXPECT_TRUE(Has(text, row)) << row;
  // The reference stands in place of the number; the two must not appear together.
  EXPECT_FALSE(Has(text, "k╬\\p╬r = "));
}

// A bridges-only program (count definition 114) applies no building rules:
// the rows gated by them go, the title block and head stay.
TEST_F(NadEC2TableTest, BridgeProgramLeavesOutBuildingRows) {
  Install_Definition(114, "#NADS 1\n");
  const std::string text = Table();
  // The groups are globals that still hold the selection made for the table just printed, so they
  // can be checked afterwards.
  EXPECT_EQ(EC2_Rule_Groups[EC2_GROUP_BUILDINGS], 0);
  EXPECT_EQ(EC2_Rule_Groups[EC2_GROUP_BRIDGES], 1);
  EXPECT_EQ(text.rfind(HEAD_EC2 + std::string(BODY_START), 0), 0u) << Show_Bytes(text);
  // Most entries are bare clause numbers and so exclude all their paragraphs. 6.2.2(1) needs its
  // paragraph because 6.2.2(6) is expected to stay.
  for (const char *gone : {"2.4.2.4", "3.1.6", "6.2.2(1)", "6.2.3", "6.8.7", "9.5.2"})
    EXPECT_FALSE(Has(text, gone)) << gone;
  for (const char *kept :
       {" 6.2.2(6)", " 6.3.2(4)", " 6.8.4(1)", " 7.3.4(3)", " 9.2.1.1(1)", " 9.2.2(5)"})
    EXPECT_TRUE(Has(text, kept)) << kept;
  EXPECT_FALSE(Has(text, "4.4.1.2")); // group 6 is not one of program 114's
}

TEST_F(NadEC2TableTest, RuleGroupsByDefinition) {
  struct Case {
    int number;
    const char *definition; // null: count definition
    std::vector<int> set;
  };
  // One character for each position from 0 to 32. Setting only position 6 leaves 30 and 31 at 0,
  // which is the case where the selection has to add one of them itself.
  const std::string none(33, '0');
  std::string only_cover = none;
  only_cover[6] = '1';
  // The same string gives {6, 30} for program 200 but {6, 31} for program 114, so the added group
  // depends on the program number. Program 999 has no list of its own and keeps just 0, 2 and 30.
  // The c_str pointers stay valid because only_cover is not changed after this.
  const Case cases[] = {
      // Count definitions: 0, 2 and 30 and the program's list.
      {999, nullptr, {0, 2, 30}},
      {58, nullptr, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
      {115, nullptr, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
      // A rule string without 30 and 31 gets the building rules, or for the
      // bridge programs the bridge part.
      {200, only_cover.c_str(), {6, 30}},
      {114, only_cover.c_str(), {6, 31}},
  };
  for (const Case &c : cases) {
    if (c.definition)
      Install_EC2_Rules(c.number, c.definition);
    else
      Install_Definition(c.number, "#NADS 1\n");
    {
      // Install_NAD_Definition sets the program number only while it scans, so it is set again
      // here for the selection.
      Scoped_Env app("ZEK_APPLICATION_NUMBER", std::to_string(c.number).c_str());
      Select_EC2_Rule_Groups();
    }
    // Every position is compared, so a group that is on without being listed fails as well as one
    // that is missing.
    for (int k = 0; k < EC2_RULE_GROUP_COUNT; k++) {
      const bool expected = std::find(c.set.begin(), c.set.end(), k) != c.set.end();
      EXPECT_EQ(EC2_Rule_Groups[k], expected ? 1 : 0) << c.number << " position " << k;
    }
  }
}

TEST_F(NadEC2TableTest, NothingWithoutDocument) {
  // The test passes if the call returns; no output exists to compare.
  Write_EC2_NAD_Table(nullptr);
  SUCCEED();
}

} // namespace
