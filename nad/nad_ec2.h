// EN 1992 (concrete) parameter record of a national-annex set: standard
// values and its text block "#EC2", with the reading of older block versions.
#ifndef NAD_NAD_EC2_H
#define NAD_NAD_EC2_H

#include <cstdio>

// Block version written by this program.
#define NAD_EC2_BLOCK_VERSION 20

// Indices of the design situations.
enum {
  NAD_EC2_PERSISTENT = 0, // persistent and transient
  NAD_EC2_FATIGUE = 1,
  NAD_EC2_EARTHQUAKE = 2,
  NAD_EC2_ACCIDENTAL = 3
};

// Structural systems of the slenderness limit (K factors).
enum {
  NAD_EC2_K_SIMPLE = 0,
  NAD_EC2_K_END_SPAN = 1,
  NAD_EC2_K_INTERIOR_SPAN = 2,
  NAD_EC2_K_FLAT_SLAB = 3,
  NAD_EC2_K_CANTILEVER = 4
};

struct NAD_EC2_Record {
  int variant;
  int version;
  char exposure_names[12][5];
  char interface_names[4][11];
  char situation_names[4][21];

  // 135 reals
  double c_min_dur[12];    // [cm] per exposure class
  double dc_dur_gamma[12]; // [cm] per exposure class
  double gamma_c[4];       // per design situation
  double gamma_s[4];
  double gamma_c_ser;
  double gamma_s_ser;
  double dc_dev;     // [cm]
  double dc_dur_st;  // [cm]
  double dc_dur_add; // [cm]
  double alpha_cc;
  double alpha_ct;
  double alpha_cc_pl;
  double alpha_ct_pl;
  double alpha_lcc;
  double alpha_lct;
  double gamma_cE;
  double As_min_beams;
  double As_min_columns;
  double As_vmin_walls;
  double rho_min_beams;
  double rho_min_columns;
  double k_redistribution[6]; // k1 to k6
  double unlabelled_coeff;    // carried unchanged
  double C_Rdc_gamma_c;
  double v_min_coeff;
  double k1_shear;
  double nu_shear;
  double nu_torsion;
  double C_lRdc_gamma_c;
  double vl_min_coeff;
  double kl1;
  double nul_shear;
  double nul_torsion;
  double min_cot_theta;
  double max_cot_theta;
  double nu1;
  double nu1l;
  double alpha_cw;
  double k_flanges;
  double c_interface[4];
  double mu_interface[4];
  double nu_interface[4];
  double rho_w_min_coeff;
  double cot_theta_f_tension;
  double cot_theta_f_compression;
  double k_p;
  double k3_crack;
  double k4_crack;
  double k1_fatigue;
  double gamma_F_fat;
  double K_system[5];
  double k1_bar_spacing;
  double beta1;
  double beta2;
  double theta0_denominator;
  double gamma_M_fi;
  double lambda_c_factor;
  double k_hsc;
  double k_m_hsc;
  double lambda_lim_coeff;
  // bridges
  double br_gamma_c[4];
  double br_gamma_s[4];
  double br_alpha_cc;
  double br_alpha_ct;
  double br_C_Rdc_gamma_c;
  double br_v_min_coeff;
  double br_k1_shear;
  double br_min_cot_theta;
  double br_max_cot_theta;
  double br_alpha_cw;
  double br_nu1;
  double br_k1_fatigue;
  double br_k_stress[5]; // k1 to k5 of the stress limits
  double br_As_min_columns;
  double br_rho_min_columns;
  double r_sup_pre;
  double r_sup_post;
  double r_inf_pre;
  double r_inf_post;

  // 19 ints; forms: 1 constant, 2 formula of the standard
  int form_As_min_beams;
  int form_As_min_columns;
  int form_As_vmin_walls;
  int form_k2;
  int form_k4;
  int form_v_min;
  int form_nu;
  int form_vl_min;
  int form_nul;
  int form_nu1;
  int form_nu1l;
  int form_rho_w_min;
  int lambda_c_choice;
  int fire_steel_class; // 1: class X, else N
  int hsc_class;
  int form_lambda_lim;
  int br_form_As_min_columns;
  int br_form_v_min;
  int br_form_nu1;

  // carried unchanged
  double unlabelled_real_36;
  double unlabelled_real_78;
  int unlabelled_int;
};

// Standard values and names; version 20.
void Init_NAD_EC2_Standard(NAD_EC2_Record *rec);
// Writes the text block behind "#EC2"; a null stream or record writes nothing.
void Write_NAD_EC2_Record(FILE *fp, const NAD_EC2_Record *rec);
// Reads the text block; 1 complete, 0 a token failed or null file or record.
int Read_NAD_EC2_Record(FILE *fp, NAD_EC2_Record *rec);
void Set_NAD_EC2_Variant(NAD_EC2_Record *rec, int value);
// Fixed values after a complete read: gamma_M_fi 1.0, k and k_m 1.0 when the
// variant word is not 0.
void Normalise_NAD_EC2_Record(NAD_EC2_Record *rec);

// Base values by base standard: 4 and 21 (EN 1992-1-1, EN 1992-2) the
// standard values, any other number those of DIN 1045-1 (the bridge stress
// limits and r factors then stay). 0 for a null record, else 1.
int Init_EC2_NAD_Record(int base_standard, NAD_EC2_Record *rec);
// The EN 1992 values of the built-in annex "Deutschland"; its file is read
// once per process, the first call presets the standard values.
void Get_Deutschland_EC2_NAD_Record(NAD_EC2_Record *rec);
// Nothing when either record is null.
void Copy_EC2_NAD_Record(NAD_EC2_Record *dst, const NAD_EC2_Record *src);
// Every field but the count word and the two carried doubles; texts as strings.
void Copy_EC2_NAD_Values(NAD_EC2_Record *dst, const NAD_EC2_Record *src);

#endif
