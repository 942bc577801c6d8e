// Cross-section check at a cut by method: refusals, warping notes, the hand
// check of stocky bars, the grade test that guards the section library, the
// library verification and the c/t check.
#include "stahl_ec3/cut_check/cut_check_method.h"

#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "orvantextr/alguete.h"
#include "orvantextr/stguete.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_model.h"

namespace {

// 1 for a flat whose larger side is less than 5.001 times its smaller one.
bool Is_Stocky_Flat(const Profile_Record *p) {
  // A 50 by 10 flat gives 5.0 and counts as stocky, a 60 by 10 one gives 6.0 and does not; the
  // extra 0.001 keeps a ratio of 5 inside despite rounding. A smaller side of zero is not stocky,
  // and testing lo first avoids a division by it.
  const double lo = std::min(p->h, p->t_w), hi = std::max(p->h, p->t_w);
  return lo > 0 && hi / lo < 5.001;
}

void Print_Refusal(FILE *document, int detail, const char *text) {
  if (document && detail >= 1) Print_OLI_Text(document, text, Line_Prefix, Verdict_Red_Mark());
}

// Refusal of a method for the profile: its text, or null when the method
// applies. Methods 2 and 3 refuse less than the plastic method.
const char *Refusal_Text(const Profile_Record *p, int method) {
  const char *not_possible = "%splastischer Nachweis für dieses Profil nicht möglich %s\n";
  const int t = p->type;
  switch (method) {
  case 1:
    // The class is tested before the type because an imported profile gets a text of its own.
    // Methods 2 and 3 do not refuse imported profiles here.
    if (p->profile_class == PROFILE_CLASS_IMPORTED)
      return "%sSektan-Profil: Nachweis nicht möglich %s\n";
    if (t == PROFILE_TYPE_ROUND || t == PROFILE_TYPE_FLAT ||
        Is_Profile_Of_Family(PROFILE_TYPE_TUBE, t))
      return not_possible;
    return nullptr;
  case 2:
    return t == PROFILE_TYPE_ROUND || t == PROFILE_TYPE_FLAT ? not_possible : nullptr;
  case 3:
    return t == PROFILE_TYPE_ROUND ? not_possible : nullptr;
  default:
    return nullptr;
  }
}

// EN 1993-1-1, 6.2.7(7): hollow sections, flats and round bars carry torsion
// without warping; their warping forces are dropped with a note.
void Drop_Warping_Forces(const Profile_Record *p, double *f, FILE *document, int detail) {
  const char *name = nullptr;
  if (p->type == PROFILE_TYPE_TUBE) name = "Hohlprofil";
  if (p->type == PROFILE_TYPE_FLAT) name = "Flachstahl";
  if (p->type == PROFILE_TYPE_ROUND) name = "Rundstahl";
  // The name doubles as the switch: it stays null for the other types, whose warping forces are
  // kept. Values within both limits are left as they are, without a note.
  if (!name || !(fabs(f[CUT_TW]) > 0.0001 || fabs(f[CUT_B]) > 0.000001)) return;
  if (document && detail >= 1)
    Print_OLI_Text(document,
                   "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n",
                   Line_Prefix, name);
  // f is the caller's array, so both the hand check and the library verification that follow work
  // without the warping forces.
  f[CUT_TW] = f[CUT_B] = 0.0;
}

} // namespace

int Select_Cut_Check_Section_Mode(const Profile_Record *p, int method,
                                  const double forces[CUT_FORCE_COUNT]) {
  if (method > 0) return 0;
  if (p->type != PROFILE_TYPE_FLAT || p->profile_class == PROFILE_CLASS_IMPORTED) return 1;
  const double *f = forces;
  // Mode 2 needs h above four times t_w and almost no load in the other direction: 100 by 10 gives
  // 10 < 25 and mode 2, while 100 by 30 gives 30 > 25 and stays at mode 1. For positive sizes the
  // size tests of modes 2 and 3 exclude each other.
  if (fabs(f[CUT_MZ]) < 0.01 && fabs(f[CUT_VY]) < 0.01 && p->t_w < 0.25 * p->h) return 2;
  if (fabs(f[CUT_MY]) < 0.01 && fabs(f[CUT_VZ]) < 0.01 && p->h < 0.25 * p->t_w) return 3;
  return 1;
}

int Check_Cross_Section_By_Method(Profile_Record *profile, double gamma_M, int verify, int method,
                                  double N, double My, double Mz, double Vy, double Vz, double Tt,
                                  double Tw, double B, double *U_max, double *U, double *U_ct,
                                  double *sigma_x_max, double *sigma_x_min, double *tau,
                                  double *sigma_v, double *M_pl_N_Q, FILE *document, int detail) {
  // The early returns of this function leave the result slots as the caller set them, so a caller
  // has to look at the flags before reading them.
  if (!profile) return 0;
  // The values must stand in the order of the CUT_ indices, because f is read by index from here
  // on.
  double f[CUT_FORCE_COUNT] = {N, My, Mz, Vy, Vz, Tt, Tw, B};
  Clear_Small_Cut_Forces(f, CUT_UNITS_KN);
  if (verify && Cut_Forces_Are_Zero(f)) {
    if (document && detail >= 1)
      Print_OLI_Text(document, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
    return 0;
  }

  const char *refusal = Refusal_Text(profile, method);
  if (refusal) {
    Print_Refusal(document, detail, refusal);
    return 0;
  }
  const int cls = profile->profile_class, type = profile->type;
  if (cls != PROFILE_CLASS_IMPORTED) {
    Drop_Warping_Forces(profile, f, document, detail);
    const bool plain = cls == PROFILE_CLASS_PARAMETRIC || cls == PROFILE_CLASS_CATALOGUE;
    // Bars taken by the hand check leave here, so the grade test, the library and the separate c/t
    // check do not run for them and their material record is not touched.
    if (method <= 0 && plain &&
        (type == PROFILE_TYPE_ROUND || (type == PROFILE_TYPE_FLAT && Is_Stocky_Flat(profile))))
      return Check_Bar_Cross_Section_Elastic(profile, gamma_M, verify, f, U_max, U, U_ct,
                                             sigma_x_max, sigma_x_min, tau, sigma_v, M_pl_N_Q,
                                             document, detail);
  }

  // High-strength steel under the newer rules: the library gets the
  // program's design values for the governing thickness as a user grade.
  Steel_Material_Record *m = &profile->material;
  // The flag may be raised below for the length of this call, so each return from here on has to
  // put this value back.
  const int32_t user_on_entry = m->user_defined;
  // A grade that is already user-defined keeps its own design values. The flag is raised before
  // the descriptor is built and the grade id is fetched, so both are made with it set.
  if (EC3_NAD_Version && Is_High_Strength_fy(m->design_fy) && m->user_defined == 0) {
    Calc_Steel_Material_Design_Values(m, Get_Profile_Max_Thickness(profile), nullptr, 0, "");
    m->user_defined = 1;
  }
  const int mode = Select_Cut_Check_Section_Mode(profile, method, f);
  const Section_Descriptor *descriptor = Build_Profile_Section_Descriptor(profile, mode);
  if (!descriptor) {
    m->user_defined = user_on_entry;
    return 0;
  }
  const int32_t grade = Get_Profile_Grade_Catalogue_Id(m);
  const double t_max = Get_Profile_Max_Thickness(profile);
  const double fy_library =
      m->kind == STEEL_KIND_LIST ? Get_StGuete_Fy(grade, t_max) : Get_AlGuete_F0(grade);
  // The tolerance is 1 N/mm²: 235 against 235.5 goes on, 355 against 345 ends with the mismatch
  // flag instead of a verification with another strength than the profile's.
  if (fabs(fy_library - m->design_fy) > 1.0) {
    m->user_defined = user_on_entry;
    return Cut_Check_Grade_Mismatch;
  }

  const int options[CUT_LIBRARY_OPTION_COUNT] = {method, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  // This must split the kinds as the strength lookup above does, or the grade would be compared in
  // one material and verified in the other.
  const int material = m->kind == STEEL_KIND_LIST ? CUT_MATERIAL_STEEL : CUT_MATERIAL_ALUMINIUM;
  int flags = Run_Library_Cross_Section_Check(
      material, descriptor, options, gamma_M, verify, type == PROFILE_TYPE_TUBE, f, U_max, U, U_ct,
      sigma_x_max, sigma_x_min, tau, sigma_v, M_pl_N_Q, document, detail);
  if (U_ct) {
    if (document && detail >= 2) Add_OLI_Space_Before(0.3);
    // A c/t check that cannot be computed adds the failure flag to the library's flags. Otherwise
    // its ratio raises U_max, but only when the library has verified: 0.62 from the library and
    // 0.85 from c/t give 0.85.
    if (Check_CT_Ratios_Of_Section(profile, gamma_M, method, f, U_ct, document, detail) != 0)
      flags |= Cut_Check_Failed;
    else if (U_max && (flags & Cut_Check_Done))
      *U_max = std::max(*U_max, *U_ct);
  }
  m->user_defined = user_on_entry;
  return flags;
}
