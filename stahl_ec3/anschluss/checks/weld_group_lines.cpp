// The weld lines around a member end with their position codes, the cut
// back of given lengths to them, one weld line checked as a welded
// connection, and a complete sample group.

#include <cmath>
#include <cstring>

#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_catalogue_fill.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

const double Pi = 3.14159265358979323846;

void Put(double *lengths, int *codes, int slot, double length, int code) {
  lengths[slot] = length;
  codes[slot] = code;
}

} // namespace

int Calc_Member_End_Weld_Lines(const Profile_Record *p, double lengths[WELD_GROUP_SLOTS],
                               int codes[WELD_GROUP_SLOTS]) {
  if (!lengths || !codes) return 0;
  // Clearing comes before any return that follows, so the caller finds length 0 and code 0 in
  // unused slots even when the type is unknown.
  for (int i = 0; i < WELD_GROUP_SLOTS; i++) {
    lengths[i] = 0.0;
    codes[i] = 0;
  }
  if (!p) return 0;
  double R1 = 0.0, R2 = 0.0, R3 = 0.0, R4 = 0.0;
  Get_Profile_Root_Sizes(p, &R1, &R2, &R3, &R4);
  const double c_w = p->d_w, c_fo = p->c_fo, c_fu = p->c_fu;
  double *L = lengths;
  int *C = codes;
  switch (p->type) {
  case 1: // flat: narrow, wide, wide, narrow face
    Put(L, C, 0, p->t_w, 1);
    Put(L, C, 1, p->h, 2);
    Put(L, C, 2, p->h, 3);
    Put(L, C, 3, p->t_w, 4);
    return 4;
  case 2:
  case 9: // round bar, tube: one line around
    Put(L, C, 0, Pi * p->h, 1);
    return 1;
  case 3: // angle
    Put(L, C, 0, p->b_fo, 4);
    Put(L, C, 1, c_fo, 3);
    Put(L, C, 2, p->h, 1);
    Put(L, C, 6, c_w, 2);
    // The short faces at the flange or leg ends lose the part taken by the toe radius R3, as no
    // straight edge is left there.
    Put(L, C, 8, p->t_fo - R3, 5);
    Put(L, C, 9, p->t_w - R3, 6);
    return 10;
  case 4:
  case 5:
  case 7:
  case 10:
  case 13: // I shapes
    Put(L, C, 0, p->b_fo, 1);
    Put(L, C, 1, c_fo, 2);
    Put(L, C, 5, c_fo, 3);
    Put(L, C, 2, c_w, 4);
    Put(L, C, 6, c_w, 5);
    Put(L, C, 4, c_fu, 6);
    Put(L, C, 7, c_fu, 7);
    Put(L, C, 3, p->b_fu, 8);
    Put(L, C, 8, p->t_fo - R3, 9);
    Put(L, C, 10, p->t_fo - R3, 10);
    Put(L, C, 9, p->t_fu - R4, 11);
    Put(L, C, 11, p->t_fu - R4, 12);
    return 12;
  case 6:
  case 12: // channels
    Put(L, C, 0, p->b_fo, 1);
    Put(L, C, 1, c_fo, 2);
    Put(L, C, 2, p->h, 3);
    Put(L, C, 6, c_w, 4);
    Put(L, C, 4, c_fo, 5);
    Put(L, C, 3, p->b_fo, 6);
    Put(L, C, 8, p->t_fo - R3, 7);
    Put(L, C, 9, p->t_fo - R3, 8);
    return 10;
  case 8: // rectangular hollow section: the flat faces between the corners
    // Each flat face loses the corner radius at both ends: a width of 200 with R1 = 15 leaves 170.
    Put(L, C, 0, p->b_fo - 2.0 * R1, 1);
    Put(L, C, 1, p->h - 2.0 * R1, 2);
    Put(L, C, 2, p->h - 2.0 * R1, 3);
    Put(L, C, 3, p->b_fo - 2.0 * R1, 4);
    return 4;
  case 11:
  case 15: // T shapes
    Put(L, C, 0, p->b_fo, 1);
    Put(L, C, 1, c_fo, 2);
    Put(L, C, 5, c_fo, 3);
    Put(L, C, 2, c_w, 4);
    Put(L, C, 6, c_w, 5);
    Put(L, C, 8, p->t_fo - R3, 6);
    Put(L, C, 10, p->t_fo - R3, 7);
    Put(L, C, 9, p->t_w, 8);
    return 11;
  case 14: { // Z
    // The outer line of a Z covers half the sum of flange width and web thickness; the web line is
    // shortened by one flange thickness and one root radius.
    const double outer = (p->b_fo + p->t_w) / 2.0, web = p->h - p->t_fo - R1;
    Put(L, C, 0, outer, 1);
    Put(L, C, 1, c_fo, 2);
    Put(L, C, 2, web, 3);
    Put(L, C, 6, web, 4);
    Put(L, C, 4, c_fo, 5);
    Put(L, C, 3, outer, 6);
    Put(L, C, 8, p->t_fo - R3, 7);
    Put(L, C, 9, p->t_fo - R3, 8);
    return 10;
  }
  default: // no profile, box girder, trapezoid, unknown types
    return -1;
  }
}

void Clamp_Member_End_Weld_Lines(const Profile_Record *profile, double lengths[WELD_GROUP_SLOTS]) {
  if (!profile || !lengths) return;
  // Round sections keep their lengths: one line runs around them.
  if (profile->type == 2 || profile->type == 9) return;
  double face[WELD_GROUP_SLOTS];
  int codes[WELD_GROUP_SLOTS];
  // A type without weld lines leaves the given lengths as they are, since there is no face to
  // compare them with.
  if (Calc_Member_End_Weld_Lines(profile, face, codes) < 0) return;
  // Lengths are shortened to the face and not extended: 350 on a face of 300 becomes 300, while
  // 250 stays. Code 0 means that the slot has no face, so its length is not touched.
  for (int i = 0; i < WELD_GROUP_SLOTS; i++)
    if (codes[i] != 0 && lengths[i] > face[i]) lengths[i] = face[i];
}

int Check_Weld_Group_Line_Weld(Weld_Group_Record *g, double a, double t2, double l,
                               const Steel_Material_Record *material, FILE *document, int level) {
  // A line without length or throat counts as nothing to check and returns 0 with the group
  // unchanged. A missing thickness of the connected part, on the other hand, is an error.
  if (!g || l < 0.001 || a < 0.001) return 0;
  if (t2 < 0.001) return 1;

  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  safety.gamma_M2 = g->gamma_M2;
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  c.safety = &safety;

  c.weld.type = g->weld_type;
  c.weld.full_penetration = g->full_penetration;
  c.weld.opening_angle = g->opening_angle;
  c.weld.a = a;
  c.weld.full_length = g->end_crater == 0;
  // The strength of the filler metal is handed over only with a nonzero annex version and a given
  // value. Both flags are needed beside the number, so they are set together.
  if (EC3_NAD_Version != 0 && g->fu_FM > 0.01) {
    c.weld.high_strength_filler = 1;
    c.weld.user_filler_strength = 1;
    c.weld.fu_FM = g->fu_FM;
  }

  Copy_Plate_Record(&g->plate, &c.plate_1);
  if (material) Copy_Steel_Material_Record(material, &c.plate_2.material);
  c.plate_2.t = t2;

  // The group's method word chooses the method of the line as of the group.
  c.options = g->method ? WELD_OPTION_DIRECTIONAL : 0;
  c.verify = 1;
  if (g->forces_given) {
    // Section forces of the line in N and N·m; M_z is not passed on.
    c.load_input = WELD_LOAD_SECTION_FORCES;
    c.N_Ed = g->N_Ed;
    // The group holds the moment in N·mm, the connection takes N·m: 2.25e8 becomes 225000.
    c.M_p_Ed = g->M_y_Ed / 1000.0;
    c.V_p_Ed = g->V_z_Ed;
    c.V_s_Ed = g->V_y_Ed;
    c.weld.l_w = l;
  } else {
    c.load_input = WELD_LOAD_STRESSES;
    c.sigma_w_Ed = l;
  }

  const int failed = Check_Welded_Connection(&c, document, level, 0, "w");

  // The group record collects the maximum over repeated calls, one per line, so U_w has to be
  // reset before a new group begins. The forces per length are stored just for given section
  // forces; with stresses the older entries remain.
  if (c.U > g->U_w) {
    g->U_w = c.U;
    g->governing[WELD_GOV_SIGMA_1] = c.sigma_1_w_Ed;
    g->governing[WELD_GOV_F_1W_D] = c.f1w_d;
    if (g->forces_given) {
      g->governing[WELD_GOV_F_W_ED] = c.F_w_Ed;
      g->governing[WELD_GOV_F_W_RD] = c.F_w_Rd;
    }
  }
  return failed ? 1 : 0;
}

int Init_Weld_Group_Sample_HE400A(Weld_Group_Record *g) {
  if (!g) return 1;
  Init_Weld_Group_Record(g);
  // The national annex is asked only when the initialisation has left γ_M2 empty; the third factor
  // of the table is the one taken.
  if (g->gamma_M2 < 0.001) {
    double factors[12] = {0.0};
    Get_National_Annex_Safety_Factors(0, factors);
    g->gamma_M2 = factors[2];
  }
  g->mode = 1;
  g->forces_given = 1;
  g->method = 0;
  g->skip_weld_checks = 0;
  g->end_crater = 0;
  g->penetration_switch = 0;

  Profile_Record *p = &g->profile;
  Init_Profile_Record(p);
  p->profile_class = 1;
  p->type = 5;
  Catalogue_Profile_Lookup lookup;
  // The lookup has to be opened first, then positioned on the section, and only then can the
  // profile be filled from it. The material grade is set before the profile check runs.
  p->manager = Open_Profile_Catalogue(&lookup);
  Lookup_Catalogue_Profile(&lookup, "HE400A");
  Fill_Profile_From_Catalogue(&lookup, p);
  p->material.grade = 0;
  Check_Profile_Record(p, nullptr, 0, "");

  g->plate.material.grade = 0;
  g->plate.t = 24.0;
  // This result is what the function returns; the group values below are filled in either way.
  const int result = Check_Plate_Record(&g->plate, nullptr, 0, 65, "");

  g->one_throat = 1;
  const double throats[5] = {10.0, 10.0, 5.0, 10.0, 10.0};
  for (int i = 0; i < 5; i++) g->a[i] = throats[i];
  // Forces are in N and moments in N·mm: -1190 kN, 225 kNm, -26 kNm, -180 kN and 370 kN.
  g->N_Ed = -1190000.0;
  g->M_y_Ed = 2.25e8;
  g->M_z_Ed = -2.6e7;
  g->V_y_Ed = -180000.0;
  g->V_z_Ed = 370000.0;
  return result;
}
