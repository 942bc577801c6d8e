// EN 1992 parameter record: standard values and the "#EC2" text block with
// the reading of every older block version.
#include "nad/nad_ec2.h"
#include "zeklib/zekscan.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Cuts src to size - 1 characters and terminates it, so a name that is too long loses its end
// instead of running into the next row of the table. "sehr glatt" with its 10 letters just fills
// the 11 bytes of an interface_names row.
void Copy_Name(char *dst, size_t size, const char *src) {
  snprintf(dst, size, "%s", src);
}

// Stores the values in list order, which is the order of the tokens in the block. The first token
// that is no integer ends the read with false; the values before it are stored by then.
bool Read_Ints(FILE *fp, std::initializer_list<int *> values) {
  for (int *v : values)
    if (fscanf(fp, "%d", v) != 1) return false;
  return true;
}

// Keeps the contract of Read_Ints, with Scan_Finite_Real deciding what counts as a number. A false
// result has to end the whole block read, since later tokens would land in the wrong fields.
bool Read_Reals(FILE *fp, std::initializer_list<double *> values) {
  for (double *v : values)
    if (!Scan_Finite_Real(fp, v)) return false;
  return true;
}

// The caller vouches for count: it has to match both the array and the number of tokens the block
// holds at this place, as 12 does for c_min_dur.
bool Read_Real_Array(FILE *fp, double *values, int count) {
  for (int i = 0; i < count; i++)
    if (!Scan_Finite_Real(fp, &values[i])) return false;
  return true;
}

// Reads one whitespace-separated word (into word when given).
bool Read_Word(FILE *fp, char *word) {
  // The width 127 leaves room for the terminator. Of a longer word the rest stays in the stream
  // and becomes the next token.
  char buf[128];
  if (fscanf(fp, "%127s", buf) != 1) return false;
  // The target has to offer 128 bytes, as word36 in Read_NAD_EC2_Record does. A null word just
  // skips the token, which keeps the later ones in step.
  if (word) snprintf(word, 128, "%s", buf);
  return true;
}

// %lf prints six decimals, so a value that is written and read back is rounded: 5/18 returns as
// 0.277778. The leading blank separates a number from the one before it.
void Write_Reals(FILE *fp, std::initializer_list<double> values) {
  for (double v : values) fprintf(fp, " %lf", v);
}

void Write_Ints(FILE *fp, std::initializer_list<int> values) {
  for (int v : values) fprintf(fp, " %d", v);
}

void Write_Real_Array(FILE *fp, const double *values, int count) {
  for (int i = 0; i < count; i++) fprintf(fp, " %lf", values[i]);
}

// Tokens 1 to 74, token 36 held as its word.
bool Read_Head_Tokens(FILE *fp, NAD_EC2_Record *r, char *word36) {
  // The field order is the file format, because tokens carry no names. Write_NAD_EC2_Record has to
  // put out the same sequence; a field moved in one of the two alone shifts values without an
  // error.
  if (!Read_Ints(fp, {&r->form_k2, &r->form_k4, &r->form_As_min_beams, &r->form_v_min, &r->form_nu,
                      &r->form_vl_min, &r->form_nul, &r->form_nu1, &r->form_rho_w_min}))
    return false;
  if (!Read_Reals(fp, {&r->dc_dev, &r->dc_dur_st, &r->dc_dur_add, &r->gamma_F_fat, &r->alpha_ct,
                       &r->As_min_beams, &r->rho_w_min_coeff, &r->cot_theta_f_tension,
                       &r->cot_theta_f_compression}))
    return false;
  if (!Read_Real_Array(fp, r->k_redistribution, 6)) return false;
  if (!Read_Reals(fp, {&r->nu_torsion, &r->C_Rdc_gamma_c, &r->v_min_coeff, &r->k1_shear,
                       &r->nu_shear, &r->C_lRdc_gamma_c, &r->vl_min_coeff, &r->kl1, &r->nul_shear,
                       &r->min_cot_theta, &r->max_cot_theta}))
    return false;
  // Held as text because the version, which decides how this token is to be taken, comes only with
  // token 75.
  if (!Read_Word(fp, word36)) return false;
  if (!Read_Reals(
          fp, {&r->nu1, &r->alpha_cw, &r->k_flanges, &r->k1_fatigue, &r->k3_crack, &r->k4_crack}))
    return false;
  // The coefficients alternate per interface, c before mu: tokens 43 and 44 belong to "verzahnt",
  // 49 and 50 to "sehr glatt".
  for (int i = 0; i < 4; i++)
    if (!Read_Reals(fp, {&r->c_interface[i], &r->mu_interface[i]})) return false;
  return Read_Real_Array(fp, r->c_min_dur, 12) && Read_Real_Array(fp, r->dc_dur_gamma, 12);
}

// Tokens 76 onwards as far as block version v carries them.
bool Read_Tail_Tokens(FILE *fp, NAD_EC2_Record *r, int v) {
  // The steps are cumulative. Version 6 runs the steps 1 to 6 and ends with k_p, token 94; version
  // 0 has nothing behind token 75. Fields of steps not run keep what Init_NAD_EC2_Standard gave
  // them.
  if (v >= 1) {
    if (!Read_Ints(fp, {&r->form_nu1l}) || !Read_Reals(fp, {&r->nu1l})) return false;
    // Version 12 holds a word of its own here.
    if (v == 12 ? !Read_Word(fp, nullptr) : !Read_Reals(fp, {&r->unlabelled_real_78})) return false;
  }
  if (v >= 2) {
    if (!Read_Ints(fp, {&r->form_As_min_columns}) || !Read_Reals(fp, {&r->As_min_columns}) ||
        !Read_Ints(fp, {&r->form_As_vmin_walls}) || !Read_Reals(fp, {&r->As_vmin_walls}))
      return false;
  }
  if (v >= 3) {
    if (!Read_Ints(fp, {&r->lambda_c_choice}) || !Read_Reals(fp, {&r->lambda_c_factor}) ||
        !Read_Ints(fp, {&r->fire_steel_class}))
      return false;
  }
  // Version 19 carries the fire factor here instead of at the end.
  if (v == 19 && !Read_Reals(fp, {&r->gamma_M_fi})) return false;
  // In a version 19 block the fire factor read just before pushes K_system and what follows one
  // place back, so this array starts at token 87 instead of 86.
  if (v >= 4 && !Read_Real_Array(fp, r->K_system, 5)) return false;
  if (v >= 5 && !Read_Reals(fp, {&r->alpha_cc, &r->alpha_cc_pl, &r->alpha_ct_pl})) return false;
  if (v >= 6 && !Read_Reals(fp, {&r->k_p})) return false;
  if (v >= 7) {
    if (!Read_Reals(fp, {&r->beta1, &r->nul_torsion, &r->k1_bar_spacing, &r->beta2})) return false;
    // Version 12 has two words in place of the service factors. They are consumed to keep the
    // token count, and gamma_c_ser and gamma_s_ser stay at the standard 1.0.
    if (v == 12) {
      if (!Read_Word(fp, nullptr) || !Read_Word(fp, nullptr)) return false;
    } else if (!Read_Reals(fp, {&r->gamma_c_ser, &r->gamma_s_ser})) {
      return false;
    }
    if (!Read_Reals(fp, {&r->rho_min_columns, &r->rho_min_beams})) return false;
    for (int i = 0; i < 4; i++)
      if (!Read_Reals(fp, {&r->gamma_c[i], &r->gamma_s[i]})) return false;
    // The variant word exists from version 7 on. For an older block it stays 0 from the standard
    // values, and that 0 then steers Adjust_Old_Version and Normalise_NAD_EC2_Record.
    if (!Read_Ints(fp, {&r->unlabelled_int, &r->variant})) return false;
    if (!Read_Real_Array(fp, r->nu_interface, 4)) return false;
    if (!Read_Reals(fp, {&r->alpha_lcc, &r->alpha_lct})) return false;
  }
  if (v >= 8 && (!Read_Ints(fp, {&r->hsc_class}) || !Read_Reals(fp, {&r->k_hsc}))) return false;
  if (v >= 9 && !Read_Reals(fp, {&r->gamma_cE})) return false;
  if (v >= 10 && !Read_Reals(fp, {&r->k_m_hsc})) return false;
  if (v >= 11 && (!Read_Ints(fp, {&r->form_lambda_lim}) || !Read_Reals(fp, {&r->lambda_lim_coeff})))
    return false;
  // Versions 13 and 14 add no token of their own, so their blocks end here with token 125, like
  // those of version 12.
  if (v >= 12 && !Read_Reals(fp, {&r->unlabelled_coeff})) return false;
  if (v >= 15) {
    if (!Read_Reals(fp,
                    {&r->br_alpha_cc, &r->br_alpha_ct, &r->br_C_Rdc_gamma_c, &r->br_v_min_coeff,
                     &r->br_k1_shear, &r->br_min_cot_theta, &r->br_max_cot_theta, &r->br_alpha_cw,
                     &r->br_nu1, &r->br_k1_fatigue, &r->br_As_min_columns, &r->br_rho_min_columns}))
      return false;
    if (!Read_Ints(fp, {&r->br_form_As_min_columns, &r->br_form_v_min, &r->br_form_nu1}))
      return false;
  }
  if (v >= 16 && !Read_Real_Array(fp, r->br_k_stress, 5)) return false;
  if (v >= 17) {
    for (int i = 0; i < 4; i++)
      if (!Read_Reals(fp, {&r->br_gamma_c[i], &r->br_gamma_s[i]})) return false;
    if (!Read_Reals(fp, {&r->r_sup_pre, &r->r_inf_pre, &r->r_sup_post, &r->r_inf_post}))
      return false;
  }
  if (v >= 18 && !Read_Reals(fp, {&r->theta0_denominator})) return false;
  if (v >= 20 && !Read_Reals(fp, {&r->gamma_M_fi})) return false;
  return true;
}

// Values that older block versions held differently.
void Adjust_Old_Version(NAD_EC2_Record *r, int v) {
  // A stored v_min_coeff of 0.035 becomes 0.0525, the scale of the standard values. The torsion
  // factors follow the shear factors: the nu_torsion just read is replaced, and nul_torsion has no
  // token before version 7.
  if (v <= 6) {
    r->v_min_coeff *= 1.5;
    r->nu_torsion = r->nu_shear;
    r->nul_torsion = r->nul_shear;
  }
  // Versions 7 to 11 and 13 do carry the two service factors, but 1.0 replaces what was read.
  // Version 12 needs no entry, since its words were skipped and the standard 1.0 stands; from
  // version 14 on the file decides.
  if ((v >= 7 && v <= 11) || v == 13) {
    r->gamma_c_ser = 1.0;
    r->gamma_s_ser = 1.0;
  }
  if (v <= 16) {
    if (r->variant == 0) {
      r->r_sup_pre = 1.0;
      r->r_sup_post = 1.0;
      r->r_inf_pre = 1.0;
    } else {
      // The r factors have tokens from version 17 on, so older blocks get them here. r_sup_pre and
      // r_sup_post keep 1.05 and 1.1 from the standard values.
      r->r_inf_pre = 0.95;
      r->r_inf_post = 0.9;
      r->br_gamma_c[NAD_EC2_ACCIDENTAL] = 1.3;
      // These bridge fields have tokens from version 15 on. Without this limit the values that a
      // version 15 or 16 file gave would be overwritten.
      if (v <= 14) {
        r->br_C_Rdc_gamma_c = 0.15;
        r->br_k1_shear = 0.12;
        r->br_max_cot_theta = 1.75;
        r->br_nu1 = 0.75;
        r->br_k1_fatigue = 1.0;
        r->br_As_min_columns = 0.15;
        r->br_rho_min_columns = 0.003;
        r->br_form_nu1 = 1;
      }
    }
  }
}

} // namespace

// Sets every field, the names and the carried words included, so the record may hold anything
// before. Read_NAD_EC2_Record relies on this for the fields an old block lacks.
void Init_NAD_EC2_Standard(NAD_EC2_Record *r) {
  if (!r) return;
  static const char *const exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                           "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  static const char *const interfaces[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
  static const char *const situations[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben",
                                            "außergewöhnlich"};
  static const double c_min_dur[12] = {0.0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
  static const double k_redistribution[6] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8};
  static const double c_interface[4] = {0.5, 0.4, 0.2, 0.05};
  static const double mu_interface[4] = {0.9, 0.7, 0.6, 0.5};
  static const double K_system[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
  static const double br_k_stress[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
  static const double gamma_c[4] = {1.5, 1.5, 1.5, 1.2};
  static const double gamma_s[4] = {1.15, 1.15, 1.15, 1.0};

  r->variant = 0;
  r->version = NAD_EC2_BLOCK_VERSION;
  for (int i = 0; i < 12; i++) {
    Copy_Name(r->exposure_names[i], sizeof r->exposure_names[i], exposure[i]);
    r->c_min_dur[i] = c_min_dur[i];
    r->dc_dur_gamma[i] = 0.0;
  }
  for (int i = 0; i < 4; i++) {
    Copy_Name(r->interface_names[i], sizeof r->interface_names[i], interfaces[i]);
    Copy_Name(r->situation_names[i], sizeof r->situation_names[i], situations[i]);
    r->gamma_c[i] = gamma_c[i];
    r->gamma_s[i] = gamma_s[i];
    r->br_gamma_c[i] = gamma_c[i];
    r->br_gamma_s[i] = gamma_s[i];
    r->c_interface[i] = c_interface[i];
    r->mu_interface[i] = mu_interface[i];
    r->nu_interface[i] = 0.6;
  }
  r->gamma_c_ser = 1.0;
  r->gamma_s_ser = 1.0;
  r->dc_dev = 1.0;
  r->dc_dur_st = 0.0;
  r->dc_dur_add = 0.0;
  r->alpha_cc = 1.0;
  r->alpha_ct = 1.0;
  r->alpha_cc_pl = 0.8;
  r->alpha_ct_pl = 0.8;
  r->alpha_lcc = 0.85;
  r->alpha_lct = 0.85;
  r->gamma_cE = 1.2;
  r->As_min_beams = 0.26;
  r->As_min_columns = 0.1;
  r->As_vmin_walls = 0.002;
  r->rho_min_beams = 0.0013;
  r->rho_min_columns = 0.002;
  for (int i = 0; i < 6; i++) r->k_redistribution[i] = k_redistribution[i];
  r->unlabelled_coeff = 0.7;
  // Kept without the division by gamma_c: with gamma_c 1.5 the 0.18 acts as 0.12. v_min_coeff is
  // kept the same way, 0.0525 for 0.035.
  r->C_Rdc_gamma_c = 0.18;
  r->v_min_coeff = 0.0525;
  r->k1_shear = 0.15;
  r->nu_shear = 0.6;
  r->nu_torsion = 0.6;
  r->C_lRdc_gamma_c = 0.15;
  r->vl_min_coeff = 0.042;
  r->kl1 = 0.15;
  r->nul_shear = 0.5;
  r->nul_torsion = 0.5;
  r->min_cot_theta = 1.0;
  r->max_cot_theta = 2.5;
  r->nu1 = 0.6;
  r->nu1l = 0.5;
  r->alpha_cw = 1.0;
  r->k_flanges = 0.4;
  r->rho_w_min_coeff = 0.08;
  r->cot_theta_f_tension = 1.0;
  r->cot_theta_f_compression = 1.2;
  r->k_p = 1.5;
  r->k3_crack = 3.4;
  r->k4_crack = 0.425;
  r->k1_fatigue = 0.85;
  r->gamma_F_fat = 1.0;
  for (int i = 0; i < 5; i++) {
    r->K_system[i] = K_system[i];
    r->br_k_stress[i] = br_k_stress[i];
  }
  r->k1_bar_spacing = 1.0;
  r->beta1 = 0.15;
  r->beta2 = 0.25;
  // The inclination is stored as its denominator, so 200 means 1/200.
  r->theta0_denominator = 200.0;
  r->gamma_M_fi = 1.0;
  r->lambda_c_factor = 0.5;
  r->k_hsc = 1.1;
  r->k_m_hsc = 0.95;
  r->lambda_lim_coeff = 10.78;
  r->br_alpha_cc = 0.85;
  r->br_alpha_ct = 1.0;
  r->br_C_Rdc_gamma_c = 0.18;
  r->br_v_min_coeff = 0.0525;
  r->br_k1_shear = 0.15;
  r->br_min_cot_theta = 1.0;
  r->br_max_cot_theta = 2.5;
  r->br_alpha_cw = 1.0;
  r->br_nu1 = 0.6;
  r->br_k1_fatigue = 0.85;
  r->br_As_min_columns = 0.1;
  r->br_rho_min_columns = 0.002;
  // 5.10.9(1)P: r_sup and r_inf of pre-tensioned or unbonded tendons, then
  // of post-tensioned ones.
  r->r_sup_pre = 1.05;
  r->r_inf_pre = 0.95;
  r->r_sup_post = 1.1;
  r->r_inf_post = 0.9;

  // With form 2 the matching value is the factor within the formula, with form 1 it is the
  // constant itself. The 0.26 of As_min_beams is thus a factor here and would mean something else
  // after a switch to 1.
  r->form_As_min_beams = 2;
  r->form_As_min_columns = 2;
  r->form_As_vmin_walls = 2;
  r->form_k2 = 2;
  r->form_k4 = 2;
  r->form_v_min = 2;
  r->form_nu = 2;
  r->form_vl_min = 2;
  r->form_nul = 2;
  r->form_nu1 = 2;
  r->form_nu1l = 2;
  r->form_rho_w_min = 2;
  r->lambda_c_choice = 1;
  r->fire_steel_class = 0;
  r->hsc_class = 1;
  r->form_lambda_lim = 2;
  r->br_form_As_min_columns = 2;
  r->br_form_v_min = 2;
  r->br_form_nu1 = 2;

  r->unlabelled_real_36 = 0.0;
  r->unlabelled_real_78 = 0.0;
  r->unlabelled_int = 0;
}

void Set_NAD_EC2_Variant(NAD_EC2_Record *rec, int value) {
  if (rec) rec->variant = value;
}

void Normalise_NAD_EC2_Record(NAD_EC2_Record *rec) {
  if (!rec) return;
  // Replaces whatever the block held, so a gamma_M_fi from a version 19 or 20 file does not
  // survive the read. For that reason this has to run after the tokens are in.
  rec->gamma_M_fi = 1.0;
  if (rec->variant != 0) {
    rec->k_hsc = 1.0;
    rec->k_m_hsc = 1.0;
  }
}

// The order of steps matters: standard values, tokens, the corrections that need version and
// variant, then the fixed values. When a token fails, the record is left as a mix of standard
// values and the tokens read so far, with version still 20; its former content is gone.
int Read_NAD_EC2_Record(FILE *fp, NAD_EC2_Record *rec) {
  if (!fp || !rec) return 0;
  Init_NAD_EC2_Standard(rec);
  char word36[128] = "";
  if (!Read_Head_Tokens(fp, rec, word36)) return 0;
  int v = 0;
  if (fscanf(fp, "%d", &v) != 1) return 0;
  // A word that is no number leaves the value at 0.
  if (v != 12) {
    double value = 0.0;
    // sscanf also takes words such as "inf" and "nan" for numbers, hence the second test. If
    // either test fails, the field stays at 0.0.
    if (sscanf(word36, "%lf", &value) == 1 && All_Finite({value})) rec->unlabelled_real_36 = value;
  }
  if (!Read_Tail_Tokens(fp, rec, v)) return 0;
  // The record keeps the version found in the file, although its values are now adjusted to the
  // present meaning.
  rec->version = v;
  Adjust_Old_Version(rec, v);
  Normalise_NAD_EC2_Record(rec);
  return 1;
}

// Writes the layout of NAD_EC2_BLOCK_VERSION whatever r->version says, so an old block that was
// read comes out as version 20. The three name tables are not part of the block.
void Write_NAD_EC2_Record(FILE *fp, const NAD_EC2_Record *r) {
  if (!fp || !r) return;
  // tokens 1-14
  Write_Ints(fp, {r->form_k2, r->form_k4, r->form_As_min_beams, r->form_v_min, r->form_nu,
                  r->form_vl_min, r->form_nul, r->form_nu1, r->form_rho_w_min});
  // The nine reals that Read_Head_Tokens takes in one group are split over two lines here. The
  // sequence alone counts; the line ends serve the layout.
  Write_Reals(fp, {r->dc_dev, r->dc_dur_st, r->dc_dur_add, r->gamma_F_fat, r->alpha_ct});
  fprintf(fp, "\n");
  // 15-22
  Write_Reals(fp, {r->As_min_beams, r->rho_w_min_coeff, r->cot_theta_f_tension,
                   r->cot_theta_f_compression});
  Write_Real_Array(fp, r->k_redistribution, 4);
  fprintf(fp, "\n");
  // 23-32
  Write_Reals(fp, {r->k_redistribution[4], r->k_redistribution[5], r->nu_torsion, r->C_Rdc_gamma_c,
                   r->v_min_coeff, r->k1_shear, r->nu_shear, r->C_lRdc_gamma_c, r->vl_min_coeff,
                   r->kl1});
  fprintf(fp, "\n");
  // 33-42
  Write_Reals(fp, {r->nul_shear, r->min_cot_theta, r->max_cot_theta, r->unlabelled_real_36, r->nu1,
                   r->alpha_cw, r->k_flanges, r->k1_fatigue, r->k3_crack, r->k4_crack});
  fprintf(fp, "\n");
  // 43-50
  for (int i = 0; i < 4; i++) Write_Reals(fp, {r->c_interface[i], r->mu_interface[i]});
  fprintf(fp, "\n");
  // 51-62, 63-74
  Write_Real_Array(fp, r->c_min_dur, 12);
  fprintf(fp, "\n");
  Write_Real_Array(fp, r->dc_dur_gamma, 12);
  fprintf(fp, "\n");
  // 75: the version this writer produces
  fprintf(fp, " %d\n", NAD_EC2_BLOCK_VERSION);
  // 76-78
  fprintf(fp, " %d %lf %lf\n", r->form_nu1l, r->nu1l, r->unlabelled_real_78);
  // 79-82
  fprintf(fp, " %d %lf %d %lf\n", r->form_As_min_columns, r->As_min_columns, r->form_As_vmin_walls,
          r->As_vmin_walls);
  // 83-85
  fprintf(fp, " %d %lf %d\n", r->lambda_c_choice, r->lambda_c_factor, r->fire_steel_class);
  // 86-90
  Write_Real_Array(fp, r->K_system, 5);
  fprintf(fp, "\n");
  // 91-93, 94
  fprintf(fp, " %lf %lf %lf\n", r->alpha_cc, r->alpha_cc_pl, r->alpha_ct_pl);
  fprintf(fp, " %lf\n", r->k_p);
  // 95-102
  Write_Reals(fp, {r->beta1, r->nul_torsion, r->k1_bar_spacing, r->beta2, r->gamma_c_ser,
                   r->gamma_s_ser, r->rho_min_columns, r->rho_min_beams});
  fprintf(fp, "\n");
  // 103-110
  for (int i = 0; i < 4; i++) Write_Reals(fp, {r->gamma_c[i], r->gamma_s[i]});
  fprintf(fp, "\n");
  // 111-112
  fprintf(fp, " %d %d\n", r->unlabelled_int, r->variant);
  // 113-116, 117-118
  Write_Real_Array(fp, r->nu_interface, 4);
  fprintf(fp, "\n");
  fprintf(fp, " %lf %lf\n", r->alpha_lcc, r->alpha_lct);
  // 119-120, 121, 122, 123-124, 125
  fprintf(fp, " %d %lf\n", r->hsc_class, r->k_hsc);
  fprintf(fp, " %lf\n", r->gamma_cE);
  fprintf(fp, " %lf\n", r->k_m_hsc);
  fprintf(fp, " %d %lf\n", r->form_lambda_lim, r->lambda_lim_coeff);
  fprintf(fp, " %lf\n", r->unlabelled_coeff);
  // 126-137, 138-140
  Write_Reals(fp, {r->br_alpha_cc, r->br_alpha_ct, r->br_C_Rdc_gamma_c, r->br_v_min_coeff,
                   r->br_k1_shear, r->br_min_cot_theta, r->br_max_cot_theta, r->br_alpha_cw,
                   r->br_nu1, r->br_k1_fatigue, r->br_As_min_columns, r->br_rho_min_columns});
  fprintf(fp, "\n");
  Write_Ints(fp, {r->br_form_As_min_columns, r->br_form_v_min, r->br_form_nu1});
  fprintf(fp, "\n");
  // 141-145
  fprintf(fp, " %lf  %lf  %lf  %lf %lf\n", r->br_k_stress[0], r->br_k_stress[1], r->br_k_stress[2],
          r->br_k_stress[3], r->br_k_stress[4]);
  // 146-153
  for (int i = 0; i < 4; i++) Write_Reals(fp, {r->br_gamma_c[i], r->br_gamma_s[i]});
  fprintf(fp, "\n");
  // 154-157, 158-159
  Write_Reals(fp, {r->r_sup_pre, r->r_inf_pre, r->r_sup_post, r->r_inf_post});
  fprintf(fp, "\n");
  fprintf(fp, " %lf %lf\n", r->theta0_denominator, r->gamma_M_fi);
}
