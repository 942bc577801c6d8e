// Application definition files of the environment's programs and the EN 1993
// rule groups chosen from them.
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_app.h"

namespace {

// « and » of the definition files (code page 850).
const std::string OPEN = "\xAE";
const std::string CLOSE = "\xAF";

// An EXEC folder of program folders with definition files; the module's
// state is forgotten before and after every test.
class NadAppTest : public ::testing::Test {
protected:
  void SetUp() override { Reset_Application_Definitions(); }
  void TearDown() override { Reset_Application_Definitions(); }

  // The result of mkdir is ignored, so several files can go into one folder. A failed ASSERT_TRUE
  // leaves this helper but not the calling test, which goes on with the file missing.
  void Add_File(const std::string &folder, const std::string &file, const std::string &text) {
    mkdir(exec.file(folder).c_str(), 0755);
    ASSERT_TRUE(Write_File_Bytes(exec.file(folder) + "/" + file, text));
  }
  // One definition of the given program; scans with that program current.
  void Scan_As(int number, const std::string &text) {
    char file[32];
    // Pads the number to four digits, so 34 gives APP0034.DEF.
    snprintf(file, sizeof file, "APP%04d.DEF", number);
    Add_File("prog", file, text);
    // The program number is set for the scan alone and is gone when this helper returns. The rule
    // queries that the tests make afterwards depend on what the scan has kept.
    Scoped_Env app("ZEK_APPLICATION_NUMBER", std::to_string(number).c_str());
    Scan_Application_Definitions();
  }
  // Looks an entry up by its number, so the tests do not depend on the order in which the folders
  // are read. Gives nullptr when the scan kept no such entry.
  const Application_Definition *Entry(int number) {
    for (int i = 0; i < Application_Definition_Count; i++)
      if (Application_Definitions[i].application_number == number)
        return &Application_Definitions[i];
    return nullptr;
  }

  // Must stay above exec_env: members are initialised in the order of declaration, and exec_env
  // takes its value from this folder's path.
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  // Unset, so that a value in the caller's environment cannot change what Select_EC3_Rule_Groups
  // returns or which edition it chooses.
  Scoped_Env version_env{"Zek_EC3_NAD_Version", nullptr};
};

TEST_F(NadAppTest, ScanReadsEntriesAndIgnoresFilesWithoutRules) {
  // After "#NADS -1" come ten words, one for each Eurocode from 0 to 9. Here word 1 is "1", word 3
  // is "11011" and word 9 is "10"; the "x" at word 2 is dropped like a "0".
  Add_File("stahl", "APP0151.DEF",
           "#NAME\n" + OPEN + "Stahlanschluss" + CLOSE + "\n#SERVICE\n" + OPEN + "Nachweis" +
               CLOSE + "\n#NADS -1\n 0 1 x 11011 0 0 0 0 0 10\n");
  // Keys in any order; "#GROUP" replaces the service; no name: the folder.
  Add_File("Rahmen", "APP0034.DEF",
           "#SERVICE\n" + OPEN + "Dienst" + CLOSE + "\n#GROUP 7 rest\n" + OPEN + "Gruppe" + CLOSE +
               "\n#NADS 2\n");
  Add_File("other", "APP0000.DEF", "#NADS 1\n");                           // number 0
  Add_File("other", "APPXY12.DEF", "#NADS 1\n");                           // no number
  Add_File("other", "APP0077.DEF", "#NADS 0\n");                           // count 0
  Add_File("other", "APP0078.DEF", "#NAME\n" + OPEN + "X" + CLOSE + "\n"); // no #NADS
  Add_File("other", "README.TXT", "#NADS 1\n");
  Scoped_Env app("ZEK_APPLICATION_NUMBER", "151");
  Scan_Application_Definitions();

  // Seven files were written; two of them have both a usable number and a nonzero "#NADS" entry.
  ASSERT_EQ(Application_Definition_Count, 2);
  const Application_Definition *steel = Entry(151);
  ASSERT_NE(steel, nullptr);
  // The name is stored in capitals, whether it comes from "#NAME" or from the folder, while the
  // service keeps its spelling.
  EXPECT_STREQ(steel->name, "STAHLANSCHLUSS");
  EXPECT_STREQ(steel->service, "Nachweis");
  EXPECT_EQ(steel->has_rule_strings, 1);
  // Single characters other than "1" are not kept.
  const char *expected[APP_DEF_EUROCODES] = {nullptr, "1",     nullptr, "11011", nullptr,
                                             nullptr, nullptr, nullptr, nullptr, "10"};
  for (int i = 0; i < APP_DEF_EUROCODES; i++) {
    if (expected[i])
      EXPECT_STREQ(steel->rule_strings[i], expected[i]) << i;
    else
      EXPECT_EQ(steel->rule_strings[i], nullptr) << i;
  }
  const Application_Definition *frame = Entry(34);
  ASSERT_NE(frame, nullptr);
  EXPECT_STREQ(frame->name, "RAHMEN");
  EXPECT_STREQ(frame->service, "Gruppe");
  // A positive "#NADS" value is a count and brings no rule strings, unlike the -1 of the other
  // file.
  EXPECT_EQ(frame->has_rule_strings, 0);
  for (int i = 0; i < APP_DEF_EUROCODES; i++) EXPECT_EQ(frame->rule_strings[i], nullptr);

  EXPECT_EQ(Find_Application_Definition(), 151);
  EXPECT_EQ(Get_Application_Rule_Flag(), 1);

  // Once per run: a file added later is not seen.
  Add_File("late", "APP0152.DEF", "#NADS 1\n");
  Scan_Application_Definitions();
  EXPECT_EQ(Application_Definition_Count, 2);
}

TEST_F(NadAppTest, ServiceDefaultsToBauteil) {
  Scan_As(152, "#NADS 1\n");
  ASSERT_EQ(Application_Definition_Count, 1);
  EXPECT_STREQ(Application_Definitions[0].name, "PROG");
  EXPECT_STREQ(Application_Definitions[0].service, "Bauteil");
}

TEST_F(NadAppTest, RuleUseFollowsTheCurrentProgramsStrings) {
  Scan_As(151, "#NADS -1\n0 1 0 11011 0 0 0 0 0 0\n");
  struct Case {
    int eurocode, position, used;
  };
  // Positions count from 0 within the string of the Eurocode. For "11011" position 2 is the "0"
  // and position 5 lies past the end, so both are unused. A string that was not kept has the
  // opposite effect of one that is too short: every rule then counts as used.
  const Case cases[] = {
      {3, 0, 1},  {3, 1, 1}, {3, 2, 0}, {3, 4, 1}, {3, 5, 0}, // beyond the string: not used
      {1, 0, 1},  {1, 1, 0}, {0, 7, 1}, // "0" not kept: every rule of EN 1990 used
      {10, 0, 1},                       // no such Eurocode
  };
  for (const Case &c : cases)
    EXPECT_EQ(Is_NAD_Rule_Used(c.eurocode, c.position), c.used) << c.eurocode << "/" << c.position;
}

TEST_F(NadAppTest, ProgramWithoutDefinitionUsesEveryRule) {
  Scan_As(151, "#NADS -1\n0 0 0 1 0 0 0 0 0 0\n");
  // The file of program 151 stays on disk, so the second scan finds it again, now with 999 as the
  // current program. That is why the count below is 1 although no definition fits.
  Reset_Application_Definitions();
  {
    Scoped_Env app("ZEK_APPLICATION_NUMBER", "999");
    Scan_Application_Definitions();
  }
  EXPECT_EQ(Application_Definition_Count, 1);
  EXPECT_EQ(Find_Application_Definition(), 0);
  EXPECT_EQ(Get_Application_Rule_Flag(), 1);
  // The string "1" of program 151 would answer 0 for position 5, so the 1 shows that another
  // program's string is not applied.
  EXPECT_EQ(Is_NAD_Rule_Used(3, 5), 1);
  Select_EC3_Rule_Groups();
  for (int k = 0; k < EC3_RULE_GROUP_COUNT; k++) EXPECT_EQ(EC3_Rule_Groups[k], 1) << k;
}

TEST_F(NadAppTest, MissingExecGivesNoDefinitions) {
  Scoped_Env no_exec("EXEC", nullptr);
  // Add_File works with the folder's path and not with EXEC, so the file does exist; it is the
  // unset variable that keeps the scan from finding it.
  Add_File("prog", "APP0153.DEF", "#NADS -1\n0 0 0 1 0 0 0 0 0 0\n");
  Scan_Application_Definitions();
  EXPECT_EQ(Application_Definition_Count, 0);
  EXPECT_EQ(Is_NAD_Rule_Used(3, 10), 1);
}

TEST_F(NadAppTest, RuleGroupsFromRuleStrings) {
  struct Case {
    const char *ec3;
    const char *groups; // expected switches 0..10
  };
  // A switch is on for a character other than "0", so "2x0" turns on groups 0 and 1. Groups beyond
  // the end of the string stay off.
  const Case cases[] = {
      {"1", "10000000000"},
      {"00001110101", "00001110101"},
      {"2x0", "11000000000"},
  };
  for (const Case &c : cases) {
    // A scan is carried out once until the next reset. Without this line the second case would
    // still be judged by the string of the first.
    Reset_Application_Definitions();
    Scan_As(200, std::string("#NADS -1\n0 0 0 ") + c.ec3 + " 0 0 0 0 0 0\n");
    Select_EC3_Rule_Groups();
    std::string groups;
    for (int k = 0; k < EC3_RULE_GROUP_COUNT; k++) groups += EC3_Rule_Groups[k] ? '1' : '0';
    EXPECT_EQ(groups, c.groups) << c.ec3;
  }
}

TEST_F(NadAppTest, RuleGroupsOfCountDefinitionsByProgram) {
  struct Case {
    int number;
    const char *groups;
  };
  // With a plain count the groups depend on the program number alone; 155 has none switched on.
  // Files of earlier cases stay in the folder, so the table grows with each pass while the current
  // number still decides.
  const Case cases[] = {
      {34, "10001000000"},  {242, "10001000000"}, {150, "11110000000"}, {151, "11001100000"},
      {152, "11100000000"}, {153, "11100000000"}, {154, "11100010000"}, {155, "00000000000"},
  };
  for (const Case &c : cases) {
    Reset_Application_Definitions();
    Scan_As(c.number, "#NADS 1\n");
    EXPECT_EQ(Get_Application_Rule_Flag(), 0);
    Select_EC3_Rule_Groups();
    std::string groups;
    for (int k = 0; k < EC3_RULE_GROUP_COUNT; k++) groups += EC3_Rule_Groups[k] ? '1' : '0';
    EXPECT_EQ(groups, c.groups) << c.number;
  }
}

TEST_F(NadAppTest, EditionSwitchFollowsVersionVariable) {
  EXPECT_EQ(EC3_New_Edition_Clauses, 0);
  struct Step {
    const char *value;
    int result, edition;
  };
  // The steps build on each other, as nothing is reset between them. "1" turns the edition on, "0"
  // and an unset variable turn it off, and "2" leaves it as it was: 0 in the first step, 1 after
  // the "1".
  const Step steps[] = {{"2", 2, 0},     {"1", 1, 1}, {"2", 2, 1},
                        {nullptr, 0, 0}, {"1", 1, 1}, {"0", 0, 0}};
  for (const Step &s : steps) {
    Scoped_Env version("Zek_EC3_NAD_Version", s.value);
    EXPECT_EQ(Select_EC3_Rule_Groups(), s.result) << (s.value ? s.value : "(unset)");
    EXPECT_EQ(EC3_New_Edition_Clauses, s.edition) << (s.value ? s.value : "(unset)");
  }
}

TEST_F(NadAppTest, TableHoldsAtMost300Definitions) {
  // Numbers start at 1 because a file with number 0 is ignored. Five files more than the table
  // holds are written, and the count must stop at the limit.
  for (int i = 1; i <= APP_DEF_MAX + 5; i++) {
    char file[32];
    snprintf(file, sizeof file, "APP%04d.DEF", i);
    Add_File("many", file, "#NADS 1\n");
  }
  Scan_Application_Definitions();
  EXPECT_EQ(Application_Definition_Count, APP_DEF_MAX);
}

} // namespace
