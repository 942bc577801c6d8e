// The stiffness coefficients of the basic components: the values of a
// two-row end plate worked by hand, the gate, the rigid and failing cases,
// the web plates, bearing, the four-bolt outer parts and the printed lines.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "material/stbmat.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/stiffness/stiffness_coefficients.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"
#include "tests/stahl_ec3/anschluss/common/stiffness_test_case.h"

namespace {

const double TOL = 1e-3;
const int S235 = 0, S460 = 7; // grade indices of the list

// Every "*" of the text becomes the list font's multiplication dot.
std::string Dots(const char *text) {
  std::string s;
  for (const char *p = text; *p; ++p) {
    if (*p == '*')
      s += Mult_Dot;
    else
      s += *p;
  }
  return s;
}

// The end-plate fixture with the values of a hand-worked side: column web
// t_wc = 10, d_c = 200, A_vc = 3000, flange t_fc = 20; end plate t_p = 20;
// two rows of M20 10.9 (one washer, L_b = 40 + 3 + (12.5 + 19)/2 = 58.75);
// per row l_eff = 150 and m = 30 in the column flange, l_eff = 200 and
// m = 40 in the end plate; b_eff,c,wc = 250, β = 1.
class StiffnessTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    result.reset(new Side_Result{});
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
    EC3_NAD_Version = 0;
    Make_Two_Row_Case(model, result.get());
    G()->Four_Bolt_Method = FOUR_BOLT_HANDBOOK;
    S().Row_Count = 2;
    S().Bolt.f_ub = 1000;
    result->n_v = 2;
    // Components 1 to 12, 15, 19 and 20 computed.
    result->Computed_Components = 0xFFF | (1 << 14) | (1 << 18) | (1 << 19);
  }

  Joint_Geometry_Block *G() { return &model->Geometry; }
  Connection_Side &S() { return G()->Right_Side(); }
  double K(int id, int row = 0, FILE *document = nullptr, int detail = 0) {
    return Calc_Stiffness_Coefficient(G(), SIDE_RIGHT, row, id, result.get(), document, detail);
  }
  // A welded side whose lever arm h - t_f/2 - t_f/2 is 357.14 mm.
  void Welded_Lever_Arm() {
    S().Connection_Kind = CONNECTION_WELDED;
    Profile_Record &section = result->Side_Copy.Connection_Section;
    section.h = 250.0 / 0.7;
    section.h += 10;
    section.t_fo = section.t_fu = 10;
  }

  std::unique_ptr<Side_Result> result;
};

TEST_F(StiffnessTest, CoefficientsOfTheHandWorkedSide) {
  Welded_Lever_Arm();
  // 0.38·3000/(1·357.14)
  EXPECT_NEAR(K(1), 3.192, TOL);
  S().Connection_Kind = CONNECTION_END_PLATE;
  struct Case {
    int id, row;
    double k;
  } cases[] = {
      {2, 0, 8.75},    // 0.7·250·10/200
      {3, 1, 5.25},    // 0.7·150·10/200
      {4, 1, 40.0},    // 0.9·150·20³/30³
      {5, 0, 22.5},    // 0.9·200·20³/40³
      {10, 0, 6.6669}, // 1.6·244.8/58.75
      {41, 1, 40.0},   // two-bolt rows: the plain k4
      {51, 0, 22.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_NEAR(K(c.id, c.row), c.k, TOL);
    EXPECT_NEAR(K(c.id, c.row, stream, 1), c.k, TOL);
  }
  // Outer parts of two-bolt rows write no line.
  Restart();
  K(41, 1, stream, 2);
  K(51, 0, stream, 2);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(StiffnessTest, ComponentsNotComputedOrWithoutFormulaAreRigidAndSilent) {
  const int with_formula[] = {1, 2, 3, 4, 41, 5, 51, 6, 10, 11, 12, 15, 7, 20};
  for (int id : with_formula) {
    SCOPED_TRACE(id);
    const int bit = id == 41 ? 4 : id == 51 ? 5 : id;
    result->Computed_Components &= ~(1 << (bit - 1));
    EXPECT_EQ(K(id, 0, stream, 2), STIFFNESS_RIGID);
    result->Computed_Components |= 1 << (bit - 1);
  }
  result->Computed_Components = -1;
  for (int id : {0, 13, 14, 16, 17, 18, 21, 40, 52, -1}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(K(id, 0, stream, 2), STIFFNESS_RIGID);
  }
  EXPECT_EQ(Bytes(), "");

  // Components without a flexibility of their own are written as rigid.
  for (int id : {7, 8, 9, 19, 20}) EXPECT_EQ(K(id, 0, stream, 1), STIFFNESS_RIGID);
  EXPECT_TRUE(Has("k╬\\7╬r = ý\n"));
  EXPECT_TRUE(Has("k╬\\20╬r = ý\n"));
  // Rows outside the row arrays have no bolts.
  EXPECT_EQ(K(4, RESULT_ROWS), 0.0);
  EXPECT_EQ(K(12, -1), 0.0);
}

TEST_F(StiffnessTest, WebPanelSpecialCases) {
  Welded_Lever_Arm();
  // Stiffened before β is looked at.
  result->beta_j = 0.0005;
  G()->Column.Transverse_Stiffeners = 1;
  G()->Column.Diagonal_Stiffeners = 1;
  EXPECT_EQ(K(1, 0, stream, 1), STIFFNESS_RIGID);
  EXPECT_TRUE(Has("k╬\\1╬r = ý  (ausgesteift)\n"));
  EXPECT_FALSE(Has("irrelevant"));

  Restart();
  G()->Column.Diagonal_Stiffeners = 0;
  EXPECT_EQ(K(1, 0, stream, 1), STIFFNESS_RIGID);
  EXPECT_EQ(Text(), "k╬\\1╬r = ý  (irrelevant, da M╬\\1╬r = M╬\\2╬r)\n");

  // Without a lever arm (cover plates) k1 cannot be determined; the failure
  // is written even at level 0.
  Restart();
  result->beta_j = 1;
  S().Connection_Kind = CONNECTION_COVER_PLATES;
  EXPECT_EQ(K(1), -1.0);
  EXPECT_EQ(K(1, 0, stream, 0), -1.0);
  EXPECT_EQ(Text(),
            "z = 0.0 mm:  Fehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\1╬r!\n");
}

TEST_F(StiffnessTest, WebPanelAreaGrowsByAWebPlateOnlyWhereTheJointCarriesIt) {
  Welded_Lever_Arm();
  // One web plate 150 x 10 adds 1500 mm² under the 2005 rules.
  G()->Column.Web_Plate_Count = 1;
  G()->Column.Web_Plate.t = 10;
  G()->Column.Web_Plate.b = 150;
  struct Case {
    int configuration, variant;
    double A_vc;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, 0, 4500},
      {JOINT_FRAME_CORNER, VARIANT_VERTICAL, 4500},
      {JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, 3000},
      {JOINT_T_JOINT, VARIANT_DIAGONAL, 4500},
      {JOINT_T_JOINT, VARIANT_HORIZONTAL, 3000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.configuration * 10 + c.variant);
    G()->Configuration = c.configuration;
    G()->Variant = c.variant;
    EXPECT_NEAR(K(1), 0.38 * c.A_vc / (250.0 / 0.7), TOL);
  }
}

TEST_F(StiffnessTest, WebInTensionWithWebPlates) {
  G()->Column.Web_Plate_Count = 1;
  G()->Column.Web_Plate.t = 8;
  // 0.7·150·t_w,eff/200 with t_wc = 10.
  struct Case {
    int plates, grade;
    double a_s, k;
  } cases[] = {
      {1, S460, 6.0, 0.525 * 13}, // fillet 0.75·t_s: 1.3·t_wc
      {1, S235, 6.0, 0.525 * 14}, // 1.4·t_wc
      {1, S460, 8.0, 0.525 * 15}, // full strength: 1.5·t_wc
      {2, S235, 8.0, 0.525 * 20}, // both sides: 2·t_wc
      {1, S235, 5.0, 0.525 * 10}, // throat below t_s/√2: no increase
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a_s);
    G()->Column.Web_Plate_Count = c.plates;
    G()->Column.Web_Plate.material.grade = c.grade;
    G()->Column.Web_Plate_Weld = c.a_s;
    EXPECT_NEAR(K(3, 0), c.k, TOL);
  }
  // Web plates also thicken the web in compression: 0.7·250·15/200.
  G()->Column.Web_Plate_Count = 1;
  EXPECT_NEAR(K(2), 13.125, TOL);

  // A bolted row without bolts in the column flange has no k3.
  result->Components.Row_Bolts_Gk4[1] = 0;
  EXPECT_EQ(K(3, 1, stream, 2), 0.0);
  EXPECT_EQ(Bytes(), "");
  // Welded with full-depth stiffeners: rigid; without them b_eff,t,wc.
  S().Connection_Kind = CONNECTION_WELDED;
  result->Components.b_eff_t_wc = 200;
  G()->Column.Web_Plate_Count = 0;
  EXPECT_NEAR(K(3, 1), 7.0, TOL);
  G()->Column.Transverse_Stiffeners = 1;
  G()->Column.Stiffeners_Full_Depth = 1;
  EXPECT_EQ(K(3, 1, stream, 1), STIFFNESS_RIGID);
  EXPECT_EQ(K(2, 0, stream, 1), STIFFNESS_RIGID);
  EXPECT_EQ(Text(), "k╬\\3╬r = ý  (ausgesteift)\nk╬\\2╬r = ý  (ausgesteift)\n");
}

TEST_F(StiffnessTest, BoltsInTension) {
  struct Case {
    int nad, preloaded, slip;
    double k;
  } cases[] = {
      {1, 1, 1, STIFFNESS_RIGID}, {1, 1, 0, STIFFNESS_RIGID}, {1, 0, 0, 6.6669},
      {0, 1, 1, 41.6681},         {0, 1, 0, 6.6669},          {0, 0, 1, 6.6669},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nad * 100 + c.preloaded * 10 + c.slip);
    EC3_NAD_Version = c.nad;
    S().Bolt.Preloaded = c.preloaded;
    S().Bolt.Friction_Grip = c.slip;
    if (c.k == STIFFNESS_RIGID)
      EXPECT_EQ(K(10), STIFFNESS_RIGID);
    else
      EXPECT_NEAR(K(10), c.k, TOL);
  }
  EC3_NAD_Version = 1;
  S().Bolt.Preloaded = 1;
  K(10, 0, stream, 1);
  EXPECT_EQ(Text(), "k╬\\10╬r = ý  (vorgespannt, Kat. E)\n");

  // Clamped length with backing plate 10 and separating layer 5:
  // L_b = 55 + 18.75; a splice clamps two end plates of 20.
  S().Bolt.Preloaded = 0;
  S().Filler_Plate_Present = 1;
  S().Filler_Plate.t = 10;
  S().Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  S().Thermal_Layer_Plate.t = 5;
  EXPECT_NEAR(K(10), 1.6 * 244.8 / 73.75, TOL);
  G()->Configuration = JOINT_BEAM_SPLICE;
  G()->Column.Profile.t_fu = 30;
  EXPECT_NEAR(K(10), 1.6 * 244.8 / 73.75, TOL);
  // Flange angles: the column flange and the angle's leg of 12.
  G()->Configuration = JOINT_BEAM_TO_COLUMN;
  S().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  S().Angle.t_fo = 12;
  S().Filler_Plate_Present = 0;
  S().Thermal_Layer = 0;
  EXPECT_NEAR(K(10), 1.6 * 244.8 / (42 + 18.75), TOL);

  // A countersunk bolt (heads sunk in) of a splice without plate thickness
  // has no elongation length: the coefficient fails.
  Restart();
  S().Connection_Kind = CONNECTION_END_PLATE;
  G()->Configuration = JOINT_BEAM_SPLICE;
  S().End_Plate.t = 0;
  S().Bolt.Countersunk = 1;
  S().Bolt.t_ks = S().Bolt.t_ms = 1;
  EXPECT_EQ(K(10, 0, stream, 0), -1.0);
  EXPECT_EQ(Text(), "L╬\\b╬r = 0.0:  Fehler bei der Bestimmung des Steifigkeitskoeffizienten "
                    "k╬\\10╬r!\n");
}

TEST_F(StiffnessTest, BoltsInShearAndBearing) {
  // 16·2·20²·1000/(210000·16)
  EXPECT_NEAR(K(11), 3.8095, TOL);
  // Row 0 of two: e_b = 45, p_b = p_1-2 = 40; k_b = 0.25·40/20 + 0.375,
  // k_t = 1.5·20/16; 24·2·k_b·k_t·20·490/210000.
  result->p_rows[0] = 40;
  EXPECT_NEAR(K(12, 0), 24 * 2 * 0.875 * 1.875 * 20 * 490 / 210000.0, TOL);
  // A single row: p_b = 0 limits k_b to 0.375.
  S().Row_Count = 1;
  EXPECT_NEAR(K(12, 0), 24 * 2 * 0.375 * 1.875 * 20 * 490 / 210000.0, TOL);
  // The last of three rows lies 45 + 40 + 100 below the edge of a plate of
  // 200: e_b = 15, p_b = 100; k_b = 0.25·15/20 + 0.5.
  S().Row_Count = 3;
  S().End_Plate.l = 200;
  result->p_rows[1] = 100;
  EXPECT_NEAR(K(12, 2), 24 * 2 * 0.6875 * 1.875 * 20 * 490 / 210000.0, TOL);

  // Flange angles: the beam-flange rows bear on the leg t_2a = 10 with the
  // beam-flange bolts M16, e_t = 40, p_t = 60, angle steel f_u = 360.
  S().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  S().Angle.t_w = 10;
  S().Angle.t_fo = 12;
  S().Angle.material.E = 210000;
  S().Angle.material.design_fu = 360;
  S().Edge_Eo = 30;
  S().Flange_Row_Edge = 40;
  S().Flange_Row_Spacing = 60;
  Set_Bolt(&S().Flange_Bolt, 5);
  // Row 1: k_b = min(0.25·40/16 + 0.5, 0.25·60/16 + 0.375) = 1.125,
  // k_t = 1.5·10/16.
  EXPECT_NEAR(K(12, 1), 24 * 2 * 1.125 * 0.9375 * 16 * 360 / 210000.0, TOL);
  // Row 2: e_b = 100, k_b = 1.25.
  EXPECT_NEAR(K(12, 2), 24 * 2 * 1.25 * 0.9375 * 16 * 360 / 210000.0, TOL);
  // Row 0 at the column: e_b = e_1 = 30, p_b = 0, t_j = t_1a = 12, M20.
  EXPECT_NEAR(K(12, 0), 24 * 2 * 0.375 * 1.125 * 20 * 360 / 210000.0, TOL);
  EXPECT_NEAR(K(11), 16 * 2 * 400 * 1000 / (210000.0 * 16), TOL);

  // Preloaded slip-resistant bolts do not slip.
  S().Bolt.Preloaded = S().Bolt.Friction_Grip = 1;
  EXPECT_EQ(K(11, 0, stream, 1), STIFFNESS_RIGID);
  EXPECT_EQ(K(12, 0, stream, 1), STIFFNESS_RIGID);
  EXPECT_EQ(Text(), "k╬\\11╬r = ý  (gleitfest)\nk╬\\12╬r = ý  (gleitfest)\n");
}

TEST_F(StiffnessTest, FlangeCleatLeverAndFailure) {
  S().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  // Leg on the column l_1a = 100, t_1a = 10; leg on the beam t_2a = 10;
  // r_a = 12, e_1 = 50, b_a = 200.
  S().Angle.b_fo = 100;
  S().Angle.t_fo = 10;
  S().Angle.t_w = 10;
  S().Angle.r_o = 12;
  S().Edge_Eo = 50;
  S().Angle_Length = 200;
  // Gap 5 > 0.4·t_1a: m = 5 - 10 + 100 - 50 = 45.
  S().Angle_Gap = 5;
  EXPECT_NEAR(K(6), 0.45 * 200 * 1000 / (45.0 * 45 * 45), TOL);
  // Gap 2: m = 100 - 9.6 - 50 - 10 = 30.4.
  S().Angle_Gap = 2;
  EXPECT_NEAR(K(6), 0.45 * 200 * 1000 / (30.4 * 30.4 * 30.4), TOL);
  S().Edge_Eo = 95;
  EXPECT_EQ(K(6, 0, stream, 2), -1.0);
  EXPECT_EQ(Text(),
            "Steifigkeitskoeffizient der Grundkomponente 6:\n"
            "m = -14.6:  Fehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\6╬r!\n");
}

TEST_F(StiffnessTest, SeparatingLayer) {
  // 10000·3000/(5·210000)
  result->Components.A_eff = 10000;
  S().Thermal_Layer_Plate.t = 5;
  S().Thermal_Layer_Plate.material.E = 3000;
  S().End_Plate.material.E = 210000;
  EXPECT_NEAR(K(15, 0, stream, 1), 28.5714, TOL);
  EXPECT_EQ(Text(), Dots("k╬\\15╬r = A╬\\eff╬r*E╬\\e╬r / (t╬\\e╬r*E╬\\p╬r) = 28.57 mm,  "
                         "A╬\\eff╬r = 100.00 cm²,  E╬\\e╬r = 3000.0 N/mm²,  "
                         "E╬\\p╬r = 210000.0 N/mm²\n"));
}

// Four-bolt rows: ψ_F = 0.4; column flange l_eff 150, m 30, m_2 40 (t_fc
// 20, end plate 25 so that the thicknesses differ); end plate l_eff 200,
// m 40, m_2 50.
class FourBoltTest : public StiffnessTest {
protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    G()->Four_Bolt_Method = FOUR_BOLT_DISSERTATION;
    S().Bolts_Per_Row = 4;
    Side_Component_Results &c = result->Components;
    for (int r = 0; r < 2; ++r) {
      c.Row_Bolts_Gk4[r] = c.Row_Bolt_Count_Gk5[r] = 4;
      c.psi_F_Row_Gk4[r] = c.psi_F_Row[r] = 0.4;
      c.m_2_Row[r] = 40;
      c.m_2_Row_Gk5[r] = 50;
    }
    S().End_Plate.t = 25;
    // First row 45 below the plate's edge, projection 90, t_b,fo = 13.5.
    result->e_o = 45;
    result->h_po = 90;
  }
};

TEST_F(FourBoltTest, OuterPartOfTheColumnFlangeTakesTheFlangeThickness) {
  // The inner part: 0.9·0.6·150·20³/30³.
  EXPECT_NEAR(K(4, 1), 24.0, TOL);
  // Without column stiffeners the plain k4 is written.
  EXPECT_NEAR(K(41, 1, stream, 1), 24.0, TOL);
  EXPECT_TRUE(Has(Dots("k╬\\4,S╬r = 0.9*¢╬\\S╬r*l╬\\eff╬r*t╬\\p╬r· / m· = 24.00 mm,  "
                       "l╬\\eff╬r = 150.0 mm,  m = 30.0 mm\n")));
  G()->Column.Transverse_Stiffeners = 1;
  // The first row above the flange centre: plain k4; the next 0.9·0.4·150·20³/40³.
  EXPECT_NEAR(K(41, 0), 24.0, TOL);
  Restart();
  EXPECT_NEAR(K(41, 1, stream, 2), 6.75, TOL);
  EXPECT_EQ(Text(), Dots("Steifigkeitskoeffizient der Grundkomponente 41:\n"
                         "k╬\\4,F╬r = 0.9*¢╬\\F╬r*l╬\\eff╬r*t╬\\fc╬r· / m╬\\2╬r· = 6.75 mm,  "
                         "l╬\\eff╬r = 150.0 mm,  m╬\\2╬r = 40.0 mm  (Schraubenreihe 2)\n"));
  // No projection: the first row lies below the flange centre, f = 1/9.
  result->h_po = 0;
  EXPECT_NEAR(K(41, 0), 0.4 * 150 * 8000 / 64000.0 / 9, TOL);
  // Flange angles: a = 13.5/2 + l_1a - e_1 with l_1a = 80, e_1 = 40.
  S().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  S().Angle.b_fo = 80;
  S().Edge_Eo = 40;
  EXPECT_NEAR(K(41, 0), 24.0, TOL);
  // A row of two bolts keeps the plain k4 without a line.
  result->Components.Row_Bolts_Gk4[1] = 2;
  Restart();
  EXPECT_NEAR(K(41, 1, stream, 2), 0.9 * 0.6 * 150 * 8000 / 27000.0, TOL);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(FourBoltTest, OuterPartOfTheEndPlate) {
  S().End_Plate.t = 20;
  // First row in the projection: plain k5 = 0.9·0.6·200·20³/40³.
  EXPECT_NEAR(K(51, 0), 13.5, TOL);
  // The next row: 0.9·0.4·200·20³/50³.
  EXPECT_NEAR(K(51, 1), 4.608, TOL);
  // First row inside the plate: 1/9.
  result->h_po = 40;
  EXPECT_NEAR(K(51, 0), 0.4 * 200 * 8000 / 125000.0 / 9, TOL);
  // A row of two bolts: the plain k5.
  result->Components.Row_Bolt_Count_Gk5[0] = 2;
  EXPECT_NEAR(K(51, 0), 13.5, TOL);
  // Without bolts the row has no stiffness; m = 0 neither.
  result->Components.Row_Bolt_Count_Gk5[0] = 0;
  EXPECT_EQ(K(51, 0), 0.0);
  EXPECT_EQ(K(5, 0), 0.0);
  result->Components.m_Row_Gk5[1] = 0;
  EXPECT_EQ(K(5, 1), 0.0);
}

TEST_F(StiffnessTest, DocumentedRunLeavesTheResultAndTheValues) {
  Welded_Lever_Arm();
  S().Connection_Kind = CONNECTION_END_PLATE;
  result->Components.A_eff = 10000;
  S().Thermal_Layer_Plate.t = 5;
  S().Thermal_Layer_Plate.material.E = 3000;
  std::unique_ptr<Side_Result> before(new Side_Result(*result));
  for (int id : {1, 2, 3, 4, 41, 5, 51, 6, 7, 10, 11, 12, 15}) {
    SCOPED_TRACE(id);
    const double silent = K(id, 1);
    EXPECT_EQ(K(id, 1, stream, 2), silent);
    EXPECT_EQ(K(id, 1, stream, 1), silent);
  }
  EXPECT_EQ(memcmp(before.get(), result.get(), sizeof(Side_Result)), 0);
}

TEST_F(StiffnessTest, FullDerivationText) {
  S().Connection_Kind = CONNECTION_END_PLATE;
  result->Components.A_eff = 10000;
  S().Thermal_Layer_Plate.t = 5;
  S().Thermal_Layer_Plate.material.E = 3000;
  result->Components.psi_F_Row[1] = 0.4;
  result->n_act = 1; // z = 400 + 90 - 45 - 13.5/2
  for (int id : {1, 2, 3, 4, 5, 7, 10, 11, 12, 15}) K(id, 1, stream, 2);
  Expect_Golden(Bytes(), "anschluss/stiffness_coefficients_detail2.txt");
}

} // namespace
