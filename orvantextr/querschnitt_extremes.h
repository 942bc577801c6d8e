// Strain extremes of a plane, the plane through given strains at two extreme
// fibres, extremes and derivatives of the limit strain planes, the separate
// tension and compression resultants and the mean pre-strain plane.
#ifndef ORVANTEXTR_QUERSCHNITT_EXTREMES_H
#define ORVANTEXTR_QUERSCHNITT_EXTREMES_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/querschnitt_limits.h"

// Fibre flags of Calc_Strain_Plane_From_Fibre_Strains.
const int Fibre_First_Two_Sided = 0x2;   // first fibre from the two-sided groups
const int Fibre_Second_One_Sided = 0x10; // second fibre from the one-sided groups

// Group selection of Calc_Querschnitt_Prestrain_Plane.
const int Prestrain_One_Sided = 0x1;
const int Prestrain_Two_Sided_Set = 0x2;  // options word set
const int Prestrain_Two_Sided_Zero = 0x4; // options word 0
const int Prestrain_Other_Types = 0x10000;

// Calc_Querschnitt_Extent; 0 without calling it when an argument is missing.
int Calc_Strain_Plane_Extremes(Querschnitt *section, const Strain_Plane *plane,
                               Strain_Extent *extent);
// input = (angle, strain at the first fibre, strain at the second fibre):
// the plane of that angle with these strains at the least strain of the
// first fibre's groups and the greatest of the second's.
int Calc_Strain_Plane_From_Fibre_Strains(Querschnitt *section, const double *input, int flags,
                                         Strain_Plane *out);
// Extremes of the limit strain plane of param = (angle, domain t).
int Calc_Limit_Plane_Extremes(Querschnitt *section, const double *param, Strain_Extent *extent);
// out[1], out[2]: derivatives of t by eps0 and by the curvature at (angle,
// t) by central differences of step h (0.0001 when 0 or below); out[0] and
// out[3] are 0.
int Calc_Limit_Plane_Sensitivity(Querschnitt *section, const double *param, double h, double *out);
// out = (Ft, yt, zt, Fc, yc, zc): resultant and its point of the tension
// and of the compression branch of every law.
int Calc_Tension_Compression_Resultants(Querschnitt *section, const Strain_Plane *plane,
                                        double factor, double *out);
// The mean pre-strain plane of the selected groups, weighted by their
// normal force at a uniform strain of 1.
int Calc_Querschnitt_Prestrain_Plane(Querschnitt *section, int selection, Strain_Plane *out);

#endif
