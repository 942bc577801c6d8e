// Cited standards: designations with and without edition, the citation
// lines with the German national annex, and the EN 1993 edition switch.
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// An empty environment (no user sets, no set files) with the named set
// active; the edition switch and the module are reset afterwards.
class NadStandardsText : public ::testing::Test {
protected:
  // DRAM, DATA and EXEC all point at the same temporary folder, so a file a test writes through
  // dir_ is visible under each of them. The environment is in place before SetUp runs, and SetUp's
  // reset of the module already happens under it.
  NadStandardsText()
      : dram_("DRAM", dir_.path().c_str()), data_("DATA", dir_.path().c_str()),
        exec_("EXEC", dir_.path().c_str()) {}
  void SetUp() override {
    Reset_NAD_Module();
    Set_EC3_Edition_Switch(0);
  }
  void TearDown() override {
    // The EC 2 flag goes back to 1 and the prestandard switch to 0, the values
    // En1992SwitchesChooseTheDin1045AndPrestandardTexts expects at its start. Members are
    // destroyed after TearDown, so the module is reset while the temporary folder still exists.
    Set_EC3_Edition_Switch(0);
    Set_EC2_Version_Flag(1);
    Set_EC2_Fire_Prestandard_Switch(0);
    Reset_NAD_Module();
  }
  // The name is read back, so a set that did not become active is reported here. A failed ASSERT
  // leaves only this helper: the calling test goes on with its next line.
  void Activate(const char *name) {
    Set_Active_NAD(name);
    ASSERT_STREQ(Get_NAD_Name(), name);
  }

  // dir_ must stay declared before the Scoped_Env members. Members are constructed in declaration
  // order, and the initialisers of the three variables read its path.
  Temp_Dir dir_;
  Scoped_Env dram_, data_, exec_;
};

// The citations of every number as the list of standards prints them: each
// line behind the line prefix, a small space after each standard with lines.
std::string Citation_List_Text(void) {
  // The writer keeps state between calls, so it is reset first to keep output of an earlier test
  // from influencing the compared bytes.
  Reset_OLI_Writer_State();
  FILE *stream = tmpfile();
  if (!stream) return "";
  // The loop runs one number past the last standard, so the golden files also cover the answer for
  // a number beyond the list.
  for (int number = 0; number <= NAD_STANDARD_LAST + 1; number++) {
    const char *lines[NAD_CITATION_LINES];
    int count = Get_Standard_Citation(number, lines);
    // The citation is passed as an argument and not as the format, so a percent sign in it would
    // be printed as it stands.
    for (int i = 0; i < count; i++) Print_OLI_Text(stream, "%s%s\n", Line_Prefix, lines[i]);
    if (count > 0) Add_OLI_Space_Before(0.3);
  }
  // Ending the text comes before reading the stream, so that anything the writer puts out at the
  // end is part of the result.
  End_OLI_Text(stream);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

TEST_F(NadStandardsText, DesignationsByFormAndEdition) {
  struct Case {
    int number, with_edition, short_form, edition_switch;
    const char *expected;
  };
  // The umlauts are single bytes given as hex escapes. The text of number 21 is split after \x81
  // because a hex escape takes in every hex digit that follows, and the c of "cken" is one. The
  // row with switch 7 shows that a value other than 1 selects the newer date too.
  const Case cases[] = {
      {13, 1, 1, 0, "EC 3-1-8 (12.10)"},
      {13, 1, 1, 1, "EC 3-1-8 (04.25)"},
      {13, 0, 0, 1, "EN 1993-1-8 (EC 3, Anschl\x81sse)"},
      {13, 0, 1, 1, "EC 3-1-8"},
      {12, 1, 0, 0, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
      {12, 1, 0, 7, "EN 1993-1-1 (EC 3, Hochbau, 04.25)"},
      {24, 1, 1, 0, "EC 3-1-5 (10.19)"},
      {24, 1, 0, 1, "EN 1993-1-5 (EC 3, Plattenbeulen, 04.25)"},
      {36, 1, 1, 1, "EC 3-1-3 (04.25)"},
      {36, 1, 0, 0, "EN 1993-1-3 (EC 3, Profiltafeln, 12.10)"},
      // Other EN 1993 parts keep their dates under the switch.
      {26, 1, 1, 1, "EC 3-1-9 (12.10)"},
      {31, 1, 0, 1, "EN 1993-1-2 (EC 3, Brandfall, 12.10)"},
      {27, 1, 1, 1, "EC 3-6 (12.10)"},
      {1, 1, 0, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {1, 1, 1, 0, "DIN 1045-1 (7.01)"},
      {3, 0, 1, 0, "\x99N B 4700"},
      {3, 1, 0, 0, "\x99NORM B 4700 (6.01)"},
      {4, 0, 1, 0, "EC 2"},
      {21, 1, 0, 0,
       "EN 1992-2 (EC 2, Betonbr\x81"
       "cken, 12.10)"},
      {33, 1, 1, 0, "prEC 3-1-14 (9.23)"},
      {34, 1, 0, 0, "EN 1992-4 (EC 2, Verankerungen, 4.19)"},
      {25, 1, 1, 0, "DIN 18800 (11.08)"},
      {0, 0, 0, 0, "DIN 1045"},
      // Numbers without a designation.
      {14, 1, 1, 0, ""},
      {20, 0, 0, 0, ""},
      {35, 1, 0, 1, ""},
      {37, 1, 1, 0, ""},
      {-1, 0, 0, 0, ""},
  };
  for (const Case &c : cases) {
    // The switch is set again for each row, so the rows do not depend on their order.
    Set_EC3_Edition_Switch(c.edition_switch);
    // The std::string makes this a comparison of contents; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(Get_Standard_Designation(c.number, c.with_edition, c.short_form)),
              c.expected)
        << c.number << " " << c.with_edition << c.short_form << " switch " << c.edition_switch;
  }
}

TEST_F(NadStandardsText, DesignationIsOneStaticTextOverwrittenByTheNextCall) {
  // The first text has to be checked before the second call, which reuses its storage. Number 14
  // has no designation and therefore empties the text that first still points to. A caller that
  // needs two designations at once must copy the first.
  const char *first = Get_Standard_Designation(11, 1, 0);
  EXPECT_STREQ(first, "EN 1990 (EC 0, 12.10)");
  const char *second = Get_Standard_Designation(14, 1, 0);
  // Comparing the pointers themselves is intended here: both calls return the same address.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "");
}

TEST_F(NadStandardsText, GermanSetAddsTheAnnexLineToTheLongestCitation) {
  Activate("Deutschland");
  const char *lines[NAD_CITATION_LINES];
  ASSERT_EQ(Get_Standard_Citation(24, lines), 3);
  // The second line is the longest text of the list and is kept whole.
  EXPECT_EQ(strlen(lines[1]), 123u);
  // "Ausgabe Oktober 2019" has 20 characters, so the substring is the end of the line, which a cut
  // text would have lost.
  const std::string second = lines[1];
  EXPECT_EQ(second.substr(second.size() - 20), "Ausgabe Oktober 2019");
  EXPECT_STREQ(lines[2],
               "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010");
  // The array starts uninitialised, so these entries can be empty strings only if the call filled
  // the unused ones as well.
  for (int i = 3; i < NAD_CITATION_LINES; i++) EXPECT_STREQ(lines[i], "") << i;

  // Newer edition: the 2024 text and the 2026 annex.
  Set_EC3_Edition_Switch(1);
  // The count stays at 3 while both texts change: the switch is looked at when the citation is
  // fetched, and the set need not be activated again.
  ASSERT_EQ(Get_Standard_Citation(24, lines), 3);
  EXPECT_STREQ(lines[1], "  Teil 1-5: Plattenf\x94rmige Bauteile;  Deutsche Fassung EN "
                         "1993-1-5:2024, Ausgabe April 2025");
  EXPECT_STREQ(lines[2], "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe April 2026");
}

TEST_F(NadStandardsText, StandardSetCitesWithoutAnnex) {
  Activate("EC-Standardparameter");
  const char *lines[NAD_CITATION_LINES];
  // All four lines belong to the standard itself. The last one names its amendment A1, and the
  // empty lines[4] shows that no annex line follows.
  ASSERT_EQ(Get_Standard_Citation(12, lines), 4);
  EXPECT_STREQ(lines[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
  EXPECT_STREQ(lines[3], "  EN 1993-1-1/A1, Erg\x84nzungen zur EN 1993-1-1, Ausgabe Juli 2014");
  EXPECT_STREQ(lines[4], "");
  ASSERT_EQ(Get_Standard_Citation(29, lines), 3);
  EXPECT_STREQ(lines[2],
               "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe M\x84rz 2014");
}

TEST_F(NadStandardsText, UserSetNamedLikeTheGermanSetCitesWithoutAnnex) {
  // User set 1 of the DRAM folder; only the exact name "Deutschland" adds
  // the annex lines.
  mkdir(dir_.file("NADS").c_str(), 0755);
  // The literal is split after \xAE because the D of Deutschland is a hex digit and would
  // otherwise become part of the escape. The file must exist before the set is activated.
  ASSERT_TRUE(Write_File_Bytes(dir_.file("NADS/1.NAD"), "NAD/Version 1\n 18 \xAE"
                                                        "Deutschland 2\xAF\n"));
  // The name check in Activate proves that the set from the file is active, so the missing annex
  // line below is not the result of another set having been chosen.
  Activate("Deutschland 2");
  const char *lines[NAD_CITATION_LINES];
  ASSERT_EQ(Get_Standard_Citation(12, lines), 4);
  EXPECT_STREQ(lines[3], "  EN 1993-1-1/A1, Erg\x84nzungen zur EN 1993-1-1, Ausgabe Juli 2014");
  EXPECT_STREQ(lines[4], "");
}

TEST_F(NadStandardsText, CitationCountsAndClearedLines) {
  Activate("Deutschland");
  const char *lines[NAD_CITATION_LINES];
  // The most lines: three of the standard and three of the annex.
  ASSERT_EQ(Get_Standard_Citation(19, lines), 6);
  EXPECT_STREQ(lines[5], "  Teil 10: Erg\x84nzende Bestimmungen, Ausgabe Mai 2012");
  // A standard without lines leaves every entry empty.
  EXPECT_EQ(Get_Standard_Citation(6, lines), 0);
  // The array still held the six texts of number 19 before this call, so the loop also catches
  // stale entries.
  for (int i = 0; i < NAD_CITATION_LINES; i++) EXPECT_STREQ(lines[i], "") << i;
  // A number beyond the list gives one empty line.
  EXPECT_EQ(Get_Standard_Citation(37, lines), 1);
  EXPECT_STREQ(lines[0], "");
  // Standards without an annex line stay as they are for the German set.
  EXPECT_EQ(Get_Standard_Citation(16, lines), 4);
  EXPECT_EQ(Get_Standard_Citation(33, lines), 3);
}

// Numbers 12, 13 and 36 are checked here and number 24 in
// GermanSetAddsTheAnnexLineToTheLongestCitation. Number 26 stands for the parts that keep their
// dates.
TEST_F(NadStandardsText, EditionSwitchChangesOnlyTheFourEn1993Parts) {
  Activate("Deutschland");
  const char *lines[NAD_CITATION_LINES];
  Set_EC3_Edition_Switch(1);
  ASSERT_EQ(Get_Standard_Citation(12, lines), 4);
  EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025");
  EXPECT_STREQ(lines[3], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026");
  ASSERT_EQ(Get_Standard_Citation(13, lines), 3);
  EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschl\x81ssen;  Deutsche Fassung EN "
                         "1993-1-8:2024, Ausgabe April 2025");
  ASSERT_EQ(Get_Standard_Citation(36, lines), 4);
  EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1993-1-3:2024, Ausgabe April 2025");
  ASSERT_EQ(Get_Standard_Citation(26, lines), 3);
  EXPECT_STREQ(lines[1], "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010");

  // Switching back restores the older texts without a reset: number 13 goes from three lines to
  // four again, with the annex of 2020 as the last.
  Set_EC3_Edition_Switch(0);
  ASSERT_EQ(Get_Standard_Citation(13, lines), 4);
  EXPECT_STREQ(lines[3],
               "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020");
}

TEST_F(NadStandardsText, En1992SwitchesChooseTheDin1045AndPrestandardTexts) {
  Activate("Deutschland");
  EXPECT_EQ(Get_EC2_Version_Flag(), 1);
  EXPECT_EQ(Get_EC2_Fire_Prestandard_Switch(), 0);
  const char *lines[NAD_CITATION_LINES];
  struct Case {
    int edition_flag, prestandard;
    const char *din_long, *din_short; // standard 1 with edition
    int din_lines;
    const char *din_second;
    const char *fire_first; // standard 10
    int fire_lines;         // with the German annex line unless prestandard
  };
  const Case cases[] = {
      {1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (7.01)", 4,
       "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
       "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
       "Spannbetontragwerken -",
       4},
      {0, 1, "DIN 1045-1 (7.01)", "DIN 1045-1 (7.01)", 4, "  Ausgabe Juli 2001",
       "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -", 3},
      // Any edition flag but 1 is the first edition.
      {2, 0, "DIN 1045-1 (7.01)", "DIN 1045-1 (7.01)", 4, "  Ausgabe Juli 2001",
       "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
       "Spannbetontragwerken -",
       4},
  };
  for (const Case &c : cases) {
    // The setters return the value they were given. Flag 2 comes back as 2 although its texts are
    // those of the first edition, so the value is not normalised to 0 or 1.
    EXPECT_EQ(Set_EC2_Version_Flag(c.edition_flag), c.edition_flag);
    EXPECT_EQ(Set_EC2_Fire_Prestandard_Switch(c.prestandard), c.prestandard);
    // The checks below do not name their row, so the trace adds both switch values to every
    // failure in this round.
    SCOPED_TRACE(testing::Message()
                 << "flag " << c.edition_flag << " prestandard " << c.prestandard);
    EXPECT_STREQ(Get_Standard_Designation(1, 1, 0), c.din_long);
    EXPECT_STREQ(Get_Standard_Designation(1, 1, 1), c.din_short);
    EXPECT_STREQ(Get_Standard_Designation(1, 0, 0), "DIN 1045-1");
    // The prestandard changes the citation only.
    EXPECT_STREQ(Get_Standard_Designation(10, 1, 0), "EN 1992-1-2 (EC 2, Brandfall, 12.10)");
    // The count is asserted because lines[1] is meaningful only if the standard has lines.
    ASSERT_EQ(Get_Standard_Citation(1, lines), c.din_lines);
    EXPECT_STREQ(lines[1], c.din_second);
    const int fire = Get_Standard_Citation(10, lines);
    EXPECT_EQ(fire, c.fire_lines);
    EXPECT_STREQ(lines[0], c.fire_first);
    if (c.prestandard) {
      // This is the last of three lines, so the prestandard ends with its own edition and gets no
      // annex line even though the German set is active.
      EXPECT_STREQ(lines[2], "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997");
    }
    // Other standards keep their texts.
    ASSERT_EQ(Get_Standard_Citation(4, lines), 4);
    EXPECT_STREQ(lines[3], "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013");
  }
}

TEST_F(NadStandardsText, ListOfTheStandardSet) {
  Activate("EC-Standardparameter");
  // The whole list is compared, which also guards the numbers that have no test of their own.
  Expect_Golden(Citation_List_Text(), "nad_standards_standard.txt");
}

TEST_F(NadStandardsText, ListOfTheGermanSet) {
  Activate("Deutschland");
  Expect_Golden(Citation_List_Text(), "nad_standards_deutschland.txt");
}

TEST_F(NadStandardsText, ListOfTheGermanSetWithNewerEditions) {
  Activate("Deutschland");
  Set_EC3_Edition_Switch(1);
  Expect_Golden(Citation_List_Text(), "nad_standards_deutschland_newer.txt");
}

} // namespace
