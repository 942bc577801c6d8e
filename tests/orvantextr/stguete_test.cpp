#include "orvantextr/stguete.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Family 1 with index 5 gives 0x10005. The index must fit into 16 bits, or it would run into the
// family; the user bit 0x8000 still fits, so family 1 with 0x8001 gives 0x18001.
int32_t Grade_Id(int32_t family, int32_t index) {
  return (family << 16) | index;
}

// Restores the table mode at the end of a test.
struct Table_Mode_Guard {
  int32_t saved;
  // The setter returns the mode it replaces, so one call both saves the old mode and sets the new
  // one.
  explicit Table_Mode_Guard(int32_t mode) : saved(Set_StGuete_Table_Mode(mode)) {}
  // Runs on an early return from a failed ASSERT too, so the mode does not leak into later tests.
  ~Table_Mode_Guard() { Set_StGuete_Table_Mode(saved); }
};

// The limit belongs to the thin band: 40.0 still gives 235 for family 1, 40.01 already 215. Family
// 2 reads the same 240 as family 0.
TEST(StGuete, FyBandLimitOfFirstRow) {
  struct Case {
    int32_t family;
    double t;
    double fy;
  } cases[] = {
      {1, 40.0, 235.0}, {1, 40.01, 215.0}, {1, 0.0, 235.0},
      {0, 40.0, 240.0}, {0, 40.01, 215.0}, {2, 40.0, 240.0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Get_StGuete_Fy(Grade_Id(c.family, 0), c.t), c.fy) << c.family << " t " << c.t;
}

TEST(StGuete, RowsOfTheTables) {
  struct Case {
    int32_t family;
    int32_t index;
    const char *name;
    // Low and high name the thickness band, not the strength: fy_low holds up to t_limit and is
    // mostly the larger, 355 against 335 in the first row, while FK 3.6 and S550GD have equal
    // values.
    double fy_low, fy_high, t_limit, t_max, fu, factor;
  } cases[] = {
      {1, 4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8},
      {1, 5, "S235", 235, 215, 40, 100, 360, 0.95},
      {1, 8, "S275 N/NL", 275, 255, 40, 80, 390, 0.95},
      {1, 22, "FK 3.6", 180, 180, 80, 80, 300, 0.6},
      {1, 31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8},
      {1, 43, "S550GD", 550, 550, 40, 100, 560, 0.6},
      {1, 52, "S700", 700, 630, 40, 80, 750, 0.6},
      {0, 5, "S235 (St37)", 240, 215, 40, 100, 360, 0.95},
      {0, 6, "S275 (St44)", 275, 255, 40, 80, 410, 0.95},
      {0, 9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95},
      {0, 11, "S355 M/ML", 360, 335, 40, 80, 450, 0.8},
      {0, 13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6},
      {3, 14, "S 240 GP", 240, 215, 40, 80, 340, 0.95},
      {0, 52, "S700", 700, 630, 40, 80, 750, 0.6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const StGuete_Record *r = Get_StGuete_Record(Grade_Id(c.family, c.index));
    // ASSERT leaves the test at once, since the lines below read through the pointer.
    ASSERT_NE(r, nullptr);
    // The stored id is the bare index without the family: family 3, index 14 gives 14.
    EXPECT_EQ(r->id, c.index);
    EXPECT_STREQ(r->name, c.name);
    EXPECT_EQ(r->fy_low, c.fy_low);
    EXPECT_EQ(r->fy_high, c.fy_high);
    EXPECT_EQ(r->t_limit, c.t_limit);
    EXPECT_EQ(r->t_max, c.t_max);
    EXPECT_EQ(r->fu, c.fu);
    EXPECT_EQ(r->factor, c.factor);
    EXPECT_EQ(r->E, 210000.0);
    EXPECT_EQ(r->G, 81000.0);
    EXPECT_EQ(r->poisson, 0.3);
    EXPECT_EQ(r->alpha_t, 1.2e-05);
    EXPECT_EQ(Get_StGuete_Fy(Grade_Id(c.family, c.index), c.t_limit), c.fy_low);
    EXPECT_EQ(Get_StGuete_Fy(Grade_Id(c.family, c.index), c.t_limit + 0.5), c.fy_high);
  }
}

TEST(StGuete, TableModeChoosesOnlyTheEnFallback) {
  // Fixes the starting mode, so that the next call can expect 0 as the previous one.
  Table_Mode_Guard guard(0);
  EXPECT_EQ(Set_StGuete_Table_Mode(1), 0);
  EXPECT_EQ(Get_Default_StGuete_Record(1)->t_max, 80.0);
  // Index 53 is the first one past the last row, 52, so this look-up ends at the same fallback as
  // the line above.
  EXPECT_EQ(Get_StGuete_Record(Grade_Id(1, 53))->t_max, 80.0);
  EXPECT_STREQ(Get_StGuete_Record(Grade_Id(1, 7))->name, "S355");
  EXPECT_EQ(Set_StGuete_Table_Mode(2), 1); // bit 0 clear: table B
  EXPECT_EQ(Get_Default_StGuete_Record(1)->t_max, 100.0);
  EXPECT_STREQ(Get_StGuete_Record(Grade_Id(1, 7))->name, "S355");
  EXPECT_EQ(Get_Default_StGuete_Record(0)->fy_low, 240.0);
}

// Family 5 shares the fallback of family 0 with fy_low 240; family 1 has 235. Index 0x7fff is the
// largest without the user bit.
TEST(StGuete, IndexBeyondTheTableGivesTheFallback) {
  Table_Mode_Guard guard(0);
  struct Case {
    int32_t family;
    int32_t index;
    double fy_low;
    double t_max;
  } cases[] = {
      {1, 53, 235, 100},
      {1, 0x7fff, 235, 100},
      {0, 53, 240, 100},
      {5, 200, 240, 100},
  };
  for (const Case &c : cases) {
    const StGuete_Record *r = Get_StGuete_Record(Grade_Id(c.family, c.index));
    SCOPED_TRACE(c.index);
    // The fallback reports its own id 53, whatever index was asked for, so a caller cannot read
    // the requested index back from it.
    EXPECT_EQ(r->id, 53);
    EXPECT_STREQ(r->name, "?????");
    EXPECT_EQ(r->fy_low, c.fy_low);
    EXPECT_EQ(r->fy_high, 215.0);
    EXPECT_EQ(r->t_limit, 40.0);
    EXPECT_EQ(r->t_max, c.t_max);
    EXPECT_EQ(r->fu, 360.0);
    EXPECT_EQ(r->factor, 0.95);
    EXPECT_EQ(Get_StGuete_Fy(Grade_Id(c.family, c.index), 41.0), 215.0);
  }
}

TEST(StGuete, EAndG) {
  double G = 0.0;
  EXPECT_EQ(Get_StGuete_E_G(Grade_Id(1, 12), &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
  // The output pointer for G may be null, and an index past the table still gives the fallback's
  // E.
  EXPECT_EQ(Get_StGuete_E_G(Grade_Id(0, 99), nullptr), 210000.0);
}

// Builds a grade whose E and G differ from the 210000 and 81000 of the tables, so a result shows
// where it came from. With fy 300 it has 300 up to 16 mm, 280 above and fu 400. The name pointer
// is only borrowed from the caller.
StGuete_Record User_Record(int32_t id, const char *name, double fy) {
  StGuete_Record r = {id, name,      200000.0, 77000.0, 0.3,        1.2e-05,
                      fy, fy - 20.0, 16.0,     60.0,    fy + 100.0, 0.6};
  return r;
}

TEST(StGuete, UserGradeIsCopiedAndFoundByNumber) {
  char name[] = "S 999 Werk";
  StGuete_Record in = User_Record(1, name, 300.0);
  EXPECT_EQ(Register_User_StGuete(&in), 0x8001);
  // Overwrites the caller's buffer after registration; the old name can only survive below if the
  // list holds its own copy.
  std::strcpy(name, "changed");

  const StGuete_Record *r = Get_StGuete_Record(0x8001);
  EXPECT_EQ(r->id, 0x8001);
  EXPECT_STREQ(r->name, "S 999 Werk");
  EXPECT_EQ(r->E, 200000.0);
  EXPECT_EQ(r->fu, 400.0);
  EXPECT_EQ(r->factor, 0.6);
  // The family in the high bits does not take part in the look-up.
  EXPECT_EQ(Get_StGuete_Record(Grade_Id(1, 0x8001)), r);
  EXPECT_EQ(Get_StGuete_Fy(0x8001, 16.0), 300.0);
  EXPECT_EQ(Get_StGuete_Fy(0x8001, 16.5), 280.0);
  double G = 0.0;
  EXPECT_EQ(Get_StGuete_E_G(0x8001, &G), 200000.0);
  EXPECT_EQ(G, 77000.0);
}

// Numbers 2 and 0x8002 mean the same grade, because registration sets the user bit itself.
TEST(StGuete, UserGradeRegisteredTwiceKeepsTheSecond) {
  StGuete_Record first = User_Record(2, "Erste", 300.0);
  StGuete_Record second = User_Record(0x8002, "Zweite", 420.0); // user bit already set
  EXPECT_EQ(Register_User_StGuete(&first), 0x8002);
  EXPECT_EQ(Register_User_StGuete(&second), 0x8002);
  // This pointer is handed back to the registration below, where source and target are then one
  // entry: releasing the old name before copying it would lose the text.
  const StGuete_Record *r = Get_StGuete_Record(0x8002);
  EXPECT_STREQ(r->name, "Zweite");
  EXPECT_EQ(r->fy_low, 420.0);

  // Registering the stored entry itself keeps its name intact.
  EXPECT_EQ(Register_User_StGuete(r), 0x8002);
  EXPECT_STREQ(Get_StGuete_Record(0x8002)->name, "Zweite");
  EXPECT_EQ(Get_StGuete_Record(0x8002)->fy_low, 420.0);
}

TEST(StGuete, UserGradeWithoutNameOrRecord) {
  // 0 cannot be mistaken for a registered id, as those carry bit 0x8000.
  EXPECT_EQ(Register_User_StGuete(nullptr), 0);
  StGuete_Record unnamed = User_Record(3, nullptr, 250.0);
  EXPECT_EQ(Register_User_StGuete(&unnamed), 0x8003);
  EXPECT_STREQ(Get_StGuete_Record(0x8003)->name, "?????");
  EXPECT_EQ(Get_StGuete_Record(0x8003)->fy_low, 250.0);
  // A name given later replaces the placeholder.
  StGuete_Record named = User_Record(3, "Dritte", 260.0);
  EXPECT_EQ(Register_User_StGuete(&named), 0x8003);
  EXPECT_STREQ(Get_StGuete_Record(0x8003)->name, "Dritte");
}

TEST(StGuete, UnknownUserGradeGivesTheFallbackOfItsFamily) {
  // Mode 1 gives the family 1 fallback a t_max of 80 instead of 100, which makes the chosen table
  // visible.
  Table_Mode_Guard guard(1);
  EXPECT_EQ(Get_StGuete_Record(Grade_Id(1, 0x8000 | 4000)), Get_Default_StGuete_Record(1));
  EXPECT_EQ(Get_StGuete_Record(Grade_Id(1, 0x8000 | 4000))->t_max, 80.0);
  EXPECT_EQ(Get_StGuete_Fy(Grade_Id(0, 0x8000 | 4000), 10.0), 240.0);
  EXPECT_STREQ(Get_StGuete_Record(0x8000 | 4000)->name, "?????");
}

// Each grade gets its own strength, 200 to 224, so a lost or mixed-up entry shows.
TEST(StGuete, UserListGrowsBeyondItsSteps) {
  const int first = 100, count = 25;
  for (int i = 0; i < count; ++i) {
    StGuete_Record r = User_Record(first + i, "Serie", 200.0 + i);
    EXPECT_EQ(Register_User_StGuete(&r), 0x8000 | (first + i));
  }
  // Reads back only after the last registration, so that entries stored before the list grew are
  // checked too.
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(Get_StGuete_Fy(0x8000 | (first + i), 1.0), 200.0 + i) << i;
}

} // namespace

namespace {

TEST(StGuete, NamesByFamilyAndIndex) {
  const Table_Mode_Guard guard(0);
  EXPECT_STREQ(Get_StGuete_Name(Grade_Id(1, 5)), "S235");
  EXPECT_STREQ(Get_StGuete_Name(Grade_Id(0, 5)), "S235 (St37)");
  EXPECT_STREQ(Get_StGuete_Name(Grade_Id(0, 6)), "S275 (St44)");
  EXPECT_STREQ(Get_StGuete_Name(Grade_Id(1, 52)), "S700");
  EXPECT_STREQ(Get_StGuete_Name(Grade_Id(1, 53)), "?????");
  // A user grade never registered has no name of its own.
  EXPECT_STREQ(Get_StGuete_Name(0x8000 | 4001), "?????");
  EXPECT_EQ(Get_StGuete_Table_Mode(), 0);
  // Needs no guard of its own: the one above still puts back the mode found before the test.
  Set_StGuete_Table_Mode(1);
  EXPECT_EQ(Get_StGuete_Table_Mode(), 1);
}

} // namespace
