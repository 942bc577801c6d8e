// Joint resistance check of one side: bending with normal force by
// interaction, the missing capacity, the shear of the bolts at partial use
// of the bending resistance and the maxima. Values by hand from
// EN 1993-1-8 6.2.7 and Table 3.4.
#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "stahl_ec3/anschluss/checks/joint_resistance_check.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

// Forces are stored in N and moments in Nmm, so 250 * KNM is 2.5e8 Nmm, and dividing a result by
// KN gives kN again.
const double KN = 1000.0;
const double KNM = 1e6;

// Fixture for side 0 of an end-plate joint read from an input file. SetUp fixes every switch the
// hand values depend on, each test then sets its own forces and resistances through R(), and
// Check() runs the verification and leaves its results in the same object. Negative N_d is tension
// and positive N_d is compression.
class JointResistanceCheckTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // If the file cannot be read, the assertion leaves SetUp here and combination stays null.
    // TearDown still works then, because deleting a null pointer does nothing.
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
    Set_EC3_NAD_Version(0);
    Line_Prefix[0] = '\0';
    Heading_Level = 1;
    model->Calculation_Scope = SCOPE_COMPLETE;
    model->Include_Shear = 1;
    model->Moments_At_Compression_Centre = 0;
    model->Geometry.Configuration = JOINT_BEAM_TO_COLUMN;
    model->Geometry.Interaction_Method = 0;
    model->Geometry.Simplified_Shear = 0;
    model->Geometry.Side[0].Connection_Kind = CONNECTION_END_PLATE;
    // This has to come before the first R(), which dereferences the pointer. The braces zero the
    // results, so the maxima start from 0 in each test.
    combination = new Combination_Result{};
    Side_Result &r = R();
    // The preparation fills the side from the model, including the beam section that the five
    // percent test reads. It therefore runs after the geometry switches are set, and the lines
    // below it overwrite what it leaves behind.
    Prepare_Side_Result(model, 0, 0, &r, 0);
    r.Components = Side_Component_Results{};
    r.Flange_Load_Case = LOAD_CASE_BENDING;
    r.Rib_Present_R = 0;
    r.Side_Copy.Beam_Angle = 0.0;
  }
  void TearDown() override {
    delete combination;
    JointTest::TearDown();
  }
  Side_Result &R() { return combination->Side[0]; }
  // Runs the check silently on a copy and with the document on the fixture;
  // both must agree.
  int Check(int level) {
    // The copy is taken before either run because the check writes into its own input. In the
    // partial bending test V_j_Rd goes from 300 to 369.6 kN, so a second run on the same object
    // would start from different values.
    Combination_Result silent = *combination;
    const int quiet = Check_Joint_Resistance(model, 0, &silent, nullptr, nullptr, level);
    const int result = Check_Joint_Resistance(model, 0, combination, nullptr, stream, level);
    EXPECT_EQ(quiet, result);
    EXPECT_DOUBLE_EQ(silent.Side[0].U_MNV, R().U_MNV);
    EXPECT_DOUBLE_EQ(silent.Side[0].U_v, R().U_v);
    EXPECT_DOUBLE_EQ(silent.Side[0].V_j_Rd, R().V_j_Rd);
    EXPECT_DOUBLE_EQ(silent.Side[0].U, R().U);
    EXPECT_DOUBLE_EQ(silent.U, combination->U);
    return result;
  }
  Combination_Result *combination = nullptr;
};

TEST_F(JointResistanceCheckTest, Ec3InteractionOfTensionAndBending) {
  model->Geometry.Interaction_Method = INTERACTION_MN_EC3;
  Side_Result &r = R();
  r.M_d = 200 * KNM;
  // Tension of 100 kN against 800 kN gives 0.125 and bending of 200 kNm against 250 kNm gives 0.8.
  // The EC3 interaction adds them linearly to 0.925.
  r.N_d = -100 * KN;
  r.V_d = 0.0;
  r.M_j_Rd = 250 * KNM;
  r.N_j_t_Rd = 800 * KN;
  EXPECT_EQ(Check(2), 0);
  EXPECT_NEAR(R().U_MNV, 0.925, 1e-12);
  EXPECT_NEAR(R().U, 0.925, 1e-12);
  EXPECT_NEAR(combination->U, 0.925, 1e-12);
  EXPECT_TRUE(Has("Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode")) << Text();
  EXPECT_TRUE(Has("M╬\\Ed╬r = M╬\\d╬r = 200.00 kNm\n")) << Text();
  EXPECT_TRUE(Has("N╬\\Ed╬r = |N╬\\d╬r| = 100.00 kN  (Zugkraft)\n")) << Text();
  EXPECT_TRUE(Has("╬HBiege-/Zugtragfähigkeit╬r (EC3-Interaktion)\n")) << Text();
  EXPECT_TRUE(
      Has(std::string("N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.125 + 0.800 = 0.925  ") +
          Relation_Sign_LE(0.925f, 1.0f) + "  1  " + Verdict_Ok() + "\n"))
      << Text();
}

TEST_F(JointResistanceCheckTest, Ec3InteractionDetailText) {
  model->Geometry.Interaction_Method = INTERACTION_MN_EC3;
  Side_Result &r = R();
  r.M_d = 200 * KNM, r.N_d = -100 * KN, r.V_d = 60 * KN;
  r.M_j_Rd = 250 * KNM, r.N_j_t_Rd = 800 * KN, r.V_j_Rd = 240 * KN;
  EXPECT_EQ(Check(2), 0);
  EXPECT_NEAR(R().U_v, 0.25, 1e-12);
  // from the end of the heading on: its number depends on the chapters before
  const std::string bytes = Bytes();
  const size_t end_of_heading = bytes.find("#END_OF_TEXT");
  // Without this stop a missing marker would pass npos to substr, which throws.
  ASSERT_NE(end_of_heading, std::string::npos);
  Expect_Golden(bytes.substr(end_of_heading), "anschluss/joint_resistance_ec3_detail2.txt");
}

// The normal force of a bending connection is verified separately only above
// 5 % of N_pl,Rd; at the threshold it acts through the moment about the
// centre of compression.
TEST_F(JointResistanceCheckTest, FivePercentThresholdOfTheNormalForce) {
  Side_Result &r = R();
  const Profile_Record &beam = r.Side_Copy.Beam;
  const double N5 = 0.05 * beam.A * beam.material.design_fy / model->Safety_Factors.gamma_M0;
  // Guards against a section without area or strength, for which the threshold would be zero and
  // the two cases below would no longer lie on either side of it.
  ASSERT_GT(N5, 1000.0);
  r.M_d = 200 * KNM, r.V_d = 0.0;
  r.M_j_Rd = 250 * KNM, r.N_j_c_Rd = 2000 * KN;
  // An excess of 0.001 N still counts as being at the threshold, while the 1 N used further down
  // counts as above it.
  r.N_d = N5 + 0.001; // at the threshold: M_Ed = M_d - N_d·z_bu, no normal-force check
  double z_c = 0.0;
  Lever_Arm_Approximate = 0;
  Calc_Inner_Lever_Arm(&model->Geometry, 0, &r, nullptr, &z_c, nullptr, 0);
  // The lever arm must be clearly nonzero. With z_c = 0 the shifted moment would equal M_d, and
  // the expected ratio would be 0.8 with or without the shift.
  ASSERT_GT(z_c, 1.0);
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(R().U_MNV, (200 * KNM - r.N_d * z_c) / (250 * KNM), 1e-9);
  EXPECT_FALSE(Has("(Druckkraft)")) << Text();
  EXPECT_TRUE(Has("bzgl. des Druckpunkts") || Has("z╬\\bu╬r = ")) << Text();
  Restart();
  r.N_d = N5 + 1.0; // above: interaction with M_Ed = M_d
  // The maxima are cleared so that nothing from the first run can carry over into the second.
  r.U = 0.0, combination->U = 0.0;
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(R().U_MNV, r.N_d / (2000 * KN) + 0.8, 1e-9);
  EXPECT_TRUE(Has("(Druckkraft)")) << Text();
  EXPECT_TRUE(Has("Biege-/Drucktragfähigkeit")) << Text();
}

TEST_F(JointResistanceCheckTest, TriangularRibTakesItsShare) {
  model->Moments_At_Compression_Centre = 1;
  Side_Result &r = R();
  // The shear is negative on purpose, since the check works with its magnitude. Only the lower rib
  // share is deducted: 150 - 30 = 120 kN, and 120/200 = 0.6. Deducting the upper 20 kN as well
  // would give 0.5.
  r.M_d = 0.0, r.N_d = 0.0, r.V_d = -150 * KN;
  r.V_j_Rd = 200 * KN;
  r.Rib_Present_R = 1;
  r.Rib_Kind = 2;
  r.Components.Delta_V_Rd_Rib_Lower = 30 * KN;
  r.Components.Delta_V_Rd_Rib_Upper = 20 * KN; // only in a compression connection
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(R().U_v, 120.0 / 200.0, 1e-12);
  EXPECT_TRUE(Has("V╬\\Ed╬r = |V╬\\d╬r| - úV╬\\Rd╬r = 120.00 kN, úV╬\\Rd╬r = 30.00 kN: "
                  "Querkraftanteil der Dreieckrippe"))
      << Text();
  // the rib position marker 1 suppresses the share
  Restart();
  r.Rib_Kind = 1;
  // With no rib share the full 150 kN counts, so the expected ratio is 150/200 = 0.75.
  r.U_v = 0.0, r.U = 0.0, combination->U = 0.0;
  EXPECT_EQ(Check(0), 0);
  EXPECT_NEAR(R().U_v, 0.75, 1e-12);
  // shear not included: no bolt shear check
  Restart();
  model->Include_Shear = 0;
  // U_v still holds 0.75 from the run before. Unless it is reset, a check that skips shear and
  // leaves the field alone could not be told from one that computed it.
  r.U_v = 0.0, r.U = 0.0, combination->U = 0.0;
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(R().U_v, 0.0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(JointResistanceCheckTest, MissingBendingCapacityFailsTheSide) {
  Side_Result &r = R();
  model->Moments_At_Compression_Centre = 1;
  r.M_d = 120 * KNM;
  r.N_d = 0.0;
  r.V_d = 50 * KN;
  r.M_j_Rd = 0.0;
  r.V_j_Rd = 100 * KN;
  // Both maxima start above zero to show that the marker -1 replaces them. An ordinary maximum of
  // 0.7 and -1 would keep 0.7.
  combination->U = 0.7;
  r.U = 0.4;
  EXPECT_EQ(Check(1), 1);
  EXPECT_EQ(R().U_MNV, -1.0);
  EXPECT_EQ(R().U_v, 0.0); // the shear check is skipped
  EXPECT_EQ(R().U, -1.0);
  EXPECT_EQ(combination->U, -1.0);
  EXPECT_TRUE(Has("Tragfähigkeit nicht vorhanden (Biegung)")) << Text();
}

TEST_F(JointResistanceCheckTest, NothingToVerifyWritesNothing) {
  Side_Result &r = R();
  // The moment in Nmm and the shear in N are nonzero but small enough to count as absent, so not
  // even a heading is written at the most detailed level used here.
  r.M_d = 0.0005, r.N_d = 0.0, r.V_d = 0.005;
  r.M_j_Rd = 250 * KNM;
  EXPECT_EQ(Check(2), 0);
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(R().U_MNV, 0.0);
  EXPECT_EQ(combination->U, 0.0);
  // Without components nothing is checked at all.
  r.M_d = 100 * KNM;
  model->Calculation_Scope = SCOPE_NO_COMPONENTS;
  EXPECT_EQ(Check(2), 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(JointResistanceCheckTest, RatioJustAboveOneIsOkAndAtThousandthRed) {
  model->Moments_At_Compression_Centre = 1;
  Side_Result &r = R();
  r.N_d = 0.0, r.V_d = 0.0;
  r.M_j_Rd = 200 * KNM;
  const std::string ok = Verdict_Ok(), not_ok = Verdict_Not_Ok();
  struct Case {
    double M_kNm, U;
    std::string line;
  } cases[] = {
      {200.1, 1.0,
       std::string("M╬\\Ed╬r/M╬\\j,Rd╬r = 1.000  ") + Relation_Sign_LE(1.0f, 1.0f) + "  1  " + ok},
      {200.2, 1.001, "M╬\\Ed╬r/M╬\\j,Rd╬r = 1.001  >  1  " + not_ok},
  };
  for (const Case &c : cases) {
    Restart();
    r.M_d = c.M_kNm * KNM;
    r.U_MNV = 0.0;
    r.U = 0.0;
    combination->U = 0.0;
    // An exceeded resistance still returns 0. The nonzero return in the missing capacity test
    // marks a capacity that does not exist.
    EXPECT_EQ(Check(0), 0);
    EXPECT_NEAR(R().U_MNV, c.U, 1e-12);
    EXPECT_TRUE(Has(c.line)) << Text();
  }
}

TEST_F(JointResistanceCheckTest, PartialBendingReducesTheRowShear) {
  model->Moments_At_Compression_Centre = 1;
  const int n = model->Geometry.Side[0].Row_Count;
  // The test indexes row n - 2, so fewer than two rows would address memory before the arrays.
  ASSERT_GE(n, 2);
  Side_Result &r = R();
  r.M_d = 125 * KNM;
  r.N_d = 0.0;
  r.V_d = 200 * KN;
  r.M_j_Rd = 250 * KNM; // U_m = 0.5
  r.V_j_Rd = 300 * KN;  // U_v = 0.667 at full bending
  r.n_v = 2;
  r.Components.F_t_Rd_Bolt_Row = 352.8 * KN;
  for (int i = 0; i < RESULT_ROWS; i++) r.F_tr_Rd[i] = 0.0, r.F_vr_Rd_Copy[i] = 0.0;
  // The two arrays differ on purpose. The reduction has to start from the copy with 200 kN;
  // starting from 150 kN would give 127.2 kN instead of 169.6 kN in row n - 2.
  for (int i = 0; i < n; i++) r.F_vr_Rd_Copy[i] = 200 * KN, r.F_vr_Rd[i] = 150 * KN;
  // Only this row has a tension resistance, so only its shear is reduced, and row n - 1 keeps the
  // full 200 kN.
  r.F_tr_Rd[n - 2] = 150 * KN;
  EXPECT_EQ(Check(2), 0);
  // f_v = 1 - 0.5·150/(1.4·352.8) = 0.848; V_j,Rd = 0.848·200 + 200 kN
  const double f_v = 1.0 - 0.5 * 150.0 / (1.4 * 352.8);
  EXPECT_NEAR(f_v, 0.848, 0.0005);
  EXPECT_NEAR(R().F_vr_Rd[n - 2] / KN, f_v * 200.0, 1e-9);
  EXPECT_NEAR(R().F_vr_Rd[n - 1] / KN, 200.0, 1e-9);
  EXPECT_NEAR(R().F_vr_Rd[0] / KN, 200.0, 1e-9); // copied back for all rows
  EXPECT_NEAR(R().V_j_Rd / KN, 369.631, 0.001);
  EXPECT_NEAR(R().U_v, 200.0 / 369.631, 1e-5);
  // The first shear ratio of 0.667 is printed but must not enter the maximum. The final 0.541
  // does, and it exceeds the bending ratio of 0.5.
  EXPECT_NEAR(R().U, 0.5411, 1e-4); // U_v governs the side
  EXPECT_TRUE(Has("bei 100%-iger Ausnutzung der Biegetragfähigkeit\n")) << Text();
  EXPECT_TRUE(Has("V╬\\Ed╬r/V╬\\j,Rd╬r = 0.667")) << Text();
  EXPECT_TRUE(Has("bei nur 50.0%-iger Ausnutzung der Biegetragfähigkeit\n")) << Text();
  EXPECT_TRUE(Has("= 1 - 0.500")) << Text();
  EXPECT_TRUE(Has(") = 0.848\n")) << Text();
  EXPECT_TRUE(Has("V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 369.6 kN\n")) << Text();
  EXPECT_TRUE(Has("V╬\\Ed╬r/V╬\\j,Rd╬r = 0.541")) << Text();
}

TEST_F(JointResistanceCheckTest, FullBendingKeepsTheShearResistance) {
  model->Moments_At_Compression_Centre = 1;
  const int n = model->Geometry.Side[0].Row_Count;
  Side_Result &r = R();
  r.M_d = 237.5 * KNM; // U_m = 0.95
  r.N_d = 0.0;
  r.V_d = 150 * KN;
  r.M_j_Rd = 250 * KNM;
  r.V_j_Rd = 300 * KN;
  r.n_v = 2;
  r.Components.F_t_Rd_Bolt_Row = 352.8 * KN;
  // With these values the row reduction would give f_v = 1 - 0.95·150/(1.4·352.8) = 0.711 and
  // 2·142.3 = 284.6 kN for two rows. The unchanged 300 kN below shows that this step does not run
  // at a bending use of 0.95.
  for (int i = 0; i < n; i++) r.F_vr_Rd_Copy[i] = 200 * KN, r.F_tr_Rd[i] = 150 * KN;
  EXPECT_EQ(Check(1), 0);
  EXPECT_NEAR(R().U_v, 0.5, 1e-12);
  EXPECT_NEAR(R().V_j_Rd / KN, 300.0, 1e-9);
  EXPECT_NEAR(R().U, 0.95, 1e-12);
  EXPECT_TRUE(Has("V╬\\Ed╬r/V╬\\j,Rd╬r = 0.500")) << Text();
  EXPECT_FALSE(Has("bei nur")) << Text();
}

} // namespace
