// Shared component calculations: omega of Table 6.3 and rho of the web
// buckling on the web of an HE 340 A, the web-panel area of both rule
// editions, supplementary web plates, rows above a stiffener and the
// required stiffener length, with their printed lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/plate.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// HE 340 A column web: t_w 9.5, d_w = 330 - 2·16.5 - 2·27 = 243, A_vc 4495
// mm²; the effective width b_eff = 296.1 mm of the compression zone.
const double B_EFF = 296.1, T_W = 9.5, A_VC = 4495.0, D_W = 243.0;
const double E = 210000.0, FY = 235.0;

class ComponentCalc : public JointTest {};

// b_eff for a web 10 x 200 of S235 whose slenderness is lambda.
double B_Eff_For_Slenderness(double lambda) {
  const double ratio = (lambda / 0.932) * (lambda / 0.932);
  return ratio * E * 10.0 * 10.0 / (200.0 * FY);
}

} // namespace

TEST(ComponentCalcPlain, PlasticModulusOfAStrip) {
  EXPECT_DOUBLE_EQ(Calc_Plate_W_pl(200.0, 20.0), 20000.0);
  EXPECT_DOUBLE_EQ(Calc_Plate_W_pl(117.18, 16.5), 117.18 * 16.5 * 16.5 / 4.0);
  EXPECT_DOUBLE_EQ(Calc_Plate_W_pl(0.0, 16.5), 0.0);
}

// x = 296.1·9.5/4495: ω1 = 0.814, ω2 = 0.574.
TEST(ComponentCalcPlain, OmegaCasesAndTheirBounds) {
  const double omega_1 = 0.8140, omega_2 = 0.5739;
  const struct {
    double beta, omega;
  } cases[] = {
      {0.0, 1.0},        {0.5, 1.0},        {0.5009, 1.0}, {0.75, 0.907},  {1.0, omega_1},
      {1.0005, omega_1}, {0.9995, omega_1}, {1.5, 0.694},  {2.0, omega_2}, {2.0005, omega_2},
      {1.9995, omega_2}, {-0.0005, 1.0},    {-0.01, -1.0}, {2.01, -1.0},   {-3.0, -1.0},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, c.beta, nullptr, 0), c.omega, 0.0005)
        << "beta " << c.beta;
  // Without an area omega cannot be formed.
  EXPECT_EQ(Calc_Omega_Shear_Interaction(B_EFF, T_W, 0.0, 1.0, nullptr, 0), -1.0);
}

TEST_F(ComponentCalc, OmegaLinesByLevel) {
  Set_EC3_NAD_Version(0);
  const std::string head = "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung";
  Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, 1.0, stream, 0);
  EXPECT_EQ(Bytes(), "");

  Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, 1.0, stream, 1);
  EXPECT_EQ(Text(), head + " ╗ = 1  ê  ð = 0.814\n");

  Restart();
  Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, 0.3, stream, 1);
  Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, 0.3, stream, 2);
  EXPECT_EQ(Text(), head + " ð = 1.000\n" + head + ": 0 ¾ ╗ ¾ 0.5  ê  ð = 1.000\n");

  Restart();
  Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, -0.5, stream, 1);
  EXPECT_EQ(Text(), head + " ╗ < 0  " + Verdict_Not_Ok() + "\n");

  Restart();
  Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, 0.75, stream, 2);
  EXPECT_EQ(Text(), head + " 0.5 < ╗ < 1  ê  ð = ð╬\\1╬r + 2╬/.╬r(1-╗)╬/.╬r(1-ð╬\\1╬r) = 0.907\n" +
                        "  mit  ð╬\\1╬r = 1 / [1 + 1.3╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\v╬r)╬/2╬r]"
                        "╬/1/2╬r = 0.814,  b╬\\eff╬r = 296.1 mm,  t╬\\w╬r = 9.5 mm\n");
}

// Between 1 and 2 both factors are printed; the newer rules name the area A_wp.
TEST_F(ComponentCalc, OmegaBetweenOneAndTwoShowsBothFactors) {
  Set_EC3_NAD_Version(1);
  EXPECT_NEAR(Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, 1.5, stream, 2), 0.694, 0.0005);
  EXPECT_EQ(Text(),
            "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung 1 < ╗ < 2  ê  ð = "
            "ð╬\\1╬r + (╗-1)╬/.╬r(ð╬\\2╬r-ð╬\\1╬r) = 0.694\n"
            "  mit  ð╬\\1╬r = 1 / [1 + 1.3╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\wp╬r)╬/2╬r]╬/1/2╬r = "
            "0.814,  ð╬\\2╬r = 1 / [1 + 5.2╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\wp╬r)╬/2╬r]╬/1/2╬r = "
            "0.574,  b╬\\eff╬r = 296.1 mm,  t╬\\w╬r = 9.5 mm\n");

  Restart();
  Calc_Omega_Shear_Interaction(B_EFF, T_W, A_VC, 2.0, stream, 2);
  EXPECT_EQ(Text(),
            "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung ╗ = 2  ê  ð = "
            "ð╬\\2╬r = 0.574\n"
            "  mit  ð╬\\2╬r = 1 / [1 + 5.2╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\wp╬r)╬/2╬r]╬/1/2╬r = "
            "0.574,  b╬\\eff╬r = 296.1 mm,  t╬\\w╬r = 9.5 mm\n");
}

// λ̄p = 0.932·√(296.1·243·235/(210000·9.5²)) = 0.880.
TEST_F(ComponentCalc, RhoOfTheHe340AWebByRuleEdition) {
  Set_EC3_NAD_Version(0);
  EXPECT_NEAR(Calc_Web_Buckling_Rho(B_EFF, D_W, E, T_W, FY, stream, 2), 0.878, 0.0005);
  EXPECT_EQ(Text(),
            "Plattenschlankheitsgrad ┼╬\\p╬r = 0.932╬/.╬r[(b╬\\eff,c╬r╬/.╬rd╬\\w╬r╬/.╬rf╬\\y╬r) / "
            "(E╬/.╬rt╬\\w╬r╬/2╬r)]╬/1/2╬r = 0.880,  E = 210000 N/mm²\n"
            "Abminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = 0.878  für "
            "┼╬\\p╬r > 0.72\n");

  Restart();
  Set_EC3_NAD_Version(1);
  EXPECT_NEAR(Calc_Web_Buckling_Rho(B_EFF, D_W, E, T_W, FY, stream, 1), 0.852, 0.0005);
  EXPECT_EQ(Text(),
            "Plattenschlankheitsgrad ┼╬\\p╬r = 0.932╬/.╬r[(b╬\\eff,c╬r╬/.╬rd╬\\w╬r╬/.╬rf╬\\y╬r) / "
            "(E╬/.╬rt╬\\w╬r╬/2╬r)]╬/1/2╬r = 0.880\n"
            "Abminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.22) / ┼╬\\p╬r╬/2╬r = 0.852  für "
            "┼╬\\p╬r > 0.673\n");

  Restart();
  Calc_Web_Buckling_Rho(B_EFF, D_W, E, T_W, FY, stream, 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(ComponentCalc, RhoLimitOfSlenderness) {
  const struct {
    int version;
    double lambda, rho;
  } cases[] = {
      {1, 0.673, 1.0}, {1, 0.6735, 1.0},  {1, 0.70, 0.980}, {0, 0.70, 1.0},
      {0, 0.72, 1.0},  {0, 0.80, 0.9375}, {1, 0.30, 1.0},
  };
  for (const auto &c : cases) {
    Set_EC3_NAD_Version(c.version);
    EXPECT_NEAR(
        Calc_Web_Buckling_Rho(B_Eff_For_Slenderness(c.lambda), 200.0, E, 10.0, FY, nullptr, 0),
        c.rho, 0.0005)
        << "version " << c.version << ", lambda " << c.lambda;
  }
  // Without modulus or web there is no slenderness and no resistance.
  EXPECT_EQ(Calc_Web_Buckling_Rho(B_EFF, D_W, 0.0, T_W, FY, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Web_Buckling_Rho(B_EFF, D_W, E, 0.0, FY, nullptr, 0), 0.0);
}

// The line without reduction names the limit of the rule edition in force.
TEST_F(ComponentCalc, RhoOneLineNamesTheLimitOfTheRules) {
  Set_EC3_NAD_Version(1);
  EXPECT_EQ(Calc_Web_Buckling_Rho(B_Eff_For_Slenderness(0.65), 200.0, E, 10.0, FY, stream, 1), 1.0);
  EXPECT_TRUE(Has("Abminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ 0.673\n"));
  EXPECT_FALSE(Has("0.72"));

  Restart();
  Set_EC3_NAD_Version(0);
  Calc_Web_Buckling_Rho(B_Eff_For_Slenderness(0.65), 200.0, E, 10.0, FY, stream, 1);
  EXPECT_TRUE(Has("Abminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ 0.72\n"));
}

// HE 340 A: h 330, t_f 16.5, t_w 9.5.
TEST_F(ComponentCalc, WebPanelAreaByRuleEdition) {
  Set_EC3_NAD_Version(0);
  EXPECT_EQ(Calc_Web_Panel_Area(A_VC, 1, 330.0, 16.5, 16.5, 9.5, stream, 2), A_VC);
  EXPECT_EQ(Calc_Web_Panel_Area(A_VC, 0, 0.0, 0.0, 0.0, 0.0, stream, 2), A_VC);
  EXPECT_EQ(Bytes(), "");

  Set_EC3_NAD_Version(1);
  EXPECT_DOUBLE_EQ(Calc_Web_Panel_Area(A_VC, 1, 330.0, 16.5, 16.5, 9.5, stream, 2), 3135.0);
  EXPECT_DOUBLE_EQ(Calc_Web_Panel_Area(A_VC, 0, 330.0, 16.5, 16.5, 9.5, stream, 2), 2821.5);
  EXPECT_DOUBLE_EQ(Calc_Web_Panel_Area(A_VC, 0, 330.0, 16.5, 16.5, 9.5, stream, 1), 2821.5);
  EXPECT_EQ(Text(),
            "Querschnittsfläche des Stegfelds A╬\\wp╬r = h╬/.╬rt╬\\w╬r = 3135.0 mm²\n"
            "Querschnittsfläche des Stegfelds A╬\\wp╬r = (h-t╬\\fo╬r-t╬\\fu╬r)╬/.╬rt╬\\w╬r = "
            "2821.5 mm²\n");
}

TEST_F(ComponentCalc, WebPlatesTwoWeldedToTheWebCountOnceUnderThe2005Rules) {
  Set_EC3_NAD_Version(0);
  const double indent = Get_OLI_Indent();
  // 200 x 10 plates on the 9.5 mm web: b_s·min(t_s, t_wc) = 1900 mm² once.
  EXPECT_DOUBLE_EQ(Calc_Web_Plate_Reinforcement(A_VC, 2, 200.0, 10.0, D_W, T_W, 0, stream, 2),
                   6395.0);
  EXPECT_EQ(Get_OLI_Indent(), indent);
  // The arrangement lines stand in a block indented by 0.3, the areas after
  // it at the indent of before.
  EXPECT_TRUE(Has("2 0.3 2 0\n-1\n Stegblech an den"));
  EXPECT_TRUE(Has("0x0\n4\n-1\n Schubfläche ohne"));
  EXPECT_EQ(Text(), std::string("Anordnung von zusätzlichen Stegblechen:\n"
                                "Stegblech an den Stützensteg geschweißt, nur ein Stegblech wird "
                                "berücksichtigt ") +
                        Verdict_Violet_Mark() +
                        "\n"
                        "Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = 9.5 mm\n"
                        "Schubfläche ohne Verstärkung A╬\\v╬r' = 44.95 cm²\n"
                        "Vergrößerung der Schubfläche um úA╬\\v╬r = b╬\\s╬r╬/.╬rút╬\\s╬r = 19.00 "
                        "cm²,  b╬\\s╬r = 200.0 mm\n"
                        "Schubfläche mit Verstärkung A╬\\v╬r = A╬\\v╬r'+úA╬\\v╬r = 63.95 cm²\n");

  // One plate: no note; at level 1 only the result.
  Restart();
  EXPECT_DOUBLE_EQ(Calc_Web_Plate_Reinforcement(A_VC, 1, 200.0, 10.0, D_W, T_W, 0, stream, 1),
                   6395.0);
  EXPECT_EQ(Text(), "Schubfläche mit Verstärkung A╬\\v╬r = 63.95 cm²\n");
}

TEST_F(ComponentCalc, WebPlatesUnderTheNewerRules) {
  Set_EC3_NAD_Version(1);
  const struct {
    int n_s;
    double b_s, t_s;
    int stiffeners;
    double area;
  } cases[] = {
      {1, 250.0, 8.0, 1, A_VC},                // no contact, one plate
      {2, 250.0, 8.0, 0, A_VC},                // no contact, no stiffeners
      {2, 250.0, 8.0, 1, A_VC + 250.0 * 16.0}, // no contact, both plates count
      {1, 200.0, 12.0, 0, A_VC + 200.0 * 9.5}, // contact, thicker than the web
      {2, 200.0, 8.0, 0, A_VC + 200.0 * 8.0},  // contact, once
      {1, 200.0, 0.0, 0, A_VC + 200.0 * 9.5},  // no thickness: the web's
      {0, 200.0, 8.0, 1, A_VC},                // no plates
      {-1, 200.0, 8.0, 1, A_VC},
  };
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(
        Calc_Web_Plate_Reinforcement(A_VC, c.n_s, c.b_s, c.t_s, D_W, T_W, c.stiffeners, nullptr, 2),
        c.area)
        << c.n_s << " plates " << c.b_s << " x " << c.t_s;

  const std::string not_counted =
      std::string("Stegblech wird nicht berücksichtigt  ") + Verdict_Violet_Mark() + "\n";
  Calc_Web_Plate_Reinforcement(A_VC, 1, 250.0, 8.0, D_W, T_W, 1, stream, 2);
  EXPECT_EQ(Text(), std::string("Anordnung von zusätzlichen Stegblechen:\n"
                                "Stegblech an Flansche und Steifen geschweißt (kein Kontakt), 2 "
                                "Stegbleche erforderlich ") +
                        Verdict_Violet_Mark() + "\n" + not_counted +
                        "Stegfläche A╬\\wp╬r = 44.95 cm²\n");

  Restart();
  Calc_Web_Plate_Reinforcement(A_VC, 2, 250.0, 8.0, D_W, T_W, 0, stream, 2);
  EXPECT_TRUE(Has("(kein Kontakt)  ê Stegsteifen erforderlich\n"));
  EXPECT_TRUE(Has("nicht berücksichtigt"));

  Restart();
  Calc_Web_Plate_Reinforcement(A_VC, 2, 250.0, 8.0, D_W, T_W, 1, stream, 2);
  EXPECT_TRUE(Has("(kein Kontakt)\n"));
  EXPECT_TRUE(Has("Verstärkung út╬\\s╬r = 2╬/.╬rt╬\\s╬r = 16.0 mm\n"));
  EXPECT_FALSE(Has("nicht berücksichtigt"));

  Restart();
  Calc_Web_Plate_Reinforcement(A_VC, 1, 200.0, 12.0, D_W, T_W, 0, stream, 2);
  EXPECT_TRUE(Has("Stegblech an den Stützensteg geschweißt (Kontakt)\n"));
  EXPECT_TRUE(Has("Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = 9.5 mm\n"));
  EXPECT_TRUE(Has("Verstärkung út╬\\s╬r = t╬\\s╬r = 9.5 mm\n"));

  // Level 1, not counted: the note and the unchanged area.
  Restart();
  Calc_Web_Plate_Reinforcement(A_VC, 1, 250.0, 8.0, D_W, T_W, 1, stream, 1);
  EXPECT_EQ(Text(), not_counted + "Stegfläche mit Verstärkung A╬\\wp╬r = 44.95 cm²\n");

  Restart();
  Calc_Web_Plate_Reinforcement(A_VC, 1, 250.0, 8.0, D_W, T_W, 1, stream, 0);
  EXPECT_EQ(Bytes(), "");
}

// Rows at 50, 130, 220; stiffener 10 mm with 5 mm welds, bolts M24 (c 24):
// its upper edge lies at y_s - 5 - 12 - 5.
TEST(ComponentCalcPlain, RowsAboveTheLastStiffener) {
  const double spacings[] = {80.0, 90.0};
  const double t[] = {10.0, 10.0}, w[] = {5.0, 5.0};
  const double q[] = {100.0};
  const struct {
    int n;
    double offset;
    int m;
    int above;
  } cases[] = {
      {3, 100.0, 1, 1}, // edge 128: row 2 at 130 lies below
      {3, 102.0, 1, 2}, // edge 130: row 2 just kept
      {3, 100.0, 2, 3}, // the last stiffener at 250: edge 228
      {3, -50.0, 1, 0}, // the first row below the edge
      {3, 100.0, 0, 3}, // no stiffener: unchanged
      {1, 100.0, 1, 1}, // one row: unchanged
  };
  for (const auto &c : cases) {
    int n = c.n;
    Count_Rows_Above_Stiffener(&n, spacings, 50.0, c.m, q, c.offset, t, w, 24.0);
    EXPECT_EQ(n, c.above) << "offset " << c.offset << ", m " << c.m;
  }
  // The count stops at the first row below the edge: a negative spacing
  // that brings row 3 back above it does not count it.
  const double back[] = {80.0, -100.0};
  int n = 3;
  Count_Rows_Above_Stiffener(&n, back, 50.0, 1, q, 100.0, t, w, 24.0);
  EXPECT_EQ(n, 1);
}

// More rows than the position lists hold: only the first 20 are placed.
TEST(ComponentCalcPlain, RowsAboveStiffenerClampsToTheLists) {
  double spacings[30];
  for (double &p : spacings) p = 10.0;
  const double t[] = {10.0}, w[] = {0.0};
  int n = 30;
  Count_Rows_Above_Stiffener(&n, spacings, 0.0, 1, nullptr, 1000.0, t, w, 0.0);
  EXPECT_EQ(n, 20);
}

// τ_Rd = 235/√3 = 135.68 N/mm²; 200 kN on 10 mm: l_min = 0.5·200000/(10·135.68)
// = 73.70 mm.
TEST_F(ComponentCalc, RequiredStiffenerLength) {
  const double l_min = 73.704;
  Plate_Record plate;
  Init_Plate_Record(&plate);
  plate.t = 10.0;
  plate.l = 150.0;
  double stored = 0.0;
  EXPECT_EQ(Calc_Required_Stiffener_Length(1, &plate, 0.0, 10.0, 200000.0, FY, 1.0, "st", &stored,
                                           stream, 2),
            0);
  EXPECT_NEAR(stored, l_min, 0.001);
  EXPECT_EQ(Text(),
            std::string("l╬\\st,min╬r = 0.5╬/.╬rF╬\\Ed╬r / (t╬\\st╬r╬/.╬rÍ╬\\Rd╬r) = 73.7 "
                        "mm  <  150.0 mm = l╬\\st╬r  ") +
                Verdict_Ok_Violet() +
                "\n  mit F╬\\Ed╬r = 200.00 kN,  Í╬\\Rd╬r = f╬\\yst╬r/(3╬/1/2╬r╬/.╬r└╬\\M0╬r) "
                "= 135.7 N/mm²,  t╬\\st╬r = 10.0 mm\n");

  // Within 0.001 of the length: counts as the length and passes.
  plate.l = stored - 0.0005;
  Restart();
  EXPECT_EQ(Calc_Required_Stiffener_Length(1, &plate, 0.0, 10.0, 200000.0, FY, 1.0, "st", &stored,
                                           stream, 0),
            0);
  EXPECT_EQ(stored, plate.l);

  // With a root radius and too short: fails with the red marker.
  plate.l = 80.0;
  Restart();
  EXPECT_EQ(Calc_Required_Stiffener_Length(0, &plate, 27.0, 10.0, 200000.0, FY, 1.0, "R", &stored,
                                           stream, 1),
            1);
  EXPECT_NEAR(stored, l_min + 27.0, 0.001);
  EXPECT_TRUE(
      Has("l╬\\R,min╬r = 0.5╬/.╬rF╬\\Ed╬r / (t╬\\R╬r╬/.╬rÍ╬\\Rd╬r) + r╬\\R╬r = 100.7 mm  >  "
          "80.0 mm = l╬\\R╬r  " +
          std::string(Verdict_Not_Ok())));
  EXPECT_FALSE(Has("r╬\\R╬r = 27.0 mm")); // level 1 leaves the dimensions out

  // At level 0 only the result line.
  Restart();
  Calc_Required_Stiffener_Length(1, &plate, 0.0, 10.0, 200000.0, FY, 1.0, "st", nullptr, stream, 0);
  EXPECT_EQ(Text(), std::string("l╬\\st,min╬r = 73.7 mm  <  80.0 mm = l╬\\st╬r  ") +
                        Verdict_Ok_Violet() + "\n");
}

TEST_F(ComponentCalc, RequiredStiffenerLengthNeedsItsInputs) {
  Plate_Record plate;
  Init_Plate_Record(&plate);
  plate.l = 150.0;
  double stored = -1.0;
  const struct {
    double t, f_y, gamma_M0;
  } cases[] = {{0.0, FY, 1.0}, {10.0, 0.0, 1.0}, {10.0, FY, 0.0}, {0.0009, FY, 1.0}};
  for (const auto &c : cases)
    EXPECT_EQ(Calc_Required_Stiffener_Length(1, &plate, 0.0, c.t, 200000.0, c.f_y, c.gamma_M0, "st",
                                             &stored, stream, 2),
              1);
  EXPECT_EQ(Calc_Required_Stiffener_Length(1, nullptr, 0.0, 10.0, 200000.0, FY, 1.0, "st", &stored,
                                           stream, 2),
            1);
  EXPECT_EQ(stored, -1.0);
  EXPECT_EQ(Bytes(), "");
}
