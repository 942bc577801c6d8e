/*
 * Drives the setters and getters of the check settings, together with the grade ids and two small
 * arithmetic helpers. The setters under test hand back the value they replace, so a test can
 * follow the stored state from call to call. That state outlives a single test: several tests
 * begin by expecting the defaults (1.2, 4096, 0, no kept results), so a test that changes a
 * setting has to put it back before it ends.
 */
#include "orvantextr/check_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orvantextr/querschnittswerte.h"

namespace {

TEST(CheckSettings, EN1999ConstantFallsBackTo12) {
  struct Case {
    double x;
    double stored;
  } cases[] = {{1.3, 1.3}, {0.0, 1.2}, {-1.0, 1.2}, {0.5, 0.5}, {1.2, 1.2}};
  EXPECT_EQ(Get_EN1999_Elastic_Constant(), 1.2);
  double previous = 1.2;
  // Zero and negative input store 1.2, while 0.5 is kept although it is below the default. The
  // last case leaves 1.2 behind.
  for (const Case &c : cases) {
    EXPECT_EQ(Set_EN1999_Elastic_Constant(c.x), previous) << c.x;
    EXPECT_EQ(Get_EN1999_Elastic_Constant(), c.stored) << c.x;
    previous = c.stored;
  }
}

TEST(CheckSettings, EffectiveSectionValuesMode) {
  struct Case {
    int32_t stored;
    int32_t code;
    int spatial;
    int32_t mode;
  } cases[] = {
      {4096, 12, 1, 7}, {4096, 12, 0, 4}, {4096, 3, 1, 1}, {4096, 3, 0, 4},
      {4096, -1, 1, 1}, {2, 12, 1, 2},    {0, 3, 0, 0},
  };
  // A stored 2 or 0 comes back as it is. A stored 4096 is resolved per call: spatial 0 gives 4,
  // spatial 1 gives 7 for code 12 and 1 for codes 3 and -1.
  for (const Case &c : cases) {
    Set_Section_Values_Mode(c.stored);
    EXPECT_EQ(Get_Effective_Section_Values_Mode(c.code, c.spatial), c.mode)
        << c.stored << " " << c.code << " " << c.spatial;
  }
  Set_Section_Values_Mode(Section_Values_Mode_Automatic);
}

TEST(CheckSettings, OnlyAChangedModeInvalidatesTheCache) {
  EXPECT_EQ(Get_Section_Values_Mode(), 4096);
  Querschnittswerte_Cache_Key.fixed.code = 5;
  EXPECT_EQ(Set_Section_Values_Mode(4096), 4096);
  EXPECT_EQ(Querschnittswerte_Cache_Key.fixed.code, 5); // unchanged: cache kept
  EXPECT_EQ(Set_Section_Values_Mode(4), 4096);
  EXPECT_NE(Querschnittswerte_Cache_Key.fixed.code, 5);
  Querschnittswerte_Cache_Key.fixed.code = 5;
  EXPECT_EQ(Set_Section_Values_Mode(4096), 4);
  EXPECT_NE(Querschnittswerte_Cache_Key.fixed.code, 5);
}

TEST(CheckSettings, WordsAndSwitches) {
  EXPECT_EQ(Set_Symbol_Set_Word(1), 0);
  EXPECT_EQ(Get_Symbol_Set_Word(), 1);
  EXPECT_EQ(Set_Symbol_Set_Word(0), 1);

  EXPECT_EQ(Get_Kept_Check_Results(), nullptr);
  // 7 is stored as 1, and the later call that switches off returns that 1.
  EXPECT_EQ(Set_Keep_Check_Results(7), 0);
  EXPECT_EQ(Get_Keep_Check_Results(), 1);
  int32_t *kept = Get_Kept_Check_Results();
  ASSERT_NE(kept, nullptr);
  kept[0] = 1, kept[1] = 2; // two words of room
  EXPECT_EQ(Set_Keep_Check_Results(0), 1);
  EXPECT_EQ(Get_Kept_Check_Results(), nullptr);
}

TEST(CheckSettings, GradeIds) {
  struct Case {
    int16_t kind, index;
    int32_t id;
  } cases[] = {{1, 5, 0x10005}, {1, 0, 0x10000}, {2, 7, 7}, {0, 52, 52}};
  // Kind 1 adds 0x10000 to the index, so 5 becomes 0x10005; kinds 2 and 0 give the bare index.
  for (const Case &c : cases) EXPECT_EQ(Make_Grade_Id(c.kind, c.index), c.id) << c.kind;
}

TEST(CheckSettings, CopySignAndScaling) {
  struct Case {
    double a, b, r;
  } cases[] = {{-2.0, 0.0, 2.0}, {3.0, -0.5, -3.0}, {-3.0, -1.0, -3.0}, {2.0, 4.0, 2.0}};
  for (const Case &c : cases) EXPECT_EQ(Copy_Sign(c.a, c.b), c.r) << c.a << " " << c.b;
  EXPECT_EQ(Copy_Sign(-2.0, -0.0), 2.0); // -0 is not below 0

  DWQB_PLO_Forces f = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(Scale_Section_Forces8(&f, -0.5), &f);
  const double expected[8] = {-0.5, -1, -1.5, -2, -2.5, -3, -3.5, -4};
  const double got[8] = {f.N, f.Vy, f.Vz, f.T, f.My, f.Mz, f.Tw, f.B};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], expected[i]) << i;
  EXPECT_EQ(Scale_Section_Forces8(nullptr, 2.0), nullptr);
}

} // namespace
