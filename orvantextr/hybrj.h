// Powell's hybrid method for n nonlinear equations in n unknowns with a
// caller-supplied Jacobian, built on MINPACK's building blocks. Beside the
// classic driver pair this one limits and returns the iteration count and
// hands every proposed step to the caller's function before it is tried.
#ifndef ORVANTEXTR_HYBRJ_H
#define ORVANTEXTR_HYBRJ_H

// The caller's function, all arguments by reference. On *iflag:
//   1: store the residuals at x into fvec;
//   2: store the Jacobian at x into fjac (column-major, leading dimension
//      *ldfjac); fvec holds the current residuals and must not be changed;
//   3: fvec holds the step p just computed; it may be changed in place (for
//      example shortened), the solver then tries x - p; fjac must not be changed.
// Setting *iflag to a negative value stops the solver with that value as state.
typedef void (*Hybrj_Function)(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                               int *iflag);

// Driver with default settings (diag = 1 with mode 2, factor 100, no printing).
// *maxiter below 1 is replaced by 200 and written back. *lwa must be at least
// n*(n+13)/2. *info: 0 improper input, 1 converged, 2 iteration limit reached,
// 3 tolerance too small, 4 no good progress, negative: stopped by the function.
// *iterations: 1 after the first evaluation, plus one per successful step.
void hybrj1(Hybrj_Function fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
            double *tol, int *maxiter, int *info, double *wa, int *lwa, int *iterations);

// The method itself; arguments as in MINPACK's hybrj, with the iteration limit
// *maxiter in place of the evaluation limit and the iteration count returned.
// *info 5 (slow progress of the last ten steps) is kept apart from 4 here.
void hybrj(Hybrj_Function fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
           double *xtol, int *maxiter, double *diag, int *mode, double *factor, int *nprint,
           int *info, int *nfev, int *njev, double *r, int *lr, double *qtf, double *wa1,
           double *wa2, double *wa3, double *wa4, int *iterations);

#endif
