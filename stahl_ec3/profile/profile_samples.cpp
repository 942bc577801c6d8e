// Catalogue samples, symmetrisation, thickness, flat from a plate, the net
// area of an angle, the widening strip and the name suffix.
#include "stahl_ec3/profile/profile_samples.h"

#include <cmath>
#include <cstdio>

#include "material/plate.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// Builds ready-made or altered profiles and derives a few sizes from them. The samples and the
// plate flat fill a record first and then hand it to Check_Profile_Record, whose result they
// return. The angle's net area uses the same check on a temporary copy. The name suffix stands
// apart: its number and text are file-wide state, set by one call and formatted by another.
int Name_Suffix_Number = 0;
char Name_Suffix_Text[NAME_SUFFIX_SIZE] = "";

// A catalogue sample by its spelling with and without the profile manager.
int Init_Catalogue_Sample(Profile_Record *profile, int type, const char *manager_name,
                          const char *compact_name) {
  // A null profile gives 1 without reaching the catalogue or the check.
  if (!profile) return 1;
  Init_Catalogue_Profile(profile, type,
                         Open_Profile_Catalogue(nullptr) ? manager_name : compact_name);
  return Check_Profile_Record(profile, nullptr, 0, "");
}

bool Is_Double_Flanged(int type) {
  return type == PROFILE_TYPE_I || type == PROFILE_TYPE_H || type == PROFILE_TYPE_DIL ||
         type == PROFILE_TYPE_S || type == PROFILE_TYPE_W || type == PROFILE_TYPE_BOX;
}

} // namespace

int Init_Profile_Sample_Unequal_Angle(Profile_Record *profile) {
  return Init_Catalogue_Sample(profile, PROFILE_TYPE_ANGLE, "L 150 X 100 X 10", "L150X100X10");
}

int Init_Profile_L100x10(Profile_Record *profile) {
  return Init_Catalogue_Sample(profile, PROFILE_TYPE_ANGLE, "L 100 X 10", "L100X10");
}

int Init_Profile_Tube_88_9x5(Profile_Record *profile) {
  return Init_Catalogue_Sample(profile, PROFILE_TYPE_TUBE, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)");
}

// The top flange is the master and the bottom one is overwritten. Catalogue and imported profiles
// come back unchanged. Only dimensions are set, so section values such as A stay as they were
// until the profile is checked again.
Profile_Record *Make_Profile_Symmetric(Profile_Record *p) {
  if (!p || p->profile_class != PROFILE_CLASS_PARAMETRIC) return p;
  if (Is_Double_Flanged(p->type)) {
    p->b_fu = p->b_fo;
    p->t_fu = p->t_fo;
    if (p->type == PROFILE_TYPE_BOX) {
      p->overhang_u = p->overhang_o;
    } else if (p->rolled) {
      p->r_u = p->r_o;
      p->r_2u = p->r_2o;
    } else {
      p->a_u = p->a_o;
    }
  } else if (p->type == PROFILE_TYPE_ANGLE || p->type == PROFILE_TYPE_TRAPEZOID) {
    // The web thickness is the master here, not the top flange.
    p->t_fo = p->t_fu = p->t_w;
    if (p->type == PROFILE_TYPE_ANGLE && p->rolled) p->r_2u = p->r_2o;
  }
  return p;
}

double Get_Profile_Min_Thickness(const Profile_Record *p) {
  if (!p || p->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  switch (p->type) {
  case PROFILE_TYPE_FLAT:
    return std::fmin(p->h, p->t_w);
  case PROFILE_TYPE_ROUND:
    return p->h;
  case PROFILE_TYPE_TUBE:
    return p->t_w;
  case PROFILE_TYPE_I:
  case PROFILE_TYPE_H:
  case PROFILE_TYPE_DIL:
  case PROFILE_TYPE_S:
  case PROFILE_TYPE_W:
  case PROFILE_TYPE_BOX:
    // The bottom flange counts only for these shapes; the next group is judged by t_w and t_fo.
    return std::fmin(p->t_w, std::fmin(p->t_fo, p->t_fu));
  case PROFILE_TYPE_ANGLE:
  case PROFILE_TYPE_RHS:
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_U:
  case PROFILE_TYPE_Z:
  case PROFILE_TYPE_HALF_I:
  case PROFILE_TYPE_TRAPEZOID:
    return std::fmin(p->t_w, p->t_fo);
  default:
    return 0.0;
  }
}

int Make_Flat_Profile_From_Plate(const Plate_Record *plate, Profile_Record *profile) {
  if (!plate || !profile) return 1;
  // Has to precede the assignments, as it clears the record. The material must be in place before
  // the check, which picks the design strengths.
  Init_Profile_Record(profile);
  profile->profile_class = PROFILE_CLASS_PARAMETRIC;
  profile->type = PROFILE_TYPE_FLAT;
  profile->h = plate->b;
  profile->t_w = plate->t;
  Copy_Steel_Material_Record(&plate->material, &profile->material);
  return Check_Profile_Record(profile, nullptr, 0, "");
}

double Calc_Angle_Net_Area(const Profile_Record *profile, int connected_leg, int n, double d0,
                           double t) {
  if (!profile) return 0.0;
  // The stored area is used unless the angle is reduced below, so the profile must have been
  // checked beforehand.
  double area = profile->A;
  if (profile->type == PROFILE_TYPE_ANGLE) {
    Profile_Record equal;
    bool made = false;
    // Reduces only when the connected leg is shorter by more than 0.1 mm. With h 150 and b_fo 100
    // connected, h becomes 100 and takes the thickness t_fo; the caller's profile stays untouched.
    if (connected_leg && profile->b_fo < profile->h - 0.1) {
      Copy_Profile_Record(profile, &equal);
      equal.h = profile->b_fo;
      equal.t_w = profile->t_fo;
      made = true;
    } else if (!connected_leg && profile->h < profile->b_fo - 0.1) {
      Copy_Profile_Record(profile, &equal);
      equal.b_fo = profile->h;
      equal.t_fo = profile->t_w;
      made = true;
    }
    if (made) {
      // The copy still carries the area of the unequal angle, so it must be checked before its A
      // is read.
      Check_Profile_Record(&equal, nullptr, 0, "");
      area = equal.A;
    }
  }
  // Two holes of 18 mm in a 10 mm leg take off 2 * 18 * 10 = 360 mm².
  return area - n * d0 * t;
}

double Calc_Widening_Strip_Area(double length, double b1, double b2) {
  // Mean width times length: from 100 to 200 over 50 gives 7500, while from 100 to 80 the start
  // width gives 5000.
  if (b2 > b1 + 0.001) return (b1 + b2) / 2.0 * length;
  return b1 * length;
}

// Stores the number only; a text fetched earlier keeps its old content until the next fetch.
int Set_Name_Suffix_Number(int n) {
  Name_Suffix_Number = n;
  return n;
}

// Before any number is set the text is "_0". The largest int, "_2147483647", fills the 12-byte
// field exactly with its terminator.
const char *Get_Name_Suffix_Text(void) {
  // "_-1000000000" and longer do not fit: the text is cut to the field.
  snprintf(Name_Suffix_Text, sizeof Name_Suffix_Text, "_%d", Name_Suffix_Number);
  return Name_Suffix_Text;
}

void Profile_Panel_Empty_Hook_1(void) {}

void Profile_Panel_Empty_Hook_2(void) {}
