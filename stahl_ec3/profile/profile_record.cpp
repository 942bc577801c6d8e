// The profile record's family: initialiser, copy, comparison, shape
// families, types of catalogue names and the small geometry helpers.
#include "stahl_ec3/profile/profile_record.h"

#include <cmath>
#include <cstring>

#include "orvantextr/section_descriptor.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekalloc.h"

// Supports the profile record from creation to geometry: initialising and copying fill it,
// comparing tells whether two describe the same profile, and the remaining helpers read the type
// number to choose a rule. Copying begins with the initialiser, so a target starts from the same
// base state whatever it held before. The I-shape test over the bit set is shared by the family
// check, the name matching, the root sizes and the thickness, so a change to that set reaches them
// all.
const char Profile_Type_Names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    "};

namespace {

const double PROFILE_COMPARE_TOLERANCE = 0.01;

bool Differs(double a, double b) {
  return std::fabs(a - b) > PROFILE_COMPARE_TOLERANCE;
}

// The range test comes first because shifting by a negative count or by 32 and more is undefined.
// Type 7, for example, shifts 0x24B0 down to 0x49, whose lowest bit is set.
bool Is_I_Shape(int type) {
  return type >= 0 && type < 32 && ((PROFILE_I_SHAPE_SET >> type) & 1u) != 0;
}

} // namespace

const char *Get_Profile_Type_Name(int type) {
  static char text[PROFILE_TYPE_NAME_SIZE];
  text[0] = '\0';
  if (type < 0 || type >= PROFILE_TYPE_COUNT) return text;
  // Copies the full 12-byte field into the static buffer, so the table entry keeps its padding and
  // only the copy is trimmed.
  memcpy(text, Profile_Type_Names[type], sizeof(text));
  text[sizeof(text) - 1] = '\0';
  Trim_Blanks(text);
  return text;
}

void Init_Profile_Record(Profile_Record *profile) {
  if (!profile) return;
  // Must come before the material and name steps, since it clears the whole record, including what
  // they set.
  memset(profile, 0, sizeof(*profile));
  Init_Steel_Material_Record(&profile->material);
  profile->manager = Open_Profile_Catalogue(nullptr);
  profile->name[0] = '\0';
  Pad_With_Blanks(profile->name, PROFILE_NAME_SIZE);
}

void Copy_Profile_Record(const Profile_Record *source, Profile_Record *target) {
  // Copying a record onto itself has to stop here, because initialising the target would wipe the
  // source before it is read.
  if (!target || source == target) return;
  // Runs before the source is tested, so a null source still leaves an initialised, empty target.
  // The manager field keeps the value set here and is not taken from the source.
  Init_Profile_Record(target);
  if (!source) return;
  target->profile_class = source->profile_class;
  target->type = source->type;
  memcpy(target->name, source->name, sizeof(target->name));
  target->name[PROFILE_NAME_SIZE - 1] = '\0';
  target->h = source->h;
  target->t_w = source->t_w;
  target->b_fo = source->b_fo;
  target->t_fo = source->t_fo;
  target->b_fu = source->b_fu;
  target->t_fu = source->t_fu;
  target->overhang_o = source->overhang_o;
  target->overhang_u = source->overhang_u;
  target->rolled = source->rolled;
  target->r_o = source->r_o;
  target->r_u = source->r_u;
  target->r_2o = source->r_2o;
  target->r_2u = source->r_2u;
  target->a_o = source->a_o;
  target->a_u = source->a_u;
  target->weld_kind_o = source->weld_kind_o;
  target->weld_kind_u = source->weld_kind_u;
  target->hot_formed = source->hot_formed;
  target->d_w = source->d_w;
  target->c_fo = source->c_fo;
  target->c_fu = source->c_fu;
  target->A_vy = source->A_vy;
  target->A_vz = source->A_vz;
  target->A = source->A;
  target->U = source->U;
  target->y_s = source->y_s;
  target->z_s = source->z_s;
  target->y_M = source->y_M;
  target->z_M = source->z_M;
  target->I_y = source->I_y;
  target->I_z = source->I_z;
  target->I_yz = source->I_yz;
  target->I_T = source->I_T;
  target->I_w = source->I_w;
  target->alpha = source->alpha;
  target->W_pl_y = source->W_pl_y;
  target->W_pl_z = source->W_pl_z;
  target->symmetric = source->symmetric;
  // The elastic-plastic moduli stay 0 until the next profile check.
  Copy_Steel_Material_Record(&source->material, &target->material);
}

// Compares only the describing inputs, not derived values such as A or I_y, so a checked record
// can equal an unchecked one. If either pointer is null the result is 0, even when both are.
int Compare_Profile_Records(const Profile_Record *a, const Profile_Record *b) {
  if (!a || !b) return 0;
  if (a->profile_class != b->profile_class) return 0;
  // Imported sections skip the type, name and dimension tests; for them only class and material
  // decide.
  if (a->profile_class == PROFILE_CLASS_PARAMETRIC || a->profile_class == PROFILE_CLASS_CATALOGUE) {
    if (a->type != b->type) return 0;
    // The comparison is exact, so case and blank padding count: both names must be padded the same
    // way to match.
    if (strncmp(a->name, b->name, PROFILE_NAME_SIZE) != 0) return 0;
    if (Differs(a->h, b->h) || Differs(a->t_w, b->t_w) || Differs(a->b_fo, b->b_fo) ||
        Differs(a->t_fo, b->t_fo) || Differs(a->b_fu, b->b_fu) || Differs(a->t_fu, b->t_fu) ||
        Differs(a->overhang_o, b->overhang_o) || Differs(a->overhang_u, b->overhang_u))
      return 0;
    if (a->rolled != b->rolled) return 0;
    // Only the data belonging to the way of making is compared: radii for rolled profiles, weld
    // kinds and throats for welded ones. Leftover values of the other kind make no difference.
    if (a->rolled) {
      if (Differs(a->r_o, b->r_o) || Differs(a->r_u, b->r_u) || Differs(a->r_2o, b->r_2o) ||
          Differs(a->r_2u, b->r_2u))
        return 0;
    } else {
      if (a->weld_kind_o != b->weld_kind_o || a->weld_kind_u != b->weld_kind_u) return 0;
      if (Differs(a->a_o, b->a_o) || Differs(a->a_u, b->a_u)) return 0;
    }
    if (a->hot_formed != b->hot_formed) return 0;
  }
  return Compare_Steel_Material_Record(&a->material, &b->material) ? 1 : 0;
}

// A family is named by one representative type, and the other members do not name it. Type 5
// belongs to family 4, but asking for family 5 with type 5 gives 0.
int Is_Profile_Of_Family(int family, int type) {
  if (Is_I_Shape(type)) return family == PROFILE_TYPE_I;
  switch (type) {
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U:
    return family == PROFILE_TYPE_U;
  case PROFILE_TYPE_RHS:
  case PROFILE_TYPE_TUBE:
    return family == PROFILE_TYPE_TUBE;
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I:
    return family == PROFILE_TYPE_T;
  default:
    return family == type;
  }
}

// The section type found for the name picks the group, and the first letter then refines an unset
// type. A type that is already set is only tested and never changed, and an unknown group leaves
// it as it was.
int Match_Profile_Type_To_Name(const Catalogue_Profile_Lookup *lookup, int32_t *type) {
  if (!lookup || !type) return 0;
  const char first = lookup->name[0];
  switch (Get_Section_Type_Of_Profile_Name(lookup->name)) {
  case 0: // I and H shapes
    if (*type == 0) {
      switch (first) {
      case 'H':
        *type = PROFILE_TYPE_H;
        break;
      case 'D':
        *type = PROFILE_TYPE_DIL;
        break;
      case 'S':
        *type = PROFILE_TYPE_S;
        break;
      case 'W':
        *type = PROFILE_TYPE_W;
        break;
      default:
        *type = PROFILE_TYPE_I;
        break;
      }
      return 1;
    }
    return Is_I_Shape(*type) ? 1 : 0;
  case 1: // rectangular hollow sections
    if (*type == 0) *type = PROFILE_TYPE_RHS;
    return *type == PROFILE_TYPE_RHS;
  case 2: // channels
    if (*type == 0) *type = first == 'C' ? PROFILE_TYPE_C : PROFILE_TYPE_U;
    return *type == PROFILE_TYPE_C || *type == PROFILE_TYPE_U;
  case 3: // T shapes
    if (*type == 0) *type = first == 'T' ? PROFILE_TYPE_T : PROFILE_TYPE_HALF_I;
    return *type == PROFILE_TYPE_T || *type == PROFILE_TYPE_HALF_I;
  case 4:
    if (*type == 0) *type = PROFILE_TYPE_ANGLE;
    return *type == PROFILE_TYPE_ANGLE;
  case 5:
    if (*type == 0) *type = PROFILE_TYPE_Z;
    return *type == PROFILE_TYPE_Z;
  case 6:
    if (*type == 0) *type = PROFILE_TYPE_TUBE;
    return *type == PROFILE_TYPE_TUBE;
  default:
    return 0;
  }
}

// Works on an upper-case, trimmed copy, so the name can be overwritten while its characters are
// still being read. A name that does not fit the pattern keeps its original spelling and case, as
// it does when the allocation fails.
void Normalise_HE_Profile_Name(char *name) {
  if (!name) return;
  size_t length = strlen(name);
  char *work = static_cast<char *>(Zek_Malloc(__FILE__, __LINE__, "profile name", length + 1));
  if (!work) return;
  memcpy(work, name, length + 1);
  String_To_Upper(work);
  Trim_Blanks(work);
  length = strlen(work);
  const unsigned char third = length > 2 ? static_cast<unsigned char>(work[2]) : 0;
  // The last character must sort below 'A', as digits do. This leaves "HE300B" alone, which is
  // already in the wanted order. The unsigned casts make bytes above 127 count as letters.
  if (length > 2 && work[0] == 'H' && work[1] == 'E' &&
      (third == 'A' || third == 'B' || third == 'M') &&
      static_cast<unsigned char>(work[length - 1]) < 'A') {
    // "HE", then the digits and signs, then the letters, each in order.
    size_t out = 2;
    name[0] = 'H';
    name[1] = 'E';
    // Two passes split the rest without losing a character: "HEAA300" gives "300" first and "AA"
    // second, hence "HE300AA". Each character is written once, so the result is no longer than the
    // trimmed copy.
    for (size_t i = 2; i < length; ++i)
      if (static_cast<unsigned char>(work[i]) < 'A') name[out++] = work[i];
    for (size_t i = 2; i < length; ++i)
      if (static_cast<unsigned char>(work[i]) >= 'A') name[out++] = work[i];
    name[out] = '\0';
  }
  Zek_Free(__FILE__, __LINE__, "profile name", work);
}

// Starts from radii or weld legs, then clears the corners that the shape does not have. Null and
// imported profiles give four zeros, and each output pointer may be null.
void Get_Profile_Root_Sizes(const Profile_Record *profile, double *top, double *bottom,
                            double *top_2, double *bottom_2) {
  double t = 0.0, b = 0.0, t2 = 0.0, b2 = 0.0;
  if (profile && profile->profile_class != PROFILE_CLASS_IMPORTED) {
    const bool rolled = profile->rolled != 0;
    if (rolled) {
      t = profile->r_o;
      b = profile->r_u;
      t2 = profile->r_2o;
      b2 = profile->r_2u;
    } else {
      // The leg of a fillet weld is its throat times the square root of 2, so a 5 mm throat adds
      // about 7.07 mm. A butt weld adds nothing.
      t = profile->weld_kind_o ? 0.0 : profile->a_o * std::sqrt(2.0);
      b = profile->weld_kind_u ? 0.0 : profile->a_u * std::sqrt(2.0);
    }
    const int type = profile->type;
    if (Is_I_Shape(type)) {
      // No room for the roots beside the web: the flange counts bare.
      if (profile->b_fo < profile->t_w + 2.0 * t) t = t2 = 0.0;
      // With a flange of 20 mm, a web of 10 mm and roots of 6 mm, 10 + 12 = 22 exceeds 20 and the
      // roots are dropped. Top and bottom are judged separately.
      if (profile->b_fu < profile->t_w + 2.0 * b) b = b2 = 0.0;
    } else {
      switch (type) {
      case PROFILE_TYPE_FLAT:
      case PROFILE_TYPE_ROUND:
      case PROFILE_TYPE_TUBE:
        t = b = t2 = b2 = 0.0;
        break;
      case PROFILE_TYPE_ANGLE:
        if (!rolled) t = 0.0;
        b = 0.0;
        break;
      case PROFILE_TYPE_C:
      case PROFILE_TYPE_U:
        if (!rolled) t = 0.0;
        b = 0.0;
        b2 = 0.0;
        break;
      case PROFILE_TYPE_RHS:
        if (!rolled) t = b = 0.0;
        break;
      case PROFILE_TYPE_T:
      case PROFILE_TYPE_HALF_I:
        b = b2 = 0.0;
        break;
      case PROFILE_TYPE_BOX:
      case PROFILE_TYPE_TRAPEZOID:
        t = b = 0.0;
        break;
      default:
        break;
      }
    }
  }
  if (top) *top = t;
  if (bottom) *bottom = b;
  if (top_2) *top_2 = t2;
  if (bottom_2) *bottom_2 = b2;
}

// The angle is positive when the foot is wider than the top and negative when it is narrower.
double Calc_Profile_Web_Angle(const Profile_Record *profile) {
  if (!profile) return 0.0;
  if (profile->type != PROFILE_TYPE_BOX && profile->type != PROFILE_TYPE_TRAPEZOID) return 0.0;
  if (std::fabs(profile->b_fu - profile->b_fo) <= 0.001) return 0.0;
  const double d = (profile->b_fu - profile->b_fo) / 2.0;
  // The trapezoid slopes over its full height, the box only between its flanges. With widths 200
  // and 300 and h 500, d is 50 and the angle about 0.0997 rad.
  if (profile->type == PROFILE_TYPE_TRAPEZOID) return std::atan2(d, profile->h);
  return std::atan2(d, profile->h - profile->t_fo - profile->t_fu);
}

double Get_Profile_Max_Thickness(const Profile_Record *profile) {
  if (!profile || profile->profile_class == PROFILE_CLASS_IMPORTED) return 0.0;
  const int type = profile->type;
  if (type < 1 || type > 17) return 0.0;
  if (Is_I_Shape(type) || type == PROFILE_TYPE_BOX)
    return std::fmax(profile->t_w, std::fmax(profile->t_fo, profile->t_fu));
  switch (type) {
  case PROFILE_TYPE_FLAT:
    // The smaller side is the thickness, whichever way round the flat was entered.
    return std::fmin(profile->h, profile->t_w);
  case PROFILE_TYPE_ROUND:
    return profile->h;
  case PROFILE_TYPE_TUBE:
    return profile->t_w;
  default:
    // The remaining shapes are judged by t_w and t_fo alone; t_fu does not enter.
    return std::fmax(profile->t_w, profile->t_fo);
  }
}
