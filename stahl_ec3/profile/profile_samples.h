// Further catalogue samples of the profile family, the symmetrisation of
// parametric profiles, the smallest element thickness, a flat made from a
// plate, the net area of an angle with bolt holes, the area of a widening
// strip and a numbered name suffix.
#ifndef STAHL_EC3_PROFILE_PROFILE_SAMPLES_H
#define STAHL_EC3_PROFILE_PROFILE_SAMPLES_H

#include "stahl_ec3/profile/profile_record.h"

struct Plate_Record;

// Catalogue samples; each returns the result of Check_Profile_Record.
int Init_Profile_Sample_Unequal_Angle(Profile_Record *profile);
int Init_Profile_L100x10(Profile_Record *profile);
int Init_Profile_Tube_88_9x5(Profile_Record *profile);

// Equal flanges (and roots or welds) for parametric profiles; returns the profile.
Profile_Record *Make_Profile_Symmetric(Profile_Record *profile);
// Smallest element thickness in mm; 0 for imported sections and type 0.
double Get_Profile_Min_Thickness(const Profile_Record *profile);
// Parametric flat b x t of the plate's material; result of Check_Profile_Record.
int Make_Flat_Profile_From_Plate(const Plate_Record *plate, Profile_Record *profile);
// A - n d0 t, an unequal angle connected by its smaller leg counted as an
// equal angle of that leg (EN 1993-1-8, 3.10.3(4)); connected_leg non-zero:
// the angle is connected by its b_fo leg. 0 without a profile.
double Calc_Angle_Net_Area(const Profile_Record *profile, int connected_leg, int n, double d0,
                           double t);
// Area of a strip of the length widening from b1 to b2; a narrowing or
// constant strip counts with its start width.
double Calc_Widening_Strip_Area(double length, double b1, double b2);

// The numbered name suffix "_n"; the text is overwritten by the next call.
enum { NAME_SUFFIX_SIZE = 12 };
int Set_Name_Suffix_Number(int n);
const char *Get_Name_Suffix_Text(void);

// Hooks of the profile input panel that do nothing.
void Profile_Panel_Empty_Hook_1(void);
void Profile_Panel_Empty_Hook_2(void);

#endif
