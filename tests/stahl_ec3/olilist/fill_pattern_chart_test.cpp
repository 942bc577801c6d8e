// The fill-pattern chart: heading, block head, the cells in rows of six
// with their fills, and the viewer shown a file of its own that is gone
// afterwards.
#include "stahl_ec3/olilist/fill_pattern_chart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/oliview/oliview.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/woliplot.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

class FillPatternChart : public Oli_Writer_Test {
protected:
  // The plot state is shared beyond a single test, so it is reset on both sides: a fill switch set
  // by one test must not reach the next.
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
  }
  void TearDown() override {
    Reset_Plot_State();
    Oli_Writer_Test::TearDown();
  }
};

// The numbers of the fill records, in order.
std::vector<int> Fill_Records(const std::string &bytes) {
  std::vector<int> fills;
  // The leading line feed ties the match to the start of a record, so the same digits inside
  // coordinates do not count. std::stoi stops at the first character that is no digit: "\n 20
  // 64\n 24 ..." yields 64.
  const std::string key = "\n 20  ";
  for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1))
    fills.push_back(std::stoi(bytes.substr(at + key.size())));
  return fills;
}

std::string Rectangle(double x1, double y1, double x2, double y2) {
  char record[128];
  // %lf prints six decimals, so Rectangle(0.0, 2.0, 2.5, 0.0) is " 24  0.000000 2.000000 2.500000
  // 0.000000". The searches below need this text to agree byte for byte.
  snprintf(record, sizeof record, " 24  %lf %lf %lf %lf\n", x1, y1, x2, y2);
  return record;
}

TEST_F(FillPatternChart, HeadingAndBlockHead) {
  Plot_Fill_Pattern_Chart(stream);
  const std::string bytes = Bytes();
  const std::string head =
      "\n#SHOWPARA\n0x0\n7\n-1\n ╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n"
      "#END_OF_TEXT\n0x0\n-1\n"
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"
      " 20  0\n";
  EXPECT_EQ(bytes.compare(0, head.size(), head), 0) << Show_Bytes(bytes.substr(0, 300));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), " -1\n");
}

TEST_F(FillPatternChart, CellsInRowsOfSix) {
  Plot_Fill_Pattern_Chart(stream);
  const std::string bytes = Bytes();
  // Each cell: its fill, then fill 0 for the middle square.
  std::vector<int> expected;
  // Gives 0, 0, 1, 0, 2, 0 and so on. The fill record that closes the head in the test above is
  // already that of cell 0, so no extra leading entry is expected.
  for (int i = 0; i < FILL_PATTERN_COUNT; ++i) {
    expected.push_back(i);
    expected.push_back(0);
  }
  EXPECT_EQ(Fill_Records(bytes), expected);
  // y runs downwards: the rectangles name the lower y (on paper) first.
  // Cell 0 at (0, 0), cell 6 begins the second row, cell 64 stands at
  // (10, 20).
  EXPECT_NE(bytes.find(" 20  0\n" + Rectangle(0.0, 2.0, 2.5, 0.0)), std::string::npos);
  EXPECT_NE(bytes.find(Rectangle(1.0, 1.25, 1.5, 0.75)), std::string::npos);
  // A cell is 2.5 wide and 2 high. Cell 5 therefore starts at x = 5 * 2.5 = 12.5 and ends its row
  // at 15; cell 64 is 10 * 6 + 4, hence x = 4 * 2.5 = 10 and y = 10 * 2 = 20.
  EXPECT_NE(bytes.find(" 20  5\n" + Rectangle(12.5, 2.0, 15.0, 0.0)), std::string::npos);
  EXPECT_NE(bytes.find(" 20  6\n" + Rectangle(0.0, 4.0, 2.5, 2.0)), std::string::npos);
  EXPECT_NE(bytes.find(" 20  64\n" + Rectangle(10.0, 22.0, 12.5, 20.0) +
                       " 1  10.000000 20.000000 10.000000 22.000000\n"),
            std::string::npos);
  EXPECT_NE(bytes.find(Rectangle(11.0, 21.25, 11.5, 20.75)), std::string::npos);
  // This would be the place of a cell 65, so the chart has to end with cell 64.
  EXPECT_EQ(bytes.find(Rectangle(12.5, 22.0, 15.0, 20.0)), std::string::npos);
  // The literal is split because a hex escape swallows every hex digit that follows it; in one
  // piece, the 6 and the 4 would become part of the escape.
  EXPECT_NE(bytes.find("\xAE"
                       "64\xAF"),
            std::string::npos);
}

TEST_F(FillPatternChart, FillingOffGivesColourZeroEverywhere) {
  Plot_Set_Fill_Switch(0);
  Plot_Fill_Pattern_Chart(stream);
  const std::vector<int> fills = Fill_Records(Bytes());
  // The number of records stays the same, two per cell; just their values drop to 0. The
  // parentheses matter: braces would make a vector of two elements.
  EXPECT_EQ(fills, std::vector<int>(2 * FILL_PATTERN_COUNT, 0));
}

TEST_F(FillPatternChart, NothingWithoutADocument) {
  Plot_Fill_Pattern_Chart(nullptr);
  EXPECT_EQ(Oli_Graphic_File, nullptr);
  EXPECT_EQ(Bytes(), "");
}

class ShowFillPatternChart : public FillPatternChart {
protected:
  void SetUp() override {
    FillPatternChart::SetUp();
    ZekSetQuietMode(1);
    // The viewer path points into a fresh folder where nothing has been put, so no real program is
    // started from it.
    Set_OLI_View_Programs(programs.file("no-viewer").c_str(), nullptr);
  }
  void TearDown() override {
    Set_OLI_View_Programs(nullptr, nullptr);
    ZekSetQuietMode(0);
    FillPatternChart::TearDown();
  }
  Temp_Dir programs, temp;
  Scoped_Env no_display{"DISPLAY", nullptr};
};

TEST_F(ShowFillPatternChart, ViewerGetsTheChartAndTheFileIsGone) {
  Scoped_Env temp_env("TEMP", temp.path().c_str());
  // A file at the old fixed name stays untouched.
  ASSERT_TRUE(Write_File_Bytes(temp.file(".TMP"), "alt"));
  ASSERT_EQ(Show_Fill_Pattern_Chart(), 0);
  EXPECT_EQ(Oli_Graphic_File, nullptr);
  // Only the rendered PDF is left beside the old file.
  const std::set<std::string> entries = Folder_Entries(temp.path());
  // The old file and the PDF make two; a list file left behind by the call would be a third entry
  // and fail here.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(Read_File_Bytes(temp.file(".TMP")), "alt");
  std::string pdf;
  for (const std::string &name : entries)
    if (name != ".TMP") pdf = name;
  EXPECT_EQ(pdf.compare(0, 12, "Fuellmuster_"), 0) << pdf;
  EXPECT_EQ(pdf.substr(pdf.size() - 4), ".pdf");
  EXPECT_EQ(Read_File_Bytes(temp.file(pdf)).compare(0, 5, "%PDF-"), 0);
}

TEST_F(ShowFillPatternChart, WithoutTempNothingIsShown) {
  Scoped_Env no_temp("TEMP", nullptr);
  EXPECT_EQ(Show_Fill_Pattern_Chart(), -1);
  // The two settings of TEMP overlap on purpose: locals are destroyed in reverse order, so this
  // one ends before no_temp does.
  Scoped_Env missing("TEMP", temp.file("missing").c_str());
  EXPECT_EQ(Show_Fill_Pattern_Chart(), -1);
  // Also shows that the missing folder was not created along the way.
  EXPECT_TRUE(Folder_Entries(temp.path()).empty());
}

} // namespace
