// Powell hybrid driver: input checks, stops by the function, the step hook and
// convergence on a few classic systems.
#include "orvantextr/hybrj.h"

#include <cminpack.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Test problem selected for the callback, with counters of its calls.
enum Problem { kCircleLine, kRosenbrock, kPowellBadlyScaled };

struct Probe {
  Problem problem = kCircleLine;
  int stop_at_call = 0; // stop with -1 on this call of any mode (0: never)
  bool stop_on_step = false;
  double step_divisor = 1.0;
  int calls = 0;
  int step_calls = 0;
  std::vector<std::vector<double>> step_x; // x at every step-hook call
  std::vector<std::vector<double>> eval_x; // x at every residual evaluation
};

Probe probe;

void residuals(int n, const double *x, double *f) {
  switch (probe.problem) {
  case kCircleLine:
    f[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
    f[1] = x[0] - x[1];
    break;
  case kRosenbrock:
    f[0] = 1.0 - x[0];
    f[1] = 10.0 * (x[1] - x[0] * x[0]);
    break;
  case kPowellBadlyScaled:
    f[0] = 1e4 * x[0] * x[1] - 1.0;
    f[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
    break;
  }
  (void)n;
}

void jacobian(const double *x, double *j, int ld) {
  // Column-major: j[i + k*ld] = d f_i / d x_k.
  switch (probe.problem) {
  case kCircleLine:
    j[0] = 2.0 * x[0], j[1] = 1.0, j[ld] = 2.0 * x[1], j[ld + 1] = -1.0;
    break;
  case kRosenbrock:
    j[0] = -1.0, j[1] = -20.0 * x[0], j[ld] = 0.0, j[ld + 1] = 10.0;
    break;
  case kPowellBadlyScaled:
    j[0] = 1e4 * x[1], j[1] = -std::exp(-x[0]), j[ld] = 1e4 * x[0], j[ld + 1] = -std::exp(-x[1]);
    break;
  }
}

void callback(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag) {
  ++probe.calls;
  if (probe.stop_at_call == probe.calls) {
    *iflag = -1;
    return;
  }
  if (*iflag == 1) {
    probe.eval_x.emplace_back(x, x + *n);
    residuals(*n, x, fvec);
  }
  if (*iflag == 2) jacobian(x, fjac, *ldfjac);
  if (*iflag == 3) {
    ++probe.step_calls;
    probe.step_x.emplace_back(x, x + *n);
    if (probe.stop_on_step) {
      *iflag = -1;
      return;
    }
    for (int i = 0; i < *n; ++i) fvec[i] /= probe.step_divisor;
  }
}

const int kAutoSize = -1000; // n taken from the start vector

struct Outcome {
  std::vector<double> x, f;
  int info = -99, iterations = -99, maxiter = 0;
};

Outcome solve(std::vector<double> x0, int maxiter = 0, double tol = 1e-10, int ld = -1,
              int lwa = -1, int n = kAutoSize) {
  Outcome run;
  run.x = x0;
  if (n == kAutoSize) n = static_cast<int>(x0.size());
  if (ld < 0) ld = n;
  if (lwa < 0) lwa = n * (n + 13) / 2;
  run.f.assign(x0.size() + 1, 0.0);
  std::vector<double> fjac(static_cast<size_t>(std::max(ld, 1) * std::max(n, 1)) + 4, 0.0);
  std::vector<double> wa(static_cast<size_t>(std::max(lwa, 1)), 0.0);
  run.maxiter = maxiter;
  hybrj1(callback, &n, run.x.data(), run.f.data(), fjac.data(), &ld, &tol, &run.maxiter, &run.info,
         wa.data(), &lwa, &run.iterations);
  return run;
}

class Hybrj : public ::testing::Test {
protected:
  void SetUp() override { probe = Probe(); }
};

TEST_F(Hybrj, ImproperInputReturnsStateZeroWithoutCallingTheFunction) {
  struct Case {
    const char *what;
    int n, ld, lwa;
    double tol;
  };
  const Case cases[] = {
      {"n = 0", 0, 2, 15, 1e-10},
      {"n < 0", -1, 2, 15, 1e-10},
      {"leading dimension below n", 2, 1, 15, 1e-10},
      {"negative tolerance", 2, 2, 15, -1e-3},
      {"work array too short", 2, 2, 14, 1e-10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    probe = Probe();
    Outcome run = solve({1.0, 0.5}, 0, c.tol, c.ld, c.lwa, c.n);
    EXPECT_EQ(run.info, 0);
    EXPECT_EQ(run.iterations, 0);
    EXPECT_EQ(probe.calls, 0);
  }
}

TEST_F(Hybrj, IterationLimitBelowOneBecomes200AndIsWrittenBack) {
  for (int limit : {0, -7}) {
    probe = Probe();
    Outcome run = solve({1.0, 0.5}, limit);
    EXPECT_EQ(run.maxiter, 200);
    EXPECT_EQ(run.info, 1);
  }
  // Also when the input is improper.
  Outcome bad = solve({1.0, 0.5}, 0, 1e-10, -1, -1, 0);
  EXPECT_EQ(bad.maxiter, 200);
  EXPECT_EQ(bad.info, 0);
}

TEST_F(Hybrj, CircleAndLineConvergeToTheRoot) {
  Outcome run = solve({1.0, 0.5});
  EXPECT_EQ(run.info, 1);
  EXPECT_NEAR(run.x[0], std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(run.x[1], std::sqrt(2.0), 1e-12);
  // The residuals returned are those at the solution.
  EXPECT_NEAR(run.f[0], 0.0, 1e-12);
  EXPECT_NEAR(run.f[1], 0.0, 1e-12);
  EXPECT_GE(run.iterations, 3);
  EXPECT_LT(run.iterations, 30);
}

TEST_F(Hybrj, StepHookSeesEveryStepAtTheCurrentIterate) {
  const std::vector<double> x0 = {1.0, 0.5};
  Outcome run = solve(x0);
  ASSERT_EQ(run.info, 1);
  // One hook call per tried step; every successful step raised the count.
  EXPECT_GE(probe.step_calls, run.iterations - 1);
  ASSERT_FALSE(probe.step_x.empty());
  EXPECT_EQ(probe.step_x.front(), x0);
  // Every step starts from an iterate: the start or a point tried before.
  for (const std::vector<double> &x : probe.step_x) {
    bool known = x == x0;
    for (const std::vector<double> &e : probe.eval_x) known = known || e == x;
    EXPECT_TRUE(known);
  }
  // The last step was tried from a point other than the start.
  EXPECT_NE(probe.step_x.back(), x0);
}

TEST_F(Hybrj, HalvedStepsStillConvergeInMoreIterations) {
  Outcome full = solve({1.0, 0.5});
  probe = Probe();
  probe.step_divisor = 2.0;
  Outcome half = solve({1.0, 0.5});
  EXPECT_EQ(half.info, 1);
  EXPECT_NEAR(half.x[0], std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(half.x[1], std::sqrt(2.0), 1e-9);
  EXPECT_GT(half.iterations, full.iterations);
}

TEST_F(Hybrj, StopsByTheFunctionBecomeTheState) {
  // Stop at the first evaluation: no iteration was counted.
  probe.stop_at_call = 1;
  Outcome first = solve({1.0, 0.5});
  EXPECT_EQ(first.info, -1);
  EXPECT_EQ(first.iterations, 0);
  EXPECT_EQ(probe.calls, 1);

  // Stop at the first Jacobian: the count has started.
  probe = Probe();
  probe.stop_at_call = 2;
  Outcome jac = solve({1.0, 0.5});
  EXPECT_EQ(jac.info, -1);
  EXPECT_EQ(jac.iterations, 1);

  // Stop from the step hook: x is left at the start.
  probe = Probe();
  probe.stop_on_step = true;
  Outcome step = solve({1.0, 0.5});
  EXPECT_EQ(step.info, -1);
  EXPECT_EQ(step.iterations, 1);
  EXPECT_EQ(step.x, (std::vector<double>{1.0, 0.5}));
  EXPECT_EQ(probe.step_calls, 1);
}

TEST_F(Hybrj, IterationLimitEndsWithStateTwo) {
  probe.problem = kRosenbrock;
  Outcome run = solve({-1.2, 1.0}, 2);
  EXPECT_EQ(run.info, 2);
  EXPECT_EQ(run.iterations, 2);
  EXPECT_EQ(run.maxiter, 2);
}

TEST_F(Hybrj, HarderSystemsConverge) {
  struct Case {
    const char *what;
    Problem problem;
    std::vector<double> x0, root;
  };
  const Case cases[] = {
      {"Rosenbrock", kRosenbrock, {-1.2, 1.0}, {1.0, 1.0}},
      {"Powell badly scaled", kPowellBadlyScaled, {0.0, 1.0}, {1.098159e-5, 9.106146}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    probe = Probe();
    probe.problem = c.problem;
    Outcome run = solve(c.x0, 0, 1e-12);
    EXPECT_EQ(run.info, 1);
    EXPECT_NEAR(run.x[0], c.root[0], 1e-6 * std::fabs(c.root[0]));
    EXPECT_NEAR(run.x[1], c.root[1], 1e-6 * std::fabs(c.root[1]));
    EXPECT_GT(run.iterations, 1);
  }
}

} // namespace

// The library's own driver, called through its C interface for comparison.
int library_callback(void *, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                     int iflag) {
  if (iflag == 1) residuals(n, x, fvec);
  if (iflag == 2) jacobian(x, fjac, ldfjac);
  return 0;
}

TEST_F(Hybrj, UntouchedStepsRetraceTheLibraryDriver) {
  // With the hook leaving every step as it is and no limit reached, our method
  // takes the very same steps as the library's hybrj in both scaling modes.
  struct Case {
    const char *what;
    Problem problem;
    std::vector<double> x0;
    int mode;
  };
  const Case cases[] = {
      {"circle and line, fixed scaling", kCircleLine, {1.0, 0.5}, 2},
      {"Rosenbrock, fixed scaling", kRosenbrock, {-1.2, 1.0}, 2},
      {"Rosenbrock, column-norm scaling", kRosenbrock, {-1.2, 1.0}, 1},
      {"Powell badly scaled, column-norm scaling", kPowellBadlyScaled, {0.0, 1.0}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    probe = Probe();
    probe.problem = c.problem;
    int n = 2, ld = 2, lr = 3, nprint = 0, mode = c.mode, maxiter = 1000;
    double xtol = 1e-12, factor = 100.0;
    std::vector<double> x = c.x0, f(2), fjac(4), diag(2, 1.0), r(3), qtf(2), w(8);
    int info = 0, nfev = 0, njev = 0, iterations = 0;
    hybrj(callback, &n, x.data(), f.data(), fjac.data(), &ld, &xtol, &maxiter, diag.data(), &mode,
          &factor, &nprint, &info, &nfev, &njev, r.data(), &lr, qtf.data(), &w[0], &w[2], &w[4],
          &w[6], &iterations);

    std::vector<double> lx = c.x0, lf(2), ljac(4), ldiag(2, 1.0), lr_(3), lqtf(2), lw(8);
    int lnfev = 0, lnjev = 0;
    int linfo = ::hybrj(library_callback, nullptr, 2, lx.data(), lf.data(), ljac.data(), 2, xtol,
                        100000, ldiag.data(), c.mode, factor, 0, &lnfev, &lnjev, lr_.data(), 3,
                        lqtf.data(), &lw[0], &lw[2], &lw[4], &lw[6]);
    EXPECT_EQ(info, linfo);
    EXPECT_EQ(nfev, lnfev);
    EXPECT_EQ(njev, lnjev);
    EXPECT_EQ(x, lx);
    EXPECT_EQ(f, lf);
    // One hook call per function evaluation at a trial point.
    EXPECT_EQ(probe.step_calls, nfev - 1);
  }
}
