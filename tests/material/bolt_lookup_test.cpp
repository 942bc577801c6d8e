// Single lookups in the bolt class and size tables and the minimum pitches
// and distances of a fastener's holes.
#include <gtest/gtest.h>

#include <cmath>

#include "material/bolt.h"

namespace {

// Pi/4, so that PI_4 * d * d is the area of a circle: 21 mm gives 346.36 mm².
const double PI_4 = 0.7853981633974483;
// Row indices of the size table, not an order by diameter: M14 and M18 follow M36 at 12 and 13.
// Index 14 lies behind the last row and serves below as the index outside the table.
enum { M10 = 3, M12 = 4, M20 = 6, M24 = 8, M36 = 11, M14 = 12, M18 = 13 };

TEST(BoltLookupTest, ClassValuesAndUserValuesOutsideTheTable) {
  EXPECT_EQ(Get_Bolt_Class_fub(6, 1.0), 1000.0);
  EXPECT_EQ(Get_Bolt_Class_fyb(6, 1.0), 900.0);
  EXPECT_EQ(Get_Bolt_Class_fyb(7, 1.0), 210.0);
  EXPECT_EQ(Get_Bolt_Class_fub(9, 1.0), 800.0);
  // An index behind the table or below zero hands back the caller's value unchanged, whereas the
  // 1.0 passed above is ignored because those indices have a row.
  EXPECT_EQ(Get_Bolt_Class_fub(12, 650.0), 650.0);
  EXPECT_EQ(Get_Bolt_Class_fyb(10, 650.0), 650.0);
  EXPECT_EQ(Get_Bolt_Class_fyb(-1, 650.0), 650.0);

  // Indices 7, 8 and 9 depend on d and L: the expected values match 0.6, 0.4 and 0.3 times d/L in
  // percent, so index 8 gives 0.4 * 20 / 100 = 8. With L = 0 there is no such ratio and the user
  // value 5 comes back.
  struct {
    int class_index;
    double d, L, user, expected;
  } cases[] = {
      {0, 20, 100, 5, 25}, {6, 20, 100, 5, 9}, {7, 20, 100, 5, 12}, {8, 20, 100, 5, 8},
      {9, 20, 100, 5, 6},  {8, 20, 0, 5, 5},   {10, 20, 100, 5, 5}, {-1, 20, 100, 5, 5},
  };
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(c.class_index, c.d, c.L, c.user), c.expected)
        << c.class_index << " " << c.L;
}

TEST(BoltLookupTest, SizeValues) {
  // Clearance: fitted before oversize before the 2 mm switch.
  EXPECT_EQ(Get_Bolt_Hole_Clearance(M24, 9, 0, 0, 0), 2.0);
  EXPECT_EQ(Get_Bolt_Hole_Clearance(M24, 9, 0, 0, 1), 6.0);
  EXPECT_EQ(Get_Bolt_Hole_Clearance(M24, 9, 1, 1, 1), 0.0);
  EXPECT_EQ(Get_Bolt_Hole_Clearance(M12, 9, 0, 1, 0), 2.0);
  EXPECT_EQ(Get_Bolt_Hole_Clearance(M12, 9, 0, 1, 1), 3.0);
  // Outside the table the user value wins even over the fitted switch, which gives 0 for M24.
  EXPECT_EQ(Get_Bolt_Hole_Clearance(14, 9, 1, 0, 0), 9.0);

  // A fitted shank is 1 mm thicker than the nominal size, hence 21 for M20.
  EXPECT_NEAR(Get_Bolt_Shank_Area(M20, 0, 1), PI_4 * 21 * 21, 1e-9);
  EXPECT_NEAR(Get_Bolt_Shank_Area(M20, 0, 1), 346.36, 0.005);
  EXPECT_NEAR(Get_Bolt_Shank_Area(M14, 0, 0), PI_4 * 14 * 14, 1e-9);
  EXPECT_EQ(Get_Bolt_Shank_Area(14, 123.0, 1), 123.0);
  EXPECT_NEAR(Get_Bolt_Stress_Area(M20, 0), 244.8, 1e-9);
  EXPECT_NEAR(Get_Bolt_Stress_Area(M18, 0), 192.5, 1e-9);
  EXPECT_EQ(Get_Bolt_Stress_Area(-1, 7.0), 7.0);

  // Below M12 the large series keeps the normal values.
  EXPECT_EQ(Get_Bolt_Key_Width(M10, 0, 1), 16.0);
  EXPECT_EQ(Get_Bolt_Key_Width(M20, 0, 1), 32.0);
  EXPECT_EQ(Get_Bolt_Key_Width(M20, 0, 0), 30.0);
  EXPECT_EQ(Get_Bolt_Corner_Size(M10, 0, 1), 18.72);
  EXPECT_EQ(Get_Bolt_Corner_Size(M36, 0, 1), 66.44);
  EXPECT_EQ(Get_Bolt_Washer_Thickness(M10, 0, 1), 2.0);
  EXPECT_EQ(Get_Bolt_Washer_Thickness(M14, 0, 1), 3.0);
  EXPECT_EQ(Get_Bolt_Washer_Diameter(M10, 0, 1), 20.0);
  EXPECT_EQ(Get_Bolt_Washer_Diameter(M18, 0, 1), 34.0);
  EXPECT_EQ(Get_Bolt_Head_Height(0, 0, 1), 3.5);
  EXPECT_EQ(Get_Bolt_Head_Height(M20, 0, 1), 12.5);
  EXPECT_EQ(Get_Bolt_Nut_Height(M10, 0, 1), 9.5);
  EXPECT_EQ(Get_Bolt_Nut_Height(M14, 0, 1), 12.8);
  // The large series is not larger in each dimension: the M14 nut is 12.8 high there against 14.1
  // in the normal series.
  EXPECT_EQ(Get_Bolt_Nut_Height(M14, 0, 0), 14.1);
  EXPECT_EQ(Get_Bolt_Nut_Height(14, 5.5, 1), 5.5);
  EXPECT_EQ(Get_Bolt_Key_Width(-3, 5.5, 1), 5.5);
}

TEST(BoltLookupTest, MinimumPitchesFromTheHoleDiameter) {
  Bolt_Record bolt;
  Init_Bolt_Record(&bolt);
  bolt.d = 20;
  bolt.Delta_d = 2;
  bolt.Hole_Allowance = 4;
  struct {
    int kind, hole_type;
    double d0;
  } cases[] = {
      {BOLT_KIND_BOLT, BOLT_HOLE_NORMAL, 22},
      // A slotted hole also uses the table clearance, without a factor.
      {BOLT_KIND_BOLT, BOLT_HOLE_LONG_SLOT_ALONG, 22},
      {BOLT_KIND_BOLT, BOLT_HOLE_OVERSIZE, 24},
      {BOLT_KIND_RIVET, BOLT_HOLE_OVERSIZE, 21},
  };
  for (const auto &c : cases) {
    bolt.Kind = c.kind;
    bolt.Hole_Type = c.hole_type;
    // 21 differs from 20 + 2 and 20 + 4, so a bolt that wrongly took the stored d0 would fail. The
    // rivet must take it and ignore the hole type and the allowance.
    bolt.d0 = 21;
    EXPECT_NEAR(Calc_Min_Pitch_p1(&bolt), 2.2 * c.d0, 1e-9) << c.kind << c.hole_type;
    EXPECT_NEAR(Calc_Min_Pitch_p2(&bolt), 2.4 * c.d0, 1e-9);
    EXPECT_NEAR(Calc_Min_Distance_1_2_d0(&bolt), 1.2 * c.d0, 1e-9);
  }
  // The last case left a rivet in the record. Back as a bolt in a normal hole, it gives 2.2 * (20
  // + 2) = 48.4.
  bolt.Kind = BOLT_KIND_BOLT;
  bolt.Hole_Type = BOLT_HOLE_NORMAL;
  EXPECT_NEAR(Calc_Min_Pitch_p1(&bolt), 48.4, 1e-9);
  EXPECT_EQ(Calc_Min_Pitch_p1(nullptr), 0.0);
}

} // namespace
