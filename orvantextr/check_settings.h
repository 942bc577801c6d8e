// Settings of the cross-section check (EN 1999 elastic constant, section-values
// mode, symbol-set word, keep-results switch) and its small numeric routines.
#ifndef ORVANTEXTR_CHECK_SETTINGS_H
#define ORVANTEXTR_CHECK_SETTINGS_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/nchwdata.h"
#include "orvantextr/tsg.h"

const int32_t Section_Values_Mode_Automatic = 4096;

double Get_EN1999_Elastic_Constant(void);
// Stores x when x > 0, else 1.2; returns the previous constant.
double Set_EN1999_Elastic_Constant(double x);

// Kind 1 (steel of EN rules): 0x10000 | index; any other kind: the index.
int32_t Make_Grade_Id(int16_t kind, int16_t index);

int32_t Set_Symbol_Set_Word(int32_t word);
int32_t Get_Symbol_Set_Word(void);

// The stored mode unless automatic; then spatial ? (code 12 ? 7 : 1) : 4.
int32_t Get_Effective_Section_Values_Mode(int32_t section_code, int spatial);
// A changed mode invalidates the section-values cache; returns the previous mode.
int32_t Set_Section_Values_Mode(int32_t mode);
int32_t Get_Section_Values_Mode(void);

// 1 for a nonzero flag, else 0; returns the previous switch.
int32_t Set_Keep_Check_Results(int32_t flag);
int32_t Get_Keep_Check_Results(void);
// The two-word block of the last kept results while the switch is 1, else null.
int32_t *Get_Kept_Check_Results(void);

// Multiplies all eight components; null stays null.
DWQB_PLO_Forces *Scale_Section_Forces8(DWQB_PLO_Forces *forces, double factor);
// |a| with the sign of b (b >= 0 positive, also for -0).
double Copy_Sign(double a, double b);

// Entry variants of the check. _7: seven components (N, Vy, Vz, T, My, Mz, B;
// no warping torsion) and no result record; the buckling utilisation goes to
// a private slot preset with gamma_M. _Plain: no result record, a private
// zeroed slot for the buckling utilisation.
uint32_t Run_Querschnittsnachweis_7(const Querschnittsnachweis_Options *options, double N,
                                    double Vy, double Vz, double Tt, double My, double Mz, double B,
                                    const Section_Request *request, const char *text,
                                    Section_Check_Block *block, double gamma_M, double *sigma_1,
                                    double *sigma_2, double *tau, double *sigma_v,
                                    double *sigma_max, double *M_gr, double *ct_internal,
                                    double *ct_outstand, double *U, uint32_t rating_options,
                                    int spatial, const double *placement, FILE *sektan);
uint32_t Run_Querschnittsnachweis_Plain(
    const Querschnittsnachweis_Options *options, double N, double Vy, double Vz, double Tt,
    double My, double Mz, double Tw, double B, const Section_Request *request, const char *text,
    Section_Check_Block *block, double gamma_M, double *sigma_1, double *sigma_2, double *tau,
    double *sigma_v, double *sigma_max, double *M_gr, double *ct_internal, double *ct_outstand,
    double *U, uint32_t rating_options, int spatial, const double *placement, FILE *sektan);

// The method word of a check block (its section kind word: low 4 bits the
// partial-section shape, bits 4-23 a caller value, bit 24 and up the
// procedure flags); the request is not read.
void Set_Check_Method_Word(const Section_Request *request, Section_Check_Block *block,
                           uint32_t word);
uint32_t Get_Check_Method_Word(const Section_Request *request, const Section_Check_Block *block);
// The partial-section record that follows the method word, or null.
float *Get_Check_Partial_Section_Block(const Section_Request *request, Section_Check_Block *block);

// Stresses at the four edges of a section for N and the moments M1 (about the
// first axis) and M2 (about the second): 1 with the stresses, 0 (all zero)
// for a request whose leading field is not 2, 5 or 8 or whose section values
// fail. A section given by its values (code < 0) takes A, W_o, W_u of the
// block (m², m³) and gives s1 = s2 at the fibre of W_u, s3 = s4 at that of
// W_o; otherwise the section values are computed (placement and the open
// Sektan.EIN as for Calc_Querschnittswerte) and the four corners of the
// principal moduli are taken. Stresses are 0.001 times force over value.
int Calc_Check_Edge_Stresses(const void *unused, double N, double M1, double M2,
                             const Section_Request *request, const char *text,
                             const Section_Check_Block *block, double *s1, double *s2, double *s3,
                             double *s4, int spatial, const double *placement, FILE *sektan);

#endif
