// Concrete class values (names, f_ck, E_cm, f_ctm) and the concrete record
// that the anchor bolts use, checked against EN 1992-1-1 by hand.
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "material/concrete.h"
#include "material/stbmat.h"

namespace {

TEST(ConcreteClass, NamesOfTheTable) {
  struct Case {
    int index;
    const char *name;
  } cases[] = {
      {0, " B15"},       {4, " B55"},          {5, " C12/15"},    {7, " C20/25"}, {19, " C100/115"},
      {20, " \x99-B15"}, {24, " \x99-C30/37"}, {29, " \x99-B60"}, {30, "frei"},   {31, ""},
      {-1, ""}};
  for (const Case &c : cases) EXPECT_STREQ(c.name, Get_Concrete_Class_Name(c.index)) << c.index;
}

TEST(ConcreteClass, CharacteristicStrength) {
  struct Case {
    int table_switch, index;
    double f_ck;
  } cases[] = {
      {1, 7, 20}, {0, 7, 0},    {1, 0, 12},    {0, 0, 15},    {1, 4, 36},    {0, 4, 55},
      {1, 5, 12}, {1, 19, 100}, {1, 20, 11.3}, {1, 29, 45.0}, {1, 24, 27.8}, {1, 30, 0},
      {0, 30, 0}, {1, -1, 0},   {0, -1, 0},    {4, 8, 25},
  };
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(c.f_ck, Get_Concrete_fck(c.table_switch, c.index))
        << c.table_switch << " " << c.index;
}

TEST(ConcreteClass, SecantModulusByType) {
  // EN 1992: E_cm = 22000·(f_cm/10)^0.3, f_cm = f_ck + 8.
  double second = -1;
  EXPECT_NEAR(29962.0, Calc_Concrete_Ecm(4, 7, 20, 2200, &second), 0.5);
  EXPECT_NEAR(31460.0, second, 0.5);
  // Density 2000: (2000/2200)² = 0.8264.
  EXPECT_NEAR(24762.0, Calc_Concrete_Ecm(-1, -1, 20, 2000, nullptr), 0.5);
  // Below f_ck 12 there is no +8: 22000·1.1^0.3 = 22638.
  EXPECT_NEAR(22638.0, Calc_Concrete_Ecm(4, 5, 11, 2200, nullptr), 0.5);
  // Type 0: the B table only.
  second = -1;
  EXPECT_DOUBLE_EQ(30000.0, Calc_Concrete_Ecm(0, 1, 20, 2200, &second));
  EXPECT_DOUBLE_EQ(30000.0, second);
  EXPECT_DOUBLE_EQ(0.0, Calc_Concrete_Ecm(0, 7, 20, 2200, nullptr));
  // Type 3: class tables, the formula (without density) above them.
  EXPECT_DOUBLE_EQ(39000.0, Calc_Concrete_Ecm(3, 4, 36, 2200, nullptr));
  EXPECT_DOUBLE_EQ(24900.0, Calc_Concrete_Ecm(3, 7, 20, 1800, nullptr));
  EXPECT_DOUBLE_EQ(36000.0, Calc_Concrete_Ecm(3, 28, 41.3, 2200, nullptr));
  second = -1;
  EXPECT_NEAR(29962.0, Calc_Concrete_Ecm(3, 30, 20, 1800, &second), 0.5);
  EXPECT_NEAR(29962.0, second, 0.5);
  // Type 1: α_i·9500·f_cm^(1/3) with α_i = 0.8 + 28/440; second E_c0m.
  // 9500·28^(1/3) = 28848.
  second = -1;
  EXPECT_NEAR((0.8 + 28.0 / 440.0) * 28848.0, Calc_Concrete_Ecm(1, 7, 20, 2200, &second), 1.0);
  EXPECT_NEAR(28848.0, second, 1.0);
  // α_i is 1.0 above f_cm 88: 9500·98^(1/3) = 43799.
  EXPECT_NEAR(43799.0, Calc_Concrete_Ecm(1, 19, 90, 2200, nullptr), 1.0);
  // Type 2: no α_i.
  EXPECT_NEAR(28848.0, Calc_Concrete_Ecm(2, 7, 20, 2200, nullptr), 1.0);
  // No strength, no modulus (never a NaN).
  EXPECT_DOUBLE_EQ(0.0, Calc_Concrete_Ecm(4, 30, 0, 2200, nullptr));
  EXPECT_DOUBLE_EQ(0.0, Calc_Concrete_Ecm(1, 30, -5, 2200, nullptr));
}

TEST(ConcreteClass, MeanTensileStrength) {
  // f_ck 60 >= 54.9: 2.12·ln(1 + 68/10) = 4.35.
  EXPECT_NEAR(4.35, Calc_Concrete_Tensile_Strength(-1, -1, 60, 2200, 0), 0.005);
  // f_ck 20: 0.3·20^(2/3) = 2.21.
  EXPECT_NEAR(2.210, Calc_Concrete_Tensile_Strength(4, 7, 20, 2200, 0), 0.001);
  // Lightweight: 2000 kg/m³ gives 0.4 + 0.6·2000/2200 = 0.9455, 2001 nothing.
  EXPECT_NEAR(2.2104 * 0.945455, Calc_Concrete_Tensile_Strength(4, 7, 20, 2000, 0), 0.001);
  EXPECT_NEAR(2.2104, Calc_Concrete_Tensile_Strength(4, 7, 20, 2001, 0), 0.001);
  // Type 0: B classes from the nominal strength 0.25·25^(2/3) = 2.14,
  // other indices keep the given value.
  EXPECT_NEAR(2.138, Calc_Concrete_Tensile_Strength(0, 1, 20, 2200, 9), 0.001);
  EXPECT_DOUBLE_EQ(1.75, Calc_Concrete_Tensile_Strength(0, 7, 20, 2200, 1.75));
  // Type 3: tables, then the formula.
  EXPECT_NEAR(2.138, Calc_Concrete_Tensile_Strength(3, 1, 20, 2200, 0), 0.001);
  EXPECT_DOUBLE_EQ(2.6, Calc_Concrete_Tensile_Strength(3, 8, 25, 2200, 0));
  EXPECT_DOUBLE_EQ(4.1, Calc_Concrete_Tensile_Strength(3, 29, 45, 2200, 0));
  EXPECT_NEAR(2.210, Calc_Concrete_Tensile_Strength(3, 30, 20, 2200, 9), 0.001);
  // The formula ignores a given value.
  EXPECT_NEAR(2.210, Calc_Concrete_Tensile_Strength(1, 30, 20, 2200, 9), 0.001);
  EXPECT_DOUBLE_EQ(0.0, Calc_Concrete_Tensile_Strength(4, 30, 0, 2200, 0));
}

TEST(ConcreteRecord, FilledFromItsClass) {
  Steel_Material_Record concrete;
  Init_Steel_Material_Record(&concrete);
  concrete.grade = 8; // C25/30: E_cm = 22000·3.3^0.3 = 31476
  Set_Concrete_From_Class(&concrete);
  EXPECT_DOUBLE_EQ(25.0, concrete.design_fy);
  EXPECT_NEAR(31476.0, concrete.E, 0.5);
  EXPECT_STREQ(" C25/30", concrete.name);

  concrete.grade = 1; // B25 computes with 20 N/mm²
  Set_Concrete_From_Class(&concrete);
  EXPECT_DOUBLE_EQ(20.0, concrete.design_fy);
  EXPECT_NEAR(29962.0, concrete.E, 0.5);
  EXPECT_STREQ(" B25", concrete.name);

  concrete.grade = 30;
  Set_Concrete_From_Class(&concrete);
  EXPECT_DOUBLE_EQ(0.0, concrete.design_fy);
  EXPECT_DOUBLE_EQ(0.0, concrete.E);
  EXPECT_STREQ("frei", concrete.name);

  // The user's values stay; only the name is blanked.
  concrete.user_defined = 1;
  concrete.design_fy = 33.0;
  concrete.E = 30500.0;
  concrete.grade = 7;
  Set_Concrete_From_Class(&concrete);
  EXPECT_DOUBLE_EQ(33.0, concrete.design_fy);
  EXPECT_DOUBLE_EQ(30500.0, concrete.E);
  EXPECT_STREQ(" ", concrete.name);
  Set_Concrete_From_Class(nullptr);
}

} // namespace
