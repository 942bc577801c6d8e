// Strain-plane iteration of a general section: the plane of given internal
// forces (equilibrium), the limit plane whose resultants point along given
// forces, and the load factor at which the forces reach a strain utilisation.
// Solved with the Powell hybrid driver of hybrj.h.
#ifndef ORVANTEXTR_QUERSCHNITT_ITERATION_H
#define ORVANTEXTR_QUERSCHNITT_ITERATION_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/querschnitt_limits.h"

// Internal forces: normal force, the two moments and the work term of the
// groups' initial strain planes (the first four values of Section_Resultants).
struct Section_Forces {
  double N;
  double My;
  double Mz;
  double W;
};

// Settings of one solver run; a null pointer means tolerance 1e-4, 100 iterations.
struct Iteration_Options {
  double tolerance;   // bound on the length of the residual vector
  int max_iterations; // iteration limit of one solver run
};

// Result of Solve_Limit_Strain_Plane.
struct Limit_Plane_Record {
  double angle;  // radians, in [0, 2pi)
  double domain; // domain parameter 0 to 33 of the limit planes
  Section_Forces resultants;
  double residual; // length of the last residual vector
  int iterations;
  double load_factor;
  int status; // final solver state plus one; 0 = converged
};

// Result of Iterate_Querschnitt_Load_Factor and Solve_Limit_Strain_State.
struct Load_Factor_Result {
  Strain_Plane plane; // on input with flag bit 0: the start plane
  Section_Forces resultants;
  double residual;
  int iterations;     // summed over all attempts of one call
  double load_factor; // -1.0 when none was found
  double utilisation;
  int status; // 0 direct or bracketed, 1 limit-surface fallback, else solver state + 1
  // Written only by the safety-factor search:
  double material_factor; // k of the result
  int code;               // Safety_Factor_Code_...
};

// Result of Solve_Strain_Plane_For_Forces.
struct Strain_Plane_Record {
  Strain_Plane plane;
  double residual;
  int iterations;
  int status; // final solver state plus one; 0 = converged
};

// Flags word of the iteration.
const int Iteration_Start_Given = 0x1;    // the result already holds the start
const int Iteration_Direct_Only = 0x2;    // no fallbacks after the direct search
const int Iteration_No_Limit_Plane = 0x4; // no limit-surface fallback

// The process-wide iteration state, valid while a solving operation runs.
struct Iteration_State {
  Querschnitt *section;
  double steel_factor;
  Section_Forces target;
  double scale[4]; // s0..s3 for N, My, Mz, W
  double yc, zc;   // centre about which moments are taken
  double tolerance2;
  double e0[4], b1[4], b2[4], b3[4]; // direction basis of the target
  int basis_built;
  double target_utilisation; // 1.0 outside the limit-state searches
};

Iteration_State *Get_Iteration_State(void);

// Iterate_Querschnitt_Load_Factor with target utilisation 1.0.
int Calc_Querschnitt_Load_Factor(Querschnitt *section, const Section_Forces *forces,
                                 double steel_factor, const Iteration_Options *options,
                                 Load_Factor_Result *result, int flags);
// Load factor at which the equilibrium plane of factor·forces has the target
// strain utilisation; 1 when found.
int Iterate_Querschnitt_Load_Factor(Querschnitt *section, const Section_Forces *forces,
                                    double steel_factor, const Iteration_Options *options,
                                    Load_Factor_Result *result, int flags,
                                    double target_utilisation);
// Direct search: a plane of the target utilisation whose resultants point
// along the forces (moments about (y0, z0)).
int Solve_Limit_Strain_State(Querschnitt *section, const Section_Forces *forces,
                             const Iteration_Options *options, double steel_factor,
                             const double *reference, double y0, double z0,
                             Load_Factor_Result *result, int flags, double target_utilisation);
// The limit plane (angle, domain parameter) whose resultants point along the forces.
int Solve_Limit_Strain_Plane(Querschnitt *section, const Section_Forces *forces,
                             const Iteration_Options *options, double steel_factor,
                             const double *reference, double y0, double z0,
                             Limit_Plane_Record *record, int flags);
// The plane whose resultants equal the forces.
int Solve_Strain_Plane_For_Forces(Querschnitt *section, const Section_Forces *forces,
                                  const Iteration_Options *options, double steel_factor,
                                  Strain_Plane_Record *record, int flags);
// Reference magnitudes reference[4] of the force components and the centre
// (y_N, z_N) of the axial resistance.
int Calc_Iteration_Reference(Querschnitt *section, const Section_Forces *forces, double *reference,
                             double steel_factor, double *y_N, double *z_N);
// Scale factors of the iteration state for its current section.
int Calc_Iteration_Scales(const Section_Forces *forces);
// Start plane of the equilibrium search for the current section.
int Estimate_Elastic_Strain_Plane(const Section_Forces *forces, Strain_Plane *plane);
// param = {angle, domain parameter}: start of the limit-surface search.
int Estimate_Limit_Plane_Parameters(double *param, const Section_Forces *forces,
                                    double steel_factor, double y0, double z0);
// Direction basis of target (four values), or of the current target when null.
int Build_Direction_Basis(const double *target);

// The solver's function of the limit-plane search (x = {domain parameter,
// angle}) with its step limit in mode 3, and its two direction residuals of
// limit resultants (N, My, Mz about the centre) against the current basis.
void Eval_Limit_Plane_Residuals(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                int *iflag);
void Calc_Limit_Direction_Residual(const double *resultants, double domain, double *out);

// ---------------------------------------------------------------- safety factor

// Bounds of the material factor k and the required safety coefficient
// (gamma_fix <= 0: from the steel strain of the limit state).
struct Safety_Factor_Params {
  double k_min;
  double k_max;
  double reserved;
  double gamma_fix;
};

// Load_Factor_Result::code of the safety-factor search.
const int Safety_Factor_Code_Converged = 0;
const int Safety_Factor_Code_At_K_Min = 1;
const int Safety_Factor_Code_Short_At_K_Max = 2;
const int Safety_Factor_Code_Failed = 4096;

// The material factor k in [k_min, k_max] at which the limit load factor of
// the forces equals the safety coefficient; 1 when the last solve converged.
int Iterate_Querschnitt_Safety_Factor(Querschnitt *section, const Section_Forces *forces,
                                      const Safety_Factor_Params *params,
                                      const Iteration_Options *options, Load_Factor_Result *result);
// Solver function of the joint solve: x = {-eps0, kappa cos, kappa sin, ln k}.
void Eval_Safety_Factor_Equations(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                  int *iflag);
// gamma_given when positive, else 1.75 to 2.1 from the largest strain (per
// mille) of the two-sided groups; the extent is filled when given.
int Calc_Strain_Safety_Coefficient(Querschnitt *section, const Strain_Plane *plane,
                                   double gamma_given, double *gamma, Strain_Extent *extent);

// ---------------------------------------------------------------- solve wrappers

// Evaluation counters of the equation routines (section evaluations and
// Jacobian requests), counted while the switch is nonzero.
void Reset_Iteration_Counts(void);
void Get_Iteration_Counts(int *evaluations, int *jacobians);
int Set_Iteration_Counting(int on);
// Counts one call of an equation routine with this flag (1 or 2).
void Count_Iteration_Call(int iflag);

// (forces·resultants)/|forces|² over n components, 1e10 when it would be larger.
double Calc_Force_Ratio(const double *forces, const double *resultants, int n);

// Result of Solve_Strain_Plane_For_Small_Forces.
struct Force_Plane_Result {
  Strain_Plane_Record solve; // plane, residual, iterations, status
  Section_Forces resultants;
  double ratio; // (F·R)/|F|² for the forces as given
};

// Solve_Strain_Plane_For_Forces after lifting forces below 0.001 of the
// section's reference magnitudes.
int Solve_Strain_Plane_For_Small_Forces(Querschnitt *section, const Section_Forces *forces,
                                        double steel_factor, const Iteration_Options *options,
                                        Force_Plane_Result *result, int flags);
// Solve_Limit_Strain_Plane, restarted from the load-factor plane's angle
// under limit-strain scales 1/(8 mu) .. 1/mu when it fails.
int Solve_Limit_Strain_Plane_Restarted(Querschnitt *section, const Section_Forces *forces,
                                       double steel_factor, const Iteration_Options *options,
                                       Limit_Plane_Record *result, int flags);

#endif
