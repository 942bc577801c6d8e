// Cross-section class of a whole member profile under N, M_y and M_z: the
// stress distribution of its plate parts, their c/t classes and the checks
// that the verification methods ask (allowed class, plate buckling, shear
// buckling, narrow flanges of welded I sections).
#ifndef STAHL_EC3_PROFILE_PROFILE_SECTION_CLASS_H
#define STAHL_EC3_PROFILE_PROFILE_SECTION_CLASS_H

#include <cstdio>

#include "stahl_ec3/profile/profile_record.h"

// Compressed fraction alpha and largest compressive stress sigma (N/mm²,
// compression positive) of the top flange, bottom flange and web parts for
// N (N, compression positive), M_y and M_z (Nmm). Every output but those of
// the web may be null.
void Calc_Part_Stress_Distribution(const Profile_Record *profile, double *alpha_top,
                                   double *alpha_bottom, double N, double My, double Mz,
                                   double *alpha_web, double *sigma_top, double *sigma_bottom,
                                   double *sigma_web, FILE *document);

// Overall class 1..4 (the largest part class), 0 when no class is needed or
// possible, -1 for profile type 0. no_enlargement sets gamma_M0 to 0 for the
// call; standard_E computes epsilon with E = 210000. The class outputs and
// the utilisation may be null; reference_class 0..3; caption follows the
// heading.
int Calc_Cross_Section_Class(Profile_Record *profile, double N, double My, double Mz,
                             double gamma_M0, int no_enlargement, int standard_E, int *class_top,
                             int *class_bottom, int *class_web, int reference_class,
                             double *utilisation, FILE *document, int detail, const char *caption);

// Method 0 "Elastisch-Elastisch" allows class 3, a positive method
// "Elastisch-Plastisch" class 2; a negative method checks nothing.
double Calc_CT_Utilisation_For_Method(Profile_Record *profile, int method, double N, double My,
                                      double Mz, double gamma_M0, int no_enlargement,
                                      int standard_E, FILE *document, int detail);
// 1 when the profile's class exceeds the class the method allows.
int Check_Class_For_Method(Profile_Record *profile, int method, double N, double My, double Mz,
                           double gamma_M0, int no_enlargement, int standard_E, FILE *document,
                           int detail);
// Plate buckling conditions of a profile and of a web plate given as a profile.
int Check_Profile_Class_For_Method(Profile_Record *profile, int method, double N, double My,
                                   double Mz, double gamma_M0, FILE *document, int detail);
int Check_Web_Plate_Class_For_Method(Profile_Record *web_plate, int method, double N, double My,
                                     double Mz, double gamma_M0, FILE *document, int detail);

// 1 when h_p/t_p exceeds 72 epsilon/eta (a detailed shear buckling check is
// required).
int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE *document, int detail);

// 1 when a flange of a parametric I section is narrower than its web and roots
// need.
int Is_Profile_Flange_Too_Narrow(const Profile_Record *profile);

#endif
