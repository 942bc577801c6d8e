// Shear resistance per bolt row: the minimum of bolt shear and bearing, the
// reduction for the row's tension, the clearance condition of M12 bolts and
// V_j,Rd, on the end plate of endplate_153_01 (four rows of two M24) and on
// flange angles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>

#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/resistance_test_util.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double TOL = 1e-6;
// ΣF_t,Rd of a row of two bolts and 1.4 times it: the tension that leaves
// the row no shear.
const double SUM_F_T = 2 * 254e3;
// With f_vt = 1 - F_tr,Rd / (1.4·ΣF_t,Rd), this is 1.4·508 = 711.2 kN for two bolts and gives
// exactly f_vt = 0; half of it gives 0.5.
const double FULL_TENSION = 1.4 * SUM_F_T;

// Each test starts from four equal rows of min(270, 300) = 270 kN, changes single inputs and then
// calls Run. Row indices count from 0, while the printed "Reihe" numbers count from 1.
class RowShearTest : public ResistanceTest {
protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    // The macro is needed because a fatal failure inside the helper only leaves the helper; SetUp
    // would otherwise go on with a model that was not read.
    ASSERT_NO_FATAL_FAILURE(Read_Right_Side("endplate_153_01.INP"));
    ASSERT_EQ(Side().Connection_Kind, CONNECTION_END_PLATE);
    // The arrays below are filled for exactly four rows of two bolts, and the expected sums rest
    // on these counts.
    ASSERT_EQ(Side().Row_Count, 4);
    ASSERT_EQ(Side().Bolts_Per_Row, 2);
    // Two bolts of 135 kN in shear per row, bearing 300 kN per row.
    Side_Component_Results &c = result->Components;
    c.F_v_Rd_Bolt_Row = 2 * 135e3;
    c.F_t_Rd_Bolt_Row = SUM_F_T;
    for (int i = 0; i < 4; i++) {
      c.F_b_Rd_Row[i] = 300e3;
      result->Shear_Bolts_Row[i] = result->Tension_Bolts_Row[i] = 2;
    }
    // Equal to the row count, so every row takes part in shear.
    result->n_v = 4;
    // The rows get a resistance only if these components are marked as computed; with bit 10 alone
    // they all stay zero.
    result->Computed_Components = Component_Bits({10, 11, 12});
  }

  // Runs the step as the joint resistance does, with intermediate results.
  int Run(FILE *document, int detail, int interaction = 0) {
    Joint_Resistance_Run run = Right_Side_Run(model, result.get(), document, detail, 0.0);
    run.interaction = interaction;
    Calc_Row_Shear_Resistances(&run);
    // The status is 0 unless the clearance condition of M12 bolts fails, in which case it is 1.
    return run.status;
  }

  // The flange-angle side: the column-flange row 0 (shear 270 kN, bearing
  // 300 kN) and two beam-flange rows (shear 250 kN, bearing 240 kN).
  void Use_Flange_Angles() {
    // Row 0 then belongs to the column flange with min(270, 300) = 270 kN, governed by shear. The
    // beam-flange rows follow from index 1 with min(250, 240) = 240 kN each, governed by bearing.
    Side().Connection_Kind = CONNECTION_FLANGE_ANGLES;
    Side().Flange_Rows = 2;
    Side_Component_Results &c = result->Components;
    c.F_v_Rd_Bolt_Row_Beam = 250e3;
    c.F_b_Rd_Column = 300e3;
    c.F_b_Rd_Beam = 240e3;
    for (int i = 0; i < 3; i++) result->Tension_Bolts_Row[i] = 2;
  }
};

TEST_F(RowShearTest, TensionOfTheRowReducesItsShearByOneOver1_4) {
  // Row 1 fully in tension, row 2 free, row 3 half (bearing 200 governs),
  // row 4 beyond 1.4 ΣF_t,Rd.
  result->F_tr_Rd[0] = FULL_TENSION;
  result->F_tr_Rd[1] = 0.0;
  result->F_tr_Rd[2] = FULL_TENSION / 2;
  // Above 711.2 kN the formula turns negative, 1 - 800/711.2 = -0.12, so the expected zero proves
  // the lower bound of the factor.
  result->F_tr_Rd[3] = 800e3;
  result->Components.F_b_Rd_Row[2] = 200e3;
  EXPECT_EQ(Run(stream, 2), 0);
  // F_vr_Rd_Copy keeps the minimum of shear and bearing before the reduction, F_vr_Rd the value
  // after it. Row 3 goes from min(270, 200) = 200 kN to 0.5·200 = 100 kN.
  const double before[4] = {270e3, 270e3, 200e3, 270e3};
  const double after[4] = {0.0, 270e3, 100e3, 0.0};
  for (int i = 0; i < 4; i++) {
    EXPECT_NEAR(result->F_vr_Rd_Copy[i], before[i], TOL) << i;
    EXPECT_NEAR(result->F_vr_Rd[i], after[i], TOL) << i;
  }
  // Sum of the reduced rows: 0 + 270 + 100 + 0 kN.
  EXPECT_NEAR(result->V_j_Rd, 370e3, TOL);
  const std::string dot = Mult_Dot;
  EXPECT_TRUE(Has("Reihe 1: ╬tF╬\\vr,Rd╬r = f╬\\vt╬r " + dot +
                  " 270.0 kN = 0.0 kN╬tmit  f╬\\vt╬r = 1 - " + "F╬\\tr,Rd╬r / (1.4" + dot +
                  "▓F╬\\t,Rd╬r) = 0.000\n"))
      << Text();
  EXPECT_TRUE(Has("Reihe 2: ╬tF╬\\vr,Rd╬r = 270.0 kN,  keine Abminderung\n"));
  EXPECT_TRUE(Has("f╬\\vt╬r " + dot + " 200.0 kN = 100.0 kN╬tmit  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / " +
                  "(1.4" + dot + "▓F╬\\t,Rd╬r) = 0.500\n"));
  EXPECT_TRUE(Has("╬HAbminderungen aufgrund der Zugkraft╬r (bei voller Ausnutzung der "
                  "Biegetragfähigkeit)\n"));
  EXPECT_TRUE(Has("V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 370.0 kN\n"));
  Expect_Golden(Bytes(), "anschluss/row_shear_tension_detail2.txt");
}

TEST_F(RowShearTest, TensionConnectionTakesTheTensionCopyOfTheRows) {
  result->Flange_Load_Case = LOAD_CASE_TENSION;
  // Zero here would leave the row its full 270 kN, so the expected 135 kN can only come from
  // F_tr_Rd_Tension.
  result->F_tr_Rd[0] = 0.0;
  result->F_tr_Rd_Tension[0] = FULL_TENSION / 2;
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_NEAR(result->F_vr_Rd[0], 135e3, TOL);
  EXPECT_NEAR(result->V_j_Rd, 135e3 + 3 * 270e3, TOL);
}

TEST_F(RowShearTest, SimplifiedShearLeavesEveryRow0_2857OfItsValue) {
  model->Geometry.Simplified_Shear = 1;
  // The side's two bolts count even in a row without shear bolts; no row
  // is in tension.
  result->Shear_Bolts_Row[1] = 0;
  EXPECT_EQ(Run(stream, 2), 0);
  // 1 - 1/1.4 = 2/7, so each row keeps 270·2/7 = 77.14 kN whatever its tension.
  for (int i = 0; i < 4; i++) EXPECT_NEAR(result->F_vr_Rd[i], 270e3 * 2 / 7, TOL) << i;
  EXPECT_NEAR(result->V_j_Rd, 4 * 270e3 * 2 / 7, TOL);
  EXPECT_TRUE(Has("╬HAbminderungen aufgrund der Zugkraft╬r (vereinfacht)\n"));
  EXPECT_TRUE(
      Has(std::string("Reihe 3: ╬tF╬\\vr,Rd╬r = (1-1/1.4)") + Mult_Dot + "270.0 kN = 77.1 kN\n"));
}

TEST_F(RowShearTest, OnlyTheLastNvRowsCarryShear) {
  Side().Row_Count = 6;
  // The shear rows start at index Row_Count - n_v = 6 - 2 = 4. SetUp filled only indices 0 to 3,
  // so rows 4 and 5 need their own bearing and bolt count.
  result->n_v = 2;
  for (int i = 4; i < 6; i++) {
    result->Components.F_b_Rd_Row[i] = 300e3;
    result->Shear_Bolts_Row[i] = 2;
  }
  EXPECT_EQ(Run(stream, 1), 0);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(result->F_vr_Rd[i], 0.0) << i;
    EXPECT_EQ(result->F_vr_Rd_Copy[i], 0.0) << i;
  }
  EXPECT_NEAR(result->F_vr_Rd[4], 270e3, TOL);
  EXPECT_NEAR(result->F_vr_Rd[5], 270e3, TOL);
  EXPECT_NEAR(result->V_j_Rd, 540e3, TOL);
  EXPECT_FALSE(Has("Reihe 1:"));
  EXPECT_FALSE(Has("Reihe 4:"));
  EXPECT_TRUE(Has("Reihe 5: ╬tF╬\\vr,Rd╬r = 270.0 kN\n"));
  EXPECT_TRUE(Has("╬HTragfähigkeit je Schraubenreihe╬r (Abscheren/Lochleibung)\n"));
  EXPECT_TRUE(Has("╬t▓F╬\\vr,Rd╬r = 540.0 kN\n"));
}

TEST_F(RowShearTest, RowOfOneBoltTakesItsShareAndPrintsItsTensionSum) {
  result->Shear_Bolts_Row[3] = result->Tension_Bolts_Row[3] = 1;
  // Both shear and tension scale with the one bolt: 270/2 = 135 kN, and f_vt = 1 - 177.8/(1.4·254)
  // = 0.5. With the two-bolt sum of 508 kN the factor would wrongly be 0.75.
  result->F_tr_Rd[3] = 0.7 * SUM_F_T / 2; // f_vt = 1 - 0.7/1.4
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(result->F_vr_Rd_Copy[3], 135e3, TOL);
  EXPECT_NEAR(result->F_vr_Rd[3], 67.5e3, TOL);
  EXPECT_TRUE(Has(") = 0.500,  ▓F╬\\t,Rd╬r = 254.0 kN\n")) << Text();
}

TEST_F(RowShearTest, NoBoltCountPerRowLeavesBearingAloneAndNoRatio) {
  // Without a count per row no bolt share can be formed, so neither the shear limit nor the
  // tension reduction applies, and the full tension in row 1 has no effect.
  Side().Bolts_Per_Row = 0;
  result->F_tr_Rd[0] = FULL_TENSION;
  EXPECT_EQ(Run(stream, 2), 0);
  for (int i = 0; i < 4; i++) EXPECT_NEAR(result->F_vr_Rd[i], 300e3, TOL) << i;
  EXPECT_NEAR(result->V_j_Rd, 1200e3, TOL);
}

TEST_F(RowShearTest, MissingComponentsLeaveTheRowsWithoutShear) {
  result->Computed_Components = Component_Bits({10});
  EXPECT_EQ(Run(nullptr, 0), 0);
  for (int i = 0; i < RESULT_ROWS; i++) EXPECT_EQ(result->F_vr_Rd[i], 0.0) << i;
  EXPECT_EQ(result->V_j_Rd, 0.0);
}

TEST_F(RowShearTest, FlangeAnglesReduceOnlyTheColumnFlangeRow) {
  Use_Flange_Angles();
  result->F_tr_Rd[0] = FULL_TENSION / 2;
  result->F_tr_Rd[1] = FULL_TENSION; // would leave a beam row nothing
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(result->F_vr_Rd_Copy[0], 270e3, TOL);
  EXPECT_NEAR(result->F_vr_Rd[0], 135e3, TOL);
  EXPECT_NEAR(result->F_vr_Rd[1], 240e3, TOL);
  EXPECT_NEAR(result->F_vr_Rd[2], 240e3, TOL);
  // V_j,Rd holds the column-flange row alone; the two beam-flange rows add up separately in
  // V_j,b,Rd as 2·240 kN.
  EXPECT_NEAR(result->V_j_Rd, 135e3, TOL);
  EXPECT_NEAR(result->V_j_b_Rd, 480e3, TOL);
  EXPECT_TRUE(Has("╬HTragfähigkeit je Schraubenreihe╬r (endgültig)\n"));
  EXPECT_TRUE(Has("Stützenflansch╬tV╬\\j,Rd╬r = F╬\\v1,Rd╬r = 135.0 kN\n"));
  EXPECT_TRUE(Has("Trägerflansch╬tV╬\\j,b,Rd╬r = ▓F╬\\vr,Rd╬r = 480.0 kN  (Reihe 2 bis 3)\n"));
  EXPECT_FALSE(Has("Reihe 2: ╬tF╬\\vr,Rd╬r = f"));
}

TEST_F(RowShearTest, FlangeAnglesInTensionTakeTheTopAngle) {
  Use_Flange_Angles();
  Side().Flange_Rows = 1;
  result->Flange_Load_Case = LOAD_CASE_TENSION;
  result->F_tr_Rd_Tension[0] = FULL_TENSION; // top angle
  // If the bottom angle were used, row 0 would keep 270 kN instead of dropping to zero.
  result->F_tr_Rd_Tension[1] = 0.0;          // bottom angle
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(result->F_vr_Rd[0], 0.0, TOL);
  EXPECT_NEAR(result->V_j_b_Rd, 240e3, TOL);
  EXPECT_TRUE(Has("(Reihe 2)\n"));
}

// M12 bolts with 2 mm clearance: F_v,Rd/0.85 of the row (80 kN for two
// bolts: 94.1176 kN) against the row's bearing.
struct Clearance_Case {
  const char *what;
  int clearance_2mm;
  double F_b_Rd;
  int status;
  // Null means that no clearance check may appear in the output.
  const char *verdict;
};

// Names the case in the test list.
void PrintTo(const Clearance_Case &c, std::ostream *os) {
  *os << c.what;
}

// The first two cases enclose the tolerance: 1 N short fails, 0.0005 N short passes. The 90 kN of
// the last case lie below 94.12 kN and would fail if the check ran without the enlarged clearance.
const Clearance_Case Clearance_Cases[] = {
    {"bearing 1 N short", 1, 80e3 / 0.85 - 1.0, 1, "nicht ok !!"},
    {"bearing within 0.001 N", 1, 80e3 / 0.85 - 0.0005, 0, "╬Hok"},
    {"normal clearance", 0, 90e3, 0, nullptr},
};

class RowShearClearanceTest : public RowShearTest,
                              public ::testing::WithParamInterface<Clearance_Case> {};

TEST_P(RowShearClearanceTest, M12With2mmClearanceNeedsBearingAboveShearOver0_85) {
  const Clearance_Case &k = GetParam();
  Set_Bolt(&Side().Bolt, 4); // M12
  Side().Bolt.Clearance_2mm = k.clearance_2mm;
  result->Components.F_v_Rd_Bolt_Row = 80e3;
  // Rows 1 to 3 keep 300 kN bearing and pass, so row 4 alone decides the status.
  result->Components.F_b_Rd_Row[3] = k.F_b_Rd;
  EXPECT_EQ(Run(stream, 2), k.status);
  // The row values stay those of the minimum.
  EXPECT_NEAR(result->F_vr_Rd[3], 80e3, TOL);
  EXPECT_NEAR(result->V_j_Rd, 320e3, TOL);
  if (k.verdict) {
    EXPECT_TRUE(Has("╬HM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n"));
    const std::string text = Text();
    const size_t row = text.find("Reihe 4: ╬tF'╬\\vr,Rd╬r = 94.12 kN ");
    ASSERT_NE(row, std::string::npos) << text;
    // The search starts at row 4, so the verdict of an earlier row cannot satisfy it.
    EXPECT_NE(text.find(k.verdict, row), std::string::npos) << text;
  } else {
    EXPECT_FALSE(Has("M12-Schraube"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowShearClearanceTest, ::testing::ValuesIn(Clearance_Cases));

TEST_F(RowShearTest, InteractionKeepsTheDistributedForcesAndFormsNoVjRd) {
  // With interaction set, F_vr_Rd is an input holding the forces already distributed to the rows,
  // and the step must not overwrite it.
  for (int i = 0; i < 4; i++) result->F_vr_Rd[i] = 0.0;
  result->F_vr_Rd[2] = 50e3;
  result->F_vr_Rd[3] = 60e3;
  // A value other than zero shows that the step itself clears V_j,Rd.
  result->V_j_Rd = 1.0;
  EXPECT_EQ(Run(stream, 2, 1), 0);
  EXPECT_NEAR(result->F_vr_Rd[2], 50e3, TOL);
  EXPECT_NEAR(result->F_vr_Rd[3], 60e3, TOL);
  EXPECT_EQ(result->V_j_Rd, 0.0);
  EXPECT_TRUE(Has("╬HScherkraft je Schraubenreihe╬r (MNV-Interaktion)\n"));
  EXPECT_TRUE(Has("resultierende Scherkraft ╬tF╬\\v,Rd╬r = ▓F╬\\vr,Rd╬r = 110.0 kN\n"));
  EXPECT_FALSE(Has("Abscher-/Lochleibungstragfähigkeit"));
}

TEST_F(RowShearTest, SilentAndDocumentedRunsLeaveTheSameResult) {
  // Tension reduction and a failing clearance check are both active, so the comparison covers
  // these branches too. Row 4 needs 270/0.85 = 317.6 kN but has 90 kN bearing, hence status 1.
  result->F_tr_Rd[0] = FULL_TENSION / 2;
  Set_Bolt(&Side().Bolt, 4);
  Side().Bolt.Clearance_2mm = 1;
  result->Components.F_b_Rd_Row[3] = 90e3;
  const int silent = Expect_Same_Result_With_And_Without_Document(
      [this](FILE *document, int detail) { return Run(document, detail); });
  EXPECT_EQ(silent, 1);
}

} // namespace
