// The normal-stress limit state of the plastic limit state at one shear
// factor, solved directly: the strain plane p = (eps0, ky, kz, d) and the
// load factor lambda with R(p) = lambda·F and a strain utilisation of p equal
// to the target, by Newton's method on all unknowns together.
#ifndef ORVANTEXTR_PLO_LIMIT_H
#define ORVANTEXTR_PLO_LIMIT_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_iteration.h"

// What the limit state needs of a section besides its laws: magnitudes of the
// four resultants (N, My, Mz, W) that measure the residuals, and the elastic
// stiffness (rows as in Section_Resultants).
struct PLO_Limit_Scales {
  double r[4];
  double K[4][4];
};

// The magnitudes of the section as its laws stand: the axial resistance, and
// for the moments and the bimoment that resistance at the radii of gyration
// of the elastic section (each at least a millionth of it); and the stiffness
// of a plane that keeps every fibre elastic. 1 or 0.
int Calc_PLO_Limit_Scales(Querschnitt *section, PLO_Limit_Scales *out);

// Flag of Solve_PLO_Limit_State: from the start plane only, without the
// stages when it does not lead there.
const int PLO_Limit_Start_Only = 0x1;

// The limit state of forces at target utilisation t. start: a plane to start
// from, or null; the start is made from the elastic plane, raised to the
// target in stages, without one or when it does not lead there (unless flags
// hold PLO_Limit_Start_Only). Fills the result as the load-factor iteration
// does (plane, resultants, load factor, utilisation t, status 0); 1 when it
// converged, 0 otherwise (the result is then left as it was).
int Solve_PLO_Limit_State(Querschnitt *section, const Section_Forces *forces, double t,
                          const PLO_Limit_Scales *scales, const Strain_Plane *start, int flags,
                          Load_Factor_Result *result);

// ---------------------------------------------------------------- direct evaluation

// A section of area groups with two-sided laws of constant and linear
// segments, without pre-strain and at rest in its placement (the section of
// the thin-walled model is one), copied into a compact form: its polygon
// edges and prepared laws are evaluated directly, without turning frames.
const int PLO_Direct_Groups_Max = 64;
const int PLO_Direct_Edges_Max = 4096;

struct PLO_Direct_Group {
  int first, count; // edges of the group's boundary
  double w;         // weight of the group
  int initial;      // the group's initial strain plane takes part
  double e0, ky, kz;
  int segment_count;
  Law_Segment segments[Law_Segment_Max];
};

struct PLO_Direct_Section {
  int group_count;
  int edge_count;
  double Ls, Us; // strain limits of the two-sided lines
  int scale_active;
  double scale[4]; // the process-wide resultant scale when active
  PLO_Direct_Group groups[PLO_Direct_Groups_Max];
  double edges[PLO_Direct_Edges_Max][4]; // y, z of start and end
  // Whether an edge's end is a corner of its own (not the next edge's start).
  unsigned char end_corner[PLO_Direct_Edges_Max];
};

// 1 with the compact form of the section as its laws and settings stand, 0
// when the section holds anything else (the engine's integration then holds).
int Make_PLO_Direct_Section(Querschnitt *section, PLO_Direct_Section *out);

// Resultants with the tangent stiffness (as Calc_Querschnitt_Resultants_Full
// with steel factor 1), the strain utilisation (as
// Calc_Strain_Plane_Utilisation) and its gradient by the four plane values
// for the plane p = (eps0, ky, kz, d). 1, or 0 when a value is not finite.
int Calc_PLO_Direct_State(const PLO_Direct_Section *section, const double *p,
                          Section_Resultants *out, double *mu, double *grad);
// The strain utilisation alone, and its gradient when grad is given.
int Calc_PLO_Direct_Utilisation(const PLO_Direct_Section *section, const double *p, double *mu,
                                double *grad);

#endif
