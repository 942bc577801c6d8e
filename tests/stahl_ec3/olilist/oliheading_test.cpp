// Chapter headings: numbering, bookmark groups, level 0, deep levels and the
// heading line as it stands in the output list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// The line after every "#BOOKMARK" record, in the order written.
std::vector<std::string> Bookmarks(const std::string &bytes) {
  // Collects the text between the key and the next line end. The search goes on one character
  // after the last hit, so the order of the records is kept and a test can compare whole
  // sequences.
  std::vector<std::string> found;
  const std::string key = "#BOOKMARK\n";
  for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
    size_t begin = at + key.size();
    size_t end = bytes.find('\n', begin);
    found.push_back(bytes.substr(begin, end - begin));
  }
  return found;
}

class OliHeadingTest : public ::testing::Test {
protected:
  // Counters, style and writer state are global, so the reset comes first and the settings after
  // it; the other way round the reset could undo them. With one bookmark level, a level 1 heading
  // opens a group and deeper ones are plain entries.
  void SetUp() override {
    Reset_OLI_Writer_State();
    // The document opener's settings.
    Set_Heading_Style(0, 0, 1);
    Set_Heading_Levels(6);
    Set_Bookmark_Levels(1);
    stream_ = tmpfile();
    ASSERT_NE(stream_, nullptr);
  }
  // GoogleTest runs TearDown even when SetUp failed, so the stream may still be null here, and
  // fclose must not get a null.
  void TearDown() override {
    if (stream_) fclose(stream_);
  }
  std::string Bytes() { return Stream_Bytes(stream_); }
  // Short lists are filled up with zeros, so {2, 1} also demands that levels 3 to 6 stand at 0.
  // The parameter is a copy because it is resized.
  void Expect_Counters(std::vector<int> expected) {
    expected.resize(HEADING_LEVELS, 0);
    for (int i = 0; i < HEADING_LEVELS; ++i)
      EXPECT_EQ(OLI_Headings.counter[i], expected[i]) << "level " << i + 1;
  }
  FILE *stream_ = nullptr;
};

TEST_F(OliHeadingTest, NumbersLevelsAndGroupsBookmarksUnderLevelOne) {
  // Traced numbers: 1., 1.1., 1.2., then 2. sets the counter of level 2 back to 0, so the last
  // heading is 2.1. and not 2.3.
  Print_Heading(stream_, 1, "Eingabe");
  Print_Heading(stream_, 2, "Werkstoffe");
  Print_Heading(stream_, 2, "Lasten %d", 3);
  Print_Heading(stream_, 1, "Nachweise");
  Print_Heading(stream_, 2, "Schrauben");
  std::string bytes = Bytes();

  // Level 1 in the larger class with 0.1 of space after it, levels 2 to 6
  // emphasised in the normal class; every heading ends its block.
  EXPECT_NE(bytes.find("\n#SHOWPARA\n0x0\n5\n-1\n \xCE\x40"
                       "1. Eingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"),
            std::string::npos)
      << Show_Bytes(bytes);
  // The literal is split before the digit because a hex escape takes in all hex digits that
  // follow; "\x40" and "1" written together would be read as one escape.
  EXPECT_NE(bytes.find("\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE\x40"
                       "1.1. Werkstoffe\xCEr\n#END_OF_TEXT\n0x0\n-1\n"),
            std::string::npos)
      << Show_Bytes(bytes);
  for (const char *line : {" \xCEH\xCE\x40"
                           "1.2. Lasten 3\xCEr\n",
                           " \xCE\x40"
                           "2. Nachweise\n",
                           " \xCEH\xCE\x40"
                           "2.1. Schrauben\xCEr\n"})
    EXPECT_NE(bytes.find(line), std::string::npos) << Show_Bytes(line);

  // Code 16 opens a group, 17 with an empty text closes one and 0 is a plain entry. The second
  // level 1 heading closes the group of the first, hence the 17 in front of "2. Nachweise". Its
  // own group stays open at the end.
  std::vector<std::string> expected = {"16 \xAE\xCE\x40"
                                       "1. Eingabe\xAF",
                                       "0 \xAE\xCE\x40"
                                       "1.1. Werkstoffe\xAF",
                                       "0 \xAE\xCE\x40"
                                       "1.2. Lasten 3\xAF",
                                       "17 \xAE\xAF",
                                       "16 \xAE\xCE\x40"
                                       "2. Nachweise\xAF",
                                       "0 \xAE\xCE\x40"
                                       "2.1. Schrauben\xAF"};
  EXPECT_EQ(Bookmarks(bytes), expected);
  Expect_Counters({2, 1});
  // Level 1 is remembered as the open group, which is how the next heading knows what to close.
  EXPECT_EQ(OLI_Headings.last_group_level, 1);
  Expect_Golden(bytes, "stahl_ec3/oliheading_numbered.oli");
}

TEST_F(OliHeadingTest, NoNumbersStyleWritesOnlyTheText) {
  // A third argument of 3 drops the numbers from the heading lines and from the bookmarks. The
  // counters go on counting, as the check at the end shows.
  Set_Heading_Style(0, 0, 3);
  Print_Heading(stream_, 1, "Eingabe");
  Print_Heading(stream_, 2, "Lasten");
  std::string bytes = Bytes();
  EXPECT_EQ(bytes.find("\xCE\x40"), std::string::npos) << Show_Bytes(bytes);
  EXPECT_NE(bytes.find("-1\n Eingabe\n"), std::string::npos) << Show_Bytes(bytes);
  EXPECT_NE(bytes.find("-1\n \xCEHLasten\xCEr\n"), std::string::npos) << Show_Bytes(bytes);
  std::vector<std::string> expected = {"16 \xAE"
                                       "Eingabe\xAF",
                                       "0 \xAE"
                                       "Lasten\xAF"};
  EXPECT_EQ(Bookmarks(bytes), expected);
  Expect_Counters({1, 1});
}

TEST_F(OliHeadingTest, LevelZeroIsAnUnnumberedLineWithoutBookmark) {
  Print_Heading(stream_, 1, "Eingabe");
  // Kept so that the comparison covers just what the level 0 heading adds.
  std::string before = Bytes();
  Set_OLI_Font_Size(3);
  EXPECT_EQ(Print_Heading(stream_, 0, "Hinweis"), 0);
  std::string bytes = Bytes().substr(before.size());
  // Normal class for the line although the caller had chosen the smaller one.
  EXPECT_EQ(bytes, "#YPOS\n1 0.114\n"
                   "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
  Expect_Counters({1});
  EXPECT_EQ(OLI_Headings.last_group_level, 1);

  // The level 0 line in between neither advanced nor reset a counter, so this one is 1.1.
  Print_Heading(stream_, 2, "Lasten");
  EXPECT_NE(Bytes().find("\xCE\x40"
                         "1.1. Lasten"),
            std::string::npos);
}

TEST_F(OliHeadingTest, LevelsDeeperThanSixCountAsSix) {
  // Levels 7 and 9 share the counter of level 6. The skipped levels 2 to 5 stay 0 and are printed,
  // which gives 1.0.0.0.0.1. and then 1.0.0.0.0.2.
  Print_Heading(stream_, 1, "Eingabe");
  Print_Heading(stream_, 7, "Tief");
  Print_Heading(stream_, 9, "Tiefer");
  std::string bytes = Bytes();
  EXPECT_NE(bytes.find(" \xCEH\xCE\x40"
                       "1.0.0.0.0.1. Tief\xCEr\n"),
            std::string::npos)
      << Show_Bytes(bytes);
  EXPECT_NE(bytes.find("0 \xAE\xCE\x40"
                       "1.0.0.0.0.2. Tiefer\xAF"),
            std::string::npos)
      << Show_Bytes(bytes);
  Expect_Counters({1, 0, 0, 0, 0, 2});
}

TEST_F(OliHeadingTest, DeeperGroupsAreClosedDownToTheNewLevel) {
  // Levels 1 and 2 now both open groups. C closes the group of B, D is a plain entry inside C, and
  // E has to close two groups, C and then A, before it opens its own: hence the two 17 records in
  // a row.
  Set_Bookmark_Levels(2);
  Print_Heading(stream_, 1, "A");
  Print_Heading(stream_, 2, "B");
  Print_Heading(stream_, 2, "C");
  Print_Heading(stream_, 3, "D");
  Print_Heading(stream_, 1, "E");
  std::vector<std::string> expected = {"16 \xAE\xCE\x40"
                                       "1. A\xAF",
                                       "16 \xAE\xCE\x40"
                                       "1.1. B\xAF",
                                       "17 \xAE\xAF",
                                       "16 \xAE\xCE\x40"
                                       "1.2. C\xAF",
                                       "0 \xAE\xCE\x40"
                                       "1.2.1. D\xAF",
                                       "17 \xAE\xAF",
                                       "17 \xAE\xAF",
                                       "16 \xAE\xCE\x40"
                                       "2. E\xAF"};
  EXPECT_EQ(Bookmarks(Bytes()), expected);
}

TEST_F(OliHeadingTest, FlagsVariantTakesTheStyleWithoutGroupBookkeeping) {
  // The bookmark code comes from the caller here. Two headings with 16 follow each other without a
  // 17 between them, so closing groups is left to the caller.
  Print_Heading_Flags(stream_, 1, 16, "Lk %d", 1);
  Print_Heading_Flags(stream_, 1, 16, "Lk %d", 2);
  Print_Heading_Flags(stream_, 2, 0, "Anschluss");
  std::string bytes = Bytes();
  std::vector<std::string> expected = {"16 \xAE\xCE\x40"
                                       "1. Lk 1\xAF",
                                       "16 \xAE\xCE\x40"
                                       "2. Lk 2\xAF",
                                       "0 \xAE\xCE\x40"
                                       "2.1. Anschluss\xAF"};
  EXPECT_EQ(Bookmarks(bytes), expected);
  // The remembered level keeps its start value -1; a later Print_Heading would find no group to
  // close.
  EXPECT_EQ(OLI_Headings.last_group_level, -1);
  // The step back up after a level-1 heading, as with Print_Heading.
  EXPECT_NE(bytes.find("#END_OF_TEXT\n0x1000\n2 0.1\n-1\n#YPOS\n1 0.1\n#YPOS\n1 -0.19\n"),
            std::string::npos)
      << Show_Bytes(bytes);
}

TEST_F(OliHeadingTest, MissingStreamOrNoCounterLevelChangesNothing) {
  Print_Heading(stream_, 1, "Eingabe");
  std::string before = Bytes();
  // The paragraph state controls the spacing of the next block, so a call that writes nothing must
  // leave it alone as well as the bytes and counters.
  int state = OLI_Writer.para_state;

  EXPECT_EQ(Print_Heading(nullptr, 1, "x"), 0);
  EXPECT_EQ(Print_Heading(nullptr, 2, "x"), 0);
  EXPECT_EQ(Print_Heading_Flags(nullptr, 1, 16, "x"), 0);
  // The two printing functions treat a missing stream or level as nothing to do and return 0.
  // Print_Heading_Text below reports the same situations with -1.
  EXPECT_EQ(Print_Heading(stream_, -1, "x"), 0);
  // Level 0 has no counter to advance.
  EXPECT_EQ(Print_Heading_Text(stream_, 0, "x", 1, 0), -1);
  EXPECT_EQ(Print_Heading_Text(nullptr, 2, "x", 1, 0), -1);

  EXPECT_EQ(Bytes(), before);
  Expect_Counters({1});
  EXPECT_EQ(OLI_Headings.last_group_level, 1);
  EXPECT_EQ(OLI_Writer.para_state, state);
}

TEST_F(OliHeadingTest, LongTextIsCutToTheLineLength) {
  std::string text(300, 'x');
  Print_Heading(stream_, 1, "%s", text.c_str());
  std::string bytes = Bytes();
  const std::string head = "-1\n \xCE\x40"
                           "1. ";
  size_t at = bytes.find(head);
  ASSERT_NE(at, std::string::npos) << Show_Bytes(bytes);
  // The heading line holds 255 characters, number included: two bytes of mark plus "1. " make 5,
  // which leaves 250 of the 300 for the text.
  size_t begin = at + 4; // after "-1\n "
  size_t end = bytes.find('\n', begin);
  EXPECT_EQ(end - begin, 255u);
  EXPECT_EQ(bytes.substr(begin + 5, end - begin - 5), std::string(250, 'x'));
}

TEST(OliLayoutVersion, ReportsTheVersionTheDrawingLayerHolds) {
  // The version lives in the state of the drawing layer, so resetting that layer brings back 338,
  // and the getter must ask there rather than keep its own value. The last reset also removes 341
  // for the tests that follow.
  Reset_Plot_State();
  EXPECT_EQ(Get_OLI_Layout_Version(), 338);
  Set_OLI_Layout_Version(341);
  EXPECT_EQ(Get_OLI_Layout_Version(), 341);
  Reset_Plot_State();
  EXPECT_EQ(Get_OLI_Layout_Version(), 338);
}

} // namespace
