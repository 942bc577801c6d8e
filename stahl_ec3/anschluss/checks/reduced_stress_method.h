// Plate buckling of a web panel by the reduced stress method of EN 1993-1-5
// Section 10: the edge normal stresses and the mean shear stress form one
// stress field with one slenderness for plate and shear buckling, verified
// by (sigma_Ed/sigma_Rd)^2 + 3 (tau_Ed/tau_Rd)^2 <= 1. Shear lag neglected.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_REDUCED_STRESS_METHOD_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_REDUCED_STRESS_METHOD_H

#include <cstdio>

struct Profile_Record;
struct Plate_Record;

// Utilisation (never below 0) of one plate field: plate with material, t,
// loaded width b and length l = a; h_w the width for shear; two_sided when
// the plate is supported on both longitudinal edges; sigma_1, sigma_2 the
// edge stresses (compression positive), tau the shear stress, N/mm^2.
// level 0 short, 1 standard, above 1 detailed; a null document computes only.
double Check_Reduced_Stress_Method(Plate_Record *plate, double h_w, int two_sided, double sigma_1,
                                   double sigma_2, double tau, double gamma_M1, FILE *document,
                                   int level);

// Verifies the web of the panel profile (n_web_plates web plates of
// thickness t_s and width b_s thicken it) under N, M, V (N, Nmm; compression
// positive, M positive compresses the bottom) over the panel length a.
// class_flag: plate buckling to verify; shear_flag: shear buckling to
// verify. U_b (may be null) receives the utilisation, 0 when nothing was
// verified. The profile's web thickness and section values are changed
// during the call and restored before return. Always returns 0.
int Check_Buckling_Reduced_Stresses(Profile_Record *profile, int n_web_plates, int class_flag,
                                    double t_s, double b_s, double a, double N, double M, double V,
                                    double gamma_M0, double gamma_M1, int shear_flag, double *U_b,
                                    FILE *document, int level);

#endif
