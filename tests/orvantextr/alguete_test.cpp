/*
 * Checks the lookups of built-in aluminium grades by id: sampled table rows, ids that name no
 * grade, and ids with extra bits above the low sixteen. The tests call the getters directly and
 * share no fixture. The fallback test therefore needs the list of user grades to be empty when it
 * runs, because ids with 0x8000 set are looked up there.
 */
#include "orvantextr/alguete.h"

#include <gtest/gtest.h>

namespace {

TEST(AlGuete, RowsOfTheTable) {
  // Texts as code-page-850 bytes: 0xF3 is the less-or-equal sign, 0x84 a-umlaut.
  struct Case {
    int32_t id;
    const char *name;
    const char *alloy;
    const char *temper;
    double f0, fu;
    int class_b;
  } cases[] = {
      {0, "3004 H14", "3004", "H14", 180, 220, 1},
      {12, "5005 O/H111", "5005", "O/H111", 35, 100, 1},
      {30, "5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 125, 275, 1},
      {34, "5083 H14", "5083", "H14", 280, 340, 0},
      {44, "6082 T651", "6082", "T651", 240, 295, 0},
      {75, "6005A T6 \xF3 5", "6000A", "T6, t \xF3 5 mm", 225, 270, 0},
      {83, "6082 T6 \xF3 5 (EP,ET)", "6082", "T6, t \xF3 5 mm (EP,ET)", 250, 290, 0},
      {92, "5754 H112 (L)", "5754", "H112, l\x84ngs", 80, 180, 1},
      {95, "6082 T6 (L)", "6082", "T6, l\x84ngs", 260, 310, 0},
      {96, "6082 T6 (T)", "6082", "T6, transversal", 250, 290, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(Get_AlGuete_Name(c.id), c.name);
    EXPECT_STREQ(Get_AlGuete_Alloy(c.id), c.alloy);
    EXPECT_STREQ(Get_AlGuete_Temper(c.id), c.temper);
    EXPECT_EQ(Get_AlGuete_F0(c.id), c.f0);
    EXPECT_EQ(Get_AlGuete_Fu(c.id), c.fu);
    EXPECT_EQ(Is_AlGuete_Buckling_Class_B(c.id), c.class_b);
    // G starts at 0.0, so the check on 27000 passes only if the call really wrote through the
    // pointer.
    double G = 0.0;
    EXPECT_EQ(Get_AlGuete_E_G(c.id, &G), 70000.0);
    EXPECT_EQ(G, 27000.0);
  }
}

TEST(AlGuete, IdsThatNameNoGradeGiveTheFallback) {
  // 97 and above: past the table; 0x8000 set: a user grade, and the list is empty.
  const int32_t ids[] = {97, 500, 0x7fff, 0x8000, 0x8001, 0xffff};
  for (int32_t id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Get_AlGuete_F0(id), 180.0);
    EXPECT_EQ(Get_AlGuete_Fu(id), 220.0);
    EXPECT_STREQ(Get_AlGuete_Name(id), "?????");
    EXPECT_STREQ(Get_AlGuete_Alloy(id), "?????");
    EXPECT_STREQ(Get_AlGuete_Temper(id), "?????");
    EXPECT_EQ(Is_AlGuete_Buckling_Class_B(id), 0);
    double G = 0.0;
    EXPECT_EQ(Get_AlGuete_E_G(id, &G), 70000.0);
    EXPECT_EQ(G, 27000.0);
  }
  // The pointer for G may be null; E is still returned.
  EXPECT_EQ(Get_AlGuete_E_G(97, nullptr), 70000.0);
}

// Bits from 16 upwards are ignored. (7 << 16) | 34 is 458786, whose low sixteen bits are 34, so
// row 34 answers.
TEST(AlGuete, OnlyTheLowSixteenBitsCount) {
  EXPECT_STREQ(Get_AlGuete_Name((7 << 16) | 34), "5083 H14");
  EXPECT_EQ(Get_AlGuete_F0((1 << 16) | 96), 250.0);
  EXPECT_EQ(Is_AlGuete_Buckling_Class_B((3 << 16) | 0), 1);
}

} // namespace
