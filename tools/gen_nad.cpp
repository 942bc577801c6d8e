// Writes the environment's national-annex files: the built-in sets
// DATA/NAD/Standard.NAD (recommended values of the Eurocodes) and
// DATA/NAD/Deutschland.NAD (German national annexes), the pictures of the
// annex choice DATA/NAD/EuroFlags.bmp and DATA/NAD/Buttons.bmp, and the
// application definitions EXEC/Trelix<nn>/APP<nnnn>.DEF of the four product
// modes. Run by the build: gen_nad <environment folder>.
// The set files are written as text directly, so the generator needs none of
// the program's libraries. Text is code page 850: « is 0xAE, » is 0xAF.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// ---- Values of one set -----------------------------------------------------

struct Ec3_Values {
  double gamma_M0, gamma_M1, gamma_M2, gamma_M0_acc, gamma_M1_acc, gamma_M2_acc;
  int f_modifies_chi_LT;
  double gamma_M_fi, lambda_LT0, beta_LT;
  int f_given;
  double f_value;
  int kc_from_table;
  double kc_value, L_e0_elastic[5], L_e0_plastic[5];
  double gamma_M3, gamma_M4, gamma_M5, gamma_M6_ser, gamma_M7, gamma_M3_ser;
  int shear_lag_note;
  double eta, gamma_Mf_dt_low, gamma_Mf_sl_low, gamma_Mf_dt_high, gamma_Mf_sl_high;
  double gamma_M_ser, gamma_Mu;
};

// One token of the EN 1992 block: an int or a real.
struct Ec2_Token {
  int is_int;
  double value;
};

enum { EC2_TOKENS = 159, EC0_REALS = 383, EC5_PRODUCTS = 10 };

struct Ec5_Values {
  int na1, na11, na4, na15, threaded_rod, lt_buckling, fastener, kmod_switch, further;
  double products[EC5_PRODUCTS];
  double gamma_M_solid, gamma_M_glulam, gamma_M_acc, gamma_M_fire, gamma_M_clt;
  double kmod[5][3]; // load-duration class, service class
  double kdef[3];
  double w_inst, w_inst_cant, w_fin, w_fin_cant, w_net, w_net_cant;
  int kcr_form, w_net_combination;
  double kcr_solid, kcr_other;
  int na20, na21, na816, na7;
  double k_shape_coefficient, k_shape_max, glulam_slenderness;
};

struct Ec9_Values {
  double gamma_M_cs, gamma_M_inst, gamma_M2, gamma_Mp, gamma_Mw, gamma_Ms_ser, gamma_Ms_ult;
  double gamma_Ma, gamma_Mp_ser, C;
};

struct Set_Values {
  int code, variant;
  const char *name;
  double ec0[EC0_REALS + 1];     // numbered 1 to 383
  Ec2_Token ec2[EC2_TOKENS + 1]; // numbered 1 to 159
  Ec3_Values ec3;
  Ec5_Values ec5;
  double ec6[4];
  Ec9_Values ec9;
};

// ---- Recommended values ----------------------------------------------------

void Set_Pair(double *ec0, int first, double sup, double inf) {
  ec0[first] = sup;
  ec0[first + 1] = inf;
}

void Set_Triple(double *ec0, int first, double a, double b, double c) {
  ec0[first] = a;
  ec0[first + 1] = b;
  ec0[first + 2] = c;
}

void Standard_EC0(double *ec0) {
  for (int i = 0; i <= EC0_REALS; i++) ec0[i] = 0.0;
  // Buildings: 7 kinds of action by 4 situations, pairs sup/inf.
  static const double buildings[4][7][2] = {
      {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}}};
  for (int s = 0; s < 4; s++)
    for (int k = 0; k < 7; k++)
      Set_Pair(ec0, 1 + 14 * s + 2 * k, buildings[s][k][0], buildings[s][k][1]);
  // Categories of buildings: psi0, psi1, psi2, psi2 of the earthquake situation.
  static const double psi[12][4] = {
      {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
      {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
      {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}};
  for (int c = 0; c < 12; c++)
    for (int j = 0; j < 4; j++) ec0[57 + 4 * c + j] = psi[c][j];
  // Bridges: 15 kinds of action by 4 situations.
  static const double bridges[15][2] = {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0},
                                        {1.35, 0},   {1.5, 0},   {1.5, 0},   {1.45, 0},  {1.2, 0},
                                        {1.5, 0},    {1.5, 0},   {1.5, 0},   {0, 0},     {0, 0}};
  for (int s = 0; s < 4; s++)
    for (int k = 0; k < 15; k++) {
      double sup = bridges[k][0], inf = bridges[k][1];
      if (s > 0) {
        sup = k < 13 ? 1.0 : 0.0;
        inf = k < 4 ? 1.0 : 0.0;
      }
      Set_Pair(ec0, 105 + 30 * s + 2 * k, sup, inf);
    }
  // Road bridges, footbridges, railway bridges: psi0, psi1, psi2.
  static const double groups[52][3] = {// road bridges
                                       {0.75, 0.75, 0},
                                       {0.4, 0.4, 0},
                                       {0.4, 0.4, 0},
                                       {0, 0.75, 0},
                                       {0, 0, 0},
                                       {0, 0.4, 0},
                                       {0, 0, 0},
                                       {0, 0, 0},
                                       {0.6, 0.2, 0},
                                       {0.8, 0, 0},
                                       {1.0, 0, 0},
                                       {0.6, 0.6, 0.5},
                                       {0.8, 0, 0},
                                       {1.0, 0, 1.0},
                                       // footbridges
                                       {0.4, 0.4, 0},
                                       {0, 0, 0},
                                       {0, 0, 0},
                                       {0.3, 0.2, 0},
                                       {0.6, 0.6, 0.5},
                                       {0.8, 0, 0},
                                       {1.0, 0, 1.0},
                                       // railway bridges (negative psi1: the factor a applies)
                                       {0.8, -0.1, 0},
                                       {0.8, -0.1, 0},
                                       {0, 1.0, 0},
                                       {1.0, 0, 0},
                                       {1.0, 1.0, 0},
                                       {1.0, 0.8, 0},
                                       {0.8, 0.5, 0},
                                       {1.0, 1.0, 0},
                                       {0.8, -0.2, 0},
                                       {0.8, 0.5, 0},
                                       {0.8, 0.8, 0},
                                       {0.8, 0.8, 0},
                                       {0.8, 0.8, 0},
                                       {0.8, 0.8, 0},
                                       {0.8, 0.8, 0},
                                       {0.8, 0.8, 0},
                                       {0.8, 0.8, 0},
                                       {0.8, 0.7, 0},
                                       {0.8, 0.7, 0},
                                       {0.8, 0.7, 0},
                                       {0.8, 0.7, 0},
                                       {0.8, 0.7, 0},
                                       {0.8, 0.7, 0},
                                       {0.8, 0.6, 0},
                                       {0.8, 0.5, 0},
                                       {0.8, 0.5, 0},
                                       {0.75, 0.5, 0},
                                       {1.0, 0, 0},
                                       {0.6, 0.6, 0.5},
                                       {0.8, 0, 0},
                                       {1.0, 0, 1.0}};
  for (int g = 0; g < 52; g++)
    Set_Triple(ec0, 225 + 3 * g, groups[g][0], groups[g][1], groups[g][2]);
  Set_Triple(ec0, 381, 0.8, 0.7, 0.6);
}

void Standard_EC2(Ec2_Token *t) {
  // Token types: 1 for the ints of the block, 0 for its reals.
  static const int ints[] = {1,  2,  3,  4,   5,   6,   7,   8,   9,   75,  76, 79,
                             81, 83, 85, 111, 112, 119, 123, 138, 139, 140, 0};
  static const double values[] = {
      0,
      // 1-9 forms
      2, 2, 2, 2, 2, 2, 2, 2, 2,
      // 10-14
      1, 0, 0, 1, 1,
      // 15-24
      0.26, 0.08, 1.0, 1.2, 0.44, 1.25, 0.54, 1.25, 0.7, 0.8,
      // 25-35
      0.6, 0.18, 0.0525, 0.15, 0.6, 0.15, 0.042, 0.15, 0.5, 1.0, 2.5,
      // 36-42
      0, 0.6, 1.0, 0.4, 0.85, 3.4, 0.425,
      // 43-50 interface kinds, c and mu
      0.5, 0.9, 0.4, 0.7, 0.2, 0.6, 0.05, 0.5,
      // 51-62 c_min,dur
      0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5,
      // 63-74 delta c_dur,gamma
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      // 75 block version, 76-78, 79-82, 83-85
      20, 2, 0.5, 0, 2, 0.1, 2, 0.002, 1, 0.5, 0,
      // 86-90 K, 91-93, 94
      1.0, 1.3, 1.5, 1.2, 0.4, 1.0, 0.8, 0.8, 1.5,
      // 95-102
      0.15, 0.5, 1.0, 0.25, 1.0, 1.0, 0.002, 0.0013,
      // 103-110 gamma_c, gamma_s by situation
      1.5, 1.15, 1.5, 1.15, 1.5, 1.15, 1.2, 1.0,
      // 111-112, 113-116, 117-118, 119-120, 121, 122, 123-124, 125
      0, 0, 0.6, 0.6, 0.6, 0.6, 0.85, 0.85, 1, 1.1, 1.2, 0.95, 2, 10.78, 0.7,
      // 126-137 bridges
      0.85, 1.0, 0.18, 0.0525, 0.15, 1.0, 2.5, 1.0, 0.6, 0.85, 0.1, 0.002,
      // 138-140, 141-145
      2, 2, 2, 0.6, 0.45, 0.8, 1.0, 0.65,
      // 146-153 bridges: gamma_c, gamma_s by situation
      1.5, 1.15, 1.5, 1.15, 1.5, 1.15, 1.2, 1.0,
      // 154-157 r_sup pre, r_inf pre, r_sup post, r_inf post; 158, 159
      1.05, 0.9, 1.1, 0.9, 200, 1.0};
  static_assert(sizeof values / sizeof values[0] == EC2_TOKENS + 1, "one value per token");
  for (int i = 0; i <= EC2_TOKENS; i++) {
    t[i].is_int = 0;
    t[i].value = values[i];
  }
  for (int k = 0; ints[k]; k++) t[ints[k]].is_int = 1;
}

void Standard_EC3(Ec3_Values *v) {
  static const double elastic[5] = {350, 300, 250, 200, 150};
  static const double plastic[5] = {300, 250, 200, 150, 100};
  v->gamma_M0 = 1.0;
  v->gamma_M1 = 1.0;
  v->gamma_M2 = 1.25;
  v->gamma_M0_acc = 1.0;
  v->gamma_M1_acc = 1.0;
  v->gamma_M2_acc = 1.25;
  v->f_modifies_chi_LT = 0;
  v->gamma_M_fi = 1.0;
  v->lambda_LT0 = 0.4;
  v->beta_LT = 0.75;
  v->f_given = 0;
  v->f_value = 1.0;
  v->kc_from_table = 1;
  v->kc_value = 1.0;
  for (int i = 0; i < 5; i++) {
    v->L_e0_elastic[i] = elastic[i];
    v->L_e0_plastic[i] = plastic[i];
  }
  v->gamma_M3 = 1.25;
  v->gamma_M4 = 1.0;
  v->gamma_M5 = 1.0;
  v->gamma_M6_ser = 1.0;
  v->gamma_M7 = 1.1;
  v->gamma_M3_ser = 1.1;
  v->shear_lag_note = 3;
  v->eta = 1.2;
  v->gamma_Mf_dt_low = 1.0;
  v->gamma_Mf_sl_low = 1.15;
  v->gamma_Mf_dt_high = 1.15;
  v->gamma_Mf_sl_high = 1.35;
  v->gamma_M_ser = 1.0;
  v->gamma_Mu = 1.1;
}

void Standard_EC5(Ec5_Values *v) {
  static const double products[EC5_PRODUCTS] = {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3};
  static const double kmod[5][3] = {
      {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  std::memset(v, 0, sizeof *v);
  v->further = 1;
  for (int i = 0; i < EC5_PRODUCTS; i++) v->products[i] = products[i];
  v->gamma_M_solid = 1.3;
  v->gamma_M_glulam = 1.3;
  v->gamma_M_acc = 1.0;
  v->gamma_M_fire = 1.0;
  v->gamma_M_clt = 1.3;
  for (int d = 0; d < 5; d++)
    for (int s = 0; s < 3; s++) v->kmod[d][s] = kmod[d][s];
  v->kdef[0] = 0.6;
  v->kdef[1] = 0.8;
  v->kdef[2] = 2.0;
  v->w_inst = 300;
  v->w_inst_cant = 150;
  v->w_fin = 200;
  v->w_fin_cant = 100;
  v->w_net = 300;
  v->w_net_cant = 150;
  v->kcr_form = 1;
  v->w_net_combination = 1;
  v->kcr_solid = 0.67;
  v->kcr_other = 1.0;
  v->k_shape_coefficient = 0.15;
  v->k_shape_max = 2.0;
  v->glulam_slenderness = 1.0;
}

void Standard_EC9(Ec9_Values *v) {
  v->gamma_M_cs = 1.1;
  v->gamma_M_inst = 1.1;
  v->gamma_M2 = 1.25;
  v->gamma_Mp = 1.25;
  v->gamma_Mw = 1.25;
  v->gamma_Ms_ser = 1.1;
  v->gamma_Ms_ult = 1.25;
  v->gamma_Ma = 3.0;
  v->gamma_Mp_ser = 1.0;
  v->C = 1.2;
}

void Standard_Set(Set_Values *s) {
  s->code = 19;
  s->variant = 0;
  s->name = "EC-Standardparameter";
  Standard_EC0(s->ec0);
  Standard_EC2(s->ec2);
  Standard_EC3(&s->ec3);
  Standard_EC5(&s->ec5);
  s->ec6[0] = 1.5;
  s->ec6[1] = 1.5;
  s->ec6[2] = 1.5;
  s->ec6[3] = 1.0;
  Standard_EC9(&s->ec9);
}

// The German set: the recommended values where the German annexes keep them.
void German_Set(Set_Values *s) {
  Standard_Set(s);
  s->code = 18;
  s->variant = 1;
  s->name = "Deutschland";
  // EN 1990: the partial factors and psi factors of buildings are the
  // recommended ones; nothing to change.
  // EN 1992-1-1: alpha_cc, alpha_ct, shear, strut angle, accidental situation.
  Ec2_Token *t = s->ec2;
  t[14].value = 0.85; // alpha_ct
  t[91].value = 0.85; // alpha_cc
  t[26].value = 0.15; // C_Rd,c times gamma_c
  t[28].value = 0.12; // k1 of shear
  t[35].value = 3.0;  // max cot theta
  t[8].value = 1;     // form of nu1: constant
  t[37].value = 0.75; // nu1
  t[109].value = 1.3; // gamma_c accidental
  t[110].value = 1.0; // gamma_s accidental
  t[120].value = 1.0; // k of high-strength concrete
  t[122].value = 1.0; // k_m of high-strength concrete
  t[112].value = s->variant;
  // EN 1992-2: the bridge values of the German annex.
  t[128].value = 0.15;  // C_Rd,c times gamma_c
  t[130].value = 0.12;  // k1
  t[132].value = 1.75;  // max cot theta
  t[134].value = 0.75;  // nu1
  t[135].value = 1.0;   // k1 of fatigue
  t[136].value = 0.15;  // A_s,min coefficient of columns
  t[137].value = 0.003; // minimum ratio of columns
  t[140].value = 1;     // form of nu1: constant
  t[152].value = 1.3;   // gamma_c accidental
  t[155].value = 0.95;  // r_inf pre-tensioned
  t[157].value = 0.9;   // r_inf post-tensioned
  // EN 1993-1-1: gamma_M1 1.10; EN 1993-1-8 keeps the recommended factors.
  s->ec3.gamma_M1 = 1.1;
  // EN 1995: the rules of the German annex that the record switches.
  s->ec5.na20 = 1;
  s->ec5.na21 = 1;
  s->ec5.na816 = 1;
  s->ec5.na7 = 1;
  s->ec5.k_shape_coefficient = 0.05;
  s->ec5.k_shape_max = 1.3;
}

// ---- Writers of the blocks -------------------------------------------------

void Write_EC0(FILE *f, const double *r) {
  for (int i = 0; i < 28; i++) std::fprintf(f, " %.2f %.2f\n", r[1 + 2 * i], r[2 + 2 * i]);
  for (int c = 0; c < 12; c++)
    std::fprintf(f, " %.2f %.2f %.2f\n", r[57 + 4 * c], r[58 + 4 * c], r[59 + 4 * c]);
  std::fprintf(f, " %d\n", 5);
  for (int i = 0; i < 60; i++) std::fprintf(f, " %.2f %.2f\n", r[105 + 2 * i], r[106 + 2 * i]);
  for (int g = 0; g < 52; g++)
    std::fprintf(f, " %.2f %.2f %.2f\n", r[225 + 3 * g], r[226 + 3 * g], r[227 + 3 * g]);
  std::fprintf(f, " %.2f %.2f %.2f\n", r[381], r[382], r[383]);
  for (int c = 0; c < 12; c++) std::fprintf(f, " %.2f", r[60 + 4 * c]);
}

void Write_EC2(FILE *f, const Ec2_Token *t) {
  // Last token of every written line.
  static const int line_ends[] = {14,  22,  32,  42,  50,  62,  74,  75,  78,  82,  85,
                                  90,  93,  94,  102, 110, 112, 116, 118, 120, 121, 122,
                                  124, 125, 137, 140, 145, 153, 157, 159, 0};
  int end = 0;
  for (int i = 1; i <= EC2_TOKENS; i++) {
    if (i >= 141 && i <= 145) {
      // This line is written with two blanks between its first four values.
      std::fprintf(f, i < 144 ? " %lf " : " %lf", t[i].value);
    } else if (t[i].is_int) {
      std::fprintf(f, " %d", static_cast<int>(std::lround(t[i].value)));
    } else {
      std::fprintf(f, " %lf", t[i].value);
    }
    if (i == line_ends[end]) {
      std::fprintf(f, "\n");
      end++;
    }
  }
}

void Write_EC3(FILE *f, const Ec3_Values *v) {
  std::fprintf(f, " EC3-1 Parameter\n");
  std::fprintf(f, " %d", 5);
  std::fprintf(f, " %lf %lf %lf %lf %lf %lf", v->gamma_M0, v->gamma_M1, v->gamma_M2,
               v->gamma_M0_acc, v->gamma_M1_acc, v->gamma_M2_acc);
  std::fprintf(f, " %d %lf\n", v->f_modifies_chi_LT, v->gamma_M_fi);
  std::fprintf(f, " %lf %lf %d %lf %d %lf\n", v->lambda_LT0, v->beta_LT, v->f_given, v->f_value,
               v->kc_from_table, v->kc_value);
  for (int i = 0; i < 5; i++) std::fprintf(f, " %lf", v->L_e0_elastic[i]);
  for (int i = 0; i < 5; i++) std::fprintf(f, " %lf", v->L_e0_plastic[i]);
  std::fprintf(f, "\n");
  std::fprintf(f, " EC3-8 Parameter\n");
  std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf\n", 5, v->gamma_M3, v->gamma_M4, v->gamma_M5,
               v->gamma_M6_ser, v->gamma_M7, v->gamma_M3_ser);
  std::fprintf(f, " %d %lf\n", v->shear_lag_note, v->eta);
  std::fprintf(f, " %lf %lf %lf %lf\n", v->gamma_Mf_dt_low, v->gamma_Mf_sl_low, v->gamma_Mf_dt_high,
               v->gamma_Mf_sl_high);
  std::fprintf(f, " %lf %lf\n", v->gamma_M_ser, v->gamma_Mu);
}

void Write_EC5(FILE *f, const Ec5_Values *v, int variant) {
  const double *p = v->products;
  std::fprintf(f, " %d\n", 17);
  std::fprintf(f, " %d\n", variant);
  std::fprintf(f, " %d\n", v->na1);
  std::fprintf(f, " %d %lf %lf %lf\n", v->kcr_form == 0 ? 1 : 0, v->kcr_solid, v->kcr_solid,
               v->kcr_other);
  std::fprintf(f, " %d\n", v->na11);
  std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", v->gamma_M_solid, v->gamma_M_glulam, p[0], p[1],
               p[2], p[3]);
  std::fprintf(f, " %lf %lf %lf %lf %lf\n", p[4], p[5], p[6], p[7], v->gamma_M_acc);
  std::fprintf(f, " %lf %lf\n", p[8], p[9]);
  std::fprintf(f, " %d\n", v->na4);
  std::fprintf(f, " %d\n", v->na15);
  std::fprintf(f, " %d\n", v->threaded_rod);
  std::fprintf(f, " %d %d\n", v->lt_buckling, v->fastener);
  std::fprintf(f, " %d %.2f %.2f %.2f\n", v->kmod_switch, v->gamma_M_solid, v->gamma_M_glulam,
               v->gamma_M_acc);
  for (int s = 0; s < 3; s++) {
    for (int d = 0; d < 5; d++) std::fprintf(f, " %.2f", v->kmod[d][s]);
    std::fprintf(f, "\n");
  }
  std::fprintf(f, " %.2f %.2f %.2f\n", v->kdef[0], v->kdef[1], v->kdef[2]);
  std::fprintf(f, " %.0f %.0f %.0f", v->w_inst, v->w_fin, v->w_net);
  std::fprintf(f, " %.0f %.0f %.0f", v->w_inst_cant, v->w_fin_cant, v->w_net_cant);
  std::fprintf(f, " %d %.2f %.2f", v->kcr_form, v->kcr_solid, v->kcr_other);
  std::fprintf(f, " %d", v->w_net_combination);
  std::fprintf(f, " %d %.2f\n", v->further, v->gamma_M_fire);
  std::fprintf(f, " %d  \n", v->na21);
  std::fprintf(f, " %d  \n", v->na20);
  std::fprintf(f, " %d  \n", v->na816);
  std::fprintf(f, " %d  \n", v->na7);
  std::fprintf(f, " %f %f %f\n", v->k_shape_coefficient, v->k_shape_max, v->glulam_slenderness);
  std::fprintf(f, " %lf \n", v->gamma_M_clt);
}

void Write_EC6(FILE *f, const double *r, int variant) {
  std::fprintf(f, " %d\n %d\n", 1, variant);
  std::fprintf(f, " %lf %lf %lf %lf\n", r[0], r[1], r[2], r[3]);
}

void Write_EC9(FILE *f, const Ec9_Values *v, int variant) {
  std::fprintf(f, " %d\n %d\n", 5, variant);
  std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", v->gamma_M_cs, v->gamma_M2,
               v->gamma_Mp, v->gamma_Mw, v->gamma_Ms_ser, v->gamma_Ms_ult, v->gamma_Ma,
               v->gamma_Mp_ser, v->C, v->gamma_M_inst);
}

int Write_Set_File(const std::string &path, const Set_Values *s) {
  FILE *f = std::fopen(path.c_str(), "w");
  if (!f) return 0;
  std::fprintf(f, "NAD/Version 1\n\n");
  std::fprintf(f, " %d \xAE%s\xAF %d\n", s->code, s->name, s->variant);
  std::fprintf(f, "\n\n#EC0\n");
  Write_EC0(f, s->ec0);
  std::fprintf(f, "\n\n#EC2\n");
  Write_EC2(f, s->ec2);
  std::fprintf(f, "\n\n#EC3\n");
  Write_EC3(f, &s->ec3);
  std::fprintf(f, "\n\n#EC5\n");
  Write_EC5(f, &s->ec5, s->variant);
  std::fprintf(f, "\n\n#EC6\n");
  Write_EC6(f, s->ec6, s->variant);
  std::fprintf(f, "\n\n#EC9\n");
  Write_EC9(f, &s->ec9, s->variant);
  return std::fclose(f) == 0;
}

// ---- Application definitions -----------------------------------------------

struct Product_Mode {
  int number;
  const char *folder, *name;
  int with_rules;        // 1: rule strings per Eurocode, 0: a count
  const char *rules[10]; // Eurocodes 0 to 9
};

// The beam-to-column and frame-corner modes give a count, so the program
// picks their EN 1993 groups itself; the two splice modes list their rules:
// steel partial factors, gamma_M2, the bolt note and the joint factors.
const Product_Mode Product_Modes[] = {
    {153, "Trelix53", "TrelixVX", 0, {0}},
    {154, "Trelix54", "TrelixKB", 0, {0}},
    {161, "Trelix61", "TrelixSV", 1, {"0", "0", "0", "11110000000", "0", "0", "0", "0", "0", "0"}},
    {165, "Trelix65", "TrelixPL", 1, {"0", "0", "0", "11110000000", "0", "0", "0", "0", "0", "0"}}};

int Write_Application_Definition(const std::string &exec, const Product_Mode *m) {
  char file[32];
  std::snprintf(file, sizeof file, "/APP%04d.DEF", m->number);
  const std::string folder = exec + "/" + m->folder;
  mkdir(folder.c_str(), 0755);
  FILE *f = std::fopen((folder + file).c_str(), "w");
  if (!f) return 0;
  if (m->with_rules) {
    std::fprintf(f, "#NADS -1\n");
    for (int e = 0; e < 10; e++) std::fprintf(f, "%s%s", e ? " " : "", m->rules[e]);
    std::fprintf(f, "\n");
  } else {
    std::fprintf(f, "#NADS 1\n");
  }
  std::fprintf(f, "#NAME\n\xAE%s\xAF\n", m->name);
  std::fprintf(f, "#SERVICE\n\xAEStahlbau\xAF\n");
  return std::fclose(f) == 0;
}

// ---- Pictures --------------------------------------------------------------

struct Rgb {
  int r, g, b;
};

struct Canvas {
  int width, height;
  std::vector<Rgb> pixels;
};

void Init_Canvas(Canvas *c, int w, int h, Rgb fill) {
  c->width = w;
  c->height = h;
  c->pixels.assign(static_cast<size_t>(w) * h, fill);
}

void Fill(Canvas *c, int x1, int y1, int x2, int y2, Rgb color) {
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++)
      if (x >= 0 && y >= 0 && x < c->width && y < c->height)
        c->pixels[static_cast<size_t>(y) * c->width + x] = color;
}

void Frame(Canvas *c, int x1, int y1, int x2, int y2, Rgb color) {
  Fill(c, x1, y1, x2, y1, color);
  Fill(c, x1, y2, x2, y2, color);
  Fill(c, x1, y1, x1, y2, color);
  Fill(c, x2, y1, x2, y2, color);
}

// 24-bit BMP, rows stored bottom-up and padded to four bytes.
int Write_Bmp(const std::string &path, const Canvas *c) {
  const int row = (c->width * 3 + 3) & ~3;
  const unsigned size = 54u + static_cast<unsigned>(row) * c->height;
  std::vector<unsigned char> out(size, 0);
  auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<unsigned>(c->width));
  put32(22, static_cast<unsigned>(c->height));
  out[26] = 1;
  out[28] = 24;
  put32(34, static_cast<unsigned>(row) * c->height);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < c->height; y++) {
    unsigned char *p = &out[54 + static_cast<size_t>(c->height - 1 - y) * row];
    for (int x = 0; x < c->width; x++) {
      const Rgb &px = c->pixels[static_cast<size_t>(y) * c->width + x];
      p[3 * x] = static_cast<unsigned char>(px.b);
      p[3 * x + 1] = static_cast<unsigned char>(px.g);
      p[3 * x + 2] = static_cast<unsigned char>(px.r);
    }
  }
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  const int ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

const Rgb PAGE_KEY = {255, 251, 240}; // view-area background, transparent
const Rgb FACE_KEY = {212, 208, 200}; // key colour of the sheet's pictures
const Rgb BLACK = {0, 0, 0};
const Rgb DARK = {64, 64, 64};
const Rgb WHITE = {255, 255, 255};
const Rgb DE_RED = {221, 0, 0};
const Rgb DE_GOLD = {255, 206, 0};
const Rgb EU_BLUE = {0, 51, 153};
const Rgb EU_YELLOW = {255, 204, 0};

enum { FLAG_STEP = 19, FLAG_ROWS = 32, FLAG_WIDTH = 26 };

void German_Flag(Canvas *c, int top) {
  Fill(c, 0, top, 24, top + 5, BLACK);
  Fill(c, 0, top + 6, 24, top + 11, DE_RED);
  Fill(c, 0, top + 12, 24, top + 17, DE_GOLD);
}

void European_Flag(Canvas *c, int top) {
  Fill(c, 0, top, 24, top + 17, EU_BLUE);
  for (int k = 0; k < 12; k++) { // the ring of twelve stars
    const double a = k * 3.14159265358979 / 6.0;
    const int x = 12 + static_cast<int>(std::lround(6.0 * std::sin(a)));
    const int y = top + 9 - static_cast<int>(std::lround(6.0 * std::cos(a)));
    Fill(c, x, y, x, y, EU_YELLOW);
  }
}

// Other codes get a plain flag of their own colour, so user sets show one.
void Plain_Flag(Canvas *c, int top, int code) {
  const Rgb color = {80 + (code * 53) % 150, 80 + (code * 97) % 150, 80 + (code * 31) % 150};
  Fill(c, 0, top, 24, top + 17, color);
  Fill(c, 0, top + 7, 24, top + 10, WHITE);
}

int Write_Flags(const std::string &path) {
  Canvas c;
  Init_Canvas(&c, FLAG_WIDTH, FLAG_STEP * FLAG_ROWS, PAGE_KEY);
  for (int code = 0; code < FLAG_ROWS; code++) {
    const int top = FLAG_STEP * code;
    if (code == 18)
      German_Flag(&c, top);
    else if (code == 19)
      European_Flag(&c, top);
    else
      Plain_Flag(&c, top, code);
    Frame(&c, 0, top, 24, top + 17, DARK);
  }
  return Write_Bmp(path, &c);
}

// The sheet's pictures, each at its row: 577 the decoration beside
// "Auswahl:", 587 the small edit button, 598 the large choice button.
int Write_Buttons(const std::string &path) {
  Canvas c;
  Init_Canvas(&c, 42, 640, FACE_KEY);
  // Decoration, 42 x 8: a rule of small flags.
  for (int x = 0; x < 42; x += 7) {
    Fill(&c, x, 577, x + 4, 578, BLACK);
    Fill(&c, x, 579, x + 4, 580, DE_RED);
    Fill(&c, x, 581, x + 4, 582, DE_GOLD);
  }
  // Edit button, 9 x 7: a pencil.
  for (int k = 0; k < 6; k++) Fill(&c, 1 + k, 592 - k, 2 + k, 592 - k, {230, 170, 0});
  Fill(&c, 0, 593, 1, 593, BLACK);
  Fill(&c, 7, 587, 8, 587, DE_RED);
  // Choice button, 40 x 41: a raised face with a flag on its pole.
  Fill(&c, 0, 598, 39, 638, {236, 233, 226});
  Fill(&c, 0, 598, 39, 598, WHITE);
  Fill(&c, 0, 598, 0, 638, WHITE);
  Fill(&c, 0, 638, 39, 638, DARK);
  Fill(&c, 39, 598, 39, 638, DARK);
  Fill(&c, 9, 604, 10, 632, DARK);
  Fill(&c, 11, 605, 31, 610, BLACK);
  Fill(&c, 11, 611, 31, 616, DE_RED);
  Fill(&c, 11, 617, 31, 622, DE_GOLD);
  Fill(&c, 6, 632, 14, 633, DARK);
  return Write_Bmp(path, &c);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <environment folder>\n", argv[0]);
    return 2;
  }
  const std::string env = argv[1];
  const std::string nad = env + "/DATA/NAD";
  mkdir((env + "/DATA").c_str(), 0755);
  mkdir(nad.c_str(), 0755);
  mkdir((env + "/EXEC").c_str(), 0755);
  int ok = 1;
  static Set_Values set;
  Standard_Set(&set);
  ok &= Write_Set_File(nad + "/Standard.NAD", &set);
  German_Set(&set);
  ok &= Write_Set_File(nad + "/Deutschland.NAD", &set);
  for (const Product_Mode &m : Product_Modes) ok &= Write_Application_Definition(env + "/EXEC", &m);
  ok &= Write_Flags(nad + "/EuroFlags.bmp");
  ok &= Write_Buttons(nad + "/Buttons.bmp");
  if (!ok) std::fprintf(stderr, "%s: a file could not be written\n", argv[0]);
  return ok ? 0 : 1;
}
