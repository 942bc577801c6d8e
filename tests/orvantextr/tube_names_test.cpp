// Round-tube tables, index clamping, choice lists and tube names, the last
// from small PROFIL files written here and from the generated data file.
#include "orvantextr/tube_names.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "platform/orvantwin/zekgui.h"

namespace {

// These tests tie the diameter and thickness tables to everything that reads them: name parsing,
// index clamping, the choice lists and the lookup of names in the PROFIL file. An absolute
// thickness index counts through the whole thickness table, a relative one from the first entry of
// a diameter's row. The two helpers build a small PROFIL and fetch one name, and the file to be
// searched is chosen through the DATA environment variable.
TEST(TubeNames, TablesAscendAndRowsStayInTheThicknessTable) {
  for (int i = 0; i < TUBE_DIAMETER_COUNT; ++i) {
    const Tube_Diameter_Row &row = Tube_Diameter_Table[i];
    EXPECT_LE(0, row.first);
    EXPECT_LE(row.first, row.last);
    EXPECT_LT(row.last, TUBE_THICKNESS_COUNT);
    if (i > 0) {
      // Compared as numbers, since the texts are padded with blanks, which atof skips.
      EXPECT_GT(atof(row.diameter), atof(Tube_Diameter_Table[i - 1].diameter));
    }
  }
  for (int i = 1; i < TUBE_THICKNESS_COUNT; ++i)
    EXPECT_GT(atof(Tube_Thickness_Texts[i]), atof(Tube_Thickness_Texts[i - 1]));
  EXPECT_STREQ(Tube_Diameter_Table[54].diameter, "1016.0");
}

TEST(TubeNames, ParseAndClamp) {
  struct Case {
    const char *name;
    int result, diameter, relative, absolute;
  } cases[] = {
      {"R21.3X2.0", 1, 6, 5, 5},    {"R42.4X1.0", 0, 13, -1, -1}, // below the row's first
      {"R42.4X1.2", 1, 13, 0, 1},   {"21.3X2.0", 0, -1, -1, -1},  {"R1016.0X25.0", 1, 54, 15, 27},
      {"R22.0X2.0", 0, -1, -1, -1}, {"RX", 0, -1, -1, -1},
  };
  for (const Case &c : cases) {
    // Starting at 7 shows that a failed parse writes its outputs too: R42.4X1.0 returns 0 but
    // still reports diameter 13, with both thickness indices at -1.
    int32_t d = 7, r = 7, a = 7;
    EXPECT_EQ(Parse_Tube_Profile_Name(c.name, &d, &r, &a), c.result) << c.name;
    EXPECT_EQ(d, c.diameter) << c.name;
    EXPECT_EQ(r, c.relative) << c.name;
    EXPECT_EQ(a, c.absolute) << c.name;
  }
  struct Clamp {
    int32_t d, t, d_out, t_out, rel;
  } clamps[] = {{100, 0, 54, 12, 0}, {-3, 30, 0, 7, 7}, {13, 0, 13, 1, 0}, {20, 10, 20, 10, 8}};
  // The diameter is clamped first, as its row sets the thickness range: 100 becomes 54, whose row
  // starts at 12, so thickness 0 becomes 12 and the relative index 0. For diameter 20 the row
  // starts at 2, so 10 stays and gives 10 - 2 = 8.
  for (const Clamp &c : clamps) {
    int32_t d = c.d, t = c.t, rel = -9;
    Clamp_Tube_Indices(&d, &t, &rel);
    EXPECT_EQ(d, c.d_out);
    EXPECT_EQ(t, c.t_out);
    EXPECT_EQ(rel, c.rel);
  }
}

TEST(TubeNames, ChoiceListsHoldTheTableTextsOfTheRow) {
  int list = New_Stringlist_of_PS();
  EXPECT_EQ(Fill_Tube_Diameter_List(list, 3), 54); // position of the last text
  ASSERT_EQ(Count_Stringlist_of_PS(list), 55);
  int color = 0;
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(list, 0, &color), "  10.2");
  EXPECT_EQ(color, 3);
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(list, 6, nullptr), "  21.3");
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(list, 54, nullptr), "1016.0");
  Free_Stringlist_of_PS(list);

  // 42.4 mm: thicknesses 1.2 (index 1) to 10.0 (index 19).
  list = New_Stringlist_of_PS();
  EXPECT_EQ(Fill_Tube_Thickness_List(13, list, 0), 18);
  ASSERT_EQ(Count_Stringlist_of_PS(list), 19);
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(list, 0, nullptr), " 1.2");
  EXPECT_STREQ(Get_Stringlist_Text_of_PS(list, 18, nullptr), "10.0");
  // Outside the table nothing is added.
  EXPECT_EQ(Fill_Tube_Thickness_List(55, list, 0), 0);
  // The result 0 could also be the position of a first text, so only the unchanged count of 19
  // shows that nothing was added.
  EXPECT_EQ(Fill_Tube_Thickness_List(-1, list, 0), 0);
  EXPECT_EQ(Count_Stringlist_of_PS(list), 19);
  Free_Stringlist_of_PS(list);
  EXPECT_EQ(Count_Stringlist_of_PS(list), -1);
  EXPECT_EQ(Fill_Stringlist_of_PS(list, 0, "x"), -1); // freed handle
}

// A PROFIL of blank-padded names only (the values do not matter here).
std::string Name_Records(const std::vector<std::string> &names) {
  std::string bytes;
  for (const std::string &n : names) {
    // A record is 160 bytes with the name in the first 16; names here must be shorter than that to
    // keep their blank padding.
    std::string record(160, '\0');
    memset(&record[0], ' ', 16);
    memcpy(&record[0], n.data(), n.size());
    bytes += record;
  }
  return bytes;
}

std::string Tube_Name(int32_t d, int32_t t) {
  char name[16];
  // The x filling exposes leftovers: the result compares equal only if the call writes the whole
  // text and its terminating zero.
  memset(name, 'x', sizeof(name));
  Get_Tube_Profile_Name(d, t, name);
  return name;
}

TEST(TubeNames, NameFromTheTubeRunOfAFile) {
  Temp_Dir dir;
  Scoped_Env data("DATA", dir.path().c_str());
  // This failed lookup must not be remembered, because the same folder gets its file next and the
  // same indices must then find R21.3X2.0.
  EXPECT_EQ(Tube_Name(6, 5), " ??? "); // no file
  ASSERT_TRUE(Write_File_Bytes(
      dir.file("PROFIL"),
      Name_Records({"HEA200", "IPE300", "QRO100X100X5", "R1016.0X40.0", "R21.3X2.0", "R21.3X2.6",
                    "R42.4X1.0", "R42.4X1.2", "RO21.3X2.6", "RRO100X50X4", "UPN200"})));
  struct Case {
    int32_t d, t;
    const char *name;
  } cases[] = {
      {6, 5, "R21.3X2.0"},      {6, 7, "R21.3X2.6"}, {13, 1, "R42.4X1.2"},
      {54, 32, "R1016.0X40.0"}, {6, 6, " ??? "},  // 2.3 mm is not in the file
      {13, 0, " ??? "},         {6, 14, " ??? "}, // outside the row's thicknesses
      {55, 12, " ??? "},        {-1, 0, " ??? "}, // outside the table
      {7, 5, " ??? "},                            // 25.0 mm not in the file
  };
  // R42.4X1.0 is in the file, yet {13, 0} gives no name because that row starts at 1: the table
  // limits hold before the file counts.
  for (const Case &c : cases) EXPECT_EQ(Tube_Name(c.d, c.t), c.name) << c.d << " " << c.t;
}

TEST(TubeNames, NoDataFolderLeavesTheName) {
  Scoped_Env data("DATA", nullptr);
  EXPECT_EQ(Tube_Name(6, 5), " ??? ");
}

// The data file carries every tube of the tables, named R<d>X<t> by their
// texts, in one run beside the RO tubes.
TEST(TubeNames, DataFileNamesEveryTableTube) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  EXPECT_EQ(Tube_Name(0, 0), "R10.2X1.0");
  EXPECT_EQ(Tube_Name(6, 5), "R21.3X2.0");
  EXPECT_EQ(Tube_Name(37, 9), "R219.1X3.2");
  EXPECT_EQ(Tube_Name(54, 32), "R1016.0X40.0");
  int found = 0;
  for (int32_t d = 0; d < TUBE_DIAMETER_COUNT; ++d)
    for (int32_t t = Tube_Diameter_Table[d].first; t <= Tube_Diameter_Table[d].last; ++t) {
      std::string dia = Tube_Diameter_Table[d].diameter, wall = Tube_Thickness_Texts[t];
      // The table texts are padded but the names are not: "  21.3" and " 2.0" have to give
      // R21.3X2.0.
      dia.erase(0, dia.find_first_not_of(' '));
      wall.erase(0, wall.find_first_not_of(' '));
      std::string want = "R" + dia + "X" + wall;
      std::string got = Tube_Name(d, t);
      EXPECT_EQ(got, want);
      if (got == want) ++found;
    }
  // Also ties the record constant to the tables: it must equal the sum of last - first + 1 over
  // the rows.
  EXPECT_EQ(found, TUBE_PROFIL_RECORDS);
}

} // namespace
