// Stress points of the thin-walled model, outline points at a local position
// and partial-section line records: on hand-set section values and line
// results, and end to end through the analysis of an I-section.
#include "orvantextr/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "orvantextr/dwqb_test_util.h"

namespace {

const double Pi = 3.14159265358979323846;

// Saves the analysis pointers and settings a test overrides, restores them
// and resets the model afterwards.
class DwqbStressTest : public ::testing::Test {
protected:
  DWQB_Part_Values values;
  DWQB_Warping_Values warping;
  DWQB_Result_Record root;
  DWQB_Line_Result result;

  void SetUp() override {
    // The records start as zeros, so a test sets just the fields it is about and the rest
    // contribute nothing, such as the torsion flow or the shear flows.
    memset(&values, 0, sizeof(values));
    memset(&warping, 0, sizeof(warping));
    memset(&root, 0, sizeof(root));
    memset(&result, 0, sizeof(result));
    root.kind = DWQB_Result_Group;
    result.head.kind = DWQB_Result_Line;
    result.head.count = 1;
    old_root = DWQB_Model_State.results.root;
    old_values = DWQB_Model_State.stress_part_values;
    old_warping = DWQB_Model_State.warping;
    old_flags = DWQB_Model_State.work_flags;
    // This one is a copy of the values, unlike the pointers above, so a test may overwrite single
    // entries of saved and get them back in TearDown.
    old_saved = DWQB_Model_State.saved;
  }

  void TearDown() override {
    // The result record is a member of the fixture, so no line may still point to it when the
    // model is reset and the fixture goes away. This has to run before the reset, while the line
    // list still exists.
    for (DWQB_Line *line = DWQB_Model_State.first_line; line; line = line->next)
      if (line->result == &result) line->result = nullptr;
    DWQB_Model_State.results.root = old_root;
    DWQB_Model_State.stress_part_values = old_values;
    DWQB_Model_State.warping = old_warping;
    DWQB_Model_State.work_flags = old_flags;
    DWQB_Model_State.saved = old_saved;
    // The reset comes last, once the model state points at its own records again and no longer at
    // members of this fixture.
    Reset_DWQB_Model();
  }

  // Hand-set whole-section values: area, centroid, principal angle and moments.
  void Use_Values(double A, double yc, double zc, double alpha, double I_xi, double I_eta) {
    values.A = A;
    values.yc = yc;
    values.zc = zc;
    values.alpha = alpha;
    values.I_xi = I_xi;
    values.I_eta = I_eta;
    // The model keeps the address and not a copy, so a test can still change a field of values
    // after this call. ForceAxesTurnTheShearFlows does that with alpha.
    DWQB_Model_State.stress_part_values = &values;
  }

  void Use_Shear_Centre(double yM, double zM) {
    warping.v[0] = yM;
    warping.v[1] = zM;
    DWQB_Model_State.warping = &warping;
  }

  // Root with the given torsion constants, and the hand-made result on the line.
  void Use_Result(DWQB_Line *line, double it_open, double it_cells) {
    // The stress code works with the sum of both parts as the torsion constant. Parts of 3 and 1
    // give 4, so a result that used just one of them would show up.
    root.integrals.v[DWQB_I_IT_OPEN] = it_open;
    root.integrals.v[DWQB_I_IT_CELLS] = it_cells;
    DWQB_Model_State.results.root = &root;
    line->result = &result;
  }

private:
  DWQB_Result_Record *old_root = nullptr;
  DWQB_Part_Values *old_values = nullptr;
  DWQB_Warping_Values *old_warping = nullptr;
  int32_t old_flags = 0;
  DWQB_Model_Values old_saved;
};

// ---------------------------------------------------------------- construction

TEST_F(DwqbStressTest, AllGroupsOffFillsTheInputEvenForAnUnknownLine) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  Use_Values(10, 5, 0, 0, 1, 1);
  Use_Shear_Centre(5, -2);
  DWQB_Stress_Point p;
  // The 0x55 pattern makes any field the call leaves unwritten visible, so the zero coefficients
  // checked below must have been written by the call.
  memset(&p, 0x55, sizeof(p));
  ASSERT_EQ(Calc_DWQB_Stress_Point(99, 3, 4, 7, 1, 0.5, 0.25, 1, 0.3, 2, 1, 2, &p), 1);
  EXPECT_EQ(p.flags, 7);
  EXPECT_EQ(p.line_id, 99);
  EXPECT_EQ(p.y, 3);
  EXPECT_EQ(p.z, 4);
  EXPECT_EQ(p.force_system, 1);
  EXPECT_EQ(p.axis_system, 1);
  EXPECT_EQ(p.torsion_system, 2);
  EXPECT_EQ(p.e, 0.5);
  EXPECT_EQ(p.f, 0.25);
  EXPECT_EQ(p.phi, 0.3);
  EXPECT_EQ(p.h, 1);
  EXPECT_EQ(p.l, 2);
  // System 1 counts from the centroid: (5, 0) + (0.5, 0.25) = (5.5, 0.25).
  EXPECT_DOUBLE_EQ(p.force_point[0], 5.5);
  EXPECT_DOUBLE_EQ(p.force_point[1], 0.25);
  // System 2 counts from the shear centre: (5, -2) + (1, 2) = (6, 0).
  EXPECT_DOUBLE_EQ(p.torsion_point[0], 6);
  EXPECT_DOUBLE_EQ(p.torsion_point[1], 0);
  const double coefficients[] = {p.s,    p.o,    p.t,    p.rt,  p.omega, p.c_N, p.c_My,
                                 p.c_Mz, p.c_Vy, p.c_Vz, p.c_T, p.c_B,   p.c_Tw};
  for (double c : coefficients) EXPECT_EQ(c, 0.0);
}

TEST_F(DwqbStressTest, MissingRecordOrUnknownLineFails) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  Use_Values(10, 5, 0, 0, 1, 1);
  DWQB_Stress_Point p;
  EXPECT_EQ(Calc_DWQB_Stress_Point(1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr), 0);
  // Each of these masks leaves at least one group on, so the line is needed and an unknown id must
  // fail. For example 3 leaves warping and 6 leaves the normal stresses.
  for (int flags : {0, 1, 3, 6}) {
    EXPECT_EQ(Calc_DWQB_Stress_Point(42, 5, 0, flags, 0, 0, 0, 0, 0, 0, 0, 0, &p), 0) << flags;
  }
  // Before any analysis the coefficients come out as zero.
  DWQB_Model_State.stress_part_values = nullptr;
  // Flags 6 leave just the normal-stress group on. Missing section values are not a failure: the
  // call returns 1 with zero coefficients.
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 5, 0.3, 6, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
  EXPECT_EQ(p.c_N, 0.0);
  EXPECT_EQ(p.c_My, 0.0);
  EXPECT_EQ(p.c_Mz, 0.0);
}

TEST_F(DwqbStressTest, ReferencePointSystems) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  Use_Values(10, 5, 1, 0, 1, 1);
  Use_Shear_Centre(4, -3);
  // The same offset (2, 3) is measured from the origin in system 0, from the centroid (5, 1) in
  // system 1 and from the shear centre (4, -3) in system 2. The unknown system 5 behaves like 0.
  struct Case {
    int system;
    double y, z;
  } cases[] = {{0, 2, 3}, {1, 7, 4}, {2, 6, 0}, {5, 2, 3}};
  for (const Case &c : cases) {
    DWQB_Stress_Point p;
    ASSERT_EQ(Calc_DWQB_Stress_Point(1, 5, 0, 7, c.system, 2, 3, 0, 0, c.system, 2, 3, &p), 1);
    EXPECT_DOUBLE_EQ(p.force_point[0], c.y) << c.system;
    EXPECT_DOUBLE_EQ(p.force_point[1], c.z) << c.system;
    EXPECT_DOUBLE_EQ(p.torsion_point[0], c.y) << c.system;
    EXPECT_DOUBLE_EQ(p.torsion_point[1], c.z) << c.system;
  }
}

// Unsymmetric bending in the input axes (My = int sigma z, Mz = -int sigma y):
// the stress per unit My and Mz from Iy, Iz, Iyz about the centroid.
struct Bending {
  double Iy, Iz, Iyz;
  // dy and dz are distances from the centroid. With Iyz = 0 the two formulas reduce to dz / Iy and
  // -dy / Iz, which shows the sign convention.
  double My(double dy, double dz) const { return (Iz * dz - Iyz * dy) / (Iy * Iz - Iyz * Iyz); }
  double Mz(double dy, double dz) const { return (Iyz * dz - Iy * dy) / (Iy * Iz - Iyz * Iyz); }
};

// Checks the normal-stress group against closed formulas. The section values are hand-set, so the
// angle supplies just the walls on which the points lie.
class DwqbStressNormalTest : public DwqbStressTest {
protected:
  // Principal values of the angle's fixture (legs 8 and 5, t = 0.5), chosen
  // by hand: the input-axis moments follow from them.
  const double A = 6.5, yc = 1.0, zc = 2.5, alpha = 0.4, I_xi = 50.0, I_eta = 12.0;
  Bending bending;

  void SetUp() override {
    // The base SetUp must run first: it clears values and saves the model pointers that Use_Values
    // then replaces.
    DwqbStressTest::SetUp();
    Build_DWQB_Angle(8, 5, 0.5);
    Use_Values(A, yc, zc, alpha, I_xi, I_eta);
    double c = cos(alpha), s = sin(alpha);
    // Turns the principal moments back by alpha into the input axes. With 50, 12 and 0.4 this
    // gives Iy = 44.24, Iz = 17.76 and Iyz = -13.63; the sum Iy + Iz stays 62, as a rotation
    // requires.
    bending.Iy = I_xi * c * c + I_eta * s * s;
    bending.Iz = I_xi * s * s + I_eta * c * c;
    bending.Iyz = (I_eta - I_xi) * s * c;
  }
};

TEST_F(DwqbStressNormalTest, InputAxesGiveTheUnsymmetricBendingFormula) {
  // Points on both legs, the force axes turned by phi in the input system.
  const double points[][2] = {{0, 6}, {0, 0.5}, {3.5, 0}, {0.2, 7.9}};
  for (double phi : {0.0, 0.5, -1.2}) {
    for (const auto &pt : points) {
      DWQB_Stress_Point p;
      int id = pt[0] < 0.3 ? 1 : 2;
      // Force system 1 with zero offsets puts the normal force at the centroid, so c_N is the
      // plain 1 / A without a bending part.
      ASSERT_EQ(Calc_DWQB_Stress_Point(id, pt[0], pt[1], 6, 1, 0, 0, 0, phi, 2, 0, 0, &p), 1);
      double dy = pt[0] - yc, dz = pt[1] - zc;
      double my = bending.My(dy, dz), mz = bending.Mz(dy, dz);
      EXPECT_NEAR(p.c_N, 1.0 / A, 1e-12);
      // A unit moment about the turned first axis has the components cos(phi) and sin(phi) about y
      // and z, so its stress is that mix of the two input-axis stresses. The second axis gives the
      // mix turned by a further 90 degrees.
      EXPECT_NEAR(p.c_My, cos(phi) * my + sin(phi) * mz, 1e-12) << phi;
      EXPECT_NEAR(p.c_Mz, -sin(phi) * my + cos(phi) * mz, 1e-12) << phi;
    }
  }
}

TEST_F(DwqbStressNormalTest, PrincipalAxesUnturnedAtPhiZero) {
  double y = 0, z = 6;
  double dy = y - yc, dz = z - zc;
  // The centroid distances expressed in principal axes. Here dy = -1 and dz = 3.5 give xi = 0.442
  // and eta = 3.613, hence c_My = 0.0723 and c_Mz = -0.0368 at phi = 0.
  double xi = dy * cos(alpha) + dz * sin(alpha), eta = dz * cos(alpha) - dy * sin(alpha);
  DWQB_Stress_Point p;
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, y, z, 6, 1, 0, 0, 1, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(p.c_My, eta / I_xi, 1e-12);
  EXPECT_NEAR(p.c_Mz, -xi / I_eta, 1e-12);
  // Turned by phi from the principal axes.
  double phi = 0.7;
  // With axis system 1 phi counts from the principal axes, so alpha enters just through xi and eta
  // and not through the turning by phi.
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, y, z, 6, 1, 0, 0, 1, phi, 2, 0, 0, &p), 1);
  EXPECT_NEAR(p.c_My, cos(phi) * eta / I_xi - sin(phi) * xi / I_eta, 1e-12);
  EXPECT_NEAR(p.c_Mz, -sin(phi) * eta / I_xi - cos(phi) * xi / I_eta, 1e-12);
}

TEST_F(DwqbStressNormalTest, EccentricNormalForceChangesOnlyCN) {
  // N at (ey, ez) from the centroid acts as N plus My = N ez, Mz = -N ey.
  const double ey = 1.5, ez = -2.0;
  const double points[][2] = {{0, 6}, {3.5, 0}};
  for (const auto &pt : points) {
    int id = pt[0] < 0.3 ? 1 : 2;
    DWQB_Stress_Point centric, eccentric;
    ASSERT_EQ(Calc_DWQB_Stress_Point(id, pt[0], pt[1], 6, 1, 0, 0, 0, 0, 2, 0, 0, &centric), 1);
    ASSERT_EQ(Calc_DWQB_Stress_Point(id, pt[0], pt[1], 6, 1, ey, ez, 0, 0, 2, 0, 0, &eccentric), 1);
    // Compared for exact equality, because the point where the normal force acts must not enter
    // the moment coefficients at all.
    EXPECT_EQ(eccentric.c_My, centric.c_My);
    EXPECT_EQ(eccentric.c_Mz, centric.c_Mz);
    EXPECT_NEAR(eccentric.c_N, 1.0 / A + ez * centric.c_My - ey * centric.c_Mz, 1e-12);
    // Makes sure the offset has a visible effect at both points; otherwise the comparison above
    // could hold with the eccentricity ignored.
    EXPECT_GT(fabs(eccentric.c_N - centric.c_N), 1e-3);
  }
}

TEST_F(DwqbStressTest, ZeroSectionValuesAndNoStressLinesGiveZeroCoefficients) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  double props[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Line(2, 1, 1, 3, props); // listed apart: no normal stress
  // Area and moments are divisors in the normal stresses. Zeros there must give zero coefficients
  // and not infinities or NaN.
  Use_Values(0, 0, 0, 0, 0, 0);
  DWQB_Stress_Point p;
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 5, 0, 6, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_EQ(p.c_N, 0.0);
  EXPECT_EQ(p.c_My, 0.0);
  EXPECT_EQ(p.c_Mz, 0.0);
  Use_Values(10, 5, 0, 0, 1, 1);
  ASSERT_EQ(Calc_DWQB_Stress_Point(2, 0, 2, 6, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_EQ(p.c_N, 0.0);
  EXPECT_EQ(p.c_My, 0.0);
  EXPECT_EQ(p.c_Mz, 0.0);
}

// Checks the shear group on one wall whose thickness and flows vary along its length, so a value
// taken at the wrong end or at mid-length gives a different result.
class DwqbStressShearTest : public DwqbStressTest {
protected:
  DWQB_Line *wall = nullptr;
  const double qT = 0.02, IT = 4.0;

  void SetUp() override {
    DwqbStressTest::SetUp();
    // A tapered wall along y: t = 1 at the start, 2 at the end.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    double props[9] = {1, 2, 0, 0, 0, 0, 0, 0, 0};
    wall = Add_DWQB_Line(1, 0, 1, 2, props);
    Use_Values(15, 5, 0, 0, 100, 100);
    // The torsion constant is split unevenly into 3 and 1, so the expected 4 comes out only if the
    // open and the cell part are added.
    Use_Result(wall, IT * 0.75, IT * 0.25);
    // Unit flows linear along the wall: q1 from 1 to 3, q2 from -2 to 0.
    DWQB_Line_Tail &tail = result.tail;
    // Index 0 is the start and 1 the end of the wall. At s = 0.5 three quarters of the length are
    // covered: q1 = 1 + 0.75 * 2 = 2.5 and q2 = -2 + 0.75 * 2 = -0.5.
    tail.F1[0] = 1;
    tail.F1[1] = 3;
    tail.F2[0] = -2;
    tail.F2[1] = 0;
    tail.qT = qT;
  }
};

TEST_F(DwqbStressShearTest, ShearAndTorsionCoefficientsAcrossTheThickness) {
  // At y = 7.5: s = 0.5, t = 1.75, q1 = 2.5, q2 = -0.5.
  const double t = 1.75;
  struct Case {
    // o is the distance from the middle surface over half the thickness, so z = t / 4 gives 0.5.
    // Points beyond the faces are held at +-1: z = 5 would give about 5.7 and yields 1.
    double z, o;
  } cases[] = {{0, 0}, {t / 4, 0.5}, {-t / 2, -1}, {5, 1}, {-5, -1}};
  for (const Case &c : cases) {
    DWQB_Stress_Point p;
    // Flags 5 leave just the shear and torsion group on.
    ASSERT_EQ(Calc_DWQB_Stress_Point(1, 7.5, c.z, 5, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_NEAR(p.s, 0.5, 1e-9);
    EXPECT_NEAR(p.o, c.o, 1e-9) << c.z;
    EXPECT_NEAR(p.t, t, 1e-12);
    EXPECT_NEAR(p.rt, 1 / t, 1e-12);
    EXPECT_NEAR(p.c_Vy, 2.5 / t, 1e-9);
    EXPECT_NEAR(p.c_Vz, -0.5 / t, 1e-9);
    // The cell flow spreads evenly over the thickness, while the St. Venant part runs linearly
    // through it and is zero at the middle. At o = -1 this is 0.0114 + 1.75 / 4 = 0.449.
    EXPECT_NEAR(p.c_T, qT / t - c.o * t / IT, 1e-9) << c.z;
  }
}

TEST_F(DwqbStressShearTest, ForceAxesTurnTheShearFlows) {
  const double phi = 0.3, alpha = 0.2;
  // Takes effect although Use_Values has already run, since the model points at this record.
  values.alpha = alpha;
  const double q1 = 2.5, q2 = -0.5, t = 1.75;
  struct Case {
    int axis_system;
    double theta;
  } cases[] = {{0, phi}, {1, phi + alpha}};
  // Axis system 0 turns the flows by phi from the input axes. System 1 starts from the principal
  // axes, so alpha adds to it: 0.3 + 0.2 = 0.5.
  for (const Case &c : cases) {
    DWQB_Stress_Point p;
    ASSERT_EQ(Calc_DWQB_Stress_Point(1, 7.5, 0, 5, 1, 0, 0, c.axis_system, phi, 2, 0, 0, &p), 1);
    EXPECT_NEAR(p.c_Vy, (q1 * cos(c.theta) + q2 * sin(c.theta)) / t, 1e-9) << c.axis_system;
    EXPECT_NEAR(p.c_Vz, (-q1 * sin(c.theta) + q2 * cos(c.theta)) / t, 1e-9) << c.axis_system;
  }
}

TEST_F(DwqbStressShearTest, GivenTorsionConstantReplacesTheAnalysisValue) {
  DWQB_Model_State.saved.v[DWQB_V_IT] = 10.0;
  DWQB_Stress_Point p;
  const double t = 1.75;
  DWQB_Model_State.work_flags = DWQB_Flag_Given_IT;
  // z = t / 2 is the face with o = 1, where the torsion constant has its full effect. With the
  // given 10 the coefficient is 0.0114 - 0.175 = -0.164; with the analysis value 4 it would be
  // -0.426.
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 7.5, t / 2, 5, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(p.c_T, qT / t - t / 10.0, 1e-9);
  // A given value that is not positive leaves the analysis' constant.
  DWQB_Model_State.saved.v[DWQB_V_IT] = 0.0;
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 7.5, t / 2, 5, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(p.c_T, qT / t - t / IT, 1e-9);
  // Without the setting bit the saved value is not used.
  DWQB_Model_State.saved.v[DWQB_V_IT] = 10.0;
  // A different setting bit is on here, so the test also fails if the code merely checks that some
  // bit is set.
  DWQB_Model_State.work_flags = DWQB_Flag_Given_Iw;
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 7.5, t / 2, 5, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(p.c_T, qT / t - t / IT, 1e-9);
}

TEST_F(DwqbStressShearTest, ZeroThicknessGivesZeroShear) {
  // The thickness is a divisor of the flows. At zero its reciprocal rt is set to 0, and that
  // brings the shear coefficients to zero as well.
  wall->t1 = wall->t2 = 0.0;
  DWQB_Stress_Point p;
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 7.5, 0, 5, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_EQ(p.t, 0.0);
  EXPECT_EQ(p.rt, 0.0);
  EXPECT_EQ(p.c_Vy, 0.0);
  EXPECT_EQ(p.c_Vz, 0.0);
  EXPECT_EQ(p.c_T, 0.0);
}

// ---------------------------------------------------------------- evaluation

TEST(DwqbStressEvaluation, CombinesTheGroupsTheFlagsLeaveOn) {
  DWQB_Stress_Point p;
  memset(&p, 0, sizeof(p));
  p.c_N = 1;
  p.c_My = 2;
  p.c_Mz = 3;
  p.c_Vy = 5;
  p.c_Vz = 7;
  p.c_T = 11;
  p.c_B = 13;
  p.c_Tw = 17;
  // N, My, Mz, Vy, Vz, T, B, Tw
  const double F[8] = {1, 10, 100, 1000, 0.1, 0.01, 0.001, 0.0001};
  const double s_normal = 1 + 20 + 300, s_warp = 0.013;
  const double t_shear = 5000 + 0.7 + 0.11, t_warp = 0.0017;
  struct Case {
    int flags;
    double sigma, tau;
  } cases[] = {{0, s_normal + s_warp, t_shear + t_warp},
               {1, s_warp, t_shear + t_warp},
               {2, s_normal + s_warp, t_warp},
               {4, s_normal, t_shear},
               {7, 0, 0}};
  for (const Case &c : cases) {
    p.flags = c.flags;
    double out[3] = {-1, -1, -1};
    ASSERT_EQ(Calc_DWQB_Point_Stresses(&p, F, out), 1);
    EXPECT_NEAR(out[0], c.sigma, 1e-9) << c.flags;
    EXPECT_NEAR(out[1], c.tau, 1e-9) << c.flags;
    // The third output is the comparison stress sqrt(sigma^2 + 3 tau^2), formed from the sums that
    // remain after the flags and not from the full set.
    EXPECT_NEAR(out[2], sqrt(c.sigma * c.sigma + 3 * c.tau * c.tau), 1e-9) << c.flags;
  }
}

TEST(DwqbStressEvaluation, MissingArgumentsFailWithZeroedOutput) {
  DWQB_Stress_Point p;
  memset(&p, 0, sizeof(p));
  const double F[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  // Starting from 5 shows that a failing call clears the output and does not just leave it alone.
  double out[3] = {5, 5, 5};
  EXPECT_EQ(Calc_DWQB_Point_Stresses(nullptr, F, out), 0);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
  out[0] = out[1] = out[2] = 5;
  EXPECT_EQ(Calc_DWQB_Point_Stresses(&p, nullptr, out), 0);
  EXPECT_EQ(out[2], 0.0);
  // Without an output array there is nothing to clear; the call must just report the failure.
  EXPECT_EQ(Calc_DWQB_Point_Stresses(&p, F, nullptr), 0);
}

// ---------------------------------------------------------------- outline points

class DwqbStressEdgeTest : public DwqbStressTest {};

TEST_F(DwqbStressEdgeTest, FreeWallFlanks) {
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  // No analysis runs in this test, so the outlines that the edge points are read from are prepared
  // by hand, in the same order in each outline test.
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  DWQB_Line *wall = Find_DWQB_Line(1);
  ASSERT_NE(wall, nullptr);
  struct Case {
    // Only the sign of o matters: it picks the flank, and -0.3 gives the same face as -1. Zero
    // counts as the negative side. Along the wall y = 5 (1 + s), so s = 0.5 gives 7.5.
    double s, o, y, z;
  } cases[] = {{-1, -1, 0, -0.5}, {0, -0.3, 5, -0.5}, {0.5, 0, 7.5, -0.5},
               {1, -1, 10, -0.5}, {-1, 1, 0, 0.5},    {0.5, 0.2, 7.5, 0.5}};
  for (const Case &c : cases) {
    double y = -99, z = -99;
    Get_DWQB_Line_Edge_Point(wall, c.s, c.o, &y, &z);
    EXPECT_NEAR(y, c.y, 1e-9) << c.s << " " << c.o;
    EXPECT_NEAR(z, c.z, 1e-9) << c.s << " " << c.o;
  }
  double z = -99;
  // Either coordinate pointer may be null; the other one is still written.
  Get_DWQB_Line_Edge_Point(wall, 0, 1, nullptr, &z);
  EXPECT_NEAR(z, 0.5, 1e-9);
  double y = -99;
  // Without a line the requested coordinate is set to 0, so the caller does not read its old
  // value.
  Get_DWQB_Line_Edge_Point(nullptr, 0, 1, &y, nullptr);
  EXPECT_EQ(y, 0.0);
}

TEST_F(DwqbStressEdgeTest, WebFlanksRunBetweenTheFlanges) {
  // Web from (0, 10) down to (0, -10), tw = 0.6, tf = 1: its flanks run
  // between the inner flange faces at z = +-9.5; the right side is -y.
  Build_DWQB_I_Section(20, 10, 0.6, 1);
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  DWQB_Line *web = Find_DWQB_Line(3);
  ASSERT_NE(web, nullptr);
  struct Case {
    // The flanks are shorter than the centre line, and s is spread over the flank: z = -9.5 s, so
    // s = 0.5 gives -4.75 and not -5.
    double s, o, y, z;
  } cases[] = {{-1, -1, -0.3, 9.5}, {0, -1, -0.3, 0},  {0.5, -1, -0.3, -4.75},
               {1, 1, 0.3, -9.5},   {-1, 1, 0.3, 9.5}, {-0.5, 1, 0.3, 4.75}};
  for (const Case &c : cases) {
    double y = -99, z = -99;
    Get_DWQB_Line_Edge_Point(web, c.s, c.o, &y, &z);
    EXPECT_NEAR(y, c.y, 1e-9) << c.s << " " << c.o;
    EXPECT_NEAR(z, c.z, 1e-9) << c.s << " " << c.o;
  }
}

TEST_F(DwqbStressEdgeTest, ArcWallPointsLieOnTheArcFaces) {
  // Quarter circle of radius 10 about the origin from (10, 0) to (0, 10),
  // t = 1: the outer face (to the right of the wall) has radius 10.5.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 10, 0);
  Add_DWQB_Node(2, 0, 10);
  // The rise of the arc over its chord, 10 - 7.07 = 2.93. The negative sign bends the wall to its
  // right, away from the origin.
  double sagitta = -(10 - 10 * cos(Pi / 4));
  double props[9] = {1, 1, sagitta, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, props);
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  DWQB_Line *arc = Find_DWQB_Line(1);
  ASSERT_NE(arc, nullptr);
  // Confirms that the wall is really divided as an arc; on a straight wall the points below would
  // test nothing about the curve.
  ASSERT_GT(arc->geometry.segments, 1);
  for (double s : {-1.0, -0.3, 0.0, 0.8}) {
    // s from -1 to 1 covers the quarter circle from 0 to 90 degrees, so s = 0 lies at 45 degrees.
    double angle = Pi / 4 * (1 + s);
    double y, z;
    Get_DWQB_Line_Edge_Point(arc, s, -1, &y, &z);
    EXPECT_NEAR(y, 10.5 * cos(angle), 1e-6) << s;
    EXPECT_NEAR(z, 10.5 * sin(angle), 1e-6) << s;
    Get_DWQB_Line_Edge_Point(arc, s, 1, &y, &z);
    EXPECT_NEAR(y, 9.5 * cos(angle), 1e-6) << s;
    EXPECT_NEAR(z, 9.5 * sin(angle), 1e-6) << s;
  }
}

// ---------------------------------------------------------------- partial-section lines

class DwqbStressTsgTest : public DwqbStressTest {};

TEST_F(DwqbStressTsgTest, StraightLineRecord) {
  // Wall from (1, 2) to (4, 6): length 5, direction atan2(4, 3), t = 0.5.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 1, 2);
  Add_DWQB_Node(2, 4, 6);
  DWQB_Line *wall = Add_DWQB_Line_Uniform(1, 1, 2, 0.5);
  Use_Result(wall, 3.0, 1.0);
  Use_Shear_Centre(0.5, -1.0);
  double *v = result.head.integrals.v;
  v[DWQB_I1_A] = 2.5;
  // The entries are first moments, so area times centroid is stored and the record must divide
  // again. The I1 and I2 sets get different centroids to show which one each field uses.
  v[DWQB_I1_Y] = 2.5 * 2.6;
  v[DWQB_I1_Z] = 2.5 * 4.1;
  v[DWQB_I2_A] = 2.0;
  v[DWQB_I2_Y] = 2.0 * 2.5;
  v[DWQB_I2_Z] = 2.0 * 4.0;
  v[DWQB_I_W] = 0.6;
  v[DWQB_I_IT_OPEN] = 0.2;
  const int force_index[6] = {DWQB_I_TY_Q1, DWQB_I_TY_Q2, DWQB_I_TZ_Q1,
                              DWQB_I_TZ_Q2, DWQB_I_Q3_TY, DWQB_I_Q3_TZ};
  // Six different values, so that two forces swapped in the record are noticed.
  for (int i = 0; i < 6; i++) v[force_index[i]] = 0.1 * (i + 1);
  root.integrals.v[DWQB_I2_A] = 8.0;
  root.integrals.v[DWQB_I2_Y] = 8.0 * 1.5;
  root.integrals.v[DWQB_I2_Z] = 8.0 * 3.0;
  result.tail.qT = 0.04;

  DWQB_TSG_Line rec;
  // The pattern shows up in any field the fill routine forgets, including the pieces pointer that
  // must come out null for a straight wall.
  memset(&rec, 0x77, sizeof(rec));
  ASSERT_EQ(Fill_DWQB_TSG_Line(wall, &rec), 1);
  EXPECT_EQ(rec.id, 1);
  EXPECT_EQ(rec.kind, 0);
  EXPECT_NEAR(rec.yc, 2.6, 1e-12);
  EXPECT_NEAR(rec.zc, 4.1, 1e-12);
  EXPECT_NEAR(rec.direction, atan2(4.0, 3.0), 1e-12);
  for (int i = 0; i < 6; i++) EXPECT_NEAR(rec.forces[i], 0.1 * (i + 1), 1e-12) << i;
  // The line's open torsion constant over that of the whole section: 0.2 / (3 + 1).
  EXPECT_NEAR(rec.torsion_share, 0.05, 1e-12);
  // The cell flow times the length, split along the wall direction (0.6, 0.8): 0.04 * 5 = 0.2
  // gives 0.12 and 0.16.
  EXPECT_NEAR(rec.torsion_y, 0.04 * 5 * 0.6, 1e-12);
  EXPECT_NEAR(rec.torsion_z, 0.04 * 5 * 0.8, 1e-12);
  EXPECT_NEAR(rec.A, 2.5, 1e-12);
  // Both reciprocals come from the I1 area 2.5. The I2 area of 2 would give 0.5; it serves the
  // mean warping below instead.
  EXPECT_NEAR(rec.rA1, 0.4, 1e-12);
  EXPECT_NEAR(rec.rA2, 0.4, 1e-12);
  // v = min(0.5, 2.5 / 0.5) = 0.5: 4 / (0.5 (5 - 0.25)).
  EXPECT_NEAR(rec.torsion_shape, 4.0 / (0.5 * 4.75), 1e-12);
  // 0.6 / 2 + yM (z_root - z_line) + zM (y_line - y_root)
  EXPECT_NEAR(rec.w_mean, 0.3 + 0.5 * (3.0 - 4.0) + -1.0 * (2.5 - 1.5), 1e-12);
  EXPECT_NEAR(rec.t_mean, 0.5, 1e-12);
  EXPECT_NEAR(rec.length, 5.0, 1e-12);
  EXPECT_EQ(rec.pieces, nullptr);
}

TEST_F(DwqbStressTsgTest, EmptyAreaAndMissingSectionLeaveZeros) {
  Build_DWQB_Single_Wall(0, 0, 4, 0, 0.5);
  DWQB_Line *wall = Find_DWQB_Line(1);
  // The result is attached directly and not through Use_Result, because this test needs the
  // whole-section record to be missing.
  wall->result = &result;
  result.head.integrals.v[DWQB_I_IT_OPEN] = 0.2;
  result.head.integrals.v[DWQB_I_W] = 0.6;
  DWQB_Model_State.results.root = nullptr;
  DWQB_TSG_Line rec;
  ASSERT_EQ(Fill_DWQB_TSG_Line(wall, &rec), 1);
  EXPECT_EQ(rec.A, 0.0);
  EXPECT_EQ(rec.rA1, 0.0);
  EXPECT_EQ(rec.rA2, 0.0);
  EXPECT_EQ(rec.torsion_shape, 0.0);
  // Both inputs are non-zero, but their divisors are missing: there is no root for the torsion
  // share and no I2 area for the mean warping. The fields must be zero, and the call still
  // succeeds.
  EXPECT_EQ(rec.torsion_share, 0.0);
  EXPECT_EQ(rec.w_mean, 0.0);
  EXPECT_EQ(rec.yc, 0.0);
  // The length comes from the wall's geometry and does not depend on any result.
  EXPECT_NEAR(rec.length, 4.0, 1e-12);
}

// A circular arc of radius 10 about the origin, symmetric about the z axis,
// with the given opening angle; t = 0.4.
DWQB_Line *Build_Arc(double opening) {
  // The reset discards the previous arc, so a pointer returned by an earlier call must not be used
  // after the next one.
  Reset_DWQB_Model();
  double half = opening / 2;
  Add_DWQB_Node(1, 10 * sin(half), 10 * cos(half));
  Add_DWQB_Node(2, -10 * sin(half), 10 * cos(half));
  double props[9] = {0.4, 0.4, -(10 - 10 * cos(half)), 0, 0, 0, 0, 0, 0};
  return Add_DWQB_Line(1, 0, 1, 2, props);
}

TEST_F(DwqbStressTsgTest, ArcPieceCount) {
  struct Case {
    // The counts agree with the opening angle over 22.5 degrees, rounded: 34 gives 1.51 and so 2
    // pieces, 33 gives 1.47 and so 1. A single piece would repeat the line itself, so none are
    // stored.
    double degrees;
    int pieces;
  } cases[] = {{90, 4}, {33, 0}, {34, 2}, {180, 8}, {20, 0}};
  for (const Case &c : cases) {
    DWQB_Line *arc = Build_Arc(c.degrees * Pi / 180);
    ASSERT_NE(arc, nullptr);
    DWQB_TSG_Line rec;
    ASSERT_EQ(Fill_DWQB_TSG_Line(arc, &rec), 1);
    if (c.pieces == 0) {
      EXPECT_EQ(rec.pieces, nullptr) << c.degrees;
      continue;
    }
    ASSERT_NE(rec.pieces, nullptr) << c.degrees;
    const DWQB_TSG_Pieces *head = static_cast<const DWQB_TSG_Pieces *>(rec.pieces);
    EXPECT_EQ(head->count, c.pieces);
    EXPECT_EQ(head->capacity, c.pieces);
    // The pieces lie directly behind their header in memory.
    EXPECT_EQ(static_cast<const void *>(head->first), static_cast<const void *>(head + 1));
    // The record owns its pieces, so each filled arc record needs this call. It also clears the
    // pointer, which leaves no dangling address behind.
    Free_DWQB_TSG_Line_Parts(&rec);
    EXPECT_EQ(rec.pieces, nullptr);
  }
  Free_DWQB_TSG_Line_Parts(nullptr);
}

TEST_F(DwqbStressTsgTest, ArcPiecesShareTheLineValues) {
  DWQB_Line *arc = Build_Arc(Pi / 2);
  Use_Result(arc, 2.0, 0.0);
  double *v = result.head.integrals.v;
  const double L = 10 * Pi / 2, A = 0.4 * L;
  v[DWQB_I1_A] = A;
  v[DWQB_I_IT_OPEN] = 0.5;
  const int force_index[6] = {DWQB_I_TY_Q1, DWQB_I_TY_Q2, DWQB_I_TZ_Q1,
                              DWQB_I_TZ_Q2, DWQB_I_Q3_TY, DWQB_I_Q3_TZ};
  // Four times the per-piece value, so each of the four pieces must hold 0.1 * (i + 1).
  for (int i = 0; i < 6; i++) v[force_index[i]] = 0.4 * (i + 1);
  result.tail.qT = 0.03;
  DWQB_TSG_Line rec;
  ASSERT_EQ(Fill_DWQB_TSG_Line(arc, &rec), 1);
  ASSERT_NE(rec.pieces, nullptr);
  EXPECT_NEAR(rec.length, L, 1e-9);
  EXPECT_NEAR(rec.direction, Pi, 1e-12);
  const DWQB_TSG_Pieces *head = static_cast<const DWQB_TSG_Pieces *>(rec.pieces);
  ASSERT_EQ(head->count, 4);
  double phi = arc->geometry.phi;
  for (int k = 0; k < 4; k++) {
    const DWQB_TSG_Line &p = head->first[k];
    // The middle of piece k on the scale from -1 to 1: -0.75, -0.25, 0.25 and 0.75.
    double mid = -1 + (2.0 * k + 1) / 4;
    EXPECT_EQ(p.id, 1);
    EXPECT_EQ(p.kind, 0);
    // Each piece has the tangent direction at its own middle, while the line record has that of
    // the chord. phi is negative for this arc, so the first piece points at 146.25 degrees and the
    // last at 213.75.
    EXPECT_NEAR(p.direction, Pi - phi * mid, 1e-12) << k;
    EXPECT_NEAR(p.A, A / 4, 1e-12);
    EXPECT_NEAR(p.length, L / 4, 1e-9);
    for (int i = 0; i < 6; i++) EXPECT_NEAR(p.forces[i], 0.1 * (i + 1), 1e-12);
    EXPECT_NEAR(p.torsion_y, 0.03 * L / 4 * cos(p.direction), 1e-12);
    EXPECT_NEAR(p.torsion_z, 0.03 * L / 4 * sin(p.direction), 1e-12);
    EXPECT_NEAR(p.t_mean, rec.t_mean, 1e-12);
    // Reciprocals grow as the quantity is divided: a quarter of the area means four times 1 / A.
    // Areas, lengths and forces are divided by 4 instead.
    EXPECT_NEAR(p.rA1, 4 * rec.rA1, 1e-12);
    EXPECT_NEAR(p.rA2, 4 * rec.rA2, 1e-12);
    EXPECT_NEAR(p.torsion_shape, 4 * rec.torsion_shape, 1e-12);
    // The torsion share stays with the line record alone, where it is 0.5 / 2 = 0.25, and is not
    // spread over the pieces.
    EXPECT_EQ(p.torsion_share, 0.0);
  }
  // The arc runs from +y over the top to -y: the first piece still rises
  // towards +z, the last one falls.
  EXPECT_GT(sin(head->first[0].direction), 0.0);
  EXPECT_LT(sin(head->first[3].direction), 0.0);
  EXPECT_NEAR(rec.torsion_share, 0.25, 1e-12);
  Free_DWQB_TSG_Line_Parts(&rec);
}

TEST_F(DwqbStressTsgTest, AppendFillsUntilTheArrayIsFull) {
  Build_DWQB_Single_Wall(0, 0, 4, 0, 0.5);
  DWQB_Line *wall = Find_DWQB_Line(1);
  DWQB_TSG_Line items[2];
  memset(items, 0x33, sizeof(items));
  // An empty array with room for two records. Append writes at count and must stop at the
  // capacity, since the caller owns the storage.
  DWQB_TSG_Array array = {items, 0, 2};
  EXPECT_EQ(Append_DWQB_TSG_Line(wall, 1, &array), 1);
  // A missing line counts as success and uses up no slot, so a walk over the lines would go on.
  EXPECT_EQ(Append_DWQB_TSG_Line(nullptr, 1, &array), 1); // no line: skipped
  EXPECT_EQ(array.count, 1);
  EXPECT_EQ(Append_DWQB_TSG_Line(wall, 1, &array), 1);
  EXPECT_EQ(Append_DWQB_TSG_Line(wall, 1, &array), 0); // full
  EXPECT_EQ(array.count, 2);
  EXPECT_EQ(Append_DWQB_TSG_Line(wall, 1, nullptr), 0);
  for (const DWQB_TSG_Line &item : items) {
    EXPECT_EQ(item.id, 1);
    EXPECT_NEAR(item.length, 4.0, 1e-12);
    EXPECT_EQ(item.pieces, nullptr);
  }
}

// ---------------------------------------------------------------- end to end

// I-section of centre-line height 20, width 10, web 0.6, flanges 1, through
// the general analysis path.
class DwqbStressSectionTest : public ::testing::Test {
protected:
  const double hs = 20, b = 10, tw = 0.6, tf = 1;
  double A = 0, Iy = 0;

  void SetUp() override {
    // Both modes are global and outlive the model, so TearDown has to switch them off again for
    // the tests that follow.
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
    Build_DWQB_I_Section(hs, b, tw, tf);
    ASSERT_EQ(Calc_DWQB(), 0);
    // The outlines tile two flange rectangles and the web between them.
    double hw = hs - tf;
    // The web counts between the inner flange faces, hw = 19, so nothing is counted twice where it
    // meets the flanges: A = 20 + 11.4 = 31.4 and Iy = 2001.67 + 342.95 = 2344.62.
    A = 2 * b * tf + tw * hw;
    Iy = 2 * (b * tf * tf * tf / 12 + b * tf * hs * hs / 4) + tw * hw * hw * hw / 12;
  }

  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }

  DWQB_Stress_Point Point(int id, double y, double z) {
    DWQB_Stress_Point p;
    // Flags 0 leave each group on, with the normal force at the centroid and torsion at the shear
    // centre. EXPECT is used because ASSERT cannot return from a function with a result.
    EXPECT_EQ(Calc_DWQB_Stress_Point(id, y, z, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    return p;
  }

  double Sigma(const DWQB_Stress_Point &p, const double *forces) {
    double out[3];
    EXPECT_EQ(Calc_DWQB_Point_Stresses(&p, forces, out), 1);
    return out[0];
  }
};

TEST_F(DwqbStressSectionTest, NormalForceAndBendingMoment) {
  const double N[8] = {50, 0, 0, 0, 0, 0, 0, 0};
  const double My[8] = {0, 400, 0, 0, 0, 0, 0, 0};
  const double points[][3] = {{1, -4.5, 10.5}, {2, 3, 9.5}, {3, 0.3, 6},
                              {3, -0.1, -2},   {5, 5, -10}, {4, -2, -10.2}};
  for (const auto &pt : points) {
    DWQB_Stress_Point p = Point((int)pt[0], pt[1], pt[2]);
    EXPECT_NEAR(Sigma(p, N), 50 / A, 1e-9) << pt[0] << " " << pt[1] << " " << pt[2];
    // The stress follows the true height of the point and not that of the wall's centre line: at
    // the outer face z = 10.5 it is 400 * 10.5 / 2344.62 = 1.79.
    EXPECT_NEAR(Sigma(p, My), 400 * pt[2] / Iy, 1e-9) << pt[0] << " " << pt[1] << " " << pt[2];
  }
}

TEST_F(DwqbStressSectionTest, WebShearFlowCarriesTheShearForce) {
  // Simpson's rule over the web's centre line from the top node to the
  // bottom: the z component of the flow c_Vz t equals the unit Vz.
  const int n = 40;
  double sum_z = 0, sum_y = 0;
  for (int k = 0; k <= n; k++) {
    double z = hs / 2 - hs * k / n;
    DWQB_Stress_Point p = Point(3, 0, z);
    // Simpson's weights 1, 4, 2, ..., 4, 1; they need an even number of intervals, so n must stay
    // even.
    double weight = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
    double dz_ds = -1; // the web runs from +z to -z
    sum_z += weight * p.c_Vz * p.t * dz_ds;
    sum_y += weight * p.c_Vy * p.t * dz_ds;
  }
  double ds = hs / n;
  EXPECT_NEAR(sum_z * ds / 3, 1.0, 0.01);
  EXPECT_NEAR(sum_y * ds / 3, 0.0, 1e-9);
  // The flow vanishes at the flange tips and peaks at the centroid.
  DWQB_Stress_Point tip = Point(1, -b / 2, hs / 2);
  EXPECT_NEAR(tip.c_Vz, 0.0, 1e-9);
  DWQB_Stress_Point middle = Point(3, 0, 0);
  DWQB_Stress_Point upper = Point(3, 0, 5);
  EXPECT_GT(fabs(middle.c_Vz), fabs(upper.c_Vz));
}

TEST_F(DwqbStressSectionTest, ComparisonStressOfBendingAndShear) {
  const double F[8] = {20, 300, 0, 0, 40, 0, 0, 0};
  DWQB_Stress_Point p = Point(3, 0.1, 4);
  double out[3];
  ASSERT_EQ(Calc_DWQB_Point_Stresses(&p, F, out), 1);
  double sigma = 20 / A + 300 * 4 / Iy;
  EXPECT_NEAR(out[0], sigma, 1e-9);
  // Keeps the shear part large enough to matter; with a negligible tau the next check would pass
  // on sigma alone.
  EXPECT_GT(fabs(out[1]), 1.0);
  EXPECT_NEAR(out[2], sqrt(sigma * sigma + 3 * out[1] * out[1]), 1e-9);
}

TEST_F(DwqbStressSectionTest, StVenantAndWarpingCoefficients) {
  // Open section: no cell flow; the St. Venant stress is t / IT at the faces.
  double IT = DWQB_Model_State.results.root->integrals.v[DWQB_I_IT_OPEN];
  // The thin-wall sum of length times t^3 over 3 gives 8.11. It neglects the effects at the joints
  // and ends, hence the wide margin of 15 percent.
  double IT_thin = (2 * b * tf * tf * tf + hs * tw * tw * tw) / 3;
  EXPECT_NEAR(IT, IT_thin, 0.15 * IT_thin);
  DWQB_Stress_Point face = Point(2, 3, hs / 2 + tf / 2);
  DWQB_Stress_Point middle = Point(2, 3, hs / 2);
  EXPECT_NEAR(fabs(face.o), 1.0, 1e-9);
  // Absolute values, because the sign depends on which side of the wall counts as positive, and
  // that follows from its direction.
  EXPECT_NEAR(fabs(face.c_T), tf / IT, 1e-9);
  EXPECT_NEAR(middle.c_T, 0.0, 1e-9);
  // Bimoment stress at the flange tips: omega = hs b / 4 over
  // Iw = tf b^3 hs^2 / 24, antisymmetric over the four tips.
  double expected = 6 / (tf * b * b * hs);
  DWQB_Stress_Point tips[4] = {Point(1, -b / 2, hs / 2), Point(2, b / 2, hs / 2),
                               Point(4, -b / 2, -hs / 2), Point(5, b / 2, -hs / 2)};
  for (const DWQB_Stress_Point &p : tips) EXPECT_NEAR(fabs(p.c_B), expected, 1e-3 * expected);
  EXPECT_NEAR(tips[0].c_B, -tips[1].c_B, 1e-9);
  EXPECT_NEAR(tips[0].c_B, -tips[2].c_B, 1e-9);
  EXPECT_NEAR(Point(3, 0, 4).c_B, 0.0, 1e-9);
}

TEST_F(DwqbStressSectionTest, PartialSectionRecordsOfAllLines) {
  DWQB_TSG_Line items[5];
  DWQB_TSG_Array array = {items, 0, 5};
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.line = Append_DWQB_TSG_Line;
  // The array travels to Append_DWQB_TSG_Line through this slot of the visitor. The walls are
  // straight, so the filled records own no pieces that would have to be freed.
  visitor.user[2] = &array;
  ASSERT_EQ(Walk_DWQB_Result(&visitor), 1);
  ASSERT_EQ(array.count, 5);
  double area = 0, fz = 0, fy = 0, share = 0;
  for (const DWQB_TSG_Line &item : items) {
    area += item.A;
    // Entry 0 is the y force of the first unit flow and entry 3 the z force of the second. Summed
    // over the section each must give back its unit shear force.
    fy += item.forces[0];
    fz += item.forces[3];
    share += item.torsion_share;
  }
  EXPECT_NEAR(area, A, 1e-9);
  EXPECT_NEAR(fy, 1.0, 0.01);
  EXPECT_NEAR(fz, 1.0, 0.01);
  EXPECT_NEAR(share, 1.0, 1e-9);
}

// Closed sections through the general analysis path.
class DwqbStressClosedTest : public ::testing::Test {
protected:
  void SetUp() override {
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(0);
    Set_DWQB_Exact_Rect_Mode(0);
  }
};

TEST_F(DwqbStressClosedTest, CellTorsionFlowAtTheMiddleSurface) {
  // RHS 20 x 10, t = 0.5: Bredt's flow T / (2 Am) with Am = 200 on the cell's
  // share IT_cells / IT of the moment; the open part adds +-t / IT at the faces.
  const double b = 20, h = 10, t = 0.5, Am = b * h;
  Build_DWQB_RHS(b, h, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  // Worked through: the cell part is 4 * 40000 * 0.5 / 60 = 1333.3 and the open part 60 * 0.125 /
  // 3 = 2.5, so the cell carries 99.8 percent of the moment and q / t is close to 0.005.
  double it_cells = 4 * Am * Am * t / (2 * (b + h));
  double it_open = 2 * (b + h) * t * t * t / 3;
  double it = it_open + it_cells;
  double q = it_cells / it / (2 * Am);
  DWQB_Stress_Point p;
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 3, -h / 2, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(fabs(p.c_T), q / t, 0.02 * q / t);
  DWQB_Stress_Point outer, inner;
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 3, -h / 2 - t / 2, 0, 1, 0, 0, 0, 0, 2, 0, 0, &outer), 1);
  ASSERT_EQ(Calc_DWQB_Stress_Point(1, 3, -h / 2 + t / 2, 0, 1, 0, 0, 0, 0, 2, 0, 0, &inner), 1);
  // Uses the constants of the analysis and not the hand formula, so the step from the middle
  // surface to the faces can be checked to 1e-12 instead of 2 percent.
  double X = t / (DWQB_Model_State.results.root->integrals.v[DWQB_I_IT_OPEN] +
                  DWQB_Model_State.results.root->integrals.v[DWQB_I_IT_CELLS]);
  EXPECT_NEAR(outer.c_T - p.c_T, -outer.o * X, 1e-12);
  EXPECT_NEAR(inner.c_T - p.c_T, -inner.o * X, 1e-12);
  EXPECT_NEAR(fabs(outer.o), 1.0, 1e-9);
}

TEST_F(DwqbStressClosedTest, CircularTubeArcPieces) {
  // Each half circle of radius 10 gives eight pieces of 22.5 degrees whose
  // centre-line centroid lies at R sin(d/2) / (d/2) towards the piece middle.
  const double r = 10, t = 0.4;
  Build_DWQB_Circular_Tube(r, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Line *top = Find_DWQB_Line(1);
  ASSERT_NE(top, nullptr);
  DWQB_TSG_Line rec;
  ASSERT_EQ(Fill_DWQB_TSG_Line(top, &rec), 1);
  ASSERT_NE(rec.pieces, nullptr);
  const DWQB_TSG_Pieces *head = static_cast<const DWQB_TSG_Pieces *>(rec.pieces);
  ASSERT_EQ(head->count, 8);
  // The centroid of a curved piece lies slightly inside the arc: for 22.5 degrees at 9.936 instead
  // of 10.
  const double d = Pi / 8, distance = r * sin(d / 2) / (d / 2);
  double area = 0;
  for (int k = 0; k < 8; k++) {
    const DWQB_TSG_Line &p = head->first[k];
    double angle = (k + 0.5) * d; // from (r, 0) over the top
    EXPECT_NEAR(p.yc, distance * cos(angle), 1e-6) << k;
    EXPECT_NEAR(p.zc, distance * sin(angle), 1e-6) << k;
    // The tangent of the counter-clockwise run at the piece middle.
    EXPECT_NEAR(cos(p.direction), -sin(angle), 1e-9) << k;
    EXPECT_NEAR(sin(p.direction), cos(angle), 1e-9) << k;
    // No warping on a circular tube.
    EXPECT_NEAR(p.w_mean, 0.0, 1e-6) << k;
    area += p.A;
  }
  EXPECT_NEAR(area, rec.A, 1e-9);
  // The half circle has the area Pi * 10 * 0.4 = 12.57; the margin of half a percent covers the
  // straight segments of the outline.
  EXPECT_NEAR(rec.A, Pi * r * t, 5e-3 * Pi * r * t); // the outline is a polygon
  Free_DWQB_TSG_Line_Parts(&rec);
}

} // namespace
