// Stiffener profiles at their plate: legs, contact thickness and width, and
// the inclined webs of trapezoids.
#include "stahl_ec3/profile/stiffener_profile.h"

#include <cmath>

#include "stahl_ec3/profile/profile_model.h"

namespace {

// Shared by all profiles: a change alters each later attach width except that of trapezoids, which
// do not read it. The setter stores its argument as given, and any non-zero value counts as on.
int Stiffener_Outer_Width = 1;

bool Is_Channel(int type) {
  return type == PROFILE_TYPE_C || type == PROFILE_TYPE_U;
}

void Clear_Outputs(double *alpha, double *t_wh, double *offset, double *half_distance) {
  if (alpha) *alpha = 0.0;
  if (t_wh) *t_wh = 0.0;
  if (offset) *offset = 0.0;
  if (half_distance) *half_distance = 0.0;
}

} // namespace

int Is_Two_Leg_Stiffener(const Profile_Record *profile) {
  if (!profile) return 0;
  return Is_Channel(profile->type) || profile->type == PROFILE_TYPE_TRAPEZOID;
}

void Calc_Inclined_Web_Geometry_Checked(const Profile_Record *profile, double t_p, double *alpha,
                                        double *t_wh, double *offset, double *half_distance) {
  Clear_Outputs(alpha, t_wh, offset, half_distance);
  if (!profile) return;
  Calc_Inclined_Web_Geometry(profile, alpha, t_wh, t_p, offset, half_distance);
}

void Calc_Stiffener_Geometry(const Profile_Record *profile, double t_p, double *alpha, double *t_wh,
                             double *offset, double *half_distance) {
  Clear_Outputs(alpha, t_wh, offset, half_distance);
  if (!profile) return;
  if (Is_Channel(profile->type)) {
    // The leg centre lines lie t_fo / 2 inside both ends of h, so h = 200 and t_fo = 10 give 95.
    // The other outputs stay at the zeros set above.
    if (half_distance) *half_distance = (profile->h - profile->t_fo) / 2.0;
  } else if (profile->type == PROFILE_TYPE_TRAPEZOID) {
    Calc_Inclined_Web_Geometry(profile, alpha, t_wh, t_p, offset, half_distance);
  }
}

double Get_Stiffener_Attach_Thickness(const Profile_Record *profile) {
  if (!profile) return 0.0;
  if (Is_Channel(profile->type)) return profile->t_fo;
  // A horizontal cut through a web inclined by the web angle is longer than t_w by 1 / cos.
  if (profile->type == PROFILE_TYPE_TRAPEZOID)
    return profile->t_w / std::cos(Calc_Profile_Web_Angle(profile));
  return profile->t_w;
}

double Calc_Stiffener_Attach_Width(const Profile_Record *profile, double t_p) {
  if (!profile) return 0.0;
  // With h = 200 and t_fo = 10 the width is 200 with the switch on and 190 with it off.
  if (Is_Channel(profile->type))
    return profile->h - profile->t_fo + (Stiffener_Outer_Width ? profile->t_fo : 0.0);
  if (profile->type == PROFILE_TYPE_TRAPEZOID) {
    const double alpha = Calc_Profile_Web_Angle(profile);
    // Down to the plate mid-plane each web moves out by t_p / 2 * tan(alpha), both together by t_p
    // * tan(alpha). Taking off one horizontal web thickness leaves the distance of the centre
    // lines.
    return profile->b_fu + t_p * std::tan(alpha) - profile->t_w / std::cos(alpha);
  }
  // A single leg has just one centre line, so nothing remains between centre lines when the switch
  // is off.
  return Stiffener_Outer_Width ? profile->t_w : 0.0;
}

int Set_Stiffener_Outer_Width(int flag) {
  Stiffener_Outer_Width = flag;
  return flag;
}

int Get_Stiffener_Outer_Width(void) {
  return Stiffener_Outer_Width;
}
