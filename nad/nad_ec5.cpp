// EN 1995 parameter record: standard values and the text block of every
// block version.
#include "nad/nad_ec5.h"

#include "nad/nad_ec3.h"
#include "zeklib/zekscan.h"

void Init_NAD_EC5_Standard(NAD_EC5_Record *record) {
  if (!record) return;
  static const double products[NAD_EC5_PRODUCTS] = {1.2, 1.3, 1.3,  1.3, 1.3,
                                                    1.3, 1.3, 1.25, 1.3, 1.3};
  static const double k_mod[NAD_EC5_LOAD_DURATIONS][NAD_EC5_SERVICE_CLASSES] = {
      {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  static const double k_def[NAD_EC5_SERVICE_CLASSES] = {0.6, 0.8, 2.0};
  static const double deflection[6] = {300, 150, 200, 100, 300, 150};

  record->variant = 0;
  record->version = NAD_EC5_VERSION;
  record->na1_table = 0;
  record->na11_nails = 0;
  for (int i = 0; i < NAD_EC5_PRODUCTS; i++) record->gamma_M_product[i] = products[i];
  record->na4_table = 0;
  record->na15_table = 0;
  record->threaded_rods = 0;
  record->lateral_torsional = 0;
  record->fasteners_simple = 0;
  record->k_mod_na1b = 0;
  record->further_switch = 1;
  record->gamma_M_solid = 1.3;
  record->gamma_M_glulam = 1.3;
  record->gamma_M_accidental = 1.0;
  record->gamma_M_fire = 1.0;
  for (int d = 0; d < NAD_EC5_LOAD_DURATIONS; d++)
    for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; c++) record->k_mod[d][c] = k_mod[d][c];
  for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; c++) record->k_def[c] = k_def[c];
  for (int i = 0; i < 6; i++) record->deflection[i] = deflection[i];
  record->k_cr_form = 1;
  record->w_net_fin_comb = 1;
  record->k_cr[0] = 0.67;
  record->k_cr[1] = 1.0;
  record->na20_walls = 0;
  record->na21_sill = 0;
  record->na8_1_6_tension = 0;
  record->na7_holes = 0;
  record->k_shape_coef = 0.15;
  record->k_shape_max = 2.0;
  record->glulam_slenderness = 1.0;
  record->gamma_M_clt = 1.3;
}

void Write_NAD_EC5_Record(FILE *stream, const NAD_EC5_Record *r) {
  if (!stream || !r) return;
  const double *p = r->gamma_M_product;
  fprintf(stream, " %d\n", NAD_EC5_VERSION);
  fprintf(stream, " %d\n", r->variant);
  fprintf(stream, " %d\n", r->na1_table);
  fprintf(stream, " %d %lf %lf %lf\n", r->k_cr_form == 0 ? 1 : 0, r->k_cr[0], r->k_cr[0],
          r->k_cr[1]);
  fprintf(stream, " %d\n", r->na11_nails);
  fprintf(stream, " %lf %lf %lf %lf %lf %lf\n", r->gamma_M_solid, r->gamma_M_glulam, p[0], p[1],
          p[2], p[3]);
  fprintf(stream, " %lf %lf %lf %lf %lf\n", p[4], p[5], p[6], p[7], r->gamma_M_accidental);
  fprintf(stream, " %lf %lf\n", p[8], p[9]);
  fprintf(stream, " %d\n", r->na4_table);
  fprintf(stream, " %d\n", r->na15_table);
  fprintf(stream, " %d\n", r->threaded_rods);
  fprintf(stream, " %d %d\n", r->lateral_torsional, r->fasteners_simple);
  fprintf(stream, " %d %.2f %.2f %.2f\n", r->k_mod_na1b, r->gamma_M_solid, r->gamma_M_glulam,
          r->gamma_M_accidental);
  for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; c++) {
    for (int d = 0; d < NAD_EC5_LOAD_DURATIONS; d++) fprintf(stream, " %.2f", r->k_mod[d][c]);
    fprintf(stream, "\n");
  }
  fprintf(stream, " %.2f %.2f %.2f\n", r->k_def[0], r->k_def[1], r->k_def[2]);
  const double *w = r->deflection;
  fprintf(stream, " %.0f %.0f %.0f", w[NAD_EC5_W_INST], w[NAD_EC5_W_FIN], w[NAD_EC5_W_NET_FIN]);
  fprintf(stream, " %.0f %.0f %.0f", w[NAD_EC5_W_INST_CANTILEVER], w[NAD_EC5_W_FIN_CANTILEVER],
          w[NAD_EC5_W_NET_FIN_CANTILEVER]);
  fprintf(stream, " %d %.2f %.2f", r->k_cr_form, r->k_cr[0], r->k_cr[1]);
  fprintf(stream, " %d", r->w_net_fin_comb);
  fprintf(stream, " %d %.2f\n", r->further_switch, r->gamma_M_fire);
  fprintf(stream, " %d  \n", r->na21_sill);
  fprintf(stream, " %d  \n", r->na20_walls);
  fprintf(stream, " %d  \n", r->na8_1_6_tension);
  fprintf(stream, " %d  \n", r->na7_holes);
  fprintf(stream, " %f %f %f\n", r->k_shape_coef, r->k_shape_max, r->glulam_slenderness);
  fprintf(stream, " %lf \n", r->gamma_M_clt);
}

// Reads n reals; 1 only when all of them convert.
static int Read_Reals(FILE *file, double *values, int n) {
  for (int i = 0; i < n; i++)
    if (!Scan_Finite_Real(file, &values[i])) return 0;
  return 1;
}

static int Read_Int(FILE *file, int *value) {
  return fscanf(file, "%d", value) == 1;
}

// Reads the tokens that block version v carries, after the version and the
// variant word. 0 at the first group that fails to convert; a group is
// stored only when all its tokens convert.
static int Read_EC5_Tokens(FILE *file, NAD_EC5_Record *r, int v) {
  int i1 = 0, i2 = 0;
  double t[6];
  if (v < 1) return 1;
  if (!Read_Int(file, &i1)) return 0;
  r->na1_table = i1;
  // k_cr form and values of the first versions: read and dropped
  if (!Read_Int(file, &i1) || !Read_Reals(file, t, 3)) return 0;

  if (v < 2) return 1;
  if (!Read_Int(file, &i1)) return 0;
  r->na11_nails = i1;

  if (v < 3) return 1;
  if (!Read_Reals(file, t, 6)) return 0; // the two timber factors are dropped
  for (int i = 0; i < 4; i++) r->gamma_M_product[i] = t[2 + i];
  if (!Read_Reals(file, t, 5)) return 0; // the accidental factor is dropped
  for (int i = 0; i < 4; i++) r->gamma_M_product[4 + i] = t[i];
  if (!Read_Reals(file, t, 2)) return 0;
  r->gamma_M_product[8] = t[0];
  r->gamma_M_product[9] = t[1];
  if (!Read_Int(file, &i1)) return 0;
  r->na4_table = i1;

  if (v < 4) return 1;
  if (!Read_Int(file, &i1)) return 0;
  r->na15_table = i1;

  if (v < 5) return 1;
  if (!Read_Int(file, &i1)) return 0;
  r->threaded_rods = i1;

  if (v < 6) return 1;
  if (!Read_Int(file, &i1) || !Read_Int(file, &i2)) return 0;
  r->lateral_torsional = i1;
  r->fasteners_simple = i2;

  if (v < 7) return 1;
  if (!Read_Int(file, &i1) || !Read_Reals(file, t, 3)) return 0;
  r->k_mod_na1b = i1;
  r->gamma_M_solid = t[0];
  r->gamma_M_glulam = t[1];
  r->gamma_M_accidental = t[2];
  for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; c++) {
    if (!Read_Reals(file, t, NAD_EC5_LOAD_DURATIONS)) return 0;
    for (int d = 0; d < NAD_EC5_LOAD_DURATIONS; d++) r->k_mod[d][c] = t[d];
  }
  if (!Read_Reals(file, t, 3)) return 0;
  for (int c = 0; c < 3; c++) r->k_def[c] = t[c];
  if (!Read_Reals(file, t, 3)) return 0;
  r->deflection[NAD_EC5_W_INST] = t[0];
  r->deflection[NAD_EC5_W_FIN] = t[1];
  r->deflection[NAD_EC5_W_NET_FIN] = t[2];
  if (!Read_Reals(file, t, 3)) return 0;
  r->deflection[NAD_EC5_W_INST_CANTILEVER] = t[0];
  r->deflection[NAD_EC5_W_FIN_CANTILEVER] = t[1];
  r->deflection[NAD_EC5_W_NET_FIN_CANTILEVER] = t[2];

  if (v < 8) return 1;
  if (!Read_Int(file, &i1) || !Read_Reals(file, t, 2)) return 0;
  r->k_cr_form = i1;
  r->k_cr[0] = t[0];
  r->k_cr[1] = t[1];

  if (v < 9) return 1;
  if (!Read_Int(file, &i1)) return 0;
  r->w_net_fin_comb = i1;

  if (v < 10) return 1;
  if (!Read_Int(file, &i1) || !Read_Reals(file, t, 1)) return 0;
  r->further_switch = i1;
  r->gamma_M_fire = t[0];

  int *switches[] = {&r->na21_sill, &r->na20_walls, &r->na8_1_6_tension, &r->na7_holes};
  for (int i = 0; i < 4; i++) {
    if (v < 11 + i) return 1;
    if (!Read_Int(file, &i1)) return 0;
    *switches[i] = i1;
  }

  if (v < 15) return 1;
  if (!Read_Reals(file, t, 2)) return 0;
  r->k_shape_coef = t[0];
  r->k_shape_max = t[1];

  if (v < 16) return 1;
  if (!Read_Reals(file, t, 1)) return 0;
  r->glulam_slenderness = t[0];

  if (v < 17) return 1;
  if (!Read_Reals(file, t, 1)) return 0;
  r->gamma_M_clt = t[0];
  return 1;
}

int Read_NAD_EC5_Record(FILE *file, NAD_EC5_Record *record, int from_set_file) {
  if (!record) return 0;
  Init_NAD_EC5_Standard(record);
  if (!file) return 0;
  if (!from_set_file && Find_Key_Line_Until(file, " EC5 Parameter", "#NAD", nullptr) != 1) return 0;
  int v = 0, variant = 0;
  if (!Read_Int(file, &v) || !Read_Int(file, &variant)) return 0;
  record->version = v;
  record->variant = variant;
  if (v == 0) {
    double dropped;
    if (!Read_Reals(file, &dropped, 1)) return 0;
  }
  if (!Read_EC5_Tokens(file, record, v)) return 0;

  // Blocks older than the national rules: sets with a variant word take them.
  int national = variant != 0 ? 1 : 0;
  if (v < 11) record->na21_sill = national;
  if (v < 12) record->na20_walls = national;
  if (v < 13) record->na8_1_6_tension = national;
  if (v < 14) record->na7_holes = national;
  if (v < 15) {
    record->k_shape_coef = national ? 0.05 : 0.15;
    record->k_shape_max = national ? 1.3 : 2.0;
  }
  return 1;
}

void Set_NAD_EC5_Variant(NAD_EC5_Record *record, int variant) {
  if (record) record->variant = variant;
}
