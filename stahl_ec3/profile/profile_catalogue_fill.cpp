#include "stahl_ec3/profile/profile_catalogue_fill.h"

#include <cmath>
#include <cstdio>

#include "zeklib/zektext.h"

void Fill_Profile_From_Catalogue(Catalogue_Profile_Lookup *lookup, Profile_Record *profile) {
  if (!lookup || !profile) return;
  if (!lookup->entry) {
    char name[40];
    // The name is copied so that the lookup is not given its own field as input.
    snprintf(name, sizeof name, "%s", lookup->name);
    Lookup_Catalogue_Profile(lookup, name);
  }
  const Catalogue_Profile_Entry *entry = lookup->entry;
  if (!entry) {
    profile->rolled = 0;
    profile->h = profile->t_w = profile->b_fo = profile->t_fo = profile->b_fu = profile->t_fu = 0;
    profile->r_o = profile->r_u = profile->r_2o = profile->r_2u = 0;
    profile->A = profile->y_s = profile->z_s = profile->y_M = profile->z_M = 0;
    profile->I_y = profile->I_z = profile->I_yz = profile->I_T = profile->I_w = 0;
    profile->alpha = profile->W_pl_y = profile->W_pl_z = 0;
    Copy_Text_Trim_Pad("???", profile->name, sizeof profile->name, 4);
    return;
  }
  const float *e = entry->values;
  profile->h = 10.0 * e[0];
  profile->b_fo = profile->b_fu = 10.0 * e[1];
  profile->t_w = 10.0 * e[2];
  profile->t_fo = profile->t_fu = 10.0 * e[3];
  profile->rolled = 1;
  // Without a root radius in the catalogue the flange thickness stands in.
  profile->r_o = profile->r_u = e[25] < 0.001f ? 10.0 * e[3] : 10.0 * e[25];
  profile->r_2o = profile->r_2u = e[26] < 0.0f ? 0.0 : 10.0 * e[26];
  profile->A = 100.0 * e[4];
  profile->y_s = -10.0 * e[7];
  // The distance is turned round to the opposite edge: height 30 and e[6] = 10 give 200.
  profile->z_s = 10.0 * (static_cast<double>(e[0]) - e[6]);
  profile->I_y = 1.0e4 * e[9];
  profile->I_z = 1.0e4 * e[10];
  double alpha = atan(static_cast<double>(e[8]));
  // The record holds degrees, while the local angle stays in radians for the sine. The factor 5000
  // below is half of 10000.
  profile->alpha = alpha * 57.29577951308232;
  // Product moment from the principal moments: -sin 2α (I_ξ - I_η) / 2, in mm⁴.
  profile->I_yz = fabs(profile->alpha) <= 0.01
                      ? 0.0
                      : sin(-2.0 * alpha) * (static_cast<double>(e[13]) - e[18]) * 5000.0;
  profile->I_T = 1.0e4 * e[23];
  profile->I_w = 1.0e6 * e[24];
  profile->W_pl_y = 1.0e3 * e[16];
  profile->W_pl_z = 1.0e3 * e[21];
  profile->y_M = lookup->node ? 10.0 * lookup->node->values[9] : 0.0;
  profile->z_M = 0.0;
  Copy_Text_Trim_Pad(lookup->name, profile->name, sizeof profile->name, 4);
}
