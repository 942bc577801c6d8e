// Section values of a requested section: builds the thin-walled model of a
// rolled profile, a parametric shape, an imported section or given values,
// runs its analysis and keeps the stress points and plate elements of the
// section computed last; the cache of the last computed section.
#ifndef ORVANTEXTR_QUERSCHNITTSWERTE_H
#define ORVANTEXTR_QUERSCHNITTSWERTE_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/dwqb.h"
#include "orvantextr/section_descriptor.h"

// Template of every new key: code 99999, mirror character blank, every other
// byte 0, so that bytes no field sets compare equal.
DWQB_Section_Key Make_Querschnittswerte_Key_Template(void);

// Key of the section computed last.
extern DWQB_Section_Key Querschnittswerte_Cache_Key;

// Forces the next request to recompute: the cached key matches no request.
void Invalidate_Querschnittswerte_Cache(void);

const int Querschnittswerte_Max_Points = 3300;
const int Querschnittswerte_Max_Elements = 100;

// Section kinds: how internal forces are turned before stresses are evaluated.
enum {
  SECTION_KIND_NONE = 0,
  SECTION_KIND_PLAIN = 1,       // forces unchanged
  SECTION_KIND_PRINCIPAL = 2,   // turned into the principal axes
  SECTION_KIND_PLAIN_3 = 3,     // forces unchanged
  SECTION_KIND_PLANE = 4,       // M_z and V_y replaced from M_y and V_z
  SECTION_KIND_RESULTANT = 5,   // resultant shear force as V_z
  SECTION_KIND_RESULTANT_P = 6, // as 5, moments into the principal axes
  SECTION_KIND_ROUND = 7        // as 5, resultant moment as M_y
};

// Internal forces of an evaluation, in this order.
enum {
  SECTION_FORCE_N = 0,
  SECTION_FORCE_VY,
  SECTION_FORCE_VZ,
  SECTION_FORCE_T,
  SECTION_FORCE_MY,
  SECTION_FORCE_MZ,
  SECTION_FORCE_TW,
  SECTION_FORCE_B,
  SECTION_FORCE_COUNT
};

// A stress point: place, stress per unit force and the stresses of the last
// evaluation.
struct Querschnittswerte_Stress_Point {
  double y, z;
  double c_N, c_My, c_Mz, c_B;  // normal stress per unit N, M_y, M_z, bimoment
  double c_Vy, c_Vz, c_T, c_Tw; // shear stress per unit V_y, V_z, T, T_w
  double sigma, tau, sigma_v;
};

// A plate element of the classification.
struct Querschnittswerte_Element {
  int32_t kind;     // 0 free at start, 1 free at end, 2 internal, -1 tube, -2 none
  double ct;        // width-to-thickness ratio
  int32_t point[2]; // stress points at the two ends
  double frac[2];   // interpolation fractions of the end stresses
};

// Quantities of the extremes.
enum { STRESS_SIGMA = 0, STRESS_TAU = 1, STRESS_COMPARISON = 2 };

// Extremes of the last evaluation, per quantity (sigma, tau, comparison).
struct Querschnittswerte_Extremes {
  double min[3], max[3], abs_max[3];
  int32_t i_min[3], i_max[3], i_abs[3];
};

// Process-wide state of the section computed last.
struct Querschnittswerte_State {
  uint32_t section_kind; // 0: no valid section
  double cos_alpha, sin_alpha;
  int32_t point_count;
  Querschnittswerte_Stress_Point points[Querschnittswerte_Max_Points];
  int32_t element_count;
  Querschnittswerte_Element elements[Querschnittswerte_Max_Elements];
  Querschnittswerte_Extremes extremes;
  int32_t simplified_model; // plate elements from the centreline model
  int32_t analysis_runs;    // analyses run so far (not reset)
};

extern Querschnittswerte_State Querschnittswerte;

// Section settings word: the bits 0x2, 0x4, 0x8, 0x10 ask for catalogue
// values of rolled profiles, 0x2000, 0x4000, 0x8000, 0x10000 for formula values
// of parametric shapes. Default 0.
void Set_Querschnittswerte_Settings(uint32_t settings);
uint32_t Get_Querschnittswerte_Settings(void);

// Computes the section of a request. placement: y0, z0, angle (radians) or
// null; text: the 40-character section text; dims: the dimension block or
// null; sektan: the open "Sektan.EIN" for an imported section.
// 0 on success (also from the cache); else a positive status and section kind 0.
int Calc_Querschnittswerte(const double *placement, const Section_Request *request,
                           const char *text, const Section_Request_Dimensions *dims,
                           uint32_t section_kind, FILE *sektan);
int Calc_Querschnittswerte_Plain(const Section_Request *request, const char *text,
                                 const Section_Request_Dimensions *dims, uint32_t section_kind,
                                 FILE *sektan);

// Kind of plate element index (or -2), its c/t (at least 1) and its end
// stresses times 10.
int32_t Get_Querschnittswerte_Element(int32_t index, double *ct, double *sigma1, double *sigma2);

// Turns the eight internal forces in place by the section kind; 1.
int Transform_Section_Forces(double angle, double *forces, uint32_t section_kind);

// Evaluates every stress point for the eight internal forces and stores the
// extremes; 0.
int Calc_Stress_Point_Extremes(const double *forces);

// Copies the dimensions of a parametric shape into the profile values and
// names it; the number of values copied.
int Get_Parametric_Section_Text(int32_t code, float *values, const float *dims, char *text);

// Accessors of the section computed last.
uint32_t Get_Querschnittswerte_Section_Kind(void);
int32_t Get_Querschnittswerte_Element_Count(void);
int32_t Get_Querschnittswerte_Stress_Point_Count(void);
// The stress point index, or null outside the range.
const Querschnittswerte_Stress_Point *Get_Querschnittswerte_Stress_Point(int32_t index);
const Querschnittswerte_Extremes *Get_Querschnittswerte_Extremes(void);

#endif
