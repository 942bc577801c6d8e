// Cross-section check of one member section for one set of internal forces:
// method selection, section values and stresses at the stress points, the
// plastic methods (interaction formulae, partial internal forces, plastic
// limit state), the elastic stress checks, the width-to-thickness check of
// the plate elements and flexural buckling. Forces in kN, kNm, kNm²;
// stresses reported in N/mm².
#ifndef ORVANTEXTR_NCHWDATA_H
#define ORVANTEXTR_NCHWDATA_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/plo.h"
#include "orvantextr/section_descriptor.h"
#include "orvantextr/tsv.h"

// Options of a check: the code word and the flags word.
struct Querschnittsnachweis_Options {
  uint32_t code_word;  // low 16 bits the standard code, bits below
  uint32_t flags_word; // bit 16: fire case allowed
};

enum {
  QNW_CODE_MASK = 0xffff,
  QNW_CODE_NO_BUCKLING_FIRST = 0x10000, // spatial case: none about the first axis
  QNW_CODE_NO_METHODS = 0x20000,
  QNW_CODE_NO_BUCKLING = 0x40000,
  QNW_CODE_NEW_EDITION = 0x80000,
  QNW_FLAGS_FIRE = 0x10000
};

// Method mask.
enum {
  QNW_INTERACTION = 0x1,
  QNW_NORMAL = 0x4,
  QNW_SHEAR = 0x8,
  QNW_COMPARISON = 0x10,
  QNW_EL_747 = 0x20,
  QNW_EL_749 = 0x40,
  QNW_EL_750 = 0x80,
  QNW_ELASTIC_EXTRA = 0x300,
  QNW_FIRE = 0x400,
  QNW_CT = 0x1000,
  QNW_BUCKLING_FIRST = 0x10000,
  QNW_BUCKLING_SECOND = 0x20000,
  QNW_BUCKLING_THIRD = 0x40000,
  QNW_TSV = 0x100000,
  QNW_NO_SHAPE_LIMIT = 0x200000,
  QNW_PLO = 0x400000,
  QNW_TSV_LINES = 0x1000000
};

// Returned flags.
enum {
  QNW_RAN = 0x100,
  QNW_VALUES_1 = 0x200,
  QNW_VALUES_2 = 0x400,
  QNW_ELASTIC_DONE = 0x800,
  QNW_CT_DONE = 0x1000,
  QNW_U_ELASTIC = 0x2000,
  QNW_PLASTIC_OK = 0x4000,
  QNW_FAILED = 0x11008000,
  QNW_NO_VALUES = 0x1f008000,
  QNW_BUCKLING_1_DONE = 0x10000,
  QNW_BUCKLING_2_DONE = 0x20000
};

// Governing stress points.
enum {
  QNW_POINT_SIGMA_MIN = 0,
  QNW_POINT_SIGMA_MAX,
  QNW_POINT_SIGMA_ABS,
  QNW_POINT_TAU_MIN,
  QNW_POINT_TAU_MAX,
  QNW_POINT_TAU_ABS,
  QNW_POINT_COMPARISON,
  QNW_POINT_COUNT
};

struct Querschnittsnachweis_Result {
  uint32_t selected_mask;
  uint32_t final_mask;
  uint32_t flags;
  int32_t required_class; // class minus 1; -1 not determined
  uint32_t code_word;
  uint32_t flags_word;
  TSV_Result tsv;
  TSV_Line_Result tsv_lines;
  double points[QNW_POINT_COUNT][5]; // y - y_c, z - z_c (cm), sigma, tau, sigma_v (kN/cm²)
  double f_yd;                       // kN/cm²
  double tau_Rd;
  double sigma_v_Rd;
  double r_s, r_t, r_v;
  double U_el;
  DWQB_PLO_Result plo;
  double ct_internal, ct_outstand;
  double U;
  double ct_max;
  double U_b;
  double U_max;
};

// Runs the check: the flags of what was done. gamma_M1 is the partial factor
// of the buckling check; placement and sektan go to the section values.
uint32_t Calc_Querschnittsnachweis(const Querschnittsnachweis_Options *options, double N, double Vy,
                                   double Vz, double Tt, double My, double Mz, double Tw, double B,
                                   const Section_Request *request, const char *text,
                                   Section_Check_Block *block, double gamma_M, double *sigma_1,
                                   double *sigma_2, double *tau, double *sigma_v, double *sigma_max,
                                   double *M_gr, double *ct_internal, double *ct_outstand,
                                   double *U, double gamma_M1, double *U_b, uint32_t rating_options,
                                   int spatial, const double *placement, FILE *sektan,
                                   Querschnittsnachweis_Result *result);

// As above with gamma_M also as gamma_M1; the buckling utilisation is kept in
// Querschnittsnachweis_Buckling_Utilisation.
uint32_t Run_Querschnittsnachweis(const Querschnittsnachweis_Options *options, double N, double Vy,
                                  double Vz, double Tt, double My, double Mz, double Tw, double B,
                                  const Section_Request *request, const char *text,
                                  Section_Check_Block *block, double gamma_M, double *sigma_1,
                                  double *sigma_2, double *tau, double *sigma_v, double *sigma_max,
                                  double *M_gr, double *ct_internal, double *ct_outstand, double *U,
                                  uint32_t rating_options, int spatial, const double *placement,
                                  FILE *sektan, Querschnittsnachweis_Result *result);
extern double Querschnittsnachweis_Buckling_Utilisation;

// Protocol stream of the check; null (the default) writes nothing.
extern FILE *Querschnittsnachweis_Protocol;

// Method mask in the low word; the high word is not used by the check.
uint32_t Select_Querschnittsnachweis_Methods(const Querschnittsnachweis_Options *options,
                                             const Section_Request *request, const char *text,
                                             const Section_Check_Block *block, int spatial);

// 0 computed, -1 unknown kind, 1 to 4 a limit exceeded before M_gr.
// pair: (ratio, limit) or null.
int Calc_Plastic_Interaction(const Querschnittsnachweis_Options *options, double N, double M,
                             double V, const double *q, int32_t kind, double *M_gr,
                             int32_t *exceeded, double *U, double *pair, double parameter);

// Buckling curves.
enum {
  BUCKLING_CURVE_NONE = -1,
  BUCKLING_CURVE_A0 = 0,
  BUCKLING_CURVE_A,
  BUCKLING_CURVE_B,
  BUCKLING_CURVE_C,
  BUCKLING_CURVE_D
};
int Select_Buckling_Curve(int axis, int32_t grade_id, int32_t family, double h_b,
                          double thickness_mm, int32_t rolled);

// Material descriptor of a grade key.
struct Grade_Material_Descriptor {
  int32_t kind; // 1 steel of EN rules, 2 aluminium
};
int32_t Get_Grade_Key(const Grade_Material_Descriptor *material, int32_t index);

void Set_Section_Kind_Word(const Section_Request *request, Section_Check_Block *block,
                           uint32_t word);
uint32_t Get_Section_Kind_Word(const Section_Request *request, const Section_Check_Block *block);
float *Get_TSV_Section_Record(const Section_Request *request, Section_Check_Block *block);

// Family of a catalogue profile (Get_Profil_Family of the name behind the
// four-character prefix of the section text, up to a blank); 0 for a
// parametric, imported or given section.
int32_t Get_Section_Text_Family(const Section_Request *request, const char *text);

#endif
