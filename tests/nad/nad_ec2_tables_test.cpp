// The EN 1992 national-annex output: head block, EN 1992-1-1, fire and
// bridge tables.
#include <initializer_list>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/nad/nad_table_fixture.h"

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_tables.h"
#include "nad/nad_sets.h"

namespace {

// No set files and no definitions unless a test installs one: the active set
// is "Deutschland" with the standard EN 1992 values.
class NadEC2TablesTest : public NAD_Table_Test {
protected:
  // The base SetUp runs first, then the record is filled with the standard values, so a test
  // starts from the same state whatever an earlier test wrote into it. The output functions take
  // no record argument: a change made through ec2 is how a test reaches the tables.
  void SetUp() override {
    NAD_Table_Test::SetUp();
    ec2 = Get_NAD_EC2_Record();
    Init_NAD_EC2_Standard(ec2);
  }
  // A definition of the current program whose Eurocode 2 rule string is
  // rules, scanned before the next output.
  void Install_EC2_Rules(int number, const std::string &rules) {
    // The rule string is the third field of the line after the header and is joined in with one
    // blank on either side. It must hold no blank itself, or the fields behind it would shift.
    Install_Definition(number, "#NADS -1\n0 0 " + rules + " 0 0 0 0 0 0 0\n");
  }

  // The rule string with exactly the given positions set.
  static std::string Rules(std::initializer_list<int> positions) {
    // One character per rule group, index equal to position. Rules({0, 2, 6}) begins "1010001" and
    // goes on with zeros. A position must be below EC2_RULE_GROUP_COUNT, since the index is not
    // checked; a repeated one changes nothing.
    std::string rules(EC2_RULE_GROUP_COUNT, '0');
    for (int k : positions) rules[k] = '1';
    return rules;
  }
  // The part of the output from the title line of a table on.
  static std::string From(const std::string &text, const char *title) {
    // The result runs to the end of the output, not to the next title, so text taken from the fire
    // title on also holds the bridge table. A missing title gives an empty string, in which an
    // absence check would pass by itself; a caller therefore needs a presence check too.
    const size_t at = text.find(title);
    return at == std::string::npos ? std::string() : text.substr(at);
  }

  // Null until SetUp has run. The fixture borrows the record and does not free it.
  NAD_EC2_Record *ec2 = nullptr;
};

// The titles include their leading blank and line end, so a match is the whole title line and not
// a mention of the standard elsewhere. This one also carries the name of the active set.
const char TITLE_1_1[] = " EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n";
const char TITLE_FIRE[] = " EN 1992-1-2 (EC 2, Brandfall)\n";
const char TITLE_BRIDGE[] = " EN 1992-2 (EC 2, Betonbrücken)\n";

// Without a definition every part applies: the head block, then the three
// tables with the recommended values of the standard set.
TEST_F(NadEC2TablesTest, StandardSetWritesHeadAndAllThreeTables) {
  const std::string text = Output(Write_EC2_NAD_Tables);
  // The exact start of the output up to the first title. A changed flag, reserve or blank in the
  // head block fails here before a row is looked at.
  const std::string head = "#FLAGS\n0x380\n#RESERVE\n6\n#SHOWTABLE\n1 1 0\n"
                           " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
                           " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#YPOS\n1 -0.5\n"
                           "#SHOWTABLE\n0 0 1\n";
  // rfind with position 0 can match only at index 0, so this is a test for "starts with". The
  // ASSERT prints the bytes on failure.
  ASSERT_EQ(text.rfind(head + TITLE_1_1, 0), 0u) << Show_Bytes(text);
  // Both positions are asserted before use, because substr throws when it is given npos as its
  // start.
  const size_t fire = text.find(TITLE_FIRE), bridge = text.find(TITLE_BRIDGE);
  ASSERT_NE(fire, std::string::npos);
  ASSERT_NE(bridge, std::string::npos);
  // The order also matters for the cut below: bridge - fire is unsigned and would wrap to a huge
  // length if the bridge table came first.
  EXPECT_LT(fire, bridge);
  // Further tables reserve space and set the margins around their title.
  EXPECT_TRUE(Contains(text, "#END_OF_TEXT\n#RESERVE\n4\n#SHOWTABLE\n0 0 1\n" +
                                 std::string(TITLE_FIRE) +
                                 "0 0 -1 -1\n#END_OF_TEXT\n#YPOS\n1 -0.5\n#MARGINS\n1 0 0\n"
                                 "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"));
  // The building value of 3.1.6(1)P is 1.00, while the bridge row 3.1.6(101)P further down has
  // 0.85, so a mix-up of the two fields shows.
  EXPECT_TRUE(Contains(text, " 3.1.6(1)P    Ó╬\\cc╬r = 1.00                    Abminderungsbeiwert "
                             "für die Betondruckfestigkeit\n"));
  // Cut at the next title, so that a row found here belongs to the fire table and not to the one
  // behind it.
  const std::string fire_table = text.substr(fire, bridge - fire);
  for (const char *row : {
           " 2.3(2)       └╬\\M,fi╬r = 1.00                  Materialsicherheitsbeiwert\n",
           " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse zur Beschreibung der "
           "Spannungs-Dehnungs-\n                                            beziehung bei "
           "erhöhten Temperaturen\n",
           " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             thermische Leitfähigkeit "
           "des Betons\n              s. Bemessungsoptionen ",
           " 6.1(5)       Klasse 1 (Tabelle 6.1N)       hochfester Beton",
           " 6.4.2.1(3)   k = 1.100                     hochfester Beton",
           " 6.4.2.2(2)   k╬\\m╬r = 0.950                    hochfester Beton",
       })
    EXPECT_TRUE(Contains(fire_table, row)) << row << "\n" << Show_Bytes(fire_table);
  const std::string bridge_table = text.substr(bridge);
  // The strings hold the column blanks and, in places, the line end and the row that follows, so
  // they check alignment and order as well as values. The last one ends in #END_OF_TEXT: 9.5.2(2)
  // closes the table.
  for (const char *row : {
           "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende",
           "              └╬\\c╬r = 1.20   └╬\\s╬r = 1.00         außergewöhnliche",
           " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
           "              P╬\\sup╬r = 1.05   P╬\\inf╬r = 0.95     Sofortiger oder ohne Verbund\n"
           "              P╬\\sup╬r = 1.10   P╬\\inf╬r = 0.90     Nachträglicher Verbund\n",
           " 3.1.6(101)P  Ó╬\\cc╬r = 0.85                    Abminderungsbeiwert",
           " 3.1.6(102)P  Ó╬\\ct╬r = 1.00                    Abminderungsbeiwert",
           " 6.2.2(101)   C╬\\Rd,c╬r =  0.18 / └╬\\c╬r            Beiwerte",
           " 6.2.3(2)     min cot ░ = 1.00              untere Grenze",
           "              max cot ░ = 2.50              obere Grenze",
           " 6.2.3(103)   Ó╬\\cw╬r = 1.00                    Beiwert",
           " 6.8.7(101)   k╬\\1╬r = 0.85                     Ermüdung",
           " 7.2(102)     k╬\\1╬r = 0.60                     Beiwert zur Ermittlung der zul. "
           "Betondruckspannung\n",
           " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n                     ‗ 0.002 "
           "A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n#END_OF_TEXT\n",
       })
    EXPECT_TRUE(Contains(bridge_table, row)) << row << "\n" << Show_Bytes(bridge_table);
  // The bridge table has no serviceability row of its own.
  EXPECT_FALSE(Contains(bridge_table, "2.4.2.4(2)"));
  Expect_Golden(text, "nad/nad_ec2_tables_standard.txt");
}

// A program without the building rules (position 30) but with parts of the
// fire and bridge rules: each table shows only its groups.
TEST_F(NadEC2TablesTest, RestrictedRuleStringChoosesRows) {
  Install_EC2_Rules(200, Rules({0, 2, 10, 17, 27, 29, 31}));
  const std::string text = Output(Write_EC2_NAD_Tables);
  // The building part includes the head block, so the clause numbers below must be missing there
  // too.
  const std::string building = text.substr(0, text.find(TITLE_FIRE));
  for (const char *gone : {"2.4.2.4", "3.1.6", "6.2.2(1)", "6.2.3", "6.8.7", "4.4.1.2", "5.5(4)"})
    EXPECT_FALSE(Contains(building, gone)) << gone;
  EXPECT_TRUE(Contains(building, " 6.2.2(6)     Ã╬\\V╬r = 0.600(1 - f╬\\ck╬r/250)"));
  EXPECT_TRUE(Contains(building, " 6.8.4(1)     └╬\\F,fat╬r = 1.00"));

  const std::string fire = From(text, TITLE_FIRE);
  EXPECT_FALSE(Contains(fire, "6.4.2.1"));
  EXPECT_TRUE(Contains(fire, " 6.4.2.2(2)   k╬\\m╬r = 0.950"));

  const std::string bridge = From(text, TITLE_BRIDGE);
  ASSERT_FALSE(bridge.empty()) << Show_Bytes(text);
  // The row of the first design situation is followed directly by 5.10.9(1)P, which shows that no
  // further situation was written between them.
  EXPECT_TRUE(Contains(bridge, "ständige und vorübergehende Bemessungssituation\n"
                               " 5.10.9(1)P "));
  EXPECT_FALSE(Contains(bridge, "Bemessungssituation für Ermüdung"));
  EXPECT_TRUE(Contains(bridge, "Nachträglicher Verbund"));
  EXPECT_TRUE(Contains(bridge, " 3.1.6(101)P"));
  EXPECT_FALSE(Contains(bridge, "(102)P"));
  EXPECT_TRUE(Contains(bridge, " 6.8.7(101)"));
  EXPECT_TRUE(Contains(bridge, " 7.2(3)       k╬\\5╬r = 0.65 "));
  EXPECT_FALSE(Contains(bridge, "9.5.2"));
  Expect_Golden(text, "nad/nad_ec2_tables_restricted.txt");
}

// Without positions 27 and 31 neither the driver nor the tables themselves
// write the fire or bridge table.
TEST_F(NadEC2TablesTest, FireAndBridgeTablesNeedTheirParts) {
  Install_EC2_Rules(200, Rules({0, 2, 6}));
  const std::string text = Output(Write_EC2_NAD_Tables);
  EXPECT_TRUE(Contains(text, TITLE_1_1));
  EXPECT_TRUE(Contains(text, " 4.4.1.2(5)"));
  // These search for the bare number of the standard, so a mention anywhere in the output fails,
  // not just a title line.
  EXPECT_FALSE(Contains(text, "EN 1992-1-2"));
  EXPECT_FALSE(Contains(text, "EN 1992-2"));
  // Called directly, past the driver, the two writers return nothing at all, not even a title or a
  // #RESERVE block. They test their position themselves.
  EXPECT_EQ(Output(Write_EC2_Fire_NAD_Table), "");
  EXPECT_EQ(Output(Write_EC2_Bridge_NAD_Table), "");
}

// Rows that follow the record's switches.
TEST_F(NadEC2TablesTest, RowsFollowTheRecordSwitches) {
  // One switch setting with the text it must produce. The edit is a plain function pointer, so its
  // lambdas cannot capture anything.
  struct Case {
    const char *name;
    void (*edit)(NAD_EC2_Record *);
    const char *table; // title the row must follow
    const char *row;
    // Searched from the title to the end of the output, so for a fire case the text must be
    // missing from the bridge table as well.
    const char *absent; // or null
  };
  const Case cases[] = {
      {"steel class X", [](NAD_EC2_Record *r) { r->fire_steel_class = 1; }, TITLE_FIRE,
       " 3.2.3(5)     Klasse X (Tabelle 3.2b)       Betonstahl-Klasse", nullptr},
      {"conductivity by factor",
       [](NAD_EC2_Record *r) {
         // A factor of 0.25 is printed as 0.250 in front of the difference of the two limits. The
         // reference to the Bemessungsoptionen, which the standard choice 1 prints, has to
         // disappear.
         r->lambda_c_choice = 2;
         r->lambda_c_factor = 0.25;
       },
       TITLE_FIRE,
       " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + 0.250 (┼╬\\co╬r-┼╬\\cu╬r)    thermische Leitfähigkeit "
       "des Betons\n                                            ┼╬\\co╬r oberer Grenzwert, "
       "┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n",
       "Bemessungsoptionen"},
      {"concrete class 3", [](NAD_EC2_Record *r) { r->hsc_class = 3; }, TITLE_FIRE,
       " 6.1(5)       Klasse 3 (Tabelle 6.1N) ", nullptr},
      {"bridge v_min constant",
       [](NAD_EC2_Record *r) {
         // The constant comes with three decimals, 0.035; the four-decimal form 0.0350 must not
         // appear. The expected text starts with the end of the line above, which fixes the place
         // of the row.
         r->br_form_v_min = 1;
         r->br_v_min_coeff = 0.035;
       },
       TITLE_BRIDGE, "Querkraftwiderstandes\n              Ã╬\\min╬r = 0.035                  \n",
       "0.0350"},
      {"bridge nu1 constant",
       [](NAD_EC2_Record *r) {
         r->br_form_nu1 = 1;
         r->br_nu1 = 0.55;
       },
       TITLE_BRIDGE,
       "              Ã╬\\1╬r = 0.550                    Beiwert zur Ermittlung der maximalen "
       "Querkrafttragfähigkeit\n",
       nullptr},
      {"bridge column reinforcement constant without bound",
       [](NAD_EC2_Record *r) {
         // The standard set prints 0.002 A_c behind a ‗ on a second line. With form 1 and a ratio
         // of 0.0001 the row is the bare constant 0.25 and the ‗ is gone.
         r->br_form_As_min_columns = 1;
         r->br_As_min_columns = 0.25;
         r->br_rho_min_columns = 0.0001;
       },
       TITLE_BRIDGE,
       " 9.5.2(2)     A╬\\s,min╬r = 0.25                 Mindestbewehrung für Stützen [cm²]\n",
       "‗"},
      {"bridge factors apart from the building ones",
       [](NAD_EC2_Record *r) {
         // Different values in the two fields show which one is read: 1.35 must appear and the
         // building's 1.45 must not.
         r->br_gamma_c[0] = 1.35;
         r->gamma_c[0] = 1.45;
       },
       TITLE_BRIDGE,
       "              └╬\\c╬r = 1.35   └╬\\s╬r = 1.15         ständige und vorübergehende", "1.45"},
  };
  for (const Case &c : cases) {
    // Reset before the edit, or the settings of earlier cases would add up and a row could pass
    // because of another case.
    Init_NAD_EC2_Standard(ec2);
    c.edit(ec2);
    const std::string table = From(Output(Write_EC2_NAD_Tables), c.table);
    EXPECT_TRUE(Contains(table, c.row)) << c.name << "\n" << Show_Bytes(table);
    if (c.absent) {
      EXPECT_FALSE(Contains(table, c.absent)) << c.name;
    }
  }
}

} // namespace
