// k_eff of a bolt row, the equivalent lever arm z_eq and the equivalent
// coefficient k_eq of end plates with several tension rows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "material/bolt_resistance.h"
#include "stahl_ec3/anschluss/stiffness/stiffness_coefficients.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/stiffness_test_case.h"

namespace {

// 1/(1/5.25 + 1/40 + 1/22.5 + 1/6.667): both rows of the two-row case,
// k10 = 1.6·244.8/58.75 (A_s of M20 2.448 cm²).
const double K_EFF = 2.439527;
const double Z_EQ = 2500.0 / 7.0; // (400² + 300²) / (400 + 300)
const double K_EQ = K_EFF * 700.0 / Z_EQ;

class EquivalentStiffnessTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    result.reset(new Side_Result{});
    Read_Fixture("endplate_153_01.INP");
    Make_Two_Row_Case(model, result.get());
  }
  Joint_Geometry_Block *G() { return &model->Geometry; }
  Connection_Side &S() { return G()->Side[SIDE_RIGHT]; }
  double K_Row(int row, FILE *document = nullptr, int detail = 0) {
    return Calc_Row_Effective_Stiffness(G(), SIDE_RIGHT, row, result.get(), document, detail);
  }
  double Z_Eq(FILE *document = nullptr, int detail = 0) {
    return Calc_Equivalent_Lever_Arm(G(), SIDE_RIGHT, result.get(), document, detail);
  }
  double K_Eq(FILE *document = nullptr, int detail = 0) {
    return Calc_Equivalent_Stiffness(G(), SIDE_RIGHT, result.get(), document, detail);
  }

  std::unique_ptr<Side_Result> result;
};

TEST_F(EquivalentStiffnessTest, TwoRowEndPlate) {
  // The bolt's elongation length of the clamped 20 + 20 mm.
  ASSERT_NEAR(Calc_Bolt_Elongation_Length(&S().Bolt, 40, nullptr, 0), 58.75, 1e-9);
  EXPECT_NEAR(K_Row(0), 2.4395, 2.4395 * 0.005);
  EXPECT_NEAR(K_Row(0), K_EFF, 1e-5);
  EXPECT_NEAR(K_Row(1), K_EFF, 1e-5);
  EXPECT_NEAR(Z_Eq(), 357.14, 0.01);
  EXPECT_NEAR(K_Eq(), 4.782, 4.782 * 0.005);
  EXPECT_NEAR(K_Eq(), K_EQ, 1e-5);
}

TEST_F(EquivalentStiffnessTest, RowCount) {
  struct Case {
    int n_act, n_t, n_r, individually, expected;
  } cases[] = {{2, 5, 6, 1, 2},
               {0, 5, 6, 1, 6},
               {0, 5, 6, 0, 5},
               {-1, 3, 0, 0, 3},
               {0, 0, 30, 1, RESULT_ROWS},
               {0, -2, 0, 0, 0}};
  for (const Case &c : cases) {
    result->n_act = c.n_act;
    result->n_t = c.n_t;
    result->n_r = c.n_r;
    G()->Rows_Individually = c.individually;
    EXPECT_EQ(Stiffness_Row_Count(G(), result.get()), c.expected) << c.n_act << " " << c.n_t;
  }
}

// How rows of other stiffness, rows without bolts and rows that cannot be
// determined move z_eq and k_eq.
TEST_F(EquivalentStiffnessTest, RowsWeighTheLeverArm) {
  struct Case {
    const char *what;
    void (*change)(Joint_Model *, Side_Result *);
    double k_row_0, k_row_1, z_eq, k_eq;
    bool note; // "nicht ermittelbar"
  } cases[] = {
      // k5 = 45 in the first row: k_eff = 1/(1/5.25 + 1/40 + 1/45 + 1/6.667).
      {"stiffer first row",
       [](Joint_Model *, Side_Result *r) { r->Components.l_eff_Min_Row_Gk5[0] = 400; }, 2.579358,
       K_EFF, 358.502070, 4.919362, false},
      {"second row without bolts",
       [](Joint_Model *, Side_Result *r) { r->Components.Row_Bolt_Count_Gk5[1] = 0; }, K_EFF, 0.0,
       400.0, K_EFF, false},
      {"one row counted", [](Joint_Model *, Side_Result *r) { r->n_act = 1; }, K_EFF, K_EFF, 400.0,
       K_EFF, false},
      // m = 0 gives k5 = 0: the row and with it z_eq and k_eq are undetermined.
      {"second row undetermined",
       [](Joint_Model *, Side_Result *r) { r->Components.m_Row_Gk5[1] = 0; }, K_EFF, -1.0, -1.0,
       0.0, true},
      // Nothing computed: every row is rigid and drops out of z_eq.
      {"all rows rigid", [](Joint_Model *, Side_Result *r) { r->Computed_Components = 0; },
       STIFFNESS_RIGID, STIFFNESS_RIGID, -1.0, 0.0, true},
      {"welded side",
       [](Joint_Model *m, Side_Result *) {
         m->Geometry.Side[SIDE_RIGHT].Connection_Kind = CONNECTION_WELDED;
       },
       0.0, 0.0, -1.0, 0.0, false},
  };
  Side_Result saved = *result;
  const Connection_Side saved_side = S();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    *result = saved;
    S() = saved_side;
    c.change(model, result.get());
    EXPECT_NEAR(K_Row(0), c.k_row_0, 1e-5);
    EXPECT_NEAR(K_Row(1), c.k_row_1, 1e-5);
    EXPECT_NEAR(Z_Eq(), c.z_eq, 1e-5);
    EXPECT_NEAR(K_Eq(), c.k_eq, 1e-5);
    EXPECT_NEAR(K_Eq(stream, 0), c.k_eq, 1e-5);
    EXPECT_EQ(Has("äquivalenter Steifigkeitskoeffizient k╬\\eq╬r╬H nicht ermittelbar"), c.note)
        << Text();
    ASSERT_NO_FATAL_FAILURE(Restart());
  }
}

// Beam splices: both end plates bend, the separating layer adds its term,
// and four-bolt rows split into an inner and an outer part.
TEST_F(EquivalentStiffnessTest, BeamSpliceRows) {
  G()->Configuration = JOINT_BEAM_SPLICE;
  result->Computed_Components = Component_Bits({5, 10});
  const Side_Result two_bolts = *result;

  // 1/(2/22.5 + 1/6.667)
  EXPECT_NEAR(K_Row(0), 4.186136, 1e-5);
  EXPECT_NEAR(K_Row(1), 4.186136, 1e-5);
  EXPECT_NEAR(K_Eq(), 4.186136 * 700 / Z_EQ, 1e-5);

  // Four bolts per row, ψ_F = 0.25: k5,S = 0.9·0.75·200·20³/40³ = 16.875,
  // k5,F = 0.9·0.25·200·20³/40³ = 5.625 (the first row lies in the
  // projection, so f = 0.9).
  S().Bolts_Per_Row = 4;
  result->h_po = 60;
  for (int r = 0; r < 2; ++r) {
    result->Components.Row_Bolt_Count_Gk5[r] = 4;
    result->Components.psi_F_Row[r] = 0.25;
  }
  G()->Four_Bolt_Method = FOUR_BOLT_DISSERTATION;
  // First row in the projection: 1/(2/16.875 + 1/(2·6.667)).
  EXPECT_NEAR(K_Row(0), 5.167532, 1e-5);
  // Second row: 1/(2/16.875 + 1/6.667) + 1/(2/5.625 + 1/6.667).
  EXPECT_NEAR(K_Row(1), 5.702251, 1e-5);
  G()->Four_Bolt_Method = FOUR_BOLT_RESEARCH_REPORT;
  EXPECT_NEAR(K_Row(1), 5.167532, 1e-5);

  // A rigid row: preloaded bolts under the newer rules and a plate that
  // hardly bends (m = m_2 = 1) leave nothing of the second row.
  G()->Four_Bolt_Method = FOUR_BOLT_DISSERTATION;
  Set_EC3_NAD_Version(1);
  S().Bolt.Preloaded = 1;
  result->Components.m_Row_Gk5[1] = result->Components.m_2_Row_Gk5[1] = 1;
  EXPECT_EQ(K_Row(1), STIFFNESS_RIGID);
  // 1/(2/16.875): the first row keeps its plates.
  EXPECT_NEAR(K_Row(0), 8.4375, 1e-5);
  // z_eq leaves the rigid row out, k_eq takes it in.
  EXPECT_NEAR(Z_Eq(), 400.0, 1e-6);
  EXPECT_EQ(K_Eq(stream, 1), STIFFNESS_RIGID);
  EXPECT_TRUE(Has("äquivalenter Steifigkeitskoeffizient k╬\\eq╬r = ý\n")) << Text();
  EXPECT_TRUE(Has(" 2: k╬\\5╬r = ")) << Text();
  EXPECT_TRUE(Has("  ê  k╬\\eff,2╬r = 1 / ▓(1/k╬\\i,2╬r) = ý\n")) << Text();
  S().Bolt.Preloaded = 0;

  // A separating layer adds 1/k15 to a two-bolt row.
  *result = two_bolts;
  S().Bolts_Per_Row = 2;
  S().Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  S().Thermal_Layer_Plate.t = 5;
  S().Thermal_Layer_Plate.material.E = 3000;
  result->Computed_Components = Component_Bits({5, 10, 15});
  result->Components.A_eff = 7875; // k15 = 7875·3000/(5·210000) = 22.5
  // With the layer L_b grows by t_e; k10 = 1.6·244.8/L_b(45).
  const double k10 = 1.6 * 244.8 / Calc_Bolt_Elongation_Length(&S().Bolt, 45, nullptr, 0);
  EXPECT_NEAR(K_Row(0), 1 / (2 / 22.5 + 1 / k10 + 1 / 22.5), 1e-5);
}

TEST_F(EquivalentStiffnessTest, PrintedDerivation) {
  // Level 1: one compact line per row inside the z_eq line.
  EXPECT_NEAR(Z_Eq(stream, 2), Z_EQ, 1e-6);
  EXPECT_TRUE(Has(" 1: k╬\\3╬r = 5.25 mm,  k╬\\4╬r = 40.00 mm,  k╬\\5╬r = 22.50 mm,  "
                  "k╬\\10╬r = 6.67 mm  ê  k╬\\eff,1╬r = 1 / ▓(1/k╬\\i,1╬r) = 2.440 mm\n"))
      << Text();
  // Σ k·h² = 610064 is too long for the sums, only z_eq follows.
  EXPECT_TRUE(Has("z╬\\eq╬r = ▓(k╬\\eff,r╬r╬/.╬rh╬\\r╬r²) / ▓(k╬\\eff,r╬r╬/.╬rh╬\\r╬r) = 357.14 "
                  "mm\n"))
      << Text();
  ASSERT_NO_FATAL_FAILURE(Restart());

  const double indent = Get_OLI_Indent();
  EXPECT_NEAR(K_Eq(stream, 2), K_EQ, 1e-5);
  EXPECT_EQ(Get_OLI_Indent(), indent);
  EXPECT_TRUE(Has("äquivalenter Steifigkeitskoeffizient k╬\\eq╬r = ▓(k╬\\eff,r╬r╬/.╬rh╬\\r╬r) / "
                  "z╬\\eq╬r = 4.781 mm\n"))
      << Text();
  Expect_Golden(Bytes(), "anschluss/equivalent_stiffness_two_rows.txt");
  ASSERT_NO_FATAL_FAILURE(Restart());

  // A row without bolts says so at level 2.
  result->Components.Row_Bolt_Count_Gk5[1] = 0;
  EXPECT_EQ(K_Row(1, stream, 2), 0.0);
  EXPECT_EQ(Text(), "Schraubenreihe 2 nicht aktiv\n");
  ASSERT_NO_FATAL_FAILURE(Restart());
  // An undetermined row ends its line with "???".
  result->Components.m_Row_Gk5[0] = 0;
  EXPECT_EQ(K_Row(0, stream, 1), -1.0);
  EXPECT_TRUE(Has("  ê  k╬\\eff,1╬r = ???\n")) << Text();
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Z_Eq(stream, 1), -1.0);
  EXPECT_TRUE(Has(") = ???\n")) << Text();
}

} // namespace
