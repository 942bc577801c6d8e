// Geometry of a stiffener profile where it meets its plate: two legs or
// one, the thickness and width of the contact and the inclined webs of
// trapezoidal stiffeners at the mid-plane of the plate.
#ifndef STAHL_EC3_PROFILE_STIFFENER_PROFILE_H
#define STAHL_EC3_PROFILE_STIFFENER_PROFILE_H

#include "stahl_ec3/profile/profile_record.h"

// 1 for channels (C, U) and trapezoids, else 0.
int Is_Two_Leg_Stiffener(const Profile_Record *profile);
// Web angle, horizontal web thickness, offset of a web centre line between
// the flange and the plate mid-plane, half distance of the web centre lines
// at the plate mid-plane; every output may be null and is cleared first.
void Calc_Inclined_Web_Geometry_Checked(const Profile_Record *profile, double t_p, double *alpha,
                                        double *t_wh, double *offset, double *half_distance);
// The same outputs by stiffener type: channels give only the half distance.
void Calc_Stiffener_Geometry(const Profile_Record *profile, double t_p, double *alpha, double *t_wh,
                             double *offset, double *half_distance);
double Get_Stiffener_Attach_Thickness(const Profile_Record *profile);
double Calc_Stiffener_Attach_Width(const Profile_Record *profile, double t_p);
// 1: the attach width runs to the outer faces of the legs, 0: between
// their centre lines. Starts at 1.
int Set_Stiffener_Outer_Width(int flag);
int Get_Stiffener_Outer_Width(void);

#endif
