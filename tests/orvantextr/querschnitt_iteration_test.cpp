// Strain-plane iteration: equilibrium planes of elastic rectangles by hand,
// load factors of elastic and fully plastic rectangles against their closed
// forms, the iteration limit, the step limit of the limit-plane search and
// degenerate load vectors.
#include "orvantextr/querschnitt_iteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "orvantextr/querschnitt_integration.h"

namespace {

const double Pi = 3.14159265358979323846;

struct Params {
  double p[14] = {};
};

// Two-sided linear law: stress = E·strain up to the limit strain epsu.
Params Linear_Law(double E, double epsu) {
  Params a;
  a.p[Law_BetaD] = a.p[Law_BetaZ] = E * epsu;
  a.p[Law_EpsD] = -epsu;
  a.p[Law_EpsZ] = epsu;
  a.p[Law_Epsu] = epsu;
  a.p[Law_Exponent] = 1.0;
  return a;
}

// S235 without hardening (kN/m² over per mille), limit strain 150.
Params Steel_Law() {
  Params a;
  Make_Bilinear_Law_Params(210000.0, 235.0, 150.0, 0.0, a.p);
  return a;
}

struct Section {
  Querschnitt *q = New_Querschnitt(1, 0);
  int next_id = 1;
  ~Section() { Delete_Querschnitt(q); }

  Spannungsdehnungslinie *Law(const Params &params) {
    Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(next_id++, 2, nullptr, params.p);
    Add_Spannungsdehnungslinie(q, line);
    return line;
  }
  Querschnittsknoten *Node(double y, double z) {
    Querschnittsknoten *node = New_Querschnittsknoten(next_id++, y, z);
    Add_Querschnittsknoten(q, node);
    return node;
  }
  // Counterclockwise rectangle b (along y) by h (along z) centred at (yc, zc).
  Querschnittsgruppe *Rectangle(Spannungsdehnungslinie *line, double b, double h, double yc,
                                double zc) {
    Querschnittsgruppe *group = New_Querschnittsflaeche(next_id++, line);
    Add_Querschnittsgruppe(q, group);
    double y[4] = {yc - b / 2, yc + b / 2, yc + b / 2, yc - b / 2};
    double z[4] = {zc - h / 2, zc - h / 2, zc + h / 2, zc + h / 2};
    Querschnittsknoten *nodes[4];
    for (int i = 0; i < 4; ++i) nodes[i] = Node(y[i], z[i]);
    for (int i = 0; i < 4; ++i) {
      Querschnittskante *edge = New_Querschnittskante(next_id++, nodes[i], nodes[(i + 1) % 4], 0);
      Add_Querschnittskante(q, edge);
      Add_Querschnittsflaeche_Kante(group, edge);
    }
    return group;
  }
};

// Resultants of the linear law E on a b×h rectangle at (yc, zc) for the
// strain e0 + ky·y + kz·z, by hand.
Section_Forces Elastic_Rectangle_Forces(double E, double b, double h, double yc, double zc,
                                        double e0, double ky, double kz) {
  double A = b * h;
  double Syy = b * b * b * h / 12 + A * yc * yc, Szz = b * h * h * h / 12 + A * zc * zc;
  double Syz = A * yc * zc;
  double N = E * (A * e0 + ky * A * yc + kz * A * zc);
  double My = E * (e0 * A * zc + ky * Syz + kz * Szz);
  double Mz = -E * (e0 * A * yc + ky * Syy + kz * Syz);
  return Section_Forces{N, My, Mz, 0.0};
}

void Expect_Finite(const Load_Factor_Result &r) {
  EXPECT_TRUE(std::isfinite(r.load_factor));
  EXPECT_TRUE(std::isfinite(r.residual));
  EXPECT_TRUE(std::isfinite(r.utilisation));
  EXPECT_TRUE(std::isfinite(r.plane.angle));
  EXPECT_TRUE(std::isfinite(r.plane.eps0));
  EXPECT_TRUE(std::isfinite(r.plane.curvature));
  EXPECT_TRUE(std::isfinite(r.plane.d));
}

class QuerschnittIterationTest : public ::testing::Test {
protected:
  void SetUp() override { mode_ = Get_Querschnitt_Calc_Mode(); }
  void TearDown() override { Set_Querschnitt_Calc_Mode(mode_); }
  int mode_ = 0;
};

// ---------------------------------------------------------------- equilibrium

TEST_F(QuerschnittIterationTest, EquilibriumPlaneOfElasticRectangle) {
  // 0.2 × 0.4 off the origin, so moments about the origin differ from those
  // about the centre; E = 1000, elastic up to 10 per mille.
  const double b = 0.2, h = 0.4, yc = 0.1, zc = -0.05, E = 1000.0;
  Section s;
  s.Rectangle(s.Law(Linear_Law(E, 10.0)), b, h, yc, zc);
  struct Case {
    double e0, ky, kz;
  } cases[] = {
      {0.5, 2.0, -3.0},   // biaxial bending with tension
      {-1.0, 0.0, 0.0},   // uniform compression
      {0.0, -4.0, 0.0},   // bending in y only, no normal force at the centre
      {-0.2, -1.0, -6.0}, // third quadrant of the curvature
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.e0 + 10 * c.ky + 100 * c.kz);
    // The zero normal force case is given about the centre.
    double e0 = c.e0 == 0.0 ? -(c.ky * yc + c.kz * zc) : c.e0;
    Section_Forces F = Elastic_Rectangle_Forces(E, b, h, yc, zc, e0, c.ky, c.kz);
    Strain_Plane_Record rec = {};
    ASSERT_EQ(Solve_Strain_Plane_For_Forces(s.q, &F, nullptr, 1.0, &rec, 0), 1);
    EXPECT_EQ(rec.status, 0);
    double ry, rz, re, rd;
    Strain_Plane_To_Cartesian(&rec.plane, &re, &ry, &rz, &rd);
    EXPECT_NEAR(re, e0, 1e-5);
    EXPECT_NEAR(ry, c.ky, 1e-4);
    EXPECT_NEAR(rz, c.kz, 1e-4);
    EXPECT_EQ(rec.plane.d, 0.0); // no initial strain planes: three unknowns
    EXPECT_GE(rec.plane.angle, 0.0);
    EXPECT_LT(rec.plane.angle, 2 * Pi);
    EXPECT_LE(rec.residual, 1e-4);
    EXPECT_GE(rec.iterations, 1);
    EXPECT_EQ(Get_Iteration_State()->section, nullptr);
  }
}

TEST_F(QuerschnittIterationTest, EquilibriumWithInitialStrainPlaneSolvesForD) {
  // Two rectangles, the upper one with the initial strain h = 1: its strain
  // is lowered by d, so d is found from W independently of the plane.
  Section s;
  Spannungsdehnungslinie *law = s.Law(Linear_Law(1000.0, 10.0));
  s.Rectangle(law, 0.2, 0.2, 0.0, -0.1);
  Querschnittsgruppe *top = s.Rectangle(law, 0.2, 0.2, 0.0, 0.1);
  Set_Querschnitt_Calc_Mode(0x10000);
  Law_Options options = {Law_Initial_Planes, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &options);
  Initial_Strain_Plane unit = {1.0, 0.0, 0.0, Initial_Strain_Plane_Active};
  Set_Group_Initial_Strain_Plane(top, &unit);
  // Strains: bottom 0.3 + 2z, top 0.3 + 2z - 0.5. By hand (A = 0.04 each):
  // N = 1000·(0.08·0.3 - 0.04·0.5) = 4; My = 1000·(2·Izz - 0.04·0.5·0.1)
  // with Izz = 0.2·0.4³/12; Mz = 0; W = 1000·0.04·(0.3 + 2·0.1 - 0.5) = 0.
  const double Izz = 0.2 * 0.4 * 0.4 * 0.4 / 12;
  Section_Forces F = {4.0, 1000.0 * (2 * Izz - 0.002), 0.0, 0.0};
  Strain_Plane_Record rec = {};
  ASSERT_EQ(Solve_Strain_Plane_For_Forces(s.q, &F, nullptr, 1.0, &rec, 0), 1);
  double e0, ky, kz, d;
  Strain_Plane_To_Cartesian(&rec.plane, &e0, &ky, &kz, &d);
  EXPECT_NEAR(e0, 0.3, 1e-5);
  EXPECT_NEAR(ky, 0.0, 1e-5);
  EXPECT_NEAR(kz, 2.0, 1e-4);
  EXPECT_NEAR(d, 0.5, 1e-5);
}

// ---------------------------------------------------------------- load factors

TEST_F(QuerschnittIterationTest, LoadFactorOfElasticRectangleReachesTargetStrain) {
  // Elastic rectangle: the extreme fibre strain λ·(N/(EA) + |My|/(E·Wy) +
  // |Mz|/(E·Wz)) reaches t·epsu.
  const double b = 0.2, h = 0.4, E = 1000.0, epsu = 10.0;
  Section s;
  s.Rectangle(s.Law(Linear_Law(E, epsu)), b, h, 0.0, 0.0);
  const double A = b * h, Wy = b * h * h / 6, Wz = h * b * b / 6;
  struct Case {
    Section_Forces F;
    double t;
  } cases[] = {
      {{-50.0, 0.0, 0.0, 0.0}, 1.0},
      {{20.0, 0.0, 0.0, 0.0}, 0.5},
      {{0.0, 8.0, 0.0, 0.0}, 1.0},
      {{-30.0, -4.0, 2.0, 0.0}, 0.8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.F.N + c.t);
    double strain =
        std::fabs(c.F.N) / (E * A) + std::fabs(c.F.My) / (E * Wy) + std::fabs(c.F.Mz) / (E * Wz);
    double expected = c.t * epsu / strain;
    Load_Factor_Result r = {};
    ASSERT_EQ(Iterate_Querschnitt_Load_Factor(s.q, &c.F, 1.0, nullptr, &r, 0, c.t), 1);
    // Converged to the default tolerance 1e-4 of the residual vector.
    EXPECT_NEAR(r.load_factor, expected, 1e-3 * expected);
    EXPECT_EQ(r.utilisation, c.t);
    EXPECT_EQ(r.status, 0);
    double size = expected * std::sqrt(c.F.N * c.F.N + c.F.My * c.F.My + c.F.Mz * c.F.Mz);
    EXPECT_NEAR(r.resultants.N, expected * c.F.N, 1e-3 * size);
    EXPECT_NEAR(r.resultants.My, expected * c.F.My, 1e-3 * size);
    EXPECT_NEAR(r.resultants.Mz, expected * c.F.Mz, 1e-3 * size);
    EXPECT_GE(r.plane.angle, 0.0);
    EXPECT_LT(r.plane.angle, 2 * Pi);
  }
}

TEST_F(QuerschnittIterationTest, LoadFactorWithInitialStrainPlaneWork) {
  // Two elastic rectangles (E = 1000, epsu = 10), the upper one with the
  // initial strain h = 1. The plane e0 = 0.3, kz = 2, d = 1 gives strains
  // 0.3 + 2z below and -0.7 + 2z above; by hand N = 1000·(0.04·0.1 - 0.04·0.5)
  // = -16, W = 1000·0.04·(-0.5) = -20 and My as below. The largest strain
  // is 0.7 at the joint, so λ = 10/0.7 for the target utilisation 1.
  Section s;
  Spannungsdehnungslinie *law = s.Law(Linear_Law(1000.0, 10.0));
  s.Rectangle(law, 0.2, 0.2, 0.0, -0.1);
  Querschnittsgruppe *top = s.Rectangle(law, 0.2, 0.2, 0.0, 0.1);
  Set_Querschnitt_Calc_Mode(0x10000);
  Law_Options options = {Law_Initial_Planes, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &options);
  Initial_Strain_Plane unit = {1.0, 0.0, 0.0, Initial_Strain_Plane_Active};
  Set_Group_Initial_Strain_Plane(top, &unit);
  const double Iz = 0.2 * 0.2 * 0.2 * 0.2 / 3; // ∫z² over one half, about the joint
  const double My = 1000.0 * (0.3 * -0.004 - 0.7 * 0.004 + 2.0 * 2.0 * Iz);
  Section_Forces F = {-16.0, My, 0.0, -20.0};
  Load_Factor_Result r = {};
  ASSERT_EQ(Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, nullptr, &r, 0), 1);
  const double expected = 10.0 / 0.7;
  EXPECT_NEAR(r.load_factor, expected, 1e-3 * expected);
  EXPECT_NEAR(r.resultants.W, expected * F.W, 2e-3 * expected * 20.0);
  EXPECT_NEAR(r.plane.d, expected, 2e-3 * expected);
}

TEST_F(QuerschnittIterationTest, PlasticRectangleUnderNormalForceAndBending) {
  // S235 rectangle 0.2 × 0.4: Npl = 18800 kN, Mpl,y = 1880 kNm, Mpl,z = 940 kNm.
  // Under N alone λ = Npl/|N|; under N and one moment the interaction
  // λ·M/Mpl = 1 - (λ·N/Npl)² of the fully plastic rectangle holds.
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.05, -0.1);
  const double Npl = 0.2 * 0.4 * 235000.0;
  const double Mply = 0.2 * 0.4 * 0.4 / 4 * 235000.0, Mplz = 0.4 * 0.2 * 0.2 / 4 * 235000.0;
  // Moments about the centre of the rectangle are given about the origin.
  auto About_Origin = [](double N, double My, double Mz) {
    return Section_Forces{N, My + (-0.1) * N, Mz - 0.05 * N, 0.0};
  };
  struct Case {
    double N, M, Mpl; // M acts about y (Mpl = Mply) or z (Mpl = Mplz)
  } cases[] = {
      {-1000.0, 0.0, Mply},   {2500.0, 0.0, Mply},    {0.0, 300.0, Mply},     {-1e7, 0.0, Mply},
      {-3000.0, 500.0, Mply}, {4000.0, -200.0, Mplz}, {-6000.0, 100.0, Mplz},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.N + c.M);
    double expected;
    double a = (c.N / Npl) * (c.N / Npl), m = std::fabs(c.M) / c.Mpl;
    if (c.M == 0.0)
      expected = Npl / std::fabs(c.N);
    else if (c.N == 0.0)
      expected = 1.0 / m;
    else
      expected = (-m + std::sqrt(m * m + 4 * a)) / (2 * a);
    Section_Forces F = c.Mpl == Mply ? About_Origin(c.N, c.M, 0.0) : About_Origin(c.N, 0.0, c.M);
    Load_Factor_Result r = {};
    ASSERT_EQ(Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, nullptr, &r, 0), 1);
    Expect_Finite(r);
    EXPECT_NEAR(r.load_factor, expected, 2e-3 * expected);
    EXPECT_NEAR(r.resultants.N, expected * c.N, 2e-3 * Npl);
  }
}

TEST_F(QuerschnittIterationTest, NegativeDirectFactorFallsBackToBracketing) {
  // Under uniform compression the direct search of this steel section starts
  // on the tension side (its limit planes begin with uniform tension) and
  // ends with a negative factor: that counts as failed.
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.0, 0.0);
  const double Npl = 0.2 * 0.4 * 235000.0;
  Section_Forces F = {-1000.0, 0.0, 0.0, 0.0};
  Load_Factor_Result r = {};
  EXPECT_EQ(Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, nullptr, &r, Iteration_Direct_Only), 0);
  EXPECT_LT(r.load_factor, 0.0);
  // Without the limit-surface fallback the bracketing finds it.
  r = Load_Factor_Result{};
  ASSERT_EQ(Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, nullptr, &r, Iteration_No_Limit_Plane), 1);
  EXPECT_NEAR(r.load_factor, Npl / 1000.0, 2e-3 * Npl / 1000.0);
  EXPECT_NEAR(r.resultants.N, -Npl, 2e-3 * Npl);
  EXPECT_GT(r.iterations, 1);
}

TEST_F(QuerschnittIterationTest, LimitSurfaceFallbackIsTakenAtFullUtilisation) {
  // With six iterations per run the direct search for N = 6000, My = 100
  // fails and the limit-plane search succeeds: its plane reaches the limit
  // strain (utilisation 1), which is accepted although the target is 0.5.
  // Plastic interaction: λ = 2.8831 (a = (6000/18800)², m = 100/1880).
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.0, 0.0);
  const double a = (6000.0 / 18800.0) * (6000.0 / 18800.0), m = 100.0 / 1880.0;
  const double expected = (-m + std::sqrt(m * m + 4 * a)) / (2 * a);
  Section_Forces F = {6000.0, 100.0, 0.0, 0.0};
  Iteration_Options six = {1e-4, 6};
  Load_Factor_Result r = {};
  ASSERT_EQ(Iterate_Querschnitt_Load_Factor(s.q, &F, 1.0, &six, &r, 0, 0.5), 1);
  EXPECT_EQ(r.status, 1);
  EXPECT_NEAR(r.utilisation, 1.0, 0.001);
  EXPECT_NEAR(r.load_factor, expected, 2e-3 * expected);
  EXPECT_NEAR(r.resultants.N, expected * F.N, 2e-3 * expected * F.N);
  // Without that fallback the bracketing ends at the target utilisation.
  r = Load_Factor_Result{};
  ASSERT_EQ(Iterate_Querschnitt_Load_Factor(s.q, &F, 1.0, &six, &r, Iteration_No_Limit_Plane, 0.5),
            1);
  EXPECT_NE(r.status, 1);
  EXPECT_LE(r.utilisation, 0.5 + 1e-3);
  EXPECT_NEAR(r.load_factor, expected, 2e-3 * expected);
}

TEST_F(QuerschnittIterationTest, TinyForcesAreEnlargedAndTheFactorRefersToThem) {
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.0, 0.0);
  const double Npl = 0.2 * 0.4 * 235000.0;
  // |F| below 0.001·|r| and also far below 1e-6 of it (scale capped at 1e6).
  for (double N : {-0.05, -1e-9}) {
    SCOPED_TRACE(N);
    Section_Forces F = {N, 0.0, 0.0, 0.0};
    Load_Factor_Result r = {};
    ASSERT_EQ(Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, Npl / -N, 2e-3 * Npl / -N);
    EXPECT_NEAR(r.resultants.N, -Npl, 2e-3 * Npl); // resultants at the limit itself
  }
}

TEST_F(QuerschnittIterationTest, IterationReferenceOfOffsetRectangle) {
  // The axial limit state acts at the centre of the rectangle; the reference
  // magnitudes are the plastic resistances (at domain 12 not fully plastic).
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.3, -0.1);
  const double Npl = 0.2 * 0.4 * 235000.0, Mply = 0.2 * 0.4 * 0.4 / 4 * 235000.0;
  for (double N : {-10.0, 10.0}) {
    Section_Forces F = {N, 5.0, -3.0, 0.0};
    double r[4], yN, zN;
    ASSERT_EQ(Calc_Iteration_Reference(s.q, &F, r, 1.0, &yN, &zN), 1);
    EXPECT_NEAR(yN, 0.3, 1e-9);
    EXPECT_NEAR(zN, -0.1, 1e-9);
    EXPECT_NEAR(r[0], Npl, 1e-6 * Npl);
    EXPECT_GT(r[1], 0.9 * Mply);
    EXPECT_LE(r[1], Mply * (1 + 1e-9));
    EXPECT_EQ(r[3], 0.0);
  }
}

// ---------------------------------------------------------------- solver control

TEST_F(QuerschnittIterationTest, IterationLimitIsHonoured) {
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.0, 0.0);
  // Plastic bending: the elastic start is far from the plane.
  Section_Forces F = {-2000.0, 1500.0, 0.0, 0.0};
  // The count starts at 1 and grows with every successful step.
  Iteration_Options few = {1e-4, 3};
  Strain_Plane_Record rec = {};
  EXPECT_EQ(Solve_Strain_Plane_For_Forces(s.q, &F, &few, 1.0, &rec, 0), 0);
  EXPECT_EQ(rec.status, 3); // iteration limit reached (state 2) plus one
  EXPECT_EQ(rec.iterations, 3);
  Iteration_Options many = {1e-7, 200};
  ASSERT_EQ(Solve_Strain_Plane_For_Forces(s.q, &F, &many, 1.0, &rec, 0), 1);
  EXPECT_EQ(rec.status, 0);
  EXPECT_GT(rec.iterations, 1);
  EXPECT_LE(rec.iterations, 200);
  // The found plane reproduces the forces.
  double R[4];
  Calc_Querschnitt_Resultants(s.q, &rec.plane, 1.0, R);
  EXPECT_NEAR(R[0], F.N, 1e-3);
  EXPECT_NEAR(R[1], F.My, 1e-3);
  // The load-factor iteration with few iterations per run ends; what it
  // finds is an equilibrium state below the plastic limit, whose factor is
  // 1.2314 here (N/Npl = 0.1064, M/Mpl = 0.7979).
  Load_Factor_Result r = {};
  int ok = Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, &few, &r, 0);
  Expect_Finite(r);
  if (ok) {
    EXPECT_GT(r.load_factor, 0.0);
    EXPECT_LE(r.load_factor, 1.2314 * 1.002);
    EXPECT_LE(r.utilisation, 1.0 + 1e-3);
  } else {
    EXPECT_NE(r.status, 0);
  }
  // Direct search only: no fallback after the failed run.
  r = Load_Factor_Result{};
  EXPECT_EQ(Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, &few, &r, Iteration_Direct_Only), 0);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.iterations, 3);
}

TEST_F(QuerschnittIterationTest, StepHookShortensTheLimitPlaneStep) {
  // Allowed change of the domain parameter h: 0.5 within 1 of the ends, half
  // the distance within 4 of them (counted from h <= 3 or h >= 30), else 2;
  // the angle step counts with 20/7.
  struct Case {
    double h, dh, da;    // position and proposed step
    double out_h, out_a; // the step tried
  } cases[] = {
      {10.0, 4.0, 0.0, 2.0, 0.0},  // r = 2
      {10.0, 1.0, 0.1, 1.0, 0.1},  // inside the limit: unchanged
      {0.5, -1.0, 0.0, -0.5, 0.0}, // near h = 0
      {2.0, 0.0, 0.7, 0.0, 0.35},  // angle alone: r = 2
      {31.0, 3.0, 0.0, 1.0, 0.0},  // 33 - h = 2: allowed 1
      {32.8, 0.5, 0.0, 0.5, 0.0},  // allowed 0.5: exactly r = 1, unchanged
      {20.0, 3.0, 0.525, 3.0 / std::sqrt(4.5), 0.525 / std::sqrt(4.5)}, // r² = 2.25 + 2.25
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.h);
    int n = 2, ld = 2, iflag = 3;
    double x[2] = {c.h, 1.0}, p[2] = {c.dh, c.da}, fjac[4] = {};
    Eval_Limit_Plane_Residuals(&n, x, p, fjac, &ld, &iflag);
    EXPECT_EQ(iflag, 3);
    EXPECT_NEAR(p[0], c.out_h, 1e-12);
    EXPECT_NEAR(p[1], c.out_a, 1e-12);
    EXPECT_EQ(x[0], c.h);
  }
}

TEST_F(QuerschnittIterationTest, LimitStrainPlaneFollowsTheForceDirection) {
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.0, 0.0);
  struct Case {
    Section_Forces F;
  } cases[] = {{{0.0, 100.0, 0.0, 0.0}}, {{-500.0, 0.0, -80.0, 0.0}}, {{300.0, 50.0, 50.0, 0.0}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.F.N + c.F.My);
    double r[4] = {1, 1, 1, 1};
    Limit_Plane_Record rec = {};
    ASSERT_EQ(Solve_Limit_Strain_Plane(s.q, &c.F, nullptr, 1.0, r, 0.0, 0.0, &rec, 0), 1);
    EXPECT_EQ(rec.status, 0);
    EXPECT_GE(rec.angle, 0.0);
    EXPECT_LT(rec.angle, 2 * Pi);
    EXPECT_GE(rec.domain, 0.0);
    EXPECT_LE(rec.domain, 33.0);
    // The resultants are parallel to the forces with the reported factor.
    const double f[3] = {c.F.N, c.F.My, c.F.Mz};
    const double R[3] = {rec.resultants.N, rec.resultants.My, rec.resultants.Mz};
    double scale = std::fabs(rec.load_factor) * std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    ASSERT_GT(rec.load_factor, 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(R[i], rec.load_factor * f[i], 1e-3 * scale);
  }
}

// ---------------------------------------------------------------- degenerate input

TEST_F(QuerschnittIterationTest, DegenerateLoadVectorsEndWithoutNaN) {
  Section s;
  s.Rectangle(s.Law(Steel_Law()), 0.2, 0.4, 0.0, 0.0);
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double Npl = 0.2 * 0.4 * 235000.0;
  struct Case {
    Section_Forces F;
    int ok;          // 1 found, 0 refused, -1 either (but finite)
    double lambda_N; // expected λ·N (0: not checked)
  } cases[] = {
      {{nan, 0.0, 0.0, 0.0}, 0, 0.0},     {{0.0, inf, 0.0, 0.0}, 0, 0.0},
      {{-inf, 0.0, 0.0, 0.0}, 0, 0.0},    {{0.0, 0.0, 0.0, 0.0}, 0, 0.0},
      {{-1e300, 0.0, 0.0, 0.0}, -1, 0.0}, {{1e300, 1e300, 0.0, 0.0}, -1, 0.0},
      {{-1e-300, 0.0, 0.0, 0.0}, 1, 0.0}, {{0.0, 0.0, 0.0, 5.0}, -1, 0.0},
      {{-1e5, 0.0, 0.0, 0.0}, 1, -Npl},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.F.N + c.F.My + c.F.W);
    Load_Factor_Result r = {};
    int ok = Calc_Querschnitt_Load_Factor(s.q, &c.F, 1.0, nullptr, &r, 0);
    if (c.ok >= 0) {
      EXPECT_EQ(ok, c.ok);
    }
    if (c.ok == 0) {
      EXPECT_EQ(r.load_factor, -1.0);
      continue;
    }
    Expect_Finite(r);
    if (ok) {
      EXPECT_GE(r.load_factor, 0.0);
    }
    if (ok && c.F.N == -1e-300) {
      EXPECT_GT(r.load_factor, 1e9); // no limit within reach
    }
    if (c.lambda_N != 0.0) {
      EXPECT_NEAR(r.load_factor * c.F.N, c.lambda_N, 2e-3 * Npl);
    }
  }
  // Missing arguments fail without effect.
  Section_Forces F = {-100.0, 0.0, 0.0, 0.0};
  Load_Factor_Result r = {};
  r.load_factor = 7.0;
  EXPECT_EQ(Calc_Querschnitt_Load_Factor(nullptr, &F, 1.0, nullptr, &r, 0), 0);
  EXPECT_EQ(Calc_Querschnitt_Load_Factor(s.q, nullptr, 1.0, nullptr, &r, 0), 0);
  EXPECT_EQ(r.load_factor, 7.0);
  EXPECT_EQ(Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, nullptr, nullptr, 0), 0);
}

} // namespace
