// Safety-factor search on a steel rectangle 0.02 × 0.2 m (S235, elastic to
// 1.119 per mille, limit 25 per mille) under N = -300 kN, My = 20 kNm against
// the fully plastic interaction (μN/Npl)² + μM/Mpl = 1, Npl = 940k, Mpl = 47k;
// the strain rule of the safety coefficient; the solve wrappers and counters.
#include <gtest/gtest.h>

#include <cmath>

#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_iteration.h"
#include "orvantextr/querschnitt_limits.h"

namespace {

const double Npl = 0.02 * 0.2 * 235000.0;           // 940 kN
const double Mpl = 0.02 * 0.2 * 0.2 / 4 * 235000.0; // 47 kNm

// μ of the fully plastic rectangle with strengths times k.
double Plastic_Mu(double N, double M, double k) {
  const double a = (N / (k * Npl)) * (N / (k * Npl)), b = std::fabs(M) / (k * Mpl);
  return (-b + std::sqrt(b * b + 4.0 * a)) / (2.0 * a);
}

// k at which the plastic μ equals gamma.
double Plastic_K(double N, double M, double gamma) {
  const double a = (gamma * N / Npl) * (gamma * N / Npl), b = gamma * std::fabs(M) / Mpl;
  const double u = (-b + std::sqrt(b * b + 4.0 * a)) / (2.0 * a); // 1/k
  return 1.0 / u;
}

struct Rectangle_Section {
  Querschnitt *q = New_Querschnitt(1, 0);
  Querschnittsgruppe *group = nullptr;
  Rectangle_Section() {
    double p[14] = {235000.0, 235000.0, -1.119, 1.119, 25.0, 0.0, 1.0};
    Spannungsdehnungslinie *law = New_Spannungsdehnungslinie(1, 2, nullptr, p);
    Add_Spannungsdehnungslinie(q, law);
    group = New_Querschnittsflaeche(2, law);
    group->options.flags = 1; // the material factor applies
    Add_Querschnittsgruppe(q, group);
    const double y[4] = {-0.01, 0.01, 0.01, -0.01}, z[4] = {-0.1, -0.1, 0.1, 0.1};
    Querschnittsknoten *nodes[4];
    for (int i = 0; i < 4; ++i) {
      nodes[i] = New_Querschnittsknoten(10 + i, y[i], z[i]);
      Add_Querschnittsknoten(q, nodes[i]);
    }
    for (int i = 0; i < 4; ++i) {
      Querschnittskante *edge = New_Querschnittskante(20 + i, nodes[i], nodes[(i + 1) % 4], 0);
      Add_Querschnittskante(q, edge);
      Add_Querschnittsflaeche_Kante(group, edge);
    }
  }
  ~Rectangle_Section() { Delete_Querschnitt(q); }
};

const Section_Forces Loads = {-300.0, 20.0, 0.0, 0.0};

TEST(QuerschnittSafetyFactorTest, EngineLoadFactorMatchesPlasticInteraction) {
  Rectangle_Section s;
  const double mu = Plastic_Mu(Loads.N, Loads.My, 1.0);
  EXPECT_NEAR(mu, 1.6769, 1e-4);
  Load_Factor_Result r = {};
  ASSERT_EQ(Iterate_Querschnitt_Load_Factor(s.q, &Loads, 1.0, nullptr, &r, 0, 1.0), 1);
  // The limit strain of 25 per mille leaves the engine a little below.
  EXPECT_LE(r.load_factor, mu * 1.0001);
  EXPECT_GE(r.load_factor, mu * 0.995);
}

TEST(QuerschnittSafetyFactorTest, SearchCodesAndFactors) {
  const double k_fix = Plastic_K(Loads.N, Loads.My, 1.5);
  EXPECT_NEAR(k_fix, 0.8945, 1e-4);
  struct Case {
    const char *what;
    Safety_Factor_Params p;
    int ret, code;
    double k, tolerance;
  } cases[] = {
      {"fixed gamma inside the range", {0.5, 2.0, 0.0, 1.5}, 1, 0, k_fix, 0.005},
      {"k_max too small", {0.1, 0.5, 0.0, 1.5}, 1, 2, 0.5, 0.0},
      // The first secant step falls below k_min = 1.2: taken at k_min, where
      // the section still carries more than gamma.
      {"required factor below k_min", {1.2, 2.0, 0.0, 1.5}, 1, 1, 1.2, 0.0},
      {"k_max below k_min is raised", {1.2, 0.7, 0.0, 1.5}, 1, 1, 1.2, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Rectangle_Section s;
    Load_Factor_Result r = {};
    EXPECT_EQ(Iterate_Querschnitt_Safety_Factor(s.q, &Loads, &c.p, nullptr, &r), c.ret);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NEAR(r.material_factor, c.k, c.k * c.tolerance + 1e-12);
    EXPECT_GT(r.iterations, 0);
    if (c.code == 0) {
      EXPECT_NEAR(r.load_factor, 1.5, 1.5 * 0.002);
    } else {
      EXPECT_NEAR(r.load_factor, Plastic_Mu(Loads.N, Loads.My, c.k), 0.006 * r.load_factor);
    }
  }
}

TEST(QuerschnittSafetyFactorTest, RatioWithinTheWindowAtKMaxNeedsNoSearch) {
  // gamma equal to the engine's own mu at k_max: code 0 at k_max with the
  // evaluations of that one state.
  Rectangle_Section s;
  Load_Factor_Result at_max = {};
  ASSERT_EQ(Iterate_Querschnitt_Load_Factor(s.q, &Loads, 2.0, nullptr, &at_max, 0, 1.0), 1);
  Safety_Factor_Params p = {0.5, 2.0, 0.0, at_max.load_factor * 1.0005};
  Load_Factor_Result r = {};
  EXPECT_EQ(Iterate_Querschnitt_Safety_Factor(s.q, &Loads, &p, nullptr, &r), 1);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.material_factor, 2.0);
  EXPECT_EQ(r.iterations, at_max.iterations);
}

TEST(QuerschnittSafetyFactorTest, StrainDerivedGammaAndLowerBound) {
  // Without gamma_fix the coefficient follows the steel strain of the limit
  // state (25 per mille here): 1.75. k_min = -2 counts as 0.
  Rectangle_Section s;
  Safety_Factor_Params p = {-2.0, 2.0, 0.0, 0.0};
  Load_Factor_Result r = {};
  EXPECT_EQ(Iterate_Querschnitt_Safety_Factor(s.q, &Loads, &p, nullptr, &r), 1);
  EXPECT_EQ(r.code, 0);
  const double k = Plastic_K(Loads.N, Loads.My, 1.75);
  EXPECT_NEAR(r.material_factor, k, 0.005 * k);
  EXPECT_NEAR(r.load_factor, 1.75, 1.75 * 0.002);
}

TEST(QuerschnittSafetyFactorTest, MissingArgumentsAndFailedStart) {
  Rectangle_Section s;
  Safety_Factor_Params p = {0.5, 2.0, 0.0, 1.5};
  Load_Factor_Result r = {};
  EXPECT_EQ(Iterate_Querschnitt_Safety_Factor(s.q, &Loads, &p, nullptr, nullptr), 0);
  r.status = 7;
  EXPECT_EQ(Iterate_Querschnitt_Safety_Factor(nullptr, &Loads, &p, nullptr, &r), 0);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Iterate_Querschnitt_Safety_Factor(s.q, &Loads, nullptr, nullptr, &r), 0);
  // Zero forces have no load factor: the start state fails.
  const Section_Forces zero = {0.0, 0.0, 0.0, 0.0};
  r = Load_Factor_Result{};
  EXPECT_EQ(Iterate_Querschnitt_Safety_Factor(s.q, &zero, &p, nullptr, &r), 0);
  EXPECT_EQ(r.code, 4096);
  EXPECT_EQ(r.material_factor, 2.0);
  EXPECT_EQ(r.iterations, 0);
}

TEST(QuerschnittSafetyFactorTest, StrainRuleOfTheSafetyCoefficient) {
  Rectangle_Section s;
  struct Case {
    double eps, gamma;
  } cases[] = {{1.5, 1.925}, {3.0, 1.75}, {4.0, 1.75}, {-1.0, 2.1}, {0.0, 2.1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.eps);
    Strain_Plane uniform = {0.0, c.eps, 0.0, 0.0};
    double gamma = 0.0;
    Strain_Extent e;
    EXPECT_NE(Calc_Strain_Safety_Coefficient(s.q, &uniform, 0.0, &gamma, &e), 0);
    EXPECT_NEAR(gamma, c.gamma, 1e-12);
    EXPECT_NEAR(e.two_sided_max, c.eps, 1e-12);
    // A given coefficient is kept; the extent is still filled.
    e.two_sided_max = 99.0;
    EXPECT_NE(Calc_Strain_Safety_Coefficient(s.q, &uniform, 1.3, &gamma, &e), 0);
    EXPECT_EQ(gamma, 1.3);
    EXPECT_NEAR(e.two_sided_max, c.eps, 1e-12);
  }
  double gamma = 0.0;
  EXPECT_EQ(Calc_Strain_Safety_Coefficient(nullptr, nullptr, 1.4, &gamma, nullptr), 0);
  EXPECT_EQ(gamma, 1.4);
}

TEST(QuerschnittSafetyFactorTest, LimitStrainScaleDividesTheLimitFactor) {
  Rectangle_Section s;
  Strain_Plane half = {0.0, 12.5, 0.0, 0.0}; // half of the 25 per mille limit
  double out[3];
  ASSERT_NE(Calc_Strain_Plane_Limit_Factor(s.q, &half, out), 0);
  EXPECT_NEAR(out[2], 0.5, 1e-12);
  Set_Limit_Strain_Scale(0.5);
  ASSERT_NE(Calc_Strain_Plane_Limit_Factor(s.q, &half, out), 0);
  EXPECT_NEAR(out[2], 1.0, 1e-12);
  double mu = 0.0;
  ASSERT_NE(Calc_Strain_Plane_Utilisation(s.q, &half, &mu), 0);
  EXPECT_NEAR(mu, 1.0, 1e-12);
  Set_Limit_Strain_Scale(-3.0);
  EXPECT_EQ(Get_Limit_Strain_Scale(), 1.0);
}

TEST(QuerschnittSafetyFactorTest, CountersFollowTheirSwitch) {
  Rectangle_Section s;
  Reset_Iteration_Counts();
  EXPECT_EQ(Set_Iteration_Counting(1), 0);
  Load_Factor_Result r = {};
  ASSERT_EQ(Iterate_Querschnitt_Load_Factor(s.q, &Loads, 1.0, nullptr, &r, 0, 1.0), 1);
  int evaluations = -1, jacobians = -1;
  Get_Iteration_Counts(&evaluations, &jacobians);
  EXPECT_GT(evaluations, jacobians);
  EXPECT_GT(jacobians, 0);
  EXPECT_EQ(Set_Iteration_Counting(0), 1);
  ASSERT_EQ(Iterate_Querschnitt_Load_Factor(s.q, &Loads, 1.0, nullptr, &r, 0, 1.0), 1);
  int after = -1;
  Get_Iteration_Counts(&after, nullptr);
  EXPECT_EQ(after, evaluations);
  Get_Iteration_Counts(nullptr, nullptr);
  Reset_Iteration_Counts();
  Get_Iteration_Counts(&evaluations, &jacobians);
  EXPECT_EQ(evaluations, 0);
  EXPECT_EQ(jacobians, 0);
}

TEST(QuerschnittSafetyFactorTest, SmallForcesAreLiftedAndTheRatioRefersToThem) {
  Rectangle_Section s;
  // Elastic states: N = -94 kN (0.1 Npl) gives -0.1119 per mille everywhere
  // and goes to the solver as it is (ratio 1); -0.0094 kN is lifted, so the
  // plane and the ratio (resultants over the given forces) grow alike.
  struct Case {
    Section_Forces F;
    double eps0;
    bool lifted;
  } cases[] = {{{-94.0, 0.0, 0.0, 0.0}, -0.1119, false},
               {{-0.0094, 0.0, 0.0, 0.0}, -0.1119e-4, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.F.N);
    Force_Plane_Result r = {};
    ASSERT_EQ(Solve_Strain_Plane_For_Small_Forces(s.q, &c.F, 1.0, nullptr, &r, 0), 1);
    EXPECT_EQ(r.solve.status, 0);
    if (c.lifted) {
      EXPECT_GT(r.ratio, 100.0);
    } else {
      EXPECT_NEAR(r.ratio, 1.0, 1e-6);
    }
    EXPECT_NEAR(r.resultants.N, r.ratio * c.F.N, 1e-6 * std::fabs(r.resultants.N));
    EXPECT_NEAR(r.solve.plane.eps0, r.ratio * c.eps0, 1e-6 * std::fabs(r.solve.plane.eps0));
  }
  // Zero forces are scaled by 1e6 and stay 0; the capped ratio grows alike.
  const Section_Forces zero = {0.0, 0.0, 0.0, 0.0};
  Force_Plane_Result r = {};
  Solve_Strain_Plane_For_Small_Forces(s.q, &zero, 1.0, nullptr, &r, 0);
  EXPECT_EQ(r.ratio, 1e10 * 1e6);
  EXPECT_EQ(Solve_Strain_Plane_For_Small_Forces(nullptr, &Loads, 1.0, nullptr, nullptr, 0), 0);
}

TEST(QuerschnittSafetyFactorTest, RestartedLimitPlaneFindsTheLimitState) {
  Rectangle_Section s;
  Limit_Plane_Record r = {};
  ASSERT_EQ(Solve_Limit_Strain_Plane_Restarted(s.q, &Loads, 1.0, nullptr, &r, 0), 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_NEAR(r.load_factor, Plastic_Mu(Loads.N, Loads.My, 1.0), 0.006 * r.load_factor);
  EXPECT_EQ(Get_Limit_Strain_Scale(), 1.0);
  EXPECT_EQ(Solve_Limit_Strain_Plane_Restarted(s.q, &Loads, 1.0, nullptr, nullptr, 0), 0);
  r.status = 5;
  EXPECT_EQ(Solve_Limit_Strain_Plane_Restarted(nullptr, &Loads, 1.0, nullptr, &r, 0), 0);
  EXPECT_EQ(r.status, 1);
}

} // namespace
