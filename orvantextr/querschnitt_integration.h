// Integration of the stresses of a general section over a strain plane:
// normal force, moments, the initial-plane resultant W and the tangent
// stiffness; elastic section values; strain plane conversions.
#ifndef ORVANTEXTR_QUERSCHNITT_INTEGRATION_H
#define ORVANTEXTR_QUERSCHNITT_INTEGRATION_H

#include "orvantextr/querschnitt.h"

// Resultants of an integration (20 doubles, zeroed by the caller).
// K[r][c]: derivative of resultant c (0 N, 1 My, 2 Mz, 3 W) with respect to
// strain parameter r (0 eps0, 1 curvature along y, 2 curvature along z,
// 3 the factor d of the initial strain plane).
struct Section_Resultants {
  double N;  // sum stress·area
  double My; // sum stress·area·z
  double Mz; // minus sum stress·area·y
  double W;  // sum stress·area·h (initial strain plane)
  double K[4][4];
};

// Mask bits of Integrate_Querschnitt.
const int Integrate_Resultants = 0x1;
const int Integrate_Stiffness = 0x2;

// Weighted elastic section values (10 doubles).
struct Querschnitt_Section_Values {
  double A;      // weighted area
  double yc, zc; // centre
  double Azz;    // sum weighted area·z²
  double Ayy;    // sum weighted area·y²
  double Ayz;    // sum weighted area·y·z
  double I1, I2; // principal second moments about the centre
  double angle;  // principal angle
  double Ah;     // sum weighted area·initial strain h
};

// Selection flags of Calc_Querschnitt_Stiffness.
const int Stiffness_Steel_Groups = 0x2;    // two-sided lines with a nonzero options word
const int Stiffness_Other_Groups = 0x4;    // two-sided lines with options word 0
const int Stiffness_Other_Types = 0x10000; // lines of neither type

struct Neutral_Axis {
  double angle;
  double y, z; // axis point nearest the origin
};

// Adds the contributions of all groups to out; 1 when every group succeeded.
int Integrate_Querschnitt(Querschnitt *section, const Strain_Plane *plane, Section_Resultants *out,
                          double steel_factor, int mask);
// Integration of one group with one line and weight w, added to out. The
// section must already be placed and turned by the plane's angle.
int Integrate_Querschnittsgruppe(Querschnitt *section, Querschnittsgruppe *group,
                                 Spannungsdehnungslinie *line, const Strain_Plane *plane, double w,
                                 Section_Resultants *out, int mask);
// Zeroes out and integrates resultants and stiffness.
int Calc_Querschnitt_Resultants_Full(Querschnitt *section, const Strain_Plane *plane,
                                     double steel_factor, Section_Resultants *out);
// N, My, Mz, W into out[4]; out is zeroed even when an argument is missing.
int Calc_Querschnitt_Resultants(Querschnitt *section, const Strain_Plane *plane,
                                double steel_factor, double *out);
// Level 1 stops after the centre; a level below 1 counts as 1000.
int Calc_Querschnitt_Stiffness(Querschnitt *section, int flags, int level,
                               Querschnitt_Section_Values *out);
int Calc_Neutral_Axis_Of_Strain_Plane(const Querschnitt *section, const Strain_Plane *plane,
                                      Neutral_Axis *out);

// Process-wide scale of the resultants (s0 N, s1 My, s2 Mz, s3 W); null
// deactivates it and resets the factors to 1.0.
void Set_Querschnitt_Result_Scale(const double *factors);
// Copies the four factors; returns out when the scale is active, else null.
double *Get_Querschnitt_Result_Scale(double *out);

// Strain (and stress from the group's line) at the point (y, z) of the
// turned section; group may be null (stress 0).
int Calc_Group_Point_Strain(const Querschnittsgruppe *group, const Strain_Plane *plane, double y,
                            double z, double *strain, double *stress);

int Strain_Plane_From_Cartesian(double e0, double ky, double kz, double d, Strain_Plane *out);
int Strain_Plane_To_Cartesian(const Strain_Plane *plane, double *e0, double *ky, double *kz,
                              double *d);

#endif
