// Powell hybrid solver with a caller-supplied Jacobian, an iteration limit,
// the iteration count and a step hook, over MINPACK's building blocks.
#include "orvantextr/hybrj.h"

#include <cmath>

// cminpack declares its own hybrj1/hybrj with C linkage; ours differ in their
// parameters and have C++ linkage, so both coexist as overloads.
#include <cminpack.h>

namespace {

const double kP1 = 0.1;
const double kP5 = 0.5;
const double kP001 = 0.001;
const double kP0001 = 0.0001;

// Element (i, j) of a column-major matrix with leading dimension ld.
inline double &at(double *a, int ld, int i, int j) {
  return a[i + j * ld];
}

} // namespace

void hybrj(Hybrj_Function fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
           double *xtol, int *maxiter, double *diag, int *mode, double *factor, int *nprint,
           int *info, int *nfev, int *njev, double *r, int *lr, double *qtf, double *wa1,
           double *wa2, double *wa3, double *wa4, int *iterations) {
  const int nn = *n;
  const int ld = *ldfjac;
  const double epsmch = dpmpar(1);
  int iflag = 0;
  int iter = 0;
  int ipvt_unused[1] = {0};
  double delta = 0.0, xnorm = 0.0, fnorm = 0.0;

  *info = 0;
  *nfev = 0;
  *njev = 0;
  *iterations = 0;

  // Check the input parameters.
  bool proper = nn > 0 && ld >= nn && *xtol >= 0.0 && *maxiter > 0 && *factor > 0.0 &&
                *lr >= nn * (nn + 1) / 2;
  if (proper && *mode == 2) {
    for (int j = 0; j < nn; ++j)
      if (diag[j] <= 0.0) proper = false;
  }

  if (proper) {
    // Evaluate the function at the starting point.
    iflag = 1;
    fcn(n, x, fvec, fjac, ldfjac, &iflag);
    *nfev = 1;
  }
  if (proper && iflag >= 0) {
    fnorm = enorm(nn, fvec);
    iter = 1;
    int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;

    // Outer loop: a fresh Jacobian.
    for (;;) {
      bool jeval = true;
      iflag = 2;
      fcn(n, x, fvec, fjac, ldfjac, &iflag);
      ++*njev;
      if (iflag < 0) break;

      // QR factorisation of the Jacobian (no pivoting).
      qrfac(nn, nn, fjac, ld, 0, ipvt_unused, 1, wa1, wa2, wa3);

      // On the first iteration scale by the column norms if asked, and set
      // the step bound from the scaled norm of x.
      if (iter == 1) {
        if (*mode != 2) {
          for (int j = 0; j < nn; ++j) diag[j] = wa2[j] == 0.0 ? 1.0 : wa2[j];
        }
        for (int j = 0; j < nn; ++j) wa3[j] = diag[j] * x[j];
        xnorm = enorm(nn, wa3);
        delta = *factor * xnorm;
        if (delta == 0.0) delta = *factor;
      }

      // Form Q^T fvec in qtf.
      for (int i = 0; i < nn; ++i) qtf[i] = fvec[i];
      for (int j = 0; j < nn; ++j) {
        if (at(fjac, ld, j, j) != 0.0) {
          double sum = 0.0;
          for (int i = j; i < nn; ++i) sum += at(fjac, ld, i, j) * qtf[i];
          const double temp = -sum / at(fjac, ld, j, j);
          for (int i = j; i < nn; ++i) qtf[i] += at(fjac, ld, i, j) * temp;
        }
      }

      // Copy the triangular factor row-wise into the packed array r.
      int sing = 0;
      for (int j = 0; j < nn; ++j) {
        int l = j;
        for (int i = 0; i < j; ++i) {
          r[l] = at(fjac, ld, i, j);
          l += nn - i - 1;
        }
        r[l] = wa1[j];
        if (wa1[j] == 0.0) sing = 1;
      }

      // Accumulate the orthogonal factor in fjac.
      qform(nn, nn, fjac, ld, wa1);

      // Rescale if necessary.
      if (*mode != 2) {
        for (int j = 0; j < nn; ++j) diag[j] = std::fmax(diag[j], wa2[j]);
      }

      // Inner loop: steps with Broyden updates of the factor.
      bool refresh = false;
      for (;;) {
        if (*nprint > 0) {
          iflag = 0;
          if ((iter - 1) % *nprint == 0) fcn(n, x, fvec, fjac, ldfjac, &iflag);
          if (iflag < 0) break;
        }

        // The dogleg direction, handed to the caller who may shorten it.
        dogleg(nn, r, *lr, diag, qtf, delta, wa1, wa2, wa3);
        iflag = 3;
        fcn(n, x, wa1, fjac, ldfjac, &iflag);
        if (iflag < 0) break;

        // Store the direction p and x + p; the norm of p.
        for (int j = 0; j < nn; ++j) {
          wa1[j] = -wa1[j];
          wa2[j] = x[j] + wa1[j];
          wa3[j] = diag[j] * wa1[j];
        }
        const double pnorm = enorm(nn, wa3);

        // On the first iteration adjust the initial step bound.
        if (iter == 1) delta = std::fmin(delta, pnorm);

        // Evaluate the function at x + p and its norm.
        iflag = 1;
        fcn(n, wa2, wa4, fjac, ldfjac, &iflag);
        ++*nfev;
        if (iflag < 0) break;
        const double fnorm1 = enorm(nn, wa4);

        // Scaled actual reduction.
        double actred = -1.0;
        if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);

        // Scaled predicted reduction.
        int l = 0;
        for (int i = 0; i < nn; ++i) {
          double sum = 0.0;
          for (int j = i; j < nn; ++j) {
            sum += r[l] * wa1[j];
            ++l;
          }
          wa3[i] = qtf[i] + sum;
        }
        const double temp = enorm(nn, wa3);
        double prered = 0.0;
        if (temp < fnorm) prered = 1.0 - (temp / fnorm) * (temp / fnorm);

        // Ratio of actual to predicted reduction.
        double ratio = 0.0;
        if (prered > 0.0) ratio = actred / prered;

        // Update the step bound.
        if (ratio < kP1) {
          ncsuc = 0;
          ++ncfail;
          delta = kP5 * delta;
        } else {
          ncfail = 0;
          ++ncsuc;
          if (ratio >= kP5 || ncsuc > 1) delta = std::fmax(delta, pnorm / kP5);
          if (std::fabs(ratio - 1.0) <= kP1) delta = pnorm / kP5;
        }

        // A successful iteration: update x, fvec and their norms.
        if (ratio >= kP0001) {
          for (int j = 0; j < nn; ++j) {
            x[j] = wa2[j];
            wa2[j] = diag[j] * x[j];
            fvec[j] = wa4[j];
          }
          xnorm = enorm(nn, wa2);
          fnorm = fnorm1;
          ++iter;
        }

        // Progress counters.
        ++nslow1;
        if (actred >= kP001) nslow1 = 0;
        if (jeval) ++nslow2;
        if (actred >= kP1) nslow2 = 0;

        // Convergence.
        if (delta <= *xtol * xnorm || fnorm == 0.0) *info = 1;
        if (*info != 0) break;

        // Termination: iteration limit, tolerance too small, slow progress.
        if (iter >= *maxiter) *info = 2;
        if (kP1 * std::fmax(kP1 * delta, pnorm) <= epsmch * xnorm) *info = 3;
        if (nslow2 == 5) *info = 4;
        if (nslow1 == 10) *info = 5;
        if (*info != 0) break;

        // Too many failures: recompute the Jacobian.
        if (ncfail == 2) {
          refresh = true;
          break;
        }

        // Broyden rank-one update of the factor, of Q and of qtf.
        for (int j = 0; j < nn; ++j) {
          double sum = 0.0;
          for (int i = 0; i < nn; ++i) sum += at(fjac, ld, i, j) * wa4[i];
          wa2[j] = (sum - wa3[j]) / pnorm;
          wa1[j] = diag[j] * ((diag[j] * wa1[j]) / pnorm);
          if (ratio >= kP0001) qtf[j] = sum;
        }
        r1updt(nn, nn, r, *lr, wa1, wa2, wa3, &sing);
        r1mpyq(nn, nn, fjac, ld, wa2, wa3);
        r1mpyq(1, nn, qtf, 1, wa2, wa3);
        jeval = false;
      }
      if (!refresh) break;
    }
  }

  // Termination: a negative flag of the function becomes the state.
  if (iflag < 0) *info = iflag;
  iflag = 0;
  if (proper && *nprint > 0) fcn(n, x, fvec, fjac, ldfjac, &iflag);
  *iterations = iter;
}

void hybrj1(Hybrj_Function fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
            double *tol, int *maxiter, int *info, double *wa, int *lwa, int *iterations) {
  if (*maxiter < 1) *maxiter = 200;
  *info = 0;
  *iterations = 0;
  const int nn = *n;
  if (nn < 1 || *ldfjac < nn || *tol < 0.0 || *lwa < nn * (nn + 13) / 2) return;

  // Scaling fixed by the caller: every unknown weighs 1.
  for (int j = 0; j < nn; ++j) wa[j] = 1.0;
  int mode = 2;
  double factor = 100.0;
  int nprint = 0;
  int lr = nn * (nn + 1) / 2;
  int nfev = 0, njev = 0;
  hybrj(fcn, n, x, fvec, fjac, ldfjac, tol, maxiter, wa, &mode, &factor, &nprint, info, &nfev,
        &njev, &wa[6 * nn], &lr, &wa[nn], &wa[2 * nn], &wa[3 * nn], &wa[4 * nn], &wa[5 * nn],
        iterations);
  if (*info == 5) *info = 4;
}
