// Rotational stiffness of a side: Σ(1/k_i) by connection kind, S_j,ini,
// the stiffness ratio μ, S_j and the rotation, with the cases that give a
// rigid joint, no result or a calculation error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/stiffness/rotational_stiffness.h"
#include "stahl_ec3/anschluss/stiffness/stiffness_coefficients.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/stiffness_test_case.h"

namespace {

const double Z_EQ = 2500.0 / 7.0;
// 1/k1 + 1/k2 + 1/k_eq = 1/3.192 + 1/8.75 + 1/4.7815 (two-row case).
const double SUM_TWO_ROWS = 0.636709;
const double S_INI_TWO_ROWS = 210000 * Z_EQ * Z_EQ / SUM_TWO_ROWS; // Nmm/rad
const double SENTINEL = 12345.0;

class RotationalStiffnessTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    results.reset(new Side_Result[2]{});
    Read_Fixture("endplate_153_01.INP");
    Make_Two_Row_Case(model, &R());
    model->Moments_At_Compression_Centre = 0;
    model->Show_Joint_Moments = 1;
    model->Loads.Reference_Kind = LOAD_KIND_CUT_AXES;
    // M_j,Ed = 300 kNm = 0.8·M_j,Rd; the column sees no moment beyond.
    R().M_d = 300e6;
    R().M_d2 = 0;
    R().N_d = 0;
    R().V_d = 0;
    R().M_j_Rd = 375e6;
    R().S_j_ini = R().S_j = R().phi_j_Ed = SENTINEL;
  }
  Side_Result &R() { return results[SIDE_RIGHT]; }
  Joint_Geometry_Block *G() { return &model->Geometry; }
  Connection_Side &S() { return G()->Side[SIDE_RIGHT]; }
  int Run(FILE *document = nullptr, int detail = 0) {
    return Calc_Rotational_Stiffness(model, SIDE_RIGHT, results.get(), 0, document, detail);
  }
  void Expect_Untouched() {
    EXPECT_EQ(R().S_j_ini, SENTINEL);
    EXPECT_EQ(R().S_j, SENTINEL);
    EXPECT_EQ(R().phi_j_Ed, SENTINEL);
  }

  std::unique_ptr<Side_Result[]> results;
};

TEST_F(RotationalStiffnessTest, TwoRowEndPlate) {
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(R().S_j_ini * 1e-6, 42069, 42069 * 0.005);
  EXPECT_NEAR(R().S_j_ini, S_INI_TWO_ROWS, S_INI_TWO_ROWS * 1e-5);
  // μ = (1.5·0.8)^2.7
  const double mu = std::pow(1.2, 2.7);
  EXPECT_NEAR(mu, 1.636, 0.001);
  EXPECT_NEAR(R().S_j, R().S_j_ini / mu, 1.0);
  EXPECT_NEAR(R().phi_j_Ed, 300e6 / R().S_j, 1e-12);

  // The silent and the documented run leave the same block.
  const Side_Result silent = R();
  for (int detail : {0, 1, 2, 3}) {
    ASSERT_NO_FATAL_FAILURE(Restart());
    R() = silent;
    EXPECT_EQ(Run(stream, detail), 0);
    EXPECT_EQ(std::memcmp(&R(), &silent, sizeof(Side_Result)), 0) << "detail " << detail;
  }
}

// One tension row: the coefficients of the row itself; k1 takes the
// one-row lever arm 400 + 20 - 45 - 6.75 = 368.25, S_j,ini the row's
// z_eq = h_1 = 400: Σ = 1/3.0957 + 1/8.75 + 1/2.4395 = 0.84723.
TEST_F(RotationalStiffnessTest, OneTensionRow) {
  R().n_act = 1;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(R().S_j_ini, 210000 * 400.0 * 400.0 / 0.847228, 210000 * 400.0 * 400.0 * 1e-5);
  EXPECT_TRUE(Has("Summe der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\1╬r + 1/k╬\\2╬r + "
                  "1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = 0.847 mm╬/-1╬r\n"))
      << Text();
}

TEST_F(RotationalStiffnessTest, PrintedDerivation) {
  const double indent = Get_OLI_Indent();
  // A normal force of 100 kN above 5 % of N_pl,Rd of the IPE 400 (84.46 cm²,
  // f_y 355 / 1.0: 5 % = 149.9 kN) stays within; the moment about the
  // centre of compression takes it with z_c = 193.25 mm.
  R().N_d = 100e3;
  R().M_d = 300e6 + 193.25 * 100e3;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_EQ(Get_OLI_Indent(), indent);
  EXPECT_NEAR(R().S_j, S_INI_TWO_ROWS / std::pow(1.2, 2.7), S_INI_TWO_ROWS * 1e-5);
  EXPECT_TRUE(Has("Summe der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\1╬r + 1/k╬\\2╬r + "
                  "1/k╬\\eq╬r = 0.637 mm╬/-1╬r\n"))
      << Text();
  EXPECT_TRUE(Has("Biegemomente im Anschluss: M╬\\j,Ed╬r = 300.00 kNm,  M╬\\j,Rd╬r = 375.00 kNm\n"))
      << Text();
  EXPECT_TRUE(Has("|M╬\\j,Ed╬r| = 300.00 kNm  >  2/3 M╬\\j,Rd╬r = 250.00 kNm  ê  ã = "
                  "((1.5╬/.╬rM╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = 1.636,  © = 2.7\n"))
      << Text();
  EXPECT_TRUE(Has("Normalkraft im Träger: N╬\\b,Ed╬r = N╬\\d╬r = 100.00 kN\n")) << Text();
  EXPECT_TRUE(Has("|N╬\\b,Ed╬r| = 100.00 kN  <  5%╬/.╬rN╬\\pl,Rd╬r = ")) << Text();
  Expect_Golden(Bytes(), "anschluss/rotational_stiffness_two_rows.txt");
}

// μ by the ratio M_j,Ed / M_j,Rd, the connection and the rule edition.
TEST_F(RotationalStiffnessTest, StiffnessRatio) {
  struct Case {
    const char *what;
    double M_j_Rd;
    int configuration, kind, nad;
    double mu;
    const char *line;
  } cases[] = {
      {"exactly 2/3", 450e6, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 1, 1.0,
       "|M╬\\j,Ed╬r| = 300.00 kNm  ¾  2/3 M╬\\j,Rd╬r = 300.00 kNm  ê  ã = 1\n"},
      {"M_j,Rd reached, 2005 rules", 300e6, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 0,
       std::pow(1.5, 2.7), "ã = ((1.5"},
      {"0.8 M_j,Rd, newer rules", 375e6, JOINT_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 1,
       std::pow(1.2, 2.7), "╬r = 1.636,  © = 2.7\n"},
      {"flange angles", 375e6, JOINT_BEAM_TO_COLUMN, CONNECTION_FLANGE_ANGLES, 1,
       std::pow(1.2, 3.1), "╬r = 1.760,  © = 3.1\n"},
      {"splice, newer rules", 375e6, JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, 1, 3.0,
       "2/3 M╬\\j,Rd╬r = 250.00 kNm  ê  ã = 3.0\n"},
      {"splice, 2005 rules", 375e6, JOINT_BEAM_SPLICE, CONNECTION_END_PLATE, 0, std::pow(1.2, 2.7),
       "© = 2.7\n"},
  };
  const Side_Result saved = R();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Restart());
    R() = saved;
    R().M_j_Rd = c.M_j_Rd;
    G()->Configuration = c.configuration;
    S().Connection_Kind = c.kind;
    Set_EC3_NAD_Version(c.nad);
    // Flange angles: only the column web in compression is computed.
    if (c.kind == CONNECTION_FLANGE_ANGLES) R().Computed_Components = Component_Bits({2});
    if (c.configuration == JOINT_BEAM_SPLICE) R().Computed_Components = Component_Bits({5, 10});
    EXPECT_EQ(Run(stream, 1), 0) << Text();
    ASSERT_GT(R().S_j, 0.0);
    EXPECT_NEAR(R().S_j_ini / R().S_j, c.mu, 1e-9);
    EXPECT_TRUE(Has(c.line)) << Text();
  }
}

TEST_F(RotationalStiffnessTest, RigidJointsAndMissingResults) {
  // Welded, column stiffened across the web and equal moments on both
  // sides: k1 is irrelevant, k2 and k3 are rigid, Σ = 0.
  S().Connection_Kind = CONNECTION_WELDED;
  G()->Column.Transverse_Stiffeners = 1;
  G()->Column.Stiffeners_Full_Depth = 1;
  R().Computed_Components = Component_Bits({1, 2, 3});
  R().M_d2 = R().M_d;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_EQ(R().S_j_ini, STIFFNESS_RIGID);
  EXPECT_EQ(R().S_j, STIFFNESS_RIGID);
  EXPECT_EQ(R().phi_j_Ed, 0.0);
  EXPECT_TRUE(Has("S╬\\j,Rd╬r = S╬\\j,ini╬r = (E╬/.╬rz²) / (ã ╬/.╬r ▓(1/k╬\\i╬r)) = ý,  "
                  "▓(1/k╬\\i╬r) = 0\n"))
      << Text();
}

TEST_F(RotationalStiffnessTest, SmallMomentAndNoMomentResistance) {
  // 0.05 kNm counts as no moment: S_j,ini only.
  R().M_d = 5e4;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(R().S_j_ini, S_INI_TWO_ROWS, S_INI_TWO_ROWS * 1e-5);
  EXPECT_EQ(R().S_j, 0.0);
  EXPECT_EQ(R().phi_j_Ed, 0.0);
  EXPECT_FALSE(Has("ã =")) << Text();

  ASSERT_NO_FATAL_FAILURE(Restart());
  R().M_d = 300e6;
  R().M_j_Rd = 0;
  G()->Interaction_Method = INTERACTION_MNV_CERFONTAINE;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(R().S_j_ini, S_INI_TWO_ROWS, S_INI_TWO_ROWS * 1e-5);
  EXPECT_EQ(R().S_j, 0.0);
  EXPECT_EQ(R().phi_j_Ed, 0.0);
  EXPECT_TRUE(Has("MNV-Interaktion: M╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung "
                  "nicht ermittelbar"))
      << Text();
}

// Sides whose stiffness is not determined keep their results.
TEST_F(RotationalStiffnessTest, NotDetermined) {
  struct Case {
    const char *what;
    void (*change)(Joint_Model *, Side_Result *);
    int status;
    const char *line;
  } cases[] = {
      {"compression joint",
       [](Joint_Model *, Side_Result *r) { r->Flange_Load_Case = LOAD_CASE_COMPRESSION; }, 0,
       "Die Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt"},
      {"separating layer",
       [](Joint_Model *m, Side_Result *) {
         m->Geometry.Side[SIDE_RIGHT].Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
       },
       0, "Die Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht"},
      // k5 = 0 in the single row.
      {"coefficient 0, one row",
       [](Joint_Model *, Side_Result *r) {
         r->n_act = 1;
         r->Components.m_Row_Gk5[0] = 0;
       },
       1, "der Steifigkeitskoeffizienten"},
      {"k_eq not determinable",
       [](Joint_Model *, Side_Result *r) { r->Components.m_Row_Gk5[1] = 0; }, 1,
       "der Steifigkeitskoeffizienten"},
      // Splice whose second row is rigid: k_eq = ý is no coefficient.
      {"splice with rigid k_eq",
       [](Joint_Model *m, Side_Result *r) {
         m->Geometry.Configuration = JOINT_BEAM_SPLICE;
         m->Geometry.Four_Bolt_Method = FOUR_BOLT_DISSERTATION;
         Connection_Side &s = m->Geometry.Side[SIDE_RIGHT];
         s.Bolts_Per_Row = 4;
         s.Bolt.Preloaded = 1;
         r->Computed_Components = Component_Bits({5, 10});
         for (int k = 0; k < 2; ++k) {
           r->Components.Row_Bolt_Count_Gk5[k] = 4;
           r->Components.psi_F_Row[k] = 0.25;
         }
         r->Components.m_Row_Gk5[1] = r->Components.m_2_Row_Gk5[1] = 1;
       },
       1, "der Steifigkeitskoeffizienten"},
  };
  const Side_Result saved = R();
  const Joint_Geometry_Block saved_geometry = *G();
  Set_EC3_NAD_Version(1);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Restart());
    R() = saved;
    *G() = saved_geometry;
    c.change(model, &R());
    EXPECT_EQ(Run(), c.status);
    Expect_Untouched();
    EXPECT_EQ(Run(stream, 0), c.status);
    EXPECT_TRUE(Has(c.line)) << Text();
    Expect_Untouched();
  }
}

} // namespace
