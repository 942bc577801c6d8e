/*
 * Checks the ready-made sample profiles that are looked up in the catalogue, and the small helpers
 * that change or measure a single profile record. The catalogue tests run twice, with and without
 * a profile manager, and depend on two environment variables and on catalogue state that has to be
 * reset around each test. The other tests need no such setup: they fill a record by hand, call one
 * helper and compare the fields or the returned number. Inputs are chosen so that each candidate
 * value differs, which shows which field a result came from.
 */
#include "stahl_ec3/profile/profile_samples.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "material/plate.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// Starts from an initialised record, so a test sets only the dimensions it needs and the rest keep
// their initial values.
Profile_Record Parametric(int profile_class, int type) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = profile_class;
  p.type = type;
  return p;
}

// The catalogue of the environment's DATA, with or without a profile manager
// (an executable Kurlo.exe in EXEC).
class Catalogue_Samples : public ::testing::TestWithParam<bool> {
protected:
  // The reset comes last, once the variables and the optional executable are in place, so that
  // state from the previous run does not answer for this one.
  void SetUp() override {
    if (GetParam()) {
      ASSERT_TRUE(Write_File_Bytes(exec_.file("Kurlo.exe"), ""));
      ASSERT_EQ(chmod(exec_.file("Kurlo.exe").c_str(), 0755), 0);
    }
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override { Reset_Profile_Catalogue_State(); }

  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir exec_;
  // Must stay declared after exec_, because its initialiser reads that directory's path and
  // members are built in order of declaration.
  Scoped_Env exec_env_{"EXEC", exec_.path().c_str()};
};

TEST_P(Catalogue_Samples, AnglesComeFromTheCatalogueInTheSpellingOfTheManager) {
  const bool manager = GetParam();
  struct Case {
    int (*init)(Profile_Record *);
    const char *with_manager, *without;
    double h, b, t, A; // A: t (h + b - t) with the root and toe roundings, mm²
  } cases[] = {
      {Init_Profile_Sample_Unequal_Angle, "L 150 X 100 X 10", "L150X100X10", 150, 100, 10, 2415},
      {Init_Profile_L100x10, "L 100 X 10", "L100X10", 100, 100, 10, 1915},
  };
  for (const Case &c : cases) {
    Profile_Record p;
    EXPECT_EQ(c.init(&p), 0) << c.without;
    EXPECT_EQ(p.profile_class, 1);
    EXPECT_EQ(p.type, 3);
    EXPECT_EQ(p.manager, manager ? 1 : 0);
    EXPECT_STREQ(p.name, manager ? c.with_manager : c.without);
    EXPECT_NEAR(p.h, c.h, 0.01) << c.without;
    EXPECT_NEAR(p.b_fo, c.b, 0.01) << c.without;
    EXPECT_NEAR(p.t_w, c.t, 0.01) << c.without;
    // The tolerance of 10 is tighter than the 15 mm² from the roundings: 10 * (150 + 100 - 10) =
    // 2400 would fail against 2415.
    EXPECT_NEAR(p.A, c.A, 10) << c.without;
    EXPECT_GT(p.material.design_fy, 0);
  }
}

TEST_P(Catalogue_Samples, TheTubeSpellingIsNotInTheCatalogue) {
  Profile_Record p;
  // The catalogue spells the tube "RO 88.9 X 5": the lookup of "R 88.9 x
  // 5.0(w)" finds nothing, so the catalogue marks the name and the check
  // refuses the empty tube.
  EXPECT_EQ(Init_Profile_Tube_88_9x5(&p), 1);
  // Class and type are filled in even when the lookup fails, so they do not tell a caller that the
  // profile is usable; the return value does.
  EXPECT_EQ(p.profile_class, 1);
  EXPECT_EQ(p.type, 9);
  EXPECT_STREQ(p.name, "???");
  EXPECT_EQ(p.h, 0.0);
  EXPECT_EQ(p.A, 0.0);
}

INSTANTIATE_TEST_SUITE_P(ProfileSamples, Catalogue_Samples, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           // Gives the two runs readable names in the test report in place of an
                           // index.
                           return std::string(info.param ? "WithManager" : "WithoutManager");
                         });

TEST(ProfileSymmetric, ParametricShapesTakeTheTopValues) {
  // Rolled and welded I, box girder, angle and trapezoid.
  Profile_Record i = Parametric(0, 4);
  // Every bottom value differs from its top value, so a field that is not copied shows up.
  i.b_fo = 200, i.t_fo = 15, i.b_fu = 150, i.t_fu = 10, i.rolled = 1;
  i.r_o = 18, i.r_u = 12, i.r_2o = 4, i.r_2u = 2, i.a_o = 5, i.a_u = 3;
  EXPECT_EQ(Make_Profile_Symmetric(&i), &i);
  EXPECT_EQ(i.b_fu, 200);
  EXPECT_EQ(i.t_fu, 15);
  EXPECT_EQ(i.r_u, 18);
  EXPECT_EQ(i.r_2u, 4);
  EXPECT_EQ(i.a_u, 3); // rolled: welds stay

  // The copy is already symmetric, so the bottom width and root radius are set apart again; a_u is
  // still 3 from the rolled case.
  Profile_Record w = i;
  w.rolled = 0, w.b_fu = 150, w.r_u = 12;
  Make_Profile_Symmetric(&w);
  EXPECT_EQ(w.b_fu, 200);
  EXPECT_EQ(w.a_u, 5);
  EXPECT_EQ(w.r_u, 12); // welded: roots stay

  Profile_Record box = Parametric(0, 16);
  box.b_fo = 300, box.b_fu = 250, box.t_fo = 20, box.t_fu = 12, box.overhang_o = 30,
  box.overhang_u = 10, box.a_o = 5, box.a_u = 4, box.rolled = 0;
  Make_Profile_Symmetric(&box);
  EXPECT_EQ(box.b_fu, 300);
  EXPECT_EQ(box.t_fu, 20);
  EXPECT_EQ(box.overhang_u, 30);
  EXPECT_EQ(box.a_u, 4); // the box girder keeps its welds

  Profile_Record angle = Parametric(0, 3);
  angle.t_w = 12, angle.t_fo = 8, angle.t_fu = 6, angle.rolled = 1, angle.r_2o = 6, angle.r_2u = 3;
  Make_Profile_Symmetric(&angle);
  EXPECT_EQ(angle.t_fo, 12);
  EXPECT_EQ(angle.t_fu, 12);
  EXPECT_EQ(angle.r_2u, 6);

  Profile_Record trapezoid = Parametric(0, 17);
  // Follows t_w like the angle, but the toe radius is not carried over: r_2u stays 0 although r_2o
  // is 6.
  trapezoid.t_w = 6, trapezoid.t_fo = 8, trapezoid.rolled = 1, trapezoid.r_2o = 6;
  Make_Profile_Symmetric(&trapezoid);
  EXPECT_EQ(trapezoid.t_fo, 6);
  EXPECT_EQ(trapezoid.t_fu, 6);
  EXPECT_EQ(trapezoid.r_2u, 0);
}

TEST(ProfileSymmetric, OtherTypesAndClassesStayAsTheyAre) {
  struct Case {
    // Types 4 and 3 do change in class 0, so their entries here show that the class decides as
    // well as the type.
    int profile_class, type;
  } cases[] = {{1, 4}, {2, 4}, {1, 3}, {0, 6}, {0, 11}, {0, 0}, {0, 18}, {0, -1}};
  for (const Case &c : cases) {
    Profile_Record p = Parametric(c.profile_class, c.type);
    p.t_w = 6, p.b_fo = 200, p.t_fo = 15, p.b_fu = 150, p.t_fu = 10, p.r_o = 18, p.a_o = 5;
    Profile_Record before = p;
    EXPECT_EQ(Make_Profile_Symmetric(&p), &p);
    EXPECT_EQ(memcmp(&p, &before, sizeof p), 0) << c.profile_class << " " << c.type;
  }
  EXPECT_EQ(Make_Profile_Symmetric(nullptr), nullptr);
}

TEST(ProfileMinThickness, ByType) {
  struct Case {
    int profile_class, type;
    // With the dimensions below, 4 means that t_fu counts, 5 that t_fo decides and t_fu is
    // ignored, and 6 that t_w decides. Types 0 and 18 and class 2 give 0.
    double expected;
  } cases[] = {
      {0, 1, 7},  {0, 2, 30}, {0, 3, 5},  {0, 8, 5}, {0, 4, 4},  {1, 5, 4},  {0, 7, 4},
      {0, 10, 4}, {0, 13, 4}, {0, 16, 4}, {0, 6, 5}, {0, 11, 5}, {0, 12, 5}, {0, 14, 5},
      {0, 15, 5}, {0, 17, 5}, {0, 9, 6},  {0, 0, 0}, {0, 18, 0}, {2, 4, 0},
  };
  for (const Case &c : cases) {
    Profile_Record p = Parametric(c.profile_class, c.type);
    // h 30 is larger than every thickness: it counts only for flats and bars.
    p.h = 30, p.t_w = 6, p.t_fo = 5, p.t_fu = 4;
    // With h 30 and t_w 6 a flat would give 6 whether or not h counted; 7 against 12 proves that
    // it does.
    if (c.type == 1) p.h = 7, p.t_w = 12;
    EXPECT_EQ(Get_Profile_Min_Thickness(&p), c.expected) << c.type;
  }
}

TEST(ProfileFlatFromPlate, TakesWidthThicknessAndMaterial) {
  Plate_Record plate;
  Init_Plate_Record(&plate);
  int s355 = -1;
  // Searches for the grade instead of fixing its index; s355 stays -1 if no grade matches, and the
  // assertion then ends the test.
  for (int g = 0; g < STEEL_GRADE_COUNT && s355 < 0; ++g)
    if (Is_Grade_S355(g)) s355 = g;
  ASSERT_GE(s355, 0);
  plate.material.grade = s355;
  // The plate's width becomes h and its thickness t_w, so A = 150 * 12 = 1800; the length does not
  // enter.
  plate.t = 12, plate.b = 150, plate.l = 400;
  Profile_Record p;
  EXPECT_EQ(Make_Flat_Profile_From_Plate(&plate, &p), 0);
  EXPECT_EQ(p.profile_class, 0);
  EXPECT_EQ(p.type, 1);
  EXPECT_EQ(p.h, 150);
  EXPECT_EQ(p.t_w, 12);
  EXPECT_DOUBLE_EQ(p.A, 1800);
  EXPECT_EQ(p.material.grade, s355);
  EXPECT_DOUBLE_EQ(p.material.design_fy, 355);
}

TEST(ProfileAngleNetArea, SmallerConnectedLegCountsAsEqualAngle) {
  // Welded angles without roundings: A = t (h + b - t).
  auto angle = [](double h, double b) {
    Profile_Record p = Parametric(0, 3);
    p.h = h, p.t_w = 10, p.b_fo = b, p.t_fo = 10;
    // The check also computes A from the dimensions, which the expected net areas build on.
    EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
    return p;
  };
  const Profile_Record l150x100 = angle(150, 100), l100x150 = angle(100, 150);
  // Here A = 10 * (100.05 + 100 - 10) = 1900.5, so a reduction to an equal angle, 1900, would be
  // noticed.
  const Profile_Record near_equal = angle(100.05, 100);
  ASSERT_DOUBLE_EQ(l150x100.A, 2400);
  struct Case {
    const Profile_Record *p;
    // 1 means connected by the leg b_fo, 0 by the leg h.
    int flag;
    // The hole takes 22 * 10 = 220 off; the reduced L 100 x 100 has 10 * (100 + 100 - 10) = 1900.
    double expected; // one hole d0 = 22 through t = 10
  } cases[] = {
      {&l150x100, 1, 1900 - 220}, // by the 100 leg: L 100 x 100
      {&l150x100, 0, 2400 - 220}, // by the 150 leg: as it is
      {&l100x150, 0, 1900 - 220}, // by the 100 leg h
      {&l100x150, 1, 2400 - 220},
      {&near_equal, 1, near_equal.A - 220}, // legs within 0.1 mm are equal
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Calc_Angle_Net_Area(c.p, c.flag, 1, 22, 10), c.expected, 1e-9) << c.flag;
  // The profile handed in is left as it is.
  EXPECT_EQ(l150x100.h, 150);
  EXPECT_EQ(l150x100.A, 2400);

  Profile_Record flat = Parametric(0, 1);
  flat.h = 100, flat.t_w = 10, flat.A = 1000;
  // A profile that is not an angle keeps its full area even with the flag set: 1000 - 2 * 18 * 10
  // = 640.
  EXPECT_DOUBLE_EQ(Calc_Angle_Net_Area(&flat, 1, 2, 18, 10), 1000 - 360);
  EXPECT_EQ(Calc_Angle_Net_Area(nullptr, 0, 1, 22, 10), 0.0);
}

TEST(ProfileWideningStrip, WideningCountsWithTheMeanWidth) {
  struct Case {
    // Widening from 10 to 20 gives 100 * 15 = 1500, while narrowing from 20 to 10 counts with b1,
    // 2000. A difference of 0.0005 is taken as none, but 0.002 already counts: 100 * 10.001 =
    // 1000.1.
    double length, b1, b2, expected;
  } cases[] = {
      {100, 10, 10.0005, 1000},
      {100, 10, 20, 1500},
      {100, 20, 10, 2000},
      {100, 10, 10.002, 1000.1},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Calc_Widening_Strip_Area(c.length, c.b1, c.b2), c.expected, 1e-9) << c.b2;
}

TEST(ProfileNameSuffix, NumberedSuffixStaysInItsField) {
  EXPECT_EQ(Set_Name_Suffix_Number(7), 7);
  // This pointer is kept through four more calls to show at the end that the buffer is the same.
  const char *text = Get_Name_Suffix_Text();
  EXPECT_STREQ(text, "_7");
  // The longest positive number fills the 11 characters exactly, so only negative numbers can be
  // cut.
  Set_Name_Suffix_Number(INT_MAX);
  EXPECT_STREQ(Get_Name_Suffix_Text(), "_2147483647");
  // "_-1000000000" needs 13 bytes: it is cut to the 11 characters of the field.
  Set_Name_Suffix_Number(-1000000000);
  EXPECT_STREQ(Get_Name_Suffix_Text(), "_-100000000");
  // The last digit, 8, is lost, so a cut suffix no longer identifies its number.
  Set_Name_Suffix_Number(INT_MIN);
  EXPECT_STREQ(Get_Name_Suffix_Text(), "_-214748364");
  // One text, overwritten by the next call.
  Set_Name_Suffix_Number(12);
  EXPECT_EQ(Get_Name_Suffix_Text(), text);
  EXPECT_STREQ(text, "_12");
}

} // namespace
