// Entry variants of the cross-section check, accessors of its block and the
// edge stresses of a section.
#include <cmath>
#include <cstring>

#include "orvantextr/check_settings.h"
#include "orvantextr/querschnittswerte.h"

// Feeds Calc_Querschnittsnachweis through two entry variants, passes the section-kind word and the
// partial-section record through thin accessors, and works out the stresses at four points of a
// section from an axial force and two moments. The stress routine has two routes: a negative
// request code takes area and moduli straight from the block, while other codes run
// Calc_Querschnittswerte and then read the shared DWQB_Model_State, so that read must follow a
// successful call.
uint32_t Run_Querschnittsnachweis_7(const Querschnittsnachweis_Options *options, double N,
                                    double Vy, double Vz, double Tt, double My, double Mz, double B,
                                    const Section_Request *request, const char *text,
                                    Section_Check_Block *block, double gamma_M, double *sigma_1,
                                    double *sigma_2, double *tau, double *sigma_v,
                                    double *sigma_max, double *M_gr, double *ct_internal,
                                    double *ct_outstand, double *U, uint32_t rating_options,
                                    int spatial, const double *placement, FILE *sektan) {
  // There is no Tw argument here, so 0.0 is passed for it. U_b goes in by address with gamma_M as
  // its start value, and whatever the call leaves in it is dropped on return.
  double U_b = gamma_M;
  return Calc_Querschnittsnachweis(options, N, Vy, Vz, Tt, My, Mz, 0.0, B, request, text, block,
                                   gamma_M, sigma_1, sigma_2, tau, sigma_v, sigma_max, M_gr,
                                   ct_internal, ct_outstand, U, gamma_M, &U_b, rating_options,
                                   spatial, placement, sektan, nullptr);
}

uint32_t Run_Querschnittsnachweis_Plain(
    const Querschnittsnachweis_Options *options, double N, double Vy, double Vz, double Tt,
    double My, double Mz, double Tw, double B, const Section_Request *request, const char *text,
    Section_Check_Block *block, double gamma_M, double *sigma_1, double *sigma_2, double *tau,
    double *sigma_v, double *sigma_max, double *M_gr, double *ct_internal, double *ct_outstand,
    double *U, uint32_t rating_options, int spatial, const double *placement, FILE *sektan) {
  // Unlike variant 7, U_b starts at 0 and Tw comes from the caller.
  double U_b = 0.0;
  return Calc_Querschnittsnachweis(options, N, Vy, Vz, Tt, My, Mz, Tw, B, request, text, block,
                                   gamma_M, sigma_1, sigma_2, tau, sigma_v, sigma_max, M_gr,
                                   ct_internal, ct_outstand, U, gamma_M, &U_b, rating_options,
                                   spatial, placement, sektan, nullptr);
}

void Set_Check_Method_Word(const Section_Request *request, Section_Check_Block *block,
                           uint32_t word) {
  Set_Section_Kind_Word(request, block, word);
}

uint32_t Get_Check_Method_Word(const Section_Request *request, const Section_Check_Block *block) {
  return Get_Section_Kind_Word(request, block);
}

float *Get_Check_Partial_Section_Block(const Section_Request *request, Section_Check_Block *block) {
  return Get_TSV_Section_Record(request, block);
}

namespace {

// |1/w|, 0 for w = 0: a modulus that is not there adds no stress.
double Inverse(double w) {
  // The absolute value lets moduli of either sign through; the stress formulas below set the signs
  // themselves.
  return w != 0.0 ? std::fabs(1.0 / w) : 0.0;
}

} // namespace

int Calc_Check_Edge_Stresses(const void *, double N, double M1, double M2,
                             const Section_Request *request, const char *text,
                             const Section_Check_Block *block, double *s1, double *s2, double *s3,
                             double *s4, int spatial, const double *placement, FILE *sektan) {
  double s[4] = {0, 0, 0, 0};
  double *out[4] = {s1, s2, s3, s4};
  // Zeroed before the first return, so a result of 0 leaves zeros in the outputs; null pointers
  // are skipped.
  for (double *p : out)
    if (p) *p = 0.0;
  if (!request) return 0;
  int32_t leading = request->leading;
  if (leading != 2 && leading != 5 && leading != 8) return 0;

  if (request->code < 0) {
    // Values given in the block: A, and the moduli of the two fibres.
    if (!block) return 0;
    // Example: N = 100, M1 = 50, A = 0.01 and W_u = W_o = 0.0005 give sN = 10 and a bending part
    // of 100, so s1 = s2 = 110 and s3 = s4 = -90. M2 has no effect on this route.
    double sN = block->A != 0.0f ? N * 0.001 / block->A : 0.0;
    double sa = sN + M1 * 0.001 * Inverse(block->W_u);
    double sb = sN - M1 * 0.001 * Inverse(block->W_o);
    s[0] = s[1] = sa;
    s[2] = s[3] = sb;
  } else {
    Section_Request_Dimensions dims;
    const Section_Request_Dimensions *d = nullptr;
    if (block) {
      static_assert(sizeof(dims) <= sizeof(Section_Check_Block), "dimension block at the head");
      memcpy(&dims, block, sizeof(dims));
      d = &dims;
    }
    uint32_t mode = (uint32_t)Get_Effective_Section_Values_Mode(request->code, spatial);
    if (Calc_Querschnittswerte(placement, request, text, d, mode, sektan) > 0) return 0;
    const double *v = DWQB_Model_State.section.values.v;
    double sN = N * Inverse(v[DWQB_V_A]) * 0.001;
    double ma = M1 * Inverse(v[DWQB_V_WU_VMAX]), mb = M1 * Inverse(v[DWQB_V_WU_VMIN]);
    double mc = M2 * Inverse(v[DWQB_V_WV_UMAX]), md = M2 * Inverse(v[DWQB_V_WV_UMIN]);
    // The points go round the section: v max with u max, v max with u min, v min with u min, v min
    // with u max. A positive M1 adds stress at v max, a positive M2 at u min.
    s[0] = sN + (ma - mc) * 0.001;
    s[1] = sN + (ma + md) * 0.001;
    s[2] = sN + (md - mb) * 0.001;
    s[3] = sN - (mb + mc) * 0.001;
  }
  for (int i = 0; i < 4; i++)
    if (out[i]) *out[i] = s[i];
  return 1;
}
