// Joint N-M-V interaction: load factors and forces against hand-solved LPs.
#include "orvantextr/jointNMV.h"

#include <gtest/gtest.h>
#include <lp_lib.h>
#include <myblas.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace {

const double Eps = 1e-7;

// Owns one model and one result block, built with the same counts because Solve_JointNMV refuses a
// pair whose counts differ. The destructor frees both, so keep a Joint as a local and do not copy
// it.
struct Joint {
  JointNMV_Model *model;
  JointNMV_Result *result;
  Joint(int nT, int nC, int nGT = 0, int nGC = 0)
      : model(New_JointNMV_Model(nT, nC, nGT, nGC)), result(New_JointNMV_Result(nT, nC, nGT, nGC)) {
  }
  ~Joint() {
    Free_JointNMV_Model(model);
    Free_JointNMV_Result(result);
  }
  // Leaves the weight w at the 100000 that New_JointNMV_Model sets; a test of weights writes it
  // separately. Omitting V_Rd or flags sets them to zero, not to their former values.
  void Tension(int i, double F_Rd, double z, double V_Rd = 0.0, int flags = 0) {
    model->tension[i].F_Rd = F_Rd;
    model->tension[i].z = z;
    model->tension[i].V_Rd = V_Rd;
    model->tension[i].flags = flags;
  }
  void Compression(int j, double F_Rd, double z) {
    model->compression[j].F_Rd = F_Rd;
    model->compression[j].z = z;
  }
  // Returns 1 also when there was nothing to solve, with lambda 0 and status 0; a 0 comes with a
  // reason in result->status.
  int Solve() { return Solve_JointNMV(model, result); }
};

TEST(JointNMV, ModelAndResultBlocks) {
  Joint joint(3, 2, 1, 1);
  ASSERT_NE(joint.model, nullptr);
  ASSERT_NE(joint.result, nullptr);
  // The weight of tension in the interaction row: T/F_Rd times 1/1.4 plus V/V_Rd may reach 1, so a
  // fully used row keeps 1 - 1/1.4, about 29 %, of its shear capacity.
  EXPECT_DOUBLE_EQ(joint.model->kT, 1.0 / 1.4);
  EXPECT_DOUBLE_EQ(joint.model->kV, 1.0);
  EXPECT_DOUBLE_EQ(joint.model->tol, 1e-6);
  EXPECT_EQ(joint.model->axisDirection, 1);
  EXPECT_DOUBLE_EQ(joint.model->tension[2].w, 100000.0);
  EXPECT_DOUBLE_EQ(joint.model->compression[1].w, 100000.0);
  EXPECT_EQ(joint.result->activeShear, 3);
  EXPECT_EQ(joint.result->activeInteraction, 3);
  EXPECT_EQ(joint.result->axisDirection, 1);
  // Arrays of both blocks follow each other without overlap.
  EXPECT_EQ(joint.model->compression, joint.model->tension + 3);
  // The state integers begin right behind the last double array; the bit comparison of repeated
  // solves reads each stretch as one run of bytes and depends on the arrays being contiguous.
  EXPECT_EQ(joint.result->interactionUtil + 3,
            reinterpret_cast<double *>(joint.result->tensionState));
  joint.model->dN = 5.0;
  joint.model->V0 = 2.0;
  EXPECT_EQ(Clear_JointNMV_Forces(joint.model), joint.model);
  EXPECT_EQ(joint.model->dN, 0.0);
  EXPECT_EQ(joint.model->V0, 0.0);
  JointNMV_Model *negative = New_JointNMV_Model(-2, -1, -1, -1);
  ASSERT_NE(negative, nullptr);
  EXPECT_EQ(negative->nT, 0);
  Free_JointNMV_Model(negative);
}

TEST(JointNMV, BadArgumentsAndNothingToSolve) {
  Joint empty(0, 0);
  // A moment without any row or flange counts as solved, so U = 0 does not by itself mean an
  // unloaded joint.
  empty.model->dM = 10.0;
  EXPECT_EQ(empty.Solve(), 1);
  EXPECT_EQ(empty.result->status, 0);
  EXPECT_EQ(empty.result->lambda, 0.0);
  EXPECT_EQ(empty.result->U, 0.0);

  Joint joint(1, 1);
  EXPECT_EQ(Solve_JointNMV(joint.model, nullptr), 0);
  EXPECT_EQ(Solve_JointNMV(nullptr, joint.result), 0);
  EXPECT_EQ(joint.result->status, JOINTNMV_BADARGS);
  EXPECT_EQ(Solve_JointNMV(empty.model, joint.result), 0);
  EXPECT_EQ(joint.result->status, JOINTNMV_BADARGS);

  // All three variable forces within tol: nothing to solve.
  joint.Tension(0, 100.0, 0.3, 50.0);
  joint.Compression(0, 1000.0, 0.0);
  joint.model->dM = 1e-7;
  EXPECT_EQ(joint.Solve(), 1);
  EXPECT_EQ(joint.result->status, 0);
  EXPECT_EQ(joint.result->flags & 0x40001300, 0x40001300);
  EXPECT_EQ(joint.result->lambda, 0.0);
  EXPECT_EQ(joint.result->tensionForce[0], 0.0);
}

TEST(JointNMV, MomentOnOneBoltRowAndFlange) {
  Joint joint(1, 1);
  joint.Tension(0, 100.0, 0.3);
  joint.Compression(0, 1000.0, 0.0);
  joint.model->dM = 10.0;
  ASSERT_EQ(joint.Solve(), 1);
  const JointNMV_Result *r = joint.result;
  EXPECT_EQ(r->status, 0);
  EXPECT_NE(r->flags & JOINTNMV_HELD_N, 0);
  EXPECT_NE(r->flags & JOINTNMV_NO_SHEAR, 0);
  // The row limits the joint: 100 * 0.3 = 30 against dM = 10 gives 3, and U is its reciprocal.
  // With N held at 0 the flange balances the row with 100 of its 1000, hence its utilisation of
  // 0.1.
  EXPECT_NEAR(r->lambda, 3.0, Eps);
  EXPECT_NEAR(r->U, 1.0 / 3.0, Eps);
  EXPECT_NEAR(r->tensionForce[0], 100.0, Eps);
  EXPECT_NEAR(r->compressionForce[0], 100.0, Eps);
  EXPECT_NEAR(r->tensionUtil[0], 1.0, Eps);
  EXPECT_NEAR(r->compressionUtil[0], 0.1, Eps);
  EXPECT_NEAR(r->zT, 0.3, Eps);
  EXPECT_NEAR(r->zC, 0.0, Eps);
  EXPECT_NEAR(r->leverArm, 0.3, Eps);
  EXPECT_NEAR(r->M, 30.0, Eps);
  EXPECT_NEAR(r->residualN, 0.0, Eps);
  EXPECT_NEAR(r->residualM, 0.0, Eps);
  EXPECT_NEAR(r->residualV, 0.0, Eps);
}

TEST(JointNMV, ConstantMomentOnTheLoadPath) {
  // M0 = 6 already acts: the variable part adds up to 24 on the row's 30.
  Joint joint(1, 1);
  joint.Tension(0, 100.0, 0.3);
  joint.Compression(0, 1000.0, 0.0);
  joint.model->dM = 10.0;
  joint.model->M0 = 6.0;
  ASSERT_EQ(joint.Solve(), 1);
  // (30 - 6) / 10 = 2.4, since only dM is scaled. M reports the total, 6 + 2.4 * 10 = 30, the same
  // as without M0.
  EXPECT_NEAR(joint.result->lambda, 2.4, Eps);
  EXPECT_NEAR(joint.result->M, 30.0, Eps);
  EXPECT_NEAR(joint.result->residualM, 0.0, Eps);
}

TEST(JointNMV, ZeroLoadFactorGivesHugeUtilisation) {
  Joint joint(1, 1);
  // Row and flange share the height 0, so their opposite forces have no lever arm and build no
  // moment. U then takes the fixed value 1e10 instead of 1/0.
  joint.Tension(0, 100.0, 0.0);
  joint.Compression(0, 100.0, 0.0);
  joint.model->dM = 10.0;
  ASSERT_EQ(joint.Solve(), 1);
  EXPECT_EQ(joint.result->lambda, 0.0);
  EXPECT_EQ(joint.result->U, 1e10);
}

TEST(JointNMV, ShearOnly) {
  // The third row is left out; the second one keeps its shear capacity for the
  // load factor but not for the joint's shear resistances.
  struct Case {
    double dV;
    // The load factor stays positive for either direction of dV; the sign shows up in the row
    // forces and in V.
    double shearSign;
  } cases[] = {{20.0, 1.0}, {-20.0, -1.0}};
  for (const Case &c : cases) {
    Joint joint(3, 1);
    joint.Tension(0, 100.0, 0.3, 50.0);
    joint.Tension(1, 100.0, 0.2, 30.0, JOINTNMV_SHEAR_GOES);
    joint.Tension(2, 100.0, 0.1, 100.0, JOINTNMV_OUT);
    joint.Compression(0, 1000.0, 0.0);
    joint.model->dV = c.dV;
    ASSERT_EQ(joint.Solve(), 1) << c.dV;
    const JointNMV_Result *r = joint.result;
    EXPECT_NE(r->flags & JOINTNMV_NO_NM, 0);
    EXPECT_EQ(r->flags & JOINTNMV_NO_SHEAR, 0);
    EXPECT_EQ(r->activeShear, 2);
    // Rows 0 and 1 reach 50 + 30 = 80 against 20. The row marked JOINTNMV_OUT would have added 100
    // and given 9.
    EXPECT_NEAR(r->lambda, 80.0 / 20.0, Eps);
    EXPECT_NEAR(r->shearForce[0], 50.0 * c.shearSign, Eps);
    EXPECT_NEAR(r->shearForce[1], 30.0 * c.shearSign, Eps);
    EXPECT_EQ(r->shearForce[2], 0.0);
    EXPECT_NEAR(r->shearUtil[0], 1.0, Eps);
    EXPECT_NEAR(r->V, 80.0 * c.shearSign, Eps);
    EXPECT_NEAR(r->residualV, 0.0, Eps);
    EXPECT_DOUBLE_EQ(r->VI, 50.0);
    EXPECT_DOUBLE_EQ(r->VII, 50.0);
    EXPECT_DOUBLE_EQ(r->VIII, 50.0);
    EXPECT_EQ(r->N, 0.0);
    EXPECT_EQ(r->M, 0.0);
    EXPECT_EQ(r->tensionForce[0], 0.0);
  }
}

TEST(JointNMV, MomentAndShearWithInteraction) {
  // N held; M-V direction row gives V = 0.3 T; the interaction row
  // T/(1.4*100) + V/50 <= 1 is binding.
  Joint joint(1, 1);
  joint.Tension(0, 100.0, 0.3, 50.0);
  joint.Compression(0, 1000.0, 0.0);
  joint.model->dM = 10.0;
  joint.model->dV = 10.0;
  ASSERT_EQ(joint.Solve(), 1);
  const JointNMV_Result *r = joint.result;
  // Putting V = 0.3 T into the binding row gives T (1/140 + 0.3/50) = 1, so T is about 76.09, V
  // about 22.83 and the load factor about 2.283.
  const double T = 1.0 / (1.0 / 140.0 + 0.3 / 50.0);
  const double lambda = 0.3 * T / 10.0;
  const double u = T / 100.0;
  EXPECT_EQ(r->flags & JOINTNMV_NO_INTERACTION, 0);
  EXPECT_NEAR(r->tensionForce[0], T, 1e-6);
  EXPECT_NEAR(r->compressionForce[0], T, 1e-6);
  EXPECT_NEAR(r->shearForce[0], 0.3 * T, 1e-6);
  EXPECT_NEAR(r->lambda, lambda, 1e-8);
  EXPECT_NEAR(r->interactionUtil[0], 1.0, 1e-8);
  // The three resistances differ in the tension utilisation they deduct: u = 0.761 at the limit
  // state, u divided by the load factor (0.333), and 1. They come to about 22.83, 38.10 and 14.29;
  // the first equals V because the interaction row is binding.
  EXPECT_NEAR(r->VI, (1.0 - u / 1.4) * 50.0, 1e-6);
  EXPECT_NEAR(r->VII, (1.0 - u / 1.4 / lambda) * 50.0, 1e-6);
  EXPECT_NEAR(r->VIII, (1.0 - 1.0 / 1.4) * 50.0, 1e-9);
  EXPECT_NEAR(r->residualM, 0.0, 1e-6);
  EXPECT_NEAR(r->residualV, 0.0, 1e-6);
}

TEST(JointNMV, RepeatedSolvesAreBitEqualAndLeaveLpSolveOnItsOwnBlas) {
  // The program of MomentAndShearWithInteraction solved three times: each
  // solve starts from a fresh program and lp_solve's own BLAS routines, so
  // the bits repeat, and no external BLAS handle stays behind.
  Joint joint(1, 1);
  joint.Tension(0, 100.0, 0.3, 50.0);
  joint.Compression(0, 1000.0, 0.0);
  joint.model->dM = 10.0;
  joint.model->dV = 10.0;
  const JointNMV_Result *r = joint.result;
  // Five double arrays per tension row and two per compression item, read from tensionForce
  // onwards. The counts fit one row, one flange and no groups; an array added to the result block
  // must be counted here to be compared.
  const size_t arrays = sizeof(double) * (5 * 1 + 2 * 1);
  const size_t states = sizeof(int32_t) * (3 * 1 + 1);
  const size_t values =
      offsetof(JointNMV_Result, lambda) + sizeof r->lambda - offsetof(JointNMV_Result, N);
  std::string first;
  for (int round = 0; round < 3; round++) {
    ASSERT_EQ(joint.Solve(), 1) << round;
    EXPECT_TRUE(is_nativeBLAS()) << round;
    std::string bytes(reinterpret_cast<const char *>(r->tensionForce), arrays);
    bytes.append(reinterpret_cast<const char *>(r->tensionState), states);
    bytes.append(reinterpret_cast<const char *>(&r->N), values);
    if (round == 0)
      first = bytes;
    else
      EXPECT_EQ(bytes, first) << round;
  }
  // Equal bits alone would also accept the same wrong answer three times, so the last round is
  // checked against the hand solution too.
  const double T = 1.0 / (1.0 / 140.0 + 0.3 / 50.0);
  EXPECT_NEAR(r->tensionForce[0], T, 1e-6);
  EXPECT_NEAR(r->shearForce[0], 0.3 * T, 1e-6);
  EXPECT_NEAR(r->lambda, 0.3 * T / 10.0, 1e-8);
}

TEST(JointNMV, Groups) {
  // Rows at 0.3 and 0.2 over a flange at 0, moment only.
  {
    // A group without resistance removes its rows: only the row at 0.2 carries.
    Joint joint(2, 1, 1, 0);
    joint.Tension(0, 100.0, 0.3);
    joint.Tension(1, 100.0, 0.2);
    joint.Compression(0, 1000.0, 0.0);
    // The resistance is followed by the first and last row of the group, both inclusive: this one
    // covers row 0 only, the group of 150 below covers rows 0 to 2.
    joint.model->tensionGroups[0] = {0.0, 0, 0, 0};
    joint.model->dM = 10.0;
    ASSERT_EQ(joint.Solve(), 1);
    EXPECT_EQ(joint.result->tensionState[0] & JOINTNMV_OUT, JOINTNMV_OUT);
    EXPECT_EQ(joint.result->tensionGroupState[0], JOINTNMV_OUT);
    EXPECT_EQ(joint.result->activeTensionGroups, 0);
    EXPECT_EQ(joint.result->tensionForce[0], 0.0);
    EXPECT_NEAR(joint.result->lambda, 2.0, Eps);
  }
  {
    // A group over an out row and two active rows limits their sum to 150.
    Joint joint(3, 1, 1, 0);
    joint.Tension(0, 100.0, 0.4, 0.0, JOINTNMV_OUT);
    joint.Tension(1, 100.0, 0.3);
    joint.Tension(2, 100.0, 0.2);
    joint.Compression(0, 1000.0, 0.0);
    joint.model->tensionGroups[0] = {150.0, 0, 2, 0};
    joint.model->dM = 10.0;
    ASSERT_EQ(joint.Solve(), 1);
    const JointNMV_Result *r = joint.result;
    EXPECT_EQ(r->activeTension, 2);
    EXPECT_EQ(r->activeTensionGroups, 1);
    // The maximum moment fills the row with the longer arm first: 100 at 0.3, then the remaining
    // 50 at 0.2, which gives 30 + 10 = 40. Results keep the model's row index, so the out row at
    // index 0 does not shift the others.
    EXPECT_NEAR(r->tensionForce[1], 100.0, Eps);
    EXPECT_NEAR(r->tensionForce[2], 50.0, Eps);
    EXPECT_NEAR(r->compressionForce[0], 150.0, Eps);
    EXPECT_NEAR(r->lambda, 4.0, Eps);
    EXPECT_NEAR(r->tensionGroupUtil[0], 1.0, Eps);
    EXPECT_NEAR(r->zT, 40.0 / 150.0, Eps);
    EXPECT_NEAR(r->leverArm, 40.0 / 150.0, Eps);
  }
}

TEST(JointNMV, ReferenceRowRule) {
  // Rows at 0.4 (reference), 0.3, 0.2 and -0.1 beyond zc = 0; one model solved
  // with and without the rule.
  Joint joint(4, 1);
  joint.Tension(0, 100.0, 0.4);
  joint.Tension(1, 100.0, 0.3);
  joint.Tension(2, 100.0, 0.2);
  joint.Tension(3, 100.0, -0.1);
  joint.Compression(0, 1000.0, 0.0);
  joint.model->dM = 10.0;

  ASSERT_EQ(joint.Solve(), 1);
  EXPECT_EQ(joint.result->flags & JOINTNMV_REFERENCE_ROW, 0);
  // (40 + 30 + 20) / 10 = 9. The row at -0.1 is allowed but carries nothing, since its pull would
  // reduce the moment.
  EXPECT_NEAR(joint.result->lambda, 9.0, Eps);

  joint.model->flags = JOINTNMV_REFERENCE_ROW;
  ASSERT_EQ(joint.Solve(), 1);
  const JointNMV_Result *r = joint.result;
  EXPECT_NE(r->flags & JOINTNMV_REFERENCE_ROW, 0);
  EXPECT_EQ(r->tensionState[3] & JOINTNMV_OUT, JOINTNMV_OUT);
  EXPECT_EQ(r->activeTension, 3);
  // F(0.3)*0.4 <= F(0.4)*0.3 and F(0.2)*0.4 <= F(0.4)*0.2.
  EXPECT_NEAR(r->tensionForce[0], 100.0, Eps);
  EXPECT_NEAR(r->tensionForce[1], 75.0, Eps);
  EXPECT_NEAR(r->tensionForce[2], 50.0, Eps);
  EXPECT_NEAR(r->lambda, 7.25, Eps);
  EXPECT_NEAR(r->residualM, 0.0, Eps);

  // Weighted: a doubled weight on the row at 0.3 lets it reach its resistance.
  joint.model->flags = JOINTNMV_REFERENCE_ROW | JOINTNMV_REFERENCE_WEIGHTED;
  // Twice the reference row's 100000 raises the limit of this row from 75 to 150, so its
  // resistance of 100 governs: 40 + 30 + 10 = 80.
  joint.model->tension[1].w = 200000.0;
  ASSERT_EQ(joint.Solve(), 1);
  EXPECT_NEAR(joint.result->tensionForce[1], 100.0, Eps);
  EXPECT_NEAR(joint.result->tensionForce[2], 50.0, Eps);
  EXPECT_NEAR(joint.result->lambda, 8.0, Eps);

  // With the reference row itself out, the rule does not apply.
  joint.model->tension[0].flags = JOINTNMV_OUT;
  ASSERT_EQ(joint.Solve(), 1);
  // The model still asks for the rule; the result flags tell whether it was applied. The two
  // remaining rows give 30 + 20 = 50.
  EXPECT_EQ(joint.result->flags & (JOINTNMV_REFERENCE_ROW | JOINTNMV_REFERENCE_WEIGHTED), 0);
  EXPECT_NEAR(joint.result->lambda, 5.0, Eps);
}

TEST(JointNMV, SolveReturnCodes) {
  // Only OPTIMAL maps to 0. SUBOPTIMAL shares status 3 with the aborted and timed-out solves, and
  // both numerical failures share 4.
  struct Case {
    int solveReturn;
    int32_t status;
  } cases[] = {{OPTIMAL, 0},   {SUBOPTIMAL, 3}, {NOMEMORY, 1},   {INFEASIBLE, 5},
               {UNBOUNDED, 6}, {DEGENERATE, 7}, {NUMFAILURE, 4}, {ACCURACYERROR, 4},
               {USERABORT, 3}, {TIMEOUT, 3},    {PRESOLVED, 3},  {NOFEASFOUND, 3}};
  for (const Case &c : cases)
    EXPECT_EQ(JointNMV_Solve_Status(c.solveReturn), c.status) << c.solveReturn;
}

TEST(JointNMV, InfeasibleHeldForceFails) {
  // N held at N0 = 500 cannot be reached by one row of 100 without compression.
  Joint joint(1, 0);
  joint.Tension(0, 100.0, 0.3);
  joint.model->dM = 10.0;
  joint.model->N0 = 500.0;
  EXPECT_EQ(joint.Solve(), 0);
  EXPECT_EQ(joint.result->status, JOINTNMV_INFEASIBLE);
  // A failed solve leaves the forces at zero, while the flags still tell how the problem was set
  // up.
  EXPECT_EQ(joint.result->tensionForce[0], 0.0);
  EXPECT_NE(joint.result->flags & JOINTNMV_HELD_N, 0);
}

TEST(JointNMV, ElasticNeutralAxis) {
  double h = -1.0;
  // Starting at -1 shows that a failed call overwrites all three outputs with 0 rather than
  // leaving them.
  int32_t dir = -1, state = -1;
  EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(nullptr, 1e-6, &h, &dir, &state), 0);
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(dir, 0);
  EXPECT_EQ(state, 0);

  // Row at 0.3 over a flange at 0 under a pure moment: the axis lies midway.
  Joint joint(1, 1);
  joint.Tension(0, 100.0, 0.3);
  joint.Compression(0, 1000.0, 0.0);
  joint.model->dM = 10.0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(joint.model, 1e-6, &h, &dir, &state), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_NEAR(h, 0.15, 1e-9);
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(joint.model, 1e-6, nullptr, nullptr, nullptr), 1);

  // Elastic mode with the computed axis: both items lie on their sides.
  joint.model->flags = JOINTNMV_ELASTIC | JOINTNMV_ELASTIC_AXIS;
  ASSERT_EQ(joint.Solve(), 1);
  EXPECT_NEAR(joint.result->axisPosition, 0.15, 1e-9);
  EXPECT_EQ(joint.result->axisDirection, 1);
  EXPECT_NEAR(joint.result->lambda, 3.0, Eps);

  // A prescribed axis above the row leaves it out; the flange alone carries nothing.
  joint.model->flags = JOINTNMV_ELASTIC;
  // Without JOINTNMV_ELASTIC_AXIS the position is taken from the model. The row at 0.3 lies below
  // 0.35 and drops out; with N held at 0 the flange has nothing to balance, yet the solve
  // succeeds.
  joint.model->axisPosition = 0.35;
  ASSERT_EQ(joint.Solve(), 1);
  EXPECT_EQ(joint.result->tensionState[0] & JOINTNMV_OUT, JOINTNMV_OUT);
  EXPECT_NEAR(joint.result->axisPosition, 0.35, 1e-12);
  EXPECT_EQ(joint.result->activeTension, 0);
  EXPECT_NEAR(joint.result->lambda, 0.0, Eps);
}

} // namespace
