// Shear areas of catalogue profiles and the modeller's installed test.
#include "stahl_ec3/catalogue/catalogue_profile_utils.h"

#include <cstdio>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"

namespace {

// Catalogue value numbers.
enum { Value_H = 0, Value_B = 1, Value_TW = 2, Value_TF = 3, Value_A = 4, Value_R = 26 };

const double Two_Over_Pi = 0.6366197723677421;

// Cached answer: -1 not looked up yet, 0 absent, 1 present.
int Section_Modeller_Installed = -1;

// Family_None and Family_Zero differ in the result: the first makes the shear area query fail with
// 0, the second succeeds with all areas zero.
enum Shear_Family {
  Family_None,
  Family_I,
  Family_Channel,
  Family_T,
  Family_Circular_Hollow,
  Family_Rectangular_Hollow,
  Family_Angle_Flat,
  Family_Zero
};

Shear_Family Family_Of_Type(int type) {
  if ((type >= 1 && type <= 14) || (type >= 35 && type <= 40) || (type >= 45 && type <= 47) ||
      type == 53 || type == 58)
    return Family_I;
  if ((type >= 15 && type <= 18) || type == 34 || type == 54 || type == 55 || type == 59)
    return Family_Channel;
  if ((type >= 19 && type <= 23) || (type >= 48 && type <= 50)) return Family_T;
  if (type == 24 || type == 25 || type == 41 || type == 44) return Family_Circular_Hollow;
  if ((type >= 26 && type <= 29) || type == 31 || type == 42 || type == 43)
    return Family_Rectangular_Hollow;
  if (type == 32 || type == 33 || type == 51 || type == 52 || type == 60) return Family_Angle_Flat;
  if (type == 30 || type == 56 || type == 57) return Family_Zero;
  return Family_None;
}

// The records of the bundled catalogue carry no type code (attribute 0); the
// shape letter then stands for the family's first code:
//   D (I and H sections)        1     U (channels)                15
//   T (T sections)             19     K (circular hollow)         24
//   R (rectangular hollow)     26     L (angles)                  32
//   F (flats)                  33     O, Z, E and others: no code  0
int Catalogue_Type_Code(const Catalogue_Profile_Node *node) {
  // A type code in the record takes precedence; the shape letter is consulted only when it is 0.
  if (node->attribute != 0) return node->attribute;
  switch (node->shape) {
  case 'D':
    return 1;
  case 'U':
    return 15;
  case 'T':
    return 19;
  case 'K':
    return 24;
  case 'R':
    return 26;
  case 'L':
    return 32;
  case 'F':
    return 33;
  default:
    return 0;
  }
}

} // namespace

int Get_Catalogue_Profile_Shear_Areas(const Catalogue_Profile_Node *node, double *web_area,
                                      double *shear_area_flanges, double *shear_area_web) {
  double aw = 0, avy = 0, avz = 0;
  // The outputs are zeroed before anything can fail, so a return of 0 leaves zeros behind and no
  // old values. Each pointer may be null if that area is not wanted.
  if (web_area) *web_area = 0;
  if (shear_area_flanges) *shear_area_flanges = 0;
  if (shear_area_web) *shear_area_web = 0;
  if (!node) return 0;
  double h = node->values[Value_H], b = node->values[Value_B];
  double tw = node->values[Value_TW], tf = node->values[Value_TF];
  double A = node->values[Value_A], r = node->values[Value_R];
  switch (Family_Of_Type(Catalogue_Type_Code(node))) {
  case Family_None:
    return 0;
  case Family_I:
    aw = tw * (h - 2 * tf);
    avy = 2 * b * tf;
    // Area less both flanges, plus the strip of flange thickness beside the web and its two
    // fillets. With h 300, b 150, tw 7.1, tf 10.7, r 15 and A 5380: 5380 - 3210 + 37.1 * 10.7 =
    // 2567.
    avz = A - 2 * b * tf + (tw + 2 * r) * tf;
    break;
  case Family_Channel:
    aw = tw * (h - 2 * tf);
    avy = 2 * b * tf;
    avz = A - 2 * b * tf + (tw + r) * tf;
    break;
  case Family_T:
    aw = tw * (h - tf);
    avy = b * tf;
    // With a single flange, only half of the strip at the web is added.
    avz = A - b * tf + (tw + 2 * r) * tf / 2;
    break;
  case Family_Circular_Hollow:
    avy = avz = A * Two_Over_Pi;
    break;
  case Family_Rectangular_Hollow:
    // Splits the area in proportion to the sides, so both parts add up to A: b 100, h 200 and A
    // 3000 give 1000 and 2000.
    avy = A * b / (b + h);
    avz = A * h / (b + h);
    break;
  case Family_Angle_Flat:
    avy = tf * b;
    avz = tf * h;
    break;
  case Family_Zero:
    break;
  }
  if (web_area) *web_area = aw;
  if (shear_area_flanges) *shear_area_flanges = avy;
  if (shear_area_web) *shear_area_web = avz;
  return 1;
}

int Is_Section_Modeller_Installed(void) {
  if (Section_Modeller_Installed >= 0) return Section_Modeller_Installed;
  // Set before the lookup, so an early return is remembered as absent too: a missing EXEC or a
  // path that is too long is not tried again until the reset below.
  Section_Modeller_Installed = 0;
  const char *exec = ZekGetEnv("EXEC");
  if (!exec) return 0;
  char path[600], mapped[600];
  int n = snprintf(path, sizeof path, "%s\\Sektan\\Fasrin.exe", exec);
  if (n < 0 || n >= (int)sizeof path) return 0;
  if (!Map_Zek_Path(path, mapped, sizeof mapped)) return 0;
  // Only its presence counts; the program is never started from here.
  Section_Modeller_Installed = access(mapped, F_OK) == 0 ? 1 : 0;
  return Section_Modeller_Installed;
}

void Reset_Section_Modeller_Installed(void) {
  // Makes the next query look at the file system again, for instance after EXEC has changed.
  Section_Modeller_Installed = -1;
}
