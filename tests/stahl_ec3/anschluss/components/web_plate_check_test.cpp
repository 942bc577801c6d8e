// Dimension check of a supplementary web plate: the limits of both rule
// editions with their tolerance, the one hard limit between the flanges, the
// steel strength, and the printed lines with and without verdicts.
#include <gtest/gtest.h>

#include <string>

#include "material/plate.h"
#include "stahl_ec3/anschluss/components/web_plate_check.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Web of an HE 300 B: t_w 11, d_c = 300 - 2·19 - 2·27 = 208 between the
// roots, h_wc = 300 - 2·19 = 262 between the flanges.
const double T_WC = 11.0, D_C = 208.0, H_WC = 262.0;
const int S235 = 0, S355 = 2;

Steel_Material_Record Steel(int grade, double t) {
  Steel_Material_Record steel;
  Init_Steel_Material_Record(&steel);
  steel.grade = grade;
  Calc_Steel_Material_Design_Values(&steel, t, nullptr, 0, "");
  return steel;
}

Plate_Record Plate(double t, double b, int grade = S235) {
  Plate_Record plate;
  Init_Plate_Record(&plate);
  plate.t = t;
  plate.b = b;
  plate.material = Steel(grade, t);
  return plate;
}

class WebPlateCheck : public JointTest {
protected:
  // Checks the plate on the HE 300 B web with verdicts and returns the result.
  int Check(const Plate_Record &plate, double a_s, int column_grade = S235, int print_all = 0,
            int verdict = 1) {
    const Steel_Material_Record column = Steel(column_grade, 19.0);
    return Check_Web_Plate_Dimensions(&plate, a_s, T_WC, D_C, H_WC, &column, verdict, stream,
                                      print_all);
  }
  static std::string Condition() { return std::string("  ") + Verdict_EC3_Condition() + "\n"; }
};

} // namespace

// Newer rules, a plate of 6 mm in contact with the web: thinner than the web
// and than h_wc/(40·ε) = 262/40 = 6.55 mm; EC 3 conditions only.
TEST_F(WebPlateCheck, NewerRulesThinPlateInContactMeetsTwoConditions) {
  Set_EC3_NAD_Version(1);
  EC3_Condition_Pending = 0;
  EXPECT_EQ(Check(Plate(6.0, 208.0), 0.0), 0);
  EXPECT_EQ(Text(), "Stegblechdicke t╬\\s╬r = 6.0 mm < Stegdicke t╬\\wc╬r = 11.0 mm" + Condition() +
                        "Stegblechdicke t╬\\s╬r = 6.0 mm  <  h╬\\wc╬r/(40╬/.╬r¥) = 6.55 mm,  "
                        "h╬\\wc╬r = 262.0 mm,  ¥ = 1.00" +
                        Condition());
  EXPECT_EQ(EC3_Condition_Pending, 1);

  // Not in contact (wider than d_c): the web thickness is not asked for.
  Restart();
  EXPECT_EQ(Check(Plate(6.0, 250.0), 0.0), 0);
  EXPECT_EQ(Bytes().find("Stegdicke"), std::string::npos);
  EXPECT_TRUE(Has("h╬\\wc╬r/(40"));
}

// The thickness limit t_s >= t_wc holds within 0.05 mm (2005 rules, no width
// given: the only line the check can write).
TEST_F(WebPlateCheck, ThicknessLimitKeepsItsTolerance) {
  Set_EC3_NAD_Version(0);
  const struct {
    double t;
    bool line;
  } cases[] = {{11.0, false}, {10.96, false}, {10.94, true}, {6.0, true}, {0.1, false}};
  for (const auto &c : cases) {
    Restart();
    EXPECT_EQ(Check(Plate(c.t, 0.0), 0.0), 0) << c.t;
    EXPECT_EQ(Has("Stegblechdicke"), c.line) << c.t;
  }
}

// Newer rules: b_s >= d_c is a condition, b_s <= h_wc a hard limit, both
// within 0.05 mm.
TEST_F(WebPlateCheck, NewerRulesWidthLimits) {
  Set_EC3_NAD_Version(1);
  const struct {
    double b;
    int result;
    const char *line;
  } cases[] = {
      {208.0, 0, nullptr},
      {207.96, 0, nullptr},
      {207.9, 0, "Stegblechbreite b╬\\s╬r = 207.9 mm  <  d╬\\c╬r = 208.0 mm"},
      {262.05, 0, nullptr},
      {262.1, 1, "Stegblechbreite b╬\\s╬r = 262.1 mm  >  h╬\\wc╬r = 262.0 mm"},
  };
  for (const auto &c : cases) {
    Restart();
    EXPECT_EQ(Check(Plate(12.0, c.b), 0.0), c.result) << c.b;
    if (c.line)
      EXPECT_TRUE(Has(c.line)) << c.b << "\n" << Show_Bytes(Bytes());
    else
      EXPECT_EQ(Text(), "") << c.b;
  }
  Restart();
  Check(Plate(12.0, 270.0), 0.0);
  EXPECT_TRUE(Has(std::string("h╬\\wc╬r = 262.0 mm  ") + Verdict_Not_Ok() + "\n"));
}

// 2005 rules: b_s <= 40·ε·t_s, b_s <= h_wc and b_s >= d_c - 2·√2·a_s (or
// >= d_c without a weld).
TEST_F(WebPlateCheck, Rules2005WidthLimits) {
  Set_EC3_NAD_Version(0);
  const struct {
    double t, b, a_s;
    int result;
    const char *line;
  } cases[] = {
      // d_c - 2·√2·5 = 193.86 mm.
      {11.0, 190.0, 5.0, 0,
       "Stegblechbreite b╬\\s╬r = 190.0 mm < d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = 193.9 mm"},
      {11.0, 194.0, 5.0, 0, nullptr},
      {11.0, 200.0, 0.0, 0,
       "Stegblechbreite b╬\\s╬r = 200.0 mm < Stützensteghöhe zwischen den Ausrundungen "
       "d╬\\c╬r = 208.0 mm"},
      {11.0, 208.0, 0.0, 0, nullptr},
      {11.0, 270.0, 0.0, 1, "Stegblechbreite b╬\\s╬r = 270.0 mm  >  h╬\\wc╬r = 262.0 mm"},
      // 40·ε·t_s = 40·1·5 = 200 mm < 208 mm; the plate is also thinner than the web.
      {5.0, 208.0, 0.0, 0,
       "Stegblechbreite b╬\\s╬r = 208.0 mm > 40╬/.╬r¥╬/.╬rt╬\\s╬r = 200.00 mm,  ¥ = 1.00"},
  };
  for (const auto &c : cases) {
    Restart();
    EXPECT_EQ(Check(Plate(c.t, c.b), c.a_s), c.result) << c.b;
    if (c.line)
      EXPECT_TRUE(Has(c.line)) << c.b << "\n" << Show_Bytes(Bytes());
    else
      EXPECT_EQ(Text(), "") << c.b;
  }
}

// The plate's steel must be at least as strong as the column's.
TEST_F(WebPlateCheck, WeakerSteelThanTheColumnIsACondition) {
  Set_EC3_NAD_Version(1);
  EXPECT_EQ(Check(Plate(12.0, 208.0, S235), 0.0, S355), 0);
  EXPECT_EQ(Text(), "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil" + Condition());
  Restart();
  EXPECT_EQ(Check(Plate(12.0, 208.0, S355), 0.0, S235), 0);
  EXPECT_EQ(Text(), "");
}

// Without the verdict switch a failure ends with the note instead of markers;
// without a document nothing is written and no condition note is raised.
TEST_F(WebPlateCheck, FailureNoteAndSilentCheck) {
  Set_EC3_NAD_Version(1);
  EXPECT_EQ(Check(Plate(6.0, 270.0), 0.0, S235, 0, 0), 1);
  EXPECT_EQ(Text(),
            std::string("Stegblechdicke t╬\\s╬r = 6.0 mm  <  h╬\\wc╬r/(40╬/.╬r¥) = 6.55 mm,  "
                        "h╬\\wc╬r = 262.0 mm,  ¥ = 1.00\n"
                        "Stegblechbreite b╬\\s╬r = 270.0 mm  >  h╬\\wc╬r = 262.0 mm  ") +
                Verdict_Not_Ok() + "\n" + Markup_Violet_On() +
                "Abmessungen des Stegblechs überprüfen !" + Markup_Color_Off() + "\n");

  EC3_Condition_Pending = 0;
  const Plate_Record plate = Plate(6.0, 270.0);
  const Steel_Material_Record column = Steel(S235, 19.0);
  EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 0.0, T_WC, D_C, H_WC, &column, 1, nullptr, 1), 1);
  EXPECT_EQ(EC3_Condition_Pending, 0);
  EXPECT_EQ(Check_Web_Plate_Dimensions(nullptr, 0.0, T_WC, D_C, H_WC, &column, 1, stream, 1), 0);
}

// Every limit printed, kept ones with the violet ok: one document per rule
// edition; the plate without thickness is taken as thick as the web.
TEST_F(WebPlateCheck, PrintAllWritesEveryLimit) {
  Set_EC3_NAD_Version(1);
  Check(Plate(12.0, 208.0, S355), 0.0, S235, 1);
  Check(Plate(0.0, 250.0), 4.0, S235, 1);
  Expect_Golden(Bytes(), "anschluss/web_plate_check_newer.txt");
  Restart();
  Set_EC3_NAD_Version(0);
  Check(Plate(12.0, 200.0), 4.0, S235, 1);
  Check(Plate(0.0, 100.0), 0.0, S355, 1);
  Expect_Golden(Bytes(), "anschluss/web_plate_check_2005.txt");
}
