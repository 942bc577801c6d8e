// Closed-form section values of parametric profiles from their plate
// dimensions, plus the trapezoid and rectangle-torsion helpers used by the
// resistance checks. Imported sections (class 2) get 0 or keep their values.
#ifndef STAHL_EC3_PROFILE_PROFILE_VALUES_H
#define STAHL_EC3_PROFILE_PROFILE_VALUES_H

#include "stahl_ec3/profile/profile_record.h"

// Clear width c of the top (top 1) or bottom (top 0) flange outstand.
double Calc_Profile_Flange_Width_C(const Profile_Record *profile, int top);
// Clear web depth d_w.
double Calc_Profile_Web_Depth(const Profile_Record *profile);
double Calc_Profile_Area(const Profile_Record *profile);
double Calc_Profile_Perimeter(const Profile_Record *profile);
// Shear area parallel to the web; needs A.
double Calc_Profile_Shear_Area_Vz(const Profile_Record *profile);
// Shear area parallel to the flanges; needs A and A_vz.
double Calc_Profile_Shear_Area_Vy(const Profile_Record *profile);
// Sets y_s and z_s where the type has its own first moment; needs A.
void Calc_Profile_Centroid(Profile_Record *profile);
// Second moments; I_y needs z_s, I_z needs y_s, I_yz both.
double Calc_Profile_I_y(const Profile_Record *profile);
double Calc_Profile_I_z(const Profile_Record *profile);
double Calc_Profile_I_yz(const Profile_Record *profile);
// Elastic-plastic moduli of semi-compact sections; needs I, W_pl, d_w, c.
void Calc_Profile_Elastic_Plastic_Moduli(Profile_Record *profile);
// d_w, c_fo and c_fu.
void Calc_Profile_Clear_Widths(Profile_Record *profile);
// A, U, the shear areas, the centroid and the second moments, in that order.
void Calc_Profile_Area_Values(Profile_Record *profile);
// All of the above in order: d_w, c, A, U, shear areas, centroid, I, W_ep.
void Calc_Profile_Closed_Form_Values(Profile_Record *profile);
// Symmetric trapezoid of height a, top width b, bottom width c; every
// output may be null.
void Calc_Trapezoid_Section_Values(double a, double b, double c, double *area, double *I_y,
                                   double *z_c, double *I_z);
// Torsion constant of a solid rectangle; W_T through the output (may be null).
double Calc_Rectangle_Torsion_Constants(double a, double b, double *W_T);

#endif
