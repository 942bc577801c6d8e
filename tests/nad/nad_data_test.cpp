// The environment's national-annex files written by the build: the two
// built-in sets, the application definitions of the product modes and the
// pictures of the annex choice.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_file.h"
#include "nad/nad_sets.h"

namespace {

const std::string Env_Dir = std::string(TRELIX_ENV_DIR);
// Built from Env_Dir, which therefore has to be defined first: globals of one source file are
// initialised from top to bottom.
const std::string Nad_Dir = Env_Dir + "/DATA/NAD";

// Gives an empty string when the file cannot be opened, so a missing file shows up as a failed
// check in the calling test. Binary mode keeps the bytes as they were written, which the bitmaps
// and the spacing test need.
std::string Read_All(const std::string &path) {
  std::string text;
  FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

// Keeps empty lines, because the blank lines between the blocks are checked: "a\n\nb" gives "a",
// "" and "b". A last line without a line end still counts, while a line end at the very end adds
// no empty line.
std::vector<std::string> Split_Lines(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); i++)
    if (text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A set file as its parts: the three header lines, the tags in file order
// and the whitespace-separated tokens of every block.
struct Parsed_Set {
  std::vector<std::string> head;
  std::vector<std::string> tags;
  // Keyed by the tag with its "#". The tokens of a block run on across line ends, so a position
  // does not depend on how the writer broke the lines.
  std::map<std::string, std::vector<std::string>> blocks;
  int blank_before_every_tag = 1; // an empty line right before every tag
};

// Takes the first three lines as the header whatever they contain. After that a line starting with
// "#" opens a block, and the words of the other lines are added to the block opened last.
Parsed_Set Parse_Set_File(const std::string &path) {
  Parsed_Set set;
  const std::vector<std::string> lines = Split_Lines(Read_All(path));
  std::string tag;
  for (size_t i = 0; i < lines.size(); i++) {
    const std::string &line = lines[i];
    if (i < 3) {
      set.head.push_back(line);
      continue;
    }
    if (!line.empty() && line[0] == '#') {
      tag = line;
      set.tags.push_back(tag);
      if (!lines[i - 1].empty()) set.blank_before_every_tag = 0;
      continue;
    }
    // strtok writes terminators into the text it splits, so it gets a copy of its own. Each word
    // is stored as a std::string before that copy is freed.
    char *copy = strdup(line.c_str());
    for (char *word = std::strtok(copy, " \t"); word; word = std::strtok(nullptr, " \t"))
      set.blocks[tag].push_back(word);
    std::free(copy);
  }
  return set;
}

// Token k (counted from 1) of a block as a number; NAN when not numeric.
double Token(const Parsed_Set &set, const std::string &tag, size_t k) {
  auto it = set.blocks.find(tag);
  // The test for k < 1 has to come before the access below: k is unsigned, and k - 1 would wrap
  // round to a huge index for 0.
  if (it == set.blocks.end() || k < 1 || k > it->second.size()) return NAN;
  const char *text = it->second[k - 1].c_str();
  char *end = nullptr;
  const double value = std::strtod(text, &end);
  // A word counts as a number when strtod has used all of it: "1.35" gives 1.35, but "EC3-1" stops
  // at the first letter and gives NAN. As NAN compares equal to nothing, a missing or shifted
  // token fails the EXPECT_EQ and EXPECT_NEAR checks.
  return *end == '\0' ? value : NAN;
}

struct Set_Case {
  const char *file;
  const char *head_line;
  int code, variant;
  const char *name;
};

// The head lines are split after \xAE on purpose. A hex escape takes in every hex digit that
// follows, and both the "EC" of the first name and the "De" of the second would be read as part of
// it.
const Set_Case Set_Cases[] = {{"Standard.NAD",
                               " 19 \xAE"
                               "EC-Standardparameter\xAF 0",
                               19, 0, "EC-Standardparameter"},
                              {"Deutschland.NAD",
                               " 18 \xAE"
                               "Deutschland\xAF 1",
                               18, 1, "Deutschland"}};

TEST(NadDataSetFile, HeaderBlocksAndTokenCounts) {
  // Tokens per block: EC0 56 + 36 + version + 120 + 156 + 3 + 12; EC2 159;
  // EC3 two head lines of two words, 25 and 15 values; EC5 68; EC6 6; EC9 12.
  const std::map<std::string, size_t> counts = {{"#EC0", 384}, {"#EC2", 159}, {"#EC3", 44},
                                                {"#EC5", 68},  {"#EC6", 6},   {"#EC9", 12}};
  for (const Set_Case &c : Set_Cases) {
    SCOPED_TRACE(c.file);
    const Parsed_Set set = Parse_Set_File(Nad_Dir + "/" + c.file);
    // Has to stop the test on failure, since the next three lines index the header directly.
    ASSERT_EQ(set.head.size(), 3u);
    EXPECT_EQ(set.head[0], "NAD/Version 1");
    EXPECT_EQ(set.head[1], "");
    EXPECT_EQ(set.head[2], c.head_line);
    // Comparing the whole list also catches a tag that is repeated, added or out of place, which
    // the map of blocks alone would not show.
    const std::vector<std::string> order = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};
    EXPECT_EQ(set.tags, order);
    EXPECT_EQ(set.blank_before_every_tag, 1);
    for (const auto &entry : counts) {
      SCOPED_TRACE(entry.first);
      // Guards the calls of at() below, which throw for a block that is not there.
      ASSERT_EQ(set.blocks.count(entry.first), 1u);
      EXPECT_EQ(set.blocks.at(entry.first).size(), entry.second);
      for (size_t k = 1; k <= set.blocks.at(entry.first).size(); k++) {
        // The four words of the two "#EC3" head lines are text. The first two are followed by 25
        // values, which end at token 27, so the second pair stands at 28 and 29.
        if (entry.first == "#EC3" && (k == 1 || k == 2 || k == 28 || k == 29)) continue;
        EXPECT_FALSE(std::isnan(Token(set, entry.first, k))) << "token " << k;
      }
    }
    const std::vector<std::string> &ec3 = set.blocks.at("#EC3");
    // The vector counts from 0 and Token from 1, so ec3[27] is token 28.
    EXPECT_EQ(ec3[0] + " " + ec3[1], "EC3-1 Parameter");
    EXPECT_EQ(ec3[27] + " " + ec3[28], "EC3-8 Parameter");
    // Block versions and the variant word where the blocks carry them.
    EXPECT_EQ(Token(set, "#EC0", 93), 5);
    // The version positions follow from the block layout. In "#EC0" 56 + 36 values come first, so
    // its version is token 93; in "#EC3" each version follows its two head words, at tokens 3 and
    // 30.
    EXPECT_EQ(Token(set, "#EC2", 75), 20);
    EXPECT_EQ(Token(set, "#EC2", 112), c.variant);
    EXPECT_EQ(Token(set, "#EC3", 3), 5);
    EXPECT_EQ(Token(set, "#EC3", 30), 5);
    EXPECT_EQ(Token(set, "#EC5", 1), 17);
    EXPECT_EQ(Token(set, "#EC5", 2), c.variant);
    EXPECT_EQ(Token(set, "#EC6", 1), 1);
    EXPECT_EQ(Token(set, "#EC6", 2), c.variant);
    EXPECT_EQ(Token(set, "#EC9", 1), 5);
    EXPECT_EQ(Token(set, "#EC9", 2), c.variant);
  }
}

// The EN 1992 line of the bridge stress limits has two blanks between its
// first four values; the EN 1990 block ends with its last value, no line end.
TEST(NadDataSetFile, IrregularSpacingOfTheWriters) {
  // Works on the raw text, because Parse_Set_File splits at blanks and line ends and would accept
  // any spacing.
  const std::string text = Read_All(Nad_Dir + "/Standard.NAD");
  EXPECT_NE(text.find("\n 0.600000  0.450000  0.800000  1.000000 0.650000\n"), std::string::npos);
  EXPECT_NE(text.find(" 0.50 0.50 0.00 0.00 1.00 0.50\n\n#EC2\n"), std::string::npos);
  EXPECT_NE(text.find("\n 0  \n 0  \n 0  \n 0  \n"), std::string::npos);
  EXPECT_NE(text.find("\n 1.300000 \n"), std::string::npos);
}

// One value with its expected number in each of the two files. The last field is used for the
// failure message alone.
struct Value_Case {
  const char *tag;
  // Shifts when a value is inserted earlier in the block. In "#EC3" the two head words and the
  // version take tokens 1 to 3, so the first factor is token 4.
  size_t token;
  double standard, german;
  const char *what;
};

// Token positions inside each block, counted from 1 (EC3 counts the head words).
const Value_Case Value_Cases[] = {{"#EC0", 1, 1.35, 1.35, "gamma_G,sup persistent"},
                                  {"#EC0", 2, 1.00, 1.00, "gamma_G,inf persistent"},
                                  {"#EC0", 3, 1.50, 1.50, "gamma_Q,sup persistent"},
                                  {"#EC0", 4, 0.00, 0.00, "gamma_Q,inf persistent"},
                                  {"#EC0", 15, 1.00, 1.00, "gamma_G,sup accidental"},
                                  {"#EC0", 57, 0.7, 0.7, "psi0 A/B"},
                                  {"#EC0", 58, 0.5, 0.5, "psi1 A/B"},
                                  {"#EC0", 59, 0.3, 0.3, "psi2 A/B"},
                                  {"#EC0", 63, 1.0, 1.0, "psi0 E"},
                                  {"#EC0", 65, 0.8, 0.8, "psi2 E"},
                                  {"#EC0", 75, 0.5, 0.5, "psi0 snow up to 1000 m"},
                                  {"#EC0", 80, 0.2, 0.2, "psi2 snow above 1000 m"},
                                  {"#EC0", 81, 0.6, 0.6, "psi0 wind"},
                                  {"#EC0", 92, 0.5, 0.5, "psi2 other actions"},
                                  {"#EC0", 94, 1.35, 1.35, "bridges gamma_G,sup"},
                                  {"#EC0", 110, 1.45, 1.45, "bridges rail traffic gr11-31"},
                                  {"#EC0", 277, 0.8, 0.8, "railway LM 71 psi0"},
                                  {"#EC0", 278, -0.1, -0.1, "railway LM 71 psi1 (factor a)"},
                                  {"#EC0", 370, 0.8, 0.8, "factor a, one track"},
                                  {"#EC0", 379, 0.5, 0.5, "psi2E snow up to 1000 m"},
                                  {"#EC2", 14, 1.0, 0.85, "alpha_ct"},
                                  {"#EC2", 91, 1.0, 0.85, "alpha_cc"},
                                  {"#EC2", 103, 1.5, 1.5, "gamma_c persistent"},
                                  {"#EC2", 104, 1.15, 1.15, "gamma_s persistent"},
                                  {"#EC2", 109, 1.2, 1.3, "gamma_c accidental"},
                                  {"#EC2", 110, 1.0, 1.0, "gamma_s accidental"},
                                  {"#EC2", 26, 0.18, 0.15, "C_Rd,c times gamma_c"},
                                  {"#EC2", 27, 0.0525, 0.0525, "v_min coefficient"},
                                  {"#EC2", 28, 0.15, 0.12, "k1 of shear"},
                                  {"#EC2", 35, 2.5, 3.0, "max cot theta"},
                                  {"#EC2", 120, 1.1, 1.0, "k of high-strength concrete"},
                                  {"#EC2", 122, 0.95, 1.0, "k_m of high-strength concrete"},
                                  {"#EC2", 152, 1.2, 1.3, "bridges gamma_c accidental"},
                                  {"#EC2", 155, 0.95, 0.95, "r_inf pre-tensioned"},
                                  {"#EC2", 157, 0.9, 0.9, "r_inf post-tensioned"},
                                  {"#EC2", 34, 1.0, 1.0, "min cot theta"},
                                  {"#EC2", 158, 200, 200, "theta0 denominator"},
                                  {"#EC2", 159, 1.0, 1.0, "gamma_M,fi"},
                                  {"#EC3", 4, 1.0, 1.0, "gamma_M0"},
                                  {"#EC3", 5, 1.0, 1.1, "gamma_M1"},
                                  {"#EC3", 6, 1.25, 1.25, "gamma_M2"},
                                  {"#EC3", 11, 1.0, 1.0, "gamma_M,fi"},
                                  {"#EC3", 12, 0.4, 0.4, "lambda_LT,0"},
                                  {"#EC3", 13, 0.75, 0.75, "beta_LT"},
                                  {"#EC3", 18, 350, 350, "L/e0 elastic a0"},
                                  {"#EC3", 27, 100, 100, "L/e0 plastic d"},
                                  {"#EC3", 31, 1.25, 1.25, "gamma_M3"},
                                  {"#EC3", 32, 1.0, 1.0, "gamma_M4"},
                                  {"#EC3", 33, 1.0, 1.0, "gamma_M5"},
                                  {"#EC3", 34, 1.0, 1.0, "gamma_M6,ser"},
                                  {"#EC3", 35, 1.1, 1.1, "gamma_M7"},
                                  {"#EC3", 36, 1.1, 1.1, "gamma_M3,ser"},
                                  {"#EC3", 37, 3, 3, "shear lag note"},
                                  {"#EC3", 38, 1.2, 1.2, "eta"},
                                  {"#EC3", 42, 1.35, 1.35, "gamma_Mf safe life, high consequence"},
                                  {"#EC3", 44, 1.1, 1.1, "gamma_Mu"},
                                  {"#EC5", 28, 1.3, 1.3, "gamma_M solid timber"},
                                  {"#EC5", 29, 1.3, 1.3, "gamma_M glued laminated timber"},
                                  {"#EC5", 31, 0.6, 0.6, "k_mod permanent, class 1"},
                                  {"#EC5", 35, 1.1, 1.1, "k_mod very short, class 1"},
                                  {"#EC5", 43, 0.65, 0.65, "k_mod medium, class 3"},
                                  {"#EC5", 48, 2.0, 2.0, "k_def class 3"},
                                  {"#EC5", 50, 200, 200, "w_fin normal"},
                                  {"#EC5", 61, 0, 1, "NA.21 switch"},
                                  {"#EC5", 64, 0, 1, "NA.7 switch"},
                                  {"#EC5", 65, 0.15, 0.05, "k_shape coefficient"},
                                  {"#EC5", 66, 2.0, 1.3, "k_shape maximum"},
                                  {"#EC5", 68, 1.3, 1.3, "gamma_M cross-laminated timber"},
                                  {"#EC6", 3, 1.5, 1.5, "masonry gamma_M persistent"},
                                  {"#EC6", 6, 1.0, 1.0, "masonry gamma_M serviceability"},
                                  {"#EC9", 3, 1.1, 1.1, "aluminium gamma_M1"},
                                  {"#EC9", 4, 1.25, 1.25, "aluminium gamma_M2"},
                                  {"#EC9", 9, 3.0, 3.0, "aluminium gamma_Ma"},
                                  {"#EC9", 12, 1.1, 1.1, "aluminium gamma_M1 instability"}};

TEST(NadDataSetFile, RecommendedAndGermanValues) {
  // Each file is parsed once, ahead of the loop. If one is missing, its tokens are all NAN and
  // every row fails for that file.
  const Parsed_Set standard = Parse_Set_File(Nad_Dir + "/Standard.NAD");
  const Parsed_Set german = Parse_Set_File(Nad_Dir + "/Deutschland.NAD");
  for (const Value_Case &c : Value_Cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.what);
    EXPECT_NEAR(Token(standard, c.tag, c.token), c.standard, 1e-9);
    EXPECT_NEAR(Token(german, c.tag, c.token), c.german, 1e-9);
  }
}

// The program's own reader takes the files back into a set.
TEST(NadDataSetFile, ReadBackByTheSetReader) {
  // Static storage keeps the two sets off the stack. Both passes of the loop then share the same
  // "read" record.
  static NAD_Set read, standard;
  std::memset(&standard, 0, sizeof standard);
  Reset_NAD_Set_Standard(&standard);
  for (const Set_Case &c : Set_Cases) {
    SCOPED_TRACE(c.file);
    std::memset(&read, 0, sizeof read);
    // Puts the shared record back to standard values, so nothing read from the first file can pass
    // for a value of the second. A value the reader skips would keep its standard number, which is
    // why the German values that differ, such as gamma_M1 = 1.1, say most about the reading.
    Reset_NAD_Set_Standard(&read);
    FILE *f = std::fopen((Nad_Dir + "/" + c.file).c_str(), "r");
    // Read_NAD_File works on the open stream, so the test stops here when the file is not there.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_NAD_File(f, &read), 1);
    std::fclose(f);
    EXPECT_EQ(read.header.code, c.code);
    EXPECT_EQ(read.header.variant, c.variant);
    EXPECT_STREQ(read.header.name, c.name);
    EXPECT_EQ(read.ec3.ec3_1.version, 5);
    EXPECT_EQ(read.ec3.ec3_8.version, 5);
    EXPECT_EQ(read.ec0.version, 5);
    EXPECT_EQ(read.ec2.version, 20);
    EXPECT_EQ(read.ec5.version, 17);
    EXPECT_EQ(read.ec9.version, 5);
    EXPECT_DOUBLE_EQ(read.ec3.ec3_1.gamma_M0, 1.0);
    // The variant doubles as the choice of the expected column: 0 for the recommended values, 1
    // for the German ones.
    EXPECT_DOUBLE_EQ(read.ec3.ec3_1.gamma_M1, c.variant ? 1.1 : 1.0);
    EXPECT_DOUBLE_EQ(read.ec3.ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(read.ec3.ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(read.ec3.ec3_8.gamma_M7, 1.1);
    EXPECT_DOUBLE_EQ(read.ec2.alpha_cc, c.variant ? 0.85 : 1.0);
    EXPECT_DOUBLE_EQ(read.ec2.gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(read.ec2.gamma_s[0], 1.15);
    // In the file gamma_c and gamma_s alternate from token 103 on, so index 3 is token 103 + 2 * 3
    // = 109, the accidental value in Value_Cases.
    EXPECT_DOUBLE_EQ(read.ec2.gamma_c[3], c.variant ? 1.3 : 1.2);
    EXPECT_DOUBLE_EQ(read.ec0.value[0], 1.35);
    EXPECT_DOUBLE_EQ(read.ec0.value[2], 1.5);
    // The record counts from 0, so value[56] is token 57 of "#EC0".
    EXPECT_DOUBLE_EQ(read.ec0.value[56], 0.7); // psi0 of category A/B
    EXPECT_DOUBLE_EQ(read.ec5.gamma_M_solid, 1.3);
    EXPECT_DOUBLE_EQ(read.ec5.k_shape_max, c.variant ? 1.3 : 2.0);
    EXPECT_EQ(read.ec5.na7_holes, c.variant);
    EXPECT_DOUBLE_EQ(read.ec6.gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(read.ec9.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(read.ec9.gamma_M1_inst, 1.1);
    // Left out for the German file, whose values differ from the standard ones, gamma_M1 of EN
    // 1993 among them. The compare functions return 0 when two records agree.
    if (c.variant == 0) {
      // The recommended set holds exactly the records' standard values.
      EXPECT_EQ(Compare_NAD_EC3_Record(&read.ec3, &standard.ec3), 0);
      EXPECT_EQ(Compare_NAD_EC0_Record(&read.ec0, &standard.ec0), 0);
      EXPECT_EQ(Compare_NAD_EC9_Record(&read.ec9, &standard.ec9), 0);
      EXPECT_EQ(Compare_NAD_EC6_Record(&read.ec6, &standard.ec6), 0);
    }
  }
}

// Loaded as the program does, by the set's file name in <DATA>\NAD.
TEST(NadDataSetFile, LoadedFromTheDataFolder) {
  // Load_NAD_File finds the folder through this variable. The name is passed without its ".NAD"
  // ending.
  Scoped_Env data("DATA", (Env_Dir + "/DATA").c_str());
  static NAD_Set set;
  std::memset(&set, 0, sizeof set);
  Reset_NAD_Set_Standard(&set);
  ASSERT_EQ(Load_NAD_File(0, "Deutschland", &set), 1);
  EXPECT_EQ(set.header.code, 18);
  EXPECT_EQ(set.header.local, 0);
  // The variant of the EN 1993 record has to agree with the one in the head line of the file: 1
  // for Germany here, 0 for the standard set below.
  EXPECT_EQ(set.ec3.variant, 1);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, 1.1);
  // The same set is loaded into twice. Clearing it makes sure that code 18 and gamma_M1 = 1.1 of
  // the first load cannot survive into the second.
  std::memset(&set, 0, sizeof set);
  Reset_NAD_Set_Standard(&set);
  ASSERT_EQ(Load_NAD_File(0, "Standard", &set), 1);
  EXPECT_EQ(set.header.code, 19);
  EXPECT_EQ(set.ec3.variant, 0);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, 1.0);
}

struct App_Case {
  const char *path;
  int number;
  const char *name;
  // One switch for each rule group, in the order of EC3_Rule_Groups. 154 differs from 153 in group
  // 6 alone.
  int groups[EC3_RULE_GROUP_COUNT];
};

// 153 and 154 give a count: the program's own groups; the splice modes list
// the steel, gamma_M2, bolt-note and joint groups.
const App_Case App_Cases[] = {
    {"Trelix53/APP0153.DEF", 153, "TRELIXVX", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Trelix54/APP0154.DEF", 154, "TRELIXKB", {1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"Trelix61/APP0161.DEF", 161, "TRELIXSV", {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"Trelix65/APP0165.DEF", 165, "TRELIXPL", {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}}};

TEST(NadDataApplicationDefinitions, ScannedAsTheProductModes) {
  // Points the scan at the folder written by the build, so all the product definitions are read in
  // each pass and the program number picks one of them.
  Scoped_Env exec("EXEC", (Env_Dir + "/EXEC").c_str());
  // Select_EC3_Rule_Groups reads this variable, so a value from outside is kept away from the
  // test.
  Scoped_Env version("Zek_EC3_NAD_Version", nullptr);
  for (const App_Case &c : App_Cases) {
    SCOPED_TRACE(c.path);
    const std::string text = Read_All(Env_Dir + "/EXEC/" + c.path);
    // The keyword has to start at the first byte. A missing file fails here too, as Read_All then
    // gives an empty string, for which compare is allowed and returns a nonzero value.
    EXPECT_EQ(text.compare(0, 6, "#NADS "), 0);
    Scoped_Env app("ZEK_APPLICATION_NUMBER", std::to_string(c.number).c_str());
    // Needed in every pass: a scan after the first does nothing until the module is reset, and the
    // program number set above would not be taken up.
    Reset_Application_Definitions();
    Scan_Application_Definitions();
    EXPECT_EQ(Find_Application_Definition(), c.number);
    int found = -1;
    for (int i = 0; i < Application_Definition_Count; i++)
      if (Application_Definitions[i].application_number == c.number) found = i;
    // Stops the test before -1 is used as an index into the table.
    ASSERT_GE(found, 0);
    // Without a "#NAME" entry the name would be the folder in capitals, TRELIX53 for the first
    // case. TRELIXVX therefore has to come from the file itself.
    EXPECT_STREQ(Application_Definitions[found].name, c.name);
    EXPECT_STREQ(Application_Definitions[found].service, "Stahlbau");
    Select_EC3_Rule_Groups();
    for (int k = 0; k < EC3_RULE_GROUP_COUNT; k++)
      EXPECT_EQ(EC3_Rule_Groups[k], c.groups[k]) << "group " << k;
  }
  // Forgets the product definitions, so that a later test in the same run does not start with
  // them.
  Reset_Application_Definitions();
}

// The sizes stay 0 when a file is missing or is no bitmap, and the size checks of the tests then
// fail before a pixel is looked at.
struct Bitmap {
  int width = 0, height = 0, bits = 0;
  std::string bytes;
};

Bitmap Read_Bmp(const std::string &path) {
  Bitmap b;
  b.bytes = Read_All(path);
  // The file header of 14 bytes and the info header of 40 make up the 54 bytes that have to be
  // there before the fields are read.
  if (b.bytes.size() < 54 || b.bytes[0] != 'B' || b.bytes[1] != 'M') return b;
  auto u32 = [&](size_t at) {
    unsigned v = 0;
    // Numbers in a bitmap are stored with the lowest byte first, so the loop starts at the
    // highest: 1A 00 00 00 gives 26. The cast to unsigned char stops a byte of 0x80 or more from
    // being widened as a negative number and spoiling the upper bits.
    for (int i = 3; i >= 0; i--) v = (v << 8) | static_cast<unsigned char>(b.bytes[at + i]);
    return v;
  };
  b.width = static_cast<int>(u32(18));
  b.height = static_cast<int>(u32(22));
  // The bit depth is a field of two bytes; the low one is enough for the value 24 that the tests
  // expect.
  b.bits = static_cast<unsigned char>(b.bytes[28]);
  return b;
}

// Colour of the pixel (x, y), y counted from the top as the sheets name rows.
unsigned Pixel(const Bitmap &b, int x, int y) {
  // Rows are padded to a multiple of four bytes. A width of 26 takes 78 bytes of pixels and 80 in
  // the file; leaving the padding out would slant the picture further with every row.
  const size_t row = (static_cast<size_t>(b.width) * 3 + 3) & ~static_cast<size_t>(3);
  // The rows are stored from the bottom up, so y = 0 is the last one: with a height of 380 it is
  // row 379 in the file. The pixels are taken to follow the 54 header bytes directly.
  const size_t at = 54 + static_cast<size_t>(b.height - 1 - y) * row + 3 * static_cast<size_t>(x);
  // This value has bits above the 24 of a colour, so it cannot equal any expected colour.
  if (at + 2 >= b.bytes.size()) return 0xFFFFFFFFu;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(b.bytes.data() + at);
  // A pixel is stored as blue, green, red; the bytes 00 00 DD become 0xDD0000.
  return (static_cast<unsigned>(p[2]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[0];
}

TEST(NadDataBitmaps, FlagsAtTheirCodeRows) {
  const Bitmap flags = Read_Bmp(Nad_Dir + "/EuroFlags.bmp");
  EXPECT_EQ(flags.bits, 24);
  // Column 25 is looked at below, just beside the flag, so 26 columns are needed.
  ASSERT_GE(flags.width, 26);
  ASSERT_GE(flags.height, 19 * 19 + 19);
  // The flag of a code starts at row 19 times the code: 342 for Germany and 361 for the EU. The
  // last one ends at row 379, which gives the least height asked for above.
  const int de = 19 * 18, eu = 19 * 19;
  EXPECT_EQ(Pixel(flags, 12, de + 3), 0x000000u);  // black
  EXPECT_EQ(Pixel(flags, 12, de + 9), 0xDD0000u);  // red
  EXPECT_EQ(Pixel(flags, 12, de + 15), 0xFFCE00u); // gold
  EXPECT_EQ(Pixel(flags, 3, eu + 9), 0x003399u);   // blue field
  EXPECT_EQ(Pixel(flags, 12, eu + 3), 0xFFCC00u);  // top star of the ring
  EXPECT_EQ(Pixel(flags, 25, de + 5), 0xFFFBF0u);  // transparent beside the flag
}

TEST(NadDataBitmaps, SheetPicturesAtTheirRows) {
  const Bitmap buttons = Read_Bmp(Nad_Dir + "/Buttons.bmp");
  EXPECT_EQ(buttons.bits, 24);
  ASSERT_GE(buttons.width, 42);
  ASSERT_GE(buttons.height, 598 + 41);
  // The background between the pictures. Where a test merely expects another colour than this, it
  // checks that something has been drawn there, whatever its colour.
  const unsigned key = 0xD4D0C8u; // RGB 212, 208, 200
  EXPECT_EQ(Pixel(buttons, 10, 100), key);
  EXPECT_EQ(Pixel(buttons, 2, 577), 0x000000u);  // decoration, 42 x 8
  EXPECT_NE(Pixel(buttons, 7, 587), key);        // edit button, 9 x 7
  EXPECT_EQ(Pixel(buttons, 20, 612), 0xDD0000u); // choice button, 40 x 41
  // The lower right corner of the choice button: it starts at row 598, so 40 columns and 41 rows
  // end at column 39 and row 638.
  EXPECT_NE(Pixel(buttons, 39, 638), key);
}

} // namespace
