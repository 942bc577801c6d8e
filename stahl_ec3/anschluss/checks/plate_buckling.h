// Plate buckling values of one unstiffened rectangular plate to EN 1993-1-5:
// critical stresses, reduction factors, effective width and the shear
// buckling resistance of a web panel with the flange contribution. The
// services are stateless; with a document and a level above 0 they write
// their derivation at the current indent. Units N, mm, N/mm²; compression
// is positive.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_PLATE_BUCKLING_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_PLATE_BUCKLING_H

#include <cstdio>

#include "material/plate.h"

// sigma_cr,p = k_sigma * sigma_E of the plate (t, b, material E and nu).
// two_sided: 1 supported on both longitudinal edges, 0 an outstand (sigma1
// at the supported edge, sigma2 at the free edge). *psi receives the stress
// ratio (0 when both stresses are zero); psi may be null.
double Calc_Plate_Critical_Stress(const Plate_Record *plate, int two_sided, double *psi,
                                  double sigma1, double sigma2, FILE *document, int level);

// Plate buckling reduction factor rho of an internal (two-sided) element or
// an outstand for the slenderness lambda_p and the stress ratio psi.
double Calc_Plate_Rho(double lambda_p, double psi, int internal, FILE *document, int level);

// Effective width b_c,eff of the compression zone in mm, with plate-like and
// (column_check set) column-like behaviour; the panel length is plate->l.
// *b_e1 receives the width at edge 1, *b_t_eff the width of the tension zone.
// A tension plate (both stresses below 0.001) gives b, b_e1 = b, b_t,eff = 0.
double Calc_Compression_Plate_Effective_Width(const Plate_Record *plate, int two_sided,
                                              double sigma1, double sigma2, int column_check,
                                              double gamma_M0, double *b_e1, double *b_t_eff,
                                              FILE *document, int level);

// tau_cr = k_tau * sigma_E of a web plate (t = t_w, b = h_w, l = a).
double Calc_Shear_Buckling_Tau_cr(const Plate_Record *web, FILE *document, int level);

// Shear buckling reduction factor chi_w of the web for lambda_w; eta from the
// active national-annex record.
double Calc_Shear_Buckling_Chi_w(double lambda_w, int rigid_end_post, FILE *document, int level);

// V_b,Rd in N = V_bw,Rd + V_bf,Rd, at most eta * f_yw * h_w * t_w /
// (sqrt(3) * gamma_M1). The flanges are plates t_f x b_f; M_Ed (Nmm) is not
// negative, N_Ed in N. *V_bw_Rd receives the web contribution (may be null).
double Calc_Shear_Buckling_Resistance(const Plate_Record *web, const Plate_Record *flange1,
                                      const Plate_Record *flange2, int rigid_end_post, double N_Ed,
                                      double M_Ed, double gamma_M0, double gamma_M1,
                                      double *V_bw_Rd, FILE *document, int level);

#endif
