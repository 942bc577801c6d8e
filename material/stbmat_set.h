// Material set of a reinforced-concrete calculation: rule switches, partial
// factors, concrete and reinforcing-steel records and a copy of the EN 1992
// national-annex record; normalised, derived from the catalogue, switched to
// design values of a stress-strain law and back.
#ifndef MATERIAL_STBMAT_SET_H
#define MATERIAL_STBMAT_SET_H

#include <cstdio>

struct NAD_EC2_Record;

enum { STBMAT_NAME_SIZE = 24 };

// Stress-strain laws of the design-value switch.
enum {
  STBMAT_LAW_NONLINEAR = 1,
  STBMAT_LAW_BILINEAR_ECM = 2,
  STBMAT_LAW_BILINEAR_VALUE = 3,
  STBMAT_LAW_NONE = 4
};

struct Stbmat_Concrete {
  int class_index; // concrete class index, 30 the free class
  int lightweight;
  double f_ck;
  double strength_2;
  double eps_c2;  // ‰; ε_c1 after the non-linear switch
  double eps_c2u; // ‰; ε_c1u after the non-linear switch
  double n;       // exponent; k after the non-linear switch
  double E_cm;
  double density; // kg/m³
  double f_ctm;
  double f_cm;
  double eps_free; // written by the design-value switch
  double further_1[4];
  double creep; // φ
  double eps_imposed;
  double further_2[4];
  char name[STBMAT_NAME_SIZE];
  double f_cd;
  double eta_1;
  double f_ctk;
  double further_3[4];
  double alpha; // long-term factor α_cc
  int law_mark;
};

struct Stbmat_Steel {
  int index; // catalogue index, 13 the free steel
  double f_y;
  double f_yk;
  double f_tk;
  double eps_slot;
  double eps_uk; // ‰
  double eps_s;  // ‰ at the limit
  double E_s;
  char name[STBMAT_NAME_SIZE];
  double f_yd;
  double f_td;
};

struct Stbmat_Set {
  int generation; // 0 DIN 1045 (7.88), 1 newer rules
  int normal_weight;
  int austrian;
  int en_a;
  int en_b;
  int factor_option;
  int option_1;
  int option_2;
  double gamma_c;
  double gamma_s;
  int law;
  double law_value;
  int concrete_count;
  int steel_count;
  Stbmat_Concrete *concretes;
  Stbmat_Steel *steels;
  NAD_EC2_Record *nad;
  int reduced_factors;
  double xi;
};

void Init_Stbmat_Set(Stbmat_Set *set);
// 0, or 1 on a null set or a failed allocation.
int Alloc_Stbmat_Set(Stbmat_Set *set, int concrete_count, int steel_count);
void Clear_Stbmat_Set(Stbmat_Set *set);
void Free_Stbmat_Set(Stbmat_Set *set);
void Copy_Stbmat_Set(const Stbmat_Set *src, Stbmat_Set *dst);
void Copy_Stbmat_Steel(const Stbmat_Steel *src, Stbmat_Steel *dst);
int Normalise_Stbmat_Set(Stbmat_Set *set);
// 0, or 1 when a steel strain had to be cut to ε_uk by more than 0.001.
int Derive_Stbmat_Set(Stbmat_Set *set, int take_active_annex);
// Kind 0 the first concrete, kind 1 the steel at the position.
void Set_Stbmat_Values(Stbmat_Set *set, int kind, int steel_position, double w1, double w2,
                       double w3, double w4, double w5, double w6, double w7);
double Limit_Relative_Compression_Depth(const Stbmat_Set *set, double xi);
// 1 when switched; 0 when the save area could not be allocated or another
// set is switched. A second switch of the same set before the restore keeps
// the first saved characteristic values.
int Apply_Stbmat_Design_Values(Stbmat_Set *set, double gamma_c, double gamma_s, int situation);
// 1 when the values saved for this set were restored, else 0.
int Restore_Stbmat_Characteristic_Values(Stbmat_Set *set);

// The first concrete and the reinforcing steels of the set as two tables side
// by side in the output list, with optional legends and notes for the
// glass-fibre bar and the lattice girder. extra_steel adds a catalogue row.
void Print_Stbmat_Tables(FILE *stream, const Stbmat_Set *set, int extra_steel, int two_layers,
                         int nonlinear, int legend, float left_margin, float margin_width);
// Exponent column: "  --- " below 0, " Block" from 100, else "%6.2f".
// One static buffer, overwritten by the next call.
const char *Format_Exponent_Text(double n);

#endif
