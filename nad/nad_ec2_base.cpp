// Base values of the EN 1992 record by base standard, the EN 1992 values of
// the built-in annex "Deutschland", and field-by-field copies of the record.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "nad/nad_ec2.h"
#include "nad/nad_file.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"

namespace {

void Copy_Text(char *dst, size_t size, const char *src) {
  std::snprintf(dst, size, "%s", src);
}

void Set_Array(double *dst, const double *src, int count) {
  for (int i = 0; i < count; ++i) dst[i] = src[i];
}

// The base values of DIN 1045-1 (every base other than EN 1992-1-1/-2), on a
// record that holds the standard values.
void Init_Other_Base(NAD_EC2_Record *r) {
  // Both cover tables are in cm and follow the order of exposure_names. Index 6, XD1, thus has a
  // minimum cover of 4.0 and an added safety element of 1.0.
  static const double c_min_dur[12] = {0.0, 0.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
  static const double dc_dur_gamma[12] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                          1.0, 0.5, 0.0, 1.0, 0.5, 0.0};
  static const double gamma_c[4] = {1.5, 1.5, 1.5, 1.3};
  static const double gamma_s[4] = {1.15, 1.15, 1.15, 1.0};
  static const double br_gamma[4] = {1.5, 1.5, 1.5, 1.3};
  static const double k_redistribution[6] = {0.64, 0.8, 0.72, 0.8, 0.7, 0.85};
  static const double K_system[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
  static const double c_new[4] = {2.4, 2.0, 1.4, 0.0};
  static const double mu_new[4] = {1.0, 0.7, 0.6, 0.5};
  static const double c_old[4] = {0.5, 0.4, 0.2, 0.0};
  static const double mu_old[4] = {0.9, 0.7, 0.6, 0.5};
  static const double nu_old[4] = {0.7, 0.5, 0.2, 0.0};

  Set_Array(r->c_min_dur, c_min_dur, 12);
  Set_Array(r->dc_dur_gamma, dc_dur_gamma, 12);
  Set_Array(r->gamma_c, gamma_c, 4);
  Set_Array(r->gamma_s, gamma_s, 4);
  Set_Array(r->br_gamma_c, br_gamma, 4);
  Set_Array(r->br_gamma_s, br_gamma, 4);
  r->gamma_c_ser = 1.0;
  r->gamma_s_ser = 1.0;
  r->dc_dev = 1.5;
  r->dc_dur_st = 0.0;
  r->dc_dur_add = 0.0;
  r->alpha_cc = 0.85;
  r->alpha_ct = 1.0;
  r->alpha_cc_pl = 0.85;
  r->alpha_ct_pl = 1.0;
  r->alpha_lcc = 0.75;
  r->alpha_lct = 1.0;
  r->gamma_cE = 1.5;
  r->As_min_beams = 1.0;
  r->As_min_columns = 0.15;
  r->As_vmin_walls = 0.0015;
  r->rho_min_beams = 0.0;
  r->rho_min_columns = 0.0;
  Set_Array(r->k_redistribution, k_redistribution, 6);
  r->unlabelled_coeff = 0.8;
  r->C_Rdc_gamma_c = 0.15;
  r->v_min_coeff = 0.0;
  r->k1_shear = 0.12;
  r->nu_shear = 0.75;
  r->nu_torsion = 0.75;
  r->C_lRdc_gamma_c = 0.15;
  r->vl_min_coeff = 0.0;
  r->kl1 = 0.12;
  r->nul_shear = 0.75;
  r->nul_torsion = 0.75;
  // The cotangent of 60 degrees, about 0.577, so the strut may be steeper than with the 1.0 of the
  // standard values.
  r->min_cot_theta = 1.0 / std::sqrt(3.0);
  r->max_cot_theta = 3.0;
  r->nu1 = 0.75;
  r->nu1l = 0.75;
  r->alpha_cw = 1.0;
  r->k_flanges = 0.0;
  // The flag is asked at the time of filling, so a later change of it leaves filled records as
  // they are. In the first branch nu_interface becomes 0.75 four times, taken from nu_shear, which
  // therefore has to be set before.
  if (Get_EC2_Version_Flag() == 1) {
    Set_Array(r->c_interface, c_new, 4);
    Set_Array(r->mu_interface, mu_new, 4);
    for (int i = 0; i < 4; ++i) r->nu_interface[i] = r->nu_shear;
  } else {
    Set_Array(r->c_interface, c_old, 4);
    Set_Array(r->mu_interface, mu_old, 4);
    Set_Array(r->nu_interface, nu_old, 4);
  }
  r->rho_w_min_coeff = 0.16;
  r->cot_theta_f_tension = 1.0;
  r->cot_theta_f_compression = 1.2;
  r->k_p = 1.0;
  r->k3_crack = 0.0;
  r->k4_crack = 5.0 / 18.0;
  r->k1_fatigue = 1.0;
  r->gamma_F_fat = 1.0;
  Set_Array(r->K_system, K_system, 5);
  r->k1_bar_spacing = 1.0;
  r->beta1 = 0.25;
  r->beta2 = 0.25;
  r->theta0_denominator = 200.0;
  r->gamma_M_fi = 1.0;
  r->lambda_c_factor = 0.0;
  r->k_hsc = 1.0;
  r->k_m_hsc = 1.0;
  r->lambda_lim_coeff = 16.0;

  // The switches are those of the standard values but for k2 and k4.
  r->form_k2 = 1;
  r->form_k4 = 1;

  // The bridge values follow the building values just written; the bridge
  // stress limits and the r factors are left as they were.
  r->br_form_As_min_columns = r->form_As_min_columns;
  r->br_alpha_cc = r->alpha_cc;
  r->br_alpha_ct = r->alpha_ct;
  r->br_C_Rdc_gamma_c = r->C_Rdc_gamma_c;
  r->br_v_min_coeff = r->v_min_coeff;
  r->br_k1_shear = r->k1_shear;
  r->br_form_v_min = r->form_v_min;
  r->br_form_nu1 = r->form_nu1;
  r->br_min_cot_theta = r->min_cot_theta;
  r->br_max_cot_theta = r->max_cot_theta;
  r->br_alpha_cw = r->alpha_cw;
  r->br_nu1 = r->nu1;
  r->br_k1_fatigue = 1.0;
  r->br_As_min_columns = r->As_min_columns;
  r->br_rho_min_columns = r->rho_min_columns;
}

// Holds the loaded annex for the whole process. Get_Deutschland_EC2_NAD_Record fills it once and
// hands out copies, so edits to a caller's record do not reach it.
NAD_Set Deutschland_Set;
int Deutschland_Loaded = 0;

} // namespace

// For a base other than 4 and 21 the record has to hold valid bridge stress limits and r factors
// beforehand, because these nine values are carried over from it. For 4 and 21 any content will
// do.
int Init_EC2_NAD_Record(int base_standard, NAD_EC2_Record *rec) {
  if (!rec) return 0;
  if (base_standard == 4 || base_standard == 21) {
    Init_NAD_EC2_Standard(rec);
  } else {
    // Names and counters as the standard record has them; the values follow.
    double keep_stress[5];
    // Saved before Init_NAD_EC2_Standard overwrites them and put back afterwards. The order in the
    // array is sup pre, sup post, inf pre, inf post, and the restoring lines follow the same
    // order.
    double keep_r[4] = {rec->r_sup_pre, rec->r_sup_post, rec->r_inf_pre, rec->r_inf_post};
    Set_Array(keep_stress, rec->br_k_stress, 5);
    Init_NAD_EC2_Standard(rec);
    Set_Array(rec->br_k_stress, keep_stress, 5);
    rec->r_sup_pre = keep_r[0];
    rec->r_sup_post = keep_r[1];
    rec->r_inf_pre = keep_r[2];
    rec->r_inf_post = keep_r[3];
    // Has to come after the standard values: it sets just two form switches itself, copies others
    // to the bridge fields, and leaves the names untouched.
    Init_Other_Base(rec);
  }
  rec->variant = 0;
  rec->version = NAD_EC2_BLOCK_VERSION;
  rec->unlabelled_real_36 = 0.0;
  rec->unlabelled_real_78 = 0.0;
  rec->unlabelled_int = 0;
  return 1;
}

void Get_Deutschland_EC2_NAD_Record(NAD_EC2_Record *rec) {
  if (!rec) return;
  if (!Deutschland_Loaded) {
    // Gives the caller's record its names, version and carried doubles on the first call. Later
    // calls leave version and the carried doubles as the caller has them, since
    // Copy_EC2_NAD_Values does not transfer these.
    Init_EC2_NAD_Record(4, rec);
    Reset_NAD_Set_Standard(&Deutschland_Set);
    Load_NAD_File(0, "Deutschland", &Deutschland_Set);
    // Set without looking at the outcome of the load, so the file is tried once. What the set
    // holds after that, from the reset or the file, serves all later calls.
    Deutschland_Loaded = 1;
  }
  Copy_EC2_NAD_Values(rec, &Deutschland_Set.ec2);
}

void Copy_EC2_NAD_Record(NAD_EC2_Record *dst, const NAD_EC2_Record *src) {
  if (dst && src) Copy_EC2_NAD_Values(dst, src);
}

void Copy_EC2_NAD_Values(NAD_EC2_Record *dst, const NAD_EC2_Record *src) {
  if (!dst || !src || dst == src) return;
  // Everything but the count word and the two carried doubles; the texts as
  // strings, so the destination's bytes behind a terminator stay.
  NAD_EC2_Record copy;
  std::memcpy(&copy, src, sizeof copy);
  // The destination's text bytes are put into the copy first and the new strings written over
  // them. A "rau" over "sehr glatt" ends after its terminator, and the old " glatt" stays behind
  // it.
  std::memcpy(copy.exposure_names, dst->exposure_names, sizeof copy.exposure_names);
  std::memcpy(copy.interface_names, dst->interface_names, sizeof copy.interface_names);
  std::memcpy(copy.situation_names, dst->situation_names, sizeof copy.situation_names);
  copy.version = dst->version;
  copy.unlabelled_real_36 = dst->unlabelled_real_36;
  copy.unlabelled_real_78 = dst->unlabelled_real_78;
  for (int i = 0; i < 12; ++i)
    Copy_Text(copy.exposure_names[i], sizeof copy.exposure_names[i], src->exposure_names[i]);
  for (int i = 0; i < 4; ++i) {
    Copy_Text(copy.interface_names[i], sizeof copy.interface_names[i], src->interface_names[i]);
    Copy_Text(copy.situation_names[i], sizeof copy.situation_names[i], src->situation_names[i]);
  }
  // One write at the end moves the assembled record. The kept fields were fetched from dst before,
  // so this line must stay last.
  std::memcpy(dst, &copy, sizeof copy);
}
