// The design report of a bracket and its final result.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/konsole/konsole_final_result.h"
#include "stahl_ec3/konsole/konsole_report.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/konsole/bracket_fixture.h"

namespace {

// Checks the design report of a bracket, its final result block and its utilisation table, mostly
// against the raw bytes of the output stream. The report tests read a fixture, adjust the output
// settings and let Report produce the bytes and keep the return value in result. The final result
// tests fill bracket->Extremes themselves, and the table test supplies its own result rows. Global
// note flags and the heading state carry over from one call to the next, so they are set before
// the calls that depend on them.
class BracketReportTest : public BracketTest {
protected:
  void Read_Report_Fixture(const char *name) {
    ASSERT_EQ(Read_Fixture_Bracket(name), BRACKET_READ_OK) << name;
  }
  // The report into a fresh document, its result kept.
  std::string Report() {
    Restart();
    // The heading counters are global. Without a fresh state a second report in the same test
    // would continue the numbering of the first, and the expected lists start at 1.
    OLI_Headings = Heading_State{};
    OLI_Headings.bookmark_levels = 3;
    result = Print_Bracket_Design_Report(bracket, stream);
    return Bytes();
  }
  // Starts at -1, which no test expects, so a test that looks at it before calling Report fails.
  int result = -1;
};

// The search resumes one byte after each hit, so overlapping occurrences count too.
size_t Count(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

// The numbered headings in their order, as the list writes them.
std::vector<std::string> Headings(const std::string &bytes) {
  // A heading starts after the two bytes CE 40 and ends at a line feed or at the next CE or AF
  // byte. An AF as the terminator marks a bookmark entry, which is left out; otherwise each
  // heading would appear in the list a second time.
  std::vector<std::string> out;
  for (size_t at = bytes.find("\xCE@"); at != std::string::npos; at = bytes.find("\xCE@", at + 1)) {
    const size_t end = bytes.find_first_of("\n\xCE\xAF", at + 2);
    if (bytes[end] != '\xAF') out.push_back(bytes.substr(at + 2, end - at - 2)); // not a bookmark
  }
  return out;
}

// One row of the final result table: the utilisations and flags put into the record, then the
// return value, the extremes and a piece of text expected back.
struct Final_Case {
  const char *name;
  double u[3][2]; // connection, load introduction, fatigue; right, left
  // A failure_group of -1 sets no failure flag; otherwise it is the zero-based first index into
  // Extremes.Failure.
  int failure_group, failure_side;
  // In percent: a utilisation of 1.02 passes with 3 and is refused with 2.
  double tolerance;
  int result;
  // right and left are the maxima over the three groups of one side, fatigue the maximum over both
  // sides of the third group. For "load introduction governs" that is max(0.8, 0.95, 0) = 0.95,
  // max(0, 0, 0.9) = 0.9 and max(0, 0.9) = 0.9. A value of -1 stands for a failed calculation and
  // beats larger numbers: 1.4 on the left does not govern over -1 on the right.
  double governing, right, left, fatigue;
  // Counts from 1, with 0 for no governing group. A failure flag overrides the utilisations: in
  // the "failure flag" case 0.4 belongs to group 2, yet the flag at index 2 makes the expected
  // group 3.
  int group;
  const char *level1; // a line of the block at level 1
};

// The six edge cases of the final result.
const Final_Case Final_Cases[] = {
    {"all zero",
     {{0, 0}, {0, 0}, {0, 0}},
     -1,
     0,
     0.0,
     0,
     0.0,
     0.0,
     0.0,
     0.0,
     0,
     "Nachweis erbracht\xCE{C 768}\n"},
    {"load introduction governs",
     {{0.8, 0}, {0.95, 0}, {0, 0.9}},
     -1,
     0,
     0.0,
     1,
     0.95,
     0.95,
     0.9,
     0.9,
     2,
     "\xCE"
     "SLasteinleitung in die Konsole\n"},
    {"failed value ends the scan",
     {{0.5, 1.4}, {-1.0, 0}, {0, 0}},
     -1,
     0,
     0.0,
     1,
     -1.0,
     -1.0,
     1.4,
     0.0,
     2,
     "Fehler bei der Berechnung"},
    {"within the tolerance",
     {{1.02, 0}, {0, 0}, {0, 0}},
     -1,
     0,
     3.0,
     1,
     1.02,
     1.02,
     0.0,
     0.0,
     1,
     "Nachweis erbracht\xCE{C 768}\xCEr  (3% Toleranz)\n"},
    {"beyond the tolerance",
     {{1.02, 0}, {0, 0}, {0, 0}},
     -1,
     0,
     2.0,
     1,
     1.02,
     1.02,
     0.0,
     0.0,
     1,
     "Tragf\x84higkeit nicht gew\x84hrleistet !!"},
    {"failure flag",
     {{0.3, 0.2}, {0.4, 0}, {0, 0.1}},
     2,
     1,
     0.0,
     1,
     0.4,
     0.4,
     0.2,
     0.1,
     3,
     "Fehler bei der Berechnung"},
    {"equal values: the first governs",
     {{0.7, 0}, {0.7, 0.7}, {0, 0}},
     -1,
     0,
     0.0,
     1,
     0.7,
     0.7,
     0.7,
     0.0,
     1,
     "\xCE"
     "SAnschluss an die St\x81tze\n"},
};

TEST_F(BracketReportTest, FinalResultCases) {
  for (const Final_Case &c : Final_Cases) {
    SCOPED_TRACE(c.name);
    for (int level : {0, 1}) {
      for (int with_document : {0, 1}) {
        // The call writes its maxima into the same structure, so each of the four passes of a case
        // starts from cleared extremes and depends only on its own input.
        bracket->Extremes = Bracket_Result_Extremes{};
        for (int g = 0; g < BRACKET_GROUP_COUNT; g++)
          for (int s = 0; s < BRACKET_SIDE_COUNT; s++) bracket->Extremes.U_Group[g][s] = c.u[g][s];
        if (c.failure_group >= 0) bracket->Extremes.Failure[c.failure_group][c.failure_side] = 1;
        bracket->Output.tolerance = c.tolerance;
        T_Stub_Validity_Note = 0; // left by the data checks of earlier reads
        EC3_Condition_Pending = 0;
        Restart();
        // The return value and the extremes must not depend on the document or the level; a caller
        // may pass null just to have the maxima computed.
        EXPECT_EQ(Print_Bracket_Final_Result(bracket, with_document ? stream : nullptr, level),
                  c.result);
        const Bracket_Result_Extremes &x = bracket->Extremes;
        EXPECT_DOUBLE_EQ(x.U_Governing, c.governing);
        EXPECT_DOUBLE_EQ(x.U_Right, c.right);
        EXPECT_DOUBLE_EQ(x.U_Left, c.left);
        EXPECT_DOUBLE_EQ(x.U_Fatigue, c.fatigue);
        EXPECT_EQ(x.Governing_Group, c.group);
        EXPECT_EQ(x.Any_Failure, c.failure_group >= 0 ? 1 : 0);
        const std::string bytes = Bytes();
        if (!with_document) {
          EXPECT_EQ(bytes, "");
          continue;
        }
        if (level == 0 && c.result == 0) {
          // The shortest form of a clean result holds nothing.
          EXPECT_EQ(Text(), "");
        } else {
          EXPECT_TRUE(Contains(bytes, c.level1)) << Show_Bytes(bytes);
        }
        // The headline with the maximum needs a usable number: it is missing for the all-zero
        // case, for the governing value -1 and for a set failure flag, and level 0 leaves it out
        // in the other cases too.
        if (c.governing > 0.001 && c.failure_group < 0) {
          EXPECT_EQ(Contains(bytes, "\xCEHMaximale Ausnutzung"), level == 1) << Show_Bytes(bytes);
        }
      }
    }
  }
}

TEST_F(BracketReportTest, FinalResultWritesAndClearsTheValidityNote) {
  // Both flags are raised by hand, as earlier checks would leave them. The block has to write one
  // remark for each.
  T_Stub_Validity_Note = 1;
  EC3_Condition_Pending = 1;
  bracket->Extremes.U_Group[BRACKET_GROUP_CONNECTION][BRACKET_RIGHT] = 0.5;
  EXPECT_EQ(Print_Bracket_Final_Result(bracket, stream, 1), 1);
  const std::string bytes = Bytes();
  EXPECT_TRUE(Contains(bytes, "max U = 0.500  < "));
  EXPECT_TRUE(Contains(bytes, "Bedingung nach EC 3-1-8 sollte eingehalten werden"));
  EXPECT_TRUE(Contains(bytes, "Tr\x84ger-St\x81tzenanschluss: Die G\x81ltigkeit des Verfahrens ist "
                              "nicht gew\x84hrleistet !"));
  // Clearing after writing keeps the remarks from turning up again in the result of the next
  // bracket.
  EXPECT_EQ(T_Stub_Validity_Note, 0);
  EXPECT_EQ(EC3_Condition_Pending, 0);
}

// The report's chapters in their order, numbered alike on both sides; the
// bookmark groups that the headings open are all closed again.
TEST_F(BracketReportTest, DesignReportLists) {
  // One report run: the input, the extent of the results, the stored output to compare with, and
  // the headings in their expected order.
  struct Case {
    const char *fixture;
    int extent;
    const char *golden;
    std::vector<std::string> headings;
  };
  // The entries start with a dot because the side's own number is put in front. The literals are
  // split after \x81 since a hex escape takes in all hex digits that follow, and the d of "dung"
  // would become part of it.
  const std::vector<std::string> chapters = {".1. Anschluss an die St\x81tze (GZT)",
                                             ".2. Lasteinleitung in die Konsole (GZT)",
                                             ".3. Erm\x81"
                                             "dung der Verbindung Konsole-St\x81tze (GZE)",
                                             ".4. Erm\x81"
                                             "dung des Konsolprofils (GZE)"};
  // The tabular extent puts the result table first, with one subheading, and so moves the four
  // check chapters from 1-4 to 2-5.
  const std::vector<std::string> tabular = {".1. Ergebnistabelle (GZT)",
                                            ".1.1. Ausnutzungen je Anschlussseite",
                                            ".2. Anschluss an die St\x81tze (GZT)",
                                            ".3. Lasteinleitung in die Konsole (GZT)",
                                            ".4. Erm\x81"
                                            "dung der Verbindung Konsole-St\x81tze (GZE)",
                                            ".5. Erm\x81"
                                            "dung des Konsolprofils (GZE)"};
  // Builds the headings of one side: side("2", "Nachweise") gives "2. Nachweise", then "2.1.
  // Anschluss an die Stütze (GZT)" and so on up to 2.4, or up to 2.5 with the table.
  auto side = [&](const char *number, const char *title, bool table = false) {
    std::vector<std::string> out = {std::string(number) + ". " + title};
    for (const std::string &c : table ? tabular : chapters) out.push_back(number + c);
    return out;
  };
  // Takes its first list by value, so head and tail stay unchanged for the other cases.
  auto join = [](std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> head = {"1. Eingabeprotokoll"};
  // The numbers 4 and 5 hold for two side chapters after the input record. The one-sided case has
  // just one and therefore spells out its closing headings as 3 and 4.
  const std::vector<std::string> tail = {
      "4. Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs", "5. Vorschriften"};
  // An unloaded side keeps its main heading, which is why "3. Nachweise links" stands without
  // subheadings in the third case and the closing chapters are still 4 and 5.
  const Case cases[] = {
      {"report_right_181.tmp", 2, "konsole_report_right.oli",
       join(join(head, side("2", "Nachweise")),
            {"3. Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs", "4. Vorschriften"})},
      {"report_twosided_181.tmp", 2, "konsole_report_twosided.oli",
       join(join(join(head, side("2", "Nachweise rechts")), side("3", "Nachweise links")), tail)},
      {"report_left_unloaded_181.tmp", 2, "konsole_report_left_unloaded.oli",
       join(join(head, side("2", "Nachweise rechts")), join({"3. Nachweise links"}, tail))},
      {"report_twosided_181.tmp", 3, "konsole_report_twosided_table.oli",
       join(join(join(head, side("2", "Nachweise rechts", true)),
                 side("3", "Nachweise links", true)),
            tail)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.golden);
    Read_Report_Fixture(c.fixture);
    bracket->Output.result_extent = c.extent;
    const std::string bytes = Report();
    // The result is looked at after Report has run, since Report is what sets it.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Headings(bytes), c.headings);
    EXPECT_EQ(Count(bytes, "#BOOKMARK\n16 "), Count(bytes, "#BOOKMARK\n17 "));
    EXPECT_FALSE(Contains(bytes, "Endergebnis")); // the null checks leave no utilisation
    // Whether a side is unloaded is taken from the fixture's name, so a new fixture with an
    // unloaded side needs "unloaded" in its name.
    const bool unloaded = Contains(c.fixture, "unloaded");
    EXPECT_EQ(Count(bytes, "keine Belastung vorhanden  \x88  Nachweise werden nicht gef\x81hrt"),
              unloaded ? 1u : 0u);
    // Tabular extent: a result table before the checks of every loaded side.
    EXPECT_EQ(Count(bytes, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7"), c.extent == 3 ? 2u : 0u);
    Expect_Golden(bytes, c.golden);
  }
}

// Without a document the report writes nothing, and its result says
// whether anything failed; the result table is renewed for every call.
TEST_F(BracketReportTest, WithoutDocument) {
  Read_Report_Fixture("report_twosided_181.tmp");
  for (int extent : {1, 3, 4}) {
    bracket->Output.result_extent = extent;
    EXPECT_EQ(Print_Bracket_Design_Report(bracket, nullptr), 0);
    EXPECT_EQ(Bytes(), "");
    ASSERT_EQ(bracket->Result_Count, 2);
    ASSERT_NE(bracket->Results, nullptr);
    // Reads the last value of the last row, so the renewed table must reach that far and be zero
    // there.
    EXPECT_EQ(bracket->Results[1].Values[BRACKET_RESULT_VALUES - 1], 0.0);
  }
  // The loads are in both forms afterwards: M = H h_e - F a_e on the right.
  EXPECT_LT(bracket->Main_Loads[0].Values[BRACKET_LOAD_M], -1e6);
  // The values are in N and N·mm: V is 100 kN, and the moment bound above corresponds to -1 kNm.
  EXPECT_DOUBLE_EQ(bracket->Main_Loads[0].Values[BRACKET_LOAD_V], 100e3);
}

// With every chapter of the list off, the document holds the head, the
// remarks and the side chapters only.
TEST_F(BracketReportTest, ChaptersOff) {
  Read_Report_Fixture("report_right_181.tmp");
  Output_Properties &out = bracket->Output;
  // Each flag switches off a part of the report outside the side chapters, so what is left shows
  // that the numbering closes up.
  out.graphics = out.safety_factors = out.input_parameters = out.nad_parameters = 0;
  out.standards = 0;
  out.remarks = strdup("Konsole am Kranbahnst\x81tzenkopf");
  for (int extent : {0, 4}) {
    out.result_extent = extent;
    const std::string bytes = Report();
    EXPECT_TRUE(Contains(bytes, " Konsole  \xCES"));
    EXPECT_TRUE(Contains(bytes, "Kranbahnst\x81tzenkopf"));
    // With the input record gone the checks move up to number 1. Five headings are the side's
    // title and its four chapters, so neither extent may add a table or a closing chapter.
    EXPECT_EQ(Headings(bytes)[0], "1. Nachweise");
    EXPECT_EQ(Headings(bytes).size(), 5u);
    EXPECT_FALSE(Contains(bytes, "Eingabeprotokoll"));
    EXPECT_FALSE(Contains(bytes, "Vorschriften"));
    EXPECT_FALSE(Contains(bytes, "Endergebnis"));
  }
}

// The utilisation table over results the test fills: present columns, the
// single U_j part dropped (its width kept), the tab line, "*" and "!".
TEST_F(BracketReportTest, UtilisationTable) {
  Read_Report_Fixture("report_right_181.tmp");
  bracket->Results =
      static_cast<Bracket_Combination_Result *>(calloc(3, sizeof(Bracket_Combination_Result)));
  bracket->Result_Count = 3;
  const double rows[3][4] = {// U_j, U_j,w, U_l, U_l,b
                             {0.5, 0.5, 0.3, 0.2},
                             {1.2, 1.2, 0.4, 0.4},
                             {0.2, 0.2, 1.05, 0.9}};
  // U_j,w equals U_j in each row because it is the one part present. The last assignment gives
  // U_l,i the values 0, 0.0005 and 0.001, too small to count as a part; if they counted, U_l would
  // have two parts and both would keep their columns.
  for (int k = 0; k < 3; k++) {
    Bracket_Result_Value(&bracket->Results[k], BRACKET_RIGHT, BRACKET_U_J) = rows[k][0];
    Bracket_Result_Value(&bracket->Results[k], BRACKET_RIGHT, BRACKET_U_J_W) = rows[k][1];
    Bracket_Result_Value(&bracket->Results[k], BRACKET_RIGHT, BRACKET_U_L) = rows[k][2];
    Bracket_Result_Value(&bracket->Results[k], BRACKET_RIGHT, BRACKET_U_L_B) = rows[k][3];
    Bracket_Result_Value(&bracket->Results[k], BRACKET_RIGHT, BRACKET_U_L_I) = 0.0005 * k;
  }
  // The governing value of a row is the larger of U_j and U_l: 0.5, 1.2 and 1.05. The mark "*"
  // goes to the largest of these, "!" to another one above 1.
  Print_Bracket_Utilisation_Table(bracket, BRACKET_RIGHT, stream);
  const std::string bytes = Bytes();
  // k1 2, kj 1 (dropped), kl 1 (dropped): 8*2+4.4, 8*2+4.6, 8*3+4.5, 8*4+4.5, 8*5+4.5.
  EXPECT_TRUE(Contains(bytes, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 20.4 20.6 28.5 36.5 44.5\n"
                              " Lk      U\xCE\\j\xCEr      U\xCE\\l\xCEr     U    \n"
                              " --      ---     ---     --- \n"))
      << Show_Bytes(bytes);
  // Row 2 governs (1.2, red with "*"); row 3 exceeds 1 too and gets "!".
  EXPECT_TRUE(Contains(bytes, "\xCE{C 1 230 0 0}  1.200\xCEH*\xCEr\xCE{C 768}\n"));
  EXPECT_TRUE(Contains(bytes, "\xCE{C 1 230 0 0}  1.050\xCEH!\xCEr\xCE{C 768}\n"));
  // A cell equal to its row's value is underlined; a plain row cell ends with a blank.
  EXPECT_TRUE(Contains(bytes, " 1    \xCEu  0.500\xCEr   0.300  0.500 \xCE{C 768}\n"));
  // The dropped part must be missing from the legend as well as from the column heads.
  EXPECT_FALSE(Contains(bytes, "j,w"));
  EXPECT_TRUE(Contains(bytes, "U\xCE\\j\xCEr: res. Ausnutzung aus Tr\x84ger-St\x81tze-Anschluss;  "
                              "U\xCE\\l\xCEr: res. Ausnutzung aus Lasteinleitung;  "
                              "U: Ausnutzung der Verbindung"));

  // A failed resultant: governing value -1, the row shows its cell as "---".
  Bracket_Result_Value(&bracket->Results[0], BRACKET_RIGHT, BRACKET_U_L) = -1.0;
  // Starts the stream afresh, so that the searches below see the second table alone.
  Restart();
  Print_Bracket_Utilisation_Table(bracket, BRACKET_RIGHT, stream);
  EXPECT_TRUE(Contains(Bytes(), "Fehler")) << Show_Bytes(Bytes());
  // The pattern runs on into the " 2" that starts the next line, which ties the dashes to the
  // first row.
  EXPECT_TRUE(Contains(Bytes(), "  ---   \n 2")) << Show_Bytes(Bytes());
}

} // namespace
