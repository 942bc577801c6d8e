// The EN 1993 tables of the output list: the joint and crane-runway tables
// and the driver that writes all five parts under one head block.
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/nad/nad_table_fixture.h"

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_ec3.h"
#include "nad/nad_sets.h"
#include "nad/nad_tables.h"

namespace {

class NadEC3TablesTest : public NAD_Table_Test {
protected:
  void SetUp() override {
    NAD_Table_Test::SetUp();
    Init_NAD_EC3_Standard(Get_NAD_EC3_Record());
  }
  // Program 200 with the EN 1993 rule string, every other Eurocode 0.
  void Install_Rules(const std::string &ec3_rules) {
    Install_Definition(200, "#NADS -1\n0 0 0 " + ec3_rules + " 0 0 0 0 0 0\n");
  }
};

const char TABLE_BODY[] = "#YPOS\n1 -0.5\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                          " Kapitel      Wert                          Bedeutung\n";

// The recommended values: γM3 1.25, γM3,ser 1.1, γM4 1.0, γM6,ser 1.0, γM7
// 1.1, γM5 1.0 (EN 1993-1-8 table 2.1), γM,ser 1.0 (EN 1993-6 7.5).
TEST_F(NadEC3TablesTest, JointAndCraneTablesOfTheStandardSet) {
  const std::string joints = Output(Write_EC3_Joints_NAD_Table);
  const std::string expected_joints =
      "#SHOWTABLE\n0 0 1\n EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland\n0 0 -1 -1\n"
      "#END_OF_TEXT\n" +
      std::string(TABLE_BODY) +
      " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"
      "              └╬\\M3╬r     = 1.25                Gleitfestigkeit (Kat.C, GZT)            \n"
      "              └╬\\M3,ser╬r = 1.10                Gleitfestigkeit (Kat.B, GZG)            \n"
      "              └╬\\M4╬r     = 1.00                Injektionsschrauben                     \n"
      "              └╬\\M6,ser╬r = 1.00                Bolzen (GZG)                            \n"
      "              └╬\\M7╬r     = 1.10                Vorspannung hochfester Schrauben        \n"
      "              └╬\\M5╬r     = 1.00                Hohlprofile in Fachwerken               \n"
      "#END_OF_TEXT\n";
  EXPECT_EQ(joints, expected_joints) << Show_Bytes(joints);
  EXPECT_FALSE(Has(joints, "Verankerung"));

  const std::string crane = Output(Write_EC3_Crane_NAD_Table);
  EXPECT_EQ(crane, "#SHOWTABLE\n0 0 1\n EN 1993-6 (EC 3, Kranbahnen), NA Deutschland\n"
                   "0 0 -1 -1\n#END_OF_TEXT\n" +
                       std::string(TABLE_BODY) +
                       " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert "
                       "(GZG)\n#END_OF_TEXT\n")
      << Show_Bytes(crane);

  // Edited values print, the newer edition renames the clause only.
  Get_NAD_EC3_Record()->ec3_8.gamma_M7 = 1.2;
  Get_NAD_EC3_Record()->ec3_8.gamma_M_ser = 1.05;
  Scoped_Env version("Zek_EC3_NAD_Version", "1");
  const std::string newer = Output(Write_EC3_Joints_NAD_Table);
  EXPECT_TRUE(Has(newer, std::string(TABLE_BODY) + " 4.3.2 " + std::string(37, ' ') +
                             "Teilsicherheitsbeiwerte für Anschlüsse\n"));
  EXPECT_TRUE(Has(newer, "└╬\\M7╬r     = 1.20 "));
  EXPECT_EQ(newer.size(), joints.size());
  EXPECT_TRUE(Has(Output(Write_EC3_Crane_NAD_Table), "= 1.05 "));
}

// Which tables a rule string lets through: the joints need positions 0 and
// 3 (not 2, which only the page asks for), the crane runways position 8.
TEST_F(NadEC3TablesTest, RuleGroupsChooseTheTables) {
  struct Case {
    const char *rules;
    bool joints, crane;
  } cases[] = {{"11111111111", true, true},  {"01111111111", false, true},
               {"11101111111", false, true}, {"11011111111", true, true},
               {"11111111011", true, false}, {"1001", true, false}};
  for (const Case &c : cases) {
    Install_Rules(c.rules);
    EXPECT_EQ(Output(Write_EC3_Joints_NAD_Table).empty(), !c.joints) << c.rules;
    EXPECT_EQ(Output(Write_EC3_Crane_NAD_Table).empty(), !c.crane) << c.rules;
  }
  Write_EC3_Joints_NAD_Table(nullptr);
  Write_EC3_Crane_NAD_Table(nullptr);
  Write_EC3_NAD_Tables(nullptr);
}

// The driver: margins, the head block with the set's name, then the five
// parts in the order 1-1 (with 1-2), 1-8, 1-5, 1-9, 6.
TEST_F(NadEC3TablesTest, DriverWritesTheHeadAndThePartsInOrder) {
  const std::string text = Output(Write_EC3_NAD_Tables);
  EXPECT_EQ(text.rfind("#MARGINS\n1 0 0\n#FLAGS\n0x380\n#RESERVE\n6\n#SHOWTABLE\n1 1 0\n"
                       " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
                       " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#YPOS\n1 -0.5\n",
                       0),
            0u)
      << Show_Bytes(text);
  size_t last = 0;
  for (const char *part : {" EN 1993-1-1 ", " EN 1993-1-2 ", " EN 1993-1-8 ", " EN 1993-1-5 ",
                           " EN 1993-1-9 ", " EN 1993-6 "}) {
    const size_t at = text.find(std::string("#SHOWTABLE\n0 0 1\n") + part);
    ASSERT_NE(at, std::string::npos) << part;
    EXPECT_GT(at, last) << part;
    last = at;
  }
  Expect_Golden(text, "nad/nad_ec3_tables_standard.txt");

  // A program with partial factors, joints and crane runways only.
  Install_Rules("10010000100");
  const std::string restricted = Output(Write_EC3_NAD_Tables);
  EXPECT_TRUE(Has(restricted, " EN 1993-1-8 "));
  EXPECT_TRUE(Has(restricted, " EN 1993-6 "));
  for (const char *gone : {" EN 1993-1-2 ", " EN 1993-1-5 ", " EN 1993-1-9 ", "Knicklinie"})
    EXPECT_FALSE(Has(restricted, gone)) << gone;
  Expect_Golden(restricted, "nad/nad_ec3_tables_restricted.txt");
}

} // namespace
