// Round-tube tables, index clamping and tube names.
#include "orvantextr/tube_names.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(TubeNames, TablesAscendAndRowsStayInTheThicknessTable) {
  for (int i = 0; i < TUBE_DIAMETER_COUNT; ++i) {
    const Tube_Diameter_Row &row = Tube_Diameter_Table[i];
    EXPECT_LE(0, row.first);
    EXPECT_LE(row.first, row.last);
    EXPECT_LT(row.last, TUBE_THICKNESS_COUNT);
    if (i > 0) {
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
    int32_t d = 7, r = 7, a = 7;
    EXPECT_EQ(Parse_Tube_Profile_Name(c.name, &d, &r, &a), c.result) << c.name;
    EXPECT_EQ(d, c.diameter) << c.name;
    EXPECT_EQ(r, c.relative) << c.name;
    EXPECT_EQ(a, c.absolute) << c.name;
  }
  struct Clamp {
    int32_t d, t, d_out, t_out, rel;
  } clamps[] = {{100, 0, 54, 12, 0}, {-3, 30, 0, 7, 7}, {13, 0, 13, 1, 0}, {20, 10, 20, 10, 8}};
  for (const Clamp &c : clamps) {
    int32_t d = c.d, t = c.t, rel = -9;
    Clamp_Tube_Indices(&d, &t, &rel);
    EXPECT_EQ(d, c.d_out);
    EXPECT_EQ(t, c.t_out);
    EXPECT_EQ(rel, c.rel);
  }
}

} // namespace
